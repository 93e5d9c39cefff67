/*
 * Builds the control page: pictures, the knob and speed needles, the set-point and speed boxes,
 * the range choice, six monitor slots, five lamps and the command buttons. The widgets live in
 * globals that stay null until Gui_control runs, and every updater checks them. The polling task
 * reports through ControlPanelPollView, which queues each report on pnlControl so that widgets
 * change only on the UI thread. canvas_Hz and canvas_Speed turn readings into angles kept in
 * a2_cache and a_cache, which the needles read when they paint. Gui_control_update refills the
 * slot choices from the current model's monitor list.
 */
#include "gui_control.h"

#include "catalogue.h"
#include "diag.h"
#include "fault_names.h"
#include "gauge_geometry.h"
#include "gui_ImageButton.h"
#include "gui_globals.h"
#include "gui_list.h"
#include "gui_setform.h"
#include "modbus.h"
#include "pictures.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>

// Filled by buildSlot for slots 0 to 5. Queued slot texts look up their output field here.
std::array<data_display, kSlotCount> data_display_s;

QLabel *mainImg_0750 = nullptr;
QLabel *mainImg_1000 = nullptr;
QLabel *mainImg_1500 = nullptr;
QLabel *mainImg_3000 = nullptr;
SpeedNeedle *paintbox_zz = nullptr;
KnobNeedle *paintbox2 = nullptr;
QLineEdit *editSpeed = nullptr;
QLineEdit *editSetPoint = nullptr;
QComboBox *RangeSet = nullptr;
QLabel *img_RUN = nullptr;
QLabel *img_F_R = nullptr;
QLabel *img_ERR = nullptr;
QLabel *img_STOP = nullptr;
QLabel *img_COM = nullptr;
QLabel *statusLine = nullptr;
QComboBox *data_display_set1 = nullptr, *data_display_set2 = nullptr, *data_display_set3 = nullptr,
          *data_display_set4 = nullptr, *data_display_set5 = nullptr, *data_display_set6 = nullptr;
QTextEdit *data_display_out1 = nullptr, *data_display_out2 = nullptr, *data_display_out3 = nullptr,
          *data_display_out4 = nullptr, *data_display_out5 = nullptr, *data_display_out6 = nullptr;

// Set by a range change or a command click. The next canvas_Speed repaints the gauge once and
// clears it.
bool canvas_QC = false;
// Needle angles in degrees: a_cache for the speed gauge, a2_cache for the knob. They are written
// by canvas_Speed and canvas_Hz and read in paint events.
double a_cache = 0;
double a2_cache = 0;

namespace {

constexpr QSize kPictureBox{1232, 576};

// The pictures of the page keep their natural size from the top-left
// corner of a 1232 × 576 box and let the mouse through.
template <typename Label> Label *placeInPictureBox(Label *image, QPoint topLeft, const char *name)
{
    image->setObjectName(QString::fromUtf8(name));
    // The label covers the whole box, but the top-left alignment draws the picture at its natural
    // size from topLeft.
    image->setGeometry(QRect(topLeft, kPictureBox));
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    image->setAttribute(Qt::WA_TranslucentBackground);
    return image;
}

QLabel *placePicture(QWidget *page, QPoint topLeft, const QString &pictureName, const char *name)
{
    auto *image = placeInPictureBox(new QLabel(page), topLeft, name);
    QImage picture = pictureBytes(pictureName);
    // A picture that fails to load leaves an empty label in place.
    if (!picture.isNull())
        image->setPixmap(QPixmap::fromImage(std::move(picture)));
    return image;
}

// A gauge face is hidden until its range is chosen; three of the four are
// never seen in many runs.
QLabel *placeRangeFace(QWidget *page, const char *pictureName, const char *name)
{
    // All four faces share one position. Only the face of the chosen range is made visible, by
    // canvas_Speed.
    auto *face = placeInPictureBox(new DeferredPicture(QString::fromUtf8(pictureName), page), { 491, 109 }, name);
    face->hide();
    return face;
}

QLabel *placeLabel(QWidget *page, const QRect &bounds, const QString &text)
{
    auto *label = new QLabel(text, page);
    label->setGeometry(bounds);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit *placeEdit(QWidget *page, const QRect &bounds, const char *name)
{
    auto *edit = new QLineEdit(QStringLiteral("0"), page);
    edit->setObjectName(QString::fromUtf8(name));
    edit->setGeometry(bounds);
    edit->setPlaceholderText(QStringLiteral("0"));
    return edit;
}

// Enter in the set-point box writes the set-point register.
class SetPointKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Every event except Return or Enter passes on untouched, so typing works as usual.
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto *edit = static_cast<QLineEdit *>(watched);
        trace(QStringLiteral("%1 %2 %3").arg(edit->text()).arg(traceKeyCode(key)).arg(traceShiftState(key)));
        const SetPointEntry entry = parseSetPoint(edit->text());
        // Text that is not a whole number swallows the key, writes nothing and leaves the text as
        // it is.
        if (!entry.value)
            return true;
        // An out-of-range entry is shown clamped: typing 40000 leaves 32767 in the box.
        if (entry.replacement)
            edit->setText(*entry.replacement);
        if (linkHasClient())
            linkWriteRegister(reg::SetPoint, static_cast<std::uint16_t>(*entry.value));
        return true;
    }
};

