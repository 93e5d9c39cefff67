#include "net_port.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <memory>

namespace netport {

namespace {

const QString kTcpScheme = QStringLiteral("tcp://");
const QString kRtuScheme = QStringLiteral("rtu+tcp://");

QString cannotConnect(const QString &portName, const QString &reason)
{
    return QStringLiteral("cannot connect to %1: %2").arg(portName, reason);
}

QString reasonOf(int errorNumber)
{
    switch (errorNumber) {
    case ECONNREFUSED:
        return QStringLiteral("connection refused");
    case ENETUNREACH:
        return QStringLiteral("network unreachable");
    case EHOSTUNREACH:
        return QStringLiteral("host unreachable");
    case ECONNRESET:
        return QStringLiteral("connection reset");
    default:
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

using Clock = std::chrono::steady_clock;

int millisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

// The name lookup bounded by the deadline: a resolver that does not answer
// must not hold the link longer than the connection may take. A lookup
// that cannot be cancelled keeps its request block, which is then left to it.
struct Lookup {
    addrinfo hints {};
    gaicb request {};
    QByteArray host;
    QByteArray service;
};

addrinfo *lookUp(const Address &address, Clock::time_point deadline, QString &reason)
{
    auto lookup = std::make_unique<Lookup>();
    lookup->host = address.host.toLocal8Bit();
    lookup->service = QByteArray::number(address.port);
    lookup->hints.ai_family = AF_UNSPEC;
    lookup->hints.ai_socktype = SOCK_STREAM;
    lookup->hints.ai_flags = AI_NUMERICSERV;
    lookup->request.ar_name = lookup->host.constData();
    lookup->request.ar_service = lookup->service.constData();
    lookup->request.ar_request = &lookup->hints;
    gaicb *list[1] = { &lookup->request };
    if (getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr) != 0) {
        reason = QStringLiteral("host name lookup failed");
        return nullptr;
    }
    for (;;) {
        const int left = millisecondsLeft(deadline);
        const timespec wait { left / 1000, (left % 1000) * 1000000L };
        const int waited = gai_suspend(list, 1, &wait);
        const int state = gai_error(&lookup->request);
        if (state == 0)
            return lookup->request.ar_result;
        if (state != EAI_INPROGRESS) {
            reason = state == EAI_NONAME || state == EAI_FAIL || state == EAI_NODATA
                ? QStringLiteral("host unknown")
                : QStringLiteral("host name lookup failed (%1)").arg(QString::fromLocal8Bit(gai_strerror(state)));
            return nullptr;
        }
        if (waited == EAI_AGAIN && millisecondsLeft(deadline) == 0) {
            if (gai_cancel(&lookup->request) != EAI_CANCELED)
                lookup.release(); // still written to by the resolver
            reason = QStringLiteral("no answer to the host name lookup");
            return nullptr;
        }
    }
}

// One connection attempt to one resolved address; the socket or -1 and
// errno.
int connectOne(const addrinfo &to, Clock::time_point deadline)
{
    const int fd = ::socket(to.ai_family, to.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, to.ai_protocol);
    if (fd < 0)
        return -1;
    auto fail = [fd](int errorNumber) {
        ::close(fd);
        errno = errorNumber;
        return -1;
    };
    if (::connect(fd, to.ai_addr, to.ai_addrlen) != 0) {
        if (errno != EINPROGRESS)
            return fail(errno);
        pollfd p { fd, POLLOUT, 0 };
        int ready = 0;
        do {
            ready = ::poll(&p, 1, millisecondsLeft(deadline));
        } while (ready < 0 && errno == EINTR);
        if (ready == 0)
            return fail(ETIMEDOUT);
        int failure = 0;
        socklen_t size = sizeof failure;
        if (ready < 0 || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &failure, &size) != 0)
            return fail(errno);
        if (failure != 0)
            return fail(failure);
    }
    // The master waits with poll and reads what is there: blocking calls,
    // and every request out at once rather than held for more bytes.
    const int flags = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &flags, sizeof flags);
    const int mode = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK);
    return fd;
}

} // namespace

bool isNetworkPort(const QString &portName)
{
    return portName.startsWith(kTcpScheme, Qt::CaseInsensitive) || portName.startsWith(kRtuScheme, Qt::CaseInsensitive);
}

