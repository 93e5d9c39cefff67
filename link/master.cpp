#include "master.h"

#include "diag.h"
#include "line_trace.h"
#include "net_port.h"
#include "port_system.h"
#include "rtu_frame.h"
#include "rtu_timing.h"

#include <modbus/modbus.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <set>

namespace {

QString errorText(int errorNumber)
{
    return QString::fromLocal8Bit(modbus_strerror(errorNumber));
}

std::uint32_t wholeSeconds(std::chrono::microseconds t)
{
    return static_cast<std::uint32_t>(t.count() / 1000000);
}
std::uint32_t restMicroseconds(std::chrono::microseconds t)
{
    return static_cast<std::uint32_t>(t.count() % 1000000);
}

// With the fine timer a sleeping thread wakes within a few microseconds
// of its deadline, on a loaded machine a little later; the last stretch of
// a wait is spun so that a fast line keeps its pace.
constexpr std::chrono::microseconds kSpinStretch { 50 };

using platform::sleepUntil;

std::mutex g_noticeMutex;
std::function<void(const QString &)> g_noticeHandler;

// Devices whose driver refused the low-latency request, said once each.
bool firstRefusalOf(const QString &device)
{
    static std::mutex mutex;
    static std::set<QString> said;
    std::lock_guard lock(mutex);
    return said.insert(device).second;
}

} // namespace

void setLinkNoticeHandler(std::function<void(const QString &)> handler)
{
    std::lock_guard lock(g_noticeMutex);
    g_noticeHandler = std::move(handler);
}

void linkNotice(const QString &text)
{
    DLOG() << text;
    std::function<void(const QString &)> handler;
    {
        std::lock_guard lock(g_noticeMutex);
        handler = g_noticeHandler;
    }
    if (handler)
        handler(text);
}

