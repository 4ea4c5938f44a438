#pragma once
// The assessment windows as the chart reaches them: the one cash assessment window, opened by
// the chart's "CASH Assessment Entry" for the chart's patient.

#include <QObject>
#include <QPointer>

namespace shell {
class AppState;
class mdiCorvaneMenu;
} // namespace shell

namespace assessments {

class frmCashAssessment;

// Keeps the cash assessment window; a child of the main window.
class AssessmentWindows : public QObject {
public:
    AssessmentWindows(shell::AppState &app, shell::mdiCorvaneMenu &main);

    // The window when it is open; null otherwise.
    frmCashAssessment *cashAssessment() const;
    // The open window, or a new one when none is open.
    frmCashAssessment &openCashAssessment();

private:
    shell::AppState &m_app;
    QPointer<frmCashAssessment> m_cash;
};

// Connects the cash assessment window to the chart's hook that opens it. The keeper it returns
// lives as long as the main window.
AssessmentWindows &installAssessmentWindows(shell::AppState &app, shell::mdiCorvaneMenu &main);

} // namespace assessments
