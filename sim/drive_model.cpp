/*
 * Simulates a drive behind a Modbus register map built from a profile. Parameters come from its
 * code rows with the factory settings laid in, and monitors come from its display entries;
 * set-point, command, status, fault and run-frequency registers sit beside them. handle serves
 * functions 0x03, 0x06 and, when enabled, 0x10 under one mutex. Each call first runs tickLocked,
 * which advances time, fires a scheduled fault, runs a motor tune or ramps the frequency, then
 * recomputes the monitors from the nameplate. Line writes are checked against the row's type and
 * bounds, including bounds that refer to other parameters. setValue writes registers directly,
 * without those checks.
 */
#include "drive_model.h"

#include "motor_rows.h"

#include "drv_rules.h"
#include "modbus.h"

#include "drv_comm.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

// Modbus exception codes, sent as the second byte of an exception answer.
constexpr std::uint8_t kIllegalFunction = 1;
constexpr std::uint8_t kIllegalAddress = 2;
constexpr std::uint8_t kIllegalValue = 3;
constexpr std::uint8_t kDeviceFailure = 4;

// Value of the run-command-source parameter under which run commands from the line are obeyed. Any
// other value makes run commands fail with kDeviceFailure.
constexpr std::uint16_t kCommunicationChannel = 2;

// Share of the motor's rated torque the simulated load takes at full speed.
constexpr double kFullSpeedLoad = 0.8;
// Relative ripple of the bus voltage, so that its monitor moves.
constexpr double kBusRipple = 0.0005;

// Each address has the group byte above the serial byte: 0xF00B is group F0, serial 0x0B, that is
// P0-11. Values are raw, in the row's own scale. Some entries are bounded by others in the list,
// so buildParameters applies the list over several passes.
constexpr FactorySetting kRb650mSettings[] = {
    { 0xF003, 2 }, // P0-03 V/F control of an asynchronous motor
    { 0xF004, 0 }, // P0-04 run commands from the operation panel
    { 0xF006, 0 }, // P0-06 frequency by Up/Down
    { 0xF00B, 5000 }, // P0-11 preset 50.00 Hz
    { 0xF00E, 5000 }, // P0-14 maximum 50.00 Hz
    { 0xF010, 5000 }, // P0-16 upper limit 50.00 Hz
    { 0xF017, 50 }, // P0-23 acceleration 5.0 s
    { 0xF018, 50 }, // P0-24 deceleration 5.0 s
    { 0xF01A, 40 }, // P0-26 carrier 4.0 kHz
    { 0xF401, 40 }, // P4-01 rated power 4.0 kW
    { 0xF402, 380 }, // P4-02 rated voltage
    { 0xF404, 90 }, // P4-04 rated current 9.0 A
    { 0xF405, 5000 }, // P4-05 rated frequency
    { 0xF406, 1460 }, // P4-06 rated speed
    { 0xF407, 35 }, // P4-07 no-load current 3.5 A, bounded by P4-04
    { 0xF700, 200 }, // P7-00 jog 2.00 Hz
    { 0xF701, 50 }, // P7-01 jog acceleration
    { 0xF702, 50 }, // P7-02 jog deceleration
    { 0xF119, 800 }, // P1-25 power-dip action at 80.0 %
    { 0xF11A, 900 }, // P1-26 recovery at 90.0 %, not below P1-25
};

// P0-14 maximum, P0-11 preset, P0-23 and P0-24 ramps, P7-00 jog.
// P4-01 power, P4-02 voltage, P4-04 current, P4-05 frequency, P4-06 speed, P4-07 no-load current.
constexpr FactorySet::Nameplate kRb650mNameplate { 0xF401, 0xF402, 0xF404, 0xF405, 0xF406, 0xF407 };
// Field order: maximum frequency, preset, acceleration and deceleration times, jog frequency, then
// the settings and the nameplate registers.
constexpr FactorySet kRb650mFactorySet { 0xF00E, 0xF00B, 0xF017, 0xF018, 0xF700, kRb650mSettings, kRb650mNameplate,
    kRb650mFamilySettings };
// Used for an unknown model. It reads the same registers as the RB650M but sets no values, so each
// parameter keeps its default.
constexpr FactorySet kNoFactorySet { 0xF00E, 0xF00B, 0xF017, 0xF018, 0xF700, {}, kRb650mNameplate };

// Modbus sends 16-bit values high byte first.
std::uint16_t be16(const std::uint8_t *p)
{
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}
void put16(std::vector<std::uint8_t> &out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
}
// An exception answer is the function code with bit 7 set, followed by the exception code.
std::vector<std::uint8_t> exceptionAnswer(std::uint8_t function, std::uint8_t code)
{
    return { static_cast<std::uint8_t>(function | 0x80), code };
}

// Entry 0 of a list is its title (Value -1), so the first real option is at index 1. A list with
// only a title, or an empty one, gives 0.
std::int32_t firstOption(const OptList &list)
{
    return list.size() > 1 ? list.at(1).Value : 0;
}

// Skips the title entry. An empty list holds no option, so every value is refused.
bool hasOption(const OptList &list, std::int32_t value)
{
    return std::any_of(
        list.begin() + (list.isEmpty() ? 0 : 1), list.end(), [value](const OptS &o) { return o.Value == value; });
}

