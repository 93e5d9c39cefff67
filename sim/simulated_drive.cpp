#include "simulated_drive.h"

#include "catalogue.h"
#include "drive_model.h"
#include "pseudo_terminal.h"
#include "rtu_frame.h"
#include "rtu_timing.h"
#if !defined(_WIN32)
#include "serial_line.h"
#endif

#include <modbus/modbus.h>

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/poll.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

namespace sim {

struct SimulatedDrive::Shared : PseudoTerminal {
    explicit Shared(const DRV_data &profile)
        : model(profile)
    {
    }

    DriveModel model;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<Request> requests;
    bool silent = false;
    std::optional<std::size_t> answersBeforeSilence;
    bool stopping = false;
    std::chrono::milliseconds replyDelay { 0 };
    std::optional<LineSettings> line;
    LineSettings own;
    AnswerFault answerFault = AnswerFault::None;
    std::chrono::microseconds repeatGap { 0 };
    std::size_t lateRepeats = 0;
    std::chrono::steady_clock::time_point lastAnswer {};
    bool answered = false;

    modbus_t *ctx = nullptr;
    QString error;
    std::thread thread;
};

#if defined(_WIN32)
// Windows has no pseudo-terminals: the simulated drive serves on Linux.
bool pseudoTerminalsAvailable()
{
    return false;
}
#else
bool pseudoTerminalsAvailable()
{
    const int fd = posix_openpt(O_RDWR | O_NOCTTY);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}
#endif

SimulatedDrive::SimulatedDrive(const DRV_data &profile, std::uint8_t station)
    : m_station(station)
    , m_shared(std::make_shared<Shared>(profile))
{
    m_shared->model.setStation(station);
}

SimulatedDrive::~SimulatedDrive()
{
    stop();
}

std::unique_ptr<SimulatedDrive> SimulatedDrive::forModel(const QString &displayName, std::uint8_t station)
{
    const DRV_data *profile = DRV_profile_for(displayName, QStringLiteral("en"));
    if (!profile)
        return nullptr;
    return std::make_unique<SimulatedDrive>(*profile, station);
}

DriveModel &SimulatedDrive::model()
{
    return m_shared->model;
}
QString SimulatedDrive::modelName() const
{
    return m_shared->model.modelName();
}

bool SimulatedDrive::start()
{
    Shared &s = *m_shared;
    if (s.thread.joinable())
        return true;
#if defined(_WIN32)
    s.error = QStringLiteral("the simulated drive needs a pseudo-terminal, which only Linux offers");
    return false;
#endif
    s.error = s.openTerminal();
    if (!s.error.isEmpty())
        return false;
    // libmodbus frames and checks the requests and frames the answers; it
    // works on the pseudo-terminal's master side as on a serial port.
    s.ctx = modbus_new_rtu("/dev/null", 9600, 'N', 8, 1);
    modbus_set_slave(s.ctx, m_station);
    modbus_set_socket(s.ctx, s.masterFd);
    modbus_set_byte_timeout(s.ctx, 0, 100000);
    s.stopping = false;
    s.thread = std::thread([this] { serve(); });
    return true;
}

void SimulatedDrive::stop()
{
    Shared &s = *m_shared;
    if (!s.thread.joinable())
        return;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
    }
    s.changed.notify_all();
    s.wake();
    s.thread.join();
    modbus_free(s.ctx);
    s.ctx = nullptr;
    s.closeTerminal();
}

bool SimulatedDrive::isRunning() const
{
    return m_shared->thread.joinable();
}
QString SimulatedDrive::devicePath() const
{
    return m_shared->devicePath;
}
QString SimulatedDrive::errorText() const
{
    return m_shared->error;
}

std::optional<std::uint16_t> SimulatedDrive::registerValue(std::uint16_t address) const
{
    return m_shared->model.value(address);
}
void SimulatedDrive::setRegisterValue(std::uint16_t address, std::uint16_t value)
{
    m_shared->model.setValue(address, value);
}
void SimulatedDrive::setDynamics(bool on)
{
    m_shared->model.setDynamics(on);
}
void SimulatedDrive::setMaxBlock(int registers)
{
    m_shared->model.setMaxBlock(registers);
}
void SimulatedDrive::setWriteBlocks(bool on)
{
    m_shared->model.setWriteBlocks(on);
}
void SimulatedDrive::setFault(std::uint16_t code)
{
    m_shared->model.setFault(code);
}

void SimulatedDrive::setSilent(bool silent)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->silent = silent;
}
void SimulatedDrive::switchOffAfter(std::size_t count)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->answersBeforeSilence = count;
}
bool SimulatedDrive::isSilent() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->silent;
}
void SimulatedDrive::setReplyDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->replyDelay = delay;
}
void SimulatedDrive::setLineTime(std::optional<LineSettings> line)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->line = line;
}
void SimulatedDrive::setLineSettings(const LineSettings &line)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->own = line;
}
LineSettings SimulatedDrive::lineSettings() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->own;
}

