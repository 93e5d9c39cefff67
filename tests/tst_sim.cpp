// The simulated drive's register logic, with a clock the tests advance.
#include "tst_link_fixture.h"

#include "drive_model.h"
#include "drv_rules.h"
#include "factory_sets.h"
#include "simulated_drive.h"
#include "simulated_line.h"

#include <QtTest>
#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr std::uint8_t kIllegalFunction = 1;
constexpr std::uint8_t kIllegalAddress = 2;
constexpr std::uint8_t kIllegalValue = 3;
constexpr std::uint8_t kDeviceFailure = 4;

// Drives a DriveModel through PDUs, as the line would.
class Drive {
public:
    explicit Drive(const DRV_data &profile)
        : model(profile)
    {
        model.setClock([this] { return now; });
    }
    // Exception code of the answer, 0 when written.
    int write(std::uint16_t address, std::uint16_t value)
    {
        const std::uint8_t pdu[5] = { 0x06, std::uint8_t(address >> 8), std::uint8_t(address), std::uint8_t(value >> 8),
            std::uint8_t(value) };
        const auto answer = model.handle(pdu, sizeof pdu);
        if (answer.at(0) & 0x80)
            return answer.at(1);
        return std::equal(pdu, pdu + 5, answer.begin()) ? 0 : -1;
    }
    // Value, or minus the exception code.
    int read(std::uint16_t address)
    {
        const std::uint8_t pdu[5] = { 0x03, std::uint8_t(address >> 8), std::uint8_t(address), 0, 1 };
        const auto answer = model.handle(pdu, sizeof pdu);
        if (answer.at(0) & 0x80)
            return -answer.at(1);
        return (answer.at(2) << 8) | answer.at(3);
    }
    void advance(std::chrono::milliseconds t) { now += t; }
    void takeControl()
    {
        QCOMPARE(write(0x0004, 2), 0);
        QCOMPARE(write(0x0006, 7), 0);
    }

    sim::DriveModel::Clock::time_point now {};
    sim::DriveModel model;
};

// Reads every parameter of the profile at its parameter address and writes
// the value back: the default is within the parameter's bounds, so the drive
// takes it. Where the parameter has a working-memory address, that address
// reads the same. Returns the number of parameters.
int everyParameterAtBothAddresses(Drive &drive, const DRV_data &profile)
{
    int parameters = 0;
    for (const DRV_code &row : *profile.DRV_code) {
        if (row.FirstMenu)
            continue;
        ++parameters;
        const std::uint16_t address = drv::parameterAddress(row);
        const QByteArray what = drv::referenceText(address).toUtf8();
        const int value = drive.read(address);
        if (value < 0) {
            QTest::qFail(what + " unreadable", __FILE__, __LINE__);
            return -1;
        }
        if (drive.write(address, std::uint16_t(value)) != 0) {
            QTest::qFail(what + " refuses its own value", __FILE__, __LINE__);
            return -1;
        }
        const auto working = drv::workingMemoryAddress(row);
        if (working && drive.read(*working) != value) {
            QTest::qFail(what + " differs at its working-memory address", __FILE__, __LINE__);
            return -1;
        }
    }
    return parameters;
}

// A parameter row of a profile by its address; nullptr where it has none.
const DRV_code *rowAt(const DRV_data &profile, std::uint16_t address)
{
    for (const DRV_code &row : *profile.DRV_code)
        if (!row.FirstMenu && drv::parameterAddress(row) == address)
            return &row;
    return nullptr;
}

// A parameter of the drive in its engineering unit.
double physical(Drive &drive, const DRV_code &row)
{
    const int raw = drive.read(drv::parameterAddress(row));
    return drv::signedReading(std::uint16_t(raw), row.Signed) / double(drv::scaleDivisor(row.Types));
}

} // namespace

class TestSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRb650mParameterAtBothAddresses();
    void rb650mFactorySettings();
    void rx210FamilyParametersAndFactorySettings_data();
    void rx210FamilyParametersAndFactorySettings();
    void rx210FamilyTakesTheLinksStartWritesAndRuns_data();
    void rx210FamilyTakesTheLinksStartWritesAndRuns();
    void factorySetTakenWhole_data();
    void factorySetTakenWhole();
    void rx650sRampsWithItsOwnParameters_data();
    void rx650sRampsWithItsOwnParameters();
    void rx750ServedWithItsFactorySettings();
    void factoryRangesOpen_data();
    void factoryRangesOpen();
    void factoryUnitsMatchTheRows_data();
    void factoryUnitsMatchTheRows();
    void factoryValuesFitTheClass_data();
    void factoryValuesFitTheClass();
    void faultRecordRefusesWrites();
    void stationAddressHeldByEachDrive_data();
    void stationAddressHeldByEachDrive();
    void runCommandsOnlyFromTheCommunicationChannel();
    void rampsTowardTheSetPoint_data();
    void rampsTowardTheSetPoint();
    void setPointOnlyFromTheCommunicationChannel();
    void stops_data();
    void stops();
    void faultTripsAndResetClears();
    void exceptionAnswers_data();
    void exceptionAnswers();
    void unsignedMaximaAtTheirTop_data();
    void unsignedMaximaAtTheirTop();
    void rb650mMonitorsFitTheirNames();
    void runningMonitorsWithinRatings_data();
    void runningMonitorsWithinRatings();
    void answersOnlyItsStation();
    void silentDriveRecordsNothing();
    void answersOnlyAtItsLineSettings_data();
    void answersOnlyAtItsLineSettings();
    void requestForAnotherStationDoesNotSwallowTheNext();

