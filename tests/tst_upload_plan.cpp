// What an upload writes, in which order, and what it refuses before writing:
// the checks of a parameter file, the order of parameters that bound each
// other, the communication parameters kept on the drive, and the whole
// upload against the simulated drive with block and single writes.
#include "catalogue.h"
#include "drv_comm.h"
#include "drv_rules.h"
#include "master.h"
#include "modbus.h"
#include "param_file.h"
#include "param_rows.h"
#include "simulated_drive.h"
#include "transfer.h"
#include "upload_plan.h"
#include "value_text.h"

#include <QTest>

#include <map>
#include <set>

using namespace std::chrono_literals;
using transfer::Job;

namespace {

// Reference to the catalogue's own RB650M rows in English. Callers copy it before changing values.
const DRV_code_list &rb650mRows()
{
    return *DRV_profile_for(QStringLiteral("RB650M"), QStringLiteral("en"))->DRV_code;
}

// The model's rows holding the values of a parameter file.
DRV_code_list rowsWithFile(const QByteArray &bytes, const DRV_code_list &base = rb650mRows())
{
    // Every value is cleared and marked invalid first, so after the merge only rows that the file
    // names hold a valid value.
    DRV_code_list rows = base;
    for (DRV_code &row : rows) {
        row.CurrentValue = 0;
        row.CurrentValueValid = false;
    }
    mergeParameterFile(rows, readParameterFile(bytes));
    return rows;
}

// Builds a parameter file: a model line, then one "0xF00B=5500\r\n"-style line per pair, with the
// address in four upper-case hex digits. The tail is appended as it is, so a file can end in a
// line that has no line end.
QByteArray fileOf(const std::vector<std::pair<std::uint16_t, int>> &lines, const QByteArray &tail = {})
{
    QByteArray bytes("model=RX210\r\n");
    for (const auto &[address, value] : lines)
        bytes += "0x" + QByteArray::number(address, 16).toUpper().rightJustified(4, '0') + '='
            + QByteArray::number(value) + "\r\n";
    return bytes + tail;
}

// Turns row indexes, as checkParameterFile reports them, into codes such as "P0.11".
QStringList codesOfRows(const DRV_code_list &rows, const std::vector<int> &indexes)
{
    QStringList codes;
    for (const int i : indexes)
        codes << listParameterCode(rows[static_cast<std::size_t>(i)]);
    return codes;
}

QStringList codesOfSteps(const std::vector<Job::Step> &steps)
{
    QStringList codes;
    for (const Job::Step &step : steps)
        codes << listParameterCode(step.parameter);
    return codes;
}

// P0.11 preset under P0.16 upper limit under P0.14 maximum, in table order.
const std::vector<std::pair<std::uint16_t, int>> kRaised { { 0xF00B, 5500 }, { 0xF00E, 6000 }, { 0xF010, 6000 } };
// Lowered: preset 40.00 Hz, maximum 50.00 Hz, upper limit 45.00 Hz. The preset still stays under
// the upper limit, and the upper limit under the maximum.
const std::vector<std::pair<std::uint16_t, int>> kLowered { { 0xF00B, 4000 }, { 0xF00E, 5000 }, { 0xF010, 4500 } };

} // namespace

class TestUploadPlan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void fileCheck_data();
    void fileCheck();
    void order_data();
    void order();
    void signedRowUnderUnsignedMaximum_data();
    void signedRowUnderUnsignedMaximum();
    void unsignedMaximaAtTheirTop_data();
    void unsignedMaximaAtTheirTop();
    void communicationKeptUnlessAsked_data();
    void communicationKeptUnlessAsked();
    void oneRegisterOneWrite();
    void refusedValueIsTriedOnceMore();
    void restoresDependentValues_data();
    void restoresDependentValues();
    void refusedValueInsideBlockFoundExactly();
    void boundingReadsTryAgainAndEndOnASilentDrive_data();
    void boundingReadsTryAgainAndEndOnASilentDrive();
    void refusalText_data();
    void refusalText();

