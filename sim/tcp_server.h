// Serves a simulated drive (or anything that answers requests) on a TCP
// port: as a Modbus TCP gateway (MBAP header around the request, the unit
// identifier as station) or as a serial device server in transparent mode
// (the RTU frames of the line, CRC included, over the stream).
//
// One thread serves every connection, waiting with poll(), so that no
// number of clients can exhaust the process: it keeps at most
// maxConnections() open (a new one closes the connection idle longest, or is
// closed itself when every one has a request in hand), closes a connection
// that has sent nothing for the idle time-out, and drops a connection it
// cannot take while the descriptor table is full instead of trying it again
// and again. Requests share one line behind the server, as on a gateway:
// each waits for the one before it.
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
// Whether a drive at `unit` is on the line behind the gateway.
using UnitCheck = std::function<bool(std::uint8_t unit)>;

enum class TcpFraming { ModbusTcp, RtuFrames };

class TcpServer {
public:
    static constexpr std::size_t kDefaultMaxConnections = 64;
    static constexpr std::chrono::milliseconds kDefaultIdleTimeout { 60000 };
    static constexpr std::chrono::milliseconds kDefaultGatewayWait { 50 };
    static constexpr std::size_t kDefaultGatewayQueue = 16;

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
    // Connections kept open at most.
    void setMaxConnections(std::size_t count);
    std::size_t maxConnections() const;
    // A connection that sends nothing for this long is closed.
    void setIdleTimeout(std::chrono::milliseconds timeout);
    // As a Modbus TCP gateway: the units on its line. A request to any other
    // unit gets exception 0x0B (gateway target device failed to respond)
    // once the gateway has waited `wait` for it on the line. Unset, such a
    // request gets no answer at all.
    void setUnits(UnitCheck units, std::chrono::milliseconds wait = kDefaultGatewayWait);
    // As a Modbus TCP gateway: requests that may wait for the busy line;
    // one more gets exception 0x0A (gateway path unavailable) at once.
    void setGatewayQueue(std::size_t requests);
    // Closes every open connection at once, as a device server that is
    // reset does; new connections are taken as before.
    void dropConnections();
    // Connections taken since the start.
    std::size_t connectionsTaken() const;
    // Connections open now.
    std::size_t connectionsOpen() const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

} // namespace sim
