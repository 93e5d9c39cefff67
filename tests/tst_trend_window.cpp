// The trend window on a record filled by hand: series, legend, spans,
// pause, cursor and the exports.
#include "trend_csv.h"
#include "trend_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <qcustomplot.h>

#include <cmath>

namespace {

// Drives the trend window over a ring filled by hand with a 100 ms ramp, and checks what the
// window shows rather than how it paints. Each test gets a fresh ring and window from init. It
// appends samples and calls refresh, which takes only the new samples, then reads series points,
// labels, axis ranges and time ranges through the window's accessors. Series 0 is the frequency
// and series n is the slot labelled n, so the slot choices in m_ui decide which series exist.
// kStart is the first sample's time in milliseconds; x values are in seconds.
constexpr qint64 kStart = 1'800'000'000'000; // ms since the epoch

std::shared_ptr<const DRV_display_list> monitors()
{
    // Index 0 is Null. Scales 0.01, 0.1 and 0.1 give values with two, one and one decimals.
    // Monitor 1 is the running frequency itself, which lets a slot share the frequency's unit.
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
    // Valid bits: frequency, slot 0 and slot 1. At i = 49 the frequency is 490 raw (4.90 Hz) and
    // the current is 49 raw (4.9 A).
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
    void flatValuesSitOnAZeroFloor_data();
    void flatValuesSitOnAZeroFloor();
    void pauseHoldsTheViewWhileRecordingGoesOn();
    void cursorShowsTheValuesAtAMoment();
    void gapsWhereTheDriveDidNotAnswer();
    void windowKeepsNoMoreThanTheRing();
    void anotherModelStartsANewPlot();
    void exportsCsvAndPng();
    void seriesOfOneUnitShareAnAxis_data();
    void seriesOfOneUnitShareAnAxis();
    void pauseShowsResumeAndEndsWithTheWindow();
    void pngLegendLeavesHiddenSeriesOut_data();
    void pngLegendLeavesHiddenSeriesOut();
    void placement_data();
    void placement();
    void modelChangeAsksBeforeTheRecordEnds_data();
    void modelChangeAsksBeforeTheRecordEnds();

private:
    void append(int from, int to);
    std::unique_ptr<TrendRing> m_ring;
    PollUiState m_ui;
    std::unique_ptr<TrendWindow> m_window;
};

void TestTrendWindow::init()
{
    // Large enough that no test using this ring loses samples; the biggest one appends 12000.
    m_ring = std::make_unique<TrendRing>(100000);
    m_ring->setMonitors(monitors());
    m_ring->setFrequencyName(QStringLiteral("Runing frequency"));
    for (auto &index : m_ui.slotIndex)
        index = 0;
    // Slots 1 and 2 show monitors 2 and 3, matching rampSample; the other slots are Null.
    m_ui.slotIndex[0] = 2;
    m_ui.slotIndex[1] = 3;
    m_window = std::make_unique<TrendWindow>(*m_ring, m_ui);
}

void TestTrendWindow::cleanup()
{
    // The window is destroyed first, since it was built over the ring.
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
    // Series 0 is the frequency. x is in seconds since the epoch, so sample 49 sits at (kStart +
    // 4900) / 1000.
    QList<QPointF> frequency = m_window->seriesPoints(0);
    QCOMPARE(frequency.size(), 50);
    QCOMPARE(frequency.at(49).x(), (kStart + 4900) / 1000.0);
    QCOMPARE(frequency.at(49).y(), 4.9);
    QCOMPARE(m_window->seriesPoints(1).at(3).y(), 540.0);
    // Series 2 is slot 2, the current: 49 × 0.1 = 4.9 A.
    QCOMPARE(m_window->seriesPoints(2).at(49).y(), 4.9);
    // Each refresh takes only what is new.
    append(50, 60);
    // The second refresh must add 10 points to the 50 already held.
    m_window->refresh();
    frequency = m_window->seriesPoints(0);
    QCOMPARE(frequency.size(), 60);
    QCOMPARE(frequency.at(59).y(), 5.9);
}

void TestTrendWindow::legendNamesValuesAndSwitches()
{
    append(0, 50);
    m_window->refresh();
    // Each label gives the name, the latest value in the monitor's decimals, and the unit. Slot
    // labels start with their 1-based slot, and the trailing space of "Output current " is
    // dropped.
    QCOMPARE(m_window->seriesLabel(0), QStringLiteral("Runing frequency: 4.90 Hz"));
    QCOMPARE(m_window->seriesLabel(1), QStringLiteral("Slot 1: Bus voltage: 540.0 V"));
    QCOMPARE(m_window->seriesLabel(2), QStringLiteral("Slot 2: Output current: 4.9 A"));
    // Legend boxes are found by object name: "legend" followed by the series index.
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
    // Series 3 is slot 3, which init set to Null.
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
    // 12000 samples span 1199.9 s. The minute and ten-minute spans cut the record, while the hour
    // span stays 3600 s wide although the record is shorter.
    append(0, 12000);
    m_window->refresh();
    m_window->setSpan(TrendWindow::Span(span));
    const auto [lower, upper] = m_window->timeRange();
    // Every span ends at the newest sample, 11999 × 100 ms after kStart.
    QCOMPARE(upper, (kStart + 100 * 11999) / 1000.0);
    QVERIFY2(std::abs((upper - lower) - width) < 1e-6, qPrintable(QString::number(upper - lower)));
}

void TestTrendWindow::eachVisibleSeriesHasItsOwnScale()
{
    append(0, 300); // 30 s: frequency 0 to 29.9 Hz, current 0 to 29.9 A
    m_window->refresh();
    const auto [fLow, fHigh] = m_window->seriesAxisRange(0);
    // The axis may have a margin, but less than 5 Hz on either side.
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
    // Samples 300 to 999 at 100 Hz run from 30 s to 99.9 s. The range must leave out the earlier
    // ramp from 0 to 29.9 Hz, so it is taken over the shown span only.
    m_window->refresh();
    const auto [lLow, lHigh] = m_window->seriesAxisRange(0);
    QVERIFY2(lLow > 90.0 && lHigh < 110.0, qPrintable(QStringLiteral("%1 %2").arg(lLow).arg(lHigh)));
}

void TestTrendWindow::flatValuesSitOnAZeroFloor_data()
{
    QTest::addColumn<int>("frequency"); // 0.01 Hz, all along
    QTest::addColumn<double>("low"); // lowest and highest value the axis must show
    QTest::addColumn<double>("high");
    // A stopped drive still gets an axis from 0 to at least 5 Hz.
    QTest::newRow("stopped drive") << 0 << 0.0 << 5.0;
    QTest::newRow("slow and steady") << 150 << 0.0 << 5.0;
    // A steady 50 Hz gets a band of ±5 % around it, 47.5 to 52.5 Hz, rather than an axis from 0.
    QTest::newRow("steady at 50 Hz") << 5000 << 47.5 << 52.5;
}

void TestTrendWindow::flatValuesSitOnAZeroFloor()
{
    QFETCH(int, frequency);
    QFETCH(double, low);
    QFETCH(double, high);
    for (int i = 0; i < 100; ++i) {
        TrendSample s = rampSample(i);
        s.frequency = std::uint16_t(frequency);
        m_ring->append(s);
    }
    m_window->refresh();
    const auto [axisLow, axisHigh] = m_window->seriesAxisRange(0);
    QVERIFY2(axisLow <= low && axisHigh >= high, qPrintable(QStringLiteral("%1 %2").arg(axisLow).arg(axisHigh)));
    // Never below zero where no value is, nor blown up far beyond the values.
    QVERIFY(axisLow > -0.5);
    // The width bound is 2 × max(5, raw / 1000) + 1, which is 11 Hz for both 0 and 5000 raw.
    QVERIFY(axisHigh - axisLow < 2 * std::max(5.0, frequency / 1000.0) + 1);
}

void TestTrendWindow::pauseHoldsTheViewWhileRecordingGoesOn()
{
    append(0, 100);
    m_window->refresh();
    // Pausing freezes the time axis, while refresh still adds the new samples to the series.
    m_window->setPaused(true);
    const auto held = m_window->timeRange();
    append(100, 400);
    m_window->refresh();
    QCOMPARE(m_window->timeRange(), held);
    QCOMPARE(m_window->seriesPoints(0).size(), 400);
    // Resuming jumps to the newest sample, 399 × 100 ms = 39.9 s after kStart.
    m_window->setPaused(false);
    QCOMPARE(m_window->timeRange().second, (kStart + 39900) / 1000.0);
}

void TestTrendWindow::cursorShowsTheValuesAtAMoment()
{
    append(0, 100);
    m_window->refresh();
    m_window->setCursorTime(kStart + 2050); // between samples 20 and 21
    // The labels show the sample at or before the cursor, sample 20: 2.00 Hz and 2.0 A.
    QCOMPARE(m_window->seriesLabel(0), QStringLiteral("Runing frequency: 2.00 Hz"));
    QCOMPARE(m_window->seriesLabel(2), QStringLiteral("Slot 2: Output current: 2.0 A"));
    // New samples do not move what the cursor shows.
    append(100, 120);
    m_window->refresh();
    QCOMPARE(m_window->seriesLabel(0), QStringLiteral("Runing frequency: 2.00 Hz"));
    // Without a cursor the labels return to the newest sample, 119: 11.90 Hz.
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
    // An empty valid mask, as the tap writes for a cycle without an answer.
    lost.valid = 0;
    m_ring->append(lost);
    append(11, 12);
    m_window->refresh();
    const QList<QPointF> points = m_window->seriesPoints(0);
    QCOMPARE(points.size(), 12);
    // The point keeps its place with NaN as y, so the curve breaks there instead of joining
    // samples 9 and 11.
    QVERIFY(std::isnan(points.at(10).y()));
    QCOMPARE(points.at(11).y(), 1.1);
}

void TestTrendWindow::windowKeepsNoMoreThanTheRing()
{
    // The window is dropped before the ring it was built over is replaced.
    m_window.reset();
    m_ring = std::make_unique<TrendRing>(20);
    m_ring->setMonitors(monitors());
    m_window = std::make_unique<TrendWindow>(*m_ring, m_ui);
    // First refresh at 15 samples, then 85 more. The ring of 20 keeps samples 80 to 99, and the
    // window must drop whatever it held beyond that.
    append(0, 15);
    m_window->refresh();
    append(15, 100);
    m_window->refresh();
    const QList<QPointF> points = m_window->seriesPoints(0);
    QCOMPARE(points.size(), 20);
    // Sample 80 is 8.0 Hz and sample 99 is 9.9 Hz.
    QCOMPARE(points.first().y(), 8.0);
    QCOMPARE(points.last().y(), 9.9);
}

void TestTrendWindow::anotherModelStartsANewPlot()
{
    append(0, 30);
    m_window->refresh();
    // A new list object with equal entries counts as another model. The ring clears, and the
    // window must start over with only the 5 samples added after it.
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
    // An empty string means success, as with writeTrendCsv.
    QCOMPARE(m_window->exportCsv(csv), QString());
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines
        = QString::fromUtf8(file.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The header plus 25 rows; mid(3) skips the byte order mark.
    QCOMPARE(lines.size(), 26);
    // The header uses the ring's frequency name and each shown slot's monitor, with the trailing
    // space dropped.
    QCOMPARE(lines.first(), QStringLiteral("time,Runing frequency (Hz),Bus voltage (V),Output current (A)"));
    // The last row is sample 24: 2.40 Hz, 540.0 V and 2.4 A, with its time written as
    // trendTimeText gives it.
    QCOMPARE(lines.at(25).section(QLatin1Char(','), 1), QStringLiteral("2.40,540.0,2.4"));
    QCOMPARE(lines.at(25).section(QLatin1Char(','), 0, 0), trendTimeText(kStart + 2400));

    m_window->resize(900, 500);
    const QString png = dir.filePath(QStringLiteral("trend.png"));
    QCOMPARE(m_window->exportPng(png), QString());
    QImage image(png);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() > 400 && image.height() > 200);
    // Above the plot a title in black: the window's name, the model, the date.
    int black = 0;
    // Dark pixels (gray below 60) in the top 24 rows are counted; more than 50 are required.
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < image.width(); ++x)
            black += qGray(image.pixel(x, y)) < 60;
    }
    QVERIFY(black > 50);
    // A folder that does not exist makes the export return an error text.
    QVERIFY(!m_window->exportPng(dir.filePath(QStringLiteral("missing/trend.png"))).isEmpty());
}

