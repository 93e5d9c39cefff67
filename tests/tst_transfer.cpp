// The transfer core: block plan, fallback to single reads and what the link
// remembers of it, a drive that stops answering, Cancel, verify.
#include "catalogue.h"
#include "drv_rules.h"
#include "master.h"
#include "modbus.h"
#include "serial_port.h"
#include "simulated_drive.h"
#include "transfer.h"

#include "line_relay.h"

#include <QElapsedTimer>
#include <QTest>

#include <modbus/modbus.h>

#include <map>
#include <set>

using namespace std::chrono_literals;
using transfer::Job;

namespace {

// A drive in memory behind a transfer::Link: registers, registers it lacks,
// the longest read it takes, and how it refuses a longer one.
struct FakeDrive {
    // How a read longer than maxBlock is refused. Exception answers with the text "Illegal data
    // value"; NoAnswer gives the master's time-out text, the same as a silent drive.
    enum class Refusal { Exception, NoAnswer };

    // Register values by address. A read that touches any address not held here fails whole with
    // "Illegal data address".
    std::map<std::uint16_t, std::uint16_t> registers;
    std::set<std::uint16_t> stuck; // take a write, keep the old value
    // The longest read answered. 125 lets every planned block through; 1 refuses any block.
    int maxBlock = 125;
    Refusal refusal = Refusal::Exception;
    // Makes every read and write return the time-out text. `failing` is checked before it.
    bool silent = false;
    QString failing; // every request fails with this error text
    // The block limit the link remembers: blockLimit reads it and limitBlocks sets it, so a second
    // link from the same drive starts from what the first one learnt. It is 0 until set.
    int learnt = 0;
    // Every request is recorded before its outcome is decided, so refused and failed reads are
    // counted too.
    std::vector<std::pair<std::uint16_t, int>> reads; // start, count
    std::vector<std::pair<std::uint16_t, std::uint16_t>> writes;
    // Called on each read after it is recorded and counted as doubtful, but before its result is
    // chosen. A test can thus switch `silent` or set Cancel by the number of reads so far.
    std::function<void()> onRead;
    // A line with another device on it: the reads counted from 1 in
    // `spoilt` take a frame that is not their answer (every value 1000
    // higher); the reads in `doubtAt` see a frame nobody asked for; every
    // read sees one while `alwaysDoubtful`.
    std::set<int> spoilt;
    std::set<int> doubtAt;
    std::set<int> doubtAfter; // seen while listening after the read
    bool alwaysDoubtful = false;
    // Frames nobody asked for, seen so far. guardedLink hands this count out through
    // doubtfulFrames.
    std::uint64_t doubtful = 0;
    // How often the link was asked to wait for a quiet line; awaitQuiet never really waits.
    int quietWaits = 0;

    transfer::Link link()
    {
        transfer::Link l;
        // The order of checks is: record the read, count it as doubtful, run onRead, then
        // `failing`, silence, a too-long read, and last each register. For example, with maxBlock
        // 1 and Exception, read(0xF000, 5) is recorded, then refused with "Illegal data value"
        // before any register is looked at.
        l.read = [this](std::uint16_t address, int count) {
            reads.emplace_back(address, count);
            // Numbered from 1, since the read was appended just before: the third read has number
            // 3.
            const int number = int(reads.size());
            if (alwaysDoubtful || doubtAt.count(number))
                ++doubtful;
            if (onRead)
                onRead();
            if (!failing.isEmpty())
                return ReadResult { false, {}, failing };
            if (silent || (count > maxBlock && refusal == Refusal::NoAnswer))
                return ReadResult { false, {}, ModbusMaster::timeoutText() };
            if (count > maxBlock)
                return ReadResult { false, {}, QStringLiteral("Illegal data value") };
            ReadResult result { true, {}, {} };
            // One missing register fails the whole read, so a block of five with 0xF002 missing
            // gives no value at all.
            for (int k = 0; k < count; ++k) {
                const auto it = registers.find(std::uint16_t(address + k));
                if (it == registers.end())
                    return ReadResult { false, {}, QStringLiteral("Illegal data address") };
                // A spoilt read answers with each value 1000 too high, as an answer meant for
                // another request would.
                result.values.append(std::uint16_t(it->second + (spoilt.count(number) ? 1000 : 0)));
            }
            return result;
        };
        // A write is recorded first. A stuck address reports success but keeps its old value, so
        // only a read back can find it.
        l.write = [this](std::uint16_t address, std::uint16_t value) {
            writes.emplace_back(address, value);
            if (!failing.isEmpty())
                return failing;
            if (silent)
                return ModbusMaster::timeoutText();
            if (!stuck.count(address))
                registers[address] = value;
            // An empty text means the write succeeded.
            return QString();
        };
        // The memory of the block limit lives in the drive, not in the Link, so it outlasts each
        // Link made by link().
        l.blockLimit = [this] { return learnt; };
        l.limitBlocks = [this](int n) { learnt = n; };
        return l;
    }
    // The link with what the line tells of other devices on it.
    transfer::Link guardedLink()
    {
        // Starts from link() and adds the three hooks for other devices on the line; link() alone
        // leaves them as a default Link has them.
        transfer::Link l = link();
        l.doubtfulFrames = [this] { return doubtful; };
        // Called after a read. A frame is counted as seen just after read number n when n is in
        // doubtAfter; reads.size() is the number of the last read.
        l.settle = [this] {
            if (doubtAfter.count(int(reads.size())))
                ++doubtful;
        };
        // Counts the wait and reports the line quiet at once.
        l.awaitQuiet = [this] {
            ++quietWaits;
            return true;
        };
        return l;
    }

