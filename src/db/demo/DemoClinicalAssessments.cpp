// The clinical assessment's demo: laboratory, x-ray and ultrasound examinations priced per rate
// letter (their tables price A to F; the other departments' lists are their service items, priced
// A to H; none of them on the request tab's common lists), a laboratory examination that may be
// taken up to three times, a procedure pack priced as a package by room class A to E (not stocked
// in any store, so the stores' lists stay as they are), and Mrs. Dizon's clinical assessments
// (her laboratory is on cash basis): a pending line with its specimen and remarks, an x-ray line
// without remarks under the same number, one the cashier has given and one revoked.

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoClinicalAssessments(Database &d)
{
    struct Exam { const char *table, *code, *name; int maxQty; double rate[6]; };
    const Exam exams[] = {
        {"LB", "L030", "GLYCOSYLATED HEMOGLOBIN (HBA1C)", 1, {850, 900, 950, 1000, 1050, 1100}},
        {"LB", "L031", "SERIAL CK-MB (PER SAMPLE)", 3, {700, 740, 780, 820, 860, 900}},
        {"XR", "X030", "CHEST AP, BEDSIDE", 1, {500, 540, 580, 620, 660, 700}},
        {"US", "U030", "LOWER EXTREMITY VENOUS DUPLEX", 1, {4200, 4400, 4600, 4800, 5000, 5200}},
    };
    for (const Exam &e : exams) {
        const QString table = QString::fromLatin1(e.table);
        const QString into = table == QLatin1String("LB")   ? QStringLiteral("tbCoLabExam (LabExamID, Description, LabSectionID")
                             : table == QLatin1String("XR") ? QStringLiteral("tbCoXrayExam (XrayExamID, Description, SectionID")
                                                            : QStringLiteral("tbCoUltraExam (UltraExamID, Description, SectionID");
        const bool open = e.maxQty > 1;
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..") + into +
                      QStringLiteral(", Common, Isprocedure, Openquantity, MaxQty, RateA, RateB, RateC, RateD, RateE, "
                                     "RateF) VALUES (?, ?, 'GEN', 'N', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(e.code), QString::fromLatin1(e.name), open ? 1 : 0, open ? 1 : 0, e.maxQty,
                   e.rate[0], e.rate[1], e.rate[2], e.rate[3], e.rate[4], e.rate[5]});
    }

    d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvMaster (ItemID, ItemName, Description, GenericName, "
                             "InventoryType, ItemClassificationID, SellingPriceIn, SellingPriceOut, HighAlert, Status) "
                             "VALUES ('CLPACK1P', 'CATH LAB PROCEDURE PACK', 'DRAPES, GOWNS, BOWLS', '', 'C', '', 0, 0, 0, "
                             "'A')"));
    d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvPackage (PackageID, Description, RateA, RateB, RateC, RateD, "
                             "RateE) VALUES ('CLPACK1P', 'CATH LAB PROCEDURE PACK', 3500, 3800, 4100, 4400, 4700)"));

    struct Line { const char *number, *date, *department, *item, *amount, *status, *remarks, *specimen; };
    const Line lines[] = {
        {"KV990", "2026-12-13 07:45:00", "LB", "L030", "950", "PENDING", "FASTING", "1"},
        {"KV990", "2026-12-13 07:45:00", "XR", "X030", "580", "PENDING", "", ""},
        {"KV991", "2026-12-13 11:20:00", "LB", "L001", "320", "Given", "STAT", "1"},
        {"KV992", "2026-12-13 16:05:00", "US", "U030", "4600", "REVOKED", "LEFT LEG", ""},
    };
    for (const Line &l : lines)
        d.execute(QStringLiteral("INSERT INTO STATION..tbKVAssessment (HospNum, IDNum, PatientName, TransDate, ItemID, "
                                 "Quantity, AssessNum, Amount, UserID, RevenueID, DoctorID, DoctorName, Remarks, "
                                 "SpecimenID, Status) VALUES ('000104', '2026-001204', 'DIZON, TERESITA L.', ?, ?, 1, ?, "
                                 "?, 'ADMIN', ?, '', '', ?, ?, ?)"),
                  {QString::fromLatin1(l.date), QString::fromLatin1(l.item), QString::fromLatin1(l.number),
                   QString::fromLatin1(l.amount).toDouble(), QString::fromLatin1(l.department),
                   QString::fromLatin1(l.remarks), QString::fromLatin1(l.specimen), QString::fromLatin1(l.status)});
}

} // namespace db
