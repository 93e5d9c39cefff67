// The drive's fault record: which registers of each model hold the codes of
// its last faults and what the drive measured when they occurred. The models
// with a history keep three faults (the last, the previous one and the one
// before), each with frequency, current, bus voltage, terminals, drive status
// and running times; the others show the current fault and its fault
// information. The registers are entries of the model's monitor table (the
// fault register 0x8000 where the table has no current-fault entry).
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace faultrec {

enum class Quantity {
    FaultCode,
    FaultInformation,
    Frequency,
    Current,
    BusVoltage,
    InputTerminals,
    OutputTerminals,
    DriveStatus,
    PowerOnTime,
    RunningTime,
};

constexpr int kMaxColumns = 3;

// One quantity of the record: its register in each fault column (0 where
// the column has none).
struct Row {
    Quantity quantity;
    std::array<std::uint16_t, kMaxColumns> registers;
};

struct Layout {
    std::string_view model; // display name, as DRV_model_name holds it
    bool history; // three faults (last, previous, before) or the current one
    std::span<const Row> rows;

    int columns() const { return history ? kMaxColumns : 1; }
};

// The record of a model by display name; nullptr for a model without one.
const Layout *layoutFor(const QString &modelName);
// Every model's record, for the checks of the tables.
std::span<const Layout> layouts();

// Row title of a quantity in the UI language ("en" or "cn") and its unit.
QString quantityTitle(Quantity quantity, const QString &language);
QString quantityUnit(Quantity quantity);
// Column title: "Last fault", "Previous fault", "Fault before", or "Now"
// for a model without a history.
QString columnTitle(const Layout &layout, int column, const QString &language);

} // namespace faultrec
