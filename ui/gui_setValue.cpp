/*
 * Builds and drives the value dialog that edits one parameter row of DRV_data_main. Gui_setValue
 * makes the window, its labels, entry box, selectors and buttons once and hides it. SetValue then
 * binds it to a row index and the current row list, fills either a numeric entry with a live check
 * or one selector per option list, sizes and centres it, and shows it. OK writes the chosen value
 * into the row and into the matching tempData item's CurrentString, redraws the list and hides;
 * clean up clears the value; Cancel only hides. Three event filters handle Enter, refit the window
 * once its real frame is known, and turn the wheel into scrolling.
 */
#include "gui_setValue.h"

#include "catalogue.h"
#include "diag.h"
#include "drv_rules.h"
#include "gui_globals.h"
#include "gui_list.h"
#include "param_rows.h"
#include "value_editor.h"
#include "value_text.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <memory>

// One label (test) and one selector (set) per option list; in numeric mode the first label carries
// the Min/Max line instead.
std::array<setValue_display, 16> setValue_display_s;
QPushButton *btn_OK = nullptr;
QPushButton *btn_Cancel = nullptr;
QPushButton *btn_clean_up = nullptr;
QLineEdit *edit_text = nullptr;
QLabel *err_text = nullptr;
QLabel *err_outcome = nullptr;
// Shared by showVerdict, which sets it bold again each time before applying it to err_text.
QFont *err_font = nullptr;

