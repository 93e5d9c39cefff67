#include "service_report.h"

#include "gui_globals.h"
#include "param_rows.h"
#include "trend_picture.h"
#include "value_text.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <set>

namespace {

// These URLs only link the img tags to the resources added in writeServiceReportPdf, so both
// places use the same constants.
const QUrl kTrendImage(QStringLiteral("report://trend.png"));
const QUrl kCaptureImage(QStringLiteral("report://capture.png"));

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// Works on a copy of the row, with the value set and marked valid, so PrintValue formats it as the
// row would without changing the row.
QString valueTextOf(const DRV_code &row, std::uint16_t value)
{
    DRV_code shown = row;
    shown.CurrentValue = value;
    shown.CurrentValueValid = true;
    return PrintValue(shown);
}

// `attributes` is inserted as it is; only the cell text is escaped.
QString cell(const QString &text, const char *attributes = "")
{
    return QStringLiteral("<td%1>%2</td>").arg(QString::fromLatin1(attributes), esc(text));
}

QString headerRow(const QStringList &titles)
{
    QString html = QStringLiteral("<tr style=\"background-color:#d0d4e0\">");
    for (const QString &title : titles)
        html += QStringLiteral("<th align=\"left\">%1</th>").arg(esc(title));
    return html + QStringLiteral("</tr>");
}

QString tableStart()
{
    return QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">");
}

QString headerSection(const ServiceReport &report)
{
    // The model appears in the heading and again among the details below it.
    QString html = QStringLiteral("<h2>%1 %2</h2>").arg(uiText("Service report", "服务报告"), esc(report.header.model));
    html += QStringLiteral("<p>%1: %2<br>%3: %4<br>%5: %6<br>%7: %8</p>")
                .arg(uiText("Model", "型号"), esc(report.header.model), uiText("Date", "日期"),
                    report.header.date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                    uiText("Port settings", "端口设置"), esc(report.header.port), uiText("Link", "通讯"),
                    esc(report.linkCounters.isEmpty() ? uiText("no link", "未连接") : report.linkCounters));
    // The "could not be read" list appears only when the reading recorded something missing.
    if (!report.notRead.isEmpty()) {
        html += QStringLiteral("<p><b>%1</b></p><ul>")
                    .arg(uiText("Could not be read from the drive:", "未能从变频器读取："));
        for (const QString &item : report.notRead)
            html += QStringLiteral("<li>%1</li>").arg(esc(item));
        html += QStringLiteral("</ul>");
    }
    return html;
}

