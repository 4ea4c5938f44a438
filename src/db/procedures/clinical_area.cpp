// The department's result areas: the interpretation templates' list; the components of a
// package.

#include "db/Database.h"
#include "db/procedures/Procedures.h"

namespace db {

namespace {

// The interpretation templates whose exam ID begins with the search text or whose description
// holds it (every template for a blank text), by exam ID: exam ID, description, code. The text
// is matched as written, letter case aside: "%" and "_" are plain characters.
RowSet getInterpretations(Database &d, const Params &args)
{
    const QString search = args.value(0).toString().trimmed().toUpper();
    return d.query(QStringLiteral("SELECT ExamID AS \"Exam ID\", IFNULL(Description, '') AS \"Description\", "
                                  "Code AS \"Code\" FROM CLINICAL_AREA..TBKVINTERPRETATION "
                                  "WHERE ? = '' OR instr(upper(ExamID), ?) = 1 "
                                  "OR instr(upper(IFNULL(Description, '')), ?) > 0 "
                                  "ORDER BY ExamID"),
                   {search, search, search});
}

// The components of a package (arguments: package code, 12, price class letter "I" or "O"), in
// the order the package was built. Ten columns: Tick ("1"), Code, Revenue, Description, Qty,
// Amt (the component's unit price), Location (the store of a stock component, "" for a
// service), Flag ("1": selected), Specimen and SectionID (both ""). A component without a price
// of its own in the package takes its item's: the selling price of the class for a stock item
// ("O" out-patient, otherwise in-patient), the regular rate for a service. A laboratory
// component ("LB") is a laboratory examination: its name and regular rate are the examination's.
// The second argument (12, the department's package group) chooses nothing here.
RowSet getADMPackageItems(Database &d, const Params &args)
{
    const QString package = args.value(0).toString().trimmed();
    // The price column is one of two fixed names, never the argument's text.
    const bool outPatient = args.value(2).toString().trimmed() == QLatin1String("O");
    const QString stockPrice = outPatient ? QStringLiteral("M.SellingPriceOut") : QStringLiteral("M.SellingPriceIn");
    return d.query(
        QStringLiteral(
            "SELECT '1' AS Tick, IFNULL(P.ItemID, '') AS Code, IFNULL(P.RevenueID, '') AS Revenue, "
            "CASE WHEN TRIM(IFNULL(P.LocationID, '')) <> '' "
            "THEN TRIM(IFNULL(M.ItemName, '') || ' ' || IFNULL(M.Description, '')) "
            "WHEN L.LabExamID IS NOT NULL THEN IFNULL(L.Description, '') "
            "ELSE IFNULL(O.OtherRevenue, '') END AS Description, "
            "IFNULL(P.Quantity, 0) AS Qty, "
            "COALESCE(P.Amount, CASE WHEN TRIM(IFNULL(P.LocationID, '')) <> '' THEN %1 "
            "WHEN L.LabExamID IS NOT NULL THEN L.RateA ELSE O.RateA END, 0) AS Amt, "
            "IFNULL(P.LocationID, '') AS Location, '1' AS Flag, '' AS Specimen, '' AS SectionID "
            "FROM BUILD_FILE..tbCoPackageItems P "
            "LEFT OUTER JOIN INVENTORY..tbInvMaster M ON M.ItemID = P.ItemID "
            "LEFT OUTER JOIN BUILD_FILE..tbCoOtherRevenue O ON O.OtherSectionID = P.RevenueID "
            "AND O.OtherRevenueID = P.ItemID "
            "LEFT OUTER JOIN BUILD_FILE..tbCoLabExam L ON P.RevenueID = 'LB' AND L.LabExamID = P.ItemID "
            "WHERE P.PackageID = ? ORDER BY P.ID")
            .arg(stockPrice),
        {package});
}

} // namespace

void registerClinicalAreaProcedures(Database &d)
{
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..KV_GetInterpretations"), getInterpretations);
    d.registerProcedure(QStringLiteral("CLINICAL_AREA..KVGet_ADMPackage_Items"), getADMPackageItems);
}

} // namespace db
