/*
 * Shows the drive's recorded trend live in one plot, with one strip per unit under a shared time
 * axis. A 100 ms timer calls refresh() while the window is shown. Each call takes the samples
 * added since the last call from the ring by sample number and feeds each series' three data
 * containers: raw points, plus lowest and highest values per 0.2 s and per 2 s step. It then trims
 * old points, updates the legend and the strip layout, and redraws unless paused. The chosen span
 * picks which container each graph draws and how wide the time axis is. Free functions place the
 * window, ask before a new drive model ends the record, and keep one program-wide window.
 */
#include "trend_window.h"

#include "diag.h"
#include "drv_rules.h"
#include "gui_control.h"
#include "gui_globals.h"
#include "trend_csv.h"
#include "trend_picture.h"
#include "trend_tap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// NaN marks a missing reading; QCustomPlot does not join points across a NaN value, so the line
// breaks there.
constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();
// Timer period of refresh(): ten calls a second.
constexpr int kRefreshMs = 100;

// Span::All returns 0 here; updateView() widens that span from the ring's oldest sample instead.
double spanSeconds(TrendWindow::Span span)
{
    switch (span) {
    case TrendWindow::Span::Minute:
        return 60;
    case TrendWindow::Span::TenMinutes:
        return 600;
    case TrendWindow::Span::Hour:
        return 3600;
    case TrendWindow::Span::All:
        break;
    }
    return 0;
}

// The plot draws the newest minute as recorded and longer spans from the
// lowest and highest value of each step, so that an hour at 100 cycles a
// second costs about as much to draw as a minute.
constexpr std::array<double, TrendWindow::kTiers> kBucketSeconds { 0, 0.2, 2.0 };
// How far back from the newest sample each tier keeps points: tier 0 keeps 90 s for the one-minute
// span, and tier 1 keeps 900 s for the ten-minute span. Zero means tier 2 keeps all the ring
// holds. Tier 0's bucket step of 0 is never divided by, because bucketing starts at tier 1.
constexpr std::array<double, TrendWindow::kTiers> kTierKeepSeconds { 90, 900, 0 };

// Minute draws tier 0 (raw points), TenMinutes tier 1 (0.2 s steps), and Hour and All tier 2 (2 s
// steps).
std::size_t tierFor(TrendWindow::Span span)
{
    switch (span) {
    case TrendWindow::Span::Minute:
        return 0;
    case TrendWindow::Span::TenMinutes:
        return 1;
    case TrendWindow::Span::Hour:
    case TrendWindow::Span::All:
        break;
    }
    return 2;
}

// Divides the raw reading by ten to the power of the decimals the style gives; with 2 decimals,
// raw 1234 becomes 12.34.
double scaled(std::uint16_t raw, const QString &style)
{
    return raw / std::pow(10.0, drv::scaleDecimals(style));
}

// Turns the lowest and highest value shown into the axis range that trendValueRange() picks for
// the unit.
QCPRange valueAxisRange(double low, double high, const QString &unit)
{
    const auto [bottom, top] = trendValueRange(low, high, unit);
    return QCPRange(bottom, top);
}

// Colours labels, base line, ticks and sub-ticks alike, so one axis reads as belonging to one
// series.
void paintAxis(QCPAxis *axis, const QColor &colour)
{
    axis->setTickLabelColor(colour);
    axis->setBasePen(QPen(colour));
    axis->setTickPen(QPen(colour));
    axis->setSubTickPen(QPen(colour));
    axis->setLabelColor(colour);
}

// 14×14 square of the series colour, used as the legend check box's icon.
QIcon swatch(const QColor &colour)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

