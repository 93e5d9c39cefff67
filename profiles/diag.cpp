/*
 * Formats diagnostic lines with a timestamp and short source name for Qt's message handler and
 * writes plain trace lines, both through one writer that serialises output across threads.
 */
#include "diag.h"

#include <QDateTime>

#include <cstdio>
#include <mutex>

namespace {

std::mutex outputMutex;

// Encodes before locking; one lock covers text, newline and flush, so lines from different threads
// never interleave.
void writeLine(FILE *stream, const QString &line)
{
    const QByteArray bytes = line.toUtf8();
    std::lock_guard lock(outputMutex);
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

void messageHandler(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    writeLine(stderr, diagnosticLine(message, context.file, context.line));
}

} // namespace

QString diagnosticLine(const QString &message, const char *file, int line)
{
    QString shortName = file ? QString::fromUtf8(file) : QStringLiteral("???");
    const qsizetype slash = shortName.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        shortName = shortName.mid(slash + 1);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    return QStringLiteral("%1 %2:%3: %4").arg(stamp, shortName).arg(line).arg(message);
}

void installDiagnosticLog() { qInstallMessageHandler(messageHandler); }

namespace {
std::function<void(const QString &)> &traceSink()
{
    static std::function<void(const QString &)> sink;
    return sink;
}
} // namespace

void setTraceSink(std::function<void(const QString &)> sink) { traceSink() = std::move(sink); }

void trace(const QString &line)
{
    // A set sink replaces standard output entirely.
    if (traceSink())
        traceSink()(line);
    else
        writeLine(stdout, line);
}
