// What a simulated drive model starts with: where it keeps the parameters
// that its motion reads, and the factory settings that differ from the
// parameters' lower bounds.
#pragma once

#include <cstdint>
#include <span>

namespace sim {

struct FactorySetting {
    std::uint16_t address; // parameter address
    std::uint16_t value;
};

struct FactorySet {
    std::uint16_t maxFrequency; // 0.01 Hz
    std::uint16_t presetFrequency; // 0.01 Hz, used unless the frequency comes from the link
    std::uint16_t accelerationTime; // 0.1 s from 0 to the maximum frequency
    std::uint16_t decelerationTime; // 0.1 s
    std::uint16_t jogFrequency; // 0.01 Hz
    std::span<const FactorySetting> settings;
};

extern const FactorySet kFactoryRx230;

} // namespace sim
