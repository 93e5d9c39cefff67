/*
 * Checks the parameter-file functions: writeParameterFile turns a row table into bytes,
 * readParameterFile parses bytes into key/value pairs, mergeParameterFile copies those pairs into
 * a table, and loadParameterFileBytes and saveParameterFileBytes move bytes between disk and
 * memory. Each test builds a fresh table from the fixture's table() and sets values through give.
 * It then compares the result with exact expected bytes, with a second regex-based reading of the
 * format, or with what is left in a QTemporaryDir. Save tests change process-wide state (signal
 * handling, file size limit, umask, effective user) and put it back before checking. Saves that
 * must fail or die run in a forked child.
 */
#include "list_fixture.h"
#include "param_file.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace fixture;
using ValueList = QList<QPair<int, int>>;

namespace {

// Sets a row's value and marks it valid, the pair of fields the writer and merger look at; index
// is a fixture row constant.
void give(DRV_code_list &rows, int index, std::uint16_t value)
{
    rows[static_cast<std::size_t>(index)].CurrentValue = value;
    rows[static_cast<std::size_t>(index)].CurrentValueValid = true;
}

// A file that cannot be opened reads as an empty array, so a missing file compares unequal to any
// expected content.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The format as a second, independent reading: "key=digits" per line, each
// ended by CR LF or LF.
ParameterFileValues oracle(const QByteArray &bytes)
{
    // \z anchors at the very end, so a piece still holding a lone CR or a trailing blank does not
    // match; the key part may be empty, as in "=5".
    static const QRegularExpression line(QStringLiteral("^([^=]*)=([0-9]+)\\z"));
    // Splitting only on LF with an optional CR before it makes CR LF and LF both end lines, while
    // a lone CR stays inside the line text.
    static const QRegularExpression lineEnd(QStringLiteral("\\r?\\n"));
    ParameterFileValues values;
    for (const QString &text : QString::fromLatin1(bytes).split(lineEnd)) {
        const auto match = line.match(text);
        // Any value of 18 or more digits is dropped, even one with leading zeros; this also stops
        // an overflowing toULongLong, which gives 0, from passing the 65535 check. For example,
        // "0010" gives 10, while "65536" is dropped.
        if (match.hasMatch() && match.captured(2).toULongLong() <= 65535 && match.captured(2).size() < 18)
            values.insert(match.captured(1).toLatin1(), static_cast<std::uint16_t>(match.captured(2).toUInt()));
    }
    return values;
}

// Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type
// bits; a failed stat gives 0.
mode_t permissionBits(const QString &path)
{
    struct stat st { };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

void setPermissionBits(const QString &path, mode_t mode)
{
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// The test as a user without special rights: a program run by root may
// write any file, so permissions are tried as "nobody".
class AsPlainUser {
public:
    // Only a root process switches; any other user runs the tests as itself. The group is set
    // first, because once the effective user is no longer root it may not change the group.
    AsPlainUser()
    {
        if (::geteuid() == 0)
            m_switched = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~AsPlainUser()
    {
        // Root rights come back through seteuid first, since only then may setegid(0) succeed;
        // failures are ignored because a destructor has no way to report them.
        if (m_switched) {
            [[maybe_unused]] const int user = ::seteuid(0);
            [[maybe_unused]] const int group = ::setegid(0);
        }
    }

private:
    bool m_switched = false;
};

// The two texts differ only in the value for 0xF00E, so a test can tell which of them a file
// holds.
const QByteArray kOld("model=RX210\r\n0xF00E=60000\r\n");
const QByteArray kNew("model=RX210\r\n0xF00E=5000\r\n");

} // namespace

// Each private slot is a test that QTest runs, with its _data slot supplying the rows.
class TestParamFile : public QObject {
    Q_OBJECT

private slots:
    void writesExactFormat_data();
    void writesExactFormat();
    void readerLines_data();
    void readerLines();
    void mergeKeepsUnnamedRowsAndMarksGroupRows();
    void saveThenOpenRestoresSameValues();
    void failedSaveKeepsOldFile();
    void saveThroughSymbolicLinkWritesItsTarget_data();
    void saveThroughSymbolicLinkWritesItsTarget();
    void saveKeepsPermissionBits_data();
    void saveKeepsPermissionBits();
    void newFileTakesTheProcessMask_data();
    void newFileTakesTheProcessMask();
    void saveWithLongFileName();
    void saveRespectsWritePermission_data();
    void saveRespectsWritePermission();
    void pipesAndDevicesAreRefusedAtOnce();
    void readsOnlyWholeLinesOfFirst100000Bytes();
    void randomFilesReadAsTheFormatSays();
    void inPlaceSaveOverLimitKeepsOldContents();
    void killedSaveLeavesNoTemporaryAfterNextSave();
    void fifoHeldByReaderIsLeftAlone();
    void cutInsideValueAtLimitIsNotRead();
};

void TestParamFile::writesExactFormat_data()
{
    QTest::addColumn<ValueList>("values");
    QTest::addColumn<QByteArray>("bytes");

    // With no row valid, only the model line is written.
    QTest::newRow("nothing held") << ValueList {} << QByteArray("model=RX210\r\n");
    // Values given out of order come out in table order; 0xFC18 is written unsigned, as 64536.
    // G_F1 is given a value but does not appear.
    QTest::newRow("table order, raw values, group rows left out")
        << ValueList { { A1_05, 0xFC18 }, { P0_14, 60000 }, { G_F1, 3 }, { PP_00, 0 }, { C1_70, 65535 } }
        << QByteArray("model=RX210\r\n0xF00E=60000\r\n0x1F00=0\r\n0xA105=64536\r\n0xC146=65535\r\n");
}

void TestParamFile::writesExactFormat()
{
    QFETCH(ValueList, values);
    QFETCH(QByteArray, bytes);
    // A fresh table per row means that values from earlier rows cannot leak in.
    DRV_code_list rows = table();
    for (const auto &[index, value] : values)
        give(rows, index, static_cast<std::uint16_t>(value));
    QCOMPARE(writeParameterFile(rows), bytes);
}

void TestParamFile::readerLines_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    // Each row is a whole file, judged only by what it leaves in P0_14's row, the row that key
    // 0xF00E reaches.
    QTest::newRow("plain") << QByteArray("model=RX210\r\n0xF00E=60000\r\n") << true << 60000;
    QTest::newRow("last line without CR LF") << QByteArray("model=RX210\r\n0xF00E=5") << true << 5;
    QTest::newRow("later line wins") << QByteArray("0xF00E=5\r\n0xF00E=7\r\n") << true << 7;
    QTest::newRow("leading zeros are decimal") << QByteArray("0xF00E=0010\r\n") << true << 10;
    QTest::newRow("65535") << QByteArray("0xF00E=65535\r\n") << true << 65535;
    QTest::newRow("65536 is too big") << QByteArray("0xF00E=65536\r\n") << false << 0;
    QTest::newRow("70000 is too big") << QByteArray("0xF00E=70000\r\n") << false << 0;
    QTest::newRow("above 32 bits") << QByteArray("0xF00E=4294967301\r\n") << false << 0;
    // A rejected line is skipped rather than clearing a value taken from an earlier line.
    QTest::newRow("too big does not undo an earlier line") << QByteArray("0xF00E=9\r\n0xF00E=65536\r\n") << true << 9;
    QTest::newRow("lower-case key") << QByteArray("0xf00e=5\r\n") << false << 0;
    QTest::newRow("key of another width") << QByteArray("0xF00E0=5\r\n") << false << 0;
    QTest::newRow("blank before the key") << QByteArray(" 0xF00E=5\r\n") << false << 0;
    QTest::newRow("negative value") << QByteArray("0xF00E=-5\r\n") << false << 0;
    QTest::newRow("plus sign") << QByteArray("0xF00E=+5\r\n") << false << 0;
    QTest::newRow("trailing blank") << QByteArray("0xF00E=5 \r\n") << false << 0;
    QTest::newRow("hexadecimal value") << QByteArray("0xF00E=0x10\r\n") << false << 0;
    QTest::newRow("empty value") << QByteArray("0xF00E=\r\n") << false << 0;
    QTest::newRow("three pieces") << QByteArray("0xF00E=5=6\r\n") << false << 0;
    QTest::newRow("no separator") << QByteArray("0xF00E\r\n") << false << 0;
    QTest::newRow("LF line ends") << QByteArray("model=RX210\n0xF00E=5\n") << true << 5;
    QTest::newRow("LF and CR LF mixed") << QByteArray("model=RX210\n0xF00E=5\r\n0xF00E=6\n") << true << 6;
    // CR alone does not split the line, so the text is one line holding "5\r0xF00E=6", and it is
    // not a valid value.
    QTest::newRow("CR alone ends no line") << QByteArray("0xF00E=5\r0xF00E=6\r\n") << false << 0;
    QTest::newRow("CR alone") << QByteArray("0xF00E=5\r") << false << 0;
}

void TestParamFile::readerLines()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, valid);
    QFETCH(int, value);
    // Rows marked invalid also expect the value 0 that table() starts with, showing that a
    // rejected line writes nothing.
    DRV_code_list rows = table();
    mergeParameterFile(rows, readParameterFile(file));
    QCOMPARE(rows[P0_14].CurrentValueValid, valid);
    QCOMPARE(int(rows[P0_14].CurrentValue), value);
}

