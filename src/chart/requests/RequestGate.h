#pragma once
// The billing gate of a request from the chart for one department, on the chart's own patient:
// the department has cleared the patient, the account is closed, or an admission is on cash
// basis for the department. Each refusal is told (OK, title "Message"): cleared with the
// information icon, closed and cash basis with the exclamation icon.

#include "chart/frame/BillingGate.h"
#include "components/Calvento/clsPatientSearch.h"

#include <QString>

namespace shell { class AppState; }

namespace chart {

struct RequestGateTexts {
    QString department;   // the department code the clearance is looked up for
    QString clearedHead;  // "Patient is already cleared by (Laboratory Department). "
    QString tail;         // the end of the cleared and closed refusals
    QString cashPart;     // "for ( Laboratory Charges ) by the Billing Officer. "
    bool Calvento::Visit::*chargeFlag = nullptr; // the admission's charge flag; none: no cash-basis test
};

// The gate of the chart's laboratory ("LB"), x-ray ("XR") or ultrasound ("US") requests, with
// this end of the cleared and closed refusals.
RequestGateTexts CommonExamGate(const QString &department, const QString &tail);

enum class GateRefusal { None, Cleared, Closed, CashBasis };

// Runs the gate for the chart's admission or out-patient visit (an admission number ending in
// "B" is a visit, whose cash basis is not tested here). The account read for it is left in
// `account` when one is given.
GateRefusal RunRequestGate(shell::AppState &app, const QString &idNum, const QString &hospNum,
                           const RequestGateTexts &texts, gate::ChartAccount *account = nullptr);

} // namespace chart
