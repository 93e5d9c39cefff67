// Reading and writing many parameters: the widget-free core that the
// parameter page and vfdctl share. Reads go in blocks of consecutive
// registers of one group where the drive takes them, one register at a time
// where it does not; a drive that stops answering ends the transfer after a
// few time-outs instead of costing one time-out per parameter.
#pragma once

#include "drv_types.h"
#include "modbus.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Diagnostic lines of a read of one parameter.
QString downloadValueLine(const DRV_code &row, std::uint16_t value); // "F0.14:60000"
QString downloadErrorLine(const DRV_code &row, const QString &error); // "F0.14:\t<error>"

// Applies one read to a row: a value makes it valid; an error or an empty
// reply leaves value and validity as they were. Writes the diagnostic line.
void applyDownloadResult(DRV_code &row, const ReadResult &result);

namespace transfer {

constexpr int kMaxBlockSize = 16;

struct Settings {
    // Registers per block read, 1 to kMaxBlockSize; 1 reads one at a time.
    int blockSize = kMaxBlockSize;
    // Requests in a row that failed for a line reason (no answer, a corrupt
    // answer) twice, or once where they are not tried again, after which
    // the transfer ends.
    int silentLimit = 3;
    // Reads of a doubtful block again, after the line fell quiet, before
    // the transfer ends for another device talking on the line.
    int confirmReads = 4;
};
Settings &settings();

// Items [first, first + count) of an address list read with one request.
struct Block {
    int first = 0;
    int count = 0;
};

// Splits addresses (in the order given) into runs of consecutive registers
// of one group (same high byte), each at most maxBlock long; where a run
// allows, a block is one shorter than the block before when it would be as
// long, so that consecutive answers differ in length.
std::vector<Block> planBlocks(const std::vector<std::uint16_t> &addresses, int maxBlock);

// The link operations a transfer uses; tests put in their own.
struct Link {
    std::function<ReadResult(std::uint16_t address, int count)> read;
    // "" on success, else the error text.
    std::function<QString(std::uint16_t address, std::uint16_t value)> write;
    // What the link has learnt of the drive's block reads (0: nothing).
    std::function<int()> blockLimit;
    std::function<void(int)> limitBlocks;
    // Write of consecutive registers with one request (function 0x10); ""
    // on success. Without it every register is written alone.
    std::function<QString(std::uint16_t address, const QList<std::uint16_t> &values)> writeBlock;
    // What the link has learnt of the drive's block writes (0: nothing, 1:
    // single writes only).
    std::function<int()> writeBlockLimit;
    std::function<void(int)> limitWriteBlocks;
    // Frames on the line that make the reads around them doubtful (a count
    // compared before and after reads), listening after the last answer,
    // and waiting for a quiet line. Without them every read counts as sure.
    std::function<std::uint64_t()> doubtfulFrames;
    std::function<void()> settle;
    std::function<bool()> awaitQuiet;

    // The program's link: the current `client`.
    static Link current();
    // Another drive on the current `client`'s line, at `station`; what is
    // learnt of its block reads and writes is kept with this Link.
    static Link atStation(std::uint8_t station);
};

// Whether a request that failed with `error` is tried once more: a line
// failure (no answer, a corrupt or foreign one) may be one bad frame; a
// refusal of the drive or a port that is gone or closed is not.
bool triedAgainAfter(const QString &error);

// A read, tried once more after a line failure: the transfers' reads,
// the bounding reads of an Upload included.
ReadResult readRetried(const Link &link, std::uint16_t address, int count);

// Requests in a row that failed for a line reason, each after its second
// try where it had one; settings().silentLimit of them mean the drive does
// not answer.
class SilentCount {
public:
    // Notes a request's outcome ("" for a good one); true at the limit.
    bool note(const QString &error);
    int inRow() const { return m_inRow; }

private:
    int m_inRow = 0;
};

// Whether an error means that no answer came (time-out, port gone).
bool meansNoAnswer(const QString &error);
// Whether the drive refused a value it may take once other values are in
// place (exception "illegal data value").
bool meansIllegalValue(const QString &error);
// Whether the drive does not know the request's function at all.
bool meansIllegalFunction(const QString &error);

// DriveSilent: requests in a row failed for a line reason; PortGone: the
// port hung up or vanished; LineShared: another device talking on the line
// left reads that no second read could confirm.
enum class End { Completed, Cancelled, DriveSilent, PortGone, LineShared };

// "another device is talking on the line"
QString lineSharedText();

// One transfer over a list of parameter rows.
class Job {
public:
    enum class Kind {
        Download, // read every parameter
        Compare, // read every parameter, nothing changes
        Upload, // write every step's value
    };
    struct Step {
        int row = 0; // index in the caller's table
        DRV_code parameter; // group, serial and (Upload) the value to write
    };
    struct Refusal {
        int step = 0;
        QString error;
    };
    struct Summary {
        End end = End::Completed;
        int done = 0; // steps carried out
        int failed = 0; // reads or writes that failed
        int written = 0; // Upload: writes the drive took, second tries included
        int retried = 0; // Upload: writes tried a second time after all others
        std::vector<Refusal> refused; // Upload: writes that failed for good, in the order tried
        int verified = 0; // writes read back
        int mismatches = 0; // read back with another value, or not at all
        QString message; // why the transfer ended early
        // DriveSilent: the drive did answer, but its answers were corrupt.
        bool answersCorrupt = false;
    };

