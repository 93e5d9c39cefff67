/*
 * Maps fault codes to English and Chinese names per drive model. Each model in kModels points at
 * its own table, and faultName looks a code up there first, then in kUsualNames, so a code a model
 * table lacks still gets the usual name. Lookups are linear scans over small constexpr arrays of
 * string_views, which textOf turns into QStrings as UTF-8. faultText puts the code number in front
 * of that name, so a code with no name in either table still shows its number. Models are matched
 * by exact display name, and an unknown model falls through to the usual names only.
 */
#include "fault_names.h"

namespace faultrec {

namespace {

// Fallback table for every model, and the only table for a model without one of its own. The codes
// are not contiguous (24, 25, 32 to 39 and others are absent), and a code missing here and in the
// model table gets no name.
constexpr FaultName kUsualNames[] = {
    { 1, "Inverter unit protection", "逆变单元保护" },
    { 2, "Overcurrent during acceleration", "加速过电流" },
    { 3, "Overcurrent during deceleration", "减速过电流" },
    { 4, "Overcurrent at constant speed", "恒速过电流" },
    { 5, "Overvoltage during acceleration", "加速过电压" },
    { 6, "Overvoltage during deceleration", "减速过电压" },
    { 7, "Overvoltage at constant speed", "恒速过电压" },
    { 8, "Control power supply fault", "控制电源故障" },
    { 9, "Undervoltage", "欠压" },
    { 10, "Drive overload", "变频器过载" },
    { 11, "Motor overload", "电机过载" },
    { 12, "Input phase loss", "输入缺相" },
    { 13, "Output phase loss", "输出缺相" },
    { 14, "Module overheat", "模块过热" },
    { 15, "External fault", "外部故障" },
    { 16, "Communication fault", "通讯故障" },
    { 17, "Contactor fault", "接触器故障" },
    { 18, "Current detection fault", "电流检测故障" },
    { 19, "Motor auto-tuning fault", "电机调谐故障" },
    { 20, "Encoder fault", "编码器故障" },
    { 21, "Parameter read/write fault", "参数读写异常" },
    { 22, "Drive hardware fault", "变频器硬件故障" },
    { 23, "Short circuit to ground", "对地短路" },
    { 26, "Running time reached", "运行时间到达" },
    { 27, "User-defined fault 1", "用户自定义故障 1" },
    { 28, "User-defined fault 2", "用户自定义故障 2" },
    { 29, "Power-on time reached", "上电时间到达" },
    { 30, "Load lost", "掉载" },
    { 31, "PID feedback lost during running", "运行时 PID 反馈丢失" },
    { 40, "Pulse-by-pulse current limit", "逐波限流" },
    { 41, "Motor switched during running", "运行时切换电机" },
    { 42, "Excessive speed deviation", "速度偏差过大" },
    { 43, "Motor overspeed", "电机超速" },
    { 45, "Motor overheat", "电机过热" },
    { 51, "Initial position fault", "初始位置错误" },
};

// P9.47 ... P9.50 (fault protection actions); the drive has no Chinese texts.
constexpr FaultName kRx650sNames[] = {
    { 11, "Motor overload", "电机过载" },
    { 12, "Input phase loss", "输入缺相" },
    { 13, "Output phase loss", "输出缺相" },
    { 15, "External fault", "外部故障" },
    { 16, "Communication abnormal", "通讯异常" },
    { 20, "Encoder abnormal", "编码器异常" },
    { 21, "Parameter read/write abnormal", "参数读写异常" },
    { 25, "Motor overheat", "电机过热" },
    { 26, "Running time reached", "运行时间到达" },
    { 27, "User-defined fault 1", "用户自定义故障 1" },
    { 28, "User-defined fault 2", "用户自定义故障 2" },
    { 29, "Power-on time reached", "上电时间到达" },
    { 30, "Load lost", "掉载" },
    { 31, "PID feedback lost during running", "运行时 PID 反馈丢失" },
    { 42, "Excessive speed deviation", "速度偏差过大" },
    { 43, "Motor overspeed", "电机超速" },
};

// P9.22 ... P9.24 (fault protection actions), in both text languages.
constexpr FaultName kRx650Names[] = {
    { 11, "Motor overload", "电机过载" },
    { 12, "Input phase loss", "输入缺相" },
    { 13, "Output phase loss", "输出缺相" },
    { 15, "External fault", "外部故障" },
    { 16, "Communication abnormal", "通讯异常" },
    { 20, "Encoder abnormal", "编码器异常" },
    { 21, "Parameter read/write abnormal", "参数读写异常" },
    { 26, "Running time reached", "运行时间到达" },
    { 27, "User-defined fault 1", "用户自定义故障 1" },
    { 28, "User-defined fault 2", "用户自定义故障 2" },
    { 29, "Power-on time reached", "上电时间到达" },
    { 30, "Load drop", "掉载" },
    { 31, "PID feedback lost during running", "运行时 PID 反馈丢失" },
    { 42, "Excessive speed deviation", "速度偏差过大" },
    { 45, "Motor overheat", "电机过热" },
};

// Ties a display name to its table. Several models may share one table, as RB650M and RX750 both
// do with kRx650Names.
struct ModelNames {
    std::string_view model; // display name
    std::span<const FaultName> names;
};

constexpr ModelNames kModels[] = {
    { "RX650S", kRx650sNames },
    { "RB650M", kRx650Names },
    { "RX750", kRx650Names },
};

// Returns the first entry with the code, so the earliest of any duplicates wins. An empty span,
// which is what an unknown model gets, returns nullptr at once.
const FaultName *find(std::span<const FaultName> names, std::uint16_t code)
{
    for (const FaultName &name : names) {
        if (name.code == code)
            return &name;
    }
    return nullptr;
}

// Passes the view's length instead of relying on a terminator, so a view that is not
// null-terminated converts correctly.
QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// Exact, case-sensitive comparison: "rx650s" matches nothing and yields an empty span, which find
// treats as "no model names".
std::span<const FaultName> modelFaultNames(const QString &modelName)
{
    for (const ModelNames &model : kModels) {
        if (modelName == textOf(model.model))
            return model.names;
    }
    return {};
}

std::span<const FaultName> usualFaultNames()
{
    return kUsualNames;
}

// Model table first, then the usual one. On RX650S code 25 gives "Motor overheat" from the model
// table. On RB650M code 25 is in neither kRx650Names nor kUsualNames, so the result is empty.
QString faultName(const QString &modelName, std::uint16_t code, const QString &language)
{
    const FaultName *name = find(modelFaultNames(modelName), code);
    if (!name)
        name = find(kUsualNames, code);
    if (!name)
        return {};
    // Any language other than exactly "cn", including an empty string, picks the English text.
    return textOf(language == QLatin1String("cn") ? name->cn : name->en);
}

QString faultText(const QString &modelName, std::uint16_t code, const QString &language)
{
    // Code 0 returns empty before any lookup, so "no fault" never shows a number.
    if (code == 0)
        return {};
    const bool cn = language == QLatin1String("cn");
    // Code 17 on RB650M is not in kRx650Names but is in the usual table, so "en" gives "Fault 17:
    // Contactor fault". Code 99 gives just "Fault 99".
    const QString number = cn ? QStringLiteral("故障 %1").arg(code) : QStringLiteral("Fault %1").arg(code);
    const QString name = faultName(modelName, code, language);
    if (name.isEmpty())
        return number;
    // The Chinese form joins with a full-width colon and no space, the English form with ": ".
    return number + (cn ? QStringLiteral("：") : QStringLiteral(": ")) + name;
}

} // namespace faultrec
