/*
 * Qt Test cases that drive the frmCorvanePatients worklist against a Fixture's database and
 * application state. They cover the first listing, loading in batches, the three search boxes and
 * their key filtering, row colours and the legend, selection, and the chart, control-panel and
 * inquiry hooks. Each test builds a fresh Fixture and window. The helpers find a grid row by
 * admission number, send focus into a box, and count active registrations straight from the
 * database to get the expected row count. Tests replace the window's callback members (OpenChart,
 * SetPatientMenus, OpenControlPanel, PopupInquiry) with lambdas that record calls. Many tests call
 * finishLoading before looking at rows, because the list keeps filling after construction.
 */
#include "registration/frmCorvanePatients.h"
#include "support/Fixture.h"
#include "ui/FlexGrid.h"
#include "ui/Legible.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;
using registration::frmCorvanePatients;

namespace {

// The grid row holding this admission number, or -1.
int rowOf(const ui::FlexGrid &g, const QString &idNum)
{
    // Row 0 is the header row (its column 1 reads "Hospital #"), so the scan starts at 1. Column 2
    // holds the admission number, and the first matching row is returned.
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 2) == idNum)
            return r;
    return -1;
}

void focusIn(QWidget *w)
{
    // setFocus on a window that isn't shown delivers no FocusIn, so the event is sent by hand.
    // This makes the box's focus-entry handling run without showing the window.
    QFocusEvent e(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(w, &e);
}

void search(frmCorvanePatients &w, int box, const QString &text)
{
    // Entering the box first empties the other two, so the search that Enter starts uses this box
    // alone.
    focusIn(w.txtSearch[box]);
    w.txtSearch[box]->setText(text);
    QTest::keyClick(w.txtSearch[box], Qt::Key_Return);
}

int activeRegistrations(Fixture &f)
{
    // Only status 'X' registrations make up the default list; revoked and discharged ones stay out
    // of it, as the first test checks.
    return f.db().scalar("SELECT COUNT(*) FROM CLINICAL_AREA..tbKVPatient WHERE RecordStatus = 'X'").toInt();
}

} // namespace

// Each slot is a separate Qt Test case, and each _data slot feeds rows to the slot of the same
// name without the suffix.
class TestWorklist : public QObject {
    Q_OBJECT
private slots:
    void opensListingTheDepartmentsActivePatients()
    {
        Fixture f;
        frmCorvanePatients w(*f.app);
        QCOMPARE(w.windowTitle(), QString("Corvane Patients"));
        // Search stays disabled until a box has text; enteringABoxEmptiesTheOtherTwo checks how it
        // gets enabled.
        QVERIFY(!w.Command1->isEnabled());
        QCOMPARE(w.Command1->text(), QString("&Search"));
        QCOMPARE(w.Command2->text(), QString("&Refresh"));
        w.finishLoading();
        const int n = activeRegistrations(f);
        QVERIFY(n > 200); // enough to scroll
        // Rows() counts the header, so one is taken off before comparing with the registration
        // count.
        QCOMPARE(w.mshflexList->Rows() - 1, n);
        QVERIFY(w.mshflexList->isEnabled());
        QVERIFY(rowOf(*w.mshflexList, "2026-001201") > 0);
        QCOMPARE(rowOf(*w.mshflexList, "2026-001204"), -1); // revoked
        QCOMPARE(rowOf(*w.mshflexList, "2026-001205"), -1); // discharged from the department
        // Row 1 is entered.
        QCOMPARE(w.mshflexList->Row(), 1);
        // Entering row 1 publishes its hospital number and its row index into the application's
        // shared selection fields.
        QCOMPARE(f.app->SelectedHospNum, w.mshflexList->TextMatrix(1, 1));
        QCOMPARE(f.app->SelectedListRow, qint16(1));
        // The counter text has two spaces on each side of "out of", and the comparison is exact.
        QCOMPARE(w.lblRecNum->text(), QString("1  out of  %1").arg(n));
        // Layout: hidden fixed column, the widths, the headers.
        QCOMPARE(w.mshflexList->Cols(), 9);
        // A width of zero hides the fixed column 0.
        QCOMPARE(w.mshflexList->ColWidth(0), 0);
        QCOMPARE(w.mshflexList->ColWidth(3), 3840);
        // Column 7 is one unit wide, so it is practically invisible, yet it still carries the cash
        // flag that rowColoursAndLegend reads.
        QCOMPARE(w.mshflexList->ColWidth(7), 1);
        QCOMPARE(w.mshflexList->TextMatrix(0, 1), QString("Hospital #"));
        // The header text keeps its trailing spaces, so it must match character for character.
        QCOMPARE(w.mshflexList->TextMatrix(0, 6), QString("Billing Date       "));
        // The action buttons are there with their captions.
        QCOMPARE(w.lblDischarge->text(), QString("Discharge (Corvane)"));
        // This button is reached by object name through findChild, because the test has no member
        // to read it from.
        QCOMPARE(w.findChild<QPushButton *>("lblRegister")->text(), QString("Corvane Registration"));
    }

