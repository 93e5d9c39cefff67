// Parameter-set commands of vfdctl: download to a parameter file, upload a
// file, and compare a file with the drive. They run the same transfer code
// as the parameter page, on the calling thread.
#include "commands.h"

#include "catalogue.h"
#include "cli_options.h"
#include "param_compare.h"
#include "param_file.h"
#include "param_rows.h"
#include "transfer.h"
#include "upload_plan.h"
#include "value_text.h"

#include <QTextStream>

#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int kFailed = 1;

void printError(const QString &line)
{
    QTextStream(stderr) << line << '\n';
}

// "Download 120/526" on standard error, rewritten in place, while it is a
// terminal; at most ten times a second.
class ProgressLine {
public:
    explicit ProgressLine(const QString &action)
        : m_action(action)
        , m_shown(::isatty(STDERR_FILENO) == 1)
    {
    }
    ~ProgressLine() { finish(); }
    void update(int done, int total)
    {
        if (!m_shown)
            return;
        const auto now = std::chrono::steady_clock::now();
        if (done < total && now - m_last < std::chrono::milliseconds(100))
            return;
        m_last = now;
        QTextStream(stderr) << '\r' << m_action << ' ' << done << '/' << total << Qt::flush;
        m_open = true;
    }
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
    return valueTextOrNumber(row, value);
}

QString valueText(const DRV_code &row)
{
    return valueTextOrNumber(row, row.CurrentValue);
}

QString readErrorText(const ReadResult &result)
{
    return result.ok ? QStringLiteral("reply without values") : result.error;
}

// Runs a job with the progress line; an early end is reported on standard
// error. Returns whether the job ran to its end.
bool runJob(transfer::Job &job, const QString &action)
{
    ProgressLine progress(action);
    job.onProgress = [&progress](int done, int total) { progress.update(done, total); };
    const transfer::Job::Summary summary = job.run();
    progress.finish();
    if (summary.end == transfer::End::Completed)
        return true;
    printError(QStringLiteral("vfdctl: ") + transfer::summaryText(job.kind(), summary, job.total()));
    return false;
}

const QCommandLineOption singleOption(QStringLiteral("single"),
    QStringLiteral("Read one register per request (for drives that refuse reads of several registers)."));

void applyBlockOption(const QCommandLineParser &parser)
{
    if (parser.isSet(singleOption))
        transfer::settings().blockSize = 1;
}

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
    LinkCommand command;
    command.syntax = synopsis;
    command.options = options << singleOption;
    command.check = [name](const QCommandLineParser &, const QStringList &words) {
        if (words.size() != 1)
            return QStringLiteral("%1 takes one parameter file: vfdctl %1 FILE").arg(name);
        return QString();
    };
    command.run = [&body](const QCommandLineParser &parser, const QStringList &words) {
        applyBlockOption(parser);
        DRV_code_list rows;
        QByteArray bytes;
        if (const QString error = rowsFromFile(words.first(), rows, bytes); !error.isEmpty()) {
            printError(QStringLiteral("vfdctl: ") + error);
            return kFailed;
        }
        return body(parser, rows, bytes);
    };
    return runLinkCommand(arguments, command);
}

} // namespace

