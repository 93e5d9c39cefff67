// vfd-sim and vfdctl against each other, as an engineer runs them.
#include "cli_fixture.h"
#include "line_relay.h"

#include "catalogue.h"
#include "drv_rules.h"
#include "modbus.h"
#include "simulated_drive.h"

#include <QtTest>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <modbus/modbus.h>

#include <atomic>
#include <thread>

// Qt Test runs these private slots in the order they are declared, and runs cleanup after every
// test function and every data row. Each test starts vfdctl as a separate process through the
// fixture, then checks its exit code, standard output and standard error as plain text. The codes
// seen here are 0 for success, 1 for a link or drive failure, 2 for a usage error or a busy port,
// and 3 when the port disappears.
class TestLinkCli : public QObject {
    Q_OBJECT

private slots:
    // Stops the vfd-sim held in m_sim, so no row inherits a simulator, or its device, from an
    // earlier row.
    void cleanup();
    void readAndWrite();
    void firstRequestAfterTheDeviceLineIsAnswered_data();
    void firstRequestAfterTheDeviceLineIsAnswered();
    void optionsBeforeTheCommand();
    void usageErrors_data();
    void usageErrors();
    void usageErrorTexts_data();
    void usageErrorTexts();
    void lateAnswerIsNotTakenByTheNextRun();
    void linkErrors_data();
    void linkErrors();
    void failuresNameThePortAndTheDrive_data();
    void failuresNameThePortAndTheDrive();
    void simulatorOptions_data();
    void simulatorOptions();
    void pollPrintsWhatChanges();
    void everyDisplayName_data();
    void everyDisplayName();
    void portsEndWithTheSimulatedDrive();
    void inProcessSimulatedDrive_data();
    void inProcessSimulatedDrive();
    void simulatorEndsOnSigterm();
    void parameterSetCommands();
    void uploadRefusesBeforeWriting_data();
    void uploadRefusesBeforeWriting();
    void uploadKeepsCommunicationParameters();
    void partOfASetEditedOnLinux();
    void diffOfTwoFiles_data();
    void diffOfTwoFiles();
    void downloadFromRefusingDrives_data();
    void downloadFromRefusingDrives();
    void transferUsageErrors_data();
    void transferUsageErrors();

    void scanFindsTheDrive_data();
    void scanFindsTheDrive();
    void traceShowsTheFrames_data();
    void traceShowsTheFrames();
    void secondRunOnABusyPortIsRefused();
    void lockFolderFromTheEnvironment();
    void portWithoutPermissionNamesItsGroup();
    void pollEndsWhenThePortIsGone();
    void pollEndsWhenTheNodeVanishes();
    void instantSlaveOnAVirtualPort_data();
    void instantSlaveOnAVirtualPort();
    void repeatedAnswersNeverGiveAWrongBackup_data();
    void repeatedAnswersNeverGiveAWrongBackup();
    void repeatedAnswersNeverShowAWrongValue_data();
    void repeatedAnswersNeverShowAWrongValue();
    void helpIsNoError_data();
    void helpIsNoError();
    void pollWatchWritesNothing();
    void stationAbove32();

private:
    // An empty list starts vfd-sim with its defaults, which the tests use as station 1 at 9600
    // 8N1. The result is the device path for --port. Tests check that it is non-empty or begins
    // with '/' before relying on it.
    QString startSimulator(const QStringList &arguments = {});
    using Run = clifixture::Run;
    // Uses the fixture's default time limit. The repeated-answer tests call clifixture::vfdctl
    // directly so they can pass 120000 ms instead.
    Run vfdctl(const QStringList &arguments);

    // The vfd-sim process of the current row. Tests that end it themselves
    // (simulatorEndsOnSigterm, pollEndsWhenThePortIsGone) work on this same pointer that cleanup
    // later stops.
    std::unique_ptr<QProcess> m_sim;
};

namespace {

// An RB650M whose values stay as they are set, with the time of a real
// line, for a relay to stand in front of; null when it does not start.
std::unique_ptr<sim::SimulatedDrive> stillDrive()
{
    // Called before a model is asked for by name, the same way pollEndsWhenTheNodeVanishes does
    // it.
    DRV_catalogue_init();
    auto drive = sim::SimulatedDrive::forModel(QStringLiteral("RB650M"));
    // An unknown model and a failed start both give null. Callers QVERIFY the pointer, so the test
    // fails instead of dereferencing it.
    if (!drive || !drive->start())
        return nullptr;
    // With dynamics off, registers keep exactly what was set. That is why the repeated-answer
    // tests can compare a backup or a poll line with registerValue afterwards.
    drive->setDynamics(false);
    // The default LineSettings paces answers like a wire, so the relay placed in front of this
    // drive sees timed frames rather than instant ones.
    drive->setLineTime(sim::LineSettings {});
    return drive;
}

// An RTU slave of libmodbus's own on a pseudo-terminal that answers at once,
// as a software simulator or a device server's tty driver does: there is no
// wire, and nothing waits for one.
class InstantSlave {
public:
    // The stop flag is set first, so serve leaves its loop within one 50 ms poll. The thread is
    // joined before freeing the map it replies from and before closing the descriptor it reads.
    ~InstantSlave()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_map)
            modbus_mapping_free(m_map);
        if (m_slaveFd >= 0)
            ::close(m_slaveFd);
        if (m_masterFd >= 0)
            ::close(m_masterFd);
    }
    // The device to open; "" when the system has no pseudo-terminals.
    QString start(std::uint16_t address, std::uint16_t value)
    {
        // posix_openpt, grantpt and unlockpt give a usable pseudo-terminal pair. If any step
        // fails, start returns an empty string, which the test checks with QVERIFY.
        m_masterFd = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_masterFd < 0 || ::grantpt(m_masterFd) != 0 || ::unlockpt(m_masterFd) != 0)
            return {};
        const QString device = QString::fromLocal8Bit(::ptsname(m_masterFd));
        m_slaveFd = ::open(::ptsname(m_masterFd), O_RDWR | O_NOCTTY); // no hang-up between masters
        // Raw mode on the slave side passes request bytes unchanged: no line editing, no newline
        // translation, and no echo that vfdctl would read back as if it were an answer.
        termios raw {};
        ::tcgetattr(m_slaveFd, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(m_slaveFd, TCSANOW, &raw);
        // A holding-register table covers all 65536 addresses, so any address vfdctl asks for
        // exists. Each register holds the low byte of its own address: 0xF00E holds 0x0E = 14,
        // which instantSlaveOnAVirtualPort checks with address & 0xFF.
        m_map = modbus_mapping_new(0, 0, 0x10000, 0);
        for (int a = 0; a < 0x10000; ++a)
            m_map->tab_registers[a] = static_cast<std::uint16_t>(a & 0x00FF);
        // The one register under test gets its chosen value. The test passes 0x3000 and 3, where
        // the pattern alone would give 0.
        m_map->tab_registers[address] = value;
        // The thread starts last, after the table is filled, so serve never replies from a
        // half-built map.
        m_thread = std::thread([this] { serve(); });
        return device;
    }

private:
    void serve()
    {
        // The named device is never opened. modbus_set_socket below points the context at the pty
        // master, so libmodbus reads requests from, and writes replies to, the descriptor vfdctl's
        // frames arrive on.
        modbus_t *ctx = modbus_new_rtu("/dev/null", 9600, 'N', 8, 1);
        modbus_set_socket(ctx, m_masterFd);
        modbus_set_slave(ctx, 1);
        std::uint8_t request[MODBUS_RTU_MAX_ADU_LENGTH];
        while (!m_stop) {
            pollfd p { m_masterFd, POLLIN, 0 };
            // The 50 ms limit bounds how long the destructor waits after setting m_stop. A
            // timeout, an error or a wake-up without POLLIN goes back to check the flag.
            if (::poll(&p, 1, 50) <= 0 || !(p.revents & POLLIN))
                continue;
            // A read that yields no frame (length of 0 or less) sends no reply, and the loop goes
            // on, so one bad frame does not end the slave.
            const int length = modbus_receive(ctx, request);
            if (length > 0)
                modbus_reply(ctx, request, length, m_map);
        }
        // Only the context is freed here. Both descriptors are closed by the destructor after the
        // join.
        modbus_free(ctx);
    }

    // The master side, where requests are read and replies written. It is -1 until start succeeds,
    // and the destructor closes it only when it is not -1.
    int m_masterFd = -1;
    // The slave side, held open by this object for its whole life, as start's comment on the open
    // says.
    int m_slaveFd = -1;
    modbus_mapping_t *m_map = nullptr;
    std::thread m_thread;
    // Atomic because the test thread writes it in the destructor while serve reads it in its loop.
    std::atomic<bool> m_stop { false };
};

