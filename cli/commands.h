// Commands of vfdctl. Each takes the whole argument list (program name
// first) and returns the exit status: 0 success, 1 link or drive error,
// 2 usage error.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <functional>
#include <memory>

int cmdPorts(const QStringList &arguments);
int cmdRead(const QStringList &arguments);
int cmdWrite(const QStringList &arguments);
int cmdPoll(const QStringList &arguments);
int cmdProfiles(const QStringList &arguments);
int cmdDump(const QStringList &arguments);
int cmdDownload(const QStringList &arguments);
int cmdUpload(const QStringList &arguments);
int cmdCompare(const QStringList &arguments);
// Two parameter files against each other: "CODE A VALUE B VALUE" per
// difference; exit 1 when any.
int cmdDiff(const QStringList &arguments);

// A command that talks to the drive: the link options (--port, --baud, ...)
// and its own are parsed, `check` looks at its words and options (a usage
// error text, or ""), then the link is opened on the active profile of
// --model and `run` gives the exit status.
struct LinkCommand {
    QString syntax;
    QList<QCommandLineOption> options;
    std::function<QString(const QCommandLineParser &, const QStringList &words)> check;
    std::function<int(const QCommandLineParser &, const QStringList &words)> run;
};
int runLinkCommand(const QStringList &arguments, const LinkCommand &command);

int cmdScan(const QStringList &arguments);

// Takes the global option --trace out of the arguments; when it was there,
// every frame on the line is printed on standard error from now on.
QStringList takeTraceOption(const QStringList &arguments);
int cmdRecord(const QStringList &arguments);
int cmdFaults(const QStringList &arguments);
int cmdReport(const QStringList &arguments);
int cmdSetup(const QStringList &arguments);

class QCoreApplication;
// The application object for these arguments. Only the service report
// draws (it needs fonts, which the toolkit gives to a GUI application); the
// vfdctl that every other command runs has no painting library at all, and
// its `report` hands the whole command line over to the program that has.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv);
