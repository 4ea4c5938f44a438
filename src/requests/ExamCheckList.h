#pragma once
// The department check-lists of the chart (audiometry, CT scan, heart station, nuclear medicine,
// physical therapy, pulmonary, neurology): each a window with a sorted check-box list of the
// department's examinations, a hidden department box holding the department's line of the
// chart's "Other Departments" list, and a close button. The chart fills the lists when it sets
// its request tab up; the windows are children of the chart, hidden until shown, and go with it.

#include <QDialog>
#include <QString>

#include <vector>

class QLineEdit;
class QPushButton;

namespace chart { class frmFinal; }
namespace ui { class CheckList; }

namespace requests {

// One check-list: its window, caption, list, department box, department code and close button,
// and their places (twips: left, top, width, height; the window's outer width and height only).
struct CheckListForm {
    const char *form, *caption, *list, *deptBox, *department, *close, *closeCaption;
    int width, height;
    int listRect[4];
    int closeRect[4];
};
const std::vector<CheckListForm> &CheckListForms();
// The check-list of a department code; null when the department has none.
const CheckListForm *CheckListFormOf(const QString &department);

class ExamCheckList : public QDialog {
    Q_OBJECT
public:
    ExamCheckList(chart::frmFinal &chart, const CheckListForm &form);

    // The window of that name belonging to the chart; created, hidden, when it has none yet.
    static ExamCheckList &of(chart::frmFinal &chart, const CheckListForm &form);

    // Unticks the department's line in the chart's "Other Departments" list and hides the
    // window; its ticks stay.
    void Close_Click();

    QString department() const { return m_department; }
    // Escape, and the title bar's close box where there is one, do what the close button does.
    void reject() override { Close_Click(); }

    ui::CheckList *list;
    QLineEdit *deptBox;
    QPushButton *cmdClose;

private:
    chart::frmFinal &m_chart;
    QString m_department;
};

} // namespace requests
