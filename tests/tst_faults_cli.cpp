// vfdctl faults and the fault line of vfdctl poll, against vfd-sim.
#include "cli_fixture.h"

#include <QRegularExpression>
#include <QTest>

using namespace clifixture;

class TestFaultsCli : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls cleanup after every test function, so the simulator that one test started into
    // m_sim is stopped before the next test starts its own.
    void cleanup() { stopSimulator(m_sim); }
    void faultsPrintsTheRecord_data();
    void faultsPrintsTheRecord();
    void silentDriveSaysNoAnswer();
    void pollPrintsTheFaultCode();

private:
    // Holds the vfd-sim process that startSimulator launches for the current test; it is empty
    // again once cleanup has stopped it.
    std::unique_ptr<QProcess> m_sim;
};

// Each row pairs a drive model with one line the faults table must contain. RB650M rows expect the
// value followed by two further columns showing a dash. RX650S rows expect a single value column,
// headed by a line of just "Now".
void TestFaultsCli::faultsPrintsTheRecord_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("line"); // a line of the table, as a pattern
    QTest::newRow("RB650M last fault") << "RB650M"
                                       << "^Fault code +Fault 17: Contactor fault +— +—$";
    QTest::newRow("RB650M frequency at it") << "RB650M"
                                            << "^Frequency \\(Hz\\) +0\\.00 +— +—$";
    QTest::newRow("RB650M status at it") << "RB650M"
                                         << "^Drive status +Stopped +— +—$";
    QTest::newRow("RX650S current fault") << "RX650S"
                                          << "^Fault code +Fault 17: Contactor fault$";
    QTest::newRow("RX650S information") << "RX650S"
                                        << "^Fault information +17$";
    QTest::newRow("RX650S one column") << "RX650S"
                                       << "^ +Now$";
    // The RX210 row checks only that the time of the read is printed in the form YYYY-MM-DD
    // HH:MM:SS.
    QTest::newRow("time of the read") << "RX210"
                                      << "^Read \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$";
}

void TestFaultsCli::faultsPrintsTheRecord()
{
    QFETCH(QString, model);
    QFETCH(QString, line);
    // The simulator is started with fault 17 for the model of the row; an empty device path means
    // it did not come up, and the test stops there.
    const QString device = startSimulator(m_sim, { QStringLiteral("--model"), model, QStringLiteral("--fault"), "17" });
    QVERIFY(!device.isEmpty());
    const Run run
        = vfdctl({ QStringLiteral("faults"), QStringLiteral("--port"), device, QStringLiteral("--model"), model });
    QCOMPARE(run.exitCode, 0);
    // MultilineOption lets ^ and $ match at each line break, so the pattern must match one whole
    // line of the output rather than the whole text; on failure the full output is printed.
    const QRegularExpression pattern(line, QRegularExpression::MultilineOption);
    QVERIFY2(pattern.match(run.out).hasMatch(), qPrintable(run.out));
    // With a simulator that answers, no cell of the table may read "no answer".
    QVERIFY(!run.out.contains(QStringLiteral("no answer")));
}

void TestFaultsCli::silentDriveSaysNoAnswer()
{
    // A silent simulator answers nothing: the command must exit with 1, every column of the fault
    // code row must say "no answer", and stderr must count 27 registers that did not answer.
    const QString device = startSimulator(m_sim, { QStringLiteral("--silent") });
    QVERIFY(!device.isEmpty());
    const Run run = vfdctl({ QStringLiteral("faults"), QStringLiteral("--port"), device });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^Fault code +no answer +no answer +no answer$"), QRegularExpression::MultilineOption)
                 .match(run.out)
                 .hasMatch(),
        qPrintable(run.out));
    QVERIFY(run.err.contains(QStringLiteral("27 of the record's registers did not answer")));
}

void TestFaultsCli::pollPrintsTheFaultCode()
{
    const QString device = startSimulator(m_sim, { QStringLiteral("--fault"), QStringLiteral("17") });
    QVERIFY(!device.isEmpty());
    const Run run = vfdctl(
        { QStringLiteral("poll"), QStringLiteral("--cycles"), QStringLiteral("3"), QStringLiteral("--port"), device });
    QCOMPARE(run.exitCode, 0);
    // Splitting on newlines makes the count compare whole lines, so a line that only contains the
    // fault text among other words is not counted.
    const QStringList lines = run.out.split(QLatin1Char('\n'));
    // Once, though every cycle reads it.
    QCOMPARE(lines.count(QStringLiteral("fault 17: Contactor fault")), 1);
    QVERIFY(lines.contains(QStringLiteral("lamp ERR on")));
}

QTEST_GUILESS_MAIN(TestFaultsCli)
#include "tst_faults_cli.moc"
