// Factory settings of the simulated drives, one set per model, and the
// parameters the simulated motion follows, which sit at other addresses in
// each model's table.
#pragma once

#include <QString>

#include <cstdint>
#include <span>

namespace sim {

// A factory setting that differs from the parameter's lower bound.
struct FactorySetting {
    std::uint16_t address;
    std::uint16_t value;
};

struct FactorySet {
    std::uint16_t maxFrequency; // 0.01 Hz; the set-point 10000 stands for it
    std::uint16_t presetFrequency; // 0.01 Hz; the target while the set-point is not the frequency source
    std::uint16_t accelerationTime; // 0.1 s from 0 to the maximum frequency
    std::uint16_t decelerationTime; // 0.1 s
    std::uint16_t jogFrequency; // 0.01 Hz
    std::span<const FactorySetting> settings;
};

// The set of a model by display name.
const FactorySet &factorySetOf(const QString &displayName);

extern const FactorySet kRb650mFactorySet;
extern const FactorySet kRx650sFactorySet;

} // namespace sim
