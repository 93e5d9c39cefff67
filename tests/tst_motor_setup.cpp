// The motor set-up assistant's core: plate checks on real plates, the rows
// of every model, the changes it writes, and a tune on the simulated drive.
#include "catalogue.h"
#include "drive_model.h"
#include "drv_rules.h"
#include "motor_setup.h"
#include "param_rows.h"

#include <QtTest>

using namespace std::chrono_literals;

namespace {

// Callers pass only names the catalogue holds once initTestCase has run DRV_catalogue_init; the
// found profile is dereferenced as it comes and returned by reference, so its rows are shared with
// every other caller.
const DRV_data &profileOf(const char *name)
{
    return *DRV_profile_by_global_name(QString::fromLatin1(name));
}

// The simulated drive's register logic behind a transfer link, with a
// clock the test advances.
struct SimLink {
    // The clock lambda captures this, so a SimLink must stay where it was built: moving or copying
    // it would leave the model reading another object's now. The model's time moves only when a
    // test adds to now.
    explicit SimLink(const DRV_data &profile)
        : model(profile)
    {
        model.setClock([this] { return now; });
        model.setTuningDurations({ 4000ms, 2000ms, 3000ms });
    }
    // Sends a function 0x03 PDU straight to the model, with no station byte or checksum, and
    // unpacks the answer. The count goes in one byte, so it must be 0 to 255. A set high bit in
    // the answer's first byte marks an exception, whose code is the second byte; otherwise the
    // value pairs start at byte 2, high byte first, so bytes 0x01 0x2C give 300.
    ReadResult read(std::uint16_t address, int count)
    {
        const std::uint8_t pdu[5] = { 0x03, std::uint8_t(address >> 8), std::uint8_t(address), 0, std::uint8_t(count) };
        const auto answer = model.handle(pdu, sizeof pdu);
        ReadResult result;
        if (answer.at(0) & 0x80) {
            result.error = QStringLiteral("exception %1").arg(answer.at(1));
            return result;
        }
        result.ok = true;
        for (int i = 0; i < count; ++i)
            result.values << std::uint16_t((answer.at(2 + 2 * i) << 8) | answer.at(3 + 2 * i));
        return result;
    }
    // Builds a function 0x06 PDU with the value split high byte first. It returns an empty string
    // on success and a non-empty text on an exception, which is what the tests compare against
    // QString().
    QString write(std::uint16_t address, std::uint16_t value)
    {
        // Counted before the answer is known, so refused writes count too.
        ++writes;
        const std::uint8_t pdu[5] = { 0x06, std::uint8_t(address >> 8), std::uint8_t(address), std::uint8_t(value >> 8),
            std::uint8_t(value) };
        const auto answer = model.handle(pdu, sizeof pdu);
        return (answer.at(0) & 0x80) ? QStringLiteral("exception %1").arg(answer.at(1)) : QString();
    }
    // Both lambdas capture this, so a Link must not outlive the SimLink that made it. blockLimit
    // always reports 1 and limitBlocks ignores its argument, so nothing the caller does changes
    // the block size.
    transfer::Link link()
    {
        transfer::Link link;
        link.read = [this](std::uint16_t address, int count) { return read(address, count); };
        link.write = [this](std::uint16_t address, std::uint16_t value) { return write(address, value); };
        link.blockLimit = [] { return 1; };
        link.limitBlocks = [](int) {};
        return link;
    }
    // Value-initialised, so the clock starts at its epoch.
    sim::DriveModel::Clock::time_point now {};
    sim::DriveModel model;
    int writes = 0;
};

} // namespace

class TestMotorSetup : public QObject {
    Q_OBJECT

private slots:
    // Every slot looks profiles up by name, so the catalogue must be loaded before any of them
    // runs.
    void initTestCase() { DRV_catalogue_init(); }
    void plateChecks_data();
    void plateChecks();
    void everyModelHasItsMotorRows_data();
    void everyModelHasItsMotorRows();
    void tuningChoicesOfTheModel();
    void summaryListsExactlyTheChangedRows();
    void valuesOutsideTheirRowsAreRefused();
    void writtenValuesAreReadBack();
    void tuneEndsWithMeasuredValuesReadBack();
    void stopDuringARotatingTuneStopsAtOnce();
    void tripDuringTheTuneIsTold();
};

