#include "line_watch.h"

#include "master.h"
#include "serial_port.h"

#include <algorithm>

namespace linewatch {

namespace {

enum ValueIndex { StatusValue, FaultValue, FrequencyValue, ValueCount };

std::optional<std::uint16_t> &valueOf(StationState &state, int index)
{
    switch (index) {
    case FaultValue:
        return state.fault;
    case FrequencyValue:
        return state.frequency;
    default:
        return state.status;
    }
}

std::uint16_t registerOf(int index, std::uint16_t frequencyRegister)
{
    switch (index) {
    case FaultValue:
        return reg::Fault;
    case FrequencyValue:
        return frequencyRegister;
    default:
        return reg::Status;
    }
}

// The drive answered, refusing the read: it is there.
bool isRefusal(const QString &error)
{
    for (int code = 1; code <= 11; ++code) {
        if (error == ModbusMaster::exceptionText(code))
            return true;
    }
    return false;
}

// The master cannot ask at all (the port is closed for a scan or while the
// link starts anew, or it is gone): that says nothing of the station.
bool isLinkDown(const QString &error)
{
    return error == ModbusMaster::notOpenText() || error == noLinkText() || serialport::isGoneText(error);
}

} // namespace

Settings &settings()
{
    static Settings instance;
    return instance;
}

void LineWatch::setStations(const std::vector<std::uint8_t> &stations)
{
    std::lock_guard lock(m_mutex);
    std::vector<StationState> states;
    for (std::uint8_t station : stations) {
        if (std::any_of(states.begin(), states.end(), [station](const auto &s) { return s.station == station; }))
            continue;
        if (const StationState *known = find(station))
            states.push_back(*known);
        else
            states.emplace_back().station = station;
    }
    m_states = std::move(states);
    m_next = 0;
}

std::vector<std::uint8_t> LineWatch::stations() const
{
    std::lock_guard lock(m_mutex);
    std::vector<std::uint8_t> list;
    for (const StationState &state : m_states)
        list.push_back(state.station);
    return list;
}

std::size_t LineWatch::size() const
{
    std::lock_guard lock(m_mutex);
    return m_states.size();
}

std::vector<StationState> LineWatch::states() const
{
    std::lock_guard lock(m_mutex);
    return m_states;
}

void LineWatch::setChangedHandler(std::function<void()> handler)
{
    std::lock_guard lock(m_mutex);
    m_changed = std::move(handler);
}

StationState *LineWatch::find(std::uint8_t station)
{
    const auto at = std::find_if(
        m_states.begin(), m_states.end(), [station](const StationState &s) { return s.station == station; });
    return at == m_states.end() ? nullptr : &*at;
}

// The next station in turn that does not sit its turn out. Called under
// the lock.
std::optional<std::size_t> LineWatch::takeTurn(std::chrono::steady_clock::time_point now)
{
    for (std::size_t tried = 0; tried < m_states.size(); ++tried) {
        const std::size_t index = m_next % m_states.size();
        m_next = index + 1;
        const StationState &state = m_states[index];
        if (state.silent && now < state.askAgainAt)
            continue;
        return index;
    }
    return std::nullopt;
}

bool LineWatch::readNext(std::uint16_t frequencyRegister, const ReadAt &read, std::chrono::steady_clock::time_point now)
{
    std::uint8_t station = 0;
    int value = StatusValue;
    {
        std::lock_guard lock(m_mutex);
        const std::optional<std::size_t> turn = takeTurn(now);
        if (!turn)
            return false;
        StationState &state = m_states[*turn];
        // Without a drive profile there is no frequency register to ask.
        if (state.nextValue == FrequencyValue && frequencyRegister == 0)
            state.nextValue = StatusValue;
        station = state.station;
        value = state.nextValue;
    }
    // The link's lock, not the watch's, is held during the transaction.
    const ReadResult answer = read(station, registerOf(value, frequencyRegister));
    std::function<void()> changed;
    {
        std::lock_guard lock(m_mutex);
        StationState *state = find(station);
        if (!state)
            return true; // no longer listed
        ++state->reads;
        if (!answer.ok && isLinkDown(answer.error)) {
            // Known as before; the same value is asked at the next turn.
        } else if (answer.ok && !answer.values.isEmpty()) {
            state->silent = false;
            state->refusal.clear();
            valueOf(*state, value) = answer.values.first();
            state->nextValue = (value + 1) % ValueCount;
        } else if (!isRefusal(answer.error)) {
            // Asked again, for its run state, once the retry time is up.
            state->silent = true;
            state->askAgainAt = now + settings().silentRetry;
            state->nextValue = StatusValue;
        } else {
            state->silent = false;
            state->refusal = answer.error;
            valueOf(*state, value).reset();
            state->nextValue = (value + 1) % ValueCount;
        }
        changed = m_changed;
    }
    if (changed)
        changed();
    return true;
}

LineWatch &programLineWatch()
{
    static LineWatch watch;
    return watch;
}

} // namespace linewatch