private:
    DRV_data m_rb650m;
};

void TestSim::initTestCase()
{
    DRV_catalogue_init();
    const DRV_data *profile = DRV_profile_for(QStringLiteral("RB650M"), QStringLiteral("en"));
    QVERIFY(profile);
    m_rb650m = *profile;
}

void TestSim::everyRb650mParameterAtBothAddresses()
{
    QVERIFY(!m_rb650m.DRV_code->empty());
    Drive drive(m_rb650m);
    QVERIFY(everyParameterAtBothAddresses(drive, m_rb650m) > 500);
}

void TestSim::rb650mFactorySettings()
{
    Drive drive(m_rb650m);
    QCOMPARE(drive.read(0xF00E), 5000); // P0-14 50.00 Hz
    QCOMPARE(drive.read(0xF010), 5000); // P0-16 upper limit, bounded by P0-14
    QCOMPARE(drive.read(0xF00B), 5000); // P0-11 preset, bounded by P0-16
    QCOMPARE(drive.read(0xF017), 50); // P0-23 acceleration 5.0 s
    QVERIFY(drive.read(0xF004) != 2); // run commands not yet from the link
    QVERIFY(drive.read(0xF006) != 7); // nor the frequency
    QCOMPARE(drive.read(reg::Status), 3);
}

// RX210 and RX230, the small family: the same parameter addresses for the
// motion, the running frequency at the register each profile names.
static void addSmallFamily()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("parameters");
    QTest::newRow("RX210") << "RX210" << 291;
    QTest::newRow("RX230") << "RX230" << 346;
}

void TestSim::rx210FamilyParametersAndFactorySettings_data()
{
    addSmallFamily();
}

void TestSim::rx210FamilyParametersAndFactorySettings()
{
    QFETCH(QString, model);
    QFETCH(int, parameters);
    const DRV_data &profile = *DRV_profile_for(model, QStringLiteral("en"));
    QVERIFY(!profile.DRV_code->empty());
    Drive drive(profile);
    QCOMPARE(everyParameterAtBothAddresses(drive, profile), parameters);
    // Every factory setting fits its parameter once the ones it refers to are in place.
    for (const sim::FactorySetting &setting : sim::factorySetFor(model).settings)
        QVERIFY2(drive.read(setting.address) == setting.value, qPrintable(drv::referenceText(setting.address)));
    QCOMPARE(drive.read(0xF00A), 5000); // P0-10 maximum 50.00 Hz
    QCOMPARE(drive.read(0xF008), 5000); // P0-08 preset, bounded by P0-12
    QVERIFY(drive.read(0xF002) != 2); // run commands not yet from the link
    QVERIFY(drive.read(0xF003) != 9); // nor the frequency
    QCOMPARE(drive.read(reg::Status), 3);
}

void TestSim::rx210FamilyTakesTheLinksStartWritesAndRuns_data()
{
    addSmallFamily();
}

void TestSim::rx210FamilyTakesTheLinksStartWritesAndRuns()
{
    QFETCH(QString, model);
    const DRV_data &profile = *DRV_profile_for(model, QStringLiteral("en"));
    QVERIFY(!profile.DRV_code->empty());
    const std::uint16_t runningHz = profile.DRV_RUN_HZ;
    Drive drive(profile);
    QCOMPARE(drive.write(reg::Command, reg::CmdRunForward), kDeviceFailure);
    QCOMPARE(drive.write(0x0002, 2), 0); // P0-02 communication command channel
    QCOMPARE(drive.write(0x0003, 10), kIllegalValue); // P0-03 has no option 10
    QCOMPARE(drive.write(0x0003, 9), 0); // P0-03 communication given
    QCOMPARE(drive.write(reg::SetPoint, 5000), 0);
    QCOMPARE(drive.write(reg::Command, reg::CmdRunForward), 0);
    // P0-10 50.00 Hz reached in P0-17 = 10.0 s: 5.00 Hz per second.
    drive.advance(1000ms);
    QCOMPARE(drive.read(runningHz), 500);
    drive.advance(10s);
    QCOMPARE(drive.read(runningHz), 2500);
    QCOMPARE(drive.read(0x7000), 2500); // U0-00 operating frequency
    QCOMPARE(drive.write(reg::Command, reg::CmdJogForward), 0);
    drive.advance(10s);
    QCOMPARE(drive.read(runningHz), 200); // P8-00 jog 2.00 Hz
}

void TestSim::factorySetTakenWhole_data()
{
    QTest::addColumn<QString>("model");
    QTest::newRow("RB650M") << "RB650M";
    QTest::newRow("RX650S") << "RX650S";
    QTest::newRow("RX750") << "RX750";
}

void TestSim::factorySetTakenWhole()
{
    QFETCH(QString, model);
    const DRV_data *profile = DRV_profile_for(model, QStringLiteral("en"));
    QVERIFY(profile);
    QVERIFY(!profile->DRV_code->empty());
    // Every factory setting fits the model's table, once the settings its
    // bounds refer to are in place; a setting the table refuses stays at the
    // lower bound and shows here.
    Drive drive(*profile);
    for (const auto settings : { sim::factorySetFor(model).familySettings, sim::factorySetFor(model).settings })
        for (const sim::FactorySetting &setting : settings)
            QVERIFY2(
                drive.read(setting.address) == int(setting.value), qPrintable(drv::referenceText(setting.address)));
    QVERIFY(drive.read(0xF000 | profile->DRV_RUN_command_source) != 2);
    QVERIFY(drive.read(0xF000 | profile->DRV_Frequency_source) != profile->DRV_Frequency_source_value);
}

