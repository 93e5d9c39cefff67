// Network port names and connections: what a name stands for, and the
// plain word when a connection cannot be made.
#include "master.h"
#include "net_fixture.h"
#include "net_port.h"

#include <QtTest>

#include <netdb.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(netport::Framing)

class TestNetPort : public QObject {
    Q_OBJECT

private slots:
    void networkPortNames_data();
    void networkPortNames();
    void addresses_data();
    void addresses();
    void notAnAddress_data();
    void notAnAddress();
    void connectFailures_data();
    void connectFailures();
    void lookupThatNeverAnswersKeepsTheLimit();
    void deviceNameKeepsNetworkAddresses();
};

void TestNetPort::networkPortNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("network");
    QTest::newRow("gateway") << "tcp://10.0.0.5" << true;
    QTest::newRow("device server") << "rtu+tcp://10.0.0.5:4001" << true;
    QTest::newRow("upper case scheme") << "TCP://10.0.0.5" << true;
    QTest::newRow("serial port") << "ttyUSB0" << false;
    QTest::newRow("device path") << "/dev/ttyS0" << false;
    QTest::newRow("windows port") << "COM3" << false;
    QTest::newRow("simulated drive") << "vfd-sim" << false;
    // The scheme must open the name: the same scheme text after a prefix leaves the name a serial
    // port.
    QTest::newRow("a name with tcp in it") << "ttytcp://" << false;
}

void TestNetPort::networkPortNames()
{
    QFETCH(QString, name);
    QFETCH(bool, network);
    QCOMPARE(netport::isNetworkPort(name), network);
}

void TestNetPort::addresses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<netport::Framing>("framing");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("text"); // as messages name it, port always given
    QTest::newRow("gateway, port 502 unless given")
        << "tcp://192.168.1.20" << netport::Framing::ModbusTcp << "192.168.1.20" << 502 << "tcp://192.168.1.20:502";
    QTest::newRow("gateway with port") << "tcp://127.0.0.1:1502" << netport::Framing::ModbusTcp << "127.0.0.1" << 1502
                                       << "tcp://127.0.0.1:1502";
    QTest::newRow("gateway by name") << "tcp://gw.plant.example:503" << netport::Framing::ModbusTcp
                                     << "gw.plant.example" << 503 << "tcp://gw.plant.example:503";
    QTest::newRow("device server") << "rtu+tcp://127.0.0.1:4001" << netport::Framing::RtuFrames << "127.0.0.1" << 4001
                                   << "rtu+tcp://127.0.0.1:4001";
    // Brackets only delimit an IPv6 host: the parsed host drops them and the shown text puts them
    // back before the port.
    QTest::newRow("IPv6 in brackets") << "tcp://[::1]:1502" << netport::Framing::ModbusTcp << "::1" << 1502
                                      << "tcp://[::1]:1502";
    QTest::newRow("IPv6 without port") << "tcp://[::1]" << netport::Framing::ModbusTcp << "::1" << 502
                                       << "tcp://[::1]:502";
    // 65535 is the top of the 16-bit port range and is still accepted; 65536 is rejected in
    // notAnAddress_data.
    QTest::newRow("highest port") << "rtu+tcp://h:65535" << netport::Framing::RtuFrames << "h" << 65535
                                  << "rtu+tcp://h:65535";
}

void TestNetPort::addresses()
{
    QFETCH(QString, name);
    QFETCH(netport::Framing, framing);
    QFETCH(QString, host);
    QFETCH(int, port);
    QString error;
    // The result tests false when the name is rejected, with error filled in; QVERIFY2 prints that
    // text so a failing row shows why.
    const auto address = netport::parseAddress(name, error);
    QVERIFY2(address, qPrintable(error));
    QCOMPARE(address->framing, framing);
    QCOMPARE(address->host, host);
    QCOMPARE(address->port, port);
    QFETCH(QString, text);
    // The shown text always names the port, so the default 502 appears even when the name left it
    // out.
    QCOMPARE(netport::addressText(*address), text);
}

// Every row is a name parseAddress must reject: no host, rtu+tcp without a port, a port outside
// 1..65535 or not plain digits (a sign counts as not plain), anything after the port, or an IPv6
// host without closed brackets.
void TestNetPort::notAnAddress_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("no host") << "tcp://";
    QTest::newRow("no host, a port") << "tcp://:502";
    QTest::newRow("device server without port") << "rtu+tcp://127.0.0.1";
    QTest::newRow("port 0") << "tcp://127.0.0.1:0";
    QTest::newRow("port too high") << "tcp://127.0.0.1:65536";
    QTest::newRow("port not a number") << "tcp://127.0.0.1:http";
    QTest::newRow("empty port") << "tcp://127.0.0.1:";
    QTest::newRow("signed port") << "tcp://127.0.0.1:+502";
    QTest::newRow("a path after the host") << "tcp://127.0.0.1:502/x";
    QTest::newRow("IPv6 without brackets") << "tcp://::1:502";
    QTest::newRow("unclosed bracket") << "tcp://[::1:502";
}

void TestNetPort::notAnAddress()
{
    QFETCH(QString, name);
    QString error;
    QVERIFY(!netport::parseAddress(name, error));
    // Whatever the reason, the error must begin with the name as typed followed by ": give the ",
    // so the user sees which name was refused.
    QVERIFY2(error.startsWith(name + QStringLiteral(": give the ")), qPrintable(error));
}

