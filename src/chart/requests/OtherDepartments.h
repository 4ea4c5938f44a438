#pragma once
// The request tab's two other ways into the order basket: the "Other Departments" list, whose
// ticked line opens that department's check-list or the free request entry window, and the
// three search buttons under the pick lists, which open the free request entry window for the
// laboratory, x-ray or ultrasound. Each checks the user's right "1" and the billing gate of the
// department on the chart's own patient first; the opened windows write the basket rows.
//
// Created by the request tab for its chart.

#include "components/Calvento/clsPatientSearch.h"

#include <QObject>
#include <QString>

namespace shell { class AppState; }

namespace chart {

class frmFinal;

// A department of the "Other Departments" list as its refusals and window name it.
struct OtherDepartment {
    QString code;
    QString clearedName;      // in "Patient is already cleared by (<name> Department). "
    bool checkList = false;   // opens the department's check-list, else frmRequest
    QString caption;          // frmRequest's caption
    bool Calvento::Visit::*chargeFlag = nullptr; // the admission's charge flag tested; none: no test
    QString cashPart;         // middle piece of the cash-basis refusal
    QString cashAdvice;       // last piece of the cash-basis refusal
};
// The department of a line of the list, by its last two characters; a code outside the known
// ones takes the trimmed line without its code as its name and caption.
OtherDepartment OtherDepartmentOf(const QString &line);

class OtherDepartments : public QObject {
    Q_OBJECT
public:
    OtherDepartments(frmFinal &chart, shell::AppState &app);

    // A click on a line of lstListOthers, tick or untick.
    void lstListOthers_Click();
    void cmdLabMore_Click();
    void cmdXrayMore_Click();
    void cmdUltraMore_Click();

private:
    struct SearchButton;
    void searchClick(const SearchButton &button);

    frmFinal &m_chart;
    shell::AppState &m_app;
};

} // namespace chart
