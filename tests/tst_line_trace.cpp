// The lines of the line trace: what each frame means, the exact bytes the
// master's transactions put on the line and got back, and the counters.
#include "tst_link_fixture.h"

#include "line_decode.h"
#include "master.h"
#include "rtu_frame.h"

#include <QtTest>

#include <modbus/modbus.h>

#include <cerrno>
#include <mutex>

using namespace std::chrono_literals;
using linetrace::Bytes;

namespace {

// Splits on spaces, skipping empty parts, and reads each token as hex, so "01 83 02" gives {0x01,
// 0x83, 0x02}; a token that does not parse becomes 0, and the cast keeps only the low byte.
Bytes bytesOf(const QString &hex)
{
    Bytes bytes;
    for (const QString &b : hex.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        bytes.push_back(static_cast<std::uint8_t>(b.toUInt(nullptr, 16)));
    return bytes;
}

// Keeps what the line reported.
class Recorder final : public linetrace::Observer {
public:
    // Stores the exchange and tallies it under the same lock the tests take before reading the
    // vectors or the counters directly.
    void exchanged(const linetrace::Exchange &exchange) override
    {
        std::lock_guard lock(mutex);
        exchanges.push_back(exchange);
        counters.count(exchange);
    }
    void strayDiscarded(const linetrace::Stray &stray) override
    {
        std::lock_guard lock(mutex);
        strays.push_back(stray);
        counters.count(stray);
    }
    // Each exchange expands into several rows, the request row first and then its answer or
    // failure row, so two transactions give four lines in the order they were reported.
    QStringList traceLines() const
    {
        std::lock_guard lock(mutex);
        QStringList lines;
        for (const auto &e : exchanges) {
            for (const auto &row : linetrace::rowsFor(e))
                lines << linetrace::traceLine(row);
        }
        return lines;
    }

    // Mutable so that the const traceLines can lock it; the tests lock it themselves before
    // touching the public fields.
    mutable std::mutex mutex;
    std::vector<linetrace::Exchange> exchanges;
    std::vector<linetrace::Stray> strays;
    linetrace::LineCounters counters;
};

} // namespace

// Each slot runs against a fresh simulated drive, with the recorder installed as the line's
// observer between init and cleanup.
class TestLineTrace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void framesAreDecoded_data();
    void framesAreDecoded();
    void failuresAreNamed_data();
    void failuresAreNamed();
    void requestsCarryTheirCrc();
    void transactionsAsTheyWentOverTheLine_data();
    void transactionsAsTheyWentOverTheLine();
    void roundTripIsMeasured();
    void countersAfterAScriptedSequence();
    void nothingIsReportedWithoutObserver();
    void savedLineHoldsEveryField();

private:
    void openLink();

    DRV_data m_profile;
    std::unique_ptr<sim::SimulatedDrive> m_drive;
    std::shared_ptr<Recorder> m_recorder;
};

// Runs once; the profile is made active before any link is opened in init.
void TestLineTrace::initTestCase()
{
    fixture::shortenTimings();
    m_profile = fixture::profile();
    setActiveProfile(m_profile);
}

// Dynamics are switched off so registers keep the values a test sets. The recorder is installed
// only after the link is open, so it holds only what the test itself causes.
void TestLineTrace::init()
{
    m_drive = std::make_unique<sim::SimulatedDrive>(m_profile, 1);
    QVERIFY(m_drive->start());
    m_drive->setDynamics(false);
    openLink();
    m_recorder = std::make_shared<Recorder>();
    linetrace::setObserver(m_recorder);
}

// The observer is dropped before the drive is destroyed, so nothing reaches the recorder while the
// drive goes away.
void TestLineTrace::cleanup()
{
    linetrace::setObserver(nullptr);
    m_drive.reset();
}

