// Starting and restarting the link with modbusRun: the pause off the
// calling thread, close before open, one polling task, its start writes
// repeated after each successful restart.
#include "tst_link_fixture.h"
#include "tst_poll_fixture.h"

#include "link_runtime.h"
#include "master.h"
#include "poll_task.h"

#include "serial_port.h"

#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <optional>

using namespace std::chrono_literals;

namespace {

int writesTo(const std::vector<sim::Request> &requests, std::uint16_t address, std::uint16_t value)
{
    return int(std::count_if(requests.begin(), requests.end(),
        [&](const sim::Request &r) { return r.function == 0x06 && r.address == address && r.value == value; }));
}

} // namespace

class TestLinkRestart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void failedFirstStartHasNoTask();
    void firstStartRunsOneTask();
    void restartClosesPausesOpensAndRepeatsStartWrites();
    void failedRestartKeepsTaskShowingNoAnswer();
    void portGoneAndBackReopensByItself_data();
    void portGoneAndBackReopensByItself();
    void portThatDoesNotOpenIsTriedAgain_data();
    void portThatDoesNotOpenIsTriedAgain();

private:
    DRV_data m_profile;
    std::unique_ptr<sim::SimulatedDrive> m_drive;
    RecordingView m_view;
    std::uint64_t m_restarts = 0;
};

void TestLinkRestart::initTestCase()
{
    fixture::shortenTimings();
    linkTimings().restartPause = 500ms;
    m_profile = fixture::profile();
    setActiveProfile(m_profile);
    setPollView(&m_view);
    m_drive = std::make_unique<sim::SimulatedDrive>(m_profile, 1);
    QVERIFY(m_drive->start());
    m_drive->setDynamics(false);
}

void TestLinkRestart::cleanupTestCase()
{
    pollTaskShutdown();
    setPollView(nullptr);
}

void TestLinkRestart::failedFirstStartHasNoTask()
{
    LogCatcher log;
    Modbusini = fixture::settingsFor(QStringLiteral("/nonexistent/ttyNONE"));
    modbusRun();
    QVERIFY(linkWaitForRestarts(++m_restarts, 2s));
    QCOMPARE(pollTasksStarted(), 0);
    QVERIFY(linkHasClient());
    QVERIFY(!client()->isOpen());
    const QStringList lines = log.take();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().endsWith(QStringLiteral(" /nonexistent/ttyNONE")), qPrintable(lines.first()));
}

void TestLinkRestart::firstStartRunsOneTask()
{
    Modbusini = fixture::settingsFor(m_drive->devicePath());
    modbusRun();
    QVERIFY(linkWaitForRestarts(++m_restarts, 2s));
    QCOMPARE(pollTasksStarted(), 1);
    QVERIFY(client()->isOpen());
    QVERIFY(m_drive->waitForRequests(6, 2s));
    const auto requests = m_drive->requests();
    QCOMPARE(writesTo(requests, 0x0004, 2), 1);
    QCOMPARE(writesTo(requests, 0x0006, 7), 1);
    QCOMPARE(requests[0].address, 0x0004);
    QCOMPARE(requests[1].address, 0x0006);
    QCOMPARE(requests[2].address, reg::Status);
}

