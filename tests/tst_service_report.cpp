// The service report's content and PDF, without a drive: the readings are
// given, or come from a link that stands in for the drive.
#include "catalogue.h"
#include "gui_globals.h"
#include "master.h"
#include "param_rows.h"
#include "pdf_text.h"
#include "service_report.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Dereferences the profile found by its global name with no check, so the name must be one the
// catalogue holds; the list comes back by value, so a test may change its copy freely.
DRV_code_list rowsOf(const char *profile)
{
    return *DRV_profile_by_global_name(QString::fromLatin1(profile))->DRV_code;
}

// Skips menu rows and matches the parameter code as the list shows it, such as "P0.14"; the index
// counts menu rows too, and -1 means no row has that code.
int indexOf(const DRV_code_list &rows, const char *code)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].FirstMenu && listParameterCode(rows[i]) == QLatin1String(code))
            return int(i);
    }
    return -1;
}

// The code must be in the list.
void setValue(DRV_code_list &rows, const char *code, std::uint16_t value)
{
    DRV_code &row = rows[std::size_t(indexOf(rows, code))];
    row.CurrentValue = value;
    // Without the valid flag the value would not count for the report or the comparison.
    row.CurrentValueValid = true;
}

// Stands for a read that got no answer: the result is left as constructed and carries only the
// timeout text.
ReadResult silence(std::uint16_t)
{
    ReadResult result;
    result.error = ModbusMaster::timeoutText();
    return result;
}

// A link on which nothing answers.
transfer::Link silentLink()
{
    // Every part of the link answers nothing: reads and writes time out, and the block limit is 0.
    transfer::Link link;
    link.read = [](std::uint16_t address, int) { return silence(address); };
    link.write = [](std::uint16_t, std::uint16_t) { return ModbusMaster::timeoutText(); };
    link.blockLimit = [] { return 0; };
    link.limitBlocks = [](int) {};
    return link;
}

// The header, time and link counters are fixed so that the PDF tests can search for them.
ServiceReport reportOf(const DRV_code_list &rows)
{
    ServiceReport report;
    report.header = { QStringLiteral("RB650M"), QDateTime(QDate(2026, 12, 16), QTime(10, 0)),
        QStringLiteral("ttyUSB0, 9600 baud, 8N1, station 1") };
    report.linkCounters = QStringLiteral("requests 3, answered 3, no answer 0, faulty 0, stray frames 0");
    report.rows = rows;
    // Value texts must be refreshed from the rows before the report lines are built, or the lines
    // would lack the values.
    std::vector<TTempItem> items = buildListRows(rows);
    refreshValueTexts(items, rows);
    report.lines = parameterReportLines(items);
    return report;
}

} // namespace

// Each private slot is a test case run by QTest; m_dir holds the PDFs the tests write and is
// removed with the object.
class TestServiceReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void differingRows_data();
    void differingRows();
    void pdfHoldsModelFaultsAndDifferences();
    void withoutReferenceNothingIsMarked();
    void silentDriveStillGivesAReport();
    void trendPlotOfTheLastTenMinutes();
    void trendPlotBreaksWhereNothingWasRead_data();
    void trendPlotBreaksWhereNothingWasRead();
    void reportSaysWhenThereIsNothingToPlot();
    void lastTripCaptureIsInTheReport();
    void cancelledReadingSaysSo();

private:
    QTemporaryDir m_dir;
};

void TestServiceReport::initTestCase()
{
    // The catalogue must be loaded before any profile lookup; the English language and name
    // overlay give the names that the PDF checks look for, such as "Maximum output frequency".
    DRV_catalogue_init();
    DRV_language = QStringLiteral("en");
    DRV_name_overlay(*DRV_profile_by_global_name(QStringLiteral("RX650")), QStringLiteral("en"));
    QVERIFY(m_dir.isValid());
}

void TestServiceReport::differingRows_data()
{
    // A value or reference of -1 leaves the row unset, which is how the last two cases get a row
    // with no value on one side.
    QTest::addColumn<int>("value"); // -1: no value
    QTest::addColumn<int>("reference");
    QTest::addColumn<bool>("differs");
    QTest::newRow("other value") << 5000 << 6000 << true;
    QTest::newRow("same value") << 5000 << 5000 << false;
    QTest::newRow("reference without it") << 5000 << -1 << false;
    QTest::newRow("not read") << -1 << 6000 << false;
}

