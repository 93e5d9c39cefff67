/*
 * Implements what a serial master needs of a real port besides its line settings: telling whether
 * the port can be had, holding it while it is open, explaining a refusal in words, and reading
 * what the system knows of the device. On POSIX systems, PortLock::take() holds a port by three
 * means: an advisory flock on the open descriptor, a UUCP lock file named after the resolved
 * device and holding this process's id, and the TIOCEXCL exclusive mode. release() undoes all
 * three. probe() and checkLockFile() look at the same locks before an open, and the refusal texts
 * name the holder found in the lock file or in /proc/locks. Windows builds keep the text functions
 * and defer the rest to the platform layer.
 */
#include "serial_port.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "port_system.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#if defined(__linux__)
#include <linux/serial.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <vector>

namespace serialport {

namespace {

// One slot for the whole process, empty until setIoctlCall() fills it; while it is empty,
// requestLowLatency() uses the system's ioctl.
IoctlCall &ioctlCall()
{
    static IoctlCall call;
    return call;
}

// The port's name as the user knows it: "COM5" for Windows' "\\\\.\\COM5".
QString shownName(const QString &device)
{
    // The prefix is four characters long, so mid(4) leaves the bare name; any other name is
    // returned unchanged.
    return device.startsWith(QLatin1String("\\\\.\\")) ? device.mid(4) : device;
}

#if !defined(_WIN32)
bool processAlive(long pid)
{
    // Signal 0 only checks that the process exists. EPERM means it exists but belongs to another
    // user, so it still counts as alive. Zero and negative ids are never alive, which keeps kill()
    // from addressing a process group.
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

QString programOf(long pid)
{
    // The comm file holds the process's short command name. When it cannot be read, the program
    // stays empty and inUseText() shows it as unknown.
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

Holder holderOf(long pid)
{
    return Holder { programOf(pid), pid };
}

// "/dev/ttyUSB0" -> "LCK..ttyUSB0", "/dev/pts/3" -> "LCK..pts_3": the name
// the UUCP convention gives the real device, whatever link led to it.
QString lockFileFor(const QString &device)
{
    // Resolving links first makes a by-id link and the device itself share one lock file; a path
    // that does not resolve is used as given.
    QString real = QFileInfo(device).canonicalFilePath();
    if (real.isEmpty())
        real = device;
    if (real.startsWith(QLatin1String("/dev/")))
        real = real.mid(5);
    else if (real.startsWith(QLatin1Char('/')))
        real = real.mid(1);
    // Slashes left after stripping, as in pts/3, become underscores so that the name stays a
    // single file in the lock directory.
    real.replace(QLatin1Char('/'), QLatin1Char('_'));
    return systemPaths().lockDir + QStringLiteral("/LCK..") + real;
}

std::optional<long> pidInLockFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool ok = false;
    const long pid
        = QString::fromLatin1(file.read(64)).trimmed().section(QLatin1Char('\n'), 0, 0).trimmed().toLong(&ok);
    // An unreadable file gives nullopt, meaning no lock. A readable file without a number in its
    // first line gives 0, which processAlive() treats as dead, so liveLockFileHolder() removes it
    // as stale.
    return ok ? std::optional<long>(pid) : std::optional<long>(0);
}

// The lock file's holder when it is a live process other than this one; a
// file of a dead process is removed.
std::optional<Holder> liveLockFileHolder(const QString &path)
{
    const std::optional<long> pid = pidInLockFile(path);
    if (!pid)
        return std::nullopt;
    // A file with this process's own id is no rival, so a port this process already locked is not
    // reported as busy.
    if (*pid == static_cast<long>(::getpid()))
        return std::nullopt;
    if (processAlive(*pid))
        return holderOf(*pid);
    // The holder is dead, or the file names no process, so the stale file is removed; if removal
    // fails, the following writeLockFile() fails too.
    QFile::remove(path);
    return std::nullopt;
}

bool writeLockFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL makes creation atomic: when two programs race for the port, only one creates the
    // file. An existing file, live or stale, makes this return false.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    char text[16];
    // The pid is written right-aligned in ten characters plus a newline, the UUCP text form; pid
    // 1234 gives "      1234\n", 11 bytes in the 16-byte buffer.
    const int length = std::snprintf(text, sizeof text, "%10ld\n", static_cast<long>(::getpid()));
    const bool written = ::write(fd, text, static_cast<std::size_t>(length)) == length;
    ::close(fd);
    // A short write would leave a file that pidInLockFile() reads as pid 0, so it is removed
    // instead of being kept as a lock.
    if (!written)
        ::unlink(name.constData());
    return written;
}
#endif

} // namespace

SystemPaths &systemPaths()
{
    // The environment is read once, on first use, and later changes to the variable have no
    // effect; tests can still assign to the returned reference.
    static SystemPaths paths = [] {
        SystemPaths fromEnvironment;
        // A test run keeps its lock files apart from the programs of the
        // machine, which could otherwise hold a pseudo-terminal's name.
        if (const QString dir = qEnvironmentVariable(kLockDirVariable); !dir.isEmpty())
            fromEnvironment.lockDir = dir;
        return fromEnvironment;
    }();
    return paths;
}

QString inUseText(const QString &device, const std::optional<Holder> &holder)
{
    QString text = QStringLiteral("%1 is in use by another program").arg(shownName(device));
    // The holder is appended only for a positive pid, e.g. "COM5 is in use by another program
    // (unknown program, process 1234)"; a Holder with pid 0 adds nothing.
    if (holder && holder->pid > 0) {
        const QString program = holder->program.isEmpty() ? QStringLiteral("unknown program") : holder->program;
        text += QStringLiteral(" (%1, process %2)").arg(program).arg(holder->pid);
    }
    return text;
}

bool isInUseText(const QString &text)
{
    // Matches the fixed middle of inUseText(), leading space included, so any device name before
    // it and any holder after it still match.
    return text.contains(QLatin1String(" is in use by another program"));
}

QString permissionText(const QString &device, const NodeAccess &access)
{
    const QString denied = QStringLiteral("cannot open %1: permission denied. ").arg(shownName(device));
    const QString udevRule = QStringLiteral("ask the administrator for a udev rule that gives you the port.");
    // The checks run from causes no user can fix to the simplest fix. With no group, or with
    // root's, there is nothing to join.
    if (access.group.isEmpty() || access.group == QLatin1String("root"))
        return denied + QStringLiteral("Ask the administrator for access to the port.");
    // The mode is shown as four octal digits, e.g. 0600 for a node that only its owner may read
    // and write.
    if (!access.groupMayReadWrite)
        return denied
            + QStringLiteral("Its mode %1 does not let its group '%2' read and write it, so joining that group "
                             "would not help: ")
                  .arg(access.mode, 4, 8, QLatin1Char('0'))
                  .arg(access.group)
            + udevRule;
    // The group of terminals: membership would open every user's terminal.
    if (access.group == QLatin1String("tty"))
        return denied + QStringLiteral("It belongs to the group 'tty', which is not for users: ") + udevRule;
    // The process already carries the group, so group membership cannot be what keeps the user
    // out.
    if (access.sessionHasGroup)
        return denied
            + QStringLiteral("You are in its group '%1' already; something else keeps you out (an access control "
                             "list or a security policy): ")
                  .arg(access.group)
            + udevRule;
    // The database lists the user, but this process lacks the group; a process gets its groups at
    // login, so a new login is the fix.
    if (access.userInGroup)
        return denied
            + QStringLiteral("You are in its group '%1', but this login is older than that: log out and in again.")
                  .arg(access.group);
    return denied
        + QStringLiteral("The port belongs to the group '%1': add your user to it (sudo usermod -aG %1 $USER) and "
                         "log in again.")
              .arg(access.group);
}

#if defined(_WIN32)
// Windows grants a port to whoever opens it first: no group to join.
NodeAccess nodeAccess(const QString &)
{
    return {};
}
#else
NodeAccess nodeAccess(const QString &device)
{
    NodeAccess access;
    struct stat info { };
    // A node that cannot be examined leaves every field at its default: an empty group, mode 0 and
    // all flags false. permissionText() answers that with the advice to ask the administrator.
    if (::stat(QFile::encodeName(device).constData(), &info) != 0)
        return access;
    // Keeps the permission, setuid, setgid and sticky bits and masks off the file type bits.
    access.mode = info.st_mode & 07777;
    access.groupMayReadWrite = (info.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
    const struct group *g = ::getgrgid(info.st_gid);
    if (!g)
        return access;
    access.group = QString::fromLocal8Bit(g->gr_name);
    // This process's groups: what the login gave it.
    const int count = ::getgroups(0, nullptr);
    // getgroups(0, nullptr) returns the number of supplementary groups, and a second call fills
    // them. A different count between the two calls leaves sessionHasGroup false.
    std::vector<gid_t> session(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0 && ::getgroups(count, session.data()) == count)
        access.sessionHasGroup = std::find(session.begin(), session.end(), info.st_gid) != session.end();
    // The effective group need not be among the supplementary groups, so it is checked on its own.
    access.sessionHasGroup = access.sessionHasGroup || ::getegid() == info.st_gid;
    // The user's groups as the group database has them now.
    if (const struct passwd *user = ::getpwuid(::geteuid())) {
        int n = 64;
        std::vector<gid_t> groups(static_cast<std::size_t>(n));
        // getgrouplist() returns -1 when 64 slots are too few and sets n to the number needed, so
        // the vector grows and the call is made once more.
        if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &n) < 0) {
            groups.resize(static_cast<std::size_t>(n));
            ::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &n);
        }
        // Trims the vector to the count actually found, so unused slots are not searched.
        groups.resize(static_cast<std::size_t>(std::max(n, 0)));
        access.userInGroup = std::find(groups.begin(), groups.end(), info.st_gid) != groups.end();
    }
    return access;
}
#endif