struct CommandButton {
    const char *name;
    QPoint position;
    std::uint16_t code;
};

// Each button's page position and the code that its click writes to the command register. The
// order here is also their tab order.
constexpr CommandButton kCommandButtons[] = {
    {"btn_RUN_FWD", {40, 475}, reg::CmdRunForward},
    {"btn_RUN_REV", {290, 475}, reg::CmdRunReverse},
    {"btn_JOG_FWD", {540, 475}, reg::CmdJogForward},
    {"btn_JOG_REV", {790, 475}, reg::CmdJogReverse},
    {"btn_COAST_STOP", {40, 540}, reg::CmdCoastStop},
    {"btn_Decelerate_STOP", {290, 540}, reg::CmdDecelerateStop},
    {"btn_RESET", {540, 540}, reg::CmdFaultReset},
};

bool startsTheMotor(std::uint16_t code)
{
    // Only these four commands start the motor, and only these trigger the fault warning on click.
    return code == reg::CmdRunForward || code == reg::CmdRunReverse || code == reg::CmdJogForward
        || code == reg::CmdJogReverse;
}

// The fault code the ERR lamp shows; a drive in fault refuses to run.
std::uint16_t g_shownFaultCode = 0;

QString faultDisplayText(std::uint16_t code)
{
    // The text depends on the drive model and the UI language, so one code can read differently
    // after either changes.
    return faultrec::faultText(DRV_data_main.DRV_model_name, code, DRV_language);
}

// Two columns at x 835 and 1050, three rows 115 pixels apart.
constexpr QPoint kSlotPositions[kSlotCount] = {{835, 80}, {1050, 80}, {835, 195}, {1050, 195}, {835, 310}, {1050, 310}};

void buildSlot(QWidget *page, int slot, QComboBox *&set, QTextEdit *&out)
{
    const QPoint at = kSlotPositions[slot];
    // Long monitor names end in "…" with the full name as the tooltip.
    set = new ElidingComboBox(page, Qt::ElideRight);
    set->setObjectName(QStringLiteral("data_display_set%1").arg(slot + 1));
    set->setEditable(false);
    // A combo box keeps the height of its font, as on the drive tool's
    // other forms; the output panel below starts 30 pixels lower.
    set->setGeometry(at.x(), at.y(), 200, std::min(40, set->sizeHint().height()));
    set->setCurrentIndex(0);
    // The polling task reads each slot's choice from pollUiState. The connection below keeps it in
    // step with the combo box.
    pollUiState().slotIndex[slot] = set->currentIndex();
    QObject::connect(set, &QComboBox::currentIndexChanged, set,
                     [slot](int index) { pollUiState().slotIndex[slot] = index; });

    auto *panel = new QWidget(page);
    panel->setGeometry(at.x(), at.y() + 30, 200, 40);
    out = NewRichEdit(panel);
    out->setObjectName(QStringLiteral("data_display_out%1").arg(slot + 1));
    data_display_s[slot] = {set, out};
}

QLabel *placeLamp(QWidget *page, int top, const char *name)
{
    QLabel *lamp = NewImage(page);
    lamp->setObjectName(QString::fromUtf8(name));
    // Every lamp sits at x 87 and stays hidden until the polling task reports it on.
    lamp->move(87, top);
    lamp->hide();
    return lamp;
}

QWidget *lampWidget(Lamp lamp)
{
    switch (lamp) {
    case Lamp::RUN: return img_RUN;
    case Lamp::F_R: return img_F_R;
    case Lamp::ERR: return img_ERR;
    case Lamp::STOP: return img_STOP;
    case Lamp::COM: return img_COM;
    case Lamp::Connect: return img_Connect;
    }
    // An unknown lamp gives null, and setLamp then changes nothing.
    return nullptr;
}

