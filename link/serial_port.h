// What a real serial port needs beyond its line settings: one master per
// port (an exclusive open, a lock on the open device and the UUCP lock file
// that other serial programs look for), a plain word when the port is
// refused, the low-latency request to USB adapters, the signs of a port that
// is gone, and what the system knows of a port (USB ids, stable name,
// driver, latency timer). The master keeps every serial specific here.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace serialport {

// Where the system keeps what this file reads and writes; tests point them
// at directories of their own. The lock folder is the system's unless the
// environment variable VFD_LOCK_DIR names another.
inline constexpr char kLockDirVariable[] = "VFD_LOCK_DIR";
struct SystemPaths {
    QString lockDir = QStringLiteral("/var/lock");
    QString byIdDir = QStringLiteral("/dev/serial/by-id");
    QString ttyClassDir = QStringLiteral("/sys/class/tty");
};
SystemPaths &systemPaths();

// The program holding a port, as far as a lock tells it.
struct Holder {
    QString program; // "" when unknown
    long pid = 0;
};

// "PORT is in use by another program", with the holder where known.
QString inUseText(const QString &device, const std::optional<Holder> &holder);
bool isInUseText(const QString &text);

// What decides whether joining a port's group would let this user open it.
struct NodeAccess {
    QString group; // the node's group; "" when unknown
    unsigned mode = 0; // permission bits
    bool groupMayReadWrite = false;
    bool userInGroup = false; // the group database lists the user in it
    bool sessionHasGroup = false; // this process has it (the login knew it)
};
NodeAccess nodeAccess(const QString &device);
// Why the port may not be opened and what will help: joining its group, a
// new login where the user joined since, or the administrator where the
// group cannot help (mode 0600, the group 'tty').
QString permissionText(const QString &device, const NodeAccess &access);
QString permissionText(const QString &device);

// "cannot open PORT: no such port", for a device that is not there.
QString noSuchPortText(const QString &device);
bool isNoSuchPortText(const QString &text);

// "the port PORT is gone".
QString goneText(const QString &device);
bool isGoneText(const QString &text);

// Error numbers of a port that hung up or vanished.
bool meansPortGone(int errorNumber);
// Whether the device node (or the link to it) is still there.
bool deviceExists(const QString &device);

// A port without a wire of its own: a pseudo-terminal, a tty of a driver
// with no device behind it (a device server's, an emulator's), or a serial
// port whose UART is missing. Bytes written to it can be answered at once.
bool isVirtualPort(const QString &device);

// The lock of one open port: a lock on the open device (released by the
// system when the process ends) and a UUCP lock file with the process id
// (one left by a dead process is removed).
class PortLock {
public:
    PortLock() = default;
    ~PortLock() { release(); }
    PortLock(const PortLock &) = delete;
    PortLock &operator=(const PortLock &) = delete;

    // Before opening: "" or the in-use text when a live process holds the
    // lock file.
    static QString checkLockFile(const QString &device);
    // After opening `fd`: takes the locks and the exclusive use; "" or the
    // in-use text (then nothing is held).
    QString take(int fd, const QString &device);
    void release();

private:
    int m_fd = -1;
    QString m_lockFile;
};

// Whether this process could have the port now: "" or the in-use or
// permission text. Opens the device for a moment; a device that cannot be
// opened for another reason gives "" (the master's open says why).
QString probe(const QString &device);

// Who holds the lock on the device node, from the system's lock table.
std::optional<Holder> lockTableHolder(const QString &device);

// The ioctl the low-latency request goes through; tests record it.
using IoctlCall = std::function<int(int fd, unsigned long request, void *argument)>;
void setIoctlCall(IoctlCall call); // empty: the system's ioctl
// Asks the driver to hand on received bytes at once; false when it refuses.
bool requestLowLatency(int fd);

// The stable name under byIdDir that leads to `device`; "" when none.
QString stableNameOf(const QString &device);

// What the system tells of a port, beyond its name and description.
struct PortFacts {
    QString byIdName;
    QString driver;
    std::optional<int> latencyTimerMs;
};
PortFacts portFacts(const QString &portName);

} // namespace serialport
