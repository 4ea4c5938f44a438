// Procedures of result entry: the admissions with department exams, an admission's exams, and
// the coronary angiogram result with its copy in the generic result store.

#include "db/CivilStatus.h"
#include "db/Database.h"
#include "db/PatientLists.h"
#include "db/procedures/Procedures.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <memory>

namespace db {

namespace {

// An argument's text, never NULL: a missing or empty argument is bound as ''.
QString arg(const Params &args, int i)
{
    const QString text = args.value(i).toString();
    return text.isNull() ? QStringLiteral("") : text;
}
QString text(const QString &s) { return s.isNull() ? QStringLiteral("") : s; }

// The number written in `n` digits at `at`, or -1.
int digits(QStringView t, qsizetype at, int n)
{
    if (t.size() < at + n)
        return -1;
    int v = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = t[at + i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

// The day of a stored "yyyy-mm-dd..." text (invalid when it is none). Read by hand: the lists
// convert two dates a row.
QDate storedDay(QStringView t)
{
    if (t.size() < 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-'))
        return QDate();
    const int y = digits(t, 0, 4), m = digits(t, 5, 2), d = digits(t, 8, 2);
    return y < 0 || m < 0 || d < 0 || !QDate::isValid(y, m, d) ? QDate() : QDate(y, m, d);
}

QString twoDigits(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }

// A stored date-time ("yyyy-mm-dd[ hh:mm:ss]") as the lists show it: "mm/dd/yyyy[ hh:mm:ss AP]".
QString shownDate(const QString &stored, bool withTime)
{
    const QString t = stored.trimmed();
    const QDate day = storedDay(t);
    if (!day.isValid())
        return t;
    QString out = twoDigits(day.month()) + QLatin1Char('/') + twoDigits(day.day()) + QLatin1Char('/') +
                  QString::number(day.year()).rightJustified(4, QLatin1Char('0'));
    if (t.size() >= 19) {
        const int h = digits(t, 11, 2), mi = digits(t, 14, 2), sec = digits(t, 17, 2);
        if (withTime && t[10] == QLatin1Char(' ') && t[13] == QLatin1Char(':') && t[16] == QLatin1Char(':') &&
            QTime::isValid(h, mi, sec))
            out += QLatin1Char(' ') + twoDigits(h % 12 == 0 ? 12 : h % 12) + QLatin1Char(':') + twoDigits(mi) +
                   QLatin1Char(':') + twoDigits(sec) + (h < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
    }
    return out;
}

// Whole years from the birth date to the day; "" without a birth date.
QString ageOn(const QString &birthDate, const QDate &day)
{
    const QDate born = storedDay(birthDate.trimmed());
    if (!born.isValid())
        return QString();
    int years = day.year() - born.year();
    if (day.month() < born.month() || (day.month() == born.month() && day.day() < born.day()))
        --years;
    return QString::number(std::max(years, 0));
}

} // namespace

// The statement holds the criteria given. A hospital or admission number, or the day's requests,
// starts from the registrations (or requests) they find. A last name's start (or no criterion)
// reads the patients along their search index (the names in capitals, then as stored) in the
// list's order, so a page costs the rows it shows; but when the status asked for leaves few
// registrations, the list starts from those instead, so a common name's start costs the
// department's rows, not every patient of that name.
std::unique_ptr<PagedQuery> resultListPages(Database &d, const QString &lastNameText, const QString &hospNumText,
                                            const QString &idNumText, const QString &dateText,
                                            const QString &statusText, int fewRows)
{
    const QString lastName = text(lastNameText.trimmed().toUpper());
    const QString hospNum = text(hospNumText.trimmed());
    const QString idNum = text(idNumText.trimmed());
    const QDate day = QDate::fromString(dateText.trimmed(), QStringLiteral("MM/dd/yyyy"));
    const QString status = text(statusText.trimmed());
    const bool byNumber = !hospNum.isEmpty() || !idNum.isEmpty();
    const bool byName = !byNumber && !lastName.isEmpty();
    const bool byDay = !byNumber && !byName && day.isValid();
    bool fromRegistrations = byNumber || byDay;
    if (!fromRegistrations && !status.isEmpty())
        fromRegistrations = hasAtMost(d, QStringLiteral("CLINICAL_AREA..tbKVPatient K"),
                                      QStringLiteral("K.RecordStatus = ?"), {status}, fewRows);
    // CROSS JOIN keeps the tables in the order written.
    QString from = fromRegistrations
                       ? QStringLiteral("CLINICAL_AREA..tbKVPatient K CROSS JOIN PATIENT_DATA..tbMaster M ")
                       : QStringLiteral("PATIENT_DATA..tbMaster M CROSS JOIN CLINICAL_AREA..tbKVPatient K ");
    // The patient's other columns come from the master again (D), for the rows found only: read
    // along the names, the search index holds what the list compares and orders, and the patients
    // without such a registration are passed over in it without reading their rows.
    from += QStringLiteral("LEFT JOIN PATIENT_DATA..tbPatient P ON P.IDNum = K.IDNum "
                           "LEFT JOIN PATIENT_DATA..tbOutPatient O ON O.IDNum = K.IDNum "
                           "LEFT JOIN PATIENT_DATA..tbMaster D ON D.HospNum = K.HospNum");
    QString where = QStringLiteral("K.HospNum = M.HospNum");
    Params values;
    if (!hospNum.isEmpty()) {
        where += QStringLiteral(" AND K.HospNum = ?");
        values << hospNum;
    }
    if (!idNum.isEmpty()) {
        where += QStringLiteral(" AND K.IDNum = ?");
        values << idNum;
    }
    if (!status.isEmpty()) {
        where += QStringLiteral(" AND K.RecordStatus = ?");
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
    // The age column carries the server's date (read by the statement itself) and the last name
    // as stored, "date|name"; the row filter turns it into the age.
    auto pages = std::make_unique<PagedQuery>(
        d,
        QStringLiteral("K.HospNum AS \"Hospital #\", K.IDNum AS \"ADM. Num.\", "
                       "TRIM(IFNULL(M.LastName, '')) || ', ' || TRIM(IFNULL(M.FirstName, '')) || ' ' || "
                       "TRIM(IFNULL(M.MiddleName, '')) AS \"Patient Name\", IFNULL(P.AdmDate, O.AdmDate) AS \"Admission Date\", "
                       "IFNULL(D.Sex, '') AS \"Sex\", IFNULL(D.CivilStatus, '') AS \"Civil Status\", "
                       "IFNULL(D.BirthDate, '') AS \"Birth Date\", "
                       "IFNULL(GETDATE(), '') || '|' || IFNULL(M.LastName, '') AS \"Age\", IFNULL(P.RoomID, '') AS \"Room\""),
        from, where, values,
        QStringList{QStringLiteral("UPPER(TRIM(M.LastName))"), QStringLiteral("M.LastName"),
                    QStringLiteral("M.FirstName"), QStringLiteral("M.MiddleName"), QStringLiteral("K.IDNum")});
    // The first four keys are the search index's columns: a page goes on from where the last one
    // ended in it. From few registrations, the list is sorted.
    pages->setIndexKeys(4);
    pages->setSorted(fromRegistrations);
    // A last name's start is a range of the index (the names as stored must start with the text
    // too: the row filter checks it, as a condition on a function of the name would make the
    // server misjudge how many rows the range holds).
    if (!lastName.isEmpty())
        pages->setRanges({{lastName, lastName + QChar(0xFFFF)}});
    // An admission registered twice has the same keys on both rows: they come one after the other
    // (a page never starts with the second), and the list shows the first.
    auto lastId = std::make_shared<QString>();
    pages->setRowFilter([lastId, lastName](QVariantList &row) {
        for (QVariant &v : row)
            v = text(v.toString());
        const QString dateAndName = row[7].toString();
        const qsizetype bar = dateAndName.indexOf(QLatin1Char('|'));
        if (!lastName.isEmpty() && !dateAndName.mid(bar + 1).toUpper().startsWith(lastName))
            return false;
        const QString id = row[1].toString();
        if (!lastId->isNull() && id == *lastId)
            return false;
        *lastId = id;
        const QString birth = row[6].toString();
        row[7] = ageOn(birth, storedDay(QStringView(dateAndName).left(bar)));
        row[3] = shownDate(row[3].toString(), true);
        row[5] = civilStatusName(row[5].toString());
        row[6] = shownDate(birth, false);
        return true;
    });
    return pages;
}

namespace {

// The admissions and out-patient visits registered to the department that have department
// exams (see resultListPages), every page read. Arguments: last name (its start), hospital
// number, admission number, request date ("mm/dd/yyyy": admissions with an exam requested that
// day), registration status (the registration's RecordStatus, "X" active); a blank argument
// selects everything. The texts are matched as typed, letter case aside: "%" and "_" are plain
// characters. Columns: hospital number, admission number, name, admission date, sex, civil
// status, birth date ("mm/dd/yyyy"), age, room.
RowSet getResultList(Database &d, const Params &args)
{
    auto pages = resultListPages(d, arg(args, 0), arg(args, 1), arg(args, 2), arg(args, 3), arg(args, 4));
    std::vector<QVariantList> rows = pages->readAll();
    return RowSet::fromRows(pages->columns(), std::move(rows));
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
