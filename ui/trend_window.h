// The trend window: the running frequency and the six monitor slots over
// time, as the polling task reads them, with a legend that switches series
// on and off, time spans, pause, a cursor, and export to CSV and PNG.
#pragma once

#include "trend_ring.h"

#include <QSharedPointer>
#include <QWidget>

#include <array>
#include <limits>
#include <optional>

class QCheckBox;
class QComboBox;
class QCPAxis;
class QCPAxisRect;
class QCPGraph;
class QCPGraphData;
template <class DataType> class QCPDataContainer;
using QCPGraphDataContainer = QCPDataContainer<QCPGraphData>;
class QCPItemStraightLine;
class QCPItemText;
class QCustomPlot;
class QLabel;
class QPushButton;
class QTimer;

class TrendWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSeries = 1 + kSlotCount; // frequency, then slots 1 to 6
    static constexpr std::size_t kTiers = 3; // as recorded, 0.2 s steps, 2 s steps
    enum class Span { Minute, TenMinutes, Hour, All };

    explicit TrendWindow(TrendRing &ring, PollUiState &ui = pollUiState(), QWidget *parent = nullptr);

    // Takes the new samples of the record and redraws; the window's timer
    // calls it ten times a second while the window is shown.
    void refresh();

    void setSpan(Span span);
    Span span() const { return m_span; }
    void setPaused(bool paused);
    bool paused() const { return m_paused; }
    void setSeriesVisible(int series, bool visible);
    bool seriesVisible(int series) const;
    // Legend text of a series: its name and the value now (or at the cursor).
    QString seriesLabel(int series) const;
    // Cursor at a moment (milliseconds since the epoch), or none.
    void setCursorTime(std::optional<qint64> msecs);
    std::optional<qint64> cursorTime() const { return m_cursor; }

    // "" or the error text.
    QString exportCsv(const QString &path) const;
    QString exportPng(const QString &path);

    QCustomPlot *plot() const { return m_plot; }
    // Keys (seconds) and values of a series as the plot holds them.
    QList<QPointF> seriesPoints(int series) const;
    // Value range of a series' axis and the plot's time range (seconds).
    std::pair<double, double> seriesAxisRange(int series) const;
    std::pair<double, double> timeRange() const;
    // The value axis a series is drawn against: each unit has a strip of
    // its own under the shared time axis, and so has each series without a
    // unit.
    QCPAxis *seriesAxis(int series) const;
    // Value axes (strips) shown.
    int shownAxisCount() const;
    QPushButton *pauseButton() const { return m_pause; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Lowest and highest value within one step of time.
    struct Bucket {
        static constexpr qint64 kNone = std::numeric_limits<qint64>::min();
        qint64 index = kNone;
        bool any = false;
        bool gap = false;
        double min = 0, max = 0, minKey = 0, maxKey = 0;
    };
    struct Series {
        QCPGraph *graph = nullptr;
        std::array<QSharedPointer<QCPGraphDataContainer>, kTiers> tiers;
        std::array<Bucket, kTiers> buckets;
        QCPAxis *axis = nullptr;
        QCheckBox *legend = nullptr;
        int monitor = -1; // slot series: monitor shown in the legend
    };
    void takeSamples();
    void addPoint(Series &s, double key, double value, double newestKey);
    void flushBucket(Series &s, std::size_t tier);
    void updateLegend();
    void updateView(bool always);
    void rescaleAxes();
    // Gives each unit one strip, and each series without a unit its own.
    void assignAxes();
    void setTimeRange(double lower, double upper);
    double timeAt(double x) const;
    QString seriesName(int series) const;
    QString seriesUnit(int series) const;
    // Value text of a series at a moment, from the record; "" where it has none.
    QString valueTextAt(int series, qint64 msecs) const;
    void exportCsvAsked();
    void exportPngAsked();

    TrendRing &m_ring;
    PollUiState &m_ui;
    QCustomPlot *m_plot = nullptr;
    QWidget *m_view = nullptr; // plot and legend: what the PNG shows
    std::array<Series, kSeries> m_series;
    std::array<QCPAxisRect *, kSeries> m_strips {}; // from the top
    std::array<QCPAxis *, kSeries> m_axes {}; // value axis of each strip
    std::array<QCPItemStraightLine *, kSeries> m_cursorLines {};
    int m_stripsLaid = 0;
    QComboBox *m_spanBox = nullptr;
    QPushButton *m_pause = nullptr;
    QLabel *m_cursorLabel = nullptr;
    QTimer *m_timer = nullptr;
    Span m_span = Span::Minute;
    bool m_paused = false;
    bool m_placed = false;
    std::optional<qint64> m_cursor;
    std::uint64_t m_next = 0; // number of the next sample to take from the ring
    std::uint64_t m_generation = 0;
    std::shared_ptr<const DRV_display_list> m_monitors;
    double m_lastKey = 0;
    double m_drawnEnd = 0; // key of the last point drawn
};

// Where the trend window opens (its client area, in screen coordinates, for
// a common frame around it): within the available
// area and clear of the control panel's command buttons where there is room
// beside them, else over the middle of the main window.
QRect trendWindowPlacement(
    const QSize &wanted, const QRect &available, const QRect &mainWindow, const QRect &keepClear);

// Before another drive model starts a new record: asks whether to save the
// record as it stands. False when the user keeps the current model.
bool trendRecordMayEnd(TrendRing &ring, const std::shared_ptr<const DRV_display_list> &nextMonitors, QWidget *parent);

// The program's trend window on the program's record, made on first use.
TrendWindow *trendWindow();
// Shows and raises the trend window.
void showTrendWindow();