QString permissionText(const QString &device)
{
    return permissionText(device, nodeAccess(device));
}

QString noSuchPortText(const QString &device)
{
    return QStringLiteral("cannot open %1: no such port").arg(shownName(device));
}

bool isNoSuchPortText(const QString &text)
{
    // Both fixed ends are checked because the device name sits between them; isGoneText() works
    // the same way.
    return text.startsWith(QLatin1String("cannot open ")) && text.endsWith(QLatin1String(": no such port"));
}

QString goneText(const QString &device)
{
    return QStringLiteral("the port %1 is gone").arg(shownName(device));
}

bool isGoneText(const QString &text)
{
    return text.startsWith(QLatin1String("the port ")) && text.endsWith(QLatin1String(" is gone"));
}

bool meansPortGone(int errorNumber)
{
    return platform::meansPortGone(errorNumber);
}

#if defined(_WIN32)
bool deviceExists(const QString &device)
{
    // The platform check takes the bare name, so any device prefix is stripped first.
    return platform::portExists(shownName(device));
}

// A virtual COM port driver cannot be told from a real one by its name.
bool isVirtualPort(const QString &)
{
    return false;
}

// Windows opens a serial port for one program only: it needs no locks.
QString PortLock::checkLockFile(const QString &)
{
    return {};
}

