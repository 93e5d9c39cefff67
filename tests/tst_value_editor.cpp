/*
 * Exercises the parameter value editor at two levels. First it calls the pure functions directly:
 * they turn typed text into scaled register numbers, judge the entry live, decide what OK does,
 * map option values to selector items, and lay out and fit the editor. Then it drives the
 * ValueSetForm dialog through its widgets. Each test starts from fresh rows from activate(), with
 * the list rebuilt and trace lines collected into m_traces, so tests can check stored
 * CurrentValue, CurrentValueValid, tempData strings and traced output. Data-driven tests pair a
 * _data method that fills columns with a body that fetches and compares them, and dialog tests
 * open the editor through openEditor before touching its widgets.
 */
#include "diag.h"
#include "gui_globals.h"
#include "gui_list.h"
#include "gui_setValue.h"
#include "list_fixture.h"
#include "param_rows.h"
#include "value_editor.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace fixture;

// Registers DRV_code and StoreAction with Qt's meta-type system so QTest data columns and QFETCH
// can carry them.
Q_DECLARE_METATYPE(DRV_code)
Q_DECLARE_METATYPE(StoreAction)

namespace {

DRV_code maxFrequency()
{
    // The ordinary bounded numeric case, used by the live check, OK and dialog tests.
    return table()[P0_14];
} // unsigned 0.01, 50.00..600.00
DRV_code upperLimit()
{
    // Its bounds name other parameters rather than numbers, and checks against it fall back to the
    // unsigned register: at 0.01 anything up to 655.35 (raw 65535) fits and 700 (raw 70000) does
    // not.
    return table()[P0_16];
} // P0-18..P0-14
DRV_code multiSpeed()
{
    // Bounds -1000..1000 at scale 0.1 are -100.0..100.0 as typed; the tests treat it as signed, so
    // negative entries are stored in two's complement.
    return parameter(0xFC, 0, "Multi-speed 0", "0.1", -1000, 1000, "%", true);
}
DRV_code signedRefs()
{
    // The tests hold entries for this row to the signed 16-bit register, -32768..32767 raw, so at
    // 0.1 -3276.8 is accepted, -3276.9 is too small and 3276.8 is too big.
    return parameter(0xFC, 1, "Offset", "0.1", -69614, 192526, "%", true);
}
DRV_code plain()
{
    // An empty scale string, so typed numbers are taken unscaled; the tests treat it as unsigned,
    // so negative entries are refused.
    return parameter(0xF1, 0, "Start mode", "", 0, 650, "");
}

} // namespace

// Qt Test runs each private slot as a test, pairing a _data slot with the test of the same name,
// with init before and cleanup after each one.
class TestValueEditor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void entryConversion_data();
    void entryConversion();
    void liveCheck_data();
    void liveCheck();
    void okStores_data();
    void okStores();
    void okTracesTheNumberItStores_data();
    void okTracesTheNumberItStores();
    void optionValues_data();
    void optionValues();
    void optionLayout_data();
    void optionLayout();
    void tallEditorFitsScreen_data();
    void tallEditorFitsScreen();

    void dialogStoresNumericEntry();
    void dialogRefusesEntryOutsideRegister();
    void dialogEmptyEntryLeavesNoValue();
    void dialogOptionSelectors();
    void dialogCleanUpAndCancel();
    void enterAndEscapeKeys();
    void typingGoesIntoFreshEditor_data();
    void typingGoesIntoFreshEditor();
    void closesWhenListIsRebuilt();
    void tallDialogKeepsButtonsOnScreen();

private:
    // Rows handed out by activate() in init; tests write into them to preset values and read back
    // what the editor stored.
    std::shared_ptr<DRV_code_list> m_rows;
    // Trace lines gathered by the sink set in init and emptied there, so checks see only the
    // current test's output.
    QStringList m_traces;
    // Opens the editor on a row index and waits until it is the active window, failing the test
    // otherwise.
    void openEditor(int index);
};

void TestValueEditor::initTestCase()
{
    // Called once, before the first init, so the editor is set up before any rows are activated.
    Gui_setValue();
}

void TestValueEditor::init()
{
    // Fresh rows for every test; the list is rebuilt afterwards so the editor works on them.
    m_rows = activate();
    Gui_list_update();
    m_traces.clear();
    // The lambda captures this, so cleanup must remove the sink before the test object goes away.
    setTraceSink([this](const QString &line) { m_traces << line; });
}

void TestValueEditor::cleanup()
{
    // An empty sink stops further trace lines from reaching m_traces once the test has ended.
    setTraceSink({});
}

void TestValueEditor::openEditor(int index)
{
    SetValue(index);
    QVERIFY(ValueSetForm->isVisible());
    // Activation is requested and awaited because keyboard tests send keys to the focused widget,
    // which only reach the editor once it is the active window.
    ValueSetForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ValueSetForm));
}

