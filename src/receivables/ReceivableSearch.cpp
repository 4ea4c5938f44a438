/*
 * Lists receivable admissions or visits and turns a picked list row into the receivable patient
 * held in AppState. SearchReceivablePatients records the patient type and returns the matching
 * rows as a paged query. PickReceivablePatient clears the previous receivable values and checks
 * that the account can still be updated. It then reads the patient, the admission or visit, and
 * the account from the patient search component into AppState.
 */
#include "receivables/ReceivableSearch.h"

#include "components/Calvento/clsPatientSearch.h"
#include "db/PatientLists.h"
#include "shell/AppState.h"
#include "shell/PatientLookups.h"
#include "shell/WindowPatient.h"
#include "ui/Formats.h"

namespace receivables {

namespace {

// An invalid date, null included, becomes empty text instead of a formatted one.
QString dateText(const QDateTime &d) { return d.isValid() ? ui::fmt::dateTime(d) : QString(); }

} // namespace

std::unique_ptr<db::PagedQuery> SearchReceivablePatients(shell::AppState &app, bool inPatients, const QString &lastName,
                                                         const QString &hospNum, const QString &idNum)
{
    app.PatientType = inPatients ? QStringLiteral("I") : QStringLiteral("O");
    // The list function takes an out-patient flag, so inPatients is passed negated.
    return db::receivablePatientPages(app.db(), !inPatients, lastName, hospNum, idNum);
}

PickResult PickReceivablePatient(shell::AppState &app, const QString &hospNum, const QString &idNum, bool inPatient,
                                 int listRow)
{
    // Company, admission type and membership are cleared first, so an invoiced or failed pick
    // keeps none of the previous patient's values.
    app.ReceivableCompany.clear();
    app.ReceivableAdmissionType.clear();
    app.ReceivableMembership.clear();
    app.ReceivableHospNum = hospNum;
    app.ReceivableIDNum = idNum;
    app.SelectedListRow2 = qint16(listRow);
    app.SelectedListRow = qint16(listRow);
    // An invoiced account undoes the two numbers just stored, but the list-row selections stay
    // set.
    if (!shell::IsReceivableUpdate(app, idNum)) {
        app.ReceivableHospNum.clear();
        app.ReceivableIDNum.clear();
        return PickResult::Invoiced;
    }
    Calvento::clsPatientSearch &search = *app.PatientSearch;
    // Name and address are refreshed only when the patient validates; otherwise the earlier values
    // stay and the pick goes on.
    if (search.ValidatePatient(hospNum.trimmed())) {
        const Calvento::PatientMasterInfo &p = search.PatientMaster();
        app.SelectedPatientName = p.LastName.trimmed() + QStringLiteral(" ,") + p.FirstName.trimmed() +
                                  QLatin1Char(' ') + p.MiddleName.trimmed();
        app.PatientCompleteAddress = p.Address.CompleteAddress;
    }
    Calvento::AccountInfo account;
    if (inPatient) {
        // On NotFound, the receivable numbers and list rows set above remain.
        if (!search.ValidateAdmission(idNum))
            return PickResult::NotFound;
        const Calvento::Visit &a = search.Admission();
        app.RoomClassID = a.Room.RoomClassID;
        app.RoomID = a.Room.RoomID;
        app.AdmissionDate = dateText(a.AdmissionDate);
        app.DischargeDate = dateText(a.DischargeDate);
        account = a.Account;
    } else {
        Calvento::OutPatientVisit &out = search.PatientClass().clsOutPatient();
        if (!out.OpenOutPatient(hospNum.trimmed(), idNum.trimmed()))
            return PickResult::NotFound;
        app.RoomClassID = QStringLiteral("A");
        app.AdmissionDate = dateText(out.AdmissionDate());
        app.DischargeDate = dateText(out.DischargeDate());
        app.RoomID = QStringLiteral("OPD");
        account = out.visit().Account;
    }
    const QString accountNumber = account.AccountNumber.trimmed();
    // A blank account number falls back to the trimmed hospital number: account "" with hospital "
    // 123 " gives "123".
    app.AccountNumber = accountNumber.isEmpty() ? hospNum.trimmed() : accountNumber;
    app.ReceivableCompany = shell::AccountCompany(app.AccountNumber, hospNum, account.Company);
    return PickResult::Picked;
}

} // namespace receivables
