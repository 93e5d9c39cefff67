#include "master.h"

#include "diag.h"
#include "line_trace.h"
#include "rtu_timing.h"
#include "serial_line.h"

#include <modbus/modbus.h>

#include <sys/ioctl.h>
#include <sys/poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <thread>

namespace {

QString errorText(int errorNumber)
{
    return QString::fromLocal8Bit(modbus_strerror(errorNumber));
}

std::uint32_t wholeSeconds(std::chrono::milliseconds t)
{
    return static_cast<std::uint32_t>(t.count() / 1000);
}
std::uint32_t restMicroseconds(std::chrono::milliseconds t)
{
    return static_cast<std::uint32_t>((t.count() % 1000) * 1000);
}

// A sleeping thread wakes some tens of microseconds after its deadline;
// the last stretch of a wait is spun so that a fast line keeps its pace.
constexpr std::chrono::microseconds kSpinStretch { 300 };

timespec timespecOf(std::chrono::nanoseconds d)
{
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(d);
    return { static_cast<std::time_t>(seconds.count()), static_cast<long>((d - seconds).count()) };
}

} // namespace

QString deviceNameFor(const QString &portName, DevicePlatform platform)
{
    if (platform == DevicePlatform::Windows) {
        if (portName.startsWith(QLatin1String("\\\\")))
            return portName;
        return QStringLiteral("\\\\.\\") + portName;
    }
    if (portName.startsWith(QLatin1Char('/')))
        return portName;
    return QStringLiteral("/dev/") + portName;
}

QString ModbusMaster::notOpenText()
{
    return QStringLiteral("Port not open");
}
QString ModbusMaster::timeoutText()
{
    return errorText(ETIMEDOUT);
}
QString ModbusMaster::echoMismatchText()
{
    return QStringLiteral("Answer does not echo the written address and value");
}
QString ModbusMaster::lineBusyText()
{
    return QStringLiteral("The line does not fall silent; request not sent");
}
QString ModbusMaster::exceptionText(int code)
{
    if (code >= MODBUS_EXCEPTION_ILLEGAL_FUNCTION && code < MODBUS_EXCEPTION_MAX)
        return errorText(MODBUS_ENOBASE + code);
    return QStringLiteral("exception code %1").arg(code);
}

ModbusMaster::ModbusMaster(const Modbusinis &settings)
    : m_settings(settings)
    , m_device(deviceNameFor(settings.Address))
    , m_configuredTimeout(linkTimings().responseTimeout)
    , m_responseTimeout(m_configuredTimeout)
{
    if (!settings.Parity.isEmpty())
        m_parity = settings.Parity.at(0).toUpper().toLatin1();
    m_silentInterval = rtu::silentInterval(settings.BaudRate, settings.DataBits, m_parity, settings.StopBits);
    const QByteArray device = m_device.toLocal8Bit();
    m_ctx = modbus_new_rtu(device.constData(), m_settings.BaudRate, m_parity, m_settings.DataBits, m_settings.StopBits);
    if (m_ctx) {
        modbus_set_error_recovery(m_ctx, MODBUS_ERROR_RECOVERY_NONE);
        applyResponseTimeout();
        modbus_set_byte_timeout(m_ctx, wholeSeconds(m_responseTimeout), restMicroseconds(m_responseTimeout));
    }
}

void ModbusMaster::applyResponseTimeout()
{
    modbus_set_response_timeout(m_ctx, wholeSeconds(m_responseTimeout), restMicroseconds(m_responseTimeout));
}

void ModbusMaster::setTimeouts(std::chrono::milliseconds response, std::chrono::milliseconds lineQuiet)
{
    std::lock_guard lock(m_mutex);
    m_configuredTimeout = m_responseTimeout = response;
    m_failureQuiet = lineQuiet;
    if (m_ctx) {
        applyResponseTimeout();
        modbus_set_byte_timeout(m_ctx, wholeSeconds(response), restMicroseconds(response));
    }
}

std::uint64_t ModbusMaster::strayFrames() const
{
    std::lock_guard lock(m_mutex);
    return m_strayFrames;
}

std::chrono::milliseconds ModbusMaster::responseTimeout() const
{
    std::lock_guard lock(m_mutex);
    std::uint32_t seconds = 0, microseconds = 0;
    if (!m_ctx || modbus_get_response_timeout(m_ctx, &seconds, &microseconds) != 0)
        return std::chrono::milliseconds { 0 };
    return std::chrono::milliseconds { seconds * 1000 + microseconds / 1000 };
}