#if !defined(_WIN32)
namespace {

bool lineMatches(const LineSettings &own, const serialline::LineParameters &master)
{
    // A pseudo-terminal always holds 8 data bits, so they cannot be compared.
    return own.baudRate == master.baudRate && own.parity == master.parity && own.stopBits == master.stopBits;
}

} // namespace
#endif

void SimulatedDrive::setAnswerFault(AnswerFault fault)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->answerFault = fault;
}

void SimulatedDrive::setRepeatAnswer(std::chrono::microseconds gap)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->repeatGap = gap;
}

std::size_t SimulatedDrive::lateRepeats() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->lateRepeats;
}

void SimulatedDrive::sendUnasked(const std::vector<std::uint8_t> &bytes)
{
#if defined(_WIN32)
    Q_UNUSED(bytes);
#else
    Shared &s = *m_shared;
    [[maybe_unused]] auto written = ::write(s.masterFd, bytes.data(), bytes.size());
    // A pseudo-terminal hands the bytes on a little later; wait until they
    // are in the receiver's input, as they would be on a wire.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    int waiting = 0;
    while (ioctl(s.slaveFd, FIONREAD, &waiting) == 0 && waiting < static_cast<int>(bytes.size())
        && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    std::lock_guard lock(s.mutex);
    s.lastAnswer = std::chrono::steady_clock::now();
    s.answered = true;
#endif
}

std::vector<Request> SimulatedDrive::requests() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->requests;
}
void SimulatedDrive::clearRequests()
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->requests.clear();
}
bool SimulatedDrive::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_shared->mutex);
    return m_shared->changed.wait_for(lock, timeout, [&] { return m_shared->requests.size() >= count; });
}

std::vector<std::uint8_t> SimulatedDrive::answerRequest(const std::uint8_t *frame, std::size_t length)
{
    return answerRequestAt(frame, length, std::chrono::steady_clock::now());
}

std::vector<std::uint8_t> SimulatedDrive::answerRequestAt(
    const std::uint8_t *frame, std::size_t length, std::chrono::steady_clock::time_point arrived)
{
    Shared &s = *m_shared;
    if (length < 2 || (frame[0] != m_station && frame[0] != 0))
        return {};
    AnswerFault fault = AnswerFault::None;
    {
        std::lock_guard lock(s.mutex);
        if (s.answersBeforeSilence && (*s.answersBeforeSilence)-- == 0) {
            s.answersBeforeSilence.reset();
            s.silent = true;
        }
        if (s.silent)
            return {};
        Request request;
        request.function = frame[1];
        if (length >= 6) {
            request.address = static_cast<std::uint16_t>((frame[2] << 8) | frame[3]);
            request.value = static_cast<std::uint16_t>((frame[4] << 8) | frame[5]);
        }
        if (s.answered)
            request.gapBefore = std::chrono::duration_cast<std::chrono::microseconds>(arrived - s.lastAnswer);
        s.requests.push_back(request);
        fault = s.answerFault;
    }
    s.changed.notify_all();
    // The PDU is the frame without the station.
    std::vector<std::uint8_t> answer = s.model.handle(frame + 1, length - 1);
    if (frame[0] == 0 || answer.empty())
        return {}; // broadcasts get no answer
    answer.insert(answer.begin(), m_station);
    if (fault == AnswerFault::WrongEcho && answer.size() == 6 && answer[1] == 0x06)
        answer[5] ^= 0x01;
    // Read holding registers taken for read input registers, a write
    // single register for a write single coil: the same length.
    if (fault == AnswerFault::OtherFunction && answer.size() >= 2 && !(answer[1] & 0x80))
        answer[1] = answer[1] == 0x03 ? 0x04 : 0x05;
    return answer;
}

