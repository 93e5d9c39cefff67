// The link against a simulated drive on a pseudo-terminal: register map,
// both address forms of a parameter, error handling and the line rules the
// master adds to libmodbus.
#include "line_relay.h"
#include "tst_link_fixture.h"
#include "tst_poll_fixture.h"

#include "master.h"
#include "rtu_frame.h"
#include "rtu_timing.h"
#include "serial_line.h"
#include "serial_port.h"

#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <modbus/modbus.h>

#include <thread>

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
    void lateAnswerIsNotTakenForTheNext_data();
    void lateAnswerIsNotTakenForTheNext();
    void driveAnsweringLateGivesNoWrongValue();
    void lateAnswerIsNotLeftForTheNextMaster();
    void bytesBehindAnAnswerAreDiscarded_data();
    void bytesBehindAnAnswerAreDiscarded();
    void bytesWaitingBeforeARequestAreDiscarded();
    void strayBytesStartTheSilentIntervalAgain();
    void silenceCarriesOverOnlyOverASilentPort();
    void unknownExceptionCodesAreNamed_data();
    void unknownExceptionCodesAreNamed();
    void corruptAnswerIsAnError();
    void failuresSaidWithTheStationAndTheLine_data();
    void failuresSaidWithTheStationAndTheLine();
    void writeAnswerMustEchoAddressAndValue();
    void silentIntervalBeforeEachRequest_data();
    void silentIntervalBeforeEachRequest();
    void silentIntervalArithmetic_data();
    void silentIntervalArithmetic();
    void simulatedEntryComesFromTheProgram();
    void baudRateIsReadBack_data();
    void baudRateIsReadBack();
    void timeoutSettingsReachLibmodbus();
    void openFailureNamesTheError();
    void answerWithAnotherFunctionFails_data();
    void answerWithAnotherFunctionFails();
    void answerBeforeTheRequestIsOnTheLine_data();
    void answerBeforeTheRequestIsOnTheLine();
    void frameAfterAGoodAnswerIsCounted();
    void repeatedAnswersAreCaughtAroundTheRead_data();
    void repeatedAnswersAreCaughtAroundTheRead();
    void lateCopiesAreCaughtAroundARound_data();
    void lateCopiesAreCaughtAroundARound();
    void secondMasterIsPassedOver();
    void foreignFrameBeforeTheAnswerKeepsTheLine();
    void portThatIsGoneFailsAtOnce_data();
    void portThatIsGoneFailsAtOnce();
    void lineFailuresAreToldFromTheDrivesWord_data();
    void lineFailuresAreToldFromTheDrivesWord();

private:
    void openLink(const Modbusinis &settings);
    void openWithTimeout(std::chrono::milliseconds timeout);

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
    fixture::shortenTimings();
}

// A late answer must be told from the next one at any time-out; the tests
// of late answers take one long enough that the scheduler's delays on a
// busy machine stay small against it.
void TestLink::openWithTimeout(std::chrono::milliseconds timeout)
{
    linkTimings().responseTimeout = timeout;
    openLink(fixture::settingsFor(m_drive->devicePath()));
}

namespace {

// Distinct values in registers the drive has, so that an answer taken for
// the wrong request shows.
const QList<QPair<std::uint16_t, std::uint16_t>> kDistinctRegisters { { reg::Status, 3 }, { reg::Fault, 17 },
    { 0x1002, 5000 }, { 0x1003, 5400 }, { 0x1005, 123 }, { 0x1007, 9 } };

void giveDistinctValues(sim::SimulatedDrive &drive)
{
    for (const auto &[address, value] : kDistinctRegisters)
        drive.setRegisterValue(address, value);
}

} // namespace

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

void TestLink::lateAnswerIsNotTakenForTheNext_data()
{
    QTest::addColumn<int>("percentOfTimeout");
    QTest::newRow("just after the time-out") << 105;
    QTest::newRow("at 1.5 time-outs") << 150;
    QTest::newRow("at 1.9 time-outs") << 190;
}

