// Finding a drive: the order of the tries, the option lists, and scans of
// a simulated drive at other settings than the defaults and of a silent line.
#include "tst_link_fixture.h"

#include "scan.h"

#include <QtTest>

using namespace std::chrono_literals;

// Lets scan::Line serve as a QTest data column, as in tryTimeoutCoversTheRequest_data.
Q_DECLARE_METATYPE(scan::Line)

namespace {

// Long enough for an answer on a busy machine; tries that must stay
// unanswered use a shorter one.
constexpr std::chrono::milliseconds kAnswerTimeout { 30 };

// The arguments come in a different order from scan::Line's fields (rate, data bits, parity, stop
// bits). With the defaults, line(9600, 'N') is 9600 8N1.
scan::Line line(int baud, char parity, int dataBits = 8, int stopBits = 1)
{
    return { baud, dataBits, parity, stopBits };
}

// The text form of each line, so a failing QCOMPARE prints readable settings.
QStringList texts(const QList<scan::Line> &lines)
{
    QStringList out;
    for (const auto &l : lines)
        out << scan::lineText(l);
    return out;
}

// Records the tries and the drives found; cancels after a number of tries.
class Recorder final : public scan::Listener {
public:
    // The try's index is unused. total keeps the last count scan::run announced, which
    // silentLineFindsNothingAfterEveryTry checks against the tries made.
    void trying(std::size_t, std::size_t total, const scan::Try &attempt) override
    {
        tries.push_back(attempt);
        totals = total;
        // The flag goes up during the try that reaches the count: the third try, with cancelAfter
        // 3.
        if (cancelAfter && tries.size() >= cancelAfter)
            cancel = true;
    }
    void found(const scan::Hit &hit) override { hits.push_back(hit); }

    std::vector<scan::Try> tries;
    std::vector<scan::Hit> hits;
    std::size_t totals = 0;
    // Zero means never cancel.
    std::size_t cancelAfter = 0;
    std::atomic<bool> cancel { false };
};

} // namespace

class TestScan : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void linesCurrentFirstEachOnce();
    void stationsCurrentFirst_data();
    void stationsCurrentFirst();
    void parsedLists_data();
    void parsedLists();
    void orderMostLikelyFirst();
    void usualStationsEndAt32_data();
    void usualStationsEndAt32();
    void tryTimeoutCoversTheRequest_data();
    void tryTimeoutCoversTheRequest();
    void findsDriveAtOtherSettings();
    void afterAHitOnlyThatSettingIsTried();
    void firstOnlyStopsAtTheFirstDrive();
    void lateDriveNeverAtAWrongSetting_data();
    void lateDriveNeverAtAWrongSetting();
    void lateDriveFoundAtItsOwnSetting();
    void lateAnswerAloneIsNoFind();
    void silentLineFindsNothingAfterEveryTry();
    void cancelStops();
    void portThatCannotBeOpened();
    void foundLine();

private:
    DRV_data m_profile;
};

void TestScan::initTestCase()
{
    fixture::shortenTimings();
    m_profile = fixture::profile();
    setActiveProfile(m_profile);
}

void TestScan::linesCurrentFirstEachOnce()
{
    const QList<scan::Line> lines = scan::linesToTry(line(19200, 'E'), { 9600, 19200 }, { 'N', 'E' });
    // The current line comes first, then each rate with each parity in the order given, skipping
    // the one already tried: 19200 8E1, then 9600 with N and E, then 19200 N.
    QCOMPARE(texts(lines), (QStringList { "19200 8E1", "9600 8N1", "9600 8E1", "19200 8N1" }));
    // The defaults: every common rate with every parity, the current one first.
    const QList<scan::Line> all = scan::linesToTry(line(9600, 'N'), scan::commonBaudRates(), scan::commonParities());
    // Every combination of the common rates and parities, none repeated.
    QCOMPARE(all.size(), 21);
    QCOMPARE(scan::lineText(all.first()), QStringLiteral("9600 8N1"));
    QCOMPARE(scan::lineText(all.at(1)), QStringLiteral("9600 8E1"));
    QCOMPARE(scan::lineText(all.last()), QStringLiteral("2400 8O1"));
    // Data and stop bits of the current setting are kept.
    QCOMPARE(
        scan::lineText(scan::linesToTry(line(4800, 'O', 7, 2), { 2400 }, { 'N' }).last()), QStringLiteral("2400 7N2"));
}