// modbusinit returns the master and an error text; an empty text means the link opened.
void TestLineTrace::openLink()
{
    Modbusini = fixture::settingsFor(m_drive->devicePath());
    const auto [master, error] = modbusinit();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Several rows carry 00 00 in place of a CRC, so the describers are expected to decode without
// checking it. In "read of two" the byte count 04 covers 13 88 = 5000 and 00 11 = 17. In "short
// read answer" the count 04 promises four bytes, but only three follow. In "exception 2" function
// 0x83 is 0x80 | 3 with code 2, while code 0x63 = 99 has no name. In "cut short" the byte count 06
// is followed by only four data bytes, hence "= ?".
void TestLineTrace::framesAreDecoded_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("requestMeaning");
    QTest::addColumn<QString>("answerMeaning");
    QTest::newRow("read") << "01 03 30 00 00 01 8B 0A"
                          << "01 03 02 00 03 F8 45"
                          << "station 1 read 0x3000 count 1"
                          << "station 1 0x3000 = 3";
    QTest::newRow("read of two") << "07 03 10 02 00 02 00 00"
                                 << "07 03 04 13 88 00 11 00 00"
                                 << "station 7 read 0x1002 count 2"
                                 << "station 7 0x1002 = 5000 17";
    QTest::newRow("write") << "01 06 20 00 00 01 00 00"
                           << "01 06 20 00 00 01 00 00"
                           << "station 1 write 0x2000 = 1"
                           << "station 1 wrote 0x2000 = 1";
    QTest::newRow("write of 0xFFFF") << "02 06 10 00 FF FF 00 00"
                                     << "02 06 10 00 FF FF 00 00"
                                     << "station 2 write 0x1000 = 65535"
                                     << "station 2 wrote 0x1000 = 65535";
    QTest::newRow("exception 2") << "01 03 77 77 00 01 00 00"
                                 << "01 83 02 C0 F1"
                                 << "station 1 read 0x7777 count 1"
                                 << "station 1 exception 2 illegal data address";
    QTest::newRow("exception 3") << "01 06 F0 0E 00 00 00 00"
                                 << "01 86 03 02 61"
                                 << "station 1 write 0xF00E = 0"
                                 << "station 1 exception 3 illegal data value";
    QTest::newRow("exception without a name") << "01 06 F0 0E 00 00 00 00"
                                              << "01 86 63 02 61"
                                              << "station 1 write 0xF00E = 0"
                                              << "station 1 exception 99";
    QTest::newRow("short read answer") << "01 03 30 00 00 01 8B 0A"
                                       << "01 03 04 00 03 F8"
                                       << "station 1 read 0x3000 count 1"
                                       << "station 1 short answer";
    QTest::newRow("write of several") << "01 10 F0 00 00 03 06 00 01 13 88 FF FF 00 00"
                                      << "01 10 F0 00 00 03 00 00"
                                      << "station 1 write 0xF000 count 3 = 1 5000 65535"
                                      << "station 1 wrote 0xF000 count 3";
    QTest::newRow("write of several, cut short") << "01 10 F0 00 00 03 06 00 01 13 88"
                                                 << "01 90 02 00 00"
                                                 << "station 1 write 0xF000 count 3 = ?"
                                                 << "station 1 exception 2 illegal data address";
    QTest::newRow("other function") << "01 04 30 00 00 01 00 00"
                                    << "01 04 02 00 03 00 00"
                                    << "station 1 function 4"
                                    << "station 1 function 4";
}

// The answer is described together with its request, because a read answer carries no address: the
// 0x3000 in "0x3000 = 3" comes from the request.
void TestLineTrace::framesAreDecoded()
{
    QFETCH(QString, request);
    QFETCH(QString, answer);
    QFETCH(QString, requestMeaning);
    QFETCH(QString, answerMeaning);
    QCOMPARE(linetrace::describeRequest(bytesOf(request)), requestMeaning);
    QCOMPARE(linetrace::describeAnswer(bytesOf(request), bytesOf(answer)), answerMeaning);
}

// Without an answer, the second row is "!!" followed by the error's name. With an answer, that row
// shows its bytes. The error text follows the error number alone: with error 0 the same exception
// bytes leave it empty.
void TestLineTrace::failuresAreNamed_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("withAnswer");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("errorText");
    QTest::newRow("time-out") << ETIMEDOUT << false << "!! time-out"
                              << "time-out";
    QTest::newRow("CRC") << int(EMBBADCRC) << false << "!! CRC error"
                         << "CRC error";
    QTest::newRow("other station") << int(EMBBADSLAVE) << false << "!! answer from another station"
                                   << "answer from another station";
    QTest::newRow("exception") << int(EMBXILADD) << true << "<- 01 83 02 C0 F1"
                               << "exception";
    QTest::newRow("success") << 0 << true << "<- 01 83 02 C0 F1"
                             << "";
}

