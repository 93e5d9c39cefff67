// The compiled-in pictures: each one is there with its size and format, and
// the areas that the pages draw over (lamp spots, needle rings) are where the
// pages expect them.

#include "gui_globals.h"
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// How a catalogue row is checked: Rgba and Rgb pictures must be PNG files whose header colour type
// is 6 or 2, and whose decoded image has alpha only for Rgba; Ico pictures are checked against the
// icon file header instead.
enum Kind { Rgba, Rgb, Ico };

// Compared with == against single pixels, so the pictures must carry exactly this colour, not a
// near one, wherever a test expects page or knob.
const QColor kPage(223, 223, 231);
const QColor kKnob(54, 191, 191);

// The undecoded bytes of a picture in the resources; empty when it cannot be opened, so the header
// checks after it fail instead of reading garbage.
QByteArray rawPicture(const QString &name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Little-endian 16-bit value at `at`: bytes 0x01, 0x00 give 1.
quint16 le16(const QByteArray &bytes, int at)
{
    return quint16(quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8));
}

// Every pixel whose distance from the centre pixel lies in [inner, outer].
void forRing(QPoint centre, double inner, double outer, const std::function<void(QPoint)> &visit)
{
    // Scans the square of side 2 * reach + 1 around the centre and keeps only pixels whose
    // distance falls in the band; outer 33 gives a 67 x 67 square. Pixels are not clipped to the
    // image.
    const int reach = int(std::ceil(outer));
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const double d = std::hypot(dx, dy);
            if (d >= inner && d <= outer)
                visit(centre + QPoint(dx, dy));
        }
    }
}

// Angles are in degrees and image y grows downward, so 0 points right and 90 straight down; radius
// 53.5 at 90 degrees gives centre + (0, 54), since lround rounds halves away from zero.
QPoint polarPixel(QPoint centre, double radius, double degrees)
{
    const double a = degrees * M_PI / 180.0;
    return centre + QPoint(int(std::lround(radius * std::cos(a))), int(std::lround(radius * std::sin(a))));
}

// Colour tests with fixed thresholds: grey allows small channel spreads, teal needs green and blue
// each 60 above red, dark ink needs alpha above 128 and lightness under 110.
bool isGrey(QColor c) { return std::abs(c.red() - c.green()) < 16 && std::abs(c.green() - c.blue()) < 20; }
bool isTeal(QColor c) { return c.green() > c.red() + 60 && c.blue() > c.red() + 60; }
bool isDark(QColor c) { return c.alpha() > 128 && c.lightness() < 110; }

// Whether some pixel of the box around the point is dark ink.
bool hasInkNear(const QImage &image, QPoint centre, int halfWidth, int halfHeight)
{
    // The box spans 2 * half + 1 pixels each way and is clipped to the image, so a point near an
    // edge still works.
    for (int y = centre.y() - halfHeight; y <= centre.y() + halfHeight; ++y)
        for (int x = centre.x() - halfWidth; x <= centre.x() + halfWidth; ++x)
            if (image.rect().contains(x, y) && isDark(image.pixelColor(x, y)))
                return true;
    return false;
}

// A lamp spot lies wholly inside its 37 x 36 cell: the cell's border and a
// frame of three pixels around it are page-coloured, its middle is a grey disc.
void checkLampSpot(const QImage &image, QPoint topLeft)
{
    // For a cell at x, y the centre sampled is x + 18, y + 17, as QRect::center takes the integer
    // middle of left and right.
    const QRect cell(topLeft, QSize(37, 36));
    const QColor middle = image.pixelColor(cell.center());
    QVERIFY2(isGrey(middle) && middle != kPage && middle.lightness() < 200,
             qPrintable(QStringLiteral("no grey spot in the middle of %1,%2").arg(topLeft.x()).arg(topLeft.y())));
    // The pixels checked form a band four wide: the cell's own outermost pixel row and column plus
    // three pixels outside it; the cell's inside, inset by one, is skipped.
    const QRect frame = cell.adjusted(-3, -3, 3, 3);
    for (int y = frame.top(); y <= frame.bottom(); ++y) {
        for (int x = frame.left(); x <= frame.right(); ++x) {
            if (cell.adjusted(1, 1, -1, -1).contains(x, y))
                continue;
            QVERIFY2(image.pixelColor(x, y) == kPage,
                     qPrintable(QStringLiteral("spot at %1,%2 spills to %3,%4")
                                    .arg(topLeft.x())
                                    .arg(topLeft.y())
                                    .arg(x)
                                    .arg(y)));
        }
    }
}

} // namespace

