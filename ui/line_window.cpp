/*
 * Shows a table of the stations on the link's line, one row per station that programLineWatch
 * watches, with run state, fault and frequency. The stations come from the typed box, from the
 * active drive on first show, or from a scan of stations 1 to 32 that runs on a worker thread
 * while the link is closed. The watch's changed handler is called by the polling task; it posts at
 * most one queued refresh at a time through a shared flag, and showStates then rewrites the cells
 * in place. Showing the window starts the watch, while hiding or destroying it clears the watch. A
 * double-click drives the port settings dialog to make that station the active drive, and
 * lineWindow creates the single window when it is needed.
 */
#include "line_window.h"

#include "gui_globals.h"
#include "gui_setform.h"
#include "master.h"
#include "modbus.h"
#include "port_scan.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <thread>

namespace {

// A QPointer turns null when the window is deleted, so lineWindow then builds a new one.
QPointer<LineWindow> theWindow;

// The station addresses the port settings dialog offers.
constexpr int kLowestStation = 1;
// The range is enforced by applyTypedStations and walked by scanLine.
constexpr int kHighestStation = 32;

QString dash()
{
    // Shown for a value once a refusal has been recorded, while "…" marks a value not read yet.
    return QStringLiteral("—");
}

std::vector<std::uint8_t> stationsOf(const scan::Result &result)
{
    std::vector<std::uint8_t> stations;
    for (const scan::Hit &hit : result.hits)
        stations.push_back(hit.station);
    // A station can appear in several hits; sorting and unique leave each station once, in
    // ascending order (5, 2, 5 gives 2, 5).
    std::sort(stations.begin(), stations.end());
    stations.erase(std::unique(stations.begin(), stations.end()), stations.end());
    return stations;
}

// The item of a cell, made once: a refill changes it in place, so that a
// click or a selection in progress is not lost to the polling task's news.
QTableWidgetItem *cellAt(QTableWidget *table, int row, int column, Qt::Alignment alignment)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(alignment | Qt::AlignVCenter);
        // The flags leave out ItemIsEditable, so cells can be selected but never edited.
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table->setItem(row, column, item);
    }
    return item;
}

} // namespace

std::chrono::milliseconds &lineScanTimeout()
{
    // A static, so it starts from scan::Plan's default, and a change made through the returned
    // reference lasts for the whole run.
    static std::chrono::milliseconds timeout = scan::Plan().timeout;
    return timeout;
}

QString lineStationsText(const std::vector<std::uint8_t> &stations)
{
    QStringList parts;
    for (std::uint8_t station : stations)
        parts << QString::number(station);
    // Example: {1, 2, 5} gives "1,2,5"; an empty list gives "".
    return parts.join(QLatin1Char(','));
}

QString lineRunStateText(const linewatch::StationState &state)
{
    // Checked in this order: silence first, then an unread status, then Stopped and Forward; any
    // other status value shows as Reverse.
    if (state.silent)
        return uiText("no answer", "无应答");
    if (!state.status)
        return state.refusal.isEmpty() ? QStringLiteral("…") : dash();
    if (*state.status == reg::StatusStopped)
        return uiText("Stopped", "停止");
    return *state.status == reg::StatusForward ? uiText("Forward", "正转运行") : uiText("Reverse", "反转运行");
}

QString lineFaultText(const linewatch::StationState &state)
{
    // A silent station leaves this cell empty, since its run state cell already says there is no
    // answer.
    if (state.silent)
        return {};
    if (!state.fault)
        return state.refusal.isEmpty() ? QStringLiteral("…") : dash();
    // Fault 0 shows "none", and any other code shows as its number.
    return *state.fault == 0 ? uiText("none", "无") : QString::number(*state.fault);
}

QString lineFrequencyText(const linewatch::StationState &state)
{
    if (state.silent)
        return {};
    if (!state.frequency)
        return state.refusal.isEmpty() ? QStringLiteral("…") : dash();
    // The frequency is held in hundredths of a hertz, so 5000 shows as "50.00".
    return QString::number(*state.frequency / 100.0, 'f', 2);
}

