// Captures of the trend record around a moment: the drive tripped (its
// fault register turned non-zero), a slot's value crossed a level, or a lamp
// changed. A capture holds the seconds before the moment and the seconds
// after it; the program and `vfdctl record --trigger` use the same watch.
#pragma once

#include "trend_csv.h"
#include "trend_ring.h"

#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

struct CaptureTrigger {
    enum class Kind { Fault, SlotAbove, SlotBelow, Lamp };
    Kind kind = Kind::Fault;
    int slot = 0; // 0..5, slot triggers
    double level = 0; // in the slot's own unit (12.5 for 12.5 A)
    ::Lamp lamp = ::Lamp::RUN;

    // "fault", "slot 2 above 12.5", "slot 1 below 3", "lamp RUN": the form
    // `vfdctl record --trigger` takes.
    QString text() const;
    static std::optional<CaptureTrigger> parse(const QString &text);
    bool operator==(const CaptureTrigger &) const = default;
};

struct CaptureSettings {
    qint64 beforeMsecs = 30000;
    qint64 afterMsecs = 10000;
};

struct Capture {
    CaptureTrigger trigger;
    qint64 triggerMsecs = 0; // time of the sample that fired
    TrendSample triggerSample;
    std::vector<TrendSample> samples; // from before the moment to after it
};

// Watches one trigger over samples in the order they were taken. It fires
// once per crossing: the condition must have been false in an earlier
// sample with a reading (a drive already in fault when the watch starts is
// no trip). While the seconds after one moment run, further crossings are
// part of that capture.
class CaptureWatch {
public:
    CaptureWatch(CaptureTrigger trigger, CaptureSettings settings, std::shared_ptr<const DRV_display_list> monitors);

    // Takes the next sample; returns a capture when its seconds after the
    // moment are over.
    std::optional<Capture> take(const TrendSample &sample);
    // The capture under way, ended now with what it holds (a run that ends
    // early); none while no trigger fired.
    std::optional<Capture> finish();
    bool capturing() const { return m_pending.has_value(); }
    const CaptureTrigger &trigger() const { return m_trigger; }
    const CaptureSettings &settings() const { return m_settings; }

    // Whether the condition holds in a sample; none where the sample has
    // no reading for it.
    std::optional<bool> condition(const TrendSample &sample) const;

private:
    CaptureTrigger m_trigger;
    CaptureSettings m_settings;
    std::shared_ptr<const DRV_display_list> m_monitors;
    std::deque<TrendSample> m_history; // the last `before` milliseconds
    std::optional<bool> m_last;
    int m_lastMonitor = -1;
    std::optional<Capture> m_pending;
};

// Column of the fault register in capture files.
TrendColumn faultColumn(const QString &name);
// The columns of a capture: the trend's columns and the fault register.
QList<TrendColumn> captureColumns(
    const Capture &capture, const DRV_display_list &monitors, const QString &frequencyName, const QString &faultName);