    // Reads of more than one register, refused ones included; single reads are left out.
    int blockReads() const
    {
        return int(std::count_if(reads.begin(), reads.end(), [](const auto &r) { return r.second > 1; }));
    }
};

// Parameter rows at these parameter addresses, each holding `address & 0xFF`
// plus 100 when `valued`.
DRV_code_list rowsAt(const std::vector<std::uint16_t> &addresses, bool valued = false)
{
    // Each row's group is the high byte and its serial the low byte: 0xF005 gives group 0xF0,
    // serial 5 and value 105.
    DRV_code_list rows;
    for (std::uint16_t address : addresses) {
        DRV_code row;
        row.GroupAddr = address >> 8;
        row.SerialAddr = address & 0xFF;
        row.CurrentValue = std::uint16_t((address & 0xFF) + 100);
        row.CurrentValueValid = valued;
        rows.push_back(row);
    }
    return rows;
}

// Consecutive addresses from `first`: run(0xF000, 3) gives 0xF000, 0xF001 and 0xF002.
std::vector<std::uint16_t> run(std::uint16_t first, int count)
{
    std::vector<std::uint16_t> addresses;
    for (int k = 0; k < count; ++k)
        addresses.push_back(std::uint16_t(first + k));
    return addresses;
}

// `a` is taken by value, so the caller's vector is not changed.
std::vector<std::uint16_t> joined(std::vector<std::uint16_t> a, const std::vector<std::uint16_t> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Runs a Download of `rows`; returns the values read by row (-1: failed).
std::vector<int> download(const DRV_code_list &rows, transfer::Link link, Job::Summary *summary = nullptr)
{
    // Rows whose step read failed or came back empty stay at -1, as do rows no step names.
    Job job(Job::Kind::Download, transfer::stepsFor(Job::Kind::Download, rows), std::move(link));
    std::vector<int> values(rows.size(), -1);
    // Only the first value of each result is kept. It is stored at the row its step names, not at
    // the step's index.
    job.onRead = [&](int step, const ReadResult &result) {
        if (result.ok && !result.values.isEmpty())
            values[std::size_t(job.steps()[std::size_t(step)].row)] = result.values.first();
    };
    const Job::Summary s = job.run();
    // The summary is filled in only when asked for; the values come back either way.
    if (summary)
        *summary = s;
    return values;
}

} // namespace

// QtTest runs each private slot as a test. A slot ending in _data gives the rows for the slot of
// the same name, and cleanup runs after each test.
class TestTransfer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void planBlocks_data();
    void planBlocks();
    void refusedBlockIsReadSinglyAndRemembered_data();
    void refusedBlockIsReadSinglyAndRemembered();
    void missingRegisterKeepsBlockReads();
    void silentDriveEndsTransfer_data();
    void silentDriveEndsTransfer();
    void silentCountResetByAnAnswer_data();
    void silentCountResetByAnAnswer();
    void verifyAfterRowWithoutWorkingMemoryAddress();
    void cancelInBlockKeepsTheBlock();
    void lineFailuresEndTransfer_data();
    void lineFailuresEndTransfer();
    void portGoneInTheMiddleKeepsWhatWasRead_data();
    void portGoneInTheMiddleKeepsWhatWasRead();
    void verifyReadsBackWhatWasWritten();
    void blockDownloadEqualsSingleDownload();
    void refusingSimulatedDrivesGiveEveryValue_data();
    void refusingSimulatedDrivesGiveEveryValue();
    void doubtfulReadsAreReadAgain_data();
    void doubtfulReadsAreReadAgain();
    void lineThatNeverClearsEndsTheTransfer_data();
    void lineThatNeverClearsEndsTheTransfer();
    void repeatedAnswersGiveNoWrongValue_data();
    void repeatedAnswersGiveNoWrongValue();
    void driveAnsweringJustAfterTheTimeoutGivesEveryValue_data();
    void driveAnsweringJustAfterTheTimeoutGivesEveryValue();

private:
    // A simulated drive behind a real serial link. It is null in tests that use only FakeDrive,
    // and is reset in cleanup or to unplug it in the middle of a transfer.
    std::unique_ptr<sim::SimulatedDrive> m_drive;
    // Starts a simulated RB650M without the parameter at `missing` (0: with
    // all) and opens the link to it.
    void startDrive(std::uint16_t missing = 0);
};

