/*
 * Drives the port settings dialog of the main form through its widgets and keys, then checks what
 * it leaves in the global link settings (Modbusini), the active profile, the trace lines and the
 * status line. Each test builds a fresh main form, runs Gui_setform and takes the dialog from
 * portSetDialog; cleanup deletes the form, which owns the dialog. init gives the dialog one port
 * that cannot be opened and empties Modbusini, so a BaudRate of 0 afterwards means OK applied
 * nothing. Typed network addresses are also checked against a local TCP server whose frames a
 * simulated drive answers.
 */
#include "catalogue.h"
#include "diag.h"
#include "gui.h"
#include "gui_control.h"
#include "gui_globals.h"
#include "gui_setform.h"

#include "link_runtime.h"
#include "master.h"
#include "poll_task.h"
#include "serial_port.h"
#include "simulated_drive.h"
#include "tcp_server.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <sys/file.h>
#include <unistd.h>

class TestPortDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void builtWithDefaults();
    void wireCheckInTheAdvancedSettings_data();
    void wireCheckInTheAdvancedSettings();
    void portItems();
    void portsAreListedAfterTheFirstPaint();
    void longPortNamesKeepTheirName();
    void okWithDefaults_data();
    void okWithDefaults();
    void enterActsAsOk();
    void escapeHidesOnly();
    void refusedPortKeepsTheDialogOpen_data();
    void refusedPortKeepsTheDialogOpen();
    void typedAddressIsTakenAndKept_data();
    void typedAddressIsTakenAndKept();
    void typedAddressOpensTheLink();
    void malformedAddressKeepsTheDialogOpen();
    void portThatDoesNotOpenIsSaidInTheStatusLine();

private:
    void sendKey(Qt::Key key);
    void typePort(const QString &text);
    MainForm *m_form = nullptr;
    PortSetDialog *m_dialog = nullptr;
    // Lines sent to the trace sink while a test runs; init clears them.
    QStringList m_traces;
};

void TestPortDialog::initTestCase()
{
    DRV_catalogue_init();
    DRV_version = QStringLiteral("DRV V2.25");
    // A 1 ms restart pause keeps link restarts from slowing the tests.
    linkTimings().restartPause = std::chrono::milliseconds(1);
}

void TestPortDialog::init()
{
    // Reset in every init because okWithDefaults switches the language.
    DRV_language = QStringLiteral("en");
    m_traces.clear();
    setTraceSink([this](const QString &line) { m_traces << line; });
    m_form = GUi_mainform();
    m_form->show();
    Gui_setform();
    m_dialog = portSetDialog();
    m_traces.clear(); // building the parameter page prints its timing line
    // A port that no machine has: opening it fails and is only logged.
    m_dialog->setPorts({ { QStringLiteral("ttyNOSUCH9"), false, 0, 0, {}, QStringLiteral("Test port") } });
    // Empty settings: BaudRate stays 0 until OK applies the dialog.
    Modbusini = Modbusinis {};
}

void TestPortDialog::cleanup()
{
    setTraceSink({});
    delete m_form; // owns the dialog
    m_form = nullptr;
}

void TestPortDialog::sendKey(Qt::Key key)
{
    // Key clicks go to the focused widget, so the dialog is made active first; without a focus
    // widget the dialog itself gets the key.
    m_dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dialog));
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : m_dialog;
    QTest::keyClick(target, key);
}

void TestPortDialog::typePort(const QString &text)
{
    QLineEdit *edit = m_dialog->combo1->lineEdit();
    QVERIFY(edit);
    // Selecting all first makes the typed text replace the current entry.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void TestPortDialog::wireCheckInTheAdvancedSettings_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("check");
    // The combo lists Auto, On and Off in this order.
    QTest::newRow("auto") << 0 << int(WireCheck::Auto);
    QTest::newRow("on") << 1 << int(WireCheck::On);
    QTest::newRow("off") << 2 << int(WireCheck::Off);
}

