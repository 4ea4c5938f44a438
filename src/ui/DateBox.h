#pragma once
// Dates typed whole into the program's date boxes (QDateEdit, QDateTimeEdit, QTimeEdit).
//
// A date box moves on to the next part of its date by itself once a part is complete ("12" of
// the month), so the separator typed next moved it once more and the rest of the date went into
// the wrong part ("12/01/2026" became "12/16/0000"). From typeWholeDates() on, every date box
// takes a date typed whole, with or without its separators, as the arrows and the calendar
// already set one:
// - a separator typed right after the box moved on by itself is that move, not another;
// - typing over the whole text (selected) starts at the first part;
// - a whole date typed is the box's date, though the box refused a key on the way (a day
//   past its latest date while the year typed next still showed the current one);
// - a date typed that the box cannot take (no date, cut short, outside its range) is kept in
//   mind with what was typed, until the box is given a date by other means (arrows, calendar,
//   the program) or the focus comes to it again: typedDate tells, so that a window refuses it
//   rather than use the date the box kept.

#include <QDate>
#include <QString>

class QDateTimeEdit;

namespace ui {

// From now on every date box of the program takes dates typed whole (above).
void typeWholeDates();

// What a date box holds as a date typed into it.
struct TypedDate {
    enum State {
        Whole,      // its text is a whole date it allows (typed or not)
        NotADate,   // what was typed is no date, or is cut short
        PastLatest, // a date after the latest the box allows
        BeforeEarliest,
    };
    State state = Whole;
    QString typed; // what was typed since the box got the focus; its text when nothing was typed
    QDate date;    // the date typed, when it is one
};
TypedDate typedDate(const QDateTimeEdit *box);

} // namespace ui
