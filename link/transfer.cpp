/*
 * Carries out bulk reads and writes of drive parameters over a replaceable Link and reports each
 * item through callbacks. Job::run sends Download and Compare through readAll. readAll plans
 * blocks of consecutive registers, reads each one through readRound, and holds a round back until
 * the next read shows whether a doubtful frame came around it; confirmRound reads doubtful rounds
 * again at the end. Upload goes through writeAll, writeRun and writeOne, puts values refused as
 * illegal into a second pass, and can read everything written back through readAll. Each request's
 * outcome, after its retry, goes to noteAnswer, which sets the shared Summary's end when the line
 * fails too often in a row; stopped() turns that end or a cancel request into a halt at its next
 * check.
 */
#include "transfer.h"

#include "diag.h"
#include "drv_rules.h"
#include "master.h"
#include "serial_port.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>

namespace {

// The low byte of GroupAddr as two hex digits, a dot, then SerialAddr in decimal; toUpper runs
// before the serial is filled in, so it touches only the hex part: GroupAddr 0xF0 with SerialAddr
// 14 gives "F0.14".
QString rowLabel(const DRV_code &row)
{
    return QStringLiteral("%1.%2").arg(row.GroupAddr & 0xFF, 2, 16, QLatin1Char('0')).toUpper().arg(row.SerialAddr);
}

// Length of the block that starts at item `first`.
int blockLengthAt(const std::vector<std::uint16_t> &addresses, std::size_t first, int maxBlock)
{
    // The block grows while the next address is one above the one before it, keeps the first
    // address's high byte and stays under maxBlock; {0x01FE, 0x01FF, 0x0200} gives 2, since 0x0200
    // has another high byte, and the result is at least 1.
    std::size_t end = first + 1;
    while (end < addresses.size() && static_cast<int>(end - first) < maxBlock
        && addresses[end] == addresses[end - 1] + 1 && (addresses[end] >> 8) == (addresses[first] >> 8))
        ++end;
    return static_cast<int>(end - first);
}

// Length of the block at `first` when the block before had `previous`
// registers: consecutive requests differ in the length of their answers
// where the registers allow, so that a copy of one answer cannot pass for
// the next.
int alternatingBlockLength(const std::vector<std::uint16_t> &addresses, std::size_t first, int maxBlock, int previous)
{
    const int count = blockLengthAt(addresses, first, maxBlock);
    // A block of one is never shortened; eight consecutive addresses with a limit of 4 give blocks
    // of 4, 3 and 1.
    return count == previous && count > 1 ? count - 1 : count;
}

// Modbus exception codes: 1 is illegal function and 3 is illegal data value, as
// meansIllegalFunction and meansIllegalValue use them.
constexpr int kIllegalFunction = 1;
constexpr int kIllegalDataValue = 3;

int clampedBlockSize(int size)
{
    // A size of 0 or below becomes 1 (single reads); anything above kMaxBlockSize becomes
    // kMaxBlockSize.
    return std::clamp(size, 1, transfer::kMaxBlockSize);
}

} // namespace

QString downloadValueLine(const DRV_code &row, std::uint16_t value)
{
    return QStringLiteral("%1:%2").arg(rowLabel(row)).arg(value);
}

QString downloadErrorLine(const DRV_code &row, const QString &error)
{
    return QStringLiteral("%1:\t%2").arg(rowLabel(row), error);
}

void applyDownloadResult(DRV_code &row, const ReadResult &result)
{
    if (!result.ok) {
        DLOG() << downloadErrorLine(row, result.error);
        return;
    }
    if (result.values.isEmpty()) {
        DLOG() << rowLabel(row) + QStringLiteral(": reply without values");
        return;
    }
    DLOG() << downloadValueLine(row, result.values.first());
    // Only the first value of the reply is stored; any further values are ignored.
    row.CurrentValue = result.values.first();
    row.CurrentValueValid = true;
}

