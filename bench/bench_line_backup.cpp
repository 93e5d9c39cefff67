// A backup of three drives on one line at 19200 baud, with the time frames
// take on a real line (vfd-sim --stations 1,2,3 --line-time): one vfdctl
// download --stations against three single downloads, one per station.
//
//   bench_line_backup [RUNS]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Runs vfdctl to its end; its time in ms, or -1 when it failed.
double timedRun(const QString &vfdctl, const QStringList &arguments)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(vfdctl, arguments);
    // Waits up to ten minutes; a timeout, a crash or a nonzero exit code all give -1, and the time
    // counted includes starting the process.
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 3;
    const QString dir = QCoreApplication::applicationDirPath();
    const QString simPath = dir + QStringLiteral("/../sim/vfd-sim");
    const QString vfdctl = dir + QStringLiteral("/../cli/vfdctl");
    QTextStream out(stdout);
    QProcess sim;
    sim.start(simPath,
        { QStringLiteral("--stations"), QStringLiteral("1,2,3"), QStringLiteral("--baud"), QStringLiteral("19200"),
            QStringLiteral("--line-time") });
    // vfd-sim writes its device path as its first line of output, so the benchmark waits up to 5 s
    // for that output before reading it.
    if (!sim.waitForStarted() || !sim.waitForReadyRead(5000)) {
        out << "vfd-sim did not start at " << simPath << '\n';
        return 1;
    }
    // trimmed() drops the line ending, so the path can be passed as the --port value.
    const QString device = QString::fromLocal8Bit(sim.readLine()).trimmed();
    const QStringList line { QStringLiteral("--port"), device, QStringLiteral("--baud"), QStringLiteral("19200") };
    // The output files go into a temporary directory, which is removed with its contents when main
    // returns.
    QTemporaryDir files;
    out << "three RB650M drives at 19200 8N1 with line time, " << runs << " runs\n";
    out << "run  one download --stations 1-3 (ms)  three single downloads (ms)  ratio\n";
    double lineSum = 0, singleSum = 0;
    for (int run = 1; run <= runs; ++run) {
        const double together = timedRun(vfdctl,
            QStringList { QStringLiteral("download"), QStringLiteral("--stations"), QStringLiteral("1-3"),
                QStringLiteral("--out-dir"), files.filePath(QStringLiteral("line")) }
                + line);
        double apart = 0;
        // The loop stops as soon as apart turns -1, so after one failed single download the
        // remaining stations are skipped.
        for (int station = 1; station <= 3 && apart >= 0; ++station) {
            const double one = timedRun(vfdctl,
                QStringList { QStringLiteral("download"), QStringLiteral("--station"), QString::number(station),
                    QStringLiteral("--out"), files.filePath(QStringLiteral("single-%1.txt").arg(station)) }
                    + line);
            // A failure sets apart to -1 for good, instead of adding -1 to the sum.
            apart = one < 0 ? -1 : apart + one;
        }
        if (together < 0 || apart < 0) {
            out << "a download failed\n";
            return 1;
        }
        lineSum += together;
        singleSum += apart;
        // The widths line the numbers up under the header. The ratio is below 1 when the combined
        // download is faster: 3000 ms against 4500 ms gives 0.667.
        out << QStringLiteral("%1 %2 %3 %4\n")
                   .arg(run, 3)
                   .arg(together, 33, 'f', 0)
                   .arg(apart, 28, 'f', 0)
                   .arg(together / apart, 6, 'f', 3);
        out.flush();
    }
    // The mean ratio is the sum of times over the sum of times, so longer runs weigh more than in
    // an average of the per-run ratios.
    out << QStringLiteral("mean %1 %2 %3\n")
               .arg(lineSum / runs, 32, 'f', 0)
               .arg(singleSum / runs, 28, 'f', 0)
               .arg(lineSum / singleSum, 6, 'f', 3);
    sim.terminate();
    sim.waitForFinished(5000);
    return 0;
}
