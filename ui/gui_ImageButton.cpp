/*
 * Builds the page's picture controls from compiled-in pictures fetched by pictureBytes.
 * ImageButton draws one cell of a strip, picked from its hover, pressed, enabled and focus state.
 * DeferredPicture holds a picture name until the label is first shown. The free functions make a
 * command button whose strip is looked up by name and language, a lamp label, and a read-only
 * output field sized to its panel.
 */
#include "gui_ImageButton.h"

#include "gui_globals.h"
#include "pictures.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <utility>

ImageButton::ImageButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
    // Buttons start without focus. A page that wants them in its tab chain sets TabFocus itself.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void ImageButton::setStrip(const QImage &strip, int cellCount)
{
    m_strip = strip;
    // A count of zero or less becomes 1, so cellSize never divides by zero and the whole strip is
    // then one cell.
    m_cellCount = std::max(1, cellCount);
    resize(cellSize());
    updateGeometry();
    update();
}

QSize ImageButton::cellSize() const
{
    if (m_strip.isNull())
        return {};
    // A 300 × 40 strip of 3 cells gives 100 × 40 cells. Integer division drops any remainder
    // columns on the right.
    return { m_strip.width() / m_cellCount, m_strip.height() };
}

int ImageButton::shownCell() const
{
    int cell = Resting;
    if (isDown() || !isEnabled())
        cell = Pressed;
    else if (m_hovered)
        cell = Hover;
    // A strip with fewer cells falls back to its last cell. With 2 cells, the pressed state shows
    // cell 1.
    return std::min(cell, m_cellCount - 1);
}

QImage ImageButton::cellImage(int cell) const
{
    const QSize size = cellSize();
    // A null strip, or a cell outside 0 to count − 1, gives a null image.
    if (size.isEmpty() || cell < 0 || cell >= m_cellCount)
        return {};
    return m_strip.copy(cell * size.width(), 0, size.width(), size.height());
}

QSize ImageButton::sizeHint() const
{
    return cellSize();
}

void ImageButton::paintEvent(QPaintEvent *)
{
    const QSize size = cellSize();
    if (size.isEmpty())
        return;
    QPainter painter(this);
    // Reached with Tab, it looks as under the mouse and carries a focus frame.
    const int cell = hasFocus() && shownCell() == Resting ? std::min<int>(Hover, m_cellCount - 1) : shownCell();
    const QRect source(cell * size.width(), 0, size.width(), size.height());
    painter.drawImage(QRect(QPoint(0, 0), size), m_strip, source);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        // The rectangle is inset by 2 so that the 2-pixel dashed pen stays inside the button.
        painter.drawRect(QRect(QPoint(0, 0), size).adjusted(2, 2, -2, -2));
    }
}

