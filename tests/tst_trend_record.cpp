// The trend record: CSV files, the bounded ring, and the tap that turns the
// polling task's reports into samples without asking the drive anything.
#include "tst_link_fixture.h"
#include "tst_poll_fixture.h"

#include "poll_task.h"
#include "trend_csv.h"
#include "trend_tap.h"

#include <QtTest>

#include <ctime>

namespace {

// Checks the trend record from its text output back to its source. Column lists are built either
// from slot choices or from recorded samples, and are then turned into CSV headers, rows and
// files. The ring keeps a bounded run of samples that readers take by position. The tap stands in
// for the polling task's view: it forwards every report to an inner view and closes one sample per
// cycle. Bit 0 of a sample's valid mask marks the frequency and bit i + 1 marks slot i, so
// sampleAt sets only 1, and the tests below build slot bits with 2U << i.
TrendSample sampleAt(qint64 ms, std::uint16_t frequency)
{
    TrendSample s;
    s.msecsSinceEpoch = ms;
    s.frequency = frequency;
    s.valid = 1;
    return s;
}

// Monitor list built to exercise the CSV escaping and unit rules. Index 0 is the "Null" entry,
// which yields no column. Index 1 holds a comma and quotes, index 2 has a Chinese name, and index
// 3 has no scale text, so its values are written raw. The scales 0.1 and 0.01 set how many
// decimals a written value gets.
DRV_display_list oddMonitors()
{
    return {
        { QStringLiteral("Null"), 0x0000, QString(), 0 },
        { QStringLiteral("Load, \"A\" side"), 0x1101, QStringLiteral("0.1"), 0 },
        { QStringLiteral("输出电流"), 0x1102, QStringLiteral("0.01"), 0 },
        { QStringLiteral("PID feedback"), 0x1103, QString(), 0 },
    };
}

// One full polling cycle as the task reports it.
void reportCycle(PollView &view, double speedRaw, QList<std::pair<int, QString>> slotTexts = {})
{
    view.setLamp(Lamp::COM, true);
    view.setLamp(Lamp::Connect, true);
    view.setLamp(Lamp::STOP, false);
    view.setLamp(Lamp::RUN, true);
    view.setLamp(Lamp::F_R, false);
    view.setLamp(Lamp::ERR, false);
    // The sample's frequency later matches the raw speed, for example 5020, and not this knob
    // value of 50.2.
    view.setKnob(speedRaw / 100);
    view.setSpeed(speedRaw);
    // Slot texts come after the lamps and speed. Each pair is a zero-based slot and the text shown
    // for it; text "540.0" in slot 0 at scale 0.1 becomes raw 5400.
    for (const auto &[slot, text] : slotTexts)
        view.setSlotText(slot, text);
}

// A cycle in which the drive did not answer: the link lamps go off and the gauges drop to 0, with
// no slot reports. The tap records it with a valid mask of 0, so these zeros never become
// readings.
void reportFailedCycle(PollView &view)
{
    view.setLamp(Lamp::COM, false);
    view.setLamp(Lamp::Connect, false);
    view.setKnob(0);
    view.setSpeed(0);
}

} // namespace

class TestTrendRecord : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void csvField_data();
    void csvField();
    void headerNamesAndUnits();
    void everyHeadingNamesOneColumn_data();
    void everyHeadingNamesOneColumn();
    void rowTextsFollowTheMonitorStyle();
    void timeIsIso8601WithMilliseconds();
    void timeOffsetEitherSideOfUtc_data();
    void timeOffsetEitherSideOfUtc();
    void monitorUnits_data();
    void monitorUnits();
    void columnsOfARecordFollowSlotChanges();
    void writtenFileHasBomHeaderAndLines();
    void ringKeepsTheNewestWithinItsCapacity();
    void ringReadsFromAPosition();
    void ringBoundsOfTheProgram();
    void ringClearedForAnotherModel();
    void tapMakesOneSamplePerCycle();
    void tapPassesEveryReportOnInOrder();
    void tapMarksAChangedSlotUnknownForOneCycle();
    void tapAddsNoRequestsAndRecordsTheDrivesValues();
    void tapLeavesAFailedSlotReadEmpty_data();
    void tapLeavesAFailedSlotReadEmpty();
};

