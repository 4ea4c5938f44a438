#include "ui/HeaderBoxes.h"

#include "ui/Fit.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <algorithm>

namespace ui {

void buildHeaderBoxes(QWidget *frame, std::initializer_list<HeaderBox> boxes, int captionDrop)
{
    for (const HeaderBox &b : boxes) {
        // The caption takes the room up to its box; one longer still ends in "…" with its
        // whole text as the tool tip.
        auto *label = new ElidedLabel(QString::fromLatin1(b.label), frame);
        place(label, b.labelLeft, b.top + captionDrop, std::max(b.labelWidth, b.left - b.labelLeft - 15), 255);
        label->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(b.name).mid(3));
        *b.box = lockedBox(QString::fromLatin1(b.name), frame, b.left, b.top, b.width, b.height);
        showValueFromStart(*b.box);
    }
}

} // namespace ui
