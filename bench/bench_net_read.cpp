// Time per read of one holding register over loopback TCP: the link's
// master on a Modbus TCP gateway and on a device server carrying RTU frames,
// beside mbpoll and pymodbus on the same server, and beside the floor, a
// bare client that sends a fixed request and reads a fixed answer. The
// server is this program's own (it answers every unit at once), and it
// times each client: the time per read is the median gap between requests
// arriving back to back, the same measure for every client. Three rounds in
// one run, with the load average before each.
//
// mbpoll and pymodbus come from Debian's packages: bench/setup-net installs
// them. Arguments: [READS] (per client and round, default 2000).
#include "master.h"
#include "modbus.h"
#include "rtu_frame.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

// Reads until exactly count bytes have arrived, since TCP may hand a message over in pieces.
// Returns false if the peer closes (0) or on an error, and any bytes already read are then
// dropped.
bool readExactly(int fd, std::uint8_t *into, std::size_t count)
{
    std::size_t have = 0;
    while (have < count) {
        const ssize_t n = ::recv(fd, into + have, count - have, 0);
        if (n <= 0)
            return false;
        have += static_cast<std::size_t>(n);
    }
    return true;
}

bool sendAll(int fd, const Bytes &bytes)
{
    // Returns true only when one send call takes the whole buffer. MSG_NOSIGNAL makes a closed
    // peer give an error here instead of raising SIGPIPE.
    return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

// Answers reads of holding registers at once, for any unit, and notes when
// each request arrived.
class Server {
public:
    // Binds a listener to loopback on port 0, so the kernel picks a free port, which getsockname
    // reads back into m_port. The accepting thread starts last, after the port is known.
    explicit Server(bool rtuFrames)
        : m_rtu(rtuFrames)
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(m_listen, reinterpret_cast<sockaddr *>(&address), sizeof address);
        ::listen(m_listen, 16);
        ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&address), &size);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { acceptLoop(); });
    }
    // Shutting down the listening socket makes the blocked accept4 fail, which ends acceptLoop so
    // the join can return.
    ~Server()
    {
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        m_thread.join();
    }
    int port() const { return m_port; }
    // Drops all arrival times, so medianGapMs and requests cover only the client that runs next.
    void clear()
    {
        std::lock_guard lock(m_mutex);
        m_arrivals.clear();
    }
    // Median gap between requests that arrived on one connection, in ms.
    double medianGapMs()
    {
        std::lock_guard lock(m_mutex);
        std::vector<double> gaps;
        for (const auto &[connection, times] : m_arrivals) {
            for (std::size_t i = 1; i < times.size(); ++i)
                gaps.push_back(std::chrono::duration<double, std::milli>(times[i] - times[i - 1]).count());
        }
        if (gaps.empty())
            return NAN;
        // nth_element places the median without a full sort. With an even count it takes the upper
        // of the two middle values.
        std::nth_element(gaps.begin(), gaps.begin() + long(gaps.size() / 2), gaps.end());
        return gaps[gaps.size() / 2];
    }
    std::size_t requests()
    {
        std::lock_guard lock(m_mutex);
        std::size_t n = 0;
        for (const auto &entry : m_arrivals)
            n += entry.second.size();
        return n;
    }

private:
    // Serves one connection at a time, in the order they were accepted. A client that connects
    // meanwhile waits in the backlog of 16. The running number keys that connection's arrival
    // times.
    void acceptLoop()
    {
        for (int connection = 0;; ++connection) {
            const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                return;
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            serve(fd, connection);
            ::close(fd);
        }
    }
    // Each request has a fixed length: 8 bytes as an RTU frame, or 12 as Modbus TCP (a 6-byte
    // header before the same 6 bytes). Its arrival is noted before the answer is built, and the
    // loop ends when the client closes or a send fails.
    void serve(int fd, int connection)
    {
        for (;;) {
            std::uint8_t request[12];
            Bytes answer;
            if (m_rtu) {
                if (!readExactly(fd, request, 8))
                    return;
                note(connection);
                answer = rtu::frame(readAnswer(request));
            } else {
                if (!readExactly(fd, request, 12))
                    return;
                note(connection);
                const Bytes adu = readAnswer(request + 6);
                // The header echoes the two transaction bytes, then a zero protocol id and a
                // length equal to the answer's size. A one-register read gives 5 bytes of answer
                // and 11 in all.
                answer = { request[0], request[1], 0, 0, 0, static_cast<std::uint8_t>(adu.size()) };
                answer.insert(answer.end(), adu.begin(), adu.end());
            }
            if (!sendAll(fd, answer))
                return;
        }
    }
    static Bytes readAnswer(const std::uint8_t *request)
    {
        // The count comes from bytes 4 and 5 and is held to 1..125, so the byte count 2 * count
        // stays within one byte. For example, a count of 0 answers 1 register and 300 answers 125.
        const int count = std::clamp((request[4] << 8) | request[5], 1, 125);
        Bytes adu { request[0], 0x03, static_cast<std::uint8_t>(2 * count) };
        for (int i = 0; i < count; ++i) {
            // Every register answers with the same two bytes.
            adu.push_back(0x13);
            adu.push_back(0x88);
        }
        return adu;
    }
    void note(int connection)
    {
        // The time is taken before the lock, so waiting on the mutex does not shift the stamp.
        const auto now = Clock::now();
        std::lock_guard lock(m_mutex);
        m_arrivals[connection].push_back(now);
    }

    bool m_rtu;
    int m_listen = -1;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    // Maps a connection number to its request arrival times. The server thread writes it and the
    // main thread reads it, both under m_mutex.
    std::map<int, std::vector<Clock::time_point>> m_arrivals;
};

