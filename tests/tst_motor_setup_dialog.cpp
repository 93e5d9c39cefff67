// The motor set-up assistant against a simulated drive through the
// program's link and polling task: menu, the values it reads and writes,
// and tunes with their stop.
#include "tool_window_fixture.h"

#include "catalogue.h"
#include "diag.h"
#include "drive_model.h"
#include "drv_rules.h"
#include "gui.h"
#include "gui_globals.h"
#include "modbus.h"
#include "motor_setup_dialog.h"
#include "poll_task.h"
#include "simulated_drive.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace std::chrono_literals;

// Each test connects the shared main window's link to a new simulated drive with connectTo and
// then opens the dialog with openRead. The window lives for the whole run, and only the dialog is
// closed between tests.
class TestMotorSetupDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void menuOpensTheAssistant();
    void summaryListsTheChangesAndWriteStoresThem_data();
    void summaryListsTheChangesAndWriteStoresThem();
    void staticTuneShowsWhatWasMeasured();
    void rotatingTuneAsksForAnUncoupledLoadAndStops();

private:
    void connectTo(const QString &model);
    MotorSetupDialog *openRead();
    int driveValue(motor::Row row, MotorSetupDialog *dialog);

    // Created once in initTestCase and closed once in cleanupTestCase, so every test runs in the
    // same window.
    MainForm *m_form = nullptr;
    // Replaced on each connectTo call. Reassigning the unique_ptr destroys the drive that the
    // previous test used.
    std::unique_ptr<sim::SimulatedDrive> m_drive;
};

void TestMotorSetupDialog::initTestCase()
{
    m_form = showMainWindowForTest();
}

void TestMotorSetupDialog::cleanupTestCase()
{
    closeMainWindowForTest(m_form);
}

void TestMotorSetupDialog::cleanup()
{
    // Closes a dialog left open by a test, including one that stopped at a failed check, so the
    // next test starts with none showing.
    if (MotorSetupDialog *dialog = motorSetupDialog())
        dialog->reject();
}

void TestMotorSetupDialog::connectTo(const QString &model)
{
    m_drive = sim::SimulatedDrive::forModel(model);
    QVERIFY(m_drive);
    if (!m_drive->start())
        QSKIP("no pseudo-terminals on this system");
    // Short durations for the three tuning steps, 1.5 seconds in all, so a static tune ends well
    // inside the 10-second wait in staticTuneShowsWhatWasMeasured.
    m_drive->model().setTuningDurations({ 600ms, 300ms, 600ms });
    // The active profile must be chosen and its English names laid over DRV_data_main before the
    // link opens, because driveValue and the dialog read their rows from DRV_data_main.
    QVERIFY(DRV_choose_active(model, QStringLiteral("en")));
    DRV_name_overlay(DRV_data_main, QStringLiteral("en"));
    // Settings that modbusinit reads: the simulated drive's device path, 9600 baud 8N1, station 1.
    Modbusini.Address = m_drive->devicePath();
    Modbusini.BaudRate = 9600;
    Modbusini.DataBits = 8;
    Modbusini.Parity = QStringLiteral("N");
    Modbusini.StopBits = 1;
    Modbusini.InverterAddress = 1;
    // Success is an empty second member of the returned pair. The poll task is started only after
    // the link has opened.
    QVERIFY(modbusinit().second.isEmpty());
    pollTaskStartOrRestart();
}

// Returns the dialog once its first read of the drive is done, or at once if it is not reading
// when shown. It returns null when rowsRead does not come within 5 seconds, and the callers'
// QVERIFY(dialog) stops the test.
MotorSetupDialog *TestMotorSetupDialog::openRead()
{
    showMotorSetupDialog();
    MotorSetupDialog *dialog = motorSetupDialog();
    if (dialog->reading()) {
        QSignalSpy read(dialog, &MotorSetupDialog::rowsRead);
        if (!read.wait(5000))
            return nullptr;
    }
    return dialog;
}

// Reads a row's parameter straight from the drive over the link, not from the dialog, so the tests
// see what the drive really holds. It finds the row's index in the active code list, reads that
// parameter's register, and gives its first value, or -1 when the read fails or returns no values.
int TestMotorSetupDialog::driveValue(motor::Row row, MotorSetupDialog *)
{
    const DRV_code_list &rows = *DRV_data_main.DRV_code;
    const motor::Rows found = motor::findRows(rows);
    const ReadResult result = linkReadRegister(drv::parameterAddress(rows[std::size_t(found.at(row))]));
    return result.ok && !result.values.isEmpty() ? result.values.first() : -1;
}

