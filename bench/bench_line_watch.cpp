// What the line window costs the active drive, and how often it reads each
// listed drive: polling cycles of the program's timings (10 ms wait, six
// monitor slots) against a simulated drive at station 1 that takes the
// line's time for each frame, with no listed station, with the active
// drive listed, and with two silent stations beside it. Also the reads per
// second of a listed drive while the parameter page is shown.
#include "catalogue.h"
#include "line_watch.h"
#include "modbus.h"
#include "poll_task.h"
#include "simulated_drive.h"

#include <QCoreApplication>
#include <QTextStream>

#include <sys/prctl.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
using Stations = std::vector<std::uint8_t>;

struct Figures {
    double cycleMs = 0;
    double stationOneReadsPerSecond = 0;
};

Figures measure(PollTask &task, linewatch::LineWatch &watch, const Stations &stations, int cycles)
{
    watch.setStations(stations);
    task.runCycle(); // settle
    const std::uint64_t readsBefore = stations.empty() ? 0 : watch.states().front().reads;
    const auto start = Clock::now();
    for (int i = 0; i < cycles; ++i)
        task.runCycle();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    Figures f;
    f.cycleMs = seconds * 1000.0 / cycles;
    if (!stations.empty())
        f.stationOneReadsPerSecond = double(watch.states().front().reads - readsBefore) / seconds;
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    const int cycles = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 40;
    DRV_catalogue_init();
    QTextStream out(stdout);
    const DRV_data *profile = DRV_profile_for(QStringLiteral("RB650M"), QStringLiteral("en"));
    if (!profile) {
        out << "no RB650M profile\n";
        return 1;
    }
    setActiveProfile(*profile);
    PollUiState ui;
    // Six monitor slots with registers, as the control panel shows them.
    int slot = 0;
    for (int k = 0; k < int(profile->DRV_display->size()) && slot < kSlotCount; ++k) {
        if ((*profile->DRV_display)[std::size_t(k)].Addr != 0)
            ui.slotIndex[std::size_t(slot++)] = k;
    }
    out << "baud   listed        cycle ms  extra ms  station 1 reads/s  each of n answering drives read within\n";
    for (const int baud : { 9600, 19200, 115200 }) {
        sim::SimulatedDrive drive(*profile, 1);
        drive.setLineSettings({ baud, 8, 'N', 1 });
        drive.setLineTime(sim::LineSettings { baud, 8, 'N', 1 });
        if (!drive.start()) {
            out << "no pseudo-terminal\n";
            return 1;
        }
        drive.setDynamics(false);
        Modbusini = Modbusinis { drive.devicePath(), baud, 8, QStringLiteral("N"), 1, 1 };
        if (const QString error = modbusinit().second; !error.isEmpty()) {
            out << "open failed: " << error << '\n';
            return 1;
        }
        linewatch::LineWatch watch;
        PollTask task(nullptr, ui);
        task.setLineWatch(&watch);
        task.runStartSteps();
        const Figures bare = measure(task, watch, {}, cycles);
        for (const Stations &listed : { Stations {}, Stations { 1 }, Stations { 1, 2, 3 } }) {
            const Figures f = measure(task, watch, listed, cycles);
            QString names;
            for (std::uint8_t s : listed)
                names += QString::number(s) + QLatin1Char(' ');
            // One request per cycle goes to the listed drives in turn: each
            // of n answering drives is read once in n cycles.
            const int withinSecond = f.cycleMs > 0 ? int(1000.0 / f.cycleMs) : 0;
            out << QStringLiteral("%1  %2  %3  %4  %5  n <= %6 in 1 s\n")
                       .arg(baud, -6)
                       .arg(listed.empty() ? QStringLiteral("none") : names.trimmed(), -12)
                       .arg(f.cycleMs, 8, 'f', 1)
                       .arg(f.cycleMs - bare.cycleMs, 8, 'f', 1)
                       .arg(f.stationOneReadsPerSecond, 17, 'f', 1)
                       .arg(withinSecond);
            out.flush();
        }
        // The parameter page: one status read and a wait of 1 s per cycle.
        ui.controlPanelVisible = false;
        const Figures hidden = measure(task, watch, { 1, 2, 3 }, 3);
        out << QStringLiteral("%1  page hidden, 1 2 3 listed: cycle %2 ms, station 1 read %3 times/s\n")
                   .arg(baud, -6)
                   .arg(hidden.cycleMs, 0, 'f', 1)
                   .arg(hidden.stationOneReadsPerSecond, 0, 'f', 2);
        ui.controlPanelVisible = true;
        out.flush();
    }
    return 0;
}
