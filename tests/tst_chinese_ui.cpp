// The Chinese UI: every text a user reads in the windows is Chinese, except
// the captions the drive tool has always shown in English.
#include "catalogue.h"
#include "comm_monitor.h"
#include "fault_names.h"
#include "fault_reading.h"
#include "fault_record_window.h"
#include "gui.h"
#include "gui_globals.h"
#include "gui_list.h"
#include "gui_setValue.h"
#include "gui_setform.h"
#include "line_decode.h"
#include "line_window.h"
#include "param_rows.h"
#include "port_scan.h"
#include "scan.h"
#include "trend_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <modbus/modbus.h>

#include <cerrno>

namespace {

// Captions that stay English in the Chinese UI, named one by one.
const QSet<QString> &englishCaptions()
{
    // Built once on first use. The set matches whole strings only, so a caption that adds any text
    // to one of these is still reported.
    static const QSet<QString> captions {
        QStringLiteral("EEPROM"), // parameter page
        QStringLiteral("ValueSet"), QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("clean up"),
        QStringLiteral("err"), QStringLiteral("Null"), // value editor
        QStringLiteral("Save"), QStringLiteral("open"), QStringLiteral("text file(*.ini) (*.txt)"),
        QStringLiteral("All files(*.*) (*)"), QStringLiteral("text file(*.ini)"),
        QStringLiteral("All files(*.*)"), // parameter files, with and without their patterns
        QStringLiteral("(10000=P0-14)"), // set-point hint of the control panel
        QStringLiteral("Byte"), QStringLiteral("None"), QStringLiteral("Odd"), QStringLiteral("Even"),
        QStringLiteral("XON/XOFF"), QStringLiteral("RTS/CTS"), QStringLiteral("DTR/DSR"), // port settings
        QStringLiteral("Exit or not?"), QStringLiteral("VORTELA"), QStringLiteral(" SERIES RS485 SOFTWARE"),
        QStringLiteral("RB650M SERIES RS485 SOFTWARE"), // main window
    };
    return captions;
}

// A text counts as English when every character is ASCII and at least one is a letter. Any
// non-ASCII character, such as a Chinese one, rules it out at once, and texts of only digits,
// spaces and symbols do not count. Example: 0x3000 = 3 counts because of the x, and 12.5 does not.
bool readsAsEnglish(const QString &text)
{
    bool letter = false;
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            return false;
        letter = letter || c.isLetter();
    }
    return letter;
}

bool excepted(const QString &text)
{
    // Example: 03#Inverter matches, while 3#Inverter and 103#Inverter do not.
    static const QRegularExpression station(QStringLiteral("^\\d\\d#Inverter$"));
    // A folder's path is shown as the system names it.
    static const QRegularExpression path(QStringLiteral("^/[^ ]*$"));
    // A text passes if it is a listed caption, one of offeredModels(), a two-digit station label,
    // or a path starting with / and holding no space.
    return englishCaptions().contains(text) || offeredModels().contains(text) || station.match(text).hasMatch()
        || path.match(text).hasMatch();
}

} // namespace

class TestChineseUi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowsShowNoEnglish_data();
    void windowsShowNoEnglish();
    void monitorLinesAreChinese_data();
    void monitorLinesAreChinese();
    void toolkitDialogsAreChinese();

private:
    // Every text a window shows: titles, captions, tooltips, list entries,
    // column headers and menu entries.
    static QStringList textsOf(QWidget *window);
    static void addText(QStringList &texts, const QString &text);
    MainForm *m_form = nullptr;
};

void TestChineseUi::addText(QStringList &texts, const QString &text)
{
    // Empty texts are dropped, so the later isEmpty check fails only when a window shows nothing
    // readable at all.
    if (!text.isEmpty())
        texts << text;
}