void TestValueEditor::entryConversion_data()
{
    // Columns: the typed text, the row's scale string, whether it reads as a number, and the
    // scaled result, which is the typed value divided by the scale and rounded with halves away
    // from zero.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("types");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("n");

    // 0.29 is not exact in binary floating point, yet the result must be exactly 29.
    QTest::newRow("0.29 at 0.01 is exact") << "0.29"
                                           << "0.01" << true << 29.0;
    QTest::newRow("4.35 at 0.01 is exact") << "4.35"
                                           << "0.01" << true << 435.0;
    QTest::newRow("negative tenths") << "-100.0"
                                     << "0.1" << true << -1000.0;
    QTest::newRow("exponent") << "1e2"
                              << "0.01" << true << 10000.0;
    // An empty scale string means the number is only rounded: 2.5 becomes 3 and -2.5 becomes -3.
    QTest::newRow("half rounds up") << "2.5"
                                    << "" << true << 3.0;
    QTest::newRow("negative half rounds down") << "-2.5"
                                               << "" << true << -3.0;
    QTest::newRow("half at a scale") << "0.05"
                                     << "0.1" << true << 1.0;
    QTest::newRow("leading point") << ".5"
                                   << "0.001" << true << 500.0;
    QTest::newRow("too many decimals") << "50.004"
                                       << "0.01" << true << 5000.0;
    // 1.005 / 0.01 is 100.5 exactly in decimal, a half, so it rounds to 101; the nearest double to
    // 1.005 lies slightly below it, so the typed digits decide.
    QTest::newRow("1.005 at 0.01 is 100.5, rounded up") << "1.005"
                                                        << "0.01" << true << 101.0;
    QTest::newRow("0.285 at 0.01 is 28.5, rounded up") << "0.285"
                                                       << "0.01" << true << 29.0;
    QTest::newRow("-1.005 at 0.01 rounds away from zero") << "-1.005"
                                                          << "0.01" << true << -101.0;
    QTest::newRow("2.675 at 0.01") << "2.675"
                                   << "0.01" << true << 268.0;
    QTest::newRow("1.0005 at 0.001") << "1.0005"
                                     << "0.001" << true << 1001.0;
    QTest::newRow("0.00005 at 0.0001") << "0.00005"
                                       << "0.0001" << true << 1.0;
    QTest::newRow("0.15 at 0.1") << "0.15"
                                 << "0.1" << true << 2.0;
    // A double cannot tell this string from 0.285, yet this row expects 28 while 0.285 gives 29,
    // so rounding is decided from the typed digits beyond double precision.
    QTest::newRow("just below the half") << "0.28499999999999999999"
                                         << "0.01" << true << 28.0;
    QTest::newRow("exponent moves the point exactly") << "1005e-3"
                                                      << "0.01" << true << 101.0;
    // 5e-3 is 0.005: at 0.1 that is 0.05, below a half, so 0; at 0.01 it is 0.5, a half, so 1.
    QTest::newRow("negative exponent beyond the digits") << "5e-3"
                                                         << "0.1" << true << 0.0;
    QTest::newRow("half reached through the exponent") << "5e-3"
                                                       << "0.01" << true << 1.0;
    QTest::newRow("large exponent") << "1.5E3"
                                    << "" << true << 1500.0;
    QTest::newRow("negative zero") << "-0.000"
                                   << "0.01" << true << 0.0;
    QTest::newRow("rounding carries into a new digit") << "9.5"
                                                       << "" << true << 10.0;
    // 99.995 / 0.01 is 9999.5, a half, so the carry runs through every 9 up to 10000.
    QTest::newRow("rounding carries through every digit") << "99.995"
                                                          << "0.01" << true << 10000.0;
    QTest::newRow("negative carry") << "-999.95"
                                    << "0.1" << true << -10000.0;
    QTest::newRow("carry through the exponent") << "9995e-4"
                                                << "0.001" << true << 1000.0;
    // An option type such as Hex has no numeric scale, so the number is taken unchanged.
    QTest::newRow("option kind takes the number") << "7"
                                                  << "Hex" << true << 7.0;
    // The rows from here on must not read as numbers: letters, a comma separator, inf, nan, a 0x
    // prefix, a leading blank and a bare sign.
    QTest::newRow("letters") << "abc"
                             << "0.01" << false << 0.0;
    QTest::newRow("comma") << "1,5"
                           << "0.1" << false << 0.0;
    QTest::newRow("infinity") << "inf"
                              << "" << false << 0.0;
    QTest::newRow("not a number") << "nan"
                                  << "" << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10"
                                 << "" << false << 0.0;
    QTest::newRow("blank before") << " 5"
                                  << "" << false << 0.0;
    QTest::newRow("sign alone") << "-"
                                << "" << false << 0.0;
}

