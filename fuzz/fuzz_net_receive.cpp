// The master's network receive, end to end over the loopback interface: a
// peer takes the master's request and answers it with the fuzzer's bytes,
// as a Modbus TCP gateway or as a serial device server carrying RTU frames.
// Whatever comes, the master does not fail in itself, and a value it calls
// good is the one the answer frame to that very request carries.
//
// The input: a byte of choices, then the answer's bytes.
//   bit 0      RTU over TCP instead of Modbus TCP
//   bit 1      write one register instead of reading
//   bit 2      the peer puts the request's transaction identifier into the
//              answer (Modbus TCP), or frames it with its CRC (RTU)
//   bit 3      the answer goes out in two pieces
//   bits 4-7   with bit 1 clear, the count of registers read is 1 plus these
//              bits times 8 (1, 9, ..., 121)
#include "master.h"
#include "modbus.h"
#include "rtu_frame.h"

#include <netinet/in.h>
#include <sys/poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kStation = 1;
constexpr std::uint16_t kAddress = 0x1000;
constexpr std::uint16_t kWritten = 0x1234;

int g_listen = -1;
int g_port = 0;

void require(bool holds)
{
    if (!holds)
        std::abort();
}

std::uint16_t word(const std::uint8_t *bytes)
{
    return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}

// What a peer has received within `ms`, up to `wanted` bytes.
Bytes receiveUpTo(int fd, std::size_t wanted, int ms)
{
    Bytes got;
    while (got.size() < wanted) {
        pollfd p { fd, POLLIN, 0 };
        if (::poll(&p, 1, ms) <= 0)
            break;
        std::uint8_t buffer[300];
        const ssize_t n = ::recv(fd, buffer, std::min(sizeof buffer, wanted - got.size()), 0);
        if (n <= 0)
            break;
        got.insert(got.end(), buffer, buffer + n);
    }
    return got;
}

// The peer's side of one input: takes the connection and the request (into
// `seen`), answers with `answer`, and keeps the connection until the master
// closes it.
void answerOnce(bool rtuFrames, std::size_t requestLength, bool fitAnswer, bool inTwo, Bytes answer, Bytes *seen)
{
    pollfd p { g_listen, POLLIN, 0 };
    if (::poll(&p, 1, 1000) <= 0)
        return;
    const int fd = ::accept(g_listen, nullptr, nullptr);
    if (fd < 0)
        return;
    const Bytes request = receiveUpTo(fd, requestLength, 1000);
    *seen = request;
    if (request.size() == requestLength) {
        if (fitAnswer && !rtuFrames && answer.size() >= 2) {
            answer[0] = request[0];
            answer[1] = request[1];
        }
        if (fitAnswer && rtuFrames && answer.size() >= 2 && answer.size() <= 254)
            answer = rtu::frame(answer);
        const std::size_t first = inTwo ? answer.size() / 2 : answer.size();
        ::send(fd, answer.data(), first, MSG_NOSIGNAL);
        if (first < answer.size())
            ::send(fd, answer.data() + first, answer.size() - first, MSG_NOSIGNAL);
    }
    receiveUpTo(fd, 1, 1000); // the end of the stream
    ::close(fd);
}

// The answer frame, station first and without header or CRC, that the
// peer's bytes carry when they are one good answer to the request; empty
// otherwise. The transaction identifier of a Modbus TCP answer must be the
// request's.
Bytes goodFrame(bool rtuFrames, const Bytes &sent, std::uint16_t transaction, std::size_t length)
{
    if (rtuFrames) {
        if (sent.size() < length + 2 || !rtu::isWholeFrame(sent.data(), length + 2))
            return {};
        return Bytes(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(length));
    }
    if (sent.size() < 6 + length || word(sent.data()) != transaction || word(sent.data() + 2) != 0
        || word(sent.data() + 4) != length)
        return {};
    return Bytes(sent.begin() + 6, sent.begin() + 6 + static_cast<std::ptrdiff_t>(length));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // An answer that never comes whole costs the fuzzer this much.
    linkTimings().networkResponseTimeout = std::chrono::milliseconds(10);
    linkTimings().connectTimeout = std::chrono::milliseconds(1000);
    g_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    require(g_listen >= 0 && ::bind(g_listen, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::listen(g_listen, 16) == 0 && ::getsockname(g_listen, reinterpret_cast<sockaddr *>(&address), &size) == 0);
    g_port = ntohs(address.sin_port);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t choices = data[0];
    const bool rtuFrames = choices & 0x01;
    const bool write = choices & 0x02;
    const bool fitAnswer = choices & 0x04;
    const bool inTwo = choices & 0x08;
    const int count = 1 + 8 * (choices >> 4);
    Bytes answer(data + 1, data + size);

    Modbusinis settings;
    settings.Address = QStringLiteral("%1://127.0.0.1:%2").arg(rtuFrames ? "rtu+tcp" : "tcp").arg(g_port);
    settings.BaudRate = 9600;
    settings.DataBits = 8;
    settings.Parity = QStringLiteral("N");
    settings.StopBits = 1;
    settings.InverterAddress = kStation;
    // A request is 6 (read, write) bytes behind its MBAP header or before
    // its CRC.
    const std::size_t requestLength = rtuFrames ? 8 : 12;
    // What the peer sends, as it sends it: to tell what a good value came from.
    Bytes sent = answer;
    if (fitAnswer && rtuFrames && answer.size() >= 2 && answer.size() <= 254)
        sent = rtu::frame(answer);
    Bytes request;
    std::thread peer(answerOnce, rtuFrames, requestLength, fitAnswer, inTwo, answer, &request);
    ModbusMaster master(settings);
    if (!master.open().isEmpty()) {
        master.close();
        peer.join();
        return 0;
    }
    bool good = false;
    Bytes expected;
    if (write) {
        good = master.writeSingleRegister(kStation, kAddress, kWritten).isEmpty();
        expected = { kStation, 0x06, kAddress >> 8, kAddress & 0xFF, kWritten >> 8, kWritten & 0xFF };
    } else {
        const ReadResult read = master.readHoldingRegisters(kStation, kAddress, count);
        good = read.ok;
        if (good) {
            require(read.values.size() == count);
            expected = { kStation, 0x03, static_cast<std::uint8_t>(2 * count) };
            for (std::uint16_t value : read.values) {
                expected.push_back(static_cast<std::uint8_t>(value >> 8));
                expected.push_back(static_cast<std::uint8_t>(value & 0xFF));
            }
        }
    }
    master.close();
    peer.join();
    if (good) {
        // An answer can only be good to a request that was sent whole.
        require(request.size() == requestLength);
        if (!rtuFrames && fitAnswer && sent.size() >= 2) {
            sent[0] = request[0];
            sent[1] = request[1];
        }
        require(goodFrame(rtuFrames, sent, word(request.data()), expected.size()) == expected);
    }
    return 0;
}
