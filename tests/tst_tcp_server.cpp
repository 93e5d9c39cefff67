// The simulated drive's TCP serving, seen from a plain socket: the Modbus
// TCP answer carries the request's transaction identifier and unit back;
// RTU frames over the stream are answered with their CRC, and a garbled
// frame or another station's gets nothing, as on the line.
#include "rtu_frame.h"
#include "tcp_server.h"

#include <QtTest>

#include <netinet/in.h>
#include <sys/poll.h>
#include <sys/socket.h>
#include <unistd.h>

using Bytes = std::vector<std::uint8_t>;

Q_DECLARE_METATYPE(Bytes)

namespace {

// Answers a read of one register at station 5 with the register's address
// as its value; nothing for other stations.
Bytes station5(const std::uint8_t *frame, std::size_t length)
{
    if (length < 6 || frame[0] != 5 || frame[1] != 0x03)
        return {};
    return { 5, 0x03, 2, frame[2], frame[3] };
}

int connectTo(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// What arrives within `ms`; stops early once `expected` bytes are there.
Bytes receive(int fd, std::size_t expected, int ms = 300)
{
    Bytes got;
    QElapsedTimer clock;
    clock.start();
    while (got.size() < expected && clock.elapsed() < ms) {
        pollfd p { fd, POLLIN, 0 };
        if (::poll(&p, 1, int(ms - clock.elapsed())) <= 0)
            break;
        std::uint8_t buffer[300];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        got.insert(got.end(), buffer, buffer + n);
    }
    return got;
}

void sendBytes(int fd, const Bytes &bytes)
{
    QCOMPARE(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
}

} // namespace

class TestTcpServer : public QObject {
    Q_OBJECT

private slots:
    void modbusTcpAnswers_data();
    void modbusTcpAnswers();
    void rtuFramesOverTheStream_data();
    void rtuFramesOverTheStream();
    void droppedConnectionsEndAndNewOnesAreTaken();
};

void TestTcpServer::modbusTcpAnswers_data()
{
    QTest::addColumn<Bytes>("request");
    QTest::addColumn<Bytes>("answer"); // empty: none
    QTest::newRow("read at unit 5") << Bytes { 0x12, 0x34, 0, 0, 0, 6, 5, 0x03, 0x30, 0x00, 0, 1 }
                                    << Bytes { 0x12, 0x34, 0, 0, 0, 5, 5, 0x03, 2, 0x30, 0x00 };
    QTest::newRow("another transaction") << Bytes { 0xAB, 0xCD, 0, 0, 0, 6, 5, 0x03, 0xF0, 0x0E, 0, 1 }
                                         << Bytes { 0xAB, 0xCD, 0, 0, 0, 5, 5, 0x03, 2, 0xF0, 0x0E };
    QTest::newRow("unit 6 is nobody") << Bytes { 0, 1, 0, 0, 0, 6, 6, 0x03, 0x30, 0x00, 0, 1 } << Bytes {};
}

void TestTcpServer::modbusTcpAnswers()
{
    QFETCH(Bytes, request);
    QFETCH(Bytes, answer);
    sim::TcpServer server(sim::TcpFraming::ModbusTcp, station5);
    QVERIFY2(server.start(QStringLiteral("127.0.0.1"), 0), qPrintable(server.errorText()));
    QVERIFY(server.port() > 0);
    QCOMPARE(server.address(), QStringLiteral("tcp://127.0.0.1:%1").arg(server.port()));
    const int fd = connectTo(server.port());
    QVERIFY(fd >= 0);
    sendBytes(fd, request);
    QCOMPARE(receive(fd, answer.empty() ? 1 : answer.size()), answer);
    ::close(fd);
}

void TestTcpServer::rtuFramesOverTheStream_data()
{
    QTest::addColumn<Bytes>("bytes"); // sent in one go
    QTest::addColumn<Bytes>("answer"); // without CRC; empty: none
    const Bytes good = rtu::frame({ 5, 0x03, 0x30, 0x00, 0, 1 });
    Bytes garbled = good;
    garbled.back() ^= 0xFF;
    QTest::newRow("a read") << good << Bytes { 5, 0x03, 2, 0x30, 0x00 };
    QTest::newRow("another station") << rtu::frame({ 6, 0x03, 0x30, 0x00, 0, 1 }) << Bytes {};
    QTest::newRow("bad CRC") << garbled << Bytes {};
    Bytes two = rtu::frame({ 7, 0x03, 0x30, 0x00, 0, 1 });
    two.insert(two.end(), good.begin(), good.end());
    QTest::newRow("another station's frame, then ours") << two << Bytes { 5, 0x03, 2, 0x30, 0x00 };
}

void TestTcpServer::rtuFramesOverTheStream()
{
    QFETCH(Bytes, bytes);
    QFETCH(Bytes, answer);
    sim::TcpServer server(sim::TcpFraming::RtuFrames, station5);
    QVERIFY(server.start(QStringLiteral("127.0.0.1"), 0));
    QCOMPARE(server.address(), QStringLiteral("rtu+tcp://127.0.0.1:%1").arg(server.port()));
    const int fd = connectTo(server.port());
    QVERIFY(fd >= 0);
    sendBytes(fd, bytes);
    const Bytes expected = answer.empty() ? Bytes {} : rtu::frame(answer);
    QCOMPARE(receive(fd, expected.empty() ? 1 : expected.size()), expected);
    // The stream stays in step: the next good frame is answered.
    sendBytes(fd, rtu::frame({ 5, 0x03, 0x10, 0x02, 0, 1 }));
    QCOMPARE(receive(fd, 7), rtu::frame({ 5, 0x03, 2, 0x10, 0x02 }));
    ::close(fd);
}

void TestTcpServer::droppedConnectionsEndAndNewOnesAreTaken()
{
    sim::TcpServer server(sim::TcpFraming::ModbusTcp, station5);
    QVERIFY(server.start(QStringLiteral("127.0.0.1"), 0));
    const int first = connectTo(server.port());
    QVERIFY(first >= 0);
    QTRY_COMPARE(server.connectionsTaken(), std::size_t(1));
    server.dropConnections();
    std::uint8_t byte = 0;
    pollfd p { first, POLLIN, 0 };
    QCOMPARE(::poll(&p, 1, 1000), 1);
    QCOMPARE(::recv(first, &byte, 1, 0), ssize_t(0)); // the end of the stream
    ::close(first);
    const int second = connectTo(server.port());
    QVERIFY(second >= 0);
    sendBytes(second, { 0, 9, 0, 0, 0, 6, 5, 0x03, 0x30, 0x00, 0, 1 });
    QCOMPARE(receive(second, 11), (Bytes { 0, 9, 0, 0, 0, 5, 5, 0x03, 2, 0x30, 0x00 }));
    ::close(second);
    QCOMPARE(server.connectionsTaken(), std::size_t(2));
}

QTEST_GUILESS_MAIN(TestTcpServer)
#include "tst_tcp_server.moc"
