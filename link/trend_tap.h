// The trend recorder: a tap between the polling task and its view. It
// passes every report on unchanged and turns the reports of each polling
// cycle into one TrendSample, so recording adds no request to the link.
#pragma once

#include "poll.h"
#include "trend_ring.h"

#include <functional>
#include <mutex>

class TrendTap final : public PollView {
public:
    using Clock = std::function<qint64()>; // milliseconds since the epoch
    using Sink = std::function<void(const TrendSample &)>;

    // Samples go to `ring`; the tap also follows the active profile's
    // monitor table there. The slot choice is read from `ui`.
    explicit TrendTap(TrendRing &ring, PollUiState &ui = pollUiState());
    // Samples go to `sink` only, with the monitor table given.
    TrendTap(Sink sink, std::shared_ptr<const DRV_display_list> monitors, PollUiState &ui = pollUiState());

    // The view that gets every report; null passes nothing on.
    void setInner(PollView *inner);
    void setClock(Clock clock);

    void setLamp(Lamp lamp, bool shown) override;
    void setKnob(double hz) override;
    void setSpeed(double raw) override;
    void setSlotText(int slot, const QString &text) override;
    void slotReadFailed(int slot) override;
    void setFaultCode(std::uint16_t code) override;

    // Ends the cycle under way: its sample is stored now rather than when
    // the next cycle reports.
    void flush();

    // Raw value of a slot text: "12.3" -> 123; the text of a monitor value
    // is its raw value with a decimal point set in.
    static std::uint16_t rawOfSlotText(const QString &text);

private:
    TrendTap(TrendRing *ring, Sink sink, std::shared_ptr<const DRV_display_list> monitors, PollUiState &ui);
    void commitLocked();

    std::mutex m_mutex;
    TrendRing *m_ring = nullptr;
    Sink m_sink;
    std::shared_ptr<const DRV_display_list> m_monitors;
    PollUiState &m_ui;
    PollView *m_inner = nullptr;
    Clock m_clock;

    // The cycle under way: opened by the report of the status answer.
    bool m_open = false;
    bool m_linkUp = false;
    bool m_hasFrequency = false;
    bool m_hasFault = false;
    std::uint8_t m_lamps = 0; // lamps shown, as last reported
    std::array<bool, kSlotCount> m_slotFailed {};
    TrendSample m_pending;
    // What the slot outputs show (the polling task reports changes only).
    std::array<std::uint16_t, kSlotCount> m_slotRaw {};
    // Monitor of each slot at the last stored sample.
    std::array<int, kSlotCount> m_lastIndex {};
};

// The program's trend record: fed by a tap on the polling task's view from
// the start of the program, read by the trend window.
TrendRing &programTrendRing();
// Puts the trend tap in front of `view` and makes it the polling task's view.
void installTrendTap(PollView *view);
