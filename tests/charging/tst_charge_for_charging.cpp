// The charging window's panel of processed station requests waiting for charging: its list, the
// ticks, Proceed into the entry grid, the revoke of ticked requests (each on its own), and the
// CDF details dialog.

#include "charging/ChargingTestSupport.h"
#include "charging/ForCharging.h"
#include "charging/TickMarks.h"
#include "charging/frmCdfViewing.h"
#include "shell/AppState.h"
#include "shell/Approval.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

const QString kAdmission = QStringLiteral("2026-001202");
// The demo's requests of the admission waiting for charging, in the panel's order.
const QStringList kWaiting = {"KV-0007691", "KV-0007692", "KV-0007693", "KV-0007690"};

struct Panel {
    Panel()
    {
        w = charging_testing::openCharge(f, QStringLiteral("000102"), kAdmission);
        f.ui.clear();
    }
    ui::FlexGrid &list() { return *w->mshForCharging; }
    int rowOf(const QString &request)
    {
        for (int r = 1; r < list().Rows(); ++r)
            if (list().TextMatrix(r, 7) == request)
                return r;
        return -1;
    }
    void click(int row, int col)
    {
        list().setRowCol(row, col);
        w->mshForCharging_Click();
    }
    void tick(const QStringList &requests)
    {
        for (const QString &r : requests)
            click(rowOf(r), 1);
    }
    QString status(const QString &request)
    {
        return f.db()
            .scalar(QStringLiteral("SELECT RecordStatus FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?"),
                    {request})
            .toString();
    }
    // The controls the panel locks while it shows, Reprint aside.
    QList<QWidget *> locked()
    {
        return {w->fraList, w->fraCharges, w->Command1[0], w->Command1[2], w->Command1[4],
                w->Command1[5], w->cmdRefresh, w->cmdOption[1], w->mshflexEntry};
    }
    Fixture f;
    std::unique_ptr<charging::frmCharge> w;
};

} // namespace

class TestChargeForCharging : public QObject {
    Q_OBJECT
private slots:
    // Only the admission's processed requests flagged for charging that no slip answered yet,
    // oldest first; another admission's, a pending one and a charged one are not listed.
    void listsTheRequestsWaitingForCharging()
    {
        Fixture f;
        f.db().execute("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, "
                       "RecordStatus, KVForCharging) VALUES ('T-PENDING', '2026-001202', 'KV', 'KV001', '', 'Y'), "
                       "('T-OTHER', '2026-001201', 'KV', 'KV001', 'X', 'Y'), "
                       "('T-XRAY', '2026-001202', 'XR', 'XR001', 'X', 'Y')");
        QStringList requests;
        for (const QVariantList &row : charging::ForChargingRequests(*f.app, kAdmission))
            requests << row.value(6).toString();
        QCOMPARE(requests, kWaiting);
        const QVariantList first = charging::ForChargingRequests(*f.app, kAdmission).front();
        QCOMPARE(first.size(), 10);
        QCOMPARE(first.value(1).toString(), QString("KV003"));
        QCOMPARE(first.value(2).toString(), QString("RIGHT HEART CATHETERIZATION"));
        QCOMPARE(first.value(4).toDouble(), 18500.0);
        QCOMPARE(first.value(5).toString(), QString("2F"));
        QCOMPARE(first.value(7).toString(), QString("KV"));
    }

