// The code search's examination kinds and the dosages: one table of sources, one search.
#include "components/Dernival/clsCodeSearch.h"

#include "db/Database.h"
#include "ui/Ui.h"

namespace Dernival {

namespace {

// Where a kind's rows come from: the code and name columns, then the texts after them. Every
// part is fixed here; only the key is bound.
struct Source {
    // Matched against the values of clsCodeSearch::Kind.
    int kind;
    // caption titles the dialog and header names its second column; code, name and rest are column
    // expressions placed into the SELECT. from always ends in a WHERE clause, so the search can
    // append conditions that start with AND.
    const char *caption, *header, *code, *name, *rest, *from;
};

// The service-item tables price all eight letters.
constexpr const char *kRates = "RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH";
// The NULLs keep eight rate positions, so the rates line up with RateA to RateH and the last two
// read as 0.
constexpr const char *kRatesAtoF = "RateA, RateB, RateC, RateD, RateE, RateF, NULL, NULL";
// The laboratory's rates, then its section.
constexpr const char *kLabRates = "RateA, RateB, RateC, RateD, RateE, RateF, NULL, NULL, IFNULL(LabSectionID, '')";

// A linear scan over the fixed table; kinds without an entry give nullptr.
const Source *sourceOf(int kind)
{
    // The table is static, so the returned pointer stays valid after the call.
    static const Source sources[] = {
        {clsCodeSearch::CTExam, "Search CT Scan Examination", "CT Examination", "OtherRevenueID", "OtherRevenue", kRates,
         "BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'CT' AND IFNULL(Status, 'A') = 'A'"},
        {clsCodeSearch::HSExam, "Search Heart Station Examination", "Heart Station Examination", "OtherRevenueID",
         "OtherRevenue", kRates, "BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'HS' AND IFNULL(Status, 'A') = 'A'"},
        {clsCodeSearch::LabExam, "Search Laboratory Examination", "Laboratory Examination", "LabExamID", "Description",
         kLabRates, "BUILD_FILE..tbCoLabExam WHERE IFNULL(Status, 'A') = 'A'"},
        {clsCodeSearch::NuclearExam, "Search Nuclear Medicine Examination", "Nuclear Medicine Examination",
         "OtherRevenueID", "OtherRevenue", kRates,
         "BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'NU' AND IFNULL(Status, 'A') = 'A'"},
        {clsCodeSearch::PTExam, "Search Physical Therapy Examination", "Physical Therapy Examination", "OtherRevenueID",
         "OtherRevenue", kRates, "BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'PT' AND IFNULL(Status, 'A') = 'A'"},
        {clsCodeSearch::RTSExam, "Search Pulmonary Examination", "Pulmonary Examination", "OtherRevenueID",
         "OtherRevenue", kRates, "BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'PA' AND IFNULL(Status, 'A') = 'A'"},
        {clsCodeSearch::UltraExam, "Search Ultrasound Examination", "Ultrasound Examination", "UltraExamID",
         "Description", kRatesAtoF, "BUILD_FILE..tbCoUltraExam WHERE IFNULL(Status, 'A') = 'A'"},
        {clsCodeSearch::XrayExam, "Search X-Ray Examination", "X-Ray Examination", "XrayExamID", "Description",
         kRatesAtoF, "BUILD_FILE..tbCoXrayExam WHERE IFNULL(Status, 'A') = 'A'"},
        {clsCodeSearch::Dosage, "Search Dosage", "Dosage", "DosageID", "Dosage", "Frequency",
         "BUILD_FILE..tbCoDosage WHERE 1 = 1"},
    };
    for (const Source &s : sources)
        if (s.kind == kind)
            return &s;
    return nullptr;
}

} // namespace

bool clsCodeSearch::searchCoded(int kind, const QString &key, Found &found)
{
    const Source *source = sourceOf(kind);
    if (!source)
        return false;
    // This builds "SELECT code, IFNULL(name, ''), rest FROM from ". For x-ray, for example, that
    // is "SELECT XrayExamID, IFNULL(Description, ''), RateA, …, NULL, NULL FROM
    // BUILD_FILE..tbCoXrayExam WHERE IFNULL(Status, 'A') = 'A' ". The trailing space lets the
    // appended "AND …" join on.
    const QString select = QStringLiteral("SELECT %1, IFNULL(%2, ''), %3 FROM %4 ")
                               .arg(QString::fromLatin1(source->code), QString::fromLatin1(source->name),
                                    QString::fromLatin1(source->rest), QString::fromLatin1(source->from));
    // Columns are read by position: 0 is the code, 1 the name, and every later column goes into
    // rest, which holds nine values for the laboratory and one for dosages.
    auto read = [](const db::RowSet &rs) {
        Found f{rs.value(0).toString(), rs.value(1).toString(), {}};
        for (int i = 2; i < rs.columns().size(); ++i)
            f.rest << rs.value(i);
        return f;
    };
    db::Database &d = database();
    if (!key.isEmpty()) {
        // The exact lookup binds the key unchanged and is tried only for a non-blank key.
        db::RowSet exact = d.query(select + QStringLiteral("AND %1 = ?").arg(QString::fromLatin1(source->code)), {key});
        if (exact.next()) {
            found = read(exact);
            return true;
        }
    }
    const QString upper = key.toUpper();
    // A blank key lists every row of the source. Otherwise a row matches when the code starts with
    // the upper-cased key or the name contains it, ordered by name and then code.
    db::RowSet rs = d.query(select + QStringLiteral("AND (? = '' OR instr(upper(%1), ?) = 1 OR instr(upper(IFNULL(%2, '')), ?) > 0) "
                                                    "ORDER BY %2, %1")
                                         .arg(QString::fromLatin1(source->code), QString::fromLatin1(source->name)),
                            {upper, upper, upper});
    // Kept in step with rows, so the dialog's picked index addresses the full record.
    std::vector<Found> records;
    std::vector<frmCodeSearchList::Row> rows;
    while (rs.next()) {
        records.push_back(read(rs));
        rows.push_back({records.back().code, {records.back().name}});
    }
    // No matches: false without a list, and Cancelled stays unchanged.
    if (rows.empty())
        return false;
    frmCodeSearchList list(QString::fromLatin1(source->caption),
                           {QStringLiteral("Code"), QString::fromLatin1(source->header)}, std::move(rows), QString());
    m_env.ui.exec(list);
    // A list closed without a pick answers false and sets Cancelled.
    if (list.picked() < 0) {
        Cancelled = true;
        return false;
    }
    found = records[size_t(list.picked())];
    return true;
}

} // namespace Dernival
