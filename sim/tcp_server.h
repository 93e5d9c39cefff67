// Serves a simulated drive (or anything that answers requests) on a TCP
// port: as a Modbus TCP gateway (MBAP header around the request, the unit
// identifier as station) or as a serial device server in transparent mode
// (the RTU frames of the line, CRC included, over the stream). Each
// connection is served by a thread of its own.
//
//   sim::TcpServer server(sim::TcpFraming::ModbusTcp,
//       [&drive](const std::uint8_t *frame, std::size_t length) { return drive.answerRequest(frame, length); });
//   if (!server.start(QStringLiteral("127.0.0.1"), 0)) qFatal(...);
//   server.address();                            // "tcp://127.0.0.1:40123"
#pragma once

#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace sim {

// One request, station first, without CRC or header, in; its answer in the
// same form out, or nothing (another station, a broadcast, switched off).
using Answerer = std::function<std::vector<std::uint8_t>(const std::uint8_t *frame, std::size_t length)>;

enum class TcpFraming { ModbusTcp, RtuFrames };

class TcpServer {
public:
    TcpServer(TcpFraming framing, Answerer answerer);
    ~TcpServer(); // stops
    TcpServer(const TcpServer &) = delete;
    TcpServer &operator=(const TcpServer &) = delete;

    // Listens on `host` (a numeric address) at `port`, 0 for a free one,
    // and serves; false with errorText() when it cannot.
    bool start(const QString &host, int port);
    void stop();
    int port() const;
    // The address a master opens: "tcp://HOST:PORT" or "rtu+tcp://HOST:PORT".
    QString address() const;
    QString errorText() const;

    // Extra time before each answer.
    void setReplyDelay(std::chrono::milliseconds delay);
    // Closes every open connection at once, as a device server that is
    // reset does; new connections are taken as before.
    void dropConnections();
    // Connections taken since the start.
    std::size_t connectionsTaken() const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

} // namespace sim