// Whatever the outcome, an exchange yields exactly two rows, and the request row never changes.
void TestLineTrace::failuresAreNamed()
{
    QFETCH(int, error);
    QFETCH(bool, withAnswer);
    QFETCH(QString, line);
    QFETCH(QString, errorText);
    linetrace::Exchange exchange;
    exchange.request = bytesOf(QStringLiteral("01 03 30 00 00 01 8B 0A"));
    if (withAnswer)
        exchange.answer = bytesOf(QStringLiteral("01 83 02 C0 F1"));
    exchange.error = error;
    const auto rows = linetrace::rowsFor(exchange);
    QCOMPARE(rows.size(), std::size_t(2));
    QCOMPARE(linetrace::traceLine(rows[0]), QStringLiteral("-> 01 03 30 00 00 01 8B 0A"));
    QCOMPARE(linetrace::traceLine(rows[1]), line);
    QCOMPARE(rows[1].error, errorText);
}

// rtu::frame appends the Modbus CRC-16 low byte first, giving 8B 0A for the first frame and 43 AC
// for the second.
void TestLineTrace::requestsCarryTheirCrc()
{
    const Bytes adu { 0x01, 0x03, 0x30, 0x00, 0x00, 0x01 };
    QCOMPARE(linetrace::hexText(rtu::frame(adu)), QStringLiteral("01 03 30 00 00 01 8B 0A"));
    const Bytes write { 0x07, 0x06, 0x20, 0x00, 0x00, 0x01 };
    QCOMPARE(linetrace::hexText(rtu::frame(write)), QStringLiteral("07 06 20 00 00 01 43 AC"));
}

// A failure row carries no meaning, so the time-out and CRC rows expect an empty string. The write
// row shows reg::CmdDecelerateStop going out as the value 6.
void TestLineTrace::transactionsAsTheyWentOverTheLine_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("answerMeaning");
    QTest::newRow("read") << "read status" << QStringList { "-> 01 03 30 00 00 01 8B 0A", "<- 01 03 02 00 03 F8 45" }
                          << "station 1 0x3000 = 3";
    QTest::newRow("write") << "write command"
                           << QStringList { "-> 01 06 20 00 00 06 02 08", "<- 01 06 20 00 00 06 02 08" }
                           << "station 1 wrote 0x2000 = 6";
    QTest::newRow("exception") << "write out of bounds"
                               << QStringList { "-> 01 06 F0 0E 00 00 DB 09", "<- 01 86 03 02 61" }
                               << "station 1 exception 3 illegal data value";
    QTest::newRow("time-out") << "read silent" << QStringList { "-> 01 03 30 00 00 01 8B 0A", "!! time-out" } << "";
    QTest::newRow("CRC error") << "read bad CRC" << QStringList { "-> 01 03 30 00 00 01 8B 0A", "!! CRC error" } << "";
}

// The action picks the transaction; the last branch serves "read bad CRC".
void TestLineTrace::transactionsAsTheyWentOverTheLine()
{
    QFETCH(QString, action);
    QFETCH(QStringList, lines);
    QFETCH(QString, answerMeaning);
    if (action == QLatin1String("read status")) {
        m_drive->setRegisterValue(reg::Status, 3);
        QVERIFY(linkReadRegister(reg::Status).ok);
    } else if (action == QLatin1String("write command")) {
        QVERIFY(linkWriteRegister(reg::Command, reg::CmdDecelerateStop));
    } else if (action == QLatin1String("write out of bounds")) {
        QVERIFY(!linkWriteRegister(0xF00E, 0)); // P0-14 is 50.00 Hz at least
    } else if (action == QLatin1String("read silent")) {
        m_drive->setSilent(true);
        QVERIFY(!linkReadRegister(reg::Status).ok);
    } else {
        m_drive->setAnswerFault(sim::AnswerFault::BadCrc);
        QVERIFY(!linkReadRegister(reg::Status).ok);
    }
    QCOMPARE(m_recorder->traceLines(), lines);
    // front() is the single exchange the test caused; back() of its rows is the answer or failure
    // row, whose meaning is compared.
    std::lock_guard lock(m_recorder->mutex);
    QCOMPARE(linetrace::rowsFor(m_recorder->exchanges.front()).back().meaning, answerMeaning);
}

