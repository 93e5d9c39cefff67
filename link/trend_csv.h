// CSV files of the trend record: one line per polling cycle, the time in
// ISO 8601 with milliseconds, one column per series. The trend window's
// export and `vfdctl record` write the same format. The writer helpers
// serve every CSV file of the program.
#pragma once

#include "trend_ring.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// One field, quoted when it holds a comma, a quote or a line break.
QString csvField(const QString &text);
// Fields joined by commas, ended with CR LF.
QString csvLine(const QStringList &fields);
// Opens a CSV file for writing: UTF-8 with a byte-order mark, so that
// spreadsheet programs read Chinese names right. "" or the error text.
QString openCsvFile(QFile &file, const QString &path);

// Local time with milliseconds and the offset from UTC,
// e.g. 2026-03-02T14:05:09.042+08:00.
QString trendTimeText(qint64 msecsSinceEpoch);

// Unit of a monitor value, from words of its name ("Bus voltage" is in V);
// "" where the name does not tell.
QString monitorUnit(const QString &name);

// Range of a value axis for values from `low` to `high` in `unit`, with a
// margin. A steady value keeps a range of at least a tenth of its size and
// at least the unit's least span (5 Hz, 1 A, 10 V, 0.5 kW, 100 rpm, 10 %),
// so its noise does not fill the plot; values that never go below zero keep
// zero as the floor, so a flat zero lies on the bottom line, labelled.
std::pair<double, double> trendValueRange(double low, double high, const QString &unit);

struct TrendColumn {
    QString name;
    QString unit;
    static constexpr int kFrequency = -1;
    static constexpr int kFault = -2;
    int slot = kFrequency; // kFrequency, kFault (the fault register), or monitor slot 0..5
    int monitor = -1; // monitor index of the slot's series
    QString style;
    QString tag; // tells apart columns of one name: "slot 2"

    QString heading() const; // "name (unit)", or the name alone; then " [tag]"
};

// Name of the running-frequency series: the name of the profile's monitor
// value that reads the running-frequency register, "" when it has none.
QString frequencySeriesName(const DRV_data &profile);
// The running-frequency column.
TrendColumn frequencyColumn(const QString &name);
// Columns for slots set to the given monitor indexes (slot 1 first); slots
// whose monitor reads nothing (index out of range, register 0) get none.
QList<TrendColumn> trendColumnsForSlots(
    const QList<int> &monitorIndexes, const DRV_display_list &monitors, const QString &frequencyName);
// Columns for a record: the frequency, then each slot and monitor pair that
// holds a value somewhere in the record, by slot, then by first appearance.
QList<TrendColumn> trendColumnsFor(
    const std::vector<TrendSample> &samples, const DRV_display_list &monitors, const QString &frequencyName);

// Tags the slot columns whose heading another column has too (slot 1 on
// the running frequency, one monitor in two slots), so that every heading
// names one column.
void makeHeadingsUnique(QList<TrendColumn> &columns);

QString trendCsvHeader(const QList<TrendColumn> &columns);
QString trendCsvRow(const TrendSample &sample, const QList<TrendColumn> &columns);
// Whole record to a file; "" or the error text.
QString writeTrendCsv(const QString &path, const std::vector<TrendSample> &samples, const QList<TrendColumn> &columns);

// Writes a record line by line and flushes each, so that a run that is
// killed keeps every line it wrote.
class TrendCsvWriter {
public:
    QString open(const QString &path, const QList<TrendColumn> &columns); // "" or the error text
    bool write(const TrendSample &sample);
    std::uint64_t lines() const { return m_lines; }

private:
    bool put(const QString &text);
    QFile m_file;
    QList<TrendColumn> m_columns;
    std::uint64_t m_lines = 0;
};