// Builds the bar, the plot with all its strips, one graph and legend box per series, the mouse
// cursor handling and the timer. The timer is started only by showEvent(), so a hidden window
// takes no samples on its own.
TrendWindow::TrendWindow(TrendRing &ring, PollUiState &ui, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_ring(ring)
    , m_ui(ui)
{
    setObjectName(QStringLiteral("TrendWindow"));
    setWindowTitle(uiText("TREND", "趋势记录"));
    setWindowIcon(programIcon());
    resize(1180, 640);
    closeOnEscape(this);

    auto *outer = new QVBoxLayout(this);
    auto *bar = new QHBoxLayout;
    outer->addLayout(bar);
    bar->addWidget(new QLabel(uiText("Time span:", "时间跨度：")));
    m_spanBox = new QComboBox;
    m_spanBox->setObjectName(QStringLiteral("spanBox"));
    m_spanBox->addItems(
        { uiText("1 min", "1 分钟"), uiText("10 min", "10 分钟"), uiText("1 h", "1 小时"), uiText("All", "全部") });
    bar->addWidget(m_spanBox);
    // Span(index) relies on the items above being added in the enum's order: Minute, TenMinutes,
    // Hour, All.
    connect(m_spanBox, &QComboBox::currentIndexChanged, this, [this](int index) { setSpan(Span(index)); });
    m_pause = new QPushButton(uiText("Pause", "暂停"));
    m_pause->setObjectName(QStringLiteral("pauseButton"));
    m_pause->setCheckable(true);
    bar->addWidget(m_pause);
    connect(m_pause, &QPushButton::toggled, this, &TrendWindow::setPaused);
    m_cursorLabel = new QLabel;
    m_cursorLabel->setObjectName(QStringLiteral("cursorLabel"));
    m_cursorLabel->setMinimumWidth(300);
    bar->addWidget(m_cursorLabel);
    bar->addStretch(1);
    auto *csv = new QPushButton(uiText("Export CSV…", "导出 CSV…"));
    csv->setObjectName(QStringLiteral("exportCsvButton"));
    bar->addWidget(csv);
    connect(csv, &QPushButton::clicked, this, &TrendWindow::exportCsvAsked);
    auto *png = new QPushButton(uiText("Export PNG…", "导出 PNG…"));
    png->setObjectName(QStringLiteral("exportPngButton"));
    bar->addWidget(png);
    connect(png, &QPushButton::clicked, this, &TrendWindow::exportPngAsked);

    m_view = new QWidget;
    m_view->setObjectName(QStringLiteral("trendView"));
    m_view->setAutoFillBackground(true);
    outer->addWidget(m_view, 1);
    auto *viewLayout = new QHBoxLayout(m_view);
    viewLayout->setContentsMargins(0, 0, 0, 0);
    m_plot = new QCustomPlot;
    m_plot->setObjectName(QStringLiteral("trendPlot"));
    // While the plot is dragged it drops antialiasing for all elements, which keeps dragging
    // responsive.
    m_plot->setNoAntialiasingOnDrag(true);
    // Antialiased lines cost several times the drawing time of plain ones.
    m_plot->setNotAntialiasedElements(QCP::aePlottables);
    viewLayout->addWidget(m_plot, 1);
    auto *legend = new QVBoxLayout;
    viewLayout->addLayout(legend);

    // One strip per unit, stacked under one time axis; the left margins
    // of the strips are one, so that their times line up.
    QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
    ticker->setDateTimeFormat(QStringLiteral("HH:mm:ss"));
    ticker->setDateTimeSpec(Qt::LocalTime);
    // Shared left and right margins keep every strip's plotting area the same width, so a given
    // time falls at the same x in each strip.
    auto *margins = new QCPMarginGroup(m_plot);
    // All kSeries strips are made up front, because at most that many units can be shown at once.
    // Only the plot's default axis rect starts in the layout, and assignAxes() lays out the others
    // as units appear. Dragging and zooming are off, so only the span and the newest sample set
    // the view.
    for (int a = 0; a < kSeries; ++a) {
        QCPAxisRect *strip = a == 0 ? m_plot->axisRect() : new QCPAxisRect(m_plot);
        strip->setMarginGroup(QCP::msLeft | QCP::msRight, margins);
        strip->setRangeDrag(Qt::Orientations());
        strip->setRangeZoom(Qt::Orientations());
        strip->axis(QCPAxis::atBottom)->setTicker(ticker);
        strip->axis(QCPAxis::atLeft)->setPadding(4);
        m_strips[std::size_t(a)] = strip;
        m_axes[std::size_t(a)] = strip->axis(QCPAxis::atLeft);
        // Each strip gets its own dashed cursor line, clipped to it and placed in its coordinates.
        // It stays hidden until a cursor time is set.
        auto *line = new QCPItemStraightLine(m_plot);
        line->setPen(QPen(Qt::black, 1, Qt::DashLine));
        line->setClipAxisRect(strip);
        for (QCPItemPosition *end : { line->point1, line->point2 })
            end->setAxes(strip->axis(QCPAxis::atBottom), strip->axis(QCPAxis::atLeft));
        line->setVisible(false);
        m_cursorLines[std::size_t(a)] = line;
    }
    // Only the default axis rect is in the plot layout so far; the strips created with new
    // QCPAxisRect are not yet laid out.
    m_stripsLaid = 1;
    for (int i = 0; i < kSeries; ++i) {
        // Every series starts on strip 0 and assignAxes() moves it to its unit's strip. The graph
        // is handed the shared container of the current span's tier, so points added to that tier
        // show up without copying.
        Series &s = m_series[std::size_t(i)];
        s.axis = m_axes[0];
        s.graph = m_plot->addGraph(m_strips[0]->axis(QCPAxis::atBottom), s.axis);
        for (auto &tier : s.tiers)
            tier.reset(new QCPGraphDataContainer);
        s.graph->setData(s.tiers[tierFor(m_span)]);
        // The knob's frequency is drawn first and wider, so that a slot
        // showing the same value stays visible on top of it.
        s.graph->setPen(QPen(trendSeriesColour(i), i == 0 ? 3 : 1));
        s.legend = new QCheckBox;
        s.legend->setObjectName(QStringLiteral("legend%1").arg(i));
        s.legend->setIcon(swatch(trendSeriesColour(i)));
        s.legend->setChecked(true);
        s.legend->setFixedWidth(300);
        legend->addWidget(s.legend);
        // i is captured by value, so each box switches its own series.
        connect(s.legend, &QCheckBox::toggled, this, [this, i](bool on) { setSeriesVisible(i, on); });
    }
    legend->addStretch(1);

    // Press or drag with the left button sets the cursor; the right button
    // takes it away.
    connect(m_plot, &QCustomPlot::mousePress, this, [this](QMouseEvent *event) {
        if (event->button() == Qt::RightButton)
            setCursorTime(std::nullopt);
        else if (event->button() == Qt::LeftButton)
            setCursorTime(qint64(std::llround(timeAt(event->position().x()) * 1000)));
    });
    // Holding the left button while moving drags the cursor along.
    connect(m_plot, &QCustomPlot::mouseMove, this, [this](QMouseEvent *event) {
        if (event->buttons() & Qt::LeftButton)
            setCursorTime(qint64(std::llround(timeAt(event->position().x()) * 1000)));
    });

    m_timer = new QTimer(this);
    m_timer->setInterval(kRefreshMs);
    connect(m_timer, &QTimer::timeout, this, &TrendWindow::refresh);
    // Fills the containers and the legend before the window is first shown.
    refresh();
}

// Only on the first show with a parent is the window placed clear of the control panel's buttons.
// After that it keeps wherever it was moved. Without a screen, the window's own size at the origin
// stands in for the available area.
void TrendWindow::showEvent(QShowEvent *event)
{
    if (!m_placed && parentWidget()) {
        m_placed = true;
        const QScreen *screen = parentWidget()->screen();
        const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size());
        const QRect place = trendWindowPlacement(
            size(), available, parentWidget()->window()->frameGeometry(), controlCommandButtonsArea());
        setGeometry(place);
    }
    QWidget::showEvent(event);
    refresh();
    m_timer->start();
}

