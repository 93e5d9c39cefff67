// Factory settings of a simulated RX650S: a 7.5 kW, 380 V drive with a
// 50 Hz motor, V/F control, run commands from the operation panel.
#include "factory_sets.h"

namespace sim {

namespace {

// clang-format off
constexpr FactorySetting kSettings[] = {
    { 0xF001, 2 }, // P0-01 V/F control
    { 0xF006, 100 }, // P0-06 auxiliary coefficient 100 %
    { 0xF00A, 5000 }, // P0-10 maximum 50.00 Hz
    { 0xF00C, 5000 }, // P0-12 upper limit 50.00 Hz
    { 0xF008, 5000 }, // P0-08 digital setting 50.00 Hz
    { 0xF00F, 40 }, // P0-15 carrier 4.0 kHz
    { 0xF010, 1 }, // P0-16 carrier follows the load
    { 0xF011, 100 }, // P0-17 acceleration 10.0 s
    { 0xF012, 100 }, // P0-18 deceleration 10.0 s
    { 0xF013, 1 }, // P0-19 times in 0.1 s
    { 0xF101, 75 }, // P1-01 7.5 kW
    { 0xF102, 380 }, // P1-02 380 V
    { 0xF103, 150 }, // P1-03 15.0 A
    { 0xF104, 5000 }, // P1-04 50.00 Hz
    { 0xF105, 1440 }, // P1-05 1440 rpm
    { 0xF106, 1204 }, // P1-06 1.204 ohm
    { 0xF107, 908 }, // P1-07 0.908 ohm
    { 0xF108, 512 }, // P1-08 5.12 mH
    { 0xF109, 1530 }, // P1-09 153.0 mH
    { 0xF10A, 45 }, // P1-10 no-load 4.5 A
    { 0xF11B, 1024 }, // P1-27 encoder lines
    { 0xF200, 30 }, // P2-00
    { 0xF201, 50 }, // P2-01 0.50 s
    { 0xF202, 500 }, // P2-02 5.00 Hz
    { 0xF203, 20 }, // P2-03
    { 0xF204, 100 }, // P2-04 1.00 s
    { 0xF205, 1000 }, // P2-05 10.00 Hz
    { 0xF206, 100 }, // P2-06 100 %
    { 0xF207, 15 }, // P2-07 0.015 s
    { 0xF20A, 1500 }, // P2-10 150.0 %
    { 0xF20C, 1500 }, // P2-12 150.0 %
    { 0xF20D, 2000 }, // P2-13
    { 0xF20E, 1300 }, // P2-14
    { 0xF214, 105 }, // P2-20 105 %
    { 0xF215, 100 }, // P2-21 100 %
    { 0xF301, 20 }, // P3-01 boost 2.0 %
    { 0xF302, 5000 }, // P3-02 50.00 Hz
    { 0xF30B, 40 }, // P3-11
    { 0xF312, 150 }, // P3-18 150 %
    { 0xF313, 1 }, // P3-19 valid
    { 0xF314, 20 }, // P3-20
    { 0xF315, 50 }, // P3-21
    { 0xF316, 7700 }, // P3-22 770.0 V
    { 0xF317, 1 }, // P3-23 valid
    { 0xF318, 30 }, // P3-24
    { 0xF319, 30 }, // P3-25
    { 0xF31A, 5 }, // P3-26 5 Hz
    { 0xF400, 1 }, // P4-00 X1 forward run
    { 0xF401, 4 }, // P4-01 X2 forward jog
    { 0xF402, 9 }, // P4-02 X3 fault reset
    { 0xF403, 12 }, // P4-03 X4 multi-segment 1
    { 0xF404, 13 }, // P4-04 X5 multi-segment 2
    { 0xF40A, 10 }, // P4-10 0.010 s
    { 0xF40C, 1000 }, // P4-12 1.000 Hz/s
    { 0xF40F, 1000 }, // P4-15 10.00 V
    { 0xF410, 1000 }, // P4-16 100.0 %
    { 0xF411, 10 }, // P4-17 0.10 s
    { 0xF414, 1000 }, // P4-20 10.00 V
    { 0xF415, 1000 }, // P4-21 100.0 %
    { 0xF416, 10 }, // P4-22 0.10 s
    { 0xF419, 1000 }, // P4-25 10.00 V
    { 0xF41A, 1000 }, // P4-26 100.0 %
    { 0xF41B, 10 }, // P4-27 0.10 s
    { 0xF41E, 5000 }, // P4-30 50.00 kHz
    { 0xF41F, 1000 }, // P4-31 100.0 %
    { 0xF420, 10 }, // P4-32 0.10 s
    { 0xF421, 321 }, // P4-33 curves 1, 2, 3
    { 0xF500, 1 }, // P5-00 switch output
    { 0xF501, 1 }, // P5-01 Y: running
    { 0xF502, 2 }, // P5-02 relay: fault
    { 0xF509, 5000 }, // P5-09 50.00 kHz
    { 0xF50B, 100 }, // P5-11 gain 1.00
    { 0xF602, 20 }, // P6-02
    { 0xF608, 30 }, // P6-08 30 %
    { 0xF609, 30 }, // P6-09 30 %
    { 0xF60F, 100 }, // P6-15 100 %
    { 0xF612, 100 }, // P6-18 100 %
    { 0xF615, 100 }, // P6-21 1.00 s
    { 0xF702, 1 }, // P7-02 STOP on every channel
    { 0xF703, 31 }, // P7-03 frequencies, bus voltage, output voltage and current
    { 0xF705, 51 }, // P7-05 set frequency, bus voltage, AI1, AI2
    { 0xF706, 10000 }, // P7-06 1.0000
    { 0xF800, 200 }, // P8-00 jog 2.00 Hz
    { 0xF801, 200 }, // P8-01 20.0 s
    { 0xF802, 200 }, // P8-02 20.0 s
    { 0xF803, 100 }, // P8-03 10.0 s
    { 0xF804, 100 }, // P8-04
    { 0xF805, 100 }, // P8-05
    { 0xF806, 100 }, // P8-06
    { 0xF807, 100 }, // P8-07
    { 0xF808, 100 }, // P8-08
    { 0xF813, 5000 }, // P8-19 50.00 Hz
    { 0xF814, 50 }, // P8-20 5.0 %
    { 0xF81C, 5000 }, // P8-28 50.00 Hz
    { 0xF81D, 50 }, // P8-29 5.0 %
    { 0xF81E, 5000 }, // P8-30 50.00 Hz
    { 0xF820, 5000 }, // P8-32 50.00 Hz
    { 0xF822, 50 }, // P8-34 5.0 %
    { 0xF823, 10 }, // P8-35 0.10 s
    { 0xF824, 2000 }, // P8-36 200.0 %
    { 0xF826, 1000 }, // P8-38 100.0 %
    { 0xF828, 1000 }, // P8-40 100.0 %
    { 0xF82D, 310 }, // P8-45 3.10 V
    { 0xF82E, 680 }, // P8-46 6.80 V
    { 0xF82F, 75 }, // P8-47 75 C
    { 0xF836, 100 }, // P8-54 output power shown at 100 %
    { 0xF900, 1 }, // P9-00 valid
    { 0xF901, 100 }, // P9-01 1.00
    { 0xF902, 80 }, // P9-02 80 %
    { 0xF903, 30 }, // P9-03
    { 0xF904, 7600 }, // P9-04 760.0 V
    { 0xF907, 1 }, // P9-07 at power-on
    { 0xF908, 6900 }, // P9-08 690.0 V
    { 0xF90B, 10 }, // P9-11 1.0 s
    { 0xF90C, 11 }, // P9-12 both valid
    { 0xF90D, 1 }, // P9-13 output phase loss
    { 0xF93C, 4860 }, // P9-60 486.0 V
    { 0xF93D, 50 }, // P9-61 0.50 s
    { 0xF93E, 4300 }, // P9-62 430.0 V
    { 0xF940, 10 }, // P9-64 10 %
    { 0xF941, 10 }, // P9-65 1.0 s
    { 0xF943, 200 }, // P9-67 20.0 %
    { 0xF944, 10 }, // P9-68 1.0 s
    { 0xF945, 200 }, // P9-69 20.0 %
    { 0xF946, 50 }, // P9-70 5.0 s
    { 0xF947, 40 }, // P9-71
    { 0xF948, 30 }, // P9-72
    { 0xF949, 200 }, // P9-73 20.0 s
    { 0xFA01, 500 }, // PA-01 50.0 %
    { 0xFA04, 1000 }, // PA-04
    { 0xFA05, 200 }, // PA-05 20.0
    { 0xFA06, 200 }, // PA-06 2.00 s
    { 0xFA08, 200 }, // PA-08 2.00 Hz
    { 0xFA0A, 10 }, // PA-10 0.10 %
    { 0xFA0F, 200 }, // PA-15 20.0
    { 0xFA10, 200 }, // PA-16 2.00 s
    { 0xFA13, 200 }, // PA-19 20.0 %
    { 0xFA14, 800 }, // PA-20 80.0 %
    { 0xFB05, 1000 }, // PB-05 1000 m
    { 0xFB07, 1000 }, // PB-07 100.0
    { 0xFB08, 1000 }, // PB-08
    { 0xFB09, 1000 }, // PB-09
    { 0xFD00, 5 }, // PD-00 9600 baud
    { 0xFD01, 3 }, // PD-01 8-N-1
    { 0xFD02, 1 }, // PD-02 station 1
    { 0xFD03, 2 }, // PD-03 2 ms
    { 0xFD05, 1 }, // PD-05 standard Modbus
    { 0xA005, 5000 }, // A0-05 50.00 Hz
    { 0xA006, 5000 }, // A0-06 50.00 Hz
    { 0xA500, 1200 }, // A5-00 12.00 Hz
    { 0xA502, 1 }, // A5-02
    { 0xA505, 105 }, // A5-05 105 %
    { 0xA506, 3500 }, // A5-06 350.0 V
    { 0xA509, 8100 }, // A5-09 810.0 V
    { 0xA50B, 50 }, // A5-11 0.50 Hz
};
// clang-format on

} // namespace

// P0-10 maximum, P0-08 digital setting, P0-17 and P0-18 ramps, P8-00 jog.
// P1-01 power, P1-02 voltage, P1-03 current, P1-04 frequency, P1-05 speed, P1-10 no-load current.
extern const FactorySet kRx650sFactorySet { 0xF00A, 0xF008, 0xF011, 0xF012, 0xF800, kSettings,
    { 0xF101, 0xF102, 0xF103, 0xF104, 0xF105, 0xF10A } };

} // namespace sim