QString PortLock::take(int, const QString &)
{
    return {};
}

void PortLock::release() { }

QString probe(const QString &device)
{
    return platform::portIsFree(device) ? QString() : inUseText(device, std::nullopt);
}

std::optional<Holder> lockTableHolder(const QString &)
{
    return std::nullopt;
}
#else
bool deviceExists(const QString &device)
{
    struct stat info { };
    // stat() follows links, so a by-id link whose adapter was unplugged counts as missing.
    return ::stat(QFile::encodeName(device).constData(), &info) == 0;
}

bool isVirtualPort(const QString &device)
{
    struct stat info { };
    // Only character devices can be ports; a node that cannot be examined, or any other kind of
    // file, is not virtual.
    if (::stat(QFile::encodeName(device).constData(), &info) != 0 || !S_ISCHR(info.st_mode))
        return false;
    // The slave ends of pseudo-terminals: majors 136 to 143, and the old
    // BSD-style ones at 3.
    const unsigned int major = ::major(info.st_rdev);
    if ((major >= 136 && major <= 143) || major == 3)
        return true;
    // The sysfs folder is named after the real node, e.g. ttyUSB0 for a by-id link, so links are
    // resolved before the file name is taken. A name with no sysfs folder is taken as a real port.
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    const QDir node(systemPaths().ttyClassDir + QLatin1Char('/') + name);
    if (name.isEmpty() || !node.exists())
        return false;
    // A tty that no device stands behind is a driver's own (a device
    // server's port driver, a null-modem emulator).
    if (!QFileInfo::exists(node.filePath(QStringLiteral("device"))))
        return true;
    // The serial core says which UART a port has; 0 is none at all.
    QFile type(node.filePath(QStringLiteral("type")));
    // A type file that cannot be read, or any value other than 0, is taken as a real UART.
    return type.open(QIODevice::ReadOnly) && QString::fromLatin1(type.readAll()).trimmed() == QLatin1String("0");
}