// Stopping the timer here means a hidden window stops taking samples. showEvent() catches up
// through the ring's sample number.
void TrendWindow::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    // A pause holds the view while it is looked at; reopened, the window
    // shows the live record.
    if (m_paused)
        setPaused(false);
    QWidget::hideEvent(event);
}

// Samples are taken even while paused, so the legend still shows the newest values and resuming
// needs no catch-up; only the plot's view stays frozen.
void TrendWindow::refresh()
{
    takeSamples();
    updateLegend();
    if (!m_paused)
        updateView(false);
}

// Tier 0 takes the raw point. Tiers 1 and 2 gather points into buckets of 0.2 s and 2 s. A bucket
// is written out only when a point of a later bucket arrives, so the coarse tiers trail the newest
// sample by up to one step.
void TrendWindow::addPoint(Series &s, double key, double value, double newestKey)
{
    // A window opened on a full record takes of the finer steps only what
    // they keep, rather than an hour of points to throw away.
    auto kept = [&](std::size_t t) { return kTierKeepSeconds[t] <= 0 || key >= newestKey - kTierKeepSeconds[t]; };
    if (kept(0))
        s.tiers[0]->add(QCPGraphData(key, value));
    for (std::size_t t = 1; t < kTiers; ++t) {
        if (!kept(t))
            continue;
        Bucket &b = s.buckets[t];
        // Bucket number from the time: key 1000.37 s with a 0.2 s step gives floor(5001.85) =
        // 5001.
        const qint64 index = qint64(std::floor(key / kBucketSeconds[t]));
        // A new bucket number first writes out the old bucket. The default index kNone never
        // equals a real number, so the first point always starts a bucket, and flushing kNone
        // writes nothing.
        if (index != b.index) {
            flushBucket(s, t);
            b = Bucket {};
            b.index = index;
        }
        // A missing reading marks the bucket but leaves its lowest and highest values alone.
        if (std::isnan(value)) {
            b.gap = true;
        } else if (!b.any) {
            b.any = true;
            b.min = b.max = value;
            b.minKey = b.maxKey = key;
        } else {
            if (value < b.min) {
                b.min = value;
                b.minKey = key;
            }
            if (value > b.max) {
                b.max = value;
                b.maxKey = key;
            }
        }
    }
}

// Writes one finished bucket into its tier. A bucket that held only missing readings becomes one
// NaN point at the bucket's start time, which breaks the line there.
void TrendWindow::flushBucket(Series &s, std::size_t tier)
{
    const Bucket &b = s.buckets[tier];
    if (b.index == Bucket::kNone)
        return;
    QCPGraphDataContainer &data = *s.tiers[tier];
    if (!b.any) {
        // Bucket number times step gives the bucket's start: 5001 × 0.2 = 1000.2 s.
        data.add(QCPGraphData(b.index * kBucketSeconds[tier], kNoValue));
        return;
    }
    // Lowest and highest value of the bucket, in the order they came.
    const bool minFirst = b.minKey <= b.maxKey;
    data.add(QCPGraphData(minFirst ? b.minKey : b.maxKey, minFirst ? b.min : b.max));
    if (b.minKey != b.maxKey)
        data.add(QCPGraphData(minFirst ? b.maxKey : b.minKey, minFirst ? b.max : b.min));
}

