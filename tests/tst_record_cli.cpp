// vfdctl record against vfd-sim: the CSV file an engineer gets.
#include "cli_fixture.h"

#include <QtTest>

#include <QProcess>

#include <signal.h>

// Each test slot starts its own vfd-sim when it needs one, and cleanup stops it after every test
// function and data row; m_dir lasts for the whole object, so each test writes to its own file
// name. QtTest pairs a _data slot with its test by name, so the slot declared between
// fileIsKeptWhenThePortFails_data and its test does not break that pairing.
class TestRecordCli : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void recordsHeaderAndOneLinePerCycle();
    void interruptedRunKeepsWhatItRecorded_data();
    void interruptedRunKeepsWhatItRecorded();
    void usageErrors_data();
    void usageErrors();
    void portGoneEndsWithACompleteFile();
    void fileIsKeptWhenThePortFails_data();
    void triggeredRecordHoldsTheTripInItsWindow();
    void fileIsKeptWhenThePortFails();

private:
    // Returns the simulated device path, or an empty string when the simulator did not come up;
    // every caller checks for empty before using it.
    QString startSimulator();
    int vfdctl(const QStringList &arguments, QString *err = nullptr);
    // Reads the file as the recorder left it on disk, so the result can be polled while vfdctl is
    // still writing.
    static QStringList csvLines(const QString &path);

    // Owned here; the helpers start and stop the process through this pointer, so only one
    // simulator runs per test.
    std::unique_ptr<QProcess> m_sim;
    QTemporaryDir m_dir;
};

QString TestRecordCli::startSimulator()
{
    // Default simulator for most tests; the trip test passes its own model and fault schedule
    // instead.
    return clifixture::startSimulator(m_sim, { QStringLiteral("--model"), QStringLiteral("RB650M") });
}

int TestRecordCli::vfdctl(const QStringList &arguments, QString *err)
{
    const clifixture::Run run = clifixture::vfdctl(arguments, 30000);
    // err is filled only when the caller asked for it; the exit code is always returned.
    if (err)
        *err = run.err;
    return run.exitCode;
}

QStringList TestRecordCli::csvLines(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file yields an empty list, so QTRY polls keep waiting until the
    // recorder has created the file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // Drops a leading UTF-8 byte order mark so the header compares equal to plain text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.mid(3);
    // Splits on CRLF only: "h\r\na\r\n" gives ["h","a",""], and the trailing empty entry is
    // dropped below, leaving 2 lines; a line with no CRLF yet stays as the last entry.
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TestRecordCli::cleanup()
{
    clifixture::stopSimulator(m_sim);
}

void TestRecordCli::recordsHeaderAndOneLinePerCycle()
{
    const QString device = startSimulator();
    QVERIFY(!device.isEmpty());
    // Run commands from the link, set-point 5000 of 10000 (half of P0-14,
    // 50.00 Hz), run forward: the drive ramps up towards 25.00 Hz.
    QCOMPARE(vfdctl({ "write", "0x0004", "2", "--port", device }), 0);
    QCOMPARE(vfdctl({ "write", "0x1000", "5000", "--port", device }), 0);
    QCOMPARE(vfdctl({ "write", "0x2000", "1", "--port", device }), 0);
    const QString out = m_dir.filePath(QStringLiteral("f.csv"));
    QString err;
    // Twenty cycles with two slots; the header is checked verbatim below, where a repeated column
    // name is told apart by its "[slot N]" suffix.
    QCOMPARE(vfdctl({ "record", "--cycles", "20", "--slots", "2,3", "--out", out, "--port", device }, &err), 0);
    // stderr reports the number of data lines; 20 cycles plus the header give the 21 lines checked
    // next.
    QVERIFY2(err.contains(QStringLiteral("20 lines")), qPrintable(err));
    const QStringList lines = csvLines(out);
    QCOMPARE(lines.size(), 21);
    QCOMPARE(
        lines.first(), QStringLiteral("time,Runing frequency (Hz),Set frequency (Hz),Runing frequency (Hz) [slot 2]"));
    // ISO 8601 local time with milliseconds and a numeric UTC offset; a "Z" suffix or a stamp
    // without milliseconds fails the match.
    const QRegularExpression time(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}[+-]\\d\\d:\\d\\d$"));
    QDateTime previous;
    double firstHz = -1;
    double lastHz = -1;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines.at(i).split(QLatin1Char(','));
        QCOMPARE(cells.size(), 4);
        QVERIFY2(time.match(cells.at(0)).hasMatch(), qPrintable(cells.at(0)));
        const QDateTime stamp = QDateTime::fromString(cells.at(0), Qt::ISODateWithMs);
        // Stamps may repeat but never go back.
        QVERIFY(!previous.isValid() || stamp >= previous);
        previous = stamp;
        // The set frequency is compared as text, so it must be written with exactly two decimals.
        QCOMPARE(cells.at(2), QStringLiteral("25.00"));
        // The frequency rises, and the slot that reads the same register a
        // moment later in the same cycle shows at least as much.
        const double hz = cells.at(1).toDouble();
        // lastHz starts at -1, so the first row always passes the rise check; 25.0 Hz is the
        // ramp's target and is never exceeded.
        QVERIFY2(hz >= lastHz && hz <= 25.0, qPrintable(lines.at(i)));
        const double slotHz = cells.at(3).toDouble();
        // The later read of the same register may have risen a little but by less than 2.0 Hz.
        QVERIFY2(slotHz >= hz && slotHz - hz < 2.0, qPrintable(lines.at(i)));
        if (firstHz < 0)
            firstHz = hz;
        lastHz = hz;
    }
    // A strict rise between the first and last row shows the ramp was really recorded and not one
    // frozen value.
    QVERIFY2(lastHz > firstHz, qPrintable(lines.last()));
}

