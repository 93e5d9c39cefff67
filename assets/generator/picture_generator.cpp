// Draws every compiled-in picture of the program and writes the PNG and ICO
// files into an assets directory (English and shared pictures in 0IconRes,
// Chinese variants in 0IconRes_cn). Run it through assets/remake-pictures.
//
// Geometry that the pages rely on (lamp spots, gauge and knob centres, the
// plain rings that the needles sweep) is kept here in page coordinates of the
// control panel; the background picture lies at 30, 30 on that page.

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// ---------------------------------------------------------------- palette

const QColor kPage(223, 223, 231); // the page colour of both pages
// Ink colours for text and ticks; kInkSoft marks minor ticks and secondary captions.
const QColor kInk(36, 44, 56);
const QColor kInkSoft(96, 104, 118);
const QColor kFrameDark(150, 154, 170);
const QColor kFrameLight(248, 248, 252);
const QColor kTeal(22, 160, 160);
const QColor kTealDeep(10, 112, 116);
const QColor kKnob(54, 191, 191); // plain face of the frequency knob
const QColor kLampBlue(28, 108, 224);

// ---------------------------------------------------------------- geometry

// Page coordinates of the control panel; the background picture's origin.
constexpr QPoint kBackgroundOrigin(30, 30);
// With its origin at 30, 30, the background covers the page from 30 to 1262 across and 30 to 606
// down, which takes in both bands drawn later (34 to 1259 across, 40 to 601 down).
constexpr QSize kBackgroundSize(1232, 576);
// Centres are pixels; the geometric centre of pixel (x, y) is (x + .5, y + .5).
constexpr QPoint kGaugeCentre(620, 240);
// In the background image the knob centre lands at 1125, 503 after the 30, 30 shift.
constexpr QPoint kKnobCentre(1155, 533);
// Top-left of the range faces on the page. The gauge centre then falls at 129, 131 inside a face
// (620 − 491, 240 − 109), which is where drawRangeFace puts its centre.
constexpr QPoint kFaceOrigin(491, 109);
constexpr QSize kFaceSize(256, 254);
constexpr QSize kHubSize(46, 46);
// The same cell size serves the grey spots on the backgrounds and the lit lamp picture, so the two
// discs have the same size and position in their cells.
constexpr QSize kLampSize(37, 36);
constexpr int kLampLeft = 87;
// One top per entry of PanelTexts::lamps, in the same order, spaced 72 to 74 pixels apart.
constexpr int kLampTops[] = { 59, 131, 205, 278, 351 };
// Lamp spot of the parameter page's side picture.
constexpr QPoint kConnectLamp(254, 26);

// Speed gauge scale: 0 at 111 degrees, full range at 428 degrees, 16 labels.
constexpr double kFaceStart = 111.0;
// The face spans 317 degrees, so with 15 steps each label lies about 21.13 degrees after the one
// before: label 0 at 111 degrees (lower left), the last at 428, which is 68 degrees below the
// right horizontal.
constexpr double kFaceEnd = 428.0;
constexpr int kFaceSteps = 15;
// Frequency knob scale: 0 Hz at 132 degrees, 5.5 degrees per Hz, up to 50 Hz.
constexpr double kKnobStart = 132.0;
// 50 Hz therefore lands at 132 + 275 = 407 degrees, 47 degrees past the right horizontal, so the
// knob scale covers 275 degrees.
constexpr double kKnobPerHz = 5.5;
constexpr int kKnobMaxHz = 50;

// Turns a pixel index into the point at its middle, so circles centred here are symmetric on whole
// pixels: (620, 240) becomes (620.5, 240.5).
QPointF pixelCentre(QPoint p) { return { p.x() + 0.5, p.y() + 0.5 }; }

// Angles in degrees, 0 pointing right, growing clockwise on the screen.
QPointF polar(QPointF centre, double radius, double degrees)
{
    // Screen y grows downward, so a positive sine moves the point down: 90 degrees is directly
    // below the centre, which is why angles grow clockwise.
    const double a = qDegreesToRadians(degrees);
    return { centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a) };
}

// ---------------------------------------------------------------- fonts

const QString kLatinFamily = QStringLiteral("DejaVu Sans");
const QString kCjkFamily = QStringLiteral("WenQuanYi Zen Hei");

QFont latinFont(double pixelSize, QFont::Weight weight = QFont::Bold, int stretch = QFont::Unstretched)
{
    // fontconfig lists DejaVu's narrow cut as a family of its own
    static const bool condensedFamily = QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Condensed"));
    // The availability check above runs on the first call only and is cached for the run; it needs
    // the application object, which main creates first. Only a stretch below Unstretched asks for
    // the narrow family, and only when it is installed; otherwise the stretch factor is set on the
    // regular family.
    const bool narrow = stretch < QFont::Unstretched && condensedFamily;
    QFont font(narrow ? QStringLiteral("DejaVu Sans Condensed") : kLatinFamily);
    // Sizes are rounded to whole pixels: 9.5 becomes 10, and 14.95 becomes 15.
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(weight);
    if (!narrow)
        font.setStretch(stretch);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont cjkFont(double pixelSize, bool bold = false)
{
    QFont font(kCjkFamily);
    font.setPixelSize(qRound(pixelSize));
    // Weight is only regular or bold here; captionFont turns DemiBold and heavier into bold.
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// Any code unit from U+2E80 up counts as CJK, including anything above that range. Latin text,
// digits, the middle dot and the en dash used on the knob fall below it and stay in the Latin
// face.
bool hasCjk(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x2E80)
            return true;
    }
    return false;
}

// Latin captions in DejaVu, Chinese ones in the Hei face (drawn a little larger,
// so that both read at the same weight).
QFont captionFont(const QString &text, double latinPixels, QFont::Weight weight = QFont::Bold,
                  int stretch = QFont::Unstretched)
{
    // A Chinese caption gets 1.15 times the Latin size: 13 pixels becomes 14.95, which cjkFont
    // rounds to 15.
    return hasCjk(text) ? cjkFont(latinPixels * 1.15, weight >= QFont::DemiBold) : latinFont(latinPixels, weight, stretch);
}

void drawTextAt(QPainter &p, QPointF centre, const QString &text, const QFont &font, const QColor &colour,
                Qt::Alignment align = Qt::AlignCenter)
{
    p.save();
    p.setFont(font);
    p.setPen(colour);
    const QFontMetricsF m(font);
    const double w = m.horizontalAdvance(text);
    const double h = m.height();
    // The box is the measured advance plus 4 pixels wide and one line high.
    QRectF box(0, 0, w + 4, h);
    // Left alignment puts the box's left edge on the anchor and right alignment its right edge;
    // any other flag centres it horizontally.
    if (align & Qt::AlignLeft)
        box.moveLeft(centre.x());
    else if (align & Qt::AlignRight)
        box.moveRight(centre.x());
    else
        box.moveCenter(QPointF(centre.x(), box.center().y()));
    // Vertically the line box is always centred on the anchor's y, whatever vertical flag was
    // passed; only the horizontal bits of align reach drawText.
    box.moveTop(centre.y() - h / 2);
    p.drawText(box, Qt::AlignVCenter | (align & Qt::AlignHorizontal_Mask), text);
    p.restore();
}