void TestValueEditor::entryConversion()
{
    QFETCH(QString, text);
    QFETCH(QString, types);
    QFETCH(bool, isNumber);
    QFETCH(double, n);
    // convertEntry is called directly; no widget is involved.
    const EntryNumber entry = convertEntry(text, types);
    QCOMPARE(entry.isNumber, isNumber);
    // n has no meaning when the text is refused, so it is compared only for numbers.
    if (isNumber)
        QCOMPARE(entry.n, n);
}

void TestValueEditor::liveCheck_data()
{
    // Each row gives a parameter row, the typed text, and the message and colour the live check
    // must show beside the entry.
    QTest::addColumn<DRV_code>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<unsigned>("colour");

    // With bounds 50.00..600.00, 50 sits on the lower bound and is accepted, while one 0.01 step
    // outside either end is flagged.
    QTest::newRow("50 in range") << maxFrequency() << "50"
                                 << "OK" << kVerdictGreen;
    QTest::newRow("49.99 below the minimum") << maxFrequency() << "49.99"
                                             << "Data small!" << kVerdictRed;
    QTest::newRow("600.01 above the maximum") << maxFrequency() << "600.01"
                                              << "Big data!" << kVerdictRed;
    QTest::newRow("not a number") << maxFrequency() << "abc"
                                  << "err" << kVerdictRed;
    // An empty entry has its own message, distinct from the "err" shown for text that is not a
    // number.
    QTest::newRow("empty") << maxFrequency() << ""
                           << "Null" << kVerdictRed;
    QTest::newRow("signed -100.0") << multiSpeed() << "-100.0"
                                   << "OK" << kVerdictGreen;
    QTest::newRow("signed -100.1") << multiSpeed() << "-100.1"
                                   << "Data small!" << kVerdictRed;
    QTest::newRow("signed 100.1") << multiSpeed() << "100.1"
                                  << "Big data!" << kVerdictRed;
    // With reference bounds the check is against the register: 600 is raw 60000 and fits 16 bits
    // unsigned, 700 is raw 70000 and does not, and -0.01 is raw -1, below zero.
    QTest::newRow("references: 600 fits the register") << upperLimit() << "600"
                                                       << "OK" << kVerdictGreen;
    QTest::newRow("references: 700 does not") << upperLimit() << "700"
                                              << "Big data!" << kVerdictRed;
    QTest::newRow("references: negative on unsigned") << upperLimit() << "-0.01"
                                                      << "Data small!" << kVerdictRed;
    // At 0.1, -3276.8 is raw -32768, the signed 16-bit minimum; one more step either way leaves
    // the register.
    QTest::newRow("signed references: -3276.8") << signedRefs() << "-3276.8"
                                                << "OK" << kVerdictGreen;
    QTest::newRow("signed references: -3276.9") << signedRefs() << "-3276.9"
                                                << "Data small!" << kVerdictRed;
    QTest::newRow("signed references: 3276.8") << signedRefs() << "3276.8"
                                               << "Big data!" << kVerdictRed;
}

void TestValueEditor::liveCheck()
{
    QFETCH(DRV_code, row);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(unsigned, colour);
    // The global liveCheck is called with :: because this class has a slot of the same name.
    const LiveVerdict verdict = ::liveCheck(row, text);
    QCOMPARE(verdict.message, message);
    QCOMPARE(verdict.colour, colour);
}

void TestValueEditor::okStores_data()
{
    // Columns: row, typed text, what OK must do, and the raw 16-bit value when it stores.
    QTest::addColumn<DRV_code>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<StoreAction>("action");
    QTest::addColumn<int>("value");

    // Being outside the parameter bounds does not stop OK: 49.99 is red in the live check yet is
    // stored as 4999. Only entries outside the register are refused.
    QTest::newRow("below the bounds is stored") << maxFrequency() << "49.99" << StoreAction::Store << 4999;
    QTest::newRow("600.00") << maxFrequency() << "600" << StoreAction::Store << 60000;
    // -100.0 at 0.1 is raw -1000, stored as 65536 - 1000 = 64536, which is 0xFC18; -200 gives
    // -2000, stored as 63536, which is 0xF830.
    QTest::newRow("signed negative as two's complement") << multiSpeed() << "-100.0" << StoreAction::Store << 0xFC18;
    QTest::newRow("signed below bounds, inside register") << multiSpeed() << "-200" << StoreAction::Store << 0xF830;
    QTest::newRow("signed register low end") << signedRefs() << "-3276.8" << StoreAction::Store << 0x8000;
    QTest::newRow("signed below register") << signedRefs() << "-3276.9" << StoreAction::Refuse << 0;
    QTest::newRow("70000 raw is refused") << upperLimit() << "700" << StoreAction::Refuse << 0;
    // 655.35 at 0.01 is raw 65535, the largest unsigned 16-bit value.
    QTest::newRow("65535 raw is stored") << upperLimit() << "655.35" << StoreAction::Store << 65535;
    QTest::newRow("negative on unsigned is refused") << plain() << "-5" << StoreAction::Refuse << 0;
    // Empty text clears the stored value, while text that is not a number leaves it untouched; the
    // two are different actions.
    QTest::newRow("empty entry clears") << plain() << "" << StoreAction::Clear << 0;
    QTest::newRow("not a number changes nothing") << plain() << "x1" << StoreAction::Ignore << 0;
}

