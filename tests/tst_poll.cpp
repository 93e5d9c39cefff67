// The polling task, driven cycle by cycle against a simulated drive.
#include "tst_link_fixture.h"
#include "tst_poll_fixture.h"

#include "poll_task.h"

#include "master.h"

#include <QtTest>

#include <modbus/modbus.h>

using namespace std::chrono_literals;

namespace {

// Reduces the simulated drive's request log to its register addresses, in the order sent, so a
// whole cycle's traffic can be compared as one list.
std::vector<std::uint16_t> addresses(const std::vector<sim::Request> &requests)
{
    std::vector<std::uint16_t> out;
    for (const sim::Request &r : requests)
        out.push_back(r.address);
    return out;
}

// Copies all kSlotCount indexes into the UI state the poll task reads; kSlotNoSelection and
// kSlotNoComboBox pass through as they are, and index 0 selects the monitor that is never read.
void selectSlots(PollUiState &ui, std::array<int, kSlotCount> indexes)
{
    for (int i = 0; i < kSlotCount; ++i)
        ui.slotIndex[std::size_t(i)] = indexes[std::size_t(i)];
}

} // namespace

// Registering the read list as a metatype lets it be a QTest data column that monitorReadsFewest
// can fetch.
Q_DECLARE_METATYPE(std::vector<MonitorRead>)

class TestPoll : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void lampNames();
    void formatMonitorValue_data();
    void formatMonitorValue();
    void startStepsAndTrafficOrder();
    void startStepsWithoutProfileWriteNothing();
    void statusLamps_data();
    void statusLamps();
    void faultLampAndLine();
    void frequencyToKnobAndSpeed();
    void bytesBehindAnswersCostNoRead_data();
    void bytesBehindAnswersCostNoRead();
    void doubledAnswersShowNoWrongValue();
    void failedSlotReadIsReported();
    void driveSwitchedOffAndOnAgain();
    void driveSwitchedOffDuringTheSlots();
    void hiddenPagePollsOnlyTheStatus();
    void slotShowsOnlyChanges();
    void slotAtFirstMonitorIsNeverRead();
    void slotSelectionsOutsideTheList_data();
    void slotSelectionsOutsideTheList();
    void newSelectionWithSameValueKeepsText();
    void profileTakenOncePerCycle();
    void monitorReadsFewest_data();
    void monitorReadsFewest();
    void driveRefusingBlocksGetsSingleReads();

private:
    // Taken once from the fixture and made active again in every init, because some tests switch
    // the active profile.
    DRV_data m_profile;
    // A new drive per test, so register values, faults, answer faults and the request log never
    // carry over; cleanup destroys it.
    std::unique_ptr<sim::SimulatedDrive> m_drive;
    // Made last in init, so log lines from opening the link are not caught; reset in cleanup
    // before the drive goes.
    std::unique_ptr<LogCatcher> m_log;
    // Lives across tests; init drains it so each test compares only its own reports.
    RecordingView m_view;
    // Slot selections and page visibility given to each PollTask; init resets the page to visible
    // and every slot to index 0.
    PollUiState m_ui;
};

void TestPoll::initTestCase()
{
    fixture::shortenTimings();
    m_profile = fixture::profile();
}

void TestPoll::init()
{
    setActiveProfile(m_profile);
    m_drive = std::make_unique<sim::SimulatedDrive>(m_profile, 1);
    QVERIFY(m_drive->start());
    m_drive->setDynamics(false);
    // Points the link settings at this drive's device; modbusinit returns its error text in the
    // second member, empty when the link opened.
    Modbusini = fixture::settingsFor(m_drive->devicePath());
    const auto opened = modbusinit();
    QVERIFY2(opened.second.isEmpty(), qPrintable(opened.second));
    m_ui.controlPanelVisible = true;
    selectSlots(m_ui, { 0, 0, 0, 0, 0, 0 });
    // Drops reports left over from the previous test.
    m_view.take();
    m_log = std::make_unique<LogCatcher>();
}