// A scale label whose nearest edge lies at radius `inner` from the centre, in
// the direction of the angle; centred on its ink, not on its line box.
void drawScaleLabel(QPainter &p, QPointF centre, double inner, double degrees, const QString &text,
                    const QFont &font, const QColor &colour)
{
    const QFontMetricsF m(font);
    const QRectF ink = m.tightBoundingRect(text);
    const double a = qDegreesToRadians(degrees);
    // Pushes the label out by half its ink extent projected on the direction, so its nearest edge
    // stays at inner whatever the angle. A 14 by 8 label at 0 degrees gets its centre at inner +
    // 7; at 90 degrees it gets inner + 4.
    const double r = inner + std::abs(std::cos(a)) * ink.width() / 2 + std::abs(std::sin(a)) * ink.height() / 2;
    const QPointF at = polar(centre, r, degrees);
    p.save();
    p.setFont(font);
    p.setPen(colour);
    // drawText takes a baseline point; subtracting the ink box's centre, which is relative to that
    // baseline origin, puts the middle of the glyphs' ink on the computed point.
    p.drawText(at - ink.center(), text);
    p.restore();
}

// Engraved text: a light copy one pixel below gives it the look of a print on
// a metal plate.
void drawEngravedText(QPainter &p, QPointF centre, const QString &text, const QFont &font, const QColor &colour,
                      Qt::Alignment align = Qt::AlignCenter)
{
    // The light copy is drawn first, so the real text covers all of it except a one-pixel fringe
    // below.
    drawTextAt(p, centre + QPointF(0, 1), text, font, QColor(255, 255, 255, 150), align);
    drawTextAt(p, centre, text, font, colour, align);
}

// ---------------------------------------------------------------- shared parts

void drawLampDisc(QPainter &p, QRectF cell, bool lit)
{
    // Everything is centred in the cell while the radii stay fixed: a 37 by 36 cell gives a centre
    // of (18.5, 18) and a 31-pixel rim that nearly fills it.
    const QPointF c(cell.x() + cell.width() / 2, cell.y() + cell.height() / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // rim
    QLinearGradient rim(c - QPointF(0, 15), c + QPointF(0, 15));
    if (lit) {
        rim.setColorAt(0, QColor(236, 244, 255));
        rim.setColorAt(1, QColor(176, 204, 240));
    } else {
        rim.setColorAt(0, QColor(160, 163, 172));
        rim.setColorAt(1, QColor(236, 236, 242));
    }
    p.setBrush(rim);
    p.drawEllipse(c, 15.5, 15.5);
    // disc
    QRadialGradient disc(c - QPointF(4, 5), 16, c - QPointF(4, 5));
    if (lit) {
        disc.setColorAt(0, QColor(150, 205, 255));
        disc.setColorAt(0.45, kLampBlue);
        disc.setColorAt(1, QColor(12, 56, 150));
    } else {
        disc.setColorAt(0, QColor(196, 198, 206));
        disc.setColorAt(0.5, QColor(160, 163, 172));
        disc.setColorAt(1, QColor(122, 126, 136));
    }
    p.setBrush(disc);
    p.drawEllipse(c, 12.5, 12.5);
    // glint
    QRadialGradient glint(c - QPointF(4, 6), 7);
    glint.setColorAt(0, QColor(255, 255, 255, lit ? 190 : 110));
    glint.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(glint);
    // The glint is a 14 by 10 ellipse, brighter on a lit lamp (alpha 190 against 110).
    p.drawEllipse(c - QPointF(4, 6), 7, 5);
    p.restore();
}

// A framed band on the page colour: a soft shadow, a dark outline and a light
// inner line; the inside stays page-coloured.
void drawBand(QPainter &p, QRectF r, double radius = 8)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // Three shadow outlines from the widest (i = 3) inward, with alpha 14, 28 and 42. Each reaches
    // i − 0.5 beyond the sides and i + 0.5 below but only i − 1.5 above, so the shadow falls
    // mostly under the band.
    for (int i = 3; i >= 1; --i) {
        p.setPen(QPen(QColor(90, 96, 120, 14 * (4 - i)), 1));
        p.drawRoundedRect(r.adjusted(-i + 0.5, -i + 1.5, i - 0.5, i + 0.5), radius + i, radius + i);
    }
    p.setPen(QPen(kFrameDark, 1));
    // Half-pixel insets put the 1-pixel strokes on pixel centres: the dark outline at the outer
    // edge, the light one a pixel inside it with a radius one smaller.
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    p.setPen(QPen(kFrameLight, 1));
    p.drawRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
    p.restore();
}

// Engraved groove: dark line with a light one beside it.
void drawGroove(QPainter &p, QPointF a, QPointF b)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // A vertical groove gets its light line one pixel to the right; any other direction gets it
    // one pixel below. Antialiasing is off, so both lines stay one pixel wide.
    const QPointF shift = (a.x() == b.x()) ? QPointF(1, 0) : QPointF(0, 1);
    p.setPen(QPen(QColor(176, 180, 194), 1));
    p.drawLine(a, b);
    p.setPen(QPen(kFrameLight, 1));
    p.drawLine(a + shift, b + shift);
    p.restore();
}

