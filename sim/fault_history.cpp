/*
 * Builds the fault record of one drive model from its layout rows. Each register named there gets
 * a map slot, with its decimal places taken from the profile's display entry for that address. A
 * trip shifts older columns along when the layout keeps a history, then writes the moment's
 * values, scaled, into column 0. A reset only zeroes the fault code register, and only in a layout
 * without history.
 */
#include "fault_history.h"

#include "drv_rules.h"
#include <algorithm>
#include <cmath>

namespace sim {

namespace {

constexpr std::uint16_t kFaultRegister = 0x8000;

std::uint16_t scaledValue(double physical, int decimals)
{
    const double raw = std::round(physical * std::pow(10.0, decimals));
    return static_cast<std::uint16_t>(std::clamp(raw, 0.0, 65535.0));
}

// Fault code and fault information both read the moment's code. The two times are floored to whole
// minutes, so 12.9 becomes 12.
double physicalOf(faultrec::Quantity quantity, const FaultHistory::Moment &moment)
{
    using enum faultrec::Quantity;
    switch (quantity) {
    case FaultCode:
    case FaultInformation:
        return moment.code;
    case Frequency:
        return moment.hz;
    case Current:
        return moment.amps;
    case BusVoltage:
        return moment.volts;
    case InputTerminals:
        return moment.inputTerminals;
    case OutputTerminals:
        return moment.outputTerminals;
    case DriveStatus:
        return moment.status;
    case PowerOnTime:
        return std::floor(moment.powerOnMinutes);
    case RunningTime:
        return std::floor(moment.runningMinutes);
    }
    return 0;
}

} // namespace

FaultHistory::FaultHistory(const DRV_data &profile)
    : m_layout(faultrec::layoutFor(profile.DRV_model_name))
{
    const faultrec::Layout *layout = m_layout;
    if (!layout)
        return;
    for (const faultrec::Row &row : layout->rows) {
        for (std::uint16_t address : row.registers) {
            // Address 0 marks an unused column. The fault register is left to the drive, so
            // holds() stays false for it.
            if (address == 0 || address == kFaultRegister)
                continue;
            Register reg;
            // When no display entry matches the address, decimals stays 0.
            for (const DRV_display &entry : *profile.DRV_display) {
                if (entry.Addr == address) {
                    reg.decimals = drv::scaleDecimals(entry.style);
                    break;
                }
            }
            m_values[address] = reg;
        }
    }
}

std::optional<std::uint16_t> FaultHistory::value(std::uint16_t address) const
{
    const auto it = m_values.find(address);
    if (it == m_values.end())
        return std::nullopt;
    return it->second.value;
}

void FaultHistory::setValue(std::uint16_t address, std::uint16_t value)
{
    if (auto it = m_values.find(address); it != m_values.end())
        it->second.value = value;
}

void FaultHistory::trip(const Moment &moment)
{
    const faultrec::Layout *layout = m_layout;
    if (!layout)
        return;
    // Shifting first frees column 0. Without a history, column 0 is simply overwritten.
    if (layout->history)
        shiftColumns();
    storeColumn(0, moment);
}

void FaultHistory::reset()
{
    const faultrec::Layout *layout = m_layout;
    if (!layout || layout->history)
        return;
    // The current fault is gone; its information stays until the next trip.
    for (const faultrec::Row &row : layout->rows) {
        // Only the first column's code is zeroed; the frequency, current and other rows keep their
        // values.
        if (row.quantity == faultrec::Quantity::FaultCode)
            setValue(row.registers[0], 0);
    }
}

void FaultHistory::shiftColumns()
{
    for (const faultrec::Row &row : m_layout->rows) {
        // Runs from the last column down so each value is copied before its slot is overwritten,
        // and the oldest value drops out. With 3 columns, column 2 takes column 1, then column 1
        // takes column 0. A register that is not held yields nullopt and is skipped.
        for (int c = faultrec::kMaxColumns - 1; c > 0; --c) {
            const auto older = value(row.registers[std::size_t(c - 1)]);
            if (older)
                setValue(row.registers[std::size_t(c)], *older);
        }
    }
}

void FaultHistory::storeColumn(int column, const Moment &moment)
{
    for (const faultrec::Row &row : m_layout->rows) {
        // Rows whose register in this column is not held are left untouched.
        auto it = m_values.find(row.registers[std::size_t(column)]);
        if (it != m_values.end())
            it->second.value = scaledValue(physicalOf(row.quantity, moment), it->second.decimals);
    }
}

} // namespace sim
