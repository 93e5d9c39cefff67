/*
 * Checks the main form's control page with no link: parsing of typed set-points, fixed widget
 * geometry and tab order, and the speed gauge's face, readout and needle for each range. It also
 * checks how the six monitor slots are refilled from the active profile. The slot cases install
 * kFixture with setActiveProfile and then call Gui_control_update to refill. Trace lines are
 * captured in m_traces so the output of one refill can be compared exactly. The PollView case
 * shows that calls on the view take effect only once the UI thread's event loop runs.
 */
#include "catalogue.h"
#include "diag.h"
#include "gui.h"
#include "gui_ImageButton.h"
#include "gui_control.h"
#include "gui_globals.h"
#include "gui_setform.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// The four monitor entries each slot box is refilled with. "Null" is the entry every slot is reset
// to, and the long last name is the one longSlotNamesAreElided expects to be cut short.
constexpr DisplayLit kMonitors[]
    = { { "Null", 0, "" }, { "Set frequency", 0x1001, "0.01" }, { "Bus voltage", 0x1003, "0.1" },
          { "Running frequency (unit: 0.01Hz, the frequency the drive puts out now)", 0x1000, "0.01" } };
constexpr ProfileLit kFixture{0x1002, 4, 6, 7, {}, kMonitors, {}};

} // namespace

class TestControlPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void setPoint_data();
    void setPoint();
    void layout();
    void startupNeedles();
    void speedGauge_data();
    void speedGauge();
    void unknownRangeKeepsFaceAndReadout();
    void rangeChangeSetsClearFlag();
    void commandsWithoutLinkDoNothing();
    void slotRefill();
    void pollViewPostsInOrder();
    void longSlotNamesAreElided_data();
    void longSlotNamesAreElided();
    void tabFollowsThePage();

private:
    MainForm *m_form = nullptr;
    QStringList m_traces;
};

void TestControlPage::initTestCase()
{
    DRV_catalogue_init();
    // Collects every trace line so slotRefill can compare the exact output of a refill.
    setTraceSink([this](const QString &line) { m_traces << line; });
    m_form = GUi_mainform();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
}

void TestControlPage::cleanupTestCase()
{
    setTraceSink({});
    delete m_form;
}

void TestControlPage::setPoint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value"); // 99999: nothing written
    QTest::addColumn<QString>("replacement");
    // Text that parses as a 32-bit integer is clamped to -32768…32767, and a replacement text is
    // given only when clamping changed the value. Anything else yields no value, including
    // 2147483648. So "40000" gives 32767 with replacement "32767", while "-2147483648" still
    // parses and clamps to -32768.
    QTest::newRow("40000 clamps") << "40000" << 32767 << "32767";
    QTest::newRow("-40000 clamps") << "-40000" << -32768 << "-32768";
    QTest::newRow("-1") << "-1" << -1 << "";
    QTest::newRow("+500 stays as typed") << "+500" << 500 << "";
    QTest::newRow("007 stays as typed") << "007" << 7 << "";
    QTest::newRow("32767") << "32767" << 32767 << "";
    QTest::newRow("32768 clamps") << "32768" << 32767 << "32767";
    QTest::newRow("-32768") << "-32768" << -32768 << "";
    QTest::newRow("-32769 clamps") << "-32769" << -32768 << "-32768";
    QTest::newRow("beyond 32 bits") << "99999999999" << 99999 << "";
    QTest::newRow("2147483648") << "2147483648" << 99999 << "";
    QTest::newRow("-2147483648 fits 32 bits") << "-2147483648" << -32768 << "-32768";
    QTest::newRow("decimal point") << "12.5" << 99999 << "";
    QTest::newRow("leading blank") << " 5" << 99999 << "";
    QTest::newRow("hex prefix") << "0x10" << 99999 << "";
    QTest::newRow("empty") << "" << 99999 << "";
    QTest::newRow("sign only") << "-" << 99999 << "";
}

void TestControlPage::setPoint()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, replacement);
    const SetPointEntry entry = parseSetPoint(text);
    // Comparing has_value with the sentinel means rejected rows need no separate column.
    QCOMPARE(entry.value.has_value(), value != 99999);
    if (entry.value)
        QCOMPARE(int(*entry.value), value);
    // An absent replacement compares as an empty string, matching the rows whose text stays as
    // typed.
    QCOMPARE(entry.replacement.value_or(QString()), replacement);
}