// Tests of the compiled-in pictures through pictureBytes, pictureCells, pictureForLanguage,
// pictureNameForLanguage and the prefetch calls; the page coordinates used below are turned into
// picture coordinates by subtracting where each picture lies on the page.
class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
    void noPictureOutsideTheCatalogue();
    void decodedAsTheToolkitReadsThem();
    void languageVariant_data();
    void languageVariant();
    void lampSpotsOfTheControlPanel_data();
    void lampSpotsOfTheControlPanel();
    void lampSpotOfTheSidePicture_data();
    void lampSpotOfTheSidePicture();
    void lampCoversItsSpot();
    void knobRingIsPlain_data();
    void knobRingIsPlain();
    void knobScaleLabels();
    void faceRingIsPlain_data();
    void faceRingIsPlain();
    void faceLabelsAtTheirAngles_data();
    void faceLabelsAtTheirAngles();
    void gaugeHubIsCentred();
    void buttonStripCells_data();
    void buttonStripCells();
    void unknownButtonStrip();
    void rowSymbols();
    void stripCells_data();
    void stripCells();
    void prefetchedPictures_data();
    void prefetchedPictures();
    void languageVariantName_data();
    void languageVariantName();
};

void TestArtwork::catalogue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("kind");

    const auto row = [](const char *name, QSize size, Kind kind) {
        QTest::newRow(name) << QString::fromUtf8(name) << size << int(kind);
    };
    // These rows make up the full set of 39 resources: 3 background-related, 4 faces, 1 lamp, 16
    // command buttons, 1 blank button, 2 reset buttons, 6 upload, download and save buttons, 2
    // side pictures, 1 row-symbol strip, 2 logos and 1 icon.
    row("原图修改Bytes", { 1232, 576 }, Rgba);
    row("原图修改_cnBytes", { 1232, 576 }, Rgba);
    row("原图修改_绿点Bytes", { 46, 46 }, Rgba);
    for (const char *face : { "range_750Bytes", "range_1000Bytes", "range_1500Bytes", "range_3000Bytes" })
        row(face, { 256, 254 }, Rgba);
    row("lampBytes", { 37, 36 }, Rgb);
    for (const char *button : { "btn_RUN_FWD", "btn_RUN_REV", "btn_JOG_FWD", "btn_JOG_REV", "btn_COAST_STOP",
                                "btn_Decelerate_STOP", "btn_RESET", "btn_STOP" }) {
        row(qPrintable(QString::fromLatin1(button) + QStringLiteral("Bytes")), { 399, 34 }, Rgba);
        row(qPrintable(QString::fromLatin1(button) + QStringLiteral("_cnBytes")), { 399, 34 }, Rgba);
    }
    row("btn_NULLBytes", { 399, 34 }, Rgba);
    row("btn_Reset2Bytes", { 360, 29 }, Rgba);
    row("btn_Reset2_cnBytes", { 273, 29 }, Rgba);
    for (const char *button : { "btn_Upload", "btn_Download", "btn_Save" }) {
        row(qPrintable(QString::fromLatin1(button) + QStringLiteral("Bytes")), { 360, 29 }, Rgba);
        row(qPrintable(QString::fromLatin1(button) + QStringLiteral("_cnBytes")), { 360, 29 }, Rgba);
    }
    row("二页侧边栏Bytes", { 300, 562 }, Rgba);
    row("二页侧边栏_cnBytes", { 300, 562 }, Rgba);
    row("展开符Bytes", { 48, 16 }, Rgba);
    row("vortela_logo2Bytes", { 1045, 565 }, Rgb);
    row("vortela_logo2_headerBytes", { 73, 40 }, Rgb);
    row("mainIconBytes", { 128, 128 }, Ico);
}