void TestPoll::cleanup()
{
    m_log.reset();
    m_drive.reset();
}

void TestPoll::lampNames()
{
    QCOMPARE(lampName(Lamp::RUN), QStringLiteral("RUN"));
    QCOMPARE(lampName(Lamp::F_R), QStringLiteral("F_R"));
    QCOMPARE(lampName(Lamp::ERR), QStringLiteral("ERR"));
    QCOMPARE(lampName(Lamp::STOP), QStringLiteral("STOP"));
    QCOMPARE(lampName(Lamp::COM), QStringLiteral("COM"));
    QCOMPARE(lampName(Lamp::Connect), QStringLiteral("Connect"));
}

void TestPoll::formatMonitorValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("text");
    // The style string sets the decimals: 123 with "0.1" gives 12.3, 65535 with "0.01" gives
    // 655.35; an empty or unknown style prints the raw value unsigned.
    QTest::newRow("0.1") << 123 << "0.1"
                         << "12.3";
    QTest::newRow("0.01 below 1") << 5 << "0.01"
                                  << "0.05";
    QTest::newRow("0.01 largest") << 65535 << "0.01"
                                  << "655.35";
    QTest::newRow("0.001") << 1500 << "0.001"
                           << "1.500";
    QTest::newRow("0.0001") << 7 << "0.0001"
                            << "0.0007";
    QTest::newRow("integer unsigned") << 65535 << ""
                                      << "65535";
    QTest::newRow("unknown style") << 42 << "x"
                                   << "42";
}

void TestPoll::formatMonitorValue()
{
    QFETCH(int, value);
    QFETCH(QString, style);
    QFETCH(QString, text);
    // The cast to quint16 lets 65535 reach the formatter with its full range.
    QCOMPARE(::formatMonitorValue(quint16(value), style), text);
}

void TestPoll::startStepsAndTrafficOrder()
{
    // Status 3 is the stopped state, so the start steps light STOP and clear RUN and F_R; slots
    // pick indexes 3, 0, none, 5, 1 and 2.
    m_drive->setRegisterValue(reg::Status, 3);
    selectSlots(m_ui, { 3, 0, kSlotNoSelection, 5, 1, 2 });
    PollTask task(&m_view, m_ui);
    task.runStartSteps();
    QCOMPARE(m_view.take(), (QStringList { "lamp STOP on", "lamp RUN off", "lamp F_R off" }));
    auto requests = m_drive->requests();
    // The start steps send exactly two single-register writes (function 0x06): 2 to 0x0004, then 7
    // to 0x0006.
    QCOMPARE(requests.size(), std::size_t(2));
    QCOMPARE(requests[0].function, 0x06);
    QCOMPARE(requests[0].address, 0x0004);
    QCOMPARE(requests[0].value, 2);
    QCOMPARE(requests[1].address, 0x0006);
    QCOMPARE(requests[1].value, 7);
    // Cleared so the cycle's traffic is compared without the start writes.
    m_drive->clearRequests();

    // Order of a cycle: status at 0x3000, fault at 0x8000, the profile's frequency register 0x1002
    // twice, then the slot monitors; slot indexes 3, 5, 1 and 2 name the registers below.
    task.runCycle();
    // The slots' registers 0x1003, 0x1007, 0x1001 and 0x1002 in two reads:
    // the model has no 0x1004.
    QCOMPARE(addresses(m_drive->requests()),
        (std::vector<std::uint16_t> { 0x3000, 0x8000, 0x1002, 0x1002, 0x1001, 0x1007 }));
    // Every request is a holding-register read (0x03) whose value field is the register count:
    // 0x1001 with 3 covers 0x1001 to 0x1003, and 0x1007 goes alone.
    std::vector<std::uint16_t> counts;
    for (const sim::Request &r : m_drive->requests()) {
        QCOMPARE(r.function, 0x03);
        counts.push_back(r.value);
    }
    QCOMPARE(counts, (std::vector<std::uint16_t> { 1, 1, 1, 1, 3, 1 }));
}

