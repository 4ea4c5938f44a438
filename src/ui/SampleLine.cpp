/*
 * Builds the specimen line and the hidden specimen panel, and keeps the panel's list in one shape:
 * resetSpecimenList empties it, rows carry a code in column 1 and a name in column 2,
 * showSpecimenPanel sizes and shows it, and pickedSpecimen reads the chosen row back.
 */
#include "ui/SampleLine.h"

#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace ui {

SpecimenLine buildSpecimenLine(QWidget *parent, int left, int top)
{
    SpecimenLine line{};
    line.frame = new QFrame(parent);
    line.frame->setObjectName(QStringLiteral("fraSpecimen"));
    place(line.frame, left, top, 5370, 375);
    line.caption = caption(QStringLiteral("Specimen"), line.frame, 0, 60, 900);
    line.caption->setObjectName(QStringLiteral("lblSpecimen(0)"));
    line.chosen = new QLabel(line.frame);
    line.chosen->setObjectName(QStringLiteral("lblSpecimen(1)"));
    line.chosen->setFrameShape(QFrame::Box);
    // Without autoFillBackground the label would not paint its white Window colour and would show
    // the frame behind it.
    line.chosen->setAutoFillBackground(true);
    QPalette white = line.chosen->palette();
    white.setColor(QPalette::Window, Qt::white);
    line.chosen->setPalette(white);
    place(line.chosen, 960, 15, 3840, 330);
    line.button = button(QStringLiteral("cmdSpecimen"), QStringLiteral("..."), line.frame, 4860, 15, 510, 330);
    setBold(line.button);
    return line;
}

SpecimenPanel buildSpecimenPanel(QWidget *parent, int height)
{
    SpecimenPanel p{};
    p.panel = new QFrame(parent);
    p.panel->setObjectName(QStringLiteral("Picture1"));
    p.panel->setAutoFillBackground(true);
    QPalette blue = p.panel->palette();
    blue.setColor(QPalette::Window, vbColor(0x00FF0000));
    p.panel->setPalette(blue);
    place(p.panel, 2160, 60, 3390, height);
    p.heading = new QLabel(QStringLiteral("Click on the list to Select a Specimen"), p.panel);
    p.heading->setObjectName(QStringLiteral("lblHeading"));
    p.heading->setAlignment(Qt::AlignCenter);
    QPalette yellow = p.heading->palette();
    yellow.setColor(QPalette::WindowText, vbColor(0x0000FFFF));
    p.heading->setPalette(yellow);
    place(p.heading, 60, 60, 3270, 255);
    p.list = new FlexGrid(p.panel);
    p.list->setObjectName(QStringLiteral("mshflexSpecimen"));
    // The list starts 360 below the panel's top and is 420 shorter, leaving 60 at the bottom: for
    // a height of 3000 it is 2580 high and ends at 2940.
    place(p.list, 60, 360, 3270, height - 420);
    // Built hidden; showSpecimenPanel shows it and raises it above the controls it overlaps.
    p.panel->hide();
    return p;
}

void resetSpecimenList(FlexGrid &list)
{
    list.Clear();
    list.setRows(2);
    list.setCols(3);
    // Width 0 hides the code columns while their text stays readable by pickedSpecimen.
    list.setColWidth(0, 0);
    list.setColWidth(1, 0);
    list.setColWidth(2, 3000);
    list.setTextMatrix(0, 2, QStringLiteral("List of Specimens"));
}

void showSpecimenPanel(QFrame *panel, FlexGrid *list)
{
    // Widening runs before show, so the panel appears with its final column widths.
    widenColumnsToValues(list);
    panel->show();
    panel->raise();
}

std::optional<std::pair<QString, QString>> pickedSpecimen(const FlexGrid &list)
{
    const int row = list.Row();
    // Rows under FixedRows are headings; a row with an empty code, such as the blank row
    // resetSpecimenList leaves, is no choice.
    if (row < list.FixedRows() || list.TextMatrix(row, 1).isEmpty())
        return std::nullopt;
    return std::make_pair(list.TextMatrix(row, 1), list.TextMatrix(row, 2));
}

} // namespace ui