void TestSim::rx650sRampsWithItsOwnParameters_data()
{
    QTest::addColumn<int>("setPoint");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("afterOneSecond");
    QTest::addColumn<int>("atTheEnd");
    // P0-10 50.00 Hz reached in P0-17 = 10.0 s: 5.00 Hz per second.
    QTest::newRow("full set-point") << 10000 << int(reg::CmdRunForward) << 500 << 5000;
    QTest::newRow("half set-point") << 5000 << int(reg::CmdRunReverse) << 500 << 2500;
    // Jog runs to P8-00, 2.00 Hz, in its share of P0-17.
    QTest::newRow("jog") << 10000 << int(reg::CmdJogForward) << 200 << 200;
}

void TestSim::rx650sRampsWithItsOwnParameters()
{
    QFETCH(int, setPoint);
    QFETCH(int, command);
    QFETCH(int, afterOneSecond);
    QFETCH(int, atTheEnd);
    const DRV_data *profile = DRV_profile_for(QStringLiteral("RX650S"), QStringLiteral("en"));
    QVERIFY(profile);
    Drive drive(*profile);
    QCOMPARE(drive.write(0x0002, 2), 0); // P0-02 communication
    QCOMPARE(drive.write(0x0003, 9), 0); // P0-03 communication given
    QCOMPARE(drive.write(reg::SetPoint, std::uint16_t(setPoint)), 0);
    QCOMPARE(drive.write(reg::Command, std::uint16_t(command)), 0);
    drive.advance(1000ms);
    QCOMPARE(drive.read(0x1001), afterOneSecond); // running frequency of this model
    drive.advance(20s);
    QCOMPARE(drive.read(0x1001), atTheEnd);
    QCOMPARE(drive.read(0x7000), atTheEnd); // U0-00 operating frequency
}

void TestSim::rx750ServedWithItsFactorySettings()
{
    const auto drive = sim::SimulatedDrive::forModel(QStringLiteral("RX750"), 1);
    QVERIFY(drive);
    QCOMPARE(drive->modelName(), QStringLiteral("RX750"));
    const DRV_data &rx750 = *DRV_profile_for(QStringLiteral("RX750"), QStringLiteral("en"));
    QVERIFY(!rx750.DRV_code->empty());
    Drive model(rx750);
    QVERIFY(everyParameterAtBothAddresses(model, rx750) > 600);
    QCOMPARE(model.read(0xF00E), 5000); // P0-14 50.00 Hz
    QCOMPARE(model.read(0xF00B), 5000); // P0-11 preset, bounded by P0-16
    QCOMPARE(model.read(0xF404), 1400); // P4-04 140.0 A of a 75 kW motor
    QCOMPARE(model.read(0xF407), 420); // P4-07 no-load current, bounded by P4-04
    QCOMPARE(model.read(0xC106), 200); // C1-06 tension, bounded by C1-07
    QCOMPARE(model.read(0xC10A), 100); // C1-10 roll diameter, bounded by C1-09
    QVERIFY(model.read(0xF004) != 2); // run commands not yet from the link
    QCOMPARE(model.read(reg::Status), 3);
}

// Ranges a drive ships open: an input span, an output's limits and the
// outputs at them, a protection band, a pre-alarm below its trip. A range
// whose ends meet at the factory makes the input, output or protection dead.
void TestSim::factoryRangesOpen_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    for (const char *model : { "RB650M", "RX750" }) {
        QTest::addRow("%s AI1 input span", model) << model << 0xF50F << 0xF511;
        QTest::addRow("%s AI1 settings at its ends", model) << model << 0xF510 << 0xF512;
        QTest::addRow("%s AI2 input span", model) << model << 0xF514 << 0xF516;
        QTest::addRow("%s AI3 input span", model) << model << 0xF519 << 0xF51B;
        QTest::addRow("%s AI3 settings at its ends", model) << model << 0xF51A << 0xF51C;
        QTest::addRow("%s pulse input span", model) << model << 0xF51E << 0xF520;
        QTest::addRow("%s AO1 limits", model) << model << 0xF60D << 0xF60F;
        QTest::addRow("%s AO1 output at its limits", model) << model << 0xF60E << 0xF610;
        QTest::addRow("%s AO2 limits", model) << model << 0xF611 << 0xF613;
        QTest::addRow("%s AO2 output at its limits", model) << model << 0xF612 << 0xF614;
        QTest::addRow("%s AI1 protection band", model) << model << 0xF743 << 0xF744;
        QTest::addRow("%s PID switching deviations", model) << model << 0xFA16 << 0xFA17;
    }
    QTest::newRow("RX750 motor overheat pre-alarm and protection") << "RX750" << 0xF924 << 0xF925;
    for (const char *model : { "RX210", "RX230", "RX650S" })
        QTest::addRow("%s PID switchover deviations", model) << model << 0xFA13 << 0xFA14;
}

void TestSim::factoryRangesOpen()
{
    QFETCH(QString, model);
    QFETCH(int, low);
    QFETCH(int, high);
    const DRV_data &profile = *DRV_profile_for(model, QStringLiteral("en"));
    QVERIFY(!profile.DRV_code->empty());
    const DRV_code *lowRow = rowAt(profile, std::uint16_t(low));
    const DRV_code *highRow = rowAt(profile, std::uint16_t(high));
    QVERIFY(lowRow && highRow);
    Drive drive(profile);
    QVERIFY2(physical(drive, *lowRow) < physical(drive, *highRow),
        qPrintable(QStringLiteral("%1 %2").arg(physical(drive, *lowRow)).arg(physical(drive, *highRow))));
}