QString deviceNameFor(const QString &portName, DevicePlatform platform)
{
    if (netport::isNetworkPort(portName))
        return portName;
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
QString ModbusMaster::earlyAnswerText()
{
    return QStringLiteral("Answer before the request was on the line: another device's, discarded");
}
QString ModbusMaster::secondMasterText()
{
    return QStringLiteral("a second master is sending requests on the line (a PLC still connected?); its requests and "
                          "the answers to them are passed over");
}
QString ModbusMaster::otherTalkerText()
{
    return QStringLiteral("another device is talking on the line (two drives at one station, or a second master?)");
}
QString ModbusMaster::otherTransactionText(int transaction, int expected)
{
    return QStringLiteral("an answer to another request (transaction %1, expected %2)").arg(transaction).arg(expected);
}
QString ModbusMaster::notModbusText(int protocol)
{
    return QStringLiteral("not a Modbus answer (protocol id %1)").arg(protocol);
}
QString ModbusMaster::otherUnitText(int unit)
{
    return QStringLiteral("an answer from unit %1").arg(unit);
}
QString ModbusMaster::tooLongText(int length, int most)
{
    return QStringLiteral("an answer longer than the request can have (%1 bytes, at most %2)").arg(length).arg(most);
}
// Whether an error is one of the texts that name what was wrong with an
// answer, told by their fixed part.
bool ModbusMaster::namesWrongAnswer(const QString &error)
{
    static const QStringList wrongAnswer { otherTransactionText(0, 0).section(QLatin1Char('('), 0, 0),
        notModbusText(0).section(QLatin1Char('('), 0, 0), otherUnitText(0).section(QLatin1Char(' '), 0, 3),
        tooLongText(0, 0).section(QLatin1Char('('), 0, 0) };
    return std::any_of(
        wrongAnswer.begin(), wrongAnswer.end(), [&error](const QString &start) { return error.startsWith(start); });
}
QString ModbusMaster::lateGatewayAnswerText()
{
    return QStringLiteral("a late answer from the gateway was discarded");
}
bool ModbusMaster::isLineFailure(const QString &error)
{
    static const QStringList corrupt { timeoutText(), notOpenText(), lineBusyText(), earlyAnswerText(),
        errorText(EMBBADCRC), errorText(EMBBADDATA), errorText(EMBBADSLAVE), errorText(EIO), errorText(ECONNRESET),
        // A gateway's word for a drive behind it that did not answer.
        exceptionText(MODBUS_EXCEPTION_GATEWAY_PATH), exceptionText(MODBUS_EXCEPTION_GATEWAY_TARGET) };
    return corrupt.contains(error) || serialport::isGoneText(error) || namesWrongAnswer(error);
}
bool ModbusMaster::isCorruptAnswer(const QString &error)
{
    static const QStringList corrupt { errorText(EMBBADCRC), errorText(EMBBADDATA), errorText(EMBBADSLAVE) };
    return corrupt.contains(error) || namesWrongAnswer(error);
}
QString ModbusMaster::exceptionText(int code)
{
    // libmodbus's words for a gateway's two exceptions do not say that the
    // gateway speaks, nor what the engineer can do.
    if (code == MODBUS_EXCEPTION_GATEWAY_TARGET)
        return QStringLiteral("the gateway got no answer from the drive at this station (gateway target device "
                              "failed to respond: is a drive at this station, and are the gateway's line settings "
                              "the drive's?)");
    if (code == MODBUS_EXCEPTION_GATEWAY_PATH)
        return QStringLiteral("the gateway cannot pass the request to its line now (gateway path unavailable: the "
                              "line is busy, or the gateway has no route to this station)");
    if (code >= MODBUS_EXCEPTION_ILLEGAL_FUNCTION && code < MODBUS_EXCEPTION_MAX)
        return errorText(MODBUS_ENOBASE + code);
    return QStringLiteral("exception code %1").arg(code);
}

namespace {

modbus_t *newNetworkContext(const netport::Address &address)
{
    // The socket is connected by the master itself (a time-out of its own,
    // plain words for what failed) and handed to libmodbus, which frames
    // the requests and checks the answers: MBAP or RTU with its CRC.
    if (address.framing == netport::Framing::ModbusTcp)
        return modbus_new_tcp_pi(address.host.toLocal8Bit().constData(), QByteArray::number(address.port).constData());
    return modbus_new_rtu("/dev/null", 9600, 'N', 8, 1);
}

} // namespace

ModbusMaster::ModbusMaster(const Modbusinis &settings)
    : m_settings(settings)
    , m_device(deviceNameFor(settings.Address))
    , m_configuredTimeout(linkTimings().responseTimeout)
    , m_responseTimeout(m_configuredTimeout)
{
    if (!settings.Parity.isEmpty())
        m_parity = settings.Parity.at(0).toUpper().toLatin1();
    if (netport::isNetworkPort(settings.Address)) {
        const auto address = netport::parseAddress(settings.Address, m_addressError);
        if (address) {
            m_netAddress = *address;
            m_transport
                = address->framing == netport::Framing::ModbusTcp ? Transport::ModbusTcp : Transport::RtuOverTcp;
            m_ctx = newNetworkContext(m_netAddress);
        } else {
            m_transport = Transport::RtuOverTcp; // no context: opening says why
        }
        m_configuredTimeout = m_responseTimeout = linkTimings().networkResponseTimeout;
        m_silentInterval = std::chrono::nanoseconds { 0 };
    } else {
        m_silentInterval = rtu::silentInterval(settings.BaudRate, settings.DataBits, m_parity, settings.StopBits);
        const QByteArray device = m_device.toLocal8Bit();
        m_ctx = modbus_new_rtu(
            device.constData(), m_settings.BaudRate, m_parity, m_settings.DataBits, m_settings.StopBits);
    }
    if (m_ctx) {
        modbus_set_error_recovery(m_ctx, MODBUS_ERROR_RECOVERY_NONE);
        applyResponseTimeout();
        disableByteTimeout();
    }
}

// Without a time-out between bytes libmodbus waits for the whole answer
// within the response time-out: an answer trickled byte by byte cannot
// hold a request past it.
void ModbusMaster::disableByteTimeout()
{
    modbus_set_byte_timeout(m_ctx, 0, 0);
}

void ModbusMaster::applyResponseTimeout()
{
    modbus_set_response_timeout(m_ctx, wholeSeconds(m_responseTimeout), restMicroseconds(m_responseTimeout));
}

void ModbusMaster::setTimeouts(std::chrono::microseconds response, std::chrono::microseconds lineQuiet)
{
    std::lock_guard lock(m_mutex);
    m_configuredTimeout = m_responseTimeout = response;
    m_failureQuiet = lineQuiet;
    if (m_ctx) {
        applyResponseTimeout();
        disableByteTimeout();
    }
}

std::chrono::steady_clock::time_point ModbusMaster::lineHeardAt() const
{
    std::lock_guard lock(m_mutex);
    return m_lastByteAt;
}

void ModbusMaster::continueSilence(std::chrono::steady_clock::time_point since)
{
    std::lock_guard lock(m_mutex);
    if (m_open && m_strayFrames == 0 && m_counters.requests == 0 && since < m_lastByteAt)
        m_lastByteAt = since;
}

std::uint64_t ModbusMaster::strayFrames() const
{
    std::lock_guard lock(m_mutex);
    return m_strayFrames;
}

std::uint64_t ModbusMaster::doubtfulFrames() const
{
    std::lock_guard lock(m_mutex);
    return m_doubtfulFrames;
}

std::uint64_t ModbusMaster::secondMasterRequests() const
{
    std::lock_guard lock(m_mutex);
    return m_secondMasterRequests;
}

std::uint64_t ModbusMaster::otherTalkerCount() const
{
    std::lock_guard lock(m_mutex);
    return m_otherTalker;
}

ModbusMaster::Counters ModbusMaster::counters() const
{
    std::lock_guard lock(m_mutex);
    Counters counters = m_counters;
    counters.strayFrames = m_strayFrames;
    return counters;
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
    return openLocked(m_device);
}

QString ModbusMaster::openLocked(const QString &device)
{
    if (!m_addressError.isEmpty())
        return m_addressError;
    if (!m_ctx)
        return QStringLiteral("Invalid line settings");
    if (isNetwork())
        return connectNetwork();
    if (const QString busy = serialport::PortLock::checkLockFile(device); !busy.isEmpty())
        return busy;
    if (modbus_connect(m_ctx) != 0) {
        const int failure = platform::lastOpenError();
        if (failure == EACCES || failure == EPERM)
            return serialport::permissionText(device);
        if (failure == EBUSY)
            return serialport::inUseText(device, serialport::lockTableHolder(device));
        if (failure == ENOENT || failure == ENODEV || failure == ENXIO)
            return serialport::noSuchPortText(device);
        return QStringLiteral("cannot open %1: %2").arg(device, errorText(failure));
    }
    const int fd = modbus_get_socket(m_ctx);
    if (const QString busy = m_lock.take(fd, device); !busy.isEmpty()) {
        modbus_close(m_ctx);
        return busy;
    }
#if defined(__linux__) || defined(_WIN32)
    // libmodbus falls back to 9600 for rates without a termios constant
    // (on Windows: without a CBR_ constant).
    const bool rateSet = platform::setBaudRate(port(), m_settings.BaudRate);
    const int actual = platform::baudRate(port());
    if (!rateSet || actual != m_settings.BaudRate) {
        closePort();
        return QStringLiteral("Baud rate %1 not accepted by the port (it runs at %2)")
            .arg(m_settings.BaudRate)
            .arg(actual);
    }
#endif
    // USB adapters hold received bytes for up to 16 ms unless asked not to.
    if (!serialport::requestLowLatency(fd) && firstRefusalOf(device))
        DLOG() << QStringLiteral("%1: the driver does not take the low-latency request").arg(device);
    if (const QString stable = serialport::stableNameOf(device); !stable.isEmpty())
        m_stableName = stable;
    m_open = true;
    m_openedPath = device;
    m_wireRule = m_settings.wireCheck == WireCheck::On
        || (m_settings.wireCheck == WireCheck::Auto && !serialport::isVirtualPort(device));
    // What waits in the input answers nothing this master asked (a late
    // answer to another program or master). It is read and counted frame by
    // frame rather than flushed: a flush would drop what comes in between
    // looking and flushing without a word.
    m_lastAnswerGood = false;
    m_lastAnswer.clear();
    m_lastRequest.clear();
    m_copiesSeen = false;
    discardInput();
    closeBurst();
    startFresh();
    return {};
}

// A port just opened or connected: no failure, guard or answer behind it.
void ModbusMaster::startFresh()
{
    m_gone = false;
    m_lastByteAt = Clock::now();
    m_guardUntil = {};
    m_lateAnswerPossible = false;
    m_lastAnswerGood = false;
    m_resync = false;
}

// No lock, line settings or latency for a network port: its line, if any,
// is the device server's.
QString ModbusMaster::connectNetwork()
{
    QString error;
    const int fd = netport::connectTo(m_netAddress, linkTimings().connectTimeout, error);
    if (fd < 0)
        return error;
    modbus_set_socket(m_ctx, fd);
    m_open = true;
    m_wireRule = false; // a network port has no time on a line
    startFresh();
    return {};
}

int ModbusMaster::wireBaudRate() const
{
    return isNetwork() ? 0 : m_settings.BaudRate;
}

void ModbusMaster::closePort()
{
    m_lock.release();
    if (isNetwork()) {
        // The master's own socket; libmodbus's RTU side would close a
        // serial handle in its place on Windows.
        if (const int socket = modbus_get_socket(m_ctx); socket >= 0)
            platform::closeSocket(socket);
        modbus_set_socket(m_ctx, -1);
        return;
    }
    modbus_close(m_ctx);
}

void ModbusMaster::close()
{
    std::lock_guard lock(m_mutex);
    if (!m_open)
        return;
    // A late answer must not be left on the line for whoever opens the
    // port next (another run of the program, or vfdctl after vfdctl).
    m_lateAnswerPossible = false; // no later request to wait longer for
    // A new connection never carries what was sent on this one.
    if (!isNetwork() && Clock::now() < m_guardUntil)
        awaitSilentLine();
    if (m_open)
        closePort();
    m_open = false;
}

bool ModbusMaster::isOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_open;
}