void TestArtwork::catalogue()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, kind);

    // Decoded by the program's own lookup; a null image means the name is not known to it.
    const QImage image = pictureBytes(name);
    QVERIFY2(!image.isNull(), qPrintable(name));
    QCOMPARE(image.size(), size);

    const QByteArray raw = rawPicture(name);
    if (kind == Ico) {
        // One entry, 128 x 128 (stored as 128), 32 bits per pixel.
        QVERIFY(raw.size() > 22);
        // Icon header: reserved 0, type 1, one entry; the entry's width and height bytes sit at 6
        // and 7 and its bits per pixel at 12.
        QCOMPARE(le16(raw, 0), quint16(0));
        QCOMPARE(le16(raw, 2), quint16(1));
        QCOMPARE(le16(raw, 4), quint16(1));
        QCOMPARE(quint8(raw[6]), quint8(128));
        QCOMPARE(quint8(raw[7]), quint8(128));
        QCOMPARE(le16(raw, 12), quint16(32));
        QVERIFY(image.hasAlphaChannel());
        return;
    }
    QVERIFY(raw.startsWith("\x89PNG\r\n\x1a\n"));
    // Colour type in the header chunk: 6 is RGBA, 2 is RGB.
    QCOMPARE(int(quint8(raw[25])), kind == Rgba ? 6 : 2);
    QCOMPARE(image.hasAlphaChannel(), kind == Rgba);
}

void TestArtwork::noPictureOutsideTheCatalogue()
{
    const QStringList names = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    // 39 is the count of catalogue rows, so any extra or lost resource fails here.
    QCOMPARE(names.size(), 39);
    for (const QString &name : names)
        QVERIFY2(name.endsWith(QLatin1String("Bytes")), qPrintable(name));
    // The lookup is case-sensitive: a known name with other letter case gives a null image.
    QVERIFY(pictureBytes(QStringLiteral("btn_run_fwdBytes")).isNull());
}

// The pictures are decoded apart from the toolkit's image reader; they
// must come out pixel for pixel as that reader gives them, in a format
// with alpha exactly when the file has it.
void TestArtwork::decodedAsTheToolkitReadsThem()
{
    const QStringList names = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        const QImage ours = pictureBytes(name);
        const QImage toolkit(QStringLiteral(":/pictures/") + name);
        QVERIFY2(!toolkit.isNull(), qPrintable(name));
        QCOMPARE(ours.size(), toolkit.size());
        QVERIFY2(ours.hasAlphaChannel() == toolkit.hasAlphaChannel(), qPrintable(name));
        // Both sides are converted to ARGB32 first, so only pixels are compared, not the storage
        // format each decoder picked.
        QVERIFY2(ours.convertToFormat(QImage::Format_ARGB32) == toolkit.convertToFormat(QImage::Format_ARGB32),
            qPrintable(name));
    }
}

void TestArtwork::languageVariant_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");

    QTest::newRow("cn background") << "cn" << "原图修改Bytes"
                                   << "原图修改_cnBytes";
    QTest::newRow("en background") << "en" << "原图修改Bytes"
                                   << "原图修改Bytes";
    // Only lower-case "cn" selects the variant; "CN" keeps the base picture.
    QTest::newRow("CN is not Chinese") << "CN" << "二页侧边栏Bytes"
                                       << "二页侧边栏Bytes";
    QTest::newRow("cn side picture") << "cn" << "二页侧边栏Bytes"
                                     << "二页侧边栏_cnBytes";
    // A picture with no "_cn" variant is returned as it is for Chinese too.
    QTest::newRow("cn shared lamp") << "cn"
                                    << "lampBytes"
                                    << "lampBytes";
}