void TestPoll::startStepsWithoutProfileWriteNothing()
{
    // An empty profile leaves the start steps with nothing to write: no request goes out and the
    // reason is logged.
    setActiveProfile(DRV_data {});
    PollTask task(&m_view, m_ui);
    task.runStartSteps();
    QVERIFY(m_drive->requests().empty());
    QCOMPARE(m_log->take(), QStringList { "no active drive profile: source parameters not written" });
}

void TestPoll::statusLamps_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<QString>("run");
    QTest::addColumn<QString>("reverse");
    // Only 1 and 3 have their own lamp pattern; every other value tried here (0, 2 and 4) lights
    // RUN and F_R like reverse.
    QTest::newRow("3 stopped") << 3 << "on"
                               << "off"
                               << "off";
    QTest::newRow("1 forward") << 1 << "off"
                               << "on"
                               << "off";
    QTest::newRow("2 reverse") << 2 << "off"
                               << "on"
                               << "on";
    QTest::newRow("0 shows as reverse") << 0 << "off"
                                        << "on"
                                        << "on";
    QTest::newRow("4 shows as reverse") << 4 << "off"
                                        << "on"
                                        << "on";
}

void TestPoll::statusLamps()
{
    QFETCH(int, status);
    QFETCH(QString, stop);
    QFETCH(QString, run);
    QFETCH(QString, reverse);
    m_drive->setRegisterValue(reg::Status, quint16(status));
    PollTask task(&m_view, m_ui);
    task.runCycle();
    const QStringList calls = m_view.take();
    // Compares the last report of each lamp in the cycle; COM and Connect are on because the drive
    // answered.
    QCOMPARE(RecordingView::lastLamp(calls, "STOP"), stop);
    QCOMPARE(RecordingView::lastLamp(calls, "RUN"), run);
    QCOMPARE(RecordingView::lastLamp(calls, "F_R"), reverse);
    QCOMPARE(RecordingView::lastLamp(calls, "COM"), QStringLiteral("on"));
    QCOMPARE(RecordingView::lastLamp(calls, "Connect"), QStringLiteral("on"));
}

void TestPoll::faultLampAndLine()
{
    // Frequency 0 makes every cycle log "[0]" after the fault line.
    m_drive->setRegisterValue(0x1002, 0);
    PollTask task(&m_view, m_ui);
    // The fault is set after the task exists; each cycle logs the fault line with code 17 and then
    // the frequency, so two cycles give four lines.
    m_drive->setFault(17);
    task.runCycle();
    task.runCycle();
    QCOMPARE(RecordingView::lastLamp(m_view.take(), "ERR"), QStringLiteral("on"));
    QCOMPARE(m_log->take(), (QStringList { "0x8000错误代码为： 17", "[0]", "0x8000错误代码为： 17", "[0]" }));
    // With the fault cleared the ERR lamp goes off and the cycle logs only the frequency.
    m_drive->setFault(0);
    task.runCycle();
    QCOMPARE(RecordingView::lastLamp(m_view.take(), "ERR"), QStringLiteral("off"));
    QCOMPARE(m_log->take(), QStringList { "[0]" });
}

void TestPoll::frequencyToKnobAndSpeed()
{
    // Raw 5000 shows on the knob divided by 100 (50.00) and on the speed gauge unchanged; the knob
    // comes first and the log holds "[5000]".
    m_drive->setRegisterValue(0x1002, 5000);
    PollTask task(&m_view, m_ui);
    task.runCycle();
    const QStringList calls = m_view.take();
    QVERIFY(calls.contains("knob 50.00"));
    QVERIFY(calls.contains("speed 5000"));
    QVERIFY(calls.indexOf("knob 50.00") < calls.indexOf("speed 5000"));
    QCOMPARE(m_log->take(), QStringList { "[5000]" });
}

