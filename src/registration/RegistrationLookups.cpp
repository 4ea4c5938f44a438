/*
 * Backs the registration dialog's look-ups: one shared code-table search serves the address,
 * religion, company and nationality searches, each passing a table description and unpacking the
 * returned row into its record by position. That search answers an exact code at once and
 * otherwise shows the partial matches in a modal code search list. The remaining functions wrap
 * stored procedures, the paged list builders and one-row existence queries. The surname check goes
 * through the patient search component when the app has one and calls the procedure directly
 * otherwise.
 */
#include "registration/RegistrationLookups.h"

#include "components/Calvento/clsPatientSearch.h"
#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "db/PatientLists.h"
#include "shell/AppState.h"
#include "ui/Ui.h"

#include <vector>

namespace registration {

namespace {

// One code table: its table, code column and the columns shown after the code.
struct Table {
    // `caption` titles the pick list, `table` is the qualified table name, and `code` is the key
    // column tried for an exact match.
    QString caption, table, code;
    // `headers` label the list's columns with the code column first, so each use here gives one
    // more header than fields. `fields` must not be empty, because the list query orders by its
    // first entry.
    QStringList fields, headers;
};

// The exact code answers at once; otherwise the codes starting with the key or rows holding
// it (all rows for a blank key) are offered in the pick list. Fills `row` with the fields.
bool search(shell::AppState &app, const Table &t, const QString &rawKey, QStringList &row)
{
    db::Database &d = app.db();
    const QString key = rawKey.trimmed();
    // For the address table this gives "ZipCode, Town, Province".
    const QString cols = t.code + QStringLiteral(", ") + t.fields.join(QStringLiteral(", "));
    // Returns the code first and then the fields in `cols` order; callers rely on index 0 being
    // the code.
    auto read = [&t](const db::RowSet &rs) {
        QStringList r{rs.text(t.code)};
        for (const QString &f : t.fields)
            r << rs.text(f);
        return r;
    };
    // A blank key skips the exact look-up and lists every row.
    if (!key.isEmpty()) {
        // Only the key is bound; the table and column names are spliced into the text.
        db::RowSet exact = d.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(cols, t.table, t.code), {key});
        if (exact.next()) {
            row = read(exact);
            return true;
        }
    }
    QString match;
    for (const QString &f : t.fields)
        match += QStringLiteral(" OR instr(upper(IFNULL(%1, '')), ?) > 0").arg(f);
    // The order must follow the placeholders: first the blank-key test, then the code prefix, then
    // one per field. The address table needs 2 + 2 = 4 values.
    db::Params params{key.toUpper(), key.toUpper()};
    for (int i = 0; i < t.fields.size(); ++i)
        params << key.toUpper();
    // "? = ''" lets a blank key match every row, and instr(...) = 1 means the code starts with the
    // key.
    db::RowSet rs = d.query(QStringLiteral("SELECT %1 FROM %2 WHERE ? = '' OR instr(upper(%3), ?) = 1%4 ORDER BY %5")
                                .arg(cols, t.table, t.code, match, t.fields.first()),
                            params);
    // `records` runs parallel to `rows`, so the picked list index maps back to the full row.
    std::vector<QStringList> records;
    std::vector<Dernival::frmCodeSearchList::Row> rows;
    while (rs.next()) {
        records.push_back(read(rs));
        // A list row is the code plus the remaining fields as its other columns.
        rows.push_back({records.back().first(), records.back().mid(1)});
    }
    // When nothing matches, no list is shown.
    if (rows.empty())
        return false;
    Dernival::frmCodeSearchList list(t.caption, t.headers, std::move(rows), QString());
    app.ui().exec(list);
    // A negative pick means the list closed without a choice.
    if (list.picked() < 0)
        return false;
    row = records[size_t(list.picked())];
    return true;
}

} // namespace

bool SearchAddress(shell::AppState &app, const QString &key, AddressRecord &out)
{
    QStringList r;
    if (!search(app, {QStringLiteral("Search Address"), QStringLiteral("BUILD_FILE..tbCoAddress"),
                      QStringLiteral("ZipCode"), {QStringLiteral("Town"), QStringLiteral("Province")},
                      {QStringLiteral("Zip Code"), QStringLiteral("Town"), QStringLiteral("Province")}},
                key, r))
        return false;
    // The row holds the zip code, town and province in that order.
    out = {r[0], r[1], r[2]};
    return true;
}

bool SearchReligion(shell::AppState &app, const QString &key, ReligionRecord &out)
{
    QStringList r;
    if (!search(app, {QStringLiteral("Search Religion"), QStringLiteral("BUILD_FILE..tbCoReligion"),
                      QStringLiteral("ReligionID"), {QStringLiteral("Religion")},
                      {QStringLiteral("Code"), QStringLiteral("Religion")}},
                key, r))
        return false;
    out = {r[0], r[1]};
    return true;
}

bool SearchCompany(shell::AppState &app, const QString &key, CompanyRecord &out)
{
    QStringList r;
    if (!search(app, {QStringLiteral("Search Company"), QStringLiteral("BUILD_FILE..tbCoCompany"),
                      QStringLiteral("AccountNum"), {QStringLiteral("Company")},
                      {QStringLiteral("Account #"), QStringLiteral("Company / HMO")}},
                key, r))
        return false;
    out = {r[0], r[1]};
    return true;
}

