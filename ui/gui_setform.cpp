/*
 * Builds the port settings dialog: a port list that shortens long entries, the line-setting lists,
 * a station list and a model list, plus a hidden advanced dialog for the wire check. The port list
 * is filled either by setPorts or by a background listing that listPortsAfterFirstPaint arms. In
 * that case the event filter's first paint queues startListingPorts, which runs comlist2 through
 * std::async, and takeListedPorts then polls the future every 5 ms. m_portLists counts setPorts
 * calls, so a listing begun before a later setPorts is thrown away. OK checks the port through
 * portRefusal and asks about the trend record, then stores Modbusini, chooses the profile,
 * refreshes the pages and calls modbusRun; the same event filter sends Enter to OK and Escape to
 * hide.
 */
#include "gui_setform.h"

#include "trend_tap.h"
#include "trend_window.h"

#include "catalogue.h"
#include "diag.h"
#include "gui_control.h"
#include "gui_globals.h"
#include "gui_list.h"
#include "master.h"
#include "net_port.h"
#include "port_scan.h"
#include "serial_port.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <future>

namespace {

// Every control below is placed in absolute pixels inside this fixed client area; the button row
// at y 420 with height 28 ends at 448, inside 460.
constexpr int kClientWidth = 210;
constexpr int kClientHeight = 460;

// Set by Gui_setform and returned by portSetDialog; it is null until then, which is why callers
// such as the line window check it.
PortSetDialog *theDialog = nullptr;

// Places a caption and, 20 pixels lower, a non-editable combo of type Combo; both are children of
// the panel and are deleted with it.
template <typename Combo = QComboBox> Combo *addPair(QWidget *panel, int y, const QString &caption)
{
    auto *label = new QLabel(caption, panel);
    label->setGeometry(10, y, 190, 30);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto *combo = new Combo(panel);
    combo->setGeometry(10, y + 20, 190, 30);
    combo->setEditable(false);
    return combo;
}

template <typename T> T valueAt(const QComboBox *combo)
{
    // With no selection currentIndex is -1, and a default T (0 or an empty string) is returned
    // instead of the current data.
    return combo->currentIndex() < 0 ? T() : combo->currentData().value<T>();
}

// The port an entry of the port list stands for: the text after the first
// "=", or the whole text.
QString portNameOf(const QString &entry)
{
    const qsizetype equals = entry.indexOf(QLatin1Char('='));
    return equals < 0 ? entry : entry.mid(equals + 1);
}

} // namespace

ElidingComboBox::ElidingComboBox(QWidget *parent, Qt::TextElideMode mode)
    : QComboBox(parent)
    , m_mode(mode)
{
    // The closed box may show a shortened text, so the tooltip keeps the full text of the selected
    // entry.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { setToolTip(currentText()); });
}

void ElidingComboBox::addEntry(const QString &text, const QVariant &data)
{
    addItem(text, data);
    // The new entry is the last one, at count() - 1, so the full text goes into that entry's
    // tooltip role.
    setItemData(count() - 1, text, Qt::ToolTipRole);
}

QString ElidingComboBox::shownText() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The text is shortened to the width of the style's edit-field rectangle, so the result
    // depends on the style and the font in use.
    const QRect textArea = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(option.currentText, m_mode, textArea.width());
}

void ElidingComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The frame and arrow are drawn with the full option, and only the label gets the shortened
    // text; the item's stored text never changes.
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

