// A peer that answers the master's requests by a script, to show how the
// master takes answers no honest drive gives: on a loopback TCP port (a
// Modbus TCP gateway or a device server carrying RTU frames) or on a
// pseudo-terminal (a drive on a serial line). It reads each request whole,
// then sends what the script gives, chunk by chunk, each after its pause.
// On the pseudo-terminal the first chunk waits at least the request's time
// on a 115200 baud line, as a drive must.
#pragma once

#include <pty.h>
#include <sys/poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <netinet/in.h>
#include <netinet/tcp.h>

#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace scripted {

using Bytes = std::vector<std::uint8_t>;

struct Chunk {
    std::chrono::microseconds after { 0 }; // pause before these bytes
    Bytes bytes;
};

enum class Carrier { ModbusTcp, RtuOverTcp, Serial };

// `request`: station, function and data, without header or CRC;
// `transaction`: its Modbus TCP transaction id (0 on other carriers).
using Script = std::function<std::vector<Chunk>(int index, const Bytes &request, int transaction)>;

// CRC of an RTU frame (the same polynomial as on the line, written apart
// from the master's so that a fault there shows).
inline Bytes rtuFrame(Bytes adu)
{
    std::uint16_t crc = 0xFFFF;
    for (const std::uint8_t byte : adu) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : static_cast<std::uint16_t>(crc >> 1);
    }
    adu.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    adu.push_back(static_cast<std::uint8_t>(crc >> 8));
    return adu;
}

// A Modbus TCP frame: header with `transaction`, `protocol` and the length
// of what follows, then `adu` (unit first).
inline Bytes mbapFrame(int transaction, const Bytes &adu, int protocol = 0, int length = -1)
{
    const int following = length >= 0 ? length : static_cast<int>(adu.size());
    Bytes frame { static_cast<std::uint8_t>(transaction >> 8), static_cast<std::uint8_t>(transaction & 0xFF),
        static_cast<std::uint8_t>(protocol >> 8), static_cast<std::uint8_t>(protocol & 0xFF),
        static_cast<std::uint8_t>(following >> 8), static_cast<std::uint8_t>(following & 0xFF) };
    frame.insert(frame.end(), adu.begin(), adu.end());
    return frame;
}

// An answer as the carrier frames it.
inline Bytes framed(Carrier carrier, const Bytes &adu, int transaction)
{
    return carrier == Carrier::ModbusTcp ? mbapFrame(transaction, adu) : rtuFrame(adu);
}

// The answer to a read of holding registers with these values.
inline Bytes readAnswer(std::uint8_t station, const std::vector<std::uint16_t> &values)
{
    Bytes adu { station, 0x03, static_cast<std::uint8_t>(2 * values.size()) };
    for (const std::uint16_t v : values) {
        adu.push_back(static_cast<std::uint8_t>(v >> 8));
        adu.push_back(static_cast<std::uint8_t>(v & 0xFF));
    }
    return adu;
}

// The honest answer to `request`: a read gets `value` in every register, a
// write its echo.
inline Bytes honestAnswer(const Bytes &request, std::uint16_t value)
{
    if (request[1] == 0x03)
        return readAnswer(request[0], std::vector<std::uint16_t>((request[4] << 8) | request[5], value));
    return Bytes(request.begin(), request.begin() + 6);
}

// Every byte of `bytes` alone, `gap` apart.
inline std::vector<Chunk> trickled(const Bytes &bytes, std::chrono::microseconds gap)
{
    std::vector<Chunk> chunks;
    for (const std::uint8_t byte : bytes)
        chunks.push_back({ gap, { byte } });
    return chunks;
}

class Peer {
public:
    Peer(Carrier carrier, Script script)
        : m_carrier(carrier)
        , m_script(std::move(script))
    {
        if (carrier == Carrier::Serial) {
            int slave = -1;
            char name[128] = {};
            if (::openpty(&m_fd, &slave, name, nullptr, nullptr) != 0)
                return;
            termios raw {};
            ::tcgetattr(slave, &raw);
            ::cfmakeraw(&raw);
            ::tcsetattr(slave, TCSANOW, &raw);
            // The master opens the slave side by its name; the peer keeps
            // it open too, so that the line stays up between openings.
            m_slave = slave;
            m_portName = QString::fromLocal8Bit(name);
        } else {
            m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address {};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t size = sizeof address;
            if (::bind(m_listen, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
                || ::listen(m_listen, 4) != 0
                || ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&address), &size) != 0)
                return;
            m_portName = QStringLiteral("%1://127.0.0.1:%2")
                             .arg(carrier == Carrier::ModbusTcp ? QStringLiteral("tcp") : QStringLiteral("rtu+tcp"))
                             .arg(ntohs(address.sin_port));
        }
        m_thread = std::thread([this] { serve(); });
    }
    ~Peer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        for (const int fd : { m_fd, m_slave, m_listen, m_connection }) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    Peer(const Peer &) = delete;
    Peer &operator=(const Peer &) = delete;

    // The name the master opens; empty when the peer could not start.
    QString portName() const { return m_portName; }
    // Transaction ids of the requests received (Modbus TCP).
    std::vector<int> transactions() const
    {
        std::lock_guard lock(m_mutex);
        return m_transactions;
    }

