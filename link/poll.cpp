/*
 * Runs the polling task: it reads the active drive's status, fault, frequency and monitor
 * registers and reports them to a PollView. run loops: it checks for stop, reruns the start steps
 * after a reopened port, runs jobs queued from other threads, then runs one cycle. The reports of
 * each round are held in a RoundView. They are shown only if the master's count of doubtful frames
 * did not change across the round and the settle after it; otherwise the slot cache is rolled
 * back. While it waits, the task may read other stations of the line watch. The program's one task
 * lives in a static ProgramTask, which starts its thread on the first start and joins it on
 * shutdown or application quit.
 */
#include "poll_task.h"

#include "catalogue.h"
#include "diag.h"
#include "drv_rules.h"
#include "line_trace.h"
#include "master.h"
#include "modbus.h"
#include "serial_port.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <memory>
#if defined(__linux__)
#include <sys/prctl.h>
#endif
#include <thread>

namespace {

// Atomic because setPollView may store the view while the task thread loads it; tasks made without
// a view of their own use this one.
std::atomic<PollView *> g_view { nullptr };

// {12, 0, 500} gives "[12 0 500]".
QString valuesText(const QList<std::uint16_t> &values)
{
    QStringList parts;
    for (std::uint16_t v : values)
        parts << QString::number(v);
    return QLatin1Char('[') + parts.join(QLatin1Char(' ')) + QLatin1Char(']');
}

// Drops every report: for the time before the UI sets its view.
class NullView final : public PollView {
public:
    void setLamp(Lamp, bool) override { }
    void setKnob(double) override { }
    void setSpeed(double) override { }
    void setSlotText(int, const QString &) override { }
};

// Holds what a polling round shows until the round is known to be clean:
// a frame nobody asked for, seen around its reads, makes every value of the
// round doubtful, and then nothing of it is shown.
class RoundView final : public PollView {
public:
    explicit RoundView(PollView *shown)
        : m_shown(shown)
    {
    }
    void setLamp(Lamp lamp, bool on) override
    {
        // Each report is recorded as a closure in call order; show replays them in that order.
        m_calls.push_back([lamp, on](PollView *v) { v->setLamp(lamp, on); });
    }
    void setKnob(double hz) override
    {
        m_calls.push_back([hz](PollView *v) { v->setKnob(hz); });
    }
    void setSpeed(double raw) override
    {
        m_calls.push_back([raw](PollView *v) { v->setSpeed(raw); });
    }
    void setSlotText(int slot, const QString &text) override
    {
        m_calls.push_back([slot, text](PollView *v) { v->setSlotText(slot, text); });
    }
    void slotReadFailed(int slot) override
    {
        m_calls.push_back([slot](PollView *v) { v->slotReadFailed(slot); });
    }
    void setFaultCode(std::uint16_t code) override
    {
        m_calls.push_back([code](PollView *v) { v->setFaultCode(code); });
    }
    // After replaying, clears the list, so a second show repeats nothing.
    void show()
    {
        for (const auto &call : m_calls)
            call(m_shown);
        m_calls.clear();
    }
    bool empty() const { return m_calls.empty(); }

private:
    // The real view; the RoundView does not own it.
    PollView *m_shown;
    std::vector<std::function<void(PollView *)>> m_calls;
};

// The error text of a failed read; a port that is gone the link itself
// has said once.
void logReadFailure(const QString &error)
{
    // Without this check, a gone port would log the same text on every failed round.
    if (!serialport::isGoneText(error))
        DLOG() << error;
}

// The drive's own "no" to a request (illegal function, address or value,
// or a failure of its own), as opposed to a failure of the line.
bool isRefusal(const QString &error)
{
    // Compares the error with the master's exception texts for codes 1 to 4; any other text, a
    // time-out included, counts as a failure of the line.
    for (int code = 1; code <= 4; ++code) {
        if (error == ModbusMaster::exceptionText(code))
            return true;
    }
    return false;
}

} // namespace