void TestValueEditor::okStores()
{
    QFETCH(DRV_code, row);
    QFETCH(QString, text);
    QFETCH(StoreAction, action);
    QFETCH(int, value);
    const NumericStore store = numericStore(row, text);
    QCOMPARE(store.action, action);
    if (action == StoreAction::Store)
        QCOMPARE(int(store.value), value);
    if (action == StoreAction::Refuse)
        QCOMPARE(store.message, ::liveCheck(row, text).message);
}

void TestValueEditor::okTracesTheNumberItStores_data()
{
    // Columns: typed text, the single trace line expected, and the stored raw value; every row
    // uses P0_14 at scale 0.01.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("traced");
    QTest::addColumn<int>("value");
    QTest::newRow("1.005") << "1.005"
                           << "100.5 true" << 101;
    QTest::newRow("0.285") << "0.285"
                           << "28.5 true" << 29;
    QTest::newRow("600") << "600"
                         << "60000 true" << 60000;
}

// The trace line shows the scaled number; the value stored is that number
// rounded, halves away from zero.
void TestValueEditor::okTracesTheNumberItStores()
{
    QFETCH(QString, text);
    QFETCH(QString, traced);
    QFETCH(int, value);
    const NumericStore store = numericStore(maxFrequency(), text);
    // Exactly one line must be traced; m_traces was emptied in init, so any other line traced by
    // numericStore fails this check.
    QCOMPARE(m_traces, QStringList { traced });
    QCOMPARE(store.action, StoreAction::Store);
    QCOMPARE(int(store.value), value);
}

void TestValueEditor::optionValues_data()
{
    // Columns: row, its raw value, the item each selector must start on, the items then chosen,
    // and the raw value they compose.
    QTest::addColumn<DRV_code>("row");
    QTest::addColumn<int>("raw");
    QTest::addColumn<QList<int>>("initialItems");
    QTest::addColumn<QList<int>>("chosenItems");
    QTest::addColumn<int>("stored");

    const DRV_code_list rows = table();
    // P0_03 holds one decimal digit per list, units first. Raw 12 has units 2, shown on item 1 of
    // list 0, and tens 1, shown on item 1 of list 1. Choosing item 2 of list 0 (3) gives 13.
    QTest::newRow("Dec digits") << rows[P0_03] << 12 << QList<int> { 1, 1 } << QList<int> { 2, 1 } << 13;
    // Raw 10 has units 0 and the selector starts on item 0; choosing the first item of both lists
    // composes 1, so here item 0 stands for 1 in list 0 and for 0 in list 1.
    QTest::newRow("Dec units digit without option")
        << rows[P0_03] << 10 << QList<int> { 0, 1 } << QList<int> { 0, 0 } << 1;
    // P0_04 takes the whole value from one list: 7 has no matching item, so item 0 is shown and
    // composes 0; raw 2 shows item 2, and item 1 composes 1.
    QTest::newRow("Hex, no matching option") << rows[P0_04] << 7 << QList<int> { 0 } << QList<int> { 0 } << 0;
    QTest::newRow("Hex, whole value") << rows[P0_04] << 2 << QList<int> { 2 } << QList<int> { 1 } << 1;
    // PA_28 holds one hexadecimal digit per list: 0x12 shows items 2 and 1, and choosing items 1
    // and 1 composes 0x11.
    QTest::newRow("Hex with two lists: hexadecimal digits")
        << rows[PA_28] << 0x12 << QList<int> { 2, 1 } << QList<int> { 1, 1 } << 0x11;
    // For the bit row every list starts on item 0 except bits 0 and 15, which are set in 0x8001;
    // choosing item 1 in all 16 lists sets every bit, giving 0xFFFF.
    QList<int> ones, zeros;
    for (int i = 0; i < 16; ++i) {
        ones << 1;
        zeros << (i == 0 || i == 15 ? 1 : 0);
    }
    QTest::newRow("Bit, 16 lists") << rows[P7_29] << 0x8001 << zeros << ones << 0xFFFF;
}

void TestValueEditor::optionValues()
{
    QFETCH(DRV_code, row);
    QFETCH(int, raw);
    QFETCH(QList<int>, initialItems);
    QFETCH(QList<int>, chosenItems);
    QFETCH(int, stored);
    // QFETCH gives a local copy, so setting CurrentValue changes no shared row.
    row.CurrentValue = static_cast<std::uint16_t>(raw);
    for (int i = 0; i < initialItems.size(); ++i)
        QCOMPARE(initialSelectorItem(row, i), initialItems[i]);
    // The chosen items go in as a std::vector, one entry per list in list order.
    QCOMPARE(int(composeOptionValue(row, std::vector<int>(chosenItems.begin(), chosenItems.end()))), stored);
}