void TestParamFile::mergeKeepsUnnamedRowsAndMarksGroupRows()
{
    DRV_code_list rows = table();
    give(rows, P0_16, 4000);
    give(rows, P0_14, 1);
    // The table already holds values for P0_16 and P0_14; only keys present in the file may change
    // them.
    const int merged
        = mergeParameterFile(rows, readParameterFile("model=RX210\r\n0xF100=2\r\n0xF00E=5000\r\n0xEE00=1\r\n"));
    QCOMPARE(merged, 3);
    QCOMPARE(rows[G_F1].CurrentValueValid, true);
    QCOMPARE(int(rows[G_F1].CurrentValue), 2);
    QCOMPARE(int(rows[P1_00].CurrentValue), 2);
    QCOMPARE(int(rows[P0_14].CurrentValue), 5000);
    QCOMPARE(int(rows[P0_16].CurrentValue), 4000);
    QVERIFY(rows[P0_16].CurrentValueValid);
    // P0_03 is in neither the table setup nor the file, so it stays invalid.
    QVERIFY(!rows[P0_03].CurrentValueValid);
}

void TestParamFile::saveThenOpenRestoresSameValues()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.txt"));
    DRV_code_list saved = table();
    // The values cover a small number, the unsigned extremes 0xFFF1 and 0x8001, and a zero, so
    // that a sign or width slip would show.
    give(saved, P0_03, 12);
    give(saved, P0_14, 60000);
    give(saved, A1_05, 0xFFF1);
    give(saved, PP_01, 0);
    give(saved, P7_29, 0x8001);
    QCOMPARE(saveParameterFileBytes(path, writeParameterFile(saved)), QString());

    DRV_code_list opened = table();
    QByteArray bytes;
    QString error;
    QVERIFY(loadParameterFileBytes(path, &bytes, &error));
    mergeParameterFile(opened, readParameterFile(bytes));
    for (std::size_t i = 0; i < saved.size(); ++i) {
        // Group rows are left out when writing, so they cannot be expected to come back.
        if (saved[i].FirstMenu)
            continue;
        QCOMPARE(opened[i].CurrentValueValid, saved[i].CurrentValueValid);
        QCOMPARE(opened[i].CurrentValue, saved[i].CurrentValue);
    }
    const QString again = dir.filePath(QStringLiteral("again.txt"));
    // Writing the reopened table again must give the same bytes, so the round trip is stable in
    // both directions.
    QCOMPARE(saveParameterFileBytes(again, writeParameterFile(opened)), QString());
    QCOMPARE(readAll(again), readAll(path));
    // The saved text must not start with a UTF-8 byte-order mark.
    QVERIFY(!readAll(path).startsWith("\xEF\xBB\xBF"));
}