private:
    // Waits up to 50 ms for input on `fd`; false on none, so that the
    // serving thread sees a stop soon.
    static bool readable(int fd)
    {
        pollfd p { fd, POLLIN, 0 };
        return ::poll(&p, 1, 50) > 0;
    }
    // Reads exactly `count` bytes into `into`; false when stopped or closed.
    bool readExactly(int fd, std::uint8_t *into, std::size_t count)
    {
        std::size_t have = 0;
        while (have < count) {
            if (m_stop)
                return false;
            if (!readable(fd))
                continue;
            const ssize_t n = ::read(fd, into + have, count - have);
            if (n <= 0)
                return false;
            have += static_cast<std::size_t>(n);
        }
        return true;
    }
    // One request, station first, without header or CRC; empty at the end.
    Bytes readRequest(int fd, int &transaction)
    {
        transaction = 0;
        if (m_carrier == Carrier::ModbusTcp) {
            std::uint8_t header[6];
            if (!readExactly(fd, header, sizeof header))
                return {};
            transaction = (header[0] << 8) | header[1];
            Bytes adu(static_cast<std::size_t>((header[4] << 8) | header[5]));
            if (adu.empty() || !readExactly(fd, adu.data(), adu.size()))
                return {};
            return adu;
        }
        Bytes frame(7);
        if (!readExactly(fd, frame.data(), frame.size()))
            return {};
        // Reads and single writes are 8 bytes long; a multiple write
        // says its length in its seventh byte.
        const std::size_t length = frame[1] == 0x10 ? 9u + frame[6] : 8u;
        frame.resize(length);
        if (!readExactly(fd, frame.data() + 7, length - 7))
            return {};
        frame.resize(length - 2);
        return frame;
    }
    void answer(int fd, const std::vector<Chunk> &chunks)
    {
        // A drive on a line cannot answer before the request has reached it.
        auto at = std::chrono::steady_clock::now()
            + (m_carrier == Carrier::Serial ? std::chrono::microseconds(1000) : std::chrono::microseconds(0));
        for (const Chunk &chunk : chunks) {
            at += chunk.after;
            std::this_thread::sleep_until(at);
            if (m_stop)
                return;
            std::size_t sent = 0;
            while (sent < chunk.bytes.size()) {
                const ssize_t n = m_carrier == Carrier::Serial
                    ? ::write(fd, chunk.bytes.data() + sent, chunk.bytes.size() - sent)
                    : ::send(fd, chunk.bytes.data() + sent, chunk.bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    return;
                sent += static_cast<std::size_t>(n);
            }
        }
    }
    void serve()
    {
        int index = 0;
        while (!m_stop) {
            int fd = m_fd;
            if (m_carrier != Carrier::Serial) {
                if (m_connection < 0) {
                    if (!readable(m_listen))
                        continue;
                    m_connection = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
                    const int on = 1;
                    ::setsockopt(m_connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                }
                fd = m_connection;
            }
            int transaction = 0;
            const Bytes request = readRequest(fd, transaction);
            if (request.empty()) {
                if (m_carrier != Carrier::Serial && !m_stop) {
                    ::close(m_connection);
                    m_connection = -1;
                }
                continue;
            }
            {
                std::lock_guard lock(m_mutex);
                m_transactions.push_back(transaction);
            }
            answer(fd, m_script(index++, request, transaction));
        }
    }

    Carrier m_carrier;
    Script m_script;
    QString m_portName;
    int m_fd = -1;
    int m_slave = -1;
    int m_listen = -1;
    int m_connection = -1;
    std::atomic<bool> m_stop { false };
    mutable std::mutex m_mutex;
    std::vector<int> m_transactions;
    std::thread m_thread;
};

} // namespace scripted
