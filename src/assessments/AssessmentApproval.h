#pragma once
// The approval loop of the assessment windows: the user validation dialog again and again until
// a user is approved, or the user answers No to the retry question.

#include "shell/Approval.h"

#include <QString>

#include <optional>

class QWidget;

namespace shell { class AppState; }

namespace assessments {

// `postOrCancel` 1 asks for a reason. The retry question is asked with the information icon
// under `title`; nothing when it is answered No.
std::optional<shell::Approval> ApproveRepeatedly(shell::AppState &app, QWidget *parent, qint16 postOrCancel,
                                                 const QString &retryQuestion, const QString &title);

} // namespace assessments