bool ModbusMaster::isGone() const
{
    std::lock_guard lock(m_mutex);
    return m_gone;
}

bool ModbusMaster::checksWireTime() const
{
    std::lock_guard lock(m_mutex);
    return m_open && m_wireRule && !isNetwork();
}

int ModbusMaster::lineBaudRate() const
{
    std::lock_guard lock(m_mutex);
    if (!m_open || isNetwork())
        return 0;
#if defined(__linux__) || defined(_WIN32)
    return platform::baudRate(port());
#else
    return m_settings.BaudRate;
#endif
}

std::uint64_t ModbusMaster::reopenings() const
{
    std::lock_guard lock(m_mutex);
    return m_reopenings;
}

// The port stops spinning the line's waits and keeps nothing open: the
// device is gone, or a new one will take its name.
void ModbusMaster::markGone()
{
    if (m_gone)
        return;
    m_gone = true;
    if (m_open)
        closePort();
    m_open = false;
    linkNotice(serialport::goneText(m_device));
}

// True (and the port marked gone) when a failed call means that the port
// hung up or its device vanished.
bool ModbusMaster::checkGone(int errorNumber)
{
    if (m_gone)
        return true;
    if (isNetwork()) {
        if (netport::meansConnectionLost(errorNumber))
            markGone();
        return m_gone;
    }
    // The node opened, which after a reopen through the stable name may be
    // another than the port's first name.
    if (serialport::meansPortGone(errorNumber) || !serialport::deviceExists(m_openedPath))
        markGone();
    return m_gone;
}

QString ModbusMaster::reopen()
{
    std::lock_guard lock(m_mutex);
    if (!m_gone)
        return {};
    if (isNetwork()) {
        if (const QString error = connectNetwork(); !error.isEmpty())
            return error;
        ++m_reopenings;
        linkNotice(QStringLiteral("the port %1 is back: link reopened").arg(m_device));
        return {};
    }
    // An adapter plugged in again may get another device name, and its old
    // name another adapter; its stable name follows the adapter itself.
    const QString path = m_stableName.isEmpty() ? m_device : m_stableName;
    if (!serialport::deviceExists(path))
        return serialport::goneText(m_device);
    const QByteArray name = path.toLocal8Bit();
    modbus_t *fresh
        = modbus_new_rtu(name.constData(), m_settings.BaudRate, m_parity, m_settings.DataBits, m_settings.StopBits);
    if (!fresh)
        return serialport::goneText(m_device);
    modbus_free(m_ctx);
    m_ctx = fresh;
    modbus_set_error_recovery(m_ctx, MODBUS_ERROR_RECOVERY_NONE);
    applyResponseTimeout();
    disableByteTimeout();
    if (const QString error = openLocked(path); !error.isEmpty())
        return error;
    ++m_reopenings;
    linkNotice(QStringLiteral("the port %1 is back: link reopened").arg(m_device));
    return {};
}

void ModbusMaster::noteOtherTalker()
{
    ++m_otherTalker;
    if (m_otherTalkerSaid)
        return;
    m_otherTalkerSaid = true;
    linkNotice(otherTalkerText());
}

std::size_t ModbusMaster::bytesWaiting()
{
    if (!m_open)
        return 0;
    int error = 0;
    const std::optional<std::size_t> count = platform::bytesWaiting(port(), error);
    if (!count) {
        checkGone(error);
        return 0;
    }
    return *count;
}

// Reads and drops what waits in the input: bytes that answer nothing the
// master asked, or answer it too late. One burst is one stray frame.
void ModbusMaster::discardInput()
{
    std::size_t discarded = 0;
    if (isNetwork()) {
        // What comes in one burst on a stream is looked at as one.
        closeBurst();
        discarded = drainNetwork(&m_strayBurst);
    } else {
        std::uint8_t sink[kAnswerCapacity];
        for (std::size_t waiting = bytesWaiting(); waiting > 0; waiting = bytesWaiting()) {
            int error = 0;
            const long n = platform::readWaiting(port(), sink, std::min(waiting, sizeof sink), error);
            if (n <= 0) {
                checkGone(n == 0 ? ECONNRESET : error); // a hung-up line reads as its end
                break;
            }
            // Bytes after a silence begin another burst: the one before is
            // looked at on its own.
            if (discarded == 0 && !m_strayBurst.empty() && Clock::now() - m_lastByteAt >= m_silentInterval)
                closeBurst();
            linetrace::reportStray(sink, static_cast<std::size_t>(n));
            m_strayBurst.insert(m_strayBurst.end(), sink, sink + n);
            discarded += static_cast<std::size_t>(n);
        }
    }
    if (discarded == 0)
        return;
    const auto now = Clock::now();
    m_inStrayFrame = true;
    m_lastByteAt = now;
    if (m_lateAnswerPossible) {
        m_lateAnswerPossible = false;
        lengthenTimeout();
        if (m_transport == Transport::ModbusTcp && !m_lateGatewaySaid) {
            m_lateGatewaySaid = true;
            linkNotice(lateGatewayAnswerText());
        }
    }
}

// Reads what waits on a network port without waiting (one call when
// nothing does); the bytes read, added to `keep` when given. A connection
// the peer closed marks the port gone.
std::size_t ModbusMaster::drainNetwork(std::vector<std::uint8_t> *keep)
{
    if (!m_open)
        return 0;
    std::uint8_t sink[kAnswerCapacity];
    std::size_t discarded = 0;
    for (;;) {
        int error = 0;
        const long n = platform::receiveWaiting(port(), sink, sizeof sink, error);
        if (n > 0) {
            linetrace::reportStray(sink, static_cast<std::size_t>(n));
            if (keep)
                keep->insert(keep->end(), sink, sink + n);
            discarded += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && error == EINTR)
            continue;
        if (n == 0 || (error != EAGAIN && error != EWOULDBLOCK))
            checkGone(n == 0 ? ECONNRESET : error);
        return discarded;
    }
}