namespace transfer {

Settings &settings()
{
    // A single instance for the whole program, built on the first call; readAll, writeBlockSize,
    // SilentCount::note and confirmRound read it at each use, so a change takes effect from the
    // next block or request.
    static Settings instance;
    return instance;
}

std::vector<Block> planBlocks(const std::vector<std::uint16_t> &addresses, int maxBlock)
{
    // The same planning readAll does, but without any learnt drive limit: six consecutive
    // addresses from 0x0100 with maxBlock 3 give {0,3}, {3,2}, {5,1}, and with maxBlock 16 they
    // give one block {0,6}.
    const int limit = clampedBlockSize(maxBlock);
    std::vector<Block> blocks;
    int previous = 0;
    for (std::size_t i = 0; i < addresses.size();) {
        const int count = alternatingBlockLength(addresses, i, limit, previous);
        previous = count;
        blocks.push_back({ static_cast<int>(i), count });
        i += static_cast<std::size_t>(count);
    }
    return blocks;
}

Link Link::current()
{
    Link link;
    // Binds each operation to the link layer's function without a station and keeps no state here;
    // learnt limits are passed on through linkLimitReadBlocks and linkLimitWriteBlocks.
    link.read = linkReadRegisters;
    link.write = linkWriteRegisterError;
    link.blockLimit = linkReadBlockLimit;
    link.limitBlocks = linkLimitReadBlocks;
    link.writeBlock = linkWriteRegisters;
    link.writeBlockLimit = linkWriteBlockLimit;
    link.limitWriteBlocks = linkLimitWriteBlocks;
    link.doubtfulFrames = linkDoubtfulFrames;
    link.settle = linkSettle;
    link.awaitQuiet = linkAwaitQuiet;
    return link;
}

Link Link::atStation(std::uint8_t station)
{
    // Drives on one line may differ in the blocks they take.
    const auto readLimit = std::make_shared<std::atomic<int>>(0);
    // The limits live in shared atomics captured by the lambdas, so every copy of this Link, the
    // Job's included, sees what another copy learnt, and a value stored on one thread can be
    // loaded on another without a data race; 0 means nothing learnt.
    const auto writeLimit = std::make_shared<std::atomic<int>>(0);
    Link link;
    link.read = [station](std::uint16_t address, int count) { return linkReadRegistersAt(station, address, count); };
    link.write = [station](std::uint16_t address, std::uint16_t value) {
        return linkWriteRegisterAt(station, address, value);
    };
    link.blockLimit = [readLimit] { return readLimit->load(); };
    link.limitBlocks = [readLimit](int registers) { readLimit->store(registers); };
    link.writeBlock = [station](std::uint16_t address, const QList<std::uint16_t> &values) {
        return linkWriteRegistersAt(station, address, values);
    };
    link.writeBlockLimit = [writeLimit] { return writeLimit->load(); };
    link.limitWriteBlocks = [writeLimit](int registers) { writeLimit->store(registers); };
    // Counting doubtful frames, settling and waiting for quiet belong to the line, so they are the
    // same for every station on it.
    link.doubtfulFrames = linkDoubtfulFrames;
    link.settle = linkSettle;
    link.awaitQuiet = linkAwaitQuiet;
    return link;
}

bool meansNoAnswer(const QString &error)
{
    // Only exact text matches count, so an exception answer or a corrupt answer does not mean "no
    // answer".
    return error == ModbusMaster::timeoutText() || error == ModbusMaster::notOpenText()
        || serialport::isGoneText(error);
}

bool meansIllegalValue(const QString &error)
{
    // Compared without regard to case with the master's text for exception 3.
    return error.compare(ModbusMaster::exceptionText(kIllegalDataValue), Qt::CaseInsensitive) == 0;
}

bool meansIllegalFunction(const QString &error)
{
    return error.compare(ModbusMaster::exceptionText(kIllegalFunction), Qt::CaseInsensitive) == 0;
}

std::optional<std::uint16_t> uploadAddress(const DRV_code &row, bool eeprom)
{
    // EEPROM writes go to the parameter's own address; otherwise the working-memory address is
    // used, and a row may have none.
    if (eeprom)
        return drv::parameterAddress(row);
    return drv::workingMemoryAddress(row);
}

std::vector<Job::Step> stepsFor(Job::Kind kind, const DRV_code_list &rows)
{
    // A group row holding a value shares its register with the group's
    // parameter at serial 0, where there is one.
    std::set<std::uint16_t> parameterAddresses;
    for (const DRV_code &row : rows) {
        // Only non-group rows holding a value are collected, because the set is used only to drop
        // Upload steps for group rows.
        if (!row.FirstMenu && row.CurrentValueValid)
            parameterAddresses.insert(drv::parameterAddress(row));
    }
    std::vector<Job::Step> steps;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DRV_code &row = rows[i];
        bool wanted = false;
        switch (kind) {
        case Job::Kind::Download:
            wanted = !row.FirstMenu;
            break;
        case Job::Kind::Compare:
            wanted = !row.FirstMenu && row.CurrentValueValid;
            break;
        case Job::Kind::Upload:
            // For Upload, a group row whose register a valued parameter row also has is skipped,
            // so that register is written once, by the parameter row.
            wanted = row.CurrentValueValid && !(row.FirstMenu && parameterAddresses.count(drv::parameterAddress(row)));
            break;
        }
        if (!wanted)
            continue;
        // A step copies only the group flag, group, serial and value of the row, and keeps the
        // row's index so that reports can point back into the table.
        Job::Step step;
        step.row = static_cast<int>(i);
        step.parameter.FirstMenu = row.FirstMenu;
        step.parameter.GroupAddr = row.GroupAddr;
        step.parameter.SerialAddr = row.SerialAddr;
        step.parameter.CurrentValue = row.CurrentValue;
        step.parameter.CurrentValueValid = row.CurrentValueValid;
        steps.push_back(std::move(step));
    }
    return steps;
}