// The values of a parameter file by address.
std::map<int, int> fileValues(const QString &path)
{
    std::map<int, int> values;
    QFile file(path);
    // A file that cannot be opened gives an empty map. Callers check emptiness or size, so a
    // missing backup fails the test.
    if (!file.open(QIODevice::ReadOnly))
        return values;
    // Splitting on '\n' leaves a '\r' on each CRLF line. trimmed removes it, so CRLF and LF files
    // parse the same way.
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split('=');
        bool address = false, value = false;
        // Only lines with exactly one '=' count. The model header also has two parts, but "model"
        // is not a hexadecimal number, so the address check drops it.
        if (parts.size() == 2) {
            // Addresses are read as hexadecimal, the way the files write them, so "0xF00E" becomes
            // 61454. Values are decimal, and a repeated address keeps its last value.
            const int a = parts[0].toInt(&address, 16);
            const int v = parts[1].toInt(&value);
            if (address && value)
                values[a] = v;
        }
    }
    return values;
}

// A vfdctl that runs until it ends by itself or is ended, with its output.
struct Background {
    QProcess process;
    // Collects standard output across waits. Callers may append the rest after the process ends,
    // as pollEndsWhenThePortIsGone does.
    QString out;
    // Waits until standard output has a line containing `text`.
    bool waitForOutput(const QString &text)
    {
        // Reads in 200 ms slices for at most ten seconds overall. The text may appear anywhere in
        // the collected output, even split across reads. Returns false instead of failing, so
        // callers wrap it in QVERIFY.
        QElapsedTimer clock;
        clock.start();
        while (!out.contains(text) && clock.elapsed() < 10000) {
            process.waitForReadyRead(200);
            out += QString::fromUtf8(process.readAllStandardOutput());
        }
        return out.contains(text);
    }
};

} // namespace

// Passes m_sim so the fixture stores the started process where cleanup and the tests can reach it.
QString TestLinkCli::startSimulator(const QStringList &arguments)
{
    return clifixture::startSimulator(m_sim, arguments);
}

TestLinkCli::Run TestLinkCli::vfdctl(const QStringList &arguments)
{
    return clifixture::vfdctl(arguments);
}

void TestLinkCli::cleanup()
{
    clifixture::stopSimulator(m_sim);
}

// Writing -1 and reading back 65535 shows the register keeps 16 bits and read prints it unsigned.
// Reading "4096" reaches the register written as "0x1000", so decimal and hexadecimal addresses
// name the same register. A successful write prints nothing.
void TestLinkCli::readAndWrite()
{
    const QString device = startSimulator();
    QVERIFY(device.startsWith(QLatin1Char('/')));
    Run status = vfdctl({ "read", "0x3000", "--port", device });
    QCOMPARE(status.exitCode, 0);
    QCOMPARE(status.out, QStringLiteral("3\n"));
    Run write = vfdctl({ "write", "0x1000", "-1", "--port", device });
    QCOMPARE(write.exitCode, 0);
    QCOMPARE(write.out, QString());
    QCOMPARE(vfdctl({ "read", "4096", "--port", device }).out, QStringLiteral("65535\n"));
}

void TestLinkCli::firstRequestAfterTheDeviceLineIsAnswered_data()
{
    // Each row pairs vfd-sim options with the matching vfdctl line options. The empty lists test
    // the defaults named in the first row.
    QTest::addColumn<QStringList>("simulator");
    QTest::addColumn<QStringList>("line");
    QTest::newRow("9600 8N1") << QStringList {} << QStringList {};
    QTest::newRow("19200 8E1 on a timed line") << QStringList { "--line-time", "--baud", "19200", "--parity", "E" }
                                               << QStringList { "--baud", "19200", "--parity", "E" };
    QTest::newRow("115200 8N1 on a timed line")
        << QStringList { "--line-time", "--baud", "115200" } << QStringList { "--baud", "115200" };
}

// The device line is the simulated drive's word that it is ready: a request
// sent at once must be answered, every time.
void TestLinkCli::firstRequestAfterTheDeviceLineIsAnswered()
{
    QFETCH(QStringList, simulator);
    QFETCH(QStringList, line);
    // Ten fresh simulators per row, because a lost first request may happen only some of the time.
    // Each pass stops its simulator, so the next one opens a new device.
    for (int run = 0; run < 10; ++run) {
        const QString device = startSimulator(simulator);
        QVERIFY(device.startsWith(QLatin1Char('/')));
        // The 300 ms time-out gives a slow first answer no long grace, so a missed request shows
        // up as a failed run.
        const Run status = vfdctl(QStringList { "read", "0x3000", "--port", device, "--timeout", "300" } + line);
        QVERIFY2(status.exitCode == 0, qPrintable(QStringLiteral("run %1: %2").arg(run).arg(status.err)));
        QCOMPARE(status.out, QStringLiteral("3\n"));
        clifixture::stopSimulator(m_sim);
    }
}

// Options may come before the command, after it, or between the command and its address. Every
// form must give the same read.
void TestLinkCli::optionsBeforeTheCommand()
{
    const QString device = startSimulator();
    Run status = vfdctl({ "--port", device, "read", "0x3000" });
    QCOMPARE(status.exitCode, 0);
    QCOMPARE(status.out, QStringLiteral("3\n"));
    QCOMPARE(vfdctl({ "--port", device, "--baud", "9600", "write", "0x1000", "-1" }).exitCode, 0);
    Run mixed = vfdctl({ "--station", "1", "read", "--port", device, "4096" });
    QCOMPARE(mixed.exitCode, 0);
    QCOMPARE(mixed.out, QStringLiteral("65535\n"));
    // A port named like a command is still the port's value.
    QCOMPARE(vfdctl({ "--port", "read", "read", "0x3000" }).exitCode, 1);
}

void TestLinkCli::usageErrors_data()
{
    // Every row must fail as a usage error before any port is opened. Port "x" does not exist, so
    // a row that reached the link would exit 1 instead. 0x10000 is one past 16 bits, values run
    // from -32768 to 65535, and stations stop at 247.
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("write without value") << QStringList { "write", "0x1000", "--port", "x" };
    QTest::newRow("address beyond 16 bits") << QStringList { "read", "0x10000", "--port", "x" };
    QTest::newRow("value below -32768") << QStringList { "write", "0x1000", "-32769", "--port", "x" };
    QTest::newRow("value above 65535") << QStringList { "write", "0x1000", "65536", "--port", "x" };
    QTest::newRow("no port") << QStringList { "read", "0x3000" };
    QTest::newRow("unknown option") << QStringList { "read", "1", "--port", "x", "--fast" };
    QTest::newRow("bad parity") << QStringList { "read", "1", "--port", "x", "--parity", "M" };
    QTest::newRow("unknown model") << QStringList { "read", "1", "--port", "x", "--model", "XX1" };
    QTest::newRow("cycles not a number") << QStringList { "poll", "--port", "x", "--cycles", "many" };
    QTest::newRow("seven slots") << QStringList { "poll", "--port", "x", "--slots", "1,2,3,4,5,6,7" };
    QTest::newRow("scan without port") << QStringList { "scan" };
    QTest::newRow("scan of station 248") << QStringList { "scan", "--port", "x", "--stations", "1-248" };
    QTest::newRow("scan with parity M") << QStringList { "scan", "--port", "x", "--parities", "N,M" };
    QTest::newRow("scan with time-out 0") << QStringList { "scan", "--port", "x", "--timeout", "0" };
}

void TestLinkCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    const Run run = vfdctl(arguments);
    // Usage errors exit 2, begin standard error with "vfdctl: ", and print nothing on standard
    // output.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.startsWith(QStringLiteral("vfdctl: ")));
    QCOMPARE(run.out, QString());
}

void TestLinkCli::usageErrorTexts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");
    // 0x2580 is 9600 written in hexadecimal. It is still refused, because --baud takes only its
    // listed decimal rates.
    QTest::newRow("baud in hexadecimal") << QStringList { "read", "1", "--port", "x", "--baud", "0x2580" }
                                         << "--baud takes 4800";
    // Twenty-three digits is far beyond 2^64 − 1, about 1.8 × 10^19, so the count cannot be held
    // and is named as too large.
    QTest::newRow("cycles beyond 64 bits")
        << QStringList { "poll", "--port", "x", "--cycles", "99999999999999999999999" } << "too large";
    QTest::newRow("no command after the options") << QStringList { "--port", "x" } << "usage: vfdctl";
}

void TestLinkCli::usageErrorTexts()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    const Run run = vfdctl(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.contains(text), qPrintable(run.err));
}

// The first run's request is answered after its time-out; the second run
// must not take that answer for its own.
void TestLinkCli::lateAnswerIsNotTakenByTheNextRun()
{
    // With a 950 ms reply delay, the first run's request is normally answered after vfdctl has
    // stopped waiting.
    const QString device = startSimulator({ "--reply-delay", "950" });
    QVERIFY(!device.isEmpty());
    // 0xF00E holds 5000 and 0x3000 holds 3 on a default simulator. If the second run prints 5000,
    // it took the first run's late answer.
    const Run first = vfdctl({ "read", "0xF00E", "--port", device });
    // Tried again after the late answer, with the longer wait it taught,
    // the read gets its own answer; or it fails. Never another value.
    if (first.exitCode == 0)
        QCOMPARE(first.out, QStringLiteral("5000\n"));
    else
        QCOMPARE(first.exitCode, 1);
    // The second run may fail outright, but it may never print the other register's value.
    const Run second = vfdctl({ "read", "0x3000", "--port", device });
    QVERIFY2(second.out != QStringLiteral("5000\n"), "the late answer to the first run was taken");
    if (second.exitCode == 0)
        QCOMPARE(second.out, QStringLiteral("3\n"));
    else
        QCOMPARE(second.exitCode, 1);
}

void TestLinkCli::linkErrors_data()
{
    // Each row provokes a Modbus exception from the simulator. The expected texts are libmodbus's
    // messages for the exception codes the drive returns.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing register") << QStringList { "read", "0x9000" } << "Illegal data address";
    QTest::newRow("out of bounds") << QStringList { "write", "0xF00E", "1" } << "Illegal data value";
    QTest::newRow("run from the panel") << QStringList { "write", "0x2000", "1" } << "Slave device or server failure";
}

void TestLinkCli::linkErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const QString device = startSimulator();
    const Run run = vfdctl(arguments + QStringList { "--port", device });
    // A refusal by the drive exits 1, and standard error holds exactly one line.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringLiteral("vfdctl: %1\n").arg(error));
}

void TestLinkCli::failuresNameThePortAndTheDrive_data()
{
    // An empty simulator column starts nothing, so the arguments must name their own port.
    QTest::addColumn<QStringList>("simulator"); // empty: none runs
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    // A bare port name is reported with /dev/ in front. The message also points to the ports
    // command.
    QTest::newRow("mistyped port") << QStringList {} << QStringList { "read", "0x3000", "--port", "ttyNOSUCH9" }
                                   << "cannot open /dev/ttyNOSUCH9: no such port; `vfdctl ports` lists the ports";
    QTest::newRow("drive switched off") << QStringList { "--silent" }
                                        << QStringList { "read", "0x3000", "--timeout", "100" }
                                        << "the drive at station 1 does not answer (9600 8N1, time-out 100 ms)";
    // The simulator answers only at station 5, so a request to station 7 meets silence. The
    // message names the station, the line settings and the time-out that were asked for.
    QTest::newRow("no drive at the station") << QStringList { "--station", "5", "--baud", "19200", "--parity", "E" }
                                             << QStringList { "write", "0x2000", "6", "--station", "7", "--baud",
                                                    "19200", "--parity", "E", "--timeout", "150" }
                                             << "the drive at station 7 does not answer (19200 8E1, time-out 150 ms)";
}

void TestLinkCli::failuresNameThePortAndTheDrive()
{
    QFETCH(QStringList, simulator);
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    // --port is appended only when a simulator was started, because the mistyped-port row carries
    // its own.
    if (!simulator.isEmpty())
        arguments << "--port" << startSimulator(simulator);
    const Run run = vfdctl(arguments);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringLiteral("vfdctl: %1\n").arg(error));
}

void TestLinkCli::simulatorOptions_data()
{
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<QStringList>("ctlArguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    // --fault 17 makes 0x8000 read back as 17, the value given on vfd-sim's command line.
    QTest::newRow("fault") << QStringList { "--fault", "17" } << QStringList { "read", "0x8000" } << 0 << "17\n";
    QTest::newRow("station") << QStringList { "--station", "5" } << QStringList { "read", "0x3000", "--station", "5" }
                             << 0 << "3\n";
    // A station mismatch and a silent drive both exit 1 with nothing on standard output.
    QTest::newRow("other station") << QStringList { "--station", "5" } << QStringList { "read", "0x3000" } << 1 << "";
    QTest::newRow("silent") << QStringList { "--silent" } << QStringList { "read", "0x3000" } << 1 << "";
    // P0-10, the RX650S maximum frequency, from its factory set.
    QTest::newRow("RX650S") << QStringList { "--model", "RX650S" }
                            << QStringList { "read", "0xF00A", "--model", "RX650S" } << 0 << "5000\n";
    // A timed line at 19200 8E1 still answers when vfdctl uses the same settings.
    QTest::newRow("line time 19200 8E1") << QStringList { "--line-time", "--baud", "19200", "--parity", "E" }
                                         << QStringList { "read", "0xF00E", "--baud", "19200", "--parity", "E" } << 0
                                         << "5000\n";
}

void TestLinkCli::simulatorOptions()
{
    QFETCH(QStringList, simArguments);
    QFETCH(QStringList, ctlArguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    const QString device = startSimulator(simArguments);
    QVERIFY(!device.isEmpty());
    // --port comes last, after the row's own vfdctl options.
    const Run run = vfdctl(ctlArguments + QStringList { "--port", device });
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
}

void TestLinkCli::pollPrintsWhatChanges()
{
    const QString device = startSimulator();
    // Ramps of no time: the drive is at its target whenever it answers, so the
    // lines do not depend on how long the programs take to start.
    QCOMPARE(vfdctl({ "write", "0xF017", "0", "--port", device }).exitCode, 0);
    QCOMPARE(vfdctl({ "write", "0xF018", "0", "--port", device }).exitCode, 0);
    // These writes set up the drive before the poll starts. Only the effects named in the comments
    // around them are relied on.
    QCOMPARE(vfdctl({ "write", "0x0004", "2", "--port", device }).exitCode, 0);
    // The frequency from the set-point 0 before the run, as the poll's start
    // writes make it: the drive runs at 0 Hz however late the poll starts.
    QCOMPARE(vfdctl({ "write", "0x0006", "7", "--port", device }).exitCode, 0);
    QCOMPARE(vfdctl({ "write", "0x2000", "2", "--port", device }).exitCode, 0);
    // Three cycles with slots 0 and 4. The slot lines are checked only for their prefix, never for
    // exact values.
    const Run run = vfdctl({ "poll", "--cycles", "3", "--slots", "0,4", "--port", device });
    QCOMPARE(run.exitCode, 0);
    // SkipEmptyParts drops the empty piece after the final newline.
    QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Only what was read: nothing before the drive's first answer.
    QCOMPARE(lines.mid(0, 2), (QStringList { "lamp COM on", "lamp Connect on" }));
    QVERIFY(!lines.contains(QStringLiteral("lamp STOP on")));
    for (const char *expected : { "lamp COM on", "lamp Connect on", "lamp STOP off", "lamp RUN on", "lamp F_R on",
             "lamp ERR off", "knob 0.00", "speed 0" })
        QVERIFY2(lines.contains(QLatin1String(expected)), expected);
    const QStringList slotLines = lines.filter(QStringLiteral("slot "));
    QVERIFY(!slotLines.isEmpty());
    for (const QString &line : slotLines)
        QVERIFY2(line.startsWith(QStringLiteral("slot 2 5")), qPrintable(line)); // bus voltage, 5xx.x V
    // removeDuplicates returns how many copies it removed. Zero means no line was printed twice,
    // which holds only if each line reports a change.
    QCOMPARE(lines.removeDuplicates(), 0); // a line only for a change
    QCOMPARE(run.err, QString()); // the diagnostic log only on request

    // --verbose before the command turns on the log on standard error. MultilineOption lets ^
    // match at the start of any line, so one line in the date, time, file.cpp:line form is enough.
    const Run verbose = vfdctl({ "--verbose", "poll", "--cycles", "2", "--port", device });
    QCOMPARE(verbose.exitCode, 0);
    static const QRegularExpression logLine(
        QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d \\S+\\.cpp:\\d+: "),
        QRegularExpression::MultilineOption);
    QVERIFY2(logLine.match(verbose.err).hasMatch(), qPrintable(verbose.err));
}

void TestLinkCli::everyDisplayName_data()
{
    QTest::addColumn<QString>("model");
    // One row per model in this list. Each row starts vfd-sim as that model and polls it with the
    // same --model.
    for (const char *model : { "RX210", "RX230", "RB650M", "RX650S", "RX750" })
        QTest::newRow(model) << model;
}

void TestLinkCli::everyDisplayName()
{
    QFETCH(QString, model);
    const QString device = startSimulator({ "--model", model });
    // On failure, vfd-sim's standard error is printed, so a model the simulator cannot start shows
    // its reason.
    QVERIFY2(device.startsWith(QLatin1Char('/')), qPrintable(m_sim->readAllStandardError()));
    const Run run = vfdctl({ "poll", "--cycles", "3", "--model", model, "--port", device });
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QStringLiteral("lamp COM on")), qPrintable(run.out + run.err));
}

