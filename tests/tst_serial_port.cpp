// What a real serial port needs beyond its line settings, on pseudo-terminals
// of the simulated drive: one master per port, the lock files of other
// programs, the permission word, the low-latency request and what the
// system tells of a port.
#include "tst_link_fixture.h"
#include "tst_poll_fixture.h"

#include "master.h"
#include "serial_port.h"

#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <grp.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <linux/serial.h>

#include <csignal>

// init and cleanup run around every test, so each test gets fresh temporary directories, system
// paths pointed into them, and a fresh simulated drive.
class TestSerialPort : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondOpenerIsRefused();
    void closingReleasesThePort();
    void lockFileOfAnotherProcess_data();
    void lockFileOfAnotherProcess();
    void permissionTextNamesTheGroup_data();
    void permissionTextNamesTheGroup();
    void permissionRemedyFollowsTheUsersGroups_data();
    void permissionRemedyFollowsTheUsersGroups();
    void lowLatencyIsRequested_data();
    void lowLatencyIsRequested();
    void refusedLowLatencyIsSaidOnce();
    void portFactsFromTheSystem_data();
    void portFactsFromTheSystem();
    void errorsOfAPortThatIsGone_data();
    void errorsOfAPortThatIsGone();

private:
    // Settings for a master on the drive's pseudo-terminal.
    Modbusinis settings() const { return fixture::settingsFor(m_drive->devicePath()); }

    // Destroyed in cleanup, before the directories.
    std::unique_ptr<sim::SimulatedDrive> m_drive;
    std::unique_ptr<QTemporaryDir> m_dirs;
};

void TestSerialPort::init()
{
    fixture::shortenTimings();
    m_dirs = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dirs->isValid());
    // systemPaths() is one object shared by the whole process. Lock files, by-id links and tty
    // class entries are looked up under this test's directory until cleanup restores the defaults.
    serialport::SystemPaths &paths = serialport::systemPaths();
    paths.lockDir = m_dirs->filePath(QStringLiteral("lock"));
    paths.byIdDir = m_dirs->filePath(QStringLiteral("by-id"));
    paths.ttyClassDir = m_dirs->filePath(QStringLiteral("tty"));
    // Only the lock directory is made here. by-id and tty exist only in the tests that create
    // them, so portFacts also sees a port without entries.
    QVERIFY(QDir().mkpath(paths.lockDir));
    m_drive = std::make_unique<sim::SimulatedDrive>(fixture::profile());
    QVERIFY(m_drive->start());
}

void TestSerialPort::cleanup()
{
    // The ioctl hook is cleared first, so no open in a later test reaches the fake set by
    // lowLatencyIsRequested.
    serialport::setIoctlCall({});
    m_drive.reset();
    // Back to the system's own directories before the temporary ones are removed.
    serialport::systemPaths() = serialport::SystemPaths {};
    m_dirs.reset();
}

// The second master is refused at once, naming the holder (this process
// here), and sends nothing.
void TestSerialPort::secondOpenerIsRefused()
{
    ModbusMaster first(settings());
    // An empty string means the port opened.
    QCOMPARE(first.open(), QString());
    ModbusMaster second(settings());
    const QString error = second.open();
    QVERIFY2(
        error.startsWith(m_drive->devicePath() + QStringLiteral(" is in use by another program")), qPrintable(error));
    // The holder named is this process, which holds the first master.
    QVERIFY2(error.contains(QStringLiteral("process %1").arg(::getpid())), qPrintable(error));
    QVERIFY(serialport::isInUseText(error));
    // A refused master stays closed, and its read fails without touching the line.
    QVERIFY(!second.isOpen());
    QVERIFY(!second.readHoldingRegisters(1, reg::Status).ok);
    QVERIFY(first.readHoldingRegisters(1, reg::Status).ok);
    // The single request came from the first master.
    QCOMPARE(m_drive->requests().size(), std::size_t(1));
}

void TestSerialPort::closingReleasesThePort()
{
    {
        ModbusMaster first(settings());
        QCOMPARE(first.open(), QString());
        // While the port is open, the master's lock file is the one file in the lock directory;
        // close removes it.
        QCOMPARE(QDir(serialport::systemPaths().lockDir).entryList(QDir::Files).size(), 1);
        first.close();
        QVERIFY(QDir(serialport::systemPaths().lockDir).entryList(QDir::Files).isEmpty());
    }
    ModbusMaster second(settings());
    // After the release, a new master opens and talks at once.
    QCOMPARE(second.open(), QString());
    QVERIFY(second.readHoldingRegisters(1, reg::Status).ok);
}

void TestSerialPort::lockFileOfAnotherProcess_data()
{
    QTest::addColumn<bool>("alive");
    QTest::newRow("left by a dead process") << false;
    QTest::newRow("held by a live process") << true;
}

