// The communication monitor window and the port dialog's scan, against a
// simulated drive.
#include "tst_link_fixture.h"

#include "comm_monitor.h"
#include "gui.h"
#include "gui_globals.h"
#include "gui_setform.h"
#include "port_scan.h"
#include "scan.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

// Builds one write transaction carrying n as its high and low byte, with two zero bytes after the
// data and an answer that repeats the request. The model test expects its two rows to read write
// 0x1000 = n and wrote 0x1000 = n.
std::vector<linetrace::TraceRow> transactionRows(int n)
{
    linetrace::Exchange e;
    e.request = { 0x01, 0x06, 0x10, 0x00, static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n), 0, 0 };
    e.answer = e.request;
    return linetrace::rowsFor(e);
}

} // namespace

class TestCommMonitor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void modelKeepsTheNewestTransactions_data();
    void modelKeepsTheNewestTransactions();
    void tenThousandTransactionsAtMost();
    void showsTheLiveLinkWithCounters();
    void filterFindsTheTransactions_data();
    void filterFindsTheTransactions();
    void blockTransfersAreDecoded();
    void listensOnlyWhileShown();
    void pauseAndClear();
    void countsAnotherDeviceTalking();
    void saveWritesCountersAndLines();
    void menuOpensTheMonitor_data();
    void menuOpensTheMonitor();
    void scanPlanOfTheDialog();
    void scanHitFillsTheDialog();
    void dialogScanFindsTheDrive();
    void dialogScanNeverSelectsAWrongSetting();
    void scanTriesAreMarkedAndCountedApart();
    void escapeCloses();
    void pausedRateLineSaysPaused_data();
    void pausedRateLineSaysPaused();
    void meaningHasTheWidth();

private:
    DRV_data m_profile;
    // Made fresh in init for every test, and for every data row of a data-driven test, then
    // dropped in cleanup.
    std::unique_ptr<sim::SimulatedDrive> m_drive;
    std::unique_ptr<CommMonitor> m_monitor;
};

void TestCommMonitor::initTestCase()
{
    DRV_catalogue_init();
    fixture::shortenTimings();
    // Kept in m_profile because every init builds a new simulated drive from it.
    m_profile = fixture::profile();
    setActiveProfile(m_profile);
}

void TestCommMonitor::init()
{
    DRV_language = QStringLiteral("en");
    // The drive runs on station 1. Modbusini is pointed at its device before modbusinit opens the
    // link, and the monitor is made only after the link is up.
    m_drive = std::make_unique<sim::SimulatedDrive>(m_profile, 1);
    QVERIFY(m_drive->start());
    m_drive->setDynamics(false);
    Modbusini = fixture::settingsFor(m_drive->devicePath());
    QVERIFY(modbusinit().second.isEmpty());
    m_monitor = std::make_unique<CommMonitor>();
}

void TestCommMonitor::cleanup()
{
    m_monitor.reset();
    m_drive.reset();
}

void TestCommMonitor::modelKeepsTheNewestTransactions_data()
{
    // With a limit of 3 the model keeps the newest three transactions. Example: one batch of 5,
    // values 0 to 4, keeps 2, 3 and 4, so the oldest kept is 2. Three batches of 2, values 0 to 5,
    // keep 3, 4 and 5.
    QTest::addColumn<QList<int>>("batches"); // transactions per batch
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("firstValue"); // written value of the oldest one kept
    QTest::newRow("below the limit") << QList<int> { 2 } << 2 << 0;
    QTest::newRow("one batch beyond") << QList<int> { 5 } << 3 << 2;
    QTest::newRow("several batches") << QList<int> { 2, 2, 2 } << 3 << 3;
}

void TestCommMonitor::modelKeepsTheNewestTransactions()
{
    QFETCH(QList<int>, batches);
    QFETCH(int, kept);
    QFETCH(int, firstValue);
    TraceModel model;
    model.setTransactionLimit(3);
    int n = 0;
    for (int size : batches) {
        std::vector<std::vector<linetrace::TraceRow>> batch;
        for (int i = 0; i < size; ++i)
            batch.push_back(transactionRows(n++));
        model.append(batch);
    }
    QCOMPARE(int(model.transactionCount()), kept);
    // Each transaction takes two rows, request and answer.
    QCOMPARE(model.rowCount(), 2 * kept);
    QCOMPARE(model.row(0).meaning, QStringLiteral("station 1 write 0x1000 = %1").arg(firstValue));
    QCOMPARE(model.row(model.rowCount() - 1).meaning, QStringLiteral("station 1 wrote 0x1000 = %1").arg(n - 1));
}

