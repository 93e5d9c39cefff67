/*
 * Supports the motor set-up assistant without any widget. Nameplate checks and pole guessing work
 * on a Plate alone, while changesOf, outOfBounds and setupFile work on the parameter table or a
 * copy of it. readRows and writeChanges move the assistant's rows over the link through a
 * transfer::Job; they update the table only with values the drive returned or confirmed.
 * TuneSession runs one auto-tune: start() must succeed before poll() can report an end. The
 * command source that start() changed is put back when start() fails or poll() sees the end.
 */
#include "motor_setup.h"

#include "param_file.h"
#include "param_rows.h"
#include "upload_plan.h"
#include "value_text.h"

#include "drv_rules.h"
#include "modbus.h"

#include <algorithm>
#include <cmath>

namespace motorsetup {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;
// cos φ·η of an induction motor at its rating: about 0.45 for a small
// two-pole motor, up to about 0.92 for a large one. Beyond these the plate
// was misread (kW for hp, a delta current with a star voltage).
constexpr double kLeastPowerShare = 0.4;
constexpr double kMostPowerShare = 0.95;
// Rated slip of an induction motor: a few percent, up to about 8 % for
// the smallest.
constexpr double kMostSlip = 0.1;

// Picks the English or the Chinese literal; both are read as UTF-8.
QString text(bool chinese, const char *en, const char *cn)
{
    return QString::fromUtf8(chinese ? cn : en);
}

QString number(double value, int decimals = 1)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

QString rowTitle(const DRV_code &row)
{
    return QStringLiteral("%1 %2").arg(listParameterCode(row), row.Name.trimmed());
}

QString valueText(const DRV_code &row, std::optional<std::uint16_t> value, const QString &unknown)
{
    if (!value)
        return unknown;
    QString text = valueTextOrNumber(row, *value);
    // The unit is added only to numeric rows, so an option text is shown without one.
    if (!row.Unit.isEmpty() && drv::isNumericType(row.Types))
        text += QLatin1Char(' ') + row.Unit;
    return text;
}

std::optional<std::uint16_t> knownValue(const DRV_code &row)
{
    return row.CurrentValueValid ? std::optional<std::uint16_t>(row.CurrentValue) : std::nullopt;
}

int polesOf(const Plate &plate)
{
    if (plate.poles)
        return *plate.poles;
    // Without both frequency and speed no guess is made and 0 is returned.
    if (plate.frequency <= 0 || plate.speed <= 0)
        return 0;
    // The synchronous speed just above the rated one: 120·f/p > n.
    const int pairs = std::max(1, int(std::floor(60.0 * plate.frequency / plate.speed)));
    // Pairs are 60·f/n rounded down, at least 1. For example, 50 Hz at 1450 rpm gives 2.07, so 2
    // pairs and 4 poles, whose synchronous 1500 rpm lies above 1450.
    return 2 * pairs;
}

QStringList checkPlate(const Plate &plate, std::optional<double> driveCurrent, bool chinese)
{
    QStringList warnings;
    const int poles = polesOf(plate);
    if (poles > 0 && plate.frequency > 0 && plate.speed > 0) {
        // For example, 4 poles at 50 Hz give 1500 rpm, and 1450 rpm is then a slip of 3.3 %, under
        // the 10 % limit.
        const double synchronous = 120.0 * plate.frequency / poles;
        if (plate.speed >= synchronous) {
            warnings << text(chinese, "%1 rpm is not below the synchronous speed of %2 rpm (%3 poles at %4 Hz)",
                "%1 rpm 不低于同步转速 %2 rpm（%3 极，%4 Hz）")
                            .arg(number(plate.speed, 0), number(synchronous, 0))
                            .arg(poles)
                            .arg(number(plate.frequency, 2));
        } else if (const double slip = (synchronous - plate.speed) / synchronous; slip > kMostSlip) {
            warnings << text(chinese,
                "%1 rpm is %2 % below the synchronous speed of %3 rpm: more slip than a motor has",
                "%1 rpm 比同步转速 %3 rpm 低 %2 %，转差过大")
                            .arg(number(plate.speed, 0), number(slip * 100), number(synchronous, 0));
        }
    }
    if (plate.power > 0 && plate.voltage > 0 && plate.current > 0) {
        // cos φ·η is estimated as P/(√3·U·I): 4 kW, 400 V and 8.5 A give 4000/5889 ≈ 0.68, inside
        // 0.4 to 0.95.
        const double share = plate.power * 1000.0 / (kSqrt3 * plate.voltage * plate.current);
        if (share < kLeastPowerShare || share > kMostPowerShare) {
            warnings << text(chinese,
                "%1 kW is %2 % of √3·U·I = %3 kW; a motor's cos φ·η lies between %4 % and %5 %: check "
                "power, voltage and current",
                "%1 kW 为 √3·U·I = %3 kW 的 %2 %；电机的 cos φ·η 在 %4 % 至 %5 % 之间：请核对功率、电压和电流")
                            .arg(number(plate.power), number(share * 100, 0),
                                number(kSqrt3 * plate.voltage * plate.current / 1000.0))
                            .arg(kLeastPowerShare * 100)
                            .arg(kMostPowerShare * 100);
        }
    }
    if (driveCurrent && *driveCurrent > 0 && plate.current > 0) {
        // With the drive set up for 10 A, a plate current above 11 A or below 2.5 A draws a
        // warning.
        if (plate.current > *driveCurrent * 1.1) {
            warnings << text(chinese,
                "%1 A is more than the %2 A the drive was set up for: check that the drive is rated for "
                "this motor",
                "%1 A 超过驱动器原设定的 %2 A：请确认驱动器的额定电流适合此电机")
                            .arg(number(plate.current), number(*driveCurrent));
        } else if (plate.current < *driveCurrent * 0.25) {
            warnings << text(chinese,
                "%1 A is less than a quarter of the %2 A the drive was set up for: a motor this small is "
                "hard for the drive to measure and protect",
                "%1 A 不到驱动器原设定 %2 A 的四分之一：电机过小，驱动器难以辨识和保护")
                            .arg(number(plate.current), number(*driveCurrent));
        }
    }
    return warnings;
}

// Values is a std::map, so changes come out in ascending row order; rows outside the table are
// dropped without a word.
QList<Change> changesOf(const DRV_code_list &rows, const Values &values)
{
    QList<Change> changes;
    for (const auto &[row, after] : values) {
        if (row < 0 || row >= int(rows.size()))
            continue;
        const DRV_code &known = rows[std::size_t(row)];
        // A row whose known value already equals the new one gives no change; a row with no known
        // value always does.
        if (known.CurrentValueValid && known.CurrentValue == after)
            continue;
        Change change;
        change.row = row;
        if (known.CurrentValueValid)
            change.before = known.CurrentValue;
        change.after = after;
        changes << change;
    }
    return changes;
}

QStringList outOfBounds(const DRV_code_list &rows, const Values &values)
{
    // All new values go into a copy before any check, so a bound taken from another row sees that
    // row's new value.
    DRV_code_list next = rows;
    for (const auto &[row, value] : values) {
        if (row >= 0 && row < int(next.size())) {
            next[std::size_t(row)].CurrentValue = value;
            next[std::size_t(row)].CurrentValueValid = true;
        }
    }
    QStringList refused;
    for (const auto &[row, value] : values) {
        if (row >= 0 && row < int(next.size()) && !paramset::withinBounds(next[std::size_t(row)], next))
            refused << paramset::outOfRangeText(next[std::size_t(row)], next);
    }
    return refused;
}

QList<TuningChoice> tuningChoices(const DRV_code &tuningRow)
{
    QList<TuningChoice> choices;
    // Options come only from the row's first option list; a row without one gives no choices.
    if (tuningRow.Opt.isEmpty())
        return choices;
    for (const OptS &option : tuningRow.Opt.first()) {
        if (option.Value <= 0)
            continue; // the title and "No operation"
        const QString lower = option.Name.toLower();
        TuningChoice choice;
        choice.value = option.Value;
        choice.text = option.Name;
        // A dynamic (rotating) tune turns the motor; the tables name it so,
        // and number it 2 (asynchronous) or 12 (synchronous).
        choice.rotating = lower.contains(QLatin1String("dynamic")) || lower.contains(QLatin1String("rotat"))
            || option.Name.contains(QStringLiteral("动态")) || option.Name.contains(QStringLiteral("旋转"))
            || option.Value % 10 == 2;
        choices << choice;
    }
    return choices;
}

transfer::Job::Summary readRows(DRV_code_list &rows, const motor::Rows &motorRows, const transfer::Link &link)
{
    std::vector<transfer::Job::Step> steps;
    for (int index : motorRows.index) {
        if (index >= 0)
            steps.push_back({ index, rows[std::size_t(index)] });
    }
    // Sorting by row makes the download run in table order. Each read result goes straight into
    // its row of `rows`, found through the job's own step list.
    std::sort(steps.begin(), steps.end(), [](const auto &a, const auto &b) { return a.row < b.row; });
    transfer::Job job(transfer::Job::Kind::Download, steps, link);
    job.onRead = [&](int step, const ReadResult &result) {
        applyDownloadResult(rows[std::size_t(job.steps()[std::size_t(step)].row)], result);
    };
    return job.run();
}

WriteResult writeChanges(DRV_code_list &rows, const QList<Change> &changes, const transfer::Link &link)
{
    // New values are set in a copy, so `rows` changes only where a read-back matched.
    DRV_code_list next = rows;
    std::vector<transfer::Job::Step> steps;
    for (const Change &change : changes) {
        DRV_code &row = next[std::size_t(change.row)];
        row.CurrentValue = change.after;
        row.CurrentValueValid = true;
        steps.push_back({ change.row, row });
    }
    // The steps are reordered against the table as it will be after the write.
    steps = paramset::orderForUpload(steps, next, link);
    transfer::Job job(transfer::Job::Kind::Upload, steps, link);
    // Every step is stored to EEPROM and read back.
    job.eeprom = [] { return true; };
    job.verify = true;
    WriteResult result;
    std::map<int, QString> refused; // by step, the last word of the drive
    // Only the last write result of each step counts: a later success clears an earlier error.
    job.onWritten = [&](int step, const QString &error) {
        if (error.isEmpty())
            refused.erase(step);
        else
            refused[step] = error;
    };
    // A row takes its new value only when the read-back matched; a mismatch leaves the row as it
    // was.
    job.onVerified = [&](int step, const ReadResult &, bool matches) {
        const transfer::Job::Step &done = job.steps()[std::size_t(step)];
        if (matches)
            rows[std::size_t(done.row)] = done.parameter;
    };
    result.summary = job.run();
    // Refusals are listed after the run, one per step still holding an error, in step order.
    for (const auto &[step, error] : refused) {
        const transfer::Job::Step &done = job.steps()[std::size_t(step)];
        result.refused << paramset::refusalText(done.parameter, done.parameter.CurrentValue, error);
    }
    return result;
}

QByteArray setupFile(const DRV_code_list &rows, const motor::Rows &motorRows)
{
    DRV_code_list kept = rows;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        // Rows outside the assistant's set, and the tuning row, are marked unknown in a copy.
        // writeParameterFile leaves unknown rows out, so the file holds only the assistant's
        // settings.
        const bool ours = std::find(motorRows.index.begin(), motorRows.index.end(), int(i)) != motorRows.index.end();
        // The tuning selection is a command, not a setting to load again.
        if (!ours || int(i) == motorRows.at(motor::Row::Tuning))
            kept[i].CurrentValueValid = false;
    }
    return writeParameterFile(kept);
}

