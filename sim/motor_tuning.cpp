#include "motor_tuning.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sim {

MotorCircuit circuitOf(const MotorPlate &motor)
{
    // Per-unit values of a standard induction motor on the base impedance
    // U / (√3·I): stator about 4 %, rotor about 3 %, leakage reactance
    // about 12 %; the magnetising reactance carries the no-load current.
    const double base = motor.voltage / (std::sqrt(3.0) * std::max(motor.current, 0.1));
    const double omega = 2 * std::numbers::pi * std::max(motor.frequency, 1.0);
    MotorCircuit circuit;
    circuit.statorResistance = 0.042 * base;
    circuit.rotorResistance = 0.031 * base;
    circuit.leakageInductance = 0.12 * base / omega * 1000.0;
    // The no-load current the plate (or the factory setting) gives is a
    // round figure; the motor measures a little under it.
    circuit.noLoadCurrent = 0.96 * (motor.noLoadCurrent > 0 ? motor.noLoadCurrent : 0.35 * motor.current);
    circuit.mutualInductance
        = motor.voltage / (std::sqrt(3.0) * std::max(circuit.noLoadCurrent, 0.01) * omega) * 1000.0;
    return circuit;
}

bool plateFits(const MotorPlate &entered, const MotorPlate &motor)
{
    const auto near = [](double a, double b, double share) { return b > 0 && a > 0 && std::abs(a / b - 1.0) <= share; };
    return near(entered.power, motor.power, 1.0 / 3) && near(entered.current, motor.current, 1.0 / 3)
        && near(entered.voltage, motor.voltage, 1.0 / 3) && near(entered.frequency, motor.frequency, 0.1);
}

void MotorTuning::start(Clock::time_point now, bool rotating, double ratedHz)
{
    m_running = true;
    m_rotating = rotating;
    m_hz = rotating ? 0.8 * ratedHz : 0;
    m_started = now;
}

std::chrono::milliseconds MotorTuning::total() const
{
    return m_rotating ? 2 * m_durations.ramp + m_durations.hold : m_durations.still;
}

double MotorTuning::frequencyAt(Clock::time_point now) const
{
    if (!m_running || !m_rotating)
        return 0;
    const double t = std::chrono::duration<double>(now - m_started).count();
    const double ramp = std::max(std::chrono::duration<double>(m_durations.ramp).count(), 1e-3);
    const double hold = std::chrono::duration<double>(m_durations.hold).count();
    if (t < ramp)
        return m_hz * t / ramp;
    if (t < ramp + hold)
        return m_hz;
    return m_hz * std::max(0.0, 1.0 - (t - ramp - hold) / ramp);
}

bool MotorTuning::pastCheck(Clock::time_point now) const
{
    return m_running && now - m_started >= total() / 2;
}

bool MotorTuning::finished(Clock::time_point now) const
{
    return m_running && now - m_started >= total();
}

} // namespace sim