// A poles value of 0 leaves the plate's poles unset, and a driveCurrent of 0 becomes no drive
// current at all. warns must appear inside the single warning. The rows come in pairs: 2900 rpm
// passes when the poles are left unset but warns "synchronous" with four given, because four poles
// at 50 Hz turn at 1500 rpm, below the plate speed.
void TestMotorSetup::plateChecks_data()
{
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("voltage");
    QTest::addColumn<double>("current");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("speed");
    QTest::addColumn<int>("poles"); // 0: from the speed
    QTest::addColumn<double>("driveCurrent"); // 0: unknown
    QTest::addColumn<QString>("warns"); // a word of the warning, "" for none
    QTest::newRow("4 kW four-pole") << 4.0 << 380.0 << 8.8 << 50.0 << 1440.0 << 0 << 9.0 << "";
    QTest::newRow("4 kW, four poles given") << 4.0 << 380.0 << 8.8 << 50.0 << 1440.0 << 4 << 0.0 << "";
    QTest::newRow("2900 rpm with 4 poles") << 4.0 << 380.0 << 8.8 << 50.0 << 2900.0 << 4 << 0.0 << "synchronous";
    QTest::newRow("2900 rpm two-pole") << 4.0 << 380.0 << 8.8 << 50.0 << 2900.0 << 0 << 0.0 << "";
    QTest::newRow("1.5 kW 220 V") << 1.5 << 220.0 << 6.4 << 50.0 << 1420.0 << 0 << 0.0 << "";
    QTest::newRow("75 kW") << 75.0 << 380.0 << 140.0 << 50.0 << 1480.0 << 0 << 0.0 << "";
    QTest::newRow("60 Hz plate") << 7.5 << 460.0 << 12.0 << 60.0 << 1760.0 << 0 << 0.0 << "";
    QTest::newRow("too much slip") << 4.0 << 380.0 << 8.8 << 50.0 << 1200.0 << 0 << 0.0 << "slip";
    QTest::newRow("speed of another frequency") << 4.0 << 380.0 << 8.8 << 50.0 << 1750.0 << 4 << 0.0 << "synchronous";
    QTest::newRow("current ten times") << 4.0 << 380.0 << 88.0 << 50.0 << 1440.0 << 0 << 0.0 << "cos";
    QTest::newRow("hp for kW") << 7.5 << 380.0 << 8.8 << 50.0 << 1440.0 << 0 << 0.0 << "cos";
    QTest::newRow("more current than the drive") << 11.0 << 380.0 << 22.0 << 50.0 << 1460.0 << 0 << 9.0 << "rated";
    QTest::newRow("a tiny motor") << 0.37 << 380.0 << 1.1 << 50.0 << 1380.0 << 0 << 9.0 << "small";
}

void TestMotorSetup::plateChecks()
{
    QFETCH(double, power);
    QFETCH(double, voltage);
    QFETCH(double, current);
    QFETCH(double, frequency);
    QFETCH(double, speed);
    QFETCH(int, poles);
    QFETCH(double, driveCurrent);
    QFETCH(QString, warns);
    // The fields are given in the order power, voltage, current, frequency, speed, poles.
    motorsetup::Plate plate { power, voltage, current, frequency, speed, std::nullopt };
    if (poles)
        plate.poles = poles;
    // The last argument is false here and true below, and only the count of warnings is compared
    // between the two calls.
    const QStringList warnings
        = motorsetup::checkPlate(plate, driveCurrent > 0 ? std::optional(driveCurrent) : std::nullopt, false);
    if (warns.isEmpty()) {
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(warns), qPrintable(warnings.first()));
    }
    // The Chinese texts say as much.
    QCOMPARE(motorsetup::checkPlate(plate, driveCurrent > 0 ? std::optional(driveCurrent) : std::nullopt, true).size(),
        warnings.size());
}

// The row name is the display name, while model is the catalogue's global name, so RB650M is
// looked up as RX650. groupP4 selects the code scheme passed to motor::rowCode.
void TestMotorSetup::everyModelHasItsMotorRows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("groupP4");
    QTest::addColumn<int>("measured"); // rows a tune measures
    QTest::newRow("RB650M") << "RX650" << true << 5;
    QTest::newRow("RB650M, Chinese texts") << "RX650_cn" << true << 5;
    QTest::newRow("RX750") << "RX750" << true << 5;
    QTest::newRow("RX210") << "RX210" << false << 1;
    QTest::newRow("RX230") << "RX230" << false << 1;
    QTest::newRow("RX650S") << "RX650S" << false << 5;
}

