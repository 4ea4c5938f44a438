/*
 * Reads one admission's or visit's account details by that admission's own numbers. IsVisitNumber
 * decides the kind of number from its last letter, and that choice gives both the patient type and
 * the patient table that AccountClosed reads. ReadPatientAccount combines the stored procedure's
 * membership row with the patient search component's visit record, and passes the account through
 * AccountCompany.
 */
#include "shell/WindowPatient.h"

#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "shell/AppState.h"

namespace shell {

// The number is trimmed first, so trailing blanks do not hide the letter; "12345b " counts as a
// visit.
bool IsVisitNumber(const QString &idNum) { return idNum.trimmed().endsWith(QLatin1Char('B'), Qt::CaseInsensitive); }

QString PatientTypeOf(const QString &idNum) { return IsVisitNumber(idNum) ? QStringLiteral("O") : QStringLiteral("I"); }

bool AccountClosed(AppState &app, const QString &idNum)
{
    const QString id = idNum.trimmed();
    // The table is one of two fixed names, chosen by the kind of number.
    const QString table = IsVisitNumber(id) ? QStringLiteral("PATIENT_DATA..tbOutPatient")
                                            : QStringLiteral("PATIENT_DATA..tbPatient");
    const QVariant billed =
        app.db().scalar(QStringLiteral("SELECT IFNULL(BillingDate, '') FROM %1 WHERE IDNum = ?").arg(table), {id});
    // A missing row gives an invalid value; IFNULL turns a null billing date into '', so a row
    // without a date reads as open.
    return billed.isValid() && !billed.toString().trimmed().isEmpty();
}

QString AccountCompany(const QString &accountNumber, const QString &hospNum, const QString &company)
{
    const QString account = accountNumber.trimmed();
    // For example, account "H100 " with hospital number "H100" compares equal after trimming and
    // gives PERSONAL.
    return account.isEmpty() || account == hospNum.trimmed() ? QStringLiteral("PERSONAL") : company;
}

bool AdmissionMembership(db::Database &d, const QString &idNum, QString &membership, QString &admissionType)
{
    db::RowSet rs = d.call(QStringLiteral("Station..sp_Get_Patient_ADMTypeMembership"), {idNum.trimmed()});
    if (!rs.next())
        return false;
    membership = rs.text(QStringLiteral("Membership"));
    admissionType = rs.text(QStringLiteral("ADMType"));
    return true;
}

PatientAccount ReadPatientAccount(AppState &app, const QString &hospNum, const QString &idNum)
{
    PatientAccount p;
    // The result is ignored: with no row, membership and admission type stay empty.
    AdmissionMembership(app.db(), idNum, p.membership, p.admissionType);
    // This check runs after the membership read, so that read has already happened when this
    // throws.
    if (!app.PatientSearch)
        throw db::DbError(QStringLiteral("The patient search is not loaded."));
    // Read beside the component's current patient, which belongs to whoever loaded it last.
    Calvento::Visit visit;
    // When no visit is loaded, company and attending doctor stay empty.
    if (app.PatientSearch->loadVisit(idNum.trimmed(), IsVisitNumber(idNum), visit)) {
        p.company = AccountCompany(visit.Account.AccountNumber, hospNum, visit.Account.Company);
        p.attendingDoctor = visit.AttendingDoctor1.Code;
    }
    return p;
}

} // namespace shell