void TestCommMonitor::tenThousandTransactionsAtMost()
{
    TraceModel model;
    std::vector<std::vector<linetrace::TraceRow>> batch;
    // 10010 transactions in one batch keep kTransactionLimit. The first kept has value 10, so the
    // ten oldest were dropped and 10000 remain.
    for (int i = 0; i < 10010; ++i)
        batch.push_back(transactionRows(i));
    model.append(batch);
    QCOMPARE(model.transactionCount(), CommMonitor::kTransactionLimit);
    QCOMPARE(model.row(0).meaning, QStringLiteral("station 1 write 0x1000 = 10"));
}

void TestCommMonitor::showsTheLiveLinkWithCounters()
{
    // Four link calls give eight rows: a status read, a command write, a write refused with an
    // exception, and a read that times out while the drive is silent. takePending is called before
    // the model or counters are read.
    m_monitor->show();
    m_drive->setRegisterValue(reg::Status, 3);
    QVERIFY(linkReadRegister(reg::Status).ok);
    QVERIFY(linkWriteRegister(reg::Command, reg::CmdCoastStop));
    QVERIFY(!linkWriteRegister(0xF00E, 0)); // out of bounds: exception
    m_drive->setSilent(true);
    QVERIFY(!linkReadRegister(reg::Status).ok);
    m_monitor->takePending();

    TraceModel *model = m_monitor->model();
    QCOMPARE(model->rowCount(), 8);
    const auto cell = [model](int row, int column) { return model->index(row, column).data().toString(); };
    QCOMPARE(cell(0, TraceModel::DirectionColumn), QStringLiteral("->"));
    QCOMPARE(cell(0, TraceModel::FrameColumn), QStringLiteral("01 03 30 00 00 01 8B 0A"));
    QCOMPARE(cell(1, TraceModel::FrameColumn), QStringLiteral("01 03 02 00 03 F8 45"));
    QCOMPARE(cell(1, TraceModel::MeaningColumn), QStringLiteral("station 1 0x3000 (status) = 3"));
    QVERIFY(cell(1, TraceModel::RoundTripColumn).endsWith(QStringLiteral(" ms")));
    QCOMPARE(cell(3, TraceModel::MeaningColumn), QStringLiteral("station 1 wrote 0x2000 (command) = 5"));
    QCOMPARE(cell(5, TraceModel::MeaningColumn), QStringLiteral("station 1 exception 3 illegal data value"));
    QCOMPARE(cell(5, TraceModel::ErrorColumn), QStringLiteral("exception"));
    QCOMPARE(cell(7, TraceModel::DirectionColumn), QStringLiteral("!!"));
    QCOMPARE(cell(7, TraceModel::ErrorColumn), QStringLiteral("time-out"));

    const linetrace::LineCounters c = m_monitor->counters();
    // Example: 4 requests but 3 answers, since the silent read got none; the exception reply
    // counts as an answer.
    QCOMPARE(c.requests, 4u);
    QCOMPARE(c.answers, 3u);
    QCOMPARE(c.exceptions, 1u);
    QCOMPARE(c.timeouts, 1u);
    QVERIFY(m_monitor->countersLabel->text().startsWith(
        QStringLiteral("Requests 4   Answers 3   Time-outs 1   CRC errors 0   Exceptions 1   Stray frames 0")));
}

void TestCommMonitor::filterFindsTheTransactions_data()
{
    QTest::addColumn<int>("station");
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("failedOnly");
    QTest::addColumn<QStringList>("frames"); // of the lines shown
    // frames lists a prefix of each shown line's frame, and the time-out's answer line has an
    // empty frame. Station 0, function -1 and an empty address mean no filter. An address matches
    // with or without 0x and in either case, and a match shows both lines of its transaction.
    QTest::newRow("no filter") << 0 << -1 << "" << false
                               << QStringList { "01 03 30 00", "01 03 02 00", "01 06 20 00", "01 06 20 00",
                                      "01 06 F0 0E", "01 86 03", "01 03 30 00", "" };
    QTest::newRow("the one write of the command")
        << 0 << 0x06 << "0x2000" << false << QStringList { "01 06 20 00", "01 06 20 00" };
    QTest::newRow("register without 0x") << 0 << -1 << "f00e" << false << QStringList { "01 06 F0 0E", "01 86 03" };
    QTest::newRow("reads of the status") << 1 << 0x03 << "3000" << false
                                         << QStringList { "01 03 30 00", "01 03 02 00", "01 03 30 00", "" };
    QTest::newRow("failed only") << 0 << -1 << "" << true
                                 << QStringList { "01 06 F0 0E", "01 86 03", "01 03 30 00", "" };
    QTest::newRow("another station") << 2 << -1 << "" << false << QStringList {};
}

