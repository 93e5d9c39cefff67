// The picture-based controls of the pages: command buttons whose whole face
// is a strip of state cells, the lamps, and the large-print outputs of the
// monitor slots.
#pragma once

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QString>

class QTextEdit;
class QWidget;

// A button drawn from a strip of equal cells side by side: the first cell at
// rest, the second while the mouse is over it, the third while it is held
// down (or disabled). It takes the size of one cell.
class ImageButton : public QAbstractButton {
    Q_OBJECT
public:
    enum Cell { Resting = 0, Hover = 1, Pressed = 2 };

    explicit ImageButton(QWidget *parent = nullptr);

    // Sets the strip and resizes the button to one cell of it.
    void setStrip(const QImage &strip, int cellCount = 3);
    const QImage &strip() const { return m_strip; }
    int cellCount() const { return m_cellCount; }
    QSize cellSize() const;
    // The cell that the button shows in its present state.
    int shownCell() const;
    // The picture of one cell, as the button draws it.
    QImage cellImage(int cell) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QImage m_strip;
    int m_cellCount = 1;
    bool m_hovered = false;
};

// A compiled-in picture in a label that decodes it when the label is
// first shown: a picture hidden at start-up (a gauge face for another
// range, the parameter page's side panel) costs nothing until it appears.
class DeferredPicture : public QLabel {
    Q_OBJECT
public:
    DeferredPicture(const QString &pictureName, QWidget *parent);
    // Decodes the picture now if it has not been yet.
    void load();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_pictureName;
};

// The picture name of the strip that NewImageButton uses for a button name
// and the given language ("cn" for Chinese); the name is compared exactly,
// case included, and an unknown name gives "btn_NULLBytes".
QString imageButtonPictureName(const QString &name, const QString &language);

// A command button owned by and placed in p, showing the strip of that name in
// the UI language, sized to one cell. The caller places it and connects its
// clicked() signal. Its object name is the given name.
ImageButton *NewImageButton(QWidget *p, const QString &name);

// A lamp owned by and placed in p: the picture "lampBytes" (37 x 36) at 30, 30,
// showing. The caller moves it and, as a rule, hides it.
QLabel *NewImage(QWidget *p);

// The large-print output of a monitor slot: a read-only teal field filling pnl
// but for a margin of 2 pixels, showing "0" in 20-point Hei.
QTextEdit *NewRichEdit(QWidget *pnl);