QString PortLock::checkLockFile(const QString &device)
{
    // Only reads the lock file, except that a dead process's file is removed along the way;
    // nothing is created.
    if (const std::optional<Holder> holder = liveLockFileHolder(lockFileFor(device)))
        return inUseText(device, holder);
    return {};
}

QString PortLock::take(int fd, const QString &device)
{
    // Drops any locks left from an earlier take(), so one PortLock never holds two ports.
    release();
    // Only EWOULDBLOCK, meaning another open descriptor of the node holds the flock, counts as a
    // refusal. Any other flock failure goes on to the lock file.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return inUseText(device, lockTableHolder(device));
    const QString lockFile = lockFileFor(device);
    // When the file cannot be created, there are two cases. If a live process holds it, the flock
    // is dropped again so nothing is held. Otherwise liveLockFileHolder() has removed a dead
    // process's file, and a second write is tried. If that also fails, the port is held by the
    // device lock alone and m_lockFile stays empty.
    if (!writeLockFile(lockFile)) {
        // Taken since the check, or left by a process that has died since.
        if (const std::optional<Holder> holder = liveLockFileHolder(lockFile)) {
            ::flock(fd, LOCK_UN);
            return inUseText(device, holder);
        }
        // A lock directory this user may not write: the device lock serves.
        if (writeLockFile(lockFile))
            m_lockFile = lockFile;
    } else {
        m_lockFile = lockFile;
    }
#if defined(TIOCEXCL)
    // Further opens of the device fail with "busy", for programs that do
    // not look at locks.
    ::ioctl(fd, TIOCEXCL);
#endif
    // m_fd is set only on success, so release() never unlocks a descriptor whose take() was
    // refused. The descriptor stays the caller's and is never closed here.
    m_fd = fd;
    return {};
}

void PortLock::release()
{
    if (!m_lockFile.isEmpty()) {
        // The file is removed only while it still holds this process's id, so a file that another
        // process has written since is left alone.
        const std::optional<long> pid = pidInLockFile(m_lockFile);
        if (pid && *pid == static_cast<long>(::getpid()))
            QFile::remove(m_lockFile);
        m_lockFile.clear();
    }
    // Lifts the exclusive mode and the flock but does not close m_fd; setting m_fd to -1 makes a
    // second release() do nothing.
    if (m_fd >= 0) {
#if defined(TIOCNXCL)
        ::ioctl(m_fd, TIOCNXCL);
#endif
        ::flock(m_fd, LOCK_UN);
        m_fd = -1;
    }
}

QString probe(const QString &device)
{
    if (const QString busy = PortLock::checkLockFile(device); !busy.isEmpty())
        return busy;
    // O_NONBLOCK keeps the open from waiting for the line, and O_NOCTTY keeps the port from
    // becoming this process's controlling terminal.
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM)
            return permissionText(device);
        // EBUSY is what an open of a port held in TIOCEXCL mode gets, so the holder is looked up
        // in the lock table.
        if (errno == EBUSY)
            return inUseText(device, lockTableHolder(device));
        // Any other error, a missing device for one, gives "" so that the master's own open
        // reports it.
        return {};
    }
    QString refusal;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        refusal = inUseText(device, lockTableHolder(device));
    ::close(fd); // releases the lock of this probe
    return refusal;
}