void TestValueEditor::optionLayout_data()
{
    // Columns: the top of each label and selector, the top of the button row, and the editor
    // height, all in pixels.
    QTest::addColumn<DRV_code>("row");
    QTest::addColumn<QList<int>>("labelTops");
    QTest::addColumn<QList<int>>("selectorTops");
    QTest::addColumn<int>("buttonsTop");
    QTest::addColumn<int>("height");

    const DRV_code_list rows = table();
    // Each list takes 60 pixels: its label at 20 + 60i, its selector 30 lower, the buttons 60
    // below the last label and the height 60 more. One list gives 20, 50, 80 and 140.
    QTest::newRow("one-list Hex") << rows[P0_04] << QList<int> { 20 } << QList<int> { 50 } << 80 << 140;
    QTest::newRow("two-list Dec") << rows[P0_03] << QList<int> { 20, 80 } << QList<int> { 50, 110 } << 140 << 200;
    QList<int> labels, selectors;
    for (int i = 0; i < 16; ++i) {
        labels << 20 + 60 * i;
        selectors << 50 + 60 * i;
    }
    // Sixteen lists put the buttons at 20 + 60 * 16 = 980 and the height at 1040, taller than the
    // screens used below.
    QTest::newRow("sixteen-list Bit") << rows[P7_29] << labels << selectors << 980 << 1040;
}

void TestValueEditor::optionLayout()
{
    QFETCH(DRV_code, row);
    QFETCH(QList<int>, labelTops);
    QFETCH(QList<int>, selectorTops);
    QFETCH(int, buttonsTop);
    QFETCH(int, height);
    // :: picks the global optionLayout over the slot of the same name.
    const EditorLayout layout = ::optionLayout(row);
    QCOMPARE(QList<int>(layout.labelTops.begin(), layout.labelTops.end()), labelTops);
    QCOMPARE(QList<int>(layout.selectorTops.begin(), layout.selectorTops.end()), selectorTops);
    QCOMPARE(layout.buttonsTop, buttonsTop);
    QCOMPARE(layout.height, height);
}

void TestValueEditor::tallEditorFitsScreen_data()
{
    // Columns: row index, the screen's available area, the window frame margins around the client
    // area, and whether the editor must scroll.
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<bool>("scrolled");

    const QRect laptop(0, 0, 1366, 728); // 1366 x 768 with a task bar
    const QRect laptopTopBar(0, 32, 1366, 736); // 1366 x 768, panel on top
    const QRect desktop(0, 0, 1600, 860); // 1600 x 900 with a task bar
    const QMargins thin(4, 30, 4, 4);
    const QMargins tallTitle(1, 37, 1, 1);
    // 1040 plus the frame is far above the 728 or 860 available, so the 16-list editor scrolls on
    // every screen here, while one list (140) and two lists (200) fit.
    QTest::newRow("16 lists, 768 screen") << int(P7_29) << laptop << thin << true;
    QTest::newRow("16 lists, 768 screen, tall title") << int(P7_29) << laptop << tallTitle << true;
    QTest::newRow("16 lists, 768 screen under a top panel") << int(P7_29) << laptopTopBar << tallTitle << true;
    QTest::newRow("16 lists, 900 screen") << int(P7_29) << desktop << thin << true;
    QTest::newRow("one list, 768 screen") << int(P0_04) << laptop << thin << false;
    QTest::newRow("two lists, 900 screen") << int(P0_03) << desktop << tallTitle << false;
}

void TestValueEditor::tallEditorFitsScreen()
{
    QFETCH(int, index);
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(bool, scrolled);
    const EditorLayout layout = ::optionLayout(table()[static_cast<std::size_t>(index)]);
    // fitEditor gives the client size, placement and whether the contents scroll; the frame is
    // added back below to test the whole window.
    const EditorFrame fit = fitEditor(layout, available, frame, 15);

    QCOMPARE(fit.scrolled, scrolled);
    // The outer window is the client rect grown by the frame margins at fit.topLeft; it must lie
    // within the available area, and the message prints it when it does not.
    const QRect outer(
        fit.topLeft, QSize(fit.width + frame.left() + frame.right(), fit.height + frame.top() + frame.bottom()));
    QVERIFY2(available.contains(outer), qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                                       .arg(outer.x()).arg(outer.y())
                                                       .arg(outer.width()).arg(outer.height())));
    if (!scrolled) { // an editor that fits stays as laid out
        QCOMPARE(fit.height, layout.height);
        QCOMPARE(fit.buttonsTop, layout.buttonsTop);
        QCOMPARE(fit.width, 400);
        return;
    }
    // The checks take the buttons to be 30 pixels tall: the whole button row must lie within the
    // client height, and the scrolled viewport must end at or above it.
    QVERIFY(fit.buttonsTop + 30 <= fit.height); // buttons inside the window
    QVERIFY(fit.viewportHeight <= fit.buttonsTop); // above the buttons, not under them
}

