// Several simulated drives on one line: each answers only its own station,
// a broadcast is carried out and answered by none, and the line's answer
// function gives what the drives answer.
#include "tst_link_fixture.h"

#include "drive_model.h"
#include "master.h"
#include "rtu_frame.h"
#include "simulated_line.h"

#include <QtTest>

namespace {

// Tests a simulated line that holds drives at stations 1, 2 and 5. The line is driven either
// through a ModbusMaster opened on the line's device path, or directly through the line's answer
// method and answer function. The two frame helpers build raw requests for the direct calls; the
// master builds its own requests. startLine adds and starts the drives for most tests.
// initTestCase runs before the tests and loads the catalogue, shortens the fixture timings and
// sets the active profile that every drive is added with.
std::vector<std::uint8_t> readFrame(std::uint8_t station, std::uint16_t address)
{
    // Function 0x03 request for one register: station, function code, address high byte then low
    // byte, then a register count of 1. For example, station 5 and address 0x1234 give 05 03 12 34
    // 00 01, which is passed to rtu::frame.
    const std::uint8_t adu[] = { station, 0x03, std::uint8_t(address >> 8), std::uint8_t(address & 0xFF), 0, 1 };
    return rtu::frame(adu, sizeof adu);
}

std::vector<std::uint8_t> writeFrame(std::uint8_t station, std::uint16_t address, std::uint16_t value)
{
    // Function 0x06 request for a single register. The address and the value each go high byte
    // first, so value 5432 (0x1538) becomes 0x15 then 0x38.
    const std::uint8_t adu[] = { station, 0x06, std::uint8_t(address >> 8), std::uint8_t(address & 0xFF),
        std::uint8_t(value >> 8), std::uint8_t(value & 0xFF) };
    return rtu::frame(adu, sizeof adu);
}

constexpr std::uint16_t kMaximumFrequency = 0xF00E; // P0-14 of the fixture

} // namespace

class TestSimLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void eachDriveAnswersOnlyItsStation_data();
    void eachDriveAnswersOnlyItsStation();
    void silentStationFailsAlone();
    void answersOnlyAtItsLineSettings();
    void broadcastCarriedOutAndNotAnswered();
    void answerFunction_data();
    void answerFunction();
    void modelsPerStation_data();
    void modelsPerStation();

private:
    void startLine(sim::SimulatedLine &line);
    // Copied once in initTestCase and passed to every addDrive call in this class.
    DRV_data m_profile;
};

void TestSimLine::initTestCase()
{
    DRV_catalogue_init();
    fixture::shortenTimings();
    m_profile = fixture::profile();
    setActiveProfile(m_profile);
}

void TestSimLine::startLine(sim::SimulatedLine &line)
{
    // Stations 3 and 6 are left empty, and the rows of eachDriveAnswersOnlyItsStation address them
    // to get no reply.
    for (const std::uint8_t station : { 1, 2, 5 })
        QVERIFY(line.addDrive(m_profile, station));
    QVERIFY(!line.addDrive(m_profile, 2)); // one drive per station
    // Station 0 is refused too; it is the broadcast address used in
    // broadcastCarriedOutAndNotAnswered.
    QVERIFY(!line.addDrive(m_profile, 0));
    for (const std::uint8_t station : { 1, 2, 5 })
        line.model(station)->setDynamics(false);
    // If start fails, QVERIFY2 prints the line's own error text. Masters are opened on devicePath
    // only after this point.
    QVERIFY2(line.start(), qPrintable(line.errorText()));
}

void TestSimLine::eachDriveAnswersOnlyItsStation_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<bool>("answers");
    QTest::newRow("1") << 1 << true;
    QTest::newRow("2") << 2 << true;
    QTest::newRow("3 is not on the line") << 3 << false;
    QTest::newRow("5") << 5 << true;
    QTest::newRow("6 is not on the line") << 6 << false;
}

void TestSimLine::eachDriveAnswersOnlyItsStation()
{
    QFETCH(int, station);
    QFETCH(bool, answers);
    sim::SimulatedLine line;
    startLine(line);
    // Each drive holds its own value, so an answer tells whose it is.
    for (const std::uint8_t s : { 1, 2, 5 })
        line.model(s)->setValue(kMaximumFrequency, std::uint16_t(5000 + s));
    ModbusMaster master(fixture::settingsFor(line.devicePath()));
    QCOMPARE(master.open(), QString());
    const ReadResult read = master.readHoldingRegisters(std::uint8_t(station), kMaximumFrequency);
    // A station without a drive sends no reply, so the master gives its timeout text as the error.
    QCOMPARE(read.ok, answers);
    if (answers)
        QCOMPARE(int(read.values.first()), 5000 + station);
    else
        QCOMPARE(read.error, ModbusMaster::timeoutText());
    // Only the addressed drive counts a request. For station 2 the counts read 0, 1, 0; for
    // station 3 all stay 0.
    for (const std::uint8_t s : { 1, 2, 5 })
        QCOMPARE(line.requestCount(s), std::size_t(s == station ? 1 : 0));
}

void TestSimLine::silentStationFailsAlone()
{
    sim::SimulatedLine line;
    startLine(line);
    // Only station 2 is silenced. Reads of stations 1 and 5 on the same master must still succeed,
    // and clearing the flag brings station 2 back without reopening the master.
    line.setSilent(2, true);
    ModbusMaster master(fixture::settingsFor(line.devicePath()));
    QCOMPARE(master.open(), QString());
    QVERIFY(master.readHoldingRegisters(1, reg::Status).ok);
    QVERIFY(!master.readHoldingRegisters(2, reg::Status).ok);
    QVERIFY(master.readHoldingRegisters(5, reg::Status).ok);
    line.setSilent(2, false);
    QVERIFY(master.readHoldingRegisters(2, reg::Status).ok);
}

