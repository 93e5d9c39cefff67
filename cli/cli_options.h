// Options and argument parsing shared by the commands of vfdctl.
#pragma once

#include "poll.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

constexpr int kUsageError = 2;
constexpr int kLinkError = 1;
constexpr int kPortInUse = 2; // another program holds the port
constexpr int kPortGone = 3; // the port hung up or vanished

// Print "vfdctl: message" on standard error and return the exit status
// (linkError: kPortInUse or kPortGone where the message says so).
int usageError(const QString &message);
int linkError(const QString &message);

// Decimal or 0x-hexadecimal, with an optional leading minus.
std::optional<long> parseNumber(const QString &text);
std::optional<std::uint16_t> parseAddress(const QString &text);

// The line settings, station and model of every drive command.
struct LinkOptions {
    QCommandLineOption port { QStringLiteral("port"),
        QStringLiteral("Port name (ttyUSB0, COM3, vfd-sim), device path, Modbus TCP gateway (tcp://HOST[:PORT], port "
                       "502 unless given) or serial device server (rtu+tcp://HOST:PORT)."),
        QStringLiteral("PORT") };
    QCommandLineOption baud { QStringLiteral("baud"), QStringLiteral("Baud rate."), QStringLiteral("N"),
        QStringLiteral("9600") };
    QCommandLineOption dataBits { QStringLiteral("data-bits"), QStringLiteral("Data bits, 5 to 8."),
        QStringLiteral("N"), QStringLiteral("8") };
    QCommandLineOption parity { QStringLiteral("parity"), QStringLiteral("Parity N, O or E."), QStringLiteral("N|O|E"),
        QStringLiteral("N") };
    QCommandLineOption stopBits { QStringLiteral("stop-bits"), QStringLiteral("Stop bits, 1 or 2."),
        QStringLiteral("N"), QStringLiteral("1") };
    QCommandLineOption station { QStringLiteral("station"), QStringLiteral("Station address of the drive, 1 to 247."),
        QStringLiteral("N"), QStringLiteral("1") };
    QCommandLineOption model { QStringLiteral("model"),
        QStringLiteral("Drive model by display name: RX210, RX230, RB650M, RX650S or RX750."), QStringLiteral("NAME"),
        QStringLiteral("RB650M") };
    QCommandLineOption timeout { QStringLiteral("timeout"),
        QStringLiteral("Waiting for an answer, in ms (default 500); the line also stays quiet for twice this after "
                       "a failed request."),
        QStringLiteral("MS"), QStringLiteral("500") };
    QCommandLineOption netTimeout { QStringLiteral("net-timeout"),
        QStringLiteral("Waiting for an answer on a network port (tcp://, rtu+tcp://), in ms (default 1000, or "
                       "--timeout when only that is given)."),
        QStringLiteral("MS"), QStringLiteral("1000") };
    QCommandLineOption wireCheck { QStringLiteral("wire-check"),
        QStringLiteral("Refuse bytes that arrive before the request can have reached the drive as another "
                       "device's: auto (on ports with a real UART, not on pseudo-terminals and device servers' "
                       "ports), on or off."),
        QStringLiteral("auto|on|off"), QStringLiteral("auto") };

    void addTo(QCommandLineParser &parser) const
    {
        parser.addOptions({ port, baud, dataBits, parity, stopBits, station, model, timeout, netTimeout, wireCheck });
    }

    // Fills Modbusini and the active profile; "" or the usage error.
    // `modelName`, where given, stands for --model (the first of a list).
    QString apply(const QCommandLineParser &parser, const QString &modelName = {}) const;
};

// Parses a command's arguments; returns the positional words after the
// command, or a usage error text in `error` ("help" after printing help).
QStringList parse(QCommandLineParser &parser, const QStringList &arguments, const QString &syntax, QString &error);

// Opens the link on the settings given; "" or the master's error text.
QString openLink();
// Lets the port list's "vfd-sim" entry run a simulated drive in this process.
void offerSimulatedDrive();

// Monitor indexes of slot 1, 2, ... from "a,b,..."; the slots not named get
// no selection. "" or the usage error.
QString parseSlotIndexes(const QString &text, std::array<int, kSlotCount> &indexes);

// --cycles and --slots of the commands that run the polling task.
struct PollOptions {
    QCommandLineOption cycles { QStringLiteral("cycles"),
        QStringLiteral("Stop after N cycles (default: run until interrupted)."), QStringLiteral("N") };
    QCommandLineOption slotList { QStringLiteral("slots"),
        QStringLiteral("Monitor index of slot 1, 2, ... (comma-separated)."), QStringLiteral("a,b,...") };

    QCommandLineOption watch { QStringLiteral("watch"),
        QStringLiteral("Only read: write nothing, so that a drive a PLC or its keypad controls keeps its run-command "
                       "and frequency sources.") };

    std::uint64_t cycleCount = 0; // 0: no limit
    std::array<int, kSlotCount> slotIndexes {};
    bool watchOnly = false;

    void addTo(QCommandLineParser &parser) const { parser.addOptions({ cycles, slotList, watch }); }
    // Takes the values given; "" or the usage error.
    QString apply(const QCommandLineParser &parser);
    // What the UI would publish for the task: the control panel visible and
    // the slots' monitors.
    void publish(PollUiState &ui) const;
};
