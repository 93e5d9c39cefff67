// The master on network ports: a Modbus TCP gateway and a serial device
// server carrying RTU frames, each played by the simulated drive behind a
// TCP server on the loopback interface. The callers' operations work as on
// a serial port; a connection that breaks marks the port gone, and the
// program's link reconnects by itself.
#include "tst_link_fixture.h"
#include "tst_poll_fixture.h"

#include "link_runtime.h"
#include "master.h"
#include "poll_task.h"
#include "tcp_server.h"

#include "serial_port.h"

#include <QTemporaryDir>
#include <QtTest>
#include <modbus/modbus.h>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(sim::TcpFraming)

namespace {

// The simulated drive behind a TCP server of one framing.
struct NetDrive {
    NetDrive(const DRV_data &profile, sim::TcpFraming framing, std::uint8_t station = 1)
        : drive(profile, station)
        , server(framing, [this](const std::uint8_t *frame, std::size_t length) { return answer(frame, length); })
    {
        drive.setDynamics(false);
    }
    std::vector<std::uint8_t> answer(const std::uint8_t *frame, std::size_t length)
    {
        // A device server reset in the middle of a transfer: the
        // connection ends where the answer would be.
        if (dropAfter.fetch_sub(1) == 0) {
            server.dropConnections();
            return {};
        }
        return drive.answerRequest(frame, length);
    }
    Modbusinis settings(std::uint8_t station = 1) const
    {
        return fixture::settingsFor(server.address(), 9600, 8, "N", 1, station);
    }

    sim::SimulatedDrive drive;
    sim::TcpServer server;
    std::atomic<long> dropAfter { -1 }; // answers before the connection is dropped
};

void addTransports()
{
    QTest::addColumn<sim::TcpFraming>("framing");
    QTest::newRow("Modbus TCP gateway") << sim::TcpFraming::ModbusTcp;
    QTest::newRow("RTU over TCP") << sim::TcpFraming::RtuFrames;
}

int writesTo(const std::vector<sim::Request> &requests, std::uint16_t address, std::uint16_t value)
{
    return int(std::count_if(requests.begin(), requests.end(),
        [&](const sim::Request &r) { return r.function == 0x06 && r.address == address && r.value == value; }));
}

} // namespace

class TestNetLink : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void readsAndWritesAsOnALine_data();
    void readsAndWritesAsOnALine();
    void stationIsTheUnitIdentifier_data();
    void stationIsTheUnitIdentifier();
    void ownResponseTimeoutAndNoLineTime_data();
    void ownResponseTimeoutAndNoLineTime();
    void noSerialStepsOnTheNetwork_data();
    void noSerialStepsOnTheNetwork();
    void refusedConnectionNamesTheAddress_data();
    void refusedConnectionNamesTheAddress();
    void lateAnswerNeverPassesForTheNext_data();
    void lateAnswerNeverPassesForTheNext();
    void resetConnectionMarksThePortGone_data();
    void resetConnectionMarksThePortGone();
    void programReconnectsWhenTheAddressAnswersAgain_data();
    void programReconnectsWhenTheAddressAnswersAgain();
    void gatewayExceptionsAreLineFailures();

private:
    DRV_data m_profile;
    RecordingView m_view;
    std::uint64_t m_restarts = 0;
};

void TestNetLink::initTestCase()
{
    fixture::shortenTimings();
    linkTimings().networkResponseTimeout = 200ms;
    linkTimings().connectTimeout = 1s;
    m_profile = fixture::profile();
    setActiveProfile(m_profile);
    setPollView(&m_view);
}

void TestNetLink::cleanupTestCase()
{
    pollTaskShutdown();
    setPollView(nullptr);
}

void TestNetLink::readsAndWritesAsOnALine_data()
{
    addTransports();
}

