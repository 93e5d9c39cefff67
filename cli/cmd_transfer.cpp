// Parameter-set commands of vfdctl: download to a parameter file, upload a
// file, and compare a file with the drive. They run the same transfer code
// as the parameter page, on the calling thread.
#include "commands.h"

#include "catalogue.h"
#include "cli_options.h"
#include "param_compare.h"
#include "param_file.h"
#include "param_rows.h"
#include "station_list.h"
#include "transfer.h"
#include "upload_plan.h"
#include "value_text.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace {

// The exit status for a failed drive job or file. Usage errors use kUsageError through usageError.
constexpr int kFailed = 1;

// A fresh stream on each call, so every line is written at once.
void printError(const QString &line)
{
    QTextStream(stderr) << line << '\n';
}

// "Download 120/526" on standard error, rewritten in place, while it is a
// terminal; at most ten times a second.
class ProgressLine {
public:
    // Shown only when standard error is a terminal. With a pipe or a file nothing is written, and
    // finish has nothing to end.
    explicit ProgressLine(const QString &action)
        : m_action(action)
        , m_shown(::isatty(STDERR_FILENO) == 1)
    {
    }
    ~ProgressLine() { finish(); }
    // Updates less than 100 ms after the last shown one are dropped, except the final one (done ==
    // total), so the last count always shows. For example, 120/526 at 40 ms after 110/526 is
    // dropped, but 526/526 is printed whenever it comes.
    void update(int done, int total)
    {
        if (!m_shown)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (done < total && now - m_last < std::chrono::milliseconds(100))
            return;
        m_last = now;
        // The '\r' rewrites the same terminal line on each update.
        QTextStream(stderr) << '\r' << m_action << ' ' << done << '/' << total << Qt::flush;
        m_open = true;
    }
    // Ends the line only if one was started, so the next message starts on its own line. A second
    // call, as from the destructor, prints nothing more.
    void finish()
    {
        if (m_open)
            QTextStream(stderr) << '\n' << Qt::flush;
        m_open = false;
    }

private:
    QString m_action;
    bool m_shown;
    bool m_open = false;
    std::chrono::steady_clock::time_point m_last {};
};

// The active profile's rows without any value.
DRV_code_list emptyRows()
{
    // A copy of DRV_data_main's rows, so clearing the values leaves the profile as it is.
    // Afterwards a valid value means one read from the drive or merged from a file.
    DRV_code_list rows = *DRV_data_main.DRV_code;
    for (DRV_code &row : rows) {
        row.CurrentValue = 0;
        row.CurrentValueValid = false;
    }
    return rows;
}

// The active profile's rows with the values of a parameter file; "" or the
// error text.
QString rowsFromFile(const QString &path, DRV_code_list &rows, QByteArray &bytes)
{
    // The file is merged into empty rows. When that yields no Upload step, the file holds nothing
    // this model has, and that is reported as an error.
    QString error;
    if (!loadParameterFileBytes(path, &bytes, &error))
        return QStringLiteral("%1: %2").arg(path, error);
    rows = emptyRows();
    mergeParameterFile(rows, readParameterFile(bytes));
    if (transfer::stepsFor(transfer::Job::Kind::Upload, rows).empty())
        return QStringLiteral("%1 holds no parameter of %2").arg(path, DRV_data_main.DRV_model_name);
    return {};
}

// Value text of a row holding another value, as the list shows it; the
// raw number where the list would show nothing.
QString valueText(const DRV_code &row, std::uint16_t value)
{
    // Shows the given value instead of the row's CurrentValue.
    return valueTextOrNumber(row, value);
}

QString valueText(const DRV_code &row)
{
    return valueTextOrNumber(row, row.CurrentValue);
}

// A read that succeeded but brought no value gets its own text.
QString readErrorText(const ReadResult &result)
{
    return result.ok ? QStringLiteral("reply without values") : result.error;
}