void TestTransfer::startDrive(std::uint16_t missing)
{
    DRV_data profile = *DRV_profile_for(QStringLiteral("RB650M"), QStringLiteral("en"));
    auto rows = std::make_shared<DRV_code_list>(*profile.DRV_code);
    // Removes the parameter row at `missing`; FirstMenu rows are kept whatever their address.
    std::erase_if(
        *rows, [missing](const DRV_code &row) { return !row.FirstMenu && drv::parameterAddress(row) == missing; });
    profile.DRV_code = rows;
    // Copies the profile and gives the copy its own list of rows, so removing a row leaves the
    // catalogue's profile as it is.
    m_drive = std::make_unique<sim::SimulatedDrive>(profile, 1);
    QVERIFY(m_drive->start());
    m_drive->setDynamics(false);
    m_drive->setLineSettings({ 115200, 8, 'N', 1 });
    // Points the global line settings at the drive's device at 115200 8N1. modbusinit opens the
    // master from them and returns an empty error text on success.
    Modbusini = { m_drive->devicePath(), 115200, 8, QStringLiteral("N"), 1, 1 };
    const auto [master, error] = modbusinit();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestTransfer::initTestCase()
{
    // Loads the catalogue before any profile is looked up with DRV_profile_for.
    DRV_catalogue_init();
    // The simulated drive always answers here; a busy machine must not turn
    // a slow answer into a refused block.
    linkTimings().responseTimeout = 1000ms;
}

void TestTransfer::cleanup()
{
    // Puts the transfer settings back to their defaults after every test, since tests change
    // blockSize. linkTimings is not reset here.
    transfer::settings() = {};
    m_drive.reset();
}

void TestTransfer::planBlocks_data()
{
    // addresses is the register list, maxBlock the largest block allowed, and counts the expected
    // register count of each block, in order.
    QTest::addColumn<QList<int>>("addresses");
    QTest::addColumn<int>("maxBlock");
    QTest::addColumn<QList<int>>("counts");

    QTest::newRow("one run") << QList<int> { 0xF000, 0xF001, 0xF002 } << 16 << QList<int> { 3 };
    QTest::newRow("gap") << QList<int> { 0xF000, 0xF001, 0xF003 } << 16 << QList<int> { 2, 1 };
    // 0xF0FF and 0xF100 are consecutive numbers, yet a block does not run into the next group.
    QTest::newRow("next group") << QList<int> { 0xF0FE, 0xF0FF, 0xF100 } << 16 << QList<int> { 2, 1 };
    // Only ascending runs form blocks.
    QTest::newRow("descending") << QList<int> { 0xF001, 0xF000 } << 16 << QList<int> { 1, 1 };
    // Five registers in blocks of 2 come out as 2, 1, 2 rather than 2, 2, 1. In every row here, no
    // two adjacent blocks of more than one register have the same count.
    QTest::newRow("block size 2") << QList<int> { 0xA100, 0xA101, 0xA102, 0xA103, 0xA104 } << 2
                                  << QList<int> { 2, 1, 2 };
    QTest::newRow("single reads") << QList<int> { 0xA100, 0xA101, 0xA102 } << 1 << QList<int> { 1, 1, 1 };
    QList<int> twenty;
    for (int k = 0; k < 20; ++k)
        twenty << 0xB200 + k;
    QTest::newRow("longer than a block") << twenty << 16 << QList<int> { 16, 4 };
    // A block size above 16 still gives blocks of at most 16.
    QTest::newRow("block size above the largest") << twenty << 100 << QList<int> { 16, 4 };
    // Consecutive answers differ in length, so that a copy of one cannot
    // pass for the next.
    QList<int> thirtyThree;
    for (int k = 0; k < 33; ++k)
        thirtyThree << 0xB200 + k;
    // 33 registers give 16, 15, 2 rather than 16, 16, 1.
    QTest::newRow("consecutive blocks differ") << thirtyThree << 16 << QList<int> { 16, 15, 2 };
    // Three runs of two: the middle run is read singly, so no two blocks of two sit side by side.
    QTest::newRow("runs of one length") << QList<int> { 0xF000, 0xF001, 0xF100, 0xF101, 0xF200, 0xF201 } << 16
                                        << QList<int> { 2, 1, 1, 2 };
    // An empty list plans no block.
    QTest::newRow("nothing") << QList<int> {} << 16 << QList<int> {};
}

void TestTransfer::planBlocks()
{
    QFETCH(QList<int>, addresses);
    QFETCH(int, maxBlock);
    QFETCH(QList<int>, counts);
    std::vector<std::uint16_t> list(addresses.begin(), addresses.end());
    QList<int> planned;
    int next = 0;
    // Each block must start where the last one ended, so the blocks cover the list in order, with
    // no gap and no overlap.
    for (const transfer::Block &block : transfer::planBlocks(list, maxBlock)) {
        QCOMPARE(block.first, next);
        planned << block.count;
        next += block.count;
    }
    QCOMPARE(planned, counts);
}

void TestTransfer::refusedBlockIsReadSinglyAndRemembered_data()
{
    QTest::addColumn<int>("refusal");
    QTest::addColumn<int>("blockTries"); // a block without an answer is tried twice
    QTest::newRow("exception answer") << int(FakeDrive::Refusal::Exception) << 1;
    QTest::newRow("no answer") << int(FakeDrive::Refusal::NoAnswer) << 2;
}

void TestTransfer::refusedBlockIsReadSinglyAndRemembered()
{
    QFETCH(int, refusal);
    QFETCH(int, blockTries);
    // Five registers of group F0 and four of F1 make two planned blocks.
    const std::vector<std::uint16_t> addresses = joined(run(0xF000, 5), run(0xF100, 4));
    FakeDrive drive;
    // Any read of more than one register is refused.
    drive.maxBlock = 1;
    drive.refusal = FakeDrive::Refusal(refusal);
    for (std::uint16_t a : addresses)
        drive.registers[a] = std::uint16_t(a ^ 0x5A5A);
    const DRV_code_list rows = rowsAt(addresses);

    Job::Summary summary;
    // In the first Download the first block is refused, the link learns 1, and all nine registers
    // are read singly. That makes 1 + 9 = 10 reads with an exception answer, or 2 + 9 = 11 without
    // an answer.
    const std::vector<int> values = download(rows, drive.link(), &summary);
    for (std::size_t i = 0; i < addresses.size(); ++i)
        QCOMPARE(values[i], int(addresses[i] ^ 0x5A5A));
    QCOMPARE(summary.end, transfer::End::Completed);
    QCOMPARE(summary.failed, 0);
    QCOMPARE(drive.blockReads(), blockTries); // one failed block, then single reads
    QCOMPARE(int(drive.reads.size()), blockTries + int(addresses.size()));
    // The refusal taught the link a limit of one register.
    QCOMPARE(drive.learnt, 1);

    // A second Download on a new link from the same drive starts from the learnt limit, so it
    // makes no block read, only nine single reads.
    drive.reads.clear();
    download(rows, drive.link());
    QCOMPARE(drive.blockReads(), 0);
    QCOMPARE(int(drive.reads.size()), int(addresses.size()));
}

void TestTransfer::missingRegisterKeepsBlockReads()
{
    const std::vector<std::uint16_t> addresses = joined(run(0xF000, 5), run(0xF100, 4));
    FakeDrive drive;
    for (std::uint16_t a : addresses)
        drive.registers[a] = a & 0xFF;
    // A register the drive lacks, inside the first block.
    drive.registers.erase(0xF002);
    const std::vector<int> values = download(rowsAt(addresses), drive.link());
    for (std::size_t i = 0; i < addresses.size(); ++i)
        QCOMPARE(values[i], addresses[i] == 0xF002 ? -1 : int(addresses[i] & 0xFF));
    // A missing register is not a refused block size, so no limit is learnt and later blocks stay
    // whole.
    QCOMPARE(drive.learnt, 0);
    // The failed block, its five registers one by one, the second block whole.
    QCOMPARE(drive.reads.size(), std::size_t(7));
    QCOMPARE(drive.reads.back(), (std::pair<std::uint16_t, int>(0xF100, 4)));
}

void TestTransfer::silentDriveEndsTransfer_data()
{
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<int>("kind");
    QTest::newRow("block reads") << 16 << int(Job::Kind::Download);
    QTest::newRow("single reads") << 1 << int(Job::Kind::Download);
    QTest::newRow("writes") << 16 << int(Job::Kind::Upload);
}

void TestTransfer::silentDriveEndsTransfer()
{
    QFETCH(int, blockSize);
    QFETCH(int, kind);
    // The block size for this row; cleanup resets it.
    transfer::settings().blockSize = blockSize;
    FakeDrive drive;
    drive.silent = true;
    // Eighty valued rows, so an Upload has values to write.
    const DRV_code_list rows = rowsAt(joined(run(0xF000, 40), run(0xF100, 40)), true);
    Job job(Job::Kind(kind), transfer::stepsFor(Job::Kind(kind), rows), drive.link());
    const Job::Summary summary = job.run();
    QCOMPARE(summary.end, transfer::End::DriveSilent);
    QVERIFY(summary.message.contains(QStringLiteral("does not answer")));
    // Each read is tried twice before it counts; writes once.
    QCOMPARE(int(drive.reads.size()), Job::Kind(kind) == Job::Kind::Upload ? 0 : 2 * transfer::settings().silentLimit);
    QCOMPARE(int(drive.writes.size()), Job::Kind(kind) == Job::Kind::Upload ? transfer::settings().silentLimit : 0);
    // The transfer stops early, far short of the eighty rows.
    QVERIFY(summary.done < 4);
}

void TestTransfer::lineFailuresEndTransfer_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("requests");
    QTest::addColumn<QString>("said"); // what the summary says of the drive
    // Short names for the expected end and for the texts summaryText gives for it.
    const int silent = int(transfer::End::DriveSilent);
    // The failures are given in libmodbus's own error texts.
    const QString badCrc = QString::fromLocal8Bit(modbus_strerror(EMBBADCRC));
    const QString corrupt = QStringLiteral(": the drive's answers are corrupt");
    const QString noAnswer = QStringLiteral(": the drive does not answer");
    // Each read is tried twice before it counts towards the three in a row.
    QTest::newRow("bad CRC, download") << badCrc << int(Job::Kind::Download) << silent << 6 << corrupt;
    // Writes are tried once, so an Upload ends after three requests.
    QTest::newRow("bad CRC, upload") << badCrc << int(Job::Kind::Upload) << silent << 3 << corrupt;
    QTest::newRow("answer of another shape")
        << QString::fromLocal8Bit(modbus_strerror(EMBBADDATA)) << int(Job::Kind::Download) << silent << 6 << corrupt;
    // An answer carrying another transaction's number counts as corrupt, not as missing.
    QTest::newRow("an answer to another request")
        << ModbusMaster::otherTransactionText(17, 18) << int(Job::Kind::Download) << silent << 6 << corrupt;
    // An answer that comes too early, and a busy line, both count as no answer.
    QTest::newRow("answer too early") << ModbusMaster::earlyAnswerText() << int(Job::Kind::Download) << silent << 6
                                      << noAnswer;
    QTest::newRow("babbling line") << ModbusMaster::lineBusyText() << int(Job::Kind::Upload) << silent << 3 << noAnswer;
    // A port that is gone ends the transfer at its first request, with the port named in the
    // summary.
    QTest::newRow("port gone, download") << serialport::goneText(QStringLiteral("/dev/ttyUSB0"))
                                         << int(Job::Kind::Download) << int(transfer::End::PortGone) << 1
                                         << QStringLiteral(": the port /dev/ttyUSB0 is gone");
    QTest::newRow("port gone, upload") << serialport::goneText(QStringLiteral("/dev/ttyUSB0")) << int(Job::Kind::Upload)
                                       << int(transfer::End::PortGone) << 1
                                       << QStringLiteral(": the port /dev/ttyUSB0 is gone");
    // An exception is the drive refusing one parameter, so all twelve writes are made and the
    // Upload completes.
    QTest::newRow("exception answers: the drive's word, not the line")
        << ModbusMaster::exceptionText(2) << int(Job::Kind::Upload) << int(transfer::End::Completed) << 12
        << QStringLiteral("Upload: ");
}

