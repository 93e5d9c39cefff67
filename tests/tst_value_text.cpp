/*
 * Tests for PrintValue, which turns one parameter row's raw 16-bit value into display text. The
 * helpers build DRV_code rows in two shapes: plain numbers scaled by the decimal step in Types,
 * and option rows whose lists map a value, a decimal digit or a bit to a name. A data-driven test
 * pins the text for each shape. Separate tests cover invalid values, the repaint callback and the
 * logging of lists past the sixteenth.
 */
#include "diag.h"
#include "value_text.h"

#include <QTest>

namespace {

// Builds a row marked valid whose raw value is cut to 16 bits, so a signed row sees 65036 as -500.
DRV_code numeric(const char *types, bool isSigned, int raw)
{
    DRV_code row;
    row.Types = QString::fromLatin1(types);
    row.Signed = isSigned;
    row.CurrentValue = static_cast<std::uint16_t>(raw);
    row.CurrentValueValid = true;
    return row;
}

OptList list(const QString &title, std::initializer_list<std::pair<int, const char *>> options)
{
    // Each list begins with its title under value -1, ahead of the option entries.
    OptList entries{{title, -1}};
    for (const auto &[value, name] : options)
        entries.append({QString::fromUtf8(name), value});
    return entries;
}

DRV_code option(const char *types, QList<OptList> lists, int raw)
{
    // Option rows are always built unsigned.
    DRV_code row = numeric(types, false, raw);
    row.Opt = std::move(lists);
    return row;
}

DRV_code runCommandSource(int raw)
{
    return option("Hex",
                  {list({}, {{0, "Keyboard command channel (LED off)"},
                             {1, "Terminal command channel (LED on)"},
                             {2, "Communication command channel (LED flashes)"}})},
                  raw);
}

DRV_code motorControl(int raw)
{
    return option("Dec",
                  {list("motor control mode selection", {{1, "Sensorless vector control"}, {2, "VF Control"}, {3, "Closed-loop vector control"}}),
                   list("motor type selection", {{0, "Asynchronous motor"}, {1, "Synchronous motor"}})},
                  raw);
}

// One list per bit, each naming 0 Invalid and 1 Valid; `lists` above 16 exercises the overflow
// logging.
DRV_code sixteenBits(int raw, int lists = 16)
{
    QList<OptList> bits;
    for (int i = 0; i < lists; ++i)
        bits.append(list(QStringLiteral("bit %1").arg(i), {{0, "Invalid"}, {1, "Valid"}}));
    return option("Bit", bits, raw);
}

// Expected Bit text for all 16 bits: raw 3 gives "Bit0,1:Valid|Bit1,1:Valid|Bit2,0:Invalid|…".
QString bitPieces(int raw)
{
    QString text;
    for (int i = 0; i < 16; ++i)
        text += QStringLiteral("Bit%1,%2:%3|").arg(i).arg((raw >> i) & 1).arg((raw >> i) & 1 ? "Valid" : "Invalid");
    return text;
}

} // namespace

class TestValueText : public QObject {
    Q_OBJECT
private slots:
    void valueText_data();
    void valueText();
    void invalidValueIsEmpty();
    void repaintRequestedOnOptionPathOnly();
    void listsBeyondSixteenAreLogged();
};