void TestTrendRecord::initTestCase()
{
    // Applies the fixture's shorter timings once for the whole run, before any test polls.
    fixture::shortenTimings();
}

void TestTrendRecord::csvField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Bus voltage"
                           << "Bus voltage";
    QTest::newRow("comma") << "Load, A"
                           << "\"Load, A\"";
    // Inner quotes are doubled and the whole field is then quoted, so say "hi" is written as "say
    // ""hi""" with outer quotes added.
    QTest::newRow("quotes") << "say \"hi\""
                            << "\"say \"\"hi\"\"\"";
    QTest::newRow("line break") << "two\nlines"
                                << "\"two\nlines\"";
    QTest::newRow("carriage return") << "a\rb"
                                     << "\"a\rb\"";
    // Non-ASCII text passes through unchanged; quoting is triggered by the comma, quote, line feed
    // and carriage return in the rows above.
    QTest::newRow("chinese") << "输出电流"
                             << "输出电流";
    QTest::newRow("chinese with comma") << "电流，A,B"
                                        << "\"电流，A,B\"";
    // An empty text gives an empty field, not a pair of quotes.
    QTest::newRow("empty") << ""
                           << "";
}

void TestTrendRecord::csvField()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    // The leading :: selects the free csvField function, which this test slot of the same name
    // would otherwise hide.
    QCOMPARE(::csvField(text), field);
}

void TestTrendRecord::headerNamesAndUnits()
{
    const QList<TrendColumn> columns = trendColumnsForSlots({ 1, 0, 2, 3, 9 }, oddMonitors(), QString());
    // Slot 2 is off (Null) and slot 5 out of the list: no columns.
    QCOMPARE(columns.size(), 4);
    // The frequency column comes first and is named "Running frequency" when no name is given.
    // Units in parentheses are derived from the monitor name, so the Chinese current gets (A)
    // while the other two get none. The quotes in monitor 1's name are doubled and its heading is
    // quoted.
    QCOMPARE(trendCsvHeader(columns),
        QStringLiteral("time,Running frequency (Hz),\"Load, \"\"A\"\" side\",输出电流 (A),PID feedback\r\n"));
    // Column slots are zero-based and the off slot still counts, so the Chinese monitor chosen
    // third has slot index 2.
    QCOMPARE(columns.at(2).slot, 2);
    // With no slots chosen only the frequency column is left, and a given frequency name replaces
    // the default.
    QCOMPARE(trendColumnsForSlots({}, oddMonitors(), QStringLiteral("运行频率")).first().heading(),
        QStringLiteral("运行频率 (Hz)"));
}

void TestTrendRecord::everyHeadingNamesOneColumn_data()
{
    QTest::addColumn<QList<int>>("chosen"); // monitor of slots 1, 2, ...
    QTest::addColumn<QString>("frequencyName");
    QTest::addColumn<QString>("header");
    // Headings that would read alike get a suffix with the 1-based slot number, while the
    // frequency column keeps its plain heading. In these rows the suffix word is Chinese for the
    // Chinese names and "slot" for the English one.
    QTest::newRow("slot 1 on the running frequency")
        << QList<int> { 4, 3 } << QStringLiteral("运行频率")
        << QStringLiteral("time,运行频率 (Hz),运行频率 (Hz) [监视 1],PID feedback\r\n");
    // A name shared with the frequency column but carrying another unit already tells the two
    // columns apart, so no suffix is added.
    QTest::newRow("names alike, units not")
        << QList<int> { 2 } << QStringLiteral("输出电流") << QStringLiteral("time,输出电流 (Hz),输出电流 (A)\r\n");
    QTest::newRow("chinese name on both") << QList<int> { 2, 2 } << QString()
                                          << QStringLiteral("time,Running frequency (Hz),输出电流 (A) [监视 1],"
                                                            "输出电流 (A) [监视 2]\r\n");
    // Slot 2 is Null, so the suffixes read slot 1 and slot 3: they count slots, not column
    // positions.
    QTest::newRow("one monitor in two slots")
        << QList<int> { 3, 0, 3 } << QString()
        << QStringLiteral("time,Running frequency (Hz),PID feedback [slot 1],PID feedback [slot 3]\r\n");
}