std::optional<std::pair<QString, int>> splitHostPort(const QString &text, int defaultPort)
{
    QString host = text;
    QString port;
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        if (close < 0)
            return std::nullopt;
        host = text.mid(1, close - 1);
        const QString rest = text.mid(close + 1);
        if (!rest.isEmpty() && !rest.startsWith(QLatin1Char(':')))
            return std::nullopt;
        port = rest.mid(1);
        if (rest.isEmpty())
            port.clear();
        else if (port.isEmpty())
            return std::nullopt;
    } else if (const qsizetype colon = text.lastIndexOf(QLatin1Char(':')); colon >= 0) {
        host = text.left(colon);
        port = text.mid(colon + 1);
        if (port.isEmpty() || host.contains(QLatin1Char(':')))
            return std::nullopt;
    }
    if (host.isEmpty() || host.contains(QLatin1Char('/')))
        return std::nullopt;
    int number = defaultPort;
    if (!port.isEmpty()) {
        bool ok = false;
        number = port.toInt(&ok, 10);
        if (!ok || !port.at(0).isDigit() || number < 0 || number > 65535)
            return std::nullopt;
    }
    if (number < 0)
        return std::nullopt;
    return std::make_pair(host, number);
}

std::optional<Address> parseAddress(const QString &portName, QString &error)
{
    Address address;
    QString rest;
    int defaultPort = -1;
    if (portName.startsWith(kRtuScheme, Qt::CaseInsensitive)) {
        address.framing = Framing::RtuFrames;
        rest = portName.mid(kRtuScheme.size());
    } else if (portName.startsWith(kTcpScheme, Qt::CaseInsensitive)) {
        address.framing = Framing::ModbusTcp;
        rest = portName.mid(kTcpScheme.size());
        defaultPort = kModbusTcpPort;
    } else {
        error = QStringLiteral("%1 is no network address").arg(portName);
        return std::nullopt;
    }
    const auto hostPort = splitHostPort(rest, defaultPort);
    if (!hostPort || hostPort->second == 0) {
        error = address.framing == Framing::RtuFrames
            ? QStringLiteral("%1: give the device server as rtu+tcp://HOST:PORT").arg(portName)
            : QStringLiteral("%1: give the gateway as tcp://HOST or tcp://HOST:PORT").arg(portName);
        return std::nullopt;
    }
    address.host = hostPort->first;
    address.port = hostPort->second;
    return address;
}

int connectTo(const QString &portName, const Address &address, std::chrono::milliseconds timeout, QString &error)
{
    const auto deadline = Clock::now() + timeout;
    QString reason;
    addrinfo *found = lookUp(address, deadline, reason);
    if (!found) {
        error = cannotConnect(portName, reason);
        return -1;
    }
    int fd = -1;
    int lastError = ECONNREFUSED;
    for (const addrinfo *to = found; to && fd < 0; to = to->ai_next) {
        fd = connectOne(*to, deadline);
        if (fd < 0)
            lastError = errno;
        if (fd < 0 && millisecondsLeft(deadline) == 0)
            break;
    }
    freeaddrinfo(found);
    if (fd < 0) {
        error = cannotConnect(portName,
            lastError == ETIMEDOUT ? QStringLiteral("no answer within %1 ms").arg(timeout.count())
                                   : reasonOf(lastError));
    }
    return fd;
}

bool meansConnectionLost(int errorNumber)
{
    return errorNumber == ECONNRESET || errorNumber == EPIPE || errorNumber == ENOTCONN || errorNumber == ECONNABORTED
        || errorNumber == EIO || errorNumber == EBADF || errorNumber == ENETDOWN || errorNumber == ENETUNREACH
        || errorNumber == EHOSTUNREACH || errorNumber == ENETRESET;
}

bool peerClosed(int fd)
{
    char byte = 0;
    const ssize_t n = ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

BrokenPipeGuard::BrokenPipeGuard()
{
    sigset_t pipe, old, pending;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    sigpending(&pending);
    m_wasPending = sigismember(&pending, SIGPIPE) == 1;
    m_blocked = pthread_sigmask(SIG_BLOCK, &pipe, &old) == 0 && sigismember(&old, SIGPIPE) == 0;
}

BrokenPipeGuard::~BrokenPipeGuard()
{
    sigset_t pipe, pending;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // A SIGPIPE raised by this thread's write is taken here, before the
    // signal is let through again.
    if (!m_wasPending && sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1) {
        const timespec now { 0, 0 };
        while (sigtimedwait(&pipe, nullptr, &now) < 0 && errno == EINTR) { }
    }
    if (m_blocked)
        pthread_sigmask(SIG_UNBLOCK, &pipe, nullptr);
}

} // namespace netport
