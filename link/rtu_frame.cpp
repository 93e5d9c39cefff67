/*
 * Computes the Modbus RTU CRC, frames requests with it, and cuts bytes that arrived together into
 * frames. crc16 is the base: frame appends its low byte then its high byte, and crcMatches,
 * crcValid and isWholeFrame each test a frame's last two bytes against it. splitFrames walks a
 * buffer, takes from candidates the lengths a frame's function code allows, and keeps the first
 * whose CRC holds. requestLength gives a request's length from its header alone, before its CRC
 * has arrived.
 */
#include "rtu_frame.h"

#include <modbus/modbus.h>

#include <unistd.h>

#include <optional>

namespace rtu {

// libmodbus computes the CRC only inside its own send; the master frames
// the requests it sends over a TCP stream itself.
std::uint16_t crc16(const std::uint8_t *bytes, std::size_t length)
{
    std::uint16_t crc = 0xFFFF;
    // Each byte is XORed into the low bits, then shifted out over eight steps, with XOR 0xA001
    // whenever a 1 bit falls off.
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

bool crcMatches(const std::uint8_t *frame, std::size_t length)
{
    // At least one byte besides the two CRC bytes is needed to have a checksum to compare.
    if (length < 3)
        return false;
    const std::uint16_t crc = crc16(frame, length - 2);
    return frame[length - 2] == (crc & 0xFF) && frame[length - 1] == (crc >> 8);
}

std::vector<std::uint8_t> frame(const std::uint8_t *adu, std::size_t length)
{
    // The CRC's two bytes must still fit in an RTU frame; an empty vector means refused.
    if (length == 0 || length > MODBUS_RTU_MAX_ADU_LENGTH - 2)
        return {};
    std::vector<std::uint8_t> bytes(adu, adu + length);
    const std::uint16_t crc = crc16(adu, length);
    bytes.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(crc >> 8));
    return bytes;
}

bool crcValid(const std::uint8_t *bytes, std::size_t length)
{
    // The shortest frame is station, function and CRC; a length too long makes frame return empty,
    // so the size test fails.
    if (length < 4)
        return false;
    const std::vector<std::uint8_t> framed = frame(bytes, length - 2);
    return framed.size() == length && framed[length - 2] == bytes[length - 2]
        && framed[length - 1] == bytes[length - 1];
}

namespace {

struct Candidate {
    std::size_t length;
    FrameKind kind;
};

// The lengths a frame starting with these bytes can have: the answer and
// the request of its function.
std::vector<Candidate> candidates(const std::uint8_t *bytes, std::size_t available)
{
    const std::uint8_t function = bytes[1];
    // Exception answer: station, function with bit 7 set, exception code, CRC.
    if (function & 0x80)
        return { { 5, FrameKind::Answer } };
    switch (function) {
    case MODBUS_FC_READ_HOLDING_REGISTERS:
    case MODBUS_FC_READ_INPUT_REGISTERS: {
        std::vector<Candidate> list;
        // The byte count of a register read is even; count 4 gives 5 + 4 = 9 bytes. The answer is
        // tried before the 8-byte request.
        if (available >= 3 && bytes[2] % 2 == 0)
            list.push_back({ 5u + bytes[2], FrameKind::Answer });
        list.push_back({ 8, FrameKind::Request });
        return list;
    }
    case MODBUS_FC_WRITE_SINGLE_REGISTER:
        return { { 8, FrameKind::Answer } };
    case MODBUS_FC_WRITE_MULTIPLE_REGISTERS: {
        std::vector<Candidate> list { { 8, FrameKind::Answer } };
        // Byte 6 is the data byte count: 2 registers give 4, so 9 + 4 = 13.
        if (available >= 7)
            list.push_back({ 9u + bytes[6], FrameKind::Request });
        return list;
    }
    default:
        return {};
    }
}

} // namespace

std::vector<FrameSpan> splitFrames(const std::uint8_t *bytes, std::size_t length)
{
    std::vector<FrameSpan> frames;
    std::size_t at = 0;
    while (at < length) {
        const std::size_t rest = length - at;
        std::optional<Candidate> found;
        if (rest >= 4) {
            for (const Candidate &c : candidates(bytes + at, rest)) {
                if (c.length <= rest && crcValid(bytes + at, c.length)) {
                    found = c;
                    break;
                }
            }
        }
        // Scanning does not resynchronise: everything from the first unmatched byte on becomes one
        // Noise span.
        if (!found) {
            frames.push_back({ at, rest, FrameKind::Noise });
            break;
        }
        frames.push_back({ at, found->length, found->kind });
        at += found->length;
    }
    return frames;
}

std::size_t requestLength(const std::uint8_t *bytes, std::size_t available)
{
    constexpr std::size_t kCrc = 2;
    if (available < 2)
        return 0;
    switch (bytes[1]) {
    case MODBUS_FC_READ_COILS:
    case MODBUS_FC_READ_DISCRETE_INPUTS:
    case MODBUS_FC_READ_HOLDING_REGISTERS:
    case MODBUS_FC_READ_INPUT_REGISTERS:
    case MODBUS_FC_WRITE_SINGLE_COIL:
    case MODBUS_FC_WRITE_SINGLE_REGISTER:
        return 6 + kCrc; // address and count (or value)
    case MODBUS_FC_WRITE_MULTIPLE_COILS:
    case MODBUS_FC_WRITE_MULTIPLE_REGISTERS:
        // Returns 0 until the byte count at offset 6 has arrived.
        return available < 7 ? 0 : 7 + bytes[6] + kCrc; // address, count, byte count, data
    case MODBUS_FC_MASK_WRITE_REGISTER:
        return 8 + kCrc;
    case MODBUS_FC_WRITE_AND_READ_REGISTERS:
        return available < 11 ? 0 : 11 + bytes[10] + kCrc;
    default:
        return 2 + kCrc;
    }
}

bool isWholeFrame(const std::uint8_t *bytes, std::size_t length)
{
    return length >= 4 && frame(bytes, length - 2) == std::vector<std::uint8_t>(bytes, bytes + length);
}

} // namespace rtu