void TestPoll::bytesBehindAnswersCostNoRead_data()
{
    QTest::addColumn<sim::AnswerFault>("fault");
    QTest::addColumn<bool>("anotherDevice"); // a whole frame behind the answer
    QTest::addColumn<bool>("shown"); // the round's values are sure
    // A copy of the answer and a second valid frame both bring the other-talker note; only the
    // second valid frame keeps the round's values from the view.
    QTest::newRow("noise byte") << sim::AnswerFault::TrailingByte << false << true;
    QTest::newRow("answer twice") << sim::AnswerFault::Twice << true << true;
    QTest::newRow("second valid frame") << sim::AnswerFault::SecondFrame << true << false;
}

// A drive that puts something behind every answer: no read fails. A noise
// byte or a copy of the answer leaves the values sure, and lamps, knob,
// gauge and slots show the drive's own values. A frame with other values
// could be the true answer to a read that took another frame for its own:
// nothing of such a round is shown, until the line is clean again.
void TestPoll::bytesBehindAnswersCostNoRead()
{
    QFETCH(sim::AnswerFault, fault);
    QFETCH(bool, anotherDevice);
    QFETCH(bool, shown);
    m_drive->setRegisterValue(reg::Status, reg::StatusStopped);
    m_drive->setRegisterValue(0x1002, 5000);
    // Slot 0 on index 3 reads 0x1003, and 5400 in style 0.1 shows as "540.0".
    m_drive->setRegisterValue(0x1003, 5400);
    selectSlots(m_ui, { 3, 0, 0, 0, 0, 0 });
    m_drive->setAnswerFault(fault);
    PollTask task(&m_view, m_ui);
    task.runCycle();
    task.runCycle();
    QStringList calls = m_view.take();
    if (!shown) {
        // The second-frame case shows nothing in either cycle and notes the other talker once.
        QCOMPARE(calls, QStringList {});
        QCOMPARE(m_log->take().filter(ModbusMaster::otherTalkerText()).size(), 1);
        m_drive->setAnswerFault(sim::AnswerFault::None);
        task.runCycle(); // the frame behind the last answer of the round before
        task.runCycle();
        calls = m_view.take();
        m_log->take();
    }
    QCOMPARE(RecordingView::lastLamp(calls, "STOP"), QStringLiteral("on"));
    QCOMPARE(RecordingView::lastLamp(calls, "RUN"), QStringLiteral("off"));
    QCOMPARE(RecordingView::lastLamp(calls, "F_R"), QStringLiteral("off"));
    QCOMPARE(RecordingView::lastLamp(calls, "ERR"), QStringLiteral("off"));
    QVERIFY(!calls.filter(QStringLiteral("knob")).isEmpty());
    for (const QString &call : calls.filter(QStringLiteral("knob")))
        QCOMPARE(call, QStringLiteral("knob 50.00"));
    for (const QString &call : calls.filter(QStringLiteral("speed")))
        QCOMPARE(call, QStringLiteral("speed 5000"));
    // A slot is drawn only when its value changes, so two shown cycles still give one slot line.
    QCOMPARE(calls.filter(QStringLiteral("slot")), QStringList { "slot 0 540.0" });
    if (!shown)
        return;
    // One knob report per cycle, both with the drive's value.
    QCOMPARE(calls.filter(QStringLiteral("knob")).size(), 2);
    QStringList expectedLog { "[5000]", "[5000]" };
    if (anotherDevice) // said once, at the first frame behind an answer
        expectedLog.prepend(ModbusMaster::otherTalkerText());
    QCOMPARE(m_log->take(), expectedLog);
}