// The advanced settings, shown by the button beside OK, choose whether
// answers before the request is on the wire are refused; auto unless
// chosen, and the link's settings carry the choice.
void TestPortDialog::wireCheckInTheAdvancedSettings()
{
    QFETCH(int, index);
    QFETCH(int, check);
    // Auto before anything is chosen, and the panel stays hidden until its button is clicked.
    QCOMPARE(m_dialog->selectedSettings().wireCheck, WireCheck::Auto);
    QVERIFY(!m_dialog->advancedDialog->isVisible());
    QTest::mouseClick(m_dialog->advancedButton, Qt::LeftButton);
    QVERIFY(m_dialog->advancedDialog->isVisible());
    m_dialog->wireCheckCombo->setCurrentIndex(index);
    QCOMPARE(int(m_dialog->selectedSettings().wireCheck), check);
    // okAction copies the choice into the global link settings.
    m_dialog->okAction();
    QCOMPARE(int(Modbusini.wireCheck), check);
}

void TestPortDialog::builtWithDefaults()
{
    QVERIFY(m_dialog->isVisible());
    QVERIFY(!m_dialog->isModal());
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Set"));
    QCOMPARE(m_dialog->size(), QSize(210, 460));
    // Equal minimum and maximum fix the dialog at 210 by 460.
    QCOMPARE(m_dialog->minimumSize(), m_dialog->maximumSize());
    QVERIFY(m_dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(m_dialog->combo2->currentText(), QStringLiteral("9600"));
    QCOMPARE(m_dialog->combo2->count(), 8);
    QCOMPARE(m_dialog->combo3->currentText(), QStringLiteral("8"));
    QCOMPARE(m_dialog->combo4->currentText(), QStringLiteral("None"));
    QCOMPARE(m_dialog->combo5->currentText(), QStringLiteral("1"));
    QCOMPARE(m_dialog->combo6->currentText(), QStringLiteral("None"));
    QCOMPARE(m_dialog->combo7->currentText(), QStringLiteral("01#Inverter"));
    // Station addresses run from "01#Inverter" to "32#Inverter".
    QCOMPARE(m_dialog->combo7->itemText(31), QStringLiteral("32#Inverter"));
    QCOMPARE(m_dialog->combo8->currentText(), QStringLiteral("RB650M"));
    QCOMPARE(m_dialog->combo8->count(), 1);
    QCOMPARE(m_dialog->Btn1->geometry(), QRect(60, 420, 88, 28));
    QCOMPARE(m_dialog->combo7->geometry(), QRect(10, 325, 190, 30));
}

void TestPortDialog::portItems()
{
    m_dialog->setPorts({ { QStringLiteral("COM5"), true, 0x0403, 0x6001, {}, QStringLiteral("USB Serial Port (COM5)") },
        { QStringLiteral("COM7"), false, 0, 0, {}, QString() },
        { QStringLiteral("ttyS0"), false, 0, 0, {}, QStringLiteral("a=b") } });
    // Entries read "description=name", so an empty description gives "=COM7"; the address comes
    // from the port name, not from the text.
    QCOMPARE(m_dialog->combo1->itemText(0), QStringLiteral("USB Serial Port (COM5)=COM5"));
    QCOMPARE(m_dialog->combo1->itemText(1), QStringLiteral("=COM7"));
    QCOMPARE(m_dialog->selectedSettings().Address, QStringLiteral("COM5"));
    m_dialog->combo1->setCurrentIndex(1);
    QCOMPARE(m_dialog->selectedSettings().Address, QStringLiteral("COM7"));
    // A description with "=" in it does not change the port that is opened.
    m_dialog->combo1->setCurrentIndex(2);
    QCOMPARE(m_dialog->selectedSettings().Address, QStringLiteral("ttyS0"));
    m_dialog->setPorts({});
    // An empty list leaves no current index and an empty address.
    QCOMPARE(m_dialog->combo1->currentIndex(), -1);
    QCOMPARE(m_dialog->selectedSettings().Address, QString());
}

namespace {

// Puts the simulated drive's entry into the system's port list.
class ListedSimulatedPort : public SimulatedPortProvider {
public:
    // Reports the simulated port as available so the system list includes it; start only fails
    // with an error text.
    bool available() const override { return true; }
    QString start(const DRV_data &, const Modbusinis &, QString &error) override
    {
        error = QStringLiteral("not started in this test");
        return {};
    }
    void stop() override { }
};

} // namespace

// The dialog at start-up lists the system's ports once it is on the screen;
// a list given before that stays.
void TestPortDialog::portsAreListedAfterTheFirstPaint()
{
    setSimulatedPortProvider(std::make_shared<ListedSimulatedPort>());
    // The scope guard removes the provider when the test leaves, also after a failed check.
    const auto noProvider = qScopeGuard([] { setSimulatedPortProvider({}); });
    // The expected count comes from the same system listing.
    const int systemPorts = int(comlist2().size());

    PortSetDialog listing(m_form);
    listing.listPortsAfterFirstPaint();
    // Nothing is listed before the dialog is shown.
    QCOMPARE(listing.combo1->count(), 0);
    listing.show();
    QVERIFY(QTest::qWaitForWindowExposed(&listing));
    // Listing runs once the dialog is on screen; QTRY polls until entries exist and listing has
    // finished.
    QTRY_VERIFY(listing.combo1->count() > 0 && !listing.listingPorts());
    QCOMPARE(listing.combo1->count(), systemPorts);
    // The simulated entry is the last one listed.
    QCOMPARE(listing.combo1->itemData(systemPorts - 1).toString(), kSimulatedPortName);

    PortSetDialog given(m_form);
    given.listPortsAfterFirstPaint();
    given.show();
    // Ports given after show but before the first paint are kept over the deferred listing.
    given.setPorts({ { QStringLiteral("ttyNOSUCH7"), false, 0, 0, {}, QStringLiteral("Given port") } });
    QVERIFY(QTest::qWaitForWindowExposed(&given));
    // Leaves time for a deferred listing to run; it must not replace the given entry.
    QTest::qWait(50);
    QVERIFY(!given.listingPorts());
    QCOMPARE(given.combo1->count(), 1);
    QCOMPARE(given.combo1->itemText(0), QStringLiteral("Given port=ttyNOSUCH7"));
}

void TestPortDialog::longPortNamesKeepTheirName()
{
    const QString simulated = QStringLiteral("Simulated drive (no hardware)=vfd-sim");
    const QString adapter = QStringLiteral("USB-to-RS485 Converter with Isolation (FT232R)=ttyUSB0");
    m_dialog->setPorts({ { QStringLiteral("ttyS0"), false, 0, 0, {}, QStringLiteral("ttyS0") },
        { QStringLiteral("ttyUSB0"), true, 0x0403, 0x6001, {},
            QStringLiteral("USB-to-RS485 Converter with Isolation (FT232R)") },
        { QStringLiteral("vfd-sim"), false, 0, 0, {}, QStringLiteral("Simulated drive (no hardware)") } });
    // The combo is 190 pixels wide, so the two long entries cannot show in full.
    QCOMPARE(m_dialog->combo1->geometry().width(), 190);
    QCOMPARE(m_dialog->combo1->shownText(), QStringLiteral("ttyS0=ttyS0")); // short entries unchanged

    for (int index : { 1, 2 }) {
        m_dialog->combo1->setCurrentIndex(index);
        const QString full = index == 1 ? adapter : simulated;
        const QString shown = m_dialog->combo1->shownText();
        QCOMPARE(m_dialog->combo1->currentText(), full); // the entry keeps its text
        // The shown text is cut with an ellipsis (U+2026) but ends in "=name", so the port name
        // stays visible; the full text is in the item's and the combo's tooltip.
        QVERIFY2(shown != full && shown.contains(QChar(0x2026)), qPrintable(shown));
        QVERIFY2(shown.endsWith(full.mid(full.indexOf(QLatin1Char('=')))), qPrintable(shown));
        QCOMPARE(m_dialog->combo1->itemData(index, Qt::ToolTipRole).toString(), full);
        QCOMPARE(m_dialog->combo1->toolTip(), full);
    }
}

void TestPortDialog::okWithDefaults_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("global");
    QTest::addColumn<int>("column");
    QTest::newRow("en") << "en"
                        << "RX650" << 1;
    QTest::newRow("cn") << "cn"
                        << "RX650_cn" << 0;
}

