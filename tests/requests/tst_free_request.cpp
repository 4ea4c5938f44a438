// The free request entry window: a typed code confirmed (look-up by department, price for the
// rate letter, checks, profiles, remarks), the quantity rule, Accept into the order basket,
// and the deletes that take a row's profile members with it.

#include "chart/ChartTestSupport.h"
#include "chart/requests/OrderBasket.h"
#include "chart/requests/RequestHooks.h"
#include "chart/requests/RequestTab.h"
#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "requests/RequestWindows.h"
#include "requests/frmRequest.h"
#include "ui/EntryGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace testing_support;
using chart::basket::Column;

namespace {

// Rate letters: A (ward), C (private room), F (special rate); G is a room moved for the test.
const QString kHospA = QStringLiteral("000102");
const QString kIdA = QStringLiteral("2026-001202");
const QString kHospC = QStringLiteral("000101");
const QString kIdC = QStringLiteral("2026-001201");
const QString kHospF = QStringLiteral("000104");
const QString kIdF = QStringLiteral("2026-001204");
// Two statements separated by ';', which World splits and runs one by one: they add room G601 of
// class G and move patient A into it.
const QString kRoomG = QStringLiteral("INSERT INTO BUILD_FILE..tbCoRoom (RoomID, RoomClassID, RoomRate, StationID) "
                                      "VALUES ('G601', 'G', '7000.00', '6F'); "
                                      "UPDATE PATIENT_DATA..tbPatient SET RoomID = 'G601' WHERE IDNum = '2026-001202'");
// This is the refusal shown when a code is already in another row of the grid.
const QString kDuplicate = QStringLiteral("Can't Request the Same Examination!");
const QString kNoEntries = QStringLiteral("Row cannot be deleted because there are no entries yet.");

// Each World shows the free request window for one department, built on an open chart for the
// patient, with code search on the fixture's database. The remarks hook records each request and
// returns answer every time.
struct World {
    Fixture f;
    QPointer<chart::frmFinal> chart;
    std::unique_ptr<requests::frmRequest> window;
    QList<chart::RemarksRequest> asked;
    // The remarks "FASTING\r\nNPO" reach the grid as "FASTING  NPO": the line break becomes two
    // spaces (see aConfirmedCodeFillsTheRow).
    chart::RemarksAnswers answer{"Y", "FASTING\r\nNPO", "PRE-OP WORK-UP", "3", "1", "2", true, false};

    World(const QString &hosp, const QString &id, const QString &department, const QString &setUp = QString())
    {
        requests::installRequestWindows(*f.app);
        f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
        f.app->CodeSearch->Connection = &f.db();
        // Empty pieces are skipped and each statement is trimmed, so a trailing ';' or spaces
        // around one do no harm.
        for (const QString &sql : setUp.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            f.db().execute(sql.trimmed());
        // The worklist's selection: an in-patient.
        f.app->PatientType = QStringLiteral("I");
        chart = chart_testing::openChart(f, hosp, id);
        f.app->hooks().set(chart::hooks::AskRemarks, [this](chart::frmFinal &, const chart::RemarksRequest &q) {
            asked << q;
            return std::optional<chart::RemarksAnswers>(answer);
        });
        window = std::make_unique<requests::frmRequest>(*f.app, *chart);
        // The department goes both into the visible box and into the window's Department field.
        window->txtDept->setText(department);
        window->Department = department;
        window->show();
        f.ui.clear();
    }
    ~World()
    {
        // The window, built on the chart, is destroyed before the chart.
        window.reset();
        delete chart;
    }

    ui::EntryGrid &grid() { return *window->mshflexEntry; }
    ui::FlexGrid &basket() { return *chart->mshflexOrders; }
    ui::FlexGrid &chartProfiles() { return *chart->findChild<chart::RequestTab *>()->mshflexProfileList; }
    QString cell(int row, int col) { return grid().TextMatrix(row, col); }
    // Types the text into the editor where it stands and confirms it with Enter.
    void enter(const QString &text)
    {
        window->txtEntry->setText(text);
        // Return confirms whatever the editor holds in the current cell.
        QTest::keyClick(window->txtEntry, Qt::Key_Return);
    }
    void go(int row, int col) { grid().setRowCol(row, col); }
    // Confirms a code on the row and moves the editor on to the remarks; its row is complete
    // when priced.
    void request(int row, const QString &code)
    {
        go(row, 1);
        enter(code);
    }
    int profileRows()
    {
        ui::FlexGrid &p = *window->mshflexProfileList;
        // The empty profile grid still has one blank row, so 2 rows with an empty first cell count
        // as 0. Otherwise the count is rows minus the header, for example 5 rows gives 4 members.
        return p.Rows() == 2 && p.TextMatrix(1, 1).isEmpty() ? 0 : p.Rows() - 1;
    }
};

} // namespace

class TestFreeRequest : public QObject {
    Q_OBJECT
private slots:
    // A save reads only the grid columns its window has: any read outside the grid fails the test.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^FlexGrid .* out of range"))); }

