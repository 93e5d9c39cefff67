// The control panel against a simulated drive, through the port settings
// dialog's OK action, the real link and the polling task.
#include "catalogue.h"
#include "diag.h"
#include "gui.h"
#include "gui_ImageButton.h"
#include "gui_control.h"
#include "gui_globals.h"
#include "gui_list.h"
#include "gui_setform.h"
#include "poll_task.h"
#include "simulated_drive.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace std::chrono_literals;

// Qt Test runs these slots in the order they are declared, and each one relies on what the slots
// above it leave behind. The link stays idle until okStartsTheLink, the drive runs in reverse from
// runReverseLightsRunAndDirection onwards, and silentDriveDarkensCom expects the run lamp to still
// be lit.
class TestControlLive : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void nothingSentBeforeFirstOk();
    void okStartsTheLink();
    void runReverseLightsRunAndDirection();
    void setPointFollowsTheRamp();
    void resetWritesSevenAndSetsClearFlag();
    void silentDriveDarkensCom();

private:
    bool received(std::uint8_t function, std::uint16_t address, std::uint16_t value) const;
    void press(const char *button);
    MainForm *m_form = nullptr;
    std::unique_ptr<sim::SimulatedDrive> m_drive;
};

void TestControlLive::initTestCase()
{
    DRV_catalogue_init();
    setTraceSink([](const QString &) {});
    // Shortening the link's pauses and waits keeps its reactions to a silent or answering drive
    // within the test timeouts below.
    linkTimings().restartPause = 1ms;
    linkTimings().failWait = 50ms;
    linkTimings().hiddenWait = 50ms;
    m_drive = sim::SimulatedDrive::forModel(QStringLiteral("RB650M"), 5);
    QVERIFY(m_drive);
    // start opens the simulated drive on a pseudo-terminal; where none can be made, every case is
    // skipped rather than failed.
    if (!m_drive->start())
        QSKIP("no pseudo-terminals on this system");
    m_form = GUi_mainform();
    m_form->show();
    Gui_setform();
    // The single listed port is the simulated drive's device, so the dialog's OK opens the link to
    // it.
    portSetDialog()->setPorts({{m_drive->devicePath(), false, 0, 0, {}, QStringLiteral("Simulated drive")}});
    portSetDialog()->combo7->setCurrentIndex(4); // 05#Inverter
}

void TestControlLive::cleanupTestCase()
{
    // Stops the polling task before the form whose widgets it updates is deleted.
    pollTaskShutdown();
    setTraceSink({});
    delete m_form;
}

// Searches every request the drive has recorded for one with this function, register address and
// value; order and repeats are ignored.
bool TestControlLive::received(std::uint8_t function, std::uint16_t address, std::uint16_t value) const
{
    for (const sim::Request &request : m_drive->requests()) {
        if (request.function == function && request.address == address && request.value == value)
            return true;
    }
    return false;
}

void TestControlLive::press(const char *button)
{
    // Buttons are looked up by object name under the control panel. A missing name is recorded as
    // a failure, but QVERIFY only returns from press itself, not from the calling test.
    auto *widget = pnlControl->findChild<ImageButton *>(QString::fromLatin1(button));
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
}

void TestControlLive::nothingSentBeforeFirstOk()
{
    press("btn_RUN_FWD");
    editSetPoint->setText(QStringLiteral("5000"));
    QTest::keyClick(editSetPoint, Qt::Key_Return);
    // Without a link, entering a set-point leaves the clear flag unset.
    QVERIFY(!canvas_QC);
    // Waits so that any write queued by the clicks would have reached the drive before its log is
    // checked to be empty.
    QTest::qWait(50);
    QVERIFY(m_drive->requests().empty());
}

