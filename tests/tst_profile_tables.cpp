// Invariants of the constant profile tables, checked on every catalogue
// profile that has rows: the figures of each model, table order, unique
// addresses, bound references, option list shapes, and the English and
// Chinese-text profile of a model differing only in texts.
#include "DRV_tables.h"
#include "catalogue.h"
#include "drv_rules.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <map>

namespace {

// The expected counts of one model. rows includes the group rows; groups counts only those.
// perType, the sign count and the two bound-reference counts cover parameter rows only. display
// counts monitor entries. The four 16-bit fields are the header values the profile must carry.
// figuresOfModel and headerValues compare against these.
struct Figures {
    int rows, groups;
    std::map<QString, int> perType; // parameter rows per Types text
    int isSigned, lowerRefs, upperRefs;
    int display;
    std::uint16_t runHz, runCommandSource, frequencySource, frequencySourceValue;
    int multiListHex; // "Hex" rows with more than one option list
};

// Maps the positional counts plain, s1 to s4, hex, dec and bit onto the eight Types texts in that
// order, with the empty text for plain. All eight keys are always present, while figuresOfModel
// counts only the types that occur, so the maps compare equal only if each type occurs at least
// once and no other type does.
Figures figures(int rows, int groups, int plain, int s1, int s2, int s3, int s4, int hex, int dec, int bit,
    int isSigned, int lower, int upper, int display, std::uint16_t runHz, std::uint16_t cmd, std::uint16_t freq,
    std::uint16_t freqValue, int multiListHex)
{
    return Figures { rows, groups,
        { { QString(), plain }, { QStringLiteral("0.1"), s1 }, { QStringLiteral("0.01"), s2 },
            { QStringLiteral("0.001"), s3 }, { QStringLiteral("0.0001"), s4 }, { QStringLiteral("Hex"), hex },
            { QStringLiteral("Dec"), dec }, { QStringLiteral("Bit"), bit } },
        isSigned, lower, upper, display, runHz, cmd, freq, freqValue, multiListHex };
}

// The figures of every model; both text variants of a model share them.
const std::map<QString, Figures> &modelFigures()
{
    // Keyed by model, without any _cn suffix, as modelOf returns it. In the first entry, 47 + 94 +
    // 61 + 5 + 1 + 71 + 9 + 3 = 291 parameter rows, and with its 16 groups that makes the 307 rows
    // given first. A profile whose model is absent makes at() throw.
    static const std::map<QString, Figures> table {
        { QStringLiteral("RX210"), figures(307, 16, 47, 94, 61, 5, 1, 71, 9, 3, 19, 12, 33, 78, 0x1001, 2, 3, 9, 1) },
        { QStringLiteral("RX230"),
            figures(366, 20, 47, 112, 75, 16, 1, 81, 11, 3, 19, 13, 39, 88, 0x1002, 2, 3, 9, 1) },
        { QStringLiteral("RX650S"),
            figures(368, 16, 63, 118, 66, 7, 1, 79, 15, 3, 29, 10, 35, 74, 0x1001, 2, 3, 9, 2) },
        { QStringLiteral("RX650"),
            figures(552, 26, 104, 171, 94, 30, 1, 114, 9, 3, 66, 18, 46, 117, 0x1002, 4, 6, 7, 1) },
        { QStringLiteral("RX750"),
            figures(652, 27, 136, 192, 115, 33, 1, 136, 9, 3, 66, 18, 57, 118, 0x1002, 4, 6, 7, 1) },
    };
    return table;
}

// Bound references that name a parameter the profile does not contain.
const QSet<QString> knownDanglingReferences { QStringLiteral("RX650S:P3-07") };

// Plain bounds per numeric kind: lowest lower, highest lower, lowest upper, highest upper.
struct BoundRange {
    std::int32_t lowerMin, lowerMax, upperMin, upperMax;
};
// Keyed by Types text; option types have no entry, since bounds() checks them apart. A plain lower
// bound must lie in [lowerMin, lowerMax] and a plain upper bound in [upperMin, upperMax]; bounds
// that are references to other rows are exempt.
const std::map<QString, BoundRange> plainBoundRanges {
    { QString(), { 0, 650, 1, 65535 } },
    { QStringLiteral("0.1"), { -2000, 6500, 80, 65535 } },
    { QStringLiteral("0.01"), { -5000, 5000, 100, 65535 } },
    { QStringLiteral("0.001"), { -9999, 1, 100, 65535 } },
    { QStringLiteral("0.0001"), { 1, 10, 30000, 65000 } },
};

// Names that the maker's manuals print for every model: the group titles and
// a set of parameters, in both languages. The language tables hold them
// exactly, blanks included, even where a term elsewhere is made uniform.
struct PrintedName {
    // model is the key without suffix. english and chinese are compared exactly against columns 1
    // and 0 of the language row, leading and trailing blanks and empty texts included.
    const char *model;
    // Selects a group row or a parameter row. A group row and a parameter row can share an
    // address, as the two entries at 0x1F00 do.
    bool group;
    std::uint16_t address;
    const char *english, *chinese;
};
// clang-format off
const PrintedName printedNames[] = {
    { "RX210", true, 0xF000, "Basic function group", "基本参数" },
    { "RX210", true, 0xF100, "Motor 1 Parameters", "电机参数" },
    { "RX210", true, 0xF200, "Vector Control", "矢量参数" },
    { "RX210", true, 0xF300, "V/F Control", "V/F 控制参数 " },
    { "RX210", true, 0xF400, " Input Terminals", "输入端子" },
    { "RX210", true, 0xF500, "Output Terminals", "输出端子 " },
    { "RX210", true, 0xF600, "Start/Stop Control", " 启停控制" },
    { "RX210", true, 0xF700, "Keypad Control And LED Display", " 键盘与显示 " },
    { "RX210", true, 0xF800, "Auxiliary Functions", "辅助功能 " },
    { "RX210", true, 0xF900, "Fault And Protection", "故障与保护" },
    { "RX210", true, 0xFA00, "Process Control And PID Function", "PID功能 " },
    { "RX210", true, 0xFB00, "Wobble Frequency, Fixed Length And Count", "摆频、定长和计数" },
    { "RX210", true, 0xFC00, "Multi-Reference And Simple PLC Function", "多段指令和简易 PLC " },
    { "RX210", true, 0xFD00, "Communication", "通讯参数" },
    { "RX210", true, 0x1F00, "Para. No. Management", "功能码管理" },
    { "RX210", true, 0xA500, "Control Optimization", " 控制优化参数" },
    { "RX210", false, 0xF002, "Command source selection", "命令源选择" },
    { "RX210", false, 0xF003, "Main frequency source X selection", "主频率源 X 选择" },
    { "RX210", false, 0xF007, "Frequency source superposition mode selection", "频率源叠加方式选择" },
    { "RX210", false, 0xF00A, "Max. frequency", "最大频率" },
    { "RX210", false, 0xF00C, "Upper limit frequency", "上限频率" },
    { "RX210", false, 0xF01B, "Binding command source to frequency", "命令源捆绑频率源" },
    { "RX210", false, 0xF40E, "Corresponding setting of Al curve1 minimum input", "AI曲线 1最小输入对应设定" },
    { "RX210", false, 0xF705, "LED display stop parameters", "LED停机显示参数" },
    { "RX210", false, 0x1F00, "User password ", "用户密码" },
    { "RX230", true, 0xF000, "Basic function group", "基本参数" },
    { "RX230", true, 0xF100, "Motor 1 Parameters", "电机参数" },
    { "RX230", true, 0xF200, "Vector Control", "矢量参数" },
    { "RX230", true, 0xF300, "V/F Control", "V/F 控制参数 " },
    { "RX230", true, 0xF400, " Input Terminals", "输入端子" },
    { "RX230", true, 0xF500, "Output Terminals", "输出端子 " },
    { "RX230", true, 0xF600, "Start/Stop Control", " 启停控制" },
    { "RX230", true, 0xF700, "Keypad Control And LED Display", " 键盘与显示 " },
    { "RX230", true, 0xF800, "Auxiliary Functions", "辅助功能 " },
    { "RX230", true, 0xF900, "Fault And Protection", "故障与保护" },
    { "RX230", true, 0xFA00, "Process Control And PID Function", "PID功能 " },
    { "RX230", true, 0xFB00, "Wobble Frequency, Fixed Length And Count", "摆频、定长和计数" },
    { "RX230", true, 0xFC00, "Multi-Reference And Simple PLC Function", "多段指令和简易 PLC " },
    { "RX230", true, 0xFD00, "Communication", "通讯参数" },
    { "RX230", true, 0x1F00, "Para. No. Management", "功能码管理" },
    { "RX230", true, 0xA500, "Control Optimization", " 控制优化参数" },
    { "RX230", true, 0xB200, "Optimization parameter", "" },
    { "RX230", true, 0xB300, "AIAO correction parameters", "" },
    { "RX230", true, 0xB400, "Master/slave control parameters", "" },
    { "RX230", true, 0xB500, "Brake function parameters", "" },
    { "RX230", false, 0xF002, "Command source selection", "命令源选择" },
    { "RX230", false, 0xF003, "Main frequency source X selection", "主频率源 X 选择" },
    { "RX230", false, 0xF007, "Frequency source superposition mode selection", "频率源叠加方式选择" },
    { "RX230", false, 0xF00A, "Max. frequency", "最大频率" },
    { "RX230", false, 0xF00C, "Upper limit frequency", "上限频率" },
    { "RX230", false, 0xF01B, "Binding command source to frequency", "命令源捆绑频率源" },
    { "RX230", false, 0xF40E, "Corresponding setting of Al curve1 minimum input", "AI曲线 1最小输入对应设定" },
    { "RX230", false, 0xF705, "LED display stop parameters", "LED停机显示参数" },
    { "RX230", false, 0x1F00, "User password ", "用户密码" },
    { "RX650S", true, 0xF000, "Basic function group", "基本参数" },
    { "RX650S", true, 0xF100, "Motor 1 Parameters", "电机参数" },
    { "RX650S", true, 0xF200, "Vector Control", "矢量参数" },
    { "RX650S", true, 0xF300, "V/F Control", "V/F 控制参数 " },
    { "RX650S", true, 0xF400, " Input Terminals", "输入端子" },
    { "RX650S", true, 0xF500, "Output Terminals", "输出端子 " },
    { "RX650S", true, 0xF600, "Start/Stop Control", " 启停控制" },
    { "RX650S", true, 0xF700, "Keypad Control And LED Display", " 键盘与显示 " },
    { "RX650S", true, 0xF800, "Auxiliary Functions", "辅助功能 " },
    { "RX650S", true, 0xF900, "Fault And Protection", "故障与保护" },
    { "RX650S", true, 0xFA00, "Process Control And PID Function", "PID功能 " },
    { "RX650S", true, 0xFB00, "Wobble Frequency, Fixed Length And Count", "摆频、定长和计数" },
    { "RX650S", true, 0xFC00, "Multi-Reference And Simple PLC Function", "多段指令和简易 PLC " },
    { "RX650S", true, 0xFD00, "Communication", "通讯参数" },
    { "RX650S", true, 0xA000, "Torque Control Parameters", "" },
    { "RX650S", true, 0xA500, "Control Optimization", " 控制优化参数" },
    { "RX650S", false, 0xF002, "Command source selection", "命令源选择" },
    { "RX650S", false, 0xF003, "Master FREQ set", "主频率源输入选择" },
    { "RX650S", false, 0xF007, "Main and auxiliary frequency superposition selection", "主频率叠加选择" },
    { "RX650S", false, 0xF00A, "Maximum FREQ", "最大频率" },
    { "RX650S", false, 0xF00C, "Upper limit FREQ", "上限频率" },
    { "RX650S", false, 0xF70C, "Number of decimal places for load speed display", "负载速度显示小数点位数" },
    { "RX650S", false, 0xF40E, "Corresponding setting of Al curve1 minimum input", "AI曲线 1最小输入对应设定" },
    { "RX650S", false, 0xF705, "LED display stop parameters", "LED停机显示参数" },
    { "RX650S", false, 0xA000, "Speed/torque control mode selection", "" },
    { "RX650", true, 0xF000, "Basic function group", "基本功能组" },
    { "RX650", true, 0xF100, "Start-stop control", "启停控制" },
    { "RX650", true, 0xF200, "V/F control parameters", "V/F 控制参数" },
    { "RX650", true, 0xF300, "Vector control parameters", "矢量控制参数" },
    { "RX650", true, 0xF400, "First motor parameter", "第一电机参数" },
    { "RX650", true, 0xF500, "Input terminal", "输入端子" },
    { "RX650", true, 0xF600, "Output terminal", "输出端子" },
    { "RX650", true, 0xF700, "Accessibility and keyboard display", "辅助功能与键盘显示" },
    { "RX650", true, 0xF800, "Communication parameters", "通信参数" },
    { "RX650", true, 0xF900, "Fault and Protection", "故障与保护" },
    { "RX650", true, 0xFA00, "PID function", "PID 功能" },
    { "RX650", true, 0xFB00, "Swing Frequency, Fixed Length and Count", "摆频、定长和计数" },
    { "RX650", true, 0xFC00, "Multi-segment instruction and simple PLC function", "多段指令及简易 PLC 功能" },
    { "RX650", true, 0xFD00, "Torque control", "组转矩控制" },
    { "RX650", true, 0xFE00, "AI multi-point curve setting", "AI 多点曲线设定" },
    { "RX650", true, 0xA000, "Second motor parameter setting", "第二电机参数设定" },
    { "RX650", true, 0xA100, "Second Motor Parameters", "第二电机参数" },
    { "RX650", true, 0xA200, "Second motor VF parameter setting", "第二电机 VF 参数设定" },
    { "RX650", true, 0xA300, "Second motor vector control parameters", "第二电机矢量控制参数" },
    { "RX650", true, 0xB000, "System parameters", "系统参数" },
    { "RX650", true, 0xB100, "User function code customization", "用户功能码定制" },
    { "RX650", true, 0xB200, "Optimize control parameters", "优化控制参数" },
    { "RX650", true, 0xB300, "AIAO correction parameters", "AIAO 校正参数" },
    { "RX650", true, 0xB400, "Master-slave control parameters", "主从控制参数" },
    { "RX650", true, 0xB500, "Brake function parameters", "抱闸功能参数" },
    { "RX650", true, 0xB600, "Sleep wakeup function parameters", "休眠唤醒功能参数" },
    { "RX650", false, 0xF003, "Motor control method", "电机控制方式" },
    { "RX650", false, 0xF004, "Run command source", "运行指令来源" },
    { "RX650", false, 0xF006, "Main frequency source X selection", "主频率源 X选择" },
    { "RX650", false, 0xF00E, "Maximum output frequency", "最大输出频率" },
    { "RX650", false, 0xF010, "Upper limit frequency", "上限频率" },
    { "RX650", false, 0xFA1C, "PID integral properties", "PID 积分属性" },
    { "RX650", false, 0xF510, "AI1 minimum input corresponding setting ", "AI1 最小输入对应设定" },
    { "RX650", false, 0xF741, "LED running display parameter 2", "LED 运行显示参数 2" },
    { "RX650", false, 0xB500, "Brake control enable selection:", "抱闸控制使能选择：" },
    { "RX750", true, 0xF000, "Basic function group", "基本功能组" },
    { "RX750", true, 0xF100, "Start-stop control", "启停控制" },
    { "RX750", true, 0xF200, "V/F control parameters", "V/F 控制参数" },
    { "RX750", true, 0xF300, "Vector control parameters", "矢量控制参数" },
    { "RX750", true, 0xF400, "First motor parameter", "第一电机参数" },
    { "RX750", true, 0xF500, "Input terminal", "输入端子" },
    { "RX750", true, 0xF600, "Output terminal", "输出端子" },
    { "RX750", true, 0xF700, "Accessibility and keyboard display", "辅助功能与键盘显示" },
    { "RX750", true, 0xF800, "Communication parameters", "通信参数" },
    { "RX750", true, 0xF900, "Fault and Protection", "故障与保护" },
    { "RX750", true, 0xFA00, "PID function", "PID 功能" },
    { "RX750", true, 0xFB00, "Swing Frequency, Fixed Length and Count", "摆频、定长和计数" },
    { "RX750", true, 0xFC00, "Multi-segment instruction and simple PLC function", "多段指令及简易 PLC 功能" },
    { "RX750", true, 0xFD00, "Torque control", "组转矩控制" },
    { "RX750", true, 0xFE00, "AI multi-point curve setting", "AI 多点曲线设定" },
    { "RX750", true, 0xA000, "Second motor parameter setting", "第二电机参数设定" },
    { "RX750", true, 0xA100, "Second Motor Parameters", "第二电机参数" },
    { "RX750", true, 0xA200, "Second motor VF parameter setting", "第二电机 VF 参数设定" },
    { "RX750", true, 0xA300, "Second motor vector control parameters", "第二电机矢量控制参数" },
    { "RX750", true, 0xB000, "System parameters", "系统参数" },
    { "RX750", true, 0xB100, "User function code customization", "用户功能码定制" },
    { "RX750", true, 0xB200, "Optimize control parameters", "优化控制参数" },
    { "RX750", true, 0xB300, "AIAO correction parameters", "AIAO 校正参数" },
    { "RX750", true, 0xB400, "Master-slave control parameters", "主从控制参数" },
    { "RX750", true, 0xB500, "Brake function parameters", "抱闸功能参数" },
    { "RX750", true, 0xB600, "Sleep wakeup function parameters", "休眠唤醒功能参数" },
    { "RX750", true, 0xC100, "Tension control function parameters", "张力控制功能参数" },
    { "RX750", false, 0xF003, "Motor control method", "电机控制方式" },
    { "RX750", false, 0xF004, "Run command source", "运行指令来源" },
    { "RX750", false, 0xF006, "Main frequency source X selection", "主频率源 X选择" },
    { "RX750", false, 0xF00E, "Maximum output frequency", "最大输出频率" },
    { "RX750", false, 0xF010, "Upper limit frequency", "上限频率" },
    { "RX750", false, 0xFA1C, "PID integral properties", "PID 积分属性" },
    { "RX750", false, 0xF510, "AI1 minimum input corresponding setting ", "AI1 最小输入对应设定" },
    { "RX750", false, 0xF741, "LED running display parameter 2", "LED 运行显示参数 2" },
    { "RX750", false, 0xC100, "Tension control mode", "张力控制模式" },
};
// clang-format on

struct ChinesePair {
    // english and chinese are the names the profiles are looked up by. optionRows counts rows with
    // option lists, and chineseOptionRows counts those whose option texts differ from the English.
    // Their difference must match sameTextRows: 126 − 124 = 2 addresses.
    QString english, chinese;
    int optionRows, chineseOptionRows;
    QSet<std::uint16_t> sameTextRows; // option rows whose texts read the same in both languages
    // The text overlay laid on the English profile, checked by textOverlayFits.
    const TextOverlayLit *overlay;
};
const QList<ChinesePair> chinesePairs {
    { QStringLiteral("RX650"), QStringLiteral("RX650_cn"), 126, 124, { 0xF800, 0xFC35 }, &DRV_RX650_cn_overlay },
    { QStringLiteral("RX750"), QStringLiteral("RX750_cn"), 148, 146, { 0xF800, 0xFC35 }, &DRV_RX750_cn_overlay },
};

// Every language table names every row in Chinese, but for these rows
// (model, "group" for a group row, the row's address), whose Chinese names
// the drive leaves empty.
const QSet<QString> emptyChineseNames { QStringLiteral("RX650S group A0-00"), QStringLiteral("RX650S A0-00"),
    QStringLiteral("RX230 group B2-00"), QStringLiteral("RX230 group B3-00"), QStringLiteral("RX230 group B4-00"),
    QStringLiteral("RX230 group B5-00") };

// Drops as many leading characters as "DRV_data_" has, then one trailing "_cn", so both text
// variants of a model give one key: "DRV_data_X_cn" gives "X".
QString modelOf(const QString &globalName)
{
    QString model = globalName.mid(QStringLiteral("DRV_data_").size());
    if (model.endsWith(QLatin1String("_cn")))
        model.chop(3);
    return model;
}

// The row's address as text, used to name the row in every failure message and in the keys of the
// exemption sets.
QString code(const DRV_code &row)
{
    return drv::referenceText(drv::parameterAddress(row));
}

// True if any character is a Han ideograph; a text of Latin letters, digits or punctuation alone
// has no Chinese.
bool hasChinese(const QString &text)
{
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return text.contains(han);
}

// Joins the name of every entry of every list, titles included, with '|', so two rows compare as
// one string; values are left out.
QString optionTexts(const DRV_code &row)
{
    QStringList texts;
    for (const OptList &list : row.Opt)
        for (const OptS &entry : list)
            texts << entry.Name;
    return texts.join(QLatin1Char('|'));
}

// Rows that describe the same thing for another channel, motor or step:
// the English name with the channel's number folded away. Rows whose names
// fold to the same text are twins.
QString twinKey(const QString &englishName)
{
    // The folds run in order on the lower-cased name, so every pattern is lower case. The ramp
    // fold skips a number followed by '/', and the last fold keeps its word through \1, so
    // diameter and thickness fold apart.
    static const QList<std::pair<QRegularExpression, QString>> folds {
        { QRegularExpression(QStringLiteral("\\bmotor ?[12]\\b")), QStringLiteral("motor#") },
        { QRegularExpression(QStringLiteral("\\bai[12](?!\\d)")), QStringLiteral("ai#") },
        { QRegularExpression(QStringLiteral("\\bao[12]\\b")), QStringLiteral("ao#") },
        { QRegularExpression(QStringLiteral("\\bdi\\d+\\b")), QStringLiteral("di#") },
        { QRegularExpression(QStringLiteral("\\by[12]\\b")), QStringLiteral("y#") },
        { QRegularExpression(QStringLiteral("\\b(?:acc|dec)eleration time [1-4]\\b(?!/)")), QStringLiteral("ramp#") },
        { QRegularExpression(QStringLiteral("\\bmulti-?speed ?\\d+\\b")), QStringLiteral("multispeed#") },
        { QRegularExpression(QStringLiteral("\\bcurve [12]\\b")), QStringLiteral("curve#") },
        { QRegularExpression(QStringLiteral("\\bhop frequency [12]\\b")), QStringLiteral("hop#") },
        { QRegularExpression(QStringLiteral("\\bdetection value [12]\\b")), QStringLiteral("detection#") },
        { QRegularExpression(QStringLiteral("\\b(diameter|thickness) [1-4]\\b")), QStringLiteral("\\1#") },
    };
    // Case is folded first, so "Motor 1" and "motor 1" give one key.
    QString key = englishName.toLower();
    bool folded = false;
    for (const auto &[pattern, replacement] : folds) {
        const QString before = key;
        key.replace(pattern, replacement);
        // Records whether any fold changed the text; only then does the name take part in
        // twinning.
        folded = folded || key != before;
    }
    // Blanks go after folding: "AI1 minimum input" and "AI2 minimum input" both become "ai#
    // minimum input" and then "ai#minimuminput". A name that no fold touched returns empty, which
    // twinsAgree skips.
    key.remove(QLatin1Char(' '));
    return folded ? key : QString();
}

// What twins share: kind, unit, sign, the kind of each bound and its value
// where it is a number, and (optionally) the option values.
QString twinShape(const DRV_code &row, bool withOptionValues)
{
    // A reference bound reads "ref" whatever row it names, so twins bounded by different rows
    // still match; a plain bound keeps its number.
    const auto bound
        = [](std::int32_t value, bool reference) { return reference ? QStringLiteral("ref") : QString::number(value); };
    // Types, Unit, the sign as 0 or 1, and the two bounds, joined with '|'.
    QString shape = row.Types + QLatin1Char('|') + row.Unit + QLatin1Char('|') + QString::number(row.Signed)
        + QLatin1Char('|') + bound(row.MinValue, drv::isMinReference(row.MinValue)) + QLatin1Char('|')
        + bound(row.MaxValue, drv::isMaxReference(row.MaxValue));
    // Only the option values go in, not the names, so twins whose texts differ but whose choices
    // match still agree. Each list opens with '[', so the split between lists counts too.
    if (withOptionValues) {
        for (const OptList &list : row.Opt) {
            shape += QLatin1Char('[');
            for (const OptS &entry : list)
                shape += QString::number(entry.Value) + QLatin1Char(',');
        }
    }
    return shape;
}

// A sign flag shows only where the range reaches past 0..32767; inside it
// the flag changes nothing a user can see or enter.
bool signCanShow(const DRV_code &row)
{
    // Signed with bounds 0..100 gives false. Signed with -100..100, or with 0..40000, gives true.
    // Unsigned always gives false, and a reference bound counts as inside.
    const bool lowerInside = drv::isMinReference(row.MinValue) || row.MinValue >= 0;
    const bool upperInside = drv::isMaxReference(row.MaxValue) || row.MaxValue <= 32767;
    return row.Signed && !(lowerInside && upperInside);
}

// Twin shape for rows whose sign flag may differ where it cannot show.
QString twinShapeAsSeen(const DRV_code &row)
{
    // Replaces Signed with whether it can show before building the shape, so two rows differing
    // only in a flag that cannot show compare equal.
    DRV_code seen = row;
    seen.Signed = signCanShow(row);
    return twinShape(seen, true);
}

// Names that explain a value below zero: biases, offsets and corrections,
// torques, the settings an input corresponds to (and the jump point among
// them), multi-speed steps (the sign is the direction), the knees and ends of
// the multi-point curves, and a gain that may invert an output.
bool nameExplainsNegative(const QString &englishName, const QString &model)
{
    // Matched against the lower-cased name, so the pattern is lower case; \bgain\b matches only
    // the whole word, not words that merely contain it.
    static const QRegularExpression explains(QStringLiteral(
        "bias|offset|correction|torque|corresponding|input setting|jump point|multi-?speed|multi[- ]?segment|"
        "multiband|knee|curve ?\\d+ (minimum|maximum) input|\\bgain\\b"));
    // The ±10 V input of the RB650M family, and the lower limits of its
    // analog outputs, whose sources include the signed output torque and
    // that input.
    static const QRegularExpression bipolarInput(QStringLiteral("\\bai3\\b|\\bao[12] output lower limit\\b"));
    // Lower-cased so that both patterns match whatever the case of the English name.
    const QString name = englishName.toLower();
    // The bipolar pattern counts only for the two model keys named, so the same name on another
    // model stays unexplained, as signRuleOnInventedRows checks.
    return name.contains(explains)
        || ((model == QLatin1String("RX650") || model == QLatin1String("RX750")) && name.contains(bipolarInput));
}

} // namespace