// The company emblem: a teal rounded square with a white V cut by a sine wave.
void drawEmblem(QPainter &p, QRectF r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Vertical positions also use the width s; the callers pass square rectangles (52, 116 and 380
    // pixels).
    const double s = r.width();
    QLinearGradient fill(r.topLeft(), r.bottomRight());
    fill.setColorAt(0, QColor(40, 190, 188));
    fill.setColorAt(1, QColor(8, 104, 112));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(r, s * 0.2, s * 0.2);
    // soft top sheen
    QLinearGradient sheen(r.topLeft(), QPointF(r.left(), r.top() + s * 0.55));
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawRoundedRect(r.adjusted(s * 0.03, s * 0.03, -s * 0.03, -s * 0.45), s * 0.17, s * 0.17);
    // V
    QPainterPath v;
    // The V is one closed outline: outer top corners at 0.20 and 0.80 of the width, the inner
    // notch down to 0.62, and a flat foot from 0.42 to 0.58 at 0.80.
    v.moveTo(r.left() + s * 0.20, r.top() + s * 0.22);
    v.lineTo(r.left() + s * 0.36, r.top() + s * 0.22);
    v.lineTo(r.left() + s * 0.50, r.top() + s * 0.62);
    v.lineTo(r.left() + s * 0.64, r.top() + s * 0.22);
    v.lineTo(r.left() + s * 0.80, r.top() + s * 0.22);
    v.lineTo(r.left() + s * 0.58, r.top() + s * 0.80);
    v.lineTo(r.left() + s * 0.42, r.top() + s * 0.80);
    v.closeSubpath();
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(v);
    // sine wave across the V, in the emblem's dark teal with a white edge
    QPainterPath wave;
    const int n = 64;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        // 65 points cover one full period from 0.10 to 0.90 of the width and swing 0.12 of the
        // width each way. y subtracts the sine, so the wave rises first.
        const QPointF pt(r.left() + s * (0.10 + 0.80 * t), r.top() + s * (0.50 - 0.12 * std::sin(2 * M_PI * t)));
        if (i == 0)
            wave.moveTo(pt);
        else
            wave.lineTo(pt);
    }
    p.setBrush(Qt::NoBrush);
    // A 0.085-wide dark stroke lies under a 0.045-wide stroke in a warm colour, leaving 0.02 of
    // the width of the dark one showing on each side.
    p.setPen(QPen(QColor(8, 96, 104), s * 0.085, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave);
    p.setPen(QPen(QColor(255, 200, 60), s * 0.045, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wave);
    p.restore();
}

// ---------------------------------------------------------------- control panel background

struct PanelTexts {
    // Lamp captions in the order of kLampTops, top to bottom.
    QString lamps[5];
    QString heading;
    QString title;
    QString knobCaption;
};

PanelTexts panelTexts(bool chinese)
{
    // Both languages keep the knob caption in Latin letters, and drawKnob draws it in the Latin
    // font either way.
    if (chinese)
        return { { QStringLiteral("运行"), QStringLiteral("正转/反转"), QStringLiteral("错误"), QStringLiteral("停止"),
                   QStringLiteral("通信") },
                 QStringLiteral("速度"), QStringLiteral("控制面板"), QStringLiteral("Freq/Hz") };
    return { { QStringLiteral("RUN"), QStringLiteral("F/R"), QStringLiteral("ERR"), QStringLiteral("STOP"),
               QStringLiteral("COM") },
             QStringLiteral("SPEED"), QStringLiteral("Control Panel"), QStringLiteral("Freq/Hz") };
}

void drawGaugeBezel(QPainter &p)
{
    // Layers from the outside in, each covering the middle of the one before: shadow to 146, steel
    // ring to 138, dark bezel to 134.5, grey ring to 123.5, white dial to 113, and a dark hub disc
    // of 22.
    const QPointF c = pixelCentre(kGaugeCentre);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // shadow
    QRadialGradient shadow(c + QPointF(0, 3), 146);
    // Inside 0.88 of the radius the gradient holds its first colour; the later discs cover that
    // part, leaving a fading rim from about 128.5 to 146 pixels out, lowered 3 pixels.
    shadow.setColorAt(0.88, QColor(40, 44, 70, 90));
    shadow.setColorAt(1.0, QColor(40, 44, 70, 0));
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(0, 3), 146, 146);
    // outer steel ring
    QLinearGradient steel(c - QPointF(0, 138), c + QPointF(0, 138));
    steel.setColorAt(0, QColor(236, 238, 244));
    steel.setColorAt(0.5, QColor(168, 174, 188));
    steel.setColorAt(1, QColor(108, 114, 128));
    p.setBrush(steel);
    p.drawEllipse(c, 138, 138);
    // dark bezel carrying the tick marks
    QLinearGradient dark(c - QPointF(0, 134), c + QPointF(0, 134));
    dark.setColorAt(0, QColor(52, 60, 74));
    dark.setColorAt(1, QColor(28, 34, 44));
    p.setBrush(dark);
    p.drawEllipse(c, 134.5, 134.5);
    // the dial beneath the range faces
    p.setBrush(QColor(150, 156, 170));
    p.drawEllipse(c, 123.5, 123.5);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 113, 113);
    p.setBrush(QColor(26, 50, 104));
    p.drawEllipse(c, 22, 22);
    // tick marks on the bezel, one at each label of the faces and one between
    for (int i = 0; i <= 2 * kFaceSteps; ++i) {
        // Thirty-one ticks on the dark band between 126 and 133, spaced 317 / 30 ≈ 10.57 degrees
        // apart. The even i are the 16 major ticks that line up with the face labels.
        const double a = kFaceStart + (kFaceEnd - kFaceStart) * i / (2 * kFaceSteps);
        const bool major = i % 2 == 0;
        p.setPen(QPen(major ? QColor(240, 244, 250) : QColor(150, 160, 176), major ? 2.0 : 1.2, Qt::SolidLine,
                      Qt::FlatCap));
        p.drawLine(polar(c, 126, a), polar(c, major ? 133 : 130.5, a));
    }
    // the end of the scale in red
    p.setPen(QPen(QColor(214, 58, 48), 3, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // The span is three half steps, about 31.7 degrees. drawArc counts in sixteenths of a degree,
    // anticlockwise, so both angles are negated to follow this file's clockwise convention, giving
    // an arc from about 396.3 to 428 degrees.
    const double span = (kFaceEnd - kFaceStart) / (2 * kFaceSteps) * 3; // last one and a half steps
    const QRectF arc(c - QPointF(124.5, 124.5), QSizeF(249, 249));
    p.drawArc(arc, qRound(-(kFaceEnd - span) * 16), qRound(-span * 16));
    p.restore();
}

void drawKnob(QPainter &p, const QString &caption)
{
    // Layers as on the gauge: shadow, steel rim to 38.5, deep teal ring to 36, plain knob face to
    // 34.6, and a small black centre dot.
    const QPointF c = pixelCentre(kKnobCentre);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    QRadialGradient shadow(c + QPointF(0, 2), 44);
    shadow.setColorAt(0.8, QColor(40, 44, 70, 80));
    shadow.setColorAt(1, QColor(40, 44, 70, 0));
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(0, 2), 44, 44);
    QLinearGradient steel(c - QPointF(0, 39), c + QPointF(0, 39));
    steel.setColorAt(0, QColor(240, 242, 248));
    steel.setColorAt(1, QColor(112, 118, 132));
    p.setBrush(steel);
    p.drawEllipse(c, 38.5, 38.5);
    p.setBrush(kTealDeep);
    p.drawEllipse(c, 36, 36);
    // plain disc: every pixel whose centre lies within 33 of the centre is the
    // knob colour exactly
    p.setBrush(kKnob);
    p.drawEllipse(c, 34.6, 34.6);
    p.setBrush(Qt::black);
    p.drawEllipse(c, 2.1, 2.1);

    // scale 0 to 50 Hz
    for (int hz = 0; hz <= kKnobMaxHz; ++hz) {
        // 51 ticks, one per hertz, starting at radius 40.5; every fifth is longer and darker.
        const double a = kKnobStart + kKnobPerHz * hz;
        const bool major = hz % 5 == 0;
        p.setPen(QPen(major ? kInk : kInkSoft, major ? 1.6 : 0.9, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(polar(c, 40.5, a), polar(c, major ? 45.5 : 43, a));
    }
    // The labels go 48 pixels out, so 10 Hz sits at 132 + 55 = 187 degrees, just above the left
    // horizontal.
    const QFont labelFont = latinFont(10, QFont::Bold, QFont::SemiCondensed);
    for (int hz = 0; hz <= kKnobMaxHz; hz += 5)
        drawScaleLabel(p, c, 48, kKnobStart + kKnobPerHz * hz, QString::number(hz), labelFont, kInk);

    // caption at the left of the knob
    drawEngravedText(p, c + QPointF(-66, -4), caption, latinFont(14), kInk, Qt::AlignRight);
    // The caption ends 66 pixels left of the knob centre and 4 above it; this range line sits 18
    // pixels lower.
    drawTextAt(p, c + QPointF(-66, 14), QStringLiteral("0 – 50"), latinFont(10, QFont::Normal), kInkSoft,
               Qt::AlignRight);
    p.restore();
}

QImage drawControlBackground(bool chinese)
{
    const PanelTexts t = panelTexts(chinese);
    QImage image(kBackgroundSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(kPage);
    QPainter p(&image);
    // The shift lets every page position in this file be used as it stands: page point (30, 30)
    // lands on the image's top-left pixel.
    p.translate(-kBackgroundOrigin.x(), -kBackgroundOrigin.y());
    p.setRenderHint(QPainter::TextAntialiasing);

    const QRectF upper(QPointF(34, 40), QPointF(1259, 416));
    const QRectF lower(QPointF(34, 464), QPointF(1259, 601));
    drawBand(p, upper);
    drawBand(p, lower);

    // lamps: grey spots exactly where the lamps go, labels to their right
    const QFont lampFont = t.lamps[0].size() && hasCjk(t.lamps[0]) ? cjkFont(17, true) : latinFont(15);
    for (int i = 0; i < 5; ++i) {
        const QRectF cell(kLampLeft, kLampTops[i], kLampSize.width(), kLampSize.height());
        // Each spot comes from drawLampDisc with the same cell size drawLamp uses, unlit here and
        // lit there, so the two discs have the same size and place in their cells.
        drawLampDisc(p, cell, false);
        // Labels start 50 pixels right of the cell's left edge (137 on the page), 13 pixels clear
        // of the 37-pixel cell, and are vertically centred on the lamp.
        drawEngravedText(p, QPointF(kLampLeft + 50, cell.center().y()), t.lamps[i], lampFont, kInk, Qt::AlignLeft);
    }
    drawGroove(p, QPointF(236, 58), QPointF(236, 398));

    // the speed set-point group
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(184, 188, 202), 1));
    p.setBrush(QColor(215, 215, 225));
    // Half-pixel coordinates keep the outline one pixel wide; the light line just below the box
    // gives it the same engraved look as the grooves.
    p.drawRoundedRect(QRectF(248.5, 186.5, 138, 102), 6, 6);
    p.setPen(QPen(kFrameLight, 1));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(254, 289.5), QPointF(381, 289.5));
    p.restore();

    // speed gauge with its heading
    drawGaugeBezel(p);
    const QPointF gc = pixelCentre(kGaugeCentre);
    const QFont headingFont = chinese ? cjkFont(20, true) : latinFont(17);
    drawEngravedText(p, QPointF(gc.x(), 78), t.heading, headingFont, kInk);
    {
        // The teal rules stop 14 pixels short of the heading on each side and run 44 pixels
        // outward, so they follow the measured width of the heading in either language.
        const double half = QFontMetricsF(headingFont).horizontalAdvance(t.heading) / 2 + 14;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kTeal, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(gc.x() - half - 44, 78.5), QPointF(gc.x() - half, 78.5));
        p.drawLine(QPointF(gc.x() + half, 78.5), QPointF(gc.x() + half + 44, 78.5));
        p.restore();
    }
    drawGroove(p, QPointF(808, 58), QPointF(808, 398));

    // title between the bands
    const QFont titleFont = chinese ? cjkFont(22, true) : latinFont(19);
    const double titleY = 440;
    drawEngravedText(p, QPointF(646, titleY), t.title, titleFont, kInk);
    {
        const double half = QFontMetricsF(titleFont).horizontalAdvance(t.title) / 2 + 18;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(kTeal, 2));
        p.drawLine(QPointF(60, titleY + 0.5), QPointF(646 - half, titleY + 0.5));
        p.drawLine(QPointF(646 + half, titleY + 0.5), QPointF(1232, titleY + 0.5));
        p.setBrush(kTeal);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(646 - half, titleY + 0.5), 3, 3);
        p.drawEllipse(QPointF(646 + half, titleY + 0.5), 3, 3);
        p.restore();
    }

    // lower band: the knob at the right, beside a groove
    drawGroove(p, QPointF(960, 476), QPointF(960, 588));
    drawKnob(p, t.knobCaption);
    p.end();
    return image;
}

