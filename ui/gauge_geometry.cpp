/*
 * Converts a knob frequency or a raw running frequency into a needle angle, an angle into the
 * points that draw a needle, and a raw value into the speed figure for the chosen range. The
 * needle widgets call these when they paint.
 */
#include "gauge_geometry.h"

#include <cmath>

namespace gauge {

namespace {
// Multiplying by this turns degrees into the radians that std::cos and std::sin take.
constexpr double kDegree = 0.017453292519943295;
}

QPoint pointAt(QPoint centre, double radius, double angleDegrees)
{
    // std::trunc rounds toward zero in both axes.
    const double x = std::trunc(radius * std::cos(angleDegrees * kDegree));
    const double y = std::trunc(radius * std::sin(angleDegrees * kDegree));
    return {centre.x() + static_cast<int>(x), centre.y() + static_cast<int>(y)};
}

double knobAngle(double hz) { return 132 + 5.5 * hz; }
double speedAngle(double raw) { return 111 + 0.0634 * raw; }

QPoint knobNeedleEnd(double angleDegrees) { return pointAt(kKnobCentre, kKnobNeedleLength, angleDegrees); }

std::array<QPoint, 3> speedNeedle(double angleDegrees)
{
    return {pointAt(kSpeedCentre, 25, angleDegrees + 10), pointAt(kSpeedCentre, 25, angleDegrees - 10),
            pointAt(kSpeedCentre, 80, angleDegrees + 1)};
}

std::optional<int> speedReadout(const QString &rangeText, double raw)
{
    int range = 0;
    if (rangeText == QLatin1String("3000"))
        range = 3000;
    else if (rangeText == QLatin1String("1500"))
        range = 1500;
    else if (rangeText == QLatin1String("1000"))
        range = 1000;
    else if (rangeText == QLatin1String("750"))
        range = 750;
    else
        return std::nullopt;
    // For range 1500 and raw 2500: trunc(1500 · 0.5) = 750.
    return static_cast<int>(std::trunc(range * (raw / 5000)));
}

} // namespace gauge
