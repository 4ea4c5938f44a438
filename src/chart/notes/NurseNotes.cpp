/*
 * Database access for nurses' notes. The list and the save go through stored procedures, while
 * loading a note and the owner check use parameterised queries on the notes table. Save and update
 * each run their single call inside a db::Transaction that is committed only after the call
 * returns.
 */
#include "chart/notes/NurseNotes.h"

#include "db/Database.h"

namespace chart {

std::vector<QVariantList> NursesNotes(db::Database &d, const QString &idNum)
{
    return d.call(QStringLiteral("STATION..Nurse_GetNotes"), {idNum}).readAll();
}

bool LoadNurseNote(db::Database &d, const QString &number, StoredNote &note)
{
    db::RowSet rs = d.query(QStringLiteral("SELECT Transdate, Dayshift, Notes FROM station..tbNurseNotes "
                                           "WHERE TransNum = ?"),
                            {number});
    // Only the first matching row is read.
    if (!rs.next())
        return false;
    note = {rs.text(QStringLiteral("Transdate")), rs.text(QStringLiteral("Dayshift")), rs.text(QStringLiteral("Notes"))};
    return true;
}

bool IsNoteOwner(db::Database &d, const QString &number, const QString &user)
{
    // True when at least one row matches the number and the trimmed user.
    return d.query(QStringLiteral("SELECT 1 FROM Station..tbNurseNotes WHERE TransNum = ? "
                                  "AND UserID = ? LIMIT 1"),
                   {number, user.trimmed()})
        .next();
}

void SaveNurseNote(db::Database &d, const QString &idNum, const QString &when, const QString &text,
                   const QString &shift, const QString &user, const QString &department)
{
    db::Transaction tx(d);
    d.call(QStringLiteral("STATION..Nurse_SaveNursingNotes"), {idNum, when, text, shift, user, department});
    // A throwing call never reaches commit.
    tx.commit();
}

void UpdateNurseNote(db::Database &d, const QString &number, const QString &shift, const QString &when,
                     const QString &text)
{
    db::Transaction tx(d);
    // The parameters go in a different order from the signature: shift, time, text, then the
    // number as a 64-bit integer. A number that is not numeric converts to 0.
    d.call(QStringLiteral("STATION..sp_Nurse_Update_NurseNotes_New"), {shift, when, text, number.toLongLong()});
    tx.commit();
}

} // namespace chart