// A lock file in the UUCP form (the process id in ten columns) of a live
// process refuses the port, naming it, before anything of the port is
// touched: the node is not even opened, and the holder's line settings
// stay as it set them. One of a dead process is removed.
void TestSerialPort::lockFileOfAnotherProcess()
{
    QFETCH(bool, alive);
    pid_t pid = 0;
    if (alive) {
        pid = ::getppid(); // the process that started this test runs on
    } else {
        // A child that exits at once and is reaped by waitpid leaves a pid that no live process
        // has, which kill with signal 0 confirms.
        pid = ::fork();
        if (pid == 0)
            ::_exit(0);
        QVERIFY(pid > 0);
        int status = 0;
        ::waitpid(pid, &status, 0);
        QVERIFY(::kill(pid, 0) != 0);
    }
    const QString device = m_drive->devicePath();
    // The name is LCK.. followed by the device path without its first five characters, "/dev/",
    // with further slashes made underscores: /dev/pts/3 would give LCK..pts_3.
    const QString lockFile = serialport::systemPaths().lockDir + QStringLiteral("/LCK..")
        + device.mid(5).replace(QLatin1Char('/'), QLatin1Char('_'));
    QFile file(lockFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The pid is right-aligned in ten columns and followed by a newline, e.g. "      4242\n".
    file.write(QStringLiteral("%1\n").arg(pid, 10).toLatin1());
    file.close();
    // The holder's view of the line: 19200 8E1, read back after the refusal.
    const int holder = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY);
    QVERIFY(holder >= 0);
    termios held {};
    QCOMPARE(::tcgetattr(holder, &held), 0);
    ::cfsetispeed(&held, B19200);
    ::cfsetospeed(&held, B19200);
    // PARENB on and PARODD off: even parity.
    held.c_cflag |= PARENB;
    held.c_cflag &= ~PARODD;
    QCOMPARE(::tcsetattr(holder, TCSANOW, &held), 0);
    QCOMPARE(::tcgetattr(holder, &held), 0); // as the port keeps them

    // Whether anything opens the node while the master tries: a refusal
    // read from the lock file leaves it unopened.
    const int watcher = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watcher >= 0);
    QVERIFY(::inotify_add_watch(watcher, QFile::encodeName(device).constData(), IN_OPEN) >= 0);

    ModbusMaster master(settings());
    const QString error = master.open();
    alignas(inotify_event) char events[4096];
    // The watcher is non-blocking, so read returns only the events already queued; none means
    // nothing opened the node.
    const bool opened = ::read(watcher, events, sizeof events) > 0;
    ::close(watcher);
    termios after {};
    QCOMPARE(::tcgetattr(holder, &after), 0);
    ::close(holder);
    if (alive) {
        // Speed, parity, character size, stop bits and the local flags are still what the holder
        // set.
        QCOMPARE(::cfgetospeed(&after), speed_t(B19200));
        QCOMPARE(after.c_cflag & (PARENB | PARODD | CSIZE | CSTOPB), held.c_cflag & (PARENB | PARODD | CSIZE | CSTOPB));
        QCOMPARE(after.c_lflag, held.c_lflag);
        QVERIFY2(error.startsWith(device + QStringLiteral(" is in use by another program (")), qPrintable(error));
        QVERIFY2(error.endsWith(QStringLiteral("process %1)").arg(pid)), qPrintable(error));
        QVERIFY(m_drive->requests().empty());
        QVERIFY2(!opened, "the port was opened before its lock file was read");
        // A live holder's lock file stays in place.
        QVERIFY(QFile::exists(lockFile));
    } else {
        // A dead process's lock is stale: the master removes it, takes the port, and leaves no
        // lock file after close.
        QCOMPARE(error, QString());
        QVERIFY(master.readHoldingRegisters(1, reg::Status).ok);
        master.close();
        QVERIFY(!QFile::exists(lockFile));
    }
}

void TestSerialPort::permissionTextNamesTheGroup_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    // A port of dialout with group read and write: joining the group is the remedy.
    QTest::newRow("a port of group dialout")
        << QStringLiteral("dialout") << 0660
        << QStringLiteral("cannot open %1: permission denied. The port belongs to the group 'dialout': add your "
                          "user to it (sudo usermod -aG dialout $USER) and log in again.");
    // A port of root's group: only the administrator can help.
    QTest::newRow("a port of root's group")
        << QStringLiteral("root") << 0660
        << QStringLiteral("cannot open %1: permission denied. Ask the administrator for access to the port.");
    // With mode 0600 or 0620 the group lacks read and write, so the text says joining would not
    // help.
    QTest::newRow("a port for its owner only")
        << QStringLiteral("dialout") << 0600
        << QStringLiteral("cannot open %1: permission denied. Its mode 0600 does not let its group 'dialout' read and "
                          "write it, so joining that group would not help: ask the administrator for a udev rule "
                          "that gives you the port.");
    QTest::newRow("a port of the terminals' group")
        << QStringLiteral("tty") << 0620
        << QStringLiteral("cannot open %1: permission denied. Its mode 0620 does not let its group 'tty' read and "
                          "write it, so joining that group would not help: ask the administrator for a udev rule "
                          "that gives you the port.");
    // tty is refused as a group for users even when its mode would let its members in.
    QTest::newRow("a port of the terminals' group, read and write")
        << QStringLiteral("tty") << 0660
        << QStringLiteral("cannot open %1: permission denied. It belongs to the group 'tty', which is not for users: "
                          "ask the administrator for a udev rule that gives you the port.");
}

