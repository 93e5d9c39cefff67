// The fault code on the control panel and the fault record window, against
// a simulated drive through the program's link and polling task.
#include "tool_window_fixture.h"

#include "catalogue.h"
#include "diag.h"
#include "fault_record_window.h"
#include "gui.h"
#include "gui_control.h"
#include "gui_globals.h"
#include "modbus.h"
#include "pdf_text.h"
#include "poll_task.h"
#include "service_report_command.h"
#include "simulated_drive.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

class TestFaultWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void faultCodeInTooltipAndStatusLine();
    void windowShowsTheRecord_data();
    void windowShowsTheRecord();
    void refreshReadsAgain();
    void silentDriveGivesNoAnswerCells();
    void menuOpensTheWindow();
    void serviceReportButtonOverlapsNothing();
    void serviceReportFromTheProgram();
    void serviceReportOfASilentDrive();

private:
    // Runs a simulated drive of `model` and makes the program's link use it.
    void connectTo(const QString &model);
    // Shows the window (which reads the record) and waits for the read.
    FaultRecordWindow *readRecord();
    // Created once in initTestCase and shared by all tests, until cleanupTestCase closes it.
    MainForm *m_form = nullptr;
    // Each connectTo replaces it, so a test only talks to the drive it started itself.
    std::unique_ptr<sim::SimulatedDrive> m_drive;
};

void TestFaultWindow::initTestCase()
{
    m_form = showMainWindowForTest();
}

void TestFaultWindow::cleanupTestCase()
{
    closeMainWindowForTest(m_form);
}

// Each test starts with the window hidden.
void TestFaultWindow::cleanup()
{
    if (FaultRecordWindow *window = faultRecordWindow())
        window->hide();
}

void TestFaultWindow::connectTo(const QString &model)
{
    // A system without pseudo-terminals skips the test rather than failing it.
    m_drive = sim::SimulatedDrive::forModel(model);
    QVERIFY(m_drive);
    if (!m_drive->start())
        QSKIP("no pseudo-terminals on this system");
    // Selects the model's profile and its English names before the link is set up, so the link and
    // the poll task work with this model.
    QVERIFY(DRV_choose_active(model, QStringLiteral("en")));
    DRV_name_overlay(DRV_data_main, QStringLiteral("en"));
    Modbusini.Address = m_drive->devicePath();
    Modbusini.BaudRate = 9600;
    Modbusini.DataBits = 8;
    Modbusini.Parity = QStringLiteral("N");
    Modbusini.StopBits = 1;
    Modbusini.InverterAddress = 1;
    // An empty second part of the result means the link opened without error.
    QVERIFY(modbusinit().second.isEmpty());
    // Restarted so polling uses the new link and the new drive.
    pollTaskStartOrRestart();
}

FaultRecordWindow *TestFaultWindow::readRecord()
{
    FaultRecordWindow *window = faultRecordWindow();
    // The spy exists before the window is shown, so a read that finishes quickly is still caught.
    // Five seconds without a read returns null.
    QSignalSpy read(window, &FaultRecordWindow::recordRead);
    showFaultRecordWindow();
    if (!read.wait(5000))
        return nullptr;
    return window;
}

void TestFaultWindow::faultCodeInTooltipAndStatusLine()
{
    connectTo(QStringLiteral("RB650M"));
    // Both are program-wide widgets, and they exist only once the main window is shown.
    QVERIFY(img_ERR && statusLine);
    QCOMPARE(statusLine->text(), QString());
    m_drive->setFault(17);
    // The poll task notices the fault on its own schedule, so the check retries for up to five
    // seconds.
    QTRY_COMPARE_WITH_TIMEOUT(statusLine->text(), QStringLiteral("Fault 17: Contactor fault"), 5000);
    QCOMPARE(img_ERR->toolTip(), QStringLiteral("Fault 17: Contactor fault"));
    QTRY_VERIFY(img_ERR->isVisible());
    // The drive refuses to run while faulted, and the status line says why.
    auto *runForward = m_form->findChild<QAbstractButton *>(QStringLiteral("btn_RUN_FWD"));
    QVERIFY(runForward);
    runForward->click();
    QVERIFY2(statusLine->text().contains(QStringLiteral("Fault 17: Contactor fault"))
            && statusLine->text().contains(QStringLiteral("reset the fault first")),
        qPrintable(statusLine->text()));
    m_drive->setFault(0);
    QTRY_COMPARE_WITH_TIMEOUT(statusLine->text(), QString(), 5000);
    QCOMPARE(img_ERR->toolTip(), QString());
    // The status line lies below the pages, within the window's client area.
    QCOMPARE(statusLine->geometry().top(), 680);
    QVERIFY(statusLine->parentWidget()->rect().contains(statusLine->geometry()));
}

