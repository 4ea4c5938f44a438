#pragma once
// Dates typed whole into the program's date boxes (QDateEdit, QDateTimeEdit, QTimeEdit, and line
// edits masked for a date).
//
// Left to itself a date box types each key into the part its cursor stands in and moves on by
// itself when it judges the part complete, by its own range: "12/20/2026" typed into a box whose
// latest date is the 14th showed "12/02/0000", and left as 12/02/2026. From typeWholeDates() on,
// a box showing a date (month, day and year as numbers) shows exactly what is typed and takes it
// as typed:
// - the keys typed, wherever the cursor stood (after Tab, a click into any part, a refusal), are
//   a whole date ("12/20/2026", "1/5/2026", "12202026"), the date taken as soon as it is whole;
// - digits typed into the part the cursor stands in, no more than the part holds, change that
//   part only ("2025" typed into the year), shown in their place;
// - a typing the box cannot take (no such day, cut short, outside the box's range) stays shown as
//   typed, also after the focus leaves the box, and is never replaced by another date: typedDate
//   tells what it is, and the window refuses it by name before it runs (refuseTypedDate). The box
//   keeps it until it is typed over, or given a date by other means (arrows, calendar, program);
// - Tab after a typing leaves the box; Enter after one the box cannot take goes to its window.
// A line edit masked for a date ("99/99/9999") takes the keys typed after the focus came to it or
// a click in it as a whole date from its start, wherever the cursor stood ("2/6/1980" is
// "02/06/1980"); the window checks its text as before.
// A box showing a time keeps its own typing, except that a separator typed right after the box
// moved on by itself is that move, not another ("08:30:15 PM").

#include <QDate>
#include <QString>

#include <initializer_list>

class QDateTimeEdit;

namespace ui {

class Ui;

// From now on every date box of the program takes dates typed whole (above).
void typeWholeDates();

// What a date box holds as a date typed into it.
struct TypedDate {
    enum State {
        Whole,      // a date the box takes (typed or not)
        NotADate,   // what was typed is no date, or is cut short
        PastLatest, // a date after the latest the box allows
        BeforeEarliest,
    };
    State state = Whole;
    QString typed; // the text the box shows
    QDate date;    // the date typed, when it is one
};
TypedDate typedDate(const QDateTimeEdit *box);

// A date box with the caption the user knows it by ("TO", "Date Performed").
struct NamedBox {
    QDateTimeEdit *box;
    QString caption;
};

// Why the box cannot take what it holds, naming it; empty when it takes it. `kind` names the
// date in the message ("date", "report date"):
//   "The report date 12/20/2026 in TO is later than 12/14/2026."
//   "The date 12/10/2026 in Ordered Date is earlier than 12/14/2026."
//   "02/30/2026 in FROM is not a valid date."
QString typedDateRefusal(const NamedBox &named, const QString &kind = QStringLiteral("date"));

// The first of `boxes` that cannot take what it holds is refused: its refusal shown (information
// icon, `title`), the focus given back to it with its text all selected, so that the date typed
// next replaces it. True when one was refused; nothing is shown otherwise.
bool refuseTypedDate(Ui &ui, std::initializer_list<NamedBox> boxes, const QString &title,
                     const QString &kind = QStringLiteral("date"));

// Gives `box` the focus with its whole text selected, as after a refusal.
void focusAllSelected(QDateTimeEdit *box);

} // namespace ui
