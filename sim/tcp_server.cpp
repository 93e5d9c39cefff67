#include "tcp_server.h"

#include "rtu_frame.h"

#include <modbus/modbus.h>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

namespace sim {

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

constexpr int kMbapLength = 6; // transaction, protocol, length; the unit follows
constexpr std::size_t kMaxMbapLength = 1 + 253; // unit and the largest PDU
// The bytes of one frame follow each other within this; a frame left
// unfinished longer is garbage and dropped, as a drive drops a broken frame.
constexpr std::chrono::milliseconds kFrameGap { 100 };
// Input held for a connection whose answer is still on its way; beyond it
// the connection is not read until the answer has gone.
constexpr std::size_t kInputLimit = 1024;
// How long no connection is taken after the descriptor table was found
// full and the connection could not even be dropped.
constexpr std::chrono::milliseconds kAcceptPause { 100 };
constexpr int kListenBacklog = SOMAXCONN;

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

int openReserve()
{
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

std::uint16_t word(const Bytes &bytes, std::size_t at)
{
    return static_cast<std::uint16_t>((bytes[at] << 8) | bytes[at + 1]);
}

int msUntil(Clock::time_point when, Clock::time_point now)
{
    if (when <= now)
        return 0;
    // Rounded up: waking before the time only costs another round.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(when - now).count());
}

} // namespace

struct TcpServer::Shared {
    struct Connection {
        int fd = -1;
        Bytes input; // received, not yet a whole request
        Bytes output; // an answer the socket has not taken yet
        Clock::time_point heardAt; // last byte, or the end of the last answer
        std::optional<Clock::time_point> answerAt; // an answer waits for its time
        Bytes answer;
        bool busy() const { return answerAt || !output.empty(); }
    };
    // What the serving thread takes of the settings each round.
    struct Settings {
        std::chrono::milliseconds replyDelay { 0 };
        std::size_t maxConnections = kDefaultMaxConnections;
        std::chrono::milliseconds idleTimeout = kDefaultIdleTimeout;
        UnitCheck units;
        std::chrono::milliseconds gatewayWait = kDefaultGatewayWait;
        std::size_t gatewayQueue = kDefaultGatewayQueue;
    };

    TcpFraming framing;
    Answerer answerer;
    mutable std::mutex mutex;
    Settings settings;
    std::vector<int> openFds; // for dropConnections() and the counts
    std::size_t taken = 0;
    bool stopping = false;
    int listenFd = -1;
    int reserveFd = -1; // given up to drop a connection when the table is full
    int wakeRead = -1;
    int wakeWrite = -1;
    int port = 0;
    QString host;
    QString error;
    std::thread thread;

    // The serving thread's own.
    std::vector<std::unique_ptr<Connection>> connections;
    Settings now; // taken each round
    Clock::time_point lineFreeAt {};
    Clock::time_point acceptPausedUntil {};

    void serve();
    bool takeSettings();
    void acceptWaiting(Clock::time_point at);
    int acceptOne();
    void take(int fd, Clock::time_point at);
    bool receive(Connection &c, Clock::time_point at);
    void handleInput(Connection &c, Clock::time_point at);
    std::optional<std::size_t> nextRequest(Connection &c);
    void reply(Connection &c, const Bytes &header, const std::uint8_t *frame, std::size_t length, Clock::time_point at);
    bool sendOutput(Connection &c);
    void close(std::size_t index);
    void closeAll();
    std::size_t waitingForLine(Clock::time_point at) const;
};

TcpServer::TcpServer(TcpFraming framing, Answerer answerer)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->framing = framing;
    m_shared->answerer = std::move(answerer);
}

TcpServer::~TcpServer()
{
    stop();
}

