#pragma once
// The picture buttons of the small dialogs (Save, Exit): a blue plate with a white caption that
// turns yellow under the pointer. The plate is `imgOption(i)`, its caption `lblExit(i)`; the
// dialog watches the captions through `filter` (moves and clicks).

#include <array>

class QFont;
class QFrame;
class QLabel;
class QObject;
class QString;
class QWidget;

namespace ui {

struct PictureButton {
    QFrame *picture = nullptr;
    QLabel *caption = nullptr;
};

// Button `index`, placed at `left`, `top` (twips), 1140 × 390 twips.
PictureButton pictureButton(QWidget *parent, int index, const QString &caption, const QFont &font, int left,
                            int top, QObject *filter);

// Lights the plate `index` (none for -1) and puts out the others.
void highlightPictureButton(const std::array<QFrame *, 2> &pictures, int index);

} // namespace ui
