// The cash assessment's numbers and lines without widgets: the save under one number drawn from
// the station's counter, with its oxygen readings and package items, all or nothing; stations
// saving at once; the print buffer kept per number; the revoke of pending lines only; and the
// cash credit memo under its own number.

#include "assessments/AssessmentList.h"
#include "assessments/AssessmentSave.h"
#include "assessments/CashCreditMemo.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "db/Counter.h"
#include "db/demo/DemoData.h"
#include "shell/AppState.h"
#include "support/Fixture.h"
#include "support/Together.h"

#include <QCoreApplication>
#include <QTest>

using namespace testing_support;
using namespace assessments;

namespace {

const QString kAdmission = QStringLiteral("2026-001203");

AssessmentLine line(const QString &dept, const QString &item, const QString &qty, const QString &amount,
                    bool complete = true)
{
    AssessmentLine l;
    l.department = dept;
    l.itemCode = item;
    l.quantity = qty;
    l.amount = amount;
    l.complete = complete;
    return l;
}

AssessmentLine oxygen(const QString &tank)
{
    AssessmentLine l = line("OX", "OX001", "3", "450");
    l.oxygenFlag = "1";
    l.startReading = "2000";
    l.endReading = "1700";
    l.tankNumber = tank;
    return l;
}

AssessmentEntry entry(const QDateTime &when)
{
    AssessmentEntry e;
    e.hospNum = "000103";
    e.idNum = kAdmission;
    e.patient = "CASTILLO, ERNESTO GOMEZ";
    e.userId = "SUP01";
    e.employeeId = "ADMIN";
    e.serverDate = when;
    return e;
}

void setAssessNum(db::Database &d, int next) { d.execute("UPDATE STATION..tbKVChargeSlip SET AssessNum = ?", {next}); }
int assessNum(db::Database &d) { return d.scalar("SELECT AssessNum FROM STATION..tbKVChargeSlip").toInt(); }
int count(db::Database &d, const QString &sql, const QVariantList &params = {}) { return d.scalar(sql, params).toInt(); }

// Everything a save writes under the number.
int written(db::Database &d, const QString &number)
{
    return count(d, "SELECT COUNT(*) FROM STATION..tbKVAssessment WHERE AssessNum = ?", {number}) +
           count(d, "SELECT COUNT(*) FROM STATION..tbNurseOxygenMonitoring WHERE ReferenceNum = ?", {number}) +
           count(d, "SELECT COUNT(*) FROM STATION..tbKVAssessmentPackageItems WHERE AssessNum = ?", {number});
}

// ---- the child mode: a station saving assessments on a database another process shares
int runChild(const QStringList &args)
{
    // args: --save-child <database> <count> <start file>
    ScriptedUi ui;
    db::Settings settings;
    settings.databasePath = args.value(2);
    shell::AppState app(ui, settings);
    app.CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app.componentEnv());
    app.CurrentUser->PasswordDeptCode = QStringLiteral("KV");
    app.CurrentUser->UseConnection(db::Database::open(settings.databasePath, false));
    app.CurrentUser->SignInAs(QString::fromLatin1(db::kDemoAdmin.id));
    waitForStart(args.value(4));
    for (int i = 0; i < args.value(3).toInt(); ++i) {
        AssessmentEntry e = entry(QDateTime::currentDateTime());
        e.patient = QStringLiteral("CHILD %1").arg(QCoreApplication::applicationPid());
        e.lines = {line("KV", "KV001", "1", "100"), line("KV", "KV002", "1", "100")};
        try {
            SaveAssessment(app, e);
        } catch (const db::DbError &error) {
            fprintf(stderr, "save %d failed: %s\n", i, qPrintable(error.text()));
            return 2;
        }
    }
    return 0;
}

} // namespace

