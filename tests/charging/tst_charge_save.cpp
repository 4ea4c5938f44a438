// Saving charges: every complete row posted under one charge slip reference drawn from the
// department's counter, in one transaction; the checks, the approval and the requesting doctor
// before it; a failure leaving nothing; stations saving at once; Delete, Ignore All and Exit.

#include "charging/ChargeSave.h"
#include "charging/ChargingTestSupport.h"
#include "components/Dernival/clsCodeSearch.h"
#include "components/Farvique/clsDrug.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "db/demo/DemoData.h"
#include "shell/AppState.h"
#include "support/CopyStation.h"
#include "support/SignIn.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace testing_support;
using charging_testing::writeRow;

namespace {

const QString kAdmission = QStringLiteral("2026-001202");
const QString kBlank = QStringLiteral("Can't save a blank data! Please enter charges first.");
const QString kStockRow = QStringLiteral("KM|MED001|HEPARIN 5,000 IU/ML, 5 ML VIAL|2|320|640");
const QString kServiceRow = QStringLiteral("KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000");

QString ref(int n) { return charging::ChargeSlipReference(n); }

// The charging window of a patient, with the components start-up gives the program, the
// approval signed by the demo administrator and the requesting doctor picked by code.
struct Save {
    explicit Save(const QString &hospNum = QStringLiteral("000102"), const QString &idNum = kAdmission,
                  const QString &doctor = QStringLiteral("1001"))
    {
        charging_testing::prepareSave(f, doctor);
        w = charging_testing::openCharge(f, hospNum, idNum);
        w->txtRoom->setText(QStringLiteral("W101"));
        f.ui.clear();
        // Slips are not printed here (the window reads the hospital's setting again after a
        // save): a printed slip's print lines are dropped, these tests look at them.
        f.db().execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsPrintChargeSlip = 0");
    }
    void setCounter(int next) { f.db().execute("UPDATE STATION..tbKVChargeSlip SET ChargeSlip = ?", {next}); }
    int counter() { return f.db().scalar("SELECT ChargeSlip FROM STATION..tbKVChargeSlip").toInt(); }
    // Rows of the table under the reference.
    int count(const QString &table, const QString &column, const QString &reference)
    {
        return f.db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column), {reference}).toInt();
    }
    // Everything the save writes under the reference, in one number.
    int written(const QString &reference)
    {
        return count("INVENTORY..tbInvStockcard", "RefNum", reference) +
               count("BILLING..tbBillDailyBill", "Refnum", reference) +
               count("BILLING..tbBillOPDailyOut", "Refnum", reference) +
               count("STATION..tbNurseLogBook", "ReferenceNum", reference) +
               count("STATION..tbKVChargePrint", "ChargeSlipNo", reference) +
               count("STATION..tbNurseCommunicationFile", "ReferenceNum", reference);
    }
    QString row(const QString &sql, const QVariantList &params) { return charging_testing::firstRow(f.db(), sql, params); }
    void save() { w->Command1[0]->click(); }
    ui::EntryGrid &grid() { return *w->mshflexEntry; }

    Fixture f;
    std::unique_ptr<charging::frmCharge> w;
};

// ---- the child mode: a station saving slips on a database another process shares
int runChild(const QStringList &args)
{
    // args: --save-child <database> <count> <start file>
    const QString path = args.value(2);
    const int count = args.value(3).toInt();
    CopyStation station(path, {.parameters = true});
    shell::AppState &app = station.app();
    return saveTimes(args.value(4), count, [&app](int i) {
        charging::ChargeSlipEntry e;
        e.hospNum = QStringLiteral("000102");
        e.idNum = kAdmission;
        e.patientType = QStringLiteral("I");
        e.postingDepartment = QStringLiteral("KV");
        e.userId = QStringLiteral("ADMIN");
        e.doctorCode = QStringLiteral("1001");
        e.serverDate = QDateTime::currentDateTime();
        const charging::ChargeLine l =
            charging_testing::completeLine(QStringLiteral("KV"), QStringLiteral("KV00%1").arg(1 + i % 8),
                                           QStringLiteral("CHILD %1").arg(QCoreApplication::applicationPid()),
                                           QStringLiteral("100"));
        e.lines = {l, l};
        charging::SaveChargeSlip(app, e);
    });
}

} // namespace

