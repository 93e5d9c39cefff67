#include "rtu_frame.h"

#include <modbus/modbus.h>

#include <unistd.h>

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

} // namespace rtu