class TestAssessmentSave : public QObject {
    Q_OBJECT
private slots:
    // The complete rows (all but row 2) posted under the counter's number with one time stamp;
    // the counter rises by one; the oxygen record keeps its tank number as typed; the items of
    // the package row go under the same number with the logged-in employee.
    void completeRowsPostedUnderOneNumber()
    {
        Fixture f;
        db::Database &d = f.db();
        setAssessNum(d, 57);
        AssessmentEntry e = entry(f.now);
        e.lines = {line("KV", "KV001", "1", "18000"), line("KV", "KV002", "1", "", false), oxygen("12/5"),
                   line("KC", "KCPTCA01", "1", "2650")};
        // Department, summary code, item, quantity, amount, location, package.
        e.packageItems = {charging::PackageItemRow{"KS", "", "SUP001", "1", "0.00", "KVSUP", "KCPTCA01"}};
        QCOMPARE(SaveAssessment(*f.app, e), QStringLiteral("KV57"));
        QCOMPARE(assessNum(d), 58);
        db::RowSet rs = d.query("SELECT ItemID, TransDate, UserID, Status FROM STATION..tbKVAssessment "
                                "WHERE AssessNum = 'KV57' ORDER BY LineID");
        QStringList rows;
        while (rs.next())
            rows << QStringList{rs.text("ItemID"), rs.text("TransDate").left(19), rs.text("UserID"), rs.text("Status")}
                        .join('/');
        QCOMPARE(rows, (QStringList{"KV001/2026-12-14 10:00:00/SUP01/PENDING", "OX001/2026-12-14 10:00:00/SUP01/PENDING",
                                    "KCPTCA01/2026-12-14 10:00:00/SUP01/PENDING"}));
        QCOMPARE(d.scalar("SELECT TankNumber FROM STATION..tbNurseOxygenMonitoring WHERE ReferenceNum = 'KV57'").toString(),
                 QStringLiteral("12/5"));
        QCOMPARE(d.scalar("SELECT UserID FROM STATION..tbKVAssessmentPackageItems WHERE AssessNum = 'KV57'").toString(),
                 QStringLiteral("ADMIN"));
        // The next save takes the next number.
        e.packageItems.clear();
        QCOMPARE(SaveAssessment(*f.app, e), QStringLiteral("KV58"));
    }

    // A write failing on the third row (its oxygen record) takes back the whole save, the
    // counter included; saved again, the assessment takes the number given back.
    void failureLeavesNothing()
    {
        Fixture f;
        db::Database &d = f.db();
        setAssessNum(d, 57);
        AssessmentEntry e = entry(f.now);
        e.lines = {line("KV", "KV001", "1", "18000"), line("KV", "KV002", "1", "", false), oxygen("7")};
        injectWriteFailure(d, "BEFORE INSERT", "STATION..tbNurseOxygenMonitoring", "disk full");
        QVERIFY_THROWS_EXCEPTION(db::DbError, SaveAssessment(*f.app, e));
        removeWriteFailure(d);
        QCOMPARE(assessNum(d), 57);
        QCOMPARE(written(d, "KV57"), 0);
        QCOMPARE(SaveAssessment(*f.app, e), QStringLiteral("KV57"));
        QCOMPARE(written(d, "KV57"), 3);
    }

    // No complete row: nothing drawn or written. No counter row: the save stops, never an empty
    // number.
    void nothingDrawnWithoutARowOrCounter()
    {
        Fixture f;
        db::Database &d = f.db();
        setAssessNum(d, 57);
        AssessmentEntry e = entry(f.now);
        e.lines = {line("KV", "", "", "", false)};
        const int lines = count(d, "SELECT COUNT(*) FROM STATION..tbKVAssessment");
        QCOMPARE(SaveAssessment(*f.app, e), QString());
        QCOMPARE(assessNum(d), 57);
        d.execute("DELETE FROM STATION..tbKVChargeSlip");
        e.lines = {line("KV", "KV001", "1", "18000")};
        QVERIFY_THROWS_EXCEPTION(db::CounterMissing, SaveAssessment(*f.app, e));
        QCOMPARE(count(d, "SELECT COUNT(*) FROM STATION..tbKVAssessment"), lines);
    }

