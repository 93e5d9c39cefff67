// vfdctl --trace: every frame on the line, as it goes, on standard error.
#include "commands.h"

#include "line_decode.h"

#include <cstdio>
#include <mutex>

namespace {

class TracePrinter final : public linetrace::Observer {
public:
    void exchanged(const linetrace::Exchange &exchange) override
    {
        // One exchange can give several rows, each printed as its own line.
        for (const linetrace::TraceRow &row : linetrace::rowsFor(exchange))
            print(row);
    }
    void strayDiscarded(const linetrace::Stray &stray) override { print(linetrace::rowFor(stray)); }

private:
    void print(const linetrace::TraceRow &row)
    {
        // The lock keeps rows from callers on different threads from interleaving within a line.
        std::lock_guard lock(m_mutex);
        std::fprintf(stderr, "%s\n", linetrace::traceLine(row).toLocal8Bit().constData());
        // Flushing shows each row as its frame passes, even when standard error is buffered.
        std::fflush(stderr);
    }
    std::mutex m_mutex;
};

} // namespace

QStringList takeTraceOption(const QStringList &arguments)
{
    QStringList rest = arguments;
    // Every "--trace" is removed, so giving it twice still installs one printer.
    if (rest.removeAll(QStringLiteral("--trace")) > 0)
        linetrace::setObserver(std::make_shared<TracePrinter>());
    return rest;
}
