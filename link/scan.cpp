#include "scan.h"

#include "line_trace.h"
#include "master.h"
#include "modbus.h"
#include "rtu_timing.h"
#include "station_list.h"

#include <algorithm>
#include <memory>

namespace scan {

namespace {

constexpr std::uint8_t kUsualHighestStation = 32;
// Station, function, address and count, and the CRC.
constexpr double kReadRequestCharacters = 8;

Modbusinis settingsFor(const QString &port, const Line &line, WireCheck wireCheck)
{
    Modbusinis settings;
    settings.wireCheck = wireCheck;
    settings.Address = port;
    settings.BaudRate = line.baudRate;
    settings.DataBits = line.dataBits;
    settings.Parity = QString(QLatin1Char(line.parity));
    settings.StopBits = line.stopBits;
    settings.InverterAddress = 1;
    return settings;
}

std::optional<int> number(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

QString lineText(const Line &line)
{
    return QStringLiteral("%1 %2%3%4")
        .arg(line.baudRate)
        .arg(line.dataBits)
        .arg(QLatin1Char(line.parity))
        .arg(line.stopBits);
}

Line lineOf(const Modbusinis &settings)
{
    Line line;
    line.baudRate = settings.BaudRate;
    line.dataBits = settings.DataBits;
    line.parity = settings.Parity.isEmpty() ? 'N' : settings.Parity.at(0).toUpper().toLatin1();
    line.stopBits = settings.StopBits;
    return line;
}

QString foundText(const Hit &hit)
{
    return QStringLiteral("found station %1 at %2").arg(hit.station).arg(lineText(hit.line));
}

const QList<int> &commonBaudRates()
{
    static const QList<int> rates { 9600, 19200, 38400, 57600, 115200, 4800, 2400 };
    return rates;
}

const QList<char> &commonParities()
{
    static const QList<char> parities { 'N', 'E', 'O' };
    return parities;
}

QList<Line> linesToTry(const Line &current, const QList<int> &baudRates, const QList<char> &parities)
{
    QList<Line> lines { current };
    for (int rate : baudRates) {
        for (char parity : parities) {
            const Line line { rate, current.dataBits, parity, current.stopBits };
            if (!lines.contains(line))
                lines.append(line);
        }
    }
    return lines;
}

std::vector<std::uint8_t> stationsToTry(std::vector<std::uint8_t> wanted, std::uint8_t current)
{
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    const auto at = std::find(wanted.begin(), wanted.end(), current);
    if (at != wanted.end())
        std::rotate(wanted.begin(), at, at + 1);
    return wanted;
}

std::optional<std::vector<std::uint8_t>> parseStations(const QString &text)
{
    return stationlist::parse(text, stationlist::kHighestStation);
}

std::optional<QList<int>> parseBaudRates(const QString &text)
{
    QList<int> rates;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const auto rate = number(part);
        if (!rate || *rate <= 0)
            return std::nullopt;
        rates.append(*rate);
    }
    return rates;
}

std::optional<QList<char>> parseParities(const QString &text)
{
    QList<char> parities;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QString letter = part.trimmed().toUpper();
        if (letter != QLatin1String("N") && letter != QLatin1String("E") && letter != QLatin1String("O"))
            return std::nullopt;
        parities.append(letter.at(0).toLatin1());
    }
    return parities;
}

std::vector<Try> order(const Plan &plan)
{
    std::vector<Try> tries;
    if (plan.stations.empty())
        return tries;
    std::vector<std::vector<std::uint8_t>> tiers(3);
    tiers[0].push_back(plan.stations.front());
    for (auto s = plan.stations.begin() + 1; s != plan.stations.end(); ++s)
        tiers[*s <= kUsualHighestStation ? 1 : 2].push_back(*s);
    for (const auto &tier : tiers) {
        for (const Line &line : plan.lines) {
            for (std::uint8_t station : tier)
                tries.push_back({ line, station });
        }
    }
    return tries;
}

std::chrono::microseconds tryTimeout(const Line &line, std::chrono::milliseconds timeout)
{
    return timeout
        + std::chrono::ceil<std::chrono::microseconds>(
            rtu::characterTime(kReadRequestCharacters, line.baudRate, line.dataBits, line.parity, line.stopBits));
}

namespace {

// An answer up to 2.7 times a try's time-out late reaches at most the
// second try after its own, since each try lasts at least its time-out.
constexpr std::size_t kLateAnswerReach = 2;
constexpr std::size_t kStrayLookBacks = 4;

// The port at one line setting after another, and the reads of a scan.
class Scanner {
public:
    Scanner(const Plan &plan, Result &result)
        : m_plan(plan)
        , m_result(result)
    {
    }

    enum class Opened { Yes, Refused, Failed };
    // Opens the port at `line` unless it is open at it already. Failed: the
    // port could not be opened at all (the error is in the result);
    // Refused: the port does not take this setting.
    Opened moveTo(const Line &line)
    {
        if (m_master && m_openLine == line)
            return Opened::Yes;
        if (std::find(m_refused.begin(), m_refused.end(), line) != m_refused.end())
            return Opened::Refused;
        std::optional<std::chrono::steady_clock::time_point> heardAt;
        if (m_master) {
            m_master->close(); // the port is closed before it is opened again
            m_strayFramesBefore += m_master->strayFrames();
            heardAt = m_master->lineHeardAt();
        }
        m_master.reset();
        m_master = std::make_unique<ModbusMaster>(settingsFor(m_plan.port, line, m_plan.wireCheck));
        useTryTimeouts(line);
        const QString error = m_master->open();
        if (!error.isEmpty()) {
            m_master.reset();
            if (!m_anyOpened) {
                m_result.error = error;
                return Opened::Failed;
            }
            m_refused.push_back(line);
            return Opened::Refused;
        }
        if (heardAt)
            m_master->continueSilence(*heardAt);
        m_anyOpened = true;
        m_openLine = line;
        return Opened::Yes;
    }

