// The parameter list as a table model over tempData: as many rows as are
// visible, each row's texts taken from tempData when the view asks.
#pragma once

#include <QAbstractTableModel>
#include <QIcon>

#include <array>

class ParamListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Symbol { CollapsedGroup = 0, ExpandedGroup = 1, ParameterRow = 2 };
    static constexpr int kColumnCount = 5;

    explicit ParamListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The three row symbols, cut from one strip.
    void setSymbols(const std::array<QIcon, 3> &symbols);

    // tempData was replaced or changed as a whole (rebuild, reset).
    void reload();
    // Value texts changed in place.
    void textsChanged();
    // Flips the expand state of a group row and shows or hides its rows.
    void toggleGroup(int tableIndex);

    static Symbol symbolOf(int tableIndex);

private:
    int m_rows = 0;
    std::array<QIcon, 3> m_symbols;
};