LineWindow::LineWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_refreshPosted(std::make_shared<std::atomic<bool>>(false))
{
    setObjectName(QStringLiteral("LineWindow"));
    setWindowTitle(uiText("LINE", "线路"));
    setWindowIcon(programIcon());
    setFixedSize(kWidth, kHeight);

    auto *label = new QLabel(uiText("Stations", "站号"), this);
    label->setGeometry(10, 10, 70, 28);
    stationsEdit = new QLineEdit(this);
    stationsEdit->setObjectName(QStringLiteral("lineStations"));
    stationsEdit->setGeometry(80, 10, 250, 28);
    stationsEdit->setPlaceholderText(uiText("e.g. 1-5 or 1,2,5", "例如 1-5 或 1,2,5"));
    watchButton = new QPushButton(uiText("Watch", "监视"), this);
    watchButton->setObjectName(QStringLiteral("lineWatch"));
    watchButton->setGeometry(340, 10, 100, 28);
    watchButton->setToolTip(uiText("Read the stations typed in", "读取输入的站号"));
    scanButton = new QPushButton(uiText("Scan", "扫描"), this);
    scanButton->setObjectName(QStringLiteral("lineScan"));
    scanButton->setGeometry(450, 10, 100, 28);
    scanButton->setToolTip(uiText("Find the drives on this line: stations 1 to 32 at the link's line settings",
        "查找此线路上的变频器：按当前通讯参数查找站号 1 至 32"));

    table = new QTableWidget(0, ColumnCount, this);
    table->setObjectName(QStringLiteral("lineTable"));
    table->setGeometry(10, 46, kWidth - 20, kHeight - 90);
    table->setHorizontalHeaderLabels({ uiText("Station", "站号"), uiText("Run state", "运行状态"),
        uiText("Fault", "故障"), uiText("Frequency (Hz)", "运行频率 (Hz)") });
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    stateLabel = new QLabel(this);
    stateLabel->setObjectName(QStringLiteral("lineState"));
    stateLabel->setGeometry(10, kHeight - 38, kWidth - 20, 28);
    showHint();

    closeOnEscape(this);
    connect(watchButton, &QPushButton::clicked, this, &LineWindow::applyTypedStations);
    connect(stationsEdit, &QLineEdit::returnPressed, this, &LineWindow::applyTypedStations);
    connect(scanButton, &QPushButton::clicked, this, [this] { scanLine(); });
    connect(table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { makeActive(stationAt(row)); });

    // The polling task says when it read something; the table is refilled
    // once per batch of such news, on the UI thread.
    QPointer<LineWindow> self(this);
    std::shared_ptr<std::atomic<bool>> posted = m_refreshPosted;
    linewatch::programLineWatch().setChangedHandler([self, posted] {
        // exchange returns the earlier value: while a refresh is already queued, further news is
        // dropped, which collapses a batch into one refill.
        if (posted->exchange(true))
            return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, posted] {
                // The flag is cleared before the refill, so news that arrives during showStates
                // queues another refresh.
                posted->store(false);
                // The call is queued on the application object, so self is checked because the
                // window may have been deleted in between.
                if (self)
                    self->showStates();
            },
            Qt::QueuedConnection);
    });
}

LineWindow::~LineWindow()
{
    // The handler is removed first, so the watch cannot call back into a window that is being
    // destroyed; then its stations are cleared.
    linewatch::programLineWatch().setChangedHandler({});
    linewatch::programLineWatch().clear();
}

void LineWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    watchProgramLine();
}

// Nothing is read for the window while it is closed.
void LineWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    linewatch::programLineWatch().clear();
}

void LineWindow::watchProgramLine()
{
    // Typed stations that parse are applied again; an invalid entry falls through to the active
    // drive.
    if (!stationsEdit->text().trimmed().isEmpty() && applyTypedStations())
        return;
    // Opened for the first time: the active drive, until more are named.
    if (Modbusini.InverterAddress != 0)
        watchStations({ Modbusini.InverterAddress });
    else
        showStates();
}

void LineWindow::watchStations(const std::vector<std::uint8_t> &stations)
{
    stationsEdit->setText(lineStationsText(stations));
    // The edit box, the watch and the table are updated together, so all three show the same
    // stations.
    linewatch::programLineWatch().setStations(stations);
    showHint();
    showStates();
}

bool LineWindow::applyTypedStations()
{
    // A failed parse, an empty list or any station outside 1 to 32 (for example "1,40") rejects
    // the whole entry, and the watch keeps its earlier stations.
    const auto stations = scan::parseStations(stationsEdit->text());
    const bool valid = stations && !stations->empty()
        && std::all_of(stations->begin(), stations->end(),
            [](std::uint8_t s) { return s >= kLowestStation && s <= kHighestStation; });
    if (!valid) {
        stateLabel->setText(uiText(
            "Stations are numbers from 1 to 32, such as 1-5 or 1,2,5", "站号为 1 至 32 的数字，例如 1-5 或 1,2,5"));
        return false;
    }
    watchStations(*stations);
    return true;
}

