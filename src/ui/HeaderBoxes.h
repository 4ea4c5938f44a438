#pragma once
// The locked boxes of an entry window's patient header, each with its caption, laid out from a
// table. Positions and sizes in twips.

#include <initializer_list>

class QLineEdit;
class QWidget;

namespace ui {

// A box named `name` ("txtPatient") at `left`, `top`, `width` by `height`, and its caption
// `label`, named "lbl" and the box's name without "txt", at `labelLeft`, `labelWidth` wide.
struct HeaderBox {
    QLineEdit **box;
    const char *name, *label;
    int labelLeft, labelWidth, left, top, width, height;
};

// Builds the boxes in `frame`, each caption `captionDrop` below its box's top; a long value
// shows its start, whole in the tool tip.
void buildHeaderBoxes(QWidget *frame, std::initializer_list<HeaderBox> boxes, int captionDrop);

} // namespace ui
