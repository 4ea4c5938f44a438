// Procedures of the pharmacy transcription notes: a note saved under its entry's "AS" number, the
// admission's notes with their status, and the revoke of a pending note.
#include "db/Database.h"
#include "db/procedures/NumberArgs.h"
#include "db/procedures/Procedures.h"

#include <QDateTime>

namespace db {

namespace {

QString argText(const Params &args, int i) { return args.value(i).toString(); }

// sp_Nurse_SaveTranscriptionNote, 20 arguments (hospital number, admission, patient type, code,
// amount, quantity, dosage, -, time "MM/DD/YYYY HH:MM:SS AM/PM", department, doctor code, -,
// user, remarks, description, station, stat, generic flag, transcription number, room; the two
// marked - carry nothing): one pending note. Texts are kept as given, the remarks and
// description apostrophes included.
RowSet saveTranscriptionNote(Database &d, const Params &args)
{
    const QDateTime when =
        QDateTime::fromString(argText(args, 8).simplified(), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    if (!when.isValid())
        throw DbError(QStringLiteral("The transcription time \"%1\" is not a date and time.").arg(argText(args, 8)));
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseTranscriptionNotes (HospNum, IDNum, PatientType, ItemID, "
                             "Amount, Quantity, Dosage, TransDate, RevenueID, DoctorID, UserID, Remarks, Description, "
                             "StationID, Stat, IsGeneric, AssessNum, RoomID, Status) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
              {argText(args, 0).trimmed(), argText(args, 1).trimmed(), argText(args, 2).trimmed(),
               argText(args, 3).trimmed(), numberArg(args, 4), numberTextArg(args, 5),
               argText(args, 6).trimmed(), when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
               argText(args, 9).trimmed(), argText(args, 10).trimmed(), argText(args, 12).trimmed(),
               argText(args, 13), argText(args, 14), argText(args, 15).trimmed(), argText(args, 16).trimmed(),
               argText(args, 17).trimmed(), argText(args, 18).trimmed(), argText(args, 19).trimmed()});
    return {};
}

// sp_Nurse_TranscriptionStatus (admission): the admission's notes in the order they were saved:
// note number, patient name, code, description, transcription number, amount and status
// ("PENDING", the pharmacy's "OR..." reference, or "REVOKED").
RowSet transcriptionStatus(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT N.TransNum, IFNULL(M.LastName, '') || ', ' || IFNULL(M.FirstName, '') || ' ' || "
                                  "IFNULL(M.MiddleName, '') AS PatientName, N.ItemID, N.Description, N.AssessNum, "
                                  "N.Amount, CASE WHEN IFNULL(N.Status, '') = '' THEN 'PENDING' ELSE N.Status END "
                                  "AS Status "
                                  "FROM STATION..tbNurseTranscriptionNotes N "
                                  "LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = N.HospNum "
                                  "WHERE N.IDNum = ? ORDER BY N.TransNum"),
                   {argText(args, 0).trimmed()});
}

// sp_Nurse_RevokeTranscriptionNotes (admission, code, transcription number, approving user): the
// pending notes of that code under that number are revoked in the user's name. A note the
// pharmacy processed (or revoked) in the meantime stays as it is. One row: Revoked, the number of
// notes revoked.
RowSet revokeTranscriptionNotes(Database &d, const Params &args)
{
    const int revoked = d.execute(QStringLiteral("UPDATE STATION..tbNurseTranscriptionNotes SET Status = 'REVOKED', RevokeBy = ?, "
                             "RevokeDate = GETDATE() "
                             "WHERE IDNum = ? AND ItemID = ? AND AssessNum = ? AND IFNULL(Status, '') = ''"),
              {argText(args, 3).trimmed(), argText(args, 0).trimmed(), argText(args, 1).trimmed(),
               argText(args, 2).trimmed()});
    return RowSet::fromRows({QStringLiteral("Revoked")}, {{revoked}});
}

} // namespace

void registerTranscriptionProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_SaveTranscriptionNote"), saveTranscriptionNote);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_TranscriptionStatus"), transcriptionStatus);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_RevokeTranscriptionNotes"), revokeTranscriptionNotes);
}

} // namespace db
