/*
 * Finds the rows where two parameter tables hold different values, and formats one such row as a
 * line showing both values.
 */
#include "param_compare.h"

#include "param_rows.h"
#include "value_text.h"

#include <algorithm>

namespace paramset {

namespace {

QString shownValue(const DRV_code &row)
{
    return row.CurrentValueValid ? valueTextOrNumber(row, row.CurrentValue) : QStringLiteral("none");
}

} // namespace

std::vector<int> differingRows(const DRV_code_list &a, const DRV_code_list &b)
{
    std::vector<int> rows;
    const std::size_t count = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Group rows are judged by `a` alone, and rows past the end of the shorter table are never
        // compared.
        if (a[i].FirstMenu)
            continue;
        // A value known on one side only counts as a difference; two unknown values do not.
        const bool differ = a[i].CurrentValueValid != b[i].CurrentValueValid
            || (a[i].CurrentValueValid && a[i].CurrentValue != b[i].CurrentValue);
        if (differ)
            rows.push_back(static_cast<int>(i));
    }
    return rows;
}

QString differenceLine(const DRV_code &a, const DRV_code &b)
{
    return QStringLiteral("%1 A %2 B %3").arg(listParameterCode(a), shownValue(a), shownValue(b));
}

} // namespace paramset
