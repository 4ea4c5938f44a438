// Revoking a saved charge from the charging window's list: the refusals before any question, the
// approval and supervisor loops, the stock return or service cancellation with its adjustment,
// the package, consigned and equipment cascades, one transaction for all of it; and the reprint.

#include "charging/ChargeRevoke.h"
#include "charging/ChargingTestSupport.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Farvique/clsDrug.h"
#include "db/demo/DemoData.h"
#include "shell/AppState.h"
#include "shell/UserRights.h"
#include "support/ScriptedUi.h"
#include "support/CopyStation.h"
#include "support/SignIn.h"
#include "support/Together.h"
#include "ui/FlexGrid.h"
#include "ui/report/ReportDocument.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

const QString kVisit = QStringLiteral("2874B");
// Builds the slip reference for number n in the format the listed lines and the tables hold;
// slip(9105), slip(9106) and the others are what select searches for and what the queries below
// bind.
QString slip(int n) { return QStringLiteral("C%1\u00C3").arg(n); }

// Expected messages are compared as whole strings, so a change of wording must be made here as
// well; kQuestion takes the item's description, as kQuestion.arg("ECG, 12 LEADS") does for HS001.
const QString kZero = QStringLiteral("Can't revoke this item. The Total Amount is already zero (0)!");
const QString kQuestion = QStringLiteral("Are you sure you want to revoke %1?");
const QString kNoRight = QStringLiteral("Sorry, you don't have access right to revoke charges!");
// The approval retry and the supervisor retry differ only in wording ("will not be revoked"
// against "was not revoked"), which is how the assertions tell the two loops apart.
const QString kApprovalRetry =
    QStringLiteral("Selected charge(s) will not be revoked! \nAre you sure you want to revoke this charge?");
const QString kSupervisorRetry =
    QStringLiteral("Selected charge was not revoked! \nAre you sure you want to revoke this charge?");

// Answers the approval dialogs by typing the reason and signing in.
void approveWithReason(Fixture &f, const QString &id, const QString &password, const QString &reason = "WRONG PATIENT")
{
    // Registers a handler for the approval dialog by its object name: each time the dialog opens,
    // the reason goes into txtRemarks and the given user signs in; that reason is what the
    // adjustment rows later carry as Remarks.
    f.ui.onDialog("frmTransaction_UserValidation", [=](QDialog &d) {
        QTest::keyClicks(d.findChild<QPlainTextEdit *>("txtRemarks"), reason);
        signIn(d, id, password);
    });
}

// The charging window of Mrs. Jacinto's visit, whose demo charges are of every kind.
struct Revoke {
    // Each test builds its own fixture and window, so no test sees rows another test wrote.
    Revoke()
    {
        charging_testing::prepareSave(f);
        w = charging_testing::openCharge(f, QStringLiteral("000110"), kVisit);
        // The room typed here is the RoomID the revoke writes, which is why the expected stock
        // card and credit rows read OPD.
        w->txtRoom->setText(QStringLiteral("OPD"));
        // Unless a test registers another handler, every approval is signed by the demo
        // administrator with the default reason, giving ADMIN and WRONG PATIENT in the expected
        // adjustment rows.
        approveWithReason(f, QString::fromLatin1(db::kDemoAdmin.id), QString::fromLatin1(db::kDemoAdmin.password));
        // Drops what opening the window showed, so texts() and last() start with the test's own
        // messages.
        f.ui.clear();
    }
    // Puts the list on the line of the slip and item.
    void select(const QString &reference, const QString &item)
    {
        // Scans the list from row 1 for a line whose column 6 holds the reference and column 2 the
        // item; a line whose column 5 starts with a minus is a credit echo of an earlier revoke
        // and is passed over, so after a revoke select still lands on the original charge.
        ui::FlexGrid &list = *w->mshflexList;
        for (int r = 1; r < list.Rows(); ++r)
            if (list.TextMatrix(r, 6) == reference && list.TextMatrix(r, 2) == item && !list.TextMatrix(r, 5).startsWith('-')) {
                // Sets the current cell on the found row and emits click, as a user would, before
                // any double-click.
                list.setRowCol(r, 1);
                emit list.click();
                return;
            }
        // Reached only when no line matches; QFAIL records the failure and leaves select.
        QFAIL(qPrintable("no listed line " + reference + " " + item));
    }
    void revoke(const QString &reference, const QString &item)
    {
        select(reference, item);
        // The double-click on the selected line is what starts the revoke, with its refusals,
        // question and dialogs.
        emit w->mshflexList->dblClick();
    }
    // Returns the first column of the query as an int; params bind in order to the ? placeholders.
    int count(const QString &sql, const QVariantList &params = {}) { return f.db().scalar(sql, params).toInt(); }
    // Every row a revoke can write, in one number.
    int written()
    {
        // A revoke that writes nothing leaves this sum unchanged, so equality with a snapshot
        // proves nothing was written; a stock row with a PackageID is counted in both the first
        // and the last term.
        return count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard") + count("SELECT COUNT(*) FROM STATION..tbBillAdjustInfo") +
               count("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut") + count("SELECT COUNT(*) FROM STATION..tbNurseLogBook") +
               count("SELECT COUNT(*) FROM CLINICAL_AREA..tbCorvaneLogbook WHERE RecordStatus = 'R'") +
               count("SELECT COUNT(*) FROM CLINICAL_AREA..tbCorvaneMaster WHERE RequestStatus = 'R'") +
               count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE IFNULL(PackageID, '') <> ''");
    }
    // Declared before w, so the window is destroyed before the fixture it uses.
    Fixture f;
    std::unique_ptr<charging::frmCharge> w;
};