// Runs a job with the progress line; an early end is reported on standard
// error. Returns whether the job ran to its end.
// With --stations each drive's summary is its "station N: ..." line on
// standard output, and nothing repeats it on standard error.
bool g_summaryOnStationLine = false;

// onProgress captures the local progress line by reference, so it is valid only during job.run. An
// early end is printed here unless --stations is in use, where the station's line carries it.
bool runJob(transfer::Job &job, const QString &action)
{
    ProgressLine progress(action);
    job.onProgress = [&progress](int done, int total) { progress.update(done, total); };
    const transfer::Job::Summary summary = job.run();
    progress.finish();
    if (summary.end == transfer::End::Completed)
        return true;
    if (!g_summaryOnStationLine)
        printError(QStringLiteral("vfdctl: ") + transfer::summaryText(job.kind(), summary, job.total()));
    return false;
}

// applyBlockOption is what makes this option take effect.
const QCommandLineOption singleOption(QStringLiteral("single"),
    QStringLiteral("Read one register per request (for drives that refuse reads of several registers)."));

// Checked in the raw arguments by namesStations before any parse, to pick the station commands.
const QCommandLineOption stationsOption(QStringLiteral("stations"),
    QStringLiteral("Several drives on one line, one after another, e.g. 1-5, 1,2,5 or 1-3,7; --model then takes "
                   "one model for all or one per station."),
    QStringLiteral("LIST"));
// Download's directory option. refuseStationOptions rejects it without --stations.
const QCommandLineOption outDirOption(QStringLiteral("out-dir"),
    QStringLiteral("With --stations: directory for the parameter files, one per station: DIR/station-N.txt."),
    QStringLiteral("DIR"));
// The directory option for upload and compare.
const QCommandLineOption dirOption(QStringLiteral("dir"),
    QStringLiteral("With --stations: directory of the parameter files, one per station: DIR/station-N.txt."),
    QStringLiteral("DIR"));

// The options of several drives are listed with the others; without
// --stations they are a usage error.
QString refuseStationOptions(const QCommandLineParser &parser, const QCommandLineOption &directory)
{
    // Only the directory option is checked here. --stations itself never reaches this parser,
    // since namesStations has already sent those arguments elsewhere.
    if (parser.isSet(directory))
        return QStringLiteral("--%1 goes with --stations LIST").arg(directory.names().first());
    return {};
}

// Sets the block size in the shared transfer settings. It stays at 1 for every later job of the
// process.
void applyBlockOption(const QCommandLineParser &parser)
{
    if (parser.isSet(singleOption))
        transfer::settings().blockSize = 1;
}

// A step index maps to a row through that step's row field.
const DRV_code &rowOfStep(const transfer::Job &job, const DRV_code_list &rows, int step)
{
    return rows[static_cast<std::size_t>(job.steps()[static_cast<std::size_t>(step)].row)];
}

// A command on one parameter file: `body` gets the active profile's rows
// with the file's values, and the file's bytes.
int runFileCommand(const QStringList &arguments, const QString &name, const QString &synopsis,
    QList<QCommandLineOption> options,
    const std::function<int(const QCommandLineParser &, const DRV_code_list &, const QByteArray &)> &body)
{
    // Adds the single, stations and dir options to the caller's list. The check requires exactly
    // one word, the file.
    LinkCommand command;
    command.syntax = synopsis;
    command.options = options << singleOption << stationsOption << dirOption;
    command.check = [name](const QCommandLineParser &parser, const QStringList &words) {
        if (const QString refused = refuseStationOptions(parser, dirOption); !refused.isEmpty())
            return refused;
        if (words.size() != 1)
            return QStringLiteral("%1 takes one parameter file: vfdctl %1 FILE").arg(name);
        return QString();
    };
    // body is captured by reference. That holds because runLinkCommand runs the command before
    // this function returns.
    command.run = [&body](const QCommandLineParser &parser, const QStringList &words) {
        applyBlockOption(parser);
        DRV_code_list rows;
        QByteArray bytes;
        // A file that does not load, or holds nothing for this model, ends with kFailed before the
        // body runs.
        if (const QString error = rowsFromFile(words.first(), rows, bytes); !error.isEmpty()) {
            printError(QStringLiteral("vfdctl: ") + error);
            return kFailed;
        }
        return body(parser, rows, bytes);
    };
    return runLinkCommand(arguments, command);
}

