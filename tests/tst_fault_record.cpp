// The fault record's tables and its reading, without a drive: a read
// function stands in for the link.
#include "catalogue.h"
#include "fault_reading.h"
#include "master.h"

#include <QTest>

#include <map>
#include <set>

using faultrec::Cell;

namespace {

// Answers from a table; addresses it lacks get an exception answer, and
// every address in `silent` gets no answer at all.
struct FakeDrive {
    // These are the registers that answer and the value each one returns.
    std::map<std::uint16_t, std::uint16_t> values;
    // The addresses listed here time out even when values has an entry for them.
    std::set<std::uint16_t> silent;
    // When set, every read times out, whatever values and silent hold.
    bool allSilent = false;
    // Every address read, in order, including those that failed; the tests count reads through
    // this list.
    QList<std::uint16_t> asked;

    // Reads one register per call and gives one of three outcomes: a timeout, an exception answer,
    // or a single value.
    ReadResult operator()(std::uint16_t address)
    {
        asked << address;
        ReadResult result;
        if (allSilent || silent.count(address)) {
            // A timeout uses the link's own timeout text. The tests show that readRecord treats it
            // differently from the exception answer below: silent reads make it give up, while an
            // exception does not end the reading.
            result.error = ModbusMaster::timeoutText();
            return result;
        }
        const auto it = values.find(address);
        if (it == values.end()) {
            result.error = QStringLiteral("Illegal data address");
            return result;
        }
        result.ok = true;
        result.values = { it->second };
        return result;
    }
};

// Reads in English with no cancel function, so the whole record is read unless the drive stays
// silent.
faultrec::Record readWith(const DRV_data &profile, FakeDrive &drive)
{
    return faultrec::readRecord(profile, QStringLiteral("en"), [&drive](std::uint16_t a) { return drive(a); });
}

// qFatal ends the whole test run when the quantity is absent, so the returned reference always
// points into the record.
const faultrec::RecordRow &rowOf(const faultrec::Record &record, faultrec::Quantity quantity)
{
    for (const faultrec::RecordRow &row : record.rows) {
        if (row.quantity == quantity)
            return row;
    }
    qFatal("quantity missing from the record");
}

} // namespace

class TestFaultRecord : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyModelKeepsARecord_data();
    void everyModelKeepsARecord();
    void recordRegistersAreFaultEntries_data();
    void recordRegistersAreFaultEntries();
    void valuesAreFormattedByTheirMonitor_data();
    void valuesAreFormattedByTheirMonitor();
    void aFailedCellSaysNoAnswer();
    void aSilentDriveCostsTwoReads();
    void cancelLeavesTheRestUnread();
    void textLaysOutOneLinePerQuantity();
    void modelWithoutRecord();
};

void TestFaultRecord::initTestCase()
{
    DRV_catalogue_init();
}

// The short records have one column of two rows. The others have three columns of nine rows, that
// is 27 registers, which is the count the reading tests below rely on.
void TestFaultRecord::everyModelKeepsARecord_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("RX210") << "RX210" << 1 << 2;
    QTest::newRow("RX230") << "RX230" << 1 << 2;
    QTest::newRow("RX650S") << "RX650S" << 1 << 2;
    QTest::newRow("RB650M") << "RX650" << 3 << 9;
    QTest::newRow("RB650M cn") << "RX650_cn" << 3 << 9;
    QTest::newRow("RX750") << "RX750" << 3 << 9;
    QTest::newRow("RX750 cn") << "RX750_cn" << 3 << 9;
}

