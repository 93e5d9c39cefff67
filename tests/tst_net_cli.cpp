// vfdctl on network ports against vfd-sim served as a Modbus TCP gateway
// (--tcp) and as a serial device server (--rtu-tcp) on the loopback
// interface: every command as on a serial port, and the plain word when
// the connection cannot be made or breaks.
#include "cli_fixture.h"
#include "net_fixture.h"

#include "scripted_peer.h"

#include "catalogue.h"
#include "master.h"
#include "simulated_drive.h"
#include "tcp_server.h"

#include <QtTest>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <atomic>

// Registers the two enums with Qt's meta-type system so they can be used as QFETCH columns.
Q_DECLARE_METATYPE(sim::TcpFraming)
Q_DECLARE_METATYPE(scripted::Carrier)

namespace {

// Replaces the {port} and {dir} placeholders in every argument. The list is taken by value, so the
// data row stays unchanged. With dir /tmp/x, "{dir}/drive.txt" becomes /tmp/x/drive.txt.
QStringList filled(QStringList arguments, const QString &port, const QString &dir)
{
    for (QString &a : arguments)
        a.replace(QStringLiteral("{port}"), port).replace(QStringLiteral("{dir}"), dir);
    return arguments;
}

// A drive behind a TCP server in this process, whose connection can be
// dropped after a number of answers (a device server that is reset).
struct DroppingServer {
    // drive is declared before server, so it already exists when the server is built. The handler
    // reaches both through this.
    explicit DroppingServer(sim::TcpFraming framing)
        : drive(sim::SimulatedDrive::forModel(QStringLiteral("RB650M")))
        , server(framing, [this](const std::uint8_t *frame, std::size_t length) {
            // fetch_sub gives the value before the decrement. With dropAfter set to 40, requests
            // see 40 down to 1 and are answered, and the 41st sees 0, drops every connection and
            // gets no answer. Left at -1, the count only goes further below zero and never drops.
            if (dropAfter.fetch_sub(1) == 0) {
                server.dropConnections();
                return std::vector<std::uint8_t> {};
            }
            return drive->answerRequest(frame, length);
        })
    {
    }
    std::unique_ptr<sim::SimulatedDrive> drive;
    sim::TcpServer server;
    // Shared between the test, which sets it, and the server's request handler, which counts it
    // down.
    std::atomic<long> dropAfter { -1 };
};

} // namespace

class TestNetCli : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyCommandOverTheNetwork_data();
    void everyCommandOverTheNetwork();
    void connectionFailures_data();
    void connectionFailures();
    void resetMidTransfer_data();
    void resetMidTransfer();
    void severalDrivesBehindOneAddress_data();
    void severalDrivesBehindOneAddress();
    void pollPrintsOnlyWhatWasRead_data();
    void pollPrintsOnlyWhatWasRead();
    void simulatorPrintsWhatItServes_data();
    void simulatorPrintsWhatItServes();
    void stationTheGatewayLacks_data();
    void stationTheGatewayLacks();

private:
    std::unique_ptr<QProcess> m_sim;
};

void TestNetCli::initTestCase()
{
    DRV_catalogue_init();
}

void TestNetCli::cleanup()
{
    clifixture::stopSimulator(m_sim);
}