    void aConfirmedCodeFillsTheRow_data()
    {
        QTest::addColumn<QString>("hosp");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("nextCol"); // QTY when the maximum is above 1, else STAT
        // The laboratory amount follows the rate letter: F gives 200 here. The G row has no price
        // for L020, so it stays incomplete.
        QTest::newRow("laboratory, letter F") << kHospF << kIdF << "" << "LB" << "L020" << "SERIAL CARDIAC ENZYMES"
                                              << "200" << "CHE" << 3;
        QTest::newRow("laboratory, letter G: no amount")
            << kHospA << kIdA << kRoomG << "LB" << "L020" << "SERIAL CARDIAC ENZYMES" << "" << "CHE" << 3;
        QTest::newRow("x-ray of maximum 1, letter C")
            << kHospC << kIdC << "" << "XR" << "X001" << "CHEST PA" << "520" << "" << 6;
        QTest::newRow("ultrasound of maximum 2") << kHospC << kIdC << "" << "US" << "U003" << "CAROTID DUPLEX SCAN"
                                                 << "3200" << "" << 3;
        // For room class G the MRI is priced at 10500.
        QTest::newRow("MRI, letter G: RateG") << kHospA << kIdA << kRoomG << "MI" << "MI01" << "MRI BRAIN PLAIN"
                                              << "10500" << "" << 3;
        QTest::newRow("women's centre, letter C")
            << kHospC << kIdC << "" << "WC" << "WC02" << "PAP SMEAR" << "490" << "" << 6;
    }
    void aConfirmedCodeFillsTheRow()
    {
        QFETCH(QString, hosp);
        QFETCH(QString, id);
        QFETCH(QString, setUp);
        QFETCH(QString, dept);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, amount);
        QFETCH(QString, section);
        QFETCH(int, nextCol);
        World w(hosp, id, dept, setUp);
        w.request(1, code);
        QCOMPARE(w.f.ui.texts(), QStringList());
        // These are columns 1 to 13: code, name, quantity 1, amount, section, stat, remarks with
        // the line break as two spaces, the answer's three numbers, then "1", "0" and the reason.
        const QStringList expected = {code, name, "1", amount, section, "Y", "FASTING  NPO", "3", "1", "2", "1", "0",
                                      "PRE-OP WORK-UP"};
        for (int c = 1; c <= 13; ++c)
            QCOMPARE(w.cell(1, c), expected[c - 1]);
        QCOMPARE(w.asked.size(), 1);
        QCOMPARE(w.asked[0].DeptID, dept);
        // Only the laboratory passes the code to the dialog and enables the specimen.
        QCOMPARE(w.asked[0].ExamID, dept == "LB" ? code : QString());
        QCOMPARE(w.asked[0].specimenEnabled, dept == "LB");
        QCOMPARE(w.grid().Col(), nextCol);
        QVERIFY(w.window->txtEntry->isVisible());
        // A priced row is complete: the next row is open.
        QCOMPARE(w.grid().Rows(), amount.isEmpty() ? 2 : 3);
    }

