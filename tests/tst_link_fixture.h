// Small drive profile and helpers shared by the link, polling and
// simulated-drive tests; independent of the model tables.
#pragma once

#include "catalogue.h"
#include "drv_types.h"
#include "modbus.h"
#include "simulated_drive.h"

#include <QMetaType>
#include <QString>

#include <memory>

// Registers sim::AnswerFault with Qt's meta-type system so it can be held in a QVariant, for
// example as a column of a data-driven test fetched with QFETCH.
Q_DECLARE_METATYPE(sim::AnswerFault)

namespace fixture {

// The list always starts with an entry that has an empty label and value -1, followed by one
// "option N" entry per value in the given order; {0, 1, 2} gives four entries: (empty, -1),
// ("option 0", 0), ("option 1", 1), ("option 2", 2).
inline OptList options(std::initializer_list<std::int32_t> values)
{
    OptList list { { QString(), -1 } };
    for (std::int32_t v : values)
        list.append({ QStringLiteral("option %1").arg(v), v });
    return list;
}

// A group row sets only FirstMenu and the group address; row() skips every FirstMenu row, so a
// lookup never returns one.
inline DRV_code group(std::uint16_t groupAddr)
{
    DRV_code row;
    row.FirstMenu = true;
    row.GroupAddr = groupAddr;
    return row;
}

// Only group, serial, bounds, Types text and signedness are set; every other field keeps its
// DRV_code default.
inline DRV_code numeric(std::uint16_t groupAddr, std::uint16_t serial, std::int32_t low, std::int32_t high,
    const char *types, bool isSigned = false)
{
    DRV_code row;
    row.GroupAddr = groupAddr;
    row.SerialAddr = serial;
    row.MinValue = low;
    row.MaxValue = high;
    row.Types = QString::fromLatin1(types);
    row.Signed = isSigned;
    return row;
}

inline DRV_code choice(std::uint16_t groupAddr, std::uint16_t serial, std::initializer_list<std::int32_t> values)
{
    // A choice row reuses numeric with bounds 0..0 and the "Hex" type, then takes the option list
    // built by options().
    DRV_code row = numeric(groupAddr, serial, 0, 0, "Hex");
    row.Opt = { options(values) };
    return row;
}

// A drive with the register facts of an RB650M and a handful of rows.
inline DRV_data profile()
{
    DRV_data p;
    p.DRV_model_name = QStringLiteral("TEST650");
    // 0x1002 is also the address of the running-frequency entry in the display list below.
    p.DRV_RUN_HZ = 0x1002;
    // The values 4 and 6 equal the serials of the P0-04 and P0-06 choice rows; the restart tests
    // expect start writes to registers 0x0004 and 0x0006, the latter carrying 7, the value set
    // here.
    p.DRV_RUN_command_source = 4;
    p.DRV_Frequency_source = 6;
    p.DRV_Frequency_source_value = 7;
    auto rows = std::make_shared<DRV_code_list>();
    rows->push_back(group(0xF0));
    rows->push_back(choice(0xF0, 4, { 0, 1, 2 })); // P0-04 run-command source
    rows->push_back(choice(0xF0, 6, { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 })); // P0-06 frequency source
    rows->push_back(numeric(0xF0, 14, 5000, 60000, "0.01")); // P0-14 maximum frequency
    rows->push_back(numeric(0xF0, 16, -69614, 192526, "0.01")); // P0-16 P0-18 .. P0-14
    rows->push_back(numeric(0xF0, 18, 0, 60000, "0.01")); // P0-18
    rows->push_back(numeric(0xF0, 23, 0, 65000, "0.1")); // P0-23 acceleration time
    rows->push_back(numeric(0xF0, 24, 0, 65000, "0.1")); // P0-24 deceleration time
    rows->push_back(group(0xF5));
    rows->push_back(numeric(0xF5, 16, -1000, 1000, "0.1", true)); // P5-16 signed
    rows->push_back(group(0xA5));
    rows->push_back(numeric(0xA5, 2, 0, 100, "")); // A5-02
    rows->push_back(group(0x1F));
    rows->push_back(numeric(0x1F, 0, 0, 9, "")); // PP-00, no working memory
    p.DRV_code = rows;
    p.DRV_display = std::make_shared<const DRV_display_list>(DRV_display_list {
        { QStringLiteral("Null"), 0x0000, QString(), 0 },
        { QStringLiteral("Set frequency"), 0x1001, QStringLiteral("0.01"), 0 },
        { QStringLiteral("Runing frequency"), 0x1002, QStringLiteral("0.01"), 0 },
        { QStringLiteral("Bus voltage"), 0x1003, QStringLiteral("0.1"), 0 },
        { QStringLiteral("Output current "), 0x1005, QStringLiteral("0.1"), 0 },
        { QStringLiteral("DI input flag"), 0x1007, QString(), 0 },
        { QStringLiteral("AI1 voltage before calibration"), 0x1014, QStringLiteral("0.001"), 0 },
    });
    return p;
}

// Linear search; the first non-group row with a matching group and serial wins. The returned
// reference points into the shared row list, so it stays valid while p's DRV_code holds that list.
// A missing row ends the run through qFatal instead of returning a bad reference.
inline const DRV_code &row(const DRV_data &p, std::uint16_t groupAddr, std::uint16_t serial)
{
    for (const DRV_code &r : *p.DRV_code) {
        if (!r.FirstMenu && r.GroupAddr == groupAddr && r.SerialAddr == serial)
            return r;
    }
    qFatal("fixture row missing");
}

inline void shortenTimings()
{
    // The changes go into the object that linkTimings() returns by reference, so they last for
    // later tests; the restart test calls this first and then raises restartPause to 500 ms, so
    // the call order matters.
    LinkTimings &t = linkTimings();
    t.restartPause = std::chrono::milliseconds(150);
    t.cycleWait = std::chrono::milliseconds(1);
    t.failWait = std::chrono::milliseconds(20);
    t.hiddenWait = std::chrono::milliseconds(20);
    t.responseTimeout = std::chrono::milliseconds(100);
}

inline Modbusinis settingsFor(const QString &device, int baud = 9600, int dataBits = 8, const char *parity = "N",
    int stopBits = 1, std::uint8_t station = 1)
{
    // With the defaults the settings are 9600 baud, 8 data bits, no parity, 1 stop bit, station 1.
    Modbusinis s;
    s.Address = device;
    s.BaudRate = baud;
    s.DataBits = dataBits;
    s.Parity = QString::fromLatin1(parity);
    s.StopBits = stopBits;
    s.InverterAddress = station;
    // A pseudo-terminal has no wire; the tests keep the rule of one.
    s.wireCheck = WireCheck::On;
    return s;
}

} // namespace fixture
