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

#include <cerrno>
#include <csignal>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>

namespace sim {

namespace {

constexpr int kMbapLength = 6; // transaction, protocol, length; the unit follows

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

bool sendAll(int fd, const std::vector<std::uint8_t> &bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// What waits in the input after a frame that made no sense is dropped, as
// a drive drops a garbled frame.
void dropWaitingInput(int fd)
{
    std::uint8_t sink[256];
    while (::recv(fd, sink, sizeof sink, MSG_DONTWAIT) > 0) { }
}

bool connectionEnded(int errorNumber)
{
    return errorNumber == ECONNRESET || errorNumber == EPIPE || errorNumber == EBADF || errorNumber == ENOTCONN;
}

} // namespace

struct TcpServer::Shared {
    TcpFraming framing;
    Answerer answerer;
    mutable std::mutex mutex;
    std::chrono::milliseconds replyDelay { 0 };
    std::list<int> clients; // open connections
    std::list<std::thread> clientThreads;
    std::size_t taken = 0;
    bool stopping = false;
    int listenFd = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
    int port = 0;
    QString host;
    QString error;
    std::thread acceptThread;

    void acceptLoop();
    void serve(int fd);
    void serveRtuFrames(int fd);
    void serveModbusTcp(int fd);
    std::vector<std::uint8_t> answer(const std::uint8_t *frame, std::size_t length);
    void forget(int fd);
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
    if (s.acceptThread.joinable())
        return true;
    auto fail = [&s](const QString &what) {
        s.error = what;
        closeFd(s.listenFd);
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
    s.listenFd = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    const bool listening = s.listenFd >= 0 && ::setsockopt(s.listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0
        && ::bind(s.listenFd, found->ai_addr, found->ai_addrlen) == 0 && ::listen(s.listenFd, 8) == 0;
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
    if (::pipe2(wake, O_CLOEXEC) != 0)
        return fail(QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
    s.wakeRead = wake[0];
    s.wakeWrite = wake[1];
    s.stopping = false;
    s.acceptThread = std::thread([shared = m_shared] { shared->acceptLoop(); });
    return true;
}

void TcpServer::stop()
{
    Shared &s = *m_shared;
    if (!s.acceptThread.joinable())
        return;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
    }
    const char byte = 0;
    [[maybe_unused]] auto written = ::write(s.wakeWrite, &byte, 1);
    s.acceptThread.join();
    // Closed first: a master reconnecting meanwhile must be refused, not
    // taken into the backlog of a server that is going.
    closeFd(s.listenFd);
    dropConnections();
    std::list<std::thread> threads;
    {
        std::lock_guard lock(s.mutex);
        threads.swap(s.clientThreads);
    }
    for (std::thread &thread : threads)
        thread.join();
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
    m_shared->replyDelay = delay;
}

void TcpServer::dropConnections()
{
    std::lock_guard lock(m_shared->mutex);
    // The serving threads see the end of their input and close the socket.
    for (int fd : m_shared->clients)
        ::shutdown(fd, SHUT_RDWR);
}

std::size_t TcpServer::connectionsTaken() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->taken;
}

void TcpServer::Shared::acceptLoop()
{
    for (;;) {
        pollfd fds[2] = { { listenFd, POLLIN, 0 }, { wakeRead, POLLIN, 0 } };
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents)
            return;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        const int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        std::lock_guard lock(mutex);
        if (stopping) {
            ::close(fd);
            return;
        }
        clients.push_back(fd);
        ++taken;
        clientThreads.emplace_back([this, fd] { serve(fd); });
    }
}

void TcpServer::Shared::serve(int fd)
{
    if (framing == TcpFraming::RtuFrames)
        serveRtuFrames(fd);
    else
        serveModbusTcp(fd);
    forget(fd);
}

void TcpServer::Shared::forget(int fd)
{
    std::lock_guard lock(mutex);
    clients.remove(fd);
    ::close(fd);
}

std::vector<std::uint8_t> TcpServer::Shared::answer(const std::uint8_t *frame, std::size_t length)
{
    std::vector<std::uint8_t> bytes = answerer(frame, length);
    std::chrono::milliseconds delay;
    {
        std::lock_guard lock(mutex);
        delay = replyDelay;
    }
    if (!bytes.empty() && delay.count() > 0)
        std::this_thread::sleep_for(delay);
    return bytes;
}

// libmodbus frames and checks the requests and frames the answers, as on
// the pseudo-terminal. It takes only frames for its own station: it is set
// to the station of each frame before it reads it, so that the answerer
// decides who answers (a line of several drives answers for each of them).
void TcpServer::Shared::serveRtuFrames(int fd)
{
    modbus_t *ctx = modbus_new_rtu("/dev/null", 9600, 'N', 8, 1);
    if (!ctx)
        return;
    modbus_set_socket(ctx, fd);
    modbus_set_byte_timeout(ctx, 0, 100000);
    std::uint8_t frame[MODBUS_RTU_MAX_ADU_LENGTH];
    for (;;) {
        std::uint8_t station = 0;
        const ssize_t peeked = ::recv(fd, &station, 1, MSG_PEEK);
        if (peeked <= 0 && !(peeked < 0 && errno == EINTR))
            break;
        if (peeked < 0)
            continue;
        if (modbus_set_slave(ctx, station) != 0) {
            dropWaitingInput(fd);
            continue;
        }
        const int length = modbus_receive(ctx, frame);
        if (length < 0 && connectionEnded(errno))
            break;
        if (length < 3) {
            dropWaitingInput(fd);
            continue;
        }
        const std::vector<std::uint8_t> bytes = answer(frame, static_cast<std::size_t>(length - 2));
        if (bytes.empty())
            continue;
        // A client that has gone ends its connection, not this process.
        const std::vector<std::uint8_t> framed = rtu::frame(bytes);
        if (!sendAll(fd, framed))
            break;
    }
    modbus_set_socket(ctx, -1); // closed by forget()
    modbus_free(ctx);
}

// libmodbus reads the request with its MBAP header; the answer carries the
// request's transaction identifier back.
void TcpServer::Shared::serveModbusTcp(int fd)
{
    modbus_t *ctx = modbus_new_tcp("127.0.0.1", MODBUS_TCP_DEFAULT_PORT);
    if (!ctx)
        return;
    modbus_set_socket(ctx, fd);
    modbus_set_byte_timeout(ctx, 0, 100000);
    std::uint8_t request[MODBUS_TCP_MAX_ADU_LENGTH];
    for (;;) {
        const int length = modbus_receive(ctx, request);
        if (length < 0 && connectionEnded(errno))
            break;
        if (length <= kMbapLength + 1) {
            dropWaitingInput(fd);
            continue;
        }
        const std::vector<std::uint8_t> bytes
            = answer(request + kMbapLength, static_cast<std::size_t>(length - kMbapLength));
        if (bytes.empty())
            continue;
        std::vector<std::uint8_t> reply { request[0], request[1], 0, 0, static_cast<std::uint8_t>(bytes.size() >> 8),
            static_cast<std::uint8_t>(bytes.size() & 0xFF) };
        reply.insert(reply.end(), bytes.begin(), bytes.end());
        if (!sendAll(fd, reply))
            break;
    }
    modbus_set_socket(ctx, -1);
    modbus_free(ctx);
}

} // namespace sim
