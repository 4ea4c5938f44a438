#pragma once
// Text stays legible on its background: the contrast ratio of two colours as the accessibility
// guidelines define it, and the background a selection takes so that its text can be read.

#include <QColor>

namespace ui {

// 1 (no contrast) to 21 (black on white).
double contrastRatio(const QColor &a, const QColor &b);

// What text on a selection needs to be read at a glance.
constexpr double kLegibleContrast = 3.0;

// `back`, or when `fore` is not legible on it, the first of its tints towards white (then
// black) on which it is.
QColor legibleBackground(const QColor &fore, const QColor &back);

} // namespace ui