void TestLinkCli::portsEndWithTheSimulatedDrive()
{
    const Run run = vfdctl({ "ports" });
    QCOMPARE(run.exitCode, 0);
    // The simulated drive is the last entry, shown as its text, '=', and the port name "vfd-sim",
    // which inProcessSimulatedDrive opens.
    QVERIFY(run.out.endsWith(QStringLiteral("Simulated drive (no hardware)=vfd-sim\n")));
}

void TestLinkCli::inProcessSimulatedDrive_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::newRow("defaults") << QStringList {};
    QTest::newRow("station 5 at 19200 8E2")
        << QStringList { "--station", "5", "--baud", "19200", "--parity", "E", "--stop-bits", "2" };
}

void TestLinkCli::inProcessSimulatedDrive()
{
    // The simulated drive of the port list takes whatever settings it is opened with.
    QFETCH(QStringList, settings);
    // No vfd-sim process is started: vfdctl provides the drive for the port name "vfd-sim" itself.
    // Both rows read 0xF00E as 5000, the value a default drive holds.
    const Run run = vfdctl(QStringList { "read", "0xF00E", "--port", "vfd-sim" } + settings);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("5000\n"));
}

void TestLinkCli::simulatorEndsOnSigterm()
{
    QVERIFY(!startSimulator().isEmpty());
    // On Unix, terminate sends SIGTERM. The simulator must end normally with exit code 0 within
    // five seconds.
    m_sim->terminate();
    QVERIFY(m_sim->waitForFinished(5000));
    QCOMPARE(m_sim->exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_sim->exitCode(), 0);
    // Resetting m_sim leaves cleanup with no process to stop.
    m_sim.reset();
}

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, so a comparison with expected bytes fails
    // instead of erroring.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only if the file opened and every byte was written. WriteOnly truncates an existing
    // file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void TestLinkCli::parameterSetCommands()
{
    QTemporaryDir dir;
    const QString device = startSimulator();
    const QStringList port { "--port", device };
    const QString blocks = dir.filePath("blocks.txt");
    const QString single = dir.filePath("single.txt");

    // The block download and the --single download must give byte-identical files, so block reads
    // and single reads return the same values.
    QCOMPARE(vfdctl(QStringList { "download", "--out", blocks } + port).exitCode, 0);
    QCOMPARE(vfdctl(QStringList { "download", "--out", single, "--single" } + port).exitCode, 0);
    const QByteArray saved = fileBytes(blocks);
    QVERIFY(saved.startsWith("model=RX210\r\n"));
    QVERIFY(saved.contains("\r\n0xF00E=5000\r\n"));
    // CRLF line ends throughout: one for the model header plus one for each of 526 parameters.
    QCOMPARE(saved.count("\r\n"), 1 + 526);
    QCOMPARE(fileBytes(single), saved);

    // A compare against an unchanged drive prints nothing and exits 0.
    Run same = vfdctl(QStringList { "compare", blocks } + port);
    QCOMPARE(same.exitCode, 0);
    QCOMPARE(same.out, QString());

    QCOMPARE(vfdctl(QStringList { "write", "0xF00E", "6000" } + port).exitCode, 0); // behind its back
    QCOMPARE(vfdctl(QStringList { "write", "0x0003", "12" } + port).exitCode, 0);
    // Two registers changed, so compare exits 1 with two lines. 0xF00E appears as P0.14, its raw
    // 5000 and 6000 shown with two decimals as 50.00 and 60.00.
    Run differs = vfdctl(QStringList { "compare", blocks } + port);
    QCOMPARE(differs.exitCode, 1);
    QCOMPARE(differs.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 2);
    QVERIFY2(differs.out.contains(QStringLiteral("P0.14 file 50.00 drive 60.00\n")), qPrintable(differs.out));

    // --verify uploads the saved file. Reading 5000 back and a clean compare show the drive is as
    // it was downloaded.
    Run upload = vfdctl(QStringList { "upload", blocks, "--verify" } + port);
    QCOMPARE(upload.exitCode, 0);
    QCOMPARE(vfdctl(QStringList { "read", "0xF00E" } + port).out, QStringLiteral("5000\n"));
    QCOMPARE(vfdctl(QStringList { "compare", blocks } + port).exitCode, 0);

    // A value outside its bounds is listed and not sent; a value the drive
    // refuses (no option of P0.15) is named with the drive's reason.
    const QString refused = dir.filePath("refused.txt");
    // 0xF009=200 is outside its bounds, so it is listed and not sent. 0xF00F=99 is sent and
    // refused by the drive. 0xF705=100 is written. "1 of 2" counts only what was sent.
    QVERIFY(writeFile(refused, "model=RX210\r\n0xF009=200\r\n0xF00F=99\r\n0xF705=100\r\n"));
    Run bad = vfdctl(QStringList { "upload", refused, "--eeprom" } + port);
    QCOMPARE(bad.exitCode, 1);
    QVERIFY2(bad.err.contains(QStringLiteral("P0.09 200 %: outside 0 to 150 %; not written")), qPrintable(bad.err));
    QVERIFY2(bad.err.contains(QStringLiteral("P0.15: not written: Illegal data value")), qPrintable(bad.err));
    QVERIFY2(bad.err.contains(QStringLiteral("Upload: 1 of 2 written, 1 refused, 1 tried a second time")),
        qPrintable(bad.err));
    // The out-of-bounds value never reached the drive, while the valid one in the same file did.
    QVERIFY(vfdctl(QStringList { "read", "0xF009" } + port).out != QStringLiteral("200\n"));
    QCOMPARE(vfdctl(QStringList { "read", "0xF705" } + port).out, QStringLiteral("100\n"));
    const QString foreign = dir.filePath("foreign.txt");
    QVERIFY(writeFile(foreign, "model=RX210\r\n0x9999=1\r\n"));
    // An address the drive does not have makes compare exit 1.
    QCOMPARE(vfdctl(QStringList { "compare", foreign } + port).exitCode, 1);
    // Another model's file whose common parameters agree with the drive is
    // no clean compare: the others were compared with nothing.
    const QString otherModel = dir.filePath("other-model.txt");
    QVERIFY(writeFile(otherModel, "model=RX210\r\n0xF00E=5000\r\n0xF80B=1\r\n0xF751=3000\r\n"));
    // A file labelled as another model, compared with --model set to a model lacking two of its
    // addresses, prints no differences but still exits 1 and names the count.
    Run partly = vfdctl(QStringList { "compare", otherModel, "--model", "RB650M" } + port);
    QCOMPARE(partly.exitCode, 1);
    QCOMPARE(partly.out, QString());
    QVERIFY2(partly.err.contains(QStringLiteral("the file holds 2 addresses that RB650M does not have")),
        qPrintable(partly.err));
    // Uploading a file that does not exist exits 1.
    QCOMPARE(vfdctl(QStringList { "upload", dir.filePath("none.txt") } + port).exitCode, 1);
}

