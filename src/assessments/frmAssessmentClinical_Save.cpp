// The clinical assessment window's save, its list of assessment lines, reprint and revoke: the
// shared assessment steps with this window's rules (no question and no requesting doctor, each
// line with its remarks and specimen, the remarks summary on the slip, its own list and texts).

#include "assessments/frmAssessmentClinical.h"

#include "assessments/AssessmentList.h"
#include "assessments/AssessmentSteps.h"
#include "shell/AppState.h"
#include "ui/EntryGrid.h"
#include "ui/Ui.h"

#include <QLineEdit>

namespace assessments {

namespace {
const QString kConfirmation = QStringLiteral("Confirmation");
} // namespace

void frmAssessmentClinical::SaveAssessment()
{
    SaveRules rules;
    rules.blankText = QStringLiteral("Can't save a blank charge! Please enter charges.");
    rules.retryQuestion = QStringLiteral("You have entered invalid user information. Entered charges were not saved! ") +
                          QStringLiteral("\r\n") + QStringLiteral("Are you sure you want to save these charges?");
    rules.retryTitle = kConfirmation;
    rules.withRemarks = true;
    // The requesting doctor stays empty: this window never asks for one.
    rules.reset = [this] {
        mshflexEntry->Clear();
        Form_Load();
        clearEntryRows(*mshflexEntry);
        txtEntry->setFocus();
    };
    rules.reload = [this] { Get_Assessments(); };
    SaveAssessmentRows(m_app, viewOf(*this), rules);
}

void frmAssessmentClinical::Get_Assessments()
{
    ListRules rules;
    rules.read = ClinicalAssessmentLines;
    rules.widths = {1, 1000, 2500, 1000, 1000, m_app.IsShowAmount ? 3000 : 0, 1000, 1000, 2500, 1000, 1000, 1000, 0};
    ShowAssessmentLines(m_app, viewOf(*this), rules);
}

LineRules frmAssessmentClinical::lineRules()
{
    LineRules rules;
    rules.texts = &ClinicalLineTexts();
    rules.revokeQuestionIcon = ui::Icon::Information;
    rules.reloadOnNo = true;
    rules.revokeRetry = QStringLiteral("Selected Assessment(s) were not revoked! ") + QStringLiteral("\r\n") +
                        QStringLiteral("Are you sure you want to revoke this Assessment(s)?");
    rules.revokeRetryTitle = kConfirmation;
    rules.reprintTitle = QStringLiteral("RE-Print Assessment Slip");
    rules.remarksSummary = true;
    rules.reload = [this] { Get_Assessments(); };
    return rules;
}

void frmAssessmentClinical::ReprintCurrentLine() { ReprintListedLine(m_app, viewOf(*this), lineRules()); }

void frmAssessmentClinical::RevokeCurrentLine() { RevokeListedLine(m_app, viewOf(*this), lineRules()); }

} // namespace assessments