void TestFaultWindow::windowShowsTheRecord_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    // For RB650M, row 0 is the code, 1 the frequency, 4 the input terminals and 6 the status;
    // columns are the last, previous and earlier fault. RX650S has one column of two rows: its
    // current fault reads "—" after the reset, while its fault information keeps the raw 5.
    QTest::newRow("RB650M last code") << "RB650M" << 0 << 0 << "Fault 5: Overvoltage during acceleration";
    QTest::newRow("RB650M previous code") << "RB650M" << 0 << 1 << "Fault 17: Contactor fault";
    QTest::newRow("RB650M code before") << "RB650M" << 0 << 2 << "—";
    QTest::newRow("RB650M frequency before") << "RB650M" << 1 << 2 << "—";
    QTest::newRow("RB650M input terminals") << "RB650M" << 4 << 0 << "none";
    QTest::newRow("RB650M drive status") << "RB650M" << 6 << 1 << "Stopped";
    QTest::newRow("RB650M previous frequency") << "RB650M" << 1 << 1 << "25.00";
    QTest::newRow("RB650M last frequency") << "RB650M" << 1 << 0 << "10.00";
    QTest::newRow("RX650S current fault") << "RX650S" << 0 << 0 << "—";
    QTest::newRow("RX650S fault information") << "RX650S" << 1 << 0 << "5";
}

void TestFaultWindow::windowShowsTheRecord()
{
    QFETCH(QString, model);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    connectTo(model);
    // With dynamics off, the frequency written stays put until the trip records it.
    m_drive->setDynamics(false);
    const std::uint16_t hzRegister = DRV_data_main.DRV_RUN_HZ;
    // Trip 17 happens at 2500 (25.00 Hz), then it is reset; trip 5 happens at 1000 (10.00 Hz),
    // then it is reset too. That makes 5 the last fault and 17 the previous one.
    m_drive->setRegisterValue(hzRegister, 2500);
    m_drive->setFault(17);
    m_drive->setRegisterValue(0x2000, 7); // fault reset
    m_drive->setRegisterValue(hzRegister, 1000);
    m_drive->setFault(5);
    m_drive->setRegisterValue(0x2000, 7);
    FaultRecordWindow *window = readRecord();
    QVERIFY(window);
    QTableWidget *table = window->table;
    QVERIFY(table->item(row, column));
    QCOMPARE(table->item(row, column)->text(), text);
    // Either nine rows of three columns or, for RX650S, two rows of one column.
    QVERIFY(table->rowCount() == 9 || table->rowCount() == 2);
    QCOMPARE(table->columnCount(), model == QLatin1String("RX650S") ? 1 : 3);
    QVERIFY(table->verticalHeaderItem(1)->text().startsWith(
        model == QLatin1String("RX650S") ? QStringLiteral("Fault information") : QStringLiteral("Frequency (Hz)")));
}

void TestFaultWindow::refreshReadsAgain()
{
    connectTo(QStringLiteral("RB650M"));
    FaultRecordWindow *window = readRecord();
    QVERIFY(window);
    // A fresh drive has never tripped, so the last code reads "—".
    QCOMPARE(window->table->item(0, 0)->text(), QStringLiteral("—"));
    m_drive->setFault(23);
    QSignalSpy read(window, &FaultRecordWindow::recordRead);
    // Clicking refresh reads the whole record again, and the new fault 23 must appear in it.
    QTest::mouseClick(window->refreshButton, Qt::LeftButton);
    QVERIFY(read.wait(5000));
    QCOMPARE(window->table->item(0, 0)->text(), QStringLiteral("Fault 23: Short circuit to ground"));
    // When it was read, and every row in sight without scrolling.
    QVERIFY2(window->stateLabel->text().contains(window->record().readAt.toString(QStringLiteral("HH:mm:ss"))),
        qPrintable(window->stateLabel->text()));
    const int lastRow = window->table->rowCount() - 1;
    // The bottom of the last row must lie inside the viewport.
    QVERIFY(window->table->rowViewportPosition(lastRow) + window->table->rowHeight(lastRow)
        <= window->table->viewport()->height());
}

