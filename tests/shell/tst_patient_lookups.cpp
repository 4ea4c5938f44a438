/*
 * Table-driven tests of the shell patient lookups. Each data row names a lookup as text, and
 * boolLookup or textLookup maps that name to a lambda with the shared (AppState, arg1, arg2)
 * shape, dropping arg2 or adding a fixed argument where a lookup differs. prepare applies the
 * row's SQL and then reloads the hospital settings. A fresh Fixture for each row keeps those
 * changes from reaching other rows, and its recording UI lets each row check the messages shown.
 * Later tests cover NULL fields that raise db::DbError, the closed-account notice, and database
 * failures that are shown, logged to STATION..tbNurseErrLog or turned into CheckFailed.
 */
#include "components/Calvento/clsPatientSearch.h"
#include "shell/AppState.h"
#include "shell/PatientLookups.h"
#include "support/Fixture.h"

#include <QTest>

#include <functional>

using namespace testing_support;

namespace {

// Expected notice texts, compared exactly, including the blank after the first sentence of kClosed
// and the empty line before its second sentence.
const QString kNotification = QStringLiteral("Notification");
const QString kClosed = QStringLiteral("The patient's account has already been closed. ") + "\n\n" +
                        "If you have transactions to make, please notify the Billing staff immediately for further "
                        "instructions.";
const QString kConfined = QStringLiteral("Computer record shows that the patient is currently confined!");

// Runs the stored-data change of a row (statements separated by ";"), then reloads the
// department parameters, which some rows change.
void prepare(Fixture &f, const QString &setup)
{
    // Splitting on ';' with SkipEmptyParts makes an empty setup run nothing, which also means a
    // statement cannot hold ';' inside a literal.
    for (const QString &stmt : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        f.db().execute(stmt);
    // The settings are reloaded after the SQL so that rows which change STATION..tbNurseSetup,
    // such as "no regulated class configured", take effect before the lookup runs.
    f.app->LoadHospitalSettings();
}

using BoolLookup = std::function<bool(shell::AppState &, const QString &, const QString &)>;
using TextLookup = std::function<QString(shell::AppState &, const QString &, const QString &)>;

BoolLookup boolLookup(const QString &name)
{
    // The map is built once, on the first call. An unknown name yields an empty std::function,
    // which runBoolRow rejects with QVERIFY2 before calling it. HasNotAdministeredMeds always
    // receives a fixed 2 as its last argument.
    static const QMap<QString, BoolLookup> map = {
        {"IsDepartmentCleared", [](auto &a, auto &x, auto &y) { return shell::IsDepartmentCleared(a, x, y); }},
        {"IsNotOkeyKV", [](auto &a, auto &x, auto &) { return shell::IsNotOkeyKV(a, x); }},
        {"IsReceivableUpdate", [](auto &a, auto &x, auto &) { return shell::IsReceivableUpdate(a, x); }},
        {"GetPatientsMedFlag", [](auto &a, auto &x, auto &) { return shell::GetPatientsMedFlag(a, x); }},
        {"IsSeniorCitizen", [](auto &a, auto &x, auto &) { return shell::IsSeniorCitizen(a, x); }},
        {"HasDischargeNotice", [](auto &a, auto &x, auto &) { return shell::HasDischargeNotice(a, x); }},
        {"HasNotAdministeredMeds", [](auto &a, auto &x, auto &y) { return shell::HasNotAdministeredMeds(a, x, y, 2); }},
        {"IsKVPatientActive", [](auto &a, auto &x, auto &) { return shell::IsKVPatientActive(a, x); }},
        {"HasKVCharges", [](auto &a, auto &x, auto &y) { return shell::HasKVCharges(a, x, y); }},
        {"IsPatientConfined", [](auto &a, auto &x, auto &) { return shell::IsPatientConfined(a, x); }},
        {"CheckRegulatedDrug", [](auto &a, auto &x, auto &) { return shell::CheckRegulatedDrug(a, x); }},
        {"CheckS2License", [](auto &a, auto &x, auto &) { return shell::CheckS2License(a, x); }},
    };
    return map.value(name);
}

TextLookup textLookup(const QString &name)
{
    // The suffix after "/" is the patient type passed to GetPatientRateType. The "I " key passes
    // that type with a trailing blank to show it is not read as "O".
    static const QMap<QString, TextLookup> map = {
        {"GetOPDClassification", [](auto &a, auto &x, auto &) { return shell::GetOPDClassification(a, x); }},
        {"GetPatientRateType/O", [](auto &a, auto &x, auto &y) { return shell::GetPatientRateType(a, x, "O", y); }},
        {"GetPatientRateType/I", [](auto &a, auto &x, auto &y) { return shell::GetPatientRateType(a, x, "I", y); }},
        {"GetPatientRateType/I ", [](auto &a, auto &x, auto &y) { return shell::GetPatientRateType(a, x, "I ", y); }},
        {"GetAdmissionPackage", [](auto &a, auto &x, auto &y) { return shell::GetAdmissionPackage(a, x, y); }},
        {"GetPrecautions", [](auto &a, auto &x, auto &) { return shell::GetPrecautions(a, x); }},
        {"GetHospNum", [](auto &a, auto &x, auto &) { return shell::GetHospNum(a, x); }},
        {"GetKVCaseNumber", [](auto &a, auto &x, auto &) { return shell::GetKVCaseNumber(a, x); }},
    };
    return map.value(name);
}

// These columns are shared by the three boolean tables, and runBoolRow fetches them by these
// names.
void addBoolColumns()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("lookup");
    QTest::addColumn<QString>("arg1");
    QTest::addColumn<QString>("arg2");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<QString>("message"); // "" : no message
}

// This is the shared body of the boolean tests; QFETCH works here because it is called from the
// running data-driven slot. It checks the returned value, then checks that either no message was
// shown or exactly one was, with the expected text and the Notification title.
void runBoolRow()
{
    QFETCH(QString, setup);
    QFETCH(QString, lookup);
    QFETCH(QString, arg1);
    QFETCH(QString, arg2);
    QFETCH(bool, expected);
    QFETCH(QString, message);
    Fixture f;
    prepare(f, setup);
    const BoolLookup fn = boolLookup(lookup);
    QVERIFY2(fn, qPrintable(lookup));
    QCOMPARE(fn(*f.app, arg1, arg2), expected);
    if (message.isEmpty()) {
        QVERIFY(f.ui.messages.isEmpty());
    } else {
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(f.ui.last().text, message);
        QCOMPARE(f.ui.last().title, kNotification);
    }
}

} // namespace