QString summaryText(Job::Kind kind, const Job::Summary &summary, int total)
{
    const QString action = kind == Job::Kind::Download ? QStringLiteral("Download")
        : kind == Job::Kind::Compare                   ? QStringLiteral("Compare")
                                                       : QStringLiteral("Upload");
    const QString done = kind == Job::Kind::Upload ? QStringLiteral("written") : QStringLiteral("read");
    QString text;
    // Example: an Upload of 12 steps that ran to the end, with 10 values taken, one refused as
    // illegal both times and one refused for another reason, gives "Upload: 10 of 12 written, 2
    // refused, 1 tried a second time".
    switch (summary.end) {
    case End::Completed:
        // An upload counts what the drive took, not what was sent.
        text = QStringLiteral("%1: %2 of %3 %4")
                   .arg(action)
                   .arg(kind == Job::Kind::Upload ? summary.written : summary.done)
                   .arg(total)
                   .arg(done);
        break;
    case End::Cancelled:
        text = QStringLiteral("%1 cancelled after %2 of %3").arg(action).arg(summary.done).arg(total);
        break;
    case End::DriveSilent:
        text = QStringLiteral("%1 stopped after %2 of %3: %4")
                   .arg(action)
                   .arg(summary.done)
                   .arg(total)
                   .arg(summary.answersCorrupt ? QStringLiteral("the drive's answers are corrupt")
                                               : QStringLiteral("the drive does not answer"));
        break;
    case End::LineShared:
    case End::PortGone:
        text = QStringLiteral("%1 stopped after %2 of %3: %4")
                   .arg(action)
                   .arg(summary.done)
                   .arg(total)
                   .arg(summary.message);
        break;
    }
    // Uploads list refusals and second tries; reads list failures, since for an upload failed also
    // counts the refused writes.
    if (kind == Job::Kind::Upload) {
        if (!summary.refused.empty())
            text += QStringLiteral(", %1 refused").arg(summary.refused.size());
        if (summary.retried > 0)
            text += QStringLiteral(", %1 tried a second time").arg(summary.retried);
    } else if (summary.failed > 0) {
        text += QStringLiteral(", %1 failed").arg(summary.failed);
    }
    // The read-back part appears only when something was read back.
    if (summary.verified > 0 || summary.mismatches > 0)
        text += QStringLiteral(", %1 read back, %2 not as written").arg(summary.verified).arg(summary.mismatches);
    return text;
}