void TestValueEditor::dialogStoresNumericEntry()
{
    // P0_14 is numeric, so the editor shows the text field with its bounds and unit line at a
    // height of 170; the field starts empty because the row holds no value yet.
    openEditor(P0_14);
    QCOMPARE(ValueSetForm->windowTitle(), QStringLiteral("├─◆ P0.14 Maximum output frequency"));
    QCOMPARE(setValue_display_s[0].test->text(), QStringLiteral("Min:50.00,Max:600.00。0.01Hz"));
    QCOMPARE(ValueSetForm->height(), 170);
    QCOMPARE(edit_text->text(), QString());
    // setText drives the live check at once, without pressing OK.
    edit_text->setText(QStringLiteral("49.99"));
    QCOMPARE(err_text->text(), QStringLiteral("Data small!"));
    QCOMPARE(err_text->palette().color(QPalette::WindowText), bgrColor(kVerdictRed));
    // Stored all the same, for the drive to refuse: the outcome says so.
    QVERIFY(err_outcome->isVisible());
    QCOMPARE(err_outcome->text(), QStringLiteral("OK stores it, but the drive will refuse it"));
    // 0.29 is below 50.00 too but fits the register, so OK stores raw 29, closes the editor and
    // records the typed text in tempData.
    edit_text->setText(QStringLiteral("0.29"));
    btn_OK->click();
    QVERIFY(ValueSetForm->isHidden());
    QVERIFY((*m_rows)[P0_14].CurrentValueValid);
    QCOMPARE(int((*m_rows)[P0_14].CurrentValue), 29);
    QCOMPARE(tempData[P0_14].CurrentString, QStringLiteral("0.29"));

    openEditor(P0_14); // reopened with the value text
    QCOMPARE(edit_text->text(), QStringLiteral("0.29"));
    // The reopened text is checked straight away, so the warning shows before any typing.
    QCOMPARE(err_text->text(), QStringLiteral("Data small!"));
}

void TestValueEditor::dialogRefusesEntryOutsideRegister()
{
    (*m_rows)[P0_16].CurrentValue = 100;
    (*m_rows)[P0_16].CurrentValueValid = true;
    // The preset raw 100 must survive a refused OK.
    openEditor(P0_16);
    QCOMPARE(setValue_display_s[0].test->text(), QStringLiteral("Min:P0-18,Max:P0-14。0.01Hz"));
    edit_text->setText(QStringLiteral("700"));
    // 700 is raw 70000, beyond 16 bits unsigned, so OK keeps the dialog open and leaves
    // CurrentValue at 100.
    btn_OK->click();
    QVERIFY(ValueSetForm->isVisible());
    QCOMPARE(err_text->text(), QStringLiteral("Big data!"));
    QVERIFY(err_text->isVisible());
    QCOMPARE(int((*m_rows)[P0_16].CurrentValue), 100);
    // The same message as for a value that OK stores; the outcome tells them apart.
    QVERIFY(err_outcome->isVisible());
    QCOMPARE(err_outcome->text(), QStringLiteral("OK does not store it: it does not fit the register"));
    // After the message, inside the dialog.
    QVERIFY(err_outcome->x() > err_text->x() + QFontMetrics(err_text->font()).horizontalAdvance(err_text->text()));
    QVERIFY(err_outcome->geometry().right() < ValueSetForm->width());
    // 60 is raw 6000 and fits the register, so the refusal note hides as soon as the text changes.
    edit_text->setText(QStringLiteral("60"));
    QVERIFY(err_outcome->isHidden());
    edit_text->setText(QStringLiteral("600"));
    // 600 is raw 60000, within the register, and is stored.
    btn_OK->click();
    QVERIFY(ValueSetForm->isHidden());
    QCOMPARE(int((*m_rows)[P0_16].CurrentValue), 60000);
}

void TestValueEditor::dialogEmptyEntryLeavesNoValue()
{
    (*m_rows)[P1_00].CurrentValue = 2;
    (*m_rows)[P1_00].CurrentValueValid = true;
    // With the value and the string both preset, the field opens showing 2.
    tempData[P1_00].CurrentString = QStringLiteral("2");
    openEditor(P1_00);
    QCOMPARE(edit_text->text(), QStringLiteral("2"));
    edit_text->clear();
    QCOMPARE(err_text->text(), QStringLiteral("Null"));
    // OK on empty text clears the value: it becomes invalid and zero, and the stored string empty.
    btn_OK->click();
    QVERIFY(!(*m_rows)[P1_00].CurrentValueValid);
    QCOMPARE(int((*m_rows)[P1_00].CurrentValue), 0);
    QVERIFY(tempData[P1_00].CurrentString.isEmpty());
}

