// Saving late charges: every complete row posted under one charge slip reference drawn from the
// department's counter (used references skipped), stock rows to the stock card and the slip's
// print lines, other rows through the station's charging procedure, the late-charges flag, the
// oxygen readings and the unused package items, all in one transaction; the refusals before it;
// a failure leaving nothing; the slip and the list after it; stations saving at once.

#include "charging/ChargeSlipNumber.h"
#include "charging/ChargingTestSupport.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Farvique/clsDrug.h"
#include "db/Settings.h"
#include "db/demo/DemoData.h"
#include "receivables/ReceivableSave.h"
#include "receivables/frmRecievable.h"
#include "shell/AppState.h"
#include "support/Fixture.h"
#include "support/CopyStation.h"
#include "support/SignIn.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/report/ReportDocument.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace testing_support;
using receivables::frmRecievable;

namespace {

const QString kInPatient = QStringLiteral("2026-001205"); // Mr. Espiritu, room X401
const QString kVisit = QStringLiteral("2880B");          // Mr. Magbanua's visit
const QString kBlank = QStringLiteral("Can't Save a Blank Charge!! Enter a Charge first.....");
const QString kService = QStringLiteral("HS|HS001|ECG|1|350|350");
const QString kService2 = QStringLiteral("KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000");
const QString kStock = QStringLiteral("KM|MED003|IOHEXOL 350|2|2450|4900|KVMED");

QString ref(int n) { return charging::ChargeSlipReference(n); }

// The receivable window for a picked patient, with the components start-up gives the program
// and the approval signed by the demo administrator. Slips are not printed unless a test says.
struct Save {
    explicit Save(const QString &idNum = kInPatient, bool printSlip = false)
    {
        f.db().execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsPrintChargeSlip = ?", {printSlip ? 1 : 0});
        f.app->DrugComponent = std::make_unique<Farvique::clsDrug>(f.app->componentEnv());
        f.app->DrugComponent->InitConnect(f.db());
        approveAs(f, QString::fromLatin1(db::kDemoAdmin.id), QString::fromLatin1(db::kDemoAdmin.password));
        w = std::make_unique<frmRecievable>(*f.app);
        w->show();
        f.app->ReceivableHospNum = idNum == kVisit ? QStringLiteral("000903") : QStringLiteral("000105");
        f.app->ReceivableIDNum = idNum;
        w->LoadReceivablePatient();
        w->Command1[0]->setEnabled(true);
        f.ui.clear();
    }
    // Writes the data rows from row 1: "dept|code|description|quantity|price|amount|location",
    // then any cell as "col=text".
    void rows(const QList<QStringList> &rows)
    {
        ui::EntryGrid &g = grid();
        g.setRows(int(rows.size()) + 1);
        for (int r = 1; r <= rows.size(); ++r) {
            g.setTextMatrix(r, 0, ui::EntryGrid::rowNumber(r));
            const QStringList &row = rows[r - 1];
            const QStringList cells = row.value(0).split(QLatin1Char('|'));
            for (int c = 0; c < cells.size(); ++c)
                g.setTextMatrix(r, c + 1, cells[c]);
            for (int i = 1; i < row.size(); ++i)
                g.setTextMatrix(r, row[i].section(QLatin1Char('='), 0, 0).toInt(), row[i].section(QLatin1Char('='), 1));
        }
    }
    void setCounter(int next) { f.db().execute("UPDATE STATION..tbKVChargeSlip SET ChargeSlip = ?", {next}); }
    int counter() { return f.db().scalar("SELECT ChargeSlip FROM STATION..tbKVChargeSlip").toInt(); }
    int count(const QString &sql, const QVariantList &params = {}) { return f.db().scalar(sql, params).toInt(); }
    // Everything a save writes under the reference, in one number.
    int written(const QString &r)
    {
        return count("SELECT (SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE RefNum = ?) + "
                     "(SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE Refnum = ?) + "
                     "(SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut WHERE Refnum = ?) + "
                     "(SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE ReferenceNum = ?) + "
                     "(SELECT COUNT(*) FROM STATION..tbKVChargePrint WHERE ChargeSlipNo = ?) + "
                     "(SELECT COUNT(*) FROM STATION..tbNurseOxygenMonitoring WHERE ReferenceNum = ?) + "
                     "(SELECT COUNT(*) FROM STATION..tbKVPackageItemsUnused WHERE RefNum = ?)",
                     {r, r, r, r, r, r, r});
    }
    // The rows a query returns, each "|"-joined, ";" between rows.
    QString rowsOf(const QString &sql, const QVariantList &params)
    {
        db::RowSet rs = f.db().query(sql, params);
        QStringList out;
        while (rs.next()) {
            QStringList values;
            for (int i = 0; i < rs.columns().size(); ++i)
                values << rs.value(i).toString();
            out << values.join(QLatin1Char('|'));
        }
        return out.join(QLatin1Char(';'));
    }
    QString lateCharges(const QString &table, const QString &idNum)
    {
        return rowsOf(QStringLiteral("SELECT IFNULL(LateCharges, -1) FROM %1 WHERE IDNum = ?").arg(table), {idNum});
    }
    void save() { w->Command1[0]->click(); }
    ui::EntryGrid &grid() { return *w->mshflexEntry; }
    // References in the list of charges entered.
    int listed(const QString &r)
    {
        int n = 0;
        for (int i = 1; i < w->mshflexList->Rows(); ++i)
            n += w->mshflexList->TextMatrix(i, 6) == r;
        return n;
    }

