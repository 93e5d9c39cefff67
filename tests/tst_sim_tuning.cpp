// Auto-tuning of the simulated drive, with a clock the tests advance: what
// a static and a rotating tune do, a stop that ends one, and a nameplate far
// from the drive's motor.
#include "catalogue.h"
#include "drive_model.h"
#include "drv_rules.h"
#include "motor_rows.h"

#include <QtTest>

using namespace std::chrono_literals;

namespace {

class Drive {
public:
    explicit Drive(const DRV_data &profile)
        : model(profile)
        , rows(motor::findRows(*profile.DRV_code))
        , table(*profile.DRV_code)
        , runHz(profile.DRV_RUN_HZ)
    {
        // The clock reads this object's `now`, so time in the model passes only when a test calls
        // advance.
        model.setClock([this] { return now; });
        // The tests' timings are set against these durations: the static tune is still running at
        // 2 s and finished at 4.1 s.
        model.setTuningDurations({ 4000ms, 2000ms, 3000ms });
        // The register address is 0xF000 OR'd with the profile's command source. It is written
        // before any test step, so each test starts from this setting.
        write(std::uint16_t(0xF000 | profile.DRV_RUN_command_source), 2);
    }
    // Sends a function 0x06 PDU with big-endian address and value. It returns 0 on success, or the
    // exception code when the answer's function byte has its high bit set; an answer of {0x86, 4}
    // gives 4.
    int write(std::uint16_t address, std::uint16_t value)
    {
        const std::uint8_t pdu[5] = { 0x06, std::uint8_t(address >> 8), std::uint8_t(address), std::uint8_t(value >> 8),
            std::uint8_t(value) };
        const auto answer = model.handle(pdu, sizeof pdu);
        return (answer.at(0) & 0x80) ? answer.at(1) : 0;
    }
    // Function 0x03 for one register. An exception comes back negated, so it cannot be mistaken
    // for a value of 0 to 65535. An answer of {0x03, 2, 0x0F, 0xA0} gives 4000.
    int read(std::uint16_t address)
    {
        const std::uint8_t pdu[5] = { 0x03, std::uint8_t(address >> 8), std::uint8_t(address), 0, 1 };
        const auto answer = model.handle(pdu, sizeof pdu);
        return (answer.at(0) & 0x80) ? -answer.at(1) : (answer.at(2) << 8) | answer.at(3);
    }
    // Looks up the row's catalogue entry and turns it into that parameter's register address.
    std::uint16_t address(motor::Row row) const { return drv::parameterAddress(table[std::size_t(rows.at(row))]); }
    // Value of a row in its unit.
    double physical(motor::Row row)
    {
        // Divides the raw register by the divisor of the entry's type. A raw 250 with a divisor of
        // 100 gives 2.5.
        return read(address(row)) / double(drv::scaleDivisor(table[std::size_t(rows.at(row))].Types));
    }
    void advance(std::chrono::milliseconds t) { now += t; }

    sim::DriveModel::Clock::time_point now {};
    sim::DriveModel model;
    motor::Rows rows;
    DRV_code_list table;
    // This is a register address; reading it gives the output frequency in raw units.
    std::uint16_t runHz;
};

const DRV_data &profileOf(const QString &name)
{
    // Relies on DRV_catalogue_init having run in initTestCase.
    return *DRV_profile_by_global_name(name);
}

} // namespace

class TestSimTuning : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { DRV_catalogue_init(); }
    void staticTuneWritesWhatItMeasured_data();
    void staticTuneWritesWhatItMeasured();
    void rotatingTuneTurnsTheMotorAndAStopEndsIt_data();
    void rotatingTuneTurnsTheMotorAndAStopEndsIt();
    void plateFarFromTheMotorTrips();
};

void TestSimTuning::staticTuneWritesWhatItMeasured_data()
{
    QTest::addColumn<QString>("model");
    for (const char *model : { "RX650", "RX750", "RX210", "RX230", "RX650S" })
        QTest::newRow(model) << QString::fromLatin1(model);
}

