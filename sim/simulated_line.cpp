/*
 * Serves Modbus RTU requests for several simulated drives, each at its own station, on one
 * pseudo-terminal. start() runs serve on a thread of its own: it reads the master's bytes, cuts
 * them into request frames by function code and passes each to respond. respond checks the
 * master's line settings, takes the answer from answer() and writes it no sooner than a real line
 * would allow. answer() checks the CRC and gives the request to every matching drive that is not
 * silent. One mutex guards the stations, the settings and the stopping flag that stop() sets
 * before it joins the thread.
 */
#include "simulated_line.h"

#include "catalogue.h"
#include "drive_model.h"
#include "pseudo_terminal.h"
#include "rtu_frame.h"
#include "rtu_timing.h"
#include "serial_line.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/poll.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>

namespace sim {

namespace {

// Highest unicast address Modbus allows; addDrive refuses this and 0, the broadcast address.
constexpr int kHighestStation = 247;
// A frame cut short is given up after this much silence: the master sends
// each request in one write.
constexpr int kFrameGapMs = 20;

// requests counts the requests this drive took, broadcasts included; a silent drive is neither
// counted nor asked.
struct Station {
    std::unique_ptr<DriveModel> model;
    bool silent = false;
    std::size_t requests = 0;
};

// Length of the request frame that starts `bytes`; 0 while too little of
// it is there to tell.
std::size_t requestLength(const std::vector<std::uint8_t> &bytes)
{
    // Station and function byte are needed before the length can be told.
    if (bytes.size() < 2)
        return 0;
    switch (bytes[1]) {
    case 0x01:
    case 0x02:
    case 0x03:
    case 0x04:
    case 0x05:
    case 0x06:
        // Station, function, two address bytes, two value or count bytes and two CRC bytes.
        return 8;
    case 0x0F:
    case 0x10:
        // Byte 6 is the data byte count: 7 header bytes plus the data plus 2 CRC bytes. For two
        // registers, 4 data bytes give 13.
        return bytes.size() < 7 ? 0 : 9 + std::size_t(bytes[6]);
    default:
        // Whatever has arrived so far is taken as the whole frame.
        return bytes.size(); // unknown to the drives: answered as such
    }
}

bool sameLine(const LineSettings &own, const serialline::LineParameters &master)
{
    // A pseudo-terminal always holds 8 data bits, so they cannot be compared.
    return own.baudRate == master.baudRate && own.parity == master.parity && own.stopBits == master.stopBits;
}

} // namespace

// Lives as long as the SimulatedLine or the serving thread, whichever holds it last;
// answerFunction only holds it weakly.
struct SimulatedLine::Shared : PseudoTerminal {
    mutable std::mutex mutex;
    std::condition_variable changed;
    std::map<std::uint8_t, Station> stations;
    LineSettings own;
    std::optional<LineSettings> lineTime;
    std::chrono::milliseconds replyDelay { 0 };
    bool stopping = false;

    QString error;
    std::thread thread;

    std::optional<std::vector<std::uint8_t>> answer(const std::vector<std::uint8_t> &request);
    void serve();
    void respond(const std::vector<std::uint8_t> &request, std::chrono::steady_clock::time_point arrived);
};

SimulatedLine::SimulatedLine()
    : m_shared(std::make_shared<Shared>())
{
}

SimulatedLine::~SimulatedLine()
{
    stop();
}

std::unique_ptr<SimulatedLine> SimulatedLine::forModels(
    const std::vector<std::uint8_t> &stations, const QStringList &displayNames, QString &error)
{
    // With one name, every station gets that model; an empty station list then yields an empty
    // line.
    if (displayNames.size() != 1 && std::size_t(displayNames.size()) != stations.size()) {
        error = QStringLiteral("give one model for all stations or one per station (%1 stations, %2 models)")
                    .arg(stations.size())
                    .arg(displayNames.size());
        return nullptr;
    }
    auto line = std::make_unique<SimulatedLine>();
    for (std::size_t i = 0; i < stations.size(); ++i) {
        const QString &name = displayNames.size() == 1 ? displayNames.first() : displayNames.at(qsizetype(i));
        const DRV_data *profile = DRV_profile_for(name, QStringLiteral("en"));
        if (!profile) {
            error = QStringLiteral("unknown model '%1'").arg(name);
            return nullptr;
        }
        // On failure the partly built line is destroyed on return.
        if (!line->addDrive(*profile, stations[i])) {
            error = QStringLiteral("station %1 is given twice").arg(stations[i]);
            return nullptr;
        }
    }
    return line;
}

bool SimulatedLine::addDrive(const DRV_data &profile, std::uint8_t station)
{
    std::lock_guard lock(m_shared->mutex);
    if (station == 0 || station > kHighestStation || m_shared->stations.count(station))
        return false;
    // operator[] creates the entry that the check above found missing.
    m_shared->stations[station].model = std::make_unique<DriveModel>(profile);
    m_shared->stations[station].model->setStation(station);
    return true;
}

std::vector<std::uint8_t> SimulatedLine::stations() const
{
    std::lock_guard lock(m_shared->mutex);
    std::vector<std::uint8_t> out;
    for (const auto &entry : m_shared->stations)
        out.push_back(entry.first);
    return out;
}

DriveModel *SimulatedLine::model(std::uint8_t station)
{
    std::lock_guard lock(m_shared->mutex);
    const auto it = m_shared->stations.find(station);
    return it == m_shared->stations.end() ? nullptr : it->second.model.get();
}

QString SimulatedLine::devicePath() const
{
    return m_shared->devicePath;
}

QString SimulatedLine::errorText() const
{
    return m_shared->error;
}

void SimulatedLine::setLineSettings(const LineSettings &line)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->own = line;
}

