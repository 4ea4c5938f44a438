/*
 * Builds a picture button as a styled frame covered by a centred caption label, and lights one
 * plate by swapping the two style sheets over all plates.
 */
#include "ui/PictureButtons.h"

#include "ui/Twips.h"

#include <QFrame>
#include <QLabel>
#include <QString>

namespace ui {

namespace {
const QString kResting = QStringLiteral("QFrame { background-color: #3a6ea5; border: 1px solid #1f3f66; border-radius: 4px; }");
const QString kHighlighted =
    QStringLiteral("QFrame { background-color: #f2d14b; border: 1px solid #9c7f12; border-radius: 4px; }");
} // namespace

PictureButton pictureButton(QWidget *parent, int index, const QString &caption, const QFont &font, int left,
                            int top, QObject *filter)
{
    auto *picture = new QFrame(parent);
    picture->setObjectName(QStringLiteral("imgOption(%1)").arg(index));
    picture->setStyleSheet(kResting);
    // The label takes the frame's rect after it is placed, so the caption covers the whole plate
    // and takes every mouse event on it.
    place(picture, left, top, 1140, 390);
    auto *label = new QLabel(caption, picture);
    label->setObjectName(QStringLiteral("lblExit(%1)").arg(index));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("QLabel { color: white; background: transparent; border: none; }"));
    label->setGeometry(picture->rect());
    label->setCursor(Qt::PointingHandCursor);
    // Without mouse tracking, moves reach the filter only while a button is held, and the plate
    // would not light under a passing pointer.
    label->setMouseTracking(true);
    label->installEventFilter(filter);
    return {picture, label};
}

void highlightPictureButton(const std::array<QFrame *, 2> &pictures, int index)
{
    // An index outside 0 and 1, such as -1, matches no plate, so every plate goes back to resting.
    for (int i = 0; i < int(pictures.size()); ++i)
        pictures[size_t(i)]->setStyleSheet(i == index ? kHighlighted : kResting);
}

} // namespace ui