namespace {

// Width of the dialog and its content; showVerdict also uses it to size the outcome label.
constexpr int kDialogWidth = 400;
// Until the window manager has framed the dialog once, assume a common frame.
constexpr QMargins kAssumedFrame { 4, 30, 4, 4 };

// Holds everything but the buttons; scrolls only when the dialog is taller
// than the screen.
QScrollArea *contentArea = nullptr;

// The row the dialog is bound to; the rows pointer tells whether the active
// profile is still the one the row came from.
struct Binding {
    // -1 means unbound; closeValueEditor resets to this, so boundRow then returns null.
    int index = -1;
    // Holding the list keeps the bound rows alive, and comparing it with DRV_data_main.DRV_code
    // shows whether the profile was switched.
    std::shared_ptr<DRV_code_list> rows;
};
Binding binding;
// The textChanged link made by fillNumericEntry; SetValue and closeValueEditor drop it, so each
// binding has at most one live check.
QMetaObject::Connection liveCheckConnection;
// The layout the dialog was last placed for and the frame assumed then: the
// window manager may frame it differently once it is shown.
EditorLayout placedLayout;
// PlaceOnceFramed compares this with the real frame after showing.
QMargins placedFrame;

// Returns the bound row only while the binding is set, the list is still the active one and the
// index fits both the rows and tempData; otherwise null, and callers then only hide.
DRV_code *boundRow()
{
    if (binding.index < 0 || binding.rows != DRV_data_main.DRV_code
        || binding.index >= static_cast<int>(binding.rows->size())
        || binding.index >= static_cast<int>(tempData.size()))
        return nullptr;
    return &(*binding.rows)[static_cast<std::size_t>(binding.index)];
}

// No checks here: callers reach it only after boundRow returned a row, which already proved the
// index fits tempData.
TTempItem &boundItem()
{
    return tempData[static_cast<std::size_t>(binding.index)];
}

// Colours both labels alike and puts the outcome right of the message: with err_text at x 10 and a
// message 100 px wide, the outcome starts at 122 and is 400-10-122 = 268 px wide, reaching 4 px
// above and below the message line. An empty outcome hides it.
void showVerdict(const QString &message, unsigned colour, const QString &outcome = {})
{
    err_font->setBold(true);
    QPalette palette = err_text->palette();
    palette.setColor(QPalette::WindowText, bgrColor(colour));
    err_text->setPalette(palette);
    err_text->setFont(*err_font);
    err_text->setText(message);
    err_text->show();
    // The outcome in small type after the message, on the message's line.
    const int left = err_text->x() + QFontMetrics(*err_font).horizontalAdvance(message) + 12;
    err_outcome->setGeometry(left, err_text->y() - 4, kDialogWidth - 10 - left, err_text->height() + 8);
    err_outcome->setPalette(palette);
    err_outcome->setText(outcome);
    err_outcome->setVisible(!outcome.isEmpty());
}

// Does nothing once the binding is stale, so typing after a profile switch leaves the verdict as
// it was.
void runLiveCheck(const QString &text)
{
    if (const DRV_code *row = boundRow()) {
        const LiveVerdict verdict = liveCheck(*row, text);
        showVerdict(verdict.message, verdict.colour, verdict.outcome);
    }
}

void storeNumeric(DRV_code &row)
{
    const NumericStore store = numericStore(row, edit_text->text());
    // Refuse returns before redrawing and hiding so the user can correct the text; Ignore leaves
    // the row as it was but still closes the dialog.
    switch (store.action) {
    case StoreAction::Clear:
        row.CurrentValue = 0;
        row.CurrentValueValid = false;
        boundItem().CurrentString.clear();
        break;
    case StoreAction::Store:
        row.CurrentValue = store.value;
        row.CurrentValueValid = true;
        boundItem().CurrentString = PrintValue(row);
        break;
    case StoreAction::Ignore:
        break;
    case StoreAction::Refuse:
        showVerdict(store.message, kVerdictRed, liveCheck(row, edit_text->text()).outcome);
        return; // the dialog stays open
    }
    listRedraw();
    ValueSetForm->hide();
}

// Takes the current index of each selector in option-list order and lets composeOptionValue build
// the one value; lists beyond kSelectorCount have no selector and are not passed.
void storeOptions(DRV_code &row)
{
    std::vector<int> chosen;
    for (int i = 0; i < static_cast<int>(row.Opt.size()) && i < kSelectorCount; ++i)
        chosen.push_back(setValue_display_s[static_cast<std::size_t>(i)].set->currentIndex());
    row.CurrentValue = composeOptionValue(row, chosen);
    row.CurrentValueValid = true;
    boundItem().CurrentString = PrintValue(row);
    listRedraw();
    ValueSetForm->hide();
}

// Stale bindings, and rows that are neither numeric nor option types, close without storing
// anything.
void onOk()
{
    DRV_code *row = boundRow();
    if (!row) {
        ValueSetForm->hide();
        return;
    }
    if (drv::isNumericType(row->Types))
        storeNumeric(*row);
    else if (drv::isOptionType(row->Types))
        storeOptions(*row);
    else
        ValueSetForm->hide();
}

// Clears even a value that was never valid; with a stale binding it only hides.
void onCleanUp()
{
    if (DRV_code *row = boundRow()) {
        row->CurrentValue = 0;
        row->CurrentValueValid = false;
        boundItem().CurrentString.clear();
        listRedraw();
    }
    ValueSetForm->hide();
}

// Sees every key pressed in the dialog before the focused control, without
// consuming it.
class KeyPreview : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sits on the form and on every child, and an unhandled key climbs from the
        // focused widget to its parents; acting only where watched is the focused widget, or the
        // form when focus is elsewhere, handles each press once.
        if (event->type() != QEvent::KeyPress || !ValueSetForm->isVisible())
            return false;
        QWidget *focus = QApplication::focusWidget();
        QObject *first = (focus && ValueSetForm->isAncestorOf(focus)) ? focus : ValueSetForm;
        if (watched != first)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const int code = traceKeyCode(key);
        trace(QStringLiteral("%1 %2 ValueSetForm快捷键触发").arg(code).arg(traceShiftState(key)));
        // Enter is consumed so the focused control does not act on it as well; code 27 hides the
        // dialog but lets the key go on.
        if (code == 13) {
            // A focused button acts (Cancel cancels); elsewhere Enter is OK.
            auto *button = qobject_cast<QPushButton *>(focus);
            (button && ValueSetForm->isAncestorOf(button) ? button : btn_OK)->click();
            return true;
        }
        if (code == 27)
            ValueSetForm->hide();
        return false;
    }
};

