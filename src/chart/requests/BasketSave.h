#pragma once
// The Save and Delete buttons under the order basket. Save (also run by the chart's exit for
// unsent rows) checks that the patient is still in the chart's room, has the send approved
// (asked again until a user approves or the user gives up), asks the requesting doctor, sends
// the basket in one transaction, produces the laboratory request form when the basket held
// laboratory rows, and then reloads the request status and sets the request tab up afresh: the
// basket is empty after every Save that found rows, sent or not. Delete takes the basket's
// current row out, as a double click does.
//
// Created by the request tab for its chart.

#include "chart/requests/RequestSend.h"

#include <QObject>

namespace shell { class AppState; }

namespace chart {

class frmFinal;
class RequestTab;

class BasketSave : public QObject {
    Q_OBJECT
public:
    BasketSave(frmFinal &chart, RequestTab &tab, shell::AppState &app);

    void cmdSave_Click();
    void cmdDelete_Click();

private:
    // The send and the form after it; false when the send failed (nothing of it is written).
    bool SaveRequests();
    // The form of the send, with the patient codes it was sent with.
    void SaveLabRequestForm(const PatientCodes &codes);
    void PrintLabRequestForm(const PatientCodes &codes, const QString &stat, const QString &section);
    // The end of every Save past the room check: status reloaded, tab set up afresh.
    void startOver(bool reloadStatus);

    frmFinal &m_chart;
    RequestTab &m_tab;
    shell::AppState &m_app;
};

} // namespace chart