    void nothingPickedChangesNothing()
    {
        World w(kHospC, kIdC, "LB");
        // Cancelling the search list leaves the row empty, the typed text in the editor and the
        // cell on column 1, and asks nothing.
        w.f.ui.onDialog(QStringLiteral("frmCodeSearchList"), [](QDialog &d) { d.reject(); });
        w.request(1, "CARDIAC");
        QVERIFY(w.f.ui.dialogsShown.contains(QStringLiteral("frmCodeSearchList")));
        QCOMPARE(w.cell(1, 1), QString());
        QCOMPARE(w.window->txtEntry->text(), QString("CARDIAC"));
        QCOMPARE(w.grid().Col(), 1);
        QVERIFY(w.asked.isEmpty());
    }

    void aCodeInAnotherRowIsRefused()
    {
        World w(kHospA, kIdA, "LB");
        w.request(1, "L004");
        // Row 2 repeats row 1's code, so the whole confirm is undone: columns 1 to 11 blank, the
        // editor empty, the cell back on row 2, column 1.
        w.request(2, "L004");
        QCOMPARE(w.f.ui.texts(), QStringList{kDuplicate});
        QCOMPARE(w.f.ui.last().icon, ui::Icon::Exclamation);
        for (int c = 1; c <= 11; ++c)
            QCOMPARE(w.cell(2, c), QString());
        QCOMPARE(w.grid().Row(), 2);
        QCOMPARE(w.grid().Col(), 1);
        QCOMPARE(w.window->txtEntry->text(), QString());
        // The refusal leaves row 1's examination requested.
        QTest::mouseClick(w.window->cmdOption[0], Qt::LeftButton);
        QCOMPARE(w.basket().TextMatrix(1, Column::Code), QString("L004"));
        QCOMPARE(w.basket().Rows(), 2);
    }

    void theLastRowIsComparedToo()
    {
        World w(kHospA, kIdA, "LB");
        w.request(1, "L004");
        // A last row holding an examination not yet priced.
        w.grid().setTextMatrix(2, 1, "L005");
        w.grid().setTextMatrix(2, 2, "TRIGLYCERIDES");
        w.request(1, "L005");
        QCOMPARE(w.f.ui.texts(), QStringList{kDuplicate});
        for (int c = 1; c <= 11; ++c)
            QCOMPARE(w.cell(1, c), QString());
        // The reason of the earlier answer stays, as the refusal leaves columns 12 and 13.
        QCOMPARE(w.cell(1, 13), QString("PRE-OP WORK-UP"));
    }

    void theBasketIsCheckedByDepartment_data()
    {
        QTest::addColumn<QString>("basketDept");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same department") << "LB" << true;
        QTest::newRow("another department") << "XR" << false;
    }
    void theBasketIsCheckedByDepartment()
    {
        QFETCH(QString, basketDept);
        QFETCH(bool, refused);
        World w(kHospC, kIdC, "LB");
        // The basket check matches on both department and code, so the same code under XR is let
        // through.
        w.basket().setTextMatrix(1, Column::Dept, basketDept);
        w.basket().setTextMatrix(1, Column::Code, "L020");
        w.request(1, "L020");
        QCOMPARE(w.f.ui.texts(), refused ? QStringList{"Examination is already in the Orders List!"} : QStringList());
        QCOMPARE(w.cell(1, 1), refused ? QString() : QString("L020"));
        QCOMPARE(w.asked.size(), refused ? 0 : 1);
    }

