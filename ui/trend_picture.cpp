/*
 * Draws trend samples as one picture. Columns that share a unit share a horizontal strip, and the
 * strips are stacked over a common time axis with a two-column legend below. trendColumnValue
 * turns one sample into a scaled value for a column, or nothing. trendSeriesColour maps a series
 * (0 for frequency, slot + 1 for a monitor slot) to a fixed palette. drawTrendPicture first groups
 * columns into strips, then finds each strip's low and high over the samples inside the frame,
 * then paints grids, lines, the marker and the legend. It returns a null image when no strip has
 * any value.
 */
#include "trend_picture.h"

#include "drv_rules.h"
#include "gui_globals.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Entry 0 is the frequency series, and there is one entry per monitor slot after it.
const std::array<QColor, 1 + kSlotCount> kColours { QColor(0x1F, 0x4E, 0xB4), QColor(0xD6, 0x27, 0x28),
    QColor(0x2C, 0xA0, 0x2C), QColor(0xFF, 0x7F, 0x0E), QColor(0x94, 0x67, 0xBD), QColor(0x8C, 0x56, 0x4B),
    QColor(0x17, 0xBE, 0xCF) };

const QColor kGrid(0xC8, 0xCC, 0xD8);

// A step of the time axis that gives at most about ten ticks.
qint64 timeStep(qint64 spanMsecs)
{
    // For a ten-minute span (600000 ms), 30000 gives 20 ticks and 60000 gives exactly 10, so a
    // minute is chosen. Spans too long for 1800000 fall back to an hour.
    static const qint64 steps[] = { 1000, 2000, 5000, 10000, 15000, 30000, 60000, 120000, 300000, 600000, 1800000 };
    for (qint64 step : steps) {
        if (spanMsecs / step <= 10)
            return step;
    }
    return 3600000;
}

// `offset` is measured from the reference time. With a step of a minute or more, whole minutes
// read as minutes: -120000 gives "-2 min". Everything else reads as seconds with up to six
// significant digits: 2500 gives "+2.5 s".
QString timeLabel(qint64 offset, qint64 step, const QString &zeroLabel)
{
    if (offset == 0)
        return zeroLabel.isEmpty() ? QStringLiteral("0") : zeroLabel;
    const QString sign = offset < 0 ? QStringLiteral("-") : QStringLiteral("+");
    if (step >= 60000 && offset % 60000 == 0)
        return QStringLiteral("%1%2 min").arg(sign).arg(std::abs(offset) / 60000);
    return QStringLiteral("%1%2 s").arg(sign).arg(std::abs(offset) / 1000.0, 0, 'g', 6);
}

QString valueLabel(double value, double step)
{
    // Decimals follow the grid step, capped at three: a step of 0.5 gives one decimal and 0.02
    // gives two.
    const int decimals = step >= 1 ? 0 : std::min(3, int(std::ceil(-std::log10(step))));
    return QString::number(value, 'f', decimals);
}

// A tidy step for about four divisions of a range.
double valueStep(double span)
{
    // The step is the smallest of 1, 2, 2.5, 5 or 10 times a power of ten that covers a quarter of
    // the span. A span of 37 gives raw 9.25 and a step of 10; a span of 8 gives 2.
    const double raw = span / 4;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : { 1.0, 2.0, 2.5, 5.0, 10.0 }) {
        if (raw <= factor * power)
            return factor * power;
    }
    return 10 * power;
}

// `columns` holds indices into the column list. `any` records whether a value was seen, and `low`
// and `high` are meaningful only once it has.
struct Strip {
    QString label;
    QString unit;
    QList<int> columns;
    bool any = false;
    double low = 0, high = 0;
};

} // namespace

// Out-of-range series are clamped to the first or last colour instead of indexing outside the
// array.
QColor trendSeriesColour(int series)
{
    return kColours[std::size_t(std::clamp(series, 0, int(kColours.size()) - 1))];
}

std::optional<double> trendColumnValue(const TrendSample &sample, const TrendColumn &column)
{
    // A fault column yields the fault code. A negative slot means frequency, stored in hundredths,
    // so 5000 becomes 50.0.
    if (column.slot == TrendColumn::kFault)
        return sample.faultValid() ? std::optional<double>(sample.fault) : std::nullopt;
    if (column.slot < 0)
        return sample.frequencyValid() ? std::optional<double>(sample.frequency / 100.0) : std::nullopt;
    const std::size_t slot = std::size_t(column.slot);
    // A slot value counts only while the sample's slot still watched the column's monitor; a slot
    // that was reassigned gives no value.
    if (!sample.slotValid(column.slot) || sample.monitor[slot] != column.monitor)
        return std::nullopt;
    // Scaled by the style's decimals: with two decimals, 1234 becomes 12.34.
    return sample.slot[slot] / std::pow(10.0, drv::scaleDecimals(column.style));
}