bool TcpServer::start(const QString &host, int port)
{
    Shared &s = *m_shared;
    if (s.thread.joinable())
        return true;
    auto fail = [&s](const QString &what) {
        s.error = what;
        closeFd(s.listenFd);
        closeFd(s.reserveFd);
        return false;
    };
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo *found = nullptr;
    const QByteArray service = QByteArray::number(port);
    if (const int failure = getaddrinfo(host.toLocal8Bit().constData(), service.constData(), &hints, &found);
        failure != 0)
        return fail(
            QStringLiteral("%1 is no numeric address: %2").arg(host, QString::fromLocal8Bit(gai_strerror(failure))));
    s.listenFd = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const int yes = 1;
    const bool listening = s.listenFd >= 0 && ::setsockopt(s.listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0
        && ::bind(s.listenFd, found->ai_addr, found->ai_addrlen) == 0 && ::listen(s.listenFd, kListenBacklog) == 0;
    freeaddrinfo(found);
    if (!listening)
        return fail(QStringLiteral("cannot listen on %1:%2: %3")
                        .arg(host)
                        .arg(port)
                        .arg(QString::fromLocal8Bit(std::strerror(errno))));
    sockaddr_storage bound {};
    socklen_t size = sizeof bound;
    ::getsockname(s.listenFd, reinterpret_cast<sockaddr *>(&bound), &size);
    s.port = bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6 *>(&bound)->sin6_port)
                                         : ntohs(reinterpret_cast<sockaddr_in *>(&bound)->sin_port);
    s.host = host;
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
        return fail(QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    s.wakeRead = wake[0];
    s.wakeWrite = wake[1];
    s.reserveFd = openReserve();
    s.stopping = false;
    s.thread = std::thread([shared = m_shared] { shared->serve(); });
    return true;
}

void TcpServer::stop()
{
    Shared &s = *m_shared;
    if (!s.thread.joinable())
        return;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
    }
    const char byte = 0;
    [[maybe_unused]] auto written = ::write(s.wakeWrite, &byte, 1);
    s.thread.join(); // it closes the connections
    closeFd(s.listenFd);
    closeFd(s.reserveFd);
    closeFd(s.wakeRead);
    closeFd(s.wakeWrite);
}

int TcpServer::port() const
{
    return m_shared->port;
}

QString TcpServer::address() const
{
    const QString host
        = m_shared->host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(m_shared->host) : m_shared->host;
    const QString scheme
        = m_shared->framing == TcpFraming::ModbusTcp ? QStringLiteral("tcp://") : QStringLiteral("rtu+tcp://");
    return QStringLiteral("%1%2:%3").arg(scheme, host).arg(m_shared->port);
}

QString TcpServer::errorText() const
{
    return m_shared->error;
}

void TcpServer::setReplyDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->settings.replyDelay = delay;
}

void TcpServer::setMaxConnections(std::size_t count)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->settings.maxConnections = std::max<std::size_t>(count, 1);
}

std::size_t TcpServer::maxConnections() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->settings.maxConnections;
}

void TcpServer::setIdleTimeout(std::chrono::milliseconds timeout)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->settings.idleTimeout = timeout;
}

void TcpServer::setUnits(UnitCheck units, std::chrono::milliseconds wait)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->settings.units = std::move(units);
    m_shared->settings.gatewayWait = wait;
}

void TcpServer::setGatewayQueue(std::size_t requests)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->settings.gatewayQueue = requests;
}

void TcpServer::dropConnections()
{
    std::lock_guard lock(m_shared->mutex);
    // The serving thread sees the end of their input and closes them; it
    // closes a descriptor only under this lock, so none here is reused.
    for (int fd : m_shared->openFds)
        ::shutdown(fd, SHUT_RDWR);
}

std::size_t TcpServer::connectionsTaken() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->taken;
}

std::size_t TcpServer::connectionsOpen() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->openFds.size();
}

