// Rows of the parameter list: one TTempItem per row of the active profile's
// parameter table, the texts of its columns, and the mapping from a visible
// row (groups collapse their parameters) to a row of the table.
#pragma once

#include "drv_types.h"

#include <QString>

#include <vector>

struct TTempItem {
    bool FirstMenu = false;
    bool Checked = false; // group row: expanded
    QString Code;
    QString CurrentString;
    QString MinString;
    QString MaxString;
    QString Unit;
};

// Row i belongs to row i of DRV_data_main's parameter table.
extern std::vector<TTempItem> tempData;

// Column texts of one profile row.
QString listCodeText(const DRV_code &row);
// Code of a parameter as the list shows it: "P0.14", "PP.01", "A1.05".
QString listParameterCode(const DRV_code &row);
QString listMinText(const DRV_code &row);
QString listMaxText(const DRV_code &row);
QString listUnitText(const DRV_code &row);
TTempItem makeListRow(const DRV_code &row);

// Rebuilds the list rows from a parameter table: every group collapsed,
// every current-value text empty.
std::vector<TTempItem> buildListRows(const DRV_code_list &rows);

// Result of tempData_get: the number of visible rows and the table row of
// the asked visible row (0 when there is none).
struct VisibleRow {
    int count = 0;
    int index = 0;
    bool found = false;
};
VisibleRow visibleRow(const std::vector<TTempItem> &items, int visibleIndex);
VisibleRow tempData_get(int Index);

// Visible index of a table row, -1 when the row is hidden or out of range.
int visibleIndexOf(const std::vector<TTempItem> &items, int tableIndex);
// The same for every table row at once.
std::vector<int> visibleIndexes(const std::vector<TTempItem> &items);

// Sets every parameter row's value text from the profile rows when both
// tables have the same length; returns whether they had.
bool refreshValueTexts(std::vector<TTempItem> &items, const DRV_code_list &rows);