void TestParamFile::failedSaveKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.txt"));
    const QByteArray old("model=RX210\r\n0xF00E=60000\r\n");
    writeAll(path, old);
    DRV_code_list rows = table();
    // Giving every row a value makes the new text far longer than the 20-byte limit set below.
    for (int i = 0; i < RowCount; ++i)
        give(rows, i, 1234);

    // A file size limit below the new text makes the write fail part-way.
    std::signal(SIGXFSZ, SIG_IGN);
    // The old limits are kept so that they can be restored at once; later writes in this test,
    // such as readAll's reads and QTemporaryDir's cleanup, then run without the 20-byte cap.
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 20;
    setrlimit(RLIMIT_FSIZE, &small);
    const QString error = saveParameterFileBytes(path, writeParameterFile(rows));
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(!error.isEmpty());
    QCOMPARE(readAll(path), old);
    // Only set.txt may remain, so a failed save must not leave a partly written temporary beside
    // it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { QStringLiteral("set.txt") });
}

void TestParamFile::saveThroughSymbolicLinkWritesItsTarget_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("linkText");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("targetExists");
    // Columns: where the link is made, the text stored in it (relative to the link's directory),
    // the file it should lead to, and whether that file exists first.
    QTest::newRow("link beside its target") << "set.txt"
                                            << "real.txt"
                                            << "real.txt" << true;
    QTest::newRow("relative link into a directory") << "set.txt"
                                                    << "sub/real.txt"
                                                    << "sub/real.txt" << true;
    QTest::newRow("link from a directory") << "sub/set.txt"
                                           << "../real.txt"
                                           << "real.txt" << true;
    // A dangling link: the save has to create new.txt through it.
    QTest::newRow("link to a file not yet made") << "set.txt"
                                                 << "new.txt"
                                                 << "new.txt" << false;
    // In this case the link text is "middle.txt", which is made a second link to real.txt further
    // down.
    QTest::newRow("chain of two links") << "set.txt"
                                        << "middle.txt"
                                        << "real.txt" << true;
}

