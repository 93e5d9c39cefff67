/*
 * Turns a stream of trend samples into captures around a trigger moment. CaptureTrigger converts
 * between the command-line text form and its fields. CaptureWatch evaluates the condition on each
 * sample and keeps a rolling window of earlier samples. On a change to true, or on any lamp
 * change, it starts a capture that gathers later samples until the after-window ends. Samples go
 * to take() in time order, and finish() hands over a capture still gathering.
 */
#include "trip_capture.h"

#include "drv_rules.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QString CaptureTrigger::text() const
{
    // Slots are stored zero-based but shown one-based, so slot 1 prints as "slot 2". Fault leaves
    // the switch and returns the text after it.
    switch (kind) {
    case Kind::Fault:
        break;
    case Kind::SlotAbove:
        return QStringLiteral("slot %1 above %2").arg(slot + 1).arg(level);
    case Kind::SlotBelow:
        return QStringLiteral("slot %1 below %2").arg(slot + 1).arg(level);
    case Kind::Lamp:
        return QStringLiteral("lamp %1").arg(lampName(lamp));
    }
    return QStringLiteral("fault");
}

std::optional<CaptureTrigger> CaptureTrigger::parse(const QString &text)
{
    // Case and spacing are normalised first, so "Slot  2 ABOVE 12.5" and "slot2>12.5" both match
    // the pattern below.
    const QString word = text.simplified().toLower();
    if (word == QLatin1String("fault"))
        return CaptureTrigger {};
    static const QRegularExpression slotForm(
        QStringLiteral("^slot ?([1-6]) ?(above|below|>|<) ?(-?[0-9]+(?:\\.[0-9]+)?)$"));
    if (const QRegularExpressionMatch m = slotForm.match(word); m.hasMatch()) {
        CaptureTrigger trigger;
        const QString how = m.captured(2);
        // ">" counts as above and "<" as below; the pattern admits only 1 to 6, so slot lands in
        // 0..5.
        trigger.kind = how == QLatin1String("above") || how == QLatin1String(">") ? Kind::SlotAbove : Kind::SlotBelow;
        trigger.slot = m.captured(1).toInt() - 1;
        trigger.level = m.captured(3).toDouble();
        return trigger;
    }
    static const QRegularExpression lampForm(QStringLiteral("^lamp ?([a-z_]+)$"));
    if (const QRegularExpressionMatch m = lampForm.match(word); m.hasMatch()) {
        for (Lamp lamp : { Lamp::RUN, Lamp::F_R, Lamp::ERR, Lamp::STOP, Lamp::COM }) {
            // Lamp names compare lowercased, as the input was; a name matching no lamp falls
            // through to nullopt.
            if (lampName(lamp).toLower() == m.captured(1)) {
                CaptureTrigger trigger;
                trigger.kind = Kind::Lamp;
                trigger.lamp = lamp;
                return trigger;
            }
        }
    }
    return std::nullopt;
}

CaptureWatch::CaptureWatch(
    CaptureTrigger trigger, CaptureSettings settings, std::shared_ptr<const DRV_display_list> monitors)
    : m_trigger(trigger)
    , m_settings(settings)
    , m_monitors(std::move(monitors))
{
}

std::optional<bool> CaptureWatch::condition(const TrendSample &sample) const
{
    switch (m_trigger.kind) {
    case CaptureTrigger::Kind::Fault:
        // A sample without a fault reading gives none, so a gap never counts as either a fault or
        // a clear.
        return sample.faultValid() ? std::optional<bool>(sample.fault != 0) : std::nullopt;
    case CaptureTrigger::Kind::Lamp:
        // The lamps are known while the drive answers (the COM lamp is
        // itself known always).
        if (m_trigger.lamp != Lamp::COM && !sample.lampShown(Lamp::COM))
            return std::nullopt;
        return sample.lampShown(m_trigger.lamp);
    case CaptureTrigger::Kind::SlotAbove:
    case CaptureTrigger::Kind::SlotBelow:
        break;
    }
    const int slot = m_trigger.slot;
    if (slot < 0 || slot >= kSlotCount || !sample.slotValid(slot))
        return std::nullopt;
    const std::size_t index = sample.monitor[std::size_t(slot)];
    if (!m_monitors || index >= m_monitors->size())
        return std::nullopt;
    // Raw slot values are scaled by the monitor's decimals: a raw 125 with one decimal is 12.5,
    // compared strictly with the level.
    const double value
        = sample.slot[std::size_t(slot)] / std::pow(10.0, drv::scaleDecimals((*m_monitors)[index].style));
    return m_trigger.kind == CaptureTrigger::Kind::SlotAbove ? value > m_trigger.level : value < m_trigger.level;
}

std::optional<Capture> CaptureWatch::take(const TrendSample &sample)
{
    const std::optional<bool> now = condition(sample);
    // A slot shown under another monitor starts afresh: its values are
    // another quantity's.
    if (m_trigger.kind == CaptureTrigger::Kind::SlotAbove || m_trigger.kind == CaptureTrigger::Kind::SlotBelow) {
        const int monitor = sample.monitor[std::size_t(std::clamp(m_trigger.slot, 0, kSlotCount - 1))];
        if (monitor != m_lastMonitor) {
            m_lastMonitor = monitor;
            m_last.reset();
        }
    }
    // Firing needs a previous reading with a different result. Slot and fault triggers fire only
    // on the change to true, lamp triggers on either change. m_last keeps the last reading, so
    // samples without one are skipped over rather than breaking the sequence.
    const bool fires = now && m_last && *now != *m_last && (m_trigger.kind == CaptureTrigger::Kind::Lamp || *now);
    if (now)
        m_last = now;

    // While a capture is open, samples go into it and crossings are not acted on; it closes at the
    // first sample at least afterMsecs past the trigger.
    if (m_pending) {
        m_pending->samples.push_back(sample);
        if (sample.msecsSinceEpoch - m_pending->triggerMsecs >= m_settings.afterMsecs) {
            Capture done = std::move(*m_pending);
            m_pending.reset();
            m_history.clear();
            return done;
        }
        return std::nullopt;
    }
    m_history.push_back(sample);
    // With beforeMsecs 30000 and a sample at 100000 ms, samples older than 70000 ms are dropped;
    // the new sample stays, so the trigger sample ends the before part.
    while (!m_history.empty() && sample.msecsSinceEpoch - m_history.front().msecsSinceEpoch > m_settings.beforeMsecs)
        m_history.pop_front();
    if (fires) {
        Capture capture;
        capture.trigger = m_trigger;
        capture.triggerMsecs = sample.msecsSinceEpoch;
        capture.triggerSample = sample;
        capture.samples.assign(m_history.begin(), m_history.end());
        // The history is emptied here and again when the capture closes, so the next capture's
        // before part holds only samples taken after this one.
        m_history.clear();
        if (m_settings.afterMsecs <= 0)
            return capture;
        m_pending = std::move(capture);
    }
    return std::nullopt;
}

std::optional<Capture> CaptureWatch::finish()
{
    if (!m_pending)
        return std::nullopt;
    Capture done = std::move(*m_pending);
    m_pending.reset();
    return done;
}

TrendColumn faultColumn(const QString &name)
{
    TrendColumn column;
    column.name = name;
    column.slot = TrendColumn::kFault;
    return column;
}

QList<TrendColumn> captureColumns(
    const Capture &capture, const DRV_display_list &monitors, const QString &frequencyName, const QString &faultName)
{
    QList<TrendColumn> columns = trendColumnsFor(capture.samples, monitors, frequencyName);
    columns << faultColumn(faultName);
    return columns;
}
