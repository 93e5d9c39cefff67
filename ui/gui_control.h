// Control panel page: lamps, set-point, speed gauge and frequency knob,
// six monitor slots and seven command buttons.
#pragma once

#include "poll.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;

// Needle of the frequency knob, drawn in its own 70 × 70 surface.
class KnobNeedle : public QWidget {
    Q_OBJECT
public:
    explicit KnobNeedle(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPoint m_pressPosition;
    bool m_pressed = false;
};

// Needle of the speed gauge, drawn in its own 250 × 250 surface.
class SpeedNeedle : public QWidget {
    Q_OBJECT
public:
    explicit SpeedNeedle(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// One monitor slot: its choice of monitor value and its large-print output.
// The raw value last shown is kept by the polling task, which alone
// decides when the output changes.
struct data_display {
    QComboBox *set = nullptr;
    QTextEdit *out = nullptr;
};

extern std::array<data_display, kSlotCount> data_display_s;

extern QLabel *mainImg_0750;
extern QLabel *mainImg_1000;
extern QLabel *mainImg_1500;
extern QLabel *mainImg_3000;
extern SpeedNeedle *paintbox_zz;
extern KnobNeedle *paintbox2;
extern QLineEdit *editSpeed;
extern QLineEdit *editSetPoint;
extern QComboBox *RangeSet;
extern QLabel *img_RUN;
extern QLabel *img_F_R;
extern QLabel *img_ERR;
extern QLabel *img_STOP;
extern QLabel *img_COM;
// The main window's status line (made by the main window; may be null).
extern QLabel *statusLine;
extern QComboBox *data_display_set1, *data_display_set2, *data_display_set3, *data_display_set4,
    *data_display_set5, *data_display_set6;
extern QTextEdit *data_display_out1, *data_display_out2, *data_display_out3, *data_display_out4,
    *data_display_out5, *data_display_out6;

// Clear flag of the speed gauge: set by the page's handlers, cleared by
// canvas_Speed.
extern bool canvas_QC;
// Angles of the needles last drawn, in degrees.
extern double a_cache;
extern double a2_cache;

void Gui_control(QWidget *page);
// The pictures Gui_control decodes, in the order it asks for them.
QStringList Gui_control_pictures();
void Gui_control_update();

// Needle of the frequency knob for a frequency in Hz.
void canvas_Hz(double a);
// Range face, readout and needle of the speed gauge for a raw running
// frequency in 0.01 Hz.
void canvas_Speed(double a);

// A set-point entry: the value to write, and the text that replaces the
// box's text when the value was clamped. No value when the text does not
// parse as a signed 32-bit decimal.
struct SetPointEntry {
    std::optional<std::int16_t> value;
    std::optional<QString> replacement;
};
SetPointEntry parseSetPoint(const QString &text);

// Shows the fault register's code with its name in the ERR lamp's tooltip
// and the status line ("Fault 17: Contactor fault"); 0 clears both.
void showFaultCode(std::uint16_t code);

// Why the link's port could not be opened, in the status line; "" once it
// is open takes the text away again.
void showLinkOpenState(const QString &error);

// The polling task's view of the page: every call is posted to the UI
// thread and carried out there in order.
PollView *controlPanelPollView();
// Screen area of the control panel's command buttons; empty while they are
// not shown.
QRect controlCommandButtonsArea();
