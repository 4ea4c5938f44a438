#pragma once
// Line edits whose panel (the rounded background and frame the style draws under the text), and
// tab widgets whose frame, are drawn once per look and size and then copied. They are
// antialiased: drawing them costs many times more than copying them, and a window such as the
// chart repaints a dozen boxes and its tab frame at every opening with only their texts and the
// pages' contents changed. What is drawn is the same: the picture is drawn on the plain
// background the widget stands on, as the widget would be.

class QTabWidget;
class QWidget;

namespace ui {

// Every QLineEdit among the children of `frame` (at any depth) draws its panel from a picture
// on the background of the nearest ancestor that fills one: `frame` and the ancestors up to that
// one must draw nothing under the boxes (a frame its border only). The style draws the panel
// itself for anything the pictures do not cover (a scaled painter, a patterned background).
void drawPanelsFromPictures(QWidget *frame);

// The tab widget's frame (not its pages or its tab bar) likewise, on the background of the
// nearest ancestor that fills one, with the same condition on the ancestors.
void drawFrameFromPicture(QTabWidget *tabs);

} // namespace ui
