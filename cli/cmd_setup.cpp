// vfdctl setup: the motor set-up assistant for scripts. The nameplate and
// the application values given are checked, the rows that change are listed
// old -> new and written (in blocks, to EEPROM, read back), and a tune runs
// when asked, with what it measured before and after.
#include "commands.h"

#include "cli_options.h"

#include "catalogue.h"
#include "drv_rules.h"
#include "fault_names.h"
#include "modbus.h"
#include "motor_setup.h"
#include "param_file.h"
#include "param_rows.h"
#include "poll.h"
#include "value_text.h"

#include <QTextStream>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

// One command-line option that sets one motor row: the row, the option's name and its help text.
// cmdSetup declares the options from kValueOptions and runSetup reads them back from the same
// table, so the two stay in step.
struct ValueOption {
    motor::Row row;
    const char *name;
    const char *help;
};

// The order here is the order the options appear in the help and the order runSetup takes their
// values. The first value refused ends the run before anything is read into the plate or written.
constexpr ValueOption kValueOptions[] = {
    { motor::Row::Type, "motor-type", "Motor type, the value of its option." },
    { motor::Row::Power, "power", "Rated power, kW." },
    { motor::Row::Voltage, "voltage", "Rated voltage, V." },
    { motor::Row::Current, "current", "Rated current, A." },
    { motor::Row::Frequency, "frequency", "Rated frequency, Hz." },
    { motor::Row::Speed, "speed", "Rated speed, rpm." },
    { motor::Row::CommandSource, "command-source", "Command source, the value of its option." },
    { motor::Row::FrequencySource, "frequency-source", "Frequency source, the value of its option." },
    { motor::Row::MaxFrequency, "max-frequency", "Maximum frequency, Hz." },
    { motor::Row::UpperLimit, "upper-limit", "Upper limit frequency, Hz." },
    { motor::Row::Acceleration, "accel", "Acceleration time, s." },
    { motor::Row::Deceleration, "decel", "Deceleration time, s." },
    { motor::Row::StopMode, "stop-mode", "Stop mode, the value of its option." },
};

// Set only by the SIGINT and SIGTERM handlers that runSetup installs for the length of a tune. The
// tune loop polls it between its polls of the drive.
std::atomic<bool> stopAsked { false };

// The value of an option for a row: a number in the row's unit, or the
// value of one of its options. "" or the usage error.
QString takeValue(
    const DRV_code &row, const QString &option, const QString &text, motorsetup::Values &values, int index)
{
    // Both branches share `ok`. A failed parse ends in the branch's usage text.
    bool ok = false;
    // Numeric rows take a number in the row's unit, turned into the raw register value by
    // motor::rawOf. It must fit the 16-bit register, 0 to 65535. A text that does not parse is
    // given raw -1, so it gets the same message, which names the row's unit or "units" when the
    // row has none.
    if (drv::isNumericType(row.Types)) {
        const double value = text.toDouble(&ok);
        const std::int64_t raw = ok ? motor::rawOf(row, value) : -1;
        if (!ok || raw < 0 || raw > 65535)
            return QStringLiteral("--%1 takes a number in %2")
                .arg(option, row.Unit.isEmpty() ? QStringLiteral("units") : row.Unit);
        // Keyed by the row's index in rows, which is the key plateValue, outOfBounds and changesOf
        // look up.
        values[index] = std::uint16_t(raw);
        return {};
    }
    // Option rows take an integer. Only the first list in row.Opt is searched, and entries with a
    // negative Value never match.
    const int value = text.toInt(&ok);
    if (ok && !row.Opt.isEmpty()) {
        for (const OptS &entry : row.Opt.first()) {
            if (entry.Value >= 0 && entry.Value == value) {
                values[index] = std::uint16_t(value);
                return {};
            }
        }
    }
    // The error lists each non-negative option as "value (name)". With no options the list after
    // the colon is empty.
    QStringList choices;
    if (!row.Opt.isEmpty()) {
        for (const OptS &entry : row.Opt.first()) {
            if (entry.Value >= 0)
                choices << QStringLiteral("%1 (%2)").arg(entry.Value).arg(entry.Name);
        }
    }
    return QStringLiteral("--%1 takes one of: %2").arg(option, choices.join(QStringLiteral(", ")));
}

