// The program's captures: it watches the trend record for a trip (always)
// and for a condition the user armed, and writes each capture as a CSV file
// and a picture into the captures folder. Captures made since the start are
// listed for the fault record window.
#pragma once

#include "trend_ring.h"
#include "trip_capture.h"

#include <QDateTime>
#include <QObject>

#include <memory>
#include <optional>

class QTimer;

struct CaptureEntry {
    qint64 triggerMsecs = 0;
    QString what; // "Fault 17", "Slot 2 above 12.5"
    QString title; // the picture's title: what, model, station, time
    QString csvPath;
    QString pngPath;
    bool trip = false; // the drive tripped (not a condition of the user's)
};

class TripRecorder : public QObject {
    Q_OBJECT
public:
    static constexpr int kPollMs = 200;

    explicit TripRecorder(TrendRing &ring, QObject *parent = nullptr);
    ~TripRecorder() override;

    // Seconds kept before and after the moment, for every capture.
    void setSettings(const CaptureSettings &settings);
    CaptureSettings settings() const { return m_settings; }
    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }
    // A condition of the user's own, watched beside the trip; none disarms.
    void arm(const std::optional<CaptureTrigger> &trigger);
    std::optional<CaptureTrigger> armed() const;

    const QList<CaptureEntry> &captures() const { return m_captures; }
    // Takes the samples recorded since the last call; the timer calls it
    // while the program runs.
    void poll();
    // Starts the timer.
    void start();

signals:
    void captured(const CaptureEntry &entry);
    void saveFailed(const QString &error);
    void armedChanged();

private:
    void rebuildWatches();
    void save(const Capture &capture);

    TrendRing &m_ring;
    CaptureSettings m_settings;
    QString m_folder;
    std::optional<CaptureTrigger> m_armed;
    std::unique_ptr<CaptureWatch> m_tripWatch;
    std::unique_ptr<CaptureWatch> m_userWatch;
    std::shared_ptr<const DRV_display_list> m_monitors;
    std::uint64_t m_next = 0;
    std::uint64_t m_generation = 0;
    QList<CaptureEntry> m_captures;
    QTimer *m_timer = nullptr;
};

// What a trigger watches, in the UI language: "Slot 2 above 12.5".
QString captureTriggerCaption(const CaptureTrigger &trigger);
// Where the program keeps the files it writes of its own accord: the
// environment's VFD_FILES, else vfd-service in the user's documents.
QString serviceFilesFolder();
// Its captures folder, unless set otherwise.
QString defaultCaptureFolder();

// The program's recorder on the program's trend record, made on first use.
TripRecorder &programTripRecorder();