void TestValueEditor::dialogOptionSelectors()
{
    (*m_rows)[P0_03].CurrentValue = 12;
    (*m_rows)[P0_03].CurrentValueValid = true;
    // Focus is parked on OK first, so the check shows that opening moves it to the first selector.
    btn_OK->setFocus();
    openEditor(P0_03);
    QCOMPARE(ValueSetForm->focusWidget(), static_cast<QWidget *>(setValue_display_s[0].set));
    QVERIFY(edit_text->isHidden());
    // 200 is the two-list layout height, and the second selector sits at its layout top of 110.
    QCOMPARE(ValueSetForm->height(), 200);
    QCOMPARE(setValue_display_s[0].test->text(), QStringLiteral("Dec0:motor control mode selection"));
    QCOMPARE(setValue_display_s[0].set->currentText(), QStringLiteral("2:VF Control"));
    QCOMPARE(setValue_display_s[1].set->currentText(), QStringLiteral("1:Synchronous motor"));
    QCOMPARE(setValue_display_s[1].set->y(), 110);
    // Only as many selectors as the row has lists are shown.
    QVERIFY(setValue_display_s[2].set->isHidden());
    // Item 2 of list 0 is 3, so with tens 1 the stored raw value is 13.
    setValue_display_s[0].set->setCurrentIndex(2);
    btn_OK->click();
    QCOMPARE(int((*m_rows)[P0_03].CurrentValue), 13);
    // The stored string gives each selector's title, a comma and the chosen item text, each
    // followed by a bar.
    QCOMPARE(tempData[P0_03].CurrentString,
        QStringLiteral("Dec0,3:Closed loop vector (with speed sensor vector)|Dec1,1:Synchronous motor|"));

    openEditor(P0_04); // one list, empty title, raw 0 without a value
    QVERIFY(setValue_display_s[0].test->isVisible());
    QCOMPARE(setValue_display_s[0].test->text(), QString());
    // The empty label keeps its place at 20, and OK sits at 80, as the one-list layout gives.
    QCOMPARE(setValue_display_s[0].test->y(), 20);
    QCOMPARE(setValue_display_s[0].set->currentText(), QStringLiteral("0:Keyboard command channel (LED off)"));
    QCOMPARE(btn_OK->y(), 80);
    QVERIFY(setValue_display_s[1].set->isHidden());
}

void TestValueEditor::tallDialogKeepsButtonsOnScreen()
{
    // The offscreen screen is 800 x 600: the sixteen-list editor scrolls.
    openEditor(P7_29);
    const QRect available = ValueSetForm->screen()->availableGeometry();
    // The whole frame, title bar included, must lie within the available screen area.
    QVERIFY(available.contains(ValueSetForm->frameGeometry()));
    QVERIFY(ValueSetForm->rect().contains(btn_OK->geometry()));
    QVERIFY(btn_OK->isVisible());
    QComboBox *last = setValue_display_s[15].set;
    QCOMPARE(last->y(), 950); // the contents keep their layout
    auto *area = ValueSetForm->findChild<QScrollArea *>();
    QVERIFY(area && area->verticalScrollBar()->isVisible());
    // The scroll area ends above the OK button, so the buttons stay outside the scrolled part.
    QVERIFY(area->geometry().bottom() < btn_OK->y());
    area->ensureWidgetVisible(last);
    // The last selector must end up fully inside the viewport once its position is shifted by the
    // scrolled contents' offset.
    QVERIFY(area->viewport()->rect().contains(last->geometry().translated(area->widget()->pos())));

    // The wheel over a selector scrolls the list and leaves the choice alone.
    area->verticalScrollBar()->setValue(0);
    // Selector 1 is used with the scroll area back at the top, so a downward scroll can be seen.
    QComboBox *first = setValue_display_s[1].set;
    const int chosen = first->currentIndex();
    // One downward wheel notch of 120, delivered straight to the combo box at a point inside it.
    QWheelEvent wheel(QPointF(5, 5), first->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(first, &wheel);
    QCOMPARE(first->currentIndex(), chosen);
    QVERIFY(area->verticalScrollBar()->value() > 0);

    // OK stores from the scrolled editor like any other.
    btn_OK->click();
    QVERIFY(ValueSetForm->isHidden());
    QVERIFY((*m_rows)[P7_29].CurrentValueValid);

    openEditor(P0_04); // a short editor is back to its own size
    QCOMPARE(ValueSetForm->size(), QSize(400, 140));
    QCOMPARE(btn_OK->y(), 80);
    // The same scroll area is reused, and its scroll bar must be gone for the short editor.
    QVERIFY(!area->verticalScrollBar()->isVisible());
}

void TestValueEditor::typingGoesIntoFreshEditor_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("held"); // -1: no value yet
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("stored");
    // held 5000 is 50.00 shown in the field; typing 55.5 must replace it, giving 5550.
    QTest::newRow("typing replaces the value shown") << int(P0_14) << 5000 << "55.5" << 5550;
    QTest::newRow("no value yet") << int(P0_14) << -1 << "60" << 6000;
    QTest::newRow("plain number") << int(P1_00) << 2 << "7" << 7;
}

