// Plotting libraries under the trend window's load: seven series, a new
// point per polling cycle, the view redrawn ten times a second. Prints the
// CPU time per second of wall time (100 % = one core) for Qt Charts and
// for QCustomPlot, with the span of the view filled with points.
//
// usage: bench_trend_plot [charts|qcp|both] [span seconds] [cycles per second] [seconds]
#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <qcustomplot.h>

#include <sys/resource.h>

#include <cmath>
#include <functional>

namespace {

constexpr int kSeries = 7;

// User plus system CPU time of the whole process, so it also counts the CPU time of any threads
// the plotting library runs.
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Produces synthetic values: series i swings by ±5 around 10(i+1), and higher series swing more
// slowly; series 0 also drifts up by 0.01 per second. For example, series 2 at t = 0 gives 30, and
// every series stays inside the fixed 0–80 y range over a run of normal length.
double valueAt(int series, double t)
{
    return 10.0 * (series + 1) + 5.0 * std::sin(t / (3.0 + series)) + (series == 0 ? t * 0.01 : 0.0);
}

// Bundles the widget with two closures, so that measure() drives both libraries through the same
// calls.
struct Plot {
    QWidget *widget = nullptr;
    std::function<void(double t)> addPoint; // one polling cycle
    std::function<void(double now)> redraw; // one refresh of the view
};

Plot makeCharts(double span)
{
    auto *chart = new QChart;
    chart->setAnimationOptions(QChart::NoAnimation);
    auto *x = new QValueAxis;
    auto *y = new QValueAxis;
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    QList<QLineSeries *> series;
    for (int i = 0; i < kSeries; ++i) {
        auto *s = new QLineSeries;
        s->setName(QStringLiteral("series %1").arg(i));
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
        series << s;
    }
    auto *view = new QChartView(chart);
    // The buffer is shared between the two closures; points pile up in it between refreshes and
    // reach each series in a single append.
    auto pending = std::make_shared<QList<QList<QPointF>>>(kSeries);
    Plot plot;
    plot.widget = view;
    plot.addPoint = [pending](double t) {
        for (int i = 0; i < kSeries; ++i)
            (*pending)[i].append(QPointF(t, valueAt(i, t)));
    };
    plot.redraw = [series, pending, x, y, span](double now) {
        for (int i = 0; i < kSeries; ++i) {
            series[i]->append((*pending)[i]);
            (*pending)[i].clear();
            int old = 0;
            const int count = series[i]->count();
            // Points arrive in rising x, so the old points are all at the front; the scan stops at
            // the first point inside the window, and those before it are removed in one call.
            while (old < count && series[i]->at(old).x() < now - span)
                ++old;
            if (old > 0)
                series[i]->removePoints(0, old);
        }
        x->setRange(now - span, now);
        y->setRange(0, 80);
    };
    return plot;
}

Plot makeCustomPlot(double span)
{
    auto *plot = new QCustomPlot;
    plot->legend->setVisible(true);
    for (int i = 0; i < kSeries; ++i) {
        QCPGraph *graph = plot->addGraph();
        graph->setName(QStringLiteral("series %1").arg(i));
    }
    Plot p;
    p.widget = plot;
    // QCustomPlot gets each point straight away; the refresh only trims old points and replots.
    p.addPoint = [plot](double t) {
        for (int i = 0; i < kSeries; ++i)
            plot->graph(i)->addData(t, valueAt(i, t));
    };
    p.redraw = [plot, span](double now) {
        for (int i = 0; i < kSeries; ++i)
            plot->graph(i)->data()->removeBefore(now - span);
        plot->xAxis->setRange(now - span, now);
        plot->yAxis->setRange(0, 80);
        // A queued replot runs later from the event loop, which merges repeated requests into one
        // repaint.
        plot->replot(QCustomPlot::rpQueuedReplot);
    };
    return p;
}

void measure(const QString &which, double span, double rate, double seconds)
{
    Plot plot = which == QLatin1String("charts") ? makeCharts(span) : makeCustomPlot(span);
    plot.widget->resize(1000, 560);
    plot.widget->show();
    // The view starts full: the whole span already recorded.
    const double step = 1.0 / rate;
    double t = 0;
    for (; t < span; t += step)
        plot.addPoint(t);
    plot.redraw(t);
    QApplication::processEvents();

    QElapsedTimer wall;
    double cpuStart = 0;
    bool started = false;
    QTimer refresh;
    double simulated = t;
    refresh.setInterval(100);
    QObject::connect(&refresh, &QTimer::timeout, [&] {
        // Each 100 ms refresh adds rate/10 points, truncated: rate 30 gives 3 points, and any rate
        // below 10 adds none.
        for (int k = 0; k < int(rate / 10.0); ++k) {
            simulated += step;
            plot.addPoint(simulated);
        }
        plot.redraw(simulated);
    });
    QEventLoop loop;
    // The first second is left out of the figures; the CPU and wall clocks start only here.
    QTimer::singleShot(1000, [&] { // after a second of warming up
        cpuStart = cpuSeconds();
        wall.start();
        started = true;
    });
    // The loop runs for the one-second warm-up plus the measured seconds.
    QTimer::singleShot(int(1000 + seconds * 1000), &loop, &QEventLoop::quit);
    refresh.start();
    loop.exec();
    refresh.stop();
    const double cpu = cpuSeconds() - cpuStart;
    // If the warm-up timer never fired, elapsed is taken as 1 second.
    const double elapsed = started ? wall.elapsed() / 1000.0 : 1;
    QTextStream(stdout) << which << ": span " << span << " s, " << rate << " cycles/s, " << int(span * rate)
                        << " points per series: " << QString::number(100.0 * cpu / elapsed, 'f', 1) << " % of a core\n";
    delete plot.widget;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Defaults: both libraries, a 60 s span, 30 cycles per second and 10 measured seconds.
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("both");
    const double span = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 60;
    const double rate = argc > 3 ? QString::fromLocal8Bit(argv[3]).toDouble() : 30;
    const double seconds = argc > 4 ? QString::fromLocal8Bit(argv[4]).toDouble() : 10;
    if (which == QLatin1String("both") || which == QLatin1String("charts"))
        measure(QStringLiteral("charts"), span, rate, seconds);
    if (which == QLatin1String("both") || which == QLatin1String("qcp"))
        measure(QStringLiteral("qcp"), span, rate, seconds);
    return 0;
}
