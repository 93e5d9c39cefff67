/*
 * Tests the parameter list page through the globals that the page code shares with its callers:
 * lv1, lv1Model, tempData, listDriveValues and the status labels. initTestCase builds the form
 * once with Gui_list and Gui_setValue. init then activates a fresh profile and calls
 * Gui_list_update before each test, so the expand marks, values, filter, geometry and scroll that
 * one test changes do not carry over to the next. The tests cover the cell texts made by
 * makeListRow and the mapping between visible rows and table rows. They also cover the layout,
 * expanding and collapsing by double-click, which column opens the value editor, the status
 * labels, the reset, and the trace lines. A QAbstractItemModelTester watches lv1Model for the
 * whole run.
 */
#include "diag.h"
#include "eliding_label.h"
#include "gui_globals.h"
#include "gui_list.h"
#include "gui_setValue.h"
#include "list_fixture.h"
#include "param_list_model.h"
#include "param_rows.h"
#include "param_transfer.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

using namespace fixture;

// Lets a DRV_code be passed as a column of the data tables.
Q_DECLARE_METATYPE(DRV_code)

class TestGuiList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void columnTexts_data();
    void columnTexts();
    void visibleRows_data();
    void visibleRows();
    void pageLayout();
    void controlsHavePlacesOfTheirOwn_data();
    void controlsHavePlacesOfTheirOwn();
    void modelFollowsExpandAndCollapse();
    void statusTextsBelongToThisDrive_data();
    void statusTextsBelongToThisDrive();
    void longStatusTextsEndInAnEllipsis_data();
    void longStatusTextsEndInAnEllipsis();
    void unhidingKeepsTheCurrentRowInView_data();
    void unhidingKeepsTheCurrentRowInView();
    void doubleClickOpensEditorOnValueColumnOnly_data();
    void doubleClickOpensEditorOnValueColumnOnly();
    void doubleClickBelowLastRowUsesLastPressedRow();
    void resetCollapsesAndForgets();
    void rebuildWithoutProfileIsEmpty();
    void traceLines();

private:
    // The page widget inside the form; it is created once and lives for the whole run.
    QWidget *m_page = nullptr;
    // Rows of the profile activated for the current test; tests write CurrentValue through it to
    // give the page values to show.
    std::shared_ptr<DRV_code_list> m_rows;

    // Turns a column position in unscrolled content coordinates into a viewport point at the
    // vertical middle of a visible row. For example, with the scroll bar at 300, content x 450
    // becomes viewport x 150.
    QPoint cellPoint(int visibleRow, int contentX) const;
    void doubleClickAt(int visibleRow, int contentX);
};

void TestGuiList::initTestCase()
{
    auto *form = new QWidget;
    // The form is stored in mainForm before Gui_list builds the page into m_page.
    mainForm = form;
    m_page = new QWidget(form);
    m_page->setGeometry(0, 60, 1280, 700);
    form->resize(1280, 760);
    Gui_list(form, m_page);
    Gui_setValue();
    form->show();
    // The window must be exposed before geometry, childAt and synthetic mouse clicks give real
    // results.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Parented to the test object, the tester lives for the whole run and turns any inconsistency
    // in lv1Model into a QtTest failure.
    new QAbstractItemModelTester(lv1Model, QAbstractItemModelTester::FailureReportingMode::QtTest, this);
}

void TestGuiList::init()
{
    // Each test starts with all groups collapsed, the differences filter off, a 930 × 560 list
    // scrolled to the left, and the page rebuilt from the new rows.
    m_rows = activate();
    listOnlyDifferences->setChecked(false);
    lv1->setGeometry(0, 0, 930, 560);
    lv1->horizontalScrollBar()->setValue(0);
    Gui_list_update();
}

QPoint TestGuiList::cellPoint(int visibleRow, int contentX) const
{
    const int y = lv1->rowViewportPosition(visibleRow) + lv1->rowHeight(visibleRow) / 2;
    return { contentX - lv1->horizontalScrollBar()->value(), y };
}