bool ModbusMaster::isCopyOfLastAnswer(const std::uint8_t *frame, std::size_t length) const
{
    return !m_lastAnswer.empty() && length == m_lastAnswer.size()
        && std::equal(m_lastAnswer.begin(), m_lastAnswer.end(), frame);
}

// Whether a frame is the answer to the second master's request that has
// not been answered yet: its station and function, and its length.
bool ModbusMaster::answersForeignRequest(const std::uint8_t *frame, std::size_t length) const
{
    if (!m_foreignRequest || length < 4 || frame[0] != m_foreignRequest->station)
        return false;
    if (frame[1] == (m_foreignRequest->function | 0x80))
        return length == 5;
    return frame[1] == m_foreignRequest->function && length == m_foreignRequest->answerLength;
}

void ModbusMaster::noteSecondMaster(const std::uint8_t *frame)
{
    ++m_secondMasterRequests;
    ForeignRequest request;
    request.station = frame[0];
    request.function = frame[1];
    // The answer to a read carries the registers asked for; a write's
    // answer is its first six bytes and the CRC.
    const int count = (frame[4] << 8) | frame[5];
    request.answerLength = frame[1] == MODBUS_FC_WRITE_MULTIPLE_REGISTERS ? 8 : 5 + 2 * static_cast<std::size_t>(count);
    // The drive answers it within its response time, as it answers ours.
    request.until = Clock::now() + m_responseTimeout;
    m_foreignRequest = request;
    if (m_secondMasterSaid)
        return;
    m_secondMasterSaid = true;
    linkNotice(secondMasterText());
}

// Looks at the unasked bytes collected since the last look, frame by frame:
// each is counted; all but copies of the last answer are doubtful. Returns
// the doubtful frames.
int ModbusMaster::closeBurst()
{
    if (m_strayBurst.empty())
        return 0;
    std::vector<std::uint8_t> bytes;
    bytes.swap(m_strayBurst);
    m_inStrayFrame = false;
    // A frame (station, function, CRC at least) in the silence after a good
    // answer: another device answered too.
    if (m_lastAnswerGood && bytes.size() >= 4)
        noteOtherTalker();
    m_lastAnswerGood = false;
    // A gateway's frames carry a header of their own: a burst is one frame.
    const std::vector<rtu::FrameSpan> frames = m_transport == Transport::ModbusTcp
        ? std::vector<rtu::FrameSpan> { { 0, bytes.size(), rtu::FrameKind::Noise } }
        : rtu::splitFrames(bytes.data(), bytes.size());
    int doubtful = 0;
    for (const rtu::FrameSpan &frame : frames) {
        const std::uint8_t *at = bytes.data() + frame.offset;
        ++m_strayFrames;
        // A copy of the last answer confirms it; bytes too few for any
        // answer (noise) cannot have been an answer displaced by another.
        if (isCopyOfLastAnswer(at, frame.length)) {
            m_copiesSeen = true;
            continue;
        }
        if (frame.kind == rtu::FrameKind::Noise && frame.length < 5)
            continue;
        if (frame.kind == rtu::FrameKind::Request)
            noteSecondMaster(at);
        else if (answersForeignRequest(at, frame.length))
            m_foreignRequest.reset();
        ++doubtful;
    }
    m_doubtfulFrames += static_cast<std::uint64_t>(doubtful);
    // Even a copy behind the last answer may mean that it was taken before
    // the drive's own: its time does not count as the drive's.
    m_unconfirmedTime.reset();
    return doubtful;
}

// The last answer's time, once nothing doubtful came behind it for as long
// as a true answer could still follow (settle, awaitQuiet).
void ModbusMaster::confirmAnswerTime()
{
    if (!m_unconfirmedTime)
        return;
    m_transactionTimes[m_transactionCount++ % m_transactionTimes.size()] = *m_unconfirmedTime;
    m_unconfirmedTime.reset();
}

// When the line is free for a request: the silent interval after the last
// byte, the guard after a failure, the answer to a second master's request.
ModbusMaster::Clock::time_point ModbusMaster::lineFreeAt() const
{
    auto free = std::max(m_lastByteAt + m_silentInterval, m_guardUntil);
    if (m_foreignRequest)
        free = std::max(free, m_foreignRequest->until);
    return free;
}

// How long after an answer the drive's true answer may still come when a
// frame was taken in its place: the longest of the recent transactions.
std::chrono::nanoseconds ModbusMaster::settleSpan() const
{
    Clock::duration longest {};
    for (std::size_t i = 0; i < std::min(m_transactionCount, m_transactionTimes.size()); ++i)
        longest = std::max(longest, m_transactionTimes[i]);
    if (longest == Clock::duration {})
        longest = m_responseTimeout / 4;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(longest) + m_silentInterval;
}

void ModbusMaster::settle()
{
    std::lock_guard lock(m_mutex);
    if (!m_open)
        return;
    const auto until = m_lastByteAt + settleSpan();
    while (m_open && waitForInput(until))
        discardInput();
    closeBurst();
    confirmAnswerTime();
}

bool ModbusMaster::awaitQuiet()
{
    std::lock_guard lock(m_mutex);
    if (!m_open)
        return false;
    const auto quiet = 2 * settleSpan();
    const auto giveUp = Clock::now() + std::max<Clock::duration>(20 * quiet, 4 * m_responseTimeout);
    for (;;) {
        discardInput();
        if (!m_open)
            return false;
        const auto ready = std::max(lineFreeAt(), m_lastByteAt + quiet);
        if (ready > giveUp) {
            closeBurst();
            return false;
        }
        if (waitForInput(m_strayBurst.empty() ? ready : m_lastByteAt + m_silentInterval))
            continue;
        closeBurst();
        if (!m_open)
            return false;
        if (std::max(lineFreeAt(), m_lastByteAt + quiet) <= Clock::now()) {
            confirmAnswerTime();
            return true;
        }
    }
}

// The drive answers, but after the time-out: wait longer for it from now
// on, once, and say so once.
void ModbusMaster::lengthenTimeout()
{
    if (m_responseTimeout > m_configuredTimeout || m_failureQuiet)
        return;
    m_responseTimeout = 2 * m_configuredTimeout;
    applyResponseTimeout();
    DLOG() << QStringLiteral("Answers arrive after the response time-out; waiting up to %1 ms from now on")
                  .arg(std::chrono::duration_cast<std::chrono::milliseconds>(m_responseTimeout).count());
}

