/*
 * A window that shows Modbus traffic as it happens. A Listener, registered with linetrace while
 * the window is shown, collects rows on the link's threads under its mutex. A 100 ms timer on the
 * UI thread swaps that batch into TraceModel, which keeps only the newest transactions up to a
 * limit and drops the oldest whole. TraceFilterModel sits between the model and the table and
 * filters by station, function, register and failure. The meaning column decodes 03, 06 and 0x10
 * frames, naming registers from the active profile. A label shows counters and a rate worked out
 * about once a second.
 */
#include "comm_monitor.h"

#include "catalogue.h"
#include "drv_rules.h"
#include "gui_globals.h"
#include "master.h"
#include "modbus.h"
#include "param_rows.h"

#include <modbus/modbus.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTextStream>
#include <QTimer>

#include <cerrno>
#include <mutex>

namespace {

constexpr int kWidth = 1200; // room for the meaning of a line in full
constexpr int kHeight = 600;
// How often takePending moves the pending batch into the table.
constexpr int kRefreshMs = 100;
// The least time between two rate samples.
constexpr int kRateMs = 1000;

// The single window made by Gui_commMonitor; the destructor clears it.
CommMonitor *theMonitor = nullptr;

// Big-endian word at `at`; the caller makes sure at + 1 is in range. Bytes 0x20, 0x00 give 0x2000.
int word(const linetrace::Bytes &bytes, std::size_t at)
{
    return (bytes[at] << 8) | bytes[at + 1];
}

// Names of the registers the active profile knows: the fixed registers of
// the link, the monitor values and the parameters (in both address forms).
class RegisterNames {
public:
    // Empty when the address has no name.
    QString nameOf(int address)
    {
        refresh();
        const auto found = m_names.constFind(address);
        return found == m_names.constEnd() ? QString() : *found;
    }

private:
    // The table is rebuilt only when the profile's list pointers change or it is empty, not on
    // every lookup.
    void refresh()
    {
        const DRV_data profile = activeProfileSnapshot();
        if (profile.DRV_code == m_code && profile.DRV_display == m_display && !m_names.isEmpty())
            return;
        m_code = profile.DRV_code;
        m_display = profile.DRV_display;
        m_names.clear();
        // The profile's own names first; the link's fixed registers where
        // it has none.
        if (m_display) {
            // Address 0 is skipped, and the first monitor on an address keeps its name.
            for (const DRV_display &monitor : *m_display) {
                if (monitor.Addr != 0 && !m_names.contains(monitor.Addr))
                    m_names.insert(monitor.Addr, monitor.Name.trimmed());
            }
        }
        const std::pair<int, QString> fixed[]
            = { { reg::SetPoint, uiText("set-point", "设定值") }, { reg::Command, uiText("command", "命令") },
                  { reg::Status, uiText("status", "运行状态") }, { reg::Fault, uiText("fault", "故障代码") } };
        // Fixed names only fill addresses no monitor named.
        for (const auto &[address, name] : fixed) {
            if (!m_names.contains(address))
                m_names.insert(address, name);
        }
        if (m_code) {
            for (const DRV_code &row : *m_code) {
                // Rows with FirstMenu set get no name.
                if (row.FirstMenu)
                    continue;
                const QString code = listParameterCode(row);
                // insert overwrites, so a parameter's code replaces a monitor or fixed name at the
                // same address.
                m_names.insert(drv::parameterAddress(row), code);
                if (const std::optional<std::uint16_t> ram = drv::workingMemoryAddress(row))
                    m_names.insert(*ram, code);
            }
        }
    }

