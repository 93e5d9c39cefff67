// Several simulated drives on one multi-drop line: one pseudo-terminal, and
// each drive answers only the requests to its own station; the others stay
// silent, as on a real RS-485 line. A broadcast (station 0) is carried out
// by every drive and answered by none.
//
//   sim::SimulatedLine line;
//   line.addDrive(profileA, 1);
//   line.addDrive(profileB, 2);
//   if (!line.start()) qFatal("%s", qPrintable(line.errorText()));
//   open line.devicePath() ...
//   line.setSilent(2, true);                       // drive 2 switched off
//   line.model(1)->value(0xF00E);                  // drive 1's registers
//
// The drives share the line's settings (9600 8N1 unless set) and answer
// only while the master's side of the line runs at them. No answer goes out
// before the request's own time on the line has passed since it arrived.
#pragma once

#include "drv_types.h"
#include "simulated_drive.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sim {

class DriveModel;

// Request frame bytes (station, function, data, CRC) to the answer frame
// (with CRC), or nothing when no drive answers it.
using AnswerFunction = std::function<std::optional<std::vector<std::uint8_t>>(const std::vector<std::uint8_t> &)>;

class SimulatedLine {
public:
    SimulatedLine();
    ~SimulatedLine(); // stops the line
    SimulatedLine(const SimulatedLine &) = delete;
    SimulatedLine &operator=(const SimulatedLine &) = delete;

    // Drives of the English profiles of display names, one model for all
    // stations or one per station; nullptr and `error` for an unknown name
    // or a count that fits neither.
    static std::unique_ptr<SimulatedLine> forModels(
        const std::vector<std::uint8_t> &stations, const QStringList &displayNames, QString &error);

    // Before start(): false when the station is 0, above 247 or taken.
    bool addDrive(const DRV_data &profile, std::uint8_t station);
    std::vector<std::uint8_t> stations() const;
    // The drive at `station`; nullptr when there is none.
    DriveModel *model(std::uint8_t station);

    bool start();
    void stop();
    QString devicePath() const;
    QString errorText() const;

    void setLineSettings(const LineSettings &line);
    // Delays each answer by the time request, silent interval and answer
    // take on a real line with these settings.
    void setLineTime(std::optional<LineSettings> line);
    void setReplyDelay(std::chrono::milliseconds delay);
    void setSilent(std::uint8_t station, bool silent);

    // The answer of the line to one request frame, as the drives give it;
    // the request is carried out. Timing and line settings are the serving
    // side's concern.
    std::optional<std::vector<std::uint8_t>> answer(const std::vector<std::uint8_t> &request);
    AnswerFunction answerFunction();
    // Requests each station received (broadcasts count for every drive).
    std::size_t requestCount(std::uint8_t station) const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
};

} // namespace sim