void TestValueText::valueText_data()
{
    QTest::addColumn<DRV_code>("row");
    QTest::addColumn<QString>("text");

    // The decimal places follow the step in Types: 5000 at step 0.01 is 50.00.
    QTest::newRow("0.01 maximum frequency") << numeric("0.01", false, 5000) << "50.00";
    QTest::newRow("plain percent") << numeric("", false, 50) << "50";
    // Signed 65036 is 65036 - 65536 = -500, which at step 0.1 gives -50.0.
    QTest::newRow("signed 0.1 multi-speed") << numeric("0.1", true, 65036) << "-50.0";
    QTest::newRow("unsigned 0.1 65535") << numeric("0.1", false, 65535) << "6553.5";
    QTest::newRow("signed 0.1 65535") << numeric("0.1", true, 65535) << "-0.1";
    QTest::newRow("signed plain 0x8000") << numeric("", true, 0x8000) << "-32768";
    QTest::newRow("0.001 zero") << numeric("0.001", false, 0) << "0.000";
    QTest::newRow("0.0001") << numeric("0.0001", false, 7) << "0.0007";
    // A step that is not a power of ten yields empty text.
    QTest::newRow("unknown kind") << numeric("0.5", false, 10) << "";
    QTest::newRow("Hex option 2") << runCommandSource(2) << "2:Communication command channel (LED flashes)。";
    QTest::newRow("Hex without match") << runCommandSource(7) << "";
    // With a single list the whole value is matched, so 41 finds its option.
    QTest::newRow("Hex 41 beyond one digit")
        << option("Hex", {list({}, {{0, "zero"}, {41, "forty-one"}, {53, "fifty-three"}})}, 41) << "41:forty-one。";
    // With several lists each takes one hex digit, lowest first: 0x21 gives 1 to "low" and 2 to
    // "high".
    QTest::newRow("Hex two lists are hex digits")
        << option("Hex", {list("low", {{0, "a0"}, {1, "a1"}}), list("high", {{0, "b0"}, {2, "b2"}})}, 0x21)
        << "1:a1。2:b2。";
    // Dec lists take decimal digits, units first: 12 gives units 2 (VF Control) and tens 1
    // (Synchronous motor).
    QTest::newRow("Dec 12") << motorControl(12) << "Dec0,2:VF Control|Dec1,1:Synchronous motor|";
    // A digit with no option in its list leaves no piece: units 0 is missing from the control
    // list.
    QTest::newRow("Dec 0, units digit without option") << motorControl(0) << "Dec1,0:Asynchronous motor|";
    QTest::newRow("Dec 305 digit order")
        << option("Dec",
                  {list("u", {{5, "five"}}), list("t", {{0, "zero"}, {1, "one"}}), list("h", {{3, "three"}})}, 305)
        << "Dec0,5:five|Dec1,0:zero|Dec2,3:three|";
    QTest::newRow("Bit 3") << sixteenBits(3) << bitPieces(3);
    QTest::newRow("Bit 0x8001") << sixteenBits(0x8001) << bitPieces(0x8001);
    // A Hex row with no lists yields empty text.
    QTest::newRow("Hex without lists") << option("Hex", {}, 3) << "";
    QTest::newRow("Chinese option")
        << option("Hex", {list({}, {{2, "通讯命令通道（LED 闪烁）"}})}, 2) << "2:通讯命令通道（LED 闪烁）。";
}

void TestValueText::valueText()
{
    QFETCH(DRV_code, row);
    QFETCH(QString, text);
    // PrintValue must return exactly the expected string, an empty result included.
    QCOMPARE(PrintValue(row), text);
}

// An invalid current value yields a null QString on both the numeric and the option path.
void TestValueText::invalidValueIsEmpty()
{
    DRV_code row = numeric("0.01", false, 5000);
    row.CurrentValueValid = false;
    QCOMPARE(PrintValue(row), QString());
    row = runCommandSource(2);
    row.CurrentValueValid = false;
    QCOMPARE(PrintValue(row), QString());
}

void TestValueText::repaintRequestedOnOptionPathOnly()
{
    int requests = 0;
    // The callback counts requests; it is cleared at the end so later tests do not reach into a
    // dead local.
    setPrintValueRepaintRequest([&requests] { ++requests; });
    PrintValue(numeric("0.01", false, 5000));
    QCOMPARE(requests, 0);
    // An option-typed row asks for a repaint even when it has no lists.
    PrintValue(option("Hex", {}, 1));
    QCOMPARE(requests, 1);
    PrintValue(motorControl(12));
    QCOMPARE(requests, 2);
    setPrintValueRepaintRequest({});
}

namespace {
QStringList logged;
// Collects every message text so the test can compare the exact list.
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message) { logged << message; }
} // namespace

void TestValueText::listsBeyondSixteenAreLogged()
{
    logged.clear();
    const auto previous = qInstallMessageHandler(recordMessage);
    const QString text = PrintValue(sixteenBits(0xFFFF, 18));
    // The previous handler is restored before the comparisons, so QTest's own failure output is
    // not swallowed.
    qInstallMessageHandler(previous);
    // One message each for lists 16 and 17; the text still covers only the first 16 bits.
    QCOMPARE(logged, QStringList({QStringLiteral("超出定时组件个数 16"), QStringLiteral("超出定时组件个数 17")}));
    QCOMPARE(text, bitPieces(0xFFFF));
}

// No QApplication is created; the .moc include is needed because the Q_OBJECT class lives in this
// .cpp.
QTEST_APPLESS_MAIN(TestValueText)
#include "tst_value_text.moc"
