// Factory settings of a simulated RX210: a 1.5 kW drive with a 220 V motor,
// run commands and frequency from the panel until the link takes over.
#include "factory_sets.h"

namespace sim {

namespace {

// clang-format off
constexpr FactorySetting kSettings[] = {
    {0xF001, 2},    // P0-01 V/F control
    {0xF008, 5000}, // P0-08 preset 50.00 Hz, bounded by P0-12
    {0xF00A, 5000}, // P0-10 maximum 50.00 Hz
    {0xF00C, 5000}, // P0-12 upper limit 50.00 Hz, bounded by P0-10
    {0xF00F, 40},   // P0-15 carrier 4.0 kHz
    {0xF011, 100},  // P0-17 acceleration 10.0 s
    {0xF012, 100},  // P0-18 deceleration 10.0 s
    {0xF013, 1},    // P0-19 times in 0.1 s
    {0xF016, 2},    // P0-22 frequencies in 0.01 Hz
    {0xF101, 15},   // P1-01 1.5 kW
    {0xF102, 220},  // P1-02 220 V
    {0xF103, 650},  // P1-03 6.50 A
    {0xF104, 5000}, // P1-04 50.00 Hz
    {0xF105, 1440}, // P1-05 1440 rpm
    {0xF10A, 280},  // P1-10 no-load current 2.80 A, bounded by P1-03
    {0xF200, 30},   // P2-00 speed loop gain 1
    {0xF201, 50},   // P2-01 integral time 1 0.50 s
    {0xF205, 1000}, // P2-05 switchover frequency 2 10.00 Hz
    {0xF202, 500},  // P2-02 switchover frequency 1 5.00 Hz, bounded by P2-05
    {0xF203, 20},   // P2-03 speed loop gain 2
    {0xF204, 100},  // P2-04 integral time 2 1.00 s
    {0xF206, 100},  // P2-06 slip gain 100 %
    {0xF208, 64},   // P2-08 over-excitation gain
    {0xF20A, 1500}, // P2-10 torque upper limit 150.0 %
    {0xF20D, 2000}, // P2-13 excitation Kp
    {0xF20E, 1300}, // P2-14 excitation Ki
    {0xF20F, 2000}, // P2-15 torque Kp
    {0xF210, 1300}, // P2-16 torque Ki
    {0xF301, 20},   // P3-01 torque boost 2.0 %
    {0xF302, 2500}, // P3-02 boost cut-off 25.00 Hz
    {0xF30A, 64},   // P3-10 V/F over-excitation gain
    {0xF30B, 40},   // P3-11 oscillation suppression gain
    {0xF400, 1},    // P4-00 DI1 forward run
    {0xF401, 4},    // P4-01 DI2 forward jog
    {0xF402, 9},    // P4-02 DI3 fault reset
    {0xF403, 12},   // P4-03 DI4 multi-speed terminal 1
    {0xF404, 13},   // P4-04 DI5 multi-speed terminal 2
    {0xF40A, 10},   // P4-10 DI filter 0.010 s
    {0xF40C, 1000}, // P4-12 UP/DOWN 1.000 Hz/s
    {0xF40F, 1000}, // P4-15 curve 1 maximum input 10.00 V
    {0xF410, 1000}, // P4-16 curve 1 maximum setting 100.0 %
    {0xF411, 10},   // P4-17 AI1 filter 0.10 s
    {0xF414, 1000}, // P4-20 curve 2 maximum input 10.00 V
    {0xF415, 1000}, // P4-21 curve 2 maximum setting 100.0 %
    {0xF416, 10},   // P4-22 AI2 filter 0.10 s
    {0xF419, 1000}, // P4-25 curve 3 maximum input 10.00 V
    {0xF41A, 1000}, // P4-26 curve 3 maximum setting 100.0 %
    {0xF41B, 10},   // P4-27 AI3 filter 0.10 s
    {0xF41E, 5000}, // P4-30 pulse maximum input 50.00 kHz
    {0xF41F, 1000}, // P4-31 pulse maximum setting 100.0 %
    {0xF420, 10},   // P4-32 pulse filter 0.10 s
    {0xF421, 321},  // P4-33 AI1 curve 1, AI2 curve 2, AI3 curve 3
    {0xF502, 2},    // P5-02 relay: fault output
    {0xF509, 5000}, // P5-09 FMP maximum 50.00 kHz
    {0xF50B, 100},  // P5-11 AO gain 1.00
    {0xF602, 20},   // P6-02 speed tracking speed
    {0xF60D, 50},   // P6-13 stop DC braking current 50 %
    {0xF60F, 100},  // P6-15 brake utilization 100 %
    {0xF703, 31},   // P7-03 running: frequencies, bus voltage, output voltage and current
    {0xF705, 3},    // P7-05 stopped: set frequency and bus voltage
    {0xF706, 10000},// P7-06 load speed coefficient 1.0000
    {0xF800, 200},  // P8-00 jog 2.00 Hz
    {0xF801, 200},  // P8-01 jog acceleration 20.0 s
    {0xF802, 200},  // P8-02 jog deceleration 20.0 s
    {0xF803, 100},  // P8-03 acceleration 2
    {0xF804, 100},  // P8-04 deceleration 2
    {0xF805, 100},  // P8-05 acceleration 3
    {0xF806, 100},  // P8-06 deceleration 3
    {0xF807, 100},  // P8-07 acceleration 4
    {0xF808, 100},  // P8-08 deceleration 4
    {0xF813, 5000}, // P8-19 FDT1 50.00 Hz
    {0xF814, 50},   // P8-20 FDT1 hysteresis 5.0 %
    {0xF81C, 5000}, // P8-28 FDT2 50.00 Hz
    {0xF81D, 50},   // P8-29 FDT2 hysteresis 5.0 %
    {0xF81E, 5000}, // P8-30 frequency reaching 1
    {0xF820, 5000}, // P8-32 frequency reaching 2
    {0xF822, 50},   // P8-34 zero current 5.0 %
    {0xF823, 10},   // P8-35 zero current delay 0.10 s
    {0xF824, 2000}, // P8-36 output current limit 200.0 %
    {0xF826, 1000}, // P8-38 current reached 1 100.0 %
    {0xF828, 1000}, // P8-40 current reached 2 100.0 %
    {0xF82E, 680},  // P8-46 AI1 upper limit 6.80 V
    {0xF82D, 310},  // P8-45 AI1 lower limit 3.10 V, bounded by P8-46
    {0xF82F, 75},   // P8-47 IGBT temperature 75 ℃
    {0xF900, 1},    // P9-00 motor overload protection valid
    {0xF901, 100},  // P9-01 overload gain 1.00
    {0xF902, 80},   // P9-02 overload prewarning 80 %
    {0xF903, 30},   // P9-03 overvoltage stall gain
    {0xF904, 3700}, // P9-04 overvoltage stall 370.0 V
    {0xF905, 20},   // P9-05 overcurrent stall gain
    {0xF906, 150},  // P9-06 overcurrent stall 150 %
    {0xF907, 1},    // P9-07 short circuit to ground checked at power-on
    {0xF90B, 10},   // P9-11 auto reset interval 1.0 s
    {0xF90C, 11},   // P9-12 input phase loss and contactor protection
    {0xF90D, 1},    // P9-13 output phase loss protection
    {0xF937, 1000}, // P9-55 backup frequency 100.0 %
    {0xF93C, 2800}, // P9-60 pause judging voltage 280.0 V
    {0xF93D, 50},   // P9-61 recovery judging time 0.50 s
    {0xF93E, 2500}, // P9-62 judging voltage 250.0 V, bounded by P9-60
    {0xF940, 10},   // P9-64 load lost level 10 %
    {0xF941, 10},   // P9-65 load lost time 1.0 s
    {0xFA01, 500},  // PA-01 PID setting 50.0 %
    {0xFA04, 1000}, // PA-04 PID range
    {0xFA05, 200},  // PA-05 Kp1 20.0
    {0xFA06, 200},  // PA-06 Ti1 2.00 s
    {0xFA0F, 200},  // PA-15 Kp2 20.0
    {0xFA10, 200},  // PA-16 Ti2 2.00 s
    {0xFA14, 800},  // PA-20 switchover deviation 2 80.0 %
    {0xFA13, 200},  // PA-19 switchover deviation 1 20.0 %, bounded by PA-20
    {0xFA17, 100},  // PA-23 forward deviation 1.00 %
    {0xFA18, 100},  // PA-24 reverse deviation 1.00 %
    {0xFB03, 100},  // PB-03 wobble cycle 10.0 s
    {0xFB04, 500},  // PB-04 triangle rising 50.0 %
    {0xFB05, 1000}, // PB-05 set length 1000 m
    {0xFB07, 1000}, // PB-07 100.0 pulses per metre
    {0xFB08, 1000}, // PB-08 set count
    {0xFB09, 1000}, // PB-09 designated count, bounded by PB-08
    {0xFD00, 5},    // PD-00 9600 BPS
    {0xFD01, 3},    // PD-01 8-N-1
    {0xFD02, 1},    // PD-02 station 1
    {0xFD03, 2},    // PD-03 answer after 2 ms
    {0xFD05, 1},    // PD-05 standard MODBUS
    {0x1F02, 11},   // PP-02 U and A groups displayed
    {0xA500, 1200}, // A5-00 DPWM up to 12.00 Hz
    {0xA502, 1},    // A5-02 dead-time compensation
    {0xA504, 1},    // A5-04 fast current limit valid
    {0xA505, 5},    // A5-05 current detection compensation
    {0xA506, 2000}, // A5-06 undervoltage 200.0 V
    {0xA507, 1},    // A5-07 SVC low-speed optimization
    {0xA508, 150},  // A5-08 dead time 150 %
    {0xA509, 4000}, // A5-09 overvoltage 400.0 V
};
// clang-format on

} // namespace

extern constinit const FactorySet kRx210FactorySet {
    0xF00A, // P0-10 maximum frequency
    0xF008, // P0-08 preset frequency
    0xF011, // P0-17 acceleration time 1
    0xF012, // P0-18 deceleration time 1
    0xF800, // P8-00 jog frequency
    kSettings,
    // P1-01 power, P1-02 voltage, P1-03 current, P1-04 frequency, P1-05 speed, P1-10 no-load current
    { 0xF101, 0xF102, 0xF103, 0xF104, 0xF105, 0xF10A },
};

} // namespace sim
