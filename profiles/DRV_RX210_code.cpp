// RX210 profile: option texts and monitor names in English. One row per
// line in table order: each group row is followed by its parameters in
// ascending serial order; fields in record order (FirstMenu, GroupAddr,
// SerialAddr, MinValue, MaxValue, Unit, Types, Signed, Opt). Names come
// from the language table.
#include "DRV_RX210_tables.h"
#include "DRV_tables.h"

#include <iterator>

// clang-format off

namespace {

// Option lists: every list starts with its title entry (value -1).
constexpr OptLit kOptMotorControl[] = {
    {"", -1},
    {"Sensorless vector control (SVC)", 0},
    {"V/F control", 2},
};
// Only P0.02 uses this list. Its three values run 0 to 2 with no gaps, and like the other
// single-section lists its title text is empty.
constexpr OptLit kOptCommandSource[] = {
    {"", -1},
    {"Panel command channel (LED off)", 0},
    {"Terminal command channel (LED on)", 1},
    {"Communication command channel (LED flashing)", 2},
};
// Shared by P0.03 and P0.04, so editing a text changes both rows. Values 0 and 1 both refer to
// P0-08. That row's upper bound is upperRef(0xF00C), where 0xF00C joins group 0xF0 with serial 12
// and so points at P0.12. P0.12 is in turn bounded by P0.14 below and P0.10 above.
constexpr OptLit kOptFrequencySource[] = {
    {"", -1},
    {"Digital setting (preset frequency P0-08,UP/DOWN can be modified, but cannot be memorized in case of power failure)", 0},
    {"Digital setting (preset frequency P0-08,UP/DOWN can be modified, power down memory)", 1},
    {"AI1", 2},
    {"Local potentiometer", 3},
    {"External keyboard potentiometer", 4},
    {"Pulse setting (DI5)", 5},
    {"Multisegment instruction", 6},
    {"Simple PLC", 7},
    {"PID", 8},
    {"Communication given", 9},
};
// Used by P0.05 alone. Its two values, 0 and 1, pick what the secondary source's range is measured
// against, as the texts state.
constexpr OptLit kOptAuxiliaryRange[] = {
    {"", -1},
    {"Relative to the maximum frequency", 0},
    {"Relative to frequency source X", 1},
};
// P0.07 reads this list with type Dec. It holds two sections, each opened by its own -1 title,
// with five choices 0 to 4 under each. Values restart at 0 in every section, so a value means
// something only together with the section it falls under.
constexpr OptLit kOptSuperposition[] = {
    {"frequency source selection", -1},
    {"Primary frequency source X", 0},
    {"Primary and secondary operations (the operation mode is determined by ten digits)", 1},
    {"Switching between primary frequency source X and secondary frequency source Y", 2},
    {"Switching between primary frequency source X and primary and secondary operation results", 3},
    {"Switching between secondary frequency source Y and main and auxiliary operation results", 4},
    {"primary and secondary operation relationship of frequency source", -1},
    {"Primary+Secondary", 0},
    {"Primary secondary", 1},
    {"Maximum of both", 2},
    {"Minimum of both", 3},
    {"Primary x secondary", 4},
};
// Used only by P0.09. Value 0 keeps the direction and 1 reverses it, and no other value has a
// text.
constexpr OptLit kOptRunningDirection[] = {
    {"", -1},
    {"Same direction", 0},
    {"Opposite direction", 1},
};
// For P0.11. Value 0 refers to P0-12, whose row takes both bounds from other rows:
// lowerRef(0xF00E) names P0.14 and upperRef(0xF00A) names P0.10. P0.12 can therefore move only
// between those two settings.
constexpr OptLit kOptUpperLimitSource[] = {
    {"", -1},
    {"Digital setting (P0-12)", 0},
    {"AI1", 1},
    {"Local potentiometer", 2},
    {"External keyboard potentiometer", 3},
    {"Pulse setting (DI5)", 4},
    {"Communication given", 5},
};
// The most widely shared list: P0.16, P8.27, P8.42, P9.00, P9.07, P9.63 and A5.04 all point here.
// A change to its texts or values reaches every one of those rows at once.
constexpr OptLit kOptInvalidValid[] = {
    {"", -1},
    {"Invalid", 0},
    {"Valid", 1},
};
constexpr OptLit kOptAccelerationTimeUnit[] = {
    {"", -1},
    {"1 second", 0},
    {"0.1 second", 1},
    {"0.01 second", 2},
};
// For P0.22. The list starts at value 1 rather than 0, so a read-back 0 has no text here.
constexpr OptLit kOptFrequencyResolution[] = {
    {"", -1},
    {"0.1Hz", 1},
    {"0.01Hz", 2},
};
// Used by P0.23. Value 0 means no memory at shutdown and 1 means memory; nothing else is defined.
constexpr OptLit kOptFrequencyMemory[] = {
    {"", -1},
    {"No memory at shutdown", 0},
    {"Memory at shutdown", 1},
};
// For P0.25. Value 0 names P0-10, the maximum frequency row, bounded 5000 to 32000 at scale 0.01,
// that is 50.00 Hz to 320.00 Hz.
constexpr OptLit kOptAccelerationBase[] = {
    {"", -1},
    {"Maximum frequency (P0-10)", 0},
    {"Set frequency", 1},
    {"100Hz", 2},
};
// Used by P0.26 alone, with values 0 and 1 for running or set frequency.
constexpr OptLit kOptUpDownBase[] = {
    {"", -1},
    {"Running frequency", 0},
    {"Set frequency", 1},
};
// P0.27 holds four sections, one per command channel, each repeating the same ten values 0 to 9
// under its own -1 title. It is the one multi-section list whose row is typed Hex; the others are
// read as Dec or Bit.
constexpr OptLit kOptCommandBinding[] = {
    {"operation panel command binding frequency source selection", -1},
    {"No binding", 0},
    {"Digital setting frequency", 1},
    {"AI1", 2},
    {"Local potentiometer", 3},
    {"External keyboard potentiometer", 4},
    {"Pulse setting (DI5)", 5},
    {"Multistage velocity", 6},
    {"Simple PLC", 7},
    {"PID", 8},
    {"Communication given", 9},
    {"terminal command binding frequency source selection", -1},
    {"No binding", 0},
    {"Digital setting frequency", 1},
    {"AI1", 2},
    {"Local potentiometer", 3},
    {"External keyboard potentiometer", 4},
    {"Pulse setting (DI5)", 5},
    {"Multistage velocity", 6},
    {"Simple PLC", 7},
    {"PID", 8},
    {"Communication given", 9},
    {"communication command binding frequency source selection", -1},
    {"No binding", 0},
    {"Digital setting frequency", 1},
    {"AI1", 2},
    {"Local potentiometer", 3},
    {"External keyboard potentiometer", 4},
    {"Pulse setting (DI5)", 5},
    {"Multistage velocity", 6},
    {"Simple PLC", 7},
    {"PID", 8},
    {"Communication given", 9},
    {"automatic operation binding frequency source selection", -1},
    {"No binding", 0},
    {"Digital setting frequency", 1},
    {"AI1", 2},
    {"Local potentiometer", 3},
    {"External keyboard potentiometer", 4},
    {"Pulse setting (DI5)", 5},
    {"Multistage velocity", 6},
    {"Simple PLC", 7},
    {"PID", 8},
    {"Communication given", 9},
};
// For P1.00, the first parameter of group P1, with the two values 0 and 1.
constexpr OptLit kOptMotorType[] = {
    {"", -1},
    {"Common asynchronous motor", 0},
    {"Variable frequency asynchronous motor", 1},
};
// Used only by P1.37. Values run 0 to 2, and 0 performs no tuning.
constexpr OptLit kOptMotorTuning[] = {
    {"", -1},
    {"No operation", 0},
    {"Asynchronous motor static tuning", 1},
    {"Asynchronous motor dynamic full tuning", 2},
};
// For P2.09. Value 0 refers to P2-10, whose row allows 0 to 2000 at scale 0.1, that is 0.0 % to
// 200.0 %.
constexpr OptLit kOptTorqueLimitSource[] = {
    {"", -1},
    {"Digital setting (P2-10)", 0},
    {"AI1", 1},
    {"Local potentiometer", 2},
    {"External keyboard potentiometer", 3},
    {"Pulse setting (DI5)", 4},
    {"Communication given", 5},
};
// Used only by P2.17, with values 0 and 1. kOptPidIntegral carries a similar choice for PA.25 as
// one of its two sections.
constexpr OptLit kOptIntegralSeparation[] = {
    {"", -1},
    {"Integral separation invalid", 0},
    {"Integral separation valid", 1},
};
// For P3.00. The values are not contiguous: 5 and 7 have no entry, so the 1.6-power and 1.8-power
// curves sit at 6 and 8. The frequency rows P3.03, P3.05 and P3.07 bound one another through their
// lowerRef and upperRef addresses, giving P3.03 ≤ P3.05 ≤ P3.07 ≤ P1.04.
constexpr OptLit kOptVfCurve[] = {
    {"", -1},
    {"Linear V/F", 0},
    {"Multi-point V/F", 1},
    {"Square V/F", 2},
    {"1.2-power V/F", 3},
    {"1.4-power V/F", 4},
    {"1.6-power V/F", 6},
    {"1.8-power V/F", 8},
};
// Shared by the five rows P4.00 to P4.04. Values end at 51 but skip 29, 31, 41 and 45, so a value
// read back as one of those codes finds no text here.
constexpr OptLit kOptInputFunction[] = {
    {"", -1},
    {"No function", 0},
    {"Forward run (FWD)", 1},
    {"Reverse run (REV)", 2},
    {"Three-wire operation control", 3},
    {"Forward jog (FJOG)", 4},
    {"Reverse jog (RJOG)", 5},
    {"Terminal UP", 6},
    {"Terminal DOWN", 7},
    {"Coast to stop", 8},
    {"Fault reset (RESET)", 9},
    {"Run pause", 10},
    {"External fault normally open input", 11},
    {"Multi-speed terminal 1", 12},
    {"Multi-speed terminal 2", 13},
    {"Multi-speed terminal 3", 14},
    {"Multi-speed terminal 4", 15},
    {"Acceleration/deceleration time selection terminal 1", 16},
    {"Acceleration/deceleration time selection terminal 2", 17},
    {"Frequency source switching", 18},
    {"UP/DOWN setting clear (terminal, keyboard)", 19},
    {"Run command switching terminal 1", 20},
    {"Acceleration/deceleration prohibited", 21},
    {"PID pause", 22},
    {"Simple PLC state reset", 23},
    {"Wobble pause", 24},
    {"Counter input", 25},
    {"Counter reset", 26},
    {"Length count input", 27},
    {"Length reset", 28},
    {"Pulse frequency input (valid only for DI5)", 30},
    {"Immediate DC braking", 32},
    {"External fault normally closed input", 33},
    {"Frequency modification enable", 34},
    {"PID action direction reversal", 35},
    {"External stop terminal 1", 36},
    {"Run command switching terminal 2", 37},
    {"PID integral pause", 38},
    {"Switching between frequency source X and preset frequency", 39},
    {"Switching between frequency source Y and preset frequency", 40},
    {"PID parameter switching", 42},
    {"User-defined fault 1", 43},
    {"User-defined fault 2", 44},
    {"Emergency stop", 46},
    {"External stop terminal 2", 47},
    {"Deceleration DC braking", 48},
    {"Clear the current running time", 49},
    {"Two-wire/three-wire switching", 50},
    {"Reverse frequency prohibited", 51},
};
// For P4.11, with four modes at values 0 to 3.
constexpr OptLit kOptTerminalCommandMode[] = {
    {"", -1},
    {"Two-wire mode 1", 0},
    {"Two-wire mode 2", 1},
    {"Three-wire mode 1", 2},
    {"Three-wire mode 2", 3},
};
// P4.33 reads this with type Dec. It has three sections, for AI1, AI2 and AI3, each offering
// curves 1 to 3 and no 0. In each referenced set the two voltage rows bound each other. For
// example, P4.13 has the upper bound upperRef(0xF40F), which is P4.15, and P4.15 has the lower
// bound lowerRef(0xF40D), which is P4.13.
constexpr OptLit kOptAiCurve[] = {
    {"AI1 curve selection", -1},
    {"Curve 1 (2 points, see P4-13 to P4-16)", 1},
    {"Curve 2 (2 points, see P4-18 to P4-21)", 2},
    {"Curve 3 (2 points, see P4-23 to P4-26)", 3},
    {"AI2 curve selection", -1},
    {"Curve 1 (2 points, see P4-13 to P4-16)", 1},
    {"Curve 2 (2 points, see P4-18 to P4-21)", 2},
    {"Curve 3 (2 points, see P4-23 to P4-26)", 3},
    {"AI3 curve selection", -1},
    {"Curve 1 (2 points, see P4-13 to P4-16)", 1},
    {"Curve 2 (2 points, see P4-18 to P4-21)", 2},
    {"Curve 3 (2 points, see P4-23 to P4-26)", 3},
};
// For P4.34, type Dec. It has three sections, AI1 to AI3, each with values 0 and 1.
constexpr OptLit kOptAiBelowMinimum[] = {
    {"AI1 below minimum input", -1},
    {"Corresponding setting of the minimum input", 0},
    {"0.0%", 1},
    {"AI2 below minimum input", -1},
    {"Corresponding setting of the minimum input", 0},
    {"0.0%", 1},
    {"AI3 below minimum input", -1},
    {"Corresponding setting of the minimum input", 0},
    {"0.0%", 1},
};
// P4.38 reads this as type Dec with five sections, DI1 to DI5. In each section 0 means high level
// valid and 1 means low level valid.
constexpr OptLit kOptInputValidLogic[] = {
    {"DI1 terminal valid state", -1},
    {"High level valid", 0},
    {"Low level valid", 1},
    {"DI2 terminal valid state", -1},
    {"High level valid", 0},
    {"Low level valid", 1},
    {"DI3 terminal valid state", -1},
    {"High level valid", 0},
    {"Low level valid", 1},
    {"DI4 terminal valid state", -1},
    {"High level valid", 0},
    {"Low level valid", 1},
    {"DI5 terminal valid state", -1},
    {"High level valid", 0},
    {"Low level valid", 1},
};
// Used only by P4.39: 0 selects voltage input and 1 current input.
constexpr OptLit kOptAiInputKind[] = {
    {"", -1},
    {"Voltage input (0-10V)", 0},
    {"Current input (0-20mA)", 1},
};
// For P5.00, with two values, pulse output at 0 and switch output at 1.
constexpr OptLit kOptFmOutputMode[] = {
    {"", -1},
    {"Pulse output (FMP)", 0},
    {"Switch output (FMR)", 1},
};
// Shared by P5.01, P5.02 and P5.04. Values run 0 to 20, then 23 to 38, then 40 and 41, so 21, 22
// and 39 have no entry.
constexpr OptLit kOptOutputFunction[] = {
    {"", -1},
    {"No output", 0},
    {"Inverter running", 1},
    {"Fault output (fault stop)", 2},
    {"Frequency level detection FDT1 output", 3},
    {"Frequency reached", 4},
    {"Zero-speed running (no output at stop)", 5},
    {"Motor overload pre-alarm", 6},
    {"Inverter overload pre-alarm", 7},
    {"Set count value reached", 8},
    {"Designated count value reached", 9},
    {"Length reached", 10},
    {"PLC cycle completed", 11},
    {"Accumulative running time reached", 12},
    {"Frequency limited", 13},
    {"Torque limited", 14},
    {"Ready to run", 15},
    {"AI1 > AI2", 16},
    {"Upper limit frequency reached", 17},
    {"Lower limit frequency reached (no output at stop)", 18},
    {"Undervoltage state output", 19},
    {"Communication setting", 20},
    {"Zero-speed running 2 (output at stop)", 23},
    {"Accumulative power-on time reached", 24},
    {"Frequency level detection FDT2 output", 25},
    {"Frequency 1 reached", 26},
    {"Frequency 2 reached", 27},
    {"Current 1 reached", 28},
    {"Current 2 reached", 29},
    {"Timing reached", 30},
    {"AI1 input over limit", 31},
    {"Load lost", 32},
    {"Reverse running", 33},
    {"Zero current state", 34},
    {"IGBT temperature reached", 35},
    {"Output current over limit", 36},
    {"Lower limit frequency reached (output at stop)", 37},
    {"Alarm output", 38},
    {"Current running time reached", 40},
    {"Fault output (no output at undervoltage)", 41},
};
// Shared by P5.06 and P5.07, with values 0 to 16 and no gaps. Some entries carry their full scale
// in the text, for example value 14, where 100.0% stands for 1000.0A.
constexpr OptLit kOptAnalogOutputFunction[] = {
    {"", -1},
    {"Running frequency", 0},
    {"Set frequency", 1},
    {"Output current", 2},
    {"Output torque (absolute value)", 3},
    {"Output power", 4},
    {"Output voltage", 5},
    {"Pulse input (100.0% corresponds to 100.0kHz)", 6},
    {"AI1", 7},
    {"Local potentiometer", 8},
    {"External keyboard potentiometer", 9},
    {"Length", 10},
    {"Count value", 11},
    {"Communication setting", 12},
    {"Motor speed", 13},
    {"Output current (100.0% corresponds to 1000.0A)", 14},
    {"Output voltage (100.0% corresponds to 1000.0V)", 15},
    {"Output torque (actual value)", 16},
};
// Used only by P5.23: 0 for voltage and 1 for current, the same values kOptAiInputKind uses on the
// input side.
constexpr OptLit kOptAoOutputKind[] = {
    {"", -1},
    {"Voltage output (0-10V)", 0},
    {"Current output (0-20mA)", 1},
};
// For P6.00, with values 0 to 2.
constexpr OptLit kOptStartMode[] = {
    {"", -1},
    {"Direct start", 0},
    {"Speed tracking restart", 1},
    {"Pre-excitation start (asynchronous motor)", 2},
};
// Used only by P6.01, with three values 0 to 2.
constexpr OptLit kOptSpeedTracking[] = {
    {"", -1},
    {"Start from the stop frequency", 0},
    {"Start from zero speed", 1},
    {"Start from the maximum frequency", 2},
};
// For P6.07. Value 1 refers to P6-08 and P6-09, each bounded 0 to 1000 at scale 0.1, that is 0.0 %
// to 100.0 %. Value 2 refers to P1-04, whose lower bound is 100 (1.00 Hz) and whose upper bound is
// upperRef(0xF00A), the maximum frequency P0.10.
constexpr OptLit kOptAccelerationCurve[] = {
    {"", -1},
    {"Linear acceleration and deceleration", 0},
    {"S-curve A: start and end segments set by P6-08 and P6-09", 1},
    {"S-curve B: rounded about the motor rated frequency P1-04", 2},
};
// Used only by P6.10: 0 decelerates to a stop and 1 coasts.
constexpr OptLit kOptStopMode[] = {
    {"", -1},
    {"Decelerate to stop", 0},
    {"Coast to stop", 1},
};
// For P7.01, with values 0 to 4 and 0 meaning the key does nothing.
constexpr OptLit kOptMfKey[] = {
    {"", -1},
    {"Invalid", 0},
    {"Switch between operation panel and remote command channel", 1},
    {"Forward/reverse switching", 2},
    {"Forward jog", 3},
    {"Reverse jog", 4},
};
// Used only by P7.02, with values 0 and 1.
constexpr OptLit kOptStopKey[] = {
    {"", -1},
    {"Valid only with the panel command channel", 0},
    {"Valid with every command channel", 1},
};
// P7.03 reads this with type Bit. It holds sixteen sections, each a -1 title followed by Invalid 0
// and Valid 1, one per running-display item from running frequency 1 to PID setting.
constexpr OptLit kOptLedRun1[] = {
    {"Running frequency 1 (Hz)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Set frequency (Hz)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Bus voltage (V)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Output voltage (V)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Output current (A)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Output power (kW)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Output torque (%)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"DI input status", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"DO output status", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"AI1 voltage (V)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"AI2 voltage (V)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"panel potentiometer voltage (V)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Count value", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Length value", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Load speed display", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"PID setting", -1},
    {"Invalid", 0},
    {"Valid", 1},
};
// P7.04, type Bit. It adds sixteen more running-display items, from PID feedback to auxiliary
// frequency Y, in the same title, Invalid, Valid layout as kOptLedRun1.
constexpr OptLit kOptLedRun2[] = {
    {"PID feedback", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"PLC stage", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"HDI input pulse frequency (kHz)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Running frequency 2 (Hz)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Remaining running time", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"AI1 voltage before correction (V)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"AI2 voltage before correction (V)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"panel potentiometer voltage before correction (V)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Linear speed", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Current power-on time (h)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Current running time (min)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"HDI input pulse frequency (Hz)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Communication setting value", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Feedback speed (Hz)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Main frequency X (Hz)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Auxiliary frequency Y (Hz)", -1},
    {"Invalid", 0},
    {"Valid", 1},
};
// P7.05, type Bit. It lists thirteen stop-display items, from set frequency to HDI input pulse
// frequency, in the same three-entry layout.
constexpr OptLit kOptLedStop[] = {
    {"set frequency (Hz)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"bus voltage (V)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"DI input status", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"DO output status", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"AI1 voltage (V)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"AI2 voltage (V)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"panel potentiometer voltage (V)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Count value", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Length value", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"PLC stage", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"load speed", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"PID setting", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"HDI input pulse frequency (kHz)", -1},
    {"Invalid", 0},
    {"Valid", 1},
};
// For P7.12. Values 0 to 3 give the number of decimal places, as the texts state.
constexpr OptLit kOptLoadSpeedDecimals[] = {
    {"", -1},
    {"0 decimal places", 0},
    {"1 decimal place", 1},
    {"2 decimal places", 2},
    {"3 decimal places", 3},
};
// Used only by P8.14, with values 0 to 2.
constexpr OptLit kOptBelowLowerLimit[] = {
    {"", -1},
    {"Run at the lower limit frequency", 0},
    {"Stop", 1},
    {"Run at zero speed", 2},
};
// For P8.18, with values 0 and 1.
constexpr OptLit kOptStartProtection[] = {
    {"", -1},
    {"No protection", 0},
    {"Protection", 1},
};
// For P8.43. Value 0 refers to P8-44, the row bounded 0 to 65000 in minutes at scale 0.1, that is
// up to 6500.0 min.
constexpr OptLit kOptTimingSource[] = {
    {"", -1},
    {"P8-44 setting", 0},
    {"AI1", 1},
    {"Local potentiometer", 2},
    {"External keyboard potentiometer", 3},
};
// For P8.48, with two values.
constexpr OptLit kOptFanControl[] = {
    {"", -1},
    {"Fan runs while the drive runs", 0},
    {"Fan always runs", 1},
};
// Used only by P9.10, with values 0 and 1.
constexpr OptLit kOptFaultDoAction[] = {
    {"", -1},
    {"No action", 0},
    {"Action", 1},
};
// P9.12 reads this as Dec with two sections, each with 0 for invalid and 1 for valid.
constexpr OptLit kOptInputPhaseLoss[] = {
    {"input phase loss protection", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"contactor pick-up protection", -1},
    {"Invalid", 0},
    {"Valid", 1},
};
// P9.13 uses the same two-section Dec layout, here for output phase loss while running and before
// running.
constexpr OptLit kOptOutputPhaseLoss[] = {
    {"output phase loss protection", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"output phase loss protection before running", -1},
    {"Invalid", 0},
    {"Valid", 1},
};
// For P9.54, with values 0 to 4. The row after it, P9.55, is bounded 0 to 1000 in % at scale 0.1.
constexpr OptLit kOptFaultRunFrequency[] = {
    {"", -1},
    {"Run at the current frequency", 0},
    {"Run at the set frequency", 1},
    {"Run at the upper limit frequency", 2},
    {"Run at the lower limit frequency", 3},
    {"Run at the backup frequency upon abnormality", 4},
};
// For P9.59, with values 0 to 2. The voltage rows after it bound each other: P9.60 has the lower
// bound lowerRef(0xF93E), which is P9.62 (0x3E = 62), and P9.62 has the upper bound
// upperRef(0xF93C), which is P9.60.
constexpr OptLit kOptPowerDip[] = {
    {"", -1},
    {"Invalid", 0},
    {"Decelerate", 1},
    {"Decelerate to stop", 2},
};
// For PA.00, with values 0 to 6. Value 0 refers to PA-01, bounded 0 to 1000 at scale 0.1, that is
// 0.0 % to 100.0 %.
constexpr OptLit kOptPidSetSource[] = {
    {"", -1},
    {"PA-01 setting", 0},
    {"AI1", 1},
    {"Local potentiometer", 2},
    {"External keyboard potentiometer", 3},
    {"Pulse setting (DI5)", 4},
    {"Communication given", 5},
    {"Multisegment instruction", 6},
};
// For PA.02, with values 0 to 4. The texts match the setting-source list without its first entry,
// so equal texts carry values one lower than in kOptPidSetSource: AI1 is 0 here and 1 there.
constexpr OptLit kOptPidFeedbackSource[] = {
    {"", -1},
    {"AI1", 0},
    {"Local potentiometer", 1},
    {"External keyboard potentiometer", 2},
    {"Pulse setting (DI5)", 3},
    {"Communication given", 4},
};
// Used only by PA.03: 0 for positive action and 1 for negative action.
constexpr OptLit kOptPidDirection[] = {
    {"", -1},
    {"Positive action", 0},
    {"Negative action", 1},
};
// For PA.18, with values 0 to 2. PA.19 and PA.20 bound each other: the upper bound of PA.19,
// upperRef(0xFA14), is PA.20 (0x14 = 20), and the lower bound of PA.20, lowerRef(0xFA13), is
// PA.19.
constexpr OptLit kOptPidSwitching[] = {
    {"", -1},
    {"No switching", 0},
    {"Switch by DI terminal", 1},
    {"Switch automatically by deviation", 2},
};
// PA.25 reads this as Dec with two sections. Both use the values 0 and 1, but the second section's
// texts differ from the first's.
constexpr OptLit kOptPidIntegral[] = {
    {"integral separation", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"stop integration when the output reaches its limit", -1},
    {"Continue integration", 0},
    {"Stop integration", 1},
};
// Used only by PA.28, with values 0 and 1.
constexpr OptLit kOptPidAtStop[] = {
    {"", -1},
    {"No PID operation at stop", 0},
    {"PID operation at stop", 1},
};
// For PB.00, with two values.
constexpr OptLit kOptWobbleMode[] = {
    {"", -1},
    {"Relative to the center frequency", 0},
    {"Relative to the maximum frequency", 1},
};
// For PC.16, with values 0 to 2.
constexpr OptLit kOptPlcMode[] = {
    {"", -1},
    {"Stop at the end of a single run", 0},
    {"Keep the final value at the end of a single run", 1},
    {"Cycle continuously", 2},
};
// PC.17 reads this as Dec with two sections, power-down memory and stop memory, each taking 0 or
// 1.
constexpr OptLit kOptPlcMemory[] = {
    {"power-down memory", -1},
    {"No memory at power-down", 0},
    {"Memory at power-down", 1},
    {"stop memory", -1},
    {"No memory at stop", 0},
    {"Memory at stop", 1},
};
// For PC.50, where 0 means seconds and 1 means hours. The even rows PC.18 to PC.32 carry the unit
// "s(h)" rather than a fixed unit.
constexpr OptLit kOptPlcTimeUnit[] = {
    {"", -1},
    {"s (second)", 0},
    {"h (hour)", 1},
};
// For PC.51, with values 0 to 6. Value 0 refers to PC-00, a signed row bounded -1000 to 1000 at
// scale 0.1, that is -100.0 % to 100.0 %.
constexpr OptLit kOptMultiSpeed0Source[] = {
    {"", -1},
    {"Function code PC-00 given", 0},
    {"AI1", 1},
    {"Local potentiometer", 2},
    {"External keyboard potentiometer", 3},
    {"Pulse setting (DI5)", 4},
    {"PID", 5},
    {"Preset frequency (P0-08), modifiable by UP/DOWN", 6},
};
// For PD.00. The value is an index, not a rate: 0 stands for 300BPS and 9 for 115200BPS, and there
// is no entry for 14400 or 28800.
constexpr OptLit kOptBaud[] = {
    {"", -1},
    {"300BPS", 0},
    {"600BPS", 1},
    {"1200BPS", 2},
    {"2400BPS", 3},
    {"4800BPS", 4},
    {"9600BPS", 5},
    {"19200BPS", 6},
    {"38400BPS", 7},
    {"57600BPS", 8},
    {"115200BPS", 9},
};
// For PD.01, with values 0 to 3. Both 0 and 3 mean no parity and differ only in the stop bits, 2
// against 1.
constexpr OptLit kOptDataFormat[] = {
    {"", -1},
    {"No parity (8-N-2)", 0},
    {"Even parity (8-E-1)", 1},
    {"Odd parity (8-O-1)", 2},
    {"No parity (8-N-1)", 3},
};
// Used only by PD.05, with values 0 and 1.
constexpr OptLit kOptProtocol[] = {
    {"", -1},
    {"Non-standard MODBUS protocol", 0},
    {"Standard MODBUS protocol", 1},
};
// For PD.06. Value 0 is the finer 0.01A and 1 the coarser 0.1A, so the order runs opposite to
// kOptFrequencyResolution.
constexpr OptLit kOptCurrentResolution[] = {
    {"", -1},
    {"0.01A", 0},
    {"0.1A", 1},
};
// For PP.01, with values 0 to 2.
constexpr OptLit kOptParameterInitialization[] = {
    {"", -1},
    {"No operation", 0},
    {"Restore factory parameters, motor parameters excluded", 1},
    {"Clear records", 2},
};
// PP.02 reads this as Dec with two sections, U group display and A group display, each taking 0 or
// 1.
constexpr OptLit kOptGroupDisplay[] = {
    {"U group display selection", -1},
    {"Not displayed", 0},
    {"Displayed", 1},
    {"A group display selection", -1},
    {"Not displayed", 0},
    {"Displayed", 1},
};
// For PP.04, with values 0 and 1.
constexpr OptLit kOptModificationProperty[] = {
    {"", -1},
    {"Modifiable", 0},
    {"Not modifiable", 1},
};
// Used only by A5.01, with values 0 and 1.
constexpr OptLit kOptPwmMode[] = {
    {"", -1},
    {"Asynchronous modulation", 0},
    {"Synchronous modulation", 1},
};
// For A5.02, with two values.
constexpr OptLit kOptDeadZoneCompensation[] = {
    {"", -1},
    {"No compensation", 0},
    {"Dead-time compensation", 1},
};
// For A5.07, with values 0 to 2; it is the last option list before kCode.
constexpr OptLit kOptSvcOptimization[] = {
    {"", -1},
    {"No optimization", 0},
    {"Optimization for low-speed torque", 1},
    {"Optimization for speed stability", 2},
};

// The first group row carries an upper bound of 2, as the drive's own table does;
// the bounds of group rows are not used.
constexpr CodeLit kCode[] = {
    {true, 0xF0, 0, 0, 2, "", "", false, {}}, // P0 Basic function group
    {false, 0xF0, 1, 0, 0, "", "Hex", false, kOptMotorControl}, // P0.01
    {false, 0xF0, 2, 0, 0, "", "Hex", false, kOptCommandSource}, // P0.02
    {false, 0xF0, 3, 0, 0, "", "Hex", false, kOptFrequencySource}, // P0.03
    {false, 0xF0, 4, 0, 0, "", "Hex", false, kOptFrequencySource}, // P0.04
    {false, 0xF0, 5, 0, 0, "", "Hex", false, kOptAuxiliaryRange}, // P0.05
    {false, 0xF0, 6, 0, 150, "%", "", false, {}}, // P0.06
    {false, 0xF0, 7, 0, 0, "", "Dec", false, kOptSuperposition}, // P0.07
    {false, 0xF0, 8, 0, upperRef(0xF00C), "Hz", "0.01", false, {}}, // P0.08
    {false, 0xF0, 9, 0, 0, "", "Hex", false, kOptRunningDirection}, // P0.09
    {false, 0xF0, 10, 5000, 32000, "Hz", "0.01", false, {}}, // P0.10
    {false, 0xF0, 11, 0, 0, "", "Hex", false, kOptUpperLimitSource}, // P0.11
    {false, 0xF0, 12, lowerRef(0xF00E), upperRef(0xF00A), "Hz", "0.01", false, {}}, // P0.12
    {false, 0xF0, 13, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P0.13
    {false, 0xF0, 14, 0, upperRef(0xF00C), "Hz", "0.01", false, {}}, // P0.14
    {false, 0xF0, 15, 5, 160, "kHz", "0.1", false, {}}, // P0.15
    {false, 0xF0, 16, 0, 0, "", "Hex", false, kOptInvalidValid}, // P0.16
    {false, 0xF0, 17, 0, 65000, "s", "0.1", false, {}}, // P0.17
    {false, 0xF0, 18, 0, 65000, "s", "0.1", false, {}}, // P0.18
    {false, 0xF0, 19, 0, 0, "", "Hex", false, kOptAccelerationTimeUnit}, // P0.19
    {false, 0xF0, 21, -5000, 5000, "Hz", "0.01", true, {}}, // P0.21
    {false, 0xF0, 22, 0, 0, "", "Hex", false, kOptFrequencyResolution}, // P0.22
    {false, 0xF0, 23, 0, 0, "", "Hex", false, kOptFrequencyMemory}, // P0.23
    {false, 0xF0, 25, 0, 0, "", "Hex", false, kOptAccelerationBase}, // P0.25
    {false, 0xF0, 26, 0, 0, "", "Hex", false, kOptUpDownBase}, // P0.26
    {false, 0xF0, 27, 0, 0, "", "Hex", false, kOptCommandBinding}, // P0.27
    {true, 0xF1, 0, 0, 0, "", "", false, {}}, // P1 Motor 1 Parameters
    {false, 0xF1, 0, 0, 0, "", "Hex", false, kOptMotorType}, // P1.00
    {false, 0xF1, 1, 1, 2000, "kW", "0.1", false, {}}, // P1.01
    {false, 0xF1, 2, 1, 2000, "V", "", false, {}}, // P1.02
    {false, 0xF1, 3, 1, 65535, "A", "0.01", false, {}}, // P1.03
    {false, 0xF1, 4, 100, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P1.04
    {false, 0xF1, 5, 1, 65535, "rpm", "", false, {}}, // P1.05
    {false, 0xF1, 10, 1, upperRef(0xF103), "A", "0.01", false, {}}, // P1.10
    {false, 0xF1, 37, 0, 0, "", "Hex", false, kOptMotorTuning}, // P1.37
    {true, 0xF2, 0, 0, 0, "", "", false, {}}, // P2 Vector Control
    {false, 0xF2, 0, 1, 100, "", "", false, {}}, // P2.00
    {false, 0xF2, 1, 1, 1000, "s", "0.01", false, {}}, // P2.01
    {false, 0xF2, 2, 0, upperRef(0xF205), "Hz", "0.01", false, {}}, // P2.02
    {false, 0xF2, 3, 1, 100, "", "", false, {}}, // P2.03
    {false, 0xF2, 4, 1, 1000, "s", "0.01", false, {}}, // P2.04
    {false, 0xF2, 5, lowerRef(0xF202), upperRef(0xF00A), "Hz", "0.01", false, {}}, // P2.05
    {false, 0xF2, 6, 50, 200, "%", "", false, {}}, // P2.06
    {false, 0xF2, 7, 0, 100, "s", "0.001", false, {}}, // P2.07
    {false, 0xF2, 8, 0, 200, "", "", false, {}}, // P2.08
    {false, 0xF2, 9, 0, 0, "", "Hex", false, kOptTorqueLimitSource}, // P2.09
    {false, 0xF2, 10, 0, 2000, "%", "0.1", false, {}}, // P2.10
    {false, 0xF2, 13, 0, 60000, "", "", false, {}}, // P2.13
    {false, 0xF2, 14, 0, 60000, "", "", false, {}}, // P2.14
    {false, 0xF2, 15, 0, 60000, "", "", false, {}}, // P2.15
    {false, 0xF2, 16, 0, 60000, "", "", false, {}}, // P2.16
    {false, 0xF2, 17, 0, 0, "", "Hex", false, kOptIntegralSeparation}, // P2.17
    {true, 0xF3, 0, 0, 0, "", "", false, {}}, // P3 V/F Control
    {false, 0xF3, 0, 0, 0, "", "Hex", false, kOptVfCurve}, // P3.00
    {false, 0xF3, 1, 0, 300, "%", "0.1", false, {}}, // P3.01
    {false, 0xF3, 2, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P3.02
    {false, 0xF3, 3, 0, upperRef(0xF305), "Hz", "0.01", false, {}}, // P3.03
    {false, 0xF3, 4, 0, 1000, "%", "0.1", false, {}}, // P3.04
    {false, 0xF3, 5, lowerRef(0xF303), upperRef(0xF307), "Hz", "0.01", false, {}}, // P3.05
    {false, 0xF3, 6, 0, 1000, "%", "0.1", false, {}}, // P3.06
    {false, 0xF3, 7, lowerRef(0xF305), upperRef(0xF104), "Hz", "0.01", false, {}}, // P3.07
    {false, 0xF3, 8, 0, 1000, "%", "0.1", false, {}}, // P3.08
    {false, 0xF3, 9, 0, 2000, "%", "0.1", false, {}}, // P3.09
    {false, 0xF3, 10, 0, 200, "", "", false, {}}, // P3.10
    {false, 0xF3, 11, 0, 100, "", "", false, {}}, // P3.11
    {true, 0xF4, 0, 0, 0, "", "", false, {}}, // P4 Input Terminals
    {false, 0xF4, 0, 0, 0, "", "Hex", false, kOptInputFunction}, // P4.00
    {false, 0xF4, 1, 0, 0, "", "Hex", false, kOptInputFunction}, // P4.01
    {false, 0xF4, 2, 0, 0, "", "Hex", false, kOptInputFunction}, // P4.02
    {false, 0xF4, 3, 0, 0, "", "Hex", false, kOptInputFunction}, // P4.03
    {false, 0xF4, 4, 0, 0, "", "Hex", false, kOptInputFunction}, // P4.04
    {false, 0xF4, 10, 0, 1000, "s", "0.001", false, {}}, // P4.10
    {false, 0xF4, 11, 0, 0, "", "Hex", false, kOptTerminalCommandMode}, // P4.11
    {false, 0xF4, 12, 1, 65535, "Hz/s", "0.001", false, {}}, // P4.12
    {false, 0xF4, 13, 0, upperRef(0xF40F), "V", "0.01", false, {}}, // P4.13
    {false, 0xF4, 14, -1000, 1000, "%", "0.1", true, {}}, // P4.14
    {false, 0xF4, 15, lowerRef(0xF40D), 1000, "V", "0.01", false, {}}, // P4.15
    {false, 0xF4, 16, -1000, 1000, "%", "0.1", true, {}}, // P4.16
    {false, 0xF4, 17, 0, 1000, "s", "0.01", false, {}}, // P4.17
    {false, 0xF4, 18, 0, upperRef(0xF414), "V", "0.01", false, {}}, // P4.18
    {false, 0xF4, 19, -1000, 1000, "%", "0.1", true, {}}, // P4.19
    {false, 0xF4, 20, lowerRef(0xF412), 1000, "V", "0.01", false, {}}, // P4.20
    {false, 0xF4, 21, -1000, 1000, "%", "0.1", true, {}}, // P4.21
    {false, 0xF4, 22, 0, 1000, "s", "0.01", false, {}}, // P4.22
    {false, 0xF4, 23, 0, upperRef(0xF419), "V", "0.01", false, {}}, // P4.23
    {false, 0xF4, 24, -1000, 1000, "%", "0.1", true, {}}, // P4.24
    {false, 0xF4, 25, lowerRef(0xF417), 1000, "V", "0.01", false, {}}, // P4.25
    {false, 0xF4, 26, -1000, 1000, "%", "0.1", true, {}}, // P4.26
    {false, 0xF4, 27, 0, 1000, "s", "0.01", false, {}}, // P4.27
    {false, 0xF4, 28, 0, upperRef(0xF41E), "kHz", "0.01", false, {}}, // P4.28
    {false, 0xF4, 29, -1000, 1000, "%", "0.1", true, {}}, // P4.29
    {false, 0xF4, 30, lowerRef(0xF41C), 10000, "kHz", "0.01", false, {}}, // P4.30
    {false, 0xF4, 31, -1000, 1000, "%", "0.1", true, {}}, // P4.31
    {false, 0xF4, 32, 0, 1000, "s", "0.01", false, {}}, // P4.32
    {false, 0xF4, 33, 0, 0, "", "Dec", false, kOptAiCurve}, // P4.33
    {false, 0xF4, 34, 0, 0, "", "Dec", false, kOptAiBelowMinimum}, // P4.34
    {false, 0xF4, 35, 0, 36000, "s", "0.1", false, {}}, // P4.35
    {false, 0xF4, 36, 0, 36000, "s", "0.1", false, {}}, // P4.36
    {false, 0xF4, 37, 0, 36000, "s", "0.1", false, {}}, // P4.37
    {false, 0xF4, 38, 0, 0, "", "Dec", false, kOptInputValidLogic}, // P4.38
    {false, 0xF4, 39, 0, 0, "", "Hex", false, kOptAiInputKind}, // P4.39
    {true, 0xF5, 0, 0, 0, "", "", false, {}}, // P5 Output Terminals
    {false, 0xF5, 0, 0, 0, "", "Hex", false, kOptFmOutputMode}, // P5.00
    {false, 0xF5, 1, 0, 0, "", "Hex", false, kOptOutputFunction}, // P5.01
    {false, 0xF5, 2, 0, 0, "", "Hex", false, kOptOutputFunction}, // P5.02
    {false, 0xF5, 4, 0, 0, "", "Hex", false, kOptOutputFunction}, // P5.04
    {false, 0xF5, 6, 0, 0, "", "Hex", false, kOptAnalogOutputFunction}, // P5.06
    {false, 0xF5, 7, 0, 0, "", "Hex", false, kOptAnalogOutputFunction}, // P5.07
    {false, 0xF5, 9, 1, 10000, "kHz", "0.01", false, {}}, // P5.09
    {false, 0xF5, 10, -1000, 1000, "%", "0.1", true, {}}, // P5.10
    {false, 0xF5, 11, -1000, 1000, "", "0.01", true, {}}, // P5.11
    {false, 0xF5, 17, 0, 36000, "s", "0.1", false, {}}, // P5.17
    {false, 0xF5, 18, 0, 36000, "s", "0.1", false, {}}, // P5.18
    {false, 0xF5, 19, 0, 36000, "s", "0.1", false, {}}, // P5.19
    {false, 0xF5, 23, 0, 0, "", "Hex", false, kOptAoOutputKind}, // P5.23
    {true, 0xF6, 0, 0, 0, "", "", false, {}}, // P6 Start/Stop Control
    {false, 0xF6, 0, 0, 0, "", "Hex", false, kOptStartMode}, // P6.00
    {false, 0xF6, 1, 0, 0, "", "Hex", false, kOptSpeedTracking}, // P6.01
    {false, 0xF6, 2, 1, 100, "", "", false, {}}, // P6.02
    {false, 0xF6, 3, 0, 1000, "Hz", "0.01", false, {}}, // P6.03
    {false, 0xF6, 4, 0, 1000, "s", "0.1", false, {}}, // P6.04
    {false, 0xF6, 5, 0, 100, "%", "", false, {}}, // P6.05
    {false, 0xF6, 6, 0, 1000, "s", "0.1", false, {}}, // P6.06
    {false, 0xF6, 7, 0, 0, "", "Hex", false, kOptAccelerationCurve}, // P6.07
    {false, 0xF6, 8, 0, 1000, "%", "0.1", false, {}}, // P6.08
    {false, 0xF6, 9, 0, 1000, "%", "0.1", false, {}}, // P6.09
    {false, 0xF6, 10, 0, 0, "", "Hex", false, kOptStopMode}, // P6.10
    {false, 0xF6, 11, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P6.11
    {false, 0xF6, 12, 0, 1000, "s", "0.1", false, {}}, // P6.12
    {false, 0xF6, 13, 0, 100, "%", "", false, {}}, // P6.13
    {false, 0xF6, 14, 0, 1000, "s", "0.1", false, {}}, // P6.14
    {false, 0xF6, 15, 0, 100, "%", "", false, {}}, // P6.15
    {true, 0xF7, 0, 0, 0, "", "", false, {}}, // P7 Keypad Control And LED Display
    {false, 0xF7, 1, 0, 0, "", "Hex", false, kOptMfKey}, // P7.01
    {false, 0xF7, 2, 0, 0, "", "Hex", false, kOptStopKey}, // P7.02
    {false, 0xF7, 3, 0, 0, "", "Bit", false, kOptLedRun1}, // P7.03
    {false, 0xF7, 4, 0, 0, "", "Bit", false, kOptLedRun2}, // P7.04
    {false, 0xF7, 5, 0, 0, "", "Bit", false, kOptLedStop}, // P7.05
    {false, 0xF7, 6, 1, 65000, "", "0.0001", false, {}}, // P7.06
    {false, 0xF7, 9, 0, 65535, "h", "", false, {}}, // P7.09
    {false, 0xF7, 12, 0, 0, "", "Hex", false, kOptLoadSpeedDecimals}, // P7.12
    {true, 0xF8, 0, 0, 0, "", "", false, {}}, // P8 Auxiliary Functions
    {false, 0xF8, 0, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P8.00
    {false, 0xF8, 1, 0, 65000, "s", "0.1", false, {}}, // P8.01
    {false, 0xF8, 2, 0, 65000, "s", "0.1", false, {}}, // P8.02
    {false, 0xF8, 3, 0, 65000, "s", "0.1", false, {}}, // P8.03
    {false, 0xF8, 4, 0, 65000, "s", "0.1", false, {}}, // P8.04
    {false, 0xF8, 5, 0, 65000, "s", "0.1", false, {}}, // P8.05
    {false, 0xF8, 6, 0, 65000, "s", "0.1", false, {}}, // P8.06
    {false, 0xF8, 7, 0, 65000, "s", "0.1", false, {}}, // P8.07
    {false, 0xF8, 8, 0, 65000, "s", "0.1", false, {}}, // P8.08
    {false, 0xF8, 9, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P8.09
    {false, 0xF8, 10, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P8.10
    {false, 0xF8, 14, 0, 0, "", "Hex", false, kOptBelowLowerLimit}, // P8.14
    {false, 0xF8, 15, 0, 1000, "Hz", "0.01", false, {}}, // P8.15
    {false, 0xF8, 16, 0, 65000, "h", "", false, {}}, // P8.16
    {false, 0xF8, 17, 0, 65000, "h", "", false, {}}, // P8.17
    {false, 0xF8, 18, 0, 0, "", "Hex", false, kOptStartProtection}, // P8.18
    {false, 0xF8, 19, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P8.19
    {false, 0xF8, 20, 0, 1000, "%", "0.1", false, {}}, // P8.20
    {false, 0xF8, 21, 0, 1000, "%", "0.1", false, {}}, // P8.21
    {false, 0xF8, 25, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P8.25
    {false, 0xF8, 26, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P8.26
    {false, 0xF8, 27, 0, 0, "", "Hex", false, kOptInvalidValid}, // P8.27
    {false, 0xF8, 28, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P8.28
    {false, 0xF8, 29, 0, 1000, "%", "0.1", false, {}}, // P8.29
    {false, 0xF8, 30, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P8.30
    {false, 0xF8, 31, 0, 1000, "%", "0.1", false, {}}, // P8.31
    {false, 0xF8, 32, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P8.32
    {false, 0xF8, 33, 0, 1000, "%", "0.1", false, {}}, // P8.33
    {false, 0xF8, 34, 0, 3000, "%", "0.1", false, {}}, // P8.34
    {false, 0xF8, 35, 1, 60000, "s", "0.01", false, {}}, // P8.35
    {false, 0xF8, 36, 0, 3000, "%", "0.1", false, {}}, // P8.36
    {false, 0xF8, 37, 0, 60000, "s", "0.01", false, {}}, // P8.37
    {false, 0xF8, 38, 0, 3000, "%", "0.1", false, {}}, // P8.38
    {false, 0xF8, 39, 0, 3000, "%", "0.1", false, {}}, // P8.39
    {false, 0xF8, 40, 0, 3000, "%", "0.1", false, {}}, // P8.40
    {false, 0xF8, 41, 0, 3000, "%", "0.1", false, {}}, // P8.41
    {false, 0xF8, 42, 0, 0, "", "Hex", false, kOptInvalidValid}, // P8.42
    {false, 0xF8, 43, 0, 0, "", "Hex", false, kOptTimingSource}, // P8.43
    {false, 0xF8, 44, 0, 65000, "min", "0.1", false, {}}, // P8.44
    {false, 0xF8, 45, 0, upperRef(0xF82E), "V", "0.01", false, {}}, // P8.45
    {false, 0xF8, 46, lowerRef(0xF82D), 1000, "V", "0.01", false, {}}, // P8.46
    {false, 0xF8, 47, 0, 100, "℃", "", false, {}}, // P8.47
    {false, 0xF8, 48, 0, 0, "", "Hex", false, kOptFanControl}, // P8.48
    {false, 0xF8, 49, lowerRef(0xF833), upperRef(0xF00A), "Hz", "0.01", false, {}}, // P8.49
    {false, 0xF8, 50, 0, 6500, "s", "0.1", false, {}}, // P8.50
    {false, 0xF8, 51, 0, upperRef(0xF831), "Hz", "0.01", false, {}}, // P8.51
    {false, 0xF8, 52, 0, 6500, "s", "0.1", false, {}}, // P8.52
    {false, 0xF8, 53, 0, 65000, "min", "0.1", false, {}}, // P8.53
    {true, 0xF9, 0, 0, 0, "", "", false, {}}, // P9 Fault And Protection
    {false, 0xF9, 0, 0, 0, "", "Hex", false, kOptInvalidValid}, // P9.00
    {false, 0xF9, 1, 20, 1000, "", "0.01", false, {}}, // P9.01
    {false, 0xF9, 2, 50, 100, "%", "", false, {}}, // P9.02
    {false, 0xF9, 3, 0, 100, "", "", false, {}}, // P9.03
    {false, 0xF9, 4, 3300, 4000, "V", "0.1", false, {}}, // P9.04
    {false, 0xF9, 5, 0, 100, "", "", false, {}}, // P9.05
    {false, 0xF9, 6, 100, 200, "%", "", false, {}}, // P9.06
    {false, 0xF9, 7, 0, 0, "", "Hex", false, kOptInvalidValid}, // P9.07
    {false, 0xF9, 9, 0, 20, "", "", false, {}}, // P9.09
    {false, 0xF9, 10, 0, 0, "", "Hex", false, kOptFaultDoAction}, // P9.10
    {false, 0xF9, 11, 1, 1000, "s", "0.1", false, {}}, // P9.11
    {false, 0xF9, 12, 0, 0, "", "Dec", false, kOptInputPhaseLoss}, // P9.12
    {false, 0xF9, 13, 0, 0, "", "Dec", false, kOptOutputPhaseLoss}, // P9.13
    {false, 0xF9, 54, 0, 0, "", "Hex", false, kOptFaultRunFrequency}, // P9.54
    {false, 0xF9, 55, 0, 1000, "%", "0.1", false, {}}, // P9.55
    {false, 0xF9, 59, 0, 0, "", "Hex", false, kOptPowerDip}, // P9.59
    {false, 0xF9, 60, lowerRef(0xF93E), 3100, "V", "0.1", false, {}}, // P9.60
    {false, 0xF9, 61, 0, 10000, "s", "0.01", false, {}}, // P9.61
    {false, 0xF9, 62, 1900, upperRef(0xF93C), "V", "0.1", false, {}}, // P9.62
    {false, 0xF9, 63, 0, 0, "", "Hex", false, kOptInvalidValid}, // P9.63
    {false, 0xF9, 64, 0, 100, "%", "", false, {}}, // P9.64
    {false, 0xF9, 65, 0, 600, "s", "0.1", false, {}}, // P9.65
    {true, 0xFA, 0, 0, 0, "", "", false, {}}, // PA Process Control And PID Function
    {false, 0xFA, 0, 0, 0, "", "Hex", false, kOptPidSetSource}, // PA.00
    {false, 0xFA, 1, 0, 1000, "%", "0.1", false, {}}, // PA.01
    {false, 0xFA, 2, 0, 0, "", "Hex", false, kOptPidFeedbackSource}, // PA.02
    {false, 0xFA, 3, 0, 0, "", "Hex", false, kOptPidDirection}, // PA.03
    {false, 0xFA, 4, 0, 65535, "", "", false, {}}, // PA.04
    {false, 0xFA, 5, 0, 1000, "", "0.1", false, {}}, // PA.05
    {false, 0xFA, 6, 1, 1000, "s", "0.01", false, {}}, // PA.06
    {false, 0xFA, 7, 0, 10000, "s", "0.001", false, {}}, // PA.07
    {false, 0xFA, 8, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // PA.08
    {false, 0xFA, 9, 0, 1000, "%", "0.1", false, {}}, // PA.09
    {false, 0xFA, 10, 0, 1000, "%", "0.1", false, {}}, // PA.10
    {false, 0xFA, 11, 0, 65000, "s", "0.01", false, {}}, // PA.11
    {false, 0xFA, 12, 0, 6000, "s", "0.01", false, {}}, // PA.12
    {false, 0xFA, 13, 0, 6000, "s", "0.01", false, {}}, // PA.13
    {false, 0xFA, 15, 0, 1000, "", "0.1", false, {}}, // PA.15
    {false, 0xFA, 16, 1, 1000, "s", "0.01", false, {}}, // PA.16
    {false, 0xFA, 17, 0, 10000, "s", "0.001", false, {}}, // PA.17
    {false, 0xFA, 18, 0, 0, "", "Hex", false, kOptPidSwitching}, // PA.18
    {false, 0xFA, 19, 0, upperRef(0xFA14), "%", "0.1", false, {}}, // PA.19
    {false, 0xFA, 20, lowerRef(0xFA13), 1000, "%", "0.1", false, {}}, // PA.20
    {false, 0xFA, 21, 0, 1000, "%", "0.1", false, {}}, // PA.21
    {false, 0xFA, 22, 0, 65000, "s", "0.01", false, {}}, // PA.22
    {false, 0xFA, 23, 0, 10000, "%", "0.01", false, {}}, // PA.23
    {false, 0xFA, 24, 0, 10000, "%", "0.01", false, {}}, // PA.24
    {false, 0xFA, 25, 0, 0, "", "Dec", false, kOptPidIntegral}, // PA.25
    {false, 0xFA, 26, 0, 1000, "%", "0.1", false, {}}, // PA.26
    {false, 0xFA, 27, 0, 200, "s", "0.1", false, {}}, // PA.27
    {false, 0xFA, 28, 0, 0, "", "Hex", false, kOptPidAtStop}, // PA.28
    {true, 0xFB, 0, 0, 0, "", "", false, {}}, // PB Wobble Frequency, Fixed Length And Count
    {false, 0xFB, 0, 0, 0, "", "Hex", false, kOptWobbleMode}, // PB.00
    {false, 0xFB, 1, 0, 1000, "%", "0.1", false, {}}, // PB.01
    {false, 0xFB, 2, 0, 500, "%", "0.1", false, {}}, // PB.02
    {false, 0xFB, 3, 1, 30000, "s", "0.1", false, {}}, // PB.03
    {false, 0xFB, 4, 1, 1000, "%", "0.1", false, {}}, // PB.04
    {false, 0xFB, 5, 0, 65535, "m", "", false, {}}, // PB.05
    {false, 0xFB, 6, 0, 65535, "m", "", false, {}}, // PB.06
    {false, 0xFB, 7, 1, 60000, "", "0.1", false, {}}, // PB.07
    {false, 0xFB, 8, 1, 65535, "", "", false, {}}, // PB.08
    {false, 0xFB, 9, 1, upperRef(0xFB08), "", "", false, {}}, // PB.09
    {true, 0xFC, 0, 0, 0, "", "", false, {}}, // PC Multi-Reference And Simple PLC Function
    {false, 0xFC, 0, -1000, 1000, "%", "0.1", true, {}}, // PC.00
    {false, 0xFC, 1, -1000, 1000, "%", "0.1", true, {}}, // PC.01
    {false, 0xFC, 2, -1000, 1000, "%", "0.1", true, {}}, // PC.02
    {false, 0xFC, 3, -1000, 1000, "%", "0.1", true, {}}, // PC.03
    {false, 0xFC, 4, -1000, 1000, "%", "0.1", true, {}}, // PC.04
    {false, 0xFC, 5, -1000, 1000, "%", "0.1", true, {}}, // PC.05
    {false, 0xFC, 6, -1000, 1000, "%", "0.1", true, {}}, // PC.06
    {false, 0xFC, 7, -1000, 1000, "%", "0.1", true, {}}, // PC.07
    {false, 0xFC, 16, 0, 0, "", "Hex", false, kOptPlcMode}, // PC.16
    {false, 0xFC, 17, 0, 0, "", "Dec", false, kOptPlcMemory}, // PC.17
    {false, 0xFC, 18, 0, 65000, "s(h)", "0.1", false, {}}, // PC.18
    {false, 0xFC, 19, 0, 3, "", "", false, {}}, // PC.19
    {false, 0xFC, 20, 0, 65000, "s(h)", "0.1", false, {}}, // PC.20
    {false, 0xFC, 21, 0, 3, "", "", false, {}}, // PC.21
    {false, 0xFC, 22, 0, 65000, "s(h)", "0.1", false, {}}, // PC.22
    {false, 0xFC, 23, 0, 3, "", "", false, {}}, // PC.23
    {false, 0xFC, 24, 0, 65000, "s(h)", "0.1", false, {}}, // PC.24
    {false, 0xFC, 25, 0, 3, "", "", false, {}}, // PC.25
    {false, 0xFC, 26, 0, 65000, "s(h)", "0.1", false, {}}, // PC.26
    {false, 0xFC, 27, 0, 3, "", "", false, {}}, // PC.27
    {false, 0xFC, 28, 0, 65000, "s(h)", "0.1", false, {}}, // PC.28
    {false, 0xFC, 29, 0, 3, "", "", false, {}}, // PC.29
    {false, 0xFC, 30, 0, 65000, "s(h)", "0.1", false, {}}, // PC.30
    {false, 0xFC, 31, 0, 3, "", "", false, {}}, // PC.31
    {false, 0xFC, 32, 0, 65000, "s(h)", "0.1", false, {}}, // PC.32
    {false, 0xFC, 33, 0, 3, "", "", false, {}}, // PC.33
    {false, 0xFC, 50, 0, 0, "", "Hex", false, kOptPlcTimeUnit}, // PC.50
    {false, 0xFC, 51, 0, 0, "", "Hex", false, kOptMultiSpeed0Source}, // PC.51
    {true, 0xFD, 0, 0, 0, "", "", false, {}}, // PD Communication
    {false, 0xFD, 0, 0, 0, "", "Hex", false, kOptBaud}, // PD.00
    {false, 0xFD, 1, 0, 0, "", "Hex", false, kOptDataFormat}, // PD.01
    {false, 0xFD, 2, 0, 247, "", "", false, {}}, // PD.02
    {false, 0xFD, 3, 0, 20, "ms", "", false, {}}, // PD.03
    {false, 0xFD, 4, 0, 600, "s", "0.1", false, {}}, // PD.04
    {false, 0xFD, 5, 0, 0, "", "Hex", false, kOptProtocol}, // PD.05
    {false, 0xFD, 6, 0, 0, "", "Hex", false, kOptCurrentResolution}, // PD.06
    {false, 0xFD, 7, 0, 65535, "", "", false, {}}, // PD.07
    {true, 0x1F, 0, 0, 0, "", "", false, {}}, // PP Para. No. Management
    {false, 0x1F, 0, 0, 65535, "", "", false, {}}, // PP.00
    {false, 0x1F, 1, 0, 0, "", "Hex", false, kOptParameterInitialization}, // PP.01
    {false, 0x1F, 2, 0, 0, "", "Dec", false, kOptGroupDisplay}, // PP.02
    {false, 0x1F, 4, 0, 0, "", "Hex", false, kOptModificationProperty}, // PP.04
    {true, 0xA5, 0, 0, 0, "", "", false, {}}, // A5 Control Optimization
    {false, 0xA5, 0, 500, 1500, "Hz", "0.01", false, {}}, // A5.00
    {false, 0xA5, 1, 0, 0, "", "Hex", false, kOptPwmMode}, // A5.01
    {false, 0xA5, 2, 0, 0, "", "Hex", false, kOptDeadZoneCompensation}, // A5.02
    {false, 0xA5, 3, 0, 10, "", "", false, {}}, // A5.03
    {false, 0xA5, 4, 0, 0, "", "Hex", false, kOptInvalidValid}, // A5.04
    {false, 0xA5, 5, 0, 100, "", "", false, {}}, // A5.05
    {false, 0xA5, 6, 1500, 2600, "V", "0.1", false, {}}, // A5.06
    {false, 0xA5, 7, 0, 0, "", "Hex", false, kOptSvcOptimization}, // A5.07
    {false, 0xA5, 8, 100, 200, "%", "", false, {}}, // A5.08
    {false, 0xA5, 9, 3500, 4200, "V", "0.1", false, {}}, // A5.09
};

// Monitor values; the address 0x700A stands in two entries, as the drive lists it.
constexpr DisplayLit kDisplay[] = {
    {"Null", 0x0000, ""},
    {"Communication set value", 0x1000, ""},
    {"Runing frequency", 0x1001, "0.01"},
    {"Bus voltage", 0x1002, "0.1"},
    {"output voltage", 0x1003, ""},
    {"Output current ", 0x1004, "0.01"},
    {"output power", 0x1005, ""},
    {"Output torque ", 0x1006, ""},
    {"Running speed ", 0x1007, ""},
    {"DI input symbol ", 0x1008, ""},
    {"DO output symbol", 0x1009, ""},
    {"AI1 input", 0x100A, ""},
    {"AI2 input", 0x100B, ""},
    {"AI3 input", 0x100C, ""},
    {"Calculation value input", 0x100D, ""},
    {"Length value input", 0x100E, ""},
    {"Load speed", 0x100F, ""},
    {"PID set", 0x1010, ""},
    {"PID feedback", 0x1011, ""},
    {"PLC step", 0x1012, ""},
    {"PULSE Input pulse frequency，", 0x1013, "0.01"},
    {"Feedback speed", 0x1014, "0.1"},
    {"Remaining running time ", 0x1015, ""},
    {"AI1 Pre-calibration voltage", 0x1016, ""},
    {"AI2 Pre-calibration voltage", 0x1017, ""},
    {"AI3 Pre-calibration voltage", 0x1018, ""},
    {"Linear velocity", 0x1019, ""},
    {"Current power-on time", 0x101A, ""},
    {"Current running time", 0x101B, ""},
    {"PULSE input pulse frequency", 0x101C, ""},
    {"Communication setting value", 0x101D, ""},
    {"Actual feedback speed", 0x101E, ""},
    {"Main frequency X display", 0x101F, ""},
    {"Auxiliary frequency Y display", 0x1020, ""},
    {"U0-00 Operating frequency (Hz) ", 0x7000, "0.01"},
    {"U0-01 Set frequency (Hz) ", 0x7001, "0.01"},
    {"U0-02 Bus voltage (V) ", 0x7002, "0.1"},
    {"U0-03 Output voltage (V) ", 0x7003, ""},
    {"U0-04 Output current (A) ", 0x7004, "0.01"},
    {"U0-05 Output power (%) ", 0x7005, "0.1"},
    {"U0-06 Output torque (%)", 0x7006, "0.001"},
    {"U0-07 DI input state ", 0x7007, ""},
    {"U0-08 DO output status ", 0x7008, ""},
    {"U0-09 Ai1 Voltage (V) ", 0x7009, "0.01"},
    {"U0-10 Ai2 voltage (V) ", 0x700A, "0.01"},
    {"U0-11 Ai3 voltage (V) ", 0x700A, "0.01"},
    {"U0-12 Count value ", 0x700C, ""},
    {"U0-13 length value ", 0x700D, ""},
    {"U0-14 Load speed display ", 0x700E, ""},
    {"U0-15 PID setting ", 0x700F, ""},
    {"U0-16 PID feedback ", 0x7010, ""},
    {"U0-17 PLC stage ", 0x7011, ""},
    {"U0-18 Input pulse frequency (Hz)", 0x7012, "0.01"},
    {"U0-19 Feedback speed (Hz)", 0x7013, "0.01"},
    {"U0-20 remaining running time ", 0x7014, "0.1"},
    {"U0-21 Ai1 voltage before correction ", 0x7015, "0.001"},
    {"U0-22 Ai2 Voltage before correction", 0x7016, "0.001"},
    {"U0-24 Line speed ", 0x7018, ""},
    {"U0-25 Current power-on time", 0x7019, ""},
    {"U0-26 current running time ", 0x701A, "0.1"},
    {"U0-27 input pulse frequency ", 0x701B, ""},
    {"U0-28 Communication settings ", 0x701C, "0.0001"},
    {"U0-30 Main frequency X  ", 0x701E, "0.01"},
    {"U0-31 Auxiliary frequency Y ", 0x701F, "0.01"},
    {"U0-32 View arbitrary memory address value", 0x7020, ""},
    {"U0-35 Target torque ", 0x7023, ""},
    {"U0-37 Power factor angle ", 0x7025, ""},
    {"U0-39 Target voltage for V/F separation  ", 0x7027, ""},
    {"U0-40 Output voltage for V/F separation ", 0x7028, ""},
    {"U0-41 DI state visual display ", 0x7029, ""},
    {"U0-42 DO state visual display ", 0x702A, ""},
    {"U0-43 DI function status visual display 1 (function 01-40)", 0x702B, ""},
    {"U0-44 DI function status visual display 2 (function 41-80)", 0x702C, ""},
    {"U0-45 accident details ", 0x702D, ""},
    {"U0-59 Set frequency (%) ", 0x703B, ""},
    {"U0-60 Running frequency (%)", 0x703C, ""},
    {"U0-61 Inverter status ", 0x703D, ""},
    {"U0-65 Upper torque limit ", 0x7041, ""},
};

// Adding or removing a kCode row without the matching language entry stops the build, so the two
// tables must be edited together. A row moved in one table but not the other would still compile.
static_assert(std::size(kCode) == std::size(DRV_RX210_language));

} // namespace

// extern gives this const object external linkage so other files can name it. constinit requires
// it to be initialized at compile time, so code that reads it during startup never sees it
// uninitialized. It ties kCode, kDisplay and DRV_RX210_language into one profile.
extern constinit const ProfileLit DRV_RX210_lit{0x1001, 2, 3, 9, kCode, kDisplay, DRV_RX210_language};