// True when input arrived before `deadline`; false when the line stayed
// silent until then. The last stretch of the wait is spun on the clock,
// since the request goes out at the deadline; input during it is seen at
// the deadline.
bool ModbusMaster::waitForInput(Clock::time_point deadline)
{
    for (;;) {
        if (!m_open)
            return false;
        const auto now = Clock::now();
        if (now >= deadline)
            return bytesWaiting() > 0;
        if (deadline - now <= kSpinStretch) {
            while (Clock::now() < deadline) { }
            continue;
        }
        const platform::WaitResult seen = platform::waitForInput(port(), deadline - kSpinStretch);
        if (seen.input && bytesWaiting() > 0)
            return true;
        if (seen.input && closedByPeer())
            return false;
        if (seen.hungUp) {
            // A hung-up port reports at once and for ever.
            checkGone(EIO);
            return false;
        }
        if (seen.failed) {
            checkGone(seen.error);
            sleepUntil(deadline);
            return false;
        }
    }
}

// A connection the peer closed reads as input without bytes: the port is
// gone, as a serial port that hangs up is.
bool ModbusMaster::closedByPeer()
{
    if (!isNetwork() || bytesWaiting() > 0 || !netport::peerClosed(modbus_get_socket(m_ctx)))
        return false;
    checkGone(ECONNRESET);
    return true;
}

// The answer in the form the checks read: station first, no CRC or
// header. A Modbus TCP answer, its header checked on receiving, loses it;
// -1 for none.
int ModbusMaster::answerAdu(std::uint8_t *answer, int length)
{
    if (length < 0)
        return -1;
    if (m_transport != Transport::ModbusTcp)
        return std::max(0, length - 2);
    if (length < 8)
        return 0;
    std::memmove(answer, answer + 6, static_cast<std::size_t>(length - 6));
    return length - 6;
}

// Waits for the first bytes of the answer, at most until `giveUp`, and
// says whether they came before `earliestAnswer`, as the moment of waking
// shows: such bytes cannot be the answer. When only a part of a good answer
// is in, it sleeps until the rest can be there, so that the answer is read
// in one go: a transaction costs the thread one or two wake-ups.
bool ModbusMaster::earlyInput(Clock::time_point earliestAnswer, Clock::time_point giveUp, int answerLength)
{
    for (;;) {
        const auto now = Clock::now();
        if (!m_open || now >= giveUp)
            return false;
        const platform::WaitResult seen = platform::waitForInput(port(), giveUp);
        if (seen.hungUp) {
            // A hung-up port reports at once and for ever.
            checkGone(EIO);
            return false;
        }
        if (seen.input && closedByPeer())
            return false;
        if (seen.input) {
            const auto woken = Clock::now();
            const std::size_t waiting = bytesWaiting();
            if (woken < earliestAnswer && waiting > 0)
                return true;
            const int missing = answerLength - static_cast<int>(waiting);
            // The silence after a whole answer counts from here, not from
            // when it has been read.
            if (missing <= 0)
                m_answerInAt = Clock::now();
            else
                sleepUntil(std::min(giveUp,
                    woken
                        + rtu::characterTime(
                            missing, wireBaudRate(), m_settings.DataBits, m_parity, m_settings.StopBits)));
            return false;
        }
        if (seen.failed) {
            checkGone(seen.error);
            return false;
        }
    }
}

// Reads and drops what arrives until `earliestAnswer`; bytes that arrive
// after it are left for the answer.
void ModbusMaster::discardEarlyInput(Clock::time_point earliestAnswer)
{
    discardInput();
    for (;;) {
        const auto now = Clock::now();
        if (!m_open || now >= earliestAnswer)
            return;
        const platform::WaitResult seen = platform::waitForInput(port(), earliestAnswer);
        if (!(seen.input || seen.hungUp) || Clock::now() >= earliestAnswer)
            return;
        if (seen.hungUp) {
            checkGone(EIO);
            return;
        }
        discardInput();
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
        if (m_gone)
            return serialport::goneText(m_device);
        if (lineFreeAt() > giveUp) {
            closeBurst();
            return lineBusyText();
        }
        // No silent interval on the network: what came until now is gone.
        if (isNetwork() && lineFreeAt() <= Clock::now())
            return {};
        if (waitForInput(m_strayBurst.empty() ? lineFreeAt() : m_lastByteAt + m_silentInterval))
            continue;
        if (m_gone)
            return serialport::goneText(m_device);
        // What came is looked at before the request goes out: a second
        // master's request holds ours back until its answer has passed.
        closeBurst();
        if (lineFreeAt() <= Clock::now())
            return {};
    }
}

// After a failed request no request goes out until an answer to it, late
// by up to twice the response time-out, would have arrived and been
// discarded.
void ModbusMaster::guardLine()
{
    // A gateway's late answer carries the transaction id of its request.
    if (m_transport == Transport::ModbusTcp)
        return;
    const std::chrono::microseconds quiet = m_requestTimeout ? 2 * *m_requestTimeout
        : m_failureQuiet                                     ? m_responseTimeout + *m_failureQuiet
                                                             : 2 * m_responseTimeout;
    m_guardUntil = std::max(m_guardUntil, m_requestSentAt + quiet);
}

void ModbusMaster::countOutcome(const Exchange &result)
{
    ++m_counters.requests;
    if (result.length >= 0)
        ++m_counters.answered;
    else if (result.errorNumber == ETIMEDOUT)
        ++m_counters.timeouts;
    else
        ++m_counters.faulty;
}

namespace {

// Whether an RTU answer (`adu` bytes without CRC) can answer the request:
// an exception of its function, or the shape of its function's answer.
bool answerFits(const std::uint8_t *request, const std::uint8_t *answer, int adu)
{
    if (adu < 3 || answer[0] != request[0])
        return false;
    if (answer[1] == (request[1] | 0x80))
        return adu == 3;
    if (answer[1] != request[1])
        return false;
    switch (request[1]) {
    case MODBUS_FC_READ_HOLDING_REGISTERS: {
        const int count = (request[4] << 8) | request[5];
        return adu == 3 + 2 * count && answer[2] == 2 * count;
    }
    case MODBUS_FC_WRITE_SINGLE_REGISTER:
    case MODBUS_FC_WRITE_MULTIPLE_REGISTERS:
        return adu == 6 && std::equal(request, request + 6, answer);
    default:
        return true;
    }
}

} // namespace

