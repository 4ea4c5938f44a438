// The stock items of a cash assessment's packages without widgets: which rows a save posts (the
// packages still on the assessment), what each posted row holds, the reversal's negated
// quantities, and a failing row that leaves none of the posting behind.

#include "assessments/AssessmentPackages.h"
#include "support/Fixture.h"

#include <QTest>

using namespace testing_support;
using charging::PackageItemRows;

namespace {

// The demo package KCDES01 (two stocked items) and KCPTCA01 (two), as the hidden grid holds them.
PackageItemRows twoPackages(Fixture &f)
{
    // The helper starts from an empty grid, which holds one blank row, and adds each package's
    // stocked items in turn, so the order compared later is KCDES01's SUP005, SUP004, then
    // KCPTCA01's SUP001, MED001.
    PackageItemRows rows = charging::emptyPackageItems();
    charging::Check_If_Package(f.db(), QStringLiteral("KC"), QStringLiteral("KCDES01"), rows);
    charging::Check_If_Package(f.db(), QStringLiteral("KC"), QStringLiteral("KCPTCA01"), rows);
    return rows;
}

// PkgItemID is a column number counted from 1, hence the minus one; value() gives an empty string
// for a row too short to hold it.
QString itemsOf(const PackageItemRows &rows)
{
    QStringList out;
    for (const QStringList &r : rows)
        out << r.value(charging::PkgItemID - 1);
    return out.join(QLatin1Char(','));
}

assessments::PackagePosting posting(Fixture &f, const QString &number)
{
    // The save test reads these back in this order: hospital number, admission, patient, the
    // fixture's clock, the assessment number, then the user.
    return {QStringLiteral("000103"), QStringLiteral("2026-001203"), QStringLiteral("REYES, ANA"), f.now, number,
            QStringLiteral("NURSE01")};
}

// The posted rows of a number: "item:quantity:department:package" joined by ",", in order.
QString posted(Fixture &f, const QString &number)
{
    db::RowSet rs = f.db().query(QStringLiteral("SELECT ItemID, Quantity, RevenueID, PackageID FROM "
                                                "STATION..tbKVAssessmentPackageItems WHERE AssessNum = ? ORDER BY ID"),
                                 {number});
    QStringList out;
    while (rs.next())
        out << QStringLiteral("%1:%2:%3:%4").arg(rs.text("ItemID")).arg(rs.value("Quantity").toDouble())
                   .arg(rs.text("RevenueID"), rs.text("PackageID"));
    return out.join(QLatin1Char(','));
}

} // namespace

class TestAssessmentPackages : public QObject {
    Q_OBJECT
private slots:
    void rowsOfPackages_data()
    {
        QTest::addColumn<QStringList>("packages");
        QTest::addColumn<QString>("kept");
        // packages are the codes on the assessment, and kept is the item list that survives. In
        // the second row, " KCPTCA01 " still matches after trimming, while KCDES01 is no longer on
        // the assessment, so its two items drop.
        QTest::newRow("both on the assessment") << QStringList{"KCDES01", "KCPTCA01"}
                                                << "SUP005,SUP004,SUP001,MED001";
        QTest::newRow("the second only, codes trimmed") << QStringList{" KCPTCA01 ", "KV001"} << "SUP001,MED001";
        QTest::newRow("none left on it") << QStringList{"KV001", ""} << "";
    }
    void rowsOfPackages()
    {
        QFETCH(QStringList, packages);
        QFETCH(QString, kept);
        Fixture f;
        // Each data row gets a fresh fixture, so no posting from an earlier row shows up here.
        QCOMPARE(itemsOf(assessments::RowsOfPackages(twoPackages(f), packages)), kept);
        // The blank row of an empty grid is never posted.
        QVERIFY(assessments::RowsOfPackages(charging::emptyPackageItems(), {QString()}).empty());
    }

    void savePostsEveryRowAtNoAmount()
    {
        Fixture f;
        // The 4 returned is the number of rows posted: both items of each package, each at its own
        // quantity.
        QCOMPARE(assessments::Save_PackageItems(f.db(), posting(f, "KV0000042"), twoPackages(f)), 4);
        QCOMPARE(posted(f, "KV0000042"), QStringLiteral("SUP005:1:KS:KCDES01,SUP004:1:KS:KCDES01,"
                                                        "SUP001:1:KS:KCPTCA01,MED001:2:KM:KCPTCA01"));
        db::RowSet rs = f.db().query(QStringLiteral("SELECT HospNum, IDNum, PatientName, TransDate, Amount, UserID "
                                                    "FROM STATION..tbKVAssessmentPackageItems WHERE AssessNum = ?"),
                                     {QStringLiteral("KV0000042")});
        QVERIFY(rs.next());
        QCOMPARE(rs.text("HospNum"), QStringLiteral("000103"));
        QCOMPARE(rs.text("IDNum"), QStringLiteral("2026-001203"));
        QCOMPARE(rs.text("PatientName"), QStringLiteral("REYES, ANA"));
        QCOMPARE(rs.text("TransDate"), QStringLiteral("2026-12-14 10:00:00"));
        QCOMPARE(rs.value("Amount").toDouble(), 0.0);
        QCOMPARE(rs.text("UserID"), QStringLiteral("NURSE01"));
    }

    void cancelPostsTheQuantitiesNegated()
    {
        Fixture f;
        PackageItemRows rows = charging::emptyPackageItems();
        charging::Check_If_Package(f.db(), QStringLiteral("KC"), QStringLiteral("KCPTCA01"), rows);
        // Only KCPTCA01 is loaded here, so two rows go out, each with its quantity negated,
        // MED001's 2 becoming -2.
        QCOMPARE(assessments::Cancel_PackageItems(f.db(), posting(f, "REF-9"), rows), 2);
        QCOMPARE(posted(f, "REF-9"), QStringLiteral("SUP001:-1:KS:KCPTCA01,MED001:-2:KM:KCPTCA01"));
    }

    void aFailingRowLeavesNothingPosted()
    {
        Fixture f;
        int inserts = 0;
        // The observer throws on the third INSERT, after two rows' inserts have already run. The
        // empty result below therefore shows those two were taken back with the failure.
        f.db().setStatementObserver([&inserts](const QString &sql, const db::Params &) {
            if (sql.contains(QLatin1String("INSERT INTO")) && ++inserts == 3)
                throw db::DbError(QStringLiteral("disk full"));
        });
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 assessments::Save_PackageItems(f.db(), posting(f, "KV0000043"), twoPackages(f)));
        // The lambda holds inserts by reference, so it is removed while that local still lives.
        f.db().setStatementObserver({});
        QCOMPARE(posted(f, "KV0000043"), QString());
    }
};

// QTEST_MAIN supplies main(), and the moc include is needed because the Q_OBJECT class sits in
// this .cpp.
QTEST_MAIN(TestAssessmentPackages)
#include "tst_assessment_packages.moc"
