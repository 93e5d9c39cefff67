// The picture-based controls: image buttons, lamps and large-print outputs.

#include "gui_ImageButton.h"
#include "gui_globals.h"
#include "pictures.h"

#include <QCursor>
#include <QEnterEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

namespace {

// Sets the UI language for the life of one test.
class LanguageScope {
public:
    // Saves DRV_language and sets the new one; the destructor puts the saved value back even when
    // a failed check leaves the test early.
    explicit LanguageScope(const QString &language)
        : m_saved(DRV_language)
    {
        DRV_language = language;
    }
    ~LanguageScope() { DRV_language = m_saved; }

private:
    QString m_saved;
};

// A row of opaque pixels through the middle of a cell of the strip.
QList<QColor> middleRow(const QImage &image, int left, int width)
{
    // Samples the pixels at mid-height from left + 6 to left + width - 7, leaving out six columns
    // at each edge. For a cell 133 wide at x 0, that is x 6 to 126, 121 pixels.
    QList<QColor> row;
    for (int x = left + 6; x < left + width - 6; ++x)
        row.append(image.pixelColor(x, image.height() / 2));
    return row;
}

} // namespace

class TestImageWidgets : public QObject {
    Q_OBJECT

private slots:
    void imageButtonPicture_data();
    void imageButtonPicture();
    void imageButtonStates_data();
    void imageButtonStates();
    void imageButtonClick_data();
    void imageButtonClick();
    void lamp();
    void richEdit_data();
    void richEdit();
    void richEditRejectsTyping();
};

void TestImageWidgets::imageButtonPicture_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");

    // The expected picture is the name plus "Bytes", with "_cn" before "Bytes" when the language
    // is "cn" and a cn picture exists. "CN" in capitals counts as English. A name that differs in
    // case, carries a trailing blank, is itself a picture name, or is empty gets btn_NULLBytes, at
    // 133 × 34. The button's size follows its picture, which is why the cn reset2 is 91 wide.
    QTest::newRow("run forward") << "en" << "btn_RUN_FWD" << "btn_RUN_FWDBytes" << QSize(133, 34);
    QTest::newRow("run forward cn") << "cn" << "btn_RUN_FWD" << "btn_RUN_FWD_cnBytes" << QSize(133, 34);
    QTest::newRow("stop, used by no page") << "en" << "btn_STOP" << "btn_STOPBytes" << QSize(133, 34);
    QTest::newRow("decelerate cn") << "cn" << "btn_Decelerate_STOP" << "btn_Decelerate_STOP_cnBytes"
                                   << QSize(133, 34);
    QTest::newRow("reset2") << "en" << "btn_Reset2" << "btn_Reset2Bytes" << QSize(120, 29);
    QTest::newRow("reset2 cn is narrower") << "cn" << "btn_Reset2" << "btn_Reset2_cnBytes" << QSize(91, 29);
    QTest::newRow("upload cn") << "cn" << "btn_Upload" << "btn_Upload_cnBytes" << QSize(120, 29);
    QTest::newRow("language CN is English") << "CN" << "btn_Save" << "btn_SaveBytes" << QSize(120, 29);
    QTest::newRow("case differs") << "en" << "btn_reset2" << "btn_NULLBytes" << QSize(133, 34);
    QTest::newRow("case differs cn") << "cn" << "btn_RESET2" << "btn_NULLBytes" << QSize(133, 34);
    QTest::newRow("picture name") << "en" << "btn_RUN_FWDBytes" << "btn_NULLBytes" << QSize(133, 34);
    QTest::newRow("trailing blank cn") << "cn" << "btn_RESET " << "btn_NULLBytes" << QSize(133, 34);
    QTest::newRow("empty") << "en" << "" << "btn_NULLBytes" << QSize(133, 34);
}

void TestImageWidgets::imageButtonPicture()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    const LanguageScope scope(language);

    QWidget panel;
    panel.resize(400, 200);
    ImageButton *button = NewImageButton(&panel, name);
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), &panel);
    QCOMPARE(button->objectName(), name);
    QCOMPARE(imageButtonPictureName(name, language), picture);
    // The button draws from the whole strip of the picture, which holds three cells side by side.
    QCOMPARE(button->strip(), pictureBytes(picture));
    QCOMPARE(button->size(), size);
    QCOMPARE(button->cellCount(), 3);

    // at rest it shows the first cell
    const QImage shown = button->grab().toImage();
    QCOMPARE(shown.size(), size);
    // At rest, the drawn button must match the first cell of its strip.
    QCOMPARE(middleRow(shown, 0, size.width()), middleRow(button->strip(), 0, size.width()));
}

void TestImageWidgets::imageButtonStates_data()
{
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("cell");
    // Rest shows cell 0, hover cell 1 and held down cell 2; a disabled button shows cell 2 even
    // under the mouse.
    QTest::newRow("rest") << false << false << true << 0;
    QTest::newRow("mouse over") << true << false << true << 1;
    QTest::newRow("held down") << true << true << true << 2;
    QTest::newRow("disabled") << true << false << false << 2;
}