// Hex takes the first option of the first list. Dec reads each list as one decimal digit, lowest
// first: first options 1, 0 and 2 give 1 + 0·10 + 2·100 = 201. Bit starts at 0. Numeric rows clamp
// 0 into their range, with a bound that refers to another register taken as 0 or 65535: min 100
// and max 500 give 100, while min -50 gives 0.
std::uint16_t defaultValue(const DRV_code &row)
{
    if (row.Types == QLatin1String("Hex"))
        return static_cast<std::uint16_t>(row.Opt.isEmpty() ? 0 : firstOption(row.Opt.first()));
    if (row.Types == QLatin1String("Dec")) {
        std::int32_t value = 0, weight = 1;
        for (const OptList &list : row.Opt) {
            value += firstOption(list) * weight;
            weight *= 10;
        }
        return static_cast<std::uint16_t>(value);
    }
    if (row.Types == QLatin1String("Bit"))
        return 0;
    const std::int32_t low = drv::isMinReference(row.MinValue) ? 0 : row.MinValue;
    const std::int32_t high = drv::isMaxReference(row.MaxValue) ? 65535 : row.MaxValue;
    return static_cast<std::uint16_t>(std::clamp<std::int32_t>(0, low, std::max(low, high)) & 0xFFFF);
}

// A parameter that shows what the drive stored at one of its last faults
// ("第二次故障时运行时间", the running time at the second fault): the drive
// writes it itself and refuses writes from the line.
bool isFaultRecordName(const QString &chineseName)
{
    static const QRegularExpression record(QStringLiteral("^第.次故障时"));
    return chineseName.trimmed().contains(record);
}

// Rounds to the given decimals and saturates at 0 and 65535, so a negative physical value reads as
// 0. For example, 3.456 with 2 decimals gives 346.
std::uint16_t scaled(double physical, int decimals)
{
    const double raw = std::round(physical * std::pow(10.0, decimals));
    return static_cast<std::uint16_t>(std::clamp(raw, 0.0, 65535.0));
}

} // namespace

// Exact, case-sensitive name match. Any other name gets kNoFactorySet.
const FactorySet &factorySetFor(const QString &modelName)
{
    if (modelName == QLatin1String("RB650M"))
        return kRb650mFactorySet;
    if (modelName == QLatin1String("RX210"))
        return kRx210FactorySet;
    if (modelName == QLatin1String("RX650S"))
        return kRx650sFactorySet;
    if (modelName == QLatin1String("RX230"))
        return kRx230FactorySet;
    if (modelName == QLatin1String("RX750"))
        return kRx750FactorySet;
    return kNoFactorySet;
}

DriveModel::DriveModel(const DRV_data &profile)
    : m_modelName(profile.DRV_model_name)
    , m_rows(profile.DRV_code)
    , m_runHzRegister(profile.DRV_RUN_HZ)
    , m_runSourceAddress(static_cast<std::uint16_t>(0xF000 | profile.DRV_RUN_command_source))
    , m_frequencySourceAddress(static_cast<std::uint16_t>(0xF000 | profile.DRV_Frequency_source))
    , m_frequencySourceValue(profile.DRV_Frequency_source_value)
    , m_factory(factorySetFor(profile.DRV_model_name))
    , m_now([] { return Clock::now(); })
    , m_faultHistory(profile)
{
    // Order matters. m_rows is set before buildParameters and findTuningRows read it, and the
    // monitors exist before refreshDerivedLocked writes them.
    m_started = m_lastTick = m_now();
    buildParameters(profile);
    findTuningRows();
    // Entries at address 0 and repeated addresses are skipped, so the first entry for an address
    // decides its kind and decimals.
    for (const DRV_display &entry : *profile.DRV_display) {
        if (entry.Addr == 0 || m_monitors.count(entry.Addr))
            continue;
        m_monitors[entry.Addr] = MonitorRegister { classify(entry.Name), drv::scaleDecimals(entry.style), 0 };
    }
    refreshDerivedLocked();
}

void DriveModel::buildParameters(const DRV_data &profile)
{
    const DRV_code_list &rows = *profile.DRV_code;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DRV_code &row = rows[i];
        if (row.FirstMenu)
            continue;
        // Language row i belongs to code row i, and its first text is checked for the record name.
        // Rows beyond a shorter language table are never records, so they stay writable.
        const bool record = i < profile.DRV_language->size() && isFaultRecordName((*profile.DRV_language)[i][0]);
        // Menu rows get no register. A later row with the same address replaces an earlier one.
        m_parameters[drv::parameterAddress(row)] = Parameter { defaultValue(row), static_cast<int>(i), record };
    }
    // The registers the link relies on exist even where the rows lack them.
    if (profile.DRV_RUN_command_source || profile.DRV_Frequency_source) {
        // try_emplace keeps a row-backed parameter that is already there. Row -1 marks a register
        // without a row, which accepts any value.
        m_parameters.try_emplace(m_runSourceAddress, Parameter { 0, -1 });
        m_parameters.try_emplace(m_frequencySourceAddress, Parameter { 0, -1 });
    }
    // The maximum-frequency register always exists, at 5000 (50.00 Hz) unless a row already holds
    // it, because targetHz and tickLocked read it.
    m_parameters.try_emplace(m_factory.maxFrequency, Parameter { 5000, -1 });
    for (const auto &[address, parameter] : m_parameters) {
        if (parameter.row < 0)
            continue;
        const DRV_code &row = rows[static_cast<std::size_t>(parameter.row)];
        if (!drv::isNumericType(row.Types))
            continue;
        // m_boundedBy maps a register to the parameters whose limit refers to it.
        // keepsBoundedRowsInside uses it to stop a bound from moving past a value already held.
        if (drv::isMaxReference(row.MaxValue))
            m_boundedBy[drv::maxReferenceAddress(row.MaxValue)].push_back(address);
        if (drv::isMinReference(row.MinValue))
            m_boundedBy[drv::minReferenceAddress(row.MinValue)].push_back(address);
    }
    // Bounds refer to other parameters (a preset ends at the upper limit,
    // which ends at the maximum), so a setting may fit only once another one
    // is in place.
    bool changed = true;
    // Up to four passes, each applying the family settings and then the model's own. Suppose a
    // preset is bounded by an upper limit that comes later in the list and still holds a lower
    // default. The preset is refused in the first pass and accepted in the next. A setting that
    // never fits is dropped silently and keeps the default.
    for (int pass = 0; changed && pass < 4; ++pass) {
        changed = false;
        for (const auto settings : { m_factory.familySettings, m_factory.settings }) {
            for (const FactorySetting &setting : settings) {
                auto it = m_parameters.find(setting.address);
                if (it != m_parameters.end() && it->second.value != setting.value
                    && acceptsParameter(it->second, setting.value)) {
                    it->second.value = setting.value;
                    changed = true;
                }
            }
        }
    }
}

