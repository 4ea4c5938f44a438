// Demo data behind the patient, account, exam and request look-ups: examinations of the
// laboratory, x-ray and ultrasound, specimens, a laboratory profile, packages, drugs (two of
// them regulated), department registrations and charges, requests between stations, discharge
// notices and clearances, precautions and special rates. Reuses the demo patients.

#include "db/Database.h"
#include "db/demo/DemoData.h"

#include <QVariant>

#include <initializer_list>

namespace db {

namespace {

// nullptr stores NULL; "" stores the empty text.
constexpr const char *kNull = nullptr;
// Turns a cell into a bound value. Text is read as UTF-8 into a QString, and a null pointer
// becomes a default QVariant, which carries no value.
QVariant v(const char *s) { return s ? QVariant(QString::fromUtf8(s)) : QVariant(); }

// Runs sql once per row, binding the row's cells in order to the ? placeholders, so each row must
// have exactly as many cells as the statement has placeholders. Every cell is text or null, so
// numeric columns such as Quantity and Amount are bound as strings like "45000".
void insertRows(Database &d, const QString &sql, std::initializer_list<std::initializer_list<const char *>> rows)
{
    for (const auto &row : rows) {
        // A new Params is built for each row, so no value from the previous row is bound again.
        Params params;
        for (const char *cell : row)
            params << v(cell);
        d.execute(sql, params);
    }
}

// The bedside procedures L011 (MaxQty 8) and L013 (MaxQty 6) set Isprocedure and Openquantity to
// "1". Every other exam uses "0", "0" and MaxQty "1". The section codes match those that
// DemoLabResults.cpp inserts into tbCoLabSection.
void seedExams(Database &d)
{
    // Stat: "Y" always stat, "N" never, "" by weekday and hour.
    insertRows(d, QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, Description, LabSectionID, Stat, "
                                 "Isprocedure, Openquantity, MaxQty) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {{"L001", "COMPLETE BLOOD COUNT (CBC)", "HEM", "", "0", "0", "1"},
                {"L002", "PROTHROMBIN TIME (PT)", "COA", "Y", "0", "0", "1"},
                {"L003", "LIPID PROFILE", "CHE", "N", "0", "0", "1"},
                {"L004", "TOTAL CHOLESTEROL", "CHE", "", "0", "0", "1"},
                {"L005", "TRIGLYCERIDES", "CHE", "", "0", "0", "1"},
                {"L006", "HDL CHOLESTEROL", "CHE", "", "0", "0", "1"},
                {"L007", "LDL CHOLESTEROL", "CHE", "", "0", "0", "1"},
                {"L008", "TROPONIN I", "IMM", "Y", "0", "0", "1"},
                {"L009", "CULTURE AND SENSITIVITY", "MIC", "", "0", "0", "1"},
                {"L010", "CREATININE", "CHE", "", "0", "0", "1"},
                {"L011", "CAPILLARY BLOOD GLUCOSE (CBG)", "CHE", "", "1", "1", "8"},
                {"L012", "BLEEDING TIME", "HEM", "", "0", "0", "1"},
                {"L013", "ACTIVATED CLOTTING TIME (ACT)", "COA", "", "1", "1", "6"}});
    // X-ray exams use the same three flag columns. Only X003 is a procedure, with MaxQty 3.
    insertRows(d, QStringLiteral("INSERT INTO BUILD_FILE..tbCoXrayExam (XrayExamID, Description, SectionID, "
                                 "Isprocedure, Openquantity, MaxQty) VALUES (?, ?, ?, ?, ?, ?)"),
               {{"X001", "CHEST PA", "GEN", "0", "0", "1"},
                {"X002", "CHEST AP PORTABLE", "GEN", "0", "0", "1"},
                {"X003", "C-ARM FLUOROSCOPY (PER HOUR)", "FLU", "1", "1", "3"}});
    // Ultrasound exams work the same way: U003 is the procedure, with MaxQty 2.
    insertRows(d, QStringLiteral("INSERT INTO BUILD_FILE..tbCoUltraExam (UltraExamID, Description, SectionID, "
                                 "Isprocedure, Openquantity, MaxQty) VALUES (?, ?, ?, ?, ?, ?)"),
               {{"U001", "2D ECHO WITH DOPPLER", "ECH", "0", "0", "1"},
                {"U002", "WHOLE ABDOMEN ULTRASOUND", "GEN", "0", "0", "1"},
                {"U003", "CAROTID DUPLEX SCAN", "VAS", "1", "1", "2"}});
    // Specimen IDs are bound as the strings "1" to "6", the same strings that the exam-specimen
    // links below use.
    insertRows(d, QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabSpecimen (SpecimenID, Description) VALUES (?, ?)"),
               {{"1", "WHOLE BLOOD (EDTA)"}, {"2", "CITRATED BLOOD"}, {"3", "SERUM"}, {"4", "URINE"},
                {"5", "SPUTUM"}, {"6", "CAPILLARY BLOOD"}});
    // Bleeding time is done at the bedside: no specimen. Culture has several.
    insertRows(d, QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabExamSpecimen (LabExamID, SpecimenID) VALUES (?, ?)"),
               {{"L001", "1"}, {"L002", "2"}, {"L003", "3"}, {"L004", "3"}, {"L005", "3"}, {"L006", "3"},
                {"L007", "3"}, {"L008", "3"}, {"L009", "1"}, {"L009", "4"}, {"L009", "5"}, {"L010", "3"},
                {"L011", "6"}, {"L013", "1"}});
    // L003 is both an exam row (the lipid profile, Stat "N") and the profile ID here, grouping
    // L004 to L007. Each member of the profile is a separate row.
    insertRows(d, QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabProfile (ProfileID, LabExamID) VALUES (?, ?)"),
               {{"L003", "L004"}, {"L003", "L005"}, {"L003", "L006"}, {"L003", "L007"}});
    // The department's own items that open a result form when charged; of the packages, the
    // coronary angiogram package has one, the PTCA package none.
    insertRows(d, QStringLiteral("INSERT INTO STATION..tbKVExamFormTypes (ItemID, FormType) VALUES (?, ?)"),
               {{"KV001", "ANGIOGRAM"}, {"KV002", "ANGIOGRAM"}, {"KV008", "ANGIOGRAM"}});
}

// Packages are spread over three tables: ACP1 and ACP2 as admission packages, EXC1 as an executive
// package, and rate rows for ACP1 and ACP2 in the inventory. EXC1 gets no rate row.
void seedPackagesAndDrugs(Database &d)
{
    insertRows(d, QStringLiteral("INSERT INTO BUILD_FILE..tbCoAdmPackage (PackageID, Package) VALUES (?, ?)"),
               {{"ACP1", "CARDIAC CATHETERIZATION PACKAGE"}, {"ACP2", "PTCA WITH ONE STENT PACKAGE"}});
    insertRows(d, QStringLiteral("INSERT INTO BUILD_FILE..tbExecPackageCode (PackageID, Description) VALUES (?, ?)"),
               {{"EXC1", "EXECUTIVE CARDIAC CHECK-UP"}});
    // Executed directly rather than through insertRows, so the five rates go in as doubles instead
    // of text. RateA through RateE rise, from 85000 to 112000 for ACP1.
    d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvPackage (PackageID, Description, RateA, RateB, RateC, RateD, "
                             "RateE) VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {QStringLiteral("ACP1"), QStringLiteral("CARDIAC CATHETERIZATION PACKAGE"), 85000.0, 92000.0, 98500.0,
               105000.0, 112000.0});
    d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvPackage (PackageID, Description, RateA, RateB, RateC, RateD, "
                             "RateE) VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {QStringLiteral("ACP2"), QStringLiteral("PTCA WITH ONE STENT PACKAGE"), 245000.0, 252000.0, 260000.0,
               275000.0, 290000.0});
    // Classification "S2" is the department parameter RegulatedDrugsClassID.
    insertRows(d, QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, Description, ItemClassificationID) "
                                 "VALUES (?, ?, ?)"),
               {{"D10001", "MORPHINE SULFATE 10MG/ML 1ML AMPULE", "S2"},
                {"D10002", "MIDAZOLAM 5MG/ML 3ML AMPULE", "S2"},
                {"D10003", "HEPARIN SODIUM 5,000 IU/ML 5ML VIAL", "RX"},
                {"D10004", "CLOPIDOGREL 75MG TABLET", "RX"},
                {"D10005", "ISOSORBIDE DINITRATE 5MG SL TABLET", ""}});
}