// The nameplate quantity the setup would leave on the drive: the value read from the drive, or the
// value given on the command line when one was given. The work is done on a copy, so rows keeps
// the drive's values for the list of changes. Returns nullopt when the profile has no such row.
std::optional<double> plateValue(
    const DRV_code_list &rows, const motor::Rows &found, const motorsetup::Values &values, motor::Row which)
{
    if (!found.has(which))
        return std::nullopt;
    DRV_code row = rows[std::size_t(found.at(which))];
    if (const auto it = values.find(found.at(which)); it != values.end()) {
        row.CurrentValue = it->second;
        row.CurrentValueValid = true;
    }
    return motor::physical(row);
}

// The steps run in a fixed order: read the motor rows, take the options, check the plate and the
// bounds, list the changes, then stop on --dry-run. Otherwise it goes on to write, save and tune.
int runSetup(const QCommandLineParser &parser)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    // A snapshot of the profile, and rows is a copy of its rows, so the drive's values can be
    // stored here without touching the profile.
    const DRV_data profile = activeProfileSnapshot();
    DRV_code_list rows = *profile.DRV_code;
    const motor::Rows found = motor::findRows(rows);
    if (!found.found)
        return linkError(QStringLiteral("%1 has no motor rows to set up").arg(profile.DRV_model_name));
    const transfer::Link link = transfer::Link::current();
    // Fills rows with the drive's values. Without a completed read there is nothing to compare the
    // given values with.
    const transfer::Job::Summary read = motorsetup::readRows(rows, found, link);
    if (read.end != transfer::End::Completed)
        return linkError(read.message.isEmpty() ? QStringLiteral("the drive does not answer") : read.message);

    motorsetup::Values values;
    // Each option given must have a row in this profile. It returns at the first that lacks one or
    // whose value is refused.
    for (const ValueOption &option : kValueOptions) {
        const QString name = QString::fromLatin1(option.name);
        if (!parser.isSet(name))
            continue;
        if (!found.has(option.row))
            return usageError(QStringLiteral("%1 has no row for --%2").arg(profile.DRV_model_name, name));
        const int index = found.at(option.row);
        if (const QString bad = takeValue(rows[std::size_t(index)], name, parser.value(name), values, index);
            !bad.isEmpty())
            return usageError(bad);
    }

    // A plate field whose row is missing, or whose value is unknown, is 0.
    motorsetup::Plate plate;
    plate.power = plateValue(rows, found, values, motor::Row::Power).value_or(0);
    plate.voltage = plateValue(rows, found, values, motor::Row::Voltage).value_or(0);
    plate.current = plateValue(rows, found, values, motor::Row::Current).value_or(0);
    plate.frequency = plateValue(rows, found, values, motor::Row::Frequency).value_or(0);
    plate.speed = plateValue(rows, found, values, motor::Row::Speed).value_or(0);
    if (parser.isSet(QStringLiteral("poles")))
        plate.poles = parser.value(QStringLiteral("poles")).toInt();
    // The rated current the drive holds now, from rows and not from values, so checkPlate can
    // weigh the given current against it.
    const std::optional<double> driveCurrent = found.has(motor::Row::Current)
        ? motor::physical(rows[std::size_t(found.at(motor::Row::Current))])
        : std::nullopt;
    // Plate warnings only inform. A value out of bounds stops the run with 1 before anything is
    // listed or written.
    for (const QString &warning : motorsetup::checkPlate(plate, driveCurrent, false))
        err << "warning: " << warning << '\n';
    const QStringList refused = motorsetup::outOfBounds(rows, values);
    for (const QString &text : refused)
        err << "vfdctl: " << text << '\n';
    if (!refused.isEmpty())
        return 1;

    // Each line shows the row's value before and after as text, with "?" as the fallback text.
    const QList<motorsetup::Change> changes = motorsetup::changesOf(rows, values);
    if (changes.isEmpty())
        out << "nothing to change\n";
    for (const motorsetup::Change &change : changes) {
        const DRV_code &row = rows[std::size_t(change.row)];
        out << motorsetup::rowTitle(row) << ": " << motorsetup::valueText(row, change.before, QStringLiteral("?"))
            << " -> " << motorsetup::valueText(row, change.after, QStringLiteral("?")) << '\n';
    }
    out.flush();
    // --dry-run ends here, after the list and before any write, save or tune.
    if (parser.isSet(QStringLiteral("dry-run")))
        return 0;
    if (!changes.isEmpty()) {
        const motorsetup::WriteResult written = motorsetup::writeChanges(rows, changes, link);
        for (const QString &text : written.refused)
            err << "vfdctl: refused: " << text << '\n';
        // Refusals have already been printed. The count shows how far the write got before the run
        // ends with 1.
        if (!written.ok()) {
            err << "vfdctl: " << written.summary.written << " of " << changes.size() << " written, "
                << written.summary.mismatches << " read back otherwise\n";
            return 1;
        }
        out << written.summary.written << " written to EEPROM and read back\n";
    }
    // Saved after the write, from rows and found, so a failed write never leaves a file.
    if (parser.isSet(QStringLiteral("save"))) {
        const QString path = parser.value(QStringLiteral("save"));
        if (const QString failed = saveParameterFileBytes(path, motorsetup::setupFile(rows, found)); !failed.isEmpty())
            return linkError(QStringLiteral("cannot write %1: %2").arg(path, failed));
        out << "saved to " << path << '\n';
    }
    if (!parser.isSet(QStringLiteral("tune")))
        return 0;

    // The tune.
    const DRV_code &tuningRow = rows[std::size_t(found.at(motor::Row::Tuning))];
    // Matched without regard to case. The first tuning choice that fits wins: "rotating" takes the
    // first rotating choice, "static" the first other one, and any other text must equal a
    // choice's value as decimal text. For example, --tune 2 takes the choice whose value is 2.
    const QString how = parser.value(QStringLiteral("tune")).toLower();
    std::optional<motorsetup::TuningChoice> choice;
    for (const motorsetup::TuningChoice &each : motorsetup::tuningChoices(tuningRow)) {
        const bool wanted = how == QLatin1String("rotating") ? each.rotating
            : how == QLatin1String("static")                 ? !each.rotating
                                                             : how == QString::number(each.value);
        if (wanted && !choice)
            choice = each;
    }
    if (!choice)
        return usageError(QStringLiteral("--tune takes static, rotating or the value of a tuning option"));
    // A rotating tune needs --uncoupled, given on purpose, since it turns the motor.
    if (choice->rotating && !parser.isSet(QStringLiteral("uncoupled")))
        return usageError(QStringLiteral("a rotating tune turns the motor: uncouple the load, then give --uncoupled"));
    // The values before the tune, for the "measured" list at the end.
    const DRV_code_list before = rows;
    motorsetup::TuneSession session(profile, found, link);
    if (const QString failed = session.start(choice->value); !failed.isEmpty())
        return linkError(QStringLiteral("the tune did not start: %1").arg(failed));
    out << "tuning: " << choice->text << '\n';
    out.flush();
    // Cleared before the handlers are installed, so an earlier signal cannot stop this tune at
    // once. Every way out of the loop sets both signals back to their defaults.
    stopAsked = false;
    std::signal(SIGINT, [](int) { stopAsked = true; });
    std::signal(SIGTERM, [](int) { stopAsked = true; });
    // At least one second. The option defaults to 300.
    const int timeout = std::max(1, parser.value(QStringLiteral("tune-timeout")).toInt());
    const auto started = std::chrono::steady_clock::now();
    motorsetup::TuneSession::Progress progress;
    QString lastLine;
    while (!progress.ended) {
        // A signal or the time-out stops the drive and ends the run with 1.
        if (stopAsked || std::chrono::steady_clock::now() - started > std::chrono::seconds(timeout)) {
            session.stop();
            err << "vfdctl: tune stopped" << (stopAsked ? "" : " (time-out)") << '\n';
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGTERM, SIG_DFL);
            return 1;
        }
        progress = session.poll();
        // A progress line is printed only when its text changes, such as "running, 12.50 Hz". A
        // steady state therefore shows once, not every 200 ms.
        const QString line = progress.answered
            ? QStringLiteral("%1, %2 Hz")
                  .arg(progress.running ? QStringLiteral("running") : QStringLiteral("stopped"))
                  .arg(progress.hz, 0, 'f', 2)
            : QStringLiteral("no answer");
        if (line != lastLine) {
            out << "tuning: " << line << '\n';
            out.flush();
            lastLine = line;
        }
        if (!progress.ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // A non-zero fault code is a failed tune, named in English by faultText.
    if (progress.fault != 0) {
        err << "vfdctl: the tune ended in "
            << faultrec::faultText(profile.DRV_model_name, progress.fault, QStringLiteral("en")) << '\n';
        return 1;
    }
    // Reads the rows again, so the list compares each measured value before the tune with its
    // value after.
    motorsetup::readRows(rows, found, link);
    out << "measured:\n";
    // Measured rows this profile lacks are skipped.
    for (motor::Row which : motor::kMeasured) {
        if (!found.has(which))
            continue;
        const std::size_t i = std::size_t(found.at(which));
        out << "  " << motorsetup::rowTitle(rows[i]) << ": "
            << motorsetup::valueText(before[i], motorsetup::knownValue(before[i]), QStringLiteral("?")) << " -> "
            << motorsetup::valueText(rows[i], motorsetup::knownValue(rows[i]), QStringLiteral("?")) << '\n';
    }
    return 0;
}

} // namespace