// A choice of the unit in which other rows count (ramp times, frequencies)
// ships with the unit their table rows have, so that a value shown as
// 10.0 s is 10.0 s on the drive.
void TestSim::factoryUnitsMatchTheRows_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("counted");
    for (const char *model : { "RX210", "RX230", "RX650S" })
        QTest::addRow("%s ramp time unit", model) << model << 0xF013 << 0xF011;
    for (const char *model : { "RX210", "RX230" })
        QTest::addRow("%s frequency resolution", model) << model << 0xF016 << 0xF00A;
}

void TestSim::factoryUnitsMatchTheRows()
{
    QFETCH(QString, model);
    QFETCH(int, choice);
    QFETCH(int, counted);
    const DRV_data &profile = *DRV_profile_for(model, QStringLiteral("en"));
    QVERIFY(!profile.DRV_code->empty());
    const DRV_code *choiceRow = rowAt(profile, std::uint16_t(choice));
    const DRV_code *countedRow = rowAt(profile, std::uint16_t(counted));
    QVERIFY(choiceRow && countedRow && !choiceRow->Opt.isEmpty());
    Drive drive(profile);
    const int value = drive.read(std::uint16_t(choice));
    QString text;
    for (const OptS &option : choiceRow->Opt.first().mid(1))
        if (option.Value == value)
            text = option.Name;
    // "0.1 second" for rows of the kind "0.1", "0.01Hz" for "0.01".
    static const QRegularExpression step(QStringLiteral("^\\d+(?:\\.\\d+)?"));
    QCOMPARE(step.match(text).captured(), countedRow->Types);
}

// Factory values of the rows whose name says what a drive of the class
// ships with: protection voltages against the healthy bus (about 1.41
// times 220 V or 380 V), trip thresholds above it and inside their range,
// undervoltage and power-dip points below it but above its half; display
// and torque correction factors at 100 %.
void TestSim::factoryValuesFitTheClass_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("healthyBus");
    QTest::newRow("RX210") << "RX210" << 311.0;
    QTest::newRow("RX230") << "RX230" << 311.0;
    QTest::newRow("RX650S") << "RX650S" << 540.0;
    QTest::newRow("RB650M") << "RB650M" << 540.0;
    QTest::newRow("RX750") << "RX750" << 540.0;
}

void TestSim::factoryValuesFitTheClass()
{
    QFETCH(QString, model);
    QFETCH(double, healthyBus);
    const DRV_data &profile = *DRV_profile_for(model, QStringLiteral("en"));
    QVERIFY(!profile.DRV_code->empty());
    static const QRegularExpression trips(QStringLiteral("overvoltage|braking"));
    static const QRegularExpression notAThreshold(QStringLiteral("rise|gain"));
    static const QRegularExpression staysBelow(QStringLiteral("undervoltage|power failure|non-stop"));
    static const QRegularExpression correction(QStringLiteral("correction factor"));
    Drive drive(profile);
    QStringList misfits;
    int checked = 0;
    for (std::size_t i = 0; i < profile.DRV_code->size(); ++i) {
        const DRV_code &row = (*profile.DRV_code)[i];
        const QString name = (*profile.DRV_language)[i][1].toLower();
        if (row.FirstMenu || !drv::isNumericType(row.Types))
            continue;
        const double value = physical(drive, row);
        bool fits = true;
        // A trip threshold at the bottom of its range would leave a drive
        // no margin against a bus that rises while it brakes.
        const bool atLowerBound = !drv::isMinReference(row.MinValue)
            && drv::signedReading(std::uint16_t(drive.read(drv::parameterAddress(row))), row.Signed) == row.MinValue;
        if (row.Unit == QLatin1String("V") && name.contains(trips) && !name.contains(notAThreshold))
            fits = !atLowerBound && value >= 1.15 * healthyBus && value <= 1.55 * healthyBus;
        else if (row.Unit == QLatin1String("V") && name.contains(staysBelow))
            fits = value >= 0.5 * healthyBus && value < healthyBus;
        else if (row.Unit == QLatin1String("%") && name.contains(correction))
            fits = qFuzzyCompare(value, 100.0);
        else
            continue;
        ++checked;
        if (!fits)
            misfits << drv::referenceText(drv::parameterAddress(row)) + QLatin1Char(' ') + QString::number(value);
    }
    QVERIFY(checked >= 3);
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1String(", "))));
}

// What the drive stored at its last faults is its own: a write from the
// line is refused at either address, alone or in a block, and changes
// nothing.
void TestSim::faultRecordRefusesWrites()
{
    const DRV_data &profile = *DRV_profile_for(QStringLiteral("RX650S"), QStringLiteral("en"));
    QVERIFY(!profile.DRV_code->empty());
    Drive drive(profile);
    const int before = drive.read(0xF93A); // P9-58 frequency at the first fault
    QVERIFY(before >= 0);
    for (const std::uint16_t address : { std::uint16_t(0xF93A), std::uint16_t(0x093A) }) {
        const int exception = drive.write(address, 1234);
        QVERIFY2(exception == kIllegalAddress || exception == kDeviceFailure, qPrintable(QString::number(exception)));
    }
    QCOMPARE(drive.read(0xF93A), before);
    // P9-54, a setting, and P9-55, the record's drive status, in one block.
    const int setting = drive.read(0xF936);
    const std::uint8_t block[] = { 0x10, 0xF9, 0x36, 0x00, 0x02, 0x04, 0x00, 0x01, 0x00, 0x00 };
    QVERIFY(drive.model.handle(block, sizeof block).at(0) & 0x80);
    QCOMPARE(drive.read(0xF936), setting);
    // The settings beside the record stay writable.
    QCOMPARE(drive.write(0xF936, setting == 1 ? 0 : 1), 0);
}

