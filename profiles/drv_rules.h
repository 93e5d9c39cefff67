// Shared rules for reading profile rows: addresses, signs, bound references
// and option lists. Every part of the program computes these the same way.
#pragma once

#include "drv_types.h"

#include <cstdint>
#include <optional>

namespace drv {

constexpr std::int32_t kMaxRefBase = 131072;  // 0x20000
constexpr std::int32_t kMinRefLimit = -65536; // below this a MinValue is a reference

std::uint16_t parameterAddress(std::uint16_t groupAddr, std::uint16_t serialAddr);
inline std::uint16_t parameterAddress(const DRV_code &row) { return parameterAddress(row.GroupAddr, row.SerialAddr); }

// Working-memory address of a parameter; none for group bytes whose high
// nibble is not F, A, B or C.
std::optional<std::uint16_t> workingMemoryAddress(std::uint16_t groupAddr, std::uint16_t serialAddr);
inline std::optional<std::uint16_t> workingMemoryAddress(const DRV_code &row)
{
    return workingMemoryAddress(row.GroupAddr, row.SerialAddr);
}

std::int32_t signedReading(std::uint16_t raw, bool isSigned);
inline std::int32_t signedReading(const DRV_code &row) { return signedReading(row.CurrentValue, row.Signed); }

bool isMaxReference(std::int32_t maxValue);
bool isMinReference(std::int32_t minValue);
std::uint16_t maxReferenceAddress(std::int32_t maxValue);
std::uint16_t minReferenceAddress(std::int32_t minValue);

// "P0-14" for 0xF00E, "A3-00" for 0xA300, "00-00" for 0.
QString referenceText(std::uint16_t address);

bool isNumericType(const QString &types);
bool isOptionType(const QString &types);
// 10, 100, 1000, 10000 for the scale texts; 1 for ""; 0 for anything else.
int scaleDivisor(const QString &types);
int scaleDecimals(const QString &types);

// x with the decimal point set `decimals` places from the right:
// scaledText(5, 2) is "0.05", scaledText(-15, 1) is "-1.5".
QString scaledText(std::int64_t x, int decimals);

// Option shown by a selector at index k: entry k + 1 of the list.
const OptS *optionEntry(const OptList &list, int k);

// Value of option list i of a raw value: the decimal digit i ("Dec"), the
// bit i ("Bit"), or for "Hex" the hexadecimal digit i when the row has
// several lists and the whole raw value when it has one.
std::uint32_t listValue(const QString &types, std::uint16_t raw, int listIndex, int listCount);

} // namespace drv
