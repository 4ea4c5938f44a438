#include "chart/frame/BillingGate.h"

#include "shell/AppState.h"

namespace chart::gate {

ChartAccount ReadChartAccount(shell::AppState &app, const QString &idNum, const QString &hospNum, bool asVisit)
{
    ChartAccount account;
    Calvento::clsPatientSearch &search = *app.PatientSearch;
    if (asVisit) {
        Calvento::OutPatientVisit &visit = search.PatientClass().clsOutPatient();
        account.found = visit.OpenOutPatient(hospNum.trimmed(), idNum.trimmed());
        account.billed = account.found && visit.BillingDate().isValid();
        return account;
    }
    // What the search holds after a failed look-up is the previous patient's: only a found
    // admission is copied.
    account.found = search.ValidateAdmission(idNum.trimmed());
    if (account.found) {
        account.admission = search.Admission();
        account.billed = account.admission.BillingDate.isValid();
    }
    return account;
}

} // namespace chart::gate
