// vfdctl record: the polling task runs as in the program and every cycle
// becomes one line of a CSV file, in the format of the trend window's
// export. Lines are flushed as they are written; Ctrl+C ends the run.
#include "commands.h"

#include "cli_options.h"

#include "catalogue.h"
#include "master.h"
#include "poll_task.h"
#include "serial_port.h"
#include "trend_csv.h"
#include "trend_tap.h"

#include <QTextStream>

#include <pthread.h>
#include <signal.h>

#include <thread>

namespace {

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
        pthread_sigmask(SIG_BLOCK, &m_signals, nullptr);
        m_waiter = std::thread([this, &task] {
            int signal = 0;
            sigwait(&m_signals, &signal);
            if (signal != SIGUSR1)
                task.stop();
        });
    }
    ~StopOnSignal()
    {
        pthread_kill(m_waiter.native_handle(), SIGUSR1);
        m_waiter.join();
    }

private:
    sigset_t m_signals;
    std::thread m_waiter;
};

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
    QString error;
    const QStringList words = parse(parser, arguments, QStringLiteral("record"), error);
    if (error == QLatin1String("help"))
        return 0;
    if (!error.isEmpty())
        return usageError(error);
    if (!words.isEmpty())
        return usageError(QStringLiteral("record takes no arguments"));
    if (!parser.isSet(out) || parser.value(out).isEmpty())
        return usageError(QStringLiteral("--out is required"));
    if (const QString bad = poll.apply(parser); !bad.isEmpty())
        return usageError(bad);
    if (const QString bad = link.apply(parser); !bad.isEmpty())
        return usageError(bad);

    const DRV_data profile = activeProfileSnapshot();
    const QList<int> indexes(poll.slotIndexes.begin(), poll.slotIndexes.end());
    TrendCsvWriter writer;
    const QList<TrendColumn> columns
        = trendColumnsForSlots(indexes, *profile.DRV_display, frequencySeriesName(profile));
    // An existing file is emptied only once there is a drive to record.
    if (const QString failed = openLink(); !failed.isEmpty())
        return linkError(failed);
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
    QTextStream(stderr) << "vfdctl: " << writer.lines() << " lines written to " << parser.value(out) << '\n';
    if (!written)
        return linkError(QStringLiteral("writing %1 failed").arg(parser.value(out)));
    if (task.portGone())
        return linkError(serialport::goneText(client()->deviceName()));
    return 0;
}
