// The language table shared by the two RX750 profiles.
#pragma once

#include "drv_literal.h"

extern const LanguageLit DRV_RX750_language[652];