    std::shared_ptr<DRV_code_list> m_code;
    std::shared_ptr<const DRV_display_list> m_display;
    QHash<int, QString> m_names;
};

RegisterNames &registerNames()
{
    static RegisterNames names;
    return names;
}

QString registerText(int address)
{
    // Four hex digits zero-padded; toUpper also turns "0x" into "0X", which the replace undoes:
    // 0x20ab becomes "0x20AB".
    QString text = QStringLiteral("0x%1")
                       .arg(address, 4, 16, QLatin1Char('0'))
                       .toUpper()
                       .replace(QStringLiteral("0X"), QStringLiteral("0x"));
    const QString name = registerNames().nameOf(address);
    if (!name.isEmpty())
        text += QStringLiteral(" (%1)").arg(name);
    return text;
}

// Modbus exception codes; any other code, 9 included, gives empty text and only the number is
// shown.
QString exceptionText(int code)
{
    switch (code) {
    case 1:
        return uiText("illegal function", "非法功能码");
    case 2:
        return uiText("illegal data address", "非法数据地址");
    case 3:
        return uiText("illegal data value", "非法数据值");
    case 4:
        return uiText("slave device failure", "从站设备故障");
    case 5:
        return uiText("acknowledge", "已确认");
    case 6:
        return uiText("slave device busy", "从站设备忙");
    case 7:
        return uiText("negative acknowledge", "否定确认");
    case 8:
        return uiText("memory parity error", "存储奇偶校验错误");
    case 10:
        return uiText("gateway path unavailable", "网关路径不可用");
    case 11:
        return uiText("gateway target device failed to respond", "网关目标设备无应答");
    default:
        return {};
    }
}

QString requestMeaning(const linetrace::Bytes &request)
{
    // Under 4 bytes nothing is decoded and monitorMeaning falls back to the row's own text.
    if (request.size() < 4)
        return {};
    const QString station = uiText("station %1 ", "站号 %1 ").arg(request[0]);
    // Read and single write need 8 bytes: station, function, address, count or value, and CRC.
    if (request.size() >= 8 && request[1] == 0x03)
        return station
            + uiText("read %1 count %2", "读 %1 数量 %2").arg(registerText(word(request, 2))).arg(word(request, 4));
    if (request.size() >= 8 && request[1] == 0x06)
        return station
            + uiText("write %1 = %2", "写 %1 = %2").arg(registerText(word(request, 2))).arg(word(request, 4));
    // A multiple write also carries a byte count, hence 9; "?" when no values can be read from it.
    if (request.size() >= 9 && request[1] == 0x10) {
        const QStringList values = linetrace::writtenValues(request);
        return station
            + uiText("write %1 count %2 = %3", "写 %1 数量 %2 = %3")
                  .arg(registerText(word(request, 2)))
                  .arg(word(request, 4))
                  .arg(values.isEmpty() ? QStringLiteral("?") : values.join(QLatin1Char(' ')));
    }
    // Any other function is named only by its number.
    return station + uiText("function %1", "功能码 %1").arg(request[1]);
}

QString answerMeaning(const linetrace::Bytes &request, const linetrace::Bytes &answer)
{
    if (answer.size() < 4)
        return {};
    const QString station = uiText("station %1 ", "站号 %1 ").arg(answer[0]);
    // A set top bit in the function byte marks an exception answer; byte 2 is its code.
    if (answer[1] & 0x80) {
        const QString name = exceptionText(answer[2]);
        return station + uiText("exception %1", "异常 %1").arg(answer[2])
            + (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
    }
    if (answer[1] == 0x03 && answer.size() >= 5) {
        // Byte 2 counts data bytes: 4 means two registers, which need 5 + 4 = 9 bytes with the
        // CRC.
        const std::size_t count = answer[2] / 2;
        if (answer.size() < 5 + 2 * count)
            return station + uiText("short answer", "应答过短");
        QStringList values;
        for (std::size_t i = 0; i < count; ++i)
            values << QString::number(word(answer, 3 + 2 * i));
        // The answer has no address, so the request's start address labels the values.
        const QString from = request.size() >= 4 ? registerText(word(request, 2)) + QStringLiteral(" = ") : QString();
        return station + from + values.join(QLatin1Char(' '));
    }
    // Write answers echo address and value or count, so they decode on their own.
    if (answer[1] == 0x06 && answer.size() >= 8)
        return station
            + uiText("wrote %1 = %2", "已写 %1 = %2").arg(registerText(word(answer, 2))).arg(word(answer, 4));
    if (answer[1] == 0x10 && answer.size() >= 8)
        return station
            + uiText("wrote %1 count %2", "已写 %1 数量 %2").arg(registerText(word(answer, 2))).arg(word(answer, 4));
    return station + uiText("function %1", "功能码 %1").arg(answer[1]);
}

} // namespace

// Decoded text where the frame allows, otherwise the row's own meaning; scan tries and line-window
// reads get a prefix.
QString monitorMeaning(const linetrace::TraceRow &row)
{
    QString meaning;
    if (row.direction == linetrace::Direction::Sent)
        meaning = requestMeaning(row.frame);
    else if (row.direction == linetrace::Direction::Received)
        meaning = answerMeaning(row.request, row.frame);
    if (meaning.isEmpty())
        meaning = row.meaning;
    if (row.scanTry)
        meaning = uiText("scan try: ", "扫描尝试：") + meaning;
    else if (row.lineWatch)
        meaning = uiText("line window: ", "线路窗口：") + meaning;
    return meaning;
}

QString monitorError(const linetrace::TraceRow &row)
{
    if (row.error.isEmpty())
        return {};
    // A failed row with bytes but no request is a stray frame.
    if (row.direction == linetrace::Direction::Failed && row.frame.size() > 0 && row.request.empty())
        return uiText("stray bytes discarded", "丢弃的杂散字节");
    const int error = row.errorCode;
    if (error == ETIMEDOUT)
        return uiText("time-out", "超时");
    if (error == EMBBADCRC)
        return uiText("CRC error", "CRC 错误");
    if (error == EMBBADSLAVE)
        return uiText("answer from another station", "其他站号的应答");
    if (error == EMBBADDATA)
        return uiText("answer does not fit the request", "应答与请求不符");
    // Modbus exceptions arrive either as EMBBADEXC or as MODBUS_ENOBASE plus the exception code.
    if (error == EMBBADEXC || (error > MODBUS_ENOBASE && error < MODBUS_ENOBASE + MODBUS_EXCEPTION_MAX))
        return uiText("exception", "异常");
    // Any other error keeps the row's own text.
    return row.error;
}

TraceModel::TraceModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_limit(CommMonitor::kTransactionLimit)
{
}

int TraceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TraceModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TraceModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const linetrace::TraceRow &r = row(index.row());
    // Checked first, so scan tries and line-window reads stay grey even when they failed.
    if (role == Qt::ForegroundRole && (r.scanTry || r.lineWatch))
        return QColor(Qt::darkGray);
    if (role == Qt::ForegroundRole && (r.direction == linetrace::Direction::Failed || !r.error.isEmpty()))
        return QColor(Qt::darkRed);
    // The narrow columns show their whole text on hovering.
    if (role == Qt::ToolTipRole && index.column() == ErrorColumn)
        return monitorError(r);
    if (role == Qt::ToolTipRole && index.column() == MeaningColumn)
        return monitorMeaning(r);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case TimeColumn: {
        // The row's time point as milliseconds since the epoch, shown in local time.
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(r.time.time_since_epoch()).count();
        return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss.zzz"));
    }
    case DirectionColumn:
        return linetrace::directionMark(r.direction);
    case FrameColumn:
        return r.hex;
    case MeaningColumn:
        return monitorMeaning(r);
    case RoundTripColumn:
        return linetrace::roundTripText(r.roundTrip);
    case ErrorColumn:
        return monitorError(r);
    default:
        return {};
    }
}

