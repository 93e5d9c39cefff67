// CPU time of the trend window with all seven series visible, refreshing
// ten times a second while samples arrive at the polling rate. The record
// starts with an hour of samples, so "1 h" and "all" show a full ring.
// Prints the CPU time per second of wall time (100 % = one core) for each
// time span, and the memory the record and the plot hold.
//
// usage: bench_trend_window [cycles per second] [seconds per span]
#include "trend_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>

#include <cmath>

namespace {

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

long maxRssKb()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TrendSample sampleAt(qint64 ms)
{
    const double t = ms / 1000.0;
    TrendSample s;
    s.msecsSinceEpoch = ms;
    s.frequency = std::uint16_t(2500 + 2400 * std::sin(t / 20));
    s.valid = 1;
    for (int i = 0; i < kSlotCount; ++i) {
        s.slot[std::size_t(i)] = std::uint16_t(1000 + 900 * std::sin(t / (5.0 + i)));
        s.monitor[std::size_t(i)] = std::uint8_t(i + 1);
        s.valid |= std::uint8_t(2U << i);
    }
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const double rate = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 30;
    const double seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toDouble() : 10;
    QTextStream out(stdout);

    auto monitors = std::make_shared<DRV_display_list>();
    monitors->push_back({ QStringLiteral("Null"), 0, QString(), 0 });
    for (int i = 1; i <= kSlotCount; ++i)
        monitors->push_back(
            { QStringLiteral("Monitor %1").arg(i), std::uint16_t(0x1000 + i), QStringLiteral("0.1"), 0 });
    TrendRing ring;
    ring.setMonitors(monitors);
    PollUiState ui;
    for (int i = 0; i < kSlotCount; ++i)
        ui.slotIndex[std::size_t(i)] = i + 1;

    const double rssBefore = maxRssKb();
    const qint64 step = qint64(1000 / rate);
    qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (qint64 t = now - 3600 * 1000; t < now; t += step)
        ring.append(sampleAt(t));

    TrendWindow window(ring, ui);
    window.show();
    window.refresh();
    QApplication::processEvents();
    out << "record: " << ring.size() << " samples, at most " << ring.maxBytes() / 1e6 << " MB when full\n";

    // Samples arrive as the polling task would deliver them.
    QTimer polling;
    polling.setInterval(int(step));
    QObject::connect(&polling, &QTimer::timeout, [&] {
        now += step;
        ring.append(sampleAt(now));
    });
    polling.start();

    const QList<std::pair<TrendWindow::Span, const char *>> spans { { TrendWindow::Span::Minute, "1 min" },
        { TrendWindow::Span::TenMinutes, "10 min" }, { TrendWindow::Span::Hour, "1 h" },
        { TrendWindow::Span::All, "all" } };
    for (const auto &[span, name] : spans) {
        window.setSpan(span);
        QEventLoop warm;
        QTimer::singleShot(1000, &warm, &QEventLoop::quit);
        warm.exec();
        const double cpuStart = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu = cpuSeconds() - cpuStart;
        out << "span " << name << ", " << rate << " cycles/s, 7 series, 10 Hz refresh: "
            << QString::number(100.0 * cpu / (wall.elapsed() / 1000.0), 'f', 1) << " % of a core\n";
        out.flush();
    }
    out << "peak memory growth: " << QString::number((maxRssKb() - rssBefore) / 1024.0, 'f', 1) << " MB\n";
    return 0;
}
