// Saving pharmacy requests without a window: the checks in their order, the requesting doctor
// and the approval loop played by scripts, every complete row one pending request in one
// transaction, and the supervisor's bypass notes.

#include "components/Calvento/clsPatientSearch.h"
#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "pharmacy/PharmacyRequests.h"
#include "support/Fixture.h"
#include "support/SignIn.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace testing_support;
using pharmacy::RequestRow;

namespace {

// Mr. Aquino, in-patient, account open, no discharge notice, not cleared.
const chart::ChartPatient kPatient{QStringLiteral("2026-001201"), QStringLiteral("000101"),
                                   QStringLiteral("AQUINO, JOSE")};

// A complete drug row: dosage PRN, quantity 2, amount 640, a remark, generic flag 0, and the given
// STAT flag, "N" unless told otherwise.
RequestRow drug(const QString &code, const QString &name, const QString &stat = QStringLiteral("N"))
{
    return {code, name, QStringLiteral("PRN"), QStringLiteral("2"), QStringLiteral("640"),
            QStringLiteral("PRN/REPLACEMENT"), QStringLiteral("0"), stat};
}

// Two drug rows, the first marked STAT, and a generic row with flag 1, dosage OD, quantity 1 and
// amount "0". That amount is still treated as given, since the row is saved.
std::vector<RequestRow> threeRows()
{
    return {drug("MED001", "HEPARIN 5,000 IU/ML, 5 ML VIAL", "Y"), drug("MED004", "CLOPIDOGREL 75 MG TABLET"),
            {"1003", "CLOPIDOGREL(ANTIPLATELET)", "OD", "1", "0", "", "1", "N"}};
}

// The fixture is set up the way a save needs it: an in-patient admission loaded, a code search on
// the fixture's database, NURSE1's approval queued, and a doctor prompt script. The script types
// 1002, presses Return and clicks cmdOption, so every saved row is expected to carry doctor 1002.
void prepare(Fixture &f)
{
    f.app->PatientType = QStringLiteral("I");
    f.app->PatientSearch->ValidateAdmission(kPatient.txtId);
    f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
    f.app->CodeSearch->Connection = &f.db();
    approveAs(f, QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    f.ui.onDialog(QStringLiteral("frmRequestingDoctor"), [](QDialog &d) {
        auto *code = d.findChild<QLineEdit *>(QStringLiteral("txtRequestingDoctor(1)"));
        code->setText(QStringLiteral("1002"));
        QTest::keyClick(code, Qt::Key_Return);
        d.findChild<QPushButton *>(QStringLiteral("cmdOption"))->click();
    });
}

// Runs a scalar query with optional bound parameters and reads the single value as an int.
int count(Fixture &f, const QString &sql, const QVariantList &params = {})
{
    return f.db().scalar(sql, params).toInt();
}

// Counts every pharmacy request row for kPatient, whatever its status.
int pendingPharmacyRows(Fixture &f)
{
    return count(f, "SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND RevenueID = 'PH'",
                 {kPatient.txtId});
}

} // namespace

class PharmacySaveTest : public QObject {
    Q_OBJECT
private slots:
    void completeRowsBecomePendingRequests()
    {
        Fixture f;
        prepare(f);
        std::vector<RequestRow> rows = threeRows();
        // The fourth row has no amount. It is skipped without a message, so three requests are
        // written, not four.
        rows.push_back({"MED007", "LIDOCAINE 2% 20 ML VIAL", "PRN", "1", "", "", "0", "N"}); // no amount: passed over
        QVERIFY(pharmacy::SavePharmacyRequests(*f.app, kPatient, rows));

        // Each request row is joined to its log-book row by RequestNum. This way dosage, generic
        // flag, doctor name and patient type are checked alongside the request itself.
        db::RowSet rs = f.db().query("SELECT C.ItemID, C.RecordStatus, C.RequestBy, C.RequestDate, C.DoctorID, C.Stat, "
                                     "C.Quantity, C.StationID, L.Dosage, L.IsGeneric, L.DoctorName, L.PatientType "
                                     "FROM STATION..tbNurseCommunicationFile C "
                                     "JOIN STATION..tbNurseLogBook L ON L.RequestNum = C.RequestNum "
                                     "WHERE C.IDNum = ? AND C.RevenueID = 'PH' ORDER BY C.RequestNum",
                                     {kPatient.txtId});
        QStringList items, stats, generics, dosages;
        QSet<QString> times;
        while (rs.next()) {
            items << rs.text("ItemID");
            stats << rs.text("Stat");
            generics << rs.text("IsGeneric");
            dosages << rs.text("Dosage");
            times << rs.text("RequestDate");
            QCOMPARE(rs.text("RecordStatus"), QString());
            QCOMPARE(rs.text("RequestBy"), QString("NURSE1")); // the approver, not the logged-in ADMIN
            QCOMPARE(rs.text("DoctorID"), QString("1002"));
            QVERIFY(!rs.text("DoctorName").isEmpty());
            QCOMPARE(rs.text("StationID"), QString("KV"));
            QCOMPARE(rs.text("PatientType"), QString("I"));
        }
        QCOMPARE(items, (QStringList{"MED001", "MED004", "1003"}));
        QCOMPARE(stats, (QStringList{"Y", "N", "N"})); // the row's own STAT flag
        QCOMPARE(generics, (QStringList{"0", "0", "1"}));
        QCOMPARE(dosages, (QStringList{"PRN", "PRN", "OD"}));
        // Every row of the save shares one request time, which must start with the expected
        // minute.
        QCOMPARE(times.size(), 1);
        QVERIFY(times.values().first().startsWith("2026-12-14 10:00"));
        // No supervisor is signed in, so no bypass notes are written.
        QCOMPARE(count(f, "SELECT COUNT(*) FROM STATION..tbBillAdjustInfo"), 0); // no supervisor
        QVERIFY(f.ui.texts().isEmpty());
    }