QString lampName(Lamp lamp)
{
    switch (lamp) {
    case Lamp::RUN:
        return QStringLiteral("RUN");
    case Lamp::F_R:
        return QStringLiteral("F_R");
    case Lamp::ERR:
        return QStringLiteral("ERR");
    case Lamp::STOP:
        return QStringLiteral("STOP");
    case Lamp::COM:
        return QStringLiteral("COM");
    case Lamp::Connect:
        return QStringLiteral("Connect");
    }
    return {};
}

QString formatMonitorValue(std::uint16_t value, const QString &style)
{
    return drv::scaledText(value, drv::scaleDecimals(style));
}

PollUiState &pollUiState()
{
    // A function-local static, built on first call; ProgramTask calls this first, so the state
    // outlives the task thread.
    static PollUiState state;
    return state;
}

void setPollView(PollView *view)
{
    g_view.store(view);
}

PollTask::PollTask(PollView *view, PollUiState &ui)
    : m_view(view)
    , m_ui(ui)
{
}

PollView *PollTask::view() const
{
    // The task's own view comes first, then the shared one, then a NullView, so callers never get
    // null.
    static NullView nullView;
    if (m_view)
        return m_view;
    PollView *shared = g_view.load();
    return shared ? shared : &nullView;
}

bool PollTask::pause(std::chrono::milliseconds duration)
{
    std::unique_lock lock(m_mutex);
    // Returns false when stop came before or during the wait, and true when the whole duration
    // passed.
    return !m_wake.wait_for(lock, duration, [this] { return m_stop; });
}

void PollTask::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    // Notified after the lock is released; a pause in progress wakes at once and returns false.
    m_wake.notify_all();
}

void PollTask::runBetweenCycles(std::function<void()> job)
{
    std::lock_guard lock(m_mutex);
    // Jobs given after stop are dropped and never run.
    if (!m_stop)
        m_jobs.push_back(std::move(job));
}

void PollTask::runWaitingJobs()
{
    std::vector<std::function<void()>> jobs;
    {
        std::lock_guard lock(m_mutex);
        // The queue is taken whole under the lock and run outside it, so a job may queue another
        // one, which runs between later cycles.
        jobs.swap(m_jobs);
    }
    for (const auto &job : jobs)
        job();
}

void PollTask::requestStartSteps()
{
    m_startStepsDue = true;
}

void PollTask::runStartSteps()
{
    m_startStepsDue = false;
    // After start steps the monitor reads are tried in blocks again.
    m_singleMonitorReads = false;
    PollView *v = view();
    // The lamps are reset to stopped before anything is written, and also in watch-only mode.
    v->setLamp(Lamp::STOP, true);
    v->setLamp(Lamp::RUN, false);
    v->setLamp(Lamp::F_R, false);
    if (m_watchOnly)
        return;
    const DRV_data profile = activeProfileSnapshot();
    if (profile.DRV_RUN_command_source == 0 && profile.DRV_Frequency_source == 0) {
        // Without a profile both addresses would be 0x0000, a parameter.
        DLOG() << "no active drive profile: source parameters not written";
        return;
    }
    // Sets the run-command source parameter to 2 and the frequency source to the profile's value,
    // both through the active station.
    linkWriteRegister(profile.DRV_RUN_command_source, 2);
    linkWriteRegister(profile.DRV_Frequency_source, profile.DRV_Frequency_source_value);
}

bool PollTask::lineWatchDue() const
{
    // A transfer has the line to itself but for the lamps.
    return m_lineWatch && m_lineWatch->watching() && !m_ui.transferRunning.load();
}

void PollTask::serveLineWatch()
{
    if (!lineWatchDue())
        return;
    // Reads one station per call, with the line watch's own response timeout rather than the
    // link's.
    const linetrace::LineWatchReads counted;
    const auto timeout = linewatch::settings().responseTimeout;
    m_lineWatch->readNext(m_frequencyRegister, [timeout](std::uint8_t station, std::uint16_t address) {
        return linkReadStationRegister(station, address, timeout);
    });
}

