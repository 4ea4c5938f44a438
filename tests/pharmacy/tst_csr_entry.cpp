// The central supply request window: its grid, item entry by code and by name at stock location
// "21" (prices by visit and company account, the refusals by path), quantity against the row's
// own item, STAT, the keys, a failing look-up, the buttons' requesting doctor, Save through the
// window (sent rows, a failure on the second row) and the chart's roads to it.

#include "chart/ChartTestSupport.h"
#include "components/Calvento/clsPatientSearch.h"
#include "components/Dernival/clsCodeSearch.h"
#include "components/Farvique/clsDrug.h"
#include "components/Galmoret/clsListDrugs.h"
#include "db/Database.h"
#include "pharmacy/PharmacyWindows.h"
#include "pharmacy/RequestWindowDriver.h"
#include "pharmacy/frmCSREntry.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "ui/EntryGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>

using namespace testing_support;

namespace {

// Mr. Aquino's admission and Mrs. Bautista's, billed to the company C001.
const QString kOwnAccount = QStringLiteral("2026-001201");
// The company-billed admission; with the setting IsCompanyPrice = 1, the catheter 40103 is priced
// at 150 for it instead of the in-patient selling price of 180.
const QString kCompany = QStringLiteral("2026-001202");

// The driver for the central supply window. Its constructor sets up the fixture's settings, pick
// list and components, then opens the window. The base destructor resets the window before the
// fixture goes, so the window never outlives the world it reads.
struct SupplyWindow : pharmacy_testing::RequestWindowDriver<pharmacy::frmCSREntry> {
    // Defaults to Mr. Aquino's admission and unchanged hospital settings.
    explicit SupplyWindow(const QString &idNum = kOwnAccount, const QString &settings = QString())
    {
        // Runs before open(), so the window sees the changed setting from its first look-up.
        if (!settings.isEmpty())
            f.db().execute(QStringLiteral("UPDATE PATIENT_DATA..TBHOSPITALINFO SET ") + settings);
        // The pick list picks `pick` when the location's list offers it, else it is closed.
        f.ui.onDialog(QStringLiteral("frmListDrugs"), [this](QDialog &d) {
            // `pick` is read when the list appears, not when the handler is set, so a test may set
            // e.pick after construction and before its enter(). A list that does not offer the
            // code is rejected, which leaves the typed name in the row, as in the "TRAN" case.
            if (!static_cast<Dernival::frmCodeSearchList &>(d).pickCode(pick))
                d.reject();
        });
        shell::AppState &a = *f.app;
        // An id ending in 'B' is taken as an out-patient visit ("O"), anything else as in-patient
        // ("I"). For example, "2871B" prices the syringe at the selling price out of 15 rather
        // than 18.
        a.PatientType = idNum.endsWith('B') ? QStringLiteral("O") : QStringLiteral("I");
        // The drug component, the plain drug list and the code search all point at the fixture's
        // database before the window opens, because item entry uses them.
        a.DrugComponent = std::make_unique<Farvique::clsDrug>(a.componentEnv());
        a.DrugComponent->InitConnect(f.db());
        a.DrugListPlain = std::make_unique<Galmoret::clsListDrugs>(a.componentEnv());
        a.DrugListPlain->InitConnection(f.db());
        // The requesting-doctor prompt looks up the patient's attending doctor it starts from.
        a.CodeSearch = std::make_unique<Dernival::clsCodeSearch>(a.componentEnv());
        a.CodeSearch->Connection = &f.db();
        // Opened last, once the app state the window starts from is complete.
        open(idNum);
    }
    // Replaces any window already open. The save test calls it again after setting SupervisorID,
    // so that the sign-in predates the window it is checked against.
    void open(const QString &idNum)
    {
        w = std::make_unique<pharmacy::frmCSREntry>(*f.app, chart::ChartPatient{idNum, QStringLiteral("000101"),
                                                                                QStringLiteral("AQUINO, JOSE")});
        w->show();
    }
    // The grid's current column, where the editor sits.
    int col() const { return w->mshflexEntry->Col(); }
    // Two complete rows: a syringe sent STAT with remarks, a cannula.
    void twoRows()
    {
        // Row 1 gets the syringe, and the editor moves to the quantity, which stays 1.
        enter("40101");
        // In the remarks, Enter moves to STAT (column 8), so "Y" lands there. It then sends the
        // editor to row 2, column 1, for the cannula.
        at(1, 6);
        enter("FOR DRESSING");
        enter("Y");
        enter("40102");
    }
    // The approval and the requesting-doctor prompt of a save, for Mr. Aquino.
    void readyToSave()
    {
        // Mr. Aquino's admission goes through the patient search component. The approval signs in
        // as NURSE1, which the saved rows carry as RequestBy.
        f.app->PatientSearch->ValidateAdmission(kOwnAccount);
        approveAs(f, "NURSE1", "nurse");
        // The doctor prompt is closed, so the saved DoctorID stays empty.
        f.ui.onDialog("frmRequestingDoctor", [](QDialog &d) { d.reject(); });
    }

