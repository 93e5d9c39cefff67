#include "fault_reading.h"

#include "poll.h"
#include "transfer.h"

#include <algorithm>

namespace faultrec {

namespace {

// The monitor entry of a register formats its value; a register the table
// lacks (the fault register) is an integer.
QString styleOf(const DRV_data &profile, std::uint16_t address)
{
    for (const DRV_display &entry : *profile.DRV_display) {
        if (entry.Addr == address)
            return entry.style;
    }
    return {};
}

QString padded(const QString &text, int width)
{
    return text + QString(std::max(0, int(width - text.size())), QLatin1Char(' '));
}

} // namespace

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

Record emptyRecord(const DRV_data &profile, const QString &language)
{
    Record record;
    record.model = profile.DRV_model_name;
    const Layout *layout = layoutFor(profile.DRV_model_name);
    if (!layout)
        return record;
    record.known = true;
    for (int c = 0; c < layout->columns(); ++c)
        record.columnTitles << columnTitle(*layout, c, language);
    for (const Row &source : layout->rows) {
        RecordRow row;
        row.quantity = source.quantity;
        row.title = quantityTitle(source.quantity, language);
        row.unit = quantityUnit(source.quantity);
        row.registers = source.registers;
        for (int c = 0; c < layout->columns(); ++c) {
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
    int silentReads = 0;
    // Column by column: the last fault first, so that what a silent drive
    // leaves unread is the oldest.
    for (int c = 0; c < record.columns(); ++c) {
        for (RecordRow &row : record.rows) {
            Cell &cell = row.cells[std::size_t(c)];
            if (cell.state != Cell::State::Unread)
                continue;
            if (cancelled && cancelled())
                return record;
            if (silentReads >= kSilentReadsToGiveUp) {
                cell.state = Cell::State::NoAnswer;
                cell.text = kNoAnswerText;
                continue;
            }
            const std::uint16_t address = row.registers[std::size_t(c)];
            const ReadResult answer = read(address);
            if (!answer.ok || answer.values.isEmpty()) {
                silentReads = !answer.ok && transfer::meansNoAnswer(answer.error) ? silentReads + 1 : 0;
                cell.state = Cell::State::NoAnswer;
                cell.text = kNoAnswerText;
                continue;
            }
            silentReads = 0;
            cell.state = Cell::State::Value;
            cell.raw = answer.values.first();
            cell.text = formatMonitorValue(cell.raw, styleOf(profile, address));
        }
    }
    return record;
}

QString rowTitle(const RecordRow &row)
{
    return row.unit.isEmpty() ? row.title : QStringLiteral("%1 (%2)").arg(row.title, row.unit);
}

QString recordText(const Record &record)
{
    if (!record.known)
        return QStringLiteral("%1 keeps no fault record\n").arg(record.model);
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
    auto line = [&](const QString &title, const QStringList &cells) {
        QString text = padded(title, titleWidth);
        for (int c = 0; c < cells.size(); ++c)
            text += QStringLiteral("  ") + padded(cells.at(c), widths[std::size_t(c)]);
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text;
    };
    QString text = line(QString(), record.columnTitles) + QLatin1Char('\n');
    for (const RecordRow &row : record.rows) {
        QStringList cells;
        for (int c = 0; c < record.columns(); ++c)
            cells << row.cells[std::size_t(c)].text;
        text += line(rowTitle(row), cells) + QLatin1Char('\n');
    }
    return text;
}

} // namespace faultrec