void TestMotorSetup::everyModelHasItsMotorRows()
{
    QFETCH(QString, model);
    QFETCH(bool, groupP4);
    QFETCH(int, measured);
    const DRV_code_list &rows = *DRV_profile_by_global_name(model)->DRV_code;
    const motor::Rows found = motor::findRows(rows);
    QVERIFY(found.found);
    // Each of these roles must be found, and the code its row shows must equal the code rowCode
    // gives for that role and scheme.
    for (motor::Row row :
        { motor::Row::Power, motor::Row::Voltage, motor::Row::Current, motor::Row::Frequency, motor::Row::Speed,
            motor::Row::Tuning, motor::Row::CommandSource, motor::Row::FrequencySource, motor::Row::MaxFrequency,
            motor::Row::UpperLimit, motor::Row::Acceleration, motor::Row::Deceleration, motor::Row::StopMode }) {
        QVERIFY2(found.has(row), qPrintable(QString::number(int(row))));
        QCOMPARE(listParameterCode(rows[std::size_t(found.at(row))]), motor::rowCode(row, groupP4));
    }
    // Each row holds the quantity its place says.
    const auto unit = [&](motor::Row row) { return rows[std::size_t(found.at(row))].Unit; };
    QCOMPARE(unit(motor::Row::Power), QStringLiteral("kW"));
    QCOMPARE(unit(motor::Row::Voltage), QStringLiteral("V"));
    QCOMPARE(unit(motor::Row::Current), QStringLiteral("A"));
    QCOMPARE(unit(motor::Row::Frequency), QStringLiteral("Hz"));
    QCOMPARE(unit(motor::Row::Speed), QStringLiteral("rpm"));
    QCOMPARE(unit(motor::Row::MaxFrequency), QStringLiteral("Hz"));
    QCOMPARE(unit(motor::Row::Acceleration), QStringLiteral("s"));
    // A measured role the model lacks is skipped rather than failed; the count of those it has
    // must equal the measured column, for example 1 for RX210.
    int seen = 0;
    for (motor::Row row : motor::kMeasured) {
        if (!found.has(row))
            continue;
        ++seen;
        // No-load current is in amperes, the two resistances in ohms, and every other measured row
        // in millihenries.
        const QString expected = row == motor::Row::NoLoadCurrent                       ? QStringLiteral("A")
            : row == motor::Row::StatorResistance || row == motor::Row::RotorResistance ? QStringLiteral("Ω")
                                                                                        : QStringLiteral("mH");
        QCOMPARE(unit(row), expected);
    }
    QCOMPARE(seen, measured);
    QVERIFY(!motorsetup::tuningChoices(rows[std::size_t(found.at(motor::Row::Tuning))]).isEmpty());
}

// On RX650 the order of the choices is kept, and only values 2 and 12 are marked rotating.
void TestMotorSetup::tuningChoicesOfTheModel()
{
    const DRV_code_list &rows = *profileOf("RX650").DRV_code;
    const motor::Rows found = motor::findRows(rows);
    const QList<motorsetup::TuningChoice> choices
        = motorsetup::tuningChoices(rows[std::size_t(found.at(motor::Row::Tuning))]);
    QList<int> values;
    QList<bool> rotating;
    for (const motorsetup::TuningChoice &choice : choices) {
        values << choice.value;
        rotating << choice.rotating;
    }
    QCOMPARE(values, (QList<int> { 1, 2, 3, 11, 12 }));
    QCOMPARE(rotating, (QList<bool> { false, true, false, false, true }));
}