void TestTrendRecord::everyHeadingNamesOneColumn()
{
    QFETCH(QList<int>, chosen);
    QFETCH(QString, frequencyName);
    QFETCH(QString, header);
    // The running frequency is appended as monitor 4, so a slot can clash with the frequency
    // column's heading.
    DRV_display_list monitors = oddMonitors();
    monitors.push_back({ QStringLiteral("运行频率"), 0x1001, QStringLiteral("0.01"), 0 });
    QCOMPARE(trendCsvHeader(trendColumnsForSlots(chosen, monitors, frequencyName)), header);
    // A record with the same choice heads its columns alike.
    std::vector<TrendSample> samples(1);
    // Builds one sample that records each chosen monitor as a valid reading in its slot. The
    // header derived from this record must equal the header derived from the choice. A chosen Null
    // still sets its valid bit but yields no column.
    for (int i = 0; i < int(chosen.size()); ++i) {
        samples[0].monitor[std::size_t(i)] = std::uint8_t(chosen.at(i));
        samples[0].valid |= std::uint8_t(2U << i);
    }
    QCOMPARE(trendCsvHeader(trendColumnsFor(samples, monitors, frequencyName)), header);
}

void TestTrendRecord::rowTextsFollowTheMonitorStyle()
{
    // Columns: the frequency, then slots 1 to 3 on monitors 1, 2 and 3, with scales 0.1, 0.01 and
    // none.
    const QList<TrendColumn> columns = trendColumnsForSlots({ 1, 2, 3 }, oddMonitors(), QString());
    TrendSample s = sampleAt(0, 5000);
    s.slot = { 123, 5, 65535, 0, 0, 0 };
    s.monitor = { 1, 2, 3, TrendSample::kNoMonitor, TrendSample::kNoMonitor, TrendSample::kNoMonitor };
    // Mask 1 | 2 | 4 | 8 marks the frequency and slots 0 to 2 as valid. So 5000 at 0.01 Hz gives
    // 50.00, 123 at 0.1 gives 12.3, 5 at 0.01 gives 0.05, and 65535 with no scale stays raw.
    s.valid = 1 | 2 | 4 | 8;
    const QString row = trendCsvRow(s, columns);
    QVERIFY2(row.endsWith(QStringLiteral(",50.00,12.3,0.05,65535\r\n")), qPrintable(row));

    // No reading: empty cells, the line stays.
    s.valid = 2;
    QVERIFY(trendCsvRow(s, columns).endsWith(QStringLiteral(",,12.3,,\r\n")));
    // A slot value taken under another monitor is not this column's.
    s.valid = 1 | 2;
    // Mask 1 | 2 keeps the frequency and slot 0. Slot 0 now claims monitor 3 while its column is
    // for monitor 1, so only 50.00 is written.
    s.monitor[0] = 3;
    QVERIFY(trendCsvRow(s, columns).endsWith(QStringLiteral(",50.00,,,\r\n")));
}

void TestTrendRecord::timeIsIso8601WithMilliseconds()
{
    // Built in local time, so the offset is whatever zone the machine uses; the pattern accepts
    // any ±hh:mm.
    const qint64 ms = QDateTime(QDate(2026, 3, 2), QTime(14, 5, 9, 42)).toMSecsSinceEpoch();
    const QString text = trendTimeText(ms);
    // Milliseconds are always written with three digits: 42 ms gives .042.
    QVERIFY2(QRegularExpression(QStringLiteral("^2026-03-02T14:05:09\\.042[+-]\\d\\d:\\d\\d$")).match(text).hasMatch(),
        qPrintable(text));
    // Parsing the text back must give the same instant, which proves the offset written is the one
    // actually in force.
    QCOMPARE(QDateTime::fromString(text, Qt::ISODateWithMs).toMSecsSinceEpoch(), ms);
}