TuneSession::TuneSession(const DRV_data &profile, const motor::Rows &motorRows, transfer::Link link)
    : m_profile(profile)
    , m_rows(motorRows)
    , m_link(std::move(link))
{
}

std::uint16_t TuneSession::workingOrParameter(const DRV_code &row) const
{
    // Uses the row's working-memory address when it has one, else its parameter address.
    return drv::workingMemoryAddress(row).value_or(drv::parameterAddress(row));
}

QString TuneSession::start(int selection)
{
    if (!m_rows.has(motor::Row::Tuning))
        return QStringLiteral("the model has no tuning selection");
    const DRV_code &tuning = (*m_profile.DRV_code)[std::size_t(m_rows.at(motor::Row::Tuning))];
    // A drive tunes from standstill only.
    const ReadResult status = m_link.read(reg::Status, 1);
    // No status answer, or a status other than stopped, refuses the tune before anything is
    // written.
    if (!status.ok || status.values.isEmpty())
        return status.error.isEmpty() ? QStringLiteral("no answer") : status.error;
    if (status.values.first() != reg::StatusStopped)
        return QStringLiteral("the drive is running: stop it first");
    // Run commands from the link for the tune; the setting is put back after.
    const std::uint16_t source = m_profile.DRV_RUN_command_source;
    // Where the model has a command-source register, it is set to 2 for the tune. m_commandSource
    // records the old value only when a write happened, so a setting already at 2 is never
    // rewritten afterwards.
    if (m_profile.DRV_RUN_command_source) {
        const ReadResult was = m_link.read(source, 1);
        if (!was.ok || was.values.isEmpty())
            return was.error.isEmpty() ? QStringLiteral("no answer") : was.error;
        if (was.values.first() != 2) {
            if (const QString error = m_link.write(source, 2); !error.isEmpty())
                return error;
            m_commandSource = was.values.first();
        }
    }
    // A failed write of the selection puts the command source back before returning.
    if (const QString error = m_link.write(workingOrParameter(tuning), std::uint16_t(selection)); !error.isEmpty()) {
        restoreCommandSource();
        return error;
    }
    if (const QString error = m_link.write(reg::Command, reg::CmdRunForward); !error.isEmpty()) {
        // If the run command fails, the selection is written back to 0 and the command source
        // restored before the error is returned.
        m_link.write(workingOrParameter(tuning), 0);
        restoreCommandSource();
        return error;
    }
    // m_seenRunning starts false so that poll() can tell a tune that ran and stopped from one not
    // yet under way.
    m_started = true;
    m_seenRunning = false;
    return {};
}

