// Where a model keeps its motor: the nameplate rows, what a tuning measures,
// the tuning selection, and the rows a first start-up sets. Found by their
// codes in the model's own table (a model lacking a row goes without it),
// never by position.
#pragma once

#include "drv_types.h"

#include <QString>

#include <array>
#include <optional>

namespace motor {

enum class Row {
    Type,
    Power,
    Voltage,
    Current,
    Frequency,
    Speed,
    NoLoadCurrent,
    StatorResistance,
    RotorResistance,
    LeakageInductance,
    MutualInductance,
    Tuning,
    CommandSource,
    FrequencySource,
    MaxFrequency,
    UpperLimit,
    Acceleration,
    Deceleration,
    StopMode,
};
constexpr int kRowCount = int(Row::StopMode) + 1;

// The rows a tuning measures, in the order they are shown.
constexpr std::array<Row, 5> kMeasured { Row::StatorResistance, Row::RotorResistance, Row::LeakageInductance,
    Row::MutualInductance, Row::NoLoadCurrent };
// The nameplate, in the order of a plate.
constexpr std::array<Row, 6> kNameplate { Row::Type, Row::Power, Row::Voltage, Row::Current, Row::Frequency,
    Row::Speed };
constexpr std::array<Row, 7> kApplication { Row::CommandSource, Row::FrequencySource, Row::MaxFrequency,
    Row::UpperLimit, Row::Acceleration, Row::Deceleration, Row::StopMode };

struct Rows {
    std::array<int, kRowCount> index {}; // row in the table, -1 where the model has none
    bool found = false; // the model has a tuning selection and a nameplate

    Rows() { index.fill(-1); }
    int at(Row row) const { return index[std::size_t(row)]; }
    bool has(Row row) const { return at(row) >= 0; }
};

// The code a model family keeps a row under ("P4.00"); "" where it has none.
QString rowCode(Row row, bool groupP4);
// Finds the rows of a table: the family with its motor in group P4 (tuning
// P4.00) or in group P1 (tuning P1.37), whichever the table has.
Rows findRows(const DRV_code_list &rows);

// Value of a numeric row in its unit (raw / its scale); none for an
// option row or one without a value.
std::optional<double> physical(const DRV_code &row);
// Raw value of a numeric row for a value in its unit, rounded to its scale.
std::int64_t rawOf(const DRV_code &row, double value);

} // namespace motor