Job::Job(Kind kind, std::vector<Step> steps, Link link)
    : m_kind(kind)
    , m_steps(std::move(steps))
    , m_link(std::move(link))
{
}

bool Job::stopped()
{
    // An end that is already set is kept, so a cancel that follows a silent drive still reports
    // DriveSilent; from then on every call returns true until run() resets the summary.
    if (m_summary.end != End::Completed)
        return true;
    if (cancel && cancel->load()) {
        m_summary.end = End::Cancelled;
        return true;
    }
    return false;
}

// Counts requests that failed for a line reason; true when the transfer
// ends. An exception answer is the drive's word on one parameter, not a
// failing line; a port that is gone ends it at once.
bool Job::noteAnswer(const QString &error)
{
    // A port that is gone ends the transfer at once, without counting toward silentLimit.
    if (serialport::isGoneText(error)) {
        m_summary.end = End::PortGone;
        m_summary.message = error;
        DLOG() << m_summary.message;
        return true;
    }
    // A good answer or a failure that is not on the line, such as an exception answer, breaks the
    // run and clears the corrupt flag; during a run of line failures the flag stays set once any
    // of them was corrupt.
    if (error.isEmpty() || !ModbusMaster::isLineFailure(error))
        m_corruptInRow = false;
    else
        m_corruptInRow = m_corruptInRow || ModbusMaster::isCorruptAnswer(error);
    if (!m_silent.note(error))
        return false;
    const int inRow = m_silent.inRow();
    // Callers that ignore the return value still stop, because the end set here makes stopped()
    // true.
    m_summary.end = End::DriveSilent;
    m_summary.answersCorrupt = m_corruptInRow;
    // The message is chosen in order: corrupt answers, then no answer at all, then any other line
    // failure.
    if (m_corruptInRow)
        m_summary.message = QStringLiteral(
            "the drive's answers are corrupt (%1 requests in a row failed: %2); check the wiring, the termination "
            "and the line settings")
                                .arg(inRow)
                                .arg(error);
    else if (meansNoAnswer(error))
        m_summary.message = QStringLiteral("the drive does not answer (%1 requests in a row without an answer: %2)")
                                .arg(inRow)
                                .arg(error);
    else
        m_summary.message
            = QStringLiteral("the drive does not answer correctly (%1 requests in a row failed on the line: %2)")
                  .arg(inRow)
                  .arg(error);
    DLOG() << m_summary.message;
    return true;
}

bool triedAgainAfter(const QString &error)
{
    // An empty error is a success and a failure not on the line is the drive's own refusal; a port
    // that is gone or not open would fail the same way a second time.
    return !error.isEmpty() && ModbusMaster::isLineFailure(error) && !serialport::isGoneText(error)
        && error != ModbusMaster::notOpenText();
}

ReadResult readRetried(const Link &link, std::uint16_t address, int count)
{
    ReadResult result = link.read(address, count);
    // A read costs at most two requests, and the second result is returned whatever it is.
    if (!result.ok && triedAgainAfter(result.error)) {
        DLOG() << QStringLiteral("read of 0x%1 failed (%2); trying it again")
                      .arg(address, 4, 16, QLatin1Char('0'))
                      .arg(result.error);
        result = link.read(address, count);
    }
    return result;
}

bool SilentCount::note(const QString &error)
{
    // A success or a refusal by the drive resets the run.
    if (error.isEmpty() || !ModbusMaster::isLineFailure(error)) {
        m_inRow = 0;
        return false;
    }
    // With silentLimit 3, the third line failure in a row returns true; a limit of 0 or less acts
    // as 1.
    return ++m_inRow >= std::max(1, settings().silentLimit);
}