void TestParamFile::saveThroughSymbolicLinkWritesItsTarget()
{
    QFETCH(QString, link);
    QFETCH(QString, linkText);
    QFETCH(QString, target);
    QFETCH(bool, targetExists);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    if (targetExists)
        writeAll(dir.filePath(target), kOld);
    QVERIFY(QFile::link(linkText, dir.filePath(link)));
    if (linkText == QLatin1String("middle.txt"))
        QVERIFY(QFile::link(target, dir.filePath(linkText)));

    QCOMPARE(saveParameterFileBytes(dir.filePath(link), kNew), QString());
    // After the save the link must still be a link with unchanged text; replacing it with a plain
    // file would break both checks.
    QVERIFY(QFileInfo(dir.filePath(link)).isSymLink());
    // readlink does not add a terminator; the zeroed buffer and the size minus one keep the text
    // terminated.
    char text[256] = {};
    QVERIFY(::readlink(QFile::encodeName(dir.filePath(link)).constData(), text, sizeof text - 1) > 0);
    QCOMPARE(QString::fromLocal8Bit(text), linkText);
    QVERIFY(!QFileInfo(dir.filePath(target)).isSymLink());
    QCOMPARE(readAll(dir.filePath(target)), kNew);
}

void TestParamFile::saveKeepsPermissionBits_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0600") << 0600;
    QTest::newRow("0640") << 0640;
    QTest::newRow("0664") << 0664;
    QTest::newRow("0604") << 0604;
}

void TestParamFile::saveKeepsPermissionBits()
{
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.txt"));
    writeAll(path, kOld);
    setPermissionBits(path, mode_t(mode));
    QCOMPARE(saveParameterFileBytes(path, kNew), QString());
    QCOMPARE(readAll(path), kNew);
    QCOMPARE(int(permissionBits(path)), mode);
}

// Each expected mode is 0666 with the mask's bits removed, for example 0666 & ~022 = 0644.
void TestParamFile::newFileTakesTheProcessMask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    QTest::newRow("022") << 022 << 0644;
    QTest::newRow("077") << 077 << 0600;
    QTest::newRow("002") << 002 << 0664;
}

