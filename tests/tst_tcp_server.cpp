// The simulated drive's TCP serving, seen from a plain socket: the Modbus
// TCP answer carries the request's transaction identifier and unit back;
// RTU frames over the stream are answered with their CRC, and a garbled
// frame or another station's gets nothing, as on the line. A gateway
// answers for the units it lacks and when its line is overrun. No number of
// clients, however they behave, stops it serving or grows it.
#include "rtu_frame.h"
#include "tcp_server.h"

#include <QtTest>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ctime>

using Bytes = std::vector<std::uint8_t>;

Q_DECLARE_METATYPE(Bytes)
Q_DECLARE_METATYPE(sim::TcpFraming)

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

// A read of register 0x3000 at station 5 in the server's framing, and the
// answer the station5 answerer gives.
Bytes readRequest(sim::TcpFraming framing, std::uint8_t transaction = 1)
{
    if (framing == sim::TcpFraming::ModbusTcp)
        return { 0, transaction, 0, 0, 0, 6, 5, 0x03, 0x30, 0x00, 0, 1 };
    return rtu::frame({ 5, 0x03, 0x30, 0x00, 0, 1 });
}
Bytes readAnswer(sim::TcpFraming framing, std::uint8_t transaction = 1)
{
    if (framing == sim::TcpFraming::ModbusTcp)
        return { 0, transaction, 0, 0, 0, 5, 5, 0x03, 2, 0x30, 0x00 };
    return rtu::frame({ 5, 0x03, 2, 0x30, 0x00 });
}

// Whether the server has closed `fd`: the end of the stream (or a reset)
// within `ms`.
bool closedByServer(int fd, int ms)
{
    pollfd p { fd, POLLIN, 0 };
    if (::poll(&p, 1, ms) != 1)
        return false;
    std::uint8_t byte = 0;
    return ::recv(fd, &byte, 1, MSG_DONTWAIT) <= 0;
}

// A figure of /proc/self/status, such as "VmSize" (kB) or "Threads".
long statusField(const char *name)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}

std::chrono::microseconds processCpuTime()
{
    timespec t {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_nsec / 1000);
}

// The process's soft limit of descriptors, put back when it goes.
class DescriptorLimit {
public:
    DescriptorLimit() { ::getrlimit(RLIMIT_NOFILE, &m_saved); }
    ~DescriptorLimit() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }
    bool set(rlim_t soft)
    {
        rlimit wanted = m_saved;
        wanted.rlim_cur = soft;
        return soft <= m_saved.rlim_max && ::setrlimit(RLIMIT_NOFILE, &wanted) == 0;
    }

private:
    rlimit m_saved {};
};

struct Descriptors {
    std::vector<int> fds;
    ~Descriptors()
    {
        for (int fd : fds)
            ::close(fd);
    }
};

