// A one-line label that ends a text too long for it with "…" instead of
// cutting it off mid-word; pointing at it shows the whole text.
#pragma once

#include <QLabel>

class ElidingLabel : public QLabel {
public:
    using QLabel::QLabel;
    // The text as the label shows it at its present width.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
};