QVariant TraceModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles are left to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case TimeColumn:
        return uiText("Time", "时间");
    case DirectionColumn:
        return QString();
    case FrameColumn:
        return uiText("Frame", "报文");
    case MeaningColumn:
        return uiText("Meaning", "含义");
    case RoundTripColumn:
        return uiText("Round trip", "往返时间");
    case ErrorColumn:
        return uiText("Error", "错误");
    default:
        return {};
    }
}

// m_rows holds every row in order; m_sizes holds one row count per transaction, so dropping k
// transactions drops the sum of the first k sizes.
void TraceModel::append(const std::vector<std::vector<linetrace::TraceRow>> &transactions)
{
    if (transactions.empty())
        return;
    // Only the newest `m_limit` of what comes can stay.
    const std::size_t skip = transactions.size() > m_limit ? transactions.size() - m_limit : 0;
    // Cannot underflow, since at most m_limit transactions come in. Limit 100, 90 held, 30 coming:
    // keepOld = 70, so the 20 oldest go.
    const std::size_t keepOld = std::min(m_sizes.size(), m_limit - (transactions.size() - skip));
    std::size_t dropRows = 0;
    for (std::size_t i = 0; i < m_sizes.size() - keepOld; ++i)
        dropRows += m_sizes[i];
    if (dropRows > 0) {
        // Rows are removed and then inserted, each in its own bracket, so the proxy and the view
        // follow every step.
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(dropRows) - 1);
        m_rows.erase(m_rows.begin(), m_rows.begin() + static_cast<std::ptrdiff_t>(dropRows));
        // Keeps the last keepOld sizes, which match the rows left after the erase above.
        m_sizes.erase(m_sizes.begin(), m_sizes.end() - static_cast<std::ptrdiff_t>(keepOld));
        endRemoveRows();
    }
    std::size_t addRows = 0;
    for (std::size_t i = skip; i < transactions.size(); ++i)
        addRows += transactions[i].size();
    // Transactions without rows add nothing, and no empty insert is announced.
    if (addRows == 0)
        return;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(addRows) - 1);
    for (std::size_t i = skip; i < transactions.size(); ++i) {
        m_rows.insert(m_rows.end(), transactions[i].begin(), transactions[i].end());
        m_sizes.push_back(transactions[i].size());
    }
    endInsertRows();
}

