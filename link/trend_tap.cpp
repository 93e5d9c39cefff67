/*
 * Implements PollView as a pass-through recorder. Each report goes on to the inner view outside
 * the tap's mutex, and its value is also kept for the cycle under way. The COM lamp report stores
 * the previous cycle through commitLocked and opens a new one. commitLocked builds a TrendSample
 * for the ring, the sink, or both. Frequency and fault count only when the status answer arrived.
 */
#include "trend_tap.h"

#include "catalogue.h"
#include "trend_csv.h"

TrendTap::TrendTap(TrendRing *ring, Sink sink, std::shared_ptr<const DRV_display_list> monitors, PollUiState &ui)
    : m_ring(ring)
    , m_sink(std::move(sink))
    , m_monitors(std::move(monitors))
    , m_ui(ui)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    // Seeding from the current slot choice lets slot values count from the first stored sample.
    for (int i = 0; i < kSlotCount; ++i)
        m_lastIndex[std::size_t(i)] = m_ui.slotIndex[std::size_t(i)].load();
}

TrendTap::TrendTap(TrendRing &ring, PollUiState &ui)
    : TrendTap(&ring, {}, {}, ui)
{
}

TrendTap::TrendTap(Sink sink, std::shared_ptr<const DRV_display_list> monitors, PollUiState &ui)
    : TrendTap(nullptr, std::move(sink), std::move(monitors), ui)
{
}

void TrendTap::setInner(PollView *inner)
{
    std::lock_guard lock(m_mutex);
    m_inner = inner;
}

void TrendTap::setClock(Clock clock)
{
    std::lock_guard lock(m_mutex);
    m_clock = std::move(clock);
}

std::uint16_t TrendTap::rawOfSlotText(const QString &text)
{
    QString digits = text;
    digits.remove(QLatin1Char('.'));
    // The point is dropped and the digits are read, so "12.3" gives 123. Text that toUInt cannot
    // read, such as "-1.5", gives 0.
    return static_cast<std::uint16_t>(digits.toUInt());
}

void TrendTap::setLamp(Lamp lamp, bool shown)
{
    PollView *inner = nullptr;
    {
        std::lock_guard lock(m_mutex);
        inner = m_inner;
        // Every cycle reports the status answer first with the COM lamp.
        if (lamp == Lamp::COM) {
            // The previous cycle is stored before its state is reset and before the lamp bits
            // change, so it keeps the lamps of its own cycle.
            commitLocked();
            m_open = true;
            // A COM lamp that is not shown marks a cycle without a status answer.
            m_linkUp = shown;
            m_hasFrequency = false;
            m_hasFault = false;
            m_slotFailed.fill(false);
            m_pending = TrendSample {};
            m_pending.msecsSinceEpoch = m_clock();
        }
    }
    {
        std::lock_guard lock(m_mutex);
        const auto bit = std::uint8_t(1U << int(lamp));
        m_lamps = shown ? std::uint8_t(m_lamps | bit) : std::uint8_t(m_lamps & ~bit);
    }
    if (inner)
        inner->setLamp(lamp, shown);
}

void TrendTap::setKnob(double hz)
{
    PollView *inner = nullptr;
    {
        std::lock_guard lock(m_mutex);
        inner = m_inner;
    }
    if (inner)
        inner->setKnob(hz);
}

void TrendTap::setSpeed(double raw)
{
    PollView *inner = nullptr;
    {
        std::lock_guard lock(m_mutex);
        inner = m_inner;
        // A failed status read also sets the gauges to 0: that is no reading.
        if (m_open && m_linkUp) {
            m_pending.frequency = static_cast<std::uint16_t>(raw);
            m_hasFrequency = true;
        }
    }
    if (inner)
        inner->setSpeed(raw);
}

void TrendTap::setSlotText(int slot, const QString &text)
{
    PollView *inner = nullptr;
    {
        std::lock_guard lock(m_mutex);
        inner = m_inner;
        // The value is stored even between cycles, because the output keeps showing it until the
        // next change report.
        if (slot >= 0 && slot < kSlotCount)
            m_slotRaw[std::size_t(slot)] = rawOfSlotText(text);
    }
    if (inner)
        inner->setSlotText(slot, text);
}

void TrendTap::slotReadFailed(int slot)
{
    PollView *inner = nullptr;
    {
        std::lock_guard lock(m_mutex);
        inner = m_inner;
        if (slot >= 0 && slot < kSlotCount)
            m_slotFailed[std::size_t(slot)] = true;
    }
    if (inner)
        inner->slotReadFailed(slot);
}

void TrendTap::setFaultCode(std::uint16_t code)
{
    PollView *inner = nullptr;
    {
        std::lock_guard lock(m_mutex);
        inner = m_inner;
        if (m_open && m_linkUp) {
            m_pending.fault = code;
            m_hasFault = true;
        }
    }
    if (inner)
        inner->setFaultCode(code);
}

void TrendTap::flush()
{
    std::lock_guard lock(m_mutex);
    commitLocked();
}

void TrendTap::commitLocked()
{
    if (!m_open)
        return;
    m_open = false;
    std::shared_ptr<const DRV_display_list> monitors = m_monitors;
    if (m_ring) {
        // In ring mode the active profile is read at every commit. A new table pointer makes
        // setMonitors clear the ring before this sample goes in.
        const DRV_data profile = activeProfileSnapshot();
        m_ring->setMonitors(profile.DRV_display);
        monitors = profile.DRV_display;
        m_ring->setFrequencyName(frequencySeriesName(profile));
        m_ring->setModelName(profile.DRV_model_name);
    }
    const int n = monitors ? static_cast<int>(monitors->size()) : 0;
    TrendSample sample = m_pending;
    sample.valid = std::uint8_t((m_hasFrequency ? 1U : 0U) | (m_hasFault ? TrendSample::kFaultBit : 0U));
    sample.lamps = m_lamps;
    for (int i = 0; i < kSlotCount; ++i) {
        const std::size_t s = std::size_t(i);
        const int k = m_ui.slotIndex[s].load();
        // Indexes of kNoMonitor and above are refused, so a stored index never clashes with the
        // no-monitor byte.
        const bool readable = k >= 0 && k < n && k < TrendSample::kNoMonitor && (*monitors)[std::size_t(k)].Addr != 0;
        sample.monitor[s] = readable ? static_cast<std::uint8_t>(k) : TrendSample::kNoMonitor;
        // The slots are read after the frequency. A slot whose monitor
        // changed during the cycle may have been read for either monitor.
        if (readable && m_hasFrequency && k == m_lastIndex[s] && !m_slotFailed[s]) {
            sample.slot[s] = m_slotRaw[s];
            sample.valid |= static_cast<std::uint8_t>(2U << i);
        }
        m_lastIndex[s] = k;
    }
    if (m_ring)
        m_ring->append(sample);
    if (m_sink)
        m_sink(sample);
}

TrendRing &programTrendRing()
{
    // The ring is created on first use and shared by every caller.
    static TrendRing ring;
    return ring;
}

void installTrendTap(PollView *view)
{
    // The program has one tap, and a later call only swaps its inner view.
    static TrendTap tap(programTrendRing());
    tap.setInner(view);
    setPollView(&tap);
}
