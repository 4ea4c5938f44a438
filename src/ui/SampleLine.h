#pragma once
// The choice of a laboratory specimen the remarks dialogs offer: the specimen line (the
// caption, the chosen specimen and the button that opens the list) and the blue panel with the
// list of the examination's specimens, shown while a choice is open. Positions in twips.

#include <QString>

#include <optional>
#include <utility>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace ui {

class FlexGrid;

// `fraSpecimen` at `left`, `top` (5370 x 375): the caption "Specimen" `lblSpecimen(0)`, the
// chosen specimen `lblSpecimen(1)` in a white box, and the bold "..." button `cmdSpecimen`.
struct SpecimenLine {
    QFrame *frame;
    QLabel *caption;
    QLabel *chosen;
    QPushButton *button;
};
SpecimenLine buildSpecimenLine(QWidget *parent, int left, int top);

// `Picture1`, blue, at (2160, 60), 3390 wide and `height` high, with the yellow heading
// `lblHeading` "Click on the list to Select a Specimen" and the list `mshflexSpecimen` below it;
// hidden.
struct SpecimenPanel {
    QFrame *panel;
    QLabel *heading;
    FlexGrid *list;
};
SpecimenPanel buildSpecimenPanel(QWidget *parent, int height);

// Empties the list to one blank row under the heading "List of Specimens" (the code columns 0
// and 1 hidden).
void resetSpecimenList(FlexGrid &list);
// The list widened to its values, then the panel shown in front.
void showSpecimenPanel(QFrame *panel, FlexGrid *list);
// The code and name of the list's current row; none on the heading or a row without a code.
std::optional<std::pair<QString, QString>> pickedSpecimen(const FlexGrid &list);

} // namespace ui