// A line that only gives failures ends the transfer after three in a row
// (at once when the port is gone), saying why; exception answers do not.
void TestTransfer::lineFailuresEndTransfer()
{
    QFETCH(QString, error);
    QFETCH(int, kind);
    QFETCH(int, end);
    QFETCH(int, requests);
    QFETCH(QString, said);
    // Single-register requests, so each parameter is one request and the counts in the data are
    // exact.
    transfer::settings().blockSize = 1;
    FakeDrive drive;
    drive.failing = error;
    const DRV_code_list rows = rowsAt(joined(run(0xF000, 6), run(0xF100, 6)), true);
    Job job(Job::Kind(kind), transfer::stepsFor(Job::Kind(kind), rows), drive.link());
    const Job::Summary summary = job.run();
    QCOMPARE(int(summary.end), end);
    // Reads and writes together; for each kind one of them stays empty.
    QCOMPARE(int(drive.reads.size() + drive.writes.size()), requests);
    const QString text = transfer::summaryText(job.kind(), summary, job.total());
    QVERIFY2(text.contains(said), qPrintable(text));
    // On an early end the failure's own text must appear, either in the summary text or in its
    // message.
    if (summary.end != transfer::End::Completed)
        QVERIFY2(text.contains(error) || summary.message.contains(error), qPrintable(summary.message));
}