private:
    // Created only by startDrive, in the tests that upload to the simulated drive. cleanup drops
    // it.
    std::unique_ptr<sim::SimulatedDrive> m_drive;
    void startDrive();
};

void TestUploadPlan::initTestCase()
{
    // The catalogue must be loaded before any DRV_profile_for call.
    DRV_catalogue_init();
    linkTimings().responseTimeout = 1000ms;
}

void TestUploadPlan::cleanup()
{
    // Restores transfer settings such as blockSize, which restoresDependentValues changes, so the
    // next test starts from the defaults.
    transfer::settings() = {};
    m_drive.reset();
}

// Starts the simulated RB650M and opens the Modbus master on it. The serial settings given to the
// drive and to Modbusini must match for the master to get answers.
void TestUploadPlan::startDrive()
{
    m_drive
        = std::make_unique<sim::SimulatedDrive>(*DRV_profile_for(QStringLiteral("RB650M"), QStringLiteral("en")), 1);
    QVERIFY(m_drive->start());
    // With dynamics off, registers keep exactly what is written, so the tests can compare them
    // with the file.
    m_drive->setDynamics(false);
    m_drive->setLineSettings({ 115200, 8, 'N', 1 });
    Modbusini = { m_drive->devicePath(), 115200, 8, QStringLiteral("N"), 1, 1 };
    const auto [master, error] = modbusinit();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// unknown counts keys that name no row. outOfRange lists the codes of rows outside their bounds.
// cutLine is a last line with no line end, and cutCode is the row it names, or empty when it names
// none.
void TestUploadPlan::fileCheck_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("unknown");
    QTest::addColumn<QStringList>("outOfRange");
    QTest::addColumn<QByteArray>("cutLine");
    QTest::addColumn<QString>("cutCode");

    QTest::newRow("raised together") << fileOf(kRaised) << 0 << QStringList {} << QByteArray() << QString();
    // The preset above the upper limit the file itself gives.
    QTest::newRow("preset above the file's upper limit")
        << fileOf({ { 0xF00B, 5500 }, { 0xF00E, 6000 }, { 0xF010, 5000 } }) << 0 << QStringList { "P0.11" }
        << QByteArray() << QString();
    QTest::newRow("maximum beyond its own bounds")
        << fileOf({ { 0xF00E, 100 }, { 0xF00F, 1 } }) << 0 << QStringList { "P0.14" } << QByteArray() << QString();
    // RX750 has groups RB650M lacks.
    QTest::newRow("another model's addresses") << fileOf({ { 0xF00E, 5000 }, { 0xF80B, 1 }, { 0xF7FF, 2 } }) << 2
                                               << QStringList {} << QByteArray() << QString();
    // A cut line that still names a row is reported along with that row.
    QTest::newRow("cut last line") << fileOf({ { 0xF00E, 5000 } }, "0xF00F=12") << 0 << QStringList {}
                                   << QByteArray("0xF00F=12") << QStringLiteral("P0.15");
    // "0xF0" names no row, so the line is reported but no row is.
    QTest::newRow("cut inside the key") << fileOf({ { 0xF00E, 5000 } }, "0xF0") << 0 << QStringList {}
                                        << QByteArray("0xF0") << QString();
    // Lines ending in LF alone are read as whole lines.
    QTest::newRow("LF line ends") << QByteArray("model=RX210\n0xF00E=5000\n0xF00F=1\n") << 0 << QStringList {}
                                  << QByteArray() << QString();
    QTest::newRow("LF line ends, cut last line") << QByteArray("model=RX210\n0xF00E=5000\n0xF00F=1") << 0
                                                 << QStringList {} << QByteArray("0xF00F=1") << QStringLiteral("P0.15");
    // A lower-case hex key and a plain word are not counted as unknown addresses.
    QTest::newRow("keys of another form are no addresses")
        << fileOf({ { 0xF00E, 5000 } }, "0xf00f=1\r\nkey=2\r\n") << 0 << QStringList {} << QByteArray() << QString();
}

