#include "param_list_model.h"

#include "gui_globals.h"
#include "param_rows.h"

ParamListModel::ParamListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    m_rows = visibleRow(tempData, -1).count;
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
    const TTempItem &item = tempData[static_cast<std::size_t>(tableIndex)];
    if (!item.FirstMenu)
        return ParameterRow;
    return item.Checked ? ExpandedGroup : CollapsedGroup;
}

QVariant ParamListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows || tempData.empty())
        return {};
    if (role != Qt::DisplayRole && !(role == Qt::DecorationRole && index.column() == 0))
        return {};
    const VisibleRow found = tempData_get(index.row());
    const TTempItem &item = tempData[static_cast<std::size_t>(found.index)];
    if (role == Qt::DecorationRole)
        return m_symbols[symbolOf(found.index)];
    switch (index.column()) {
    case 0:
        return item.Code;
    case 1:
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

void ParamListModel::setSymbols(const std::array<QIcon, 3> &symbols)
{
    m_symbols = symbols;
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, 0), { Qt::DecorationRole });
}

void ParamListModel::reload()
{
    beginResetModel();
    m_rows = visibleRow(tempData, -1).count;
    endResetModel();
}

void ParamListModel::textsChanged()
{
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, kColumnCount - 1), { Qt::DisplayRole });
}

void ParamListModel::toggleGroup(int tableIndex)
{
    if (tableIndex < 0 || tableIndex >= static_cast<int>(tempData.size()))
        return;
    TTempItem &group = tempData[static_cast<std::size_t>(tableIndex)];
    if (!group.FirstMenu)
        return;
    int members = 0;
    for (std::size_t i = static_cast<std::size_t>(tableIndex) + 1; i < tempData.size() && !tempData[i].FirstMenu; ++i)
        ++members;
    const int groupRow = visibleIndexOf(tempData, tableIndex);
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
        group.Checked = !group.Checked;
    }
    if (groupRow >= 0)
        emit dataChanged(index(groupRow, 0), index(groupRow, 0), { Qt::DecorationRole });
}
