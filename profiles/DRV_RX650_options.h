// English option lists of the RX650 (display name RB650M) parameter table,
// shared with the RX750, whose groups are mostly the same. Every list
// starts with its title entry (value -1).
#pragma once

#include "drv_literal.h"

// clang-format off

namespace rx650_options {

// Declared inline constexpr so every translation unit that includes this header refers to one
// compile-time array without duplicate-definition errors. The empty title marks a single-choice
// list, and its choices are 1 and 2 only, so no entry here has the value 0.
inline constexpr OptLit kOptGpType[] = {
    {"", -1},
    {"G type (constant torque load)", 1},
    {"P type (fan and pump load)", 2},
};
// Holds two groups in one array: each -1 entry opens a group, and the entries up to the next -1
// are its choices. The first group runs 1 to 3 with no 0, while the second starts at 0, so the
// value 1 reads "Open loop vector control" or "Synchronous motor" depending on the group it falls
// under.
inline constexpr OptLit kOptMotorControlMethod[] = {
    {"motor control mode selection", -1},
    {"Open loop vector control (speed sensorless vector)", 1},
    {"VF Control", 2},
    {"Closed loop vector (with speed sensor vector)", 3},
    {"motor type selection", -1},
    {"Asynchronous motor", 0},
    {"Synchronous motor", 1},
};
// Channel values start at 0 for the panel; the LED states in parentheses are part of the display
// text only.
inline constexpr OptLit kOptRunCommandSource[] = {
    {"", -1},
    {"Operation panel running command channel (LED off)", 0},
    {"Terminal command channel (LED on)", 1},
    {"Communication command channel (LED flashes)", 2},
};
// Same entries and values as kOptUpDownDisplay, but the two are separate arrays, so editing one
// leaves the other unchanged.
inline constexpr OptLit kOptUpDownBase[] = {
    {"", -1},
    {"Running frequency", 0},
    {"Set frequency", 1},
};
// Values run 0 to 9 without gaps, so the entry for value v sits at index v + 1 after the title;
// for example, "PID" is value 6 at index 7.
inline constexpr OptLit kOptFrequencySource[] = {
    {"", -1},
    {"Up/Down modification frequency, no memory after shutdown", 0},
    {"Up/Down modification frequency power-off memory", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"Multi-speed", 4},
    {"Simple PLC", 5},
    {"PID", 6},
    {"Communication given", 7},
    {"PULSE pulse setting", 8},
    {"Up/Down modifies the frequency, and the memory is stopped when the power is turned off.", 9},
};
// Choice 1 refers to frequency source X, as named in kOptFrequencySourceSelection.
inline constexpr OptLit kOptAuxiliaryRange[] = {
    {"", -1},
    {"Relative to the maximum frequency", 0},
    {"Relative to frequency source X", 1},
};
// X and Y name the main and auxiliary sources, and values 2 to 4 each pair two of X, Y and X+Y.
inline constexpr OptLit kOptFrequencySourceSelection[] = {
    {"", -1},
    {"Main frequency source X", 0},
    {"Main and auxiliary operation result (X+Y)", 1},
    {"Switching between X and Y", 2},
    {"Switching between X and X+Y", 3},
    {"Switching between Y and X+Y", 4},
};
// A two-value choice; a stored value other than 0 or 1 has no label here.
inline constexpr OptLit kOptRunningDirection[] = {
    {"", -1},
    {"Same direction", 0},
    {"Opposite direction", 1},
};
// Value 0 names another parameter by its code, and the analog and pulse sources follow from 1, so
// AI1 is 1 here while kOptPidFeedbackSource lists AI1 as 0.
inline constexpr OptLit kOptUpperLimitSource[] = {
    {"", -1},
    {"P0-16 setting", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE pulse setting", 4},
    {"Communication given", 5},
};
// Three groups with identical choices 0 to 9, one group per command channel named in the titles.
// Each group is 11 entries long, so the titles sit at indices 0, 11 and 22 and the array holds 33
// entries. A change to one group's choices has to be repeated in the other two to keep them
// identical.
inline constexpr OptLit kOptCommandBinding[] = {
    {"Operation panel command binding frequency source", -1},
    {"No binding", 0},
    {"Digital setting frequency", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"AI3", 4},
    {"PULSE pulse setting", 5},
    {"Multi-speed", 6},
    {"Simple PLC", 7},
    {"PID", 8},
    {"Communication given", 9},
    {"Terminal command binding frequency source", -1},
    {"No binding", 0},
    {"Digital setting frequency", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"AI3", 4},
    {"PULSE pulse setting", 5},
    {"Multi-speed", 6},
    {"Simple PLC", 7},
    {"PID", 8},
    {"Communication given", 9},
    {"Communication command binding frequency source", -1},
    {"No binding", 0},
    {"Digital setting frequency", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"AI3", 4},
    {"PULSE pulse setting", 5},
    {"Multi-speed", 6},
    {"Simple PLC", 7},
    {"PID", 8},
    {"Communication given", 9},
};
// Values 1 and 2 equal the number of decimal places, and there is no 0 entry.
inline constexpr OptLit kOptFrequencyDecimals[] = {
    {"", -1},
    {"1 decimal place", 1},
    {"2 decimal places", 2},
};
// Value 0 is the coarsest unit, and each step up divides the unit by ten, so value 2 means
// hundredths of a second.
inline constexpr OptLit kOptAccelerationTimeUnit[] = {
    {"", -1},
    {"1 second", 0},
    {"0.1 second", 1},
    {"0.01 second", 2},
};
// Value 0 names P0-14 and value 1 another setting, while value 2 is a fixed base written into the
// label itself.
inline constexpr OptLit kOptAccelerationBase[] = {
    {"", -1},
    {"Maximum frequency (P0-14)", 0},
    {"Set frequency", 1},
    {"100Hz", 2},
};
// Values 1 and 3 differ only in whether motor parameters are restored, and value 2 clears records
// without restoring anything.
inline constexpr OptLit kOptParameterInitialization[] = {
    {"", -1},
    {"No operation", 0},
    {"Restore factory parameters, motor parameters excluded", 1},
    {"Clear records", 2},
    {"Restore factory parameters, motor parameters included", 3},
};
inline constexpr OptLit kOptStartMethod[] = {
    {"", -1},
    {"Direct start", 0},
    {"Speed tracking restart", 1},
    {"Pre-excitation start (asynchronous motor)", 2},
};
inline constexpr OptLit kOptSpeedTracking[] = {
    {"", -1},
    {"Start from the stop frequency", 0},
    {"Start from zero speed", 1},
    {"Start from the maximum frequency", 2},
};
// The labels for values 1 and 2 cite parameter codes as text only; nothing in this list looks
// those codes up.
inline constexpr OptLit kOptAccelerationCurve[] = {
    {"", -1},
    {"Linear acceleration and deceleration", 0},
    {"S-curve A: start and end segments set by P1-09 to P1-12", 1},
    {"S-curve B: rounded about the motor rated frequency P4-05", 2},
};
inline constexpr OptLit kOptStopMode[] = {
    {"", -1},
    {"Decelerate to stop", 0},
    {"Coast to stop", 1},
};
// Value 0 turns the behaviour off; values 1 and 2 differ in whether the label adds a stop after
// the deceleration.
inline constexpr OptLit kOptPowerDip[] = {
    {"", -1},
    {"Invalid", 0},
    {"Decelerate", 1},
    {"Decelerate to stop", 2},
};
// Values skip 5, 7 and 9, so after index 5 position and value part ways: value 6 is at index 6,
// value 8 at index 7, and value 11 at index 9, the last entry. A new curve must keep its own value
// rather than follow its position.
inline constexpr OptLit kOptVfCurve[] = {
    {"", -1},
    {"Linear V/F", 0},
    {"Multi-point V/F", 1},
    {"Square V/F", 2},
    {"1.2-power V/F", 3},
    {"1.4-power V/F", 4},
    {"1.6-power V/F", 6},
    {"1.8-power V/F", 8},
    {"V/F complete separation mode", 10},
    {"V/F half separation mode", 11},
};
// Values run 0 to 8 with no gaps. Unlike the torque-limit source lists, this one offers
// multi-speed, PLC and PID sources and has no MIN/MAX choices.
inline constexpr OptLit kOptVfSeparationSource[] = {
    {"", -1},
    {"Digital setting (P2-16)", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE pulse setting", 4},
    {"Multi-speed", 5},
    {"Simple PLC", 6},
    {"PID", 7},
    {"Communication given", 8},
};
// Value 1 orders the two ramps so that voltage reaches 0 before frequency falls, while value 0
// lets them fall independently.
inline constexpr OptLit kOptVfSeparationStop[] = {
    {"", -1},
    {"Frequency and voltage decrease to 0 independently", 0},
    {"Frequency decreases after the voltage has decreased to 0", 1},
};
// Same choices as the first group of kOptPidIntegral, but without a group title.
inline constexpr OptLit kOptIntegralSeparation[] = {
    {"", -1},
    {"Integral separation invalid", 0},
    {"Integral separation valid", 1},
};
// Differs from kOptBrakeTorqueLimitSource only in the code named by value 0. Both run 0 to 7, with
// the AI1/AI2 combinations at 6 and 7.
inline constexpr OptLit kOptDriveTorqueLimitSource[] = {
    {"", -1},
    {"Function code P3-21 setting", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE pulse setting", 4},
    {"Communication given", 5},
    {"MIN(AI1,AI2)", 6},
    {"MAX(AI1,AI2)", 7},
};
// Value 0 names P3-23, where kOptDriveTorqueLimitSource names P3-21; all other entries are the
// same.
inline constexpr OptLit kOptBrakeTorqueLimitSource[] = {
    {"", -1},
    {"Function code P3-23 setting", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE pulse setting", 4},
    {"Communication given", 5},
    {"MIN(AI1,AI2)", 6},
    {"MAX(AI1,AI2)", 7},
};
// The motor 2 copy of kOptDriveTorqueLimitSource; only the code in value 0 moves from the P3 group
// to the A3 group.
inline constexpr OptLit kOptMotor2DriveTorqueLimitSource[] = {
    {"", -1},
    {"Function code A3-21 setting", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE pulse setting", 4},
    {"Communication given", 5},
    {"MIN(AI1,AI2)", 6},
    {"MAX(AI1,AI2)", 7},
};
// The motor 2 copy of kOptBrakeTorqueLimitSource, naming A3-23 for value 0.
inline constexpr OptLit kOptMotor2BrakeTorqueLimitSource[] = {
    {"", -1},
    {"Function code A3-23 setting", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE pulse setting", 4},
    {"Communication given", 5},
    {"MIN(AI1,AI2)", 6},
    {"MAX(AI1,AI2)", 7},
};
// A generic 0/1 list; kOptInvalidValid carries the same values with other wording.
inline constexpr OptLit kOptDisableEnable[] = {
    {"", -1},
    {"Disable", 0},
    {"Enable", 1},
};
// Asynchronous tuning modes use 1 to 3 and synchronous ones 11 and 12, so values 4 to 10 have no
// label.
inline constexpr OptLit kOptMotorTuning[] = {
    {"", -1},
    {"No operation", 0},
    {"Asynchronous motor static tuning", 1},
    {"Asynchronous motor dynamic full tuning", 2},
    {"Asynchronous motor static full tuning", 3},
    {"Synchronous motor static tuning", 11},
    {"Synchronous motor dynamic tuning", 12},
};
// Keeps only values 0 to 3, so the synchronous modes 11 and 12 of kOptMotorTuning cannot be picked
// from this list.
inline constexpr OptLit kOptMotor2Tuning[] = {
    {"", -1},
    {"No operation", 0},
    {"Asynchronous motor static tuning", 1},
    {"Asynchronous motor dynamic full tuning", 2},
    {"Asynchronous motor static full tuning", 3},
};
// Values run 0 to 51 with 31 absent. Up to value 30 each entry sits one index past its value
// (value 30 at index 31); from value 32 on, index and value match, so value 51 is the last entry
// at index 51.
inline constexpr OptLit kOptInputFunction[] = {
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
    {"Swing frequency pause", 24},
    {"Counter input", 25},
    {"Counter reset", 26},
    {"Length count input", 27},
    {"Length reset", 28},
    {"Torque control prohibited", 29},
    {"PULSE frequency input (valid only for DI5)", 30},
    {"Immediate DC braking", 32},
    {"External fault normally closed input", 33},
    {"Frequency modification enable", 34},
    {"PID action direction reversal", 35},
    {"External stop terminal 1", 36},
    {"Run command switching terminal 2", 37},
    {"PID integral pause", 38},
    {"Switching between frequency source X and preset frequency", 39},
    {"Switching between frequency source Y and preset frequency", 40},
    {"Motor selection terminal", 41},
    {"PID parameter switching", 42},
    {"User-defined fault 1", 43},
    {"User-defined fault 2", 44},
    {"Speed control/torque control switching", 45},
    {"Emergency stop", 46},
    {"External stop terminal 2", 47},
    {"Deceleration DC braking", 48},
    {"Clear the current running time", 49},
    {"Two-wire/three-wire switching", 50},
    {"Reverse frequency prohibited", 51},
};
// The input functions of an analog pin used as a DI: no pulse input there.
inline constexpr OptLit kOptAnalogPinInputFunction[] = {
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
    {"Swing frequency pause", 24},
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
    {"Switching between frequency source X and preset frequency", 39},
    {"Switching between frequency source Y and preset frequency", 40},
    {"Motor selection terminal", 41},
    {"PID parameter switching", 42},
    {"User-defined fault 1", 43},
    {"User-defined fault 2", 44},
    {"Speed control/torque control switching", 45},
    {"Emergency stop", 46},
    {"External stop terminal 2", 47},
    {"Deceleration DC braking", 48},
    {"Clear the current running time", 49},
    {"Two-wire/three-wire switching", 50},
    {"Reverse frequency prohibited", 51},
};
// Values 0 and 1 are two-wire modes and 2 and 3 three-wire modes; within each pair the second
// splits run and direction.
inline constexpr OptLit kOptTerminalCommandMode[] = {
    {"", -1},
    {"Two-wire mode 1 (FWD run, REV run)", 0},
    {"Two-wire mode 2 (run, direction)", 1},
    {"Three-wire mode 1 (FWD, REV, stop)", 2},
    {"Three-wire mode 2 (run, direction, stop)", 3},
};
// Five groups of three entries, one per DI terminal in title order, each with the same 0/1 choice.
// Another terminal would need its own -1 title followed by both choices.
inline constexpr OptLit kOptInputValidLogic[] = {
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
// Same layout as kOptInputValidLogic, but only for AI1 and AI2; AI3 has no group here.
inline constexpr OptLit kOptAiAsInputLogic[] = {
    {"AI1 valid state", -1},
    {"High level valid", 0},
    {"Low level valid", 1},
    {"AI2 valid state", -1},
    {"High level valid", 0},
    {"Low level valid", 1},
};
// Three groups of six entries, with choices 1 to 5 and no 0. The labels cite parameter ranges as
// text: curves 1 to 3 refer to the P5 group and curves 4 and 5 to four-point ranges in the PE
// group.
inline constexpr OptLit kOptAiCurve[] = {
    {"AI1 curve selection", -1},
    {"Curve 1 (2 points, see P5-15 to P5-18)", 1},
    {"Curve 2 (2 points, see P5-20 to P5-23)", 2},
    {"Curve 3 (2 points, see P5-25 to P5-28)", 3},
    {"Curve 4 (4 points, see PE-00 to PE-07)", 4},
    {"Curve 5 (4 points, see PE-08 to PE-15)", 5},
    {"AI2 curve selection", -1},
    {"Curve 1 (2 points, see P5-15 to P5-18)", 1},
    {"Curve 2 (2 points, see P5-20 to P5-23)", 2},
    {"Curve 3 (2 points, see P5-25 to P5-28)", 3},
    {"Curve 4 (4 points, see PE-00 to PE-07)", 4},
    {"Curve 5 (4 points, see PE-08 to PE-15)", 5},
    {"AI3 curve selection", -1},
    {"Curve 1 (2 points, see P5-15 to P5-18)", 1},
    {"Curve 2 (2 points, see P5-20 to P5-23)", 2},
    {"Curve 3 (2 points, see P5-25 to P5-28)", 3},
    {"Curve 4 (4 points, see PE-00 to PE-07)", 4},
    {"Curve 5 (4 points, see PE-08 to PE-15)", 5},
};
// Values 21 and 22 are absent. Up to value 20 each entry sits one index past its value; from 23 on
// it sits one index before, so value 42 is the last entry at index 41.
inline constexpr OptLit kOptOutputFunction[] = {
    {"", -1},
    {"No output", 0},
    {"Inverter running", 1},
    {"Fault output (fault stop)", 2},
    {"Frequency level detection PDT1 output", 3},
    {"Frequency reached", 4},
    {"Zero-speed running (no output at stop)", 5},
    {"Motor overload pre-alarm", 6},
    {"Inverter overload pre-alarm", 7},
    {"Set count value reached", 8},
    {"Designated count value reached", 9},
    {"Length reached", 10},
    {"PLC cycle completed", 11},
    {"Cumulative running time reached", 12},
    {"Frequency limited", 13},
    {"Torque limited", 14},
    {"Ready to run", 15},
    {"AI1 > AI2", 16},
    {"Upper limit frequency reached", 17},
    {"Lower limit frequency reached (no output at stop)", 18},
    {"Undervoltage state output", 19},
    {"Communication setting", 20},
    {"Zero-speed running 2 (output at stop)", 23},
    {"Cumulative power-on time reached", 24},
    {"Frequency level detection PDT2 output", 25},
    {"Frequency 1 reached", 26},
    {"Frequency 2 reached", 27},
    {"Current 1 reached", 28},
    {"Current 2 reached", 29},
    {"Timing reached", 30},
    {"AI1 input over limit", 31},
    {"Load dropped", 32},
    {"Reverse running", 33},
    {"Zero current state", 34},
    {"Module temperature reached", 35},
    {"Output current over limit", 36},
    {"Lower limit frequency reached (output at stop)", 37},
    {"Alarm output", 38},
    {"Motor overtemperature pre-alarm", 39},
    {"Current running time reached", 40},
    {"Fault output (no output at undervoltage)", 41},
    {"Brake control", 42},
};
inline constexpr OptLit kOptFmOutputMode[] = {
    {"", -1},
    {"Pulse output (FMP)", 0},
    {"Switch output (FMR)", 1},
};
// Values run 0 to 16 with no gaps. The labels for 6, 14 and 15 state their own full-scale
// references; for example, 100.0% of choice 15 corresponds to 1000.0V.
inline constexpr OptLit kOptAnalogOutputFunction[] = {
    {"", -1},
    {"Running frequency", 0},
    {"Set frequency", 1},
    {"Output current", 2},
    {"Output torque (absolute value)", 3},
    {"Output power", 4},
    {"Output voltage", 5},
    {"PULSE input (100.0% corresponds to 100.0kHz)", 6},
    {"AI1", 7},
    {"AI2", 8},
    {"AI3", 9},
    {"Length", 10},
    {"Count value", 11},
    {"Communication setting", 12},
    {"Motor speed", 13},
    {"Output current (100.0% corresponds to 1000.0A)", 14},
    {"Output voltage (100.0% corresponds to 1000.0V)", 15},
    {"Output torque (actual value)", 16},
};
inline constexpr OptLit kOptBelowLowerLimit[] = {
    {"", -1},
    {"Run at the lower limit frequency", 0},
    {"Stop", 1},
    {"Run at zero speed", 2},
};
// A generic 0/1 list with the same values as kOptDisableEnable and kOptStartProtection.
inline constexpr OptLit kOptInvalidValid[] = {
    {"", -1},
    {"Invalid", 0},
    {"Valid", 1},
};
inline constexpr OptLit kOptFanControl[] = {
    {"", -1},
    {"Fan runs while the drive runs", 0},
    {"Fan always runs", 1},
};
// Value 1 widens value 0's single command channel to all command channels.
inline constexpr OptLit kOptStopKey[] = {
    {"", -1},
    {"Valid only with the operation panel command channel", 0},
    {"Valid with every command channel", 1},
};
// Value 0 disables the key, and values 1 to 4 each give it one function.
inline constexpr OptLit kOptJogKey[] = {
    {"", -1},
    {"Invalid", 0},
    {"Switch between operation panel and remote command channel", 1},
    {"Forward/reverse switching", 2},
    {"Forward jog", 3},
    {"Reverse jog", 4},
};
// Sixteen groups of three entries, each a display item with choices 0 and 1. The four-digit
// suffixes in the titles follow the sequence 0001, 0002, 0004, 0008, 0010 and so on up to 8000,
// one step per group, in array order.
inline constexpr OptLit kOptLedRunDisplay[] = {
    {"Running frequency 0001", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Set frequency 0002", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Bus voltage 0004", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Output voltage 0008", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Output current 0010", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Output power 0020", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Output torque 0040", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"DI input status 0080", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"DO output status 0100", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"AI1 voltage 0200", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"AI2 voltage 0400", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"AI3 voltage 0800", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Count value 1000", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Length value 2000", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Load speed display 4000", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"PID setting 8000", -1},
    {"Invalid", 0},
    {"Valid", 1},
};
// Thirteen groups in the same layout as kOptLedRunDisplay, with suffixes running from 0001 to
// 1000. Several items appear in both lists under different suffixes; for example, set frequency is
// 0002 there and 0001 here.
inline constexpr OptLit kOptLedStopDisplay[] = {
    {"Set frequency 0001", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Bus voltage 0002", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"DI input status 0004", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"DO output status 0008", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"AI1 voltage 0010", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"AI2 voltage 0020", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"AI3 voltage 0040", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Count value 0080", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Length value 0100", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"PLC stage 0200", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"Load speed 0400", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"PID setting 0800", -1},
    {"Invalid", 0},
    {"Valid", 1},
    {"PULSE input frequency (kHz) 1000", -1},
    {"Invalid", 0},
    {"Valid", 1},
};
// Nine groups in the same layout, with suffixes 0001 to 0100, covering items that
// kOptLedRunDisplay does not list.
inline constexpr OptLit kOptLedRunDisplay2[] = {
    {"Target torque% 0001", -1},
    {"invalid", 0},
    {"Valid", 1},
    {"Output torque% 0002", -1},
    {"invalid", 0},
    {"Valid", 1},
    {"Pulse input pulse frequency (KHz) 0004", -1},
    {"invalid", 0},
    {"Valid", 1},
    {"DI5 high-speed pulse sampling linear speed (m/min) 0008", -1},
    {"invalid", 0},
    {"Valid", 1},
    {"Motor speed (rmp) 0010", -1},
    {"invalid", 0},
    {"Valid", 1},
    {"AC incoming line current (A) 0020", -1},
    {"invalid", 0},
    {"Valid", 1},
    {"Cumulative running time (h) 0040", -1},
    {"invalid", 0},
    {"Valid", 1},
    {"Current running time (min) 0080", -1},
    {"invalid", 0},
    {"Valid", 1},
    {"Cumulative power consumption (kWh) 0100", -1},
    {"invalid", 0},
    {"Valid", 1},
};
// Value 0 names P7-38, and the three analog inputs follow from 1; there is no pulse or
// communication source here.
inline constexpr OptLit kOptTimingSource[] = {
    {"", -1},
    {"P7-38 setting", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
};
inline constexpr OptLit kOptStartProtection[] = {
    {"", -1},
    {"No protection", 0},
    {"Protection", 1},
};
// Two groups, one per parameter group A and B named in the titles, each with choices 0 and 1.
inline constexpr OptLit kOptGroupDisplay[] = {
    {"Group A display selection", -1},
    {"Not displayed", 0},
    {"Displayed", 1},
    {"Group B display selection", -1},
    {"Not displayed", 0},
    {"Displayed", 1},
};
// Values are not ordered by frame format: the two no-parity formats are 8-N-2 at 0 and 8-N-1 at 3,
// with the parity formats between them.
inline constexpr OptLit kOptDataFormat[] = {
    {"", -1},
    {"No parity (8-N-2)", 0},
    {"Even parity (8-E-1)", 1},
    {"Odd parity (8-O-1)", 2},
    {"No parity (8-N-1)", 3},
};
inline constexpr OptLit kOptProtocol[] = {
    {"", -1},
    {"Non-standard MODBUS protocol", 0},
    {"Standard MODBUS protocol", 1},
};
inline constexpr OptLit kOptFaultRelayAction[] = {
    {"", -1},
    {"No action", 0},
    {"Action", 1},
};
inline constexpr OptLit kOptUndervoltageReset[] = {
    {"", -1},
    {"Manual reset", 0},
    {"Automatic reset", 1},
};
// The labels for 1 and 2 name the regulating action, and for mode 2 they cite the bus-voltage
// threshold P9-20 as text.
inline constexpr OptLit kOptOvervoltageSuppression[] = {
    {"", -1},
    {"Invalid", 0},
    {"Mode 1: bus voltage regulated by extending the deceleration", 1},
    {"Mode 2: output frequency raised to hold the bus voltage below P9-20", 2},
};
inline constexpr OptLit kOptOverexcitation[] = {
    {"", -1},
    {"Valid only during deceleration", 0},
    {"Valid throughout", 1},
};
// Five groups of four entries, one per fault with its code in the title, each offering the same
// three actions 0 to 2. kOptFaultAction2 and kOptFaultAction3 repeat this layout for ten more
// faults.
inline constexpr OptLit kOptFaultAction1[] = {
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
// Same layout as kOptFaultAction1. The groups follow array order, not the numeric order of the
// fault codes in their titles.
inline constexpr OptLit kOptFaultAction2[] = {
    {"Encoder abnormal (E020)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"Parameter read/write abnormal (E021)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"Motor overheat (E045)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"Running time reached (E026)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"Excessive speed deviation (E042)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
};
// Same layout as kOptFaultAction1 for five more faults. The first two share their names with input
// functions 43 and 44 in kOptInputFunction.
inline constexpr OptLit kOptFaultAction3[] = {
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
    {"Load drop (E030)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
    {"PID feedback lost during running (E031)", -1},
    {"Coast to stop", 0},
    {"Stop according to the stop mode", 1},
    {"Continue to run", 2},
};
// Five choices, 0 to 4. Value 4 names a standby frequency that is not held in this list.
inline constexpr OptLit kOptFaultRunFrequency[] = {
    {"", -1},
    {"Run at the current frequency", 0},
    {"Run at the set frequency", 1},
    {"Run at the upper limit frequency", 2},
    {"Run at the lower limit frequency", 3},
    {"Run at the abnormal standby frequency", 4},
};
// Value 0 names PA-01 and value 6 takes multi-segment instructions. Unlike kOptPidFeedbackSource,
// AI1 here is 1.
inline constexpr OptLit kOptPidSetSource[] = {
    {"", -1},
    {"PA-01 setting", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE pulse setting", 4},
    {"Communication given", 5},
    {"Multi-segment instruction given", 6},
};
// AI1 starts at 0 because there is no parameter-setting choice. Values 3 and 6 to 8 combine AI1
// and AI2, and 7 and 8 compare absolute values.
inline constexpr OptLit kOptPidFeedbackSource[] = {
    {"", -1},
    {"AI1", 0},
    {"AI2", 1},
    {"AI3", 2},
    {"AI1-AI2", 3},
    {"PULSE pulse setting", 4},
    {"Communication given", 5},
    {"AI1+AI2", 6},
    {"MAX(|AI1|,|AI2|)", 7},
    {"MIN(|AI1|,|AI2|)", 8},
};
inline constexpr OptLit kOptPidDirection[] = {
    {"", -1},
    {"Positive action", 0},
    {"Negative action", 1},
};
// Value 0 keeps one parameter set; values 1 and 2 differ in what triggers the switch.
inline constexpr OptLit kOptPidSwitching[] = {
    {"", -1},
    {"No switching", 0},
    {"Switch by DI terminal", 1},
    {"Switch automatically by deviation", 2},
};
// Two groups of three entries. The first is the same 0/1 choice as kOptIntegralSeparation; the
// second decides whether integration stops once the output reaches its limit.
inline constexpr OptLit kOptPidIntegral[] = {
    {"Integral separation", -1},
    {"invalid", 0},
    {"Valid", 1},
    {"output to the limit value, whether to stop integration", -1},
    {"Continue points", 0},
    {"Stop integration", 1},
};
inline constexpr OptLit kOptPidAtStop[] = {
    {"", -1},
    {"No PID operation at stop", 0},
    {"PID operation at stop", 1},
};
inline constexpr OptLit kOptSwingMode[] = {
    {"", -1},
    {"Relative to the center frequency", 0},
    {"Relative to the maximum frequency", 1},
};
// Value 0 stops and value 1 holds the final value after one pass; only value 2 repeats the
// sequence.
inline constexpr OptLit kOptPlcMode[] = {
    {"", -1},
    {"Stop at the end of a single run", 0},
    {"Keep the final value at the end of a single run", 1},
    {"Cycle continuously", 2},
};
inline constexpr OptLit kOptPlcMemory[] = {
    {"", -1},
    {"No memory at power-down", 0},
    {"Memory at power-down", 1},
};
// Sets the unit for PLC stage times: value 1 counts hours instead of seconds.
inline constexpr OptLit kOptPlcTimeUnit[] = {
    {"", -1},
    {"s (second)", 0},
    {"h (hour)", 1},
};
inline constexpr OptLit kOptMultiSpeedPriority[] = {
    {"", -1},
    {"Multi-speed not prioritised", 0},
    {"Multi-speed prioritised", 1},
};
// Values start at 0, so time 1 is 0 and time 4 is 3; kOptMotor2Acceleration shifts these up by
// one.
inline constexpr OptLit kOptAccelerationTimeChoice[] = {
    {"", -1},
    {"Acceleration/deceleration time 1", 0},
    {"Acceleration/deceleration time 2", 1},
    {"Acceleration/deceleration time 3", 2},
    {"Acceleration/deceleration time 4", 3},
};
// Value 0 names PC-00 and value 6 names P0-11; AI1 to AI3 sit at 1 to 3, as in
// kOptUpperLimitSource.
inline constexpr OptLit kOptMultiSpeed0Source[] = {
    {"", -1},
    {"Function code PC-00 given", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE pulse setting", 4},
    {"PID", 5},
    {"Preset frequency (P0-11), modifiable by UP/DOWN", 6},
};
// Same values as the torque-limit source lists, with value 0 naming PD-01.
inline constexpr OptLit kOptTorqueSource[] = {
    {"", -1},
    {"Digital setting (PD-01)", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE pulse setting", 4},
    {"Communication given", 5},
    {"MIN(AI1,AI2)", 6},
    {"MAX(AI1,AI2)", 7},
};
inline constexpr OptLit kOptSpeedTorqueMode[] = {
    {"", -1},
    {"Speed control", 0},
    {"Torque control", 1},
};
inline constexpr OptLit kOptMotorSelection[] = {
    {"", -1},
    {"Motor 1", 0},
    {"Motor 2", 1},
};
// Matches the first group of kOptMotorControlMethod, values 1 to 3 with no 0, but has no motor
// type group.
inline constexpr OptLit kOptMotor2Control[] = {
    {"", -1},
    {"Open loop vector control (speed sensorless vector)", 1},
    {"VF Control", 2},
    {"Closed loop vector (with speed sensor vector)", 3},
};
// Value 0 defers to motor 1, so each time choice sits one above its value in
// kOptAccelerationTimeChoice; for example, time 3 is 3 here and 2 there.
inline constexpr OptLit kOptMotor2Acceleration[] = {
    {"", -1},
    {"Same as motor 1", 0},
    {"Acceleration/deceleration time 1", 1},
    {"Acceleration/deceleration time 2", 2},
    {"Acceleration/deceleration time 3", 3},
    {"Acceleration/deceleration time 4", 4},
};
inline constexpr OptLit kOptReadOnly[] = {
    {"", -1},
    {"Modifiable", 0},
    {"Read-only", 1},
};
inline constexpr OptLit kOptLcdLanguage[] = {
    {"", -1},
    {"Chinese", 0},
    {"English", 1},
};
inline constexpr OptLit kOptLedMenu[] = {
    {"", -1},
    {"Basic menu", 0},
    {"User-customized menu", 1},
    {"User-modified menu", 2},
};
inline constexpr OptLit kOptVectorFrequencyDisplay[] = {
    {"", -1},
    {"Synchronous frequency", 0},
    {"Actual output frequency", 1},
};
// Same entries and values as kOptUpDownBase.
inline constexpr OptLit kOptUpDownDisplay[] = {
    {"", -1},
    {"Running frequency", 0},
    {"Set frequency", 1},
};
inline constexpr OptLit kOptClearCustomCodes[] = {
    {"", -1},
    {"No operation", 0},
    {"Clear", 1},
};
// Value 1 compensates by current direction only, and value 2 adds current magnitude.
inline constexpr OptLit kOptDeadTimeCompensation[] = {
    {"", -1},
    {"No compensation", 0},
    {"Compensation by output current direction", 1},
    {"Compensation by output current direction and magnitude", 2},
};
inline constexpr OptLit kOptPwmMethod[] = {
    {"", -1},
    {"Asynchronous modulation", 0},
    {"Synchronous modulation", 1},
};
inline constexpr OptLit kOptPwmSegments[] = {
    {"", -1},
    {"Seven-segment throughout", 0},
    {"Automatic seven/five-segment switching", 1},
};
// Value 1 runs as normal at 0 Hz, while value 2 outputs the stop DC braking current instead.
inline constexpr OptLit kOptZeroHzMode[] = {
    {"", -1},
    {"No current output", 0},
    {"Normal operation", 1},
    {"Output with the stop DC braking current", 2},
};
// Values 0 and 1 cap the carrier below 5 Hz at 2 kHz and 4 kHz; value 2 removes the cap.
inline constexpr OptLit kOptLowFrequencyCarrier[] = {
    {"", -1},
    {"Carrier limited to 2 kHz below 5 Hz", 0},
    {"Carrier limited to 4 kHz below 5 Hz", 1},
    {"No limitation", 2},
};
inline constexpr OptLit kOptMasterSlave[] = {
    {"", -1},
    {"Master", 0},
    {"Slave", 1},
};
// Same values as kOptUpDownBase, but value 1 is labelled target frequency rather than set
// frequency.
inline constexpr OptLit kOptHostFrequency[] = {
    {"", -1},
    {"Running frequency", 0},
    {"Target frequency", 1},
};
inline constexpr OptLit kOptSlaveFollow[] = {
    {"", -1},
    {"Slave does not follow the run command", 0},
    {"Slave follows the run command", 1},
};
// Value 1 outputs the sleep frequency, while value 0 keeps the set frequency.
inline constexpr OptLit kOptSleepOutput[] = {
    {"", -1},
    {"Output the set frequency", 0},
    {"Output the sleep frequency", 1},
};

} // namespace rx650_options