void TestGuiList::doubleClickAt(int visibleRow, int contentX)
{
    QTest::mouseDClick(lv1->viewport(), Qt::LeftButton, {}, cellPoint(visibleRow, contentX));
}

void TestGuiList::columnTexts_data()
{
    QTest::addColumn<DRV_code>("row");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("minText");
    QTest::addColumn<QString>("maxText");
    QTest::addColumn<QString>("unit");

    const DRV_code_list rows = table();
    auto add = [&](const char *name, const DRV_code &row, const char *code, const char *minText, const char *maxText,
                   const char *unit) {
        QTest::newRow(name) << row << QString::fromUtf8(code) << QString::fromUtf8(minText)
                            << QString::fromUtf8(maxText) << QString::fromUtf8(unit);
    };
    // Group rows start with "◆" and parameter rows with "├─◆". Group F0 shows as P0 and 1F as PP,
    // while A5 is shown as it is. Rows of the option kind and group rows show no bounds.
    add("group F0 shows P0", rows[G_F0], "◆ P0 Basic function group", "", "", "");
    add("scaled bounds", rows[P0_14], "├─◆ P0.14 Maximum output frequency", "50.00", "600.00", "0.01Hz");
    add("bound references", rows[P0_16], "├─◆ P0.16 Upper limit frequency", "P0-18", "P0-14", "0.01Hz");
    add("option kind: no bounds", rows[P0_04], "├─◆ P0.04 Run command source", "", "", "Hex");
    add("group 1F shows PP", rows[G_1F], "◆ PP User password", "", "", "");
    add("parameter of group 1F", rows[PP_01], "├─◆ PP.01 Parameter initialisation", "0", "3", "");
    add("group A5 as it is", group(0xA5, "Extension"), "◆ A5 Extension", "", "", "");
    add("signed tenths", rows[A1_05], "├─◆ A1.05 Torque offset", "-100.0", "100.0", "0.1%");
    // Bounds are scaled by the step of the unit: 0 to 30000 in steps of 0.1 shows "0.0" to
    // "3000.0", and the step is put in front of the unit, "0.1S". With no unit, the step alone is
    // the unit text, as in the ten-thousandths row.
    add("tenths of a second", parameter(0xF0, 8, "Acceleration", "0.1", 0, 30000, "S"), "├─◆ P0.08 Acceleration", "0.0",
        "3000.0", "0.1S");
    // The edge rows fix where a bound stops being a number: 131071 and -65536 print as they are,
    // while 131072 and -65537 are shown in the reference form used by the "bound references" row.
    add("131071 is a plain bound", parameter(0xF0, 9, "Range", "", 0, 131071, "%"), "├─◆ P0.09 Range", "0", "131071",
        "%");
    add("131072 refers to 00-00", parameter(0xF0, 9, "Range", "", -65536, 131072, ""), "├─◆ P0.09 Range", "-65536",
        "00-00", "");
    add("-65537 refers to PF-255", parameter(0xF0, 9, "Range", "", -65537, 10, ""), "├─◆ P0.09 Range", "PF-255", "10",
        "");
    add("ten-thousandths", parameter(0xB0, 2, "Gain", "0.0001", 1, 30000, ""), "├─◆ B0.02 Gain", "0.0001", "3.0000",
        "0.0001");
}

void TestGuiList::columnTexts()
{
    QFETCH(DRV_code, row);
    QFETCH(QString, code);
    QFETCH(QString, minText);
    QFETCH(QString, maxText);
    QFETCH(QString, unit);
    // A freshly made row has no value text and is not marked as expanded.
    const TTempItem item = makeListRow(row);
    QCOMPARE(item.Code, code);
    QCOMPARE(item.MinString, minText);
    QCOMPARE(item.MaxString, maxText);
    QCOMPARE(item.Unit, unit);
    QVERIFY(item.CurrentString.isEmpty());
    QVERIFY(!item.Checked);
}

