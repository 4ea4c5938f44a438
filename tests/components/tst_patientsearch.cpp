/*
 * Exercises the patient search component held by the application fixture. It validates hospital
 * numbers against the patient master and loads an admission with its room, account and doctors. It
 * checks that RefreshAdmission rereads a changed admission and that out-patient visits open only
 * for their own patient. Combined patient-and-admission validation is counted statement by
 * statement and compared against separate calls on a second Fixture. Discharges with their refusal
 * texts, the room lookup, and InitConnection failing once the master table is dropped complete it.
 */
#include "components/Calvento/clsPatientSearch.h"
#include "support/Fixture.h"

#include <QTest>

using namespace testing_support;

class TestPatientSearch : public QObject {
    Q_OBJECT
private slots:
    void validatePatient_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("address");
        QTest::newRow("in the master") << "000101" << true << "AQUINO"
                                       << "12 Sampaguita St., Concepcion Uno, MARIKINA CITY, METRO MANILA";
        // A name holding an apostrophe must still be found and loaded intact.
        QTest::newRow("apostrophe in the name") << "000109" << true << "O'BRIEN"
                                                << "5 Rizal Ave., Ugong, PASIG CITY, METRO MANILA";
        QTest::newRow("unknown") << "999999" << false << "" << "";
        // Quote characters and an always-true comparison must match no patient, so the number is
        // matched only as a value.
        QTest::newRow("injection text") << "' OR '1'='1" << false << "" << "";
    }
    void validatePatient()
    {
        QFETCH(QString, hospNum);
        QFETCH(bool, found);
        QFETCH(QString, lastName);
        QFETCH(QString, address);
        Fixture f;
        // ValidatePatient returns whether the number was found, and on success PatientMaster holds
        // the loaded patient.
        QCOMPARE(f.app->PatientSearch->ValidatePatient(hospNum), found);
        if (found) {
            QCOMPARE(f.app->PatientSearch->PatientMaster().LastName, lastName);
            QCOMPARE(f.app->PatientSearch->PatientMaster().Address.CompleteAddress, address);
        }
    }

    void admissionMembers()
    {
        Fixture f;
        QVERIFY(f.app->PatientSearch->ValidateAdmission("2026-001201"));
        const auto &a = f.app->PatientSearch->Admission();
        QCOMPARE(a.HospitalNumber, QString("000101"));
        QCOMPARE(a.Room.RoomID, QString("P301"));
        QCOMPARE(a.Room.RoomClassID, QString("C"));
        // The room rate is returned as text with two decimals, not as a number.
        QCOMPARE(a.Room.RoomRate, QString("4500.00"));
        QCOMPARE(a.AdmissionDate, QDateTime(QDate(2026, 12, 8), QTime(9, 15)));
        QVERIFY(a.DischargeDate.isNull()); // not discharged
        QVERIFY(a.BillingDate.isNull());   // account open
        QCOMPARE(a.Account.AccountNumber, QString("000101"));
        QCOMPARE(a.AttendingDoctor1.CompleteName, QString("REYES, ANTONIO CRUZ"));
        // An unknown admission number makes ValidateAdmission return false.
        QVERIFY(!f.app->PatientSearch->ValidateAdmission("2026-999999"));
    }

    void companyAccountAndBilledAdmission()
    {
        Fixture f;
        QVERIFY(f.app->PatientSearch->ValidateAdmission("2026-001202"));
        QCOMPARE(f.app->PatientSearch->Admission().Account.Company, QString("PHILAM LIFE HEALTHCARE"));
        QVERIFY(f.app->PatientSearch->ValidateAdmission("2026-001205"));
        // A billed admission has its BillingDate filled.
        QVERIFY(!f.app->PatientSearch->Admission().BillingDate.isNull());
    }

    void refreshRereadsTheAdmission()
    {
        Fixture f;
        QVERIFY(f.app->PatientSearch->ValidateAdmission("2026-001201"));
        QVERIFY(f.app->PatientSearch->Admission().BillingDate.isNull());
        // The billing date is changed underneath the component after it has loaded the admission.
        f.db().execute("UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-14 09:00:00' WHERE IDNum = ?",
                       {"2026-001201"});
        // RefreshAdmission rereads the admission last validated, so the new billing date appears
        // without another ValidateAdmission.
        QVERIFY(f.app->PatientSearch->RefreshAdmission());
        QCOMPARE(f.app->PatientSearch->Admission().BillingDate, QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    }

    // The patient and the admission validated together, in one statement, load what the two
    // separate calls load.
    void patientAndAdmissionAtOnce_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("patient");
        QTest::addColumn<bool>("admission");
        // statements is how many SQL statements the combined call may run.
        QTest::addColumn<int>("statements");
        QTest::newRow("the patient's admission") << "000101" << "2026-001201" << true << true << 1;
        QTest::newRow("a company account") << "000102" << "2026-001202" << true << true << 1;
        // Pairing a patient with someone else's admission, or an unknown patient with a real
        // admission, takes two statements; the other rows take one.
        QTest::newRow("another patient's admission") << "000102" << "2026-001201" << true << true << 2;
        QTest::newRow("unknown admission") << "000101" << "2026-999999" << true << false << 1;
        QTest::newRow("unknown patient") << "999999" << "2026-001201" << false << true << 2;
    }
    void patientAndAdmissionAtOnce()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(bool, patient);
        QFETCH(bool, admission);
        QFETCH(int, statements);
        Fixture f;
        Calvento::clsPatientSearch &search = *f.app->PatientSearch;
        int run = 0;
        // The observer counts every statement the connection runs during the combined call. It is
        // cleared right after, so later queries are not counted.
        f.db().setStatementObserver([&run](const QString &, const db::Params &) { ++run; });
        const Calvento::clsPatientSearch::Validated found = search.ValidatePatientAndAdmission(hospNum, idNum);
        f.db().setStatementObserver({});
        QCOMPARE(found.patient, patient);
        QCOMPARE(found.admission, admission);
        QCOMPARE(run, statements);
        // Copies are taken now, before the separate calls are made on the second fixture.
        const Calvento::PatientMasterInfo together = search.PatientMaster();
        const Calvento::Visit visit = search.Admission();
        // A second Fixture supplies its own component, so the separate calls start from nothing
        // the combined call loaded.
        Fixture g;
        Calvento::clsPatientSearch &apart = *g.app->PatientSearch;
        QCOMPARE(apart.ValidatePatient(hospNum), patient);
        QCOMPARE(apart.ValidateAdmission(idNum), admission);
        if (patient) {
            QCOMPARE(together.CompleteName(), apart.PatientMaster().CompleteName());
            QCOMPARE(together.Address.CompleteAddress, apart.PatientMaster().Address.CompleteAddress);
            QCOMPARE(together.Account.AccountNumber, apart.PatientMaster().Account.AccountNumber);
            QCOMPARE(together.Account.Company, apart.PatientMaster().Account.Company);
            QCOMPARE(together.BloodType, apart.PatientMaster().BloodType);
            QCOMPARE(together.Age, apart.PatientMaster().Age);
        }
        if (admission) {
            const Calvento::Visit &a = apart.Admission();
            QCOMPARE(visit.IDNumber, a.IDNumber);
            QCOMPARE(visit.Room.RoomRate, a.Room.RoomRate);
            QCOMPARE(visit.Account.Company, a.Account.Company);
            QCOMPARE(visit.AttendingDoctor1.CompleteName, a.AttendingDoctor1.CompleteName);
            QCOMPARE(visit.AdmittingDoctor.CompleteName, a.AdmittingDoctor.CompleteName);
            QCOMPARE(visit.History.AdmittingDiagnosis, a.History.AdmittingDiagnosis);
            QCOMPARE(visit.OkeyLab, a.OkeyLab);
            QCOMPARE(visit.Patient.CompleteName(), a.Patient.CompleteName());
            QCOMPARE(visit.Patient.Account.AccountNumber, a.Account.AccountNumber);
            QCOMPARE(visit.Age, a.Age);
        }
    }

    void outPatientVisit_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("found");
        // A visit number opens only together with the hospital number it belongs to. An admission
        // number does not open as a visit.
        QTest::newRow("visit of the patient") << "000107" << "2871B" << true;
        QTest::newRow("visit of another patient") << "000108" << "2871B" << false;
        QTest::newRow("an admission number") << "000101" << "2026-001201" << false;
    }
    void outPatientVisit()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(bool, found);
        Fixture f;
        auto &visit = f.app->PatientSearch->PatientClass().clsOutPatient();
        QCOMPARE(visit.OpenOutPatient(hospNum, idNum), found);
        if (found) {
            QCOMPARE(visit.visit().Room.RoomID, QString("OPD"));
            QCOMPARE(visit.AdmissionDate(), QDateTime(QDate(2026, 12, 14), QTime(8, 10)));
            QVERIFY(visit.DischargeDate().isNull());
        }
    }

    void initConnectionFailsOnAForeignSchema()
    {
        Fixture f;
        // With the master table dropped, InitConnection must report failure by returning false.
        f.db().execute("DROP TABLE PATIENT_DATA..tbMaster");
        Calvento::clsPatientSearch search(f.app->componentEnv());
        QString mts = "MTS";
        QVERIFY(!search.InitConnection(mts, f.db()));
    }
    // The discharge of an admission or a visit, and why one is not recorded.
    void dischargePatientReasons_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("when");
        QTest::addColumn<QString>("error");
        // table names where DcrDate is written: tbPatient for an admission, tbOutPatient for a
        // visit, and empty when the discharge is refused.
        QTest::addColumn<QString>("table");
        QTest::newRow("admission") << "2026-001202" << "12/14/2026 04:45:00 PM" << "" << "tbPatient";
        QTest::newRow("visit") << "2872B" << "12/14/2026 04:45:00 PM" << "" << "tbOutPatient";
        // A number padded with blanks is trimmed before the lookup; the checks below use the
        // trimmed number too.
        QTest::newRow("number with blanks") << " 2026-001202 " << "12/14/2026 04:45:00 PM" << "" << "tbPatient";
        QTest::newRow("already discharged") << "2026-001205" << "12/14/2026 04:45:00 PM"
                                            << "Admission 2026-001205 has already been discharged." << "";
        QTest::newRow("unknown") << "2026-009999" << "12/14/2026 04:45:00 PM"
                                 << "Admission 2026-009999 does not exist." << "";
        // With no date given, the message ends right after the colon.
        QTest::newRow("no date") << "2026-001202" << "" << "Invalid discharge date: " << "";
    }
    void dischargePatientReasons()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, when);
        QFETCH(QString, error);
        QFETCH(QString, table);
        Fixture f;
        Calvento::clsPatientSearch &search = *f.app->PatientSearch;
        // DischargePatient returns true exactly when no error text is expected, and DischargeError
        // then holds that text.
        QCOMPARE(search.DischargePatient(idNum, when, "1", "1", "ADMIN", "W101", "1002"), error.isEmpty());
        QCOMPARE(search.DischargeError(), error);
        // A successful discharge adds one discharge row; a refused one adds none.
        QCOMPARE(f.db().scalar("SELECT count(*) FROM PATIENT_DATA..tbPatientDischarge WHERE IDNum = ?",
                               {idNum.trimmed()}).toInt(),
                 error.isEmpty() ? 1 : 0);
        // The 12-hour time 04:45:00 PM is stored as 16:45:00.
        if (!table.isEmpty())
            QCOMPARE(f.db().scalar("SELECT DcrDate FROM PATIENT_DATA.." + table + " WHERE IDNum = ?", {idNum.trimmed()})
                         .toString(),
                     QString("2026-12-14 16:45:00"));
    }

    // The room check reads our room table: the vacant rooms of the demo with their rates.
    void validateRoom_data()
    {
        QTest::addColumn<QString>("roomID");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("station");
        QTest::newRow("vacant ward bed") << "W103" << true << "1500.00" << "2F";
        QTest::newRow("vacant semi-private") << "S202" << true << "2800.00" << "3F";
        QTest::newRow("typed with blanks") << " P303 " << true << "4500.00" << "4F";
        QTest::newRow("unknown") << "Q999" << false << "" << "";
    }
    void validateRoom()
    {
        QFETCH(QString, roomID);
        QFETCH(bool, found);
        QFETCH(QString, rate);
        QFETCH(QString, station);
        Fixture f;
        Calvento::clsPatientSearch &search = *f.app->PatientSearch;
        QCOMPARE(search.ValidateRoom(roomID), found);
        if (found) {
            // The room ID comes back trimmed, so " P303 " is stored as "P303".
            QCOMPARE(search.Room().RoomID, roomID.trimmed());
            QCOMPARE(search.Room().RoomRate, rate);
            QCOMPARE(search.Room().STATION.Description, station);
        }
    }
};

QTEST_MAIN(TestPatientSearch)
#include "tst_patientsearch.moc"