// Several drives on one line (--stations): each with its own file in a
// directory, one after another on one link.
bool namesStations(const QStringList &arguments);
// Defined further down, after the single-drive commands that dispatch to it.
int downloadStations(const QStringList &arguments);
// Picks upload or compare in fileStations.
enum class FileAction { Compare, Upload };
int fileStations(const QStringList &arguments, FileAction action);

} // namespace

namespace {

// Reads every parameter of the active profile over `link` into `path`,
// which is replaced only by a whole set; what an incomplete Download read
// goes beside it. `summary`: what became of it, in a few words.
int downloadInto(const QString &path, const transfer::Link &link, QString &summary)
{
    // Rows start without values, so only rows read in this job are valid and written to the file.
    DRV_code_list rows = emptyRows();
    transfer::Job job(transfer::Job::Kind::Download, transfer::stepsFor(transfer::Job::Kind::Download, rows), link);
    QStringList failures;
    // Read failures are collected and printed after the job, so they do not break into the
    // progress line.
    job.onRead = [&](int step, const ReadResult &result) {
        DRV_code &row = rows[static_cast<std::size_t>(job.steps()[static_cast<std::size_t>(step)].row)];
        if (result.ok && !result.values.isEmpty()) {
            row.CurrentValue = result.values.first();
            row.CurrentValueValid = true;
        } else {
            failures << QStringLiteral("%1: %2").arg(listParameterCode(row), readErrorText(result));
        }
    };
    const bool complete = runJob(job, QStringLiteral("Download"));
    for (const QString &line : failures)
        printError(line);
    // Whole means the job ran to its end and every read succeeded. Anything less goes to
    // path.partial and leaves path untouched. For example, with a.txt and 500 of 526 read,
    // a.txt.partial is written and the result is kFailed.
    const bool whole = complete && failures.isEmpty();
    const QString written = whole ? path : path + QStringLiteral(".partial");
    // Counts rows read, leaving out FirstMenu rows.
    const int read = static_cast<int>(std::count_if(
        rows.begin(), rows.end(), [](const DRV_code &row) { return !row.FirstMenu && row.CurrentValueValid; }));
    // When nothing was read, no file is written at all.
    if (!whole && read == 0) {
        summary
            = complete ? QStringLiteral("nothing read") : transfer::summaryText(job.kind(), job.summary(), job.total());
        printError(QStringLiteral("vfdctl: nothing read; %1 left as it was").arg(path));
        return kFailed;
    }
    const QString error = saveParameterFileBytes(written, writeParameterFile(rows));
    if (!error.isEmpty()) {
        summary = QStringLiteral("%1: %2").arg(written, error);
        printError(QStringLiteral("vfdctl: ") + summary);
        return kFailed;
    }
    // The partial file has been saved, but the command still fails.
    if (!whole) {
        summary = QStringLiteral("incomplete (%1 of %2 read), what was read is in %3")
                      .arg(read)
                      .arg(job.total())
                      .arg(written);
        printError(QStringLiteral("vfdctl: the Download is incomplete (%1 of %2 read); %3 left as it was, what "
                                  "was read is in %4")
                       .arg(read)
                       .arg(job.total())
                       .arg(path, written));
        return kFailed;
    }
    summary = QStringLiteral("%1 parameters saved").arg(read);
    return 0;
}

} // namespace

