// Demo data of the examinations already done for Mrs. Fernandez (000106, admission 2026-001206,
// room CCU2): laboratory examinations the department requested and the laboratory charged on two
// slips (6981: three routine ones, on 12/12; 6994: two STAT ones, on 12/13, the patient then on
// pre-dialysis), with their log-book rows and bill lines, and an x-ray and an ultrasound with
// their written interpretations.
#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

// Writes five laboratory exams as three rows each (request, log book, bill line), then two imaging
// requests with their written results. Every row uses the same admission and hospital number.
void seedDemoPostedExams(Database &d)
{
    // One laboratory exam as C strings: `stat` holds "Y" or "N" and `dialysis` holds "1" or "0" as
    // text, the way the columns take them. `slip` groups exams under one charge slip (6981 has
    // three, 6994 has two), and `amount` goes unchanged into all three rows.
    struct Exam {
        const char *request, *slip, *code, *description, *section, *specimen, *stat, *dialysis, *requested,
            *processed;
        double amount;
    };
    const Exam exams[] = {
        {"LB-0041201", "6981", "L001", "COMPLETE BLOOD COUNT (CBC)", "HEM", "1", "N", "0", "2026-12-12 06:30:00",
         "2026-12-12 08:10:00", 450},
        {"LB-0041202", "6981", "L010", "CREATININE", "CHE", "3", "N", "0", "2026-12-12 06:30:00",
         "2026-12-12 09:05:00", 380},
        {"LB-0041203", "6981", "L004", "TOTAL CHOLESTEROL", "CHE", "3", "N", "0", "2026-12-12 06:30:00",
         "2026-12-12 09:05:00", 420},
        {"LB-0041301", "6994", "L008", "TROPONIN I", "IMM", "3", "Y", "1", "2026-12-13 14:10:00",
         "2026-12-13 14:55:00", 1850},
        {"LB-0041302", "6994", "L002", "PROTHROMBIN TIME (PT)", "COA", "2", "Y", "1", "2026-12-13 14:10:00",
         "2026-12-13 15:20:00", 520},
    };
    // The three inserts for each exam share its request number. The communication row has the
    // processing data and the slip as ReferenceNum, the log-book row has section, specimen and the
    // dialysis flag, and the debit bill line uses the request number as Refnum and the request
    // time as TransDate.
    for (const Exam &e : exams) {
        // Converted once before the inserts because request, code and requested are each bound
        // into all three statements.
        const QString request = QString::fromLatin1(e.request), code = QString::fromLatin1(e.code);
        const QString description = QString::fromLatin1(e.description), stat = QString::fromLatin1(e.stat);
        const QString requested = QString::fromLatin1(e.requested);
        // Placeholders bind in list order: RequestNum, ItemID, Description, Amount, RequestDate,
        // ProcessDate, Stat, ReferenceNum. For the first exam this gives ReferenceNum "6981" and
        // Amount 450.
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, "
                                 "ItemID, Description, Quantity, Amount, StationID, DoctorID, RequestDate, RequestBy, "
                                 "RecordStatus, ProcessBy, ProcessDate, Stat, ReferenceNum) VALUES (?, '2026-001206', "
                                 "'000106', 'LB', ?, ?, 1, ?, 'KV', '1001', ?, 'NURSE1', 'X', 'LAB01', ?, ?, ?)"),
                  {request, code, description, e.amount, requested, QString::fromLatin1(e.processed), stat,
                   QString::fromLatin1(e.slip)});
        // Only this row gets the section, specimen and dialysis values. TransplantID is fixed at
        // '0', and Remarks and Reason are empty strings rather than NULL.
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseLogBook (RequestNum, HospNum, IDNum, PatientType, ItemID, "
                                 "Amount, Quantity, SectionID, TransDate, RevenueID, DoctorID, UserID, Remarks, "
                                 "Description, StationID, Stat, SpecimenID, TransplantID, DialysisID, AMPickUp, "
                                 "DoctorName, PortableMachine, Reason) VALUES (?, '000106', '2026-001206', 'I', ?, ?, 1, "
                                 "?, ?, 'LB', '1001', 'NURSE1', '', ?, 'KV', ?, ?, '0', ?, 0, 'REYES, ANTONIO', 0, '')"),
                  {request, code, e.amount, QString::fromLatin1(e.section), requested, description, stat,
                   QString::fromLatin1(e.specimen), QString::fromLatin1(e.dialysis)});
        // DrCr 'D' makes each line a debit, and Quantity is fixed at 1, so Amount is the line's
        // total.
        d.execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, "
                                 "Quantity, Refnum, Amount, UserID) VALUES ('2026-001206', ?, 'LB', 'D', ?, 1, ?, ?, "
                                 "'NURSE1')"),
                  {requested, code, request, e.amount});
    }

    // Both requests go in one multi-row insert, and both already have a ResultDate and
    // radiologist. The Kind '1' row pairs with the tbXRResult row below and the Kind '2' row with
    // tbUlResult, joined by RequestNum.
    d.execute(QStringLiteral("INSERT INTO RADIOLOGY..tbRadioExam (RequestNum, Kind, IDNum, HospNum, ItemCode, Description, "
                             "RequestDate, ResultDate, RadiologistID) VALUES "
                             "('XR-0041401', '1', '2026-001206', '000106', 'X002', 'CHEST AP PORTABLE', "
                             "'2026-12-12 07:00:00', '2026-12-12 10:30:00', '2001'), "
                             "('US-0041401', '2', '2026-001206', '000106', 'U001', '2D ECHO WITH DOPPLER', "
                             "'2026-12-13 09:00:00', '2026-12-13 13:45:00', '1002')"));
    // The interpretation's lines are separated by CRLF inside the stored text. RequestNum matches
    // the first tbRadioExam row above.
    d.execute(QStringLiteral("INSERT INTO RADIOLOGY..tbXRResult (RequestNum, ItemCode, Interpretation, XrayNum, TelNum, "
                             "ControlNum, Radiologist2, Remarks, RadCode) VALUES (?, 'X002', ?, 'F-26-1219', '555-0142', "
                             "'C-0488', 'DR. LUISA TAN', '', 'R2001')"),
              {QStringLiteral("XR-0041401"),
               QStringLiteral("Cardiomegaly with pulmonary venous congestion.\r\nBlunting of the left costophrenic "
                              "angle: small pleural effusion.\r\nEndotracheal tube and central line in place.")});
    // Same column list as the x-ray result but for the ultrasound request, with its own item code,
    // XrayNum, ControlNum and RadCode.
    d.execute(QStringLiteral("INSERT INTO RADIOLOGY..tbUlResult (RequestNum, ItemCode, Interpretation, XrayNum, TelNum, "
                             "ControlNum, Radiologist2, Remarks, RadCode) VALUES (?, 'U001', ?, 'U-26-0322', '555-0142', "
                             "'C-0491', 'DR. LUISA TAN', '', 'R1002')"),
              {QStringLiteral("US-0041401"),
               QStringLiteral("Dilated left ventricle with global hypokinesia. Ejection fraction 35%.\r\nModerate "
                              "mitral regurgitation. No pericardial effusion.")});
}

} // namespace db
