// The trend window on a record filled by hand: series, legend, spans,
// pause, cursor and the exports.
#include "trend_csv.h"
#include "trend_window.h"

#include <QCheckBox>
#include <QtTest>

#include <cmath>

namespace {

constexpr qint64 kStart = 1'800'000'000'000; // ms since the epoch

std::shared_ptr<const DRV_display_list> monitors()
{
    return std::make_shared<const DRV_display_list>(DRV_display_list {
        { QStringLiteral("Null"), 0x0000, QString(), 0 },
        { QStringLiteral("Runing frequency"), 0x1002, QStringLiteral("0.01"), 0 },
        { QStringLiteral("Bus voltage"), 0x1003, QStringLiteral("0.1"), 0 },
        { QStringLiteral("Output current "), 0x1005, QStringLiteral("0.1"), 0 },
    });
}

// A ramp: the frequency rises 0.10 Hz per 100 ms sample, the bus voltage
// stays at 540.0 V, the current follows the frequency.
TrendSample rampSample(int i)
{
    TrendSample s;
    s.msecsSinceEpoch = kStart + 100 * i;
    s.frequency = std::uint16_t(10 * i);
    s.slot[0] = 5400;
    s.monitor[0] = 2;
    s.slot[1] = std::uint16_t(i);
    s.monitor[1] = 3;
    s.valid = 1 | 2 | 4;
    return s;
}

} // namespace

class TestTrendWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void seriesFollowTheRecord();
    void legendNamesValuesAndSwitches();
    void spansSetTheTimeAxis_data();
    void spansSetTheTimeAxis();
    void eachVisibleSeriesHasItsOwnScale();
    void pauseHoldsTheViewWhileRecordingGoesOn();
    void cursorShowsTheValuesAtAMoment();
    void gapsWhereTheDriveDidNotAnswer();
    void windowKeepsNoMoreThanTheRing();
    void anotherModelStartsANewPlot();
    void exportsCsvAndPng();

private:
    void append(int from, int to);
    std::unique_ptr<TrendRing> m_ring;
    PollUiState m_ui;
    std::unique_ptr<TrendWindow> m_window;
};

void TestTrendWindow::init()
{
    m_ring = std::make_unique<TrendRing>(100000);
    m_ring->setMonitors(monitors());
    m_ring->setFrequencyName(QStringLiteral("Runing frequency"));
    for (auto &index : m_ui.slotIndex)
        index = 0;
    m_ui.slotIndex[0] = 2;
    m_ui.slotIndex[1] = 3;
    m_window = std::make_unique<TrendWindow>(*m_ring, m_ui);
}

void TestTrendWindow::cleanup()
{
    m_window.reset();
    m_ring.reset();
}

void TestTrendWindow::append(int from, int to)
{
    for (int i = from; i < to; ++i)
        m_ring->append(rampSample(i));
}

void TestTrendWindow::seriesFollowTheRecord()
{
    append(0, 50);
    m_window->refresh();
    QList<QPointF> frequency = m_window->seriesPoints(0);
    QCOMPARE(frequency.size(), 50);
    QCOMPARE(frequency.at(49).x(), (kStart + 4900) / 1000.0);
    QCOMPARE(frequency.at(49).y(), 4.9);
    QCOMPARE(m_window->seriesPoints(1).at(3).y(), 540.0);
    QCOMPARE(m_window->seriesPoints(2).at(49).y(), 4.9);
    // Each refresh takes only what is new.
    append(50, 60);
    m_window->refresh();
    frequency = m_window->seriesPoints(0);
    QCOMPARE(frequency.size(), 60);
    QCOMPARE(frequency.at(59).y(), 5.9);
}

void TestTrendWindow::legendNamesValuesAndSwitches()
{
    append(0, 50);
    m_window->refresh();
    QCOMPARE(m_window->seriesLabel(0), QStringLiteral("Runing frequency: 4.90 Hz"));
    QCOMPARE(m_window->seriesLabel(1), QStringLiteral("Bus voltage: 540.0 V"));
    QCOMPARE(m_window->seriesLabel(2), QStringLiteral("Output current: 4.9 A"));
    auto *legend = m_window->findChild<QCheckBox *>(QStringLiteral("legend2"));
    QVERIFY(legend);
    QCOMPARE(legend->text(), m_window->seriesLabel(2));
    QVERIFY(m_window->seriesVisible(2));
    legend->click();
    QVERIFY(!m_window->seriesVisible(2));
    legend->click();
    QVERIFY(m_window->seriesVisible(2));
    // A slot set to "Null" has no series to switch on.
    auto *off = m_window->findChild<QCheckBox *>(QStringLiteral("legend3"));
    QVERIFY(!off->isEnabled());
    QVERIFY(!m_window->seriesVisible(3));
}

void TestTrendWindow::spansSetTheTimeAxis_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<double>("width");
    QTest::newRow("1 min") << int(TrendWindow::Span::Minute) << 60.0;
    QTest::newRow("10 min") << int(TrendWindow::Span::TenMinutes) << 600.0;
    QTest::newRow("1 h") << int(TrendWindow::Span::Hour) << 3600.0;
    QTest::newRow("all") << int(TrendWindow::Span::All) << 1199.9; // 12000 samples, 100 ms apart
}

void TestTrendWindow::spansSetTheTimeAxis()
{
    QFETCH(int, span);
    QFETCH(double, width);
    append(0, 12000);
    m_window->refresh();
    m_window->setSpan(TrendWindow::Span(span));
    const auto [lower, upper] = m_window->timeRange();
    QCOMPARE(upper, (kStart + 100 * 11999) / 1000.0);
    QVERIFY2(std::abs((upper - lower) - width) < 1e-6, qPrintable(QString::number(upper - lower)));
}

