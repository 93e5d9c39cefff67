/*
 * Presents tempData as a five-column Qt table model. Each visible row maps to a tempData index,
 * either through tempData_get in the grouped view, where collapsed groups hide their members, or
 * through m_marked in the marked-rows view. m_rows caches the visible count and changes only
 * inside reset or insert/remove brackets, so attached views stay in step with it. When drive
 * values are set, rows whose drive value differs or was not read get a dot, a background, a
 * tooltip and the other value in the value column. reload, textsChanged and tableRowsChanged each
 * refilter first and fall back to a full reset when the marked set changed.
 */
#include "param_list_model.h"

#include "gui_globals.h"
#include "param_rows.h"
#include "param_transfer.h"
#include "value_text.h"

#include "catalogue.h"

#include <QColor>
#include <QPainter>

#include <algorithm>

namespace {

// The drive's value of a row as the list would show it.
QString driveValueText(const DriveValues &values, int tableRow)
{
    // The drive's row list is indexed by the same tempData index; a null list or an index past its
    // end gives an empty text.
    const auto &rows = DRV_data_main.DRV_code;
    if (!rows || tableRow >= static_cast<int>(rows->size()))
        return {};
    return valueTextOrNumber((*rows)[static_cast<std::size_t>(tableRow)], values.value(tableRow));
}

// A dot in the symbol column of a marked row.
QIcon markIcon(const QColor &fill)
{
    // A 16×16 transparent pixmap with an antialiased circle, whose outline is a darker shade of
    // its fill.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(fill.darker(140));
    painter.setBrush(fill);
    painter.drawEllipse(QRectF(3.5, 3.5, 9, 9));
    painter.end();
    return QIcon(pixmap);
}

const QColor kDiffersColour(255, 221, 170);
const QColor kDiffersMark(230, 126, 34);
const QColor kUnreadColour(235, 235, 235);
const QColor kUnreadMark(150, 150, 150);

} // namespace

ParamListModel::ParamListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    m_rows = visibleRow(tempData, -1).count;
}

int ParamListModel::visibleRowCount() const
{
    // In the marked view the count is the number of marked rows; otherwise it is the grouped
    // view's visible count.
    return m_onlyMarked ? static_cast<int>(m_marked.size()) : visibleRow(tempData, -1).count;
}

bool ParamListModel::refilter()
{
    if (!m_onlyMarked)
        return false;
    // Rows at or beyond tempData's end are dropped, so m_marked can always index tempData;
    // returning false when nothing changed lets callers skip a reset.
    std::vector<int> marked = m_driveValues ? m_driveValues->markedRows(true) : std::vector<int> {};
    std::erase_if(marked, [](int row) { return row >= static_cast<int>(tempData.size()); });
    if (marked == m_marked)
        return false;
    m_marked = std::move(marked);
    return true;
}

int ParamListModel::tableRowAt(int visibleRow) const
{
    if (m_onlyMarked) {
        if (visibleRow < 0 || visibleRow >= static_cast<int>(m_marked.size()))
            return -1;
        return m_marked[static_cast<std::size_t>(visibleRow)];
    }
    // A visible row that the grouped view cannot find gives -1.
    const VisibleRow found = tempData_get(visibleRow);
    return found.found ? found.index : -1;
}

int ParamListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ParamListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

ParamListModel::Symbol ParamListModel::symbolOf(int tableIndex)
{
    // No bounds check here, so callers must pass a valid tempData index.
    const TTempItem &item = tempData[static_cast<std::size_t>(tableIndex)];
    if (!item.FirstMenu)
        return ParameterRow;
    return item.Checked ? ExpandedGroup : CollapsedGroup;
}

QVariant ParamListModel::data(const QModelIndex &index, int role) const
{
    // The row guard against m_rows also keeps a view that lags a reset from reading past the rows.
    if (!index.isValid() || index.row() >= m_rows || tempData.empty())
        return {};
    // Background and tooltip are answered only while drive values are set; apart from display text
    // and the column-0 symbol, every other role gets an empty value.
    const bool marks = m_driveValues && (role == Qt::BackgroundRole || role == Qt::ToolTipRole);
    if (role != Qt::DisplayRole && !(role == Qt::DecorationRole && index.column() == 0) && !marks)
        return {};
    const int tableRow = m_onlyMarked ? tableRowAt(index.row()) : tempData_get(index.row()).index;
    if (tableRow < 0)
        return {};
    const TTempItem &item = tempData[static_cast<std::size_t>(tableRow)];
    const bool differs = m_driveValues && m_driveValues->differs(tableRow);
    const bool unread = m_driveValues && m_driveValues->unreadable(tableRow);
    // A differing value takes precedence over an unread one, and both take precedence over the
    // group or parameter symbol.
    if (role == Qt::DecorationRole) {
        // Each icon is drawn once, the first time any row asks for it.
        static const QIcon differsIcon = markIcon(kDiffersMark);
        static const QIcon unreadIcon = markIcon(kUnreadMark);
        if (differs)
            return differsIcon;
        if (unread)
            return unreadIcon;
        return m_symbols[symbolOf(tableRow)];
    }
    if (role == Qt::BackgroundRole) {
        if (differs)
            return kDiffersColour;
        if (unread)
            return kUnreadColour;
        return {};
    }
    if (role == Qt::ToolTipRole) {
        // The held text comes first, then the other value, labelled as coming from the file or
        // from the drive according to m_valuesFromFile.
        if (differs)
            return (m_valuesFromFile ? uiText("Held: %1\nFile: %2", "当前值: %1\n文件: %2")
                                     : uiText("Held: %1\nDrive: %2", "当前值: %1\n变频器: %2"))
                .arg(item.CurrentString, driveValueText(*m_driveValues, tableRow));
        if (unread)
            return uiText("The drive did not give this parameter", "变频器未返回此参数");
        return {};
    }
    switch (index.column()) {
    case 0:
        return item.Code;
    case 1:
        // The value cell shows the held text with the other value beside it, so the difference can
        // be seen without a tooltip.
        if (differs)
            return (m_valuesFromFile ? uiText("%1   (file: %2)", "%1   （文件：%2）")
                                     : uiText("%1   (drive: %2)", "%1   (变频器: %2)"))
                .arg(item.CurrentString, driveValueText(*m_driveValues, tableRow));
        if (unread)
            return uiText("%1   (drive: not read)", "%1   (变频器: 未读到)").arg(item.CurrentString);
        return item.CurrentString;
    case 2:
        return item.MinString;
    case 3:
        return item.MaxString;
    case 4:
        return item.Unit;
    default:
        return {};
    }
}