void TestParamFile::newFileTakesTheProcessMask()
{
    QFETCH(int, mask);
    QFETCH(int, mode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.txt"));
    // The process mask is restored right after the save and before any check can return early.
    const mode_t saved = ::umask(mode_t(mask));
    const QString error = saveParameterFileBytes(path, kNew);
    ::umask(saved);
    QCOMPARE(error, QString());
    QCOMPARE(int(permissionBits(path)), mode);
}

void TestParamFile::saveWithLongFileName()
{
    QTemporaryDir dir;
    // 246 'p's plus ".txt" make 250 characters, close to the usual 255-byte name limit, so any
    // longer name made from it would not fit.
    const QString name = QString(246, QLatin1Char('p')) + QStringLiteral(".txt");
    QCOMPARE(name.size(), 250);
    const QString path = dir.filePath(name);
    QCOMPARE(saveParameterFileBytes(path, kOld), QString());
    QCOMPARE(saveParameterFileBytes(path, kNew), QString());
    QCOMPARE(readAll(path), kNew);
    // Hidden entries are listed too, so no leftover temporary can escape the check.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { name });
}

void TestParamFile::saveRespectsWritePermission_data()
{
    QTest::addColumn<int>("directoryMode");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<bool>("saved");
    // Columns: directory mode, file mode, and whether the save should succeed; a 0555 directory
    // allows no new file beside the target.
    QTest::newRow("read-only file in an open directory") << 0777 << 0444 << false;
    QTest::newRow("writable file in a closed directory") << 0555 << 0666 << true;
    QTest::newRow("writable file in an open directory") << 0777 << 0666 << true;
}

// A file the user may not write is refused, as truncating it would be,
// rather than replaced; a file he may write is saved even where no new
// file can be made beside it.
void TestParamFile::saveRespectsWritePermission()
{
    QFETCH(int, directoryMode);
    QFETCH(int, fileMode);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.txt"));
    writeAll(path, kOld);
    setPermissionBits(path, mode_t(fileMode));
    // The directory mode is set after the file mode, since changing the file needs no directory
    // write right.
    setPermissionBits(dir.path(), mode_t(directoryMode));
    QString error;
    {
        // The scope ends the plain-user switch before the directory is reopened, since "nobody"
        // could not chmod it back.
        AsPlainUser user;
        error = saveParameterFileBytes(path, kNew);
    }
    // The directory is reopened before any check, so QTemporaryDir can still remove its contents
    // if a check fails.
    setPermissionBits(dir.path(), 0700);
    QCOMPARE(error.isEmpty(), saved);
    QCOMPARE(readAll(path), saved ? kNew : kOld);
    // Whether the save is refused or done, the file keeps its own mode.
    QCOMPARE(int(permissionBits(path)), fileMode);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { QStringLiteral("set.txt") });
}

// Opening a pipe or a device fails at once instead of waiting for data
// that may never come; saving does not replace one with a file.
void TestParamFile::pipesAndDevicesAreRefusedAtOnce()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    // A writer is kept open so that a reader that did wait could be let go.
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
    QVERIFY(writer >= 0);
    QByteArray bytes;
    QString error;
    // The load runs on another thread so this one can time it instead of hanging.
    auto loading = std::async(std::launch::async, [&] { return loadParameterFileBytes(fifo, &bytes, &error); });
    const bool prompt = loading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    ::close(writer);
    const bool loaded = loading.get();
    QVERIFY(prompt);
    QVERIFY(!loaded);
    QVERIFY(!error.isEmpty());

    // /dev/zero never ends, so reading it as a file would not stop on its own.
    QVERIFY(!loadParameterFileBytes(QStringLiteral("/dev/zero"), &bytes, &error));
    QVERIFY(!error.isEmpty());

    QVERIFY(!saveParameterFileBytes(fifo, kNew).isEmpty());
    // The FIFO must still exist and must not have been replaced by a regular file.
    QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
}

