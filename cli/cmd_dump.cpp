// Profile commands of vfdctl; they land with the profile tables.
#include "commands.h"

#include <QTextStream>

int cmdProfiles(const QStringList &)
{
    QTextStream(stderr) << "vfdctl: this command is not available in this build\n";
    return 2;
}
int cmdDump(const QStringList &arguments) { return cmdProfiles(arguments); }
