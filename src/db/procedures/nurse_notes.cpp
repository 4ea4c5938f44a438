// Procedures of the chart's nurses' notes tab and of its diet and admission-history dialogs.
#include "db/Database.h"
#include "db/procedures/Procedures.h"

#include <QDateTime>

namespace db {

namespace {

QString arg(const Params &args, int i) { return args.value(i).toString(); }

const QString kStored = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// A date-time the station sends ("12/14/2026 01:00:00 PM") as stored; a text that is not one
// is refused, so that no note or order is kept without its time.
QString storedDateTime(const QString &text, const char *what)
{
    const QDateTime when = QDateTime::fromString(text.simplified(), QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    if (!when.isValid())
        throw DbError(QStringLiteral("Invalid %1 date: %2").arg(QString::fromLatin1(what), text));
    return when.toString(kStored);
}

// The notes of an admission, oldest first: date and time, shift, the name of the user who
// entered the note, that user's ID, the note number.
RowSet getNotes(Database &d, const Params &args)
{
    RowSet rs = d.query(QStringLiteral(
                            "SELECT N.Transdate, IFNULL(N.Dayshift, '') AS Dayshift, "
                            "IFNULL(P.LastName || ', ' || P.FirstName || ' ' || IFNULL(P.MiddleName, ''), "
                            "IFNULL(N.UserID, '')) AS EnteredBy, IFNULL(N.UserID, '') AS UserID, N.TransNum "
                            "FROM STATION..tbNurseNotes AS N "
                            "LEFT JOIN PASSWORD..tbpasswordmain AS P ON P.EmployeeID = N.UserID "
                            "WHERE N.IDNum = ? ORDER BY N.Transdate, N.TransNum"),
                        {arg(args, 0).trimmed()});
    std::vector<QVariantList> rows;
    while (rs.next()) {
        const QDateTime when = QDateTime::fromString(rs.text(QStringLiteral("Transdate")), kStored);
        rows.push_back({when.isValid() ? when.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"))
                                       : rs.text(QStringLiteral("Transdate")),
                        rs.value(QStringLiteral("Dayshift")), rs.value(QStringLiteral("EnteredBy")),
                        rs.value(QStringLiteral("UserID")), rs.value(QStringLiteral("TransNum"))});
    }
    return RowSet::fromRows({QStringLiteral("Transdate"), QStringLiteral("Dayshift"), QStringLiteral("EnteredBy"),
                             QStringLiteral("UserID"), QStringLiteral("TransNum")},
                            std::move(rows));
}

// A new note: admission number, date and time, text, shift, approving user, department.
RowSet saveNursingNotes(Database &d, const Params &args)
{
    const QString idNum = arg(args, 0).trimmed();
    if (idNum.isEmpty())
        throw DbError(QStringLiteral("No admission number for the nurses notes."));
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseNotes (IDNum, Transdate, Notes, Dayshift, UserID, "
                             "DepartmentCode) VALUES (?, ?, ?, ?, ?, ?)"),
              {idNum, storedDateTime(arg(args, 1), "note"), arg(args, 2), arg(args, 3), arg(args, 4).trimmed(),
               arg(args, 5).trimmed()});
    return {};
}

// A changed note: shift, date and time, text, note number.
RowSet updateNurseNotes(Database &d, const Params &args)
{
    const int changed = d.execute(QStringLiteral("UPDATE STATION..tbNurseNotes SET Dayshift = ?, Transdate = ?, "
                                                 "Notes = ? WHERE TransNum = ?"),
                                  {arg(args, 0), storedDateTime(arg(args, 1), "note"), arg(args, 2),
                                   arg(args, 3).trimmed().toLongLong()});
    if (changed == 0)
        throw DbError(QStringLiteral("The note %1 does not exist.").arg(arg(args, 3).trimmed()));
    return {};
}

// A new diet order: admission number, hospital number, diet code, date and time, remarks, the
// user's name, extra meal flag ("Y" or ""). The order is kept and becomes the admission's diet.
RowSet appendDiet(Database &d, const Params &args)
{
    const QString idNum = arg(args, 0).trimmed();
    const QString when = storedDateTime(arg(args, 3), "diet");
    Transaction tx(d);
    const int admissions = d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietID = ?, DietRemarks = ? "
                                                    "WHERE IDNum = ?"),
                                     {arg(args, 2).trimmed(), arg(args, 4), idNum});
    if (admissions == 0)
        throw DbError(QStringLiteral("The admission %1 does not exist.").arg(idNum));
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseDiet (IDNum, HospNum, DietID, TransDate, Remarks, UserName, "
                             "ExtraMeal) VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {idNum, arg(args, 1).trimmed(), arg(args, 2).trimmed(), when, arg(args, 4), arg(args, 5), arg(args, 6)});
    tx.commit();
    return {};
}

// The admission's diet code, admitting diagnosis and chief complaints; the history record is
// made when the admission has none yet.
RowSet updatePatientHistory(Database &d, const Params &args)
{
    const QString idNum = arg(args, 0).trimmed();
    Transaction tx(d);
    const int admissions = d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET DietID = ? WHERE IDNum = ?"),
                                     {arg(args, 1).trimmed(), idNum});
    if (admissions == 0)
        throw DbError(QStringLiteral("The admission %1 does not exist.").arg(idNum));
    d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum) VALUES (?) ON CONFLICT DO NOTHING"),
              {idNum});
    d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatientHistory SET AdmittingDiagnosis = ?, ChiefComplaints = ? "
                             "WHERE IDNum = ?"),
              {arg(args, 2), arg(args, 3), idNum});
    tx.commit();
    return {};
}

} // namespace

void registerNurseNotesProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("STATION..Nurse_GetNotes"), getNotes);
    d.registerProcedure(QStringLiteral("STATION..Nurse_SaveNursingNotes"), saveNursingNotes);
    d.registerProcedure(QStringLiteral("STATION..sp_Nurse_Update_NurseNotes_New"), updateNurseNotes);
    d.registerProcedure(QStringLiteral("STATION..Nurse_AppendDiet"), appendDiet);
    d.registerProcedure(QStringLiteral("STATION..Nurse_UpdatePatientHistory"), updatePatientHistory);
}

} // namespace db
