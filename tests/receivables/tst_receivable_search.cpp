// The receivable patient search: the search procedure and the cash-basis check, the pick and
// the values it writes, and the "Search Patient" dialog: its list and colours, its boxes and
// keys, the pick's refusals, Close.

#include "db/Database.h"
#include "receivables/ReceivableSearch.h"
#include "receivables/frmSearchRecievable.h"
#include "shell/AppState.h"
#include "support/Fixture.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testing_support;
using receivables::frmSearchRecievable;
using receivables::PickResult;

namespace {

// "hospNum|idNum" of every data row with a number.
QStringList listed(const ui::FlexGrid &list)
{
    // Row 0 holds the headers, so the scan starts at 1; the dialog's empty list still has one
    // blank data row (Rows() is 2), and the empty-column-2 test keeps that row out of the result.
    QStringList out;
    for (int r = 1; r < list.Rows(); ++r)
        if (!list.TextMatrix(r, 2).isEmpty())
            out << list.TextMatrix(r, 1) + QLatin1Char('|') + list.TextMatrix(r, 2);
    return out;
}

// Runs one search the way a user does. The radio button picks the type: index 0 is in-patients and
// 1 out-patients. Box 0 is the name, 1 the hospital number and 2 the admission number. Return
// starts the search, and finishLoading is called before the caller reads the list.
void search(frmSearchRecievable &d, bool inPatients, int box, const QString &text)
{
    d.optPatientType[inPatients ? 0 : 1]->click();
    // Focus goes to the box before its text is set. boxesAndKeys shows that focus moving into one
    // box empties the box changed before it, so the search text has to be in the box that holds
    // focus.
    d.txtSearch[size_t(box)]->setFocus();
    d.txtSearch[size_t(box)]->setText(text);
    QTest::keyClick(d.txtSearch[size_t(box)], Qt::Key_Return);
    d.finishLoading();
}

// Gives the first data row whose column 2 equals idNum, or -1 when no row does; callers check that
// the result is at least 1 before using it.
int rowOf(const ui::FlexGrid &list, const QString &idNum)
{
    for (int r = 1; r < list.Rows(); ++r)
        if (list.TextMatrix(r, 2) == idNum)
            return r;
    return -1;
}

} // namespace

