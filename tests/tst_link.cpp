// The link against a simulated drive on a pseudo-terminal: register map,
// both address forms of a parameter, error handling and the line rules the
// master adds to libmodbus.
#include "tst_link_fixture.h"

#include "master.h"
#include "serial_line.h"

#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <modbus/modbus.h>

using namespace std::chrono_literals;

class TestLink : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void deviceNames_data();
    void deviceNames();
    void registerMap_data();
    void registerMap();
    void parameterAddressForms_data();
    void parameterAddressForms();
    void parameterWithoutWorkingMemoryIsNotWritten();
    void setPointMinusOneIsSentAsFfff();
    void exceptionAnswers_data();
    void exceptionAnswers();
    void timeoutThenNextRequestWorks();
    void lateAnswerIsNotTakenForTheNext();
    void corruptAnswerIsAnError();
    void writeAnswerMustEchoAddressAndValue();
    void silentIntervalBeforeEachRequest_data();
    void silentIntervalBeforeEachRequest();
    void baudRateIsReadBack_data();
    void baudRateIsReadBack();
    void timeoutSettingsReachLibmodbus();
    void openFailureNamesTheError();

private:
    void openLink(const Modbusinis &settings);

    DRV_data m_profile;
    std::unique_ptr<sim::SimulatedDrive> m_drive;
};

void TestLink::initTestCase()
{
    fixture::shortenTimings();
    m_profile = fixture::profile();
    setActiveProfile(m_profile);

    // Before the first modbusinit there is no master, and nothing is sent.
    sim::SimulatedDrive drive(m_profile);
    QVERIFY(drive.start());
    QVERIFY(!linkHasClient());
    QVERIFY(!linkReadRegister(reg::Status).ok);
    QVERIFY(!linkWriteRegister(reg::Command, reg::CmdRunForward));
    QVERIFY(!drive.waitForRequests(1, 50ms));
}

void TestLink::init()
{
    m_drive = std::make_unique<sim::SimulatedDrive>(m_profile, 1);
    QVERIFY(m_drive->start());
    m_drive->setDynamics(false);
    openLink(fixture::settingsFor(m_drive->devicePath()));
}

void TestLink::cleanup()
{
    m_drive.reset();
}

void TestLink::openLink(const Modbusinis &settings)
{
    Modbusini = settings;
    const auto [master, error] = modbusinit();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(client(), master);
}

void TestLink::deviceNames_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("windows");
    QTest::addColumn<QString>("device");
    QTest::newRow("COM3") << "COM3" << true << "\\\\.\\COM3";
    QTest::newRow("COM12 above 9") << "COM12" << true << "\\\\.\\COM12";
    QTest::newRow("ttyUSB0") << "ttyUSB0" << false << "/dev/ttyUSB0";
    QTest::newRow("path kept") << "/dev/pts/7" << false << "/dev/pts/7";
}

void TestLink::deviceNames()
{
    QFETCH(QString, port);
    QFETCH(bool, windows);
    QFETCH(QString, device);
    QCOMPARE(deviceNameFor(port, windows ? DevicePlatform::Windows : DevicePlatform::Linux), device);
}

void TestLink::registerMap_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("value");
    QTest::newRow("status") << int(reg::Status) << 1;
    QTest::newRow("fault") << int(reg::Fault) << 17;
    QTest::newRow("running frequency") << 0x1002 << 5000;
    QTest::newRow("monitor") << 0x1003 << 5400;
}

void TestLink::registerMap()
{
    QFETCH(int, address);
    QFETCH(int, value);
    m_drive->setRegisterValue(quint16(address), quint16(value));
    const ReadResult result = linkReadRegister(quint16(address));
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.values, QList<std::uint16_t> { quint16(value) });
    const auto requests = m_drive->requests();
    QCOMPARE(requests.size(), std::size_t(1));
    QCOMPARE(requests[0].function, 0x03);
    QCOMPARE(requests[0].address, quint16(address));
    QCOMPARE(requests[0].value, 1); // one register per read
}

void TestLink::parameterAddressForms_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("serial");
    QTest::addColumn<bool>("eeprom");
    QTest::addColumn<int>("address");
    QTest::newRow("P0-04 EEPROM") << 0xF0 << 4 << true << 0xF004;
    QTest::newRow("P0-04 working memory") << 0xF0 << 4 << false << 0x0004;
    QTest::newRow("A5-02 EEPROM") << 0xA5 << 2 << true << 0xA502;
    QTest::newRow("A5-02 working memory") << 0xA5 << 2 << false << 0x4502;
}

