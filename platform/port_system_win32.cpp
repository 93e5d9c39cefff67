// The Win32 side of the ports. A serial port is the HANDLE libmodbus opened
// on "\\.\COMn" (exclusive by nature: a second open is refused); its waits
// look at the driver's input queue (ClearCommError) between short sleeps on
// a high-resolution waitable timer, since libmodbus opens the port for
// blocking reads. A network port is a SOCKET (WSAPoll, ioctlsocket, recv).
// The system's error codes become errno numbers here.
#include "port_system.h"

#include <QSet>

#include <modbus/modbus.h>

// clang-format off
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <devguid.h>
#include <setupapi.h>
#include <timeapi.h>
// clang-format on

#include <cerrno>
#include <thread>

namespace platform {

namespace {

// The start of libmodbus 3.1's private context and of its RTU backend's
// data on Windows, as built into the Windows prefix: the library keeps the
// serial HANDLE there and offers no call that returns it.
#if LIBMODBUS_VERSION_MAJOR != 3 || LIBMODBUS_VERSION_MINOR != 1
#error "the layout below is libmodbus 3.1's"
#endif
struct LibmodbusContext {
    int slave;
    int s;
    int debug;
    int error_recovery;
    struct timeval response_timeout;
    struct timeval byte_timeout;
    struct timeval indication_timeout;
    const void *backend;
    void *backend_data;
};
struct LibmodbusRtuData {
    char *device;
    int baud;
    std::uint8_t data_bit;
    std::uint8_t stop_bit;
    char parity;
    HANDLE handle; // first member of its struct win32_ser
};

HANDLE handleOf(PortHandle port)
{
    return reinterpret_cast<HANDLE>(port.native);
}
SOCKET socketOf(PortHandle port)
{
    return static_cast<SOCKET>(port.native);
}

// A serial port whose USB adapter was pulled answers with one of these.
int errnoOfSystemError(DWORD code)
{
    switch (code) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return EBUSY;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_PRIVILEGE_NOT_HELD:
        return EACCES;
    case ERROR_BAD_COMMAND:
    case ERROR_GEN_FAILURE:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEVICE_REMOVED:
    case ERROR_OPERATION_ABORTED:
    case ERROR_NOT_READY:
        return EIO;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    default:
        return EINVAL;
    }
}

int errnoOfSocketError(int code)
{
    switch (code) {
    case WSAECONNRESET:
        return ECONNRESET;
    case WSAECONNABORTED:
        return ECONNABORTED;
    case WSAENOTCONN:
        return ENOTCONN;
    case WSAENETDOWN:
        return ENETDOWN;
    case WSAENETUNREACH:
        return ENETUNREACH;
    case WSAEHOSTUNREACH:
        return EHOSTUNREACH;
    case WSAENETRESET:
        return ENETRESET;
    case WSAENOTSOCK:
        return EBADF;
    case WSAEINTR:
        return EINTR;
    case WSAEWOULDBLOCK:
        return EAGAIN;
    case WSAECONNREFUSED:
        return ECONNREFUSED;
    case WSAETIMEDOUT:
        return ETIMEDOUT;
    case WSAEADDRNOTAVAIL:
        return EADDRNOTAVAIL;
    case WSAESHUTDOWN:
        return EPIPE;
    default:
        return EIO;
    }
}

// The steps of a wait on a serial port: short enough that the first byte
// of an answer is seen well within a character at 115200 baud.
constexpr std::chrono::microseconds kSerialWaitStep { 250 };

struct FineTimer {
    HANDLE timer = nullptr;
    FineTimer()
    {
#if !defined(CREATE_WAITABLE_TIMER_HIGH_RESOLUTION)
        constexpr DWORD CREATE_WAITABLE_TIMER_HIGH_RESOLUTION = 0x00000002;
#endif
        timer = CreateWaitableTimerExW(
            nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_MODIFY_STATE | SYNCHRONIZE);
        if (!timer) // before Windows 10 1803: a plain timer on a 1 ms tick
            timer = CreateWaitableTimerW(nullptr, TRUE, nullptr);
    }
    ~FineTimer()
    {
        if (timer)
            CloseHandle(timer);
    }
};

FineTimer &threadTimer()
{
    thread_local FineTimer timer;
    return timer;
}

QString registryString(HKEY key, const wchar_t *name)
{
    wchar_t buffer[256] = {};
    DWORD size = sizeof buffer - sizeof(wchar_t);
    DWORD type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE *>(buffer), &size) != ERROR_SUCCESS
        || type != REG_SZ)
        return {};
    return QString::fromWCharArray(buffer);
}