void TestFaultWindow::silentDriveGivesNoAnswerCells()
{
    connectTo(QStringLiteral("RB650M"));
    m_drive->setSilent(true);
    FaultRecordWindow *window = readRecord();
    QVERIFY(window);
    for (int r = 0; r < window->table->rowCount(); ++r) {
        for (int c = 0; c < window->table->columnCount(); ++c)
            QCOMPARE(window->table->item(r, c)->text(), QStringLiteral("no answer"));
    }
    // The state label gives the count of failed cells: 27 for this model's nine rows of three.
    QVERIFY(window->stateLabel->text().contains(QStringLiteral("27")));
}

void TestFaultWindow::menuOpensTheWindow()
{
    // No drive is needed here; the action and the window exist as soon as the main window does.
    QCOMPARE(m_form->faultRecordAction->text(), QStringLiteral("FAULT RECORD"));
    QCOMPARE(m_form->faultRecordAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+7")));
    faultRecordWindow()->hide();
    m_form->faultRecordAction->trigger();
    QVERIFY(faultRecordWindow()->isVisible());
    QCOMPARE(faultRecordWindow()->windowTitle(), QStringLiteral("FAULT RECORD"));
}

void TestFaultWindow::serviceReportButtonOverlapsNothing()
{
    auto *button = m_form->findChild<QPushButton *>(QStringLiteral("serviceReportButton"));
    QVERIFY(button);
    QWidget *page = button->parentWidget();
    // Within the part of the page that the window shows (the pages are cut
    // at 620 pixels).
    QVERIFY(QRect(0, 0, 1280, 620).contains(button->geometry()));
    // Only widgets placed directly on the same page are compared with the button.
    for (QWidget *other : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (other == button)
            continue;
        QVERIFY2(!other->geometry().intersects(button->geometry()), qPrintable(other->objectName()));
    }
}

void TestFaultWindow::serviceReportFromTheProgram()
{
    connectTo(QStringLiteral("RB650M"));
    m_drive->setFault(17);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    // An empty result means the report was written.
    QCOMPARE(serviceReportTo(path), QString());
    const QString text = pdfText(path);
    QVERIFY2(text.contains(QStringLiteral("Service report RB650M")), qPrintable(text.left(1500)));
    // With a single trip, only the last fault slot holds a code, and the other two show "—".
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Fault code\\s+Fault 17: Contactor fault\\s+—\\s+—"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("P0\\.14\\s+Maximum output frequency\\s+50\\.00"))));
    QVERIFY(text.contains(QStringLiteral("requests ")));
    QVERIFY(!text.contains(QStringLiteral("Could not be read")));
    // What was read stays in the list, as after a Download.
    int valid = 0;
    for (const DRV_code &row : *DRV_data_main.DRV_code)
        valid += row.CurrentValueValid ? 1 : 0;
    // 526 parameter rows hold a read value after the report.
    QCOMPARE(valid, 526);
}

void TestFaultWindow::serviceReportOfASilentDrive()
{
    connectTo(QStringLiteral("RX650S"));
    m_drive->setSilent(true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("silent.pdf"));
    QCOMPARE(serviceReportTo(path), QString());
    const QString text = pdfText(path);
    QVERIFY(text.contains(QStringLiteral("Service report RX650S")));
    QVERIFY(text.contains(QStringLiteral("Could not be read from the drive:")));
    // The drive never answers, yet the report is still written and names how many of the record's
    // two registers it could not read.
    QVERIFY(text.contains(QStringLiteral("of the fault record's 2 registers")));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("Fault code\\s+no answer"))));
}

// QTEST_MAIN rather than the GUI-less form, because these tests create real widgets.
QTEST_MAIN(TestFaultWindow)
#include "tst_fault_window.moc"
