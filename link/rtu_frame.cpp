#include "rtu_frame.h"

#include <modbus/modbus.h>

namespace rtu {

// libmodbus computes the CRC only inside its own send; the master frames
// the requests it sends over a TCP stream itself.
std::uint16_t crc16(const std::uint8_t *bytes, std::size_t length)
{
    std::uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

bool crcMatches(const std::uint8_t *frame, std::size_t length)
{
    if (length < 3)
        return false;
    const std::uint16_t crc = crc16(frame, length - 2);
    return frame[length - 2] == (crc & 0xFF) && frame[length - 1] == (crc >> 8);
}

std::vector<std::uint8_t> frame(const std::uint8_t *adu, std::size_t length)
{
    if (length == 0 || length > MODBUS_RTU_MAX_ADU_LENGTH - 2)
        return {};
    std::vector<std::uint8_t> bytes(adu, adu + length);
    const std::uint16_t crc = crc16(adu, length);
    bytes.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(crc >> 8));
    return bytes;
}

} // namespace rtu
