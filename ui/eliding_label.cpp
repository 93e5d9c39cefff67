/*
 * Draws the label's text cut at the right with an ellipsis when the width is too small, and only
 * then shows the whole text as a tooltip; text that fits uses QLabel's own painting and events.
 */
#include "eliding_label.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

QString ElidingLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidingLabel::paintEvent(QPaintEvent *event)
{
    const QString shown = shownText();
    if (shown == text()) {
        QLabel::paintEvent(event); // with a selection, where there is one
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    // The shortened text is drawn plainly, with the label's pen colour and alignment.
    painter.drawText(contentsRect(), int(alignment()), shown);
}

bool ElidingLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}