// ---- the child mode: a station revoking the heparin of slip C9105Ã on a shared database
int runChild(const QStringList &args)
{
    // args: --revoke-child <database> <start file>
    const QString path = args.value(2);
    // Opens its own station on the database file at path, apart from the parent's fixture.
    CopyStation station(path, {.parameters = true, .drugs = true});
    shell::AppState &app = station.app();
    // Waits on the start file the parent names before posting, so the children's revokes overlap.
    waitForStart(args.value(3));
    // The listed heparin line: 2 of MED001 at 301.00 under slip 9105, from location PH01.
    const charging::ListedCharge line{"PH", "MED001", "HEPARIN", "2", "301.00", slip(9105), "", "PH01"};
    // Posts the revoke directly as ADMIN with empty supervisor fields; no window, question or
    // dialog is involved.
    try {
        charging::PostChargeRevoke(app, line, {"000110", kVisit, "OPD"}, {"ADMIN", "", ""},
                                   QDateTime::currentDateTime(), charging::ChargingRevokeRules());
    } catch (const db::DbError &error) {
        // Only a database error gives exit code 2; a child that finds nothing left returns
        // normally and exits 0, so the parent judges the run by the rows written, not by which
        // child won.
        fprintf(stderr, "revoke failed: %s\n", qPrintable(error.text()));
        return 2;
    }
    return 0;
}

} // namespace

