// RX210 profile. Its parameter, monitor and language tables are not
// filled in yet; the header values are final.
#include "DRV_tables.h"

extern const ProfileLit DRV_RX210_lit{0x1001, 2, 3, 9, {}, {}, {}};