TuneSession::Progress TuneSession::poll()
{
    Progress progress;
    const ReadResult status = m_link.read(reg::Status, 1);
    // A poll without a status answer returns the defaults, with answered and ended false, and
    // changes no state.
    if (!status.ok || status.values.isEmpty())
        return progress;
    const ReadResult fault = m_link.read(reg::Fault, 1);
    const ReadResult hz = m_link.read(m_profile.DRV_RUN_HZ, 1);
    const DRV_code &tuning = (*m_profile.DRV_code)[std::size_t(m_rows.at(motor::Row::Tuning))];
    const ReadResult selection = m_link.read(workingOrParameter(tuning), 1);
    progress.answered = fault.ok && hz.ok && selection.ok;
    progress.running = status.values.first() != reg::StatusStopped;
    progress.fault = fault.ok && !fault.values.isEmpty() ? fault.values.first() : 0;
    // The output frequency is read in hundredths: a raw 5000 gives 50.00 Hz.
    progress.hz = hz.ok && !hz.values.isEmpty() ? hz.values.first() / 100.0 : 0;
    m_seenRunning = m_seenRunning || progress.running;
    const bool selectionCleared = selection.ok && !selection.values.isEmpty() && selection.values.first() == 0;
    // The tune ends on any fault, or when the drive is stopped after having run or with the
    // selection back at 0. Either counts only after start() has succeeded.
    progress.ended = m_started && (progress.fault != 0 || (!progress.running && (m_seenRunning || selectionCleared)));
    // Clearing m_started restores the command source once, and later polls never report ended
    // again.
    if (progress.ended && m_started) {
        m_started = false;
        restoreCommandSource();
    }
    return progress;
}

QString TuneSession::stop()
{
    // A coast stop only: the tuning selection and the command source are left as they are.
    const QString error = m_link.write(reg::Command, reg::CmdCoastStop);
    return error;
}

void TuneSession::restoreCommandSource()
{
    // Does nothing unless start() changed the command source; the saved value is dropped after the
    // write whatever its outcome.
    if (!m_commandSource)
        return;
    m_link.write(m_profile.DRV_RUN_command_source, *m_commandSource);
    m_commandSource.reset();
}

} // namespace motorsetup
