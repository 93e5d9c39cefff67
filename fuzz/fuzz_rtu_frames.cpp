// RTU frames on any bytes: a stream split into requests as the simulated
// drive's device server splits it, each frame checked and put into the
// words of the communication monitor. A frame's length, once known, stays
// what it is as more bytes come; a frame made here always passes the check.
#include "line_decode.h"
#include "rtu_frame.h"

#include <cstdlib>

namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::size_t at = 0;
    linetrace::Bytes previous;
    while (at < size) {
        const std::uint8_t *head = data + at;
        const std::size_t available = size - at;
        const std::size_t length = rtu::requestLength(head, available);
        if (length == 0)
            break;
        require(length >= 4);
        for (std::size_t more = 1; more <= available; ++more) {
            const std::size_t known = rtu::requestLength(head, more);
            require(known == 0 || known == length);
        }
        const linetrace::Bytes frame(head, head + std::min(length, available));
        const bool whole = length <= available && rtu::isWholeFrame(frame.data(), frame.size());
        (void)linetrace::describeRequest(frame);
        (void)linetrace::writtenValues(frame);
        (void)linetrace::describeAnswer(previous, frame);
        (void)linetrace::hexText(frame);
        if (whole)
            require(rtu::frame(frame.data(), frame.size() - 2) == frame);
        previous = frame;
        // A garbled frame leaves nothing to trust behind it.
        at = whole ? at + length : size;
    }
    if (size >= 2 && size <= 254) { // what libmodbus frames
        const std::vector<std::uint8_t> framed = rtu::frame(data, size);
        require(framed.size() == size + 2 && rtu::isWholeFrame(framed.data(), framed.size()));
    }
    return 0;
}