int cmdDownload(const QStringList &arguments)
{
    const QCommandLineOption out(
        QStringLiteral("out"), QStringLiteral("Parameter file to write."), QStringLiteral("FILE"));
    LinkCommand command;
    command.syntax = QStringLiteral("download --out FILE [--single]");
    command.options = { out, singleOption };
    command.check = [&out](const QCommandLineParser &parser, const QStringList &words) {
        if (!words.isEmpty())
            return QStringLiteral("download takes no arguments: vfdctl download --out FILE");
        if (parser.value(out).isEmpty())
            return QStringLiteral("download needs --out FILE");
        return QString();
    };
    command.run = [&out](const QCommandLineParser &parser, const QStringList &) {
        applyBlockOption(parser);
        DRV_code_list rows = emptyRows();
        transfer::Job job(transfer::Job::Kind::Download, transfer::stepsFor(transfer::Job::Kind::Download, rows),
            transfer::Link::current());
        QStringList failures;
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
        // A backup is replaced only by a whole set; what an incomplete
        // Download read goes beside it.
        const bool whole = complete && failures.isEmpty();
        const QString path = whole ? parser.value(out) : parser.value(out) + QStringLiteral(".partial");
        const int read = static_cast<int>(std::count_if(
            rows.begin(), rows.end(), [](const DRV_code &row) { return !row.FirstMenu && row.CurrentValueValid; }));
        if (!whole && read == 0) {
            printError(QStringLiteral("vfdctl: nothing read; %1 left as it was").arg(parser.value(out)));
            return kFailed;
        }
        const QString error = saveParameterFileBytes(path, writeParameterFile(rows));
        if (!error.isEmpty()) {
            printError(QStringLiteral("vfdctl: %1: %2").arg(path, error));
            return kFailed;
        }
        if (!whole) {
            printError(QStringLiteral("vfdctl: the Download is incomplete (%1 of %2 read); %3 left as it was, what "
                                      "was read is in %4")
                           .arg(read)
                           .arg(job.total())
                           .arg(parser.value(out), path));
        }
        return whole ? 0 : kFailed;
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
    const paramset::FileCheck check = paramset::checkParameterFile(bytes, rows);
    bool allowed = true;
    if (!check.unknownKeys.isEmpty()) {
        printError(QStringLiteral("vfdctl: ")
            + paramset::unknownAddressesText(static_cast<int>(check.unknownKeys.size()), DRV_data_main.DRV_model_name));
        allowed = force;
    }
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
    std::sort(excluded.begin(), excluded.end());
    return true;
}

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

int cmdUpload(const QStringList &arguments)
{
    const QCommandLineOption eeprom(QStringLiteral("eeprom"),
        QStringLiteral("Write to the EEPROM addresses (kept at power-off); default: working memory."));
    const QCommandLineOption verify(
        QStringLiteral("verify"), QStringLiteral("Read every written parameter back and report differences."));
    const QCommandLineOption includeComm(QStringLiteral("include-comm"),
        QStringLiteral("Write the communication parameters too (baud rate, data format, station address, ...); "
                       "by default the drive keeps its own."));
    const QCommandLineOption force(QStringLiteral("force"),
        QStringLiteral("Upload a file that names addresses this model lacks, or whose last line is cut: the "
                       "parameters the model has are written."));
    return runFileCommand(arguments, QStringLiteral("upload"),
        QStringLiteral("upload FILE [--eeprom] [--verify] [--include-comm] [--force] [--single]"),
        { eeprom, verify, includeComm, force },
        [&](const QCommandLineParser &parser, const DRV_code_list &rows, const QByteArray &bytes) {
            std::vector<int> excluded;
            bool listed = false;
            if (!checkUploadFile(bytes, rows, parser.isSet(force), excluded, listed))
                return kFailed;
            const paramset::UploadPlan plan
                = paramset::planUpload(rows, { DRV_data_main.DRV_model_name, parser.isSet(includeComm), excluded });
            printKeptOnDrive(plan.keptOnDrive, rows);
            const transfer::Link link = transfer::Link::current();
            transfer::Job job(transfer::Job::Kind::Upload, paramset::orderForUpload(plan.steps, rows, link), link);
            const bool toEeprom = parser.isSet(eeprom);
            job.eeprom = [toEeprom] { return toEeprom; };
            job.verify = parser.isSet(verify);
            QStringList failures;
            job.onWritten = [&](int step, const QString &error) {
                if (!error.isEmpty() && !transfer::meansIllegalValue(error))
                    failures << QStringLiteral("%1: not written: %2")
                                    .arg(listParameterCode(rowOfStep(job, rows, step)), error);
            };
            job.onVerified = [&](int step, const ReadResult &result, bool matches) {
                if (matches)
                    return;
                const DRV_code &row = rowOfStep(job, rows, step);
                const QString drive = result.ok && !result.values.isEmpty()
                    ? valueText(row, result.values.first())
                    : QStringLiteral("not read back (%1)").arg(readErrorText(result));
                failures
                    << QStringLiteral("%1: written %2, drive %3").arg(listParameterCode(row), valueText(row), drive);
            };
            const bool complete = runJob(job, QStringLiteral("Upload"));
            const transfer::Job::Summary &summary = job.summary();
            // Refusals of "illegal data value" are final only after the
            // second try.
            for (const transfer::Job::Refusal &refusal : summary.refused) {
                if (transfer::meansIllegalValue(refusal.error))
                    failures.prepend(QStringLiteral("%1: not written: %2")
                                         .arg(listParameterCode(rowOfStep(job, rows, refusal.step)), refusal.error));
            }
            for (const QString &line : failures)
                printError(line);
            if (complete)
                printError(transfer::summaryText(job.kind(), summary, job.total()));
            return complete && failures.isEmpty() && !listed ? 0 : kFailed;
        });
}

int cmdCompare(const QStringList &arguments)
{
    return runFileCommand(arguments, QStringLiteral("compare"), QStringLiteral("compare FILE [--single]"), {},
        [](const QCommandLineParser &, const DRV_code_list &rows, const QByteArray &) {
            transfer::Job job(transfer::Job::Kind::Compare, transfer::stepsFor(transfer::Job::Kind::Compare, rows),
                transfer::Link::current());
            QStringList differences;
            QStringList failures;
            job.onRead = [&](int step, const ReadResult &result) {
                const DRV_code &row = rowOfStep(job, rows, step);
                if (!result.ok || result.values.isEmpty()) {
                    failures << QStringLiteral("%1: not read: %2").arg(listParameterCode(row), readErrorText(result));
                    return;
                }
                if (result.values.first() != row.CurrentValue)
                    differences << QStringLiteral("%1 file %2 drive %3")
                                       .arg(listParameterCode(row), valueText(row),
                                           valueText(row, result.values.first()));
            };
            const bool complete = runJob(job, QStringLiteral("Compare"));
            QTextStream out(stdout);
            for (const QString &line : differences)
                out << line << '\n';
            out.flush();
            for (const QString &line : failures)
                printError(line);
            return complete && failures.isEmpty() && differences.isEmpty() ? 0 : kFailed;
        });
}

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