// With --stations the arguments go to the station command before this parser sees them.
int cmdDownload(const QStringList &arguments)
{
    if (namesStations(arguments))
        return downloadStations(arguments);
    // The check and run lambdas capture out by reference, which holds because runLinkCommand
    // returns before it.
    const QCommandLineOption out(
        QStringLiteral("out"), QStringLiteral("Parameter file to write."), QStringLiteral("FILE"));
    LinkCommand command;
    command.syntax = QStringLiteral("download --out FILE [--single], or download --stations LIST --out-dir DIR");
    command.options = { out, singleOption, stationsOption, outDirOption };
    // --out must be non-empty. Any positional word is refused.
    command.check = [&out](const QCommandLineParser &parser, const QStringList &words) {
        if (const QString refused = refuseStationOptions(parser, outDirOption); !refused.isEmpty())
            return refused;
        if (!words.isEmpty())
            return QStringLiteral("download takes no arguments: vfdctl download --out FILE");
        if (parser.value(out).isEmpty())
            return QStringLiteral("download needs --out FILE");
        return QString();
    };
    command.run = [&out](const QCommandLineParser &parser, const QStringList &) {
        applyBlockOption(parser);
        QString summary;
        return downloadInto(parser.value(out), transfer::Link::current(), summary);
    };
    return runLinkCommand(arguments, command);
}

namespace {

// The rows an upload of the file must leave out, printed; false when the
// file may not be written at all (another model's file, a cut file) without
// --force.
bool checkUploadFile(
    const QByteArray &bytes, const DRV_code_list &rows, bool force, std::vector<int> &excluded, bool &listed)
{
    // Addresses this model lacks, or a cut last line, each print their reason, and either one
    // blocks the write unless --force is given. Rows out of range are printed and added to
    // excluded. Setting `listed` makes the upload fail even when every other write succeeds.
    const paramset::FileCheck check = paramset::checkParameterFile(bytes, rows);
    bool allowed = true;
    if (!check.unknownKeys.isEmpty()) {
        printError(QStringLiteral("vfdctl: ")
            + paramset::unknownAddressesText(static_cast<int>(check.unknownKeys.size()), DRV_data_main.DRV_model_name));
        allowed = force;
    }
    // With --force both problems let the upload go on. Without it, either one blocks it.
    if (check.isCut()) {
        printError(QStringLiteral("vfdctl: ") + paramset::cutLineText(check.cutLine));
        allowed = allowed && force;
    }
    if (!allowed) {
        printError(QStringLiteral("vfdctl: nothing written; --force uploads the parameters %1 has")
                       .arg(DRV_data_main.DRV_model_name));
        return false;
    }
    for (const int row : check.outOfRange) {
        printError(paramset::outOfRangeText(rows[static_cast<std::size_t>(row)], rows));
        excluded.push_back(row);
        listed = true;
    }
    // Sorted, for the plan that takes the excluded rows.
    std::sort(excluded.begin(), excluded.end());
    return true;
}

// Prints nothing when no row is kept. Otherwise one line names every kept code, separated by
// commas.
void printKeptOnDrive(const std::vector<int> &kept, const DRV_code_list &rows)
{
    if (kept.empty())
        return;
    QStringList codes;
    for (const int row : kept)
        codes << listParameterCode(rows[static_cast<std::size_t>(row)]);
    printError(QStringLiteral("%1: kept on the drive (communication parameters; --include-comm writes them)")
                   .arg(codes.join(QStringLiteral(", "))));
}

} // namespace

