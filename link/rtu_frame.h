// The bytes of an RTU frame as libmodbus puts them on the line: station,
// function, data and the CRC.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rtu {

// Frames `adu` (station, function and data, without CRC) as libmodbus
// would send it; empty if the system refused the pipe it is framed through.
std::vector<std::uint8_t> frame(const std::uint8_t *adu, std::size_t length);
inline std::vector<std::uint8_t> frame(const std::vector<std::uint8_t> &adu)
{
    return frame(adu.data(), adu.size());
}

} // namespace rtu
