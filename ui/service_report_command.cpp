/*
 * Runs the "Service report…" command. A copy of the main profile is taken first. The parameters
 * and fault record missing from it are read on a worker thread, while a modal progress dialog and
 * a local event loop keep the window painting. The values read are copied into the page's own
 * rows. Then header, link counters, list lines, reference, trend plot and the newest trip capture
 * are gathered into one ServiceReport and written as a PDF. The reference stored by
 * rememberReportReference is used only when its table pointer is the same object as the profile's
 * table.
 */
#include "service_report_command.h"

#include "trip_recorder.h"

#include "catalogue.h"
#include "diag.h"
#include "gui_globals.h"
#include "gui_list.h"
#include "modbus.h"
#include "param_list_model.h"
#include "param_rows.h"
#include "poll.h"
#include "service_report.h"
#include "trend_tap.h"
#include "value_text.h"

#include <QDate>
#include <QEventLoop>
#include <QFileDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <optional>
#include <thread>

namespace {

// `table` is compared by pointer identity, not contents, to tell whether the reference still
// belongs to the profile the page shows.
struct Reference {
    std::shared_ptr<const DRV_code_list> table; // the profile rows it belongs to
    DRV_code_list rows;
    QString name;
};

// One reference for the whole program: empty until rememberReportReference runs, and replaced by
// each later call.
std::optional<Reference> &lastReference()
{
    static std::optional<Reference> reference;
    return reference;
}

// Reads behind a modal progress dialog; the window keeps painting.
ReportReading readWithProgress(const DRV_data &profile)
{
    ReportReading reading;
    // The worker fills this copy of the rows, never the page's table; applyToPage moves the values
    // over afterwards.
    reading.rows = *profile.DRV_code;
    // Shared between the two threads: the worker writes done, total and finished, and the dialog's
    // Cancel writes cancel.
    std::atomic<bool> cancel { false };
    std::atomic<bool> finished { false };
    std::atomic<int> done { 0 };
    std::atomic<int> total { 0 };

    QProgressDialog dialog(mainForm);
    dialog.setObjectName(QStringLiteral("serviceReportProgress"));
    dialog.setWindowTitle(uiText("Service report", "服务报告"));
    dialog.setLabelText(uiText("Reading from the drive…", "正在从变频器读取…"));
    dialog.setCancelButtonText(uiText("Cancel", "取消"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(0);
    dialog.setMinimumWidth(420);
    // Without these, reaching the maximum would reset or hide the dialog; the dialog closes only
    // when the loop below quits.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&cancel] { cancel = true; });

    QEventLoop loop;
    QTimer timer;
    timer.setInterval(100);
    // Every 100 ms the dialog is updated, once the total is known. The value is clamped because
    // done and total are loaded separately. The loop quits only after the worker has set finished.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (total > 0) {
            dialog.setMaximum(total);
            dialog.setValue(std::min(done.load(), total.load()));
        }
        if (finished)
            loop.quit();
    });
    // Copied on this thread so the worker never reads the global.
    const QString language = DRV_language;
    // Marks a transfer in the shared poll state for the whole reading; it is cleared only after
    // the worker has joined.
    pollUiState().transferRunning = true;
    // The worker captures locals by reference, which is why join must come before return.
    std::thread worker([&] {
        readForReport(
            reading, profile, language, transfer::Link::current(),
            [](std::uint16_t address) { return linkReadRegister(address); }, &cancel,
            [&](int d, int t) {
                done = d;
                total = t;
            });
        finished = true;
    });
    dialog.show();
    timer.start();
    loop.exec();
    worker.join();
    pollUiState().transferRunning = false;
    return reading;
}

// What was read lands in the page's rows, as a Download would leave it.
void applyToPage(const std::shared_ptr<DRV_code_list> &table, const DRV_code_list &read)
{
    // Nothing changes if the page has loaded another table meanwhile, or if the sizes disagree.
    if (table != DRV_data_main.DRV_code || table->size() != read.size())
        return;
    // The list's display rows are refreshed only when they line up one to one with the table.
    const bool listed = tempData.size() == table->size();
    for (std::size_t i = 0; i < read.size(); ++i) {
        DRV_code &row = (*table)[i];
        // Menu headings are skipped. A value already on the page wins, and rows the reading missed
        // are left alone.
        if (row.FirstMenu || row.CurrentValueValid || !read[i].CurrentValueValid)
            continue;
        row.CurrentValue = read[i].CurrentValue;
        row.CurrentValueValid = true;
        if (listed)
            tempData[i].CurrentString = PrintValue(row);
    }
    if (lv1Model)
        lv1Model->reload();
    listRedraw();
}

} // namespace

