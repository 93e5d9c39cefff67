// Captures around a moment of the trend record: when a trigger fires, what
// a capture holds, and the trigger texts of vfdctl record.
#include "trip_capture.h"

#include <QtTest>

namespace {

// Base time in milliseconds since the epoch for every sample, so that sample i lies at kStart +
// 100 * i and each expected time is an offset from it.
constexpr qint64 kStart = 1'800'000'000'000;

// The display list given to each watch and to captureColumns. Entry 1 keeps a trailing space in
// its name, yet captureColumnsEndWithTheFault expects the header "Output current (A)".
std::shared_ptr<const DRV_display_list> monitors()
{
    return std::make_shared<const DRV_display_list>(DRV_display_list {
        { QStringLiteral("Null"), 0x0000, QString(), 0 },
        { QStringLiteral("Output current "), 0x1005, QStringLiteral("0.1"), 0 },
        { QStringLiteral("Bus voltage"), 0x1003, QStringLiteral("0.1"), 0 },
    });
}

// A sample every 100 ms; slot 1 shows the current, in 0.1 A.
TrendSample sampleAt(int i, std::uint16_t current = 0, std::uint16_t fault = 0)
{
    // Only slot 1 is filled and marked read (bit 2 of valid, which the tests clear for a failed
    // read). The frequency of 2500 is what captureColumnsEndWithTheFault expects to see as
    // "25.00".
    TrendSample s;
    s.msecsSinceEpoch = kStart + 100 * qint64(i);
    s.frequency = 2500;
    s.slot[0] = current;
    // Points slot 1 at entry 1 of monitors(), the output current, which is what gives the slot its
    // column name and its 0.1 scale.
    s.monitor[0] = 1;
    s.fault = fault;
    s.valid = 1 | 2 | TrendSample::kFaultBit;
    // Only COM is lit, so a RUN lamp trigger starts from a known off state.
    s.lamps = std::uint8_t(1U << int(Lamp::COM));
    return s;
}

} // namespace

// Drives CaptureWatch and CaptureTrigger with hand-built samples and checks which samples fire,
// what a capture holds and how trigger texts parse.
class TestTripCapture : public QObject {
    Q_OBJECT

private slots:
    void slotLevelFiresOncePerCrossing_data();
    void slotLevelFiresOncePerCrossing();
    void tripCaptureHoldsTheSecondsAround();
    void tripWhileTheFaultLastsIsOneCapture();
    void lampChangeFiresBothWays();
    void triggerTexts_data();
    void triggerTexts();
    void captureColumnsEndWithTheFault();
};

// Levels are in amperes while slot values are in 0.1 A, so "above 10" means a raw value over 100.
// In the first row, 90 to 101 crosses at index 2 and 120 stays above. 99 falls back, so 101
// crosses again at index 5.
void TestTripCapture::slotLevelFiresOncePerCrossing_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QList<int>>("current"); // 0.1 A per sample; -1: slot not read
    QTest::addColumn<QList<int>>("fired"); // samples that fire
    QTest::newRow("one crossing, noise above")
        << "slot 1 above 10" << QList<int> { 50, 90, 101, 120, 99, 101, 150 } << QList<int> { 2, 5 };
    // A first sample that is already above has no earlier value below the level, so nothing fires.
    QTest::newRow("start above: no crossing") << "slot 1 above 10" << QList<int> { 150, 160, 170 } << QList<int> {};
    QTest::newRow("equal is not above") << "slot 1 above 10" << QList<int> { 90, 100, 100, 101 } << QList<int> { 3 };
    // Here 40 is the first value under 50, at index 2. Then 60 rises above, so 20 fires again at
    // index 5.
    QTest::newRow("below") << "slot 1 below 5" << QList<int> { 80, 60, 40, 30, 60, 20 } << QList<int> { 2, 5 };
    // The unread samples at indexes 1 and 3 break nothing. The last read value, 50, is still
    // below, so 150 at index 4 fires.
    QTest::newRow("a failed read is no crossing")
        << "slot 1 above 10" << QList<int> { 50, -1, 50, -1, 150 } << QList<int> { 4 };
    // sampleAt fills only slot 1, so a trigger on slot 2 never fires, even when the current passes
    // 15 A.
    QTest::newRow("another slot") << "slot 2 above 10" << QList<int> { 50, 150 } << QList<int> {};
}

// Feeds the samples one by one and records the indexes at which take returns a capture.
void TestTripCapture::slotLevelFiresOncePerCrossing()
{
    QFETCH(QString, trigger);
    QFETCH(QList<int>, current);
    QFETCH(QList<int>, fired);
    const std::optional<CaptureTrigger> when = CaptureTrigger::parse(trigger);
    QVERIFY(when);
    // With 0 ms after the trigger, the capture is complete on the same sample that fires it. That
    // is why take returns it right away and triggerMsecs equals that sample's time.
    CaptureWatch watch(*when, { 1000, 0 }, monitors());
    QList<int> seen;
    for (int i = 0; i < current.size(); ++i) {
        // Clamping to 0 keeps -1 from wrapping to 65535 in the uint16 slot. Clearing bit 2 then
        // marks the slot as unread.
        TrendSample s = sampleAt(i, std::uint16_t(std::max(0, current.at(i))));
        if (current.at(i) < 0)
            s.valid &= std::uint8_t(~2U);
        if (std::optional<Capture> capture = watch.take(s)) {
            seen << i;
            QCOMPARE(capture->triggerMsecs, s.msecsSinceEpoch);
        }
    }
    QCOMPARE(seen, fired);
}

