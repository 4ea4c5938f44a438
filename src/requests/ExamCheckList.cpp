#include "requests/ExamCheckList.h"

#include "chart/frame/frmFinal.h"
#include "ui/CheckList.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QFont>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace requests {

const std::vector<CheckListForm> &CheckListForms()
{
    static const std::vector<CheckListForm> forms = {
        {"frmAudio", "Audiometry Examinations", "lstListAudio", "txtAUDept", "AU", "cmdAUexit", "&Close", 4845, 7110,
         {60, 60, 4755, 6540}, {3660, 6660, 1155, 435}},
        {"frmCTfile", "CT Scan Examinations", "lstListCT", "txtCtdept", "CT", "cmdCtexit", "&Close", 5475, 7080,
         {180, 120, 5175, 6270}, {4260, 6600, 1155, 435}},
        {"frmHeart", "Heart Station Examinations", "lstListHS", "txtHSDept", "HS", "cmdHSexit", "&Close", 4620, 6930,
         {60, 120, 4515, 6270}, {3420, 6480, 1155, 435}},
        {"frmNuclear", "Nuclear Medicine Examinations", "lstListNuclear", "txtNUDept", "NU", "cmdNUexit", "&Close",
         4845, 6945, {60, 120, 4755, 6270}, {3660, 6480, 1155, 435}},
        {"frmPTFile", "PTExaminations", "lstListPT", "txtPtDept", "PT", "cmdPTExit", "&Close", 5010, 7215,
         {60, 120, 4875, 6540}, {3660, 6720, 1335, 435}},
        {"frmRTfile", "Pulmonary Examinations", "lstListRTS", "txtRTdept", "PA", "cmdRTExit", "&Exit", 4845, 7380,
         {60, 60, 4755, 6810}, {3420, 6900, 1395, 435}},
        {"frmNeuRoExams", "Neurology Examinations", "lstListNeuro", "txtNEDept", "NE", "cmdNEexit", "&Close", 4815,
         7080, {0, 0, 4755, 6540}, {3600, 6600, 1155, 435}},
    };
    return forms;
}

const CheckListForm *CheckListFormOf(const QString &department)
{
    for (const CheckListForm &form : CheckListForms())
        if (department == QLatin1String(form.department))
            return &form;
    return nullptr;
}

ExamCheckList::ExamCheckList(chart::frmFinal &chart, const CheckListForm &form)
    : QDialog(&chart, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_chart(chart),
      m_department(QString::fromLatin1(form.department))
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
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    courier.setPointSizeF(9.75);
    list->setFont(courier);
    ui::place(list, form.listRect[0], form.listRect[1], form.listRect[2], form.listRect[3]);
    deptBox = new QLineEdit(this);
    deptBox->setObjectName(QString::fromLatin1(form.deptBox));
    deptBox->hide();
    cmdClose = ui::button(QString::fromLatin1(form.close), QString::fromLatin1(form.closeCaption), this,
                          form.closeRect[0], form.closeRect[1], form.closeRect[2], form.closeRect[3]);
    connect(cmdClose, &QPushButton::clicked, this, &ExamCheckList::Close_Click);
    hide();
}

ExamCheckList &ExamCheckList::of(chart::frmFinal &chart, const CheckListForm &form)
{
    if (auto *found = chart.findChild<ExamCheckList *>(QString::fromLatin1(form.form), Qt::FindDirectChildrenOnly))
        return *found;
    return *new ExamCheckList(chart, form);
}

void ExamCheckList::Close_Click()
{
    ui::CheckList &others = *m_chart.lstListOthers;
    const QString line = deptBox->text();
    for (int i = others.count() - 1; i >= 0; --i) {
        if (others.line(i).trimmed() != line.trimmed())
            continue;
        delete others.takeItem(i);
        others.addLine(line);
    }
    done(QDialog::Accepted);
}

} // namespace requests