    // The list's rest comes in batches from the event loop, after the rows shown, in the list's
    // order. Meanwhile another station saves, then this one: both saves land (no read of the
    // list is left open between its batches to make this station's write fail).
    void theRestComesInBatchesAndNeverHoldsUpASave()
    {
        Fixture f;
        frmCorvanePatients w(*f.app);
        // Right after construction only the first screen of rows is in the grid, and the rest is
        // still pending.
        QVERIFY(w.loading());
        const int shown = w.mshflexList->Rows() - 1;
        // Fewer rows than registrations shows that the batches haven't arrived yet when the
        // concurrent writes happen.
        QVERIFY(shown < activeRegistrations(f));
        const QString top = w.mshflexList->TextMatrix(1, 2);
        {
            // A second connection writes while the window is part way through its list. The scope
            // closes that connection before this station saves.
            auto other = db::Database::open(f.dbPath(), false);
            other->execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('another station')");
        }
        // Takes the registration with the highest Corvane number and saves it again with doctor
        // 1003. registration[2] is that Corvane number, and the check below uses it.
        db::RowSet r = f.db().query("SELECT HospNum, IDNum, CorvaneNum, AccountNum, DoctorID, PatientType "
                                    "FROM CLINICAL_AREA..tbKVPatient WHERE RecordStatus = 'X' ORDER BY CorvaneNum DESC");
        QVERIFY(r.next());
        const db::Params registration{r.text("HospNum"), r.text("IDNum"),  r.text("CorvaneNum"), "X",
                                      r.text("AccountNum"), "1003", r.text("PatientType"), "", "ADMIN"};
        // Ending this test's own read before the save means a failed save could only come from a
        // read the window still holds.
        r = db::RowSet();
        f.db().call("CLINICAL_AREA..KVSavetbKVPatient", registration);
        QCOMPARE(f.db().scalar("SELECT DoctorID FROM CLINICAL_AREA..tbKVPatient WHERE CorvaneNum = ?",
                               {registration[2]}).toString(), QString("1003"));
        // The save doesn't change the rows already shown; the top row keeps its admission number.
        QCOMPARE(w.mshflexList->TextMatrix(1, 2), top);
        // QTRY_VERIFY runs the event loop while it waits, and the event loop is what delivers the
        // remaining batches.
        QTRY_VERIFY(!w.loading());
        QCOMPARE(w.mshflexList->Rows() - 1, activeRegistrations(f));
        // The expected list order is last, first and middle name, then hospital number, admission
        // number and Corvane number.
        db::RowSet order = f.db().query(
            "SELECT K.IDNum FROM CLINICAL_AREA..tbKVPatient K JOIN PATIENT_DATA..tbMaster M ON M.HospNum = K.HospNum "
            "WHERE K.RecordStatus = 'X' ORDER BY M.LastName, M.FirstName, M.MiddleName, M.HospNum, K.IDNum, K.CorvaneNum");
        for (int row = 1; order.next(); ++row)
            QCOMPARE(w.mshflexList->TextMatrix(row, 2), order.text("IDNum"));
        // Adding batches leaves the current row and the counter on row 1.
        QCOMPARE(w.mshflexList->Row(), 1);
        QCOMPARE(w.lblRecNum->text(), QString("1  out of  %1").arg(activeRegistrations(f)));
    }

