// The communication monitor: a window that shows every transaction of the
// link as it happens, with counters, pause, clear and save. It listens to
// the line only while it is shown.
#pragma once

#include "line_decode.h"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <deque>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;

// The monitor's lines, the oldest first, holding at most a number of
// transactions (each its request and its answer or failure).
class TraceModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TimeColumn, DirectionColumn, FrameColumn, MeaningColumn, RoundTripColumn, ErrorColumn, ColumnCount };

    explicit TraceModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Adds the lines of transactions (one entry each), dropping the oldest
    // transactions beyond the limit.
    void append(const std::vector<std::vector<linetrace::TraceRow>> &transactions);
    void clear();
    void setTransactionLimit(std::size_t limit);
    std::size_t transactionCount() const { return m_sizes.size(); }
    const linetrace::TraceRow &row(int i) const { return m_rows[static_cast<std::size_t>(i)]; }

private:
    std::deque<linetrace::TraceRow> m_rows;
    std::deque<std::size_t> m_sizes; // lines of each transaction held
    std::size_t m_limit;
};

// What the monitor shows of the lines: a station, a function, a register
// (a request that reads or writes it) and failed transactions only, each
// when set. A transaction's lines go together.
struct TraceFilter {
    int station = -1; // 1 to 247, -1 any
    int function = -1; // 0x03, 0x06, 0x10, ...; -1 any
    int address = -1; // register, -1 any
    bool failedOnly = false;

    bool isEmpty() const { return station < 0 && function < 0 && address < 0 && !failedOnly; }
    // The transaction of `request` (its first line) with the error of its
    // last line ("" when it was answered).
    bool matches(const linetrace::Bytes &request, const QString &error) const;
};

// The monitor's lines that pass its filter.
class TraceFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TraceFilterModel(TraceModel *source, QObject *parent = nullptr);
    void setFilter(const TraceFilter &filter);
    const TraceFilter &filter() const { return m_filter; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    TraceModel *m_source;
    TraceFilter m_filter;
};

// The meaning and the error of a line in the UI language, with the names of
// the registers the active profile knows; a scan's try says so.
QString monitorMeaning(const linetrace::TraceRow &row);
QString monitorError(const linetrace::TraceRow &row);

class CommMonitor : public QWidget {
    Q_OBJECT
public:
    static constexpr std::size_t kTransactionLimit = 10000;

    explicit CommMonitor(QWidget *parent = nullptr);
    ~CommMonitor() override;

    TraceModel *model() const { return m_model; }
    linetrace::LineCounters counters() const;
    // "Requests 3   Answers 2   ..." as the window shows it.
    // While paused the rate says so instead of a figure.
    static QString countersText(const linetrace::LineCounters &counters, double perSecond, bool paused = false);
    // Writes the counters and every line held; false when the file cannot be written.
    bool saveTo(const QString &path) const;
    // Takes what the line reported since the last call (done by a timer).
    void takePending();
    void setPaused(bool paused);
    void clear();

    QPushButton *pauseButton = nullptr;
    QPushButton *clearButton = nullptr;
    QPushButton *saveButton = nullptr;
    QLabel *countersLabel = nullptr;
    QTableView *table = nullptr;
    // The filter row: station (0 any), function, register (hex), failures only.
    QSpinBox *stationFilter = nullptr;
    QComboBox *functionFilter = nullptr;
    QLineEdit *registerFilter = nullptr;
    QCheckBox *failedOnlyFilter = nullptr;
    TraceFilterModel *shown() const { return m_shown; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    class Listener;
    void save();
    void showCounters();

    void applyFilter();

    TraceModel *m_model;
    TraceFilterModel *m_shown;
    std::shared_ptr<Listener> m_listener;
    QTimer *m_timer;
    QElapsedTimer m_rateClock;
    std::uint64_t m_rateRequests = 0;
    std::uint64_t m_otherTalkerCleared = 0; // the master's count at the last clear
    double m_perSecond = 0;
};

// The monitor window, built on first use.
CommMonitor *Gui_commMonitor();
// Shows the monitor window and brings it to the front.
void showCommMonitor();