void TraceModel::clear()
{
    beginResetModel();
    m_rows.clear();
    m_sizes.clear();
    endResetModel();
}

void TraceModel::setTransactionLimit(std::size_t limit)
{
    // At least 1, so append always has room; the new limit takes effect on the next append.
    m_limit = std::max<std::size_t>(1, limit);
}

// Hears the line on the link's threads and keeps what it heard for the UI
// thread, which takes it in batches.
class CommMonitor::Listener final : public linetrace::Observer {
public:
    // Called on the link's threads. While paused, exchanges are neither counted nor kept.
    void exchanged(const linetrace::Exchange &exchange) override
    {
        std::lock_guard lock(mutex);
        if (paused)
            return;
        counters.count(exchange);
        keep(linetrace::rowsFor(exchange));
    }
    void strayDiscarded(const linetrace::Stray &stray) override
    {
        std::lock_guard lock(mutex);
        if (paused)
            return;
        counters.count(stray);
        keep({ linetrace::rowFor(stray) });
    }

    // While the UI thread is busy (a parameter download blocks it), no more
    // is kept than the window would show.
    void keep(std::vector<linetrace::TraceRow> rows)
    {
        // At the limit the older half goes: with a limit of 1000, the 1000 waiting become 500 plus
        // the new one.
        if (pending.size() >= CommMonitor::kTransactionLimit)
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(pending.size() / 2));
        pending.push_back(std::move(rows));
    }

    // Guards paused, counters and pending, which the UI thread reads and resets.
    mutable std::mutex mutex;
    bool paused = false;
    linetrace::LineCounters counters;
    std::vector<std::vector<linetrace::TraceRow>> pending;
};

bool TraceFilter::matches(const linetrace::Bytes &request, const QString &error) const
{
    if (failedOnly && error.isEmpty())
        return false;
    // No station, function or register given: every row passes that has passed the failure test.
    if (station < 0 && function < 0 && address < 0)
        return true;
    if (request.size() < 2)
        return false; // a stray frame belongs to no request
    if ((station >= 0 && request[0] != station) || (function >= 0 && request[1] != function))
        return false;
    if (address < 0)
        return true;
    if (request.size() < 6)
        return false;
    // Rows match when the register lies in [start, start + count): a read of 4 from 0x2000 covers
    // 0x2000 to 0x2003.
    const int start = request[2] << 8 | request[3];
    // Write single register: the value; reads and multiple writes: a count.
    const int count = request[1] == 0x06 ? 1 : std::max(1, request[4] << 8 | request[5]);
    return address >= start && address < start + count;
}

TraceFilterModel::TraceFilterModel(TraceModel *source, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_source(source)
{
    setSourceModel(source);
}

void TraceFilterModel::setFilter(const TraceFilter &filter)
{
    m_filter = filter;
    // Runs every row through filterAcceptsRow again.
    invalidateFilter();
}

bool TraceFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (m_filter.isEmpty())
        return true;
    const linetrace::TraceRow &row = m_source->row(sourceRow);
    // The last line of the transaction tells how it ended.
    QString error = row.error;
    // A sent line takes the error of the next row when that row has the same request, so a failed
    // transaction keeps its request line under "failed only". This relies on append keeping a
    // transaction's rows together.
    if (row.direction == linetrace::Direction::Sent && sourceRow + 1 < m_source->rowCount()) {
        const linetrace::TraceRow &next = m_source->row(sourceRow + 1);
        if (next.request == row.request)
            error = next.error;
    }
    // Rows with no request are matched on their own frame.
    return m_filter.matches(row.request.empty() ? row.frame : row.request, error);
}