void rememberReportReference(const DRV_code_list &rows, const QString &name)
{
    lastReference() = Reference { DRV_data_main.DRV_code, rows, name };
}

QString serviceReportTo(const QString &path)
{
    // A copy, but its DRV_code pointer still shares the page's table, which applyToPage and the
    // reference check compare against.
    const DRV_data profile = DRV_data_main;
    const ReportReading reading = readWithProgress(profile);
    applyToPage(profile.DRV_code, reading.rows);

    ServiceReport report;
    report.header = currentReportHeader();
    if (const auto master = client())
        report.linkCounters = linkCountersText(master->counters());
    report.faultRecord = reading.faultRecord;
    report.notRead = reading.notRead;
    // Taken after applyToPage, so it carries the values just read.
    report.rows = *profile.DRV_code;
    // The list's own rows are reused when they match, otherwise built afresh; in both cases the
    // value texts are refreshed from report.rows.
    std::vector<TTempItem> items = tempData.size() == report.rows.size() ? tempData : buildListRows(report.rows);
    refreshValueTexts(items, report.rows);
    report.lines = parameterReportLines(items);
    if (const auto &reference = lastReference(); reference && reference->table == profile.DRV_code) {
        report.reference = reference->rows;
        report.referenceName = reference->name;
    }
    // The whole trend record goes in; trendPlot keeps only its last ten minutes by default.
    report.trend = trendPlot(programTrendRing().all(), QDateTime::currentMSecsSinceEpoch());
    const QList<CaptureEntry> &captures = programTripRecorder().captures();
    // The list is searched from its end for the first trip capture that has a picture file; a file
    // that fails to load leaves a null image.
    for (auto it = captures.rbegin(); it != captures.rend(); ++it) {
        if (it->trip && !it->pngPath.isEmpty()) {
            report.capture = QImage(it->pngPath);
            report.captureTitle = it->title;
            break;
        }
    }
    return writeServiceReportPdf(path, report);
}

QPushButton *addServiceReportButton(QWidget *page)
{
    auto *button = new QPushButton(uiText("Service report…", "服务报告…"), page);
    button->setObjectName(QStringLiteral("serviceReportButton"));
    button->setToolTip(uiText("Reads what the list does not hold yet and the fault record from the drive, then writes "
                              "one PDF with the model, the link, the fault record, the parameter list and the trend",
        "从变频器读取缺少的参数和故障记录，然后生成一份 PDF 服务报告"));
    // The side panel holds no free place between its pictures; the row under
    // the list does, below the side panel's column of Export List.
    button->setGeometry(1115, 591, 150, 26);
    QObject::connect(button, &QPushButton::clicked, page, [page] {
        // The suggested name is the model name ("drive" when there is none), then
        // "-service-report-", then today's date as yyyyMMdd.
        const QString model
            = DRV_data_main.DRV_model_name.isEmpty() ? QStringLiteral("drive") : DRV_data_main.DRV_model_name;
        const QString suggested = QStringLiteral("%1-service-report-%2.pdf")
                                      .arg(model, QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
        QString path = QFileDialog::getSaveFileName(
            page->window(), uiText("Service report", "服务报告"), suggested, QStringLiteral("PDF (*.pdf)"));
        // Empty means the dialog was cancelled.
        if (path.isEmpty())
            return;
        // Compared case-insensitively, so "x.PDF" is kept as it is.
        if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            path += QStringLiteral(".pdf");
        // Like the other file commands, a failure goes to the diagnostic log.
        const QString error = serviceReportTo(path);
        if (!error.isEmpty())
            DLOG() << path << error;
        listShowWritten(uiText("Service report", "服务报告"), path, error);
    });
    return button;
}
