#include "rtu_frame.h"

#include <modbus/modbus.h>

#include <unistd.h>

#include <optional>

namespace rtu {

std::vector<std::uint8_t> frame(const std::uint8_t *adu, std::size_t length)
{
    // libmodbus computes the CRC only while sending: send into a pipe and
    // read back what it wrote.
    int p[2];
    if (length == 0 || length > MODBUS_RTU_MAX_ADU_LENGTH - 2 || pipe(p) != 0)
        return {};
    modbus_t *ctx = modbus_new_rtu("/dev/null", 9600, 'N', 8, 1);
    std::vector<std::uint8_t> bytes(length + 2);
    ssize_t n = -1;
    if (ctx) {
        modbus_set_socket(ctx, p[1]);
        if (modbus_send_raw_request(ctx, adu, static_cast<int>(length)) > 0)
            n = ::read(p[0], bytes.data(), bytes.size());
        modbus_free(ctx);
    }
    ::close(p[0]);
    ::close(p[1]);
    bytes.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return bytes;
}

bool crcValid(const std::uint8_t *bytes, std::size_t length)
{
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
    if (function & 0x80)
        return { { 5, FrameKind::Answer } };
    switch (function) {
    case MODBUS_FC_READ_HOLDING_REGISTERS:
    case MODBUS_FC_READ_INPUT_REGISTERS: {
        std::vector<Candidate> list;
        if (available >= 3 && bytes[2] % 2 == 0)
            list.push_back({ 5u + bytes[2], FrameKind::Answer });
        list.push_back({ 8, FrameKind::Request });
        return list;
    }
    case MODBUS_FC_WRITE_SINGLE_REGISTER:
        return { { 8, FrameKind::Answer } };
    case MODBUS_FC_WRITE_MULTIPLE_REGISTERS: {
        std::vector<Candidate> list { { 8, FrameKind::Answer } };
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