void TestTransfer::portGoneInTheMiddleKeepsWhatWasRead_data()
{
    QTest::addColumn<int>("blockSize");
    QTest::newRow("block reads") << 16;
    QTest::newRow("single reads") << 1;
}

// The adapter is pulled out in the middle of a Download: the transfer
// stops at once with the port's word and keeps every value read before.
void TestTransfer::portGoneInTheMiddleKeepsWhatWasRead()
{
    QFETCH(int, blockSize);
    transfer::settings().blockSize = blockSize;
    // A real serial link to the simulated drive, read through the whole profile.
    startDrive();
    const QString device = m_drive->devicePath();
    const DRV_data *profile = DRV_profile_for(QStringLiteral("RB650M"), QStringLiteral("en"));
    Job job(
        Job::Kind::Download, transfer::stepsFor(Job::Kind::Download, *profile->DRV_code), transfer::Link::current());
    int good = 0;
    // Called for each step. A block's answer reports all of its steps, so `good` can pass 20
    // within one block.
    job.onRead = [&](int, const ReadResult &result) {
        if (result.ok)
            ++good;
        // `m_drive` is checked so the drive is dropped only once; destroying it takes the device
        // away from under the master.
        if (good == 20 && m_drive)
            m_drive.reset(); // unplugged
    };
    QElapsedTimer clock;
    clock.start();
    const Job::Summary summary = job.run();
    QCOMPARE(summary.end, transfer::End::PortGone);
    QCOMPARE(summary.message, serialport::goneText(device));
    // At least the 20 reads before the unplug; a block under way when it happened may add more.
    QVERIFY(good >= 20);
    QVERIFY(summary.done < job.total());
    // Each step done either failed or was reported good, so no value read was lost.
    QCOMPARE(summary.done - summary.failed, good);
    // With a 1000 ms response time-out, waiting out even a few requests would pass five seconds.
    QVERIFY2(clock.elapsed() < 5000, "the transfer waited for time-outs");
}

void TestTransfer::silentCountResetByAnAnswer_data()
{
    QTest::addColumn<QList<int>>("unanswered"); // requests without an answer, counted from 1
    QTest::addColumn<int>("failed");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<int>("reads");
    // Parameters 2, 4 and 6 each go unanswered once and are answered on their retry, at reads 3, 6
    // and 9. The other seven take one read each, 13 in all.
    QTest::newRow("2, 5 and 8: each answers when tried again") << QList<int> { 2, 5, 8 } << 0 << true << 13;
    // Parameter 4 fails at reads 4 and 5 and counts as failed; the six parameters after it take
    // reads 6 to 11.
    QTest::newRow("one parameter without an answer twice") << QList<int> { 4, 5 } << 1 << true << 11;
    QTest::newRow("three requests in a row, the third answered when tried again")
        << QList<int> { 4, 5, 6 } << 1 << true << 12;
    // Parameters 4 and 5 each fail twice, then parameter 6 is answered at read 8, so the run of
    // silence breaks before three.
    QTest::newRow("two parameters without an answer twice") << QList<int> { 4, 5, 6, 7 } << 2 << true << 12;
    // Parameters 4, 5 and 6 each fail twice, at reads 4 to 9; three in a row end the transfer.
    QTest::newRow("three parameters without an answer twice") << QList<int> { 4, 5, 6, 7, 8, 9 } << 3 << false << 9;
}

// Requests without an answer end a transfer only when three parameters in a
// row got none, each tried twice.
void TestTransfer::silentCountResetByAnAnswer()
{
    QFETCH(QList<int>, unanswered);
    QFETCH(int, failed);
    QFETCH(bool, completed);
    QFETCH(int, reads);
    transfer::settings().blockSize = 1;
    FakeDrive drive;
    for (std::uint16_t a : run(0xF000, 10))
        drive.registers[a] = a;
    // reads.size() already counts the read under way, so it is that request's number, counted from
    // 1.
    drive.onRead = [&] { drive.silent = unanswered.contains(int(drive.reads.size())); };
    const DRV_code_list rows = rowsAt(run(0xF000, 10));
    Job::Summary summary;
    download(rows, drive.link(), &summary);
    QCOMPARE(summary.end == transfer::End::Completed, completed);
    QCOMPARE(summary.failed, failed);
    QCOMPARE(int(drive.reads.size()), reads);
}

// The read back of an upload checks the rows that were written, also when
// the first row could not be written (no working-memory address).
void TestTransfer::verifyAfterRowWithoutWorkingMemoryAddress()
{
    // 0x1F00 heads the list and has no working-memory address; the three P0 rows follow it.
    DRV_code_list rows = rowsAt(joined({ 0x1F00 }, run(0xF005, 3)), true);
    FakeDrive drive;
    // The only registers are the working-memory ones, 0x0005 to 0x0007, that the P0 rows are
    // written to.
    for (std::uint16_t a : run(0x0005, 3))
        drive.registers[a] = 0;
    // The write to the second P0 row, step 2, is taken but not kept.
    drive.stuck.insert(0x0006);
    Job job(Job::Kind::Upload, transfer::stepsFor(Job::Kind::Upload, rows), drive.link());
    job.verify = true;
    // eeprom answers false, so the rows go to working memory.
    job.eeprom = [] { return false; };
    QList<int> checked, mismatched;
    job.onVerified = [&](int step, const ReadResult &, bool matches) {
        checked << step;
        if (!matches)
            mismatched << step;
    };
    const Job::Summary summary = job.run();
    QCOMPARE(int(drive.writes.size()), 3);
    // Steps 1 to 3, the written ones, are read back; step 0 is not.
    QCOMPARE(checked, (QList<int> { 1, 2, 3 }));
    QCOMPARE(mismatched, QList<int> { 2 });
    QCOMPARE(summary.written, 3);
    QCOMPARE(int(summary.refused.size()), 1);
    // The row without an address is the one refused.
    QCOMPARE(summary.refused.front().step, 0);
}

