// The POSIX side of the ports: poll, FIONREAD and read on the open file
// descriptor, the termios2 rates of serial_line.cpp, the timer slack and
// an absolute sleep on the monotonic clock; the listing is Qt SerialPort's.
#include "port_system.h"

#include "serial_line.h"

#include <QSerialPortInfo>

#include <modbus/modbus.h>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/poll.h>
#include <sys/socket.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif

#include <cerrno>
#include <ctime>
#include <thread>

namespace platform {

namespace {

int fdOf(PortHandle port)
{
    return static_cast<int>(port.native);
}

// A deadline already passed becomes zero, so the wait only looks and returns; 1.5 s splits into {
// 1, 500000000 }.
timespec timespecOf(std::chrono::nanoseconds d)
{
    if (d < std::chrono::nanoseconds::zero())
        d = std::chrono::nanoseconds::zero();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(d);
    return { static_cast<std::time_t>(seconds.count()), static_cast<long>((d - seconds).count()) };
}

} // namespace

PortHandle portOf(modbus_t *ctx, bool socket)
{
    // A null context gives -1, which valid() rejects; libmodbus hands out the descriptor for a
    // serial line and for a network connection alike.
    return PortHandle { ctx ? modbus_get_socket(ctx) : -1, socket };
}

WaitResult waitForInput(PortHandle port, Clock::time_point deadline)
{
    WaitResult result;
    pollfd p { fdOf(port), POLLIN, 0 };
    // The remaining time is taken once, so ppoll waits at nanosecond resolution and a signal ends
    // the wait early rather than restarting it.
    const timespec rest = timespecOf(deadline - Clock::now());
    const int ready = ::ppoll(&p, 1, &rest, nullptr);
    if (ready > 0) {
        result.input = (p.revents & POLLIN) != 0;
        result.hungUp = (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
    } else if (ready < 0 && errno != EINTR) {
        result.failed = true;
        result.error = errno;
    }
    return result;
}

std::optional<std::size_t> bytesWaiting(PortHandle port, int &error)
{
    int count = 0;
    if (::ioctl(fdOf(port), FIONREAD, &count) != 0) {
        error = errno;
        return std::nullopt;
    }
    // A negative count from the driver is taken as nothing waiting.
    return count < 0 ? 0 : static_cast<std::size_t>(count);
}

long readWaiting(PortHandle port, std::uint8_t *data, std::size_t size, int &error)
{
    const ssize_t n = ::read(fdOf(port), data, size);
    if (n < 0)
        error = errno;
    return static_cast<long>(n);
}

long receiveWaiting(PortHandle port, std::uint8_t *data, std::size_t size, int &error)
{
    // MSG_DONTWAIT makes this one call return at once even though connectSocket leaves the socket
    // blocking.
    const ssize_t n = ::recv(fdOf(port), data, size, MSG_DONTWAIT);
    if (n < 0)
        error = errno;
    return static_cast<long>(n);
}

long sendNoSignal(PortHandle port, const std::uint8_t *data, std::size_t size, int &error)
{
    const ssize_t n = ::send(fdOf(port), data, size, MSG_NOSIGNAL);
    if (n < 0)
        error = errno;
    return static_cast<long>(n);
}

int connectSocket(const addrinfo &to, Clock::time_point deadline, int &error)
{
    // Opened non-blocking so that connect can be bounded by the deadline; SOCK_CLOEXEC keeps the
    // descriptor out of child processes.
    const int fd = ::socket(to.ai_family, to.ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, to.ai_protocol);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    auto fail = [fd, &error](int errorNumber) {
        ::close(fd);
        error = errorNumber;
        return -1;
    };
    if (::connect(fd, to.ai_addr, to.ai_addrlen) != 0) {
        // EINPROGRESS means the connection goes on in the background and is finished once the
        // socket turns writable.
        if (errno != EINPROGRESS)
            return fail(errno);
        pollfd p { fd, POLLOUT, 0 };
        int ready = 0;
        do {
            // Rounding up keeps a remaining 0.3 ms a 1 ms wait; truncating would give 0 and return
            // before the deadline.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            ready = ::poll(&p, 1, left < 0 ? 0 : static_cast<int>(left));
        } while (ready < 0 && errno == EINTR);
        if (ready == 0)
            return fail(ETIMEDOUT);
        // Writable only means the attempt ended; SO_ERROR holds whether it connected or why it
        // failed.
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
    // Only O_NONBLOCK is cleared; the other status flags stay as they are.
    const int mode = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK);
    return fd;
}

void closeSocket(int socket)
{
    ::close(socket);
}

bool peerClosed(int socket)
{
    char byte = 0;
    const ssize_t n = ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    // MSG_PEEK leaves the byte for the next read; 0 is an orderly close, and EAGAIN, EWOULDBLOCK
    // or EINTR mean the connection is still open with nothing pending.
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
}

bool hasHungUp(PortHandle port)
{
    pollfd p { fdOf(port), POLLIN, 0 };
    // A zero time-out: the poll only looks.
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

void useFineTimer()
{
#if defined(__linux__)
    // Timer slack is a per-thread setting, so each thread sets it once, to 1 ns.
    thread_local bool fine = false;
    if (!fine) {
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
        fine = true;
    }
#endif
}

void sleepUntil(Clock::time_point deadline)
{
#if defined(__linux__)
    // The absolute time takes steady_clock's count as CLOCK_MONOTONIC time, which is the clock
    // steady_clock uses on Linux.
    const timespec at = timespecOf(deadline.time_since_epoch());
    // clock_nanosleep returns its error rather than setting errno; after a signal it sleeps again
    // to the same absolute time, so nothing drifts.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) { }
#else
    std::this_thread::sleep_until(deadline);
#endif
}

int lastOpenError()
{
    // Meaningful only right after the failed open, before another call changes errno.
    return errno;
}

bool setBaudRate(PortHandle port, int baudRate)
{
    return serialline::setBaudRate(fdOf(port), baudRate);
}

int baudRate(PortHandle port)
{
    return serialline::baudRate(fdOf(port));
}

std::optional<LineParameters> lineParameters(PortHandle port)
{
    return serialline::lineParameters(fdOf(port));
}

QList<PortEntry> availablePorts()
{
    QList<PortEntry> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        PortEntry port;
        port.name = info.portName();
        // A port counts as USB only when both vendor and product identifiers are known.
        port.isUsb = info.hasVendorIdentifier() && info.hasProductIdentifier();
        port.vendorId = info.vendorIdentifier();
        port.productId = info.productIdentifier();
        port.serialNumber = info.serialNumber();
        port.description = info.description();
        ports.append(port);
    }
    return ports;
}

} // namespace platform
