/*
 * Turns a network port name into an address and then into a connected socket. parseAddress reads
 * the scheme and passes the rest to splitHostPort. connectTo resolves the host through lookUp and
 * tries each resolved address until one connects. The lookup and every connect attempt share one
 * deadline. A numeric host is parsed directly; a name goes to the current resolver, which runs on
 * a detached thread so the caller can give up. The resolver is shared state behind a mutex,
 * replaced through setResolver. Failures come back as "cannot connect to ADDRESS: reason".
 */
#include "net_port.h"

#include "port_system.h"

#if defined(_WIN32)
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netdb.h>
#include <sys/socket.h>
#endif

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>

namespace netport {

namespace {

const QString kTcpScheme = QStringLiteral("tcp://");
const QString kRtuScheme = QStringLiteral("rtu+tcp://");

QString cannotConnect(const QString &portName, const QString &reason)
{
    return QStringLiteral("cannot connect to %1: %2").arg(portName, reason);
}

// Gives plain words for the usual socket errors; any other number gets the C library's text for
// it.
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

// Whole milliseconds to the deadline, rounded up so a remaining fraction still counts as 1; 0 once
// it has passed, never negative.
int millisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

// Guards g_resolver, which is read and written only under this mutex; g_resolver stays empty until
// setResolver is given one.
std::mutex g_resolverMutex;
Resolver g_resolver;

// Returns a copy, so a lookup thread keeps its resolver even if setResolver replaces it
// afterwards; an empty g_resolver falls back to getaddrinfo.
Resolver currentResolver()
{
    std::lock_guard lock(g_resolverMutex);
    return g_resolver ? g_resolver : Resolver(::getaddrinfo);
}

// One name lookup, run by a thread of its own so that the caller can give
// up at its deadline; whoever finishes last frees it and what it found.
struct Lookup {
    std::mutex mutex;
    std::condition_variable done;
    // Set by the lookup thread, under the mutex, once state and found are final; it is what the
    // waiting caller's predicate tests.
    bool finished = false;
    // Set by the caller when its deadline passes; the thread then frees its own result, because
    // nobody will take it.
    bool abandoned = false;
    // Stays EAI_AGAIN until the resolver has answered.
    int state = EAI_AGAIN;
    // Ownership passes to the caller only when finished is set and the lookup was not abandoned.
    addrinfo *found = nullptr;
};

// Asks for a stream socket of any address family. AI_NUMERICSERV applies because the service is
// always the port number written as digits; `flags` adds AI_NUMERICHOST for the first,
// resolver-free try.
addrinfo hintsFor(int flags)
{
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV | flags;
    return hints;
}

QString lookupErrorText(int state)
{
#if defined(_WIN32)
    return QString::fromLocal8Bit(gai_strerrorA(state));
#else
    return QString::fromLocal8Bit(gai_strerror(state));
#endif
}

// The codes that say the name does not exist become "host unknown"; any other code keeps the
// resolver's own wording in brackets.
QString lookupFailure(int state)
{
    return state == EAI_NONAME || state == EAI_FAIL || state == EAI_NODATA
        ? QStringLiteral("host unknown")
        : QStringLiteral("host name lookup failed (%1)").arg(lookupErrorText(state));
}

// The name lookup bounded by the deadline: a resolver that does not answer
// must not hold the link longer than the connection may take, and the
// caller sleeps while it waits. A numeric address needs no lookup.
addrinfo *lookUp(const Address &address, Clock::time_point deadline, QString &reason)
{
    const QByteArray host = address.host.toLocal8Bit();
    const QByteArray service = QByteArray::number(address.port);
    addrinfo *found = nullptr;
    const addrinfo numeric = hintsFor(AI_NUMERICHOST);
    // With AI_NUMERICHOST, getaddrinfo answers at once for a literal IPv4 or IPv6 address, so no
    // thread is started; a host name fails here and goes on to the resolver.
    if (::getaddrinfo(host.constData(), service.constData(), &numeric, &found) == 0)
        return found;
    // Shared between caller and thread, so whichever of them leaves last frees it.
    auto lookup = std::make_shared<Lookup>();
    const Resolver resolver = currentResolver();
    try {
        // The thread captures copies of host, service and resolver. It never reads the caller's
        // stack, which may be gone by the time an abandoned lookup ends; the thread is detached
        // and never joined.
        std::thread([lookup, resolver, host, service] {
            const addrinfo hints = hintsFor(0);
            addrinfo *result = nullptr;
            const int state = resolver(host.constData(), service.constData(), &hints, &result);
            std::lock_guard lock(lookup->mutex);
            // The caller has already given up, so the result is freed here; nobody else holds it.
            if (lookup->abandoned) {
                if (state == 0 && result)
                    ::freeaddrinfo(result);
                return;
            }
            lookup->state = state;
            lookup->found = state == 0 ? result : nullptr;
            lookup->finished = true;
            lookup->done.notify_all();
        }).detach();
    } catch (const std::system_error &) {
        reason = QStringLiteral("host name lookup failed");
        return nullptr;
    }
    std::unique_lock lock(lookup->mutex);
    // The lookup uses up part of the same deadline that connectTo gives the sockets, so a slow
    // lookup leaves less time to connect.
    if (!lookup->done.wait_until(lock, deadline, [&lookup] { return lookup->finished; })) {
        // Set under the lock, so the thread sees it when it later takes the lock, and frees its
        // result itself.
        lookup->abandoned = true;
        reason = QStringLiteral("no answer to the host name lookup");
        return nullptr;
    }
    if (lookup->state != 0 || !lookup->found) {
        reason = lookupFailure(lookup->state);
        return nullptr;
    }
    // The caller owns this list from here on and frees it with freeaddrinfo.
    return lookup->found;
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
    // Bracketed form of an IPv6 literal. "[::1]:502" gives "::1" and 502, and "[::1]" alone gives
    // the default port. "[::1]x", "[::1]:" and a missing "]" are refused.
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
        // The unbracketed form splits at the last colon. A colon left in the host means an IPv6
        // literal without brackets, which is refused.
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
        // Requiring a digit first refuses a leading sign, even though toInt would accept one.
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
    // -1 for rtu+tcp, which has no standard port, so the name must give one.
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
    // Port 0 is refused as well. The error text shows the form that each scheme expects.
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

void setResolver(Resolver resolver)
{
    std::lock_guard lock(g_resolverMutex);
    // An empty function makes currentResolver fall back to getaddrinfo.
    g_resolver = std::move(resolver);
}

QString addressText(const Address &address)
{
    const QString host
        = address.host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(address.host) : address.host;
    return QStringLiteral("%1%2:%3")
        .arg(address.framing == Framing::ModbusTcp ? kTcpScheme : kRtuScheme, host)
        .arg(address.port);
}

int connectTo(const Address &address, std::chrono::milliseconds timeout, QString &error)
{
    const QString portName = addressText(address);
    // One deadline covers the name lookup and every connect attempt.
    const auto deadline = Clock::now() + timeout;
    QString reason;
    addrinfo *found = lookUp(address, deadline, reason);
    if (!found) {
        error = cannotConnect(portName, reason);
        return -1;
    }
    int fd = -1;
    // The reason reported if no attempt gives another.
    int lastError = ECONNREFUSED;
    // Tries the resolved addresses in order, for example an IPv6 and an IPv4 entry for one name,
    // until one yields a socket.
    for (const addrinfo *to = found; to && fd < 0; to = to->ai_next) {
        fd = platform::connectSocket(*to, deadline, lastError);
        // Once the deadline has passed, no further address is tried.
        if (fd < 0 && millisecondsLeft(deadline) == 0)
            break;
    }
    // The list from lookUp is freed whether or not a connection was made.
    freeaddrinfo(found);
    if (fd < 0) {
        // A time-out is reported with the whole timeout: "no answer within 3000 ms".
        error = cannotConnect(portName,
            lastError == ETIMEDOUT ? QStringLiteral("no answer within %1 ms").arg(timeout.count())
                                   : reasonOf(lastError));
    }
    return fd;
}

bool meansConnectionLost(int errorNumber)
{
    // These error numbers mean the connection itself is broken; any other error number gives
    // false.
    return errorNumber == ECONNRESET || errorNumber == EPIPE || errorNumber == ENOTCONN || errorNumber == ECONNABORTED
        || errorNumber == EIO || errorNumber == EBADF || errorNumber == ENETDOWN || errorNumber == ENETUNREACH
        || errorNumber == EHOSTUNREACH || errorNumber == ENETRESET;
}

bool peerClosed(int fd)
{
    return platform::peerClosed(fd);
}

} // namespace netport
