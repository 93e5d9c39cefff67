/*
 * Keeps the newest samples in a vector used as a circular buffer, which grows until the capacity
 * and then overwrites the oldest entry at m_next. m_total numbers the samples, so readers can ask
 * for everything after the last number they saw. atLocked maps an age index to a storage index.
 * One mutex guards every member.
 */
#include "trend_ring.h"

TrendRing::TrendRing(std::size_t capacity)
    : m_capacity(capacity == 0 ? 1 : capacity)
    , m_monitors(std::make_shared<DRV_display_list>())
{
}

void TrendRing::append(const TrendSample &sample)
{
    std::lock_guard lock(m_mutex);
    if (m_samples.size() < m_capacity) {
        m_samples.push_back(sample);
    } else {
        m_samples[m_next] = sample;
        // With capacity 3 and five appends, storage holds s3, s4, s2, and m_next is 2, pointing at
        // the oldest.
        m_next = (m_next + 1) % m_capacity;
    }
    ++m_total;
}

void TrendRing::clear()
{
    std::lock_guard lock(m_mutex);
    m_samples.clear();
    m_samples.shrink_to_fit();
    m_next = 0;
    m_total = 0;
    ++m_generation;
}

std::uint64_t TrendRing::generation() const
{
    std::lock_guard lock(m_mutex);
    return m_generation;
}

std::size_t TrendRing::size() const
{
    std::lock_guard lock(m_mutex);
    return m_samples.size();
}

std::uint64_t TrendRing::total() const
{
    std::lock_guard lock(m_mutex);
    return m_total;
}

std::vector<TrendSample> TrendRing::since(std::uint64_t &first) const
{
    std::lock_guard lock(m_mutex);
    const std::uint64_t oldest = m_total - m_samples.size();
    if (first < oldest || first > m_total)
        first = first > m_total ? m_total : oldest;
    const std::size_t count = static_cast<std::size_t>(m_total - first);
    std::vector<TrendSample> out;
    out.reserve(count);
    const std::size_t skip = static_cast<std::size_t>(first - oldest);
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(atLocked(skip + i));
    return out;
}

std::vector<TrendSample> TrendRing::all() const
{
    std::uint64_t first = 0;
    return since(first);
}

const TrendSample &TrendRing::atLocked(std::size_t i) const
{
    // The caller must hold the lock and have at least one sample, as the modulo divides by the
    // size.
    const std::size_t start = m_samples.size() < m_capacity ? 0 : m_next;
    return m_samples[(start + i) % m_samples.size()];
}

std::optional<TrendSample> TrendRing::sampleAt(qint64 msecsSinceEpoch) const
{
    std::lock_guard lock(m_mutex);
    // Samples are kept in the order of their times.
    std::size_t low = 0;
    std::size_t high = m_samples.size();
    // The search finds the first sample later than the moment, so equal times resolve to the last
    // of them. Times 10, 20, 30 and the moment 25 give the sample at 20.
    while (low < high) {
        const std::size_t mid = low + (high - low) / 2;
        if (atLocked(mid).msecsSinceEpoch <= msecsSinceEpoch)
            low = mid + 1;
        else
            high = mid;
    }
    if (low == 0)
        return std::nullopt;
    return atLocked(low - 1);
}

std::optional<TrendSample> TrendRing::newest() const
{
    std::lock_guard lock(m_mutex);
    if (m_samples.empty())
        return std::nullopt;
    return atLocked(m_samples.size() - 1);
}

std::optional<qint64> TrendRing::oldestMsecs() const
{
    std::lock_guard lock(m_mutex);
    if (m_samples.empty())
        return std::nullopt;
    return atLocked(0).msecsSinceEpoch;
}

void TrendRing::setMonitors(std::shared_ptr<const DRV_display_list> monitors)
{
    bool changed = false;
    {
        std::lock_guard lock(m_mutex);
        // Pointers are compared, not contents, so an equal copy of the table still clears the
        // ring.
        changed = monitors != m_monitors;
        m_monitors = std::move(monitors);
    }
    // clear takes the mutex itself, so it runs only after the lock is released.
    if (changed)
        clear();
}

std::shared_ptr<const DRV_display_list> TrendRing::monitors() const
{
    std::lock_guard lock(m_mutex);
    return m_monitors;
}

void TrendRing::setFrequencyName(const QString &name)
{
    std::lock_guard lock(m_mutex);
    m_frequencyName = name;
}

QString TrendRing::frequencyName() const
{
    std::lock_guard lock(m_mutex);
    return m_frequencyName;
}

void TrendRing::setModelName(const QString &name)
{
    std::lock_guard lock(m_mutex);
    m_modelName = name;
}

QString TrendRing::modelName() const
{
    std::lock_guard lock(m_mutex);
    return m_modelName;
}