QVariant ParamListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case 0:
        return uiText("Function Code", "功能码");
    case 1:
        return uiText("Current Value", "当前值");
    case 2:
        return uiText("Min", "最小值");
    case 3:
        return uiText("Max", "最大值");
    case 4:
        return uiText("Unit", "单位");
    default:
        return {};
    }
}

Qt::ItemFlags ParamListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// Only the symbols change, so only column 0's decoration is signalled, across every row.
void ParamListModel::setSymbols(const std::array<QIcon, 3> &symbols)
{
    m_symbols = symbols;
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, 0), { Qt::DecorationRole });
}

void ParamListModel::reload()
{
    // Refiltering inside the reset brackets means that m_rows and m_marked change together while
    // views hold no indexes.
    beginResetModel();
    refilter();
    m_rows = visibleRowCount();
    endResetModel();
}

void ParamListModel::textsChanged()
{
    // When the marked set changed, the rows themselves moved and a reset is needed; otherwise
    // every cell is redrawn in place.
    if (refilter()) {
        reload();
        return;
    }
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, kColumnCount - 1));
}

void ParamListModel::tableRowsChanged(const QList<int> &tableRows)
{
    if (refilter()) {
        reload();
        return;
    }
    std::vector<int> visible;
    if (m_onlyMarked) {
        // Maps tempData index to visible row, with -1 for rows not shown; the marked view builds
        // it from the positions in m_marked.
        visible.assign(tempData.size(), -1);
        for (std::size_t k = 0; k < m_marked.size(); ++k)
            visible[static_cast<std::size_t>(m_marked[k])] = static_cast<int>(k);
    } else {
        visible = visibleIndexes(tempData);
    }
    std::vector<int> rows;
    for (int tableRow : tableRows) {
        if (tableRow >= 0 && tableRow < static_cast<int>(visible.size())
            && visible[static_cast<std::size_t>(tableRow)] >= 0)
            rows.push_back(visible[static_cast<std::size_t>(tableRow)]);
    }
    // Sorting makes runs adjacent: visible rows 9, 3, 5, 4 become 3–5 and 9–9, two signals; the
    // "<=" also folds duplicates into their run.
    std::sort(rows.begin(), rows.end());
    // One signal per run of adjacent rows.
    for (std::size_t k = 0; k < rows.size();) {
        std::size_t end = k + 1;
        while (end < rows.size() && rows[end] <= rows[end - 1] + 1)
            ++end;
        emit dataChanged(index(rows[k], 0), index(rows[end - 1], kColumnCount - 1));
        k = end;
    }
}

// The pointer is not owned here, and it is kept after this call; marks and the marked view depend
// on it, so the model is reset.
void ParamListModel::setDriveValues(const DriveValues *values)
{
    m_driveValues = values;
    reload();
}

void ParamListModel::setValuesFromFile(bool fromFile)
{
    // Setting the same source again changes nothing and emits nothing.
    if (fromFile == m_valuesFromFile)
        return;
    m_valuesFromFile = fromFile;
    textsChanged();
}

void ParamListModel::setOnlyMarked(bool on)
{
    if (on == m_onlyMarked)
        return;
    m_onlyMarked = on;
    // Cleared so that a list from an earlier marked view never survives a switch; reload refilters
    // right away.
    m_marked.clear();
    reload();
}

void ParamListModel::toggleGroup(int tableIndex)
{
    if (m_onlyMarked)
        return; // no group rows in this view
    if (tableIndex < 0 || tableIndex >= static_cast<int>(tempData.size()))
        return;
    TTempItem &group = tempData[static_cast<std::size_t>(tableIndex)];
    if (!group.FirstMenu)
        return;
    // Members are the rows after the group up to the next group row or the end of tempData.
    int members = 0;
    for (std::size_t i = static_cast<std::size_t>(tableIndex) + 1; i < tempData.size() && !tempData[i].FirstMenu; ++i)
        ++members;
    // -1 when the group row itself is not visible.
    const int groupRow = visibleIndexOf(tempData, tableIndex);
    // For a visible group that has members, the flip happens inside remove or insert brackets: a
    // group at visible row 2 with four members removes or inserts rows 3–6, and m_rows moves by 4.
    if (members > 0 && groupRow >= 0) {
        if (group.Checked) {
            beginRemoveRows({}, groupRow + 1, groupRow + members);
            group.Checked = false;
            m_rows -= members;
            endRemoveRows();
        } else {
            beginInsertRows({}, groupRow + 1, groupRow + members);
            group.Checked = true;
            m_rows += members;
            endInsertRows();
        }
    } else {
        // An empty or hidden group only flips its state, because no visible rows appear or go.
        group.Checked = !group.Checked;
    }
    // The group's symbol follows its new state.
    if (groupRow >= 0)
        emit dataChanged(index(groupRow, 0), index(groupRow, 0), { Qt::DecorationRole });
}