// A Modbus TCP stream out of step (an answer cut off by its deadline, a
// header that cannot be one) is connected anew, so that the gateway's next
// answer starts a frame; false, and the port gone, when that fails.
bool ModbusMaster::resyncNetwork()
{
    m_resync = false;
    closePort();
    m_open = false;
    if (connectNetwork().isEmpty())
        return true;
    markGone();
    return false;
}

// Sends a request on a network port, framed by the master: the MBAP header
// with the next transaction id, or the CRC. A connection the peer closed
// fails the send with EPIPE instead of raising SIGPIPE.
int ModbusMaster::sendNetwork(const std::uint8_t *request, int length)
{
    std::uint8_t frame[6 + kAnswerCapacity];
    int size = 0;
    if (m_transport == Transport::ModbusTcp) {
        ++m_transaction;
        const std::uint8_t header[6]
            = { static_cast<std::uint8_t>(m_transaction >> 8), static_cast<std::uint8_t>(m_transaction & 0xFF), 0, 0,
                  static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length & 0xFF) };
        std::memcpy(frame, header, sizeof header);
        std::memcpy(frame + 6, request, static_cast<std::size_t>(length));
        size = 6 + length;
    } else {
        const std::uint16_t crc = rtu::crc16(request, static_cast<std::size_t>(length));
        std::memcpy(frame, request, static_cast<std::size_t>(length));
        frame[length] = static_cast<std::uint8_t>(crc & 0xFF);
        frame[length + 1] = static_cast<std::uint8_t>(crc >> 8);
        size = length + 2;
    }
    int sent = 0;
    while (sent < size) {
        int error = 0;
        const long n = platform::sendNoSignal(port(), frame + sent, static_cast<std::size_t>(size - sent), error);
        if (n < 0 && error == EINTR)
            continue;
        if (n < 0)
            return -1;
        sent += static_cast<int>(n);
    }
    return sent;
}

// Reads at most `most` bytes of what has come, waiting for the first until
// `deadline`: their count, 0 when nothing came by then, -1 and
// `errorNumber` when the connection failed or the peer closed it.
int ModbusMaster::receiveSome(std::uint8_t *into, int most, Clock::time_point deadline, int &errorNumber)
{
    for (;;) {
        const platform::WaitResult seen = platform::waitForInput(port(), deadline);
        if (seen.failed) {
            errorNumber = seen.error;
            return -1;
        }
        if (!seen.input && !seen.hungUp) {
            if (Clock::now() < deadline)
                continue; // cut short by a signal
            return 0;
        }
        int error = 0;
        const long n = platform::receiveWaiting(port(), into, static_cast<std::size_t>(most), error);
        if (n > 0)
            return static_cast<int>(n);
        if (n < 0 && (error == EAGAIN || error == EWOULDBLOCK || error == EINTR))
            continue;
        errorNumber = n == 0 ? ECONNRESET : error;
        return -1;
    }
}

// A whole Modbus TCP answer to another request than the one in progress,
// `have` bytes of it read into `answer`: its remaining bytes are read and
// dropped, and what was read beyond it moves to the front. A late answer to
// a request that timed out shows the gateway answering after the time-out.
void ModbusMaster::skipForeignAnswer(std::uint8_t *answer, int &have, int frameLength, Clock::time_point deadline)
{
    const auto transaction = static_cast<std::uint16_t>((answer[0] << 8) | answer[1]);
    linetrace::reportStray(answer, static_cast<std::size_t>(std::min(have, frameLength)));
    ++m_strayFrames;
    if (have >= frameLength) {
        std::memmove(answer, answer + frameLength, static_cast<std::size_t>(have - frameLength));
        have -= frameLength;
    } else {
        std::uint8_t sink[kAnswerCapacity];
        int missing = frameLength - have;
        while (missing > 0) {
            int errorNumber = 0;
            const int n = receiveSome(sink, missing, deadline, errorNumber);
            if (n <= 0)
                break;
            linetrace::reportStray(sink, static_cast<std::size_t>(n));
            missing -= n;
        }
        // Its rest, if the deadline came first, would be read as a header.
        m_resync = m_resync || missing > 0;
        have = 0;
    }
    const auto behind = static_cast<std::uint16_t>(m_transaction - transaction);
    if (behind == 0 || behind >= 0x8000)
        return; // never asked: not a late answer
    if (m_timedOutTransaction == transaction)
        lengthenTimeout();
    if (!m_lateGatewaySaid) {
        m_lateGatewaySaid = true;
        linkNotice(lateGatewayAnswerText());
    }
}

// Receives the answer to the network request just sent, whole, by
// `deadline`. A good answer is read in one step: its length is known from
// the request. The header (Modbus TCP) or the function and byte count (RTU
// frames) tell the length of another answer; one longer than the request
// can have is refused unread. On a gateway an answer to another request is
// skipped and the wait goes on; another protocol or unit fails the
// request. `answerLength`: bytes of a good answer as an RTU frame.
void ModbusMaster::receiveNetwork(
    Exchange &result, std::uint8_t station, std::uint8_t *answer, int answerLength, Clock::time_point deadline)
{
    const bool tcp = m_transport == Transport::ModbusTcp;
    const int most = tcp ? answerLength - 2 + 6 : answerLength;
    int want = most;
    int have = 0;
    QString foreign; // why an answer seen meanwhile was not the one
    auto refuse = [&](const QString &why, bool framesLost) {
        linetrace::reportStray(answer, static_cast<std::size_t>(have));
        drainNetwork();
        m_inStrayFrame = true;
        m_resync = m_resync || (tcp && framesLost);
        result.lineError = why;
    };
    for (;;) {
        if (have < want) {
            const int n = receiveSome(answer + have, want - have, deadline, result.errorNumber);
            if (n < 0)
                return;
            if (n == 0) {
                result.errorNumber = ETIMEDOUT;
                if (have > 0)
                    linetrace::reportStray(answer, static_cast<std::size_t>(have));
                else if (!foreign.isEmpty())
                    result.lineError = foreign;
                // The rest of an answer cut off by its deadline would come
                // where the next answer's header is read.
                m_resync = m_resync || (tcp && have > 0);
                return;
            }
            have += n;
        }
        int frameLength = 0;
        if (tcp) {
            if (have < 8)
                continue;
            const int transaction = (answer[0] << 8) | answer[1];
            const int protocol = (answer[2] << 8) | answer[3];
            frameLength = 6 + ((answer[4] << 8) | answer[5]);
            if (protocol != 0)
                return refuse(notModbusText(protocol), true);
            if (frameLength < 9 || frameLength > kAnswerCapacity)
                return refuse(tooLongText(frameLength, most), true);
            if (transaction != m_transaction) {
                foreign = otherTransactionText(transaction, m_transaction);
                skipForeignAnswer(answer, have, frameLength, deadline);
                want = most;
                continue;
            }
            if (answer[6] != station)
                return refuse(otherUnitText(answer[6]), have < frameLength);
        } else {
            if (have < 3)
                continue;
            const std::uint8_t function = answer[1];
            if (function & 0x80)
                frameLength = 5;
            else if (function == MODBUS_FC_READ_HOLDING_REGISTERS)
                frameLength = 5 + answer[2];
            else if (function == MODBUS_FC_WRITE_SINGLE_REGISTER || function == MODBUS_FC_WRITE_MULTIPLE_REGISTERS)
                frameLength = 8;
            else
                return refuse(errorText(EMBBADDATA), false);
        }
        if (frameLength > most)
            return refuse(tooLongText(frameLength, most), have < frameLength);
        want = frameLength;
        if (have >= want)
            break;
    }
    if (have > want) {
        // Bytes behind a short answer, read with it: another frame.
        linetrace::reportStray(answer + want, static_cast<std::size_t>(have - want));
        ++m_strayFrames;
    }
    if (!tcp && !rtu::crcMatches(answer, static_cast<std::size_t>(want))) {
        result.errorNumber = EMBBADCRC;
        m_inStrayFrame = true;
        return;
    }
    result.length = want;
}

