/*
 * Tests the main window that GUi_mainform builds: its fixed client area and header, its menu
 * captions per language, its page and tool-window shortcuts, Escape closing tool windows, the
 * about and close-confirmation boxes, prefetched pictures, and file dialogs created on first use.
 * init gives each test a fresh window that is shown and exposed, and cleanup deletes it. Tests
 * that need a different language or start-up path delete the window and build it again themselves.
 * Trace lines go through setTraceSink into m_traces. Modal boxes are answered by a zero-delay
 * timer that is queued before the call that opens them.
 */
#include "comm_monitor.h"
#include "diag.h"
#include "gui.h"
#include "gui_globals.h"
#include "gui_list.h"
#include "pictures.h"
#include "trend_window.h"
#include "vfd_version.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fixedClientArea();
    void headerAtStart();
    void menuCaptions_data();
    void menuCaptions();
    void shortcutsSwitchPages();
    void shortcutsFromToolWindow_data();
    void shortcutsFromToolWindow();
    void escapeClosesEveryToolWindow_data();
    void escapeClosesEveryToolWindow();
    void aboutCarriesVersion();
    void closeConfirmation_data();
    void closeConfirmation();
    void picturesDecodedAheadAreUsed();
    void sidePictureWaitsForItsPage();
    void fileDialogsMadeOnFirstUse();

private:
    // Owned by the test: deleted in cleanup, and by tests that rebuild the window.
    MainForm *m_form = nullptr;
    QStringList m_traces;
};

void TestMainWindow::init()
{
    // The version and language must be set before GUi_mainform, because the title and menu
    // captions checked below come from them.
    DRV_version = QStringLiteral("DRV V2.25");
    DRV_language = QStringLiteral("en");
    m_traces.clear();
    // The sink captures this; cleanup removes it before the window is deleted, so lines produced
    // while the window is destroyed are not recorded.
    setTraceSink([this](const QString &line) { m_traces << line; });
    m_form = GUi_mainform();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    m_traces.clear(); // building the parameter page prints its timing line
}

void TestMainWindow::cleanup()
{
    // The sink is emptied before the window is deleted.
    setTraceSink({});
    delete m_form;
    m_form = nullptr;
}

void TestMainWindow::fixedClientArea()
{
    QCOMPARE(m_form->centralWidget()->size(), QSize(1280, 700));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("DRV V2.25     测试版"));
    QVERIFY(!(m_form->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes pin the window, so the resize to 1500x900 below leaves it as
    // it was.
    QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
    const QSize before = m_form->size();
    m_form->resize(1500, 900);
    QApplication::processEvents();
    QCOMPARE(m_form->size(), before);
    QCOMPARE(m_form->centralWidget()->size(), QSize(1280, 700));
    // Both pages share the same geometry below the 60-pixel header, so switching pages only
    // changes which one is visible.
    QCOMPARE(pnlControl->geometry(), QRect(0, 60, 1280, 700));
    QCOMPARE(pnlList->geometry(), QRect(0, 60, 1280, 700));
}

void TestMainWindow::headerAtStart()
{
    QCOMPARE(RichEdit2_t->toPlainText(), QStringLiteral(" SERIES RS485 SOFTWARE"));
    QCOMPARE(RichEdit2_t->geometry(), QRect(900, 20, 350, 30));
    QVERIFY(RichEdit2_t->isReadOnly());
    QVERIFY(pnlControl->isVisible());
    QVERIFY(!pnlList->isVisible());
}

void TestMainWindow::menuCaptions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("captions");
    // Captions are the first three menu-bar actions followed by the seven function-menu actions;
    // "|" is the caption of the second bar entry, which must be disabled.
    const QStringList english { "PORT SET(&p)", "|", "FUNCTION INTERFACE(&f)", "CONTROL PANEL", "PARAMETERS",
        "COMMUNICATION MONITOR", "TREND", "LINE", "FAULT RECORD", "Motor set-up…" };
    QTest::newRow("en") << "en" << english;
    QTest::newRow("cn") << "cn"
                        << QStringList { "端口设置(&p)", "|", "接口功能(&f)", "控制面板", "参数", "通讯监视",
                               "趋势记录", "线路", "故障记录", "电机设置向导" };
    // Only lowercase "cn" selects the second set; "CN" and an empty language both fall back to
    // English.
    QTest::newRow("CN") << "CN" << english;
    QTest::newRow("empty") << "" << english;
}