// Runs UPDATEs against existing demo admissions and out-patient visits. An UPDATE whose IDNum
// matches no row changes nothing, so the demo patients must already be in place.
void seedPatientFacts(Database &d)
{
    // Packages, VIP tag and patient's own medicines on the admissions.
    d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET VIP = 1 WHERE IDNum = '2026-001201'"));
    // Admission 2026-001202 gets the executive package EXC1, the own-medicines flag, and values
    // for transplantID and dialysisID.
    d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET PackageID = 'EXC1', PatientsMed = 1, "
                             "transplantID = '1', dialysisID = '2' WHERE IDNum = '2026-001202'"));
    // Admission 2026-001206 gets the cardiac catheterization package ACP1.
    d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET PackageID = 'ACP1' WHERE IDNum = '2026-001206'"));
    // Out-patient visit 2872B gets the PTCA package, which matches the elective PTCA complaint in
    // its history below.
    d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET PackageID = 'ACP2' WHERE IDNum = '2872B'"));
    // A billed and invoiced out-patient visit (no late charges any more).
    d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbOutPatient SET DcrDate = '2026-12-13 18:00:00', "
                             "BillingDate = '2026-12-13 18:30:00' WHERE IDNum = '2873B'"));
    // This invoice row belongs with the billing update of 2873B above.
    insertRows(d, QStringLiteral("INSERT INTO BILLING..tbBillInvoice (IDNum, InvoiceNum, InvoiceDate) VALUES (?, ?, ?)"),
               {{"2873B", "INV-0045521", "2026-12-13 18:45:00"}});
    // Special rate: a hospital employee's dependant and a charity visit.
    insertRows(d, QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientSpecialRate (IDNum, isSpecial) VALUES (?, ?)"),
               {{"2026-001204", "1"}, {"2874B", "9"}});
    // Admission 2026-001204 gets the empty text as its precautions, not NULL.
    insertRows(d, QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientHistory (IDNum, ChiefComplaints, Precautions) "
                                 "VALUES (?, ?, ?)"),
               {{"2026-001201", "CHEST PAIN ON EXERTION", "ALLERGIC TO IODINATED CONTRAST - PREMEDICATE. FALL RISK."},
                {"2026-001203", "ACUTE ST-ELEVATION MI", "CONTACT PRECAUTIONS (MRSA)"},
                {"2026-001204", "UNSTABLE ANGINA", ""}});
    insertRows(d, QStringLiteral("INSERT INTO PATIENT_DATA..tbOutpatientHistory (IDNum, ChiefComplaints, Precautions) "
                                 "VALUES (?, ?, ?)"),
               {{"2871B", "PALPITATIONS", "LATEX ALLERGY"}, {"2872B", "FOR ELECTIVE PTCA", ""}});
    // Prescriptions of 2026-001201 for the clopidogrel and heparin items from
    // seedPackagesAndDrugs. Clopidogrel has quantity 2 with 1 administered; heparin has 1 and 1.
    insertRows(d, QStringLiteral("INSERT INTO STATION..tbNursePatientMedicines (IDNum, ItemID, RequestNum, Quantity, "
                                 "Administered) VALUES (?, ?, ?, ?, ?)"),
               {{"2026-001201", "D10004", "PH-0009871", "2", "1"}, {"2026-001201", "D10003", "PH-0009872", "1", "1"}});
}