CommMonitor::CommMonitor(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_model(new TraceModel(this))
    , m_shown(new TraceFilterModel(m_model, this))
    , m_listener(std::make_shared<Listener>())
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("CommMonitor"));
    setWindowTitle(uiText("Communication monitor", "通讯监视"));
    setWindowIcon(programIcon());
    // A fixed size, since the controls below are placed at absolute positions.
    setFixedSize(kWidth, kHeight);

    countersLabel = new QLabel(this);
    countersLabel->setObjectName(QStringLiteral("counters"));
    countersLabel->setGeometry(10, 10, 700, 28);
    pauseButton = new QPushButton(uiText("Pause", "暂停"), this);
    pauseButton->setObjectName(QStringLiteral("pause"));
    pauseButton->setCheckable(true);
    pauseButton->setGeometry(720, 10, 84, 28);
    clearButton = new QPushButton(uiText("Clear", "清除"), this);
    clearButton->setObjectName(QStringLiteral("clear"));
    clearButton->setGeometry(810, 10, 84, 28);
    saveButton = new QPushButton(uiText("Save...", "保存..."), this);
    saveButton->setObjectName(QStringLiteral("save"));
    saveButton->setGeometry(900, 10, 90, 28);

    int left = 10;
    auto place = [this, &left](QWidget *widget, int width) {
        widget->setGeometry(left, 44, width, 26);
        left += width + 6;
    };
    place(new QLabel(uiText("Show only: station", "只显示：站号"), this), 130);
    stationFilter = new QSpinBox(this);
    stationFilter->setObjectName(QStringLiteral("stationFilter"));
    // 0 shows "any" and applyFilter turns it into -1.
    stationFilter->setRange(0, 247);
    stationFilter->setSpecialValueText(uiText("any", "全部"));
    place(stationFilter, 70);
    place(new QLabel(uiText("function", "功能码"), this), 60);
    functionFilter = new QComboBox(this);
    functionFilter->setObjectName(QStringLiteral("functionFilter"));
    functionFilter->addItem(uiText("any", "全部"), -1);
    functionFilter->addItem(uiText("03 read", "03 读"), 0x03);
    functionFilter->addItem(uiText("06 write", "06 写"), 0x06);
    functionFilter->addItem(uiText("10 write several", "10 写多个"), 0x10);
    place(functionFilter, 150);
    place(new QLabel(uiText("register", "寄存器"), this), 60);
    registerFilter = new QLineEdit(this);
    registerFilter->setObjectName(QStringLiteral("registerFilter"));
    // The text is read as hexadecimal.
    registerFilter->setPlaceholderText(QStringLiteral("2000")); // hexadecimal, with or without 0x
    place(registerFilter, 90);
    failedOnlyFilter = new QCheckBox(uiText("failed transactions", "失败的事务"), this);
    failedOnlyFilter->setObjectName(QStringLiteral("failedOnlyFilter"));
    place(failedOnlyFilter, 200);
    connect(stationFilter, &QSpinBox::valueChanged, this, &CommMonitor::applyFilter);
    connect(functionFilter, &QComboBox::currentIndexChanged, this, &CommMonitor::applyFilter);
    connect(registerFilter, &QLineEdit::textChanged, this, &CommMonitor::applyFilter);
    connect(failedOnlyFilter, &QCheckBox::toggled, this, &CommMonitor::applyFilter);

    table = new QTableView(this);
    table->setObjectName(QStringLiteral("trace"));
    table->setGeometry(10, 78, kWidth - 20, kHeight - 88);
    table->setModel(m_shown);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed row height: one line of text plus a small margin.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    // The meaning takes the room; an error is one or two words.
    table->horizontalHeader()->setStretchLastSection(false);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    table->setFont(fixed);
    // Column widths count digits of the fixed font.
    const int digit = QFontMetrics(fixed).horizontalAdvance(QLatin1Char('0'));
    table->setColumnWidth(TraceModel::TimeColumn, digit * 14);
    table->setColumnWidth(TraceModel::DirectionColumn, digit * 4);
    table->setColumnWidth(TraceModel::FrameColumn, digit * 26);
    table->setColumnWidth(TraceModel::RoundTripColumn, digit * 11);
    table->setColumnWidth(TraceModel::ErrorColumn, digit * 16);
    table->horizontalHeader()->setSectionResizeMode(TraceModel::MeaningColumn, QHeaderView::Stretch);
    closeOnEscape(this);

    connect(pauseButton, &QPushButton::toggled, this, &CommMonitor::setPaused);
    connect(clearButton, &QPushButton::clicked, this, &CommMonitor::clear);
    connect(saveButton, &QPushButton::clicked, this, &CommMonitor::save);
    connect(m_timer, &QTimer::timeout, this, &CommMonitor::takePending);
    m_timer->setInterval(kRefreshMs);
    // Filled before the first show; the timer only starts in showEvent.
    showCounters();
}

