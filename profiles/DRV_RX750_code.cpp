// RX750 profile with English option texts and monitor names. One row per
// line in table order: each group row is followed by its parameters in
// ascending serial order; fields in record order (FirstMenu, GroupAddr,
// SerialAddr, MinValue, MaxValue, Unit, Types, Signed, Opt). Names come
// from the language table. The groups it shares with the RB650M use that
// model's option lists.
#include "DRV_RX650_options.h"
#include "DRV_RX650_tables.h"
#include "DRV_RX750_tables.h"
#include "DRV_tables.h"

// clang-format off

namespace {

using namespace rx650_options;

// Option lists of this model's own parameters: every list starts with its
// title entry (value -1).
constexpr OptLit kOptEncoderDirection[] = {
    {"", -1},
    {"Forward", 0},
    {"Reverse", 1},
};
// Row P4.30 reads this list with Types "Hex". Like every option row, it keeps MinValue and
// MaxValue at 0, so the allowed values are the list entries 0 to 3 rather than a numeric range.
// Adding an encoder type means adding an entry here; the row itself needs no change.
constexpr OptLit kOptEncoderType[] = {
    {"", -1},
    {"ABZ incremental encoder", 0},
    {"UVW incremental encoder", 1},
    {"Resolver", 2},
    {"SIN/COS encoder", 3},
};
// Row P8.11 uses this list, separate from the MODBUS variant chosen at P8.05 through kOptProtocol.
// Values 1 and 2 name extension cards, and value 0 keeps the built-in Modbus RTU.
constexpr OptLit kOptBusProtocol[] = {
    {"", -1},
    {"Modbus RTU", 0},
    {"PROFIBUS-DP (extension card)", 1},
    {"CANopen (extension card)", 2},
};
// Row P9.38 uses this list, and value 0 means no sensor is fitted. Row P9.36 has its upper bound
// set by upperRef(0xF925), which points at P9.37 (group 0xF9, serial 0x25 = 37), a 0 to 200 ℃
// value. P9.36 is therefore bounded by whatever P9.37 holds.
constexpr OptLit kOptTemperatureSensor[] = {
    {"", -1},
    {"No temperature sensor", 0},
    {"PT100", 1},
    {"PT1000", 2},
    {"KTY84-130", 3},
};
// Row B5.11 uses this list. Value 0 closes the brake at the closing frequency and then
// decelerates, while value 1 closes it and lets the motor coast. The frequency rows of group B5
// (B5.03 to B5.06) store 0 to 2000 with scale "0.01", so they span 0 to 20.00 Hz.
constexpr OptLit kOptBrakeStop[] = {
    {"", -1},
    {"Close the brake at the closing frequency, then decelerate to stop", 0},
    {"Close the brake, then coast to stop", 1},
};
// Row B5.12 uses this list. Value 0 releases the brake on an output-current threshold, and value 1
// releases it on reaching the opening frequency.
constexpr OptLit kOptBrakeOpen[] = {
    {"", -1},
    {"Open when the output current reaches the threshold", 0},
    {"Open when the opening frequency is reached", 1},
};
// Row B5.16 uses this list. Values 0 and 1 both run at the emergency frequency and differ only in
// direction: the light-load direction or the commanded one. Value 2 stops instead of running.
constexpr OptLit kOptElevatorEmergency[] = {
    {"", -1},
    {"Run at the emergency frequency in the light-load direction", 0},
    {"Run at the emergency frequency in the commanded direction", 1},
    {"Stop", 2},
};
// Row C1.00 uses this list. Value 0 ("Invalid") turns tension control off, value 1 controls torque
// in open loop, and value 2 controls speed in closed loop. Every other row of group C1 sits under
// this switch in the table.
constexpr OptLit kOptTensionMode[] = {
    {"", -1},
    {"Invalid", 0},
    {"Open-loop torque control", 1},
    {"Closed loop speed control", 2},
};
// Row C1.01 uses this list to choose winding (0) or unwinding (1).
constexpr OptLit kOptWindingDirection[] = {
    {"", -1},
    {"Winding", 0},
    {"Unwinding", 1},
};
// Row C1.05 uses this list, and value 0 refers to the digital setting C1-06. Row C1.06 has its
// upper bound set by upperRef(0xC107), which points at C1.07 (1 to 60000 N). If C1.07 holds 500,
// the digital tension can be at most 500 N.
constexpr OptLit kOptTensionSource[] = {
    {"", -1},
    {"Digital setting (C1-06)", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE pulse setting", 4},
    {"Communication given", 5},
};
// Row C1.08 uses this list. Value 0 derives the diameter from linear speed, value 1 from material
// thickness, and values 2 to 5 read it directly. Diameter rows C1.10, C1.12 to C1.15, C1.20 and
// C1.54 all share upperRef(0xC109), so no diameter may exceed the value held in C1.09 (1 to 10000
// mm).
constexpr OptLit kOptDiameterMethod[] = {
    {"", -1},
    {"From the linear speed", 0},
    {"From the material thickness", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"AI3", 4},
    {"Communication given", 5},
};
// Row C1.11 uses this list, and value 0 picks one of four initial diameters by DI terminals. The
// four consecutive rows C1.12 to C1.15 hold diameters in mm, each bounded by C1.09.
constexpr OptLit kOptInitialDiameter[] = {
    {"", -1},
    {"Initial roll diameter 1 to 4 chosen by DI terminals", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"Communication given", 3},
};
// Row C1.19 uses this list. Value 0 resets the diameter only through a DI terminal, while values 1
// and 2 also reset it at every stop or at power-on.
constexpr OptLit kOptDiameterReset[] = {
    {"", -1},
    {"Reset by DI terminal only", 0},
    {"Reset at every stop", 1},
    {"Reset at power-on", 2},
};
// Row C1.21 uses this list. The thickness rows C1.23 to C1.26 are bounded by upperRef(0xC116),
// which is C1.22 (0x16 = 22). C1.22 stores 1 to 10000 with scale "0.01", so no thickness can
// exceed 100.00 mm.
constexpr OptLit kOptThicknessSelection[] = {
    {"", -1},
    {"Material thickness 1 to 4 chosen by DI terminals", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"Communication given", 3},
};
// Row C1.27 uses this list. Value 0 counts roll revolutions from motor revolutions and a
// transmission ratio, and value 1 counts DI5 pulses per roll revolution. The plain-count rows
// C1.28 and C1.29 follow it.
constexpr OptLit kOptLapSource[] = {
    {"", -1},
    {"Motor revolutions and transmission ratio", 0},
    {"DI5 pulses per roll revolution", 1},
};
// Row C1.30 uses this list, and value 0 means there is no linear speed input. The next row, C1.31,
// stores 1 to 65000 with scale "0.1", which spans 0.1 to 6500.0 m/min.
constexpr OptLit kOptLineSpeedSource[] = {
    {"", -1},
    {"No linear speed input", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE pulse setting", 4},
    {"Communication given", 5},
};
// Row C1.35 uses this list. Value 1 starts the inertia identification, and value 0 does nothing.
constexpr OptLit kOptInertiaIdentification[] = {
    {"", -1},
    {"No operation", 0},
    {"Identify the mechanical inertia", 1},
};
// Row C1.48 uses this list. Value 0 disables taper, value 1 applies a linear taper, and value 2
// follows a curve through two knee points.
constexpr OptLit kOptTaperMode[] = {
    {"", -1},
    {"No taper", 0},
    {"Linear taper", 1},
    {"Taper curve through two knee points", 2},
};
// Row C1.49 uses this list, and value 0 refers to C1-50, which stores 0 to 1000 with scale "0.1"
// (0 to 100.0 %). This list has no pulse option, so communication is value 4 here but value 5 in
// the tension source list. A shared mapping between the two lists would be off by one.
constexpr OptLit kOptTaperSource[] = {
    {"", -1},
    {"Digital setting (C1-50)", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"Communication given", 4},
};
// Row C1.56 uses this list. Value 0 turns break detection off, and values 1 and 2 detect a break
// by linear speed deviation or by roll diameter change.
constexpr OptLit kOptBreakDetection[] = {
    {"", -1},
    {"Invalid", 0},
    {"Detect by linear speed deviation", 1},
    {"Detect by roll diameter change", 2},
};
// Row C1.61 uses this list. Value 0 keeps the drive torque upper limit set by P3-20 and P3-21, and
// value 1 applies the gain in C1-62, which ranges from 0 to 200 %.
constexpr OptLit kOptPreDriveTorqueLimit[] = {
    {"", -1},
    {"Electric torque upper limit (P3-20, P3-21)", 0},
    {"Pre drive torque gain (C1-62)", 1},
};
// Row C1.66 uses this list, and value 0 refers to C1-67, a signed row storing -2000 to 2000 with
// scale "0.1" (-200.0 to 200.0 %). Only AI1, AI2 and communication follow, so communication is
// value 3 here.
constexpr OptLit kOptInitialTorqueSource[] = {
    {"", -1},
    {"Digital setting (C1-67)", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"Communication given", 3},
};

// Group header rows carry FirstMenu true and zeros in every other field. The first parameter of a
// group also has SerialAddr 0, so only FirstMenu tells the P1 header from P1.00. Option rows keep
// both limits at 0 and list their choices in Opt. Numeric rows have Opt {} and put a scale in
// Types: P0.14, with 5000 to 60000 and "0.01", spans 50.00 to 600.00 Hz. In upperRef and lowerRef,
// the high byte matches a GroupAddr and the low byte a SerialAddr, so 0xF00E is P0.14. Serials may
// skip; for example, P0.02 has no row.
constexpr CodeLit kCode[] = {
    {true, 0xF0, 0, 0, 0, "", "", false, {}}, // P0 Basic function group
    {false, 0xF0, 1, 0, 0, "", "Hex", false, kOptGpType}, // P0.01
    {false, 0xF0, 3, 0, 0, "", "Dec", false, kOptMotorControlMethod}, // P0.03
    {false, 0xF0, 4, 0, 0, "", "Hex", false, kOptRunCommandSource}, // P0.04
    {false, 0xF0, 5, 0, 0, "", "Hex", false, kOptUpDownBase}, // P0.05
    {false, 0xF0, 6, 0, 0, "", "Hex", false, kOptFrequencySource}, // P0.06
    {false, 0xF0, 7, 0, 0, "", "Hex", false, kOptFrequencySource}, // P0.07
    {false, 0xF0, 8, 0, 0, "", "Hex", false, kOptAuxiliaryRange}, // P0.08
    {false, 0xF0, 9, 0, 150, "%", "", false, {}}, // P0.09
    {false, 0xF0, 10, 0, 0, "", "Hex", false, kOptFrequencySourceSelection}, // P0.10
    {false, 0xF0, 11, 0, upperRef(0xF010), "Hz", "0.01", false, {}}, // P0.11
    {false, 0xF0, 13, 0, 0, "", "Hex", false, kOptRunningDirection}, // P0.13
    {false, 0xF0, 14, 5000, 60000, "Hz", "0.01", false, {}}, // P0.14
    {false, 0xF0, 15, 0, 0, "", "Hex", false, kOptUpperLimitSource}, // P0.15
    {false, 0xF0, 16, lowerRef(0xF012), upperRef(0xF00E), "Hz", "0.01", false, {}}, // P0.16
    {false, 0xF0, 17, -5000, upperRef(0xF00E), "Hz", "0.01", true, {}}, // P0.17
    {false, 0xF0, 18, 0, upperRef(0xF010), "Hz", "0.01", false, {}}, // P0.18
    {false, 0xF0, 19, 0, 0, "", "Dec", false, kOptCommandBinding}, // P0.19
    {false, 0xF0, 20, 0, 0, "", "Hex", false, kOptFrequencyDecimals}, // P0.20
    {false, 0xF0, 21, 0, 0, "", "Hex", false, kOptAccelerationTimeUnit}, // P0.21
    {false, 0xF0, 22, 0, 0, "", "Hex", false, kOptAccelerationBase}, // P0.22
    {false, 0xF0, 23, 0, 65000, "s", "0.1", false, {}}, // P0.23
    {false, 0xF0, 24, 0, 65000, "s", "0.1", false, {}}, // P0.24
    {false, 0xF0, 25, 1000, 1100, "%", "0.1", false, {}}, // P0.25
    {false, 0xF0, 26, 5, 160, "kHz", "0.1", false, {}}, // P0.26
    {false, 0xF0, 27, 0, 0, "", "Hex", false, kOptInvalidValid}, // P0.27
    {false, 0xF0, 28, 0, 0, "", "Hex", false, kOptParameterInitialization}, // P0.28
    {true, 0xF1, 0, 0, 0, "", "", false, {}}, // P1 Start-stop control
    {false, 0xF1, 0, 0, 0, "", "Hex", false, kOptStartMethod}, // P1.00
    {false, 0xF1, 1, 0, 0, "", "Hex", false, kOptSpeedTracking}, // P1.01
    {false, 0xF1, 2, 30, 200, "%", "", false, {}}, // P1.02
    {false, 0xF1, 3, 1, 100, "", "", false, {}}, // P1.03
    {false, 0xF1, 4, 0, 1000, "Hz", "0.01", false, {}}, // P1.04
    {false, 0xF1, 5, 0, 1000, "s", "0.1", false, {}}, // P1.05
    {false, 0xF1, 6, 0, 100, "%", "", false, {}}, // P1.06
    {false, 0xF1, 7, 0, 1000, "s", "0.1", false, {}}, // P1.07
    {false, 0xF1, 8, 0, 0, "", "Hex", false, kOptAccelerationCurve}, // P1.08
    {false, 0xF1, 9, 0, 1000, "s", "0.1", false, {}}, // P1.09
    {false, 0xF1, 10, 0, 1000, "s", "0.1", false, {}}, // P1.10
    {false, 0xF1, 11, 0, 1000, "s", "0.1", false, {}}, // P1.11
    {false, 0xF1, 12, 0, 1000, "s", "0.1", false, {}}, // P1.12
    {false, 0xF1, 13, 0, 0, "", "Hex", false, kOptStopMode}, // P1.13
    {false, 0xF1, 14, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P1.14
    {false, 0xF1, 15, 0, 1000, "s", "0.1", false, {}}, // P1.15
    {false, 0xF1, 16, 0, 100, "%", "", false, {}}, // P1.16
    {false, 0xF1, 17, 0, 1000, "s", "0.1", false, {}}, // P1.17
    {false, 0xF1, 21, 0, 500, "s", "0.01", false, {}}, // P1.21
    {false, 0xF1, 23, 0, 0, "", "Hex", false, kOptPowerDip}, // P1.23
    {false, 0xF1, 24, 0, 10000, "s", "0.01", false, {}}, // P1.24
    {false, 0xF1, 25, 600, 1000, "%", "0.1", false, {}}, // P1.25
    {false, 0xF1, 26, lowerRef(0xF119), 1000, "%", "0.1", false, {}}, // P1.26
    {false, 0xF1, 27, 0, 10000, "s", "0.01", false, {}}, // P1.27
    {false, 0xF1, 28, 0, 10000, "", "0.01", false, {}}, // P1.28
    {false, 0xF1, 29, 0, 100, "", "", false, {}}, // P1.29
    {false, 0xF1, 30, 0, 1000, "", "", false, {}}, // P1.30
    {false, 0xF1, 31, 0, 1000, "", "", false, {}}, // P1.31
    {true, 0xF2, 0, 0, 0, "", "", false, {}}, // P2 V/F control parameters
    {false, 0xF2, 0, 0, 0, "", "Hex", false, kOptVfCurve}, // P2.00
    {false, 0xF2, 1, 0, 300, "%", "0.1", false, {}}, // P2.01
    {false, 0xF2, 2, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P2.02
    {false, 0xF2, 3, 0, upperRef(0xF205), "Hz", "0.01", false, {}}, // P2.03
    {false, 0xF2, 4, 0, 1000, "%", "0.1", false, {}}, // P2.04
    {false, 0xF2, 5, lowerRef(0xF203), upperRef(0xF207), "Hz", "0.01", false, {}}, // P2.05
    {false, 0xF2, 6, 0, 1000, "%", "0.1", false, {}}, // P2.06
    {false, 0xF2, 7, lowerRef(0xF205), upperRef(0xF405), "Hz", "0.01", false, {}}, // P2.07
    {false, 0xF2, 8, 0, 1000, "%", "0.1", false, {}}, // P2.08
    {false, 0xF2, 9, 0, 2000, "%", "0.1", false, {}}, // P2.09
    {false, 0xF2, 10, 0, 200, "", "", false, {}}, // P2.10
    {false, 0xF2, 11, 0, 100, "", "", false, {}}, // P2.11
    {false, 0xF2, 13, 1, 100, "s", "0.1", false, {}}, // P2.13
    {false, 0xF2, 15, 0, 0, "", "Hex", false, kOptVfSeparationSource}, // P2.15
    {false, 0xF2, 16, 0, upperRef(0xF402), "V", "", false, {}}, // P2.16
    {false, 0xF2, 17, 0, 10000, "s", "0.1", false, {}}, // P2.17
    {false, 0xF2, 18, 0, 10000, "s", "0.1", false, {}}, // P2.18
    {false, 0xF2, 19, 0, 0, "", "Hex", false, kOptVfSeparationStop}, // P2.19
    {false, 0xF2, 20, 0, 0, "", "Hex", false, kOptInvalidValid}, // P2.20
    {false, 0xF2, 21, 0, 0, "", "Hex", false, kOptInvalidValid}, // P2.21
    {false, 0xF2, 22, 0, 100, "", "", false, {}}, // P2.22
    {false, 0xF2, 23, 0, 5000, "Hz", "0.01", false, {}}, // P2.23
    {true, 0xF3, 0, 0, 0, "", "", false, {}}, // P3 Vector control parameters
    {false, 0xF3, 0, 0, 60000, "Hz", "0.01", false, {}}, // P3.00
    {false, 0xF3, 2, lowerRef(0xF300), upperRef(0xF00E), "Hz", "0.01", false, {}}, // P3.02
    {false, 0xF3, 4, 1, 100, "", "", false, {}}, // P3.04
    {false, 0xF3, 5, 1, 1000, "s", "0.01", false, {}}, // P3.05
    {false, 0xF3, 6, 1, 100, "", "", false, {}}, // P3.06
    {false, 0xF3, 7, 1, 1000, "s", "0.01", false, {}}, // P3.07
    {false, 0xF3, 8, 0, 0, "", "Hex", false, kOptIntegralSeparation}, // P3.08
    {false, 0xF3, 11, 0, 60000, "", "", false, {}}, // P3.11
    {false, 0xF3, 12, 0, 60000, "", "", false, {}}, // P3.12
    {false, 0xF3, 13, 0, 60000, "", "", false, {}}, // P3.13
    {false, 0xF3, 14, 0, 60000, "", "", false, {}}, // P3.14
    {false, 0xF3, 15, 0, 200, "", "", false, {}}, // P3.15
    {false, 0xF3, 16, 50, 200, "%", "", false, {}}, // P3.16
    {false, 0xF3, 17, 50, 200, "%", "", false, {}}, // P3.17
    {false, 0xF3, 18, 0, 100, "s", "0.001", false, {}}, // P3.18
    {false, 0xF3, 19, 0, 100, "s", "0.001", false, {}}, // P3.19
    {false, 0xF3, 20, 0, 0, "", "Hex", false, kOptDriveTorqueLimitSource}, // P3.20
    {false, 0xF3, 21, 0, 2000, "%", "0.1", false, {}}, // P3.21
    {false, 0xF3, 22, 0, 0, "", "Hex", false, kOptBrakeTorqueLimitSource}, // P3.22
    {false, 0xF3, 23, 0, 2000, "%", "0.1", false, {}}, // P3.23
    {false, 0xF3, 24, 0, 1000, "%", "0.1", false, {}}, // P3.24
    {false, 0xF3, 25, 0, 5000, "Hz", "0.01", false, {}}, // P3.25
    {false, 0xF3, 26, 0, 1000, "s", "0.01", false, {}}, // P3.26
    {false, 0xF3, 27, 0, 0, "", "Hex", false, kOptInvalidValid}, // P3.27
    {false, 0xF3, 28, 50, 200, "%", "", false, {}}, // P3.28
    {false, 0xF3, 29, 5, 160, "kHz", "0.1", false, {}}, // P3.29
    {false, 0xF3, 40, 0, 100, "", "", false, {}}, // P3.40
    {false, 0xF3, 41, 0, 100, "", "", false, {}}, // P3.41
    {false, 0xF3, 42, 0, 100, "", "", false, {}}, // P3.42
    {true, 0xF4, 0, 0, 0, "", "", false, {}}, // P4 First motor parameter
    {false, 0xF4, 0, 0, 0, "", "Hex", false, kOptMotorTuning}, // P4.00
    {false, 0xF4, 1, 1, 10000, "kW", "0.1", false, {}}, // P4.01
    {false, 0xF4, 2, 1, 2000, "V", "", false, {}}, // P4.02
    {false, 0xF4, 4, 1, 65535, "A", "0.1", false, {}}, // P4.04
    {false, 0xF4, 5, 100, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P4.05
    {false, 0xF4, 6, 1, 65535, "rpm", "", false, {}}, // P4.06
    {false, 0xF4, 7, 1, upperRef(0xF404), "A", "0.1", false, {}}, // P4.07
    {false, 0xF4, 8, 1, 65535, "Ω", "0.001", false, {}}, // P4.08
    {false, 0xF4, 9, 1, 65535, "Ω", "0.001", false, {}}, // P4.09
    {false, 0xF4, 10, 1, 65535, "mH", "0.1", false, {}}, // P4.10
    {false, 0xF4, 11, 1, 65535, "mH", "0.01", false, {}}, // P4.11
    {false, 0xF4, 12, 1, 65000, "s", "0.1", false, {}}, // P4.12
    {false, 0xF4, 13, 1, 65000, "s", "0.1", false, {}}, // P4.13
    {false, 0xF4, 17, 1, 65535, "Ω", "0.001", false, {}}, // P4.17
    {false, 0xF4, 18, 1, 65535, "mH", "0.01", false, {}}, // P4.18
    {false, 0xF4, 19, 1, 65535, "mH", "0.01", false, {}}, // P4.19
    {false, 0xF4, 20, 0, 65535, "V", "0.1", false, {}}, // P4.20
    {false, 0xF4, 21, 0, 65535, "A", "0.01", false, {}}, // P4.21
    {false, 0xF4, 28, 1, 65535, "", "", false, {}}, // P4.28
    {false, 0xF4, 29, 0, 0, "", "Hex", false, kOptEncoderDirection}, // P4.29
    {false, 0xF4, 30, 0, 0, "", "Hex", false, kOptEncoderType}, // P4.30
    {false, 0xF4, 31, 1, 32, "", "", false, {}}, // P4.31
    {false, 0xF4, 32, 0, 3599, "°", "0.1", false, {}}, // P4.32
    {true, 0xF5, 0, 0, 0, "", "", false, {}}, // P5 Input terminal
    {false, 0xF5, 0, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.00
    {false, 0xF5, 1, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.01
    {false, 0xF5, 2, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.02
    {false, 0xF5, 3, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.03
    {false, 0xF5, 4, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.04
    {false, 0xF5, 5, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.05
    {false, 0xF5, 6, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.06
    {false, 0xF5, 10, 0, 1000, "s", "0.001", false, {}}, // P5.10
    {false, 0xF5, 11, 0, 0, "", "Hex", false, kOptTerminalCommandMode}, // P5.11
    {false, 0xF5, 12, 1, 65535, "Hz/s", "0.001", false, {}}, // P5.12
    {false, 0xF5, 13, 0, 0, "", "Dec", false, kOptInputValidLogic}, // P5.13
    {false, 0xF5, 15, 0, upperRef(0xF511), "V", "0.01", false, {}}, // P5.15
    {false, 0xF5, 16, -1000, 1000, "%", "0.1", true, {}}, // P5.16
    {false, 0xF5, 17, lowerRef(0xF50F), 1000, "V", "0.01", false, {}}, // P5.17
    {false, 0xF5, 18, -1000, 1000, "%", "0.1", true, {}}, // P5.18
    {false, 0xF5, 19, 0, 1000, "s", "0.01", false, {}}, // P5.19
    {false, 0xF5, 20, 0, upperRef(0xF516), "V", "0.01", false, {}}, // P5.20
    {false, 0xF5, 21, -1000, 1000, "%", "0.1", true, {}}, // P5.21
    {false, 0xF5, 22, lowerRef(0xF514), 1000, "V", "0.01", false, {}}, // P5.22
    {false, 0xF5, 23, -1000, 1000, "%", "0.1", true, {}}, // P5.23
    {false, 0xF5, 24, 0, 1000, "s", "0.01", false, {}}, // P5.24
    {false, 0xF5, 25, -1000, upperRef(0xF51B), "V", "0.01", true, {}}, // P5.25
    {false, 0xF5, 26, -1000, 1000, "%", "0.1", true, {}}, // P5.26
    {false, 0xF5, 27, lowerRef(0xF519), 1000, "V", "0.01", true, {}}, // P5.27
    {false, 0xF5, 28, -1000, 1000, "%", "0.1", true, {}}, // P5.28
    {false, 0xF5, 29, 0, 1000, "s", "0.01", false, {}}, // P5.29
    {false, 0xF5, 30, 0, upperRef(0xF520), "kHz", "0.01", false, {}}, // P5.30
    {false, 0xF5, 31, -1000, 1000, "%", "0.1", true, {}}, // P5.31
    {false, 0xF5, 32, lowerRef(0xF51E), 10000, "kHz", "0.01", false, {}}, // P5.32
    {false, 0xF5, 33, -1000, 1000, "%", "0.1", true, {}}, // P5.33
    {false, 0xF5, 34, 0, 1000, "s", "0.01", false, {}}, // P5.34
    {false, 0xF5, 35, 0, 36000, "s", "0.1", false, {}}, // P5.35
    {false, 0xF5, 36, 0, 36000, "s", "0.1", false, {}}, // P5.36
    {false, 0xF5, 37, 0, 36000, "s", "0.1", false, {}}, // P5.37
    {false, 0xF5, 38, 0, 36000, "s", "0.1", false, {}}, // P5.38
    {false, 0xF5, 39, 0, 36000, "s", "0.1", false, {}}, // P5.39
    {false, 0xF5, 40, 0, 36000, "s", "0.1", false, {}}, // P5.40
    {false, 0xF5, 41, 0, 0, "", "Hex", false, kOptAnalogPinInputFunction}, // P5.41
    {false, 0xF5, 42, 0, 0, "", "Hex", false, kOptAnalogPinInputFunction}, // P5.42
    {false, 0xF5, 44, 0, 0, "", "Dec", false, kOptAiAsInputLogic}, // P5.44
    {false, 0xF5, 45, 0, 0, "", "Dec", false, kOptAiCurve}, // P5.45
    {true, 0xF6, 0, 0, 0, "", "", false, {}}, // P6 Output terminal
    {false, 0xF6, 0, 0, 0, "", "Hex", false, kOptOutputFunction}, // P6.00
    {false, 0xF6, 1, 0, 0, "", "Hex", false, kOptOutputFunction}, // P6.01
    {false, 0xF6, 2, 0, 0, "", "Hex", false, kOptOutputFunction}, // P6.02
    {false, 0xF6, 3, 0, 0, "", "Hex", false, kOptOutputFunction}, // P6.03
    {false, 0xF6, 4, 0, 0, "", "Hex", false, kOptFmOutputMode}, // P6.04
    {false, 0xF6, 5, 0, 0, "", "Hex", false, kOptOutputFunction}, // P6.05
    {false, 0xF6, 9, 0, 0, "", "Hex", false, kOptAnalogOutputFunction}, // P6.09
    {false, 0xF6, 10, 0, 0, "", "Hex", false, kOptAnalogOutputFunction}, // P6.10
    {false, 0xF6, 11, 0, 0, "", "Hex", false, kOptAnalogOutputFunction}, // P6.11
    {false, 0xF6, 12, 1, 10000, "kHz", "0.01", false, {}}, // P6.12
    {false, 0xF6, 13, -1000, upperRef(0xF60F), "%", "0.1", true, {}}, // P6.13
    {false, 0xF6, 14, 0, 1000, "V", "0.01", false, {}}, // P6.14
    {false, 0xF6, 15, 0, 1000, "%", "0.1", true, {}}, // P6.15
    {false, 0xF6, 16, 0, 1000, "V", "0.01", false, {}}, // P6.16
    {false, 0xF6, 17, -1000, upperRef(0xF613), "%", "0.1", true, {}}, // P6.17
    {false, 0xF6, 18, 0, 1000, "V", "0.01", false, {}}, // P6.18
    {false, 0xF6, 19, 0, 1000, "%", "0.1", true, {}}, // P6.19
    {false, 0xF6, 20, 0, 1000, "V", "0.01", false, {}}, // P6.20
    {false, 0xF6, 21, 0, 36000, "s", "0.1", false, {}}, // P6.21
    {false, 0xF6, 22, 0, 36000, "s", "0.1", false, {}}, // P6.22
    {false, 0xF6, 23, 0, 36000, "s", "0.1", false, {}}, // P6.23
    {false, 0xF6, 26, 0, 36000, "s", "0.1", false, {}}, // P6.26
    {false, 0xF6, 27, 0, 36000, "s", "0.1", false, {}}, // P6.27
    {false, 0xF6, 28, 0, 36000, "s", "0.1", false, {}}, // P6.28
    {false, 0xF6, 29, 0, 36000, "s", "0.1", false, {}}, // P6.29
    {true, 0xF7, 0, 0, 0, "", "", false, {}}, // P7 Accessibility and keyboard display
    {false, 0xF7, 0, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P7.00
    {false, 0xF7, 1, 0, 65000, "s", "0.1", false, {}}, // P7.01
    {false, 0xF7, 2, 0, 65000, "s", "0.1", false, {}}, // P7.02
    {false, 0xF7, 3, 0, 65000, "s", "0.1", false, {}}, // P7.03
    {false, 0xF7, 4, 0, 65000, "s", "0.1", false, {}}, // P7.04
    {false, 0xF7, 5, 0, 65000, "s", "0.1", false, {}}, // P7.05
    {false, 0xF7, 6, 0, 65000, "s", "0.1", false, {}}, // P7.06
    {false, 0xF7, 7, 0, 65000, "s", "0.1", false, {}}, // P7.07
    {false, 0xF7, 8, 0, 65000, "s", "0.1", false, {}}, // P7.08
    {false, 0xF7, 9, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P7.09
    {false, 0xF7, 10, 0, 1000, "Hz", "0.01", false, {}}, // P7.10
    {false, 0xF7, 11, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P7.11
    {false, 0xF7, 12, 0, 1000, "Hz", "0.01", false, {}}, // P7.12
    {false, 0xF7, 15, 0, 30000, "s", "0.1", false, {}}, // P7.15
    {false, 0xF7, 16, 1, 1000, "Hz", "0.01", false, {}}, // P7.16
    {false, 0xF7, 17, 0, 0, "", "Hex", false, kOptBelowLowerLimit}, // P7.17
    {false, 0xF7, 18, 0, 1000, "Hz", "0.01", true, {}}, // P7.18
    {false, 0xF7, 19, 0, 6000, "s", "0.1", false, {}}, // P7.19
    {false, 0xF7, 20, 0, 65000, "h", "", false, {}}, // P7.20
    {false, 0xF7, 21, 0, 0, "", "Hex", false, kOptInvalidValid}, // P7.21
    {false, 0xF7, 22, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P7.22
    {false, 0xF7, 23, 0, 1000, "%", "0.1", false, {}}, // P7.23
    {false, 0xF7, 24, 0, 1000, "%", "0.1", false, {}}, // P7.24
    {false, 0xF7, 26, 0, 0, "", "Hex", false, kOptFanControl}, // P7.26
    {false, 0xF7, 27, 0, 0, "", "Hex", false, kOptStopKey}, // P7.27
    {false, 0xF7, 28, 0, 0, "", "Hex", false, kOptJogKey}, // P7.28
    {false, 0xF7, 29, 0, 0, "", "Bit", false, kOptLedRunDisplay}, // P7.29
    {false, 0xF7, 30, 0, 0, "", "Bit", false, kOptLedStopDisplay}, // P7.30
    {false, 0xF7, 31, 1, 65000, "", "0.0001", false, {}}, // P7.31
    {false, 0xF7, 36, 0, 0, "", "Hex", false, kOptInvalidValid}, // P7.36
    {false, 0xF7, 37, 0, 0, "", "Hex", false, kOptTimingSource}, // P7.37
    {false, 0xF7, 38, 0, 65000, "min", "0.1", false, {}}, // P7.38
    {false, 0xF7, 39, 0, 65000, "s", "0.1", false, {}}, // P7.39
    {false, 0xF7, 40, 0, 65000, "s", "0.1", false, {}}, // P7.40
    {false, 0xF7, 41, 0, 0, "", "Hex", false, kOptStartProtection}, // P7.41
    {false, 0xF7, 42, 0, 100, "℃", "", false, {}}, // P7.42
    {false, 0xF7, 43, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P7.43
    {false, 0xF7, 44, 0, 1000, "%", "0.1", false, {}}, // P7.44
    {false, 0xF7, 45, 0, 3000, "%", "0.1", false, {}}, // P7.45
    {false, 0xF7, 46, 0, 3000, "%", "0.1", false, {}}, // P7.46
    {false, 0xF7, 49, 0, 65535, "", "", false, {}}, // P7.49
    {false, 0xF7, 50, 0, 0, "", "Hex", false, kOptInvalidValid}, // P7.50
    {false, 0xF7, 51, 0, 65000, "h", "", false, {}}, // P7.51
    {false, 0xF7, 53, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P7.53
    {false, 0xF7, 54, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P7.54
    {false, 0xF7, 55, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P7.55
    {false, 0xF7, 56, 0, 1000, "%", "0.1", false, {}}, // P7.56
    {false, 0xF7, 57, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P7.57
    {false, 0xF7, 58, 0, 1000, "%", "0.1", false, {}}, // P7.58
    {false, 0xF7, 59, 0, 3000, "%", "0.1", false, {}}, // P7.59
    {false, 0xF7, 60, 1, 60000, "s", "0.01", false, {}}, // P7.60
    {false, 0xF7, 61, 0, 3000, "%", "0.1", false, {}}, // P7.61
    {false, 0xF7, 62, 0, 500, "ms", "", false, {}}, // P7.62
    {false, 0xF7, 63, 0, 3000, "%", "0.1", false, {}}, // P7.63
    {false, 0xF7, 64, 0, 3000, "%", "0.1", false, {}}, // P7.64
    {false, 0xF7, 65, 0, 0, "", "Bit", false, kOptLedRunDisplay2}, // P7.65
    {false, 0xF7, 67, 0, 1000, "V", "0.01", false, {}}, // P7.67
    {false, 0xF7, 68, lowerRef(0xF743), 1000, "V", "0.01", false, {}}, // P7.68
    {false, 0xF7, 69, 0, 100, "℃", "", false, {}}, // P7.69
    {false, 0xF7, 70, 0, 2000, "%", "0.1", false, {}}, // P7.70
    {false, 0xF7, 71, 0, 2000, "%", "0.1", false, {}}, // P7.71
    {false, 0xF7, 75, 0, 0, "", "Dec", false, kOptGroupDisplay}, // P7.75
    {false, 0xF7, 76, 0, 2000, "%", "0.1", false, {}}, // P7.76
    {false, 0xF7, 80, 0, 0, "", "Hex", false, kOptInvalidValid}, // P7.80
    {false, 0xF7, 81, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P7.81
    {true, 0xF8, 0, 0, 0, "", "", false, {}}, // P8 Communication parameters
    {false, 0xF8, 0, 0, 0, "", "Hex", false, DRV_RX650_opt_baud}, // P8.00
    {false, 0xF8, 1, 0, 0, "", "Hex", false, kOptDataFormat}, // P8.01
    {false, 0xF8, 2, 0, 247, "", "", false, {}}, // P8.02
    {false, 0xF8, 3, 0, 20, "ms", "", false, {}}, // P8.03
    {false, 0xF8, 4, 0, 600, "s", "0.1", false, {}}, // P8.04
    {false, 0xF8, 5, 0, 0, "", "Hex", false, kOptProtocol}, // P8.05
    {false, 0xF8, 11, 0, 0, "", "Hex", false, kOptBusProtocol}, // P8.11
    {true, 0xF9, 0, 0, 0, "", "", false, {}}, // P9 Fault and Protection
    {false, 0xF9, 0, 0, 0, "", "Hex", false, kOptInvalidValid}, // P9.00
    {false, 0xF9, 1, 20, 1000, "", "0.01", false, {}}, // P9.01
    {false, 0xF9, 2, 50, 100, "%", "", false, {}}, // P9.02
    {false, 0xF9, 3, 0, 100, "", "", false, {}}, // P9.03
    {false, 0xF9, 4, 6500, 8000, "V", "0.1", false, {}}, // P9.04
    {false, 0xF9, 5, 0, 100, "", "", false, {}}, // P9.05
    {false, 0xF9, 6, 100, 200, "%", "", false, {}}, // P9.06
    {false, 0xF9, 7, 50, 200, "%", "", false, {}}, // P9.07
    {false, 0xF9, 8, 0, 100, "V", "", false, {}}, // P9.08
    {false, 0xF9, 11, 0, 20, "", "", false, {}}, // P9.11
    {false, 0xF9, 12, 0, 0, "", "Hex", false, kOptFaultRelayAction}, // P9.12
    {false, 0xF9, 13, 1, 1000, "s", "0.1", false, {}}, // P9.13
    {false, 0xF9, 14, 0, 0, "", "Hex", false, kOptInvalidValid}, // P9.14
    {false, 0xF9, 15, 0, 0, "", "Hex", false, kOptInvalidValid}, // P9.15
    {false, 0xF9, 16, 0, 0, "", "Hex", false, kOptInvalidValid}, // P9.16
    {false, 0xF9, 17, 0, 0, "", "Hex", false, kOptUndervoltageReset}, // P9.17
    {false, 0xF9, 18, 0, 0, "", "Hex", false, kOptOvervoltageSuppression}, // P9.18
    {false, 0xF9, 19, 0, 0, "", "Hex", false, kOptOverexcitation}, // P9.19
    {false, 0xF9, 20, 650, 800, "V", "", false, {}}, // P9.20
    {false, 0xF9, 22, 0, 0, "", "Dec", false, kOptFaultAction1}, // P9.22
    {false, 0xF9, 23, 0, 0, "", "Dec", false, kOptFaultAction2}, // P9.23
    {false, 0xF9, 24, 0, 0, "", "Dec", false, kOptFaultAction3}, // P9.24
    {false, 0xF9, 26, 0, 0, "", "Hex", false, kOptFaultRunFrequency}, // P9.26
    {false, 0xF9, 27, 0, 1000, "%", "0.1", true, {}}, // P9.27
    {false, 0xF9, 28, 0, 0, "", "Hex", false, kOptInvalidValid}, // P9.28
    {false, 0xF9, 29, 0, 1000, "%", "0.1", false, {}}, // P9.29
    {false, 0xF9, 30, 0, 600, "s", "0.1", false, {}}, // P9.30
    {false, 0xF9, 31, 0, 500, "%", "0.1", false, {}}, // P9.31
    {false, 0xF9, 32, 0, 600, "s", "0.1", false, {}}, // P9.32
    {false, 0xF9, 33, 0, 500, "%", "0.1", false, {}}, // P9.33
    {false, 0xF9, 34, 0, 600, "s", "0.1", false, {}}, // P9.34
    {false, 0xF9, 35, 100, 200, "%", "", false, {}}, // P9.35
    {false, 0xF9, 36, 0, upperRef(0xF925), "℃", "", false, {}}, // P9.36
    {false, 0xF9, 37, 0, 200, "℃", "", false, {}}, // P9.37
    {false, 0xF9, 38, 0, 0, "", "Hex", false, kOptTemperatureSensor}, // P9.38
    {true, 0xFA, 0, 0, 0, "", "", false, {}}, // PA PID function
    {false, 0xFA, 0, 0, 0, "", "Hex", false, kOptPidSetSource}, // PA.00
    {false, 0xFA, 1, 0, 1000, "%", "0.1", true, {}}, // PA.01
    {false, 0xFA, 2, 0, 65000, "s", "0.01", false, {}}, // PA.02
    {false, 0xFA, 3, 0, 0, "", "Hex", false, kOptPidFeedbackSource}, // PA.03
    {false, 0xFA, 4, 0, 0, "", "Hex", false, kOptPidDirection}, // PA.04
    {false, 0xFA, 5, 0, 65535, "", "", false, {}}, // PA.05
    {false, 0xFA, 6, 0, 1000, "", "0.1", false, {}}, // PA.06
    {false, 0xFA, 7, 1, 1000, "s", "0.01", false, {}}, // PA.07
    {false, 0xFA, 8, 0, 10000, "s", "0.001", false, {}}, // PA.08
    {false, 0xFA, 9, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // PA.09
    {false, 0xFA, 10, 0, 1000, "%", "0.1", false, {}}, // PA.10
    {false, 0xFA, 11, 0, 10000, "%", "0.01", false, {}}, // PA.11
    {false, 0xFA, 12, 0, 6000, "s", "0.01", false, {}}, // PA.12
    {false, 0xFA, 13, 0, 1000, "%", "0.1", false, {}}, // PA.13
    {false, 0xFA, 14, 0, 200, "s", "0.1", false, {}}, // PA.14
    {false, 0xFA, 18, 0, 1000, "", "0.1", false, {}}, // PA.18
    {false, 0xFA, 19, 1, 1000, "s", "0.01", false, {}}, // PA.19
    {false, 0xFA, 20, 0, 10000, "s", "0.001", false, {}}, // PA.20
    {false, 0xFA, 21, 0, 0, "", "Hex", false, kOptPidSwitching}, // PA.21
    {false, 0xFA, 22, 0, upperRef(0xFA17), "%", "0.1", false, {}}, // PA.22
    {false, 0xFA, 23, lowerRef(0xFA16), 1000, "%", "0.1", false, {}}, // PA.23
    {false, 0xFA, 24, 0, 1000, "%", "0.1", true, {}}, // PA.24
    {false, 0xFA, 25, 0, 65000, "s", "0.01", false, {}}, // PA.25
    {false, 0xFA, 26, 0, 10000, "%", "0.01", false, {}}, // PA.26
    {false, 0xFA, 27, 0, 10000, "%", "0.01", false, {}}, // PA.27
    {false, 0xFA, 28, 0, 0, "", "Hex", false, kOptPidIntegral}, // PA.28
    {false, 0xFA, 29, 0, 0, "", "Hex", false, kOptPidAtStop}, // PA.29
    {true, 0xFB, 0, 0, 0, "", "", false, {}}, // PB Swing Frequency, Fixed Length and Count
    {false, 0xFB, 0, 0, 0, "", "Hex", false, kOptSwingMode}, // PB.00
    {false, 0xFB, 1, 0, 1000, "%", "0.1", false, {}}, // PB.01
    {false, 0xFB, 2, 0, 500, "%", "0.1", false, {}}, // PB.02
    {false, 0xFB, 3, 1, 30000, "s", "0.1", false, {}}, // PB.03
    {false, 0xFB, 4, 1, 1000, "%", "0.1", false, {}}, // PB.04
    {false, 0xFB, 5, 0, 65535, "m", "", false, {}}, // PB.05
    {false, 0xFB, 6, 0, 65535, "m", "", false, {}}, // PB.06
    {false, 0xFB, 7, 1, 60000, "", "0.1", false, {}}, // PB.07
    {false, 0xFB, 8, 1, 65535, "", "", false, {}}, // PB.08
    {false, 0xFB, 9, 1, upperRef(0xFB08), "", "", false, {}}, // PB.09
    {true, 0xFC, 0, 0, 0, "", "", false, {}}, // PC Multi-segment instruction and simple PLC function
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
    {false, 0xFC, 51, 0, 0, "", "Hex", false, kOptMultiSpeedPriority}, // PC.51
    {false, 0xFC, 52, 0, 0, "", "Hex", false, kOptAccelerationTimeChoice}, // PC.52
    {false, 0xFC, 53, 0, 0, "", "Hex", false, DRV_RX650_opt_multi_speed_unit}, // PC.53
    {false, 0xFC, 55, 0, 0, "", "Hex", false, kOptMultiSpeed0Source}, // PC.55
    {true, 0xFD, 0, 0, 0, "", "", false, {}}, // PD Torque control
    {false, 0xFD, 0, 0, 0, "", "Hex", false, kOptTorqueSource}, // PD.00
    {false, 0xFD, 1, -2000, 2000, "%", "0.1", true, {}}, // PD.01
    {false, 0xFD, 3, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // PD.03
    {false, 0xFD, 4, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // PD.04
    {false, 0xFD, 6, 0, 10000, "s", "0.001", false, {}}, // PD.06
    {false, 0xFD, 7, 0, 65000, "s", "0.01", false, {}}, // PD.07
    {false, 0xFD, 8, 0, 65000, "s", "0.01", false, {}}, // PD.08
    {false, 0xFD, 10, 0, 0, "", "Hex", false, kOptSpeedTorqueMode}, // PD.10
    {true, 0xFE, 0, 0, 0, "", "", false, {}}, // PE AI multi-point curve setting
    {false, 0xFE, 0, -1000, 1000, "V", "0.01", true, {}}, // PE.00
    {false, 0xFE, 1, -1000, 1000, "%", "0.1", true, {}}, // PE.01
    {false, 0xFE, 2, lowerRef(0xFE00), upperRef(0xFE04), "V", "0.01", true, {}}, // PE.02
    {false, 0xFE, 3, -1000, 1000, "%", "0.1", true, {}}, // PE.03
    {false, 0xFE, 4, lowerRef(0xFE02), 1000, "V", "0.01", true, {}}, // PE.04
    {false, 0xFE, 5, -1000, 1000, "%", "0.1", true, {}}, // PE.05
    {false, 0xFE, 6, lowerRef(0xFE04), 1000, "V", "0.01", true, {}}, // PE.06
    {false, 0xFE, 7, -1000, 1000, "%", "0.1", true, {}}, // PE.07
    {false, 0xFE, 8, -1000, 1000, "V", "0.01", true, {}}, // PE.08
    {false, 0xFE, 9, -1000, 1000, "%", "0.1", true, {}}, // PE.09
    {false, 0xFE, 10, lowerRef(0xFE08), upperRef(0xFE0C), "V", "0.01", true, {}}, // PE.10
    {false, 0xFE, 11, -1000, 1000, "%", "0.1", true, {}}, // PE.11
    {false, 0xFE, 12, lowerRef(0xFE0A), 1000, "V", "0.01", true, {}}, // PE.12
    {false, 0xFE, 13, -1000, 1000, "%", "0.1", true, {}}, // PE.13
    {false, 0xFE, 14, lowerRef(0xFE0C), 1000, "V", "0.01", true, {}}, // PE.14
    {false, 0xFE, 15, -1000, 1000, "%", "0.1", true, {}}, // PE.15
    {false, 0xFE, 24, -1000, 1000, "%", "0.1", true, {}}, // PE.24
    {false, 0xFE, 25, 0, 1000, "%", "0.1", false, {}}, // PE.25
    {false, 0xFE, 26, -1000, 1000, "%", "0.1", true, {}}, // PE.26
    {false, 0xFE, 27, 0, 1000, "%", "0.1", false, {}}, // PE.27
    {true, 0xA0, 0, 0, 0, "", "", false, {}}, // A0 Second motor parameter setting
    {false, 0xA0, 0, 0, 0, "", "Hex", false, kOptMotorSelection}, // A0.00
    {false, 0xA0, 1, 0, 0, "", "Hex", false, kOptMotor2Control}, // A0.01
    {false, 0xA0, 2, 0, 0, "", "Hex", false, kOptMotor2Acceleration}, // A0.02
    {true, 0xA1, 0, 0, 0, "", "", false, {}}, // A1 Second Motor Parameters
    {false, 0xA1, 0, 0, 0, "", "Hex", false, kOptMotor2Tuning}, // A1.00
    {false, 0xA1, 1, 1, 10000, "kW", "0.1", false, {}}, // A1.01
    {false, 0xA1, 2, 1, 2000, "V", "", false, {}}, // A1.02
    {false, 0xA1, 4, 1, 65535, "A", "0.1", false, {}}, // A1.04
    {false, 0xA1, 5, 100, upperRef(0xF00E), "Hz", "0.01", false, {}}, // A1.05
    {false, 0xA1, 6, 1, 65535, "rpm", "", false, {}}, // A1.06
    {false, 0xA1, 7, 1, upperRef(0xA104), "A", "0.1", false, {}}, // A1.07
    {false, 0xA1, 8, 1, 65535, "Ω", "0.001", false, {}}, // A1.08
    {false, 0xA1, 9, 1, 65535, "Ω", "0.001", false, {}}, // A1.09
    {false, 0xA1, 10, 1, 65535, "mH", "0.1", false, {}}, // A1.10
    {false, 0xA1, 11, 1, 65535, "mH", "0.01", false, {}}, // A1.11
    {false, 0xA1, 12, 1, 65000, "s", "0.1", false, {}}, // A1.12
    {false, 0xA1, 13, 1, 65000, "s", "0.1", false, {}}, // A1.13
    {true, 0xA2, 0, 0, 0, "", "", false, {}}, // A2 Second motor VF parameter setting
    {false, 0xA2, 0, 0, 300, "%", "0.1", false, {}}, // A2.00
    {false, 0xA2, 2, 0, 100, "", "", false, {}}, // A2.02
    {true, 0xA3, 0, 0, 0, "", "", false, {}}, // A3 Second motor vector control parameters
    {false, 0xA3, 0, 0, 60000, "Hz", "0.01", false, {}}, // A3.00
    {false, 0xA3, 2, lowerRef(0xA300), upperRef(0xF00E), "Hz", "0.01", false, {}}, // A3.02
    {false, 0xA3, 4, 1, 100, "", "", false, {}}, // A3.04
    {false, 0xA3, 5, 1, 1000, "s", "0.01", false, {}}, // A3.05
    {false, 0xA3, 6, 1, 100, "", "", false, {}}, // A3.06
    {false, 0xA3, 7, 1, 1000, "s", "0.01", false, {}}, // A3.07
    {false, 0xA3, 8, 0, 0, "", "Hex", false, kOptIntegralSeparation}, // A3.08
    {false, 0xA3, 11, 0, 60000, "", "", false, {}}, // A3.11
    {false, 0xA3, 12, 0, 60000, "", "", false, {}}, // A3.12
    {false, 0xA3, 13, 0, 60000, "", "", false, {}}, // A3.13
    {false, 0xA3, 14, 0, 60000, "", "", false, {}}, // A3.14
    {false, 0xA3, 15, 0, 200, "", "", false, {}}, // A3.15
    {false, 0xA3, 16, 50, 200, "%", "", false, {}}, // A3.16
    {false, 0xA3, 17, 50, 200, "%", "", false, {}}, // A3.17
    {false, 0xA3, 18, 0, 100, "s", "0.001", false, {}}, // A3.18
    {false, 0xA3, 19, 0, 100, "s", "0.001", false, {}}, // A3.19
    {false, 0xA3, 20, 0, 0, "", "Hex", false, kOptMotor2DriveTorqueLimitSource}, // A3.20
    {false, 0xA3, 21, 0, 2000, "%", "0.1", false, {}}, // A3.21
    {false, 0xA3, 22, 0, 0, "", "Hex", false, kOptMotor2BrakeTorqueLimitSource}, // A3.22
    {false, 0xA3, 23, 0, 2000, "%", "0.1", false, {}}, // A3.23
    {true, 0xB0, 0, 0, 0, "", "", false, {}}, // B0 System parameters
    {false, 0xB0, 0, 0, 0, "", "Hex", false, kOptReadOnly}, // B0.00
    {false, 0xB0, 4, 0, 0, "", "Hex", false, kOptVectorFrequencyDisplay}, // B0.04
    {true, 0xB1, 0, 0, 0, "", "", false, {}}, // B1 User function code customization
    {false, 0xB1, 0, 0, 0, "", "Hex", false, kOptClearCustomCodes}, // B1.00
    {false, 0xB1, 1, 0, 65535, "", "", false, {}}, // B1.01
    {false, 0xB1, 2, 0, 65535, "", "", false, {}}, // B1.02
    {false, 0xB1, 3, 0, 65535, "", "", false, {}}, // B1.03
    {false, 0xB1, 4, 0, 65535, "", "", false, {}}, // B1.04
    {false, 0xB1, 5, 0, 65535, "", "", false, {}}, // B1.05
    {false, 0xB1, 6, 0, 65535, "", "", false, {}}, // B1.06
    {false, 0xB1, 7, 0, 65535, "", "", false, {}}, // B1.07
    {false, 0xB1, 8, 0, 65535, "", "", false, {}}, // B1.08
    {false, 0xB1, 9, 0, 65535, "", "", false, {}}, // B1.09
    {false, 0xB1, 10, 0, 65535, "", "", false, {}}, // B1.10
    {false, 0xB1, 11, 0, 65535, "", "", false, {}}, // B1.11
    {false, 0xB1, 12, 0, 65535, "", "", false, {}}, // B1.12
    {false, 0xB1, 13, 0, 65535, "", "", false, {}}, // B1.13
    {false, 0xB1, 14, 0, 65535, "", "", false, {}}, // B1.14
    {false, 0xB1, 15, 0, 65535, "", "", false, {}}, // B1.15
    {false, 0xB1, 16, 0, 65535, "", "", false, {}}, // B1.16
    {false, 0xB1, 17, 0, 65535, "", "", false, {}}, // B1.17
    {false, 0xB1, 18, 0, 65535, "", "", false, {}}, // B1.18
    {false, 0xB1, 19, 0, 65535, "", "", false, {}}, // B1.19
    {false, 0xB1, 20, 0, 65535, "", "", false, {}}, // B1.20
    {false, 0xB1, 21, 0, 65535, "", "", false, {}}, // B1.21
    {false, 0xB1, 22, 0, 65535, "", "", false, {}}, // B1.22
    {false, 0xB1, 23, 0, 65535, "", "", false, {}}, // B1.23
    {false, 0xB1, 24, 0, 65535, "", "", false, {}}, // B1.24
    {false, 0xB1, 25, 0, 65535, "", "", false, {}}, // B1.25
    {false, 0xB1, 26, 0, 65535, "", "", false, {}}, // B1.26
    {false, 0xB1, 27, 0, 65535, "", "", false, {}}, // B1.27
    {false, 0xB1, 28, 0, 65535, "", "", false, {}}, // B1.28
    {false, 0xB1, 29, 0, 65535, "", "", false, {}}, // B1.29
    {false, 0xB1, 30, 0, 65535, "", "", false, {}}, // B1.30
    {false, 0xB1, 31, 0, 65535, "", "", false, {}}, // B1.31
    {true, 0xB2, 0, 0, 0, "", "", false, {}}, // B2 Optimize control parameters
    {false, 0xB2, 0, 0, 0, "", "Hex", false, kOptDeadTimeCompensation}, // B2.00
    {false, 0xB2, 1, 0, 0, "", "Hex", false, kOptPwmMethod}, // B2.01
    {false, 0xB2, 2, 0, 0, "", "Hex", false, kOptPwmSegments}, // B2.02
    {false, 0xB2, 3, 0, 0, "", "Hex", false, kOptInvalidValid}, // B2.03
    {false, 0xB2, 4, 600, 800, "V", "", false, {}}, // B2.04
    {false, 0xB2, 5, 2000, 4800, "V", "0.1", false, {}}, // B2.05
    {false, 0xB2, 6, 0, 10, "", "", false, {}}, // B2.06
    {false, 0xB2, 7, 0, 0, "", "Hex", false, kOptZeroHzMode}, // B2.07
    {false, 0xB2, 8, 0, 0, "", "Hex", false, kOptLowFrequencyCarrier}, // B2.08
    {true, 0xB3, 0, 0, 0, "", "", false, {}}, // B3 AIAO correction parameters
    {false, 0xB3, 0, 0, 10000, "V", "0.001", false, {}}, // B3.00
    {false, 0xB3, 1, 0, 10000, "V", "0.001", false, {}}, // B3.01
    {false, 0xB3, 2, 0, 10000, "V", "0.001", false, {}}, // B3.02
    {false, 0xB3, 3, 0, 10000, "V", "0.001", false, {}}, // B3.03
    {false, 0xB3, 4, 0, 10000, "V", "0.001", false, {}}, // B3.04
    {false, 0xB3, 5, 0, 10000, "V", "0.001", false, {}}, // B3.05
    {false, 0xB3, 6, 0, 10000, "V", "0.001", false, {}}, // B3.06
    {false, 0xB3, 7, 0, 10000, "V", "0.001", false, {}}, // B3.07
    {false, 0xB3, 12, 0, 10000, "V", "0.001", true, {}}, // B3.12
    {false, 0xB3, 13, 0, 10000, "V", "0.001", true, {}}, // B3.13
    {false, 0xB3, 14, 0, 10000, "V", "0.001", true, {}}, // B3.14
    {false, 0xB3, 15, 0, 10000, "V", "0.001", true, {}}, // B3.15
    {false, 0xB3, 16, 0, 10000, "V", "0.001", true, {}}, // B3.16
    {false, 0xB3, 17, 0, 10000, "V", "0.001", true, {}}, // B3.17
    {false, 0xB3, 18, 0, 10000, "V", "0.001", true, {}}, // B3.18
    {false, 0xB3, 19, 0, 10000, "V", "0.001", true, {}}, // B3.19
    {true, 0xB4, 0, 0, 0, "", "", false, {}}, // B4 Master-slave control parameters
    {false, 0xB4, 0, 0, 0, "", "Hex", false, kOptInvalidValid}, // B4.00
    {false, 0xB4, 1, 0, 0, "", "Hex", false, kOptMasterSlave}, // B4.01
    {false, 0xB4, 2, 0, 0, "", "Hex", false, kOptHostFrequency}, // B4.02
    {false, 0xB4, 3, 0, 0, "", "Hex", false, kOptSlaveFollow}, // B4.03
    {false, 0xB4, 4, 0, 60000, "%", "0.01", false, {}}, // B4.04
    {false, 0xB4, 5, 0, 60000, "%", "0.01", false, {}}, // B4.05
    {false, 0xB4, 6, -5000, 5000, "%", "0.01", true, {}}, // B4.06
    {false, 0xB4, 7, 0, 1000, "Hz", "0.01", false, {}}, // B4.07
    {false, 0xB4, 8, 0, 100, "s", "0.1", false, {}}, // B4.08
    {true, 0xB5, 0, 0, 0, "", "", false, {}}, // B5 Brake function parameters
    {false, 0xB5, 0, 0, 0, "", "Hex", false, kOptInvalidValid}, // B5.00
    {false, 0xB5, 1, 0, 5000, "ms", "", false, {}}, // B5.01
    {false, 0xB5, 2, 0, 5000, "ms", "", false, {}}, // B5.02
    {false, 0xB5, 3, 0, 2000, "Hz", "0.01", false, {}}, // B5.03
    {false, 0xB5, 4, 0, 2000, "Hz", "0.01", false, {}}, // B5.04
    {false, 0xB5, 5, 0, 2000, "Hz", "0.01", false, {}}, // B5.05
    {false, 0xB5, 6, 0, 2000, "Hz", "0.01", false, {}}, // B5.06
    {false, 0xB5, 7, 0, 200, "%", "", false, {}}, // B5.07
    {false, 0xB5, 8, 0, 200, "s", "0.1", false, {}}, // B5.08
    {false, 0xB5, 9, 0, 200, "s", "0.1", false, {}}, // B5.09
    {false, 0xB5, 10, 500, 2000, "%", "0.1", false, {}}, // B5.10
    {false, 0xB5, 11, 0, 0, "", "Hex", false, kOptBrakeStop}, // B5.11
    {false, 0xB5, 12, 0, 0, "", "Hex", false, kOptBrakeOpen}, // B5.12
    {false, 0xB5, 13, 0, 0, "", "Hex", false, kOptInvalidValid}, // B5.13
    {false, 0xB5, 14, 0, 5000, "Hz", "0.01", false, {}}, // B5.14
    {false, 0xB5, 15, 0, 5000, "Hz", "0.01", false, {}}, // B5.15
    {false, 0xB5, 16, 0, 0, "", "Hex", false, kOptElevatorEmergency}, // B5.16
    {false, 0xB5, 17, 0, 1000, "Hz", "0.01", false, {}}, // B5.17
    {false, 0xB5, 18, 0, 1000, "Hz", "0.01", false, {}}, // B5.18
    {false, 0xB5, 19, 0, 600, "s", "0.1", false, {}}, // B5.19
    {false, 0xB5, 20, 0, 600, "s", "0.1", false, {}}, // B5.20
    {true, 0xB6, 0, 0, 0, "", "", false, {}}, // B6 Sleep wakeup function parameters
    {false, 0xB6, 0, 0, 0, "", "Hex", false, kOptInvalidValid}, // B6.00
    {false, 0xB6, 1, 0, upperRef(0xB607), "Hz", "0.01", false, {}}, // B6.01
    {false, 0xB6, 2, 0, 36000, "s", "0.1", false, {}}, // B6.02
    {false, 0xB6, 3, 0, 1000, "%", "0.1", true, {}}, // B6.03
    {false, 0xB6, 4, 0, 36000, "s", "0.1", false, {}}, // B6.04
    {false, 0xB6, 5, 0, 0, "", "Hex", false, kOptSleepOutput}, // B6.05
    {false, 0xB6, 7, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // B6.07
    {true, 0xC1, 0, 0, 0, "", "", false, {}}, // C1 Tension control function parameters
    {false, 0xC1, 0, 0, 0, "", "Hex", false, kOptTensionMode}, // C1.00
    {false, 0xC1, 1, 0, 0, "", "Hex", false, kOptWindingDirection}, // C1.01
    {false, 0xC1, 2, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // C1.02
    {false, 0xC1, 3, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // C1.03
    {false, 0xC1, 4, 1, 65000, "", "0.001", false, {}}, // C1.04
    {false, 0xC1, 5, 0, 0, "", "Hex", false, kOptTensionSource}, // C1.05
    {false, 0xC1, 6, 0, upperRef(0xC107), "N", "", false, {}}, // C1.06
    {false, 0xC1, 7, 1, 60000, "N", "", false, {}}, // C1.07
    {false, 0xC1, 8, 0, 0, "", "Hex", false, kOptDiameterMethod}, // C1.08
    {false, 0xC1, 9, 1, 10000, "mm", "", false, {}}, // C1.09
    {false, 0xC1, 10, 1, upperRef(0xC109), "mm", "", false, {}}, // C1.10
    {false, 0xC1, 11, 0, 0, "", "Hex", false, kOptInitialDiameter}, // C1.11
    {false, 0xC1, 12, 1, upperRef(0xC109), "mm", "", false, {}}, // C1.12
    {false, 0xC1, 13, 1, upperRef(0xC109), "mm", "", false, {}}, // C1.13
    {false, 0xC1, 14, 1, upperRef(0xC109), "mm", "", false, {}}, // C1.14
    {false, 0xC1, 15, 1, upperRef(0xC109), "mm", "", false, {}}, // C1.15
    {false, 0xC1, 16, 0, 10000, "s", "0.001", false, {}}, // C1.16
    {false, 0xC1, 17, 0, 1000, "mm", "0.1", false, {}}, // C1.17
    {false, 0xC1, 18, 0, 1000, "mm", "0.1", false, {}}, // C1.18
    {false, 0xC1, 19, 0, 0, "", "Hex", false, kOptDiameterReset}, // C1.19
    {false, 0xC1, 20, 1, upperRef(0xC109), "mm", "", false, {}}, // C1.20
    {false, 0xC1, 21, 0, 0, "", "Hex", false, kOptThicknessSelection}, // C1.21
    {false, 0xC1, 22, 1, 10000, "mm", "0.01", false, {}}, // C1.22
    {false, 0xC1, 23, 1, upperRef(0xC116), "mm", "0.01", false, {}}, // C1.23
    {false, 0xC1, 24, 1, upperRef(0xC116), "mm", "0.01", false, {}}, // C1.24
    {false, 0xC1, 25, 1, upperRef(0xC116), "mm", "0.01", false, {}}, // C1.25
    {false, 0xC1, 26, 1, upperRef(0xC116), "mm", "0.01", false, {}}, // C1.26
    {false, 0xC1, 27, 0, 0, "", "Hex", false, kOptLapSource}, // C1.27
    {false, 0xC1, 28, 1, 60000, "", "", false, {}}, // C1.28
    {false, 0xC1, 29, 1, 10000, "", "", false, {}}, // C1.29
    {false, 0xC1, 30, 0, 0, "", "Hex", false, kOptLineSpeedSource}, // C1.30
    {false, 0xC1, 31, 1, 65000, "m/min", "0.1", false, {}}, // C1.31
    {false, 0xC1, 33, 0, 2000, "Hz", "0.01", false, {}}, // C1.33
    {false, 0xC1, 34, 0, 1000, "s", "0.1", false, {}}, // C1.34
    {false, 0xC1, 35, 0, 0, "", "Hex", false, kOptInertiaIdentification}, // C1.35
    {false, 0xC1, 36, 0, 200, "%", "", false, {}}, // C1.36
    {false, 0xC1, 37, 0, 10000, "", "0.001", false, {}}, // C1.37
    {false, 0xC1, 38, 1, 30000, "kg/m³", "", false, {}}, // C1.38
    {false, 0xC1, 39, 1, 10000, "mm", "", false, {}}, // C1.39
    {false, 0xC1, 40, 0, 200, "%", "", false, {}}, // C1.40
    {false, 0xC1, 41, 0, 500, "%", "0.1", false, {}}, // C1.41
    {false, 0xC1, 42, 0, 500, "%", "0.1", false, {}}, // C1.42
    {false, 0xC1, 43, 0, 500, "Hz", "0.01", false, {}}, // C1.43
    {false, 0xC1, 44, 0, 500, "%", "0.1", false, {}}, // C1.44
    {false, 0xC1, 45, 0, 1000, "%", "0.1", false, {}}, // C1.45
    {false, 0xC1, 46, 0, 1000, "%", "0.1", false, {}}, // C1.46
    {false, 0xC1, 48, 0, 0, "", "Hex", false, kOptTaperMode}, // C1.48
    {false, 0xC1, 49, 0, 0, "", "Hex", false, kOptTaperSource}, // C1.49
    {false, 0xC1, 50, 0, 1000, "%", "0.1", false, {}}, // C1.50
    {false, 0xC1, 51, -1000, 1000, "%", "0.1", true, {}}, // C1.51
    {false, 0xC1, 52, 1, upperRef(0xC136), "mm", "", false, {}}, // C1.52
    {false, 0xC1, 53, 0, 1000, "%", "0.1", false, {}}, // C1.53
    {false, 0xC1, 54, 1, upperRef(0xC109), "mm", "", false, {}}, // C1.54
    {false, 0xC1, 55, 0, 1000, "%", "0.1", false, {}}, // C1.55
    {false, 0xC1, 56, 0, 0, "", "Hex", false, kOptBreakDetection}, // C1.56
    {false, 0xC1, 57, 0, 5000, "Hz", "0.01", false, {}}, // C1.57
    {false, 0xC1, 58, 0, 1000, "%", "0.1", false, {}}, // C1.58
    {false, 0xC1, 59, 0, 600, "s", "0.1", false, {}}, // C1.59
    {false, 0xC1, 60, 0, 200, "%", "", false, {}}, // C1.60
    {false, 0xC1, 61, 0, 0, "", "Hex", false, kOptPreDriveTorqueLimit}, // C1.61
    {false, 0xC1, 62, 0, 200, "%", "", false, {}}, // C1.62
    {false, 0xC1, 63, 0, 0, "", "Hex", false, kOptInvalidValid}, // C1.63
    {false, 0xC1, 64, 0, 1000, "s", "0.1", false, {}}, // C1.64
    {false, 0xC1, 65, 0, 0, "", "Hex", false, kOptInvalidValid}, // C1.65
    {false, 0xC1, 66, 0, 0, "", "Hex", false, kOptInitialTorqueSource}, // C1.66
    {false, 0xC1, 67, -2000, 2000, "%", "0.1", true, {}}, // C1.67
    {false, 0xC1, 68, 0, 0, "", "Hex", false, kOptInvalidValid}, // C1.68
    {false, 0xC1, 69, 0, 5000, "Hz", "0.01", false, {}}, // C1.69
    {false, 0xC1, 70, 0, 10000, "kHz", "0.01", false, {}}, // C1.70
    {false, 0xC1, 71, 0, 600, "s", "0.1", false, {}}, // C1.71
};

// Each row gives a monitor name, a register address and a scale string in the same form as Types.
// Bus voltage at 0x1003 with "0.1" shows a raw 5400 as 540.0 V. The U0 rows sit at 0x7000 plus the
// number and the U1 rows at 0x7100 plus the number: U1-47 is 0x712F, since 0x2F is 47. Names
// repeat, as at 0x1011 and 0x101A, and some end in spaces that belong to the text. Only the
// address tells such rows apart.
constexpr DisplayLit kDisplay[] = {
    {"Null", 0x0000, ""},
    {"Communication set value", 0x1000, "0.01"},
    {"Set frequency", 0x1001, "0.01"},
    {"Runing frequency", 0x1002, "0.01"},
    {"Bus voltage", 0x1003, "0.1"},
    {"output voltage", 0x1004, "0.1"},
    {"Output current ", 0x1005, "0.1"},
    {"output power", 0x1006, "0.1"},
    {"DI input flag", 0x1007, ""},
    {"DO output flag", 0x1008, ""},
    {"PID setting", 0x1009, ""},
    {"PID feedback", 0x100A, ""},
    {"AI1 voltage", 0x100B, "0.01"},
    {"AI2 voltage", 0x100C, "0.01"},
    {"Ao1 output voltage", 0x100D, "0.01"},
    {"PLC step", 0x100E, ""},
    {"Speed", 0x100F, ""},
    {"Calculation value input", 0x1010, ""},
    {"Input pulse frequency", 0x1011, "0.01"},
    {"Feedback speed", 0x1012, "0.1"},
    {"Remaining running time ", 0x1013, "0.1"},
    {"AI1 voltage before calibration", 0x1014, "0.001"},
    {"AI2 voltage before calibration", 0x1015, "0.001"},
    {"Actual linear speed", 0x1016, ""},
    {"Load speed", 0x1017, ""},
    {"Current power-on time", 0x1018, ""},
    {"Current running time", 0x1019, "0.1"},
    {"Input pulse frequency", 0x101A, ""},
    {"Main frequency X display", 0x101B, "0.01"},
    {"Auxiliary frequency Y display", 0x101C, "0.01"},
    {"Target torque", 0x101D, "0.1"},
    {"Output torque", 0x101E, "0.1"},
    {"Output torque ", 0x101F, "0.1"},
    {"Torque upper limit", 0x1020, "0.1"},
    {"VF separation target voltage", 0x1021, ""},
    {"VF separate output voltage", 0x1022, ""},
    {"Reserved", 0x1023, ""},
    {"Motor 1\\2 indication", 0x1024, ""},
    {"Length value input", 0x1025, ""},
    {"AO2 output voltage", 0x1026, "0.01"},
    {"Inverter status", 0x1027, ""},
    {"Current fault", 0x1028, ""},
    {"U0-00 Last failure type", 0x7000, ""},
    {"U0-01 Last failure type", 0x7001, ""},
    {"U0-02 Types of first and second faults", 0x7002, ""},
    {"U0-03 Frequency of last failure", 0x7003, "0.01"},
    {"U0-04 Current at last fault ", 0x7004, "0.01"},
    {"U0-05 Bus voltage at last fault ", 0x7005, "0.1"},
    {"U0-06 Input terminal status at the last fault ", 0x7006, ""},
    {"U0-07 Output terminal status at the last fault ", 0x7007, ""},
    {"U0-08 Last fault inverter status", 0x7008, ""},
    {"U0-09 Running time at the last fault (starting time after power-on, minutes)", 0x7009, ""},
    {"U0-10 Running time at the last failure (time from running time, minutes)", 0x700A, ""},
    {"U0-13 Frequency at last failure ", 0x700D, "0.01"},
    {"U0-14 Current at previous fault ", 0x700E, "0.01"},
    {"U0-15 Bus voltage at previous fault ", 0x700F, "0.1"},
    {"U0-16 Input terminal at the previous fault ", 0x7010, ""},
    {"U0-17 Output terminal when the previous fault ", 0x7011, ""},
    {"U0-18 Last fault inverter status ", 0x7012, ""},
    {"U0-19 The running time of the previous fault (start timing after power-on, minutes)", 0x7013, ""},
    {"U0-20 Time of last failure (timed from runtime, minutes) ", 0x7014, ""},
    {"U0-21 reserved variable ", 0x7015, ""},
    {"U0-22 reserved variable ", 0x7016, ""},
    {"U0-23 The frequency of the first and second faults ", 0x7017, "0.01"},
    {"U0-24 Current at the first and second faults ", 0x7018, "0.01"},
    {"U0-25 Bus voltage at the first and second faults ", 0x7019, "0.1"},
    {"U0-26 Input terminal for the first and second faults ", 0x701A, ""},
    {"U0-27 Output terminal when the first and second faults ", 0x701B, ""},
    {"U0-28 Inverter status of previous and second faults ", 0x701C, ""},
    {"U0-29 The running time of the first and second faults (start timing after power-on, minutes)", 0x701D, ""},
    {"U0-30 The time of the first and second failures (timed from the running time, minutes)", 0x701E, ""},
    {"U1-00 Operating frequency (Hz)", 0x7100, "0.01"},
    {"U1-01 Set frequency (Hz)", 0x7101, "0.01"},
    {"U1-02 Bus voltage (V)", 0x7102, "0.1"},
    {"U1-03 Output voltage (V) ", 0x7103, ""},
    {"U1-04 Output current (A)", 0x7104, "0.1"},
    {"U1-05 Output power (Kw)", 0x7105, "0.1"},
    {"U1-06 DI input status, hexadecimal number", 0x7106, ""},
    {"U1-07 DO output status, hexadecimal number ", 0x7107, ""},
    {"U1-08 Voltage after AI1 correction ", 0x7108, "0.01"},
    {"U1-09 Voltage after AI2 correction ", 0x7109, "0.01"},
    {"U1-10 PID set value, PID set value (percentage)*PA-05 ", 0x710A, ""},
    {"U1-11 PID feedback, PID feedback value (percentage)*PA-05 ", 0x710B, ""},
    {"U1-12 Count value ", 0x710C, ""},
    {"U1-13 Length value ", 0x710D, ""},
    {"U1-14 Motor speed ", 0x710E, ""},
    {"U1-15 PLC stage, the current segment during multi-speed operation", 0x710F, ""},
    {"U1-16 PULSE pulse input frequency ", 0x7110, "0.01"},
    {"U1-17 Feedback speed, the actual operating frequency of the motor", 0x7111, "0.1"},
    {"U1-18 P7-38 Remaining time of timing time", 0x7112, "0.1"},
    {"U1-19 AI1 voltage before correction ", 0x7113, "0.001"},
    {"U1-20 Voltage before AI2 correction ", 0x7114, "0.001"},
    {"U1-21 DI5 high-speed pulse sampling line speed, refer to P7-71 for use", 0x7115, ""},
    {"U1-22 Load speed display (set load speed when stopped), refer to P7-31 for use", 0x7116, ""},
    {"U1-23 The power-on time ", 0x7117, ""},
    {"U1-24 This running time ", 0x7118, "0.1"},
    {"U1-25 PULSE pulse input frequency, different from U1-16 only in unit", 0x7119, ""},
    {"U1-26 Communication setting frequency value ", 0x711A, "0.01"},
    {"U1-27 Main frequency display ", 0x711B, "0.01"},
    {"U1-28 Auxiliary frequency display", 0x711C, "0.01"},
    {"U1-29 Target torque, take the motor rated torque as 100% ", 0x711D, "0.1"},
    {"U1-30 Output torque, take the motor rated torque as 100%", 0x711E, "0.1"},
    {"U1-31 Output torque, with the rated current of the inverter as 100%", 0x711F, "0.1"},
    {"U1-32 Torque upper limit, the rated current of the inverter is 100% ", 0x7120, "0.1"},
    {"U1-33 VF separation target voltage ", 0x7121, ""},
    {"U1-34 VF split output voltage ", 0x7122, ""},
    {"U1-35 Reserve", 0x7123, ""},
    {"U1-36 Motor serial number currently in use ", 0x7124, ""},
    {"U1-37 AO1 target voltage ", 0x7125, "0.01"},
    {"U1-38 AO2 target voltage ", 0x7126, "0.01"},
    {"U1-39 Inverter running status, 0: Stop, 1: Forward, 2: Reverse, 3: Fault", 0x7127, ""},
    {"U1-40 Inverter current fault ", 0x7128, ""},
    {"U1-41 Agent time remaining ", 0x7129, ""},
    {"U1-42 AC incoming line current ", 0x712A, "0.1"},
    {"U1-43 PLC current phase remaining time ", 0x712B, "0.1"},
    {"U1-47 Cumulative running time 1 (cumulative running time = U1-47 + U1-48)", 0x712F, ""},
    {"U1-48 Cumulative running time 2 (cumulative running time = U1-47 + U1-48)", 0x7130, ""},
    {"U1-50 Motor temperature", 0x7132, ""},
};

// Adding or removing a kCode row without a matching change to the language table stops the build
// here. The check compares only the two counts, so a name placed at the wrong position still
// compiles. std::size works because both are arrays of known bound.
static_assert(std::size(kCode) == std::size(DRV_RX750_language));

} // namespace

// Is the only object with external linkage in this file, so it is the one way other files reach
// kCode, kDisplay and the language table, which all have static storage. constinit forces constant
// initialization, so the profile is ready before any dynamic initializer in another file reads it.
extern constinit const ProfileLit DRV_RX750_lit{0x1002, 4, 6, 7, kCode, kDisplay, DRV_RX750_language};
