/*
 * Turns profile rows into the items of the parameter list and maps the rows the list shows to
 * table rows. buildListRows makes one item per profile row, and tempData holds those items in
 * table order. The visibility walks share one rule: a group row is always shown, and its Checked
 * flag shows or hides the parameter rows after it, up to the next group.
 */
#include "param_rows.h"

#include "diag.h"
#include "drv_rules.h"
#include "value_text.h"

std::vector<TTempItem> tempData;

namespace {

QString hexByte(unsigned value)
{
    // Only the low byte counts, as two upper-case hex digits: 0x1F3 gives "F3".
    return QStringLiteral("%1").arg(value & 0xFFu, 2, 16, QLatin1Char('0')).toUpper();
}

// The group byte follows the leading symbols and a blank: F0..FF show as
// P0..PF, 0x1F as PP, everything else as it is.
QString groupCode(std::uint16_t groupAddr)
{
    QString code = hexByte(groupAddr);
    if (code.startsWith(QLatin1Char('F')))
        code[0] = QLatin1Char('P');
    else if (code == QLatin1String("1F"))
        code = QStringLiteral("PP");
    return code;
}

// A reference bound shows the referenced parameter, and a row with no type text shows the raw
// number. A type text with no decimals gives an empty text. Otherwise the bound is divided by ten
// once per decimal: 60000 with two decimals gives "600.00".
QString boundText(std::int32_t bound, bool isReference, std::uint16_t referenceAddress, const QString &types)
{
    if (isReference)
        return drv::referenceText(referenceAddress);
    const int decimals = drv::scaleDecimals(types);
    if (types.isEmpty())
        return QString::number(bound);
    if (decimals == 0)
        return {};
    double divisor = 1;
    for (int i = 0; i < decimals; ++i)
        divisor *= 10;
    return QString::asprintf("%0.*f", decimals, bound / divisor);
}

} // namespace

QString listParameterCode(const DRV_code &row)
{
    // Group code, a dot and the serial address as two decimal digits: group 0xF0 with serial 14
    // gives "P0.14".
    return QStringLiteral("%1.%2").arg(groupCode(row.GroupAddr)).arg(row.SerialAddr, 2, 10, QLatin1Char('0'));
}

QString listCodeText(const DRV_code &row)
{
    if (row.FirstMenu)
        return QStringLiteral("◆ %1 %2").arg(groupCode(row.GroupAddr), row.Name);
    return QStringLiteral("├─◆ %1 %2").arg(listParameterCode(row), row.Name);
}

QString listMinText(const DRV_code &row)
{
    return boundText(
        row.MinValue, drv::isMinReference(row.MinValue), drv::minReferenceAddress(row.MinValue), row.Types);
}

QString listMaxText(const DRV_code &row)
{
    return boundText(
        row.MaxValue, drv::isMaxReference(row.MaxValue), drv::maxReferenceAddress(row.MaxValue), row.Types);
}

QString listUnitText(const DRV_code &row)
{
    return row.Types + row.Unit;
}

TTempItem makeListRow(const DRV_code &row)
{
    TTempItem item;
    item.FirstMenu = row.FirstMenu;
    item.Code = listCodeText(row);
    if (!row.FirstMenu) {
        item.MinString = listMinText(row);
        item.MaxString = listMaxText(row);
        item.Unit = listUnitText(row);
    }
    return item;
}

std::vector<TTempItem> buildListRows(const DRV_code_list &rows)
{
    std::vector<TTempItem> items;
    items.reserve(rows.size());
    for (const DRV_code &row : rows)
        items.push_back(makeListRow(row));
    return items;
}

VisibleRow visibleRow(const std::vector<TTempItem> &items, int visibleIndex)
{
    VisibleRow result;
    // Rows before the first group row count as part of a collapsed group and stay hidden.
    bool expanded = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TTempItem &item = items[i];
        if (item.FirstMenu)
            expanded = item.Checked;
        else if (!expanded)
            continue;
        // Counting goes on past the match, so count is the number of all visible rows. With an
        // expanded group of two parameters and then a collapsed group, visible index 3 gives table
        // row 3 and count 4.
        if (visibleIndex == result.count && !result.found) {
            result.index = static_cast<int>(i);
            result.found = true;
        }
        ++result.count;
    }
    return result;
}

VisibleRow tempData_get(int Index)
{
    const VisibleRow result = visibleRow(tempData, Index);
    if (!result.found)
        DLOG() << "tempData_Index错误";
    return result;
}

std::vector<int> visibleIndexes(const std::vector<TTempItem> &items)
{
    std::vector<int> visible(items.size(), -1);
    int count = 0;
    bool expanded = false;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].FirstMenu)
            expanded = items[i].Checked;
        else if (!expanded)
            continue;
        visible[i] = count++;
    }
    return visible;
}

int visibleIndexOf(const std::vector<TTempItem> &items, int tableIndex)
{
    if (tableIndex < 0 || tableIndex >= static_cast<int>(items.size()))
        return -1;
    // Walks the whole list for one row, since a row's visible index depends on every group before
    // it.
    return visibleIndexes(items)[static_cast<std::size_t>(tableIndex)];
}

bool refreshValueTexts(std::vector<TTempItem> &items, const DRV_code_list &rows)
{
    if (items.size() != rows.size())
        return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].FirstMenu)
            items[i].CurrentString = rows[i].CurrentValueValid ? PrintValue(rows[i]) : QString();
    }
    return true;
}
