// Watching the drives on the line: the stations' turns, a silent station
// sitting turns out, and the polling task reading the watch's stations
// with at most one request per cycle beside the active drive's, against a
// simulated drive at station 1 with nobody at the other stations.
#include "line_trace.h"
#include "line_watch.h"
#include "master.h"
#include "modbus.h"
#include "poll_task.h"
#include "simulated_drive.h"
#include "tst_link_fixture.h"
#include "tst_poll_fixture.h"

#include <QTest>

#include <mutex>

using namespace std::chrono_literals;
using Stations = std::vector<std::uint8_t>;

namespace {

struct Asked {
    std::uint8_t station;
    std::uint16_t address;
    bool operator==(const Asked &) const = default;
};

// A line whose drives answer every read with the register's low byte,
// except the stations listed as silent.
struct ScriptedLine {
    Stations silent;
    Stations refusing;
    std::vector<Asked> asked;
    ReadResult operator()(std::uint8_t station, std::uint16_t address)
    {
        asked.push_back({ station, address });
        if (std::find(silent.begin(), silent.end(), station) != silent.end())
            return { false, {}, ModbusMaster::timeoutText() };
        if (std::find(refusing.begin(), refusing.end(), station) != refusing.end())
            return { false, {}, ModbusMaster::exceptionText(2) };
        return { true, { static_cast<std::uint16_t>(address & 0xFF) }, {} };
    }
};

// Every transaction on the line with its station and whether the line
// window asked it.
class LineRecorder final : public linetrace::Observer {
public:
    struct Seen {
        std::uint8_t station;
        bool lineWatch;
    };
    void exchanged(const linetrace::Exchange &exchange) override
    {
        std::lock_guard lock(m_mutex);
        m_seen.push_back({ exchange.request.empty() ? std::uint8_t(0) : exchange.request[0], exchange.lineWatch });
    }
    void strayDiscarded(const linetrace::Stray &) override { }
    std::vector<Seen> take()
    {
        std::lock_guard lock(m_mutex);
        std::vector<Seen> seen;
        seen.swap(m_seen);
        return seen;
    }

private:
    std::mutex m_mutex;
    std::vector<Seen> m_seen;
};

std::size_t count(const std::vector<LineRecorder::Seen> &seen, bool lineWatch, int station = -1)
{
    return static_cast<std::size_t>(std::count_if(seen.begin(), seen.end(), [&](const LineRecorder::Seen &s) {
        return s.lineWatch == lineWatch && (station < 0 || s.station == station);
    }));
}

} // namespace

Q_DECLARE_METATYPE(Stations)
Q_DECLARE_METATYPE(std::vector<Asked>)

class TestLineWatch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void stationsTakeTurns_data();
    void stationsTakeTurns();
    void silentStationSitsOutTurns();
    void closedLinkIsNoSilence();
    void refusalIsNotSilence();
    void newListKeepsKnownStations();
    void oneExtraRequestPerCycle_data();
    void oneExtraRequestPerCycle();
    void everyListedDriveReadWithinItsShareOfCycles_data();
    void everyListedDriveReadWithinItsShareOfCycles();
    void watchReadsLeaveTheLinkCountersAlone();
    void hiddenPageWaitStillServesTheLine();
    void transferHasTheLineAlone();
    void shortWaitLeavesTheLinkTimeoutAlone();

private:
    DRV_data m_profile;
    std::unique_ptr<sim::SimulatedDrive> m_drive;
    std::shared_ptr<LineRecorder> m_recorder;
    RecordingView m_view;
    PollUiState m_ui;
    linewatch::LineWatch m_watch;
};

void TestLineWatch::initTestCase()
{
    fixture::shortenTimings();
    m_profile = fixture::profile();
}

void TestLineWatch::init()
{
    linewatch::settings() = linewatch::Settings {};
    // A silent station costs its time-out and the quiet after it.
    linewatch::settings().responseTimeout = 60ms;
    setActiveProfile(m_profile);
    m_drive = std::make_unique<sim::SimulatedDrive>(m_profile, 1);
    QVERIFY(m_drive->start());
    m_drive->setDynamics(false);
    m_drive->setRegisterValue(reg::Status, 1);
    m_drive->setRegisterValue(0x1002, 2500);
    Modbusini = fixture::settingsFor(m_drive->devicePath());
    const auto opened = modbusinit();
    QVERIFY2(opened.second.isEmpty(), qPrintable(opened.second));
    m_ui.controlPanelVisible = true;
    m_ui.transferRunning = false;
    for (auto &slot : m_ui.slotIndex)
        slot = kSlotNoSelection;
    m_watch.clear();
    m_recorder = std::make_shared<LineRecorder>();
    linetrace::setObserver(m_recorder);
}