// Carries the polling task's reports to the page, in order, on the UI thread.
class ControlPanelPollView : public PollView {
public:
    void setLamp(Lamp lamp, bool shown) override
    {
        // Queued calls to one object run in the order they were posted, so lamp, needle and text
        // reports keep the task's order.
        post([lamp, shown] {
            if (QWidget *widget = lampWidget(lamp))
                widget->setVisible(shown);
        });
    }
    void setKnob(double hz) override
    {
        post([hz] { canvas_Hz(hz); });
    }
    void setSpeed(double raw) override
    {
        post([raw] { canvas_Speed(raw); });
    }
    void setSlotText(int slot, const QString &text) override
    {
        post([slot, text] {
            // A slot outside 0 to 5, or one not yet built, is ignored.
            if (slot < 0 || slot >= kSlotCount || !data_display_s[slot].out)
                return;
            data_display_s[slot].out->setPlainText(text);
            setRichTextFont(data_display_s[slot].out, 20);
        });
    }
    // The task reports the code every cycle; only a change is posted.
    void setFaultCode(std::uint16_t code) override
    {
        // exchange stores the new code and returns the old one. Codes 0, 0, 5, 5, 0 post only 5
        // and then 0. Because the start value is 0, a first report of 0 posts nothing.
        if (m_lastFaultCode.exchange(code) == code)
            return;
        post([code] { showFaultCode(code); });
    }

private:
    // Atomic because the task calls setFaultCode off the UI thread.
    std::atomic<int> m_lastFaultCode { 0 };
    template <typename F> static void post(F &&call)
    {
        // Before pnlControl exists, reports are dropped.
        if (pnlControl)
            QMetaObject::invokeMethod(pnlControl, std::forward<F>(call), Qt::QueuedConnection);
    }
};

} // namespace

KnobNeedle::KnobNeedle(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void KnobNeedle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
    // The line runs from the centre of the 70 × 70 knob out 32 pixels at the cached angle.
    painter.drawLine(gauge::kKnobCentre, gauge::knobNeedleEnd(a2_cache));
}

// The knob can be dragged, as on the drive tool it imitates; nothing takes
// the drop, so the drag has no effect.
void KnobNeedle::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms a drag; any other button disarms it.
    m_pressed = event->button() == Qt::LeftButton;
    m_pressPosition = event->position().toPoint();
}

void KnobNeedle::mouseMoveEvent(QMouseEvent *event)
{
    // The drag starts once the mouse has moved at least 4 pixels (Manhattan distance) from the
    // press.
    if (!m_pressed || (event->position().toPoint() - m_pressPosition).manhattanLength() < 4)
        return;
    // One press starts at most one drag.
    m_pressed = false;
    auto *drag = new QDrag(this);
    drag->setMimeData(new QMimeData);
    drag->exec(Qt::MoveAction);
}

SpeedNeedle::SpeedNeedle(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SpeedNeedle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = bgrColor(0x3FB3E3);
    painter.setPen(colour);
    painter.setBrush(colour);
    // Two corners 25 pixels out at ±10° form the base. The third corner, 80 pixels out, is the
    // tip.
    const auto corners = gauge::speedNeedle(a_cache);
    painter.drawPolygon(corners.data(), static_cast<int>(corners.size()));
}

void canvas_Hz(double a)
{
    if (!paintbox2)
        return;
    // For example, 50 Hz gives 132 + 275 = 407°.
    a2_cache = gauge::knobAngle(a);
    paintbox2->update();
}

void canvas_Speed(double a)
{
    if (!RangeSet || !editSpeed)
        return;
    // Without this, a range change could leave the old face's needle visible until the next speed
    // change.
    if (canvas_QC) {
        // Needles are drawn in paint events only, so a repaint of the gauge
        // shows the pictures beneath it with the one current needle.
        if (paintbox_zz)
            paintbox_zz->update();
        canvas_QC = false;
    }
    const QString range = RangeSet->currentText();
    // Only the four range texts give a readout. For range 3000 and raw 2500, the readout is 1500
    // and only the 3000 face is shown. Any other text leaves the faces and editSpeed as they were.
    if (const auto readout = gauge::speedReadout(range, a)) {
        mainImg_3000->setVisible(range == QLatin1String("3000"));
        mainImg_1500->setVisible(range == QLatin1String("1500"));
        mainImg_1000->setVisible(range == QLatin1String("1000"));
        mainImg_0750->setVisible(range == QLatin1String("750"));
        editSpeed->setText(QString::number(*readout));
    }
    if (!paintbox_zz)
        return;
    // The needle moves whatever the range. Raw 5000 gives 111 + 317 = 428°.
    a_cache = gauge::speedAngle(a);
    paintbox_zz->update();
}

