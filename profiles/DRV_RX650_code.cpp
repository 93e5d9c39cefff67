// RX650 (RB650M) profile, English option texts and monitor names.
// The rows are being entered; the header values are final.
#include "DRV_tables.h"

extern const ProfileLit DRV_RX650_lit{0x1002, 4, 6, 7, {}, {}, {}};