// ---------------------------------------------------------------- range faces and hub

QImage drawRangeFace(int range)
{
    // Transparent outside the circles, so only the dial's disc covers what lies beneath.
    QImage image(kFaceSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The gauge centre relative to the face origin: (129.5, 131.5) in face pixels.
    const QPointF c = pixelCentre(kGaugeCentre - kFaceOrigin);

    // thin grey ring around the white dial
    QLinearGradient ring(c - QPointF(0, 123), c + QPointF(0, 123));
    ring.setColorAt(0, QColor(178, 184, 196));
    ring.setColorAt(1, QColor(226, 229, 236));
    p.setPen(Qt::NoPen);
    p.setBrush(ring);
    // The outer radius of 123.5 matches the grey ring on the background bezel; inside it come a
    // thin darker line and then the white dial from 119.5.
    p.drawEllipse(c, 123.5, 123.5);
    p.setBrush(QColor(140, 146, 160));
    p.drawEllipse(c, 120.5, 120.5);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 119.5, 119.5);
    // a faint inner shadow under the ring's edge
    QRadialGradient inner(c, 119.5);
    // Clear inside 0.94 of 119.5 (about 112 pixels), darkening to alpha 30 at the edge.
    inner.setColorAt(0.94, QColor(0, 0, 40, 0));
    inner.setColorAt(1.0, QColor(0, 0, 40, 30));
    p.setBrush(inner);
    p.drawEllipse(c, 119.5, 119.5);

    // scale arc and ticks just outside the plain ring (radius 35 to 82), the
    // labels beyond them, clear of the speed readout above the centre
    const QRectF arc(c - QPointF(84.5, 84.5), QSizeF(169, 169));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kTeal, 2, Qt::SolidLine, Qt::FlatCap));
    // Same clockwise convention as the bezel's red arc: the teal arc at radius 84.5 sweeps 317
    // degrees from 111.
    p.drawArc(arc, qRound(-kFaceStart * 16), qRound(-(kFaceEnd - kFaceStart) * 16));
    const double step = (kFaceEnd - kFaceStart) / kFaceSteps;
    // 76 ticks, five per label step, about 4.23 degrees apart; every fifth, where a label stands,
    // reaches out to 92 instead of 88.
    for (int i = 0; i <= kFaceSteps * 5; ++i) {
        const double a = kFaceStart + step * i / 5.0;
        const bool major = i % 5 == 0;
        p.setPen(QPen(major ? kInk : kInkSoft, major ? 2.0 : 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(polar(c, 84, a), polar(c, major ? 92 : 88, a));
    }
    // labels: the multiples of range/15, cut to whole numbers
    const QFont labelFont = latinFont(10, QFont::Bold, QFont::SemiCondensed);
    for (int i = 0; i <= kFaceSteps; ++i) {
        // The multiplication comes first and integer division cuts the result down: with range
        // 1000, i = 1 gives 66, not 66.7, and i = 2 gives 133. i = 15 always gives the range
        // itself.
        const int value = range * i / kFaceSteps;
        drawScaleLabel(p, c, 94, kFaceStart + step * i, QString::number(value), labelFont, kInk);
    }
    // The caption stands 88 below the centre, in the gap the scale leaves at the bottom between 68
    // and 111 degrees.
    drawTextAt(p, c + QPointF(0, 88), QStringLiteral("Range"), latinFont(9.5, QFont::Bold), kInkSoft);

    // the face's own hub, inside the plain ring (under the gauge hub)
    QRadialGradient hub(c, 24.5);
    hub.setColorAt(0, QColor(40, 70, 140));
    hub.setColorAt(0.86, QColor(20, 42, 96));
    hub.setColorAt(1, QColor(20, 42, 96, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(hub);
    p.drawEllipse(c, 24.5, 24.5);
    drawTextAt(p, c, QStringLiteral("FWD"), latinFont(8), Qt::white);
    p.end();
    return image;
}

QImage drawGaugeHub()
{
    // Opaque and filled white outside the ball. At 46 pixels square, the centre is pixel (23, 23),
    // point (23.5, 23.5).
    QImage image(kHubSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPointF c = pixelCentre(QPoint(kHubSize.width() / 2, kHubSize.height() / 2));
    QRadialGradient shade(c, 22);
    shade.setColorAt(0.75, QColor(0, 30, 0, 40));
    shade.setColorAt(1, QColor(0, 30, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    // The shadow is lowered one pixel; the ball on top has radius 20.5, with its highlight focus
    // up and to the left.
    p.drawEllipse(c + QPointF(0, 1), 22, 22);
    QRadialGradient ball(c - QPointF(6, 7), 26, c - QPointF(6, 7));
    ball.setColorAt(0, QColor(178, 244, 160));
    ball.setColorAt(0.35, QColor(58, 178, 76));
    ball.setColorAt(0.85, QColor(18, 112, 44));
    ball.setColorAt(1, QColor(10, 80, 30));
    p.setBrush(ball);
    p.setPen(QPen(QColor(12, 84, 34), 1));
    p.drawEllipse(c, 20.5, 20.5);
    // A translucent dark copy one pixel lower goes first, then the white label, as in engraved
    // text but with a dark shade.
    drawTextAt(p, c + QPointF(0, 1.5), QStringLiteral("FWD"), latinFont(10), QColor(0, 50, 10, 150));
    drawTextAt(p, c + QPointF(0, 0.5), QStringLiteral("FWD"), latinFont(10), Qt::white);
    p.end();
    return image;
}

QImage drawLamp()
{
    // Opaque and filled with the page colour, so the antialiased rim blends into the page colour
    // as the unlit spots do; it is saved without alpha.
    QImage image(kLampSize, QImage::Format_RGB32);
    image.fill(kPage);
    QPainter p(&image);
    drawLampDisc(p, QRectF(QPointF(0, 0), QSizeF(kLampSize)), true);
    p.end();
    return image;
}

// ---------------------------------------------------------------- button strips

enum class Glyph { None, RunFwd, RunRev, JogFwd, JogRev, Stop, Coast, Decel, Reset, Up, Down, Save };

void drawGlyph(QPainter &p, Glyph g, QRectF box, const QColor &colour)
{
    // None draws nothing, so a strip without a glyph leaves the whole room to the caption.
    if (g == Glyph::None)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = box.center();
    // Every glyph is sized from the box height s; the boxes drawButtonCell passes are square.
    const double s = box.height();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // dir 1 points right and −1 left. The back edge lies 0.40 of s behind the centre and the tip
    // 0.45 ahead, both shifted by dx, and the triangle is 0.92 of s high.
    auto triangle = [&](double dir, double dx) {
        QPolygonF t;
        t << QPointF(c.x() + dx - dir * s * 0.40, c.y() - s * 0.46) << QPointF(c.x() + dx + dir * s * 0.45, c.y())
          << QPointF(c.x() + dx - dir * s * 0.40, c.y() + s * 0.46);
        p.drawPolygon(t);
    };
    switch (g) {
    case Glyph::RunFwd:
        triangle(1, 0);
        break;
    case Glyph::RunRev:
        triangle(-1, 0);
        break;
    case Glyph::JogFwd:
        // Jog glyphs pull the triangle back 0.12 of s (its tip then at 0.33) and add a 0.16-wide
        // bar on the tip side, from 0.38 to 0.54 past the centre.
        triangle(1, -s * 0.12);
        p.drawRect(QRectF(c.x() + s * 0.38, c.y() - s * 0.46, s * 0.16, s * 0.92));
        break;
    case Glyph::JogRev:
        triangle(-1, s * 0.12);
        p.drawRect(QRectF(c.x() - s * 0.54, c.y() - s * 0.46, s * 0.16, s * 0.92));
        break;
    case Glyph::Stop:
        p.drawRoundedRect(QRectF(c.x() - s * 0.42, c.y() - s * 0.42, s * 0.84, s * 0.84), 1.5, 1.5);
        break;
    case Glyph::Coast:
        // Coast is an outline only, 1.8 pixels wide and a little smaller than the filled Stop
        // square.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, 1.8));
        p.drawRoundedRect(QRectF(c.x() - s * 0.38, c.y() - s * 0.38, s * 0.76, s * 0.76), 1.5, 1.5);
        break;
    case Glyph::Decel: {
        // a falling ramp: speed coming down to standstill
        QPolygonF ramp;
        ramp << QPointF(c.x() - s * 0.46, c.y() - s * 0.44) << QPointF(c.x() + s * 0.50, c.y() + s * 0.44)
             << QPointF(c.x() - s * 0.46, c.y() + s * 0.44);
        p.drawPolygon(ramp);
        break;
    }
    case Glyph::Reset: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(colour, s * 0.16, Qt::SolidLine, Qt::FlatCap));
        const QRectF r(c.x() - s * 0.40, c.y() - s * 0.40, s * 0.80, s * 0.80);
        // Qt arcs run anticlockwise: from 100 degrees for 290, ending at 30 and leaving a
        // 70-degree gap at the upper right. The head sits at −100 in polar()'s clockwise terms,
        // which is the same point as Qt's 100, the start of the arc.
        p.drawArc(r, 100 * 16, 290 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        const QPointF tip = polar(c, s * 0.40, -100);
        QPolygonF head;
        head << tip + QPointF(-s * 0.02, -s * 0.26) << tip + QPointF(s * 0.28, s * 0.02)
             << tip + QPointF(-s * 0.04, s * 0.22);
        p.drawPolygon(head);
        break;
    }
    case Glyph::Up:
    case Glyph::Down: {
        const double d = g == Glyph::Up ? -1 : 1;
        p.drawRect(QRectF(c.x() - s * 0.09, c.y() - s * 0.30, s * 0.18, s * 0.50).translated(0, -d * s * 0.06));
        QPolygonF head;
        head << QPointF(c.x() - s * 0.34, c.y() + d * s * 0.06) << QPointF(c.x() + s * 0.34, c.y() + d * s * 0.06)
             << QPointF(c.x(), c.y() + d * s * 0.40);
        // Up replaces the downward head with one pointing up. The shaft's shift and the base bar
        // also depend on direction: the bar sits below the shaft for Up (0.30 to 0.42 of s) and
        // just below the tip for Down (0.40 to 0.52).
        if (g == Glyph::Up)
            head = QPolygonF() << QPointF(c.x() - s * 0.34, c.y() - s * 0.06)
                               << QPointF(c.x() + s * 0.34, c.y() - s * 0.06) << QPointF(c.x(), c.y() - s * 0.42);
        p.drawPolygon(head);
        p.drawRect(QRectF(c.x() - s * 0.42, g == Glyph::Up ? c.y() + s * 0.30 : c.y() + s * 0.40, s * 0.84,
                          s * 0.12));
        break;
    }
    case Glyph::Save: {
        const QRectF r(c.x() - s * 0.42, c.y() - s * 0.42, s * 0.84, s * 0.84);
        QPainterPath body;
        body.moveTo(r.topLeft());
        body.lineTo(r.right() - s * 0.18, r.top());
        body.lineTo(r.right(), r.top() + s * 0.18);
        body.lineTo(r.bottomRight());
        body.lineTo(r.bottomLeft());
        body.closeSubpath();
        QPainterPath holes;
        holes.addRect(QRectF(r.left() + s * 0.16, r.top(), s * 0.44, s * 0.26));
        holes.addRect(QRectF(r.left() + s * 0.14, r.top() + s * 0.44, s * 0.56, s * 0.30));
        // A square with its top-right corner cut off, minus a small window at the top and a larger
        // one lower down; the subtraction leaves real holes, so the button colour shows through
        // them.
        p.drawPath(body.subtracted(holes));
        break;
    }
    default:
        break;
    }
    p.restore();
}

enum class CellStyle { Resting, Hover, Pressed };
enum class StripColour { Teal, Orange };

void drawButtonCell(QPainter &p, QRectF cell, CellStyle style, StripColour colour, const QString &caption,
                    Glyph glyph, double fontPixels)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The body is inset one pixel from the cell on each side, so neighbouring cells in a strip
    // never touch.
    const QRectF body = cell.adjusted(1, 1, -1, -1);
    QColor top, bottom, border, text;
    // Pressed cells look the same in both strip colours, grey with dark text; resting and hover
    // differ by colour, with hover a lighter shade.
    if (style == CellStyle::Pressed) {
        top = QColor(206, 209, 216);
        bottom = QColor(178, 182, 192);
        border = QColor(130, 136, 148);
        text = QColor(44, 50, 62);
    } else if (colour == StripColour::Teal) {
        const bool hover = style == CellStyle::Hover;
        top = hover ? QColor(62, 200, 198) : QColor(30, 172, 172);
        bottom = hover ? QColor(34, 168, 168) : QColor(14, 134, 136);
        border = hover ? QColor(18, 130, 132) : QColor(8, 100, 104);
        text = Qt::white;
    } else {
        const bool hover = style == CellStyle::Hover;
        top = hover ? QColor(255, 186, 92) : QColor(250, 160, 52);
        bottom = hover ? QColor(240, 150, 50) : QColor(222, 120, 20);
        border = hover ? QColor(196, 110, 30) : QColor(170, 90, 16);
        text = Qt::white;
    }
    // drop shadow under the button
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 60, style == CellStyle::Pressed ? 20 : 45));
    // The shadow is the body lowered one pixel, fainter when pressed (alpha 20 against 45).
    p.drawRoundedRect(body.translated(0, 1), 4, 4);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.setBrush(fill);
    p.setPen(QPen(border, 1));
    // The face stops 1.5 pixels above the body's bottom, so the lowest pixel row shows the shadow.
    p.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -1.5), 4, 4);
    // highlight along the top edge
    p.setPen(QPen(QColor(255, 255, 255, style == CellStyle::Pressed ? 90 : 70), 1));
    p.drawLine(QPointF(body.left() + 4, body.top() + 1.5), QPointF(body.right() - 4, body.top() + 1.5));

    if (!caption.isEmpty()) {
        QFont font = captionFont(caption, fontPixels);
        // The glyph is 0.85 of the font size, rounded: 13 gives 11 pixels and 12 gives 10, with a
        // 6-pixel gap before the caption.
        const double glyphSize = glyph == Glyph::None ? 0 : std::round(fontPixels * 0.85);
        const double gap = glyph == Glyph::None ? 0 : 6;
        // Glyph, gap and caption must fit in the body width less 10, which is 131 − 10 = 121 for a
        // 133-pixel cell. A Latin caption that does not fit first switches to the condensed face;
        // then the size drops a pixel at a time down to 8, after which the caption may still
        // overflow.
        double width = QFontMetricsF(font).horizontalAdvance(caption);
        // long captions: a condensed face first, then smaller sizes
        if (width + glyphSize + gap > body.width() - 10 && !hasCjk(caption)) {
            font = latinFont(fontPixels, QFont::Bold, QFont::Condensed);
            width = QFontMetricsF(font).horizontalAdvance(caption);
        }
        while (width + glyphSize + gap > body.width() - 10 && font.pixelSize() > 8) {
            font.setPixelSize(font.pixelSize() - 1);
            width = QFontMetricsF(font).horizontalAdvance(caption);
        }
        // Pressed content moves down one pixel and loses the shadow copies of glyph and text.
        const double shift = style == CellStyle::Pressed ? 1 : 0;
        const double total = width + glyphSize + gap;
        // Glyph and caption are centred together in the body; the caption starts after the glyph
        // and the gap.
        const double left = body.center().x() - total / 2;
        const double midY = body.center().y() - 0.5 + shift;
        if (glyph != Glyph::None) {
            const QRectF glyphBox(left, midY - glyphSize / 2, glyphSize, glyphSize);
            if (style != CellStyle::Pressed)
                drawGlyph(p, glyph, glyphBox.translated(0, 1), QColor(0, 40, 40, 90));
            drawGlyph(p, glyph, glyphBox, text);
        }
        const QPointF at(left + glyphSize + gap, midY);
        if (style != CellStyle::Pressed)
            drawTextAt(p, at + QPointF(0, 1), caption, font, QColor(0, 50, 50, 110), Qt::AlignLeft);
        drawTextAt(p, at, caption, font, text, Qt::AlignLeft);
    }
    p.restore();
}

