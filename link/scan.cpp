#include "scan.h"

#include "line_trace.h"
#include "master.h"
#include "modbus.h"
#include "rtu_timing.h"

#include <algorithm>
#include <memory>

namespace scan {

namespace {

constexpr std::uint8_t kUsualHighestStation = 32;
constexpr int kHighestStation = 247;
// Station, function, address and count, and the CRC.
constexpr double kReadRequestCharacters = 8;

Modbusinis settingsFor(const QString &port, const Line &line)
{
    Modbusinis settings;
    settings.Address = port;
    settings.BaudRate = line.baudRate;
    settings.DataBits = line.dataBits;
    settings.Parity = QString(QLatin1Char(line.parity));
    settings.StopBits = line.stopBits;
    settings.InverterAddress = 1;
    return settings;
}

std::chrono::milliseconds roundUp(std::chrono::nanoseconds t)
{
    return std::chrono::ceil<std::chrono::milliseconds>(t);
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
    std::vector<std::uint8_t> stations;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QStringList ends = part.split(QLatin1Char('-'));
        if (ends.size() > 2)
            return std::nullopt;
        const auto low = number(ends.first());
        const auto high = number(ends.last());
        if (!low || !high || *low < 1 || *high > kHighestStation || *low > *high)
            return std::nullopt;
        for (int station = *low; station <= *high; ++station)
            stations.push_back(static_cast<std::uint8_t>(station));
    }
    return stations;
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

std::chrono::milliseconds tryTimeout(const Line &line, std::chrono::milliseconds timeout)
{
    return timeout
        + roundUp(rtu::characterTime(kReadRequestCharacters, line.baudRate, line.dataBits, line.parity, line.stopBits));
}

Result run(const Plan &plan, Listener *listener, const std::atomic<bool> *cancel)
{
    const linetrace::ScanTries marked;
    Result result;
    const std::vector<Try> tries = order(plan);
    std::unique_ptr<ModbusMaster> master;
    Line openLine; // the settings `master` runs at, while it is there
    std::optional<Line> answeredLine;
    std::vector<Line> refused; // settings the port does not take
    bool anyOpened = false;
    for (std::size_t i = 0; i < tries.size(); ++i) {
        if (cancel && cancel->load()) {
            result.cancelled = true;
            break;
        }
        const Try &attempt = tries[i];
        if (answeredLine && !(attempt.line == *answeredLine))
            continue;
        if (std::find(refused.begin(), refused.end(), attempt.line) != refused.end())
            continue;
        if (!master || !(openLine == attempt.line)) {
            master.reset(); // the port is closed before it is opened again
            master = std::make_unique<ModbusMaster>(settingsFor(plan.port, attempt.line));
            const Line &l = attempt.line;
            master->setTimeouts(tryTimeout(l, plan.timeout),
                std::max(std::chrono::milliseconds(2),
                    roundUp(rtu::silentInterval(l.baudRate, l.dataBits, l.parity, l.stopBits))));
            const QString error = master->open();
            if (!error.isEmpty()) {
                if (!anyOpened) {
                    result.error = error;
                    return result;
                }
                refused.push_back(attempt.line);
                master.reset();
                continue;
            }
            anyOpened = true;
            openLine = attempt.line;
        }
        if (listener)
            listener->trying(i, tries.size(), attempt);
        ++result.tries;
        const ReadResult read = master->readHoldingRegisters(attempt.station, reg::Status, 1);
        if (!read.ok || read.values.isEmpty())
            continue;
        const Hit hit { attempt.station, attempt.line, read.values.first() };
        result.hits.push_back(hit);
        if (listener)
            listener->found(hit);
        if (plan.firstOnly)
            break;
        answeredLine = attempt.line;
    }
    return result;
}

} // namespace scan
