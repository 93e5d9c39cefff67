// The POSIX side of the ports' system interface: the waits, the bytes
// waiting and their reading on pipes, sockets and a pseudo-terminal, the
// line's rate, and the fine sleep.
#include "port_system.h"

#include <QTest>

#include <fcntl.h>
#include <pty.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

using platform::Clock;
using platform::PortHandle;

namespace {

// Two connected ends: the port read, and the far end that writes or hangs up.
struct Ends {
    // Both ends start at -1, which the destructor takes as nothing to close; a test that closes an
    // end itself sets it back to -1, so the destructor never closes a descriptor twice.
    int near = -1;
    int far = -1;
    ~Ends()
    {
        if (near >= 0)
            ::close(near);
        if (far >= 0)
            ::close(far);
    }
};

// Opens the pair named by kind. For "pipe", near is the read end and far the write end. For
// "socket", the two ends are a connected Unix stream pair. Otherwise both come from openpty: near
// is the master and far the slave. Returns false when the system call fails, so callers wrap it in
// QVERIFY.
bool makeEnds(const QString &kind, Ends &ends)
{
    int fds[2];
    if (kind == QLatin1String("pipe")) {
        if (::pipe(fds) != 0)
            return false;
        ends.near = fds[0];
        ends.far = fds[1];
        return true;
    }
    if (kind == QLatin1String("socket")) {
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
            return false;
        ends.near = fds[0];
        ends.far = fds[1];
        return true;
    }
    // Every kind other than "pipe" and "socket" ("pty" in the data rows) lands here.
    return ::openpty(&ends.near, &ends.far, nullptr, nullptr, nullptr) == 0;
}

} // namespace

class TestPortSystem : public QObject {
    Q_OBJECT
private slots:
    void waitSeesWhatCame_data();
    void waitSeesWhatCame();
    void silentPortWaitsUntilDeadline();
    void lineRateIsTheOneSet_data();
    void lineRateIsTheOneSet();
    void sleepEndsAtDeadline();
    void goneErrors_data();
    void goneErrors();
};

// Each row gives the bytes the far end writes, whether it then hangs up, and the input and hungUp
// flags the wait must report. A pipe whose writer is gone with nothing written must report a
// hang-up but no input. A socket closed by its peer must report both.
void TestPortSystem::waitSeesWhatCame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("hangUp");
    QTest::addColumn<bool>("input");
    QTest::addColumn<bool>("hungUp");

    QTest::newRow("pipe, bytes") << "pipe" << QByteArray("\x01\x03\x02", 3) << false << true << false;
    QTest::newRow("pipe, writer gone") << "pipe" << QByteArray() << true << false << true;
    QTest::newRow("pipe, bytes then writer gone") << "pipe" << QByteArray("abc") << true << true << true;
    QTest::newRow("socket, bytes") << "socket" << QByteArray("\x11\x22", 2) << false << true << false;
    QTest::newRow("socket, closed by peer") << "socket" << QByteArray() << true << true << true;
    QTest::newRow("pseudo-terminal, bytes") << "pty" << QByteArray("\x01\x06", 2) << false << true << false;
}

// Everything the row prescribes happens before the single wait, so the wait must see all of it at
// once. The same handle is then asked for the hang-up, the byte count and the bytes themselves.
void TestPortSystem::waitSeesWhatCame()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, sent);
    QFETCH(bool, hangUp);
    QFETCH(bool, input);
    QFETCH(bool, hungUp);

    Ends ends;
    QVERIFY(makeEnds(kind, ends));
    // Raw mode on the slave turns off the terminal's processing of written bytes, so the master
    // receives exactly the bytes written, with their count and values unchanged.
    if (kind == QLatin1String("pty")) {
        termios raw {};
        QCOMPARE(::tcgetattr(ends.far, &raw), 0);
        ::cfmakeraw(&raw);
        QCOMPARE(::tcsetattr(ends.far, TCSANOW, &raw), 0);
    }
    if (!sent.isEmpty())
        QCOMPARE(::write(ends.far, sent.constData(), static_cast<std::size_t>(sent.size())), sent.size());
    // Closing after writing gives the rows where bytes and a hang-up are pending together; far is
    // reset so the destructor skips it.
    if (hangUp) {
        ::close(ends.far);
        ends.far = -1;
    }
    // The second field is true only for the socket end.
    const PortHandle port { ends.near, kind == QLatin1String("socket") };
    // Every row has something pending, so the five-second deadline only bounds a wait that would
    // otherwise hang.
    const platform::WaitResult seen = platform::waitForInput(port, Clock::now() + std::chrono::seconds(5));
    QCOMPARE(seen.input, input);
    QCOMPARE(seen.hungUp, hungUp);
    QVERIFY(!seen.failed);
    // hasHungUp, asked on its own, must agree with what the wait reported.
    QCOMPARE(platform::hasHungUp(port), hungUp);

    int error = 0;
    // Bytes written before a hang-up still count as waiting; with nothing sent the count must be
    // 0, not a failure.
    const auto waiting = platform::bytesWaiting(port, error);
    QVERIFY(waiting.has_value());
    QCOMPARE(*waiting, static_cast<std::size_t>(sent.size()));
    if (!sent.isEmpty()) {
        // Sixteen bytes hold the longest row, which sends three.
        std::uint8_t data[16] = {};
        QCOMPARE(platform::readWaiting(port, data, sizeof data, error), static_cast<long>(sent.size()));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(data), sent.size()), sent);
    } else if (kind == QLatin1String("socket")) {
        std::uint8_t data[4];
        QCOMPARE(platform::readWaiting(port, data, sizeof data, error), 0L); // the end of the connection
    }
}

