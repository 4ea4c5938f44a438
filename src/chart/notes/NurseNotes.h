#pragma once
// The nurses' notes of an admission: the list, one stored note, its owner check, and the save
// and update (each in one transaction). A failing statement rises to the caller as db::DbError.

#include <QString>
#include <QVariantList>

#include <vector>

namespace db { class Database; }

namespace chart {

// The admission's notes as the list shows them (date and time, shift, entered by, user, number).
std::vector<QVariantList> NursesNotes(db::Database &d, const QString &idNum);

struct StoredNote {
    QString transDate, dayShift, notes;
};
// One stored note by its number; false when there is none.
bool LoadNurseNote(db::Database &d, const QString &number, StoredNote &note);
// The note was entered by the user.
bool IsNoteOwner(db::Database &d, const QString &number, const QString &user);

// Stores a new note of the admission.
void SaveNurseNote(db::Database &d, const QString &idNum, const QString &when, const QString &text,
                   const QString &shift, const QString &user, const QString &department);
// Rewrites a stored note's shift, time and text.
void UpdateNurseNote(db::Database &d, const QString &number, const QString &shift, const QString &when,
                     const QString &text);

} // namespace chart
