// Ports on the network: a Modbus TCP gateway ("tcp://HOST[:PORT]", port 502
// unless given) or a serial device server that carries the RTU frames of
// the line unchanged over a TCP stream ("rtu+tcp://HOST:PORT"). What the
// master needs of them beyond a serial port: the address read from the
// port name, a connection within a time of its own, the plain word when it
// cannot be made, and the signs of a connection that broke. The master
// keeps every network specific here.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

struct addrinfo;

namespace netport {

enum class Framing {
    ModbusTcp, // MBAP header around the request, the station as unit identifier
    RtuFrames, // the RTU frame with its CRC, as on the serial line
};

constexpr int kModbusTcpPort = 502;

struct Address {
    Framing framing = Framing::ModbusTcp;
    QString host; // name or numeric address, without brackets
    int port = 0;
};

// Whether a port name is a network address ("tcp://", "rtu+tcp://").
bool isNetworkPort(const QString &portName);

// The address a network port name stands for; nullopt and `error` for a
// name that is none (no host, a bad or missing port number).
std::optional<Address> parseAddress(const QString &portName, QString &error);

// "HOST:PORT" or "[V6ADDRESS]:PORT"; `defaultPort` when the port is left out
// (-1: it is required).
std::optional<std::pair<QString, int>> splitHostPort(const QString &text, int defaultPort);

// The address with its port, whether the name gave it or not:
// "tcp://[::1]:502".
QString addressText(const Address &address);

// Connects to `address` within `timeout` (the name lookup included); the
// connected socket, or -1 and the error text "cannot connect to
// tcp://HOST:PORT: connection refused" (host unknown, no answer within N
// ms, ...).
int connectTo(const Address &address, std::chrono::milliseconds timeout, QString &error);

// How host names are looked up: getaddrinfo unless set (tests put in a
// resolver that never answers); nullptr restores it.
using Resolver = std::function<int(const char *host, const char *service, const addrinfo *hints, addrinfo **found)>;
void setResolver(Resolver resolver);

// Error numbers of a connection that broke (reset, closed by the peer).
bool meansConnectionLost(int errorNumber);

// Whether the peer has closed the connection: input is signalled, but
// nothing waits to be read.
bool peerClosed(int fd);

} // namespace netport