    // Client processes saving at once never take the same number.
    void stationsSavingAtOnceTakeDifferentNumbers()
    {
        Fixture f;
        const int stations = 2, each = 10;
        const int first = assessNum(f.db());
        QCOMPARE(runTogether({"--save-child", f.dbPath(), QString::number(each)}, stations, f.dir.filePath("go")),
                 QString());
        db::Database &d = f.db();
        QCOMPARE(assessNum(d), first + stations * each);
        QCOMPARE(count(d, "SELECT COUNT(DISTINCT AssessNum) FROM STATION..tbKVAssessment WHERE PatientName LIKE 'CHILD %'"),
                 stations * each);
        QCOMPARE(count(d, "SELECT COUNT(*) FROM STATION..tbKVAssessment WHERE PatientName LIKE 'CHILD %'"),
                 2 * stations * each);
    }

    // The print buffer holds each number's lines apart: a draw or a print of one number never
    // empties another station's slip.
    void printBufferKeptPerNumber()
    {
        Fixture f;
        db::Database &d = f.db();
        FillAssessmentPrint(*f.app, "KV997");
        QCOMPARE(count(d, "SELECT COUNT(*) FROM STATION..tbKVAssessPrint WHERE AssessNum = 'KV997'"), 2);
        AssessmentEntry e = entry(f.now);
        e.lines = {line("KV", "KV001", "1", "18000")};
        const QString number = SaveAssessment(*f.app, e);
        FillAssessmentPrint(*f.app, number);
        QCOMPARE(count(d, "SELECT COUNT(*) FROM STATION..tbKVAssessPrint WHERE AssessNum = 'KV997'"), 2);
        QCOMPARE(d.scalar("SELECT Description FROM STATION..tbKVAssessPrint WHERE AssessNum = ?", {number}).toString(),
                 d.scalar("SELECT OtherRevenue FROM BUILD_FILE..tbCoOtherRevenue WHERE OtherSectionID = 'KV' AND "
                          "OtherRevenueID = 'KV001'").toString());
        DeleteAssessmentPrint(*f.app, number);
        QCOMPARE(count(d, "SELECT COUNT(*) FROM STATION..tbKVAssessPrint WHERE AssessNum = 'KV997'"), 2);
    }