QImage drawTrendPicture(
    const std::vector<TrendSample> &samples, const QList<TrendColumn> &columns, const TrendPictureFrame &frame)
{
    // At least 1 ms, so xOf never divides by zero.
    const qint64 span = std::max<qint64>(1, frame.toMsecs - frame.fromMsecs);
    // Strips by unit, in the order of the columns; a column without a unit
    // has one of its own.
    QList<Strip> strips;
    for (int c = 0; c < columns.size(); ++c) {
        const TrendColumn &column = columns.at(c);
        if (column.slot == TrendColumn::kFault)
            continue; // a code, not a quantity: the marker shows the trip
        // The key is the unit, or "#index" for a column without a unit, so each such column gets a
        // strip of its own. The search rebuilds the same key from each strip's first column.
        const QString key = column.unit.isEmpty() ? QStringLiteral("#%1").arg(c) : column.unit;
        auto found = std::find_if(strips.begin(), strips.end(), [&](const Strip &s) {
            return (s.unit.isEmpty() ? QStringLiteral("#%1").arg(s.columns.first()) : s.unit) == key;
        });
        if (found == strips.end()) {
            strips.append(Strip { column.unit.isEmpty() ? column.name : column.unit, column.unit, {}, false, 0, 0 });
            found = strips.end() - 1;
        }
        found->columns << c;
    }
    // Only samples inside [fromMsecs, toMsecs] widen the strip's range.
    for (const TrendSample &sample : samples) {
        if (sample.msecsSinceEpoch < frame.fromMsecs || sample.msecsSinceEpoch > frame.toMsecs)
            continue;
        for (Strip &strip : strips) {
            for (int c : strip.columns) {
                if (const std::optional<double> value = trendColumnValue(sample, columns.at(c))) {
                    strip.low = strip.any ? std::min(strip.low, *value) : *value;
                    strip.high = strip.any ? std::max(strip.high, *value) : *value;
                    strip.any = true;
                }
            }
        }
    }
    // Strips with no value in the window are dropped; with none left, no picture is drawn.
    strips.removeIf([](const Strip &strip) { return !strip.any; });
    if (strips.isEmpty())
        return {};

    QImage image(frame.size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(heiFontFamily());
    font.setPixelSize(22);
    painter.setFont(font);
    const int titleHeight = frame.title.isEmpty() ? 10 : 50;
    if (!frame.title.isEmpty()) {
        QFont bold = font;
        bold.setBold(true);
        bold.setPixelSize(26);
        painter.setFont(bold);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(20, 6, image.width() - 40, 40), Qt::AlignLeft | Qt::AlignVCenter, frame.title);
        painter.setFont(font);
    }
    int legendLines = 0;
    for (const Strip &strip : strips)
        legendLines += int(strip.columns.size());
    // Legend lines are two entries per row at 34 px each: three entries make two rows, so 78 px.
    const double legendHeight = 34.0 * ((legendLines + 1) / 2) + 10;
    const double left = 130, right = image.width() - 30.0;
    // Under the strips, 40 px is left for the time labels and then the legend.
    const double top = titleHeight + 10, bottom = image.height() - legendHeight - 40;
    const double gapBetween = 14;
    // The strips share the height equally after the gaps. With top 60 and bottom 500, two strips
    // get (440 - 14) / 2 = 213 px each.
    const double stripHeight = (bottom - top - gapBetween * (strips.size() - 1)) / strips.size();
    const auto xOf
        = [&](qint64 msecs) { return left + (right - left) * double(msecs - frame.fromMsecs) / double(span); };
    const qint64 step = timeStep(span);

    for (int k = 0; k < strips.size(); ++k) {
        const Strip &strip = strips.at(k);
        const QRectF area(left, top + k * (stripHeight + gapBetween), right - left, stripHeight);
        // The range drawn comes from trendValueRange of the observed low and high and the unit,
        // not from the raw extremes.
        const auto [low, high] = trendValueRange(strip.low, strip.high, strip.unit);
        const auto yOf = [&](double v) { return area.bottom() - area.height() * (v - low) / (high - low); };
        // Value grid with labels, then the time grid shared by all strips.
        const double vStep = valueStep(high - low);
        // The lines run from the first multiple of the step at or above low up to high, with a
        // 1e-9 allowance. A label that is nearly zero is written as 0.
        for (double v = std::ceil(low / vStep) * vStep; v <= high + 1e-9; v += vStep) {
            painter.setPen(QPen(kGrid, 1));
            painter.drawLine(QPointF(area.left(), yOf(v)), QPointF(area.right(), yOf(v)));
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, yOf(v) - 14, area.left() - 10, 28), Qt::AlignRight | Qt::AlignVCenter,
                valueLabel(std::abs(v) < vStep / 1000 ? 0 : v, vStep));
        }
        // Ticks fall on whole steps from the reference time. For example, with from 1000,
        // reference 26000 and step 10000: 26000 - 2 * 10000 = 6000.
        const qint64 firstTick = frame.referenceMsecs - ((frame.referenceMsecs - frame.fromMsecs) / step) * step;
        for (qint64 t = firstTick; t <= frame.toMsecs; t += step) {
            painter.setPen(QPen(kGrid, 1));
            painter.drawLine(QPointF(xOf(t), area.top()), QPointF(xOf(t), area.bottom()));
            // Time labels go only under the bottom strip.
            if (k == strips.size() - 1) {
                painter.setPen(Qt::black);
                painter.drawText(QRectF(xOf(t) - 70, area.bottom() + 6, 140, 28), Qt::AlignCenter,
                    timeLabel(t - frame.referenceMsecs, step, frame.zeroLabel));
            }
        }
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area);
        painter.save();
        painter.translate(24, area.center().y());
        painter.rotate(-90);
        painter.drawText(QRectF(-area.height() / 2, -14, area.height(), 28), Qt::AlignCenter, strip.label);
        painter.restore();

        painter.save();
        // Clipped to the strip plus 2 px, so lines cannot spill into a neighbouring strip.
        painter.setClipRect(area.adjusted(0, -2, 0, 2));
        for (int c : strip.columns) {
            const TrendColumn &column = columns.at(c);
            QPainterPath path;
            bool open = false;
            qint64 last = 0;
            for (const TrendSample &sample : samples) {
                if (sample.msecsSinceEpoch < frame.fromMsecs || sample.msecsSinceEpoch > frame.toMsecs)
                    continue;
                const std::optional<double> value = trendColumnValue(sample, column);
                // No reading, or none for a while: the line stops there.
                if (!value || (open && sample.msecsSinceEpoch - last > frame.gapMsecs)) {
                    open = false;
                    if (!value)
                        continue;
                }
                const QPointF point(xOf(sample.msecsSinceEpoch), yOf(*value));
                if (open) {
                    path.lineTo(point);
                } else {
                    path.moveTo(point);
                    // A lone reading shows as a dot.
                    path.addEllipse(point, 1.5, 1.5);
                    path.moveTo(point);
                }
                open = true;
                last = sample.msecsSinceEpoch;
            }
            // Frequency is series 0 and is drawn thicker (3 px) than the slots.
            const int series = column.slot < 0 ? 0 : column.slot + 1;
            painter.setPen(QPen(trendSeriesColour(series), series == 0 ? 3 : 2));
            painter.drawPath(path);
        }
        painter.restore();
        // The dashed marker crosses every strip, but its text appears only in the top one.
        if (frame.markerMsecs && *frame.markerMsecs >= frame.fromMsecs && *frame.markerMsecs <= frame.toMsecs) {
            painter.setPen(QPen(QColor(0xE0, 0x10, 0x10), 2, Qt::DashLine));
            painter.drawLine(
                QPointF(xOf(*frame.markerMsecs), area.top()), QPointF(xOf(*frame.markerMsecs), area.bottom()));
            if (k == 0 && !frame.markerText.isEmpty()) {
                painter.setPen(QColor(0xE0, 0x10, 0x10));
                painter.drawText(QRectF(xOf(*frame.markerMsecs) + 6, area.top() + 2, 600, 28),
                    Qt::AlignLeft | Qt::AlignVCenter, frame.markerText);
            }
        }
    }
    // Legend: two columns of swatches and headings.
    int entry = 0;
    const double legendTop = bottom + 40;
    for (const Strip &strip : strips) {
        for (int c : strip.columns) {
            const TrendColumn &column = columns.at(c);
            const int series = column.slot < 0 ? 0 : column.slot + 1;
            // Even entries go in the left half and odd entries in the right; the row is entry / 2.
            const double x = left + (entry % 2) * (right - left) / 2;
            const double y = legendTop + 34.0 * (entry / 2);
            painter.fillRect(QRectF(x, y + 10, 30, 12), trendSeriesColour(series));
            painter.setPen(Qt::black);
            // The tag is cleared on a copy so that the heading shows without it; slot series get a
            // "Slot n:" prefix.
            TrendColumn plain = column;
            plain.tag.clear();
            const QString name
                = series == 0 ? plain.heading() : uiText("Slot %1: %2", "监视 %1：%2").arg(series).arg(plain.heading());
            painter.drawText(QRectF(x + 40, y, (right - left) / 2 - 50, 32), Qt::AlignLeft | Qt::AlignVCenter, name);
            ++entry;
        }
    }
    return image;
}