void TestServiceReport::differingRows()
{
    QFETCH(int, value);
    QFETCH(int, reference);
    QFETCH(bool, differs);
    DRV_code_list rows = rowsOf("RX650");
    DRV_code_list other = rows;
    if (value >= 0)
        setValue(rows, "P0.14", std::uint16_t(value));
    if (reference >= 0)
        setValue(other, "P0.14", std::uint16_t(reference));
    // A row differs only when both lists hold a value for it and the values differ; the index is
    // the row's position in rows, menu rows included.
    const std::vector<int> expected = differs ? std::vector<int> { indexOf(rows, "P0.14") } : std::vector<int> {};
    QCOMPARE(::differingRows(rows, other), expected);
}

void TestServiceReport::pdfHoldsModelFaultsAndDifferences()
{
    DRV_code_list rows = rowsOf("RX650");
    // 5000 is shown as 50.00 in the report; P0.23 is given the same value in both lists, so it
    // must not be marked.
    setValue(rows, "P0.14", 5000);
    setValue(rows, "P0.23", 200);
    DRV_code_list reference = rows;
    setValue(reference, "P0.14", 6000);
    ServiceReport report = reportOf(rows);
    report.reference = reference;
    report.referenceName = QStringLiteral("commissioning.txt");
    // The fault record is read through this lambda: 0x7000 answers 17, 0x7003 answers 4210, shown
    // as 42.10 Hz, and every other address answers 0.
    report.faultRecord = faultrec::readRecord(
        *DRV_profile_by_global_name(QStringLiteral("RX650")), QStringLiteral("en"), [](std::uint16_t address) {
            ReadResult result;
            result.ok = true;
            result.values = { std::uint16_t(address == 0x7000 ? 17 : address == 0x7003 ? 4210 : 0) };
            return result;
        });
    const QString path = m_dir.filePath(QStringLiteral("report.pdf"));
    // An empty string means the PDF was written.
    QCOMPARE(writeServiceReportPdf(path, report), QString());
    const QString text = pdfText(path);
    QVERIFY2(!text.isEmpty(), "pdftotext gave nothing");
    QVERIFY(text.contains(QStringLiteral("Service report RB650M")));
    QVERIFY(text.contains(QStringLiteral("ttyUSB0, 9600 baud, 8N1, station 1")));
    QVERIFY(text.contains(QStringLiteral("requests 3, answered 3")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Fault code\\s+Fault 17: Contactor fault\\s+—\\s+—"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Frequency \\(Hz\\)\\s+42\\.10"))));
    // The difference first, with both values; then the whole list, the row marked.
    const int differences = text.indexOf(QStringLiteral("Parameters that differ from commissioning.txt"));
    // The full list must come after the differences, so the text between the two headings holds
    // only the differing rows.
    const int list = text.indexOf(QStringLiteral("Parameter list"));
    QVERIFY(differences >= 0 && list > differences);
    const QString between = text.mid(differences, list - differences);
    // The differing row shows its own 50.00 and then the reference's 60.00.
    QVERIFY2(between.contains(
                 QRegularExpression(QStringLiteral("P0\\.14\\s+Maximum output frequency\\s+50\\.00\\s+60\\.00"))),
        qPrintable(between));
    QVERIFY(!between.contains(QStringLiteral("P0.23")));
    // The search starts at the list heading, so only a marker inside the full list counts.
    QVERIFY(text.indexOf(QRegularExpression(QStringLiteral("\\*\\s+P0\\.14")), list) > list);
    QVERIFY(text.indexOf(QRegularExpression(QStringLiteral("\\*\\s+P0\\.23")), list) < 0);
    QVERIFY(!text.contains(QStringLiteral("Could not be read")));
}

void TestServiceReport::withoutReferenceNothingIsMarked()
{
    DRV_code_list rows = rowsOf("RX650");
    setValue(rows, "P0.14", 5000);
    const QString path = m_dir.filePath(QStringLiteral("plain.pdf"));
    // No reference is set on this report, so nothing can be marked.
    QCOMPARE(writeServiceReportPdf(path, reportOf(rows)), QString());
    const QString text = pdfText(path);
    QVERIFY(text.contains(QStringLiteral("No reference to compare with")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("P0\\.14\\s+Maximum output frequency\\s+50\\.00"))));
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("\\*\\s+P0\\."))));
}