void TestLinkCli::uploadRefusesBeforeWriting_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("error");
    // RX750 has P8.11 and group P7 up to P7.81; RB650M has neither.
    QTest::newRow("another model's file")
        << QByteArray("model=RX210\r\n0xF00E=6000\r\n0xF80B=1\r\n0xF751=3000\r\n")
        << QStringLiteral("the file holds 2 addresses that RB650M does not have; it was probably saved from another "
                          "model");
    // The file ends without a line end after its last value. The message quotes that line and says
    // the file was cut.
    QTest::newRow("cut last line") << QByteArray("model=RX210\r\n0xF00E=6000\r\n0xF705=12")
                                   << QStringLiteral("the last line \"0xF705=12\" has no line end: the file was cut");
}

void TestLinkCli::uploadRefusesBeforeWriting()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QStringList port { "--port", startSimulator() };
    const QString path = dir.filePath("file.txt");
    QVERIFY(writeFile(path, file));
    // Both rows must refuse before writing anything. 0xF00E still reading 5000, not the file's
    // 6000, proves it.
    const Run refused = vfdctl(QStringList { "upload", path, "--eeprom" } + port);
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains(error), qPrintable(refused.err));
    QVERIFY2(refused.err.contains(QStringLiteral("nothing written")), qPrintable(refused.err));
    QCOMPARE(vfdctl(QStringList { "read", "0xF00E" } + port).out, QStringLiteral("5000\n"));
    // --force writes what the model has.
    const Run forced = vfdctl(QStringList { "upload", path, "--eeprom", "--force" } + port);
    QCOMPARE(forced.exitCode, 0);
    QCOMPARE(vfdctl(QStringList { "read", "0xF00E" } + port).out, QStringLiteral("6000\n"));
}

void TestLinkCli::uploadKeepsCommunicationParameters()
{
    QTemporaryDir dir;
    const QStringList port { "--port", startSimulator() };
    const QString path = dir.filePath("other-drive.txt");
    // Saved from a drive at station 7, 19200 baud.
    QVERIFY(writeFile(path, "model=RX210\r\n0xF00E=6000\r\n0xF800=2\r\n0xF802=7\r\n0xF010=5500\r\n"));
    const QString before = vfdctl(QStringList { "read", "0xF802" } + port).out;
    const Run upload = vfdctl(QStringList { "upload", path, "--eeprom", "--verify" } + port);
    QCOMPARE(upload.exitCode, 0);
    // The communication parameters are skipped and named. "2 of 2" counts only 0xF00E and 0xF010.
    QVERIFY2(upload.err.contains(QStringLiteral("P8.00, P8.02: kept on the drive")), qPrintable(upload.err));
    QVERIFY2(upload.err.contains(QStringLiteral("Upload: 2 of 2 written")), qPrintable(upload.err));
    // The link still works at the old settings, and the station is unchanged.
    QCOMPARE(vfdctl(QStringList { "read", "0xF802" } + port).out, before);
    QCOMPARE(vfdctl(QStringList { "read", "0xF010" } + port).out, QStringLiteral("5500\n"));
}

// A file with LF line ends and a few parameters: written as far as it
// goes, and said so; the rest of the drive stays as it was.
void TestLinkCli::partOfASetEditedOnLinux()
{
    QTemporaryDir dir;
    const QStringList port { "--port", startSimulator() };
    const QString file = dir.filePath("part.txt");
    QVERIFY(writeFile(file, "model=RX210\n0xF00E=6000\n0xF010=5500\n"));
    const Run upload = vfdctl(QStringList { "upload", file } + port);
    QCOMPARE(upload.exitCode, 0);
    // Standard error must be exactly these two lines: the upload count, and how many of the
    // model's parameters the file held.
    QCOMPARE(upload.err,
        QStringLiteral(
            "Upload: 2 of 2 written\nthe file holds 2 of RB650M's 526 parameters; the rest were left as they "
            "are\n"));
    QCOMPARE(vfdctl(QStringList { "read", "0xF010" } + port).out, QStringLiteral("5500\n"));
    // 0xF00B is not in the file and keeps its value of 5000.
    QCOMPARE(vfdctl(QStringList { "read", "0xF00B" } + port).out, QStringLiteral("5000\n"));
    // A compare of a partial file checks only the addresses it holds, so it is clean.
    const Run compare = vfdctl(QStringList { "compare", file } + port);
    QCOMPARE(compare.exitCode, 0);
    QCOMPARE(compare.out, QString());
}

void TestLinkCli::diffOfTwoFiles_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    // B is compared against A. Lines are sorted by parameter, so P0.11 comes before P0.14, and an
    // address missing from one file shows as "none".
    const QByteArray base("model=RX210\r\n0xF00E=5000\r\n0xF009=10\r\n");
    QTest::newRow("same") << base << base << 0 << QString();
    QTest::newRow("same values, other order")
        << base << QByteArray("model=RX210\r\n0xF009=10\r\n0xF00E=5000\r\n") << 0 << QString();
    // 0xF00B=100 only in B shows as "1.00", and 0xF00E 5000 against 6000 shows as 50.00 against
    // 60.00.
    QTest::newRow("a value and a parameter only in B")
        << base << QByteArray("model=RX210\r\n0xF00E=6000\r\n0xF009=10\r\n0xF00B=100\r\n") << 1
        << QStringLiteral("P0.11 A none B 1.00\nP0.14 A 50.00 B 60.00\n");
    // A value in no option of the parameter shows as its number.
    QTest::newRow("value outside the options")
        << QByteArray("model=RX210\r\n0xF004=99\r\n") << QByteArray("model=RX210\r\n0xF004=98\r\n") << 1
        << QStringLiteral("P0.04 A 99 B 98\n");
}

void TestLinkCli::diffOfTwoFiles()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("a.txt"), a));
    QVERIFY(writeFile(dir.filePath("b.txt"), b));
    // diff needs no port: it reads only the two files.
    const Run run = vfdctl({ "diff", dir.filePath("a.txt"), dir.filePath("b.txt") });
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
}

void TestLinkCli::downloadFromRefusingDrives_data()
{
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("error");
    // A drive that refuses reads of more than one or three registers must still give the same file
    // as a normal download.
    QTest::newRow("single reads only") << QStringList { "--max-block", "1" } << 0 << QString();
    QTest::newRow("blocks of 3") << QStringList { "--max-block", "3" } << 0 << QString();
    QTest::newRow("switched off") << QStringList { "--silent" } << 1 << QStringLiteral("does not answer");
}

