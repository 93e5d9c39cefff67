// vfdctl scan: which station at which line settings answers on a port.
#include "commands.h"

#include "catalogue.h"
#include "cli_options.h"
#include "master.h"
#include "modbus.h"
#include "scan.h"
#if !defined(_WIN32)
#include "serial_line.h"
#endif
#include "simulated_drive.h"

#include <QCommandLineParser>
#include <QTextStream>

#if !defined(_WIN32)
#include <fcntl.h>
#endif
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

// Exit status 2 means a usage error. Status 1 means nothing was found or the scan failed. Status 0
// means at least one drive answered.
constexpr int kUsageError = 2;
constexpr int kNotFound = 1;

std::atomic<bool> g_interrupted { false };

// The handler only sets the flag, and scan::run polls it through the pointer it is given.
void onInterrupt(int)
{
    g_interrupted = true;
}

int scanUsageError(const QString &message)
{
    QTextStream(stderr) << "vfdctl: " << message << '\n';
    return kUsageError;
}

// The settings the port holds now, as the last program left them.
scan::Line currentLineOf(const QString &device)
{
    scan::Line line;
#if defined(_WIN32)
    // Windows keeps no settings of a closed port to read: the scan starts
    // from its own list.
    Q_UNUSED(device);
#else
    // The port is opened read-only, non-blocking and without becoming the controlling terminal,
    // only to read the settings it holds. If the open fails, the default Line is kept.
    const int fd = ::open(device.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return line;
    // Only settings with a positive baud rate are taken. For example, a port held at 19200, 8 data
    // bits, even parity and 1 stop bit becomes the line passed to linesToTry.
    if (const auto held = serialline::lineParameters(fd); held && held->baudRate > 0)
        line = { held->baudRate, held->dataBits, held->parity, held->stopBits };
    ::close(fd);
#endif
    return line;
}

// Found drives on standard output, progress on standard error while that
// is a terminal.
class PrintingListener final : public scan::Listener {
public:
    explicit PrintingListener(bool showProgress)
        : m_progress(showProgress)
    {
    }
    // The destructor wipes a leftover progress line so that later messages start on a clean line.
    ~PrintingListener() override { clearProgress(); }

    void trying(std::size_t done, std::size_t total, const scan::Try &attempt) override
    {
        if (!m_progress)
            return;
        // "\r\033[K" returns to the start of the line and clears it, so each try overwrites the
        // previous one. done counts from zero, so the first try shows "1 of N".
        std::fprintf(stderr, "\r\033[Kstation %d at %s (%zu of %zu)", attempt.station,
            scan::lineText(attempt.line).toLocal8Bit().constData(), done + 1, total);
        std::fflush(stderr);
        m_shown = true;
    }
    void found(const scan::Hit &hit) override
    {
        // The progress line is cleared before each hit, so found drives never share a line with
        // progress text.
        clearProgress();
        std::printf("%s\n", scan::foundText(hit).toLocal8Bit().constData());
        std::fflush(stdout);
    }

private:
    void clearProgress()
    {
        if (!m_shown)
            return;
        std::fprintf(stderr, "\r\033[K");
        std::fflush(stderr);
        m_shown = false;
    }
    bool m_progress;
    bool m_shown = false;
};

} // namespace

