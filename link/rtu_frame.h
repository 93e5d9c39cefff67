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

// Whether the last two bytes of `length` bytes are the CRC of the others.
bool crcValid(const std::uint8_t *bytes, std::size_t length);

// What a frame seen on the line is, as far as its header and CRC tell: an
// answer of a drive, a request of a master, or bytes that make no frame
// (noise, a frame cut short).
enum class FrameKind { Answer, Request, Noise };
struct FrameSpan {
    std::size_t offset = 0;
    std::size_t length = 0;
    FrameKind kind = FrameKind::Noise;
};
// Splits bytes that came in together into the frames they hold, in order;
// bytes that make no frame end the list as one Noise span.
std::vector<FrameSpan> splitFrames(const std::uint8_t *bytes, std::size_t length);

// Length of the request frame that begins `bytes` (CRC included), as its
// station, function and byte count tell it; 0 while fewer than `available`
// bytes are needed to tell. A function without a fixed request form is taken
// as station, function and CRC, as libmodbus does.
std::size_t requestLength(const std::uint8_t *bytes, std::size_t available);

// Whether `bytes` is one whole frame whose CRC fits its contents.
bool isWholeFrame(const std::uint8_t *bytes, std::size_t length);

} // namespace rtu
