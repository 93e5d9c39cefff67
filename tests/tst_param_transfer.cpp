/*
 * Drives the parameter list's transfer buttons against a simulated Modbus drive and checks both
 * the requests the drive recorded and what is left in the rows, tempData and the page's labels.
 * Each test starts from init: fresh fixture rows from activate, the EEPROM box unchecked, and a
 * new SimulatedDrive with the fixture table and a master opened on its device path. cleanup drops
 * the drive and resets the transfer settings. The page's widgets are shared globals built once in
 * initTestCase, and confirmation hooks such as listConfirmUpload are swapped for counting lambdas
 * and restored after the click. Requests are told apart by Modbus function code: 0x03 reads, 0x06
 * writes one register, 0x10 writes a block.
 */
#include "drv_rules.h"
#include "gui_control.h"
#include "gui_globals.h"
#include "gui_list.h"
#include "list_fixture.h"
#include "modbus.h"
#include "param_list_model.h"
#include "param_rows.h"
#include "param_transfer.h"
#include "simulated_drive.h"
#include "value_text.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace fixture;
using namespace std::chrono_literals;

namespace {

// One expected single-register write, compared field by field with a recorded request. The
// metatype declaration below lets QList<Written> serve as a data column.
struct Written {
    std::uint16_t address;
    std::uint16_t value;
};

// Marks a row as holding a value, as a Download or an opened file would; index is a fixture row
// position and must lie within rows.
void give(DRV_code_list &rows, int index, std::uint16_t value)
{
    rows[static_cast<std::size_t>(index)].CurrentValue = value;
    rows[static_cast<std::size_t>(index)].CurrentValueValid = true;
}

} // namespace

Q_DECLARE_METATYPE(QList<Written>)

class TestParamTransfer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void downloadReadsEveryParameterOnce_data();
    void downloadReadsEveryParameterOnce();
    void downloadKeepsValueOfRefusedParameter();
    void downloadFromSilentDriveInventsNothing();
    void uploadWritesValuedRows_data();
    void uploadWritesValuedRows();
    void uploadAfterResetSendsNothing();
    void cancelStopsAfterRequestInProgress();
    void cancelFromProgressDialogKeepsWhatWasRead();
    void silentDriveEndsDownloadWithMessage();
    void compareMarksWhatChangedOnTheDrive();
    void uploadChangedWritesOnlyMarkedRows();
    void uploadWithVerifyReadsBackWrittenAddresses();
    void uploadOfForeignFileAsksFirst_data();
    void uploadOfForeignFileAsksFirst();
    void saveAfterIncompleteDownloadAsks_data();
    void saveAfterIncompleteDownloadAsks();
    void compareMarksFollowClearedRowsAndSkipUnread();
    void compareWithFileMarksDifferingRows();
    void uploadChangedNamesWhatItSkips();
    void saveSaysWhereItWrote();
    void uploadToARunningDriveAsksFirst_data();
    void uploadToARunningDriveAsksFirst();

private:
    // Replaced by each startDrive and dropped in cleanup, so no drive outlives its test.
    std::unique_ptr<sim::SimulatedDrive> m_drive;
    // The rows activate returns, which the page's buttons also read and write, so transfer results
    // are checked here directly.
    std::shared_ptr<DRV_code_list> m_rows;

    void startDrive(DRV_code_list driveRows);
    std::vector<sim::Request> requestsOf(std::uint8_t function) const;
};

void TestParamTransfer::initTestCase()
{
    LinkTimings &t = linkTimings();
    t.responseTimeout = 250ms; // a busy machine answers late now and then
    // The form and list page are built once for all tests; mainForm lets tests find the progress
    // dialog by its object name.
    auto *form = new QWidget;
    mainForm = form;
    auto *page = new QWidget(form);
    page->setGeometry(0, 60, 1280, 700);
    Gui_list(form, page);
    form->show();
}

void TestParamTransfer::init()
{
    m_rows = activate();
    Gui_list_update();
    // Left unchecked so Upload writes working-memory addresses unless a test checks the box.
    listEepromBox->setChecked(false);
    startDrive(table());
}

void TestParamTransfer::cleanup()
{
    m_drive.reset();
    // Resets transfer settings so a block size set by one data row does not carry into the next
    // test.
    transfer::settings() = {};
}