// Each drive of a line holds its own station in its station-address
// parameter, as the engineer set it up to answer there.
void TestSim::stationAddressHeldByEachDrive_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("address");
    QTest::newRow("RB650M P8-02") << "RB650M" << 0xF802;
    QTest::newRow("RX750 P8-02") << "RX750" << 0xF802;
    QTest::newRow("RX210 PD-02") << "RX210" << 0xFD02;
    QTest::newRow("RX650S PD-02") << "RX650S" << 0xFD02;
}

void TestSim::stationAddressHeldByEachDrive()
{
    QFETCH(QString, model);
    QFETCH(int, address);
    QString error;
    const auto line = sim::SimulatedLine::forModels({ 1, 2, 5 }, { model }, error);
    QVERIFY2(line, qPrintable(error));
    for (const std::uint8_t station : { 1, 2, 5 }) {
        sim::DriveModel *drive = line->model(station);
        QVERIFY(drive);
        QCOMPARE(int(drive->value(std::uint16_t(address)).value_or(0)), int(station));
    }
    const auto single = sim::SimulatedDrive::forModel(model, 7);
    QVERIFY(single);
    QCOMPARE(int(single->model().value(std::uint16_t(address)).value_or(0)), 7);
}

void TestSim::runCommandsOnlyFromTheCommunicationChannel()
{
    Drive drive(fixture::profile());
    QCOMPARE(drive.write(reg::Command, reg::CmdRunForward), kDeviceFailure);
    QCOMPARE(drive.read(reg::Status), 3);
    QCOMPARE(drive.write(0x0004, 2), 0); // working-memory form of P0-04
    QCOMPARE(drive.write(reg::Command, reg::CmdRunForward), 0);
    QCOMPARE(drive.read(reg::Status), 1);
    QCOMPARE(drive.write(reg::Command, reg::CmdRunReverse), 0);
    QCOMPARE(drive.read(reg::Status), 2);
}

void TestSim::rampsTowardTheSetPoint_data()
{
    QTest::addColumn<int>("setPoint");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("afterOneSecond");
    QTest::addColumn<int>("atTheEnd");
    // P0-14 50.00 Hz reached in P0-23 = 5.0 s: 10.00 Hz per second.
    QTest::newRow("full set-point") << 10000 << int(reg::CmdRunForward) << 1000 << 5000;
    QTest::newRow("half set-point") << 5000 << int(reg::CmdRunForward) << 1000 << 2500;
    QTest::newRow("reverse") << 2000 << int(reg::CmdRunReverse) << 1000 << 1000;
    QTest::newRow("negative set-point") << -1 << int(reg::CmdRunForward) << 0 << 0;
    QTest::newRow("jog at its frequency") << 10000 << int(reg::CmdJogForward) << 200 << 200;
}

void TestSim::rampsTowardTheSetPoint()
{
    QFETCH(int, setPoint);
    QFETCH(int, command);
    QFETCH(int, afterOneSecond);
    QFETCH(int, atTheEnd);
    Drive drive(fixture::profile());
    drive.takeControl();
    QCOMPARE(drive.write(0xF017, 50), 0);
    QCOMPARE(drive.write(0xF018, 50), 0);
    QCOMPARE(drive.write(reg::SetPoint, std::uint16_t(setPoint)), 0);
    QCOMPARE(drive.write(reg::Command, std::uint16_t(command)), 0);
    drive.advance(1000ms);
    QCOMPARE(drive.read(0x1002), afterOneSecond);
    drive.advance(10s);
    QCOMPARE(drive.read(0x1002), atTheEnd);
    QCOMPARE(drive.read(0x1001), atTheEnd); // set frequency monitor
}

void TestSim::setPointOnlyFromTheCommunicationChannel()
{
    Drive drive(fixture::profile());
    QCOMPARE(drive.write(0x0004, 2), 0);
    QCOMPARE(drive.write(0x0006, 0), 0); // frequency by the panel
    QCOMPARE(drive.write(reg::SetPoint, 2000), 0);
    QCOMPARE(drive.write(reg::Command, reg::CmdRunForward), 0);
    drive.advance(60s);
    QVERIFY(drive.read(0x1002) != 1000); // not 20 % of P0-14
    QCOMPARE(drive.write(0x0006, 7), 0);
    drive.advance(60s);
    QCOMPARE(drive.read(0x1002), 1000);
}

void TestSim::stops_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("statusAtOnce");
    QTest::addColumn<int>("hzAtOnce");
    QTest::newRow("coast stop") << int(reg::CmdCoastStop) << 3 << 0;
    QTest::newRow("decelerate stop") << int(reg::CmdDecelerateStop) << 1 << 5000;
}

void TestSim::stops()
{
    QFETCH(int, command);
    QFETCH(int, statusAtOnce);
    QFETCH(int, hzAtOnce);
    Drive drive(fixture::profile());
    drive.takeControl();
    QCOMPARE(drive.write(0xF018, 50), 0); // P0-24 deceleration 5.0 s
    QCOMPARE(drive.write(reg::SetPoint, 10000), 0);
    QCOMPARE(drive.write(reg::Command, reg::CmdRunForward), 0);
    drive.advance(60s);
    QCOMPARE(drive.read(0x1002), 5000);
    QCOMPARE(drive.write(reg::Command, std::uint16_t(command)), 0);
    QCOMPARE(drive.read(reg::Status), statusAtOnce);
    QCOMPARE(drive.read(0x1002), hzAtOnce);
    drive.advance(2500ms);
    QCOMPARE(drive.read(0x1002), hzAtOnce / 2);
    drive.advance(60s);
    QCOMPARE(drive.read(reg::Status), 3);
    QCOMPARE(drive.read(0x1002), 0);
}

