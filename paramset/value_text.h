// Value text of a parameter row: sign, scale and option texts applied.
#pragma once

#include "drv_types.h"

#include <functional>

QString PrintValue(const DRV_code &row);

// Called at the end of the option path so that the parameter list shows an
// option parameter's new text at once; the parameter page installs it.
void setPrintValueRepaintRequest(std::function<void()> request);