// Connects to the loopback port with TCP_NODELAY, so each request leaves at once. Returns -1 if
// the connect fails.
int connectTo(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

// The floor: a fixed request out, the known answer length in.
void bareClient(int port, bool rtuFrames, int reads)
{
    const int fd = connectTo(port);
    // A read of one register at 0x3000 from unit 1. For Modbus TCP the header carries transaction
    // 1, protocol 0 and length 6, the size of these bytes.
    const Bytes adu { 1, 0x03, 0x30, 0x00, 0x00, 0x01 };
    Bytes request = rtuFrames ? rtu::frame(adu) : Bytes { 0, 1, 0, 0, 0, 6 };
    if (!rtuFrames)
        request.insert(request.end(), adu.begin(), adu.end());
    // Answer lengths: 11 for Modbus TCP (6 header bytes plus 5) and 7 for the RTU frame, which
    // Server sends for the same 5 bytes. The loop stops at the first failed send or short read.
    const std::size_t answerLength = rtuFrames ? 7 : 11;
    std::uint8_t answer[16];
    for (int i = 0; i < reads; ++i) {
        if (!sendAll(fd, request) || !readExactly(fd, answer, answerLength))
            break;
    }
    ::close(fd);
}

// Returns the number of failed reads. If open fails it returns reads, so the row counts as not run
// and shows NAN.
int linkClient(int port, bool rtuFrames, int reads)
{
    Modbusinis settings;
    settings.Address = QStringLiteral("%1://127.0.0.1:%2").arg(rtuFrames ? "rtu+tcp" : "tcp").arg(port);
    settings.BaudRate = 9600;
    settings.DataBits = 8;
    settings.Parity = QStringLiteral("N");
    settings.StopBits = 1;
    settings.InverterAddress = 1;
    ModbusMaster master(settings);
    if (!master.open().isEmpty())
        return reads;
    int failures = 0;
    for (int i = 0; i < reads; ++i)
        failures += master.readHoldingRegisters(1, reg::Status).ok ? 0 : 1;
    return failures;
}

// Discards the program's output. A timeout after 120 s or an abnormal exit gives false.
bool runProcess(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
}

// mbpoll reads every unit of its address list in turn, back to back; one
// poll of units 1 to 247 is 247 reads.
bool mbpollClient(int port, int reads)
{
    // Runs mbpoll until at least reads requests are made. For example, reads of 2000 takes 9 runs,
    // done = 0, 247 … 1976, which is 2223 reads. 12288 is 0x3000, the register the other clients
    // read.
    for (int done = 0; done < reads; done += 247) {
        if (!runProcess(QStringLiteral("mbpoll"),
                { "-m", "tcp", "-p", QString::number(port), "-a", "1:247", "-0", "-r", "12288", "-t", "4", "-c", "1",
                    "-1", "127.0.0.1" }))
            return false;
    }
    return true;
}

// Debian's interpreter, which Debian's pymodbus is installed for (a python3
// earlier on the PATH may be another one).
const QString kDebianPython = QStringLiteral("/usr/bin/python3");

// Passes port, reads and the framing to the inline script, which picks the RTU or the socket
// framer from it and reads 0x3000 from unit 1 reads times.
bool pymodbusClient(int port, bool rtuFrames, int reads)
{
    const QString script = QStringLiteral(R"(
import sys
from pymodbus.client import ModbusTcpClient
from pymodbus.transaction import ModbusRtuFramer, ModbusSocketFramer
port, reads, rtu = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3] == "rtu"
client = ModbusTcpClient("127.0.0.1", port=port, framer=ModbusRtuFramer if rtu else ModbusSocketFramer)
client.connect()
for _ in range(reads):
    client.read_holding_registers(0x3000, 1, slave=1)
client.close()
)");
    return runProcess(kDebianPython,
        { "-c", script, QString::number(port), QString::number(reads), rtuFrames ? "rtu" : "tcp" });
}

