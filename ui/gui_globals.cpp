/*
 * Holds the shell's program-wide values and the small helpers its forms share: the build's
 * version, language and model list, the form pointers each form fills in, placing and closing tool
 * windows, the program icon, the Hei face for rich-text outputs, and key-event codes for traces.
 * The icon, the font family and the toolkit translator are each set up once per process and kept
 * in function-local statics, so later calls return what the first call found.
 */
#include "gui_globals.h"

#include "build_settings.h"
#include "diag.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString DRV_version;
QString DRV_language = QStringLiteral(DRV_BUILD_LANGUAGE);
const QString DRV_web_address = QStringLiteral(DRV_BUILD_WEB_ADDRESS);

// Empty entries are dropped, so a setting of "A;;B;" gives the two names A and B.
QStringList offeredModels()
{
    return QStringLiteral(DRV_BUILD_MODELS).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QWidget *mainForm = nullptr;
QWidget *pnlControl = nullptr;
QWidget *pnlList = nullptr;
QTextEdit *RichEdit2_t = nullptr;
QWidget *PortSetForm = nullptr;
QWidget *ValueSetForm = nullptr;

#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include "pictures.h"

void centreOnScreen(QWidget *window)
{
    // With no primary screen the window stays where it is; the frame geometry, title bar included,
    // is what gets centred.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void closeOnEscape(QWidget *window)
{
    // The shortcut is a child of the window, so it goes with it; its context makes it fire while
    // focus is in the window or any of its children.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

QIcon programIcon()
{
    // Decoded once: the application and each of its forms carry it.
    static const QImage image = pictureBytes(QStringLiteral("mainIconBytes"));
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

QString heiFontFamily()
{
    // Chosen once: the first candidate the font database lists wins, in the order given; when none
    // is installed the first name is still returned and the toolkit's own font matching takes
    // over. Fonts installed after the first call are not seen.
    static const QString family = [] {
        const QStringList installed = QFontDatabase::families();
        for (const char *candidate : {"黑体", "SimHei", "WenQuanYi Zen Hei", "Noto Sans CJK SC", "Droid Sans Fallback"}) {
            const QString name = QString::fromUtf8(candidate);
            if (installed.contains(name))
                return name;
        }
        return QStringLiteral("黑体");
    }();
    return family;
}

#include <QTextCursor>
#include <QTextEdit>

void setRichTextFont(QTextEdit *edit, int pointSize)
{
    // Merging into a whole-document selection changes only size and face and keeps each run's
    // other character properties, such as colour; the default font makes text added later match.
    QTextCursor cursor(edit->document());
    cursor.select(QTextCursor::Document);
    QTextCharFormat format;
    format.setFontPointSize(pointSize);
    format.setFontFamilies({heiFontFamily()});
    cursor.mergeCharFormat(format);
    QFont font = edit->font();
    font.setFamilies({heiFontFamily()});
    font.setPointSize(pointSize);
    edit->document()->setDefaultFont(font);
    QTextCursor start(edit->document());
    start.movePosition(QTextCursor::Start);
    edit->setTextCursor(start);
}

#include <QKeyEvent>

int traceKeyCode(const QKeyEvent *event)
{
    // Numbers follow the Windows layout: F3 gives 112 + 2 = 114, keypad 5 gives 96 + 5 = 101 while
    // the main-row 5 stays 53, and a key with no entry keeps the low 16 bits of the toolkit's
    // code.
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key; // 65 to 90, as Windows
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (event->modifiers() & Qt::KeypadModifier) ? 96 + (key - Qt::Key_0) : key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Minus: return (event->modifiers() & Qt::KeypadModifier) ? 109 : 189;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Period: return (event->modifiers() & Qt::KeypadModifier) ? 110 : 190;
    case Qt::Key_Comma: return 188;
    default: return key & 0xFFFF;
    }
}

int traceShiftState(const QKeyEvent *event)
{
    // Each modifier adds its own bit, so Shift with Ctrl gives 1 | 4 = 5.
    int state = 0;
    if (event->modifiers() & Qt::ShiftModifier)
        state |= 1;
    if (event->modifiers() & Qt::AltModifier)
        state |= 2;
    if (event->modifiers() & Qt::ControlModifier)
        state |= 4;
    return state;
}

bool installToolkitTranslations()
{
    if (!uiIsChinese())
        return false;
    // Non-null only after a successful load, so later calls return true without loading again,
    // while a failed load leaves it null and the next call tries again.
    static QTranslator *toolkit = nullptr;
    if (toolkit)
        return true;
    // Parented to the application object, which deletes it at exit.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        DLOG() << "no toolkit translations for" << DRV_language;
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    toolkit = translator;
    return true;
}
