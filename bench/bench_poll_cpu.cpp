// CPU time of the polling task over a stretch of polling against vfd-sim
// (a separate process), with the control panel visible and all six monitor
// slots selected. The process does nothing else, so its CPU time is the
// task's. Arguments: [SECONDS] [BAUD] [--cpu N].
#include "catalogue.h"
#include "diag.h"
#include "link_runtime.h"
#include "modbus.h"
#include "one_cpu.h"
#include "poll.h"
#include "poll_task.h"
#include "rtu_timing.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTextStream>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class CountingView final : public PollView {
public:
    void setLamp(Lamp, bool) override { ++calls; }
    void setKnob(double) override { ++calls; }
    void setSpeed(double) override { ++calls; }
    void setSlotText(int, const QString &) override { ++calls; }
    std::atomic<long> calls { 0 };
};

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Times the process slept and was woken again: a figure of the waits'
// cost that the load of the machine does not change.
long wakeUps()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}

// The line's floor for one cycle: the wait, then for each request (the
// status, the fault, the frequency twice, the slots' reads) the silence
// before it, the request, the drive's silence and the answer, at 8N1.
double cycleLimitMs(int baud, const std::vector<MonitorRead> &slotReads, int &requests)
{
    std::vector<int> counts { 1, 1, 1, 1 };
    for (const MonitorRead &read : slotReads)
        counts.push_back(read.count);
    requests = static_cast<int>(counts.size());
    std::chrono::nanoseconds line { linkTimings().cycleWait };
    for (int count : counts) {
        line += 2 * rtu::silentInterval(baud, 8, 'N', 1) + rtu::characterTime(8 + 5 + 2 * count, baud, 8, 'N', 1);
    }
    return std::chrono::duration<double, std::milli>(line).count();
}

} // namespace

int main(int argc, char **argv)
{
    const int pinnedCpu = pinToCpuFromArguments(argc, argv);
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10;
    const QString baud = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("115200");
    installDiagnosticLog(); // the program's log lines, as the program writes them
    DRV_catalogue_init();
    QTextStream out(stdout);

    QProcess sim;
    sim.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../sim/vfd-sim"),
        { QStringLiteral("--line-time"), QStringLiteral("--baud"), baud });
    if (!sim.waitForStarted() || !sim.waitForReadyRead(5000)) {
        out << "vfd-sim did not start\n";
        return 1;
    }
    const DRV_data *profile = DRV_profile_for(QStringLiteral("RB650M"), QStringLiteral("en"));
    setActiveProfile(*profile);
    Modbusini.Address = QString::fromLocal8Bit(sim.readLine()).trimmed();
    Modbusini.BaudRate = baud.toInt();
    Modbusini.DataBits = 8;
    Modbusini.Parity = QStringLiteral("N");
    Modbusini.StopBits = 1;
    Modbusini.InverterAddress = 1;
    CountingView view;
    setPollView(&view);
    PollUiState &ui = pollUiState();
    ui.controlPanelVisible = true;
    for (int i = 0; i < kSlotCount; ++i)
        ui.slotIndex[std::size_t(i)] = std::min<int>(i + 1, int(profile->DRV_display->size()) - 1);

    modbusRun();
    linkWaitForRestarts(1, std::chrono::seconds(5));
    const double cpuStart = cpuSeconds();
    const long wakeUpsStart = wakeUps();
    const auto wallStart = std::chrono::steady_clock::now();
    const std::uint64_t cyclesStart = pollTaskCycles();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double cpu = cpuSeconds() - cpuStart;
    const long wokenUp = wakeUps() - wakeUpsStart;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const std::uint64_t cycles = pollTaskCycles() - cyclesStart;
    pollTaskShutdown();
    sim.terminate();
    sim.waitForFinished();

    std::vector<std::uint16_t> wanted;
    for (int i = 0; i < kSlotCount; ++i)
        wanted.push_back((*profile->DRV_display)[std::size_t(ui.slotIndex[std::size_t(i)].load())].Addr);
    int requests = 0;
    const double limit = cycleLimitMs(baud.toInt(), monitorReads(wanted, *profile->DRV_display), requests);
    const double cycleMs = wall * 1000 / std::max<std::uint64_t>(cycles, 1);
    out << QStringLiteral("cycle %1 ms against the line's floor of %2 ms for its %3 requests: %4 x\n")
               .arg(cycleMs, 0, 'f', 2)
               .arg(limit, 0, 'f', 2)
               .arg(requests)
               .arg(cycleMs / limit, 0, 'f', 3);
    out << QStringLiteral("polling %1 s at %2 baud: %3 cycles (%4 ms each), %5 reports, CPU %6 s = %7 % of one core, "
                          "%8 wake-ups per cycle\n")
               .arg(wall, 0, 'f', 2)
               .arg(baud)
               .arg(cycles)
               .arg(wall * 1000 / std::max<std::uint64_t>(cycles, 1), 0, 'f', 1)
               .arg(view.calls.load())
               .arg(cpu, 0, 'f', 3)
               .arg(cpu / wall * 100, 0, 'f', 2)
               .arg(double(wokenUp) / double(std::max<std::uint64_t>(cycles, 1)), 0, 'f', 1);
    if (pinnedCpu >= 0)
        out << "the benchmark and vfd-sim on CPU " << pinnedCpu << " only\n";
    return 0;
}