SetPointEntry parseSetPoint(const QString &text)
{
    // Only an optional sign followed by digits passes, so empty text, spaces and decimals are
    // refused.
    static const QRegularExpression decimal(QStringLiteral("^[+-]?[0-9]+$"));
    if (!decimal.match(text).hasMatch())
        return {};
    bool ok = false;
    const qint32 value = text.toInt(&ok, 10);
    // A number too large even for int fails here, so "99999999999" is refused rather than clamped.
    if (!ok)
        return {};
    if (value > 32767)
        return {std::int16_t(32767), QStringLiteral("32767")};
    if (value < -32768)
        return {std::int16_t(-32768), QStringLiteral("-32768")};
    // A value in range gives no replacement, and the box keeps what was typed.
    return {static_cast<std::int16_t>(value), std::nullopt};
}

void Gui_control(QWidget *page)
{
    // Why the port did not open after OK: said in the status line while
    // the link tries it again.
    setLinkOpenStateHandler([page = QPointer<QWidget>(page)](const QString &error) {
        if (QCoreApplication *application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application,
                [page, error] {
                    if (page) // the window is still there
                        showLinkOpenState(error);
                },
                Qt::QueuedConnection);
    });
    placePicture(page, { 30, 30 }, pictureNameForLanguage(QStringLiteral("原图修改Bytes")), "mainImg");
    mainImg_0750 = placeRangeFace(page, "range_750Bytes", "mainImg_0750");
    mainImg_1000 = placeRangeFace(page, "range_1000Bytes", "mainImg_1000");
    mainImg_1500 = placeRangeFace(page, "range_1500Bytes", "mainImg_1500");
    mainImg_3000 = placeRangeFace(page, "range_3000Bytes", "mainImg_3000");
    // Created after the range faces, so it is drawn above them.
    placePicture(page, { 597, 217 }, QStringLiteral("原图修改_绿点Bytes"), "mainImg_green");

    paintbox2 = new KnobNeedle(page);
    paintbox2->setObjectName(QStringLiteral("paintbox2"));
    // The sizes match the surfaces that gauge::kKnobCentre and kSpeedCentre assume: 70 × 70 for
    // the knob, 250 × 250 for the gauge.
    paintbox2->setGeometry(1120, 498, 70, 70);
    paintbox_zz = new SpeedNeedle(page);
    paintbox_zz->setObjectName(QStringLiteral("paintbox_zz"));
    paintbox_zz->setGeometry(495, 115, 250, 250);

    placeLabel(page, QRect(260, 196, 100, 30), uiText("Speed Control", "速度控制"));
    editSetPoint = placeEdit(page, QRect(260, 226, 90, 20), "editSetPoint");
    // The filter is a child of the edit and is deleted with it.
    editSetPoint->installEventFilter(new SetPointKeys(editSetPoint));
    placeLabel(page, QRect(261, 261, 100, 30), QStringLiteral("(10000=P0-14)"));
    editSpeed = placeEdit(page, QRect(590, 150, 50, 20), "editSpeed");

    RangeSet = new QComboBox(page);
    RangeSet->setObjectName(QStringLiteral("RangeSet"));
    RangeSet->setGeometry(585, 335, 60, 20);
    RangeSet->addItems({QStringLiteral("750"), QStringLiteral("1000"), QStringLiteral("1500"), QStringLiteral("3000")});
    // Index 3 is "3000", the default range.
    RangeSet->setCurrentIndex(3);
    // A range change only raises the flag. The faces swap on the next canvas_Speed.
    QObject::connect(RangeSet, &QComboBox::currentIndexChanged, RangeSet, [] { canvas_QC = true; });

    buildSlot(page, 0, data_display_set1, data_display_out1);
    buildSlot(page, 1, data_display_set2, data_display_out2);
    buildSlot(page, 2, data_display_set3, data_display_out3);
    buildSlot(page, 3, data_display_set4, data_display_out4);
    buildSlot(page, 4, data_display_set5, data_display_out5);
    buildSlot(page, 5, data_display_set6, data_display_out6);

    img_RUN = placeLamp(page, 59, "img_RUN");
    img_F_R = placeLamp(page, 131, "img_F_R");
    img_ERR = placeLamp(page, 205, "img_ERR");
    img_STOP = placeLamp(page, 278, "img_STOP");
    img_COM = placeLamp(page, 351, "img_COM");

    // Tab follows the page: set-point, the command buttons, the gauge's
    // range, the monitor slots.
    QWidget *tabbedBefore = editSetPoint;
    // Each call links the previous widget to the next one, so the calls below build one chain.
    auto tabTo = [&tabbedBefore](QWidget *next) {
        QWidget::setTabOrder(tabbedBefore, next);
        tabbedBefore = next;
    };
    for (const CommandButton &command : kCommandButtons) {
        ImageButton *button = NewImageButton(page, QString::fromLatin1(command.name));
        button->move(command.position);
        // This overrides the NoFocus that ImageButton sets by default.
        button->setFocusPolicy(Qt::TabFocus);
        tabTo(button);
        const std::uint16_t code = command.code;
        QObject::connect(button, &QAbstractButton::clicked, button, [code] {
            // With no client on the link, a click does nothing.
            if (!linkHasClient())
                return;
            linkWriteRegister(reg::Command, code);
            canvas_QC = true;
            // The command is still written. The status line only warns, naming the fault that
            // showFaultCode last recorded.
            if (startsTheMotor(code) && g_shownFaultCode != 0 && statusLine)
                statusLine->setText(uiText("The drive does not run while it is faulted (%1): reset the fault first",
                    "变频器故障中不能运行（%1）：请先复位故障")
                                        .arg(faultDisplayText(g_shownFaultCode)));
        });
    }

    tabTo(editSpeed);
    tabTo(RangeSet);
    for (const data_display &slot : data_display_s)
        tabTo(slot.set);

    // From here on, the task's reports reach this page.
    setPollView(controlPanelPollView());

    // Start-up needle task: both gauges at zero once the page is up.
    QTimer::singleShot(100, page, [] {
        canvas_Speed(0);
        canvas_Hz(0);
    });
}