// One late answer, then a drive that answers at once: every later read is
// the answer to its own request.
void TestLink::lateAnswerIsNotTakenForTheNext()
{
    QFETCH(int, percentOfTimeout);
    openWithTimeout(200ms);
    giveDistinctValues(*m_drive);
    m_drive->setReplyDelay(std::chrono::milliseconds(200 * percentOfTimeout / 100));
    QVERIFY(!linkReadRegister(0x1002).ok);
    m_drive->setReplyDelay(0ms);
    for (const auto &[address, value] : kDistinctRegisters) {
        const ReadResult read = linkReadRegister(address);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(read.values, QList<std::uint16_t> { value });
    }
}

// Every answer comes after the time-out: reads fail or give the right
// value, never another register's; once the link has seen the late
// answers it waits longer for them and says so once.
void TestLink::driveAnsweringLateGivesNoWrongValue()
{
    openWithTimeout(200ms);
    giveDistinctValues(*m_drive);
    m_drive->setReplyDelay(280ms);
    LogCatcher log;
    int good = 0;
    for (int round = 0; round < 2; ++round) {
        for (const auto &[address, value] : kDistinctRegisters) {
            const ReadResult read = linkReadRegister(address);
            if (read.ok) {
                QCOMPARE(read.values, QList<std::uint16_t> { value });
                ++good;
            }
        }
    }
    QVERIFY2(good >= 2 * kDistinctRegisters.size() - 2, qPrintable(QString::number(good)));
    QCOMPARE(client()->responseTimeout(), 400ms);
    QCOMPARE(log.take().filter(QStringLiteral("after the response time-out")).size(), 1);
}

// Closing the master after a failed read keeps the line guarded: the late
// answer does not reach the next master on the same port.
void TestLink::lateAnswerIsNotLeftForTheNextMaster()
{
    openWithTimeout(200ms);
    giveDistinctValues(*m_drive);
    m_drive->setReplyDelay(300ms);
    QVERIFY(!linkReadRegister(0x1002).ok);
    m_drive->setReplyDelay(0ms);
    openLink(fixture::settingsFor(m_drive->devicePath())); // the old master closes
    const ReadResult status = linkReadRegister(reg::Status);
    QVERIFY2(status.ok, qPrintable(status.error));
    QCOMPARE(status.values.first(), 3);
}

void TestLink::bytesBehindAnAnswerAreDiscarded_data()
{
    QTest::addColumn<sim::AnswerFault>("fault");
    QTest::newRow("answer twice") << sim::AnswerFault::Twice;
    QTest::newRow("second valid frame") << sim::AnswerFault::SecondFrame;
    QTest::newRow("noise byte") << sim::AnswerFault::TrailingByte;
}

// What follows an answer is discarded before the next request: every read
// is right and none fails.
void TestLink::bytesBehindAnAnswerAreDiscarded()
{
    QFETCH(sim::AnswerFault, fault);
    giveDistinctValues(*m_drive);
    m_drive->setAnswerFault(fault);
    for (const auto &[address, value] : kDistinctRegisters) {
        const ReadResult read = linkReadRegister(address);
        QVERIFY2(read.ok, qPrintable(read.error));
        QCOMPARE(read.values, QList<std::uint16_t> { value });
    }
    QCOMPARE(linkWriteRegisterError(reg::SetPoint, 5000), QString());
    m_drive->setAnswerFault(sim::AnswerFault::None);
    const ReadResult status = linkReadRegister(reg::Status);
    QVERIFY2(status.ok, qPrintable(status.error));
    QCOMPARE(status.values.first(), 3);
    QCOMPARE(client()->strayFrames(), std::uint64_t(kDistinctRegisters.size() + 1));
}

