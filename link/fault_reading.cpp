/*
 * Builds and reads a drive's fault record. emptyRecord lays out the model's rows and columns from
 * its layout and marks each cell that has a register as Unread. readRecord fills those cells
 * through the caller's read function, then markEmptySlots blanks what a zero fault code makes
 * meaningless. decodedText turns each value into text, and recordText prints the finished record
 * as an aligned table.
 */
#include "fault_reading.h"

#include "fault_names.h"
#include "poll.h"
#include "transfer.h"

#include <algorithm>

namespace faultrec {

namespace {

// The monitor entry of a register formats its value; a register the table
// lacks (the fault register) is an integer.
QString styleOf(const DRV_data &profile, std::uint16_t address)
{
    // The first entry with the address wins; with no match the empty style is returned.
    for (const DRV_display &entry : *profile.DRV_display) {
        if (entry.Addr == address)
            return entry.style;
    }
    return {};
}

// Lists each set bit as a 1-based terminal name, then the raw word as four hex digits: raw 0x0012
// with prefix "DI" gives "DI2 DI5 (0x0012)". Zero gives the "none" word, not "(0x0000)".
QString terminalsText(std::uint16_t raw, const QString &prefix, bool cn)
{
    if (raw == 0)
        return cn ? QStringLiteral("无") : QStringLiteral("none");
    QStringList on;
    for (int bit = 0; bit < 16; ++bit) {
        if (raw & (1u << bit))
            on << prefix + QString::number(bit + 1);
    }
    return QStringLiteral("%1 (0x%2)").arg(on.join(QLatin1Char(' '))).arg(raw, 4, 16, QLatin1Char('0'));
}

// The drive's own words for its state at a fault (P9.55 of the RX650S).
QString driveStatusText(std::uint16_t raw, const QString &plain, bool cn)
{
    // Only codes 0 to 3 have words; any other value keeps `plain`, the monitor entry's formatted
    // text.
    switch (raw) {
    case 0:
        return cn ? QStringLiteral("停机") : QStringLiteral("Stopped");
    case 1:
        return cn ? QStringLiteral("正转运行") : QStringLiteral("Forward running");
    case 2:
        return cn ? QStringLiteral("反转运行") : QStringLiteral("Reverse running");
    case 3:
        return cn ? QStringLiteral("故障") : QStringLiteral("Fault");
    default:
        return plain;
    }
}

// A slot of the history whose fault code is 0 has held no fault: what its
// other registers hold means nothing. The current fault's information stays
// with the drive after a reset and is shown.
void markEmptySlots(Record &record)
{
    // Each column is judged on its own.
    for (int c = 0; c < record.columns(); ++c) {
        bool empty = false;
        // For the current fault only FaultInformation cells that read 0 are blanked; the code and
        // other values keep their text.
        if (!record.history) {
            for (RecordRow &row : record.rows) {
                Cell &cell = row.cells[std::size_t(c)];
                if (row.quantity == Quantity::FaultInformation && cell.state == Cell::State::Value && cell.raw == 0)
                    cell.text = kEmptySlotText;
            }
            continue;
        }
        // If several FaultCode rows existed, the last one in row order would decide.
        for (const RecordRow &row : record.rows) {
            const Cell &cell = row.cells[std::size_t(c)];
            if (row.quantity == Quantity::FaultCode)
                empty = cell.state == Cell::State::Value && cell.raw == 0;
        }
        // Every Value cell of an empty slot is blanked, the fault code itself included; NoAnswer
        // cells keep their text.
        for (RecordRow &row : record.rows) {
            Cell &cell = row.cells[std::size_t(c)];
            if (cell.state == Cell::State::Value && empty)
                cell.text = kEmptySlotText;
        }
    }
}

// Pads on the right only; text already wider than `width` is returned whole, never cut.
QString padded(const QString &text, int width)
{
    return text + QString(std::max(0, int(width - text.size())), QLatin1Char(' '));
}

} // namespace

// Absent and Unread cells are counted neither here nor by failed().
int Record::answered() const
{
    int count = 0;
    for (const RecordRow &row : rows)
        count += int(std::count_if(
            row.cells.begin(), row.cells.end(), [](const Cell &c) { return c.state == Cell::State::Value; }));
    return count;
}

int Record::failed() const
{
    int count = 0;
    for (const RecordRow &row : rows)
        count += int(std::count_if(
            row.cells.begin(), row.cells.end(), [](const Cell &c) { return c.state == Cell::State::NoAnswer; }));
    return count;
}

// A model without a layout gives a record with `known` false and no rows or columns, which
// recordText prints as a single line.
Record emptyRecord(const DRV_data &profile, const QString &language)
{
    Record record;
    record.model = profile.DRV_model_name;
    const Layout *layout = layoutFor(profile.DRV_model_name);
    if (!layout)
        return record;
    record.known = true;
    record.history = layout->history;
    for (int c = 0; c < layout->columns(); ++c)
        record.columnTitles << columnTitle(*layout, c, language);
    for (const Row &source : layout->rows) {
        RecordRow row;
        row.quantity = source.quantity;
        row.title = quantityTitle(source.quantity, language);
        row.unit = quantityUnit(source.quantity);
        row.registers = source.registers;
        for (int c = 0; c < layout->columns(); ++c) {
            // Register 0 means the row has nothing in this column: the cell stays Absent, and
            // readRecord never reads it.
            if (source.registers[std::size_t(c)] != 0)
                row.cells[std::size_t(c)].state = Cell::State::Unread;
        }
        record.rows.push_back(row);
    }
    return record;
}

Record readRecord(
    const DRV_data &profile, const QString &language, const ReadRegister &read, const std::function<bool()> &cancelled)
{
    Record record = emptyRecord(profile, language);
    const QString noAnswer = language == QLatin1String("cn") ? QStringLiteral("无应答") : kNoAnswerText;
    // Counts consecutive failures that transfer::meansNoAnswer accepts.
    int silentReads = 0;
    // Column by column: the last fault first, so that what a silent drive
    // leaves unread is the oldest.
    for (int c = 0; c < record.columns(); ++c) {
        for (RecordRow &row : record.rows) {
            Cell &cell = row.cells[std::size_t(c)];
            // Absent cells are skipped without a read, so they leave the silent count as it is.
            if (cell.state != Cell::State::Unread)
                continue;
            // A cancel returns at once: the remaining cells stay Unread, no slot is blanked and
            // readAt stays invalid.
            if (cancelled && cancelled())
                return record;
            // Once two silent reads have come in a row, no further read is made, because only a
            // successful read resets the count. Every later cell is marked unanswered, for example
            // all of the older columns after two time-outs in column 0.
            if (silentReads >= kSilentReadsToGiveUp) {
                cell.state = Cell::State::NoAnswer;
                cell.text = noAnswer;
                continue;
            }
            const std::uint16_t address = row.registers[std::size_t(c)];
            const ReadResult answer = read(address);
            if (!answer.ok || answer.values.isEmpty()) {
                // A failure of another kind, or an answer with no values, resets the count, since
                // the drive did speak.
                silentReads = !answer.ok && transfer::meansNoAnswer(answer.error) ? silentReads + 1 : 0;
                cell.state = Cell::State::NoAnswer;
                cell.text = noAnswer;
                continue;
            }
            silentReads = 0;
            cell.state = Cell::State::Value;
            // Only the first returned word is used.
            cell.raw = answer.values.first();
            cell.text = decodedText(row.quantity, cell.raw, formatMonitorValue(cell.raw, styleOf(profile, address)),
                profile.DRV_model_name, language);
        }
    }
    // Runs after all columns are read, so each column's fault code is known before its other cells
    // are blanked.
    markEmptySlots(record);
    record.readAt = QDateTime::currentDateTime();
    return record;
}

QString decodedText(
    Quantity quantity, std::uint16_t raw, const QString &plain, const QString &model, const QString &language)
{
    const bool cn = language == QLatin1String("cn");
    switch (quantity) {
    case Quantity::FaultCode:
        // Code 0 is shown as the empty-slot mark and is never looked up.
        return raw == 0 ? kEmptySlotText : faultText(model, raw, language);
    case Quantity::DriveStatus:
        return driveStatusText(raw, plain, cn);
    case Quantity::InputTerminals:
        return terminalsText(raw, QStringLiteral("DI"), cn);
    case Quantity::OutputTerminals:
        return terminalsText(raw, QStringLiteral("DO"), cn);
    default:
        return plain;
    }
}

QString rowTitle(const RecordRow &row)
{
    return row.unit.isEmpty() ? row.title : QStringLiteral("%1 (%2)").arg(row.title, row.unit);
}

QString recordText(const Record &record)
{
    if (!record.known)
        return QStringLiteral("%1 keeps no fault record\n").arg(record.model);
    // The title column is as wide as the widest title with its unit; each data column is as wide
    // as its title or its widest cell.
    int titleWidth = 0;
    for (const RecordRow &row : record.rows)
        titleWidth = std::max(titleWidth, int(rowTitle(row).size()));
    std::vector<int> widths;
    for (int c = 0; c < record.columns(); ++c) {
        int width = int(record.columnTitles.at(c).size());
        for (const RecordRow &row : record.rows)
            width = std::max(width, int(row.cells[std::size_t(c)].text.size()));
        widths.push_back(width);
    }
    // Cells are separated by two spaces. Trailing spaces are trimmed, so a row ends at its last
    // non-blank text.
    auto line = [&](const QString &title, const QStringList &cells) {
        QString text = padded(title, titleWidth);
        for (int c = 0; c < cells.size(); ++c)
            text += QStringLiteral("  ") + padded(cells.at(c), widths[std::size_t(c)]);
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text;
    };
    // The header row's title is empty but padded, so the column titles sit above their cells.
    QString text = line(QString(), record.columnTitles) + QLatin1Char('\n');
    for (const RecordRow &row : record.rows) {
        QStringList cells;
        for (int c = 0; c < record.columns(); ++c)
            cells << row.cells[std::size_t(c)].text;
        text += line(rowTitle(row), cells) + QLatin1Char('\n');
    }
    // Only a completed read has a valid readAt, so a cancelled or unread record prints no time.
    if (record.readAt.isValid())
        text += QStringLiteral("Read %1\n").arg(record.readAt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    return text;
}

} // namespace faultrec