bool PollTask::pauseServingLine(std::chrono::milliseconds duration)
{
    using Clock = std::chrono::steady_clock;
    // Splits the wait into stretches, one per watched station and period: a 1000 ms period with 4
    // stations gives 250 ms stretches, so a 1000 ms failWait reads about 4 stations. A stretch is
    // never shorter than 1 ms. Returns false only when stop came during a pause.
    const auto end = Clock::now() + duration;
    const auto left = [end] { return std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()); };
    // A read at the start of each stretch, so that a wait shorter than the
    // stretch still reads a station.
    while (left().count() > 0) {
        // If the line watch stops being due mid-wait, for instance because a transfer starts, the
        // rest of the wait becomes a plain pause.
        if (!lineWatchDue())
            return pause(left());
        serveLineWatch();
        const auto spacing = std::max(std::chrono::milliseconds(1),
            linewatch::settings().period / static_cast<int>(std::max<std::size_t>(1, m_lineWatch->size())));
        const auto rest = left();
        if (rest.count() > 0 && !pause(std::min(spacing, rest)))
            return false;
    }
    return true;
}

void PollTask::runCycle()
{
    // The line watch is served after a round only when pollActiveDrive returns false, that is
    // after a Next round; the other outcomes have already served it during their waits, or
    // stopped.
    ++m_cycles;
    if (!pollActiveDrive())
        serveLineWatch();
}

bool PollTask::pollActiveDrive()
{
    using Clock = std::chrono::steady_clock;
    const LinkTimings timings = linkTimings();
    // The listening after the last round counts towards this wait.
    if (!pause(std::max(std::chrono::milliseconds(0), timings.cycleWait - m_settledFor)))
        return true;
    RoundView round(view());
    // A copy to restore if the round turns out doubtful, because pollSlots updates m_slotData as
    // it goes.
    const auto slotsBefore = m_slotData;
    const std::uint64_t doubtfulBefore = linkDoubtfulFrames();
    const AfterRound after = pollRound(&round);
    // A round is shown only when no doubtful frame came around its reads,
    // up to when the drive's true answer to its last request could still
    // follow a frame taken in its place.
    const auto settleStart = Clock::now();
    // No settle when the port is gone: there is nothing to listen on.
    if (after != AfterRound::PortGone)
        linkSettle();
    // Kept for the next cycle, which subtracts it from cycleWait.
    m_settledFor = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - settleStart);
    if (linkDoubtfulFrames() == doubtfulBefore) {
        round.show();
    } else {
        m_slotData = slotsBefore;
        ++m_doubtfulRounds;
        DLOG() << "values of a polling round with a frame nobody asked for are not shown";
    }
    switch (after) {
    case AfterRound::Next:
        return false;
    case AfterRound::FailWait:
        pauseServingLine(timings.failWait);
        return true;
    case AfterRound::HiddenWait:
        // During a transfer the wait is a plain pause, leaving the line to the transfer.
        if (m_ui.transferRunning.load())
            pause(timings.transferWait);
        else
            pauseServingLine(timings.hiddenWait);
        return true;
    case AfterRound::PortGone:
        // Recorded, and the task stops; run returns at its next check.
        m_portGone = true;
        stop();
        return true;
    }
    return false;
}