namespace {

const QCommandLineOption eepromOption(QStringLiteral("eeprom"),
    QStringLiteral("Write to the EEPROM addresses (kept at power-off); default: working memory."));
const QCommandLineOption verifyOption(
    QStringLiteral("verify"), QStringLiteral("Read every written parameter back and report differences."));
const QCommandLineOption includeCommOption(QStringLiteral("include-comm"),
    QStringLiteral("Write the communication parameters too (baud rate, data format, station address, ...); "
                   "by default the drive keeps its own."));
const QCommandLineOption forceOption(QStringLiteral("force"),
    QStringLiteral("Upload a file that names addresses this model lacks, or whose last line is cut: the "
                   "parameters the model has are written."));

// Writes the rows of a parameter file to the drive over `link`.
int uploadRows(const QCommandLineParser &parser, const DRV_code_list &rows, const QByteArray &bytes,
    const transfer::Link &link, QString &summary)
{
    // Checks the file, plans which rows go, runs the write job, then prints the failures and the
    // summary.
    std::vector<int> excluded;
    bool listed = false;
    if (!checkUploadFile(bytes, rows, parser.isSet(forceOption), excluded, listed)) {
        summary = QStringLiteral("nothing written");
        return kFailed;
    }
    const paramset::UploadPlan plan
        = paramset::planUpload(rows, { DRV_data_main.DRV_model_name, parser.isSet(includeCommOption), excluded });
    printKeptOnDrive(plan.keptOnDrive, rows);
    // The plan's steps in the order orderForUpload gives them for this link.
    transfer::Job job(transfer::Job::Kind::Upload, paramset::orderForUpload(plan.steps, rows, link), link);
    const bool toEeprom = parser.isSet(eepromOption);
    // Asked through a function. Here it always gives the one choice taken from the option.
    job.eeprom = [toEeprom] { return toEeprom; };
    job.verify = parser.isSet(verifyOption);
    QStringList failures;
    // "Illegal data value" errors are left out here and taken from summary.refused after the run,
    // so a write that succeeds on its retry is never listed.
    job.onWritten = [&](int step, const QString &error) {
        if (!error.isEmpty() && !transfer::meansIllegalValue(error))
            failures << QStringLiteral("%1: not written: %2").arg(listParameterCode(rowOfStep(job, rows, step)), error);
    };
    // A mismatch shows the value written and the drive's value, or why the read-back failed.
    job.onVerified = [&](int step, const ReadResult &result, bool matches) {
        if (matches)
            return;
        const DRV_code &row = rowOfStep(job, rows, step);
        const QString drive = result.ok && !result.values.isEmpty()
            ? valueText(row, result.values.first())
            : QStringLiteral("not read back (%1)").arg(readErrorText(result));
        failures << QStringLiteral("%1: written %2, drive %3").arg(listParameterCode(row), valueText(row), drive);
    };
    const bool complete = runJob(job, QStringLiteral("Upload"));
    const transfer::Job::Summary &done = job.summary();
    // Refusals of "illegal data value" are final only after the second try.
    for (const transfer::Job::Refusal &refusal : done.refused) {
        // Prepending puts the refusals first, in reverse order: refusals of steps 3 then 7 are
        // listed 7, then 3.
        if (transfer::meansIllegalValue(refusal.error))
            failures.prepend(QStringLiteral("%1: not written: %2")
                                 .arg(listParameterCode(rowOfStep(job, rows, refusal.step)), refusal.error));
    }
    for (const QString &line : failures)
        printError(line);
    summary = transfer::summaryText(job.kind(), done, job.total());
    // An incomplete job has already had its summary printed by runJob. With --stations, "station
    // N:" carries it.
    if (complete && !g_summaryOnStationLine) {
        printError(summary);
        if (const QString part = paramset::partOfSetText(rows, DRV_data_main.DRV_model_name); !part.isEmpty())
            printError(part);
    }
    // Any failure line, or any row left out as out of range, makes the result kFailed even when
    // the job completed.
    return complete && failures.isEmpty() && !listed ? 0 : kFailed;
}

// Reads the drive's value of every row over `link`; each difference is a
// line on standard output, after `prefix`. A file with addresses the model
// lacks (another model's file) is never a clean compare: those parameters
// were compared with nothing.
int compareRows(const DRV_code_list &rows, const QByteArray &bytes, const transfer::Link &link, const QString &prefix,
    QString &summary)
{
    // Addresses this model lacks are counted and printed first. They also make the result kFailed.
    const int unknown = static_cast<int>(paramset::checkParameterFile(bytes, rows).unknownKeys.size());
    if (unknown > 0)
        printError(prefix + paramset::unknownAddressesText(unknown, DRV_data_main.DRV_model_name));
    transfer::Job job(transfer::Job::Kind::Compare, transfer::stepsFor(transfer::Job::Kind::Compare, rows), link);
    QStringList differences;
    QStringList failures;
    // The drive's first value is compared with the file's value in the row. A read with no value
    // is a failure, not a difference.
    job.onRead = [&](int step, const ReadResult &result) {
        const DRV_code &row = rowOfStep(job, rows, step);
        if (!result.ok || result.values.isEmpty()) {
            failures << QStringLiteral("%1: not read: %2").arg(listParameterCode(row), readErrorText(result));
            return;
        }
        if (result.values.first() != row.CurrentValue)
            differences << QStringLiteral("%1 file %2 drive %3")
                               .arg(listParameterCode(row), valueText(row), valueText(row, result.values.first()));
    };
    const bool complete = runJob(job, QStringLiteral("Compare"));
    // Differences go to standard output with the prefix. Failures go to standard error.
    QTextStream out(stdout);
    for (const QString &line : differences)
        out << prefix << line << '\n';
    out.flush();
    for (const QString &line : failures)
        printError(line);
    // The first matching case names the summary: job cut short, reads failed, addresses not
    // compared, no differences, else the count.
    if (!complete)
        summary = transfer::summaryText(job.kind(), job.summary(), job.total());
    else if (!failures.isEmpty())
        summary = QStringLiteral("%1 parameters not read").arg(failures.size());
    else if (unknown > 0)
        summary = QStringLiteral("%1 differences, %2 addresses of the file not compared")
                      .arg(differences.size())
                      .arg(unknown);
    else if (differences.isEmpty())
        summary = QStringLiteral("no differences");
    else
        summary = QStringLiteral("%1 differences").arg(differences.size());
    return complete && failures.isEmpty() && differences.isEmpty() && unknown == 0 ? 0 : kFailed;
}

} // namespace

