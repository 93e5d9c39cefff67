#include "pictures.h"

#include "gui_globals.h"

#include <QFile>

// The pictures are compiled into a static library; calling the resource's
// initialiser by name keeps the linker from dropping it, and registers it
// before the first look-up.
static void registerPictures()
{
    Q_INIT_RESOURCE(assets);
}

QImage pictureBytes(const QString &name)
{
    static const bool registered = (registerPictures(), true);
    Q_UNUSED(registered);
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

QList<QImage> pictureCells(const QString &name, int count)
{
    const QImage strip = pictureBytes(name);
    if (strip.isNull() || count <= 0 || strip.width() % count != 0)
        return {};
    const int width = strip.width() / count;
    QList<QImage> cells;
    for (int i = 0; i < count; ++i)
        cells.append(strip.copy(i * width, 0, width, strip.height()));
    return cells;
}