// `answerLength`: bytes of a good answer with CRC, for when it can come.
ModbusMaster::Exchange ModbusMaster::exchange(
    const std::uint8_t *request, int length, std::uint8_t *answer, int answerLength)
{
    Exchange result;
    platform::useFineTimer();
    if (!isNetwork())
        modbus_set_slave(m_ctx, request[0]);
    if (m_resync && !resyncNetwork()) {
        result.lineError = serialport::goneText(m_device);
        return result;
    }
    result.lineError = awaitSilentLine();
    if (!result.lineError.isEmpty())
        return result;
    m_inStrayFrame = false;
    m_lateAnswerPossible = false;
    m_lastAnswerGood = false;
    m_answerInAt.reset();
    m_requestSentAt = Clock::now();
    linetrace::Transaction trace(request, length);
    const int baud = wireBaudRate();
    const int sent = isNetwork() ? sendNetwork(request, length) : modbus_send_raw_request(m_ctx, request, length);
    if (sent < 0) {
        result.errorNumber = errno;
        m_lastByteAt = Clock::now();
        if (checkGone(result.errorNumber))
            result.lineError = serialport::goneText(m_device);
        else
            guardLine();
        trace.finish(answer, -1, result.errorNumber);
        return result;
    }
    const auto timeout = m_requestTimeout.value_or(m_responseTimeout);
    if (isNetwork()) {
        receiveNetwork(result, request[0], answer, answerLength, m_requestSentAt + timeout);
        m_lastByteAt = Clock::now();
        if (!result.lineError.isEmpty() && result.errorNumber != ETIMEDOUT) {
            ++m_counters.requests;
            ++m_counters.faulty;
            guardLine();
            trace.finish(answer, -1, EMBBADDATA);
            return result;
        }
    } else {
        // Counted from before the write: a thread held up after writing must
        // not take a timely answer for an early one. libmodbus reads the answer
        // that has begun, and waits the rest of the time-out, counted from the
        // request.
        const auto requestOnLine = rtu::characterTime(length, baud, m_settings.DataBits, m_parity, m_settings.StopBits);
        const auto earliestAnswer = m_wireRule ? m_requestSentAt + requestOnLine : m_requestSentAt;
        // Frames that came for others while this request waited for its answer.
        bool passedOver = false;
        for (;;) {
            if (earlyInput(earliestAnswer, m_requestSentAt + timeout, answerLength)) {
                // The drive cannot have had the whole request yet: whatever
                // comes until it can is another device's, and looked at whole.
                noteOtherTalker();
                passedOver = true;
                discardEarlyInput(earliestAnswer);
                closeBurst();
                continue;
            }
            if (m_gone) {
                result.lineError = serialport::goneText(m_device);
                trace.finish(answer, -1, EIO);
                return result;
            }
            // Nothing came within the time-out: the line has been silent since
            // the request ended (or since the last frame passed over), which
            // counts towards the silence before the next one.
            const bool silent = bytesWaiting() == 0 && Clock::now() >= m_requestSentAt + timeout;
            if (silent) {
                // A port that hung up just now reads as silent too.
                const bool hungUp = platform::hasHungUp(port());
                result.errorNumber = !hungUp ? ETIMEDOUT : EIO;
                if (!passedOver)
                    m_lastByteAt = m_requestSentAt + requestOnLine;
                break;
            }
            const auto left
                = std::chrono::duration_cast<std::chrono::microseconds>(m_requestSentAt + timeout - Clock::now());
            const auto wait = std::max(left, std::chrono::microseconds { 1 });
            modbus_set_response_timeout(m_ctx, static_cast<std::uint32_t>(wait.count() / 1000000),
                static_cast<std::uint32_t>(wait.count() % 1000000));
            result.length = modbus_receive_confirmation(m_ctx, answer);
            result.errorNumber = errno;
            m_lastByteAt = m_answerInAt && result.length == answerLength ? *m_answerInAt : Clock::now();
            if (result.length <= 0)
                break;
            const auto frameLength = static_cast<std::size_t>(result.length);
            if (answerFits(request, answer, result.length - 2)) {
                // On a line that repeats answers, the last answer once more
                // for another request may be its copy, with the true answer
                // still to come: the read is doubtful.
                if (m_copiesSeen && isCopyOfLastAnswer(answer, frameLength)
                    && !std::equal(request, request + length, m_lastRequest.begin(), m_lastRequest.end()))
                    ++m_doubtfulFrames;
                m_lastAnswer.assign(answer, answer + frameLength);
                m_lastRequest.assign(request, request + length);
                // Counted towards the drive's answer time only once the line
                // stayed clean behind it: a frame taken early in the true
                // answer's place must not make the listening after reads short.
                if (passedOver)
                    m_unconfirmedTime.reset();
                else
                    m_unconfirmedTime = m_lastByteAt - m_requestSentAt;
                break;
            }
            // A frame that cannot answer this request: a copy of the last
            // answer, or the answer to a second master's request, is passed
            // over and the answer awaited on; anything else fails the request.
            const bool copy = isCopyOfLastAnswer(answer, frameLength);
            m_copiesSeen = m_copiesSeen || copy;
            const bool foreign = !copy && answersForeignRequest(answer, frameLength);
            if (!copy && !foreign)
                break;
            ++m_strayFrames;
            if (foreign) {
                ++m_doubtfulFrames;
                m_foreignRequest.reset();
            }
            linetrace::reportStray(answer, frameLength);
            passedOver = true;
            m_answerInAt.reset();
            result.length = -1;
        }
        applyResponseTimeout();
    }
    result.adu = answerAdu(answer, result.length);
    if (linetrace::lineWatchReadsHere())
        ++m_counters.lineWatchReads;
    else
        countOutcome(result);
    if (result.length < 0) {
        if (checkGone(result.errorNumber)) {
            result.lineError = serialport::goneText(m_device);
            trace.finish(answer, -1, result.errorNumber);
            return result;
        }
        guardLine();
        // Another station's answer after a shortened wait tells nothing of
        // the link's own time-out.
        m_lateAnswerPossible = result.errorNumber == ETIMEDOUT && !m_requestTimeout;
        if (m_lateAnswerPossible && m_transport == Transport::ModbusTcp)
            m_timedOutTransaction = m_transaction;
    }
    if (trace.recording()) {
        // The trace reads every answer as an RTU frame: a Modbus TCP answer
        // is shown as the frame a serial line would carry.
        std::vector<std::uint8_t> framed;
        int tracedLength = result.length;
        const std::uint8_t *traced = answer;
        if (m_transport == Transport::ModbusTcp && result.adu > 0) {
            framed = rtu::frame(answer, static_cast<std::size_t>(result.adu));
            traced = framed.data();
            tracedLength = static_cast<int>(framed.size());
        }
        trace.finish(traced, tracedLength,
            linetrace::answerError(request, traced, tracedLength, answerLength, result.errorNumber));
    }
    return result;
}

