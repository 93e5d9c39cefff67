// Network port names and connections: what a name stands for, and the
// plain word when a connection cannot be made.
#include "master.h"
#include "net_fixture.h"
#include "net_port.h"

#include <QtTest>

#include <unistd.h>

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
    QTest::newRow("gateway, port 502 unless given")
        << "tcp://192.168.1.20" << netport::Framing::ModbusTcp << "192.168.1.20" << 502;
    QTest::newRow("gateway with port") << "tcp://127.0.0.1:1502" << netport::Framing::ModbusTcp << "127.0.0.1" << 1502;
    QTest::newRow("gateway by name") << "tcp://gw.plant.example:503" << netport::Framing::ModbusTcp
                                     << "gw.plant.example" << 503;
    QTest::newRow("device server") << "rtu+tcp://127.0.0.1:4001" << netport::Framing::RtuFrames << "127.0.0.1" << 4001;
    QTest::newRow("IPv6 in brackets") << "tcp://[::1]:1502" << netport::Framing::ModbusTcp << "::1" << 1502;
    QTest::newRow("IPv6 without port") << "tcp://[fe80::1]" << netport::Framing::ModbusTcp << "fe80::1" << 502;
    QTest::newRow("highest port") << "rtu+tcp://h:65535" << netport::Framing::RtuFrames << "h" << 65535;
}

void TestNetPort::addresses()
{
    QFETCH(QString, name);
    QFETCH(netport::Framing, framing);
    QFETCH(QString, host);
    QFETCH(int, port);
    QString error;
    const auto address = netport::parseAddress(name, error);
    QVERIFY2(address, qPrintable(error));
    QCOMPARE(address->framing, framing);
    QCOMPARE(address->host, host);
    QCOMPARE(address->port, port);
}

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
    QVERIFY2(error.startsWith(name + QStringLiteral(": give the ")), qPrintable(error));
}

void TestNetPort::connectFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    const QString closed = QStringLiteral("tcp://127.0.0.1:%1").arg(netfixture::closedLoopbackPort());
    QTest::newRow("nobody listens") << closed << "connection refused";
    QTest::newRow("device server nobody runs")
        << QStringLiteral("rtu+tcp://127.0.0.1:%1").arg(netfixture::closedLoopbackPort()) << "connection refused";
    // The .invalid domain never resolves; the lookup needs no network.
    QTest::newRow("unknown host") << "tcp://nohost.invalid"
                                  << "host unknown";
}

void TestNetPort::connectFailures()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QString error;
    const auto address = netport::parseAddress(name, error);
    QVERIFY(address);
    const int fd = netport::connectTo(name, *address, 2s, error);
    if (fd >= 0)
        ::close(fd);
    QCOMPARE(fd, -1);
    QCOMPARE(error, QStringLiteral("cannot connect to %1: %2").arg(name, reason));
}

void TestNetPort::deviceNameKeepsNetworkAddresses()
{
    QCOMPARE(deviceNameFor(QStringLiteral("tcp://127.0.0.1:1502"), DevicePlatform::Linux),
        QStringLiteral("tcp://127.0.0.1:1502"));
    QCOMPARE(deviceNameFor(QStringLiteral("rtu+tcp://h:1"), DevicePlatform::Windows), QStringLiteral("rtu+tcp://h:1"));
    QCOMPARE(deviceNameFor(QStringLiteral("ttyS0"), DevicePlatform::Linux), QStringLiteral("/dev/ttyS0"));
}

QTEST_GUILESS_MAIN(TestNetPort)
#include "tst_net_port.moc"
