#pragma once
// What the small picture dialogs (a reading, a slip number) share besides their buttons (see
// PictureButtons.h): the banner across the top with its heading and the red "X" that closes the
// dialog, the Exit/Save pair of buttons, and what the mouse does on them. Positions in twips.

#include "ui/PictureButtons.h"

#include <QtGlobal>

#include <functional>

class QEvent;

namespace ui {

// `Image1`, a light gradient `width` wide and 480 high, holding the bold heading `headingName`
// (`text` in `font` and `colour`, at 180, 90, `headingWidth` wide); and the red "X"
// `imgLegend(1)` (tool tip "Exit") at `exitLeft`, 90, watched by the dialog.
struct PictureBanner {
    QFrame *image = nullptr;
    QLabel *heading = nullptr;
    QLabel *exit = nullptr;
};
PictureBanner pictureBanner(QWidget *dialog, int width, const QString &headingName, const QString &text,
                            const QFont &font, quint32 colour, int headingWidth, int exitLeft);

// Button 0 "Exit" at `exitLeft` and button 1 "Save" at `saveLeft`, both at `top`, their captions
// in `font` and watched by the dialog.
void exitSaveButtons(QWidget *dialog, const QFont &font, int exitLeft, int saveLeft, int top,
                     std::array<QFrame *, 2> &pictures, std::array<QLabel *, 2> &captions);

// The mouse on the dialog's picture buttons: moving over or entering a caption lights its
// button, a release on it runs `click` with its index; a release on the "X" runs `exit`. True
// when `watched` is one of these (the event goes on as usual).
bool pictureButtonMouse(QObject *watched, QEvent *event, const std::array<QFrame *, 2> &pictures,
                        const std::array<QLabel *, 2> &captions, QLabel *exitLegend,
                        const std::function<void(int)> &click, const std::function<void()> &exit);

} // namespace ui