// Takes every sample the ring added since the last call and feeds each series, then trims the
// tiers to what the ring and the spans still keep.
void TrendWindow::takeSamples()
{
    const std::uint64_t generation = m_ring.generation();
    // A changed generation means a new record, so everything drawn is cleared and reading starts
    // again from sample number 0.
    if (generation != m_generation) {
        // Another drive model: a new record.
        m_generation = generation;
        m_next = 0;
        for (Series &s : m_series) {
            for (auto &tier : s.tiers)
                tier->clear();
            s.buckets = {};
        }
    }
    // The shared pointer keeps this model's monitor list alive for seriesName() and valueTextAt()
    // between calls.
    m_monitors = m_ring.monitors();
    const std::uint64_t asked = m_next;
    std::vector<TrendSample> samples = m_ring.since(m_next);
    // since() moved m_next forward when the ring had already dropped samples this window never
    // took. Comparing with the number asked for detects that, so trimming runs even when no sample
    // came back.
    const bool lost = m_next != asked; // the ring dropped samples we never took
    m_next += samples.size();
    const DRV_display_list &monitors = *m_monitors;
    // The newest sample's time in seconds, used by addPoint() to skip points its finer tiers would
    // only throw away.
    const double newestKey = samples.empty() ? 0 : samples.back().msecsSinceEpoch / 1000.0;
    for (const TrendSample &sample : samples) {
        const double key = sample.msecsSinceEpoch / 1000.0;
        // The frequency is held in hundredths of a hertz: 5000 becomes 50.00 Hz. A sample without
        // a valid frequency adds a gap.
        addPoint(m_series[0], key, sample.frequencyValid() ? sample.frequency / 100.0 : kNoValue, newestKey);
        for (int i = 0; i < kSlotCount; ++i) {
            const std::size_t slot = std::size_t(i);
            double value = kNoValue;
            // Each slot value is scaled by the style of the monitor that was read into that slot
            // when the sample was taken. An invalid slot or an index outside the list adds a gap
            // instead.
            if (sample.slotValid(i) && sample.monitor[slot] < monitors.size())
                value = scaled(sample.slot[slot], monitors[sample.monitor[slot]].style);
            addPoint(m_series[slot + 1], key, value, newestKey);
        }
        m_lastKey = key;
    }
    // With nothing new and nothing lost, the tiers are already trimmed.
    if (samples.empty() && !lost)
        return;
    // Keep no more than the record keeps, and of the finer steps no more
    // than their spans show; a paused view keeps what it shows.
    const std::optional<qint64> oldest = m_ring.oldestMsecs();
    // Points older than the ring's oldest sample go from every tier. While paused, the keep spans
    // are not applied, so the frozen view keeps the points it shows.
    for (Series &s : m_series) {
        for (std::size_t t = 0; t < kTiers; ++t) {
            if (oldest)
                s.tiers[t]->removeBefore(*oldest / 1000.0);
            if (!m_paused && kTierKeepSeconds[t] > 0)
                s.tiers[t]->removeBefore(m_lastKey - kTierKeepSeconds[t]);
        }
    }
}

// An empty name means the series is off. updateLegend() then disables its box and hides its graph.
// A slot is off when its selected index is outside the monitor list or the monitor's Addr is 0.
QString TrendWindow::seriesName(int series) const
{
    if (series == 0) {
        const QString name = m_ring.frequencyName();
        return name.isEmpty() ? uiText("Running frequency", "运行频率") : name;
    }
    const int k = m_ui.slotIndex[std::size_t(series - 1)].load();
    if (m_monitors && k >= 0 && k < int(m_monitors->size()) && (*m_monitors)[std::size_t(k)].Addr != 0)
        return (*m_monitors)[std::size_t(k)].Name.trimmed();
    return {};
}

QString TrendWindow::seriesUnit(int series) const
{
    // The running frequency is always in Hz. A slot's unit is derived from its monitor's name.
    return series == 0 ? QStringLiteral("Hz") : monitorUnit(seriesName(series));
}

// Reads the value from the ring's sample at that moment, not from the plot. This keeps the exact
// reading even where the plot draws only each step's extremes.
QString TrendWindow::valueTextAt(int series, qint64 msecs) const
{
    const std::optional<TrendSample> sample = m_ring.sampleAt(msecs);
    if (!sample)
        return {};
    if (series == 0)
        return sample->frequencyValid() ? drv::scaledText(sample->frequency, 2) : QString();
    const std::size_t slot = std::size_t(series - 1);
    const int k = m_ui.slotIndex[slot].load();
    // A value read under another monitor is not this series' value.
    if (!sample->slotValid(series - 1) || sample->monitor[slot] != k || !m_monitors || k >= int(m_monitors->size()))
        return {};
    return formatMonitorValue(sample->slot[slot], (*m_monitors)[std::size_t(k)].style);
}