void TestFaultRecord::everyModelKeepsARecord()
{
    QFETCH(QString, profile);
    QFETCH(int, columns);
    QFETCH(int, rows);
    const DRV_data *p = DRV_profile_by_global_name(profile);
    QVERIFY(p);
    // emptyRecord reads nothing, so every cell must be Unread, and the fault code row always comes
    // first.
    const faultrec::Record record = faultrec::emptyRecord(*p, QStringLiteral("en"));
    QVERIFY(record.known);
    QCOMPARE(record.columns(), columns);
    QCOMPARE(int(record.rows.size()), rows);
    QCOMPARE(record.rows.front().quantity, faultrec::Quantity::FaultCode);
    for (const faultrec::RecordRow &row : record.rows) {
        for (int c = 0; c < columns; ++c)
            QCOMPARE(row.cells[std::size_t(c)].state, Cell::State::Unread);
    }
}

// Each register of a record is an entry of the model's monitor table that
// is about a fault (or the fault register itself), with the scale its unit
// needs; a mistyped address shows here.
void TestFaultRecord::recordRegistersAreFaultEntries_data()
{
    QTest::addColumn<QString>("profile");
    for (const char *name : { "RX210", "RX230", "RX650S", "RX650", "RX750" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestFaultRecord::recordRegistersAreFaultEntries()
{
    QFETCH(QString, profile);
    const DRV_data *p = DRV_profile_by_global_name(profile);
    QVERIFY(p);
    // The layout is looked up by the profile's model name, not by its global profile name.
    const faultrec::Layout *layout = faultrec::layoutFor(p->DRV_model_name);
    QVERIFY(layout);
    std::set<std::uint16_t> seen;
    for (const faultrec::Row &row : layout->rows) {
        for (int c = 0; c < layout->columns(); ++c) {
            const std::uint16_t address = row.registers[std::size_t(c)];
            // A register of 0 would leave a column with nothing to read.
            QVERIFY2(address != 0, "a column without its register");
            // The same address twice anywhere in a layout fails; the message prints it in hex.
            QVERIFY2(seen.insert(address).second, qPrintable(QString::number(address, 16)));
            // The fault register has no entry in the monitor table, so only the first two checks
            // apply to it.
            if (address == 0x8000)
                continue;
            const DRV_display *entry = nullptr;
            // If several entries share the address, the last one found is the one checked.
            for (const DRV_display &e : *p->DRV_display) {
                if (e.Addr == address)
                    entry = &e;
            }
            QVERIFY2(entry, qPrintable(QStringLiteral("0x%1 is not a monitor entry").arg(address, 4, 16)));
            const QString name = entry->Name.toLower();
            // The name is lowercased first, so "Fault", "FAULT" and "fault" all pass.
            QVERIFY2(name.contains(QLatin1String("fault")) || name.contains(QLatin1String("failure"))
                    || name.contains(QLatin1String("accident")),
                qPrintable(entry->Name));
            // Units other than Hz, A and V carry no rule about the scale here.
            const QString unit = faultrec::quantityUnit(row.quantity);
            if (unit == QLatin1String("Hz") || unit == QLatin1String("A"))
                QCOMPARE(entry->style, QStringLiteral("0.01"));
            if (unit == QLatin1String("V"))
                QCOMPARE(entry->style, QStringLiteral("0.1"));
        }
    }
}

// Each row gives one raw value and the text expected for it. Scaled values: 2500 at 0.01 gives
// "25.00", 5402 at 0.1 gives "540.2", and 5 at 0.01 A gives "0.05". Terminals 5 has bits 0 and 2
// set, giving "DI1 DI3 (0x0005)", while 0 gives "none". Status 3 gives "Fault" and an unknown 7
// stays "7". A fault information value of 0 shows "—".
void TestFaultRecord::valuesAreFormattedByTheirMonitor_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("raw");
    QTest::addColumn<QString>("text");
    QTest::newRow("fault code with its name") << "RX650" << 0x7000 << 17 << "Fault 17: Contactor fault";
    QTest::newRow("code the drive names itself") << "RX650S" << 0x703E << 25 << "Fault 25: Motor overheat";
    QTest::newRow("frequency, 0.01 Hz") << "RX650" << 0x700D << 2500 << "25.00";
    QTest::newRow("bus voltage, 0.1 V") << "RX750" << 0x7019 << 5402 << "540.2";
    QTest::newRow("current, 0.01 A") << "RX650" << 0x7004 << 5 << "0.05";
    QTest::newRow("fault register, code without a name") << "RX210" << 0x8000 << 99 << "Fault 99";
    QTest::newRow("current fault entry") << "RX230" << 0x1028 << 9 << "Fault 9: Undervoltage";
    QTest::newRow("drive status") << "RX650" << 0x7008 << 1 << "Forward running";
    QTest::newRow("drive status, faulted") << "RX750" << 0x7012 << 3 << "Fault";
    QTest::newRow("drive status, unknown") << "RX750" << 0x701C << 7 << "7";
    QTest::newRow("input terminals") << "RX650" << 0x7006 << 5 << "DI1 DI3 (0x0005)";
    QTest::newRow("output terminals, none") << "RX650" << 0x7011 << 0 << "none";
    QTest::newRow("no fault information") << "RX650S" << 0x702D << 0 << "—";
}

void TestFaultRecord::valuesAreFormattedByTheirMonitor()
{
    QFETCH(QString, profile);
    QFETCH(int, address);
    QFETCH(int, raw);
    QFETCH(QString, text);
    FakeDrive drive;
    const faultrec::Record empty = faultrec::emptyRecord(*DRV_profile_by_global_name(profile), QStringLiteral("en"));
    // Every register of the record is made to answer 1 so that no cell fails, and then only the
    // register under test gets its raw value; failed() == 0 confirms this.
    for (const faultrec::RecordRow &row : empty.rows) {
        for (std::uint16_t a : row.registers) {
            if (a)
                drive.values[a] = 1;
        }
    }
    drive.values[std::uint16_t(address)] = std::uint16_t(raw);
    const faultrec::Record record = readWith(*DRV_profile_by_global_name(profile), drive);
    bool found = false;
    for (const faultrec::RecordRow &row : record.rows) {
        for (int c = 0; c < record.columns(); ++c) {
            // found catches an address that is not in the model's layout, since no cell would then
            // be compared at all.
            if (row.registers[std::size_t(c)] != address)
                continue;
            QCOMPARE(row.cells[std::size_t(c)].state, Cell::State::Value);
            QCOMPARE(row.cells[std::size_t(c)].text, text);
            found = true;
        }
    }
    QVERIFY(found);
    QCOMPARE(record.failed(), 0);
}

void TestFaultRecord::aFailedCellSaysNoAnswer()
{
    const DRV_data &profile = *DRV_profile_by_global_name(QStringLiteral("RX650"));
    FakeDrive drive;
    // 0x7000 to 0x701E is 31 addresses, which covers all 27 registers of this record.
    for (std::uint16_t a = 0x7000; a <= 0x701E; ++a)
        drive.values[a] = 3;
    drive.values.erase(0x700E); // previous fault's current: an exception answer
    const faultrec::Record record = readWith(profile, drive);
    const faultrec::RecordRow &current = rowOf(record, faultrec::Quantity::Current);
    // Column 1 holds the previous fault.
    QCOMPARE(current.cells[1].state, Cell::State::NoAnswer);
    QCOMPARE(current.cells[1].text, QStringLiteral("no answer"));
    // The last fault's current still reads: 3 at 0.01 A gives "0.03".
    QCOMPARE(current.cells[0].text, QStringLiteral("0.03"));
    QCOMPARE(record.failed(), 1);
    // 27 registers minus the one that failed leaves 26.
    QCOMPARE(record.answered(), 26);
    QCOMPARE(drive.asked.size(), 27); // an exception answer does not end the reading
}

void TestFaultRecord::aSilentDriveCostsTwoReads()
{
    const DRV_data &profile = *DRV_profile_by_global_name(QStringLiteral("RX650"));
    FakeDrive drive;
    // Every read times out.
    drive.allSilent = true;
    const faultrec::Record record = readWith(profile, drive);
    // After kSilentReadsToGiveUp unanswered reads the reading stops. The registers it never asked
    // still count as failed, 27 in all, and show "no answer".
    QCOMPARE(drive.asked.size(), faultrec::kSilentReadsToGiveUp);
    QCOMPARE(record.failed(), 27);
    QCOMPARE(record.answered(), 0);
    for (const faultrec::RecordRow &row : record.rows) {
        for (const Cell &cell : row.cells)
            QCOMPARE(cell.text, QStringLiteral("no answer"));
    }
}

void TestFaultRecord::cancelLeavesTheRestUnread()
{
    const DRV_data &profile = *DRV_profile_by_global_name(QStringLiteral("RX650"));
    FakeDrive drive;
    for (std::uint16_t a = 0x7000; a <= 0x701E; ++a)
        drive.values[a] = 1;
    // The cancel function is consulted between reads and stops the reading once three registers
    // have been read. What was read stays in the record, and the rest stays Unread.
    const faultrec::Record record = faultrec::readRecord(
        profile, QStringLiteral("en"), [&drive](std::uint16_t a) { return drive(a); },
        [&drive] { return drive.asked.size() >= 3; });
    QCOMPARE(drive.asked.size(), 3);
    QCOMPARE(record.answered(), 3);
    QCOMPARE(rowOf(record, faultrec::Quantity::BusVoltage).cells[0].state, Cell::State::Unread);
}

void TestFaultRecord::textLaysOutOneLinePerQuantity()
{
    const DRV_data &profile = *DRV_profile_by_global_name(QStringLiteral("RX650"));
    FakeDrive drive;
    // Everything starts at zero, so only the two trips written below hold values, and the third
    // slot has code 0.
    for (std::uint16_t a = 0x7000; a <= 0x701E; ++a)
        drive.values[a] = 0;
    drive.values[0x7000] = 5;
    drive.values[0x7001] = 17;
    drive.values[0x7003] = 1000;
    drive.values[0x700D] = 2500;
    const QStringList lines = faultrec::recordText(readWith(profile, drive)).split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 1 + 9 + 2); // titles, quantities, time of the read, the empty end
    QVERIFY(lines.at(0).contains(QRegularExpression(QStringLiteral("Last fault +Previous fault +Fault before$"))));
    // The third column shows "—" because its code is 0.
    QVERIFY2(lines.at(1).contains(QRegularExpression(QStringLiteral(
                 "^Fault code +Fault 5: Overvoltage during acceleration +Fault 17: Contactor fault +—$"))),
        qPrintable(lines.at(1)));
    // The slot that never held a fault shows no values.
    QVERIFY2(lines.at(2).contains(QRegularExpression(QStringLiteral("^Frequency \\(Hz\\) +10\\.00 +25\\.00 +—$"))),
        qPrintable(lines.at(2)));
    // Terminals of 0 read "none" in the two slots that held a fault, but "—" in the empty slot.
    QVERIFY2(lines.at(5).contains(QRegularExpression(QStringLiteral("^Input terminals +none +none +—$"))),
        qPrintable(lines.at(5)));
    QVERIFY(lines.at(10).startsWith(QStringLiteral("Read ")));
    // Columns line up: each value starts where its title starts.
    QCOMPARE(lines.at(2).indexOf(QStringLiteral("25.00")), lines.at(0).indexOf(QStringLiteral("Previous fault")));
}

void TestFaultRecord::modelWithoutRecord()
{
    // A profile whose model has no layout gives an unknown record without a single read, and its
    // text is one line naming the model.
    DRV_data profile;
    profile.DRV_model_name = QStringLiteral("TEST650");
    FakeDrive drive;
    const faultrec::Record record = readWith(profile, drive);
    QVERIFY(!record.known);
    QVERIFY(drive.asked.isEmpty());
    QCOMPARE(faultrec::recordText(record), QStringLiteral("TEST650 keeps no fault record\n"));
}

QTEST_GUILESS_MAIN(TestFaultRecord)
#include "tst_fault_record.moc"
