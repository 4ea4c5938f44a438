/*
 * Holds the table of the seven check-list windows and the window class that moves examination
 * lines between a check-list and the chart's order basket. of() returns the chart's direct child
 * with the form's object name and creates one only when there is none; find() locates a window by
 * its list's name. A click on a line stores it in ExamLine, looks it up in the basket, then adds
 * or removes a basket row inside guardAction. Close_Click replaces the department's line in the
 * chart's Other Departments list and accepts the dialog.
 */
#include "requests/ExamCheckList.h"

#include "chart/frame/frmFinal.h"
#include "chart/requests/OrderBasket.h"
#include "chart/requests/PickListLine.h"
#include "chart/requests/RequestHooks.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "ui/ActionGuard.h"
#include "ui/CheckList.h"
#include "ui/FlexGrid.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QFont>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace requests {

const std::vector<CheckListForm> &CheckListForms()
{
    // Sizes and places are in twips and are converted at construction. Only audiometry has priced
    // false, and only neurology has closeBox true.
    static const std::vector<CheckListForm> forms = {
        {"frmAudio", "Audiometry Examinations", "lstListAudio", "txtAUDept", "AU", "cmdAUexit", "&Close", 4845, 7110,
         {60, 60, 4755, 6540}, {3660, 6660, 1155, 435}, false, false},
        {"frmCTfile", "CT Scan Examinations", "lstListCT", "txtCtdept", "CT", "cmdCtexit", "&Close", 5475, 7080,
         {180, 120, 5175, 6270}, {4260, 6600, 1155, 435}, true, false},
        {"frmHeart", "Heart Station Examinations", "lstListHS", "txtHSDept", "HS", "cmdHSexit", "&Close", 4620, 6930,
         {60, 120, 4515, 6270}, {3420, 6480, 1155, 435}, true, false},
        {"frmNuclear", "Nuclear Medicine Examinations", "lstListNuclear", "txtNUDept", "NU", "cmdNUexit", "&Close",
         4845, 6945, {60, 120, 4755, 6270}, {3660, 6480, 1155, 435}, true, false},
        {"frmPTFile", "PTExaminations", "lstListPT", "txtPtDept", "PT", "cmdPTExit", "&Close", 5010, 7215,
         {60, 120, 4875, 6540}, {3660, 6720, 1335, 435}, true, false},
        {"frmRTfile", "Pulmonary Examinations", "lstListRTS", "txtRTdept", "PA", "cmdRTExit", "&Exit", 4845, 7380,
         {60, 60, 4755, 6810}, {3420, 6900, 1395, 435}, true, false},
        {"frmNeuRoExams", "Neurology Examinations", "lstListNeuro", "txtNEDept", "NE", "cmdNEexit", "&Close", 4815,
         7080, {0, 0, 4755, 6540}, {3600, 6600, 1155, 435}, true, true},
    };
    return forms;
}

const CheckListForm *CheckListFormOf(const QString &department)
{
    // The comparison with the department code is exact and case-sensitive; the first match is
    // returned.
    for (const CheckListForm &form : CheckListForms())
        if (department == QLatin1String(form.department))
            return &form;
    return nullptr;
}

ExamCheckList::ExamCheckList(shell::AppState &app, chart::frmFinal &chart, const CheckListForm &form)
    : QDialog(&chart, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          (form.closeBox ? Qt::WindowCloseButtonHint : Qt::WindowType(0))),
      m_app(app), m_chart(chart), m_form(form), m_department(QString::fromLatin1(form.department))
{
    setObjectName(QString::fromLatin1(form.form));
    setWindowTitle(QString::fromLatin1(form.caption));
    // The window's own size includes its border and title bar: the inside is what its list and
    // button take, with a margin.
    const int right = std::max(form.listRect[0] + form.listRect[2], form.closeRect[0] + form.closeRect[2]);
    setFixedSize(ui::twips(std::min(form.width, right + 60)), ui::twips(form.closeRect[1] + form.closeRect[3] + 120));
    list = new ui::CheckList(this);
    list->setObjectName(QString::fromLatin1(form.list));
    // Fixed pitch, so the fields of the lines stand under each other.
    list->setFont(ui::font(QStringLiteral("Courier New"), 9.75));
    ui::place(list, form.listRect[0], form.listRect[1], form.listRect[2], form.listRect[3]);
    deptBox = new QLineEdit(this);
    deptBox->setObjectName(QString::fromLatin1(form.deptBox));
    // The department box stays hidden; it only carries the text that Close_Click matches against.
    deptBox->hide();
    cmdClose = ui::button(QString::fromLatin1(form.close), QString::fromLatin1(form.closeCaption), this,
                          form.closeRect[0], form.closeRect[1], form.closeRect[2], form.closeRect[3]);
    connect(cmdClose, &QPushButton::clicked, this, &ExamCheckList::Close_Click);
    connect(list, &ui::CheckList::click, this, &ExamCheckList::lstList_Click);
    hide();
}