void TestTrendRecord::timeOffsetEitherSideOfUtc_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("utc");
    QTest::addColumn<QString>("text");
    // POSIX zone strings count hours west of UTC as positive.
    QTest::newRow("west, same day") << QByteArray("WST5") << "2026-03-02T14:05:09.042Z"
                                    << "2026-03-02T09:05:09.042-05:00";
    // Five hours west of 02:00 UTC falls on the previous day, so the date changes as well as the
    // hour.
    QTest::newRow("west, day before") << QByteArray("WST5") << "2026-03-02T02:00:00.000Z"
                                      << "2026-03-01T21:00:00.000-05:00";
    // Half-hour offsets are written as hh:mm: 14:05 UTC plus 9:30 is 23:35 +09:30.
    QTest::newRow("east, half hour") << QByteArray("EST-9:30") << "2026-03-02T14:05:09.042Z"
                                     << "2026-03-02T23:35:09.042+09:30";
    // 20:00:00.999 UTC plus 9:30 crosses midnight to 05:30 the next day and keeps the .999.
    QTest::newRow("east, next day") << QByteArray("EST-9:30") << "2026-03-02T20:00:00.999Z"
                                    << "2026-03-03T05:30:00.999+09:30";
    QTest::newRow("west, half hour") << QByteArray("NST3:30") << "2026-03-02T14:05:09.042Z"
                                     << "2026-03-02T10:35:09.042-03:30";
    // A zero offset is written as +00:00, not Z.
    QTest::newRow("at UTC") << QByteArray("UTC0") << "2026-03-02T14:05:09.042Z"
                            << "2026-03-02T14:05:09.042+00:00";
}

void TestTrendRecord::timeOffsetEitherSideOfUtc()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, utc);
    QFETCH(QString, text);
    // Saves TZ together with whether it was set at all, so it can be put back as it was, or unset
    // again.
    const QByteArray before = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", zone);
    // tzset makes the C runtime reread the changed TZ before the time is formatted.
    tzset();
    const qint64 ms = QDateTime::fromString(utc, Qt::ISODateWithMs).toMSecsSinceEpoch();
    const QString written = trendTimeText(ms);
    // The zone is restored before anything is compared, because a failing QCOMPARE returns from
    // the slot and would leave the changed zone in place for later tests.
    if (hadZone)
        qputenv("TZ", before);
    else
        qunsetenv("TZ");
    tzset();
    QCOMPARE(written, text);
    QCOMPARE(QDateTime::fromString(written, Qt::ISODateWithMs).toMSecsSinceEpoch(), ms);
}

void TestTrendRecord::monitorUnits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("unit");
    QTest::newRow("frequency") << "Set frequency"
                               << "Hz";
    // Keywords alone do not decide the unit: a pulse frequency gets no Hz, and a running time gets
    // no A even though its name starts with Current.
    QTest::newRow("pulse frequency") << "Input pulse frequency"
                                     << "";
    QTest::newRow("voltage") << "Bus voltage"
                             << "V";
    // The trailing space in the name does not stop the match.
    QTest::newRow("current") << "Output current "
                             << "A";
    QTest::newRow("running time") << "Current running time"
                                  << "";
    QTest::newRow("power") << "output power"
                           << "kW";
    QTest::newRow("chinese current") << "输出电流"
                                     << "A";
    QTest::newRow("chinese frequency") << "运行频率"
                                       << "Hz";
    QTest::newRow("count") << "PLC step"
                           << "";
    QTest::newRow("speed") << "Running speed "
                           << "rpm";
    QTest::newRow("chinese speed") << "转速"
                                   << "rpm";
    // A linear speed has no unit, although a plain speed gives rpm.
    QTest::newRow("linear speed") << "Actual linear speed"
                                  << "";
    QTest::newRow("torque") << "Output torque"
                            << "%";
    // A unit written inside the name takes precedence over the rpm that "speed" would give; a
    // user-defined unit gives none.
    QTest::newRow("unit in the name") << "Feedback speed (unit: 0.1Hz)"
                                      << "Hz";
    QTest::newRow("user-defined unit") << "Load speed (unit: user-defined, refer to P7-31)"
                                       << "";
}