Job::Round Job::readRound(const std::vector<std::uint16_t> &addresses, const Block &block, bool single)
{
    Round round;
    round.block = block;
    // A block of one register is read the single way, with no fallback step.
    round.single = single || block.count == 1;
    if (!round.single) {
        const std::uint16_t start = addresses[static_cast<std::size_t>(block.first)];
        const ReadResult answer = readRetried(m_link, start, block.count);
        // The block counts as read only when the answer has exactly as many values as registers;
        // each value then becomes a reading of its own item.
        if (answer.ok && answer.values.size() == block.count) {
            noteAnswer({});
            for (int k = 0; k < block.count; ++k)
                round.readings.push_back({ block.first + k, ReadResult { true, { answer.values[k] }, {} } });
            return round;
        }
        DLOG() << QStringLiteral("read of %1 registers from 0x%2 refused (%3); reading them one at a time")
                      .arg(block.count)
                      .arg(start, 4, 16, QLatin1Char('0'))
                      .arg(answer.ok ? QStringLiteral("short answer") : answer.error);
        round.single = true;
        // A short answer is noted as a good one, since the drive did reply; only a line failure
        // here can end the transfer before the single reads start.
        if (noteAnswer(answer.ok ? QString() : answer.error))
            return round;
        bool allAnswered = true;
        // With a stop check before each register, a cancel leaves the round with only the readings
        // already taken.
        for (int k = 0; k < block.count; ++k) {
            if (stopped())
                return round;
            const int item = block.first + k;
            const ReadResult one = readRetried(m_link, addresses[static_cast<std::size_t>(item)], 1);
            allAnswered = allAnswered && one.ok;
            noteAnswer(one.error);
            round.readings.push_back({ item, one });
        }
        // Every register answers alone: it was the block the drive refused,
        // not a register it lacks.
        if (allAnswered) {
            DLOG() << "the drive takes single reads only";
            // Kept in the Job, so this and later runs read one register at a time, and passed to
            // the Link where it has a place to keep it.
            m_learntLimit = 1;
            if (m_link.limitBlocks)
                m_link.limitBlocks(1);
        }
        return round;
    }
    for (int k = 0; k < block.count; ++k) {
        // The first register is read without a check, because each caller checked stopped() just
        // before.
        if (k > 0 && stopped())
            return round;
        const int item = block.first + k;
        const ReadResult one = readRetried(m_link, addresses[static_cast<std::size_t>(item)], 1);
        noteAnswer(one.error);
        round.readings.push_back({ item, one });
    }
    return round;
}

namespace {

bool sameOutcome(const std::vector<std::pair<int, ReadResult>> &a, const std::vector<std::pair<int, ReadResult>> &b)
{
    // Two outcomes agree only when they list the same items in the same order, with the same
    // success flag, values and error text.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const ReadResult &x = a[i].second;
        const ReadResult &y = b[i].second;
        if (a[i].first != b[i].first || x.ok != y.ok || x.values != y.values || x.error != y.error)
            return false;
    }
    return true;
}

} // namespace

QString lineSharedText()
{
    return QStringLiteral("another device is talking on the line");
}