void TestUploadPlan::fileCheck()
{
    QFETCH(QByteArray, file);
    QFETCH(int, unknown);
    QFETCH(QStringList, outOfRange);
    QFETCH(QByteArray, cutLine);
    QFETCH(QString, cutCode);
    // The check gets both the raw bytes, from which it finds a cut last line, and the rows the
    // file was merged into.
    const DRV_code_list rows = rowsWithFile(file);
    const paramset::FileCheck check = paramset::checkParameterFile(file, rows);
    QCOMPARE(int(check.unknownKeys.size()), unknown);
    QCOMPARE(codesOfRows(rows, check.outOfRange), outOfRange);
    QCOMPARE(check.cutLine, cutLine);
    QCOMPARE(check.cutRow < 0 ? QString() : listParameterCode(rows[std::size_t(check.cutRow)]), cutCode);
}

// driveMaximum and driveUpperLimit are the drive's present P0.14 and P0.16, in 0.01 Hz. The
// expected order writes each value only under bounds already in place on the drive. For raised
// from 50.00, the maximum goes first; for lowered from 60.00, the preset goes first.
void TestUploadPlan::order_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("driveMaximum"); // -1: not known
    QTest::addColumn<int>("driveUpperLimit");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("raised") << fileOf(kRaised) << 5000 << 5000 << QStringList { "P0.14", "P0.16", "P0.11" };
    QTest::newRow("lowered") << fileOf(kLowered) << 6000 << 6000 << QStringList { "P0.11", "P0.16", "P0.14" };
    // With nothing read from the drive, the order is the same as for raised values: maximum first.
    QTest::newRow("drive unknown") << fileOf(kLowered) << -1 << -1 << QStringList { "P0.14", "P0.16", "P0.11" };
    // Drive maximum 60.00 and upper limit 40.00: the upper limit of 45.00 fits under 60.00 and
    // goes first. The preset of 40.00 then fits under 45.00, and the maximum of 50.00 comes last,
    // above 45.00.
    QTest::newRow("maximum down, upper limit up")
        << fileOf(kLowered) << 6000 << 4000 << QStringList { "P0.16", "P0.11", "P0.14" };
}

void TestUploadPlan::order()
{
    QFETCH(QByteArray, file);
    QFETCH(int, driveMaximum);
    QFETCH(int, driveUpperLimit);
    QFETCH(QStringList, order);
    const DRV_code_list rows = rowsWithFile(file);
    const auto steps = transfer::stepsFor(Job::Kind::Upload, rows);
    // stepsFor keeps table order. Only P0.14 and P0.16 bound another step, so only those two are
    // read.
    QCOMPARE(codesOfSteps(steps), (QStringList { "P0.11", "P0.14", "P0.16" }));
    QCOMPARE(paramset::boundingAddresses(steps, rows), (std::vector<std::uint16_t> { 0xF00E, 0xF010 }));
    const std::map<std::uint16_t, int> drive { { 0xF00E, driveMaximum }, { 0xF010, driveUpperLimit } };
    // Answers from the drive map. A missing address or -1 yields no value, as a read that got
    // nothing.
    const auto ordered = paramset::orderForUpload(steps, rows, [&drive](std::uint16_t address) {
        const auto found = drive.find(address);
        return found == drive.end() || found->second < 0 ? std::nullopt
                                                         : std::optional<std::uint16_t>(std::uint16_t(found->second));
    });
    QCOMPARE(codesOfSteps(ordered), order);
}