// The remedy follows the node: its group and mode, as the system has them.
void TestSerialPort::permissionTextNamesTheGroup()
{
    QFETCH(QString, group);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    // Skipped on systems without the group.
    const struct group *g = ::getgrnam(group.toLocal8Bit().constData());
    if (!g)
        QSKIP("the system has no such group");
    const QString port = m_dirs->filePath(QStringLiteral("ttyPORT"));
    QFile file(port);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // A uid of -1 leaves the owner unchanged. A user who may not give the file to the group skips
    // the row.
    if (::chown(port.toLocal8Bit().constData(), static_cast<uid_t>(-1), g->gr_gid) != 0)
        QSKIP("this user may not give a file to another group");
    QCOMPARE(::chmod(port.toLocal8Bit().constData(), mode_t(mode)), 0);
    const serialport::NodeAccess access = serialport::nodeAccess(port);
    // The dialout text tells the user to join the group. A user already in it gets another remedy,
    // so that row is skipped.
    if ((access.userInGroup || access.sessionHasGroup) && expected.contains(QStringLiteral("usermod")))
        QSKIP("this user is in the group already");
    // permissionText(port) reads the node's group and mode itself.
    QCOMPARE(serialport::permissionText(port), expected.arg(port));
}

void TestSerialPort::permissionRemedyFollowsTheUsersGroups_data()
{
    QTest::addColumn<bool>("userInGroup");
    QTest::addColumn<bool>("sessionHasGroup");
    QTest::addColumn<QString>("remedy");
    QTest::newRow("not in the group") << false << false << "add your user to it (sudo usermod -aG dialout $USER)";
    // In the group's list but not among this login's groups: logging in again is enough.
    QTest::newRow("joined since the login") << true << false << "log out and in again.";
    QTest::newRow("in the group in this login")
        << true << true << "something else keeps you out (an access control list or a security policy)";
}

// Joining a group the user is in already helps nobody.
void TestSerialPort::permissionRemedyFollowsTheUsersGroups()
{
    QFETCH(bool, userInGroup);
    QFETCH(bool, sessionHasGroup);
    QFETCH(QString, remedy);
    // NodeAccess is filled by hand, so each row sets the user's groups whatever the test machine's
    // groups are.
    serialport::NodeAccess access;
    access.group = QStringLiteral("dialout");
    access.mode = 0660;
    access.groupMayReadWrite = true;
    access.userInGroup = userInGroup;
    access.sessionHasGroup = sessionHasGroup;
    const QString text = serialport::permissionText(QStringLiteral("/dev/ttyUSB0"), access);
    QVERIFY2(text.startsWith(QStringLiteral("cannot open /dev/ttyUSB0: permission denied. ")), qPrintable(text));
    QVERIFY2(text.contains(remedy), qPrintable(text));
    // usermod appears only when the user is not yet in the group.
    QCOMPARE(text.contains(QStringLiteral("usermod")), !userInGroup);
}

void TestSerialPort::lowLatencyIsRequested_data()
{
    // flagsBefore is what the fake get reports; setCalls is the number of set calls expected.
    QTest::addColumn<int>("flagsBefore");
    QTest::addColumn<int>("setCalls");
    QTest::newRow("flag clear: set") << 0 << 1;
    // With the flag already set, no set call is made.
    QTest::newRow("flag already set: left alone") << int(ASYNC_LOW_LATENCY) << 0;
}

// The request goes to the open port with the flag added to what the
// driver holds.
void TestSerialPort::lowLatencyIsRequested()
{
    QFETCH(int, flagsBefore);
    QFETCH(int, setCalls);
    QList<int> flagsSet;
    int gets = 0;
    // The hook answers TIOCGSERIAL with flagsBefore plus ASYNC_SKIP_TEST, records the flags of
    // each TIOCSSERIAL, and returns 0 for any request.
    serialport::setIoctlCall([&](int, unsigned long request, void *argument) {
        auto *serial = static_cast<serial_struct *>(argument);
        if (request == TIOCGSERIAL) {
            ++gets;
            serial->flags = flagsBefore | ASYNC_SKIP_TEST;
        } else if (request == TIOCSSERIAL) {
            flagsSet << serial->flags;
        }
        return 0;
    });
    ModbusMaster master(settings());
    QCOMPARE(master.open(), QString());
    // One get per open.
    QCOMPARE(gets, 1);
    QCOMPARE(flagsSet.size(), setCalls);
    if (setCalls > 0)
        QCOMPARE(flagsSet.first(), int(ASYNC_LOW_LATENCY | ASYNC_SKIP_TEST));
}