PortSetDialog::PortSetDialog(QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("PortSetForm"));
    // Modeless: the main window stays usable while port settings are open.
    setModal(false);
    setWindowTitle(uiText("Set", "设置"));
    setWindowIcon(programIcon());
    setFixedSize(kClientWidth, kClientHeight);

    auto *panel = new QWidget(this);
    panel->setGeometry(0, 0, kClientWidth, kClientHeight);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, bgrColor(0xCCCCCC));
    panel->setPalette(palette);

    combo1 = addPair<PortComboBox>(panel, 5, uiText("COM", "通讯端口"));
    // A gateway or device server is typed in (tcp://HOST[:PORT],
    // rtu+tcp://HOST:PORT); OK adds it to the list for the rest of the run.
    combo1->setEditable(true);
    // NoInsert stops Enter from adding typed text to the list; rememberTypedPort adds it on OK
    // instead.
    combo1->setInsertPolicy(QComboBox::NoInsert);
    combo1->setCompleter(nullptr); // a typed address is not a port's entry
    combo1->lineEdit()->setPlaceholderText(uiText("tcp://HOST[:PORT]", "tcp://主机[:端口]"));
    combo2 = addPair(panel, 55, uiText("Baud Rate", "波特率"));
    // Each item's data is the integer rate that valueAt<int> reads; index 1 makes 9600 the
    // default.
    for (int baud : { 4800, 9600, 14400, 19200, 28800, 38400, 57600, 115200 })
        combo2->addItem(QString::number(baud), baud);
    combo2->setCurrentIndex(1);
    combo3 = addPair(panel, 105, QStringLiteral("Byte"));
    for (int bits : { 5, 6, 7, 8 })
        combo3->addItem(QString::number(bits), bits);
    // Index 3 makes 8 data bits the default.
    combo3->setCurrentIndex(3);
    combo4 = addPair(panel, 155, uiText("Odd-even", "奇偶效验"));
    // selectedSettings stores the data, not the shown word: "N", "O" or "E".
    combo4->addItem(QStringLiteral("None"), QStringLiteral("N"));
    combo4->addItem(QStringLiteral("Odd"), QStringLiteral("O"));
    combo4->addItem(QStringLiteral("Even"), QStringLiteral("E"));
    combo4->setCurrentIndex(0);
    combo5 = addPair(panel, 205, uiText("Stop Bit", "停止位"));
    combo5->addItem(QStringLiteral("1"), 1);
    combo5->addItem(QStringLiteral("2"), 2);
    combo5->setCurrentIndex(0);
    combo6 = addPair(panel, 255, uiText("Flow Control", "流量控制"));
    // These items carry no data, and selectedSettings reads nothing from this combo.
    combo6->addItems(
        { QStringLiteral("None"), QStringLiteral("XON/XOFF"), QStringLiteral("RTS/CTS"), QStringLiteral("DTR/DSR") });
    combo6->setCurrentIndex(0);
    combo7 = addPair(panel, 305, uiText("Slave Address", "设备地址"));
    // Labels are zero-padded to two digits (station 7 shows "07#Inverter"), while the data is the
    // plain number that the line window's makeActive looks up with findData.
    for (int station = 1; station <= 32; ++station)
        combo7->addItem(QStringLiteral("%1#Inverter").arg(station, 2, 10, QLatin1Char('0')), station);
    combo7->setCurrentIndex(0);
    combo8 = addPair(panel, 355, uiText("VFD model", "VFD 型号"));
    // Must follow the creation of combo8, which setModels fills.
    setModels(offeredModels());

    Btn1 = new QPushButton(QStringLiteral("OK"), panel);
    Btn1->setGeometry(60, 420, 88, 28);
    // No button becomes the default on focus, so Enter is left to handleKey.
    Btn1->setAutoDefault(false);
    connect(Btn1, &QPushButton::clicked, this, &PortSetDialog::okAction);
    // In the free corner beside OK, so no control of the dialog moves.
    scanButton = new QPushButton(uiText("Scan", "扫描"), panel);
    scanButton->setObjectName(QStringLiteral("scanButton"));
    scanButton->setGeometry(154, 420, 50, 28);
    scanButton->setAutoDefault(false);
    scanButton->setToolTip(uiText("Find the station and line settings at which a drive answers on this port",
        "查找此端口上变频器应答的站号和通讯参数"));
    connect(scanButton, &QPushButton::clicked, this, [this] { runPortScan(*this); });
    // The other free corner: settings an engineer seldom needs.
    advancedButton = new QPushButton(QStringLiteral("..."), panel);
    advancedButton->setObjectName(QStringLiteral("advancedButton"));
    advancedButton->setGeometry(6, 420, 48, 28);
    advancedButton->setAutoDefault(false);
    advancedButton->setToolTip(uiText("Advanced settings", "高级设置"));
    // advancedDialog is null until buildAdvancedSettings returns, so it must run before the
    // connect below.
    buildAdvancedSettings();
    connect(advancedButton, &QPushButton::clicked, advancedDialog, &QDialog::show);

    // Key preview: the dialog sees every key before its controls.
    installEventFilter(this);
    // findChildren is recursive, so the advanced dialog built above and its controls get the
    // filter too; widgets created later, such as the refusal box, do not.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);
}