// Takes rows by value so a test can erase some first; a row missing from the drive's table is one
// the drive refuses. The drive's line settings and Modbusini must agree (115200 baud, 8N1, station
// 1) or the master cannot reach it.
void TestParamTransfer::startDrive(DRV_code_list driveRows)
{
    m_drive.reset();
    DRV_data profile;
    profile.DRV_model_name = QStringLiteral("FIXTURE");
    profile.DRV_RUN_HZ = 0x1002;
    profile.DRV_RUN_command_source = 4;
    profile.DRV_Frequency_source = 6;
    profile.DRV_Frequency_source_value = 7;
    profile.DRV_code = std::make_shared<DRV_code_list>(std::move(driveRows));
    m_drive = std::make_unique<sim::SimulatedDrive>(profile, 1);
    m_drive->setLineSettings({ 115200, 8, 'N', 1 });
    QVERIFY(m_drive->start());
    m_drive->setDynamics(false);
    Modbusinis settings;
    settings.Address = m_drive->devicePath();
    settings.BaudRate = 115200;
    settings.DataBits = 8;
    settings.Parity = QStringLiteral("N");
    settings.StopBits = 1;
    settings.InverterAddress = 1;
    Modbusini = settings;
    const auto [master, error] = modbusinit();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Cleared last so each test counts only the requests its own actions send.
    m_drive->clearRequests();
}

std::vector<sim::Request> TestParamTransfer::requestsOf(std::uint8_t function) const
{
    // Keeps the recording order, which several tests compare against.
    std::vector<sim::Request> picked;
    for (const sim::Request &r : m_drive->requests()) {
        if (r.function == function)
            picked.push_back(r);
    }
    return picked;
}

void TestParamTransfer::downloadReadsEveryParameterOnce_data()
{
    QTest::addColumn<int>("blockSize");
    QTest::addColumn<QList<int>>("counts"); // registers per request, in order

    // Runs of one group without gaps: P0.03-P0.04 and PP.00-PP.01.
    QTest::newRow("blocks") << 16 << QList<int> { 2, 1, 1, 1, 2, 1, 1, 1, 1, 1 };
    // With block size 1, each of the 12 parameters is its own read. With 16, the two gapless runs
    // become 2-register reads, giving 10 requests that still sum to 12.
    QTest::newRow("single reads") << 1 << QList<int>(12, 1);
}

void TestParamTransfer::downloadReadsEveryParameterOnce()
{
    QFETCH(int, blockSize);
    QFETCH(QList<int>, counts);
    transfer::settings().blockSize = blockSize;
    m_drive->setRegisterValue(0xF00E, 60000);
    m_drive->setRegisterValue(0xA105, 0xFC18);
    m_drive->setRegisterValue(0xF003, 12);
    // The checks right after the click rely on the Download having finished by then.
    btn_Download->click();

    std::vector<std::uint16_t> expected;
    for (const DRV_code &row : *m_rows) {
        if (!row.FirstMenu)
            expected.push_back(drv::parameterAddress(row));
    }
    const std::vector<sim::Request> reads = requestsOf(0x03);
    QCOMPARE(m_drive->requests().size(), reads.size());
    QCOMPARE(int(reads.size()), counts.size());
    std::vector<std::uint16_t> asked;
    // For a read, the request's value field is the register count. Expanding address plus k lists
    // every register asked, which must match the table's parameters once each and in order.
    for (std::size_t i = 0; i < reads.size(); ++i) {
        QCOMPARE(int(reads[i].value), counts[int(i)]);
        for (int k = 0; k < reads[i].value; ++k)
            asked.push_back(std::uint16_t(reads[i].address + k));
    }
    QCOMPARE(asked, expected);
    for (const DRV_code &row : *m_rows) {
        if (row.FirstMenu) {
            // Group rows are never read and stay without a value.
            QVERIFY(!row.CurrentValueValid);
            continue;
        }
        QVERIFY(row.CurrentValueValid);
        QCOMPARE(row.CurrentValue, m_drive->registerValue(drv::parameterAddress(row)).value());
    }
    // 60000 at step 0.01 reads 600.00. 0xFC18 is taken as signed, 64536 - 65536 = -1000, which at
    // 0.1 gives -100.0. 12 is split into decimal digits, 2 for Dec0 and 1 for Dec1, each shown
    // with its option text.
    QCOMPARE(tempData[P0_14].CurrentString, QStringLiteral("600.00"));
    QCOMPARE(tempData[A1_05].CurrentString, QStringLiteral("-100.0"));
    QCOMPARE(tempData[P0_03].CurrentString, QStringLiteral("Dec0,2:VF Control|Dec1,1:Synchronous motor|"));
    QVERIFY(tempData[G_F0].CurrentString.isEmpty());
}

