#pragma once
// In-house component Brisune.clsRequest: a patient's nursing activity as the chart reads it.

#include "components/Brisune/NursingActivity.h"

namespace db { class Database; class RowSet; }

namespace Brisune {

class clsRequest : public NursingActivity {
public:
    static constexpr const char *ProgId = "Brisune.clsRequest";
    using NursingActivity::NursingActivity;
    QString progId() const override { return QString::fromLatin1(ProgId); }

    // The kinds of GetRequests.
    static constexpr const char *Processed = "1";
    static constexpr const char *Pending = "2";
    static constexpr const char *WithResults = "3";
    static constexpr const char *VitalSigns = "4";

    // A patient's nursing activity of one kind on the shared connection, for one admission (the
    // number is trimmed). Kinds "1", "2" and "3": the requests sent for the admission from any
    // station, in the fields "ITEM DESCRIPTION", "Qty", "DEPT", "Request Date/Time", "Code",
    // "REQUESTED BY", "PROCESS DATE/TIME", "PROCESSED BY", "RESULT DATE/TIME", "RESULT BY",
    // "Remarks" and last "Request #", date-times as "mm/dd/yyyy hh:mm:ss AM/PM":
    // "1" the processed ones, with their result when the department returned one; "2" those still
    // pending; "3" the processed ones the department returned a result for (radiology, heart
    // station, laboratory or rehabilitation medicine, the first result's time and reader). Each
    // kind in the order the requests were sent. Kind "4": the vital signs readings of the
    // admission, oldest first, with the fields "DATE / TIME", "BLOOD PRESSURE", "Temperature",
    // "RESPIRATORY RATE", "PULSE RATE", "ENCODER". Other kinds give an empty row set. A failing
    // read raises db::DbError.
    db::RowSet GetRequests(db::Database &connection, const QString &idNum, const QString &kind);
};

} // namespace Brisune