// A frame nobody asked for, waiting in the input, is not read as the answer.
void TestLink::bytesWaitingBeforeARequestAreDiscarded()
{
    m_drive->setRegisterValue(reg::Status, 3);
    m_drive->sendUnasked({ 0x01, 0x03, 0x02, 0xDE, 0xAD });
    const ReadResult status = linkReadRegister(reg::Status);
    QVERIFY2(status.ok, qPrintable(status.error));
    QCOMPARE(status.values.first(), 3);
    QCOMPARE(client()->strayFrames(), std::uint64_t(1));
}

// Bytes on the line during the silent interval start it again: the next
// request keeps the full interval of silence behind them.
void TestLink::strayBytesStartTheSilentIntervalAgain()
{
    m_drive->setLineSettings({ 4800, 8, 'N', 1 });
    openLink(fixture::settingsFor(m_drive->devicePath(), 4800));
    const auto interval = client()->silentInterval();
    for (int i = 0; i < 3; ++i) {
        const ReadResult read = linkReadRegister(reg::Status);
        QVERIFY2(read.ok, qPrintable(read.error));
        std::this_thread::sleep_for(interval / 2); // in the middle of the interval
        m_drive->sendUnasked({ 0x00 });
    }
    QVERIFY(linkReadRegister(reg::Status).ok);
    const auto requests = m_drive->requests();
    QCOMPARE(requests.size(), std::size_t(4));
    for (std::size_t i = 1; i < requests.size(); ++i)
        QVERIFY2(requests[i].gapBefore >= interval,
            qPrintable(QStringLiteral("gap %1 us after the stray byte").arg(requests[i].gapBefore.count())));
}

// A master that takes over the port from another counts the silence that
// one heard, but not over bytes that came in between.
void TestLink::silenceCarriesOverOnlyOverASilentPort()
{
    sim::SimulatedDrive drive(m_profile); // a port the link does not hold
    drive.setLineSettings({ 4800, 8, 'N', 1 });
    QVERIFY(drive.start());
    const Modbusinis settings = fixture::settingsFor(drive.devicePath(), 4800);
    std::chrono::steady_clock::time_point heard;
    {
        ModbusMaster before(settings);
        QCOMPARE(before.open(), QString());
        QVERIFY(before.readHoldingRegisters(1, reg::Status).ok);
        heard = before.lineHeardAt();
    }
    drive.sendUnasked({ 0x00, 0x01 }); // waiting when the port is opened again
    ModbusMaster after(settings);
    QCOMPARE(after.open(), QString());
    after.continueSilence(heard);
    QVERIFY(after.readHoldingRegisters(1, reg::Status).ok);
    QCOMPARE(after.strayFrames(), std::uint64_t(1));
    const auto requests = drive.requests();
    QCOMPARE(requests.size(), std::size_t(2));
    QVERIFY2(requests[1].gapBefore >= after.silentInterval(),
        qPrintable(QStringLiteral("gap %1 us after the stray bytes").arg(requests[1].gapBefore.count())));
}

void TestLink::unknownExceptionCodesAreNamed_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("illegal data address") << 2 << QString::fromLocal8Bit(modbus_strerror(EMBXILADD));
    // A gateway's two exceptions say that the gateway speaks, not the drive.
    QTest::newRow("gateway path")
        << 10
        << "the gateway cannot pass the request to its line now (gateway path unavailable: the line is busy, or the "
           "gateway has no route to this station)";
    QTest::newRow("gateway target")
        << 11
        << "the gateway got no answer from the drive at this station (gateway target device failed to respond: is a "
           "drive at this station, and are the gateway's line settings the drive's?)";
    QTest::newRow("code 0") << 0 << "exception code 0";
    QTest::newRow("code 12, not a CRC error") << 12 << "exception code 12";
    QTest::newRow("code 255") << 255 << "exception code 255";
}

void TestLink::unknownExceptionCodesAreNamed()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(ModbusMaster::exceptionText(code), text);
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

