// Procedures of the two reprint lists of the main window: the department's cases for the census
// charging report and the processed requests addressed to the department for their request form.
//
// Both search by a type code and a key: "A" the hospital number, "B" the admission number, each
// equal to the key; "C" the last name, beginning with the key, letter case aside. Any other type
// code, or an empty key, finds nothing. The key is compared as it comes: blanks around it count,
// and an apostrophe, "%" or "_" is a plain character (the comparisons use no pattern).

#include "db/Database.h"
#include "db/PatientLists.h"
#include "db/procedures/Procedures.h"

#include <algorithm>

namespace db {

namespace {

// The condition both searches share, on the columns of the hospital number, admission number and
// last name, and its value: only the type code's own comparison is written, so that an index on
// the compared column serves it. Another type code, or an empty key, finds nothing.
QString searchFilter(const Params &args, const QString &hospNum, const QString &idNum, const QString &lastName,
                     Params &values)
{
    const QString type = args.value(0).toString();
    const QString key = args.value(1).toString();
    if (key.isEmpty())
        return QStringLiteral("1 = 0");
    values << key;
    if (type == QLatin1String("A"))
        return hospNum + QStringLiteral(" = ?");
    if (type == QLatin1String("B"))
        return idNum + QStringLiteral(" = ?");
    if (type == QLatin1String("C"))
        return QStringLiteral("instr(upper(IFNULL(%1, '')), upper(?)) = 1").arg(lastName);
    values.removeLast();
    return QStringLiteral("1 = 0");
}

const QString kPatientName = QStringLiteral(
    "TRIM(IFNULL(M.LastName, '')) || ', ' || TRIM(IFNULL(M.FirstName, '')) || ' ' || TRIM(IFNULL(M.MiddleName, ''))");

// The columns of a processed request (C) and its patient (M), as both request searches show them.
const QString kRequestColumns = QStringLiteral(
    "%1 AS \"Patient Name\", IFNULL(C.HospNum, '') AS \"Hosp. #\", "
    "IFNULL(C.IDNum, '') AS \"ID #\", IFNULL(C.RequestDate, '') AS \"Request Date\", "
    "IFNULL(C.ItemID, '') AS \"Item ID\", IFNULL(C.Description, '') AS \"Description\", "
    "IFNULL(C.Remarks, '') AS \"Remarks\", IFNULL(C.RequestBy, '') AS \"Requested By\", "
    "IFNULL(C.ReferenceNum, '') AS \"Ref. #\", IFNULL(C.StationID, '') AS \"Station\", "
    "C.RequestNum AS \"Request No.\"").arg(kPatientName);

// The department's cases: one row per admission and case reference number of its active package
// charges, by patient, date, case and admission (a missing name or date first, on both back
// ends). Six columns: patient name, hospital number, admission number, the case's first charge
// date, its package (the name in the price list, else the code) and the case reference number.
// Arguments: type code, key.
RowSet searchCases(Database &d, const Params &args)
{
    Params values;
    const QString filter =
        searchFilter(args, QStringLiteral("L.HospNum"), QStringLiteral("L.IDNum"), QStringLiteral("M.LastName"), values);
    return d.query(
        QStringLiteral("SELECT %1 AS \"Patient Name\", L.HospNum AS \"Hospital No.\", L.IDNum AS \"ID. No\", "
                       "MIN(L.TransDate) AS \"Transaction Date\", "
                       "COALESCE(MAX(O.OtherRevenue), MAX(L.PackageID)) AS \"Package\", L.RefNum AS \"Ref. No\" "
                       "FROM CLINICAL_AREA..tbCorvaneLogbook L "
                       "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = L.HospNum "
                       "LEFT JOIN BUILD_FILE..tbCoOtherRevenue O ON O.OtherSectionID = L.RevenueID "
                       "AND O.OtherRevenueID = L.PackageID "
                       "WHERE L.RecordStatus = 'X' AND IFNULL(L.PackageID, '') <> '' AND IFNULL(L.RefNum, '') <> '' "
                       "AND %2 "
                       "GROUP BY L.HospNum, L.IDNum, L.RefNum, M.LastName, M.FirstName, M.MiddleName "
                       "ORDER BY M.LastName NULLS FIRST, M.FirstName NULLS FIRST, L.HospNum, "
                       "MIN(L.TransDate) NULLS FIRST, L.RefNum, L.IDNum")
            .arg(kPatientName, filter),
        values);
}

// The processed requests addressed to a revenue code, newest first (one without a date last, on
// both back ends). Eleven columns: patient name, hospital number, admission number, request date,
// item code, description, remarks, requesting nurse, the charge slip that charged it, the
// requesting station and the request number. Arguments: type code, key, revenue code.
RowSet searchRequests(Database &d, const Params &args)
{
    Params values{args.value(2).toString().trimmed()};
    const QString filter =
        searchFilter(args, QStringLiteral("C.HospNum"), QStringLiteral("C.IDNum"), QStringLiteral("M.LastName"), values);
    return d.query(
        QStringLiteral("SELECT %1 FROM STATION..tbNurseCommunicationFile C "
                       "LEFT JOIN PATIENT_DATA..tbMaster M ON M.HospNum = C.HospNum "
                       "WHERE C.RevenueID = ? AND C.RecordStatus = 'X' AND %2 "
                       "ORDER BY C.RequestDate DESC NULLS LAST, C.RequestNum")
            .arg(kRequestColumns, filter),
        values);
}

// The stored last names that can start with `key`, letter case aside: the key in capitals up to
// the key in small letters followed by the highest character (capitals sort before small
// letters). Empty when the key holds a letter outside ASCII, whose cases may sort otherwise.
QStringList nameRange(const QString &key)
{
    for (QChar c : key)
        if (c.unicode() > 0x7f)
            return {};
    return {key.toUpper(), key.toLower() + QChar(0xFFFF)};
}

// Whether the names starting with `key` are exactly a range of the master's search index (the
// names in capitals without the blanks around them) less the names starting with a blank: for a
// key in ASCII without blanks around it.
bool exactRange(const QString &key) { return !nameRange(key).isEmpty() && key.trimmed() == key; }

// The condition on M.LastName of a search by a last name's start, and its values. Where the key
// allows (exactRange), the range of the search index: it is exact, and the server estimates it
// from the index's statistics, as it cannot a comparison of the names' capitals (a reading along
// the names reads the ranges of the names as stored instead, storedNameStarts, with this condition
// only when they hold other names too). Otherwise the names' range (a key in ASCII) and the
// comparison itself.
QString nameCondition(const QString &key, Params &values)
{
    if (exactRange(key)) {
        values << key.toUpper() << key.toUpper() + QChar(0xFFFF);
        return QStringLiteral("UPPER(TRIM(M.LastName)) >= ? AND UPPER(TRIM(M.LastName)) < ? "
                              "AND substr(M.LastName, 1, 1) <> ' '");
    }
    QStringList where;
    const QStringList range = nameRange(key);
    if (!range.isEmpty()) {
        where << QStringLiteral("M.LastName >= ? AND M.LastName < ?");
        values << range[0] << range[1];
    }
    where << QStringLiteral("instr(upper(IFNULL(M.LastName, '')), upper(?)) = 1");
    values << key;
    return where.join(QStringLiteral(" AND "));
}

// The condition of one range of the names as stored (storedNameStarts).
const QString kStoredNameRange = QStringLiteral("M.LastName >= ? AND M.LastName < ?");

// Past this many ways of writing a key's letters among the stored names, one range from the first
// to the last holds them.
constexpr qsizetype kMostNameStarts = 16;

// The ranges of the names as stored that hold every name starting with `key` (a key where
// exactRange holds), in ascending order: one per way the stored names write the key's letters
// (in capitals, in small letters, mixed). A reading along the names then reads those names only,
// not every name that sorts between the key in capitals and the key in small letters.
// When no stored name starts with the key's capitals up to one of its letters and that letter
// small, the names are written in capitals: one statement (a seek of the name index per letter)
// tells so. Otherwise the ways are found a letter at a time, each way's two continuations looked
// for by a seek.
// `exact` tells whether the ranges hold only names starting with the key (not so for the one range
// past kMostNameStarts ways).
std::vector<Params> storedNameStarts(Database &d, const QString &key, bool &exact)
{
    exact = true;
    const QString capitals = key.toUpper();
    const auto range = [](const QString &start) { return Params{start, start + QChar(0xFFFF)}; };
    const QString seek = QStringLiteral("EXISTS (SELECT 1 FROM PATIENT_DATA..tbMaster M WHERE ") + kStoredNameRange +
                         QLatin1Char(')');
    QStringList seeks;
    Params values;
    for (qsizetype i = 0; i < key.size(); ++i)
        if (key[i].isLetter()) {
            seeks << seek;
            values += range(capitals.left(i) + key[i].toLower());
        }
    // Each seek in a subquery of its own, which the server plans as a seek of the index.
    if (seeks.isEmpty() || !d.query(QStringLiteral("SELECT 1 WHERE ") + seeks.join(QStringLiteral(" OR ")), values).next())
        return {range(capitals)};
    QStringList starts{QString()};
    for (qsizetype i = 0; i < key.size() && !starts.isEmpty(); ++i) {
        QStringList longer;
        for (const QString &start : std::as_const(starts)) {
            longer << start + key[i].toUpper();
            if (key[i].isLetter())
                longer << start + key[i].toLower();
        }
        if (!key[i].isLetter()) {
            starts = longer;
            continue;
        }
        QStringList found;
        Params seekValues;
        for (const QString &start : std::as_const(longer)) {
            found << QStringLiteral("CASE WHEN ") + seek + QStringLiteral(" THEN 1 ELSE 0 END");
            seekValues += range(start);
        }
        RowSet rs = d.query(QStringLiteral("SELECT ") + found.join(QStringLiteral(", ")), seekValues);
        rs.next();
        starts.clear();
        for (qsizetype j = 0; j < longer.size(); ++j)
            if (rs.value(int(j)).toInt() == 1)
                starts << longer[j];
        if (starts.size() > kMostNameStarts) {
            exact = false;
            std::sort(starts.begin(), starts.end());
            return {Params{starts.first(), key.toLower() + QChar(0xFFFF)}};
        }
    }
    if (starts.isEmpty()) // no stored name starts so: the list is empty
        return {range(capitals)};
    // Starts of one length: their ranges are apart, in the starts' order.
    std::sort(starts.begin(), starts.end());
    std::vector<Params> ranges;
    for (const QString &start : std::as_const(starts))
        ranges.push_back(range(start));
    return ranges;
}

// Whether few patients' names start with `key` (counted along the search index's range, which
// holds them all): then a list starts from them and sorts their rows, rather than reading the
// department's rows for the few that are theirs, or every name in the wider range of the names
// as stored.
bool fewNamed(Database &d, const QString &key, int few)
{
    return exactRange(key) &&
           hasAtMost(d, QStringLiteral("PATIENT_DATA..tbMaster M"),
                     QStringLiteral("UPPER(TRIM(M.LastName)) >= ? AND UPPER(TRIM(M.LastName)) < ?"),
                     {key.toUpper(), key.toUpper() + QChar(0xFFFF)}, few);
}

} // namespace

// A case is its first active package charge (the earliest, then the first entered), which
// carries the case's first date; its package is looked up for that case alone. The cases are
// read starting from the department's cases when they are few; else from the patients whose
// names start with the key, when few; else along the patients' names (the master's name index,
// the list's order), each with its cases through the logbook's patient index.
std::unique_ptr<PagedQuery> reprintCaseNamePages(Database &d, const QString &key, int fewRows, int fewNamedPatients)
{
    const QString activeCase = QStringLiteral(
        "%1.HospNum = L.HospNum AND %1.IDNum = L.IDNum AND %1.RefNum = L.RefNum AND %1.RecordStatus = 'X' "
        "AND IFNULL(%1.PackageID, '') <> ''");
    const QString caseCharge =
        QStringLiteral("L.RecordStatus = 'X' AND IFNULL(L.PackageID, '') <> '' AND IFNULL(L.RefNum, '') <> ''");
    const bool fromCases = hasAtMost(d, QStringLiteral("CLINICAL_AREA..tbCorvaneLogbook L"), caseCharge, {}, fewRows);
    const bool fromNamed = !fromCases && fewNamed(d, key, fewNamedPatients);
    const bool alongNames = !fromCases && !fromNamed;
    // Along the names, the ways the stored names write the key are the list's ranges; when they
    // hold only names starting with the key, no comparison of the names is needed (and the
    // server, which would take it for a further condition, misjudges the rows of the range).
    std::vector<PagedQuery::Range> ranges;
    bool exact = false;
    if (alongNames && exactRange(key))
        for (const Params &range : storedNameStarts(d, key, exact))
            ranges.push_back({range[0], range[1]});
    Params values;
    QString where = QStringLiteral("L.HospNum = M.HospNum AND ") + caseCharge;
    if (!exact)
        where += QStringLiteral(" AND ") + nameCondition(key, values);
    where += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM CLINICAL_AREA..tbCorvaneLogbook E WHERE ") +
             activeCase.arg(QStringLiteral("E")) +
             QStringLiteral(" AND ((E.TransDate IS NOT NULL AND (L.TransDate IS NULL OR E.TransDate < L.TransDate)) "
                            "OR (IFNULL(E.TransDate, '') = IFNULL(L.TransDate, '') AND E.SequenceNo < L.SequenceNo)))");
    auto pages = std::make_unique<PagedQuery>(
        d,
        QStringLiteral("%1 AS \"Patient Name\", L.HospNum AS \"Hospital No.\", L.IDNum AS \"ID. No\", "
                       "L.TransDate AS \"Transaction Date\", "
                       "(SELECT COALESCE(MAX(O.OtherRevenue), MAX(P.PackageID)) FROM CLINICAL_AREA..tbCorvaneLogbook P "
                       "LEFT JOIN BUILD_FILE..tbCoOtherRevenue O ON O.OtherSectionID = P.RevenueID "
                       "AND O.OtherRevenueID = P.PackageID WHERE %2) AS \"Package\", L.RefNum AS \"Ref. No\"")
            .arg(kPatientName, activeCase.arg(QStringLiteral("P"))),
        // CROSS JOIN keeps the tables in the order written.
        fromCases ? QStringLiteral("CLINICAL_AREA..tbCorvaneLogbook L CROSS JOIN PATIENT_DATA..tbMaster M")
                  : QStringLiteral("PATIENT_DATA..tbMaster M CROSS JOIN CLINICAL_AREA..tbCorvaneLogbook L"),
        where, values,
        QStringList{QStringLiteral("M.LastName"), QStringLiteral("M.FirstName"), QStringLiteral("L.HospNum"),
                    QStringLiteral("L.TransDate"), QStringLiteral("L.RefNum"), QStringLiteral("L.IDNum")});
    // Along the names (the name index's first two columns are the first keys), a page goes on from
    // where the last one ended.
    pages->setSorted(!alongNames);
    pages->setIndexKeys(2);
    pages->setRanges(std::move(ranges));
    return pages;
}

// The requests are read along the department's processed requests, newest first (their index),
// each checked against its patient's name; but when few patients' names start with the key (and
// the department's requests are not few), from those patients' requests, sorted.
std::unique_ptr<PagedQuery> reprintRequestNamePages(Database &d, const QString &key, const QString &revenueId,
                                                    int fewRows, int fewNamedPatients)
{
    const QString processed = QStringLiteral("C.RevenueID = ? AND C.RecordStatus = 'X'");
    const Params department{revenueId.trimmed()};
    const bool fromNamed =
        !hasAtMost(d, QStringLiteral("STATION..tbNurseCommunicationFile C"), processed, department, fewRows) &&
        fewNamed(d, key, fewNamedPatients);
    Params values = department;
    const QString where = processed + QStringLiteral(" AND M.HospNum = C.HospNum AND ") +
                          nameCondition(key, values);
    auto pages = std::make_unique<PagedQuery>(
        d,
        kRequestColumns,
        fromNamed ? QStringLiteral("PATIENT_DATA..tbMaster M CROSS JOIN STATION..tbNurseCommunicationFile C")
                  : QStringLiteral("STATION..tbNurseCommunicationFile C CROSS JOIN PATIENT_DATA..tbMaster M"),
        where, values, QStringList{QStringLiteral("IFNULL(C.RequestDate, '') DESC"), QStringLiteral("C.RequestNum")});
    // From the named patients the requests are sorted (every page); along the department's
    // requests both keys are the reprint index's columns, so a page goes on from where the last
    // one ended.
    pages->setSorted(fromNamed);
    pages->setIndexKeys(2);
    return pages;
}

void registerReprintListProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..KVSearchCases"), searchCases);
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..KVSearchRequest"), searchRequests);
}

} // namespace db
