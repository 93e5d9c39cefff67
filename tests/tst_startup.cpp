// Starts the real program and checks what it writes before the event loop.
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void okFirstThenPrefixedLog();
};

void TestStartup::okFirstThenPrefixedLog()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR")); // makes Qt log one line itself
    program.setProcessEnvironment(environment);
    // Takes the program's path from VFD_SERVICE_PATH, given at build time.
    program.start(QStringLiteral(VFD_SERVICE_PATH), QStringList());
    QVERIFY(program.waitForStarted());
    // Waits up to 20 s for a whole line on standard output.
    QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine(), 20000);
    QCOMPARE(program.readLine(), QByteArray("ok\n"));
    // Gives the program time to log more before it is killed; the error output stays readable
    // after the kill.
    QTest::qWait(500);
    program.kill();
    program.waitForFinished();

    // Every line must start with a date, a time and a source:line.
    const QRegularExpression prefix(QStringLiteral(R"(^\d{4}/\d\d/\d\d \d\d:\d\d:\d\d \S+:\d+: )"));
    const QStringList lines = QString::fromUtf8(program.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // At least the line Qt logs itself must be there.
    QVERIFY(!lines.isEmpty());
    for (const QString &line : lines)
        QVERIFY2(prefix.match(line).hasMatch(), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
