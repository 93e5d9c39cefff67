// vfdctl: the command-line companion of the service tool.
#include "catalogue.h"
#include "commands.h"
#include "diag.h"

#include <QCoreApplication>
#include <QTextStream>

#include <functional>
#include <map>

namespace {

int usage()
{
    QTextStream(stderr) << "usage: vfdctl COMMAND [options]\n"
                           "commands: ports, read ADDR, write ADDR VALUE, poll, profiles, dump PROFILE\n"
                           "run 'vfdctl COMMAND --help' for the options of a command\n"
                           "--verbose (with any command) also prints the diagnostic log on standard error\n";
    return 2;
}

// Without --verbose the diagnostic log (a line per polling cycle and per
// transaction) stays out of the output; warnings of the toolkit still show,
// and every error that decides the exit status is printed by the command.
void quietLog(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vfdctl"));
    QStringList arguments = QCoreApplication::arguments();
    if (arguments.removeAll(QStringLiteral("--verbose")) > 0)
        installDiagnosticLog();
    else
        qInstallMessageHandler(quietLog);
    DRV_catalogue_init();

    if (arguments.size() < 2)
        return usage();
    const std::map<QString, std::function<int(const QStringList &)>> commands{
        {QStringLiteral("ports"), cmdPorts},       {QStringLiteral("read"), cmdRead},
        {QStringLiteral("write"), cmdWrite},       {QStringLiteral("poll"), cmdPoll},
        {QStringLiteral("profiles"), cmdProfiles}, {QStringLiteral("dump"), cmdDump},
    };
    const auto command = commands.find(arguments.at(1));
    if (command == commands.end())
        return usage();
    return command->second(arguments);
}
