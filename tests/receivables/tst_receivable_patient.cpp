// The receivable patient's header read for the picked numbers: an admission with its diet,
// blood type and membership, a visit on the out-patient road, a pick the component cannot open;
// and the chart patient made current again when the window closes.

#include "components/Calvento/clsPatientSearch.h"
#include "receivables/ReceivablePatient.h"
#include "shell/AppState.h"
#include "support/Fixture.h"

#include <QTest>

using namespace testing_support;

namespace {

// Checks how the receivable patient's header is filled from the hospital and ID numbers picked on
// the app state, and which app-state fields and patient-search selections the load leaves behind.
// Each test builds a fresh Fixture, may edit its database first, sets ReceivableHospNum and
// ReceivableIDNum, calls LoadReceivablePatient, and compares the returned header and app fields.
// headerOf lists the sixteen header fields so that a test can drop the empty ones and see exactly
// which were filled. The last test loads an admission and then a visit before calling
// RestoreChartPatient, so both component selections start on receivable values.
QStringList headerOf(const chart::PatientHeader &h)
{
    return {h.txtPatient, h.txtDoctor1, h.txtDoctor2, h.txtDoctor3, h.txtId, h.txtPno, h.txtDateAdmitted,
            h.txtDateDischarged, h.txtDob, h.txtRoom, h.txtAge, h.txtSex, h.txtBloodType, h.txtStatus, h.txtAdiet,
            h.txtDiagnosis};
}

} // namespace

class TestReceivablePatient : public QObject {
    Q_OBJECT
private slots:
    // An admission number loads the full header (names, room, dates, diet and diagnosis) and sets
    // membership, admission type, account number, address and room class on the app state.
    void admission()
    {
        Fixture f;
        f.app->ReceivableHospNum = "000105";
        f.app->ReceivableIDNum = "2026-001205";
        const chart::PatientHeader h = receivables::LoadReceivablePatient(*f.app);
        QCOMPARE(h.txtPatient, QStringLiteral("ESPIRITU ,ROGELIO MANALO"));
        QCOMPARE(h.txtId, QStringLiteral("2026-001205"));
        QCOMPARE(h.txtPno, QStringLiteral("000105"));
        QCOMPARE(h.txtRoom, QStringLiteral("X401"));
        QCOMPARE(h.txtDateAdmitted, QStringLiteral("12/01/2026 10:00:00 AM"));
        QCOMPARE(h.txtDateDischarged, QStringLiteral("12/12/2026 03:00:00 PM"));
        QCOMPARE(h.txtDob, QStringLiteral("12/25/1945"));
        QCOMPARE(h.txtSex, QStringLiteral("M"));
        QCOMPARE(h.txtStatus, QStringLiteral("Married"));
        QCOMPARE(h.txtBloodType, QStringLiteral("O-"));
        QCOMPARE(h.txtAdiet, QStringLiteral("CLEAR LIQUIDS"));
        QCOMPARE(h.txtDiagnosis, QStringLiteral("CORONARY ARTERY DISEASE"));
        // Age and the three doctors are only checked for being filled.
        QVERIFY(!h.txtAge.isEmpty());
        for (const QString &doctor : {h.txtDoctor1, h.txtDoctor2, h.txtDoctor3})
            QVERIFY(!doctor.isEmpty());
        QCOMPARE(f.app->ReceivableMembership, QStringLiteral("NHI"));
        QCOMPARE(f.app->ReceivableAdmissionType, QStringLiteral("REGULAR"));
        QCOMPARE(f.app->AccountNumber, QStringLiteral("000105"));
        QVERIFY(f.app->PatientAddress.startsWith(QStringLiteral("3 Ilang-Ilang St.")));
        QVERIFY(!f.app->RoomClassID.isEmpty());
        // The component is left on the receivable admission.
        QCOMPARE(f.app->PatientSearch->Admission().IDNumber, QStringLiteral("2026-001205"));
    }