// Returns the first three fields of /proc/loadavg, or "?" if the file cannot be opened.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A given count is raised to at least 50, so an argument that is no number (toInt gives 0)
    // reads 50 times.
    const int reads = argc > 1 ? std::max(50, QString::fromLocal8Bit(argv[1]).toInt()) : 2000;
    QTextStream out(stdout);
    const bool haveMbpoll = !QStandardPaths::findExecutable(QStringLiteral("mbpoll")).isEmpty();
    // pymodbus counts as present only when Debian's interpreter can import its client.
    const bool havePymodbus = runProcess(kDebianPython, { "-c", "import pymodbus.client" });
    if (!haveMbpoll || !havePymodbus)
        out << "mbpoll or pymodbus missing: run bench/setup-net first; measuring without them\n";
    linkTimings().networkResponseTimeout = std::chrono::milliseconds(1000);

    Server tcp(false);
    Server rtu(true);
    struct Row {
        const char *name;
        Server *server;
        std::function<bool()> run;
    };
    // Each run returns whether its client completed. A missing tool makes it false, so the row
    // prints NAN, while the floor rows always count as run.
    const std::vector<Row> rows {
        { "floor, Modbus TCP", &tcp,
            [&] {
                bareClient(tcp.port(), false, reads);
                return true;
            } },
        { "link, Modbus TCP", &tcp, [&] { return linkClient(tcp.port(), false, reads) == 0; } },
        { "mbpoll, Modbus TCP", &tcp, [&] { return haveMbpoll && mbpollClient(tcp.port(), reads); } },
        { "pymodbus, Modbus TCP", &tcp, [&] { return havePymodbus && pymodbusClient(tcp.port(), false, reads); } },
        { "floor, RTU over TCP", &rtu,
            [&] {
                bareClient(rtu.port(), true, reads);
                return true;
            } },
        { "link, RTU over TCP", &rtu, [&] { return linkClient(rtu.port(), true, reads) == 0; } },
        { "pymodbus, RTU over TCP", &rtu, [&] { return havePymodbus && pymodbusClient(rtu.port(), true, reads); } },
    };
    std::map<QString, std::vector<double>> figures;
    for (int round = 1; round <= 3; ++round) {
        out << "round " << round << ", load average " << loadAverage() << '\n';
        for (const Row &row : rows) {
            // Clears the server first, so the median gap and request count belong to this row's
            // client alone.
            row.server->clear();
            const bool ran = row.run();
            const double ms = ran ? row.server->medianGapMs() : NAN;
            figures[QString::fromLatin1(row.name)].push_back(ms);
            out << QStringLiteral("  %1 %2 ms per read (%3 requests)\n")
                       .arg(QString::fromLatin1(row.name), -24)
                       .arg(ms, 0, 'f', 4)
                       .arg(row.server->requests());
            out.flush();
        }
    }
    // Divides the two rows round by round, then reports the middle ratio of the sorted list with
    // the lowest and highest. For example, gaps of 0.05 and 0.04 ms give 1.25.
    auto spread = [&](const QString &name, const QString &over) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < figures[name].size(); ++i)
            ratios.push_back(figures[name][i] / figures[over][i]);
        std::sort(ratios.begin(), ratios.end());
        return QStringLiteral("%1 (%2 to %3)")
            .arg(ratios[ratios.size() / 2], 0, 'f', 2)
            .arg(ratios.front(), 0, 'f', 2)
            .arg(ratios.back(), 0, 'f', 2);
    };
    out << "ratios per round, median (lowest to highest):\n";
    out << "  link / mbpoll, Modbus TCP:        " << spread("link, Modbus TCP", "mbpoll, Modbus TCP") << '\n';
    out << "  link / pymodbus, Modbus TCP:      " << spread("link, Modbus TCP", "pymodbus, Modbus TCP") << '\n';
    out << "  link / floor, Modbus TCP:         " << spread("link, Modbus TCP", "floor, Modbus TCP") << '\n';
    out << "  mbpoll / floor, Modbus TCP:       " << spread("mbpoll, Modbus TCP", "floor, Modbus TCP") << '\n';
    out << "  link / pymodbus, RTU over TCP:    " << spread("link, RTU over TCP", "pymodbus, RTU over TCP") << '\n';
    out << "  link / floor, RTU over TCP:       " << spread("link, RTU over TCP", "floor, RTU over TCP") << '\n';
    return 0;
}