// The order of the tests decides the kind. "PID set frequency" hits "pid" first and becomes Other,
// never SetFrequency, and any name with "fault" is CurrentFault or Other before the frequency
// tests run. Matching is on the lower-cased name, so the English keys must be lower case.
DriveModel::Monitor DriveModel::classify(const QString &rawName)
{
    const QString name = rawName.toLower();
    auto has = [&name](const char *text) { return name.contains(QString::fromUtf8(text)); };
    if (has("running status") || has("inverter status") || has("运行状态"))
        return Monitor::RunState;
    if (has("fault") || has("failure") || has("故障"))
        return has("current fault") || has("当前故障") ? Monitor::CurrentFault : Monitor::Other;
    if (has("output torque") || has("输出转矩"))
        return Monitor::OutputTorque;
    if (has("ai1") || has("ai2") || has("ao1") || has("ao2") || has("pid") || has("torque") || has("转矩"))
        return Monitor::Other;
    if (has("set frequency") || has("communication setting frequency") || has("设定频率"))
        return Monitor::SetFrequency;
    if (has("running frequency") || has("runing frequency") || has("operating frequency") || has("feedback speed")
        || has("运行频率"))
        return Monitor::RunningFrequency;
    if (has("bus voltage") || has("母线电压"))
        return Monitor::BusVoltage;
    if (has("output voltage") || has("输出电压"))
        return Monitor::OutputVoltage;
    if (has("output current") || has("输出电流"))
        return Monitor::OutputCurrent;
    if (has("output power") || has("输出功率"))
        return has("%") ? Monitor::OutputPowerShare : Monitor::OutputPower;
    if ((has("speed") || has("转速")) && !has("line") && !has("linear") && !has("load"))
        return Monitor::MotorSpeed;
    if (has("power-on time") || has("上电时间"))
        return Monitor::PowerOnTime;
    return Monitor::Other;
}

void DriveModel::setClock(std::function<Clock::time_point()> now)
{
    std::lock_guard lock(m_mutex);
    m_now = std::move(now);
    // Restarts both the start time and the last tick on the new clock, so power-on time counts
    // from here and no ramp step spans the two clocks.
    m_started = m_lastTick = m_now();
}

void DriveModel::setStation(std::uint8_t station)
{
    std::lock_guard lock(m_mutex);
    // The station address is expected third in the list. With fewer entries, or when the row
    // refuses the value, the station stays unchanged without any error.
    const auto addresses = drv::communicationAddresses(m_modelName);
    // Baud rate, data format, then the station address.
    if (addresses.size() < 3)
        return;
    const auto it = m_parameters.find(addresses[2]);
    if (it != m_parameters.end() && acceptsParameter(it->second, station))
        it->second.value = station;
}

void DriveModel::setDynamics(bool on)
{
    std::lock_guard lock(m_mutex);
    m_dynamics = on;
    // Resetting the last tick keeps the next tick from ramping through all the time spent with
    // dynamics off.
    m_lastTick = m_now();
}

void DriveModel::setMaxBlock(int registers)
{
    std::lock_guard lock(m_mutex);
    // Upper limit on the register count of a read. handle also keeps its own 125 limit.
    m_maxBlock = registers;
}

void DriveModel::setWriteBlocks(bool on)
{
    std::lock_guard lock(m_mutex);
    m_writeBlocks = on;
}

std::optional<std::uint16_t> DriveModel::parameterAddressOf(std::uint16_t address) const
{
    if (m_parameters.count(address))
        return address;
    // A working-memory address: F groups from 0x0000, A from 0x4000, B from
    // 0x5000, C from 0x6000, each group 256 registers.
    std::uint16_t group = 0;
    // The top nibble selects the group family, and bits 8 to 11 select the group within it. For
    // example, 0x4305 is looked up as group 0xA3, serial 0x05, and 0x010B as group 0xF1, serial
    // 0x0B.
    switch (address >> 12) {
    case 0x0:
        group = 0xF0;
        break;
    case 0x4:
        group = 0xA0;
        break;
    case 0x5:
        group = 0xB0;
        break;
    case 0x6:
        group = 0xC0;
        break;
    default:
        return std::nullopt;
    }
    const std::uint16_t parameter
        = drv::parameterAddress(static_cast<std::uint16_t>(group | ((address >> 8) & 0xF)), address & 0xFF);
    if (m_parameters.count(parameter))
        return parameter;
    return std::nullopt;
}