// Among the status reads, the write to the command register, the refused
// write and the time-out, the filter shows whole transactions.
void TestCommMonitor::filterFindsTheTransactions()
{
    QFETCH(int, station);
    QFETCH(int, function);
    QFETCH(QString, address);
    QFETCH(bool, failedOnly);
    QFETCH(QStringList, frames);
    m_monitor->show();
    QVERIFY(linkReadRegister(reg::Status).ok);
    QVERIFY(linkWriteRegister(reg::Command, reg::CmdCoastStop));
    QVERIFY(!linkWriteRegister(0xF00E, 0));
    m_drive->setSilent(true);
    QVERIFY(!linkReadRegister(reg::Status).ok);
    m_monitor->takePending();
    m_monitor->stationFilter->setValue(station);
    m_monitor->functionFilter->setCurrentIndex(m_monitor->functionFilter->findData(function));
    m_monitor->registerFilter->setText(address);
    m_monitor->failedOnlyFilter->setChecked(failedOnly);
    QAbstractItemModel *shown = m_monitor->table->model();
    QStringList seen;
    for (int row = 0; row < shown->rowCount(); ++row)
        seen << shown->index(row, TraceModel::FrameColumn).data().toString().left(frames.value(row).size());
    QCOMPARE(seen, frames);
    m_monitor->stationFilter->setValue(0);
    m_monitor->functionFilter->setCurrentIndex(0);
    m_monitor->registerFilter->clear();
    m_monitor->failedOnlyFilter->setChecked(false);
}

// A Download or Upload in blocks shows what it read and wrote, with the
// register's name where the drive's table has one.
void TestCommMonitor::blockTransfersAreDecoded()
{
    m_monitor->show();
    m_drive->setRegisterValue(reg::Status, 3);
    // Row 0 is the block read's request and row 1 its answer. The one-register block write shows
    // as its request and its reply, both with count 1.
    QVERIFY(linkReadRegisters(reg::Status, 1).ok);
    QCOMPARE(linkWriteRegisters(0x1000, { 2500 }), QString());
    m_monitor->takePending();

    TraceModel *model = m_monitor->model();
    QCOMPARE(model->rowCount(), 4);
    const auto meaning = [model](int row) { return model->index(row, TraceModel::MeaningColumn).data().toString(); };
    QCOMPARE(meaning(1), QStringLiteral("station 1 0x3000 (status) = 3"));
    QCOMPARE(meaning(2), QStringLiteral("station 1 write 0x1000 (set-point) count 1 = 2500"));
    QCOMPARE(meaning(3), QStringLiteral("station 1 wrote 0x1000 (set-point) count 1"));
}

void TestCommMonitor::listensOnlyWhileShown()
{
    // Traffic is observed only while the monitor is shown. A read after close is neither listed
    // nor counted, even after takePending.
    QVERIFY(!linetrace::observed());
    m_monitor->show();
    QVERIFY(linetrace::observed());
    m_monitor->close();
    QVERIFY(!linetrace::observed());
    QVERIFY(linkReadRegister(reg::Status).ok);
    m_monitor->takePending();
    QCOMPARE(m_monitor->model()->rowCount(), 0);
    QCOMPARE(m_monitor->counters().requests, 0u);
}

void TestCommMonitor::pauseAndClear()
{
    m_monitor->show();
    QVERIFY(linkReadRegister(reg::Status).ok);
    // While paused, nothing is listed or counted: after two reads, requests stays 1. After
    // resuming, the next read makes it 2, and Clear resets both rows and counters.
    m_monitor->pauseButton->click();
    QCOMPARE(m_monitor->pauseButton->text(), QStringLiteral("Resume"));
    QVERIFY(linkReadRegister(reg::Status).ok);
    m_monitor->takePending();
    QCOMPARE(m_monitor->model()->rowCount(), 2);
    QCOMPARE(m_monitor->counters().requests, 1u);
    m_monitor->pauseButton->click();
    QVERIFY(linkReadRegister(reg::Status).ok);
    m_monitor->takePending();
    QCOMPARE(m_monitor->counters().requests, 2u);
    m_monitor->clearButton->click();
    QCOMPARE(m_monitor->model()->rowCount(), 0);
    QCOMPARE(m_monitor->counters(), linetrace::LineCounters {});
    QVERIFY(m_monitor->countersLabel->text().startsWith(QStringLiteral("Requests 0   Answers 0")));
}

