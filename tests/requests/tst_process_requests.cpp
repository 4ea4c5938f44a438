// Request processing: the patient's header on both roads, the pending items with their package
// rows, the requesting doctor, the pop-up menu with the package panel, the refusals that write
// nothing, and the processing itself: each request marked in its own transaction only while it
// is still pending, forms printed per processed request.

#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "requests/IncomingRequests.h"
#include "requests/frmProcessRequests.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/report/ReportDocument.h"
#include "ui/report/ReportPrinter.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace testing_support;
using requests::frmProcessRequests;

namespace {

// Back colour the listing test expects on every cell of a row whose column 1 holds KV008, and on
// no cell of any other row.
const QColor kPackage = ui::vbColor(0x00C0C0FF);

// The processing window of one patient, loaded as the communication file opens it.
struct Processing {
    // Declared before w so the fixture is built first and destroyed last; the window holds a
    // reference to *f.app for its whole life.
    Fixture f;
    std::unique_ptr<frmProcessRequests> w;
    // The setup statements run before the window is built, so the header and the list read the
    // changed rows. ShowPatientInfo runs before LoadRequests, as in the program.
    explicit Processing(const QString &idNum, const QStringList &setup = {})
    {
        // The doctor look-up that LoadRequests runs goes through CodeSearch. With a blank code it
        // shows frmCodeSearchList, as noPendingItemLeavesOneBlankDisabledRow checks, so CodeSearch
        // must exist and point at the fixture database before the window loads.
        f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
        f.app->CodeSearch->Connection = &f.db();
        for (const QString &sql : setup)
            f.db().execute(sql);
        w = std::make_unique<frmProcessRequests>(*f.app);
        w->txtIdNum->setText(idNum);
        w->ShowPatientInfo();
        w->LoadRequests();
    }
    ui::FlexGrid &list() { return *w->mshflexRequests; }
    // Row of a request number, searched from row 1 because row 0 is the header; -1 when the
    // request is not listed.
    int rowOf(const QString &requestNum)
    {
        for (int r = 1; r < list().Rows(); ++r)
            if (list().TextMatrix(r, frmProcessRequests::ColRequestNum) == requestNum)
                return r;
        return -1;
    }
    // Request numbers in grid order, header row skipped; the tests compare this list before and
    // after an action to see which rows it dropped.
    QStringList listed()
    {
        QStringList out;
        for (int r = 1; r < list().Rows(); ++r)
            out << list().TextMatrix(r, frmProcessRequests::ColRequestNum);
        return out;
    }
    // Yes is queued before Exclude because the confirmation is asked inside it; the queued answer
    // is taken by that question.
    void exclude(const QString &requestNum)
    {
        list().setRow(rowOf(requestNum));
        f.ui.answer(ui::Answer::Yes);
        w->Exclude();
    }
    // Status, charging flag and printed mark of the request; status, processor and time of its
    // log-book row.
    QString state(const QString &requestNum)
    {
        // IFNULL turns each NULL into an empty field, so a pending request with an empty log-book
        // row reads "|||||" (kPending). A missing request, or one without a log-book row, gives an
        // empty string because the join returns no row.
        db::RowSet rs = f.db().query(
            "SELECT IFNULL(C.RecordStatus, '') || '|' || IFNULL(C.KVForCharging, '') || '|' || IFNULL(C.Printed, '') "
            "|| '|' || IFNULL(L.RecordStatus, '') || '|' || IFNULL(L.ProcessBy, '') || '|' || IFNULL(L.ProcessDate, '') "
            "AS S FROM STATION..tbNurseCommunicationFile C JOIN STATION..tbNurseLogBook L ON L.RequestNum = C.RequestNum "
            "WHERE C.RequestNum = ?",
            {requestNum});
        return rs.next() ? rs.text("S") : QString();
    }
};

// All six fields empty: nothing written on the request or its log-book row.
const QString kPending = QStringLiteral("|||||");
// Only the printed field set (third field P); status, charging flag and the log-book fields are
// still empty.
const QString kPendingPrinted = QStringLiteral("||P|||");

} // namespace

