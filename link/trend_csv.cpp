/*
 * Turns trend samples into CSV text and files, and derives the units, axis ranges and column
 * headings the trend views use. trendColumnsForSlots or trendColumnsFor builds a column list and
 * makeHeadingsUnique tags it. That list then fixes the field order of trendCsvHeader and of every
 * trendCsvRow. TrendCsvWriter keeps the columns it was given in open, so open must come before
 * write. writeTrendCsv runs that pair over a whole sample list, and every line goes through
 * csvLine and csvField.
 */
#include "trend_csv.h"

#include "drv_rules.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QString csvField(const QString &text)
{
    static const QRegularExpression special(QStringLiteral("[,\"\r\n]"));
    if (!text.contains(special))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer ones are added, so a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString csvLine(const QStringList &fields)
{
    QStringList escaped;
    escaped.reserve(fields.size());
    for (const QString &field : fields)
        escaped << csvField(field);
    return escaped.join(QLatin1Char(',')) + QLatin1String("\r\n");
}

QString openCsvFile(QFile &file, const QString &path)
{
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    // The three-byte mark is written before any line, and a short write counts as a failure.
    if (file.write("\xEF\xBB\xBF") != 3)
        return file.errorString();
    return {};
}

QString trendTimeText(qint64 msecsSinceEpoch)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch);
    // offsetFromUtc is in seconds for that moment in local time: +28800 gives 480 minutes and
    // +08:00, and -19800 gives 330 minutes and -05:30.
    const int offset = local.offsetFromUtc();
    QString text = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    const int minutes = std::abs(offset) / 60;
    text += QStringLiteral("%1%2:%3")
                .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return text;
}

QString monitorUnit(const QString &name)
{
    // Only names that say plainly what they measure; a pulse input or a
    // count has no unit here.
    struct Rule {
        const char *word;
        const char *unit;
    };
    // The first word found in the lowered name wins, so order matters. Pulse and the linear and
    // load speeds give no unit, and feedback speed gives Hz, before the plain speed rule could
    // give rpm.
    static const Rule rules[] = {
        { "pulse", "" },
        { "脉冲", "" },
        { "linear speed", "" },
        { "load speed", "" },
        { "线速度", "" },
        { "负载速度", "" },
        { "feedback speed", "Hz" },
        { "反馈速度", "Hz" },
        { "speed", "rpm" },
        { "转速", "rpm" },
        { "速度", "rpm" },
        { "torque", "%" },
        { "转矩", "%" },
        { "frequency", "Hz" },
        { "频率", "Hz" },
        { "voltage", "V" },
        { "电压", "V" },
        { "output current", "A" },
        { "电流", "A" },
        { "output power", "kW" },
        { "功率", "kW" },
    };
    // A name that states its unit, "Speed (unit: 1rpm)", is taken at its word.
    static const QRegularExpression stated(QStringLiteral("unit:\\s*[0-9.]*\\s*([^)]*)"));
    // A stated unit overrides the word rules, and "Speed (unit: 1rpm)" captures "rpm". The match
    // is case-sensitive and stops at the first closing parenthesis, and a stated unit containing
    // "user" gives no unit.
    if (const QRegularExpressionMatch match = stated.match(name); match.hasMatch()) {
        const QString unit = match.captured(1).trimmed();
        return unit.contains(QLatin1String("user")) ? QString() : unit;
    }
    const QString lower = name.trimmed().toLower();
    for (const Rule &rule : rules) {
        if (lower.contains(QString::fromUtf8(rule.word)))
            return QString::fromUtf8(rule.unit);
    }
    return {};
}

namespace {

// Gives the smallest axis span per unit. A unit not listed, including the empty one, gets 1.
double leastSpan(const QString &unit)
{
    static const std::pair<const char *, double> spans[]
        = { { "Hz", 5 }, { "A", 1 }, { "V", 10 }, { "kW", 0.5 }, { "rpm", 100 }, { "%", 10 } };
    for (const auto &[name, span] : spans) {
        if (unit == QLatin1String(name))
            return span;
    }
    return 1;
}

} // namespace

std::pair<double, double> trendValueRange(double low, double high, const QString &unit)
{
    // The span kept is the larger of the unit's least span and a tenth of the largest magnitude.
    // With low = high = 50 in Hz, least = max(5, 5) = 5, so the range widens to 47.5..52.5 and the
    // 0.25 pad returns (47.25, 52.75).
    const double least = std::max(leastSpan(unit), 0.1 * std::max(std::abs(low), std::abs(high)));
    const bool neverBelowZero = low >= 0;
    if (high - low < least) {
        const double middle = (low + high) / 2;
        // A widened range that would dip below zero starts at zero when no value was negative.
        // With low = high = 0 in A, least is 1 and the range is 0..1.
        low = neverBelowZero && middle - least / 2 < 0 ? 0 : middle - least / 2;
        high = low + least;
    }
    const double pad = (high - low) * 0.05;
    // Zero as the floor stays just inside the plot, so its line shows.
    const double bottom = neverBelowZero && low - pad < 0 ? low - pad / 2 : low - pad;
    return { bottom, high + pad };
}

QString TrendColumn::heading() const
{
    // Unit and tag are each left out when empty: "Speed (rpm) [slot 2]", "Speed (rpm)" or "Speed".
    const QString plain = unit.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, unit);
    return tag.isEmpty() ? plain : QStringLiteral("%1 [%2]").arg(plain, tag);
}

