// The simulated drive's fault record: the registers its model's record names
// (profiles/fault_record.h). A trip moves the faults kept one column on and
// stores the new code with what the drive measured at that moment; a fault
// reset clears the current fault and keeps the history, as a drive does.
#pragma once

#include "drv_types.h"
#include "fault_record.h"

#include <cstdint>
#include <map>
#include <optional>

namespace sim {

class FaultHistory {
public:
    // What the drive measured when it tripped, in physical units.
    struct Moment {
        std::uint16_t code = 0;
        double hz = 0;
        double amps = 0;
        double volts = 0;
        std::uint16_t inputTerminals = 0;
        std::uint16_t outputTerminals = 0;
        std::uint16_t status = 0; // 0 stopped, 1 forward, 2 reverse, before the trip
        double powerOnMinutes = 0;
        double runningMinutes = 0;
    };

    explicit FaultHistory(const DRV_data &profile);

    // Whether the record keeps this register (never the fault register,
    // which the drive serves itself).
    bool holds(std::uint16_t address) const { return m_values.count(address) > 0; }
    std::optional<std::uint16_t> value(std::uint16_t address) const;
    void setValue(std::uint16_t address, std::uint16_t value);

    void trip(const Moment &moment);
    void reset();

private:
    struct Register {
        std::uint16_t value = 0;
        int decimals = 0;
    };
    void storeColumn(int column, const Moment &moment);
    void shiftColumns();

    const faultrec::Layout *m_layout = nullptr; // null for a model without a record
    std::map<std::uint16_t, Register> m_values;
};

} // namespace sim