void TestScan::stationsCurrentFirst_data()
{
    QTest::addColumn<QList<int>>("wanted");
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("order");
    // The current station goes first when it is wanted; a current station outside the list is not
    // added.
    QTest::newRow("current among them") << QList<int> { 1, 2, 3, 4 } << 3 << QList<int> { 3, 1, 2, 4 };
    QTest::newRow("current not among them") << QList<int> { 5, 6 } << 1 << QList<int> { 5, 6 };
    // Repeats are dropped and the rest follow in ascending order after the current station: {9, 2,
    // 9, 4} with current 4 gives 4, 2, 9.
    QTest::newRow("unordered, repeated") << QList<int> { 9, 2, 9, 4 } << 4 << QList<int> { 4, 2, 9 };
}

void TestScan::stationsCurrentFirst()
{
    QFETCH(QList<int>, wanted);
    QFETCH(int, current);
    QFETCH(QList<int>, order);
    // Built as the uint8_t list that stationsToTry takes.
    std::vector<std::uint8_t> stations;
    for (int s : wanted)
        stations.push_back(static_cast<std::uint8_t>(s));
    QList<int> got;
    for (std::uint8_t s : scan::stationsToTry(stations, static_cast<std::uint8_t>(current)))
        got << s;
    QCOMPARE(got, order);
}

void TestScan::parsedLists_data()
{
    QTest::addColumn<QString>("stations");
    QTest::addColumn<int>("count"); // -1: refused
    // Stations run from 1 to 247; 0 and 248 are refused.
    QTest::newRow("all") << "1-247" << 247;
    // 1, 5 and 7 to 9 make five stations.
    QTest::newRow("list and ranges") << "1,5,7-9" << 5;
    QTest::newRow("one") << "7" << 1;
    QTest::newRow("zero") << "0-3" << -1;
    QTest::newRow("248") << "1-248" << -1;
    // A range must not run backwards, and an item is either one number or one range with two ends.
    QTest::newRow("backwards") << "9-7" << -1;
    QTest::newRow("words") << "one" << -1;
    QTest::newRow("empty item") << "1,,2" << -1;
    QTest::newRow("three ends") << "1-2-3" << -1;
}

void TestScan::parsedLists()
{
    QFETCH(QString, stations);
    QFETCH(int, count);
    const auto parsed = scan::parseStations(stations);
    // A refusal shows as an empty optional.
    QCOMPARE(parsed.has_value(), count >= 0);
    if (parsed)
        QCOMPARE(int(parsed->size()), count);
    // Rate and parity parsing is checked once per row as well. A word or a sign makes the whole
    // rate list refused.
    QCOMPARE(scan::parseBaudRates(QStringLiteral("9600,19200")), (QList<int> { 9600, 19200 }));
    QVERIFY(!scan::parseBaudRates(QStringLiteral("9600,fast")));
    QVERIFY(!scan::parseBaudRates(QStringLiteral("-9600")));
    // Parities are taken in either case and stored as upper case; M is refused.
    QCOMPARE(scan::parseParities(QStringLiteral("n,E")), (QList<char> { 'N', 'E' }));
    QVERIFY(!scan::parseParities(QStringLiteral("N,M")));
}

void TestScan::orderMostLikelyFirst()
{
    scan::Plan plan;
    plan.lines = { line(9600, 'N'), line(19200, 'E') };
    // stationsToTry puts 3 first, giving {3, 1, 2, 40, 41}. order() tries the first station at
    // every line before any other station.
    plan.stations = scan::stationsToTry({ 1, 2, 3, 40, 41 }, 3);
    const std::vector<scan::Try> tries = scan::order(plan);
    const std::vector<scan::Try> expected {
        { line(9600, 'N'), 3 },
        { line(19200, 'E'), 3 }, // the current station at every setting
        { line(9600, 'N'), 1 },
        { line(9600, 'N'), 2 }, // then the usual range, setting by setting
        { line(19200, 'E'), 1 },
        { line(19200, 'E'), 2 },
        { line(9600, 'N'), 40 },
        { line(9600, 'N'), 41 }, // then the rest
        { line(19200, 'E'), 40 },
        { line(19200, 'E'), 41 },
    };
    QVERIFY(tries == expected);
}

