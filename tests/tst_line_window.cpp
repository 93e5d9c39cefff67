// The line window against a simulated drive at station 1 through the
// program's link and polling task; nobody answers at the other stations.
#include "catalogue.h"
#include "diag.h"
#include "gui.h"
#include "gui_control.h"
#include "gui_globals.h"
#include "gui_setform.h"
#include "line_window.h"
#include "link_runtime.h"
#include "master.h"
#include "modbus.h"
#include "poll_task.h"
#include "simulated_drive.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace std::chrono_literals;

// Qt Test fixture whose forms and single simulated drive at station 1 are built once in
// initTestCase and shared by every test. init resets the drive and cleanup closes the line window,
// so each test starts with the window shut and the drive answering with status 1 (Forward).
class TestLineWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void tableShowsAnsweringAndSilentStations();
    void typedStationsOutsideTheLineAreRefused_data();
    void typedStationsOutsideTheLineAreRefused();
    void scanListsTheStationsThatAnswer();
    void doubleClickMakesTheStationActive();
    void stationOfAPortTheListLacksIsLeftToTheDialog();
    void closingStopsTheReads();
    void menuAndShortcutsFromTheWindow_data();
    void menuAndShortcutsFromTheWindow();
    void opensWithinTheScreen();
    void cellTexts_data();
    void cellTexts();

private:
    // Waits until the table's row of `station` shows `runState`.
    bool waitForRunState(std::uint8_t station, const QString &runState);
    // Finds a row by the station number kept in column 0's Qt::UserRole data rather than by its
    // text, which may read "1 (active)"; returns -1 when no row holds the station.
    int rowOf(std::uint8_t station) const;
    MainForm *m_form = nullptr;
    std::unique_ptr<sim::SimulatedDrive> m_drive;
    // Restarts of the link this run has waited for so far; each step that restarts the link
    // increments it before linkWaitForRestarts, so the count carries from test to test in their
    // order.
    std::uint64_t m_restarts = 0;
};

void TestLineWindow::initTestCase()
{
    DRV_catalogue_init();
    DRV_language = QStringLiteral("en");
    setTraceSink([](const QString &) {});
    // Short timings keep silent stations quick: with a 40 ms response time-out a station that does
    // not answer turns to "no answer" well inside the 5000 ms waits used below.
    linkTimings().cycleWait = 1ms;
    linkTimings().failWait = 20ms;
    linkTimings().hiddenWait = 20ms;
    linkTimings().restartPause = 50ms;
    linkTimings().responseTimeout = 40ms;
    // A scan tries every station with this time-out, so a line where only station 1 answers costs
    // about 31 x 20 = 620 ms of waiting.
    lineScanTimeout() = 20ms;
    m_form = Gui_build_forms();
    // The dialog stays hidden throughout; doubleClickMakesTheStationActive checks that a station
    // change does not show it.
    portSetDialog()->hide();

    m_drive = sim::SimulatedDrive::forModel(QStringLiteral("RB650M"), 1);
    QVERIFY(m_drive);
    // A skip in initTestCase skips every test of the case, since none can run without the drive.
    if (!m_drive->start())
        QSKIP("no pseudo-terminals on this system");
    m_drive->setDynamics(false);
    // The dialog lists the drive's port, as it lists a serial port.
    SerialPortDetails port;
    port.name = m_drive->devicePath();
    port.description = QStringLiteral("Simulated drive");
    portSetDialog()->setPorts({ port });
    // Confirmed as the engineer confirms it.
    portSetDialog()->okAction();
    // Confirming the dialog restarts the link once; waiting for restart number 1 makes sure
    // client() is the new master before its station is compared.
    QVERIFY(linkWaitForRestarts(++m_restarts, 5000ms));
    QCOMPARE(client()->station(), std::uint8_t(1));
}

void TestLineWindow::cleanupTestCase()
{
    pollTaskShutdown();
    setTraceSink({});
    delete m_form;
}

// Each test starts from status 1, register 0x1002 at 2500 and no fault, whatever the previous test
// set.
void TestLineWindow::init()
{
    m_drive->setSilent(false);
    m_drive->setRegisterValue(reg::Status, 1);
    m_drive->setRegisterValue(0x1002, 2500);
    m_drive->setFault(0);
}

void TestLineWindow::cleanup()
{
    // Closing the window ends the watch, as closingStopsTheReads shows, so reads of the listed
    // stations do not run into the next test.
    lineWindow()->close();
}