// With --stations the file of each drive comes from --dir.
int cmdUpload(const QStringList &arguments)
{
    if (namesStations(arguments))
        return fileStations(arguments, FileAction::Upload);
    return runFileCommand(arguments, QStringLiteral("upload"),
        QStringLiteral("upload FILE [--eeprom] [--verify] [--include-comm] [--force] [--single], or upload "
                       "--stations LIST --dir DIR [...]"),
        { eepromOption, verifyOption, includeCommOption, forceOption },
        [](const QCommandLineParser &parser, const DRV_code_list &rows, const QByteArray &bytes) {
            QString summary;
            return uploadRows(parser, rows, bytes, transfer::Link::current(), summary);
        });
}

// The body ignores the parser. compare has only the options runFileCommand adds.
int cmdCompare(const QStringList &arguments)
{
    if (namesStations(arguments))
        return fileStations(arguments, FileAction::Compare);
    return runFileCommand(arguments, QStringLiteral("compare"),
        QStringLiteral("compare FILE [--single], or compare --stations LIST --dir DIR"), {},
        [](const QCommandLineParser &, const DRV_code_list &rows, const QByteArray &bytes) {
            QString summary;
            return compareRows(rows, bytes, transfer::Link::current(), QString(), summary);
        });
}

// Uses no link. Both files are merged into the rows of the model --model chooses, and only that
// option is parsed. The result is 0 when the files agree, kFailed when any row differs, and
// kUsageError when a file cannot be used.
int cmdDiff(const QStringList &arguments)
{
    QCommandLineParser parser;
    const LinkOptions link;
    parser.addOption(link.model);
    QString error;
    const QStringList words = parse(parser, arguments, QStringLiteral("diff FILE_A FILE_B [--model NAME]"), error);
    if (error == QLatin1String("help"))
        return 0;
    if (!error.isEmpty())
        return usageError(error);
    if (words.size() != 2)
        return usageError(QStringLiteral("diff takes two parameter files: vfdctl diff FILE_A FILE_B"));
    if (!DRV_choose_active(parser.value(link.model), QStringLiteral("en")))
        return usageError(QStringLiteral("unknown model '%1'").arg(parser.value(link.model)));
    // One set of rows per file, in the order given.
    DRV_code_list sets[2];
    for (int k = 0; k < 2; ++k) {
        QByteArray bytes;
        if (const QString failed = rowsFromFile(words[k], sets[k], bytes); !failed.isEmpty()) {
            printError(QStringLiteral("vfdctl: ") + failed);
            return kUsageError;
        }
    }
    QTextStream out(stdout);
    const std::vector<int> rows = paramset::differingRows(sets[0], sets[1]);
    for (const int row : rows)
        out << paramset::differenceLine(sets[0][static_cast<std::size_t>(row)], sets[1][static_cast<std::size_t>(row)])
            << '\n';
    return rows.empty() ? 0 : kFailed;
}

