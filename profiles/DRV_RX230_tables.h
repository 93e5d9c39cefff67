// The RX230 language table, defined apart from the parameter rows so that
// names and values can be read and changed separately.
#pragma once

#include "drv_literal.h"

extern const LanguageLit DRV_RX230_language[366];