std::optional<Holder> lockTableHolder(const QString &device)
{
    struct stat info { };
    if (::stat(QFile::encodeName(device).constData(), &info) != 0)
        return std::nullopt;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    // "1: FLOCK  ADVISORY  WRITE 1234 00:05:87 0 EOF": the holder's process
    // id, then the device of the file system and the inode of the node.
    const QString node = QStringLiteral("%1:%2:%3")
                             .arg(major(info.st_dev), 2, 16, QLatin1Char('0'))
                             .arg(minor(info.st_dev), 2, 16, QLatin1Char('0'))
                             .arg(info.st_ino);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &line : QString::fromLatin1(locks.readAll()).split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
        // Only FLOCK entries on this node count: the sixth field must equal major:minor:inode,
        // e.g. 00:05:87 for inode 87 on device 0:5. POSIX locks and other lines are skipped.
        if (fields.size() < 6 || fields.at(1) != QLatin1String("FLOCK") || fields.at(5) != node)
            continue;
        bool ok = false;
        const long pid = fields.at(4).toLong(&ok);
        // The first matching entry with a valid positive pid names the holder. With none, the
        // result is nullopt.
        if (ok && pid > 0)
            return holderOf(pid);
    }
    return std::nullopt;
}
#endif

void setIoctlCall(IoctlCall call)
{
    // Affects every later requestLowLatency() call; an empty function restores the system's ioctl.
    ioctlCall() = std::move(call);
}

bool requestLowLatency(int fd)
{
#if defined(__linux__) && defined(TIOCGSERIAL) && defined(ASYNC_LOW_LATENCY)
    const IoctlCall &seam = ioctlCall();
    // Both the read and the write of the flags go through the seam when it is set, so a test sees
    // each request.
    auto call = [&seam](int f, unsigned long request, void *argument) {
        return seam ? seam(f, request, argument) : ::ioctl(f, request, argument);
    };
    struct serial_struct serial { };
    if (call(fd, TIOCGSERIAL, &serial) != 0)
        return false;
    // A driver already in low-latency mode counts as success without a second call.
    if (serial.flags & ASYNC_LOW_LATENCY)
        return true;
    serial.flags |= ASYNC_LOW_LATENCY;
    // The whole serial_struct is read, changed and written back, so the port's other serial
    // settings keep their values; a driver that refuses the write gives false.
    return call(fd, TIOCSSERIAL, &serial) == 0;
#else
    (void)fd;
    // Where these definitions are missing, the request does not exist and the answer is false.
    return false;
#endif
}

QString stableNameOf(const QString &device)
{
    // Paths are compared in resolved form, so the device may be named by any link. A device that
    // does not resolve has no stable name.
    const QString real = QFileInfo(device).canonicalFilePath();
    if (real.isEmpty())
        return {};
    const QDir dir(systemPaths().byIdDir);
    // The entries are links to device nodes, which QDir does not count as plain files, hence
    // QDir::System. The first entry that resolves to the device is returned, and a missing folder
    // yields no entries.
    for (const QFileInfo &entry : dir.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (entry.canonicalFilePath() == real)
            return entry.absoluteFilePath();
    }
    return {};
}

PortFacts portFacts(const QString &portName)
{
    PortFacts facts;
    // Only the last part of the name is kept, so "ttyUSB0" and "/dev/ttyUSB0" give the same facts.
    const QString name = QFileInfo(portName).fileName();
    facts.byIdName = stableNameOf(QStringLiteral("/dev/") + name);
    const QString deviceDir = systemPaths().ttyClassDir + QLatin1Char('/') + name + QStringLiteral("/device");
    // The driver link resolves to the driver's folder, whose name is the driver; without the link,
    // driver stays empty.
    const QString driver = QFileInfo(deviceDir + QStringLiteral("/driver")).canonicalFilePath();
    if (!driver.isEmpty())
        facts.driver = QFileInfo(driver).fileName();
    // Where the attribute is missing or its content is not a number, latencyTimerMs stays unset.
    QFile latency(deviceDir + QStringLiteral("/latency_timer"));
    if (latency.open(QIODevice::ReadOnly)) {
        bool ok = false;
        const int ms = QString::fromLatin1(latency.readAll()).trimmed().toInt(&ok);
        if (ok)
            facts.latencyTimerMs = ms;
    }
    return facts;
}

} // namespace serialport