    // The loader shows the panel with every row unticked ("2", crossed) and locks the window;
    // Close unlocks all it locked but Reprint.
    void loaderShowsThePanelUnticked()
    {
        Panel p;
        p.w->cmdOption[0]->setEnabled(true);
        p.w->LoadForChargingRequests();
        QVERIFY(p.w->pctForCharging->isVisible());
        QCOMPARE(p.list().Rows(), kWaiting.size() + 1);
        for (int r = 1; r < p.list().Rows(); ++r) {
            QCOMPARE(p.list().TextMatrix(r, 0), QString("2"));
            QCOMPARE(p.list().TextMatrix(r, 1), charging::crossedMark());
            QCOMPARE(p.list().RowHeight(r), 300);
        }
        for (QWidget *c : p.locked())
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        QVERIFY(!p.w->cmdOption[0]->isEnabled());
        QVERIFY(!p.w->txtEntry->isVisible());
        QVERIFY(!p.w->HasTickedRequest());

        p.w->cmdCloseForCharging->click();
        QVERIFY(!p.w->pctForCharging->isVisible());
        for (QWidget *c : p.locked())
            QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
        QVERIFY(!p.w->cmdOption[0]->isEnabled());
    }

    // An admission without such requests: the panel stays hidden and nothing is locked.
    void loaderWithoutRequestsShowsNothing()
    {
        Panel p;
        p.w->txtId->setText(QStringLiteral("2026-001201"));
        p.w->LoadForChargingRequests();
        QVERIFY(!p.w->pctForCharging->isVisible());
        for (QWidget *c : p.locked())
            QVERIFY(c->isEnabled());
    }

    // Only a click in column 1 counts; a second click unticks.
    void ticks_data()
    {
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QString>("tick");
        QTest::addColumn<bool>("checked");
        QTest::newRow("once") << QList<int>{1} << "1" << true;
        QTest::newRow("twice") << QList<int>{1, 1} << "2" << false;
        QTest::newRow("description column") << QList<int>{3} << "2" << false;
        QTest::newRow("code then mark") << QList<int>{2, 1} << "1" << true;
    }
    void ticks()
    {
        QFETCH(QList<int>, columns);
        QFETCH(QString, tick);
        QFETCH(bool, checked);
        Panel p;
        p.w->LoadForChargingRequests();
        for (int col : columns)
            p.click(2, col);
        QCOMPARE(p.list().TextMatrix(2, 0), tick);
        QCOMPARE(p.list().TextMatrix(2, 1), checked ? charging::checkedMark() : charging::crossedMark());
        QCOMPARE(p.w->HasTickedRequest(), checked);
        // The header row is current after a tick, so the same row counts again.
        if (columns.last() == 1)
            QCOMPARE(p.list().Row(), 0);
    }