void TestLink::failuresSaidWithTheStationAndTheLine_data()
{
    QTest::addColumn<bool>("silent"); // else every answer with a bad CRC
    QTest::addColumn<QString>("said");
    QTest::newRow("switched off") << true << "the drive at station 1 does not answer (9600 8N1, time-out 100 ms)";
    QTest::newRow("corrupt answers") << false
                                     << QStringLiteral("the answer of the drive at station 1 was corrupt (%1; 9600 "
                                                       "8N1): check the wiring, the termination and the line settings")
                                            .arg(QString::fromLocal8Bit(modbus_strerror(EMBBADCRC)));
}

// A request that failed on the line is said with what the user can check;
// the drive's own word (an exception answer) stays as it is.
void TestLink::failuresSaidWithTheStationAndTheLine()
{
    QFETCH(bool, silent);
    QFETCH(QString, said);
    if (silent)
        m_drive->setSilent(true);
    else
        m_drive->setAnswerFault(sim::AnswerFault::BadCrc);
    const ReadResult failed = linkReadRegister(reg::Status);
    QVERIFY(!failed.ok);
    QCOMPARE(linkFailureText(failed.error), said);
    m_drive->setSilent(false);
    m_drive->setAnswerFault(sim::AnswerFault::None);
    const ReadResult refused = linkReadRegister(0x9000);
    QCOMPARE(linkFailureText(refused.error), ModbusMaster::exceptionText(2));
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

void TestLink::silentIntervalArithmetic_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<QString>("parity");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<qint64>("nanoseconds");
    // 3.5 characters of start, data, parity and stop bits up to 19200 baud;
    // a fixed 1.75 ms above.
    QTest::newRow("4800 8N1: 10 bits") << 4800 << 8 << "N" << 1 << qint64(7291667);
    QTest::newRow("9600 8N1: 10 bits") << 9600 << 8 << "N" << 1 << qint64(3645833);
    QTest::newRow("9600 8E1: 11 bits") << 9600 << 8 << "E" << 1 << qint64(4010417);
    QTest::newRow("9600 8N2: 11 bits") << 9600 << 8 << "N" << 2 << qint64(4010417);
    QTest::newRow("9600 8O2: 12 bits") << 9600 << 8 << "O" << 2 << qint64(4375000);
    QTest::newRow("9600 7N1: 9 bits") << 9600 << 7 << "N" << 1 << qint64(3281250);
    QTest::newRow("14400 8E1: 11 bits") << 14400 << 8 << "E" << 1 << qint64(2673611);
    QTest::newRow("19200 8N1: 10 bits") << 19200 << 8 << "N" << 1 << qint64(1822917);
    QTest::newRow("19200 8E1: parity bit 182 us") << 19200 << 8 << "E" << 1 << qint64(2005208);
    QTest::newRow("19200 7E1: 10 bits") << 19200 << 7 << "E" << 1 << qint64(1822917);
    QTest::newRow("19200 8E2: 12 bits") << 19200 << 8 << "E" << 2 << qint64(2187500);
    QTest::newRow("28800 8E1: fixed") << 28800 << 8 << "E" << 1 << qint64(1750000);
    QTest::newRow("38400 8N1: fixed") << 38400 << 8 << "N" << 1 << qint64(1750000);
    QTest::newRow("115200 8O2: fixed") << 115200 << 8 << "O" << 2 << qint64(1750000);
}

// The interval as arithmetic, in the timing model and in a master made
// for those line settings: a pseudo-terminal's timing cannot tell 182 us.
void TestLink::silentIntervalArithmetic()
{
    QFETCH(int, baud);
    QFETCH(int, dataBits);
    QFETCH(QString, parity);
    QFETCH(int, stopBits);
    QFETCH(qint64, nanoseconds);
    const char letter = parity.at(0).toLatin1();
    QVERIFY(std::abs(rtu::silentInterval(baud, dataBits, letter, stopBits).count() - nanoseconds) <= 1);
    const ModbusMaster master(
        fixture::settingsFor(m_drive->devicePath(), baud, dataBits, qPrintable(parity), stopBits));
    QVERIFY(std::abs(master.silentInterval().count() - nanoseconds) <= 1);
}

