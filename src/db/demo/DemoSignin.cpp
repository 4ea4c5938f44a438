// Demo data of the sign-in dialogs, the rights editor and the shared pickers: positions of the
// demo employees, the rights list, the standard remarks and the doctors' professional fees.
#include "db/demo/DemoData.h"

#include "db/Database.h"

namespace db {

// Writes every row through Database::execute with positional ? parameters, bound in list order;
// nothing is read back or checked beforehand.
void seedSignin(Database &d)
{
    // Each pair is {EmployeeID, Position}. The UPDATE binds them reversed, position first, and
    // only changes employees whose row already exists, so no employee is created here.
    const char *positions[][2] = {{"ADMIN", "CHIEF NURSE"}, {"NURSE1", "STAFF NURSE"},
                                  {"SUP01", "NURSE SUPERVISOR"}, {"LAB01", "MEDICAL TECHNOLOGIST"}};
    for (const auto &p : positions)
        d.execute(QStringLiteral("UPDATE PASSWORD..tbpasswordmain SET Position = ? WHERE EmployeeID = ?"),
                  {QString::fromLatin1(p[1]), QString::fromLatin1(p[0])});

    // Item IDs go in as the texts "1" to "22", each with status 'A'.
    const char *rights[][2] = {
        {"1", "Request Exams, Medicines and Supplies"},
        {"2", "Revoke Pending Requests"},
        {"3", "Charging Entry"},
        {"4", "Discharge Patient"},
        {"5", "Transfer Room of Patient"},
        {"6", "Post New Diet / Send Clearance and Discharge Order"},
        {"7", "Edit Patient Registration"},
        {"8", "Revoke Patient Registration"},
        {"9", "Cash Assessment Entry"},
        {"10", "View Results"},
        {"11", "Update Patient Profile"},
        {"12", "Print Census Reports"},
        {"13", "Receivable Entry"},
        {"14", "Result Entry"},
        {"15", "Verify Results"},
        {"16", "Interpretation Templates"},
        {"17", "Process Incoming Requests"},
        {"18", "View Detailed Income Report"},
        {"19", "View Statement of Account"},
        {"20", "Charge Slip Setting"},
        {"21", "View Summary Income Report"},
        {"22", "Revoke Charges and Assessments"},
    };
    for (const auto &r : rights)
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseUserSettings (ItemID, Description, Status) VALUES (?, ?, 'A')"),
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1])});

    // Each triple is {RemarksID, Remarks, Status}. The status text is turned into an int with
    // toInt, so "1" is stored as 1 and the last remark's status as 0.
    const char *remarks[][3] = {
        {"01", "WRONG ENTRY", "1"},
        {"02", "DUPLICATE CHARGE", "1"},
        {"03", "PROCEDURE CANCELLED BY DOCTOR", "1"},
        {"04", "PATIENT REFUSED THE PROCEDURE", "1"},
        {"05", "ITEM RETURNED UNUSED", "1"},
        {"06", "TRANSFERRED TO ANOTHER HOSPITAL", "0"},
    };
    for (const auto &r : remarks)
        d.execute(QStringLiteral("INSERT INTO STATION..tbCMRemarks (RemarksID, Remarks, Status) VALUES (?, ?, ?)"),
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]).toInt()});

    // Doctor 1001 has three fees that count, one inactive and one of zero amount;
    // 1002 and 1003 have one or two; 1004 has none; 1005 only a zero and an inactive one.
    struct Fee {
        // Both are Latin-1 texts, converted with QString::fromLatin1 at insert time.
        const char *doctor, *description;
        // Stored as the double given here; it does not pass through numberArg, so no limit check
        // applies.
        double amount;
        // 1 marks a fee that counts and 0 an inactive one, as the listing above says.
        int status;
    };
    // Doctor 1004 has no entry at all, so the table gets no row for that doctor.
    const Fee fees[] = {
        {"1001", "CORONARY ANGIOGRAPHY - READING", 8500.00, 1},
        {"1001", "CARDIAC CATHETERIZATION", 15000.00, 1},
        {"1001", "ANGIOPLASTY (PTCA)", 35000.00, 1},
        {"1001", "CONSULTATION (OLD RATE)", 1200.00, 0},
        {"1001", "FOLLOW-UP VISIT", 0.00, 1},
        {"1002", "CORONARY ANGIOGRAPHY - READING", 8000.00, 1},
        {"1002", "CONSULTATION", 1500.00, 1},
        {"1003", "CARDIOLOGY CLEARANCE", 1000.00, 1},
        {"1005", "CARDIOTHORACIC STANDBY", 0.00, 1},
        {"1005", "CABG CONSULTATION (OLD RATE)", 5000.00, 0},
    };
    // One INSERT per fee, in array order, binding doctor, description, amount and status.
    for (const Fee &f : fees)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoDoctorBill (DoctorID, Description, Amount, Status) "
                                 "VALUES (?, ?, ?, ?)"),
                  {QString::fromLatin1(f.doctor), QString::fromLatin1(f.description), f.amount, f.status});
}

} // namespace db