void TestTrendRecord::monitorUnits()
{
    QFETCH(QString, name);
    QFETCH(QString, unit);
    QCOMPARE(monitorUnit(name), unit);
}

void TestTrendRecord::columnsOfARecordFollowSlotChanges()
{
    // Three samples, each with a valid frequency. Slot 0 is read in the first two, first under
    // monitor 1 and then under monitor 2.
    std::vector<TrendSample> samples(3, sampleAt(0, 0));
    samples[0].monitor[0] = 1;
    samples[0].valid |= 2;
    samples[1].monitor[0] = 2; // slot 1 switched to another monitor
    samples[1].valid |= 2;
    samples[2].monitor[3] = 3; // slot 4 chosen but never read: no column
    // Columns come from readings, not from choices: there is one per slot and monitor seen with a
    // valid reading. Slot 0 therefore yields two columns, and with the frequency that makes three.
    const QList<TrendColumn> columns = trendColumnsFor(samples, oddMonitors(), QString());
    QCOMPARE(columns.size(), 3);
    // Column 0 is the frequency; the slot columns follow in the order they were seen, and both
    // belong to slot index 0.
    QCOMPARE(columns.at(1).monitor, 1);
    QCOMPARE(columns.at(2).monitor, 2);
    QCOMPARE(columns.at(2).slot, 0);
}

void TestTrendRecord::writtenFileHasBomHeaderAndLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    // Two samples, 100 and 200 raw, which are 1.00 and 2.00 Hz, written under the frequency column
    // alone.
    std::vector<TrendSample> samples { sampleAt(1000, 100), sampleAt(1100, 200) };
    const QList<TrendColumn> columns { frequencyColumn(QString()) };
    // An empty string means the write succeeded; a failure returns a message instead.
    QCOMPARE(writeTrendCsv(path, samples, columns), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file opens with the UTF-8 byte order mark, followed by the header and a CRLF line end.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBFtime,Running frequency (Hz)\r\n"));
    // mid(3) skips the three BOM bytes before decoding. SkipEmptyParts drops the empty piece after
    // the final CRLF, leaving the header and two rows.
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(1).endsWith(QStringLiteral(",1.00")));
    QVERIFY(lines.at(2).endsWith(QStringLiteral(",2.00")));
    // A path inside a folder that does not exist cannot be written, so the result is an error
    // message.
    QVERIFY(!writeTrendCsv(dir.filePath(QStringLiteral("missing/t.csv")), samples, columns).isEmpty());
}

void TestTrendRecord::ringKeepsTheNewestWithinItsCapacity()
{
    // Capacity 5 with 12 appends: samples 0 to 6 are overwritten and 7 to 11 are kept in order,
    // while total() still counts all 12.
    TrendRing ring(5);
    for (int i = 0; i < 12; ++i)
        ring.append(sampleAt(i, std::uint16_t(i)));
    QCOMPARE(ring.size(), std::size_t(5));
    QCOMPARE(ring.total(), std::uint64_t(12));
    const std::vector<TrendSample> kept = ring.all();
    QCOMPARE(kept.size(), std::size_t(5));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(int(kept[std::size_t(i)].frequency), 7 + i);
    // Sample i is stamped at i ms, so the oldest kept time is 7.
    QCOMPARE(ring.oldestMsecs().value(), qint64(7));
}

void TestTrendRecord::ringReadsFromAPosition()
{
    // A reader holds the position of the next sample it wants, counted over every sample ever
    // appended. Before any append, position 0 gives nothing.
    TrendRing ring(4);
    std::uint64_t next = 0;
    QVERIFY(ring.since(next).empty());
    for (int i = 0; i < 3; ++i)
        ring.append(sampleAt(i, std::uint16_t(i)));
    std::vector<TrendSample> got = ring.since(next);
    QCOMPARE(got.size(), std::size_t(3));
    // The caller advances its position by the count it received. since itself moves the position
    // only when the wanted samples have been dropped, as below.
    next += got.size();
    for (int i = 3; i < 10; ++i)
        ring.append(sampleAt(i, std::uint16_t(i)));
    // Samples 3 to 5 are gone: the read starts at the oldest one kept.
    got = ring.since(next);
    // Ten samples went in and four are kept, so the oldest held is number 6. since moved next from
    // 3 to 6; the caller then adds the 4 it got to reach 10, where nothing is left to read.
    QCOMPARE(next, std::uint64_t(6));
    QCOMPARE(got.size(), std::size_t(4));
    QCOMPARE(int(got.front().frequency), 6);
    QCOMPARE(int(got.back().frequency), 9);
    next += got.size();
    QVERIFY(ring.since(next).empty());
}

