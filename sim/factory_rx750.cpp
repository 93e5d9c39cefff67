// Factory settings of a simulated RX750 (a 75 kW, 380 V drive) that differ
// from the lower bound of their parameters.
#include "factory_sets.h"

namespace sim {

namespace {

constexpr FactorySetting kRx750Factory[] = {
    { 0xF003, 2 }, // P0-03 V/F control of an asynchronous motor
    { 0xF004, 0 }, // P0-04 run commands from the operation panel
    { 0xF006, 0 }, // P0-06 frequency by Up/Down
    { 0xF00B, 5000 }, // P0-11 preset 50.00 Hz
    { 0xF00E, 5000 }, // P0-14 maximum 50.00 Hz
    { 0xF010, 5000 }, // P0-16 upper limit 50.00 Hz
    { 0xF017, 200 }, // P0-23 acceleration 20.0 s
    { 0xF018, 200 }, // P0-24 deceleration 20.0 s
    { 0xF01A, 40 }, // P0-26 carrier 4.0 kHz
    { 0xF119, 800 }, // P1-25 power-dip action at 80.0 %
    { 0xF11A, 900 }, // P1-26 recovery at 90.0 %
    { 0xF401, 750 }, // P4-01 rated power 75.0 kW
    { 0xF402, 380 }, // P4-02 rated voltage
    { 0xF404, 1400 }, // P4-04 rated current 140.0 A
    { 0xF405, 5000 }, // P4-05 rated frequency
    { 0xF406, 1480 }, // P4-06 rated speed
    { 0xF407, 420 }, // P4-07 no-load current 42.0 A
    { 0xF700, 200 }, // P7-00 jog 2.00 Hz
    { 0xF701, 200 }, // P7-01 jog acceleration
    { 0xF702, 200 }, // P7-02 jog deceleration
    { 0xF925, 110 }, // P9-37 motor overheat protection at 110 ℃
    { 0xF924, 90 }, // P9-36 pre-alarm at 90 ℃, bounded by P9-37
    { 0xC104, 1000 }, // C1-04 transmission ratio 1.000
    { 0xC107, 1000 }, // C1-07 maximum tension 1000 N
    { 0xC106, 200 }, // C1-06 tension 200 N
    { 0xC109, 1000 }, // C1-09 maximum roll diameter 1000 mm
    { 0xC10A, 100 }, // C1-10 roll diameter 100 mm (empty core)
    { 0xC10C, 100 }, // C1-12 initial roll diameter 1
    { 0xC11F, 1000 }, // C1-31 maximum linear speed 100.0 m/min
};

} // namespace

// Its motion reads the same parameters as an RB650M's: P0-14 maximum, P0-11
// preset, P0-23 and P0-24 ramps, P7-00 jog.
// P4-01 power, P4-02 voltage, P4-04 current, P4-05 frequency, P4-06 speed, P4-07 no-load current.
extern constinit const FactorySet kRx750FactorySet { 0xF00E, 0xF00B, 0xF017, 0xF018, 0xF700, kRx750Factory,
    { 0xF401, 0xF402, 0xF404, 0xF405, 0xF406, 0xF407 }, kRb650mFamilySettings };

} // namespace sim