void LineWindow::showHint()
{
    stateLabel->setText(linkHasClient()
            ? uiText("Double-click a station to make it the active drive", "双击站号，使其成为当前变频器")
            : uiText("No link yet: confirm the port settings first (PORT SET)", "尚未连接：请先确认端口设置"));
}

std::uint8_t LineWindow::stationAt(int row) const
{
    const QTableWidgetItem *item = table->item(row, StationColumn);
    // The station number sits in the UserRole of the station cell; a row without an item gives 0,
    // which makeActive refuses.
    return item ? static_cast<std::uint8_t>(item->data(Qt::UserRole).toInt()) : 0;
}

void LineWindow::showStates()
{
    const std::vector<linewatch::StationState> states = linewatch::programLineWatch().states();
    // Without a link, no row is marked active.
    const std::uint8_t active = linkHasClient() ? Modbusini.InverterAddress : 0;
    // Surplus rows are dropped along with their items, and new rows start empty for cellAt to
    // fill.
    table->setRowCount(static_cast<int>(states.size()));
    for (int row = 0; row < static_cast<int>(states.size()); ++row) {
        const linewatch::StationState &state = states[static_cast<std::size_t>(row)];
        const bool isActive = state.station == active;
        const QString texts[ColumnCount] = {
            isActive ? uiText("%1 (active)", "%1（当前）").arg(state.station) : QString::number(state.station),
            lineRunStateText(state),
            lineFaultText(state),
            lineFrequencyText(state),
        };
        for (int column = 0; column < ColumnCount; ++column) {
            const bool number = column == FaultColumn || column == FrequencyColumn;
            QTableWidgetItem *item = cellAt(table, row, column, number ? Qt::AlignRight : Qt::AlignLeft);
            item->setText(texts[column]);
            QFont font = table->font();
            font.setBold(isActive);
            item->setFont(font);
            // Silent stations are shown in red; all others use the table's text colour.
            item->setForeground(state.silent ? QColor(0xB0, 0x20, 0x20) : table->palette().color(QPalette::Text));
            item->setToolTip(state.refusal);
        }
        // Set after the column loop, once the station cell exists; stationAt reads it back.
        table->item(row, StationColumn)->setData(Qt::UserRole, int(state.station));
    }
    emit statesShown();
}

bool LineWindow::makeActive(std::uint8_t station)
{
    PortSetDialog *dialog = portSetDialog();
    // Refused when there is no dialog, the row gave 0, or there is no link.
    if (!dialog || station == 0 || !linkHasClient())
        return false;
    // A station the dialog does not offer cannot be chosen there.
    const int stationIndex = dialog->combo7->findData(int(station));
    if (stationIndex < 0)
        return false;
    // The line as the link has it: another choice left unconfirmed in the
    // dialog does not come along. A port the list does not hold would be
    // replaced by whatever it shows, so the engineer chooses there himself.
    const int port = dialog->combo1->findData(Modbusini.Address);
    if (port < 0) {
        stateLabel->setText(
            uiText("Choose station %1 in the port settings (PORT SET)", "请在端口设置中选择站号 %1").arg(station));
        return false;
    }
    // The dialog is set to the link's port and the station, and its own OK does the rest,
    // including the refusal check and the trend question; Modbusini is compared afterwards to see
    // whether the change went through.
    dialog->combo1->setCurrentIndex(port);
    selectScanHit(*dialog, scan::Hit { station, scan::lineOf(Modbusini), 0 });
    dialog->okAction();
    const bool made = Modbusini.InverterAddress == station;
    if (made) {
        // The link starts anew: so does what is known of the line, and a
        // station that sat its turns out is asked at once.
        const std::vector<std::uint8_t> stations = linewatch::programLineWatch().stations();
        linewatch::programLineWatch().clear();
        linewatch::programLineWatch().setStations(stations);
    }
    // On failure the label keeps whatever OK or the earlier hint left there.
    if (made)
        stateLabel->setText(uiText("Station %1 is the active drive now", "站号 %1 已成为当前变频器").arg(station));
    showStates();
    return made;
}

