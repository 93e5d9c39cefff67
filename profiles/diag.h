// Diagnostic log (standard error, with date, time and source prefix) and
// plain trace lines (standard output).
#pragma once

#include <QDebug>
#include <QString>

// Diagnostic log line; the message handler adds the prefix
// "yyyy/MM/dd hh:mm:ss file.cpp:123: ". Several values in one message are
// separated by blanks: DLOG() << "0x8000错误代码为：" << 17.
#define DLOG() qInfo().noquote()

// Installs the message handler that writes the prefixed lines.
void installDiagnosticLog();

// Builds one prefixed line; exposed for tests.
QString diagnosticLine(const QString &message, const char *file, int line);

// A plain trace line on standard output, flushed at once.
void trace(const QString &line);

#include <functional>
// Tests catch the trace lines; an empty sink restores standard output.
void setTraceSink(std::function<void(const QString &)> sink);