class TestPatientLookups : public QObject {
    Q_OBJECT
private slots:
    // Clearance, cash basis, receivable update, patient's medicines, senior citizen, notices.
    void accountChecks_data()
    {
        addBoolColumns();
        QTest::newRow("cleared by the department") << "" << "IsDepartmentCleared" << "2026-001206" << "KV" << true << "";
        // Blanks around both the admission number and the department code are ignored.
        QTest::newRow("cleared, blanks around") << "" << "IsDepartmentCleared" << " 2026-001206 " << " KV " << true << "";
        // A clearance row without a date, or with an empty date as in the next row, does not count
        // as cleared.
        QTest::newRow("clearance without date") << "" << "IsDepartmentCleared" << "2026-001204" << "KV" << false << "";
        QTest::newRow("clearance with empty date")
            << "UPDATE STATION..tbNurseDischargeClearance SET ClearDate = '' WHERE IDNum = '2026-001204' AND DepartmentCode = 'LB'"
            << "IsDepartmentCleared" << "2026-001204" << "LB" << false << "";
        // Clearance is per department: 2026-001204 is cleared for LB but not for KV.
        QTest::newRow("another department cleared") << "" << "IsDepartmentCleared" << "2026-001204" << "LB" << true << "";
        QTest::newRow("no clearance") << "" << "IsDepartmentCleared" << "2026-001201" << "KV" << false << "";
        // A leading blank in the number is ignored.
        QTest::newRow("cash basis") << "" << "IsNotOkeyKV" << " 2026-001203" << "" << true << "";
        QTest::newRow("charge basis") << "" << "IsNotOkeyKV" << "2026-001201" << "" << false << "";
        // A NULL OkeyKV reads as cash basis, so IsNotOkeyKV answers true.
        QTest::newRow("cash basis, flag NULL")
            << "UPDATE PATIENT_DATA..tbPatient2 SET OkeyKV = NULL WHERE IDNum = '2026-001201'"
            << "IsNotOkeyKV" << "2026-001201" << "" << true << "";
        // A visit number answers false.
        QTest::newRow("visit is not an admission") << "" << "IsNotOkeyKV" << "2871B" << "" << false << "";
        QTest::newRow("billed, not invoiced") << "" << "IsReceivableUpdate" << "2026-001205" << "" << true << "";
        // Blanks around a visit number are trimmed, and an unknown number answers false rather
        // than raising.
        QTest::newRow("invoiced visit") << "" << "IsReceivableUpdate" << " 2873B " << "" << false << "";
        QTest::newRow("receivable, unknown") << "" << "IsReceivableUpdate" << "2026-999999" << "" << false << "";
        QTest::newRow("patient's medicines") << "" << "GetPatientsMedFlag" << "2026-001202" << "" << true << "";
        QTest::newRow("hospital medicines") << "" << "GetPatientsMedFlag" << "2026-001201" << "" << false << "";
        QTest::newRow("medicines, unknown") << "" << "GetPatientsMedFlag" << "2026-999999" << "" << false << "";
        QTest::newRow("senior, admission") << "" << "IsSeniorCitizen" << "2026-001201" << "" << true << "";
        // A trailing blank after the visit number still finds the visit.
        QTest::newRow("senior, visit") << "" << "IsSeniorCitizen" << "2872B " << "" << true << "";
        QTest::newRow("not senior, admission") << "" << "IsSeniorCitizen" << "2026-001202" << "" << false << "";
        QTest::newRow("not senior, visit") << "" << "IsSeniorCitizen" << "2871B" << "" << false << "";
        QTest::newRow("final notice") << "" << "HasDischargeNotice" << "2026-001204" << "" << true << "";
        QTest::newRow("preliminary notice") << "" << "HasDischargeNotice" << " 2026-001206" << "" << true << "";
        // A notice whose RecordStatus is 'C' no longer counts.
        QTest::newRow("cancelled notice")
            << "UPDATE STATION..tbNurseDischargeNotice SET RecordStatus = 'C' WHERE IDNum = '2026-001204'"
            << "HasDischargeNotice" << "2026-001204" << "" << false << "";
        QTest::newRow("no notice") << "" << "HasDischargeNotice" << "2026-001201" << "" << false << "";
        QTest::newRow("medicine not administered") << "" << "HasNotAdministeredMeds" << "2026-001201" << "D10004" << true << "";
        QTest::newRow("medicine administered") << "" << "HasNotAdministeredMeds" << "2026-001201" << "D10003" << false << "";
        // An empty item code asks whether any of the patient's medicines has not been
        // administered; a patient with no medicines at all answers false.
        QTest::newRow("any medicine not administered") << "" << "HasNotAdministeredMeds" << "2026-001201" << "" << true << "";
        QTest::newRow("no medicines") << "" << "HasNotAdministeredMeds" << "2026-001203" << "" << false << "";
    }
    void accountChecks() { runBoolRow(); }