void TestRecordCli::interruptedRunKeepsWhatItRecorded_data()
{
    QTest::addColumn<int>("signal");
    // clean is false for SIGKILL, which cannot be caught, so exit status and message are checked
    // only for the other two signals.
    QTest::addColumn<bool>("clean");
    QTest::newRow("Ctrl+C") << int(SIGINT) << true;
    QTest::newRow("terminated") << int(SIGTERM) << true;
    QTest::newRow("killed") << int(SIGKILL) << false;
}

void TestRecordCli::interruptedRunKeepsWhatItRecorded()
{
    QFETCH(int, signal);
    QFETCH(bool, clean);
    const QString device = startSimulator();
    QVERIFY(!device.isEmpty());
    // The signal number in the name keeps each row's file apart.
    const QString out = m_dir.filePath(QStringLiteral("run-%1.csv").arg(signal));
    QProcess record;
    // Without --cycles the recording goes on until the process is stopped.
    record.start(QStringLiteral(VFDCTL_PATH), { "record", "--slots", "5", "--out", out, "--port", device });
    QVERIFY(record.waitForStarted(5000));
    // Waits up to 20 s for the header plus at least five data lines before sending the signal.
    QTRY_VERIFY_WITH_TIMEOUT(csvLines(out).size() >= 6, 20000);
    ::kill(pid_t(record.processId()), signal);
    QVERIFY(record.waitForFinished(10000));
    if (clean) {
        QCOMPARE(record.exitStatus(), QProcess::NormalExit);
        QCOMPARE(record.exitCode(), 0);
        QVERIFY(QString::fromUtf8(record.readAllStandardError()).contains(QStringLiteral("lines written")));
    }
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Every line is whole: the file ends with a line end.
    QVERIFY(file.readAll().endsWith("\r\n"));
    const QStringList lines = csvLines(out);
    QCOMPARE(lines.first(), QStringLiteral("time,Runing frequency (Hz),output voltage (V)"));
    for (int i = 1; i < lines.size(); ++i)
        QCOMPARE(lines.at(i).count(QLatin1Char(',')), 2);
}