QStringList TestChineseUi::textsOf(QWidget *window)
{
    // Walks the window itself and every descendant. Titles count only for widgets that are
    // windows, while tooltips, captions, combo entries, column headers and action texts count for
    // all.
    QStringList texts;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    // The port combo of PortSetForm is left out whichever window is walked. A null PortSetForm
    // disables that skip.
    const auto *ports = static_cast<PortSetDialog *>(PortSetForm);
    for (QWidget *w : widgets) {
        if (ports && w == ports->combo1)
            continue; // the machine's port names
        if (w->isWindow())
            addText(texts, w->windowTitle());
        addText(texts, w->toolTip());
        if (auto *label = qobject_cast<QLabel *>(w))
            addText(texts, label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            addText(texts, button->text());
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            addText(texts, edit->placeholderText());
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            // continue skips the rest of the loop body, so this combo's actions are dropped along
            // with its items.
            if (w->objectName() == QLatin1String("lookInCombo"))
                continue; // the machine's folders
            for (int i = 0; i < combo->count(); ++i)
                addText(texts, combo->itemText(i));
        }
        if (auto *table = qobject_cast<QTableView *>(w)) {
            // Headers come from the model, so a table without a model adds nothing.
            for (int c = 0; table->model() && c < table->model()->columnCount(); ++c)
                addText(texts, table->model()->headerData(c, Qt::Horizontal).toString());
        }
        // Collects actions and one level of submenu entries; entries of deeper submenus are not
        // read.
        for (QAction *action : w->actions()) {
            addText(texts, action->text());
            if (action->menu()) {
                for (QAction *entry : action->menu()->actions())
                    addText(texts, entry->text());
            }
        }
    }
    return texts;
}

void TestChineseUi::initTestCase()
{
    // The language, version and toolkit translations are set before Gui_build_forms, so the forms
    // are built with them in place. The active profile is then chosen and named in cn before
    // Gui_list_update fills the parameter list.
    DRV_language = QStringLiteral("cn");
    DRV_version = QStringLiteral("DRV V2.25");
    QVERIFY(installToolkitTranslations());
    DRV_catalogue_init();
    m_form = Gui_build_forms();
    QVERIFY(DRV_choose_active(QStringLiteral("RB650M"), DRV_language));
    DRV_name_overlay(DRV_data_main, DRV_language);
    Gui_list_update();
}

void TestChineseUi::cleanupTestCase()
{
    delete m_form;
}