void TestControlPage::layout()
{
    // Each lamp sits at x 87, sized 37×36, at the listed top, and all of them start hidden.
    const QList<std::pair<QLabel *, int>> lamps{{img_RUN, 59}, {img_F_R, 131}, {img_ERR, 205}, {img_STOP, 278}, {img_COM, 351}};
    for (const auto &[lamp, top] : lamps) {
        QCOMPARE(lamp->geometry(), QRect(87, top, 37, 36));
        QVERIFY(lamp->isHidden());
    }
    auto *reset = pnlControl->findChild<ImageButton *>(QStringLiteral("btn_RESET"));
    QVERIFY(reset);
    QCOMPARE(reset->geometry(), QRect(540, 540, 133, 34));
    QCOMPARE(paintbox_zz->geometry(), QRect(495, 115, 250, 250));
    QCOMPARE(paintbox2->geometry(), QRect(1120, 498, 70, 70));
    QCOMPARE(RangeSet->currentText(), QStringLiteral("3000"));
    QCOMPARE(editSetPoint->geometry(), QRect(260, 226, 90, 20));
    QCOMPARE(data_display_set6->pos(), QPoint(1050, 310));
    // The sixth output box is inset 2 px inside a 200×40 frame, which gives 196×36 at (2, 2).
    QCOMPARE(data_display_out6->parentWidget()->geometry(), QRect(1050, 340, 200, 40));
    QCOMPARE(data_display_out6->geometry(), QRect(2, 2, 196, 36));
    QCOMPARE(data_display_set1->count(), 0);
    // Before any profile is applied, the first slot holds index -1.
    QCOMPARE(pollUiState().slotIndex[0].load(), -1);
}

void TestControlPage::startupNeedles()
{
    QTRY_VERIFY(mainImg_3000->isVisible());
    QCOMPARE(editSpeed->text(), QStringLiteral("0"));
    // At startup the needle caches hold their zero values: 111 for the speed needle and 132 for
    // the knob.
    QCOMPARE(a_cache, 111.0);
    QCOMPARE(a2_cache, 132.0);
}

void TestControlPage::speedGauge_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<double>("raw");
    QTest::addColumn<QString>("readout");
    // The rows fit readout = raw × range ÷ 5000 with the fraction dropped: 2500 on the 750 range
    // gives 375, and 1 on 3000 gives 0.6, shown as 0.
    QTest::newRow("750") << 0 << 2500.0 << "375";
    QTest::newRow("1000") << 1 << 2500.0 << "500";
    QTest::newRow("1500") << 2 << 5000.0 << "1500";
    QTest::newRow("3000") << 3 << 1.0 << "0";
}

void TestControlPage::speedGauge()
{
    QFETCH(int, range);
    QFETCH(double, raw);
    QFETCH(QString, readout);
    RangeSet->setCurrentIndex(range);
    canvas_Speed(raw);
    QCOMPARE(editSpeed->text(), readout);
    const QList<QLabel *> faces{mainImg_0750, mainImg_1000, mainImg_1500, mainImg_3000};
    // Only the face for the chosen range is visible.
    for (int i = 0; i < faces.size(); ++i)
        QCOMPARE(faces[i]->isVisible(), i == range);
    // The needle angle ignores the range: it is 111 plus 0.0634 per raw unit, so 5000 gives 428.
    QCOMPARE(a_cache, 111 + 0.0634 * raw);
}

void TestControlPage::unknownRangeKeepsFaceAndReadout()
{
    RangeSet->setCurrentIndex(1);
    canvas_Speed(2500);
    RangeSet->addItem(QStringLiteral("2000"));
    RangeSet->setCurrentIndex(4);
    // The added "2000" item has no face of its own. It leaves the last face and readout in place
    // (500, from 2500 on the 1000 range), while the needle still moves to the angle for 5000.
    canvas_Speed(5000);
    QCOMPARE(editSpeed->text(), QStringLiteral("500"));
    QVERIFY(mainImg_1000->isVisible());
    QCOMPARE(a_cache, 111 + 0.0634 * 5000);
    // Removes the added item so later cases see only the four standard ranges.
    RangeSet->removeItem(4);
}

void TestControlPage::rangeChangeSetsClearFlag()
{
    // Drawing a speed clears the clear flag; changing the range sets it again until the next draw.
    canvas_Speed(0);
    QVERIFY(!canvas_QC);
    RangeSet->setCurrentIndex((RangeSet->currentIndex() + 1) % 4);
    QVERIFY(canvas_QC);
    canvas_Speed(0);
    QVERIFY(!canvas_QC);
}

void TestControlPage::commandsWithoutLinkDoNothing()
{
    canvas_QC = false;
    // Clicks every command button on the panel; with no link, none of them sets the clear flag,
    // reset included.
    for (ImageButton *button : pnlControl->findChildren<ImageButton *>())
        QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!canvas_QC);
}

