// Cost of one try of a scan on a silent line: the drive is switched off, so
// every try waits out its time-out. The floor of a try is the request's time
// on the line plus the time-out; the ratio shows what the scan adds.
//
//   bench_scan [TIMEOUT_MS]
#include "modbus.h"
#include "rtu_timing.h"
#include "scan.h"
#include "simulated_drive.h"

#include <QCoreApplication>
#include <QTextStream>

#include <sys/prctl.h>

#include <chrono>

namespace {

// Characters of one read request on the line; only the request counts toward the floor because the
// silent drive sends no answer.
constexpr double kReadRequestCharacters = 8;

struct Case {
    const char *name;
    QList<scan::Line> lines;
    std::vector<std::uint8_t> stations;
};

// The floor of one try: the request's characters timed at that try's own baud rate and framing,
// plus the full time-out, since on a silent line every try waits the time-out out.
double floorMs(const scan::Line &l, std::chrono::milliseconds timeout)
{
    const auto wire = rtu::characterTime(kReadRequestCharacters, l.baudRate, l.dataBits, l.parity, l.stopBits);
    return std::chrono::duration<double, std::milli>(wire + timeout).count();
}

// Both ends are included, so (1, 32) gives 32 stations; if first is greater than last, the list is
// empty.
std::vector<std::uint8_t> stationRange(int first, int last)
{
    std::vector<std::uint8_t> stations;
    for (int s = first; s <= last; ++s)
        stations.push_back(static_cast<std::uint8_t>(s));
    return stations;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Sets the timer slack to one nanosecond, so the kernel does not lengthen the scan's time-out
    // waits and inflate the measured time of each try.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    // The first argument is the time-out in milliseconds; a non-numeric argument makes toInt give
    // 0.
    const std::chrono::milliseconds timeout { argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50 };
    const DRV_data *profile = nullptr;
    // The profile is empty, with no parameters and no display entries, because a drive that never
    // answers has nothing to report.
    DRV_data empty;
    empty.DRV_model_name = QStringLiteral("BENCH");
    empty.DRV_code = std::make_shared<DRV_code_list>();
    empty.DRV_display = std::make_shared<const DRV_display_list>();
    profile = &empty;
    sim::SimulatedDrive drive(*profile, 1);
    // A silent drive gives no answer, so each try ends by its time-out.
    drive.setSilent(true);
    if (!drive.start()) {
        QTextStream(stdout) << "no pseudo-terminal: " << drive.errorText() << '\n';
        return 1;
    }
    const scan::Line n9600 { 9600, 8, 'N', 1 };
    const scan::Line e19200 { 19200, 8, 'E', 1 };
    const scan::Line n115200 { 115200, 8, 'N', 1 };
    // The first case tries every common baud rate and parity on one station; the others fix one
    // setting and vary the station instead.
    const QList<Case> cases {
        { "every setting, station 1", scan::linesToTry(n9600, scan::commonBaudRates(), scan::commonParities()),
            stationRange(1, 1) },
        { "9600 8N1, stations 1-32", { n9600 }, stationRange(1, 32) },
        { "19200 8E1, stations 1-32", { e19200 }, stationRange(1, 32) },
        { "115200 8N1, stations 1-32", { n115200 }, stationRange(1, 32) },
        { "3 settings x stations 1-8", { n9600, e19200, n115200 }, stationRange(1, 8) },
    };
    QTextStream out(stdout);
    out << "silent line, time-out " << timeout.count() << " ms per try\n";
    out << "case                          tries  ms per try  floor ms  ratio\n";
    for (const Case &c : cases) {
        scan::Plan plan;
        plan.port = drive.devicePath();
        plan.lines = c.lines;
        plan.stations = c.stations;
        plan.timeout = timeout;
        double floorSum = 0;
        // The floor is summed over the same tries that scan::order gives for the plan, so each try
        // is timed at its own line settings.
        for (const scan::Try &t : scan::order(plan))
            floorSum += floorMs(t.line, timeout);
        const auto started = std::chrono::steady_clock::now();
        const scan::Result result = scan::run(plan);
        const double elapsed
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        const double tries = static_cast<double>(result.tries);
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(QString::fromLatin1(c.name), -29)
                   .arg(result.tries, 5)
                   .arg(elapsed / tries, 11, 'f', 2)
                   .arg(floorSum / tries, 9, 'f', 2)
                   .arg(elapsed / floorSum, 6, 'f', 3);
        // Flushing after each case prints its row as soon as the case finishes, instead of after
        // all cases.
        out.flush();
        // Any hit means something answered, so the figures of this case do not measure a silent
        // line.
        if (!result.hits.empty())
            out << "  (a drive answered: the line was not silent)\n";
    }
    return 0;
}