void TestGuiList::visibleRows_data()
{
    QTest::addColumn<QList<int>>("expanded");
    QTest::addColumn<int>("visibleIndex");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("tableIndex");
    QTest::addColumn<bool>("found");

    // Collapsed, only the 8 groups are visible; a negative index or one at or past the count gives
    // found false with index 0. Opening G_F0 adds its 4 members at visible rows 1 to 4, so P0_14
    // is at 3 and G_F1 moves to 5. Opening G_1F as well adds 2 more rows, 14 in all, and its
    // second member PP_01 lands at 8. G_FA has one member, so 9 rows.
    QTest::newRow("collapsed: groups only") << QList<int> {} << 2 << 8 << int(G_1F) << true;
    QTest::newRow("collapsed: last group") << QList<int> {} << 7 << 8 << int(G_FA) << true;
    QTest::newRow("collapsed: past the end") << QList<int> {} << 8 << 8 << 0 << false;
    QTest::newRow("negative index") << QList<int> {} << -1 << 8 << 0 << false;
    QTest::newRow("first group open: member") << QList<int> { G_F0 } << 3 << 12 << int(P0_14) << true;
    QTest::newRow("first group open: next group") << QList<int> { G_F0 } << 5 << 12 << int(G_F1) << true;
    QTest::newRow("two groups open") << QList<int> { G_F0, G_1F } << 8 << 14 << int(PP_01) << true;
    QTest::newRow("last group open: its member") << QList<int> { G_FA } << 8 << 9 << int(PA_28) << true;
}

void TestGuiList::visibleRows()
{
    QFETCH(QList<int>, expanded);
    QFETCH(int, visibleIndex);
    QFETCH(int, count);
    QFETCH(int, tableIndex);
    QFETCH(bool, found);
    for (int i : expanded)
        tempData[static_cast<std::size_t>(i)].Checked = true;
    const VisibleRow row = tempData_get(visibleIndex);
    QCOMPARE(row.count, count);
    QCOMPARE(row.index, tableIndex);
    QCOMPARE(row.found, found);
    if (found)
        QCOMPARE(visibleIndexOf(tempData, tableIndex), visibleIndex);
}

void TestGuiList::pageLayout()
{
    // The list sits in its own parent at (30,25), and that parent has the size init gave lv1.
    QCOMPARE(lv1->parentWidget()->geometry(), QRect(30, 25, 930, 560));
    QCOMPARE(img_Connect->geometry().topLeft(), QPoint(254, 26));
    QVERIFY(img_Connect->isHidden());
    QVERIFY(!listEepromBox->isChecked());
    QCOMPARE(listEepromBox->pos(), QPoint(16, 268));
    QCOMPARE(btn_Download->pos(), QPoint(165, 72));
    QCOMPARE(listFileNameBox->geometry(), QRect(15, 140, 190, 40));
    // Columns 0 and 1 together are 700 wide, which is why the value column ends just below content
    // x 700 in the double-click rows.
    const int widths[] = { 410, 290, 70, 70, 60 };
    const char *captions[] = { "Function Code", "Current Value", "Min", "Max", "Unit" };
    for (int c = 0; c < 5; ++c) {
        QCOMPARE(lv1->columnWidth(c), widths[c]);
        QCOMPARE(lv1Model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), QString::fromUtf8(captions[c]));
    }
    QCOMPARE(lv1->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(listSaveDialog()->windowTitle(), QStringLiteral("Save"));
    QCOMPARE(listOpenDialog()->windowTitle(), QStringLiteral("open"));
    QCOMPARE(listSaveDialog()->nameFilters().first(), QStringLiteral("text file(*.ini) (*.txt)"));
}