void SimulatedLine::setLineTime(std::optional<LineSettings> line)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->lineTime = line;
}

void SimulatedLine::setReplyDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->replyDelay = delay;
}

void SimulatedLine::setSilent(std::uint8_t station, bool silent)
{
    std::lock_guard lock(m_shared->mutex);
    const auto it = m_shared->stations.find(station);
    if (it != m_shared->stations.end())
        it->second.silent = silent;
}

std::size_t SimulatedLine::requestCount(std::uint8_t station) const
{
    std::lock_guard lock(m_shared->mutex);
    const auto it = m_shared->stations.find(station);
    return it == m_shared->stations.end() ? 0 : it->second.requests;
}

std::optional<std::vector<std::uint8_t>> SimulatedLine::answer(const std::vector<std::uint8_t> &request)
{
    return m_shared->answer(request);
}

AnswerFunction SimulatedLine::answerFunction()
{
    // The weak pointer keeps the function from holding the line alive; once the line is gone it
    // answers nothing.
    std::weak_ptr<Shared> shared = m_shared;
    return [shared](const std::vector<std::uint8_t> &request) -> std::optional<std::vector<std::uint8_t>> {
        if (const auto s = shared.lock())
            return s->answer(request);
        return std::nullopt;
    };
}

std::optional<std::vector<std::uint8_t>> SimulatedLine::Shared::answer(const std::vector<std::uint8_t> &request)
{
    // Station, function and the CRC at least; a corrupt frame is not
    // answered, as a drive on a noisy line does.
    if (request.size() < 4 || rtu::frame(request.data(), request.size() - 2) != request)
        return std::nullopt;
    const std::uint8_t *pdu = request.data() + 1;
    // The PDU leaves out the station byte and the two CRC bytes.
    const std::size_t pduLength = request.size() - 3;
    std::vector<DriveModel *> carriers;
    {
        std::lock_guard lock(mutex);
        for (auto &[station, drive] : stations) {
            // A broadcast reaches every drive that is not silent; a unicast reaches at most one,
            // since the map keys are unique.
            if (drive.silent || (request[0] != 0 && request[0] != station))
                continue;
            ++drive.requests;
            carriers.push_back(drive.model.get());
        }
    }
    changed.notify_all();
    std::vector<std::uint8_t> answered;
    // The drives handle the request outside the lock. With several carriers only the last answer
    // is kept, and that only happens for a broadcast, which is dropped below.
    for (DriveModel *model : carriers)
        answered = model->handle(pdu, pduLength);
    // A broadcast is never answered, and neither is an empty answer.
    if (request[0] == 0 || answered.empty())
        return std::nullopt;
    // The station goes in front and rtu::frame adds the CRC.
    answered.insert(answered.begin(), request[0]);
    return rtu::frame(answered);
}

bool SimulatedLine::start()
{
    Shared &s = *m_shared;
    // Already serving: the terminal is not opened again.
    if (s.thread.joinable())
        return true;
    s.error = s.openTerminal();
    if (!s.error.isEmpty())
        return false;
    // Cleared so that a line stopped earlier serves again.
    s.stopping = false;
    // The thread holds its own reference to Shared.
    s.thread = std::thread([shared = m_shared] { shared->serve(); });
    return true;
}