// Builds the command from kValueOptions and the fixed options. runLinkCommand runs check before
// run.
int cmdSetup(const QStringList &arguments)
{
    LinkCommand command;
    command.syntax = QStringLiteral("setup");
    for (const ValueOption &option : kValueOptions)
        command.options << QCommandLineOption(
            QString::fromLatin1(option.name), QString::fromLatin1(option.help), QStringLiteral("VALUE"));
    command.options << QCommandLineOption(QStringLiteral("poles"),
        QStringLiteral("Poles of the motor, for the check of its speed (default: from the speed)."),
        QStringLiteral("N"));
    command.options << QCommandLineOption(
        QStringLiteral("dry-run"), QStringLiteral("Check and list what would change; write nothing."));
    command.options << QCommandLineOption(QStringLiteral("save"),
        QStringLiteral("Save the motor's and the application's rows as a parameter file."), QStringLiteral("FILE"));
    command.options << QCommandLineOption(QStringLiteral("tune"),
        QStringLiteral("Auto-tune after writing: static, rotating, or the value of a tuning option."),
        QStringLiteral("HOW"));
    command.options << QCommandLineOption(QStringLiteral("uncoupled"),
        QStringLiteral("The load is uncoupled from the motor (a rotating tune turns it)."));
    command.options << QCommandLineOption(QStringLiteral("tune-timeout"),
        QStringLiteral("Stop the drive when the tune has not ended after so many seconds (default 300)."),
        QStringLiteral("SECONDS"), QStringLiteral("300"));
    // Rejects positional words, an odd or out-of-range pole count, and a time-out that is not a
    // positive integer. The time-out always has a value, since its default is "300".
    command.check = [](const QCommandLineParser &parser, const QStringList &words) {
        if (!words.isEmpty())
            return QStringLiteral("setup takes no arguments");
        if (parser.isSet(QStringLiteral("poles"))) {
            const int poles = parser.value(QStringLiteral("poles")).toInt();
            // For example, 3 and 50 are refused, while 4 is taken.
            if (poles < 2 || poles > 48 || poles % 2)
                return QStringLiteral("--poles takes an even number from 2 to 48");
        }
        bool ok = false;
        if (parser.value(QStringLiteral("tune-timeout")).toInt(&ok) <= 0 || !ok)
            return QStringLiteral("--tune-timeout takes seconds");
        return QString();
    };
    command.run = [](const QCommandLineParser &parser, const QStringList &) { return runSetup(parser); };
    return runLinkCommand(arguments, command);
}