    void theQuantityIsAWholeNumberUpToTheMaximum_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("amount");
        // The expected text keeps the two spaces before the maximum.
        const QString upTo4 = QStringLiteral("Quantity should be > 0 and <=  4!");
        QTest::newRow("3 of 4") << "LB" << "L020" << "3" << "" << "3" << "300";
        // A refused quantity puts the row back to 1 and its one-unit amount of 100.
        QTest::newRow("above the maximum") << "LB" << "L020" << "5" << upTo4 << "1" << "100";
        QTest::newRow("0") << "LB" << "L020" << "0" << upTo4 << "1" << "100";
        QTest::newRow("empty") << "LB" << "L020" << "" << upTo4 << "1" << "100";
        QTest::newRow("a fraction") << "LB" << "L020" << ".5" << upTo4 << "1" << "100";
        // "2/" is taken as 2 and priced 200, so only the leading number is read.
        QTest::newRow("the number, not the typed text") << "LB" << "L020" << "2/" << "" << "2" << "200";
        // MI02 costs 24000 a unit, so a quantity of 2 gives 48000.
        QTest::newRow("MRI: stored with its amount") << "MI" << "MI02" << "2" << "" << "2" << "48000";
        QTest::newRow("MRI: 0 refused") << "MI" << "MI02" << "0" << "Quantity should be > 0 and <=  99!" << "1"
                                        << "24000";
    }
    void theQuantityIsAWholeNumberUpToTheMaximum()
    {
        QFETCH(QString, dept);
        QFETCH(QString, code);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, qty);
        QFETCH(QString, amount);
        World w(kHospA, kIdA, dept);
        w.request(1, code);
        QCOMPARE(w.grid().Col(), 3);
        w.enter(typed);
        QCOMPARE(w.f.ui.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(w.cell(1, 3), qty);
        QCOMPARE(w.cell(1, 4), amount);
        // Refused: the editor shows the stored quantity again, still on QTY; accepted: on to STAT.
        QCOMPARE(w.grid().Col(), message.isEmpty() ? 6 : 3);
        if (!message.isEmpty())
            QCOMPARE(w.window->txtEntry->text(), QString("1"));
    }

    // The amount is recomputed from the latest quantity, not added to: 3 gives 300, then 2 gives
    // 200.
    void theAmountFollowsTheLastQuantity()
    {
        World w(kHospA, kIdA, "LB");
        w.request(1, "L020");
        w.enter("3");
        QCOMPARE(w.cell(1, 4), QString("300"));
        w.go(1, 3);
        w.enter("2");
        QCOMPARE(w.cell(1, 4), QString("200"));
    }

    void aRowOfMaximumOneTakesOnlyOne()
    {
        World w(kHospC, kIdC, "XR");
        w.request(1, "X001");
        QCOMPARE(w.grid().Col(), 6); // QTY closed after an examination of maximum 1
        w.request(2, "X003");
        QCOMPARE(w.grid().Col(), 3); // and open again after one of maximum 3
        w.go(1, 3);
        w.enter("2");
        // The first row had a maximum of 1 even though QTY reopened for row 2, so 2 is refused and
        // 1 stays.
        QCOMPARE(w.f.ui.texts(), QStringList{"You can only enter one(1) as quantity for this procedure."});
        QCOMPARE(w.cell(1, 3), QString("1"));
    }

    void statTakesYOrN_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stat");
        QTest::addColumn<bool>("refused");
        QTest::newRow("y") << "y" << "Y" << false;
        QTest::newRow("N") << "N" << "N" << false;
        // X is refused and the stored "Y" remains.
        QTest::newRow("X") << "X" << "Y" << true;
    }
    void statTakesYOrN()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stat);
        QFETCH(bool, refused);
        World w(kHospC, kIdC, "XR");
        w.request(1, "X001");
        w.enter(typed);
        QCOMPARE(w.f.ui.texts(), refused ? QStringList{"Please enter Y (STAT) or N (Routine)."} : QStringList());
        QCOMPARE(w.cell(1, 6), stat);
        QCOMPARE(w.grid().Col(), 7); // on to the remarks either way
        w.enter("BRING OLD FILMS");
        QCOMPARE(w.cell(1, 7), QString("BRING OLD FILMS"));
        // Confirming the remarks finishes the row and moves to column 1 of the next one.
        QCOMPARE(w.grid().Row(), 2);
        QCOMPARE(w.grid().Col(), 1);
    }

    void acceptCopiesTheFinishedRows()
    {
        World w(kHospA, kIdA, "LB");
        w.request(1, "L020");
        w.request(2, "L004");
        // The profile L003 holds L004: that row goes, and the profile stops before the remarks.
        w.request(3, "L003");
        // Row 2's L004 is a member of L003, so that row is removed and L003 takes row 2. asked
        // stays at 2 (L020 and L004) and no members are listed.
        QCOMPARE(w.grid().Rows(), 3);
        QCOMPARE(w.cell(2, 1), QString("L003"));
        QCOMPARE(w.asked.size(), 2);
        QCOMPARE(w.profileRows(), 0);

        // Confirmed again, the profile passes; its members are there once however often.
        w.request(2, "L003");
        w.request(2, "L003");
        // Two more confirms ask twice more, but the profile still lists 4 members, not 8.
        QCOMPARE(w.asked.size(), 4);
        QCOMPARE(w.profileRows(), 4);
        // Another examination over the profile takes its members out.
        w.request(2, "L010");
        QCOMPARE(w.profileRows(), 0);
        w.request(2, "L003");
        QCOMPARE(w.profileRows(), 4);
        // A row stopped by a refusal stays in the grid but is not requested.
        w.request(3, "L004");
        // L004 on row 3 is refused because the profile on row 2 already holds it.
        QCOMPARE(w.cell(3, 1), QString());

        // The basket already holds an X001 row, so Accept appends after it: header, X001, L020 and
        // L003 make 4 rows.
        w.basket().setTextMatrix(1, Column::Dept, "XR");
        w.basket().setTextMatrix(1, Column::Code, "X001");
        QTest::mouseClick(w.window->cmdOption[0], Qt::LeftButton);
        QCOMPARE(w.basket().Rows(), 4);
        // Columns 9 to 11, the list fields a check-list tick would fill, stay empty for a typed
        // request.
        const QStringList first = {"LB", "L020", "SERIAL CARDIAC ENZYMES", "1", "100", "CHE", "Y", "FASTING  NPO",
                                   "", "", "", "3", "1", "2", "1", "0", "PRE-OP WORK-UP"};
        for (int c = 1; c <= 17; ++c)
            QCOMPARE(w.basket().TextMatrix(2, c), first[c - 1]);
        QCOMPARE(w.basket().TextMatrix(3, Column::Code), QString("L003"));
        // The chart's profile list receives the four members, with the profile's code in column 3.
        QCOMPARE(w.chartProfiles().Rows(), 5);
        QCOMPARE(w.chartProfiles().TextMatrix(1, 3), QString("L003"));
        QVERIFY(!w.window->isVisible());
    }

    void aProfileStoppedByTheBasketIsNotRequested()
    {
        World w(kHospA, kIdA, "LB");
        w.basket().setTextMatrix(1, Column::Dept, "LB");
        w.basket().setTextMatrix(1, Column::Code, "L005");
        w.request(1, "L003");
        // The basket's member row goes; the profile row stays as picked, without the remarks.
        QVERIFY(chart::BasketIsEmpty(w.basket()));
        QCOMPARE(w.cell(1, 1), QString("L003"));
        QVERIFY(w.asked.isEmpty());
        QCOMPARE(w.profileRows(), 0);
        QTest::mouseClick(w.window->cmdOption[0], Qt::LeftButton);
        QVERIFY(chart::BasketIsEmpty(w.basket()));
    }

    void exitLeavesTheBasket()
    {
        World w(kHospC, kIdC, "LB");
        w.request(1, "L020");
        // cmdOption[1] is Exit: the confirmed row goes into neither the basket nor the chart's
        // profile list.
        QTest::mouseClick(w.window->cmdOption[1], Qt::LeftButton);
        QVERIFY(chart::BasketIsEmpty(w.basket()));
        QCOMPARE(w.chartProfiles().TextMatrix(1, 1), QString());
    }

    // Escape passes the window by, wherever the focus is: it stays open with its confirmed rows,
    // which Accept still copies; only Accept, Exit or the close box close it.
    void escapeDoesNotCloseTheWindow()
    {
        World w(kHospC, kIdC, "LB");
        w.request(1, "L020");
        // Escape is pressed on the editor, the grid and the Exit button in turn.
        for (QWidget *focus : std::initializer_list<QWidget *>{w.window->txtEntry, &w.grid(), w.window->cmdOption[1]}) {
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Escape);
            QVERIFY(w.window->isVisible());
        }
        QCOMPARE(w.cell(1, 1), QString("L020"));
        QVERIFY(w.f.ui.messages.isEmpty());
        QTest::mouseClick(w.window->cmdOption[0], Qt::LeftButton);
        QVERIFY(!w.window->isVisible());
        QCOMPARE(w.basket().TextMatrix(1, Column::Code), QString("L020"));
    }

    void aDeletedRowTakesItsProfileMembers_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("Delete") << true;
        QTest::newRow("F3") << false;
    }
    void aDeletedRowTakesItsProfileMembers()
    {
        QFETCH(bool, button);
        World w(kHospC, kIdC, "LB");
        w.request(1, "L020");
        w.request(2, "L003");
        QCOMPARE(w.profileRows(), 4);
        w.go(2, 1);
        // The Delete button asks first and is answered Yes; F3 deletes without a question.
        if (button) {
            w.f.ui.answer(ui::Answer::Yes);
            QTest::mouseClick(w.window->cmdOption[2], Qt::LeftButton);
            QCOMPARE(w.f.ui.texts(), QStringList{"Are you sure to delete the request?"});
        } else {
            QTest::keyClick(w.window->txtEntry, Qt::Key_F3);
        }
        // Deleting the profile row also deletes its 4 members. Row 2 is blanked in place, so
        // Rows() stays at 3 and row 1 is unchanged.
        QCOMPARE(w.profileRows(), 0);
        QCOMPARE(w.grid().Rows(), 3);
        QCOMPARE(w.cell(1, 1), QString("L020"));
        QCOMPARE(w.cell(2, 1), QString());
    }

    void deleteAsksForEntries()
    {
        World w(kHospC, kIdC, "LB");
        // With nothing entered, Delete refuses.
        QTest::mouseClick(w.window->cmdOption[2], Qt::LeftButton);
        QCOMPARE(w.f.ui.texts(), QStringList{kNoEntries});
        // F3 on the only row empties it, so Delete then finds nothing either.
        w.request(1, "L020");
        w.go(1, 1);
        // F3 blanks even column 13, which a refusal leaves alone.
        QTest::keyClick(w.window->txtEntry, Qt::Key_F3);
        QCOMPARE(w.cell(1, 1), QString());
        QCOMPARE(w.cell(1, 13), QString());
        w.f.ui.clear();
        QTest::mouseClick(w.window->cmdOption[2], Qt::LeftButton);
        QCOMPARE(w.f.ui.texts(), QStringList{kNoEntries});
    }

    void quantityOpensByDepartment_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<bool>("open");
        QTest::newRow("LB") << "LB" << true;
        QTest::newRow("MI") << "MI" << true;
        QTest::newRow("WC") << "WC" << false;
    }
    void quantityOpensByDepartment()
    {
        QFETCH(QString, dept);
        QFETCH(bool, open);
        World w(kHospC, kIdC, dept);
        QCOMPARE(w.window->lblMessage->text(),
                 QString("Type the Examination Code or first few Letter(s) of the Examination name then press the "
                         "<Enter> Key."));
        // ExcemptCol(3) is true only where the quantity column is closed, here for WC.
        QCOMPARE(w.window->mshflexEntry->ExcemptCol(3), !open);
        // The apostrophe never reaches the editor.
        QTest::keyClicks(w.window->txtEntry, "A'B");
        QCOMPARE(w.window->txtEntry->text(), QString("AB"));
    }
};

QTEST_MAIN(TestFreeRequest)
#include "tst_free_request.moc"