void TcpServer::Shared::serve()
{
    std::vector<pollfd> fds;
    for (;;) {
        if (!takeSettings())
            break;
        auto at = Clock::now();
        // Answers whose time has come, connections idle too long, and
        // frames left unfinished.
        for (std::size_t i = connections.size(); i-- > 0;) {
            Connection &c = *connections[i];
            if (c.answerAt && *c.answerAt <= at) {
                c.answerAt.reset();
                c.output.insert(c.output.end(), c.answer.begin(), c.answer.end());
                c.answer.clear();
                if (!sendOutput(c)) {
                    close(i);
                    continue;
                }
                if (c.output.empty()) {
                    c.heardAt = at;
                    handleInput(c, at);
                }
            }
            if (c.busy())
                continue;
            if (at - c.heardAt >= now.idleTimeout)
                close(i);
            else if (!c.input.empty() && at - c.heardAt >= kFrameGap)
                c.input.clear();
        }
        Clock::time_point wakeAt = at + now.idleTimeout;
        for (const auto &c : connections) {
            if (c->answerAt)
                wakeAt = std::min(wakeAt, *c->answerAt);
            else if (!c->busy())
                wakeAt = std::min(wakeAt, c->heardAt + (c->input.empty() ? now.idleTimeout : kFrameGap));
        }
        const bool accepting = at >= acceptPausedUntil;
        if (!accepting)
            wakeAt = std::min(wakeAt, acceptPausedUntil);
        fds.clear();
        fds.push_back({ wakeRead, POLLIN, 0 });
        fds.push_back({ accepting ? listenFd : -1, POLLIN, 0 });
        for (const auto &c : connections) {
            short events = 0;
            if (!c->output.empty())
                events |= POLLOUT;
            if (c->input.size() < kInputLimit)
                events |= POLLIN;
            fds.push_back({ c->fd, events, 0 });
        }
        const int ready = ::poll(fds.data(), fds.size(), msUntil(wakeAt, at));
        if (ready < 0 && errno != EINTR)
            break;
        if (ready <= 0)
            continue;
        // Settings changed while waiting hold for what came meanwhile.
        if (!takeSettings())
            break;
        at = Clock::now();
        if (fds[0].revents) {
            char sink[64];
            while (::read(wakeRead, sink, sizeof sink) > 0) { }
        }
        // Backwards, so that closing one leaves the others' indexes; new
        // connections are taken after, as they have no entry yet.
        for (std::size_t i = connections.size(); i-- > 0;) {
            const short revents = fds[i + 2].revents;
            if (!revents)
                continue;
            Connection &c = *connections[i];
            if ((revents & POLLOUT) && !sendOutput(c)) {
                close(i);
                continue;
            }
            if ((revents & (POLLIN | POLLHUP | POLLERR)) && !receive(c, at)) {
                close(i);
                continue;
            }
            if (!c.busy())
                handleInput(c, at);
        }
        if (fds[1].revents)
            acceptWaiting(at);
    }
    // Closed first: a master reconnecting meanwhile is refused, not taken
    // into the backlog of a server that is going.
    closeFd(listenFd);
    closeAll();
}

// False when the server stops.
bool TcpServer::Shared::takeSettings()
{
    std::lock_guard lock(mutex);
    now = settings;
    return !stopping;
}

