#pragma once
// The assessment windows as the chart reaches them: the one cash assessment window, opened by
// the chart's "CASH Assessment Entry", and the one clinical assessment window, opened by its
// "Clinical Assessment", both for the chart's patient.

#include <QObject>
#include <QPointer>

namespace shell {
class AppState;
class mdiCorvaneMenu;
} // namespace shell

namespace assessments {

class frmAssessmentClinical;
class frmCashAssessment;

// Keeps the cash assessment window, a child of the main window, and the clinical assessment
// window, a dialog over it.
class AssessmentWindows : public QObject {
public:
    AssessmentWindows(shell::AppState &app, shell::mdiCorvaneMenu &main);

    // The window when it is open; null otherwise.
    frmCashAssessment *cashAssessment() const;
    // The open window, or a new one when none is open.
    frmCashAssessment &openCashAssessment();
    // The clinical assessment window when it is open; null otherwise.
    frmAssessmentClinical *clinicalAssessment() const;
    // The open clinical assessment window, or a new one when none is open.
    frmAssessmentClinical &openClinicalAssessment();

private:
    shell::AppState &m_app;
    shell::mdiCorvaneMenu &m_main;
    QPointer<frmCashAssessment> m_cash;
    QPointer<frmAssessmentClinical> m_clinical;
};

// Connects the assessment windows to the chart's hooks that open them. The keeper it returns
// lives as long as the main window.
AssessmentWindows &installAssessmentWindows(shell::AppState &app, shell::mdiCorvaneMenu &main);

} // namespace assessments
