// Timing of Modbus RTU frames on a serial line. A character on the line is
// a start bit, the data bits, a parity bit unless parity is none, and the
// stop bits. Frames are separated by at least 3.5 characters of silence,
// fixed at 1.75 ms above 19200 baud where 3.5 characters would be shorter
// than UARTs and drives can reliably detect.
#pragma once

#include <chrono>

namespace rtu {

inline int characterBits(int dataBits, char parity, int stopBits)
{
    const bool hasParity = parity == 'E' || parity == 'O' || parity == 'e' || parity == 'o';
    return 1 + dataBits + (hasParity ? 1 : 0) + stopBits;
}

// Time that `characters` characters take on the line.
inline std::chrono::nanoseconds characterTime(double characters, int baudRate, int dataBits, char parity, int stopBits)
{
    if (baudRate <= 0)
        return std::chrono::nanoseconds { 0 };
    const double seconds = characters * characterBits(dataBits, parity, stopBits) / baudRate;
    return std::chrono::nanoseconds { static_cast<long long>(seconds * 1e9 + 0.5) };
}

inline std::chrono::nanoseconds silentInterval(int baudRate, int dataBits, char parity, int stopBits)
{
    if (baudRate > 19200)
        return std::chrono::microseconds { 1750 };
    return characterTime(3.5, baudRate, dataBits, parity, stopBits);
}

} // namespace rtu
