/*
 * Connects the department request windows to the chart and the main window by registering one
 * handler per hook in the app's hook registry; each handler finds or builds its window only when
 * the hook fires. The remarks handler shares one heap-held physiatrist code across all its calls.
 * The check-list handlers reach each chart's ExamCheckList windows through ExamCheckList::of or
 * find, and the two unload handlers delete those windows directly. The communication and reprint
 * handlers open a fresh dialog each time and run it modally.
 */
#include "requests/RequestWindows.h"

#include "chart/frame/frmFinal.h"

#include "chart/requests/RequestHooks.h"
#include "requests/ExamCheckList.h"
#include "requests/frmCommunication.h"
#include "requests/frmRemarks.h"
#include "requests/frmRequest.h"
#include "requests/frmRequestCensusCharging.h"
#include "requests/frmRequestReprint.h"
#include "shell/AppState.h"
#include "shell/MainWindowHooks.h"
#include "shell/mdiCorvaneMenu.h"
#include "ui/CheckList.h"
#include "ui/Ui.h"

#include <QLineEdit>

#include <memory>

namespace requests {

// Every handler captures app by reference, so app must outlive any later call to these hooks.
void installRequestWindows(shell::AppState &app)
{
    shell::HookRegistry &hooks = app.hooks();
    // The one remarks dialog of every caller; the physiatrist code it keeps lives here, from
    // one use to the next.
    auto physiatrist = std::make_shared<QString>();
    // The shared_ptr is captured by value, so the string outlives this function and each call of
    // the hook reaches the same string.
    hooks.set(chart::hooks::AskRemarks,
              [&app, physiatrist](chart::frmFinal &chart, const chart::RemarksRequest &request) {
                  return frmRemarks::Ask(app, chart, request, *physiatrist);
              });
    hooks.set(chart::hooks::FillCheckLists, [&app](chart::frmFinal &chart, const chart::CheckListLines &lines) {
        // Each check-list form gets the lines stored under its list name (read as Latin-1) in the
        // map the chart passes.
        for (const CheckListForm &form : CheckListForms())
            ExamCheckList::of(app, chart, form).list->setLines(lines.value(QString::fromLatin1(form.list)));
    });
    hooks.set(chart::hooks::SetCheckListLine, [&app](chart::frmFinal &chart, const QString &department,
                                                     const QString &line) {
        // A department with no check-list form is ignored, here and in ShowCheckList.
        if (const CheckListForm *form = CheckListFormOf(department))
            ExamCheckList::of(app, chart, *form).deptBox->setText(line);
    });
    hooks.set(chart::hooks::ShowCheckList, [&app](chart::frmFinal &chart, const QString &department) {
        if (const CheckListForm *form = CheckListFormOf(department))
            app.ui().exec(ExamCheckList::of(app, chart, *form));
    });
    // Unlike the handlers above, this one goes through find and not of, and returns null when find
    // gives no window.
    hooks.set(chart::hooks::CheckListNamed, [](chart::frmFinal &chart, const QString &listName) -> ui::CheckList * {
        ExamCheckList *window = ExamCheckList::find(chart, listName);
        return window ? window->list : nullptr;
    });
    hooks.set(chart::hooks::UnloadCheckLists, [](chart::frmFinal &chart) {
        // Only direct children of the chart are deleted; deleting a window here is what unloads
        // it.
        for (ExamCheckList *window : chart.findChildren<ExamCheckList *>(Qt::FindDirectChildrenOnly))
            delete window;
    });
    hooks.set(chart::hooks::UnloadSavedCheckLists, [](chart::frmFinal &chart) {
        // Only windows whose object name is in this list are deleted; every other check-list
        // window stays.
        const QStringList saved = {"frmPTFile", "frmCTfile", "frmRTfile", "frmAudio", "frmNuclear"};
        for (ExamCheckList *window : chart.findChildren<ExamCheckList *>(Qt::FindDirectChildrenOnly))
            if (saved.contains(window->objectName()))
                delete window;
    });
    hooks.set(chart::hooks::ShowRequestEntry, [&app](chart::frmFinal &chart, const chart::RequestEntryOpening &opening) {
        frmRequest::Show(app, chart, opening);
    });
    // The main window's request button: the communication file of the requests addressed to the
    // department.
    hooks.set(shell::hooks::OpenCommunicationFile,
              [&app](shell::mdiCorvaneMenu &menu) { frmCommunication::Show(app, &menu); });
    // The File menu's two reprint lists, modal over the main window.
    hooks.set(shell::hooks::OpenCensusReprintList, [&app](shell::mdiCorvaneMenu &menu) {
        // The window is built per opening and destroyed when the handler returns, so no list or
        // search survives between openings.
        frmRequestCensusCharging window(app, &menu);
        app.ui().exec(window);
    });
    hooks.set(shell::hooks::OpenRequestFormReprintList, [&app](shell::mdiCorvaneMenu &menu) {
        frmRequestReprint window(app, &menu);
        app.ui().exec(window);
    });
}

} // namespace requests