QString deviceProperty(HDEVINFO set, SP_DEVINFO_DATA &device, DWORD property)
{
    wchar_t buffer[512] = {};
    if (!SetupDiGetDeviceRegistryPropertyW(set, &device, property, nullptr, reinterpret_cast<BYTE *>(buffer),
            sizeof buffer - sizeof(wchar_t), nullptr))
        return {};
    return QString::fromWCharArray(buffer); // the first string of a list
}

// "USB\VID_0403&PID_6001\A50285BI" and "FTDIBUS\VID_0403+PID_6001+A50285BIA\0000".
void readUsbIdentity(const QString &hardwareId, const QString &instanceId, PortEntry &port)
{
    const QString ids = hardwareId.toUpper();
    const qsizetype vid = ids.indexOf(QLatin1String("VID_"));
    const qsizetype pid = ids.indexOf(QLatin1String("PID_"));
    if (vid < 0 || pid < 0)
        return;
    bool vidOk = false, pidOk = false;
    port.vendorId = static_cast<std::uint16_t>(ids.mid(vid + 4, 4).toUInt(&vidOk, 16));
    port.productId = static_cast<std::uint16_t>(ids.mid(pid + 4, 4).toUInt(&pidOk, 16));
    port.isUsb = vidOk && pidOk;
    if (!port.isUsb)
        return;
    const QString instance = instanceId.toUpper();
    if (instance.startsWith(QLatin1String("USB\\"))) {
        const QString serial = instance.section(QLatin1Char('\\'), 2, 2);
        if (!serial.contains(QLatin1Char('&'))) // a made-up location id, not the adapter's serial
            port.serialNumber = serial;
    } else if (instance.startsWith(QLatin1String("FTDIBUS\\"))) {
        QString serial = instance.section(QLatin1Char('\\'), 1, 1).section(QLatin1Char('+'), 2, 2);
        if (serial.size() > 1)
            serial.chop(1); // the driver adds a letter for the interface
        port.serialNumber = serial;
    }
}

// The ports class of the device manager, with their friendly names.
void addDeviceManagerPorts(QList<PortEntry> &ports, QSet<QString> &seen)
{
    HDEVINFO set = SetupDiGetClassDevsW(&GUID_DEVCLASS_PORTS, nullptr, nullptr, DIGCF_PRESENT);
    if (set == INVALID_HANDLE_VALUE)
        return;
    SP_DEVINFO_DATA device {};
    device.cbSize = sizeof device;
    for (DWORD index = 0; SetupDiEnumDeviceInfo(set, index, &device); ++index) {
        HKEY key = SetupDiOpenDevRegKey(set, &device, DICS_FLAG_GLOBAL, 0, DIREG_DEV, KEY_READ);
        if (key == INVALID_HANDLE_VALUE)
            continue;
        const QString name = registryString(key, L"PortName");
        RegCloseKey(key);
        if (!name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) || seen.contains(name.toUpper()))
            continue;
        PortEntry port;
        port.name = name;
        port.description = deviceProperty(set, device, SPDRP_FRIENDLYNAME);
        if (port.description.isEmpty())
            port.description = deviceProperty(set, device, SPDRP_DEVICEDESC);
        wchar_t instance[512] = {};
        SetupDiGetDeviceInstanceIdW(set, &device, instance, 511, nullptr);
        readUsbIdentity(deviceProperty(set, device, SPDRP_HARDWAREID), QString::fromWCharArray(instance), port);
        seen.insert(name.toUpper());
        ports.append(port);
    }
    SetupDiDestroyDeviceInfoList(set);
}