ReadResult ModbusMaster::readHoldingRegisters(std::uint8_t station, std::uint16_t address, int count)
{
    std::lock_guard lock(m_mutex);
    return readLocked(station, address, count);
}

ReadResult ModbusMaster::readHoldingRegistersWithin(
    std::uint8_t station, std::uint16_t address, std::chrono::milliseconds timeout)
{
    std::lock_guard lock(m_mutex);
    // A late answer of another station cannot pass for an answer of the
    // next station asked; one of this master's own station could, so its
    // reads keep the whole time-out and the quiet after it.
    if (station != m_settings.InverterAddress)
        m_requestTimeout = std::min<std::chrono::microseconds>(timeout, m_responseTimeout);
    ReadResult result = readLocked(station, address, 1);
    m_requestTimeout.reset();
    return result;
}

ReadResult ModbusMaster::readLocked(std::uint8_t station, std::uint16_t address, int count)
{
    ReadResult result;
    if (!m_open) {
        result.error = closedText();
        return result;
    }
    if (count < 1 || count > MODBUS_MAX_READ_REGISTERS) {
        result.error = errorText(EINVAL);
        return result;
    }
    const std::uint8_t request[6] = { station, MODBUS_FC_READ_HOLDING_REGISTERS,
        static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address & 0xFF),
        static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count & 0xFF) };
    std::uint8_t answer[kAnswerCapacity];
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
    if (ex.adu == 3 && answer[0] == station && answer[1] == (MODBUS_FC_READ_HOLDING_REGISTERS | 0x80)) {
        result.error = exceptionText(answer[2]);
        return result;
    }
    const int dataBytes = 2 * count;
    if (ex.adu > 3 + dataBytes) {
        guardLine();
        result.error = tooLongText(ex.length, 5 + dataBytes + (m_transport == Transport::ModbusTcp ? 4 : 0));
        return result;
    }
    if (ex.adu != 3 + dataBytes || answer[0] != station || answer[1] != MODBUS_FC_READ_HOLDING_REGISTERS
        || answer[2] != dataBytes) {
        guardLine();
        result.error = errorText(ex.adu > 0 && answer[0] == station ? EMBBADDATA : EMBBADSLAVE);
        return result;
    }
    result.ok = true;
    m_lastAnswerGood = true;
    for (int i = 0; i < count; ++i)
        result.values.append(static_cast<std::uint16_t>((answer[3 + 2 * i] << 8) | answer[4 + 2 * i]));
    return result;
}

// Why a request cannot go out on a port that is not open.
QString ModbusMaster::closedText() const
{
    return m_gone ? serialport::goneText(m_device) : notOpenText();
}

// The answer to a write repeats the first six bytes of its request
// (station, function, address, then the value or the count); "" when it
// does, the error otherwise.
QString ModbusMaster::writeAnswerError(const Exchange &ex, const std::uint8_t *request, const std::uint8_t *answer)
{
    if (!ex.lineError.isEmpty())
        return ex.lineError;
    if (ex.length < 0)
        return errorText(ex.errorNumber);
    const std::uint8_t station = request[0];
    if (ex.adu == 3 && answer[0] == station && answer[1] == (request[1] | 0x80))
        return exceptionText(answer[2]);
    const bool echoed = ex.adu == 6 && std::equal(request, request + 6, answer);
    if (ex.adu > 6) {
        guardLine();
        return tooLongText(ex.length, m_transport == Transport::ModbusTcp ? 12 : 8);
    }
    if (!echoed) {
        guardLine();
        return ex.adu <= 0 || answer[0] != station ? errorText(EMBBADSLAVE) : echoMismatchText();
    }
    m_lastAnswerGood = true;
    return {};
}

QString ModbusMaster::writeMultipleRegisters(
    std::uint8_t station, std::uint16_t address, const QList<std::uint16_t> &values)
{
    std::lock_guard lock(m_mutex);
    if (!m_open)
        return closedText();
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
    std::uint8_t answer[kAnswerCapacity];
    const Exchange ex = exchange(request, 7 + 2 * count, answer, 8);
    // The answer repeats station, function, start address and count.
    return writeAnswerError(ex, request, answer);
}

QString ModbusMaster::writeSingleRegister(std::uint8_t station, std::uint16_t address, std::uint16_t value)
{
    std::lock_guard lock(m_mutex);
    if (!m_open)
        return closedText();
    // The whole answer is compared with the request: libmodbus does not
    // check the echoed value.
    const std::uint8_t request[6] = { station, MODBUS_FC_WRITE_SINGLE_REGISTER, static_cast<std::uint8_t>(address >> 8),
        static_cast<std::uint8_t>(address & 0xFF), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value & 0xFF) };
    std::uint8_t answer[kAnswerCapacity];
    const Exchange ex = exchange(request, sizeof request, answer, 8);
    return writeAnswerError(ex, request, answer);
}