void TestControlLive::okStartsTheLink()
{
    // The first OK starts the link and one polling task, after which the lamps show the link up
    // and the drive stopped.
    QTest::mouseClick(portSetDialog()->Btn1, Qt::LeftButton);
    QTRY_VERIFY(img_COM->isVisible());
    QTRY_VERIFY(!img_Connect->isHidden()); // on the hidden parameter page
    QTRY_VERIFY(img_STOP->isVisible());
    QVERIFY(img_RUN->isHidden());
    QVERIFY(img_F_R->isHidden());
    // The start writes hand run commands and the set-point to the link.
    QVERIFY(received(0x06, DRV_data_main.DRV_RUN_command_source, 2));
    QVERIFY(received(0x06, DRV_data_main.DRV_Frequency_source, DRV_data_main.DRV_Frequency_source_value));
    // Exactly one polling task has been started so far in the run.
    QCOMPARE(pollTasksStarted(), 1);
}

void TestControlLive::runReverseLightsRunAndDirection()
{
    press("btn_RUN_REV");
    // The reverse button sends value 2 to register 0x2000; the lamps follow the polled state, so
    // they are awaited rather than checked at once.
    QTRY_VERIFY(received(0x06, 0x2000, 2));
    QTRY_VERIFY(img_RUN->isVisible());
    QTRY_VERIFY(img_F_R->isVisible());
    QVERIFY(img_STOP->isHidden());
}

void TestControlLive::setPointFollowsTheRamp()
{
    editSetPoint->setText(QStringLiteral("-1"));
    QTest::keyClick(editSetPoint, Qt::Key_Return);
    // A negative set-point goes out as its 16-bit pattern, -1 as 0xFFFF, while the field keeps the
    // text as typed.
    QTRY_VERIFY(received(0x06, 0x1000, 0xFFFF));
    QCOMPARE(editSetPoint->text(), QStringLiteral("-1"));

    editSetPoint->setText(QStringLiteral("5000"));
    QTest::keyClick(editSetPoint, Qt::Key_Return);
    QTRY_VERIFY(received(0x06, 0x1000, 5000));
    // The drive ramps up; knob and gauge follow its running frequency.
    QTRY_VERIFY_WITH_TIMEOUT(a2_cache > 132 + 5.5 * 1.0, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(editSpeed->text().toInt() > 0, 10000);
    // Inverts the knob mapping a2_cache = 132 + 5.5 × Hz, so 269.5 gives 25 Hz. This is compared
    // with the drive's running-frequency register divided by 100 (2500 gives 25.00), within 5 Hz.
    const double hz = (a2_cache - 132) / 5.5;
    const auto raw = m_drive->registerValue(DRV_data_main.DRV_RUN_HZ);
    QVERIFY(raw);
    QVERIFY2(std::abs(hz - *raw / 100.0) < 5, qPrintable(QStringLiteral("knob %1 Hz, drive %2").arg(hz).arg(*raw)));
}

void TestControlLive::resetWritesSevenAndSetsClearFlag()
{
    // Clears the flag first, so the check below shows that the reset press set it before the write
    // had even arrived.
    canvas_QC = false;
    press("btn_RESET");
    QVERIFY(canvas_QC);
    QTRY_VERIFY(received(0x06, 0x2000, 7));
}

void TestControlLive::silentDriveDarkensCom()
{
    m_drive->setSilent(true);
    // With the drive silent, the link is seen as lost: the COM and Connect lamps go dark, the
    // speed readout drops to 0 and the knob returns to 132, its zero position.
    QTRY_VERIFY_WITH_TIMEOUT(img_COM->isHidden(), 5000);
    QTRY_VERIFY(img_Connect->isHidden());
    QTRY_COMPARE_WITH_TIMEOUT(editSpeed->text(), QStringLiteral("0"), 5000);
    QCOMPARE(a2_cache, 132.0);
    QVERIFY(img_RUN->isVisible()); // the run lamp keeps its last state
    // The drive answers again, so the link recovers and COM lights before the case ends.
    m_drive->setSilent(false);
    QTRY_VERIFY_WITH_TIMEOUT(img_COM->isVisible(), 5000);
}

QTEST_MAIN(TestControlLive)
#include "tst_control_live.moc"