// Every answer comes again 5 ms later (two drives at one station, or a
// repeating converter): the copy arrives while the next request is still
// going out and is never shown as that request's value. The lamps keep
// the drive's state, the knob, gauge and slot show the drive's values or
// the link's loss, and the link counts the copies and says so once.
void TestPoll::doubledAnswersShowNoWrongValue()
{
    m_drive->setRegisterValue(reg::Status, reg::StatusForward);
    // Every register holds a distinct value, so a copy taken as the answer to another request
    // would show a number the checks below reject.
    m_drive->setRegisterValue(reg::Fault, 55898);
    m_drive->setRegisterValue(0x1002, 19032);
    m_drive->setRegisterValue(0x1003, 5400);
    selectSlots(m_ui, { 3, 0, 0, 0, 0, 0 });
    // Each answer is sent a second time 5000 microseconds after the first.
    m_drive->setRepeatAnswer(std::chrono::microseconds(5000));
    PollTask task(&m_view, m_ui);
    for (int i = 0; i < 8; ++i)
        task.runCycle();
    const QStringList calls = m_view.take();
    QVERIFY(!calls.contains(QStringLiteral("lamp RUN off")));
    QVERIFY(!calls.contains(QStringLiteral("lamp F_R on")));
    QVERIFY(!calls.contains(QStringLiteral("lamp STOP on")));
    for (const QString &call : calls.filter(QStringLiteral("knob")))
        QVERIFY2(call == QLatin1String("knob 190.32") || call == QLatin1String("knob 0.00"), qPrintable(call));
    for (const QString &call : calls.filter(QStringLiteral("speed")))
        QVERIFY2(call == QLatin1String("speed 19032") || call == QLatin1String("speed 0"), qPrintable(call));
    for (const QString &call : calls.filter(QStringLiteral("slot")))
        QCOMPARE(call, QStringLiteral("slot 0 540.0"));
    // The link counts the copies while the log carries the note only once.
    QVERIFY(client()->otherTalkerCount() > 0);
    QCOMPARE(m_log->take().filter(ModbusMaster::otherTalkerText()).size(), 1);
}

namespace {

class FailureRecordingView final : public RecordingView {
public:
    // Keeps the slot number of each failed read, in place of a text line.
    void slotReadFailed(int slot) override { failed << slot; }
    QList<int> failed;
};

} // namespace

// A monitor register the drive lacks: the slot keeps its text, and the
// view hears of the failed read (a record leaves that cell empty).
void TestPoll::failedSlotReadIsReported()
{
    DRV_data profile = m_profile;
    // The display list is copied into a new shared list before the entry is appended, so the
    // fixture profile's list is left unchanged.
    auto monitors = std::make_shared<DRV_display_list>(*profile.DRV_display);
    monitors->push_back({ QStringLiteral("Missing"), 0x7777, QString(), 0 });
    profile.DRV_display = monitors;
    setActiveProfile(profile);
    // Slot 1 selects the appended last entry at 0x7777; slot 0 reads 0x1003.
    selectSlots(m_ui, { 3, int(monitors->size()) - 1, 0, 0, 0, 0 });
    m_drive->setRegisterValue(0x1003, 5400);
    FailureRecordingView view;
    PollTask task(&view, m_ui);
    task.runCycle();
    task.runCycle();
    // Slot 1 fails once per cycle and never gets text, while slot 0 is drawn once.
    QCOMPARE(view.failed, (QList<int> { 1, 1 }));
    QCOMPARE(view.take().filter(QStringLiteral("slot")), QStringList { "slot 0 540.0" });
    // Makes the fixture profile active again.
    setActiveProfile(m_profile);
}