QMargins frameMargins(const QWidget *window);
void placeDialog(const EditorLayout &layout);

// The first showing tells the real frame; a title bar taller than assumed
// would otherwise start above the screen.
class PlaceOnceFramed : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // placeDialog records the frame it used, so after one refit the margins match and further
        // moves, its own included, do nothing.
        const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Show;
        if (placed && ValueSetForm->isVisible() && frameMargins(ValueSetForm) != placedFrame)
            placeDialog(placedLayout);
        return false;
    }
};

// In a scrolling dialog the wheel scrolls the selectors instead of turning
// whichever selector happens to be under the pointer.
class WheelToScroll : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A focused selector still turns with the wheel, and without a visible scroll bar there is
        // nothing to scroll.
        auto *box = qobject_cast<QComboBox *>(watched);
        if (event->type() != QEvent::Wheel || !box || box->hasFocus()
            || !contentArea->verticalScrollBar()->isVisible())
            return false;
        QCoreApplication::sendEvent(contentArea->verticalScrollBar(), event);
        return true;
    }
};

QMargins frameMargins(const QWidget *window)
{
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    // Equal rectangles mean the window has no frame yet, so kAssumedFrame is returned.
    if (outer == inner)
        return kAssumedFrame;
    return { inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
        outer.bottom() - inner.bottom() };
}

// Sizes the dialog for a layout, scrolling it when the screen is too low,
// and centres it on the screen.
void placeDialog(const EditorLayout &layout)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen a 1280 by 1024 area is used.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    const int scrollBarWidth = contentArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Remembered so PlaceOnceFramed can redo this placement with the real frame.
    placedLayout = layout;
    placedFrame = frameMargins(ValueSetForm);
    const EditorFrame fit = fitEditor(layout, available, placedFrame, scrollBarWidth);

    // When scrolled, the content ends where the buttons start: the buttons are children of the
    // form, not of the scroll area, so they stay fixed below it.
    contentArea->widget()->setFixedSize(kDialogWidth, fit.scrolled ? layout.buttonsTop : layout.height);
    contentArea->setVerticalScrollBarPolicy(fit.scrolled ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    contentArea->setGeometry(0, 0, fit.width, fit.viewportHeight);
    // Each new binding starts at the top of the content.
    contentArea->verticalScrollBar()->setValue(0);
    for (QPushButton *button : { btn_OK, btn_Cancel, btn_clean_up })
        button->move(button->x(), fit.buttonsTop);
    ValueSetForm->setFixedSize(fit.width, fit.height);
    ValueSetForm->move(fit.topLeft);
}

void moveTop(QWidget *widget, int top)
{
    widget->move(widget->x(), top);
}

// Entries with Value -1 set the selector's title instead of adding an item, so selector indices
// skip them. Lists beyond kSelectorCount are logged and skipped, and a label is shown only where
// optionLayout gives it a top of 0 or more.
EditorLayout fillOptionSelectors(const DRV_code &row)
{
    const EditorLayout layout = optionLayout(row);
    for (int i = 0; i < static_cast<int>(row.Opt.size()); ++i) {
        if (i >= kSelectorCount) {
            DLOG() << "超出定时组件个数" << i;
            continue;
        }
        const setValue_display &selector = setValue_display_s[static_cast<std::size_t>(i)];
        const OptList &list = row.Opt[i];
        // Clearing first drops the previous row's items, since the selectors are reused for every
        // binding.
        selector.set->clear();
        for (const OptS &entry : list) {
            if (entry.Value == -1)
                selector.test->setText(selectorTitle(row.Types, i, entry.Name));
            else
                selector.set->addItem(selectorItem(entry));
        }
        if (layout.labelTops[static_cast<std::size_t>(i)] >= 0) {
            moveTop(selector.test, layout.labelTops[static_cast<std::size_t>(i)]);
            selector.test->show();
        }
        selector.set->setCurrentIndex(initialSelectorItem(row, i));
        moveTop(selector.set, layout.selectorTops[static_cast<std::size_t>(i)]);
        selector.set->show();
    }
    return layout;
}