class TestChargeRevoke : public QObject {
    Q_OBJECT
private slots:
    // Refused before any question: nothing written, no approval asked.
    void refusals_data()
    {
        // setup is SQL run before the snapshot; icon is stored as an int of ui::Icon; reloaded
        // says whether the list is read again after the refusal.
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("reloaded");
        // HS002's total is already zero, so the refusal comes from the listed line itself.
        QTest::newRow("nothing left to revoke") << slip(9105) << "HS002" << "" << kZero << int(ui::Icon::Critical) << false;
        // The only case that reloads the list: KV001 on slip 9109 already has a result.
        QTest::newRow("result verified") << slip(9109) << "KV001" << ""
                                         << "Can't proceed to revoke exam. Result already exist."
                                         << int(ui::Icon::Information) << true;
        // Setting a BillingDate on the visit closes the account.
        QTest::newRow("account closed")
            << slip(9105) << "HS001" << "UPDATE PATIENT_DATA..tbOutPatient SET BillingDate = '2026-12-14' WHERE IDNum = '2874B'"
            << "The patient's account has already been closed. \n\nIf you have transactions to make, please notify the "
               "Billing staff immediately for further instructions."
            << int(ui::Icon::Exclamation) << false;
        // A clearance row for department KV refuses the revoke.
        QTest::newRow("department cleared")
            << slip(9105) << "HS001"
            << "INSERT INTO STATION..tbNurseDischargeClearance (IDNum, DepartmentCode, ClearDate, UserID) "
               "VALUES ('2874B', 'KV', '2026-12-14 12:00:00', 'ADMIN')"
            << "Patient is already cleared by (Corvane Department). If you have charges to make, notify the Billing "
               "staff immediately for further instructions."
            << int(ui::Icon::Information) << false;
    }
    void refusals()
    {
        QFETCH(QString, reference);
        QFETCH(QString, item);
        QFETCH(QString, setup);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(bool, reloaded);
        Revoke r;
        if (!setup.isEmpty())
            r.f.db().execute(setup);
        // Taken before the test's own insert below, which is why the check later expects before +
        // 1.
        const int before = r.written();
        r.select(reference, item);
        // A line added meanwhile shows only when the list is read again.
        r.f.db().execute("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IDNum, TransDate, RevenueID, DrCr, ItemID, "
                         "Quantity, Refnum, Amount) VALUES ('000110', '2874B', '2026-12-14 18:00:00', 'HS', 'D', 'HS001', "
                         "1, ?, 420)",
                         {slip(1099)});
        // Counted after the insert but before the double-click: if the list held 10 rows, a
        // reloading refusal leaves 11 and any other leaves 10.
        const int rows = r.w->mshflexList->Rows();
        emit r.w->mshflexList->dblClick();
        // Exactly one message and no dialog: the refusal comes before the question and the
        // approval.
        QCOMPARE(r.f.ui.texts(), QStringList{text});
        QCOMPARE(int(r.f.ui.last().icon), icon);
        QVERIFY(r.f.ui.dialogsShown.isEmpty());
        // The one extra row is the test's own tbBillOPDailyOut insert; the refused revoke adds
        // nothing.
        QCOMPARE(r.written(), before + 1);
        QCOMPARE(r.w->mshflexList->Rows(), rows + (reloaded ? 1 : 0));
    }

    // No at the question, or No after a cancelled approval, writes nothing; Yes asks again.
    void approvalLoop()
    {
        Revoke r;
        const int before = r.written();
        // First pass: No to the question ends the revoke before any approval dialog opens.
        r.f.ui.answer(ui::Answer::No);
        r.revoke(slip(9105), "HS001");
        QCOMPARE(r.f.ui.texts(), QStringList{kQuestion.arg("ECG, 12 LEADS")});
        QCOMPARE(r.f.ui.last().title, QStringLiteral("Confirmation"));
        QVERIFY(r.f.ui.dialogsShown.isEmpty());

        r.f.ui.clear();
        int shown = 0;
        // Counts approval dialogs and rejects each one, as a cancelled sign-in.
        r.f.ui.onDialog("frmTransaction_UserValidation", [&shown](QDialog &d) {
            ++shown;
            d.reject();
        });
        // Trace: Yes answers the question, dialog 1 is rejected, the retry gets Yes, dialog 2 is
        // rejected, the retry gets Yes, dialog 3 is rejected and the third retry gets No; hence
        // three dialogs and three retry texts after the question.
        for (ui::Answer a : {ui::Answer::Yes, ui::Answer::Yes, ui::Answer::Yes, ui::Answer::No})
            r.f.ui.answer(a);
        r.revoke(slip(9105), "HS001");
        QCOMPARE(shown, 3);
        QCOMPARE(r.f.ui.texts(), (QStringList{kQuestion.arg("ECG, 12 LEADS"), kApprovalRetry, kApprovalRetry, kApprovalRetry}));
        // Compared with the count before the first pass: neither pass wrote anything.
        QCOMPARE(r.written(), before);
    }

    // The approving user's right counts, not the logged-in one's.
    void approverWithoutRight()
    {
        Revoke r;
        // The logged-in user holds right "22", so the refusal below can only come from the
        // approving nurse.
        QVERIFY(shell::HasUserRight(*r.f.app, "22"));
        const int before = r.written();
        // Replaces the administrator's sign-in with the nurse's for this revoke.
        approveWithReason(r.f, QString::fromLatin1(db::kDemoNurse.id), QString::fromLatin1(db::kDemoNurse.password));
        r.revoke(slip(9105), "MED001");
        QCOMPARE(r.f.ui.last().text, kNoRight);
        QCOMPARE(r.f.ui.last().title, QStringLiteral("Notification"));
        QCOMPARE(r.written(), before);
    }

