// The drive link: link settings, the Modbus RTU master `client`, the port
// list, the register map and the restart of the link with its polling task.
#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// Whether bytes that arrive before a request can have reached the drive are
// refused as another device's: on ports with a real UART (auto), always, or
// never.
enum class WireCheck { Auto, On, Off };
// "auto", "on", "off"; parseWireCheck gives none for another word.
QString wireCheckName(WireCheck check);
std::optional<WireCheck> parseWireCheck(const QString &text);

// Serial link settings, filled by the port settings dialog.
struct Modbusinis {
    // port name as listed (COM3, ttyUSB0), a device path, or a network
    // address (tcp://HOST[:PORT], rtu+tcp://HOST:PORT)
    QString Address;
    int BaudRate = 0;
    int DataBits = 0;
    QString Parity; // "N", "O" or "E"
    int StopBits = 0;
    std::uint8_t InverterAddress = 0;
    WireCheck wireCheck = WireCheck::Auto;
};

extern Modbusinis Modbusini;

// One serial port as the port list gives it.
struct SerialPortDetails {
    QString name;
    bool isUsb = false;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    QString serialNumber;
    QString description;
};

// Register map of the drive.
namespace reg {
constexpr std::uint16_t SetPoint = 0x1000;
constexpr std::uint16_t Command = 0x2000;
constexpr std::uint16_t Status = 0x3000;
constexpr std::uint16_t Fault = 0x8000;

constexpr std::uint16_t CmdRunForward = 1;
constexpr std::uint16_t CmdRunReverse = 2;
constexpr std::uint16_t CmdJogForward = 3;
constexpr std::uint16_t CmdJogReverse = 4;
constexpr std::uint16_t CmdCoastStop = 5;
constexpr std::uint16_t CmdDecelerateStop = 6;
constexpr std::uint16_t CmdFaultReset = 7;

constexpr std::uint16_t StatusStopped = 3;
constexpr std::uint16_t StatusForward = 1;
} // namespace reg

// Result of one read of holding registers.
struct ReadResult {
    bool ok = false;
    QList<std::uint16_t> values; // as many as were asked for when ok
    QString error; // the master's error text when not ok
};

class ModbusMaster; // link/master.h

// The current master; empty until the port settings are first confirmed.
std::shared_ptr<ModbusMaster> client();

// Serial ports of the machine, followed by the simulated drive where the
// system has pseudo-terminals.
QList<SerialPortDetails> comlist2();

// Creates the master from Modbusini, makes it `client` and opens it.
// Returns the master and the error text of opening ("" on success).
std::pair<std::shared_ptr<ModbusMaster>, QString> modbusinit();

// (Re)starts the link: closes the running master, pauses, opens a new one
// and makes the polling task run on it. Returns at once; the pause and the
// opening happen on a worker thread, in the order close, pause, open.
void modbusRun();

// What the restarts of modbusRun say of the port: why it could not be
// opened, and "" once it is open. A port that did not open is tried again
// every LinkTimings::openRetryWait until it opens or the next restart.
// Called on the link's own thread.
void setLinkOpenStateHandler(std::function<void(const QString &error)> handler);