void TestLineWatch::cleanup()
{
    linetrace::setObserver(nullptr);
    m_drive.reset();
}

void TestLineWatch::stationsTakeTurns_data()
{
    QTest::addColumn<Stations>("stations");
    QTest::addColumn<std::vector<Asked>>("expected");
    QTest::newRow("one station, its three values in turn")
        << Stations { 1 } << std::vector<Asked> { { 1, 0x3000 }, { 1, 0x8000 }, { 1, 0x1002 }, { 1, 0x3000 } };
    QTest::newRow("three stations, one request each in turn")
        << Stations { 1, 2, 5 }
        << std::vector<Asked> { { 1, 0x3000 }, { 2, 0x3000 }, { 5, 0x3000 }, { 1, 0x8000 }, { 2, 0x8000 },
               { 5, 0x8000 }, { 1, 0x1002 }, { 2, 0x1002 }, { 5, 0x1002 }, { 1, 0x3000 } };
    QTest::newRow("a station named twice is watched once")
        << Stations { 3, 3, 4 } << std::vector<Asked> { { 3, 0x3000 }, { 4, 0x3000 }, { 3, 0x8000 } };
}

void TestLineWatch::stationsTakeTurns()
{
    QFETCH(Stations, stations);
    QFETCH(std::vector<Asked>, expected);
    linewatch::LineWatch watch;
    watch.setStations(stations);
    ScriptedLine line;
    for (std::size_t i = 0; i < expected.size(); ++i)
        QVERIFY(watch.readNext(0x1002, std::ref(line)));
    QCOMPARE(line.asked, expected);
}

void TestLineWatch::silentStationSitsOutTurns()
{
    linewatch::settings().silentRetry = 1000ms;
    linewatch::LineWatch watch;
    watch.setStations({ 1, 2 });
    ScriptedLine line { { 2 }, {}, {} };
    auto now = std::chrono::steady_clock::time_point {} + 1h;
    for (int i = 0; i < 14; ++i, now += 100ms)
        QVERIFY(watch.readNext(0x1002, std::ref(line), now));
    std::vector<std::uint16_t> silentAsked;
    for (const Asked &a : line.asked) {
        if (a.station == 2)
            silentAsked.push_back(a.address);
    }
    // Asked at once, then again once a second has passed, each time for its
    // run state; the turns it sits out go to station 1.
    QCOMPARE(silentAsked.size(), std::size_t(2));
    QVERIFY(std::all_of(silentAsked.begin(), silentAsked.end(), [](std::uint16_t a) { return a == 0x3000; }));
    const auto states = watch.states();
    QVERIFY(states[1].silent);
    QVERIFY(!states[0].silent);
    QCOMPARE(states[0].reads, std::uint64_t(12));

    // Back on the line: it answers on its next try.
    line.silent.clear();
    now += 1s;
    for (int i = 0; i < 2; ++i)
        watch.readNext(0x1002, std::ref(line), now);
    QVERIFY(!watch.states()[1].silent);
    QCOMPARE(watch.states()[1].status, std::optional<std::uint16_t>(0x00));
}

// While the link is closed (a scan, the switch to another active drive) no
// station is taken for silent: each keeps what was known.
void TestLineWatch::closedLinkIsNoSilence()
{
    linewatch::LineWatch watch;
    watch.setStations({ 3 });
    for (const QString &error : { ModbusMaster::notOpenText(), noLinkText() }) {
        QVERIFY(watch.readNext(0x1002, [&error](std::uint8_t, std::uint16_t) {
            return ReadResult { false, {}, error };
        }));
        const linewatch::StationState state = watch.states().front();
        QVERIFY2(!state.silent, qPrintable(error));
        QVERIFY(!state.status); // shown as not read yet
        QCOMPARE(state.askAgainAt, std::chrono::steady_clock::time_point {});
    }
    // The link back, the station is asked for its run state, not made to wait.
    ScriptedLine line;
    QVERIFY(watch.readNext(0x1002, std::ref(line)));
    QCOMPARE(line.asked, (std::vector<Asked> { { 3, 0x3000 } }));
}

