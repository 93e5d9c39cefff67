// The program's captures from a trend record filled by hand: files, the
// picture's title, what the captures list shows and opens, armed triggers.
#include "capture_panel.h"
#include "gui_globals.h"
#include "trip_recorder.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr qint64 kStart = 1'800'000'000'000;

// Only the output current is named, so each CSV has one slot column between the frequency and the
// fault code.
std::shared_ptr<const DRV_display_list> monitors()
{
    return std::make_shared<const DRV_display_list>(DRV_display_list {
        { QStringLiteral("Null"), 0x0000, QString(), 0 },
        { QStringLiteral("Output current "), 0x1005, QStringLiteral("0.1"), 0 },
    });
}

// 10 samples a second: 25 Hz, slot 1 the current ramping with time.
TrendSample sampleAt(int i, std::uint16_t fault = 0)
{
    // Frequency drops to 0 while in fault. Slot 1 counts i % 200, climbing from 0.0 to 19.9 A over
    // each 20 s and then falling back to 0.
    TrendSample s;
    s.msecsSinceEpoch = kStart + 100 * qint64(i);
    s.frequency = fault ? 0 : 2500;
    s.slot[0] = std::uint16_t(i % 200);
    s.monitor[0] = 1;
    s.fault = fault;
    s.valid = 1 | 2 | TrendSample::kFaultBit;
    s.lamps = std::uint8_t(1U << int(Lamp::COM));
    return s;
}

// Drops the first three bytes of the file and splits on CRLF, skipping the empty piece after the
// last line end. A file that fails to open gives an empty list.
QStringList csvLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll().mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace

// Fills a TrendRing by hand, polls a TripRecorder and checks the capture files, titles and
// entries, the armed triggers, and the captures panel.
class TestTripRecorder : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tripIsCapturedWithoutAClick();
    void armedLevelCapturesEachCrossing();
    void capturesListShowsAndOpens();

private:
    void append(int from, int to, std::uint16_t fault = 0);
    // The recorder is built on a reference to this ring, so the ring must outlive it.
    std::unique_ptr<TrendRing> m_ring;
    std::unique_ptr<TripRecorder> m_recorder;
    // One folder serves every test function; each recorder writes its files into the "captures"
    // folder inside it.
    QTemporaryDir m_dir;
};

void TestTripRecorder::init()
{
    // English texts, such as the fault name "Undervoltage" that the panel test expects.
    DRV_language = QStringLiteral("en");
    m_ring = std::make_unique<TrendRing>(100000);
    m_ring->setMonitors(monitors());
    // The CSV header check in tripIsCapturedWithoutAClick expects this exact text, so the two
    // change together.
    m_ring->setFrequencyName(QStringLiteral("Runing frequency"));
    m_ring->setModelName(QStringLiteral("RB650M"));
    m_recorder = std::make_unique<TripRecorder>(*m_ring);
    m_recorder->setFolder(m_dir.filePath(QStringLiteral("captures")));
    // 30 s kept before each trigger and 10 s after it.
    m_recorder->setSettings({ 30000, 10000 });
}

void TestTripRecorder::cleanup()
{
    // The recorder is dropped before the ring it refers to.
    m_recorder.reset();
    m_ring.reset();
}

void TestTripRecorder::append(int from, int to, std::uint16_t fault)
{
    for (int i = from; i < to; ++i)
        m_ring->append(sampleAt(i, fault));
}