// P0.17 (signed, from -50.00 Hz) ends at P0.14 (unsigned, up to 600.00 Hz):
// its upper bound is P0.14's value read unsigned.
void TestUploadPlan::signedRowUnderUnsignedMaximum_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("driveMaximum");
    QTest::addColumn<QString>("bounds");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("600.00 Hz, raised") << 60000 << 5000 << "-50.00 to 600.00 Hz" << QStringList { "P0.14", "P0.17" };
    QTest::newRow("400.00 Hz, raised") << 40000 << 30000 << "-50.00 to 400.00 Hz" << QStringList { "P0.14", "P0.17" };
    // Lowering from 600.00 to 400.00: P0.17's 300.00 fits under the drive's 600.00 and goes first,
    // and the maximum follows.
    QTest::newRow("400.00 Hz, lowered") << 40000 << 60000 << "-50.00 to 400.00 Hz" << QStringList { "P0.17", "P0.14" };
}

void TestUploadPlan::signedRowUnderUnsignedMaximum()
{
    QFETCH(int, maximum);
    QFETCH(int, driveMaximum);
    QFETCH(QString, bounds);
    QFETCH(QStringList, order);
    const QByteArray file = fileOf({ { 0xF00E, maximum }, { 0xF011, 30000 } });
    const DRV_code_list rows = rowsWithFile(file);
    QVERIFY(paramset::checkParameterFile(file, rows).outOfRange.empty());
    // Group rows can share a parameter's address, so they are skipped to reach the parameter row
    // itself.
    const auto p017 = std::find_if(rows.begin(), rows.end(),
        [](const DRV_code &row) { return !row.FirstMenu && drv::parameterAddress(row) == 0xF011; });
    QVERIFY(p017 != rows.end() && p017->Signed);
    QCOMPARE(paramset::boundsText(*p017, rows), bounds);
    const auto ordered = paramset::orderForUpload(transfer::stepsFor(Job::Kind::Upload, rows), rows,
        [driveMaximum](std::uint16_t address) -> std::optional<std::uint16_t> {
            return address == 0xF00E ? std::optional<std::uint16_t>(std::uint16_t(driveMaximum)) : std::nullopt;
        });
    QCOMPARE(codesOfSteps(ordered), order);
}

// One row per model profile, so each model's own unsigned maxima are checked.
void TestUploadPlan::unsignedMaximaAtTheirTop_data()
{
    QTest::addColumn<QString>("model");
    for (const char *model : { "RX210", "RX230", "RB650M", "RX650S", "RX750" })
        QTest::newRow(model) << QString::fromLatin1(model);
}

// Every unsigned parameter whose range reaches above 32767, held at the top
// of it: it reads as the positive number it is, lies within its bounds, and
// every row whose upper bound it is takes the top of its own register
// range up to it.
void TestUploadPlan::unsignedMaximaAtTheirTop()
{
    QFETCH(QString, model);
    const DRV_data *profile = DRV_profile_for(model, QStringLiteral("en"));
    QVERIFY(profile);
    // An empty file leaves every row invalid, so each check sees only the values set in this loop.
    DRV_code_list rows = rowsWithFile({}, *profile->DRV_code);
    int tops = 0;
    for (DRV_code &top : rows) {
        // Picks unsigned numeric rows whose fixed maximum exceeds 32767, the values that would
        // turn negative if read signed.
        if (top.FirstMenu || top.Signed || !drv::isNumericType(top.Types) || drv::isMaxReference(top.MaxValue)
            || top.MaxValue <= 32767)
            continue;
        ++tops;
        top.CurrentValue = std::uint16_t(top.MaxValue);
        top.CurrentValueValid = true;
        const QString topText = PrintValue(top);
        QCOMPARE(topText, drv::scaledText(top.MaxValue, drv::scaleDecimals(top.Types)));
        QVERIFY2(paramset::withinBounds(top, rows), qPrintable(paramset::outOfRangeText(top, rows)));
        for (DRV_code &under : rows) {
            if (under.FirstMenu || !drv::isNumericType(under.Types) || !drv::isMaxReference(under.MaxValue)
                || drv::maxReferenceAddress(under.MaxValue) != drv::parameterAddress(top))
                continue;
            // The dependent row is set to the top, cut to its own register range. For a top of
            // 60000, a signed row gets 32767 and an unsigned one 60000.
            under.CurrentValue = std::uint16_t(std::min(top.MaxValue, under.Signed ? 32767 : 65535));
            under.CurrentValueValid = true;
            QVERIFY2(paramset::withinBounds(under, rows), qPrintable(paramset::outOfRangeText(under, rows)));
            const QString bounds = paramset::boundsText(under, rows);
            QVERIFY2(bounds.contains(QStringLiteral(" to ") + topText), qPrintable(bounds));
            // Validity is cleared again after each check, so later rows are judged against the
            // file-less state.
            under.CurrentValueValid = false;
        }
        top.CurrentValueValid = false;
    }
    // Guards against a profile with no such row, which would let the test pass without checking
    // anything.
    QVERIFY(tops > 0);
}