void TestTransfer::cancelInBlockKeepsTheBlock()
{
    // Runs of 3, 6 and 3 registers, planned as three blocks.
    const std::vector<std::uint16_t> addresses = joined(run(0xF000, 3), joined(run(0xF100, 6), run(0xF200, 3)));
    FakeDrive drive;
    for (std::uint16_t a : addresses)
        drive.registers[a] = a;
    std::atomic<bool> cancel { false };
    // onRead runs before the read's result is decided, so the second block still gets its answer.
    drive.onRead = [&] {
        if (drive.reads.size() == 2)
            cancel = true; // the user cancels while the second block is on the line
    };
    const DRV_code_list rows = rowsAt(addresses);
    Job job(Job::Kind::Download, transfer::stepsFor(Job::Kind::Download, rows), drive.link());
    job.cancel = &cancel;
    std::vector<std::uint16_t> read;
    job.onRead = [&](int, const ReadResult &result) {
        // Every value reported, including those of the block being read when Cancel came, must be
        // good.
        QVERIFY(result.ok);
        read.push_back(result.values.first());
    };
    const Job::Summary summary = job.run();
    QCOMPARE(summary.end, transfer::End::Cancelled);
    // Cancel is seen before the third block is asked for.
    QCOMPARE(drive.reads.size(), std::size_t(2));
    QCOMPARE(read, joined(run(0xF000, 3), run(0xF100, 6)));
    // 3 + 6 steps count as done.
    QCOMPARE(summary.done, 9);
}

void TestTransfer::verifyReadsBackWhatWasWritten()
{
    // Four parameters of P0 and two of A1 written to working memory.
    DRV_code_list rows = rowsAt(joined(run(0xF005, 4), run(0xA101, 2)), true);
    FakeDrive drive;
    // P0 rows 0xF005 to 0xF008 land at 0x0005 to 0x0008, and A1 rows 0xA101 and 0xA102 at 0x4101
    // and 0x4102.
    for (std::uint16_t a : joined(run(0x0005, 4), run(0x4101, 2)))
        drive.registers[a] = 0;
    // The third row, step 2, keeps its old value and must show up as the one mismatch.
    drive.stuck.insert(0x0007);
    Job job(Job::Kind::Upload, transfer::stepsFor(Job::Kind::Upload, rows), drive.link());
    job.verify = true;
    job.eeprom = [] { return false; };
    QList<int> mismatched;
    job.onVerified = [&](int step, const ReadResult &, bool matches) {
        if (!matches)
            mismatched << step;
    };
    int lastDone = 0;
    job.onProgress = [&](int done, int total) {
        // Six writes and six read-backs make twelve steps of progress.
        QCOMPARE(total, 12);
        lastDone = done;
    };
    const Job::Summary summary = job.run();
    QCOMPARE(summary.end, transfer::End::Completed);
    QCOMPARE(int(drive.writes.size()), 6);
    QCOMPARE(summary.verified, 6);
    QCOMPARE(summary.mismatches, 1);
    QCOMPARE(mismatched, QList<int> { 2 });
    QCOMPARE(lastDone, 12);
    // Read back where they were written, in blocks.
    QCOMPARE(drive.reads,
        (std::vector<std::pair<std::uint16_t, int>> { { std::uint16_t(0x0005), 4 }, { std::uint16_t(0x4101), 2 } }));
}

void TestTransfer::blockDownloadEqualsSingleDownload()
{
    startDrive();
    sim::SimulatedDrive *drive = m_drive.get();
    const DRV_data *profile = DRV_profile_for(QStringLiteral("RB650M"), QStringLiteral("en"));
    const DRV_code_list &rows = *profile->DRV_code;
    // Values other than the factory settings, different for each parameter.
    for (const DRV_code &row : rows) {
        // Only rows with an empty Types and a range that fits in a register get a new value; the
        // rest keep what the drive starts with.
        if (!row.FirstMenu && row.Types == QLatin1String("") && row.MaxValue > row.MinValue && row.MinValue >= 0
            && row.MaxValue < 65536)
            drive->setRegisterValue(drv::parameterAddress(row),
                std::uint16_t(row.MinValue + (row.SerialAddr * 7 + row.GroupAddr) % (row.MaxValue - row.MinValue + 1)));
    }
    drive->clearRequests();
    // First with the default block size, counting the requests the drive saw.
    const std::vector<int> blocks = download(rows, transfer::Link::current());
    const std::size_t blockRequests = drive->requests().size();
    // Then with one register per request; that count must equal the number of parameters.
    transfer::settings().blockSize = 1;
    drive->clearRequests();
    const std::vector<int> singles = download(rows, transfer::Link::current());
    const std::size_t singleRequests = drive->requests().size();

    int parameters = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // FirstMenu rows are not parameters and get no value.
        if (rows[i].FirstMenu)
            continue;
        ++parameters;
        QVERIFY2(singles[i] >= 0, qPrintable(drv::referenceText(drv::parameterAddress(rows[i]))));
        QCOMPARE(blocks[i], singles[i]);
    }
    QCOMPARE(int(singleRequests), parameters);
    // Blocks must need at most a quarter of the requests that single reads do.
    QVERIFY2(blockRequests * 4 <= singleRequests,
        qPrintable(QStringLiteral("%1 block reads for %2 parameters").arg(blockRequests).arg(parameters)));
}

void TestTransfer::refusingSimulatedDrivesGiveEveryValue_data()
{
    QTest::addColumn<int>("maxBlock");
    QTest::addColumn<int>("missing");
    QTest::addColumn<int>("failedBlocks");
    // The first refused block teaches the link and none follows, so exactly one request asks for
    // too much.
    QTest::newRow("single reads only") << 1 << 0 << 1;
    QTest::newRow("blocks of 4 at most") << 4 << 0 << 1;
    // With 0xF005 missing, the block holding it fails for the address, not its size. That gives
    // one failed parameter and no refused block.
    QTest::newRow("register missing in a run") << 125 << 0xF005 << 1;
}