// A doubtful round is read again once the line has fallen quiet, until a
// read that saw no doubtful frame around it agrees with an earlier one.
void Job::confirmRound(const std::vector<std::uint16_t> &addresses, const Round &round, const ItemReport &onItem)
{
    // Every reading so far is kept, the first one included, so a clean read again may agree with
    // any of them, not only with the last.
    std::vector<std::vector<std::pair<int, ReadResult>>> seen { round.readings };
    // A confirmReads of 0 or less still allows one read again.
    for (int attempt = 0; attempt < std::max(1, settings().confirmReads); ++attempt) {
        if (stopped())
            return;
        // A line that never falls quiet uses up an attempt without any read.
        if (!m_link.awaitQuiet())
            continue;
        const std::uint64_t before = m_link.doubtfulFrames();
        Round again = readRound(addresses, round.block, round.single);
        if (stopped())
            return;
        m_link.settle();
        // A read counts as clean only when no doubtful frame came during it or during the settle
        // after its answer.
        const bool clean = m_link.doubtfulFrames() == before;
        const bool agrees = std::any_of(
            seen.begin(), seen.end(), [&again](const auto &earlier) { return sameOutcome(earlier, again.readings); });
        if (clean && agrees) {
            // The confirmed readings, not the first ones, go to onItem.
            for (const auto &[item, result] : again.readings)
                onItem(item, result);
            return;
        }
        seen.push_back(std::move(again.readings));
    }
    // Every attempt was used without a clean read that agreed, so the transfer ends and this
    // round's items are never reported; with confirmReads 4 and a quiet line each time, seen holds
    // 5 readings.
    m_summary.end = End::LineShared;
    m_summary.message = lineSharedText();
    DLOG() << QStringLiteral("read from 0x%1 doubtful %2 times: %3")
                  .arg(addresses[static_cast<std::size_t>(round.block.first)], 4, 16, QLatin1Char('0'))
                  .arg(seen.size())
                  .arg(m_summary.message);
}

void Job::readAll(const std::vector<std::uint16_t> &addresses, const ItemReport &onItem)
{
    // A frame nobody asked for is seen up to one request after the read it
    // spoilt (the true answer after a copy taken in its place), or before
    // the one it spoils (a second master's request): the reads on both
    // sides of it are doubtful, and held back until the next read showed
    // the line clean after them.
    const bool guarded = m_link.doubtfulFrames && m_link.settle && m_link.awaitQuiet;
    std::optional<Round> pending;
    std::vector<Round> doubtful;
    // A doubtful round is set aside for confirmation after the main pass; a sure round is reported
    // at once, item by item.
    const auto release = [&](Round &round) {
        if (round.doubtful) {
            doubtful.push_back(std::move(round));
            return;
        }
        for (const auto &[item, result] : round.readings)
            onItem(item, result);
    };
    bool doubtNext = false;
    int lastCount = 0;
    std::size_t i = 0;
    while (i < addresses.size() && !stopped()) {
        int limit = clampedBlockSize(settings().blockSize);
        // A limit this Job learnt takes precedence over the Link's; when both are 0, the clamped
        // settings size stays in force.
        const int known = m_learntLimit > 0 ? m_learntLimit : (m_link.blockLimit ? m_link.blockLimit() : 0);
        if (known > 0)
            limit = std::min(limit, known);
        const int count = alternatingBlockLength(addresses, i, limit, lastCount);
        const std::uint64_t before = guarded ? m_link.doubtfulFrames() : 0;
        Round round = readRound(addresses, Block { static_cast<int>(i), count }, false);
        // After a fallback to single reads, the next block's length is compared with 1, which
        // never shortens it.
        lastCount = round.single ? 1 : count;
        const bool seen = guarded && m_link.doubtfulFrames() != before;
        // Example: a doubtful frame counted during round 3 marks round 3 itself, round 2 (still
        // pending) and, through doubtNext, round 4; rounds 1 and 5 are reported as read.
        round.doubtful = seen || doubtNext;
        doubtNext = seen;
        if (pending) {
            pending->doubtful = pending->doubtful || seen;
            release(*pending);
        }
        pending = std::move(round);
        // i moves on by the planned count even when the round stopped early; the loop condition
        // then ends the pass.
        i += static_cast<std::size_t>(count);
    }
    if (pending) {
        // The last round has no next read to show the line after it, so a settle listens after its
        // answer instead; once stopped, it is released without that check.
        if (guarded && !stopped()) {
            const std::uint64_t before = m_link.doubtfulFrames();
            m_link.settle();
            pending->doubtful = pending->doubtful || m_link.doubtfulFrames() != before;
        }
        release(*pending);
    }
    // Doubtful rounds are confirmed in the order they were read, so their items are reported after
    // all the sure ones.
    for (const Round &round : doubtful) {
        if (stopped())
            return;
        confirmRound(addresses, round, onItem);
    }
}

