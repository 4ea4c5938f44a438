/*
 * Builds the receivable window's patient header from the patient search component, and later makes
 * the chart patient that component's current record again. LoadReceivablePatient chooses the
 * out-patient or admission branch by the trimmed admission number. It copies the component's
 * current record into a chart::PatientHeader and writes room, account, address and membership
 * values into the shared AppState as it goes. RestoreChartPatient reopens the selected chart
 * patient in the same component, replacing the receivable patient that the load left there.
 */
#include "receivables/ReceivablePatient.h"

#include "chart/frame/ChartLoad.h"
#include "components/Calvento/clsPatientSearch.h"
#include "shell/AppState.h"
#include "shell/WindowPatient.h"
#include "ui/Formats.h"

namespace receivables {

namespace {

// Only a trailing "B" after trimming marks a visit: "12345B " is a visit, while "B12345" is
// treated as an admission.
bool isVisitNumber(const QString &idNum) { return idNum.trimmed().endsWith(QLatin1Char('B')); }

QString rtrimmed(const QString &s)
{
    // Drops only trailing whitespace and keeps leading blanks, unlike QString::trimmed: "  DOE  "
    // gives "  DOE".
    int end = s.size();
    while (end > 0 && s.at(end - 1).isSpace())
        --end;
    return s.left(end);
}

// "mm/dd/yyyy hh:mm:ss AM/PM"; no date gives "".
QString dateTime(const QDateTime &d) { return d.isNull() ? QString() : ui::fmt::dateTime(d); }
QString date(const QDateTime &d) { return d.isNull() ? QString() : ui::fmt::date(d); }

QString nameOf(const Calvento::PatientMasterInfo &p) { return receivableName(p.LastName, p.FirstName, p.MiddleName); }

} // namespace

QString receivableName(const QString &last, const QString &first, const QString &middle)
{
    // With last "DOE ", first "JOHN" and middle "", the result is "DOE ,JOHN ": the space before
    // the middle name stays even when the middle name is empty.
    return rtrimmed(last) + QStringLiteral(" ,") + rtrimmed(first) + QLatin1Char(' ') + rtrimmed(middle);
}

chart::PatientHeader LoadReceivablePatient(shell::AppState &app)
{
    chart::PatientHeader h;
    Calvento::clsPatientSearch &search = *app.PatientSearch;
    // Trailing blanks are no part of a number (the database compares without them).
    const QString hospNum = app.ReceivableHospNum.trimmed();
    const QString idNum = app.ReceivableIDNum.trimmed();
    // When the visit or admission cannot be opened, neither branch fills the header, but the
    // membership lookup below still runs with the blank txtId.
    if (isVisitNumber(idNum)) {
        Calvento::OutPatientVisit &out = search.PatientClass().clsOutPatient();
        if (out.OpenOutPatient(hospNum, idNum)) {
            // Room class and room are set as soon as the visit opens, even if the patient record
            // below fails to load.
            app.RoomClassID = QStringLiteral("A");
            app.RoomID = QStringLiteral("OPD");
            if (out.LoadPatient(hospNum)) {
                const Calvento::PatientMasterInfo &p = out.Patient();
                h.txtPatient = nameOf(p);
                h.txtSex = p.Sex;
                h.txtStatus = p.CivilStatus;
                h.txtDob = date(p.BirthDate);
                h.txtAge = p.Age;
                h.txtPno = p.HospNum;
                h.txtRoom = QStringLiteral("ER/OPD");
                app.AccountNumber = p.Account.AccountNumber;
                h.txtId = out.visit().IDNumber;
                h.txtDoctor2 = out.Doctor2().CompleteName;
                h.txtDoctor3 = out.Doctor3().CompleteName;
                h.txtDoctor1 = out.Doctor1().CompleteName;
            }
            // The dates come from the opened visit and are filled even when LoadPatient fails.
            h.txtDateAdmitted = dateTime(out.AdmissionDate());
            h.txtDateDischarged = dateTime(out.DischargeDate());
        }
    } else if (search.ValidateAdmission(idNum)) {
        const Calvento::Visit &a = search.Admission();
        h.txtPatient = nameOf(a.Patient);
        h.txtSex = a.Patient.Sex;
        h.txtStatus = a.Patient.CivilStatus;
        h.txtDob = date(a.Patient.BirthDate);
        h.txtDiagnosis = a.History.AdmittingDiagnosis;
        h.txtAge = a.Age;
        h.txtPno = a.HospitalNumber;
        h.txtId = a.IDNumber;
        h.txtRoom = a.Room.RoomID;
        app.RoomClassID = a.Room.RoomClassID;
        h.txtDateAdmitted = dateTime(a.AdmissionDate);
        h.txtDateDischarged = dateTime(a.DischargeDate);
        h.txtDoctor2 = a.AttendingDoctor1.CompleteName;
        h.txtDoctor3 = a.AttendingDoctor2.CompleteName;
        h.txtDoctor1 = a.AdmittingDoctor.CompleteName;
        // The master record is looked up by the hospital number the admission itself carries, not
        // by ReceivableHospNum.
        if (search.LoadPatient(h.txtPno)) {
            const Calvento::PatientMasterInfo &m = search.PatientMaster();
            app.PatientAddress = m.Address.CompleteAddress;
            app.AccountNumber = m.Account.AccountNumber;
            h.txtBloodType = m.BloodType;
        }
        // The diet is read by the admission number just stored in the header.
        h.txtAdiet = chart::PatientDiet(app.db(), h.txtId);
    }
    QString membership, admissionType;
    // The receivable membership and admission type are written only when a row is found; otherwise
    // their earlier values stay as they were.
    if (shell::AdmissionMembership(app.db(), h.txtId, membership, admissionType)) {
        app.ReceivableMembership = membership;
        app.ReceivableAdmissionType = admissionType;
    }
    return h;
}

void RestoreChartPatient(shell::AppState &app)
{
    const QString idNum = app.SelectedIDNum.trimmed();
    // Nothing is restored when no chart patient is selected or no search component is loaded.
    if (idNum.isEmpty() || !app.PatientSearch)
        return;
    Calvento::clsPatientSearch &search = *app.PatientSearch;
    if (isVisitNumber(idNum)) {
        Calvento::OutPatientVisit &out = search.PatientClass().clsOutPatient();
        // The visit is opened with the selected hospital number and then re-read by Refresh.
        if (out.OpenOutPatient(app.SelectedHospNum.trimmed(), idNum))
            out.Refresh();
    } else if (search.ValidateAdmission(idNum)) {
        // ValidateAdmission makes the admission current, and RefreshAdmission then reads it
        // afresh.
        search.RefreshAdmission();
    }
}

} // namespace receivables