void TestSim::faultTripsAndResetClears()
{
    Drive drive(fixture::profile());
    drive.takeControl();
    QCOMPARE(drive.write(reg::SetPoint, 10000), 0);
    QCOMPARE(drive.write(reg::Command, reg::CmdRunForward), 0);
    drive.advance(60s);
    drive.model.setFault(17);
    QCOMPARE(drive.read(reg::Fault), 17);
    QCOMPARE(drive.read(reg::Status), 3);
    QCOMPARE(drive.read(0x1002), 0);
    QCOMPARE(drive.write(reg::Command, reg::CmdRunForward), kDeviceFailure);
    QCOMPARE(drive.write(reg::Command, reg::CmdFaultReset), 0);
    QCOMPARE(drive.read(reg::Fault), 0);
    QCOMPARE(drive.write(reg::Command, reg::CmdRunForward), 0);
}

void TestSim::exceptionAnswers_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("exception");
    QTest::newRow("read missing register") << false << 0x9000 << 0 << int(kIllegalAddress);
    QTest::newRow("write to the status") << true << int(reg::Status) << 1 << int(kIllegalAddress);
    QTest::newRow("unknown command") << true << int(reg::Command) << 8 << int(kIllegalValue);
    QTest::newRow("set-point beyond 10000") << true << int(reg::SetPoint) << 10001 << int(kIllegalValue);
    QTest::newRow("P0-14 above 600.00 Hz") << true << 0xF00E << 60001 << int(kIllegalValue);
    // Above 32767: P0-17, signed, ends at P0-14 read unsigned.
    QTest::newRow("P0-14 at 400.00 Hz taken") << true << 0xF00E << 40000 << 0;
    QTest::newRow("P0-14 at 600.00 Hz taken") << true << 0xF00E << 60000 << 0;
    QTest::newRow("P0-16 above P0-14") << true << 0x0010 << 5001 << int(kIllegalValue);
    QTest::newRow("A5-02 above 100") << true << 0x4502 << 101 << int(kIllegalValue);
    QTest::newRow("P5-16 signed -100.1") << true << 0xF510 << int(quint16(-1001)) << int(kIllegalValue);
    QTest::newRow("P5-16 signed -100.0 taken") << true << 0xF510 << int(quint16(-1000)) << 0;
    QTest::newRow("PP-00 has no working memory") << true << 0x0F00 << 1 << int(kIllegalAddress);
}

void TestSim::exceptionAnswers()
{
    QFETCH(bool, write);
    QFETCH(int, address);
    QFETCH(int, value);
    QFETCH(int, exception);
    Drive drive(fixture::profile());
    QCOMPARE(drive.write(0xF00E, 5000), 0);
    if (write)
        QCOMPARE(drive.write(std::uint16_t(address), std::uint16_t(value)), exception);
    else
        QCOMPARE(drive.read(std::uint16_t(address)), -exception);
    // A request cut short is refused; a drive without block writes does not
    // know the function at all.
    const std::uint8_t writeMultiple[6] = { 0x10, 0x10, 0x00, 0x00, 0x01, 0x02 };
    QCOMPARE(drive.model.handle(writeMultiple, sizeof writeMultiple).at(1), kIllegalValue);
    drive.model.setWriteBlocks(false);
    QCOMPARE(drive.model.handle(writeMultiple, sizeof writeMultiple).at(1), kIllegalFunction);
}

void TestSim::unsignedMaximaAtTheirTop_data()
{
    QTest::addColumn<QString>("model");
    for (const char *model : { "RX210", "RX230", "RB650M", "RX650S", "RX750" })
        QTest::newRow(model) << QString::fromLatin1(model);
}

// Every unsigned parameter whose range reaches above 32767 takes the top of
// it; every row it bounds then takes the top of its own register range up
// to it, and the bound may not fall below the value that row holds.
void TestSim::unsignedMaximaAtTheirTop()
{
    QFETCH(QString, model);
    const DRV_data &profile = *DRV_profile_for(model, QStringLiteral("en"));
    Drive drive(profile);
    int tops = 0;
    for (const DRV_code &top : *profile.DRV_code) {
        if (top.FirstMenu || top.Signed || !drv::isNumericType(top.Types) || drv::isMaxReference(top.MaxValue)
            || top.MaxValue <= 32767)
            continue;
        const std::uint16_t address = drv::parameterAddress(top);
        // A row that another row's minimum refers to is the low end of a
        // pair, and a fault record is the drive's own: neither takes its top.
        const bool lowEndOfAPair
            = std::any_of(profile.DRV_code->begin(), profile.DRV_code->end(), [&](const DRV_code &row) {
                  return !row.FirstMenu && drv::isMinReference(row.MinValue)
                      && drv::minReferenceAddress(row.MinValue) == address;
              });
        if (lowEndOfAPair || drive.write(address, std::uint16_t(drive.read(address))) == kIllegalAddress)
            continue;
        ++tops;
        const QByteArray what = drv::referenceText(address).toUtf8();
        const int before = drive.read(address);
        QVERIFY2(drive.write(address, std::uint16_t(top.MaxValue)) == 0, what);
        QCOMPARE(drive.read(address), top.MaxValue);
        for (const DRV_code &under : *profile.DRV_code) {
            if (under.FirstMenu || !drv::isNumericType(under.Types) || !drv::isMaxReference(under.MaxValue)
                || drv::maxReferenceAddress(under.MaxValue) != address)
                continue;
            const std::uint16_t at = drv::parameterAddress(under);
            const int held = drive.read(at);
            const int highest = std::min(top.MaxValue, under.Signed ? 32767 : 65535);
            QVERIFY2(drive.write(at, std::uint16_t(highest)) == 0, drv::referenceText(at).toUtf8() + " under " + what);
            QCOMPARE(drive.write(address, std::uint16_t(highest - 1)), int(kIllegalValue));
            QCOMPARE(drive.write(at, std::uint16_t(held)), 0);
        }
        QCOMPARE(drive.write(address, std::uint16_t(before)), 0);
    }
    QVERIFY(tops > 0);
}