QImage drawButtonStrip(QSize cell, const QString &caption, Glyph glyph, StripColour colour = StripColour::Teal)
{
    // Three cells side by side, left to right: resting, hover, pressed. A 133 by 34 cell gives a
    // 399 by 34 strip.
    QImage image(cell.width() * 3, cell.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The 34-pixel command cells get 13-pixel captions; the 29-pixel list cells get 12.
    const double fontPixels = cell.height() >= 34 ? 13 : 12;
    const CellStyle styles[] = { CellStyle::Resting, CellStyle::Hover, CellStyle::Pressed };
    for (int i = 0; i < 3; ++i)
        drawButtonCell(p, QRectF(i * cell.width(), 0, cell.width(), cell.height()), styles[i], colour, caption,
                       glyph, fontPixels);
    p.end();
    return image;
}

// ---------------------------------------------------------------- parameter page

void drawNotice(QPainter &p, QRectF r, const QString &text)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 40, 60, 40));
    p.drawRoundedRect(r.translated(0, 1.5), 6, 6);
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, QColor(28, 168, 168));
    fill.setColorAt(1, QColor(16, 140, 142));
    p.setBrush(fill);
    p.setPen(QPen(QColor(10, 108, 112), 1));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // info mark
    const QPointF mark(r.left() + 16, r.top() + 16);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(mark, 8, 8);
    drawTextAt(p, mark + QPointF(0, 0.5), QStringLiteral("i"), latinFont(12, QFont::Bold), QColor(16, 140, 142));
    // the note
    const bool cjk = hasCjk(text);
    p.setFont(cjk ? cjkFont(12.5) : latinFont(11, QFont::Normal));
    p.setPen(Qt::white);
    p.drawText(r.adjusted(32, 7, -9, -6), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    p.restore();
}

