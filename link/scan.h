// Finding a drive: tries stations and line settings one after another with
// a short time-out, reading the status register 0x3000 that every drive
// has, until the drives on the line have answered or everything was tried.
#pragma once

#include "modbus.h"

#include <QList>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

struct Modbusinis;

namespace scan {

struct Line {
    int baudRate = 9600;
    int dataBits = 8;
    char parity = 'N';
    int stopBits = 1;
    bool operator==(const Line &) const = default;
};

// "19200 8E1"
QString lineText(const Line &line);
Line lineOf(const Modbusinis &settings);

struct Hit {
    std::uint8_t station = 0;
    Line line;
    std::uint16_t status = 0;
};

// "found station 7 at 19200 8E1"
QString foundText(const Hit &hit);

// The baud rates and parities a scan tries unless told otherwise, most
// common first.
const QList<int> &commonBaudRates();
const QList<char> &commonParities();

// `current` first, then each baud rate with each parity (the data and stop
// bits of `current`), each setting once.
QList<Line> linesToTry(const Line &current, const QList<int> &baudRates, const QList<char> &parities);
// `wanted` in ascending order, `current` first when it is among them.
std::vector<std::uint8_t> stationsToTry(std::vector<std::uint8_t> wanted, std::uint8_t current);

// "1-247", "1,5,7-9"; nullopt for a malformed list or a station outside 1 to 247.
std::optional<std::vector<std::uint8_t>> parseStations(const QString &text);
// "9600,19200"; nullopt for anything but positive numbers.
std::optional<QList<int>> parseBaudRates(const QString &text);
// "N,E,O"; nullopt for anything but N, E and O.
std::optional<QList<char>> parseParities(const QString &text);

struct Plan {
    QString port; // port name or device path
    QList<Line> lines; // in the order to try
    std::vector<std::uint8_t> stations; // in the order to try
    // Waiting for an answer, counted from the end of the request on the line.
    std::chrono::milliseconds timeout { 50 };
    bool firstOnly = false; // stop at the first drive found
    WireCheck wireCheck = WireCheck::Auto;
};

struct Try {
    Line line;
    std::uint8_t station = 0;
    bool operator==(const Try &) const = default;
};

// Every try of `plan` in order, as long as no drive answers: the first
// station at every line setting; then, setting by setting, the stations up
// to 32 (the range drives are usually set to); then the others.
std::vector<Try> order(const Plan &plan);

// Response time-out of one try at `line`: the time-out of the plan plus the
// time the request takes on the line, since the master starts waiting when
// the request is handed to the port.
std::chrono::microseconds tryTimeout(const Line &line, std::chrono::milliseconds timeout);

class Listener {
public:
    virtual ~Listener() = default;
    // Before each try; `done` tries of at most `total` are behind.
    virtual void trying(std::size_t done, std::size_t total, const Try &attempt) = 0;
    virtual void found(const Hit &hit) = 0;
};

struct Result {
    std::vector<Hit> hits;
    std::size_t tries = 0;
    bool cancelled = false;
    QString error; // the port could not be opened
    // Reads that asked an answering station again before it was reported.
    std::size_t confirmations = 0;
};

// Runs `plan` on the calling thread until it is done or `cancel` is set.
// Drives on one line share its settings: once a drive answers, the
// remaining stations are tried at that setting only. A drive is reported
// only when it answers twice at the same station and setting, the second
// time within the link's normal response time-out (linkTimings()): a late
// answer to the try before cannot name the wrong setting.
Result run(const Plan &plan, Listener *listener = nullptr, const std::atomic<bool> *cancel = nullptr);

} // namespace scan