void TestTrendRecord::ringBoundsOfTheProgram()
{
    // One hour at 100 cycles a second is 3600 × 100 = 360000 samples, the least capacity accepted
    // below.
    const TrendRing &ring = programTrendRing();
    // An hour at the fastest polling rate (a cycle waits 10 ms at least)...
    QVERIFY(ring.capacity() >= std::size_t(3600) * 100);
    // ...within 20 MB.
    QVERIFY2(ring.maxBytes() <= TrendRing::kMaxBytes, qPrintable(QString::number(ring.maxBytes())));
    QVERIFY(TrendRing::kMaxBytes <= std::size_t(20) * 1000 * 1000);
    // Storage is taken as samples come, not all at once.
    QCOMPARE(ring.size(), std::size_t(0));
}

void TestTrendRecord::ringClearedForAnotherModel()
{
    TrendRing ring(8);
    auto first = std::make_shared<const DRV_display_list>(oddMonitors());
    ring.setMonitors(first);
    ring.append(sampleAt(1, 1));
    const std::uint64_t generation = ring.generation();
    // Setting the same shared list again keeps the record. A new list with equal entries still
    // clears it and changes the generation, so the model is told apart by the list object, not by
    // its contents.
    ring.setMonitors(first);
    QCOMPARE(ring.size(), std::size_t(1));
    ring.setMonitors(std::make_shared<const DRV_display_list>(oddMonitors()));
    QCOMPARE(ring.size(), std::size_t(0));
    QVERIFY(ring.generation() != generation);
}

void TestTrendRecord::tapMakesOneSamplePerCycle()
{
    // setActiveProfile makes the fixture profile current. Its monitor list supplies the scales
    // that turn slot texts into raw values and the frequency name checked at the end.
    DRV_data profile = fixture::profile();
    setActiveProfile(profile);
    PollUiState ui;
    // All slots are set to off first, so only the two chosen below hold readings.
    for (auto &index : ui.slotIndex)
        index = 0;
    ui.slotIndex[0] = 3; // Bus voltage, 0.1
    ui.slotIndex[1] = 4; // Output current, 0.1
    TrendRing ring(16);
    TrendTap tap(ring, ui);
    qint64 now = 1000;
    // Timestamps come from this clock instead of the system time, so each cycle's time is set by
    // hand.
    tap.setClock([&now] { return now; });

    reportCycle(tap, 5000, { { 0, QStringLiteral("540.0") } });
    QCOMPARE(ring.size(), std::size_t(0)); // the cycle may still report slots
    now = 1050;
    reportCycle(tap, 5010, { { 1, QStringLiteral("3.7") } });
    now = 1100;
    // This failed cycle starts at 1100 and closes the second sample; its own sample will hold no
    // readings.
    reportFailedCycle(tap);
    now = 1600;
    reportCycle(tap, 5020);
    // flush closes the last open cycle, the one from 1600; without it the ring would hold three
    // samples.
    tap.flush();

    const std::vector<TrendSample> s = ring.all();
    QCOMPARE(s.size(), std::size_t(4));
    // Each sample carries the time its cycle began (1000, 1050, 1100, 1600), not the time it was
    // closed.
    QCOMPARE(s[0].msecsSinceEpoch, qint64(1000));
    QCOMPARE(int(s[0].frequency), 5000);
    QVERIFY(s[0].slotValid(0));
    QCOMPARE(int(s[0].slot[0]), 5400);
    QCOMPARE(int(s[0].monitor[0]), 3);
    // Slot 2 had not changed from the task's starting value 0.
    QVERIFY(s[0].slotValid(1));
    QCOMPARE(int(s[0].slot[1]), 0);
    QVERIFY(!s[0].slotValid(2)); // "Null": never read
    // Slots report changes only: slot 1 keeps 540.0 in the second cycle.
    QCOMPARE(int(s[1].slot[0]), 5400);
    QCOMPARE(int(s[1].slot[1]), 37);
    // A cycle without an answer holds no values, though the gauges went to 0.
    QCOMPARE(s[2].msecsSinceEpoch, qint64(1100));
    QCOMPARE(int(s[2].valid), 0);
    QVERIFY(s[3].frequencyValid());
    QCOMPARE(int(s[3].frequency), 5020);
    // The frequency name is taken from the active profile and kept exactly as it is written there.
    QCOMPARE(ring.frequencyName(), QStringLiteral("Runing frequency"));
}

