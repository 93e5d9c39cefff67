// vfdctl report against vfd-sim: the PDF a service engineer sends.
#include "cli_fixture.h"
#include "pdf_text.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace clifixture;

// Each test runs vfdctl as a child process. The tests that need a drive start the simulator into
// m_sim, and cleanup stops it after every test function, so no simulator outlives its test.
class TestReportCli : public QObject {
    Q_OBJECT
private slots:
    // The tests that write files put them in m_dir, so a directory that could not be created fails
    // the run before any of them starts.
    void initTestCase() { QVERIFY(m_dir.isValid()); }
    // Runs after each test function, including the tests that start no simulator.
    void cleanup() { stopSimulator(m_sim); }
    void reportOfATrippedDrive();
    void silentDriveStillGivesAReport();
    void noToolkitNoiseUnderCron();
    void outIsRequired();
    void optionsBeforeTheCommandReachTheReport();
    void otherCommandsLoadNoGuiLibrary_data();
    void otherCommandsLoadNoGuiLibrary();
    void missingReportWriterIsAnError();
    void reportHelpNamesVfdctl();

private:
    // Set by startSimulator in the tests that need a drive; ended by stopSimulator in cleanup.
    std::unique_ptr<QProcess> m_sim;
    // One directory for the whole class. Each test writes under a name of its own (report.pdf,
    // silent.pdf, cron.pdf, none.pdf, alone/), so no test reads another's file.
    QTemporaryDir m_dir;
};

void TestReportCli::reportOfATrippedDrive()
{
    // The simulator shows fault 17, which the report must name as "Fault 17: Contactor fault". An
    // empty device path means the simulator did not start.
    const QString device = startSimulator(m_sim, { QStringLiteral("--fault"), QStringLiteral("17") });
    QVERIFY(!device.isEmpty());
    // The reference: the drive's own set with P0-14 changed to 60.00 Hz.
    const QString reference = m_dir.filePath(QStringLiteral("commissioning.txt"));
    // The reference starts as the drive's own parameters, so after the one edit below exactly one
    // parameter differs.
    QCOMPARE(
        vfdctl({ QStringLiteral("download"), QStringLiteral("--out"), reference, QStringLiteral("--port"), device })
            .exitCode,
        0);
    QFile file(reference);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Reading and writing as Latin-1 keeps every byte of the downloaded file, apart from the
    // replaced value.
    QString text = QString::fromLatin1(file.readAll());
    file.close();
    // Checked first because replace() does nothing when the text is absent, and the report would
    // then show no difference at all. The value carries two decimals: 5000 is 50.00 Hz and 6000 is
    // 60.00 Hz, the two columns the row below is matched against.
    QVERIFY(text.contains(QStringLiteral("0xF00E=5000")));
    text.replace(QStringLiteral("0xF00E=5000"), QStringLiteral("0xF00E=6000"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toLatin1());
    file.close();

    const QString pdf = m_dir.filePath(QStringLiteral("report.pdf"));
    const Run run = vfdctl({ QStringLiteral("report"), QStringLiteral("--out"), pdf, QStringLiteral("--reference"),
        reference, QStringLiteral("--port"), device });
    // Exit code 0 comes with every parameter read; the silent drive below gives 1 and a report all
    // the same.
    QCOMPARE(run.exitCode, 0);
    const QString report = pdfText(pdf);
    QVERIFY2(report.contains(QStringLiteral("Service report RB650M")), qPrintable(report.left(2000)));
    // The fault row holds the fault's text followed by two dash cells.
    QVERIFY(report.contains(QRegularExpression(QStringLiteral("Fault code\\s+Fault 17: Contactor fault\\s+—\\s+—"))));
    const int differences = report.indexOf(QStringLiteral("Parameters that differ from commissioning.txt"));
    const int list = report.indexOf(QStringLiteral("Parameter list"));
    // The differences section must exist and come before the parameter list, so the slice between
    // them holds only that section.
    QVERIFY(differences >= 0 && list > differences);
    const QString between = report.mid(differences, list - differences);
    // The drive's value comes first (50.00) and the reference value second (60.00).
    QVERIFY2(between.contains(
                 QRegularExpression(QStringLiteral("P0\\.14\\s+Maximum output frequency\\s+50\\.00\\s+60\\.00"))),
        qPrintable(between));
    // Counts parameter ids of the form P0.14 in the section; only the edited parameter may appear.
    QCOMPARE(between.count(QRegularExpression(QStringLiteral("\\bP\\w\\.\\d\\d\\b"))), 1);
    // The search starts at the list heading: inside the full list, the differing parameter is
    // marked with an asterisk.
    QVERIFY(report.indexOf(QRegularExpression(QStringLiteral("\\*\\s+P0\\.14")), list) > list);
    QVERIFY(!report.contains(QStringLiteral("Could not be read")));
}

void TestReportCli::silentDriveStillGivesAReport()
{
    const QString device = startSimulator(m_sim, { QStringLiteral("--silent") });
    QVERIFY(!device.isEmpty());
    const QString pdf = m_dir.filePath(QStringLiteral("silent.pdf"));
    const Run run
        = vfdctl({ QStringLiteral("report"), QStringLiteral("--out"), pdf, QStringLiteral("--port"), device });
    // The report is still written, but exit code 1 tells a script that the drive did not answer.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("report written; could not be read from the drive")), qPrintable(run.err));
    const QString report = pdfText(pdf);
    QVERIFY(report.contains(QStringLiteral("Service report RB650M")));
    QVERIFY(report.contains(QStringLiteral("Could not be read from the drive:")));
    // Every parameter failed: the count that failed equals the count asked.
    QVERIFY(report.contains(QStringLiteral("526 of 526 parameters")));
    // The fault row says "no answer" instead of a fault.
    QVERIFY(report.contains(QRegularExpression(QStringLiteral("Fault code\\s+no answer"))));
}

// Under cron or ssh there is no XDG_RUNTIME_DIR and no display: the report
// is written and standard error says nothing of the toolkit's surroundings.
void TestReportCli::noToolkitNoiseUnderCron()
{
    const QString device = startSimulator(m_sim);
    QVERIFY(!device.isEmpty());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM is removed as well, so no platform is forced and vfdctl runs in the bare
    // surroundings of a cron job.
    for (const char *name : { "XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("VFD_TEST_CRON"), QStringLiteral("1")); // never an empty environment
    const QString pdf = m_dir.filePath(QStringLiteral("cron.pdf"));
    const Run run = vfdctl({ QStringLiteral("report"), QStringLiteral("--out"), pdf, QStringLiteral("--port"), device },
        60000, environment);
    QCOMPARE(run.exitCode, 0);
    // Both strings appear in the QStandardPaths warning about a missing runtime directory; either
    // one on standard error fails the test.
    QVERIFY2(
        !run.err.contains(QStringLiteral("QStandardPaths")) && !run.err.contains(QStringLiteral("XDG_RUNTIME_DIR")),
        qPrintable(run.err));
    QVERIFY(QFile::exists(pdf));
}

void TestReportCli::outIsRequired()
{
    // Without --out this is a usage error with exit code 2, told apart from the link errors in the
    // other tests, which give 1.
    const Run run = vfdctl({ QStringLiteral("report"), QStringLiteral("--port"), QStringLiteral("/dev/null") });
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains(QStringLiteral("report needs --out FILE")));
}

// vfdctl hands the report to the program that writes it with the command
// line as given, options before the command included.
void TestReportCli::optionsBeforeTheCommandReachTheReport()
{
    const QString pdf = m_dir.filePath(QStringLiteral("early-options.pdf"));
    // The same options as in the other tests, all placed before the command name.
    const Run run = vfdctl({ QStringLiteral("--port"), QStringLiteral("/dev/no-such-port-for-the-report"),
        QStringLiteral("--out"), pdf, QStringLiteral("report") });
    // The port cannot be opened: a link error, not a usage error.
    QCOMPARE(run.exitCode, 1);
    // The port error shows that --port reached the report writer; the missing usage text below
    // shows that --out reached it too.
    QVERIFY2(run.err.contains(QStringLiteral("cannot open /dev/no-such-port-for-the-report: no such port")),
        qPrintable(run.err));
    QVERIFY(!run.err.contains(QStringLiteral("report needs --out FILE")));
}

void TestReportCli::otherCommandsLoadNoGuiLibrary_data()
{
    // Library names are matched as substrings of the loader's listing. Only Qt Core may appear.
    QTest::addColumn<QString>("library");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("Qt Core") << "libQt6Core.so" << true;
    QTest::newRow("Qt GUI") << "libQt6Gui.so" << false;
    QTest::newRow("Qt Widgets") << "libQt6Widgets.so" << false;
    QTest::newRow("Qt Print Support") << "libQt6PrintSupport.so" << false;
}

// Loading the GUI libraries would be most of every command's start-up.
void TestReportCli::otherCommandsLoadNoGuiLibrary()
{
    QFETCH(QString, library);
    QFETCH(bool, loaded);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The dynamic loader lists what the program loads, and stops there.
    environment.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VFDCTL_PATH), {});
    QVERIFY(process.waitForFinished(20000));
    const QString libraries = QString::fromUtf8(process.readAllStandardOutput());
    // libc.so in the listing shows the loader printed its list, so a missing GUI library is not
    // just empty output.
    QVERIFY2(libraries.contains(QStringLiteral("libc.so")), qPrintable(libraries));
    // Whether the library is listed must match the row.
    QCOMPARE(libraries.contains(library), loaded);
}

