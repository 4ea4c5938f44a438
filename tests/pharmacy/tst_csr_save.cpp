// Saving central supply requests without a window: rows need no dosage, the checks refuse in
// order with central supply's texts, and a supervisor signed in during the window leaves one
// "CS" bypass note per row; the company-account look-up that also reads visits. The approval
// loop's question is tested with the pharmacy's.

#include "components/Calvento/clsPatientSearch.h"
#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "pharmacy/PharmacyRequests.h"
#include "support/Fixture.h"
#include "support/SignIn.h"

#include <QTest>

using namespace testing_support;
using pharmacy::RequestRow;

namespace {

// Mr. Aquino, in-patient, account open, no discharge notice, not cleared.
const chart::ChartPatient kPatient{QStringLiteral("2026-001201"), QStringLiteral("000101"),
                                   QStringLiteral("AQUINO, JOSE")};

// Supply rows as the window gives them: no dosage, generic flag "0".
std::vector<RequestRow> supplies()
{
    return {{"40101", "DISPOSABLE SYRINGE 10 ML, LUER LOCK", "", "2", "36", "FOR DRESSING", "0", "Y"},
            {"40102", "IV CANNULA G20, PINK", "", "1", "65", "", "0", "N"},
            {"40103", "URINARY CATHETER FOLEY 2-WAY, FR 16", "", "1", "", "", "0", "N"}}; // no amount: passed over
}

bool save(Fixture &f, const std::vector<RequestRow> &rows, const chart::ChartPatient &patient = kPatient)
{
    return pharmacy::SaveRequests(*f.app, patient, rows, pharmacy::CentralSupplyKind());
}

void prepare(Fixture &f)
{
    f.app->PatientType = QStringLiteral("I");
    f.app->PatientSearch->ValidateAdmission(kPatient.txtId);
    // The requesting-doctor prompt looks up the patient's attending doctor it starts from.
    f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
    f.app->CodeSearch->Connection = &f.db();
    approveAs(f, QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    f.ui.onDialog(QStringLiteral("frmRequestingDoctor"), [](QDialog &d) { d.reject(); });
}

QStringList sentItems(Fixture &f)
{
    db::RowSet rs = f.db().query("SELECT ItemID, Stat FROM STATION..tbNurseCommunicationFile WHERE RevenueID = 'CS' "
                                 "AND RecordStatus = '' ORDER BY RequestNum");
    QStringList items;
    while (rs.next())
        items << rs.text("ItemID") + ":" + rs.text("Stat");
    return items;
}

} // namespace

class CentralSupplySaveTest : public QObject {
    Q_OBJECT
private slots:
    void completeRowsNeedNoDosage()
    {
        Fixture f;
        prepare(f);
        QVERIFY(save(f, supplies()));
        QCOMPARE(sentItems(f), (QStringList{"40101:Y", "40102:N"}));
        QVERIFY(f.ui.texts().isEmpty());
    }

    void supervisorSignedInLeavesOneNotePerRow()
    {
        Fixture f;
        prepare(f);
        f.app->SupervisorID = QStringLiteral(" SUP01 ");
        QVERIFY(save(f, supplies()));
        db::RowSet rs = f.db().query("SELECT B.ItemID, B.RevenueID, B.SupervisorID, B.Amount, B.Quantity, B.Remarks "
                                     "FROM STATION..tbBillAdjustInfo B JOIN STATION..tbNurseCommunicationFile C "
                                     "ON C.RequestNum = B.RequestNum AND C.ItemID = B.ItemID ORDER BY B.RequestNum");
        QStringList notes;
        while (rs.next())
            notes << QStringList{rs.text("ItemID"), rs.text("RevenueID"), rs.text("SupervisorID"),
                                 QString::number(rs.value("Amount").toDouble()),
                                 QString::number(rs.value("Quantity").toDouble()), rs.text("Remarks")}
                         .join('|');
        // The approval of this save left no remarks.
        const QString remark = " Note: By pass Cash Basis Condition For STAT Request.";
        QCOMPARE(notes, (QStringList{"40101|CS|SUP01|36|2|" + remark, "40102|CS|SUP01|65|1|" + remark}));
        QCOMPARE(f.app->SupervisorID, QString()); // used up by this save
    }

    void checksRefuseInOrder_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<int>("rowsCase"); // 0 the supplies, 1 an empty first row, 2 a row without quantity
        QTest::addColumn<QString>("message");
        QTest::newRow("cleared by central supply")
            << "2026-001203" << 0
            << "Patient is already cleared by (Central Supply Department). If you have requests to make, notify the "
               "Billing staff immediately for further instructions.";
        QTest::newRow("empty first row") << "2026-001201" << 1 << "Please enter supplies to request.";
        QTest::newRow("no quantity") << "2026-001201" << 2 << "Please enter quantity to request for IV CANNULA G20, PINK.";
    }
    void checksRefuseInOrder()
    {
        QFETCH(QString, idNum);
        QFETCH(int, rowsCase);
        QFETCH(QString, message);
        Fixture f;
        // The pharmacy's clearance does not stop central supply requests; central supply's does.
        f.db().execute("INSERT INTO STATION..tbNurseDischargeClearance (IDNum, DepartmentCode, ClearDate, UserID) "
                       "VALUES ('2026-001203', 'CS', '2026-12-14 09:00:00', 'CSR1'), "
                       "('2026-001201', 'PH', '2026-12-14 09:00:00', 'PHARM1')");
        prepare(f);
        f.app->PatientSearch->ValidateAdmission(idNum);
        std::vector<RequestRow> rows = supplies();
        if (rowsCase == 1)
            rows.insert(rows.begin(), RequestRow{});
        if (rowsCase == 2)
            rows[1].quantity.clear();
        chart::ChartPatient patient = kPatient;
        patient.txtId = idNum;
        QVERIFY(!save(f, rows, patient));
        QCOMPARE(f.ui.texts(), QStringList{message});
        QCOMPARE(f.ui.last().title, QString("Notification"));
        QVERIFY(f.ui.dialogsShown.isEmpty()); // neither doctor nor approval was asked
        QVERIFY(sentItems(f).isEmpty());
    }

    void companyAccountReadsVisitsOnlyWhenAsked_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("visits");
        QTest::addColumn<bool>("company");
        QTest::newRow("company visit, visits read") << "2872B" << true << true;
        QTest::newRow("company visit, admissions only") << "2872B" << false << false;
        QTest::newRow("own visit") << "2871B" << true << false;
        QTest::newRow("company admission") << "2026-001202" << true << true;
        QTest::newRow("own admission") << "2026-001201" << true << false;
    }
    void companyAccountReadsVisitsOnlyWhenAsked()
    {
        QFETCH(QString, idNum);
        QFETCH(bool, visits);
        QFETCH(bool, company);
        Fixture f;
        QCOMPARE(pharmacy::IsCompanyAccount(f.db(), idNum, visits), company);
    }
};

QTEST_MAIN(CentralSupplySaveTest)
#include "tst_csr_save.moc"