void TestParamTransfer::downloadKeepsValueOfRefusedParameter()
{
    DRV_code_list driveRows = table();
    // The drive answers these two with an exception.
    driveRows.erase(driveRows.begin() + C1_70);
    driveRows.erase(driveRows.begin() + P0_16);
    startDrive(driveRows);
    // A refused read must leave a held value alone, so C1_70 keeps 4321, shown as 4.321. P0_16,
    // which never held one, stays invalid, zero and blank.
    give(*m_rows, C1_70, 4321);
    btn_Download->click();

    QVERIFY(!(*m_rows)[P0_16].CurrentValueValid);
    QCOMPARE(int((*m_rows)[P0_16].CurrentValue), 0);
    QVERIFY(tempData[P0_16].CurrentString.isEmpty());
    QVERIFY((*m_rows)[C1_70].CurrentValueValid);
    QCOMPARE(int((*m_rows)[C1_70].CurrentValue), 4321);
    QCOMPARE(tempData[C1_70].CurrentString, QStringLiteral("4.321"));
    // Answered rows are read normally, and their text is exactly what PrintValue gives.
    QVERIFY((*m_rows)[P0_14].CurrentValueValid);
    QCOMPARE(tempData[P0_14].CurrentString, PrintValue((*m_rows)[P0_14]));
    QVERIFY(!tempData[P0_14].CurrentString.isEmpty());
    QVERIFY((*m_rows)[A1_05].CurrentValueValid);
}

void TestParamTransfer::downloadFromSilentDriveInventsNothing()
{
    give(*m_rows, A1_05, 7);
    m_drive->setSilent(true);
    btn_Download->click();
    // Nothing answers, so every row keeps what it had: only A1_05 is valid, and its 7 shows as
    // 0.7.
    for (int i = 0; i < RowCount; ++i) {
        const DRV_code &row = (*m_rows)[static_cast<std::size_t>(i)];
        QCOMPARE(row.CurrentValueValid, i == A1_05);
        QCOMPARE(int(row.CurrentValue), i == A1_05 ? 7 : 0);
    }
    QCOMPARE(tempData[A1_05].CurrentString, QStringLiteral("0.7"));
}

void TestParamTransfer::uploadWritesValuedRows_data()
{
    QTest::addColumn<bool>("eeprom");
    QTest::addColumn<QList<Written>>("written");

    // Writes come in table order, and a group row given a value (G_F1) is written like a
    // parameter. Each EEPROM address pairs with a working-memory one, such as 0xF00E with 0x000E
    // and 0xA105 with 0x4105. PP_00 at 0x1F00 has no working-memory form and is left out.
    QTest::newRow("EEPROM") << true
                            << QList<Written> { { 0xF00E, 60000 }, { 0xF100, 1 }, { 0x1F00, 9 }, { 0xA105, 0xFC18 },
                                   { 0xB600, 100 }, { 0xC146, 1500 } };
    QTest::newRow("working memory; group 1F has none")
        << false
        << QList<Written> { { 0x000E, 60000 }, { 0x0100, 1 }, { 0x4105, 0xFC18 }, { 0x5600, 100 }, { 0x6146, 1500 } };
}

void TestParamTransfer::uploadWritesValuedRows()
{
    QFETCH(bool, eeprom);
    QFETCH(QList<Written>, written);
    give(*m_rows, P0_14, 60000);
    give(*m_rows, G_F1, 1); // a group row given a value by a file
    give(*m_rows, PP_00, 9);
    give(*m_rows, A1_05, 0xFC18);
    give(*m_rows, B6_00, 100);
    give(*m_rows, C1_70, 1500);
    const DRV_code_list before = *m_rows;
    listEepromBox->setChecked(eeprom);
    btn_Upload->click();

    const std::vector<sim::Request> writes = requestsOf(0x06);
    // Single writes only: no block writes and no reads.
    QCOMPARE(m_drive->requests().size(), writes.size());
    QCOMPARE(int(writes.size()), written.size());
    for (int i = 0; i < written.size(); ++i) {
        QCOMPARE(writes[static_cast<std::size_t>(i)].address, written[i].address);
        QCOMPARE(writes[static_cast<std::size_t>(i)].value, written[i].value);
    }
    // Upload must not change the held values or their validity.
    for (std::size_t i = 0; i < before.size(); ++i) {
        QCOMPARE((*m_rows)[i].CurrentValueValid, before[i].CurrentValueValid);
        QCOMPARE((*m_rows)[i].CurrentValue, before[i].CurrentValue);
    }
}