    ReadResult tryStation(std::uint8_t station)
    {
        ++m_result.tries;
        return m_master->readHoldingRegisters(station, reg::Status, 1);
    }

    // Frames nobody asked for that the port has seen during the scan.
    std::uint64_t strayFrames() const { return m_strayFramesBefore + (m_master ? m_master->strayFrames() : 0); }

    // What answered `attempt` is reported only if the drive answers again
    // at that station and setting within the normal response time-out: an
    // answer to an earlier try that came too late passes for this one
    // once, never twice. Such a find is looked for at the settings tried
    // just before, where the late answer came from.
    std::optional<Hit> confirmedHit(const Try &attempt, const std::vector<Try> &before)
    {
        if (auto hit = confirm(attempt))
            return hit;
        return lookBack(before, [&attempt](const Try &earlier) {
            return earlier.station == attempt.station && !(earlier.line == attempt.line);
        });
    }

    // A frame arrived that answered no request: an answer to one of the
    // tries just before, too late for it. Those tries are asked again, a
    // few times per scan, so that a line with another master on it is
    // not asked everything twice.
    std::optional<Hit> afterStrayFrame(const std::vector<Try> &before)
    {
        if (m_strayLookBacks >= kStrayLookBacks)
            return std::nullopt;
        ++m_strayLookBacks;
        return lookBack(before, [](const Try &) { return true; });
    }

private:
    template <typename Candidate> std::optional<Hit> lookBack(const std::vector<Try> &before, Candidate candidate)
    {
        std::size_t looked = 0;
        for (auto earlier = before.rbegin(); earlier != before.rend() && looked < kLateAnswerReach;
             ++earlier, ++looked) {
            if (!candidate(*earlier))
                continue;
            if (auto hit = confirm(*earlier))
                return hit;
        }
        return std::nullopt;
    }

    std::optional<Hit> confirm(const Try &at)
    {
        if (std::find(m_refuted.begin(), m_refuted.end(), at) != m_refuted.end())
            return std::nullopt;
        if (moveTo(at.line) != Opened::Yes)
            return std::nullopt;
        const std::chrono::milliseconds normal = linkTimings().responseTimeout;
        // A late answer to this read must not pass for the next try either.
        m_master->setTimeouts(normal, normal);
        ++m_result.confirmations;
        const ReadResult read = m_master->readHoldingRegisters(at.station, reg::Status, 1);
        useTryTimeouts(at.line);
        if (!read.ok || read.values.isEmpty()) {
            m_refuted.push_back(at);
            return std::nullopt;
        }
        return Hit { at.station, at.line, read.values.first() };
    }

    // No quiet after a try that failed: the next asks another station,
    // whose answer a late one cannot be, or another setting, where a late
    // answer is caught by asking the find again.
    void useTryTimeouts(const Line &line)
    {
        m_master->setTimeouts(tryTimeout(line, m_plan.timeout), std::chrono::microseconds { 0 });
    }

    const Plan &m_plan;
    Result &m_result;
    std::unique_ptr<ModbusMaster> m_master;
    Line m_openLine; // the settings `m_master` runs at, while it is there
    std::vector<Line> m_refused; // settings the port does not take
    std::vector<Try> m_refuted; // asked again without an answer
    bool m_anyOpened = false;
    std::uint64_t m_strayFramesBefore = 0; // of the masters closed
    std::size_t m_strayLookBacks = 0;
};

bool hasStation(const std::vector<Hit> &hits, std::uint8_t station)
{
    return std::any_of(hits.begin(), hits.end(), [station](const Hit &h) { return h.station == station; });
}

} // namespace

Result run(const Plan &plan, Listener *listener, const std::atomic<bool> *cancel)
{
    const linetrace::ScanTries marked;
    Result result;
    Scanner scanner(plan, result);
    const std::vector<Try> tries = order(plan);
    std::vector<Try> performed; // the last few, latest last
    std::optional<Line> answeredLine;
    for (std::size_t i = 0; i < tries.size(); ++i) {
        if (cancel && cancel->load()) {
            result.cancelled = true;
            break;
        }
        const Try &attempt = tries[i];
        if (answeredLine && !(attempt.line == *answeredLine))
            continue;
        const std::uint64_t strayFrames = scanner.strayFrames();
        const Scanner::Opened opened = scanner.moveTo(attempt.line);
        if (opened == Scanner::Opened::Failed)
            return result;
        if (opened == Scanner::Opened::Refused)
            continue;
        if (listener)
            listener->trying(i, tries.size(), attempt);
        const ReadResult read = scanner.tryStation(attempt.station);
        const std::vector<Try> before = performed;
        performed.push_back(attempt);
        if (performed.size() > kLateAnswerReach)
            performed.erase(performed.begin());
        const bool answered = read.ok && !read.values.isEmpty();
        if (!answered && scanner.strayFrames() == strayFrames)
            continue;
        const std::optional<Hit> hit
            = answered ? scanner.confirmedHit(attempt, before) : scanner.afterStrayFrame(before);
        if (!hit || hasStation(result.hits, hit->station))
            continue;
        result.hits.push_back(*hit);
        if (listener)
            listener->found(*hit);
        if (plan.firstOnly)
            break;
        answeredLine = hit->line;
    }
    return result;
}

} // namespace scan
