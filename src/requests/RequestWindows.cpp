#include "requests/RequestWindows.h"

#include "chart/requests/RequestHooks.h"
#include "requests/ExamCheckList.h"
#include "requests/frmRemarks.h"
#include "shell/AppState.h"
#include "ui/CheckList.h"

namespace requests {

void installRequestWindows(shell::AppState &app)
{
    shell::HookRegistry &hooks = app.hooks();
    hooks.set(chart::hooks::AskRemarks, [&app](chart::frmFinal &chart, const chart::RemarksRequest &request) {
        return frmRemarks::Ask(app, chart, request);
    });
    hooks.set(chart::hooks::FillCheckLists, [](chart::frmFinal &chart, const chart::CheckListLines &lines) {
        for (const CheckListForm &form : CheckListForms())
            ExamCheckList::of(chart, form).list->setLines(lines.value(QString::fromLatin1(form.list)));
    });
}

} // namespace requests