QString TrendWindow::seriesLabel(int series) const
{
    QString name = seriesName(series);
    if (name.isEmpty())
        return uiText("Slot %1: off", "监视 %1：未选").arg(series);
    // Without a cursor, the label shows the newest sample, its time rounded back to whole
    // milliseconds.
    const qint64 msecs = m_cursor ? *m_cursor : qint64(std::llround(m_lastKey * 1000));
    QString value = valueTextAt(series, msecs);
    if (value.isEmpty())
        value = QStringLiteral("—");
    else if (const QString unit = seriesUnit(series); !unit.isEmpty())
        value += QLatin1Char(' ') + unit;
    if (series == 0)
        return uiText("%1: %2", "%1：%2").arg(name, value);
    return uiText("Slot %1: %2: %3", "监视 %1：%2：%3").arg(series).arg(name, value);
}

// Runs on every refresh, because the polling task can change a slot's monitor at any time. A graph
// is shown only when its series is on and its box is checked. The strips are then redistributed,
// since visibility and units may have changed.
void TrendWindow::updateLegend()
{
    for (int i = 0; i < kSeries; ++i) {
        Series &s = m_series[std::size_t(i)];
        const bool available = !seriesName(i).isEmpty();
        s.legend->setEnabled(available);
        s.legend->setText(seriesLabel(i));
        s.graph->setVisible(available && s.legend->isChecked());
    }
    assignAxes();
}

// Strips go to units in series order: the first visible series' unit takes strip 0, and so on.
// Example: frequency in Hz, slot 1 in A, slot 2 in Hz and slot 3 without a unit give keys Hz, A
// and #3 on strips 0, 1 and 2. The Hz strip has two users, so its axis stays black.
void TrendWindow::assignAxes()
{
    QStringList keys; // one per strip in use: the unit, or the series alone
    std::array<int, kSeries> users {};
    std::array<int, kSeries> firstUser {};
    for (int i = 0; i < kSeries; ++i) {
        Series &s = m_series[std::size_t(i)];
        if (!s.graph->visible())
            continue;
        const QString unit = seriesUnit(i);
        const QString key = unit.isEmpty() ? QStringLiteral("#%1").arg(i) : unit;
        qsizetype a = keys.indexOf(key);
        if (a < 0) {
            a = keys.size();
            keys << key;
            firstUser[std::size_t(a)] = i;
        }
        ++users[std::size_t(a)];
        s.axis = m_axes[std::size_t(a)];
        // A graph moved to another strip also takes that strip's time axis, so it is drawn inside
        // the strip.
        if (s.graph->valueAxis() != s.axis) {
            s.graph->setKeyAxis(m_strips[std::size_t(a)]->axis(QCPAxis::atBottom));
            s.graph->setValueAxis(s.axis);
        }
    }
    // At least one strip stays laid out, so an empty plot still shows a frame and a time axis.
    const int shown = std::max<int>(1, int(keys.size()));
    // Re-laying only when the count changes avoids rebuilding the layout every refresh. All strips
    // are taken out and empty rows are dropped. The used strips then go back in rows 0 to shown −
    // 1, and the cursor lines follow the new count.
    if (shown != m_stripsLaid) {
        QCPLayoutGrid *layout = m_plot->plotLayout();
        for (QCPAxisRect *strip : m_strips)
            layout->take(strip);
        layout->simplify();
        for (int a = 0; a < shown; ++a)
            layout->addElement(a, 0, m_strips[std::size_t(a)]);
        m_stripsLaid = shown;
        for (int a = 0; a < kSeries; ++a)
            m_cursorLines[std::size_t(a)]->setVisible(m_cursor && a < shown);
    }
    for (int a = 0; a < kSeries; ++a) {
        QCPAxisRect *strip = m_strips[std::size_t(a)];
        const bool used = a < shown;
        strip->setVisible(used);
        // Only the lowest strip labels the times its neighbours share.
        QCPAxis *time = strip->axis(QCPAxis::atBottom);
        time->setTickLabels(a == shown - 1);
        time->setTicks(true);
        QCPAxis *axis = m_axes[std::size_t(a)];
        // Unused strips get no label. Strip 0 keeps the label Hz when no series is visible.
        if (a >= keys.size()) {
            axis->setLabel(a == 0 ? QStringLiteral("Hz") : QString());
            continue;
        }
        const QString &key = keys.at(a);
        const int first = firstUser[std::size_t(a)];
        // The unit names the axis; a series without one is named itself.
        axis->setLabel(key.startsWith(QLatin1Char('#')) ? seriesName(first) : key);
        // An axis of one series takes its colour; a shared one stays neutral.
        paintAxis(axis, users[std::size_t(a)] == 1 ? trendSeriesColour(first) : QColor(Qt::black));
    }
}

QCPAxis *TrendWindow::seriesAxis(int series) const
{
    return m_series[std::size_t(series)].graph->valueAxis();
}

// Counts strips with at least one visible graph. This can be 0 while one empty strip is still laid
// out.
int TrendWindow::shownAxisCount() const
{
    int shown = 0;
    for (int a = 0; a < kSeries; ++a) {
        for (const Series &s : m_series) {
            if (s.graph->visible() && s.graph->valueAxis() == m_axes[std::size_t(a)]) {
                ++shown;
                break;
            }
        }
    }
    return shown;
}