    Fixture f;
    std::unique_ptr<frmRecievable> w;
};

// ---- the child mode: a station saving slips on a database another process shares
int runChild(const QStringList &args)
{
    // args: --save-child <database> <count> <start file>
    const QString path = args.value(2);
    const int count = args.value(3).toInt();
    CopyStation station(path);
    shell::AppState &app = station.app();
    return saveTimes(args.value(4), count, [&app](int) {
        receivables::ReceivableSlip s;
        s.hospNum = QStringLiteral("000105");
        s.idNum = kInPatient;
        s.room = QStringLiteral("X401");
        s.userId = QStringLiteral("ADMIN");
        s.serverDate = QDateTime::currentDateTime();
        const charging::ChargeLine l =
            charging_testing::completeLine(QStringLiteral("HS"), QStringLiteral("HS001"),
                                           QStringLiteral("LATE %1").arg(QCoreApplication::applicationPid()),
                                           QStringLiteral("350"));
        s.lines = {l, l};
        receivables::SaveReceivableSlip(app, s);
    });
}

} // namespace

class TestReceivableSave : public QObject {
    Q_OBJECT
private slots:
    // A save reads only the grid columns its window has: any read outside the grid fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^FlexGrid .* out of range"))); }

    // Three complete rows, one a stock item: all under the counter's reference (a reference in
    // use skipped), the stock card with its print line, two station charges, the late-charges
    // flag of the admission or visit; the window set up afresh and the list read again.
    void rowsPostedUnderOneReference_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<int>("counter");
        QTest::addColumn<QString>("takenIn"); // SQL that puts the counter's reference in use, or ""
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("counterAfter");
        QTest::newRow("admission, reference free") << kInPatient << 125 << "" << 125 << 126;
        QTest::newRow("visit, reference free") << kVisit << 125 << "" << 125 << 126;
        QTest::newRow("reference on the stock card")
            << kInPatient << 17 << "INSERT INTO INVENTORY..tbInvStockcard (IDNum, RefNum) VALUES ('2026-001201', ?)"
            << 18 << 19;
        QTest::newRow("reference on a visit's bill as its slip")
            << kInPatient << 17 << "INSERT INTO BILLING..tbBillOPDailyOut (IDNum, Refnum, ChargeSlip) VALUES ('2872B', '', ?)"
            << 18 << 19;
        QTest::newRow("the demo's reference in use") << kInPatient << 1040 << "" << 1041 << 1042;
    }
    void rowsPostedUnderOneReference()
    {
        QFETCH(QString, idNum);
        QFETCH(int, counter);
        QFETCH(QString, takenIn);
        QFETCH(int, number);
        QFETCH(int, counterAfter);
        Save s(idNum);
        s.setCounter(counter);
        if (!takenIn.isEmpty())
            s.f.db().execute(takenIn, {ref(counter)});
        // Another station's slip waiting to print stays as it is.
        s.f.db().call("STATION..sp_KV_SaveChargePrint", {"MED003", "2450", "1", "KM", "IOHEXOL", ref(999)});
        s.rows({{kService, "8=11230-HS"}, {kStock}, {kService2}});
        s.save();

        const QString r = ref(number);
        const bool visit = idNum == kVisit;
        const QString cls = visit ? "O" : "I";
        const QString room = s.w->txtRoom->text();
        QCOMPARE(s.f.ui.texts(), QStringList{s.f.ui.messages.value(0).text}); // the confirmation only
        QCOMPARE(s.counter(), counterAfter);
        QCOMPARE(s.rowsOf("SELECT HospNum, IDNum, ItemID, Quantity, Amount, UserID, LocationID, RoomID, InventoryType, "
                          "PatientType, PackageID FROM INVENTORY..tbInvStockcard WHERE RefNum = ?",
                          {r}),
                 QStringList({s.w->txtPno->text(), idNum, "MED003", "2", "4900", "ADMIN", "KVMED", room, "PH", cls, ""})
                     .join('|'));
        // One print line per row, services and stock alike, in their order.
        QCOMPARE(s.rowsOf("SELECT ItemID, Amount, Quantity, RevenueID, Description FROM STATION..tbKVChargePrint "
                          "WHERE ChargeSlipNo = ? ORDER BY LineID",
                          {r}),
                 QStringLiteral("HS001|350|1|HS|ECG;MED003|4900|2|KM|IOHEXOL 350;"
                                "KV001|18000|1|KV|LEFT HEART CATHETERIZATION"));
        QCOMPARE(s.count("SELECT COUNT(*) FROM STATION..tbKVChargePrint WHERE ChargeSlipNo = ?", {ref(999)}), 1);
        // The station charges: record status, debit, posting station and the approver.
        QCOMPARE(s.rowsOf("SELECT ItemID, RecordStatus, DrCr, StationID, UserID, PatientType, ARCode, RequestDocID "
                          "FROM STATION..tbNurseLogBook WHERE ReferenceNum = ? ORDER BY ItemID",
                          {r}),
                 "HS001|X|D|KV|ADMIN|" + cls + "|11230-HS|;KV001|X|D|KV|ADMIN|" + cls + "||");
        const QString bill = visit ? "BILLING..tbBillOPDailyOut" : "BILLING..tbBillDailyBill";
        QCOMPARE(s.count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Refnum = ? AND IDNum = ?").arg(bill), {r, idNum}),
                 2);
        QCOMPARE(s.lateCharges(visit ? "PATIENT_DATA..tbOutPatient" : "PATIENT_DATA..tbPatient", idNum),
                 QStringLiteral("0"));
        // Set up for the next entry, the patient kept, the list read again.
        QCOMPARE(s.grid().Rows(), 2);
        QCOMPARE(s.grid().TextMatrix(1, 0), QStringLiteral(" 1"));
        QCOMPARE(s.grid().TextMatrix(1, 2), QString());
        QVERIFY(!s.f.app->ChargeSlipTaken);
        QCOMPARE(s.w->txtId->text(), idNum);
        QVERIFY(s.w->Command1[0]->isEnabled());
        QCOMPARE(s.listed(r), 3);
    }

    // Nothing to post is refused before any question: nothing drawn, nothing written, the grid
    // as it was. So are a declined confirmation and a refused approval not tried again.
    void refusedBeforeAnythingIsPosted_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<bool>("noPatient");
        QTest::addColumn<bool>("refuseApproval");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("message"); // the last message shown
        QTest::addColumn<QString>("title");
        const QList<QStringList> two = {{kService}, {""}};
        const int no = int(ui::Answer::No);
        QTest::newRow("one data row with a department only")
            << QList<QStringList>{{"HS|||||"}} << false << false << QList<int>{} << kBlank << "";
        QTest::newRow("a filled row that is not complete")
            << QList<QStringList>{{"HS|HS001|ECG|1|0|0"}, {""}} << false << false << QList<int>{}
            << "Row 1 (HS HS001 ECG) is not complete and would not be saved. Please complete its quantity, price and "
               "amount, or delete it."
            << "";
        QTest::newRow("no admission in the header") << two << true << false << QList<int>{} << kBlank << "";
        QTest::newRow("confirmation declined")
            << two << false << false << QList<int>{no}
            << "Please verify that the item(s) entered are true and correct. Especially the Department Code and the "
               "Item Code of the Procedure/Item.\n\rDo you want to proceed in saving this charge(s)?"
            << "Important Message";
        QTest::newRow("approval refused, then not retried")
            << two << false << true << QList<int>{int(ui::Answer::Yes), no}
            << "Selected charge(s) will not be saved! \r\nAre you sure you want to save this Charge(s)?" << "Message";
    }
    void refusedBeforeAnythingIsPosted()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(bool, noPatient);
        QFETCH(bool, refuseApproval);
        QFETCH(QList<int>, answers);
        QFETCH(QString, message);
        QFETCH(QString, title);
        Save s;
        if (refuseApproval)
            s.f.ui.onDialog(QStringLiteral("frmTransaction_UserValidation"), [](QDialog &d) { d.reject(); });
        if (noPatient)
            s.w->txtId->clear();
        s.rows(rows);
        const int before = s.counter();
        for (int a : answers)
            s.f.ui.answer(ui::Answer(a));
        s.save();
        QCOMPARE(s.f.ui.last().text, message);
        if (!title.isEmpty())
            QCOMPARE(s.f.ui.last().title, title);
        QCOMPARE(s.counter(), before);
        QCOMPARE(s.written(ref(before)), 0);
        QCOMPARE(s.grid().Rows(), rows.size() + 1);
        QCOMPARE(s.grid().TextMatrix(1, 2), rows[0][0].section('|', 1, 1));
        QCOMPARE(s.lateCharges("PATIENT_DATA..tbPatient", kInPatient), QStringLiteral("-1"));
    }

    // No counter row: the save says so before anything is posted, and keeps the grid.
    void noCounterRow()
    {
        Save s;
        s.f.db().execute("DELETE FROM STATION..tbKVChargeSlip");
        s.rows({{kStock}, {kService}});
        const int cards = s.count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard");
        s.save();
        QCOMPARE(s.f.ui.last().text, QStringLiteral("No chargeslip sequence number set for Station KV."));
        QCOMPARE(s.f.ui.last().title, QStringLiteral("Notification"));
        QCOMPARE(s.count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard"), cards);
        QCOMPARE(s.lateCharges("PATIENT_DATA..tbPatient", kInPatient), QStringLiteral("-1"));
        QCOMPARE(s.grid().TextMatrix(1, 2), QStringLiteral("MED003"));
        QVERIFY(s.w->Command1[0]->isEnabled());
    }

    // A write failing at the second row takes back the whole save: the first row's stock card
    // and print line, the late-charges flag and the counter; the user is told, the grid and the
    // package items kept, and a second save takes the number the failed one gave back.
    void failureAtRowTwoLeavesNothing()
    {
        Save s;
        s.setCounter(1300);
        s.rows({{kStock, "15=KCDES01"}, {kService, "15=KCDES01"}});
        charging::showPackageItems(*s.w->mshflexPackageItems,
                                   {{"KS", "SUPPLIES", "SUP005", "1", "58000", "KVSUP", "KCDES01"}});
        injectWriteFailure(s.f.db(), "BEFORE INSERT", "BILLING..tbBillDailyBill", "disk full");
        s.save();
        removeWriteFailure(s.f.db());
        QCOMPARE(s.counter(), 1300);
        QCOMPARE(s.written(ref(1300)), 0);
        QCOMPARE(s.lateCharges("PATIENT_DATA..tbPatient", kInPatient), QStringLiteral("-1"));
        QCOMPARE(s.f.ui.last().title, QStringLiteral("Notification"));
        QVERIFY(s.f.ui.last().text.contains(QStringLiteral("disk full")));
        QCOMPARE(s.grid().Rows(), 3);
        QCOMPARE(s.grid().TextMatrix(2, 2), QStringLiteral("HS001"));
        QCOMPARE(s.w->mshflexPackageItems->TextMatrix(1, 3), QStringLiteral("SUP005"));
        QVERIFY(s.w->Command1[0]->isEnabled());

        s.f.ui.clear();
        s.save();
        // Stock card, the two rows' print lines, bill line, log book, one unused package item.
        QCOMPARE(s.written(ref(1300)), 6);
        QCOMPARE(s.counter(), 1301);
    }

    // An oxygen row priced by a reading records it: the readings as numbers, the tank as typed.
    // Without the reading flag the row is charged, no reading recorded.
    void oxygenReading_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("recorded");
        QTest::newRow("priced by a reading") << "1" << "2026-001205|OXY01|1800|1500|300|600|12/5|ADMIN|KV";
        QTest::newRow("flag 0") << "0" << "";
        QTest::newRow("no flag") << "" << "";
    }
    void oxygenReading()
    {
        QFETCH(QString, flag);
        QFETCH(QString, recorded);
        Save s;
        s.setCounter(400);
        s.rows({{"OX|OXY01|OXYGEN|300|2|600", "11=" + flag, "12=1800", "13=1500", "14=12/5"}, {""}});
        s.save();
        QCOMPARE(s.rowsOf("SELECT IDNum, ItemID, StartReading, EndReading, Quantity, Amount, TankNumber, UserID, "
                          "StationID FROM STATION..tbNurseOxygenMonitoring WHERE ReferenceNum = ?",
                          {ref(400)}),
                 recorded);
        QCOMPARE(s.count("SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE ReferenceNum = ?", {ref(400)}), 1);
    }

    // The items of the packages entered are recorded as unused under the slip when a row came
    // from a package, and the committed save empties the hidden grid, so they are never posted
    // twice; a stock row of a package carries its code on the stock card.
    void unusedPackageItems_data()
    {
        QTest::addColumn<bool>("packageRow");
        QTest::addColumn<QString>("unused");
        QTest::newRow("a row from a package")
            << true << "2026-001205|KCDES01|KS|SUPPLIES|1|58000|KVSUP|ADMIN;2026-001205|KCDES01|KV|PROCEDURE|1|0||ADMIN";
        QTest::newRow("no row from a package") << false << "";
    }
    void unusedPackageItems()
    {
        QFETCH(bool, packageRow);
        QFETCH(QString, unused);
        Save s;
        s.setCounter(500);
        const QString package = packageRow ? "15=KCDES01" : "15=";
        s.rows({{kStock, package}, {kService}});
        charging::showPackageItems(*s.w->mshflexPackageItems,
                                   {{"KS", "SUPPLIES", "SUP005", "1", "58000", "KVSUP", "KCDES01"},
                                    {"KV", "PROCEDURE", "KV013", "1", "", "", "KCDES01"}});
        s.save();
        QCOMPARE(s.rowsOf("SELECT IDNum, PackageID, RevenueID, SummaryCode, Quantity, Amount, LocationID, UserID "
                          "FROM STATION..tbKVPackageItemsUnused WHERE RefNum = ? ORDER BY ID",
                          {ref(500)}),
                 unused);
        QCOMPARE(s.rowsOf("SELECT PackageID FROM INVENTORY..tbInvStockcard WHERE RefNum = ?", {ref(500)}),
                 packageRow ? QStringLiteral("KCDES01") : QString());
        QCOMPARE(s.w->mshflexPackageItems->Rows(), 2);
        QCOMPARE(s.w->mshflexPackageItems->TextMatrix(1, 3), QString());

        // The next save of a row from a package posts no earlier item again.
        s.rows({{kService2, "15=KCDES01"}, {""}});
        s.save();
        QCOMPARE(s.count("SELECT COUNT(*) FROM STATION..tbKVPackageItemsUnused WHERE RefNum = ?", {ref(501)}), 0);
        QCOMPARE(s.count("SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE ReferenceNum = ?", {ref(501)}), 1);
    }

    // Printing on: the question, the chosen form in the viewer with its 16 values, the slip's
    // print lines dropped; off: no question and no slip. The list is read again either way.
    void chargeSlip_data()
    {
        QTest::addColumn<bool>("printSlip");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("report");
        QTest::newRow("pre-printed form") << true << int(ui::Answer::Yes) << "Charge_Slip_New.RPT";
        QTest::newRow("blank paper") << true << int(ui::Answer::No) << "Charge_Slip_BlankForm.RPT";
        QTest::newRow("printing off") << false << 0 << "";
    }
    void chargeSlip()
    {
        QFETCH(bool, printSlip);
        QFETCH(int, answer);
        QFETCH(QString, report);
        Save s(kInPatient, printSlip);
        s.setCounter(600);
        // Values another search left program-wide: the slip names the window's own patient's.
        s.f.app->ReceivableMembership = QStringLiteral("HMO");
        s.f.app->ReceivableCompany = QStringLiteral("ACME");
        s.f.app->ReceivableAdmissionType = QStringLiteral("EMERGENCY");
        s.rows({{kStock}, {kService}});
        s.f.ui.answer(ui::Answer::Yes); // the confirmation
        if (printSlip)
            s.f.ui.answer(ui::Answer(answer));
        s.save();
        const QString r = ref(600);
        QCOMPARE(s.listed(r), 2);
        QCOMPARE(s.count("SELECT COUNT(*) FROM STATION..tbKVChargePrint WHERE ChargeSlipNo = ?", {r}), printSlip ? 0 : 2);
        if (!printSlip) {
            QCOMPARE(s.f.ui.messages.size(), 1);
            QVERIFY(!s.f.app->CurrentReport);
            return;
        }
        QCOMPARE(s.f.ui.last().text, QStringLiteral("Print Charge Slip! [YES] Pre-printed Form [NO] Blank Paper"));
        QCOMPARE(s.f.ui.last().title, QStringLiteral("Message"));
        QVERIFY(s.f.app->CurrentReport->path().endsWith(report, Qt::CaseInsensitive));
        const QString when = s.f.app->ServerDate.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
        const QString user = s.f.app->ValidatedUserName;
        QVERIFY(!user.isEmpty());
        const QStringList expected{r, s.w->txtPatient->text(), "000105",
                                   s.w->txtAge->text().trimmed() + " / " + s.w->txtSex->text().trimmed(), "NHI", "PERSONAL",
                                   s.w->txtRoom->text(), kInPatient, when, when, s.w->txtDoctor2->text(), "REGULAR",
                                   user, "(ADMIN) " + user, user, "ORIGINAL COPY"};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(s.f.app->CurrentReport->parameterValue(i).value_or(QVariant()).toString(), expected[i]);
        QCOMPARE(s.grid().Rows(), 2);
    }

    // Client processes saving at once on one database never take the same reference.
    void stationsSavingAtOnceTakeDifferentReferences()
    {
        Fixture f;
        charging_testing::checkStationsSaveAtOnce(f, QStringLiteral("LATE"), 2, 10);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--save-child"))
        return runChild(args);
    TestReceivableSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_receivable_save.moc"
