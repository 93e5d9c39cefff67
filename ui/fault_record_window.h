// The fault record window: the drive's last faults (or its current fault)
// with what it measured at each, as a table of one column per fault and one
// row per quantity. It reads the record when it is opened and on Refresh,
// through the polling task's link between two of its cycles.
#pragma once

#include "fault_reading.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

class FaultRecordWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 760;
    static constexpr int kCapturesHeight = 190; // the captures under the record
    static constexpr int kTableTop = 46;

    explicit FaultRecordWindow(QWidget *parent = nullptr);

    // Reads the record of the active profile's model again.
    void refresh();
    bool isReading() const { return m_reading; }
    const faultrec::Record &record() const { return m_record; }

    QTableWidget *table = nullptr;
    QPushButton *refreshButton = nullptr;
    QLabel *stateLabel = nullptr;
    class CapturesPanel *captures = nullptr;

signals:
    // A read has ended and its record is shown.
    void recordRead();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showRecord(const faultrec::Record &record);
    void showState();
    void fitTable();

    faultrec::Record m_record;
    int m_generation = 0;
    bool m_reading = false;
};

// The one fault record window of the program, made on first use.
FaultRecordWindow *faultRecordWindow();
// Shows it (reading the record) and brings it to the front.
void showFaultRecordWindow();