void makeHeadingsUnique(QList<TrendColumn> &columns)
{
    // Old tags are cleared first, so the comparison uses untagged headings and a repeated call
    // gives the same result.
    for (TrendColumn &column : columns)
        column.tag.clear();
    QStringList plain;
    for (const TrendColumn &column : columns)
        plain << column.heading();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        TrendColumn &column = columns[i];
        // Only columns with a monitor slot get a tag, and negative slots keep the plain heading. A
        // slot 0 monitor named "Running frequency" gets Hz from monitorUnit, matches the frequency
        // column and becomes "slot 1".
        if (plain.count(plain.at(i)) < 2 || column.slot < 0)
            continue;
        // The slot word in the language of the monitor names.
        const bool chinese
            = std::any_of(column.name.begin(), column.name.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
        // Tags number slots from 1, while the slot field counts from 0.
        column.tag = (chinese ? QStringLiteral("监视 %1") : QStringLiteral("slot %1")).arg(column.slot + 1);
    }
}

QString frequencySeriesName(const DRV_data &profile)
{
    for (const DRV_display &monitor : *profile.DRV_display) {
        // The first monitor that reads the running-frequency register gives the name. A register
        // address of 0 never matches.
        if (monitor.Addr == profile.DRV_RUN_HZ && monitor.Addr != 0)
            return monitor.Name.trimmed();
    }
    return {};
}

TrendColumn frequencyColumn(const QString &name)
{
    TrendColumn column;
    column.name = name.isEmpty() ? QStringLiteral("Running frequency") : name;
    column.unit = QStringLiteral("Hz");
    column.style = QStringLiteral("0.01");
    return column;
}

namespace {

bool readable(const DRV_display_list &monitors, int index)
{
    // Negative and out-of-range indexes are rejected before the table is read.
    return index >= 0 && index < static_cast<int>(monitors.size()) && monitors[std::size_t(index)].Addr != 0;
}

TrendColumn slotColumn(int slot, int index, const DRV_display_list &monitors)
{
    const DRV_display &monitor = monitors[std::size_t(index)];
    TrendColumn column;
    column.name = monitor.Name.trimmed();
    column.unit = monitorUnit(monitor.Name);
    column.slot = slot;
    column.monitor = index;
    column.style = monitor.style;
    return column;
}

} // namespace

QList<TrendColumn> trendColumnsForSlots(
    const QList<int> &monitorIndexes, const DRV_display_list &monitors, const QString &frequencyName)
{
    QList<TrendColumn> columns { frequencyColumn(frequencyName) };
    for (int slot = 0; slot < std::min<int>(kSlotCount, int(monitorIndexes.size())); ++slot) {
        if (readable(monitors, monitorIndexes.at(slot)))
            columns << slotColumn(slot, monitorIndexes.at(slot), monitors);
    }
    makeHeadingsUnique(columns);
    return columns;
}

QList<TrendColumn> trendColumnsFor(
    const std::vector<TrendSample> &samples, const DRV_display_list &monitors, const QString &frequencyName)
{
    QList<TrendColumn> columns { frequencyColumn(frequencyName) };
    // The outer loop runs by slot and the inner one by sample. A slot that showed monitors 3, then
    // 5, then 3 again yields columns for 3 and 5, in that order.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        QList<int> seen;
        for (const TrendSample &sample : samples) {
            const int index = sample.monitor[std::size_t(slot)];
            if (sample.slotValid(slot) && !seen.contains(index) && readable(monitors, index))
                seen << index;
        }
        for (int index : seen)
            columns << slotColumn(slot, index, monitors);
    }
    makeHeadingsUnique(columns);
    return columns;
}

QString trendCsvHeader(const QList<TrendColumn> &columns)
{
    QStringList fields { QStringLiteral("time") };
    for (const TrendColumn &column : columns)
        fields << column.heading();
    return csvLine(fields);
}

QString trendCsvRow(const TrendSample &sample, const QList<TrendColumn> &columns)
{
    QStringList fields { trendTimeText(sample.msecsSinceEpoch) };
    for (const TrendColumn &column : columns) {
        if (column.slot == TrendColumn::kFault) {
            fields << (sample.faultValid() ? QString::number(sample.fault) : QString());
            continue;
        }
        if (column.slot < 0) {
            fields << (sample.frequencyValid() ? drv::scaledText(sample.frequency, 2) : QString());
            continue;
        }
        const std::size_t slot = std::size_t(column.slot);
        // A slot column takes a value only from samples that had its own monitor in that slot. On
        // other rows the field stays empty.
        const bool here = sample.slotValid(column.slot) && sample.monitor[slot] == column.monitor;
        fields << (here ? formatMonitorValue(sample.slot[slot], column.style) : QString());
    }
    return csvLine(fields);
}

QString writeTrendCsv(const QString &path, const std::vector<TrendSample> &samples, const QList<TrendColumn> &columns)
{
    TrendCsvWriter writer;
    if (QString error = writer.open(path, columns); !error.isEmpty())
        return error;
    for (const TrendSample &sample : samples) {
        if (!writer.write(sample))
            return QStringLiteral("write failed");
    }
    return {};
}

QString TrendCsvWriter::open(const QString &path, const QList<TrendColumn> &columns)
{
    m_columns = columns;
    m_lines = 0;
    if (QString error = openCsvFile(m_file, path); !error.isEmpty())
        return error;
    if (!put(trendCsvHeader(columns)))
        return m_file.errorString();
    return {};
}

bool TrendCsvWriter::write(const TrendSample &sample)
{
    if (!put(trendCsvRow(sample, m_columns)))
        return false;
    ++m_lines;
    return true;
}

bool TrendCsvWriter::put(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Each line is flushed at once, and success needs both the full byte count and a successful
    // flush.
    return m_file.write(bytes) == bytes.size() && m_file.flush();
}