void TestNetCli::everyCommandOverTheNetwork_data()
{
    QTest::addColumn<QString>("serve"); // --tcp or --rtu-tcp
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // a pattern standard output (then error) must match
    QTest::addColumn<QString>("file"); // a file the command must leave, or ""
    // Each command is crossed with both serving modes, giving 20 rows. In the upload pattern, \1
    // requires the written count to equal the total, as in "Upload: 312 of 312 written".
    const struct {
        const char *name;
        QStringList arguments;
        const char *expected;
        const char *file;
    } commands[] = {
        { "read", { "read", "0xF00E" }, "^5000\\n$", "" },
        { "write", { "write", "0x1000", "2500" }, "^$", "" },
        { "poll", { "poll", "--cycles", "3" }, "^lamp COM on\\n(.|\\n)*lamp STOP on\\n", "" },
        { "download", { "download", "--out", "{dir}/drive.txt" }, "", "drive.txt" },
        { "compare", { "compare", "{dir}/drive.txt" }, "^$", "" },
        { "upload", { "upload", "{dir}/drive.txt" }, "Upload: (\\d+) of \\1 written\\n", "" },
        { "scan", { "scan", "--stations", "1-2" }, "^found station 1 at ", "" },
        { "record", { "record", "--cycles", "2", "--slots", "2", "--out", "{dir}/run.csv" }, "", "run.csv" },
        { "faults", { "faults" }, "\\S", "" },
        { "report", { "report", "--out", "{dir}/report.pdf" }, "", "report.pdf" },
    };
    for (const char *serve : { "--tcp", "--rtu-tcp" }) {
        for (const auto &c : commands) {
            QTest::addRow("%s %s", serve, c.name) << QString::fromLatin1(serve) << c.arguments
                                                  << QString::fromLatin1(c.expected) << QString::fromLatin1(c.file);
        }
    }
}

void TestNetCli::everyCommandOverTheNetwork()
{
    QFETCH(QString, serve);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QFETCH(QString, file);
    // Port 0 lets the system choose a free port. The simulator prints the address it really
    // serves, with the scheme for its mode.
    const QString port = clifixture::startSimulator(m_sim, { serve, QStringLiteral("127.0.0.1:0") });
    QVERIFY2(port.startsWith(serve == QLatin1String("--tcp") ? QStringLiteral("tcp://127.0.0.1:")
                                                             : QStringLiteral("rtu+tcp://127.0.0.1:")),
        qPrintable(port));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Compare and upload need a saved file first, so one is downloaded over the same port.
    // Download makes its own file.
    if (arguments.contains(QStringLiteral("{dir}/drive.txt")) && arguments.first() != QLatin1String("download")) {
        const auto saved = clifixture::vfdctl({ "download", "--out", dir.filePath("drive.txt"), "--port", port });
        QCOMPARE(saved.exitCode, 0);
    }
    const auto run = clifixture::vfdctl(filled(arguments, port, dir.path()) << QStringLiteral("--port") << port);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    // The pattern is matched against standard output followed by standard error.
    QVERIFY2(QRegularExpression(expected).match(run.out + run.err).hasMatch(), qPrintable(run.out + run.err));
    if (!file.isEmpty())
        QVERIFY(QFileInfo(dir.filePath(file)).size() > 0);
    // A write is checked by reading the register back over the network.
    if (arguments.first() == QLatin1String("write")) {
        const auto back = clifixture::vfdctl({ "read", "0x1000", "--port", port });
        QCOMPARE(back.out, QStringLiteral("2500\n"));
    }
}

void TestNetCli::connectionFailures_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString refused = QStringLiteral("tcp://127.0.0.1:%1").arg(netfixture::closedLoopbackPort());
    const QString refusedRtu = QStringLiteral("rtu+tcp://127.0.0.1:%1").arg(netfixture::closedLoopbackPort());
    // Refusal must give status 1 and one plain line naming the address, for either scheme.
    QTest::newRow("gateway refuses")
        << refused << 1 << QStringLiteral("vfdctl: cannot connect to %1: connection refused\n").arg(refused);
    QTest::newRow("device server refuses")
        << refusedRtu << 1 << QStringLiteral("vfdctl: cannot connect to %1: connection refused\n").arg(refusedRtu);
    // The .invalid domain never resolves. The message shows port 502 added to an address given
    // without one.
    QTest::newRow("unknown host") << "tcp://nohost.invalid" << 1
                                  << "vfdctl: cannot connect to tcp://nohost.invalid:502: host unknown\n";
    QTest::newRow("device server without port")
        << "rtu+tcp://127.0.0.1" << 2 << "vfdctl: rtu+tcp://127.0.0.1: give the device server as rtu+tcp://HOST:PORT\n";
}