// Every visible control of the page outside the list, in page coordinates.
static QList<QWidget *> pageControls(QWidget *page)
{
    QList<QWidget *> controls;
    // Only buttons, line edits and combo boxes count, and anything inside lv1 is left out, so that
    // editors inside the list do not take part.
    for (QWidget *w : page->findChildren<QWidget *>()) {
        const bool control
            = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w);
        if (control && w->isVisibleTo(page) && !lv1->isAncestorOf(w))
            controls << w;
    }
    return controls;
}

static QRect onPage(QWidget *page, QWidget *w)
{
    // Maps a control's origin into page coordinates, so that nested controls are compared in one
    // frame.
    return QRect(w->mapTo(page, QPoint(0, 0)), w->size());
}

void TestGuiList::controlsHavePlacesOfTheirOwn_data()
{
    QTest::addColumn<bool>("withProfile");
    QTest::newRow("before a profile is chosen") << false;
    QTest::newRow("with a profile") << true;
}

void TestGuiList::controlsHavePlacesOfTheirOwn()
{
    QFETCH(bool, withProfile);
    if (!withProfile) {
        // An empty profile puts the page in its state before any profile is chosen, and the layout
        // must hold there too.
        setActiveProfile(DRV_data {});
        Gui_list_update();
    }
    const QList<QWidget *> controls = pageControls(m_page);
    // Requiring at least 8 controls keeps the loops from passing on a page that found none.
    QVERIFY(controls.size() >= 8);
    const QRect page = m_page->rect();
    for (QWidget *a : controls) {
        const QRect ra = onPage(m_page, a);
        const QString name = a->objectName();
        QVERIFY2(page.contains(ra), qPrintable(name + QStringLiteral(" leaves the page")));
        for (QWidget *b : controls) {
            // Pairs where one control sits inside the other, such as a line edit inside a combo
            // box, overlap by nature and are skipped.
            if (a != b && !a->isAncestorOf(b) && !b->isAncestorOf(a))
                QVERIFY2(!ra.intersects(onPage(m_page, b)),
                    qPrintable(name + QStringLiteral(" overlaps ") + b->objectName()));
        }
        // The mouse reaches it: nothing lies over its centre.
        QWidget *hit = m_page->childAt(ra.center());
        // childAt returns the deepest child, so a hit on one of the control's own children still
        // counts as reaching it.
        QVERIFY2(hit && (hit == a || a->isAncestorOf(hit)), qPrintable(name + QStringLiteral(" is covered")));
        // Its caption fits.
        if (auto *button = qobject_cast<QPushButton *>(a))
            QVERIFY2(
                button->sizeHint().width() <= button->width(), qPrintable(name + QStringLiteral(" cuts its caption")));
        if (auto *box = qobject_cast<QCheckBox *>(a))
            QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(name + QStringLiteral(" cuts its caption")));
    }
}

void TestGuiList::statusTextsBelongToThisDrive_data()
{
    QTest::addColumn<bool>("driveValueKnown");
    QTest::addColumn<QString>("compareText");
    QTest::newRow("before any compare") << false << QString();
    QTest::newRow("after a compare") << true << QStringLiteral("1 differ from the drive");
}

void TestGuiList::statusTextsBelongToThisDrive()
{
    QFETCH(bool, driveValueKnown);
    QFETCH(QString, compareText);
    (*m_rows)[P0_14].CurrentValue = 5000;
    (*m_rows)[P0_14].CurrentValueValid = true;
    if (driveValueKnown)
        listDriveValues.setKnown(P0_14, 6000);
    listRedraw();
    QCOMPARE(listCompareText->text(), compareText);
    QCOMPARE(btn_UploadChanged->isEnabled(), driveValueKnown);

    // Another drive: nothing said of the last one stays.
    listTransferText->setText(QStringLiteral("Compare: 526 of 526 read"));
    // Activating another profile and rebuilding must clear both labels, including the transfer
    // text set just above.
    m_rows = activate();
    Gui_list_update();
    QCOMPARE(listTransferText->text(), QString());
    QCOMPARE(listCompareText->text(), QString());
}

