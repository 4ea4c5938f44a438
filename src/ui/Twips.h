#pragma once
// Sizes given in twips and colours given as &HBBGGRR, converted in one place.

#include <QColor>
#include <QtGlobal>

class QWidget;

namespace ui {

// Twips per screen pixel.
inline constexpr int kTwipsPerPixel = 15;

// Twips to pixels, to the nearest pixel (1 twip gives 0).
constexpr int twips(int t) { return t >= 0 ? (t + kTwipsPerPixel / 2) / kTwipsPerPixel : -((-t + kTwipsPerPixel / 2) / kTwipsPerPixel); }
// Pixels to twips.
constexpr int toTwips(int px) { return px * kTwipsPerPixel; }

// Sets a widget's geometry from a left, top, width and height given in twips.
void place(QWidget *w, int left, int top, int width, int height);

// A colour written as &HBBGGRR (blue in the high byte, red in the low one), e.g. &H835936.
// Values with the high bit set (&H800000xx) name a system colour and give the palette's colour
// for it: &H80000005 window, &H80000008 window text, &H8000000F button face, &H80000012 button
// text, &H8000000D / &H8000000E selection and its text, &H80000011 grey text.
QColor vbColor(quint32 bgr);

// The &HBBGGRR form of a colour (no system colours: the plain value).
quint32 toVbColor(const QColor &c);

// The system colours the client names.
namespace sys {
inline constexpr quint32 WindowBackground = 0x80000005u;
inline constexpr quint32 WindowText = 0x80000008u;
inline constexpr quint32 Highlight = 0x8000000Du;
inline constexpr quint32 HighlightText = 0x8000000Eu;
inline constexpr quint32 ButtonFace = 0x8000000Fu;
inline constexpr quint32 GrayText = 0x80000011u;
inline constexpr quint32 ButtonText = 0x80000012u;
} // namespace sys

} // namespace ui
