// The RX650S language table, apart from the rows so that the names can be
// read and reviewed on their own.
#pragma once

#include "drv_literal.h"

extern const LanguageLit DRV_RX650S_language[368];