// Every profile of the catalogue has its rows.
#define REQUIRE_ROWS(data) QVERIFY2(!(data).DRV_code->empty(), "the profile has no rows")

// Most slots take one data row per catalogue profile through profileRows and look the profile up
// again by its global name.
class TstProfileTables : public QObject {
    Q_OBJECT

private:
    // One data row per catalogue entry, named and keyed by its global name, for every slot whose
    // _data only calls this.
    void profileRows()
    {
        QTest::addColumn<QString>("globalName");
        for (const CatalogueEntry &entry : DRV_catalogue())
            QTest::newRow(qPrintable(entry.globalName)) << entry.globalName;
    }

    // A linear search of the catalogue; the reference points into the profile the catalogue entry
    // holds.
    const DRV_data &profile(const QString &globalName)
    {
        for (const CatalogueEntry &entry : DRV_catalogue())
            if (entry.globalName == globalName)
                return *entry.profile;
        // A data row naming a profile the catalogue lacks ends the whole run.
        qFatal("no profile %s", qPrintable(globalName));
    }

private slots:
    // Runs once before every slot: the catalogue is initialised, then asked for, in that order.
    void initTestCase()
    {
        DRV_catalogue_init();
        DRV_catalogue(); // builds every profile
    }

    // Reads the two global profile objects directly, not through the catalogue.
    void offeredModelHasRows()
    {
        QVERIFY(!DRV_data_RX650.DRV_code->empty());
        QVERIFY(!DRV_data_RX650_cn.DRV_code->empty());
    }

