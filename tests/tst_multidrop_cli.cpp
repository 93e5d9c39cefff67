// Several drives on one line, as an engineer meets them: vfd-sim --stations
// serves them, vfdctl scans the line and backs up, compares and restores
// every drive in turn.
#include "cli_fixture.h"

#include "catalogue.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Parameters of a model that a whole Download reads: its rows below the
// group rows.
int parameterCount(const QString &model)
{
    // An unknown model gives -1, which makes the expected "N parameters saved" line fail to match.
    const DRV_data *profile = DRV_profile_for(model, QStringLiteral("en"));
    if (!profile)
        return -1;
    // Counts only the rows whose FirstMenu is false, leaving out the group header rows. A profile
    // with 3 group rows and 40 others gives 40.
    return static_cast<int>(std::count_if(
        profile->DRV_code->begin(), profile->DRV_code->end(), [](const DRV_code &row) { return !row.FirstMenu; }));
}

QStringList lines(const QString &text)
{
    // SkipEmptyParts drops the empty piece after the final newline, so "a\nb\n" gives the two
    // lines a and b.
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Each test starts its own vfd-sim process with startLine, and cleanup stops it, so no simulator
// outlives its test.
class TestMultidropCli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void scanListsEveryStation_data();
    void scanListsEveryStation();
    void backupOfThreeDrivesComparesClean();
    void silentStationFailsAlone();
    void uploadReachesOnlyItsStation();
    void stationUsageErrors_data();
    void stationUsageErrors();
    void simulatorUsageErrors_data();
    void simulatorUsageErrors();

private:
    QString startLine(const QStringList &arguments);
    // Holds the simulator started by startLine until cleanup stops it.
    std::unique_ptr<QProcess> m_sim;
};

void TestMultidropCli::initTestCase()
{
    // Loads the model catalogue once, so parameterCount can find the profiles.
    DRV_catalogue_init();
}

void TestMultidropCli::cleanup()
{
    clifixture::stopSimulator(m_sim);
}

// Returns the device path the simulator prints, or an empty string when it could not be started,
// which each test checks.
QString TestMultidropCli::startLine(const QStringList &arguments)
{
    return clifixture::startSimulator(m_sim, arguments);
}

void TestMultidropCli::scanListsEveryStation_data()
{
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QStringList>("expected");
    // The simulator serves stations 1, 2 and 5 at 19200 8E1. A scan of stations 1 to 8 over two
    // baud rates and two parities must report only those three and only at that setting. With
    // --first it reports just the first.
    QTest::newRow("every station") << QStringList {}
                                   << QStringList { "found station 1 at 19200 8E1", "found station 2 at 19200 8E1",
                                          "found station 5 at 19200 8E1" };
    QTest::newRow("--first") << QStringList { "--first" } << QStringList { "found station 1 at 19200 8E1" };
}

void TestMultidropCli::scanListsEveryStation()
{
    QFETCH(QStringList, extra);
    QFETCH(QStringList, expected);
    const QString device
        = startLine({ "--stations", "1,2,5", "--model", "RB650M,RX750,RB650M", "--baud", "19200", "--parity", "E" });
    QVERIFY(!device.isEmpty());
    const clifixture::Run run = clifixture::vfdctl(QStringList { "scan", "--port", device, "--stations", "1-8",
                                                       "--bauds", "9600,19200", "--parities", "N,E", "--timeout", "30" }
        + extra);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(lines(run.out), expected);
}

