// Constant form of the drive-profile tables. The tables of each model are
// constexpr arrays of these plain structs, so they cost no dynamic
// initialisation; the mutable rows (drv_types.h) are built from them once.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// One entry of an option list. Value -1 marks the title entry that heads
// each list; a row's option lists are one span in which every list starts
// with its title entry.
struct OptLit {
    std::string_view name;
    std::int32_t value;
};

// One row of a parameter table, fields in record order (Name, CurrentValue
// and CurrentValueValid are run-time state and start empty, 0, false).
struct CodeLit {
    bool firstMenu;
    std::uint16_t groupAddr;
    std::uint16_t serialAddr;
    std::int32_t minValue;
    std::int32_t maxValue;
    std::string_view unit;
    std::string_view types;
    // A model's count of signed rows may exceed its bipolar quantities. A row
    // reaches below zero only where its name says why (bias, offset, torque,
    // corresponding setting, bipolar input, the lower limit of an analog
    // output whose sources include signed ones); the surplus flags sit on
    // rows whose range lies inside 0..32767, where a sign changes nothing a
    // user sees or enters. A row that must reach below zero takes its flag
    // from such a surplus row, never from a bipolar one; no range is widened
    // below zero to make a flag fit.
    bool isSigned;
    std::span<const OptLit> opt; // all option lists of the row, titles included
};

struct DisplayLit {
    std::string_view name;
    std::uint16_t addr;
    std::string_view style;
};

// Language table row: [0] Chinese name, [1] English name, [2] and [3] spare.
struct LanguageLit {
    std::string_view cn;
    std::string_view en;
};

struct ProfileLit {
    std::uint16_t runHz;
    std::uint16_t runCommandSource;
    std::uint16_t frequencySource;
    std::uint16_t frequencySourceValue;
    std::span<const CodeLit> code;
    std::span<const DisplayLit> display;
    std::span<const LanguageLit> language;
};

// A bound that is the value of another parameter, given by its address.
constexpr std::int32_t lowerRef(std::uint16_t address)
{
    return std::int32_t(address) - 0x20000;
}
constexpr std::int32_t upperRef(std::uint16_t address)
{
    return std::int32_t(address) + 0x20000;
}

// The option texts of one parameter in another language, found by the
// parameter's address. The entries follow those of the base row one for
// one, titles included; only their texts are taken, the values always
// stay those of the base row.
struct OptionTextsLit {
    std::uint16_t address;
    std::span<const OptLit> opt;
};

// A text variant of a profile: the same rows and monitor entries with other
// option texts and monitor names. Option parameters not listed keep the
// base texts; displayNames holds one name per monitor entry, in order.
struct TextOverlayLit {
    std::span<const OptionTextsLit> options;
    std::span<const std::string_view> displayNames;
};