void SimulatedLine::stop()
{
    Shared &s = *m_shared;
    if (!s.thread.joinable())
        return;
    {
        std::lock_guard lock(s.mutex);
        // Set under the mutex so that the predicate of the wait in respond cannot miss it.
        s.stopping = true;
    }
    s.changed.notify_all();
    // The notify ends a wait in respond; wake() is aimed at the poll in serve, which also watches
    // wakeRead.
    s.wake();
    s.thread.join();
    // Closed only after the join, so serve never polls or writes a closed descriptor.
    s.closeTerminal();
}

void SimulatedLine::Shared::serve()
{
    // Answers are timed to emulate a line: wake-ups as close to it as the
    // system allows.
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    std::vector<std::uint8_t> pending;
    std::chrono::steady_clock::time_point arrived {};
    for (;;) {
        pollfd fds[2] = { { masterFd, POLLIN, 0 }, { wakeRead, POLLIN, 0 } };
        // Blocks indefinitely while no frame is begun; once one is, gives up after kFrameGapMs of
        // silence.
        const int ready = ::poll(fds, 2, pending.empty() ? -1 : kFrameGapMs);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Any event on the wake descriptor ends the thread, even with a frame pending.
        if (fds[1].revents)
            return;
        if (ready == 0) {
            pending.clear(); // the rest of the frame never came
            continue;
        }
        if (!(fds[0].revents & POLLIN)) {
            // No master on the line: wait a little instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        // The arrival time is that of the frame's first byte, not its last.
        if (pending.empty())
            arrived = std::chrono::steady_clock::now();
        std::uint8_t bytes[512];
        const ssize_t n = ::read(masterFd, bytes, sizeof bytes);
        if (n <= 0)
            continue;
        pending.insert(pending.end(), bytes, bytes + n);
        const std::size_t length = requestLength(pending);
        // Not the whole frame yet: keep reading, within the frame gap.
        if (length == 0 || pending.size() < length)
            continue;
        // Example: 10 bytes arrive for a 0x03 request; the first 8 become the request and the
        // other 2 are dropped.
        const std::vector<std::uint8_t> request(pending.begin(), pending.begin() + std::ptrdiff_t(length));
        // Whatever followed the request in the same burst is noise.
        pending.clear();
        // Answered on this thread, so the next request is not read until this answer is written or
        // the line stops.
        respond(request, arrived);
    }
}

void SimulatedLine::Shared::respond(
    const std::vector<std::uint8_t> &request, std::chrono::steady_clock::time_point arrived)
{
    LineSettings settings;
    std::optional<LineSettings> timed;
    std::chrono::milliseconds delay { 0 };
    {
        std::lock_guard lock(mutex);
        settings = own;
        timed = lineTime;
        delay = replyDelay;
    }
    // At other line settings a real drive receives only garbage.
    if (const auto master = serialline::lineParameters(masterFd); master && !sameLine(settings, *master))
        return;
    const auto reply = answer(request);
    if (!reply)
        return;
    // Each byte counts as one character on the line.
    const double requestCharacters = static_cast<double>(request.size());
    auto sendAt = arrived + delay;
    if (timed) {
        // A real line carries the request, then 3.5 characters of silence,
        // then the answer before the master can have it.
        const double characters = requestCharacters + static_cast<double>(reply->size());
        // Emulation: request time, silent interval and answer time at the emulated settings, on
        // top of the reply delay.
        sendAt += rtu::characterTime(characters, timed->baudRate, timed->dataBits, timed->parity, timed->stopBits)
            + rtu::silentInterval(timed->baudRate, timed->dataBits, timed->parity, timed->stopBits);
    } else {
        // Without emulation the answer still waits at least the request's own time on the line at
        // the drive's settings.
        sendAt = std::max(sendAt,
            arrived
                + rtu::characterTime(
                    requestCharacters, settings.baudRate, settings.dataBits, settings.parity, settings.stopBits));
    }
    // With line emulation the last stretch is spun rather than slept: a
    // sleeping thread wakes too late for the timing of a fast line.
    const auto spinFrom = timed ? sendAt - std::chrono::microseconds(250) : sendAt;
    {
        std::unique_lock lock(mutex);
        // True only when stop() set stopping; then nothing is sent.
        if (changed.wait_until(lock, spinFrom, [this] { return stopping; }))
            return;
    }
    while (std::chrono::steady_clock::now() < sendAt) { }
    // The result is ignored: an answer that cannot be written is simply lost.
    [[maybe_unused]] auto written = ::write(masterFd, reply->data(), reply->size());
}

} // namespace sim