void TestParamTransfer::uploadAfterResetSendsNothing()
{
    give(*m_rows, P0_14, 60000);
    // The hook is swapped for one that always agrees and restored straight after the click, so no
    // dialog blocks the test.
    const auto ask = listConfirmReset;
    listConfirmReset = [](const QString &) { return true; };
    btn_Reset2->click();
    listConfirmReset = ask;
    btn_Upload->click();
    // The reset is expected to leave no row with a value, so no request may reach the drive within
    // 50 ms.
    QVERIFY(!m_drive->waitForRequests(1, 50ms));
}

void TestParamTransfer::cancelStopsAfterRequestInProgress()
{
    ParamTransfer *transfer = nullptr;
    int reads = 0;
    TransferLink link;
    // The fake link stands in for the drive: each read returns the call count as its value, and
    // the third call cancels while its request is under way. The pointer is set before start so
    // the lambda can reach the transfer.
    link.read = [&](std::uint16_t) {
        if (++reads == 3)
            transfer->cancel(); // the user cancels while the third request is on the line
        return ReadResult { true, { std::uint16_t(reads) }, {} };
    };
    ParamTransfer running(ParamTransfer::Kind::Download, m_rows, link, nullptr);
    transfer = &running;
    QSignalSpy finished(&running, &ParamTransfer::finished);
    running.start();
    QVERIFY(finished.wait(5000));
    // The read in progress when cancel came is still stored (P0_14 = 3, valid), and nothing after
    // it, such as P0_16, is read.
    QCOMPARE(reads, 3);
    QVERIFY(running.wasCancelled());
    QCOMPARE(int((*m_rows)[P0_03].CurrentValue), 1);
    QCOMPARE(int((*m_rows)[P0_04].CurrentValue), 2);
    QCOMPARE(int((*m_rows)[P0_14].CurrentValue), 3);
    QVERIFY((*m_rows)[P0_14].CurrentValueValid);
    QVERIFY(!(*m_rows)[P0_16].CurrentValueValid);
}

void TestParamTransfer::cancelFromProgressDialogKeepsWhatWasRead()
{
    // Each reply takes 40 ms, so the dialog is up while requests are outstanding. The 2 ms poll
    // clicks its button once three requests are recorded.
    m_drive->setReplyDelay(40ms);
    QTimer poll;
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *progress = mainForm->findChild<QProgressDialog *>(QStringLiteral("transferProgress"));
        if (progress && progress->isVisible() && m_drive->requests().size() >= 3) {
            poll.stop();
            progress->findChild<QPushButton *>()->click();
        }
    });
    poll.start();
    btn_Download->click();

    const std::size_t sent = m_drive->requests().size();
    // A few more requests may leave before the click lands, hence the range of 3 to 6.
    QVERIFY2(sent >= 3 && sent <= 6, qPrintable(QString::number(sent)));
    std::size_t asked = 0;
    for (const sim::Request &request : m_drive->requests())
        asked += request.value; // registers read
    std::size_t valid = 0;
    for (const DRV_code &row : *m_rows)
        valid += row.CurrentValueValid ? 1 : 0;
    // Every register answered became a valid row and no other row did; C1_70, late in the table,
    // is never reached.
    QCOMPARE(valid, asked);
    QVERIFY((*m_rows)[P0_03].CurrentValueValid);
    QVERIFY(!tempData[P0_03].CurrentString.isEmpty());
    QVERIFY(!(*m_rows)[C1_70].CurrentValueValid);
}

void TestParamTransfer::silentDriveEndsDownloadWithMessage()
{
    m_drive->setSilent(true);
    btn_Download->click();
    auto *progress = mainForm->findChild<QProgressDialog *>(QStringLiteral("transferProgress"));
    QVERIFY(progress);
    QVERIFY(progress->isVisible());
    // A silent drive leaves the dialog open with its message until the user closes it.
    QVERIFY2(progress->labelText().contains(QStringLiteral("does not answer")), qPrintable(progress->labelText()));
    QVERIFY(listTransferText->text().startsWith(QStringLiteral("Download stopped")));
    progress->findChild<QPushButton *>()->click(); // Close
    QVERIFY(!progress->isVisible());

    // The next transfer starts afresh and closes the dialog when it went well.
    m_drive->setSilent(false);
    btn_Download->click();
    QVERIFY(!progress->isVisible());
    QVERIFY(listTransferText->text().startsWith(QStringLiteral("Download: 12 of 12 read")));
}

