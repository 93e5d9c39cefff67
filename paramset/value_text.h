// Value text of a parameter row: sign, scale and option texts applied.
#pragma once

#include "drv_types.h"

#include <functional>

QString PrintValue(const DRV_code &row);

// The text of a row holding `value`, as PrintValue gives it; the raw number
// where that is empty (an option parameter whose value is in no option), so
// that compares and reports never show a blank.
QString valueTextOrNumber(const DRV_code &row, std::uint16_t value);

// Called at the end of the option path so that the parameter list shows an
// option parameter's new text at once; the parameter page installs it.
void setPrintValueRepaintRequest(std::function<void()> request);