int TestLineWindow::rowOf(std::uint8_t station) const
{
    QTableWidget *table = lineWindow()->table;
    for (int row = 0; row < table->rowCount(); ++row) {
        // A row may not have its item yet; the null check keeps the lookup from touching it.
        if (table->item(row, 0) && table->item(row, 0)->data(Qt::UserRole).toInt() == station)
            return row;
    }
    return -1;
}

bool TestLineWindow::waitForRunState(std::uint8_t station, const QString &runState)
{
    // qWaitFor keeps the event loop running, so the window's updates reach the table while
    // waiting; the row is looked up on each try in case rows are rebuilt.
    return QTest::qWaitFor(
        [&] {
            const int row = rowOf(station);
            QTableWidget *table = lineWindow()->table;
            return row >= 0 && table->item(row, LineWindow::RunStateColumn)->text() == runState;
        },
        5000);
}

void TestLineWindow::tableShowsAnsweringAndSilentStations()
{
    // 3750 in register 0x1002 shows as "37.50": the frequency text is the register value in
    // hundredths, two decimals, as cellTexts also shows with 5000 giving "50.00".
    m_drive->setRegisterValue(0x1002, 3750);
    m_drive->setFault(17);
    showLineWindow();
    LineWindow *window = lineWindow();
    // Opened for the first time: the active drive.
    QCOMPARE(window->stationsEdit->text(), QStringLiteral("1"));
    window->stationsEdit->setText(QStringLiteral("1,2"));
    QTest::mouseClick(window->watchButton, Qt::LeftButton);
    // Watch builds one row per typed station at once, before any answer, so the count is checked
    // without waiting.
    QCOMPARE(window->table->rowCount(), 2);
    QVERIFY(waitForRunState(2, QStringLiteral("no answer")));
    QVERIFY(QTest::qWaitFor(
        [&] { return window->table->item(rowOf(1), LineWindow::FrequencyColumn)->text() == QLatin1String("37.50"); },
        5000));
    QCOMPARE(window->table->item(rowOf(1), LineWindow::RunStateColumn)->text(), QStringLiteral("Forward"));
    QCOMPARE(window->table->item(rowOf(1), LineWindow::FaultColumn)->text(), QStringLiteral("17"));
    QCOMPARE(window->table->item(rowOf(1), LineWindow::StationColumn)->text(), QStringLiteral("1 (active)"));
    QCOMPARE(window->table->item(rowOf(2), LineWindow::StationColumn)->text(), QStringLiteral("2"));
    // A station that never answered has an empty frequency cell, not a stale or placeholder value.
    QCOMPARE(window->table->item(rowOf(2), LineWindow::FrequencyColumn)->text(), QString());

    // The drive stops and is switched off: the row follows.
    m_drive->setRegisterValue(reg::Status, 3);
    // Status 3 is the value shown as Stopped.
    QVERIFY(waitForRunState(1, QStringLiteral("Stopped")));
    m_drive->setSilent(true);
    QVERIFY(waitForRunState(1, QStringLiteral("no answer")));
}

void TestLineWindow::typedStationsOutsideTheLineAreRefused_data()
{
    QTest::addColumn<QString>("typed");
    // Station 0 and station 33 lie outside 1 to 32; a word and an empty field are refused in the
    // same way.
    QTest::newRow("station 0") << "0,1";
    QTest::newRow("above 32") << "1,33";
    QTest::newRow("not a number") << "one";
    QTest::newRow("empty") << "";
}

void TestLineWindow::typedStationsOutsideTheLineAreRefused()
{
    QFETCH(QString, typed);
    showLineWindow();
    LineWindow *window = lineWindow();
    window->stationsEdit->setText(QStringLiteral("1-3"));
    // The range form "1-3" is accepted and expands to stations 1, 2 and 3, the list checked below.
    QVERIFY(window->applyTypedStations());
    window->stationsEdit->setText(typed);
    QVERIFY(!window->applyTypedStations());
    // The watch goes on with the last good list.
    QCOMPARE(linewatch::programLineWatch().stations(), (std::vector<std::uint8_t> { 1, 2, 3 }));
    QVERIFY(window->stateLabel->text().contains(QStringLiteral("1 to 32")));
}