// A pseudo-terminal refuses the request: said once for the port, and the
// port works.
void TestSerialPort::refusedLowLatencyIsSaidOnce()
{
    // A name of its own: the refusal is said once per port and process.
    const QString port = m_dirs->filePath(QStringLiteral("ttyREFUSING"));
    // A link under a fresh name, so no earlier test's open of the same port has already used up
    // the one message.
    QVERIFY(QFile::link(m_drive->devicePath(), port));
    LogCatcher log;
    // Two masters, one after the other, on the same port name.
    for (int i = 0; i < 2; ++i) {
        ModbusMaster master(fixture::settingsFor(port));
        QCOMPARE(master.open(), QString());
        QVERIFY(master.readHoldingRegisters(1, reg::Status).ok);
    }
    // Two opens, one low-latency message.
    QCOMPARE(log.take().filter(QStringLiteral("low-latency")).size(), 1);
}

void TestSerialPort::portFactsFromTheSystem_data()
{
    QTest::addColumn<bool>("usbAdapter");
    QTest::newRow("USB adapter") << true;
    QTest::newRow("port without sysfs entries") << false;
}

// The stable name, the driver and the latency timer come from the system's
// directories, laid out here as an FTDI adapter has them.
void TestSerialPort::portFactsFromTheSystem()
{
    QFETCH(bool, usbAdapter);
    const serialport::SystemPaths &paths = serialport::systemPaths();
    const QString name = QStringLiteral("ttyTEST0");
    if (usbAdapter) {
        // Laid out as ttyClassDir/ttyTEST0/device, with a driver link and a latency_timer file.
        const QString device = paths.ttyClassDir + QStringLiteral("/") + name + QStringLiteral("/device");
        QVERIFY(QDir().mkpath(device));
        QVERIFY(QDir().mkpath(m_dirs->filePath(QStringLiteral("drivers/ftdi_sio"))));
        // The driver link leads to a directory named ftdi_sio, the name facts.driver must give.
        QVERIFY(QFile::link(m_dirs->filePath(QStringLiteral("drivers/ftdi_sio")), device + QStringLiteral("/driver")));
        QFile latency(device + QStringLiteral("/latency_timer"));
        QVERIFY(latency.open(QIODevice::WriteOnly));
        // 16 in the file gives 16 ms in latencyTimerMs.
        latency.write("16\n");
    }
    const serialport::PortFacts facts = serialport::portFacts(name);
    QCOMPARE(facts.driver, usbAdapter ? QStringLiteral("ftdi_sio") : QString());
    // Without the entries, the driver is empty and the timer has no value.
    QCOMPARE(facts.latencyTimerMs, usbAdapter ? std::optional<int>(16) : std::nullopt);
    // No by-id link leads to ttyTEST0.
    QCOMPARE(facts.byIdName, QString());

    // The stable name of a device is the link in by-id that leads to it.
    QVERIFY(QDir().mkpath(paths.byIdDir));
    const QString stable = paths.byIdDir + QStringLiteral("/usb-FTDI_FT232R_A50285BI-if00-port0");
    QVERIFY(QFile::link(m_drive->devicePath(), stable));
    // The link in by-id that leads to the device is its stable name. /dev/null has none and gives
    // an empty string.
    QCOMPARE(serialport::stableNameOf(m_drive->devicePath()), stable);
    QCOMPARE(serialport::stableNameOf(QStringLiteral("/dev/null")), QString());
}

void TestSerialPort::errorsOfAPortThatIsGone_data()
{
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<bool>("gone");
    // EIO, ECONNRESET and ENODEV mean the port is gone; a time-out or an interrupted call does
    // not.
    QTest::newRow("I/O error of a hung-up port") << EIO << true;
    QTest::newRow("end of a hung-up line") << ECONNRESET << true;
    QTest::newRow("device removed") << ENODEV << true;
    QTest::newRow("time-out") << ETIMEDOUT << false;
    QTest::newRow("interrupted") << EINTR << false;
}

void TestSerialPort::errorsOfAPortThatIsGone()
{
    QFETCH(int, errorNumber);
    QFETCH(bool, gone);
    // meansPortGone decides from the errno value alone.
    QCOMPARE(serialport::meansPortGone(errorNumber), gone);
}

QTEST_GUILESS_MAIN(TestSerialPort)
#include "tst_serial_port.moc"
