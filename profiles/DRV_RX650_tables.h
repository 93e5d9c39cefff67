// Tables of the RX650 (RB650M): the language table, which both of its
// profiles use as one and the same table, and the two option lists whose
// texts read the same in both languages (the RX750 uses them too).
#pragma once

#include "drv_literal.h"

#include <iterator>

extern const LanguageLit DRV_RX650_language[552];
extern const OptLit DRV_RX650_opt_baud[11];
extern const OptLit DRV_RX650_opt_multi_speed_unit[3];
