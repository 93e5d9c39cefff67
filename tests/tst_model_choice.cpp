// The port settings dialog confirmed with each model's display name, each
// against a simulated drive of that model: the active profile, the two
// start writes, the monitor slots, live values and the parameter list follow
// the chosen model.
#include "catalogue.h"
#include "diag.h"
#include "gui.h"
#include "gui_control.h"
#include "gui_globals.h"
#include "gui_setform.h"
#include "param_rows.h"
#include "poll_task.h"
#include "simulated_drive.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>
#include <vector>

using namespace std::chrono_literals;

class TestModelChoice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyModelOffered();
    void confirmModel_data();
    void confirmModel();

private:
    bool received(const sim::SimulatedDrive &drive, std::uint16_t address, std::uint16_t value) const;
    MainForm *m_form = nullptr;
    // Kept until the end: the link may still hold the line of a drive of an
    // earlier case while the next OK restarts it.
    std::vector<std::unique_ptr<sim::SimulatedDrive>> m_drives;
};

const QStringList kAllModels { QStringLiteral("RX210"), QStringLiteral("RX230"), QStringLiteral("RB650M"),
    QStringLiteral("RX650S"), QStringLiteral("RX750") };

void TestModelChoice::initTestCase()
{
    DRV_catalogue_init();
    setTraceSink([](const QString &) {});
    linkTimings().restartPause = 1ms;
    linkTimings().failWait = 50ms;
    linkTimings().hiddenWait = 50ms;
    if (!sim::pseudoTerminalsAvailable())
        QSKIP("no pseudo-terminals on this system");
    m_form = GUi_mainform();
    m_form->show();
    Gui_setform();
    portSetDialog()->setModels(kAllModels);
}

void TestModelChoice::cleanupTestCase()
{
    pollTaskShutdown();
    setTraceSink({});
    delete m_form;
    m_drives.clear();
}

bool TestModelChoice::received(const sim::SimulatedDrive &drive, std::uint16_t address, std::uint16_t value) const
{
    for (const sim::Request &request : drive.requests()) {
        if (request.function == 0x06 && request.address == address && request.value == value)
            return true;
    }
    return false;
}

void TestModelChoice::everyModelOffered()
{
    QComboBox *models = portSetDialog()->combo8;
    QStringList items;
    for (int i = 0; i < models->count(); ++i)
        items << models->itemText(i);
    QCOMPARE(items, kAllModels);
    // The house model stays the first choice when others are offered too.
    QCOMPARE(models->currentText(), QStringLiteral("RB650M"));
}

void TestModelChoice::confirmModel_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("global");
    QTest::addColumn<int>("nameColumn");
    QTest::addColumn<int>("runCommandSource"); // working-memory addresses of the start writes
    QTest::addColumn<int>("frequencySource");
    QTest::addColumn<int>("communicationGiven");
    QTest::addColumn<int>("runHz");
    // A running frequency of its own per case: a slot shows only values that
    // differ from its last one.
    QTest::addColumn<int>("liveValue");
    QTest::addColumn<QString>("liveText");

    // clang-format off
    QTest::newRow("RX210")     << "RX210"  << "en" << "RX210"    << 1 << 2 << 3 << 9 << 0x1001 << 1111 << "11.11";
    QTest::newRow("RX230")     << "RX230"  << "en" << "RX230"    << 1 << 2 << 3 << 9 << 0x1002 << 2222 << "22.22";
    QTest::newRow("RB650M")    << "RB650M" << "en" << "RX650"    << 1 << 4 << 6 << 7 << 0x1002 << 3333 << "33.33";
    QTest::newRow("RX650S")    << "RX650S" << "en" << "RX650S"   << 1 << 2 << 3 << 9 << 0x1001 << 4444 << "44.44";
    QTest::newRow("RX750")     << "RX750"  << "en" << "RX750"    << 1 << 4 << 6 << 7 << 0x1002 << 5555 << "55.55";
    QTest::newRow("RX650S cn") << "RX650S" << "cn" << "RX650S"   << 1 << 2 << 3 << 9 << 0x1001 << 6666 << "66.66";
    QTest::newRow("RX750 cn")  << "RX750"  << "cn" << "RX750_cn" << 0 << 4 << 6 << 7 << 0x1002 << 7777 << "77.77";
    // clang-format on
}

