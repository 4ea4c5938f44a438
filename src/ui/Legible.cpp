/*
 * Measures the contrast of two colours from their relative luminance, and when text falls short of
 * kLegibleContrast on a background, looks for a tint of that background that reaches it.
 */
#include "ui/Legible.h"

#include <algorithm>
#include <cmath>

namespace ui {

double contrastRatio(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The 0.05 added to both keeps the ratio finite on black: black on white gives (1 + 0.05) / (0
    // + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleBackground(const QColor &fore, const QColor &back)
{
    if (contrastRatio(fore, back) >= kLegibleContrast)
        return back;
    // Tints go 50 to 90 percent of the way to white, then to black; when none is legible the
    // original back is kept.
    for (const QColor toward : {QColor(Qt::white), QColor(Qt::black)})
        for (int percent = 50; percent <= 90; percent += 10) {
            const float t = float(percent) / 100.0f;
            const QColor tint = QColor::fromRgbF(back.redF() + (toward.redF() - back.redF()) * t,
                                                 back.greenF() + (toward.greenF() - back.greenF()) * t,
                                                 back.blueF() + (toward.blueF() - back.blueF()) * t);
            if (contrastRatio(fore, tint) >= kLegibleContrast)
                return tint;
        }
    return back;
}

} // namespace ui