void TestLineWatch::refusalIsNotSilence()
{
    linewatch::LineWatch watch;
    watch.setStations({ 4 });
    ScriptedLine line { {}, { 4 }, {} };
    QVERIFY(watch.readNext(0x1002, std::ref(line)));
    QVERIFY(watch.readNext(0x1002, std::ref(line)));
    const linewatch::StationState state = watch.states().front();
    QVERIFY(!state.silent);
    QCOMPARE(state.refusal, ModbusMaster::exceptionText(2));
    QVERIFY(!state.status);
    // A refusing drive is asked its next value, not skipped.
    QCOMPARE(line.asked.back(), (Asked { 4, 0x8000 }));
}

void TestLineWatch::newListKeepsKnownStations()
{
    linewatch::LineWatch watch;
    watch.setStations({ 1, 2 });
    ScriptedLine line;
    watch.readNext(0x1002, std::ref(line));
    watch.readNext(0x1002, std::ref(line));
    watch.setStations({ 2, 3 });
    const auto states = watch.states();
    QCOMPARE(watch.stations(), (Stations { 2, 3 }));
    QCOMPARE(states[0].status, std::optional<std::uint16_t>(0x00));
    QCOMPARE(states[0].reads, std::uint64_t(1));
    QVERIFY(!states[1].status);
    watch.clear();
    QVERIFY(!watch.watching());
    QVERIFY(!watch.readNext(0x1002, std::ref(line)));
}

void TestLineWatch::oneExtraRequestPerCycle_data()
{
    QTest::addColumn<Stations>("stations");
    QTest::newRow("nothing listed") << Stations {};
    QTest::newRow("the active drive") << Stations { 1 };
    QTest::newRow("the active drive and a silent station") << Stations { 1, 2 };
    QTest::newRow("two silent stations") << Stations { 2, 3 };
    QTest::newRow("three stations") << Stations { 2, 1, 7 };
}

// The active drive's cycle is status, fault and twice the frequency (no
// monitor slot selected): four requests, and at most one of the watch.
void TestLineWatch::oneExtraRequestPerCycle()
{
    QFETCH(Stations, stations);
    m_watch.setStations(stations);
    PollTask task(&m_view, m_ui);
    task.setLineWatch(&m_watch);
    m_recorder->take();
    std::size_t watchReads = 0;
    constexpr int kCycles = 24;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        m_drive->clearRequests();
        task.runCycle();
        const auto seen = m_recorder->take();
        QCOMPARE(count(seen, false, 1), std::size_t(4));
        QCOMPARE(count(seen, false), std::size_t(4));
        QVERIFY2(count(seen, true) <= 1, qPrintable(QStringLiteral("cycle %1").arg(cycle)));
        watchReads += count(seen, true);
        // What the simulated drive received agrees: its four, and the
        // watch's read when it was its turn.
        QCOMPARE(m_drive->requests().size(), std::size_t(4) + count(seen, true, 1));
    }
    if (!stations.empty())
        QVERIFY(watchReads > 0);
    else
        QCOMPARE(watchReads, std::size_t(0));
}

void TestLineWatch::everyListedDriveReadWithinItsShareOfCycles_data()
{
    QTest::addColumn<Stations>("stations");
    QTest::addColumn<int>("answering"); // the simulated drive's place in the list
    QTest::newRow("alone") << Stations { 1 } << 0;
    QTest::newRow("second of two") << Stations { 3, 1 } << 1;
    QTest::newRow("first of three") << Stations { 1, 2, 3 } << 0;
}