void TestMotorSetup::summaryListsExactlyTheChangedRows()
{
    // A copy is taken, so the shared catalogue rows keep their values for later tests.
    DRV_code_list rows = *profileOf("RX650").DRV_code;
    const motor::Rows found = motor::findRows(rows);
    const int power = found.at(motor::Row::Power);
    const int voltage = found.at(motor::Row::Voltage);
    const int current = found.at(motor::Row::Current);
    const int speed = found.at(motor::Row::Speed);
    for (int row : { power, voltage, current }) {
        rows[std::size_t(row)].CurrentValue = 100;
        rows[std::size_t(row)].CurrentValueValid = true;
    }
    rows[std::size_t(speed)].CurrentValueValid = false; // never read
    // Traced: power and current ask for the 100 they hold, so they give no change; voltage goes
    // from 100 to 380, so it is a change with a before value; speed was never read, so it is a
    // change with no before value. That makes two changes.
    const motorsetup::Values values { { power, 100 }, { voltage, 380 }, { current, 100 }, { speed, 1440 } };
    const QList<motorsetup::Change> changes = motorsetup::changesOf(rows, values);
    QCOMPARE(changes.size(), 2);
    // Changes come out in row-index order, not in the order the values were given.
    QCOMPARE(changes.at(0).row, std::min(voltage, speed));
    QCOMPARE(changes.at(1).row, std::max(voltage, speed));
    for (const motorsetup::Change &change : changes) {
        if (change.row == voltage) {
            QCOMPARE(change.before, std::optional<std::uint16_t>(100));
            QCOMPARE(change.after, std::uint16_t(380));
        } else {
            QVERIFY(!change.before);
        }
    }
}

void TestMotorSetup::valuesOutsideTheirRowsAreRefused()
{
    DRV_code_list rows = *profileOf("RX650").DRV_code;
    const motor::Rows found = motor::findRows(rows);
    const int current = found.at(motor::Row::Current);
    const int noLoad = found.at(motor::Row::NoLoadCurrent);
    // The no-load current is bounded by the rated one: 9.0 A over 8.8 A.
    const QStringList refused = motorsetup::outOfBounds(rows, { { current, 88 }, { noLoad, 90 } });
    QCOMPARE(refused.size(), 1);
    QVERIFY2(refused.first().startsWith(QStringLiteral("P4.07")), qPrintable(refused.first()));
    QVERIFY(motorsetup::outOfBounds(rows, { { current, 88 }, { noLoad, 30 } }).isEmpty());
}

void TestMotorSetup::writtenValuesAreReadBack()
{
    const DRV_data &profile = profileOf("RX210");
    SimLink sim(profile);
    DRV_code_list rows = *profile.DRV_code;
    const motor::Rows found = motor::findRows(rows);
    // changesOf compares against CurrentValue and counts a row that was never read as changed, so
    // without this read the unchanged voltage would become a third change.
    QCOMPARE(motorsetup::readRows(rows, found, sim.link()).end, transfer::End::Completed);
    const int speed = found.at(motor::Row::Speed);
    const int accel = found.at(motor::Row::Acceleration);
    const int voltage = found.at(motor::Row::Voltage);
    const QList<motorsetup::Change> changes = motorsetup::changesOf(
        rows, { { speed, 1430 }, { accel, 123 }, { voltage, rows[std::size_t(voltage)].CurrentValue } });
    QCOMPARE(changes.size(), 2);
    const motorsetup::WriteResult written = motorsetup::writeChanges(rows, changes, sim.link());
    QVERIFY2(written.ok(), qPrintable(written.refused.join(QLatin1Char('\n'))));
    QCOMPARE(written.summary.verified, 2);
    QCOMPARE(sim.read(drv::parameterAddress(rows[std::size_t(speed)]), 1).values.value(0), std::uint16_t(1430));
    // writeChanges updates the rows it wrote as well as the drive.
    QCOMPARE(rows[std::size_t(accel)].CurrentValue, std::uint16_t(123));
    // The file beside holds the assistant's rows, not the tuning selection.
    const QByteArray file = motorsetup::setupFile(rows, found);
    const auto line = [&](motor::Row row) {
        // Builds the key of a row's line, four upper-case hex digits, so address 0x1F0A gives
        // "0x1F0A="; a written line ends with its value and CRLF.
        return QString::asprintf("0x%04X=", drv::parameterAddress(rows[std::size_t(found.at(row))])).toLatin1();
    };
    QVERIFY(file.contains(line(motor::Row::Speed) + "1430\r\n"));
    QVERIFY(file.contains(line(motor::Row::Current)));
    QVERIFY(!file.contains(line(motor::Row::Tuning)));
}

