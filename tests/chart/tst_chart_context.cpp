// The chart context: what the patient load writes into the header, the program-wide values and
// the request controls, for admissions and out-patient visits, and that a second patient opened
// into the same chart leaves nothing of the first.

#include "chart/ChartTestSupport.h"
#include "components/Calvento/clsPatientSearch.h"
#include "ui/CheckList.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace testing_support;
using chart_testing::openChart;
using chart_testing::waitLoaded;

// Opens patients into the chart and checks what the load writes into the header boxes, the
// app-wide values, the caption and the request controls, and that a reload or a second patient
// leaves nothing behind.
class TestChartContext : public QObject {
    Q_OBJECT
private slots:
    // A charged in-patient admission: every header box, the app-wide admission values and the
    // caption with its VIP note.
    void inPatientHeader()
    {
        Fixture f;
        auto chart = openChart(f, "000101", "2026-001201");
        // The name is shown as surname, a space, a comma, then the given names.
        QCOMPARE(chart->txtPatient->text(), QString("AQUINO ,BENIGNO SIMEON"));
        QCOMPARE(chart->txtDateAdmitted->text(), QString("12/08/2026 09:15:00 AM"));
        QCOMPARE(chart->txtDateDischarged->text(), QString());
        // An admission not yet discharged leaves both the box and the app-wide discharge date
        // empty.
        QCOMPARE(f.app->DischargeDate, QString());
        QCOMPARE(f.app->AdmissionDate, QString("12/08/2026 09:15:00 AM"));
        QCOMPARE(chart->txtSex->text(), QString("M"));
        QCOMPARE(chart->txtStatus->text(), QString("Married"));
        QCOMPARE(chart->txtDob->text(), QString("02/08/1950"));
        QCOMPARE(chart->txtAge->text(), QString("76"));
        QCOMPARE(chart->txtRoom->text(), QString("P301"));
        QCOMPARE(f.app->RoomClassID, QString("C"));
        QCOMPARE(f.app->RoomRate, QString("4500.00"));
        QCOMPARE(chart->txtBloodType->text(), QString("O+"));
        QCOMPARE(chart->txtAdiet->text(), QString("LOW SALT, LOW FAT DIET"));
        QCOMPARE(chart->txtDiagnosis->text(), QString("CORONARY ARTERY DISEASE, STABLE ANGINA"));
        // The admission diagnosis box shows the same text as the diagnosis box.
        QCOMPARE(chart->txtADMDiagnosis->text(), chart->txtDiagnosis->text());
        QCOMPARE(chart->txtImpression->text(), QString("R/O TRIPLE VESSEL DISEASE"));
        QCOMPARE(chart->txtChiefComplaints->text(), QString("CHEST PAIN ON EXERTION"));
        QCOMPARE(chart->txtMannerOfAdmission->text(), QString("OPD REFERRAL"));
        QCOMPARE(chart->txtDoctor1->text(), QString("MENDOZA, CARLOS DIAZ"));
        QCOMPARE(chart->txtDoctor2->text(), QString("REYES, ANTONIO CRUZ"));
        QCOMPARE(chart->txtDoctor3->text(), QString("TAN, GRACE LIM"));
        QCOMPARE(f.app->AttendingDoctor, QString("1001"));
        // A personal account: the account number is the hospital number itself.
        QCOMPARE(chart->ChartAccountNumber(), QString("000101"));
        QVERIFY(f.app->PatientAddress.startsWith("12 Sampaguita St., Concepcion Uno"));
        QCOMPARE(f.app->Membership, QString("NHI"));
        QCOMPARE(f.app->AdmissionType, QString("REGULAR"));
        // The membership label keeps a leading space before the membership code.
        QCOMPARE(chart->lblPhilhealth[1]->text(), QString(" NHI"));
        QCOMPARE(chart->baseCaption(), QString("Clinical Procedure"));
        // The VIP note is added to the window title, not to the base caption.
        QVERIFY(chart->windowTitle().contains("( Patient is Tag As VIP PATIENT )"));
        delete chart;
    }

