#pragma once
// The hooks through which the chart's request tab reaches the department request windows (set
// by their install function): the remarks dialog every requested examination passes through,
// the department check-lists the tab fills each time it sets itself up and opens from its
// "Other Departments" list, and the free request entry window.

#include "chart/requests/RequestLists.h"
#include "shell/Hooks.h"

#include <QString>

#include <optional>

namespace ui { class CheckList; }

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

// What the free request entry window is given before it is shown: its caption and the
// department it requests for (its hidden box txtDept and its Department).
struct RequestEntryOpening {
    QString caption;
    QString department;
};

namespace hooks {

// The remarks dialog for the chart's patient, modal; its answers, or nothing when no answer was
// given (the examination is then not requested).
inline constexpr shell::Hook<std::optional<RemarksAnswers>(frmFinal &, const RemarksRequest &)> AskRemarks{
    "AskRemarks"};
// Empties the department check-lists of the chart and fills them with these lines (a list
// without lines stays empty), creating the hidden windows that do not exist yet.
inline constexpr shell::Hook<void(frmFinal &, const CheckListLines &)> FillCheckLists{"FillCheckLists"};
// Writes a line of the "Other Departments" list into the hidden department box of the chart's
// check-list of that department ("PT", "CT", "PA", "AU", "NU", "HS", "NE"), creating the
// window, hidden, when it does not exist yet.
inline constexpr shell::Hook<void(frmFinal &, const QString &department, const QString &line)> SetCheckListLine{
    "SetCheckListLine"};
// Shows the chart's check-list of that department modally; its Close unticks the department's
// line of the "Other Departments" list and hides the window.
inline constexpr shell::Hook<void(frmFinal &, const QString &department)> ShowCheckList{"ShowCheckList"};
// The list of the chart's check-list by its name ("lstListAudio", "lstListCT", ...); null when
// the chart has no such check-list (not created yet, or unloaded).
inline constexpr shell::Hook<ui::CheckList *(frmFinal &, const QString &listName)> CheckListNamed{"CheckListNamed"};
// Unloads the chart's check-list windows: their ticks go with them.
inline constexpr shell::Hook<void(frmFinal &)> UnloadCheckLists{"UnloadCheckLists"};
// Unloads the chart's check-lists of physical therapy, CT, pulmonary, audiometry and nuclear
// medicine after a Save (the heart station's and neurology's stay loaded, hidden).
inline constexpr shell::Hook<void(frmFinal &)> UnloadSavedCheckLists{"UnloadSavedCheckLists"};
// The free request entry window frmRequest for the chart, modal: caption, txtDept and
// Department are set, in that order, before it is shown.
inline constexpr shell::Hook<void(frmFinal &, const RequestEntryOpening &)> ShowRequestEntry{"ShowRequestEntry"};

} // namespace hooks

} // namespace chart