// Built once and only shown and hidden, as the dialog itself.
void PortSetDialog::buildAdvancedSettings()
{
    // A child of this dialog, so it is deleted with it.
    advancedDialog = new QDialog(this, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    advancedDialog->setObjectName(QStringLiteral("advancedSettings"));
    advancedDialog->setWindowTitle(uiText("Advanced settings", "高级设置"));
    advancedDialog->setFixedSize(300, 150);
    auto *label
        = new QLabel(uiText("Answers before the request is on the wire", "请求发送完之前到达的应答"), advancedDialog);
    label->setGeometry(10, 8, 280, 20);
    wireCheckCombo = new QComboBox(advancedDialog);
    wireCheckCombo->setObjectName(QStringLiteral("wireCheckCombo"));
    wireCheckCombo->setGeometry(10, 30, 280, 28);
    wireCheckCombo->addItem(uiText("Auto: refused on ports with a UART", "自动：有串口芯片的端口上拒收"),
        QVariant::fromValue(static_cast<int>(WireCheck::Auto)));
    wireCheckCombo->addItem(
        uiText("On: always refused", "开：总是拒收"), QVariant::fromValue(static_cast<int>(WireCheck::On)));
    wireCheckCombo->addItem(
        uiText("Off: never refused", "关：从不拒收"), QVariant::fromValue(static_cast<int>(WireCheck::Off)));
    wireCheckCombo->setCurrentIndex(0);
    auto *hint = new QLabel(uiText("Virtual ports (pseudo-terminals, device servers) answer at once; Auto lets them.",
                                "虚拟端口（伪终端、串口服务器）会立即应答；自动模式允许。"),
        advancedDialog);
    hint->setGeometry(10, 62, 280, 44);
    hint->setWordWrap(true);
    auto *close = new QPushButton(QStringLiteral("OK"), advancedDialog);
    close->setGeometry(106, 112, 88, 28);
    connect(close, &QPushButton::clicked, advancedDialog, &QDialog::hide);
}

void PortSetDialog::setPorts(const QList<SerialPortDetails> &ports)
{
    // Counted before filling: a listing whose m_listingFor was taken before this call no longer
    // matches, and its result is dropped.
    ++m_portLists;
    combo1->clear();
    for (const SerialPortDetails &port : ports) {
        // The program's own entry in the UI language; the system's in its words.
        const QString description = port.name == kSimulatedPortName
            ? uiText("Simulated drive (no hardware)", "模拟变频器（无硬件）")
            : port.description;
        // Example: shown text "USB Serial=COM3" with data "COM3", the name that selectedSettings
        // returns and that makeActive searches for.
        const QString text = description + QLatin1Char('=') + port.name;
        combo1->addEntry(text, port.name);
    }
    // An empty list leaves no selection, so valueAt gives an empty Address.
    combo1->setCurrentIndex(ports.isEmpty() ? -1 : 0);
}

void PortSetDialog::setModels(const QStringList &displayNames)
{
    combo8->clear();
    combo8->addItems(displayNames);
    // indexOf gives -1 when the model is not offered, and max turns that into 0, the first name;
    // an empty list keeps no selection.
    combo8->setCurrentIndex(int(std::max<qsizetype>(0, displayNames.indexOf(DRV_model_name_RX650))));
}

QString PortSetDialog::typedPort() const
{
    const QString text = combo1->currentText().trimmed();
    const int index = combo1->currentIndex();
    // The edit text equals the current entry's text whenever a listed entry is shown; any other
    // text, including text typed with nothing selected, counts as typed, and whitespace alone
    // trims to "".
    if (index >= 0 && text == combo1->itemText(index))
        return {};
    return text;
}

void PortSetDialog::rememberTypedPort()
{
    const QString typed = typedPort();
    if (typed.isEmpty())
        return;
    // A port typed again in the same run matches its earlier entry exactly and is reused, not
    // added twice.
    int index = combo1->findText(typed, Qt::MatchExactly);
    if (index < 0) {
        combo1->addEntry(typed, portNameOf(typed));
        index = combo1->count() - 1;
    }
    combo1->setCurrentIndex(index);
}

Modbusinis PortSetDialog::selectedSettings() const
{
    Modbusinis settings;
    const QString typed = typedPort();
    settings.Address = typed.isEmpty() ? valueAt<QString>(combo1) : portNameOf(typed);
    settings.BaudRate = valueAt<int>(combo2);
    settings.DataBits = valueAt<int>(combo3);
    settings.Parity = valueAt<QString>(combo4);
    settings.StopBits = valueAt<int>(combo5);
    // The offered stations 1 to 32 fit in 8 bits; no selection gives 0.
    settings.InverterAddress = static_cast<std::uint8_t>(valueAt<int>(combo7));
    settings.wireCheck = static_cast<WireCheck>(valueAt<int>(wireCheckCombo));
    return settings;
}

QString PortSetDialog::selectedModel() const
{
    const QString text = combo8->currentText();
    // The same split as portNameOf: the text after the first '=', or the whole name.
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    return equals < 0 ? text : text.mid(equals + 1);
}

// A port another program holds, or one this user may not open, is said at
// once with its remedy, and the dialog stays open for another choice. The
// link's own port is not asked: it is about to be closed and reopened.
QString PortSetDialog::portRefusal(const Modbusinis &settings) const
{
    // Nothing to check for an empty address or the simulated port, so there is no refusal.
    if (settings.Address.isEmpty() || settings.Address == kSimulatedPortName)
        return {};
    if (netport::isNetworkPort(settings.Address)) {
        QString error;
        // Only the parse is checked and nothing is connected; the parse's error text, empty when
        // the address parses, is the refusal.
        netport::parseAddress(settings.Address, error);
        return error;
    }
    // The address is mapped to a device name first, so that it is compared with the link's own in
    // the same form.
    const QString device = deviceNameFor(settings.Address);
    if (const std::shared_ptr<ModbusMaster> master = client(); master && master->deviceName() == device)
        return {};
    // Returned as the refusal; an empty text lets okAction go on.
    return serialport::probe(device);
}

void PortSetDialog::okAction()
{
    // The settings are read again after rememberTypedPort, and they come out the same: the typed
    // entry is then selected, with portNameOf of the text as its data.
    if (const QString refusal = portRefusal(selectedSettings()); !refusal.isEmpty()) {
        DLOG() << refusal;
        auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), refusal, QMessageBox::Ok, this);
        // The box deletes itself when closed, so repeated refusals do not pile up hidden boxes.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setObjectName(QStringLiteral("portRefusal"));
        box->open(); // does not block: the dialog stays usable behind it
        return;
    }
    const DRV_data *next = DRV_profile_for(selectedModel(), DRV_language);
    // When no profile is found for the selected model, nothing is asked about the trend record and
    // the switch goes on.
    if (next && !trendRecordMayEnd(programTrendRing(), next->DRV_display, this))
        return; // the user keeps the drive and its record
    // The typed port is kept and the dialog hidden before Modbusini is replaced; the profile,
    // names and pages follow, and modbusRun comes last so that the link starts with the new
    // settings.
    rememberTypedPort();
    hide();
    Modbusini = selectedSettings();
    DRV_choose_active(selectedModel(), DRV_language);
    // The banner is written only when the rich edit exists.
    if (RichEdit2_t) {
        RichEdit2_t->setPlainText(DRV_data_main.DRV_model_name + QStringLiteral(" SERIES RS485 SOFTWARE"));
        setRichTextFont(RichEdit2_t, 14);
    }
    DRV_name_overlay(DRV_data_main, DRV_language);
    Gui_control_update();
    Gui_list_update();
    modbusRun();
}

