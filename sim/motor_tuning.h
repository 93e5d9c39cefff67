// Auto-tuning of the simulated drive. The drive has a motor of its own (the
// one its factory nameplate describes); a tune is armed by the tuning
// selection and started by a run command. A static tune keeps the motor at
// rest for a few seconds; a rotating one runs it up to most of its rated
// frequency and back down. At the end the drive writes what it measured,
// or trips when the nameplate entered is far from its motor.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace sim {

struct MotorPlate {
    double power = 0, voltage = 0, current = 0, frequency = 0, speed = 0, noLoadCurrent = 0;
};

// What the motor's equivalent circuit measures to, in Ω, mH and A.
struct MotorCircuit {
    double statorResistance = 0, rotorResistance = 0, leakageInductance = 0, mutualInductance = 0, noLoadCurrent = 0;
};
MotorCircuit circuitOf(const MotorPlate &motor);
// Whether a tune with `entered` as nameplate succeeds on `motor`: power,
// current and voltage within a third of it, the frequency within a tenth.
bool plateFits(const MotorPlate &entered, const MotorPlate &motor);

class MotorTuning {
public:
    using Clock = std::chrono::steady_clock;
    struct Durations {
        std::chrono::milliseconds still { 4000 }; // a static tune
        std::chrono::milliseconds ramp { 2000 }; // a rotating tune: up, then down again
        std::chrono::milliseconds hold { 3000 }; // at speed
    };
    static constexpr std::uint16_t kFaultCode = 19; // motor auto-tuning fault

    void setDurations(const Durations &durations) { m_durations = durations; }
    const Durations &durations() const { return m_durations; }

    void start(Clock::time_point now, bool rotating, double ratedHz);
    void abort() { m_running = false; }
    bool running() const { return m_running; }
    bool rotating() const { return m_rotating; }

    // Output frequency of the tune at `now`, Hz.
    double frequencyAt(Clock::time_point now) const;
    // The tune has reached the point where a wrong plate shows (half-way).
    bool pastCheck(Clock::time_point now) const;
    bool finished(Clock::time_point now) const;

private:
    std::chrono::milliseconds total() const;
    Durations m_durations;
    bool m_running = false;
    bool m_rotating = false;
    double m_hz = 0;
    Clock::time_point m_started;
};

} // namespace sim