void TestNetLink::readsAndWritesAsOnALine()
{
    QFETCH(sim::TcpFraming, framing);
    NetDrive net(m_profile, framing);
    QVERIFY2(net.server.start(QStringLiteral("127.0.0.1"), 0), qPrintable(net.server.errorText()));
    ModbusMaster master(net.settings());
    QCOMPARE(master.open(), QString());
    QVERIFY(master.isNetwork());

    QCOMPARE(master.writeSingleRegister(1, 0xF00E, 6000), QString());
    const ReadResult one = master.readHoldingRegisters(1, 0xF00E);
    QVERIFY2(one.ok, qPrintable(one.error));
    QCOMPARE(one.values, QList<std::uint16_t> { 6000 });
    QCOMPARE(master.writeMultipleRegisters(1, 0xF017, { 123, 456 }), QString());
    const ReadResult two = master.readHoldingRegisters(1, 0xF017, 2);
    QVERIFY2(two.ok, qPrintable(two.error));
    QCOMPARE(two.values, (QList<std::uint16_t> { 123, 456 }));
    // The drive's refusal comes through as on the line.
    QCOMPARE(master.writeSingleRegister(1, 0xF00E, 1), ModbusMaster::exceptionText(3));
    const ReadResult missing = master.readHoldingRegisters(1, 0x7777);
    QCOMPARE(missing.error, ModbusMaster::exceptionText(2));
    QCOMPARE(master.counters().answered, std::uint64_t(6));
}

void TestNetLink::stationIsTheUnitIdentifier_data()
{
    addTransports();
}

// A drive at station 7 answers requests to 7 only: the station travels as
// the unit identifier (or the RTU frame's address) and the answer is taken
// only from the station asked.
void TestNetLink::stationIsTheUnitIdentifier()
{
    QFETCH(sim::TcpFraming, framing);
    NetDrive net(m_profile, framing, 7);
    QVERIFY(net.server.start(QStringLiteral("127.0.0.1"), 0));
    ModbusMaster master(net.settings(7));
    QCOMPARE(master.open(), QString());
    net.drive.setRegisterValue(reg::Status, 3);
    const ReadResult own = master.readHoldingRegisters(7, reg::Status);
    QVERIFY2(own.ok, qPrintable(own.error));
    QCOMPARE(own.values, QList<std::uint16_t> { 3 });
    const ReadResult other = master.readHoldingRegisters(6, reg::Status);
    QVERIFY(!other.ok);
    QCOMPARE(other.error, ModbusMaster::timeoutText());
    QCOMPARE(net.drive.requests().size(), std::size_t(1));
}

void TestNetLink::ownResponseTimeoutAndNoLineTime_data()
{
    addTransports();
}

void TestNetLink::ownResponseTimeoutAndNoLineTime()
{
    QFETCH(sim::TcpFraming, framing);
    NetDrive net(m_profile, framing);
    QVERIFY(net.server.start(QStringLiteral("127.0.0.1"), 0));
    ModbusMaster master(net.settings());
    QCOMPARE(master.responseTimeout(), std::chrono::milliseconds(200));
    QCOMPARE(master.silentInterval(), std::chrono::nanoseconds(0));
    QCOMPARE(master.open(), QString());
    QCOMPARE(master.lineBaudRate(), 0);
    // A serial port keeps the serial time-out.
    ModbusMaster serial(fixture::settingsFor(QStringLiteral("/nonexistent/ttyNONE")));
    QCOMPARE(serial.responseTimeout(), std::chrono::milliseconds(100));
    QVERIFY(!serial.isNetwork());
}

// The lock files of serial programs and the line settings are the device
// server's business: a network port leaves no lock behind, whatever the
// baud rate says (one without a termios constant would be refused).
void TestNetLink::noSerialStepsOnTheNetwork_data()
{
    addTransports();
}

void TestNetLink::noSerialStepsOnTheNetwork()
{
    QFETCH(sim::TcpFraming, framing);
    QTemporaryDir locks;
    QVERIFY(locks.isValid());
    serialport::systemPaths().lockDir = locks.path();
    NetDrive net(m_profile, framing);
    QVERIFY(net.server.start(QStringLiteral("127.0.0.1"), 0));
    Modbusinis settings = net.settings();
    settings.BaudRate = 14400;
    ModbusMaster master(settings);
    QCOMPARE(master.open(), QString());
    QVERIFY(master.readHoldingRegisters(1, reg::Status).ok);
    QCOMPARE(QDir(locks.path()).entryList(QDir::Files), QStringList {});
    // A second master on the same address is another connection, not a
    // port in use.
    ModbusMaster second(net.settings());
    QCOMPARE(second.open(), QString());
    serialport::systemPaths() = serialport::SystemPaths {};
}