void TestLinkCli::downloadFromRefusingDrives()
{
    QFETCH(QStringList, simArguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString reference = dir.filePath("reference.txt");
    QCOMPARE(vfdctl({ "download", "--out", reference, "--port", startSimulator() }).exitCode, 0);
    // Stops the first simulator, so the second start can hold the restricted drive in the same
    // m_sim.
    cleanup();

    // An earlier backup: a failed Download must not replace it with less.
    const QString out = dir.filePath("out.txt");
    // An existing, smaller backup. After a failed download its bytes must be unchanged.
    QVERIFY(writeFile(out, "model=RX210\r\n0xF00E=6000\r\n"));
    const Run run = vfdctl({ "download", "--out", out, "--port", startSimulator(simArguments) });
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        // A successful download replaces the old file completely, byte for byte equal to the
        // reference.
        QCOMPARE(fileBytes(out), fileBytes(reference));
    } else {
        QVERIFY2(run.err.contains(error), qPrintable(run.err));
        QCOMPARE(fileBytes(out), QByteArray("model=RX210\r\n0xF00E=6000\r\n"));
    }
}

void TestLinkCli::transferUsageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each row misuses a transfer command's words: no --out, an extra word, no file, or two files
    // for compare. All must exit 2.
    QTest::newRow("download without --out") << QStringList { "download", "--port", "x" };
    QTest::newRow("download with a word") << QStringList { "download", "f", "--out", "g", "--port", "x" };
    QTest::newRow("upload without file") << QStringList { "upload", "--port", "x" };
    QTest::newRow("compare with two files") << QStringList { "compare", "a", "b", "--port", "x" };
}

void TestLinkCli::transferUsageErrors()
{
    QFETCH(QStringList, arguments);
    const Run run = vfdctl(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.startsWith(QStringLiteral("vfdctl: ")));
}

void TestLinkCli::scanFindsTheDrive_data()
{
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<QStringList>("scanArguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    // The simulator sits at station 7, 19200 8E1. The scan covers stations 5 to 8 with a 30 ms
    // time-out per try, so it stays short and must report that exact station and line.
    QTest::newRow("station 7 at 19200 8E1")
        << QStringList { "--station", "7", "--baud", "19200", "--parity", "E" }
        << QStringList { "--stations", "5-8", "--timeout", "30" } << 0 << "found station 7 at 19200 8E1\n";
    // Limiting --bauds and --parities to the simulator's settings still finds it, and the found
    // line names 8O1.
    QTest::newRow("only the settings asked for")
        << QStringList { "--station", "2", "--baud", "38400", "--parity", "O" }
        << QStringList { "--stations", "1-3", "--bauds", "38400", "--parities", "O", "--timeout", "30" } << 0
        << "found station 2 at 38400 8O1\n";
    // A station outside the scanned range, or a silent line, exits 1 with nothing on standard
    // output.
    QTest::newRow("not among the stations")
        << QStringList { "--station", "9" } << QStringList { "--stations", "1-3", "--timeout", "5" } << 1 << "";
    QTest::newRow("silent line") << QStringList { "--silent" } << QStringList { "--stations", "1-2", "--timeout", "5" }
                                 << 1 << "";
}

void TestLinkCli::scanFindsTheDrive()
{
    QFETCH(QStringList, simArguments);
    QFETCH(QStringList, scanArguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    const QString device = startSimulator(simArguments);
    QVERIFY(!device.isEmpty());
    const Run run = vfdctl(QStringList { "scan", "--port", device } + scanArguments);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    // No progress while standard error is no terminal.
    QVERIFY2(!run.err.contains(QLatin1Char('\r')), qPrintable(run.err));
}

void TestLinkCli::traceShowsTheFrames_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("err");
    // Sent frames are marked "->" and received ones "<-", written as hexadecimal bytes. --trace
    // before or after the command must give the same text.
    QTest::newRow("status read") << QStringList { "read", "0x3000", "--trace" }
                                 << "-> 01 03 30 00 00 01 8B 0A\n<- 01 03 02 00 03 F8 45\n";
    QTest::newRow("--trace first") << QStringList { "--trace", "read", "0x3000" }
                                   << "-> 01 03 30 00 00 01 8B 0A\n<- 01 03 02 00 03 F8 45\n";
    // For a refused request, the error line follows the two frames.
    QTest::newRow("exception") << QStringList { "write", "0xF00E", "1", "--trace" }
                               << "-> 01 06 F0 0E 00 01 1A C9\n<- 01 86 03 02 61\nvfdctl: Illegal data value\n";
}

void TestLinkCli::traceShowsTheFrames()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, err);
    const QString device = startSimulator();
    const Run run = vfdctl(arguments + QStringList { "--port", device });
    // The whole of standard error is compared exactly, so the trace adds no other lines.
    QCOMPARE(run.err, err);
}

// One master per port: a second vfdctl on the port of a running poll is
// refused at once, naming the first one, and exits 2; once the first is
// gone (killed, leaving its lock file behind) the port is free again.
// The lock folder is a setting the program reads from its environment: a
// lock file of a live process there refuses the port, and the same file in
// another folder does not.
void TestLinkCli::lockFolderFromTheEnvironment()
{
    const QString device = startSimulator();
    QVERIFY(!device.isEmpty());
    QTemporaryDir held;
    QTemporaryDir empty;
    QVERIFY(held.isValid() && empty.isValid());
    // canonicalFilePath resolves links, and mid(5) drops "/dev/". After replacing '/', a device
    // /dev/pts/3 becomes "pts_3", and the lock file is "LCK..pts_3".
    QString name = QFileInfo(device).canonicalFilePath().mid(5);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    QFile lock(held.filePath(QStringLiteral("LCK..") + name));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // This test process's PID, right-justified to ten characters and ended by a newline. It is the
    // PID of a live process, so the lock is held.
    lock.write(QByteArray::number(QCoreApplication::applicationPid()).rightJustified(10) + '\n');
    lock.close();
    // Runs vfdctl with VFD_LOCK_DIR set to the given folder. The exit code is -1 if it does not
    // end within twenty seconds.
    const auto runWithLocksIn = [&](const QString &dir) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VFD_LOCK_DIR"), dir);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VFDCTL_PATH), { "read", "0x3000", "--port", device });
        const bool ended = process.waitForFinished(20000);
        return std::make_pair(ended ? process.exitCode() : -1, QString::fromUtf8(process.readAllStandardError()));
    };
    // The refusal names the holder by this test's application name and PID, both taken from the
    // lock file.
    const auto [refusedCode, refusedText] = runWithLocksIn(held.path());
    QCOMPARE(refusedCode, 2);
    QVERIFY2(refusedText.contains(QStringLiteral("is in use by another program (%1, process %2)")
                                      .arg(QCoreApplication::applicationName())
                                      .arg(QCoreApplication::applicationPid())),
        qPrintable(refusedText));
    // With an empty lock folder, the same port reads normally.
    QCOMPARE(runWithLocksIn(empty.path()).first, 0);
    QVERIFY(lock.exists()); // a live holder's file is left alone
}

void TestLinkCli::secondRunOnABusyPortIsRefused()
{
    const QString device = startSimulator();
    QVERIFY(!device.isEmpty());
    // The poll runs in the background and holds the port until it is killed.
    Background poll;
    poll.process.start(QStringLiteral(VFDCTL_PATH), { "poll", "--port", device });
    // Waiting for its first lamp line means the poll has opened the port before the second run
    // tries.
    QVERIFY(poll.waitForOutput(QStringLiteral("lamp COM on")));
    const Run second = vfdctl({ "read", "0x3000", "--port", device });
    QCOMPARE(second.exitCode, 2);
    // The refusal names the device and the poll's PID, and exits 2.
    QCOMPARE(second.err,
        QStringLiteral("vfdctl: %1 is in use by another program (vfdctl, process %2)\n")
            .arg(device)
            .arg(poll.process.processId()));
    // kill sends SIGKILL, so the poll leaves its lock file behind. The later read succeeding shows
    // that a dead holder's lock does not block the port.
    poll.process.kill();
    QVERIFY(poll.process.waitForFinished(5000));
    const Run after = vfdctl({ "read", "0x3000", "--port", device });
    QCOMPARE(after.exitCode, 0);
    QCOMPARE(after.out, QStringLiteral("3\n"));
}