// Sets the time range for the span and rescales the value axes. With always false, tiers 1 and 2
// are not redrawn until the frequency graph, which every sample feeds, gains a point. The time
// range ends at the newest sample, or at the clock when there is none yet. Example: TenMinutes
// with the newest key at 1000 s shows 400 to 1000.
void TrendWindow::updateView(bool always)
{
    // The coarser steps gain a point only every step: until then the view
    // of a long span would move by less than a pixel.
    const QSharedPointer<QCPGraphDataContainer> shown = m_series[0].graph->data();
    const double shownEnd = shown->isEmpty() ? 0 : (shown->constEnd() - 1)->key;
    if (!always && tierFor(m_span) > 0 && shownEnd == m_drawnEnd)
        return;
    m_drawnEnd = shownEnd;
    const double upper = m_lastKey > 0 ? m_lastKey : QDateTime::currentMSecsSinceEpoch() / 1000.0;
    double lower = upper - spanSeconds(m_span);
    // The All span runs from the ring's oldest sample. An empty ring shows the last minute, and
    // the range is at least one second wide so the axis never collapses.
    if (m_span == Span::All) {
        const std::optional<qint64> oldest = m_ring.oldestMsecs();
        lower = oldest ? *oldest / 1000.0 : upper - 60;
        if (upper - lower < 1)
            lower = upper - 1;
    }
    setTimeRange(lower, upper);
    rescaleAxes();
    // A queued replot folds several changes in one event loop pass into one redraw.
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void TrendWindow::setTimeRange(double lower, double upper)
{
    // Hidden strips get the range too, so a strip laid out later already agrees with the others.
    for (QCPAxisRect *strip : m_strips)
        strip->axis(QCPAxis::atBottom)->setRange(lower, upper);
}

double TrendWindow::timeAt(double x) const
{
    return m_strips[0]->axis(QCPAxis::atBottom)->pixelToCoord(x);
}

// Each value axis spans the lowest to highest value of its visible graphs within the shown time
// range. The unit passed on is that of the last such series. An axis with no data keeps its range,
// except strip 0, which falls back to the range for an empty Hz axis.
void TrendWindow::rescaleAxes()
{
    const QCPRange keys = m_strips[0]->axis(QCPAxis::atBottom)->range();
    for (QCPAxis *axis : m_axes) {
        bool any = false;
        double low = 0, high = 0;
        QString unit;
        for (int i = 0; i < kSeries; ++i) {
            Series &s = m_series[std::size_t(i)];
            if (!s.graph->visible() || s.graph->valueAxis() != axis)
                continue;
            unit = seriesUnit(i);
            bool found = false;
            const QCPRange values = s.graph->getValueRange(found, QCP::sdBoth, keys);
            if (!found)
                continue;
            low = any ? std::min(low, values.lower) : values.lower;
            high = any ? std::max(high, values.upper) : values.upper;
            any = true;
        }
        if (any)
            axis->setRange(valueAxisRange(low, high, unit));
        else if (axis == m_axes[0])
            axis->setRange(valueAxisRange(0, 0, QStringLiteral("Hz")));
    }
}

// Swaps each graph onto its span's tier container and syncs the combo box. The index check stops
// the box's signal from calling back in. The redraw is forced, because the coarse tier's last
// point may not have changed.
void TrendWindow::setSpan(Span span)
{
    m_span = span;
    for (Series &s : m_series)
        s.graph->setData(s.tiers[tierFor(span)]);
    if (m_spanBox->currentIndex() != int(span))
        m_spanBox->setCurrentIndex(int(span));
    updateView(true);
}

// Syncing the button only when it differs stops its toggled signal from calling back in. Resuming
// refreshes at once, which redraws the live view.
void TrendWindow::setPaused(bool paused)
{
    m_paused = paused;
    if (m_pause->isChecked() != paused)
        m_pause->setChecked(paused);
    m_pause->setText(paused ? uiText("Resume", "继续") : uiText("Pause", "暂停"));
    if (!paused)
        refresh();
}

// Checking the box sends its toggled signal back here; the equality check ends that round trip.
// updateLegend() then applies visibility and strips, and the axes are rescaled to what remains.
void TrendWindow::setSeriesVisible(int series, bool visible)
{
    if (series < 0 || series >= kSeries)
        return;
    Series &s = m_series[std::size_t(series)];
    if (s.legend->isChecked() != visible)
        s.legend->setChecked(visible);
    updateLegend();
    rescaleAxes();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

bool TrendWindow::seriesVisible(int series) const
{
    // True only when the series is both on and checked, since that is what the graph's visibility
    // holds.
    return series >= 0 && series < kSeries && m_series[std::size_t(series)].graph->visible();
}

// Setting both points at the same key, with values 0 and 1, makes each straight line vertical at
// that time. Lines show only in laid-out strips. The legend is rebuilt, so its values now come
// from the cursor's moment.
void TrendWindow::setCursorTime(std::optional<qint64> msecs)
{
    m_cursor = msecs;
    if (msecs) {
        const double key = *msecs / 1000.0;
        for (QCPItemStraightLine *line : m_cursorLines) {
            line->point1->setCoords(key, 0);
            line->point2->setCoords(key, 1);
        }
        m_cursorLabel->setText(
            uiText("Cursor: %1", "光标：%1")
                .arg(QDateTime::fromMSecsSinceEpoch(*msecs).toString(QStringLiteral("HH:mm:ss.zzz"))));
    } else {
        m_cursorLabel->clear();
    }
    for (std::size_t a = 0; a < m_cursorLines.size(); ++a)
        m_cursorLines[a]->setVisible(msecs && int(a) < m_stripsLaid);
    updateLegend();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// Exports the whole record, not just the shown span, with columns from the ring's own monitor
// list; returns writeTrendCsv()'s error text.
QString TrendWindow::exportCsv(const QString &path) const
{
    const std::vector<TrendSample> samples = m_ring.all();
    const std::shared_ptr<const DRV_display_list> monitors = m_ring.monitors();
    return writeTrendCsv(path, samples, trendColumnsFor(samples, *monitors, m_ring.frequencyName()));
}

// The image is at least 640 pixels wide with a plot at least 300 high. Example: a font 18 pixels
// high gives 24-pixel lines, a 36-pixel title and, with three series shown, an 82-pixel legend.
// The result is "" on success or an error text.
QString TrendWindow::exportPng(const QString &path)
{
    // The picture: a title with the model and the date, the strips, and a
    // legend of the series shown, drawn plain (no check boxes to click).
    QStringList title { windowTitle() };
    if (const QString model = m_ring.modelName(); !model.isEmpty())
        title << model;
    title << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QList<int> shown;
    for (int i = 0; i < kSeries; ++i) {
        if (m_series[std::size_t(i)].graph->visible())
            shown << i;
    }
    const int width = std::max(640, m_plot->width());
    const int plotHeight = std::max(300, m_plot->height());
    QFont font = this->font();
    font.setPixelSize(15);
    const QFontMetrics metrics(font);
    const int line = metrics.height() + 6;
    const int titleHeight = line + 12;
    const int legendHeight = int(shown.size()) * line + 10;
    QImage image(width, titleHeight + plotHeight + legendHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont bold = font;
    bold.setBold(true);
    bold.setPixelSize(18);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(QRect(10, 4, width - 20, titleHeight - 4), Qt::AlignLeft | Qt::AlignVCenter,
        title.join(QStringLiteral("  ·  ")));
    // The plot is rendered afresh at the image's width and height, not grabbed from the screen.
    painter.drawPixmap(0, titleHeight, m_plot->toPixmap(width, plotHeight));
    painter.setFont(font);
    int y = titleHeight + plotHeight + 5;
    for (int i : shown) {
        painter.fillRect(QRect(12, y + (line - 12) / 2, 24, 12), trendSeriesColour(i));
        painter.setPen(Qt::black);
        painter.drawText(QRect(44, y, width - 54, line), Qt::AlignLeft | Qt::AlignVCenter, seriesLabel(i));
        y += line;
    }
    painter.end();
    if (image.save(path, "PNG"))
        return {};
    return uiText("cannot write %1", "无法写入 %1").arg(path);
}

// An empty path means the dialog was cancelled. An error appears in the cursor label until the
// cursor next changes.
void TrendWindow::exportCsvAsked()
{
    const QString path = QFileDialog::getSaveFileName(this, uiText("Export CSV", "导出 CSV"),
        QStringLiteral("trend-%1.csv").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))),
        uiText("CSV (*.csv)", "CSV 文件 (*.csv)"));
    if (path.isEmpty())
        return;
    if (const QString error = exportCsv(path); !error.isEmpty())
        m_cursorLabel->setText(error);
}

// Same flow as the CSV export, with the PNG writer.
void TrendWindow::exportPngAsked()
{
    const QString path = QFileDialog::getSaveFileName(this, uiText("Export PNG", "导出 PNG"),
        QStringLiteral("trend-%1.png").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))),
        uiText("PNG (*.png)", "PNG 图片 (*.png)"));
    if (path.isEmpty())
        return;
    if (const QString error = exportPng(path); !error.isEmpty())
        m_cursorLabel->setText(error);
}

