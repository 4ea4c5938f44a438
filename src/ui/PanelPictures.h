#pragma once
// Line edits whose panel (the rounded background and frame the style draws under the text) is
// drawn once per look and size and then copied. A panel is antialiased: drawing it costs many
// times more than copying it, and a window such as the chart's header repaints a dozen boxes at
// every opening with only their texts changed. What is drawn is the same: the picture is drawn
// on the plain background the box stands on, as the box would be.

class QWidget;

namespace ui {

// Every QLineEdit among the children of `frame` (at any depth) draws its panel from a picture
// on the background of the nearest ancestor that fills one: `frame` and the ancestors up to that
// one must draw nothing under the boxes (a frame its border only). The style draws the panel
// itself for anything the pictures do not cover (a scaled painter, a patterned background).
void drawPanelsFromPictures(QWidget *frame);

} // namespace ui