scan::Result LineWindow::scanLine()
{
    const std::shared_ptr<ModbusMaster> link = client();
    // Without a link there is no port to scan, and only the hint is shown.
    if (!link) {
        showHint();
        return {};
    }
    scan::Plan plan;
    // The device itself: the link's port may be the program's simulated drive.
    plan.port = link->deviceName();
    // Only the link's current line settings are tried, one line for all stations.
    plan.lines = { scan::lineOf(Modbusini) };
    std::vector<std::uint8_t> stations;
    for (int s = kLowestStation; s <= kHighestStation; ++s)
        stations.push_back(static_cast<std::uint8_t>(s));
    // The order of the 32 stations is left to stationsToTry, which is given the active station.
    plan.stations = scan::stationsToTry(stations, Modbusini.InverterAddress);
    plan.timeout = lineScanTimeout();
    plan.wireCheck = Modbusini.wireCheck;

    // Only one master may talk on a line: the link pauses while it is scanned.
    const bool pauseLink = link->isOpen();
    // The link is closed only when it was open, and it is reopened after the scan on the same
    // condition.
    if (pauseLink)
        link->close();
    QProgressDialog progress(uiText("Looking for the drives on the line...", "正在查找线路上的变频器..."),
        uiText("Cancel", "取消"), 0, static_cast<int>(plan.stations.size()), this);
    progress.setObjectName(QStringLiteral("lineScanProgress"));
    progress.setWindowTitle(uiText("Scan", "扫描"));
    // Window-modal and shown at once; without auto reset or auto close, it stays up until this
    // function returns.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.show();

    // These locals are shared by reference with the worker; the join below keeps them alive for as
    // long as the worker runs.
    std::atomic<bool> cancel { false };
    std::atomic<int> tried { 0 };
    scan::Result result;
    QEventLoop loop;
    connect(&progress, &QProgressDialog::canceled, &loop, [&cancel] { cancel = true; });
    struct Counter final : scan::Listener {
        std::atomic<int> &tried;
        explicit Counter(std::atomic<int> &t)
            : tried(t)
        {
        }
        // The worker stores its count atomically, and the 100 ms timer copies it into the progress
        // bar on the UI thread.
        void trying(std::size_t done, std::size_t, const scan::Try &) override { tried = int(done); }
        void found(const scan::Hit &) override { }
    } counter(tried);
    std::thread worker([&] {
        result = scan::run(plan, &counter, &cancel);
        // The quit is queued to the loop's thread, so the loop ends only after scan::run has
        // returned.
        QMetaObject::invokeMethod(
            &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
    });
    QTimer progressTimer;
    connect(&progressTimer, &QTimer::timeout, &progress, [&] { progress.setValue(tried.load()); });
    progressTimer.start(100);
    // The nested loop keeps the progress dialog and its Cancel button responsive while the worker
    // scans.
    loop.exec();
    worker.join();
    progressTimer.stop();
    if (pauseLink)
        link->open();

    const std::vector<std::uint8_t> found = stationsOf(result);
    // Stations that were found replace the watched ones; when nothing is found, the earlier list
    // stays.
    if (!found.empty())
        watchStations(found);
    // A scan error takes precedence over the count of stations found or tries made.
    if (!result.error.isEmpty())
        stateLabel->setText(result.error);
    else if (found.empty())
        stateLabel->setText(result.cancelled
                ? uiText("Scan cancelled after %1 tries", "扫描已取消（%1 次尝试）").arg(result.tries)
                : uiText("No drive answered (%1 tries)", "没有变频器应答（%1 次尝试）").arg(result.tries));
    else
        stateLabel->setText(found.size() == 1
                ? uiText("Found 1 drive: station %1", "找到 1 台变频器：站号 %1").arg(found.front())
                : uiText("Found %1 drives: stations %2", "找到 %1 台变频器：站号 %2")
                      .arg(found.size())
                      .arg(lineStationsText(found)));
    return result;
}

LineWindow *lineWindow()
{
    // Created on first use as a child of mainForm.
    if (!theWindow)
        theWindow = new LineWindow(mainForm);
    return theWindow;
}

void showLineWindow()
{
    LineWindow *window = lineWindow();
    // Centred only when it was hidden, so an open window keeps its place and is just brought to
    // the front.
    if (!window->isVisible()) {
        window->show();
        centreOnScreen(window);
    }
    window->raise();
    window->activateWindow();
}