void TestLink::parameterAddressForms()
{
    QFETCH(int, group);
    QFETCH(int, serial);
    QFETCH(bool, eeprom);
    QFETCH(int, address);
    DRV_code row = fixture::row(m_profile, quint16(group), quint16(serial));
    row.CurrentValue = 2;
    QVERIFY(linkWriteParameter(row, eeprom));
    const ReadResult read = linkReadRegister(quint16(group * 256 + serial));
    QVERIFY(read.ok);
    QCOMPARE(read.values.first(), 2);
    const auto requests = m_drive->requests();
    QCOMPARE(requests.size(), std::size_t(2));
    QCOMPARE(requests[0].function, 0x06);
    QCOMPARE(requests[0].address, quint16(address));
    QCOMPARE(requests[0].value, 2);
    QCOMPARE(requests[1].address, quint16(group * 256 + serial)); // reads use the parameter address
}

void TestLink::parameterWithoutWorkingMemoryIsNotWritten()
{
    DRV_code row = fixture::row(m_profile, 0x1F, 0);
    row.CurrentValue = 3;
    QTest::ignoreMessage(QtInfoMsg, "parameter 1F-00 has no working-memory address; not written");
    QVERIFY(!linkWriteParameter(row, false));
    QVERIFY(linkWriteParameter(row, true));
    const auto requests = m_drive->requests();
    QCOMPARE(requests.size(), std::size_t(1));
    QCOMPARE(requests[0].address, 0x1F00);
}

void TestLink::setPointMinusOneIsSentAsFfff()
{
    QVERIFY(linkWriteRegister(reg::SetPoint, static_cast<std::uint16_t>(-1)));
    const auto requests = m_drive->requests();
    QCOMPARE(requests.size(), std::size_t(1));
    QCOMPARE(requests[0].address, reg::SetPoint);
    QCOMPARE(requests[0].value, 0xFFFF);
    QCOMPARE(m_drive->registerValue(reg::SetPoint), std::optional<std::uint16_t>(0xFFFF));
}