void TestUploadPlan::communicationKeptUnlessAsked_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("include");
    for (const QString &model : { QStringLiteral("RX210"), QStringLiteral("RB650M"), QStringLiteral("RX750") }) {
        QTest::newRow(qPrintable(model + " kept")) << model << false;
        QTest::newRow(qPrintable(model + " included")) << model << true;
    }
}

void TestUploadPlan::communicationKeptUnlessAsked()
{
    QFETCH(QString, model);
    QFETCH(bool, include);
    DRV_code_list rows = *DRV_profile_for(model, QStringLiteral("en"))->DRV_code;
    int parameters = 0;
    for (DRV_code &row : rows) {
        // Every parameter row holds a value, so only the communication rule decides what is left
        // out.
        row.CurrentValueValid = !row.FirstMenu;
        parameters += row.FirstMenu ? 0 : 1;
    }
    const paramset::UploadPlan plan = paramset::planUpload(rows, { model, include, {} });
    const auto marked = drv::communicationAddresses(model);
    int communicationSteps = 0;
    for (const Job::Step &step : plan.steps)
        communicationSteps += drv::isCommunicationParameter(model, drv::parameterAddress(step.parameter)) ? 1 : 0;
    // Included, every communication parameter becomes a step; kept, none does and all of them land
    // in keptOnDrive. Steps plus kept rows must add up to the parameter count.
    QCOMPARE(communicationSteps, include ? int(marked.size()) : 0);
    QCOMPARE(int(plan.keptOnDrive.size()), include ? 0 : int(marked.size()));
    QCOMPARE(int(plan.steps.size() + plan.keptOnDrive.size()), parameters);
}

void TestUploadPlan::oneRegisterOneWrite()
{
    // A file naming 0xF100 gives the group row P1 and P1.00 the value.
    const DRV_code_list rows = rowsWithFile(fileOf({ { 0xF100, 1 }, { 0xF101, 2 } }));
    // 0xF100 fills both the group row P1 and P1.00, but group rows never become steps. Two file
    // lines give two writes.
    const auto steps = transfer::stepsFor(Job::Kind::Upload, rows);
    QCOMPARE(int(steps.size()), 2);
    for (const Job::Step &step : steps)
        QVERIFY(!step.parameter.FirstMenu);
}

