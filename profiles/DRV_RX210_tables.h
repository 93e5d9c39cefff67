// Tables of the RX210 profile kept in their own source files: the language
// table.
#pragma once

#include "drv_literal.h"

extern const LanguageLit DRV_RX210_language[307];