void TestMotorSetupDialog::menuOpensTheAssistant()
{
    // The action is looked up by its object name, so the check covers the menu wiring as well as
    // the text and the Ctrl+8 shortcut.
    QAction *action = m_form->findChild<QAction *>(QStringLiteral("motorSetupAction"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("Motor set-up…"));
    QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+8")));
    connectTo(QStringLiteral("RB650M"));
    action->trigger();
    // QTRY_VERIFY retries until the dialog is visible or Qt's default timeout runs out.
    QTRY_VERIFY(motorSetupDialog()->isVisible());
    QVERIFY(motorSetupDialog()->windowTitle().contains(QStringLiteral("RB650M")));
}

void TestMotorSetupDialog::summaryListsTheChangesAndWriteStoresThem_data()
{
    QTest::addColumn<QString>("model");
    // One data row per model. Each row makes its own connection, so every model's rows are found
    // and written on its own drive.
    for (const char *model : { "RB650M", "RX750", "RX210", "RX230", "RX650S" })
        QTest::newRow(model) << QString::fromLatin1(model);
}

void TestMotorSetupDialog::summaryListsTheChangesAndWriteStoresThem()
{
    QFETCH(QString, model);
    connectTo(model);
    MotorSetupDialog *dialog = openRead();
    QVERIFY(dialog);
    QVERIFY(dialog->windowTitle().endsWith(model));
    // Just after reading, the dialog must hold no changes. On failure the message shows how many
    // it wrongly holds.
    QVERIFY2(dialog->changes().isEmpty(), qPrintable(QString::number(dialog->changes().size())));
    // The drive's own motor with another speed and longer ramps.
    const double speed = dialog->numberEditor(motor::Row::Speed)->value();
    dialog->setValue(motor::Row::Speed, speed - 10);
    dialog->setValue(motor::Row::Acceleration, 12.5);
    // Setting Power to the value it already shows must not count as a change, which is why exactly
    // two changes are expected.
    dialog->setValue(motor::Row::Power, dialog->numberEditor(motor::Row::Power)->value()); // unchanged
    QCOMPARE(dialog->changes().size(), 2);
    dialog->setCurrentId(MotorSetupDialog::SummaryPage);
    // One summary row per change, and its first column shows the parameter code, which here starts
    // with "P0.".
    QCOMPARE(dialog->summaryTable->rowCount(), 2);
    QVERIFY(dialog->summaryTable->item(0, 0)->text().contains(QStringLiteral("P0.")));
    QVERIFY(dialog->writeButton->isEnabled());
    QSignalSpy written(dialog, &MotorSetupDialog::written);
    dialog->writeButton->click();
    QVERIFY(written.wait(5000));
    // The written signal's first argument must be true. The label must then report that the values
    // were read back.
    QCOMPARE(written.first().first().toBool(), true);
    QVERIFY2(dialog->writeLabel->text().contains(QStringLiteral("read back")), qPrintable(dialog->writeLabel->text()));
    // The editor holds a double and the drive an integer, so the expected value is rounded. For
    // example, a speed of 50 gives 40 on the drive.
    QCOMPARE(driveValue(motor::Row::Speed, dialog), int(std::lround(speed - 10)));
    // 12.5 is expected on the drive as 125, ten steps per unit.
    QCOMPARE(driveValue(motor::Row::Acceleration, dialog), 125);
    // After a successful write, the written values become the dialog's new baseline, so no changes
    // remain.
    QVERIFY(dialog->changes().isEmpty());
}

void TestMotorSetupDialog::staticTuneShowsWhatWasMeasured()
{
    connectTo(QStringLiteral("RB650M"));
    MotorSetupDialog *dialog = openRead();
    QVERIFY(dialog);
    dialog->setCurrentId(MotorSetupDialog::TuningPage);
    // The static tune shows no warning and enables Start without the uncoupled-load box being
    // ticked.
    dialog->tuningBox->setCurrentIndex(0); // static
    QVERIFY(dialog->rotatingWarning->isHidden());
    QVERIFY(dialog->startButton->isEnabled());
    QSignalSpy ended(dialog, &MotorSetupDialog::tuneEnded);
    dialog->startButton->click();
    QVERIFY(ended.wait(10000));
    // The tuneEnded argument, a 16-bit code, must be 0 here.
    QCOMPARE(ended.first().first().value<std::uint16_t>(), std::uint16_t(0));
    QCOMPARE(dialog->measuredTable->rowCount(), 5);
    // Each of the five measured rows must show a value in column 2, not the dash, and that value
    // must differ from column 1. A failure names the row by its column 0 text.
    for (int r = 0; r < 5; ++r) {
        QVERIFY(dialog->measuredTable->item(r, 2)->text() != QStringLiteral("—"));
        QVERIFY2(dialog->measuredTable->item(r, 2)->text() != dialog->measuredTable->item(r, 1)->text(),
            qPrintable(dialog->measuredTable->item(r, 0)->text()));
    }
}

void TestMotorSetupDialog::rotatingTuneAsksForAnUncoupledLoadAndStops()
{
    connectTo(QStringLiteral("RX750"));
    // With these durations a full tune would take 21.6 seconds, longer than any wait below, so the
    // tuneEnded caught later follows the stop and not the tune's own end.
    m_drive->model().setTuningDurations({ 600ms, 1000ms, 20000ms });
    MotorSetupDialog *dialog = openRead();
    QVERIFY(dialog);
    dialog->setCurrentId(MotorSetupDialog::TuningPage);
    dialog->tuningBox->setCurrentIndex(1); // dynamic
    // The dynamic tune shows the warning and keeps Start disabled until the uncoupled-load box is
    // ticked.
    QVERIFY(!dialog->rotatingWarning->isHidden());
    QVERIFY(!dialog->startButton->isEnabled());
    dialog->uncoupledBox->setChecked(true);
    QVERIFY(dialog->startButton->isEnabled());
    QSignalSpy ended(dialog, &MotorSetupDialog::tuneEnded);
    dialog->startButton->click();
    // Turning at speed.
    QTRY_VERIFY_WITH_TIMEOUT(linkReadRegister(DRV_data_main.DRV_RUN_HZ).values.value(0) > 3000, 5000);
    QVERIFY(dialog->stopButton->isEnabled());
    dialog->stopButton->click();
    // The stop went out at once: the very next read sees the drive stopped.
    QCOMPARE(linkReadRegister(0x3000).values.value(0), std::uint16_t(3));
    QCOMPARE(linkReadRegister(DRV_data_main.DRV_RUN_HZ).values.value(0), std::uint16_t(0));
    QVERIFY(ended.wait(5000));
    QVERIFY(!dialog->tuning());
}

QTEST_MAIN(TestMotorSetupDialog)
#include "tst_motor_setup_dialog.moc"