// Connecting before setText means filling in the current value already runs the live check
// whenever that text differs from the box's old text. The range line reads, for example,
// Min:0,Max:100。rpm, and buttons at 110 with a height of 170 leave room for the rows at 20, 50 and
// 80.
EditorLayout fillNumericEntry(const DRV_code &row, const TTempItem &item)
{
    liveCheckConnection = QObject::connect(edit_text, &QLineEdit::textChanged, runLiveCheck);
    moveTop(err_text, 20);
    QLabel *range = setValue_display_s[0].test;
    range->setText(QStringLiteral("Min:%1,Max:%2。%3").arg(item.MinString, item.MaxString, item.Unit));
    moveTop(range, 50);
    range->show();
    moveTop(edit_text, 80);
    edit_text->show();
    edit_text->setText(row.CurrentValueValid ? PrintValue(row) : QString());
    EditorLayout layout;
    layout.buttonsTop = 110;
    layout.height = 170;
    return layout;
}

// Typing goes straight into the editor: the entry box with its text
// selected, so that the first key replaces it, or the first selector.
void focusFirstEntry(const DRV_code &row)
{
    if (!drv::isOptionType(row.Types)) {
        edit_text->setFocus(Qt::OtherFocusReason);
        edit_text->selectAll();
    } else if (!row.Opt.isEmpty()) {
        setValue_display_s[0].set->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace

// Must run before SetValue, which does nothing while ValueSetForm is null.
void Gui_setValue()
{
    auto *form = new QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
            | Qt::WindowStaysOnTopHint);
    form->setObjectName(QStringLiteral("ValueSetForm"));
    form->setWindowTitle(QStringLiteral("ValueSet"));
    if (mainForm)
        form->setWindowIcon(mainForm->windowIcon());
    form->setFixedSize(kDialogWidth, 300);
    ValueSetForm = form;
    QPalette formPalette = form->palette();
    formPalette.setColor(QPalette::Window, bgrColor(0xCCCCCC));
    form->setPalette(formPalette);
    form->setAutoFillBackground(true);

    contentArea = new QScrollArea(form);
    contentArea->setObjectName(QStringLiteral("ValueSetContents"));
    contentArea->setFrameShape(QFrame::NoFrame);
    contentArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contentArea->setGeometry(0, 0, kDialogWidth, 300);
    auto *content = new QWidget;
    content->setFixedSize(kDialogWidth, 300);
    contentArea->setWidget(content);

    auto *panel = new QWidget(content);
    // The 1100 px panel paints the grey behind the content up to that height.
    panel->setGeometry(0, 0, 400, 1100);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, bgrColor(0xCCCCCC));
    panel->setPalette(palette);

    err_font = new QFont(heiFontFamily());
    err_font->setPointSize(15);
    err_font->setBold(true);
    err_text = new QLabel(QStringLiteral("err"), content);
    err_text->setObjectName(QStringLiteral("err_text"));
    err_text->setGeometry(10, 10, 380, 24);
    err_outcome = new QLabel(content);
    err_outcome->setObjectName(QStringLiteral("err_outcome"));
    err_outcome->setWordWrap(true);
    QFont outcomeFont = err_outcome->font();
    outcomeFont.setPointSize(9);
    err_outcome->setFont(outcomeFont);
    // Applies font and colour once so the labels are set up before any binding; SetValue hides
    // them until a verdict is shown.
    showVerdict(QStringLiteral("err"), kVerdictRed);

    btn_OK = new QPushButton(QStringLiteral("OK"), form);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_OK->setGeometry(50, 250, 80, 30);
    btn_Cancel = new QPushButton(QStringLiteral("Cancel"), form);
    btn_Cancel->setObjectName(QStringLiteral("btn_Cancel"));
    btn_Cancel->setGeometry(150, 250, 80, 30);
    btn_clean_up = new QPushButton(QStringLiteral("clean up"), form);
    btn_clean_up->setObjectName(QStringLiteral("btn_clean_up"));
    btn_clean_up->setGeometry(250, 250, 80, 30);

    edit_text = new QLineEdit(content);
    edit_text->setObjectName(QStringLiteral("edit_text"));
    edit_text->setGeometry(10, 175, 380, 24);

    // Every selector starts at the same place; fillOptionSelectors moves the ones it shows.
    for (int i = 0; i < kSelectorCount; ++i) {
        setValue_display &selector = setValue_display_s[static_cast<std::size_t>(i)];
        selector.test = new QLabel(content);
        selector.test->setObjectName(QStringLiteral("setValue_test%1").arg(i));
        selector.test->setGeometry(10, 25, 380, 24);
        selector.set = new QComboBox(content);
        selector.set->setObjectName(QStringLiteral("setValue_set%1").arg(i));
        selector.set->setGeometry(10, 50, 380, 24);
    }

    QObject::connect(btn_OK, &QPushButton::clicked, onOk);
    QObject::connect(btn_Cancel, &QPushButton::clicked, [] { ValueSetForm->hide(); });
    QObject::connect(btn_clean_up, &QPushButton::clicked, onCleanUp);

    auto *keys = new KeyPreview(form);
    form->installEventFilter(keys);
    form->installEventFilter(new PlaceOnceFramed(form));
    auto *wheel = new WheelToScroll(form);
    // Only widgets that exist now get the filters, so this comes after every control is built;
    // KeyPreview's focus check relies on the key filter being on each child.
    for (QWidget *child : form->findChildren<QWidget *>()) {
        child->installEventFilter(keys);
        if (qobject_cast<QComboBox *>(child))
            child->installEventFilter(wheel);
    }

    form->hide();
}