// One register transaction on the current `client` to station
// Modbusini.InverterAddress, under the link lock. Without a master nothing
// is sent and the result is a failure.
ReadResult linkReadRegister(std::uint16_t address);
// The error of a transaction asked for while there is no master.
inline QString noLinkText()
{
    return QStringLiteral("No link to a drive");
}
bool linkWriteRegister(std::uint16_t address, std::uint16_t value);
bool linkHasClient();
// A read at another station on the line (the line window's drives),
// waiting at most `timeout` for the answer.
ReadResult linkReadStationRegister(std::uint8_t station, std::uint16_t address, std::chrono::milliseconds timeout);
// Read of `count` consecutive registers (function 0x03) on the current
// `client`, under the link lock.
ReadResult linkReadRegisters(std::uint16_t address, int count);
// The same transactions with another drive on the same line: `station`
// instead of Modbusini.InverterAddress.
ReadResult linkReadRegistersAt(std::uint8_t station, std::uint16_t address, int count);
QString linkWriteRegisterAt(std::uint8_t station, std::uint16_t address, std::uint16_t value);
QString linkWriteRegistersAt(std::uint8_t station, std::uint16_t address, const QList<std::uint16_t> &values);
// Frames on the line that make the reads around them doubtful, as the
// current `client` counts them (ModbusMaster::doubtfulFrames); 0 without a
// master. A caller compares the count before and after its reads.
std::uint64_t linkDoubtfulFrames();
// ModbusMaster::settle and awaitQuiet on the current `client`, under the
// link lock.
void linkSettle();
bool linkAwaitQuiet();
// Times the program's link reopened a port that was gone and came back;
// the polling task repeats its start steps after each.
std::uint64_t linkReopenings();
// What the current `client` has learnt of the drive's block reads (see
// ModbusMaster::readBlockLimit); 0 without a master.
int linkReadBlockLimit();
void linkLimitReadBlocks(int registers);
// The same write with the master's error text ("" on success).
QString linkWriteRegisterError(std::uint16_t address, std::uint16_t value);
// Write of consecutive registers (function 0x10) on the current `client`,
// under the link lock; "" on success.
QString linkWriteRegisters(std::uint16_t address, const QList<std::uint16_t> &values);
// What the current `client` has learnt of the drive's block writes; 0
// without a master or while nothing is known.
int linkWriteBlockLimit();
void linkLimitWriteBlocks(int registers);

// A failed request of the current `client` said with what the user can
// check: "the drive at station 1 does not answer (9600 8N1, time-out 500
// ms)" for a time-out, and corrupt answers said to be corrupt. Any other
// error comes back as it is.
QString linkFailureText(const QString &error);

// Waits and pauses of the link; tests shorten them.
struct LinkTimings {
    std::chrono::milliseconds restartPause { 3000 };
    // Between tries of a port that a restart could not open.
    std::chrono::milliseconds openRetryWait { 1000 };
    std::chrono::milliseconds cycleWait { 10 };
    std::chrono::milliseconds failWait { 1000 };
    std::chrono::milliseconds hiddenWait { 1000 };
    // Between status reads while a parameter transfer runs.
    std::chrono::milliseconds transferWait { 2500 };
    std::chrono::milliseconds responseTimeout { 500 };
    // A port on the network (gateway, device server) adds its own delays.
    std::chrono::milliseconds networkResponseTimeout { 1000 };
    // Making the connection to a network port, the name lookup included.
    std::chrono::milliseconds connectTimeout { 3000 };
};
LinkTimings &linkTimings();

struct DRV_code;

// Writes a parameter row's raw value (`CurrentValue`) at its EEPROM
// (parameter) address or at its working-memory address. A parameter that has
// no working-memory address is not written in that form: nothing is sent and
// a diagnostic line names it. Returns whether the drive took the value.
bool linkWriteParameter(const DRV_code &row, bool eeprom);

// The port list's entry for the simulated drive: confirming it runs a
// simulated drive of the active profile's model inside the process, behind
// a pseudo-terminal, and opens that like any serial port. The program hands
// the link what runs it; without a provider the entry is not listed.
inline const QString kSimulatedPortName = QStringLiteral("vfd-sim");
inline const QString kSimulatedPortDescription = QStringLiteral("Simulated drive (no hardware)");

struct DRV_data;

class SimulatedPortProvider {
public:
    virtual ~SimulatedPortProvider() = default;
    // Whether a simulated drive can run on this system.
    virtual bool available() const = 0;
    // Runs a simulated drive of the profile's model at the station and line
    // settings of `settings`, in place of any earlier one; returns the device
    // to open, or "" and `error`.
    virtual QString start(const DRV_data &profile, const Modbusinis &settings, QString &error) = 0;
    // Ends the simulated drive: the link has moved to another port.
    virtual void stop() = 0;
};

void setSimulatedPortProvider(std::shared_ptr<SimulatedPortProvider> provider);
