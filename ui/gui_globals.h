// Program-wide values of the shell: version, UI language and the forms.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class QTextEdit;

extern QString DRV_version;
// UI language of the build; Chinese captions only for exactly "cn".
extern QString DRV_language;
// The maker's web address, a build setting.
extern const QString DRV_web_address;
// Display names of the models the port settings dialog offers, a build
// setting, in the catalogue's order.
QStringList offeredModels();

inline bool uiIsChinese() { return DRV_language == QLatin1String("cn"); }
inline QString uiText(const char *en, const char *cn)
{
    return uiIsChinese() ? QString::fromUtf8(cn) : QString::fromUtf8(en);
}

extern QWidget *mainForm;
extern QWidget *pnlControl;
extern QWidget *pnlList;
extern QTextEdit *RichEdit2_t;
extern QWidget *PortSetForm;
extern QWidget *ValueSetForm;

#include <QColor>

// Colours are given as 0xBBGGRR, blue in the high byte.
inline QColor bgrColor(unsigned value)
{
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

class QIcon;
// Centres a window on the primary screen.
void centreOnScreen(QWidget *window);
// Escape anywhere in a tool window closes it, as in a dialog.
void closeOnEscape(QWidget *window);

// Loads the toolkit's translations of its own texts (standard buttons, file
// dialogs) for the Chinese UI; true when they are in place.
bool installToolkitTranslations();
// The program icon from the compiled-in icon file; a null icon when it
// cannot be loaded, so the toolkit's default stands.
QIcon programIcon();

// Face of the rich-text outputs; a CJK Hei face stands in where it is missing.
QString heiFontFamily();

class QTextEdit;
// Sets the whole text of a rich-text output to the size and the Hei face,
// then puts the caret back to the start.
void setRichTextFont(QTextEdit *edit, int pointSize);

class QKeyEvent;
// Key code of a key event in the drive tool's trace form: the Windows
// virtual-key number (Enter 13, Escape 27, letters 65 to 90, ...), so that
// traces read the same on every platform.
int traceKeyCode(const QKeyEvent *event);
// Shift state as a bit set: Shift 1, Alt 2, Ctrl 4.
int traceShiftState(const QKeyEvent *event);