// With n stations listed, each answering drive is read once in every n
// cycles at least: at the program's cycle of 10 ms plus its requests, a
// handful of drives are each read within the second.
void TestLineWatch::everyListedDriveReadWithinItsShareOfCycles()
{
    QFETCH(Stations, stations);
    QFETCH(int, answering);
    m_watch.setStations(stations);
    PollTask task(&m_view, m_ui);
    task.setLineWatch(&m_watch);
    const int n = static_cast<int>(stations.size());
    int sinceRead = 0;
    for (int cycle = 0; cycle < 6 * n; ++cycle) {
        const std::uint64_t before = m_watch.states()[std::size_t(answering)].reads;
        task.runCycle();
        sinceRead = m_watch.states()[std::size_t(answering)].reads > before ? 0 : sinceRead + 1;
        QVERIFY2(sinceRead < n, qPrintable(QStringLiteral("no read for %1 cycles").arg(sinceRead)));
    }
    const linewatch::StationState state = m_watch.states()[std::size_t(answering)];
    QCOMPARE(state.status, std::optional<std::uint16_t>(1));
    QCOMPARE(state.fault, std::optional<std::uint16_t>(0));
    QCOMPARE(state.frequency, std::optional<std::uint16_t>(2500));
    for (int i = 0; i < n; ++i) {
        if (i != answering)
            QVERIFY(m_watch.states()[std::size_t(i)].silent);
    }
}

void TestLineWatch::watchReadsLeaveTheLinkCountersAlone()
{
    m_watch.setStations({ 1, 2 });
    PollTask task(&m_view, m_ui);
    task.setLineWatch(&m_watch);
    const ModbusMaster::Counters before = client()->counters();
    constexpr int kCycles = 8;
    for (int cycle = 0; cycle < kCycles; ++cycle)
        task.runCycle();
    const ModbusMaster::Counters after = client()->counters();
    QCOMPARE(after.requests - before.requests, std::uint64_t(4 * kCycles));
    QCOMPARE(after.timeouts, before.timeouts);
    QVERIFY(after.lineWatchReads - before.lineWatchReads >= std::uint64_t(kCycles / 2));
    QVERIFY(m_watch.states()[1].silent);
}

// While the polling task waits out a hidden page, the watch's stations are
// still read, spread over the wait.
void TestLineWatch::hiddenPageWaitStillServesTheLine()
{
    const auto hiddenWait = linkTimings().hiddenWait;
    linkTimings().hiddenWait = 200ms;
    linewatch::settings().period = 20ms;
    m_ui.controlPanelVisible = false;
    m_watch.setStations({ 1 });
    PollTask task(&m_view, m_ui);
    task.setLineWatch(&m_watch);
    task.runCycle();
    linkTimings().hiddenWait = hiddenWait;
    const auto seen = m_recorder->take();
    QCOMPARE(count(seen, false), std::size_t(1)); // the status read
    QVERIFY2(count(seen, true, 1) >= 3, qPrintable(QString::number(count(seen, true, 1))));
}

void TestLineWatch::transferHasTheLineAlone()
{
    m_ui.controlPanelVisible = false;
    m_ui.transferRunning = true;
    const auto transferWait = linkTimings().transferWait;
    linkTimings().transferWait = 20ms;
    m_watch.setStations({ 1 });
    PollTask task(&m_view, m_ui);
    task.setLineWatch(&m_watch);
    for (int cycle = 0; cycle < 3; ++cycle)
        task.runCycle();
    linkTimings().transferWait = transferWait;
    QCOMPARE(count(m_recorder->take(), true), std::size_t(0));
}

// The line window's short wait is for the other stations: at the link's
// own station a late answer could pass for the next request's, so a read
// there waits as the link waits, and a slow drive still answers it.
void TestLineWatch::shortWaitLeavesTheLinkTimeoutAlone()
{
    const auto before = client()->responseTimeout();
    m_drive->setReplyDelay(60ms);
    const ReadResult slow = linkReadStationRegister(1, reg::Status, 20ms);
    m_drive->setReplyDelay(0ms);
    QVERIFY2(slow.ok, qPrintable(slow.error));
    QCOMPARE(slow.values.first(), std::uint16_t(1));
    // Nobody at station 9: it fails after the short wait, and the link's
    // time-out stays as it was.
    const ReadResult silent = linkReadStationRegister(9, reg::Status, 20ms);
    QCOMPARE(silent.error, ModbusMaster::timeoutText());
    const ReadResult next = linkReadRegister(reg::Fault);
    QVERIFY2(next.ok, qPrintable(next.error));
    QCOMPARE(next.values.first(), std::uint16_t(0));
    QCOMPARE(client()->responseTimeout(), before);
}

QTEST_GUILESS_MAIN(TestLineWatch)
#include "tst_line_watch.moc"
