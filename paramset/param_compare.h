// One parameter set against another of the same model: the rows where they
// differ. vfdctl diff and the page's compare with a file share it.
#pragma once

#include "drv_types.h"

#include <QString>

#include <vector>

namespace paramset {

// Parameter rows (group rows left out) where one set holds a value the
// other does not, or both hold different values; `a` and `b` are rows of
// one table. Table order.
std::vector<int> differingRows(const DRV_code_list &a, const DRV_code_list &b);

// "P0.14 A 50.00 B 60.00"; a set without a value shows "none".
QString differenceLine(const DRV_code &a, const DRV_code &b);

} // namespace paramset