void TestTrendWindow::seriesOfOneUnitShareAnAxis_data()
{
    QTest::addColumn<QList<int>>("chosen"); // monitor of slots 1 to 6
    QTest::addColumn<int>("axes");
    QTest::addColumn<QList<int>>("sharing"); // series drawn against the frequency's axis
    // Frequency, volts and amps give three units and three axes, with the frequency alone on its
    // axis.
    QTest::newRow("three units") << QList<int> { 2, 3, 0, 0, 0, 0 } << 3 << QList<int> { 0 };
    // Slot 1 on the running frequency is also in Hz, so series 1 joins series 0's axis.
    QTest::newRow("a slot showing the running frequency")
        << QList<int> { 1, 2, 0, 0, 0, 0 } << 2 << QList<int> { 0, 1 };
    // Six slots cycle through Hz, V and A. Series 1 and 4 share the frequency axis, 2 and 5 share
    // one axis, and 3 and 6 share another.
    QTest::newRow("six slots filled") << QList<int> { 1, 2, 3, 1, 2, 3 } << 3 << QList<int> { 0, 1, 4 };
    QTest::newRow("only the frequency") << QList<int> { 0, 0, 0, 0, 0, 0 } << 1 << QList<int> { 0 };
}

void TestTrendWindow::seriesOfOneUnitShareAnAxis()
{
    QFETCH(QList<int>, chosen);
    QFETCH(int, axes);
    QFETCH(QList<int>, sharing);
    for (int i = 0; i < kSlotCount; ++i)
        m_ui.slotIndex[std::size_t(i)] = chosen.at(i);
    append(0, 300);
    m_window->refresh();
    QCOMPARE(m_window->shownAxisCount(), axes);
    // Only visible series are checked; Null slots have no series shown.
    for (int series = 0; series < TrendWindow::kSeries; ++series) {
        if (!m_window->seriesVisible(series))
            continue;
        // Each strip's axis names its unit.
        const QString unit
            = series == 0 ? QStringLiteral("Hz") : monitorUnit(monitors()->at(chosen.at(series - 1)).Name);
        QCOMPARE(m_window->seriesAxis(series)->label(), unit);
        const bool shares = m_window->seriesAxis(series) == m_window->seriesAxis(0);
        // Sharing is decided by axis identity, meaning the same axis object as series 0.
        QVERIFY2(shares == sharing.contains(series), qPrintable(QString::number(series)));
    }
    // A shared axis spans every series on it.
    const auto [low, high] = m_window->seriesAxisRange(0);
    // NaN points are gaps and have no value to fit inside the range.
    for (int series : sharing) {
        for (const QPointF &point : m_window->seriesPoints(series)) {
            if (!std::isnan(point.y()))
                QVERIFY(point.y() >= low && point.y() <= high);
        }
    }
}

