#pragma once
// The discharge dialogs in a test: the chart of a patient with one dialog opened over it, and
// the approval dialog signed by the demo supervisor or refused.

#include "chart/ChartTestSupport.h"
#include "support/SignIn.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace discharge_testing {

// Approvals sign in as the supervisor; a reason is typed first when one is given.
inline void approve(testing_support::Fixture &f, const QString &reason = QString())
{
    f.ui.onDialog("frmTransaction_UserValidation", [reason](QDialog &d) {
        if (!reason.isEmpty())
            QTest::keyClicks(d.findChild<QPlainTextEdit *>("txtRemarks"), reason);
        testing_support::signIn(d, "SUP01", "super");
    });
}

inline void refuseApproval(testing_support::Fixture &f)
{
    f.ui.onDialog("frmTransaction_UserValidation", [](QDialog &d) { d.reject(); });
}

// The chart of a patient, loaded, and the dialog shown over it (modeless, so that the test
// drives it); both go when the test ends.
template <class Dialog>
struct ChartDialog {
    QPointer<chart::frmFinal> chart;
    std::unique_ptr<Dialog> dialog;
    ChartDialog(testing_support::Fixture &f, const QString &hospNum, const QString &idNum)
    {
        f.app->PatientType = idNum.endsWith('B') ? "O" : "I";
        chart = chart_testing::openChart(f, hospNum, idNum);
        dialog = std::make_unique<Dialog>(*f.app, *chart, chart);
        dialog->show();
    }
    ~ChartDialog()
    {
        dialog.reset();
        if (chart)
            delete chart.data();
    }
    Dialog *operator->() { return dialog.get(); }
};

} // namespace discharge_testing