void TestUploadPlan::refusedValueIsTriedOnceMore()
{
    // The drive takes P0.11 only once P0.16 is in place, and refuses P0.13
    // for good; the order does not know it (no drive values).
    std::map<std::uint16_t, std::uint16_t> drive;
    std::vector<std::uint16_t> writes;
    transfer::Link link;
    // Each read returns an empty ReadResult, so the job has no drive values to order by and writes
    // in table order.
    link.read = [](std::uint16_t, int) { return ReadResult {}; };
    link.write = [&](std::uint16_t address, std::uint16_t value) {
        writes.push_back(address);
        // 0xF00D is refused every time, and 0xF00B is refused until 0xF010 has been written, both
        // with exception 3.
        if (address == 0xF00D || (address == 0xF00B && !drive.count(0xF010)))
            return ModbusMaster::exceptionText(3);
        drive[address] = value;
        return QString();
    };
    DRV_code_list rows = rowsWithFile(fileOf({ { 0xF00B, 100 }, { 0xF00D, 1 }, { 0xF010, 200 } }));
    Job job(Job::Kind::Upload, transfer::stepsFor(Job::Kind::Upload, rows), link);
    job.eeprom = [] { return true; };
    const Job::Summary summary = job.run();
    // First pass: F00B is refused, F00D is refused, F010 is written. The second pass tries the two
    // refused steps once each: F00B is now taken and F00D is refused again. That gives 2 written,
    // 2 retried, and one refused at step 1.
    QCOMPARE(writes, (std::vector<std::uint16_t> { 0xF00B, 0xF00D, 0xF010, 0xF00B, 0xF00D }));
    QCOMPARE(summary.written, 2);
    QCOMPARE(summary.retried, 2);
    QCOMPARE(int(summary.refused.size()), 1);
    QCOMPARE(summary.refused.front().step, 1);
    QCOMPARE(transfer::summaryText(Job::Kind::Upload, summary, job.total()),
        QStringLiteral("Upload: 2 of 3 written, 1 refused, 2 tried a second time"));
}

// Each file is uploaded three ways: in blocks, to a drive that refuses function 0x10, and with a
// block size of 1.
void TestUploadPlan::restoresDependentValues_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("blockWrites"); // the drive takes function 0x10
    QTest::addColumn<int>("blockSize");
    for (const auto &[name, lines] : { std::pair { "raised", kRaised }, std::pair { "lowered", kLowered } }) {
        QTest::newRow(qPrintable(QStringLiteral("%1, blocks").arg(name))) << fileOf(lines) << true << 16;
        QTest::newRow(qPrintable(QStringLiteral("%1, drive without 0x10").arg(name))) << fileOf(lines) << false << 16;
        QTest::newRow(qPrintable(QStringLiteral("%1, single writes").arg(name))) << fileOf(lines) << true << 1;
    }
}

void TestUploadPlan::restoresDependentValues()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, blockWrites);
    QFETCH(int, blockSize);
    startDrive();
    m_drive->setWriteBlocks(blockWrites);
    transfer::settings().blockSize = blockSize;
    // The whole set as the drive holds it, with the dependent values changed.
    DRV_code_list rows = rb650mRows();
    for (DRV_code &row : rows) {
        row.CurrentValueValid = !row.FirstMenu && m_drive->registerValue(drv::parameterAddress(row)).has_value();
        if (row.CurrentValueValid)
            row.CurrentValue = *m_drive->registerValue(drv::parameterAddress(row));
    }
    mergeParameterFile(rows, readParameterFile(file));
    // Starting above the file forces the lowered order: preset, then upper limit, then maximum.
    if (file == fileOf(kLowered)) {
        // The drive starts above the file: maximum and upper limit at
        // 60.00 Hz, the preset at 55.00 Hz.
        m_drive->setRegisterValue(0xF00E, 6000);
        m_drive->setRegisterValue(0xF010, 6000);
        m_drive->setRegisterValue(0xF00B, 5500);
    }
    const paramset::UploadPlan plan = paramset::planUpload(rows, { QStringLiteral("RB650M"), false, {} });
    const transfer::Link link = transfer::Link::current();
    // Cleared before the job. The reads made while ordering do show up in the log but are not
    // counted, since only functions 0x10 and 0x06 are tallied.
    m_drive->clearRequests();
    // The ordering reads the drive's bounding values over the same link the job writes through.
    Job job(Job::Kind::Upload, paramset::orderForUpload(plan.steps, rows, link), link);
    job.eeprom = [] { return true; };
    job.verify = true;
    const Job::Summary summary = job.run();
    QCOMPARE(summary.end, transfer::End::Completed);
    QCOMPARE(int(summary.refused.size()), 0);
    for (const Job::Step &step : job.steps()) {
        const auto held = m_drive->registerValue(drv::parameterAddress(step.parameter));
        QVERIFY2(held == step.parameter.CurrentValue, qPrintable(listParameterCode(step.parameter)));
    }
    // With the order right, no write is refused at first, so nothing is retried.
    QCOMPARE(summary.retried, 0);
    QCOMPARE(summary.mismatches, 0);
    QCOMPARE(summary.written, int(plan.steps.size()));
    for (const Job::Step &step : plan.steps)
        QCOMPARE(m_drive->registerValue(drv::parameterAddress(step.parameter)), step.parameter.CurrentValue);
    int blockRequests = 0, refusedBlocks = 0, singleWrites = 0;
    for (const sim::Request &request : m_drive->requests()) {
        blockRequests += request.function == 0x10 ? 1 : 0;
        singleWrites += request.function == 0x06 ? 1 : 0;
    }
    // A drive without 0x10 refuses exactly one block request, and from then on only single writes
    // are expected.
    refusedBlocks = blockWrites ? 0 : 1;
    if (blockSize == 1 || !blockWrites) {
        // The drive said once that it has no 0x10; single writes from then on.
        QCOMPARE(blockRequests, blockSize == 1 ? 0 : refusedBlocks);
        QCOMPARE(singleWrites, int(plan.steps.size()));
    } else {
        // With blocks of 16, the writes take fewer requests than a quarter of the steps.
        QCOMPARE(singleWrites + blockRequests < int(plan.steps.size()) / 4, true);
    }
}

