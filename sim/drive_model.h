// The register logic of the simulated drive, without any line: requests in,
// answers out, and the drive's motion over time. Thread-safe.
#pragma once

#include "drv_types.h"
#include "factory_sets.h"
#include "fault_history.h"
#include "motor_tuning.h"

#include <QString>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace sim {

class DriveModel {
public:
    using Clock = std::chrono::steady_clock;

    explicit DriveModel(const DRV_data &profile);

    // Handles one request PDU (function code first) and returns the answer
    // PDU (function code first; an exception answer has the function code
    // with bit 7 set and the exception code).
    std::vector<std::uint8_t> handle(const std::uint8_t *pdu, std::size_t length);

    std::optional<std::uint16_t> value(std::uint16_t address);
    void setValue(std::uint16_t address, std::uint16_t value);
    void setFault(std::uint16_t code);
    // The drive trips with `code` once `after` has passed on its clock.
    void scheduleFault(Clock::duration after, std::uint16_t code);
    void setDynamics(bool on);
    // Largest read of several registers the drive takes; a longer one gets
    // the exception answer illegal data value. 125 (the protocol's limit) at
    // start.
    void setMaxBlock(int registers);
    // Whether writes of several registers (function 0x10) are answered;
    // without them the drive answers illegal function.
    void setWriteBlocks(bool on);
    // How long a tune takes; tests shorten it.
    void setTuningDurations(const MotorTuning::Durations &durations);
    bool tuning() const;
    // Time source of the motion; tests pass one they advance themselves.
    void setClock(std::function<Clock::time_point()> now);
    // The station the drive answers at; its station-address parameter holds
    // it, as a drive set up for that station does.
    void setStation(std::uint8_t station);

    QString modelName() const { return m_modelName; }
    std::uint16_t runningFrequencyRegister() const { return m_runHzRegister; }
    std::uint16_t runCommandSourceAddress() const { return m_runSourceAddress; }
    std::uint16_t frequencySourceAddress() const { return m_frequencySourceAddress; }

private:
    enum class Motion { Stopped, Forward, Reverse };
    enum class Monitor {
        Other,
        SetFrequency,
        RunningFrequency,
        BusVoltage,
        OutputVoltage,
        OutputCurrent,
        OutputPower,
        OutputPowerShare, // % of the motor's rated power
        OutputTorque, // % of the motor's rated torque
        MotorSpeed,
        RunState,
        CurrentFault,
        PowerOnTime,
    };
    struct Parameter {
        std::uint16_t value = 0;
        int row = -1; // index into the profile's rows; -1 for a register the rows lack
        bool record = false; // what the drive stored at a fault: read only
    };
    // The motor's ratings in engineering units.
    struct Nameplate {
        double power, voltage, current, frequency, speed, noLoadCurrent;
    };
    struct MonitorRegister {
        Monitor kind = Monitor::Other;
        int decimals = 0;
        std::uint16_t value = 0;
    };

    static Monitor classify(const QString &name);
    void buildParameters(const DRV_data &profile);
    std::optional<std::uint16_t> parameterAddressOf(std::uint16_t address) const;
    std::optional<std::uint16_t> readLocked(std::uint16_t address) const;
    // 0 when written, else the exception code.
    std::uint8_t writeLocked(std::uint16_t address, std::uint16_t value);
    std::uint8_t command(std::uint16_t code);
    std::int32_t reading(const Parameter &parameter, std::uint16_t value) const;
    bool acceptsParameter(const Parameter &parameter, std::uint16_t value) const;
    bool keepsBoundedRowsInside(std::uint16_t address, std::uint16_t value) const;
    std::vector<std::uint8_t> writeBlockLocked(const std::uint8_t *pdu, std::size_t length);
    std::uint16_t parameterOr(std::uint16_t address, std::uint16_t fallback) const;
    // A parameter in its engineering unit; fallback where it is missing or 0.
    double physicalOr(std::uint16_t address, double fallback) const;
    Nameplate nameplateLocked() const;
    double targetHz() const; // signed, 0.01 Hz
    void tickLocked();
    void setFaultLocked(std::uint16_t code);
    void findTuningRows();
    // Starts a tune on a run command when the tuning selection is set.
    bool startTuningLocked();
    // Advances a tune; false when none runs.
    bool tuneLocked(Clock::time_point now);
    void endTuningLocked();
    void refreshDerivedLocked();
    // What a trip with `code` stores in the fault record.
    FaultHistory::Moment tripMomentLocked(std::uint16_t code) const;
    double monitorPhysical(Monitor kind) const;

    mutable std::mutex m_mutex;
    QString m_modelName;
    std::shared_ptr<DRV_code_list> m_rows;
    std::uint16_t m_runHzRegister;
    std::uint16_t m_runSourceAddress; // parameter address
    std::uint16_t m_frequencySourceAddress; // parameter address
    std::uint16_t m_frequencySourceValue;
    FactorySet m_factory; // where the motion reads its parameters, and the factory settings
    std::map<std::uint16_t, Parameter> m_parameters; // by parameter address
    std::map<std::uint16_t, MonitorRegister> m_monitors;

    std::int16_t m_setPoint = 0;
    std::uint16_t m_status = 3;
    std::uint16_t m_fault = 0;
    std::uint16_t m_runHz = 0;
    double m_hz = 0; // signed, 0.01 Hz; negative in reverse
    Motion m_motion = Motion::Stopped;
    bool m_jog = false;
    bool m_stopping = false;
    bool m_dynamics = true;
    int m_maxBlock = 125;
    bool m_writeBlocks = true;
    // Parameters whose bounds refer to a parameter, by its address.
    std::map<std::uint16_t, std::vector<std::uint16_t>> m_boundedBy;
    std::function<Clock::time_point()> m_now;
    Clock::time_point m_started;
    Clock::time_point m_lastTick;
    double m_runSeconds = 0; // time the motor turned, for the fault record
    FaultHistory m_faultHistory;
    struct ScheduledFault {
        Clock::time_point at;
        std::uint16_t code = 0;
    };
    std::optional<ScheduledFault> m_scheduledFault;
    MotorTuning m_tuning;
    MotorPlate m_motor; // the motor the drive turns: its factory nameplate
    std::uint16_t m_tuningAddress = 0; // 0: the model has no tuning selection
    // Parameter addresses of what a tune measures (0: the model lacks it):
    // stator and rotor resistance, leakage and mutual inductance, no-load current.
    std::array<std::uint16_t, 5> m_measuredAddresses {};
};

} // namespace sim