int Job::writeBlockSize() const
{
    // Without a block write, every write goes alone.
    if (!m_link.writeBlock)
        return 1;
    int limit = clampedBlockSize(settings().blockSize);
    const int known
        = m_learntWriteLimit > 0 ? m_learntWriteLimit : (m_link.writeBlockLimit ? m_link.writeBlockLimit() : 0);
    if (known > 0)
        limit = std::min(limit, known);
    return limit;
}

QString Job::writeOne(const Write &write)
{
    const DRV_code &parameter = m_steps[static_cast<std::size_t>(write.step)].parameter;
    // A step without an address sends no request and so is not noted toward the silent count;
    // reportWrite still counts its error as a failure.
    if (!write.address) {
        const QString error = QStringLiteral("parameter %1 has no working-memory address; not written")
                                  .arg(drv::referenceText(drv::parameterAddress(parameter)));
        DLOG() << error;
        return error;
    }
    const QString error = m_link.write(*write.address, parameter.CurrentValue);
    noteAnswer(error);
    return error;
}

void Job::reportWrite(const Write &write, const QString &error, bool retry)
{
    const DRV_code &parameter = m_steps[static_cast<std::size_t>(write.step)].parameter;
    // done counts each step once; a second try does not add to it.
    if (!retry)
        ++m_summary.done;
    if (error.isEmpty()) {
        ++m_summary.written;
        // m_writtenSteps and m_writtenAddresses grow together, so an item index in the read-back
        // finds its step.
        m_writtenSteps.push_back(write.step);
        m_writtenAddresses.push_back(*write.address);
    } else if (!retry && meansIllegalValue(error)) {
        // Its bound may depend on a value written later: tried again at the end.
        m_retries.push_back(write);
    } else {
        ++m_summary.failed;
        m_summary.refused.push_back({ write.step, error });
        // A write without an address was already logged by writeOne.
        if (write.address)
            DLOG() << QStringLiteral("%1: not written:\t%2").arg(rowLabel(parameter), error);
    }
    if (onWritten)
        onWritten(write.step, error);
    if (onProgress && !retry)
        onProgress(m_summary.done, progressTotal());
}

void Job::writeRun(const std::vector<Write> &writes)
{
    if (writes.size() == 1) {
        // A run of one goes through writeOne, which also handles a step without an address.
        reportWrite(writes.front(), writeOne(writes.front()), false);
        return;
    }
    QList<std::uint16_t> values;
    for (const Write &write : writes)
        values.append(m_steps[static_cast<std::size_t>(write.step)].parameter.CurrentValue);
    // writeRunLength gives a run longer than one only when every write in it has an address, so
    // each address here is set.
    const std::uint16_t start = *writes.front().address;
    const QString error = m_link.writeBlock(start, values);
    // One answer covers the whole block, so every write in it is reported as taken.
    if (error.isEmpty()) {
        noteAnswer({});
        for (const Write &write : writes)
            reportWrite(write, {}, false);
        return;
    }
    DLOG() << QStringLiteral("write of %1 registers from 0x%2 refused (%3); writing them one at a time")
                  .arg(writes.size())
                  .arg(start, 4, 16, QLatin1Char('0'))
                  .arg(error);
    // Only "illegal function" makes single writes last; after a refusal for any other reason, the
    // next run of writes tries a block again.
    if (meansIllegalFunction(error)) {
        DLOG() << "the drive takes single writes only";
        m_learntWriteLimit = 1;
        if (m_link.limitWriteBlocks)
            m_link.limitWriteBlocks(1);
    }
    // A line failure that reaches the limit ends the run here, and none of its writes is reported.
    if (noteAnswer(error))
        return;
    // One at a time, so that a refused value is found exactly.
    for (const Write &write : writes) {
        if (stopped())
            return;
        reportWrite(write, writeOne(write), false);
    }
}