double DriveModel::physicalOr(std::uint16_t address, double fallback) const
{
    const auto it = m_parameters.find(address);
    // A register without a row, or one holding 0, counts as unset and gives the fallback.
    // Otherwise a raw 40 with divisor 10 gives 4.0.
    if (it == m_parameters.end() || it->second.row < 0 || it->second.value == 0)
        return fallback;
    return it->second.value / double(drv::scaleDivisor((*m_rows)[std::size_t(it->second.row)].Types));
}

DriveModel::Nameplate DriveModel::nameplateLocked() const
{
    const FactorySet::Nameplate &at = m_factory.nameplate;
    Nameplate plate;
    plate.power = physicalOr(at.power, 4.0);
    plate.voltage = physicalOr(at.voltage, 380.0);
    plate.current = physicalOr(at.current, 9.0);
    plate.frequency = physicalOr(at.frequency, 50.0);
    plate.speed = physicalOr(at.speed, 1460.0);
    // No-load current defaults to 40% of the rated current and is capped at it: a rated 9.0 A
    // gives 3.6 A.
    plate.noLoadCurrent = std::min(physicalOr(at.noLoadCurrent, plate.current * 0.4), plate.current);
    return plate;
}

std::uint16_t DriveModel::parameterOr(std::uint16_t address, std::uint16_t fallback) const
{
    const auto it = m_parameters.find(address);
    return it == m_parameters.end() ? fallback : it->second.value;
}

bool DriveModel::acceptsParameter(const Parameter &parameter, std::uint16_t value) const
{
    // Registers without a row accept any value.
    if (parameter.row < 0)
        return true;
    const DRV_code &row = (*m_rows)[static_cast<std::size_t>(parameter.row)];
    if (row.Types == QLatin1String("Hex")) {
        if (row.Opt.size() != 1)
            return true; // lists without a settled meaning
        return hasOption(row.Opt.first(), value);
    }
    if (row.Types == QLatin1String("Dec")) {
        // Each decimal digit, lowest first, must be an option of its list, and no digits may be
        // left over. With two lists, 123 leaves rest 1 and is refused.
        std::int32_t rest = value;
        for (const OptList &list : row.Opt) {
            if (!hasOption(list, rest % 10))
                return false;
            rest /= 10;
        }
        return rest == 0;
    }
    if (row.Types == QLatin1String("Bit"))
        return row.Opt.size() >= 16 || value < (1u << row.Opt.size());
    const std::int32_t v = drv::signedReading(value, row.Signed);
    std::int32_t low = row.MinValue;
    std::int32_t high = row.MaxValue;
    // A bound that refers to another register takes that register's current reading. If the
    // register does not exist, that side is unbounded.
    if (drv::isMinReference(low)) {
        const auto it = m_parameters.find(drv::minReferenceAddress(low));
        low = it == m_parameters.end() ? INT32_MIN : reading(it->second, it->second.value);
    }
    if (drv::isMaxReference(high)) {
        const auto it = m_parameters.find(drv::maxReferenceAddress(high));
        high = it == m_parameters.end() ? INT32_MAX : reading(it->second, it->second.value);
    }
    return v >= low && v <= high;
}

// A register's value as a number, with the sign of its own row: a bound
// that refers to an unsigned maximum (600.00 Hz is 60000) is read unsigned
// even where the row it bounds is signed.
std::int32_t DriveModel::reading(const Parameter &parameter, std::uint16_t value) const
{
    // Registers without a row are read unsigned.
    const bool isSigned = parameter.row >= 0 && (*m_rows)[static_cast<std::size_t>(parameter.row)].Signed;
    return drv::signedReading(value, isSigned);
}

// A bound that moves past a value held by a row it bounds is refused, as a
// drive that keeps every value within its bounds must.
bool DriveModel::keepsBoundedRowsInside(std::uint16_t address, std::uint16_t value) const
{
    const auto dependents = m_boundedBy.find(address);
    if (dependents == m_boundedBy.end())
        return true;
    // The new value is read with the bound's own sign. For example, lowering the upper limit to
    // 4000 while a preset bounded by it holds 5000 is refused.
    const std::int32_t bound = reading(m_parameters.at(address), value);
    for (const std::uint16_t dependent : dependents->second) {
        const Parameter &parameter = m_parameters.at(dependent);
        const DRV_code &row = (*m_rows)[static_cast<std::size_t>(parameter.row)];
        const std::int32_t held = reading(parameter, parameter.value);
        if (drv::isMaxReference(row.MaxValue) && drv::maxReferenceAddress(row.MaxValue) == address && held > bound)
            return false;
        if (drv::isMinReference(row.MinValue) && drv::minReferenceAddress(row.MinValue) == address && held < bound)
            return false;
    }
    return true;
}