void TestArtwork::languageVariant()
{
    QFETCH(QString, language);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    const QString saved = DRV_language;
    DRV_language = language;
    // The language is restored before any check, so a failed check cannot leave the global changed
    // for later tests.
    const QImage picked = pictureForLanguage(base);
    DRV_language = saved;
    QVERIFY(!picked.isNull());
    QCOMPARE(picked, pictureBytes(expected));
}

void TestArtwork::lampSpotsOfTheControlPanel_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("top");
    for (const char *picture : { "原图修改Bytes", "原图修改_cnBytes" }) {
        // The five lamp rows of the control panel, by their top on the page; both language
        // versions must have the spots at the same places.
        for (int top : { 59, 131, 205, 278, 351 })
            QTest::addRow("%s %d", picture, top) << QString::fromUtf8(picture) << top;
    }
}

void TestArtwork::lampSpotsOfTheControlPanel()
{
    QFETCH(QString, picture);
    QFETCH(int, top);
    // The background lies at 30, 30 on the page; the lamps at left 87.
    checkLampSpot(pictureBytes(picture), QPoint(87 - 30, top - 30));
}

void TestArtwork::lampSpotOfTheSidePicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("en") << QStringLiteral("二页侧边栏Bytes");
    QTest::newRow("cn") << QStringLiteral("二页侧边栏_cnBytes");
}

void TestArtwork::lampSpotOfTheSidePicture()
{
    QFETCH(QString, picture);
    // Already in picture coordinates: the side picture's single spot.
    checkLampSpot(pictureBytes(picture), QPoint(254, 26));
}

void TestArtwork::lampCoversItsSpot()
{
    // The lamp is opaque (RGB) and page-coloured around its disc, so placed on
    // a spot that lies inside its cell it hides the spot whole.
    const QImage lamp = pictureBytes(QStringLiteral("lampBytes"));
    // The four corner pixels of the 37 x 36 lamp, last column 36 and last row 35.
    for (QPoint corner : { QPoint(0, 0), QPoint(36, 0), QPoint(0, 35), QPoint(36, 35) })
        QCOMPARE(lamp.pixelColor(corner), kPage);
    const QColor middle = lamp.pixelColor(18, 18);
    // The lamp's middle must be clearly blue, unlike the grey spot it covers.
    QVERIFY(middle.blue() > middle.red() + 80);
}

void TestArtwork::knobRingIsPlain_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("en") << QStringLiteral("原图修改Bytes");
    QTest::newRow("cn") << QStringLiteral("原图修改_cnBytes");
}

void TestArtwork::knobRingIsPlain()
{
    QFETCH(QString, picture);
    const QImage image = pictureBytes(picture);
    // Page point 1155, 533 in the background placed at 30, 30 gives picture point 1125, 503.
    const QPoint centre(1155 - 30, 533 - 30);
    int wrong = 0;
    // Every pixel between radius 3 and 33 must be exactly knob colour, leaving room for the centre
    // dot and stopping short of the rim at 37.
    forRing(centre, 3, 33, [&](QPoint p) {
        if (image.pixelColor(p) != kKnob)
            ++wrong;
    });
    QCOMPARE(wrong, 0);
    // a small black dot at the very centre, and the rim beyond the plain disc
    QVERIFY(isDark(image.pixelColor(centre)));
    QVERIFY(image.pixelColor(centre + QPoint(0, -37)) != kKnob);
}

void TestArtwork::knobScaleLabels()
{
    const QImage image = pictureBytes(QStringLiteral("原图修改Bytes"));
    const QPoint centre(1155 - 30, 533 - 30);
    // The scale runs 5.5 degrees per hertz from 132 degrees: 0 Hz at 132, 50 Hz at 407, that is
    // 47; each label is looked for at radius 53.5.
    for (int hz = 0; hz <= 50; hz += 5)
        QVERIFY2(hasInkNear(image, polarPixel(centre, 53.5, 132 + 5.5 * hz), 4, 4), qPrintable(QString::number(hz)));
    // the scale's gap at the bottom, between 50 and 0
    QVERIFY(!hasInkNear(image, polarPixel(centre, 53.5, 89.5), 3, 3));
}

