#include "requests/RequestWindows.h"

#include "chart/requests/RequestHooks.h"
#include "requests/ExamCheckList.h"
#include "requests/frmRemarks.h"
#include "requests/frmRequest.h"
#include "shell/AppState.h"
#include "ui/CheckList.h"
#include "ui/Ui.h"

#include <QLineEdit>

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
    hooks.set(chart::hooks::SetCheckListLine, [](chart::frmFinal &chart, const QString &department, const QString &line) {
        if (const CheckListForm *form = CheckListFormOf(department))
            ExamCheckList::of(chart, *form).deptBox->setText(line);
    });
    hooks.set(chart::hooks::ShowCheckList, [&app](chart::frmFinal &chart, const QString &department) {
        if (const CheckListForm *form = CheckListFormOf(department))
            app.ui().exec(ExamCheckList::of(chart, *form));
    });
    hooks.set(chart::hooks::ShowRequestEntry, [&app](chart::frmFinal &chart, const chart::RequestEntryOpening &opening) {
        frmRequest::Show(app, chart, opening);
    });
}

} // namespace requests
