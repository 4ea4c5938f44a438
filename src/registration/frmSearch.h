#pragma once
// The hospital patient list "Patient List": the department's registration search. Lists the
// hospital's in-patient admissions or out-patient visits (the pages of
// STATION..sp_Get_KV_PatientList); a double click (or Enter) on a row starts a department registration for it, unless the
// patient already has an open department case.

#include "registration/PatientListWindow.h"

class QRadioButton;

namespace registration {

class pctMultiPackage;

class frmSearch : public PatientListWindow {
    Q_OBJECT
public:
    explicit frmSearch(shell::AppState &app, QWidget *parent = nullptr);
    ~frmSearch() override;

    // The window load: lays out the list and searches.
    void FormLoad();
    // Starts a registration for the current row (the double click).
    void RegisterSelected();
    // The patient list's copy of the case picker.
    void ShowMultiPackageSelection();

    // ---- hooks (empty: nothing happens)
    // Opens the registration dialog, modeless, for a new registration of the admission.
    std::function<void(const QString &hospNum, const QString &idNum)> OpenRegistration;
    // "New Registration": the master search, modal.
    std::function<void()> OpenMasterSearch;

    QRadioButton *optPatientType0; // "In Patient"
    QRadioButton *optPatientType1; // "Out Patient"

protected:
    std::unique_ptr<db::PagedQuery> openList() override;

private:
    void patientTypeClicked();

    pctMultiPackage *m_cases;
};

} // namespace registration
