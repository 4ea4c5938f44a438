// Revoking a posted receivable charge (charging's revoke with the receivable's messages, on the
// window's own admission), the package-item postings over the hidden grids, and the package item
// revoke dialog.

#include "charging/ChargingTestSupport.h"
#include "charging/PackageItems.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Farvique/clsDrug.h"
#include "db/demo/DemoData.h"
#include "receivables/frmCancelPackageItems.h"
#include "receivables/frmRecievable.h"
#include "shell/AppState.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "ui/FlexGrid.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;
using receivables::frmCancelPackageItems;
using receivables::frmRecievable;

namespace {

// Tests the revoking of posted charges in the receivable window and in the package-item revoke
// dialog against the demo database. The Window helper builds the window for a picked patient with
// the drug component connected, loads the patient and its charges, and queues a supervisor
// approval. Then select clicks a listed line, and a double-click or cmdOption[1] starts the
// revoke. Approvals come from a handler on the user-validation dialog that types a reason and
// signs in, and queued Yes/No answers settle the confirmations. Results are read back with SQL
// over the stock card, bill adjustment, daily bill and log-book tables; slip(n) builds the
// reference number the charges are posted under.
QString slip(int n) { return QStringLiteral("C%1\u00C3").arg(n); }
const QString kZero = QStringLiteral("Can't Cancel this Charges. The Total Amount is already Zero!");
const QString kRetry = QStringLiteral("Item was not revoked! \nAre you sure you want to revoke this item?");

// The handler types the reason into txtRemarks before signing in, so that reason goes with the
// approval. Tests call it again to change the approver or the reason.
void approveWithReason(Fixture &f, const QString &id, const QString &password, const QString &reason)
{
    f.ui.onDialog("frmTransaction_UserValidation", [=](QDialog &d) {
        QTest::keyClicks(d.findChild<QPlainTextEdit *>("txtRemarks"), reason);
        signIn(d, id, password);
    });
}

// The receivable window of a picked patient, with the drug component start-up gives, the
// approval signed by the supervisor SUP01 (right "22") with a reason.
struct Window {
    // Order matters here: the drug component is created and connected before the window is built,
    // and the patient numbers are set before LoadReceivablePatient and Get_Charges read them.
    Window(const QString &hospNum = "000105", const QString &idNum = "2026-001205")
    {
        f.app->DrugComponent = std::make_unique<Farvique::clsDrug>(f.app->componentEnv());
        f.app->DrugComponent->InitConnect(f.db());
        w = std::make_unique<frmRecievable>(*f.app);
        w->show();
        f.app->ReceivableHospNum = hospNum;
        f.app->ReceivableIDNum = idNum;
        w->LoadReceivablePatient();
        w->Get_Charges();
        approveWithReason(f, "SUP01", "super", "DOUBLE ENTRY");
        // This clears what loading left on the recorder, so later message checks start from
        // nothing.
        f.ui.clear();
    }
    // Picks the first listed line for the item whose column 5 does not start with a minus, which
    // skips reversal lines, makes it the current line and clicks it. If there is no such line, the
    // test fails.
    void select(const QString &item)
    {
        ui::FlexGrid &list = *w->mshflexList;
        for (int r = 1; r < list.Rows(); ++r)
            if (list.TextMatrix(r, 2) == item && !list.TextMatrix(r, 5).startsWith('-')) {
                list.setRowCol(r, 1);
                emit list.click();
                return;
            }
        QFAIL(qPrintable("no listed line " + item));
    }
    int count(const QString &sql) { return f.db().scalar(sql).toInt(); }
    // Totals the rows across the five tables a revoke can write to, so a refused or failed revoke
    // can be shown to add nothing.
    int written()
    {
        return count("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard") + count("SELECT COUNT(*) FROM STATION..tbBillAdjustInfo") +
               count("SELECT COUNT(*) FROM BILLING..tbBillOPDailyOut") + count("SELECT COUNT(*) FROM BILLING..tbBillDailyBill") +
               count("SELECT COUNT(*) FROM STATION..tbNurseLogBook");
    }
    QString row(const QString &sql, const QVariantList &params = {})
    {
        return charging_testing::firstRow(f.db(), sql, params);
    }
    Fixture f;
    std::unique_ptr<frmRecievable> w;
};

// Rows of a package-items grid: revenue, summary, item, quantity, amount, location, package.
void fillPackageItems(ui::FlexGrid &grid, const QList<QStringList> &rows)
{
    // Each string list becomes one package-item row, shown in the given grid in the column order
    // above.
    charging::PackageItemRows items;
    for (const QStringList &r : rows)
        items.push_back(r);
    charging::showPackageItems(grid, items);
}

} // namespace