QImage drawSidePicture(bool chinese)
{
    // Opaque 300 by 562, filled with the page colour like the control background.
    QImage image(300, 562, QImage::Format_ARGB32_Premultiplied);
    image.fill(kPage);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Picks the caption by language; both arguments are read as UTF-8.
    const auto text = [&](const char *en, const char *cn) {
        return chinese ? QString::fromUtf8(cn) : QString::fromUtf8(en);
    };
    const QFont labelFont = chinese ? cjkFont(15, true) : latinFont(13);

    // parameter set: the buttons, and the link lamp with its label
    drawBand(p, QRectF(4, 4, 292, 104), 6);
    drawTextAt(p, QPointF(16, 17), text("PARAMETER SET", "参数组"), chinese ? cjkFont(12) : latinFont(9.5),
               kInkSoft, Qt::AlignLeft);
    // A full lamp cell at kConnectLamp, drawn unlit like the control panel's spots; its label ends
    // 8 pixels to its left, at 246.
    const QRectF spot { QPointF(kConnectLamp), QSizeF(kLampSize) };
    drawLampDisc(p, spot, false);
    drawEngravedText(p, QPointF(spot.left() - 8, spot.center().y()), text("Connect", "连接"), labelFont, kInk,
                     Qt::AlignRight);

    // parameter file
    drawBand(p, QRectF(4, 112, 292, 78), 6);
    drawEngravedText(p, QPointF(16, 127), text("File Path", "文件路径"), labelFont, kInk, Qt::AlignLeft);

    // Two notices of 284 by 66, at 196 and 296 down; longer text wraps inside and is cut at the
    // box.
    drawNotice(p, QRectF(8, 196, 284, 66),
               text("DownLoad reads every parameter from the drive, UpLoad writes them back, Reset clears the "
                    "values shown and Save keeps them in a file.",
                    "下载：读取变频器的全部参数；更新：把参数写回变频器；复位：清除列表中的数值；保存：存为参数文件。"));
    drawNotice(p, QRectF(8, 296, 284, 66),
               text("EEPROM ticked: UpLoad stores the values for good. Clear: working memory only, lost at "
                    "power-off.",
                    "勾选 EEPROM：更新时写入 EEPROM，断电保存；不勾选：只写入运行内存，断电后丢失。"));

    // maker's plate at the foot
    drawBand(p, QRectF(4, 420, 292, 136), 6);
    drawEmblem(p, QRectF(24, 446, 52, 52));
    drawEngravedText(p, QPointF(90, 462), QStringLiteral("VORTELA"), latinFont(22), kInk, Qt::AlignLeft);
    drawTextAt(p, QPointF(91, 486), text("DRIVE SERVICE TOOL", "变频器调试软件"),
               chinese ? cjkFont(12) : latinFont(9.5), kInkSoft, Qt::AlignLeft);
    drawGroove(p, QPointF(20, 514), QPointF(280, 514));
    drawTextAt(p, QPointF(150, 534), QStringLiteral("RS485  ·  MODBUS RTU"), latinFont(10, QFont::Bold), kInkSoft);
    p.end();
    return image;
}