void TestTransfer::refusingSimulatedDrivesGiveEveryValue()
{
    QFETCH(int, maxBlock);
    QFETCH(int, missing);
    QFETCH(int, failedBlocks);
    startDrive(std::uint16_t(missing));
    // The simulated drive refuses reads longer than maxBlock.
    m_drive->setMaxBlock(maxBlock);
    const DRV_code_list &rows = *DRV_profile_for(QStringLiteral("RB650M"), QStringLiteral("en"))->DRV_code;
    m_drive->clearRequests();
    Job::Summary summary;
    const std::vector<int> values = download(rows, transfer::Link::current(), &summary);
    QCOMPARE(summary.end, transfer::End::Completed);
    QCOMPARE(summary.failed, missing ? 1 : 0);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].FirstMenu)
            continue;
        const std::uint16_t address = drv::parameterAddress(rows[i]);
        if (address == missing) {
            QCOMPARE(values[i], -1);
            continue;
        }
        QCOMPARE(values[i], int(m_drive->registerValue(address).value()));
    }
    int refused = 0;
    // Requests whose value exceeds maxBlock are counted as refused blocks.
    for (const sim::Request &r : m_drive->requests())
        refused += r.value > maxBlock ? 1 : 0;
    QCOMPARE(refused, maxBlock < 125 ? failedBlocks : 0);
}

void TestTransfer::doubtfulReadsAreReadAgain_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("spoilt");
    QTest::addColumn<QList<int>>("doubtAt");
    QTest::addColumn<QList<int>>("doubtAfter");
    // Reads of 16, 15 and 9 registers, counted from 1; a second read of a
    // doubtful one is the next number.
    QTest::newRow("wrong answer, true one seen at the next read")
        << int(Job::Kind::Download) << QList<int> { 2 } << QList<int> { 3 } << QList<int> {};
    QTest::newRow("second master's request before the read")
        << int(Job::Kind::Download) << QList<int> { 2 } << QList<int> { 2 } << QList<int> {};
    QTest::newRow("the last read, seen while listening after it")
        << int(Job::Kind::Compare) << QList<int> { 3 } << QList<int> {} << QList<int> { 3 };
    QTest::newRow("second read doubtful too")
        << int(Job::Kind::Download) << QList<int> { 1, 4 } << QList<int> { 1, 4 } << QList<int> {};
    QTest::newRow("verify") << int(Job::Kind::Upload) << QList<int> { 1 } << QList<int> { 2 } << QList<int> {};
}

// A frame nobody asked for makes the reads on both sides of it doubtful:
// they are read again after the line fell quiet, and only a read that saw
// nothing doubtful and agrees with an earlier one is reported. No wrong
// value comes out, and nothing is reported twice.
void TestTransfer::doubtfulReadsAreReadAgain()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, spoilt);
    QFETCH(QList<int>, doubtAt);
    QFETCH(QList<int>, doubtAfter);
    const std::vector<std::uint16_t> addresses = run(0xF000, 40);
    FakeDrive drive;
    for (std::uint16_t a : addresses)
        drive.registers[a] = std::uint16_t(a ^ 0x5A5A);
    // Rows carry values for Compare and Upload. Each row's value is set to what the drive holds,
    // so every compare and read-back matches.
    DRV_code_list rows = rowsAt(addresses, kind != int(Job::Kind::Download));
    for (DRV_code &row : rows)
        row.CurrentValue = std::uint16_t(drv::parameterAddress(row) ^ 0x5A5A);
    Job job(Job::Kind(kind), transfer::stepsFor(Job::Kind(kind), rows), drive.guardedLink());
    job.verify = true;
    job.eeprom = [] { return true; };
    drive.spoilt = { spoilt.begin(), spoilt.end() };
    drive.doubtAt = { doubtAt.begin(), doubtAt.end() };
    drive.doubtAfter = { doubtAfter.begin(), doubtAfter.end() };
    // Keyed by step, so a second report of the same step is caught.
    std::map<int, int> reported; // step: value
    QStringList twice;
    const auto record = [&](int step, const ReadResult &result) {
        QVERIFY(result.ok);
        // emplace fails for a step already reported, and that step is listed as reported twice.
        if (!reported.emplace(step, result.values.first()).second)
            twice << QString::number(step);
    };
    job.onRead = record;
    job.onVerified = [&](int step, const ReadResult &result, bool matches) {
        // A verify result must match, and it is recorded like a read.
        QVERIFY(matches);
        record(step, result);
    };
    const Job::Summary summary = job.run();
    QCOMPARE(summary.end, transfer::End::Completed);
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QLatin1Char(' '))));
    // All forty steps are reported exactly once, each with the drive's value and none 1000 too
    // high.
    QCOMPARE(int(reported.size()), int(addresses.size()));
    for (const auto &[step, value] : reported)
        QCOMPARE(value, int(drv::parameterAddress(job.steps()[std::size_t(step)].parameter) ^ 0x5A5A));
    // The line was awaited before a doubtful read was repeated.
    QVERIFY(drive.quietWaits > 0);
}

void TestTransfer::lineThatNeverClearsEndsTheTransfer_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("download") << int(Job::Kind::Download);
    QTest::newRow("compare") << int(Job::Kind::Compare);
}

// Another device that never stops: no read can be confirmed. The transfer
// ends saying so and reports no value read.
void TestTransfer::lineThatNeverClearsEndsTheTransfer()
{
    QFETCH(int, kind);
    const std::vector<std::uint16_t> addresses = run(0xF000, 20);
    FakeDrive drive;
    for (std::uint16_t a : addresses)
        drive.registers[a] = a;
    // Every read sees a frame nobody asked for, so no read can be confirmed.
    drive.alwaysDoubtful = true;
    Job job(Job::Kind(kind), transfer::stepsFor(Job::Kind(kind), rowsAt(addresses, true)), drive.guardedLink());
    int reported = 0;
    job.onRead = [&reported](int, const ReadResult &) { ++reported; };
    const Job::Summary summary = job.run();
    QCOMPARE(summary.end, transfer::End::LineShared);
    QCOMPARE(reported, 0);
    QVERIFY(transfer::summaryText(Job::Kind(kind), summary, job.total())
                .endsWith(QStringLiteral(": another device is talking on the line")));
    // One wait for a quiet line per try: after confirmReads tries the transfer gives up.
    QCOMPARE(drive.quietWaits, transfer::settings().confirmReads);
}