QString faultSection(const faultrec::Record &record)
{
    QString html = QStringLiteral("<h3>%1</h3>").arg(uiText("Fault record", "故障记录"));
    // A model without a fault record gets only a note, with no table.
    if (!record.known)
        return html
            + QStringLiteral("<p>%1</p>")
                  .arg(esc(uiText("%1 keeps no fault record", "%1 没有故障记录").arg(record.model)));
    // The first header cell is blank and sits above the row titles.
    html += tableStart() + headerRow(QStringList { QString() } + record.columnTitles);
    for (const faultrec::RecordRow &row : record.rows) {
        html += QStringLiteral("<tr>") + cell(faultrec::rowTitle(row));
        for (int c = 0; c < record.columns(); ++c) {
            const faultrec::Cell &value = row.cells[std::size_t(c)];
            // A cell that was never read shows "not read" in place of its text.
            html += cell(value.state == faultrec::Cell::State::Unread ? uiText("not read", "未读取") : value.text);
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString trendSection(const ServiceReport &report)
{
    const QString heading = uiText("Trend, the last ten minutes", "趋势记录（最近十分钟）");
    if (report.trend.isNull())
        return QStringLiteral("<h3>%1</h3><p>%2</p>")
            .arg(heading,
                uiText("No readings of the drive in the last ten minutes: nothing to plot.",
                    "最近十分钟内没有变频器的读数，无曲线可画。"));
    return QStringLiteral("<h3>%1</h3><p><img src=\"%2\" width=\"480\"></p>").arg(heading, kTrendImage.toString());
}

QString captureSection(const ServiceReport &report)
{
    // Without a capture the whole section is left out, heading included.
    if (report.capture.isNull())
        return {};
    return QStringLiteral("<h3>%1</h3><p>%2</p><p><img src=\"%3\" width=\"480\"></p>")
        .arg(uiText("Last trip capture", "最近一次跳闸捕获"), esc(report.captureTitle), kCaptureImage.toString());
}

QString differenceSection(const ServiceReport &report, const std::vector<int> &differing)
{
    // Without a reference the section holds only a note.
    if (!report.reference)
        return QStringLiteral("<h3>%1</h3><p>%2</p>")
            .arg(uiText("Differences", "差异"),
                uiText("No reference to compare with: no parameter file given, no Download and no file opened.",
                    "没有比较的基准。"));
    QString html
        = QStringLiteral("<h3>%1</h3>")
              .arg(esc(uiText("Parameters that differ from %1", "与 %1 不同的参数").arg(report.referenceName)));
    if (differing.empty())
        return html + QStringLiteral("<p>%1</p>").arg(uiText("None.", "无。"));
    html += tableStart()
        + headerRow({ uiText("Code", "功能码"), uiText("Name", "名称"), uiText("Current Value", "当前值"),
            uiText("Reference", "基准值"), uiText("Unit", "单位") });
    // The same index picks the report line and the reference row, so lines, rows and reference are
    // matched by position.
    for (int i : differing) {
        const ReportLine &line = report.lines.at(i);
        const DRV_code &reference = (*report.reference)[std::size_t(i)];
        html += QStringLiteral("<tr>") + cell(line.code) + cell(line.name) + cell(line.value)
            + cell(valueTextOf(reference, reference.CurrentValue)) + cell(line.unit) + QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString listSection(const ServiceReport &report, const std::set<int> &marked)
{
    QString html = QStringLiteral("<h3>%1</h3>").arg(uiText("Parameter list", "参数表"));
    if (!marked.empty())
        html += QStringLiteral("<p>%1</p>")
                    .arg(esc(
                        uiText("Rows marked * differ from %1.", "标 * 的参数与 %1 不同。").arg(report.referenceName)));
    html += tableStart()
        + headerRow({ QString(), uiText("Code", "功能码"), uiText("Name", "名称"), uiText("Current Value", "当前值"),
            uiText("Min", "最小值"), uiText("Max", "最大值"), uiText("Unit", "单位") });
    for (int i = 0; i < report.lines.size(); ++i) {
        const ReportLine &line = report.lines.at(i);
        // A group row spans the value columns in bold and never carries a star.
        if (line.group) {
            html += QStringLiteral("<tr style=\"background-color:#eceef4\"><td></td><td><b>%1</b></td>"
                                   "<td colspan=\"5\"><b>%2</b></td></tr>")
                        .arg(esc(line.code), esc(line.name));
            continue;
        }
        // `marked` is a set so that each row's lookup is cheap.
        const bool differs = marked.count(i) > 0;
        html += differs ? QStringLiteral("<tr style=\"background-color:#f8d8d0\">") : QStringLiteral("<tr>");
        html += cell(differs ? QStringLiteral("*") : QString()) + cell(line.code) + cell(line.name) + cell(line.value)
            + cell(line.min) + cell(line.max) + cell(line.unit) + QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

QString linkCountersText(const ModbusMaster::Counters &counters)
{
    return uiText("requests %1, answered %2, no answer %3, faulty %4, stray frames %5",
        "请求 %1，应答 %2，无应答 %3，错误 %4，多余帧 %5")
        .arg(counters.requests)
        .arg(counters.answered)
        .arg(counters.timeouts)
        .arg(counters.faulty)
        .arg(counters.strayFrames);
}

// Compares by position up to the shorter list. Group rows, and rows without a valid value on
// either side, never differ. Example: 5000 against 4990 is listed; 5000 against an invalid value
// is not.
std::vector<int> differingRows(const DRV_code_list &rows, const DRV_code_list &reference)
{
    std::vector<int> differing;
    const std::size_t n = std::min(rows.size(), reference.size());
    for (std::size_t i = 0; i < n; ++i) {
        const DRV_code &row = rows[i];
        const DRV_code &other = reference[i];
        if (!row.FirstMenu && row.CurrentValueValid && other.CurrentValueValid
            && row.CurrentValue != other.CurrentValue)
            differing.push_back(int(i));
    }
    return differing;
}

void readForReport(ReportReading &reading, const DRV_data &profile, const QString &language, const transfer::Link &link,
    const faultrec::ReadRegister &readRegister, const std::atomic<bool> *cancel,
    const std::function<void(int done, int total)> &progress)
{
    // Starts from Download steps for every row and drops those already holding a value, so only
    // missing values are read.
    std::vector<transfer::Job::Step> steps = transfer::stepsFor(transfer::Job::Kind::Download, reading.rows);
    std::erase_if(steps,
        [&reading](const transfer::Job::Step &step) { return reading.rows[std::size_t(step.row)].CurrentValueValid; });
    const faultrec::Record empty = faultrec::emptyRecord(profile, language);
    // The empty record sizes the progress total. Example: 10 steps plus a record of 4 columns and
    // 8 rows give a total of 42.
    const int recordCells = empty.columns() * int(empty.rows.size());
    const int total = int(steps.size()) + recordCells;
    int done = 0;
    // A null cancel pointer never cancels.
    auto cancelled = [cancel] { return cancel && cancel->load(); };

    if (!steps.empty()) {
        transfer::Job job(transfer::Job::Kind::Download, steps, link);
        job.cancel = cancel;
        // A failed read leaves the row as it was; rowsWithoutValue counts it later.
        job.onRead = [&reading, &job](int step, const ReadResult &result) {
            if (!result.ok || result.values.isEmpty())
                return;
            DRV_code &row = reading.rows[std::size_t(job.steps()[std::size_t(step)].row)];
            row.CurrentValue = result.values.first();
            row.CurrentValueValid = true;
        };
        job.onProgress = [&](int stepsDone, int) {
            done = stepsDone;
            if (progress)
                progress(done, total);
        };
        job.run();
        // Set to the step count even after an early cancel, so the record's reads count on from
        // there.
        done = int(steps.size());
    }
    // Once cancelled, the record stays empty and no register is read.
    reading.faultRecord = cancelled() ? empty
                                      : faultrec::readRecord(
                                          profile, language,
                                          [&](std::uint16_t address) {
                                              const ReadResult result = readRegister(address);
                                              // Each register read advances progress by one.
                                              if (progress)
                                                  progress(++done, total);
                                              return result;
                                          },
                                          cancelled);
    reading.cancelled = cancelled();

    // Counts non-group rows; this is the denominator of the "missing of parameters" note.
    const int parameters
        = int(std::count_if(reading.rows.begin(), reading.rows.end(), [](const DRV_code &r) { return !r.FirstMenu; }));
    if (const int missing = rowsWithoutValue(reading.rows); missing > 0)
        reading.notRead << uiText("%1 of %2 parameters", "%2 个参数中的 %1 个").arg(missing).arg(parameters);
    if (reading.faultRecord.known) {
        // Record cells the drive did not answer. Example: 32 cells with 30 answered give "2 of the
        // fault record's 32 registers".
        const int unread = recordCells - reading.faultRecord.answered();
        if (unread > 0)
            reading.notRead << uiText("%1 of the fault record's %2 registers", "故障记录 %2 个寄存器中的 %1 个")
                                   .arg(unread)
                                   .arg(recordCells);
    }
    if (reading.cancelled)
        reading.notRead << uiText("(reading was cancelled)", "（读取已取消）");
    // The final call reaches the total even after a cancel, so the bar ends full.
    if (progress)
        progress(total, total);
}

int rowsWithoutValue(const DRV_code_list &rows)
{
    return int(std::count_if(
        rows.begin(), rows.end(), [](const DRV_code &row) { return !row.FirstMenu && !row.CurrentValueValid; }));
}

// The window ends now and starts `minutes` earlier: 10 minutes start 600000 ms before now. It is
// drawn at 1600 by 560 and shown 480 wide in the HTML.
QImage trendPlot(const std::vector<TrendSample> &samples, qint64 nowMsecs, int minutes)
{
    TrendPictureFrame frame;
    frame.fromMsecs = nowMsecs - qint64(minutes) * 60 * 1000;
    frame.toMsecs = nowMsecs;
    frame.referenceMsecs = nowMsecs;
    frame.zeroLabel = uiText("now", "现在");
    frame.size = QSize(1600, 560);
    return drawTrendPicture(samples, { frequencyColumn(uiText("Running frequency", "运行频率")) }, frame);
}

QString serviceReportHtml(const ServiceReport &report)
{
    // Differences are computed once, so the difference table and the starred list always agree.
    const std::vector<int> differing
        = report.reference ? differingRows(report.rows, *report.reference) : std::vector<int> {};
    const std::set<int> marked(differing.begin(), differing.end());
    return headerSection(report) + faultSection(report.faultRecord) + trendSection(report) + captureSection(report)
        + differenceSection(report, differing) + listSection(report, marked);
}

QString writeServiceReportPdf(const QString &path, const ServiceReport &report)
{
    QPdfWriter writer(path);
    writer.setTitle(uiText("Service report", "服务报告") + QLatin1Char(' ') + report.header.model);
    writer.setCreator(DRV_version);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    QTextDocument document;
    QFont font(heiFontFamily());
    font.setPointSizeF(8);
    document.setDefaultFont(font);
    // Resources are added before setHtml so that the img tags find them.
    if (!report.trend.isNull())
        document.addResource(QTextDocument::ImageResource, kTrendImage, report.trend);
    if (!report.capture.isNull())
        document.addResource(QTextDocument::ImageResource, kCaptureImage, report.capture);
    document.setHtml(serviceReportHtml(report));
    document.print(&writer);
    // QPdfWriter reports no errors; an empty or missing file is one.
    if (QFileInfo(path).size() == 0)
        return uiText("cannot write %1", "无法写入 %1").arg(path);
    // An empty string means success.
    return {};
}