void SimulatedDrive::serve()
{
#if !defined(_WIN32)
    Shared &s = *m_shared;
    // Answers are timed to emulate a line: wake-ups as close to it as the
    // system allows.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    std::uint8_t frame[MODBUS_RTU_MAX_ADU_LENGTH];
    for (;;) {
        pollfd fds[2] = { { s.masterFd, POLLIN, 0 }, { s.wakeRead, POLLIN, 0 } };
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[1].revents)
            return;
        if (!(fds[0].revents & POLLIN)) {
            // No master on the line: wait a little instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        const auto arrived = std::chrono::steady_clock::now();
        const int length = modbus_receive(s.ctx, frame);
        if (length == 0) {
            // A request for another station: libmodbus now takes the next
            // frame for that station's answer and drops it. No other drive
            // answers here, so that wait is ended at once.
            modbus_set_response_timeout(s.ctx, 0, 1000);
            modbus_receive(s.ctx, frame);
            continue;
        }
        if (length < 0) {
            tcflush(s.masterFd, TCIFLUSH);
            continue;
        }
        // At other line settings a real drive receives only garbage.
        if (const auto master = serialline::lineParameters(s.masterFd); master && !lineMatches(lineSettings(), *master))
            continue;
        std::vector<std::uint8_t> answer = answerRequestAt(frame, static_cast<std::size_t>(length - 2), arrived);
        if (answer.empty())
            continue;
        std::chrono::milliseconds delay { 0 };
        std::optional<LineSettings> line;
        LineSettings own;
        AnswerFault fault = AnswerFault::None;
        std::chrono::microseconds repeatGap { 0 };
        {
            std::lock_guard lock(s.mutex);
            delay = s.replyDelay;
            line = s.line;
            own = s.own;
            fault = s.answerFault;
            repeatGap = s.repeatGap;
        }
        // No answer before the drive can have had the whole request (line
        // emulation below counts the request's time itself).
        auto sendAt = arrived + delay;
        if (!line)
            sendAt = std::max(sendAt,
                arrived
                    + rtu::characterTime(
                        static_cast<double>(length), own.baudRate, own.dataBits, own.parity, own.stopBits));
        if (line) {
            // A real line carries the request, then 3.5 characters of
            // silence, then the answer before the master can have it.
            const std::size_t characters = static_cast<std::size_t>(length) + answer.size() + 2;
            sendAt += rtu::characterTime(
                          static_cast<double>(characters), line->baudRate, line->dataBits, line->parity, line->stopBits)
                + rtu::silentInterval(line->baudRate, line->dataBits, line->parity, line->stopBits);
        }
        // With line emulation the last stretch is spun rather than slept:
        // a sleeping thread wakes too late for the timing of a fast line.
        const auto spinFrom = line ? sendAt - std::chrono::microseconds(250) : sendAt;
        {
            std::unique_lock lock(s.mutex);
            if (s.changed.wait_until(lock, spinFrom, [&s] { return s.stopping; }))
                return;
            if (s.silent)
                continue; // switched off while answering
        }
        while (std::chrono::steady_clock::now() < sendAt) { }
        // Stamped before sending: the master cannot have the answer earlier,
        // so the gap measured to its next request is never too long.
        const auto sending = std::chrono::steady_clock::now();
        if (fault == AnswerFault::None || fault == AnswerFault::WrongEcho || fault == AnswerFault::OtherFunction) {
            modbus_send_raw_request(s.ctx, answer.data(), static_cast<int>(answer.size()));
        } else {
            // Spoilt answers go out in one write, so that what follows the
            // answer is on the line by the time the master has read it.
            const std::vector<std::uint8_t> plain = rtu::frame(answer);
            std::vector<std::uint8_t> bytes = plain;
            if (fault == AnswerFault::BadCrc && !bytes.empty())
                bytes.back() ^= 0xFF;
            if (fault == AnswerFault::Twice)
                bytes.insert(bytes.end(), plain.begin(), plain.end());
            if (fault == AnswerFault::SecondFrame) {
                std::vector<std::uint8_t> other = answer;
                for (std::size_t i = 4; answer.size() > 3 && i < other.size(); i += 2)
                    ++other[i]; // low byte of each value (read answers)
                const std::vector<std::uint8_t> second = rtu::frame(other);
                bytes.insert(bytes.end(), second.begin(), second.end());
            }
            if (fault == AnswerFault::TrailingByte)
                bytes.push_back(0x5A);
            [[maybe_unused]] auto written = ::write(s.masterFd, bytes.data(), bytes.size());
        }
        if (repeatGap.count() > 0) {
            // The copy goes out after the gap, or at once when the master's
            // next request starts first: it then lands in that request's
            // time on the line, as it would, however late this thread wakes.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                sending + repeatGap - std::chrono::steady_clock::now());
            pollfd wait[2] = { { s.masterFd, POLLIN, 0 }, { s.wakeRead, POLLIN, 0 } };
            if (left.count() > 0 && ::poll(wait, 2, static_cast<int>(left.count())) > 0 && wait[1].revents)
                return;
            const std::vector<std::uint8_t> again = rtu::frame(answer);
            [[maybe_unused]] auto written = ::write(s.masterFd, again.data(), again.size());
            if (std::chrono::steady_clock::now() > sending + repeatGap + std::chrono::milliseconds(2)) {
                std::lock_guard lock(s.mutex);
                ++s.lateRepeats;
            }
        }
        std::lock_guard lock(s.mutex);
        s.lastAnswer = repeatGap.count() > 0 ? std::chrono::steady_clock::now() : sending;
        s.answered = true;
    }
#endif
}

} // namespace sim