void TestNetCli::connectionFailures()
{
    QFETCH(QString, port);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // Every command must fail the same way. Download to a directory that does not exist still
    // reports the connection, not the file.
    for (const QStringList &command : { QStringList { "read", "0x3000" }, QStringList { "poll", "--cycles", "2" },
             QStringList { "download", "--out", "/nonexistent/x.txt" } }) {
        const auto run = clifixture::vfdctl(QStringList(command) << "--port" << port);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.err, message);
    }
}

void TestNetCli::pollPrintsOnlyWhatWasRead_data()
{
    QTest::addColumn<scripted::Carrier>("carrier");
    QTest::newRow("gateway") << scripted::Carrier::ModbusTcp;
    QTest::newRow("device server") << scripted::Carrier::RtuOverTcp;
}

// A drive that never answers: poll prints no lamp or gauge it never read
// and ends with status 1.
void TestNetCli::pollPrintsOnlyWhatWasRead()
{
    QFETCH(scripted::Carrier, carrier);
    // Gives no chunks for any request, so the drive never answers.
    scripted::Peer silent(carrier, [](int, const scripted::Bytes &, int) { return std::vector<scripted::Chunk> {}; });
    QVERIFY(!silent.portName().isEmpty());
    const auto run
        = clifixture::vfdctl({ "poll", "--cycles", "1", "--net-timeout", "50", "--port", silent.portName() });
    QCOMPARE(run.out, QString());
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.err, QStringLiteral("vfdctl: the drive does not answer: nothing was read\n"));
}

void TestNetCli::resetMidTransfer_data()
{
    QTest::addColumn<sim::TcpFraming>("framing");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<int>("exitCode"); // as for a serial port that is gone
    // For both framings, a broken download must end with status 1 and a broken poll with status 3.
    for (const auto &[name, framing] : { std::pair { "gateway", sim::TcpFraming::ModbusTcp },
             std::pair { "device server", sim::TcpFraming::RtuFrames } }) {
        QTest::addRow("%s, download", name)
            << framing << QStringList { "download", "--single", "--out", "{dir}/d.txt" } << 1;
        QTest::addRow("%s, poll", name) << framing << QStringList { "poll" } << 3;
    }
}

// The connection breaks in the middle of a transfer or a poll: the command
// ends at once as on a serial port that is gone, naming the address.
void TestNetCli::resetMidTransfer()
{
    QFETCH(sim::TcpFraming, framing);
    QFETCH(QStringList, command);
    QFETCH(int, exitCode);
    DroppingServer net(framing);
    QVERIFY(net.server.start(QStringLiteral("127.0.0.1"), 0));
    // Answers 40 requests before the connection is dropped, which is part-way through the transfer
    // or poll.
    net.dropAfter = 40;
    QTemporaryDir dir;
    const QString port = net.server.address();
    const auto run = clifixture::vfdctl(filled(command, port, dir.path()) << "--port" << port);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.contains(QStringLiteral("the port %1 is gone").arg(port)), qPrintable(run.err));
    // At least 40 requests reached the drive, and no partial file may be left behind.
    QVERIFY(net.drive->requests().size() >= 40);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("d.txt"))));
}

void TestNetCli::severalDrivesBehindOneAddress_data()
{
    QTest::addColumn<QString>("serve");
    QTest::newRow("gateway") << "--tcp";
    QTest::newRow("device server") << "--rtu-tcp";
}

// A gateway or device server in front of a line of several drives: each
// station answers for itself, and a scan lists them all.
void TestNetCli::severalDrivesBehindOneAddress()
{
    QFETCH(QString, serve);
    const QString port = clifixture::startSimulator(
        m_sim, { "--stations", "1,2,5", "--model", "RB650M,RX750,RB650M", serve, "127.0.0.1:0" });
    QVERIFY2(port.contains(QStringLiteral("tcp://127.0.0.1:")), qPrintable(port));
    const auto written = clifixture::vfdctl({ "write", "0x1000", "1234", "--station", "2", "--port", port });
    QVERIFY2(written.exitCode == 0, qPrintable(written.err));
    QCOMPARE(clifixture::vfdctl({ "read", "0x1000", "--station", "2", "--port", port }).out, QStringLiteral("1234\n"));
    // Station 5 still reads 0, so the write reached station 2 alone.
    QCOMPARE(clifixture::vfdctl({ "read", "0x1000", "--station", "5", "--port", port }).out, QStringLiteral("0\n"));
    // Of stations 1 to 6, only the three served ones may be found.
    const auto scan = clifixture::vfdctl({ "scan", "--stations", "1-6", "--timeout", "100", "--port", port });
    QCOMPARE(scan.out.count(QStringLiteral("found station")), 3);
    QVERIFY2(scan.out.contains(QStringLiteral("found station 5 at")), qPrintable(scan.out));
}

