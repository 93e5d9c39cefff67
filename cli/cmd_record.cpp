// vfdctl record: the polling task runs as in the program and every cycle
// becomes one line of a CSV file, in the format of the trend window's
// export. Lines are flushed as they are written; Ctrl+C ends the run.
// With --trigger only the seconds around one moment are written (a trip,
// a slot crossing a level, a lamp changing), as the program's captures.
#include "commands.h"

#include "cli_options.h"

#include "catalogue.h"
#include "fault_names.h"
#include "master.h"
#include "poll_task.h"
#include "serial_port.h"
#include "trend_csv.h"
#include "trend_tap.h"
#include "trip_capture.h"

#include <QTextStream>

#if defined(_WIN32)
#include <windows.h>
#else
#include <pthread.h>
#include <signal.h>
#endif

#include <atomic>
#include <thread>

namespace {

#if defined(_WIN32)
// Turns Ctrl+C, Ctrl+Break and closing the console into a clean stop of
// the task; the system calls the handler on a thread of its own.
class StopOnSignal {
public:
    // The handler gets no pointer argument, so the task is kept in a function-local static atomic.
    // A second instance would overwrite the first one's task.
    explicit StopOnSignal(PollTask &task)
    {
        running() = &task;
        SetConsoleCtrlHandler(&StopOnSignal::handle, TRUE);
    }
    ~StopOnSignal()
    {
        // The handler is removed before the pointer is cleared. A call arriving in between finds
        // either the task or null.
        SetConsoleCtrlHandler(&StopOnSignal::handle, FALSE);
        running() = nullptr;
    }

private:
    static std::atomic<PollTask *> &running()
    {
        static std::atomic<PollTask *> task { nullptr };
        return task;
    }
    static BOOL WINAPI handle(DWORD event)
    {
        // Other events return FALSE, which passes them to the next handler in the chain.
        if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT)
            return FALSE;
        if (PollTask *task = running().load())
            task->stop();
        // Returning TRUE marks the event as handled, so the default handler, which would end the
        // process, does not run.
        return TRUE;
    }
};
#else
// Turns SIGINT and SIGTERM into a clean stop of the task: the signals are
// blocked in every thread and taken by one thread that waits for them.
class StopOnSignal {
public:
    explicit StopOnSignal(PollTask &task)
    {
        sigemptyset(&m_signals);
        sigaddset(&m_signals, SIGINT);
        sigaddset(&m_signals, SIGTERM);
        sigaddset(&m_signals, SIGUSR1); // the end of the run
        // The mask is set in the constructing thread before the waiter starts, so the waiter
        // inherits it and sigwait can take the signals.
        pthread_sigmask(SIG_BLOCK, &m_signals, nullptr);
        m_waiter = std::thread([this, &task] {
            int signal = 0;
            // sigwait takes one pending signal from the set. Only SIGINT and SIGTERM stop the
            // task, and after one signal the waiter thread returns.
            sigwait(&m_signals, &signal);
            if (signal != SIGUSR1)
                task.stop();
        });
    }
    ~StopOnSignal()
    {
        // SIGUSR1 goes to the waiter thread itself so that its sigwait returns, and join then
        // waits for the thread to end.
        pthread_kill(m_waiter.native_handle(), SIGUSR1);
        m_waiter.join();
    }

private:
    sigset_t m_signals;
    std::thread m_waiter;
};
#endif

// Polls until the trigger's capture is whole (or the run ends), then
// writes it.
int recordCapture(const DRV_data &profile, const PollOptions &poll, const CaptureTrigger &when,
    const CaptureSettings &seconds, const QString &path)
{
    if (const QString failed = openLink(); !failed.isEmpty())
        return linkError(failed);
    PollUiState &ui = pollUiState();
    poll.publish(ui);
    // The watch receives every sample and hands back a capture once the seconds before and after
    // the trigger are covered.
    CaptureWatch watch(when, seconds, profile.DRV_display);
    std::optional<Capture> capture;
    // The tap's callback needs the task and the task needs the tap. The pointer is filled in once
    // the task exists, before run calls the callback.
    PollTask *running = nullptr;
    TrendTap tap(
        [&](const TrendSample &sample) {
            // Samples after the capture is taken are ignored, so the capture stays as it was when
            // it was taken.
            if (capture)
                return;
            if (std::optional<Capture> done = watch.take(sample)) {
                capture = std::move(done);
                running->stop();
            }
        },
        profile.DRV_display, ui);
    PollTask task(&tap, ui);
    running = &task;
    task.setEndWhenPortGone(true);
    {
        // The stopper is scoped to run, so signal handling is released before the file is written.
        StopOnSignal stopper(task);
        task.run(poll.cycleCount);
    }
    tap.flush();
    if (!capture)
        capture = watch.finish(); // the run ended within the seconds after
    if (!capture) {
        QTextStream(stderr) << "vfdctl: " << when.text() << " did not happen; nothing written\n";
        // When the trigger never happened, a vanished port gives the link error. Otherwise the
        // exit status is a plain 1.
        return task.portGone() ? linkError(serialport::goneText(client()->deviceName())) : 1;
    }
    const QList<TrendColumn> columns
        = captureColumns(*capture, *profile.DRV_display, frequencySeriesName(profile), QStringLiteral("Fault code"));
    if (const QString failed = writeTrendCsv(path, capture->samples, columns); !failed.isEmpty())
        return linkError(QStringLiteral("cannot write %1: %2").arg(path, failed));
    QString moment = when.text();
    // For a fault trigger, the message names the fault code of the sample that triggered the
    // capture.
    if (when.kind == CaptureTrigger::Kind::Fault)
        moment = faultrec::faultText(profile.DRV_model_name, capture->triggerSample.fault, QStringLiteral("en"));
    QTextStream(stderr) << "vfdctl: " << moment << " at " << trendTimeText(capture->triggerMsecs) << "; "
                        << capture->samples.size() << " lines written to " << path << '\n';
    return 0;
}

} // namespace

