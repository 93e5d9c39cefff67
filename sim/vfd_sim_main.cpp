// vfd-sim: a simulated drive on a pseudo-terminal, or several drives on
// one line (--stations). Prints the device to open as its first line and
// serves until SIGINT or SIGTERM.
#include "catalogue.h"
#include "drive_model.h"
#include "simulated_drive.h"
#include "simulated_line.h"
#include "station_list.h"
#include "vfd_version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <csignal>
#include <cstdio>

namespace {

int usageError(const QString &message)
{
    QTextStream(stderr) << "vfd-sim: " << message << '\n';
    return 2;
}

bool parseInt(const QString &text, int low, int high, int &out)
{
    bool ok = false;
    const int value = text.toInt(&ok, 0);
    if (!ok || value < low || value > high)
        return false;
    out = value;
    return true;
}

// What the options set on each drive.
struct DriveOptions {
    int faultCode = 0;
    std::chrono::milliseconds replyDelay { 0 };
    int maxBlock = 125;
    bool writeBlocks = true;
    bool silent = false;
    sim::LineSettings line;
    bool lineTime = false;
};

// Several drives on one pseudo-terminal until a stop signal.
int serveLine(const std::vector<std::uint8_t> &stations, const QStringList &models, const DriveOptions &options,
    const sigset_t &stopSignals)
{
    QString error;
    auto drives = sim::SimulatedLine::forModels(stations, models, error);
    if (!drives)
        return usageError(error);
    for (const std::uint8_t s : drives->stations()) {
        sim::DriveModel &drive = *drives->model(s);
        if (options.faultCode)
            drive.setFault(static_cast<std::uint16_t>(options.faultCode));
        drive.setMaxBlock(options.maxBlock);
        drive.setWriteBlocks(options.writeBlocks);
        drives->setSilent(s, options.silent);
    }
    drives->setReplyDelay(options.replyDelay);
    drives->setLineSettings(options.line);
    if (options.lineTime)
        drives->setLineTime(options.line);
    if (!drives->start()) {
        QTextStream(stderr) << "vfd-sim: " << drives->errorText() << '\n';
        return 1;
    }
    std::printf("%s\n", drives->devicePath().toLocal8Bit().constData());
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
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
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vfd-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VFD_VERSION));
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
    const QCommandLineOption stations(QStringLiteral("stations"),
        QStringLiteral("Several drives on one line, each answering only its own station, e.g. 1,2,5 or 1-5."),
        QStringLiteral("LIST"));
    const QCommandLineOption fault(
        QStringLiteral("fault"), QStringLiteral("Fault code at start."), QStringLiteral("CODE"), QStringLiteral("0"));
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
    parser.addOptions({ model, station, stations, fault, replyDelay, silent, lineTime, baud, dataBits, parity, stopBits,
        maxBlock, noWriteBlock });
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

    int stationNumber = 0, faultCode = 0, delay = 0, blockLimit = 0;
    sim::LineSettings line;
    if (!parseInt(parser.value(station), 1, 247, stationNumber))
        return usageError(QStringLiteral("--station takes a number from 1 to 247"));
    if (!parseInt(parser.value(fault), 0, 65535, faultCode))
        return usageError(QStringLiteral("--fault takes a number from 0 to 65535"));
    if (!parseInt(parser.value(replyDelay), 0, 600000, delay))
        return usageError(QStringLiteral("--reply-delay takes milliseconds"));
    if (!parseInt(parser.value(baud), 50, 4000000, line.baudRate))
        return usageError(QStringLiteral("--baud takes a baud rate"));
    if (!parseInt(parser.value(dataBits), 5, 8, line.dataBits))
        return usageError(QStringLiteral("--data-bits takes 5 to 8"));
    if (!parseInt(parser.value(stopBits), 1, 2, line.stopBits))
        return usageError(QStringLiteral("--stop-bits takes 1 or 2"));
    if (!parseInt(parser.value(maxBlock), 1, 125, blockLimit))
        return usageError(QStringLiteral("--max-block takes 1 to 125"));
    const QString parityText = parser.value(parity).toUpper();
    if (parityText != QLatin1String("N") && parityText != QLatin1String("O") && parityText != QLatin1String("E"))
        return usageError(QStringLiteral("--parity takes N, O or E"));
    line.parity = parityText.at(0).toLatin1();

    if (parser.isSet(stations)) {
        if (parser.isSet(station))
            return usageError(QStringLiteral("give --station or --stations, not both"));
        const auto list = stationlist::parse(parser.value(stations), 247, true);
        if (!list)
            return usageError(QStringLiteral("--stations takes distinct stations 1 to 247, e.g. 1,2,5 or 1-5"));
        DriveOptions options;
        options.faultCode = faultCode;
        options.replyDelay = std::chrono::milliseconds(delay);
        options.maxBlock = blockLimit;
        options.writeBlocks = !parser.isSet(noWriteBlock);
        options.silent = parser.isSet(silent);
        options.line = line;
        options.lineTime = parser.isSet(lineTime);
        return serveLine(*list, parser.value(model).split(QLatin1Char(',')), options, stopSignals);
    }

    auto drive = sim::SimulatedDrive::forModel(parser.value(model), static_cast<std::uint8_t>(stationNumber));
    if (!drive)
        return usageError(QStringLiteral("unknown model '%1'").arg(parser.value(model)));
    if (faultCode)
        drive->setFault(static_cast<std::uint16_t>(faultCode));
    drive->setReplyDelay(std::chrono::milliseconds(delay));
    drive->setMaxBlock(blockLimit);
    drive->setWriteBlocks(!parser.isSet(noWriteBlock));
    drive->setSilent(parser.isSet(silent));
    drive->setLineSettings(line);
    if (parser.isSet(lineTime))
        drive->setLineTime(line);
    if (!drive->start()) {
        QTextStream(stderr) << "vfd-sim: " << drive->errorText() << '\n';
        return 1;
    }
    std::printf("%s\n", drive->devicePath().toLocal8Bit().constData());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    drive->stop();
    return 0;
}
