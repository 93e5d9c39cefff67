// How the master receives answers that no honest drive gives, on every
// transport: answers longer than any frame or than the request can have,
// answers trickled past the response time-out, and on a Modbus TCP gateway
// answers to other requests, of another protocol or unit. Each is refused or
// skipped without a byte written past the answer's room, and the next
// request gets its own answer. Built with -DVFD_SANITIZE=ON these run under
// AddressSanitizer and UBSan.
#include "master.h"
#include "modbus.h"
#include "scripted_peer.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace std::chrono_literals;
using scripted::Bytes;
using scripted::Carrier;
using scripted::Chunk;

Q_DECLARE_METATYPE(scripted::Carrier)
Q_DECLARE_METATYPE(scripted::Bytes)

namespace {

constexpr std::uint16_t kValue = 4321;

// Answers request 0 with `first`, every later one honestly.
scripted::Script firstAnswer(Carrier carrier, std::function<Bytes(const Bytes &request, int transaction)> first)
{
    return [carrier, first](int index, const Bytes &request, int transaction) {
        if (index == 0)
            return std::vector<Chunk> { { 0us, first(request, transaction) } };
        return std::vector<Chunk> { { 0us,
            scripted::framed(carrier, scripted::honestAnswer(request, kValue), transaction) } };
    };
}

// An answer of function 0x03 with `byteCount` data bytes, whatever was asked.
Bytes longAnswer(Carrier carrier, std::uint8_t station, int byteCount, int transaction)
{
    Bytes adu { station, 0x03, static_cast<std::uint8_t>(byteCount) };
    for (int i = 0; i < byteCount; ++i)
        adu.push_back(static_cast<std::uint8_t>(0xA0 + i));
    return scripted::framed(carrier, adu, transaction);
}

enum class Operation { Read, WriteSingle, WriteMultiple };

QString perform(ModbusMaster &master, Operation operation, ReadResult *read = nullptr)
{
    switch (operation) {
    case Operation::Read: {
        const ReadResult result = master.readHoldingRegisters(1, 0x3000, 1);
        if (read)
            *read = result;
        return result.ok ? QString() : result.error;
    }
    case Operation::WriteSingle:
        return master.writeSingleRegister(1, 0x1000, kValue);
    case Operation::WriteMultiple:
        return master.writeMultipleRegisters(1, 0xF00E, { kValue, kValue });
    }
    return {};
}

Modbusinis settingsFor(const scripted::Peer &peer)
{
    Modbusinis settings;
    settings.Address = peer.portName();
    settings.BaudRate = 115200;
    settings.DataBits = 8;
    settings.Parity = QStringLiteral("N");
    settings.StopBits = 1;
    settings.InverterAddress = 1;
    return settings;
}

} // namespace

class TestMasterReceive : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void longAnswersAreRefused_data();
    void longAnswersAreRefused();
    void responseTimeoutIsADeadline_data();
    void responseTimeoutIsADeadline();
    void gatewayAnswersMustMatchTheRequest_data();
    void gatewayAnswersMustMatchTheRequest();
    void lateGatewayAnswerIsSkippedAndSaidOnce();
};

void TestMasterReceive::initTestCase()
{
    linkTimings().networkResponseTimeout = 150ms;
    linkTimings().responseTimeout = 150ms;
}

void TestMasterReceive::cleanup()
{
    setLinkNoticeHandler(nullptr);
}

void TestMasterReceive::longAnswersAreRefused_data()
{
    QTest::addColumn<Carrier>("carrier");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("byteCount");
    const QList<QPair<Carrier, const char *>> carriers { { Carrier::ModbusTcp, "gateway" },
        { Carrier::RtuOverTcp, "device server" }, { Carrier::Serial, "serial line" } };
    const QList<QPair<Operation, const char *>> operations { { Operation::Read, "read" },
        { Operation::WriteSingle, "write" }, { Operation::WriteMultiple, "multiple write" } };
    for (const auto &[carrier, carrierName] : carriers) {
        for (const auto &[operation, operationName] : operations) {
            // 251 data bytes make the longest Modbus TCP frame, 260 bytes,
            // and the longest RTU frame, 256; 255 make longer ones.
            for (const int byteCount : { 251, 255 }) {
                QTest::addRow("%s, %s, byte count %d", carrierName, operationName, byteCount)
                    << carrier << operation << byteCount;
            }
        }
    }
}