// A pipe with its writer still open and nothing written must make the wait run out. All three
// flags must be false, and the clock must have reached the deadline, so the wait may not return
// early.
void TestPortSystem::silentPortWaitsUntilDeadline()
{
    Ends ends;
    QVERIFY(makeEnds(QStringLiteral("pipe"), ends));
    const PortHandle port { ends.near, false };
    const auto deadline = Clock::now() + std::chrono::milliseconds(3);
    const platform::WaitResult seen = platform::waitForInput(port, deadline);
    QVERIFY(!seen.input && !seen.hungUp && !seen.failed);
    QVERIFY(Clock::now() >= deadline);
    int error = 0;
    // value_or(99) turns a failed count into a number that cannot equal 0, so the comparison fails
    // on an error as well as on a wrong count.
    QCOMPARE(platform::bytesWaiting(port, error).value_or(99), std::size_t { 0 });

    // A closed descriptor cannot say what waits.
    const PortHandle closed { ends.near, false };
    ::close(ends.near);
    // The handle keeps the old descriptor number; near is reset so the destructor does not close
    // it again.
    ends.near = -1;
    QVERIFY(!platform::bytesWaiting(closed, error));
    // The failure comes back through the out parameter as EBADF, and meansPortGone must take that
    // code as the port being gone.
    QCOMPARE(error, EBADF);
    QVERIFY(platform::meansPortGone(error));
}

// The 14400 row covers a rate that has no termios speed constant, and it must still be set and
// read back exactly.
void TestPortSystem::lineRateIsTheOneSet_data()
{
    QTest::addColumn<int>("rate");
    QTest::newRow("9600") << 9600;
    QTest::newRow("14400, no termios constant") << 14400;
    QTest::newRow("115200") << 115200;
}

// Sets the rate on the slave of a pseudo-terminal and reads it back twice: through baudRate, and
// through the baudRate field of lineParameters.
void TestPortSystem::lineRateIsTheOneSet()
{
    QFETCH(int, rate);
    Ends ends;
    QVERIFY(makeEnds(QStringLiteral("pty"), ends));
    const PortHandle port { ends.far, false };
    QVERIFY(platform::setBaudRate(port, rate));
    QCOMPARE(platform::baudRate(port), rate);
    const auto line = platform::lineParameters(port);
    QVERIFY(line.has_value());
    QCOMPARE(line->baudRate, rate);
    // A rate of 0 must be refused.
    QVERIFY(!platform::setBaudRate(port, 0));
}

// useFineTimer is called before any sleep. Both a short step and a longer one must sleep at least
// until their deadline, never waking early.
void TestPortSystem::sleepEndsAtDeadline()
{
    platform::useFineTimer();
    for (const auto step : { std::chrono::microseconds(200), std::chrono::microseconds(1500) }) {
        const auto deadline = Clock::now() + step;
        platform::sleepUntil(deadline);
        QVERIFY(Clock::now() >= deadline);
    }
    // A deadline already passed does not sleep at all.
    const auto before = Clock::now();
    // A deadline one second in the past must return well within that second.
    platform::sleepUntil(before - std::chrono::seconds(1));
    QVERIFY(Clock::now() - before < std::chrono::seconds(1));
}

// EIO, ENXIO, ENODEV and EBADF must read as the port being gone; a timeout, a call that would
// block and an interrupted call must not.
void TestPortSystem::goneErrors_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("gone");
    QTest::newRow("EIO") << EIO << true;
    QTest::newRow("ENXIO") << ENXIO << true;
    QTest::newRow("ENODEV") << ENODEV << true;
    QTest::newRow("EBADF") << EBADF << true;
    QTest::newRow("ETIMEDOUT") << ETIMEDOUT << false;
    QTest::newRow("EAGAIN") << EAGAIN << false;
    QTest::newRow("EINTR") << EINTR << false;
}

void TestPortSystem::goneErrors()
{
    QFETCH(int, error);
    QFETCH(bool, gone);
    QCOMPARE(platform::meansPortGone(error), gone);
}

QTEST_APPLESS_MAIN(TestPortSystem)
#include "tst_port_system.moc"