void TestArtwork::faceRingIsPlain_data()
{
    QTest::addColumn<QString>("picture");
    for (const char *face : { "range_750Bytes", "range_1000Bytes", "range_1500Bytes", "range_3000Bytes" })
        QTest::newRow(face) << QString::fromLatin1(face);
}

void TestArtwork::faceRingIsPlain()
{
    QFETCH(QString, picture);
    const QImage image = pictureBytes(picture);
    // The gauge centre (page 620, 240) within the face placed at 491, 109.
    const QPoint centre(620 - 491, 240 - 109);
    int wrong = 0;
    // Pixels from radius 35 to 82 must be pure white, the plain band between hub and ticks.
    forRing(centre, 35, 82, [&](QPoint p) {
        if (image.pixelColor(p) != QColor(Qt::white))
            ++wrong;
    });
    QCOMPARE(wrong, 0);
    // the face's own hub inside; the grey ring outside; clear corners
    QVERIFY(image.pixelColor(centre) != QColor(Qt::white));
    const QColor ring = image.pixelColor(centre + QPoint(0, -119));
    QVERIFY(ring.alpha() == 255 && isGrey(ring) && ring != QColor(Qt::white));
    // Transparent corner, so the face lays over the page without a box.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

void TestArtwork::faceLabelsAtTheirAngles_data()
{
    QTest::addColumn<QString>("picture");
    for (const char *face : { "range_750Bytes", "range_1000Bytes", "range_1500Bytes", "range_3000Bytes" })
        QTest::newRow(face) << QString::fromLatin1(face);
}

void TestArtwork::faceLabelsAtTheirAngles()
{
    QFETCH(QString, picture);
    const QImage image = pictureBytes(picture);
    const QPoint centre(620 - 491, 240 - 109);
    // Sixteen labels spread from 111 to 428 degrees, about 21.13 degrees apart; 428 is 68 degrees,
    // leaving the gap between 68 and 111 at the bottom.
    const double step = (428.0 - 111.0) / 15;
    for (int i = 0; i <= 15; ++i) {
        const double angle = 111 + step * i;
        // the major tick just outside the plain ring
        QVERIFY2(hasInkNear(image, polarPixel(centre, 88, angle), 1, 1), qPrintable(QString::number(i)));
        // the label beyond it
        QVERIFY2(hasInkNear(image, polarPixel(centre, 101, angle), 6, 4), qPrintable(QString::number(i)));
    }
    // nothing printed at the bottom, where the scale has its gap
    QVERIFY(!hasInkNear(image, polarPixel(centre, 100, 89.5), 2, 2));
}

void TestArtwork::gaugeHubIsCentred()
{
    // The hub at 597, 217 is centred on the gauge centre 620, 240.
    const QImage hub = pictureBytes(QStringLiteral("原图修改_绿点Bytes"));
    // The 46 x 46 hub at page 597, 217 has its middle at 23, 23, which is the gauge centre 620 -
    // 597, 240 - 217.
    const QPoint centre(23, 23);
    const QColor middle = hub.pixelColor(centre + QPoint(-8, -8));
    QVERIFY(middle.green() > middle.red() + 40 && middle.green() > middle.blue() + 40);
    // Checked every 15 degrees at radius 17, inside the disc.
    for (int angle = 0; angle < 360; angle += 15) {
        const QColor inside = hub.pixelColor(polarPixel(centre, 17, angle));
        QVERIFY2(inside.green() > inside.red() && inside.green() > inside.blue(), qPrintable(QString::number(angle)));
    }
    // Corners 0 and 45 are the first and last pixels of the 46 x 46 picture.
    for (QPoint corner : { QPoint(0, 0), QPoint(45, 0), QPoint(0, 45), QPoint(45, 45) })
        QCOMPARE(hub.pixelColor(corner), QColor(Qt::white));
}

void TestArtwork::buttonStripCells_data()
{
    QTest::addColumn<QString>("name");
    for (const char *button : { "btn_RUN_FWD", "btn_RUN_REV", "btn_JOG_FWD", "btn_JOG_REV", "btn_COAST_STOP",
                                "btn_Decelerate_STOP", "btn_RESET", "btn_STOP", "btn_Reset2", "btn_Upload",
                                "btn_Download", "btn_Save" }) {
        for (const char *ending : { "Bytes", "_cnBytes" }) {
            const QString name = QString::fromLatin1(button) + QString::fromLatin1(ending);
            QTest::newRow(qPrintable(name)) << name;
        }
    }
}

void TestArtwork::buttonStripCells()
{
    QFETCH(QString, name);
    // Splits the strip into equal cells along its width: 399 pixels give three cells of 133. The
    // tests take them as rest, hover and pressed.
    const QList<QImage> cells = pictureCells(name, 3);
    QCOMPARE(cells.size(), 3);
    // Counts matching pixels away from the edges, skipping 4 pixels at left and right and 3 at top
    // and bottom, so the border does not count as caption.
    const auto count = [](const QImage &cell, const std::function<bool(QColor)> &test) {
        int n = 0;
        for (int y = 3; y < cell.height() - 3; ++y)
            for (int x = 4; x < cell.width() - 4; ++x)
                n += test(cell.pixelColor(x, y)) ? 1 : 0;
        return n;
    };
    const auto white = [](QColor c) { return c.red() > 235 && c.green() > 235 && c.blue() > 235; };
    // The colour is sampled at x 4, on the left inside the border where no caption lies.
    const QColor rest = cells[0].pixelColor(4, cells[0].height() / 2);
    const QColor hover = cells[1].pixelColor(4, cells[1].height() / 2);
    const QColor pressed = cells[2].pixelColor(4, cells[2].height() / 2);
    QVERIFY(isTeal(rest));
    QVERIFY(isTeal(hover));
    QVERIFY(hover.lightness() > rest.lightness());
    QVERIFY(isGrey(pressed));
    // captions: white on the teal cells, dark on the grey one
    QVERIFY(count(cells[0], white) > 20);
    QVERIFY(count(cells[1], white) > 20);
    QVERIFY(count(cells[2], isDark) > 20);
    // The pressed cell has no white at all, so its caption must be dark.
    QCOMPARE(count(cells[2], white), 0);
}

void TestArtwork::unknownButtonStrip()
{
    const QList<QImage> cells = pictureCells(QStringLiteral("btn_NULLBytes"), 3);
    QCOMPARE(cells.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // no caption: every row of the cell's inside is one colour
        const QImage &cell = cells[i];
        // A wider margin than in buttonStripCells, 5 by 4, keeps the border out of the uniformity
        // check.
        for (int y = 4; y < cell.height() - 4; ++y)
            for (int x = 5; x < cell.width() - 5; ++x)
                QCOMPARE(cell.pixelColor(x, y), cell.pixelColor(5, y));
        const QColor c = cell.pixelColor(cell.width() / 2, cell.height() / 2);
        if (i < 2)
            QVERIFY(c.red() > c.green() + 50 && c.green() > c.blue() + 50);
        else
            QVERIFY(isGrey(c));
    }
}

void TestArtwork::rowSymbols()
{
    // The 48 x 16 strip gives three 16 x 16 cells: plus, minus and empty.
    const QList<QImage> symbols = pictureCells(QStringLiteral("展开符Bytes"), 3);
    QCOMPARE(symbols.size(), 3);
    const auto ink = [](const QImage &cell, int x, int y) { return isDark(cell.pixelColor(x, y)); };
    // plus: a bar across and a bar down; minus: only across; then an empty
    // cell that is transparent, so that a selected row shows nothing there
    QVERIFY(ink(symbols[0], 6, 7) && ink(symbols[0], 7, 5));
    QVERIFY(ink(symbols[1], 6, 7) && !ink(symbols[1], 7, 5));
    QCOMPARE(symbols[0].pixelColor(0, 0), QColor(Qt::white));
    // Every pixel of the third cell is checked for full transparency.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            QCOMPARE(symbols[2].pixelColor(x, y).alpha(), 0);
}

void TestArtwork::stripCells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("cells");
    QTest::newRow("button in three") << "btn_SaveBytes" << 3 << 3;
    // 360 is not a multiple of 7, so no cells are given; a count of 0 and an unknown name also
    // give none.
    QTest::newRow("width not divisible") << "btn_SaveBytes" << 7 << 0;
    QTest::newRow("no count") << "btn_SaveBytes" << 0 << 0;
    QTest::newRow("unknown picture") << "btn_SAVEBytes" << 3 << 0;
}

