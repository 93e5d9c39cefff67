// Drive commands of vfdctl; they land with the RTU master.
#include "commands.h"

#include <QTextStream>

namespace {
int notYet()
{
    QTextStream(stderr) << "vfdctl: this command is not available in this build\n";
    return 2;
}
} // namespace

int cmdPorts(const QStringList &) { return notYet(); }
int cmdRead(const QStringList &) { return notYet(); }
int cmdWrite(const QStringList &) { return notYet(); }
int cmdPoll(const QStringList &) { return notYet(); }