void TestServiceReport::silentDriveStillGivesAReport()
{
    const DRV_data &profile = *DRV_profile_by_global_name(QStringLiteral("RX650"));
    ReportReading reading;
    // All rows start unread; only P0.14 is then given a value, so readForReport leaves it out.
    reading.rows = *profile.DRV_code;
    for (DRV_code &row : reading.rows)
        row.CurrentValueValid = false;
    setValue(reading.rows, "P0.14", 5000); // known before: not asked again
    int lastDone = 0;
    int lastTotal = 0;
    // The silent link serves the parameters and silence serves the fault record; there is no
    // cancel flag, and the callback keeps the last progress it was given.
    readForReport(reading, profile, QStringLiteral("en"), silentLink(), silence, nullptr, [&](int done, int total) {
        lastDone = done;
        lastTotal = total;
    });
    // 526 parameters less the one already known gives 525, and the fault record adds 27 registers:
    // 552 steps.
    QCOMPARE(lastTotal, 525 + 27);
    QCOMPARE(lastDone, lastTotal); // the progress reaches its end though the drive gave up early
    QCOMPARE(reading.notRead,
        QStringList(
            { QStringLiteral("525 of 526 parameters"), QStringLiteral("27 of the fault record's 27 registers") }));
    ServiceReport report = reportOf(reading.rows);
    report.faultRecord = reading.faultRecord;
    report.notRead = reading.notRead;
    const QString path = m_dir.filePath(QStringLiteral("silent.pdf"));
    QCOMPARE(writeServiceReportPdf(path, report), QString());
    const QString text = pdfText(path);
    QVERIFY(text.contains(QStringLiteral("Could not be read from the drive:")));
    QVERIFY(text.contains(QStringLiteral("525 of 526 parameters")));
    // Each fault record column shows "no answer" when nothing was read.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Fault code\\s+no answer\\s+no answer\\s+no answer"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("P0\\.14\\s+Maximum output frequency\\s+50\\.00"))));
}

void TestServiceReport::trendPlotOfTheLastTenMinutes()
{
    // A fixed now keeps the ten-minute window apart from the real clock.
    const qint64 now = 1'800'000'000'000;
    std::vector<TrendSample> samples;
    // No samples gives a null image, and a sample only from before the window, eleven minutes
    // back, gives one too.
    QVERIFY(trendPlot(samples, now).isNull());
    TrendSample old;
    old.msecsSinceEpoch = now - 11 * 60 * 1000; // before the ten minutes
    old.frequency = 5000;
    old.valid = 1;
    samples.push_back(old);
    QVERIFY(trendPlot(samples, now).isNull());
    TrendSample recent = old;
    // One sample a minute ago is enough for a plot.
    recent.msecsSinceEpoch = now - 60 * 1000;
    samples.push_back(recent);
    const QImage plot = trendPlot(samples, now);
    QVERIFY(!plot.isNull());
    QVERIFY(plot.width() > plot.height());
}

// Pixels of the running frequency's colour in columns from x0 to x1.
static int linePixels(const QImage &image, int x0, int x1)
{
    // A pixel counts when its channel differences from this colour add up to under 40, which also
    // takes in softened edges.
    const QColor colour(0x1F, 0x4E, 0xB4);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = x0; x < x1; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            count += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                    + std::abs(pixel.blue() - colour.blue())
                < 40;
        }
    }
    return count;
}

void TestServiceReport::trendPlotBreaksWhereNothingWasRead_data()
{
    QTest::addColumn<bool>("answered"); // the drive answered between the two runs
    QTest::addColumn<bool>("polled"); // the program polled at all between them
    QTest::newRow("read all along") << true << true;
    QTest::newRow("no answer") << false << true;
    QTest::newRow("not polled") << false << false;
}

