#pragma once
// The department worklist "Corvane Patients": the front desk's start screen. Lists the
// department's registrations (the pages of CLINICAL_AREA..KV_LoadPatientList), marks billed and cash-basis
// patients by colour, makes the clicked row the program's selected patient and opens the
// patient's chart on a double click or Enter. Carries the five action buttons of the front
// desk and the case picker of the census charging print.

#include "registration/PatientListWindow.h"

#include <QPoint>

namespace registration {

class pctMultiPackage;

class frmCorvanePatients : public PatientListWindow {
    Q_OBJECT
public:
    explicit frmCorvanePatients(shell::AppState &app, QWidget *parent = nullptr);
    ~frmCorvanePatients() override;

    // Shows the case picker with the cases of the selected admission.
    void ShowMultiPackageSelection();

    // The grid's Click: makes the current row the program's selected patient. False (after
    // "No Records Found!") when the row is blank or the patient, admission or visit is unknown.
    bool SelectPatient();
    // The grid's DblClick: sets the chart's load-once flags and opens the chart for the row.
    // Does nothing on a blank row or when the last click found no record.
    void OpenSelectedChart();
    // Puts the five action buttons back to their resting look.
    void ResetActionButtons();

    // ---- the action buttons (each on the current row and the selected-patient values)
    // "Edit Registration": the registration dialog in edit mode, modal; then the list reloads.
    void EditRegistration();
    // "Revoke Registration": after the charge and pending-request checks, the question and the
    // approval, revokes the admission's registrations.
    void RevokeRegistration();
    // "For Admission": records an admission request for an out-patient visit, approved first.
    void TagForAdmission();
    // "Discharge (Corvane)": discharges the admission's active registration, approved.
    void DischargeFromCorvane();

    // ---- hooks (empty: nothing happens)
    // Opens the chart for a hospital number and admission number (the chart reloads its
    // header for them every time).
    std::function<void(const QString &hospNum, const QString &idNum)> OpenChart;
    // Pops up the main window's "&Inquiry" menu at a screen position.
    std::function<void(const QPoint &globalPos)> PopupInquiry;
    // F10: the control panel, modal.
    std::function<void()> OpenControlPanel;
    // "Corvane Registration": the hospital patient list, modeless.
    std::function<void()> OpenPatientList;
    // A saved edit closes the hospital patient list, as every saved registration does.
    std::function<void()> ClosePatientList;

    // ---- the front desk's action buttons
    QPushButton *lblRegister;  // "Corvane Registration"
    QPushButton *lblEdit;      // "Edit Registration"
    QPushButton *lblRevoke;    // "Revoke Registration"
    QPushButton *lblAdmit;     // "For Admission"
    QPushButton *lblDischarge; // "Discharge (Corvane)"

    pctMultiPackage *casePicker() const { return m_cases; }

protected:
    std::unique_ptr<db::PagedQuery> openList() override;
    void beforeSearch() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void centreCasePicker();
    // The patient name of the current row, as the action messages quote it.
    QString rowName() const { return cell(3); }

    pctMultiPackage *m_cases;
    int m_selectedRow = -1; // the row the last click confirmed; -1 when it found nothing
};

} // namespace registration