    void headerValues_data() { profileRows(); }
    // Both text variants of a model share one Figures entry, so both must carry the same four
    // header values.
    void headerValues()
    {
        QFETCH(QString, globalName);
        const DRV_data &data = profile(globalName);
        const Figures &f = modelFigures().at(modelOf(globalName));
        QCOMPARE(data.DRV_RUN_HZ, f.runHz);
        QCOMPARE(data.DRV_RUN_command_source, f.runCommandSource);
        QCOMPARE(data.DRV_Frequency_source, f.frequencySource);
        QCOMPARE(data.DRV_Frequency_source_value, f.frequencySourceValue);
    }

    void figuresOfModel_data() { profileRows(); }
    // Counts one profile's rows by kind and compares every count with its model's figures.
    void figuresOfModel()
    {
        QFETCH(QString, globalName);
        const DRV_data &data = profile(globalName);
        REQUIRE_ROWS(data);
        const Figures &f = modelFigures().at(modelOf(globalName));

        // Group rows are counted apart and skipped, so every other count covers parameter rows
        // only.
        int groups = 0, isSigned = 0, lower = 0, upper = 0, multiListHex = 0, negativeUnsigned = 0;
        std::map<QString, int> perType;
        for (const DRV_code &row : *data.DRV_code) {
            if (row.FirstMenu) {
                ++groups;
                continue;
            }
            ++perType[row.Types];
            isSigned += row.Signed;
            // Counts unsigned rows with a plain negative lower bound; a reference is not a number
            // to compare with 0, so it is left out.
            negativeUnsigned += !row.Signed && !drv::isMinReference(row.MinValue) && row.MinValue < 0;
            lower += drv::isMinReference(row.MinValue);
            upper += drv::isMaxReference(row.MaxValue);
            multiListHex += row.Types == QLatin1String("Hex") && row.Opt.size() > 1;
        }
        // The row total includes the group rows.
        QCOMPARE(int(data.DRV_code->size()), f.rows);
        QCOMPARE(groups, f.groups);
        QCOMPARE(perType, f.perType);
        QCOMPARE(isSigned, f.isSigned);
        // The reference counts are fixed, so not every ordered pair has a
        // reference from each side. One reference orders a pair both ways
        // (the drive refuses a bound that moves past the row it bounds), so
        // RX750 binds these pairs from their upper member only: the curve
        // 1 and 2 minimum input (PE-00, PE-08) and second knee (PE-04,
        // PE-12) by the next point, switching frequency P1 (P3-00, A3-00) by
        // P2, and the AI1 protection band's lower limit P7-67 by P7-68. The
        // references this frees bind the motor overheat pre-alarm P9-36 to
        // the protection value P9-37, material thickness 1 to 4 (C1-23 to
        // C1-26) to the maximum thickness C1-22, and the roll diameter
        // reached C1-20 and the second taper knee C1-54 to the maximum roll
        // diameter C1-09.
        QCOMPARE(lower, f.lowerRefs);
        QCOMPARE(upper, f.upperRefs);
        QCOMPARE(multiListHex, f.multiListHex);
        // The model descriptions give RX230 eleven and RX750 two rows with a
        // negative plain lower bound and no sign. Such a bound cannot be
        // entered (the value reads unsigned, the editor refuses a negative
        // entry), so the tables keep none: a row that needs values below zero
        // is signed, every other one starts at zero or above.
        QCOMPARE(negativeUnsigned, 0);
        QCOMPARE(int(data.DRV_display->size()), f.display);
        // The language table has one row per code row, groups included.
        QCOMPARE(int(data.DRV_language->size()), f.rows);
    }