std::optional<std::uint16_t> DriveModel::readLocked(std::uint16_t address) const
{
    // Fixed registers come first, then run frequency, fault history, monitors and parameters. So a
    // monitor at the same address as a parameter hides the parameter from reads.
    if (address == reg::SetPoint)
        return static_cast<std::uint16_t>(m_setPoint);
    if (address == reg::Status)
        return m_status;
    if (address == reg::Fault)
        return m_fault;
    if (address == m_runHzRegister && m_runHzRegister != 0)
        return m_runHz;
    if (m_faultHistory.holds(address))
        return m_faultHistory.value(address);
    if (const auto it = m_monitors.find(address); it != m_monitors.end())
        return it->second.value;
    if (const auto parameter = parameterAddressOf(address))
        return m_parameters.at(*parameter).value;
    return std::nullopt;
}

std::uint8_t DriveModel::writeLocked(std::uint16_t address, std::uint16_t value)
{
    if (address == reg::SetPoint) {
        // The set point is a share of the maximum frequency, where 10000 means the full maximum.
        // Negative values are stored but clamped to 0 in targetHz.
        const auto signedValue = static_cast<std::int16_t>(value);
        if (signedValue < -10000 || signedValue > 10000)
            return kIllegalValue;
        m_setPoint = signedValue;
        return 0;
    }
    if (address == reg::Command)
        return command(value);
    const auto parameter = parameterAddressOf(address);
    if (!parameter)
        return kIllegalAddress;
    Parameter &target = m_parameters.at(*parameter);
    // Fault-record parameters refuse line writes with kIllegalAddress, not kIllegalValue.
    if (target.record)
        return kIllegalAddress;
    // The value must fit its own bounds and must not leave any parameter bounded by this register
    // outside its new limit.
    if (!acceptsParameter(target, value) || !keepsBoundedRowsInside(*parameter, value))
        return kIllegalValue;
    target.value = value;
    return 0;
}

std::uint8_t DriveModel::command(std::uint16_t code)
{
    switch (code) {
    case reg::CmdRunForward:
    case reg::CmdRunReverse:
    case reg::CmdJogForward:
    case reg::CmdJogReverse:
        // A run needs the command source set to the communication channel and no active fault.
        if (parameterOr(m_runSourceAddress, 0) != kCommunicationChannel || m_fault != 0)
            return kDeviceFailure;
        // While a tune runs, further run commands succeed without changing anything.
        if (m_tuning.running())
            return 0;
        // A forward or reverse run with a tune selected starts the tune instead of running the
        // motor. A jog never starts a tune.
        if ((code == reg::CmdRunForward || code == reg::CmdRunReverse) && startTuningLocked())
            return 0;
        m_motion = (code == reg::CmdRunForward || code == reg::CmdJogForward) ? Motion::Forward : Motion::Reverse;
        m_jog = code == reg::CmdJogForward || code == reg::CmdJogReverse;
        m_stopping = false;
        return 0;
    // A coast stop drops the frequency to 0 at once and also ends any tune.
    case reg::CmdCoastStop:
        endTuningLocked();
        m_motion = Motion::Stopped;
        m_stopping = false;
        m_jog = false;
        m_hz = 0;
        return 0;
    case reg::CmdDecelerateStop:
        // A stop ends a tune at once, whichever stop it is.
        if (m_tuning.running()) {
            endTuningLocked();
            m_motion = Motion::Stopped;
            m_hz = 0;
            return 0;
        }
        // A decelerating stop only sets m_stopping. tickLocked ramps to 0 and then clears the
        // motion. On a stopped drive this does nothing.
        if (m_motion != Motion::Stopped)
            m_stopping = true;
        return 0;
    case reg::CmdFaultReset:
        m_fault = 0;
        m_faultHistory.reset();
        return 0;
    default:
        return kIllegalValue;
    }
}

// Works in hundredths of Hz. With a maximum of 5000, a set point of 5000 gives 2500 (25.00 Hz),
// but only while the frequency-source register holds m_frequencySourceValue; otherwise the preset
// is used. Jog uses the jog register. Every source is capped at the maximum.
double DriveModel::targetHz() const
{
    if (m_motion == Motion::Stopped || m_stopping)
        return 0;
    const double maximum = parameterOr(m_factory.maxFrequency, 5000);
    double magnitude = 0;
    if (m_jog)
        magnitude = parameterOr(m_factory.jogFrequency, 200);
    else if (parameterOr(m_frequencySourceAddress, 0) == m_frequencySourceValue)
        magnitude = std::clamp<double>(m_setPoint, 0, 10000) * maximum / 10000.0;
    else
        magnitude = parameterOr(m_factory.presetFrequency, 5000);
    magnitude = std::min(magnitude, maximum);
    return m_motion == Motion::Reverse ? -magnitude : magnitude;
}