void ImageButton::keyPressEvent(QKeyEvent *event)
{
    // Enter presses a focused button as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // animateClick shows the pressed cell briefly and then emits clicked(), as a mouse click
        // would.
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void ImageButton::enterEvent(QEnterEvent *event)
{
    // shownCell reads this flag. update() repaints so the hover cell appears at once.
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ImageButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

DeferredPicture::DeferredPicture(const QString &pictureName, QWidget *parent)
    : QLabel(parent)
    , m_pictureName(pictureName)
{
}

void DeferredPicture::load()
{
    // An empty name means the picture was already taken or there is none. Because exchange empties
    // the name first, a picture that fails to decode is not tried again.
    if (m_pictureName.isEmpty())
        return;
    const QString name = std::exchange(m_pictureName, QString());
    QImage picture = pictureBytes(name);
    if (!picture.isNull())
        setPixmap(QPixmap::fromImage(std::move(picture)));
}

void DeferredPicture::showEvent(QShowEvent *event)
{
    // Loading before the base showEvent sets the pixmap before the label's first paint.
    load();
    QLabel::showEvent(event);
}

namespace {

// One row per command button: its object name and the picture names of its English and Chinese
// strips.
struct ButtonPictures {
    const char *name;
    const char *english;
    const char *chinese;
};

constexpr std::array kButtonPictures {
    ButtonPictures { "btn_RUN_FWD", "btn_RUN_FWDBytes", "btn_RUN_FWD_cnBytes" },
    ButtonPictures { "btn_RUN_REV", "btn_RUN_REVBytes", "btn_RUN_REV_cnBytes" },
    ButtonPictures { "btn_JOG_FWD", "btn_JOG_FWDBytes", "btn_JOG_FWD_cnBytes" },
    ButtonPictures { "btn_JOG_REV", "btn_JOG_REVBytes", "btn_JOG_REV_cnBytes" },
    ButtonPictures { "btn_STOP", "btn_STOPBytes", "btn_STOP_cnBytes" },
    ButtonPictures { "btn_COAST_STOP", "btn_COAST_STOPBytes", "btn_COAST_STOP_cnBytes" },
    ButtonPictures { "btn_Decelerate_STOP", "btn_Decelerate_STOPBytes", "btn_Decelerate_STOP_cnBytes" },
    ButtonPictures { "btn_RESET", "btn_RESETBytes", "btn_RESET_cnBytes" },
    ButtonPictures { "btn_Reset2", "btn_Reset2Bytes", "btn_Reset2_cnBytes" },
    ButtonPictures { "btn_Upload", "btn_UploadBytes", "btn_Upload_cnBytes" },
    ButtonPictures { "btn_Download", "btn_DownloadBytes", "btn_Download_cnBytes" },
    ButtonPictures { "btn_Save", "btn_SaveBytes", "btn_Save_cnBytes" },
};

// Every command strip has three cells: rest, hover, pressed. The lamp starts in a box of the page
// picture's size and shrinks to its own picture.
constexpr int kButtonCells = 3;
constexpr QRect kLampStart(30, 30, 1232, 576);
constexpr int kOutputMargin = 2;
constexpr int kOutputPointSize = 20;
constexpr unsigned kOutputColour = 0xA0A016;

} // namespace

QString imageButtonPictureName(const QString &name, const QString &language)
{
    // Only the exact text "cn" picks the Chinese strip; any other language gets the English one.
    const bool chinese = language == QLatin1String("cn");
    for (const ButtonPictures &entry : kButtonPictures) {
        if (name == QLatin1String(entry.name))
            return QLatin1String(chinese ? entry.chinese : entry.english);
    }
    return QStringLiteral("btn_NULLBytes");
}

ImageButton *NewImageButton(QWidget *p, const QString &name)
{
    auto *button = new ImageButton(p);
    button->setObjectName(name);
    // The strip is chosen by the UI language current at creation. A later language change does not
    // redraw it.
    button->setStrip(pictureBytes(imageButtonPictureName(name, DRV_language)), kButtonCells);
    return button;
}

QLabel *NewImage(QWidget *p)
{
    auto *lamp = new QLabel(p);
    lamp->setGeometry(kLampStart);
    lamp->setAttribute(Qt::WA_TranslucentBackground);
    lamp->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QImage picture = pictureBytes(QStringLiteral("lampBytes"));
    // Auto-size: the control shrinks to its picture.
    if (!picture.isNull())
        lamp->resize(picture.size());
    lamp->setPixmap(QPixmap::fromImage(std::move(picture)));
    lamp->show();
    return lamp;
}

QTextEdit *NewRichEdit(QWidget *pnl)
{
    auto *edit = new QTextEdit(pnl);
    // For the 200 × 40 slot panel, this gives a 196 × 36 field at 2, 2.
    edit->setGeometry(
        kOutputMargin, kOutputMargin, pnl->width() - 2 * kOutputMargin, pnl->height() - 2 * kOutputMargin);
    edit->setFrameShape(QFrame::NoFrame);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QTextEdit::NoWrap);
    edit->setReadOnly(true);
    edit->setUndoRedoEnabled(false);
    // An output: a click selects its text for copying, Tab passes it by.
    edit->setFocusPolicy(Qt::ClickFocus);
    // A 20-point line fills the 36-pixel field; the document's own margin
    // would push it out of sight.
    edit->document()->setDocumentMargin(1);

    QPalette palette = edit->palette();
    // Only the Base role changes, so the field's background takes the output colour while text
    // keeps the palette's colour.
    palette.setColor(QPalette::Base, bgrColor(kOutputColour));
    // The selection stays visible when the field has no focus.
    for (QPalette::ColorRole role : { QPalette::Highlight, QPalette::HighlightedText })
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    edit->setPalette(palette);

    edit->setPlainText(QStringLiteral("0"));
    // The font is set after the text. The poll view does the same after each new text it writes.
    setRichTextFont(edit, kOutputPointSize);
    edit->show();
    return edit;
}