ExamCheckList &ExamCheckList::of(shell::AppState &app, chart::frmFinal &chart, const CheckListForm &form)
{
    // Only direct children are searched, matched by the object name the constructor sets; a new
    // window is parented to the chart, which owns and deletes it.
    if (auto *found = chart.findChild<ExamCheckList *>(QString::fromLatin1(form.form), Qt::FindDirectChildrenOnly))
        return *found;
    return *new ExamCheckList(app, chart, form);
}

ExamCheckList *ExamCheckList::find(chart::frmFinal &chart, const QString &listName)
{
    for (ExamCheckList *w : chart.findChildren<ExamCheckList *>(Qt::FindDirectChildrenOnly))
        if (w->list->objectName() == listName)
            return w;
    return nullptr;
}

// A line index above 0 counts as found; 0 or below is taken as no row holding ExamLine.
void ExamCheckList::FindBasketRow() { InBasket = chart::FindBasketLine(*m_chart.mshflexOrders, ExamLine) > 0; }

void ExamCheckList::RemoveBasketRow()
{
    ui::FlexGrid &basket = *m_chart.mshflexOrders;
    chart::RemoveBasketRow(basket, chart::FindBasketLine(basket, ExamLine));
}

void ExamCheckList::untick(int index)
{
    // Skips an index past the list's end and a line that is already unticked.
    if (index < list->count() && list->isTicked(index))
        list->setTicked(index, false);
}

void ExamCheckList::lstList_Click()
{
    // A click with no current line (index below 0) does nothing.
    const int index = list->ListIndex();
    if (index < 0)
        return;
    ExamLine = list->line(index);
    FindBasketRow();
    // The state after the click decides the action: ticked adds a row, unticked removes it.
    const bool ticking = list->isTicked(index);
    bool rowWritten = false;
    // rowWritten marks whether AddBasketRow ran. After the guard this separates the cases: if the
    // price read throws after a tick, ran is false and nothing was written, so the tick is undone;
    // a failure after the write keeps the tick because its row exists.
    const bool ran = ui::guardAction(m_app.ui(), chart::chartFailure(), [&] {
        if (!ticking) {
            RemoveBasketRow();
            return;
        }
        const chart::PickListEntry entry = chart::ReadPickListLine(ExamLine);
        const QString idNum = m_chart.txtId->text();
        // Either check returning true refuses the examination; both use the chart's admission
        // number and this window's department.
        if (shell::CheckExamPending(m_app, idNum, entry.code, m_department) ||
            shell::CheckRequestProcessedToday(m_app, idNum, entry.code, m_department)) {
            // Refused: the line is unticked and a row it already had leaves with it.
            untick(index);
            if (InBasket)
                RemoveBasketRow();
            return;
        }
        // A line already in the basket is not added a second time.
        if (InBasket)
            return;
        // The price is read before the dialog stores the patient's codes, so a failing read
        // asks nothing.
        QString amount;
        if (m_form.priced)
            amount = shell::GetExamAmount(m_app, entry.department, m_chart.ChartRoomClass(), entry.code);

        chart::RemarksRequest question;
        question.DeptID = m_department;
        question.specimenEnabled = false;
        const std::optional<chart::RemarksAnswers> answers = m_app.hooks().call(chart::hooks::AskRemarks, m_chart, question);
        // An empty answer unticks the line and writes no row.
        if (!answers) {
            untick(index);
            return;
        }
        // ExamAmount in AppState changes only once the remarks were given, so a declined request
        // leaves the previous amount there.
        if (m_form.priced)
            m_app.ExamAmount = amount;
        chart::BasketRow row = chart::PickedRow(list->objectName(), ExamLine, index, amount, *answers);
        // Unpriced lists send no stat flag with their row.
        if (!m_form.priced)
            row.stat.clear();
        chart::AddBasketRow(*m_chart.mshflexOrders, row);
        rowWritten = true;
    });
    // A failure leaves no ticked line without its row.
    if (!ran && ticking && !rowWritten && !InBasket)
        untick(index);
}

void ExamCheckList::Close_Click()
{
    ui::CheckList &others = *m_chart.lstListOthers;
    const QString line = deptBox->text();
    // Going from the end means removing line i leaves the lower indices still to be visited
    // unchanged; each line equal to the box's text, outer spaces ignored, is deleted and added
    // again from that text.
    for (int i = others.count() - 1; i >= 0; --i) {
        if (others.line(i).trimmed() != line.trimmed())
            continue;
        delete others.takeItem(i);
        others.addLine(line);
    }
    // done(Accepted) hides the dialog; because reject() calls Close_Click, Escape also comes here
    // and never reaches QDialog::reject.
    done(QDialog::Accepted);
}

} // namespace requests
