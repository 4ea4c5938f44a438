#pragma once
// In-house component Brisune.clsResults: the results other departments returned for an
// admission, as the chart's results tab lists them.

#include "components/Brisune/NursingActivity.h"

namespace db { class Database; class RowSet; }

namespace Brisune {

class clsResults : public NursingActivity {
public:
    static constexpr const char *ProgId = "Brisune.clsResults";
    using NursingActivity::NursingActivity;
    QString progId() const override { return QString::fromLatin1(ProgId); }

    // The kinds of GetResults.
    static constexpr const char *Xray = "1";
    static constexpr const char *Ultrasound = "2";
    static constexpr const char *CTScan = "3";
    static constexpr const char *Laboratory = "4";

    // The read radiology results of the admission of one kind, oldest request first, with the
    // fields "TRANS. NO", "EXAM. NAME", "TRANS. DATE", "RESULT DATE" ("mm/dd/yyyy hh:mm AM"),
    // "DR. LASTNAME", "DR. FIRSTNAME", "Dr. MiddleName" (NULL when the doctor has none or is
    // unknown) and "Interpretation" (NULL when no result was written). Other kinds give an
    // empty row set. Kind "4" gives every laboratory result of the admission instead, by release
    // time, with the fields "REQUESTNUM", "Resultdate" (as above), "LabExamID", "LabExam",
    // "SectionName" and "Reference" (the charge slip). A failing read raises db::DbError.
    db::RowSet GetResults(db::Database &connection, const QString &idNum, const QString &kind);

    // A stored date-time as the result lists show it ("mm/dd/yyyy hh:mm AM"); the stored text
    // when it is not one, NULL as NULL.
    static QVariant ShownDateTime(const QVariant &stored);
};

} // namespace Brisune