void TestMultidropCli::backupOfThreeDrivesComparesClean()
{
    const QStringList models { "RB650M", "RX750", "RB650M" };
    const QString device = startLine({ "--stations", "1,2,5", "--model", models.join(',') });
    QVERIFY(!device.isEmpty());
    QTemporaryDir dir;
    const QString backup = dir.filePath("line");
    const QStringList drives { "--stations", "1,2,5", "--model", models.join(','), "--port", device };
    // With --out-dir, download writes one file per station. The expected counts come from the
    // catalogue, one per station's model.
    const clifixture::Run download = clifixture::vfdctl(QStringList { "download", "--out-dir", backup } + drives);
    QVERIFY2(download.exitCode == 0, qPrintable(download.err));
    QCOMPARE(lines(download.out),
        (QStringList { QStringLiteral("station 1: %1 parameters saved").arg(parameterCount("RB650M")),
            QStringLiteral("station 2: %1 parameters saved").arg(parameterCount("RX750")),
            QStringLiteral("station 5: %1 parameters saved").arg(parameterCount("RB650M")) }));
    // QDir::Name sorts the names, so the order of the comparison does not depend on the file
    // system.
    QStringList files = QDir(backup).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files, (QStringList { "station-1.txt", "station-2.txt", "station-5.txt" }));
    // Gives an empty array when the file cannot be opened, which the first check below turns into
    // a failure.
    auto bytesOf = [&backup](const char *name) {
        QFile file(QDir(backup).filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Two drives of one model at factory settings, one of another; each
    // drive holds its own station in P8-02.
    QVERIFY(!bytesOf("station-1.txt").isEmpty());
    QVERIFY(bytesOf("station-1.txt").contains("\r\n0xF802=1\r\n"));
    QVERIFY(bytesOf("station-5.txt").contains("\r\n0xF802=5\r\n"));
    // Station 5's file, with its station line rewritten to 1, must equal station 1's file byte for
    // byte. The replace works on the temporary array, not on the file.
    QCOMPARE(bytesOf("station-1.txt"), bytesOf("station-5.txt").replace("\r\n0xF802=5\r\n", "\r\n0xF802=1\r\n"));
    QVERIFY(bytesOf("station-2.txt") != bytesOf("station-1.txt"));

    // Compares each drive against its own file in the directory and must find no difference for
    // any station.
    const clifixture::Run compare = clifixture::vfdctl(QStringList { "compare", "--dir", backup } + drives);
    QVERIFY2(compare.exitCode == 0, qPrintable(compare.err));
    QCOMPARE(lines(compare.out),
        (QStringList { "station 1: no differences", "station 2: no differences", "station 5: no differences" }));
}

void TestMultidropCli::silentStationFailsAlone()
{
    // Station 2 is switched off: nothing on the line answers it.
    const QString device = startLine({ "--stations", "1,3", "--model", "RB650M" });
    QVERIFY(!device.isEmpty());
    QTemporaryDir dir;
    // The list 1-3 includes the missing station 2. The 50 timeout keeps its failure short.
    const clifixture::Run run = clifixture::vfdctl(
        { "download", "--stations", "1-3", "--out-dir", dir.path(), "--timeout", "50", "--port", device });
    // One failing station makes the exit status 1, yet stations 1 and 3 are still saved, in order,
    // and no file is made for station 2.
    QCOMPARE(run.exitCode, 1);
    const QStringList out = lines(run.out);
    QCOMPARE(out.size(), 3);
    const QString saved = QStringLiteral("%1 parameters saved").arg(parameterCount("RB650M"));
    QCOMPARE(out[0], QStringLiteral("station 1: ") + saved);
    QVERIFY2(out[1].startsWith("station 2: ") && out[1].contains("the drive does not answer"), qPrintable(out[1]));
    // Its summary once: not again on standard error.
    QVERIFY2(!run.err.contains(out[1].mid(QStringLiteral("station 2: ").size())), qPrintable(run.err));
    QCOMPARE(out[2], QStringLiteral("station 3: ") + saved);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), (QStringList { "station-1.txt", "station-3.txt" }));
}

void TestMultidropCli::uploadReachesOnlyItsStation()
{
    const QString device = startLine({ "--stations", "1,5", "--model", "RB650M" });
    QVERIFY(!device.isEmpty());
    QTemporaryDir dir;
    // No --model is given, so download and upload must manage both stations without it.
    const QStringList drives { "--stations", "1,5", "--port", device };
    QCOMPARE(clifixture::vfdctl(QStringList { "download", "--out-dir", dir.path() } + drives).exitCode, 0);
    // P0-23, the acceleration time, one step longer in station 5's file.
    const QString path = QDir(dir.path()).filePath("station-5.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromLatin1(file.readAll());
    file.close();
    // The first 0xF017=digits in the file. Every occurrence of that text is then replaced with the
    // value plus one.
    const QRegularExpression acceleration(QStringLiteral("0xF017=(\\d+)"));
    const auto match = acceleration.match(text);
    QVERIFY(match.hasMatch());
    const int before = match.captured(1).toInt();
    text.replace(match.captured(0), QStringLiteral("0xF017=%1").arg(before + 1));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toLatin1());
    file.close();

    // Uploading the directory writes every station's file, and each station gets one summary line.
    const clifixture::Run upload = clifixture::vfdctl(QStringList { "upload", "--dir", dir.path() } + drives);
    QVERIFY2(upload.exitCode == 0, qPrintable(upload.err));
    const QStringList out = lines(upload.out);
    QCOMPARE(out.size(), 2);
    QVERIFY2(out[0].startsWith("station 1: Upload: "), qPrintable(out[0]));
    QVERIFY2(out[1].startsWith("station 5: Upload: "), qPrintable(out[1]));
    // Each summary once: not again on standard error.
    QVERIFY2(!upload.err.contains(QStringLiteral("Upload: ")), qPrintable(upload.err));
    // Reads 0xF017 from one station alone, so station 1 keeps the old value while station 5 has
    // the new one.
    auto valueAt = [&device](const char *station) {
        const clifixture::Run read = clifixture::vfdctl({ "read", "0xF017", "--station", station, "--port", device });
        return read.out.trimmed();
    };
    QVERIFY2(valueAt("5").startsWith(QString::number(before + 1)), qPrintable(valueAt("5")));
    QVERIFY2(valueAt("1").startsWith(QString::number(before)), qPrintable(valueAt("1")));
}