PollTask::AfterRound PollTask::pollRound(PollView *v)
{
    const DRV_data profile = activeProfileSnapshot();
    // Remembered for serveLineWatch, which passes it to the line watch's reads.
    m_frequencyRegister = profile.DRV_RUN_HZ;

    const ReadResult status = linkReadRegister(reg::Status);
    // A failed status read turns off COM and Connect and zeroes knob and speed. It ends the task
    // only when the port is gone and the task is set to end on that.
    if (!status.ok) {
        const bool gone = serialport::isGoneText(status.error);
        logReadFailure(status.error);
        v->setLamp(Lamp::COM, false);
        v->setLamp(Lamp::Connect, false);
        v->setKnob(0);
        v->setSpeed(0);
        if (gone && m_endWhenPortGone)
            return AfterRound::PortGone;
        return AfterRound::FailWait;
    }
    v->setLamp(Lamp::COM, true);
    v->setLamp(Lamp::Connect, true);
    if (status.values.isEmpty()) {
        DLOG() << QStringLiteral("0x3000数据长度等于0");
        return AfterRound::Next;
    }
    const std::uint16_t s = status.values.first();
    // Any status other than stopped counts as running; F_R is lit for every running value except
    // StatusForward.
    if (s == reg::StatusStopped) {
        v->setLamp(Lamp::STOP, true);
        v->setLamp(Lamp::RUN, false);
        v->setLamp(Lamp::F_R, false);
    } else {
        v->setLamp(Lamp::STOP, false);
        v->setLamp(Lamp::RUN, true);
        v->setLamp(Lamp::F_R, s != reg::StatusForward);
    }

    // With the control panel hidden, only the status is read and the wait is longer.
    if (!m_ui.controlPanelVisible.load())
        return AfterRound::HiddenWait;
    const ReadResult fault = linkReadRegister(reg::Fault);
    if (!fault.ok) {
        logReadFailure(fault.error);
        return AfterRound::Next;
    }
    if (fault.values.isEmpty()) {
        DLOG() << QStringLiteral("0x8000数据长度等于0");
        return AfterRound::Next;
    }
    v->setFaultCode(fault.values.first());
    // A nonzero fault code lights ERR; the code itself is reported either way.
    if (fault.values.first() != 0) {
        v->setLamp(Lamp::ERR, true);
        DLOG() << QStringLiteral("0x8000错误代码为：") << fault.values.first();
    } else {
        v->setLamp(Lamp::ERR, false);
    }

    const ReadResult knob = linkReadRegister(profile.DRV_RUN_HZ);
    if (!knob.ok) {
        logReadFailure(knob.error);
        return AfterRound::Next;
    }
    if (knob.values.isEmpty()) {
        DLOG() << "running frequency answer without a value";
        return AfterRound::Next;
    }
    // The register holds hundredths: a raw 5000 is shown as 50.00 on the knob.
    v->setKnob(knob.values.first() / 100.0);

    // The same register is read a second time for the speed and passed on raw.
    const ReadResult speed = linkReadRegister(profile.DRV_RUN_HZ);
    if (!speed.ok) {
        logReadFailure(speed.error);
        return AfterRound::Next;
    }
    if (speed.values.isEmpty()) {
        DLOG() << "running frequency answer without a value";
        return AfterRound::Next;
    }
    DLOG() << valuesText(speed.values);
    v->setSpeed(speed.values.first());

    pollSlots(profile, v);
    return AfterRound::Next;
}

std::vector<MonitorRead> monitorReads(std::vector<std::uint16_t> wanted, const DRV_display_list &monitors, bool single)
{
    // Sorting and removing duplicates lets two slots on one address share a read.
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    std::vector<MonitorRead> reads;
    if (single) {
        for (std::uint16_t address : wanted)
            reads.push_back({ address, 1 });
        return reads;
    }
    std::vector<std::uint16_t> known;
    known.reserve(monitors.size());
    for (const DRV_display &monitor : monitors)
        known.push_back(monitor.Addr);
    std::sort(known.begin(), known.end());
    const auto inTable = [&known](std::uint32_t address) {
        return std::binary_search(known.begin(), known.end(), static_cast<std::uint16_t>(address));
    };
    // Merges each address into the previous block where possible. With table addresses 0x1000 to
    // 0x1003 and wanted {0x1000, 0x1003}, next is 0x1001 and gap is 2. If the gap is within
    // kMonitorBridge and 1+2+1=4 stays within kMaxMonitorBlock, one read of 4 registers from
    // 0x1000 results.
    for (std::uint16_t address : wanted) {
        if (!reads.empty()) {
            MonitorRead &last = reads.back();
            const std::uint32_t next = std::uint32_t { last.first } + static_cast<std::uint32_t>(last.count);
            const std::uint32_t gap = address - next;
            // Testing address >= next first keeps the unsigned gap from wrapping into a huge
            // value; an address equal to next has gap 0 and extends the block by one.
            bool bridged = address >= next && gap <= kMonitorBridge
                && last.count + static_cast<int>(gap) + 1 <= kMaxMonitorBlock;
            // Every register bridged over must be an address of the monitor table, so a block
            // never reads an address the table does not name.
            for (std::uint32_t a = next; bridged && a < address; ++a)
                bridged = inTable(a);
            if (bridged) {
                last.count += static_cast<int>(gap) + 1;
                continue;
            }
        }
        reads.push_back({ address, 1 });
    }
    return reads;
}

