// RX650 (display name RB650M) profile with Chinese option texts and
// monitor names. The rows are those of the English profile, field for
// field; only the option texts and monitor names differ. The baud rates
// and the multi-speed unit read the same in both languages, so those two
// rows use the English lists.
#include "DRV_RX650_tables.h"
#include "DRV_tables.h"

// clang-format off

// Option lists: every list starts with its title entry (value -1).
namespace {

constexpr OptLit kOptGpType[] = {
    {"", -1},
    {"G 型（恒转矩负载机型）", 1},
    {"P 型（风机、水泵类负载机型）", 2},
};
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
constexpr OptLit kOptUpDownBase[] = {
    {"", -1},
    {"运行频率", 0},
    {"设定频率", 1},
};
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
constexpr OptLit kOptUpperLimitSource[] = {
    {"", -1},
    {"P0-16 设定", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"通讯给定", 5},
};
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
constexpr OptLit kOptFrequencyDecimals[] = {
    {"", -1},
    {"1 位小数", 1},
    {"2 位小数", 2},
};
constexpr OptLit kOptAccelerationTimeUnit[] = {
    {"", -1},
    {"1 秒", 0},
    {"0.1 秒", 1},
    {"0.01 秒", 2},
};
constexpr OptLit kOptAccelerationBase[] = {
    {"", -1},
    {"最大频率（P0-14）", 0},
    {"设定频率", 1},
    {"100Hz", 2},
};
constexpr OptLit kOptNoYes[] = {
    {"", -1},
    {"否", 0},
    {"是", 1},
};
constexpr OptLit kOptParameterInitialization[] = {
    {"", -1},
    {"无操作", 0},
    {"恢复出厂参数，不包括电机参数", 1},
    {"清除记录信息", 2},
    {"恢复出厂参数，包括电机参数", 3},
};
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
constexpr OptLit kOptVfSeparationStop[] = {
    {"", -1},
    {"频率、电压独立减至 0", 0},
    {"电压减为 0 后频率再减", 1},
};
constexpr OptLit kOptIntegralSeparation[] = {
    {"", -1},
    {"积分分离无效", 0},
    {"积分分离有效", 1},
};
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
constexpr OptLit kOptDisableEnable[] = {
    {"", -1},
    {"禁止", 0},
    {"使能", 1},
};
constexpr OptLit kOptMotorTuning[] = {
    {"", -1},
    {"无操作", 0},
    {"异步机静止调谐", 1},
    {"异步机动态完整调谐", 2},
    {"异步机静止完整调谐", 3},
    {"同步机静止调谐", 11},
    {"同步机动态调谐", 12},
};
constexpr OptLit kOptMotor2Tuning[] = {
    {"", -1},
    {"无操作", 0},
    {"异步机静止调谐", 1},
    {"异步机动态完整调谐", 2},
    {"异步机静止完整调谐", 3},
};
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
constexpr OptLit kOptTerminalCommandMode[] = {
    {"", -1},
    {"两线式 1", 0},
    {"两线式 2", 1},
    {"三线式 1", 2},
    {"三线式 2", 3},
};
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
constexpr OptLit kOptAiAsInputLogic[] = {
    {"AI1 有效状态", -1},
    {"高电平有效", 0},
    {"低电平有效", 1},
    {"AI2 有效状态", -1},
    {"高电平有效", 0},
    {"低电平有效", 1},
};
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
constexpr OptLit kOptFmOutputMode[] = {
    {"", -1},
    {"脉冲输出（FMP）", 0},
    {"开关量输出（FMR）", 1},
};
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
constexpr OptLit kOptBelowLowerLimit[] = {
    {"", -1},
    {"以下限频率运行", 0},
    {"停机", 1},
    {"零速运行", 2},
};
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
constexpr OptLit kOptJogKey[] = {
    {"", -1},
    {"无效", 0},
    {"操作面板命令通道与远程命令通道切换", 1},
    {"正反转切换", 2},
    {"正转点动", 3},
    {"反转点动", 4},
};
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
constexpr OptLit kOptGroupDisplay[] = {
    {"A 组显示选择", -1},
    {"不显示", 0},
    {"显示", 1},
    {"B 组显示选择", -1},
    {"不显示", 0},
    {"显示", 1},
};
constexpr OptLit kOptDataFormat[] = {
    {"", -1},
    {"无校验（8-N-2）", 0},
    {"偶校验（8-E-1）", 1},
    {"奇校验（8-O-1）", 2},
    {"无校验（8-N-1）", 3},
};
constexpr OptLit kOptProtocol[] = {
    {"", -1},
    {"非标准 MODBUS 协议", 0},
    {"标准 MODBUS 协议", 1},
};
constexpr OptLit kOptProhibitedAllowed[] = {
    {"", -1},
    {"禁止", 0},
    {"允许", 1},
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
constexpr OptLit kOptOvervoltageSuppression[] = {
    {"", -1},
    {"无效", 0},
    {"模式 1", 1},
    {"模式 2", 2},
};
constexpr OptLit kOptOverexcitation[] = {
    {"", -1},
    {"仅减速时有效", 0},
    {"全程有效", 1},
};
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
constexpr OptLit kOptFaultRunFrequency[] = {
    {"", -1},
    {"以当前运行频率运行", 0},
    {"以设定频率运行", 1},
    {"以上限频率运行", 2},
    {"以下限频率运行", 3},
    {"以异常备用频率运行", 4},
};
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
constexpr OptLit kOptAccelerationTimeChoice[] = {
    {"", -1},
    {"加减速时间 1", 0},
    {"加减速时间 2", 1},
    {"加减速时间 3", 2},
    {"加减速时间 4", 3},
};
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
constexpr OptLit kOptMotor2Control[] = {
    {"", -1},
    {"开环矢量控制（无速度传感器矢量）", 0},
    {"闭环矢量控制（有速度传感器矢量）", 1},
    {"VF 控制", 2},
};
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
constexpr OptLit kOptLcdLanguage[] = {
    {"", -1},
    {"中文", 0},
    {"英文", 1},
};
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
constexpr OptLit kOptDeadTimeCompensation[] = {
    {"", -1},
    {"不补偿", 0},
    {"补偿模式 1", 1},
    {"补偿模式 2", 2},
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
constexpr OptLit kOptZeroHzMode[] = {
    {"", -1},
    {"无电流输出", 0},
    {"正常运行", 1},
    {"以停机直流制动电流输出", 2},
};
constexpr OptLit kOptLowFrequencyCarrier[] = {
    {"", -1},
    {"模式 0", 0},
    {"模式 1", 1},
    {"不限制", 2},
};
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
constexpr OptLit kOptSleepOutput[] = {
    {"", -1},
    {"输出设定频率", 0},
    {"输出休眠频率", 1},
};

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
    {false, 0xF0, 11, lowerRef(0xF012), upperRef(0xF010), "Hz", "0.01", false, {}}, // P0.11
    {false, 0xF0, 13, 0, 0, "", "Hex", false, kOptRunningDirection}, // P0.13
    {false, 0xF0, 14, 5000, 60000, "Hz", "0.01", false, {}}, // P0.14
    {false, 0xF0, 15, 0, 0, "", "Hex", false, kOptUpperLimitSource}, // P0.15
    {false, 0xF0, 16, lowerRef(0xF012), upperRef(0xF00E), "Hz", "0.01", false, {}}, // P0.16
    {false, 0xF0, 17, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P0.17
    {false, 0xF0, 18, 0, upperRef(0xF010), "Hz", "0.01", false, {}}, // P0.18
    {false, 0xF0, 19, 0, 0, "", "Dec", false, kOptCommandBinding}, // P0.19
    {false, 0xF0, 20, 0, 0, "", "Hex", false, kOptFrequencyDecimals}, // P0.20
    {false, 0xF0, 21, 0, 0, "", "Hex", false, kOptAccelerationTimeUnit}, // P0.21
    {false, 0xF0, 22, 0, 0, "", "Hex", false, kOptAccelerationBase}, // P0.22
    {false, 0xF0, 23, 0, 65000, "s", "0.1", false, {}}, // P0.23
    {false, 0xF0, 24, 0, 65000, "s", "0.1", false, {}}, // P0.24
    {false, 0xF0, 25, 1000, 1100, "%", "0.1", false, {}}, // P0.25
    {false, 0xF0, 26, 5, 160, "kHz", "0.1", false, {}}, // P0.26
    {false, 0xF0, 27, 0, 0, "", "Hex", false, kOptNoYes}, // P0.27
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
    {false, 0xF1, 24, 0, 1000, "s", "0.1", false, {}}, // P1.24
    {false, 0xF1, 25, 600, 1000, "%", "0.1", false, {}}, // P1.25
    {false, 0xF1, 26, 800, 1000, "%", "0.1", false, {}}, // P1.26
    {false, 0xF1, 27, 0, 10000, "s", "0.01", false, {}}, // P1.27
    {false, 0xF1, 28, 0, 100, "", "", false, {}}, // P1.28
    {false, 0xF1, 29, 0, 100, "", "", false, {}}, // P1.29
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
    {true, 0xF3, 0, 0, 0, "", "", false, {}}, // P3 Vector control parameters
    {false, 0xF3, 0, 0, upperRef(0xF302), "Hz", "0.01", false, {}}, // P3.00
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
    {false, 0xF3, 25, 0, 1000, "%", "0.1", false, {}}, // P3.25
    {false, 0xF3, 26, 0, 1000, "s", "0.01", false, {}}, // P3.26
    {false, 0xF3, 27, 0, 0, "", "Hex", false, kOptDisableEnable}, // P3.27
    {false, 0xF3, 28, 50, 200, "%", "", false, {}}, // P3.28
    {true, 0xF4, 0, 0, 0, "", "", false, {}}, // P4 First motor parameter
    {false, 0xF4, 0, 0, 0, "", "Hex", false, kOptMotorTuning}, // P4.00
    {false, 0xF4, 1, 1, 10000, "kW", "0.1", false, {}}, // P4.01
    {false, 0xF4, 2, 1, 2000, "V", "", false, {}}, // P4.02
    {false, 0xF4, 4, 1, 65535, "A", "0.01", false, {}}, // P4.04
    {false, 0xF4, 5, 100, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P4.05
    {false, 0xF4, 6, 1, 65535, "rpm", "", false, {}}, // P4.06
    {false, 0xF4, 7, 1, upperRef(0xF404), "A", "0.01", false, {}}, // P4.07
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
    {true, 0xF5, 0, 0, 0, "", "", false, {}}, // P5 Input terminal
    {false, 0xF5, 0, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.00
    {false, 0xF5, 1, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.01
    {false, 0xF5, 2, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.02
    {false, 0xF5, 3, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.03
    {false, 0xF5, 4, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.04
    {false, 0xF5, 5, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.05
    {false, 0xF5, 6, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.06
    {false, 0xF5, 7, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.07
    {false, 0xF5, 8, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.08
    {false, 0xF5, 9, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.09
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
    {false, 0xF5, 41, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.41
    {false, 0xF5, 42, 0, 0, "", "Hex", false, kOptInputFunction}, // P5.42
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
    {false, 0xF6, 13, -1000, 1000, "%", "0.1", true, {}}, // P6.13
    {false, 0xF6, 14, -1000, 1000, "V", "0.01", true, {}}, // P6.14
    {false, 0xF6, 15, -1000, 1000, "%", "0.1", true, {}}, // P6.15
    {false, 0xF6, 16, -1000, 1000, "V", "0.01", true, {}}, // P6.16
    {false, 0xF6, 17, -1000, 1000, "%", "0.1", true, {}}, // P6.17
    {false, 0xF6, 18, -1000, 1000, "V", "0.01", true, {}}, // P6.18
    {false, 0xF6, 19, -1000, 1000, "%", "0.1", true, {}}, // P6.19
    {false, 0xF6, 20, -1000, 1000, "V", "0.01", true, {}}, // P6.20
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
    {false, 0xF7, 10, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P7.10
    {false, 0xF7, 11, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P7.11
    {false, 0xF7, 12, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // P7.12
    {false, 0xF7, 15, 0, 30000, "s", "0.1", false, {}}, // P7.15
    {false, 0xF7, 16, 1, 1000, "Hz", "0.01", false, {}}, // P7.16
    {false, 0xF7, 17, 0, 0, "", "Hex", false, kOptBelowLowerLimit}, // P7.17
    {false, 0xF7, 18, 0, 1000, "Hz", "0.01", false, {}}, // P7.18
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
    {false, 0xF7, 62, 0, 60000, "ms", "", false, {}}, // P7.62
    {false, 0xF7, 63, 0, 3000, "%", "0.1", false, {}}, // P7.63
    {false, 0xF7, 64, 0, 3000, "%", "0.1", false, {}}, // P7.64
    {false, 0xF7, 65, 0, 0, "", "Bit", false, kOptLedRunDisplay2}, // P7.65
    {false, 0xF7, 67, 0, upperRef(0xF744), "V", "0.01", false, {}}, // P7.67
    {false, 0xF7, 68, lowerRef(0xF743), 1100, "V", "0.01", false, {}}, // P7.68
    {false, 0xF7, 69, 0, 100, "℃", "", false, {}}, // P7.69
    {false, 0xF7, 70, 0, 2000, "%", "0.1", false, {}}, // P7.70
    {false, 0xF7, 71, 0, 2000, "%", "0.1", false, {}}, // P7.71
    {false, 0xF7, 75, 0, 0, "", "Dec", false, kOptGroupDisplay}, // P7.75
    {false, 0xF7, 76, 0, 2000, "%", "0.1", false, {}}, // P7.76
    {true, 0xF8, 0, 0, 0, "", "", false, {}}, // P8 Communication parameters
    {false, 0xF8, 0, 0, 0, "", "Hex", false, DRV_RX650_opt_baud}, // P8.00
    {false, 0xF8, 1, 0, 0, "", "Hex", false, kOptDataFormat}, // P8.01
    {false, 0xF8, 2, 0, 247, "", "", false, {}}, // P8.02
    {false, 0xF8, 3, 0, 20, "ms", "", false, {}}, // P8.03
    {false, 0xF8, 4, 0, 600, "s", "0.1", false, {}}, // P8.04
    {false, 0xF8, 5, 0, 0, "", "Hex", false, kOptProtocol}, // P8.05
    {false, 0xF8, 6, 0, 0, "", "Hex", false, kOptInvalidValid}, // P8.06
    {true, 0xF9, 0, 0, 0, "", "", false, {}}, // P9 Fault and Protection
    {false, 0xF9, 0, 0, 0, "", "Hex", false, kOptProhibitedAllowed}, // P9.00
    {false, 0xF9, 1, 20, 1000, "", "0.01", false, {}}, // P9.01
    {false, 0xF9, 2, 50, 100, "%", "", false, {}}, // P9.02
    {false, 0xF9, 3, 0, 100, "", "", false, {}}, // P9.03
    {false, 0xF9, 4, 1200, 1500, "%", "0.1", false, {}}, // P9.04
    {false, 0xF9, 5, 0, 100, "", "", false, {}}, // P9.05
    {false, 0xF9, 6, 100, 200, "%", "", false, {}}, // P9.06
    {false, 0xF9, 7, 50, 200, "%", "", false, {}}, // P9.07
    {false, 0xF9, 8, 0, 800, "V", "", false, {}}, // P9.08
    {false, 0xF9, 11, 0, 20, "", "", false, {}}, // P9.11
    {false, 0xF9, 12, 0, 0, "", "Hex", false, kOptFaultRelayAction}, // P9.12
    {false, 0xF9, 13, 1, 1000, "s", "0.1", false, {}}, // P9.13
    {false, 0xF9, 14, 0, 0, "", "Hex", false, kOptProhibitedAllowed}, // P9.14
    {false, 0xF9, 15, 0, 0, "", "Hex", false, kOptProhibitedAllowed}, // P9.15
    {false, 0xF9, 16, 0, 0, "", "Hex", false, kOptInvalidValid}, // P9.16
    {false, 0xF9, 17, 0, 0, "", "Hex", false, kOptUndervoltageReset}, // P9.17
    {false, 0xF9, 18, 0, 0, "", "Hex", false, kOptOvervoltageSuppression}, // P9.18
    {false, 0xF9, 19, 0, 0, "", "Hex", false, kOptOverexcitation}, // P9.19
    {false, 0xF9, 20, 0, 800, "V", "", false, {}}, // P9.20
    {false, 0xF9, 22, 0, 0, "", "Dec", false, kOptFaultAction1}, // P9.22
    {false, 0xF9, 23, 0, 0, "", "Dec", false, kOptFaultAction2}, // P9.23
    {false, 0xF9, 24, 0, 0, "", "Dec", false, kOptFaultAction3}, // P9.24
    {false, 0xF9, 26, 0, 0, "", "Hex", false, kOptFaultRunFrequency}, // P9.26
    {false, 0xF9, 27, 0, 1000, "%", "0.1", false, {}}, // P9.27
    {false, 0xF9, 28, 0, 0, "", "Hex", false, kOptInvalidValid}, // P9.28
    {false, 0xF9, 29, 0, 1000, "%", "0.1", false, {}}, // P9.29
    {false, 0xF9, 30, 0, 600, "s", "0.1", false, {}}, // P9.30
    {false, 0xF9, 31, 0, 500, "%", "0.1", false, {}}, // P9.31
    {false, 0xF9, 32, 0, 600, "s", "0.1", false, {}}, // P9.32
    {false, 0xF9, 33, 0, 500, "%", "0.1", false, {}}, // P9.33
    {false, 0xF9, 34, 0, 600, "s", "0.1", false, {}}, // P9.34
    {false, 0xF9, 35, 100, 200, "%", "", false, {}}, // P9.35
    {true, 0xFA, 0, 0, 0, "", "", false, {}}, // PA PID function
    {false, 0xFA, 0, 0, 0, "", "Hex", false, kOptPidSetSource}, // PA.00
    {false, 0xFA, 1, 0, 1000, "%", "0.1", false, {}}, // PA.01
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
    {false, 0xFA, 24, 0, 1000, "%", "0.1", false, {}}, // PA.24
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
    {false, 0xFE, 0, -1000, upperRef(0xFE02), "V", "0.01", true, {}}, // PE.00
    {false, 0xFE, 1, -1000, 1000, "%", "0.1", true, {}}, // PE.01
    {false, 0xFE, 2, lowerRef(0xFE00), upperRef(0xFE04), "V", "0.01", true, {}}, // PE.02
    {false, 0xFE, 3, -1000, 1000, "%", "0.1", true, {}}, // PE.03
    {false, 0xFE, 4, lowerRef(0xFE02), upperRef(0xFE06), "V", "0.01", true, {}}, // PE.04
    {false, 0xFE, 5, -1000, 1000, "%", "0.1", true, {}}, // PE.05
    {false, 0xFE, 6, lowerRef(0xFE04), 1000, "V", "0.01", true, {}}, // PE.06
    {false, 0xFE, 7, -1000, 1000, "%", "0.1", true, {}}, // PE.07
    {false, 0xFE, 8, -1000, upperRef(0xFE0A), "V", "0.01", true, {}}, // PE.08
    {false, 0xFE, 9, -1000, 1000, "%", "0.1", true, {}}, // PE.09
    {false, 0xFE, 10, lowerRef(0xFE08), upperRef(0xFE0C), "V", "0.01", true, {}}, // PE.10
    {false, 0xFE, 11, -1000, 1000, "%", "0.1", true, {}}, // PE.11
    {false, 0xFE, 12, lowerRef(0xFE0A), upperRef(0xFE0E), "V", "0.01", true, {}}, // PE.12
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
    {false, 0xA1, 4, 1, 65535, "A", "0.01", false, {}}, // A1.04
    {false, 0xA1, 5, 100, upperRef(0xF00E), "Hz", "0.01", false, {}}, // A1.05
    {false, 0xA1, 6, 1, 65535, "rpm", "", false, {}}, // A1.06
    {false, 0xA1, 7, 1, upperRef(0xA104), "A", "0.01", false, {}}, // A1.07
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
    {false, 0xA3, 0, 0, upperRef(0xA302), "Hz", "0.01", false, {}}, // A3.00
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
    {false, 0xA3, 17, 0, 2000, "%", "0.1", false, {}}, // A3.17
    {false, 0xA3, 18, 0, 100, "s", "0.001", false, {}}, // A3.18
    {false, 0xA3, 19, 0, 100, "s", "0.001", false, {}}, // A3.19
    {false, 0xA3, 20, 0, 0, "", "Hex", false, kOptMotor2DriveTorqueLimitSource}, // A3.20
    {false, 0xA3, 21, 0, 2000, "%", "0.1", false, {}}, // A3.21
    {false, 0xA3, 22, 0, 0, "", "Hex", false, kOptMotor2BrakeTorqueLimitSource}, // A3.22
    {false, 0xA3, 23, 0, 2000, "%", "0.1", false, {}}, // A3.23
    {true, 0xB0, 0, 0, 0, "", "", false, {}}, // B0 System parameters
    {false, 0xB0, 0, 0, 0, "", "Hex", false, kOptReadOnly}, // B0.00
    {false, 0xB0, 1, 0, 48, "", "", false, {}}, // B0.01
    {false, 0xB0, 2, 0, 0, "", "Hex", false, kOptLcdLanguage}, // B0.02
    {false, 0xB0, 3, 0, 0, "", "Hex", false, kOptLedMenu}, // B0.03
    {false, 0xB0, 4, 0, 0, "", "Hex", false, kOptVectorFrequencyDisplay}, // B0.04
    {false, 0xB0, 5, 0, 0, "", "Hex", false, kOptUpDownDisplay}, // B0.05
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
    {false, 0xB2, 3, 0, 0, "", "Hex", false, kOptDisableEnable}, // B2.03
    {false, 0xB2, 4, 200, 800, "V", "", false, {}}, // B2.04
    {false, 0xB2, 5, 500, 1500, "%", "0.1", false, {}}, // B2.05
    {false, 0xB2, 6, 0, 10, "", "", false, {}}, // B2.06
    {false, 0xB2, 7, 0, 0, "", "Hex", false, kOptZeroHzMode}, // B2.07
    {false, 0xB2, 8, 0, 0, "", "Hex", false, kOptLowFrequencyCarrier}, // B2.08
    {true, 0xB3, 0, 0, 0, "", "", false, {}}, // B3 AIAO correction parameters
    {false, 0xB3, 0, 0, 10000, "V", "0.001", false, {}}, // B3.00
    {false, 0xB3, 1, 0, 10000, "V", "0.001", false, {}}, // B3.01
    {false, 0xB3, 2, 0, 10000, "V", "0.001", false, {}}, // B3.02
    {false, 0xB3, 3, 0, 10000, "V", "0.001", false, {}}, // B3.03
    {false, 0xB3, 4, -9999, 10000, "V", "0.001", true, {}}, // B3.04
    {false, 0xB3, 5, -9999, 10000, "V", "0.001", true, {}}, // B3.05
    {false, 0xB3, 6, -9999, 10000, "V", "0.001", true, {}}, // B3.06
    {false, 0xB3, 7, -9999, 10000, "V", "0.001", true, {}}, // B3.07
    {false, 0xB3, 12, -9999, 10000, "V", "0.001", true, {}}, // B3.12
    {false, 0xB3, 13, -9999, 10000, "V", "0.001", true, {}}, // B3.13
    {false, 0xB3, 14, -9999, 10000, "V", "0.001", true, {}}, // B3.14
    {false, 0xB3, 15, -9999, 10000, "V", "0.001", true, {}}, // B3.15
    {false, 0xB3, 16, -9999, 10000, "V", "0.001", true, {}}, // B3.16
    {false, 0xB3, 17, -9999, 10000, "V", "0.001", true, {}}, // B3.17
    {false, 0xB3, 18, -9999, 10000, "V", "0.001", true, {}}, // B3.18
    {false, 0xB3, 19, -9999, 10000, "V", "0.001", true, {}}, // B3.19
    {true, 0xB4, 0, 0, 0, "", "", false, {}}, // B4 Master-slave control parameters
    {false, 0xB4, 0, 0, 0, "", "Hex", false, kOptDisableEnable}, // B4.00
    {false, 0xB4, 1, 0, 0, "", "Hex", false, kOptMasterSlave}, // B4.01
    {false, 0xB4, 2, 0, 0, "", "Hex", false, kOptHostFrequency}, // B4.02
    {false, 0xB4, 3, 0, 0, "", "Hex", false, kOptSlaveFollow}, // B4.03
    {false, 0xB4, 4, 0, 60000, "%", "0.01", false, {}}, // B4.04
    {false, 0xB4, 5, 0, 60000, "%", "0.01", false, {}}, // B4.05
    {false, 0xB4, 6, -5000, 5000, "%", "0.01", true, {}}, // B4.06
    {false, 0xB4, 7, 0, 500, "%", "0.1", false, {}}, // B4.07
    {false, 0xB4, 8, 0, 100, "s", "0.1", false, {}}, // B4.08
    {true, 0xB5, 0, 0, 0, "", "", false, {}}, // B5 Brake function parameters
    {false, 0xB5, 0, 0, 0, "", "Hex", false, kOptDisableEnable}, // B5.00
    {false, 0xB5, 1, 0, 2000, "Hz", "0.01", false, {}}, // B5.01
    {false, 0xB5, 2, 0, 200, "s", "0.1", false, {}}, // B5.02
    {false, 0xB5, 3, 500, 2000, "%", "0.1", false, {}}, // B5.03
    {false, 0xB5, 4, 0, 2000, "Hz", "0.01", false, {}}, // B5.04
    {false, 0xB5, 5, 0, 200, "s", "0.1", false, {}}, // B5.05
    {false, 0xB5, 6, 0, 200, "s", "0.1", false, {}}, // B5.06
    {true, 0xB6, 0, 0, 0, "", "", false, {}}, // B6 Sleep wakeup function parameters
    {false, 0xB6, 0, 0, 0, "", "Hex", false, kOptInvalidValid}, // B6.00
    {false, 0xB6, 1, 0, upperRef(0xF00E), "Hz", "0.01", false, {}}, // B6.01
    {false, 0xB6, 2, 0, 36000, "s", "0.1", false, {}}, // B6.02
    {false, 0xB6, 3, 0, 1000, "%", "0.1", false, {}}, // B6.03
    {false, 0xB6, 4, 0, 36000, "s", "0.1", false, {}}, // B6.04
    {false, 0xB6, 5, 0, 0, "", "Hex", false, kOptSleepOutput}, // B6.05
};

constexpr DisplayLit kDisplay[] = {
    {"空", 0x0000, ""},
    {"通讯设定值", 0x1000, "0.01"},
    {"设定频率", 0x1001, "0.01"},
    {"运行频率", 0x1002, "0.01"},
    {"母线电压", 0x1003, "0.1"},
    {"输出电压", 0x1004, "0.1"},
    {"输出电流", 0x1005, "0.1"},
    {"输出功率", 0x1006, "0.1"},
    {"DI 输入标志", 0x1007, ""},
    {"DO 输出标志", 0x1008, ""},
    {"PID 设定", 0x1009, ""},
    {"PID 反馈", 0x100A, ""},
    {"AI1 电压", 0x100B, "0.01"},
    {"AI2 电压", 0x100C, "0.01"},
    {"AO1 输出电压", 0x100D, "0.01"},
    {"PLC 步骤", 0x100E, ""},
    {"转速", 0x100F, ""},
    {"计数值输入", 0x1010, ""},
    {"输入脉冲频率", 0x1011, "0.01"},
    {"反馈速度", 0x1012, "0.1"},
    {"剩余运行时间", 0x1013, "0.1"},
    {"AI1 校正前电压", 0x1014, "0.001"},
    {"AI2 校正前电压", 0x1015, "0.001"},
    {"实际线速度", 0x1016, ""},
    {"负载速度", 0x1017, ""},
    {"本次上电时间", 0x1018, ""},
    {"本次运行时间", 0x1019, "0.1"},
    {"输入脉冲频率", 0x101A, ""},
    {"主频率 X 显示", 0x101B, "0.01"},
    {"辅助频率 Y 显示", 0x101C, "0.01"},
    {"目标转矩", 0x101D, "0.1"},
    {"输出转矩", 0x101E, "0.1"},
    {"输出转矩", 0x101F, "0.1"},
    {"转矩上限", 0x1020, "0.1"},
    {"VF 分离目标电压", 0x1021, ""},
    {"VF 分离输出电压", 0x1022, ""},
    {"保留", 0x1023, ""},
    {"电机 1\\2 指示", 0x1024, ""},
    {"长度值输入", 0x1025, ""},
    {"AO2 输出电压", 0x1026, "0.01"},
    {"变频器状态", 0x1027, ""},
    {"当前故障", 0x1028, ""},
    {"U0-00 最近一次故障类型", 0x7000, ""},
    {"U0-01 前一次故障类型", 0x7001, ""},
    {"U0-02 前两次故障类型", 0x7002, ""},
    {"U0-03 最近一次故障时频率", 0x7003, "0.01"},
    {"U0-04 最近一次故障时电流", 0x7004, "0.01"},
    {"U0-05 最近一次故障时母线电压", 0x7005, "0.1"},
    {"U0-06 最近一次故障时输入端子状态", 0x7006, ""},
    {"U0-07 最近一次故障时输出端子状态", 0x7007, ""},
    {"U0-08 最近一次故障时变频器状态", 0x7008, ""},
    {"U0-09 最近一次故障时上电时间（上电后开始计时，分钟）", 0x7009, ""},
    {"U0-10 最近一次故障时运行时间（运行时开始计时，分钟）", 0x700A, ""},
    {"U0-13 前一次故障时频率", 0x700D, "0.01"},
    {"U0-14 前一次故障时电流", 0x700E, "0.01"},
    {"U0-15 前一次故障时母线电压", 0x700F, "0.1"},
    {"U0-16 前一次故障时输入端子状态", 0x7010, ""},
    {"U0-17 前一次故障时输出端子状态", 0x7011, ""},
    {"U0-18 前一次故障时变频器状态", 0x7012, ""},
    {"U0-19 前一次故障时上电时间（上电后开始计时，分钟）", 0x7013, ""},
    {"U0-20 前一次故障时运行时间（运行时开始计时，分钟）", 0x7014, ""},
    {"U0-21 保留变量", 0x7015, ""},
    {"U0-22 保留变量", 0x7016, ""},
    {"U0-23 前两次故障时频率", 0x7017, "0.01"},
    {"U0-24 前两次故障时电流", 0x7018, "0.01"},
    {"U0-25 前两次故障时母线电压", 0x7019, "0.1"},
    {"U0-26 前两次故障时输入端子状态", 0x701A, ""},
    {"U0-27 前两次故障时输出端子状态", 0x701B, ""},
    {"U0-28 前两次故障时变频器状态", 0x701C, ""},
    {"U0-29 前两次故障时上电时间（上电后开始计时，分钟）", 0x701D, ""},
    {"U0-30 前两次故障时运行时间（运行时开始计时，分钟）", 0x701E, ""},
    {"U1-00 运行频率（Hz）", 0x7100, "0.01"},
    {"U1-01 设定频率（Hz）", 0x7101, "0.01"},
    {"U1-02 母线电压（V）", 0x7102, "0.1"},
    {"U1-03 输出电压（V）", 0x7103, ""},
    {"U1-04 输出电流（A）", 0x7104, "0.1"},
    {"U1-05 输出功率（kW）", 0x7105, "0.1"},
    {"U1-06 DI 输入状态，十六进制数", 0x7106, ""},
    {"U1-07 DO 输出状态，十六进制数", 0x7107, ""},
    {"U1-08 AI1 校正后电压", 0x7108, "0.01"},
    {"U1-09 AI2 校正后电压", 0x7109, "0.01"},
    {"U1-10 PID 设定值，PID 设定值（百分比）*PA-05", 0x710A, ""},
    {"U1-11 PID 反馈，PID 反馈值（百分比）*PA-05", 0x710B, ""},
    {"U1-12 计数值", 0x710C, ""},
    {"U1-13 长度值", 0x710D, ""},
    {"U1-14 电机转速", 0x710E, ""},
    {"U1-15 PLC 阶段，多段速运行时的当前段", 0x710F, ""},
    {"U1-16 PULSE 脉冲输入频率", 0x7110, "0.01"},
    {"U1-17 反馈速度，电机实际运行频率", 0x7111, "0.1"},
    {"U1-18 P7-38 定时时间剩余时间", 0x7112, "0.1"},
    {"U1-19 AI1 校正前电压", 0x7113, "0.001"},
    {"U1-20 AI2 校正前电压", 0x7114, "0.001"},
    {"U1-21 DI5 高速脉冲采样线速度，使用参见 P7-71", 0x7115, ""},
    {"U1-22 负载速度显示（停机时为设定负载速度），使用参见 P7-31", 0x7116, ""},
    {"U1-23 本次上电时间", 0x7117, ""},
    {"U1-24 本次运行时间", 0x7118, "0.1"},
    {"U1-25 PULSE 脉冲输入频率，与 U1-16 仅单位不同", 0x7119, ""},
    {"U1-26 通讯设定频率值", 0x711A, "0.01"},
    {"U1-27 主频率显示", 0x711B, "0.01"},
    {"U1-28 辅助频率显示", 0x711C, "0.01"},
    {"U1-29 目标转矩，以电机额定转矩为 100%", 0x711D, "0.1"},
    {"U1-30 输出转矩，以电机额定转矩为 100%", 0x711E, "0.1"},
    {"U1-31 输出转矩，以变频器额定电流为 100%", 0x711F, "0.1"},
    {"U1-32 转矩上限，以变频器额定电流为 100%", 0x7120, "0.1"},
    {"U1-33 VF 分离目标电压", 0x7121, ""},
    {"U1-34 VF 分离输出电压", 0x7122, ""},
    {"U1-35 保留", 0x7123, ""},
    {"U1-36 当前使用的电机序号", 0x7124, ""},
    {"U1-37 AO1 目标电压", 0x7125, "0.01"},
    {"U1-38 AO2 目标电压", 0x7126, "0.01"},
    {"U1-39 变频器运行状态，0：停机，1：正转，2：反转，3：故障", 0x7127, ""},
    {"U1-40 变频器当前故障", 0x7128, ""},
    {"U1-41 代理商剩余时间", 0x7129, ""},
    {"U1-42 交流进线电流", 0x712A, "0.1"},
    {"U1-43 PLC 当前阶段剩余时间", 0x712B, "0.1"},
    {"U1-47 累计运行时间 1（累计运行时间 = U1-47 + U1-48）", 0x712F, ""},
    {"U1-48 累计运行时间 2（累计运行时间 = U1-47 + U1-48）", 0x7130, ""},
};

static_assert(std::size(kCode) == std::size(DRV_RX650_language));

} // namespace

extern constinit const ProfileLit DRV_RX650_cn_lit{0x1002, 4, 6, 7, kCode, kDisplay, DRV_RX650_language};
