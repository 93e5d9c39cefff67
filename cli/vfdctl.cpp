// vfdctl: the command-line companion of the service tool.
#include "catalogue.h"
#include "commands.h"
#include "diag.h"
#include "master.h"
#include "serial_port.h"
#include "vfd_version.h"

#include <QCoreApplication>
#include <QTextStream>

#include <functional>
#include <map>
#include <memory>

namespace {

constexpr const char *kUsage
    = "usage: vfdctl [options] COMMAND [options]\n"
      "commands: ports, read ADDR, write ADDR VALUE, poll, profiles, dump PROFILE, scan,\n"
      "          download --out FILE, upload FILE, compare FILE, diff FILE_A FILE_B,\n"
      "          record [--trigger WHEN --before S --after S], setup [--power KW ... --tune HOW],\n"
      "          download --stations LIST --out-dir DIR, upload|compare --stations LIST --dir DIR,\n"
      "          faults, report --out FILE.pdf [--reference FILE]\n"
      "run 'vfdctl COMMAND --help' for the options of a command\n"
      "--trace (with any command) prints every frame on the line on standard error\n"
      "--verbose (with any command) also prints the diagnostic log on standard error\n"
      "--version prints the version\n";

// A usage error: the usage on standard error, exit status 2.
int usage()
{
    QTextStream(stderr) << kUsage;
    return 2;
}

// Asked for: the usage on standard output, exit status 0.
int help()
{
    QTextStream(stdout) << kUsage;
    return 0;
}

bool asksForHelp(const QString &word)
{
    return word == QLatin1String("--help") || word == QLatin1String("-h") || word == QLatin1String("help");
}

// Without --verbose the diagnostic log (a line per polling cycle and per
// transaction) and the toolkit's warnings about its surroundings (no
// XDG_RUNTIME_DIR under cron or ssh, fonts) stay out of the output: every
// error that decides the exit status is printed by the command itself.
void quietLog(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << '\n';
}

bool verboseAsked(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--verbose") == 0)
            return true;
    }
    return false;
}

// Options may stand before the command too ("vfdctl --port P read 0x3000").
// The command is the first word that is neither an option nor an option's
// value; it is moved to the front, and the rest keeps its order.
QStringList commandFirst(const QStringList &arguments)
{
    static const QStringList optionsWithValue { QStringLiteral("port"), QStringLiteral("baud"),
        QStringLiteral("data-bits"), QStringLiteral("parity"), QStringLiteral("stop-bits"), QStringLiteral("station"),
        QStringLiteral("model"), QStringLiteral("cycles"), QStringLiteral("slots"), QStringLiteral("lang"),
        QStringLiteral("out"), QStringLiteral("stations"), QStringLiteral("bauds"), QStringLiteral("parities"),
        QStringLiteral("timeout"), QStringLiteral("net-timeout"), QStringLiteral("reference"),
        QStringLiteral("out-dir"), QStringLiteral("dir") };
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &word = arguments.at(i);
        if (!word.startsWith(QLatin1Char('-')) || word.size() == 1) {
            QStringList ordered = arguments;
            ordered.move(i, 1);
            return ordered;
        }
        const QString name = word.mid(word.startsWith(QLatin1String("--")) ? 2 : 1);
        if (optionsWithValue.contains(name))
            ++i; // its value follows
    }
    return arguments;
}

using CommandTable = std::map<QString, std::function<int(const QStringList &)>>;

const CommandTable &commandTable()
{
    static const CommandTable commands {
        { QStringLiteral("ports"), cmdPorts },
        { QStringLiteral("read"), cmdRead },
        { QStringLiteral("write"), cmdWrite },
        { QStringLiteral("poll"), cmdPoll },
        { QStringLiteral("profiles"), cmdProfiles },
        { QStringLiteral("dump"), cmdDump },
        { QStringLiteral("download"), cmdDownload },
        { QStringLiteral("upload"), cmdUpload },
        { QStringLiteral("compare"), cmdCompare },
        { QStringLiteral("diff"), cmdDiff },
        { QStringLiteral("scan"), cmdScan },
        { QStringLiteral("record"), cmdRecord },
        { QStringLiteral("faults"), cmdFaults },
        { QStringLiteral("report"), cmdReport },
        { QStringLiteral("setup"), cmdSetup },
    };
    return commands;
}

// The command names one a line, for the shell's completion, which thereby
// never falls behind the commands this vfdctl has.
int listCommands()
{
    QTextStream out(stdout);
    for (const auto &command : commandTable())
        out << command.first << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Before the application object, whose making may warn already.
    const bool verbose = verboseAsked(argc, argv);
    if (!verbose)
        qInstallMessageHandler(quietLog);
    const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vfdctl"));
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.contains(QStringLiteral("--version"))) {
        QTextStream(stdout) << "vfdctl " << VFD_VERSION << '\n';
        return 0;
    }
    if (arguments.size() == 2 && arguments.at(1) == QLatin1String("--commands"))
        return listCommands();
    arguments.removeAll(QStringLiteral("--verbose"));
    if (verbose)
        installDiagnosticLog();
    DRV_catalogue_init();
    // What the link says once (another device on the line, the port back)
    // reaches the user; a port that is gone ends the command, which says so.
    setLinkNoticeHandler([](const QString &text) {
        if (!serialport::isGoneText(text))
            QTextStream(stderr) << "vfdctl: " << text << '\n';
    });

    arguments = commandFirst(takeTraceOption(arguments));
    if (arguments.size() < 2)
        return usage();
    if (asksForHelp(arguments.at(1)))
        return help();
    const CommandTable &commands = commandTable();
    const auto command = commands.find(arguments.at(1));
    if (command == commands.end())
        return usage();
    return command->second(arguments);
}