void addFramings()
{
    QTest::addColumn<sim::TcpFraming>("framing");
    QTest::newRow("Modbus TCP") << sim::TcpFraming::ModbusTcp;
    QTest::newRow("RTU over TCP") << sim::TcpFraming::RtuFrames;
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
    void gatewayAnswersForUnitsItLacks();
    void gatewayRefusesWhenItsLineIsOverrun();
    void capClosesTheConnectionIdleLongest();
    void idleConnectionsAreClosed();
    void manyIdleConnectionsThenARead_data();
    void manyIdleConnectionsThenARead();
    void sequentialConnectionsKeepItsSize_data();
    void sequentialConnectionsKeepItsSize();
    void fullDescriptorTableCostsNoTime();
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

// Units it lacks get exception 0x0B once the gateway has waited for them
// on its line; its own units answer, a broadcast gets nothing.
void TestTcpServer::gatewayAnswersForUnitsItLacks()
{
    sim::TcpServer server(sim::TcpFraming::ModbusTcp, station5);
    server.setUnits([](std::uint8_t unit) { return unit == 5; }, std::chrono::milliseconds(30));
    QVERIFY(server.start(QStringLiteral("127.0.0.1"), 0));
    const int fd = connectTo(server.port());
    QVERIFY(fd >= 0);
    QElapsedTimer clock;
    clock.start();
    sendBytes(fd, { 0, 7, 0, 0, 0, 6, 9, 0x03, 0x30, 0x00, 0, 1 });
    QCOMPARE(receive(fd, 9, 1000), (Bytes { 0, 7, 0, 0, 0, 3, 9, 0x83, 0x0B }));
    QVERIFY2(clock.elapsed() >= 30, qPrintable(QString::number(clock.elapsed())));
    sendBytes(fd, { 0, 8, 0, 0, 0, 6, 0, 0x06, 0x10, 0x00, 0, 1 });
    QCOMPARE(receive(fd, 1, 100), Bytes {});
    sendBytes(fd, readRequest(sim::TcpFraming::ModbusTcp, 9));
    QCOMPARE(receive(fd, 11), readAnswer(sim::TcpFraming::ModbusTcp, 9));
    ::close(fd);
}

// A request that finds the gateway's line busy and its queue full gets
// exception 0x0A at once; the one on the line is answered in its time.
void TestTcpServer::gatewayRefusesWhenItsLineIsOverrun()
{
    sim::TcpServer server(sim::TcpFraming::ModbusTcp, station5);
    server.setReplyDelay(std::chrono::milliseconds(200));
    server.setGatewayQueue(1);
    QVERIFY(server.start(QStringLiteral("127.0.0.1"), 0));
    const int first = connectTo(server.port());
    const int second = connectTo(server.port());
    QVERIFY(first >= 0 && second >= 0);
    QTRY_COMPARE(server.connectionsOpen(), std::size_t(2));
    sendBytes(first, readRequest(sim::TcpFraming::ModbusTcp, 1));
    QTest::qWait(20);
    QElapsedTimer clock;
    clock.start();
    sendBytes(second, readRequest(sim::TcpFraming::ModbusTcp, 2));
    QCOMPARE(receive(second, 9, 1000), (Bytes { 0, 2, 0, 0, 0, 3, 5, 0x83, 0x0A }));
    QVERIFY2(clock.elapsed() < 150, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(receive(first, 11, 1000), readAnswer(sim::TcpFraming::ModbusTcp, 1));
    ::close(first);
    ::close(second);
}

// Beyond the cap a new connection closes the one that has been idle
// longest, not the one that came first.
void TestTcpServer::capClosesTheConnectionIdleLongest()
{
    sim::TcpServer server(sim::TcpFraming::ModbusTcp, station5);
    server.setMaxConnections(2);
    QVERIFY(server.start(QStringLiteral("127.0.0.1"), 0));
    const int first = connectTo(server.port());
    QVERIFY(first >= 0);
    QTRY_COMPARE(server.connectionsOpen(), std::size_t(1));
    const int second = connectTo(server.port());
    QVERIFY(second >= 0);
    QTRY_COMPARE(server.connectionsOpen(), std::size_t(2));
    sendBytes(first, readRequest(sim::TcpFraming::ModbusTcp));
    QCOMPARE(receive(first, 11), readAnswer(sim::TcpFraming::ModbusTcp));
    const int third = connectTo(server.port());
    QVERIFY(third >= 0);
    QVERIFY(closedByServer(second, 1000));
    QTRY_COMPARE(server.connectionsOpen(), std::size_t(2));
    for (int fd : { first, third }) {
        sendBytes(fd, readRequest(sim::TcpFraming::ModbusTcp, 4));
        QCOMPARE(receive(fd, 11), readAnswer(sim::TcpFraming::ModbusTcp, 4));
    }
    for (int fd : { first, second, third })
        ::close(fd);
}

void TestTcpServer::idleConnectionsAreClosed()
{
    sim::TcpServer server(sim::TcpFraming::RtuFrames, station5);
    server.setIdleTimeout(std::chrono::milliseconds(100));
    QVERIFY(server.start(QStringLiteral("127.0.0.1"), 0));
    const int idle = connectTo(server.port());
    const int busy = connectTo(server.port());
    QVERIFY(idle >= 0 && busy >= 0);
    QElapsedTimer clock;
    clock.start();
    // One that asks every 40 ms stays.
    while (clock.elapsed() < 300) {
        sendBytes(busy, readRequest(sim::TcpFraming::RtuFrames));
        QCOMPARE(receive(busy, 7), readAnswer(sim::TcpFraming::RtuFrames));
        QTest::qWait(40);
    }
    QVERIFY(closedByServer(idle, 0));
    QVERIFY(!closedByServer(busy, 0));
    QCOMPARE(server.connectionsOpen(), std::size_t(1));
    ::close(idle);
    ::close(busy);
}

void TestTcpServer::manyIdleConnectionsThenARead_data()
{
    addFramings();
}

// More idle connections than a descriptor set holds, every descriptor of
// them above 1024: the server keeps its cap and still answers, both a new
// connection and one of those it kept.
void TestTcpServer::manyIdleConnectionsThenARead()
{
    QFETCH(sim::TcpFraming, framing);
    constexpr int kIdle = 1100;
    DescriptorLimit limit;
    if (!limit.set(1024 + 2 * kIdle + 200))
        QSKIP("the descriptor limit cannot be raised far enough");
    sim::TcpServer server(framing, station5);
    QVERIFY(server.start(QStringLiteral("127.0.0.1"), 0));
    Descriptors below1024;
    while (below1024.fds.empty() || (below1024.fds.back() >= 0 && below1024.fds.back() < 1023))
        below1024.fds.push_back(::open("/dev/null", O_RDONLY));
    QVERIFY(below1024.fds.back() >= 0);
    Descriptors idle;
    for (int i = 0; i < kIdle; ++i) {
        const int fd = connectTo(server.port());
        QVERIFY2(fd >= 0, qPrintable(QString::number(i)));
        idle.fds.push_back(fd);
    }
    QTRY_COMPARE_WITH_TIMEOUT(server.connectionsTaken(), std::size_t(kIdle), 20000);
    QVERIFY(server.connectionsOpen() <= server.maxConnections());
    QVERIFY(closedByServer(idle.fds.front(), 1000));
    // The last one was kept; its server side lies above 1024.
    sendBytes(idle.fds.back(), readRequest(framing, 3));
    QCOMPARE(receive(idle.fds.back(), readAnswer(framing, 3).size(), 2000), readAnswer(framing, 3));
    const int fresh = connectTo(server.port());
    QVERIFY(fresh >= 0);
    idle.fds.push_back(fresh);
    sendBytes(fresh, readRequest(framing, 4));
    QCOMPARE(receive(fresh, readAnswer(framing, 4).size(), 2000), readAnswer(framing, 4));
}

void TestTcpServer::sequentialConnectionsKeepItsSize_data()
{
    addFramings();
}

// Connection after connection, each with a read: neither the address
// space, nor the resident memory, nor the threads grow.
void TestTcpServer::sequentialConnectionsKeepItsSize()
{
    QFETCH(sim::TcpFraming, framing);
    sim::TcpServer server(framing, station5);
    QVERIFY(server.start(QStringLiteral("127.0.0.1"), 0));
    auto oneConnection = [&](int i) {
        const int fd = connectTo(server.port());
        QVERIFY2(fd >= 0, qPrintable(QString::number(i)));
        const auto transaction = static_cast<std::uint8_t>(i);
        sendBytes(fd, readRequest(framing, transaction));
        QCOMPARE(receive(fd, readAnswer(framing, transaction).size(), 2000), readAnswer(framing, transaction));
        ::close(fd);
    };
    for (int i = 0; i < 200; ++i)
        oneConnection(i);
    const long sizeBefore = statusField("VmSize");
    const long residentBefore = statusField("VmRSS");
    const long threadsBefore = statusField("Threads");
    for (int i = 0; i < 5000; ++i) {
        oneConnection(i);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(statusField("Threads"), threadsBefore);
    QVERIFY2(statusField("VmSize") - sizeBefore < 8 * 1024,
        qPrintable(QStringLiteral("%1 kB -> %2 kB").arg(sizeBefore).arg(statusField("VmSize"))));
    QVERIFY2(statusField("VmRSS") - residentBefore < 2 * 1024,
        qPrintable(QStringLiteral("%1 kB -> %2 kB").arg(residentBefore).arg(statusField("VmRSS"))));
    QTRY_VERIFY(server.connectionsOpen() <= 1);
}

// With the process's descriptor table full, a connection the server cannot
// take is dropped, not tried again and again at the cost of a core; once
// descriptors are free again it serves as before.
void TestTcpServer::fullDescriptorTableCostsNoTime()
{
    sim::TcpServer server(sim::TcpFraming::ModbusTcp, station5);
    QVERIFY(server.start(QStringLiteral("127.0.0.1"), 0));
    {
        DescriptorLimit limit;
        Descriptors filler;
        const int probe = ::open("/dev/null", O_RDONLY);
        QVERIFY(probe >= 0);
        ::close(probe);
        QVERIFY(limit.set(rlim_t(probe) + 16));
        for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;)
            filler.fds.push_back(fd);
        QCOMPARE(errno, EMFILE);
        ::close(filler.fds.back());
        filler.fds.pop_back();
        const int client = connectTo(server.port()); // the table's last descriptor
        QVERIFY(client >= 0);
        filler.fds.push_back(client);
        const auto cpuBefore = processCpuTime();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(closedByServer(client, 1000));
        ::poll(nullptr, 0, 400);
        const auto cpu = processCpuTime() - cpuBefore;
        QVERIFY2(cpu < std::chrono::milliseconds(clock.elapsed()) / 10,
            qPrintable(QStringLiteral("%1 us of CPU in %2 ms").arg(cpu.count()).arg(clock.elapsed())));
    }
    const int fd = connectTo(server.port());
    QVERIFY(fd >= 0);
    sendBytes(fd, readRequest(sim::TcpFraming::ModbusTcp, 5));
    QCOMPARE(receive(fd, 11, 2000), readAnswer(sim::TcpFraming::ModbusTcp, 5));
    ::close(fd);
}

QTEST_GUILESS_MAIN(TestTcpServer)
#include "tst_tcp_server.moc"