void TestParamFile::readsOnlyWholeLinesOfFirst100000Bytes()
{
    QByteArray bytes("model=RX210\r\n0xF00E=5\r\n");
    const QByteArray filler("0xEEEE=1\r\n");
    // Filler lines of 10 bytes are added while one more still fits in limit minus 4; the 'x'
    // padding then fills up to exactly limit minus 4.
    while (bytes.size() + filler.size() <= kParameterFileReadLimit - 4)
        bytes += filler;
    // The padded line is not a valid key line, so it adds nothing to the values read.
    bytes += QByteArray(kParameterFileReadLimit - 4 - bytes.size(), 'x') + "\r\n";
    QCOMPARE(bytes.size(), kParameterFileReadLimit - 2);
    bytes += "0xF010=12345\r\n"; // cut at the limit: "0x" is inside, the rest is not
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.txt"));
    writeAll(path, bytes);

    QByteArray read;
    QString error;
    QVERIFY(loadParameterFileBytes(path, &read, &error));
    const ParameterFileValues values = readParameterFile(read);
    QCOMPARE(values.value("0xF00E"), std::uint16_t(5));
    QVERIFY(!values.contains("0xF010"));
    // The loader must stop at the last whole line, so the cut piece "0x" is not read as a key
    // either.
    QVERIFY(!values.contains("0x"));
}

void TestParamFile::randomFilesReadAsTheFormatSays()
{
    const QList<QByteArray> pieces = { "0x", "F00E", "f00e", "A105", "=", "=", "5", "60000", "65535", "65536",
        "4294967296", "007", "-", " ", "\r\n", "\r\n", "\n", "\r", "model=RX210", "x" };
    // A fixed seed makes every run draw the same files, so a failure can be repeated.
    QRandomGenerator random(20261216);
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        // bounded(1, 30) gives 1 to 29 pieces per file.
        const int count = random.bounded(1, 30);
        for (int i = 0; i < count; ++i)
            bytes += pieces[random.bounded(pieces.size())];
        QCOMPARE(readParameterFile(bytes), oracle(bytes));
    }
    for (int round = 0; round < 300; ++round) {
        // Up to 199 random bytes per round; these rounds check nothing, and only need reading and
        // merging arbitrary bytes to finish without crashing.
        QByteArray noise(random.bounded(0, 200), Qt::Uninitialized);
        for (char &c : noise)
            c = static_cast<char>(random.bounded(256));
        DRV_code_list rows = table();
        mergeParameterFile(rows, readParameterFile(noise));
    }
}

