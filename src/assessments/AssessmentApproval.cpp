/*
 * Repeats the user validation dialog until it returns an approval with a user id. Between attempts
 * it asks the retry question, and any answer other than Yes ends the loop with no approval.
 */
#include "assessments/AssessmentApproval.h"

#include "shell/AppState.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/Ui.h"

namespace assessments {

std::optional<shell::Approval> ApproveRepeatedly(shell::AppState &app, QWidget *parent, qint16 postOrCancel,
                                                 const QString &retryQuestion, const QString &title)
{
    for (;;) {
        std::optional<shell::Approval> approval =
            shell::frmTransaction_UserValidation::Validate(app, postOrCancel, parent);
        // A closed dialog (no approval) and an approval with an empty user id both count as failed
        // and lead to the retry question.
        if (approval && !approval->userId.isEmpty())
            return approval;
        if (app.ui().message(retryQuestion, ui::Buttons::YesNo, ui::Icon::Information, title) != ui::Answer::Yes)
            return std::nullopt;
    }
}

} // namespace assessments
