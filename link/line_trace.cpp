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
    if (!g_observed.load(std::memory_order_acquire))
        return nullptr;
    std::lock_guard lock(g_observerMutex);
    return g_observer;
}

// Sends and receives; the length of a valid answer or -1 with the errno.
int exchangeUnreported(modbus_t *ctx, const std::uint8_t *adu, int aduLength, std::uint8_t *answer, int &error)
{
    if (modbus_send_raw_request(ctx, adu, aduLength) < 0) {
        error = errno;
        return -1;
    }
    const int length = modbus_receive_confirmation(ctx, answer);
    error = answerError(adu, answer, length, -1, errno);
    return length;
}

} // namespace

Transaction::Transaction(const std::uint8_t *adu, int aduLength)
    : m_observer(currentObserver())
{
    if (!m_observer)
        return;
    m_exchange.request = rtu::frame(adu, static_cast<std::size_t>(aduLength));
    m_exchange.sentAt = Clock::now();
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
        return code > 0 && code < MODBUS_EXCEPTION_MAX ? MODBUS_ENOBASE + code : EMBBADEXC;
    }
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
    return g_observed.load(std::memory_order_relaxed);
}

void reportStray(const std::uint8_t *bytes, std::size_t count)
{
    if (count == 0)
        return;
    if (const auto observer = currentObserver())
        observer->strayDiscarded(Stray { Bytes(bytes, bytes + count), Clock::now() });
}

int exchange(modbus_t *ctx, const std::uint8_t *adu, int aduLength, std::uint8_t *answer)
{
    Transaction recorder(adu, aduLength);
    int error = 0;
    const int length = exchangeUnreported(ctx, adu, aduLength, answer, error);
    recorder.finish(answer, length, error);
    errno = error;
    return error ? -1 : length;
}

int readRegisters(modbus_t *ctx, std::uint8_t station, std::uint16_t address, int count, std::uint16_t *values)
{
    const std::uint8_t adu[6] = { station, MODBUS_FC_READ_HOLDING_REGISTERS, static_cast<std::uint8_t>(address >> 8),
        static_cast<std::uint8_t>(address & 0xFF), static_cast<std::uint8_t>(count >> 8),
        static_cast<std::uint8_t>(count & 0xFF) };
    Transaction recorder(adu, sizeof adu);
    std::uint8_t answer[MODBUS_RTU_MAX_ADU_LENGTH];
    int error = 0;
    const int length = exchangeUnreported(ctx, adu, sizeof adu, answer, error);
    // Station, function, byte count, the values, CRC.
    if (error == 0 && (answer[2] != 2 * count || length != 5 + 2 * count))
        error = EMBBADDATA;
    recorder.finish(answer, length, error);
    errno = error;
    if (error)
        return -1;
    for (int i = 0; i < count; ++i)
        values[i] = static_cast<std::uint16_t>((answer[3 + 2 * i] << 8) | answer[4 + 2 * i]);
    return count;
}

} // namespace linetrace
