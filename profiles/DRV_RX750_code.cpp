// RX750 profile. Its parameter, monitor and language tables are not
// filled in yet; the header values are final.
#include "DRV_tables.h"

extern const ProfileLit DRV_RX750_lit{0x1002, 4, 6, 7, {}, {}, {}};
extern const TextOverlayLit DRV_RX750_cn_overlay{{}, {}};
