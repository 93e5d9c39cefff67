// The captures part of the fault record window: the captures made since
// the program started (newest first), a viewer for one, and the dialog that
// arms a capture on a condition of the user's own.
#pragma once

#include "trip_recorder.h"

#include <QDialog>
#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

class CapturesPanel : public QWidget {
    Q_OBJECT
public:
    explicit CapturesPanel(TripRecorder &recorder, QWidget *parent = nullptr);

    // Opens the viewer on capture `row` of the list (0: the newest).
    void openCapture(int row);
    void refill();

    QTableWidget *list = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *armButton = nullptr;
    QPushButton *disarmButton = nullptr;
    QLabel *armedLabel = nullptr;

private:
    void showArmed();
    TripRecorder &m_recorder;
};

// Arms a capture: the condition and the seconds before and after.
class CaptureTriggerDialog : public QDialog {
    Q_OBJECT
public:
    explicit CaptureTriggerDialog(const TripRecorder &recorder, QWidget *parent = nullptr);

    CaptureTrigger trigger() const;
    CaptureSettings settings() const;

    QComboBox *kind = nullptr; // slot above, slot below, lamp
    QSpinBox *slot = nullptr;
    QDoubleSpinBox *level = nullptr;
    QComboBox *lamp = nullptr;
    QSpinBox *before = nullptr;
    QSpinBox *after = nullptr;

private:
    void showFields();
};

// One capture: its picture and where its files are.
class CaptureViewer : public QDialog {
    Q_OBJECT
public:
    explicit CaptureViewer(const CaptureEntry &entry, QWidget *parent = nullptr);
    QLabel *picture = nullptr;
};