int cmdScan(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Tries stations and line settings until the drives on the line answer; prints each drive found."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("scan"));
    const QCommandLineOption port(QStringLiteral("port"),
        QStringLiteral("Port name (ttyUSB0, COM3, vfd-sim) or device path."), QStringLiteral("PORT"));
    const QCommandLineOption stations(QStringLiteral("stations"),
        QStringLiteral("Stations to try, e.g. 1-247 or 1,5,7-9 (default 1-247)."), QStringLiteral("LIST"),
        QStringLiteral("1-247"));
    const QCommandLineOption bauds(QStringLiteral("bauds"),
        QStringLiteral(
            "Baud rates to try after the port's current one (default 9600,19200,38400,57600,115200,4800,2400)."),
        QStringLiteral("LIST"));
    const QCommandLineOption parities(QStringLiteral("parities"), QStringLiteral("Parities to try (default N,E,O)."),
        QStringLiteral("LIST"), QStringLiteral("N,E,O"));
    const QCommandLineOption timeout(QStringLiteral("timeout"),
        QStringLiteral("Waiting for an answer per try, in ms (default 50)."), QStringLiteral("MS"),
        QStringLiteral("50"));
    const QCommandLineOption first(QStringLiteral("first"), QStringLiteral("Stop at the first drive found."));
    const LinkOptions linkOptions;
    parser.addOptions({ port, stations, bauds, parities, timeout, first, linkOptions.wireCheck });
    // scan builds its own parser with a help option and one positional argument. The command word
    // itself is that one positional, so exactly one is allowed.
    if (!parser.parse(arguments))
        return scanUsageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    if (parser.positionalArguments().size() != 1)
        return scanUsageError(QStringLiteral("scan takes no arguments"));
    if (!parser.isSet(port) || parser.value(port).isEmpty())
        return scanUsageError(QStringLiteral("--port is required"));
    const auto stationList = scan::parseStations(parser.value(stations));
    if (!stationList)
        return scanUsageError(QStringLiteral("--stations takes stations 1 to 247, e.g. 1-247 or 1,5,7-9"));
    // Without --bauds, the common list is used. Parities fall back through the option's own
    // default, "N,E,O".
    const auto baudList = parser.isSet(bauds) ? scan::parseBaudRates(parser.value(bauds))
                                              : std::optional<QList<int>>(scan::commonBaudRates());
    if (!baudList)
        return scanUsageError(QStringLiteral("--bauds takes baud rates, e.g. 9600,19200"));
    const auto parityList = scan::parseParities(parser.value(parities));
    if (!parityList)
        return scanUsageError(QStringLiteral("--parities takes N, E and O, e.g. N,E"));
    bool ok = false;
    const int timeoutMs = parser.value(timeout).toInt(&ok);
    if (!ok || timeoutMs < 1 || timeoutMs > 10000)
        return scanUsageError(QStringLiteral("--timeout takes 1 to 10000 ms"));
    const std::optional<WireCheck> wireCheck = parseWireCheck(parser.value(linkOptions.wireCheck));
    if (!wireCheck)
        return scanUsageError(QStringLiteral("--wire-check takes auto, on or off"));

    // The simulated drive of the port list, at its factory settings.
    std::unique_ptr<sim::SimulatedDrive> simulated;
    QString device = parser.value(port);
    // The simulated port name starts a simulated drive at its factory settings, and its device
    // path replaces the name.
    if (device == kSimulatedPortName) {
        simulated = sim::SimulatedDrive::forModel(DRV_model_name_RX650);
        if (!simulated || !simulated->start()) {
            QTextStream(stderr) << "vfdctl: " << (simulated ? simulated->errorText() : QString()) << '\n';
            return kNotFound;
        }
        device = simulated->devicePath();
    }

    scan::Plan plan;
    plan.port = device;
    plan.lines = scan::linesToTry(currentLineOf(deviceNameFor(device)), *baudList, *parityList);
    plan.stations = scan::stationsToTry(*stationList, 1);
    plan.timeout = std::chrono::milliseconds(timeoutMs);
    plan.firstOnly = parser.isSet(first);
    plan.wireCheck = *wireCheck;

    // The flag is reset before the handler is installed, so an earlier interrupt does not cancel
    // this scan.
    g_interrupted = false;
#if defined(_WIN32)
    std::signal(SIGINT, onInterrupt);
#else
    struct sigaction interrupt { };
    interrupt.sa_handler = onInterrupt;
    sigaction(SIGINT, &interrupt, nullptr);
#endif
    scan::Result result;
    {
        // The listener's scope ends before the results are reported, so its destructor clears the
        // progress line first.
        PrintingListener listener(isatty(STDERR_FILENO));
        result = scan::run(plan, &listener, &g_interrupted);
    }
    // The default SIGINT action is restored once the scan is over.
    signal(SIGINT, SIG_DFL);
    // A scan error gives 1. A cancelled scan is reported, but it still returns 0 if any drive was
    // found. The "no drive answered" line is printed only when the scan ran to the end.
    if (!result.error.isEmpty()) {
        QTextStream(stderr) << "vfdctl: " << result.error << '\n';
        return kNotFound;
    }
    if (result.cancelled)
        QTextStream(stderr) << "vfdctl: scan stopped after " << result.tries << " tries\n";
    if (result.hits.empty()) {
        if (!result.cancelled)
            QTextStream(stderr) << "vfdctl: no drive answered (" << result.tries << " tries)\n";
        return kNotFound;
    }
    return 0;
}
