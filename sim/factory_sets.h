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
};

extern const FactorySet kRx210FactorySet;
extern const FactorySet kRx650sFactorySet;
extern const FactorySet kRx230FactorySet;
extern const FactorySet kRx750FactorySet;

// The set of a model by display name. A model without a set of its own gets
// the RB650M addresses and no settings.
const FactorySet &factorySetFor(const QString &modelName);

} // namespace sim
