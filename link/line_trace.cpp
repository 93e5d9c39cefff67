/*
 * Hands each transaction on the line, and every stray byte, to a single observer. setObserver
 * swaps the shared observer under a mutex and mirrors in an atomic flag whether one is set, so
 * currentObserver skips the lock while none is. A Transaction holds its own reference from
 * construction to finish(), so it reports to the observer it started with. ScanTries and
 * LineWatchReads are scoped thread-local markers on the exchanges a thread starts.
 */
#include "line_trace.h"

#include "rtu_frame.h"

#include <modbus/modbus.h>

#include <atomic>
#include <cerrno>
#include <mutex>

namespace linetrace {

namespace {

std::atomic<bool> g_observed { false };
std::mutex g_observerMutex;
std::shared_ptr<Observer> g_observer;

std::shared_ptr<Observer> currentObserver()
{
    // The acquire pairs with the release store in setObserver.
    if (!g_observed.load(std::memory_order_acquire))
        return nullptr;
    std::lock_guard lock(g_observerMutex);
    return g_observer;
}

} // namespace

namespace {

thread_local bool scanTriesHere = false;
thread_local bool lineWatchHere = false;

} // namespace

// The outer value is saved and restored on destruction, so markers nest and the flag clears only
// when the outermost one ends.
ScanTries::ScanTries()
    : m_outer(scanTriesHere)
{
    scanTriesHere = true;
}

ScanTries::~ScanTries()
{
    scanTriesHere = m_outer;
}

LineWatchReads::LineWatchReads()
    : m_outer(lineWatchHere)
{
    lineWatchHere = true;
}

LineWatchReads::~LineWatchReads()
{
    lineWatchHere = m_outer;
}

bool lineWatchReadsHere()
{
    return lineWatchHere;
}

Transaction::Transaction(const std::uint8_t *adu, int aduLength)
    : m_observer(currentObserver())
{
    if (!m_observer)
        return;
    m_exchange.scanTry = scanTriesHere;
    m_exchange.lineWatch = lineWatchHere;
    // The request is framed again with its CRC, so the Exchange holds the bytes as sent.
    m_exchange.request = rtu::frame(adu, static_cast<std::size_t>(aduLength));
    m_exchange.sentAt = Clock::now();
    // System-clock time gives the shown time; steady-clock time gives a round trip that clock
    // changes cannot skew.
    m_started = std::chrono::steady_clock::now();
}

void Transaction::finish(const std::uint8_t *answer, int length, int error)
{
    if (!m_observer)
        return;
    m_exchange.roundTrip
        = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - m_started);
    if (length > 0)
        m_exchange.answer.assign(answer, answer + length);
    m_exchange.error = error;
    m_observer->exchanged(m_exchange);
    // The reference is dropped here, so a second finish() reports nothing.
    m_observer.reset();
}

int answerError(const std::uint8_t *adu, const std::uint8_t *answer, int length, int expectedLength, int receiveError)
{
    if (length < 0)
        return receiveError;
    // libmodbus gives 0 for a frame from another station.
    if (length < 4 || answer[0] != adu[0])
        return EMBBADSLAVE;
    if (answer[1] == (adu[1] | 0x80)) {
        const int code = answer[2];
        // For example, answer 01 83 02 to a read gives MODBUS_ENOBASE + 2; a code of 0, or one at
        // or above MODBUS_EXCEPTION_MAX, gives EMBBADEXC.
        return code > 0 && code < MODBUS_EXCEPTION_MAX ? MODBUS_ENOBASE + code : EMBBADEXC;
    }
    // An expectedLength of 0 or less skips the size check.
    if (answer[1] != adu[1] || (expectedLength > 0 && length != expectedLength))
        return EMBBADDATA;
    return 0;
}

void setObserver(std::shared_ptr<Observer> observer)
{
    std::lock_guard lock(g_observerMutex);
    g_observer = std::move(observer);
    g_observed.store(g_observer != nullptr, std::memory_order_release);
}

bool observed()
{
    // Relaxed: the flag here is only a quick hint.
    return g_observed.load(std::memory_order_relaxed);
}

void reportStray(const std::uint8_t *bytes, std::size_t count)
{
    if (count == 0)
        return;
    if (const auto observer = currentObserver())
        observer->strayDiscarded(Stray { Bytes(bytes, bytes + count), Clock::now(), scanTriesHere });
}

} // namespace linetrace