    Job(Kind kind, std::vector<Step> steps, Link link);

    // Upload: true writes to EEPROM addresses; asked before each write.
    std::function<bool()> eeprom;
    // Upload: read every written parameter back.
    bool verify = false;
    // Stops after the request in progress.
    const std::atomic<bool> *cancel = nullptr;

    // Reports, called on the thread that runs the job, in table order.
    // A read of a step (Download, Compare):
    std::function<void(int step, const ReadResult &)> onRead;
    // A write (Upload); `error` is "" when the drive took the value. A
    // write refused with "illegal data value" is tried once more after all
    // others and reported again then.
    std::function<void(int step, const QString &error)> onWritten;
    // A read back (Upload with verify); `matches` when it gave the value written:
    std::function<void(int step, const ReadResult &, bool matches)> onVerified;
    std::function<void(int done, int total)> onProgress;

    Kind kind() const { return m_kind; }
    int total() const { return static_cast<int>(m_steps.size()); }
    // Requests of the whole job as onProgress counts them: the writes and,
    // with verify, as many reads back.
    int progressTotal() const { return total() * (m_kind == Kind::Upload && verify ? 2 : 1); }
    const std::vector<Step> &steps() const { return m_steps; }
    // The summary of the last run.
    const Summary &summary() const { return m_summary; }
    Summary run();

private:
    bool stopped();
    bool noteAnswer(const QString &error);
    using ItemReport = std::function<void(int item, const ReadResult &)>;
    // The reads of one request, or of its registers one at a time where
    // the drive refused it; held back while they are doubtful.
    struct Round {
        Block block;
        bool single = false; // read register by register
        bool doubtful = false;
        std::vector<std::pair<int, ReadResult>> readings;
    };
    void readAll(const std::vector<std::uint16_t> &addresses, const ItemReport &onItem);
    Round readRound(const std::vector<std::uint16_t> &addresses, const Block &block, bool single);
    void confirmRound(const std::vector<std::uint16_t> &addresses, const Round &round, const ItemReport &onItem);
    struct Write {
        int step = 0;
        std::optional<std::uint16_t> address;
    };
    void writeAll();
    void writeRun(const std::vector<Write> &writes);
    QString writeOne(const Write &write);
    int writeBlockSize() const;
    void reportWrite(const Write &write, const QString &error, bool retry);

    Kind m_kind;
    std::vector<Step> m_steps;
    Link m_link;
    Summary m_summary;
    SilentCount m_silent;
    bool m_corruptInRow = false; // one of those failures was a corrupt answer
    int m_learntLimit = 0;
    int m_learntWriteLimit = 0;
    std::vector<Write> m_retries; // refused with "illegal data value" on the first try
    std::vector<int> m_writtenSteps; // in the order written
    std::vector<std::uint16_t> m_writtenAddresses;
};

// The steps of a whole-table transfer: every parameter row (Download,
// Compare: group rows are not read; Compare: only rows holding a value), or
// every row holding a value (Upload, group rows included where no parameter
// shares their address: one register is written once).
std::vector<Job::Step> stepsFor(Job::Kind kind, const DRV_code_list &rows);

// Address a step is written to; none for a row without a working-memory
// address when EEPROM is off.
std::optional<std::uint16_t> uploadAddress(const DRV_code &row, bool eeprom);

// The text of a summary for the log, the progress dialog and vfdctl.
QString summaryText(Job::Kind kind, const Job::Summary &summary, int total);

} // namespace transfer
