// vfdctl without the painting library: `vfdctl report` runs the program
// that has it, with the same command line, in place of this process.
#include "commands.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#if defined(_WIN32)
#include <process.h>
#else
#include <unistd.h>
#endif

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// Beside vfdctl in the build tree; where the package installs it otherwise.
QString reportProgram()
{
    const QString directory = QCoreApplication::applicationDirPath();
    const QString beside = directory + QStringLiteral("/" VFDCTL_REPORT_PROGRAM_NAME);
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QFileInfo(directory + QStringLiteral("/" VFDCTL_REPORT_PROGRAM_INSTALLED)).absoluteFilePath();
}

} // namespace

std::unique_ptr<QCoreApplication> makeApplication(int &argc, char **argv)
{
    return std::make_unique<QCoreApplication>(argc, argv);
}

int cmdReport(const QStringList &)
{
    const QByteArray program = QFile::encodeName(reportProgram());
    // The command line as given, program name included, before vfdctl
    // reordered it: the report program reads it, and names itself in its
    // usage text, as vfdctl does.
    std::vector<QByteArray> words;
    for (const QString &argument : QCoreApplication::arguments())
        words.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    QTextStream(stdout).flush();
#if defined(_WIN32)
    // Windows has no exec: the report writer runs as a child, and its exit
    // status is vfdctl's.
    const intptr_t status = _spawnv(_P_WAIT, program.constData(), argv.data());
    if (status >= 0)
        return static_cast<int>(status);
#else
    ::execv(program.constData(), argv.data());
#endif
    const int error = errno;
    QTextStream(stderr) << "vfdctl: cannot run the report writer " << QString::fromLocal8Bit(program) << ": "
                        << QString::fromLocal8Bit(std::strerror(error)) << '\n';
    return 1;
}
