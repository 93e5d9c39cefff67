// Factory settings of the simulated drive, one set per model, with the
// parameters its motion reads (they stand at other addresses in each model).
#pragma once

#include <QString>

#include <cstdint>
#include <span>

namespace sim {

struct FactorySetting {
    std::uint16_t address; // parameter address
    std::uint16_t value;
};

struct FactorySet {
    // Parameter addresses the motion reads.
    std::uint16_t maxFrequency; // 0.01 Hz
    std::uint16_t presetFrequency; // 0.01 Hz
    std::uint16_t accelerationTime; // 0.1 s
    std::uint16_t decelerationTime; // 0.1 s
    std::uint16_t jogFrequency; // 0.01 Hz
    // Settings that differ from a parameter's lower bound or first option.
    std::span<const FactorySetting> settings;
    // Parameter addresses of the motor's nameplate, from which the running
    // monitors (bus and output voltage, current, power, speed) are derived;
    // each is read in the unit and scale of its own row.
    struct Nameplate {
        std::uint16_t power; // kW
        std::uint16_t voltage; // V
        std::uint16_t current; // A
        std::uint16_t frequency; // Hz
        std::uint16_t speed; // rpm
        std::uint16_t noLoadCurrent; // A
    } nameplate;
    // Settings a model shares with its family, taken before its own.
    std::span<const FactorySetting> familySettings = {};
};

// What the RB650M and the RX750 ship with alike: analog inputs over their
// whole range (AI3 from -10 V), outputs and their limits over 0..100 % and
// 0..10 V, the AI1 protection band, display correction at 100 %, and the
// protection voltages of a 380 V drive.
inline constexpr FactorySetting kRb650mFamilySettings[] = {
    { 0xF511, 1000 }, // P5-17 AI1 maximum input 10.00 V
    { 0xF512, 1000 }, // P5-18 at 100.0 %
    { 0xF516, 1000 }, // P5-22 AI2 maximum input 10.00 V
    { 0xF517, 1000 }, // P5-23 at 100.0 %
    { 0xF51B, 1000 }, // P5-27 AI3 maximum input 10.00 V
    { 0xF51C, 1000 }, // P5-28 at 100.0 %
    { 0xF519, std::uint16_t(-1000) }, // P5-25 AI3 minimum input -10.00 V, bounded by P5-27
    { 0xF51A, std::uint16_t(-1000) }, // P5-26 at -100.0 %
    { 0xF520, 5000 }, // P5-32 pulse input maximum 50.00 kHz
    { 0xF521, 1000 }, // P5-33 at 100.0 %
    { 0xF60F, 1000 }, // P6-15 AO1 upper limit 100.0 %
    { 0xF610, 1000 }, // P6-16 AO1 at its upper limit 10.00 V
    { 0xF613, 1000 }, // P6-19 AO2 upper limit 100.0 %
    { 0xF614, 1000 }, // P6-20 AO2 at its upper limit 10.00 V
    { 0xF743, 310 }, // P7-67 AI1 protection band from 3.10 V
    { 0xF744, 680 }, // P7-68 to 6.80 V
    { 0xF746, 1000 }, // P7-70 output power display 100.0 %
    { 0xF747, 1000 }, // P7-71 linear velocity display 100.0 %
    { 0xF74C, 1000 }, // P7-76 motor speed display 100.0 %
    { 0xF310, 100 }, // P3-16 field-weakening torque correction 100 %
    { 0xA310, 100 }, // A3-16 the same for motor 2
    { 0xFA16, 200 }, // PA-22 PID switching deviation 1 20.0 %
    { 0xFA17, 800 }, // PA-23 PID switching deviation 2 80.0 %
    { 0xF904, 7600 }, // P9-04 overvoltage stall at 760.0 V
    { 0xF914, 760 }, // P9-20 overvoltage suppression limit 760 V
    { 0xB204, 700 }, // B2-04 braking from 700 V
    { 0xB205, 3500 }, // B2-05 undervoltage at 350.0 V
};

extern const FactorySet kRx210FactorySet;
extern const FactorySet kRx650sFactorySet;
extern const FactorySet kRx230FactorySet;
extern const FactorySet kRx750FactorySet;

// The set of a model by display name. A model without a set of its own gets
// the RB650M addresses and no settings.
const FactorySet &factorySetFor(const QString &modelName);

} // namespace sim