void TestScan::usualStationsEndAt32_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<bool>("usual"); // tried at every setting before the rest
    QTest::newRow("31") << 31 << true;
    QTest::newRow("32, the last usual one") << 32 << true;
    QTest::newRow("33") << 33 << false;
}

void TestScan::usualStationsEndAt32()
{
    QFETCH(int, station);
    QFETCH(bool, usual);
    scan::Plan plan;
    plan.lines = { line(9600, 'N'), line(19200, 'E') };
    // Station 1 comes first and is tried at every line, and 200 always falls in the rest. A middle
    // station of 32 or less is tried at both lines before 200. At 33 it joins 200, and the rest
    // goes line by line: the station then 200 at 9600 8N1, then both at 19200 8E1.
    plan.stations = { 1, std::uint8_t(station), 200 };
    const std::vector<scan::Try> tries = scan::order(plan);
    const std::vector<scan::Try> expectedUsual {
        { line(9600, 'N'), 1 },
        { line(19200, 'E'), 1 },
        { line(9600, 'N'), std::uint8_t(station) },
        { line(19200, 'E'), std::uint8_t(station) },
        { line(9600, 'N'), 200 },
        { line(19200, 'E'), 200 },
    };
    const std::vector<scan::Try> expectedRest {
        { line(9600, 'N'), 1 },
        { line(19200, 'E'), 1 },
        { line(9600, 'N'), std::uint8_t(station) },
        { line(9600, 'N'), 200 },
        { line(19200, 'E'), std::uint8_t(station) },
        { line(19200, 'E'), 200 },
    };
    QVERIFY(tries == (usual ? expectedUsual : expectedRest));
}

void TestScan::tryTimeoutCoversTheRequest_data()
{
    QTest::addColumn<scan::Line>("lineSettings");
    // Microseconds, compared exactly.
    QTest::addColumn<int>("timeoutUs");
    // To the microsecond: a try costs no more than the request and the wait.
    QTest::newRow("2400 8N1: 8 characters of 10 bits") << line(2400, 'N') << 50000 + 33334;
    // The parity bit makes 88 bits: 36666.7 µs, rounded up to 36667.
    QTest::newRow("2400 8E1: 8 characters of 11 bits") << line(2400, 'E') << 50000 + 36667;
    // 80 bits at 115200 baud take 694.4 µs, rounded up to 695.
    QTest::newRow("115200 8N1") << line(115200, 'N') << 50000 + 695;
}

void TestScan::tryTimeoutCoversTheRequest()
{
    QFETCH(scan::Line, lineSettings);
    QFETCH(int, timeoutUs);
    // The try's time-out is the given wait plus the time to send the request at the line's rate.
    QCOMPARE(int(scan::tryTimeout(lineSettings, 50ms).count()), timeoutUs);
}

void TestScan::findsDriveAtOtherSettings()
{
    // Station 7 at 19200 8E1, a setting the scan reaches only after trying 9600 8N1.
    sim::SimulatedDrive drive(m_profile, 7);
    drive.setLineSettings({ 19200, 8, 'E', 1 });
    QVERIFY(drive.start());
    scan::Plan plan;
    plan.port = drive.devicePath();
    plan.lines = scan::linesToTry(line(9600, 'N'), scan::commonBaudRates(), scan::commonParities());
    // Stations 6 to 8, with 6 tried first at every line.
    plan.stations = scan::stationsToTry(*scan::parseStations(QStringLiteral("6-8")), 6);
    plan.timeout = kAnswerTimeout;
    Recorder recorder;
    const scan::Result result = scan::run(plan, &recorder);
    QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
    QCOMPARE(result.hits.size(), std::size_t(1));
    QCOMPARE(scan::foundText(result.hits[0]), QStringLiteral("found station 7 at 19200 8E1"));
    // The hit carries the status the drive reported.
    QCOMPARE(result.hits[0].status, reg::StatusStopped);
    QCOMPARE(recorder.hits.size(), std::size_t(1));
    // The listener saw every try that the result counts.
    QCOMPARE(recorder.tries.size(), result.tries);
    // The one hit was confirmed once before it was reported.
    QCOMPARE(result.confirmations, std::size_t(1));
}

