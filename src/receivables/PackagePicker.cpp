/*
 * Widget-free reads for the admission package picker: one stored-procedure call per list, a stock
 * check and a specimen query.
 */
#include "receivables/PackagePicker.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/PriceLookups.h"
#include "ui/Formats.h"

namespace receivables {

std::vector<QVariantList> AdmPackages(shell::AppState &app)
{
    // readAll fetches every row before returning.
    return app.db().call(QStringLiteral("STATION..sp_Get_AdmPackages"), {12}).readAll();
}

std::vector<QVariantList> AdmPackageItems(shell::AppState &app, const QString &packageCode)
{
    std::vector<QVariantList> rows =
        app.db().call(QStringLiteral("CLINICAL_AREA..KVGet_ADMPackage_Items"), {packageCode.trimmed(), 12, QStringLiteral("I")})
            .readAll();
    // Replaces the unit price at 5 with quantity × unit price, formatted: 3 at 150 gives 450. Rows
    // with five or fewer fields are left unchanged.
    for (QVariantList &row : rows)
        if (row.size() > 5)
            row[5] = ui::fmt::plain(row[4].toDouble() * row[5].toDouble());
    return rows;
}

bool IsOutOfStock(shell::AppState &app, const QString &department, const QString &itemCode)
{
    // The stock count is read only after LoadRevenueLocation succeeds, since it uses the
    // RevenueLocationID that the load sets.
    return shell::LoadRevenueLocation(app, department.trimmed()) &&
           shell::GetOnHand(app, app.RevenueLocationID, itemCode) < 1;
}

std::vector<Specimen> LabSpecimens(shell::AppState &app, const QString &labExamID)
{
    // The exam ID is bound as a query parameter.
    db::RowSet rs = app.db().query(
        QStringLiteral("SELECT IFNULL(A.SpecimenID, '47') AS SpecimenID, IFNULL(B.Description, 'NONE') AS Specimen "
                       "FROM BUILD_FILE..tbCoLabSpecimenExam A "
                       "LEFT OUTER JOIN BUILD_FILE..tbCoLabSpecimen B ON A.SpecimenID = B.SpecimenID "
                       "WHERE A.LabExamID = ? ORDER BY Specimen, A.ID"),
        {labExamID});
    std::vector<Specimen> specimens;
    while (rs.next())
        specimens.push_back({rs.text(QStringLiteral("SpecimenID")), rs.text(QStringLiteral("Specimen"))});
    return specimens;
}

} // namespace receivables