void TestUploadPlan::refusedValueInsideBlockFoundExactly()
{
    startDrive();
    // P0.13 to P0.18 in one block, as the drive holds them, but P0.15 (upper
    // limit source) holding a value that is no option of it.
    std::vector<std::pair<std::uint16_t, int>> lines;
    // The drive's own values for the six registers, except 99 in P0.15, so only P0.15 is refused.
    for (std::uint16_t address = 0xF00D; address <= 0xF012; ++address)
        lines.emplace_back(address, address == 0xF00F ? 99 : int(m_drive->registerValue(address).value()));
    DRV_code_list rows = rowsWithFile(fileOf(lines));
    const paramset::UploadPlan plan = paramset::planUpload(rows, { QStringLiteral("RB650M"), false, {} });
    // Group rows and communication parameters are not among these six, so each register is one
    // step.
    QCOMPARE(int(plan.steps.size()), 6);
    m_drive->clearRequests();
    // The steps are used without orderForUpload, so their table order stays contiguous and forms
    // one block.
    Job job(Job::Kind::Upload, plan.steps, transfer::Link::current());
    job.eeprom = [] { return true; };
    const Job::Summary summary = job.run();
    QCOMPARE(summary.written, 5);
    QCOMPARE(int(summary.refused.size()), 1);
    QCOMPARE(
        listParameterCode(job.steps()[std::size_t(summary.refused.front().step)].parameter), QStringLiteral("P0.15"));
    QVERIFY(transfer::meansIllegalValue(summary.refused.front().error));
    const auto requests = m_drive->requests();
    QCOMPARE(requests.front().function, std::uint8_t(0x10));
    // The first request is the block write, and its value is 6, matching the six registers.
    QCOMPARE(requests.front().value, std::uint16_t(6));
    // The block, each register alone, and P0.15 once more at the end.
    QCOMPARE(int(requests.size()), 1 + 6 + 1);
    // The drive never keeps the refused 99.
    QVERIFY(m_drive->registerValue(0xF00F) != std::uint16_t(99));
}

