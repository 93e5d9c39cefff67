// A Download of RB650M at 9600 8N1 through a converter that sends every
// answer of the drive a second time G ms later (a relay in front of the
// simulated drive with the time of a real line), for G = 2, 5, 20, 50 and
// 100 ms, against the same Download on a clean line: the time, the values
// read, the values that differ from the drive's (must be 0), and how it
// ended. The wire-time rule is on, as on a port with a UART.
// Arguments: [G ...] in ms, 0 for the clean line.
#include "catalogue.h"
#include "drv_rules.h"
#include "line_relay.h"
#include "master.h"
#include "modbus.h"
#include "simulated_drive.h"
#include "transfer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

struct Outcome {
    double seconds = 0;
    int values = 0;
    int wrong = 0;
    QString end;
};

Outcome download(int repeatMs)
{
    Outcome outcome;
    auto drive = sim::SimulatedDrive::forModel(QStringLiteral("RB650M"));
    if (!drive || !drive->start())
        return outcome;
    drive->setDynamics(false);
    drive->setLineTime(sim::LineSettings {});
    fixture::LineRelay relay(drive->devicePath(), { 9600, std::chrono::milliseconds(repeatMs) });
    if (const QString error = relay.start(); !error.isEmpty()) {
        outcome.end = error;
        return outcome;
    }
    Modbusini = { relay.devicePath(), 9600, 8, QStringLiteral("N"), 1, 1 };
    Modbusini.wireCheck = WireCheck::On;
    if (const auto [master, error] = modbusinit(); !error.isEmpty()) {
        outcome.end = error;
        return outcome;
    }
    const DRV_code_list &rows = *DRV_data_main.DRV_code;
    transfer::Job job(transfer::Job::Kind::Download, transfer::stepsFor(transfer::Job::Kind::Download, rows),
        transfer::Link::current());
    job.onRead = [&](int step, const ReadResult &result) {
        if (!result.ok || result.values.isEmpty())
            return;
        ++outcome.values;
        const std::uint16_t address = drv::parameterAddress(job.steps()[std::size_t(step)].parameter);
        if (drive->registerValue(address) != result.values.first())
            ++outcome.wrong;
    };
    QElapsedTimer timer;
    timer.start();
    const transfer::Job::Summary summary = job.run();
    outcome.seconds = timer.nsecsElapsed() / 1e9;
    outcome.end = transfer::summaryText(job.kind(), summary, job.total());
    return outcome;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    DRV_catalogue_init();
    setActiveProfile(*DRV_profile_for(QStringLiteral("RB650M"), QStringLiteral("en")));
    QList<int> gaps;
    for (const QString &argument : application.arguments().mid(1))
        gaps << argument.toInt();
    if (gaps.isEmpty())
        gaps = { 0, 2, 5, 20, 50, 100 };
    double clean = 0;
    for (int gap : gaps) {
        const Outcome o = download(gap);
        if (gap == 0)
            clean = o.seconds;
        std::printf("G = %3d ms: %6.2f s%s, %3d values, %d wrong; %s\n", gap, o.seconds,
            gap > 0 && clean > 0 ? qPrintable(QStringLiteral(" (%1 x clean)").arg(o.seconds / clean, 0, 'f', 2)) : "",
            o.values, o.wrong, qPrintable(o.end));
        std::fflush(stdout);
    }
    return 0;
}
