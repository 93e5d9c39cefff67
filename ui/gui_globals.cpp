#include "gui_globals.h"

#include "build_settings.h"

QString DRV_version;
QString DRV_language = QStringLiteral(DRV_BUILD_LANGUAGE);
const QString DRV_web_address = QStringLiteral(DRV_BUILD_WEB_ADDRESS);

QWidget *mainForm = nullptr;
QWidget *pnlControl = nullptr;
QWidget *pnlList = nullptr;
QTextEdit *RichEdit2_t = nullptr;
QWidget *PortSetForm = nullptr;
QWidget *ValueSetForm = nullptr;

#include <QFontDatabase>

QString heiFontFamily()
{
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