    // Three cases leave no diet name to show: a diet ID with no matching diet, a null ID, or no
    // tbPatient2 row at all; each gives an empty diet. The unchanged database gives the
    // admission's diet.
    void admissionDiet_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("diet");
        QTest::newRow("a diet id without its diet") << "UPDATE PATIENT_DATA..tbPatient2 SET DietID = 'D99' WHERE IDNum = '2026-001205'"
                                                    << "";
        QTest::newRow("no diet id") << "UPDATE PATIENT_DATA..tbPatient2 SET DietID = NULL WHERE IDNum = '2026-001205'" << "";
        QTest::newRow("no admission row") << "DELETE FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '2026-001205'" << "";
        QTest::newRow("its diet") << "" << "CLEAR LIQUIDS";
    }
    void admissionDiet()
    {
        QFETCH(QString, change);
        QFETCH(QString, diet);
        Fixture f;
        // An empty change leaves the demo data as it is.
        if (!change.isEmpty())
            f.db().execute(change);
        f.app->ReceivableHospNum = "000105";
        f.app->ReceivableIDNum = "2026-001205";
        QCOMPARE(receivables::LoadReceivablePatient(*f.app).txtAdiet, diet);
    }

    // Trailing blanks on the visit number are dropped, since txtId shows 2880B in both cases.
    void visit_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::newRow("visit number") << "2880B";
        QTest::newRow("visit number followed by blanks") << "2880B  ";
    }
    // A visit number takes the out-patient path. The header shows ER/OPD while RoomID becomes OPD
    // with class A, and diagnosis, blood type and diet stay empty.
    void visit()
    {
        QFETCH(QString, idNum);
        Fixture f;
        f.app->ReceivableHospNum = "000903";
        f.app->ReceivableIDNum = idNum;
        f.app->ReceivableMembership = "KEPT";
        f.app->ReceivableAdmissionType = "KEPT";
        const chart::PatientHeader h = receivables::LoadReceivablePatient(*f.app);
        QCOMPARE(h.txtPatient, QStringLiteral("MAGBANUA ,JOSE TORRES"));
        QCOMPARE(h.txtId, QStringLiteral("2880B"));
        QCOMPARE(h.txtPno, QStringLiteral("000903"));
        QCOMPARE(h.txtRoom, QStringLiteral("ER/OPD"));
        QCOMPARE(h.txtDateAdmitted, QStringLiteral("10/01/2026 09:00:00 AM"));
        QCOMPARE(h.txtDateDischarged, QStringLiteral("10/01/2026 03:00:00 PM"));
        QVERIFY(!h.txtDoctor1.isEmpty());
        QCOMPARE(h.txtDiagnosis, QString());
        QCOMPARE(h.txtBloodType, QString());
        QCOMPARE(h.txtAdiet, QString());
        QCOMPARE(f.app->RoomClassID, QStringLiteral("A"));
        QCOMPARE(f.app->RoomID, QStringLiteral("OPD"));
        QCOMPARE(f.app->AccountNumber, QStringLiteral("000903"));
        // A visit without a membership row keeps the values the search left.
        QCOMPARE(f.app->ReceivableMembership, QStringLiteral("KEPT"));
        QCOMPARE(f.app->ReceivableAdmissionType, QStringLiteral("KEPT"));
        // The component's current out-patient visit becomes the receivable visit.
        QCOMPARE(f.app->PatientSearch->PatientClass().clsOutPatient().visit().IDNumber, QStringLiteral("2880B"));
    }

    // With the patient's master row deleted, only the visit's two dates are filled, and RoomID is
    // still set to OPD.
    void visitWithoutPatientRecord()
    {
        Fixture f;
        f.db().execute(QStringLiteral("DELETE FROM PATIENT_DATA..tbMaster WHERE HospNum = '000903'"));
        f.app->ReceivableHospNum = "000903";
        f.app->ReceivableIDNum = "2880B";
        const chart::PatientHeader h = receivables::LoadReceivablePatient(*f.app);
        // Empty fields are removed, so the comparison lists only the filled ones in header order.
        QStringList filled = headerOf(h);
        filled.removeAll(QString());
        QCOMPARE(filled, (QStringList{"10/01/2026 09:00:00 AM", "10/01/2026 03:00:00 PM"}));
        QCOMPARE(f.app->RoomID, QStringLiteral("OPD"));
    }

    // None of these picks opens: an admission number that does not exist, a visit that belongs to
    // another hospital number, or both numbers empty.
    void pickNotOpened_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::newRow("unknown admission") << "000105" << "2026-009999";
        QTest::newRow("visit of another patient") << "000105" << "2880B";
        QTest::newRow("nothing picked") << "" << "";
    }
    void pickNotOpened()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        Fixture f;
        f.app->ReceivableHospNum = hospNum;
        f.app->ReceivableIDNum = idNum;
        // A room is set beforehand to show that a failed load leaves RoomID untouched, and the
        // header stays wholly empty.
        f.app->RoomID = "W101";
        QStringList filled = headerOf(receivables::LoadReceivablePatient(*f.app));
        filled.removeAll(QString());
        QVERIFY2(filled.isEmpty(), qPrintable(filled.join(", ")));
        QCOMPARE(f.app->RoomID, QStringLiteral("W101"));
    }

    // The chart patient decides what becomes current again. An admission replaces the component's
    // admission and leaves the visit on 2880B. A visit number, even with a trailing blank,
    // replaces the visit and leaves the admission on the receivable one. A blank pick leaves both
    // as they were.
    void restoreChartPatient_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("admission"); // the component's current admission afterwards
        QTest::addColumn<QString>("visit");     // and its current visit
        QTest::newRow("chart admission") << "000101" << "2026-001201" << "2026-001201" << "2880B";
        QTest::newRow("chart visit") << "000107" << "2871B " << "2026-001205" << "2871B";
        QTest::newRow("no chart patient") << "" << "  " << "2026-001205" << "2880B";
    }
    void restoreChartPatient()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, admission);
        QFETCH(QString, visit);
        Fixture f;
        // The receivable patient's admission and then a receivable visit made current.
        f.app->ReceivableHospNum = "000105";
        f.app->ReceivableIDNum = "2026-001205";
        receivables::LoadReceivablePatient(*f.app);
        f.app->ReceivableHospNum = "000903";
        f.app->ReceivableIDNum = "2880B";
        receivables::LoadReceivablePatient(*f.app);
        // The chart patient is set only after both loads, so the restore starts from the
        // receivable admission and visit.
        f.app->SelectedHospNum = hospNum;
        f.app->SelectedIDNum = idNum;
        receivables::RestoreChartPatient(*f.app);
        QCOMPARE(f.app->PatientSearch->Admission().IDNumber, admission);
        QCOMPARE(f.app->PatientSearch->PatientClass().clsOutPatient().visit().IDNumber, visit);
    }
};

QTEST_MAIN(TestReceivablePatient)
#include "tst_receivable_patient.moc"