void TestPortDialog::okWithDefaults()
{
    QFETCH(QString, language);
    QFETCH(QString, global);
    QFETCH(int, column);
    DRV_language = language;
    // Stop bits index 1 gives 2, parity index 2 gives "E", address index 31 gives station 32.
    m_dialog->combo5->setCurrentIndex(1);
    m_dialog->combo4->setCurrentIndex(2);
    m_dialog->combo7->setCurrentIndex(31);
    QTest::mouseClick(m_dialog->Btn1, Qt::LeftButton);

    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(Modbusini.Address, QStringLiteral("ttyNOSUCH9"));
    QCOMPARE(Modbusini.BaudRate, 9600);
    QCOMPARE(Modbusini.DataBits, 8);
    QCOMPARE(Modbusini.Parity, QStringLiteral("E"));
    QCOMPARE(Modbusini.StopBits, 2);
    QCOMPARE(Modbusini.InverterAddress, 32);
    // The profile follows the language: "en" takes RX650 with names from column 1, "cn" takes
    // RX650_cn with column 0.
    const DRV_data *chosen = DRV_profile_by_global_name(global);
    QCOMPARE(DRV_data_main.DRV_code, chosen->DRV_code);
    QCOMPARE(DRV_data_main.DRV_display, chosen->DRV_display);
    QCOMPARE(RichEdit2_t->toPlainText(), QStringLiteral("RB650M SERIES RS485 SOFTWARE"));
    const DRV_language_table &names = *DRV_data_main.DRV_language;
    // Each parameter's name is taken from the language table in the chosen column.
    for (std::size_t i = 0; i < names.size(); ++i)
        QCOMPARE(DRV_data_main.DRV_code->at(i).Name, names[i][column]);
}

