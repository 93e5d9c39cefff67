/*
 * Opens a pseudo-terminal master, grants and unlocks it, then opens its named slave end and sets
 * it raw. Last it creates the wake pipe. Any failure closes what is already open and returns the
 * reason together with the errno text.
 */
#include "pseudo_terminal.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace sim {

QString PseudoTerminal::openTerminal()
{
    // The message is built before closeTerminal, so errno still comes from the call that failed.
    auto fail = [this](const char *what) {
        const QString error
            = QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
        closeTerminal();
        return error;
    };
    masterFd = posix_openpt(O_RDWR | O_NOCTTY);
    if (masterFd < 0)
        return fail("no pseudo-terminal");
    if (grantpt(masterFd) != 0 || unlockpt(masterFd) != 0)
        return fail("pseudo-terminal not usable");
    char name[128];
    if (ptsname_r(masterFd, name, sizeof name) != 0)
        return fail("pseudo-terminal without a name");
    devicePath = QString::fromLocal8Bit(name);
    slaveFd = ::open(name, O_RDWR | O_NOCTTY);
    if (slaveFd < 0)
        return fail("pseudo-terminal slave");
    termios raw {};
    tcgetattr(slaveFd, &raw);
    // Raw mode turns off echo and line editing, so binary frames pass unchanged.
    cfmakeraw(&raw);
    tcsetattr(slaveFd, TCSANOW, &raw);
    int wakePipe[2];
    if (pipe(wakePipe) != 0)
        return fail("pipe");
    wakeRead = wakePipe[0];
    wakeWrite = wakePipe[1];
    return {};
}

void PseudoTerminal::wake() const
{
    const char byte = 0;
    // Only the pipe becoming readable matters; the byte's value and the write result are ignored.
    [[maybe_unused]] auto written = ::write(wakeWrite, &byte, 1);
}

void PseudoTerminal::closeTerminal()
{
    // Every descriptor is reset to -1, so a repeated call, or one after a partial open, never
    // closes twice.
    for (int *fd : { &masterFd, &slaveFd, &wakeRead, &wakeWrite }) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

} // namespace sim
