#pragma once
// The billing gate before a request or charge window opens, on the chart's own patient: the
// pieces of its refusals and the account as its record says now. The record is read anew each
// time: another window may have loaded another patient into the shared patient search since.

#include "components/Calvento/clsPatientSearch.h"

#include <QString>

namespace shell { class AppState; }

namespace chart::gate {

inline QString RequestsLine() { return QStringLiteral("If you have requests to make, notify the Billing staff"); }
inline QString ChargesLine() { return QStringLiteral("If you have charges to make, notify the Billing staff"); }
inline QString ShortTail() { return QStringLiteral(" immediately for further instructions."); }
inline QString LongTail() { return QStringLiteral(" immediately for further instructions....."); }
inline QString ClosedHead() { return QStringLiteral("The patient's account has already been closed . "); }
inline QString CashHead() { return QStringLiteral("The patient's account has been placed under cash basis "); }
inline QString CashAdvice()
{
    return QStringLiteral("Please advice the patient/watcher to see the Billing staff immediately for further instructions.");
}

// The chart patient's account: the admission (or out-patient visit, when asVisit) of these numbers.
struct ChartAccount {
    bool found = false;
    bool billed = false;        // the billing date is set: the account is closed
    Calvento::Visit admission;  // an admission's record with its charge flags (default when a visit or not found)
};
ChartAccount ReadChartAccount(shell::AppState &app, const QString &idNum, const QString &hospNum, bool asVisit);

} // namespace chart::gate
