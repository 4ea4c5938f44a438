#pragma once
// The hooks through which the chart's request tab reaches the department request windows (set
// by their install function): the remarks dialog every requested examination passes through,
// and the department check-lists the tab fills each time it sets itself up.

#include "chart/requests/RequestLists.h"
#include "shell/Hooks.h"

#include <QString>

#include <optional>

namespace chart {

class frmFinal;

// What the remarks dialog is asked for one examination.
struct RemarksRequest {
    QString DeptID;               // the examination's department ("LB", "XR", "US", ...)
    QString ExamID;               // a laboratory examination's code, whose specimens are offered
    bool specimenEnabled = true;  // false: the specimen line is shown disabled
};

// The remarks dialog's answers (also left in the program-wide values of the same names).
struct RemarksAnswers {
    QString RequestStatFlag; // "Y" stat, "N" routine
    QString RequestRemarks;
    QString RequestReason;
    QString SpecimenCode;    // "0" none
    QString TransplantID;
    QString DialysisID;
    bool AMPickUp = false;
    bool UsePortableMachine = false;
};

namespace hooks {

// The remarks dialog for the chart's patient, modal; its answers, or nothing when no answer was
// given (the examination is then not requested).
inline constexpr shell::Hook<std::optional<RemarksAnswers>(frmFinal &, const RemarksRequest &)> AskRemarks{
    "AskRemarks"};
// Empties the department check-lists of the chart and fills them with these lines (a list
// without lines stays empty), creating the hidden windows that do not exist yet.
inline constexpr shell::Hook<void(frmFinal &, const CheckListLines &)> FillCheckLists{"FillCheckLists"};

} // namespace hooks

} // namespace chart