void TestTrendRecord::tapPassesEveryReportOnInOrder()
{
    setActiveProfile(fixture::profile());
    PollUiState ui;
    TrendRing ring(4);
    TrendTap tap(ring, ui);
    RecordingView direct;
    RecordingView behindTap;
    tap.setInner(&behindTap);
    // The same two cycles are sent once straight to a recording view and once through the tap to
    // another view.
    for (PollView *view : { static_cast<PollView *>(&direct), static_cast<PollView *>(&tap) }) {
        reportCycle(*view, 1234, { { 2, QStringLiteral("1.5") }, { 5, QStringLiteral("7") } });
        reportFailedCycle(*view);
    }
    const QStringList calls = direct.take();
    // A full cycle makes 10 calls here: 6 lamps, the knob, the speed and 2 slot texts. The failed
    // cycle adds 4, making 14.
    QCOMPARE(calls.size(), 14);
    // The view behind the tap must receive the same calls in the same order.
    QCOMPARE(behindTap.take(), calls);
}

void TestTrendRecord::tapMarksAChangedSlotUnknownForOneCycle()
{
    setActiveProfile(fixture::profile());
    PollUiState ui;
    ui.slotIndex[0] = 3;
    TrendRing ring(8);
    TrendTap tap(ring, ui);
    reportCycle(tap, 0, { { 0, QStringLiteral("540.0") } });
    reportCycle(tap, 0);
    ui.slotIndex[0] = 4; // the user picks another monitor
    // This cycle begins after the change, so it closes the second cycle with the new choice
    // already in force.
    reportCycle(tap, 0);
    reportCycle(tap, 0, { { 0, QStringLiteral("1.2") } });
    tap.flush();
    const std::vector<TrendSample> s = ring.all();
    QCOMPARE(s.size(), std::size_t(4));
    QVERIFY(s[0].slotValid(0));
    // The cycle in which the choice changed may have read either monitor.
    QVERIFY(!s[1].slotValid(0));
    // The second sample is tagged with the new monitor 4, even though its reading is left out.
    QCOMPARE(int(s[1].monitor[0]), 4);
    QVERIFY(s[2].slotValid(0));
    // The text 1.2 at the new monitor's scale of 0.1 is stored as 12.
    QCOMPARE(int(s[3].slot[0]), 12);
    QCOMPARE(int(s[3].monitor[0]), 4);
}