void TestMainWindow::menuCaptions()
{
    QFETCH(QString, language);
    QFETCH(QStringList, captions);
    // The language is read when the window is built, so the window from init is replaced. This one
    // is not shown, because captions and shortcuts do not need it on screen.
    delete m_form;
    DRV_language = language;
    m_form = GUi_mainform();

    const QList<QAction *> bar = m_form->menuBar()->actions();
    // Four bar entries; the last is the help menu, which aboutCarriesVersion checks.
    QCOMPARE(bar.size(), 4);
    QStringList seen;
    for (QAction *action : bar.mid(0, 3))
        seen << action->text();
    const QList<QAction *> sub = bar[2]->menu()->actions();
    QCOMPARE(sub.size(), 7);
    for (QAction *action : sub)
        seen << action->text();
    QCOMPARE(seen, captions);
    QVERIFY(!bar[1]->isEnabled());
    // Ctrl+3 belongs to the port entry, and the function entries take Ctrl+1, Ctrl+2 and Ctrl+4 to
    // Ctrl+8 in menu order.
    QCOMPARE(bar[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+3")));
    QCOMPARE(sub[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+1")));
    QCOMPARE(sub[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+2")));
    QCOMPARE(sub[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+4")));
    QCOMPARE(sub[3]->shortcut(), QKeySequence(QStringLiteral("Ctrl+5")));
    QCOMPARE(sub[4]->shortcut(), QKeySequence(QStringLiteral("Ctrl+6")));
    QCOMPARE(sub[5]->shortcut(), QKeySequence(QStringLiteral("Ctrl+7")));
    QCOMPARE(sub[6]->shortcut(), QKeySequence(QStringLiteral("Ctrl+8")));
}

void TestMainWindow::shortcutsSwitchPages()
{
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QTest::keyClick(m_form, Qt::Key_2, Qt::ControlModifier);
    QVERIFY(pnlList->isVisible());
    QVERIFY(!pnlControl->isVisible());
    // A second Ctrl+2 keeps the list page, so the shortcut selects a page rather than toggling it.
    QTest::keyClick(m_form, Qt::Key_2, Qt::ControlModifier);
    QVERIFY(pnlList->isVisible());
    QTest::keyClick(m_form, Qt::Key_1, Qt::ControlModifier);
    QVERIFY(pnlControl->isVisible());
    QVERIFY(!pnlList->isVisible());
    Gui_page_SetVisitble(3);
    QVERIFY(pnlControl->isVisible());
    QVERIFY(!pnlList->isVisible());
    // Ctrl+5 opens the trend window beside the pages, which stay as they are.
    QTest::keyClick(m_form, Qt::Key_5, Qt::ControlModifier);
    QVERIFY(trendWindow()->isVisible());
    QVERIFY(pnlControl->isVisible());
    trendWindow()->close();
}

void TestMainWindow::shortcutsFromToolWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("action");
    QTest::newRow("trend, Ctrl+4 monitor") << "trend" << int(Qt::Key_4) << 2;
    QTest::newRow("trend, Ctrl+2 parameters") << "trend" << int(Qt::Key_2) << 1;
    QTest::newRow("trend, Ctrl+1 control panel") << "trend" << int(Qt::Key_1) << 0;
    QTest::newRow("monitor, Ctrl+5 trend") << "monitor" << int(Qt::Key_5) << 3;
    QTest::newRow("monitor, Ctrl+2 parameters") << "monitor" << int(Qt::Key_2) << 1;
}

// The tool window is opened the way the engineer opens it, from the main
// window's shortcut; then the key goes to the tool window alone.
void TestMainWindow::shortcutsFromToolWindow()
{
    QFETCH(QString, window);
    QFETCH(int, key);
    QFETCH(int, action);
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    QTest::keyClick(m_form, window == QLatin1String("trend") ? Qt::Key_5 : Qt::Key_4, Qt::ControlModifier);
    QWidget *tool = window == QLatin1String("trend") ? static_cast<QWidget *>(trendWindow()) : Gui_commMonitor();
    // isActiveWindow() holds already while the main window is active, so the
    // application's active window is what tells that the tool window has it.
    QTRY_COMPARE(QApplication::activeWindow(), tool);

    // The index follows the function-menu order used in the data rows: 0 control panel, 1
    // parameters, 2 monitor, 3 trend.
    QAction *expected = m_form->functionMenu->actions().at(action);
    QSignalSpy triggered(expected, &QAction::triggered);
    QTest::keyClick(tool, Qt::Key(key), Qt::ControlModifier);
    // Exactly one trigger means the key pressed in the tool window reaches the main window's
    // action once, not twice.
    QCOMPARE(triggered.count(), 1);
    tool->close();
}

void TestMainWindow::escapeClosesEveryToolWindow_data()
{
    QTest::addColumn<QString>("action");
    for (const char *action : { "commMonitorAction", "trendAction", "lineAction", "faultRecordAction" })
        QTest::newRow(action) << QString::fromLatin1(action);
}

// Opened from the menu as the engineer opens it; Escape, wherever the focus
// is in the window, closes it.
void TestMainWindow::escapeClosesEveryToolWindow()
{
    QFETCH(QString, action);
    const QMap<QString, QAction *> actions { { QStringLiteral("commMonitorAction"), m_form->commMonitorAction },
        { QStringLiteral("trendAction"), m_form->trendAction }, { QStringLiteral("lineAction"), m_form->lineAction },
        { QStringLiteral("faultRecordAction"), m_form->faultRecordAction } };
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    actions.value(action)->trigger();
    // The test waits until some window other than the main one has become active, because the
    // opened tool window is not known in advance.
    QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != m_form);
    QWidget *tool = QApplication::activeWindow();
    // If nothing in the tool window has focus, the key goes to the window itself.
    QWidget *focus = tool->focusWidget() ? tool->focusWidget() : tool;
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY2(!tool->isVisible(), qPrintable(tool->objectName()));
}

void TestMainWindow::aboutCarriesVersion()
{
    const QList<QAction *> bar = m_form->menuBar()->actions();
    QCOMPARE(bar.last()->text(), QStringLiteral("HELP(&h)"));
    QCOMPARE(bar.last()->menu()->actions(), QList<QAction *> { m_form->aboutAction });
    QVERIFY2(Gui_about_text().contains(QStringLiteral(VFD_VERSION)), qPrintable(Gui_about_text()));

    QString shown;
    // QMessageBox runs its own modal loop inside trigger(), so the answer has to be queued before
    // the call; the lambda then runs inside that loop.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->text();
        box->accept();
    });
    m_form->aboutAction->trigger();
    QCOMPARE(shown, Gui_about_text());
}

void TestMainWindow::closeConfirmation_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("No keeps the window") << int(QMessageBox::No) << false;
    QTest::newRow("Yes closes it") << int(QMessageBox::Yes) << true;
}

void TestMainWindow::closeConfirmation()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QString question;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        question = box->text();
        // The answer travels through the data table as an int and is cast back here to pick the
        // button.
        box->button(QMessageBox::StandardButton(answer))->click();
    });
    // close() returns false when the answer is No, so its result matches the closed column.
    QCOMPARE(m_form->close(), closed);
    QCOMPARE(question, QStringLiteral("Exit or not?"));
    QCOMPARE(m_form->isVisible(), !closed);
    // Exactly one trace line per close attempt, whichever answer is given.
    QCOMPARE(m_traces, QStringList { QStringLiteral("OnCloseQuery") });
}