void TestSim::rb650mMonitorsFitTheirNames()
{
    QVERIFY(!m_rb650m.DRV_display->empty());
    Drive drive(m_rb650m);
    drive.takeControl();
    QCOMPARE(drive.write(reg::SetPoint, 10000), 0);
    QCOMPARE(drive.write(reg::Command, reg::CmdRunForward), 0);
    drive.advance(60s);
    QCOMPARE(drive.read(0x1002), 5000); // running frequency, 0.01 Hz
    QCOMPARE(drive.read(0x1001), 5000); // set frequency
    QVERIFY(qAbs(drive.read(0x1003) - 5400) < 50); // bus voltage, 0.1 V
    QVERIFY(qAbs(drive.read(0x1004) - 3800) < 50); // output voltage at full frequency
    QVERIFY(drive.read(0x1005) > 0); // output current while running
    QCOMPARE(drive.read(0x7100), 5000); // U1-00 operating frequency
    QCOMPARE(drive.read(0x7127), 1); // U1-39 running forward
    for (const DRV_display &monitor : *m_rb650m.DRV_display) {
        if (monitor.Addr)
            QVERIFY2(drive.read(monitor.Addr) >= 0, qPrintable(monitor.Name));
    }
    QCOMPARE(drive.write(reg::Command, reg::CmdCoastStop), 0);
    QCOMPARE(drive.read(0x1005), 0);
    QCOMPARE(drive.read(0x7127), 0);
}

// The monitors of a model's simulated drive running at full speed, by the
// kind their name tells, in the model's engineering unit.
struct RunningMonitors {
    QList<double> bus, output, current, power, powerShare, torque;
};

static RunningMonitors runningMonitors(Drive &drive, const DRV_data &profile)
{
    RunningMonitors seen;
    for (const DRV_display &monitor : *profile.DRV_display) {
        const QString name = monitor.Name.toLower();
        if (!monitor.Addr || name.contains(QLatin1String("fault")) || name.contains(QLatin1String("failure"))
            || name.contains(QLatin1String("vf ")) || name.contains(QLatin1String("ao")))
            continue;
        // The drive counts torque in 0.1 %; a register a table shows with
        // more decimals shows it a hundredfold small.
        if (name.contains(QLatin1String("torque")) && drv::scaleDecimals(monitor.style) > 1)
            continue;
        const double value = drive.read(monitor.Addr) / double(drv::scaleDivisor(monitor.style));
        if (name.contains(QLatin1String("bus voltage")))
            seen.bus << value;
        else if (name.contains(QLatin1String("output voltage")))
            seen.output << value;
        else if (name.contains(QLatin1String("output current")))
            seen.current << value;
        else if (name.contains(QLatin1String("output power")) && name.contains(QLatin1Char('%')))
            seen.powerShare << value;
        else if (name.contains(QLatin1String("output power")))
            seen.power << value;
        else if (name.contains(QLatin1String("output torque")))
            seen.torque << value;
    }
    return seen;
}

void TestSim::runningMonitorsWithinRatings_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("ratedVolts");
    QTest::addColumn<double>("ratedAmps");
    QTest::addColumn<double>("noLoadAmps");
    QTest::addColumn<double>("ratedKw");
    QTest::newRow("RX210, 1.5 kW at 220 V") << "RX210" << 220.0 << 6.5 << 2.8 << 1.5;
    QTest::newRow("RX230, 2.2 kW at 220 V") << "RX230" << 220.0 << 9.6 << 3.8 << 2.2;
    QTest::newRow("RX650S, 7.5 kW at 380 V") << "RX650S" << 380.0 << 15.0 << 4.5 << 7.5;
    QTest::newRow("RB650M, 4.0 kW at 380 V") << "RB650M" << 380.0 << 9.0 << 3.5 << 4.0;
    QTest::newRow("RX750, 75 kW at 380 V") << "RX750" << 380.0 << 140.0 << 42.0 << 75.0;
}