void TestRecordCli::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // Every row also names port "x"; the expected exit 2 and argument message show the argument
    // error is what gets reported.
    QTest::newRow("no file") << QStringList { "record", "--port", "x" } << "--out is required";
    QTest::newRow("no cycles") << QStringList { "record", "--cycles", "0", "--out", "f.csv", "--port", "x" }
                               << "--cycles takes";
    QTest::newRow("seven slots") << QStringList { "record", "--slots", "1,2,3,4,5,6,7", "--out", "f.csv", "--port",
        "x" } << "at most 6";
    QTest::newRow("bad slot") << QStringList { "record", "--slots", "2,x", "--out", "f.csv", "--port", "x" }
                              << "--slots takes";
    QTest::newRow("stray word") << QStringList { "record", "now", "--out", "f.csv", "--port", "x" } << "no arguments";
    QTest::newRow("unknown trigger") << QStringList { "record", "--trigger", "smoke", "--out", "f.csv", "--port", "x" }
                                     << "--trigger takes";
    QTest::newRow("slot 7") << QStringList { "record", "--trigger", "slot 7 above 3", "--out", "f.csv", "--port", "x" }
                            << "--trigger takes";
    QTest::newRow("negative seconds") << QStringList { "record", "--trigger", "fault", "--before", "-1", "--out",
        "f.csv", "--port", "x" } << "--before and --after take";
    QTest::newRow("seconds without a trigger")
        << QStringList { "record", "--after", "5", "--out", "f.csv", "--port", "x" } << "go with --trigger";
}

void TestRecordCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QString err;
    // Exit 2 marks usage errors, apart from 1 when the port cannot be used and 3 when it vanishes
    // mid-run.
    QCOMPARE(vfdctl(arguments, &err), 2);
    QVERIFY2(err.contains(message), qPrintable(err));
}

// The simulated drive trips 2.5 s after its start: the capture holds the
// second before the trip and the half second after it, and ends the run.
void TestRecordCli::triggeredRecordHoldsTheTripInItsWindow()
{
    // Same model on both sides: the record call below passes --model RX210 too.
    const QString device = clifixture::startSimulator(m_sim,
        { QStringLiteral("--model"), QStringLiteral("RX210"), QStringLiteral("--fault-at"), QStringLiteral("2.5:17") });
    QVERIFY(!device.isEmpty());
    const QString out = m_dir.filePath(QStringLiteral("trip.csv"));
    QString err;
    QCOMPARE(vfdctl({ "record", "--trigger", "fault", "--before", "1", "--after", "0.5", "--model", "RX210", "--out",
                        out, "--port", device },
                 &err),
        0);
    // stderr names the fault code that fired the trigger.
    QVERIFY2(err.contains(QStringLiteral("Fault 17")), qPrintable(err));
    const QStringList lines = csvLines(out);
    QVERIFY2(lines.size() > 5, qPrintable(QString::number(lines.size())));
    const QStringList header = lines.first().split(QLatin1Char(','));
    // With this model the fault code is the last column, read below with section(-1).
    QCOMPARE(header.last(), QStringLiteral("Fault code"));
    const auto timeOf = [](const QString &line) {
        return QDateTime::fromString(line.section(QLatin1Char(','), 0, 0), Qt::ISODateWithMs).toMSecsSinceEpoch();
    };
    int trip = -1;
    for (int i = 1; i < lines.size(); ++i) {
        const QString fault = lines.at(i).section(QLatin1Char(','), -1);
        // The first row whose fault field is neither empty nor "0" is the trip; empty fields are
        // passed over.
        if (trip < 0 && fault != QLatin1String("0") && !fault.isEmpty()) {
            QCOMPARE(fault, QStringLiteral("17"));
            trip = i;
        }
    }
    // Before the trip the fault register read 0 for about a second.
    QVERIFY(trip > 1);
    const qint64 before = timeOf(lines.at(trip)) - timeOf(lines.at(1));
    // --before 1 keeps at most one second before the trip; more than 700 ms allows for the first
    // kept cycle landing late in that window.
    QVERIFY2(before > 700 && before <= 1000, qPrintable(QString::number(before)));
    const qint64 after = timeOf(lines.last()) - timeOf(lines.at(trip));
    // --after 0.5 gives at least 500 ms after the trip; under 1500 ms shows the run ended soon
    // after.
    QVERIFY2(after >= 500 && after < 1500, qPrintable(QString::number(after)));
}

