// The Modbus RTU master of the link, on libmodbus. It adds what libmodbus
// lacks for talking to a drive: the real rate for baud rates without a
// termios constant, the silent interval before each request, a quiet and
// flushed line after a time-out or a corrupt answer, and the echo check of
// a write. Each transaction holds the master's lock from request to answer.
#pragma once

#include "modbus.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <mutex>

typedef struct _modbus modbus_t;

enum class DevicePlatform { Linux, Windows };

#if defined(Q_OS_WIN) || defined(_WIN32)
constexpr DevicePlatform kHostPlatform = DevicePlatform::Windows;
#else
constexpr DevicePlatform kHostPlatform = DevicePlatform::Linux;
#endif

// Device to open for a port name: "/dev/ttyUSB0" for ttyUSB0 and "\\.\COM12"
// for COM12; a name that is already a path is taken as it is.
QString deviceNameFor(const QString &portName, DevicePlatform platform = kHostPlatform);

class ModbusMaster {
public:
    // Takes the line settings and the station from `settings` and the
    // time-outs from linkTimings() as they are now.
    explicit ModbusMaster(const Modbusinis &settings);
    ~ModbusMaster();
    ModbusMaster(const ModbusMaster &) = delete;
    ModbusMaster &operator=(const ModbusMaster &) = delete;

    // Opens the port; returns "" on success, else the error text.
    QString open();
    void close();
    bool isOpen() const;

    const Modbusinis &settings() const { return m_settings; }
    std::uint8_t station() const { return m_settings.InverterAddress; }
    QString deviceName() const { return m_device; }
    // Baud rate that the open port really runs at; 0 when not open.
    int lineBaudRate() const;
    // Response time-out as libmodbus holds it.
    std::chrono::milliseconds responseTimeout() const;
    // Other time-outs than linkTimings() gave, for a master of its own
    // (the scan's short tries).
    void setTimeouts(std::chrono::milliseconds response, std::chrono::milliseconds lineQuiet);

    // Function 0x03. On failure `error` holds the master's error text.
    ReadResult readHoldingRegisters(std::uint8_t station, std::uint16_t address, int count = 1);
    // Function 0x06; "" on success (the answer echoed address and value).
    QString writeSingleRegister(std::uint8_t station, std::uint16_t address, std::uint16_t value);

    static QString notOpenText();
    static QString echoMismatchText();

private:
    void waitSilentInterval();
    void markLineIdle();
    void recoverLine();
    void setStation(std::uint8_t station);

    Modbusinis m_settings;
    QString m_device;
    char m_parity = 'N';
    std::chrono::milliseconds m_responseTimeout;
    std::chrono::milliseconds m_lineQuiet;
    std::chrono::nanoseconds m_silentInterval;

    mutable std::mutex m_mutex;
    modbus_t *m_ctx = nullptr;
    bool m_open = false;
    std::chrono::steady_clock::time_point m_lineIdleSince {};
};
