// The parameter list as a document: lines, CSV and PDF.
#include "list_fixture.h"

#include "catalogue.h"
#include "modbus.h"
#include "param_report.h"
#include "param_rows.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Builds a five-row profile of two groups and three parameters. One name holds a comma and quotes
// to exercise CSV quoting, and the F5 group uses non-Latin text to exercise UTF-8 output. Values
// are raw register numbers scaled by the step, so 5000 at "0.01" shows as 50.00 and -1000 at "0.1"
// shows as -100.0.
DRV_data smallProfile()
{
    DRV_data p;
    p.DRV_model_name = QStringLiteral("TEST650");
    auto rows = std::make_shared<DRV_code_list>();
    rows->push_back(fixture::group(0xF0, "Basic function group"));
    rows->push_back(fixture::parameter(0xF0, 14, "Maximum output frequency", "0.01", 5000, 60000, "Hz"));
    rows->push_back(fixture::parameter(0xF0, 23, "Acceleration time, \"ramp\" 1", "0.1", 0, 65000, "S"));
    rows->push_back(fixture::group(0xF5, "输入端子"));
    rows->push_back(fixture::parameter(0xF5, 16, "最大输入，脉冲", "0.1", -1000, 1000, "%", true));
    p.DRV_code = rows;
    return p;
}

// Fixed model, timestamp and port text, so the CSV lines and the PDF text can be compared
// literally.
ReportHeader header()
{
    return { QStringLiteral("TEST650"), QDateTime(QDate(2026, 3, 2), QTime(14, 5, 9)),
        QStringLiteral("ttyUSB0, 9600 baud, 8N1, station 1") };
}

// Runs pdftotext with -layout so each table row stays on one text line, writing to standard output
// ("-"). It returns an empty string on timeout or a nonzero exit, which makes the callers' checks
// fail.
QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, QStringLiteral("-") });
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Lines of the text that begin with a parameter code such as P0.14.
int parameterLines(const QString &text)
{
    // Matches leading spaces, then P with a hex digit or P, or A to C with a hex digit, then a
    // dot, two digits and a space. Group lines such as "P0 Basic function group" have no ".dd" and
    // are not counted.
    static const QRegularExpression code(QStringLiteral("^ *(P[0-9A-FP]|[A-C][0-9A-F])\\.\\d\\d "));
    int count = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        count += code.match(line).hasMatch() ? 1 : 0;
    return count;
}

// Reads the page count from pdfinfo's "Pages:" line; gives -1 if the process does not finish
// within 60 s or no such line appears.
int pdfPages(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), { path });
    if (!process.waitForFinished(60000))
        return -1;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(QString::fromUtf8(process.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

class TestParamReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void linesCarryCodeNameAndTexts();
    void portSettingsText();
    void csvHasHeaderAndOneLinePerParameter();
    void csvFileIsUtf8WithBom();
    void pdfHasOneLinePerParameter();
    void pdfOfAWholeModelRunsOverPages();
};

void TestParamReport::initTestCase()
{
    DRV_catalogue_init();
    // Fails the whole run at once when pdftotext is absent, since both PDF tests read their output
    // back through it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("pdftotext (poppler-utils) is needed to read the PDF back");
}

void TestParamReport::linesCarryCodeNameAndTexts()
{
    // Rows keep the profile's order, so index 1 is P0.14 and index 4 is P5.16, and groups F0 and
    // F5 show as P0 and P5. Min 5000 and max 60000 at step 0.01 give 50.00 and 600.00, and the
    // unit column joins step and unit as 0.01Hz.
    std::vector<TTempItem> rows = buildListRows(*smallProfile().DRV_code);
    rows[1].CurrentString = QStringLiteral("50.00");
    const QList<ReportLine> lines = parameterReportLines(rows);
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[0].group);
    QCOMPARE(lines[0].code, QStringLiteral("P0"));
    QCOMPARE(lines[0].name, QStringLiteral("Basic function group"));
    QVERIFY(!lines[1].group);
    QCOMPARE(lines[1].code, QStringLiteral("P0.14"));
    QCOMPARE(lines[1].name, QStringLiteral("Maximum output frequency"));
    QCOMPARE(lines[1].value, QStringLiteral("50.00"));
    QCOMPARE(lines[1].min, QStringLiteral("50.00"));
    QCOMPARE(lines[1].max, QStringLiteral("600.00"));
    QCOMPARE(lines[1].unit, QStringLiteral("0.01Hz"));
    QCOMPARE(lines[4].code, QStringLiteral("P5.16"));
    QCOMPARE(lines[4].name, QStringLiteral("最大输入，脉冲"));
}