void TestArtwork::stripCells()
{
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(int, cells);
    const QList<QImage> result = pictureCells(name, count);
    QCOMPARE(result.size(), cells);
    if (cells == 3)
        QCOMPARE(result[2], pictureBytes(name).copy(240, 0, 120, 29));
}

void TestArtwork::prefetchedPictures_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::newRow("one") << QStringList { QStringLiteral("原图修改Bytes") };
    QTest::newRow("several, taken out of order")
        << QStringList { QStringLiteral("btn_SaveBytes"), QStringLiteral("lampBytes"), QStringLiteral("展开符Bytes") };
    QTest::newRow("a name twice") << QStringList { QStringLiteral("lampBytes"), QStringLiteral("lampBytes") };
    QTest::newRow("unknown name") << QStringList { QStringLiteral("btn_SAVEBytes") };
}

// A picture decoded ahead is the picture itself, is handed out once, and
// any later ask decodes it again.
void TestArtwork::prefetchedPictures()
{
    QFETCH(QStringList, names);
    QList<QImage> direct;
    // Decoded before any prefetch, so these are the reference images.
    for (const QString &name : names)
        direct.append(pictureBytes(name));
    prefetchPictures(names);
    QStringList pending = picturesPrefetchedNotTaken();
    pending.sort();
    QStringList distinct = names;
    distinct.removeDuplicates();
    distinct.sort();
    // A name asked twice is pending once, so duplicates are removed before comparing.
    QCOMPARE(pending, distinct);
    // Taken in reverse order to show that order does not matter; after each take the name is no
    // longer pending, so for "a name twice" the second ask, at index 0, decodes anew.
    for (qsizetype i = names.size() - 1; i >= 0; --i) {
        QCOMPARE(pictureBytes(names[i]), direct[i]);
        QVERIFY(!picturesPrefetchedNotTaken().contains(names[i]));
    }
    // The first name has already been taken, so this ask decodes again and must still match.
    QCOMPARE(pictureBytes(names.first()), direct.first());
}

void TestArtwork::languageVariantName_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cn background") << "cn"
                                   << "原图修改Bytes"
                                   << "原图修改_cnBytes";
    QTest::newRow("en background") << "en"
                                   << "原图修改Bytes"
                                   << "原图修改Bytes";
    QTest::newRow("CN is not Chinese") << "CN"
                                       << "二页侧边栏Bytes"
                                       << "二页侧边栏Bytes";
    QTest::newRow("cn shared lamp") << "cn"
                                    << "lampBytes"
                                    << "lampBytes";
}

// Checks the chosen name only, without decoding; it must follow the same language rules as
// pictureForLanguage above.
void TestArtwork::languageVariantName()
{
    QFETCH(QString, language);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    const QString saved = DRV_language;
    // Restored right after the call, before the comparison, for the same reason as in
    // languageVariant.
    DRV_language = language;
    const QString picked = pictureNameForLanguage(base);
    DRV_language = saved;
    QCOMPARE(picked, expected);
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