void TestGuiList::longStatusTextsEndInAnEllipsis_data()
{
    QTest::addColumn<bool>("compareLabel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    QTest::newRow("compare, short") << true << QStringLiteral("3 differ from the drive") << true;
    QTest::newRow("compare, with unread ones")
        << true << QStringLiteral("0 differ from the drive, 524 not read") << false;
    QTest::newRow("transfer, short") << false << QStringLiteral("Download: 526 of 526 read") << true;
    QTest::newRow("transfer, stopped") << false
                                       << QStringLiteral("Compare stopped after 2 of 526: the drive does not answer")
                                       << false;
}

// The status texts beside each other never run into one another or under
// the buttons: what does not fit ends in an ellipsis, and the whole text is
// there when the label is pointed at.
void TestGuiList::longStatusTextsEndInAnEllipsis()
{
    QFETCH(bool, compareLabel);
    QFETCH(QString, text);
    QFETCH(bool, fits);
    // The labels must be ElidingLabel instances; the cast yields null otherwise, and QVERIFY
    // fails.
    auto *label = dynamic_cast<ElidingLabel *>(compareLabel ? listCompareText : listTransferText);
    QVERIFY(label);
    label->setText(text);
    const QString shown = label->shownText();
    if (fits) {
        QCOMPARE(shown, text);
    } else {
        // U+2026 is the ellipsis character. What is shown before it must be the start of the full
        // text.
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY(text.startsWith(shown.chopped(1)));
    }
    // Shortened or not, the shown text fits the label's contents, and text() still returns the
    // whole string. clear() leaves the label empty for the next row.
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
    QCOMPARE(label->text(), text);
    label->clear();
}

void TestGuiList::unhidingKeepsTheCurrentRowInView_data()
{
    QTest::addColumn<int>("current");
    QTest::newRow("last row, further down") << int(PA_28);
    QTest::newRow("first parameter") << int(P0_03);
}

void TestGuiList::unhidingKeepsTheCurrentRowInView()
{
    QFETCH(int, current);
    // At a height of 100 only a few rows fit, so PA_28 lies below the view once everything is
    // shown again.
    lv1->setGeometry(0, 0, 930, 100);
    // Both rows hold 1 while the drive reports 2, so they are the only differences and the filter
    // leaves exactly these two rows.
    for (int row : { int(P0_03), int(PA_28) }) {
        (*m_rows)[static_cast<std::size_t>(row)].CurrentValue = 1;
        (*m_rows)[static_cast<std::size_t>(row)].CurrentValueValid = true;
        listDriveValues.setKnown(row, 2);
    }
    listOnlyDifferences->setChecked(true);
    QCOMPARE(lv1Model->rowCount(), 2);
    // The test does not assume the order of the two filtered rows; it picks whichever one holds
    // the current row of this test.
    const int shown = lv1Model->tableRowAt(0) == current ? 0 : 1;
    QCOMPARE(lv1Model->tableRowAt(shown), current);
    lv1->setCurrentIndex(lv1Model->index(shown, 0));

    listOnlyDifferences->setChecked(false);
    const QModelIndex kept = lv1->currentIndex();
    QVERIFY(kept.isValid());
    QCOMPARE(lv1Model->tableRowAt(kept.row()), current);
    // After the filter is turned off, the current index still points to the same table row and its
    // cell centre lies inside the viewport. For PA_28, that means the view must have scrolled
    // down.
    QVERIFY(lv1->viewport()->rect().contains(lv1->visualRect(kept).center()));
    if (current == PA_28)
        QVERIFY(lv1->verticalScrollBar()->value() > 0);
}

void TestGuiList::modelFollowsExpandAndCollapse()
{
    QCOMPARE(lv1Model->rowCount(), 8);
    for (int r = 0; r < lv1Model->rowCount(); ++r)
        QCOMPARE(ParamListModel::symbolOf(tempData_get(r).index), ParamListModel::CollapsedGroup);

    // Double-clicking row 0 at content x 100, in the name column, toggles G_F0. Columns 2 and 4 of
    // P0.14 then hold the minimum and the unit.
    doubleClickAt(0, 100);
    QCOMPARE(lv1Model->rowCount(), 12);
    QCOMPARE(ParamListModel::symbolOf(G_F0), ParamListModel::ExpandedGroup);
    QCOMPARE(lv1Model->index(3, 0).data().toString(), QStringLiteral("├─◆ P0.14 Maximum output frequency"));
    QCOMPARE(lv1Model->index(3, 2).data().toString(), QStringLiteral("50.00"));
    QCOMPARE(lv1Model->index(3, 4).data().toString(), QStringLiteral("0.01Hz"));
    QCOMPARE(ParamListModel::symbolOf(P0_14), ParamListModel::ParameterRow);
    QCOMPARE(lv1Model->index(5, 0).data().toString(), QStringLiteral("◆ P1 Start and stop control"));

    doubleClickAt(0, 100);
    QCOMPARE(lv1Model->rowCount(), 8);
    QCOMPARE(ParamListModel::symbolOf(G_F0), ParamListModel::CollapsedGroup);
    // Toggling a group from the name column never opens the value editor.
    QVERIFY(ValueSetForm->isHidden());
}

void TestGuiList::doubleClickOpensEditorOnValueColumnOnly_data()
{
    QTest::addColumn<int>("listWidth");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("contentX");
    QTest::addColumn<bool>("opens");

    // Only content x 411 to 699 opens the editor; 410 still counts as the name column and 700 as
    // the minimum column. The decision uses content x: scrolled by 300, content x 450 is viewport
    // x 150 and opens the editor, while content x 711 is viewport x 411 and does not.
    QTest::newRow("x 410: name column") << 930 << 0 << 410 << false;
    QTest::newRow("x 411") << 930 << 0 << 411 << true;
    QTest::newRow("x 699") << 930 << 0 << 699 << true;
    QTest::newRow("x 700: minimum column") << 930 << 0 << 700 << false;
    QTest::newRow("scrolled: value column") << 500 << 300 << 450 << true;
    QTest::newRow("scrolled: minimum column at viewport x 411") << 500 << 300 << 711 << false;
    QTest::newRow("scrolled: name column") << 500 << 100 << 300 << false;
}

void TestGuiList::doubleClickOpensEditorOnValueColumnOnly()
{
    QFETCH(int, listWidth);
    QFETCH(int, scroll);
    QFETCH(int, contentX);
    QFETCH(bool, opens);
    // The editor is closed first, so that its visibility afterwards reflects only this
    // double-click.
    closeValueEditor();
    lv1->setGeometry(0, 0, listWidth, 560);
    doubleClickAt(0, 100); // expand P0
    lv1->horizontalScrollBar()->setValue(scroll);
    // The columns add up to 900, so a 500-wide list can actually scroll to 300; this check makes
    // sure it did.
    QCOMPARE(lv1->horizontalScrollBar()->value(), scroll);
    doubleClickAt(3, contentX); // P0.14
    // The row and content x of the double-click are recorded even when no editor opens.
    QCOMPARE(OnListView1tempData_Index, int(P0_14));
    QCOMPARE(OnListView1_x, contentX);
    QCOMPARE(ValueSetForm->isVisible(), opens);
    if (opens)
        QCOMPARE(ValueSetForm->windowTitle(), QStringLiteral("├─◆ P0.14 Maximum output frequency"));
}

void TestGuiList::doubleClickBelowLastRowUsesLastPressedRow()
{
    // With 8 collapsed rows, row 7 is the last one, and a point three row heights below its top
    // hits no row.
    const QPoint below(100, lv1->rowViewportPosition(7) + 3 * lv1->rowHeight(7));
    QVERIFY(!lv1->indexAt(below).isValid());
    // A single press on row 1, G_F1, comes first. The double-click in empty space then toggles
    // that pressed row rather than row 0, and G_F1's one member makes 9 rows.
    QTest::mouseClick(lv1->viewport(), Qt::LeftButton, {}, cellPoint(1, 100)); // group P1
    QTest::mouseDClick(lv1->viewport(), Qt::LeftButton, {}, below);
    QVERIFY(tempData[G_F1].Checked);
    QVERIFY(!tempData[G_F0].Checked);
    QCOMPARE(lv1Model->rowCount(), 9);
}

void TestGuiList::resetCollapsesAndForgets()
{
    (*m_rows)[P0_14].CurrentValue = 60000;
    (*m_rows)[P0_14].CurrentValueValid = true;
    (*m_rows)[G_F1].CurrentValue = 3;
    (*m_rows)[G_F1].CurrentValueValid = true;
    listDownload(); // no link: shows the values held
    doubleClickAt(0, 100);
    // The value 60000 in steps of 0.01 shows as "600.00" in the value column.
    QCOMPARE(lv1Model->index(3, 1).data().toString(), QStringLiteral("600.00"));

    // Asked first; No keeps every value.
    QStringList questions;
    bool answer = false;
    // The confirmation hook is saved and swapped for one that records each question and returns
    // answer; it is put back before the checks on the reset.
    const auto ask = listConfirmReset;
    listConfirmReset = [&](const QString &text) {
        questions << text;
        return answer;
    };
    btn_Reset2->click();
    // The first click, answered No, asks exactly once and keeps every value.
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().startsWith(QStringLiteral("Clear the values of all ")), qPrintable(questions.first()));
    QVERIFY((*m_rows)[P0_14].CurrentValueValid);
    answer = true;
    btn_Reset2->click();
    listConfirmReset = ask;
    // A reset answered Yes collapses every group back to 8 rows, clears every value text and
    // expand mark, and leaves every row of the profile, the group row G_F1 included, with value 0
    // and marked not valid.
    QCOMPARE(lv1Model->rowCount(), 8);
    for (const TTempItem &item : tempData) {
        QVERIFY(!item.Checked);
        QVERIFY(item.CurrentString.isEmpty());
    }
    for (const DRV_code &row : *m_rows) {
        QVERIFY(!row.CurrentValueValid);
        QCOMPARE(row.CurrentValue, 0);
    }
}