// Length of the run of writes from `first` that one block request can carry:
// consecutive addresses of one group, at most `limit`.
namespace {
int writeRunLength(const std::vector<std::optional<std::uint16_t>> &addresses, std::size_t first, int limit)
{
    // A step without an address stands alone and ends a run before it: {0x0203, 0x0204, none,
    // 0x0206} with limit 16 gives 2.
    if (!addresses[first])
        return 1;
    std::size_t end = first + 1;
    while (end < addresses.size() && static_cast<int>(end - first) < limit && addresses[end]
        && *addresses[end] == *addresses[end - 1] + 1 && (*addresses[end] >> 8) == (*addresses[first] >> 8))
        ++end;
    return static_cast<int>(end - first);
}
} // namespace

void Job::writeAll()
{
    std::size_t s = 0;
    while (s < m_steps.size() && !stopped()) {
        // Asked once per request: a block goes to one kind of address.
        const bool toEeprom = eeprom && eeprom();
        std::vector<std::optional<std::uint16_t>> addresses;
        // Addresses are worked out for at most kMaxBlockSize steps ahead, which is the longest run
        // writeBlockSize allows.
        const std::size_t horizon = std::min(m_steps.size(), s + static_cast<std::size_t>(kMaxBlockSize));
        for (std::size_t k = s; k < horizon; ++k)
            addresses.push_back(uploadAddress(m_steps[k].parameter, toEeprom));
        const int count = writeRunLength(addresses, 0, writeBlockSize());
        std::vector<Write> run;
        for (int k = 0; k < count; ++k)
            run.push_back({ static_cast<int>(s) + k, addresses[static_cast<std::size_t>(k)] });
        writeRun(run);
        s += static_cast<std::size_t>(count);
    }
    std::vector<Write> retries;
    // The retries run from a local list; a retry refused again is counted as failed by reportWrite
    // and is not put back.
    retries.swap(m_retries);
    for (const Write &write : retries) {
        if (stopped())
            return;
        ++m_summary.retried;
        reportWrite(write, writeOne(write), true);
    }
}

Job::Summary Job::run()
{
    // The counters and the silent run start fresh, but learnt block limits are not reset and carry
    // over into this run.
    m_summary = {};
    m_silent = {};
    m_corruptInRow = false;
    if (m_kind != Kind::Upload) {
        std::vector<std::uint16_t> addresses;
        addresses.reserve(m_steps.size());
        for (const Step &step : m_steps)
            addresses.push_back(drv::parameterAddress(step.parameter));
        readAll(addresses, [this](int item, const ReadResult &result) {
            ++m_summary.done;
            // A read counts as failed on an error or on a reply without values.
            if (!result.ok || result.values.isEmpty())
                ++m_summary.failed;
            if (onRead)
                onRead(item, result);
            if (onProgress)
                onProgress(m_summary.done, total());
        });
        return m_summary;
    }
    m_writtenSteps.clear();
    m_writtenAddresses.clear();
    m_retries.clear();
    writeAll();
    // Reading back happens only after an upload that ran to the end.
    if (!verify || m_summary.end != End::Completed)
        return m_summary;
    const std::vector<std::uint16_t> writtenAddresses = m_writtenAddresses;
    readAll(writtenAddresses, [this](int item, const ReadResult &result) {
        // Items of the read-back index the written lists, and m_writtenSteps maps each one back to
        // its step.
        const int s = m_writtenSteps[static_cast<std::size_t>(item)];
        const DRV_code &parameter = m_steps[static_cast<std::size_t>(s)].parameter;
        const bool matches = result.ok && !result.values.isEmpty() && result.values.first() == parameter.CurrentValue;
        ++m_summary.verified;
        if (!matches) {
            ++m_summary.mismatches;
            DLOG() << QStringLiteral("%1: written %2, read back %3")
                          .arg(rowLabel(parameter))
                          .arg(parameter.CurrentValue)
                          .arg(result.ok && !result.values.isEmpty() ? QString::number(result.values.first())
                                                                     : result.error);
        }
        if (onVerified)
            onVerified(s, result, matches);
        if (onProgress)
            onProgress(total() + m_summary.verified, progressTotal());
    });
    return m_summary;
}

} // namespace transfer
