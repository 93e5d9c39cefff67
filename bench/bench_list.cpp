// Figures of the parameter page: how long a rebuild of the list takes for
// the largest profile, and how a Download of RB650M from a simulated drive
// that keeps real line timing compares with what the line allows.
#include "catalogue.h"
#include "diag.h"
#include "drv_rules.h"
#include "gui_globals.h"
#include "gui_list.h"
#include "modbus.h"
#include "page_bench.h"
#include "param_rows.h"
#include "poll.h"
#include "rtu_timing.h"
#include "transfer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Times Gui_list_update in 200 runs on the catalogue profile with the most DRV_code rows, after
// overlaying its names in DRV_language and making it the active profile; the row count printed is
// tempData's size after the last run.
void benchRebuild()
{
    CatalogueEntry largest {};
    for (const CatalogueEntry &entry : DRV_catalogue()) {
        // While no profile is chosen the first entry is taken; after that an entry replaces it
        // only with strictly more rows, so between equal sizes the earlier one stays.
        if (!largest.profile || entry.profile->DRV_code->size() > largest.profile->DRV_code->size())
            largest = entry;
    }
    DRV_name_overlay(*largest.profile, DRV_language);
    setActiveProfile(*largest.profile);
    std::vector<qint64> times;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer timer;
        timer.start();
        Gui_list_update();
        times.push_back(timer.nsecsElapsed());
    }
    // Once the times are sorted, the middle element is the median (of 200 times, index 100), the
    // first is the minimum and the last is the maximum.
    std::sort(times.begin(), times.end());
    std::printf("Gui_list_update %s (%zu rows): median %lld ns, min %lld ns, max %lld ns over %zu runs\n",
        qPrintable(largest.globalName), tempData.size(), times[times.size() / 2], times.front(), times.back(),
        times.size());
}

// Counts the rows whose FirstMenu is not set. benchDownload uses the same filter to pick the
// addresses it measures the line limit from.
int parameterRows(const DRV_data &profile)
{
    return static_cast<int>(std::count_if(
        profile.DRV_code->begin(), profile.DRV_code->end(), [](const DRV_code &row) { return !row.FirstMenu; }));
}

// Runs one timed Download against a drive process that keeps line timing at the given baud, then
// prints the time beside what the line needs for the same reads. Returns false only when that
// process gives no device.
bool benchDownload(int baud)
{
    QProcess drive;
    const QString device = bench::startLineTimedDrive(drive, baud);
    if (device.isEmpty())
        return false;

    DRV_choose_active(DRV_model_name_RX650, QStringLiteral("en"));
    DRV_name_overlay(DRV_data_main, DRV_language);
    Gui_list_update();
    Modbusini = { device, baud, 8, QStringLiteral("N"), 1, 1 };
    modbusRun();
    // Waits at most 200 times 20 ms, about 4 s, for the link to get its client, handling events in
    // between. The Download runs even if the wait ran out.
    for (int i = 0; i < 200 && !linkHasClient(); ++i) {
        QThread::msleep(20);
        QCoreApplication::processEvents();
    }
    QThread::msleep(300); // the polling task's start-up writes
    // listReset runs before the timer starts, so only listDownload is timed.
    listReset();

    QElapsedTimer timer;
    timer.start();
    listDownload();
    const double seconds = timer.nsecsElapsed() / 1e9;

    const int parameters = parameterRows(DRV_data_main);
    int answered = 0;
    // answered counts the rows that hold a valid current value after the Download.
    for (const DRV_code &row : *DRV_data_main.DRV_code)
        answered += row.CurrentValueValid ? 1 : 0;
    // The limit of the requests Download makes: a read of n registers is a
    // request of 8 characters and an answer of 5 + 2n, each after a silent
    // interval.
    std::vector<std::uint16_t> addresses;
    for (const DRV_code &row : *DRV_data_main.DRV_code) {
        if (!row.FirstMenu)
            addresses.push_back(drv::parameterAddress(row));
    }
    double limit = 0;
    // Each planned block adds its characters and two silent intervals. For example, a block of 10
    // registers counts 8 + 5 + 20 = 33 characters.
    const std::vector<transfer::Block> blocks = transfer::planBlocks(addresses, transfer::settings().blockSize);
    for (const transfer::Block &block : blocks)
        limit
            += (rtu::characterTime(8 + 5 + 2 * block.count, baud, 8, 'N', 1) + 2 * rtu::silentInterval(baud, 8, 'N', 1))
                   .count()
            / 1e9;
    std::printf("Download RB650M at %6d baud: %d parameters in %zu reads, %d answered, %.2f s; line limit %.2f s; "
                "ratio %.2f\n",
        baud, parameters, blocks.size(), answered, seconds, limit, seconds / limit);
    // Ends the drive process and waits up to 3 s for it, so the next baud starts its own drive.
    drive.terminate();
    drive.waitForFinished(3000);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Uses the offscreen platform unless one is already set, so the widgets need no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.info=false");
    QApplication app(argc, argv);
    DRV_catalogue_init();
    // Sets the link's restart pause to zero; the link is started once for each baud.
    linkTimings().restartPause = std::chrono::milliseconds(0);
    setTraceSink([](const QString &) {}); // 200 timing lines

    QWidget form;
    bench::QuietView view;
    bench::buildVisiblePage(form, view);

    benchRebuild();
    // If either baud's drive fails to start, the program stops with exit code 1 before the later
    // bauds run.
    for (int baud : { 9600, 115200 }) {
        if (!benchDownload(baud))
            return 1;
    }
    return 0;
}
