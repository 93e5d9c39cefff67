// The service report: one PDF a service engineer can send, with the model,
// the date, the port settings and the link's counters, the fault record,
// the parameter list as Export List writes it (the rows that differ from a
// reference marked and listed first) and a plot of the trend record's last
// ten minutes. Widget-free: the program and vfdctl both write it.
#pragma once

#include "fault_reading.h"
#include "master.h"
#include "param_report.h"
#include "transfer.h"
#include "trend_ring.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct ServiceReport {
    ReportHeader header;
    QString linkCounters; // "" without a link
    faultrec::Record faultRecord;
    // The parameter set as known, and the list's lines of it (line i
    // belongs to row i).
    DRV_code_list rows;
    QList<ReportLine> lines;
    // Values to compare with; none when there is no reference.
    std::optional<DRV_code_list> reference;
    QString referenceName; // "drive.txt", "the last Download", ...
    // What could not be read from the drive, one item each.
    QStringList notRead;
    QImage trend; // null: no plot
    // The last trip capture's picture and title; null: none was made.
    QImage capture;
    QString captureTitle;
};

// What a report reads from the drive before it is written: every parameter
// row without a value, then the fault record.
struct ReportReading {
    DRV_code_list rows; // the rows as known; the values read are set in them
    faultrec::Record faultRecord;
    QStringList notRead; // what could not be read, one item each
    bool cancelled = false;
};

// Fills `reading` (whose rows are the profile's rows as known) from the
// drive. `progress` gets the requests done of the whole reading; `cancel`
// stops it after the request in progress, and what was not read is listed.
void readForReport(ReportReading &reading, const DRV_data &profile, const QString &language, const transfer::Link &link,
    const faultrec::ReadRegister &readRegister, const std::atomic<bool> *cancel,
    const std::function<void(int done, int total)> &progress);

// "Requests 120, answered 118, no answer 2, faulty 0, stray frames 0".
QString linkCountersText(const ModbusMaster::Counters &counters);

// Rows that hold a value while the reference holds another one for them.
std::vector<int> differingRows(const DRV_code_list &rows, const DRV_code_list &reference);
// Parameter rows without a value: what a Download has yet to read.
int rowsWithoutValue(const DRV_code_list &rows);

// The running frequency of the samples taken in the `minutes` before
// `nowMsecs`, drawn as a plot; null when there is none.
QImage trendPlot(const std::vector<TrendSample> &samples, qint64 nowMsecs, int minutes = 10);

QString serviceReportHtml(const ServiceReport &report);
// "" or the error text.
QString writeServiceReportPdf(const QString &path, const ServiceReport &report);
