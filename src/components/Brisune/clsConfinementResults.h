#pragma once
// In-house component Brisune.clsConfinementResults: what one confinement period holds of
// medicines and examination results, for the chart's clinical summary.

#include "components/Brisune/NursingActivity.h"
#include "db/Database.h"

namespace Brisune {

class clsConfinementResults : public NursingActivity {
public:
    static constexpr const char *ProgId = "Brisune.clsConfinementResults";
    using NursingActivity::NursingActivity;
    QString progId() const override { return QString::fromLatin1(ProgId); }

    static constexpr const char *Medications = "1";
    static constexpr const char *XrayResults = "2";
    static constexpr const char *UltrasoundResults = "3";
    static constexpr const char *CTResults = "4";

    // The period's records of one kind, in the order they were given or done:
    // kind "1" medicines: "Transdate" ("mm/dd/yyyy", NULL when not recorded), "Drug Name",
    //   "Dosage", "Quantity";
    // kinds "2" x-ray, "3" ultrasound, "4" CT scan: "Examination", "Exam. Date" ("mm/dd/yyyy"),
    //   "Interpretation".
    // Any other kind gives no rows (with the examination fields).
    db::RowSet GetConfinementResults(db::Database &connection, const QString &idNum, const QString &kind);
};

} // namespace Brisune