void TestParamReport::portSettingsText()
{
    Modbusinis settings;
    settings.Address = QStringLiteral("ttyUSB0");
    settings.BaudRate = 19200;
    settings.DataBits = 8;
    settings.Parity = QStringLiteral("E");
    settings.StopBits = 1;
    settings.InverterAddress = 7;
    // The parity letter sits between data and stop bits, so 8, E, 1 gives 8E1; default-constructed
    // settings read "not set".
    QCOMPARE(::portSettingsText(settings), QStringLiteral("ttyUSB0, 19200 baud, 8E1, station 7"));
    QCOMPARE(::portSettingsText(Modbusinis {}), QStringLiteral("not set"));
}

void TestParamReport::csvHasHeaderAndOneLinePerParameter()
{
    std::vector<TTempItem> rows = buildListRows(*smallProfile().DRV_code);
    rows[2].CurrentString = QStringLiteral("10.0");
    const QString csv = parameterReportCsv(header(), parameterReportLines(rows));
    // After the split come three header pairs, a blank line and the column titles, then one line
    // per parameter with its group in the first column. The ramp name is quoted because it holds a
    // comma, with its inner quotes doubled. The trailing CR LF leaves an empty last element, hence
    // nine.
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.at(0), QStringLiteral("Model,TEST650"));
    QCOMPARE(lines.at(1), QStringLiteral("Date,2026-03-02 14:05:09"));
    QCOMPARE(lines.at(2), QStringLiteral("Port settings,\"ttyUSB0, 9600 baud, 8N1, station 1\""));
    QCOMPARE(lines.at(3), QString());
    QCOMPARE(lines.at(4), QStringLiteral("Group,Code,Name,Current Value,Min,Max,Unit"));
    QCOMPARE(
        lines.at(5), QStringLiteral("P0 Basic function group,P0.14,Maximum output frequency,,50.00,600.00,0.01Hz"));
    QCOMPARE(lines.at(6),
        QStringLiteral("P0 Basic function group,P0.23,\"Acceleration time, \"\"ramp\"\" 1\",10.0,0.0,6500.0,0.1S"));
    QCOMPARE(lines.at(7), QStringLiteral("P5 输入端子,P5.16,最大输入，脉冲,,-100.0,100.0,0.1%"));
    QCOMPARE(lines.at(8), QString()); // the text ends with CR LF
    QCOMPARE(lines.size(), 9);
}

void TestParamReport::csvFileIsUtf8WithBom()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.csv"));
    const QList<ReportLine> lines = parameterReportLines(buildListRows(*smallProfile().DRV_code));
    // An empty return means success. The bytes must start with the UTF-8 byte order mark, and a
    // path inside a missing subdirectory must give a non-empty error.
    QCOMPARE(writeParameterReportCsv(path, header(), lines), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBFModel,TEST650\r\n"));
    QVERIFY(bytes.contains(QStringLiteral("最大输入，脉冲").toUtf8()));
    QVERIFY(!writeParameterReportCsv(dir.filePath(QStringLiteral("no/list.csv")), header(), lines).isEmpty());
}

void TestParamReport::pdfHasOneLinePerParameter()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.pdf"));
    std::vector<TTempItem> rows = buildListRows(*smallProfile().DRV_code);
    rows[1].CurrentString = QStringLiteral("50.00");
    QCOMPARE(writeParameterReportPdf(path, header(), parameterReportLines(rows)), QString());
    const QString text = pdfText(path);
    QVERIFY(text.contains(QStringLiteral("TEST650")));
    QVERIFY(text.contains(QStringLiteral("2026-03-02 14:05:09")));
    QVERIFY(text.contains(QStringLiteral("ttyUSB0, 9600 baud, 8N1, station 1")));
    // Five rows but only three parameter lines. The regex allows any whitespace between columns
    // because layout spacing depends on text widths.
    QCOMPARE(parameterLines(text), 3);
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("P0\\.14\\s+Maximum output frequency\\s+50\\.00\\s+50\\.00"
                                                            "\\s+600\\.00\\s+0\\.01Hz"))));
    QVERIFY(text.contains(QStringLiteral("最大输入，脉冲")));
    QCOMPARE(pdfPages(path), 1);
}

void TestParamReport::pdfOfAWholeModelRunsOverPages()
{
    // Uses a full catalogue model with English names. Every non-group row must appear as exactly
    // one code line, even across page breaks.
    DRV_data *profile = DRV_profile_for(QStringLiteral("RB650M"), QStringLiteral("en"));
    QVERIFY(profile);
    DRV_name_overlay(*profile, QStringLiteral("en"));
    const std::vector<TTempItem> rows = buildListRows(*profile->DRV_code);
    int parameters = 0;
    for (const TTempItem &row : rows)
        parameters += row.FirstMenu ? 0 : 1;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rb650m.pdf"));
    QCOMPARE(writeParameterReportPdf(path, header(), parameterReportLines(rows)), QString());
    const QString text = pdfText(path);
    QCOMPARE(parameterLines(text), parameters);
    QVERIFY(pdfPages(path) > 5);
}

QTEST_MAIN(TestParamReport)
#include "tst_param_report.moc"