void TestScan::afterAHitOnlyThatSettingIsTried()
{
    sim::SimulatedDrive drive(m_profile, 2);
    drive.setLineSettings({ 9600, 8, 'E', 1 });
    QVERIFY(drive.start());
    scan::Plan plan;
    plan.port = drive.devicePath();
    // The drive answers only at 9600 8E1, the second line.
    plan.lines = { line(9600, 'N'), line(9600, 'E'), line(19200, 'N') };
    plan.stations = { 1, 2, 3, 4 };
    plan.timeout = kAnswerTimeout;
    Recorder recorder;
    const scan::Result result = scan::run(plan, &recorder);
    QCOMPARE(result.hits.size(), std::size_t(1));
    // The try at which the drive answered.
    const auto hit = std::find(recorder.tries.begin(), recorder.tries.end(), scan::Try { line(9600, 'E'), 2 });
    QVERIFY(hit != recorder.tries.end());
    // After the hit, only the found line is tried, for the stations left (3 and 4); 19200 8N1 gets
    // none of them.
    const std::vector<scan::Try> after(hit + 1, recorder.tries.end());
    const std::vector<scan::Try> expected { { line(9600, 'E'), 3 }, { line(9600, 'E'), 4 } };
    QVERIFY(after == expected);
}

void TestScan::firstOnlyStopsAtTheFirstDrive()
{
    sim::SimulatedDrive drive(m_profile, 1);
    QVERIFY(drive.start());
    scan::Plan plan;
    plan.port = drive.devicePath();
    plan.lines = { line(9600, 'N') };
    plan.stations = { 1, 2, 3 };
    plan.timeout = kAnswerTimeout;
    // firstOnly ends the scan at the first drive found.
    plan.firstOnly = true;
    const scan::Result result = scan::run(plan);
    QCOMPARE(result.hits.size(), std::size_t(1));
    // One try: the drive answered at the first line and the first station.
    QCOMPARE(result.tries, std::size_t(1));
}

void TestScan::lateDriveNeverAtAWrongSetting_data()
{
    // Each row's lateness is multiplied by the try's time-out to give the drive's reply delay.
    QTest::addColumn<double>("lateness"); // the answer's delay in try time-outs
    for (double lateness : { 1.1, 1.4, 1.8, 2.2, 2.7 })
        QTest::addRow("%.1f x the try's time-out", lateness) << lateness;
}

namespace {

// Scans a drive at 19200 8E1 whose answers come `lateness` times the try's
// time-out after the request: the try at its setting times out, and the
// answer arrives during a later try at another setting (whose station it
// names) or between two tries.
std::vector<scan::Hit> scanLateDrive(const DRV_data &profile, double lateness)
{
    // With 20 ms, the try at 19200 8E1 lasts 20 ms plus 88 bits at 19200 baud: 24584 µs in all.
    constexpr auto tryTimeout = 20ms;
    const scan::Line own = line(19200, 'E');
    sim::SimulatedDrive drive(profile, 1);
    drive.setLineSettings({ own.baudRate, own.dataBits, own.parity, own.stopBits });
    // A lateness of 1.1 gives 27 ms of delay and 2.7 gives 66 ms, after rounding to milliseconds.
    const auto late = std::chrono::duration<double, std::milli>(scan::tryTimeout(own, tryTimeout)) * lateness;
    drive.setReplyDelay(std::chrono::round<std::chrono::milliseconds>(late));
    // A drive that did not start, or a link response time-out under 60 ms, returns one empty hit.
    // The count check then passes but the found text does not match, so the row fails.
    if (!drive.start() || linkTimings().responseTimeout < 3 * tryTimeout)
        return { scan::Hit {} };
    scan::Plan plan;
    plan.port = drive.devicePath();
    // 9600 8N1 comes first, and the drive's own 19200 8E1 is among the lines.
    plan.lines = scan::linesToTry(line(9600, 'N'), { 9600, 19200, 38400 }, scan::commonParities());
    plan.stations = { 1, 2 };
    plan.timeout = tryTimeout;
    return scan::run(plan).hits;
}

} // namespace