// Points from the container the graph draws now, that is, from the current span's tier.
QList<QPointF> TrendWindow::seriesPoints(int series) const
{
    QList<QPointF> points;
    for (const QCPGraphData &point : *m_series[std::size_t(series)].graph->data())
        points << QPointF(point.key, point.value);
    return points;
}

std::pair<double, double> TrendWindow::seriesAxisRange(int series) const
{
    const QCPRange range = m_series[std::size_t(series)].axis->range();
    return { range.lower, range.upper };
}

std::pair<double, double> TrendWindow::timeRange() const
{
    const QCPRange range = m_strips[0]->axis(QCPAxis::atBottom)->range();
    return { range.lower, range.upper };
}

namespace {

// Neither side of the window is opened smaller than this.
constexpr QSize kSmallestUsefulTrend(640, 400);
// Room the window manager's frame takes around the window.
constexpr QMargins kTrendFrame(4, 30, 4, 4);

// The wanted size, no larger than the room; none when the room is smaller
// than the smallest window worth reading.
std::optional<QSize> fitInto(const QSize &wanted, const QRect &room)
{
    // Room minus the frame, then the wanted size cut to it per side. Example: wanted 1180×640 in a
    // 1920×500 room gives an inner 1912×466 and a fit of 1180×466. That is still at least 640×400,
    // so it is accepted.
    const QSize inner = room.marginsRemoved(kTrendFrame).size();
    const QSize fit = wanted.boundedTo(inner);
    if (fit.width() < kSmallestUsefulTrend.width() || fit.height() < kSmallestUsefulTrend.height())
        return std::nullopt;
    return fit;
}

// Centred on a point as far as the room allows.
QRect placeWithin(const QSize &size, const QRect &room, const QPoint &centre)
{
    // The framed rectangle is centred on the point, then pushed back inside the room. Example:
    // room 0–1919, framed width 1188 and centre x 1800 give left 1206, clamped to 1920 − 1188 =
    // 732. max() keeps a rectangle wider than the room at the room's left edge.
    QRect outer(QPoint(0, 0), size.grownBy(kTrendFrame));
    outer.moveCenter(centre);
    outer.moveLeft(std::clamp(outer.left(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())));
    outer.moveTop(std::clamp(outer.top(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
    return outer.marginsRemoved(kTrendFrame);
}

} // namespace

// Opens centred on the main window, or on the available area when there is none.
QRect trendWindowPlacement(const QSize &wanted, const QRect &available, const QRect &mainWindow, const QRect &keepClear)
{
    const QPoint centre = mainWindow.isValid() ? mainWindow.center() : available.center();
    if (keepClear.isValid()) {
        // Above, below, left and right of the buttons: the room that holds
        // the largest window.
        const QRect rooms[] = {
            QRect(QPoint(available.left(), available.top()), QPoint(available.right(), keepClear.top() - 1)),
            QRect(QPoint(available.left(), keepClear.bottom() + 1), QPoint(available.right(), available.bottom())),
            QRect(QPoint(available.left(), available.top()), QPoint(keepClear.left() - 1, available.bottom())),
            QRect(QPoint(keepClear.right() + 1, available.top()), QPoint(available.right(), available.bottom())),
        };
        std::optional<QRect> best;
        for (const QRect &room : rooms) {
            // A room that is empty because the buttons touch that edge is skipped.
            const std::optional<QSize> fit = room.isValid() ? fitInto(wanted, room) : std::nullopt;
            if (fit && (!best || fit->width() * fit->height() > best->width() * best->height()))
                best = placeWithin(*fit, room, centre);
        }
        if (best)
            return *best;
    }
    // When no room beside the buttons fits, the window may cover them, cut to the available area.
    const QSize fit = wanted.boundedTo(available.marginsRemoved(kTrendFrame).size());
    return placeWithin(fit, available, centre);
}

// Returns true without asking when the record is empty, has no monitor list, or the next list is
// the very same shared list. That compares the pointers, not the contents.
bool trendRecordMayEnd(TrendRing &ring, const std::shared_ptr<const DRV_display_list> &nextMonitors, QWidget *parent)
{
    const std::shared_ptr<const DRV_display_list> monitors = ring.monitors();
    if (ring.size() == 0 || !monitors || monitors == nextMonitors)
        return true;
    QMessageBox box(QMessageBox::Question, uiText("TREND", "趋势记录"),
        uiText("Another drive model starts a new trend record. Save the record of %1 samples first?",
            "更换机型将开始新的趋势记录。先保存当前的 %1 个采样吗？")
            .arg(ring.size()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("trendRecordQuestion"));
    box.setDefaultButton(QMessageBox::Save);
    // exec() returns the button pressed. Cancel or closing the box returns false, so the current
    // model stays.
    const int answer = box.exec();
    if (answer == QMessageBox::Discard)
        return true;
    if (answer != QMessageBox::Save)
        return false;
    const QString path = QFileDialog::getSaveFileName(parent, uiText("Export CSV", "导出 CSV"),
        QStringLiteral("trend-%1.csv").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))),
        uiText("CSV (*.csv)", "CSV 文件 (*.csv)"));
    // Cancelling the file dialog also keeps the current model, so the record is not lost unsaved.
    if (path.isEmpty())
        return false;
    const std::vector<TrendSample> samples = ring.all();
    const QString error = writeTrendCsv(path, samples, trendColumnsFor(samples, *monitors, ring.frequencyName()));
    if (!error.isEmpty()) {
        // A write error is only logged, and false keeps the current model and its record.
        DLOG() << path << error;
        return false;
    }
    return true;
}

TrendWindow *trendWindow()
{
    // QPointer becomes null when the window is destroyed, so a later call makes a new window.
    static QPointer<TrendWindow> window;
    if (!window)
        window = new TrendWindow(programTrendRing(), pollUiState(), mainForm);
    return window;
}

void showTrendWindow()
{
    TrendWindow *window = trendWindow();
    // Raising and activating bring an already open window to the front.
    window->show();
    window->raise();
    window->activateWindow();
}