void TestMasterReceive::longAnswersAreRefused()
{
    QFETCH(Carrier, carrier);
    QFETCH(Operation, operation);
    QFETCH(int, byteCount);
    scripted::Peer peer(carrier, firstAnswer(carrier, [&](const Bytes &request, int transaction) {
        return longAnswer(carrier, request[0], byteCount, transaction);
    }));
    QVERIFY(!peer.portName().isEmpty());
    ModbusMaster master(settingsFor(peer));
    QCOMPARE(master.open(), QString());
    const QString refused = perform(master, operation);
    QVERIFY2(!refused.isEmpty(), "a long answer was taken");
    QVERIFY2(ModbusMaster::isLineFailure(refused), qPrintable(refused));
    // The master is whole and in step: the next request gets its answer.
    ReadResult read;
    const QString next = perform(master, operation, &read);
    QVERIFY2(next.isEmpty(), qPrintable(next));
    if (operation == Operation::Read)
        QCOMPARE(read.values, QList<std::uint16_t> { kValue });
}

void TestMasterReceive::responseTimeoutIsADeadline_data()
{
    QTest::addColumn<Carrier>("carrier");
    QTest::newRow("gateway") << Carrier::ModbusTcp;
    QTest::newRow("device server") << Carrier::RtuOverTcp;
    QTest::newRow("serial line") << Carrier::Serial;
}

// Each byte of the answer comes well within the time-out of the one
// before, the whole answer after it: the request fails at its time-out.
void TestMasterReceive::responseTimeoutIsADeadline()
{
    QFETCH(Carrier, carrier);
    scripted::Peer peer(carrier, [carrier](int index, const Bytes &request, int transaction) {
        const Bytes answer = scripted::framed(carrier, scripted::honestAnswer(request, kValue), transaction);
        if (index == 0)
            return scripted::trickled(answer, 30ms);
        return std::vector<Chunk> { { 0us, answer } };
    });
    QVERIFY(!peer.portName().isEmpty());
    ModbusMaster master(settingsFor(peer));
    QCOMPARE(master.open(), QString());
    QElapsedTimer clock;
    clock.start();
    const ReadResult slow = master.readHoldingRegisters(1, 0x3000, 1);
    const qint64 took = clock.elapsed();
    QVERIFY(!slow.ok);
    QCOMPARE(slow.error, ModbusMaster::timeoutText());
    QVERIFY2(took >= 145 && took < 200, qPrintable(QStringLiteral("failed after %1 ms").arg(took)));
    // The rest of the trickle never passes for the next answer; a gateway
    // whose stream it cut is connected anew, and answers within a few tries.
    int answered = 0;
    for (int i = 0; i < 4; ++i) {
        const ReadResult next = master.readHoldingRegisters(1, 0x3000, 1);
        if (next.ok)
            QCOMPARE(next.values, QList<std::uint16_t> { kValue });
        answered += next.ok ? 1 : 0;
    }
    QVERIFY(answered >= 2);
}

void TestMasterReceive::gatewayAnswersMustMatchTheRequest_data()
{
    QTest::addColumn<int>("transactionShift");
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("length"); // of the header; -1: the right one
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("atOnce"); // before the time-out
    QTest::newRow("another transaction") << 5 << 0 << 1 << -1 << ModbusMaster::otherTransactionText(6, 1) << false;
    QTest::newRow("protocol id 1") << 0 << 1 << 1 << -1 << ModbusMaster::notModbusText(1) << true;
    QTest::newRow("unit 3") << 0 << 0 << 3 << -1 << ModbusMaster::otherUnitText(3) << true;
    QTest::newRow("header longer than a frame") << 0 << 0 << 1 << 300 << ModbusMaster::tooLongText(306, 11) << true;
    QTest::newRow("header longer than the answer") << 0 << 0 << 1 << 7 << ModbusMaster::tooLongText(13, 11) << true;
}