void TestNetPort::connectFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("reason");
    // The rows expect the connection refused on this loopback port, so no test here depends on a
    // time-out.
    const QString closed = QStringLiteral("tcp://127.0.0.1:%1").arg(netfixture::closedLoopbackPort());
    QTest::newRow("nobody listens") << closed << closed << "connection refused";
    const QString server = QStringLiteral("rtu+tcp://127.0.0.1:%1").arg(netfixture::closedLoopbackPort());
    QTest::newRow("device server nobody runs") << server << server << "connection refused";
    // A gateway's port left out is named: the user may not know it is 502.
    QTest::newRow("gateway without a port") << "tcp://127.0.0.1"
                                            << "tcp://127.0.0.1:502"
                                            << "connection refused";
    // The .invalid domain never resolves; the lookup needs no network.
    QTest::newRow("unknown host") << "tcp://nohost.invalid"
                                  << "tcp://nohost.invalid:502"
                                  << "host unknown";
}

void TestNetPort::connectFailures()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(QString, reason);
    QString error;
    const auto address = netport::parseAddress(name, error);
    QVERIFY(address);
    // connectTo returns a socket descriptor, or -1 with error set; each row expects -1.
    const int fd = netport::connectTo(*address, 2s, error);
    // A descriptor from a connect that succeeded is closed before judging it, so a skipped or
    // failed row leaves no socket open.
    if (fd >= 0)
        ::close(fd);
    // Only the rows falling back to 502 can meet a real listener on this machine, since the test
    // cannot choose that port; such a row is skipped instead of failed.
    if (fd >= 0 && address->port == netport::kModbusTcpPort)
        QSKIP("something on this machine listens on port 502");
    QCOMPARE(fd, -1);
    QCOMPARE(error, QStringLiteral("cannot connect to %1: %2").arg(shown, reason));
}

// A resolver that never answers: the connection gives up at its limit,
// and the caller sleeps meanwhile instead of spinning on the lookup.
void TestNetPort::lookupThatNeverAnswersKeepsTheLimit()
{
    // Keeps the fake resolver blocked until the test opens it after connectTo has returned.
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    // The shared pointer keeps the gate alive for a lookup that is still blocked in another thread
    // after connectTo has given up.
    const auto gate = std::make_shared<Gate>();
    // The fake resolver ignores its arguments, blocks until the gate opens and then reports a
    // temporary failure, playing a lookup that never answers in time.
    netport::setResolver([gate](const char *, const char *, const addrinfo *, addrinfo **) {
        std::unique_lock lock(gate->mutex);
        gate->opened.wait(lock, [&gate] { return gate->open; });
        return EAI_AGAIN;
    });
    QString error;
    const auto address = netport::parseAddress(QStringLiteral("tcp://gateway.example:1502"), error);
    QVERIFY(address);
    timespec cpuBefore {}, cpuAfter {};
    // Thread CPU time is taken around the call to show the caller slept: busy polling through 300
    // ms would use far more than the 30 ms allowed below.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuBefore);
    QElapsedTimer clock;
    clock.start();
    const int fd = netport::connectTo(*address, 300ms, error);
    const qint64 took = clock.elapsed();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpuAfter);
    // The resolver is restored before the gate opens, so later lookups go to the real one; opening
    // the gate lets the blocked lookup return and its thread end.
    netport::setResolver(nullptr);
    {
        std::lock_guard lock(gate->mutex);
        gate->open = true;
    }
    gate->opened.notify_all();
    QCOMPARE(fd, -1);
    QCOMPARE(error, QStringLiteral("cannot connect to tcp://gateway.example:1502: no answer to the host name lookup"));
    // The wait must reach the 300 ms limit, less 10 ms of timer slack, yet stay well under 1.5 s,
    // so connectTo neither gave up early nor waited on the resolver.
    QVERIFY2(took >= 290 && took < 1500, qPrintable(QString::number(took)));
    // Both the seconds and the nanoseconds differences are turned into milliseconds; e.g. 0 s and
    // 2,500,000 ns give 2.5 ms.
    const double cpuMs = (cpuAfter.tv_sec - cpuBefore.tv_sec) * 1e3 + (cpuAfter.tv_nsec - cpuBefore.tv_nsec) / 1e6;
    QVERIFY2(cpuMs < 30, qPrintable(QStringLiteral("%1 ms of CPU while waiting").arg(cpuMs)));
}

// Network names pass through unchanged on either platform, while a bare serial name on Linux gains
// the /dev/ prefix.
void TestNetPort::deviceNameKeepsNetworkAddresses()
{
    QCOMPARE(deviceNameFor(QStringLiteral("tcp://127.0.0.1:1502"), DevicePlatform::Linux),
        QStringLiteral("tcp://127.0.0.1:1502"));
    QCOMPARE(deviceNameFor(QStringLiteral("rtu+tcp://h:1"), DevicePlatform::Windows), QStringLiteral("rtu+tcp://h:1"));
    QCOMPARE(deviceNameFor(QStringLiteral("ttyS0"), DevicePlatform::Linux), QStringLiteral("/dev/ttyS0"));
}

QTEST_GUILESS_MAIN(TestNetPort)
#include "tst_net_port.moc"
