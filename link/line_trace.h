// What goes over the line: each transaction of a master with its exact
// bytes, round-trip time and failure, and the stray bytes the line code
// discards, handed to one observer (the communication monitor, or the
// trace of vfdctl). While no observer is set, reporting is a single check
// of a flag.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

namespace linetrace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::system_clock;

// One request and what came back.
struct Exchange {
    Bytes request; // as sent, CRC included
    Bytes answer; // as received, CRC included; empty when no valid frame came
    Clock::time_point sentAt {};
    std::chrono::microseconds roundTrip { 0 }; // from sending to the answer or the failure
    int error = 0; // 0, or the errno of the failure (time-out, CRC, exception, ...)
    bool scanTry = false; // a scan's try for a drive, not a request of the link
    bool lineWatch = false; // a read of the line window, not a request of the link
};

// Bytes that came when no answer was due, discarded by the line code.
struct Stray {
    Bytes bytes;
    Clock::time_point at {};
    bool scanTry = false; // heard while a scan was trying
};

// While it lives, the transactions of this thread are a scan's tries: the
// monitor marks them and the link's counters leave them out.
class ScanTries {
public:
    ScanTries();
    ~ScanTries();
    ScanTries(const ScanTries &) = delete;
    ScanTries &operator=(const ScanTries &) = delete;

private:
    bool m_outer;
};

// While it lives, the transactions of this thread are the line window's
// reads of the drives on the line: counted apart from the link's requests.
class LineWatchReads {
public:
    LineWatchReads();
    ~LineWatchReads();
    LineWatchReads(const LineWatchReads &) = delete;
    LineWatchReads &operator=(const LineWatchReads &) = delete;

private:
    bool m_outer;
};
// Whether the calling thread's transactions are the line window's now.
bool lineWatchReadsHere();

class Observer {
public:
    virtual ~Observer() = default;
    // Called on the thread of the transaction; must not block for long.
    virtual void exchanged(const Exchange &exchange) = 0;
    virtual void strayDiscarded(const Stray &stray) = 0;
};

// Makes `observer` the one that hears of everything from now on; nullptr
// for nobody. A call in progress on the old observer may still finish
// after this returns; it keeps the old observer alive until then.
void setObserver(std::shared_ptr<Observer> observer);
bool observed();

// For the line code: bytes it found and discarded.
void reportStray(const std::uint8_t *bytes, std::size_t count);

// For the line code: one transaction, from the request it is about to send
// (station, function, data; without CRC) to finish(). Takes nothing while
// nobody listens.
class Transaction {
public:
    Transaction(const std::uint8_t *adu, int aduLength);
    bool recording() const { return m_observer != nullptr; }
    // `length` of the answer with CRC, or -1; `error` as in Exchange.
    void finish(const std::uint8_t *answer, int length, int error);

private:
    std::shared_ptr<Observer> m_observer;
    Exchange m_exchange;
    std::chrono::steady_clock::time_point m_started {};
};

// The verdict on an answer of `length` bytes (-1: none, with `receiveError`)
// to the request `adu`: 0, EMBBADSLAVE for another station,
// MODBUS_ENOBASE + code for an exception answer, EMBBADDATA for an answer of
// another function or size than `expectedLength`.
int answerError(const std::uint8_t *adu, const std::uint8_t *answer, int length, int expectedLength, int receiveError);

} // namespace linetrace