void TestImageWidgets::imageButtonStates()
{
    QFETCH(bool, hovered);
    QFETCH(bool, pressed);
    QFETCH(bool, enabled);
    QFETCH(int, cell);
    const LanguageScope scope(QStringLiteral("en"));

    QWidget panel;
    panel.resize(400, 200);
    ImageButton *button = NewImageButton(&panel, QStringLiteral("btn_RESET"));
    button->move(200, 100);
    // The cursor is put at the panel's corner (5,5), away from the button at (200,100), so any
    // hover comes only from the synthetic enter event below.
    QCursor::setPos(panel.mapToGlobal(QPoint(5, 5)));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    button->setEnabled(enabled);
    if (hovered) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(button, &enter);
    }
    if (pressed)
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(button->shownCell(), cell);

    const QImage shown = button->grab().toImage();
    // Cell n begins at x n · 133 in the strip, so cell 2 is compared from x 266.
    QCOMPARE(middleRow(shown, 0, 133), middleRow(button->strip(), cell * 133, 133));
    if (pressed)
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 10));
}

void TestImageWidgets::imageButtonClick_data()
{
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    // The press at (60,15) is inside the 133 × 34 button. A release there clicks once, while a
    // release at x 200, outside it, gives no click. The button is left up either way.
    QTest::newRow("released on the button") << QPoint(60, 15) << 1;
    QTest::newRow("released beside it") << QPoint(200, 15) << 0;
}

void TestImageWidgets::imageButtonClick()
{
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    QWidget panel;
    panel.resize(400, 200);
    ImageButton *button = NewImageButton(&panel, QStringLiteral("btn_RUN_FWD"));
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(60, 15));
    QTest::mouseRelease(button, Qt::LeftButton, {}, releaseAt);
    QCOMPARE(clicked.size(), clicks);
    QVERIFY(!button->isDown());
}

void TestImageWidgets::lamp()
{
    QWidget panel;
    panel.resize(1280, 700);
    QLabel *lamp = NewImage(&panel);
    QCOMPARE(lamp->parentWidget(), &panel);
    // NewImage places the lamp at (30,30), 37 × 36, showing lampBytes. Both images are converted
    // to RGB32 before comparing, so differences in pixel format do not matter. Moving it keeps its
    // size.
    QCOMPARE(lamp->geometry(), QRect(30, 30, 37, 36));
    QVERIFY(lamp->isVisibleTo(&panel));
    QCOMPARE(lamp->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             pictureBytes(QStringLiteral("lampBytes")).convertToFormat(QImage::Format_RGB32));
    lamp->move(87, 59);
    QCOMPARE(lamp->geometry(), QRect(87, 59, 37, 36));
}

void TestImageWidgets::richEdit_data()
{
    QTest::addColumn<QSize>("panelSize");
    QTest::addColumn<QRect>("bounds");
    // The field is inset by 2 pixels on every side of its panel: 200 × 40 gives (2,2,196,36).
    QTest::newRow("monitor slot") << QSize(200, 40) << QRect(2, 2, 196, 36);
    QTest::newRow("other panel") << QSize(120, 50) << QRect(2, 2, 116, 46);
}

void TestImageWidgets::richEdit()
{
    QFETCH(QSize, panelSize);
    QFETCH(QRect, bounds);
    QWidget panel;
    panel.resize(panelSize);
    QTextEdit *edit = NewRichEdit(&panel);
    QCOMPARE(edit->parentWidget(), &panel);
    QCOMPARE(edit->geometry(), bounds);
    QVERIFY(edit->isReadOnly());
    QCOMPARE(edit->lineWrapMode(), QTextEdit::NoWrap);
    QCOMPARE(edit->toPlainText(), QStringLiteral("0"));
    QCOMPARE(edit->palette().color(QPalette::Base), QColor(22, 160, 160));

    // "0" in 20 points, Hei face; nothing selected, caret at the start
    QTextCursor cursor(edit->document());
    // charFormat() gives the format of the character just before the cursor, so position 1 reads
    // the format of the "0" itself.
    cursor.setPosition(1);
    QCOMPARE(cursor.charFormat().fontPointSize(), 20.0);
    QVERIFY(cursor.charFormat().fontFamilies().toStringList().contains(heiFontFamily()));
    QVERIFY(!edit->textCursor().hasSelection());
    QCOMPARE(edit->textCursor().position(), 0);

    // the digit is drawn inside the field, not pushed out of it
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QImage shown = edit->grab().toImage();
    int ink = 0;
    // Pixels with lightness under 60 count as ink; more than 40 such pixels means the digit is
    // drawn within the visible field.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ink += shown.pixelColor(x, y).lightness() < 60 ? 1 : 0;
    QVERIFY2(ink > 40, qPrintable(QString::number(ink)));
}

void TestImageWidgets::richEditRejectsTyping()
{
    QWidget panel;
    panel.resize(200, 40);
    QTextEdit *edit = NewRichEdit(&panel);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    edit->setFocus();
    // Typing, Backspace and Delete must all leave the read-only field showing "0".
    QTest::keyClicks(edit, QStringLiteral("12"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->toPlainText(), QStringLiteral("0"));
}

QTEST_MAIN(TestImageWidgets)
#include "tst_image_widgets.moc"
