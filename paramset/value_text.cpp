/*
 * Turns a parameter row's raw reading into display text. PrintValue picks by type between option
 * text, a plain signed number and a scaled decimal, and valueTextOrNumber runs it on a copy that
 * holds another value. The option path walks at most kSelectorCount option lists, then calls the
 * repaint request that setPrintValueRepaintRequest stored in one function-local static.
 */
#include "value_text.h"

#include "diag.h"
#include "drv_rules.h"

namespace {

constexpr int kSelectorCount = 16;

std::function<void()> &repaintRequest()
{
    // Empty until installed, so the check before the call skips it; the last installed request
    // replaces any earlier one.
    static std::function<void()> request;
    return request;
}

QString optionText(const DRV_code &row)
{
    QString text;
    const int listCount = static_cast<int>(row.Opt.size());
    for (int i = 0; i < listCount; ++i) {
        // Lists past the sixteenth are logged and left out of the text rather than read.
        if (i >= kSelectorCount) {
            DLOG() << "超出定时组件个数" << i;
            continue;
        }
        const std::uint32_t tv = drv::listValue(row.Types, row.CurrentValue, i, listCount);
        for (const OptS &entry : row.Opt[i]) {
            // An entry with Value -1 never matches, and every matching entry is appended, not only
            // the first.
            if (entry.Value == -1 || static_cast<std::uint32_t>(entry.Value) != tv)
                continue;
            // Hex text reads "value:name。"; any other type reads "TypesIndex,value:name|", e.g.
            // Types "Bit", i 2, tv 1, name "On" gives "Bit2,1:On|".
            if (row.Types == QLatin1String("Hex"))
                text += QStringLiteral("%1:%2。").arg(tv).arg(entry.Name);
            else
                text += QStringLiteral("%1%2,%3:%4|").arg(row.Types).arg(i).arg(tv).arg(entry.Name);
        }
    }
    if (repaintRequest())
        repaintRequest()();
    return text;
}

} // namespace

void setPrintValueRepaintRequest(std::function<void()> request)
{
    repaintRequest() = std::move(request);
}

QString PrintValue(const DRV_code &row)
{
    // A row without a valid reading shows nothing.
    if (!row.CurrentValueValid)
        return {};
    const std::int32_t x = drv::signedReading(row);
    if (drv::isOptionType(row.Types))
        return optionText(row);
    if (row.Types.isEmpty())
        return QString::number(x);
    if (drv::scaleDivisor(row.Types) > 1)
        return drv::scaledText(x, drv::scaleDecimals(row.Types));
    // A named type whose divisor is 1 or less gives empty text here.
    return {};
}

QString valueTextOrNumber(const DRV_code &row, std::uint16_t value)
{
    // A copy, so the caller's row keeps its own value and validity.
    DRV_code shown = row;
    shown.CurrentValue = value;
    shown.CurrentValueValid = true;
    const QString text = PrintValue(shown);
    return text.isEmpty() ? QString::number(drv::signedReading(value, row.Signed)) : text;
}