void TestTrendWindow::pauseShowsResumeAndEndsWithTheWindow()
{
    append(0, 100);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The button's text shows the state: "Pause" while live, "Resume" while paused.
    QPushButton *pause = m_window->pauseButton();
    QCOMPARE(pause->text(), QStringLiteral("Pause"));
    pause->click();
    QVERIFY(m_window->paused());
    QCOMPARE(pause->text(), QStringLiteral("Resume"));
    const auto held = m_window->timeRange();
    append(100, 200);
    m_window->refresh();
    QCOMPARE(m_window->timeRange(), held);
    // Hiding and showing the window again ends the pause. Showing also brings the axis to the
    // newest sample, 299, without any refresh call here.
    m_window->hide();
    append(200, 300);
    m_window->show();
    QVERIFY(!m_window->paused());
    QCOMPARE(pause->text(), QStringLiteral("Pause"));
    QCOMPARE(m_window->timeRange().second, (kStart + 29900) / 1000.0);
    pause->click();
    QCOMPARE(pause->text(), QStringLiteral("Resume"));
    pause->click();
    QCOMPARE(pause->text(), QStringLiteral("Pause"));
}

// Pixels of exactly one colour.
static int pixelsOf(const QImage &image, const QColor &colour)
{
    const QRgb wanted = colour.rgb();
    int count = 0;
    // Converting to RGB32 makes every scanline an array of QRgb. The top byte is masked off, so
    // only red, green and blue are compared.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            count += (line[x] & 0xFFFFFF) == (wanted & 0xFFFFFF);
    }
    return count;
}