// Captures come from poll alone, and the captured signal is emitted only once the time after the
// trigger has passed.
void TestTripRecorder::tripIsCapturedWithoutAClick()
{
    QSignalSpy captured(m_recorder.get(), &TripRecorder::captured);
    append(0, 600); // a minute of running
    m_recorder->poll();
    append(600, 650, 17); // trip at 60 s
    m_recorder->poll();
    // After 50 samples in fault, only 5 of the 10 s after exist.
    QCOMPARE(captured.size(), 0); // the 10 s after are still to come
    append(650, 720, 17);
    m_recorder->poll();
    // 120 samples in fault give 12 s after the trip, so the capture is now complete.
    QCOMPARE(captured.size(), 1);
    const CaptureEntry entry = m_recorder->captures().first();
    QVERIFY(entry.trip);
    QCOMPARE(entry.triggerMsecs, kStart + 60000);
    QVERIFY2(entry.title.startsWith(QStringLiteral("Fault 17")), qPrintable(entry.title));
    QVERIFY(entry.title.contains(QStringLiteral("RB650M")));
    // The time is formatted in local time, as the title is expected to show it.
    QVERIFY(entry.title.contains(QDateTime::fromMSecsSinceEpoch(kStart + 60000).toString(QStringLiteral("HH:mm:ss"))));
    const QStringList lines = csvLines(entry.csvPath);
    QCOMPARE(lines.first(), QStringLiteral("time,Runing frequency (Hz),Output current (A),Fault code"));
    QCOMPARE(lines.size(), 1 + 401);
    // 30 s before the trip: the first 300 lines without a fault.
    QCOMPARE(lines.at(300).section(QLatin1Char(','), -1), QStringLiteral("0"));
    QCOMPARE(lines.at(301).section(QLatin1Char(','), -1), QStringLiteral("17"));
    const QImage picture(entry.pngPath);
    QVERIFY(!picture.isNull());
    QVERIFY(picture.width() > picture.height());
    // Still in fault, or reset and in fault again much later: one capture
    // per trip.
    append(720, 800, 17);
    // Sample 810 trips anew with fault 4. Its 10 s after end at sample 910, which is before 920,
    // so poll completes a second capture.
    append(800, 810, 0);
    append(810, 920, 4);
    m_recorder->poll();
    QCOMPARE(m_recorder->captures().size(), 2);
    QVERIFY(m_recorder->captures().last().title.startsWith(QStringLiteral("Fault 4")));
}

void TestTripRecorder::armedLevelCapturesEachCrossing()
{
    // 2 s before and 1 s after, so each crossing's capture is complete long before the next one.
    m_recorder->setSettings({ 2000, 1000 });
    // 15 A is a raw value of 150. The ramp first exceeds it at 151, that is 15.1 s into each 20 s.
    // Samples 151, 351 and 551 each fire, while the fall from 199 to 0 puts the value below the
    // level again.
    m_recorder->arm(CaptureTrigger::parse(QStringLiteral("slot 1 above 15")));
    // The current climbs from 0 to 19.9 A every 20 s: a crossing of 15 A
    // each time.
    append(0, 600);
    m_recorder->poll();
    QCOMPARE(m_recorder->captures().size(), 3);
    for (const CaptureEntry &entry : m_recorder->captures()) {
        QVERIFY(!entry.trip);
        QCOMPARE((entry.triggerMsecs - kStart) % 20000, qint64(15100));
        QCOMPARE(entry.what, QStringLiteral("Slot 1 above 15"));
    }
    // Once disarmed, the crossings at samples 751 and 951 give no captures. No fault occurs, so no
    // trip adds one either.
    m_recorder->arm(std::nullopt);
    append(600, 1000);
    m_recorder->poll();
    QCOMPARE(m_recorder->captures().size(), 3);
}

// With no captures and nothing armed, the open and disarm buttons start disabled.
void TestTripRecorder::capturesListShowsAndOpens()
{
    CapturesPanel panel(*m_recorder);
    QCOMPARE(panel.list->rowCount(), 0);
    QVERIFY(!panel.openButton->isEnabled());
    QVERIFY(!panel.disarmButton->isEnabled());
    append(0, 100);
    m_recorder->poll();
    // Fault 9 from sample 100 lasts 20 s, more than the 10 s after, so one poll completes the
    // capture.
    append(100, 300, 9);
    m_recorder->poll();
    QCOMPARE(panel.list->rowCount(), 1);
    QCOMPARE(panel.list->item(0, 1)->text(), QStringLiteral("Fault 9: Undervoltage"));
    // The viewer may be a child of the panel or a window of its own, so both places are searched.
    panel.openCapture(0);
    auto *viewer = panel.findChild<CaptureViewer *>();
    if (!viewer) {
        for (QWidget *top : QApplication::topLevelWidgets())
            viewer = viewer ? viewer : qobject_cast<CaptureViewer *>(top);
    }
    QVERIFY(viewer);
    QVERIFY(!viewer->picture->pixmap().isNull());
    QVERIFY(viewer->windowTitle().startsWith(QStringLiteral("Fault 9")));
    viewer->close();
    // Arming goes through the recorder alone, with no call on the panel, yet the panel's disarm
    // button and label are expected to follow.
    m_recorder->arm(CaptureTrigger::parse(QStringLiteral("lamp RUN")));
    QVERIFY(panel.disarmButton->isEnabled());
    QVERIFY(panel.armedLabel->text().contains(QStringLiteral("Lamp RUN changes")));
}

// A full application object, since the panel test builds widgets and the viewer shows a pixmap.
QTEST_MAIN(TestTripRecorder)
#include "tst_trip_recorder.moc"
