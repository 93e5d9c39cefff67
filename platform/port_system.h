// The operating system's side of the link's ports, behind one small
// interface with a POSIX side (port_system_posix.cpp) and a Win32 side
// (port_system_win32.cpp): the waits the master does on an open port, the
// fine timer that keeps the line's time, the words for a port that cannot
// be opened, the line settings of an open serial port, and the listing of
// the serial ports with their descriptions. Nothing above it includes
// termios, ioctl, poll or Win32 headers for these.
//
// Error numbers are errno's everywhere (ETIMEDOUT, EIO, ECONNRESET, ...):
// the Win32 side turns the system's codes into them, so that the master
// reads one kind of number on both systems.
#pragma once

#include <QList>
#include <QString>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

typedef struct _modbus modbus_t;
struct addrinfo;

namespace platform {

using Clock = std::chrono::steady_clock;

// An open port as the system names it: a file descriptor on POSIX, a
// serial HANDLE or a SOCKET on Windows.
struct PortHandle {
    std::intptr_t native = -1;
    bool socket = false; // a network connection rather than a serial line
    bool valid() const { return native != -1; }
};

// The port libmodbus holds open for `ctx` (a serial line unless `socket`).
PortHandle portOf(modbus_t *ctx, bool socket);

// --- Waits -------------------------------------------------------------------

// What a wait on a port saw.
struct WaitResult {
    bool input = false; // input is signalled (bytes, or a closed connection)
    bool hungUp = false; // the line hung up, or the port is in error
    bool failed = false; // the wait itself failed; `error` says why
    int error = 0;
};

// Waits until input or a hang-up is signalled on the port, or `deadline`
// passes (nothing signalled then). A wait cut short by a signal returns
// with nothing signalled before the deadline.
WaitResult waitForInput(PortHandle port, Clock::time_point deadline);

// Bytes waiting to be read; nullopt and `error` when the port cannot say.
std::optional<std::size_t> bytesWaiting(PortHandle port, int &error);

// Reads what waits, at most `size` bytes, without waiting for more; 0 at
// the end of a connection, -1 and `error` on failure.
long readWaiting(PortHandle port, std::uint8_t *data, std::size_t size, int &error);

// Reads what has come on a network connection, at most `size` bytes,
// without waiting: -1 and EAGAIN when nothing has, 0 when the peer closed
// the connection, -1 and `error` on failure.
long receiveWaiting(PortHandle port, std::uint8_t *data, std::size_t size, int &error);

// Sends on a network connection; a connection the peer closed fails with
// EPIPE rather than raising a signal. The bytes sent, or -1 and `error`.
long sendNoSignal(PortHandle port, const std::uint8_t *data, std::size_t size, int &error);

// Whether the port hung up, seen without waiting.
bool hasHungUp(PortHandle port);

// Error numbers of a port that hung up or vanished: errno's on both
// sides, so one list serves.
inline bool meansPortGone(int error)
{
    return error == EIO || error == ENXIO || error == ENODEV || error == ECONNRESET || error == EPIPE || error == EBADF;
}

// --- Network connections -----------------------------------------------------

// One connection attempt to one resolved address, given up at `deadline`:
// a blocking socket with Nagle's delay off (as libmodbus holds it: an int),
// or -1 and `error` (ETIMEDOUT when the deadline passed).
int connectSocket(const addrinfo &to, Clock::time_point deadline, int &error);

// Closes a socket that connectSocket opened.
void closeSocket(int socket);

// Whether the peer closed the connection (or it failed), seen without
// waiting and without taking a byte from it.
bool peerClosed(int socket);

// --- The fine timer ----------------------------------------------------------

// Each thread that keeps the line's time asks once: the system's default
// timer slack (Linux: 50 us; Windows: the 15.6 ms tick) would be added to
// every wait of a transaction.
void useFineTimer();

// Sleeps to an absolute time of the steady clock, so that a late wake-up
// does not add to the next wait.
void sleepUntil(Clock::time_point deadline);

// --- Opening -----------------------------------------------------------------

// The system's error of the last failed open of this thread, as an errno
// number: on Windows the last error is turned into one (EBUSY for a port
// another program holds, which Windows reports as access denied; EACCES
// where the user may not have it; ENOENT for a port that is not there).
int lastOpenError();

// Whether the system's open makes the port exclusive by itself (Windows);
// elsewhere the link takes its locks.
constexpr bool exclusiveByNature()
{
#if defined(_WIN32)
    return true;
#else
    return false;
#endif
}

#if defined(_WIN32)
// Whether the system knows a port of that name ("COM5").
bool portExists(const QString &name);
// Whether the port (a device name, "\\\\.\\COM5") can be opened now: false
// when another program holds it.
bool portIsFree(const QString &device);
#endif

// --- Line settings -----------------------------------------------------------

// Line settings of an open port as the system holds them.
struct LineParameters {
    int baudRate = 0;
    int dataBits = 8;
    char parity = 'N'; // 'N', 'E' or 'O'
    int stopBits = 1;
};

// Sets the input and output rate of the open port; false when the system
// refuses it or does not offer arbitrary rates.
bool setBaudRate(PortHandle port, int baudRate);

// Output rate of the open port as the system holds it; 0 when unknown.
int baudRate(PortHandle port);

// Baud rate, data bits, parity and stop bits of the open port.
std::optional<LineParameters> lineParameters(PortHandle port);

// --- Listing -----------------------------------------------------------------

struct PortEntry {
    QString name; // "ttyUSB0", "COM5"
    QString description; // "USB Serial Port (COM5)", "FT232R USB UART"
    bool isUsb = false;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    QString serialNumber;
};

// The serial ports the system has now, in the system's order.
QList<PortEntry> availablePorts();

} // namespace platform