// A second talker on the line shows in the counters, and Clear starts its
// count again.
void TestCommMonitor::countsAnotherDeviceTalking()
{
    m_monitor->show();
    QVERIFY(linkReadRegister(reg::Status).ok);
    m_monitor->takePending();
    QVERIFY(!m_monitor->countersLabel->text().contains(QStringLiteral("Another device")));
    for (int i = 0; i < 2; ++i) {
        // Each frame the drive sends unasked before a read counts once as another device talking.
        // The label has no such part at 0 and ends with the count at 2.
        m_drive->sendUnasked({ 0x01, 0x03, 0x02, 0x00, 0x07, 0xF9, 0x86 });
        QVERIFY(linkReadRegister(reg::Status).ok);
    }
    m_monitor->takePending();
    QCOMPARE(m_monitor->counters().otherTalker, 2u);
    QVERIFY2(m_monitor->countersLabel->text().endsWith(QStringLiteral("   Another device talking 2")),
        qPrintable(m_monitor->countersLabel->text()));
    m_monitor->clearButton->click();
    QCOMPARE(m_monitor->counters().otherTalker, 0u);
}

void TestCommMonitor::saveWritesCountersAndLines()
{
    m_monitor->show();
    QVERIFY(linkReadRegister(reg::Status).ok);
    m_monitor->takePending();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("trace.txt"));
    // The file holds the counters line, then one tab-separated line per row, request before
    // answer. A path in a folder that does not exist makes saveTo return false.
    QVERIFY(m_monitor->saveTo(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].startsWith(QStringLiteral("Requests 1   Answers 1")));
    QVERIFY(lines[1].contains(QStringLiteral("\t->\t01 03 30 00 00 01 8B 0A\tstation 1 read 0x3000 (status) count 1")));
    QVERIFY(lines[2].contains(QStringLiteral("\t<-\t01 03 02 00 03 F8 45\tstation 1 0x3000 (status) = ")));
    QVERIFY(!m_monitor->saveTo(dir.filePath(QStringLiteral("no/such/dir/trace.txt"))));
}

void TestCommMonitor::menuOpensTheMonitor_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::newRow("en") << "en"
                        << "COMMUNICATION MONITOR";
    QTest::newRow("cn") << "cn"
                        << "通讯监视";
}

void TestCommMonitor::menuOpensTheMonitor()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    // The caption follows DRV_language as it stands when the form is built. Triggering the action
    // shows Gui_commMonitor() and starts observation.
    DRV_language = language;
    std::unique_ptr<MainForm> form(GUi_mainform());
    QCOMPARE(form->commMonitorAction->text(), caption);
    QCOMPARE(form->commMonitorAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+4")));
    QVERIFY(form->actions().contains(form->commMonitorAction));
    form->commMonitorAction->trigger();
    QVERIFY(Gui_commMonitor()->isVisible());
    QVERIFY(linetrace::observed());
    form.reset(); // takes the monitor with it
    QVERIFY(!linetrace::observed());
}

void TestCommMonitor::scanPlanOfTheDialog()
{
    PortSetDialog dialog;
    dialog.setPorts({ { QStringLiteral("ttyS3"), false, 0, 0, {}, QStringLiteral("port") } });
    // With 28800 8O1 and station 12 chosen, the plan tries that line first. It has 19 lines, each
    // at a baud rate that combo2 offers, and 32 stations starting with 12.
    dialog.combo2->setCurrentIndex(dialog.combo2->findData(28800));
    dialog.combo4->setCurrentIndex(dialog.combo4->findData(QStringLiteral("O")));
    dialog.combo7->setCurrentIndex(dialog.combo7->findData(12));
    const scan::Plan plan = portScanPlan(dialog);
    QCOMPARE(plan.port, QStringLiteral("ttyS3"));
    QCOMPARE(scan::lineText(plan.lines.first()), QStringLiteral("28800 8O1"));
    // Only what the dialog can show: no 2400 baud, no station beyond 32.
    QCOMPARE(plan.lines.size(), 1 + 6 * 3);
    for (const scan::Line &line : plan.lines)
        QVERIFY(dialog.combo2->findData(line.baudRate) >= 0);
    QCOMPARE(plan.stations.size(), std::size_t(32));
    QCOMPARE(plan.stations.front(), 12);
}

