/*
 * Converts between a profile row's fields and the numbers the drive and the UI use: addresses,
 * signed readings, bound references, scaled text and option-list values. Each function works from
 * its arguments alone.
 */
#include "drv_rules.h"

namespace drv {

std::uint16_t parameterAddress(std::uint16_t groupAddr, std::uint16_t serialAddr)
{
    // Group 0xF0 and serial 0x0E give 0xF00E.
    return static_cast<std::uint16_t>(groupAddr * 256u + serialAddr);
}

std::optional<std::uint16_t> workingMemoryAddress(std::uint16_t groupAddr, std::uint16_t serialAddr)
{
    // The high nibble picks a base and the low nibble a 256-word page: group 0xA3, serial 0x05
    // gives 0x4000 + 3 * 256 + 5 = 0x4305.
    const unsigned high = (groupAddr >> 4) & 0xF;
    const unsigned low = groupAddr & 0xF;
    unsigned base = 0;
    switch (high) {
    case 0xF: base = 0x0000; break;
    case 0xA: base = 0x4000; break;
    case 0xB: base = 0x5000; break;
    case 0xC: base = 0x6000; break;
    default: return std::nullopt;
    }
    return static_cast<std::uint16_t>(base + low * 256u + serialAddr);
}

std::int32_t signedReading(std::uint16_t raw, bool isSigned)
{
    // Two's complement for signed rows only: 0xFFFF reads -1 when signed and 65535 when not.
    if (isSigned && raw >= 0x8000)
        return static_cast<std::int32_t>(raw) - 65536;
    return raw;
}

// upperRef adds 0x20000 to an address, so any max at or above it is a reference; lowerRef
// subtracts it, giving -0x20000 to -0x10001, all below kMinRefLimit.
bool isMaxReference(std::int32_t maxValue) { return maxValue >= kMaxRefBase; }
bool isMinReference(std::int32_t minValue) { return minValue < kMinRefLimit; }

std::uint16_t maxReferenceAddress(std::int32_t maxValue)
{
    return static_cast<std::uint16_t>(maxValue - kMaxRefBase);
}

std::uint16_t minReferenceAddress(std::int32_t minValue)
{
    // Undoes lowerRef: lowerRef(0xF00E) is -0x10FF2, and adding 0x20000 gives back 0xF00E.
    return static_cast<std::uint16_t>(minValue + kMaxRefBase);
}

QString referenceText(std::uint16_t address)
{
    // High byte in hex, low byte in decimal: 0xF00E gives "F0-14", then the leading F becomes P.
    QString text = QStringLiteral("%1-%2")
                       .arg(address >> 8, 2, 16, QLatin1Char('0'))
                       .arg(address & 0xFF, 2, 10, QLatin1Char('0'))
                       .toUpper();
    if (text.startsWith(QLatin1Char('F')))
        text[0] = QLatin1Char('P');
    return text;
}

bool isNumericType(const QString &types)
{
    return types.isEmpty() || types == QLatin1String("0.1") || types == QLatin1String("0.01")
        || types == QLatin1String("0.001") || types == QLatin1String("0.0001");
}

bool isOptionType(const QString &types)
{
    return types == QLatin1String("Hex") || types == QLatin1String("Dec") || types == QLatin1String("Bit");
}

int scaleDecimals(const QString &types)
{
    if (types == QLatin1String("0.1"))
        return 1;
    if (types == QLatin1String("0.01"))
        return 2;
    if (types == QLatin1String("0.001"))
        return 3;
    if (types == QLatin1String("0.0001"))
        return 4;
    return 0;
}

int scaleDivisor(const QString &types)
{
    // Returns 0 for option and other types so callers can tell them apart from the unscaled "" at
    // 1.
    if (!isNumericType(types))
        return 0;
    int divisor = 1;
    for (int i = scaleDecimals(types); i > 0; --i)
        divisor *= 10;
    return divisor;
}

QString scaledText(std::int64_t x, int decimals)
{
    if (decimals <= 0)
        return QString::number(x);
    std::int64_t divisor = 1;
    for (int i = 0; i < decimals; ++i)
        divisor *= 10;
    // The sign is written apart from the digits so values between -1 and 0 keep it: scaledText(-5,
    // 2) gives "-0.05".
    const std::int64_t magnitude = x < 0 ? -x : x;
    return QStringLiteral("%1%2.%3")
        .arg(x < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / divisor)
        .arg(magnitude % divisor, decimals, 10, QLatin1Char('0'));
}

const OptS *optionEntry(const OptList &list, int k)
{
    // Entry 0 is the list's title, so a list of title plus two options accepts k 0 and 1, and k 2
    // returns nullptr.
    if (k < 0 || k + 1 >= list.size())
        return nullptr;
    return &list[k + 1];
}

std::uint32_t listValue(const QString &types, std::uint16_t raw, int listIndex, int listCount)
{
    if (types == QLatin1String("Dec")) {
        std::uint16_t weight = 1; // 16-bit weight: exact for digits 0 to 4
        for (int i = 0; i < listIndex; ++i)
            weight = static_cast<std::uint16_t>(weight * 10);
        // Raw 1234 with list 2 gives weight 100, 1234 / 100 = 12, digit 2.
        return weight == 0 ? 0 : (raw / weight) % 10;
    }
    if (types == QLatin1String("Bit"))
        return listIndex < 16 ? (raw >> listIndex) & 1u : 0;
    if (types == QLatin1String("Hex") && listCount > 1)
        return listIndex < 4 ? (raw >> (4 * listIndex)) & 0xFu : 0;
    return raw;
}

} // namespace drv