    // With a supervisor set, each of the three rows gets one PH bypass note ending in the fixed
    // remark. The supervisor id is then cleared by the save.
    void supervisorSignedInWritesOneBypassNotePerRow()
    {
        Fixture f;
        prepare(f);
        f.app->SupervisorID = QStringLiteral("SUP01");
        QVERIFY(pharmacy::SavePharmacyRequests(*f.app, kPatient, threeRows()));
        db::RowSet rs = f.db().query("SELECT B.RequestNum, B.SupervisorID, B.Remarks, B.Quantity, B.RevenueID "
                                     "FROM STATION..tbBillAdjustInfo B "
                                     "JOIN STATION..tbNurseCommunicationFile C ON C.RequestNum = B.RequestNum "
                                     "AND C.ItemID = B.ItemID ORDER BY B.RequestNum");
        int notes = 0;
        while (rs.next()) {
            ++notes;
            QCOMPARE(rs.text("SupervisorID"), QString("SUP01"));
            QCOMPARE(rs.text("RevenueID"), QString("PH"));
            QVERIFY(rs.text("Remarks").endsWith(" Note: By pass Cash Basis Condition For STAT Request."));
        }
        QCOMPARE(notes, 3);
        // The approval counted for this save only.
        QCOMPARE(f.app->SupervisorID, QString());
    }

    void failureMidSaveLeavesNothing()
    {
        Fixture f;
        prepare(f);
        // The first row's request is written, then its bypass note fails.
        f.app->SupervisorID = QStringLiteral("SUP01");
        // Every insert into tbBillAdjustInfo now fails with "disk full". The first bypass note
        // fails after its request row has already been written.
        injectWriteFailure(f.db(), "BEFORE INSERT", "STATION..tbBillAdjustInfo", "disk full");
        QVERIFY(!pharmacy::SavePharmacyRequests(*f.app, kPatient, threeRows()));
        // Neither the request nor the log-book row survives, so the writes before the failure were
        // undone along with it.
        QCOMPARE(pendingPharmacyRows(f), 0);
        QCOMPARE(count(f, "SELECT COUNT(*) FROM STATION..tbNurseLogBook WHERE IDNum = ? AND RevenueID = 'PH'",
                       {kPatient.txtId}),
                 0);
        // The message begins with the fixed prefix, which ends in two spaces, and carries the
        // database's own error text.
        QVERIFY(f.ui.last().text.startsWith("Error While Saving Pharmacy Requests  "));
        QVERIFY(f.ui.last().text.contains("disk full"));
        QCOMPARE(f.app->SupervisorID, QString("SUP01")); // nothing was sent under it
    }

    // The cases run in the order the checks refuse. Account, clearance and final notice come
    // before the row checks, and the empty first row comes before dosage and quantity.
    void checksRefuseInOrder_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("finalNoticeSetting");
        QTest::addColumn<int>("rowsCase");
        QTest::addColumn<QString>("message");
        // rowsCase: 0 three good rows, 1 empty first row, 2 second row without dosage, 3 without quantity
        QTest::newRow("account closed") << "2026-001205" << false << 0
                                        << "The patient's account has already been closed. ";
        QTest::newRow("cleared by the pharmacy") << "2026-001203" << false << 0
                                                 << "Patient is already cleared by (Pharmacy Department). If you have "
                                                    "requests to make, notify the Billing staff immediately for "
                                                    "further instructions.";
        // The final discharge notice refuses only when NoRequestingAfterFinalNotice is on.
        QTest::newRow("final notice, setting on") << "2026-001206" << true << 0
                                                  << "Final discharge order was already sent for AQUINO, JOSE.";
        QTest::newRow("empty first row") << "2026-001201" << false << 1 << "Please enter medicines to request.";
        // Row 1's dosage is a lone space and row 2's is empty. The message names row 1's
        // clopidogrel, so a space counts as no dosage and the first such row in grid order is
        // reported.
        QTest::newRow("no dosage, first in grid order")
            << "2026-001201" << false << 2 << "Please provide dosage for CLOPIDOGREL 75 MG TABLET.";
        QTest::newRow("no quantity") << "2026-001201" << false << 3
                                     << "Please enter quantity to request for HEPARIN 5,000 IU/ML, 5 ML VIAL.";
    }