CommMonitor::~CommMonitor()
{
    // Stops linetrace reporting to this window's listener.
    linetrace::setObserver(nullptr);
    if (theMonitor == this)
        theMonitor = nullptr;
}

linetrace::LineCounters CommMonitor::counters() const
{
    linetrace::LineCounters c;
    {
        std::lock_guard lock(m_listener->mutex);
        // Copied under the lock, since the link's threads update the counters.
        c = m_listener->counters;
    }
    if (const std::shared_ptr<ModbusMaster> master = client())
        c.otherTalker = master->otherTalkerCount() - std::min(master->otherTalkerCount(), m_otherTalkerCleared);
    return c;
}

QString CommMonitor::countersText(const linetrace::LineCounters &c, double perSecond, bool paused)
{
    // While paused, "paused" takes the place of the rate.
    const QString rate = paused ? uiText("paused", "已暂停") : QString::number(perSecond, 'f', 1);
    QString text = uiText("Requests %1   Answers %2   Time-outs %3   CRC errors %4   Exceptions %5   Stray frames %6   "
                          "Transactions/s %7",
        "请求 %1   应答 %2   超时 %3   CRC错误 %4   异常 %5   杂散帧 %6   每秒事务 %7")
                       .arg(c.requests)
                       .arg(c.answers)
                       .arg(c.timeouts)
                       .arg(c.crcErrors)
                       .arg(c.exceptions)
                       .arg(c.strays)
                       .arg(rate);
    // These extras appear only once they are non-zero.
    if (c.scanTries > 0)
        text += uiText("   Scan tries %1", "   扫描尝试 %1").arg(c.scanTries);
    if (c.lineWatchReads > 0)
        text += uiText("   Line window reads %1", "   线路窗口读取 %1").arg(c.lineWatchReads);
    // Shown once it happens: a line with a second talker gives wrong values.
    if (c.otherTalker > 0)
        text += uiText("   Another device talking %1", "   其他设备发送 %1").arg(c.otherTalker);
    return text;
}

void CommMonitor::takePending()
{
    std::vector<std::vector<linetrace::TraceRow>> batch;
    {
        std::lock_guard lock(m_listener->mutex);
        // The swap keeps the lock short and leaves the listener an empty list.
        batch.swap(m_listener->pending);
    }
    if (!batch.empty()) {
        QScrollBar *bar = table->verticalScrollBar();
        // The table follows new rows only when it was already at the bottom, so a user reading
        // older rows stays put.
        const bool following = bar->value() == bar->maximum();
        m_model->append(batch);
        if (following)
            table->scrollToBottom();
    }
    // The first sample only sets the baseline. Then 45 new requests over 1500 ms give 45 × 1000 /
    // 1500 = 30.0 per second.
    if (!m_rateClock.isValid() || m_rateClock.elapsed() >= kRateMs) {
        const std::uint64_t requests = counters().requests;
        if (m_rateClock.isValid())
            m_perSecond = static_cast<double>(requests - std::min(requests, m_rateRequests)) * 1000.0
                / static_cast<double>(std::max<qint64>(1, m_rateClock.elapsed()));
        m_rateRequests = requests;
        m_rateClock.start();
    }
    showCounters();
}

