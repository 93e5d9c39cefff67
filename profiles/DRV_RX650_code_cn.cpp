// RX650 (RB650M) profile, Chinese option texts and monitor names.
#include "DRV_tables.h"

extern const ProfileLit DRV_RX650_cn_lit{0x1002, 4, 6, 7, {}, {}, {}};
