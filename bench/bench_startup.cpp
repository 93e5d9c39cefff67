// Time from process start to the main window shown, median of several runs.
// The parent starts this program again as a child that performs the
// program's own start-up and reports once the main window is exposed.
#include "catalogue.h"
#include "diag.h"
#include "gui.h"
#include "gui_globals.h"
#include "modbus.h"
#include "simulated_port.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

int child(int argc, char **argv)
{
    QElapsedTimer phase;
    phase.start();
    // The program's own start-up, as main() and Gui() run it, without the
    // event loop's end.
    DRV_catalogue_init();
    DRV_version = QStringLiteral("DRV V2.25");
    trace(QStringLiteral("ok"));
    installDiagnosticLog();
    setSimulatedPortProvider(sim::simulatedPortProvider());
    Gui_begin_startup();
    const qint64 setUp = phase.nsecsElapsed();
    phase.restart();
    QApplication app(argc, argv);
    Gui_prepare_toolkit();
    const qint64 toolkit = phase.nsecsElapsed();
    phase.restart();
    MainForm *form = Gui_build_forms();
    // Where the time goes, for the one who wants to make it shorter.
    if (qEnvironmentVariableIsSet("BENCH_STARTUP_PHASES"))
        std::fprintf(stderr, "set-up %.1f ms, toolkit %.1f ms, forms %.1f ms\n", setUp / 1e6, toolkit / 1e6,
            phase.nsecsElapsed() / 1e6);
    QTimer::singleShot(0, form, [] {
        std::puts("shown");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}

struct Figures {
    double median, min, max;
};

// Runs a program that prints "shown" once its window is up, `runs` times,
// and times each run from its start to that line.
Figures timeToShown(const QString &program, const QStringList &arguments, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer clock;
        clock.start();
        process.start(program, arguments);
        while (process.waitForReadyRead(10000)) {
            if (process.readAllStandardOutput().contains("shown"))
                break;
        }
        times.push_back(clock.nsecsElapsed() / 1e6);
        process.waitForFinished();
    }
    std::sort(times.begin(), times.end());
    return { times[times.size() / 2], times.front(), times.back() };
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(argc, argv);

    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 9;
    // Alternate the two so that a busy machine weighs on both alike.
    std::vector<double> program, minimal;
    for (int i = 0; i < runs; ++i) {
        program.push_back(timeToShown(QString::fromLocal8Bit(argv[0]), { QStringLiteral("--child") }, 1).median);
        minimal.push_back(timeToShown(QStringLiteral(MINIMAL_WINDOW_PATH), {}, 1).median);
    }
    std::sort(program.begin(), program.end());
    std::sort(minimal.begin(), minimal.end());
    const double p = program[program.size() / 2];
    const double m = minimal[minimal.size() / 2];
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty())
        platform = "default";
    std::printf("start-up to main window shown: median %.1f ms over %d runs (min %.1f, max %.1f), platform %s\n", p,
        runs, program.front(), program.back(), platform.constData());
    std::printf("minimal Qt window shown:       median %.1f ms over %d runs (min %.1f, max %.1f)\n", m, runs,
        minimal.front(), minimal.back());
    std::printf("program / minimal window: %.2f (target at most 1.5)\n", p / m);
    return 0;
}