void TestTrendWindow::pngLegendLeavesHiddenSeriesOut_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("shown series in the legend") << true;
    QTest::newRow("hidden series left out") << false;
}

void TestTrendWindow::pngLegendLeavesHiddenSeriesOut()
{
    QFETCH(bool, shown);
    append(0, 100);
    m_window->resize(900, 500);
    m_window->refresh();
    // Series 2 is the current; its colour is matched by exact RGB below.
    m_window->setSeriesVisible(2, shown); // the current, drawn green
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("trend.png"));
    QCOMPARE(m_window->exportPng(png), QString());
    const QImage image(png);
    QVERIFY(!image.isNull());
    const int green = pixelsOf(image, QColor(0x2C, 0xA0, 0x2C));
    // When the series is hidden, no pixel of its colour may appear, neither from its curve nor
    // from a legend entry.
    QVERIFY2(shown ? green > 0 : green == 0, qPrintable(QString::number(green)));
    // The window's own legend keeps the entry to switch it back on.
    QVERIFY(m_window->findChild<QCheckBox *>(QStringLiteral("legend2"))->isVisibleTo(m_window.get()));
}

void TestTrendWindow::placement_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("mainWindow");
    QTest::addColumn<QRect>("buttons");
    QTest::addColumn<bool>("clear");

    const QRect laptop(0, 0, 1366, 728);
    const QRect desktop(0, 0, 1600, 860);
    // The buttons start at y = 536. With 34 px of frame above and below the placed window, at most
    // 502 px of height fit above them, which is more than the 400 required.
    QTest::newRow("1366 x 768: above the buttons")
        << laptop << QRect(43, 0, 1280, 728) << QRect(83, 536, 960, 95) << true;
    QTest::newRow("1600 x 900: above the buttons")
        << desktop << QRect(160, 60, 1280, 760) << QRect(200, 596, 960, 95) << true;
    // The buttons span y 200 to 294, leaving 860 − 295 = 565 px below them, which is room for a
    // large enough frame.
    QTest::newRow("main window moved right: room below")
        << desktop << QRect(700, 60, 1280, 760) << QRect(740, 200, 960, 95) << true;
    // The buttons span y 300 to 419 and leave 100 px on either side. That leaves 300 px above and
    // 308 px below, too little for 400 + 34, so the window only has to fit the screen.
    QTest::newRow("no room beside the buttons: within the screen")
        << laptop << QRect(43, 0, 1280, 728) << QRect(100, 300, 1166, 120) << false;
    // An invalid button rect leaves nothing to avoid.
    QTest::newRow("parameter page shown: within the screen") << laptop << QRect(43, 0, 1280, 728) << QRect() << false;
}

