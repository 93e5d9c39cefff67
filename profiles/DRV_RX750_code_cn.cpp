// Chinese texts of the RX750 profile: the option texts of each option
// parameter, found by its address, and the monitor names in table order.
// The Chinese-text profile is built from the English rows with these texts
// laid over them. The baud rates (P8.00) and the multi-speed unit (PC.53)
// read the same in both languages and keep the English texts.
#include "DRV_RX650_options_cn.h"
#include "DRV_tables.h"

// clang-format off

namespace {

using namespace rx650_options_cn;

// Option lists of this model's own parameters.
constexpr OptLit kOptEncoderDirection[] = {
    {"", -1},
    {"正向", 0},
    {"反向", 1},
};
constexpr OptLit kOptEncoderType[] = {
    {"", -1},
    {"ABZ 增量编码器", 0},
    {"UVW 增量编码器", 1},
    {"旋转变压器", 2},
    {"正余弦编码器", 3},
};
constexpr OptLit kOptBusProtocol[] = {
    {"", -1},
    {"Modbus RTU", 0},
    {"PROFIBUS-DP（扩展卡）", 1},
    {"CANopen（扩展卡）", 2},
};
constexpr OptLit kOptTemperatureSensor[] = {
    {"", -1},
    {"无温度传感器", 0},
    {"PT100", 1},
    {"PT1000", 2},
    {"KTY84-130", 3},
};
constexpr OptLit kOptBrakeStop[] = {
    {"", -1},
    {"到达闭合频率时抱闸闭合，再减速停车", 0},
    {"抱闸闭合后自由停车", 1},
};
constexpr OptLit kOptBrakeOpen[] = {
    {"", -1},
    {"输出电流达到阈值时打开", 0},
    {"达到打开频率时打开", 1},
};
constexpr OptLit kOptElevatorEmergency[] = {
    {"", -1},
    {"按轻载方向以应急频率运行", 0},
    {"按指令方向以应急频率运行", 1},
    {"停机", 2},
};
constexpr OptLit kOptTensionMode[] = {
    {"", -1},
    {"无效", 0},
    {"开环转矩控制", 1},
    {"闭环速度控制", 2},
};
constexpr OptLit kOptWindingDirection[] = {
    {"", -1},
    {"收卷", 0},
    {"放卷", 1},
};
constexpr OptLit kOptTensionSource[] = {
    {"", -1},
    {"数字设定（C1-06）", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"通讯给定", 5},
};
constexpr OptLit kOptDiameterMethod[] = {
    {"", -1},
    {"由线速度计算", 0},
    {"由厚度累计计算", 1},
    {"AI1", 2},
    {"AI2", 3},
    {"AI3", 4},
    {"通讯给定", 5},
};
constexpr OptLit kOptInitialDiameter[] = {
    {"", -1},
    {"由 DI 端子选择初始卷径 1～4", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"通讯给定", 3},
};
constexpr OptLit kOptDiameterReset[] = {
    {"", -1},
    {"仅由 DI 端子复位", 0},
    {"每次停机时复位", 1},
    {"上电时复位", 2},
};
constexpr OptLit kOptThicknessSelection[] = {
    {"", -1},
    {"由 DI 端子选择材料厚度 1～4", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"通讯给定", 3},
};
constexpr OptLit kOptLapSource[] = {
    {"", -1},
    {"电机转数及传动比", 0},
    {"DI5 卷轴每圈脉冲", 1},
};
constexpr OptLit kOptLineSpeedSource[] = {
    {"", -1},
    {"不输入线速度", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"PULSE 脉冲设定", 4},
    {"通讯给定", 5},
};
constexpr OptLit kOptInertiaIdentification[] = {
    {"", -1},
    {"无操作", 0},
    {"辨识机械惯量", 1},
};
constexpr OptLit kOptTaperMode[] = {
    {"", -1},
    {"无锥度", 0},
    {"直线锥度", 1},
    {"两拐点锥度曲线", 2},
};
constexpr OptLit kOptTaperSource[] = {
    {"", -1},
    {"数字设定（C1-50）", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"AI3", 3},
    {"通讯给定", 4},
};
constexpr OptLit kOptBreakDetection[] = {
    {"", -1},
    {"无效", 0},
    {"按线速度偏差检测", 1},
    {"按卷径变化检测", 2},
};
constexpr OptLit kOptPreDriveTorqueLimit[] = {
    {"", -1},
    {"电动转矩上限（P3-20、P3-21）", 0},
    {"按预驱动转矩增益（C1-62）", 1},
};
constexpr OptLit kOptInitialTorqueSource[] = {
    {"", -1},
    {"数字设定（C1-67）", 0},
    {"AI1", 1},
    {"AI2", 2},
    {"通讯给定", 3},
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
    {0xF214, kOptInvalidValid}, // P2.20
    {0xF215, kOptInvalidValid}, // P2.21
    {0xF308, kOptIntegralSeparation}, // P3.08
    {0xF314, kOptDriveTorqueLimitSource}, // P3.20
    {0xF316, kOptBrakeTorqueLimitSource}, // P3.22
    {0xF31B, kOptInvalidValid}, // P3.27
    {0xF400, kOptMotorTuning}, // P4.00
    {0xF41D, kOptEncoderDirection}, // P4.29
    {0xF41E, kOptEncoderType}, // P4.30
    {0xF500, kOptInputFunction}, // P5.00
    {0xF501, kOptInputFunction}, // P5.01
    {0xF502, kOptInputFunction}, // P5.02
    {0xF503, kOptInputFunction}, // P5.03
    {0xF504, kOptInputFunction}, // P5.04
    {0xF505, kOptInputFunction}, // P5.05
    {0xF506, kOptInputFunction}, // P5.06
    {0xF50B, kOptTerminalCommandMode}, // P5.11
    {0xF50D, kOptInputValidLogic}, // P5.13
    {0xF529, kOptAnalogPinInputFunction}, // P5.41
    {0xF52A, kOptAnalogPinInputFunction}, // P5.42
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
    {0xF750, kOptInvalidValid}, // P7.80
    {0xF801, kOptDataFormat}, // P8.01
    {0xF805, kOptProtocol}, // P8.05
    {0xF80B, kOptBusProtocol}, // P8.11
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
    {0xF926, kOptTemperatureSensor}, // P9.38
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
    {0xB004, kOptVectorFrequencyDisplay}, // B0.04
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
    {0xB500, kOptInvalidValid}, // B5.00
    {0xB50B, kOptBrakeStop}, // B5.11
    {0xB50C, kOptBrakeOpen}, // B5.12
    {0xB50D, kOptInvalidValid}, // B5.13
    {0xB510, kOptElevatorEmergency}, // B5.16
    {0xB600, kOptInvalidValid}, // B6.00
    {0xB605, kOptSleepOutput}, // B6.05
    {0xC100, kOptTensionMode}, // C1.00
    {0xC101, kOptWindingDirection}, // C1.01
    {0xC105, kOptTensionSource}, // C1.05
    {0xC108, kOptDiameterMethod}, // C1.08
    {0xC10B, kOptInitialDiameter}, // C1.11
    {0xC113, kOptDiameterReset}, // C1.19
    {0xC115, kOptThicknessSelection}, // C1.21
    {0xC11B, kOptLapSource}, // C1.27
    {0xC11E, kOptLineSpeedSource}, // C1.30
    {0xC123, kOptInertiaIdentification}, // C1.35
    {0xC130, kOptTaperMode}, // C1.48
    {0xC131, kOptTaperSource}, // C1.49
    {0xC138, kOptBreakDetection}, // C1.56
    {0xC13D, kOptPreDriveTorqueLimit}, // C1.61
    {0xC13F, kOptInvalidValid}, // C1.63
    {0xC141, kOptInvalidValid}, // C1.65
    {0xC142, kOptInitialTorqueSource}, // C1.66
    {0xC144, kOptInvalidValid}, // C1.68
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
    "DI 输入状态", // 0x1007
    "DO 输出状态", // 0x1008
    "PID 设定", // 0x1009
    "PID 反馈", // 0x100A
    "AI1 电压", // 0x100B
    "AI2 电压", // 0x100C
    "AO1 输出电压", // 0x100D
    "PLC 阶段", // 0x100E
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
    "U0-02 再前一次故障类型", // 0x7002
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
    "U0-23 再前一次故障时频率", // 0x7017
    "U0-24 再前一次故障时电流", // 0x7018
    "U0-25 再前一次故障时母线电压", // 0x7019
    "U0-26 再前一次故障时输入端子状态", // 0x701A
    "U0-27 再前一次故障时输出端子状态", // 0x701B
    "U0-28 再前一次故障时变频器状态", // 0x701C
    "U0-29 再前一次故障时上电时间（上电后开始计时，分钟）", // 0x701D
    "U0-30 再前一次故障时运行时间（运行时开始计时，分钟）", // 0x701E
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
    "U1-15 PLC 阶段，多段指令运行时的当前段", // 0x710F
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
    "U1-50 电机温度", // 0x7132
};

} // namespace

extern constinit const TextOverlayLit DRV_RX750_cn_overlay{kOptionTexts, kDisplayNames};
