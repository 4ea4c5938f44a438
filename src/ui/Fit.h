#pragma once
// The width rule of every list, grid and value box: a value is shown whole, or (in a view that
// elides) shortened with its whole text as a tool tip. No date, time or code is ever cut.
//
// Lists and grids take their columns' widths from the window, then widenColumnsToValues widens
// the columns their rows do not fit; cutValues names what is still cut, for the tests that try
// every list over the demo data. Read-only value boxes too narrow for a value show its start
// and carry it whole as a tool tip (showValueFromStart).

#include <QLabel>
#include <QStringList>

class QAbstractItemView;
class QGroupBox;
class QLineEdit;

namespace ui {

// The width in pixels the column needs to show every value of its rows, and its heading,
// whole. Columns narrower than a few pixels are hidden ones: 0.
int widestValueWidth(const QAbstractItemView *view, int column);

// Widens each shown column narrower than widestValueWidth to that width; never narrows one.
// Call after the rows are filled. Grids (FlexGrid) keep the new width as their ColWidth.
void widenColumnsToValues(QAbstractItemView *view);

// The values the view cuts, as "heading: value": every shown heading or cell wider than its
// column, unless the view elides its texts and the cell carries a tool tip. Empty when all fit.
QStringList cutValues(const QAbstractItemView *view);

// A read-only box shows its value from the first character, however long, and when the value
// is wider than the box it carries the whole value as its tool tip; kept on every change.
void showValueFromStart(QLineEdit *box);

// Whether the box shows its whole text.
bool showsWhole(const QLineEdit *box);

// A one-line label of a value: the whole text when it fits, else its start and "…" with the
// whole text as the tool tip. text() is always the whole text.
class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A label of a few lines in a box of fixed size (the hint beside an entry grid): its text wrapped
// in the label's font, or in a smaller one, not below kSmallestPointSize, where that shows it
// whole; where even that cannot, the lines that fit, the last ending in "…", and the whole text
// as the tool tip. text() is always the whole text.
class WrappedLabel : public QLabel {
public:
    static constexpr qreal kSmallestPointSize = 7;
    explicit WrappedLabel(QWidget *parent = nullptr);
    // The font the text is drawn in, and the text drawn ("…" ending it when it is elided).
    QFont shownFont() const;
    QString shownText() const;
    bool isElided() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
    bool fits(const QFont &font, const QString &text) const;
};

// Where the frame draws its title, in the frame's own coordinates.
QRect titleRect(const QGroupBox *frame);

// Each child of the frame that reaches into its title moves down to just below it, its bottom
// edge kept: a list or grid placed by twips under a title drawn taller than the twips allowed
// shows the title whole. Call once the frame's children are placed.
void keepTitleClear(QGroupBox *frame);

// The texts the window cuts, as "objectName: text": every shown label, button, check box,
// option button, frame title and read-only box whose text is wider than its box (or, wrapped,
// taller) without "…" and a tool tip, every list cell cutValues names, and every control that
// covers a frame's title. For the tests that try every window.
QStringList cutTexts(const QWidget *window);

} // namespace ui