class TestChargeSave : public QObject {
    Q_OBJECT
private slots:
    // A save reads only the grid columns its window has: any read outside the grid fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^FlexGrid .* out of range"))); }

    // Every row of the save carries the counter's reference; a reference already on a bill line
    // or the stock card is skipped and its number used up.
    void rowsPostedUnderTheCounterReference_data()
    {
        QTest::addColumn<QString>("takenIn"); // SQL that puts C1234Ã in use, or ""
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("counterAfter");
        QTest::newRow("reference free") << "" << 1234 << 1235;
        QTest::newRow("in the in-patient bill")
            << "INSERT INTO BILLING..tbBillDailyBill (IDNum, Refnum) VALUES ('2026-001201', ?)" << 1235 << 1236;
        QTest::newRow("in the out-patient bill")
            << "INSERT INTO BILLING..tbBillOPDailyOut (IDNum, Refnum) VALUES ('2872B', ?)" << 1235 << 1236;
        QTest::newRow("on the stock card")
            << "INSERT INTO INVENTORY..tbInvStockcard (IDNum, RefNum) VALUES ('2026-001201', ?)" << 1235 << 1236;
    }
    void rowsPostedUnderTheCounterReference()
    {
        QFETCH(QString, takenIn);
        QFETCH(int, number);
        QFETCH(int, counterAfter);
        Save s;
        s.setCounter(1234);
        if (!takenIn.isEmpty())
            s.f.db().execute(takenIn, {ref(1234)});
        // Another station's slip waiting to print stays as it is.
        s.f.db().call("STATION..sp_KV_SaveChargePrint", {"MED003", "2450", "1", "KM", "IOHEXOL", ref(999)});
        writeRow(*s.w, 1, kStockRow, {"7=KVMED"});
        writeRow(*s.w, 2, kServiceRow, {"8=11210-KV", "9=KV-0007690"});
        writeRow(*s.w, 3, "");
        s.save();

        const QString r = ref(number);
        QCOMPARE(s.f.ui.texts(), QStringList{s.f.ui.messages.value(0).text}); // the confirmation only
        QCOMPARE(s.counter(), counterAfter);
        QCOMPARE(s.w->ChargeSlipNo, r);
        QVERIFY(s.f.app->ChargeSlipTaken == false); // the window's load ran again
        // The stock row: one stock-card row and one print line.
        QCOMPARE(s.row("SELECT HospNum, IDNum, ItemID, Quantity, Amount, UserID, RequestDocID, LocationID, RoomID, "
                       "InventoryType, PatientType, PackageID FROM INVENTORY..tbInvStockcard WHERE RefNum = ?",
                       {r}),
                 QStringLiteral("000102|2026-001202|MED001|2|640|ADMIN|1001|KVMED|W101|PH|I|"));
        QCOMPARE(s.count("INVENTORY..tbInvStockcard", "RefNum", r), 1);
        db::RowSet lines = charging::ChargeSlipPrintLines(*s.f.app, r);
        QVERIFY(lines.next());
        QCOMPARE(lines.text(QStringLiteral("ItemID")), QStringLiteral("MED001"));
        // The service row's print line: the slip lists its services as its stock items.
        QVERIFY(lines.next());
        QCOMPARE(QStringList({lines.text("ItemID"), lines.text("Amount"), lines.text("Quantity"), lines.text("RevenueID")}),
                 (QStringList{"KV001", "18000", "1", "KV"}));
        QVERIFY(!lines.next());
        QCOMPARE(s.count("STATION..tbKVChargePrint", "ChargeSlipNo", ref(999)), 1);
        // The service row: the nursing charge (bill line and log book).
        QCOMPARE(s.row("SELECT IDNum, RevenueID, DrCr, ItemID, Quantity, Amount, UserID, RoomID, RequestDocID, ARCode, "
                       "DoctorName, TransDate FROM BILLING..tbBillDailyBill WHERE Refnum = ?",
                       {r}),
                 QStringLiteral("2026-001202|KV|D|KV001|1|18000|ADMIN|W101|1001|11210-KV|REYES ,ANTONIO|") +
                     s.f.now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        QCOMPARE(s.row("SELECT HospNum, ItemID, RecordStatus, DrCr, PatientType, StationID, RequestDocID, DoctorName, "
                       "PackageID FROM STATION..tbNurseLogBook WHERE ReferenceNum = ?",
                       {r}),
                 QStringLiteral("000102|KV001|X|D|I|KV|1001|REYES ,ANTONIO|"));
        // The station request the row answered carries the reference.
        QCOMPARE(s.row("SELECT ReferenceNum FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?",
                       {"KV-0007690"}),
                 r);
        QCOMPARE(s.row("SELECT ReferenceNum FROM STATION..tbNurseLogBook WHERE RequestNum = ?", {"KV-0007690"}), r);
        // The window set up afresh, Save enabled, the new lines listed.
        QCOMPARE(s.grid().Rows(), 2);
        QCOMPARE(s.w->txtGross->text(), QStringLiteral("0.00"));
        QVERIFY(s.w->Command1[0]->isEnabled());
        int listed = 0;
        for (int i = 1; i < s.w->mshflexList->Rows(); ++i)
            listed += s.w->mshflexList->TextMatrix(i, 6) == r;
        QCOMPARE(listed, 2);
    }

    // The patient class of the posting is the window's own admission's, whatever the program
    // holds for the patient chosen last.
    void patientClassIsTheWindowsOwn_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("programType");
        QTest::addColumn<QString>("bill");
        QTest::newRow("admission while the program holds a visit")
            << "000102" << "2026-001202" << "O" << "BILLING..tbBillDailyBill";
        QTest::newRow("visit while the program holds an admission")
            << "000108" << "2872B" << "I" << "BILLING..tbBillOPDailyOut";
    }
    void patientClassIsTheWindowsOwn()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, programType);
        QFETCH(QString, bill);
        Save s(hospNum, idNum);
        s.f.app->PatientType = programType;
        writeRow(*s.w, 1, kStockRow, {"7=KVMED"});
        writeRow(*s.w, 2, kServiceRow);
        writeRow(*s.w, 3, "");
        s.save();
        const QString r = s.w->ChargeSlipNo;
        QVERIFY(!r.isEmpty());
        QCOMPARE(s.row(QStringLiteral("SELECT IDNum, ItemID FROM %1 WHERE Refnum = ?").arg(bill), {r}),
                 idNum + QStringLiteral("|KV001"));
        const QString type = programType == QLatin1String("I") ? QStringLiteral("O") : QStringLiteral("I");
        QCOMPARE(s.row("SELECT PatientType FROM INVENTORY..tbInvStockcard WHERE RefNum = ?", {r}), type);
    }

    // Rows of a package: posted without the patient's numbers, the stock card at no amount and
    // linked to the package, no print line or bill line of their own (the package has its one).
    void packageComponentRows()
    {
        Save s;
        s.setCounter(1500);
        writeRow(*s.w, 1, kStockRow, {"7=KVMED", "15=KV008"});
        writeRow(*s.w, 2, kServiceRow, {"15=KV008"});
        writeRow(*s.w, 3, "");
        s.save();
        const QString r = ref(1500);
        QCOMPARE(s.row("SELECT IFNULL(HospNum, 'null'), IFNULL(IDNum, 'null'), Amount, PackageID "
                       "FROM INVENTORY..tbInvStockcard WHERE RefNum = ?",
                       {r}),
                 QStringLiteral("||0|KV008"));
        QCOMPARE(s.row("SELECT IDNum, PackageID FROM STATION..tbNurseLogBook WHERE ReferenceNum = ?", {r}),
                 QStringLiteral("|KV008"));
        QCOMPARE(s.row("SELECT COUNT(*) FROM STATION..tbKVChargePrint WHERE ChargeSlipNo = ? AND ItemID <> 'KV008'",
                       {r}),
                 QStringLiteral("0"));
        QCOMPARE(s.row("SELECT COUNT(*) FROM BILLING..tbBillDailyBill WHERE Refnum = ? AND ItemID <> 'KV008'", {r}),
                 QStringLiteral("0"));
    }

    // Each check refuses with its message, and nothing is written: no reference is drawn.
    void checksStopTheSave_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("doctor");
        QTest::addColumn<QList<int>>("answers"); // ui::Answer of the questions, in order
        QTest::addColumn<QString>("message");    // the last message shown
        QTest::addColumn<QString>("title");
        const QString closed = QStringLiteral("The patient's account has already been closed. \n\nIf you have "
                                              "transactions to make, please notify the Billing staff immediately for "
                                              "further instructions.");
        const QStringList two = {kServiceRow, ""};
        const int no = int(ui::Answer::No);
        QTest::newRow("one data row with a department only")
            << kAdmission << QStringList{"KV|||||"} << "1001" << QList<int>{} << kBlank << "Notification";
        QTest::newRow("no item in any row")
            << kAdmission << QStringList{"KV|||||", ""} << "1001" << QList<int>{} << kBlank << "Notification";
        QTest::newRow("a filled row that is not complete")
            << kAdmission << QStringList{kServiceRow, "KV|KV002|CORONARY ANGIOGRAPHY|1|0|0", ""} << "1001"
            << QList<int>{}
            << "Row 2 (KV KV002 CORONARY ANGIOGRAPHY) is not complete and would not be saved. Please complete its "
               "quantity, price and amount, or delete it."
            << "Notification";
        QTest::newRow("a description without quantity")
            << kAdmission << QStringList{kServiceRow, "KV|KV002|CORONARY ANGIOGRAPHY||28000|"} << "1001"
            << QList<int>{} << "Please enter quantity to request for CORONARY ANGIOGRAPHY." << "Notification";
        QTest::newRow("duplicate rows") << kAdmission << QStringList{kServiceRow, kServiceRow, ""} << "1001"
                                        << QList<int>{} << "Please double-check list for duplicate items."
                                        << "Notification";
        QTest::newRow("admission billed") << "2026-001205" << two << "1001" << QList<int>{} << closed << "Notification";
        QTest::newRow("visit billed") << "2873B" << two << "1001" << QList<int>{} << closed << "Notification";
        QTest::newRow("cleared by the department")
            << "2026-001206" << two << "1001" << QList<int>{}
            << "Patient is already cleared by (Corvane Department). If you have charges to make, please notify the "
               "Billing staff immediately for further instructions."
            << "Notification";
        QTest::newRow("confirmation declined")
            << kAdmission << two << "1001" << QList<int>{no}
            << "Please verify that the items entered are true and correct. \nDo you want to proceed in saving these "
               "charges?"
            << "Confirmation";
        QTest::newRow("approval refused, then not retried")
            << kAdmission << two << "1001" << QList<int>{int(ui::Answer::Yes), no}
            << "Selected charges will not be saved! \nAre you sure you want to save these charges?" << "Confirmation";
        QTest::newRow("regulated drug, doctor without S2 licence")
            << kAdmission << QStringList{"PH|MED005|MORPHINE SULFATE|1|240|240", ""} << "1002" << QList<int>{}
            << "Sorry, can't save regulated drug MORPHINE SULFATE because S2 License Number of Dr. TAN ,GRACE was "
               "not found.\n\nPlease contact the concerned doctor."
            << "Notification";
    }
    void checksStopTheSave()
    {
        QFETCH(QString, idNum);
        QFETCH(QStringList, rows);
        QFETCH(QString, doctor);
        QFETCH(QList<int>, answers);
        QFETCH(QString, message);
        QFETCH(QString, title);
        Save s(QStringLiteral("000102"), idNum, doctor);
        if (QTest::currentDataTag() == QLatin1String("approval refused, then not retried"))
            s.f.ui.onDialog(QStringLiteral("frmTransaction_UserValidation"), [](QDialog &d) { d.reject(); });
        for (int i = 0; i < rows.size(); ++i)
            writeRow(*s.w, i + 1, rows[i], rows[i].startsWith("PH|") ? QStringList{"7=PH01"} : QStringList{});
        s.grid().setRows(rows.size() + 1);
        const int before = s.counter();
        for (int a : answers)
            s.f.ui.answer(ui::Answer(a));
        s.save();
        QCOMPARE(s.f.ui.last().text, message);
        QCOMPARE(s.f.ui.last().title, title);
        QCOMPARE(s.counter(), before);
        QCOMPARE(s.written(ref(before)), 0);
        QCOMPARE(s.grid().Rows(), rows.size() + 1); // the grid as it was
        QVERIFY(s.w->Command1[0]->isEnabled());
    }

    // A complete row and a refused one deleted with Delete leave one grid row: it is no blank
    // grid, and the save posts it.
    void aCompleteRowLeftAloneBySaveAfterDelete()
    {
        Save s;
        s.setCounter(1700);
        writeRow(*s.w, 1, "KV|PKG-CA01|CORONARY ANGIOGRAM PACKAGE|1|55000|55000", {"10=55000"});
        writeRow(*s.w, 2, "MD|1004|NAVARRO ,ELENA|1|0|0", {"10=0"});
        s.grid().setRows(3);
        s.grid().setRowCol(2, 1);
        s.f.ui.answer(ui::Answer::Yes); // "Are you sure to delete NAVARRO ,ELENA?"
        s.w->Command1[4]->click();
        QCOMPARE(s.grid().Rows(), 2);
        s.save();
        QVERIFY(!s.f.ui.texts().contains(kBlank));
        QCOMPARE(s.w->ChargeSlipNo, ref(1700));
        QCOMPARE(s.row("SELECT ItemID, Quantity, Amount FROM BILLING..tbBillDailyBill WHERE Refnum = ?", {ref(1700)}),
                 QStringLiteral("PKG-CA01|1|55000"));
        QCOMPARE(s.written(ref(1700)), 3); // the bill line, the log book and the slip's print line
    }

    // With the regulated-drug check switched off, a regulated drug is saved whatever the
    // requesting doctor's licence.
    void regulatedDrugWithTheCheckOff()
    {
        Save s(QStringLiteral("000102"), kAdmission, QStringLiteral("1002"));
        s.f.db().execute("UPDATE STATION..tbNurseSetup SET value = '0' WHERE Field = 'KVRegularDrugsPostCharge'");
        s.f.app->Parameters.LoadParameters(s.f.db());
        QVERIFY(!s.f.app->Parameters.CheckS2LicenseForRegulatedDrugs());
        s.setCounter(1600);
        writeRow(*s.w, 1, "PH|MED005|MORPHINE SULFATE|1|240|240", {"7=PH01"});
        writeRow(*s.w, 2, "");
        s.save();
        QCOMPARE(s.w->ChargeSlipNo, ref(1600));
        QCOMPARE(s.row("SELECT ItemID, RequestDocID, InventoryType FROM INVENTORY..tbInvStockcard WHERE RefNum = ?",
                       {ref(1600)}),
                 QStringLiteral("MED005|1002|PH"));
    }

    // No counter row: the save says so before anything is written, and may be tried again.
    void noCounterRow()
    {
        Save s;
        s.f.db().execute("DELETE FROM STATION..tbKVChargeSlip");
        writeRow(*s.w, 1, kStockRow, {"7=KVMED"});
        writeRow(*s.w, 2, "");
        const int cards = s.f.db().scalar("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard").toInt();
        s.save();
        QCOMPARE(s.f.ui.last().text, QStringLiteral("No chargeslip sequence number set for Station KV."));
        QCOMPARE(s.f.ui.last().title, QStringLiteral("Notification"));
        QCOMPARE(s.f.db().scalar("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard").toInt(), cards);
        QVERIFY(s.w->Command1[0]->isEnabled());
        QCOMPARE(s.grid().TextMatrix(1, 2), QStringLiteral("MED001"));
    }

    // A write failing at the second row takes back the whole save: rows, stock card, print
    // line, request stamp and counter; the user is told and may save again.
    void failureLeavesNothing()
    {
        Save s;
        s.setCounter(1300);
        writeRow(*s.w, 1, kStockRow, {"7=KVMED", "9=KV-0007690"});
        writeRow(*s.w, 2, kServiceRow);
        writeRow(*s.w, 3, "");
        injectWriteFailure(s.f.db(), "BEFORE INSERT", "BILLING..tbBillDailyBill", "disk full");
        s.save();
        removeWriteFailure(s.f.db());
        QCOMPARE(s.counter(), 1300);
        QCOMPARE(s.written(ref(1300)), 0);
        QCOMPARE(s.row("SELECT IFNULL(ReferenceNum, '') FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?",
                       {"KV-0007690"}),
                 QString());
        QCOMPARE(s.f.ui.last().title, QStringLiteral("Notification"));
        QVERIFY(s.w->Command1[0]->isEnabled());
        QCOMPARE(s.grid().TextMatrix(2, 2), QStringLiteral("KV001"));
        // Saved again, the slip takes the number the failed save gave back.
        s.f.ui.clear();
        s.save();
        QCOMPARE(s.w->ChargeSlipNo, ref(1300));
        // Stock card and its print line, request stamp, bill line, log book and the service's print line.
        QCOMPARE(s.written(ref(1300)), 6);
    }

    // A filled row that is not complete is named and the save refused: no reference drawn,
    // nothing written, the grid kept for the user to finish or delete the row.
    void incompleteRowsDrawNothing()
    {
        Save s;
        s.setCounter(1400);
        writeRow(*s.w, 1, "KV|KV001|LEFT HEART CATHETERIZATION|1|0|0");
        writeRow(*s.w, 2, "");
        s.save();
        QCOMPARE(s.f.ui.last().text, QStringLiteral("Row 1 (KV KV001 LEFT HEART CATHETERIZATION) is not complete and "
                                                    "would not be saved. Please complete its quantity, price and "
                                                    "amount, or delete it."));
        QCOMPARE(s.counter(), 1400);
        QCOMPARE(s.written(ref(1400)), 0);
        QCOMPARE(s.w->ChargeSlipNo, QString());
        QCOMPARE(s.grid().Rows(), 3);
        QCOMPARE(s.grid().TextMatrix(1, 2), QStringLiteral("KV001"));
    }

    // Client processes saving at once on one database never take the same reference.
    void stationsSavingAtOnceTakeDifferentReferences()
    {
        Fixture f;
        const int stations = 2, each = 10;
        charging_testing::checkStationsSaveAtOnce(f, QStringLiteral("CHILD"), stations, each);
        db::Database &d = f.db();
        // Each slip its bill lines under its own reference.
        QCOMPARE(d.scalar("SELECT COUNT(DISTINCT Refnum) FROM BILLING..tbBillDailyBill WHERE Refnum IN "
                          "(SELECT ReferenceNum FROM STATION..tbNurseLogBook WHERE Description LIKE 'CHILD %')")
                     .toInt(),
                 stations * each);
    }

    // Delete: a row without entries is refused; the only data row is emptied; another row is
    // removed and the rows numbered again from 1.
    void deleteRow_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("message"); // the last message
        QTest::addColumn<QString>("codes");   // column 2 of the rows after, "|"-joined
        QTest::addColumn<QString>("numbers"); // column 0 of the rows after
        QTest::newRow("row without entries") << QStringList{kServiceRow, ""} << 2
                                             << "Row cannot be deleted because there are no entries yet."
                                             << "KV001|" << " 1| 2";
        QTest::newRow("the only data row") << QStringList{kServiceRow} << 1
                                           << "Are you sure to delete LEFT HEART CATHETERIZATION?" << "" << "1";
        QTest::newRow("a row among others") << QStringList{kStockRow, kServiceRow, ""} << 1
                                            << "Are you sure to delete HEPARIN 5,000 IU/ML, 5 ML VIAL?"
                                            << "KV001|" << "1|2";
    }
    void deleteRow()
    {
        QFETCH(QStringList, rows);
        QFETCH(int, current);
        QFETCH(QString, message);
        QFETCH(QString, codes);
        QFETCH(QString, numbers);
        Save s;
        for (int i = 0; i < rows.size(); ++i) {
            writeRow(*s.w, i + 1, rows[i], i == 0 && rows[i] == kStockRow ? QStringList{"7=KVMED"} : QStringList{});
            s.grid().setTextMatrix(i + 1, 0, ui::EntryGrid::rowNumber(i + 1));
        }
        s.grid().setRows(rows.size() + 1);
        s.grid().setRowCol(current, 2);
        s.w->Command1[4]->click();
        QCOMPARE(s.f.ui.last().text, message);
        QStringList code, number;
        for (int r = 1; r < s.grid().Rows(); ++r) {
            code << s.grid().TextMatrix(r, 2);
            number << s.grid().TextMatrix(r, 0);
        }
        QCOMPARE(code.join('|'), codes);
        QCOMPARE(number.join('|'), numbers);
    }

    // Ignore All asks only when there is something to throw away; No keeps the rows.
    void ignoreAll_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("empty grid: no question") << false << int(ui::Answer::Yes) << 0 << 2;
        QTest::newRow("rows thrown away") << true << int(ui::Answer::Yes) << 1 << 2;
        QTest::newRow("rows kept") << true << int(ui::Answer::No) << 1 << 3;
    }
    void ignoreAll()
    {
        QFETCH(bool, filled);
        QFETCH(int, answer);
        QFETCH(int, messages);
        QFETCH(int, rowsAfter);
        Save s;
        if (filled) {
            writeRow(*s.w, 1, kServiceRow);
            writeRow(*s.w, 2, "");
        }
        s.f.ui.answer(ui::Answer(answer));
        s.w->Command1[5]->click();
        QCOMPARE(s.f.ui.messages.size(), messages);
        if (messages)
            QCOMPARE(s.f.ui.last().text, QStringLiteral("This will delete all unsaved items. Do you want to continue?"));
        QCOMPARE(s.grid().Rows(), rowsAfter);
    }

    void exitAsksFirst()
    {
        Save s;
        s.f.ui.answer(ui::Answer::No);
        s.w->Command1[2]->click();
        QCOMPARE(s.f.ui.last().text, QStringLiteral("Are you sure to leave Charging Entry?"));
        QCOMPARE(s.f.ui.last().title, QStringLiteral("Confirmation"));
        QVERIFY(s.w->isVisible());
        s.f.ui.answer(ui::Answer::Yes);
        s.w->Command1[2]->click();
        QVERIFY(!s.w->isVisible());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--save-child"))
        return runChild(args);
    TestChargeSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_charge_save.moc"