namespace {

// Runs the port list's simulated entry on a drive the test holds.
class TestPort final : public SimulatedPortProvider {
public:
    explicit TestPort(sim::SimulatedDrive &drive)
        : m_drive(drive)
    {
    }
    bool available() const override { return true; }
    QString start(const DRV_data &profile, const Modbusinis &settings, QString &) override
    {
        started << QStringLiteral("%1 %2").arg(profile.DRV_model_name).arg(settings.InverterAddress);
        return m_drive.devicePath();
    }
    void stop() override { started << QStringLiteral("stop"); }
    QStringList started;

private:
    sim::SimulatedDrive &m_drive;
};

} // namespace

// The link lists and opens the simulated entry only through what the
// program hands it.
void TestLink::simulatedEntryComesFromTheProgram()
{
    const auto listed = [] {
        const QList<SerialPortDetails> ports = comlist2();
        return std::any_of(
            ports.begin(), ports.end(), [](const SerialPortDetails &p) { return p.name == kSimulatedPortName; });
    };
    setSimulatedPortProvider(nullptr);
    QVERIFY(!listed());
    Modbusini = fixture::settingsFor(kSimulatedPortName, 9600, 8, "N", 1, 7);
    QVERIFY(!modbusinit().second.isEmpty());

    auto port = std::make_shared<TestPort>(*m_drive);
    setSimulatedPortProvider(port);
    QVERIFY(listed());
    m_drive->setRegisterValue(reg::Fault, 17);
    Modbusini = fixture::settingsFor(kSimulatedPortName, 9600, 8, "N", 1, 1);
    const auto [master, error] = modbusinit();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(master->deviceName(), m_drive->devicePath());
    QCOMPARE(linkReadRegister(reg::Fault).values, QList<std::uint16_t> { 17 });
    openLink(fixture::settingsFor(m_drive->devicePath()));
    QCOMPARE(port->started, (QStringList { QStringLiteral("TEST650 1"), QStringLiteral("stop") }));
    setSimulatedPortProvider(nullptr);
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

void TestLink::answerWithAnotherFunctionFails_data()
{
    QTest::addColumn<bool>("write");
    QTest::newRow("read answered as read input registers") << false;
    QTest::newRow("write answered as write single coil") << true;
}

// Right station, length and CRC, but another function: no value.
void TestLink::answerWithAnotherFunctionFails()
{
    QFETCH(bool, write);
    m_drive->setRegisterValue(reg::Fault, 17);
    m_drive->setAnswerFault(sim::AnswerFault::OtherFunction);
    if (write) {
        QVERIFY(!linkWriteRegisterError(reg::SetPoint, 5000).isEmpty());
    } else {
        const ReadResult read = linkReadRegister(reg::Fault);
        QVERIFY(!read.ok);
        QVERIFY(read.values.isEmpty());
    }
    m_drive->setAnswerFault(sim::AnswerFault::None);
    QCOMPARE(linkReadRegister(reg::Fault).values, QList<std::uint16_t> { 17 });
}

void TestLink::answerBeforeTheRequestIsOnTheLine_data()
{
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("repeatUs");
    QTest::newRow("9600: the copy 5 ms after the answer") << 9600 << 5000;
    QTest::newRow("2400: the copy 16 ms after the answer") << 2400 << 16000;
}

// Every answer comes twice: the copy arrives while the next request is
// still going out, so it cannot answer it. It is a copy of the answer
// taken last, which it does not make doubtful: it is passed over, the
// answer is awaited on, and every read gives its own register's value.
// The copies are counted and said once.
void TestLink::answerBeforeTheRequestIsOnTheLine()
{
    QFETCH(int, baud);
    QFETCH(int, repeatUs);
    m_drive->setLineSettings({ baud, 8, 'N', 1 });
    openLink(fixture::settingsFor(m_drive->devicePath(), baud));
    giveDistinctValues(*m_drive);
    m_drive->setRepeatAnswer(std::chrono::microseconds(repeatUs));
    LogCatcher log;
    // A copy that a busy machine held up past the next request's time on
    // the line is an answer by every sign a master can see; a round with
    // one is read again.
    int rounds = 0;
    for (int tries = 0; rounds < 2 && tries < 10; ++tries) {
        const std::size_t lateBefore = m_drive->lateRepeats();
        QStringList wrong;
        for (const auto &[address, value] : kDistinctRegisters) {
            const ReadResult read = linkReadRegister(address);
            if (read.values != QList<std::uint16_t> { value })
                wrong << QStringLiteral("0x%1 read as %2, holds %3")
                             .arg(address, 4, 16, QLatin1Char('0'))
                             .arg(read.ok ? QString::number(read.values.value(0)) : read.error)
                             .arg(value);
        }
        if (m_drive->lateRepeats() != lateBefore)
            continue;
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
        ++rounds;
    }
    QCOMPARE(rounds, 2);
    QVERIFY(client()->otherTalkerCount() > 0);
    QVERIFY(client()->strayFrames() >= std::uint64_t(rounds * kDistinctRegisters.size() - 1));
    QCOMPARE(log.take().filter(ModbusMaster::otherTalkerText()).size(), 1);
}

void TestLink::repeatedAnswersAreCaughtAroundTheRead_data()
{
    QTest::addColumn<int>("repeatMs");
    QTest::newRow("5 ms") << 5;
    QTest::newRow("20 ms") << 20;
    QTest::newRow("50 ms") << 50;
}

// A converter on the line sends every answer again G ms later: late enough
// to land after the next request is on the wire, where only its content
// can tell it. A read taken from such a copy is never left looking sure:
// the drive's true answer behind it is a frame nobody asked for, seen by
// the time the master has listened after the read.
void TestLink::repeatedAnswersAreCaughtAroundTheRead()
{
    QFETCH(int, repeatMs);
    m_drive->setLineTime(sim::LineSettings {});
    giveDistinctValues(*m_drive);
    fixture::LineRelay relay(m_drive->devicePath(), { 9600, std::chrono::milliseconds(repeatMs) });
    const QString started = relay.start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    openLink(fixture::settingsFor(relay.devicePath()));
    QStringList wrong;
    int sure = 0;
    for (int round = 0; round < 3; ++round) {
        for (const auto &[address, value] : kDistinctRegisters) {
            const std::uint64_t before = linkDoubtfulFrames();
            const ReadResult read = linkReadRegister(address);
            linkSettle();
            if (linkDoubtfulFrames() != before || !read.ok)
                continue;
            ++sure;
            if (read.values != QList<std::uint16_t> { value })
                wrong << QStringLiteral("0x%1 read as %2")
                             .arg(address, 4, 16, QLatin1Char('0'))
                             .arg(read.values.value(0));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    QVERIFY(relay.repeatsSent() > 0);
    QVERIFY(sure > 0);
}

void TestLink::lateCopiesAreCaughtAroundARound_data()
{
    QTest::addColumn<int>("repeatUs");
    // Just after the next request has left the wire (4 ms of silence and
    // 8.3 ms of request at 9600): the copy fits it and comes before its
    // true answer.
    QTest::newRow("13 ms") << 13000;
    QTest::newRow("16 ms") << 16000;
    QTest::newRow("20 ms") << 20000;
}

// A copy that comes after the next request is on the wire is taken for its
// answer, and each true answer for the one after, as in a polling round
// that listens only at its end. Such a round is never left looking sure:
// if nothing doubtful was counted around it, every value is right.
void TestLink::lateCopiesAreCaughtAroundARound()
{
    QFETCH(int, repeatUs);
    m_drive->setLineTime(sim::LineSettings {});
    giveDistinctValues(*m_drive);
    fixture::LineRelay relay(m_drive->devicePath(), { 9600, std::chrono::microseconds(repeatUs) });
    const QString started = relay.start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    openLink(fixture::settingsFor(relay.devicePath()));
    QStringList wrong;
    for (int round = 0; round < 6; ++round) {
        const std::uint64_t before = linkDoubtfulFrames();
        QStringList seen;
        for (const auto &[address, value] : kDistinctRegisters) {
            const ReadResult read = linkReadRegister(address);
            if (read.values != QList<std::uint16_t> { value })
                seen << QStringLiteral("0x%1 read as %2")
                            .arg(address, 4, 16, QLatin1Char('0'))
                            .arg(read.ok ? QString::number(read.values.value(0)) : read.error);
        }
        linkSettle();
        if (linkDoubtfulFrames() != before)
            continue;
        wrong << seen;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    QVERIFY(relay.repeatsSent() > 0);
}

// A second master (a PLC still connected) polls the same drive: its
// requests are seen and said once, the answers to them are not taken for
// this master's, and a read with its traffic around it is doubtful.
void TestLink::secondMasterIsPassedOver()
{
    m_drive->setLineTime(sim::LineSettings {});
    giveDistinctValues(*m_drive);
    m_drive->setRegisterValue(0x3001, 0x1234);
    fixture::LineRelay::Settings line;
    line.secondMaster = 37ms;
    fixture::LineRelay relay(m_drive->devicePath(), line);
    QVERIFY(relay.start().isEmpty());
    LogCatcher log;
    openLink(fixture::settingsFor(relay.devicePath()));
    QStringList wrong;
    for (int round = 0; round < 3; ++round) {
        for (const auto &[address, value] : kDistinctRegisters) {
            const std::uint64_t before = linkDoubtfulFrames();
            const ReadResult read = linkReadRegister(address);
            linkSettle();
            if (read.ok && linkDoubtfulFrames() == before && read.values != QList<std::uint16_t> { value })
                wrong << QStringLiteral("0x%1 read as %2")
                             .arg(address, 4, 16, QLatin1Char('0'))
                             .arg(read.values.value(0));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    QVERIFY(relay.secondMasterRequests() > 0);
    QVERIFY(client()->secondMasterRequests() > 0);
    QVERIFY(client()->doubtfulFrames() > 0);
    QCOMPARE(log.take().filter(ModbusMaster::secondMasterText()).size(), 1);
}

// A frame of another device that arrives while the request is still on the
// wire does not end the wait for the answer: the drive's answer, slow as it
// is, is this request's, and cannot pass for the next one's.
void TestLink::foreignFrameBeforeTheAnswerKeepsTheLine()
{
    linkTimings().responseTimeout = 1000ms;
    m_drive->setLineSettings({ 1200, 8, 'N', 1 });
    openLink(fixture::settingsFor(m_drive->devicePath(), 1200));
    giveDistinctValues(*m_drive);
    m_drive->setReplyDelay(300ms);
    // Another device's answer, sent as soon as the drive has the request:
    // at 1200 baud still within the request's 67 ms on the wire.
    m_drive->clearRequests();
    std::thread other([this] {
        if (m_drive->waitForRequests(1, 5000ms))
            m_drive->sendUnasked(rtu::frame({ 0x01, 0x03, 0x02, 0xDE, 0xAD }));
    });
    const ReadResult status = linkReadRegister(reg::Status);
    other.join();
    m_drive->setReplyDelay(0ms);
    const ReadResult fault = linkReadRegister(reg::Fault);
    QVERIFY(status.ok || fault.ok);
    if (status.ok)
        QCOMPARE(status.values, QList<std::uint16_t> { 3 });
    if (fault.ok)
        QCOMPARE(fault.values, QList<std::uint16_t> { 17 });
    QVERIFY(client()->otherTalkerCount() > 0);
}

// A frame in the silence after a good answer makes it doubtful: counted,
// and said once however often it happens; a lone noise byte is not a
// device talking.
void TestLink::frameAfterAGoodAnswerIsCounted()
{
    LogCatcher log;
    QVERIFY(linkReadRegister(reg::Status).ok);
    m_drive->sendUnasked({ 0x5A });
    QVERIFY(linkReadRegister(reg::Status).ok);
    QCOMPARE(client()->otherTalkerCount(), std::uint64_t(0));
    for (int i = 0; i < 2; ++i) {
        m_drive->sendUnasked({ 0x01, 0x03, 0x02, 0x00, 0x07, 0xF9, 0x86 });
        QVERIFY(linkReadRegister(reg::Status).ok);
    }
    QCOMPARE(client()->otherTalkerCount(), std::uint64_t(2));
    QCOMPARE(log.take().filter(ModbusMaster::otherTalkerText()).size(), 1);
}

void TestLink::portThatIsGoneFailsAtOnce_data()
{
    QTest::addColumn<bool>("whileWaiting");
    QTest::newRow("between requests") << false;
    QTest::newRow("while waiting for an answer") << true;
}

// The port hangs up: the request fails with the port's name, the port is
// closed, and every later request fails at once without a time-out; the
// link says it once.
void TestLink::portThatIsGoneFailsAtOnce()
{
    QFETCH(bool, whileWaiting);
    linkTimings().responseTimeout = 5000ms; // a time-out would fail the test by its length
    openLink(fixture::settingsFor(m_drive->devicePath()));
    const QString device = m_drive->devicePath();
    QVERIFY(linkReadRegister(reg::Status).ok);
    LogCatcher log;
    std::thread unplug;
    if (whileWaiting) {
        m_drive->setReplyDelay(60000ms);
        unplug = std::thread([this] {
            m_drive->waitForRequests(2, 5000ms);
            m_drive->stop();
        });
    } else {
        m_drive->stop();
    }
    QElapsedTimer clock;
    clock.start();
    const ReadResult first = linkReadRegister(reg::Status);
    if (unplug.joinable())
        unplug.join();
    QCOMPARE(first.error, serialport::goneText(device));
    QVERIFY(client()->isGone());
    QVERIFY(!client()->isOpen());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(linkReadRegister(reg::Fault).error, serialport::goneText(device));
    QCOMPARE(linkWriteRegisterError(reg::Command, reg::CmdDecelerateStop), serialport::goneText(device));
    QVERIFY2(clock.elapsed() < 4000, "a request waited for its time-out");
    QCOMPARE(log.take().filter(QStringLiteral("is gone")), QStringList { serialport::goneText(device) });
}

void TestLink::lineFailuresAreToldFromTheDrivesWord_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("lineFailure");
    QTest::newRow("no answer") << ModbusMaster::timeoutText() << true;
    QTest::newRow("bad CRC") << QString::fromLocal8Bit(modbus_strerror(EMBBADCRC)) << true;
    QTest::newRow("malformed answer") << QString::fromLocal8Bit(modbus_strerror(EMBBADDATA)) << true;
    QTest::newRow("babbling line") << ModbusMaster::lineBusyText() << true;
    QTest::newRow("answer too early") << ModbusMaster::earlyAnswerText() << true;
    QTest::newRow("port gone") << serialport::goneText(QStringLiteral("/dev/ttyUSB0")) << true;
    QTest::newRow("exception: illegal address") << ModbusMaster::exceptionText(2) << false;
    QTest::newRow("exception: illegal value") << ModbusMaster::exceptionText(3) << false;
    QTest::newRow("success") << QString() << false;
}

void TestLink::lineFailuresAreToldFromTheDrivesWord()
{
    QFETCH(QString, error);
    QFETCH(bool, lineFailure);
    QCOMPARE(ModbusMaster::isLineFailure(error), lineFailure);
}

QTEST_GUILESS_MAIN(TestLink)
#include "tst_link.moc"