void DriveModel::tickLocked()
{
    const Clock::time_point now = m_now();
    const double seconds = std::chrono::duration<double>(now - m_lastTick).count();
    m_lastTick = now;
    // A scheduled fault fires on the first tick at or after its time, so any access after that
    // moment sees it.
    if (m_scheduledFault && now >= m_scheduledFault->at) {
        const std::uint16_t code = m_scheduledFault->code;
        m_scheduledFault.reset();
        setFaultLocked(code);
    }
    // Running time counts even with dynamics off, because the motion state can still change
    // through commands.
    if (m_motion != Motion::Stopped)
        m_runSeconds += seconds;
    if (!m_dynamics)
        return;
    if (tuneLocked(now))
        return;
    const double target = targetHz();
    const double maximum = std::max<double>(parameterOr(m_factory.maxFrequency, 5000), 1);
    // It counts as speeding up only when the magnitude grows in the same direction. Reversing
    // through zero therefore uses the deceleration time.
    const bool speedingUp = std::abs(target) > std::abs(m_hz) && (target >= 0) == (m_hz >= 0);
    const double rampTenths = parameterOr(speedingUp ? m_factory.accelerationTime : m_factory.decelerationTime, 50);
    // The step covers the full maximum within one ramp time. For example, a maximum of 5000, a
    // ramp of 50 (5.0 s) and 0.1 s elapsed give 5000 / 5 · 0.1 = 100, that is 1.00 Hz. A ramp of 0
    // reaches the target at once.
    const double step = rampTenths <= 0 ? 1e12 : maximum / (rampTenths / 10.0) * seconds;
    if (std::abs(target - m_hz) <= step)
        m_hz = target;
    else
        m_hz += target > m_hz ? step : -step;
    // Snapping to the target in the step above makes m_hz exactly 0, so this test can end the
    // stop.
    if (m_stopping && m_hz == 0) {
        m_motion = Motion::Stopped;
        m_stopping = false;
        m_jog = false;
    }
    refreshDerivedLocked();
}

void DriveModel::refreshDerivedLocked()
{
    // With dynamics off, status, run frequency and monitors keep whatever setValue put there.
    if (!m_dynamics)
        return;
    // Reverse shows 2. Stopped uses reg::StatusStopped, which tripMomentLocked turns back into 0.
    m_status = m_motion == Motion::Stopped ? reg::StatusStopped
        : m_motion == Motion::Forward      ? reg::StatusForward
                                           : std::uint16_t { 2 };
    // m_runHz holds the magnitude in 0.01 Hz. The direction shows only in the status word.
    m_runHz = static_cast<std::uint16_t>(std::lround(std::abs(m_hz)));
    const double hz = std::abs(m_hz) / 100.0;
    const bool running = m_motion != Motion::Stopped;
    const double seconds = std::chrono::duration<double>(m_lastTick - m_started).count();
    const Nameplate plate = nameplateLocked();
    // Up to the rated frequency the drive keeps V/f constant; above it the
    // voltage stays at the rating (field weakening).
    const double speedShare = std::min(hz / plate.frequency, 1.0);
    // The simulated machine drives a load whose torque grows with speed and
    // reaches kFullSpeedLoad of the rating, so a healthy drive never shows a
    // current or power beyond the nameplate.
    const double torque = running ? kFullSpeedLoad * speedShare : 0.0;
    // For example, 25 Hz on a 50 Hz plate gives speedShare 0.5 and torque 0.4. With a rated 9.0 A
    // and 3.5 A no-load current, the current is 3.5 + 5.5 · 0.4 = 5.7 A, and a 4.0 kW plate gives
    // 4.0 · 0.4 · 0.5 = 0.8 kW.
    for (auto &[address, monitor] : m_monitors) {
        double physical = 0;
        switch (monitor.kind) {
        case Monitor::SetFrequency:
            physical = std::abs(targetHz()) / 100.0;
            break;
        case Monitor::RunningFrequency:
            physical = hz;
            break;
        case Monitor::BusVoltage:
            // A diode rectifier charges the bus to the peak of the supply.
            physical = std::sqrt(2.0) * plate.voltage * (1.0 + kBusRipple * std::sin(seconds));
            break;
        case Monitor::OutputVoltage:
            physical = plate.voltage * speedShare;
            break;
        case Monitor::OutputCurrent:
            physical = running ? plate.noLoadCurrent + (plate.current - plate.noLoadCurrent) * torque : 0;
            break;
        case Monitor::OutputPower:
            physical = plate.power * torque * speedShare;
            break;
        case Monitor::OutputPowerShare:
            physical = 100.0 * torque * speedShare;
            break;
        case Monitor::OutputTorque:
            physical = 100.0 * torque;
            break;
        case Monitor::MotorSpeed:
            // Speed is not capped at the rating: 60 Hz on a 50 Hz, 1460 rpm plate gives 1752 rpm.
            physical = plate.speed * hz / plate.frequency;
            break;
        case Monitor::RunState:
            // A fault shows 3, ahead of any motion state.
            physical = m_fault ? 3 : m_motion == Motion::Stopped ? 0 : m_motion == Motion::Forward ? 1 : 2;
            break;
        case Monitor::CurrentFault:
            physical = m_fault;
            break;
        case Monitor::PowerOnTime:
            physical = seconds / 60.0;
            break;
        case Monitor::Other:
            // Other monitors are never recomputed, so a value put there by setValue stays.
            continue;
        }
        int decimals = monitor.decimals;
        if (monitor.kind == Monitor::RunState || monitor.kind == Monitor::CurrentFault)
            decimals = 0;
        // The drive counts torque in 0.1 % at the finest, also where a table
        // shows the register with more decimals.
        if (monitor.kind == Monitor::OutputTorque)
            decimals = std::min(decimals, 1);
        monitor.value = scaled(physical, decimals);
    }
}

std::optional<std::uint16_t> DriveModel::value(std::uint16_t address)
{
    std::lock_guard lock(m_mutex);
    // Time advances before the read, so a scheduled fault or a ramp is already applied. Unknown
    // addresses give nullopt.
    tickLocked();
    return readLocked(address);
}

