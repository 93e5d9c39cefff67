// Time per read and per write of the link against vfd-sim --line-time, as a
// ratio to the line limit of the RTU timing model: request 8 bytes, read
// answer 7 bytes, write echo 8 bytes, and 3.5 characters of silence before
// the request and before the answer. Then the same without a line: on the
// pseudo-terminal without line time, and over loopback TCP to vfd-sim as a
// Modbus TCP gateway (--tcp) and as a serial device server (--rtu-tcp).
// Arguments: [TRANSACTIONS] [--cpu N].
#include "catalogue.h"
#include "master.h"
#include "modbus.h"
#include "one_cpu.h"
#include "rtu_timing.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTextStream>

#include <sys/prctl.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

struct Setting {
    int baud;
    int dataBits;
    char parity;
    int stopBits;
};

double lineLimitMs(const Setting &s, int answerBytes)
{
    const auto frames = rtu::characterTime(8 + answerBytes, s.baud, s.dataBits, s.parity, s.stopBits);
    const auto gaps = 2 * rtu::silentInterval(s.baud, s.dataBits, s.parity, s.stopBits);
    return std::chrono::duration<double, std::milli>(frames + gaps).count();
}

struct Figures {
    double mean = 0;
    double median = 0;
    int failures = 0;
};

Figures measure(ModbusMaster &master, bool write, int transactions)
{
    Figures f;
    std::vector<double> each;
    each.reserve(std::size_t(transactions));
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    for (int i = 0; i < transactions; ++i) {
        if (write)
            f.failures += master.writeSingleRegister(1, reg::SetPoint, std::uint16_t(i % 10000)).isEmpty() ? 0 : 1;
        else
            f.failures += master.readHoldingRegisters(1, reg::Status).ok ? 0 : 1;
        const auto now = std::chrono::steady_clock::now();
        each.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    f.mean = std::chrono::duration<double, std::milli>(last - start).count() / transactions;
    std::sort(each.begin(), each.end());
    f.median = each[each.size() / 2];
    return f;
}

// The first line vfd-sim prints: the device or address to open.
QString startSimulator(QProcess &sim, const QString &path, const QStringList &arguments)
{
    sim.start(path, arguments);
    if (!sim.waitForStarted() || !sim.waitForReadyRead(5000))
        return {};
    return QString::fromLocal8Bit(sim.readLine()).trimmed();
}

// Reads and writes where no line sets the pace: what the link itself and
// its carrier cost.
int measureWithoutLine(const QString &simPath, int transactions, QTextStream &out)
{
    out << "\ncarrier           op     mean ms  median ms  failed\n";
    const std::pair<const char *, QStringList> carriers[] = {
        // The drive answers no earlier than the request's time on its line:
        // at its fastest rate that is least.
        { "pty 115200", { QStringLiteral("--baud"), QStringLiteral("115200") } },
        { "tcp", { QStringLiteral("--tcp"), QStringLiteral("127.0.0.1:0") } },
        { "rtu+tcp", { QStringLiteral("--rtu-tcp"), QStringLiteral("127.0.0.1:0") } },
    };
    for (const auto &[name, arguments] : carriers) {
        QProcess sim;
        const QString port = startSimulator(sim, simPath, arguments);
        if (port.isEmpty()) {
            out << "vfd-sim did not start at " << simPath << '\n';
            return 1;
        }
        Modbusinis settings;
        settings.Address = port;
        settings.BaudRate = 115200; // the drive's own on the pseudo-terminal; no meaning on TCP
        settings.DataBits = 8;
        settings.Parity = QStringLiteral("N");
        settings.StopBits = 1;
        settings.InverterAddress = 1;
        ModbusMaster master(settings);
        if (const QString error = master.open(); !error.isEmpty()) {
            out << "open failed: " << error << '\n';
            return 1;
        }
        for (const bool write : { false, true }) {
            master.readHoldingRegisters(1, reg::Status); // to settle
            const Figures f = measure(master, write, transactions);
            out << QStringLiteral("%1  %2  %3  %4  %5\n")
                       .arg(QLatin1String(name), -16)
                       .arg(write ? "write" : "read ", 5)
                       .arg(f.mean, 9, 'f', 3)
                       .arg(f.median, 9, 'f', 3)
                       .arg(f.failures);
            out.flush();
        }
        master.close();
        sim.terminate();
        sim.waitForFinished();
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const int cpu = pinToCpuFromArguments(argc, argv);
    QCoreApplication app(argc, argv);
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    const int transactions = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 400;
    const QString simPath = QCoreApplication::applicationDirPath() + QStringLiteral("/../sim/vfd-sim");
    QTextStream out(stdout);
    if (cpu >= 0)
        out << "the benchmark and vfd-sim on CPU " << cpu << " only\n";
    out << "setting      op     mean ms  median ms  limit ms  mean ratio  median ratio  failed\n";
    for (const Setting s :
        { Setting { 9600, 8, 'N', 1 }, Setting { 19200, 8, 'E', 1 }, Setting { 115200, 8, 'N', 1 } }) {
        const QString parity(QChar::fromLatin1(s.parity));
        QProcess sim;
        sim.start(simPath,
            { QStringLiteral("--line-time"), QStringLiteral("--baud"), QString::number(s.baud),
                QStringLiteral("--data-bits"), QString::number(s.dataBits), QStringLiteral("--parity"), parity,
                QStringLiteral("--stop-bits"), QString::number(s.stopBits) });
        if (!sim.waitForStarted() || !sim.waitForReadyRead(5000)) {
            out << "vfd-sim did not start at " << simPath << '\n';
            return 1;
        }
        const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
        Modbusinis settings;
        settings.Address = device;
        settings.BaudRate = s.baud;
        settings.DataBits = s.dataBits;
        settings.Parity = parity;
        settings.StopBits = s.stopBits;
        settings.InverterAddress = 1;
        ModbusMaster master(settings);
        if (const QString error = master.open(); !error.isEmpty()) {
            out << "open failed: " << error << '\n';
            return 1;
        }
        const QString name = QStringLiteral("%1 %2%3%4").arg(s.baud).arg(s.dataBits).arg(parity).arg(s.stopBits);
        for (const bool write : { false, true }) {
            // One transaction to settle, then the measured ones. A failed
            // one costs the measured ones the quiet after a failure.
            if (const ReadResult first = master.readHoldingRegisters(1, reg::Status); !first.ok)
                out << name << "  first request failed: " << first.error << '\n';
            const Figures f = measure(master, write, transactions);
            const double limit = lineLimitMs(s, write ? 8 : 7);
            out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7  %8%9\n")
                       .arg(name, -11)
                       .arg(write ? "write" : "read ", 5)
                       .arg(f.mean, 9, 'f', 3)
                       .arg(f.median, 9, 'f', 3)
                       .arg(limit, 9, 'f', 3)
                       .arg(f.mean / limit, 10, 'f', 3)
                       .arg(f.median / limit, 12, 'f', 3)
                       .arg(f.failures)
                       .arg(QString());
            out.flush();
        }
        master.close();
        sim.terminate();
        sim.waitForFinished();
    }
    return measureWithoutLine(simPath, transactions, out);
}