void TestPoll::driveSwitchedOffAndOnAgain()
{
    m_drive->setRegisterValue(reg::Status, 1);
    m_drive->setRegisterValue(0x1002, 3000);
    selectSlots(m_ui, { 3, 0, 0, 0, 0, 0 });
    PollTask task(&m_view, m_ui);
    task.runCycle();
    // The first, answered cycle lights the lamps; its reports and log are dropped so only the
    // change is compared.
    m_view.take();
    m_log->take();

    m_drive->setSilent(true);
    task.runCycle();
    const QStringList off = m_view.take();
    // A silent drive gives this exact off state: COM and Connect off, knob and gauge at zero, and
    // libmodbus's timeout text logged once.
    QCOMPARE(off, (QStringList { "lamp COM off", "lamp Connect off", "knob 0.00", "speed 0" }));
    QCOMPARE(m_log->take(), QStringList { QString::fromLocal8Bit(modbus_strerror(ETIMEDOUT)) });

    m_drive->setSilent(false);
    task.runCycle();
    const QStringList on = m_view.take();
    QCOMPARE(RecordingView::lastLamp(on, "COM"), QStringLiteral("on"));
    QCOMPARE(RecordingView::lastLamp(on, "Connect"), QStringLiteral("on"));
    QCOMPARE(RecordingView::lastLamp(on, "RUN"), QStringLiteral("on"));
    // 3000 shows as 30.00 once the drive answers again.
    QVERIFY(on.contains("knob 30.00"));
}

void TestPoll::driveSwitchedOffDuringTheSlots()
{
    m_drive->setRegisterValue(reg::Status, 1);
    m_drive->setRegisterValue(0x1003, 5400);
    m_drive->setRegisterValue(0x1005, 52);
    // Slots 1 and 2 both select index 4 (0x1005).
    selectSlots(m_ui, { 3, 4, 4, 0, 0, 0 });
    PollTask task(&m_view, m_ui);
    m_drive->switchOffAfter(5); // status, fault, frequency twice, slot 0
    task.runCycle();
    const QString timeout = QString::fromLocal8Bit(modbus_strerror(ETIMEDOUT));
    // The answered frequency read logs "[0]"; the reads after the switch-off log the timeout text
    // twice in this cycle.
    QCOMPARE(m_log->take(), (QStringList { "[0]", timeout, timeout }));
    const QStringList calls = m_view.take();
    QCOMPARE(calls.filter("slot "), QStringList { "slot 0 540.0" });
    // A failure among the slot reads leaves COM on; the next cycle's status read fails and brings
    // the full off state with a single timeout line.
    QCOMPARE(RecordingView::lastLamp(calls, "COM"), QStringLiteral("on"));

    task.runCycle();
    QCOMPARE(m_view.take(), (QStringList { "lamp COM off", "lamp Connect off", "knob 0.00", "speed 0" }));
    QCOMPARE(m_log->take(), QStringList { timeout });
}

void TestPoll::hiddenPagePollsOnlyTheStatus()
{
    m_drive->setFault(17);
    m_drive->setRegisterValue(0x1002, 5000);
    selectSlots(m_ui, { 3, 4, 5, 0, 0, 0 });
    // With the page hidden, the fault and frequency set above are not read at all.
    m_ui.controlPanelVisible = false;
    PollTask task(&m_view, m_ui);
    task.runCycle();
    QCOMPARE(addresses(m_drive->requests()), std::vector<std::uint16_t> { 0x3000 });
    const QStringList calls = m_view.take();
    QCOMPARE(RecordingView::lastLamp(calls, "Connect"), QStringLiteral("on"));
    // ERR is never reported because the fault register is not read.
    QCOMPARE(RecordingView::lastLamp(calls, "ERR"), QString());
    QVERIFY(!calls.join(' ').contains("knob") && !calls.join(' ').contains("slot"));

    m_drive->setSilent(true);
    task.runCycle();
    // Connect still follows the link while the page is hidden.
    QCOMPARE(RecordingView::lastLamp(m_view.take(), "Connect"), QStringLiteral("off"));
}

