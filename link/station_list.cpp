/*
 * Turns a station list such as "1,5,7-9" into station numbers in the order written, with each
 * range expanded. Any malformed part, out-of-range number or, when asked, repeated station rejects
 * the whole list.
 */
#include "station_list.h"

#include <QStringList>

#include <algorithm>

namespace stationlist {

namespace {

std::optional<int> number(const QString &text)
{
    const QString digits = text.trimmed();
    // Requiring every character to be a digit refuses signs and blanks inside the number, which
    // toInt() alone would let through.
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const int value = digits.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

std::optional<std::vector<std::uint8_t>> parse(const QString &text, int highest, bool distinct)
{
    std::vector<std::uint8_t> stations;
    for (const QString &part : text.split(QLatin1Char(','))) {
        const QStringList ends = part.split(QLatin1Char('-'));
        // A part such as "1-2-3" is malformed. A part without a dash gives the same number as both
        // ends, so "5" is the range 5-5.
        if (ends.size() > 2)
            return std::nullopt;
        const auto low = number(ends.first());
        const auto high = number(ends.last());
        if (!low || !high || *low < 1 || *high > highest || *low > *high)
            return std::nullopt;
        for (int station = *low; station <= *high; ++station) {
            const auto s = static_cast<std::uint8_t>(station);
            // With distinct set, a station given twice, as in "1-5,3", rejects the list.
            if (distinct && std::find(stations.begin(), stations.end(), s) != stations.end())
                return std::nullopt;
            stations.push_back(s);
        }
    }
    return stations;
}

} // namespace stationlist