void TestControlPage::slotRefill()
{
    // Setting output text beforehand shows that a refill leaves the slot outputs alone.
    data_display_out2->setPlainText(QStringLiteral("12.5"));
    setActiveProfile(makeProfile(kFixture, nullptr));
    m_traces.clear();
    Gui_control_update();
    QCOMPARE(m_traces, QStringList{QStringLiteral("0")});
    // Every slot box gets the profile's four entries and is reset to "Null".
    for (const data_display &slot : data_display_s) {
        QCOMPARE(slot.set->count(), 4);
        QCOMPARE(slot.set->currentText(), QStringLiteral("Null"));
    }
    QCOMPARE(data_display_set3->itemText(2), QStringLiteral("Bus voltage"));
    QCOMPARE(data_display_out2->toPlainText(), QStringLiteral("12.5"));
    // slotIndex is zero-based, so slotIndex[5] is the sixth slot, and slotIndex[3] follows
    // data_display_set4 as soon as its selection changes.
    QCOMPARE(pollUiState().slotIndex[5].load(), 0);
    data_display_set4->setCurrentIndex(2);
    QCOMPARE(pollUiState().slotIndex[3].load(), 2);

    m_traces.clear();
    Gui_control_update(); // slot 1 shows "Null" now
    QCOMPARE(m_traces, QStringList{QStringLiteral("4")});
    // The second refill resets the fourth slot's choice back to index 0.
    QCOMPARE(pollUiState().slotIndex[3].load(), 0);
}

void TestControlPage::longSlotNamesAreElided_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short name in full") << 2 << false;
    QTest::newRow("long name ends in an ellipsis") << 3 << true;
}

void TestControlPage::longSlotNamesAreElided()
{
    QFETCH(int, item);
    QFETCH(bool, elided);
    // The profile is installed again for each row, so each row starts from a freshly refilled box.
    setActiveProfile(makeProfile(kFixture, nullptr));
    Gui_control_update();
    auto *set = dynamic_cast<ElidingComboBox *>(data_display_set2);
    QVERIFY(set);
    set->setCurrentIndex(item);
    const QString full = set->itemText(item);
    const QString shown = set->shownText();
    // Elided text ends in U+2026, while the full name stays available both as the box's tooltip
    // and as the item's tooltip data.
    QCOMPARE(shown.endsWith(QChar(0x2026)), elided);
    QCOMPARE(shown == full, !elided);
    if (elided)
        QVERIFY(full.startsWith(shown.chopped(1)));
    QCOMPARE(set->toolTip(), full);
    QCOMPARE(set->itemData(item, Qt::ToolTipRole).toString(), full);
}

void TestControlPage::pollViewPostsInOrder()
{
    PollView *view = controlPanelPollView();
    // Calls on the view are posted to the UI thread and applied in the order they were made, so
    // RUN on and then off leaves the lamp hidden.
    view->setLamp(Lamp::RUN, true);
    view->setLamp(Lamp::RUN, false);
    view->setLamp(Lamp::COM, true);
    view->setSlotText(0, QStringLiteral("50.00"));
    view->setKnob(25);
    QVERIFY(img_RUN->isHidden()); // nothing happens before the UI thread runs
    // Waiting for the slot text lets the queued calls run, after which the lamp and knob values
    // are final.
    QTRY_COMPARE(data_display_out1->toPlainText(), QStringLiteral("50.00"));
    QVERIFY(img_RUN->isHidden());
    QVERIFY(img_COM->isVisible());
    // Knob value 25 maps to 132 + 5.5 × 25 = 269.5.
    QCOMPARE(a2_cache, 132 + 5.5 * 25);
    QTextCursor end(data_display_out1->document());
    end.movePosition(QTextCursor::End);
    // Slot output text ends at 20 points, and the cursor is left at the start.
    QCOMPARE(end.charFormat().fontPointSize(), 20.0);
    QCOMPARE(data_display_out1->textCursor().position(), 0);
}

// From the set-point, Tab reaches every command button, then the gauge's
// range and the slots, in the order of the page; the outputs take no stop.
void TestControlPage::tabFollowsThePage()
{
    // The window must be active for keyboard focus to move with Tab.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    editSetPoint->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(editSetPoint));
    QStringList reached;
    // Fifteen presses cover the seven buttons, the speed field, the range box and the six slots.
    for (int i = 0; i < 15; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(reached,
        (QStringList { "btn_RUN_FWD", "btn_RUN_REV", "btn_JOG_FWD", "btn_JOG_REV", "btn_COAST_STOP",
            "btn_Decelerate_STOP", "btn_RESET", "editSpeed", "RangeSet", "data_display_set1", "data_display_set2",
            "data_display_set3", "data_display_set4", "data_display_set5", "data_display_set6" }));
}

QTEST_MAIN(TestControlPage)
#include "tst_control_page.moc"