void TestPoll::slotShowsOnlyChanges()
{
    selectSlots(m_ui, { 0, 0, 3, 0, 0, 0 }); // slot 2: bus voltage, style 0.1
    PollTask task(&m_view, m_ui);
    auto slotCalls = [this] {
        QStringList calls = m_view.take();
        return calls.filter(QStringLiteral("slot "));
    };
    m_drive->setRegisterValue(0x1003, 0);
    task.runCycle();
    QCOMPARE(slotCalls(), QStringList {}); // 0 equals the initial value
    m_drive->setRegisterValue(0x1003, 12);
    task.runCycle();
    QCOMPARE(slotCalls(), QStringList { "slot 2 1.2" });
    task.runCycle();
    QCOMPARE(slotCalls(), QStringList {}); // steady values are not redrawn
    m_drive->setRegisterValue(0x1003, 0);
    task.runCycle();
    QCOMPARE(slotCalls(), QStringList { "slot 2 0.0" });
}

void TestPoll::slotAtFirstMonitorIsNeverRead()
{
    selectSlots(m_ui, { 0, 0, 0, 0, 0, 0 });
    PollTask task(&m_view, m_ui);
    task.runCycle();
    // Index 0 costs no read: only the four fixed reads go out.
    QCOMPARE(addresses(m_drive->requests()), (std::vector<std::uint16_t> { 0x3000, 0x8000, 0x1002, 0x1002 }));
    QVERIFY(m_view.take().filter("slot ").isEmpty());
}

void TestPoll::slotSelectionsOutsideTheList_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("lines");
    // Each selection outside the list is skipped with its own log line after the frequency line;
    // nothing selected adds no line.
    QTest::newRow("no combo box") << kSlotNoComboBox << QStringList { "[0]", "指针为空 4" };
    QTest::newRow("beyond the list") << 7 << QStringList { "[0]", "数据长度不匹配跳过" };
    QTest::newRow("nothing selected") << kSlotNoSelection << QStringList { "[0]" };
}

void TestPoll::slotSelectionsOutsideTheList()
{
    QFETCH(int, index);
    QFETCH(QStringList, lines);
    selectSlots(m_ui, { 0, 0, 0, 0, index, 0 });
    PollTask task(&m_view, m_ui);
    task.runCycle();
    QCOMPARE(m_log->take(), lines);
    // Four requests means no slot read was sent for the bad selection.
    QCOMPARE(m_drive->requests().size(), std::size_t(4));
}

void TestPoll::newSelectionWithSameValueKeepsText()
{
    // Both monitors hold raw 50, which shows as "5.0" in style 0.1.
    m_drive->setRegisterValue(0x1003, 50);
    m_drive->setRegisterValue(0x1005, 50);
    selectSlots(m_ui, { 3, 0, 0, 0, 0, 0 });
    PollTask task(&m_view, m_ui);
    task.runCycle();
    QCOMPARE(m_view.take().filter("slot "), QStringList { "slot 0 5.0" });
    selectSlots(m_ui, { 4, 0, 0, 0, 0, 0 }); // output current, same raw value
    task.runCycle();
    // Slot text is compared by raw value, so selecting another monitor with the same raw value
    // leaves "5.0" standing.
    QCOMPARE(m_view.take().filter("slot "), QStringList {});
    m_drive->setRegisterValue(0x1005, 51);
    task.runCycle();
    // 51 in style 0.1 gives "5.1".
    QCOMPARE(m_view.take().filter("slot "), QStringList { "slot 0 5.1" });
}

void TestPoll::profileTakenOncePerCycle()
{
    DRV_data other = m_profile;
    // The other profile moves the frequency register to 0x1001 and is made active after the task
    // was built.
    other.DRV_RUN_HZ = 0x1001;
    PollTask task(&m_view, m_ui);
    setActiveProfile(other);
    task.runCycle();
    // Both frequency reads go to 0x1001: the cycle uses the profile active when it runs, the same
    // one for both reads.
    QCOMPARE(addresses(m_drive->requests()), (std::vector<std::uint16_t> { 0x3000, 0x8000, 0x1001, 0x1001 }));
}

using Reads = std::vector<MonitorRead>;

