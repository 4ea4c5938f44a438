#pragma once
// The small builders every window uses for its captions, locked boxes and buttons, and the
// font most of them are set in (the fonts themselves: Fonts.h). Positions and sizes are in twips
// (see Twips.h).

#include <QString>

class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

// Arial in points, bold or not (as Fonts.h asks it): the font most captions and boxes are set in.
QFont arial(double points, bool bold = false);
// Makes the widget's own font bold (or plain again).
void setBold(QWidget *widget, bool bold = true);

// How a caption set in a layout looks: as the window's font, bold, or in red (a field that
// must be filled).
enum class CaptionLook { Plain, Bold, Red };

// A caption for a layout.
QLabel *caption(const QString &text, QWidget *parent, CaptionLook look = CaptionLook::Plain);
// A caption placed at `left`, `top`, `width` wide and one line (255 twips) high.
QLabel *caption(const QString &text, QWidget *parent, int left, int top, int width, int height = 255);
// A read-only box named `name`, placed, one line (315 twips) high.
QLineEdit *lockedBox(const QString &name, QWidget *parent, int left, int top, int width, int height = 315);
// A button named `name` that never becomes the dialog's default on focus, placed.
QPushButton *button(const QString &name, const QString &text, QWidget *parent, int left, int top, int width,
                    int height);

// The hourglass pointer for as long as it lives: a handler's lengthy step.
struct WaitCursor {
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace ui
