// Time from process start to the main window shown, beside a minimal Qt
// window's: to the event loop running with the window shown, and to the
// window's first paint. Median of several runs.
// The parent starts this program again as a child that performs the
// program's own start-up and marks both moments.
#include "catalogue.h"
#include "diag.h"
#include "gui.h"
#include "gui_globals.h"
#include "modbus.h"
#include "simulated_port.h"
#include "startup_marks.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>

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
    markStartup(form);
    return app.exec();
}

// Milliseconds from starting a program to its "ready" and "shown" marks.
struct Marks {
    double ready = 0;
    double shown = 0;
};

Marks timeOneStart(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    Marks marks;
    QByteArray output;
    while (marks.shown == 0 && process.waitForReadyRead(10000)) {
        output += process.readAllStandardOutput();
        const double now = clock.nsecsElapsed() / 1e6;
        if (marks.ready == 0 && output.contains("ready"))
            marks.ready = now;
        if (output.contains("shown"))
            marks.shown = now;
    }
    process.waitForFinished();
    return marks;
}

struct Figures {
    double median, min, max;
};

Figures figures(std::vector<double> times)
{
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
    std::vector<double> programReady, programShown, minimalReady, minimalShown;
    for (int i = 0; i < runs; ++i) {
        const Marks program = timeOneStart(QString::fromLocal8Bit(argv[0]), { QStringLiteral("--child") });
        const Marks minimal = timeOneStart(QStringLiteral(MINIMAL_WINDOW_PATH), {});
        if (program.shown == 0 || minimal.shown == 0) {
            std::printf("a run did not show its window\n");
            return 1;
        }
        programReady.push_back(program.ready);
        programShown.push_back(program.shown);
        minimalReady.push_back(minimal.ready);
        minimalShown.push_back(minimal.shown);
    }
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty())
        platform = "default";
    std::printf("%d runs of each, platform %s; median (min, max) ms from start\n", runs, platform.constData());
    const auto row = [](const char *name, const Figures &program, const Figures &minimal) {
        std::printf("%-38s program %6.1f (%6.1f, %6.1f)  minimal window %6.1f (%6.1f, %6.1f)  ratio %.2f\n", name,
            program.median, program.min, program.max, minimal.median, minimal.min, minimal.max,
            program.median / minimal.median);
    };
    row("event loop running, window shown:", figures(programReady), figures(minimalReady));
    row("window painted:", figures(programShown), figures(minimalShown));
    std::printf("target: ratio at most 1.5\n");
    return 0;
}