    // The list's statuses: what a line offers and refuses.
    void statusRules_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("revokeRefusal");
        QTest::addColumn<bool>("reprintRefused");
        const QString given = "Can't revoke this assessment! It is already been PROCESSED by the CASHIER.";
        const QString revoked = "Can't revoke this assessment! It is already been REVOKED.";
        QTest::newRow("pending") << "PENDING" << false << false << "" << false;
        QTest::newRow("pending, lower case") << " pending " << false << false << "" << false;
        QTest::newRow("given") << "Given" << true << false << given << false;
        QTest::newRow("revoked") << "REVOKED " << false << true << revoked << true;
        QTest::newRow("revoked, lower case") << "revoked" << true << false << "" << false;
        QTest::newRow("a receipt number") << "OR-558120" << true << false << "" << false;
    }
    void statusRules()
    {
        QFETCH(QString, status);
        QFETCH(bool, taken);
        QFETCH(bool, red);
        QFETCH(QString, revokeRefusal);
        QFETCH(bool, reprintRefused);
        QCOMPARE(TakenByCashier(status), taken);
        QCOMPARE(IsRevokedStatus(status), red);
        QCOMPARE(RevokeRefusal(status), revokeRefusal);
        QCOMPARE(!ReprintRefusal(status).isEmpty(), reprintRefused);
    }

    // The revoke changes only a line still pending, and stores the reason given with it; an
    // approving user without right "22" writes nothing.
    void revokeOnlyPendingLines_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QString>("after");
        QTest::newRow("pending") << "PENDING" << "SUP01" << true << "REVOKED";
        QTest::newRow("pending, lower case") << "pending" << "SUP01" << true << "REVOKED";
        QTest::newRow("given by the cashier") << "Given" << "SUP01" << true << "Given";
        QTest::newRow("paid") << "OR-558120" << "SUP01" << true << "OR-558120";
        QTest::newRow("no right 22") << "PENDING" << "NURSE1" << false << "PENDING";
    }
    void revokeOnlyPendingLines()
    {
        QFETCH(QString, status);
        QFETCH(QString, user);
        QFETCH(bool, allowed);
        QFETCH(QString, after);
        Fixture f;
        db::Database &d = f.db();
        const QString key = d.scalar("SELECT MIN(LineID) FROM STATION..tbKVAssessment WHERE IDNum = ?", {kAdmission}).toString();
        d.execute("UPDATE STATION..tbKVAssessment SET Status = ? WHERE LineID = ?", {status, key.toInt()});
        QCOMPARE(RevokeAssessmentLine(*f.app, kAdmission, key, user, "wrong patient"), allowed);
        db::RowSet rs = d.query("SELECT Status, IFNULL(RevokedBy, '') AS RevokedBy, IFNULL(RevokeReason, '') AS Reason "
                                "FROM STATION..tbKVAssessment WHERE LineID = ?",
                                {key.toInt()});
        QVERIFY(rs.next());
        QCOMPARE(rs.text("Status"), after);
        const bool revoked = after == QLatin1String("REVOKED");
        QCOMPARE(rs.text("RevokedBy"), revoked ? user : QString());
        QCOMPARE(rs.text("Reason"), revoked ? QStringLiteral("wrong patient") : QString());
    }

    // The list of the demo patient: eleven fields, oldest first, the statuses as stored.
    void listOfTheAdmission()
    {
        Fixture f;
        db::RowSet rs = AssessmentLines(*f.app, kAdmission);
        QCOMPARE(rs.columns().size(), kAssessmentListCols - 1);
        QStringList statuses, numbers;
        while (rs.next()) {
            statuses << rs.value(ListStatus - 1).toString();
            numbers << rs.value(ListNumber - 1).toString();
        }
        QCOMPARE(statuses, (QStringList{"OR-558120", "OR-558120", "REVOKED", "Given", "PENDING"}));
        QCOMPARE(numbers, (QStringList{"KV997", "KV997", "KV998", "KV999", "KV1000"}));
        QCOMPARE(AssessmentLines(*f.app, "2026-001201").next(), false);
    }

    // Refused before anything is asked: nothing ticked, or a ticked item of quantity 0.
    void creditMemoRefusals_data()
    {
        QTest::addColumn<QString>("ticks"); // quantity per item, "*" marking a ticked one
        QTest::addColumn<QString>("refusal");
        QTest::newRow("nothing ticked") << "1,2" << "Please select item(s) to Process Cash Credit Memo!";
        QTest::newRow("no items") << "" << "Please select item(s) to Process Cash Credit Memo!";
        QTest::newRow("ticked of quantity 0") << "*1,*0" << "Can't process a Cash Credit Memo for ITEM 2: its quantity is 0.";
        QTest::newRow("an unticked item of quantity 0") << "*1,0" << "";
    }
    void creditMemoRefusals()
    {
        QFETCH(QString, ticks);
        QFETCH(QString, refusal);
        std::vector<CreditMemoItem> items;
        int n = 0;
        for (const QString &t : ticks.split(',', Qt::SkipEmptyParts)) {
            CreditMemoItem i;
            i.description = QStringLiteral("ITEM %1").arg(++n);
            i.ticked = t.startsWith('*');
            i.quantity = t.mid(i.ticked ? 1 : 0);
            items.push_back(i);
        }
        QCOMPARE(CreditMemoRefusal(items), refusal);
    }

    // Two ticked items under one number: "OR" and the counter, unit price amount / quantity; the
    // counter rises by one. A failure on the second advice leaves neither, and the counter.
    void creditMemoSaved()
    {
        Fixture f;
        db::Database &d = f.db();
        d.execute("UPDATE BILLING..tbAssessmentNum SET CMAdvisenum = 57");
        // The demo's pending memo withdrawn: both paid lines are free to credit.
        d.execute("DELETE FROM BILLING..tbCashCMAdvise");
        const std::vector<CreditMemoItem> items = {{"KV001", "KV", "A", "2", "150.00", true},
                                                   {"KV003", "KV", "B", "1", "99", false},
                                                   {"KV002", "KV", "C", "1", "25000", true}};
        // The second advice fails: nothing stays.
        int calls = 0;
        d.setStatementObserver([&calls](const QString &sql, const db::Params &) {
            if (sql.contains("INSERT INTO BILLING..tbCashCMAdvise") && ++calls == 2)
                throw db::DbError("disk full");
        });
        QVERIFY_THROWS_EXCEPTION(db::DbError, SaveCreditMemo(*f.app, "OR-558120", "CASTILLO", items, "SUP01"));
        d.setStatementObserver({});
        QCOMPARE(count(d, "SELECT CMAdvisenum FROM BILLING..tbAssessmentNum"), 57);
        QCOMPARE(count(d, "SELECT COUNT(*) FROM BILLING..tbCashCMAdvise WHERE CMNumber = 'OR57'"), 0);

        QCOMPARE(SaveCreditMemo(*f.app, " OR-558120 ", "CASTILLO", items, " SUP01 "), QStringLiteral("OR57"));
        QCOMPARE(count(d, "SELECT CMAdvisenum FROM BILLING..tbAssessmentNum"), 58);
        db::RowSet rs = d.query("SELECT ItemID, ORNumber, UnitPrice, Quantity, Amount, UserID FROM BILLING..tbCashCMAdvise "
                                "WHERE CMNumber = 'OR57' ORDER BY AdviseID");
        QStringList advices;
        while (rs.next())
            advices << QStringList{rs.text("ItemID"), rs.text("ORNumber"), QString::number(rs.value("UnitPrice").toDouble()),
                                   QString::number(rs.value("Quantity").toDouble()),
                                   QString::number(rs.value("Amount").toDouble()), rs.text("UserID")}
                           .join('/');
        QCOMPARE(advices, (QStringList{"KV001/OR-558120/75/2/150/SUP01", "KV002/OR-558120/25000/1/25000/SUP01"}));
    }

    // The items of a receipt with their credit status: free, pending at the cashier (with its
    // credit memo number), processed.
    void creditMemoItemsOfAReceipt()
    {
        Fixture f;
        f.db().execute("UPDATE STATION..tbKVAssessment SET Status = 'OR-558120' WHERE AssessNum = 'KV999'");
        f.db().execute("INSERT INTO BILLING..tbCashCMAdvise (ItemID, CMNumber, ORNumber, RevenueID, Status) "
                       "VALUES ('KV002', 'OR90', 'OR-558120', 'KV', 'X')");
        db::RowSet rs = CreditMemoItems(*f.app, kAdmission, "OR-558120");
        QStringList items;
        while (rs.next())
            items << QStringList{rs.value(CMItem - 1).toString(), rs.value(CMStatus - 1).toString(),
                                 rs.value(CMNumberCol - 1).toString()}
                         .join('/');
        // An advice names its line: the demo's pending memo marks the first KV002 line only. An
        // advice saved without a line covers every line of its item: pending wins over it, so
        // the first line can be reprinted; the second shows it processed.
        QCOMPARE(items, (QStringList{"KV001/0/", "KV002/2/OR100", "KV002/1/"}));
        QCOMPARE(CreditMemoItems(*f.app, kAdmission, "OR-000000").next(), false);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--save-child"))
        return runChild(args);
    TestAssessmentSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_assessment_save.moc"
