// The line window: the drives on the link's line (found by a scan, or the
// stations typed in) with their run state, fault code and running
// frequency, read by the polling task between its reads of the active
// drive while the window is open. A double-click makes a station the
// active drive, as the port settings dialog would.
#pragma once

#include "line_watch.h"
#include "scan.h"

#include <QWidget>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class LineWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 560;
    static constexpr int kHeight = 420;
    enum Column { StationColumn, RunStateColumn, FaultColumn, FrequencyColumn, ColumnCount };

    explicit LineWindow(QWidget *parent = nullptr);
    ~LineWindow() override;

    // Watches these stations; the edit box and the table follow.
    void watchStations(const std::vector<std::uint8_t> &stations);
    // Watches the stations typed in; false, saying why, when the text
    // names none or a station outside 1 to 32.
    bool applyTypedStations();
    // Looks for the drives on the link's line at its line settings and
    // watches those that answered.
    scan::Result scanLine();
    // Makes `station` the active drive through the port settings dialog.
    bool makeActive(std::uint8_t station);
    // Refills the table from the watch.
    void showStates();

    QLineEdit *stationsEdit = nullptr;
    QPushButton *watchButton = nullptr;
    QPushButton *scanButton = nullptr;
    QTableWidget *table = nullptr;
    QLabel *stateLabel = nullptr;

signals:
    // The table shows what the watch knew a moment ago.
    void statesShown();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void watchProgramLine();
    void showHint();
    std::uint8_t stationAt(int row) const;

    std::shared_ptr<std::atomic<bool>> m_refreshPosted;
};

// Waiting for an answer per try of the line window's scan; tests shorten it.
std::chrono::milliseconds &lineScanTimeout();

// Texts of a station's cells, in the UI language.
QString lineRunStateText(const linewatch::StationState &state);
QString lineFaultText(const linewatch::StationState &state);
QString lineFrequencyText(const linewatch::StationState &state);
// "1,2,5": the stations as the edit box shows them.
QString lineStationsText(const std::vector<std::uint8_t> &stations);

// The one line window of the program, made on first use.
LineWindow *lineWindow();
// Shows it and brings it to the front.
void showLineWindow();