void TestSimLine::answersOnlyAtItsLineSettings()
{
    sim::SimulatedLine line;
    // 19200 baud, 8 data bits, even parity and 1 stop bit. A master at 9600 still opens without
    // error but gets no answer.
    line.setLineSettings({ 19200, 8, 'E', 1 });
    startLine(line);
    {
        // This master is destroyed at the end of the inner block, before the next master opens the
        // same device path.
        ModbusMaster other(fixture::settingsFor(line.devicePath(), 9600, 8, "E"));
        QCOMPARE(other.open(), QString());
        QVERIFY(!other.readHoldingRegisters(1, reg::Status).ok);
    }
    ModbusMaster own(fixture::settingsFor(line.devicePath(), 19200, 8, "E"));
    QCOMPARE(own.open(), QString());
    const ReadResult read = own.readHoldingRegisters(5, reg::Status);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.values.first(), reg::StatusStopped);
}

void TestSimLine::broadcastCarriedOutAndNotAnswered()
{
    sim::SimulatedLine line;
    startLine(line);
    // Calling answer directly with station 0 returns no reply, yet each of the three drives takes
    // the value.
    QVERIFY(!line.answer(writeFrame(0, kMaximumFrequency, 5432)));
    for (const std::uint8_t s : { 1, 2, 5 })
        QCOMPARE(line.model(s)->value(kMaximumFrequency), std::optional<std::uint16_t>(5432));
    // Over the line too: the master hears nothing back.
    ModbusMaster master(fixture::settingsFor(line.devicePath()));
    QCOMPARE(master.open(), QString());
    // The write's result is the timeout text because no drive replies to a broadcast, yet the
    // value 5100 still reaches all three drives.
    QCOMPARE(master.writeSingleRegister(0, kMaximumFrequency, 5100), ModbusMaster::timeoutText());
    for (const std::uint8_t s : { 1, 2, 5 })
        QCOMPARE(line.model(s)->value(kMaximumFrequency), std::optional<std::uint16_t>(5100));
}

void TestSimLine::answerFunction_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<bool>("corrupt");
    QTest::addColumn<bool>("answered");
    QTest::newRow("station 2") << 2 << false << true;
    QTest::newRow("station 5") << 5 << false << true;
    QTest::newRow("station 7, not on the line") << 7 << false << false;
    QTest::newRow("station 2, CRC spoilt") << 2 << true << false;
}

void TestSimLine::answerFunction()
{
    QFETCH(int, station);
    QFETCH(bool, corrupt);
    QFETCH(bool, answered);
    sim::SimulatedLine line;
    // The line is never started here; the answer function is called without any device.
    for (const std::uint8_t s : { 2, 5 })
        QVERIFY(line.addDrive(m_profile, s));
    line.model(5)->setDynamics(false);
    line.model(5)->setValue(reg::Status, 1);
    // In the corrupt row every bit of the last byte is flipped, so even station 2, which is on the
    // line, gets no answer.
    std::vector<std::uint8_t> request = readFrame(std::uint8_t(station), reg::Status);
    if (corrupt)
        request.back() ^= 0xFF;
    // The function outlives nothing: it is what a TCP server would hold.
    const sim::AnswerFunction answerOf = line.answerFunction();
    const auto answer = answerOf(request);
    QCOMPARE(answer.has_value(), answered);
    if (!answered)
        return;
    // Station 5 was set to 1 above, while station 2 is expected to read reg::StatusStopped. The
    // expected reply is the station, 03, a byte count of 2, then the value high byte first.
    const std::uint16_t status = station == 5 ? 1 : reg::StatusStopped;
    const std::uint8_t adu[] = { std::uint8_t(station), 0x03, 2, std::uint8_t(status >> 8), std::uint8_t(status) };
    QVERIFY(*answer == rtu::frame(adu, sizeof adu));
}

void TestSimLine::modelsPerStation_data()
{
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QStringList>("expected"); // empty: refused
    QTest::newRow("one per station") << QStringList { "RB650M", "RX750", "RB650M" }
                                     << QStringList { "RB650M", "RX750", "RB650M" };
    // One model name covers every station. Two names for three stations, or a name the catalogue
    // lacks, make forModels return null.
    QTest::newRow("one for all") << QStringList { "RX750" } << QStringList { "RX750", "RX750", "RX750" };
    QTest::newRow("two for three") << QStringList { "RB650M", "RX750" } << QStringList {};
    QTest::newRow("unknown model") << QStringList { "RB650M", "RX999", "RB650M" } << QStringList {};
}

void TestSimLine::modelsPerStation()
{
    QFETCH(QStringList, models);
    QFETCH(QStringList, expected);
    QString error;
    // The test expects stations() to give 1, 2, 5 in order, with model names matched to stations
    // by position.
    const auto line = sim::SimulatedLine::forModels({ 1, 2, 5 }, models, error);
    QCOMPARE(line != nullptr, !expected.isEmpty());
    // Error text must be set exactly when the line is refused and left empty when it is built.
    QCOMPARE(error.isEmpty(), !expected.isEmpty());
    if (!line)
        return;
    QStringList got;
    for (const std::uint8_t s : line->stations())
        got << line->model(s)->modelName();
    QCOMPARE(got, expected);
}

QTEST_GUILESS_MAIN(TestSimLine)
#include "tst_sim_line.moc"
