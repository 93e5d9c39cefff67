// Geometry of the frequency knob and the speed gauge, free of widgets.
// Angles are in degrees, 0° pointing right and growing clockwise on the
// screen; they are never reduced to 0…360.
#pragma once

#include <QPoint>
#include <QString>

#include <array>
#include <optional>

namespace gauge {

constexpr QPoint kKnobCentre{35, 35};   // in the knob's 70 × 70 surface
constexpr QPoint kSpeedCentre{125, 125}; // in the gauge's 250 × 250 surface
constexpr int kKnobNeedleLength = 32;

// Point at radius r and angle θ: centre + (trunc(r·cos θ), trunc(r·sin θ)).
QPoint pointAt(QPoint centre, double radius, double angleDegrees);

double knobAngle(double hz);      // 132 + 5.5 · hz
double speedAngle(double raw);    // 111 + 0.0634 · raw (raw in 0.01 Hz)

QPoint knobNeedleEnd(double angleDegrees);
// Corners at radius 25 and θ + 10°, radius 25 and θ − 10°, radius 80 and θ + 1°.
std::array<QPoint, 3> speedNeedle(double angleDegrees);

// Speed readout for a range text and a raw running frequency:
// trunc(range · raw / 5000); nothing for a text that is no range.
std::optional<int> speedReadout(const QString &rangeText, double raw);

} // namespace gauge