// Takes what waits in the backlog. With the descriptor table full the
// connection cannot be taken; it is dropped with the help of the reserve
// descriptor, so that the listening socket does not stay ready and spin.
void TcpServer::Shared::acceptWaiting(Clock::time_point at)
{
    for (int round = 0; round < 32; ++round) {
        const int fd = acceptOne();
        if (fd >= 0) {
            take(fd, at);
            continue;
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (errno != EMFILE && errno != ENFILE && errno != ENOBUFS && errno != ENOMEM)
            return; // nothing waits any more
        if (reserveFd >= 0 && (errno == EMFILE || errno == ENFILE)) {
            closeFd(reserveFd);
            const int dropped = acceptOne();
            if (dropped >= 0)
                ::close(dropped);
            reserveFd = openReserve();
            if (dropped >= 0 && reserveFd >= 0)
                continue;
        }
        acceptPausedUntil = at + kAcceptPause;
        return;
    }
}

int TcpServer::Shared::acceptOne()
{
    return ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
}

// A connection beyond the cap closes the one idle longest, or is itself
// closed when every connection has a request in hand.
void TcpServer::Shared::take(int fd, Clock::time_point at)
{
    if (connections.size() >= now.maxConnections) {
        std::optional<std::size_t> oldest;
        for (std::size_t i = 0; i < connections.size(); ++i) {
            if (!connections[i]->busy() && (!oldest || connections[i]->heardAt < connections[*oldest]->heardAt))
                oldest = i;
        }
        if (!oldest) {
            ::close(fd);
            return;
        }
        close(*oldest);
    }
    const int yes = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    auto c = std::make_unique<Connection>();
    c->fd = fd;
    c->heardAt = at;
    connections.push_back(std::move(c));
    std::lock_guard lock(mutex);
    openFds.push_back(fd);
    ++taken;
}

// Reads what has come; false when the peer has gone.
bool TcpServer::Shared::receive(Connection &c, Clock::time_point at)
{
    std::uint8_t buffer[512];
    bool heard = false;
    while (c.input.size() < kInputLimit) {
        const ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            c.input.insert(c.input.end(), buffer, buffer + n);
            heard = true;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        return false; // the end of the stream, or a broken connection
    }
    if (heard)
        c.heardAt = at;
    return true;
}

// Answers the whole requests at the head of the input, one at a time: the
// next is looked at only when the answer to this one has gone.
void TcpServer::Shared::handleInput(Connection &c, Clock::time_point at)
{
    while (!c.busy()) {
        const auto length = nextRequest(c);
        if (!length)
            return;
        const Bytes request(c.input.begin(), c.input.begin() + static_cast<std::ptrdiff_t>(*length));
        c.input.erase(c.input.begin(), c.input.begin() + static_cast<std::ptrdiff_t>(*length));
        if (framing == TcpFraming::ModbusTcp) {
            // The protocol identifier of Modbus is 0; other protocols'
            // frames get no answer.
            if (word(request, 2) == 0)
                reply(c, Bytes(request.begin(), request.begin() + kMbapLength), request.data() + kMbapLength,
                    request.size() - kMbapLength, at);
        } else if (rtu::isWholeFrame(request.data(), request.size())) {
            reply(c, {}, request.data(), request.size() - 2, at);
        } else {
            c.input.clear(); // a garbled frame: what follows it cannot be trusted
        }
    }
}

// The length of the whole request at the head of the input, or none while
// it is incomplete. Input that cannot begin a request is dropped.
std::optional<std::size_t> TcpServer::Shared::nextRequest(Connection &c)
{
    std::size_t length = 0;
    if (framing == TcpFraming::ModbusTcp) {
        if (c.input.size() < kMbapLength + 1)
            return std::nullopt;
        const std::size_t following = word(c.input, 4);
        if (following < 2 || following > kMaxMbapLength) {
            c.input.clear();
            return std::nullopt;
        }
        length = kMbapLength + following;
    } else {
        length = rtu::requestLength(c.input.data(), c.input.size());
        if (length == 0)
            return std::nullopt;
        if (length > MODBUS_RTU_MAX_ADU_LENGTH) {
            c.input.clear();
            return std::nullopt;
        }
    }
    if (c.input.size() < length)
        return std::nullopt;
    return length;
}

std::size_t TcpServer::Shared::waitingForLine(Clock::time_point at) const
{
    return static_cast<std::size_t>(std::count_if(
        connections.begin(), connections.end(), [at](const auto &c) { return c->answerAt && *c->answerAt > at; }));
}

// The answer to one request (station first, no CRC), sent when the line
// behind the server has carried it: after the requests before it, and
// after the reply delay.
void TcpServer::Shared::reply(
    Connection &c, const Bytes &header, const std::uint8_t *frame, std::size_t length, Clock::time_point at)
{
    const bool gateway = framing == TcpFraming::ModbusTcp;
    const std::uint8_t unit = frame[0];
    const std::uint8_t function = frame[1];
    Bytes answer;
    std::chrono::milliseconds takes = now.replyDelay;
    if (gateway && lineFreeAt > at && waitingForLine(at) >= now.gatewayQueue) {
        answer = { unit, static_cast<std::uint8_t>(function | 0x80), MODBUS_EXCEPTION_GATEWAY_PATH };
        takes = std::chrono::milliseconds { 0 };
    } else if (gateway && now.units && unit != 0 && !now.units(unit)) {
        answer = { unit, static_cast<std::uint8_t>(function | 0x80), MODBUS_EXCEPTION_GATEWAY_TARGET };
        takes = now.gatewayWait;
    } else {
        answer = answerer(frame, length);
    }
    if (answer.empty())
        return;
    Clock::time_point sendAt = at + takes;
    if (takes.count() > 0) {
        sendAt = std::max(at, lineFreeAt) + takes;
        lineFreeAt = sendAt;
    }
    if (gateway) {
        c.answer = { header[0], header[1], 0, 0, static_cast<std::uint8_t>(answer.size() >> 8),
            static_cast<std::uint8_t>(answer.size() & 0xFF) };
        c.answer.insert(c.answer.end(), answer.begin(), answer.end());
    } else {
        c.answer = rtu::frame(answer);
    }
    c.answerAt = sendAt;
}

// Hands the socket what it takes of the output; false when the peer has
// gone. A client that has gone ends its connection, not this process.
bool TcpServer::Shared::sendOutput(Connection &c)
{
    while (!c.output.empty()) {
        const ssize_t n = ::send(c.fd, c.output.data(), c.output.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            c.output.erase(c.output.begin(), c.output.begin() + n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    return true;
}

void TcpServer::Shared::close(std::size_t index)
{
    const int fd = connections[index]->fd;
    connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(index));
    std::lock_guard lock(mutex);
    openFds.erase(std::remove(openFds.begin(), openFds.end(), fd), openFds.end());
    ::close(fd);
}

void TcpServer::Shared::closeAll()
{
    while (!connections.empty())
        close(connections.size() - 1);
}

} // namespace sim