void TestLineWindow::scanListsTheStationsThatAnswer()
{
    showLineWindow();
    LineWindow *window = lineWindow();
    window->stationsEdit->setText(QStringLiteral("2,3"));
    QVERIFY(window->applyTypedStations());
    // The scan ignores the typed 2,3 and replaces both the field and the table with the stations
    // that answered; 32 tries means every station from 1 to 32 was asked.
    const scan::Result result = window->scanLine();
    QCOMPARE(result.error, QString());
    QCOMPARE(result.tries, std::size_t(32));
    QCOMPARE(window->stationsEdit->text(), QStringLiteral("1"));
    QCOMPARE(window->table->rowCount(), 1);
    QCOMPARE(window->stateLabel->text(), QStringLiteral("Found 1 drive: station 1"));
    // The link runs again after the scan.
    QVERIFY(client()->isOpen());
    QVERIFY(waitForRunState(1, QStringLiteral("Forward")));
}

void TestLineWindow::doubleClickMakesTheStationActive()
{
    showLineWindow();
    LineWindow *window = lineWindow();
    window->stationsEdit->setText(QStringLiteral("1,2"));
    QVERIFY(window->applyTypedStations());
    QVERIFY(waitForRunState(1, QStringLiteral("Forward")));

    // A single click first, then the double click, so the view sees the same event sequence as
    // from a real mouse.
    const auto doubleClick = [window](int row) {
        QTableWidget *table = window->table;
        const QRect cell = table->visualRect(table->model()->index(row, LineWindow::RunStateColumn));
        // As the mouse does it: press and release, then the second press.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    };
    doubleClick(rowOf(2));
    // The new station is in the settings at once, before the link has restarted; it is checked
    // again after the restart.
    QCOMPARE(Modbusini.InverterAddress, std::uint8_t(2));
    QVERIFY(linkWaitForRestarts(++m_restarts, 5000ms));
    QCOMPARE(Modbusini.InverterAddress, std::uint8_t(2));
    QCOMPARE(client()->station(), std::uint8_t(2));
    // Port and line stay those of the link; the dialog shows the new station.
    QCOMPARE(Modbusini.Address, m_drive->devicePath());
    // The dialog's station entry is written with two digits, so station 2 reads "02#Inverter".
    QCOMPARE(portSetDialog()->combo7->currentText(), QStringLiteral("02#Inverter"));
    QVERIFY(!portSetDialog()->isVisible());
    QCOMPARE(window->table->item(rowOf(2), LineWindow::StationColumn)->text(), QStringLiteral("2 (active)"));
    QCOMPARE(window->table->item(rowOf(1), LineWindow::StationColumn)->text(), QStringLiteral("1"));

    // Back to station 1: the polling task reads the drive there again.
    doubleClick(rowOf(1));
    QVERIFY(linkWaitForRestarts(++m_restarts, 5000ms));
    QCOMPARE(client()->station(), std::uint8_t(1));
    // Clearing the request log and then waiting for 8 new requests shows that polling at station 1
    // really resumed, not just that the link restarted.
    m_drive->clearRequests();
    QVERIFY(m_drive->waitForRequests(8, 5000ms));
    QVERIFY(QTest::qWaitFor([] { return img_COM && img_COM->isVisible(); }, 5000));
}

void TestLineWindow::stationOfAPortTheListLacksIsLeftToTheDialog()
{
    showLineWindow();
    LineWindow *window = lineWindow();
    SerialPortDetails other;
    other.name = QStringLiteral("ttyUSB7");
    portSetDialog()->setPorts({ other });
    // With the dialog listing only another port, makeActive returns false and leaves the station,
    // port and link on the drive.
    const bool made = window->makeActive(2);
    SerialPortDetails port;
    port.name = m_drive->devicePath();
    // The drive's port is listed again before any check, so a failing QVERIFY, which returns at
    // once, cannot leave the wrong list for later tests.
    portSetDialog()->setPorts({ port });
    QVERIFY(!made);
    QCOMPARE(Modbusini.InverterAddress, std::uint8_t(1));
    QCOMPARE(Modbusini.Address, m_drive->devicePath());
    QCOMPARE(client()->deviceName(), m_drive->devicePath());
    QVERIFY(window->stateLabel->text().contains(QStringLiteral("PORT SET")));
}

void TestLineWindow::closingStopsTheReads()
{
    showLineWindow();
    LineWindow *window = lineWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(linewatch::programLineWatch().watching());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Escape on the table closes the window and stops the watch in the same step.
    QTest::keyClick(window->table, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
    QVERIFY(!linewatch::programLineWatch().watching());
}

void TestLineWindow::menuAndShortcutsFromTheWindow_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("action");
    // Each row presses Ctrl with a digit in the line window and expects the main form's
    // function-menu action of that name to fire exactly once.
    QTest::newRow("Ctrl+1 control panel") << int(Qt::Key_1) << "CONTROL PANEL";
    QTest::newRow("Ctrl+2 parameters") << int(Qt::Key_2) << "PARAMETERS";
    QTest::newRow("Ctrl+5 trend") << int(Qt::Key_5) << "TREND";
    QTest::newRow("Ctrl+7 fault record") << int(Qt::Key_7) << "FAULT RECORD";
}

void TestLineWindow::menuAndShortcutsFromTheWindow()
{
    QFETCH(int, key);
    QFETCH(QString, action);
    QCOMPARE(m_form->lineAction->text(), QStringLiteral("LINE"));
    QCOMPARE(m_form->lineAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+6")));
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    // Ctrl+6 is the LINE action's shortcut, so this press opens the line window from the main
    // form.
    QTest::keyClick(m_form, Qt::Key_6, Qt::ControlModifier);
    LineWindow *window = lineWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("LINE"));
    QTRY_COMPARE(QApplication::activeWindow(), window);

    QAction *expected = nullptr;
    for (QAction *a : m_form->functionMenu->actions()) {
        if (a->text() == action)
            expected = a;
    }
    QVERIFY(expected);
    QSignalSpy triggered(expected, &QAction::triggered);
    QTest::keyClick(window, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(triggered.count(), 1);
    // Windows that the triggered action opened are closed and page 1 is shown again, so the next
    // data row starts from the main form alone.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != m_form && w != window && w->isVisible() && w->windowType() == Qt::Window)
            w->close();
    }
    Gui_page_SetVisitble(1);
}

void TestLineWindow::opensWithinTheScreen()
{
    showLineWindow();
    LineWindow *window = lineWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->size(), QSize(LineWindow::kWidth, LineWindow::kHeight));
    // Room for the title bar and the frame on a 1366 x 768 screen.
    QVERIFY(QRect(0, 0, 1366, 768 - 40).contains(QRect(QPoint(0, 0), window->frameGeometry().size())));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The check against the real screen is made only when that screen is large enough to hold the
    // frame at all.
    if (screen.width() >= window->frameGeometry().width() && screen.height() >= window->frameGeometry().height())
        QVERIFY(screen.contains(window->frameGeometry()));
    // The controls lie within the window and do not overlap.
    const QList<QWidget *> controls { window->stationsEdit, window->watchButton, window->scanButton, window->table,
        window->stateLabel };
    for (QWidget *a : controls) {
        QVERIFY(window->rect().contains(a->geometry()));
        for (QWidget *b : controls) {
            if (a != b)
                QVERIFY2(!a->geometry().intersects(b->geometry()), qPrintable(a->objectName() + b->objectName()));
        }
    }
}