// Every picture that start-up decodes ahead is one the window then uses.
void TestMainWindow::picturesDecodedAheadAreUsed()
{
    delete m_form;
    // Start-up must leave pictures pending; if the list were empty, the check after building the
    // window would prove nothing.
    Gui_begin_startup();
    QVERIFY(!picturesPrefetchedNotTaken().isEmpty());
    m_form = GUi_mainform();
    QCOMPARE(picturesPrefetchedNotTaken(), QStringList());
}

void TestMainWindow::sidePictureWaitsForItsPage()
{
    auto *side = pnlList->findChild<QLabel *>(QStringLiteral("sidePicture"));
    QVERIFY(side);
    // No pixmap is set until page 2 is shown.
    QVERIFY(side->pixmap().isNull());
    Gui_page_SetVisitble(2);
    QVERIFY(side->isVisible());
    QCOMPARE(side->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
        pictureBytes(QStringLiteral("二页侧边栏Bytes")).convertToFormat(QImage::Format_ARGB32));
    Gui_page_SetVisitble(1);
}

void TestMainWindow::fileDialogsMadeOnFirstUse()
{
    // No file dialog exists at start. Each getter creates its dialog once, as a child of the
    // window, and returns the same one on later calls.
    QCOMPARE(m_form->findChildren<QFileDialog *>().size(), 0);
    QFileDialog *save = listSaveDialog();
    QVERIFY(save);
    QCOMPARE(save->parentWidget(), m_form);
    QCOMPARE(listSaveDialog(), save);
    QCOMPARE(m_form->findChildren<QFileDialog *>().size(), 1);
    QFileDialog *open = listOpenDialog();
    QVERIFY(open && open != save);
    QCOMPARE(open->parentWidget(), m_form);
    QCOMPARE(listOpenDialog(), open);
    QCOMPARE(m_form->findChildren<QFileDialog *>().size(), 2);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
