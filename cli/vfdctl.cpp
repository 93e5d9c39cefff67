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
                           "run 'vfdctl COMMAND --help' for the options of a command\n";
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vfdctl"));
    installDiagnosticLog();
    DRV_catalogue_init();

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return usage();
    const std::map<QString, std::function<int(const QStringList &)>> commands{
        {QStringLiteral("ports"), cmdPorts},       {QStringLiteral("read"), cmdRead},
        {QStringLiteral("write"), cmdWrite},       {QStringLiteral("poll"), cmdPoll},
        {QStringLiteral("profiles"), cmdProfiles}, {QStringLiteral("dump"), cmdDump},
        {QStringLiteral("record"), cmdRecord},
    };
    const auto command = commands.find(arguments.at(1));
    if (command == commands.end())
        return usage();
    return command->second(arguments);
}