void TestModelChoice::confirmModel()
{
    QFETCH(QString, displayName);
    QFETCH(QString, language);
    QFETCH(QString, global);
    QFETCH(int, nameColumn);
    QFETCH(int, runCommandSource);
    QFETCH(int, frequencySource);
    QFETCH(int, communicationGiven);
    QFETCH(int, runHz);
    QFETCH(int, liveValue);
    QFETCH(QString, liveText);

    const DRV_data *expected = DRV_profile_by_global_name(global);
    QVERIFY(expected);
    m_drives.push_back(std::make_unique<sim::SimulatedDrive>(*expected, 7));
    sim::SimulatedDrive &drive = *m_drives.back();
    QVERIFY2(drive.start(), qPrintable(drive.errorText()));
    drive.setDynamics(false);

    PortSetDialog *dialog = portSetDialog();
    dialog->show();
    dialog->setPorts({ { drive.devicePath(), false, 0, 0, {}, QStringLiteral("Simulated drive") } });
    dialog->combo7->setCurrentIndex(6); // 07#Inverter
    dialog->combo8->setCurrentIndex(dialog->combo8->findText(displayName));
    QCOMPARE(dialog->combo8->currentText(), displayName);
    DRV_language = language;
    // The record of the previous row's drive: let it go when asked.
    QTimer::singleShot(0, dialog, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Discard)->click();
    });
    QTest::mouseClick(dialog->Btn1, Qt::LeftButton);

    // The chosen profile, its header and its names.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(DRV_data_main.DRV_code, expected->DRV_code);
    QCOMPARE(DRV_data_main.DRV_display, expected->DRV_display);
    QCOMPARE(DRV_data_main.DRV_model_name, displayName);
    QCOMPARE(RichEdit2_t->toPlainText(), displayName + QStringLiteral(" SERIES RS485 SOFTWARE"));
    QCOMPARE(int(DRV_data_main.DRV_RUN_HZ), runHz);
    const DRV_language_table &names = *DRV_data_main.DRV_language;
    for (std::size_t i = 0; i < names.size(); ++i)
        QCOMPARE(DRV_data_main.DRV_code->at(i).Name, names[i][nameColumn]);

    // The link starts on this model's drive with its two start writes, and
    // the drive takes them.
    QTRY_VERIFY(received(drive, std::uint16_t(runCommandSource), 2));
    QTRY_VERIFY(received(drive, std::uint16_t(frequencySource), std::uint16_t(communicationGiven)));
    QTRY_COMPARE(drive.registerValue(std::uint16_t(0xF000 | runCommandSource)), std::optional<std::uint16_t>(2));
    QTRY_COMPARE(drive.registerValue(std::uint16_t(0xF000 | frequencySource)),
        std::optional<std::uint16_t>(std::uint16_t(communicationGiven)));

    // The parameter list holds this model's rows.
    QCOMPARE(tempData.size(), expected->DRV_code->size());

    QVERIFY2(!expected->DRV_display->empty(), qPrintable(displayName));

    // Every slot offers this model's monitor values, the empty choice first.
    for (const data_display &slot : data_display_s) {
        QCOMPARE(slot.set->count(), int(expected->DRV_display->size()));
        QCOMPARE(slot.set->currentIndex(), 0);
        for (int i = 0; i < slot.set->count(); ++i)
            QCOMPARE(slot.set->itemText(i), expected->DRV_display->at(std::size_t(i)).Name);
    }

    // The running frequency, picked in a slot, shows what the drive holds.
    int runningFrequency = -1;
    for (std::size_t i = 0; i < expected->DRV_display->size(); ++i) {
        if (expected->DRV_display->at(i).Addr == runHz) {
            runningFrequency = int(i);
            break;
        }
    }
    QVERIFY2(runningFrequency > 0, "no monitor entry for the running frequency");
    QCOMPARE(expected->DRV_display->at(std::size_t(runningFrequency)).style, QStringLiteral("0.01"));
    drive.setRegisterValue(std::uint16_t(runHz), std::uint16_t(liveValue));
    data_display_s[2].out->clear();
    data_display_s[2].set->setCurrentIndex(runningFrequency);
    QTRY_COMPARE(data_display_s[2].out->toPlainText(), liveText);
}

QTEST_MAIN(TestModelChoice)
#include "tst_model_choice.moc"