void TestTrendRecord::tapAddsNoRequestsAndRecordsTheDrivesValues()
{
    const DRV_data profile = fixture::profile();
    setActiveProfile(profile);
    sim::SimulatedDrive drive(profile, 1);
    QVERIFY(drive.start());
    drive.setDynamics(false);
    // These register values are the ones the samples must hold later: 4321 as the frequency, and
    // 5400 and 37 for slots 0 and 4.
    drive.setRegisterValue(reg::Status, 1);
    drive.setRegisterValue(0x1002, 4321);
    drive.setRegisterValue(0x1003, 5400);
    drive.setRegisterValue(0x1005, 37);
    // Points the Modbus settings at the simulated drive. The second member of modbusinit's result
    // is an error text, which is empty on success.
    Modbusini = fixture::settingsFor(drive.devicePath());
    QVERIFY(modbusinit().second.isEmpty());
    PollUiState ui;
    ui.controlPanelVisible = true;
    for (auto &index : ui.slotIndex)
        index = 0;
    ui.slotIndex[0] = 3;
    ui.slotIndex[4] = 4;
    constexpr int kCycles = 6;

    // Returns the function and address of each request the drive received and then clears them, so
    // each run's list holds only its own requests.
    auto addresses = [&drive] {
        QList<std::pair<int, int>> out;
        for (const sim::Request &r : drive.requests())
            out << std::pair<int, int> { r.function, r.address };
        drive.clearRequests();
        return out;
    };
    RecordingView plain;
    {
        // The task is scoped so that it is destroyed before its requests are collected.
        PollTask task(&plain, ui);
        task.run(kCycles);
    }
    const auto withoutTap = addresses();

    RecordingView inner;
    TrendRing ring(64);
    TrendTap tap(ring, ui);
    tap.setInner(&inner);
    {
        // Same number of cycles, now reporting through the tap. The two request lists must be
        // equal, so recording adds no reads.
        PollTask task(&tap, ui);
        task.run(kCycles);
    }
    tap.flush();
    const auto withTap = addresses();
    QCOMPARE(withTap, withoutTap);
    // The inner view must receive exactly the reports that the plain run produced.
    QCOMPARE(inner.take(), plain.take());

    const std::vector<TrendSample> samples = ring.all();
    // One sample per cycle, each holding the drive's raw register values.
    QCOMPARE(samples.size(), std::size_t(kCycles));
    for (const TrendSample &s : samples) {
        QVERIFY(s.frequencyValid());
        QCOMPARE(int(s.frequency), 4321);
        QVERIFY(s.slotValid(0) && s.slotValid(4));
        QCOMPARE(int(s.slot[0]), 5400);
        QCOMPARE(int(s.slot[4]), 37);
    }
}

void TestTrendRecord::tapLeavesAFailedSlotReadEmpty_data()
{
    // Per cycle: the text the slot reports ("" none: unchanged), or "fail".
    QTest::addColumn<QStringList>("cycles");
    QTest::addColumn<QList<int>>("expected"); // raw value per row, -1 empty
    // A failed first read leaves the slot empty rather than showing the task's starting 0.
    QTest::newRow("the first read fails") << QStringList { "fail", "540.0" } << QList<int> { -1, 5400 };
    // Once a value has been read, an unchanged cycle carries it on (5400, 5400). A failure empties
    // only its own row, and the next text gives the new value 5410.
    QTest::newRow("every third read fails")
        << QStringList { "540.0", "", "fail", "541.0", "", "fail" } << QList<int> { 5400, 5400, -1, 5410, 5410, -1 };
}

// A slot whose read failed in a cycle has no reading in that cycle's row,
// rather than the value before or the starting 0.
void TestTrendRecord::tapLeavesAFailedSlotReadEmpty()
{
    QFETCH(QStringList, cycles);
    QFETCH(QList<int>, expected);
    setActiveProfile(fixture::profile());
    PollUiState ui;
    ui.slotIndex[0] = 3;
    TrendRing ring(16);
    TrendTap tap(ring, ui);
    RecordingView inner;
    tap.setInner(&inner);
    for (const QString &cycle : cycles) {
        // Each cycle reports the frequency first and then the slot's outcome. Its sample closes
        // when the next cycle starts, or at flush.
        reportCycle(tap, 100);
        if (cycle == QLatin1String("fail"))
            tap.slotReadFailed(0);
        else if (!cycle.isEmpty())
            tap.setSlotText(0, cycle);
    }
    tap.flush();
    const std::vector<TrendSample> s = ring.all();
    // One row per cycle, because flush closes the last one.
    QCOMPARE(s.size(), std::size_t(cycles.size()));
    for (std::size_t i = 0; i < s.size(); ++i) {
        QVERIFY(s[i].frequencyValid());
        const int want = expected.at(qsizetype(i));
        QCOMPARE(s[i].slotValid(0), want >= 0);
        if (want >= 0)
            QCOMPARE(int(s[i].slot[0]), want);
    }
}

QTEST_GUILESS_MAIN(TestTrendRecord)
#include "tst_trend_record.moc"