    // A saved registration is selected on the refreshed list even when it lies beyond the
    // rows shown so far: the list reads on to it, and no further.
    void selectingAnAdmissionBeyondTheFirstScreenReadsOnToIt()
    {
        Fixture f;
        frmCorvanePatients w(*f.app);
        QVERIFY(w.loading());
        db::RowSet order = f.db().query(
            "SELECT K.IDNum FROM CLINICAL_AREA..tbKVPatient K JOIN PATIENT_DATA..tbMaster M ON M.HospNum = K.HospNum "
            "WHERE K.RecordStatus = 'X' ORDER BY M.LastName, M.FirstName, M.MiddleName, M.HospNum, K.IDNum, K.CorvaneNum");
        QString last;
        // Keeps the admission that comes last in list order, which lies beyond the first screen.
        while (order.next())
            last = order.text("IDNum");
        order = db::RowSet();
        // An admission that doesn't exist makes the window read the whole list while looking for
        // it, so loading ends without a match.
        QVERIFY(!w.selectAdmission("NO SUCH ADMISSION"));
        QVERIFY(!w.loading());
        // Search starts a fresh partial load, so the next selection has to read on from the first
        // screen again.
        w.Search();
        QVERIFY(w.loading());
        QVERIFY(w.selectAdmission(last));
        QCOMPARE(w.mshflexList->TextMatrix(w.mshflexList->Row(), 2), last);
        // Because the target is the last row, reading on to it leaves every registration loaded.
        QCOMPARE(w.mshflexList->Rows() - 1, activeRegistrations(f));
    }

    void enteringABoxEmptiesTheOtherTwo_data()
    {
        // Box indexes: 0 is last name, 1 is hospital number, 2 is admission number.
        QTest::addColumn<int>("box");
        QTest::newRow("last name") << 0;
        QTest::newRow("hospital number") << 1;
        QTest::newRow("admission number") << 2;
    }
    void enteringABoxEmptiesTheOtherTwo()
    {
        QFETCH(int, box);
        Fixture f;
        frmCorvanePatients w(*f.app);
        // All three boxes get text first, so it shows which boxes the focus entry empties.
        for (QLineEdit *b : w.txtSearch)
            b->setText("X");
        focusIn(w.txtSearch[box]);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(w.txtSearch[i]->text(), i == box ? QString("X") : QString());
        // An emptied box disables Search again, and typing a single character enables it.
        w.txtSearch[box]->clear();
        QVERIFY(!w.Command1->isEnabled());
        QTest::keyClicks(w.txtSearch[box], "A");
        QVERIFY(w.Command1->isEnabled());
    }