void TestLink::exceptionAnswers_data()
{
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("exception");
    QTest::newRow("read of a missing register") << false << 0x9999 << 0 << int(MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
    QTest::newRow("write of a missing register") << true << 0x0F63 << 1 << int(MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
    QTest::newRow("P0-14 below its bound") << true << 0xF00E << 100 << int(MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE);
    QTest::newRow("P0-04 not an option") << true << 0x0004 << 5 << int(MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE);
    QTest::newRow("P5-16 below -100.0") << true << 0xF510 << int(quint16(-1001))
                                        << int(MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE);
}

void TestLink::exceptionAnswers()
{
    QFETCH(bool, write);
    QFETCH(int, address);
    QFETCH(int, value);
    QFETCH(int, exception);
    const QString expected = QString::fromLocal8Bit(modbus_strerror(MODBUS_ENOBASE + exception));
    if (write) {
        QCOMPARE(linkWriteRegisterError(quint16(address), quint16(value)), expected);
    } else {
        const ReadResult result = linkReadRegister(quint16(address));
        QVERIFY(!result.ok);
        QCOMPARE(result.error, expected);
    }
    // The line is clean: the next request is answered.
    QVERIFY(linkReadRegister(reg::Status).ok);
}

void TestLink::timeoutThenNextRequestWorks()
{
    m_drive->setSilent(true);
    const ReadResult result = linkReadRegister(reg::Status);
    QVERIFY(!result.ok);
    QCOMPARE(result.error, QString::fromLocal8Bit(modbus_strerror(ETIMEDOUT)));
    m_drive->setSilent(false);
    QVERIFY(linkReadRegister(reg::Status).ok);
}

void TestLink::lateAnswerIsNotTakenForTheNext()
{
    m_drive->setRegisterValue(reg::Status, 3);
    m_drive->setRegisterValue(reg::Fault, 17);
    m_drive->setReplyDelay(linkTimings().responseTimeout + 10ms);
    QVERIFY(!linkReadRegister(reg::Status).ok);
    m_drive->setReplyDelay(0ms);
    const ReadResult fault = linkReadRegister(reg::Fault);
    QVERIFY2(fault.ok, qPrintable(fault.error));
    QCOMPARE(fault.values.first(), 17);
}

void TestLink::corruptAnswerIsAnError()
{
    m_drive->setRegisterValue(reg::Fault, 17);
    m_drive->setAnswerFault(sim::AnswerFault::BadCrc);
    const ReadResult broken = linkReadRegister(reg::Fault);
    QVERIFY(!broken.ok);
    QCOMPARE(broken.error, QString::fromLocal8Bit(modbus_strerror(EMBBADCRC)));
    m_drive->setAnswerFault(sim::AnswerFault::None);
    const ReadResult fault = linkReadRegister(reg::Fault);
    QVERIFY(fault.ok);
    QCOMPARE(fault.values.first(), 17);
}

void TestLink::writeAnswerMustEchoAddressAndValue()
{
    m_drive->setAnswerFault(sim::AnswerFault::WrongEcho);
    QCOMPARE(linkWriteRegisterError(reg::SetPoint, 5000), ModbusMaster::echoMismatchText());
    m_drive->setAnswerFault(sim::AnswerFault::None);
    QCOMPARE(linkWriteRegisterError(reg::SetPoint, 5000), QString());
}

void TestLink::silentIntervalBeforeEachRequest_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<QString>("parity");
    QTest::addColumn<int>("minimumGapUs");
    QTest::newRow("9600 8N1: 3.5 x 10 bits") << 9600 << "N" << 3646;
    QTest::newRow("19200 8E1: 3.5 x 11 bits") << 19200 << "E" << 2005;
    QTest::newRow("115200 8N1: fixed 1.75 ms") << 115200 << "N" << 1750;
}

void TestLink::silentIntervalBeforeEachRequest()
{
    QFETCH(int, baud);
    QFETCH(QString, parity);
    QFETCH(int, minimumGapUs);
    m_drive->setLineSettings({ baud, 8, parity.at(0).toLatin1(), 1 });
    openLink(fixture::settingsFor(m_drive->devicePath(), baud, 8, qPrintable(parity)));
    for (int i = 0; i < 4; ++i)
        QVERIFY(linkReadRegister(reg::Status).ok);
    QVERIFY(linkWriteRegister(reg::SetPoint, 1));
    const auto requests = m_drive->requests();
    QCOMPARE(requests.size(), std::size_t(5));
    for (std::size_t i = 1; i < requests.size(); ++i)
        QVERIFY2(requests[i].gapBefore.count() >= minimumGapUs,
            qPrintable(QStringLiteral("gap %1 us").arg(requests[i].gapBefore.count())));
}

void TestLink::baudRateIsReadBack_data()
{
    QTest::addColumn<int>("baud");
    QTest::newRow("14400") << 14400;
    QTest::newRow("28800") << 28800;
    QTest::newRow("115200") << 115200;
}

void TestLink::baudRateIsReadBack()
{
    QFETCH(int, baud);
    openLink(fixture::settingsFor(m_drive->devicePath(), baud));
    QCOMPARE(client()->lineBaudRate(), baud);
    // What the port itself holds, seen through a second descriptor.
    const int fd = ::open(m_drive->devicePath().toLocal8Bit().constData(), O_RDWR | O_NOCTTY);
    QVERIFY(fd >= 0);
    const int actual = serialline::baudRate(fd);
    ::close(fd);
    QCOMPARE(actual, baud);
}

void TestLink::timeoutSettingsReachLibmodbus()
{
    QCOMPARE(LinkTimings().responseTimeout, 500ms);
    ModbusMaster master(fixture::settingsFor(m_drive->devicePath()));
    QCOMPARE(master.responseTimeout(), linkTimings().responseTimeout);
}

void TestLink::openFailureNamesTheError()
{
    Modbusini = fixture::settingsFor(QStringLiteral("/nonexistent/ttyNONE"));
    const auto [master, error] = modbusinit();
    QVERIFY(master);
    QCOMPARE(client(), master); // stored even though opening failed
    QVERIFY(!master->isOpen());
    QVERIFY(!error.isEmpty());
    QVERIFY(!linkReadRegister(reg::Status).ok);
}

QTEST_GUILESS_MAIN(TestLink)
#include "tst_link.moc"
