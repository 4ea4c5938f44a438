#pragma once
// The keyboard rules of the entry fields, in one place: codes and names upper-cased as
// typed, the apostrophe discarded in entry windows, Enter moving on as Tab does.

#include <functional>

class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace ui {

struct KeyRules {
    // Letters typed into the box (a line or a multi-line box) appear upper-cased.
    static void upperCase(QWidget *box);
    // A multi-line box holds at most that many characters: what goes beyond is cut off.
    static void limitLength(QPlainTextEdit *box, int maxLength);
    // The apostrophe key is discarded in the widget and every child it has now.
    static void discardApostrophe(QWidget *widget);
    // Enter (and the keypad's Enter) in the widget moves the focus on as Tab does.
    static void enterMovesOn(QWidget *widget);
    // Moves the focus from the widget to the next one Tab would reach (visible and enabled), for
    // key handlers that move on only after their own checks.
    static void focusNext(QWidget *widget);
    // Only digits (and control keys) are taken.
    static void digitsOnly(QLineEdit *box);
    // Only the digits 0 to 9 and the point (and control keys) are taken: a number being typed.
    static void digitsAndPoint(QLineEdit *box);
    // Digits are refused, everything else taken.
    static void noDigits(QLineEdit *box);
    // The window's key preview: the handler sees every key pressed in the window or any of its
    // controls before the control does, once (a key a control passes on to its parents is not
    // seen again); it returns true to consume the key. It lasts as long as the window.
    using Preview = std::function<bool(QWidget *control, QKeyEvent *key)>;
    static void preview(QWidget *window, Preview handler);
};

} // namespace ui
