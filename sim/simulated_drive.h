// A simulated drive: answers Modbus RTU requests as a drive of one profile
// at one station, on a new pseudo-terminal, from a thread of its own. The
// program opens the pseudo-terminal's device path like any serial port, so
// the real serial code path is used.
//
//   sim::SimulatedDrive drive(profile, 1);        // or SimulatedDrive::forModel("RB650M")
//   if (!drive.start()) qFatal("%s", qPrintable(drive.errorText()));
//   open drive.devicePath() ...
//   drive.setRegisterValue(0x3000, 1);           // read/set any register
//   drive.setSilent(true);                       // switched off: no answers
//   drive.setFault(17);                          // trips the drive
//   drive.setReplyDelay(std::chrono::milliseconds(200));
//   drive.setMaxBlock(1);                        // refuses reads of several registers
//   drive.setLineSettings({19200, 8, 'E', 1});  // answers only at 19200 8E1
//   drive.requests();                            // what it received, in order
//
// What the drive holds:
// - every parameter row of the profile at its parameter (EEPROM) address
//   and at its working-memory address (one value for both), with a default
//   within the row's bounds; a write outside the bounds, or to a register the
//   drive does not have, gets an exception answer (illegal data value 3,
//   illegal data address 2); a read of several registers answers them all,
//   or gets illegal data address when one of them is missing, or illegal
//   data value when it is longer than setMaxBlock allows;
// - the set-point 0x1000 (signed, 10000 = P0-14), the command register
//   0x2000, the status 0x3000 (1 forward, 2 reverse, 3 stopped), the fault
//   register 0x8000, the running frequency at the profile's DRV_RUN_HZ
//   (0.01 Hz) and every monitor register of the profile's monitor table;
// - run commands (1 to 4) are taken only while the run-command-source
//   parameter selects the communication channel (2), and the set-point only
//   while the frequency-source parameter holds the profile's communication
//   value; otherwise a run command gets exception 4 and the drive runs to
//   its preset frequency P0-11. Stop commands and fault reset are always
//   taken; a tripped drive refuses run commands until a fault reset;
// - the fault record of its model (profiles/fault_record.h): each trip
//   (a fault code other than 0 and other than the one held) moves the kept
//   faults one on and stores the code with the running frequency, output
//   current, bus voltage, status and power-on and running minutes of that
//   moment, terminals 0; a fault reset keeps the history. A model without a
//   history shows the code in its current-fault entry until the reset and
//   keeps it in its fault-information entry until the next trip.
//
// Whatever the settings, an answer goes out no earlier than the request's
// own time on the line at the drive's line settings after the request
// arrived: a drive on a real line cannot answer a request before it has
// all of it.
//
// With dynamics on (the default) the running frequency ramps toward the
// target at the rate of P0-14 per acceleration (P0-23) or deceleration
// (P0-24) time, and the status and monitor registers follow the state. Tests
// that set the status, frequency or monitor registers themselves switch the
// dynamics off so that the values they set hold.
#pragma once

#include "drv_types.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace sim {

// One request as the drive received it.
struct Request {
    std::uint8_t function = 0; // 0x03 read holding registers, 0x06 write single register, ...
    std::uint16_t address = 0;
    std::uint16_t value = 0; // written value (0x06) or register count (0x03, 0x10)
    // Silence on the line between the last bytes the drive sent (answer or
    // unasked) and this request; negative for the first request.
    std::chrono::microseconds gapBefore { -1 };
};

// Line settings of the drive, and for emulating the time frames take on a
// real line.
struct LineSettings {
    int baudRate = 9600;
    int dataBits = 8;
    char parity = 'N';
    int stopBits = 1;
};

// Deliberately broken answers, for testing the master.
enum class AnswerFault {
    None,
    BadCrc, // the answer's last byte is altered
    WrongEcho, // the answer to a write echoes another value
    Twice, // the answer is sent twice, back to back
    SecondFrame, // a second valid answer, with other values, follows
    TrailingByte, // one noise byte follows the answer
    OtherFunction, // the answer names another function code, with the right length and CRC
};