void TestMultidropCli::stationUsageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The port x is no real device. Each row must be refused as usage, with status 2, nothing on
    // standard output and a message on standard error.
    const QStringList port { "--port", "x" };
    // Stations 0 and 248 lie outside the accepted range. The other rows cover a backwards range,
    // an empty item, a station listed twice, a word, a missing directory, clashing options, model
    // lists that do not fit, and bad compare and upload forms.
    QTest::newRow("station 0") << QStringList { "download", "--stations", "0-3", "--out-dir", "d" } + port;
    QTest::newRow("station 248") << QStringList { "download", "--stations", "1,248", "--out-dir", "d" } + port;
    QTest::newRow("backwards") << QStringList { "download", "--stations", "5-1", "--out-dir", "d" } + port;
    QTest::newRow("empty item") << QStringList { "download", "--stations", "1,,2", "--out-dir", "d" } + port;
    QTest::newRow("twice") << QStringList { "download", "--stations", "1-3,2", "--out-dir", "d" } + port;
    QTest::newRow("words") << QStringList { "download", "--stations", "all", "--out-dir", "d" } + port;
    QTest::newRow("no directory") << QStringList { "download", "--stations", "1-3" } + port;
    QTest::newRow("--out with --stations")
        << QStringList { "download", "--stations", "1-3", "--out", "f", "--out-dir", "d" } + port;
    QTest::newRow("--station and --stations")
        << QStringList { "download", "--station", "2", "--stations", "1-3", "--out-dir", "d" } + port;
    QTest::newRow("two models for three")
        << QStringList { "download", "--stations", "1-3", "--model", "RB650M,RX750", "--out-dir", "d" } + port;
    QTest::newRow("unknown model") << QStringList {
        "download", "--stations", "1-2", "--model", "RB650M,RX999", "--out-dir", "d"
    } + port;
    QTest::newRow("compare with a file") << QStringList { "compare", "f", "--stations", "1-3", "--dir", "d" } + port;
    QTest::newRow("compare without --dir") << QStringList { "compare", "--stations", "1-3" } + port;
    QTest::newRow("upload with a bad list") << QStringList { "upload", "--stations", "1-3-5", "--dir", "d" } + port;
}

void TestMultidropCli::stationUsageErrors()
{
    QFETCH(QStringList, arguments);
    const clifixture::Run run = clifixture::vfdctl(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY(!run.err.isEmpty());
}

void TestMultidropCli::simulatorUsageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The simulator must refuse these with status 2 before printing anything on standard output,
    // where its device path would go.
    QTest::newRow("station twice") << QStringList { "--stations", "1,1" };
    QTest::newRow("two models for three") << QStringList { "--stations", "1-3", "--model", "RB650M,RX750" };
    QTest::newRow("--station and --stations") << QStringList { "--station", "2", "--stations", "1,2" };
    QTest::newRow("station 248") << QStringList { "--stations", "1,248" };
}

void TestMultidropCli::simulatorUsageErrors()
{
    QFETCH(QStringList, arguments);
    QProcess sim;
    // VFD_SIM_PATH is a macro that gives the simulator's path as a string literal.
    sim.start(QStringLiteral(VFD_SIM_PATH), arguments);
    QVERIFY(sim.waitForFinished(5000));
    QCOMPARE(sim.exitCode(), 2);
    QVERIFY(sim.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(TestMultidropCli)
#include "tst_multidrop_cli.moc"