    // Department registration and charges, confinement.
    void registration_data()
    {
        addBoolColumns();
        QTest::newRow("active registration") << "" << "IsKVPatientActive" << "000101" << "" << true << "";
        QTest::newRow("discharged from the department") << "" << "IsKVPatientActive" << "000105" << "" << false << "";
        QTest::newRow("revoked registration") << "" << "IsKVPatientActive" << "000104" << "" << false << "";
        QTest::newRow("never registered") << "" << "IsKVPatientActive" << "000102" << "" << false << "";
        // The hospital number is not trimmed here, and an apostrophe in it gives false without a
        // database error.
        QTest::newRow("hospital number is not trimmed") << "" << "IsKVPatientActive" << " 000101" << "" << false << "";
        QTest::newRow("apostrophe in the number") << "" << "IsKVPatientActive" << "000'101" << "" << false << "";
        QTest::newRow("active charges") << "" << "HasKVCharges" << "000101" << "2026-001201" << true << "";
        QTest::newRow("only revoked charges") << "" << "HasKVCharges" << "000103" << "2026-001203" << false << "";
        QTest::newRow("no charges") << "" << "HasKVCharges" << "000102" << "2026-001202" << false << "";
        // For a confined patient, IsPatientConfined shows kConfined as a Notification as well as
        // returning true.
        QTest::newRow("confined") << "" << "IsPatientConfined" << "000101" << "" << true << kConfined;
        QTest::newRow("every admission discharged") << "" << "IsPatientConfined" << "000105" << "" << false << "";
        // Inserting a second admission for 000105 with only an admission date makes that patient
        // confined again.
        QTest::newRow("one admission open of two")
            << "INSERT INTO PATIENT_DATA..tbPatient (IDNum, HospNum, AdmDate) VALUES ('2026-001300', '000105', "
               "'2026-12-13 08:00:00')"
            << "IsPatientConfined" << "000105" << "" << true << kConfined;
        // A patient with only visits is not confined and sees no notice.
        QTest::newRow("out-patient only") << "" << "IsPatientConfined" << "000107" << "" << false << "";
    }
    void registration() { runBoolRow(); }