// Ports that only the serial map knows (drivers without a device manager
// entry, Wine's mapped ports); named after their device.
void addSerialMapPorts(QList<PortEntry> &ports, QSet<QString> &seen)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return;
    for (DWORD index = 0;; ++index) {
        wchar_t valueName[256] = {};
        DWORD valueNameLength = 255;
        wchar_t data[256] = {};
        DWORD dataSize = sizeof data - sizeof(wchar_t);
        DWORD type = 0;
        if (RegEnumValueW(
                key, index, valueName, &valueNameLength, nullptr, &type, reinterpret_cast<BYTE *>(data), &dataSize)
            != ERROR_SUCCESS)
            break;
        const QString name = QString::fromWCharArray(data);
        if (type != REG_SZ || name.isEmpty() || seen.contains(name.toUpper()))
            continue;
        seen.insert(name.toUpper());
        ports.append(PortEntry { name, QStringLiteral("Serial port"), false, 0, 0, {} });
    }
    RegCloseKey(key);
}

// The names the system answers to (a COM link of its own, Wine's mapped
// ports), for what neither list has.
void addDosDevicePorts(QList<PortEntry> &ports, QSet<QString> &seen)
{
    std::vector<wchar_t> names(65536);
    const DWORD length = QueryDosDeviceW(nullptr, names.data(), static_cast<DWORD>(names.size()));
    for (DWORD at = 0; at < length && names[at] != 0;) {
        const QString name = QString::fromWCharArray(names.data() + at);
        at += static_cast<DWORD>(name.size()) + 1;
        bool numbered = false;
        if (!name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive) || seen.contains(name.toUpper()))
            continue;
        name.mid(3).toInt(&numbered);
        if (!numbered)
            continue;
        seen.insert(name.toUpper());
        ports.append(PortEntry { name, QStringLiteral("Serial port"), false, 0, 0, {} });
    }
}

} // namespace

PortHandle portOf(modbus_t *ctx, bool socket)
{
    if (!ctx)
        return {};
    if (socket)
        return PortHandle { static_cast<std::intptr_t>(modbus_get_socket(ctx)), true };
    const auto *context = reinterpret_cast<const LibmodbusContext *>(ctx);
    const auto *rtu = static_cast<const LibmodbusRtuData *>(context->backend_data);
    if (!rtu || rtu->handle == INVALID_HANDLE_VALUE || rtu->handle == nullptr)
        return {};
    return PortHandle { reinterpret_cast<std::intptr_t>(rtu->handle), false };
}

WaitResult waitForInput(PortHandle port, Clock::time_point deadline)
{
    WaitResult result;
    if (port.socket) {
        WSAPOLLFD p {};
        p.fd = socketOf(port);
        p.events = POLLRDNORM;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        const int ready = WSAPoll(&p, 1, left < 0 ? 0 : static_cast<INT>(left));
        if (ready > 0) {
            result.input = (p.revents & POLLRDNORM) != 0;
            result.hungUp = (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
        } else if (ready < 0) {
            result.failed = true;
            result.error = errnoOfSocketError(WSAGetLastError());
        }
        return result;
    }
    for (;;) {
        DWORD errors = 0;
        COMSTAT status {};
        if (!ClearCommError(handleOf(port), &errors, &status)) {
            result.hungUp = true;
            return result;
        }
        if (status.cbInQue > 0) {
            result.input = true;
            return result;
        }
        const auto now = Clock::now();
        if (now >= deadline)
            return result;
        sleepUntil(std::min(deadline, now + kSerialWaitStep));
    }
}

std::optional<std::size_t> bytesWaiting(PortHandle port, int &error)
{
    if (port.socket) {
        u_long count = 0;
        if (ioctlsocket(socketOf(port), FIONREAD, &count) != 0) {
            error = errnoOfSocketError(WSAGetLastError());
            return std::nullopt;
        }
        return static_cast<std::size_t>(count);
    }
    DWORD errors = 0;
    COMSTAT status {};
    if (!ClearCommError(handleOf(port), &errors, &status)) {
        error = errnoOfSystemError(GetLastError());
        return std::nullopt;
    }
    return static_cast<std::size_t>(status.cbInQue);
}

long readWaiting(PortHandle port, std::uint8_t *data, std::size_t size, int &error)
{
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 65536));
    if (port.socket) {
        const int n = recv(socketOf(port), reinterpret_cast<char *>(data), static_cast<int>(wanted), 0);
        if (n < 0)
            error = errnoOfSocketError(WSAGetLastError());
        return n;
    }
    // Return at once with what the queue holds; libmodbus sets its own
    // time-outs before each of its reads.
    COMMTIMEOUTS immediate {};
    immediate.ReadIntervalTimeout = MAXDWORD;
    immediate.WriteTotalTimeoutConstant = 1000;
    DWORD n = 0;
    if (!SetCommTimeouts(handleOf(port), &immediate) || !ReadFile(handleOf(port), data, wanted, &n, nullptr)) {
        error = errnoOfSystemError(GetLastError());
        return -1;
    }
    // A serial port never ends; nothing read means nothing waited.
    if (n == 0) {
        error = EAGAIN;
        return -1;
    }
    return static_cast<long>(n);
}