// The date and user columns follow the status. The "D" row has DateDischarged and DischargedBy,
// the "R" row has RevokedBy and DateRevoked, and the "X" rows leave all four NULL. The account
// number of 2026-001204 (C002) differs from its hospital number, and 2871B is the only out-patient
// ("O") registration.
void seedDepartment(Database &d)
{
    // Department registrations: active, discharged and revoked.
    insertRows(d, QStringLiteral("INSERT INTO CLINICAL_AREA..tbKVPatient (CorvaneNum, HospNum, IDNum, AccountNum, "
                                 "DoctorID, PatientType, RecordStatus, DateRegistered, RegisteredBy, DateDischarged, "
                                 "DischargedBy, RevokedBy, DateRevoked) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {{"1000", "000105", "2026-001205", "000105", "1005", "I", "D", "2026-12-02 08:00:00", "ADMIN",
                 "2026-12-12 14:00:00", "ADMIN", kNull, kNull},
                {"1001", "000101", "2026-001201", "000101", "1001", "I", "X", "2026-12-08 10:30:00", "ADMIN", kNull, kNull,
                 kNull, kNull},
                {"1002", "000103", "2026-001203", "000103", "1001", "I", "X", "2026-12-10 08:00:00", "NURSE1", kNull, kNull,
                 kNull, kNull},
                {"1003", "000104", "2026-001204", "C002", "1003", "I", "R", "2026-12-12 09:00:00", "NURSE1", kNull, kNull,
                 "SUP01", "2026-12-12 09:20:00"},
                {"1004", "000107", "2871B", "000107", "1002", "O", "X", "2026-12-14 08:30:00", "ADMIN", kNull, kNull,
                 kNull, kNull}});
    // Department charges: KV-0000123 has status "X" and KV-0000124 has "R". PackageID is the empty
    // text rather than NULL.
    insertRows(d, QStringLiteral("INSERT INTO CLINICAL_AREA..tbCorvaneLogbook (IDNum, HospNum, RefNum, RevenueID, "
                                 "ItemID, Description, Quantity, Amount, PackageID, RecordStatus, TransDate, UserID) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {{"2026-001201", "000101", "KV-0000123", "KV", "KV001", "CORONARY ANGIOGRAM", "1", "45000", "", "X",
                 "2026-12-09 13:00:00", "ADMIN"},
                {"2026-001203", "000103", "KV-0000124", "KV", "KV001", "CORONARY ANGIOGRAM", "1", "45000", "", "R",
                 "2026-12-10 11:00:00", "ADMIN"}});
    // Department requests are linked to charges through RefNum. KVR-0000311 points to charge
    // KV-0000123, has status "D" and has a result date. KVR-0000312, for out-patient 2871B, has
    // status "X" and a NULL ResultDate.
    insertRows(d, QStringLiteral("INSERT INTO CLINICAL_AREA..tbCorvaneMaster (RequestNum, RefNum, IDNum, HospNum, "
                                 "ItemID, RequestStatus, RequestDate, ResultDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {{"KVR-0000311", "KV-0000123", "2026-001201", "000101", "KV001", "D", "2026-12-09 13:00:00",
                 "2026-12-10 09:00:00"},
                {"KVR-0000312", "KV-0000125", "2871B", "000107", "KV001", "X", "2026-12-14 09:00:00", kNull}});
}