void CommMonitor::showCounters()
{
    countersLabel->setText(countersText(counters(), m_perSecond, pauseButton->isChecked()));
}

void CommMonitor::applyFilter()
{
    TraceFilter filter;
    filter.station = stationFilter->value() > 0 ? stationFilter->value() : -1;
    filter.function = functionFilter->currentData().toInt();
    bool ok = false;
    const QString text = registerFilter->text().trimmed();
    // Hexadecimal with or without "0x": "2000" and "0x2000" both give 0x2000.
    const int address
        = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16) : text.toInt(&ok, 16);
    // Empty, unreadable or out-of-range text turns the register filter off.
    filter.address = ok && address >= 0 && address <= 0xFFFF ? address : -1;
    filter.failedOnly = failedOnlyFilter->isChecked();
    m_shown->setFilter(filter);
}

void CommMonitor::setPaused(bool paused)
{
    {
        std::lock_guard lock(m_listener->mutex);
        m_listener->paused = paused;
    }
    // The rate counts from the resume: the paused time carried no requests
    // of the window's.
    if (!paused) {
        // A new baseline, so the rate does not count the paused stretch.
        m_rateRequests = counters().requests;
        m_rateClock.start();
    }
    // Set only on a change, so calls that do not come from the button also update it without
    // toggling it again.
    if (pauseButton->isChecked() != paused)
        pauseButton->setChecked(paused);
    pauseButton->setText(paused ? uiText("Resume", "继续") : uiText("Pause", "暂停"));
    showCounters();
}

void CommMonitor::clear()
{
    {
        // Cleared under the lock, so the link's threads see either the old state or the new.
        std::lock_guard lock(m_listener->mutex);
        m_listener->pending.clear();
        m_listener->counters = {};
    }
    if (const std::shared_ptr<ModbusMaster> master = client())
        m_otherTalkerCleared = master->otherTalkerCount();
    m_model->clear();
    m_rateRequests = 0;
    m_perSecond = 0;
    // An invalid clock makes the next takePending take a new baseline.
    m_rateClock.invalidate();
    showCounters();
}

bool CommMonitor::saveTo(const QString &path) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // The counter line first, then one line per row.
    out << countersText(counters(), m_perSecond) << '\n';
    // Saves every row the model holds, not only the rows the filter shows.
    for (int i = 0; i < m_model->rowCount(); ++i) {
        // The file says what the window says.
        linetrace::TraceRow row = m_model->row(i);
        row.meaning = monitorMeaning(row);
        row.error = monitorError(row);
        out << linetrace::fileLine(row) << '\n';
    }
    out.flush();
    // False when opening failed or a write error showed up after the flush.
    return file.error() == QFileDevice::NoError;
}

void CommMonitor::save()
{
    const QString path = QFileDialog::getSaveFileName(this, uiText("Save the monitor", "保存监视记录"),
        QStringLiteral("line-trace.txt"), uiText("Text files (*.txt)", "文本文件 (*.txt)"));
    // A cancelled dialog gives an empty path; saveTo's result is not reported.
    if (!path.isEmpty())
        saveTo(path);
}

void CommMonitor::showEvent(QShowEvent *event)
{
    // Attaches on every show, after a hide that detached.
    linetrace::setObserver(m_listener);
    m_timer->start();
    QWidget::showEvent(event);
}

void CommMonitor::hideEvent(QHideEvent *event)
{
    // Minimised it goes on listening; closed, it costs the link nothing.
    if (event->spontaneous()) {
        QWidget::hideEvent(event);
        return;
    }
    linetrace::setObserver(nullptr);
    m_timer->stop();
    // Moves what was still waiting into the table so it is not lost while hidden.
    takePending();
    QWidget::hideEvent(event);
}

CommMonitor *Gui_commMonitor()
{
    // Made once, as a top-level window owned by the main form.
    if (!theMonitor)
        theMonitor = new CommMonitor(mainForm);
    return theMonitor;
}

void showCommMonitor()
{
    CommMonitor *monitor = Gui_commMonitor();
    // Centred only when it comes up from hidden; an open window is just brought forward.
    if (!monitor->isVisible()) {
        monitor->show();
        centreOnScreen(monitor);
    }
    monitor->raise();
    monitor->activateWindow();
}