void TestServiceReport::trendPlotBreaksWhereNothingWasRead()
{
    QFETCH(bool, answered);
    QFETCH(bool, polled);
    // Samples every 500 ms from ten minutes back to now make 1201; the middle runs from the second
    // to the eighth minute.
    const qint64 now = 1'800'000'000'000;
    const qint64 start = now - 10 * 60 * 1000;
    std::vector<TrendSample> samples;
    // 25 Hz for the first and the last two minutes, and between them
    // readings, failed reads or nothing.
    for (qint64 t = start; t <= now; t += 500) {
        const bool middle = t > start + 2 * 60 * 1000 && t < now - 2 * 60 * 1000;
        // Without polling the middle holds no samples at all, which is a gap rather than failed
        // reads.
        if (middle && !polled)
            continue;
        TrendSample sample;
        sample.msecsSinceEpoch = t;
        sample.frequency = 2500;
        // A failed read is kept as a sample with valid 0.
        sample.valid = middle && !answered ? 0 : 1;
        samples.push_back(sample);
    }
    const QImage plot = trendPlot(samples, now);
    QVERIFY(!plot.isNull());
    // The plot spans the picture's width but for its margins: the middle
    // fifth lies well inside the middle six minutes.
    const int middleLine = linePixels(plot, plot.width() * 2 / 5, plot.width() * 3 / 5);
    // From x 170 to a fifth of the width lies inside the first two minutes, which every case reads
    // at 25 Hz.
    QVERIFY(linePixels(plot, 170, plot.width() / 5) > 0);
    // Only answered reads draw the line: failed reads and missing samples both leave the middle
    // empty.
    QVERIFY2(answered ? middleLine > 0 : middleLine == 0, qPrintable(QString::number(middleLine)));
}

void TestServiceReport::reportSaysWhenThereIsNothingToPlot()
{
    // reportOf leaves the trend image null, so the report says there is nothing to plot.
    ServiceReport report = reportOf(rowsOf("RX650"));
    const QString noPlot = serviceReportHtml(report);
    QVERIFY(noPlot.contains(QStringLiteral("No readings of the drive in the last ten minutes")));
    // Any image that is not null removes the sentence.
    report.trend = QImage(100, 50, QImage::Format_RGB32);
    QVERIFY(!serviceReportHtml(report).contains(QStringLiteral("No readings of the drive")));
}

void TestServiceReport::lastTripCaptureIsInTheReport()
{
    ServiceReport report = reportOf(rowsOf("RX650"));
    QVERIFY(!serviceReportHtml(report).contains(QStringLiteral("Last trip capture")));
    // The section appears only once a capture image is set; its title goes into the HTML as given.
    report.capture = QImage(400, 250, QImage::Format_RGB32);
    report.capture.fill(Qt::red);
    report.captureTitle = QStringLiteral("Fault 17  ·  RB650M  ·  station 1  ·  2026-12-16 09:58:00.000");
    const QString html = serviceReportHtml(report);
    QVERIFY(html.contains(QStringLiteral("Last trip capture")));
    QVERIFY(html.contains(QStringLiteral("Fault 17  ·  RB650M")));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    QCOMPARE(writeServiceReportPdf(pdf, report), QString());
    QVERIFY(pdfText(pdf).contains(QStringLiteral("Last trip capture")));
}

void TestServiceReport::cancelledReadingSaysSo()
{
    const DRV_data &profile = *DRV_profile_by_global_name(QStringLiteral("RX650S"));
    ReportReading reading;
    reading.rows = *profile.DRV_code;
    for (DRV_code &row : reading.rows)
        row.CurrentValueValid = false;
    // The flag is set before the call, so no register should be asked at all.
    const std::atomic<bool> cancel { true };
    int reads = 0;
    transfer::Link link = silentLink();
    // Link reads and fault record reads add to the same counter, so 0 proves that neither was
    // called.
    link.read = [&reads](std::uint16_t address, int) {
        ++reads;
        return silence(address);
    };
    readForReport(reading, profile, QStringLiteral("en"), link,
        [&reads](std::uint16_t address) {
            ++reads;
            return silence(address);
        },
        &cancel, {});
    QCOMPARE(reads, 0);
    QVERIFY(reading.cancelled);
    QCOMPARE(reading.notRead.last(), QStringLiteral("(reading was cancelled)"));
    QCOMPARE(reading.faultRecord.answered(), 0);
    // For this profile the second entry counts the fault record's 2 registers, all of them unread.
    QCOMPARE(reading.notRead.at(1), QStringLiteral("2 of the fault record's 2 registers"));
}

// Creates the application and runs initTestCase before the other slots.
QTEST_MAIN(TestServiceReport)
#include "tst_service_report.moc"