// The slots' registers are read first, in as few requests as the model
// allows; then each slot, in screen order, takes its value or says why it
// has none, with the log lines a read of its own would give.
void PollTask::pollSlots(const DRV_data &profile, PollView *v)
{
    const DRV_display_list &monitors = *profile.DRV_display;
    const int n = static_cast<int>(monitors.size());
    std::array<const DRV_display *, kSlotCount> shown {};
    std::vector<std::uint16_t> wanted;
    for (int i = 0; i < kSlotCount; ++i) {
        const int k = m_ui.slotIndex[static_cast<std::size_t>(i)].load();
        // Slots with an index outside the table, or a monitor at address 0, are not read.
        if (k < 0 || k >= n || monitors[static_cast<std::size_t>(k)].Addr == 0)
            continue;
        shown[static_cast<std::size_t>(i)] = &monitors[static_cast<std::size_t>(k)];
        wanted.push_back(monitors[static_cast<std::size_t>(k)].Addr);
    }
    std::map<std::uint16_t, ReadResult> values;
    // Splits a block's answer by register. A short or failed answer marks every register of the
    // block as failed, with the master's error or "monitor answer without a value".
    const auto readRun = [&values](std::uint16_t first, int count) {
        ReadResult answer = linkReadRegisters(first, count);
        const bool whole = answer.ok && answer.values.size() == count;
        for (int j = 0; j < count; ++j) {
            values[static_cast<std::uint16_t>(first + j)] = whole
                ? ReadResult { true, { answer.values[j] }, {} }
                : ReadResult { false, {}, answer.ok ? QStringLiteral("monitor answer without a value") : answer.error };
        }
        return answer;
    };
    for (const MonitorRead &read : monitorReads(wanted, monitors, m_singleMonitorReads)) {
        const ReadResult answer = readRun(read.first, read.count);
        // A drive's refusal of the block, not a failure of the line: it
        // reads one register per request.
        if (read.count > 1 && !answer.ok && isRefusal(answer.error)) {
            DLOG() << QStringLiteral("read of %1 monitor registers from 0x%2 refused (%3); reading them one at a time")
                          .arg(read.count)
                          .arg(read.first, 4, 16, QLatin1Char('0'))
                          .arg(answer.error);
            // Later rounds read one register per request until the next start steps clear this.
            m_singleMonitorReads = true;
            // Re-reads only the wanted addresses inside the refused block; their single answers
            // overwrite the block's failure entries.
            for (const MonitorRead &single : monitorReads(wanted, monitors, true)) {
                if (single.first >= read.first && single.first < read.first + read.count)
                    readRun(single.first, 1);
            }
        }
    }
    for (int i = 0; i < kSlotCount; ++i) {
        const int k = m_ui.slotIndex[static_cast<std::size_t>(i)].load();
        if (k == kSlotNoComboBox) {
            DLOG() << QStringLiteral("指针为空") << i;
            continue;
        }
        if (k >= n) {
            DLOG() << QStringLiteral("数据长度不匹配跳过");
            continue;
        }
        const DRV_display *monitor = shown[static_cast<std::size_t>(i)];
        // Any other unread slot is skipped without a log line.
        if (!monitor)
            continue;
        // Present for every shown monitor, because its address was among the wanted ones.
        const ReadResult &answer = values[monitor->Addr];
        if (!answer.ok) {
            logReadFailure(answer.error);
            v->slotReadFailed(i);
            continue;
        }
        if (answer.values.isEmpty()) {
            DLOG() << "monitor answer without a value";
            v->slotReadFailed(i);
            continue;
        }
        const std::uint16_t value = answer.values.first();
        // m_slotData is the last value shown per slot; an unchanged value is not sent to the view
        // again.
        if (value == m_slotData[static_cast<std::size_t>(i)])
            continue;
        m_slotData[static_cast<std::size_t>(i)] = value;
        v->setSlotText(i, formatMonitorValue(value, monitor->style));
    }
}

