// Cost of the line trace: time per read of one register by the link's
// master against a simulated drive in the same process (no line-time
// emulation, so the software path and the silent interval are all there
// is), with nobody listening (the monitor closed) and with a listener that
// keeps the monitor's lines (the monitor open). The two are measured in
// alternating rounds; printed are the median and the best round of the wall
// time, and the median CPU time the reading thread spent (which is what the
// trace adds to the link, and suffers less from a busy machine).
#include "catalogue.h"
#include "line_decode.h"
#include "line_trace.h"
#include "master.h"
#include "simulated_drive.h"

#include <QCoreApplication>
#include <QTextStream>

#include <ctime>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <vector>

namespace {

// What the communication monitor does with each transaction on the link's thread.
class KeepingObserver final : public linetrace::Observer {
public:
    void exchanged(const linetrace::Exchange &exchange) override
    {
        std::lock_guard lock(m_mutex);
        m_counters.count(exchange);
        m_rows.push_back(linetrace::rowsFor(exchange));
        if (m_rows.size() > 10000)
            m_rows.clear();
    }
    void strayDiscarded(const linetrace::Stray &) override { }

private:
    std::mutex m_mutex;
    linetrace::LineCounters m_counters;
    std::vector<std::vector<linetrace::TraceRow>> m_rows;
};

double threadCpuMicroseconds()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    DRV_catalogue_init();
    const int perRound = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 500;
    const int rounds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 15;
    QTextStream out(stdout);

    auto drive = sim::SimulatedDrive::forModel(DRV_model_name_RX650);
    drive->setLineSettings({ 115200, 8, 'N', 1 });
    if (!drive->start()) {
        out << "no simulated drive: " << drive->errorText() << '\n';
        return 1;
    }
    ModbusMaster master({ drive->devicePath(), 115200, 8, QStringLiteral("N"), 1, 1 });
    if (const QString error = master.open(); !error.isEmpty()) {
        out << "cannot open " << drive->devicePath() << ": " << error << '\n';
        return 1;
    }
    const auto observer = std::make_shared<KeepingObserver>();

    enum Kind { TracedClosed, TracedOpen, KindCount };
    const char *names[KindCount] = { "monitor closed", "monitor open" };
    std::vector<double> perRead[KindCount];
    std::vector<double> cpuPerRead[KindCount];
    int failures = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int kind = 0; kind < KindCount; ++kind) {
            linetrace::setObserver(kind == TracedOpen ? observer : nullptr);
            const double cpuStart = threadCpuMicroseconds();
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < perRound; ++i) {
                failures += master.readHoldingRegisters(1, 0x3000).ok ? 0 : 1;
            }
            const auto took = std::chrono::steady_clock::now() - start;
            perRead[kind].push_back(std::chrono::duration<double, std::micro>(took).count() / perRound);
            cpuPerRead[kind].push_back((threadCpuMicroseconds() - cpuStart) / perRound);
        }
    }
    linetrace::setObserver(nullptr);
    master.close();

    out << "reads of 0x3000, " << rounds << " rounds of " << perRound << " each, failed " << failures << "\n";
    out << "                          wall us/read  best us/read  CPU us/read  CPU vs closed\n";
    const double baseCpu = median(cpuPerRead[TracedClosed]);
    for (int kind = 0; kind < KindCount; ++kind) {
        const double cpu = median(cpuPerRead[kind]);
        out << QStringLiteral("%1  %2  %3  %4  %5 %\n")
                   .arg(QString::fromLatin1(names[kind]), -24)
                   .arg(median(perRead[kind]), 12, 'f', 1)
                   .arg(*std::min_element(perRead[kind].begin(), perRead[kind].end()), 12, 'f', 1)
                   .arg(cpu, 11, 'f', 2)
                   .arg(100.0 * cpu / baseCpu, 15, 'f', 1);
    }
    return 0;
}