// The first request gets an answer that is not its own; it fails with the
// reason named, and the next request gets its answer.
void TestMasterReceive::gatewayAnswersMustMatchTheRequest()
{
    QFETCH(int, transactionShift);
    QFETCH(int, protocol);
    QFETCH(int, unit);
    QFETCH(int, length);
    QFETCH(QString, error);
    QFETCH(bool, atOnce);
    scripted::Peer peer(Carrier::ModbusTcp, firstAnswer(Carrier::ModbusTcp, [&](const Bytes &, int transaction) {
        Bytes adu = scripted::readAnswer(static_cast<std::uint8_t>(unit), { kValue });
        return scripted::mbapFrame(transaction + transactionShift, adu, protocol, length);
    }));
    ModbusMaster master(settingsFor(peer));
    QCOMPARE(master.open(), QString());
    QElapsedTimer clock;
    clock.start();
    const ReadResult wrong = master.readHoldingRegisters(1, 0x3000, 1);
    QVERIFY(!wrong.ok);
    QCOMPARE(wrong.error, error);
    QVERIFY(ModbusMaster::isLineFailure(wrong.error));
    QCOMPARE(clock.elapsed() < 100, atOnce);
    QCOMPARE(master.counters().faulty + master.counters().timeouts, std::uint64_t(1));
    const ReadResult next = master.readHoldingRegisters(1, 0x3000, 1);
    QVERIFY2(next.ok, qPrintable(next.error));
    QCOMPARE(next.values, QList<std::uint16_t> { kValue });
    // Every request has a transaction id of its own.
    QCOMPARE(peer.transactions(), (std::vector<int> { 1, 2 }));
}

// The gateway answers the first request after the time-out: its answer
// arrives while the master waits for the second and is skipped; the
// second gets its own value. Said once, however often it happens.
void TestMasterReceive::lateGatewayAnswerIsSkippedAndSaidOnce()
{
    QStringList notices;
    setLinkNoticeHandler([&notices](const QString &text) { notices << text; });
    std::atomic<std::uint16_t> value { 0 };
    scripted::Peer peer(Carrier::ModbusTcp, [&value](int index, const Bytes &request, int transaction) {
        const Bytes answer = scripted::mbapFrame(transaction, scripted::honestAnswer(request, ++value));
        // Requests 0 and 2 answered after the time-out, the second after
        // the doubled one the first late answer brings.
        const auto delay = index == 0 ? 200ms : index == 2 ? 400ms : 0ms;
        return std::vector<Chunk> { { delay, answer } };
    });
    ModbusMaster master(settingsFor(peer));
    QCOMPARE(master.open(), QString());
    for (const int round : { 0, 1 }) {
        const ReadResult late = master.readHoldingRegisters(1, 0x3000, 1);
        QCOMPARE(late.error, ModbusMaster::timeoutText());
        const ReadResult next = master.readHoldingRegisters(1, 0x3000, 1);
        QVERIFY2(next.ok, qPrintable(next.error));
        // Never the late answer's value.
        QCOMPARE(next.values, QList<std::uint16_t> { static_cast<std::uint16_t>(2 * round + 2) });
    }
    QCOMPARE(master.responseTimeout(), 300ms);
    QCOMPARE(notices.count(ModbusMaster::lateGatewayAnswerText()), 1);
    QCOMPARE(master.strayFrames(), std::uint64_t(2));
}

QTEST_GUILESS_MAIN(TestMasterReceive)
#include "tst_master_receive.moc"