// A vfdctl copied alone somewhere cannot write a report, and says so.
void TestReportCli::missingReportWriterIsAnError()
{
    // The copy sits in a directory of its own, with nothing beside it.
    const QString alone = m_dir.filePath(QStringLiteral("alone/vfdctl"));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("alone"))));
    QVERIFY(QFile::copy(QStringLiteral(VFDCTL_PATH), alone));
    // The owner-execute bit is added so the copy can be started, whatever permissions the copy
    // kept.
    QVERIFY(QFile::setPermissions(alone, QFile::permissions(alone) | QFile::ExeOwner));
    QProcess process;
    process.start(alone,
        { QStringLiteral("report"), QStringLiteral("--out"), m_dir.filePath(QStringLiteral("none.pdf")),
            QStringLiteral("--port"), QStringLiteral("/dev/null") });
    QVERIFY(process.waitForFinished(20000));
    // Exit code 1, the same as a link error, and no PDF is left behind.
    QCOMPARE(process.exitCode(), 1);
    QVERIFY(QString::fromUtf8(process.readAllStandardError()).contains(QStringLiteral("cannot run the report writer")));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("none.pdf"))));
}

// The report writer speaks as the vfdctl that handed the command over.
void TestReportCli::reportHelpNamesVfdctl()
{
    const Run run = vfdctl({ QStringLiteral("report"), QStringLiteral("--help") });
    QCOMPARE(run.exitCode, 0);
    // VFDCTL_PATH is the path the test started vfdctl by, so the usage line names vfdctl as it was
    // run, not the report writer.
    QVERIFY2(run.out.startsWith(QStringLiteral("Usage: " VFDCTL_PATH " [options]")), qPrintable(run.out));
    QVERIFY(run.out.contains(QStringLiteral("--reference <FILE>")));
}

// The test itself runs on a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestReportCli)
#include "tst_report_cli.moc"
