#pragma once
// The department check-lists of the chart (audiometry, CT scan, heart station, nuclear medicine,
// physical therapy, pulmonary, neurology): each a window with a sorted check-box list of the
// department's examinations, a hidden department box holding the department's line of the
// chart's "Other Departments" list, and a close button. The chart fills the lists when it sets
// its request tab up; the windows are children of the chart, hidden until shown, and go with it.
// Ticking an examination runs the pending and processed-today checks, asks the remarks dialog,
// prices it for the patient's room class and writes its basket row; unticking takes the row
// out. The basket row carries the list's name and the line, by which the chart's basket removal
// unticks the line again.

#include <QDialog>
#include <QString>

#include <vector>

class QLineEdit;
class QPushButton;

namespace chart { class frmFinal; }
namespace shell { class AppState; }
namespace ui { class CheckList; }

namespace requests {

// One check-list: its window, caption, list, department box, department code and close button,
// and their places (twips: left, top, width, height; the window's outer width and height only).
struct CheckListForm {
    const char *form, *caption, *list, *deptBox, *department, *close, *closeCaption;
    int width, height;
    int listRect[4];
    int closeRect[4];
    bool priced;       // audiometry writes no amount and no stat flag
    bool closeBox;     // a title-bar close box, which does what the close button does
};
const std::vector<CheckListForm> &CheckListForms();
// The check-list of a department code; null when the department has none.
const CheckListForm *CheckListFormOf(const QString &department);

class ExamCheckList : public QDialog {
    Q_OBJECT
public:
    ExamCheckList(shell::AppState &app, chart::frmFinal &chart, const CheckListForm &form);

    // The window of that name belonging to the chart; created, hidden, when it has none yet.
    static ExamCheckList &of(shell::AppState &app, chart::frmFinal &chart, const CheckListForm &form);
    // The chart's window of that list's name; null when it has none.
    static ExamCheckList *find(chart::frmFinal &chart, const QString &listName);

    // A tick or untick of the current line.
    void lstList_Click();
    // InBasket := a basket row holds ExamLine in its STRING column.
    void FindBasketRow();
    // Takes the first basket row of ExamLine out (the only row is emptied instead).
    void RemoveBasketRow();

    QString ExamLine;
    bool InBasket = false;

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
    void untick(int index);

    shell::AppState &m_app;
    chart::frmFinal &m_chart;
    const CheckListForm &m_form;
    QString m_department;
};

} // namespace requests
