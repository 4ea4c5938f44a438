#pragma once
// Every window of the program fits the screen's available area and opens fully on it: a window
// larger than the area (its frame counted) is made as large as the area allows, never below its
// minimum size, and a window reaching past an edge is moved in. The windows keep their design
// size wherever the screen has room for it.

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// Where a window of `geometry` (its content, without the frame) goes so that the window and its
// `frame` lie inside `area`: at most as large as the area less the frame, at least `minimum`,
// moved in where it reaches past an edge (its top left corner kept inside when it cannot fit).
QRect fittedGeometry(const QRect &geometry, const QMargins &frame, const QRect &area, const QSize &minimum = {});

// The available area of the screen the window is on (of the primary screen before it has one).
QRect availableArea(const QWidget *window);

// The window manager's frame around the window's content: the window's own once it is framed;
// before that, the frame of another framed window of the program (the frame it is going to get);
// none without a window manager.
QMargins frameMargins(const QWidget *window);

// Fits the window, with its frame, into its screen's available area now. Maximised and full
// screen windows are the window manager's.
void fitToScreen(QWidget *window);

// From now on every window and dialog of the program is fitted when it is shown, and again once
// the window manager has framed it (its frame is known only then).
void keepWindowsOnScreen();

} // namespace ui