    // Set per test; a code the pick list can select.
    QString pick; // what the pick list picks
};

// Counts central supply rows in both the communication file and the log book. 0 after a save shows
// that neither table kept a row.
int sentSupplies(Fixture &f)
{
    return f.db().scalar("SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE RevenueID = 'CS'").toInt() +
           f.db().scalar("SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE RevenueID = 'CS'").toInt();
}

} // namespace

class CentralSupplyEntryTest : public QObject {
    Q_OBJECT
private slots:
    void windowLoadsNineColumnsWithTheDosageHidden()
    {
        SupplyWindow e;
        pharmacy::frmCSREntry &w = *e.w;
        QCOMPARE(w.objectName(), QString("frmCSREntry"));
        QCOMPARE(w.windowTitle(), QString("Central Supply Request Entry"));
        // The label names the department that receives the request.
        QVERIFY(w.Label1->text().contains("Central Supplies department will be notified."));
        QVERIFY(w.maximumWidth() > w.width()); // a sizable border
        ui::EntryGrid &g = *w.mshflexEntry;
        // Nine columns: the row number, then code, description, dosage, quantity, amount, remarks,
        // unit price and STAT. Two rows: the header and one empty entry row.
        QCOMPARE(g.Cols(), 9);
        QCOMPARE(g.Rows(), 2);
        QCOMPARE(g.TextMatrix(0, 8), QString("STAT"));
        QCOMPARE(g.TextMatrix(1, 0), QString("1"));
        QCOMPARE(g.ColWidth(3), 0); // the dosage
        QVERIFY(g.ColWidth(5) > 0); // the amount, with IsShowAmount on
        QCOMPARE(w.lblMessage->text(), QString("Type Item Code or first four letters of Item Name then Press <Enter>."));
        QCOMPARE(e.col(), 1);
        QVERIFY(w.txtEntry->isVisible());
        // Five characters fit a code such as "40101", and the four letters of a name search.
        QCOMPARE(w.txtEntry->maxLength(), 5);
    }

