/*
 * Assembles the parts the picture dialogs share from plain widgets and pictureButton, and gives
 * the dialog's event filter one routine for their mouse events. The dialog is installed as the
 * filter on both captions and on the X, so its eventFilter must pass events to pictureButtonMouse,
 * with the arrays exitSaveButtons filled and the banner's exit label, for the buttons to light and
 * to click.
 */
#include "ui/PictureDialog.h"

#include "ui/PictureButtons.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QString>

namespace ui {

PictureBanner pictureBanner(QWidget *dialog, int width, const QString &headingName, const QString &text,
                            const QFont &font, quint32 colour, int headingWidth, int exitLeft)
{
    PictureBanner b;
    b.image = new QFrame(dialog);
    b.image->setObjectName(QStringLiteral("Image1"));
    b.image->setStyleSheet(QStringLiteral("QFrame { background-color: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                          "stop:0 #dfe8f3, stop:1 #ffffff); border-bottom: 1px solid #9fb4cc; }"));
    place(b.image, 0, 0, width, 480);
    // The heading is a child of the banner frame, so its 180, 90 is inside the banner; the X is a
    // child of the dialog, placed relative to the dialog.
    b.heading = new QLabel(text, b.image);
    b.heading->setObjectName(headingName);
    b.heading->setFont(font);
    b.heading->setStyleSheet(
        QStringLiteral("color: %1; background: transparent; border: none;").arg(vbColor(colour).name()));
    place(b.heading, 180, 90, headingWidth, 330);
    // Created after the banner, the X is a later sibling and so stacks above the banner it
    // overlaps at 90 down.
    b.exit = new QLabel(QStringLiteral("X"), dialog);
    b.exit->setObjectName(QStringLiteral("imgLegend(1)"));
    b.exit->setToolTip(QStringLiteral("Exit"));
    b.exit->setAlignment(Qt::AlignCenter);
    b.exit->setFont(arial(9.75, true));
    b.exit->setStyleSheet(QStringLiteral("QLabel { color: white; background-color: #c0392b; border-radius: 3px; }"));
    b.exit->setCursor(Qt::PointingHandCursor);
    place(b.exit, exitLeft, 90, 300, 300);
    b.exit->installEventFilter(dialog);
    return b;
}

void exitSaveButtons(QWidget *dialog, const QFont &font, int exitLeft, int saveLeft, int top,
                     std::array<QFrame *, 2> &pictures, std::array<QLabel *, 2> &captions)
{
    const char *texts[] = {"Exit", "Save"};
    const int lefts[] = {exitLeft, saveLeft};
    for (int i = 0; i < 2; ++i) {
        // The index i names the widgets imgOption(i) and lblExit(i), and is what click later
        // receives: 0 for Exit, 1 for Save.
        const PictureButton b = pictureButton(dialog, i, QString::fromLatin1(texts[i]), font, lefts[i], top, dialog);
        pictures[size_t(i)] = b.picture;
        captions[size_t(i)] = b.caption;
    }
}

bool pictureButtonMouse(QObject *watched, QEvent *event, const std::array<QFrame *, 2> &pictures,
                        const std::array<QLabel *, 2> &captions, QLabel *exitLegend,
                        const std::function<void(int)> &click, const std::function<void()> &exit)
{
    for (int i = 0; i < int(captions.size()); ++i) {
        if (watched != captions[size_t(i)])
            continue;
        // Move and Enter both light the button; no Leave is handled here, so a plate stays lit
        // until another caption is moved over or entered.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            highlightPictureButton(pictures, i);
        else if (event->type() == QEvent::MouseButtonRelease)
            click(i);
        return true;
    }
    // Every event on the X gives true, not only releases; anything else gives false for the caller
    // to pass on.
    if (watched != exitLegend)
        return false;
    if (event->type() == QEvent::MouseButtonRelease)
        exit();
    return true;
}

} // namespace ui