class TestReceivableRevoke : public QObject {
    Q_OBJECT
private slots:
    // A stock line goes back to stock with its adjustment; a visit's service is cancelled at its
    // own charge time with "OPD/ER"; the reason sent is this approval's, or none.
    void revoke_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("reasonSetting");
        QTest::addColumn<QString>("stockCard");
        QTest::addColumn<QString>("adjustment");
        QTest::addColumn<QString>("credit");
        // A stock item's revoke writes a stock card line of -1 and -2450 under SUP01 and a
        // matching adjustment that carries the approval's reason. No credit is written.
        QTest::newRow("stock item") << "000105" << "2026-001205" << "MED003" << true
                                    << "000105|2026-001205|-1|-2450|SUP01|KVMED|PH|D|I"
                                    << "PH|MED003|-2450||-1|DOUBLE ENTRY" << "<none>";
        // With reason entry off, the approval is given with an empty reason, so Remarks is empty
        // even though ValidationRemarks holds an earlier one.
        QTest::newRow("stock item, no reason asked") << "000105" << "2026-001205" << "MED003" << false
                                                     << "000105|2026-001205|-1|-2450|SUP01|KVMED|PH|D|I"
                                                     << "PH|MED003|-2450||-1|" << "<none>";
        // A visit's service writes no stock card or adjustment line. It writes a credit in the
        // out-patient daily table, joined to a log-book credit and dated at the charge's time.
        QTest::newRow("service of a visit") << "000903" << "2880B" << "HS001" << true << "<none>" << "<none>"
                                            << "C|1|350|SUP01|OPD/ER|2026-10-01 16:20:00|O|DOUBLE ENTRY";
    }
    void revoke()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, item);
        QFETCH(bool, reasonSetting);
        QFETCH(QString, stockCard);
        QFETCH(QString, adjustment);
        QFETCH(QString, credit);
        Window t(hospNum, idNum);
        // ValidationRemarks is preset so that neither case sends the older reason.
        t.f.app->IsAllowEntryOfReasonForCancellation = reasonSetting;
        t.f.app->ValidationRemarks = "AN EARLIER REASON";
        if (!reasonSetting)
            approveWithReason(t.f, "SUP01", "super", QString());
        t.select(item);
        const int rows = t.w->mshflexList->Rows();
        // Yes answers the single confirmation, and the title check below shows the message takes
        // the default title.
        t.f.ui.answer(ui::Answer::Yes);
        emit t.w->mshflexList->dblClick();
        QCOMPARE(t.f.ui.texts(), QStringList{"Are you sure you want to revoke this item?"});
        QCOMPARE(t.f.ui.last().title, QStringLiteral("Corvane")); // no title of its own
        QVERIFY(!t.w->cmdOption[0]->isEnabled());
        QCOMPARE(t.row("SELECT HospNum, IDNum, Quantity, Amount, UserID, LocationID, InventoryType, DrCr, PatientType "
                       "FROM INVENTORY..tbInvStockcard WHERE Quantity < 0 AND ItemID = ?", {item}),
                 stockCard);
        // For a stock line, the return is booked to the room the window shows.
        if (stockCard != "<none>")
            QCOMPARE(t.row("SELECT RoomID FROM INVENTORY..tbInvStockcard WHERE Quantity < 0 AND IDNum = ? AND ItemID = ?",
                           {idNum, item}), t.w->txtRoom->text());
        QCOMPARE(t.row("SELECT RevenueID, ItemID, Amount, SupervisorID, Quantity, IFNULL(Remarks, '') FROM "
                       "STATION..tbBillAdjustInfo"),
                 adjustment);
        QCOMPARE(t.row("SELECT B.DrCr, B.Quantity, B.Amount, B.UserID, B.RoomID, B.TransDate, L.PatientType, L.Remarks "
                       "FROM BILLING..tbBillOPDailyOut B JOIN STATION..tbNurseLogBook L ON L.ReferenceNum = B.Refnum "
                       "AND L.DrCr = 'C' WHERE B.DrCr = 'C'"),
                 credit);
        // The list is read again and gains one line, the reversal.
        QCOMPARE(t.w->mshflexList->Rows(), rows + 1);
    }

    // Refused: nothing left (critical, "Message"); the approver without right "22" (the list is
    // not read again); approval given up after a retry. Nothing written.
    void refusals()
    {
        Window t;
        // The count is taken before the two bill inserts below; the final check adds those two
        // back.
        const int before = t.written();
        // A credit of 3900 on HS002 leaves its total at zero, so its revoke is refused before any
        // approval is asked.
        t.f.db().execute("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, Quantity, "
                         "Refnum, Amount) VALUES ('2026-001205', '2026-12-13 08:00:00', 'HS', 'C', 'HS002', 1, ?, 3900)",
                         {slip(1003)});
        t.select("HS002");
        emit t.w->mshflexList->dblClick();
        QCOMPARE(t.f.ui.texts(), QStringList{kZero});
        QCOMPARE(int(t.f.ui.last().icon), int(ui::Icon::Critical));
        QCOMPARE(t.f.ui.last().title, QStringLiteral("Message"));
        QVERIFY(t.f.ui.dialogsShown.isEmpty());

        t.f.ui.clear();
        // The nurse who signs in lacks right 22, so the revoke is refused.
        approveWithReason(t.f, QString::fromLatin1(db::kDemoNurse.id), QString::fromLatin1(db::kDemoNurse.password), "X");
        t.select("MED003");
        // The charge is inserted after the list was read, so the unchanged row count shows the
        // list is not read again after the refusal.
        t.f.db().execute("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, Quantity, "
                         "Refnum, Amount) VALUES ('2026-001205', '2026-12-13 09:00:00', 'HS', 'D', 'HS001', 1, ?, 350)",
                         {slip(1098)});
        const int rows = t.w->mshflexList->Rows();
        t.f.ui.answer(ui::Answer::Yes);
        t.w->cmdOption[1]->click();
        QCOMPARE(t.f.ui.last().text, QStringLiteral("Sorry, you don't have access right to revoke charges!"));
        QCOMPARE(t.f.ui.last().title, QStringLiteral("Message"));
        QCOMPARE(t.w->mshflexList->Rows(), rows);

        t.f.ui.clear();
        // The approval dialog is cancelled every time. The answers are Yes to confirm, Yes to
        // retry once, then No, so the retry question appears twice.
        t.f.ui.onDialog("frmTransaction_UserValidation", [](QDialog &d) { d.reject(); });
        for (ui::Answer a : {ui::Answer::Yes, ui::Answer::Yes, ui::Answer::No})
            t.f.ui.answer(a);
        t.w->cmdOption[1]->click();
        QCOMPARE(t.f.ui.texts(), (QStringList{"Are you sure you want to revoke this item?", kRetry, kRetry}));
        // Only the two inserted bill rows are new.
        QCOMPARE(t.written(), before + 2);
    }

    // A list that holds no charge, or no patient: Revoke does nothing.
    void emptyList()
    {
        // This patient's list holds no charge: the list is disabled, and both the direct call and
        // the double-click do nothing.
        Window t("000101", "2026-001201");
        QVERIFY(!t.w->mshflexList->isEnabled());
        t.w->RevokeCurrentCharge();
        emit t.w->mshflexList->dblClick();
        // A second window, with no patient picked at all.
        Fixture f;
        frmRecievable w(*f.app);
        w.show();
        w.Get_Charges();
        f.ui.clear();
        w.RevokeCurrentCharge();
        // Neither window showed any message.
        QCOMPARE(t.f.ui.texts() + f.ui.texts(), QStringList{});
    }

    // A failure after the stock return leaves neither the return nor the adjustment.
    void failureLeavesNothing()
    {
        Window t;
        const int before = t.written();
        // The failure is raised on the adjustment insert, which comes after the stock return; the
        // unchanged total shows the return was undone as well.
        injectWriteFailure(t.f.db(), "BEFORE INSERT", "STATION..tbBillAdjustInfo", "disk full");
        t.select("MED003");
        t.f.ui.answer(ui::Answer::Yes);
        emit t.w->mshflexList->dblClick();
        removeWriteFailure(t.f.db());
        QVERIFY(t.f.ui.last().text.contains("disk full"));
        QCOMPARE(t.written(), before);
    }

    // The package grids' items posted, or reversed, under the reference by the logged-in
    // employee, each tagged with its package; the grid emptied after. A revoke reverses the
    // cancel grid's items inside its transaction.
    void packageItemPostings()
    {
        Window t;
        t.f.app->GetServerDate();
        const QList<QStringList> items{{"KS", "CS", "SUP001", "1", "1850", "KVSUP", "KCPTCA01"},
                                       {"KM", "PH", "MED001", "2", "700", "KVMED", "KCPTCA01"}};
        // Two items of package KCPTCA01 are posted under slip(1097) in grid order by the logged-in
        // user, each tagged with the package.
        fillPackageItems(*t.w->mshflexPackageItems, items);
        t.w->Save_PackageItems(slip(1097));
        const QString user = t.f.app->CurrentUser->EmployeeCode();
        auto postings = [&t](const QString &ref) {
            QStringList out;
            db::RowSet rs = t.f.db().query("SELECT ItemID, Quantity, Amount, UserID, InventoryType, PackageID, IDNum "
                                           "FROM INVENTORY..tbInvStockcard WHERE RefNum = ? ORDER BY SequenceNumber",
                                           {ref});
            while (rs.next())
                out << QStringList{rs.value(0).toString(), rs.value(1).toString(), rs.value(2).toString(),
                                   rs.value(3).toString(), rs.value(4).toString(), rs.value(5).toString(),
                                   rs.value(6).toString()}
                           .join('|');
            return out;
        };
        QCOMPARE(postings(slip(1097)), (QStringList{"SUP001|1|1850|" + user + "|CS|KCPTCA01|2026-001205",
                                                     "MED001|2|700|" + user + "|PH|KCPTCA01|2026-001205"}));
        QCOMPARE(t.w->mshflexPackageItems->TextMatrix(1, 3), QString());

        // The same items placed in the cancel grid are reversed by the MED003 revoke, under
        // slip(1003).
        fillPackageItems(*t.w->mshflexCancelPackageItems, items);
        t.select("MED003");
        t.f.ui.answer(ui::Answer::Yes);
        emit t.w->mshflexList->dblClick();
        // mid(1) drops the first row under slip(1003). What follows is the MED003 return by the
        // approver with no package, then the package items negated by the logged-in user and
        // tagged with their package.
        QCOMPARE(postings(slip(1003)).mid(1),
                 (QStringList{"MED003|-1|-2450|SUP01|PH||2026-001205", "SUP001|-1|-1850|" + user + "|CS|KCPTCA01|2026-001205",
                              "MED001|-2|-700|" + user + "|PH|KCPTCA01|2026-001205"}));
        QCOMPARE(t.w->mshflexCancelPackageItems->TextMatrix(1, 3), QString());
    }

    // The dialog: every item marked used, Revoke off; clicks in column 1 turn a mark over.
    void dialogMarks()
    {
        Fixture f;
        frmCancelPackageItems d(*f.app);
        d.SetHeader("JACINTO, AMELIA", "000110", "2874B", slip(9106), "CORONARY ANGIOGRAM PACKAGE");
        d.setPackageCode("KV008");
        d.show();
        ui::FlexGrid &g = *d.mshflexPackageItems;
        // Package KV008 under slip(9106) has three used items below the header row, each marked
        // "1".
        QCOMPARE(g.Rows(), 4);
        for (int r = 1; r < 4; ++r)
            QCOMPARE(g.TextMatrix(r, 0), QStringLiteral("1"));
        QCOMPARE(g.TextMatrix(3, 3), QStringLiteral("MED001"));
        QVERIFY(g.ColAlignment(5) & Qt::AlignHCenter);
        QVERIFY(!d.cmdOption[1]->isEnabled());
        auto clickAt = [&g](int row, int col) {
            g.setRowCol(row, col);
            emit g.click();
        };
        // A click outside column 1 changes nothing. In column 1 a click turns 1 into 2, enables
        // Revoke and colours the item red; a second click turns it back and disables Revoke again.
        clickAt(2, 2);
        QCOMPARE(g.TextMatrix(2, 0), QStringLiteral("1"));
        clickAt(2, 1);
        QCOMPARE(g.TextMatrix(2, 0), QStringLiteral("2"));
        QVERIFY(d.cmdOption[1]->isEnabled());
        QCOMPARE(g.cellForeColor(2, 3), QColor(255, 0, 0));
        clickAt(2, 1);
        QCOMPARE(g.TextMatrix(2, 0), QStringLiteral("1"));
        QVERIFY(!d.cmdOption[1]->isEnabled());
        // Calling the handler directly with nothing marked gives the selection message.
        d.cmdOption_Click(1);
        QCOMPARE(f.ui.texts(), QStringList{"Please select item to revoke."});

        // A package without used items: one empty row, marked used, the list disabled.
        frmCancelPackageItems empty(*f.app);
        // slip(9105) has no used items of this package.
        empty.SetHeader("", "000110", "2874B", slip(9105), "");
        empty.setPackageCode("KV008");
        empty.show();
        QCOMPARE(empty.mshflexPackageItems->Rows(), 2);
        QCOMPARE(empty.mshflexPackageItems->TextMatrix(1, 0), QStringLiteral("1"));
        QVERIFY(!empty.mshflexPackageItems->isEnabled());
    }

    // Revoke: the marked stock item goes back (under the admission and hospital number of its
    // row, no amount, the dialog's own admission's room and class) with its adjustment and tags; every marked row's log-book row
    // is revoked, unmarked ones untouched; the dialog closes. A cancelled approval keeps it open
    // with its marks; an approver without right "22" is refused.
    void dialogRevoke()
    {
        Fixture f;
        f.app->DrugComponent = std::make_unique<Farvique::clsDrug>(f.app->componentEnv());
        f.app->DrugComponent->InitConnect(f.db());
        frmCancelPackageItems d(*f.app);
        d.SetHeader("JACINTO, AMELIA", "000110", "2874B", slip(9106), "CORONARY ANGIOGRAM PACKAGE");
        d.setPackageCode("KV008");
        d.show();
        ui::FlexGrid &g = *d.mshflexPackageItems;
        // Rows 1 and 3 are marked for revoke.
        for (int r : {1, 3}) {
            g.setRowCol(r, 1);
            emit g.click();
        }
        // Reads each log-book row as ItemID:RecordStatus in sequence order, so status changes can
        // be compared as a single list.
        const QString logBook = "SELECT ItemID || ':' || IFNULL(RecordStatus, '') FROM CLINICAL_AREA..tbCorvaneLogbook "
                                "WHERE RefNum = ? ORDER BY SequenceNo";
        auto statuses = [&f, &logBook] {
            QStringList out;
            db::RowSet rs = f.db().query(logBook, {slip(9106)});
            while (rs.next())
                out << rs.value(0).toString();
            return out;
        };
        const QStringList before = statuses();

        // Cancelling the approval leaves the log book unchanged, keeps the marks and keeps the
        // dialog open.
        f.ui.onDialog("frmTransaction_UserValidation", [](QDialog &dlg) { dlg.reject(); });
        f.ui.answer(ui::Answer::Yes);
        d.cmdOption[1]->click();
        QCOMPARE(statuses(), before);
        QCOMPARE(g.TextMatrix(1, 0), QStringLiteral("2"));
        QVERIFY(d.isVisible());

        f.ui.clear();
        // The nurse lacks right 22; this refusal message ends with a period, unlike the window's.
        approveWithReason(f, QString::fromLatin1(db::kDemoNurse.id), QString::fromLatin1(db::kDemoNurse.password), "X");
        f.ui.answer(ui::Answer::Yes);
        d.cmdOption[1]->click();
        QCOMPARE(f.ui.last().text, QStringLiteral("Sorry, you don't have access right to revoke charges."));
        QCOMPARE(statuses(), before);

        f.ui.clear();
        // SUP01 approves with the reason NOT USED, and the confirmation and success messages
        // follow.
        approveWithReason(f, "SUP01", "super", "NOT USED");
        f.ui.answer(ui::Answer::Yes);
        d.cmdOption[1]->click();
        QCOMPARE(f.ui.texts(), (QStringList{"You are about to revoke some items, would you like to continue?",
                                            "Successfully revoked unused items."}));
        // Marked rows 1 and 3 turn to R, and the unmarked SUP002 keeps its X.
        QCOMPARE(statuses(), (QStringList{"KV002:R", "SUP002:X", "MED001:R"}));
        db::RowSet rs = f.db().query("SELECT ItemID, Quantity, Amount, IFNULL(IDNum, ''), UserID, RoomID, InventoryType, "
                                     "DrCr, PatientType, IFNULL(HospNum, '') FROM INVENTORY..tbInvStockcard "
                                     "WHERE RefNum = ? AND Quantity < 0",
                                     {slip(9106)});
        QVERIFY(rs.next());
        QStringList returned;
        for (int i = 0; i < 10; ++i)
            returned << rs.value(i).toString();
        // Only MED001 goes back to stock: -2 at amount 0, under the row's ID and hospital numbers,
        // with room ER/OPD and patient type O.
        QCOMPARE(returned.join('|'), QStringLiteral("MED001|-2|0|2874B|SUP01|ER/OPD|PH|D|O|000110"));
        QVERIFY(!rs.next());
        rs = f.db().query("SELECT IDNum, RevenueID, ItemID, Amount, SupervisorID, Quantity, Remarks FROM "
                          "STATION..tbBillAdjustInfo");
        QVERIFY(rs.next());
        QStringList adjustment;
        for (int i = 0; i < 7; ++i)
            adjustment << rs.value(i).toString();
        // The adjustment carries amount -301, quantity -2 and the approval's reason.
        QCOMPARE(adjustment.join('|'), QStringLiteral("2874B|PH|MED001|-301|SUP01|-2|NOT USED"));
        QVERIFY(!rs.next());
        // The last result set is released before the count query runs.
        rs = db::RowSet();
        // The one return is tagged with package KV008.
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM INVENTORY..tbInvStockcard WHERE RefNum = ? AND PackageID = 'KV008' "
                               "AND Quantity < 0",
                               {slip(9106)})
                     .toInt(),
                 1);
        // A successful revoke closes the dialog.
        QVERIFY(!d.isVisible());
    }
};

QTEST_MAIN(TestReceivableRevoke)
#include "tst_receivable_revoke.moc"