void TestPoll::monitorReadsFewest_data()
{
    // The fixture's monitor table: 0x1001 0x1002 0x1003 0x1005 0x1007 0x1014.
    QTest::addColumn<std::vector<std::uint16_t>>("wanted");
    QTest::addColumn<bool>("single");
    QTest::addColumn<Reads>("reads");
    using W = std::vector<std::uint16_t>;
    // Wanted registers are sorted, repeats dropped and runs of neighbouring table entries merged:
    // 0x1001, 0x1002, 0x1003 become one read of 3 at 0x1001.
    QTest::newRow("a run") << W { 0x1003, 0x1001, 0x1002 } << false << Reads { { 0x1001, 3 } };
    QTest::newRow("repeats read once") << W { 0x1002, 0x1002, 0x1001, 0x1002 } << false << Reads { { 0x1001, 2 } };
    QTest::newRow("not across a register the model lacks")
        << W { 0x1003, 0x1005, 0x1007 } << false << Reads { { 0x1003, 1 }, { 0x1005, 1 }, { 0x1007, 1 } };
    QTest::newRow("one register") << W { 0x1014 } << false << Reads { { 0x1014, 1 } };
    QTest::newRow("nothing") << W {} << false << Reads {};
    // With single set, each distinct register gets its own read, in ascending order.
    QTest::newRow("one at a time") << W { 0x1003, 0x1001, 0x1002, 0x1001 } << true
                                   << Reads { { 0x1001, 1 }, { 0x1002, 1 }, { 0x1003, 1 } };
}

void TestPoll::monitorReadsFewest()
{
    QFETCH(std::vector<std::uint16_t>, wanted);
    QFETCH(bool, single);
    QFETCH(Reads, reads);
    // Planned against the fixture profile's display table.
    QCOMPARE(monitorReads(wanted, *m_profile.DRV_display, single), reads);
}

// A drive that answers reads of one register only: the refused block is
// read again one register at a time, the slots show their values, and
// the next cycles ask one register per request from the start.
void TestPoll::driveRefusingBlocksGetsSingleReads()
{
    // The drive answers only reads of one register.
    m_drive->setMaxBlock(1);
    m_drive->setRegisterValue(0x1001, 1234);
    m_drive->setRegisterValue(0x1003, 5400);
    selectSlots(m_ui, { 1, 3, 2, 0, 0, 0 });
    PollTask task(&m_view, m_ui);
    task.runCycle();
    // The block read of 3 at 0x1001 is refused, then 0x1001, 0x1002 and 0x1003 are read one at a
    // time.
    QCOMPARE(addresses(m_drive->requests()),
        (std::vector<std::uint16_t> { 0x3000, 0x8000, 0x1002, 0x1002, 0x1001, 0x1001, 0x1002, 0x1003 }));
    // Slot 0 shows 0x1001 (1234 as 12.34) and slot 1 shows 0x1003; slot 2 reads 0x1002, still 0,
    // so it is not drawn.
    QCOMPARE(m_view.take().filter(QStringLiteral("slot")), (QStringList { "slot 0 12.34", "slot 1 540.0" }));
    QCOMPARE(m_log->take().filter(QStringLiteral("refused")).size(), 1);
    m_drive->clearRequests();
    m_drive->setRegisterValue(0x1002, 2500);
    // The next cycle asks single registers from the start, so no refusal is logged; only slot 2
    // changes, 2500 shown as 25.00.
    task.runCycle();
    QCOMPARE(addresses(m_drive->requests()),
        (std::vector<std::uint16_t> { 0x3000, 0x8000, 0x1002, 0x1002, 0x1001, 0x1002, 0x1003 }));
    QCOMPARE(m_view.take().filter(QStringLiteral("slot")), QStringList { "slot 2 25.00" });
    QVERIFY(m_log->take().filter(QStringLiteral("refused")).isEmpty());
}

QTEST_GUILESS_MAIN(TestPoll)
#include "tst_poll.moc"