// RecordStatus takes four values across these rows: "", "X", "R" and NULL. ProcessBy and
// ProcessDate are filled only on the "X" rows, and RevokeBy and RevokeDate only on the "R" row.
// The last cell is Stat.
void seedRequests(Database &d)
{
    // Requests between stations. KV is this department; 4F, 2F and CCU are wards.
    insertRows(d, QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, "
                                 "ItemID, Description, Quantity, Amount, StationID, DoctorID, RequestDate, RequestBy, "
                                 "RecordStatus, ProcessBy, ProcessDate, RevokeBy, RevokeDate, Stat) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {// sent by the department, still pending at the laboratory
                {"LB-0051201", "2026-001201", "000101", "LB", "L001", "COMPLETE BLOOD COUNT (CBC)", "1", "450", "KV",
                 "1001", "2026-12-14 07:45:00", "NURSE1", "", kNull, kNull, kNull, kNull, "N"},
                // processed by the laboratory today
                {"LB-0051202", "2026-001201", "000101", "LB", "L010", "CREATININE", "1", "380", "KV", "1001",
                 "2026-12-14 07:45:00", "NURSE1", "X", "LAB01", "2026-12-14 09:30:00", kNull, kNull, "N"},
                // processed yesterday: may be requested again without a question
                {"LB-0051150", "2026-001201", "000101", "LB", "L008", "TROPONIN I", "1", "1850", "KV", "1001",
                 "2026-12-13 06:10:00", "NURSE1", "X", "LAB01", "2026-12-13 07:00:00", kNull, kNull, "Y"},
                // revoked by the department
                {"XR-0020331", "2026-001203", "000103", "XR", "X002", "CHEST AP PORTABLE", "1", "650", "KV", "1001",
                 "2026-12-13 15:00:00", "NURSE1", "R", kNull, kNull, "SUP01", "2026-12-13 15:20:00", "N"},
                // a ward's request to the laboratory
                {"LB-0051188", "2026-001202", "000102", "LB", "L001", "COMPLETE BLOOD COUNT (CBC)", "1", "450", "2F",
                 "1002", "2026-12-14 06:00:00", "NURSE2F", "", kNull, kNull, kNull, kNull, "N"},
                // wards asking the department: pending
                {"KV-0007701", "2026-001206", "000106", "KV", "KV001", "CORONARY ANGIOGRAM", "1", "45000", "CCU",
                 "1001", "2026-12-14 08:15:00", "NURSECCU", "", kNull, kNull, kNull, kNull, "N"},
                // the hospital's older stations leave the status NULL
                {"KV-0007702", "2026-001204", "000104", "KV", "KV002", "PTCA", "1", "180000", "3F", "1003",
                 "2026-12-14 09:10:00", "NURSE3F", kNull, kNull, kNull, kNull, kNull, "N"}});

    // Discharge notices and the departments' clearances.
    insertRows(d, QStringLiteral("INSERT INTO STATION..tbNurseDischargeNotice (IDNum, HospNum, RoomID, RecordStatus, "
                                 "NoticeDate, OrderedDate, DischargeNurse, Remarks) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               {{"2026-001204", "000104", "S201", "F", "2026-12-14 08:00:00", "2026-12-14 07:30:00",
                 "ABAD, LIZA M.", "MAY GO HOME TODAY. FOLLOW UP AFTER ONE WEEK."},
                {"2026-001206", "000106", "CCU2", "P", "2026-12-14 09:00:00", "2026-12-14 08:40:00",
                 "CRUZ, ANNA B.", "FOR DISCHARGE TOMORROW."}});
    // Admission 2026-001204 has a dated laboratory clearance, but its KV row has NULL date, user
    // and remarks. The KV row of 2026-001206 carries a clear date.
    insertRows(d, QStringLiteral("INSERT INTO STATION..tbNurseDischargeClearance (IDNum, DepartmentCode, ClearDate, "
                                 "UserID, ClearRemarks) VALUES (?, ?, ?, ?, ?)"),
               {{"2026-001204", "LB", "2026-12-14 08:20:00", "LAB01", "NO PENDING"},
                {"2026-001204", "KV", kNull, kNull, kNull},
                {"2026-001206", "KV", "2026-12-14 09:15:00", "ADMIN", "CLEARED"}});
}

} // namespace

// Runs the five groups in sequence. seedPatientFacts only updates rows that the demo patients
// already have, and it adds medicine rows for drugs that seedPackagesAndDrugs inserted just
// before.
void seedDemoLookups(Database &d)
{
    seedExams(d);
    seedPackagesAndDrugs(d);
    seedPatientFacts(d);
    seedDepartment(d);
    seedRequests(d);
}

} // namespace db
