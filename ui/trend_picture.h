// Pictures of a stretch of the trend record without a window: the service
// report's plot and the picture of a capture. One strip per unit under a
// shared time axis, like the trend window; a line breaks where the record
// holds no reading.
#pragma once

#include "trend_csv.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

// Colour of a series: 0 the running frequency, 1 to 6 the monitor slots.
QColor trendSeriesColour(int series);

struct TrendPictureFrame {
    QString title; // "" for none
    qint64 fromMsecs = 0;
    qint64 toMsecs = 0;
    // Times are labelled as seconds or minutes from this moment ("-30 s",
    // "+10 s"); the moment itself is labelled `zeroLabel`.
    qint64 referenceMsecs = 0;
    QString zeroLabel;
    // A marked moment (a trip) drawn as a red line with its text.
    std::optional<qint64> markerMsecs;
    QString markerText;
    // Readings further apart than this are not joined by a line.
    qint64 gapMsecs = 5000;
    QSize size { 1600, 900 };
};

// Null when no column has a reading within the span.
QImage drawTrendPicture(
    const std::vector<TrendSample> &samples, const QList<TrendColumn> &columns, const TrendPictureFrame &frame);

// Value of a column in a sample, none where the sample has no reading of it.
std::optional<double> trendColumnValue(const TrendSample &sample, const TrendColumn &column);