    // One data row per model key, so only the model's own profile, without _cn, is compared with
    // the printed names.
    void printedNamesExact_data()
    {
        QTest::addColumn<QString>("model");
        for (const auto &[model, figures] : modelFigures())
            QTest::newRow(qPrintable(model)) << model;
    }
    void printedNamesExact()
    {
        QFETCH(QString, model);
        const DRV_data &data = profile(QStringLiteral("DRV_data_") + model);
        REQUIRE_ROWS(data);
        int compared = 0;
        QStringList differing;
        for (const PrintedName &printed : printedNames) {
            if (model != QLatin1String(printed.model))
                continue;
            const DRV_code_list &rows = *data.DRV_code;
            // Finds the first row with the same group flag and address; if none matches, the
            // verify below names the missing row.
            std::size_t i = 0;
            while (i < rows.size()
                && (rows[i].FirstMenu != printed.group || drv::parameterAddress(rows[i]) != printed.address))
                ++i;
            const QString what
                = (printed.group ? QStringLiteral("group ") : QString()) + drv::referenceText(printed.address);
            QVERIFY2(i < rows.size(), qPrintable(what));
            // Index i reaches into the language table because it lines up with the code rows one
            // to one.
            const DRV_language_row &names = (*data.DRV_language)[i];
            // Mismatches are gathered rather than failing at once, so one run lists every
            // differing name of the model.
            if (names[0] != QString::fromUtf8(printed.chinese))
                differing << what + QLatin1Char(' ') + names[0];
            if (names[1] != QString::fromUtf8(printed.english))
                differing << what + QLatin1Char(' ') + names[1];
            ++compared;
        }
        // A model with too few entries in printedNames fails, so one dropped from the list cannot
        // pass with nothing compared.
        QVERIFY(compared >= 16);
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1String(", "))));
    }

    // One Chinese term per concept in names, options and monitor names; the
    // printed names keep their own words.
    void chineseTermsUniform_data() { profileRows(); }
    // Each pattern is a variant spelling; the text beside it names the term to use instead and
    // appears only in the failure message.
    void chineseTermsUniform()
    {
        QFETCH(QString, globalName);
        const DRV_data &data = profile(globalName);
        REQUIRE_ROWS(data);
        static const QList<std::pair<QRegularExpression, QString>> variants {
            { QRegularExpression(QStringLiteral("通信")), QStringLiteral("通讯") },
            { QRegularExpression(QStringLiteral("减速停机")), QStringLiteral("减速停车") },
            { QRegularExpression(QStringLiteral("检出")), QStringLiteral("检测") },
            { QRegularExpression(QStringLiteral("过温")), QStringLiteral("过热") },
            { QRegularExpression(QStringLiteral("告警")), QStringLiteral("报警") },
            { QRegularExpression(QStringLiteral("感抗")), QStringLiteral("电感") },
            { QRegularExpression(QStringLiteral("[同异]步机")), QStringLiteral("同步电机, 异步电机") },
            { QRegularExpression(QStringLiteral("数值给定|数字给定")), QStringLiteral("数字设定") },
            { QRegularExpression(QStringLiteral("维持时间")), QStringLiteral("保持时间") },
            { QRegularExpression(QStringLiteral("延时")), QStringLiteral("延迟时间") },
            { QRegularExpression(QStringLiteral("起动")), QStringLiteral("启动") },
            { QRegularExpression(QStringLiteral("设定源")), QStringLiteral("给定源") },
            { QRegularExpression(QStringLiteral("限幅|限制值")), QStringLiteral("限值") },
        };
        // A text equal to a printed Chinese name of any model is exempt as a whole, so a printed
        // name may keep a variant word.
        QSet<QString> printed;
        for (const PrintedName &name : printedNames)
            printed.insert(QString::fromUtf8(name.chinese));
        QStringList texts;
        for (const DRV_language_row &names : *data.DRV_language)
            texts << names[0];
        for (const DRV_code &row : *data.DRV_code)
            for (const OptList &list : row.Opt)
                for (const OptS &option : list)
                    texts << option.Name;
        for (const DRV_display &entry : *data.DRV_display)
            texts << entry.Name;
        QStringList found;
        // Option and monitor names are checked with the row names; a text containing several
        // variants is reported once for each.
        for (const QString &text : texts) {
            if (printed.contains(text))
                continue;
            for (const auto &[variant, term] : variants)
                if (text.contains(variant))
                    found << text + QStringLiteral(" (") + term + QLatin1Char(')');
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String(", "))));
    }

    void tableOrder_data() { profileRows(); }
    // Checks group structure and addresses across one profile's row list.
    void tableOrder()
    {
        QFETCH(QString, globalName);
        const DRV_data &data = profile(globalName);
        REQUIRE_ROWS(data);
        const DRV_code_list &rows = *data.DRV_code;
        // The first row must open a group, so every parameter row has a group to compare with.
        QVERIFY(rows.front().FirstMenu);
        QSet<std::uint16_t> groupBytes;
        QSet<std::uint16_t> addresses;
        const DRV_code *group = nullptr;
        int lastSerial = -1;
        for (const DRV_code &row : rows) {
            if (row.FirstMenu) {
                // Each group byte opens at most one group, so a group cannot be split in two.
                QVERIFY2(!groupBytes.contains(row.GroupAddr), qPrintable(code(row)));
                groupBytes.insert(row.GroupAddr);
                // A group row has serial 0, no type, no options and no sign.
                QCOMPARE(row.SerialAddr, std::uint16_t(0));
                QCOMPARE(row.Types, QString());
                QVERIFY(row.Opt.isEmpty());
                QVERIFY(!row.Signed);
                group = &row;
                lastSerial = -1;
                continue;
            }
            // A parameter row belongs to the group before it.
            QVERIFY2(row.GroupAddr == group->GroupAddr, qPrintable(code(row)));
            // Serials rise strictly within a group; lastSerial restarts at -1, so serial 0 may
            // come first.
            QVERIFY2(int(row.SerialAddr) > lastSerial, qPrintable(code(row)));
            lastSerial = row.SerialAddr;
            // Full addresses must be unique across the whole profile, not only within a group.
            QVERIFY2(!addresses.contains(drv::parameterAddress(row)), qPrintable(code(row)));
            addresses.insert(drv::parameterAddress(row));
        }
    }

    void bounds_data() { profileRows(); }
    // Checks each parameter row's bounds: option rows have none; numeric rows have plain bounds in
    // their type's range, or references to rows of the same type.
    void bounds()
    {
        QFETCH(QString, globalName);
        const DRV_data &data = profile(globalName);
        REQUIRE_ROWS(data);
        // Group rows are left out, so a reference to a group's address counts as missing.
        std::map<std::uint16_t, const DRV_code *> byAddress;
        for (const DRV_code &row : *data.DRV_code)
            if (!row.FirstMenu)
                byAddress[drv::parameterAddress(row)] = &row;

        // A reference whose target is absent must be listed in knownDanglingReferences as
        // model:address. A present target must have the same Types, so both values are read on one
        // scale.
        const auto checkReference = [&](const DRV_code &row, std::uint16_t address) {
            const QString what = code(row) + QStringLiteral(" -> ") + drv::referenceText(address);
            const auto target = byAddress.find(address);
            if (target == byAddress.end()) {
                QVERIFY2(knownDanglingReferences.contains(
                             modelOf(globalName) + QLatin1Char(':') + drv::referenceText(address)),
                    qPrintable(what));
                return;
            }
            QVERIFY2(target->second->Types == row.Types, qPrintable(what));
        };

        for (const DRV_code &row : *data.DRV_code) {
            if (row.FirstMenu)
                continue;
            const QString what = code(row);
            // Option rows carry no bounds: both are 0, and the row is unsigned.
            if (drv::isOptionType(row.Types)) {
                QVERIFY2(row.MinValue == 0 && row.MaxValue == 0, qPrintable(what));
                QVERIFY2(!row.Signed, qPrintable(what));
                continue;
            }
            // A numeric Types outside plainBoundRanges fails here, and the failed verify returns
            // before at() can throw.
            QVERIFY2(plainBoundRanges.count(row.Types), qPrintable(what));
            const BoundRange &range = plainBoundRanges.at(row.Types);
            // A row with the empty Types is never signed.
            QVERIFY2(!row.Signed || !row.Types.isEmpty(), qPrintable(what));
            if (drv::isMinReference(row.MinValue))
                checkReference(row, drv::minReferenceAddress(row.MinValue));
            else
                QVERIFY2(row.MinValue >= range.lowerMin && row.MinValue <= range.lowerMax, qPrintable(what));
            if (drv::isMaxReference(row.MaxValue))
                checkReference(row, drv::maxReferenceAddress(row.MaxValue));
            else
                QVERIFY2(row.MaxValue >= range.upperMin && row.MaxValue <= range.upperMax, qPrintable(what));
            // Only when both bounds are plain can they be compared; then the lower must lie
            // strictly below the upper.
            if (!drv::isMinReference(row.MinValue) && !drv::isMaxReference(row.MaxValue))
                QVERIFY2(row.MinValue < row.MaxValue, qPrintable(what));
        }
    }

    void optionLists_data() { profileRows(); }
    // Checks the option lists: which rows have them, how many lists each type may have, and the
    // values in each list.
    void optionLists()
    {
        QFETCH(QString, globalName);
        const DRV_data &data = profile(globalName);
        REQUIRE_ROWS(data);
        for (const DRV_code &row : *data.DRV_code) {
            const QString what = code(row);
            // Options appear exactly on the parameter rows of an option type, so no group row and
            // no numeric row has any.
            QCOMPARE(!row.Opt.isEmpty(), !row.FirstMenu && drv::isOptionType(row.Types));
            if (row.Opt.isEmpty())
                continue;
            const bool hex = row.Types == QLatin1String("Hex");
            const bool dec = row.Types == QLatin1String("Dec");
            const bool bit = row.Types == QLatin1String("Bit");
            // At most 16 lists per row, at most 5 for Dec, and exactly 9, 13 or 16 for Bit.
            QVERIFY2(row.Opt.size() <= 16, qPrintable(what));
            if (dec)
                QVERIFY2(row.Opt.size() <= 5, qPrintable(what));
            if (bit)
                QVERIFY2(row.Opt.size() == 9 || row.Opt.size() == 13 || row.Opt.size() == 16, qPrintable(what));

            // Adds each list's largest value times its weight: powers of 10 for Dec, powers of 2
            // otherwise. Dec lists whose largest values are 9, 9, 6 give 9 + 90 + 600 = 699; 16
            // Bit lists of 0/1 give 65535. 64-bit sums keep this from overflowing.
            std::int64_t composedMax = 0;
            std::int64_t weight = 1;
            for (const OptList &list : row.Opt) {
                QVERIFY2(list.size() >= 2, qPrintable(what));
                // Each list opens with its title entry, Value -1. The choices after it are
                // non-negative and strictly rising, and there is at least one.
                QVERIFY2(list.front().Value == -1, qPrintable(what));
                // A Hex row with only one list has an empty title.
                if (hex && row.Opt.size() == 1)
                    QVERIFY2(list.front().Name.isEmpty(), qPrintable(what));
                for (qsizetype k = 1; k < list.size(); ++k) {
                    QVERIFY2(list[k].Value >= 0, qPrintable(what));
                    if (k > 1)
                        QVERIFY2(list[k].Value > list[k - 1].Value, qPrintable(what));
                }
                const std::int32_t largest = list.back().Value;
                // A Hex list ends at 63 or less, and a Dec list at 9 or less. A Bit list is a
                // title plus exactly the values 0 and 1.
                if (hex)
                    QVERIFY2(largest <= 63, qPrintable(what));
                if (dec)
                    QVERIFY2(largest <= 9, qPrintable(what));
                if (bit)
                    QVERIFY2(list.size() == 3 && list[1].Value == 0 && list[2].Value == 1, qPrintable(what));
                composedMax += largest * weight;
                weight *= dec ? 10 : 2;
            }
            // The composed Dec or Bit value must fit in 16 unsigned bits.
            if (dec || bit)
                QVERIFY2(composedMax <= 65535, qPrintable(what));
        }
    }

    // Option texts say what the option does: two options of one list that
    // differ only in a closing letter ("S-curve A", "S-curve B") or that
    // are only a number ("Mode 2") leave the user to guess.
    void optionTextsSayWhatDiffers_data() { profileRows(); }
    // Reports option texts that are only a numbered mode or option, and pairs in one list that
    // differ only in a closing capital.
    void optionTextsSayWhatDiffers()
    {
        QFETCH(QString, globalName);
        const DRV_data &data = profile(globalName);
        REQUIRE_ROWS(data);
        static const QRegularExpression closingLetter(QStringLiteral("\\s+[A-Z]$"));
        static const QRegularExpression bareNumber(
            QStringLiteral("^(?:mode|option|方式|选项)\\s*\\d+$"), QRegularExpression::CaseInsensitiveOption);
        QStringList unclear;
        for (const DRV_code &row : *data.DRV_code) {
            for (const OptList &list : row.Opt) {
                // Stems are kept per list, so the same stem in two lists of one row is allowed.
                QSet<QString> stems;
                for (const OptS &option : list.mid(1)) {
                    // Matched on the trimmed text and regardless of case, so "Mode 2" and " mode 2
                    // " are both reported.
                    if (option.Name.trimmed().contains(bareNumber))
                        unclear << code(row) + QLatin1Char(' ') + option.Name;
                    if (!option.Name.contains(closingLetter))
                        continue;
                    // The stem is the name without its closing blank and capital. "S-curve A" and
                    // then "S-curve B" both give "S-curve", and the second one is reported.
                    const QString stem = QString(option.Name).remove(closingLetter);
                    if (stems.contains(stem))
                        unclear << code(row) + QLatin1Char(' ') + option.Name;
                    stems.insert(stem);
                }
            }
        }
        QVERIFY2(unclear.isEmpty(), qPrintable(unclear.join(QLatin1String(", "))));
    }

    void monitorTable_data() { profileRows(); }
    // Checks the monitor table: a fixed empty first entry, then named entries with a known style
    // and data 0 at addresses in the allowed ranges.
    void monitorTable()
    {
        QFETCH(QString, globalName);
        const DRV_data &data = profile(globalName);
        REQUIRE_ROWS(data);
        const DRV_display_list &display = *data.DRV_display;
        const bool chinese = globalName.endsWith(QLatin1String("_cn"));
        // The first entry is the empty choice at address 0, named by the variant's language.
        QCOMPARE(display.front().Name, chinese ? QStringLiteral("空") : QStringLiteral("Null"));
        QCOMPARE(display.front().Addr, std::uint16_t(0));
        const QSet<QString> styles { QString(), QStringLiteral("0.1"), QStringLiteral("0.01"), QStringLiteral("0.001"),
            QStringLiteral("0.0001") };
        // Every other entry must lie in one of the three address ranges, use one of the five
        // display styles, have a name, and hold a data value of 0.
        for (std::size_t i = 1; i < display.size(); ++i) {
            const DRV_display &entry = display[i];
            const QString what = QString::number(i);
            QVERIFY2((entry.Addr >= 0x1000 && entry.Addr <= 0x1028) || (entry.Addr >= 0x7000 && entry.Addr <= 0x7041)
                    || (entry.Addr >= 0x7100 && entry.Addr <= 0x7132),
                qPrintable(what));
            QVERIFY2(styles.contains(entry.style), qPrintable(what));
            QVERIFY2(!entry.Name.isEmpty(), qPrintable(what));
            QCOMPARE(entry.data, std::int16_t(0));
        }
    }

    void languageTable_data() { profileRows(); }
    // Checks the language table: one row per code row, an English name on every row, a Chinese
    // name except for the exempt rows, and columns 2 and 3 empty.
    void languageTable()
    {
        QFETCH(QString, globalName);
        const DRV_data &data = profile(globalName);
        REQUIRE_ROWS(data);
        QCOMPARE(data.DRV_language->size(), data.DRV_code->size());
        for (std::size_t i = 0; i < data.DRV_language->size(); ++i) {
            const DRV_language_row &names = (*data.DRV_language)[i];
            const DRV_code &row = (*data.DRV_code)[i];
            const QString what = code(row);
            // Column 1, the English name, is never empty.
            QVERIFY2(!names[1].isEmpty(), qPrintable(what));
            // Built in the form of the emptyChineseNames entries: the model, then " group " for a
            // group row or a single blank otherwise, then the row's address text.
            const QString key
                = modelOf(globalName) + (row.FirstMenu ? QStringLiteral(" group ") : QStringLiteral(" ")) + what;
            if (emptyChineseNames.contains(key))
                QVERIFY2(names[0].isEmpty(), qPrintable(what));
            else
                QVERIFY2(hasChinese(names[0]), qPrintable(what));
            // Columns 2 and 3 are always empty.
            QVERIFY(names[2].isEmpty() && names[3].isEmpty());
        }
    }

    // The link's start writes: option 2 of the run-command-source parameter is
    // the communication channel, and the frequency-source value written is the
    // option "Communication given".
    void startWriteOptions_data() { profileRows(); }
    // Checks that the options the link writes at its start exist in group 0xF0, and in the English
    // variants that their texts name communication.
    void startWriteOptions()
    {
        QFETCH(QString, globalName);
        const DRV_data &data = profile(globalName);
        REQUIRE_ROWS(data);
        const bool english = !globalName.endsWith(QLatin1String("_cn"));
        // Finds the row of group 0xF0 whose serial is the given header value and returns the name
        // of its choice with the given value, skipping the title. Any failure returns text
        // starting with '<', which the checks below treat as not found.
        const auto optionText = [&](std::uint16_t workingAddress, std::int32_t value) -> QString {
            for (const DRV_code &row : *data.DRV_code) {
                if (row.FirstMenu || row.GroupAddr != 0xF0 || row.SerialAddr != workingAddress)
                    continue;
                if (row.Types != QLatin1String("Hex") || row.Opt.size() != 1)
                    return QStringLiteral("<not a one-list Hex row>");
                for (const OptS &option : row.Opt.first().mid(1))
                    if (option.Value == value)
                        return option.Name;
                return QStringLiteral("<no option %1>").arg(value);
            }
            return QStringLiteral("<no row>");
        };
        // For a profile with command source 4, frequency source 6 and value 7, these read choice 2
        // of row 0xF004 and choice 7 of row 0xF006.
        const QString channel = optionText(data.DRV_RUN_command_source, 2);
        const QString source = optionText(data.DRV_Frequency_source, data.DRV_Frequency_source_value);
        QVERIFY2(!channel.startsWith(QLatin1Char('<')), qPrintable(channel));
        QVERIFY2(!source.startsWith(QLatin1Char('<')), qPrintable(source));
        // Only the English variants have their texts checked; a Chinese variant only needs both
        // choices to exist.
        if (english) {
            QVERIFY2(channel.startsWith(QLatin1String("Communication")), qPrintable(channel));
            QCOMPARE(source, QStringLiteral("Communication given"));
        }
    }

    // Twin rows agree: by name (channel, motor, step folded away) in full,
    // and the motor 2 groups row by row with motor 1's (A1 with P4, A3 with
    // P3), where motor 2 may offer fewer options.
    void twinsAgree_data() { profileRows(); }
    // Groups rows by twin key and compares each to the first of its key. Then compares each row of
    // the motor 2 groups with the motor 1 row of the same serial.
    void twinsAgree()
    {
        QFETCH(QString, globalName);
        const DRV_data &data = profile(globalName);
        REQUIRE_ROWS(data);
        const DRV_code_list &rows = *data.DRV_code;
        std::map<QString, const DRV_code *> firstOfKey;
        std::map<std::uint16_t, const DRV_code *> byAddress;
        QStringList mismatches;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const DRV_code &row = rows[i];
            if (row.FirstMenu)
                continue;
            byAddress[drv::parameterAddress(row)] = &row;
            // The key comes from column 1, the English name.
            const QString key = twinKey((*data.DRV_language)[i][1]);
            if (key.isEmpty())
                continue;
            // The first row with a key is the reference; every later row with that key must match
            // its full shape, option values included.
            const auto [it, first] = firstOfKey.emplace(key, &row);
            if (!first && twinShape(*it->second, true) != twinShape(row, true))
                mismatches << code(*it->second) + QLatin1Char('/') + code(row);
        }
        // Each pair maps a motor 1 group byte to its motor 2 group. Option values are left out of
        // this comparison because motor 2 may offer fewer choices.
        const std::pair<std::uint16_t, std::uint16_t> motorGroups[] = { { 0xF4, 0xA1 }, { 0xF3, 0xA3 } };
        for (const auto &[motor1, motor2] : motorGroups) {
            for (const auto &[address, row] : byAddress) {
                if (row->GroupAddr != motor2)
                    continue;
                // The twin's address has the motor 1 group byte high and the same serial low. A
                // motor 2 row with no such twin is skipped.
                const auto twin = byAddress.find(std::uint16_t(motor1 << 8 | row->SerialAddr));
                if (twin != byAddress.end() && twinShape(*twin->second, false) != twinShape(*row, false))
                    mismatches << code(*twin->second) + QLatin1Char('/') + code(*row);
            }
        }
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QLatin1String(", "))));
    }

    // The sign quota of a model exceeds its bipolar quantities; the surplus
    // flags sit on rows whose range lies inside 0..32767, where they change
    // nothing. A range is never widened below zero to make a flag fit: every
    // signed row that reaches below zero says why in its name.
    void signedRowsExplained_data() { profileRows(); }
    // Reports each signed row whose plain upper bound passes 32767, and each signed row that
    // reaches below zero without its English name explaining why.
    void signedRowsExplained()
    {
        QFETCH(QString, globalName);
        const DRV_data &data = profile(globalName);
        REQUIRE_ROWS(data);
        const DRV_code_list &rows = *data.DRV_code;
        std::map<std::uint16_t, const DRV_code *> byAddress;
        for (const DRV_code &row : rows)
            if (!row.FirstMenu)
                byAddress[drv::parameterAddress(row)] = &row;
        QStringList unexplained;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const DRV_code &row = rows[i];
            if (row.FirstMenu || !row.Signed)
                continue;
            // A lower bound that is another signed row's value may reach below zero too.
            bool reachesBelowZero = !drv::isMinReference(row.MinValue) && row.MinValue < 0;
            // A reference to a signed row counts as reaching below zero; a reference to an
            // unsigned or absent row does not.
            if (drv::isMinReference(row.MinValue)) {
                const auto target = byAddress.find(drv::minReferenceAddress(row.MinValue));
                reachesBelowZero = target != byAddress.end() && target->second->Signed;
            }
            const bool upperInside = drv::isMaxReference(row.MaxValue) || row.MaxValue <= 32767;
            // An upper bound past 32767 fails whatever the name says; a reach below zero fails
            // only when the name explains nothing.
            if (!upperInside
                || (reachesBelowZero && !nameExplainsNegative((*data.DRV_language)[i][1], modelOf(globalName))))
                unexplained << code(row) + QLatin1Char(' ') + (*data.DRV_language)[i][1];
        }
        QVERIFY2(unexplained.isEmpty(), qPrintable(unexplained.join(QLatin1String(", "))));
    }

    // The rule on an invented row: a signed row below zero whose name says
    // nothing of a sign is caught, one named as a bias is not.
    void signRuleOnInventedRows_data()
    {
        // Each row's minValue is only checked to be negative; the verdict comes from the name and
        // model alone.
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minValue");
        QTest::addColumn<bool>("explained");
        QTest::newRow("wake-up difference below zero") << "RX650S"
                                                       << "Wake-up difference" << -1000 << false;
        QTest::newRow("AO target voltage below zero") << "RX650S"
                                                      << "AO1 target voltage 1" << -9999 << false;
        QTest::newRow("torque bias below zero") << "RX650S"
                                                << "Slave receives torque bias" << -5000 << true;
        QTest::newRow("corresponding setting") << "RX650S"
                                               << "AI1 minimum input corresponding setting" << -1000 << true;
        QTest::newRow("AI3 of another model") << "RX650S"
                                              << "AI3 minimum input value" << -1000 << false;
        QTest::newRow("AI3 of the RB650M family") << "RX750"
                                                  << "AI3 minimum input value" << -1000 << true;
        QTest::newRow("AO lower limit of another model") << "RX650S"
                                                         << "AO1 output lower limit" << -1000 << false;
        QTest::newRow("AO lower limit of the RB650M family") << "RX650"
                                                             << "AO2 output lower limit " << -1000 << true;
        QTest::newRow("AO upper limit") << "RX650"
                                        << "AO1 output upper limit" << -1000 << false;
    }
    void signRuleOnInventedRows()
    {
        QFETCH(QString, model);
        QFETCH(QString, name);
        QFETCH(int, minValue);
        QFETCH(bool, explained);
        QVERIFY(minValue < 0);
        QCOMPARE(nameExplainsNegative(name, model), explained);
    }

    // A row whose name says it is a voltage is in volts, unless its name says
    // it is a percentage, or it is a time, gain, coefficient or frequency of
    // a voltage-related function. A share of a rated voltage keeps %: the V/F
    // points and overmodulation of every model (of the motor's rated
    // voltage), and the power-dip thresholds of the RB650M family (of the
    // standard bus voltage, as its simulated drive's settings use them).
    void voltagesInVolts_data() { profileRows(); }
    // Checks that each numeric row whose English name says voltage, and that no exemption covers,
    // has its Unit set to exactly "V".
    void voltagesInVolts()
    {
        QFETCH(QString, globalName);
        const DRV_data &data = profile(globalName);
        REQUIRE_ROWS(data);
        static const QRegularExpression voltage(QStringLiteral("voltage"));
        static const QRegularExpression notALevel(
            QStringLiteral("%|percentage|\\btime\\b|gain|coefficient|frequency|v/f voltage|overmodulat|non-stop"));
        // RX210 and RX230 P9.06 repeat P9.04's name; the row is the overcurrent
        // stall current, 100 to 200 % of the rated current.
        const QSet<QString> misnamed { QStringLiteral("RX210 P9-06"), QStringLiteral("RX230 P9-06") };
        const DRV_code_list &rows = *data.DRV_code;
        QStringList notInVolts;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const DRV_code &row = rows[i];
            const QString name = (*data.DRV_language)[i][1].toLower();
            // Group rows, option rows, names without "voltage", names with an exempt word, and the
            // two misnamed rows are all skipped.
            if (row.FirstMenu || drv::isOptionType(row.Types) || !name.contains(voltage) || name.contains(notALevel)
                || misnamed.contains(modelOf(globalName) + QLatin1Char(' ') + code(row)))
                continue;
            if (row.Unit != QLatin1String("V"))
                notInVolts << code(row) + QLatin1Char(' ') + row.Unit;
        }
        QVERIFY2(notInVolts.isEmpty(), qPrintable(notInVolts.join(QLatin1String(", "))));
    }

    // Channels whose names differ in more than their number: the AO
    // calibration rows with the AI ones (a sign flag that cannot show
    // aside), AO2's limits and the outputs at them with AO1's.
    void channelTwinsAgree_data()
    {
        // Each row compares a run of consecutive addresses: first + k with second + k for k from 0
        // to rows − 1, so 0xB300 to 0xB303 with 0xB30C to 0xB30F.
        QTest::addColumn<QString>("globalName");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("rows");
        for (const char *model : { "RX650", "RX650_cn", "RX750", "RX750_cn" }) {
            const QString global = QStringLiteral("DRV_data_") + QLatin1String(model);
            QTest::addRow("%s AI1/AO1 calibration", model) << global << 0xB300 << 0xB30C << 4;
            QTest::addRow("%s AI2/AO2 calibration", model) << global << 0xB304 << 0xB310 << 4;
            QTest::addRow("%s AO1/AO2 limits", model) << global << 0xF60D << 0xF611 << 4;
        }
        QTest::addRow("RX230 AI1/AO1 calibration") << QStringLiteral("DRV_data_RX230") << 0xB300 << 0xB30C << 4;
    }
    void channelTwinsAgree()
    {
        QFETCH(QString, globalName);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, rows);
        const DRV_data &data = profile(globalName);
        REQUIRE_ROWS(data);
        std::map<std::uint16_t, const DRV_code *> byAddress;
        for (const DRV_code &row : *data.DRV_code)
            if (!row.FirstMenu)
                byAddress[drv::parameterAddress(row)] = &row;
        for (int k = 0; k < rows; ++k) {
            const auto a = byAddress.find(std::uint16_t(first + k));
            const auto b = byAddress.find(std::uint16_t(second + k));
            QVERIFY(a != byAddress.end() && b != byAddress.end());
            // Both shapes take the sign as it can show, so a flag differing only inside 0..32767
            // does not count.
            QVERIFY2(twinShapeAsSeen(*a->second) == twinShapeAsSeen(*b->second),
                qPrintable(code(*a->second) + QLatin1Char('/') + code(*b->second)));
        }
    }

    // Ordered pairs: the lower one is bounded by the upper one.
    void orderedPairsBound_data()
    {
        // Each row names a lower and an upper parameter of one profile; orderedPairsBound requires
        // a reference tying them.
        QTest::addColumn<QString>("globalName");
        QTest::addColumn<int>("lower");
        QTest::addColumn<int>("upper");
        for (const char *model : { "RX650", "RX750" }) {
            const QString global = QStringLiteral("DRV_data_") + QLatin1String(model);
            QTest::addRow("%s AO1 lower/upper limit", model) << global << 0xF60D << 0xF60F;
            QTest::addRow("%s AO2 lower/upper limit", model) << global << 0xF611 << 0xF613;
        }
        QTest::addRow("RX750 sleep/wake-up frequency") << QStringLiteral("DRV_data_RX750") << 0xB601 << 0xB607;
        QTest::addRow("RX750 taper knee 1/2") << QStringLiteral("DRV_data_RX750") << 0xC134 << 0xC136;
        QTest::addRow("RX750 taper knee 2/maximum roll diameter")
            << QStringLiteral("DRV_data_RX750") << 0xC136 << 0xC109;
        QTest::addRow("RX750 roll diameter reached/maximum") << QStringLiteral("DRV_data_RX750") << 0xC114 << 0xC109;
        // Thickness rows 0xC117 to 0xC11A are numbered 1 to 4 by subtracting 0xC116, each bounded
        // by the row at 0xC116.
        for (int thickness = 0xC117; thickness <= 0xC11A; ++thickness)
            QTest::addRow("RX750 material thickness %d/maximum", thickness - 0xC116)
                << QStringLiteral("DRV_data_RX750") << thickness << 0xC116;
        QTest::addRow("RX750 motor overheat pre-alarm/protection")
            << QStringLiteral("DRV_data_RX750") << 0xF924 << 0xF925;
        for (const char *model : { "RX210", "RX230", "RX650S" })
            QTest::addRow("%s PID switchover deviation 1/2", model)
                << QStringLiteral("DRV_data_") + QLatin1String(model) << 0xFA13 << 0xFA14;
    }
    void orderedPairsBound()
    {
        QFETCH(QString, globalName);
        QFETCH(int, lower);
        QFETCH(int, upper);
        const DRV_data &data = profile(globalName);
        REQUIRE_ROWS(data);
        const DRV_code *low = nullptr, *high = nullptr;
        for (const DRV_code &row : *data.DRV_code) {
            if (row.FirstMenu)
                continue;
            if (drv::parameterAddress(row) == lower)
                low = &row;
            if (drv::parameterAddress(row) == upper)
                high = &row;
        }
        // Both members must exist as parameter rows.
        QVERIFY(low && high);
        const bool lowEndsAtHigh
            = drv::isMaxReference(low->MaxValue) && drv::maxReferenceAddress(low->MaxValue) == upper;
        const bool highStartsAtLow
            = drv::isMinReference(high->MinValue) && drv::minReferenceAddress(high->MinValue) == lower;
        // A reference from either side suffices: the lower row's upper bound naming the upper row,
        // or the upper row's lower bound naming the lower.
        QVERIFY(lowEndsAtHigh || highStartsAtLow);
    }

    // Protection voltages against the bus of a healthy drive of the model's
    // class (about 1.41 times 220 V or 380 V): an overvoltage, stall or
    // braking threshold lies above it and within reach of the bus, an
    // undervoltage or power-dip threshold below it.
    void protectionVoltagesFitTheClass_data()
    {
        // 311 for the two 220 V-class model keys and 540 for the rest; both text variants of a
        // model get the same bus.
        QTest::addColumn<QString>("globalName");
        QTest::addColumn<double>("healthyBus");
        for (const CatalogueEntry &entry : DRV_catalogue()) {
            const QString model = modelOf(entry.globalName);
            const bool class220 = model == QLatin1String("RX210") || model == QLatin1String("RX230");
            QTest::newRow(qPrintable(entry.globalName)) << entry.globalName << (class220 ? 311.0 : 540.0);
        }
    }
    void protectionVoltagesFitTheClass()
    {
        QFETCH(QString, globalName);
        QFETCH(double, healthyBus);
        const DRV_data &data = profile(globalName);
        REQUIRE_ROWS(data);
        static const QRegularExpression trips(QStringLiteral("overvoltage|braking"));
        static const QRegularExpression notAThreshold(QStringLiteral("rise|gain"));
        static const QRegularExpression staysBelow(QStringLiteral("undervoltage|power failure|non-stop"));
        static const QRegularExpression undervoltage(QStringLiteral("undervoltage"));
        const DRV_code_list &rows = *data.DRV_code;
        QStringList misfits;
        int checked = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const DRV_code &row = rows[i];
            const QString name = (*data.DRV_language)[i][1].toLower();
            // Only numeric parameter rows in volts are checked.
            if (row.FirstMenu || row.Unit != QLatin1String("V") || !drv::isNumericType(row.Types))
                continue;
            // Plain bounds are divided by the scale of the row's Types: with a divisor of 10, a
            // stored 8100 reads as 810 V.
            const double divisor = drv::scaleDivisor(row.Types);
            const bool plainLow = !drv::isMinReference(row.MinValue);
            const bool plainHigh = !drv::isMaxReference(row.MaxValue);
            bool fits = true;
            // A plain lower bound must lie above the bus, and a plain upper bound at most 1.55
            // times it. With a bus of 540, a row from 600 to 820 V fits, since 1.55 × 540 = 837.
            // Names with "rise" or "gain" are not thresholds and are skipped.
            if (name.contains(trips) && !name.contains(notAThreshold)) {
                fits = (!plainLow || row.MinValue / divisor > healthyBus)
                    && (!plainHigh || row.MaxValue / divisor <= 1.55 * healthyBus);
                ++checked;
            } else if (name.contains(staysBelow)) {
                // A plain upper bound must not exceed the bus; with a bus of 540, an undervoltage
                // row's plain lower bound must also be at least 180 V.
                fits = !plainHigh || row.MaxValue / divisor <= healthyBus;
                // Below a third of its healthy bus no drive of the class
                // still runs: an undervoltage point there never trips.
                if (name.contains(undervoltage))
                    fits = fits && (!plainLow || row.MinValue / divisor >= healthyBus / 3);
                ++checked;
            }
            if (!fits)
                misfits << code(row);
        }
        // At least three rows must fall under a rule.
        QVERIFY(checked >= 3);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1String(", "))));
    }

    // Reuses the pair indices of chineseTextProfile.
    void textOverlayFits_data() { chineseTextProfile_data(); }
    void textOverlayFits()
    {
        QFETCH(int, pair);
        const ChinesePair &p = chinesePairs[pair];
        const DRV_data &en = *DRV_profile_by_global_name(p.english);
        REQUIRE_ROWS(en);
        // An empty list of misfits means the overlay fits the English profile.
        const QStringList misfits = textOverlayMisfits(en, *p.overlay);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1String("; "))));
    }

    // A misfit overlay leaves the base texts and is reported, never
    // changing a value of the rows it is laid over.
    void textOverlayMisfitsAreReported()
    {
        // Builds a one-row base by hand and lays fitting and misfit overlays on it.
        DRV_data base;
        auto rows = std::make_shared<DRV_code_list>();
        constexpr OptLit english[] = { { "", -1 }, { "Off", 0 }, { "On", 1 } };
        // One Hex row with a single list whose choices are 0 and 1; the overlays address it as
        // 0xF005.
        CodeLit row { false, 0xF0, 5, 0, 0, "", "Hex", false, english };
        rows->push_back(makeCodeRow(row));
        base.DRV_code = rows;
        base.DRV_display
            = std::make_shared<DRV_display_list>(DRV_display_list { { QStringLiteral("Null"), 0, {}, 0 } });

        constexpr OptLit fitting[] = { { "", -1 }, { "关", 0 }, { "开", 1 } };
        constexpr OptLit otherValues[] = { { "", -1 }, { "关", 0 }, { "开", 2 } };
        constexpr OptLit otherShape[] = { { "", -1 }, { "关", 0 } };
        constexpr std::string_view names[] = { "空" };
        // good matches the row's values and shape. bad changes a value and adds a row at 0xF006,
        // which the base lacks. shape has one choice fewer.
        const OptionTextsLit good[] = { { 0xF005, fitting } };
        const OptionTextsLit bad[] = { { 0xF005, otherValues }, { 0xF006, fitting } };
        const OptionTextsLit shape[] = { { 0xF005, otherShape } };

        // A fitting overlay yields a new profile with the Chinese option and monitor names, while
        // the base keeps its English ones.
        QVERIFY(textOverlayMisfits(base, TextOverlayLit { good, names }).isEmpty());
        const DRV_data laid = makeTextVariant(base, TextOverlayLit { good, names });
        QCOMPARE(laid.DRV_code->front().Opt[0][2].Name, QStringLiteral("开"));
        QCOMPARE(laid.DRV_display->front().Name, QStringLiteral("空"));
        QCOMPARE(base.DRV_code->front().Opt[0][2].Name, QStringLiteral("On"));

        // The bad overlay, given no monitor names, must report three misfits; the shorter list
        // with fitting names must report one.
        QCOMPARE(textOverlayMisfits(base, TextOverlayLit { bad, {} }).size(), 3);
        QCOMPARE(textOverlayMisfits(base, TextOverlayLit { shape, names }).size(), 1);
        // A misfit list leaves that row's English names and its three entries; with no monitor
        // names, the display keeps "Null".
        const DRV_data misfit = makeTextVariant(base, TextOverlayLit { shape, {} });
        QCOMPARE(misfit.DRV_code->front().Opt[0][1].Name, QStringLiteral("Off"));
        QCOMPARE(misfit.DRV_code->front().Opt[0].size(), 3);
        QCOMPARE(misfit.DRV_display->front().Name, QStringLiteral("Null"));
    }

    // One row per pair index, named by the Chinese profile's name.
    void chineseTextProfile_data()
    {
        QTest::addColumn<int>("pair");
        for (int i = 0; i < chinesePairs.size(); ++i)
            QTest::newRow(qPrintable(chinesePairs[i].chinese)) << i;
    }
    void chineseTextProfile()
    {
        QFETCH(int, pair);
        const ChinesePair &p = chinesePairs[pair];
        const DRV_data &en = *DRV_profile_by_global_name(p.english);
        const DRV_data &cn = *DRV_profile_by_global_name(p.chinese);
        REQUIRE_ROWS(en);
        // Both variants share one language table, compared by pointer, but each must own its code
        // table.
        QCOMPARE(en.DRV_language.get(), cn.DRV_language.get());
        QCOMPARE(cn.DRV_model_name, en.DRV_model_name);
        QCOMPARE(cn.DRV_RUN_HZ, en.DRV_RUN_HZ);
        QCOMPARE(cn.DRV_RUN_command_source, en.DRV_RUN_command_source);
        QCOMPARE(cn.DRV_Frequency_source, en.DRV_Frequency_source);
        QCOMPARE(cn.DRV_Frequency_source_value, en.DRV_Frequency_source_value);
        QVERIFY(en.DRV_code.get() != cn.DRV_code.get());

        QCOMPARE(cn.DRV_code->size(), en.DRV_code->size());
        int optionRows = 0, chineseOptionRows = 0;
        for (std::size_t i = 0; i < en.DRV_code->size(); ++i) {
            const DRV_code &a = (*en.DRV_code)[i];
            const DRV_code &b = (*cn.DRV_code)[i];
            const QString what = code(a);
            // Every field but the texts must match row by row, and so must each option value.
            QVERIFY2(a.FirstMenu == b.FirstMenu && a.GroupAddr == b.GroupAddr && a.SerialAddr == b.SerialAddr
                    && a.MinValue == b.MinValue && a.MaxValue == b.MaxValue && a.Unit == b.Unit && a.Types == b.Types
                    && a.Signed == b.Signed && a.Opt.size() == b.Opt.size(),
                qPrintable(what));
            for (qsizetype l = 0; l < a.Opt.size(); ++l) {
                QVERIFY2(a.Opt[l].size() == b.Opt[l].size(), qPrintable(what));
                for (qsizetype k = 0; k < a.Opt[l].size(); ++k)
                    QVERIFY2(a.Opt[l][k].Value == b.Opt[l][k].Value, qPrintable(what));
            }
            if (a.Opt.isEmpty())
                continue;
            ++optionRows;
            const bool sameTexts = optionTexts(a) == optionTexts(b);
            // The rows whose option texts stay unchanged must be exactly those in sameTextRows;
            // every other option row must contain Chinese.
            QVERIFY2(sameTexts == p.sameTextRows.contains(drv::parameterAddress(a)), qPrintable(what));
            if (!sameTexts) {
                ++chineseOptionRows;
                QVERIFY2(hasChinese(optionTexts(b)), qPrintable(what));
            }
        }
        // These counts must equal the pair's figures.
        QCOMPARE(optionRows, p.optionRows);
        QCOMPARE(chineseOptionRows, p.chineseOptionRows);

        // The monitor table keeps its size, and each entry its address and style.
        QCOMPARE(cn.DRV_display->size(), en.DRV_display->size());
        for (std::size_t i = 0; i < en.DRV_display->size(); ++i) {
            const DRV_display &a = (*en.DRV_display)[i];
            const DRV_display &b = (*cn.DRV_display)[i];
            // Every Chinese monitor name must contain Chinese, the empty first entry included.
            QCOMPARE(b.Addr, a.Addr);
            QCOMPARE(b.style, a.style);
            QVERIFY2(hasChinese(b.Name), qPrintable(QString::number(i)));
        }
    }
};

QTEST_GUILESS_MAIN(TstProfileTables)
#include "tst_profile_tables.moc"