namespace {

// Scans the raw words before any parse, taking "--stations" or "-stations", alone or followed by
// "=". For example, both "--stations 1-5" and "-stations=1-5" count.
bool namesStations(const QStringList &arguments)
{
    for (const QString &a : arguments) {
        for (const char *form : { "--stations", "-stations" }) {
            const QLatin1String name(form);
            if (a == name || a.startsWith(name + QLatin1Char('=')))
                return true;
        }
    }
    return false;
}

// One drive of --stations: its station number, the model name given for it, and that model's
// profile.
struct StationDrive {
    std::uint8_t station = 0;
    QString model;
    const DRV_data *profile = nullptr;
};

// The drives of --stations with the model of each (the drives do not tell
// their model); "" or the usage error.
QString stationDrives(const QCommandLineParser &parser, const LinkOptions &link, std::vector<StationDrive> &drives)
{
    // --station and --stations cannot both be given.
    if (parser.isSet(link.station))
        return QStringLiteral("give --station or --stations, not both");
    const auto stations = stationlist::parse(parser.value(stationsOption), stationlist::kHighestStation, true);
    if (!stations)
        return QStringLiteral("--stations takes distinct stations 1 to %1, e.g. 1-5, 1,2,5 or 1-3,7")
            .arg(stationlist::kHighestStation);
    // One model applies to every station. Otherwise the models pair with the stations in order.
    // For example, --stations 1-3 with --model A,B is refused (3 stations, 2 models), while A,B,C
    // gives station 1 A, 2 B and 3 C.
    const QStringList models = parser.value(link.model).split(QLatin1Char(','));
    if (models.size() != 1 && std::size_t(models.size()) != stations->size())
        return QStringLiteral("--model takes one model for all stations or one per station (%1 stations, %2 models)")
            .arg(stations->size())
            .arg(models.size());
    for (std::size_t i = 0; i < stations->size(); ++i) {
        const QString model = models.size() == 1 ? models.first() : models.at(qsizetype(i));
        const DRV_data *profile = DRV_profile_for(model, QStringLiteral("en"));
        if (!profile)
            return QStringLiteral("unknown model '%1'").arg(model);
        drives.push_back({ (*stations)[i], model, profile });
    }
    return {};
}

// For example, directory d and station 7 give d/station-7.txt.
QString stationPath(const QString &directory, std::uint8_t station)
{
    return QDir(directory).filePath(QStringLiteral("station-%1.txt").arg(station));
}

using StationStep
    = std::function<int(const QCommandLineParser &, std::uint8_t station, const QString &path, QString &summary)>;

// Runs `each` for every drive of --stations on one link and prints
// "station N: SUMMARY" for it; 1 when any failed, 2 on a usage error.
int runOnStations(const QStringList &arguments, const QString &syntax, QList<QCommandLineOption> options,
    const QCommandLineOption &directory, const StationStep &each)
{
    // Parses the link options plus the station options. It needs the directory option and no
    // positional word, opens one link for all drives, then runs each drive in list order.
    QCommandLineParser parser;
    const LinkOptions link;
    link.addTo(parser);
    parser.addOptions(options << stationsOption << directory << singleOption);
    QString error;
    const QStringList words = parse(parser, arguments, syntax, error);
    if (error == QLatin1String("help"))
        return 0;
    if (!error.isEmpty())
        return usageError(error);
    const QString directoryName = directory.names().first();
    if (!words.isEmpty())
        return usageError(
            QStringLiteral("with --stations the files are in --%1: vfdctl %2").arg(directoryName, syntax));
    if (parser.value(directory).isEmpty())
        return usageError(QStringLiteral("--stations needs --%1 DIR").arg(directoryName));
    std::vector<StationDrive> drives;
    if (const QString bad = stationDrives(parser, link, drives); !bad.isEmpty())
        return usageError(bad);
    // The link is set up with the first drive's model. Every drive shares the link opened next.
    if (const QString bad = link.apply(parser, drives.front().model); !bad.isEmpty())
        return usageError(bad);
    if (const QString failed = openLink(); !failed.isEmpty())
        return linkError(failed);
    applyBlockOption(parser);
    // From here on, runJob and uploadRows leave their summaries to the "station N:" line.
    g_summaryOnStationLine = true;
    bool anyFailed = false;
    for (const StationDrive &drive : drives) {
        // Switches to this drive's profile before its step, so its file is read against its own
        // model.
        setActiveProfile(*drive.profile);
        QString summary;
        const int status = each(parser, drive.station, stationPath(parser.value(directory), drive.station), summary);
        // A failed drive does not stop the rest. Any one failure makes the overall result kFailed.
        anyFailed = anyFailed || status != 0;
        QTextStream(stdout) << "station " << drive.station << ": " << summary << Qt::endl;
    }
    return anyFailed ? kFailed : 0;
}

int downloadStations(const QStringList &arguments)
{
    return runOnStations(arguments,
        QStringLiteral("download --stations LIST --out-dir DIR [--model NAME[,NAME...]] [--single]"), {}, outDirOption,
        [](const QCommandLineParser &, std::uint8_t station, const QString &path, QString &summary) {
            // Creates the directory of each station's file, so --out-dir need not exist
            // beforehand.
            if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
                summary = QStringLiteral("cannot create the directory %1").arg(QFileInfo(path).absolutePath());
                return kFailed;
            }
            return downloadInto(path, transfer::Link::atStation(station), summary);
        });
}