void TestNetLink::refusedConnectionNamesTheAddress_data()
{
    addTransports();
}

void TestNetLink::refusedConnectionNamesTheAddress()
{
    QFETCH(sim::TcpFraming, framing);
    QString address;
    {
        NetDrive net(m_profile, framing);
        QVERIFY(net.server.start(QStringLiteral("127.0.0.1"), 0));
        address = net.server.address();
    } // nobody listens there now
    ModbusMaster master(fixture::settingsFor(address));
    QCOMPARE(master.open(), QStringLiteral("cannot connect to %1: connection refused").arg(address));
    QVERIFY(!master.isOpen());
    QCOMPARE(master.readHoldingRegisters(1, reg::Status).error, ModbusMaster::notOpenText());
}

void TestNetLink::lateAnswerNeverPassesForTheNext_data()
{
    addTransports();
}

// The drive answers after the time-out: the late answer arrives while the
// master waits out its guard and is discarded; the next request gets its
// own answer, never the late one.
void TestNetLink::lateAnswerNeverPassesForTheNext()
{
    QFETCH(sim::TcpFraming, framing);
    NetDrive net(m_profile, framing);
    QVERIFY(net.server.start(QStringLiteral("127.0.0.1"), 0));
    net.drive.setRegisterValue(reg::Status, 3);
    net.drive.setRegisterValue(reg::Fault, 17);
    ModbusMaster master(net.settings());
    QCOMPARE(master.open(), QString());
    net.server.setReplyDelay(300ms);
    const ReadResult late = master.readHoldingRegisters(1, reg::Status);
    QCOMPARE(late.error, ModbusMaster::timeoutText());
    net.server.setReplyDelay(0ms);
    const ReadResult next = master.readHoldingRegisters(1, reg::Fault);
    QVERIFY2(next.ok, qPrintable(next.error));
    QCOMPARE(next.values, QList<std::uint16_t> { 17 });
    QCOMPARE(master.strayFrames(), std::uint64_t(1));
}

void TestNetLink::resetConnectionMarksThePortGone_data()
{
    addTransports();
}

// The device server drops the connection in the middle of a run of reads:
// the read fails at once as a port that is gone, said once, and so do the
// reads after it; reopen() connects again.
void TestNetLink::resetConnectionMarksThePortGone()
{
    QFETCH(sim::TcpFraming, framing);
    NetDrive net(m_profile, framing);
    QVERIFY(net.server.start(QStringLiteral("127.0.0.1"), 0));
    LogCatcher log;
    ModbusMaster master(net.settings());
    QCOMPARE(master.open(), QString());
    net.dropAfter = 3;
    QElapsedTimer timer;
    timer.start();
    QString error;
    int good = 0;
    for (; good < 10; ++good) {
        const ReadResult read = master.readHoldingRegisters(1, reg::Status);
        if (!read.ok) {
            error = read.error;
            break;
        }
    }
    QCOMPARE(good, 3);
    QCOMPARE(error, serialport::goneText(net.server.address()));
    QVERIFY2(timer.elapsed() < 150, "the broken connection was waited for as a time-out");
    QVERIFY(master.isGone());
    QCOMPARE(master.readHoldingRegisters(1, reg::Status).error, serialport::goneText(net.server.address()));
    QCOMPARE(log.take().filter(QStringLiteral("is gone")).size(), 1);

    QCOMPARE(master.reopen(), QString());
    QVERIFY(master.readHoldingRegisters(1, reg::Status).ok);
    QCOMPARE(master.reopenings(), std::uint64_t(1));
    QCOMPARE(net.server.connectionsTaken(), std::size_t(2));
}

void TestNetLink::programReconnectsWhenTheAddressAnswersAgain_data()
{
    addTransports();
}

