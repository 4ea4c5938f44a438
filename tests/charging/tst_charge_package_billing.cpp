// Package billing inside the charging save: the department's log book line of each component,
// the replaced codes, one bill line, master row and print line per package; and the charge
// slip printed after the save from its own print lines.

#include "charging/ChargeSave.h"
#include "charging/ChargingTestSupport.h"
#include "components/Dernival/clsCodeSearch.h"
#include "components/Farvique/clsDrug.h"
#include "db/demo/DemoData.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "ui/EntryGrid.h"
#include "ui/report/ReportDocument.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;
using charging_testing::firstRow;

namespace {

// Package code set on every component line and expected as the item of the bill, print and master
// rows.
const QString kPackage = QStringLiteral("KV008"); // the coronary angiogram package

// Builds a complete KV line described as "COMPONENT <code>" at 100, then marks it as part of the
// package: package code, the package rate as text, package quantity 1 and the code the package
// lists for this component.
charging::ChargeLine component(const QString &code, const QString &packageItem, const QString &rate)
{
    charging::ChargeLine l = charging_testing::completeLine(QStringLiteral("KV"), code,
                                                            QStringLiteral("COMPONENT ") + code, QStringLiteral("100"));
    l.unitPrice = QStringLiteral("100");
    l.packageCode = kPackage;
    l.packageRate = rate;
    l.packageQuantity = QStringLiteral("1");
    l.packageItemCode = packageItem;
    return l;
}

// Five components KV001 to KV005, each listed under its own code, except the fourth (index 3,
// KV004), which is listed under KV006. That single mismatch is why exactly one replaced-item row
// is expected.
charging::ChargeSlipEntry packageEntry(const QString &hospNum, const QString &idNum, const QString &rate)
{
    charging::ChargeSlipEntry e = charging_testing::slipEntry(hospNum, idNum);
    // Five components; the fourth charged under another code than the package's own.
    for (const char *code : {"KV001", "KV002", "KV003", "KV004", "KV005"})
        e.lines.push_back(component(QString::fromLatin1(code), QString::fromLatin1(code), rate));
    e.lines[3].packageItemCode = QStringLiteral("KV006");
    return e;
}

// Reads the first column of the query's first row as an int; used here for COUNT(*) queries.
int count(db::Database &d, const QString &sql, const QVariantList &params)
{
    return d.scalar(sql, params).toInt();
}


// The demo's package has a result form; without one it is billed the same, with no master row.
void setExamForm(db::Database &d, bool examForm)
{
    // With examForm true the demo data is left as it is. With false, the package's row in
    // tbKVExamFormTypes is deleted, so the save writes no master row.
    if (!examForm)
        d.execute(QStringLiteral("DELETE FROM STATION..tbKVExamFormTypes WHERE ItemID = ?"), {kPackage});
}

} // namespace

