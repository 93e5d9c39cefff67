#include "pictures.h"

#include "gui_globals.h"

#include <QFile>
#include <QResource>

#include <png.h>

#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

// The pictures are compiled into a static library; calling the resource's
// initialiser by name keeps the linker from dropping it, and registers it
// before the first look-up.
static void registerPictures()
{
    Q_INIT_RESOURCE(assets);
}

namespace {

void ensurePicturesRegistered()
{
    static const bool registered = (registerPictures(), true);
    Q_UNUSED(registered);
}

// PNG pictures are decoded with libpng rather than the toolkit's image
// reader: that reader looks its format plugins up through the application's
// library paths, which the application object rewrites while it is being
// made, the very time at which start-up decodes pictures on a worker.
QImage decodePng(const QByteArray &bytes)
{
    png_image png {};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.constData(), static_cast<std::size_t>(bytes.size())))
        return {};
    const bool alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Blue, green, red, alpha in memory: the toolkit's 32-bit formats on a
    // little-endian machine.
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height),
        alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()
        || !png_image_finish_read(
            &png, nullptr, image.bits(), static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
        png_image_free(&png);
        return {};
    }
    return image;
}

// `pngOnly`: other formats, which only the toolkit's reader takes, are
// left to the thread that asks for them (a null image here).
QImage decodePicture(const QString &name, bool pngOnly = false)
{
    ensurePicturesRegistered();
    const QString path = QStringLiteral(":/pictures/") + name;
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    const QByteArray bytes = resource.uncompressedData();
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return decodePng(bytes);
    return pngOnly ? QImage() : QImage::fromData(bytes);
}

// Pictures being decoded ahead of their first use. Each is handed out once
// and then forgotten, so the decoded copy does not stay in memory beside
// the pixmap made from it.
struct Prefetched {
    std::mutex mutex;
    std::map<QString, std::future<QImage>> pending;
    std::vector<std::thread> workers;
    // A process that ends before it took every picture waits for the
    // decoding rather than pull the pictures away beneath it.
    ~Prefetched()
    {
        for (std::thread &worker : workers)
            worker.join();
    }
};

Prefetched &prefetched()
{
    static Prefetched instance;
    return instance;
}

std::optional<std::future<QImage>> takePrefetched(const QString &name)
{
    Prefetched &p = prefetched();
    std::lock_guard lock(p.mutex);
    const auto found = p.pending.find(name);
    if (found == p.pending.end())
        return std::nullopt;
    std::future<QImage> image = std::move(found->second);
    p.pending.erase(found);
    return image;
}

} // namespace

void prefetchPictures(const QStringList &names)
{
    ensurePicturesRegistered();
    std::vector<std::pair<QString, std::promise<QImage>>> work;
    {
        Prefetched &p = prefetched();
        std::lock_guard lock(p.mutex);
        for (const QString &name : names) {
            if (p.pending.count(name) != 0)
                continue;
            std::promise<QImage> promise;
            p.pending.emplace(name, promise.get_future());
            work.emplace_back(name, std::move(promise));
        }
    }
    if (work.empty())
        return;
    // One worker, in the order given: the first picture asked for is the
    // first one ready.
    std::thread worker([work = std::move(work)]() mutable {
        for (auto &[name, promise] : work)
            promise.set_value(decodePicture(name, true));
    });
    Prefetched &p = prefetched();
    std::lock_guard lock(p.mutex);
    p.workers.push_back(std::move(worker));
}

QStringList picturesPrefetchedNotTaken()
{
    Prefetched &p = prefetched();
    std::lock_guard lock(p.mutex);
    QStringList names;
    for (const auto &entry : p.pending)
        names.append(entry.first);
    return names;
}

QImage pictureBytes(const QString &name)
{
    // The future hands over the only reference, so a pixmap can take the
    // pixels without a copy.
    if (auto image = takePrefetched(name)) {
        if (QImage decoded = image->get(); !decoded.isNull())
            return decoded;
    }
    return decodePicture(name);
}

QString pictureNameForLanguage(const QString &baseName)
{
    if (!uiIsChinese())
        return baseName;
    QString cn = baseName;
    if (cn.endsWith(QLatin1String("Bytes")))
        cn.insert(cn.size() - 5, QLatin1String("_cn"));
    ensurePicturesRegistered();
    return QFile::exists(QStringLiteral(":/pictures/") + cn) ? cn : baseName;
}

QImage pictureForLanguage(const QString &baseName)
{
    return pictureBytes(pictureNameForLanguage(baseName));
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