// One body for both actions. Only the options, the syntax text and the final call differ.
int fileStations(const QStringList &arguments, FileAction action)
{
    const bool upload = action == FileAction::Upload;
    const QList<QCommandLineOption> options = upload
        ? QList<QCommandLineOption> { eepromOption, verifyOption, includeCommOption, forceOption }
        : QList<QCommandLineOption> {};
    const QString syntax = upload
        ? QStringLiteral("upload --stations LIST --dir DIR [--model NAME[,NAME...]] "
                         "[--eeprom] [--verify] [--include-comm] [--force] [--single]")
        : QStringLiteral("compare --stations LIST --dir DIR [--model NAME[,NAME...]] [--single]");
    return runOnStations(arguments, syntax, options, dirOption,
        [upload](const QCommandLineParser &parser, std::uint8_t station, const QString &path, QString &summary) {
            DRV_code_list rows;
            QByteArray bytes;
            if (const QString error = rowsFromFile(path, rows, bytes); !error.isEmpty()) {
                summary = error;
                return kFailed;
            }
            // The link addresses this drive's station.
            const transfer::Link link = transfer::Link::atStation(station);
            if (upload)
                return uploadRows(parser, rows, bytes, link, summary);
            return compareRows(rows, bytes, link, QStringLiteral("station %1: ").arg(station), summary);
        });
}

} // namespace