void TestTrendWindow::placement()
{
    QFETCH(QRect, available);
    QFETCH(QRect, mainWindow);
    QFETCH(QRect, buttons);
    QFETCH(bool, clear);
    const QSize wanted(1180, 640);
    const QRect place = trendWindowPlacement(wanted, available, mainWindow, buttons);
    // Allowance for the window frame: 30 px on top and 4 px on the other sides.
    const QRect frame = place.marginsAdded(QMargins(4, 30, 4, 4));
    QVERIFY2(available.contains(frame),
        qPrintable(QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    QVERIFY(place.width() <= wanted.width() && place.height() <= wanted.height());
    // QRect::intersects is false for an invalid rect, so an empty button area always counts as
    // clear.
    QCOMPARE(!frame.intersects(buttons), clear || !buttons.isValid());
    if (clear)
        QVERIFY(place.width() >= 640 && place.height() >= 400);
}

void TestTrendWindow::modelChangeAsksBeforeTheRecordEnds_data()
{
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("sameModel");
    QTest::addColumn<int>("answer"); // 0: not asked
    QTest::addColumn<bool>("mayEnd");
    // An empty record ends without a question.
    QTest::newRow("nothing recorded") << false << false << 0 << true;
    // The same list object means the same model, so nothing is lost and nothing is asked.
    QTest::newRow("same model") << true << true << 0 << true;
    QTest::newRow("other model, discard") << true << false << int(QMessageBox::Discard) << true;
    QTest::newRow("other model, cancel") << true << false << int(QMessageBox::Cancel) << false;
}

void TestTrendWindow::modelChangeAsksBeforeTheRecordEnds()
{
    QFETCH(bool, recorded);
    QFETCH(bool, sameModel);
    QFETCH(int, answer);
    QFETCH(bool, mayEnd);
    if (recorded)
        append(0, 10);
    // m_ring->monitors() returns the list set in init, while monitors() here builds a new one,
    // which counts as another model.
    const auto next = sameModel ? m_ring->monitors() : monitors();
    bool asked = false;
    // A zero timer runs inside the message box's own event loop if one opens. It checks that the
    // text gives the sample count, 10, and presses the chosen button.
    QTimer::singleShot(0, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            asked = true;
            QVERIFY(box->text().contains(QStringLiteral("10")));
            box->button(QMessageBox::StandardButton(answer))->click();
        }
    });
    // True when the record may end: nothing was recorded, the model is the same, or Discard was
    // chosen. Cancel keeps the record.
    QCOMPARE(trendRecordMayEnd(*m_ring, next, nullptr), mayEnd);
    // Lets the timer fire when no box was opened, so it finds no modal widget and asked stays
    // false.
    QCoreApplication::processEvents();
    QCOMPARE(asked, answer != 0);
    QCOMPARE(m_ring->size(), std::size_t(recorded ? 10 : 0)); // asking drops nothing
}

QTEST_MAIN(TestTrendWindow)
#include "tst_trend_window.moc"