void TestChineseUi::windowsShowNoEnglish_data()
{
    QTest::addColumn<QString>("window");
    // Each name here is matched by windowsShowNoEnglish to decide which window or helper texts to
    // gather.
    for (const char *name : { "main window", "parameter page", "port settings", "value editor, number",
             "value editor, options", "communication monitor", "trend", "line", "transfer summary", "scan result",
             "fault record", "fault names" })
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestChineseUi::windowsShowNoEnglish()
{
    QFETCH(QString, window);
    QStringList texts;
    if (window == QLatin1String("main window")) {
        texts = textsOf(m_form);
    } else if (window == QLatin1String("parameter page")) {
        // Shows page 2 so the parameter list's window can be read, then returns to page 1 for the
        // later rows.
        Gui_page_SetVisitble(2);
        texts = textsOf(lv1->window());
        Gui_page_SetVisitble(1);
    } else if (window == QLatin1String("port settings")) {
        texts = textsOf(PortSetForm);
    } else if (window.startsWith(QLatin1String("value editor"))) {
        const bool options = window.endsWith(QLatin1String("options"));
        // Picks the first non-header row whose type fits: a Dec row for options, a 0.01 row for a
        // number. The search runs over tempData's size, and index stays -1 when nothing fits,
        // which fails the QVERIFY below.
        int index = -1;
        for (int i = 0; i < static_cast<int>(tempData.size()) && index < 0; ++i) {
            const DRV_code &row = (*DRV_data_main.DRV_code)[static_cast<std::size_t>(i)];
            if (!row.FirstMenu && (row.Types == QLatin1String("Dec")) == options
                && (options || row.Types == QLatin1String("0.01")))
                index = i;
        }
        QVERIFY(index >= 0);
        SetValue(index);
        texts = textsOf(ValueSetForm);
        // The title and the option texts are the parameter's own Chinese
        // names; the range line mixes numbers and the unit.
        closeValueEditor();
    } else if (window == QLatin1String("communication monitor")) {
        showCommMonitor();
        QWidget *monitor = nullptr;
        // The monitor is found among top-level widgets by its object name; if several matched, the
        // last one would be kept.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("CommMonitor"))
                monitor = w;
        }
        QVERIFY(monitor);
        texts = textsOf(monitor);
        auto *comm = static_cast<CommMonitor *>(monitor);
        // The counters line is read once paused and once running, so both wordings are checked.
        comm->setPaused(true);
        texts << comm->countersLabel->text();
        comm->setPaused(false);
        texts << comm->countersLabel->text();
        monitor->close();
    } else if (window == QLatin1String("trend")) {
        TrendWindow *trend = trendWindow();
        // Texts are read while paused, and the pause button is read again after resuming, so both
        // of its captions are checked.
        trend->setPaused(true);
        texts = textsOf(trend);
        trend->setPaused(false);
        texts << trend->pauseButton()->text();
    } else if (window == QLatin1String("line")) {
        LineWindow *line = lineWindow();
        texts = textsOf(line);
        // Typing 0 as the stations and applying it sets a state line to check. The helpers then
        // get a station-2 state that is silent, and after that fault 0 with status 1, 2 and 3.
        line->stationsEdit->setText(QStringLiteral("0"));
        line->applyTypedStations();
        texts << line->stateLabel->text();
        linewatch::StationState state;
        state.station = 2;
        texts << lineRunStateText(state);
        state.silent = true;
        texts << lineRunStateText(state);
        state.silent = false;
        state.fault = 0;
        for (std::uint16_t status : { 1, 2, 3 }) {
            state.status = status;
            texts << lineRunStateText(state) << lineFaultText(state);
        }
    } else if (window == QLatin1String("transfer summary")) {
        // written is done minus failed. Example: summary(DriveSilent, 3, 1, 1) gives written 2 and
        // retried 1.
        const auto summary = [](transfer::End end, int done, int failed, int retried = 0) {
            transfer::Job::Summary s;
            s.end = end;
            s.done = done;
            s.failed = failed;
            s.written = done - failed;
            s.retried = retried;
            s.message = QStringLiteral("/dev/ttyUSB0");
            return s;
        };
        // Each transfer kind and four different endings produce one summary text each.
        texts << listTransferSummaryText(transfer::Job::Kind::Download, summary(transfer::End::Completed, 526, 0), 526)
              << listTransferSummaryText(transfer::Job::Kind::Upload, summary(transfer::End::DriveSilent, 3, 1, 1), 9)
              << listTransferSummaryText(transfer::Job::Kind::Compare, summary(transfer::End::Cancelled, 3, 0), 9)
              << listTransferSummaryText(transfer::Job::Kind::Download, summary(transfer::End::PortGone, 3, 0), 9);
    } else if (window == QLatin1String("scan result")) {
        // A found result, a not-found result after five tries, and a cancelled result each give
        // one text.
        scan::Result found;
        found.hits.push_back({ 7, { 19200, 8, 'E', 1 }, 3 });
        scan::Result none;
        none.tries = 5;
        scan::Result cancelled;
        cancelled.cancelled = true;
        texts << portScanResultText(found) << portScanResultText(none) << portScanResultText(cancelled);
    } else if (window == QLatin1String("fault record")) {
        FaultRecordWindow *record = faultRecordWindow();
        // The spy is connected before showFaultRecordWindow, so a read that completes at once is
        // still caught; the wait allows up to 5 s.
        QSignalSpy read(record, &FaultRecordWindow::recordRead);
        showFaultRecordWindow();
        QVERIFY(read.wait(5000));
        texts = textsOf(record);
        // Row headers and every cell are added here, since textsOf reads only the column headers
        // of tables.
        for (int r = 0; r < record->table->rowCount(); ++r) {
            addText(texts, record->table->verticalHeaderItem(r)->text());
            for (int c = 0; c < record->table->columnCount(); ++c)
                addText(texts, record->table->item(r, c)->text());
        }
        record->close();
    } else if (window == QLatin1String("fault names")) {
        // Fault names and decoded values are produced with the active model's name and language,
        // without any window.
        for (std::uint16_t code : { 2, 17, 45, 99 })
            texts << faultrec::faultText(DRV_data_main.DRV_model_name, code, DRV_language);
        texts << faultrec::decodedText(
            faultrec::Quantity::DriveStatus, 1, QStringLiteral("1"), DRV_data_main.DRV_model_name, DRV_language)
              << faultrec::decodedText(faultrec::Quantity::InputTerminals, 0, QStringLiteral("0"),
                     DRV_data_main.DRV_model_name, DRV_language);
    }
    // An empty list would pass the English check without checking anything, so every row must
    // gather some text.
    QVERIFY(!texts.isEmpty());
    // One word for the drive: 变频器, as the drive's own tables say.
    for (const QString &text : texts)
        QVERIFY2(!text.contains(QStringLiteral("驱动器")), qPrintable(text));
    // Texts are collected rather than asserted one by one, so a failure lists every English text
    // at once, joined by |.
    QStringList english;
    for (const QString &text : texts) {
        if (readsAsEnglish(text) && !excepted(text))
            english << text;
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" | "))));
}