// The adapter is pulled out during a recording: vfdctl ends with exit
// status 3 and the file holds every cycle up to the last, each line whole.
void TestRecordCli::portGoneEndsWithACompleteFile()
{
    const QString device = startSimulator();
    QVERIFY(!device.isEmpty());
    const QString out = m_dir.filePath(QStringLiteral("gone.csv"));
    QProcess record;
    record.start(QStringLiteral(VFDCTL_PATH), { "record", "--slots", "2,3", "--out", out, "--port", device });
    // Header plus at least three data lines before the simulator is stopped.
    QTRY_VERIFY_WITH_TIMEOUT(csvLines(out).size() >= 4, 10000);
    // Stopping the simulator makes the port disappear under the running recorder.
    clifixture::stopSimulator(m_sim);
    QVERIFY(record.waitForFinished(10000));
    QCOMPARE(record.exitCode(), 3);
    QVERIFY2(QString::fromUtf8(record.readAllStandardError())
                 .contains(QStringLiteral("vfdctl: the port %1 is gone\n").arg(device)),
        "no word of the port");
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().endsWith("\r\n"));
    const QStringList lines = csvLines(out);
    QVERIFY(lines.size() >= 4);
    // The header's comma count is the reference, so every line, the last one included, has the
    // same columns.
    const int columns = int(lines.first().count(QLatin1Char(',')));
    for (const QString &line : lines)
        QCOMPARE(int(line.count(QLatin1Char(','))), columns);
    // Cycles with the drive answering hold its values.
    QVERIFY2(!lines.at(1).endsWith(QLatin1Char(',')), qPrintable(lines.at(1)));
}

// A file given with --out is left as it is when the port cannot be opened.
void TestRecordCli::fileIsKeptWhenThePortFails_data()
{
    // true runs a simulator started with --silent.
    QTest::addColumn<bool>("silentDrive"); // else a port that is not there
    QTest::addColumn<QString>("said");
    QTest::newRow("no such port") << false
                                  << "vfdctl: cannot open /nonexistent/ttyNONE: no such port; `vfdctl ports` lists the "
                                     "ports\n";
    QTest::newRow("drive switched off") << true
                                        << "vfdctl: the drive at station 1 does not answer (9600 8N1, time-out 100 "
                                           "ms)\n";
}

// An earlier recording is replaced only when there is a drive to record.
void TestRecordCli::fileIsKeptWhenThePortFails()
{
    QFETCH(bool, silentDrive);
    QFETCH(QString, said);
    const QString out = m_dir.filePath(QStringLiteral("keep.csv"));
    {
        QFile file(out);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier recording\r\n");
    }
    QString port = QStringLiteral("/nonexistent/ttyNONE");
    if (silentDrive) {
        port = clifixture::startSimulator(m_sim, { QStringLiteral("--silent") });
        QVERIFY(!port.isEmpty());
    }
    QString err;
    // Exit 1 for a port that cannot be used; --timeout 100 is the 100 ms the silent-drive message
    // reports.
    QCOMPARE(vfdctl({ "record", "--cycles", "3", "--out", out, "--port", port, "--timeout", "100" }, &err), 1);
    QVERIFY2(err.startsWith(said), qPrintable(err));
    // The closing "left as it was" line is required only for the silent drive; for the missing
    // port only the opening message is checked.
    QVERIFY2(err.endsWith(QStringLiteral("vfdctl: %1 left as it was\n").arg(out)) || !silentDrive, qPrintable(err));
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The earlier file must be byte-for-byte unchanged.
    QCOMPARE(file.readAll(), QByteArray("an earlier recording\r\n"));
}

// Builds main on QCoreApplication, with no GUI, and runs the slots in their declared order.
QTEST_GUILESS_MAIN(TestRecordCli)
#include "tst_record_cli.moc"