void TestTripCapture::tripCaptureHoldsTheSecondsAround()
{
    // A default-made trigger fires on a fault trip, with 30 s kept before and 10 s after.
    CaptureWatch watch(CaptureTrigger {}, { 30000, 10000 }, monitors());
    std::vector<Capture> captures;
    // Two minutes at 10 samples a second; the drive trips at 60 s.
    for (int i = 0; i < 1200; ++i) {
        if (std::optional<Capture> capture = watch.take(sampleAt(i, 80, i >= 600 ? 2 : 0)))
            captures.push_back(std::move(*capture));
        // At the trip sample, no capture is returned yet. The watch is still gathering the 10 s
        // after.
        if (i == 600)
            QVERIFY(watch.capturing());
    }
    // The fault stays at 2 from sample 600 to the end, yet it gives only one capture.
    QCOMPARE(captures.size(), std::size_t(1));
    const Capture &capture = captures.front();
    QCOMPARE(capture.triggerMsecs, kStart + 60000);
    QCOMPARE(capture.triggerSample.fault, std::uint16_t(2));
    QCOMPARE(capture.samples.front().msecsSinceEpoch, kStart + 30000);
    // The span runs from 30 s before the trip to 10 s after it: (70000 - 30000) / 100 + 1 = 401
    // samples. Index 300 is the trip at 60 s.
    QCOMPARE(capture.samples.back().msecsSinceEpoch, kStart + 70000);
    // The trip sits 30 s into the capture: 300 samples of no fault first.
    QCOMPARE(capture.samples.size(), std::size_t(401));
    QCOMPARE(capture.samples.at(299).fault, std::uint16_t(0));
    QCOMPARE(capture.samples.at(300).fault, std::uint16_t(2));
}

void TestTripCapture::tripWhileTheFaultLastsIsOneCapture()
{
    // With 500 ms after, each trip needs five more samples. The trip at index 4 and the one at
    // index 14 both complete before the list ends, so take returns both of them.
    CaptureWatch watch(CaptureTrigger {}, { 1000, 500 }, monitors());
    int captures = 0;
    // Already in fault when the watch starts: no trip. Reset, trip again,
    // a second code while the first lasts: one trip. Reset and trip: two.
    const QList<int> faults { 7, 7, 0, 0, 9, 9, 12, 12, 12, 12, 12, 12, 0, 0, 5, 5, 5, 5, 5, 5, 5 };
    for (int i = 0; i < faults.size(); ++i)
        captures += watch.take(sampleAt(i, 0, std::uint16_t(faults.at(i)))).has_value();
    // With both captures already returned, finish has nothing left and yields empty.
    QCOMPARE(captures, 2);
    // A run that ends within the seconds after keeps what it holds.
    QVERIFY(!watch.finish());
}

// A lamp trigger fires on each change of the lamp, whether it turns on or off.
void TestTripCapture::lampChangeFiresBothWays()
{
    CaptureWatch watch(*CaptureTrigger::parse(QStringLiteral("lamp RUN")), { 1000, 0 }, monitors());
    QList<int> fired;
    const QList<bool> run { false, false, true, true, false, true };
    for (int i = 0; i < run.size(); ++i) {
        TrendSample s = sampleAt(i);
        if (run.at(i))
            s.lamps |= std::uint8_t(1U << int(Lamp::RUN));
        if (watch.take(s))
            fired << i;
    }
    // RUN goes on at 2, off at 4 and on again at 5. Three changes give three captures.
    QCOMPARE(fired, (QList<int> { 2, 4, 5 }));
}

// parse trims the text, ignores case, accepts the short "<" form and writes lamp names in
// capitals. It refuses slot 0, a missing level, an unknown lamp and an unknown keyword.
void TestTripCapture::triggerTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("parsed"); // "" for a refused text
    QTest::newRow("fault") << "fault"
                           << "fault";
    QTest::newRow("fault, capitals") << " Fault "
                                     << "fault";
    QTest::newRow("slot above") << "slot 2 above 12.5"
                                << "slot 2 above 12.5";
    QTest::newRow("slot below, short") << "slot1<3"
                                       << "slot 1 below 3";
    QTest::newRow("lamp") << "lamp err"
                          << "lamp ERR";
    QTest::newRow("slot 0") << "slot 0 above 1"
                            << "";
    QTest::newRow("no level") << "slot 3 above"
                              << "";
    QTest::newRow("unknown lamp") << "lamp FOO"
                                  << "";
    QTest::newRow("other") << "trip"
                           << "";
}

// Besides the expected text, checks that text() parses back to an equal trigger, so the texts can
// be stored and read again.
void TestTripCapture::triggerTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, parsed);
    const std::optional<CaptureTrigger> trigger = CaptureTrigger::parse(text);
    QCOMPARE(trigger ? trigger->text() : QString(), parsed);
    if (trigger)
        QCOMPARE(CaptureTrigger::parse(trigger->text()), trigger);
}

// Columns are, in order: time, the frequency under the given name with Hz, each slot's monitor
// with its unit, and the fault name last.
void TestTripCapture::captureColumnsEndWithTheFault()
{
    Capture capture;
    capture.samples = { sampleAt(0, 12, 0), sampleAt(1, 13, 4) };
    const QList<TrendColumn> columns
        = captureColumns(capture, *monitors(), QStringLiteral("Running frequency"), QStringLiteral("Fault code"));
    QCOMPARE(trendCsvHeader(columns), QStringLiteral("time,Running frequency (Hz),Output current (A),Fault code\r\n"));
    // Dropping the time field leaves 2500 as "25.00", slot value 13 at scale 0.1 as "1.3", and
    // fault 4. Each row ends in CRLF.
    QCOMPARE(trendCsvRow(capture.samples[1], columns).section(QLatin1Char(','), 1), QStringLiteral("25.00,1.3,4\r\n"));
}

QTEST_GUILESS_MAIN(TestTripCapture)
#include "tst_trip_capture.moc"