    // A stock line goes back to stock with its adjustment; a service line is cancelled; the
    // list shows the credit in red.
    void stockAndServiceLines_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("stockCard");
        QTest::addColumn<QString>("adjustment");
        QTest::addColumn<QString>("credit");
        // A stock line returns its whole listed quantity and amount as negatives: 2 at 301.00
        // becomes -2 and -301 at PH01, type PH.
        QTest::newRow("stock, pharmacy store")
            << "MED001" << "000110|2874B|-2|-301|ADMIN|PH01|OPD|PH|D|O"
            << "2874B|PH|MED001|-301||-2|" + slip(9105) + "|WRONG PATIENT" << "<none>";
        // The supply line returns one unit at 2200 to CS01, type CS.
        QTest::newRow("stock, central supply store")
            << "SUP002" << "000110|2874B|-1|-2200|ADMIN|CS01|OPD|CS|D|O"
            << "2874B|CS|SUP002|-2200||-1|" + slip(9105) + "|WRONG PATIENT" << "<none>";
        // A service line writes no stock or adjustment row, only a credit C of 1 at 420 on the
        // out-patient bill.
        QTest::newRow("service of a visit") << "HS001" << "<none>" << "<none>"
                                            << "000110|C|1|420|ADMIN|OPD/ER|HS";
    }
    void stockAndServiceLines()
    {
        QFETCH(QString, item);
        QFETCH(QString, stockCard);
        QFETCH(QString, adjustment);
        QFETCH(QString, credit);
        Revoke r;
        r.f.ui.answer(ui::Answer::Yes);
        r.revoke(slip(9105), item);
        // The only message is the question; the approval goes through the dialog handler and
        // nothing more is shown.
        QCOMPARE(r.f.ui.messages.size(), 1);
        auto row = [&r](const QString &sql, const QVariantList &params) {
            return charging_testing::firstRow(r.f.db(), sql, params);
        };
        // Quantity < 0 picks the return, not the original charge row under the same RefNum.
        QCOMPARE(row("SELECT HospNum, IDNum, Quantity, Amount, UserID, LocationID, RoomID, InventoryType, DrCr, PatientType "
                      "FROM INVENTORY..tbInvStockcard WHERE RefNum = ? AND Quantity < 0 AND ItemID = ?",
                     {slip(9105), item}),
                 stockCard);
        QCOMPARE(row("SELECT IDNum, RevenueID, ItemID, Amount, SupervisorID, Quantity, RequestNum, Remarks FROM "
                      "STATION..tbBillAdjustInfo WHERE ItemID = ?",
                     {item}),
                 adjustment);
        QCOMPARE(row("SELECT HospNum, DrCr, Quantity, Amount, UserID, RoomID, RevenueID FROM BILLING..tbBillOPDailyOut "
                     "WHERE DrCr = 'C' AND ItemID = ?",
                     {item}),
                 credit);
        // The line is listed again with its minus sign, in red; a second revoke finds nothing left.
        ui::FlexGrid &list = *r.w->mshflexList;
        // Counts the item's credit echoes in the list; one revoke gives exactly one.
        int negative = 0;
        for (int i = 1; i < list.Rows(); ++i)
            if (list.TextMatrix(i, 2) == item && list.TextMatrix(i, 5).startsWith('-'))
                ++negative;
        QCOMPARE(negative, 1);
        r.f.ui.clear();
        // Select passes over the echo and picks the original line again, which now has nothing
        // left, so the answer is kZero.
        r.revoke(slip(9105), item);
        QCOMPARE(r.f.ui.texts(), QStringList{kZero});
    }

    // The package's charge takes back its stock components (return and adjustment each), tags
    // the slip's rows with the package, and revokes its log-book rows and, last, its master row.
    void packageCascade()
    {
        Revoke r;
        r.f.ui.answer(ui::Answer::Yes);
        // KV008 on slip 9106 is a package charge.
        r.revoke(slip(9106), "KV008");
        db::Database &d = r.f.db();
        // Each query here binds slip(9106) as its only parameter, so each SQL must hold exactly
        // one placeholder; every row comes back pipe-joined, in query order.
        auto rows = [&d](const QString &sql) {
            QStringList out;
            db::RowSet rs = d.query(sql, {slip(9106)});
            while (rs.next()) {
                QStringList v;
                for (int i = 0; i < rs.columns().size(); ++i)
                    v << rs.value(i).toString();
                out << v.join('|');
            }
            return out;
        };
        // The components return at amount 0 with no IDNum, tagged KV008, in SequenceNumber order:
        // SUP002 first, then MED001.
        QCOMPARE(rows("SELECT ItemID, Quantity, Amount, IFNULL(IDNum, ''), DrCr, InventoryType, PackageID FROM "
                      "INVENTORY..tbInvStockcard WHERE RefNum = ? AND Quantity < 0 ORDER BY SequenceNumber"),
                 (QStringList{"SUP002|-1|0||D|CS|KV008", "MED001|-2|0||D|PH|KV008"}));
        // Each component also gets an adjustment: SUP002 at 0 for -1, MED001 at -301 for -2.
        QCOMPARE(rows("SELECT RevenueID, ItemID, Amount, Quantity, SupervisorID FROM STATION..tbBillAdjustInfo "
                      "WHERE RequestNum = ? ORDER BY ID"),
                 (QStringList{"CS|SUP002|0|-1|ADMIN", "PH|MED001|-301|-2|ADMIN"}));
        QCOMPARE(rows("SELECT RecordStatus FROM CLINICAL_AREA..tbCorvaneLogbook WHERE RefNum = ?"),
                 (QStringList{"R", "R", "R"}));
        QCOMPARE(rows("SELECT RequestStatus FROM CLINICAL_AREA..tbCorvaneMaster WHERE RefNum = ?"), QStringList{"R"});
        // The package's 62000 debit is met by a 62000 credit under the same slip.
        QCOMPARE(rows("SELECT DrCr, Amount FROM BILLING..tbBillOPDailyOut WHERE Refnum = ? ORDER BY LineID"),
                 (QStringList{"D|62000", "C|62000"}));
        // The used-items list keeps what it loaded.
        QCOMPARE(r.w->mshflexCancelPackageItems->TextMatrix(3, 3), QStringLiteral("MED001"));
        QCOMPARE(r.w->mshflexCancelPackageItems->TextMatrix(3, 5), QStringLiteral("2"));
    }

    // A consigned or equipment package's charge returns the items its panel took; an equipment
    // row that is no equipment package returns nothing.
    void panelCascades_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("setup");
        // Each expected return is written as ItemID|Quantity|LocationID|InventoryType, in
        // SequenceNumber order.
        QTest::addColumn<QStringList>("returned");
        // Consigned items return one unit each to KVSUP and KVMED.
        QTest::newRow("consigned package") << slip(9107) << "KV012" << ""
                                           << QStringList{"SUP005|-1|KVSUP|CS", "MED003|-1|KVMED|PH"};
        QTest::newRow("equipment package") << slip(9108) << "KE001" << ""
                                           << QStringList{"SUP002|-1|NHICS|CS", "MED001|-1|NHIPH|PH"};
        // Removing the stock rows without an IDNum removes what the consigned panel took, leaving
        // nothing to return.
        QTest::newRow("consigned package, no items used")
            << slip(9107) << "KV012" << "DELETE FROM INVENTORY..tbInvStockcard WHERE IFNULL(IDNum, '') = ''" << QStringList{};
        // With KE001's equipment package row gone, the charged row is no equipment package and
        // returns nothing.
        QTest::newRow("equipment row, no equipment package")
            << slip(9108) << "KE001" << "DELETE FROM CLINICAL_AREA..tbKVEquipmentPackage WHERE PackageCode = 'KE001'"
            << QStringList{};
    }
    void panelCascades()
    {
        QFETCH(QString, reference);
        QFETCH(QString, item);
        QFETCH(QString, setup);
        QFETCH(QStringList, returned);
        Revoke r;
        if (!setup.isEmpty())
            r.f.db().execute(setup);
        r.f.ui.answer(ui::Answer::Yes);
        r.revoke(reference, item);
        QStringList out;
        db::RowSet rs = r.f.db().query("SELECT ItemID, Quantity, LocationID, InventoryType, IFNULL(IDNum, ''), Amount "
                                       "FROM INVENTORY..tbInvStockcard WHERE RefNum = ? AND Quantity < 0 "
                                       "ORDER BY SequenceNumber",
                                       {reference});
        while (rs.next()) {
            // Every returned row has no IDNum and amount 0.
            QCOMPARE(rs.value(4).toString(), QString());
            QCOMPARE(rs.value(5).toDouble(), 0.0);
            out << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                               rs.value(3).toString()}
                       .join('|');
        }
        QCOMPARE(out, returned);
        // Panel returns make no adjustment rows, unlike the package cascade.
        QCOMPARE(r.count("SELECT COUNT(*) FROM STATION..tbBillAdjustInfo"), 0);
    }

    // With the supervisor setting on, the supervisor's sign-in is asked until given or given up;
    // its ID and "Allowed" go with the adjustment. Off, the supervisor is empty.
    void supervisorLoop()
    {
        Revoke r;
        // The setting is switched on in the program's state, not in the database.
        r.f.app->IsAllowSupervisorCodeForCancellationOfCharges = true;
        const int before = r.written();
        int shown = 0;
        r.f.ui.onDialog("frmSupervisorAccessCode", [&shown](QDialog &d) {
            ++shown;
            d.reject();
        });
        // Trace: Yes answers the question, the administrator approves, the supervisor dialog is
        // rejected, the retry gets Yes, the dialog is rejected again and the retry gets No; hence
        // two dialogs and two retries.
        for (ui::Answer a : {ui::Answer::Yes, ui::Answer::Yes, ui::Answer::No})
            r.f.ui.answer(a);
        r.revoke(slip(9105), "MED001");
        QCOMPARE(shown, 2);
        // mid(1) skips the opening question.
        QCOMPARE(r.f.ui.texts().mid(1), (QStringList{kSupervisorRetry, kSupervisorRetry}));
        QCOMPARE(r.written(), before);

        r.f.ui.clear();
        r.f.ui.onDialog("frmSupervisorAccessCode", [](QDialog &d) { signIn(d, "SUP01", "super"); });
        r.f.ui.answer(ui::Answer::Yes);
        r.revoke(slip(9105), "MED001");
        // The first pass wrote nothing, so this first row of the table is the second pass's;
        // Remarks reads Allowed, not the approval reason.
        QCOMPARE(charging_testing::firstRow(r.f.db(), "SELECT SupervisorID, Remarks FROM STATION..tbBillAdjustInfo", {}),
                 QStringLiteral("SUP01|Allowed"));
    }

    // A failure after the stock return takes the return back with everything else.
    void failureLeavesNothing()
    {
        Revoke r;
        const int before = r.written();
        // The trigger fails inserts into the adjustment table, which come after the stock return,
        // so an unchanged count shows the return was undone too.
        injectWriteFailure(r.f.db(), "BEFORE INSERT", "STATION..tbBillAdjustInfo", "disk full");
        r.f.ui.answer(ui::Answer::Yes);
        r.revoke(slip(9105), "MED001");
        // Removed before the checks, so the retry below can write.
        removeWriteFailure(r.f.db());
        QCOMPARE(r.written(), before);
        // The database's error text reaches the user.
        QVERIFY(r.f.ui.last().text.contains("disk full"));
        // The line can be revoked once the failure is over.
        r.f.ui.clear();
        r.f.ui.answer(ui::Answer::Yes);
        r.revoke(slip(9105), "MED001");
        // Exactly one adjustment: the failed attempt left none.
        QCOMPARE(r.count("SELECT COUNT(*) FROM STATION..tbBillAdjustInfo"), 1);
    }

    // Two stations approve the same line: the second finds nothing left inside its transaction.
    void secondRevokeOfALine()
    {
        Revoke r;
        // Posts the same line twice with identical arguments, with no window, question or dialog.
        const charging::ListedCharge line{"PH", "MED001", "HEPARIN", "2", "301.00", slip(9105), "", "PH01"};
        const charging::RevokePatient patient{"000110", kVisit, "OPD"};
        const charging::RevokeApproval approval{"ADMIN", "", ""};
        const charging::RevokeRules rules = charging::ChargingRevokeRules();
        QCOMPARE(charging::PostChargeRevoke(*r.f.app, line, patient, approval, r.f.now, rules),
                 charging::PostResult::Revoked);
        const int after = r.written();
        // The second call finds nothing left and writes nothing.
        QCOMPARE(charging::PostChargeRevoke(*r.f.app, line, patient, approval, r.f.now, rules),
                 charging::PostResult::NothingLeft);
        QCOMPARE(r.written(), after);
    }

    // Stations revoking the same line at once: it goes back to stock once.
    void stationsRevokingAtOnce()
    {
        // A fresh fixture with no window; the children open its database file through dbPath.
        Fixture f;
        // Runs 4 child processes of this program on the same database, released by the go file; an
        // empty string must come back.
        QCOMPARE(runTogether({"--revoke-child", f.dbPath()}, 4, f.dir.filePath("go")), QString());
        // One return of MED001 for the visit and one adjustment in the whole table, however many
        // children ran.
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE ItemID = 'MED001' AND Quantity < 0 "
                               "AND IDNum = '2874B'")
                     .toInt(),
                 1);
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM STATION..tbBillAdjustInfo").toInt(), 1);
    }

    // "No Charges Entered" holds no line: Revoke and Reprint do nothing.
    void emptyList()
    {
        Fixture f;
        charging_testing::prepareSave(f);
        // Hospital number 000101's admission 2026-001201 has no charges listed.
        auto w = charging_testing::openCharge(f, "000101", "2026-001201");
        // Slip printing is on, so the setting cannot be what stops the reprint.
        f.app->IsPrintChargeSlip = true;
        f.ui.clear();
        QVERIFY(!w->mshflexList->isEnabled());
        w->cmdOption[1]->click();
        // Calling the slot directly reaches the reprint handler whatever the button's enabled
        // state.
        w->cmdOption_Click(0);
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(!f.app->CurrentReport);
    }

    // Reprint shows the line's own slip with its date, the logged-in user and the copy mark.
    void reprint_data()
    {
        QTest::addColumn<bool>("printSlip");
        QTest::newRow("slips printed") << true;
        QTest::newRow("slips not printed: nothing") << false;
    }
    void reprint()
    {
        QFETCH(bool, printSlip);
        Revoke r;
        r.f.app->IsPrintChargeSlip = printSlip;
        r.select(slip(9105), "MED001");
        // The Reprint button's enabled state follows the setting.
        QCOMPARE(r.w->cmdOption[0]->isEnabled(), printSlip);
        r.w->cmdOption_Click(0);
        if (!printSlip) {
            QVERIFY(!r.f.app->CurrentReport);
            return;
        }
        QVERIFY(r.f.app->CurrentReport);
        QVERIFY(r.f.app->CurrentReport->path().endsWith("Charge_Slip_BlankForm.RPT"));
        const QString user = r.f.app->CurrentUser->EmployeeName();
        QVERIFY(!user.isEmpty());
        // A parameter that is not set reads as an empty string through value_or.
        auto value = [&r](int i) { return r.f.app->CurrentReport->parameterValue(i).value_or(QVariant()).toString(); };
        QCOMPARE(value(0), slip(9105));
        QCOMPARE(value(7), kVisit);
        // Parameters 8 and 9 both carry the slip's charge time.
        QCOMPARE(value(8), QStringLiteral("11/30/2026 10:00:00 AM"));
        QCOMPARE(value(9), QStringLiteral("11/30/2026 10:00:00 AM"));
        for (int i : {12, 13, 14})
            QCOMPARE(value(i), user);
        QCOMPARE(value(15), QStringLiteral("REPRINTED COPY"));
        bool shown = false;
        // Looks for a visible top-level window titled Reprint Charge Slip.
        for (QWidget *top : QApplication::topLevelWidgets())
            shown = shown || (top->isVisible() && top->windowTitle() == QLatin1String("Reprint Charge Slip"));
        QVERIFY(shown);
        // Only this slip's lines, the revoked echo among them as charged; no other slip's.
        const QString text = r.f.app->CurrentReport->render(r.f.db(), r.f.now).toPlainText();
        for (const char *item : {"HS001", "HS002", "MED001", "SUP002"})
            QVERIFY2(text.contains(QString::fromLatin1(item)), item);
        // KV008 belongs to slip 9106, so it must not appear.
        QVERIFY(!text.contains("KV008"));
        // The reprint writes no print line.
        QCOMPARE(r.count("SELECT COUNT(*) FROM STATION..tbKVChargePrint"), 0);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The child mode is checked before qExec, so a child runs one revoke and exits with its code;
    // with no arguments args.value(1) is empty and the tests run.
    if (args.value(1) == QLatin1String("--revoke-child"))
        return runChild(args);
    TestChargeRevoke test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_charge_revoke.moc"
