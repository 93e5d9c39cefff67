// The trend record: what the polling task reported, cycle by cycle, kept in
// a ring of fixed capacity so that memory stays bounded however long the
// program runs.
#pragma once

#include "drv_types.h"
#include "poll.h"

#include <QDateTime>

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// One polling cycle. Values are raw register values; a monitor slot's value
// is read with the style of the monitor it had in this cycle.
struct TrendSample {
    static constexpr std::uint8_t kNoMonitor = 0xFF;
    qint64 msecsSinceEpoch = 0; // when the drive's status answer came in
    std::uint16_t frequency = 0; // running frequency register, 0.01 Hz
    std::array<std::uint16_t, kSlotCount> slot {};
    std::array<std::uint8_t, kSlotCount> monitor { kNoMonitor, kNoMonitor, kNoMonitor, kNoMonitor, kNoMonitor,
        kNoMonitor };
    std::uint8_t valid = 0; // bit 0: frequency; bit 1 + i: slot i; bit 7: fault
    // Lamps shown in this cycle, one bit per Lamp (1 << int(lamp)).
    std::uint8_t lamps = 0;
    std::uint16_t fault = 0; // fault register, 0: no fault

    static constexpr std::uint8_t kFaultBit = 0x80;
    bool frequencyValid() const { return valid & 1U; }
    bool slotValid(int i) const { return valid & (2U << i); }
    bool faultValid() const { return valid & kFaultBit; }
    bool lampShown(Lamp lamp) const { return lamps & (1U << int(lamp)); }
};

class TrendRing {
public:
    // The polling task cycles at most every 10 ms: one hour of it.
    static constexpr std::size_t kDefaultCapacity = 3600 * 100;
    static constexpr std::size_t kMaxBytes = 20 * 1000 * 1000;

    explicit TrendRing(std::size_t capacity = kDefaultCapacity);

    std::size_t capacity() const { return m_capacity; }
    // Bytes the ring holds at most when full.
    std::size_t maxBytes() const { return m_capacity * sizeof(TrendSample); }

    // Thread-safe. Storage grows with use up to the capacity, then the
    // oldest sample gives way.
    void append(const TrendSample &sample);
    void clear();
    std::size_t size() const;
    // Number of samples appended since the start (or the last clear); the
    // samples kept are those numbered from total() - size() to total() - 1.
    std::uint64_t total() const;
    // Grows by one with every clear, so that readers notice a new record.
    std::uint64_t generation() const;
    // The samples numbered from `first` on that are still kept (oldest
    // first); `first` is moved to the number of the first one returned.
    std::vector<TrendSample> since(std::uint64_t &first) const;
    std::vector<TrendSample> all() const;
    // The last sample taken at or before a moment; none before the oldest.
    std::optional<TrendSample> sampleAt(qint64 msecsSinceEpoch) const;
    std::optional<TrendSample> newest() const;
    // Time of the oldest sample kept; none while the ring is empty.
    std::optional<qint64> oldestMsecs() const;

    // Monitor table the samples' monitor indexes refer to. Setting another
    // table (another drive model) clears the ring.
    void setMonitors(std::shared_ptr<const DRV_display_list> monitors);
    std::shared_ptr<const DRV_display_list> monitors() const;
    // Name of the running-frequency series, taken from the monitor table
    // entry that reads the same register; "" leaves the default.
    void setFrequencyName(const QString &name);
    QString frequencyName() const;
    // Display name of the model recorded, for the titles of pictures.
    void setModelName(const QString &name);
    QString modelName() const;

private:
    const TrendSample &atLocked(std::size_t i) const; // i from 0, the oldest kept
    std::size_t m_capacity;
    mutable std::mutex m_mutex;
    std::vector<TrendSample> m_samples;
    std::size_t m_next = 0; // slot of the next sample once the ring is full
    std::uint64_t m_total = 0;
    std::uint64_t m_generation = 0;
    std::shared_ptr<const DRV_display_list> m_monitors;
    QString m_frequencyName;
    QString m_modelName;
};