void PollTask::run(std::uint64_t maxCycles)
{
#if defined(__linux__)
    // Each transaction waits out the silent interval to the microsecond;
    // the default timer slack of 50 us would be added to every one.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
#endif
    // Baseline, so the first check in the loop does not count the current reopenings again.
    m_reopeningsSeen = linkReopenings();
    runStartSteps();
    // maxCycles 0 means no limit; the loop then ends only on stop.
    for (std::uint64_t done = 0; maxCycles == 0 || done < maxCycles; ++done) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stop)
                return;
        }
        // A port that came back is a drive that may have been switched off.
        if (const std::uint64_t reopened = linkReopenings(); reopened != m_reopeningsSeen) {
            m_reopeningsSeen = reopened;
            m_startStepsDue = true;
        }
        if (m_startStepsDue)
            runStartSteps();
        runWaitingJobs();
        runCycle();
    }
}

// The program's one polling task.
namespace {

struct ProgramTask {
    ProgramTask()
    {
        // Used by the task thread: made before this object, so gone after it.
        pollUiState();
        linkTimings();
    }
    ~ProgramTask() { shutdown(); }
    void shutdown()
    {
        std::lock_guard lock(mutex);
        // Holding the mutex while joining keeps the other calls out until the thread has ended.
        if (task)
            task->stop();
        if (thread.joinable())
            thread.join();
    }

    std::mutex mutex;
    std::unique_ptr<PollTask> task;
    std::thread thread;
    // How many tasks have been made, as pollTasksStarted reports.
    int started = 0;
};

ProgramTask &programTask()
{
    static ProgramTask instance;
    return instance;
}

} // namespace

bool pollTaskStartOrRestart()
{
    ProgramTask &p = programTask();
    std::lock_guard lock(p.mutex);
    // With a task already made, no thread is started: its start steps run again before its next
    // cycle, and false is returned.
    if (p.task) {
        p.task->requestStartSteps();
        return false;
    }
    p.task = std::make_unique<PollTask>();
    ++p.started;
    // The task posts to widgets: it must end before the application object
    // and the widgets are gone, not only with the static objects.
    if (QCoreApplication *application = QCoreApplication::instance())
        QObject::connect(application, &QCoreApplication::aboutToQuit, [] { pollTaskShutdown(); });
    PollTask *task = p.task.get();
    // The thread runs with no cycle limit, until stop.
    p.thread = std::thread([task] { task->run(); });
    return true;
}

int pollTasksStarted()
{
    ProgramTask &p = programTask();
    std::lock_guard lock(p.mutex);
    return p.started;
}

bool pollTaskRunBetweenCycles(std::function<void()> job)
{
    ProgramTask &p = programTask();
    std::lock_guard lock(p.mutex);
    // False without a task; otherwise the job runs on the task thread between cycles.
    if (!p.task)
        return false;
    p.task->runBetweenCycles(std::move(job));
    return true;
}

std::uint64_t pollTaskCycles()
{
    ProgramTask &p = programTask();
    std::lock_guard lock(p.mutex);
    // 0 when no task has been made.
    return p.task ? p.task->cycles() : 0;
}

void pollTaskShutdown()
{
    programTask().shutdown();
}
