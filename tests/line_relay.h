// A peer that stands on the line between the master and a drive, as a
// repeating converter or a shared line would: it takes each request from
// its own pseudo-terminal, holds it for the time it takes on the wire,
// passes it to the drive, and passes the drive's true answer back at once.
// Then it misbehaves as told: it sends every answer a second time `repeat`
// later, and/or acts as a second master that asks the drive a request of
// its own every `secondMaster` (its request and the drive's answer to it
// show on the line between the master's).
//
//   LineRelay relay(drive.devicePath(), { 9600, std::chrono::milliseconds(20) });
//   relay.start();
//   open relay.devicePath() ...
#pragma once

#include "pseudo_terminal.h"
#include "rtu_frame.h"
#include "rtu_timing.h"

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/poll.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace fixture {

class LineRelay {
public:
    struct Settings {
        int baudRate = 9600; // 8N1
        std::chrono::microseconds repeat { 0 }; // 0: each answer once
        std::chrono::milliseconds secondMaster { 0 }; // 0: no second master
        // What the second master asks (station, function, data; no CRC).
        std::vector<std::uint8_t> secondMasterRequest { 0x01, 0x03, 0x30, 0x00, 0x00, 0x02 };
    };

    LineRelay(const QString &driveDevice, Settings settings)
        : m_driveDevice(driveDevice)
        , m_settings(std::move(settings))
    {
    }
    ~LineRelay() { stop(); }
    LineRelay(const LineRelay &) = delete;
    LineRelay &operator=(const LineRelay &) = delete;

    // "" when serving, else why not.
    QString start()
    {
        if (const QString error = m_terminal.openTerminal(); !error.isEmpty())
            return error;
        m_driveFd = ::open(QFile::encodeName(m_driveDevice).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (m_driveFd < 0)
            return QStringLiteral("cannot open %1").arg(m_driveDevice);
        configureDriveSide();
        m_secondMasterFrame = rtu::frame(m_settings.secondMasterRequest);
        m_thread = std::thread([this] { serve(); });
        return {};
    }
    void stop()
    {
        if (m_thread.joinable()) {
            m_stopping = true;
            m_terminal.wake();
            m_thread.join();
        }
        if (m_driveFd >= 0)
            ::close(m_driveFd);
        m_driveFd = -1;
        m_terminal.closeTerminal();
    }
    QString devicePath() const { return m_terminal.devicePath; }
    std::size_t repeatsSent() const { return m_repeats.load(); }
    std::size_t secondMasterRequests() const { return m_foreignRequests.load(); }

private:
    using Clock = std::chrono::steady_clock;
    struct Pending {
        Clock::time_point at;
        std::vector<std::uint8_t> bytes;
        bool ours = true; // the master's request, not the second master's
    };

    static speed_t speedOf(int baud)
    {
        switch (baud) {
        case 4800:
            return B4800;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
        default:
            return B9600;
        }
    }
    // The drive answers only at its line settings; a master that had its
    // port before may put back its own when it closes.
    void configureDriveSide()
    {
        termios t {};
        tcgetattr(m_driveFd, &t);
        cfmakeraw(&t);
        cfsetispeed(&t, speedOf(m_settings.baudRate));
        cfsetospeed(&t, speedOf(m_settings.baudRate));
        t.c_cflag |= CLOCAL | CREAD;
        tcsetattr(m_driveFd, TCSANOW, &t);
    }
    Clock::duration wireTime(std::size_t bytes) const
    {
        return rtu::characterTime(static_cast<double>(bytes), m_settings.baudRate, 8, 'N', 1);
    }
    // Length of the request or answer at the start of `bytes` once its
    // header is in; 0 while it is not.
    static std::size_t requestLength(const std::vector<std::uint8_t> &bytes)
    {
        if (bytes.size() < 2)
            return 0;
        if (bytes[1] == 0x10)
            return bytes.size() < 7 ? 0 : 9u + bytes[6];
        return 8;
    }
    static std::size_t answerLength(const std::vector<std::uint8_t> &bytes)
    {
        if (bytes.size() < 3)
            return 0;
        if (bytes[1] & 0x80)
            return 5;
        if (bytes[1] == 0x03 || bytes[1] == 0x04)
            return 5u + bytes[2];
        return 8;
    }
    void toMaster(const std::vector<std::uint8_t> &bytes)
    {
        [[maybe_unused]] auto n = ::write(m_terminal.masterFd, bytes.data(), bytes.size());
    }

    void serve()
    {
        std::vector<std::uint8_t> fromMaster;
        std::vector<std::uint8_t> fromDrive;
        std::deque<Pending> toDrive; // requests on their way over the wire
        std::deque<Pending> repeats;
        std::optional<Pending> atDrive; // the request the drive is answering
        Clock::time_point nextForeign = Clock::now() + m_settings.secondMaster;
        std::uint8_t buffer[512];
        while (!m_stopping) {
            const auto now = Clock::now();
            if (m_settings.secondMaster.count() > 0 && now >= nextForeign) {
                // The second master's request is on the line for all to hear.
                toMaster(m_secondMasterFrame);
                ++m_foreignRequests;
                toDrive.push_back({ now + wireTime(m_secondMasterFrame.size()), m_secondMasterFrame, false });
                nextForeign = now + m_settings.secondMaster;
            }
            while (!repeats.empty() && repeats.front().at <= now) {
                toMaster(repeats.front().bytes);
                ++m_repeats;
                repeats.pop_front();
            }
            if (!atDrive && !toDrive.empty() && toDrive.front().at <= now) {
                atDrive = toDrive.front();
                atDrive->at = now;
                toDrive.pop_front();
                configureDriveSide();
                [[maybe_unused]] auto n = ::write(m_driveFd, atDrive->bytes.data(), atDrive->bytes.size());
            }
            if (atDrive && now - atDrive->at > std::chrono::seconds(1)) {
                atDrive.reset(); // the drive did not answer
                fromDrive.clear();
            }
            Clock::time_point wake = now + std::chrono::milliseconds(50);
            if (m_settings.secondMaster.count() > 0)
                wake = std::min(wake, nextForeign);
            if (!repeats.empty())
                wake = std::min(wake, repeats.front().at);
            if (!atDrive && !toDrive.empty())
                wake = std::min(wake, toDrive.front().at);
            pollfd fds[3]
                = { { m_terminal.masterFd, POLLIN, 0 }, { m_driveFd, POLLIN, 0 }, { m_terminal.wakeRead, POLLIN, 0 } };
            const auto rest = std::max(Clock::duration::zero(), wake - Clock::now());
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(rest);
            const timespec timeout { static_cast<time_t>(seconds.count()),
                static_cast<long>(std::chrono::duration_cast<std::chrono::nanoseconds>(rest - seconds).count()) };
            if (::ppoll(fds, 3, &timeout, nullptr) <= 0)
                continue;
            const auto arrived = Clock::now();
            if (fds[0].revents & POLLIN) {
                const ssize_t n = ::read(m_terminal.masterFd, buffer, sizeof buffer);
                if (n > 0)
                    fromMaster.insert(fromMaster.end(), buffer, buffer + n);
                // The drive has the request once it was on the wire whole.
                for (std::size_t length = requestLength(fromMaster); length > 0 && fromMaster.size() >= length;
                     length = requestLength(fromMaster)) {
                    std::vector<std::uint8_t> request(fromMaster.begin(), fromMaster.begin() + length);
                    fromMaster.erase(fromMaster.begin(), fromMaster.begin() + length);
                    toDrive.push_back({ arrived + wireTime(length), std::move(request), true });
                }
            }
            if (fds[1].revents & POLLIN) {
                const ssize_t n = ::read(m_driveFd, buffer, sizeof buffer);
                if (n > 0)
                    fromDrive.insert(fromDrive.end(), buffer, buffer + n);
                const std::size_t length = answerLength(fromDrive);
                if (atDrive && length > 0 && fromDrive.size() >= length) {
                    std::vector<std::uint8_t> answer(fromDrive.begin(), fromDrive.begin() + length);
                    fromDrive.clear();
                    toMaster(answer);
                    if (atDrive->ours && m_settings.repeat.count() > 0)
                        repeats.push_back({ Clock::now() + m_settings.repeat, std::move(answer), true });
                    atDrive.reset();
                } else if (!atDrive) {
                    fromDrive.clear();
                }
            }
            if (fds[2].revents & POLLIN)
                break;
        }
    }

    QString m_driveDevice;
    Settings m_settings;
    sim::PseudoTerminal m_terminal;
    int m_driveFd = -1;
    std::vector<std::uint8_t> m_secondMasterFrame;
    std::thread m_thread;
    std::atomic<bool> m_stopping { false };
    std::atomic<std::size_t> m_repeats { 0 };
    std::atomic<std::size_t> m_foreignRequests { 0 };
};

} // namespace fixture