void TestTrendWindow::eachVisibleSeriesHasItsOwnScale()
{
    append(0, 300); // 30 s: frequency 0 to 29.9 Hz, current 0 to 29.9 A
    m_window->refresh();
    const auto [fLow, fHigh] = m_window->seriesAxisRange(0);
    QVERIFY(fLow <= 0.0 && fLow > -5.0);
    QVERIFY(fHigh >= 29.9 && fHigh < 35.0);
    // A steady value gets a range around it, not a flat line at the edge.
    const auto [vLow, vHigh] = m_window->seriesAxisRange(1);
    QVERIFY(vLow < 540.0 && vHigh > 540.0);
    QVERIFY(vHigh - vLow < 100.0);
    // The scale follows what the span shows: after a minute of 100 Hz...
    for (int i = 300; i < 1000; ++i) {
        TrendSample s = rampSample(i);
        s.frequency = 10000;
        m_ring->append(s);
    }
    m_window->refresh();
    const auto [lLow, lHigh] = m_window->seriesAxisRange(0);
    QVERIFY2(lLow > 90.0 && lHigh < 110.0, qPrintable(QStringLiteral("%1 %2").arg(lLow).arg(lHigh)));
}

void TestTrendWindow::pauseHoldsTheViewWhileRecordingGoesOn()
{
    append(0, 100);
    m_window->refresh();
    m_window->setPaused(true);
    const auto held = m_window->timeRange();
    append(100, 400);
    m_window->refresh();
    QCOMPARE(m_window->timeRange(), held);
    QCOMPARE(m_window->seriesPoints(0).size(), 400);
    m_window->setPaused(false);
    QCOMPARE(m_window->timeRange().second, (kStart + 39900) / 1000.0);
}

void TestTrendWindow::cursorShowsTheValuesAtAMoment()
{
    append(0, 100);
    m_window->refresh();
    m_window->setCursorTime(kStart + 2050); // between samples 20 and 21
    QCOMPARE(m_window->seriesLabel(0), QStringLiteral("Runing frequency: 2.00 Hz"));
    QCOMPARE(m_window->seriesLabel(2), QStringLiteral("Output current: 2.0 A"));
    // New samples do not move what the cursor shows.
    append(100, 120);
    m_window->refresh();
    QCOMPARE(m_window->seriesLabel(0), QStringLiteral("Runing frequency: 2.00 Hz"));
    m_window->setCursorTime(std::nullopt);
    QCOMPARE(m_window->seriesLabel(0), QStringLiteral("Runing frequency: 11.90 Hz"));
    // Before the first sample there is nothing to show.
    m_window->setCursorTime(kStart - 5000);
    QCOMPARE(m_window->seriesLabel(0), QStringLiteral("Runing frequency: —"));
}

void TestTrendWindow::gapsWhereTheDriveDidNotAnswer()
{
    append(0, 10);
    TrendSample lost = rampSample(10);
    lost.valid = 0;
    m_ring->append(lost);
    append(11, 12);
    m_window->refresh();
    const QList<QPointF> points = m_window->seriesPoints(0);
    QCOMPARE(points.size(), 12);
    QVERIFY(std::isnan(points.at(10).y()));
    QCOMPARE(points.at(11).y(), 1.1);
}

void TestTrendWindow::windowKeepsNoMoreThanTheRing()
{
    m_window.reset();
    m_ring = std::make_unique<TrendRing>(20);
    m_ring->setMonitors(monitors());
    m_window = std::make_unique<TrendWindow>(*m_ring, m_ui);
    append(0, 15);
    m_window->refresh();
    append(15, 100);
    m_window->refresh();
    const QList<QPointF> points = m_window->seriesPoints(0);
    QCOMPARE(points.size(), 20);
    QCOMPARE(points.first().y(), 8.0);
    QCOMPARE(points.last().y(), 9.9);
}

void TestTrendWindow::anotherModelStartsANewPlot()
{
    append(0, 30);
    m_window->refresh();
    m_ring->setMonitors(std::make_shared<const DRV_display_list>(*monitors()));
    append(30, 35);
    m_window->refresh();
    QCOMPARE(m_window->seriesPoints(0).size(), 5);
}

void TestTrendWindow::exportsCsvAndPng()
{
    append(0, 25);
    m_window->refresh();
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("trend.csv"));
    QCOMPARE(m_window->exportCsv(csv), QString());
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines
        = QString::fromUtf8(file.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 26);
    QCOMPARE(lines.first(), QStringLiteral("time,Runing frequency (Hz),Bus voltage (V),Output current (A)"));
    QCOMPARE(lines.at(25).section(QLatin1Char(','), 1), QStringLiteral("2.40,540.0,2.4"));
    QCOMPARE(lines.at(25).section(QLatin1Char(','), 0, 0), trendTimeText(kStart + 2400));

    m_window->resize(900, 500);
    const QString png = dir.filePath(QStringLiteral("trend.png"));
    QCOMPARE(m_window->exportPng(png), QString());
    QImage image(png);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > 400 && image.height() > 200);
    QVERIFY(!m_window->exportPng(dir.filePath(QStringLiteral("missing/trend.png"))).isEmpty());
}

QTEST_MAIN(TestTrendWindow)
#include "tst_trend_window.moc"
