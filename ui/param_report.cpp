/*
 * Builds a parameter report from tempData and writes it as CSV or PDF, and adds an export button
 * whose menu offers both formats. parameterReportLines splits each row's code text into a code and
 * a name. The CSV writer carries the latest group heading into a column of each parameter line
 * after it. The PDF writer turns each group into a shaded heading row of an HTML table, which
 * QTextDocument prints onto A4 pages. listExportTo picks the format from the file suffix, and
 * exportAsked asks for a path, logs any error and shows the outcome.
 */
#include "param_report.h"

#include "catalogue.h"
#include "diag.h"
#include "gui_globals.h"
#include "gui_list.h"
#include "modbus.h"
#include "trend_csv.h"

#include <QFileDialog>
#include <QMenu>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPushButton>
#include <QTextDocument>

namespace {

// "◆ P0 Basic function group" or "├─◆ P0.14 Maximum output frequency":
// the code is the word after the diamond, the name the rest.
std::pair<QString, QString> splitCode(const QString &text)
{
    // Text without the diamond is used whole after trimming.
    const int diamond = text.indexOf(QChar(0x25C6));
    const QString rest = (diamond >= 0 ? text.mid(diamond + 1) : text).trimmed();
    const int blank = rest.indexOf(QLatin1Char(' '));
    // With no blank, the whole rest is the code and the name is empty.
    if (blank < 0)
        return { rest, QString() };
    return { rest.left(blank), rest.mid(blank + 1).trimmed() };
}

QString dateText(const QDateTime &date)
{
    // A fixed 24-hour format, so the date reads the same whatever the locale.
    return date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

QList<ReportLine> parameterReportLines(const std::vector<TTempItem> &rows)
{
    QList<ReportLine> lines;
    lines.reserve(int(rows.size()));
    for (const TTempItem &row : rows) {
        ReportLine line;
        // Group rows are kept as lines, with the flag set, so each writer can lay them out as
        // headings.
        line.group = row.FirstMenu;
        std::tie(line.code, line.name) = splitCode(row.Code);
        line.value = row.CurrentString;
        line.min = row.MinString;
        line.max = row.MaxString;
        line.unit = row.Unit;
        lines << line;
    }
    return lines;
}

QString portSettingsText(const Modbusinis &settings)
{
    // An empty port address gives "not set" instead of the other fields.
    if (settings.Address.isEmpty())
        return uiText("not set", "未设置");
    // Data bits, parity and stop bits are run together with no separator between them.
    return uiText("%1, %2 baud, %3%4%5, station %6", "%1，%2 波特，%3%4%5，站号 %6")
        .arg(settings.Address)
        .arg(settings.BaudRate)
        .arg(settings.DataBits)
        .arg(settings.Parity)
        .arg(settings.StopBits)
        .arg(settings.InverterAddress);
}

ReportHeader currentReportHeader()
{
    return { DRV_data_main.DRV_model_name, QDateTime::currentDateTime(), portSettingsText(Modbusini) };
}

QString parameterReportCsv(const ReportHeader &header, const QList<ReportLine> &lines)
{
    QString text;
    text += csvLine({ uiText("Model", "型号"), header.model });
    text += csvLine({ uiText("Date", "日期"), dateText(header.date) });
    text += csvLine({ uiText("Port settings", "端口设置"), header.port });
    // An empty line separates the header block from the table.
    text += csvLine({});
    text += csvLine({ uiText("Group", "参数组"), uiText("Code", "功能码"), uiText("Name", "名称"),
        uiText("Current Value", "当前值"), uiText("Min", "最小值"), uiText("Max", "最大值"), uiText("Unit", "单位") });
    QString group;
    for (const ReportLine &line : lines) {
        // A group line writes no CSV line of its own; its code and name fill the Group column of
        // the lines that follow, and lines before any group leave that column empty.
        if (line.group) {
            group = line.name.isEmpty() ? line.code : line.code + QLatin1Char(' ') + line.name;
            continue;
        }
        text += csvLine({ group, line.code, line.name, line.value, line.min, line.max, line.unit });
    }
    return text;
}

QString writeParameterReportCsv(const QString &path, const ReportHeader &header, const QList<ReportLine> &lines)
{
    QFile file;
    // openCsvFile returns an error text, which is empty when the file opened.
    if (QString error = openCsvFile(file, path); !error.isEmpty())
        return error;
    const QByteArray bytes = parameterReportCsv(header, lines).toUtf8();
    // A short write or a failed flush returns the file's own error text.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return file.errorString();
    return {};
}

QString writeParameterReportPdf(const QString &path, const ReportHeader &header, const QList<ReportLine> &lines)
{
    QString html;
    // Every text taken from the data is HTML-escaped, so characters such as < or & in a name
    // cannot break the markup or the table.
    html += QStringLiteral("<h2>%1 %2</h2>").arg(uiText("Parameter list", "参数表"), header.model.toHtmlEscaped());
    html += QStringLiteral("<p>%1: %2<br>%3: %4<br>%5: %6</p>")
                .arg(uiText("Model", "型号"), header.model.toHtmlEscaped(), uiText("Date", "日期"),
                    dateText(header.date), uiText("Port settings", "端口设置"), header.port.toHtmlEscaped());
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
                           "<thead><tr style=\"background-color:#d0d4e0\">");
    for (const QString &title : { uiText("Code", "功能码"), uiText("Name", "名称"), uiText("Current Value", "当前值"),
             uiText("Min", "最小值"), uiText("Max", "最大值"), uiText("Unit", "单位") })
        html += QStringLiteral("<th align=\"left\">%1</th>").arg(title);
    html += QStringLiteral("</tr></thead>");
    for (const ReportLine &line : lines) {
        if (line.group) {
            // A group row puts its code in the first cell and spans its name over the other five
            // columns.
            html += QStringLiteral("<tr style=\"background-color:#eceef4\"><td><b>%1</b></td>"
                                   "<td colspan=\"5\"><b>%2</b></td></tr>")
                        .arg(line.code.toHtmlEscaped(), line.name.toHtmlEscaped());
            continue;
        }
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                    .arg(line.code.toHtmlEscaped(), line.name.toHtmlEscaped(), line.value.toHtmlEscaped(),
                        line.min.toHtmlEscaped(), line.max.toHtmlEscaped(), line.unit.toHtmlEscaped());
    }
    html += QStringLiteral("</table>");

    QPdfWriter writer(path);
    writer.setTitle(uiText("Parameter list", "参数表") + QLatin1Char(' ') + header.model);
    writer.setCreator(DRV_version);
    // A4 with 15 mm margins at 300 dpi, and an 8-point font from heiFontFamily for the whole
    // document.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    QTextDocument document;
    QFont font(heiFontFamily());
    font.setPointSizeF(8);
    document.setDefaultFont(font);
    document.setHtml(html);
    document.print(&writer);
    // QPdfWriter reports no errors; an empty or missing file is one.
    if (QFileInfo(path).size() == 0)
        return uiText("cannot write %1", "无法写入 %1").arg(path);
    return {};
}

QString listExportTo(const QString &path)
{
    const ReportHeader header = currentReportHeader();
    const QList<ReportLine> lines = parameterReportLines(tempData);
    // The ".pdf" check ignores case; any other suffix, or none, is written as CSV.
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return writeParameterReportPdf(path, header, lines);
    return writeParameterReportCsv(path, header, lines);
}

namespace {

void exportAsked(QWidget *owner, const char *suffix, const QString &filter)
{
    // An empty model name becomes "drive", so the suggested name reads
    // <model>-parameters-<yyyyMMdd>.<suffix>.
    const QString model
        = DRV_data_main.DRV_model_name.isEmpty() ? QStringLiteral("drive") : DRV_data_main.DRV_model_name;
    const QString suggested
        = QStringLiteral("%1-parameters-%2.%3")
              .arg(model, QDate::currentDate().toString(QStringLiteral("yyyyMMdd")), QString::fromLatin1(suffix));
    QString path
        = QFileDialog::getSaveFileName(owner, uiText("Export parameter list", "导出参数表"), suggested, filter);
    // A cancelled dialog gives an empty path, and nothing is written.
    if (path.isEmpty())
        return;
    // The suffix is added only when the path holds no dot at all.
    if (!path.contains(QLatin1Char('.')))
        path += QLatin1Char('.') + QString::fromLatin1(suffix);
    // Like the parameter file, a failure goes to the diagnostic log.
    const QString error = listExportTo(path);
    if (!error.isEmpty())
        DLOG() << path << error;
    // The outcome is shown on success and on failure, and the error text goes along with it.
    listShowWritten(uiText("Parameter list", "参数表"), path, error);
}

} // namespace

QWidget *addListExportButton(QWidget *side)
{
    auto *button = new QPushButton(uiText("Export List", "导出参数表"), side);
    button->setObjectName(QStringLiteral("exportListButton"));
    auto *menu = new QMenu(button);
    QAction *csv = menu->addAction(uiText("As CSV…", "导出为 CSV…"));
    csv->setObjectName(QStringLiteral("exportListCsv"));
    QAction *pdf = menu->addAction(uiText("As PDF…", "导出为 PDF…"));
    pdf->setObjectName(QStringLiteral("exportListPdf"));
    // With side as the context object, the connections end when side is destroyed; the file dialog
    // opens over side's window.
    QObject::connect(csv, &QAction::triggered, side,
        [side] { exportAsked(side->window(), "csv", uiText("CSV (*.csv)", "CSV 文件 (*.csv)")); });
    QObject::connect(pdf, &QAction::triggered, side,
        [side] { exportAsked(side->window(), "pdf", uiText("PDF (*.pdf)", "PDF 文件 (*.pdf)")); });
    button->setMenu(menu);
    return button;
}
