// The polling task: keeps lamps, gauges and monitor slots current. It
// never touches a widget; it reports through PollView and reads what it
// needs of the UI from PollUiState.
#pragma once

#include <QString>

#include <array>
#include <atomic>
#include <cstdint>

enum class Lamp { RUN, F_R, ERR, STOP, COM, Connect };

QString lampName(Lamp lamp); // "RUN", "F_R", "ERR", "STOP", "COM", "Connect"

// What the polling task shows. The UI implements it by posting each call to
// the UI thread; vfdctl prints lines; tests record the calls.
class PollView {
public:
    virtual ~PollView() = default;
    virtual void setLamp(Lamp lamp, bool shown) = 0;
    virtual void setKnob(double hz) = 0; // running frequency in Hz
    virtual void setSpeed(double raw) = 0; // running frequency register, 0.01 Hz
    virtual void setSlotText(int slot, const QString &text) = 0;
    // A slot's read failed this cycle: its output keeps its text, but a
    // record of the cycle has no reading for it.
    virtual void slotReadFailed(int slot) { (void)slot; }
    // The fault register's value, after each read of it (0: no fault).
    virtual void setFaultCode(std::uint16_t) { }
};

constexpr int kSlotCount = 6;
constexpr int kSlotNoSelection = -1; // combo box without a selected item
constexpr int kSlotNoComboBox = -2; // slot without a combo box

// What the UI thread publishes for the polling task.
struct PollUiState {
    std::atomic<bool> controlPanelVisible { true };
    // A Download, Upload or Compare runs: the task only keeps the lamps
    // alive, so that it costs the transfer little of the line.
    std::atomic<bool> transferRunning { false };
    std::array<std::atomic<int>, kSlotCount> slotIndex { kSlotNoComboBox, kSlotNoComboBox, kSlotNoComboBox,
        kSlotNoComboBox, kSlotNoComboBox, kSlotNoComboBox };
};

PollUiState &pollUiState();

// The view the polling task reports to; set once before the link starts.
void setPollView(PollView *view);

// Text of a monitor value by its style ("0.1" ... "0.0001", else integer).
QString formatMonitorValue(std::uint16_t value, const QString &style);