void TestLineWindow::cellTexts_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("status"); // -1: not read yet
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("frequency");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("stopped") << false << 3 << 0 << 0 << QStringList { "Stopped", "none", "0.00" };
    QTest::newRow("forward") << false << 1 << 0 << 5000 << QStringList { "Forward", "none", "50.00" };
    QTest::newRow("reverse") << false << 2 << 17 << 1 << QStringList { "Reverse", "17", "0.01" };
    // Status 0 falls to Reverse, and 65535 gives "655.35": the register is shown unsigned over its
    // full 16-bit range.
    QTest::newRow("status 0 shows as reverse")
        << false << 0 << 0 << 65535 << QStringList { "Reverse", "none", "655.35" };
    QTest::newRow("not read yet") << false << -1 << -1 << -1 << QStringList { "…", "…", "…" };
    // A silent station shows "no answer" and empty cells even though status, fault and frequency
    // values are stored.
    QTest::newRow("no answer") << true << 1 << 17 << 5000 << QStringList { "no answer", "", "" };
}

void TestLineWindow::cellTexts()
{
    QFETCH(bool, silent);
    QFETCH(int, status);
    QFETCH(int, fault);
    QFETCH(int, frequency);
    QFETCH(QStringList, texts);
    linewatch::StationState state;
    state.silent = silent;
    // -1 maps to an empty optional, the state of a value not read yet, which the text functions
    // show as "…".
    const auto value
        = [](int v) { return v < 0 ? std::nullopt : std::optional<std::uint16_t>(static_cast<std::uint16_t>(v)); };
    state.status = value(status);
    state.fault = value(fault);
    state.frequency = value(frequency);
    // The three text functions work on the state alone, so the cases run without the window or the
    // drive.
    QCOMPARE((QStringList { lineRunStateText(state), lineFaultText(state), lineFrequencyText(state) }), texts);
}

QTEST_MAIN(TestLineWindow)
#include "tst_line_window.moc"