    void keysTypedInTheBoxes_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // In the last-name box digits are dropped and letters are upper-cased, while the space is
        // kept.
        QTest::newRow("last name: digits refused, upper-cased") << 0 << "de9 le0on" << "DE LEON";
        QTest::newRow("last name: apostrophe refused") << 0 << "o'brien" << "OBRIEN";
        // The hospital-number box keeps letters and their case exactly as typed.
        QTest::newRow("hospital number as typed") << 1 << "00a1" << "00a1";
        QTest::newRow("admission number: apostrophe refused") << 2 << "2026-'001b" << "2026-001b";
    }
    void keysTypedInTheBoxes()
    {
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Fixture f;
        frmCorvanePatients w(*f.app);
        QTest::keyClicks(w.txtSearch[box], typed);
        QCOMPARE(w.txtSearch[box]->text(), shown);
    }

    void backspaceStillWorksInTheLastNameBox()
    {
        Fixture f;
        frmCorvanePatients w(*f.app);
        QTest::keyClicks(w.txtSearch[0], "cruzz");
        // The last-name filter drops digits and apostrophes, but it still lets Backspace through.
        QTest::keyClick(w.txtSearch[0], Qt::Key_Backspace);
        QCOMPARE(w.txtSearch[0]->text(), QString("CRUZ"));
    }

    void searchNarrowsTheList_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("notListed");
        QTest::newRow("last name prefix") << 0 << "CAST" << QStringList{"2026-001203"} << QStringList{"2026-001201"};
        QTest::newRow("hospital number") << 1 << "000101" << QStringList{"2026-001201"} << QStringList{"2026-001203"};
        // A visit number such as 2871B is found by the admission-number box.
        QTest::newRow("admission number, visit") << 2 << "2871B" << QStringList{"2871B"}
                                                 << QStringList{"2026-001201"};
        // A search also lists registrations discharged from the department ('D'), which the
        // default list leaves out.
        QTest::newRow("a criterion also finds those discharged from the department")
            << 1 << "000105" << QStringList{"2026-001205"} << QStringList{};
        // Revoked registrations are never listed, so this search leaves only the blank row.
        QTest::newRow("never the revoked") << 1 << "000104" << QStringList{} << QStringList{"2026-001204"};
    }
    void searchNarrowsTheList()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, notListed);
        Fixture f;
        frmCorvanePatients w(*f.app);
        search(w, box, text);
        for (const QString &id : listed)
            QVERIFY2(rowOf(*w.mshflexList, id) > 0, qPrintable(id));
        for (const QString &id : notListed)
            QCOMPARE(rowOf(*w.mshflexList, id), -1);
        // A search with no match still leaves one blank row. That is why the expected count is at
        // least 1: an empty listed gives 1, two ids give 2.
        QCOMPARE(w.mshflexList->Rows() - 1, std::max<qsizetype>(1, listed.size()));
    }

    void enterSearchesEvenWithSearchDisabled()
    {
        Fixture f;
        frmCorvanePatients w(*f.app);
        w.txtSearch[1]->setText("000103");
        // Disabling the button shows that Enter starts the search directly, without going through
        // Search.
        w.Command1->setEnabled(false);
        QTest::keyClick(w.txtSearch[1], Qt::Key_Enter);
        // Two rows are the header plus the single match for hospital number 000103.
        QCOMPARE(w.mshflexList->Rows(), 2);
        QCOMPARE(w.mshflexList->TextMatrix(1, 2), QString("2026-001203"));
        QCOMPARE(w.txtSearch[1]->text(), QString("000103")); // Enter is not typed
    }

    void aSearchWithNoMatchLeavesAnEmptyDisabledList()
    {
        Fixture f;
        frmCorvanePatients w(*f.app);
        search(w, 0, "ZZZ");
        // No match leaves one empty row rather than none. The grid is disabled, the counter is
        // blank and the shared selection is cleared.
        QCOMPARE(w.mshflexList->Rows(), 2);
        QVERIFY(!w.mshflexList->isEnabled());
        QVERIFY(w.mshflexList->TextMatrix(1, 1).isEmpty());
        QVERIFY(w.lblRecNum->text().isEmpty());
        QVERIFY(f.app->SelectedHospNum.isEmpty());
        QVERIFY(f.app->SelectedIDNum.isEmpty());
    }

    void rowColoursAndLegend_data()
    {
        QTest::addColumn<QString>("idNum");
        // The expected fore colour is given as a number passed through ui::vbColor, both when
        // comparing cells and when checking the selection colour.
        QTest::addColumn<quint32>("fore");
        QTest::addColumn<QString>("cashFlag");
        QTest::addColumn<bool>("legendShown");
        QTest::addColumn<QString>("legend");
        QTest::newRow("ordinary") << "3001B" << ui::sys::WindowText << "0" << false << "";
        QTest::newRow("billed") << "3009B" << 0xFF0000u << "0" << false << "";
        // A billed row shows "0" in the cash column even when its registration is flagged cash.
        QTest::newRow("billed and flagged cash: blue, flag forced to 0")
            << "3027B" << 0xFF0000u << "0" << false << "";
        // On a cash-basis row the legend shows the stored text with its final character removed.
        QTest::newRow("cash basis: legend less its last character")
            << "3002B" << 0xEEu << "1" << true << "PAY THE DEPOSIT BEFORE THE PROCEDURE";
        QTest::newRow("cash basis without a legend text") << "3007B" << 0xEEu << "1" << true << "";
    }
    void rowColoursAndLegend()
    {
        QFETCH(QString, idNum);
        QFETCH(quint32, fore);
        QFETCH(QString, cashFlag);
        QFETCH(bool, legendShown);
        QFETCH(QString, legend);
        Fixture f;
        frmCorvanePatients w(*f.app);
        w.finishLoading();
        const int row = rowOf(*w.mshflexList, idNum);
        QVERIFY(row > 0);
        // Columns 1, 3 and 6 are checked as samples of the row's text colour.
        for (int c : {1, 3, 6})
            QCOMPARE(w.mshflexList->cellForeColor(row, c), ui::vbColor(fore));
        // The back colour alternates with the row's parity, one colour for odd rows and another
        // for even rows.
        QCOMPARE(w.mshflexList->cellBackColor(row, 2), ui::vbColor(row % 2 ? 0xFFFFFFu : 0xEEDCBFu));
        QCOMPARE(w.mshflexList->TextMatrix(row, 7), cashFlag);
        // Entering the row updates the legend, the selection fore colour and SelectedIDNum from
        // that row.
        w.mshflexList->setRow(row);
        QCOMPARE(w.lblLegend1->isVisibleTo(&w), legendShown);
        QCOMPARE(w.lblLegend1->text(), legend);
        QCOMPARE(w.mshflexList->ForeColorSel(), ui::vbColor(fore));
        // Selected, the row stays legible (red and blue text on a light selection).
        QVERIFY(ui::contrastRatio(ui::vbColor(fore),
                                  w.mshflexList->palette().color(QPalette::Active, QPalette::Highlight)) >=
                ui::kLegibleContrast);
        QCOMPARE(f.app->SelectedIDNum, idNum);
    }

    void theCounterShowsTheRowOutOfTheRows()
    {
        Fixture f;
        // Twelve active registrations.
        f.db().execute("UPDATE CLINICAL_AREA..tbKVPatient SET RecordStatus = 'D' WHERE RecordStatus = 'X' AND "
                       "CorvaneNum NOT IN (SELECT CorvaneNum FROM CLINICAL_AREA..tbKVPatient WHERE RecordStatus = 'X' "
                       "ORDER BY CorvaneNum LIMIT 12)");
        frmCorvanePatients w(*f.app);
        // Thirteen is twelve rows plus the header. They are all present without finishLoading, so
        // twelve rows fit in the first load.
        QCOMPARE(w.mshflexList->Rows(), 13);
        w.mshflexList->setRow(3);
        QCOMPARE(w.lblRecNum->text(), QString("3  out of  12"));
        QCOMPARE(f.app->SelectedListRow, qint16(3));
        // Entering a row sets both SelectedListRow and SelectedListRow2 to the row index.
        QCOMPARE(f.app->SelectedListRow2, qint16(3));
    }

    // Entering a box empties the other two, and the list follows its boxes: filtered by the
    // emptied box, it is read again (the window coming back from the chart puts the focus in a
    // box this way).
    void theListFollowsItsEmptiedBoxes_data()
    {
        QTest::addColumn<int>("searched");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("entered");
        // Searched box, the text typed into it, then the box entered afterwards, which empties the
        // searched box.
        QTest::newRow("hospital number, then the name box") << 1 << "000101" << 0;
        QTest::newRow("admission number, then the hospital number box") << 2 << "2026-001201" << 1;
    }
    void theListFollowsItsEmptiedBoxes()
    {
        QFETCH(int, searched);
        QFETCH(QString, text);
        QFETCH(int, entered);
        Fixture f;
        frmCorvanePatients w(*f.app);
        // The window is shown and made active so that setFocus delivers real focus events, unlike
        // the synthetic ones used elsewhere.
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.finishLoading();
        const int all = w.mshflexList->Rows();
        QVERIFY(all > 2);
        w.txtSearch[size_t(searched)]->setFocus();
        QTest::keyClicks(w.txtSearch[size_t(searched)], text);
        QTest::keyClick(w.txtSearch[size_t(searched)], Qt::Key_Return);
        // The search narrows the list to the single match.
        QCOMPARE(w.lblRecNum->text(), QString("1  out of  1"));
        // Entering another box empties the searched one, and since the list was filtered by that
        // box it is read again in full.
        w.txtSearch[size_t(entered)]->setFocus();
        // The full list comes back in batches, so loading is finished before the rows are counted.
        w.finishLoading();
        QCOMPARE(w.txtSearch[size_t(searched)]->text(), QString());
        QCOMPARE(w.mshflexList->Rows(), all);
        // Reloading the list doesn't pull focus away from the box that was entered.
        QCOMPARE(QApplication::focusWidget(), w.txtSearch[size_t(entered)]);
    }

    void clickingARowSelectsThePatient_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("room");
        QTest::addColumn<QString>("roomClass");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("name");
        // For a visit ending in B, selection yields patient type O, room OPD and the room class,
        // and leaves the room rate empty.
        QTest::newRow("visit ending in B") << "2871B" << "O" << "OPD" << "A" << "PERSONAL"
                                           << "GONZALES ,MANUEL OLIVEROS";
        QTest::newRow("admission, own account") << "2026-001201" << "I" << "P301" << "" << "PERSONAL"
                                                << "AQUINO ,BENIGNO SIMEON";
    }
    void clickingARowSelectsThePatient()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, type);
        QFETCH(QString, room);
        QFETCH(QString, roomClass);
        QFETCH(QString, company);
        QFETCH(QString, name);
        Fixture f;
        frmCorvanePatients w(*f.app);
        bool menus = false;
        // The stub records whether selection turns the patient menus on.
        w.SetPatientMenus = [&](bool on) { menus = on; };
        w.finishLoading();
        w.mshflexList->setRow(rowOf(*w.mshflexList, idNum));
        QVERIFY(w.SelectPatient());
        QVERIFY(f.app->SelectedIDNum == idNum);
        QCOMPARE(f.app->PatientType, type);
        QCOMPARE(f.app->RoomID, room);
        // Room class and rate are only checked for outpatient rows.
        if (type == "O") {
            QCOMPARE(f.app->RoomClassID, roomClass);
            QVERIFY(f.app->RoomRate.isEmpty());
        }
        QCOMPARE(f.app->PatientCompany, company);
        QCOMPARE(f.app->SelectedPatientName, name);
        QVERIFY(!f.app->AdmissionDate.isEmpty());
        QVERIFY(menus);
        // A successful selection shows no message.
        QVERIFY(f.ui.messages.isEmpty());
    }

    void unknownRecordsSayNoRecordsFound_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::newRow("admission missing") << "2026-009999";
        QTest::newRow("visit missing") << "9999B";
    }
    void unknownRecordsSayNoRecordsFound()
    {
        QFETCH(QString, idNum);
        Fixture f;
        // Adds an active registration whose admission or visit has no matching record, so it
        // appears in the list but the patient lookup fails.
        f.db().execute("INSERT INTO CLINICAL_AREA..tbKVPatient (CorvaneNum, HospNum, IDNum, RecordStatus) "
                       "VALUES ('9999', '000102', ?, 'X')",
                       {idNum});
        frmCorvanePatients w(*f.app);
        QStringList opened;
        w.OpenChart = [&](const QString &h, const QString &i) { opened << h + "/" + i; };
        search(w, 2, idNum);
        QCOMPARE(w.mshflexList->TextMatrix(1, 2), idNum);
        // SelectPatient returns false, shows the one notification and leaves PatientType empty.
        QVERIFY(!w.SelectPatient());
        QCOMPARE(f.ui.texts(), QStringList{"No Records Found!"});
        QCOMPARE(f.ui.last().title, QString("Notification"));
        QVERIFY(f.app->PatientType.isEmpty());
        // Entering the row already set SelectedIDNum, and the failed lookup doesn't clear it.
        QCOMPARE(f.app->SelectedIDNum, idNum);
        // Neither a double click nor Enter opens anything afterwards.
        emit w.mshflexList->dblClick();
        QTest::keyClick(w.mshflexList, Qt::Key_Return);
        QVERIFY(opened.isEmpty());
    }

    void anUnknownHospitalNumberSaysNoRecordsFound()
    {
        Fixture f;
        frmCorvanePatients w(*f.app);
        // Putting an unknown hospital number into row 1 makes the lookup by hospital number fail.
        w.mshflexList->setTextMatrix(1, 1, "999999");
        QVERIFY(!w.SelectPatient());
        QCOMPARE(f.ui.texts(), QStringList{"No Records Found!"});
    }

    void aBlankRowOpensNothing()
    {
        Fixture f;
        frmCorvanePatients w(*f.app);
        QStringList opened;
        w.OpenChart = [&](const QString &h, const QString &i) { opened << h + "/" + i; };
        search(w, 0, "ZZZ");
        emit w.mshflexList->dblClick();
        QVERIFY(opened.isEmpty());
        // The no-match search disabled the grid; it is enabled again so that Enter reaches it.
        w.mshflexList->setEnabled(true);
        QTest::keyClick(w.mshflexList, Qt::Key_Return);
        QVERIFY(opened.isEmpty());
        QCOMPARE(f.ui.texts(), QStringList{"No Records Found!"}); // the click's message only
    }

    void doubleClickAndEnterOpenTheChart_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("double click") << false;
        QTest::newRow("Enter") << true;
    }
    void doubleClickAndEnterOpenTheChart()
    {
        QFETCH(bool, byEnter);
        Fixture f;
        frmCorvanePatients w(*f.app);
        QStringList opened;
        w.OpenChart = [&](const QString &h, const QString &i) {
            // The three reload flags must already be set when OpenChart is called.
            QVERIFY(f.app->ReloadLabResults && f.app->ReloadClinicalSummary && f.app->ReloadNeuroResults);
            opened << h + "/" + i;
        };
        w.finishLoading();
        w.mshflexList->setRow(rowOf(*w.mshflexList, "2026-001203"));
        if (byEnter) {
            QTest::keyClick(w.mshflexList, Qt::Key_Return);
        } else {
            // A click comes before the double click, as with a real mouse.
            emit w.mshflexList->click();
            emit w.mshflexList->dblClick();
        }
        QCOMPARE(opened, QStringList{"000103/2026-001203"});
        // Opening the chart goes through selection, which sets the patient type for this
        // admission.
        QCOMPARE(f.app->PatientType, QString("I"));
    }

    void f10OpensTheControlPanel()
    {
        Fixture f;
        frmCorvanePatients w(*f.app);
        int opened = 0;
        w.OpenControlPanel = [&] { ++opened; };
        // F10 opens the control panel from the grid and from a search box alike.
        QTest::keyClick(w.mshflexList, Qt::Key_F10);
        QTest::keyClick(w.txtSearch[0], Qt::Key_F10);
        QCOMPARE(opened, 2);
    }

    void rightClickEntersTheRowAndPopsUpInquiry()
    {
        Fixture f;
        frmCorvanePatients w(*f.app);
        w.resize(1200, 700);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QList<QPoint> popups;
        w.PopupInquiry = [&](const QPoint &p) { popups << p; };
        // Model row 2 is grid row 3, as the Row() check below shows.
        const QRect cell = w.mshflexList->visualRect(w.mshflexList->model()->index(2, 3));
        QTest::mouseClick(w.mshflexList->viewport(), Qt::RightButton, {}, cell.center());
        QCOMPARE(popups.size(), 1);
        // The popup is placed at the clicked point mapped to screen coordinates.
        QCOMPARE(popups.first(), w.mshflexList->viewport()->mapToGlobal(cell.center()));
        QCOMPARE(w.mshflexList->Row(), 3);
        QCOMPARE(f.app->SelectedIDNum, w.mshflexList->TextMatrix(3, 2));
        // A right click also enters the row, so the counter and SelectedIDNum follow it.
        QCOMPARE(w.lblRecNum->text().left(3), QString("3  "));
    }

    void closingDisablesThePatientMenus()
    {
        Fixture f;
        frmCorvanePatients w(*f.app);
        QList<bool> calls;
        w.SetPatientMenus = [&](bool on) { calls << on; };
        w.show();
        w.close();
        // Closing the window turns the patient menus off exactly once.
        QCOMPARE(calls, QList<bool>{false});
    }
};

QTEST_MAIN(TestWorklist)
#include "tst_worklist.moc"