long receiveWaiting(PortHandle port, std::uint8_t *data, std::size_t size, int &error)
{
    // The socket blocks: it is read only when something is signalled on it.
    WSAPOLLFD p {};
    p.fd = socketOf(port);
    p.events = POLLRDNORM;
    const int ready = WSAPoll(&p, 1, 0);
    if (ready < 0) {
        error = errnoOfSocketError(WSAGetLastError());
        return -1;
    }
    if (ready == 0 || (p.revents & (POLLRDNORM | POLLHUP | POLLERR)) == 0) {
        error = EAGAIN;
        return -1;
    }
    const int n = recv(socketOf(port), reinterpret_cast<char *>(data), static_cast<int>(std::min<std::size_t>(size, 65536)), 0);
    if (n < 0)
        error = errnoOfSocketError(WSAGetLastError());
    return n;
}

long sendNoSignal(PortHandle port, const std::uint8_t *data, std::size_t size, int &error)
{
    // Windows raises no signal for a closed connection.
    const int n = send(socketOf(port), reinterpret_cast<const char *>(data), static_cast<int>(std::min<std::size_t>(size, 65536)), 0);
    if (n < 0)
        error = errnoOfSocketError(WSAGetLastError());
    return n;
}

namespace {

// Winsock is started once for the process, before its first socket.
void startWinsock()
{
    static const bool started = [] {
        WSADATA data {};
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    Q_UNUSED(started);
}

} // namespace

int connectSocket(const addrinfo &to, Clock::time_point deadline, int &error)
{
    startWinsock();
    const SOCKET s = ::socket(to.ai_family, to.ai_socktype, to.ai_protocol);
    if (s == INVALID_SOCKET) {
        error = errnoOfSocketError(WSAGetLastError());
        return -1;
    }
    auto fail = [s, &error](int errorNumber) {
        closesocket(s);
        error = errorNumber;
        return -1;
    };
    u_long nonBlocking = 1;
    ioctlsocket(s, FIONBIO, &nonBlocking);
    if (::connect(s, to.ai_addr, static_cast<int>(to.ai_addrlen)) != 0) {
        const int failure = WSAGetLastError();
        if (failure != WSAEWOULDBLOCK && failure != WSAEINPROGRESS)
            return fail(errnoOfSocketError(failure));
        WSAPOLLFD p {};
        p.fd = s;
        p.events = POLLWRNORM;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        const int ready = WSAPoll(&p, 1, left < 0 ? 0 : static_cast<INT>(left));
        if (ready == 0)
            return fail(ETIMEDOUT);
        int result = 0;
        int size = sizeof result;
        if (ready < 0 || getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char *>(&result), &size) != 0)
            return fail(errnoOfSocketError(WSAGetLastError()));
        if (result != 0)
            return fail(errnoOfSocketError(result));
    }
    // The master waits with WSAPoll and reads what is there: blocking
    // calls, and every request out at once.
    const BOOL noDelay = TRUE;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char *>(&noDelay), sizeof noDelay);
    nonBlocking = 0;
    ioctlsocket(s, FIONBIO, &nonBlocking);
    // libmodbus holds its sockets as an int; Windows' socket numbers fit.
    return static_cast<int>(s);
}

