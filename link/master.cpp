#include "master.h"

#include "line_trace.h"
#include "rtu_timing.h"
#include "serial_line.h"

#include <modbus/modbus.h>

#include <sys/poll.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace {

QString errorText(int errorNumber)
{
    return QString::fromLocal8Bit(modbus_strerror(errorNumber));
}

// Errors after which bytes of the failed answer may still be on the way.
bool lineMayCarryLeftovers(int errorNumber)
{
    return errorNumber == ETIMEDOUT || errorNumber == EMBBADCRC || errorNumber == EMBBADDATA
        || errorNumber == EMBBADSLAVE || errorNumber == EMBMDATA || errorNumber == EMBBADEXC;
}

std::uint32_t wholeSeconds(std::chrono::milliseconds t)
{
    return static_cast<std::uint32_t>(t.count() / 1000);
}
std::uint32_t restMicroseconds(std::chrono::milliseconds t)
{
    return static_cast<std::uint32_t>((t.count() % 1000) * 1000);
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
QString ModbusMaster::echoMismatchText()
{
    return QStringLiteral("Answer does not echo the written address and value");
}

ModbusMaster::ModbusMaster(const Modbusinis &settings)
    : m_settings(settings)
    , m_device(deviceNameFor(settings.Address))
    , m_responseTimeout(linkTimings().responseTimeout)
    , m_lineQuiet(linkTimings().lineQuiet)
{
    if (!settings.Parity.isEmpty())
        m_parity = settings.Parity.at(0).toUpper().toLatin1();
    m_silentInterval = rtu::silentInterval(settings.BaudRate, settings.DataBits, m_parity, settings.StopBits);
    const QByteArray device = m_device.toLocal8Bit();
    m_ctx = modbus_new_rtu(device.constData(), m_settings.BaudRate, m_parity, m_settings.DataBits, m_settings.StopBits);
    if (m_ctx) {
        modbus_set_error_recovery(m_ctx, MODBUS_ERROR_RECOVERY_NONE);
        modbus_set_response_timeout(m_ctx, wholeSeconds(m_responseTimeout), restMicroseconds(m_responseTimeout));
        modbus_set_byte_timeout(m_ctx, wholeSeconds(m_responseTimeout), restMicroseconds(m_responseTimeout));
    }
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
    m_lineIdleSince = std::chrono::steady_clock::now();
    return {};
}

void ModbusMaster::close()
{
    std::lock_guard lock(m_mutex);
    if (!m_open)
        return;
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

void ModbusMaster::setTimeouts(std::chrono::milliseconds response, std::chrono::milliseconds lineQuiet)
{
    std::lock_guard lock(m_mutex);
    m_responseTimeout = response;
    m_lineQuiet = lineQuiet;
    if (m_ctx) {
        modbus_set_response_timeout(m_ctx, wholeSeconds(response), restMicroseconds(response));
        modbus_set_byte_timeout(m_ctx, wholeSeconds(response), restMicroseconds(response));
    }
}

void ModbusMaster::setStation(std::uint8_t station)
{
    modbus_set_slave(m_ctx, station);
}

void ModbusMaster::waitSilentInterval()
{
    std::this_thread::sleep_until(m_lineIdleSince + m_silentInterval);
}

void ModbusMaster::markLineIdle()
{
    m_lineIdleSince = std::chrono::steady_clock::now();
}

// Waits until no byte has arrived for the quiet time, discarding what
// comes, then flushes: the rest of a late or broken answer must not be
// read as the answer to the next request.
void ModbusMaster::recoverLine()
{
    const int fd = modbus_get_socket(m_ctx);
    const auto giveUp = std::chrono::steady_clock::now() + 4 * m_responseTimeout + 4 * m_lineQuiet;
    std::uint8_t sink[256];
    while (std::chrono::steady_clock::now() < giveUp) {
        pollfd p { fd, POLLIN, 0 };
        const int ready = ::poll(&p, 1, static_cast<int>(m_lineQuiet.count()));
        if (ready <= 0 || !(p.revents & POLLIN))
            break;
        const ssize_t n = ::read(fd, sink, sizeof sink);
        if (n <= 0)
            break;
        linetrace::reportStray(sink, static_cast<std::size_t>(n));
    }
    modbus_flush(m_ctx);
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
    setStation(station);
    waitSilentInterval();
    std::uint16_t values[MODBUS_MAX_READ_REGISTERS];
    const int rc = linetrace::readRegisters(m_ctx, station, address, count, values);
    const int errorNumber = errno;
    if (rc < 0) {
        result.error = errorText(errorNumber);
        if (lineMayCarryLeftovers(errorNumber))
            recoverLine();
        markLineIdle();
        return result;
    }
    markLineIdle();
    result.ok = true;
    for (int i = 0; i < rc; ++i)
        result.values.append(values[i]);
    return result;
}

QString ModbusMaster::writeSingleRegister(std::uint8_t station, std::uint16_t address, std::uint16_t value)
{
    std::lock_guard lock(m_mutex);
    if (!m_open)
        return notOpenText();
    setStation(station);
    waitSilentInterval();
    // Sent raw so that the whole answer can be compared with the request:
    // libmodbus does not check the echoed value.
    const std::uint8_t request[6] = { station, MODBUS_FC_WRITE_SINGLE_REGISTER, static_cast<std::uint8_t>(address >> 8),
        static_cast<std::uint8_t>(address & 0xFF), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value & 0xFF) };
    std::uint8_t answer[MODBUS_RTU_MAX_ADU_LENGTH];
    const int rc = linetrace::exchange(m_ctx, request, sizeof request, answer);
    const int errorNumber = errno;
    if (rc < 0) {
        if (lineMayCarryLeftovers(errorNumber))
            recoverLine();
        markLineIdle();
        return errorText(errorNumber);
    }
    const bool echoed = rc == 8 && std::equal(request, request + 6, answer);
    if (!echoed) {
        recoverLine();
        markLineIdle();
        return rc > 0 && answer[0] != station ? errorText(EMBBADSLAVE) : echoMismatchText();
    }
    markLineIdle();
    return {};
}
