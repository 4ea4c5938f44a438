#pragma once
// The underlined letters of a window of the main window's work area. Qt takes every underlined
// letter of the main window's top level as one shortcut space: a child window's "&Save" and the
// menu bar's "Operation &Schedule" (hidden items included) are then one ambiguous Alt+S, which
// only moves the focus. While the user works in a child, its own letters come first: a letter
// the child underlines once presses that button, reaches that label's box or shows that tab; one
// it underlines more than once moves the focus on among those, as Qt does in a window of its
// own; a letter the child does not underline is left to the rest of the main window.

namespace ui {

// Installs that rule for the whole program, once; later calls do nothing.
void keepChildWindowMnemonics();

} // namespace ui