void TestParamTransfer::compareMarksWhatChangedOnTheDrive()
{
    m_drive->setRegisterValue(0xF00E, 60000);
    btn_Download->click();
    // Right after a Download, held and drive values agree, so nothing is marked.
    QVERIFY(listDriveValues.markedRows(true).empty());
    give(*m_rows, B6_00, 250); // edited after the Download
    listRedraw();
    // Marks follow the last known drive values, so an edit alone marks its row on redraw.
    QCOMPARE(listDriveValues.markedRows(), (std::vector<int> { B6_00 }));

    m_drive->setRegisterValue(0xF00E, 40000); // behind the program's back
    m_drive->setRegisterValue(0xA105, 5);
    m_drive->clearRequests();
    btn_Compare->click();

    // Compare keeps the held values. The drive's 40000 at step 0.01 shows as "drive: 400.00"
    // beside the held 600.00.
    QCOMPARE(requestsOf(0x03).size(), m_drive->requests().size()); // reads only
    QCOMPARE(listDriveValues.markedRows(), (std::vector<int> { P0_14, A1_05, B6_00 }));
    QCOMPARE(int((*m_rows)[P0_14].CurrentValue), 60000); // the values held stay
    QVERIFY(listCompareText->text().startsWith(QStringLiteral("3 differ")));
    QVERIFY(btn_UploadChanged->isEnabled());

    listOnlyDifferences->setChecked(true);
    // The filter shows only marked rows. tableRowAt maps a view row back to the table, which the
    // click below relies on to select A1_05.
    QCOMPARE(lv1Model->rowCount(), 3);
    QCOMPARE(lv1Model->tableRowAt(0), int(P0_14));
    const QString shown = lv1Model->index(0, 1).data().toString();
    QVERIFY2(shown.startsWith(QStringLiteral("600.00")) && shown.contains(QStringLiteral("drive: 400.00")),
        qPrintable(shown));
    OnListView1MouseDown(lv1->visualRect(lv1Model->index(1, 1)).center());
    QCOMPARE(OnListView1tempData_Index, int(A1_05));

    // An edit that matches the drive takes the row off the list.
    give(*m_rows, A1_05, 5);
    listRedraw();
    QCOMPARE(lv1Model->rowCount(), 2);
    listOnlyDifferences->setChecked(false);
    QVERIFY(lv1Model->rowCount() < RowCount);
}

void TestParamTransfer::uploadChangedWritesOnlyMarkedRows()
{
    // After the Download, two registers change on the drive and Compare marks those rows. Upload
    // changed then writes each held value back at its working-memory address, in table order.
    btn_Download->click();
    m_drive->setRegisterValue(0xF00E, 40000);
    m_drive->setRegisterValue(0xC146, 77);
    btn_Compare->click();
    const std::uint16_t p014 = (*m_rows)[P0_14].CurrentValue;
    const std::uint16_t c170 = (*m_rows)[C1_70].CurrentValue;
    m_drive->clearRequests();
    btn_UploadChanged->click();

    const std::vector<sim::Request> writes = requestsOf(0x06);
    QCOMPARE(writes.size(), m_drive->requests().size());
    QCOMPARE(writes.size(), std::size_t(2));
    QCOMPARE(writes[0].address, std::uint16_t(0x000E));
    QCOMPARE(writes[0].value, p014);
    QCOMPARE(writes[1].address, std::uint16_t(0x6146));
    QCOMPARE(writes[1].value, c170);
    // A completed write clears the marks and disables the button.
    QVERIFY(listDriveValues.markedRows(true).empty());
    QVERIFY(!btn_UploadChanged->isEnabled());
}