void TestMotorSetup::tuneEndsWithMeasuredValuesReadBack()
{
    const DRV_data &profile = profileOf("RX650");
    SimLink sim(profile);
    DRV_code_list rows = *profile.DRV_code;
    const motor::Rows found = motor::findRows(rows);
    motorsetup::readRows(rows, found, sim.link());
    const std::uint16_t before = rows[std::size_t(found.at(motor::Row::StatorResistance))].CurrentValue;
    // The command source as a PLC left it: the terminals.
    QCOMPARE(sim.write(profile.DRV_RUN_command_source, 1), QString());
    motorsetup::TuneSession session(profile, found, sim.link());
    // Choice 1 is one that RX650 marks as not rotating, so the frequency stays at 0.
    QCOMPARE(session.start(1), QString());
    motorsetup::TuneSession::Progress progress = session.poll();
    QVERIFY(progress.answered && progress.running && !progress.ended);
    QCOMPARE(progress.hz, 0.0);
    // Each poll sees the clock one second later; five steps allow up to 5000 ms of simulated time.
    for (int i = 0; i < 5 && !progress.ended; ++i) {
        sim.now += 1000ms;
        progress = session.poll();
    }
    QVERIFY(progress.ended);
    QCOMPARE(progress.fault, std::uint16_t(0));
    motorsetup::readRows(rows, found, sim.link());
    QVERIFY(rows[std::size_t(found.at(motor::Row::StatorResistance))].CurrentValue != before);
    // After the tune the tuning row reads 0 again, so a tune is not left selected.
    QCOMPARE(rows[std::size_t(found.at(motor::Row::Tuning))].CurrentValue, std::uint16_t(0));
    // The command source is the PLC's again.
    QCOMPARE(sim.read(profile.DRV_RUN_command_source, 1).values.value(0), std::uint16_t(1));
}

void TestMotorSetup::stopDuringARotatingTuneStopsAtOnce()
{
    const DRV_data &profile = profileOf("RX750");
    SimLink sim(profile);
    // The rows are not read first; the session works from the profile's rows and the link alone.
    const motor::Rows found = motor::findRows(*profile.DRV_code);
    motorsetup::TuneSession session(profile, found, sim.link());
    QCOMPARE(session.start(2), QString());
    // A second start while it turns: a drive tunes from standstill only.
    QVERIFY(session.start(2).contains(QStringLiteral("running")));
    // Half-way through a rotating tune, the model reports more than 30 Hz.
    sim.now += 2500ms;
    motorsetup::TuneSession::Progress progress = session.poll();
    QVERIFY(progress.running);
    QVERIFY2(progress.hz > 30, qPrintable(QString::number(progress.hz)));
    QCOMPARE(session.stop(), QString());
    // The next poll, at once: stopped, no output.
    progress = session.poll();
    QVERIFY(!progress.running);
    QCOMPARE(progress.hz, 0.0);
    QVERIFY(progress.ended);
}

void TestMotorSetup::tripDuringTheTuneIsTold()
{
    const DRV_data &profile = profileOf("RX650S");
    SimLink sim(profile);
    DRV_code_list rows = *profile.DRV_code;
    const motor::Rows found = motor::findRows(rows);
    motorsetup::readRows(rows, found, sim.link());
    // A 380 V motor entered as a 220 V one.
    const DRV_code &voltage = rows[std::size_t(found.at(motor::Row::Voltage))];
    // Written straight to the drive, bypassing the rows, so only the drive holds the wrong
    // voltage.
    QCOMPARE(sim.write(drv::parameterAddress(voltage), 220), QString());
    motorsetup::TuneSession session(profile, found, sim.link());
    QCOMPARE(session.start(1), QString());
    // Default-constructed, so its ended field is what the loop tests before the first poll.
    motorsetup::TuneSession::Progress progress;
    for (int i = 0; i < 6 && !progress.ended; ++i) {
        sim.now += 1000ms;
        progress = session.poll();
    }
    QVERIFY(progress.ended);
    // The exact fault code the model raises is checked, not merely that a fault was reported.
    QCOMPARE(progress.fault, std::uint16_t(19));
}

// Runs the slots under a QCoreApplication, with no widgets.
QTEST_GUILESS_MAIN(TestMotorSetup)
#include "tst_motor_setup.moc"