void TestNetCli::simulatorPrintsWhatItServes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lines"); // pattern of the first lines
    QTest::newRow("pseudo-terminal") << QStringList {} << "^/dev/\\S+\\n$";
    QTest::newRow("gateway instead") << QStringList { "--tcp", "127.0.0.1:0" }
                                     << "^tcp://127\\.0\\.0\\.1:[1-9]\\d*\\n$";
    QTest::newRow("device server instead")
        << QStringList { "--rtu-tcp", "127.0.0.1:0" } << "^rtu\\+tcp://127\\.0\\.0\\.1:[1-9]\\d*\\n$";
    QTest::newRow("both, and the pseudo-terminal first")
        << QStringList { "--rtu-tcp", "127.0.0.1:0", "--tcp", "127.0.0.1:0", "--pty" }
        << "^/dev/\\S+\\ntcp://127\\.0\\.0\\.1:[1-9]\\d*\\nrtu\\+tcp://127\\.0\\.0\\.1:[1-9]\\d*\\n$";
}

void TestNetCli::simulatorPrintsWhatItServes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, lines);
    m_sim = std::make_unique<QProcess>();
    m_sim->start(QStringLiteral(VFD_SIM_PATH), arguments);
    QVERIFY(m_sim->waitForStarted(5000));
    // The pattern holds its newlines as the two characters backslash and n, so counting them gives
    // the number of lines to wait for. The last row has 3.
    const int expected = int(lines.count(QStringLiteral("\\n")));
    QString out;
    // Reads until enough lines have come or no output arrives within 5 seconds.
    while (out.count(QLatin1Char('\n')) < expected && m_sim->waitForReadyRead(5000))
        out += QString::fromLocal8Bit(m_sim->readAllStandardOutput());
    QVERIFY2(QRegularExpression(lines).match(out).hasMatch(), qPrintable(out));
    // Each address it printed answers.
    for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto read = clifixture::vfdctl({ "read", "0xF00E", "--port", line });
        QCOMPARE(read.out, QStringLiteral("5000\n"));
    }
}

void TestNetCli::stationTheGatewayLacks_data()
{
    QTest::addColumn<QString>("serve");
    QTest::addColumn<QString>("said"); // on standard error
    QTest::newRow("gateway") << "--tcp"
                             << "vfdctl: the gateway got no answer from the drive at this station (";
    // A device server in transparent mode has no word of its own.
    QTest::newRow("device server") << "--rtu-tcp"
                                   << "vfdctl: the drive at station 3 does not answer (";
}

// A station the gateway has no drive for: the gateway says so, in words
// that name the gateway, before the master's own time-out.
void TestNetCli::stationTheGatewayLacks()
{
    QFETCH(QString, serve);
    QFETCH(QString, said);
    const QString port = clifixture::startSimulator(m_sim, { "--stations", "1,2", serve, "127.0.0.1:0" });
    // Times the read of station 3. Only the gateway must give its word within 1 second. The device
    // server's failure comes from the master's own time-out.
    QElapsedTimer clock;
    clock.start();
    const auto run = clifixture::vfdctl({ "read", "0x3000", "--station", "3", "--port", port });
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.startsWith(said), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    if (serve == QLatin1String("--tcp"))
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    // After the failed read, the same address still answers for station 2.
    QCOMPARE(clifixture::vfdctl({ "read", "0xF00E", "--station", "2", "--port", port }).out, QStringLiteral("5000\n"));
}

QTEST_GUILESS_MAIN(TestNetCli)
#include "tst_net_cli.moc"
