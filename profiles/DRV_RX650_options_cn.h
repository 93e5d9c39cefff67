// Chinese option lists of the RX650 (display name RB650M) parameter table,
// shared with the RX750, whose groups are mostly the same. Every list
// starts with its title entry (value -1).
#pragma once

#include "drv_literal.h"

// clang-format off

namespace rx650_options_cn {

// Holds one choice only, valued 1 and 2, so the value 0 has no text in this list.
inline constexpr OptLit kOptGpType[] = {
    {"", -1},
    {"G 型（恒转矩负载机型）", 1},
    {"P 型（风机、水泵类负载机型）", 2},
};
// Holds two fields in one list, because each -1 entry starts a new field: control method (1 to 3)
// and motor type (0 or 1). The same value 1 reads as open-loop vector in the first field and as
// synchronous motor in the second.
inline constexpr OptLit kOptMotorControlMethod[] = {
    {"电机控制方式选择", -1},
    {"开环矢量控制（无速度传感器矢量）", 1},
    {"VF 控制", 2},
    {"闭环矢量控制（有速度传感器矢量）", 3},
    {"电机类型选择", -1},
    {"异步电机", 0},
    {"同步电机", 1},
};
// The LED state in each text ties the panel indicator to the active channel: off for the panel, on
// for terminals and flashing for communication.
inline constexpr OptLit kOptRunCommandSource[] = {
    {"", -1},
    {"操作面板命令通道（LED 灭）", 0},
    {"端子命令通道（LED 亮）", 1},
    {"通讯命令通道（LED 闪烁）", 2},
};
// Chooses whether UP/DOWN changes start from the running frequency (0) or from the set frequency
// (1).
inline constexpr OptLit kOptUpDownBase[] = {
    {"", -1},
    {"运行频率", 0},
    {"设定频率", 1},
};
// Values 0, 1 and 9 all set the frequency digitally with UP/DOWN and differ only in what is kept.
// 0 keeps nothing at stop, 1 keeps it over power loss, and 9 keeps it at stop but not over power
// loss. Value 9 is listed last, after the other sources.
inline constexpr OptLit kOptFrequencySource[] = {
    {"", -1},
    {"数字设定 UP/DOWN 修改，停机不记忆", 0},
    {"数字设定 UP/DOWN 修改，掉电记忆", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"多段指令", 4},
    {"简易 PLC", 5},
    {"PID", 6},
    {"通讯给定", 7},
    {"PULSE 脉冲设定", 8},
    {"数字设定 UP/DOWN 修改，停机记忆，掉电不记忆", 9},
};
// Value 0 scales the auxiliary source against the maximum frequency, and value 1 scales it against
// the main source X.
inline constexpr OptLit kOptAuxiliaryRange[] = {
    {"", -1},
    {"相对于最大频率", 0},
    {"相对于频率源 X", 1},
};
// Values 2 to 4 switch between two of the three sources X, Y and X+Y. Value 1 uses the X+Y result
// alone, and value 0 uses X alone.
inline constexpr OptLit kOptFrequencySourceSelection[] = {
    {"", -1},
    {"主频率源 X", 0},
    {"主辅运算结果（X+Y）", 1},
    {"主频率源 X 与辅助频率源 Y 切换", 2},
    {"主频率源 X 与主辅运算结果切换", 3},
    {"辅助频率源 Y 与主辅运算结果切换", 4},
};
inline constexpr OptLit kOptRunningDirection[] = {
    {"", -1},
    {"方向一致", 0},
    {"方向相反", 1},
};
// Value 0 takes the upper limit from P0-16. The other values take it from an analog, pulse or
// communication source.
inline constexpr OptLit kOptUpperLimitSource[] = {
    {"", -1},
    {"P0-16 设定", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"通讯给定", 5},
};
// Has three fields, one each for the panel, terminal and communication channels, so each channel
// can bind its own frequency source. Each field repeats all ten values 0 to 9, and 0 means no
// binding. If the fields must stay alike, a change to one option set has to be made in all three
// copies.
inline constexpr OptLit kOptCommandBinding[] = {
    {"操作面板命令绑定频率源", -1},
    {"无绑定", 0},
    {"数字设定频率", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"AI3", 4},
    {"PULSE 脉冲设定", 5},
    {"多段指令", 6},
    {"简易 PLC", 7},
    {"PID", 8},
    {"通讯给定", 9},
    {"端子命令绑定频率源", -1},
    {"无绑定", 0},
    {"数字设定频率", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"AI3", 4},
    {"PULSE 脉冲设定", 5},
    {"多段指令", 6},
    {"简易 PLC", 7},
    {"PID", 8},
    {"通讯给定", 9},
    {"通讯命令绑定频率源", -1},
    {"无绑定", 0},
    {"数字设定频率", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"AI3", 4},
    {"PULSE 脉冲设定", 5},
    {"多段指令", 6},
    {"简易 PLC", 7},
    {"PID", 8},
    {"通讯给定", 9},
};
// Values start at 1, so this list offers no option for zero decimal places.
inline constexpr OptLit kOptFrequencyDecimals[] = {
    {"", -1},
    {"1 位小数", 1},
    {"2 位小数", 2},
};
// Sets the step of the acceleration and deceleration times. With value 1, a stored 100 reads as
// 10.0 s; with value 2, it reads as 1.00 s.
inline constexpr OptLit kOptAccelerationTimeUnit[] = {
    {"", -1},
    {"1 秒", 0},
    {"0.1 秒", 1},
    {"0.01 秒", 2},
};
// Value 0 refers the acceleration time to the maximum frequency in P0-14. Value 2 uses a fixed 100
// Hz.
inline constexpr OptLit kOptAccelerationBase[] = {
    {"", -1},
    {"最大频率（P0-14）", 0},
    {"设定频率", 1},
    {"100Hz", 2},
};
// Values 1 and 3 differ only in whether motor parameters are restored too. Value 2 clears the
// records and leaves parameters alone.
inline constexpr OptLit kOptParameterInitialization[] = {
    {"", -1},
    {"无操作", 0},
    {"恢复出厂参数，不包括电机参数", 1},
    {"清除记录信息", 2},
    {"恢复出厂参数，包括电机参数", 3},
};
// Value 2 is the only one limited to asynchronous motors, as its text states.
inline constexpr OptLit kOptStartMethod[] = {
    {"", -1},
    {"直接启动", 0},
    {"转速跟踪再启动", 1},
    {"预励磁启动（异步电机）", 2},
};
inline constexpr OptLit kOptSpeedTracking[] = {
    {"", -1},
    {"从停机频率开始", 0},
    {"从零速开始", 1},
    {"从最大频率开始", 2},
};
// Curve A takes its start and end segments from P1-09 to P1-12. Curve B bends at the rated motor
// frequency held in P4-05.
inline constexpr OptLit kOptAccelerationCurve[] = {
    {"", -1},
    {"直线加减速", 0},
    {"S 曲线加减速 A：起始段和结束段由 P1-09～P1-12 设定", 1},
    {"S 曲线加减速 B：以电机额定频率 P4-05 为拐点", 2},
};
inline constexpr OptLit kOptStopMode[] = {
    {"", -1},
    {"减速停车", 0},
    {"自由停车", 1},
};
// Value 1 only decelerates, while value 2 decelerates to a stop.
inline constexpr OptLit kOptPowerDip[] = {
    {"", -1},
    {"无效", 0},
    {"减速", 1},
    {"减速停车", 2},
};
inline constexpr OptLit kOptVfCurve[] = {
    {"", -1},
    {"直线 V/F", 0},
    {"多点 V/F", 1},
    {"平方 V/F", 2},
    {"1.2 次方 V/F", 3},
    {"1.4 次方 V/F", 4},
    {"1.6 次方 V/F", 6},
    {"1.8 次方 V/F", 8},
    {"V/F 完全分离模式", 10},
    {"V/F 半分离模式", 11},
};
// Value 0 takes the separated voltage from the digital setting P2-16. Values 1 to 8 name external
// sources, including multi-step, PLC and PID.
inline constexpr OptLit kOptVfSeparationSource[] = {
    {"", -1},
    {"数字设定（P2-16）", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"多段指令", 5},
    {"简易 PLC", 6},
    {"PID", 7},
    {"通讯给定", 8},
};
// Chooses whether frequency and voltage ramp down to 0 together, or the voltage reaches 0 first
// and the frequency follows.
inline constexpr OptLit kOptVfSeparationStop[] = {
    {"", -1},
    {"频率、电压独立减至 0", 0},
    {"电压减为 0 后频率再减", 1},
};
inline constexpr OptLit kOptIntegralSeparation[] = {
    {"", -1},
    {"积分分离无效", 0},
    {"积分分离有效", 1},
};
// This list and the three motor-torque-limit lists below share values 1 to 7 and differ only in
// the function code that value 0 names. P3-21 and P3-23 are the motor 1 drive and brake limits;
// A3-21 and A3-23 are the motor 2 limits.
inline constexpr OptLit kOptDriveTorqueLimitSource[] = {
    {"", -1},
    {"功能码 P3-21 设定", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"通讯给定", 5},
    {"MIN(AI1,AI2)", 6},
    {"MAX(AI1,AI2)", 7},
};
inline constexpr OptLit kOptBrakeTorqueLimitSource[] = {
    {"", -1},
    {"功能码 P3-23 设定", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"通讯给定", 5},
    {"MIN(AI1,AI2)", 6},
    {"MAX(AI1,AI2)", 7},
};
// Is the motor 2 counterpart of the drive limit list, with value 0 pointing at A3-21 instead of
// P3-21.
inline constexpr OptLit kOptMotor2DriveTorqueLimitSource[] = {
    {"", -1},
    {"功能码 A3-21 设定", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"通讯给定", 5},
    {"MIN(AI1,AI2)", 6},
    {"MAX(AI1,AI2)", 7},
};
inline constexpr OptLit kOptMotor2BrakeTorqueLimitSource[] = {
    {"", -1},
    {"功能码 A3-23 设定", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"通讯给定", 5},
    {"MIN(AI1,AI2)", 6},
    {"MAX(AI1,AI2)", 7},
};
// Has the same texts and values as kOptInvalidValid further down, but as a separate array.
inline constexpr OptLit kOptDisableEnable[] = {
    {"", -1},
    {"无效", 0},
    {"有效", 1},
};
// Asynchronous tuning uses values 1 to 3 and synchronous tuning uses 11 and 12, which leaves
// values 4 to 10 without text.
inline constexpr OptLit kOptMotorTuning[] = {
    {"", -1},
    {"无操作", 0},
    {"异步电机静止调谐", 1},
    {"异步电机动态完整调谐", 2},
    {"异步电机静止完整调谐", 3},
    {"同步电机静止调谐", 11},
    {"同步电机动态调谐", 12},
};
// Offers only the asynchronous tuning modes for motor 2, so 11 and 12 have no entry here.
inline constexpr OptLit kOptMotor2Tuning[] = {
    {"", -1},
    {"无操作", 0},
    {"异步电机静止调谐", 1},
    {"异步电机动态完整调谐", 2},
    {"异步电机静止完整调谐", 3},
};
// Value 31 is missing between 30 and 32. The values 0 to 51 therefore give 51 options, not 52.
inline constexpr OptLit kOptInputFunction[] = {
    {"", -1},
    {"无功能", 0},
    {"正转运行（FWD）", 1},
    {"反转运行（REV）", 2},
    {"三线式运行控制", 3},
    {"正转点动（FJOG）", 4},
    {"反转点动（RJOG）", 5},
    {"端子 UP", 6},
    {"端子 DOWN", 7},
    {"自由停车", 8},
    {"故障复位（RESET）", 9},
    {"运行暂停", 10},
    {"外部故障常开输入", 11},
    {"多段指令端子 1", 12},
    {"多段指令端子 2", 13},
    {"多段指令端子 3", 14},
    {"多段指令端子 4", 15},
    {"加减速时间选择端子 1", 16},
    {"加减速时间选择端子 2", 17},
    {"频率源切换", 18},
    {"UP/DOWN 设定清零（端子、键盘）", 19},
    {"运行命令切换端子 1", 20},
    {"加减速禁止", 21},
    {"PID 暂停", 22},
    {"简易 PLC 状态复位", 23},
    {"摆频暂停", 24},
    {"计数器输入", 25},
    {"计数器复位", 26},
    {"长度计数输入", 27},
    {"长度复位", 28},
    {"转矩控制禁止", 29},
    {"PULSE 频率输入（仅对 DI5 有效）", 30},
    {"立即直流制动", 32},
    {"外部故障常闭输入", 33},
    {"频率修改使能", 34},
    {"PID 作用方向取反", 35},
    {"外部停车端子 1", 36},
    {"运行命令切换端子 2", 37},
    {"PID 积分暂停", 38},
    {"频率源 X 与预置频率切换", 39},
    {"频率源 Y 与预置频率切换", 40},
    {"电机选择端子", 41},
    {"PID 参数切换", 42},
    {"用户自定义故障 1", 43},
    {"用户自定义故障 2", 44},
    {"速度控制/转矩控制切换", 45},
    {"紧急停车", 46},
    {"外部停车端子 2", 47},
    {"减速直流制动", 48},
    {"本次运行时间清零", 49},
    {"两线式/三线式切换", 50},
    {"反转频率禁止", 51},
};
// The input functions of an analog pin used as a DI: no pulse input there.
inline constexpr OptLit kOptAnalogPinInputFunction[] = {
    {"", -1},
    {"无功能", 0},
    {"正转运行（FWD）", 1},
    {"反转运行（REV）", 2},
    {"三线式运行控制", 3},
    {"正转点动（FJOG）", 4},
    {"反转点动（RJOG）", 5},
    {"端子 UP", 6},
    {"端子 DOWN", 7},
    {"自由停车", 8},
    {"故障复位（RESET）", 9},
    {"运行暂停", 10},
    {"外部故障常开输入", 11},
    {"多段指令端子 1", 12},
    {"多段指令端子 2", 13},
    {"多段指令端子 3", 14},
    {"多段指令端子 4", 15},
    {"加减速时间选择端子 1", 16},
    {"加减速时间选择端子 2", 17},
    {"频率源切换", 18},
    {"UP/DOWN 设定清零（端子、键盘）", 19},
    {"运行命令切换端子 1", 20},
    {"加减速禁止", 21},
    {"PID 暂停", 22},
    {"简易 PLC 状态复位", 23},
    {"摆频暂停", 24},
    {"计数器输入", 25},
    {"计数器复位", 26},
    {"长度计数输入", 27},
    {"长度复位", 28},
    {"转矩控制禁止", 29},
    {"立即直流制动", 32},
    {"外部故障常闭输入", 33},
    {"频率修改使能", 34},
    {"PID 作用方向取反", 35},
    {"外部停车端子 1", 36},
    {"运行命令切换端子 2", 37},
    {"PID 积分暂停", 38},
    {"频率源 X 与预置频率切换", 39},
    {"频率源 Y 与预置频率切换", 40},
    {"电机选择端子", 41},
    {"PID 参数切换", 42},
    {"用户自定义故障 1", 43},
    {"用户自定义故障 2", 44},
    {"速度控制/转矩控制切换", 45},
    {"紧急停车", 46},
    {"外部停车端子 2", 47},
    {"减速直流制动", 48},
    {"本次运行时间清零", 49},
    {"两线式/三线式切换", 50},
    {"反转频率禁止", 51},
};
// Values 0 and 1 are two-wire modes, and 2 and 3 are three-wire modes with a stop input. In each
// pair, the first uses separate forward and reverse commands and the second uses run plus
// direction.
inline constexpr OptLit kOptTerminalCommandMode[] = {
    {"", -1},
    {"两线式 1（正转运行、反转运行）", 0},
    {"两线式 2（运行、方向）", 1},
    {"三线式 1（正转、反转、停止）", 2},
    {"三线式 2（运行、方向、停止）", 3},
};
// Has five fields, DI1 to DI5 in title order, each offering high (0) or low (1) as the active
// level.
inline constexpr OptLit kOptInputValidLogic[] = {
    {"DI1 端子有效状态", -1},
    {"高电平有效", 0},
    {"低电平有效", 1},
    {"DI2 端子有效状态", -1},
    {"高电平有效", 0},
    {"低电平有效", 1},
    {"DI3 端子有效状态", -1},
    {"高电平有效", 0},
    {"低电平有效", 1},
    {"DI4 端子有效状态", -1},
    {"高电平有效", 0},
    {"低电平有效", 1},
    {"DI5 端子有效状态", -1},
    {"高电平有效", 0},
    {"低电平有效", 1},
};
// Has two fields, one each for AI1 and AI2 used as digital inputs, with the same high or low
// choice as the DI terminals.
inline constexpr OptLit kOptAiAsInputLogic[] = {
    {"AI1 有效状态", -1},
    {"高电平有效", 0},
    {"低电平有效", 1},
    {"AI2 有效状态", -1},
    {"高电平有效", 0},
    {"低电平有效", 1},
};
// Has three fields, AI1 to AI3, each with values 1 to 5. Curves 1 to 3 are two-point curves in
// group P5, and curves 4 and 5 are four-point curves in group PE, as the code ranges in the texts
// show.
inline constexpr OptLit kOptAiCurve[] = {
    {"AI1 曲线选择", -1},
    {"曲线 1（2 点，见 P5-15～P5-18）", 1},
    {"曲线 2（2 点，见 P5-20～P5-23）", 2},
    {"曲线 3（2 点，见 P5-25～P5-28）", 3},
    {"曲线 4（4 点，见 PE-00～PE-07）", 4},
    {"曲线 5（4 点，见 PE-08～PE-15）", 5},
    {"AI2 曲线选择", -1},
    {"曲线 1（2 点，见 P5-15～P5-18）", 1},
    {"曲线 2（2 点，见 P5-20～P5-23）", 2},
    {"曲线 3（2 点，见 P5-25～P5-28）", 3},
    {"曲线 4（4 点，见 PE-00～PE-07）", 4},
    {"曲线 5（4 点，见 PE-08～PE-15）", 5},
    {"AI3 曲线选择", -1},
    {"曲线 1（2 点，见 P5-15～P5-18）", 1},
    {"曲线 2（2 点，见 P5-20～P5-23）", 2},
    {"曲线 3（2 点，见 P5-25～P5-28）", 3},
    {"曲线 4（4 点，见 PE-00～PE-07）", 4},
    {"曲线 5（4 点，见 PE-08～PE-15）", 5},
};
// Values 21 and 22 are missing. Two pairs differ only in behaviour at stop: 5 and 23 for zero
// speed, and 18 and 37 for the lower limit.
inline constexpr OptLit kOptOutputFunction[] = {
    {"", -1},
    {"无输出", 0},
    {"变频器运行中", 1},
    {"故障输出（故障停机）", 2},
    {"频率水平检测 PDT1 输出", 3},
    {"频率到达", 4},
    {"零速运行中（停机时不输出）", 5},
    {"电机过载预报警", 6},
    {"变频器过载预报警", 7},
    {"设定计数值到达", 8},
    {"指定计数值到达", 9},
    {"长度到达", 10},
    {"PLC 循环完成", 11},
    {"累计运行时间到达", 12},
    {"频率限定中", 13},
    {"转矩限定中", 14},
    {"运行准备就绪", 15},
    {"AI1＞AI2", 16},
    {"上限频率到达", 17},
    {"下限频率到达（停机时不输出）", 18},
    {"欠压状态输出", 19},
    {"通讯设定", 20},
    {"零速运行中 2（停机时也输出）", 23},
    {"累计上电时间到达", 24},
    {"频率水平检测 PDT2 输出", 25},
    {"频率 1 到达输出", 26},
    {"频率 2 到达输出", 27},
    {"电流 1 到达输出", 28},
    {"电流 2 到达输出", 29},
    {"定时到达输出", 30},
    {"AI1 输入超限", 31},
    {"掉载中", 32},
    {"反向运行中", 33},
    {"零电流状态", 34},
    {"模块温度到达", 35},
    {"输出电流超限", 36},
    {"下限频率到达（停机也输出）", 37},
    {"报警输出", 38},
    {"电机过热预报警", 39},
    {"本次运行时间到达", 40},
    {"故障输出（欠压不输出）", 41},
    {"抱闸控制", 42},
};
// Chooses whether the FM terminal gives pulses (0) or acts as a switching output (1).
inline constexpr OptLit kOptFmOutputMode[] = {
    {"", -1},
    {"脉冲输出（FMP）", 0},
    {"开关量输出（FMR）", 1},
};
// Values 6, 14 and 15 state their full scale in the text. For example, 100.0% stands for 100.0 kHz
// of pulse input.
inline constexpr OptLit kOptAnalogOutputFunction[] = {
    {"", -1},
    {"运行频率", 0},
    {"设定频率", 1},
    {"输出电流", 2},
    {"输出转矩（绝对值）", 3},
    {"输出功率", 4},
    {"输出电压", 5},
    {"PULSE 输入（100.0% 对应 100.0kHz）", 6},
    {"AI1", 7},
    {"AI2", 8},
    {"AI3", 9},
    {"长度", 10},
    {"计数值", 11},
    {"通讯设定", 12},
    {"电机转速", 13},
    {"输出电流（100.0% 对应 1000.0A）", 14},
    {"输出电压（100.0% 对应 1000.0V）", 15},
    {"输出转矩（实际值）", 16},
};
// Chooses what happens when the frequency falls below the lower limit: keep running at the limit,
// stop, or run at zero speed.
inline constexpr OptLit kOptBelowLowerLimit[] = {
    {"", -1},
    {"以下限频率运行", 0},
    {"停机", 1},
    {"零速运行", 2},
};
inline constexpr OptLit kOptInvalidValid[] = {
    {"", -1},
    {"无效", 0},
    {"有效", 1},
};
inline constexpr OptLit kOptFanControl[] = {
    {"", -1},
    {"运行时风扇运转", 0},
    {"风扇一直运转", 1},
};
inline constexpr OptLit kOptStopKey[] = {
    {"", -1},
    {"仅在操作面板命令通道下有效", 0},
    {"在任何命令通道下均有效", 1},
};
inline constexpr OptLit kOptJogKey[] = {
    {"", -1},
    {"无效", 0},
    {"操作面板命令通道与远程命令通道切换", 1},
    {"正反转切换", 2},
    {"正转点动", 3},
    {"反转点动", 4},
};
// Each title ends with the hexadecimal weight of its bit, doubling from 0001 to 8000 across 16
// fields. A word that shows running frequency and output current therefore reads 0001 + 0010 =
// 0011.
inline constexpr OptLit kOptLedRunDisplay[] = {
    {"运行频率 0001", -1},
    {"无效", 0},
    {"有效", 1},
    {"设定频率 0002", -1},
    {"无效", 0},
    {"有效", 1},
    {"母线电压 0004", -1},
    {"无效", 0},
    {"有效", 1},
    {"输出电压 0008", -1},
    {"无效", 0},
    {"有效", 1},
    {"输出电流 0010", -1},
    {"无效", 0},
    {"有效", 1},
    {"输出功率 0020", -1},
    {"无效", 0},
    {"有效", 1},
    {"输出转矩 0040", -1},
    {"无效", 0},
    {"有效", 1},
    {"DI 输入状态 0080", -1},
    {"无效", 0},
    {"有效", 1},
    {"DO 输出状态 0100", -1},
    {"无效", 0},
    {"有效", 1},
    {"AI1 电压 0200", -1},
    {"无效", 0},
    {"有效", 1},
    {"AI2 电压 0400", -1},
    {"无效", 0},
    {"有效", 1},
    {"AI3 电压 0800", -1},
    {"无效", 0},
    {"有效", 1},
    {"计数值 1000", -1},
    {"无效", 0},
    {"有效", 1},
    {"长度值 2000", -1},
    {"无效", 0},
    {"有效", 1},
    {"负载速度显示 4000", -1},
    {"无效", 0},
    {"有效", 1},
    {"PID 设定 8000", -1},
    {"无效", 0},
    {"有效", 1},
};
// Uses the same bit layout as the run display list, with 13 fields from 0001 to 1000. Bit meanings
// differ, so 0001 here is set frequency, not running frequency.
inline constexpr OptLit kOptLedStopDisplay[] = {
    {"设定频率 0001", -1},
    {"无效", 0},
    {"有效", 1},
    {"母线电压 0002", -1},
    {"无效", 0},
    {"有效", 1},
    {"DI 输入状态 0004", -1},
    {"无效", 0},
    {"有效", 1},
    {"DO 输出状态 0008", -1},
    {"无效", 0},
    {"有效", 1},
    {"AI1 电压 0010", -1},
    {"无效", 0},
    {"有效", 1},
    {"AI2 电压 0020", -1},
    {"无效", 0},
    {"有效", 1},
    {"AI3 电压 0040", -1},
    {"无效", 0},
    {"有效", 1},
    {"计数值 0080", -1},
    {"无效", 0},
    {"有效", 1},
    {"长度值 0100", -1},
    {"无效", 0},
    {"有效", 1},
    {"PLC 阶段 0200", -1},
    {"无效", 0},
    {"有效", 1},
    {"负载速度 0400", -1},
    {"无效", 0},
    {"有效", 1},
    {"PID 设定 0800", -1},
    {"无效", 0},
    {"有效", 1},
    {"PULSE 输入频率（kHz） 1000", -1},
    {"无效", 0},
    {"有效", 1},
};
// Is a second run-display bit word with nine fields, from 0001 to 0100.
inline constexpr OptLit kOptLedRunDisplay2[] = {
    {"目标转矩% 0001", -1},
    {"无效", 0},
    {"有效", 1},
    {"输出转矩% 0002", -1},
    {"无效", 0},
    {"有效", 1},
    {"PULSE 输入频率（kHz） 0004", -1},
    {"无效", 0},
    {"有效", 1},
    {"DI5 高速脉冲采样线速度（m/min） 0008", -1},
    {"无效", 0},
    {"有效", 1},
    {"电机转速（rpm） 0010", -1},
    {"无效", 0},
    {"有效", 1},
    {"交流进线电流（A） 0020", -1},
    {"无效", 0},
    {"有效", 1},
    {"累计运行时间（h） 0040", -1},
    {"无效", 0},
    {"有效", 1},
    {"本次运行时间（min） 0080", -1},
    {"无效", 0},
    {"有效", 1},
    {"累计耗电量（kWh） 0100", -1},
    {"无效", 0},
    {"有效", 1},
};
inline constexpr OptLit kOptTimingSource[] = {
    {"", -1},
    {"P7-38 设定", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
};
inline constexpr OptLit kOptStartProtection[] = {
    {"", -1},
    {"不保护", 0},
    {"保护", 1},
};
// Has two fields that show or hide groups A and B independently.
inline constexpr OptLit kOptGroupDisplay[] = {
    {"A 组显示选择", -1},
    {"不显示", 0},
    {"显示", 1},
    {"B 组显示选择", -1},
    {"不显示", 0},
    {"显示", 1},
};
// The brackets give data bits, parity and stop bits. Values 0 and 3 both use no parity but differ
// in stop bits: two stop bits (8-N-2) against one (8-N-1).
inline constexpr OptLit kOptDataFormat[] = {
    {"", -1},
    {"无校验（8-N-2）", 0},
    {"偶校验（8-E-1）", 1},
    {"奇校验（8-O-1）", 2},
    {"无校验（8-N-1）", 3},
};
inline constexpr OptLit kOptProtocol[] = {
    {"", -1},
    {"非标准 MODBUS 协议", 0},
    {"标准 MODBUS 协议", 1},
};
inline constexpr OptLit kOptFaultRelayAction[] = {
    {"", -1},
    {"不动作", 0},
    {"动作", 1},
};
inline constexpr OptLit kOptUndervoltageReset[] = {
    {"", -1},
    {"手动复位", 0},
    {"自动复位", 1},
};
// Mode 2 raises the output frequency to keep the bus voltage at or below the value held in P9-20.
inline constexpr OptLit kOptOvervoltageSuppression[] = {
    {"", -1},
    {"无效", 0},
    {"模式 1：延长减速时间调节母线电压", 1},
    {"模式 2：提高输出频率使母线电压不超过 P9-20", 2},
};
inline constexpr OptLit kOptOverexcitation[] = {
    {"", -1},
    {"仅减速时有效", 0},
    {"全程有效", 1},
};
// Each field title names a fault with its code, and every field offers the same three reactions, 0
// to 2. This list and the next two each cover five faults.
inline constexpr OptLit kOptFaultAction1[] = {
    {"电机过载（E011）", -1},
    {"自由停车", 0},
    {"按停机方式停机", 1},
    {"继续运行", 2},
    {"输入缺相（E012）", -1},
    {"自由停车", 0},
    {"按停机方式停机", 1},
    {"继续运行", 2},
    {"输出缺相（E013）", -1},
    {"自由停车", 0},
    {"按停机方式停机", 1},
    {"继续运行", 2},
    {"外部故障（E015）", -1},
    {"自由停车", 0},
    {"按停机方式停机", 1},
    {"继续运行", 2},
    {"通讯异常（E016）", -1},
    {"自由停车", 0},
    {"按停机方式停机", 1},
    {"继续运行", 2},
};
inline constexpr OptLit kOptFaultAction2[] = {
    {"编码器异常（E020）", -1},
    {"自由停车", 0},
    {"按停机方式停机", 1},
    {"继续运行", 2},
    {"参数读写异常（E021）", -1},
    {"自由停车", 0},
    {"按停机方式停机", 1},
    {"继续运行", 2},
    {"电机过热（E045）", -1},
    {"自由停车", 0},
    {"按停机方式停机", 1},
    {"继续运行", 2},
    {"运行时间到达（E026）", -1},
    {"自由停车", 0},
    {"按停机方式停机", 1},
    {"继续运行", 2},
    {"速度偏差过大（E042）", -1},
    {"自由停车", 0},
    {"按停机方式停机", 1},
    {"继续运行", 2},
};
// Is the third fault reaction list, with the same three reactions per fault as the lists above.
inline constexpr OptLit kOptFaultAction3[] = {
    {"用户自定义故障 1（E027）", -1},
    {"自由停车", 0},
    {"按停机方式停机", 1},
    {"继续运行", 2},
    {"用户自定义故障 2（E028）", -1},
    {"自由停车", 0},
    {"按停机方式停机", 1},
    {"继续运行", 2},
    {"上电时间到达（E029）", -1},
    {"自由停车", 0},
    {"按停机方式停机", 1},
    {"继续运行", 2},
    {"掉载（E030）", -1},
    {"自由停车", 0},
    {"按停机方式停机", 1},
    {"继续运行", 2},
    {"运行时 PID 反馈丢失（E031）", -1},
    {"自由停车", 0},
    {"按停机方式停机", 1},
    {"继续运行", 2},
};
// Value 4 runs at a separate backup frequency rather than at one of the named frequencies.
inline constexpr OptLit kOptFaultRunFrequency[] = {
    {"", -1},
    {"以当前运行频率运行", 0},
    {"以设定频率运行", 1},
    {"以上限频率运行", 2},
    {"以下限频率运行", 3},
    {"以异常备用频率运行", 4},
};
// Value 0 is the digital setting PA-01, and value 6 takes the setting from the multi-step
// commands.
inline constexpr OptLit kOptPidSetSource[] = {
    {"", -1},
    {"PA-01 设定", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"通讯给定", 5},
    {"多段指令给定", 6},
};
// Feedback values start with AI1 at 0, whereas in the setting source list 0 is PA-01 and AI1 is 1.
inline constexpr OptLit kOptPidFeedbackSource[] = {
    {"", -1},
    {"AI1", 0},
    {"AI2", 1},
    {"AI3", 2},
    {"AI1-AI2", 3},
    {"PULSE 脉冲设定", 4},
    {"通讯给定", 5},
    {"AI1+AI2", 6},
    {"MAX(|AI1|,|AI2|)", 7},
    {"MIN(|AI1|,|AI2|)", 8},
};
inline constexpr OptLit kOptPidDirection[] = {
    {"", -1},
    {"正作用", 0},
    {"反作用", 1},
};
// Value 1 switches PID parameters by a DI terminal, and value 2 switches them by the size of the
// deviation.
inline constexpr OptLit kOptPidSwitching[] = {
    {"", -1},
    {"不切换", 0},
    {"通过 DI 端子切换", 1},
    {"根据偏差自动切换", 2},
};
// Holds two fields in one list: integral separation, and whether integration stops once the output
// reaches its limit. Both fields use 0 and 1, with different meanings.
inline constexpr OptLit kOptPidIntegral[] = {
    {"积分分离", -1},
    {"无效", 0},
    {"有效", 1},
    {"输出到限值后是否停止积分", -1},
    {"继续积分", 0},
    {"停止积分", 1},
};
inline constexpr OptLit kOptPidAtStop[] = {
    {"", -1},
    {"停机不运算", 0},
    {"停机时运算", 1},
};
inline constexpr OptLit kOptSwingMode[] = {
    {"", -1},
    {"相对于中心频率", 0},
    {"相对于最大频率", 1},
};
// Value 0 stops after one cycle, value 1 holds the final value after one cycle, and value 2
// repeats the cycle.
inline constexpr OptLit kOptPlcMode[] = {
    {"", -1},
    {"单次运行结束停机", 0},
    {"单次运行结束保持终值", 1},
    {"一直循环", 2},
};
inline constexpr OptLit kOptPlcMemory[] = {
    {"", -1},
    {"掉电不记忆", 0},
    {"掉电记忆", 1},
};
inline constexpr OptLit kOptPlcTimeUnit[] = {
    {"", -1},
    {"s（秒）", 0},
    {"h（小时）", 1},
};
inline constexpr OptLit kOptMultiSpeedPriority[] = {
    {"", -1},
    {"多段指令不优先", 0},
    {"多段指令优先", 1},
};
// Value 0 selects time 1, so each value is one less than its time number.
inline constexpr OptLit kOptAccelerationTimeChoice[] = {
    {"", -1},
    {"加减速时间 1", 0},
    {"加减速时间 2", 1},
    {"加减速时间 3", 2},
    {"加减速时间 4", 3},
};
// Value 6 is the preset frequency P0-11, which UP/DOWN may change.
inline constexpr OptLit kOptMultiSpeed0Source[] = {
    {"", -1},
    {"功能码 PC-00 给定", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"PID", 5},
    {"预置频率（P0-11），UP/DOWN 可修改", 6},
};
inline constexpr OptLit kOptTorqueSource[] = {
    {"", -1},
    {"转矩数字设定（PD-01）", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"通讯给定", 5},
    {"MIN(AI1,AI2)", 6},
    {"MAX(AI1,AI2)", 7},
};
inline constexpr OptLit kOptSpeedTorqueMode[] = {
    {"", -1},
    {"速度控制", 0},
    {"转矩控制", 1},
};
inline constexpr OptLit kOptMotorSelection[] = {
    {"", -1},
    {"电机 1", 0},
    {"电机 2", 1},
};
// Has the same texts as the first field of the motor control list but without the motor type
// field. Values start at 1.
inline constexpr OptLit kOptMotor2Control[] = {
    {"", -1},
    {"开环矢量控制（无速度传感器矢量）", 1},
    {"VF 控制", 2},
    {"闭环矢量控制（有速度传感器矢量）", 3},
};
// Is offset by one against the acceleration time choice list: value 1 here means time 1, while
// value 0 means the same as the first motor.
inline constexpr OptLit kOptMotor2Acceleration[] = {
    {"", -1},
    {"与第一电机相同", 0},
    {"加减速时间 1", 1},
    {"加减速时间 2", 2},
    {"加减速时间 3", 3},
    {"加减速时间 4", 4},
};
inline constexpr OptLit kOptReadOnly[] = {
    {"", -1},
    {"可修改", 0},
    {"只读", 1},
};
inline constexpr OptLit kOptLcdLanguage[] = {
    {"", -1},
    {"中文", 0},
    {"英文", 1},
};
// Chooses which menu the LED panel shows: basic (0), user-customised (1) or user-modified (2).
inline constexpr OptLit kOptLedMenu[] = {
    {"", -1},
    {"基本菜单", 0},
    {"用户定制菜单", 1},
    {"用户修改菜单", 2},
};
inline constexpr OptLit kOptVectorFrequencyDisplay[] = {
    {"", -1},
    {"同步频率", 0},
    {"实际输出频率", 1},
};
inline constexpr OptLit kOptUpDownDisplay[] = {
    {"", -1},
    {"运行频率", 0},
    {"设定频率", 1},
};
inline constexpr OptLit kOptClearCustomCodes[] = {
    {"", -1},
    {"无操作", 0},
    {"清除", 1},
};
// Value 1 compensates by current direction only, and value 2 compensates by both direction and
// size.
inline constexpr OptLit kOptDeadTimeCompensation[] = {
    {"", -1},
    {"不补偿", 0},
    {"按输出电流方向补偿", 1},
    {"按输出电流方向及大小补偿", 2},
};
inline constexpr OptLit kOptPwmMethod[] = {
    {"", -1},
    {"异步调制", 0},
    {"同步调制", 1},
};
inline constexpr OptLit kOptPwmSegments[] = {
    {"", -1},
    {"全程七段式", 0},
    {"七段/五段自动切换", 1},
};
// Chooses the output at 0 Hz: no current (0), normal running (1), or the stop DC braking current
// (2).
inline constexpr OptLit kOptZeroHzMode[] = {
    {"", -1},
    {"无电流输出", 0},
    {"正常运行", 1},
    {"以停机直流制动电流输出", 2},
};
// Values 0 and 1 cap the carrier below 5 Hz at 2 kHz and 4 kHz, and value 2 removes the cap.
inline constexpr OptLit kOptLowFrequencyCarrier[] = {
    {"", -1},
    {"5Hz 以下载波频率限制为 2kHz", 0},
    {"5Hz 以下载波频率限制为 4kHz", 1},
    {"不限制", 2},
};
inline constexpr OptLit kOptMasterSlave[] = {
    {"", -1},
    {"主机", 0},
    {"从机", 1},
};
inline constexpr OptLit kOptHostFrequency[] = {
    {"", -1},
    {"运行频率", 0},
    {"目标频率", 1},
};
// Chooses whether a slave ignores (0) or follows (1) the master's run command.
inline constexpr OptLit kOptSlaveFollow[] = {
    {"", -1},
    {"从机不跟随运行命令", 0},
    {"从机跟随运行命令", 1},
};
// Value 0 outputs the set frequency during sleep, and value 1 outputs the sleep frequency.
inline constexpr OptLit kOptSleepOutput[] = {
    {"", -1},
    {"输出设定频率", 0},
    {"输出休眠频率", 1},
};

} // namespace rx650_options_cn