// The drive holds its reply for 30 ms, so the measured round trip must be at least that. If it is
// not, the failure message shows the time formatted as the trace prints it.
void TestLineTrace::roundTripIsMeasured()
{
    m_drive->setReplyDelay(30ms);
    QVERIFY(linkReadRegister(reg::Status).ok);
    std::lock_guard lock(m_recorder->mutex);
    QCOMPARE(m_recorder->exchanges.size(), std::size_t(1));
    QVERIFY2(m_recorder->exchanges[0].roundTrip >= 30ms,
        qPrintable(linetrace::roundTripText(m_recorder->exchanges[0].roundTrip)));
}

// Eight link calls give eight requests. Answers are 5: two reads and one write that succeeded,
// plus the two exception replies, which count as answers. The reply with a bad CRC is counted only
// as a CRC error. The silent read and write make the two time-outs, and the stray reported
// directly makes one stray.
void TestLineTrace::countersAfterAScriptedSequence()
{
    QVERIFY(linkReadRegister(reg::Status).ok);
    QVERIFY(linkReadRegister(reg::Fault).ok);
    QVERIFY(linkWriteRegister(reg::SetPoint, 5000));
    QVERIFY(!linkWriteRegister(0xF00E, 0)); // exception
    QVERIFY(!linkReadRegister(0x7777).ok); // exception: no such register
    m_drive->setAnswerFault(sim::AnswerFault::BadCrc);
    QVERIFY(!linkReadRegister(reg::Status).ok);
    m_drive->setAnswerFault(sim::AnswerFault::None);
    m_drive->setSilent(true);
    QVERIFY(!linkReadRegister(reg::Status).ok);
    QVERIFY(!linkWriteRegister(reg::Command, 1));
    const std::uint8_t stray[] = { 0x01, 0x03, 0x02 };
    linetrace::reportStray(stray, sizeof stray);

    linetrace::LineCounters expected;
    expected.requests = 8;
    expected.answers = 5;
    expected.exceptions = 2;
    expected.crcErrors = 1;
    expected.timeouts = 2;
    expected.strays = 1;
    std::lock_guard lock(m_recorder->mutex);
    QCOMPARE(m_recorder->counters, expected);
    QCOMPARE(m_recorder->strays.size(), std::size_t(1));
    QCOMPARE(linetrace::traceLine(linetrace::rowFor(m_recorder->strays[0])),
        QStringLiteral("!! 01 03 02 stray bytes discarded"));
}

// With no observer, the first read and the stray are not kept for later: after the observer
// returns, only the second read is recorded, and no stray.
void TestLineTrace::nothingIsReportedWithoutObserver()
{
    linetrace::setObserver(nullptr);
    QVERIFY(!linetrace::observed());
    QVERIFY(linkReadRegister(reg::Status).ok);
    const std::uint8_t stray[] = { 0x55 };
    linetrace::reportStray(stray, sizeof stray);
    linetrace::setObserver(m_recorder);
    QVERIFY(linetrace::observed());
    QVERIFY(linkReadRegister(reg::Status).ok);
    std::lock_guard lock(m_recorder->mutex);
    QCOMPARE(m_recorder->exchanges.size(), std::size_t(1));
    QVERIFY(m_recorder->strays.empty());
}

// The fields are tab-separated, and the first is skipped by mid(1). The 12500 µs round trip
// appears as "12.5 ms" only on the answer row.
void TestLineTrace::savedLineHoldsEveryField()
{
    linetrace::Exchange exchange;
    exchange.request = bytesOf(QStringLiteral("01 03 30 00 00 01 8B 0A"));
    exchange.answer = bytesOf(QStringLiteral("01 03 02 00 03 F8 45"));
    exchange.roundTrip = 12500us;
    const auto rows = linetrace::rowsFor(exchange);
    const QStringList sent = linetrace::fileLine(rows[0]).split(QLatin1Char('\t'));
    QCOMPARE(sent.mid(1), (QStringList { "->", "01 03 30 00 00 01 8B 0A", "station 1 read 0x3000 count 1" }));
    const QStringList back = linetrace::fileLine(rows[1]).split(QLatin1Char('\t'));
    QCOMPARE(back.mid(1), (QStringList { "<-", "01 03 02 00 03 F8 45", "station 1 0x3000 = 3", "12.5 ms" }));
}

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestLineTrace)
#include "tst_line_trace.moc"