void TestPortDialog::enterActsAsOk()
{
    sendKey(Qt::Key_Return);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(Modbusini.BaudRate, 9600);
    // The first trace line is the dialog's shortcut note for the key.
    QCOMPARE(m_traces.value(0), QStringLiteral("13 0 PortSetForm快捷键触发"));
}

void TestPortDialog::escapeHidesOnly()
{
    sendKey(Qt::Key_Escape);
    QVERIFY(!m_dialog->isVisible());
    // Escape only hides: the settings stay empty.
    QCOMPARE(Modbusini.BaudRate, 0);
    QCOMPARE(m_traces, QStringList { QStringLiteral("27 0 PortSetForm快捷键触发") });
    // The menu brings the dialog back with its choices.
    m_form->portSetAction->trigger();
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_dialog->combo2->currentText(), QStringLiteral("9600"));
}

void TestPortDialog::refusedPortKeepsTheDialogOpen_data()
{
    QTest::addColumn<bool>("lockFile"); // else a lock on the device itself
    QTest::newRow("lock file of another program") << true;
    QTest::newRow("device locked by another opener") << false;
}

// OK on a port another program holds says so at once, with the holder, and
// leaves the dialog open with the link untouched.
void TestPortDialog::refusedPortKeepsTheDialogOpen()
{
    QFETCH(bool, lockFile);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The lock directory points into a temporary dir and the port is an ordinary file there, so no
    // real device is needed.
    serialport::systemPaths().lockDir = dir.path();
    const QString port = dir.filePath(QStringLiteral("ttyBUSY"));
    QFile device(port);
    QVERIFY(device.open(QIODevice::ReadWrite));
    // The lock file names the parent process as holder; with flock the holder is this process.
    const long holder = lockFile ? long(::getppid()) : long(::getpid());
    if (lockFile) {
        // Lock file name: "LCK.." plus the port path without its leading slash and with slashes
        // made underscores, e.g. /tmp/d/ttyBUSY gives LCK..tmp_d_ttyBUSY; the pid is right-aligned
        // in 10 characters.
        QFile lock(dir.filePath(QStringLiteral("LCK..") + port.mid(1).replace(QLatin1Char('/'), QLatin1Char('_'))));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QStringLiteral("%1\n").arg(holder, 10).toLatin1());
    } else {
        QVERIFY(::flock(device.handle(), LOCK_EX | LOCK_NB) == 0);
    }
    m_dialog->setPorts({ { port, false, 0, 0, {}, QStringLiteral("Busy port") } });
    QTest::mouseClick(m_dialog->Btn1, Qt::LeftButton);

    QVERIFY(m_dialog->isVisible());
    QCOMPARE(Modbusini.BaudRate, 0);
    auto *box = m_dialog->findChild<QMessageBox *>(QStringLiteral("portRefusal"));
    QVERIFY(box);
    // The message box names the port at the start and the holding process at the end.
    QVERIFY2(box->text().startsWith(port + QStringLiteral(" is in use by another program (")), qPrintable(box->text()));
    QVERIFY2(box->text().endsWith(QStringLiteral("process %1)").arg(holder)), qPrintable(box->text()));
    box->close();
    // Default system paths again for the tests that follow.
    serialport::systemPaths() = serialport::SystemPaths {};
}