ModbusMaster::~ModbusMaster()
{
    close();
    if (m_ctx)
        modbus_free(m_ctx);
}

QString ModbusMaster::open()
{
    std::lock_guard lock(m_mutex);
    if (m_open)
        return {};
    if (!m_ctx)
        return QStringLiteral("Invalid line settings");
    if (modbus_connect(m_ctx) != 0)
        return errorText(errno);
#if defined(__linux__)
    // libmodbus falls back to 9600 for rates without a termios constant.
    const int fd = modbus_get_socket(m_ctx);
    const bool rateSet = serialline::setBaudRate(fd, m_settings.BaudRate);
    const int actual = serialline::baudRate(fd);
    if (!rateSet || actual != m_settings.BaudRate) {
        modbus_close(m_ctx);
        return QStringLiteral("Baud rate %1 not accepted by the port (it runs at %2)")
            .arg(m_settings.BaudRate)
            .arg(actual);
    }
#endif
    modbus_flush(m_ctx);
    m_open = true;
    m_lastByteAt = Clock::now();
    m_guardUntil = {};
    m_lateAnswerPossible = false;
    return {};
}

void ModbusMaster::close()
{
    std::lock_guard lock(m_mutex);
    if (!m_open)
        return;
    // A late answer must not be left on the line for whoever opens the
    // port next (another run of the program, or vfdctl after vfdctl).
    m_lateAnswerPossible = false; // no later request to wait longer for
    if (Clock::now() < m_guardUntil)
        awaitSilentLine();
    modbus_close(m_ctx);
    m_open = false;
}

bool ModbusMaster::isOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_open;
}

int ModbusMaster::lineBaudRate() const
{
    std::lock_guard lock(m_mutex);
    if (!m_open)
        return 0;
#if defined(__linux__)
    return serialline::baudRate(modbus_get_socket(m_ctx));
#else
    return m_settings.BaudRate;
#endif
}

std::size_t ModbusMaster::bytesWaiting() const
{
    int count = 0;
    if (::ioctl(modbus_get_socket(m_ctx), FIONREAD, &count) != 0 || count < 0)
        return 0;
    return static_cast<std::size_t>(count);
}

// Reads and drops what waits in the input: bytes that answer nothing the
// master asked, or answer it too late. One burst is one stray frame.
void ModbusMaster::discardInput()
{
    const int fd = modbus_get_socket(m_ctx);
    std::uint8_t sink[256];
    bool any = false;
    for (std::size_t waiting = bytesWaiting(); waiting > 0; waiting = bytesWaiting()) {
        const ssize_t n = ::read(fd, sink, std::min(waiting, sizeof sink));
        if (n <= 0)
            break;
        linetrace::reportStray(sink, static_cast<std::size_t>(n));
        any = true;
    }
    if (!any)
        return;
    const auto now = Clock::now();
    if (!m_inStrayFrame || now - m_lastByteAt >= m_silentInterval)
        ++m_strayFrames;
    m_inStrayFrame = true;
    m_lastByteAt = now;
    if (m_lateAnswerPossible) {
        m_lateAnswerPossible = false;
        lengthenTimeout();
    }
}

// The drive answers, but after the time-out: wait longer for it from now
// on, once, and say so once.
void ModbusMaster::lengthenTimeout()
{
    if (m_responseTimeout > m_configuredTimeout || m_failureQuiet.count() > 0)
        return;
    m_responseTimeout = 2 * m_configuredTimeout;
    applyResponseTimeout();
    DLOG() << QStringLiteral("Answers arrive after the response time-out; waiting up to %1 ms from now on")
                  .arg(m_responseTimeout.count());
}