bool SearchNationality(shell::AppState &app, const QString &key, NationalityRecord &out)
{
    QStringList r;
    if (!search(app, {QStringLiteral("Search Nationality"), QStringLiteral("BUILD_FILE..tbCoNationality"),
                      QStringLiteral("NationalityID"), {QStringLiteral("Nationality")},
                      {QStringLiteral("Code"), QStringLiteral("Nationality")}},
                key, r))
        return false;
    out = {r[0], r[1]};
    return true;
}

db::RowSet PatientInfoByIDNo(db::Database &d, const QString &patientType, const QString &hospNum, const QString &idNum)
{
    // The procedure takes the patient type, hospital number and ID number in that order.
    return d.call(QStringLiteral("Clinical_Area..KVGetPatientInfo_ByIDNo"), {patientType, hospNum, idNum});
}

db::RowSet PatientInfoByHospitalNo(db::Database &d, const QString &hospNum)
{
    return d.call(QStringLiteral("CLINICAL_AREA..KVGetPatientInfo_by_HospitalNo"), {hospNum});
}

std::unique_ptr<db::PagedQuery> WorklistPages(db::Database &d, const QString &name, const QString &hospNum,
                                              const QString &idNum)
{
    return db::worklistPages(d, name, hospNum, idNum);
}

std::unique_ptr<db::PagedQuery> HospitalPatientPages(db::Database &d, bool inPatients, const QString &name,
                                                     const QString &hospNum, const QString &idNum)
{
    // hospitalListPages receives `!inPatients`, so its flag is true for the out-patient list.
    return db::hospitalListPages(d, !inPatients, name, hospNum, idNum);
}

db::RowSet AdmissionRequests(db::Database &d) { return d.call(QStringLiteral("Clinical_Area..KVPatientsForAdmission")); }

std::vector<std::pair<QString, QString>> PatientCases(db::Database &d, const QString &revenueID, const QString &idNum)
{
    // Distinct package and reference pairs come from logbook rows with status 'X' and a non-blank
    // package. Each pair takes one package name from the revenue table for `revenueID`; a name is
    // null when no revenue row matches.
    db::RowSet rs = d.query(
        QStringLiteral("SELECT (SELECT O.OTHERREVENUE FROM BUILD_FILE..TBCOOTHERREVENUE O WHERE O.OTHERSECTIONID = ? "
                       "AND O.OTHERREVENUEID = L.PackageID LIMIT 1) AS Package, L.RefNum FROM "
                       "(SELECT DISTINCT PackageID, RefNum FROM CLINICAL_AREA..tbCorvaneLogbook "
                       "WHERE IDNum = ? AND RecordStatus = 'X' AND COALESCE(PackageID, '') <> '') L"),
        {revenueID, idNum.trimmed()});
    std::vector<std::pair<QString, QString>> out;
    while (rs.next())
        out.emplace_back(rs.text(QStringLiteral("Package")), rs.text(QStringLiteral("RefNum")));
    return out;
}

namespace {
db::RowSet runPatientSearch(shell::AppState &app, const QString &procedure, const db::Params &args)
{
    // Both paths take the same procedure name and arguments.
    return app.PatientSearch ? app.PatientSearch->PatientClass().ExecuteCommand(procedure, args)
                             : app.db().call(procedure, args);
}
} // namespace

std::unique_ptr<db::PagedQuery> MasterSearchPages(db::Database &d, const QString &last, const QString &first,
                                                  const QString &middle, const QString &sex, const QString &hospNum,
                                                  const QString &birth)
{
    return db::masterSearchPages(d, last, first, middle, sex, hospNum, birth);
}

bool IsKnownLastName(shell::AppState &app, const QString &name)
{
    // A surname counts as known when the procedure returns at least one row.
    return runPatientSearch(app, QStringLiteral("Patient_Data..sp_Adm_ValidateLastName"), {name.trimmed()}).next();
}

bool HasOpenAdmission(db::Database &d, const QString &hospNum)
{
    // A null, blank or 1900-01-01 discharge date counts as not yet discharged.
    return d.query(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbPatient WHERE HospNum = ? "
                                  "AND IFNULL(DcrDate, '') IN ('', '1900-01-01', '1900-01-01 00:00:00') LIMIT 1"),
                   {hospNum.trimmed()})
        .next();
}

bool HasOpenVisit(db::Database &d, const QString &hospNum)
{
    return d.query(QStringLiteral("SELECT 1 FROM PATIENT_DATA..tbOutPatient WHERE HospNum = ? "
                                  "AND IFNULL(DcrDate, '') IN ('', '1900-01-01', '1900-01-01 00:00:00') LIMIT 1"),
                   {hospNum.trimmed()})
        .next();
}

QString UnpaidOldAccounts(db::Database &d, const QString &hospNum)
{
    db::RowSet rs = d.call(QStringLiteral("PATIENT_DATA..sp_Adm_ComputePatientsOldAccounts"), {hospNum});
    // With no row the answer is "", which callers read as nothing owed; otherwise the Amount
    // column is returned as its text.
    return rs.next() ? rs.text(QStringLiteral("Amount")) : QString();
}

db::RowSet PatientDetails(db::Database &d, const QString &hospNum)
{
    return d.call(QStringLiteral("HemoDialysis..sp_Adm_LoadPatient"), {hospNum});
}

bool HasHospitalCard(db::Database &d, const QString &hospNum)
{
    db::RowSet rs = d.query(
        QStringLiteral("SELECT IFNULL(CardNumber, '') AS CardNumber FROM PATIENT_DATA..tbMaster WHERE HospNum = ?"),
        {hospNum});
    // A missing master row, or a null or blank card number, counts as no card.
    return rs.next() && !rs.text(QStringLiteral("CardNumber")).trimmed().isEmpty();
}

} // namespace registration
