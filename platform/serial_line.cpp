// Kept apart from every file that includes <termios.h>: <asm/termbits.h>
// declares the same names differently.
#include "serial_line.h"

#if defined(__linux__)
#include <asm/termbits.h>
#include <sys/ioctl.h>
#endif

namespace serialline {

#if defined(__linux__)

// Clears the Bxxx speed bits for both directions and sets BOTHER in their place. The driver then
// takes c_ispeed and c_ospeed as plain numbers, so a rate such as 14400 is stored as it is.
bool setBaudRate(int fd, int rate)
{
    struct termios2 settings { };
    // A rate of zero or below is refused before the port is touched. The current settings are read
    // first, so only the speed fields change.
    if (rate <= 0 || ioctl(fd, TCGETS2, &settings) != 0)
        return false;
    settings.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    settings.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    settings.c_ispeed = static_cast<speed_t>(rate);
    settings.c_ospeed = static_cast<speed_t>(rate);
    return ioctl(fd, TCSETS2, &settings) == 0;
}

int baudRate(int fd)
{
    struct termios2 settings { };
    if (ioctl(fd, TCGETS2, &settings) != 0)
        return 0;
    return static_cast<int>(settings.c_ospeed);
}

std::optional<LineParameters> lineParameters(int fd)
{
    struct termios2 settings { };
    if (ioctl(fd, TCGETS2, &settings) != 0)
        return std::nullopt;
    LineParameters line;
    line.baudRate = static_cast<int>(settings.c_ospeed);
    // Any size other than CS5, CS6 or CS7 reports 8 data bits.
    switch (settings.c_cflag & CSIZE) {
    case CS5:
        line.dataBits = 5;
        break;
    case CS6:
        line.dataBits = 6;
        break;
    case CS7:
        line.dataBits = 7;
        break;
    default:
        line.dataBits = 8;
    }
    const bool parityOn = (settings.c_cflag & PARENB) || (settings.c_iflag & INPCK);
    // PARODD is looked at only when parity is on, so an odd flag with parity off still gives 'N'.
    line.parity = !parityOn ? 'N' : (settings.c_cflag & PARODD) ? 'O' : 'E';
    line.stopBits = (settings.c_cflag & CSTOPB) ? 2 : 1;
    return line;
}

#else

bool setBaudRate(int, int)
{
    return false;
}
int baudRate(int)
{
    return 0;
}
std::optional<LineParameters> lineParameters(int)
{
    return std::nullopt;
}

#endif

} // namespace serialline