void TestUploadPlan::boundingReadsTryAgainAndEndOnASilentDrive_data()
{
    // failEvery is applied to a count of read calls. At 3, the lost reads are calls 3, 6, 9 and so
    // on, so a retry of a lost read is never lost itself.
    QTest::addColumn<int>("failEvery"); // every n-th read gets no answer; 1: none ever
    QTest::addColumn<bool>("ordered"); // the bounding values were all read
    QTest::newRow("one read in three lost") << 3 << true;
    QTest::newRow("a drive that never answers") << 1 << false;
}

// A read of a bounding parameter that got no answer is tried once more; a
// drive that never answers ends the reads after three parameters in a row,
// each tried twice, instead of costing a time-out for every one.
void TestUploadPlan::boundingReadsTryAgainAndEndOnASilentDrive()
{
    QFETCH(int, failEvery);
    QFETCH(bool, ordered);
    // The whole set, so that many parameters bound others.
    DRV_code_list rows = rb650mRows();
    for (DRV_code &row : rows)
        row.CurrentValueValid = !row.FirstMenu;
    // Every row is valid and the lowered file is merged, so many steps have bounding parameters to
    // read.
    mergeParameterFile(rows, readParameterFile(fileOf(kLowered)));
    const paramset::UploadPlan plan = paramset::planUpload(rows, { QStringLiteral("RB650M"), false, {} });
    const std::vector<std::uint16_t> bounding = paramset::boundingAddresses(plan.steps, rows);
    QVERIFY(bounding.size() > 3);
    int reads = 0;
    std::set<std::uint16_t> answered;
    transfer::Link link;
    // A lost read returns the timeout text and records nothing. An answered read marks each
    // register of it as seen.
    link.read = [&](std::uint16_t address, int count) {
        ++reads;
        if (failEvery == 1 || reads % failEvery == 0)
            return ReadResult { false, {}, ModbusMaster::timeoutText() };
        for (int k = 0; k < count; ++k)
            answered.insert(std::uint16_t(address + k));
        // The drive holds 60.00 Hz in every bounding parameter: above the file.
        return ReadResult { true, QList<std::uint16_t>(count, 6000), {} };
    };
    const QStringList codes = codesOfSteps(paramset::orderForUpload(plan.steps, rows, link));
    if (ordered) {
        for (const std::uint16_t address : bounding)
            QVERIFY2(answered.count(address), qPrintable(QString::number(address, 16)));
        // The falling maximum goes after the rows under it.
        QVERIFY(codes.indexOf(QStringLiteral("P0.14")) > codes.indexOf(QStringLiteral("P0.16")));
    } else {
        QCOMPARE(reads, 2 * transfer::settings().silentLimit);
    }
}

// The expected text is: code, the value as shown to the user, then the error after a colon.
void TestUploadPlan::refusalText_data()
{
    QTest::addColumn<std::uint16_t>("address");
    QTest::addColumn<std::uint16_t>("value");
    QTest::addColumn<QString>("text");
    // 6000 in P0.14 is shown scaled, as "60.00 Hz".
    QTest::newRow("scaled with unit") << std::uint16_t(0xF00E) << std::uint16_t(6000)
                                      << QStringLiteral("P0.14 60.00 Hz: illegal data value");
    // An option parameter whose value is in no option shows the number.
    QTest::newRow("no option") << std::uint16_t(0xF004) << std::uint16_t(99)
                               << QStringLiteral("P0.04 99: illegal data value");
}

void TestUploadPlan::refusalText()
{
    QFETCH(std::uint16_t, address);
    QFETCH(std::uint16_t, value);
    QFETCH(QString, text);
    // Finds the parameter row at the address, skipping group rows, and fails if none matches.
    for (const DRV_code &row : rb650mRows()) {
        if (!row.FirstMenu && drv::parameterAddress(row) == address) {
            QCOMPARE(paramset::refusalText(row, value, ModbusMaster::exceptionText(3)), text);
            return;
        }
    }
    QFAIL("no such row");
}

QTEST_GUILESS_MAIN(TestUploadPlan)
#include "tst_upload_plan.moc"