void TestSimTuning::staticTuneWritesWhatItMeasured()
{
    QFETCH(QString, model);
    Drive drive(profileOf(model));
    QVERIFY(drive.rows.found);
    QList<motor::Row> measured;
    QList<int> before;
    // Keeps the raw value of each measured row the drive has, so that a change can be proved for
    // each one after the tune.
    for (motor::Row row : motor::kMeasured) {
        if (drive.rows.has(row)) {
            measured << row;
            before << drive.read(drive.address(row));
        }
    }
    QVERIFY(!measured.isEmpty());
    // Tuning value 1 selects the static tune; the rotating test writes 2.
    QCOMPARE(drive.write(drive.address(motor::Row::Tuning), 1), 0);
    // Reads 0 before any trip; the plate test sees it turn 19.
    QCOMPARE(drive.read(0x8000), 0);
    QCOMPARE(drive.write(0x2000, 1), 0);
    drive.advance(2000ms);
    // Running at rest: the status says so, the output stays at 0 Hz.
    QCOMPARE(drive.read(0x3000), 1);
    QCOMPARE(drive.read(drive.runHz), 0);
    QVERIFY(drive.model.tuning());
    // This makes 4.1 s in all, just past the 4 s the tune takes.
    drive.advance(2100ms);
    // 3 is the stopped status.
    QCOMPARE(drive.read(0x3000), 3);
    QVERIFY(!drive.model.tuning());
    QCOMPARE(drive.read(drive.address(motor::Row::Tuning)), 0);
    QCOMPARE(drive.read(0x8000), 0);
    // The rated current is the yardstick for the rows checked in the default case.
    const double current = drive.physical(motor::Row::Current);
    for (int i = 0; i < measured.size(); ++i) {
        const motor::Row row = measured.at(i);
        const double value = drive.physical(row);
        // Compares raw values, so even a change below the unit's resolution counts. The message
        // names the row's number.
        QVERIFY2(drive.read(drive.address(row)) != before.at(i), qPrintable(QString::number(int(row))));
        // Plausible for the drive's own motor.
        switch (row) {
        case motor::Row::StatorResistance:
        case motor::Row::RotorResistance:
            QVERIFY(value > 0.005 && value < 20);
            break;
        case motor::Row::LeakageInductance:
            QVERIFY(value > 0.1 && value < 200);
            break;
        case motor::Row::MutualInductance:
            QVERIFY(value > 5 && value < 3000);
            break;
        default:
            // Any other measured row must lie strictly between 20% and 60% of the rated current;
            // with 10 A, that is 2 to 6 A.
            QVERIFY2(value > 0.2 * current && value < 0.6 * current, qPrintable(QString::number(value)));
        }
    }
}

void TestSimTuning::rotatingTuneTurnsTheMotorAndAStopEndsIt_data()
{
    QTest::addColumn<int>("stop"); // command code
    QTest::newRow("coast stop") << 5;
    QTest::newRow("decelerate stop") << 6;
}

void TestSimTuning::rotatingTuneTurnsTheMotorAndAStopEndsIt()
{
    QFETCH(int, stop);
    Drive drive(profileOf(QStringLiteral("RX650")));
    // Kept to show that a stopped tune writes nothing.
    const double before = drive.physical(motor::Row::StatorResistance);
    QCOMPARE(drive.write(drive.address(motor::Row::Tuning), 2), 0);
    QCOMPARE(drive.write(0x2000, 1), 0);
    drive.advance(1000ms);
    const int rising = drive.read(drive.runHz);
    // After 1 s the output is still rising: above 1000 and below 3000 raw.
    QVERIFY2(rising > 1000 && rising < 3000, qPrintable(QString::number(rising)));
    drive.advance(2000ms);
    // At speed: most of the rated 50 Hz.
    QCOMPARE(drive.read(drive.runHz), 4000);
    QCOMPARE(drive.read(0x3000), 1);
    QCOMPARE(drive.write(0x2000, std::uint16_t(stop)), 0);
    // The next poll sees the drive stopped, not ramping down.
    QCOMPARE(drive.read(0x3000), 3);
    QCOMPARE(drive.read(drive.runHz), 0);
    // Ten more seconds: the tune does not resume after the stop.
    drive.advance(10000ms);
    QCOMPARE(drive.read(drive.runHz), 0);
    // An exact comparison, since nothing may have been written.
    QCOMPARE(drive.physical(motor::Row::StatorResistance), before);
    QCOMPARE(drive.read(drive.address(motor::Row::Tuning)), 0);
}

void TestSimTuning::plateFarFromTheMotorTrips()
{
    Drive drive(profileOf(QStringLiteral("RX650")));
    // The rated power from which the overstated nameplate value is built.
    const double power = drive.physical(motor::Row::Power);
    const double before = drive.physical(motor::Row::StatorResistance);
    // Three times the motor's power: no such motor is connected.
    QCOMPARE(drive.write(drive.address(motor::Row::Power), std::uint16_t(std::lround(power * 30))), 0);
    QCOMPARE(drive.write(drive.address(motor::Row::Tuning), 1), 0);
    QCOMPARE(drive.write(0x2000, 1), 0);
    drive.advance(1000ms);
    // No trip yet at 1 s; 19 appears by 2.5 s.
    QCOMPARE(drive.read(0x8000), 0);
    drive.advance(1500ms);
    QCOMPARE(drive.read(0x8000), 19);
    QCOMPARE(drive.read(0x3000), 3);
    QCOMPARE(drive.physical(motor::Row::StatorResistance), before);
    // A run command on a tripped drive is refused.
    QCOMPARE(drive.write(0x2000, 1), 4);
}

QTEST_GUILESS_MAIN(TestSimTuning)
#include "tst_sim_tuning.moc"