    // The regulated-drug check of charging entry.
    void regulatedDrugs_data()
    {
        addBoolColumns();
        QTest::newRow("regulated drug") << "" << "CheckRegulatedDrug" << "D10001" << "" << true << "";
        QTest::newRow("prescription drug") << "" << "CheckRegulatedDrug" << "D10003" << "" << false << "";
        QTest::newRow("unclassified drug") << "" << "CheckRegulatedDrug" << "D10005" << "" << false << "";
        QTest::newRow("unknown item") << "" << "CheckRegulatedDrug" << "D99999" << "" << false << "";
        // When the configured regulated class is blank, no item is regulated, not even an item
        // that has no class of its own.
        QTest::newRow("no regulated class configured")
            << "UPDATE STATION..tbNurseSetup SET value = '' WHERE Field = 'RegulatedDrugsClassID'"
            << "CheckRegulatedDrug" << "D10001" << "" << false << "";
        QTest::newRow("no class configured, unclassified item")
            << "UPDATE STATION..tbNurseSetup SET value = '' WHERE Field = 'RegulatedDrugsClassID'"
            << "CheckRegulatedDrug" << "D10005" << "" << false << "";
        // The apostrophe is doubled only in the setup SQL; the lookup receives the plain code and
        // still finds the item.
        QTest::newRow("apostrophe in the item code")
            << "INSERT INTO INVENTORY..tbInvMaster (ItemID, Description, ItemClassificationID) "
               "VALUES ('D1''0009', 'NALBUPHINE 10MG/ML AMPULE', 'S2')"
            << "CheckRegulatedDrug" << "D1'0009" << "" << true << "";
        QTest::newRow("licensed doctor") << "" << "CheckS2License" << "1001" << "" << true << "";
        // A blank licence, or a NULL S2Number in the next row, means no licence.
        QTest::newRow("blank licence") << "" << "CheckS2License" << "1002" << "" << false << "";
        QTest::newRow("NULL licence")
            << "UPDATE BUILD_FILE..tbCoDoctor SET S2Number = NULL WHERE DoctorID = '1003'"
            << "CheckS2License" << "1003" << "" << false << "";
        QTest::newRow("unknown doctor") << "" << "CheckS2License" << "9999" << "" << false << "";
    }
    void regulatedDrugs() { runBoolRow(); }