void closeSocket(int socket)
{
    closesocket(static_cast<SOCKET>(socket));
}

bool peerClosed(int socket)
{
    WSAPOLLFD p {};
    p.fd = static_cast<SOCKET>(socket);
    p.events = POLLRDNORM;
    if (WSAPoll(&p, 1, 0) <= 0)
        return false;
    if (p.revents & (POLLHUP | POLLERR | POLLNVAL))
        return true;
    char byte = 0;
    const int n = recv(static_cast<SOCKET>(socket), &byte, 1, MSG_PEEK);
    return n == 0 || (n < 0 && WSAGetLastError() != WSAEWOULDBLOCK);
}

bool hasHungUp(PortHandle port)
{
    if (port.socket) {
        WSAPOLLFD p {};
        p.fd = socketOf(port);
        p.events = POLLRDNORM;
        return WSAPoll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
    }
    DWORD errors = 0;
    COMSTAT status {};
    return !ClearCommError(handleOf(port), &errors, &status);
}

void useFineTimer()
{
    // For the plain timer of older systems and for every other sleep.
    static const bool tick = timeBeginPeriod(1) == TIMERR_NOERROR;
    (void)tick;
    threadTimer();
}

void sleepUntil(Clock::time_point deadline)
{
    HANDLE timer = threadTimer().timer;
    for (;;) {
        const auto left = deadline - Clock::now();
        if (left <= Clock::duration::zero())
            return;
        if (!timer) {
            std::this_thread::sleep_for(left);
            continue;
        }
        // Relative time in 100 ns units, negative.
        LARGE_INTEGER due;
        due.QuadPart = -std::max<LONGLONG>(1, std::chrono::duration_cast<std::chrono::nanoseconds>(left).count() / 100);
        if (!SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE)) {
            std::this_thread::sleep_for(left);
            continue;
        }
        WaitForSingleObject(timer, INFINITE);
    }
}

int lastOpenError()
{
    return errnoOfSystemError(GetLastError());
}

bool portExists(const QString &name)
{
    wchar_t target[512];
    return QueryDosDeviceW(reinterpret_cast<const wchar_t *>(name.utf16()), target, 512) != 0;
}

bool portIsFree(const QString &device)
{
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(device.utf16()), GENERIC_READ | GENERIC_WRITE,
        0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return GetLastError() != ERROR_ACCESS_DENIED && GetLastError() != ERROR_SHARING_VIOLATION;
    CloseHandle(handle);
    return true;
}

bool setBaudRate(PortHandle port, int baudRate)
{
    DCB dcb {};
    dcb.DCBlength = sizeof dcb;
    if (baudRate <= 0 || !GetCommState(handleOf(port), &dcb))
        return false;
    dcb.BaudRate = static_cast<DWORD>(baudRate);
    return SetCommState(handleOf(port), &dcb) != 0;
}

int baudRate(PortHandle port)
{
    DCB dcb {};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(handleOf(port), &dcb))
        return 0;
    return static_cast<int>(dcb.BaudRate);
}

std::optional<LineParameters> lineParameters(PortHandle port)
{
    DCB dcb {};
    dcb.DCBlength = sizeof dcb;
    if (!GetCommState(handleOf(port), &dcb))
        return std::nullopt;
    LineParameters line;
    line.baudRate = static_cast<int>(dcb.BaudRate);
    line.dataBits = dcb.ByteSize;
    line.parity = dcb.Parity == ODDPARITY ? 'O' : dcb.Parity == EVENPARITY ? 'E' : 'N';
    line.stopBits = dcb.StopBits == TWOSTOPBITS ? 2 : 1;
    return line;
}

QList<PortEntry> availablePorts()
{
    QList<PortEntry> ports;
    QSet<QString> seen;
    addDeviceManagerPorts(ports, seen);
    addSerialMapPorts(ports, seen);
    addDosDevicePorts(ports, seen);
    return ports;
}

} // namespace platform