    void checksRefuseInOrder()
    {
        QFETCH(QString, idNum);
        QFETCH(bool, finalNoticeSetting);
        QFETCH(int, rowsCase);
        QFETCH(QString, message);
        Fixture f;
        // Only the pharmacy's clearance is inserted, for 2026-001203; the other ids stay
        // uncleared.
        f.db().execute("INSERT INTO STATION..tbNurseDischargeClearance (IDNum, DepartmentCode, ClearDate, UserID) "
                       "VALUES ('2026-001203', 'PH', '2026-12-14 09:00:00', 'PHARM1')");
        // The setting is written to the table and then loaded into the app. prepare runs after
        // this, so it does not undo it.
        f.db().execute("UPDATE STATION..tbNursing_Settings SET NoRequestingAfterFinalNotice = ?", {finalNoticeSetting ? 1 : 0});
        f.app->LoadHospitalSettings();
        prepare(f);
        f.app->PatientSearch->ValidateAdmission(idNum);
        std::vector<RequestRow> rows = threeRows();
        if (rowsCase == 1)
            rows.insert(rows.begin(), RequestRow{});
        if (rowsCase == 2) {
            rows[1].dosage = QStringLiteral(" ");
            rows[2].dosage.clear();
        }
        if (rowsCase == 3)
            rows[0].quantity.clear();
        chart::ChartPatient patient = kPatient;
        patient.txtId = idNum;
        std::optional<pharmacy::SaveRefusal> refusal;
        // The refusal is also reported through the out-parameter, which must be filled whenever
        // the save returns false here.
        QVERIFY(!pharmacy::SavePharmacyRequests(*f.app, patient, rows, nullptr, &refusal));
        QVERIFY(refusal.has_value());
        QCOMPARE(f.ui.messages.size(), 1);
        // Only the start is compared, because some texts may carry more after it. QVERIFY2 prints
        // the actual text when it fails.
        QVERIFY2(f.ui.last().text.startsWith(message), qPrintable(f.ui.last().text));
        // Every refusal comes before the doctor prompt and the approval, so no dialog may have
        // been shown.
        QVERIFY(f.ui.dialogsShown.isEmpty()); // neither doctor nor approval was asked
        QCOMPARE(count(f, "SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE RevenueID = 'PH'"), 0);
    }

    void emptyFirstRowRefusedButEmptyRowBetweenIsPassedOver()
    {
        Fixture f;
        prepare(f);
        std::vector<RequestRow> rows = threeRows();
        // An empty row between complete ones is skipped, unlike an empty first row, and all three
        // others are saved.
        rows.insert(rows.begin() + 1, RequestRow{});
        QVERIFY(pharmacy::SavePharmacyRequests(*f.app, kPatient, rows));
        QCOMPARE(pendingPharmacyRows(f), 3);
    }

    void approvalGivenUpWritesNothing_data()
    {
        QTest::addColumn<bool>("tryAgain");
        QTest::addColumn<bool>("centralSupply");
        QTest::addColumn<QString>("question");
        const QString pharmacy = "Entered request(s) will not be saved! \r\nDo you want to save and send the request(s)?";
        const QString supply = "You entered invalid user information. Entered request(s) will not be saved! \r\n"
                               "Do you want to save the request(s)?";
        QTest::newRow("No: nothing written") << false << false << pharmacy;
        QTest::newRow("Yes: asked again, then approved") << true << false << pharmacy;
        QTest::newRow("central supply, No") << false << true << supply;
        QTest::newRow("central supply, Yes") << true << true << supply;
    }