void TestTransfer::repeatedAnswersGiveNoWrongValue_data()
{
    QTest::addColumn<int>("repeatMs");
    QTest::newRow("5 ms") << 5;
    QTest::newRow("20 ms") << 20;
    QTest::newRow("50 ms") << 50;
}

// Every answer comes again G ms later (a repeating converter on the line),
// on a line with the time of a real 9600 baud line: the Download gives the
// drive's value of every parameter it reports, and ends complete or saying
// that another device talks on the line.
void TestTransfer::repeatedAnswersGiveNoWrongValue()
{
    QFETCH(int, repeatMs);
    const DRV_code_list &all = *DRV_profile_for(QStringLiteral("RB650M"), QStringLiteral("en"))->DRV_code;
    // Two groups of the drive are enough to meet every kind of block.
    DRV_code_list rows;
    for (const DRV_code &row : all) {
        // The low byte of GroupAddr picks groups F0 and F1.
        if ((row.GroupAddr & 0xFF) == 0xF0 || (row.GroupAddr & 0xFF) == 0xF1)
            rows.push_back(row);
    }
    sim::SimulatedDrive drive(*DRV_profile_for(QStringLiteral("RB650M"), QStringLiteral("en")), 1);
    QVERIFY(drive.start());
    drive.setDynamics(false);
    // Line time of a default LineSettings; the relay gives the 9600 baud timing.
    drive.setLineTime(sim::LineSettings {});
    // The relay sits between master and drive and sends each answer again repeatMs later.
    fixture::LineRelay relay(drive.devicePath(), { 9600, std::chrono::milliseconds(repeatMs) });
    const QString started = relay.start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    Modbusini = { relay.devicePath(), 9600, 8, QStringLiteral("N"), 1, 1 };
    Modbusini.wireCheck = WireCheck::On;
    const auto [master, error] = modbusinit();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    Job::Summary summary;
    const std::vector<int> values = download(rows, transfer::Link::current(), &summary);
    // The relay must have sent repeats for the run to mean anything.
    QVERIFY(relay.repeatsSent() > 0);
    QStringList wrong;
    int reported = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows that are not parameters, and values not reported, are skipped; only reported values
        // are checked.
        if (rows[i].FirstMenu || values[i] < 0)
            continue;
        ++reported;
        const std::uint16_t address = drv::parameterAddress(rows[i]);
        if (values[i] != int(drive.registerValue(address).value()))
            wrong << QStringLiteral("0x%1: %2").arg(address, 4, 16, QLatin1Char('0')).arg(values[i]);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    QVERIFY2(summary.end == transfer::End::Completed || summary.end == transfer::End::LineShared,
        qPrintable(summary.message));
    // On a complete run every step done was reported, so none failed.
    if (summary.end == transfer::End::Completed)
        QCOMPARE(reported, summary.done);
    // A copy that comes while the next request is on the wire, or that
    // cannot answer it for its length, costs nothing.
    if (repeatMs == 5)
        QCOMPARE(summary.end, transfer::End::Completed);
}

void TestTransfer::driveAnsweringJustAfterTheTimeoutGivesEveryValue_data()
{
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<int>("delayPercent"); // of the response time-out
    QTest::newRow("single reads, 1.05 times the time-out") << 1 << 105;
    QTest::newRow("single reads, 1.5 times the time-out") << 1 << 150;
    QTest::newRow("block reads, 1.05 times the time-out") << 16 << 105;
    QTest::newRow("block reads, 1.5 times the time-out") << 16 << 150;
}

// The first request times out, its answer comes late and the master waits
// longer from then on: tried again, the first parameter is read too.
void TestTransfer::driveAnsweringJustAfterTheTimeoutGivesEveryValue()
{
    QFETCH(int, blockSize);
    QFETCH(int, delayPercent);
    transfer::settings().blockSize = blockSize;
    const auto timeout = 100ms;
    // startDrive runs while the time-out is 100 ms, the time the reply delay is measured against.
    // It is then put back to the 1000 ms of initTestCase, since cleanup does not reset it.
    linkTimings().responseTimeout = timeout;
    startDrive();
    linkTimings().responseTimeout = 1000ms;
    // The drive answers 105 or 150 ms after each request, past that time-out.
    m_drive->setReplyDelay(timeout * delayPercent / 100);
    const DRV_data *profile = DRV_profile_for(QStringLiteral("RB650M"), QStringLiteral("en"));
    std::vector<Job::Step> steps = transfer::stepsFor(Job::Kind::Download, *profile->DRV_code);
    // Only the first six steps, enough to see the first one read again.
    steps.resize(6);
    Job job(Job::Kind::Download, steps, transfer::Link::current());
    int good = 0;
    job.onRead = [&](int step, const ReadResult &result) {
        const auto address = drv::parameterAddress(job.steps()[std::size_t(step)].parameter);
        // Counted as good only when the step's values equal the drive's register, one value each.
        if (result.ok && result.values == QList<std::uint16_t> { *m_drive->registerValue(address) })
            ++good;
    };
    const Job::Summary summary = job.run();
    QCOMPARE(summary.end, transfer::End::Completed);
    QCOMPARE(summary.failed, 0);
    // Every one of the six steps gave the drive's value.
    QCOMPARE(good, int(steps.size()));
}

QTEST_GUILESS_MAIN(TestTransfer)
#include "tst_transfer.moc"
