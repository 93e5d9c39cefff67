// Lists of station addresses as an engineer types them: "1-5", "1,2,5",
// "1-3,7".
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace stationlist {

// The highest address a Modbus slave may have; the program's dialog offers
// the usual 1 to 32, vfdctl and the scan all of them.
constexpr int kHighestStation = 247;

// The stations in the order written; nullopt for a malformed list, a
// station outside 1 to `highest`, a range that runs backwards, or (with
// `distinct`) a station named twice.
std::optional<std::vector<std::uint8_t>> parse(const QString &text, int highest, bool distinct = false);

} // namespace stationlist