void TestParamTransfer::uploadWithVerifyReadsBackWrittenAddresses()
{
    give(*m_rows, P0_03, 12);
    give(*m_rows, P0_04, 99); // no option of it: the drive refuses it
    give(*m_rows, P0_14, 60000);
    give(*m_rows, B6_00, 60000); // above its bound: never sent
    listVerifyBox->setChecked(true);
    btn_Upload->click();
    // Cleared right away because init does not reset this box.
    listVerifyBox->setChecked(false);

    std::vector<std::uint16_t> written;
    std::vector<std::uint16_t> readBack;
    for (const sim::Request &r : m_drive->requests()) {
        if (r.function == 0x06)
            written.push_back(r.address);
        for (int k = 0; r.function == 0x03 && k < r.value; ++k)
            readBack.push_back(std::uint16_t(r.address + k));
    }
    // P0.03 and P0.04 went as one block, refused, then one at a time; P0.04
    // once more after all others.
    QCOMPARE(requestsOf(0x10).size(), std::size_t(1));
    // B6_00 is above its bound, so it is never sent and not counted among the 3 to write. Only
    // accepted writes are read back: 0x0003 and 0x000E.
    QCOMPARE(written, (std::vector<std::uint16_t> { 0x0003, 0x0004, 0x000E, 0x0004 }));
    QCOMPARE(readBack, (std::vector<std::uint16_t> { 0x0003, 0x000E }));
    const QString summary = listTransferText->text();
    QVERIFY2(summary.startsWith(QStringLiteral("Upload: 2 of 3 written, 1 refused"))
            && summary.contains(QStringLiteral("2 read back, 0 not")),
        qPrintable(summary));
    auto *progress = mainForm->findChild<QProgressDialog *>(QStringLiteral("transferProgress"));
    QVERIFY(progress->isVisible()); // a failed write stays on the screen
    const QString label = progress->labelText();
    QVERIFY2(label.startsWith(summary), qPrintable(label));
    QVERIFY2(label.contains(QStringLiteral("P0.04 99: illegal data value")), qPrintable(label));
    QVERIFY2(label.contains(QStringLiteral("B6.00 6000.0 kW: outside 0.1 to 3000.0 kW"))
            && label.contains(QStringLiteral("not written")),
        qPrintable(label));
    // Two failures are kept: the refused P0.04 and the out-of-bounds B6.00.
    QCOMPARE(listLastFailures().size(), 2);
    progress->cancel();
}

void TestParamTransfer::uploadOfForeignFileAsksFirst_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("writes");
    // The foreign file names 0x9901, unknown here, so Upload asks and, if confirmed, writes only
    // the known register. The cut file lacks a final line end; it asks too, then writes both
    // registers. LF-only endings parse like CR LF and ask nothing.
    const QByteArray foreign("model=RX210\r\n0xF00E=6000\r\n0x9901=1\r\n");
    const QByteArray cut("model=RX210\r\n0xF00E=6000\r\n0xF003=1");
    QTest::newRow("another model's file, cancelled") << foreign << false << 1 << 0;
    QTest::newRow("another model's file, the known ones") << foreign << true << 1 << 1;
    QTest::newRow("cut file, cancelled") << cut << false << 1 << 0;
    QTest::newRow("cut file, uploaded") << cut << true << 1 << 2;
    QTest::newRow("sound file, not asked") << QByteArray("model=RX210\r\n0xF00E=6000\r\n") << false << 0 << 1;
    QTest::newRow("file edited on Linux") << QByteArray("model=RX210\n0xF00E=6000\n0xF003=1\n") << false << 0 << 2;
}

void TestParamTransfer::uploadOfForeignFileAsksFirst()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, confirmed);
    QFETCH(int, asked);
    QFETCH(int, writes);
    QTemporaryDir dir;
    const QString path = dir.filePath("file.txt");
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    listOpenFrom(path);
    QStringList questions;
    const auto ask = listConfirmUpload;
    listConfirmUpload = [&](const QString &text) {
        questions << text;
        return confirmed;
    };
    m_drive->clearRequests();
    btn_Upload->click();
    listConfirmUpload = ask;
    QCOMPARE(questions.size(), asked);
    int registers = 0;
    for (const sim::Request &r : m_drive->requests())
        registers += r.function == 0x06 ? 1 : r.function == 0x10 ? r.value : 0;
    QCOMPARE(registers, writes);
    // What the file does not name stays on the drive as it was, and the
    // page says so.
    if (writes > 0)
        QVERIFY2(listTransferText->text().contains(
                     QStringLiteral("; the file holds %1 of %2's ").arg(writes).arg(DRV_data_main.DRV_model_name))
                && listTransferText->text().endsWith(QStringLiteral(" parameters; the rest were left as they are")),
            qPrintable(listTransferText->text()));
    // A dialog left open by a refusal is closed so it does not carry into the next test.
    if (auto *progress = mainForm->findChild<QProgressDialog *>(QStringLiteral("transferProgress")))
        progress->cancel();
}