class TestProcessRequests : public QObject {
    Q_OBJECT
private slots:
    // A save reads only the grid columns its window has: any read outside the grid fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^FlexGrid .* out of range"))); }

    // Both roads into the header: an admission number and an out-patient visit number. In this
    // data only the visit fills the company box.
    void header_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QStringList>("boxes"); // hospital no., sex, birth date, admission date, room, company
        QTest::newRow("admission") << "2026-001203"
                                   << QStringList{"000103", "M", "11/30/1958", "12/10/2026", "ICU1", ""};
        QTest::newRow("out-patient visit") << "2871B"
                                           << QStringList{"000107", "M", "01/11/1967", "12/14/2026", "ER/OPD", "000107"};
    }
    // The six boxes are compared as one list so that a mismatch shows them all at once. The age is
    // only checked to be filled; its value is not pinned.
    void header()
    {
        QFETCH(QString, idNum);
        QFETCH(QStringList, boxes);
        Processing p(idNum);
        const frmProcessRequests &w = *p.w;
        QCOMPARE((QStringList{w.txtHospNum->text(), w.txtSex->text(), w.txtBdate->text(), w.txtAdmDate->text(),
                              w.txtRoom->text(), w.txtCompany->text()}),
                 boxes);
        QVERIFY(!w.txtAge->text().isEmpty());
    }

    // Patient 3010B has three pending requests. The middle one, KV-0007712, is the package row
    // with code KV008.
    void listsThePatientsPendingItemsWithPackageRowsMarked()
    {
        Processing p("3010B");
        QCOMPARE(p.listed(), (QStringList{"KV-0007711", "KV-0007712", "KV-0007713"}));
        ui::FlexGrid &g = p.list();
        QVERIFY(g.isEnabled());
        QCOMPARE(g.TextMatrix(0, 2).trimmed(), QStringLiteral("Description"));
        // The amount column stays in the grid but is hidden by a zero width. The zero-amount check
        // still reads it when processing.
        QCOMPARE(g.ColWidth(frmProcessRequests::ColAmount), 0);
        // Each cell from column 1 on must carry the package colour exactly when its row's code is
        // KV008. A partly coloured package row fails the check, and so does a coloured cell on
        // another row.
        for (int r = 1; r < g.Rows(); ++r)
            for (int c = 1; c < g.Cols(); ++c)
                QCOMPARE(g.cellBackColor(r, c) == kPackage, g.TextMatrix(r, 1) == QLatin1String("KV008"));
        // The first request's doctor, looked up.
        QCOMPARE(p.w->txtDoctorID->text(), QStringLiteral("1001"));
        QCOMPARE(p.w->txtDoctor->text(), QStringLiteral("REYES,ANTONIO CRUZ"));
        // Every value ui::cutValues reports for the grid fails the test, and the values are joined
        // into the failure text.
        QVERIFY2(ui::cutValues(&g).isEmpty(), qPrintable(ui::cutValues(&g).join("; ")));
    }

    void noPendingItemLeavesOneBlankDisabledRow()
    {
        Processing p("2026-001201");
        // The doctor look-up still runs, with a blank code: the pick list of every doctor.
        QCOMPARE(p.f.ui.dialogsShown, QStringList{"frmCodeSearchList"});
        // One blank row under the header, with the grid disabled, so that no empty row can be
        // picked.
        QCOMPARE(p.list().Rows(), 2);
        QVERIFY(!p.list().isEnabled());
        QVERIFY(p.w->txtDoctorID->text().isEmpty());
        // false is Save without printing; true, used in the other tests, is Save/Print.
        p.w->ProcessRequests(false);
        QCOMPARE(p.f.ui.texts(), QStringList{"Can't save a blank data! Please enter charges first."});
        QCOMPARE(p.f.ui.last().icon, ui::Icon::Exclamation);
    }

    // Each refusal leaves the window open and writes nothing.
    void refusals_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("excluded");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<bool>("approve");
        QTest::addColumn<QString>("refusal");
        // For 3010B the zero-amount row is KV-0007713, code KV007. Rows that must reach a later
        // check therefore exclude KV-0007713 first, so the amount check passes.
        QTest::newRow("zero amount") << "3010B" << "" << "" << true
                                     << "Zero amount is not allowed for processing.\n"
                                        "KV007 (INTRA-AORTIC BALLOON PUMP INSERTION)";
        QTest::newRow("blank amount")
            << "2871B" << ""
            << "UPDATE STATION..tbNurseCommunicationFile SET Amount = NULL WHERE RequestNum = 'KV-0007715'" << true
            << "Zero amount is not allowed for processing.\nKV003 (RIGHT HEART CATHETERIZATION)";
        // Setting KV-0007712 to 0 gives two zero rows, KV008 listed before KV007. The refusal
        // names only KV008, the first in grid order.
        QTest::newRow("zero amounts: the first named")
            << "3010B" << ""
            << "UPDATE STATION..tbNurseCommunicationFile SET Amount = 0 WHERE RequestNum = 'KV-0007712'" << true
            << "Zero amount is not allowed for processing.\nKV008 (CORONARY ANGIOGRAM PACKAGE)";
        QTest::newRow("no requesting doctor") << "3010B" << "KV-0007713" << "" << true
                                              << "Please provide requesting doctor.";
        QTest::newRow("approval cancelled") << "3010B" << "KV-0007713" << "" << false
                                            << "Requests were not processed.";
    }
    // The order of the refusals shows here: amounts are checked first, then the doctor, then the
    // approval. Each row removes the earlier obstacles so that its own refusal is the one shown.
    void refusals()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, excluded);
        QFETCH(QString, setup);
        QFETCH(bool, approve);
        QFETCH(QString, refusal);
        Processing p(idNum, setup.isEmpty() ? QStringList{} : QStringList{setup});
        if (!excluded.isEmpty())
            p.exclude(excluded);
        // The doctor row is recognised by its message. Its code box gets two blanks, so a code of
        // blanks counts as no doctor.
        if (refusal == QLatin1String("Please provide requesting doctor."))
            p.w->txtDoctorID->setText(QStringLiteral("  "));
        if (approve)
            approveAs(p.f, "ADMIN", "corvane");
        else
            p.f.ui.onDialog("frmTransaction_UserValidation", [](QDialog &d) { d.reject(); });
        const QStringList before = p.listed();
        // Cleared after the exclusion's confirmation, so only the refusal's message is compared.
        p.f.ui.clear();
        p.w->ProcessRequests(true);
        QCOMPARE(p.f.ui.texts(), QStringList{refusal});
        QCOMPARE(p.f.ui.last().title, QStringLiteral("Notification"));
        QCOMPARE(p.listed(), before); // the exclusions are kept
        QCOMPARE(p.w->result(), 0);   // still open
        // No KV-00077 request may have a non-empty status or a charging flag afterwards, and no
        // log-book row a non-empty status. A refusal must leave both tables untouched.
        QCOMPARE(p.f.db().scalar("SELECT count(*) FROM STATION..tbNurseCommunicationFile WHERE RequestNum LIKE "
                                 "'KV-00077%' AND (IFNULL(RecordStatus, '') <> '' OR KVForCharging IS NOT NULL)").toInt(),
                 0);
        QCOMPARE(p.f.db().scalar("SELECT count(*) FROM STATION..tbNurseLogBook WHERE RequestNum LIKE 'KV-00077%' "
                                 "AND RecordStatus <> ''").toInt(),
                 0);
    }

    // The zero-amount refusal names the first row without an amount by its code and description.
    void zeroAmountRefusalNamesTheRow_data()
    {
        QTest::addColumn<QList<QStringList>>("rows"); // code, description, amount
        QTest::addColumn<QString>("refusal");
        const QString text = QStringLiteral("Zero amount is not allowed for processing.\n");
        QTest::newRow("every row priced") << QList<QStringList>{{"KV001", "LEFT HEART", "19500"}, {"KV002", "ANGIO", "0.01"}}
                                          << "";
        // Code and description are trimmed in the message: " KV007 ", " IABP " gives "KV007
        // (IABP)". "0.01" is a price, while "0", "0.00" and a blank all count as zero.
        QTest::newRow("zero") << QList<QStringList>{{"KV001", "LEFT HEART", "19500"}, {" KV007 ", " IABP ", "0"}}
                              << text + "KV007 (IABP)";
        QTest::newRow("blank counts as zero") << QList<QStringList>{{"KV003", "RIGHT HEART", ""}} << text + "KV003 (RIGHT HEART)";
        QTest::newRow("written zero with decimals") << QList<QStringList>{{"KV003", "RIGHT HEART", "0.00"}}
                                                    << text + "KV003 (RIGHT HEART)";
        QTest::newRow("the first of two")
            << QList<QStringList>{{"KV008", "PACKAGE", "0"}, {"KV007", "IABP", ""}} << text + "KV008 (PACKAGE)";
        QTest::newRow("no rows") << QList<QStringList>{} << "";
    }
    void zeroAmountRefusalNamesTheRow()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, refusal);
        std::vector<requests::ProcessingRow> list;
        for (const QStringList &r : rows)
            list.push_back({r[0], r[1], r[2]});
        QCOMPARE(requests::ZeroAmountRefusal(list), refusal);
    }

    // After KV-0007713 is excluded, Save marks the other two. Each gets status X and charging flag
    // Y, and its log-book row gets X, processor ADMIN and time 2026-12-14 10:00:00. No form window
    // opens on Save.
    void saveMarksEachListedRequest()
    {
        Processing p("3010B");
        p.exclude("KV-0007713");
        p.f.ui.clear();
        approveAs(p.f, "ADMIN", "corvane");
        p.w->ProcessRequests(false);
        QCOMPARE(p.f.ui.texts(), QStringList{});
        QCOMPARE(p.state("KV-0007711"), QStringLiteral("X|Y||X|ADMIN|2026-12-14 10:00:00"));
        QCOMPARE(p.state("KV-0007712"), QStringLiteral("X|Y|P|X|ADMIN|2026-12-14 10:00:00")); // printed before
        QCOMPARE(p.state("KV-0007713"), kPending); // excluded: still pending
        // Accepted tells the opener that requests were processed.
        QCOMPARE(p.w->result(), int(QDialog::Accepted));
        QVERIFY(p.f.ui.dialogsShown.filter("frmReportMedicationsheet").isEmpty());
    }

    // Save/Print: the charged item is skipped with its message and gets no form; the other is
    // processed, marked printed and gets its form.
    void savePrintPrintsTheFormOfEachProcessedRequest()
    {
        Processing p("2871B");
        approveAs(p.f, "ADMIN", "corvane");
        QStringList captions, values;
        QStringList cut;
        // The handler runs when a request form opens. It records the caption and the first five
        // report parameters, renders the report against the fixture database and clock, and
        // collects the cells cut off. It also requires that the rendering is not the report's
        // empty text, so the form found its request.
        p.f.ui.onDialog("frmReportMedicationsheet", [&](QDialog &v) {
            captions << v.windowTitle();
            ui::report::ReportDocument &report = *p.f.app->CurrentReport;
            for (int i = 0; i < 5; ++i)
                values << report.parameterValue(i).value_or(QVariant()).toString();
            report.render(p.f.db(), p.f.now);
            cut << ui::report::cutCells(report);
            QVERIFY(!report.rendered()->toPlainText().contains(report.definition().emptyText));
            v.close();
        });
        p.w->ProcessRequests(true);
        QCOMPARE(p.f.ui.texts(), QStringList{"CORONARY ANGIOGRAPHY was previously charged. Please double-check list "
                                             "of charges."});
        // KV-0007714 is the request named in the message. It keeps only its earlier printed mark
        // and opens no form, so exactly one caption is recorded.
        QCOMPARE(p.state("KV-0007714"), kPendingPrinted);
        QCOMPARE(p.state("KV-0007715"), QStringLiteral("X|Y|P|X|ADMIN|2026-12-14 10:00:00"));
        QCOMPARE(captions, QStringList{"Print Request Form"});
        // Parameters in order: hospital name, hospital address, patient name, request number and
        // "0". KV-0007715 is the only request given a form.
        QCOMPARE(values, (QStringList{p.f.app->HospitalName, p.f.app->HospitalAddress, "SANTOS, MARIA REYES",
                                      "KV-0007715", "0"}));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
        QCOMPARE(p.w->result(), int(QDialog::Accepted));
    }

    // A request processed or revoked at another workstation after the list was read keeps its
    // status and processor, is not flagged for charging, and is named; the others are processed.
    void requestNoLongerPendingIsSkipped_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("why");
        QTest::newRow("processed") << "RecordStatus = 'X', ProcessBy = 'SUP01', ProcessDate = '2026-12-14 09:59:00'"
                                   << "X|||||"
                                   << "Item(s)/exam(s) requested has been processed By: SUP01 at 12/14/2026 09:59:00 AM";
        QTest::newRow("revoked") << "RecordStatus = 'R', RevokeBy = 'SUP01', RevokeDate = '2026-12-14 09:59:00'"
                                 << "R|||||"
                                 << "Item(s)/exam(s) requested has been revoked By: SUP01 at 12/14/2026 09:59:00 AM";
    }
    void requestNoLongerPendingIsSkipped()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, state);
        QFETCH(QString, why);
        Processing p("3010B");
        p.exclude("KV-0007713");
        p.f.ui.clear();
        // The change is made inside the approval dialog because that dialog opens after the list
        // was read and before any write. This is the window in which another workstation can act.
        p.f.ui.onDialog("frmTransaction_UserValidation", [&](QDialog &d) {
            p.f.db().execute("UPDATE STATION..tbNurseCommunicationFile SET " + meanwhile +
                             " WHERE RequestNum = 'KV-0007711'");
            signIn(d, "ADMIN", "corvane");
        });
        p.w->ProcessRequests(false);
        QCOMPARE(p.f.ui.texts(), QStringList{"Request KV-0007711 (LEFT HEART CATHETERIZATION) is no longer pending "
                                             "and was not processed.\n" + why});
        QCOMPARE(p.state("KV-0007711"), state);
        QCOMPARE(p.state("KV-0007712"), QStringLiteral("X|Y|P|X|ADMIN|2026-12-14 10:00:00"));
    }

    // A failing write rolls back the request being marked and says which were processed.
    void failureRollsTheRequestBackAndNamesTheProcessedOnes()
    {
        Processing p("3010B");
        p.exclude("KV-0007713");
        p.f.ui.clear();
        approveAs(p.f, "ADMIN", "corvane");
        // Every update of the log book fails from here, so the first request, KV-0007711, fails
        // while being marked. It is removed right after the call so that later statements run
        // normally.
        injectWriteFailure(p.f.db(), "BEFORE UPDATE", "STATION..tbNurseLogBook", "disk full");
        p.w->ProcessRequests(false);
        removeWriteFailure(p.f.db());
        QCOMPARE(p.f.ui.messages.size(), 1);
        // One message only, and its last line says nothing was processed, because the failure came
        // on the first request.
        QVERIFY2(p.f.ui.last().text.endsWith("\n\nNo request was processed."), qPrintable(p.f.ui.last().text));
        // Rolled back: both requests are as they were, and KV-0007712 keeps only its earlier
        // printed mark.
        QCOMPARE(p.state("KV-0007711"), kPending);
        QCOMPARE(p.state("KV-0007712"), kPendingPrinted);
        QCOMPARE(p.w->result(), int(QDialog::Accepted)); // ended: the list is read again by the communication file
    }

    // In "the only one", the other two requests are already marked X, so KV-0007713 is the only
    // row listed. Its exclusion is confirmed and then refused, and the row stays.
    void exclude_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("one of several")
            << "3010B" << QStringList{} << QStringList{"KV-0007711", "KV-0007712"}
            << QStringList{"Are you sure you want to exclude INTRA-AORTIC BALLOON PUMP INSERTION?"};
        QTest::newRow("the only one")
            << "3010B"
            << QStringList{"UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' "
                           "WHERE RequestNum IN ('KV-0007711', 'KV-0007712')"}
            << QStringList{"KV-0007713"}
            << QStringList{"Are you sure you want to exclude INTRA-AORTIC BALLOON PUMP INSERTION?",
                           "There must be at least one item to process."};
    }
    void exclude()
    {
        QFETCH(QString, idNum);
        QFETCH(QStringList, setup);
        QFETCH(QStringList, left);
        QFETCH(QStringList, messages);
        Processing p(idNum, setup);
        p.exclude("KV-0007713");
        QCOMPARE(p.listed(), left);
        QCOMPARE(p.f.ui.texts(), messages);
        // The first message is always the confirmation, whether or not the exclusion is then
        // refused.
        QCOMPARE(p.f.ui.messages.first().title, QStringLiteral("Confirmation"));
    }

    void popupMenuOffersPackageItemsOnlyOnAPackageRow_data()
    {
        QTest::addColumn<QString>("requestNum");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<bool>("packageItems");
        QTest::newRow("package row") << "KV-0007712" << true << true;
        QTest::newRow("other row") << "KV-0007711" << true << false;
        // Row 0 is the header: no menu opens there.
        QTest::newRow("header row") << "" << false << false;
    }
    void popupMenuOffersPackageItemsOnlyOnAPackageRow()
    {
        QFETCH(QString, requestNum);
        QFETCH(bool, menu);
        QFETCH(bool, packageItems);
        Processing p("3010B");
        // An empty request number stands for the header row, 0. Any other number is looked up in
        // the grid.
        p.w->PopupMenuAt(requestNum.isEmpty() ? 0 : p.rowOf(requestNum), QPoint(0, 0));
        QCOMPARE(p.w->mnuPopup->isVisible(), menu);
        if (menu) {
            QVERIFY(p.w->mnuExclude->isVisible());
            QCOMPARE(p.w->mnuItems->isVisible(), packageItems);
            // Opening the menu on a data row also selects that row, so Exclude and the package
            // items then act on it.
            QCOMPARE(p.list().Row(), p.rowOf(requestNum));
        }
        // Hidden again so that the open menu does not outlast the test.
        p.w->mnuPopup->hide();
    }

    void packagePanelShowsTheComponents()
    {
        Processing p("3010B");
        p.list().setRow(p.rowOf("KV-0007712"));
        p.w->LoadPackageItems();
        ui::FlexGrid &g = *p.w->mshFlexPackageItems;
        QVERIFY(!p.w->pctPackageItems->isHidden());
        QCOMPARE(p.w->lblPackageName->text(), QStringLiteral("CORONARY ANGIOGRAM PACKAGE"));
        // Components are numbered 1, 2, 3... in column 1, and at least two are listed.
        QVERIFY(g.Rows() > 2);
        QVERIFY(g.isEnabled());
        for (int r = 1; r < g.Rows(); ++r)
            QCOMPARE(g.TextMatrix(r, 1), QString::number(r));
        QCOMPARE(g.Cols(), 11);
        QCOMPARE(g.TextMatrix(0, 4), QStringLiteral("Description"));
        QVERIFY2(ui::cutValues(&g).isEmpty(), qPrintable(ui::cutValues(&g).join("; ")));
        // While the package panel is open, the request frame and the three command buttons are
        // disabled. Closing the panel enables them again.
        for (QWidget *off : std::initializer_list<QWidget *>{p.w->fraRequests, p.w->cmdSave, p.w->cmdSavePrint, p.w->cmdClose})
            QVERIFY(!off->isEnabled());
        p.w->cmdClosePackageItems->click();
        QVERIFY(p.w->pctPackageItems->isHidden());
        for (QWidget *on : std::initializer_list<QWidget *>{p.w->fraRequests, p.w->cmdSave, p.w->cmdSavePrint, p.w->cmdClose})
            QVERIFY(on->isEnabled());
    }

    void packageWithoutComponentsShowsOneDisabledRow()
    {
        // PKG-CA01 is the package behind KV-0007712. With its components deleted, the panel still
        // opens but shows one blank, disabled row.
        Processing p("3010B", {"DELETE FROM BUILD_FILE..tbCoPackageItems WHERE PackageID = 'PKG-CA01'"});
        p.list().setRow(p.rowOf("KV-0007712"));
        p.w->LoadPackageItems();
        QCOMPARE(p.w->mshFlexPackageItems->Rows(), 2);
        QVERIFY(!p.w->mshFlexPackageItems->isEnabled());
        QVERIFY(!p.w->pctPackageItems->isHidden());
    }

    // "0" and Enter opens the name box for a typed name and satisfies the doctor check; another
    // key clears the name but keeps the code.
    void doctorCodeBox()
    {
        Processing p("3010B");
        // The window is shown so that key clicks reach the boxes.
        p.w->show();
        QLineEdit *code = p.w->txtDoctorID;
        // Backspace from "1001" leaves "100" and clears the looked-up name at once.
        QTest::keyClick(code, Qt::Key_Backspace);
        QCOMPARE(p.w->txtDoctor->text(), QString());
        QCOMPARE(code->text(), QStringLiteral("100"));
        code->clear();
        QTest::keyClicks(code, "0");
        QTest::keyClick(code, Qt::Key_Return);
        // Code 0 with Enter disables the doctor pick button and makes the name box editable for a
        // typed name.
        QVERIFY(!p.w->cmdDoctor->isEnabled());
        QVERIFY(!p.w->txtDoctor->isReadOnly());
        QTest::keyClicks(p.w->txtDoctor, "DR. OUTSIDE");
        // Enter on another code still looks it up.
        code->clear();
        // A different code with Enter is looked up again and fills the name, but the pick button
        // stays disabled after the 0 road.
        QTest::keyClicks(code, "1002");
        QTest::keyClick(code, Qt::Key_Return);
        QCOMPARE(p.w->txtDoctor->text(), QStringLiteral("TAN,GRACE LIM"));
        QVERIFY(!p.w->cmdDoctor->isEnabled());
    }

    void closeAsksFirst()
    {
        Processing p("3010B");
        // No keeps the window open (result 0). Yes closes it as Rejected. The question is asked on
        // each click, and no request is written.
        p.f.ui.answer(ui::Answer::No);
        p.w->cmdClose->click();
        QCOMPARE(p.w->result(), 0);
        p.f.ui.answer(ui::Answer::Yes);
        p.w->cmdClose->click();
        QCOMPARE(p.f.ui.texts(), (QStringList{"Are you sure to close this window?", "Are you sure to close this window?"}));
        QCOMPARE(p.w->result(), int(QDialog::Rejected));
        QCOMPARE(p.state("KV-0007711"), kPending);
    }
};

QTEST_MAIN(TestProcessRequests)
#include "tst_process_requests.moc"