QStringList Gui_control_pictures()
{
    // The main page picture for the language, the green-dot overlay, and each command button's
    // strip in the current language.
    QStringList names { pictureNameForLanguage(QStringLiteral("原图修改Bytes")), QStringLiteral("原图修改_绿点Bytes") };
    for (const CommandButton &command : kCommandButtons)
        names.append(imageButtonPictureName(QString::fromLatin1(command.name), DRV_language));
    return names;
}

void Gui_control_update()
{
    // The trace records the length of slot 1's current text before the slots are refilled.
    trace(QString::number(data_display_set1 ? data_display_set1->currentText().size() : 0));
    for (std::size_t slot = 0; slot < data_display_s.size(); ++slot) {
        // The cast relies on buildSlot having made every slot an ElidingComboBox.
        auto *set = static_cast<ElidingComboBox *>(data_display_s[slot].set);
        if (!set)
            continue;
        set->clear();
        // Every slot gets the same full monitor list. Index 0 is then chosen and copied to
        // pollUiState.
        for (const DRV_display &monitor : *DRV_data_main.DRV_display)
            set->addEntry(monitor.Name);
        set->setCurrentIndex(0);
        pollUiState().slotIndex[slot] = set->currentIndex();
    }
}

PollView *controlPanelPollView()
{
    // One view lives for the whole program, so the task's pointer never dangles.
    static ControlPanelPollView view;
    return &view;
}

QRect controlCommandButtonsArea()
{
    QRect area;
    // Without the main form, the area is an empty rectangle.
    if (!mainForm)
        return area;
    for (const CommandButton &command : kCommandButtons) {
        const auto *button = mainForm->findChild<QWidget *>(QString::fromUtf8(command.name));
        // The union of the visible buttons, in screen coordinates. If none is visible, the
        // rectangle is empty.
        if (button && button->isVisible())
            area |= QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    }
    return area;
}

void showFaultCode(std::uint16_t code)
{
    // Remembered so that a later run command can warn while the drive is in fault.
    g_shownFaultCode = code;
    const QString text = faultDisplayText(code);
    if (img_ERR)
        img_ERR->setToolTip(text);
    if (statusLine)
        statusLine->setText(text);
}

void showLinkOpenState(const QString &error)
{
    // The last open error that this function put on the status line.
    static QString shown;
    if (!statusLine)
        return;
    if (!error.isEmpty()) {
        statusLine->setText(error);
        shown = error;
        return;
    }
    // An empty error clears the line only if it still shows that error, so a fault text written
    // since then stays.
    if (!shown.isEmpty() && statusLine->text() == shown)
        statusLine->clear();
    shown.clear();
}
