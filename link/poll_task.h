// The polling task itself. The program has one, started by modbusRun on a
// thread of its own; tests and vfdctl may also drive a PollTask step by step.
#pragma once

#include "poll.h"

#include "drv_types.h"
#include "line_watch.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

// One read of the monitor slots' registers: `count` registers from `first`.
struct MonitorRead {
    std::uint16_t first = 0;
    int count = 0;
    bool operator==(const MonitorRead &) const = default;
};
// The reads that fetch the registers `wanted` (any order, repeats allowed)
// in as few requests as the model's monitor table `monitors` allows: runs of
// consecutive registers that all stand in the table, bridging a gap of at
// most kMonitorBridge registers nobody asked for (cheaper on the line than a
// request of its own), never a register the table lacks. With `single`,
// one read per register, for a drive that refuses reads of several.
constexpr int kMonitorBridge = 4;
constexpr int kMaxMonitorBlock = 125;
std::vector<MonitorRead> monitorReads(
    std::vector<std::uint16_t> wanted, const DRV_display_list &monitors, bool single = false);

class PollTask {
public:
    // Reports to `view`, or to the view set with setPollView when null.
    explicit PollTask(PollView *view = nullptr, PollUiState &ui = pollUiState());

    // Start steps: lamps to the stopped state, then the writes that hand run
    // commands and the set-point to the serial link (unless only watching).
    void runStartSteps();
    // Watching only: the start steps write nothing, so that a drive that a
    // PLC or its keypad controls keeps its sources.
    void setWatchOnly(bool watchOnly) { m_watchOnly = watchOnly; }
    // One polling cycle with its waits, and at most one read of the line
    // watch's stations: between the active drive's reads, or spread over
    // the cycle's long wait.
    void runCycle();
    // The watch whose stations the task reads besides the active drive;
    // the program's by default.
    void setLineWatch(linewatch::LineWatch *watch) { m_lineWatch = watch; }
    // Start steps, then cycles (with the start steps again whenever asked)
    // until stop() or `maxCycles` cycles (0: no limit).
    void run(std::uint64_t maxCycles = 0);

    // Thread-safe: the start steps run again before the next cycle.
    void requestStartSteps();
    // Thread-safe: ends run() and cuts short any wait.
    void stop();
    // A command-line run ends when the port is gone; the program waits for
    // it to come back instead.
    void setEndWhenPortGone(bool end) { m_endWhenPortGone = end; }
    bool portGone() const { return m_portGone.load(); }
    // Thread-safe: `job` runs on the task's thread between two cycles, so
    // that its requests go out on the task's link without a loop of their
    // own. Jobs still waiting when the task stops are dropped.
    void runBetweenCycles(std::function<void()> job);
    std::uint64_t cycles() const { return m_cycles.load(); }
    // Rounds not shown for a frame nobody asked for around their reads.
    std::uint64_t doubtfulRounds() const { return m_doubtfulRounds.load(); }

private:
    enum class ReadStep { Value, Failed, Empty };
    // What follows a round of reads of the active drive.
    enum class AfterRound { Next, FailWait, HiddenWait, PortGone };
    AfterRound pollRound(PollView *v);
    PollView *view() const;
    bool pause(std::chrono::milliseconds duration);
    // A long wait, with the line watch's reads spread over it; false when
    // the task was stopped.
    bool pauseServingLine(std::chrono::milliseconds duration);
    // Polls the active drive; true when its wait served the line already.
    bool pollActiveDrive();
    bool lineWatchDue() const;
    void serveLineWatch();
    void pollSlots(const DRV_data &profile, PollView *v);
    void runWaitingJobs();

    PollView *m_view;
    PollUiState &m_ui;
    linewatch::LineWatch *m_lineWatch = &linewatch::programLineWatch();
    std::uint16_t m_frequencyRegister = 0; // of the profile of this cycle
    std::chrono::milliseconds m_settledFor { 0 }; // listening after the last round
    std::array<std::uint16_t, kSlotCount> m_slotData {};
    // The drive refused a read of several monitor registers: one at a time
    // until the link starts again.
    bool m_singleMonitorReads = false;
    std::atomic<bool> m_startStepsDue { false };
    bool m_endWhenPortGone = false;
    bool m_watchOnly = false;
    std::atomic<bool> m_portGone { false };
    std::uint64_t m_reopeningsSeen = 0;
    std::atomic<std::uint64_t> m_cycles { 0 };
    std::atomic<std::uint64_t> m_doubtfulRounds { 0 };
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::vector<std::function<void()>> m_jobs;
};

// The program's polling task: started on the first call, told to repeat its
// start steps on every later call. Returns whether it was started now.
bool pollTaskStartOrRestart();
// Number of polling tasks started in this process (never more than one).
int pollTasksStarted();
// Runs `job` on the program's polling task between two of its cycles;
// false (and nothing runs) when the task has not been started.
bool pollTaskRunBetweenCycles(std::function<void()> job);
// Cycles of the program's polling task so far.
std::uint64_t pollTaskCycles();
// Stops the program's polling task and waits for its thread (process end).
void pollTaskShutdown();