// A user outside the port's group gets the port, the group and the remedy.
void TestLinkCli::portWithoutPermissionNamesItsGroup()
{
    // Root is needed both to change the device's group and to run vfdctl as another user.
    if (::geteuid() != 0)
        QSKIP("needs root to run vfdctl as another user");
    if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("setpriv (util-linux) is not installed");
    const QString device = startSimulator();
    QVERIFY(!device.isEmpty());
    // The port as a serial adapter's device is: group dialout, mode 0660;
    // the user is not in the group.
    const struct group *g = ::getgrnam("dialout");
    if (!g)
        QSKIP("the system has no group dialout");
    const QByteArray path = device.toLocal8Bit();
    // A uid of -1 leaves the owner unchanged and sets only the group. Mode 0660 gives no access to
    // anyone else.
    QVERIFY(::chown(path.constData(), static_cast<uid_t>(-1), g->gr_gid) == 0);
    QVERIFY(::chmod(path.constData(), 0660) == 0);
    QProcess process;
    // Runs vfdctl as nobody and nogroup with no supplementary groups, so the user is outside the
    // port's group.
    process.start(QStringLiteral("setpriv"),
        { "--reuid=nobody", "--regid=nogroup", "--clear-groups", QStringLiteral(VFDCTL_PATH), "read", "0x3000",
            "--port", device });
    QVERIFY(process.waitForFinished(20000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // A permission error that does not name the device came from starting vfdctl itself, not from
    // opening the port, so the test is skipped.
    if (err.contains(QStringLiteral("Permission denied")) && !err.contains(device))
        QSKIP("the unprivileged user may not run the vfdctl of this build");
    QCOMPARE(process.exitCode(), 1);
    // arg(device, group) fills %1 once and %2 twice: the group is named, and the same group
    // appears in the remedy.
    QVERIFY2(err.contains(QStringLiteral("vfdctl: cannot open %1: permission denied. The port belongs to the group "
                                         "'%2': add your user to it (sudo usermod -aG %2 $USER) and log in again.\n")
                              .arg(device, QString::fromLocal8Bit(g->gr_name))),
        qPrintable(err));
}

// The adapter is pulled out under a running poll: it says so once, shows
// the link lost, and ends with exit status 3 instead of polling on.
void TestLinkCli::pollEndsWhenThePortIsGone()
{
    const QString device = startSimulator();
    QVERIFY(!device.isEmpty());
    Background poll;
    poll.process.start(QStringLiteral(VFDCTL_PATH), { "poll", "--port", device });
    QVERIFY(poll.waitForOutput(QStringLiteral("lamp COM on")));
    // Stopping the simulator removes the device from under the running poll.
    clifixture::stopSimulator(m_sim);
    QVERIFY(poll.process.waitForFinished(10000));
    // waitForOutput stopped reading at the first lamp line, so everything printed after that is
    // collected here.
    poll.out += QString::fromUtf8(poll.process.readAllStandardOutput());
    // Exit 3, with exactly one line on standard error naming the port.
    QCOMPARE(poll.process.exitCode(), 3);
    QCOMPARE(QString::fromUtf8(poll.process.readAllStandardError()),
        QStringLiteral("vfdctl: the port %1 is gone\n").arg(device));
    // The output must show the link lost, either as the final four lines or at least as "lamp COM
    // off".
    QVERIFY2(poll.out.endsWith(QStringLiteral("lamp COM off\nlamp Connect off\nknob 0.00\nspeed 0\n"))
            || poll.out.contains(QStringLiteral("lamp COM off\n")),
        qPrintable(poll.out));
}

// The device node vanishes while polling (an adapter pulled out whose
// driver does not hang the port up): the port is gone within a second of
// the first request that fails, and poll ends with status 3.
void TestLinkCli::pollEndsWhenTheNodeVanishes()
{
    // The drive runs in this process, so its device stays open while only the link to it is
    // removed.
    DRV_catalogue_init();
    auto drive = sim::SimulatedDrive::forModel(QStringLiteral("RB650M"));
    QVERIFY(drive && drive->start());
    QTemporaryDir dir;
    const QString node = dir.filePath(QStringLiteral("ttyUSB7"));
    // A symbolic link named like a USB adapter stands for the device node. Removing it makes the
    // node vanish without any hang-up.
    QVERIFY(QFile::link(drive->devicePath(), node));
    Background poll;
    poll.process.start(QStringLiteral(VFDCTL_PATH), { "poll", "--port", node, "--timeout", "100" });
    QVERIFY(poll.waitForOutput(QStringLiteral("lamp COM on")));
    // The link is removed and the drive silenced, so every later request fails and the device can
    // no longer be opened by that name.
    QVERIFY(QFile::remove(node));
    drive->setSilent(true);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(poll.process.waitForFinished(5000));
    // The 1500 ms budget, counted from the removal, leaves room for the 100 ms time-out of the
    // first failing request on top of the one second allowed in the comment above.
    QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(poll.process.exitCode(), 3);
    QCOMPARE(QString::fromUtf8(poll.process.readAllStandardError()),
        QStringLiteral("vfdctl: the port %1 is gone\n").arg(node));
}

void TestLinkCli::instantSlaveOnAVirtualPort_data()
{
    QTest::addColumn<int>("baud");
    // A pseudo-terminal does not enforce a baud rate, so both rows check that vfdctl hears instant
    // answers whichever rate it is given.
    QTest::newRow("9600") << 9600;
    QTest::newRow("115200") << 115200;
}

// A slave that answers at once on a pseudo-terminal is heard with the
// default --wire-check auto, for single reads and a whole Download.
void TestLinkCli::instantSlaveOnAVirtualPort()
{
    QFETCH(int, baud);
    InstantSlave slave;
    const QString device = slave.start(0x3000, 3);
    QVERIFY(!device.isEmpty());
    const QString rate = QString::number(baud);
    // Five reads in a row, each from a fresh vfdctl, must all get the value start stored.
    for (int i = 0; i < 5; ++i) {
        const Run read = vfdctl({ "read", "0x3000", "--port", device, "--baud", rate });
        QCOMPARE(read.exitCode, 0);
        QCOMPARE(read.out, QStringLiteral("3\n"));
    }
    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("drive.txt"));
    const Run download = vfdctl({ "download", "--out", backup, "--port", device, "--baud", rate });
    QVERIFY2(download.exitCode == 0, qPrintable(download.err));
    const std::map<int, int> values = fileValues(backup);
    QVERIFY(!values.empty());
    // Every saved value must equal the low byte of its address, the pattern start filled in. An
    // answer matched to the wrong request would break it.
    for (const auto &[address, value] : values)
        QCOMPARE(value, address & 0xFF);
    // An unknown --wire-check value is a usage error, exit 2.
    QCOMPARE(vfdctl({ "read", "0x3000", "--port", device, "--wire-check", "sometimes" }).exitCode, 2);
}

void TestLinkCli::repeatedAnswersNeverGiveAWrongBackup_data()
{
    QTest::addColumn<int>("repeatMs");
    QTest::newRow("20 ms") << 20;
}

// A converter on the line sends every answer again G ms later. A Download
// either saves the drive's values, or exits 1 saying that another device
// talks on the line and keeps the backup it had; a compare with the true
// values never names a difference.
void TestLinkCli::repeatedAnswersNeverGiveAWrongBackup()
{
    QFETCH(int, repeatMs);
    const auto drive = stillDrive();
    QVERIFY(drive);
    // The relay sits between vfdctl and the drive at 9600 and repeats each answer after repeatMs.
    fixture::LineRelay relay(drive->devicePath(), { 9600, std::chrono::milliseconds(repeatMs) });
    // start returns an error text, and an empty text means the relay is running.
    QVERIFY(relay.start().isEmpty());
    QTemporaryDir dir;
    const QString backup = dir.filePath(QStringLiteral("backup.txt"));
    // The earlier backup. A refused download must leave these exact bytes.
    const QByteArray old = "the backup of yesterday\r\n";
    {
        QFile file(backup);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // --wire-check on is passed explicitly to both the download and the compare.
    const QStringList line { "--port", relay.devicePath(), "--wire-check", "on" };
    // 120 s, because a whole download through the relay at 9600 may take longer than the fixture's
    // default limit.
    const Run download = clifixture::vfdctl(QStringList { "download", "--out", backup } + line, 120000);
    // The relay must have repeated something, or this row proves nothing about copies.
    QVERIFY(relay.repeatsSent() > 0);
    if (download.exitCode == 0) {
        const std::map<int, int> values = fileValues(backup);
        // More than 500 values, so a backup cut short does not pass as a good one.
        QVERIFY(values.size() > 500);
        QStringList wrong;
        for (const auto &[address, value] : values) {
            // A saved address the drive does not have gives -1, which never matches a saved value,
            // so it too counts as wrong.
            if (value != drive->registerValue(std::uint16_t(address)).value_or(-1))
                wrong << QStringLiteral("0x%1=%2").arg(address, 4, 16, QLatin1Char('0')).arg(value);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char(' '))));
        const Run compare = clifixture::vfdctl(QStringList { "compare", backup } + line, 120000);
        QCOMPARE(compare.out, QString());
        // The compare may refuse the line, but it may never print a difference: its standard
        // output must be empty either way.
        QVERIFY2(compare.exitCode == 0 || compare.err.contains(QStringLiteral("another device is talking on the line")),
            qPrintable(compare.err));
    } else {
        QCOMPARE(download.exitCode, 1);
        QVERIFY2(
            download.err.contains(QStringLiteral("another device is talking on the line")), qPrintable(download.err));
        QFile file(backup);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }
}

