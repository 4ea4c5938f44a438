// Procedures of result entry: the admissions with department exams, an admission's exams, and
// the coronary angiogram result with its copy in the generic result store.

#include "db/CivilStatus.h"
#include "db/Database.h"
#include "db/procedures/Procedures.h"

#include <QDate>
#include <QDateTime>
#include <QSet>

namespace db {

namespace {

// An argument's text, never NULL: a missing or empty argument is bound as ''.
QString arg(const Params &args, int i)
{
    const QString text = args.value(i).toString();
    return text.isNull() ? QStringLiteral("") : text;
}
QString text(const QString &s) { return s.isNull() ? QStringLiteral("") : s; }

// A stored date-time ("yyyy-mm-dd[ hh:mm:ss]") as the lists show it.
QString shownDate(const QString &stored, bool withTime)
{
    const QString t = stored.trimmed();
    if (t.size() >= 19) {
        const QDateTime when = QDateTime::fromString(t.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (when.isValid())
            return when.toString(withTime ? QStringLiteral("MM/dd/yyyy hh:mm:ss AP") : QStringLiteral("MM/dd/yyyy"));
    }
    const QDate day = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? day.toString(QStringLiteral("MM/dd/yyyy")) : t;
}

// Whole years from the birth date to the day; "" without a birth date.
QString ageOn(const QString &birthDate, const QDate &day)
{
    const QDate born = QDate::fromString(birthDate.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    if (!born.isValid())
        return QString();
    int years = day.year() - born.year();
    if (day.month() < born.month() || (day.month() == born.month() && day.day() < born.day()))
        --years;
    return QString::number(std::max(years, 0));
}

// The admissions and out-patient visits registered to the department that have department
// exams. Arguments: last name (its start), hospital number, admission number, request date
// ("mm/dd/yyyy": admissions with an exam requested that day), registration status (the
// registration's RecordStatus, "X" active); a blank argument selects everything. The texts are
// matched as typed, letter case aside: "%" and "_" are plain characters. Columns: hospital
// number, admission number, name, admission date, sex, civil status, birth date ("mm/dd/yyyy"),
// age, room.
//
// The statement holds the criteria given, read along the index of the one that narrows the
// registrations most: a hospital or admission number; else a last name's start, as a range of the
// names without their blanks (a name whose capitals start with the typed text is one of them),
// then matched exactly; else the day's requests; else the status. The others only filter.
RowSet getResultList(Database &d, const Params &args)
{
    const QString lastName = text(arg(args, 0).trimmed().toUpper());
    const QString hospNum = text(arg(args, 1).trimmed());
    const QString idNum = text(arg(args, 2).trimmed());
    const QDate day = QDate::fromString(arg(args, 3).trimmed(), QStringLiteral("MM/dd/yyyy"));
    const QString status = text(arg(args, 4).trimmed());
    const bool byNumber = !hospNum.isEmpty() || !idNum.isEmpty();
    const bool byName = !byNumber && !lastName.isEmpty();
    const bool byDay = !byNumber && !byName && day.isValid();
    // By name the patients are read first (CROSS JOIN keeps that order in the file).
    QString from = byName ? QStringLiteral("PATIENT_DATA..tbMaster M CROSS JOIN CLINICAL_AREA..tbKVPatient K ")
                          : QStringLiteral("CLINICAL_AREA..tbKVPatient K JOIN PATIENT_DATA..tbMaster M ON M.HospNum = K.HospNum ");
    QString where = byName ? QStringLiteral("K.HospNum = M.HospNum") : QStringLiteral("1 = 1");
    Params values;
    if (!lastName.isEmpty()) {
        where += QStringLiteral(" AND UPPER(TRIM(M.LastName)) >= ? AND UPPER(TRIM(M.LastName)) < ? "
                                "AND instr(upper(IFNULL(M.LastName, '')), ?) = 1");
        values << lastName << lastName + QChar(0xFFFF) << lastName;
    }
    if (!hospNum.isEmpty()) {
        where += QStringLiteral(" AND K.HospNum = ?");
        values << hospNum;
    }
    if (!idNum.isEmpty()) {
        where += QStringLiteral(" AND K.IDNum = ?");
        values << idNum;
    }
    if (!status.isEmpty()) {
        // Its index only when nothing narrower is given.
        where += byNumber || byName || byDay ? QStringLiteral(" AND IFNULL(K.RecordStatus, '') = ?")
                                             : QStringLiteral(" AND K.RecordStatus = ?");
        values << status;
    }
    const QString dayText = day.isValid() ? day.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    if (byDay) {
        where += QStringLiteral(" AND K.IDNum IN (SELECT R.IDNum FROM CLINICAL_AREA..tbCorvaneMaster R "
                                "WHERE R.RequestDate >= ? AND R.RequestDate < ? AND substr(R.RequestDate, 1, 10) = ? "
                                "AND IFNULL(R.RequestStatus, '') <> 'R')");
        values << dayText << day.addDays(1).toString(QStringLiteral("yyyy-MM-dd")) << dayText;
    } else {
        where += QStringLiteral(" AND EXISTS (SELECT 1 FROM CLINICAL_AREA..tbCorvaneMaster R WHERE R.IDNum = K.IDNum "
                                "AND IFNULL(R.RequestStatus, '') <> 'R'") +
                 (day.isValid() ? QStringLiteral(" AND substr(IFNULL(R.RequestDate, ''), 1, 10) = ?)") : QStringLiteral(")"));
        if (day.isValid())
            values << dayText;
    }
    RowSet rs = d.query(
        QStringLiteral(
            "SELECT K.HospNum, K.IDNum, TRIM(IFNULL(M.LastName, '')) || ', ' || TRIM(IFNULL(M.FirstName, '')) || ' ' || "
            "TRIM(IFNULL(M.MiddleName, '')) AS PatientName, IFNULL(P.AdmDate, O.AdmDate) AS AdmDate, "
            "IFNULL(M.Sex, '') AS Sex, IFNULL(M.CivilStatus, '') AS CivilStatus, IFNULL(M.BirthDate, '') AS BirthDate, "
            "IFNULL(P.RoomID, '') AS Room FROM ") +
            from +
            QStringLiteral("LEFT JOIN PATIENT_DATA..tbPatient P ON P.IDNum = K.IDNum "
                           "LEFT JOIN PATIENT_DATA..tbOutPatient O ON O.IDNum = K.IDNum WHERE ") +
            // In the names' order, by their values: the list's name index would give that order only
            // by walking every patient.
            where + QStringLiteral(" ORDER BY M.LastName || '', M.FirstName || '', M.MiddleName || '', K.IDNum"),
        values);
    const QDate today = d.serverNow().date();
    std::vector<QVariantList> rows;
    QSet<QString> seen;
    while (rs.next()) {
        const QString id = rs.text(QStringLiteral("IDNum"));
        if (seen.contains(id)) // an admission registered twice is listed once
            continue;
        seen.insert(id);
        rows.push_back({rs.text(QStringLiteral("HospNum")), id, rs.text(QStringLiteral("PatientName")),
                        shownDate(rs.text(QStringLiteral("AdmDate")), true), rs.text(QStringLiteral("Sex")),
                        civilStatusName(rs.text(QStringLiteral("CivilStatus"))), shownDate(rs.text(QStringLiteral("BirthDate")), false),
                        ageOn(rs.text(QStringLiteral("BirthDate")), today), rs.text(QStringLiteral("Room"))});
    }
    return RowSet::fromRows({QStringLiteral("Hospital #"), QStringLiteral("ADM. Num."), QStringLiteral("Patient Name"),
                             QStringLiteral("Admission Date"), QStringLiteral("Sex"), QStringLiteral("Civil Status"),
                             QStringLiteral("Birth Date"), QStringLiteral("Age"), QStringLiteral("Room")},
                            std::move(rows));
}

// The department's exams of an admission (not revoked), by request number. Arguments: admission
// number, (unused), the department's revenue code (its items). Twelve columns: charge slip,
// item code, description, request number, process date, processed by, date verified, verified
// by, result marker (the date the result was stored), result format letter, referring doctor's
// code and name.
RowSet getPatientExams(Database &d, const Params &args)
{
    RowSet rs = d.query(
        QStringLiteral(
            "SELECT IFNULL(R.RefNum, '') AS RefNum, R.ItemID, IFNULL(O.OtherRevenue, '') AS Description, R.RequestNum, "
            "IFNULL(R.ProcessDate, '') AS ProcessDate, IFNULL(R.ProcessedBy, '') AS ProcessedBy, "
            "IFNULL(R.DateVerified, '') AS DateVerified, IFNULL(R.VerifiedBy, '') AS VerifiedBy, "
            "IFNULL(R.ResultDate, '') AS ResultDate, IFNULL(R.ResultFormat, '') AS ResultFormat, "
            "IFNULL(R.DoctorID, '') AS DoctorID, "
            "CASE WHEN D.DoctorID IS NULL THEN '' ELSE TRIM(IFNULL(D.LastName, '')) || ', ' || "
            "TRIM(IFNULL(D.FirstName, '')) END AS DoctorName "
            "FROM CLINICAL_AREA..tbCorvaneMaster R "
            "JOIN BUILD_FILE..tbCoOtherRevenue O ON O.OtherSectionID = ? AND O.OtherRevenueID = R.ItemID "
            "LEFT JOIN BUILD_FILE..tbCoDoctor D ON D.DoctorID = R.DoctorID "
            "WHERE R.IDNum = ? AND IFNULL(R.RequestStatus, '') <> 'R' ORDER BY R.RequestNum"),
        {arg(args, 2).trimmed(), arg(args, 0).trimmed()});
    std::vector<QVariantList> rows;
    while (rs.next()) {
        QVariantList row;
        for (int c = 0; c < 12; ++c)
            row << rs.value(c).toString();
        for (int c : {4, 6, 8})
            row[c] = shownDate(row[c].toString(), true);
        rows.push_back(row);
    }
    return RowSet::fromRows({QStringLiteral("Chargeslip No."), QStringLiteral("Item Code"),
                             QStringLiteral("Description"), QStringLiteral("Request No."),
                             QStringLiteral("Process Date"), QStringLiteral("Processed By"),
                             QStringLiteral("Date Verified"), QStringLiteral("Verified By"),
                             QStringLiteral("Result Date"), QStringLiteral("Format"), QStringLiteral("DoctorID"),
                             QStringLiteral("Referring")},
                            std::move(rows));
}

const QString kAngiogramColumns = QStringLiteral(
    "RequestNum, Status, DatePerformed, TimeStarted, TimeEnded, Resultdate, BSA, Height, Weight, Race, UserID, "
    "OutOfVZR, ReferringID, Referring, InterventionistID, Interventionist, RadTechID, RadTech, ScrubID, Scrub, "
    "CorvaneRoom, ResultRTF, DateSaved");

// The stored result of a request, its fifteen fields as the result window shows them.
RowSet getAngiogramResult(Database &d, const Params &args)
{
    return d.query(QStringLiteral("SELECT DatePerformed, TimeStarted, TimeEnded, Resultdate, OutOfVZR, ReferringID, "
                                  "Referring, InterventionistID, Interventionist, RadTechID, RadTech, ScrubID, Scrub, "
                                  "CorvaneRoom, ResultRTF FROM CLINICAL_AREA..tbKV_Angiogram WHERE RequestNum = ?"),
                   {arg(args, 0).trimmed()});
}

// Stores the result of a request (replacing the one stored) and sets the request's status:
// "D" a draft (no longer verified), "W" verified by the saving user. Arguments, in order:
// request number, status, date performed, time started, time ended, result date, BSA, height,
// weight, race, user, out of VZR, referring code and name, interventionist code and name,
// radiologic technologist code and name, scrub nurse code and name, room, RTF.
RowSet saveAngiogram(Database &d, const Params &args)
{
    const QString requestNum = arg(args, 0).trimmed();
    const QString status = arg(args, 1).trimmed().toUpper();
    const QString now = d.serverNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    Transaction tx(d);
    d.execute(QStringLiteral("DELETE FROM CLINICAL_AREA..tbKV_Angiogram WHERE RequestNum = ?"), {requestNum});
    Params row{requestNum, status};
    for (int i = 2; i < 22; ++i)
        row << arg(args, i);
    row << now;
    d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbKV_Angiogram (%1) VALUES "
                             "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                  .arg(kAngiogramColumns),
              row);
    const bool verified = status == QLatin1String("W");
    d.execute(QStringLiteral("UPDATE CLINICAL_AREA..tbCorvaneMaster SET RequestStatus = ?, ResultDate = ?, "
                             "DateVerified = ?, VerifiedBy = ? WHERE RequestNum = ?"),
              {status, now, verified ? QVariant(now) : QVariant(), verified ? QVariant(arg(args, 10)) : QVariant(),
               requestNum});
    tx.commit();
    return {};
}

// Stores a department's result in the generic store (replacing the admission's result of the
// request). Arguments: request number, charge slip, hospital number, admission number, revenue
// code, item code, doctor, user, plain text, RTF, status.
RowSet saveGenericResult(Database &d, const Params &args)
{
    const QString requestNum = arg(args, 0).trimmed();
    const QString idNum = arg(args, 3).trimmed();
    Transaction tx(d);
    d.execute(QStringLiteral("DELETE FROM CLINICAL_AREA..tbGenericResults WHERE IDNum = ? AND RequestNum = ?"),
              {idNum, requestNum});
    d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbGenericResults (IDNum, RequestNum, RefNum, HospNum, "
                             "RevenueID, ItemID, DoctorID, UserID, ResultText, ResultRTF, RecordStatus, ResultDate) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              {idNum, requestNum, arg(args, 1), arg(args, 2), arg(args, 4), arg(args, 5), arg(args, 6), arg(args, 7),
               arg(args, 8), arg(args, 9), arg(args, 10),
               d.serverNow().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    tx.commit();
    return {};
}

} // namespace

void registerResultProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("Clinical_Area..GetKV_ResultList"), getResultList);
    d.registerProcedure(QStringLiteral("Clinical_Area..GetKVPatientExams"), getPatientExams);
    d.registerProcedure(QStringLiteral("Clinical_Area..GetAngiogramResult"), getAngiogramResult);
    d.registerProcedure(QStringLiteral("Clinical_Area..KVSaveAngiogram"), saveAngiogram);
    d.registerProcedure(QStringLiteral("Clinical_Area..spGeneric_SaveResult"), saveGenericResult);
}

} // namespace db
