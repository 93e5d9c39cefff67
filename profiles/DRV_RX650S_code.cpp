// RX650S profile with English option texts and monitor names. One row per
// line in table order: each group row is followed by its parameters in
// ascending serial order; fields in record order (FirstMenu, GroupAddr,
// SerialAddr, MinValue, MaxValue, Unit, Types, Signed, Opt). Names come from
// the language table.
#include "DRV_RX650S_tables.h"
#include "DRV_RX650_tables.h"
#include "DRV_tables.h"

// clang-format off

namespace {

// Option lists: every list starts with its title entry (value -1).
constexpr OptLit kOptControlMode[] = {
    {"", -1},
    {"Sensorless vector control (SVC)", 0},
    {"Closed-loop vector control (FVC)", 1},
    {"V/F control", 2},
};
// Used by P0.02 only. Values run 0 to 2 without gaps, and the same three channels reappear in the
// same order as the three titled sub-settings of kOptCommandBinding, used by P0.27.
constexpr OptLit kOptCommandSource[] = {
    {"", -1},
    {"Operation panel", 0},
    {"Terminal", 1},
    {"Communication", 2},
};
// Shared by P0.03 and P0.04, so an edit here changes the options of both rows. Values run 0 to 9
// without gaps. Like the other option rows, both rows carry 0 for MinValue and MaxValue.
constexpr OptLit kOptFrequencySource[] = {
    {"", -1},
    {"Digital setting (no memory when power off)", 0},
    {"Digital setting (power-down memory)", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"Panel potentiometer", 4},
    {"Pulse setting (X6)", 5},
    {"Multi-segment instruction", 6},
    {"Simple PLC", 7},
    {"PID", 8},
    {"Communication given", 9},
};
// Used by P0.05. The next row, P0.06, is a plain number from 0 to 150 % with no step text and no
// option list.
constexpr OptLit kOptAuxiliaryRange[] = {
    {"", -1},
    {"Relative to the maximum frequency", 0},
    {"Relative to the main frequency command", 1},
};
// Used by P0.07, marked Dec, and holds two sub-settings in one array. Each -1 entry opens a new
// sub-setting, and the entries after it belong to that title until the next -1. Values restart at
// 0 after the second title, so value 1 reads "Main and auxiliary operation results" under the
// first title but "Primary-Secondary" under the second. A value is therefore only meaningful
// together with the title that precedes it.
constexpr OptLit kOptSuperposition[] = {
    {"frequency command selection", -1},
    {"Main frequency command", 0},
    {"Main and auxiliary operation results", 1},
    {"Switch between main frequency command and auxiliary frequency command", 2},
    {"Switch between the main frequency command and the main and auxiliary operation results", 3},
    {"Switch between the auxiliary frequency command and the main and auxiliary operation results", 4},
    {"main and auxiliary operation relationship of frequency command", -1},
    {"main + auxiliary", 0},
    {"Primary-Secondary", 1},
    {"the maximum value of the two", 2},
    {"the minimum value of the two", 3},
};
// Used by P0.09 only; two choices, 0 and 1.
constexpr OptLit kOptDirection[] = {
    {"", -1},
    {"Same direction", 0},
    {"Reverse direction", 1},
};
// Used by P0.11. Option 0 names P0-12, the row whose bounds are lowerRef(0xF00E) and
// upperRef(0xF00A). Each argument packs the group byte and the serial: 0xF00E is group 0xF0 serial
// 14 (P0.14), and 0xF00A is serial 10 (P0.10).
constexpr OptLit kOptUpperLimitSource[] = {
    {"", -1},
    {"Digital setting (P0-12)", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"Panel potentiometer", 3},
    {"Pulse setting (X6)", 4},
    {"Communication given", 5},
};
// Generic two-choice list shared across groups, for example by P0.16, P2.19, P8.42, P9.00 and
// A5.04. Changing a text here changes it for every row that points to this array.
constexpr OptLit kOptInvalidValid[] = {
    {"", -1},
    {"Invalid", 0},
    {"Valid", 1},
};
// Used by P0.19. The option texts are step sizes, mapped to values 0, 1 and 2 in order from
// coarsest to finest.
constexpr OptLit kOptTimeUnit[] = {
    {"", -1},
    {"1 s", 0},
    {"0.1 s", 1},
    {"0.01 s", 2},
};
// Used by P0.23 only; 0 and 1.
constexpr OptLit kOptStopMemory[] = {
    {"", -1},
    {"No memory", 0},
    {"Memory", 1},
};
// Used by P0.25. Option 0 names P0-10, the row holding 5000 to 50000 with step 0.01, which reads
// as 50.00 to 500.00 Hz. Many upperRef calls in kCode take 0xF00A, this same P0.10 address, as
// their bound.
constexpr OptLit kOptAccelerationBase[] = {
    {"", -1},
    {"Maximum frequency (P0-10)", 0},
    {"Set frequency", 1},
    {"100 Hz", 2},
};
// Used by P0.26 only; 0 and 1.
constexpr OptLit kOptUpDownBase[] = {
    {"", -1},
    {"Running frequency", 0},
    {"Set frequency", 1},
};
// Used by P0.27, marked Dec. It has three titles, one for each command channel in the order of
// kOptCommandSource, and each title is followed by an identical 0 to 9 option run. Changing a
// binding option therefore means editing all three copies in step.
constexpr OptLit kOptCommandBinding[] = {
    {"Operation panel command binding frequency source", -1},
    {"No binding", 0},
    {"Digital setting", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"Panel potentiometer", 4},
    {"Pulse setting (X6)", 5},
    {"Multi-segment instruction", 6},
    {"Simple PLC", 7},
    {"PID", 8},
    {"Communication given", 9},
    {"Terminal command binding frequency source", -1},
    {"No binding", 0},
    {"Digital setting", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"Panel potentiometer", 4},
    {"Pulse setting (X6)", 5},
    {"Multi-segment instruction", 6},
    {"Simple PLC", 7},
    {"PID", 8},
    {"Communication given", 9},
    {"Communication command binding frequency source", -1},
    {"No binding", 0},
    {"Digital setting", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"Panel potentiometer", 4},
    {"Pulse setting (X6)", 5},
    {"Multi-segment instruction", 6},
    {"Simple PLC", 7},
    {"PID", 8},
    {"Communication given", 9},
};
// Used by P1.00. That row and the P1 group row both have GroupAddr 0xF1 and SerialAddr 0, so
// FirstMenu is the only field that tells them apart.
constexpr OptLit kOptMotorType[] = {
    {"", -1},
    {"Common asynchronous motor", 0},
    {"Variable-frequency asynchronous motor", 1},
    {"Permanent magnet synchronous motor", 2},
};
// Used by P1.28; five encoder kinds, values 0 to 4 without gaps.
constexpr OptLit kOptEncoderType[] = {
    {"", -1},
    {"ABZ incremental encoder", 0},
    {"UVW incremental encoder", 1},
    {"Resolver", 2},
    {"SIN/COS encoder", 3},
    {"Wire-saving UVW encoder", 4},
};
// Used by P1.30 only; 0 and 1.
constexpr OptLit kOptAbSequence[] = {
    {"", -1},
    {"Forward", 0},
    {"Reverse", 1},
};
// Used by P1.37. Values jump from 3 to 11, so an entry's position is not its value: the sixth
// entry carries 11 and the seventh carries 12.
constexpr OptLit kOptTuning[] = {
    {"", -1},
    {"No operation", 0},
    {"Asynchronous motor static partial tuning", 1},
    {"Asynchronous motor dynamic complete tuning", 2},
    {"Asynchronous motor static complete tuning", 3},
    {"Synchronous motor static tuning", 11},
    {"Synchronous motor dynamic tuning", 12},
};
constexpr OptLit kOptDriveTorqueLimitSource[] = {
    {"", -1},
    {"Digital setting (P2-10)", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"Panel potentiometer", 3},
    {"Pulse setting (X6)", 4},
    {"Communication given", 5},
    {"MIN(AI1,AI2)", 6},
    {"MAX(AI1,AI2)", 7},
};
// Used by P2.11. It has the same values and texts as kOptDriveTorqueLimitSource except option 0,
// which names P2-12 (also 0 to 2000, step 0.1). That one differing text is why it is a separate
// array.
constexpr OptLit kOptBrakeTorqueLimitSource[] = {
    {"", -1},
    {"Digital setting (P2-12)", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"Panel potentiometer", 3},
    {"Pulse setting (X6)", 4},
    {"Communication given", 5},
    {"MIN(AI1,AI2)", 6},
    {"MAX(AI1,AI2)", 7},
};
// Used by P2.17 only; 0 and 1. PA.25 has its own integral separation title inside kOptPidIntegral.
constexpr OptLit kOptIntegralSeparation[] = {
    {"", -1},
    {"Integral separation invalid", 0},
    {"Integral separation valid", 1},
};
// Used by P2.18; three modes, values 0 to 2.
constexpr OptLit kOptFieldWeakening[] = {
    {"", -1},
    {"No field weakening", 0},
    {"Direct calculation", 1},
    {"Automatic adjustment", 2},
};
// Used by P3.00. Values run 0 to 4, then 6, 8, 10 and 11, so 5, 7 and 9 have no entry. The eighth
// entry, for example, carries value 8.
constexpr OptLit kOptVfCurve[] = {
    {"", -1},
    {"Linear V/F", 0},
    {"Multi-point V/F", 1},
    {"Square V/F", 2},
    {"1.2-power V/F", 3},
    {"1.4-power V/F", 4},
    {"1.6-power V/F", 6},
    {"1.8-power V/F", 8},
    {"V/F complete separation", 10},
    {"V/F half separation", 11},
};
// Used by P3.13. Option 0 names P3-14, whose maximum is upperRef(0xF102), the P1.02 row of 1 to
// 2000 V. Values 0 to 8 run without gaps.
constexpr OptLit kOptVfSeparationSource[] = {
    {"", -1},
    {"Digital setting (P3-14)", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"Panel potentiometer", 3},
    {"Pulse setting (X6)", 4},
    {"Multi-segment instruction", 5},
    {"Simple PLC", 6},
    {"PID", 7},
    {"Communication given", 8},
};
// Used by P3.17 only; 0 and 1.
constexpr OptLit kOptVfSeparationStop[] = {
    {"", -1},
    {"Frequency and voltage decrease to 0 independently", 0},
    {"Frequency decreases after the voltage has decreased to 0", 1},
};
// Shared by P4.00 to P4.04. Values skip 24, 30, 31, 41 and 42; for example, "Counter input" is the
// 25th entry but carries value 25 because 24 is absent.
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
    {"Multi-segment instruction terminal 1", 12},
    {"Multi-segment instruction terminal 2", 13},
    {"Multi-segment instruction terminal 3", 14},
    {"Multi-segment instruction terminal 4", 15},
    {"Acceleration/deceleration time selection terminal 1", 16},
    {"Acceleration/deceleration time selection terminal 2", 17},
    {"Frequency source switching", 18},
    {"UP/DOWN setting clear (terminal, keypad)", 19},
    {"Run command switching terminal 1", 20},
    {"Acceleration/deceleration prohibited", 21},
    {"PID pause", 22},
    {"Simple PLC state reset", 23},
    {"Counter input", 25},
    {"Counter reset", 26},
    {"Length count input", 27},
    {"Length reset", 28},
    {"Torque control prohibited", 29},
    {"Immediate DC braking", 32},
    {"External fault normally closed input", 33},
    {"Frequency modification enable", 34},
    {"PID action direction reversal", 35},
    {"External stop terminal 1", 36},
    {"Run command switching terminal 2", 37},
    {"PID integral pause", 38},
    {"Switch between main frequency command and digital setting frequency", 39},
    {"Switch between auxiliary frequency command and digital setting frequency", 40},
    {"PID parameter switching", 43},
    {"User-defined fault 1", 44},
    {"User-defined fault 2", 45},
    {"Speed control/torque control switching", 46},
    {"Emergency stop", 47},
    {"External stop terminal 2", 48},
    {"Deceleration DC braking", 49},
    {"Clear the current running time", 50},
    {"Two-wire/three-wire switching", 51},
};
// Used by P4.05 only. It matches kOptInputFunction entry for entry, but adds "Pulse frequency
// input" with value 30 between 29 and 32. A change to a shared function text has to be made in
// both arrays.
constexpr OptLit kOptInputFunctionX6[] = {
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
    {"Multi-segment instruction terminal 1", 12},
    {"Multi-segment instruction terminal 2", 13},
    {"Multi-segment instruction terminal 3", 14},
    {"Multi-segment instruction terminal 4", 15},
    {"Acceleration/deceleration time selection terminal 1", 16},
    {"Acceleration/deceleration time selection terminal 2", 17},
    {"Frequency source switching", 18},
    {"UP/DOWN setting clear (terminal, keypad)", 19},
    {"Run command switching terminal 1", 20},
    {"Acceleration/deceleration prohibited", 21},
    {"PID pause", 22},
    {"Simple PLC state reset", 23},
    {"Counter input", 25},
    {"Counter reset", 26},
    {"Length count input", 27},
    {"Length reset", 28},
    {"Torque control prohibited", 29},
    {"Pulse frequency input", 30},
    {"Immediate DC braking", 32},
    {"External fault normally closed input", 33},
    {"Frequency modification enable", 34},
    {"PID action direction reversal", 35},
    {"External stop terminal 1", 36},
    {"Run command switching terminal 2", 37},
    {"PID integral pause", 38},
    {"Switch between main frequency command and digital setting frequency", 39},
    {"Switch between auxiliary frequency command and digital setting frequency", 40},
    {"PID parameter switching", 43},
    {"User-defined fault 1", 44},
    {"User-defined fault 2", 45},
    {"Speed control/torque control switching", 46},
    {"Emergency stop", 47},
    {"External stop terminal 2", 48},
    {"Deceleration DC braking", 49},
    {"Clear the current running time", 50},
    {"Two-wire/three-wire switching", 51},
};
// Used by P4.11; four modes, values 0 to 3.
constexpr OptLit kOptTerminalCommandMode[] = {
    {"", -1},
    {"Two-wire mode 1", 0},
    {"Two-wire mode 2", 1},
    {"Three-wire mode 1", 2},
    {"Three-wire mode 2", 3},
};
constexpr OptLit kOptAiCurve[] = {
    {"AI1 curve selection", -1},
    {"Curve 1 (2 points, see P4-13 to P4-16)", 1},
    {"Curve 2 (2 points, see P4-18 to P4-21)", 2},
    {"Curve 3 (2 points, see P4-23 to P4-26)", 3},
    {"AI2 curve selection", -1},
    {"Curve 1 (2 points, see P4-13 to P4-16)", 1},
    {"Curve 2 (2 points, see P4-18 to P4-21)", 2},
    {"Curve 3 (2 points, see P4-23 to P4-26)", 3},
    {"Panel potentiometer curve selection", -1},
    {"Curve 1 (2 points, see P4-13 to P4-16)", 1},
    {"Curve 2 (2 points, see P4-18 to P4-21)", 2},
    {"Curve 3 (2 points, see P4-23 to P4-26)", 3},
};
// Used by P4.34, marked Dec. It has three titles, each offering the same two choices, 0 and 1.
constexpr OptLit kOptAiBelowMinimum[] = {
    {"AI1 below minimum input", -1},
    {"Corresponding setting of the minimum input", 0},
    {"0.0%", 1},
    {"AI2 below minimum input", -1},
    {"Corresponding setting of the minimum input", 0},
    {"0.0%", 1},
    {"Panel potentiometer below minimum input", -1},
    {"Corresponding setting of the minimum input", 0},
    {"0.0%", 1},
};
// Used by P4.38, marked Dec. It has five titles, X1 to X5, each with 0 for high level and 1 for
// low level.
constexpr OptLit kOptInputValid1[] = {
    {"X1 terminal valid state", -1},
    {"High level valid", 0},
    {"Low level valid", 1},
    {"X2 terminal valid state", -1},
    {"High level valid", 0},
    {"Low level valid", 1},
    {"X3 terminal valid state", -1},
    {"High level valid", 0},
    {"Low level valid", 1},
    {"X4 terminal valid state", -1},
    {"High level valid", 0},
    {"Low level valid", 1},
    {"X5 terminal valid state", -1},
    {"High level valid", 0},
    {"Low level valid", 1},
};
// Used by P4.39. It holds the X6 title alone with the same two options as each title in
// kOptInputValid1.
constexpr OptLit kOptInputValid2[] = {
    {"X6 terminal valid state", -1},
    {"High level valid", 0},
    {"Low level valid", 1},
};
// Used by P5.00 only; 0 and 1.
constexpr OptLit kOptYdoMode[] = {
    {"", -1},
    {"Pulse output (DO)", 0},
    {"Open-collector switch output (Y)", 1},
};
// Shared by P5.01 and P5.02. Values skip 21, 22 and 39, so "Zero-speed running 2" follows value 20
// with value 23.
constexpr OptLit kOptOutputFunction[] = {
    {"", -1},
    {"No output", 0},
    {"Inverter running", 1},
    {"Fault output (fault stop)", 2},
    {"Frequency detection 1 output", 3},
    {"Frequency reached", 4},
    {"Zero-speed running (no output at stop)", 5},
    {"Motor overload pre-warning", 6},
    {"Inverter overload pre-warning", 7},
    {"Set count value reached", 8},
    {"Designated count value reached", 9},
    {"Length reached", 10},
    {"Simple PLC cycle completed", 11},
    {"Accumulative running time reached", 12},
    {"Frequency limited", 13},
    {"Torque limited", 14},
    {"Ready to run", 15},
    {"AI1 larger than AI2", 16},
    {"Upper limit frequency reached", 17},
    {"Lower limit frequency reached (no output at stop)", 18},
    {"Undervoltage state output", 19},
    {"Communication setting", 20},
    {"Zero-speed running 2 (output at stop)", 23},
    {"Accumulative power-on time reached", 24},
    {"Frequency detection 2 output", 25},
    {"Frequency 1 reached", 26},
    {"Frequency 2 reached", 27},
    {"Current 1 reached", 28},
    {"Current 2 reached", 29},
    {"Timing reached", 30},
    {"AI1 input out of the protection range", 31},
    {"Load lost", 32},
    {"Reverse running", 33},
    {"Zero current state", 34},
    {"IGBT temperature reached", 35},
    {"Output current over the threshold", 36},
    {"Lower limit frequency reached (output at stop)", 37},
    {"Alarm output", 38},
    {"Current running time reached", 40},
    {"Fault output (no output at undervoltage)", 41},
};
// Shared by P5.06, P5.07 and P5.08, with values 0 to 16 without gaps. Entries 6, 14 and 15 state
// in their own text what 100.0% stands for.
constexpr OptLit kOptAnalogFunction[] = {
    {"", -1},
    {"Running frequency", 0},
    {"Set frequency", 1},
    {"Output current", 2},
    {"Output torque (absolute value)", 3},
    {"Output power", 4},
    {"Output voltage", 5},
    {"Pulse input (100.0% corresponds to 100.00 kHz)", 6},
    {"AI1", 7},
    {"AI2", 8},
    {"Panel potentiometer", 9},
    {"Length", 10},
    {"Count value", 11},
    {"Communication setting", 12},
    {"Motor speed", 13},
    {"Output current (100.0% corresponds to 1000.0 A)", 14},
    {"Output voltage (100.0% corresponds to 1000.0 V)", 15},
    {"Output torque (actual value)", 16},
};
// Used by P5.22, marked Dec. It has three titles, for the Y terminal, the relay and the DO
// terminal, each with logic 0 or 1.
constexpr OptLit kOptOutputValid[] = {
    {"Y terminal valid state", -1},
    {"Positive logic", 0},
    {"Negative logic", 1},
    {"Relay (TA-TB-TC) valid state", -1},
    {"Positive logic", 0},
    {"Negative logic", 1},
    {"DO terminal valid state", -1},
    {"Positive logic", 0},
    {"Negative logic", 1},
};
// Used by P6.00; three start modes, 0 to 2.
constexpr OptLit kOptStartMode[] = {
    {"", -1},
    {"Direct start", 0},
    {"Speed tracking restart", 1},
    {"Pre-excitation start (asynchronous motor)", 2},
};
// Used by P6.01; three start points, 0 to 2.
constexpr OptLit kOptSpeedTracking[] = {
    {"", -1},
    {"Start from the frequency at stop", 0},
    {"Start from zero speed", 1},
    {"Start from the maximum frequency", 2},
};
// Used by P6.07. Option 1 names P6-08 and P6-09, both 0 to 100 %. Option 2 names P1-04, whose
// maximum upperRef(0xF00A) ties it to P0.10.
constexpr OptLit kOptAccelerationCurve[] = {
    {"", -1},
    {"Linear acceleration and deceleration", 0},
    {"S-curve A: start and end segments set by P6-08 and P6-09", 1},
    {"S-curve B: rounded about the motor rated frequency P1-04", 2},
};
// Used by P6.10 only; 0 and 1.
constexpr OptLit kOptStopMode[] = {
    {"", -1},
    {"Decelerate to stop", 0},
    {"Coast to stop", 1},
};
// Used by P7.01; five key functions, 0 to 4.
constexpr OptLit kOptMfKey[] = {
    {"", -1},
    {"Invalid", 0},
    {"Switch between operation panel and remote command channel", 1},
    {"Forward/reverse switching", 2},
    {"Forward jog", 3},
    {"Reverse jog", 4},
};
// Used by P7.02 only; 0 and 1.
constexpr OptLit kOptStopKey[] = {
    {"", -1},
    {"STOP valid only with the operation panel command channel", 0},
    {"STOP valid with every command channel", 1},
};
// Used by P7.03, marked Bit. It has 16 titles, each offering Invalid 0 or Valid 1. The order of
// the titles is the order of the display items, so inserting or removing one shifts every item
// after it.
constexpr OptLit kOptLedRun1[] = {
    {"Running frequency (Hz)", -1},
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
    {"X input status", -1},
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
    {"Reserved", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"count value", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"length value", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Load speed", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"PID setting", -1},
    {"Invalid", 0},
    {"Valid", 1},
};
// Used by P7.04, marked Bit. Its 16 titles continue the item list that kOptLedRun1 ends with PID
// setting. It has two Reserved titles, and the pulse frequency appears twice, once in kHz and once
// in Hz.
constexpr OptLit kOptLedRun2[] = {
    {"PID feedback", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"PLC stage", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"PULSE input pulse frequency (kHz)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Feedback speed (Hz)", -1},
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
    {"Reserved", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Line speed", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Current power-on time (h)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Current running time (min)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"PULSE input pulse frequency (Hz)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Communication setting value", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Reserved", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Main frequency display (Hz)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Auxiliary frequency display (Hz)", -1},
    {"Invalid", 0},
    {"Valid", 1},
};
// Used by P7.05, marked Bit, with 13 titles. Its items overlap the two run lists, but the texts
// here are separate copies, so a rename has to be made in each list.
constexpr OptLit kOptLedStop[] = {
    {"Set frequency (Hz)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Bus voltage (V)", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"X input status", -1},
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
    {"Reserved", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"count value", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"length value", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"PLC stage", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Load speed", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"PID setting", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"PULSE input pulse frequency (kHz)", -1},
    {"Invalid", 0},
    {"Valid", 1},
};
// Used by P7.12, whose row Types is Hex even though the list holds two titled sub-settings. The
// second title offers only 1 and 2. U0-14 is at 0x700E in kDisplay, which is 0x7000 + 14.
constexpr OptLit kOptLoadSpeedDecimals[] = {
    {"the number of decimal points for U0-14", -1},
    {"0 decimal places", 0},
    {"1 decimal places", 1},
    {"2 decimal places", 2},
    {"3 decimal places", 3},
    {"U0-19/U0-29 decimal point", -1},
    {"1 decimal places", 1},
    {"2 decimal places", 2},
};
// Used by P8.13 only; 0 and 1.
constexpr OptLit kOptReverseControl[] = {
    {"", -1},
    {"Reverse allowed", 0},
    {"Reverse prohibited", 1},
};
// Used by P8.14; three behaviours, 0 to 2.
constexpr OptLit kOptBelowLowerLimit[] = {
    {"", -1},
    {"Run at the lower limit frequency", 0},
    {"Stop", 1},
    {"Run at zero speed", 2},
};
// Used by P8.43. Option 0 names P8-44, the row holding 0 to 65000 with step 0.1, which reads as
// 0.0 to 6500.0 min. Values run 0 to 3.
constexpr OptLit kOptTimingSource[] = {
    {"", -1},
    {"Digital setting (P8-44)", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"Panel potentiometer", 3},
};
// Used by P8.48 only; 0 and 1.
constexpr OptLit kOptFanControl[] = {
    {"", -1},
    {"Fan runs while the drive runs", 0},
    {"Fan always runs", 1},
};
// Used by P9.07, marked Dec. It has two titles, one for power-on and one for before running, each
// offering 0 or 1.
constexpr OptLit kOptGroundShort[] = {
    {"Short-circuit to ground at power-on", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Short-circuit to ground before running", -1},
    {"Invalid", 0},
    {"Valid", 1},
};
// Used by P9.10 only; 0 and 1.
constexpr OptLit kOptFaultResetDo[] = {
    {"", -1},
    {"No action", 0},
    {"Action", 1},
};
// Used by P9.12, marked Dec. It has two titles, one for input phase loss and one for contactor
// pick-up, each offering 0 or 1.
constexpr OptLit kOptInputPhaseLoss[] = {
    {"Input phase loss protection", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Contactor pick-up protection", -1},
    {"Invalid", 0},
    {"Valid", 1},
};
// Used by P9.13, marked Dec. It has two titles, one for output phase loss and one for the check
// before running, each offering 0 or 1.
constexpr OptLit kOptOutputPhaseLoss[] = {
    {"Output phase loss protection", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Output phase loss check before running", -1},
    {"Invalid", 0},
    {"Valid", 1},
};
// Used by P9.47, marked Dec. It has five titles, each naming a fault with its code, and each
// followed by the same three actions, 0 to 2.
constexpr OptLit kOptFaultAction1[] = {
    {"Motor overload (E011)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"Input phase loss (E012)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"Output phase loss (E013)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"External fault (E015)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"Communication abnormal (E016)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
};
// Used by P9.48, marked Dec, with the same layout as kOptFaultAction1. Its Reserved title still
// takes a place between E021 and E025.
constexpr OptLit kOptFaultAction2[] = {
    {"Encoder abnormal (E020)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"Parameter read/write abnormal (E021)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"Reserved", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"Motor overheat (E025)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"Running time reached (E026)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
};
// Used by P9.49, marked Dec. Its five titles cover faults E027 to E031, each with actions 0 to 2.
constexpr OptLit kOptFaultAction3[] = {
    {"User-defined fault 1 (E027)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"User-defined fault 2 (E028)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"Power-on time reached (E029)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"Load lost (E030)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"PID feedback lost during running (E031)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
};
// Used by P9.50, marked Dec. It has only two titles, E042 and E043, each with actions 0 to 2.
constexpr OptLit kOptFaultAction4[] = {
    {"Excessive speed deviation (E042)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"Motor overspeed (E043)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
};
// Used by P9.54; four frequencies, values 0 to 3.
constexpr OptLit kOptFaultRunFrequency[] = {
    {"", -1},
    {"Run at the current frequency", 0},
    {"Run at the set frequency", 1},
    {"Run at the upper limit frequency", 2},
    {"Run at the lower limit frequency", 3},
};
// Used by P9.55; four states, values 0 to 3.
constexpr OptLit kOptRunState[] = {
    {"", -1},
    {"Stopped", 0},
    {"Forward running", 1},
    {"Reverse running", 2},
    {"Fault", 3},
};
constexpr OptLit kOptPidSetSource[] = {
    {"", -1},
    {"Digital setting (PA-01)", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"Panel potentiometer", 3},
    {"Pulse setting (X6)", 4},
    {"Communication given", 5},
    {"Multi-segment instruction", 6},
};
// Used by PA.02. AI1 has value 0 here but 1 in kOptPidSetSource, so each list maps its own values
// and entries cannot be copied between lists unchanged.
constexpr OptLit kOptPidFeedbackSource[] = {
    {"", -1},
    {"AI1", 0},
    {"AI2", 1},
    {"Panel potentiometer", 2},
    {"AI1-AI2", 3},
    {"Pulse setting (X6)", 4},
    {"Communication given", 5},
    {"AI1+AI2", 6},
    {"MAX(|AI1|,|AI2|)", 7},
    {"MIN(|AI1|,|AI2|)", 8},
};
// Used by PA.03 only; 0 and 1.
constexpr OptLit kOptPidDirection[] = {
    {"", -1},
    {"Positive action", 0},
    {"Negative action", 1},
};
// Used by PA.18; three choices, 0 to 2. The PA.19 and PA.20 rows bound each other through
// upperRef(0xFA14) and lowerRef(0xFA13).
constexpr OptLit kOptPidSwitching[] = {
    {"", -1},
    {"No switchover", 0},
    {"Switchover by X terminal", 1},
    {"Automatic switchover by deviation", 2},
};
// Used by PA.25, marked Dec. The second title's options read Continue and Stop rather than Invalid
// and Valid, but the values are still 0 and 1.
constexpr OptLit kOptPidIntegral[] = {
    {"Integral separation", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Stop integration when the output reaches its limit", -1},
    {"Continue integration", 0},
    {"Stop integration", 1},
};
// Used by PA.28 only; 0 and 1.
constexpr OptLit kOptPidAtStop[] = {
    {"", -1},
    {"No PID operation at stop", 0},
    {"PID operation at stop", 1},
};
// Used by PC.16; three modes, values 0 to 2.
constexpr OptLit kOptPlcMode[] = {
    {"", -1},
    {"Stop after a single run", 0},
    {"Keep the final value after a single run", 1},
    {"Repeat after each cycle", 2},
};
// Used by PC.17, whose row Types is Hex even though this list holds two titled sub-settings, each
// offering 0 or 1.
constexpr OptLit kOptPlcMemory[] = {
    {"Memory at power-down", -1},
    {"No memory", 0},
    {"Memory", 1},
    {"Memory at stop", -1},
    {"No memory", 0},
    {"Memory", 1},
};
// Used by PC.50. The stage time rows PC.18 to PC.48 carry the unit s(h) and step 0.1, so 65000
// reads as 6500.0.
constexpr OptLit kOptPlcTimeUnit[] = {
    {"", -1},
    {"s (second)", 0},
    {"h (hour)", 1},
};
// Used by PC.51. Option 0 names PC-00, a signed row of -1000 to 1000 with step 0.1, which reads as
// -100.0 to 100.0 %. Option 6 names P0-08, whose maximum is upperRef(0xF00A).
constexpr OptLit kOptMultiSpeed0Source[] = {
    {"", -1},
    {"Digital setting (PC-00)", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"Panel potentiometer", 3},
    {"Pulse setting (X6)", 4},
    {"PID", 5},
    {"Digital setting frequency (P0-08), changed by UP/DOWN", 6},
};
// Used by PD.01; values 0 to 3. PD.00 takes its list from DRV_RX650_opt_baud in the RX650 tables
// header, so editing that list changes both profiles.
constexpr OptLit kOptDataFormat[] = {
    {"", -1},
    {"No parity (8-N-2)", 0},
    {"Even parity (8-E-1)", 1},
    {"Odd parity (8-O-1)", 2},
    {"No parity (8-N-1)", 3},
};
// Used by PD.05 only; 0 and 1.
constexpr OptLit kOptProtocol[] = {
    {"", -1},
    {"Non-standard Modbus protocol", 0},
    {"Standard Modbus protocol", 1},
};
// Used by PD.06 only; 0 and 1.
constexpr OptLit kOptCurrentResolution[] = {
    {"", -1},
    {"0.01 A", 0},
    {"0.1 A", 1},
};
// Used by A0.00 only; 0 and 1.
constexpr OptLit kOptSpeedTorque[] = {
    {"", -1},
    {"Speed control", 0},
    {"Torque control", 1},
};
// Used by A0.01. Option 0 names A0-03, a signed row of -2000 to 2000 with step 0.1, which reads as
// -200.0 to 200.0 %. Values run 0 to 7.
constexpr OptLit kOptTorqueSource[] = {
    {"", -1},
    {"Digital setting (A0-03)", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"Panel potentiometer", 3},
    {"Pulse setting (X6)", 4},
    {"Communication given", 5},
    {"MIN(AI1,AI2)", 6},
    {"MAX(AI1,AI2)", 7},
};
// Used by A5.01 only; 0 and 1.
constexpr OptLit kOptPwmMethod[] = {
    {"", -1},
    {"Asynchronous modulation", 0},
    {"Synchronous modulation", 1},
};
// Used by A5.02; three choices, 0 to 2.
constexpr OptLit kOptDeadZone[] = {
    {"", -1},
    {"No compensation", 0},
    {"Compensation by current polarity", 1},
    {"Compensation by current polarity and voltage", 2},
};
constexpr OptLit kOptLowSpeedCarrier[] = {
    {"", -1},
    {"Carrier frequency as P0-15 at every speed", 0},
    {"Carrier frequency lowered at low speed", 1},
};

// Each group row has FirstMenu true and SerialAddr 0, so it shares its address with the X.00 row
// that follows it. Reference arguments pack the group byte and the serial: 0xF00A is group 0xF0
// serial 10. Paired rows bound each other, for example P8.45 with upperRef(0xF82E), which is
// serial 46, and P8.46 with lowerRef(0xF82D). The static_assert below keeps this array the same
// length as DRV_RX650S_language, so adding or removing a row needs a matching language entry. Rows
// with a negative minimum set Signed true.
constexpr CodeLit kCode[] = {
    {true, 0xF0, 0, 0, 2, "", "", false, {}}, // P0 Basic function group
    {false, 0xF0, 1, 0, 0, "", "Hex", false, kOptControlMode}, // P0.01
    {false, 0xF0, 2, 0, 0, "", "Hex", false, kOptCommandSource}, // P0.02
    {false, 0xF0, 3, 0, 0, "", "Hex", false, kOptFrequencySource}, // P0.03
    {false, 0xF0, 4, 0, 0, "", "Hex", false, kOptFrequencySource}, // P0.04
    {false, 0xF0, 5, 0, 0, "", "Hex", false, kOptAuxiliaryRange}, // P0.05
    {false, 0xF0, 6, 0, 150, "%", "", false, {}}, // P0.06
    {false, 0xF0, 7, 0, 0, "", "Dec", false, kOptSuperposition}, // P0.07
    {false, 0xF0, 8, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P0.08
    {false, 0xF0, 9, 0, 0, "", "Hex", false, kOptDirection}, // P0.09
    {false, 0xF0, 10, 5000, 50000, "Hz", "0.01", false, {}}, // P0.10
    {false, 0xF0, 11, 0, 0, "", "Hex", false, kOptUpperLimitSource}, // P0.11
    {false, 0xF0, 12, lowerRef(0xF00E), upperRef(0xF00A), "Hz", "0.01", false, {}}, // P0.12
    {false, 0xF0, 13, -5000, upperRef(0xF00A), "Hz", "0.01", true, {}}, // P0.13
    {false, 0xF0, 14, 0, upperRef(0xF00C), "Hz", "0.01", false, {}}, // P0.14
    {false, 0xF0, 15, 5, 160, "kHz", "0.1", false, {}}, // P0.15
    {false, 0xF0, 16, 0, 0, "", "Hex", false, kOptInvalidValid}, // P0.16
    {false, 0xF0, 17, 0, 65000, "s", "0.1", false, {}}, // P0.17
    {false, 0xF0, 18, 0, 65000, "s", "0.1", false, {}}, // P0.18
    {false, 0xF0, 19, 0, 0, "", "Hex", false, kOptTimeUnit}, // P0.19
    {false, 0xF0, 21, -5000, upperRef(0xF00A), "Hz", "0.01", true, {}}, // P0.21
    {false, 0xF0, 23, 0, 0, "", "Hex", false, kOptStopMemory}, // P0.23
    {false, 0xF0, 25, 0, 0, "", "Hex", false, kOptAccelerationBase}, // P0.25
    {false, 0xF0, 26, 0, 0, "", "Hex", false, kOptUpDownBase}, // P0.26
    {false, 0xF0, 27, 0, 0, "", "Dec", false, kOptCommandBinding}, // P0.27
    {true, 0xF1, 0, 0, 0, "", "", false, {}}, // P1 Motor 1 Parameters
    {false, 0xF1, 0, 0, 0, "", "Hex", false, kOptMotorType}, // P1.00
    {false, 0xF1, 1, 1, 10000, "kW", "0.1", false, {}}, // P1.01
    {false, 0xF1, 2, 1, 2000, "V", "", false, {}}, // P1.02
    {false, 0xF1, 3, 1, 65535, "A", "0.1", false, {}}, // P1.03
    {false, 0xF1, 4, 100, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P1.04
    {false, 0xF1, 5, 1, 65535, "rpm", "", false, {}}, // P1.05
    {false, 0xF1, 6, 1, 65535, "Ω", "0.001", false, {}}, // P1.06
    {false, 0xF1, 7, 1, 65535, "Ω", "0.001", false, {}}, // P1.07
    {false, 0xF1, 8, 1, 65535, "mH", "0.01", false, {}}, // P1.08
    {false, 0xF1, 9, 1, 65535, "mH", "0.1", false, {}}, // P1.09
    {false, 0xF1, 10, 1, upperRef(0xF103), "A", "0.1", false, {}}, // P1.10
    {false, 0xF1, 27, 1, 65535, "", "", false, {}}, // P1.27
    {false, 0xF1, 28, 0, 0, "", "Hex", false, kOptEncoderType}, // P1.28
    {false, 0xF1, 30, 0, 0, "", "Hex", false, kOptAbSequence}, // P1.30
    {false, 0xF1, 34, 1, 32, "", "", false, {}}, // P1.34
    {false, 0xF1, 36, 0, 100, "s", "0.1", false, {}}, // P1.36
    {false, 0xF1, 37, 0, 0, "", "Hex", false, kOptTuning}, // P1.37
    {true, 0xF2, 0, 0, 0, "", "", false, {}}, // P2 Vector Control
    {false, 0xF2, 0, 1, 100, "", "", false, {}}, // P2.00
    {false, 0xF2, 1, 1, 1000, "s", "0.01", false, {}}, // P2.01
    {false, 0xF2, 2, 0, upperRef(0xF205), "Hz", "0.01", false, {}}, // P2.02
    {false, 0xF2, 3, 1, 100, "", "", false, {}}, // P2.03
    {false, 0xF2, 4, 1, 1000, "s", "0.01", false, {}}, // P2.04
    {false, 0xF2, 5, lowerRef(0xF202), upperRef(0xF00A), "Hz", "0.01", false, {}}, // P2.05
    {false, 0xF2, 6, 50, 200, "%", "", false, {}}, // P2.06
    {false, 0xF2, 7, 0, 100, "s", "0.001", false, {}}, // P2.07
    {false, 0xF2, 9, 0, 0, "", "Hex", false, kOptDriveTorqueLimitSource}, // P2.09
    {false, 0xF2, 10, 0, 2000, "%", "0.1", false, {}}, // P2.10
    {false, 0xF2, 11, 0, 0, "", "Hex", false, kOptBrakeTorqueLimitSource}, // P2.11
    {false, 0xF2, 12, 0, 2000, "%", "0.1", false, {}}, // P2.12
    {false, 0xF2, 13, 0, 60000, "", "", false, {}}, // P2.13
    {false, 0xF2, 14, 0, 60000, "", "", false, {}}, // P2.14
    {false, 0xF2, 17, 0, 0, "", "Hex", false, kOptIntegralSeparation}, // P2.17
    {false, 0xF2, 18, 0, 0, "", "Hex", false, kOptFieldWeakening}, // P2.18
    {false, 0xF2, 19, 0, 0, "", "Hex", false, kOptInvalidValid}, // P2.19
    {false, 0xF2, 20, 100, 110, "%", "", false, {}}, // P2.20
    {false, 0xF2, 21, 50, 200, "%", "", false, {}}, // P2.21
    {false, 0xF2, 22, 0, 0, "", "Hex", false, kOptInvalidValid}, // P2.22
    {true, 0xF3, 0, 0, 0, "", "", false, {}}, // P3 V/F Control
    {false, 0xF3, 0, 0, 0, "", "Hex", false, kOptVfCurve}, // P3.00
    {false, 0xF3, 1, 0, 300, "%", "0.1", false, {}}, // P3.01
    {false, 0xF3, 2, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P3.02
    {false, 0xF3, 3, 0, upperRef(0xF305), "Hz", "0.01", false, {}}, // P3.03
    {false, 0xF3, 4, 0, 1000, "%", "0.1", false, {}}, // P3.04
    {false, 0xF3, 5, lowerRef(0xF303), upperRef(0xF307), "Hz", "0.01", false, {}}, // P3.05
    {false, 0xF3, 6, 0, 1000, "%", "0.1", false, {}}, // P3.06
    {false, 0xF3, 11, 0, 100, "", "", false, {}}, // P3.11
    {false, 0xF3, 13, 0, 0, "", "Hex", false, kOptVfSeparationSource}, // P3.13
    {false, 0xF3, 14, 0, upperRef(0xF102), "V", "", false, {}}, // P3.14
    {false, 0xF3, 15, 0, 10000, "s", "0.1", false, {}}, // P3.15
    {false, 0xF3, 16, 0, 10000, "s", "0.1", false, {}}, // P3.16
    {false, 0xF3, 17, 0, 0, "", "Hex", false, kOptVfSeparationStop}, // P3.17
    {false, 0xF3, 18, 50, 200, "%", "", false, {}}, // P3.18
    {false, 0xF3, 19, 0, 0, "", "Hex", false, kOptInvalidValid}, // P3.19
    {false, 0xF3, 20, 0, 100, "", "", false, {}}, // P3.20
    {false, 0xF3, 21, 50, 200, "%", "", false, {}}, // P3.21
    {false, 0xF3, 22, 6500, 8000, "V", "0.1", false, {}}, // P3.22
    {false, 0xF3, 23, 0, 0, "", "Hex", false, kOptInvalidValid}, // P3.23
    {false, 0xF3, 24, 0, 100, "", "", false, {}}, // P3.24
    {false, 0xF3, 25, 0, 100, "", "", false, {}}, // P3.25
    {false, 0xF3, 26, 0, 50, "Hz", "", false, {}}, // P3.26
    {true, 0xF4, 0, 0, 0, "", "", false, {}}, // P4  Input Terminals
    {false, 0xF4, 0, 0, 0, "", "Hex", false, kOptInputFunction}, // P4.00
    {false, 0xF4, 1, 0, 0, "", "Hex", false, kOptInputFunction}, // P4.01
    {false, 0xF4, 2, 0, 0, "", "Hex", false, kOptInputFunction}, // P4.02
    {false, 0xF4, 3, 0, 0, "", "Hex", false, kOptInputFunction}, // P4.03
    {false, 0xF4, 4, 0, 0, "", "Hex", false, kOptInputFunction}, // P4.04
    {false, 0xF4, 5, 0, 0, "", "Hex", false, kOptInputFunctionX6}, // P4.05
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
    {false, 0xF4, 38, 0, 0, "", "Dec", false, kOptInputValid1}, // P4.38
    {false, 0xF4, 39, 0, 0, "", "Dec", false, kOptInputValid2}, // P4.39
    {true, 0xF5, 0, 0, 0, "", "", false, {}}, // P5 Output Terminals
    {false, 0xF5, 0, 0, 0, "", "Hex", false, kOptYdoMode}, // P5.00
    {false, 0xF5, 1, 0, 0, "", "Hex", false, kOptOutputFunction}, // P5.01
    {false, 0xF5, 2, 0, 0, "", "Hex", false, kOptOutputFunction}, // P5.02
    {false, 0xF5, 6, 0, 0, "", "Hex", false, kOptAnalogFunction}, // P5.06
    {false, 0xF5, 7, 0, 0, "", "Hex", false, kOptAnalogFunction}, // P5.07
    {false, 0xF5, 8, 0, 0, "", "Hex", false, kOptAnalogFunction}, // P5.08
    {false, 0xF5, 9, 1, 10000, "kHz", "0.01", false, {}}, // P5.09
    {false, 0xF5, 10, -1000, 1000, "%", "0.1", true, {}}, // P5.10
    {false, 0xF5, 11, -1000, 1000, "", "0.01", true, {}}, // P5.11
    {false, 0xF5, 17, 0, 36000, "s", "0.1", false, {}}, // P5.17
    {false, 0xF5, 18, 0, 36000, "s", "0.1", false, {}}, // P5.18
    {false, 0xF5, 20, 0, 36000, "s", "0.1", false, {}}, // P5.20
    {false, 0xF5, 22, 0, 0, "", "Dec", false, kOptOutputValid}, // P5.22
    {true, 0xF6, 0, 0, 0, "", "", false, {}}, // P6 Start/Stop Control
    {false, 0xF6, 0, 0, 0, "", "Hex", false, kOptStartMode}, // P6.00
    {false, 0xF6, 1, 0, 0, "", "Hex", false, kOptSpeedTracking}, // P6.01
    {false, 0xF6, 2, 1, 100, "", "", false, {}}, // P6.02
    {false, 0xF6, 3, 0, 1000, "Hz", "0.01", false, {}}, // P6.03
    {false, 0xF6, 4, 0, 1000, "s", "0.1", false, {}}, // P6.04
    {false, 0xF6, 5, 0, 100, "%", "", false, {}}, // P6.05
    {false, 0xF6, 6, 0, 1000, "s", "0.1", false, {}}, // P6.06
    {false, 0xF6, 7, 0, 0, "", "Hex", false, kOptAccelerationCurve}, // P6.07
    {false, 0xF6, 8, 0, 100, "%", "", false, {}}, // P6.08
    {false, 0xF6, 9, 0, 100, "%", "", false, {}}, // P6.09
    {false, 0xF6, 10, 0, 0, "", "Hex", false, kOptStopMode}, // P6.10
    {false, 0xF6, 11, 0, 5000, "Hz", "0.01", false, {}}, // P6.11
    {false, 0xF6, 12, 0, 1000, "s", "0.1", false, {}}, // P6.12
    {false, 0xF6, 13, 0, 100, "%", "", false, {}}, // P6.13
    {false, 0xF6, 14, 0, 1000, "s", "0.1", false, {}}, // P6.14
    {false, 0xF6, 15, 0, 100, "%", "", false, {}}, // P6.15
    {false, 0xF6, 18, 30, 200, "%", "", false, {}}, // P6.18
    {false, 0xF6, 21, 0, 500, "s", "0.01", false, {}}, // P6.21
    {true, 0xF7, 0, 0, 0, "", "", false, {}}, // P7 Keypad Control And LED Display
    {false, 0xF7, 1, 0, 0, "", "Hex", false, kOptMfKey}, // P7.01
    {false, 0xF7, 2, 0, 0, "", "Hex", false, kOptStopKey}, // P7.02
    {false, 0xF7, 3, 0, 0, "", "Bit", false, kOptLedRun1}, // P7.03
    {false, 0xF7, 4, 0, 0, "", "Bit", false, kOptLedRun2}, // P7.04
    {false, 0xF7, 5, 0, 0, "", "Bit", false, kOptLedStop}, // P7.05
    {false, 0xF7, 6, 1, 65000, "", "0.0001", false, {}}, // P7.06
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
    {false, 0xF8, 11, 0, 1000, "Hz", "0.01", false, {}}, // P8.11
    {false, 0xF8, 12, 0, 30000, "s", "0.1", false, {}}, // P8.12
    {false, 0xF8, 13, 0, 0, "", "Hex", false, kOptReverseControl}, // P8.13
    {false, 0xF8, 14, 0, 0, "", "Hex", false, kOptBelowLowerLimit}, // P8.14
    {false, 0xF8, 15, 0, 1000, "Hz", "0.01", false, {}}, // P8.15
    {false, 0xF8, 16, 0, 65000, "h", "", false, {}}, // P8.16
    {false, 0xF8, 17, 0, 65000, "h", "", false, {}}, // P8.17
    {false, 0xF8, 18, 0, 0, "", "Hex", false, kOptInvalidValid}, // P8.18
    {false, 0xF8, 19, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P8.19
    {false, 0xF8, 20, 0, 1000, "%", "0.1", false, {}}, // P8.20
    {false, 0xF8, 21, 0, 1000, "%", "0.1", false, {}}, // P8.21
    {false, 0xF8, 22, 0, 0, "", "Hex", false, kOptInvalidValid}, // P8.22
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
    {false, 0xF8, 35, 0, 60000, "s", "0.01", false, {}}, // P8.35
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
    {false, 0xF8, 49, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // P8.49
    {false, 0xF8, 50, 0, 65000, "s", "0.1", false, {}}, // P8.50
    {false, 0xF8, 51, 0, upperRef(0xF831), "Hz", "0.01", false, {}}, // P8.51
    {false, 0xF8, 52, 0, 65000, "s", "0.1", false, {}}, // P8.52
    {false, 0xF8, 53, 0, 65000, "min", "0.1", false, {}}, // P8.53
    {false, 0xF8, 54, 0, 200, "%", "", false, {}}, // P8.54
    {true, 0xF9, 0, 0, 0, "", "", false, {}}, // P9 Fault And Protection
    {false, 0xF9, 0, 0, 0, "", "Hex", false, kOptInvalidValid}, // P9.00
    {false, 0xF9, 1, 20, 1000, "", "0.01", false, {}}, // P9.01
    {false, 0xF9, 2, 50, 100, "%", "", false, {}}, // P9.02
    {false, 0xF9, 3, 0, 100, "", "", false, {}}, // P9.03
    {false, 0xF9, 4, 6500, 8000, "V", "0.1", false, {}}, // P9.04
    {false, 0xF9, 7, 0, 0, "", "Dec", false, kOptGroundShort}, // P9.07
    {false, 0xF9, 8, 6000, 8000, "V", "0.1", false, {}}, // P9.08
    {false, 0xF9, 9, 0, 20, "", "", false, {}}, // P9.09
    {false, 0xF9, 10, 0, 0, "", "Hex", false, kOptFaultResetDo}, // P9.10
    {false, 0xF9, 11, 1, 1000, "s", "0.1", false, {}}, // P9.11
    {false, 0xF9, 12, 0, 0, "", "Dec", false, kOptInputPhaseLoss}, // P9.12
    {false, 0xF9, 13, 0, 0, "", "Dec", false, kOptOutputPhaseLoss}, // P9.13
    {false, 0xF9, 47, 0, 0, "", "Dec", false, kOptFaultAction1}, // P9.47
    {false, 0xF9, 48, 0, 0, "", "Dec", false, kOptFaultAction2}, // P9.48
    {false, 0xF9, 49, 0, 0, "", "Dec", false, kOptFaultAction3}, // P9.49
    {false, 0xF9, 50, 0, 0, "", "Dec", false, kOptFaultAction4}, // P9.50
    {false, 0xF9, 54, 0, 0, "", "Hex", false, kOptFaultRunFrequency}, // P9.54
    {false, 0xF9, 55, 0, 0, "", "Hex", false, kOptRunState}, // P9.55
    {false, 0xF9, 56, 0, 65535, "min", "", false, {}}, // P9.56
    {false, 0xF9, 57, 0, 65535, "min", "0.1", false, {}}, // P9.57
    {false, 0xF9, 58, 0, 65535, "Hz", "0.01", false, {}}, // P9.58
    {false, 0xF9, 59, 0, 65535, "A", "0.1", false, {}}, // P9.59
    {false, 0xF9, 60, lowerRef(0xF93E), 5400, "V", "0.1", false, {}}, // P9.60
    {false, 0xF9, 61, 0, 10000, "s", "0.01", false, {}}, // P9.61
    {false, 0xF9, 62, 3500, upperRef(0xF93C), "V", "0.1", false, {}}, // P9.62
    {false, 0xF9, 63, 0, 0, "", "Hex", false, kOptInvalidValid}, // P9.63
    {false, 0xF9, 64, 0, 100, "%", "", false, {}}, // P9.64
    {false, 0xF9, 65, 0, 600, "s", "0.1", false, {}}, // P9.65
    {false, 0xF9, 67, 0, 500, "%", "0.1", false, {}}, // P9.67
    {false, 0xF9, 68, 0, 600, "s", "0.1", false, {}}, // P9.68
    {false, 0xF9, 69, 0, 500, "%", "0.1", false, {}}, // P9.69
    {false, 0xF9, 70, 0, 600, "s", "0.1", false, {}}, // P9.70
    {false, 0xF9, 71, 0, 100, "", "", false, {}}, // P9.71
    {false, 0xF9, 72, 0, 100, "", "", false, {}}, // P9.72
    {false, 0xF9, 73, 0, 3000, "s", "0.1", false, {}}, // P9.73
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
    {false, 0xFA, 10, 0, 10000, "%", "0.01", false, {}}, // PA.10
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
    {false, 0xFA, 25, 0, 0, "", "Dec", false, kOptPidIntegral}, // PA.25
    {false, 0xFA, 26, 0, 1000, "%", "0.1", false, {}}, // PA.26
    {false, 0xFA, 27, 0, 200, "s", "0.1", false, {}}, // PA.27
    {false, 0xFA, 28, 0, 0, "", "Hex", false, kOptPidAtStop}, // PA.28
    {true, 0xFB, 0, 0, 0, "", "", false, {}}, // PB Wobble Frequency, Fixed Length And Count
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
    {false, 0xFC, 8, -1000, 1000, "%", "0.1", true, {}}, // PC.08
    {false, 0xFC, 9, -1000, 1000, "%", "0.1", true, {}}, // PC.09
    {false, 0xFC, 10, -1000, 1000, "%", "0.1", true, {}}, // PC.10
    {false, 0xFC, 11, -1000, 1000, "%", "0.1", true, {}}, // PC.11
    {false, 0xFC, 12, -1000, 1000, "%", "0.1", true, {}}, // PC.12
    {false, 0xFC, 13, -1000, 1000, "%", "0.1", true, {}}, // PC.13
    {false, 0xFC, 14, -1000, 1000, "%", "0.1", true, {}}, // PC.14
    {false, 0xFC, 15, -1000, 1000, "%", "0.1", true, {}}, // PC.15
    {false, 0xFC, 16, 0, 0, "", "Hex", false, kOptPlcMode}, // PC.16
    {false, 0xFC, 17, 0, 0, "", "Hex", false, kOptPlcMemory}, // PC.17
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
    {false, 0xFC, 34, 0, 65000, "s(h)", "0.1", false, {}}, // PC.34
    {false, 0xFC, 35, 0, 3, "", "", false, {}}, // PC.35
    {false, 0xFC, 36, 0, 65000, "s(h)", "0.1", false, {}}, // PC.36
    {false, 0xFC, 37, 0, 3, "", "", false, {}}, // PC.37
    {false, 0xFC, 38, 0, 65000, "s(h)", "0.1", false, {}}, // PC.38
    {false, 0xFC, 39, 0, 3, "", "", false, {}}, // PC.39
    {false, 0xFC, 40, 0, 65000, "s(h)", "0.1", false, {}}, // PC.40
    {false, 0xFC, 41, 0, 3, "", "", false, {}}, // PC.41
    {false, 0xFC, 42, 0, 65000, "s(h)", "0.1", false, {}}, // PC.42
    {false, 0xFC, 43, 0, 3, "", "", false, {}}, // PC.43
    {false, 0xFC, 44, 0, 65000, "s(h)", "0.1", false, {}}, // PC.44
    {false, 0xFC, 45, 0, 3, "", "", false, {}}, // PC.45
    {false, 0xFC, 46, 0, 65000, "s(h)", "0.1", false, {}}, // PC.46
    {false, 0xFC, 47, 0, 3, "", "", false, {}}, // PC.47
    {false, 0xFC, 48, 0, 65000, "s(h)", "0.1", false, {}}, // PC.48
    {false, 0xFC, 49, 0, 3, "", "", false, {}}, // PC.49
    {false, 0xFC, 50, 0, 0, "", "Hex", false, kOptPlcTimeUnit}, // PC.50
    {false, 0xFC, 51, 0, 0, "", "Hex", false, kOptMultiSpeed0Source}, // PC.51
    {true, 0xFD, 0, 0, 0, "", "", false, {}}, // PD Communication
    {false, 0xFD, 0, 0, 0, "", "Hex", false, DRV_RX650_opt_baud}, // PD.00
    {false, 0xFD, 1, 0, 0, "", "Hex", false, kOptDataFormat}, // PD.01
    {false, 0xFD, 2, 1, 247, "", "", false, {}}, // PD.02
    {false, 0xFD, 3, 0, 20, "ms", "", false, {}}, // PD.03
    {false, 0xFD, 4, 0, 600, "s", "0.1", false, {}}, // PD.04
    {false, 0xFD, 5, 0, 0, "", "Hex", false, kOptProtocol}, // PD.05
    {false, 0xFD, 6, 0, 0, "", "Hex", false, kOptCurrentResolution}, // PD.06
    {true, 0xA0, 0, 0, 0, "", "", false, {}}, // A0 Torque Control Parameters
    {false, 0xA0, 0, 0, 0, "", "Hex", false, kOptSpeedTorque}, // A0.00
    {false, 0xA0, 1, 0, 0, "", "Hex", false, kOptTorqueSource}, // A0.01
    {false, 0xA0, 3, -2000, 2000, "%", "0.1", true, {}}, // A0.03
    {false, 0xA0, 5, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // A0.05
    {false, 0xA0, 6, 0, upperRef(0xF00A), "Hz", "0.01", false, {}}, // A0.06
    {false, 0xA0, 7, 0, 65000, "s", "0.01", false, {}}, // A0.07
    {false, 0xA0, 8, 0, 65000, "s", "0.01", false, {}}, // A0.08
    {true, 0xA5, 0, 0, 0, "", "", false, {}}, // A5 Control Optimization
    {false, 0xA5, 0, 0, 1500, "Hz", "0.01", false, {}}, // A5.00
    {false, 0xA5, 1, 0, 0, "", "Hex", false, kOptPwmMethod}, // A5.01
    {false, 0xA5, 2, 0, 0, "", "Hex", false, kOptDeadZone}, // A5.02
    {false, 0xA5, 3, 0, 10, "", "", false, {}}, // A5.03
    {false, 0xA5, 4, 0, 0, "", "Hex", false, kOptInvalidValid}, // A5.04
    {false, 0xA5, 5, 100, 110, "%", "", false, {}}, // A5.05
    {false, 0xA5, 6, 2600, 4500, "V", "0.1", false, {}}, // A5.06
    {false, 0xA5, 8, 0, 0, "", "Hex", false, kOptLowSpeedCarrier}, // A5.08
    {false, 0xA5, 9, 6500, 8200, "V", "0.1", false, {}}, // A5.09
    {false, 0xA5, 11, 0, 1000, "Hz", "0.01", false, {}}, // A5.11
};

// Each entry holds a name, an address and a step text in the form used by kCode's Types column.
// The U0 entries sit at 0x7000 plus the U0 number: U0-14 is 0x700E and U0-62 is 0x703E. The 0x1000
// entries form a separate run, and the first entry is "Null" at 0x0000. Addresses ascend but skip
// values, so an entry's position is not derived from its address.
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
    {"U0-05 Output torque (%) ", 0x7005, "0.1"},
    {"U0-06 Output torque (%)", 0x7006, "0.001"},
    {"U0-07 X input state ", 0x7007, ""},
    {"U0-08 DO output status ", 0x7008, ""},
    {"U0-09 Ai1 Voltage (V) ", 0x7009, "0.01"},
    {"U0-10 Ai2 voltage (V)/current (mA) ", 0x700A, "0.01"},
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
    {"U0-22 Ai2 Voltage (V)/Current (mA) before calibration", 0x7016, "0.001"},
    {"U0-24 Line speed ", 0x7018, ""},
    {"U0-25 Current power-on time", 0x7019, ""},
    {"U0-26 current running time ", 0x701A, "0.1"},
    {"U0-27 input pulse frequency ", 0x701B, ""},
    {"U0-28 Communication settings ", 0x701C, "0.0001"},
    {"U0-30 main frequency display ", 0x701E, "0.01"},
    {"U0-31 Auxiliary frequency display", 0x701F, "0.01"},
    {"U0-32 View arbitrary memory address value", 0x7020, ""},
    {"U0-34 Motor temperature value", 0x7022, ""},
    {"U0-39 V/F separation target voltage ", 0x7027, ""},
    {"U0-40 V/F split output voltage ", 0x7028, ""},
    {"U0-41 Intuitive display of X input status ", 0x7029, ""},
    {"U0-42 Intuitive display of Do output status", 0x702A, ""},
    {"U0-43 X function status visual display 1 (function 01-40)", 0x702B, ""},
    {"U0-44 X function status visual display 2 (functions 41-80)", 0x702C, ""},
    {"U0-45 accident details ", 0x702D, ""},
    {"U0-59 Set frequency (%) ", 0x703B, ""},
    {"U0-60 Running frequency (%)", 0x703C, ""},
    {"U0-61 Inverter status ", 0x703D, ""},
    {"U0-62 Current fault code ", 0x703E, ""},
};

} // namespace

// clang-format on

static_assert(std::size(kCode) == std::size(DRV_RX650S_language));

// constinit makes the build fail unless this object is initialised at compile time, and extern
// gives it external linkage, which a namespace-scope const would otherwise lack. The
// anonymous-namespace tables can be reached from other files only through this object. The values
// 2, 3 and 9 match the RX230 profile, while the first field differs (0x1001 here, 0x1002 there).
extern constinit const ProfileLit DRV_RX650S_lit{0x1001, 2, 3, 9, kCode, kDisplay, DRV_RX650S_language};