// Checks package billing through SaveChargeSlip and the slip printed from its print lines, against
// the fixture's database.
class TestPackageBilling : public QObject {
    Q_OBJECT
private slots:
    // A number ending in B, in either case and after trimming, is a visit ("O"). A B anywhere else
    // leaves it an admission ("I").
    void visitNumbers_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("type");
        QTest::newRow("admission") << "2026-001202" << "I";
        QTest::newRow("visit") << "2872B" << "O";
        QTest::newRow("visit typed in lower case, blanks around") << " 2872b " << "O";
        QTest::newRow("B inside the number only") << "B2872" << "I";
    }
    // PatientTypeOf and IsVisitNumber must agree: IsVisitNumber is true exactly when the type is
    // "O".
    void visitNumbers()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, type);
        QCOMPARE(charging::PatientTypeOf(idNum), type);
        QCOMPARE(charging::IsVisitNumber(idNum), type == QLatin1String("O"));
    }

    // Rates are shown with at most two decimals, trailing zeros and decimal point dropped and no
    // thousands grouping: "62000.00" becomes "62000" and "1234.567" becomes "1234.57".
    void packagePrice_data()
    {
        QTest::addColumn<QStringList>("rates"); // column 16 of the rows; "-" marks a row of no package
        QTest::addColumn<QString>("price");
        QTest::newRow("trailing zero dropped") << QStringList{"2.50"} << "2.5";
        QTest::newRow("rounded to two decimals") << QStringList{"1234.567"} << "1234.57";
        QTest::newRow("no grouping") << QStringList{"62000.00"} << "62000";
        QTest::newRow("zero") << QStringList{"0"} << "0";
        QTest::newRow("first package row's rate") << QStringList{"-", "300", "400"} << "300";
        QTest::newRow("no package row") << QStringList{"-"} << "0";
    }
    // Each rate becomes one component line. PackagePriceText takes the rate of the first line that
    // still has a package code, so {"-", "300", "400"} gives "300", and with no such line it gives
    // "0".
    void packagePrice()
    {
        QFETCH(QStringList, rates);
        QFETCH(QString, price);
        std::vector<charging::ChargeLine> lines;
        for (const QString &rate : rates) {
            charging::ChargeLine l = component(QStringLiteral("KV001"), QStringLiteral("KV001"), rate);
            // Clearing the package code is what makes a "-" row count as a line of no package.
            if (rate == QLatin1String("-"))
                l.packageCode.clear();
            lines.push_back(l);
        }
        QCOMPARE(charging::PackagePriceText(lines), price);
    }

    // Five components: five log-book lines, one replaced code, and the package billed once
    // (bill line in the table of the kind of number, print line, master row only with a form).
    void packageBilledOnce_data()
    {
        // "bill" names the table the package's bill line must land in. "patientClass" is the
        // PatientType expected on the master row; it is empty on the row without a result form
        // because no master row is read there.
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("examForm");
        QTest::addColumn<QString>("bill");
        QTest::addColumn<QString>("patientClass");
        QTest::newRow("admission, package with a result form")
            << "000102" << "2026-001202" << true << "BILLING..tbBillDailyBill" << "I";
        // The lower-case b still makes a visit, so the bill goes to the out-patient table.
        QTest::newRow("visit ending in b, no result form")
            << "000108" << "2872b" << false << "BILLING..tbBillOPDailyOut" << "";
        QTest::newRow("visit ending in b, result form") << "000108" << "2872b" << true << "BILLING..tbBillOPDailyOut"
                                                        << "O";
    }
    void packageBilledOnce()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(bool, examForm);
        QFETCH(QString, bill);
        QFETCH(QString, patientClass);
        Fixture f;
        db::Database &d = f.db();
        // Drops the result form before the save for the rows that have none.
        setExamForm(d, examForm);
        // The rate "2.50" becomes a package price of 2.5 in the log book, the bill line, the print
        // line and the master row.
        const QString r = charging::SaveChargeSlip(*f.app, packageEntry(hospNum, idNum, QStringLiteral("2.50")));
        QVERIFY(!r.isEmpty());

        // One log-book line per component, five in all, though the package is billed once.
        QCOMPARE(count(d, "SELECT COUNT(*) FROM CLINICAL_AREA..tbCorvaneLogbook WHERE RefNum = ?", {r}), 5);
        // KV004, the component listed under KV006, is logged under its own item code, with package
        // KV008, package price 2.5 and unit price 100.
        QCOMPARE(firstRow(d,
                     "SELECT IDNum, ItemID, Quantity, Amount, RevenueID, UserID, PackagePrice, RateLetter, RecordStatus, "
                     "PackageID, UnitPrice, PackageQuantity, TransDate FROM CLINICAL_AREA..tbCorvaneLogbook "
                     "WHERE RefNum = ? AND ItemID = 'KV004'",
                     {r}),
                 idNum + QStringLiteral("|KV004|1|100|KV|ADMIN|2.5|R|X|KV008|100|1|2026-12-14 10:00:00"));
        // Only one component's charged code differs from the code the package lists for it, so
        // only one replaced-item row is written.
        QCOMPARE(count(d, "SELECT COUNT(*) FROM CLINICAL_AREA..tbCorvaneReplacedItems WHERE RefNum = ?", {r}), 1);
        // The replaced row links the package (KV008), the package's listed item (KV006) and the
        // item actually charged (KV004).
        QCOMPARE(firstRow(d, "SELECT IDNum, PackageID, PackageItemID, ItemID FROM CLINICAL_AREA..tbCorvaneReplacedItems "
                        "WHERE RefNum = ?",
                     {r}),
                 idNum + QStringLiteral("|KV008|KV006|KV004"));

        // One bill line for the package, none in the other table.
        const QString other = bill.endsWith(QLatin1String("DailyBill")) ? QStringLiteral("BILLING..tbBillOPDailyOut")
                                                                         : QStringLiteral("BILLING..tbBillDailyBill");
        // One bill line in the table for this kind of number. It carries the package code as its
        // item and the package price as its amount, not one line per component.
        QCOMPARE(count(d, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Refnum = ?").arg(bill), {r}), 1);
        QCOMPARE(count(d, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Refnum = ?").arg(other), {r}), 0);
        QCOMPARE(firstRow(d,
                     QStringLiteral("SELECT IDNum, RevenueID, DrCr, ItemID, Quantity, Amount, UserID, RoomID, "
                                    "RequestDocID, DoctorName FROM %1 WHERE Refnum = ?")
                         .arg(bill),
                     {r}),
                 idNum + QStringLiteral("|KV|D|KV008|1|2.5|ADMIN|W101|1001|REYES ,ANTONIO"));
        // Only the out-patient table carries the hospital number, so it is checked there alone.
        if (bill.endsWith(QLatin1String("OPDailyOut")))
            QCOMPARE(firstRow(d, "SELECT HospNum FROM BILLING..tbBillOPDailyOut WHERE Refnum = ?", {r}), hospNum);

        // One print line at the package price.
        db::RowSet lines = charging::ChargeSlipPrintLines(*f.app, r);
        QVERIFY(lines.next());
        QCOMPARE(QStringList({lines.text("ItemID"), lines.text("Amount"), lines.text("Quantity"),
                              lines.text("RevenueID"), lines.text("Description")}),
                 QStringList({"KV008", "2.5", "1", "KV", "CORONARY ANGIOGRAM PACKAGE"}));
        // No second print line: the components are not printed one by one.
        QVERIFY(!lines.next());

        // A master row is written only when the package has a result form.
        const int masters = count(d, "SELECT COUNT(*) FROM CLINICAL_AREA..tbCorvaneMaster WHERE RefNum = ?", {r});
        QCOMPARE(masters, examForm ? 1 : 0);
        // PatientType follows the kind of number: "I" for the admission, "O" for the visit.
        if (examForm)
            QCOMPARE(firstRow(d,
                         "SELECT HospNum, IDNum, ItemID, Amount, RequestDate, DoctorID, RequestStatus, PatientType, "
                         "UserID, Quantity, Description, RevenueID FROM CLINICAL_AREA..tbCorvaneMaster WHERE RefNum = ?",
                         {r}),
                     QStringList({hospNum, idNum, "KV008", "2.5", "2026-12-14 10:00:00", "1001", "X", patientClass,
                                  "ADMIN", "1", "CORONARY ANGIOGRAM PACKAGE", "KV"})
                         .join('|'));
    }

    // A package without a request number gets one from the station's request counter: two
    // saves never share one, and the number is not one a station request already holds.
    void masterRowsGetTheirOwnRequestNumbers()
    {
        // Two saves of the same entry must each draw a fresh request number for their master row.
        Fixture f;
        db::Database &d = f.db();
        // The counter's next value, padded to seven digits after "KV-" (a maximum of 41 would give
        // "KV-0000042"), is planted as an existing station request, so the save has to skip past
        // it.
        const QString taken = QStringLiteral("KV-%1").arg(
            d.scalar("SELECT IFNULL(MAX(RequestNum), 0) + 1 FROM STATION..tbNurseRequestCounter").toInt(), 7, 10,
            QLatin1Char('0'));
        d.execute("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum) VALUES (?, '2026-001202')",
                  {taken});
        // Each save gets its own slip reference, so a and b are read from different master rows.
        const charging::ChargeSlipEntry e = packageEntry("000102", "2026-001202", "62000");
        const QString first = charging::SaveChargeSlip(*f.app, e);
        const QString second = charging::SaveChargeSlip(*f.app, e);
        const QString a = firstRow(d, "SELECT RequestNum FROM CLINICAL_AREA..tbCorvaneMaster WHERE RefNum = ?", {first});
        const QString b = firstRow(d, "SELECT RequestNum FROM CLINICAL_AREA..tbCorvaneMaster WHERE RefNum = ?", {second});
        QVERIFY(a.startsWith(QLatin1String("KV-")));
        QVERIFY(b.startsWith(QLatin1String("KV-")));
        QVERIFY(a != b);
        QVERIFY(a != taken && b != taken);
    }

    // A write failing at the package's master row takes back the whole save, the log book and
    // the bill line included.
    void failureAtThePackageLeavesNothing()
    {
        // A failure injected at the master-row insert must roll back every earlier write of the
        // same save.
        Fixture f;
        db::Database &d = f.db();
        // r is the reference built from the slip counter's value before the save. The checks below
        // expect nothing written under it.
        const int counter = d.scalar("SELECT ChargeSlip FROM STATION..tbKVChargeSlip").toInt();
        const QString r = charging::ChargeSlipReference(counter);
        // The master-row insert is the one made to fail. The demo package has a result form, so
        // the save does reach that insert.
        injectWriteFailure(d, "BEFORE INSERT", "CLINICAL_AREA..tbCorvaneMaster", "disk full");
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 charging::SaveChargeSlip(*f.app, packageEntry("000102", "2026-001202", "62000")));
        // The injected failure is cleared before the checks below run.
        removeWriteFailure(d);
        // The counter keeps its old value, so the counter's increment was rolled back with the
        // rest.
        QCOMPARE(d.scalar("SELECT ChargeSlip FROM STATION..tbKVChargeSlip").toInt(), counter);
        QCOMPARE(count(d, "SELECT COUNT(*) FROM CLINICAL_AREA..tbCorvaneLogbook WHERE RefNum = ?", {r}), 0);
        QCOMPARE(count(d, "SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE Refnum = ?", {r}), 0);
        QCOMPARE(count(d, "SELECT COUNT(*) FROM STATION..tbKVChargePrint WHERE ChargeSlipNo = ?", {r}), 0);
    }

    // The slip report lists the print lines of its own reference only, never another
    // station's; without print lines (a reprint) it lists the slip's bill lines.
    void slipListsItsOwnPrintLines()
    {
        Fixture f;
        db::Database &d = f.db();
        // Two references built from different counter values stand for two stations' slips.
        const QString mine = charging::ChargeSlipReference(7001), theirs = charging::ChargeSlipReference(7002);
        // Print line arguments: item, amount, quantity, department, description and the slip
        // reference.
        d.call("STATION..sp_KV_SaveChargePrint", {"KV008", "62000", "1", "KV", "MY PACKAGE LINE", mine});
        d.call("STATION..sp_KV_SaveChargePrint", {"MED003", "2450", "1", "KM", "OTHER STATION LINE", theirs});
        // A bill line under mine only, for the report to fall back on once mine's print lines are
        // gone.
        d.execute("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, Quantity, Refnum, "
                  "Amount) VALUES ('2026-001202', '2026-12-14 10:00:00', 'KV', 'D', 'KV001', 1, ?, 18000)",
                  {mine});
        // Opens the slip report with the reference as its one parameter and renders it as plain
        // text against the database at the fixture's time.
        auto render = [&](const QString &reference) {
            shell::OpenReport(*f.app, shell::ReportPath(QStringLiteral("Charge_Slip_BlankForm.RPT")), {reference});
            return f.app->CurrentReport->render(d, f.now).toPlainText();
        };
        const QString printed = render(mine);
        QVERIFY(printed.contains(QLatin1String("MY PACKAGE LINE")));
        // The print line's 62000 is shown grouped with two decimals.
        QVERIFY(printed.contains(QLatin1String("62,000.00")));
        QVERIFY(!printed.contains(QLatin1String("OTHER STATION LINE")));
        // While print lines exist for mine, its bill line (KV001) is not printed.
        QVERIFY(!printed.contains(QLatin1String("KV001")));
        // Deleting mine's print lines must leave the other reference's line untouched.
        charging::DeleteChargeSlipPrintLines(*f.app, mine);
        QCOMPARE(count(d, "SELECT COUNT(*) FROM STATION..tbKVChargePrint WHERE ChargeSlipNo = ?", {theirs}), 1);
        // With no print lines left, the same reference now prints its bill lines instead.
        const QString reprinted = render(mine);
        QVERIFY(reprinted.contains(QLatin1String("KV001")));
        QVERIFY(!reprinted.contains(QLatin1String("MY PACKAGE LINE")));
    }

    // Printing on: after the save the slip opens in the viewer with its 16 values (the window's
    // own patient's membership, company and admission type) and its print lines are dropped;
    // off: no report, the lines stay.
    void slipPrintedAfterTheSave_data()
    {
        QTest::addColumn<bool>("printSlip");
        QTest::newRow("printing on") << true;
        QTest::newRow("printing off") << false;
    }
    void slipPrintedAfterTheSave()
    {
        QFETCH(bool, printSlip);
        Fixture f;
        // Prepares the fixture for a save made through the window.
        charging_testing::prepareSave(f);
        auto w = charging_testing::openCharge(f, QStringLiteral("000102"), QStringLiteral("2026-001202"));
        w->txtRoom->setText(QStringLiteral("W101"));
        // The window reads the hospital's setting again when it sets itself up after the save.
        f.db().execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsPrintChargeSlip = ?", {printSlip ? 1 : 0});
        // Another window's patient in the program-wide values: the slip names the window's own.
        f.app->Membership = QStringLiteral("HMO");
        // Program-wide values of another patient; none of them may appear among the slip's
        // parameters.
        f.app->PatientCompany = QStringLiteral("ACME");
        f.app->AdmissionType = QStringLiteral("EMERGENCY");
        // Row 1 is one KV001 line whose columns 15 to 18 hold package KV008, rate 2.50, package
        // quantity 1 and package item KV001. Row 2 is left blank.
        charging_testing::writeRow(*w, 1, "KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000",
                                   {"15=KV008", "16=2.50", "17=1", "18=KV001"});
        charging_testing::writeRow(*w, 2, "");
        // Counts visible top-level windows titled "Print ChargeSlip". The count is taken before
        // and after the save so that viewers left open by earlier cases do not count.
        auto viewers = [] {
            int n = 0;
            for (QWidget *top : QApplication::topLevelWidgets())
                n += top->isVisible() && top->windowTitle() == QLatin1String("Print ChargeSlip");
            return n;
        };
        const int viewersBefore = viewers();
        // Clicking this button saves the slip and fills ChargeSlipNo.
        w->Command1[0]->click();
        const QString r = w->ChargeSlipNo;
        QVERIFY(!r.isEmpty());
        // Print lines left under the new reference: one when printing is off, none when on,
        // because they are dropped after the report opens.
        const int lines = count(f.db(), "SELECT COUNT(*) FROM STATION..tbKVChargePrint WHERE ChargeSlipNo = ?", {r});
        QCOMPARE(viewers() - viewersBefore, printSlip ? 1 : 0);
        if (!printSlip) {
            QVERIFY(!f.app->CurrentReport);
            QCOMPARE(lines, 1);
            return;
        }
        QCOMPARE(lines, 0);
        QVERIFY(f.app->CurrentReport->path().endsWith("Charge_Slip_BlankForm.RPT", Qt::CaseInsensitive));
        // Both date parameters use the server date in this month/day/year format with AM/PM.
        const QString when = f.app->ServerDate.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
        const QString user = f.app->ValidatedUserName;
        QVERIFY(!user.isEmpty());
        // The 16 parameters in order: reference, patient, hospital number, "age / sex", the demo
        // patient's membership and company, room, admission number, the date twice, doctor,
        // admission type, the validated user three times, and the copy label.
        const QStringList expected{r, w->txtPatient->text(), "000102",
                                   w->txtAge->text().trimmed() + " / " + w->txtSex->text().trimmed(),
                                   "PENSIONER/RETIREE-DEPENDENT", "PHILAM LIFE HEALTHCARE",
                                   w->txtRoom->text(), "2026-001202", when, when, w->txtDoctor2->text(), "REGULAR", user, user, user,
                                   "ORIGINAL COPY"};
        // parameterValue returns an optional; a missing value becomes an empty string and fails
        // the comparison instead of crashing.
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(f.app->CurrentReport->parameterValue(i).value_or(QVariant()).toString(), expected[i]);
    }
};

// Builds the QApplication that the window and the report viewer need, then runs the slots with the
// command-line arguments.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestPackageBilling test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_charge_package_billing.moc"
