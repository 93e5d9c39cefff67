// Download and Upload (with and without verify) of RB650M from vfd-sim
// --line-time with the parameter page visible and the polling task running,
// in blocks and one register at a time: the time against the line limit of
// the requests made, and the CPU share of the UI thread during the Download.
//
// Line limit of one read of n registers: request 8 characters and answer
// 5 + 2n characters, each after a silent interval. Of one write: 8 and 8
// characters for a single register, 9 + 2n and 8 for a block of n.
#include "catalogue.h"
#include "diag.h"
#include "drv_rules.h"
#include "gui_globals.h"
#include "gui_list.h"
#include "modbus.h"
#include "page_bench.h"
#include "param_list_model.h"
#include "param_rows.h"
#include "poll.h"
#include "rtu_timing.h"
#include "upload_plan.h"
#if __has_include("transfer.h")
#include "transfer.h"
#define HAVE_BLOCK_READS 1
#endif

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double threadCpuSeconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

double readSeconds(int baud, int registers)
{
    const auto t
        = rtu::characterTime(8 + 5 + 2 * registers, baud, 8, 'N', 1) + 2 * rtu::silentInterval(baud, 8, 'N', 1);
    return t.count() / 1e9;
}

// The requests a Download makes with this block size, as registers per request.
std::vector<int> requestPlan(int blockSize)
{
    std::vector<std::uint16_t> addresses;
    for (const DRV_code &row : *DRV_data_main.DRV_code) {
        if (!row.FirstMenu)
            addresses.push_back(static_cast<std::uint16_t>(row.GroupAddr * 256 + row.SerialAddr));
    }
#ifdef HAVE_BLOCK_READS
    std::vector<int> counts;
    for (const transfer::Block &block : transfer::planBlocks(addresses, blockSize))
        counts.push_back(block.count);
    return counts;
#else
    (void)blockSize;
    return std::vector<int>(addresses.size(), 1);
#endif
}

double writeSeconds(int baud, int registers)
{
    const int request = registers == 1 ? 8 : 9 + 2 * registers;
    const auto t = rtu::characterTime(request + 8, baud, 8, 'N', 1) + 2 * rtu::silentInterval(baud, 8, 'N', 1);
    return t.count() / 1e9;
}

// Registers per request of runs of consecutive addresses of one group.
std::vector<int> runsOf(const std::vector<std::uint16_t> &addresses, int blockSize)
{
    std::vector<int> counts;
    for (const transfer::Block &block : transfer::planBlocks(addresses, blockSize))
        counts.push_back(block.count);
    return counts;
}

// The line limit of an Upload as the page makes it: the reads of the
// bounding parameters, the writes to working memory in bound order, and with
// verify the reads back.
double uploadLimit(int baud, int blockSize, bool verify, std::size_t *requests)
{
    const DRV_code_list &rows = *DRV_data_main.DRV_code;
    const paramset::UploadPlan plan = paramset::planUpload(rows, { DRV_data_main.DRV_model_name, false, {} });
    // The drive holds what was just downloaded: no bound moves, table order.
    const auto steps = paramset::orderForUpload(plan.steps, rows, [&rows](std::uint16_t address) {
        for (const DRV_code &row : rows) {
            if (!row.FirstMenu && row.CurrentValueValid && drv::parameterAddress(row) == address)
                return std::optional<std::uint16_t>(row.CurrentValue);
        }
        return std::optional<std::uint16_t>();
    });
    std::vector<std::uint16_t> addresses;
    for (const transfer::Job::Step &step : steps) {
        if (const auto address = transfer::uploadAddress(step.parameter, false))
            addresses.push_back(*address);
    }
    double limit = 0;
    // The bounding parameters are read in runs of existing parameters.
    std::vector<std::uint16_t> bounds = paramset::boundingAddresses(plan.steps, rows);
    std::vector<int> boundReads;
    for (std::size_t i = 0; i < bounds.size();) {
        std::size_t end = i + 1;
        std::uint16_t last = bounds[i];
        for (; end < bounds.size() && (bounds[end] >> 8) == (bounds[i] >> 8) && bounds[end] - bounds[i] < 16; ++end) {
            bool existing = true;
            for (int a = last + 1; a < bounds[end]; ++a) {
                existing = existing && std::any_of(rows.begin(), rows.end(), [a](const DRV_code &row) {
                    return !row.FirstMenu && drv::parameterAddress(row) == a;
                });
            }
            if (!existing)
                break;
            last = bounds[end];
        }
        boundReads.push_back(last - bounds[i] + 1);
        i = end;
    }
    const std::size_t bounding = boundReads.size();
    for (int registers : boundReads)
        limit += readSeconds(baud, registers);
    const std::vector<int> writes = runsOf(addresses, blockSize);
    for (int registers : writes)
        limit += writeSeconds(baud, registers);
    *requests = bounding + writes.size();
    if (verify) {
        const std::vector<int> reads = runsOf(addresses, blockSize);
        for (int registers : reads)
            limit += readSeconds(baud, registers);
        *requests += reads.size();
    }
    return limit;
}

