// Chinese texts of the RX650 (display name RB650M) profile: the option
// texts of each option parameter, found by its address, and the monitor
// names in table order. The Chinese-text profile is built from the English
// rows with these texts laid over them. The baud rates (P8.00) and the
// multi-speed unit (PC.53) read the same in both languages and keep the
// English texts.
#include "DRV_tables.h"

// clang-format off

// Option lists: every list starts with its title entry (value -1).
namespace {

// Only P0.01 uses this list. Its option values start at 1, so no entry carries 0.
constexpr OptLit kOptGpType[] = {
    {"", -1},
    {"G 型（恒转矩负载机型）", 1},
    {"P 型（风机、水泵类负载机型）", 2},
};
// Two titled lists share the one address P0.03: control methods with values 1 to 3, then motor
// types with values 0 and 1. Entries follow the English row's lists in order, so the
// control-method group must stay first. A new option goes inside its own group, before the next -1
// title.
constexpr OptLit kOptMotorControlMethod[] = {
    {"电机控制方式选择", -1},
    {"开环矢量控制（无速度传感器矢量）", 1},
    {"VF 控制", 2},
    {"闭环矢量控制（有速度传感器矢量）", 3},
    {"电机类型选择", -1},
    {"异步电机", 0},
    {"同步电机", 1},
};
constexpr OptLit kOptRunCommandSource[] = {
    {"", -1},
    {"操作面板命令通道（LED 灭）", 0},
    {"端子命令通道（LED 亮）", 1},
    {"通讯命令通道（LED 闪烁）", 2},
};
// Same texts and values as kOptUpDownDisplay, but the two are separate arrays. Editing one changes
// P0.05 or B0.05, not both.
constexpr OptLit kOptUpDownBase[] = {
    {"", -1},
    {"运行频率", 0},
    {"设定频率", 1},
};
// Both P0.06 and P0.07 point at this array, so a change here alters both option lists. Value 9
// sits after 8 rather than beside 0 and 1, which keeps the entries in value order.
constexpr OptLit kOptFrequencySource[] = {
    {"", -1},
    {"数字设定 UP/DOWN 修改，停机不记忆", 0},
    {"数字设定 UP/DOWN 修改，掉电记忆", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"多段速", 4},
    {"简易 PLC", 5},
    {"PID", 6},
    {"通讯给定", 7},
    {"PULSE 脉冲设定", 8},
    {"数字设定 UP/DOWN 修改，停机记忆，掉电不记忆", 9},
};
constexpr OptLit kOptAuxiliaryRange[] = {
    {"", -1},
    {"相对于最大频率", 0},
    {"相对于频率源 X", 1},
};
// Values 0 to 4 for P0.10. Value 0 selects X alone, and the switching choices 2 to 4 pair two of
// the sources.
constexpr OptLit kOptFrequencySourceSelection[] = {
    {"", -1},
    {"主频率源 X", 0},
    {"主辅运算结果（X+Y）", 1},
    {"主频率源 X 与辅助频率源 Y 切换", 2},
    {"主频率源 X 与主辅运算结果切换", 3},
    {"辅助频率源 Y 与主辅运算结果切换", 4},
};
constexpr OptLit kOptRunningDirection[] = {
    {"", -1},
    {"方向一致", 0},
    {"方向相反", 1},
};
// Value 0 names P0-16 in the hyphenated form the Chinese texts use for function codes. The address
// comments in kOptionTexts use the dotted form, such as P0.15.
constexpr OptLit kOptUpperLimitSource[] = {
    {"", -1},
    {"P0-16 设定", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"通讯给定", 5},
};
// Three titled groups for P0.19, one per command channel. Each repeats the same ten options 0 to
// 9, so with the titles there are 33 entries. All three groups must be edited together to stay
// alike.
constexpr OptLit kOptCommandBinding[] = {
    {"操作面板命令绑定频率源", -1},
    {"无捆绑", 0},
    {"数字设定频率", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"AI3", 4},
    {"PULSE 脉冲设定", 5},
    {"多段速", 6},
    {"简易 PLC", 7},
    {"PID", 8},
    {"通讯给定", 9},
    {"端子命令绑定频率源", -1},
    {"无捆绑", 0},
    {"数字设定频率", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"AI3", 4},
    {"PULSE 脉冲设定", 5},
    {"多段速", 6},
    {"简易 PLC", 7},
    {"PID", 8},
    {"通讯给定", 9},
    {"通讯命令绑定频率源", -1},
    {"无捆绑", 0},
    {"数字设定频率", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"AI3", 4},
    {"PULSE 脉冲设定", 5},
    {"多段速", 6},
    {"简易 PLC", 7},
    {"PID", 8},
    {"通讯给定", 9},
};
// Values 1 and 2 only; this list has no option for 0.
constexpr OptLit kOptFrequencyDecimals[] = {
    {"", -1},
    {"1 位小数", 1},
    {"2 位小数", 2},
};
// Value 0 is whole seconds and each step adds one decimal place: 1 is 0.1 s and 2 is 0.01 s.
constexpr OptLit kOptAccelerationTimeUnit[] = {
    {"", -1},
    {"1 秒", 0},
    {"0.1 秒", 1},
    {"0.01 秒", 2},
};
// Value 0 refers to P0-14 as the maximum frequency, and value 2 is a fixed 100 Hz.
constexpr OptLit kOptAccelerationBase[] = {
    {"", -1},
    {"最大频率（P0-14）", 0},
    {"设定频率", 1},
    {"100Hz", 2},
};
// Values 0 to 3 for P0.28. Options 1 and 3 differ only in whether motor parameters are restored.
constexpr OptLit kOptParameterInitialization[] = {
    {"", -1},
    {"无操作", 0},
    {"恢复出厂参数，不包括电机参数", 1},
    {"清除记录信息", 2},
    {"恢复出厂参数，包括电机参数", 3},
};
// Value 2 is marked in its text as applying to asynchronous motors.
constexpr OptLit kOptStartMethod[] = {
    {"", -1},
    {"直接启动", 0},
    {"转速跟踪再启动", 1},
    {"预励磁启动（异步电机）", 2},
};
constexpr OptLit kOptSpeedTracking[] = {
    {"", -1},
    {"从停机频率开始", 0},
    {"从零速开始", 1},
    {"从最大频率开始", 2},
};
constexpr OptLit kOptAccelerationCurve[] = {
    {"", -1},
    {"直线加减速", 0},
    {"S 曲线加减速 A", 1},
    {"S 曲线加减速 B", 2},
};
constexpr OptLit kOptStopMode[] = {
    {"", -1},
    {"减速停车", 0},
    {"自由停车", 1},
};
constexpr OptLit kOptPowerDip[] = {
    {"", -1},
    {"无效", 0},
    {"减速", 1},
    {"减速停机", 2},
};
// Values skip 5, 7 and 9, so after 4 the list runs 6, 8, 10, 11. From value 6 on, an entry's
// position no longer equals its value plus one. Value 6 is at index 6 and value 11 at index 9,
// counting the title as index 0.
constexpr OptLit kOptVfCurve[] = {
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
// Value 0 names P2-16 as the digital setting; values run 0 to 8 without gaps.
constexpr OptLit kOptVfSeparationSource[] = {
    {"", -1},
    {"数字设定（P2-16）", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"多段速", 5},
    {"简易 PLC", 6},
    {"PID", 7},
    {"通讯给定", 8},
};
// Value 0 brings frequency and voltage down independently. Value 1 lowers voltage to zero first,
// then frequency.
constexpr OptLit kOptVfSeparationStop[] = {
    {"", -1},
    {"频率、电压独立减至 0", 0},
    {"电压减为 0 后频率再减", 1},
};
// Shared by P3.08 and A3.08, the first and second motor's settings of the same kind.
constexpr OptLit kOptIntegralSeparation[] = {
    {"", -1},
    {"积分分离无效", 0},
    {"积分分离有效", 1},
};
// This and the next three arrays have identical options and differ only in the function code named
// by value 0. That code is P3-21 here, P3-23 for the brake limit, and A3-21 and A3-23 for motor 2.
// That single differing text is why they are four arrays.
constexpr OptLit kOptDriveTorqueLimitSource[] = {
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
// Used by P3.22; value 0 names P3-23.
constexpr OptLit kOptBrakeTorqueLimitSource[] = {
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
// Motor 2 counterpart used by A3.20; value 0 names A3-21.
constexpr OptLit kOptMotor2DriveTorqueLimitSource[] = {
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
// Motor 2 counterpart used by A3.22; value 0 names A3-23.
constexpr OptLit kOptMotor2BrakeTorqueLimitSource[] = {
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
// Same entries as kOptInvalidValid, but a separate array used only for B5.00. Edits here do not
// reach the many addresses that share kOptInvalidValid.
constexpr OptLit kOptDisableEnable[] = {
    {"", -1},
    {"无效", 0},
    {"有效", 1},
};
// Values 0 to 3 are the asynchronous tunings and 11 and 12 the synchronous ones, with no values
// between. The motor 2 list below stops at 3.
constexpr OptLit kOptMotorTuning[] = {
    {"", -1},
    {"无操作", 0},
    {"异步机静止调谐", 1},
    {"异步机动态完整调谐", 2},
    {"异步机静止完整调谐", 3},
    {"同步机静止调谐", 11},
    {"同步机动态调谐", 12},
};
// The first five entries of kOptMotorTuning, without the synchronous values 11 and 12.
constexpr OptLit kOptMotor2Tuning[] = {
    {"", -1},
    {"无操作", 0},
    {"异步机静止调谐", 1},
    {"异步机动态完整调谐", 2},
    {"异步机静止完整调谐", 3},
};
// The largest shared list, used for P5.00 to P5.09, P5.41 and P5.42. Values run 0 to 51 with 31
// absent, so 30 is followed directly by 32. That gives 51 options plus the title.
constexpr OptLit kOptInputFunction[] = {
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
// Values 0 to 3: two two-wire modes, then two three-wire modes.
constexpr OptLit kOptTerminalCommandMode[] = {
    {"", -1},
    {"两线式 1（正转运行、反转运行）", 0},
    {"两线式 2（运行、方向）", 1},
    {"三线式 1（正转、反转、停止）", 2},
    {"三线式 2（运行、方向、停止）", 3},
};
// Five titled groups for P5.13, one per terminal DI1 to DI5, each with 0 for high level and 1 for
// low level. With one group per terminal this comes to 15 entries.
constexpr OptLit kOptInputValidLogic[] = {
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
// Two titled groups for P5.44, AI1 then AI2, offering the same 0 and 1 choices as the DI terminal
// groups.
constexpr OptLit kOptAiAsInputLogic[] = {
    {"AI1 有效状态", -1},
    {"高电平有效", 0},
    {"低电平有效", 1},
    {"AI2 有效状态", -1},
    {"高电平有效", 0},
    {"低电平有效", 1},
};
// Three identical groups for P5.45, AI1 to AI3, with values starting at 1. Each text names the
// parameter range that holds its curve's points. Curves 1 to 3 are two-point curves in P5 codes,
// and curves 4 and 5 are four-point curves in PE codes.
constexpr OptLit kOptAiCurve[] = {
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
// Shared by P6.00 to P6.03 and P6.05; P6.04, between them, uses kOptFmOutputMode instead. Values
// run 0 to 20 and then 23 to 42, so 21 and 22 have no entry.
constexpr OptLit kOptOutputFunction[] = {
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
    {"告警输出", 38},
    {"电机过温预报警", 39},
    {"本次运行时间到达", 40},
    {"故障输出（欠压不输出）", 41},
    {"抱闸控制", 42},
};
// The mode list for P6.04, the address the output-function list above passes over.
constexpr OptLit kOptFmOutputMode[] = {
    {"", -1},
    {"脉冲输出（FMP）", 0},
    {"开关量输出（FMR）", 1},
};
// Shared by P6.09, P6.10 and P6.11, with values 0 to 16 and no gaps. Values 14 and 15 state their
// full-scale value in the text, while 2 and 5 do not.
constexpr OptLit kOptAnalogOutputFunction[] = {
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
// Value 0 keeps running at the lower limit, 1 stops, and 2 runs at zero speed.
constexpr OptLit kOptBelowLowerLimit[] = {
    {"", -1},
    {"以下限频率运行", 0},
    {"停机", 1},
    {"零速运行", 2},
};
// Shared by fourteen addresses in kOptionTexts, from P0.27 through B6.00, so any change to these
// three entries shows at all of them.
constexpr OptLit kOptInvalidValid[] = {
    {"", -1},
    {"无效", 0},
    {"有效", 1},
};
constexpr OptLit kOptFanControl[] = {
    {"", -1},
    {"运行时风扇运转", 0},
    {"风扇一直运转", 1},
};
constexpr OptLit kOptStopKey[] = {
    {"", -1},
    {"只在键盘操作方式下有效", 0},
    {"在任何操作方式下均有效", 1},
};
// Values 0 to 4 for P7.28. Value 0 disables the key and values 1 to 4 give it a function.
constexpr OptLit kOptJogKey[] = {
    {"", -1},
    {"无效", 0},
    {"操作面板命令通道与远程命令通道切换", 1},
    {"正反转切换", 2},
    {"正转点动", 3},
    {"反转点动", 4},
};
// Sixteen titled groups for P7.29, each with the same 0 and 1 options. The number at the end of
// each title is part of its text and differs per group, so every title is written out in full.
constexpr OptLit kOptLedRunDisplay[] = {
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
// Thirteen titled groups for P7.30, built like the run-display list. Its group order and title
// numbers differ from kOptLedRunDisplay, so the two arrays cannot stand in for each other.
constexpr OptLit kOptLedStopDisplay[] = {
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
    {"PULSE 输入脉冲频率（kHz） 1000", -1},
    {"无效", 0},
    {"有效", 1},
};
// Nine titled groups for P7.65, a further set of run-display items laid out like the two lists
// above.
constexpr OptLit kOptLedRunDisplay2[] = {
    {"目标转矩% 0001", -1},
    {"无效", 0},
    {"有效", 1},
    {"输出转矩% 0002", -1},
    {"无效", 0},
    {"有效", 1},
    {"脉冲输入脉冲频率（kHz） 0004", -1},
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
// Value 0 names P7-38 as the timing source; values 1 to 3 are the analog inputs.
constexpr OptLit kOptTimingSource[] = {
    {"", -1},
    {"P7-38 设定", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
};
constexpr OptLit kOptStartProtection[] = {
    {"", -1},
    {"不保护", 0},
    {"保护", 1},
};
// Two groups for P7.75, group A then group B, each with 0 to hide and 1 to show.
constexpr OptLit kOptGroupDisplay[] = {
    {"A 组显示选择", -1},
    {"不显示", 0},
    {"显示", 1},
    {"B 组显示选择", -1},
    {"不显示", 0},
    {"显示", 1},
};
// Values 0 to 3 for P8.01. In the bracketed framing, 0 and 3 differ only in the number of stop
// bits.
constexpr OptLit kOptDataFormat[] = {
    {"", -1},
    {"无校验（8-N-2）", 0},
    {"偶校验（8-E-1）", 1},
    {"奇校验（8-O-1）", 2},
    {"无校验（8-N-1）", 3},
};
// Value 0 is the non-standard protocol and 1 the standard one, so the order is not alphabetical or
// by common use.
constexpr OptLit kOptProtocol[] = {
    {"", -1},
    {"非标准 MODBUS 协议", 0},
    {"标准 MODBUS 协议", 1},
};
constexpr OptLit kOptFaultRelayAction[] = {
    {"", -1},
    {"不动作", 0},
    {"动作", 1},
};
constexpr OptLit kOptUndervoltageReset[] = {
    {"", -1},
    {"手动复位", 0},
    {"自动复位", 1},
};
// Value 2 names P9-20 as the bus-voltage limit that the raised output frequency keeps to.
constexpr OptLit kOptOvervoltageSuppression[] = {
    {"", -1},
    {"无效", 0},
    {"模式 1：延长减速时间调节母线电压", 1},
    {"模式 2：提高输出频率使母线电压不超过 P9-20", 2},
};
constexpr OptLit kOptOverexcitation[] = {
    {"", -1},
    {"仅减速时有效", 0},
    {"全程有效", 1},
};
// Five titled groups for P9.22, one per fault, each offering the same three reactions 0 to 2. The
// fault codes in the titles are part of the text.
constexpr OptLit kOptFaultAction1[] = {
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
// Same layout for P9.23 with five other faults. The titles are not in code order: E045 comes
// before E026, following the order of the list.
constexpr OptLit kOptFaultAction2[] = {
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
// Same layout for P9.24, with faults E027 to E031 in rising order.
constexpr OptLit kOptFaultAction3[] = {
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
// Values 0 to 4 for P9.26. Each picks which frequency the drive keeps running at; value 4 is the
// backup frequency.
constexpr OptLit kOptFaultRunFrequency[] = {
    {"", -1},
    {"以当前运行频率运行", 0},
    {"以设定频率运行", 1},
    {"以上限频率运行", 2},
    {"以下限频率运行", 3},
    {"以异常备用频率运行", 4},
};
// Value 0 names PA-01 as the digital setting; value 6 takes the setting from the multi-step
// commands.
constexpr OptLit kOptPidSetSource[] = {
    {"", -1},
    {"PA-01 设定", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"通讯给定", 5},
    {"多段指令给定", 6},
};
// Unlike the other source lists here, value 0 is AI1 rather than a digital setting, so AI3 is 2
// and the pulse input is 4. The vertical bars in values 7 and 8 are literal text.
constexpr OptLit kOptPidFeedbackSource[] = {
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
constexpr OptLit kOptPidDirection[] = {
    {"", -1},
    {"正作用", 0},
    {"反作用", 1},
};
constexpr OptLit kOptPidSwitching[] = {
    {"", -1},
    {"不切换", 0},
    {"通过 DI 端子切换", 1},
    {"根据偏差自动切换", 2},
};
// Two groups for PA.28. The first turns integral separation off or on. The second chooses whether
// integration continues or stops once the output reaches its limit.
constexpr OptLit kOptPidIntegral[] = {
    {"积分分离", -1},
    {"无效", 0},
    {"有效", 1},
    {"输出到限值后是否停止积分", -1},
    {"继续积分", 0},
    {"停止积分", 1},
};
constexpr OptLit kOptPidAtStop[] = {
    {"", -1},
    {"停机不运算", 0},
    {"停机时运算", 1},
};
constexpr OptLit kOptSwingMode[] = {
    {"", -1},
    {"相对于中心频率", 0},
    {"相对于最大频率", 1},
};
// Values 0 to 2 for PC.16: stop after one pass, hold the final value after one pass, or loop.
constexpr OptLit kOptPlcMode[] = {
    {"", -1},
    {"单次运行结束停机", 0},
    {"单次运行结束保持终值", 1},
    {"一直循环", 2},
};
constexpr OptLit kOptPlcMemory[] = {
    {"", -1},
    {"掉电不记忆", 0},
    {"掉电记忆", 1},
};
// Values 0 and 1 choose seconds or hours for PC.50.
constexpr OptLit kOptPlcTimeUnit[] = {
    {"", -1},
    {"s（秒）", 0},
    {"h（小时）", 1},
};
constexpr OptLit kOptMultiSpeedPriority[] = {
    {"", -1},
    {"多段速不优先", 0},
    {"多段速优先", 1},
};
// Values 0 to 3 pick acceleration times 1 to 4, one below the number in the text. Compare
// kOptMotor2Acceleration, where the same times are values 1 to 4.
constexpr OptLit kOptAccelerationTimeChoice[] = {
    {"", -1},
    {"加减速时间 1", 0},
    {"加减速时间 2", 1},
    {"加减速时间 3", 2},
    {"加减速时间 4", 3},
};
// Value 0 names PC-00 and value 6 names P0-11, which the UP/DOWN keys can change.
constexpr OptLit kOptMultiSpeed0Source[] = {
    {"", -1},
    {"功能码 PC-00 给定", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"PID", 5},
    {"预置频率（P0-11），UP/DOWN 可修改", 6},
};
// Value 0 names PD-01 as the digital setting. Values 1 to 7 match those of the torque limit source
// lists.
constexpr OptLit kOptTorqueSource[] = {
    {"", -1},
    {"数字设定（PD-01）", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"通讯给定", 5},
    {"MIN(AI1,AI2)", 6},
    {"MAX(AI1,AI2)", 7},
};
constexpr OptLit kOptSpeedTorqueMode[] = {
    {"", -1},
    {"速度控制", 0},
    {"转矩控制", 1},
};
constexpr OptLit kOptMotorSelection[] = {
    {"", -1},
    {"电机 1", 0},
    {"电机 2", 1},
};
// The control-method group of kOptMotorControlMethod on its own, values 1 to 3, with no motor-type
// group after it.
constexpr OptLit kOptMotor2Control[] = {
    {"", -1},
    {"开环矢量控制（无速度传感器矢量）", 1},
    {"VF 控制", 2},
    {"闭环矢量控制（有速度传感器矢量）", 3},
};
// Value n from 1 to 4 picks acceleration time n, and 0 means the same as the first motor. In
// kOptAccelerationTimeChoice the same time is value n-1, so time 3 is 3 here and 2 there.
constexpr OptLit kOptMotor2Acceleration[] = {
    {"", -1},
    {"与第一电机相同", 0},
    {"加减速时间 1", 1},
    {"加减速时间 2", 2},
    {"加减速时间 3", 3},
    {"加减速时间 4", 4},
};
constexpr OptLit kOptReadOnly[] = {
    {"", -1},
    {"可修改", 0},
    {"只读", 1},
};
// Value 0 is Chinese and 1 is English for B0.02, so the language value does not follow the
// profile's own language.
constexpr OptLit kOptLcdLanguage[] = {
    {"", -1},
    {"中文", 0},
    {"英文", 1},
};
// Values 0 to 2 choose among the basic, user-defined and user-modified menus.
constexpr OptLit kOptLedMenu[] = {
    {"", -1},
    {"基本菜单", 0},
    {"用户定制菜单", 1},
    {"用户修改菜单", 2},
};
constexpr OptLit kOptVectorFrequencyDisplay[] = {
    {"", -1},
    {"同步频率", 0},
    {"实际输出频率", 1},
};
// Matches kOptUpDownBase entry for entry. kOptHostFrequency differs only in the text of value 1.
constexpr OptLit kOptUpDownDisplay[] = {
    {"", -1},
    {"运行频率", 0},
    {"设定频率", 1},
};
constexpr OptLit kOptClearCustomCodes[] = {
    {"", -1},
    {"无操作", 0},
    {"清除", 1},
};
// Values 0 to 2 for B2.00, going from no compensation to compensating by both direction and size
// of the output current.
constexpr OptLit kOptDeadTimeCompensation[] = {
    {"", -1},
    {"不补偿", 0},
    {"按输出电流方向补偿", 1},
    {"按输出电流方向及大小补偿", 2},
};
constexpr OptLit kOptPwmMethod[] = {
    {"", -1},
    {"异步调制", 0},
    {"同步调制", 1},
};
constexpr OptLit kOptPwmSegments[] = {
    {"", -1},
    {"全程七段式", 0},
    {"七段/五段自动切换", 1},
};
// Value 2 outputs the stop DC braking current rather than a separate current.
constexpr OptLit kOptZeroHzMode[] = {
    {"", -1},
    {"无电流输出", 0},
    {"正常运行", 1},
    {"以停机直流制动电流输出", 2},
};
// The 2 kHz and 4 kHz limits apply only below 5 Hz; value 2 removes the limit.
constexpr OptLit kOptLowFrequencyCarrier[] = {
    {"", -1},
    {"5Hz 以下载频限制为 2kHz", 0},
    {"5Hz 以下载频限制为 4kHz", 1},
    {"不限制", 2},
};
// First of three lists for B4.01 to B4.03, which pick the role, the frequency the master sends,
// and whether the slave follows run commands.
constexpr OptLit kOptMasterSlave[] = {
    {"", -1},
    {"主机", 0},
    {"从机", 1},
};
constexpr OptLit kOptHostFrequency[] = {
    {"", -1},
    {"运行频率", 0},
    {"目标频率", 1},
};
constexpr OptLit kOptSlaveFollow[] = {
    {"", -1},
    {"从机不跟随运行命令", 0},
    {"从机跟随运行命令", 1},
};
// The last option list, used only by B6.05, choosing between the set frequency and the sleep
// frequency.
constexpr OptLit kOptSleepOutput[] = {
    {"", -1},
    {"输出设定频率", 0},
    {"输出休眠频率", 1},
};

// Option texts by parameter address; entries in the order of the English
// row's lists, titles included.
constexpr OptionTextsLit kOptionTexts[] = {
    {0xF001, kOptGpType}, // P0.01
    {0xF003, kOptMotorControlMethod}, // P0.03
    {0xF004, kOptRunCommandSource}, // P0.04
    {0xF005, kOptUpDownBase}, // P0.05
    {0xF006, kOptFrequencySource}, // P0.06
    {0xF007, kOptFrequencySource}, // P0.07
    {0xF008, kOptAuxiliaryRange}, // P0.08
    {0xF00A, kOptFrequencySourceSelection}, // P0.10
    {0xF00D, kOptRunningDirection}, // P0.13
    {0xF00F, kOptUpperLimitSource}, // P0.15
    {0xF013, kOptCommandBinding}, // P0.19
    {0xF014, kOptFrequencyDecimals}, // P0.20
    {0xF015, kOptAccelerationTimeUnit}, // P0.21
    {0xF016, kOptAccelerationBase}, // P0.22
    {0xF01B, kOptInvalidValid}, // P0.27
    {0xF01C, kOptParameterInitialization}, // P0.28
    {0xF100, kOptStartMethod}, // P1.00
    {0xF101, kOptSpeedTracking}, // P1.01
    {0xF108, kOptAccelerationCurve}, // P1.08
    {0xF10D, kOptStopMode}, // P1.13
    {0xF117, kOptPowerDip}, // P1.23
    {0xF200, kOptVfCurve}, // P2.00
    {0xF20F, kOptVfSeparationSource}, // P2.15
    {0xF213, kOptVfSeparationStop}, // P2.19
    {0xF308, kOptIntegralSeparation}, // P3.08
    {0xF314, kOptDriveTorqueLimitSource}, // P3.20
    {0xF316, kOptBrakeTorqueLimitSource}, // P3.22
    {0xF31B, kOptInvalidValid}, // P3.27
    {0xF400, kOptMotorTuning}, // P4.00
    {0xF500, kOptInputFunction}, // P5.00
    {0xF501, kOptInputFunction}, // P5.01
    {0xF502, kOptInputFunction}, // P5.02
    {0xF503, kOptInputFunction}, // P5.03
    {0xF504, kOptInputFunction}, // P5.04
    {0xF505, kOptInputFunction}, // P5.05
    {0xF506, kOptInputFunction}, // P5.06
    {0xF507, kOptInputFunction}, // P5.07
    {0xF508, kOptInputFunction}, // P5.08
    {0xF509, kOptInputFunction}, // P5.09
    {0xF50B, kOptTerminalCommandMode}, // P5.11
    {0xF50D, kOptInputValidLogic}, // P5.13
    {0xF529, kOptInputFunction}, // P5.41
    {0xF52A, kOptInputFunction}, // P5.42
    {0xF52C, kOptAiAsInputLogic}, // P5.44
    {0xF52D, kOptAiCurve}, // P5.45
    {0xF600, kOptOutputFunction}, // P6.00
    {0xF601, kOptOutputFunction}, // P6.01
    {0xF602, kOptOutputFunction}, // P6.02
    {0xF603, kOptOutputFunction}, // P6.03
    {0xF604, kOptFmOutputMode}, // P6.04
    {0xF605, kOptOutputFunction}, // P6.05
    {0xF609, kOptAnalogOutputFunction}, // P6.09
    {0xF60A, kOptAnalogOutputFunction}, // P6.10
    {0xF60B, kOptAnalogOutputFunction}, // P6.11
    {0xF711, kOptBelowLowerLimit}, // P7.17
    {0xF715, kOptInvalidValid}, // P7.21
    {0xF71A, kOptFanControl}, // P7.26
    {0xF71B, kOptStopKey}, // P7.27
    {0xF71C, kOptJogKey}, // P7.28
    {0xF71D, kOptLedRunDisplay}, // P7.29
    {0xF71E, kOptLedStopDisplay}, // P7.30
    {0xF724, kOptInvalidValid}, // P7.36
    {0xF725, kOptTimingSource}, // P7.37
    {0xF729, kOptStartProtection}, // P7.41
    {0xF732, kOptInvalidValid}, // P7.50
    {0xF741, kOptLedRunDisplay2}, // P7.65
    {0xF74B, kOptGroupDisplay}, // P7.75
    {0xF801, kOptDataFormat}, // P8.01
    {0xF805, kOptProtocol}, // P8.05
    {0xF806, kOptInvalidValid}, // P8.06
    {0xF900, kOptInvalidValid}, // P9.00
    {0xF90C, kOptFaultRelayAction}, // P9.12
    {0xF90E, kOptInvalidValid}, // P9.14
    {0xF90F, kOptInvalidValid}, // P9.15
    {0xF910, kOptInvalidValid}, // P9.16
    {0xF911, kOptUndervoltageReset}, // P9.17
    {0xF912, kOptOvervoltageSuppression}, // P9.18
    {0xF913, kOptOverexcitation}, // P9.19
    {0xF916, kOptFaultAction1}, // P9.22
    {0xF917, kOptFaultAction2}, // P9.23
    {0xF918, kOptFaultAction3}, // P9.24
    {0xF91A, kOptFaultRunFrequency}, // P9.26
    {0xF91C, kOptInvalidValid}, // P9.28
    {0xFA00, kOptPidSetSource}, // PA.00
    {0xFA03, kOptPidFeedbackSource}, // PA.03
    {0xFA04, kOptPidDirection}, // PA.04
    {0xFA15, kOptPidSwitching}, // PA.21
    {0xFA1C, kOptPidIntegral}, // PA.28
    {0xFA1D, kOptPidAtStop}, // PA.29
    {0xFB00, kOptSwingMode}, // PB.00
    {0xFC10, kOptPlcMode}, // PC.16
    {0xFC11, kOptPlcMemory}, // PC.17
    {0xFC32, kOptPlcTimeUnit}, // PC.50
    {0xFC33, kOptMultiSpeedPriority}, // PC.51
    {0xFC34, kOptAccelerationTimeChoice}, // PC.52
    {0xFC37, kOptMultiSpeed0Source}, // PC.55
    {0xFD00, kOptTorqueSource}, // PD.00
    {0xFD0A, kOptSpeedTorqueMode}, // PD.10
    {0xA000, kOptMotorSelection}, // A0.00
    {0xA001, kOptMotor2Control}, // A0.01
    {0xA002, kOptMotor2Acceleration}, // A0.02
    {0xA100, kOptMotor2Tuning}, // A1.00
    {0xA308, kOptIntegralSeparation}, // A3.08
    {0xA314, kOptMotor2DriveTorqueLimitSource}, // A3.20
    {0xA316, kOptMotor2BrakeTorqueLimitSource}, // A3.22
    {0xB000, kOptReadOnly}, // B0.00
    {0xB002, kOptLcdLanguage}, // B0.02
    {0xB003, kOptLedMenu}, // B0.03
    {0xB004, kOptVectorFrequencyDisplay}, // B0.04
    {0xB005, kOptUpDownDisplay}, // B0.05
    {0xB100, kOptClearCustomCodes}, // B1.00
    {0xB200, kOptDeadTimeCompensation}, // B2.00
    {0xB201, kOptPwmMethod}, // B2.01
    {0xB202, kOptPwmSegments}, // B2.02
    {0xB203, kOptInvalidValid}, // B2.03
    {0xB207, kOptZeroHzMode}, // B2.07
    {0xB208, kOptLowFrequencyCarrier}, // B2.08
    {0xB400, kOptInvalidValid}, // B4.00
    {0xB401, kOptMasterSlave}, // B4.01
    {0xB402, kOptHostFrequency}, // B4.02
    {0xB403, kOptSlaveFollow}, // B4.03
    {0xB500, kOptDisableEnable}, // B5.00
    {0xB600, kOptInvalidValid}, // B6.00
    {0xB605, kOptSleepOutput}, // B6.05
};

// Monitor names, one per entry of the English monitor table.
constexpr std::string_view kDisplayNames[] = {
    "空", // 0x0000
    "通讯设定值", // 0x1000
    "设定频率", // 0x1001
    "运行频率", // 0x1002
    "母线电压", // 0x1003
    "输出电压", // 0x1004
    "输出电流", // 0x1005
    "输出功率", // 0x1006
    "DI 输入标志", // 0x1007
    "DO 输出标志", // 0x1008
    "PID 设定", // 0x1009
    "PID 反馈", // 0x100A
    "AI1 电压", // 0x100B
    "AI2 电压", // 0x100C
    "AO1 输出电压", // 0x100D
    "PLC 步骤", // 0x100E
    "转速", // 0x100F
    "计数值输入", // 0x1010
    "输入脉冲频率", // 0x1011
    "反馈速度", // 0x1012
    "剩余运行时间", // 0x1013
    "AI1 校正前电压", // 0x1014
    "AI2 校正前电压", // 0x1015
    "实际线速度", // 0x1016
    "负载速度", // 0x1017
    "本次上电时间", // 0x1018
    "本次运行时间", // 0x1019
    "输入脉冲频率", // 0x101A
    "主频率 X 显示", // 0x101B
    "辅助频率 Y 显示", // 0x101C
    "目标转矩", // 0x101D
    "输出转矩", // 0x101E
    "输出转矩", // 0x101F
    "转矩上限", // 0x1020
    "VF 分离目标电压", // 0x1021
    "VF 分离输出电压", // 0x1022
    "保留", // 0x1023
    "电机 1\\2 指示", // 0x1024
    "长度值输入", // 0x1025
    "AO2 输出电压", // 0x1026
    "变频器状态", // 0x1027
    "当前故障", // 0x1028
    "U0-00 最近一次故障类型", // 0x7000
    "U0-01 前一次故障类型", // 0x7001
    "U0-02 前两次故障类型", // 0x7002
    "U0-03 最近一次故障时频率", // 0x7003
    "U0-04 最近一次故障时电流", // 0x7004
    "U0-05 最近一次故障时母线电压", // 0x7005
    "U0-06 最近一次故障时输入端子状态", // 0x7006
    "U0-07 最近一次故障时输出端子状态", // 0x7007
    "U0-08 最近一次故障时变频器状态", // 0x7008
    "U0-09 最近一次故障时上电时间（上电后开始计时，分钟）", // 0x7009
    "U0-10 最近一次故障时运行时间（运行时开始计时，分钟）", // 0x700A
    "U0-13 前一次故障时频率", // 0x700D
    "U0-14 前一次故障时电流", // 0x700E
    "U0-15 前一次故障时母线电压", // 0x700F
    "U0-16 前一次故障时输入端子状态", // 0x7010
    "U0-17 前一次故障时输出端子状态", // 0x7011
    "U0-18 前一次故障时变频器状态", // 0x7012
    "U0-19 前一次故障时上电时间（上电后开始计时，分钟）", // 0x7013
    "U0-20 前一次故障时运行时间（运行时开始计时，分钟）", // 0x7014
    "U0-21 保留变量", // 0x7015
    "U0-22 保留变量", // 0x7016
    "U0-23 前两次故障时频率", // 0x7017
    "U0-24 前两次故障时电流", // 0x7018
    "U0-25 前两次故障时母线电压", // 0x7019
    "U0-26 前两次故障时输入端子状态", // 0x701A
    "U0-27 前两次故障时输出端子状态", // 0x701B
    "U0-28 前两次故障时变频器状态", // 0x701C
    "U0-29 前两次故障时上电时间（上电后开始计时，分钟）", // 0x701D
    "U0-30 前两次故障时运行时间（运行时开始计时，分钟）", // 0x701E
    "U1-00 运行频率（Hz）", // 0x7100
    "U1-01 设定频率（Hz）", // 0x7101
    "U1-02 母线电压（V）", // 0x7102
    "U1-03 输出电压（V）", // 0x7103
    "U1-04 输出电流（A）", // 0x7104
    "U1-05 输出功率（kW）", // 0x7105
    "U1-06 DI 输入状态，十六进制数", // 0x7106
    "U1-07 DO 输出状态，十六进制数", // 0x7107
    "U1-08 AI1 校正后电压", // 0x7108
    "U1-09 AI2 校正后电压", // 0x7109
    "U1-10 PID 设定值，PID 设定值（百分比）*PA-05", // 0x710A
    "U1-11 PID 反馈，PID 反馈值（百分比）*PA-05", // 0x710B
    "U1-12 计数值", // 0x710C
    "U1-13 长度值", // 0x710D
    "U1-14 电机转速", // 0x710E
    "U1-15 PLC 阶段，多段速运行时的当前段", // 0x710F
    "U1-16 PULSE 脉冲输入频率", // 0x7110
    "U1-17 反馈速度，电机实际运行频率", // 0x7111
    "U1-18 P7-38 定时时间剩余时间", // 0x7112
    "U1-19 AI1 校正前电压", // 0x7113
    "U1-20 AI2 校正前电压", // 0x7114
    "U1-21 DI5 高速脉冲采样线速度，使用参见 P7-71", // 0x7115
    "U1-22 负载速度显示（停机时为设定负载速度），使用参见 P7-31", // 0x7116
    "U1-23 本次上电时间", // 0x7117
    "U1-24 本次运行时间", // 0x7118
    "U1-25 PULSE 脉冲输入频率，与 U1-16 仅单位不同", // 0x7119
    "U1-26 通讯设定频率值", // 0x711A
    "U1-27 主频率显示", // 0x711B
    "U1-28 辅助频率显示", // 0x711C
    "U1-29 目标转矩，以电机额定转矩为 100%", // 0x711D
    "U1-30 输出转矩，以电机额定转矩为 100%", // 0x711E
    "U1-31 输出转矩，以变频器额定电流为 100%", // 0x711F
    "U1-32 转矩上限，以变频器额定电流为 100%", // 0x7120
    "U1-33 VF 分离目标电压", // 0x7121
    "U1-34 VF 分离输出电压", // 0x7122
    "U1-35 保留", // 0x7123
    "U1-36 当前使用的电机序号", // 0x7124
    "U1-37 AO1 目标电压", // 0x7125
    "U1-38 AO2 目标电压", // 0x7126
    "U1-39 变频器运行状态，0：停机，1：正转，2：反转，3：故障", // 0x7127
    "U1-40 变频器当前故障", // 0x7128
    "U1-41 代理商剩余时间", // 0x7129
    "U1-42 交流进线电流", // 0x712A
    "U1-43 PLC 当前阶段剩余时间", // 0x712B
    "U1-47 累计运行时间 1（累计运行时间 = U1-47 + U1-48）", // 0x712F
    "U1-48 累计运行时间 2（累计运行时间 = U1-47 + U1-48）", // 0x7130
};

} // namespace

// Publishes both tables as one overlay; the arrays sit in an unnamed namespace, so this is their
// only way out of the file. extern gives the const object external linkage, and constinit makes
// the build fail unless it is constant-initialized. Option rows are keyed by address: 0xF013
// splits into group 0xF0, written P0, and index 0x13, which is 19, giving P0.19. Monitor names
// have no key and match the English table by position, so an inserted or dropped name shifts every
// later one; the "\\" in the 0x1024 name is one backslash.
extern constinit const TextOverlayLit DRV_RX650_cn_overlay{kOptionTexts, kDisplayNames};