void TestScan::lateDriveNeverAtAWrongSetting()
{
    QFETCH(double, lateness);
    const std::vector<scan::Hit> hits = scanLateDrive(m_profile, lateness);
    // Exactly one hit, and only at the drive's own line, whichever try the late answer fell into.
    QCOMPARE(hits.size(), std::size_t(1));
    QCOMPARE(scan::foundText(hits[0]), QStringLiteral("found station 1 at 19200 8E1"));
}

// Half a try late, the answer lands well inside the next try: the setting
// it came from is asked again, and answers.
void TestScan::lateDriveFoundAtItsOwnSetting()
{
    const std::vector<scan::Hit> hits = scanLateDrive(m_profile, 1.5);
    QCOMPARE(hits.size(), std::size_t(1));
    QCOMPARE(scan::foundText(hits[0]), QStringLiteral("found station 1 at 19200 8E1"));
}

// A station that answers once and then never again is not reported.
void TestScan::lateAnswerAloneIsNoFind()
{
    sim::SimulatedDrive drive(m_profile, 1);
    // The drive answers its first request and stays silent after that.
    drive.switchOffAfter(1);
    QVERIFY(drive.start());
    scan::Plan plan;
    plan.port = drive.devicePath();
    plan.lines = { line(9600, 'N'), line(19200, 'N') };
    plan.stations = { 1 };
    plan.timeout = kAnswerTimeout;
    const scan::Result result = scan::run(plan);
    QVERIFY(result.hits.empty());
    // Station 1 at both lines makes two tries.
    QCOMPARE(result.tries, std::size_t(2));
    // The answered try led to at least one confirmation, which went unanswered, so there is no
    // hit.
    QVERIFY(result.confirmations >= 1);
}

void TestScan::silentLineFindsNothingAfterEveryTry()
{
    sim::SimulatedDrive drive(m_profile, 1);
    drive.setSilent(true);
    QVERIFY(drive.start());
    scan::Plan plan;
    plan.port = drive.devicePath();
    // 9600 8N1 comes first, then 19200 with N and with E: three lines.
    plan.lines = scan::linesToTry(line(9600, 'N'), { 19200 }, { 'N', 'E' });
    plan.stations = { 1, 2, 3 };
    // Nothing answers, so a short wait keeps the nine tries quick.
    plan.timeout = 5ms;
    Recorder recorder;
    const scan::Result result = scan::run(plan, &recorder);
    QVERIFY(result.hits.empty());
    QVERIFY(!result.cancelled);
    // Every setting with every station, each once: 3 settings x 3 stations.
    QCOMPARE(result.tries, std::size_t(9));
    QCOMPARE(recorder.totals, std::size_t(9));
    // With no hit, the run follows order() exactly.
    QVERIFY(recorder.tries == scan::order(plan));
}

void TestScan::cancelStops()
{
    sim::SimulatedDrive drive(m_profile, 1);
    drive.setSilent(true);
    QVERIFY(drive.start());
    scan::Plan plan;
    plan.port = drive.devicePath();
    plan.lines = { line(9600, 'N') };
    // 247 stations, so without the cancel the scan would go on far past three tries.
    plan.stations = scan::stationsToTry(*scan::parseStations(QStringLiteral("1-247")), 1);
    plan.timeout = 5ms;
    Recorder recorder;
    recorder.cancelAfter = 3;
    const scan::Result result = scan::run(plan, &recorder, &recorder.cancel);
    QVERIFY(result.cancelled);
    // No fourth try starts after the flag is set.
    QCOMPARE(result.tries, std::size_t(3));
}

void TestScan::portThatCannotBeOpened()
{
    scan::Plan plan;
    // A path that cannot exist: the error comes before any try.
    plan.port = QStringLiteral("/nonexistent/ttyNONE");
    plan.lines = { line(9600, 'N') };
    plan.stations = { 1 };
    const scan::Result result = scan::run(plan);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(result.tries, std::size_t(0));
}

void TestScan::foundLine()
{
    // Station, line and a third field. The text gives the rate, data bits, parity letter and stop
    // bits.
    QCOMPARE(scan::foundText({ 7, line(19200, 'E'), 3 }), QStringLiteral("found station 7 at 19200 8E1"));
    QCOMPARE(scan::foundText({ 247, line(2400, 'O', 7, 2), 3 }), QStringLiteral("found station 247 at 2400 7O2"));
}

QTEST_GUILESS_MAIN(TestScan)
#include "tst_scan.moc"