bool PortSetDialog::handleKey(QKeyEvent *event)
{
    // Every key that reaches the dialog is traced with its code and shift state before it is
    // handled.
    trace(QStringLiteral("%1 %2 PortSetForm快捷键触发").arg(traceKeyCode(event)).arg(traceShiftState(event)));
    // Return and keypad Enter both run OK; Escape hides without applying anything; any other key
    // returns false and goes on to its widget.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        okAction();
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    return false;
}

bool PortSetDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The dialog or one of its controls is being painted: the listing starts
    // on the event loop's next turn, with the paint's pixels on their way to
    // the screen.
    if (event->type() == QEvent::Paint && m_listAfterPaint) {
        // Cleared at once, so later paints of the dialog or of any child start nothing more.
        m_listAfterPaint = false;
        QTimer::singleShot(0, this, &PortSetDialog::startListingPorts);
    }
    // A key goes first to the focus widget and then, if ignored, up to its
    // parents; the dialog handles it once, at its first receiver.
    if (event->type() == QEvent::KeyPress) {
        QWidget *focus = QApplication::focusWidget();
        // When no widget has focus, or the focus is outside this dialog, the dialog itself counts
        // as the first receiver.
        QWidget *firstReceiver = (focus && isAncestorOf(focus)) ? focus : this;
        if (watched == firstReceiver)
            return handleKey(static_cast<QKeyEvent *>(event));
    }
    return QDialog::eventFilter(watched, event);
}

