#include "transfer.h"

#include "diag.h"
#include "drv_rules.h"
#include "master.h"
#include "serial_port.h"

#include <algorithm>

namespace {

QString rowLabel(const DRV_code &row)
{
    return QStringLiteral("%1.%2").arg(row.GroupAddr & 0xFF, 2, 16, QLatin1Char('0')).toUpper().arg(row.SerialAddr);
}

// Length of the block that starts at item `first`.
int blockLengthAt(const std::vector<std::uint16_t> &addresses, std::size_t first, int maxBlock)
{
    std::size_t end = first + 1;
    while (end < addresses.size() && static_cast<int>(end - first) < maxBlock
        && addresses[end] == addresses[end - 1] + 1 && (addresses[end] >> 8) == (addresses[first] >> 8))
        ++end;
    return static_cast<int>(end - first);
}

int clampedBlockSize(int size)
{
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
    row.CurrentValue = result.values.first();
    row.CurrentValueValid = true;
}

namespace transfer {

Settings &settings()
{
    static Settings instance;
    return instance;
}

std::vector<Block> planBlocks(const std::vector<std::uint16_t> &addresses, int maxBlock)
{
    const int limit = clampedBlockSize(maxBlock);
    std::vector<Block> blocks;
    for (std::size_t i = 0; i < addresses.size();) {
        const int count = blockLengthAt(addresses, i, limit);
        blocks.push_back({ static_cast<int>(i), count });
        i += static_cast<std::size_t>(count);
    }
    return blocks;
}

Link Link::current()
{
    Link link;
    link.read = linkReadRegisters;
    link.write = linkWriteRegisterError;
    link.blockLimit = linkReadBlockLimit;
    link.limitBlocks = linkLimitReadBlocks;
    return link;
}

bool meansNoAnswer(const QString &error)
{
    return error == ModbusMaster::timeoutText() || error == ModbusMaster::notOpenText()
        || serialport::isGoneText(error);
}

std::optional<std::uint16_t> uploadAddress(const DRV_code &row, bool eeprom)
{
    if (eeprom)
        return drv::parameterAddress(row);
    return drv::workingMemoryAddress(row);
}

std::vector<Job::Step> stepsFor(Job::Kind kind, const DRV_code_list &rows)
{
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
            wanted = row.CurrentValueValid;
            break;
        }
        if (!wanted)
            continue;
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
    switch (summary.end) {
    case End::Completed:
        text = QStringLiteral("%1: %2 of %3 %4").arg(action).arg(summary.done).arg(total).arg(done);
        break;
    case End::Cancelled:
        text = QStringLiteral("%1 cancelled after %2 of %3").arg(action).arg(summary.done).arg(total);
        break;
    case End::DriveSilent:
        text = QStringLiteral("%1 stopped after %2 of %3: the drive does not answer")
                   .arg(action)
                   .arg(summary.done)
                   .arg(total);
        break;
    case End::PortGone:
        text = QStringLiteral("%1 stopped after %2 of %3: %4")
                   .arg(action)
                   .arg(summary.done)
                   .arg(total)
                   .arg(summary.message);
        break;
    }
    if (summary.failed > 0)
        text += QStringLiteral(", %1 failed").arg(summary.failed);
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
    if (serialport::isGoneText(error)) {
        m_summary.end = End::PortGone;
        m_summary.message = error;
        DLOG() << m_summary.message;
        return true;
    }
    if (error.isEmpty() || !ModbusMaster::isLineFailure(error)) {
        m_silentInRow = 0;
        return false;
    }
    if (++m_silentInRow < std::max(1, settings().silentLimit))
        return false;
    m_summary.end = End::DriveSilent;
    m_summary.message = meansNoAnswer(error)
        ? QStringLiteral("the drive does not answer (%1 requests in a row without an answer: %2)")
              .arg(m_silentInRow)
              .arg(error)
        : QStringLiteral("the drive does not answer correctly (%1 requests in a row failed on the line: %2)")
              .arg(m_silentInRow)
              .arg(error);
    DLOG() << m_summary.message;
    return true;
}

void Job::readBlock(const std::vector<std::uint16_t> &addresses, const Block &block,
    const std::function<void(int item, const ReadResult &)> &onItem)
{
    const std::uint16_t start = addresses[static_cast<std::size_t>(block.first)];
    const ReadResult answer = m_link.read(start, block.count);
    if (block.count == 1) {
        noteAnswer(answer.error);
        onItem(block.first, answer);
        return;
    }
    if (answer.ok && answer.values.size() == block.count) {
        noteAnswer({});
        for (int k = 0; k < block.count; ++k)
            onItem(block.first + k, ReadResult { true, { answer.values[k] }, {} });
        return;
    }
    DLOG() << QStringLiteral("read of %1 registers from 0x%2 refused (%3); reading them one at a time")
                  .arg(block.count)
                  .arg(start, 4, 16, QLatin1Char('0'))
                  .arg(answer.ok ? QStringLiteral("short answer") : answer.error);
    if (noteAnswer(answer.ok ? QString() : answer.error))
        return;
    bool allAnswered = true;
    for (int k = 0; k < block.count; ++k) {
        if (stopped())
            return;
        const int item = block.first + k;
        const ReadResult single = m_link.read(addresses[static_cast<std::size_t>(item)], 1);
        allAnswered = allAnswered && single.ok;
        noteAnswer(single.error);
        onItem(item, single);
    }
    // Every register answers alone: it was the block the drive refused, not
    // a register it lacks.
    if (allAnswered) {
        DLOG() << "the drive takes single reads only";
        m_learntLimit = 1;
        if (m_link.limitBlocks)
            m_link.limitBlocks(1);
    }
}

void Job::readAll(
    const std::vector<std::uint16_t> &addresses, const std::function<void(int item, const ReadResult &)> &onItem)
{
    std::size_t i = 0;
    while (i < addresses.size() && !stopped()) {
        int limit = clampedBlockSize(settings().blockSize);
        const int known = m_learntLimit > 0 ? m_learntLimit : (m_link.blockLimit ? m_link.blockLimit() : 0);
        if (known > 0)
            limit = std::min(limit, known);
        const Block block { static_cast<int>(i), blockLengthAt(addresses, i, limit) };
        readBlock(addresses, block, onItem);
        i += static_cast<std::size_t>(block.count);
    }
}

void Job::writeAll(std::vector<int> &written, std::vector<std::uint16_t> &writtenAddresses)
{
    for (int s = 0; s < total() && !stopped(); ++s) {
        const DRV_code &parameter = m_steps[static_cast<std::size_t>(s)].parameter;
        const std::optional<std::uint16_t> address = uploadAddress(parameter, eeprom && eeprom());
        QString error;
        if (!address) {
            error = QStringLiteral("parameter %1 has no working-memory address; not written")
                        .arg(drv::referenceText(drv::parameterAddress(parameter)));
            DLOG() << error;
        } else {
            error = m_link.write(*address, parameter.CurrentValue);
            noteAnswer(error);
        }
        ++m_summary.done;
        if (error.isEmpty()) {
            written.push_back(s);
            writtenAddresses.push_back(*address);
        } else {
            ++m_summary.failed;
            if (address)
                DLOG() << QStringLiteral("%1: not written:\t%2").arg(rowLabel(parameter), error);
        }
        if (onWritten)
            onWritten(s, error);
        if (onProgress)
            onProgress(m_summary.done, progressTotal());
    }
}

Job::Summary Job::run()
{
    m_summary = {};
    m_silentInRow = 0;
    if (m_kind != Kind::Upload) {
        std::vector<std::uint16_t> addresses;
        addresses.reserve(m_steps.size());
        for (const Step &step : m_steps)
            addresses.push_back(drv::parameterAddress(step.parameter));
        readAll(addresses, [this](int item, const ReadResult &result) {
            ++m_summary.done;
            if (!result.ok || result.values.isEmpty())
                ++m_summary.failed;
            if (onRead)
                onRead(item, result);
            if (onProgress)
                onProgress(m_summary.done, total());
        });
        return m_summary;
    }
    std::vector<int> written;
    std::vector<std::uint16_t> writtenAddresses;
    writeAll(written, writtenAddresses);
    if (!verify || m_summary.end != End::Completed)
        return m_summary;
    readAll(writtenAddresses, [this, &written](int item, const ReadResult &result) {
        const int s = written[static_cast<std::size_t>(item)];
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