class DriveModel;

class SimulatedDrive {
public:
    explicit SimulatedDrive(const DRV_data &profile, std::uint8_t station = 1);
    ~SimulatedDrive(); // stops the drive
    SimulatedDrive(const SimulatedDrive &) = delete;
    SimulatedDrive &operator=(const SimulatedDrive &) = delete;

    // Drive of the English profile of a display name ("RB650M"); nullptr for
    // an unknown name. The catalogue's display names must be set.
    static std::unique_ptr<SimulatedDrive> forModel(const QString &displayName, std::uint8_t station = 1);

    // Opens a pseudo-terminal and serves on it. False with errorText() set
    // when the system has no pseudo-terminals.
    bool start();
    void stop();
    bool isRunning() const;
    QString devicePath() const; // device to open, e.g. /dev/pts/3
    QString errorText() const;
    std::uint8_t station() const { return m_station; }
    QString modelName() const;

    // Registers, read and written directly (no bounds check).
    std::optional<std::uint16_t> registerValue(std::uint16_t address) const;
    void setRegisterValue(std::uint16_t address, std::uint16_t value);
    void setDynamics(bool on);
    // Reads of more registers than this get an exception answer (1: a drive
    // that reads one register per request).
    void setMaxBlock(int registers);
    // false: writes of several registers get the exception illegal function.
    void setWriteBlocks(bool on);

    // Switched off: the drive receives nothing and answers nothing.
    void setSilent(bool silent);
    bool isSilent() const;
    // Answers `count` more requests, then goes silent (switched off in the
    // middle of a master's cycle).
    void switchOffAfter(std::size_t count);
    // Sets the fault register; a code other than 0 trips a running drive.
    void setFault(std::uint16_t code);
    // Extra time before each answer.
    void setReplyDelay(std::chrono::milliseconds delay);
    // Delays each answer by the time request, silent interval and answer
    // take on a real line with these settings.
    void setLineTime(std::optional<LineSettings> line);
    // The drive's own line settings (9600 8N1 unless set): it answers only
    // while the master's side of the line runs at the same baud rate,
    // parity and stop bits, read from the pseudo-terminal on each request.
    void setLineSettings(const LineSettings &line);
    LineSettings lineSettings() const;
    void setAnswerFault(AnswerFault fault);
    // Sends every answer a second time, `gap` after the first (a repeating
    // converter, or a second drive at the same station), or when the next
    // request starts, if that is sooner; 0 sends it once.
    void setRepeatAnswer(std::chrono::microseconds gap);
    // Copies that went out more than 2 ms after their time, this thread held
    // up by a busy machine: such a copy may reach the master after its next
    // request is on the line, where no master can tell it from the answer.
    std::size_t lateRepeats() const;
    // Puts bytes on the line now, unasked (noise, or a frame of another
    // device); returns when they are in the master's input.
    void sendUnasked(const std::vector<std::uint8_t> &bytes);

    std::vector<Request> requests() const;
    void clearRequests();
    // Waits until at least `count` requests were received.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

    // The register logic itself, without the line (for direct tests).
    DriveModel &model();

    // One request as it arrives, station first, without the CRC: recorded
    // like a request on the line, and answered (station first, without the
    // CRC) unless it is for another station, a broadcast, or the drive is
    // switched off; then the answer is empty. Serves the drive on other
    // carriers than its pseudo-terminal.
    std::vector<std::uint8_t> answerRequest(const std::uint8_t *frame, std::size_t length);

private:
    struct Shared;
    void serve();
    std::vector<std::uint8_t> answerRequestAt(
        const std::uint8_t *frame, std::size_t length, std::chrono::steady_clock::time_point arrived);

    std::uint8_t m_station;
    std::shared_ptr<Shared> m_shared;
};

// The pseudo-terminal test of the port list: whether the system can give
// one (opened and closed again at once).
bool pseudoTerminalsAvailable();

} // namespace sim