    // Out-patient class, price letter, packages, precautions, hospital and department numbers.
    void textLookups_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("arg1");
        QTest::addColumn<QString>("arg2");
        QTest::addColumn<QString>("expected");
        QTest::newRow("OPD cash") << "" << "GetOPDClassification" << " 2871B " << "" << "A";
        QTest::newRow("OPD class C") << "" << "GetOPDClassification" << "2874B" << "" << "C";
        QTest::newRow("OPD class of an admission") << "" << "GetOPDClassification" << "2026-001201" << "" << "";
        // Without a rate row, both patient types get "A".
        QTest::newRow("rate, no row, in-patient") << "" << "GetPatientRateType/I" << "2026-999999" << "P301" << "A";
        QTest::newRow("rate, no row, out-patient") << "" << "GetPatientRateType/O" << "2026-999999B" << "OPD" << "A";
        QTest::newRow("rate, ordinary out-patient") << "" << "GetPatientRateType/O" << "2871B" << "OPD" << "A";
        // Blanks around the second argument are ignored.
        QTest::newRow("rate, ordinary in-patient") << "" << "GetPatientRateType/I" << "2026-001201" << " P301 " << "C";
        QTest::newRow("rate, type with a blank is not O") << "" << "GetPatientRateType/I " << "2026-001203" << "ICU1" << "E";
        // isSpecial values 1 and 9 give "F". Another value, such as 3, is not treated as special
        // and gives the ordinary letter.
        QTest::newRow("rate, special 1") << "" << "GetPatientRateType/I" << "2026-001204" << "S201" << "F";
        QTest::newRow("rate, special 9") << "" << "GetPatientRateType/O" << "2874B" << "OPD" << "F";
        QTest::newRow("rate, other special value")
            << "INSERT INTO PATIENT_DATA..tbPatientSpecialRate (IDNum, isSpecial) VALUES ('2872B', '3')"
            << "GetPatientRateType/O" << "2872B" << "P301" << "C";
        QTest::newRow("admission package") << "" << "GetAdmissionPackage" << "2026-001206" << "I"
                                           << "CARDIAC CATHETERIZATION PACKAGE";
        // Blanks around the number and the patient type are ignored.
        QTest::newRow("visit package") << "" << "GetAdmissionPackage" << " 2872B" << " O" << "PTCA WITH ONE STENT PACKAGE";
        QTest::newRow("executive package is not an admission package")
            << "" << "GetAdmissionPackage" << "2026-001202" << "I" << "";
        QTest::newRow("no package") << "" << "GetAdmissionPackage" << "2026-001201" << "I" << "";
        QTest::newRow("precautions, admission") << "" << "GetPrecautions" << "2026-001203" << "" << "CONTACT PRECAUTIONS (MRSA)";
        QTest::newRow("precautions, visit") << "" << "GetPrecautions" << "2871B" << "" << "LATEX ALLERGY";
        // A blank after the B makes GetPrecautions search admissions instead of visits, so nothing
        // is found. GetHospNum also keeps the blanks and finds nothing.
        QTest::newRow("precautions, blank after B reads admissions") << "" << "GetPrecautions" << "2871B " << "" << "";
        QTest::newRow("precautions NULL")
            << "UPDATE PATIENT_DATA..tbPatientHistory SET Precautions = NULL WHERE IDNum = '2026-001201'"
            << "GetPrecautions" << "2026-001201" << "" << "";
        QTest::newRow("no precautions") << "" << "GetPrecautions" << "2026-001202" << "" << "";
        QTest::newRow("hospital number, admission") << "" << "GetHospNum" << "2026-001204" << "" << "000104";
        QTest::newRow("hospital number, visit") << "" << "GetHospNum" << "2873B" << "" << "000109";
        QTest::newRow("hospital number, blanks kept in the look-up") << "" << "GetHospNum" << " 2873B " << "" << "";
        QTest::newRow("department number") << "" << "GetKVCaseNumber" << "2026-001203" << "" << "1002";
        // When there is no active department row, whether the patient was discharged or never
        // registered, the case number is the text " A U T O " with its blanks.
        QTest::newRow("department number, discharged") << "" << "GetKVCaseNumber" << "2026-001205" << "" << " A U T O ";
        QTest::newRow("department number, none") << "" << "GetKVCaseNumber" << "2026-001202" << "" << " A U T O ";
    }
    void textLookups()
    {
        QFETCH(QString, setup);
        QFETCH(QString, lookup);
        QFETCH(QString, arg1);
        QFETCH(QString, arg2);
        QFETCH(QString, expected);
        Fixture f;
        prepare(f, setup);
        const TextLookup fn = textLookup(lookup);
        QVERIFY2(fn, qPrintable(lookup));
        QCOMPARE(fn(*f.app, arg1, arg2), expected);
        // No text lookup shows a message for any of these rows, whether it finds a value or not.
        QVERIFY(f.ui.messages.isEmpty());
    }

    // Fields the client reads without a NULL guard stop the caller with an error.
    void nullFieldsRaise_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("arg1");
        QTest::newRow("OPD class NULL") << "UPDATE PATIENT_DATA..tbOutPatient SET OPDClass = NULL WHERE IDNum = '2871B'"
                                        << "GetOPDClassification" << "2871B";
        QTest::newRow("department number NULL")
            << "UPDATE CLINICAL_AREA..tbKVPatient SET CorvaneNum = NULL WHERE IDNum = '2026-001203'"
            << "GetKVCaseNumber" << "2026-001203";
    }
    // A NULL in OPDClass or CorvaneNum does not become an empty string; the lookup throws
    // db::DbError to its caller.
    void nullFieldsRaise()
    {
        QFETCH(QString, setup);
        QFETCH(QString, lookup);
        QFETCH(QString, arg1);
        Fixture f;
        prepare(f, setup);
        QVERIFY_THROWS_EXCEPTION(db::DbError, textLookup(lookup)(*f.app, arg1, QString()));
    }

    void accountClosed_data()
    {
        QTest::addColumn<QString>("patientType");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("setup"); // run after the patient search has loaded the patient
        QTest::addColumn<bool>("expected");
        QTest::newRow("billed admission") << "I" << "2026-001205" << "" << true;
        QTest::newRow("open admission") << "I" << "2026-001201" << "" << false;
        // The billing date is set only after the search has loaded the patient, yet the check
        // still sees it, so the check reads the database when it is called.
        QTest::newRow("billed after it was loaded")
            << "I" << "2026-001201" << "UPDATE PATIENT_DATA..tbPatient SET BillingDate = '2026-12-14 09:59:00' "
                                       "WHERE IDNum = '2026-001201'" << true;
        QTest::newRow("billed visit") << "O" << "2873B" << "" << true;
        QTest::newRow("open visit") << "O" << "2871B" << "" << false;
    }
    void accountClosed()
    {
        QFETCH(QString, patientType);
        QFETCH(QString, idNum);
        QFETCH(QString, setup);
        QFETCH(bool, expected);
        Fixture f;
        // The number asked about decides, whatever patient the patient search and PatientType hold.
        f.app->PatientType = patientType == "I" ? "O" : "I";
        // The search loads the admission whose answer is the opposite of the expected one.
        QVERIFY(f.app->PatientSearch->ValidateAdmission(expected ? "2026-001201" : "2026-001205"));
        prepare(f, setup);
        QCOMPARE(shell::IsAccountClosed(*f.app, idNum), expected);
        if (!expected) {
            QVERIFY(f.ui.messages.isEmpty());
            return;
        }
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(f.ui.last().text, kClosed);
        QCOMPARE(f.ui.last().title, kNotification);
        // Only a closed account shows the notice, and it uses the Exclamation icon.
        QCOMPARE(f.ui.last().icon, ui::Icon::Exclamation);
    }

    // A database failure of the checks: shown, logged where the check logs, and the checks that
    // guard a save stop it (CheckFailed) even when the error log cannot be written.
    void failures_data()
    {
        // Each row drops the comma-separated tables listed in drop, and dropping
        // STATION..tbNurseErrLog as well makes the log write fail. CheckRegulatedDrug and
        // HasNotAdministeredMeds raise CheckFailed, while CheckS2License returns false instead.
        // source names the ErrSource expected in the log and stays empty when the log table is
        // gone.
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("arg1");
        QTest::addColumn<QString>("drop"); // tables removed to make the database fail
        QTest::addColumn<bool>("raises");
        QTest::addColumn<QString>("source"); // error log source, "" : no row expected
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("icon");
        const QString it = "Please notify your IT department.";
        const int info = int(ui::Icon::Information);
        QTest::newRow("regulated drug") << "CheckRegulatedDrug" << "D10001" << "INVENTORY..tbInvMaster" << true
                                        << "CheckRegulatedDrug (fn)" << it << "Notification" << info;
        QTest::newRow("regulated drug, log fails too")
            << "CheckRegulatedDrug" << "D10001" << "INVENTORY..tbInvMaster,STATION..tbNurseErrLog" << true << ""
            << it << "Notification" << info;
        QTest::newRow("unadministered medicines") << "HasNotAdministeredMeds" << "2026-001201"
                                                  << "STATION..tbNursePatientMedicines" << true
                                                  << "HasNotAdministeredMeds (fn)" << it << "Notification" << info;
        QTest::newRow("doctor's licence") << "CheckS2License" << "1001" << "BUILD_FILE..tbCoDoctor" << false
                                          << "CheckS2License (fn)" << it << "Notification" << info;
        QTest::newRow("doctor's licence, log fails too")
            << "CheckS2License" << "1001" << "BUILD_FILE..tbCoDoctor,STATION..tbNurseErrLog" << false << "" << it
            << "Notification" << info;
    }
    void failures()
    {
        QFETCH(QString, lookup);
        QFETCH(QString, arg1);
        QFETCH(QString, drop);
        QFETCH(bool, raises);
        QFETCH(QString, source);
        QFETCH(QString, notice);
        QFETCH(QString, title);
        QFETCH(int, icon);
        Fixture f;
        // A user ID is set so that the UserID of the log row can be checked.
        f.app->ValidatedUserID = "SUP01";
        for (const QString &table : drop.split(','))
            f.db().execute("DROP TABLE " + table);
        bool threw = false;
        // answer starts as true, so a lookup that does not raise must actively return false.
        bool answer = true;
        try {
            answer = boolLookup(lookup)(*f.app, arg1, QString());
        } catch (const shell::CheckFailed &) {
            threw = true;
        }
        QCOMPARE(threw, raises);
        if (!raises)
            QCOMPARE(answer, false);
        // Each failure shows exactly one message, whether or not the log could be written.
        QCOMPARE(f.ui.messages.size(), 1);
        // The message ends with the notice after an empty line, following the database's own error
        // text.
        QVERIFY2(f.ui.last().text.endsWith("\n\n" + notice), qPrintable(f.ui.last().text));
        QVERIFY2(f.ui.last().text.contains("no such table") || f.ui.last().text.contains("does not exist"),
                 qPrintable(f.ui.last().text)); // the file's and the server's words
        QCOMPARE(f.ui.last().title, title);
        QCOMPARE(int(f.ui.last().icon), icon);
        if (source.isEmpty())
            return;
        // The log row carries the module name, the user, the database error, the check's own
        // ErrSource, and the fixture clock of 14 December 2026 at 10:00 written with milliseconds.
        // The second next() must fail, so the failure is logged only once.
        db::RowSet rs = f.db().query("SELECT ModuleName, UserID, ErrMessage, Transdate, ErrSource FROM STATION..tbNurseErrLog");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("ModuleName"), QString("Pemberlo"));
        QCOMPARE(rs.text("UserID"), QString("SUP01"));
        QCOMPARE(rs.text("ErrSource"), source);
        QVERIFY(rs.text("ErrMessage").contains("no such table") || rs.text("ErrMessage").contains("does not exist"));
        QCOMPARE(rs.text("Transdate"), QString("2026-12-14 10:00:00.000"));
        QVERIFY(!rs.next());
    }

    // GetPrecautions handles a failure differently from the checks: it returns an empty string,
    // shows a Critical Warning that asks to notify the EDP department, and writes nothing to the
    // error log.
    void precautionsFailureShowsWarning()
    {
        Fixture f;
        f.db().execute("DROP TABLE PATIENT_DATA..tbPatientHistory");
        QCOMPARE(shell::GetPrecautions(*f.app, "2026-001201"), QString());
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.last().text.endsWith("\n\nPlease notify the EDP department."));
        QCOMPARE(f.ui.last().title, QString("Warning"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Critical);
        QCOMPARE(f.db().scalar("SELECT count(*) FROM STATION..tbNurseErrLog").toInt(), 0);
    }
};

QTEST_MAIN(TestPatientLookups)
#include "tst_patient_lookups.moc"