    void companyAccountAndDischargedAdmission()
    {
        Fixture f;
        // A discharged admission fills the discharge box and the app-wide discharge date with the
        // same text.
        auto chart = openChart(f, "000105", "2026-001205");
        QCOMPARE(chart->txtDateDischarged->text(), QString("12/12/2026 03:00:00 PM"));
        QCOMPARE(f.app->DischargeDate, QString("12/12/2026 03:00:00 PM"));
        // The first chart is deleted before the second opens, so the company account number comes
        // from a chart that never held another patient.
        delete chart;
        auto second = openChart(f, "000102", "2026-001202");
        // For a company account the chart account number is the company's code, not the hospital
        // number.
        QCOMPARE(second->ChartAccountNumber(), QString("C001"));
        delete second;
    }

    // The base caption is the package note when the admission or visit has a package and the
    // default caption otherwise.
    void packageCaption_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("base");
        QTest::newRow("no package") << "000103" << "2026-001203" << "Clinical Procedure";
        QTest::newRow("admission package") << "000106" << "2026-001206"
                                           << "Package Type : CARDIAC CATHETERIZATION PACKAGE";
        QTest::newRow("visit package") << "000108" << "2872B" << "Package Type : PTCA WITH ONE STENT PACKAGE";
    }
    // Checks the base caption, that the title starts with it, and that a reload leaves the title
    // unchanged instead of adding the notes a second time.
    void packageCaption()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, base);
        Fixture f;
        auto chart = openChart(f, hospNum, idNum);
        QCOMPARE(chart->baseCaption(), base);
        QVERIFY2(chart->windowTitle().startsWith(base), qPrintable(chart->windowTitle()));
        // A second load does not repeat the notes.
        const QString shown = chart->windowTitle();
        // F5 on the id box reloads the patient; waitLoaded waits for the load to finish before the
        // title is read again.
        QTest::keyClick(chart->txtId, Qt::Key_F5);
        QVERIFY(waitLoaded(*chart));
        QCOMPARE(chart->windowTitle(), shown);
        delete chart;
    }

    // An out-patient visit: the room shows as ER/OPD, and the room class, room id and rate come
    // from the visit rather than from a room.
    void outPatientVisit()
    {
        Fixture f;
        // The room id is set beforehand so the check below shows that the visit overwrites it with
        // OPD.
        f.app->RoomID = "P301";
        auto chart = openChart(f, "000107", "2871B");
        QCOMPARE(chart->txtPatient->text(), QString("GONZALES ,MANUEL OLIVEROS"));
        QCOMPARE(chart->txtRoom->text(), QString("ER/OPD"));
        QCOMPARE(f.app->RoomClassID, QString("A"));
        QCOMPARE(f.app->RoomID, QString("OPD"));
        // A visit has no room rate, so the app-wide rate is left empty.
        QCOMPARE(f.app->RoomRate, QString());
        QCOMPARE(chart->ChartAccountNumber(), QString("ER/OPD"));
        QCOMPARE(chart->txtDateAdmitted->text(), QString("12/14/2026"));
        QCOMPARE(chart->txtDoctor1->text(), QString("TAN, GRACE LIM"));
        QCOMPARE(chart->txtDoctor2->text(), QString("REYES, ANTONIO CRUZ"));
        QCOMPARE(f.app->AttendingDoctor, QString("1002"));
        QCOMPARE(chart->txtChiefComplaints->text(), QString("PALPITATIONS"));
        QCOMPARE(chart->txtMannerOfAdmission->text(), QString("WALK-IN"));
        QCOMPARE(chart->txtAge->text(), QString("59"));
        // Both save buttons are disabled for a visit.
        QVERIFY(!chart->cmdSaveNotes0->isEnabled());
        QVERIFY(!chart->cmdSaveVitalSign->isEnabled());
        delete chart;
    }

    // A visit whose master row says 0 or NULL is NON-PHIC, while a visit with no master row at all
    // shows WITH-PHIC, as the master value 1 does.
    void phicLabel_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("label");
        QTest::newRow("admission with membership") << "000102" << "2026-001202" << ""
                                                   << " PENSIONER/RETIREE-DEPENDENT";
        QTest::newRow("admission without membership row") << "000103" << "2026-001203" << "" << " NON-PHIC";
        QTest::newRow("visit, master Philhealth 1") << "000107" << "2871B" << "" << " WITH-PHIC";
        QTest::newRow("visit, master Philhealth 0")
            << "000107" << "2871B" << "UPDATE PATIENT_DATA..tbMaster2 SET Philhealth = '0' WHERE HospNum = '000107'"
            << " NON-PHIC";
        QTest::newRow("visit, master Philhealth NULL")
            << "000107" << "2871B" << "UPDATE PATIENT_DATA..tbMaster2 SET Philhealth = NULL WHERE HospNum = '000107'"
            << " NON-PHIC";
        QTest::newRow("visit without master row, no membership")
            << "000107" << "2871B" << "DELETE FROM PATIENT_DATA..tbMaster2 WHERE HospNum = '000107'"
            << " WITH-PHIC";
    }
    void phicLabel()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, sql);
        QFETCH(QString, label);
        Fixture f;
        // Here the SQL runs before openChart, so the load itself reads the changed master row.
        if (!sql.isEmpty())
            f.db().execute(sql);
        auto chart = openChart(f, hospNum, idNum);
        QCOMPARE(chart->lblPhilhealth[1]->text(), label);
        delete chart;
    }

    // Each row gives the enabled state of the laboratory, x-ray, pharmacy and other request
    // controls, and whether the clinical assessment button is shown.
    void cashBasisButtons_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("allowClinical");
        QTest::addColumn<bool>("lab");
        QTest::addColumn<bool>("xray");
        QTest::addColumn<bool>("pharmacy");
        QTest::addColumn<bool>("others");
        QTest::addColumn<bool>("clinicalShown");
        QTest::newRow("admission, all charged") << "000101" << "2026-001201" << false << true << true << true << true
                                                << false;
        QTest::newRow("laboratory on cash basis") << "000104" << "2026-001204" << false << false << true << true << true
                                                  << true;
        QTest::newRow("visit classed OPD cash") << "000107" << "2871B" << false << false << false << false
                                                << false << true;
        QTest::newRow("visit classed B") << "000108" << "2872B" << false << true << true << true << true << false;
        // With the hospital setting on, the clinical assessment button is shown even when the
        // admission is charged for laboratory.
        QTest::newRow("clinical assessment always allowed")
            << "000104" << "2026-001204" << true << true << true << true << true << true;
    }
    // Checks the request controls the load enables from the admission's cash-basis flags and the
    // hospital setting.
    void cashBasisButtons()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(bool, allowClinical);
        QFETCH(bool, lab);
        QFETCH(bool, xray);
        QFETCH(bool, pharmacy);
        QFETCH(bool, others);
        QFETCH(bool, clinicalShown);
        Fixture f;
        // The chart reads the hospital settings anew when it sets its request tab up.
        f.db().execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsAllowClinicalAssessmentWithoutValidation = ?",
                       {int(allowClinical)});
        // The setting is written before openChart so the request tab is set up from it.
        auto chart = openChart(f, hospNum, idNum);
        QCOMPARE(chart->lstListLaboratory->isEnabled(), lab);
        QCOMPARE(chart->cmdLabMore->isEnabled(), lab);
        QCOMPARE(chart->lstListXray->isEnabled(), xray);
        QCOMPARE(chart->cmdXrayMore->isEnabled(), xray);
        QCOMPARE(chart->cmdNextPatient[1]->isEnabled(), pharmacy);
        QCOMPARE(chart->lstListOthers->isEnabled(), others);
        // isVisibleTo(chart) is used because it answers relative to the chart, whether or not the
        // chart window itself is showing.
        QCOMPARE(chart->cmdNextPatient[9]->isVisibleTo(chart), clinicalShown);
        QCOMPARE(chart->cmdNextPatient[9]->text(), QString("Clinical Assessment"));
        delete chart;
    }

    // Each row opens a different second patient into the chart after the first admission has
    // loaded.
    void secondPatientReplacesTheFirst_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("patient");
        QTest::newRow("then a visit") << "000107" << "2871B" << "GONZALES ,MANUEL OLIVEROS";
        QTest::newRow("then an admission without membership") << "000103" << "2026-001203" << "CASTILLO ,ERNESTO GOMEZ";
        // An unknown admission leaves the patient box as a single space, the joining text with no
        // name around it.
        QTest::newRow("then an unknown admission") << "000199" << "2026-009999" << " ";
    }
    void secondPatientReplacesTheFirst()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QString, patient);
        Fixture f;
        auto chart = openChart(f, "000101", "2026-001201");
        QCOMPARE(chart->txtBloodType->text(), QString("O+"));
        QVERIFY(chart->tabSSTab1->isEnabled());
        // OpenPatient disables the tab at once; the tab stays disabled until the load has run.
        chart->OpenPatient(hospNum, idNum);
        QVERIFY(!chart->tabSSTab1->isEnabled());
        QVERIFY(waitLoaded(*chart));
        QCOMPARE(chart->txtPatient->text(), patient);
        QCOMPARE(chart->txtId->text(), idNum);
        QCOMPARE(chart->txtPno->text(), hospNum);
        // Nothing of AQUINO stays.
        const QList<QLineEdit *> boxes = chart->findChildren<QLineEdit *>();
        // Scans every line edit in the chart for a value of the first patient, naming the box in
        // the failure text.
        for (QLineEdit *box : boxes) {
            for (const QString &first : {QString("AQUINO"), QString("O+"), QString("LOW SALT"), QString("P301"),
                                         QString("STABLE ANGINA"), QString("12/08/2026"),
                                         QString("OPD REFERRAL")})
                QVERIFY2(!box->text().contains(first), qPrintable(box->objectName() + ": " + box->text()));
        }
        // The app-wide values and the title are checked as well, since they are kept outside the
        // boxes.
        QVERIFY(chart->ChartAccountNumber() != "000101");
        QVERIFY(!f.app->PatientAddress.contains("Sampaguita"));
        QVERIFY(f.app->Membership != "NHI");
        QVERIFY(!chart->windowTitle().contains("VIP"));
        QVERIFY(chart->lblPhilhealth[1]->text() != " NHI");
        delete chart;
    }

    // An opening reads each thing once: no statement runs twice with the same values.
    void anOpeningRunsNoStatementTwice_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::newRow("admission") << "000101" << "2026-001201";
        QTest::newRow("admission with a package") << "000104" << "2026-001204";
        QTest::newRow("out-patient visit") << "000107" << "2871B";
    }
    // Records every statement the opening runs, keyed by SQL text and parameter values, and fails
    // on any key seen twice.
    void anOpeningRunsNoStatementTwice()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        Fixture f;
        QStringList run, repeated;
        // A statement repeated with other parameters makes a different key, so only an exact
        // repeat is reported.
        f.db().setStatementObserver([&](const QString &sql, const db::Params &params) {
            QString key = sql;
            for (const QVariant &v : params)
                key += " | " + v.toString();
            if (run.contains(key))
                repeated << key;
            run << key;
        });
        auto chart = openChart(f, hospNum, idNum);
        // Removed before the checks, so later statements are not counted and the observer no
        // longer refers to the two local lists once they go out of scope.
        f.db().setStatementObserver({});
        QVERIFY(!run.isEmpty());
        QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join('\n')));
        // A non-empty patient name shows the opening really loaded the patient rather than running
        // nothing.
        QVERIFY(!chart->txtPatient->text().trimmed().isEmpty());
        delete chart;
    }

    // An admission the opening does not find takes none of the previous patient's cash basis.
    void unknownAdmissionKeepsNoCashBasisOfThePrevious()
    {
        // Opens an admission charged for laboratory on cash basis, then an unknown admission into
        // the same chart.
        Fixture f;
        auto chart = openChart(f, "000104", "2026-001204");
        QVERIFY(!chart->lstListLaboratory->isEnabled()); // laboratory on cash basis
        const bool shownFirst = chart->cmdNextPatient[9]->isVisibleTo(chart);
        QVERIFY(shownFirst);
        chart->OpenPatient("000199", "2026-009999");
        QVERIFY(waitLoaded(*chart));
        // A chart opened straight onto the unknown admission gives the expected state, so no value
        // needs to be written into the test.
        auto fresh = openChart(f, "000199", "2026-009999");
        QCOMPARE(chart->lstListLaboratory->isEnabled(), fresh->lstListLaboratory->isEnabled());
        QCOMPARE(chart->cmdNextPatient[9]->isVisibleTo(chart), fresh->cmdNextPatient[9]->isVisibleTo(fresh));
        delete fresh;
        delete chart;
    }

    // The patient master's members the chart and its dialogs read.
    void patientMasterMembers()
    {
        // Loads master, admission and room records through the shared search object and checks the
        // fields the chart and its dialogs read.
        Fixture f;
        Calvento::clsPatientSearch &search = *f.app->PatientSearch;
        QVERIFY(search.LoadPatient("000109"));
        const Calvento::PatientMasterInfo &m = search.PatientMaster();
        QCOMPARE(m.Nationality.Description, QString("FILIPINO"));
        QCOMPARE(m.Religion.Description, QString("ROMAN CATHOLIC"));
        QCOMPARE(m.BirthPlace, QString("MANILA"));
        // Names holding an apostrophe come back intact.
        QCOMPARE(m.Spouse.SpouseName, QString("O'BRIEN, MARY"));
        QCOMPARE(m.Father.FatherName, QString("O'BRIEN, SEAN"));
        QCOMPARE(m.Mother.MotherName, QString("QUINTO, LOURDES"));
        QCOMPARE(m.Account.AccountNumber, QString("000109"));
        // An unknown hospital number makes LoadPatient return false.
        QVERIFY(!search.LoadPatient("999999"));

        QVERIFY(search.ValidateAdmission("2026-001204"));
        // The laboratory flag is off for this admission while the x-ray flag is on.
        QVERIFY(!search.Admission().OkeyLab);
        QVERIFY(search.Admission().OkeyXray);
        QCOMPARE(search.Admission().Patient.Account.AccountNumber, QString("C002"));
        // A NULL flag counts as charged.
        f.db().execute("UPDATE PATIENT_DATA..tbPatient2 SET OkeyLab = NULL WHERE IDNum = '2026-001204'");
        // RefreshAdmission rereads the admission loaded before, so the changed flag shows up
        // without naming the admission again.
        QVERIFY(search.RefreshAdmission());
        QVERIFY(search.Admission().OkeyLab);

        // A room found returns true and fills its rate and station; an unknown room code returns
        // false.
        QVERIFY(search.ValidateRoom("ICU1"));
        QCOMPARE(search.Room().RoomRate, QString("9500.00"));
        QCOMPARE(search.Room().STATION.Description, QString("ICU"));
        QVERIFY(!search.ValidateRoom("NOPE"));
    }

    // Each row tries to discharge an admission; only a known admission with a readable date is
    // recorded.
    void dischargePatient_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("when");
        QTest::addColumn<bool>("recorded");
        QTest::newRow("an admission") << "2026-001201" << "12/14/2026 09:30:00 AM" << true;
        QTest::newRow("unknown admission") << "2026-009999" << "12/14/2026 09:30:00 AM" << false;
        // A date that cannot be read records nothing: the discharge date stays empty and no
        // discharge row is added.
        QTest::newRow("unreadable date") << "2026-001201" << "yesterday" << false;
    }
    void dischargePatient()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, when);
        QFETCH(bool, recorded);
        Fixture f;
        Calvento::clsPatientSearch &search = *f.app->PatientSearch;
        // An admission is loaded first, so the check at the end can see that the search's own
        // admission takes the new discharge date.
        QVERIFY(search.ValidateAdmission("2026-001201"));
        QCOMPARE(search.DischargePatient(idNum, when, "REC", "HOME", "ADMIN", "P301", "1001"), recorded);
        // The discharge date is always read from the known admission, so the failing rows also
        // show that nothing was written to it.
        const QVariant dcr =
            f.db().scalar("SELECT DcrDate FROM PATIENT_DATA..tbPatient WHERE IDNum = '2026-001201'");
        // A date given as month, day, year with a twelve-hour time is stored in year-month-day
        // form with a 24-hour time.
        QCOMPARE(dcr.toString(), recorded ? QString("2026-12-14 09:30:00") : QString());
        // One discharge row after a success, none after a refusal.
        QCOMPARE(f.db().scalar("SELECT count(*) FROM PATIENT_DATA..tbPatientDischarge").toInt(), recorded ? 1 : 0);
        if (recorded)
            QCOMPARE(search.Admission().DischargeDate, QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    }
};

// Creates the application object and runs every private slot above, each data-driven slot once per
// row.
QTEST_MAIN(TestChartContext)
#include "tst_chart_context.moc"