// The gateway goes away and comes back at the same address: the link says
// once each way, shows the link lost meanwhile, and polls on by itself with
// its start writes repeated.
void TestNetLink::programReconnectsWhenTheAddressAnswersAgain()
{
    QFETCH(sim::TcpFraming, framing);
    auto first = std::make_unique<NetDrive>(m_profile, framing);
    QVERIFY(first->server.start(QStringLiteral("127.0.0.1"), 0));
    const int port = first->server.port();
    const QString address = first->server.address();
    LogCatcher log;
    Modbusini = first->settings();
    modbusRun();
    QVERIFY(linkWaitForRestarts(++m_restarts, 2s));
    QVERIFY(client()->isOpen());
    QStringList calls;
    QTRY_VERIFY_WITH_TIMEOUT((calls << m_view.take()).contains(QStringLiteral("lamp COM on")), 2000);

    first.reset(); // the gateway is gone
    calls.clear();
    QTRY_VERIFY_WITH_TIMEOUT((calls << m_view.take()).contains(QStringLiteral("lamp COM off")), 2000);
    QVERIFY(client()->isGone());

    auto second = std::make_unique<NetDrive>(m_profile, framing);
    QVERIFY2(second->server.start(QStringLiteral("127.0.0.1"), port), qPrintable(second->server.errorText()));
    QTRY_VERIFY_WITH_TIMEOUT(writesTo(second->drive.requests(), 0x0006, 7) == 1, 3000);
    QCOMPARE(writesTo(second->drive.requests(), 0x0004, 2), 1);
    calls.clear();
    QTRY_VERIFY_WITH_TIMEOUT((calls << m_view.take()).contains(QStringLiteral("lamp COM on")), 2000);
    QVERIFY(!client()->isGone());
    const QStringList lines = log.take();
    QCOMPARE(lines.filter(QStringLiteral("is gone")), QStringList { serialport::goneText(address) });
    QCOMPARE(lines.filter(QStringLiteral("is back")).size(), 1);
    QCOMPARE(lines.filter(QStringLiteral("cannot connect")).size(), 0);
    // Closed before the drive goes, so the next row starts without a link.
    Modbusini = fixture::settingsFor(QStringLiteral("/nonexistent/ttyNONE"));
    modbusRun();
    QVERIFY(linkWaitForRestarts(++m_restarts, 2s));
}

// A gateway's own two answers reach the caller in its words and count as
// line failures: a unit it lacks (after the gateway's wait on its line),
// and a request it cannot queue while its line is busy with another
// master's.
void TestNetLink::gatewayExceptionsAreLineFailures()
{
    NetDrive net(m_profile, sim::TcpFraming::ModbusTcp);
    net.server.setUnits([](std::uint8_t unit) { return unit == 1; }, 20ms);
    net.server.setReplyDelay(150ms);
    net.server.setGatewayQueue(0);
    QVERIFY(net.server.start(QStringLiteral("127.0.0.1"), 0));
    ModbusMaster master(net.settings());
    ModbusMaster other(net.settings());
    QCOMPARE(master.open(), QString());
    QCOMPARE(other.open(), QString());
    const ReadResult lacking = master.readHoldingRegisters(9, reg::Status);
    QCOMPARE(lacking.error, ModbusMaster::exceptionText(MODBUS_EXCEPTION_GATEWAY_TARGET));
    QVERIFY(ModbusMaster::isLineFailure(lacking.error));
    QVERIFY(net.drive.requests().empty());

    ReadResult onTheLine;
    std::thread first([&] { onTheLine = master.readHoldingRegisters(1, reg::Status); });
    const auto giveUp = std::chrono::steady_clock::now() + 2s;
    while (net.drive.requests().empty() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(1ms);
    const ReadResult queued = other.readHoldingRegisters(1, reg::Status);
    first.join();
    QVERIFY2(onTheLine.ok, qPrintable(onTheLine.error));
    QCOMPARE(queued.error, ModbusMaster::exceptionText(MODBUS_EXCEPTION_GATEWAY_PATH));
    QVERIFY(ModbusMaster::isLineFailure(queued.error));
}

QTEST_GUILESS_MAIN(TestNetLink)
#include "tst_net_link.moc"
