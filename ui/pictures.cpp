#include "pictures.h"

#include "gui_globals.h"

#include <QFile>

QImage pictureBytes(const QString &name)
{
    const QString path = QStringLiteral(":/pictures/") + name;
    if (!QFile::exists(path))
        return {};
    return QImage(path);
}

QImage pictureForLanguage(const QString &baseName)
{
    if (uiIsChinese()) {
        QString cn = baseName;
        if (cn.endsWith(QLatin1String("Bytes")))
            cn.insert(cn.size() - 5, QLatin1String("_cn"));
        const QImage image = pictureBytes(cn);
        if (!image.isNull())
            return image;
    }
    return pictureBytes(baseName);
}