void TestParamTransfer::saveAfterIncompleteDownloadAsks_data()
{
    QTest::addColumn<bool>("incomplete");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("whole Download") << false << false << 0 << true;
    QTest::newRow("incomplete, cancelled") << true << false << 1 << false;
    QTest::newRow("incomplete, saved anyway") << true << true << 1 << true;
}

void TestParamTransfer::saveAfterIncompleteDownloadAsks()
{
    QFETCH(bool, incomplete);
    QFETCH(bool, confirmed);
    QFETCH(int, asked);
    QFETCH(bool, replaced);
    // Refusing P0_16 makes the Download incomplete. Saving must then ask, and a declined save must
    // leave the old backup bytes untouched.
    DRV_code_list driveRows = table();
    if (incomplete)
        driveRows.erase(driveRows.begin() + P0_16); // the drive refuses it
    startDrive(driveRows);
    btn_Download->click();
    if (auto *progress = mainForm->findChild<QProgressDialog *>(QStringLiteral("transferProgress")))
        progress->cancel();
    QTemporaryDir dir;
    const QString path = dir.filePath("backup.txt");
    const QByteArray backup("model=RX210\r\n0xF00E=6000\r\n");
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(backup);
    }
    int questions = 0;
    const auto ask = listConfirmPartialSave;
    listConfirmPartialSave = [&](const QString &) {
        ++questions;
        return confirmed;
    };
    listSaveTo(path);
    listConfirmPartialSave = ask;
    QCOMPARE(questions, asked);
    QFile in(path);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll() != backup, replaced);
}

// Rows the drive did not answer are neither counted as differing nor
// written by Upload changed; a row whose value is cleared after the compare
// is no longer marked.
void TestParamTransfer::compareMarksFollowClearedRowsAndSkipUnread()
{
    DRV_code_list driveRows = table();
    driveRows.erase(driveRows.begin() + P0_16); // the drive refuses it
    startDrive(driveRows);
    // Held values are set against the drive's: P0_14 and C1_70 just above it, A1_05 equal, and
    // P0_16 a value the drive refuses to report.
    const std::uint16_t maximum = m_drive->registerValue(0xF00E).value();
    const std::uint16_t time = m_drive->registerValue(0xC146).value();
    give(*m_rows, P0_14, std::uint16_t(maximum + 100));
    give(*m_rows, P0_16, 1000);
    give(*m_rows, C1_70, std::uint16_t(time + 1));
    give(*m_rows, A1_05, m_drive->registerValue(0xA105).value());
    btn_Compare->click();
    if (auto *progress = mainForm->findChild<QProgressDialog *>(QStringLiteral("transferProgress")))
        progress->cancel();
    // markedRows(true) also lists P0_16, which the drive did not answer. markedRows(false) and the
    // "2 differ" count leave it out.
    QCOMPARE(listDriveValues.markedRows(false), (std::vector<int> { P0_14, C1_70 }));
    QCOMPARE(listDriveValues.markedRows(true), (std::vector<int> { P0_14, P0_16, C1_70 }));
    QVERIFY(listCompareText->text().startsWith(QStringLiteral("2 differ")));

    (*m_rows)[P0_14].CurrentValueValid = false; // cleared after the compare
    // Clearing a row's value drops its mark at once, with no redraw or new compare.
    QCOMPARE(listDriveValues.markedRows(false), (std::vector<int> { C1_70 }));
    m_drive->clearRequests();
    btn_UploadChanged->click();
    std::vector<std::uint16_t> written;
    for (const sim::Request &r : m_drive->requests()) {
        if (r.function == 0x06 || r.function == 0x10)
            written.push_back(r.address);
    }
    // Only C1_70 is written, and the drive's P0_14 keeps its original value.
    QCOMPARE(written, std::vector<std::uint16_t> { 0x6146 });
    QCOMPARE(m_drive->registerValue(0xF00E), maximum);
}