int cmdRecord(const QStringList &arguments)
{
    QCommandLineParser parser;
    const LinkOptions link;
    link.addTo(parser);
    PollOptions poll;
    poll.addTo(parser);
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("CSV file to write."), QStringLiteral("FILE"));
    parser.addOption(out);
    const QCommandLineOption trigger(QStringLiteral("trigger"),
        QStringLiteral("Write only the seconds around the first moment when WHEN happens, then end: \"fault\" "
                       "(the drive trips), \"slot N above LEVEL\", \"slot N below LEVEL\" or \"lamp RUN\" (F_R, "
                       "ERR, STOP, COM: the lamp changes)."),
        QStringLiteral("WHEN"));
    const QCommandLineOption before(QStringLiteral("before"),
        QStringLiteral("With --trigger: seconds kept before the moment (default 30)."), QStringLiteral("SECONDS"),
        QStringLiteral("30"));
    const QCommandLineOption after(QStringLiteral("after"),
        QStringLiteral("With --trigger: seconds recorded after the moment (default 10)."), QStringLiteral("SECONDS"),
        QStringLiteral("10"));
    parser.addOptions({ trigger, before, after });
    QString error;
    const QStringList words = parse(parser, arguments, QStringLiteral("record"), error);
    if (error == QLatin1String("help"))
        return 0;
    if (!error.isEmpty())
        return usageError(error);
    if (!words.isEmpty())
        return usageError(QStringLiteral("record takes no arguments"));
    // The option must be given and not empty. --out= alone is rejected too.
    if (!parser.isSet(out) || parser.value(out).isEmpty())
        return usageError(QStringLiteral("--out is required"));
    if (const QString bad = poll.apply(parser); !bad.isEmpty())
        return usageError(bad);
    if (const QString bad = link.apply(parser); !bad.isEmpty())
        return usageError(bad);
    std::optional<CaptureTrigger> when;
    CaptureSettings seconds;
    if (parser.isSet(trigger)) {
        when = CaptureTrigger::parse(parser.value(trigger));
        if (!when)
            return usageError(QStringLiteral("--trigger takes fault, \"slot N above LEVEL\", \"slot N below LEVEL\" "
                                             "or \"lamp NAME\""));
        bool ok = false, ok2 = false;
        const double b = parser.value(before).toDouble(&ok);
        const double a = parser.value(after).toDouble(&ok2);
        // The seconds are converted to milliseconds by truncation. For example, 2.5 gives 2500,
        // and 0.0005 gives 0.
        if (!ok || !ok2 || b < 0 || a < 0 || b > 3600 || a > 3600)
            return usageError(QStringLiteral("--before and --after take seconds from 0 to 3600"));
        seconds.beforeMsecs = qint64(b * 1000);
        seconds.afterMsecs = qint64(a * 1000);
    } else if (parser.isSet(before) || parser.isSet(after)) {
        return usageError(QStringLiteral("--before and --after go with --trigger"));
    }

    const DRV_data profile = activeProfileSnapshot();
    if (when)
        return recordCapture(profile, poll, *when, seconds, parser.value(out));
    // The slot indexes are copied in their set's iteration order, which fixes the order of the CSV
    // columns.
    const QList<int> indexes(poll.slotIndexes.begin(), poll.slotIndexes.end());
    TrendCsvWriter writer;
    const QList<TrendColumn> columns
        = trendColumnsForSlots(indexes, *profile.DRV_display, frequencySeriesName(profile));
    // An existing file is emptied only once there is a drive to record.
    if (const QString failed = openLink(); !failed.isEmpty())
        return linkError(failed);
    // One status read before the file is opened tells whether a drive is there. Only a line
    // failure aborts and leaves the file untouched. A drive that answers with another error still
    // gets recorded.
    if (const ReadResult first = linkReadRegister(reg::Status); !first.ok && ModbusMaster::isLineFailure(first.error)) {
        const int status = linkError(first.error);
        QTextStream(stderr) << "vfdctl: " << parser.value(out) << " left as it was\n";
        return status;
    }
    if (const QString failed = writer.open(parser.value(out), columns); !failed.isEmpty())
        return linkError(QStringLiteral("cannot write %1: %2").arg(parser.value(out), failed));

    PollUiState &ui = pollUiState();
    poll.publish(ui);
    bool written = true;
    TrendTap tap(
        [&](const TrendSample &sample) { written = writer.write(sample) && written; }, profile.DRV_display, ui);
    PollTask task(&tap, ui);
    task.setEndWhenPortGone(true);
    {
        StopOnSignal stopper(task);
        task.run(poll.cycleCount);
    }
    tap.flush();
    // The line count is reported even on failure. A write failure outranks a vanished port in
    // choosing the exit status.
    QTextStream(stderr) << "vfdctl: " << writer.lines() << " lines written to " << parser.value(out) << '\n';
    if (!written)
        return linkError(QStringLiteral("writing %1 failed").arg(parser.value(out)));
    if (task.portGone())
        return linkError(serialport::goneText(client()->deviceName()));
    return 0;
}
