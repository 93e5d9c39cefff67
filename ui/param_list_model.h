// The parameter list as a table model over tempData: as many rows as are
// visible, each row's texts taken from tempData when the view asks.
#pragma once

#include <QAbstractTableModel>
#include <QIcon>

#include <array>
#include <vector>

class DriveValues;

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
    // Value texts or drive values of these table rows changed: only their
    // visible rows are redrawn.
    void tableRowsChanged(const QList<int> &tableRows);

    // What is known of the drive's values; rows whose drive value differs
    // from the value held are marked. Null: no marks.
    void setDriveValues(const DriveValues *values);
    // Whether those values were read from the drive or taken from a
    // parameter file; the marks say which.
    void setValuesFromFile(bool fromFile);
    // Shows only the marked rows (differing or not read), without groups.
    void setOnlyMarked(bool on);
    bool onlyMarked() const { return m_onlyMarked; }
    // Table row (tempData index) of a visible row; -1 when there is none.
    int tableRowAt(int visibleRow) const;
    // Flips the expand state of a group row and shows or hides its rows.
    void toggleGroup(int tableIndex);

    static Symbol symbolOf(int tableIndex);

private:
    int visibleRowCount() const;
    // In the marked-rows view: takes the marks anew; true when they changed.
    bool refilter();

    int m_rows = 0;
    const DriveValues *m_driveValues = nullptr;
    bool m_valuesFromFile = false;
    bool m_onlyMarked = false;
    std::vector<int> m_marked;
    std::array<QIcon, 3> m_symbols;
};