void benchUpload(int baud, int blockSize, bool verify)
{
    listVerifyBox->setChecked(verify);
    QElapsedTimer timer;
    timer.start();
    listUpload();
    const double seconds = timer.nsecsElapsed() / 1e9;
    listVerifyBox->setChecked(false);
    std::size_t requests = 0;
    const double limit = uploadLimit(baud, blockSize, verify, &requests);
    std::printf("Upload%-8s RB650M %6d 8N1 %-6s: %3zu requests, %6.2f s; line limit %6.2f s; ratio %.3f; %s\n",
        verify ? "+verify" : "", baud, blockSize > 1 ? "blocks" : "single", requests, seconds, limit, seconds / limit,
        qPrintable(listTransferText->text()));
    std::fflush(stdout);
}

bool benchDownload(int baud, int blockSize)
{
    QProcess drive;
    const QString device = bench::startLineTimedDrive(drive, baud);
    if (device.isEmpty())
        return false;
#ifdef HAVE_BLOCK_READS
    transfer::settings().blockSize = blockSize;
#endif
    Modbusini = { device, baud, 8, QStringLiteral("N"), 1, 1 };
    modbusRun();
    for (int i = 0; i < 300 && !linkHasClient(); ++i) {
        QThread::msleep(20);
        QCoreApplication::processEvents();
    }
    QThread::msleep(300); // the polling task's start-up writes
    listReset();
    // Every group open: the values read show on the page as they come.
    for (TTempItem &item : tempData)
        item.Checked = item.FirstMenu;
    lv1Model->reload();
    QCoreApplication::processEvents();

    const double cpuStart = threadCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    listDownload();
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double uiCpu = threadCpuSeconds() - cpuStart;

    const std::vector<int> plan = requestPlan(blockSize);
    double limit = 0;
    for (int registers : plan)
        limit += readSeconds(baud, registers);
    int answered = 0;
    for (const DRV_code &row : *DRV_data_main.DRV_code)
        answered += row.CurrentValueValid ? 1 : 0;
    std::printf("Download RB650M %6d 8N1 %-6s: %3zu requests, %d values, %6.2f s; line limit %6.2f s; ratio %.3f; "
                "UI thread %.2f s CPU = %4.1f %% of a core\n",
        baud, blockSize > 1 ? "blocks" : "single", plan.size(), answered, seconds, limit, seconds / limit, uiCpu,
        uiCpu / seconds * 100);
    std::fflush(stdout);
    benchUpload(baud, blockSize, false);
    benchUpload(baud, blockSize, true);
    drive.terminate();
    drive.waitForFinished(3000);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.info=false"); // no diagnostic line per parameter
    QApplication app(argc, argv);
    DRV_catalogue_init();
    linkTimings().restartPause = std::chrono::milliseconds(0);

    QWidget form;
    bench::QuietView view;
    bench::buildVisiblePage(form, view);

    DRV_choose_active(DRV_model_name_RX650, QStringLiteral("en"));
    DRV_name_overlay(DRV_data_main, DRV_language);
    Gui_list_update();

    std::vector<int> sizes { 16, 1 };
#ifndef HAVE_BLOCK_READS
    sizes = { 1 };
#endif
    for (int baud : { 9600, 115200 }) {
        for (int blockSize : sizes) {
            if (!benchDownload(baud, blockSize))
                return 1;
        }
    }
    return 0;
}