QImage drawRowSymbols()
{
    // plus and minus on white; the third cell, for rows without a symbol,
    // stays transparent so that no row shows a square there
    QImage image(48, 16, QImage::Format_ARGB32_Premultiplied);
    // Three 16-pixel cells: plus at 0, minus at 16, nothing at 32. Only the first 32 columns get
    // the white ground.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(0, 0, 32, 16, Qt::white);
    // Each symbol is a 10-pixel box 3 pixels in from its cell's edge, with a two-pixel-thick bar
    // across it; the plus adds a two-pixel upright at columns 7 and 8 of its cell.
    for (int i = 0; i < 2; ++i) {
        const QRect box(i * 16 + 3, 3, 10, 10);
        QLinearGradient fill(box.topLeft(), box.bottomLeft());
        fill.setColorAt(0, Qt::white);
        fill.setColorAt(1, QColor(222, 228, 236));
        p.fillRect(box, fill);
        p.setPen(QColor(124, 132, 148));
        p.drawRect(box.adjusted(0, 0, -1, -1));
        p.setPen(kInk);
        p.drawLine(i * 16 + 5, 7, i * 16 + 10, 7);
        p.drawLine(i * 16 + 5, 8, i * 16 + 10, 8);
        if (i == 0) {
            p.drawLine(i * 16 + 7, 5, i * 16 + 7, 10);
            p.drawLine(i * 16 + 8, 5, i * 16 + 8, 10);
        }
    }
    p.end();
    return image;
}

// ---------------------------------------------------------------- logo and icon

QImage drawLogo()
{
    // Opaque 1045 by 565 on light grey; it is saved without alpha.
    QImage image(1045, 565, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 240));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawEmblem(p, QRectF(30, 92, 380, 380));
    // the word mark fills the room beside the emblem
    const QString word = QStringLiteral("VORTELA");
    const QRectF room(440, 150, 580, 190);
    QFont font = latinFont(200, QFont::Black);
    // Starting at 200 pixels, the word mark shrinks 2 pixels at a time until its advance fits the
    // 580-pixel room; the teal underline then takes the final width less 6 pixels at each end.
    while (QFontMetricsF(font).horizontalAdvance(word) > room.width())
        font.setPixelSize(font.pixelSize() - 2);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(room, Qt::AlignLeft | Qt::AlignBottom, word);
    const double wordWidth = QFontMetricsF(font).horizontalAdvance(word);
    p.fillRect(QRectF(room.left() + 6, room.bottom() + 18, wordWidth - 12, 14), kTeal);
    QFont tagline = latinFont(50, QFont::Bold);
    // 9 pixels of extra space after each letter of the tagline.
    tagline.setLetterSpacing(QFont::AbsoluteSpacing, 9);
    p.setFont(tagline);
    p.setPen(kTealDeep);
    p.drawText(QRectF(room.left() + 4, room.bottom() + 48, 600, 80), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("DRIVES"));
    p.end();
    return image;
}

// Drawn on a 128-pixel grid and scaled, so every size shows the same icon;
// the desktop's menus take the PNG sizes, the program the 128 one.
QImage drawIcon(int size = 128)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // With everything drawn on the 128 grid, a 16-pixel icon is the same picture at one eighth
    // scale.
    p.scale(size / 128.0, size / 128.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 20, 30, 50));
    // A translucent square 4 pixels lower than the emblem serves as its drop shadow.
    p.drawRoundedRect(QRectF(6, 9, 116, 116), 24, 24);
    drawEmblem(p, QRectF(6, 5, 116, 116));
    p.end();
    return image;
}