void PortSetDialog::listPortsAfterFirstPaint()
{
    m_listAfterPaint = true;
    // The listing is tied to the current number of setPorts calls.
    m_listingFor = m_portLists;
    // A visible dialog is asked to repaint so the filter sees a paint; a hidden one gets its first
    // paint after show.
    if (isVisible())
        update();
}

bool PortSetDialog::listingPorts() const
{
    // The future is valid from std::async until get() in takeListedPorts, so this stays true until
    // the result has been taken.
    return m_listing.valid();
}

void PortSetDialog::startListingPorts()
{
    if (m_listing.valid() || m_listingFor != m_portLists)
        return; // being listed, or a list was given since the listing was asked for
    // comlist2 runs on its own thread; the future is only polled, never waited on, so the UI
    // thread does not block.
    m_listing = std::async(std::launch::async, comlist2);
    // The polling timer is created once and reused by later listings.
    if (!m_listingCheck) {
        m_listingCheck = new QTimer(this);
        m_listingCheck->setInterval(5);
        connect(m_listingCheck, &QTimer::timeout, this, &PortSetDialog::takeListedPorts);
    }
    m_listingCheck->start();
}

void PortSetDialog::takeListedPorts()
{
    // A zero-length wait checks readiness without blocking; if the result is not ready, the timer
    // tries again after 5 ms.
    if (!m_listing.valid() || m_listing.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    m_listingCheck->stop();
    // get() leaves the future invalid, so listingPorts turns false and a new listing may start.
    const QList<SerialPortDetails> ports = m_listing.get();
    if (m_listingFor != m_portLists)
        return; // a list was given since the listing was asked for
    // Typed into the empty list while the ports were being listed.
    const QString typed = combo1->count() == 0 ? combo1->currentText() : QString();
    setPorts(ports);
    if (!typed.isEmpty())
        combo1->setEditText(typed);
}

void Gui_setform()
{
    // The dialog is a child of mainForm and is kept both here and in PortSetForm.
    theDialog = new PortSetDialog(mainForm);
    PortSetForm = theDialog;
    // Armed before show, so the first paint starts the listing.
    theDialog->listPortsAfterFirstPaint();
    theDialog->show();
    centreOnScreen(theDialog);
    theDialog->raise();
}

PortSetDialog *portSetDialog()
{
    return theDialog;
}