    // Accepted items fill the row (complete: a new entry row, on to the quantity); refused ones
    // say why and leave the row as given, the editor in column 1.
    void itemEntry_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pick");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        // Row 1: code|description|dosage|quantity|amount|remarks|unit price|STAT
        QTest::addColumn<QString>("row");
        // Empty strings stand for "no message expected" and "no pick".
        const QString none, noPick;
        const int info = int(ui::Icon::Information), exclamation = int(ui::Icon::Exclamation);
        // Code, description, empty dosage and quantity 1. Each case appends amount|remarks|unit
        // price|STAT; for example "18||18|N" means amount 18, no remarks, unit price 18, not STAT.
        const QString syringe = "40101|DISPOSABLE SYRINGE 10 ML, LUER LOCK||1|";
        const QString catheter = "40103|URINARY CATHETER FOLEY 2-WAY, FR 16||1|";
        QTest::newRow("in-patient: selling price in") << kOwnAccount << none << "40101" << noPick << none << 0
                                                      << syringe + "18||18|N";
        QTest::newRow("B visit: selling price out") << "2871B" << none << "40101" << noPick << none << 0
                                                    << syringe + "15||15|N";
        QTest::newRow("company admission: the price of code 21 is the unit price, the amount its own")
            << kCompany << "IsCompanyPrice = 1" << "40103" << noPick << none << 0 << catheter + "150||150|N";
        QTest::newRow("company visit: read from the visit's own record")
            << "2872B" << "IsCompanyPrice = 1" << "40103" << noPick << none << 0 << catheter + "150||150|N";
        QTest::newRow("company account, no price of code 21: the selling price")
            << kCompany << "IsCompanyPrice = 1" << "40101" << noPick << none << 0 << syringe + "18||18|N";
        // With stock tests off, an item with no stock is still accepted at its price of 90.
        QTest::newRow("no stock, stock tests off") << kOwnAccount << "AllowZeroOnHand = 0" << "40104" << noPick << none
                                                   << 0 << "40104|ECG ELECTRODES ADULT, PACK OF 3||1|90||90|N";
        QTest::newRow("a name picks from the location's list")
            << kOwnAccount << none << "URIN" << "40103" << none << 0 << catheter + "180||180|N";
        // Refused codes stay in column 1, and every other cell is left empty.
        QTest::newRow("stocked only elsewhere")
            << kOwnAccount << none << "40106" << noPick << "Code does not exist!" << info << "40106|||||||";
        QTest::newRow("unknown code")
            << kOwnAccount << none << "99999" << noPick << "Code does not exist!" << info << "99999|||||||";
        // An inactive item clears even the code. The typed and picked roads use slightly different
        // wording in their messages.
        QTest::newRow("inactive, typed") << kOwnAccount << none << "40105" << noPick
                                         << "Record is inactive. Please check build of items." << exclamation
                                         << "|||||||";
        QTest::newRow("inactive, picked") << kOwnAccount << none << "GAUZ" << "40105"
                                          << "Record is inactive. Please check build file of items." << exclamation
                                          << "|||||||";
        QTest::newRow("no stock, stock tests on")
            << kOwnAccount << "AllowZeroOnHand = 1" << "40104" << noPick
            << "There is no stock left for ECG ELECTRODES. The system can't process the specified item."
            << int(ui::Icon::Critical) << "|||||||";
        // The list does not offer 40106, so the handler rejects it and the typed letters remain.
        QTest::newRow("a name the location's list does not offer: no pick, no message")
            << kOwnAccount << none << "TRAN" << "40106" << none << 0 << "TRAN|||||||";
    }
    // One case per data row: the window is opened with its settings, the pick is set, and the text
    // is entered once.
    void itemEntry()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, settings);
        QFETCH(QString, typed);
        QFETCH(QString, pick);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QFETCH(QString, row);
        SupplyWindow e(idNum, settings);
        e.pick = pick;
        e.enter(typed);
        QCOMPARE(e.row(1), row);
        // Only the expected message is shown; accepted items and unanswered picks show none.
        QCOMPARE(e.f.ui.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty()) {
            QCOMPARE(int(e.f.ui.last().icon), icon);
            QCOMPARE(e.f.ui.last().title, QString("Notification"));
        }
        // A filled description in column 2 means the item was accepted. Acceptance adds a new
        // entry row (two data rows) and moves the editor to the quantity, column 4. A refusal
        // keeps one row and column 1.
        const bool accepted = !e.cell(1, 2).isEmpty();
        QCOMPARE(e.dataRows(), accepted ? 2 : 1);
        QCOMPARE(e.col(), accepted ? 4 : 1);
    }

    void sameSupplyInAnotherRowIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("typed") << "40101" << "Can't request the same supply!";
        // The picked road words its refusal with capitals, unlike the typed road.
        QTest::newRow("picked") << "SYRI" << "Can't Request the Same Supply!";
    }
    void sameSupplyInAnotherRowIsRefused()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        SupplyWindow e;
        e.pick = "40101";
        e.enter("40101");
        // Quantity 3 on row 1, so a fresh look-up later can be told apart by its quantity going
        // back to 1.
        e.enter("3");
        // Row 2 is the new entry row the accepted syringe added.
        e.at(2, 1);
        e.enter(typed);
        QCOMPARE(e.f.ui.texts(), QStringList{message});
        QCOMPARE(e.dataRows(), 2); // the entry row is emptied, not removed
        QCOMPARE(e.row(2), QString("|||||||"));
        // Entered again on its own row, the item is looked up anew: quantity back to 1.
        e.at(1, 1);
        e.enter(typed);
        // Still only the refusal: entering the item on its own row raises no duplicate message.
        QCOMPARE(e.f.ui.messages.size(), 1);
        QCOMPARE(e.cell(1, 4), QString("1"));
    }

    void pendingOrProcessedTodayEmptiesTheRow_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        // An open request for the cannula on the same admission, with an empty RecordStatus.
        QTest::newRow("pending") << "INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, "
                                    "ItemID, RequestDate, RecordStatus) VALUES ('CS-0000777', '2026-001201', 'CS', "
                                    "'40102', '2026-12-14 07:30:00', '')"
                                 << "";
        // A charge already billed for the cannula. The expected prefix is spelled as the window
        // shows it.
        QTest::newRow("processed today, not repeated")
            << "INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, Quantity, Amount) "
               "VALUES ('2026-001201', '2026-12-14 08:15:00', 'CS', 'D', '40102', 1, 65)"
            << "This Request has been PROCCESSED TODAY AT ";
    }
    void pendingOrProcessedTodayEmptiesTheRow()
    {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        SupplyWindow e;
        e.f.db().execute(sql);
        // The question is answered No, so the request is not repeated and the row is emptied.
        e.f.ui.answer(ui::Answer::No);
        e.enter("40102");
        QCOMPARE(e.f.ui.messages.size(), 1);
        // The title has a trailing space.
        QCOMPARE(e.f.ui.last().title, QString("Message "));
        // The pending case starts with the app's ExamPendingMsgHead; the processed case starts
        // with its own fixed text.
        QVERIFY(e.f.ui.last().text.startsWith(message.isEmpty() ? e.f.app->ExamPendingMsgHead : message));
        QCOMPARE(e.row(1), QString("|||||||"));
    }

    void quantityStep_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("amount");
        const QString whole = "You are only allowed to enter whole number for quantity.";
        const QString zero = "Quantity should be greater than zero(0)!";
        // Amount = quantity × unit price: 3 × 18 = 54.
        QTest::newRow("whole number") << kOwnAccount << "40101" << "3" << "" << "3" << "54";
        // The company price applies: 2 × 150 = 300.
        QTest::newRow("company account: quantity x company price")
            << kCompany << "40103" << "2" << "" << "2" << "300";
        // A refused quantity returns to 1, the amount to 1 × 18 = 18, and the editor stays in
        // column 4. An accepted quantity moves the editor on to the remarks, column 6.
        QTest::newRow("decimal") << kOwnAccount << "40101" << "2.5" << whole << "1" << "18";
        QTest::newRow("fraction") << kOwnAccount << "40101" << "1/2" << whole << "1" << "18";
        QTest::newRow("zero") << kOwnAccount << "40101" << "0" << zero << "1" << "18";
        QTest::newRow("empty") << kOwnAccount << "40101" << "" << zero << "1" << "18";
    }
    void quantityStep()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, code);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, quantity);
        QFETCH(QString, amount);
        // IsCompanyPrice is on for every case; Mr. Aquino's own account still gets the selling
        // price of 18.
        SupplyWindow e(idNum, "IsCompanyPrice = 1");
        e.enter(code);
        e.enter(typed);
        QCOMPARE(e.f.ui.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(e.cell(1, 4), quantity);
        QCOMPARE(e.cell(1, 5), amount);
        QCOMPARE(e.col(), message.isEmpty() ? 6 : 4);
    }

    // Stock: the catheter 40, the syringe 500; the syringe is the item looked up last.
    void quantityIsTestedAgainstTheRowsOwnItem()
    {
        SupplyWindow e(kOwnAccount, "AllowZeroOnHand = 1");
        e.enter("40103");
        // Row 2 is the entry row added by the catheter, so the syringe becomes the item looked up
        // last.
        e.at(2, 1);
        e.enter("40101");
        e.at(1, 4);
        // 100 against the catheter's stock of 40 is refused and the quantity emptied, even though
        // the syringe, looked up last, has 500.
        e.enter("100");
        QCOMPARE(e.f.ui.texts(), QStringList{"Stock is not enough for the quantity entered. Remaining stock is: 40"});
        QCOMPARE(e.cell(1, 4), QString());
        QCOMPARE(e.col(), 4);
        e.at(2, 4);
        // On the syringe's own row, 100 fits its 500: amount 100 × 18 = 1800.
        e.enter("100");
        QCOMPARE(e.cell(2, 4), QString("100"));
        QCOMPARE(e.cell(2, 5), QString("1800"));
    }

    // STAT is column 8: a letter other than Y or N is refused with this window's text and the
    // flag goes back to "N"; a small y is stored upper-cased and the cell goes to the next row.
    void statFlagInColumnEight()
    {
        SupplyWindow e;
        e.enter("40101");
        e.at(1, 8);
        e.enter("X");
        QCOMPARE(e.f.ui.texts(), QStringList{"Invalid entry! Please Enter <Y> STAT and <N> Non STAT."});
        QCOMPARE(e.cell(1, 8), QString("N"));
        // After a refusal the editor stays on STAT, so the next Enter is read as a STAT flag
        // again.
        QCOMPARE(e.col(), 8);
        e.enter("y");
        QCOMPARE(e.cell(1, 8), QString("Y"));
        QCOMPARE(e.w->mshflexEntry->Row(), 2);
        QCOMPARE(e.col(), 1);
    }

    void keysMoveAlongTheRow_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // End goes from the code to the quantity and from the quantity to the remarks. In the
        // remarks and in STAT it stays put.
        QTest::newRow("End from the code") << 1 << int(Qt::Key_End) << 4;
        QTest::newRow("End from the quantity") << 4 << int(Qt::Key_End) << 6;
        QTest::newRow("End from the remarks stays") << 6 << int(Qt::Key_End) << 6;
        QTest::newRow("End from STAT stays") << 8 << int(Qt::Key_End) << 8;
        // Home goes from STAT to the remarks and from the quantity to the code. In the code it
        // stays put.
        QTest::newRow("Home from STAT") << 8 << int(Qt::Key_Home) << 6;
        QTest::newRow("Home from the quantity") << 4 << int(Qt::Key_Home) << 1;
        QTest::newRow("Home from the code stays") << 1 << int(Qt::Key_Home) << 1;
        QTest::newRow("Enter in the remarks") << 6 << int(Qt::Key_Return) << 8;
    }
    void keysMoveAlongTheRow()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        SupplyWindow e;
        e.enter("40101");
        e.at(1, from);
        // The key is sent to the editor, not to the grid, as a nurse types it.
        QTest::keyClick(e.w->txtEntry, Qt::Key(key));
        QCOMPARE(e.col(), to);
        QCOMPARE(e.w->mshflexEntry->Row(), 1);
        QVERIFY(e.w->txtEntry->isVisible());
    }

    void itemEntryFailureKeepsTheWindowAndItsRows()
    {
        SupplyWindow e(kCompany, "IsCompanyPrice = 1");
        e.enter("40103");
        // The company-price look-up is replaced only after row 1 has been priced, so only the
        // second look-up fails.
        e.f.db().registerProcedure("INVENTORY..sp_Get_CompanyPrice", [](db::Database &, const db::Params &) -> db::RowSet {
            throw db::DbError(QStringLiteral("connection lost"));
        });
        e.at(2, 1);
        e.enter("40101");
        // The error text follows the window's own text after two spaces.
        QCOMPARE(e.f.ui.texts(), QStringList{"Error While Selecting Supply.  connection lost"});
        QCOMPARE(e.f.ui.last().title, QString("Notification"));
        QVERIFY(e.w->isVisible());
        QCOMPARE(e.row(1), QString("40103|URINARY CATHETER FOLEY 2-WAY, FR 16||1|150||150|N"));
    }

    void everyButtonEmptiesTheRequestingDoctor_data()
    {
        QTest::addColumn<int>("index");
        // Index 1 closes the window; index 2 deletes and leaves it open. Both clear the requesting
        // doctor's code and name.
        QTest::newRow("Close") << 1;
        QTest::newRow("Delete") << 2;
    }
    void everyButtonEmptiesTheRequestingDoctor()
    {
        QFETCH(int, index);
        SupplyWindow e;
        e.f.app->RequestingDoctorCode = "1002";
        e.f.app->RequestingDoctorName = "DR. LEGASPI";
        e.w->cmdMedOption_Click(index);
        QCOMPARE(e.f.app->RequestingDoctorCode, QString());
        QCOMPARE(e.f.app->RequestingDoctorName, QString());
        QCOMPARE(e.w->isVisible(), index != 1);
    }

    void deleteAsksAndRenumbers()
    {
        SupplyWindow e;
        // Rows 1 and 2 hold the syringe and the cannula, and row 3 is the entry row.
        e.twoRows();
        e.at(1, 1);
        e.f.ui.answer(ui::Answer::Yes);
        // F3 asks first; with Yes, row 1 goes, the cannula moves up, the numbers in column 0
        // restart at 1, and the counter drops to 2.
        QTest::keyClick(e.w->txtEntry, Qt::Key_F3);
        QCOMPARE(e.f.ui.last().text, QString("Are you sure to delete the request?"));
        QCOMPARE(e.cell(1, 1), QString("40102"));
        QCOMPARE(e.dataRows(), 2);
        QCOMPARE(e.cell(1, 0), QString("1"));
        QCOMPARE(e.cell(2, 0), QString("2"));
        QCOMPARE(e.w->mshflexEntry->RowCounter, 2);
    }

    void saveSendsTheRowsAsCentralSupplyRequests()
    {
        SupplyWindow e;
        // A supervisor's sign-in from before the window opened leaves no bypass note.
        e.f.app->SupervisorID = "SUP-EARLIER";
        e.open(kOwnAccount);
        e.twoRows();
        e.readyToSave();
        e.f.app->RequestingDoctorCode = "1002"; // left by an earlier request
        // Index 0 is Save. It closes the window as accepted, with no message.
        e.w->cmdMedOption_Click(0);
        QCOMPARE(e.w->result(), int(QDialog::Accepted));
        QVERIFY(e.f.ui.texts().isEmpty());
        db::RowSet rs = e.f.db().query(
            "SELECT C.ItemID, C.Stat, C.Remarks, C.Quantity, C.Amount, C.RequestDate, C.DoctorID, C.RequestBy, "
            "C.StationID, C.RecordStatus, L.Dosage, L.IsGeneric FROM STATION..tbNurseCommunicationFile C "
            "JOIN STATION..tbNurseLogBook L ON L.RequestNum = C.RequestNum WHERE C.RevenueID = 'CS' ORDER BY C.RequestNum");
        QStringList sent;
        QSet<QString> times;
        while (rs.next()) {
            sent << QStringList{rs.text("ItemID"),   rs.text("Stat"),       rs.text("Remarks"),
                                rs.text("Quantity"), rs.text("Amount"),     rs.text("Dosage"),
                                rs.text("IsGeneric"), rs.text("DoctorID"), rs.text("RequestBy"),
                                rs.text("StationID"), rs.text("RecordStatus")}
                        .join('|');
            times << rs.text("RequestDate");
        }
        // Per row: item, STAT, remarks, quantity, amount, empty dosage, IsGeneric 0, no doctor
        // (the prompt was closed, and the earlier 1002 is not used), NURSE1 from the approval,
        // station KV, and an empty RecordStatus.
        QCOMPARE(sent, (QStringList{"40101|Y|FOR DRESSING|1|18||0||NURSE1|KV|", "40102|N||1|65||0||NURSE1|KV|"}));
        // Every row of one save carries the same request time.
        QCOMPARE(times.size(), 1);
        // No bill adjustment is written, which is how the earlier supervisor sign-in is shown to
        // leave no note.
        QCOMPARE(e.f.db().scalar("SELECT COUNT(*) FROM STATION..tbBillAdjustInfo").toInt(), 0);
    }

    void failureOnTheSecondRowKeepsTheWindowAndItsRows()
    {
        SupplyWindow e;
        e.twoRows();
        e.readyToSave();
        int written = 0;
        // Counts inserts into the communication file and throws on the second one, after row 1 has
        // already been written.
        e.f.db().setStatementObserver([&written](const QString &sql, const db::Params &) {
            if (sql.startsWith("INSERT INTO STATION..tbNurseCommunicationFile") && ++written == 2)
                throw db::DbError(QStringLiteral("disk full"));
        });
        e.w->cmdMedOption_Click(0);
        // Removed before the checks, so the counting queries below run without it.
        e.f.db().setStatementObserver({});
        QCOMPARE(written, 2);
        QCOMPARE(e.f.ui.texts(), QStringList{"Error while saving requested supplies.  disk full"});
        QCOMPARE(e.f.ui.last().icon, ui::Icon::Critical);
        QCOMPARE(e.f.ui.last().title, QString("Warning!"));
        // 0 shows that the first row's insert was not kept either, although it ran.
        QCOMPARE(sentSupplies(e.f), 0);
        QVERIFY(e.w->isVisible());
        // Both rows stay on screen as entered, so the nurse can save again.
        QCOMPARE(e.row(1), QString("40101|DISPOSABLE SYRINGE 10 ML, LUER LOCK||1|18|FOR DRESSING|18|Y"));
        QCOMPARE(e.cell(2, 1), QString("40102"));
    }

    void rowWithoutQuantityIsNamedAndNothingAsked()
    {
        SupplyWindow e(kOwnAccount, "AllowZeroOnHand = 1");
        e.enter("40103");
        e.enter("100"); // above the stock: the quantity is emptied
        // Clears the stock refusal, so only the save's message is compared.
        e.f.ui.clear();
        e.w->cmdMedOption_Click(0);
        QCOMPARE(e.f.ui.texts(), QStringList{"Please enter quantity to request for URINARY CATHETER FOLEY 2-WAY, FR 16."});
        // The save stops before any approval or doctor prompt is shown.
        QVERIFY(e.f.ui.dialogsShown.isEmpty());
        QVERIFY(!e.w->txtEntry->isVisible());
        QVERIFY(e.w->isVisible());
        QCOMPARE(sentSupplies(e.f), 0);
    }

    // F7 and "&Central Supply" open the window for the chart's patient.
    void chartRoadsOpenTheWindow()
    {
        Fixture f;
        f.app->PatientType = "I";
        // Registers the pharmacy windows, so that the chart can open the central supply window.
        pharmacy::installPharmacyWindows(*f.app);
        auto chart = chart_testing::openChart(f, "000101", kOwnAccount);
        QStringList patients;
        // Each opening records the window's patient id and patient number, then closes the window
        // so the next road can be tried.
        f.ui.onDialog("frmCSREntry", [&](QDialog &d) {
            auto &entry = static_cast<pharmacy::frmCSREntry &>(d);
            patients << entry.patient().txtId + " " + entry.patient().txtPno;
            d.reject();
        });
        // F7 in the chart's id field is one road; the "Central Supply" choice of the next-patient
        // buttons is the other.
        QTest::keyClick(chart->txtId, Qt::Key_F7);
        chart->cmdNextPatient_Click(chart::frmFinal::CentralSupply);
        QCOMPARE(f.ui.dialogsShown, (QStringList{"frmCSREntry", "frmCSREntry"}));
        QCOMPARE(patients, (QStringList{kOwnAccount + " 000101", kOwnAccount + " 000101"}));
        QVERIFY(f.ui.texts().isEmpty());
        delete chart;
    }
};

// Runs with a widget application, since the tests show windows and dialogs.
QTEST_MAIN(CentralSupplyEntryTest)
#include "tst_csr_entry.moc"