void TestSim::runningMonitorsWithinRatings()
{
    QFETCH(QString, model);
    QFETCH(double, ratedVolts);
    QFETCH(double, ratedAmps);
    QFETCH(double, noLoadAmps);
    QFETCH(double, ratedKw);
    const DRV_data &profile = *DRV_profile_for(model, QStringLiteral("en"));
    QVERIFY(!profile.DRV_code->empty());
    Drive drive(profile);
    QCOMPARE(drive.write(profile.DRV_RUN_command_source, 2), 0);
    QCOMPARE(drive.write(profile.DRV_Frequency_source, profile.DRV_Frequency_source_value), 0);
    QCOMPARE(drive.write(reg::SetPoint, 10000), 0);
    QCOMPARE(drive.write(reg::Command, reg::CmdRunForward), 0);
    drive.advance(120s);
    QCOMPARE(drive.read(profile.DRV_RUN_HZ), 5000); // full speed, the rated frequency

    const RunningMonitors seen = runningMonitors(drive, profile);
    QVERIFY(!seen.bus.isEmpty() && !seen.output.isEmpty() && !seen.current.isEmpty() && !seen.power.isEmpty());
    // A rectified supply of the drive's class: about 1.41 times its voltage.
    for (double volts : seen.bus)
        QVERIFY2(volts > 1.36 * ratedVolts && volts < 1.46 * ratedVolts, qPrintable(QString::number(volts)));
    // At the rated frequency the output reaches the rated voltage and no more.
    for (double volts : seen.output)
        QVERIFY2(volts >= 0.95 * ratedVolts && volts <= ratedVolts, qPrintable(QString::number(volts)));
    // A loaded motor draws more than at no load, but no more than its rating.
    for (double amps : seen.current)
        QVERIFY2(amps > noLoadAmps && amps <= ratedAmps, qPrintable(QString::number(amps)));
    for (double kw : seen.power)
        QVERIFY2(kw > 0 && kw <= ratedKw, qPrintable(QString::number(kw)));
    // The load's torque and the power's share of the rating: above zero
    // while it turns the load, within the rating. Every model shows the
    // torque; RX210 and RX230 also show the power as a share.
    QVERIFY(!seen.torque.isEmpty());
    QCOMPARE(seen.powerShare.isEmpty(), model != QLatin1String("RX210") && model != QLatin1String("RX230"));
    for (const QList<double> &shares : { seen.torque, seen.powerShare })
        for (double percent : shares)
            QVERIFY2(percent > 10 && percent <= 100, qPrintable(QString::number(percent)));

    QCOMPARE(drive.write(reg::Command, reg::CmdCoastStop), 0);
    const RunningMonitors stopped = runningMonitors(drive, profile);
    for (const QList<double> &idle : { stopped.current, stopped.torque, stopped.powerShare })
        for (double value : idle)
            QCOMPARE(value, 0.0);
}

void TestSim::answersOnlyItsStation()
{
    fixture::shortenTimings();
    setActiveProfile(fixture::profile());
    sim::SimulatedDrive drive(fixture::profile(), 7);
    QVERIFY(drive.start());
    Modbusini = fixture::settingsFor(drive.devicePath(), 9600, 8, "N", 1, 7);
    QVERIFY(modbusinit().second.isEmpty());
    QVERIFY(linkReadRegister(reg::Status).ok);
    Modbusini.InverterAddress = 3;
    QVERIFY(modbusinit().second.isEmpty());
    QVERIFY(!linkReadRegister(reg::Status).ok);
    QCOMPARE(drive.requests().size(), std::size_t(1));
}

void TestSim::silentDriveRecordsNothing()
{
    sim::SimulatedDrive drive(fixture::profile(), 1);
    QVERIFY(drive.start());
    Modbusini = fixture::settingsFor(drive.devicePath());
    QVERIFY(modbusinit().second.isEmpty());
    drive.setSilent(true);
    QVERIFY(!linkReadRegister(reg::Status).ok);
    QVERIFY(drive.requests().empty());
    drive.setSilent(false);
    QVERIFY(linkReadRegister(reg::Status).ok);
    QCOMPARE(drive.requests().size(), std::size_t(1));
}

void TestSim::answersOnlyAtItsLineSettings_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<QString>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<bool>("answers");
    QTest::newRow("same: 19200 8E1") << 19200 << "E" << 1 << true;
    QTest::newRow("other baud rate") << 9600 << "E" << 1 << false;
    QTest::newRow("no parity") << 19200 << "N" << 1 << false;
    QTest::newRow("odd parity") << 19200 << "O" << 1 << false;
    QTest::newRow("two stop bits") << 19200 << "E" << 2 << false;
}

void TestSim::answersOnlyAtItsLineSettings()
{
    QFETCH(int, baud);
    QFETCH(QString, parity);
    QFETCH(int, stopBits);
    QFETCH(bool, answers);
    fixture::shortenTimings();
    sim::SimulatedDrive drive(fixture::profile(), 1);
    drive.setLineSettings({ 19200, 8, 'E', 1 });
    QVERIFY(drive.start());
    Modbusini = fixture::settingsFor(drive.devicePath(), baud, 8, qPrintable(parity), stopBits);
    QVERIFY(modbusinit().second.isEmpty());
    QCOMPARE(linkReadRegister(reg::Status).ok, answers);
    QCOMPARE(drive.requests().size(), std::size_t(answers ? 1 : 0));
}

void TestSim::requestForAnotherStationDoesNotSwallowTheNext()
{
    fixture::shortenTimings();
    sim::SimulatedDrive drive(fixture::profile(), 2);
    QVERIFY(drive.start());
    Modbusini = fixture::settingsFor(drive.devicePath(), 9600, 8, "N", 1, 1);
    QVERIFY(modbusinit().second.isEmpty());
    QVERIFY(!linkReadRegister(reg::Status).ok); // station 1: nobody there
    Modbusini.InverterAddress = 2;
    QVERIFY(modbusinit().second.isEmpty());
    QVERIFY(linkReadRegister(reg::Status).ok);
}

QTEST_GUILESS_MAIN(TestSim)
#include "tst_sim.moc"
