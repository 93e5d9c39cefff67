/*
 * Polls a trend ring on a timer and hands each newly recorded sample to two watches: the trip
 * watch, which always exists, and a user watch, which exists only while a condition is armed.
 * Every capture a watch returns is written as a CSV file and a PNG picture into the chosen folder.
 * The recorder keeps its place in the ring as a sample count, and also keeps the ring's generation
 * and monitor list. A change of settings, arming, generation or monitor list rebuilds both
 * watches. The timer runs only after start().
 */
#include "trip_recorder.h"

#include "diag.h"
#include "fault_names.h"
#include "gui_globals.h"
#include "modbus.h"
#include "trend_picture.h"
#include "trend_tap.h"

#include <QCoreApplication>

#include <QDir>
#include <QStandardPaths>
#include <QTimer>

namespace {

QString lampCaption(Lamp lamp)
{
    return lampName(lamp);
}

// A file name part without characters file systems refuse.
QString fileWord(const QString &text)
{
    // Letters, digits, '.' and '-' are kept, and each run of other characters becomes one '_': "M
    // 20/4" gives "M_20_4", and "a  b" gives "a_b".
    QString word;
    for (const QChar c : text) {
        if (c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-'))
            word += c;
        else if (!word.endsWith(QLatin1Char('_')))
            word += QLatin1Char('_');
    }
    return word;
}

} // namespace

QString captureTriggerCaption(const CaptureTrigger &trigger)
{
    // Fault, and any kind not listed, falls out of the switch to the Trip caption. Slot numbers
    // are shown counting from one, so slot 0 reads "Slot 1".
    switch (trigger.kind) {
    case CaptureTrigger::Kind::Fault:
        break;
    case CaptureTrigger::Kind::SlotAbove:
        return uiText("Slot %1 above %2", "监视 %1 高于 %2").arg(trigger.slot + 1).arg(trigger.level);
    case CaptureTrigger::Kind::SlotBelow:
        return uiText("Slot %1 below %2", "监视 %1 低于 %2").arg(trigger.slot + 1).arg(trigger.level);
    case CaptureTrigger::Kind::Lamp:
        return uiText("Lamp %1 changes", "指示灯 %1 变化").arg(lampCaption(trigger.lamp));
    }
    return uiText("Trip", "跳闸");
}

QString serviceFilesFolder()
{
    // A VFD_FILES that is set but empty counts as unset.
    if (const QString chosen = qEnvironmentVariable("VFD_FILES"); !chosen.isEmpty())
        return chosen;
    QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (base.isEmpty())
        base = QDir::homePath();
    return QDir(base).filePath(QStringLiteral("vfd-service"));
}

QString defaultCaptureFolder()
{
    return QDir(serviceFilesFolder()).filePath(QStringLiteral("captures"));
}

TripRecorder::TripRecorder(TrendRing &ring, QObject *parent)
    : QObject(parent)
    , m_ring(ring)
    , m_folder(defaultCaptureFolder())
{
    m_timer = new QTimer(this);
    m_timer->setInterval(kPollMs);
    connect(m_timer, &QTimer::timeout, this, &TripRecorder::poll);
    // Only what is recorded from now on: a trip is a change seen live.
    m_generation = m_ring.generation();
    // m_next is the count since() reads from, so samples already in the ring when the recorder is
    // made are never handed to a watch.
    m_next = m_ring.total();
    m_monitors = m_ring.monitors();
    rebuildWatches();
}

TripRecorder::~TripRecorder() = default;

void TripRecorder::start()
{
    m_timer->start();
}

void TripRecorder::setSettings(const CaptureSettings &settings)
{
    m_settings = settings;
    rebuildWatches();
}

void TripRecorder::setFolder(const QString &folder)
{
    m_folder = folder;
}

void TripRecorder::arm(const std::optional<CaptureTrigger> &trigger)
{
    // The trip is watched always; arming it again would capture it twice.
    m_armed = trigger && trigger->kind == CaptureTrigger::Kind::Fault ? std::nullopt : trigger;
    rebuildWatches();
    // Emitted on every call, even when the armed trigger is unchanged.
    emit armedChanged();
}

std::optional<CaptureTrigger> TripRecorder::armed() const
{
    return m_armed;
}

void TripRecorder::rebuildWatches()
{
    // Each rebuild replaces both watches, so whatever an old watch had gathered towards an
    // unfinished capture is dropped. The trip watch is built from a default CaptureTrigger.
    m_tripWatch = std::make_unique<CaptureWatch>(CaptureTrigger {}, m_settings, m_monitors);
    m_userWatch = m_armed ? std::make_unique<CaptureWatch>(*m_armed, m_settings, m_monitors) : nullptr;
}

void TripRecorder::poll()
{
    if (m_ring.generation() != m_generation) {
        // Another model: its monitors give the slot values their meaning.
        m_generation = m_ring.generation();
        m_next = 0;
        m_monitors = m_ring.monitors();
        rebuildWatches();
    }
    // shared_ptr comparison is by pointer, so a new monitor list object rebuilds the watches even
    // when its contents are equal.
    if (m_ring.monitors() != m_monitors) {
        m_monitors = m_ring.monitors();
        rebuildWatches();
    }
    const std::vector<TrendSample> samples = m_ring.since(m_next);
    m_next += samples.size();
    for (const TrendSample &sample : samples) {
        // The trip watch sees each sample before the user watch, so a sample that completes both
        // captures saves the trip first. A null user watch is skipped.
        for (CaptureWatch *watch : { m_tripWatch.get(), m_userWatch.get() }) {
            if (!watch)
                continue;
            if (std::optional<Capture> capture = watch->take(sample))
                save(*capture);
        }
    }
}

void TripRecorder::save(const Capture &capture)
{
    // The folder, then the CSV, then the picture: a failure at any of these emits saveFailed and
    // returns, so only fully written captures enter m_captures and reach captured.
    const QString model = m_ring.modelName();
    const int station = Modbusini.InverterAddress;
    const QString what = capture.trigger.kind == CaptureTrigger::Kind::Fault
        ? faultrec::faultText(model, capture.triggerSample.fault, DRV_language)
        : captureTriggerCaption(capture.trigger);
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(capture.triggerMsecs);
    QStringList title { what };
    if (!model.isEmpty())
        title << model;
    if (station > 0)
        title << uiText("station %1", "站号 %1").arg(station);
    title << when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));

    CaptureEntry entry;
    entry.triggerMsecs = capture.triggerMsecs;
    entry.what = what;
    entry.trip = capture.trigger.kind == CaptureTrigger::Kind::Fault;
    entry.title = title.join(QStringLiteral("  ·  "));
    QDir folder(m_folder);
    if (!folder.mkpath(QStringLiteral("."))) {
        emit saveFailed(uiText("cannot make the folder %1", "无法创建文件夹 %1").arg(m_folder));
        return;
    }
    QStringList name { when.toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) };
    if (!model.isEmpty())
        name << fileWord(model);
    if (station > 0)
        name << QStringLiteral("st%1").arg(station);
    name << fileWord(capture.trigger.kind == CaptureTrigger::Kind::Fault
            ? QStringLiteral("fault%1").arg(capture.triggerSample.fault)
            : capture.trigger.text());
    // The base name is "capture-" followed by the trigger time to the millisecond, the model, stN,
    // and the fault number or trigger text, joined by '-'. For station 3, fault 17 and no model it
    // ends in "-st3-fault17".
    const QString base = folder.filePath(QStringLiteral("capture-") + name.join(QLatin1Char('-')));
    entry.csvPath = base + QStringLiteral(".csv");
    entry.pngPath = base + QStringLiteral(".png");

    const DRV_display_list noMonitors;
    const QList<TrendColumn> columns = captureColumns(
        capture, m_monitors ? *m_monitors : noMonitors, m_ring.frequencyName(), uiText("Fault code", "故障代码"));
    if (const QString error = writeTrendCsv(entry.csvPath, capture.samples, columns); !error.isEmpty()) {
        DLOG() << entry.csvPath << error;
        emit saveFailed(uiText("cannot write %1: %2", "无法写入 %1：%2").arg(entry.csvPath, error));
        return;
    }
    TrendPictureFrame frame;
    frame.title = entry.title;
    // With beforeMsecs 5000, afterMsecs 2000 and a trigger at time T, the picture spans T−5000 to
    // T+2000, with the marker at T.
    frame.fromMsecs = capture.triggerMsecs - m_settings.beforeMsecs;
    frame.toMsecs = capture.triggerMsecs + m_settings.afterMsecs;
    frame.referenceMsecs = capture.triggerMsecs;
    frame.zeroLabel = capture.trigger.kind == CaptureTrigger::Kind::Fault ? uiText("trip", "跳闸") : uiText("0", "0");
    frame.markerMsecs = capture.triggerMsecs;
    frame.markerText = what;
    frame.gapMsecs = 2000;
    frame.size = QSize(1600, 1000);
    const QImage picture = drawTrendPicture(capture.samples, columns, frame);
    // A null picture is not a failure: nothing is written for it, and the entry's PNG path is
    // cleared below.
    if (!picture.isNull() && !picture.save(entry.pngPath, "PNG")) {
        emit saveFailed(uiText("cannot write %1", "无法写入 %1").arg(entry.pngPath));
        return;
    }
    if (picture.isNull())
        entry.pngPath.clear();
    m_captures << entry;
    emit captured(entry);
}

TripRecorder &programTripRecorder()
{
    // The local static is initialised on the first call only. The recorder is parented to the
    // application object and started at once, and later calls return the same one.
    static TripRecorder *recorder = [] {
        auto *made = new TripRecorder(programTrendRing(), QCoreApplication::instance());
        made->start();
        return made;
    }();
    return *recorder;
}