// True when input arrived before `deadline`; false when the line stayed
// silent until then.
bool ModbusMaster::waitForInput(Clock::time_point deadline)
{
    const int fd = modbus_get_socket(m_ctx);
    for (;;) {
        const auto now = Clock::now();
        if (now >= deadline)
            return bytesWaiting() > 0;
        if (deadline - now > kSpinStretch) {
            pollfd p { fd, POLLIN, 0 };
            const timespec rest = timespecOf(deadline - kSpinStretch - now);
            const int ready = ::ppoll(&p, 1, &rest, nullptr);
            if (ready > 0 && (p.revents & POLLIN))
                return true;
            if (ready > 0 || (ready < 0 && errno != EINTR)) {
                // A hung-up or failing port reports at once and for ever:
                // sleep instead of spinning on it.
                std::this_thread::sleep_until(deadline);
                return bytesWaiting() > 0;
            }
            continue;
        }
        if (bytesWaiting() > 0)
            return true;
    }
}

// Waits until the line has been silent for the silent interval and any
// guard after a failure has passed, discarding whatever arrives meanwhile.
// "" when the line is ready for a request.
QString ModbusMaster::awaitSilentLine()
{
    const auto giveUp = std::max(m_guardUntil, Clock::now()) + 2 * m_responseTimeout;
    for (;;) {
        discardInput();
        const auto ready = std::max(m_lastByteAt + m_silentInterval, m_guardUntil);
        if (ready > giveUp)
            return lineBusyText();
        if (!waitForInput(ready))
            return {};
    }
}

// After a failed request no request goes out until an answer to it, late
// by up to twice the response time-out, would have arrived and been
// discarded.
void ModbusMaster::guardLine()
{
    const auto quiet = m_failureQuiet.count() > 0 ? m_responseTimeout + m_failureQuiet : 2 * m_responseTimeout;
    m_guardUntil = std::max(m_guardUntil, m_requestSentAt + quiet);
}

// `answerLength`: bytes of a good answer with CRC, for when it can come.
ModbusMaster::Exchange ModbusMaster::exchange(
    const std::uint8_t *request, int length, std::uint8_t *answer, int answerLength)
{
    Exchange result;
    modbus_set_slave(m_ctx, request[0]);
    result.lineError = awaitSilentLine();
    if (!result.lineError.isEmpty())
        return result;
    m_inStrayFrame = false;
    m_lateAnswerPossible = false;
    m_requestSentAt = Clock::now();
    linetrace::Transaction trace(request, length);
    if (modbus_send_raw_request(m_ctx, request, length) < 0) {
        result.errorNumber = errno;
        m_lastByteAt = Clock::now();
        guardLine();
        trace.finish(answer, -1, result.errorNumber);
        return result;
    }
    // Watched for from shortly before a good answer can be complete, so
    // that it is taken as soon as it is there; libmodbus waits the rest of
    // the time-out, counted from the request.
    waitForInput(m_requestSentAt
        + rtu::characterTime(
            length + 2 + answerLength, m_settings.BaudRate, m_settings.DataBits, m_parity, m_settings.StopBits)
        + m_silentInterval);
    const auto left
        = std::chrono::duration_cast<std::chrono::microseconds>(m_requestSentAt + m_responseTimeout - Clock::now());
    const auto wait = std::max(left, std::chrono::microseconds { 1 });
    modbus_set_response_timeout(
        m_ctx, static_cast<std::uint32_t>(wait.count() / 1000000), static_cast<std::uint32_t>(wait.count() % 1000000));
    result.length = modbus_receive_confirmation(m_ctx, answer);
    result.errorNumber = errno;
    m_lastByteAt = Clock::now();
    applyResponseTimeout();
    if (result.length < 0) {
        guardLine();
        m_lateAnswerPossible = result.errorNumber == ETIMEDOUT;
    }
    if (trace.recording())
        trace.finish(answer, result.length, linetrace::answerError(request, answer, result.length, answerLength, result.errorNumber));
    return result;
}

