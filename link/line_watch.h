// Watching the drives on the line: the run state, fault code and running
// frequency of every listed station, read by the polling task between its
// own reads of the active drive. Each turn is one request to one station,
// the stations taking turns, each turn reading the next of its three
// values; so the active drive's cycle never carries more than one extra
// request. Widget-free: the line window shows what it holds.
#pragma once

#include "modbus.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace linewatch {

struct StationState {
    std::uint8_t station = 0;
    // The last request found nobody at this station.
    bool silent = false;
    std::optional<std::uint16_t> status; // 0x3000
    std::optional<std::uint16_t> fault; // 0x8000
    std::optional<std::uint16_t> frequency; // running frequency, 0.01 Hz
    QString refusal; // the drive's answer to a read it refused, else ""
    std::uint64_t reads = 0; // requests sent to this station
    // A silent station sits its turns out until then.
    std::chrono::steady_clock::time_point askAgainAt {};
    int nextValue = 0; // 0 status, 1 fault, 2 frequency
};

struct Settings {
    // Every listed station is read at least once within this time while
    // the polling task waits long (page hidden, active drive silent).
    std::chrono::milliseconds period { 1000 };
    // A station that did not answer is asked again after this time: each
    // try costs the line a time-out and the quiet after it.
    std::chrono::milliseconds silentRetry { 5000 };
    // Wait for a listed drive's answer. The drives of one line answer as
    // fast as the active one; a silent station holds the line up for this
    // and the quiet after it (twice this) instead of the link's time-out.
    std::chrono::milliseconds responseTimeout { 100 };
};
Settings &settings();

using ReadAt = std::function<ReadResult(std::uint8_t station, std::uint16_t address)>;

class LineWatch {
public:
    // The stations to watch, in the order shown; what is known of a station
    // listed before is kept.
    void setStations(const std::vector<std::uint8_t> &stations);
    void clear() { setStations({}); }
    std::vector<std::uint8_t> stations() const;
    std::size_t size() const;
    bool watching() const { return size() > 0; }
    std::vector<StationState> states() const;

    // One request to the station whose turn it is; false when none was made
    // (nothing listed, or every station sits out a turn).
    bool readNext(std::uint16_t frequencyRegister, const ReadAt &read,
        std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

    // Called on the reading thread after a read changed what is known.
    void setChangedHandler(std::function<void()> handler);

private:
    std::optional<std::size_t> takeTurn(std::chrono::steady_clock::time_point now);
    StationState *find(std::uint8_t station);

    mutable std::mutex m_mutex;
    std::vector<StationState> m_states;
    std::size_t m_next = 0;
    std::function<void()> m_changed;
};

// The program's watch, served by its polling task; empty while the line
// window is closed.
LineWatch &programLineWatch();

} // namespace linewatch