void TestGuiList::rebuildWithoutProfileIsEmpty()
{
    setActiveProfile(DRV_data {});
    Gui_list_update();
    // With no profile there are no rows at all, so a double-click anywhere in the viewport has no
    // row to open an editor for.
    QCOMPARE(tempData.size(), std::size_t(0));
    QCOMPARE(lv1Model->rowCount(), 0);
    QTest::mouseDClick(lv1->viewport(), Qt::LeftButton, {}, QPoint(450, 10));
    QVERIFY(ValueSetForm->isHidden());
}

void TestGuiList::traceLines()
{
    QStringList traces;
    // The sink collects trace lines into the local list; it is reset to empty before the checks,
    // so later tests do not write into a list that no longer exists.
    setTraceSink([&](const QString &line) { traces << line; });
    Gui_list_update();
    listFileNameBox->setText(QStringLiteral("x"));
    doubleClickAt(0, 100);
    setTraceSink({});
    // Three lines are expected, in order: a timing line from the rebuild, one from the change of
    // the file-name box, and one from the double-click, each compared exactly or by pattern.
    QCOMPARE(traces.size(), 3);
    QVERIFY2(QRegularExpression(QStringLiteral("^t: \\d+ ns,  \\d+ ms 20$")).match(traces[0]).hasMatch(),
        qPrintable(traces[0]));
    QCOMPARE(traces[1], QStringLiteral("edit OnChange"));
    QCOMPARE(traces[2], QStringLiteral("双击ok 0"));
}

QTEST_MAIN(TestGuiList)
#include "tst_gui_list.moc"