// An invalid index or an unbuilt dialog changes nothing, not even an earlier binding.
void SetValue(int index)
{
    const std::shared_ptr<DRV_code_list> rows = DRV_data_main.DRV_code;
    if (!ValueSetForm || index < 0 || index >= static_cast<int>(rows->size())
        || index >= static_cast<int>(tempData.size()))
        return;
    binding = { index, rows };
    const DRV_code &row = (*rows)[static_cast<std::size_t>(index)];
    const TTempItem &item = tempData[static_cast<std::size_t>(index)];

    // Everything is hidden first because one dialog serves both modes and the previous binding may
    // have shown other controls.
    QObject::disconnect(liveCheckConnection);
    edit_text->hide();
    err_text->hide();
    err_outcome->hide();
    for (const setValue_display &selector : setValue_display_s) {
        selector.test->hide();
        selector.set->hide();
    }
    ValueSetForm->setWindowTitle(item.Code);
    // The fill runs first because it returns the layout that sizes the window.
    placeDialog(drv::isOptionType(row.Types) ? fillOptionSelectors(row) : fillNumericEntry(row, item));
    ValueSetForm->show();
    ValueSetForm->raise();
    ValueSetForm->activateWindow();
    // Focus is set only after the window is shown and activated.
    focusFirstEntry(row);
}

void closeValueEditor()
{
    // With the binding cleared, boundRow returns null, so a later OK or clean up only hides.
    binding = {};
    QObject::disconnect(liveCheckConnection);
    if (ValueSetForm)
        ValueSetForm->hide();
}
