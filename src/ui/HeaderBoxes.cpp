#include "ui/HeaderBoxes.h"

#include "ui/Fit.h"
#include "ui/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace ui {

void buildHeaderBoxes(QWidget *frame, std::initializer_list<HeaderBox> boxes, int captionDrop)
{
    for (const HeaderBox &b : boxes) {
        QLabel *label = caption(QString::fromLatin1(b.label), frame, b.labelLeft, b.top + captionDrop, b.labelWidth);
        label->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(b.name).mid(3));
        *b.box = lockedBox(QString::fromLatin1(b.name), frame, b.left, b.top, b.width, b.height);
        showValueFromStart(*b.box);
    }
}

} // namespace ui