namespace {

// Runs `save` in a child process under a file size limit of `limit` bytes;
// `ignoreLimit` keeps the child alive when the limit is reached (the write
// fails), else the limit kills it as it kills a real process. Returns the
// child's exit status as waitpid gives it.
int saveInChild(qint64 limit, bool ignoreLimit, const std::function<bool()> &save)
{
    // The limit and signal setting change only in the child, so the test process keeps its own.
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, ignoreLimit ? SIG_IGN : SIG_DFL);
        rlimit small {};
        getrlimit(RLIMIT_FSIZE, &small);
        // Only the soft limit is lowered; the hard limit read back by getrlimit stays, so
        // setrlimit is allowed.
        small.rlim_cur = rlim_t(limit);
        setrlimit(RLIMIT_FSIZE, &small);
        ::_exit(save() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

QByteArray bigSet()
{
    // 400 lines with keys 0xF100 to 0xF28F, each 14 bytes, plus 13 for the model line make 5613
    // bytes, far beyond the 1000-byte limit used with it.
    QByteArray bytes("model=RX210\r\n");
    for (int a = 0; a < 400; ++a)
        bytes += "0xF" + QByteArray::number(0x100 + a, 16).toUpper() + "=12345\r\n";
    return bytes;
}

} // namespace

// A save in place (no new file may be made beside the target) on a full disk
// or over a size limit refuses the save and keeps the old contents.
void TestParamFile::inPlaceSaveOverLimitKeepsOldContents()
{
    // AsPlainUser only switches away from root, and as root the write checks would not hold.
    if (::geteuid() != 0)
        QSKIP("needs to switch to a plain user");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.txt"));
    writeAll(path, kOld);
    setPermissionBits(path, 0666);
    // The read-only directory means the save can only write the file itself, in place.
    setPermissionBits(dir.path(), 0555);
    const int status = saveInChild(1000, true, [&] {
        // The switch happens in the child, so the parent stays root and can restore the directory
        // mode.
        AsPlainUser user;
        return saveParameterFileBytes(path, bigSet()).isEmpty();
    });
    setPermissionBits(dir.path(), 0700);
    QVERIFY(WIFEXITED(status));
    // Exit status 1 means the save returned an error instead of being killed, since the child
    // ignores the size signal.
    QCOMPARE(WEXITSTATUS(status), 1);
    QCOMPARE(readAll(path), kOld);
}

// A save killed by the size limit leaves its temporary file; the next save
// of that file removes it.
void TestParamFile::killedSaveLeavesNoTemporaryAfterNextSave()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.txt"));
    const QString other = dir.filePath(QStringLiteral("other.txt"));
    writeAll(path, kOld);
    writeAll(other, kOld);
    // With the default action, reaching the limit kills the child before the save can clean up.
    const int status = saveInChild(1000, false, [&] { return saveParameterFileBytes(path, bigSet()).isEmpty(); });
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGXFSZ);
    QCOMPARE(readAll(path), kOld);
    const QDir::Filters files = QDir::Files | QDir::Hidden;
    // Three entries: set.txt, other.txt and the temporary the killed save left.
    QCOMPARE(QDir(dir.path()).entryList(files).size(), 3); // the temporary is left behind
    // Saving another file leaves it; saving this one removes it.
    QCOMPARE(saveParameterFileBytes(other, kNew), QString());
    QCOMPARE(QDir(dir.path()).entryList(files).size(), 3);
    QCOMPARE(saveParameterFileBytes(path, kNew), QString());
    QCOMPARE(
        QDir(dir.path()).entryList(files), (QStringList { QStringLiteral("other.txt"), QStringLiteral("set.txt") }));
    QCOMPARE(readAll(path), kNew);
}

// Opened for writing, a FIFO with a reader would take the bytes; it is
// refused before anything is written to it.
void TestParamFile::fifoHeldByReaderIsLeftAlone()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    // O_NONBLOCK lets the read end open without a writer, so the FIFO has a reader while the save
    // runs.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    QVERIFY(!saveParameterFileBytes(fifo, kNew).isEmpty());
    char byte = 0;
    // With nothing written the non-blocking read gives 0 or -1, never a byte.
    const ssize_t got = ::read(reader, &byte, 1);
    ::close(reader);
    QVERIFY(got <= 0);
    QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    // QDir::System is included so that the FIFO itself is listed and any other entry would show.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList { "pipe.txt" });
}

void TestParamFile::cutInsideValueAtLimitIsNotRead()
{
    QByteArray bytes("model=RX210\r\n");
    const QByteArray filler("0xEEEE=1\r\n");
    // Lines are added up to limit minus 9, and the padding line is sized so that "0xF010=12"
    // starts exactly there, which the check below confirms.
    while (bytes.size() + filler.size() <= kParameterFileReadLimit - 9)
        bytes += filler;
    bytes += QByteArray(kParameterFileReadLimit - 9 - bytes.size() - 2, 'x') + "\r\n";
    bytes += "0xF010=12345\r\n"; // the limit falls after "0xF010=12"
    QCOMPARE(bytes.indexOf("0xF010=12"), kParameterFileReadLimit - 9);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.txt"));
    writeAll(path, bytes);
    QByteArray read;
    QString error;
    QVERIFY(loadParameterFileBytes(path, &read, &error));
    // Reading the cut line would give the key with the wrong value 12, so the whole line must be
    // dropped.
    QVERIFY(!readParameterFile(read).contains("0xF010"));
    // The loaded bytes end at the last complete line, not at the limit.
    QVERIFY(read.endsWith("\r\n"));
}

// Builds main so that running the binary runs every slot of TestParamFile.
QTEST_MAIN(TestParamFile)
#include "tst_param_file.moc"