void TestLinkCli::repeatedAnswersNeverShowAWrongValue_data()
{
    QTest::addColumn<int>("repeatMs");
    // A repeat of 0 is a clean line, and that row must succeed.
    QTest::newRow("a clean line") << 0;
    QTest::newRow("5 ms") << 5;
    QTest::newRow("20 ms") << 20;
    QTest::newRow("50 ms") << 50;
}

// A converter on the line sends every answer again G ms later while poll
// watches a drive running forward without a fault: every line poll prints
// is the drive's state, whatever copy came where; when no round was clean
// of copies it prints none and ends saying so.
void TestLinkCli::repeatedAnswersNeverShowAWrongValue()
{
    QFETCH(int, repeatMs);
    const auto drive = stillDrive();
    QVERIFY(drive);
    // A drive running forward with no fault, its run frequency register set to 19032. Poll prints
    // this as "knob 190.32" and "speed 19032", the values in the list below.
    drive->setRegisterValue(reg::Status, reg::StatusForward);
    drive->setRegisterValue(reg::Fault, 0);
    drive->setRegisterValue(DRV_profile_for(QStringLiteral("RB650M"), QStringLiteral("en"))->DRV_RUN_HZ, 19032);
    fixture::LineRelay relay(drive->devicePath(), { 9600, std::chrono::milliseconds(repeatMs) });
    QVERIFY(relay.start().isEmpty());
    // --watch keeps poll from writing, so the drive's state stays as set for all 40 cycles.
    const Run poll = clifixture::vfdctl(
        { "poll", "--watch", "--cycles", "40", "--port", relay.devicePath(), "--wire-check", "on" }, 120000);
    // Every row with a repeat must have had copies sent.
    QVERIFY(repeatMs == 0 || relay.repeatsSent() > 0);
    // A line where every round has a copy in it shows nothing, and says why.
    if (poll.exitCode != 0) {
        QVERIFY(repeatMs > 0);
        QCOMPARE(poll.exitCode, 1);
        QVERIFY2(poll.err.endsWith(QStringLiteral("vfdctl: another device is talking on the line: nothing read could "
                                                  "be trusted\n")),
            qPrintable(poll.err));
    }
    // The only lines allowed apart from slot lines. "lamp COM off" is allowed because a round
    // spoiled by copies may show the link as lost.
    static const QStringList right { "lamp COM on", "lamp Connect on", "lamp STOP off", "lamp RUN on", "lamp F_R off",
        "lamp ERR off", "lamp COM off", "knob 190.32", "speed 19032" };
    QStringList wrong;
    for (const QString &line : poll.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1String("slot ")) && !right.contains(line))
            wrong << line;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(" | "))));
    // The frequency line appears exactly when poll succeeded: a failed run printed no value, and a
    // successful one read the drive at least once.
    QCOMPARE(poll.out.contains(QStringLiteral("knob 190.32")), poll.exitCode == 0);
}

void TestLinkCli::helpIsNoError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("text");
    // Every form of help exits 0 and prints on standard output. The command's own help lists
    // --watch, and the general help mentions run commands.
    QTest::newRow("--help") << QStringList { "--help" } << "usage: vfdctl";
    QTest::newRow("-h") << QStringList { "-h" } << "usage: vfdctl";
    QTest::newRow("help") << QStringList { "help" } << "usage: vfdctl";
    QTest::newRow("a command's help") << QStringList { "poll", "--help" } << "--watch";
    QTest::newRow("help before the command") << QStringList { "--help", "poll" } << "hands run commands";
}

void TestLinkCli::helpIsNoError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, text);
    const Run run = vfdctl(arguments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(text), qPrintable(run.out));
    // Help writes nothing to standard error.
    QCOMPARE(run.err, QString());
}

// A drive that its keypad controls (P0.04 = 0) keeps its sources when only
// watched; a plain poll hands them to the link.
void TestLinkCli::pollWatchWritesNothing()
{
    const QString device = startSimulator();
    // P0.04 = 0 puts the drive under keypad control, the state that the watch must leave alone.
    QCOMPARE(vfdctl({ "write", "0xF004", "0", "--port", device }).exitCode, 0);
    const Run watch = vfdctl({ "poll", "--watch", "--cycles", "3", "--trace", "--port", device });
    QCOMPARE(watch.exitCode, 0);
    QVERIFY(watch.err.contains(QStringLiteral("-> 01 03 30 00"))); // it did read
    // Matches any sent frame whose function byte is 06 or 10, the Modbus single-register and
    // multiple-register writes. MultilineOption makes ^ match at the start of each trace line.
    static const QRegularExpression write(QStringLiteral("^-> 01 (06|10) "), QRegularExpression::MultilineOption);
    QVERIFY2(!write.match(watch.err).hasMatch(), qPrintable(watch.err));
    // After watching, P0.04 still reads 0.
    QCOMPARE(vfdctl({ "read", "0xF004", "--port", device }).out, QStringLiteral("0\n"));

    const Run poll = vfdctl({ "poll", "--cycles", "3", "--trace", "--port", device });
    QCOMPARE(poll.exitCode, 0);
    // A plain poll sends writes, and afterwards P0.04 reads 2.
    QVERIFY(write.match(poll.err).hasMatch());
    QCOMPARE(vfdctl({ "read", "0xF004", "--port", device }).out, QStringLiteral("2\n"));
}

// Every command takes the stations the scan finds, up to 247.
void TestLinkCli::stationAbove32()
{
    // Station 100 is above 32, and the read at 100 must succeed.
    const QString device = startSimulator({ QStringLiteral("--station"), QStringLiteral("100") });
    const Run read = vfdctl({ "read", "0x3000", "--station", "100", "--port", device });
    QCOMPARE(read.exitCode, 0);
    QCOMPARE(read.out, QStringLiteral("3\n"));
    // 248 is one past the highest station, so it is refused as a usage error, exit 2, with the
    // allowed range in the message.
    const Run beyond = vfdctl({ "read", "0x3000", "--station", "248", "--port", device });
    QCOMPARE(beyond.exitCode, 2);
    QVERIFY2(beyond.err.contains(QStringLiteral("--station takes 1 to 247")), qPrintable(beyond.err));
}

// QTEST_GUILESS_MAIN creates a QCoreApplication. Its application name and PID are what
// lockFolderFromTheEnvironment expects vfdctl to report.
QTEST_GUILESS_MAIN(TestLinkCli)
#include "tst_link_cli.moc"
