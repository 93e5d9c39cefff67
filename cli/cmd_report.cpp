// vfdctl report: the service report as a PDF, from what the drive answers.
#include "commands.h"

#include "catalogue.h"
#include "gui_globals.h"
#include "modbus.h"
#include "param_file.h"
#include "param_rows.h"
#include "service_report.h"

#include <QFileInfo>
#include <QTextStream>

#include <csignal>
#include <signal.h>
#include <unistd.h>

#include <atomic>

namespace {

constexpr int kFailed = 1;

void printError(const QString &line)
{
    QTextStream(stderr) << "vfdctl: " << line << '\n';
}

DRV_code_list rowsWithoutValues()
{
    // This is a copy of the main profile's rows with every value zeroed and marked invalid. Values
    // can then only come from the reference file or the drive.
    DRV_code_list rows = *DRV_data_main.DRV_code;
    for (DRV_code &row : rows) {
        row.CurrentValue = 0;
        row.CurrentValueValid = false;
    }
    return rows;
}

// The reference's values laid into the profile's rows; "" or the error text.
QString referenceFrom(const QString &path, DRV_code_list &reference)
{
    QByteArray bytes;
    QString error;
    if (!loadParameterFileBytes(path, &bytes, &error))
        return QStringLiteral("%1: %2").arg(path, error);
    reference = rowsWithoutValues();
    // A merge result of 0 is taken to mean the file holds nothing for this model, and that is an
    // error.
    if (mergeParameterFile(reference, readParameterFile(bytes)) == 0)
        return QStringLiteral("%1 holds no parameter of %2").arg(path, DRV_data_main.DRV_model_name);
    return {};
}

// The reading gets this flag by pointer. It is atomic because the signal handler sets it.
std::atomic<bool> g_cancelReading { false };

void cancelReading(int)
{
    // The handler only sets the flag, and the reading loop checks it.
    g_cancelReading = true;
}

// Ctrl+C while the drive is read stops the reading, and the report is
// written with what was read; a second Ctrl+C ends vfdctl at once.
#if defined(_WIN32)
// Windows puts the default handler back when it delivers the signal.
class CancelOnInterrupt {
public:
    // The previous handler is saved here and restored when the object goes out of scope.
    CancelOnInterrupt() { m_previous = std::signal(SIGINT, cancelReading); }
    ~CancelOnInterrupt() { std::signal(SIGINT, m_previous); }
    CancelOnInterrupt(const CancelOnInterrupt &) = delete;
    CancelOnInterrupt &operator=(const CancelOnInterrupt &) = delete;

private:
    void (*m_previous)(int) = SIG_DFL;
};
#else
class CancelOnInterrupt {
public:
    CancelOnInterrupt()
    {
        struct sigaction action { };
        action.sa_handler = cancelReading;
        // SA_RESETHAND puts the default action back after the first delivery, so a second Ctrl+C
        // ends the process.
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, &m_previous);
    }
    // Restoring the previous action limits the cancel behaviour to the reading alone.
    ~CancelOnInterrupt() { sigaction(SIGINT, &m_previous, nullptr); }
    CancelOnInterrupt(const CancelOnInterrupt &) = delete;
    CancelOnInterrupt &operator=(const CancelOnInterrupt &) = delete;

private:
    struct sigaction m_previous { };
};
#endif

// "Reading 120/553" on standard error while it is a terminal.
std::function<void(int, int)> progressLine()
{
    // When standard error is not a terminal, an empty function is returned, so the reading gets no
    // progress callback.
    if (::isatty(STDERR_FILENO) != 1)
        return {};
    return [](int done, int total) {
        // The carriage return redraws the same line. The newline comes only when done reaches
        // total, as in "Reading 553/553".
        QTextStream(stderr) << "\rReading " << done << '/' << total << (done >= total ? "\n" : "") << Qt::flush;
    };
}

} // namespace

int cmdReport(const QStringList &arguments)
{
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("PDF file to write."), QStringLiteral("FILE"));
    const QCommandLineOption referenceOption(QStringLiteral("reference"),
        QStringLiteral("Parameter file whose values the report compares the drive's with."), QStringLiteral("FILE"));
    LinkCommand command;
    command.syntax = QStringLiteral("report --out FILE [--reference FILE]");
    command.options = { out, referenceOption };
    // out is captured by reference. That is sound because runLinkCommand calls the check before
    // cmdReport returns.
    command.check = [&out](const QCommandLineParser &parser, const QStringList &words) {
        if (!words.isEmpty())
            return QStringLiteral("report takes no arguments: vfdctl report --out FILE");
        if (parser.value(out).isEmpty())
            return QStringLiteral("report needs --out FILE");
        return QString();
    };
    command.run = [&](const QCommandLineParser &parser, const QStringList &) {
        // The UI language throughout, as the program's list: the option texts
        // of the model's profile in that language where it has one, and the
        // names of every parameter, as Export List does.
        if (const DRV_data *profile = DRV_profile_for(DRV_data_main.DRV_model_name, DRV_language))
            setActiveProfile(*profile);
        DRV_name_overlay(DRV_data_main, DRV_language);
        ServiceReport report;
        // The reference is loaded before the drive is read, so a bad file fails without any
        // traffic on the link.
        if (parser.isSet(referenceOption)) {
            DRV_code_list reference;
            if (const QString error = referenceFrom(parser.value(referenceOption), reference); !error.isEmpty()) {
                printError(error);
                return kFailed;
            }
            report.reference = std::move(reference);
            report.referenceName = QFileInfo(parser.value(referenceOption)).fileName();
        }
        ReportReading reading;
        reading.rows = rowsWithoutValues();
        {
            // The interrupt guard covers only the reading. After a cancel, the PDF is still built
            // from what was read.
            const CancelOnInterrupt interrupt;
            readForReport(
                reading, DRV_data_main, DRV_language, transfer::Link::current(),
                [](std::uint16_t address) { return linkReadRegister(address); }, &g_cancelReading, progressLine());
        }

        report.header = currentReportHeader();
        // Link counters are added only when a client exists.
        if (const auto master = client())
            report.linkCounters = linkCountersText(master->counters());
        report.faultRecord = reading.faultRecord;
        report.notRead = reading.notRead;
        report.rows = reading.rows;
        std::vector<TTempItem> items = buildListRows(report.rows);
        // The value texts are refreshed after the list rows are built and before they become
        // report lines.
        refreshValueTexts(items, report.rows);
        report.lines = parameterReportLines(items);

        if (const QString error = writeServiceReportPdf(parser.value(out), report); !error.isEmpty()) {
            printError(error);
            return kFailed;
        }
        // The status is 1 even though the PDF was written, whenever some part could not be read.
        if (!reading.notRead.isEmpty()) {
            printError(QStringLiteral("report written; could not be read from the drive: ")
                + reading.notRead.join(QStringLiteral("; ")));
            return kFailed;
        }
        return 0;
    };
    return runLinkCommand(arguments, command);
}