void DriveModel::setValue(std::uint16_t address, std::uint16_t value)
{
    {
        std::lock_guard lock(m_mutex);
        tickLocked();
        if (address == reg::SetPoint) {
            m_setPoint = static_cast<std::int16_t>(value);
            return;
        }
        if (address == reg::Status) {
            m_status = value;
            return;
        }
        if (address == m_runHzRegister && address != 0) {
            m_runHz = value;
            // m_hz is also set, so with dynamics on the next tick ramps from this value toward the
            // target.
            m_hz = value;
            return;
        }
        if (m_faultHistory.holds(address)) {
            m_faultHistory.setValue(address, value);
            return;
        }
        if (auto it = m_monitors.find(address); it != m_monitors.end()) {
            it->second.value = value;
            return;
        }
        if (address == reg::Command) {
            command(value);
            return;
        }
        // Writes bypass every check. An address that maps to no parameter creates a row-less
        // parameter there, which later line writes accept unchecked.
        if (address != reg::Fault) {
            const auto parameter = parameterAddressOf(address);
            if (parameter)
                m_parameters[*parameter].value = value;
            else
                m_parameters[address] = Parameter { value, -1 };
            return;
        }
    }
    // setFault takes m_mutex itself, so it is called only after the scope above has released the
    // lock.
    setFault(value);
}

void DriveModel::setFault(std::uint16_t code)
{
    std::lock_guard lock(m_mutex);
    tickLocked();
    setFaultLocked(code);
}

void DriveModel::scheduleFault(Clock::duration after, std::uint16_t code)
{
    std::lock_guard lock(m_mutex);
    // The time comes from m_now, so it follows a clock set by setClock. A second schedule replaces
    // the first.
    m_scheduledFault = ScheduledFault { m_now() + after, code };
}

void DriveModel::setFaultLocked(std::uint16_t code)
{
    // Repeating the current code adds no history entry, and code 0 resets the history. The trip
    // moment is taken before the motion is cleared, so it records the running state at the trip.
    if (code != 0 && code != m_fault)
        m_faultHistory.trip(tripMomentLocked(code));
    else if (code == 0)
        m_faultHistory.reset();
    m_fault = code;
    // With dynamics off, a fault leaves the motion state as it was.
    if (code != 0 && m_dynamics) {
        // A tripped drive lets the motor coast.
        m_motion = Motion::Stopped;
        m_stopping = false;
        m_jog = false;
        m_hz = 0;
        refreshDerivedLocked();
    }
}

void DriveModel::findTuningRows()
{
    const motor::Rows rows = motor::findRows(*m_rows);
    // Without a tuning row and nameplate, m_tuningAddress keeps its initial value. The measured
    // addresses are unused then, because no tune can start.
    if (!rows.found)
        return;
    const auto addressOf = [&](motor::Row row) {
        return rows.has(row) ? drv::parameterAddress((*m_rows)[std::size_t(rows.at(row))]) : std::uint16_t(0);
    };
    m_tuningAddress = addressOf(motor::Row::Tuning);
    for (std::size_t i = 0; i < motor::kMeasured.size(); ++i)
        m_measuredAddresses[i] = addressOf(motor::kMeasured[i]);
    const Nameplate plate = nameplateLocked();
    // A snapshot of the nameplate at construction. tuneLocked compares the plate entered later
    // against it, and the measured values are derived from it.
    m_motor
        = MotorPlate { plate.power, plate.voltage, plate.current, plate.frequency, plate.speed, plate.noLoadCurrent };
}

void DriveModel::setTuningDurations(const MotorTuning::Durations &durations)
{
    std::lock_guard lock(m_mutex);
    m_tuning.setDurations(durations);
}

bool DriveModel::tuning() const
{
    std::lock_guard lock(m_mutex);
    return m_tuning.running();
}

bool DriveModel::startTuningLocked()
{
    // Selection 0 means no tune. Any other value starts one.
    const std::uint16_t selection = m_tuningAddress ? parameterOr(m_tuningAddress, 0) : 0;
    if (selection == 0)
        return false;
    // 2 and 12 are the dynamic (rotating) tunes of every model's list.
    m_tuning.start(m_now(), selection % 10 == 2, m_motor.frequency);
    m_motion = Motion::Forward;
    m_jog = false;
    m_stopping = false;
    return true;
}

bool DriveModel::tuneLocked(Clock::time_point now)
{
    // Returns true while a tune runs, so tickLocked skips the normal ramp.
    if (!m_tuning.running())
        return false;
    if (m_tuning.pastCheck(now)) {
        const Nameplate plate = nameplateLocked();
        const MotorPlate entered { plate.power, plate.voltage, plate.current, plate.frequency, plate.speed, 0 };
        // The plate entered now must fit the one captured at construction, or the tune ends with
        // MotorTuning::kFaultCode.
        if (!plateFits(entered, m_motor)) {
            endTuningLocked();
            setFaultLocked(MotorTuning::kFaultCode);
            return true;
        }
    }
    if (m_tuning.finished(now)) {
        const MotorCircuit circuit = circuitOf(m_motor);
        const std::array<double, 5> measured { circuit.statorResistance, circuit.rotorResistance,
            circuit.leakageInductance, circuit.mutualInductance, circuit.noLoadCurrent };
        for (std::size_t i = 0; i < measured.size(); ++i) {
            const auto it = m_parameters.find(m_measuredAddresses[i]);
            if (m_measuredAddresses[i] == 0 || it == m_parameters.end() || it->second.row < 0)
                continue;
            const DRV_code &row = (*m_rows)[std::size_t(it->second.row)];
            // Each value is scaled by its row's divisor and kept at least 1, because physicalOr
            // would read a 0 as unset.
            const double raw = std::round(measured[i] * drv::scaleDivisor(row.Types));
            it->second.value = static_cast<std::uint16_t>(std::clamp(raw, 1.0, 65535.0));
        }
        endTuningLocked();
        m_motion = Motion::Stopped;
        m_hz = 0;
        refreshDerivedLocked();
        return true;
    }
    // During a tune the frequency follows the tune profile, converted to 0.01 Hz.
    m_hz = m_tuning.frequencyAt(now) * 100.0;
    refreshDerivedLocked();
    return true;
}