void TestChineseUi::monitorLinesAreChinese_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("error");
    // An empty meaning, as in the time-out row, skips the comparison of the answer line.
    QTest::addColumn<QString>("meaning"); // of the answer line
    QTest::newRow("status read") << QByteArray::fromHex("010330000001") << QByteArray::fromHex("0103020003") << 0
                                 << QStringLiteral("站号 1 0x3000 (运行状态) = 3");
    QTest::newRow("exception") << QByteArray::fromHex("0106F00E0000") << QByteArray::fromHex("018603") << EMBXILVAL
                               << QStringLiteral("站号 1 异常 3 非法数据值");
    QTest::newRow("time-out") << QByteArray::fromHex("010330000001") << QByteArray() << ETIMEDOUT << QString();
}

void TestChineseUi::monitorLinesAreChinese()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, answer);
    QFETCH(int, error);
    QFETCH(QString, meaning);
    linetrace::Exchange exchange;
    exchange.request.assign(request.begin(), request.end());
    exchange.request.insert(exchange.request.end(), { 0, 0 }); // CRC bytes
    // A time-out has no answer, so only the request gets bytes.
    if (!answer.isEmpty()) {
        exchange.answer.assign(answer.begin(), answer.end());
        exchange.answer.insert(exchange.answer.end(), { 0, 0 });
    }
    exchange.error = error;
    const std::vector<linetrace::TraceRow> rows = linetrace::rowsFor(exchange);
    // rows[0] is the request's line and rows[1] the answer's. For a time-out rows[1] still exists
    // and carries the error.
    QVERIFY(!readsAsEnglish(monitorMeaning(rows[0])));
    if (!meaning.isEmpty())
        QCOMPARE(monitorMeaning(rows[1]), meaning);
    if (error != 0)
        QVERIFY2(!readsAsEnglish(monitorError(rows[1])), qPrintable(monitorError(rows[1])));
    exchange.scanTry = true;
    // Marking the exchange as a scan try prefixes the request line's meaning.
    QVERIFY(monitorMeaning(linetrace::rowsFor(exchange)[0]).startsWith(QStringLiteral("扫描尝试")));
}

void TestChineseUi::toolkitDialogsAreChinese()
{
    // Checks the toolkit's own wording: standard button texts with their & mnemonics removed, and
    // the labels of the file dialog.
    QMessageBox box(
        QMessageBox::Question, QString(), QStringLiteral("Exit or not?"), QMessageBox::Yes | QMessageBox::No);
    for (QAbstractButton *button : box.buttons())
        QVERIFY2(!readsAsEnglish(button->text().remove(QLatin1Char('&'))), qPrintable(button->text()));
    QFileDialog dialog(nullptr, QStringLiteral("open"));
    // Set before the labels are read, so the toolkit's own dialog and its QLabel children are what
    // is checked.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList english;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (readsAsEnglish(label->text()))
            english << label->text();
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" | "))));
}

// QTEST_MAIN creates the application object that the widgets here need.
QTEST_MAIN(TestChineseUi)
#include "tst_chinese_ui.moc"