// ---------------------------------------------------------------- output

bool savePicture(const QImage &image, const QString &path, bool alpha)
{
    // Converted to straight ARGB32 when alpha is kept, otherwise to RGB32, which stores every
    // pixel as opaque.
    const QImage out = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    // The format follows the extension: .ico writes an icon, anything else PNG.
    QImageWriter writer(path, path.endsWith(QLatin1String(".ico")) ? "ico" : "png");
    if (!writer.write(out)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    // One line per written file: the path relative to the current directory, width, height, and
    // whether alpha was kept.
    std::printf("%-40s %4d x %3d %s\n", qPrintable(QDir().relativeFilePath(path)), out.width(), out.height(),
                alpha ? "ARGB" : "RGB");
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // The application object must exist before the font database is asked for families or any font
    // is measured.
    QGuiApplication app(argc, argv);
    // Exit status 2 means a usage error; 1 means a missing font or a failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets directory>\n", argv[0]);
        return 2;
    }
    const QStringList families = QFontDatabase::families();
    // The run stops with status 1 before anything is written if either family is absent, since
    // every measured width and fitting loop depends on these faces.
    for (const QString &family : { kLatinFamily, kCjkFamily }) {
        if (!families.contains(family)) {
            std::fprintf(stderr, "font %s is missing (fonts-dejavu-core, fonts-wqy-zenhei)\n", qPrintable(family));
            return 1;
        }
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    const QString en = assets.filePath(QStringLiteral("0IconRes"));
    const QString cn = assets.filePath(QStringLiteral("0IconRes_cn"));
    // mkpath creates each directory and any missing parents; existing ones are left as they are.
    QDir().mkpath(en);
    QDir().mkpath(cn);

    bool ok = true;
    const auto put = [&](const QString &dir, const QString &name, const QImage &image, bool alpha) {
        // savePicture is called before ok in the &&, so every picture is still attempted after a
        // failure, while ok stays false once any write has failed.
        ok = savePicture(image, dir + QLatin1Char('/') + name + QStringLiteral(".png"), alpha) && ok;
    };

    // English and shared pictures go into en, Chinese ones into cn; pictures drawn the same in
    // both languages, such as the hub, the range faces (one file per range in the loop below) and
    // the lamp, are written once into en.
    put(en, QStringLiteral("原图修改Bytes"), drawControlBackground(false), true);
    put(cn, QStringLiteral("原图修改_cnBytes"), drawControlBackground(true), true);
    put(en, QStringLiteral("原图修改_绿点Bytes"), drawGaugeHub(), true);
    for (int range : { 750, 1000, 1500, 3000 })
        put(en, QStringLiteral("range_%1Bytes").arg(range), drawRangeFace(range), true);
    put(en, QStringLiteral("lampBytes"), drawLamp(), false);

    struct Button {
        const char *name;
        const char *english;
        const char *chinese;
        Glyph glyph;
    };
    const Button commands[] = {
        { "btn_RUN_FWD", "RUN FWD", "正转运行", Glyph::RunFwd },
        { "btn_RUN_REV", "RUN REV", "反转运行", Glyph::RunRev },
        { "btn_JOG_FWD", "JOG FWD", "点动正转", Glyph::JogFwd },
        { "btn_JOG_REV", "JOG REV", "点动反转", Glyph::JogRev },
        { "btn_COAST_STOP", "COAST STOP", "自由停机", Glyph::Coast },
        { "btn_Decelerate_STOP", "Decelerate STOP", "减速停机", Glyph::Decel },
        { "btn_RESET", "RESET", "复位", Glyph::Reset },
        { "btn_STOP", "STOP", "停止", Glyph::Stop },
    };
    // Command strips: 133 by 34 cells, so each file is 399 by 34, in both languages.
    const QSize commandCell(133, 34);
    for (const Button &b : commands) {
        const QString name = QString::fromLatin1(b.name);
        put(en, name + QStringLiteral("Bytes"), drawButtonStrip(commandCell, QString::fromUtf8(b.english), b.glyph),
            true);
        put(cn, name + QStringLiteral("_cnBytes"),
            drawButtonStrip(commandCell, QString::fromUtf8(b.chinese), b.glyph), true);
    }
    // A captionless orange strip, written in the English directory only.
    put(en, QStringLiteral("btn_NULLBytes"), drawButtonStrip(commandCell, QString(), Glyph::None, StripColour::Orange),
        true);

    const Button listButtons[] = {
        { "btn_Reset2", "Reset", "复位", Glyph::Reset },
        { "btn_Upload", "UpLoad", "更新", Glyph::Up },
        { "btn_Download", "DownLoad", "下载", Glyph::Down },
        { "btn_Save", "Save", "保存", Glyph::Save },
    };
    // List strips: 120 by 29 cells, 360 by 29 per file.
    const QSize listCell(120, 29);
    for (const Button &b : listButtons) {
        const QString name = QString::fromLatin1(b.name);
        // the Chinese reset strip is narrower: its caption is two characters
        const QSize cnCell = name == QLatin1String("btn_Reset2") ? QSize(91, 29) : listCell;
        put(en, name + QStringLiteral("Bytes"), drawButtonStrip(listCell, QString::fromUtf8(b.english), b.glyph),
            true);
        put(cn, name + QStringLiteral("_cnBytes"), drawButtonStrip(cnCell, QString::fromUtf8(b.chinese), b.glyph),
            true);
    }

    put(en, QStringLiteral("二页侧边栏Bytes"), drawSidePicture(false), true);
    put(cn, QStringLiteral("二页侧边栏_cnBytes"), drawSidePicture(true), true);
    put(en, QStringLiteral("展开符Bytes"), drawRowSymbols(), true);
    const QImage logo = drawLogo();
    // The full logo is saved as drawn; the header copy after it is scaled to fit 1000 by 40
    // keeping the aspect ratio, so 1045 by 565 becomes about 74 by 40.
    put(en, QStringLiteral("vortela_logo2Bytes"), logo, false);
    // The window's header shows the logo 40 pixels high; drawn at that size
    // here, the program need not decode and shrink the large one at start-up.
    put(en, QStringLiteral("vortela_logo2_headerBytes"),
        logo.scaled(1000, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation), false);
    // The icon file takes the default 128-pixel drawing.
    ok = savePicture(drawIcon(), en + QStringLiteral("/mainIconBytes.ico"), true) && ok;
    // The desktop sizes, each written to its own icons/NxN directory under the assets directory.
    for (int size : { 16, 24, 32, 48, 64, 128, 256 }) {
        const QString dir = assets.filePath(QStringLiteral("icons/%1x%1").arg(size));
        QDir().mkpath(dir);
        ok = savePicture(drawIcon(size), dir + QStringLiteral("/vfd-service.png"), true) && ok;
    }
    // Status 1 if any picture failed to write; all the others are written regardless.
    return ok ? 0 : 1;
}