void DriveModel::endTuningLocked()
{
    m_tuning.abort();
    // The tuning selection goes back to 0, so the next run command runs the motor instead of
    // tuning again.
    if (const auto it = m_parameters.find(m_tuningAddress); m_tuningAddress && it != m_parameters.end())
        it->second.value = 0;
}

// Reads the first monitor of that kind, in address order, divided by its decimals. The result is 0
// when the table has no such monitor.
double DriveModel::monitorPhysical(Monitor kind) const
{
    for (const auto &[address, monitor] : m_monitors) {
        if (monitor.kind == kind)
            return monitor.value / std::pow(10.0, monitor.decimals);
    }
    return 0;
}

FaultHistory::Moment DriveModel::tripMomentLocked(std::uint16_t code) const
{
    FaultHistory::Moment moment;
    moment.code = code;
    // Values are taken from the monitors as last computed, so with dynamics off they are whatever
    // setValue left.
    moment.hz = m_runHz / 100.0;
    moment.amps = monitorPhysical(Monitor::OutputCurrent);
    moment.volts = monitorPhysical(Monitor::BusVoltage);
    // The record keeps the drive's own state word: 0 stopped, 1 forward,
    // 2 reverse (not the status register's 3 for stopped).
    moment.status = m_status == reg::StatusStopped ? 0 : m_status;
    moment.powerOnMinutes = std::chrono::duration<double>(m_lastTick - m_started).count() / 60.0;
    moment.runningMinutes = m_runSeconds / 60.0;
    return moment;
}

std::vector<std::uint8_t> DriveModel::handle(const std::uint8_t *pdu, std::size_t length)
{
    // An empty PDU gets an empty answer, meaning no reply.
    if (length < 1)
        return {};
    const std::uint8_t function = pdu[0];
    std::lock_guard lock(m_mutex);
    tickLocked();
    if (function == 0x03) {
        if (length < 5)
            return exceptionAnswer(function, kIllegalValue);
        const std::uint16_t start = be16(pdu + 1);
        const std::uint16_t count = be16(pdu + 3);
        // The count must be 1 to 125 and within m_maxBlock. Any unreadable register in the block
        // fails the whole read with kIllegalAddress.
        if (count < 1 || count > 125 || count > m_maxBlock)
            return exceptionAnswer(function, kIllegalValue);
        std::vector<std::uint8_t> answer { function, static_cast<std::uint8_t>(2 * count) };
        for (std::uint32_t a = start; a < std::uint32_t { start } + count; ++a) {
            const auto v = readLocked(static_cast<std::uint16_t>(a));
            if (!v)
                return exceptionAnswer(function, kIllegalAddress);
            put16(answer, *v);
        }
        return answer;
    }
    if (function == 0x06) {
        if (length < 5)
            return exceptionAnswer(function, kIllegalValue);
        const std::uint16_t address = be16(pdu + 1);
        const std::uint16_t value = be16(pdu + 3);
        if (const std::uint8_t code = writeLocked(address, value))
            return exceptionAnswer(function, code);
        refreshDerivedLocked();
        // A successful single write echoes the request: function, address and value.
        return std::vector<std::uint8_t>(pdu, pdu + 5);
    }
    // Function 0x10 is answered only when block writes are enabled, otherwise kIllegalFunction.
    if (function == 0x10 && m_writeBlocks)
        return writeBlockLocked(pdu, length);
    return exceptionAnswer(function, kIllegalFunction);
}

// All or nothing: a refused register leaves every register of the request
// as it was.
std::vector<std::uint8_t> DriveModel::writeBlockLocked(const std::uint8_t *pdu, std::size_t length)
{
    const std::uint8_t function = pdu[0];
    if (length < 6)
        return exceptionAnswer(function, kIllegalValue);
    const std::uint16_t start = be16(pdu + 1);
    const std::uint16_t count = be16(pdu + 3);
    // The count must be 1 to 123, the byte count must equal twice the count, and the PDU must hold
    // all the data.
    if (count < 1 || count > 123 || pdu[5] != 2 * count || length < 6u + 2u * count)
        return exceptionAnswer(function, kIllegalValue);
    // The whole parameter map and the set point are copied here and restored if any register of
    // the block is refused.
    const auto parameters = m_parameters;
    const std::int16_t setPoint = m_setPoint;
    for (std::uint16_t k = 0; k < count; ++k) {
        if (const std::uint8_t code = writeLocked(static_cast<std::uint16_t>(start + k), be16(pdu + 6 + 2 * k))) {
            m_parameters = parameters;
            m_setPoint = setPoint;
            return exceptionAnswer(function, code);
        }
    }
    refreshDerivedLocked();
    // The answer echoes the function, start address and count.
    return std::vector<std::uint8_t>(pdu, pdu + 5);
}

} // namespace sim