    // Proceed and Revoke refuse when nothing is ticked, and the panel stays.
    void nothingTicked_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("proceed") << "cmdProceed" << "Please check items for charging before proceeding.";
        QTest::newRow("revoke") << "cmdRevoke" << "Please check items to revoke.";
    }
    void nothingTicked()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        Panel p;
        p.w->LoadForChargingRequests();
        p.w->findChild<QPushButton *>(button)->click();
        QCOMPARE(p.f.ui.texts(), QStringList{message});
        QCOMPARE(p.f.ui.last().title, QString("Notification"));
        QCOMPARE(p.f.ui.last().icon, ui::Icon::Information);
        QVERIFY(p.w->pctForCharging->isVisible());
        QCOMPARE(p.w->mshflexEntry->TextMatrix(1, 2), QString());
    }

    // A request asked twice lands as one row at its unit price, the line's amount kept by the
    // rate applied after it; the request number rides along. The panel closes, the package bar
    // shows (empty without a package), Reprint stays disabled.
    void proceedAddsAServiceRow()
    {
        Panel p;
        p.w->LoadForChargingRequests();
        p.tick({"KV-0007693"});
        p.w->cmdProceed->click();
        QVERIFY(p.f.ui.texts().isEmpty());
        const ui::EntryGrid &g = *p.w->mshflexEntry;
        QCOMPARE(g.Rows(), 3);
        const QStringList expected = {"KV", "KV007", "INTRA-AORTIC BALLOON PUMP INSERTION", "2", "50000", "100000"};
        for (int c = 1; c <= 6; ++c)
            QCOMPARE(g.TextMatrix(1, c), expected[c - 1]);
        QCOMPARE(g.TextMatrix(1, 9), QString("KV-0007693"));
        QCOMPARE(g.TextMatrix(1, 10), QString("50000"));
        QCOMPARE(g.TextMatrix(2, 2), QString());
        QCOMPARE(p.w->txtGross->text(), QString("100,000.00"));
        QVERIFY(!p.w->pctForCharging->isVisible());
        QVERIFY(p.w->Shape2->isVisible());
        QCOMPARE(p.w->lblPackageName->text(), QString());
        QVERIFY(!p.w->cmdOption[0]->isEnabled());
        QVERIFY(p.w->fraCharges->isEnabled());
    }

    // A request for an item that charges a package brings the package's components, each
    // carrying the request number; the bar names the package.
    void proceedAddsAPackage()
    {
        Panel p;
        p.w->LoadForChargingRequests();
        p.tick({"KV-0007692"});
        p.w->cmdProceed->click();
        const ui::EntryGrid &g = *p.w->mshflexEntry;
        QCOMPARE(g.Rows(), 6); // four components and the new row
        for (int r = 1; r <= 4; ++r) {
            QCOMPARE(g.TextMatrix(r, 9), QString("KV-0007692"));
            QCOMPARE(g.TextMatrix(r, 15), QString("KV008"));
        }
        QCOMPARE(g.TextMatrix(1, 2), QString("KV002"));
        QCOMPARE(p.w->lblPackageName->text(), QString("CORONARY ANGIOGRAM PACKAGE"));
        QCOMPARE(p.w->txtGross->text(), QString("55,000.00"));
    }

    // An approved revoke revokes every ticked request (and its log-book row) under the approving
    // user and the reason, leaves the others, and closes the panel.
    void revokeTickedRequests()
    {
        Panel p;
        p.f.app->IsAllowEntryOfReasonForCancellation = true;
        p.w->LoadForChargingRequests();
        p.tick({"KV-0007691", "KV-0007693"});
        p.f.ui.answer(ui::Answer::Yes);
        p.f.ui.onDialog(QStringLiteral("frmTransaction_UserValidation"), [](QDialog &d) {
            d.findChild<QPlainTextEdit *>()->setPlainText(QStringLiteral("DUPLICATE REQUEST"));
            signIn(d, QString::fromLatin1(db::kDemoAdmin.id), QString::fromLatin1(db::kDemoAdmin.password));
        });
        p.w->cmdRevoke->click();
        QCOMPARE(p.f.ui.texts(), QStringList{"Are you sure to revoke these requests?"});
        QCOMPARE(p.f.ui.last().title, QString("Confirmation"));
        for (const QString &r : kWaiting) {
            const bool ticked = r == "KV-0007691" || r == "KV-0007693";
            QCOMPARE(p.status(r), ticked ? QString("R") : QString("X"));
        }
        QCOMPARE(charging_testing::firstRow(p.f.db(),
                                            "SELECT RevokeBy FROM STATION..tbNurseCommunicationFile WHERE RequestNum = ?",
                                            {"KV-0007693"}),
                 QString("ADMIN"));
        // The revoke's reason is kept with the revoke; the log book keeps the request's own.
        QCOMPARE(charging_testing::firstRow(p.f.db(),
                                            "SELECT L.RecordStatus, IFNULL(L.Reason, ''), C.RevokeReason FROM "
                                            "STATION..tbNurseLogBook L JOIN STATION..tbNurseCommunicationFile C "
                                            "ON C.RequestNum = L.RequestNum WHERE L.RequestNum = ?",
                                            {"KV-0007691"}),
                 QString("R||DUPLICATE REQUEST"));
        QVERIFY(!p.w->pctForCharging->isVisible());
        QVERIFY(p.w->fraList->isEnabled());
    }

    // Answered No, or the approval left: nothing is revoked and the panel stays.
    void revokeNotApproved_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("approval cancelled") << true;
    }
    void revokeNotApproved()
    {
        QFETCH(bool, yes);
        Panel p;
        p.w->LoadForChargingRequests();
        p.tick({"KV-0007691"});
        p.f.ui.answer(yes ? ui::Answer::Yes : ui::Answer::No);
        p.f.ui.onDialog(QStringLiteral("frmTransaction_UserValidation"), [](QDialog &d) { d.reject(); });
        p.w->cmdRevoke->click();
        QCOMPARE(p.f.ui.dialogsShown.contains(QStringLiteral("frmTransaction_UserValidation")), yes);
        QCOMPARE(p.status("KV-0007691"), QString("X"));
        QVERIFY(p.w->pctForCharging->isVisible());
    }

    // A request a charge answered after the list was read is not revoked, and the user is told
    // which; the other ticked request is revoked.
    void requestChargedMeanwhileIsNamed()
    {
        Panel p;
        p.w->LoadForChargingRequests();
        p.tick({"KV-0007690", "KV-0007691"});
        p.f.app->IsAllowEntryOfReasonForCancellation = false; // no reason asked
        p.f.db().execute("UPDATE STATION..tbNurseCommunicationFile SET ReferenceNum = 'C1010\u00C3' "
                         "WHERE RequestNum = 'KV-0007690'");
        p.f.ui.answer(ui::Answer::Yes);
        approveAs(p.f, QString::fromLatin1(db::kDemoAdmin.id), QString::fromLatin1(db::kDemoAdmin.password));
        p.w->cmdRevoke->click();
        QCOMPARE(p.status("KV-0007690"), QString("X"));
        QCOMPARE(p.status("KV-0007691"), QString("R"));
        QVERIFY(p.f.ui.last().text.startsWith("These requests were not revoked"));
        QVERIFY(p.f.ui.last().text.contains("TEMPORARY PACEMAKER INSERTION (KV-0007690)"));
        QVERIFY(!p.f.ui.last().text.contains("KV-0007691"));
    }

    // Each request is revoked in a transaction of its own: a failure on the second keeps the
    // first revoked and leaves the second, its log-book row too, as it was.
    void failureKeepsTheEarlierRevokes()
    {
        Fixture f;
        db::Database &d = f.db();
        d.setStatementObserver([](const QString &sql, const db::Params &params) {
            if (sql.contains("tbNurseLogBook") && params.contains(QVariant(QStringLiteral("KV-0007693"))))
                throw db::DbError(QStringLiteral("disk full"));
        });
        QVERIFY_THROWS_EXCEPTION(db::DbError, charging::RevokeForChargingRequests(
                                                  *f.app, {"KV-0007691", " KV-0007693 "}, shell::Approval{"ADMIN", "", ""}));
        d.setStatementObserver({});
        auto status = [&d](const char *table, const char *request) {
            return d.scalar(QStringLiteral("SELECT RecordStatus FROM STATION..%1 WHERE RequestNum = ?").arg(table),
                            {QString::fromLatin1(request)})
                .toString();
        };
        QCOMPARE(status("tbNurseCommunicationFile", "KV-0007691"), QString("R"));
        QCOMPARE(status("tbNurseLogBook", "KV-0007691"), QString("R"));
        QCOMPARE(status("tbNurseCommunicationFile", "KV-0007693"), QString("X"));
        QCOMPARE(status("tbNurseLogBook", "KV-0007693"), QString("X"));
    }

    // The revoke takes a request in the state its caller saw: pending (the status tab), or from the
    // panel a processed one waiting for charging; not one that moved on to the other state, one
    // processed without the flag, one a slip answered, nor one revoked.
    void revokeProcedureTakesWaitingRequests_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("reference");
        QTest::addColumn<bool>("forCharging");
        QTest::addColumn<int>("revoked");
        QTest::newRow("pending") << "" << "" << "" << false << 1;
        QTest::newRow("pending, panel") << "" << "" << "" << true << 0;
        QTest::newRow("waiting for charging, panel") << "X" << "Y" << "" << true << 1;
        QTest::newRow("waiting for charging, status tab") << "X" << "Y" << "" << false << 0;
        QTest::newRow("charged") << "X" << "Y" << "C1009\u00C3" << true << 0;
        QTest::newRow("processed, not flagged") << "X" << "" << "" << true << 0;
        QTest::newRow("revoked") << "R" << "Y" << "" << true << 0;
    }
    void revokeProcedureTakesWaitingRequests()
    {
        QFETCH(QString, status);
        QFETCH(QString, flag);
        QFETCH(QString, reference);
        QFETCH(bool, forCharging);
        QFETCH(int, revoked);
        Fixture f;
        db::Database &d = f.db();
        d.execute("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, RecordStatus, "
                  "KVForCharging, ReferenceNum) VALUES ('T-1', 'ID-1', 'KV', 'X1', ?, ?, ?)",
                  {status, flag, reference});
        d.execute("INSERT INTO STATION..tbNurseLogBook (RequestNum, IDNum, ItemID, RecordStatus) VALUES "
                  "('T-1', 'ID-1', 'X1', ?)",
                  {status});
        db::Params args{"T-1", "NURSE01", "WRONG PATIENT"};
        if (forCharging)
            args << "FORCHARGING";
        db::RowSet rs = d.call("STATION..sp_Nurse_Revoke_Request", args);
        QVERIFY(rs.next());
        QCOMPARE(rs.value(0).toInt(), revoked);
        rs = db::RowSet();
        const QString after = revoked ? QStringLiteral("R") : status;
        QCOMPARE(d.scalar("SELECT RecordStatus FROM STATION..tbNurseCommunicationFile WHERE RequestNum = 'T-1'")
                     .toString(),
                 after);
        QCOMPARE(d.scalar("SELECT RecordStatus FROM STATION..tbNurseLogBook WHERE RequestNum = 'T-1'").toString(),
                 after);
    }

    // The CDF button is hidden and disabled; its dialog shows the five values, two decimals,
    // thousands separators, a negative in parentheses, and closes on "&Close".
    void cdfAmounts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << 0.0 << "0.00";
        QTest::newRow("thousands") << 1234567.5 << "1,234,567.50";
        QTest::newRow("negative") << -2500.456 << "(2,500.46)";
        QTest::newRow("tiny negative") << -0.001 << "0.00";
    }
    void cdfAmounts()
    {
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(charging::CdfAmount(value), shown);
    }
    void cdfDialog()
    {
        Panel p;
        QVERIFY(!p.w->cmdCDF->isEnabled());
        QVERIFY(p.w->cmdCDF->isHidden());
        QStringList values;
        p.f.ui.onDialog(QStringLiteral("frmCdfViewing"), [&values](QDialog &d) {
            auto &cdf = static_cast<charging::frmCdfViewing &>(d);
            cdf.setHospBill(120000);
            cdf.setTotalCDF(50000);
            cdf.setPaidCDF(20000.25);
            cdf.setCDFBalance(-1500);
            cdf.setNetHospBill(70000);
            for (QLineEdit *box : {cdf.txtHospBill, cdf.txtTotalCDF, cdf.txtPaidCDF, cdf.txtCDFBalance, cdf.txtNetHospBill}) {
                QVERIFY(box->isReadOnly());
                values << box->text();
            }
            QCOMPARE(d.windowTitle(), QString("CDF"));
            cdf.cmdClose->click();
        });
        p.w->cmdCDF_Click();
        QCOMPARE(values, (QStringList{"120,000.00", "50,000.00", "20,000.25", "(1,500.00)", "70,000.00"}));
        QCOMPARE(p.f.ui.dialogsShown, QStringList{"frmCdfViewing"});
    }
};

QTEST_MAIN(TestChargeForCharging)
#include "tst_charge_for_charging.moc"