void TestLinkRestart::restartClosesPausesOpensAndRepeatsStartWrites()
{
    const std::shared_ptr<ModbusMaster> old = client();
    m_drive->clearRequests();
    modbusRun();
    // The caller does not wait for the pause.
    QVERIFY(!linkWaitForRestarts(m_restarts + 1, 0ms));
    QTRY_VERIFY_WITH_TIMEOUT(!old->isOpen(), 1000);
    QCOMPARE(client(), old); // closed, and the new one not yet opened
    QVERIFY(linkWaitForRestarts(++m_restarts, 2s));
    QVERIFY(client() != old);
    QVERIFY(client()->isOpen());
    QCOMPARE(pollTasksStarted(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(writesTo(m_drive->requests(), 0x0006, 7) == 1, 2000);
    QCOMPARE(writesTo(m_drive->requests(), 0x0004, 2), 1);
}

void TestLinkRestart::failedRestartKeepsTaskShowingNoAnswer()
{
    LogCatcher log;
    Modbusini = fixture::settingsFor(QStringLiteral("/nonexistent/ttyNONE"));
    modbusRun();
    QVERIFY(linkWaitForRestarts(++m_restarts, 2s));
    QCOMPARE(pollTasksStarted(), 1);
    m_view.take();
    QStringList calls;
    QTRY_VERIFY_WITH_TIMEOUT((calls << m_view.take()).contains(QStringLiteral("lamp COM off")), 2000);
    QStringList lines;
    QTRY_VERIFY_WITH_TIMEOUT((lines << log.take()).contains(ModbusMaster::notOpenText()), 2000);
    QVERIFY(!calls.contains(QStringLiteral("lamp COM on")));
}

void TestLinkRestart::portGoneAndBackReopensByItself_data()
{
    QTest::addColumn<bool>("stableName");
    QTest::newRow("back under the same name") << false;
    QTest::newRow("back under the same by-id name") << true;
}

// The adapter is pulled out and plugged in again (a pseudo-terminal pair
// ended and a new one under the same name): the link says once that the
// port is gone, shows the link lost, and when the port is back reopens it,
// repeats the start writes and polls on, saying so once.
void TestLinkRestart::portGoneAndBackReopensByItself()
{
    QFETCH(bool, stableName);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    serialport::systemPaths().byIdDir = dir.filePath(QStringLiteral("by-id"));
    QVERIFY(QDir().mkpath(serialport::systemPaths().byIdDir));
    auto first = std::make_unique<sim::SimulatedDrive>(m_profile, 1);
    QVERIFY(first->start());
    const QString name = stableName ? serialport::systemPaths().byIdDir + QStringLiteral("/usb-TEST_ADAPTER-if00")
                                    : dir.filePath(QStringLiteral("ttyADAPTER"));
    QVERIFY(QFile::link(first->devicePath(), name));
    const QString device = stableName ? first->devicePath() : name;

    LogCatcher log;
    Modbusini = fixture::settingsFor(device);
    modbusRun();
    QVERIFY(linkWaitForRestarts(++m_restarts, 2s));
    QVERIFY(client()->isOpen());
    QStringList calls;
    QTRY_VERIFY_WITH_TIMEOUT((calls << m_view.take()).contains(QStringLiteral("lamp COM on")), 2000);

    // Unplugged: the system takes the adapter's names away with it. The
    // adapter comes back under another device node (the next one is made
    // while the old one still stands), its stable name pointing there.
    QVERIFY(QFile::remove(name));
    auto second = std::make_unique<sim::SimulatedDrive>(m_profile, 1);
    QVERIFY(second->start());
    first.reset();
    calls.clear();
    QTRY_VERIFY_WITH_TIMEOUT((calls << m_view.take()).contains(QStringLiteral("lamp COM off")), 2000);
    QVERIFY(client()->isGone());

    QVERIFY(QFile::link(second->devicePath(), name));
    QTRY_VERIFY_WITH_TIMEOUT(writesTo(second->requests(), 0x0006, 7) == 1, 3000);
    QCOMPARE(writesTo(second->requests(), 0x0004, 2), 1);
    calls.clear();
    QTRY_VERIFY_WITH_TIMEOUT((calls << m_view.take()).contains(QStringLiteral("lamp COM on")), 2000);
    QVERIFY(!client()->isGone());
    QCOMPARE(client()->reopenings(), std::uint64_t(1));
    // A drive that misses an answer on the reopened port is not a port gone.
    second->setSilent(true);
    QTRY_VERIFY_WITH_TIMEOUT((calls << m_view.take()).contains(QStringLiteral("lamp COM off")), 3000);
    second->setSilent(false);
    calls.clear();
    QTRY_VERIFY_WITH_TIMEOUT((calls << m_view.take()).contains(QStringLiteral("lamp COM on")), 3000);
    QVERIFY(!client()->isGone());
    QCOMPARE(client()->reopenings(), std::uint64_t(1));
    const QStringList lines = log.take();
    QCOMPARE(lines.filter(QStringLiteral("is gone")), QStringList { serialport::goneText(device) });
    QCOMPARE(lines.filter(QStringLiteral("is back")).size(), 1);
    serialport::systemPaths() = serialport::SystemPaths {};
}

void TestLinkRestart::portThatDoesNotOpenIsTriedAgain_data()
{
    QTest::addColumn<bool>("inUse");
    QTest::newRow("mistyped, then plugged in") << false;
    QTest::newRow("held by another program, then let go") << true;
}

// A port that cannot be opened after OK says why, and is tried again until
// it opens; then the drive is polled as after any start.
void TestLinkRestart::portThatDoesNotOpenIsTriedAgain()
{
    QFETCH(bool, inUse);
    // A drive of its own: the link still holds the one before.
    auto drive = std::make_unique<sim::SimulatedDrive>(m_profile, 1);
    QVERIFY(drive->start());
    drive->setDynamics(false);
    linkTimings().openRetryWait = 30ms;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString device = dir.filePath(QStringLiteral("ttyLATE"));
    serialport::systemPaths().lockDir = dir.filePath(QStringLiteral("lock"));
    QVERIFY(QDir().mkpath(serialport::systemPaths().lockDir));
    // Another program's hold on the port: its lock file and its lock on
    // the open device.
    std::optional<serialport::PortLock> other;
    int otherFd = -1;
    if (inUse) {
        QVERIFY(QFile::link(drive->devicePath(), device));
        other.emplace();
        otherFd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(otherFd >= 0);
        QCOMPARE(other->take(otherFd, device), QString());
    }
    QMutex mutex;
    QStringList said;
    setLinkOpenStateHandler([&](const QString &error) {
        QMutexLocker lock(&mutex);
        said << error;
    });
    auto saidNow = [&] {
        QMutexLocker lock(&mutex);
        return said;
    };
    Modbusini = fixture::settingsFor(device);
    modbusRun();
    QVERIFY(linkWaitForRestarts(++m_restarts, 2s));
    QVERIFY(!client()->isOpen());
    const QString why = inUse ? serialport::inUseText(device, std::nullopt) : serialport::noSuchPortText(device);
    QCOMPARE(saidNow().size(), 1);
    QVERIFY2(saidNow().first().startsWith(why), qPrintable(saidNow().first()));

    drive->clearRequests();
    if (inUse) {
        other.reset(); // the other program ends
        ::close(otherFd);
    } else {
        QVERIFY(QFile::link(drive->devicePath(), device));
    }
    QTRY_VERIFY_WITH_TIMEOUT(client()->isOpen(), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(saidNow().size() >= 2 && saidNow().last().isEmpty(), 2000);
    QTRY_VERIFY_WITH_TIMEOUT(writesTo(drive->requests(), 0x0006, 7) == 1, 2000);
    setLinkOpenStateHandler({});
    linkTimings().openRetryWait = 1000ms;
    serialport::systemPaths() = serialport::SystemPaths {};
}

QTEST_GUILESS_MAIN(TestLinkRestart)
#include "tst_link_restart.moc"
