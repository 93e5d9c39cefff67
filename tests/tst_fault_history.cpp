// The simulated drive's fault record: trips and resets on the register
// logic, without a line.
#include "catalogue.h"
#include "drive_model.h"

#include <QTest>

namespace {

// The tests write only these registers and this value. Writing kFaultReset to kCommand clears the
// current fault, and threeFaultsAreKept checks this by reading 0x8000 as 0 after the last reset.
constexpr std::uint16_t kStatus = 0x3000;
constexpr std::uint16_t kCommand = 0x2000;
constexpr std::uint16_t kFaultReset = 7;

// Returns null for a profile the catalogue does not know, so every caller QVERIFYs the result. It
// needs DRV_catalogue_init from initTestCase to have run first.
std::unique_ptr<sim::DriveModel> modelOf(const char *profile)
{
    const DRV_data *p = DRV_profile_by_global_name(QString::fromLatin1(profile));
    if (!p)
        return nullptr;
    auto model = std::make_unique<sim::DriveModel>(*p);
    model->setDynamics(false); // the values the test sets hold
    return model;
}

// A drive running forward at `hz` (0.01 Hz) trips with `code`, then the
// fault is reset.
void tripAndReset(sim::DriveModel &model, std::uint16_t hz, std::uint16_t code)
{
    // The status, frequency and other monitored values are set before setFault because the trip
    // stores the values present at that moment. The reset comes after it so that the next setFault
    // counts as a new trip, not a repeat of a fault that is still active.
    model.setValue(kStatus, 1);
    model.setValue(model.runningFrequencyRegister(), hz);
    model.setFault(code);
    model.setValue(kCommand, kFaultReset);
}

} // namespace

class TestFaultHistory : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { DRV_catalogue_init(); }
    void threeFaultsAreKept_data();
    void threeFaultsAreKept();
    void theSameCodeAgainIsNoNewTrip();
    void currentFaultAndItsInformation_data();
    void currentFaultAndItsInformation();
};

// Two trips leave the record like this: code 17 at 2500 (25.00 Hz) first, then code 5 at 1000
// (10.00 Hz). The second trip fills the "last" slot, the first moves to "previous", and the third
// slot stays all zero. There is one row per register and profile, 20 rows in all.
void TestFaultHistory::threeFaultsAreKept_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("value");
    for (const char *profile : { "RX650", "RX750" }) {
        auto row = [profile](const char *what, int address, int value) {
            QTest::addRow("%s %s", profile, what) << QString::fromLatin1(profile) << address << value;
        };
        row("last code", 0x7000, 5);
        row("previous code", 0x7001, 17);
        row("code before", 0x7002, 0);
        row("last frequency", 0x7003, 1000);
        row("previous frequency", 0x700D, 2500);
        row("frequency before", 0x7017, 0);
        // 350 follows from 35 written to 0x1005 in units of 0.1 A: 35 × 0.1 A = 3.5 A, which is
        // 350 × 0.01 A.
        row("last current, 0.01 A", 0x7004, 350); // 3.5 A
        row("previous bus voltage, 0.1 V", 0x700F, 5400);
        row("previous status: forward", 0x7012, 1);
        row("last input terminals", 0x7006, 0);
    }
}

void TestFaultHistory::threeFaultsAreKept()
{
    QFETCH(QString, profile);
    QFETCH(int, address);
    QFETCH(int, value);
    auto model = modelOf(profile.toLatin1().constData());
    QVERIFY(model);
    // These values are present during both trips, so they show up in each slot, as 0x700F = 5400
    // checks for the previous fault.
    model->setValue(0x1003, 5400); // bus voltage, 0.1 V
    model->setValue(0x1005, 35); // output current, 0.1 A
    // The first trip ends up in the "previous" columns and the second in the "last" ones.
    tripAndReset(*model, 2500, 17);
    tripAndReset(*model, 1000, 5);
    QCOMPARE(model->value(std::uint16_t(address)), std::optional<std::uint16_t>(std::uint16_t(value)));
    // Whatever the row, the current fault register must read 0 again after the second reset.
    QCOMPARE(model->value(0x8000), std::optional<std::uint16_t>(0)); // reset
}

// Setting the code that is already active does not shift the record. After the fault is cleared to
// 0, the same code 17 counts as a new trip and pushes the first 17 into the "previous" slot.
void TestFaultHistory::theSameCodeAgainIsNoNewTrip()
{
    auto model = modelOf("RX650");
    QVERIFY(model);
    model->setFault(17);
    model->setFault(17);
    QCOMPARE(model->value(0x7000), std::optional<std::uint16_t>(17));
    QCOMPARE(model->value(0x7001), std::optional<std::uint16_t>(0));
    model->setFault(0);
    model->setFault(17);
    QCOMPARE(model->value(0x7001), std::optional<std::uint16_t>(17));
}

// Each profile reports its current fault at its own register, and RX210 uses the fault register
// 0x8000 itself.
void TestFaultHistory::currentFaultAndItsInformation_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<int>("currentFault");
    QTest::newRow("RX650S") << "RX650S" << 0x703E;
    QTest::newRow("RX230") << "RX230" << 0x1028;
    QTest::newRow("RX210: the fault register") << "RX210" << 0x8000;
}

void TestFaultHistory::currentFaultAndItsInformation()
{
    QFETCH(QString, profile);
    QFETCH(int, currentFault);
    auto model = modelOf(profile.toLatin1().constData());
    QVERIFY(model);
    // 0x702D follows the newest fault code and keeps it through a reset, while the current fault
    // register goes back to 0. A later trip with 9 then replaces the 17.
    constexpr std::uint16_t kInformation = 0x702D;
    model->setFault(17);
    QCOMPARE(model->value(std::uint16_t(currentFault)), std::optional<std::uint16_t>(17));
    QCOMPARE(model->value(kInformation), std::optional<std::uint16_t>(17));
    model->setValue(kCommand, kFaultReset);
    QCOMPARE(model->value(std::uint16_t(currentFault)), std::optional<std::uint16_t>(0));
    QCOMPARE(model->value(kInformation), std::optional<std::uint16_t>(17));
    model->setFault(9);
    QCOMPARE(model->value(kInformation), std::optional<std::uint16_t>(9));
}

QTEST_GUILESS_MAIN(TestFaultHistory)
#include "tst_fault_history.moc"
