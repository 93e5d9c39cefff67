// Time from process start to the main window shown, median of several runs.
// The parent starts this program again as a child that performs the
// program's own start-up and reports once the main window is exposed.
#include "catalogue.h"
#include "diag.h"
#include "gui.h"
#include "gui_globals.h"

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
    DRV_catalogue_init();
    DRV_version = QStringLiteral("DRV V2.25");
    trace(QStringLiteral("ok"));
    installDiagnosticLog();
    QApplication app(argc, argv);
    MainForm *form = Gui_build_forms();
    QTimer::singleShot(0, form, [] {
        std::puts("shown");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "--child")
        return child(argc, argv);

    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 9;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        process.setProcessChannelMode(QProcess::SeparateChannels);
        QElapsedTimer clock;
        clock.start();
        process.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--child")});
        while (process.waitForReadyRead(10000)) {
            if (process.readAllStandardOutput().contains("shown"))
                break;
        }
        times.push_back(clock.nsecsElapsed() / 1e6);
        process.waitForFinished();
    }
    std::sort(times.begin(), times.end());
    std::printf("start-up to main window shown: median %.1f ms over %d runs (min %.1f, max %.1f), platform %s\n",
                times[times.size() / 2], runs, times.front(), times.back(),
                qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM"))
                                                             : "default");
    return 0;
}
