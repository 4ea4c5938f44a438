#pragma once
// What the entry windows (charging, receivables, cash assessment) set up alike when they are
// made: their name, caption, font and size, and the keys they see before any control does.

#include <QString>

#include <functional>

class QKeyEvent;
class QWidget;

namespace ui {

// The window's object name and caption, its font (Arial, in points), its size and the least size
// below which its parts would be cut off, in twips.
struct EntryWindowLook {
    QString name, title;
    double fontPoints;
    int width, height, minimumHeight;
};
void setUpEntryWindow(QWidget *window, const EntryWindowLook &look);

// The apostrophe is never typed into the window and no control character stays in its text boxes
// (its controls made so far); `preview` sees every key first, wherever the focus is, and takes
// it by answering true.
void previewWindowKeys(QWidget *window, const std::function<bool(QKeyEvent *)> &preview);

} // namespace ui
