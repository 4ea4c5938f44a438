#pragma once
// In-house component Brisune.clsConfinement: a patient's confinement periods (in-patient
// admissions and out-patient visits) as the chart's clinical summary lists them.

#include "components/Brisune/NursingActivity.h"
#include "db/Database.h"

#include <QDateTime>

namespace Brisune {

class clsConfinement : public NursingActivity {
public:
    static constexpr const char *ProgId = "Brisune.clsConfinement";
    using NursingActivity::NursingActivity;
    QString progId() const override { return QString::fromLatin1(ProgId); }

    // The patient's confinement periods that began on or before the admission date (all of
    // them when the date is null), newest first: the live admissions and visits and the
    // periods kept in the confinement history. Fields "Admision No.", "Admision Date/Time"
    // and "Discharged Date/Time" ("mm/dd/yyyy hh:mm:ss AM/PM"; empty while still confined),
    // "Room" ("ER/OPD" for a visit).
    db::RowSet GetConfinementPeriod(db::Database &connection, const QString &hospNum, const QDateTime &admissionDate);
};

} // namespace Brisune