void TestCommMonitor::scanHitFillsTheDialog()
{
    PortSetDialog dialog;
    // selectScanHit writes a hit's line settings and station into the dialog, and they are read
    // back here through selectedSettings.
    selectScanHit(dialog, { 9, { 38400, 7, 'E', 2 }, 3 });
    const Modbusinis settings = dialog.selectedSettings();
    QCOMPARE(settings.BaudRate, 38400);
    QCOMPARE(settings.DataBits, 7);
    QCOMPARE(settings.Parity, QStringLiteral("E"));
    QCOMPARE(settings.StopBits, 2);
    QCOMPARE(settings.InverterAddress, 9);
}

void TestCommMonitor::dialogScanFindsTheDrive()
{
    sim::SimulatedDrive drive(m_profile, 1);
    drive.setLineSettings({ 19200, 8, 'E', 1 });
    QVERIFY(drive.start());
    // portScanTimeout() returns an assignable setting; 30 ms keeps each try short, and the value
    // stays set for the tests after this one.
    portScanTimeout() = 30ms;
    PortSetDialog dialog;
    dialog.setPorts({ { drive.devicePath(), false, 0, 0, {}, QStringLiteral("pty") } });
    dialog.combo7->setCurrentIndex(dialog.combo7->findData(3));
    dialog.show();
    // The drive runs at 19200 8E1 on station 1 while the dialog starts at station 3, yet the scan
    // must find it. OK's geometry is compared before and after, so the scan's progress display
    // must not move it, and the progress dialog must stay non-modal.
    const QRect okBounds = dialog.Btn1->geometry();
    const scan::Result result = runPortScan(dialog);
    QCOMPARE(result.hits.size(), std::size_t(1));
    const Modbusinis settings = dialog.selectedSettings();
    QCOMPARE(settings.BaudRate, 19200);
    QCOMPARE(settings.Parity, QStringLiteral("E"));
    QCOMPARE(settings.InverterAddress, 1);
    QCOMPARE(dialog.Btn1->geometry(), okBounds);
    auto *progress = dialog.findChild<QProgressDialog *>(QStringLiteral("scanProgress"));
    QVERIFY(progress);
    QCOMPARE(progress->labelText(), QStringLiteral("found station 1 at 19200 8E1"));
    QVERIFY(!progress->isModal());
}

// A drive that answers half a try late: its answer arrives during the try
// at the next setting, which the dialog must not select.
void TestCommMonitor::dialogScanNeverSelectsAWrongSetting()
{
    sim::SimulatedDrive drive(m_profile, 1);
    const scan::Line own { 19200, 8, 'E', 1 };
    drive.setLineSettings({ own.baudRate, own.dataBits, own.parity, own.stopBits });
    portScanTimeout() = 30ms;
    // The delay is 1.5 times the try time-out at the drive's own line, so the answer lands halfway
    // into the next try. Example: a 40 ms try gives a 60 ms delay.
    drive.setReplyDelay(std::chrono::round<std::chrono::milliseconds>(
        1.5 * std::chrono::duration<double, std::milli>(scan::tryTimeout(own, portScanTimeout()))));
    QVERIFY(drive.start());
    PortSetDialog dialog;
    dialog.setPorts({ { drive.devicePath(), false, 0, 0, {}, QStringLiteral("pty") } });
    dialog.show();
    const scan::Result result = runPortScan(dialog);
    // Exactly one hit, at the drive's own settings, shows that the late answer is not credited to
    // the setting tried when it arrives.
    QCOMPARE(result.hits.size(), std::size_t(1));
    const Modbusinis settings = dialog.selectedSettings();
    QCOMPARE(settings.BaudRate, 19200);
    QCOMPARE(settings.Parity, QStringLiteral("E"));
    QCOMPARE(settings.InverterAddress, 1);
}