class TestReceivableSearch : public QObject {
    Q_OBJECT
private slots:
    void searchProcedure_data()
    {
        // The procedure takes four positional arguments: kind, last name, hospital number and
        // admission number. Kind is "A" for admissions and "O" for out-patient visits. As these
        // rows show, an empty argument does not narrow the search.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QStringList>("rows"); // "Hospital #|Admission #|Billing Date"
        QTest::newRow("in-patient by hospital number")
            << "A" << "" << "000105" << "" << QStringList{"000105|2026-001205|2026-12-12 16:00:00"};
        QTest::newRow("out-patient by admission number") << "O" << "" << "" << "2873B"
                                                          << QStringList{"000109|2873B|2026-12-13 18:30:00"};
        // The apostrophe in O'BRI reaches the procedure unchanged as a parameter and still finds
        // the visit.
        QTest::newRow("an apostrophe as it stands") << "O" << "O'BRI" << "" << "" << QStringList{"000109|2873B|2026-12-13 18:30:00"};
        // 2873B is an out-patient visit, found with kind "O" above, so kind "A" returns no row for
        // it.
        QTest::newRow("a visit is no admission") << "A" << "" << "" << "2873B" << QStringList{};
        // This row and the next show that % and _ in the last name are matched as plain
        // characters, not as LIKE wildcards, so neither widens the search.
        QTest::newRow("% matches itself") << "A" << "%" << "" << "" << QStringList{};
        QTest::newRow("_ matches itself") << "A" << "_SPIRITU" << "" << "" << QStringList{};
    }
    void searchProcedure()
    {
        QFETCH(QString, kind);
        QFETCH(QString, lastName);
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QStringList, rows);
        Fixture f;
        db::RowSet rs = f.db().call(QStringLiteral("STATION..sp_Get_Recievable_DRPatient"), {kind, lastName, hospNum, idNum});
        QStringList got;
        while (rs.next()) {
            QVERIFY(!rs.text(QStringLiteral("Patient Name")).isEmpty());
            QVERIFY(!rs.text(QStringLiteral("Admission Date")).isEmpty());
            // Rows are compared in the order the procedure returns them, so a reordered result
            // fails just as a missing row does; every row must also carry a patient name and an
            // admission date.
            got << rs.text(QStringLiteral("Hospital #")) + QLatin1Char('|') + rs.text(QStringLiteral("Admission #")) +
                       QLatin1Char('|') + rs.text(QStringLiteral("Billing Date"));
        }
        QCOMPARE(got, rows);
    }

    void cashBasisCheck_data()
    {
        // The check takes the number and a type: "I" for an admission or "O" for a visit, unlike
        // the search's "A". The patient counts as cash basis when at least one row comes back.
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("cash");
        QTest::newRow("admission without the department's flag") << "2026-001203" << "I" << true;
        QTest::newRow("admission with it") << "2026-001201" << "I" << false;
        QTest::newRow("visit classed OPD cash") << "2871B" << "O" << true;
        QTest::newRow("other visit") << "2872B" << "O" << false;
        // 2871B is a visit that counts as cash with type "O"; asked with "I" it returns no row, so
        // the type must match the kind of number.
        QTest::newRow("a visit asked as an admission") << "2871B" << "I" << false;
    }
    void cashBasisCheck()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, type);
        QFETCH(bool, cash);
        Fixture f;
        db::RowSet rs = f.db().call(QStringLiteral("Station..sp_Nurse_Check_Patient_If_CashBasis"), {idNum, type});
        QCOMPARE(rs.next(), cash);
    }

    void pick_data()
    {
        // Dates read month/day/year with a 12-hour clock, and an empty discharge date means not
        // yet discharged; the in-patient rows' empty room class is never compared.
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("inPatient");
        // name, room class, room, admission date, discharge date, account number, company
        QTest::addColumn<QStringList>("values");
        QTest::newRow("billed admission, own account")
            << "000105" << "2026-001205" << true
            << QStringList{"ESPIRITU ,ROGELIO MANALO", "", "X401", "12/01/2026 10:00:00 AM", "12/12/2026 03:00:00 PM",
                           "000105", "PERSONAL"};
        QTest::newRow("company account, not discharged")
            << "000102" << "2026-001202" << true
            << QStringList{"BAUTISTA ,LORNA DIAZ", "", "W101", "12/09/2026 02:40:00 PM", "", "C001",
                           "PHILAM LIFE HEALTHCARE"};
        QTest::newRow("out-patient visit") << "000108" << "2872B" << false
                                           << QStringList{"HERNANDEZ ,ROSALINDA PASCUAL", "A", "OPD",
                                                          "12/14/2026 08:45:00 AM", "", "C001", "PHILAM LIFE HEALTHCARE"};
    }
    void pick()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(bool, inPatient);
        QFETCH(QStringList, values);
        Fixture f;
        // Both fields start as "OLD" so the test can see the pick clear them.
        f.app->ReceivableMembership = f.app->ReceivableAdmissionType = QStringLiteral("OLD");
        // The last argument, 3, is the list row of the pick; it comes back in both SelectedListRow
        // and SelectedListRow2.
        QCOMPARE(receivables::PickReceivablePatient(*f.app, hospNum, idNum, inPatient, 3), PickResult::Picked);
        QCOMPARE(f.app->ReceivableHospNum, hospNum);
        QCOMPARE(f.app->ReceivableIDNum, idNum);
        QCOMPARE(f.app->ReceivableMembership, QString());
        QCOMPARE(f.app->ReceivableAdmissionType, QString());
        QCOMPARE(f.app->SelectedListRow, 3);
        QCOMPARE(f.app->SelectedListRow2, 3);
        QCOMPARE(f.app->SelectedPatientName, values[0]);
        QVERIFY(!f.app->PatientCompleteAddress.isEmpty());
        // The room class is only checked for out-patient picks.
        if (!inPatient)
            QCOMPARE(f.app->RoomClassID, values[1]);
        QCOMPARE(f.app->RoomID, values[2]);
        QCOMPARE(f.app->AdmissionDate, values[3]);
        QCOMPARE(f.app->DischargeDate, values[4]);
        QCOMPARE(f.app->AccountNumber, values[5]);
        QCOMPARE(f.app->ReceivableCompany, values[6]);
    }

    void pickRefused_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("inPatient");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("numbersKept");
        // An invoiced account and an admission number that does not exist both give Invoiced and
        // clear both numbers. Only a visit number picked as an admission gives NotFound, and that
        // case keeps hospNum and idNum in the state.
        QTest::newRow("invoiced account") << "000109" << "2873B" << false << int(PickResult::Invoiced) << false;
        QTest::newRow("no such admission") << "000101" << "2026-009999" << true << int(PickResult::Invoiced) << false;
        QTest::newRow("a visit picked as an admission") << "000107" << "2871B" << true << int(PickResult::NotFound) << true;
    }
    void pickRefused()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(bool, inPatient);
        QFETCH(int, result);
        QFETCH(bool, numbersKept);
        Fixture f;
        // ReceivableCompany starts as "OLD"; each of these refusals clears it.
        f.app->ReceivableCompany = QStringLiteral("OLD");
        QCOMPARE(int(receivables::PickReceivablePatient(*f.app, hospNum, idNum, inPatient, 1)), result);
        QCOMPARE(f.app->ReceivableHospNum, numbersKept ? hospNum : QString());
        QCOMPARE(f.app->ReceivableIDNum, numbersKept ? idNum : QString());
        QCOMPARE(f.app->ReceivableCompany, QString());
    }

    void dialogOpens()
    {
        Fixture f;
        frmSearchRecievable d(*f.app);
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("Search Patient"));
        // A new dialog starts with the in-patient button checked and with Search (Command1) and
        // the list disabled. The progress bar and message are hidden, and the list holds only its
        // header row and one blank row.
        QVERIFY(d.optPatientType[0]->isChecked());
        QVERIFY(!d.Command1->isEnabled());
        QVERIFY(!d.MSHFlexList->isEnabled());
        QVERIFY(d.ProgressBar1->isHidden() && d.lblMessage->isHidden());
        QCOMPARE(d.MSHFlexList->Rows(), 2);
        const char *headers[] = {"", "Hospital #", "ADM. Num.", "Patient Name", "Admission Date", "Discharged Date",
                                 "Billing Date"};
        // Headers are compared trimmed and from column 1 on; column 0 has no caption and is 300
        // wide in the widths below.
        for (int c = 1; c < 7; ++c)
            QCOMPARE(d.MSHFlexList->TextMatrix(0, c).trimmed(), QString::fromLatin1(headers[c]));
        const int widths[] = {300, 905, 905, 3620, 1955, 1955, 1955};
        for (int c = 0; c < 7; ++c)
            QCOMPARE(d.MSHFlexList->ColWidth(c), widths[c]);
    }

    void rowsAndColours_data()
    {
        // Each row reaches its number through a different box (0 name, 1 hospital number, 2
        // admission number), and patientType is what the search leaves in the state.
        QTest::addColumn<bool>("inPatients");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("patientType");
        // vbColor takes the value with blue in the high byte and red in the low one, so 0xFF0000
        // is blue and 0x0000FF is red, as the row names say.
        QTest::newRow("billed admission: blue") << true << 1 << "000105" << "2026-001205" << ui::vbColor(0xFF0000) << "I";
        QTest::newRow("cash-basis admission: red") << true << 0 << "CASTILLO" << "2026-001203" << ui::vbColor(0x0000FF) << "I";
        QTest::newRow("other admission: window text") << true << 2 << "2026-001201" << "2026-001201" << ui::vbColor(ui::sys::WindowText) << "I";
        QTest::newRow("billed visit: blue") << false << 2 << "2873B" << "2873B" << ui::vbColor(0xFF0000) << "O";
        QTest::newRow("OPD cash visit: red") << false << 1 << "000107" << "2871B" << ui::vbColor(0x0000FF) << "O";
        QTest::newRow("other visit: window text") << false << 0 << "HERN" << "2872B" << ui::vbColor(ui::sys::WindowText) << "O";
    }
    void rowsAndColours()
    {
        QFETCH(bool, inPatients);
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QString, idNum);
        QFETCH(QColor, colour);
        QFETCH(QString, patientType);
        Fixture f;
        frmSearchRecievable d(*f.app);
        d.show();
        search(d, inPatients, box, text);
        // The search itself sets PatientType: "I" after an in-patient search and "O" after an
        // out-patient one.
        QCOMPARE(f.app->PatientType, patientType);
        const int row = rowOf(*d.MSHFlexList, idNum);
        QVERIFY(row >= 1);
        QVERIFY(d.MSHFlexList->isEnabled());
        QVERIFY(d.lblMessage->isHidden());
        // The colour is checked on columns 1 to 6 of the row; column 0 is left out.
        for (int c = 1; c <= 6; ++c)
            QCOMPARE(d.MSHFlexList->cellForeColor(row, c), colour);
    }

    void listShowsDates()
    {
        Fixture f;
        frmSearchRecievable d(*f.app);
        d.show();
        search(d, true, 1, "000105");
        QCOMPARE(listed(*d.MSHFlexList), QStringList{"000105|2026-001205"});
        // The list moves the blank to after the comma ("ESPIRITU, ROGELIO MANALO"), while the pick
        // stores "ESPIRITU ,ROGELIO MANALO". The procedure's billing date 2026-12-12 16:00:00
        // appears here as 12/12/2026 04:00:00 PM.
        QCOMPARE(d.MSHFlexList->TextMatrix(1, 3), QStringLiteral("ESPIRITU, ROGELIO MANALO"));
        QCOMPARE(d.MSHFlexList->TextMatrix(1, 4), QStringLiteral("12/01/2026 10:00:00 AM"));
        QCOMPARE(d.MSHFlexList->TextMatrix(1, 6), QStringLiteral("12/12/2026 04:00:00 PM"));
    }

    void noRowsLeavesTheListDisabled()
    {
        Fixture f;
        frmSearchRecievable d(*f.app);
        d.show();
        // No patient has hospital number 999999, so the list keeps its header and blank row, stays
        // disabled, and no message is shown.
        search(d, true, 1, "999999");
        QCOMPARE(d.MSHFlexList->Rows(), 2);
        QVERIFY(!d.MSHFlexList->isEnabled());
        QVERIFY(f.ui.messages.isEmpty());
    }

    void boxesAndKeys()
    {
        Fixture f;
        frmSearchRecievable d(*f.app);
        d.show();
        d.activateWindow();
        // The window is activated and awaited so that setFocus really moves focus, which the
        // emptying of boxes checked below depends on.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QLineEdit *name = d.txtSearch[0], *hosp = d.txtSearch[1], *adm = d.txtSearch[2];
        name->setFocus();
        QTest::keyClicks(name, "de1'la");
        // In the name box, letters are upper-cased and digits and apostrophes are dropped, so
        // "de1'la" becomes "DELA"; any text there enables Search.
        QCOMPARE(name->text(), QStringLiteral("DELA"));
        QVERIFY(d.Command1->isEnabled());
        hosp->setFocus();
        QCOMPARE(name->text(), QString());
        QTest::keyClicks(hosp, "ab1'");
        // The hospital-number box keeps letters and digits as typed and drops only the apostrophe,
        // so "ab1'" becomes "ab1".
        QCOMPARE(hosp->text(), QStringLiteral("ab1"));
        adm->setFocus();
        QCOMPARE(hosp->text(), QString());
        QVERIFY(!d.Command1->isEnabled()); // the box changed last was emptied
        // Enter in the empty box searches, although Search is disabled: the open admissions.
        QTest::keyClick(adm, Qt::Key_Return);
        d.finishLoading();
        QVERIFY(listed(*d.MSHFlexList).contains(QStringLiteral("000101|2026-001201")));
        // Another patient type empties and disables the list; the boxes keep their text.
        adm->setText(QStringLiteral("28"));
        d.optPatientType[1]->click();
        QCOMPARE(d.MSHFlexList->Rows(), 2);
        QCOMPARE(d.MSHFlexList->TextMatrix(1, 1), QString());
        QVERIFY(!d.MSHFlexList->isEnabled());
        QCOMPARE(adm->text(), QStringLiteral("28"));
        QCOMPARE(f.app->PatientType, QStringLiteral("I")); // changed by a search only
    }

    void pickFromTheList_data()
    {
        QTest::addColumn<bool>("inPatients");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("message");
        // Both rows search by number in box 2, so the one matching row is row 1, which the test
        // picks.
        QTest::newRow("picked") << true << "2026-001205" << true << "";
        QTest::newRow("invoiced")
            << false << "2873B" << false
            << "Record indicates that the Patient's Account was already been invoiced ! \r\n Please contact Accounts "
               "Receivable Section......";
    }
    void pickFromTheList()
    {
        QFETCH(bool, inPatients);
        QFETCH(QString, idNum);
        QFETCH(bool, picked);
        QFETCH(QString, message);
        Fixture f;
        frmSearchRecievable d(*f.app);
        QList<std::pair<bool, bool>> menus;
        // The hook records each call as (info, ledger), so the test sees how often the pick sets
        // the patient menus and with which values.
        d.SetPatientMenus = [&](bool info, bool ledger) { menus << std::make_pair(info, ledger); };
        d.show();
        search(d, inPatients, 2, idNum);
        d.MSHFlexList->setRowCol(1, 1);
        // Row 1, column 1 is made current and Return picks it; a pick hides the dialog, while a
        // refusal keeps it shown.
        QTest::keyClick(d.MSHFlexList, Qt::Key_Return);
        QCOMPARE(d.isVisible(), !picked);
        if (picked) {
            QVERIFY(f.ui.messages.isEmpty());
            QCOMPARE(f.app->ReceivableIDNum, idNum);
            QCOMPARE(menus, (QList<std::pair<bool, bool>>{{false, true}}));
        } else {
            // A refusal is told as an Information message titled "Message"; it clears both
            // receivable numbers and never calls the menu hook.
            QCOMPARE(f.ui.last().text, message);
            QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
            QCOMPARE(f.ui.last().icon, ui::Icon::Information);
            QCOMPARE(f.app->ReceivableIDNum, QString());
            QCOMPARE(f.app->ReceivableHospNum, QString());
            QVERIFY(menus.isEmpty());
        }
    }

    void closeHidesAndKeepsEverything()
    {
        Fixture f;
        frmSearchRecievable d(*f.app);
        d.show();
        search(d, true, 1, "000105");
        // Set after the search, so the check below shows that Close writes no receivable number.
        f.app->ReceivableIDNum = QStringLiteral("EARLIER");
        // Command2 is Close: it hides the dialog, and showing it again finds the search text and
        // the list as they were.
        d.Command2->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(f.app->ReceivableIDNum, QStringLiteral("EARLIER"));
        d.show();
        QCOMPARE(d.txtSearch[1]->text(), QStringLiteral("000105"));
        QCOMPARE(listed(*d.MSHFlexList), QStringList{"000105|2026-001205"});
    }

    void nothingCut()
    {
        Fixture f;
        frmSearchRecievable d(*f.app);
        d.show();
        // An empty name search lists the open admissions, so the list has rows to measure.
        search(d, true, 0, "");
        // Only visible labels with text are measured; isVisibleTo skips the hidden message label.
        for (QLabel *label : d.findChildren<QLabel *>())
            if (!label->text().isEmpty() && label->isVisibleTo(&d))
                QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->text()));
        for (QRadioButton *button : d.findChildren<QRadioButton *>()) {
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
            // Each radio button must also end inside Frame2's width.
            QVERIFY2(button->geometry().right() < d.Frame2->width(), qPrintable(button->text()));
        }
        // An empty result from cutValues means no list cell shows its text cut.
        QCOMPARE(ui::cutValues(d.MSHFlexList), QStringList());
    }
};

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(TestReceivableSearch)
#include "tst_receivable_search.moc"