ReadResult ModbusMaster::readHoldingRegisters(std::uint8_t station, std::uint16_t address, int count)
{
    std::lock_guard lock(m_mutex);
    ReadResult result;
    if (!m_open) {
        result.error = notOpenText();
        return result;
    }
    if (count < 1 || count > MODBUS_MAX_READ_REGISTERS) {
        result.error = errorText(EINVAL);
        return result;
    }
    const std::uint8_t request[6] = { station, MODBUS_FC_READ_HOLDING_REGISTERS,
        static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF),
        static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count & 0xFF) };
    std::uint8_t answer[MODBUS_RTU_MAX_ADU_LENGTH];
    const Exchange ex = exchange(request, sizeof request, answer, 5 + 2 * count);
    if (!ex.lineError.isEmpty()) {
        result.error = ex.lineError;
        return result;
    }
    if (ex.length < 0) {
        result.error = errorText(ex.errorNumber);
        return result;
    }
    // An RTU answer is station, function, data and two CRC bytes; libmodbus
    // has checked the CRC, and a foreign station gives length 0.
    if (ex.length == 5 && answer[0] == station && answer[1] == (MODBUS_FC_READ_HOLDING_REGISTERS | 0x80)) {
        result.error = exceptionText(answer[2]);
        return result;
    }
    const int dataBytes = 2 * count;
    if (ex.length != 3 + dataBytes + 2 || answer[0] != station || answer[1] != MODBUS_FC_READ_HOLDING_REGISTERS
        || answer[2] != dataBytes) {
        guardLine();
        result.error = errorText(ex.length > 0 && answer[0] == station ? EMBBADDATA : EMBBADSLAVE);
        return result;
    }
    result.ok = true;
    for (int i = 0; i < count; ++i)
        result.values.append(static_cast<std::uint16_t>((answer[3 + 2 * i] << 8) | answer[4 + 2 * i]));
    return result;
}

QString ModbusMaster::writeMultipleRegisters(
    std::uint8_t station, std::uint16_t address, const QList<std::uint16_t> &values)
{
    std::lock_guard lock(m_mutex);
    if (!m_open)
        return notOpenText();
    const int count = static_cast<int>(values.size());
    if (count < 1 || count > MODBUS_MAX_WRITE_REGISTERS)
        return errorText(EINVAL);
    std::uint8_t request[7 + 2 * MODBUS_MAX_WRITE_REGISTERS]
        = { station, MODBUS_FC_WRITE_MULTIPLE_REGISTERS, static_cast<std::uint8_t>(address >> 8),
              static_cast<std::uint8_t>(address & 0xFF), static_cast<std::uint8_t>(count >> 8),
              static_cast<std::uint8_t>(count & 0xFF), static_cast<std::uint8_t>(2 * count) };
    for (int i = 0; i < count; ++i) {
        request[7 + 2 * i] = static_cast<std::uint8_t>(values[i] >> 8);
        request[8 + 2 * i] = static_cast<std::uint8_t>(values[i] & 0xFF);
    }
    std::uint8_t answer[MODBUS_RTU_MAX_ADU_LENGTH];
    const Exchange ex = exchange(request, 7 + 2 * count, answer, 8);
    if (!ex.lineError.isEmpty())
        return ex.lineError;
    if (ex.length < 0)
        return errorText(ex.errorNumber);
    if (ex.length == 5 && answer[0] == station && answer[1] == (MODBUS_FC_WRITE_MULTIPLE_REGISTERS | 0x80))
        return exceptionText(answer[2]);
    // The answer repeats station, function, start address and count.
    const bool echoed = ex.length == 8 && std::equal(request, request + 6, answer);
    if (!echoed) {
        guardLine();
        return ex.length <= 0 || answer[0] != station ? errorText(EMBBADSLAVE) : echoMismatchText();
    }
    return {};
}

QString ModbusMaster::writeSingleRegister(std::uint8_t station, std::uint16_t address, std::uint16_t value)
{
    std::lock_guard lock(m_mutex);
    if (!m_open)
        return notOpenText();
    // The whole answer is compared with the request: libmodbus does not
    // check the echoed value.
    const std::uint8_t request[6] = { station, MODBUS_FC_WRITE_SINGLE_REGISTER, static_cast<std::uint8_t>(address >> 8),
        static_cast<std::uint8_t>(address & 0xFF), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value & 0xFF) };
    std::uint8_t answer[MODBUS_RTU_MAX_ADU_LENGTH];
    const Exchange ex = exchange(request, sizeof request, answer, 8);
    if (!ex.lineError.isEmpty())
        return ex.lineError;
    if (ex.length < 0)
        return errorText(ex.errorNumber);
    if (ex.length == 5 && answer[0] == station && answer[1] == (MODBUS_FC_WRITE_SINGLE_REGISTER | 0x80))
        return exceptionText(answer[2]);
    const bool echoed = ex.length == 8 && std::equal(request, request + 6, answer);
    if (!echoed) {
        guardLine();
        return ex.length <= 0 || answer[0] != station ? errorText(EMBBADSLAVE) : echoMismatchText();
    }
    return {};
}
