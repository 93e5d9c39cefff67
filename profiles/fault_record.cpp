/*
 * Describes each model's fault record as constexpr tables. A Row names a quantity and up to three
 * registers, and a Layout ties a display name and history flag to its rows. layoutFor picks a
 * layout by exact name. quantityTitle, quantityUnit and columnTitle give the texts a view needs to
 * label those rows and columns, from kQuantityTexts and the layout's history flag.
 */
#include "fault_record.h"

namespace faultrec {

namespace {

using enum Quantity;

// U0-00 ... U0-30: the last fault, the previous one and the one before.
constexpr Row kThreeFaultRows[] = {
    { FaultCode, { 0x7000, 0x7001, 0x7002 } },
    { Frequency, { 0x7003, 0x700D, 0x7017 } },
    { Current, { 0x7004, 0x700E, 0x7018 } },
    { BusVoltage, { 0x7005, 0x700F, 0x7019 } },
    { InputTerminals, { 0x7006, 0x7010, 0x701A } },
    { OutputTerminals, { 0x7007, 0x7011, 0x701B } },
    { DriveStatus, { 0x7008, 0x7012, 0x701C } },
    { PowerOnTime, { 0x7009, 0x7013, 0x701D } },
    { RunningTime, { 0x700A, 0x7014, 0x701E } },
};

// U0-62 current fault code, U0-45 fault information.
constexpr Row kRx650sRows[] = {
    { FaultCode, { 0x703E, 0, 0 } },
    { FaultInformation, { 0x702D, 0, 0 } },
};

// "Current fault" of the communication monitors, U0-45 fault information.
constexpr Row kRx230Rows[] = {
    { FaultCode, { 0x1028, 0, 0 } },
    { FaultInformation, { 0x702D, 0, 0 } },
};

// The monitor table has no current-fault entry: the fault register tells it.
constexpr Row kRx210Rows[] = {
    { FaultCode, { 0x8000, 0, 0 } },
    { FaultInformation, { 0x702D, 0, 0 } },
};

// History layouts fill all three register columns. The others set only column 0 and leave 0 in the
// rest, which matches columns() returning 1 for them.
constexpr Layout kLayouts[] = {
    { "RX210", false, kRx210Rows },
    { "RX230", false, kRx230Rows },
    { "RB650M", true, kThreeFaultRows },
    { "RX650S", false, kRx650sRows },
    { "RX750", true, kThreeFaultRows },
};

// en and cn are the row titles. unit is empty for codes, terminal states and the status word.
struct QuantityText {
    Quantity quantity;
    const char *en;
    const char *cn;
    const char *unit;
};

constexpr QuantityText kQuantityTexts[] = {
    { FaultCode, "Fault code", "故障代码", "" },
    { FaultInformation, "Fault information", "故障信息", "" },
    { Frequency, "Frequency", "频率", "Hz" },
    { Current, "Current", "电流", "A" },
    { BusVoltage, "Bus voltage", "母线电压", "V" },
    { InputTerminals, "Input terminals", "输入端子状态", "" },
    { OutputTerminals, "Output terminals", "输出端子状态", "" },
    { DriveStatus, "Drive status", "变频器状态", "" },
    { PowerOnTime, "Power-on time", "上电时间", "min" },
    { RunningTime, "Running time", "运行时间", "min" },
};

// A quantity missing from kQuantityTexts falls back to the FaultCode entry, so callers always get
// a valid reference. Every current enumerator is listed.
const QuantityText &textOf(Quantity quantity)
{
    for (const QuantityText &text : kQuantityTexts) {
        if (text.quantity == quantity)
            return text;
    }
    return kQuantityTexts[0];
}

} // namespace

const Layout *layoutFor(const QString &modelName)
{
    for (const Layout &layout : kLayouts) {
        // The string_view is wrapped by pointer and length as Latin-1, so the model names must
        // stay plain ASCII to compare equal.
        if (modelName == QLatin1String(layout.model.data(), qsizetype(layout.model.size())))
            return &layout;
    }
    return nullptr;
}

std::span<const Layout> layouts()
{
    return kLayouts;
}

QString quantityTitle(Quantity quantity, const QString &language)
{
    const QuantityText &text = textOf(quantity);
    return QString::fromUtf8(language == QLatin1String("cn") ? text.cn : text.en);
}

QString quantityUnit(Quantity quantity)
{
    return QString::fromUtf8(textOf(quantity).unit);
}

// Without history every column is "Now". With history, column 0 and 1 get their own titles and any
// other index, including one out of range, gets the third title.
QString columnTitle(const Layout &layout, int column, const QString &language)
{
    const bool cn = language == QLatin1String("cn");
    if (!layout.history)
        return cn ? QStringLiteral("当前") : QStringLiteral("Now");
    switch (column) {
    case 0:
        return cn ? QStringLiteral("最近一次故障") : QStringLiteral("Last fault");
    case 1:
        return cn ? QStringLiteral("前一次故障") : QStringLiteral("Previous fault");
    default:
        return cn ? QStringLiteral("前两次故障") : QStringLiteral("Fault before");
    }
}

} // namespace faultrec