void TestValueEditor::typingGoesIntoFreshEditor()
{
    QFETCH(int, index);
    QFETCH(int, held);
    QFETCH(QString, keys);
    QFETCH(int, stored);
    // A reference into the shared rows, so the final checks see what the editor stored.
    DRV_code &row = (*m_rows)[static_cast<std::size_t>(index)];
    // A negative held value means no value: raw 0 and marked invalid.
    row.CurrentValue = static_cast<std::uint16_t>(std::max(held, 0));
    row.CurrentValueValid = held >= 0;
    btn_OK->setFocus(); // as an earlier opening may have left it
    openEditor(index);
    // The control that has the keyboard whenever the editor is active.
    QWidget *focus = ValueSetForm->focusWidget();
    QCOMPARE(focus, static_cast<QWidget *>(edit_text));
    // Application focus is compared only when the editor really is the active window.
    if (ValueSetForm->isActiveWindow())
        QCOMPARE(QApplication::focusWidget(), focus);
    // The whole text is selected on opening, so the first key typed replaces it.
    QCOMPARE(edit_text->selectedText(), edit_text->text());
    QTest::keyClicks(focus, keys);
    QCOMPARE(edit_text->text(), keys);
    // Return stores and closes, as OK does.
    QTest::keyClick(focus, Qt::Key_Return);
    QVERIFY(ValueSetForm->isHidden());
    QVERIFY(row.CurrentValueValid);
    QCOMPARE(int(row.CurrentValue), stored);
}

void TestValueEditor::dialogCleanUpAndCancel()
{
    (*m_rows)[C1_70].CurrentValue = 1500;
    (*m_rows)[C1_70].CurrentValueValid = true;
    openEditor(C1_70);
    edit_text->setText(QStringLiteral("3"));
    // Cancel discards the typed 3 and keeps 1500.
    btn_Cancel->click();
    QVERIFY(ValueSetForm->isHidden());
    QCOMPARE(int((*m_rows)[C1_70].CurrentValue), 1500);
    openEditor(C1_70);
    // Clean up closes the editor and clears the value: invalid and zero.
    btn_clean_up->click();
    QVERIFY(ValueSetForm->isHidden());
    QVERIFY(!(*m_rows)[C1_70].CurrentValueValid);
    QCOMPARE(int((*m_rows)[C1_70].CurrentValue), 0);
}

void TestValueEditor::enterAndEscapeKeys()
{
    openEditor(P0_14);
    edit_text->setFocus();
    edit_text->setText(QStringLiteral("50"));
    // Traces from setText are dropped, so only those from the key press count.
    m_traces.clear();
    QTest::keyClick(edit_text, Qt::Key_Return);
    QVERIFY(ValueSetForm->isHidden());
    QCOMPARE(int((*m_rows)[P0_14].CurrentValue), 5000);
    // Return is traced once, as a line starting with 13, and no second shortcut line may appear.
    QVERIFY(m_traces.contains(QStringLiteral("13 0 ValueSetForm快捷键触发")));
    QCOMPARE(m_traces.filter(QStringLiteral("快捷键")).size(), 1);

    openEditor(P0_14);
    edit_text->setFocus();
    edit_text->setText(QStringLiteral("60"));
    m_traces.clear();
    QTest::keyClick(edit_text, Qt::Key_Escape);
    QVERIFY(ValueSetForm->isHidden());
    // Escape closes without storing: 60 is discarded and the 5000 stored by Return remains.
    QCOMPARE(int((*m_rows)[P0_14].CurrentValue), 5000);
    QCOMPARE(m_traces.filter(QStringLiteral("快捷键")), QStringList { QStringLiteral("27 0 ValueSetForm快捷键触发") });
}

void TestValueEditor::closesWhenListIsRebuilt()
{
    openEditor(P0_14);
    edit_text->setText(QStringLiteral("100"));
    // The returned rows are not kept, so m_rows still holds the rows the editor was opened on.
    activate(); // another profile's rows
    Gui_list_update();
    // Rebuilding the list closes the open editor.
    QVERIFY(ValueSetForm->isHidden());
    // A click after the rebuild must not store 100 into the old row.
    btn_OK->click();
    QVERIFY(!(*m_rows)[P0_14].CurrentValueValid);
}

QTEST_MAIN(TestValueEditor)
#include "tst_value_editor.moc"
