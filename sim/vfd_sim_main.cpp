// vfd-sim: a simulated drive, or several drives on one line (--stations),
// on a pseudo-terminal, or on TCP ports as a Modbus TCP gateway or a serial
// device server would serve it. Prints what to open, one a line (the device
// first, then the network addresses), and serves until SIGINT or SIGTERM.
#include "catalogue.h"
#include "drive_model.h"
#include "net_port.h"
#include "rtu_frame.h"
#include "simulated_drive.h"
#include "simulated_line.h"
#include "station_list.h"
#include "tcp_server.h"
#include "vfd_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <optional>

namespace {

// Prints the message to stderr after the program name and returns 2, the status for a bad command
// line. main and serveLine return that value straight as the exit status.
int usageError(const QString &message)
{
    QTextStream(stderr) << "vfd-sim: " << message << '\n';
    return 2;
}

// Base 0 lets the text pick its base: "0x10" parses as 16 and "010" as octal 8; anything else is
// decimal. Both bounds are inclusive, and `out` is written only on success, so a rejected value
// leaves the caller's default untouched.
bool parseInt(const QString &text, int low, int high, int &out)
{
    bool ok = false;
    const int value = text.toInt(&ok, 0);
    if (!ok || value < low || value > high)
        return false;
    out = value;
    return true;
}

// Where the drives are served: the pseudo-terminal, and network addresses.
struct Serving {
    // An empty string means this framing is not served. startNetworkServing skips it.
    QString tcp; // Modbus TCP on HOST:PORT, or ""
    QString rtuTcp; // RTU frames over TCP on HOST:PORT, or ""
    // main clears this only when --tcp or --rtu-tcp is given without --pty.
    bool pty = true;
    // Both limits are handed to every TcpServer this program starts.
    std::size_t maxConnections = sim::TcpServer::kDefaultMaxConnections;
    std::chrono::milliseconds idleTimeout = sim::TcpServer::kDefaultIdleTimeout;
};

// Starts a server of `framing` for `answerer` on "HOST:PORT"; "" or the
// error. As a gateway it knows the stations on its line (`units`).
QString serveOnNetwork(const QString &hostPort, sim::TcpFraming framing, const Serving &serving, sim::Answerer answerer,
    const sim::UnitCheck &units, std::chrono::milliseconds delay, std::vector<std::unique_ptr<sim::TcpServer>> &servers)
{
    // Any address that splitHostPort cannot split gets the message starting with "give".
    // startNetworkServing relies on that prefix to choose exit status 2 rather than 1.
    const auto address = netport::splitHostPort(hostPort, -1);
    if (!address)
        return QStringLiteral("give the address to listen on as HOST:PORT (PORT 0 for a free one): %1").arg(hostPort);
    // All settings are applied before start() is called.
    auto server = std::make_unique<sim::TcpServer>(framing, std::move(answerer));
    server->setReplyDelay(delay);
    server->setMaxConnections(serving.maxConnections);
    server->setIdleTimeout(serving.idleTimeout);
    server->setUnits(units);
    // On failure the server is destroyed when `server` leaves scope, and `servers` is left
    // unchanged.
    if (!server->start(address->first, address->second))
        return server->errorText();
    // The caller prints servers.back(), so the server just started must be the last one pushed.
    servers.push_back(std::move(server));
    return {};
}

// Starts the network servers of `serving` for `answerer`, printing each
// address; an exit status, or -1 when all started.
int startNetworkServing(const Serving &serving, const sim::Answerer &answerer, const sim::UnitCheck &units,
    std::chrono::milliseconds delay, std::vector<std::unique_ptr<sim::TcpServer>> &servers)
{
    // The order is fixed: Modbus TCP first, then RTU frames, so the printed addresses always come
    // in that order.
    for (const auto &[address, framing] : { std::pair { serving.tcp, sim::TcpFraming::ModbusTcp },
             std::pair { serving.rtuTcp, sim::TcpFraming::RtuFrames } }) {
        if (address.isEmpty())
            continue;
        if (const QString error = serveOnNetwork(address, framing, serving, answerer, units, delay, servers);
            !error.isEmpty()) {
            QTextStream(stderr) << "vfd-sim: " << error << '\n';
            // Servers already started stay in `servers` and go when the caller returns. Example: a
            // malformed --rtu-tcp after a good --tcp gives status 2 with one server built.
            return error.startsWith(QLatin1String("give")) ? 2 : 1;
        }
        std::printf("%s\n", servers.back()->address().toLocal8Bit().constData());
    }
    // Returns -1 because 0, 1 and 2 are real exit statuses; callers return any status that is 0 or
    // more.
    return -1;
}

// What the options set on each drive.
struct DriveOptions {
    // 0 means no fault is set; both serving paths skip setFault when it is zero.
    int faultCode = 0;
    // A trip while it runs: after so many milliseconds, with that code.
    std::optional<std::pair<int, int>> faultAt;
    // When unset, the drives keep their own tuning durations.
    std::optional<sim::MotorTuning::Durations> tuning;
    std::chrono::milliseconds replyDelay { 0 };
    // This default matches the --max-block default. main overwrites it before serveLine in any
    // case.
    int maxBlock = 125;
    bool writeBlocks = true;
    bool silent = false;
    sim::LineSettings line;
    // When true, setLineTime receives the same settings held in `line`.
    bool lineTime = false;
};

// Several drives on one pseudo-terminal until a stop signal.
int serveLine(const std::vector<std::uint8_t> &stations, const QStringList &models, const DriveOptions &options,
    const Serving &serving, const sigset_t &stopSignals)
{
    QString error;
    // `models` comes from splitting --model on commas. On failure `error` is filled, and the run
    // ends with status 2.
    auto drives = sim::SimulatedLine::forModels(stations, models, error);
    if (!drives)
        return usageError(error);
    // The loop follows the line's own station list rather than `stations`. Silence is set through
    // the line per station, while the other settings go to each drive's model.
    for (const std::uint8_t s : drives->stations()) {
        sim::DriveModel &drive = *drives->model(s);
        if (options.faultCode)
            drive.setFault(static_cast<std::uint16_t>(options.faultCode));
        if (options.tuning)
            drive.setTuningDurations(*options.tuning);
        if (options.faultAt)
            drive.scheduleFault(
                std::chrono::milliseconds(options.faultAt->first), static_cast<std::uint16_t>(options.faultAt->second));
        drive.setMaxBlock(options.maxBlock);
        drive.setWriteBlocks(options.writeBlocks);
        drives->setSilent(s, options.silent);
    }
    // Reply delay and line settings are set once for the whole line and shared by all its drives.
    drives->setReplyDelay(options.replyDelay);
    drives->setLineSettings(options.line);
    if (options.lineTime)
        drives->setLineTime(options.line);
    // The pseudo-terminal starts first, so its device path is printed before any network address,
    // as the help for --pty promises.
    if (serving.pty) {
        if (!drives->start()) {
            QTextStream(stderr) << "vfd-sim: " << drives->errorText() << '\n';
            return 1;
        }
        std::printf("%s\n", drives->devicePath().toLocal8Bit().constData());
    }
    // The network servers speak frames without their CRC; the line checks
    // and answers whole frames.
    const sim::AnswerFunction line = drives->answerFunction();
    // rtu::frame turns the CRC-less request into a whole frame for the line. The answer's last two
    // bytes are then cut off. Example: a 7-byte answer becomes 5 bytes. No answer, or one shorter
    // than 2 bytes, becomes an empty vector.
    const sim::Answerer answerer = [line](const std::uint8_t *frame, std::size_t length) {
        const auto answer = line(rtu::frame(frame, length));
        if (!answer || answer->size() < 2)
            return std::vector<std::uint8_t> {};
        return std::vector<std::uint8_t>(answer->begin(), answer->end() - 2);
    };
    // The station list is copied into the lambda by value, so the check owns its data. It is true
    // only for a unit identifier that has a drive on this line.
    const std::vector<std::uint8_t> present = drives->stations();
    const sim::UnitCheck units
        = [present](std::uint8_t unit) { return std::find(present.begin(), present.end(), unit) != present.end(); };
    std::vector<std::unique_ptr<sim::TcpServer>> servers;
    // `servers` is declared after `drives`, so on this return, and on any other, the servers are
    // destroyed before the line.
    if (const int status = startNetworkServing(serving, answerer, units, options.replyDelay, servers); status >= 0)
        return status;
    // stdout is fully buffered when it is a pipe. Without this flush, a parent process reading the
    // printed device and addresses would wait for nothing.
    std::fflush(stdout);
    int received = 0;
    // This blocks until SIGINT or SIGTERM arrives. The signal number in `received` is not used.
    sigwait(&stopSignals, &received);
    // Shutdown runs in reverse order of startup: network servers go first, then the line is
    // stopped.
    servers.clear();
    drives->stop();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Blocked before any thread starts, so that only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the signal mask of the thread that creates them. Every drive and server
    // thread started later therefore keeps these signals blocked, and they reach only the sigwait
    // at the end of a serving path.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vfd-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VFD_VERSION));
    // This runs before any model is looked up by name below.
    DRV_catalogue_init();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated variable-frequency drive on a pseudo-terminal."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption model(QStringLiteral("model"),
        QStringLiteral("Drive model by display name: RX210, RX230, RB650M, RX650S or RX750; with --stations one for "
                       "all or one per station, e.g. RB650M,RX750,RB650M."),
        QStringLiteral("NAME"), QStringLiteral("RB650M"));
    const QCommandLineOption station(QStringLiteral("station"), QStringLiteral("Station address 1 to 247."),
        QStringLiteral("N"), QStringLiteral("1"));
    // --stations has no default, so isSet tells whether it was given.
    const QCommandLineOption stations(QStringLiteral("stations"),
        QStringLiteral("Several drives on one line, each answering only its own station, e.g. 1,2,5 or 1-5."),
        QStringLiteral("LIST"));
    const QCommandLineOption fault(
        QStringLiteral("fault"), QStringLiteral("Fault code at start."), QStringLiteral("CODE"), QStringLiteral("0"));
    const QCommandLineOption faultAt(QStringLiteral("fault-at"),
        QStringLiteral("Trip with CODE SECONDS after the start (e.g. 20:17 or 2.5:2)."),
        QStringLiteral("SECONDS:CODE"));
    const QCommandLineOption tuneSeconds(QStringLiteral("tune-seconds"),
        QStringLiteral("Length of an auto-tune (default 4 s at rest, 7 s for a rotating one)."),
        QStringLiteral("SECONDS"));
    const QCommandLineOption replyDelay(QStringLiteral("reply-delay"),
        QStringLiteral("Extra delay before each answer."), QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Answer nothing (switched off)."));
    const QCommandLineOption lineTime(
        QStringLiteral("line-time"), QStringLiteral("Delay answers by the time the frames take on a real line."));
    const QCommandLineOption baud(QStringLiteral("baud"),
        QStringLiteral("Line baud rate; the drive answers only at its own settings."), QStringLiteral("N"),
        QStringLiteral("9600"));
    const QCommandLineOption dataBits(
        QStringLiteral("data-bits"), QStringLiteral("Data bits."), QStringLiteral("N"), QStringLiteral("8"));
    const QCommandLineOption parity(
        QStringLiteral("parity"), QStringLiteral("Parity N, O or E."), QStringLiteral("N|O|E"), QStringLiteral("N"));
    const QCommandLineOption stopBits(
        QStringLiteral("stop-bits"), QStringLiteral("Stop bits."), QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption maxBlock(QStringLiteral("max-block"),
        QStringLiteral("Largest read of several registers answered; longer reads get an exception (1: single "
                       "reads only)."),
        QStringLiteral("N"), QStringLiteral("125"));
    const QCommandLineOption noWriteBlock(QStringLiteral("no-write-block"),
        QStringLiteral("Refuse writes of several registers (function 0x10) with the exception illegal function."));
    const QCommandLineOption tcp(QStringLiteral("tcp"),
        QStringLiteral("Serve as a Modbus TCP gateway on HOST:PORT (PORT 0: a free one), instead of a "
                       "pseudo-terminal; the unit identifier is the station."),
        QStringLiteral("HOST:PORT"));
    const QCommandLineOption rtuTcp(QStringLiteral("rtu-tcp"),
        QStringLiteral("Serve the RTU frames over TCP on HOST:PORT, as a serial device server does, instead of a "
                       "pseudo-terminal."),
        QStringLiteral("HOST:PORT"));
    const QCommandLineOption maxConnections(QStringLiteral("max-connections"),
        QStringLiteral("With --tcp or --rtu-tcp: connections kept open at most; a new one beyond closes the one "
                       "idle longest."),
        QStringLiteral("N"), QString::number(sim::TcpServer::kDefaultMaxConnections));
    const QCommandLineOption idleTimeout(QStringLiteral("idle-timeout"),
        QStringLiteral("With --tcp or --rtu-tcp: a connection that sends nothing for this long is closed."),
        QStringLiteral("MS"), QString::number(sim::TcpServer::kDefaultIdleTimeout.count()));
    const QCommandLineOption pty(QStringLiteral("pty"),
        QStringLiteral("With --tcp or --rtu-tcp: serve the pseudo-terminal too (its device is printed first)."));
    parser.addOptions({ model, station, stations, fault, faultAt, tuneSeconds, replyDelay, silent, lineTime, baud,
        dataBits, parity, stopBits, maxBlock, noWriteBlock, tcp, rtuTcp, maxConnections, idleTimeout, pty });
    // parse() is used rather than process(), so errors, --help and --version are all handled here
    // and return this program's own statuses.
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << "vfd-sim " << VFD_VERSION << '\n';
        return 0;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    // Each value is filled only by a successful parseInt below. Any failure returns at once.
    int stationNumber = 0, faultCode = 0, delay = 0, blockLimit = 0;
    sim::LineSettings line;
    // --station is parsed even when --stations is used. Its default "1" always passes, so the
    // conflict check below looks at isSet instead.
    if (!parseInt(parser.value(station), 1, 247, stationNumber))
        return usageError(QStringLiteral("--station takes a number from 1 to 247"));
    if (!parseInt(parser.value(fault), 0, 65535, faultCode))
        return usageError(QStringLiteral("--fault takes a number from 0 to 65535"));
    DriveOptions options;
    if (parser.isSet(faultAt)) {
        // Exactly two parts are required. Seconds must be from 0 to 86400, and the code from 1 to
        // 65535. The code 0 accepted by --fault is refused here.
        const QStringList parts = parser.value(faultAt).split(QLatin1Char(':'));
        bool secondsOk = false;
        const double seconds = parts.size() == 2 ? parts.at(0).toDouble(&secondsOk) : -1;
        int code = 0;
        if (!secondsOk || seconds < 0 || seconds > 86400 || !parseInt(parts.value(1), 1, 65535, code))
            return usageError(QStringLiteral("--fault-at takes SECONDS:CODE, e.g. 20:17"));
        // lround rounds the milliseconds, so 0.0015 seconds becomes 2 ms.
        options.faultAt = std::pair { int(std::lround(seconds * 1000)), code };
    }
    if (parser.isSet(tuneSeconds)) {
        bool ok = false;
        const double seconds = parser.value(tuneSeconds).toDouble(&ok);
        if (!ok || seconds <= 0 || seconds > 3600)
            return usageError(QStringLiteral("--tune-seconds takes seconds from 0 to 3600"));
        const auto ms = [](double s) { return std::chrono::milliseconds(std::lround(s * 1000)); };
        // The total is split into fixed fractions. Example: 7 seconds gives 7000, 2000 and 3000
        // ms; 4 seconds gives 4000, 1143 and 1714 ms.
        options.tuning = sim::MotorTuning::Durations { ms(seconds), ms(seconds * 2 / 7), ms(seconds * 3 / 7) };
    }
    if (!parseInt(parser.value(replyDelay), 0, 600000, delay))
        return usageError(QStringLiteral("--reply-delay takes milliseconds"));
    // Serial settings are parsed straight into `line`, which is shared by the single-drive and
    // multi-drive paths.
    if (!parseInt(parser.value(baud), 50, 4000000, line.baudRate))
        return usageError(QStringLiteral("--baud takes a baud rate"));
    if (!parseInt(parser.value(dataBits), 5, 8, line.dataBits))
        return usageError(QStringLiteral("--data-bits takes 5 to 8"));
    if (!parseInt(parser.value(stopBits), 1, 2, line.stopBits))
        return usageError(QStringLiteral("--stop-bits takes 1 or 2"));
    if (!parseInt(parser.value(maxBlock), 1, 125, blockLimit))
        return usageError(QStringLiteral("--max-block takes 1 to 125"));
    // toUpper makes the option case-insensitive, so "e" is accepted as "E". Only its first
    // character is stored.
    const QString parityText = parser.value(parity).toUpper();
    if (parityText != QLatin1String("N") && parityText != QLatin1String("O") && parityText != QLatin1String("E"))
        return usageError(QStringLiteral("--parity takes N, O or E"));
    line.parity = parityText.at(0).toLatin1();

    Serving serving;
    serving.tcp = parser.value(tcp);
    serving.rtuTcp = parser.value(rtuTcp);
    const bool onNetwork = parser.isSet(tcp) || parser.isSet(rtuTcp);
    // Examples: no network option gives a pty. "--tcp :0" alone gives none. "--tcp :0 --pty" gives
    // both. --pty alone changes nothing.
    serving.pty = !onNetwork || parser.isSet(pty);
    int connectionCap = 0, idleMs = 0;
    // Connections are limited to 1 to 10000, and the idle timeout to 1 ms up to 86400000 ms.
    if (!parseInt(parser.value(maxConnections), 1, 10000, connectionCap))
        return usageError(QStringLiteral("--max-connections takes 1 to 10000"));
    if (!parseInt(parser.value(idleTimeout), 1, 86400000, idleMs))
        return usageError(QStringLiteral("--idle-timeout takes milliseconds"));
    serving.maxConnections = static_cast<std::size_t>(connectionCap);
    serving.idleTimeout = std::chrono::milliseconds(idleMs);

    if (parser.isSet(stations)) {
        // isSet is true only when --station was typed, so its default value never causes this
        // conflict.
        if (parser.isSet(station))
            return usageError(QStringLiteral("give --station or --stations, not both"));
        const auto list = stationlist::parse(parser.value(stations), 247, true);
        if (!list)
            return usageError(QStringLiteral("--stations takes distinct stations 1 to 247, e.g. 1,2,5 or 1-5"));
        // DriveOptions is filled only for the line path. `tuning` and `faultAt` were already set
        // above, and the single-drive path reads those two as well.
        options.faultCode = faultCode;
        options.replyDelay = std::chrono::milliseconds(delay);
        options.maxBlock = blockLimit;
        options.writeBlocks = !parser.isSet(noWriteBlock);
        options.silent = parser.isSet(silent);
        options.line = line;
        options.lineTime = parser.isSet(lineTime);
        return serveLine(*list, parser.value(model).split(QLatin1Char(',')), options, serving, stopSignals);
    }

    // An unknown model name gives a null drive and exit status 2.
    auto drive = sim::SimulatedDrive::forModel(parser.value(model), static_cast<std::uint8_t>(stationNumber));
    if (!drive)
        return usageError(QStringLiteral("unknown model '%1'").arg(parser.value(model)));
    // The fault code is set on the drive itself. Tuning and the scheduled trip go to its model().
    if (faultCode)
        drive->setFault(static_cast<std::uint16_t>(faultCode));
    if (options.tuning)
        drive->model().setTuningDurations(*options.tuning);
    if (options.faultAt)
        drive->model().scheduleFault(
            std::chrono::milliseconds(options.faultAt->first), static_cast<std::uint16_t>(options.faultAt->second));
    drive->setReplyDelay(std::chrono::milliseconds(delay));
    drive->setMaxBlock(blockLimit);
    drive->setWriteBlocks(!parser.isSet(noWriteBlock));
    drive->setSilent(parser.isSet(silent));
    drive->setLineSettings(line);
    if (parser.isSet(lineTime))
        drive->setLineTime(line);
    if (serving.pty) {
        if (!drive->start()) {
            QTextStream(stderr) << "vfd-sim: " << drive->errorText() << '\n';
            return 1;
        }
        std::printf("%s\n", drive->devicePath().toLocal8Bit().constData());
    }
    std::vector<std::unique_ptr<sim::TcpServer>> servers;
    // `drive` is captured by reference. That holds up because `servers`, declared later, is
    // destroyed first on every return.
    const sim::Answerer answerer
        = [&drive](const std::uint8_t *frame, std::size_t length) { return drive->answerRequest(frame, length); };
    const auto own = static_cast<std::uint8_t>(stationNumber);
    // A single drive answers only its own station number as unit identifier.
    const sim::UnitCheck units = [own](std::uint8_t unit) { return unit == own; };
    if (const int status = startNetworkServing(serving, answerer, units, std::chrono::milliseconds(delay), servers);
        status >= 0)
        return status;
    // The flush is needed for the same reason as in serveLine: a piped stdout holds the printed
    // lines in its buffer.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    // Servers are destroyed before the drive stops, so that shutdown mirrors startup.
    servers.clear();
    drive->stop();
    return 0;
}