void TestPortDialog::typedAddressIsTakenAndKept_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("address");
    // Loopback ports nobody listens on: the link's start fails and is logged.
    QTest::newRow("gateway") << QStringLiteral("tcp://127.0.0.1:1") << QStringLiteral("tcp://127.0.0.1:1");
    QTest::newRow("gateway at port 502") << QStringLiteral("tcp://127.0.0.1") << QStringLiteral("tcp://127.0.0.1");
    QTest::newRow("device server") << QStringLiteral("rtu+tcp://127.0.0.1:1")
                                   << QStringLiteral("rtu+tcp://127.0.0.1:1");
    QTest::newRow("blanks around it") << QStringLiteral("  tcp://127.0.0.1:1  ") << QStringLiteral("tcp://127.0.0.1:1");
}

// An address typed into the port list is what OK connects to; it becomes
// an entry of the list for the rest of the run, once, and the listed ports
// keep their entries.
void TestPortDialog::typedAddressIsTakenAndKept()
{
    QFETCH(QString, typed);
    QFETCH(QString, address);
    const QList<SerialPortDetails> ports { { QStringLiteral("ttyNOSUCH9"), false, 0, 0, {},
                                               QStringLiteral("Test port") },
        { QStringLiteral("ttyNOSUCH8"), false, 0, 0, {}, QStringLiteral("Other port") } };
    m_dialog->setPorts(ports);
    // Bounds noted to check that adding an entry does not resize the combo.
    const QRect bounds = m_dialog->combo1->geometry();
    typePort(typed);
    QCOMPARE(m_dialog->selectedSettings().Address, address);
    QTest::mouseClick(m_dialog->Btn1, Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(Modbusini.Address, address);
    // The typed address becomes a third entry after the listed ports and is selected.
    QCOMPARE(m_dialog->combo1->count(), 3);
    QCOMPARE(m_dialog->combo1->itemText(0), QStringLiteral("Test port=ttyNOSUCH9"));
    QCOMPARE(m_dialog->combo1->itemText(1), QStringLiteral("Other port=ttyNOSUCH8"));
    QCOMPARE(m_dialog->combo1->itemText(2), address);
    QCOMPARE(m_dialog->combo1->currentIndex(), 2);
    QCOMPARE(m_dialog->combo1->geometry(), bounds);

    // A listed port again, then the kept address picked from the list.
    m_form->portSetAction->trigger();
    m_dialog->combo1->setCurrentIndex(1);
    QTest::mouseClick(m_dialog->Btn1, Qt::LeftButton);
    QCOMPARE(Modbusini.Address, QStringLiteral("ttyNOSUCH8"));
    m_form->portSetAction->trigger();
    m_dialog->combo1->setCurrentIndex(2);
    QTest::mouseClick(m_dialog->Btn1, Qt::LeftButton);
    QCOMPARE(Modbusini.Address, address);
    // Typed once more, it is not listed twice; Enter acts as OK there too.
    m_form->portSetAction->trigger();
    m_dialog->combo1->setCurrentIndex(0);
    // Typing the kept address again adds no entry, and Return in the line edit applies it.
    typePort(address);
    QTest::keyClick(m_dialog->combo1->lineEdit(), Qt::Key_Return);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(Modbusini.Address, address);
    QCOMPARE(m_dialog->combo1->count(), 3);
}

// OK with the address of a gateway that answers opens the link on it.
void TestPortDialog::typedAddressOpensTheLink()
{
    auto drive = sim::SimulatedDrive::forModel(QStringLiteral("RB650M"));
    QVERIFY(drive);
    // The server uses ModbusTcp framing on a port the system picks (0) and hands each frame to the
    // simulated drive.
    sim::TcpServer server(sim::TcpFraming::ModbusTcp,
        [&drive](const std::uint8_t *frame, std::size_t length) { return drive->answerRequest(frame, length); });
    QVERIFY(server.start(QStringLiteral("127.0.0.1"), 0));
    typePort(server.address());
    QTest::mouseClick(m_dialog->Btn1, Qt::LeftButton);
    // The link opens in the background; waits up to 5 s for a client with this address that is
    // open.
    QTRY_VERIFY_WITH_TIMEOUT(client() && client()->settings().Address == server.address() && client()->isOpen(), 5000);
    QVERIFY(client()->isNetwork());
    const ReadResult read = linkReadRegister(0xF00E);
    QVERIFY2(read.ok, qPrintable(read.error));
    // One register read through the network link returns the drive's value 5000.
    QCOMPARE(read.values, QList<std::uint16_t> { 5000 });
    // Closed before the server goes, so the next test starts without a link.
    m_dialog->setPorts({ { QStringLiteral("ttyNOSUCH9"), false, 0, 0, {}, QStringLiteral("Test port") } });
    // OK on the serial port closes the network link before the server goes away.
    QTest::mouseClick(m_dialog->Btn1, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(client() && !client()->isNetwork(), 5000);
    pollTaskShutdown(); // it would show the no-answer state on the next test's window
}

// A port that cannot be opened after OK: the reason stands in the status
// line, without a message box.
void TestPortDialog::portThatDoesNotOpenIsSaidInTheStatusLine()
{
    QVERIFY(statusLine);
    QTest::mouseClick(m_dialog->Btn1, Qt::LeftButton);
    // Opening fails after the dialog has closed, so the reason can only appear in the status line.
    QTRY_COMPARE_WITH_TIMEOUT(statusLine->text(), QStringLiteral("cannot open /dev/ttyNOSUCH9: no such port"), 5000);
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(m_form->findChildren<QMessageBox *>().isEmpty());
}

void TestPortDialog::malformedAddressKeepsTheDialogOpen()
{
    // rtu+tcp needs a port, so OK refuses the address in a box and leaves the dialog open and the
    // address off the list.
    typePort(QStringLiteral("rtu+tcp://127.0.0.1"));
    QTest::mouseClick(m_dialog->Btn1, Qt::LeftButton);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(Modbusini.BaudRate, 0);
    auto *box = m_dialog->findChild<QMessageBox *>(QStringLiteral("portRefusal"));
    QVERIFY(box);
    QCOMPARE(box->text(), QStringLiteral("rtu+tcp://127.0.0.1: give the device server as rtu+tcp://HOST:PORT"));
    box->close();
    QCOMPARE(m_dialog->combo1->count(), 1); // not kept
}

QTEST_MAIN(TestPortDialog)
#include "tst_port_dialog.moc"
