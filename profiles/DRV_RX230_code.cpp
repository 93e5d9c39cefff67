// RX230 profile. Its parameter, monitor and language tables are not
// filled in yet; the header values are final.
#include "DRV_tables.h"

extern const ProfileLit DRV_RX230_lit{0x1002, 2, 3, 9, {}, {}, {}};
