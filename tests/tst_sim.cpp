// The simulated drive's register logic, with a clock the tests advance.
#include "tst_link_fixture.h"

#include "drive_model.h"
#include "drv_rules.h"

#include <QtTest>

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

} // namespace

class TestSim : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyRb650mParameterAtBothAddresses();
    void rb650mFactorySettings();
    void runCommandsOnlyFromTheCommunicationChannel();
    void rampsTowardTheSetPoint_data();
    void rampsTowardTheSetPoint();
    void setPointOnlyFromTheCommunicationChannel();
    void stops_data();
    void stops();
    void faultTripsAndResetClears();
    void exceptionAnswers_data();
    void exceptionAnswers();
    void rb650mMonitorsFitTheirNames();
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
    if (m_rb650m.DRV_code->empty())
        QSKIP("the RB650M table has no rows in this build");
    Drive drive(m_rb650m);
    int parameters = 0;
    for (const DRV_code &row : *m_rb650m.DRV_code) {
        if (row.FirstMenu)
            continue;
        ++parameters;
        const std::uint16_t address = drv::parameterAddress(row);
        const int value = drive.read(address);
        QVERIFY2(value >= 0, qPrintable(drv::referenceText(address)));
        // The default is within the parameter's bounds: the drive takes it back.
        QVERIFY2(drive.write(address, std::uint16_t(value)) == 0, qPrintable(drv::referenceText(address)));
        if (const auto working = drv::workingMemoryAddress(row))
            QCOMPARE(drive.read(*working), value);
    }
    QVERIFY(parameters > 500);
}

void TestSim::rb650mFactorySettings()
{
    Drive drive(m_rb650m);
    QCOMPARE(drive.read(0xF00E), 5000); // P0-14 50.00 Hz
    QCOMPARE(drive.read(0xF010), 5000); // P0-16 upper limit, bounded by P0-14
    QCOMPARE(drive.read(0xF00B), 5000); // P0-11 preset, bounded by P0-16
    QCOMPARE(drive.read(0xF017), 50);   // P0-23 acceleration 5.0 s
    QVERIFY(drive.read(0xF004) != 2); // run commands not yet from the link
    QVERIFY(drive.read(0xF006) != 7); // nor the frequency
    QCOMPARE(drive.read(reg::Status), 3);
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
    const std::uint8_t writeMultiple[6] = { 0x10, 0x10, 0x00, 0x00, 0x01, 0x02 };
    QCOMPARE(drive.model.handle(writeMultiple, sizeof writeMultiple).at(1), kIllegalFunction);
}

void TestSim::rb650mMonitorsFitTheirNames()
{
    if (m_rb650m.DRV_display->empty())
        QSKIP("the RB650M table has no monitor entries in this build");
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