void TestCommMonitor::scanTriesAreMarkedAndCountedApart()
{
    m_monitor->show();
    QVERIFY(linkReadRegister(reg::Status).ok);
    // A scan of another line while the link runs: one try that answers,
    // one at a station that is not there.
    sim::SimulatedDrive other(m_profile, 5);
    QVERIFY(other.start());
    other.setDynamics(false);
    scan::Plan plan;
    plan.port = other.devicePath();
    plan.lines = { { 9600, 8, 'N', 1 } };
    plan.stations = { 4, 5 };
    plan.timeout = std::chrono::milliseconds(30);
    plan.firstOnly = true;
    const scan::Result result = scan::run(plan, nullptr, nullptr);
    QCOMPARE(result.hits.size(), std::size_t(1));
    m_monitor->takePending();

    const linetrace::LineCounters c = m_monitor->counters();
    // Scan traffic is traced but kept apart from the link's counters. Requests, answers and
    // time-outs count only the link's read, while scanTries counts tries plus confirmations.
    QCOMPARE(c.requests, 1u); // the link's own
    QCOMPARE(c.answers, 1u);
    QCOMPARE(c.timeouts, 0u);
    // The find was asked a second time before it was reported.
    QCOMPARE(result.confirmations, std::size_t(1));
    const std::size_t scanRequests = result.tries + result.confirmations;
    QCOMPARE(c.scanTries, std::uint64_t(scanRequests));
    TraceModel *model = m_monitor->model();
    int marked = 0;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QString meaning = model->index(i, TraceModel::MeaningColumn).data().toString();
        const bool scanTry = meaning.startsWith(QStringLiteral("scan try: "));
        QCOMPARE(scanTry, model->row(i).scanTry);
        marked += scanTry;
        if (scanTry)
            QCOMPARE(model->index(i, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkGray));
    }
    // Each scan request gives two rows whose meaning starts with scan try: and which are drawn in
    // dark gray, so the marked rows are twice the scan requests.
    QCOMPARE(marked, 2 * int(scanRequests));
    QVERIFY(m_monitor->countersLabel->text().contains(QStringLiteral("Scan tries %1").arg(scanRequests)));
}

void TestCommMonitor::escapeCloses()
{
    m_monitor->show();
    // The window must be active so the key reaches the table. Escape then closes the monitor and,
    // like close(), ends observation.
    QVERIFY(QTest::qWaitForWindowActive(m_monitor.get()));
    QTest::keyClick(m_monitor->table, Qt::Key_Escape);
    QVERIFY(!m_monitor->isVisible());
    QVERIFY(!linetrace::observed());
}

void TestCommMonitor::pausedRateLineSaysPaused_data()
{
    QTest::addColumn<bool>("paused");
    QTest::addColumn<QString>("rate");
    // When paused the rate line ends with paused instead of a number; with no traffic, a running
    // monitor shows 0.0.
    QTest::newRow("paused") << true << "Transactions/s paused";
    QTest::newRow("running") << false << "Transactions/s 0.0";
}

void TestCommMonitor::pausedRateLineSaysPaused()
{
    QFETCH(bool, paused);
    QFETCH(QString, rate);
    m_monitor->show();
    if (paused)
        m_monitor->pauseButton->click();
    m_monitor->takePending();
    QVERIFY2(m_monitor->countersLabel->text().endsWith(rate), qPrintable(m_monitor->countersLabel->text()));
    // countersText can be called without a monitor: with empty counters and a rate of 12.5 it ends
    // with 12.5 unless paused.
    QCOMPARE(CommMonitor::countersText({}, 12.5, paused).endsWith(paused ? rate : QStringLiteral("12.5")), true);
}

void TestCommMonitor::meaningHasTheWidth()
{
    m_monitor->show();
    // Waiting for exposure lets the layout set the column widths. The stretched meaning column
    // must fit the longest exception text in the table's font, and the error column must stay
    // under half its width.
    QVERIFY(QTest::qWaitForWindowExposed(m_monitor.get()));
    const QString longest = QStringLiteral("station 1 exception 11 gateway target device failed to respond");
    const int meaning = m_monitor->table->columnWidth(TraceModel::MeaningColumn);
    const int error = m_monitor->table->columnWidth(TraceModel::ErrorColumn);
    QVERIFY2(
        meaning >= m_monitor->table->fontMetrics().horizontalAdvance(longest), qPrintable(QString::number(meaning)));
    QVERIFY(error < meaning / 2);
    QCOMPARE(m_monitor->table->horizontalHeader()->sectionResizeMode(TraceModel::MeaningColumn), QHeaderView::Stretch);
}

// QTEST_MAIN creates the application object that the windows and dialogs here need.
QTEST_MAIN(TestCommMonitor)
#include "tst_comm_monitor.moc"
