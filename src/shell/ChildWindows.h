#pragma once
// The main window's child windows: each shown maximised in the work area, to the front and
// with the focus, and closed together with its frame. Closing one brings back the window it was
// opened from. A window opened from a dialog in front of the main window goes above that dialog.

#include <Qt>

class QMdiSubWindow;
class QWidget;

namespace shell {

class AppState;

// Shows the window as a maximised child of the main window's work area (added once, with its
// frame; `flags` choose the frame's buttons), makes it the active child and gives it the focus,
// so that nothing a closing dialog restores puts another child in front of it. While the user
// works in a child, its underlined letters press its own controls (ui/WindowMnemonics.h). The child that
// was active before becomes its opener: when this child closes, the opener comes back to the
// front. Without a work area (tests without a main window) the window is shown on its own.
// Returns the child's frame, or null without a work area.
QMdiSubWindow *ShowChild(AppState &app, QWidget *window, Qt::WindowFlags flags = {});

// Closes the window together with its frame in the work area, so that no empty frame stays.
void CloseChild(QWidget *window);

// The window of the program's own shown in front of the main window (a modal dialog, else a
// window or dialog beside the work area, the active one first); null when there is none, or
// without a work area.
QWidget *WindowInFront(AppState &app);

// Shows the window as a window of its own above `over`, maximised, in front and with the focus;
// modal when `over` is modal, so that it can be used. When it closes, `over` comes back to the
// front. The window belongs to the main window, so it outlives `over`.
void ShowAbove(AppState &app, QWidget *window, QWidget *over);

} // namespace shell