void TestParamTransfer::compareWithFileMarksDifferingRows()
{
    give(*m_rows, P0_14, 6000);
    give(*m_rows, C1_70, 1500);
    give(*m_rows, A1_05, 10);
    QTemporaryDir dir;
    const QString path = dir.filePath("other.txt");
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("model=RX210\r\n0xF00E=5000\r\n0xC146=1500\r\n0xF010=100\r\n");
    }
    m_drive->clearRequests();
    listCompareWithFile(path);
    // P0.14 differs; C1.70 is the same; A1.05 is not in the file; P0.16 holds no value here.
    QCOMPARE(listDriveValues.markedRows(true), std::vector<int> { P0_14 });
    QCOMPARE(listCompareText->text(), QStringLiteral("1 differ from other.txt"));
    // With a file as the other side nothing can be written back, so Upload changed stays off and
    // the drive gets no request.
    QVERIFY(!btn_UploadChanged->isEnabled());
    QVERIFY(m_drive->requests().empty());

    // The other value is the file's, and says so.
    listOnlyDifferences->setChecked(true);
    QCOMPARE(lv1Model->tableRowAt(0), int(P0_14));
    const QString shown = lv1Model->index(0, 1).data().toString();
    // The file's 5000 at step 0.01 shows as 50.00, tagged as the file's in both the cell and the
    // tooltip.
    QVERIFY2(shown.endsWith(QStringLiteral("   (file: 50.00)")), qPrintable(shown));
    const QString tip = lv1Model->index(0, 1).data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.endsWith(QStringLiteral("\nFile: 50.00")), qPrintable(tip));

    // A compare with the drive puts the drive's values in their place.
    m_drive->setRegisterValue(0xF00E, 7000);
    btn_Compare->click();
    QCOMPARE(lv1Model->tableRowAt(0), int(P0_14));
    // The drive's 7000 now shows as 70.00, tagged as the drive's.
    QVERIFY2(lv1Model->index(0, 1).data().toString().endsWith(QStringLiteral("   (drive: 70.00)")),
        qPrintable(lv1Model->index(0, 1).data().toString()));
    listOnlyDifferences->setChecked(false);
}

// A value outside its bounds that differs from the drive is named, with
// its bounds, though nothing else was left to write.
void TestParamTransfer::uploadChangedNamesWhatItSkips()
{
    btn_Download->click();
    // 60000 at step 0.1 is 6000.0 kW, above the 3000.0 kW bound. Upload changed therefore sends
    // nothing but keeps the dialog open, naming the row and its bounds.
    give(*m_rows, B6_00, 60000);
    btn_Compare->click();
    m_drive->clearRequests();
    btn_UploadChanged->click();
    QVERIFY(requestsOf(0x06).empty() && requestsOf(0x10).empty());
    QVERIFY2(listTransferText->text().contains(QStringLiteral("nothing written, 1 outside its bounds")),
        qPrintable(listTransferText->text()));
    auto *progress = mainForm->findChild<QProgressDialog *>(QStringLiteral("transferProgress"));
    QVERIFY(progress && progress->isVisible());
    QVERIFY2(progress->labelText().contains(QStringLiteral("B6.00 6000.0 kW: outside 0.1 to 3000.0 kW")),
        qPrintable(progress->labelText()));
    progress->cancel();
}

void TestParamTransfer::saveSaysWhereItWrote()
{
    give(*m_rows, P0_14, 60000);
    QTemporaryDir dir;
    const QString path = dir.filePath("set.txt");
    listSaveTo(path);
    QVERIFY(QFile::exists(path));
    // The status line names the written path at its end.
    QVERIFY2(listTransferText->text().startsWith(QStringLiteral("Saved ")) && listTransferText->text().endsWith(path),
        qPrintable(listTransferText->text()));
}

void TestParamTransfer::uploadToARunningDriveAsksFirst_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("written");
    QTest::newRow("stopped") << false << false << 0 << true;
    QTest::newRow("running, declined") << true << false << 1 << false;
    QTest::newRow("running, confirmed") << true << true << 1 << true;
}

// The RUN lamp, as the polling shows it, says whether the drive runs.
void TestParamTransfer::uploadToARunningDriveAsksFirst()
{
    QFETCH(bool, running);
    QFETCH(bool, confirmed);
    QFETCH(int, asked);
    QFETCH(bool, written);
    QLabel lamp;
    lamp.setHidden(!running);
    // The global lamp points at a local label and is nulled after the click so it never dangles. A
    // visible lamp counts as running, and only then is the hook asked.
    img_RUN = &lamp;
    give(*m_rows, P0_14, 60000);
    int questions = 0;
    const auto ask = listConfirmRunningUpload;
    listConfirmRunningUpload = [&](const QString &) {
        ++questions;
        return confirmed;
    };
    btn_Upload->click();
    listConfirmRunningUpload = ask;
    img_RUN = nullptr;
    QCOMPARE(questions, asked);
    // A declined question sends no write of either kind.
    QCOMPARE(!requestsOf(0x06).empty() || !requestsOf(0x10).empty(), written);
}

QTEST_MAIN(TestParamTransfer)
#include "tst_param_transfer.moc"
