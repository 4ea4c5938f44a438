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
    static constexpr const char *VitalSigns = "4";

    // A patient's nursing activity of one kind on the shared connection. Kind "4": the vital
    // signs readings of the admission, oldest first, with the fields "DATE / TIME",
    // "BLOOD PRESSURE", "Temperature", "RESPIRATORY RATE", "PULSE RATE", "ENCODER". Other kinds
    // give an empty row set. A failing read raises db::DbError.
    db::RowSet GetRequests(db::Database &connection, const QString &idNum, const QString &kind);
};

} // namespace Brisune
