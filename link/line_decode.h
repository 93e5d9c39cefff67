// What a transaction on the line means, in the lines the communication
// monitor shows and `vfdctl --trace` prints, and the monitor's counters.
#pragma once

#include "line_trace.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <vector>

namespace linetrace {

// "01 03 30 00 00 01 8B 0A"
QString hexText(const Bytes &bytes);

// The meaning of a request frame: "station 1 read 0x3000 count 1",
// "station 1 write 0x2000 = 1".
QString describeRequest(const Bytes &request);
// The meaning of an answer to `request`: "station 1 0x3000 = 3",
// "station 1 wrote 0x2000 = 1", "station 1 exception 2 illegal data address".
QString describeAnswer(const Bytes &request, const Bytes &answer);
// The values of a write of several registers (function 0x10), in order;
// none when the frame is too short for its byte count.
QStringList writtenValues(const Bytes &request);
// "illegal data address" for 2; "" for a code without a name.
QString exceptionName(int code);
// Short text of a failure: "time-out", "CRC error", "exception", ...
QString errorName(int error);

// One line of the monitor: a frame sent, a frame received, or a failure
// without a frame.
enum class Direction { Sent, Received, Failed };
struct TraceRow {
    Clock::time_point time {};
    Direction direction = Direction::Sent;
    QString hex;
    QString meaning;
    std::chrono::microseconds roundTrip { -1 }; // negative: not shown
    QString error;
    // What the texts were made from, for a reader that words them anew.
    Bytes frame; // the bytes of this line
    Bytes request; // the request this line belongs to
    int errorCode = 0;
    bool scanTry = false;
};

// "->", "<-" or "!!".
QString directionMark(Direction direction);
// The request, then the answer or the failure.
std::vector<TraceRow> rowsFor(const Exchange &exchange);
TraceRow rowFor(const Stray &stray);
// The line of `vfdctl --trace`: "-> 01 03 30 00 00 01 8B 0A", or "!! time-out".
QString traceLine(const TraceRow &row);
// "12.5 ms"
QString roundTripText(std::chrono::microseconds roundTrip);
// The line of a saved monitor: time, mark, bytes, meaning, round trip, error.
QString fileLine(const TraceRow &row);

struct LineCounters {
    std::uint64_t requests = 0;
    std::uint64_t answers = 0; // valid frames of the asked station, exceptions included
    std::uint64_t timeouts = 0;
    std::uint64_t crcErrors = 0;
    std::uint64_t exceptions = 0;
    std::uint64_t strays = 0;
    std::uint64_t otherErrors = 0;
    std::uint64_t scanTries = 0; // a scan's requests, counted apart from the link's
    // Signs of another device talking on the line, as the master counts
    // them (answers too early to be the drive's, frames after good answers).
    std::uint64_t otherTalker = 0;

    void count(const Exchange &exchange);
    void count(const Stray &stray);
    bool operator==(const LineCounters &) const = default;
};

} // namespace linetrace