    void approvalGivenUpWritesNothing()
    {
        QFETCH(bool, tryAgain);
        QFETCH(bool, centralSupply);
        QFETCH(QString, question);
        // The same approval loop is run for both kinds; only the question text and the department
        // written differ.
        const pharmacy::RequestKind &kind = centralSupply ? pharmacy::CentralSupplyKind() : pharmacy::PharmacyKind();
        Fixture f;
        prepare(f);
        int shown = 0;
        // The first approval dialog is rejected. If the user chooses to try again, the second is
        // signed by NURSE1.
        f.ui.onDialog(QStringLiteral("frmTransaction_UserValidation"), [&](QDialog &d) {
            if (shown++ == 0)
                d.reject();
            else
                signIn(d, QStringLiteral("NURSE1"), QStringLiteral("nurse"));
        });
        // One answer is queued for the question that follows the rejected approval. Yes reopens
        // the approval and No ends the save.
        f.ui.answer(tryAgain ? ui::Answer::Yes : ui::Answer::No);
        QCOMPARE(pharmacy::SaveRequests(*f.app, kPatient, threeRows(), kind), tryAgain);
        QCOMPARE(f.ui.messages.first().text, question);
        QCOMPARE(f.ui.messages.first().title, QString("Confirmation"));
        QCOMPARE(f.ui.messages.first().icon, ui::Icon::Information);
        QCOMPARE(shown, tryAgain ? 2 : 1);
        // The kind's department is the RevenueID written, so either all three rows are saved under
        // it or none.
        QCOMPARE(count(f, "SELECT COUNT(*) FROM STATION..tbNurseCommunicationFile WHERE IDNum = ? AND RevenueID = ?",
                       {kPatient.txtId, kind.department}),
                 tryAgain ? 3 : 0);
    }

    // The company-account look-up without a visits argument finds only admissions. Visit 2872B is
    // therefore not a company account here, though the central supply test finds it one when
    // visits are read.
    void lookUps()
    {
        Fixture f;
        QVERIFY(pharmacy::IsCompanyAccount(f.db(), "2026-001202"));  // account C001
        QVERIFY(!pharmacy::IsCompanyAccount(f.db(), "2026-001201")); // the patient's own
        QVERIFY(!pharmacy::IsCompanyAccount(f.db(), "2872B"));       // a visit has no admission row
        QVERIFY(pharmacy::IsAntibiotic(f.db(), "20012"));
        QVERIFY(!pharmacy::IsAntibiotic(f.db(), "MED004"));
        // MED001 has a company price of 330. MED002 has none and gets an empty optional rather
        // than zero.
        QCOMPARE(pharmacy::CompanyPrice(f.db(), "MED001"), std::optional<double>(330));
        QCOMPARE(pharmacy::CompanyPrice(f.db(), "MED002"), std::optional<double>());
        QCOMPARE(pharmacy::HighAlertText(f.db(), "20010"), QString("ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED!"));
        QCOMPARE(pharmacy::HighAlertText(f.db(), "MED001"), QString("ITEM IS TAGGED AS HIGH ALERT!"));
        QCOMPARE(pharmacy::HighAlertText(f.db(), "20011"), QString("ITEM IS TAGGED AS REFRIGERATED!"));
        QCOMPARE(pharmacy::HighAlertText(f.db(), "MED004"), QString());
    }

    void unadministeredMedicines_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("refused");
        // The check refuses only when the setting is on and the patient has requested medicines
        // not yet given. 2026-001204 has 4 of 10 given; 2026-001201 has none requested.
        QTest::newRow("setting off") << false << "2026-001204" << false;
        QTest::newRow("4 of 10 given") << true << "2026-001204" << true;
        QTest::newRow("none requested") << true << "2026-001201" << false;
    }

    void unadministeredMedicines()
    {
        QFETCH(bool, setting);
        QFETCH(QString, idNum);
        QFETCH(bool, refused);
        Fixture f;
        f.app->ValidateUnusedMedClearance = setting;
        QCOMPARE(pharmacy::CheckUnadministeredMedicines(*f.app, idNum, "20012"), refused);
        QCOMPARE(f.ui.messages.size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(f.ui.last().text, QString("Please administer previously requested medicines before requesting "
                                               "again. \r\nPlease check list of medicines for this patient."));
    }

    void processedRequestsJoinTheMedicinesRecordOnce()
    {
        Fixture f;
        // A pharmacy request with RecordStatus 'X' is inserted directly for MED005.
        f.db().execute("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, RevenueID, ItemID, Quantity, "
                       "RecordStatus) VALUES ('PH-0000001', '2026-001201', 'PH', 'MED005', 2, 'X')");
        // The procedure runs twice for the same patient, but the request must add only one row to
        // the medicines record.
        for (int i = 0; i < 2; ++i)
            f.db().call("STATION..sp_Nurse_InsertMedicines_Into_tbNursePatientMedicines", {"2026-001201"});
        QCOMPARE(count(f, "SELECT COUNT(*) FROM STATION..tbNursePatientMedicines WHERE RequestNum = 'PH-0000001'"), 1);
        f.app->ValidateUnusedMedClearance = true;
        // That single, ungiven row is enough for the check to refuse another MED005 request.
        QVERIFY(pharmacy::CheckUnadministeredMedicines(*f.app, "2026-001201", "MED005"));
    }
};

QTEST_MAIN(PharmacySaveTest)
#include "tst_pharmacy_save.moc"
