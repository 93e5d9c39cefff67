// Small parameter tables for the parameter page's tests.
#pragma once

#include "catalogue.h"
#include "drv_types.h"

#include <memory>

namespace fixture {

// The first entry holds the title with value -1, followed by each option in the given order.
// Example: ("t", {{0, "a"}}) gives {("t", -1), ("a", 0)}. The title may be empty, as
// runCommandSource passes.
inline OptList optionList(const QString &title, std::initializer_list<std::pair<int, const char *>> options)
{
    OptList entries { { title, -1 } };
    for (const auto &[value, name] : options)
        entries.append({ QString::fromUtf8(name), value });
    return entries;
}

// A group header row sets only FirstMenu, GroupAddr and Name. Every other field keeps its default.
inline DRV_code group(std::uint16_t groupAddr, const char *name)
{
    DRV_code row;
    row.FirstMenu = true;
    row.GroupAddr = groupAddr;
    row.Name = QString::fromUtf8(name);
    return row;
}

// Each argument is copied as given, with no range check. Minimum and maximum are in raw units, so
// 5000 with Types "0.01" is the raw value 5000.
inline DRV_code parameter(std::uint16_t groupAddr, std::uint16_t serial, const char *name, const char *types,
    std::int32_t minValue, std::int32_t maxValue, const char *unit, bool isSigned = false)
{
    DRV_code row;
    row.GroupAddr = groupAddr;
    row.SerialAddr = serial;
    row.Name = QString::fromUtf8(name);
    row.Types = QString::fromUtf8(types);
    row.MinValue = minValue;
    row.MaxValue = maxValue;
    row.Unit = QString::fromUtf8(unit);
    row.Signed = isSigned;
    return row;
}

// Option parameters carry a range of 0 to 0 and no unit. Their choices live only in `lists`, one
// OptList per list.
inline DRV_code optionParameter(
    std::uint16_t groupAddr, std::uint16_t serial, const char *name, const char *types, QList<OptList> lists)
{
    DRV_code row = parameter(groupAddr, serial, name, types, 0, 0, "");
    row.Opt = std::move(lists);
    return row;
}

inline DRV_code motorControl()
{
    return optionParameter(0xF0, 3, "Motor control method", "Dec",
        { optionList("motor control mode selection",
              { { 1, "Sensorless vector control" }, { 2, "VF Control" },
                  { 3, "Closed loop vector (with speed sensor vector)" } }),
            optionList("motor type selection", { { 0, "Asynchronous motor" }, { 1, "Synchronous motor" } }) });
}

inline DRV_code runCommandSource()
{
    return optionParameter(0xF0, 4, "Run command source", "Hex",
        { optionList({},
            { { 0, "Keyboard command channel (LED off)" }, { 1, "Terminal command channel (LED on)" },
                { 2, "Communication command channel (LED flashes)" } }) });
}

// Builds `lists` lists titled "bit 0" upward, each with 0 Invalid and 1 Valid. Example: table()
// passes 16, giving "bit 0" to "bit 15".
inline DRV_code ledBits(std::uint16_t groupAddr, std::uint16_t serial, int lists)
{
    QList<OptList> bits;
    for (int i = 0; i < lists; ++i)
        bits.append(optionList(QStringLiteral("bit %1").arg(i), { { 0, "Invalid" }, { 1, "Valid" } }));
    return optionParameter(groupAddr, serial, "LED running display", "Bit", bits);
}

inline DRV_code twoHexDigits()
{
    return optionParameter(0xFA, 28, "Two choices", "Hex",
        { optionList("low", { { 0, "Stop memory off" }, { 1, "Stop memory" }, { 2, "Both" } }),
            optionList("high", { { 0, "Power-down off" }, { 1, "Power-down memory" } }) });
}

// Indexes of the rows of table().
enum Row {
    // Each name is the position of its row in table(), so the two must change together. The twenty
    // rows make RowCount 20.
    G_F0,
    P0_03,
    P0_04,
    P0_14,
    P0_16,
    G_F1,
    P1_00,
    G_1F,
    PP_00,
    PP_01,
    G_A1,
    A1_05,
    G_B6,
    B6_00,
    G_C1,
    C1_70,
    G_F7,
    P7_29,
    G_FA,
    PA_28,
    RowCount
};

// A fresh list is returned on each call. A test that edits its rows does not affect the next call.
inline DRV_code_list table()
{
    return {
        group(0xF0, "Basic function group"),
        motorControl(),
        runCommandSource(),
        parameter(0xF0, 14, "Maximum output frequency", "0.01", 5000, 60000, "Hz"),
        parameter(0xF0, 16, "Upper limit frequency", "0.01", -69614, 192526, "Hz"),
        group(0xF1, "Start and stop control"),
        parameter(0xF1, 0, "Start mode", "", 0, 2, ""),
        group(0x1F, "User password"),
        parameter(0x1F, 0, "User password", "", 0, 65535, ""),
        parameter(0x1F, 1, "Parameter initialisation", "", 0, 3, ""),
        group(0xA1, "Virtual terminals"),
        parameter(0xA1, 5, "Torque offset", "0.1", -1000, 1000, "%", true),
        group(0xB6, "Motor 2"),
        parameter(0xB6, 0, "Rated power", "0.1", 1, 30000, "kW"),
        group(0xC1, "PLC"),
        parameter(0xC1, 70, "Time constant", "0.001", 0, 65000, "s"),
        group(0xF7, "Keys and display"),
        ledBits(0xF7, 29, 16),
        group(0xFA, "Protection"),
        twoHexDigits(),
    };
}

// Makes a fresh copy of table() the active profile and returns its rows.
inline std::shared_ptr<DRV_code_list> activate(DRV_code_list rows = table())
{
    // The rows default to a new table(). The returned pointer is the same one stored in the
    // profile passed to setActiveProfile.
    DRV_data profile;
    profile.DRV_model_name = QStringLiteral("FIXTURE");
    profile.DRV_code = std::make_shared<DRV_code_list>(std::move(rows));
    setActiveProfile(profile);
    return profile.DRV_code;
}

} // namespace fixture
