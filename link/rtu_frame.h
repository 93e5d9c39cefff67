// The bytes of an RTU frame as libmodbus puts them on the line: station,
// function, data and the CRC.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rtu {

// The frame's CRC (CRC-16 with the polynomial 0xA001 reflected, from
// 0xFFFF), as it goes on the line: low byte first.
std::uint16_t crc16(const std::uint8_t *bytes, std::size_t length);

// Whether a whole frame (CRC included) ends in the CRC of what it holds.
bool crcMatches(const std::uint8_t *frame, std::size_t length);

// Frames `adu` (station, function and data, without CRC) as libmodbus
// would send it; empty for nothing or more than a frame can hold.
std::vector<std::uint8_t> frame(const std::uint8_t *adu, std::size_t length);
inline std::vector<std::uint8_t> frame(const std::vector<std::uint8_t> &adu)
{
    return frame(adu.data(), adu.size());
}

} // namespace rtu
