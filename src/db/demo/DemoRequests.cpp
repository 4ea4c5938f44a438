// Demo data of the chart's request tab: prices of the laboratory, x-ray and ultrasound
// examinations per room-class letter, examinations that stay off the chart's lists (not common,
// inactive), a code of five characters, the other departments' examinations with their prices
// (one with a long name), the departments of the "Other Departments" list (every department
// with a window of its own and one without), the accounts its gates refuse, and the station's
// reports; requests of one patient that the department check-lists refuse or question.

#include "db/Database.h"
#include "db/demo/DemoData.h"

#include <QVariant>

namespace db {

namespace {

QVariant text(const char *s) { return s ? QVariant(QString::fromUtf8(s)) : QVariant(); }
QVariant num(double v) { return v < 0 ? QVariant() : QVariant(v); } // a negative rate stands for "not set"

void seedExamPrices(Database &d)
{
    // Code, rates A..F (-1: not set).
    struct Price { const char *code; double rate[6]; };
    const Price prices[] = {
        {"L001", {350, 380, 420, 450, 480, 480}},   {"L002", {450, 480, 500, 540, 580, 580}},
        {"L003", {900, 950, 1000, 1100, 1200, 1200}}, {"L004", {250, 270, 290, 310, 330, 330}},
        {"L005", {280, 300, 320, 340, 360, 360}},   {"L006", {300, 320, 340, 360, 380, 380}},
        {"L007", {300, 320, 340, 360, 380, 380}},   {"L008", {1850, 1900, 2000, 2100, 2300, 2300}},
        {"L009", {1200, 1250, 1300, 1400, 1500, 1500}}, {"L010", {380, 400, 420, 450, 480, 480}},
        {"L011", {0, 0, 0, 0, 0, 0}},               {"L012", {-1, -1, -1, -1, -1, -1}},
        {"L013", {600, 650, 700, 750, 800, 800}},
        {"X001", {450, 480, 520, 560, 600, 600}},   {"X002", {650, 700, 750, 800, 850, 850}},
        {"X003", {2500, 2600, 2800, 3000, 3200, 3200}},
        {"U001", {3200, 3400, 3600, 3900, 4200, 4200}}, {"U002", {1800, 1900, 2000, 2200, 2400, 2400}},
        {"U003", {2800, 3000, 3200, 3400, 3600, 3600}},
    };
    // The code's first letter names its table.
    for (const Price &p : prices) {
        const char kind = p.code[0];
        const QString sql = kind == 'L'   ? QStringLiteral("UPDATE BUILD_FILE..tbCoLabExam SET RateA = ?, RateB = ?, "
                                                           "RateC = ?, RateD = ?, RateE = ?, RateF = ? WHERE LabExamID = ?")
                            : kind == 'X' ? QStringLiteral("UPDATE BUILD_FILE..tbCoXrayExam SET RateA = ?, RateB = ?, "
                                                           "RateC = ?, RateD = ?, RateE = ?, RateF = ? WHERE XrayExamID = ?")
                                          : QStringLiteral("UPDATE BUILD_FILE..tbCoUltraExam SET RateA = ?, RateB = ?, "
                                                           "RateC = ?, RateD = ?, RateE = ?, RateF = ? WHERE UltraExamID = ?");
        d.execute(sql, {num(p.rate[0]), num(p.rate[1]), num(p.rate[2]), num(p.rate[3]), num(p.rate[4]), num(p.rate[5]),
                        text(p.code)});
    }
}

void seedOffListExams(Database &d)
{
    // Not common: requested through the department's own request window only. Inactive: on no list.
    struct Exam { const char *table, *code, *name, *section, *status, *common; double rateA; };
    const Exam exams[] = {
        {"LB", "L014", "SERUM ELECTROLYTES (NA, K, CL)", "CHE", "A", "N", 650},
        {"LB", "L015", "CK-MB (OLD METHOD)", "CHE", "I", "Y", 900},
        {"XR", "X1001", "CHEST PA AND LATERAL, TWO VIEWS", "GEN", "A", "Y", 780},
        {"XR", "X004", "SKULL SERIES", "GEN", "A", "N", 1200},
        {"US", "U004", "TRANSESOPHAGEAL ECHO (OLD CODE)", "ECH", "I", "Y", 6500},
    };
    for (const Exam &e : exams) {
        const QString table = QString::fromLatin1(e.table);
        const QVariantList values = {text(e.code), text(e.name), text(e.section), text(e.status), text(e.common),
                                     num(e.rateA)};
        if (table == QLatin1String("LB"))
            d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoLabExam (LabExamID, Description, LabSectionID, Status, "
                                     "Common, RateA, Stat, Isprocedure, Openquantity, MaxQty) "
                                     "VALUES (?, ?, ?, ?, ?, ?, '', 0, 0, 1)"),
                      values);
        else if (table == QLatin1String("XR"))
            d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoXrayExam (XrayExamID, Description, SectionID, Status, "
                                     "Common, RateA, Isprocedure, Openquantity, MaxQty) VALUES (?, ?, ?, ?, ?, ?, 0, 0, 1)"),
                      values);
        else
            d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoUltraExam (UltraExamID, Description, SectionID, Status, "
                                     "Common, RateA, Isprocedure, Openquantity, MaxQty) VALUES (?, ?, ?, ?, ?, ?, 0, 0, 1)"),
                      values);
    }
}

void seedDepartmentExams(Database &d)
{
    // The other departments' examinations as their service items: section, code, name, status,
    // rates A..H (-1: not set). Heart station already has HS001 and HS002 (DemoPrices.cpp).
    struct Item { const char *section, *code, *name, *status; double rate[8]; };
    const Item items[] = {
        {"PT", "PT01", "INITIAL EVALUATION", "A", {500, 550, 600, 650, 700, 700, 700, 800}},
        {"PT", "PT02", "CARDIAC REHABILITATION SESSION", "A", {800, 850, 900, 950, 1000, 1000, 1000, 1100}},
        {"PT", "PT03", "CHEST PHYSIOTHERAPY", "A", {450, 480, 500, 550, 600, 600, 600, 650}},
        {"CT", "CT01", "CT CORONARY ANGIOGRAPHY", "A", {18000, 18500, 19000, 20000, 21000, 21000, 21000, 23000}},
        {"CT", "CT02", "CT CALCIUM SCORING", "A", {6500, 6800, 7000, 7500, 8000, 8000, 8000, 8800}},
        {"CT", "12", "CT CHEST PLAIN", "A", {1500, 1600, 1700, 1800, 1900, 1900, 1900, 2100}},
        {"CT", "CT09", "CT HEAD (OLD CODE)", "I", {4000, 4000, 4000, 4000, 4000, 4000, 4000, 4000}},
        {"PA", "PA01", "PULMONARY FUNCTION TEST", "A", {1500, 1600, 1700, 1800, 1900, 1900, 1900, 2100}},
        {"PA", "PA02", "ARTERIAL BLOOD GAS", "A", {900, 950, 1000, 1100, 1200, 1200, 1200, 1300}},
        {"PA", "PA03", "NEBULIZATION", "A", {250, 260, 280, 300, 320, 320, 320, 350}},
        {"AU", "AU01", "PURE TONE AUDIOMETRY", "A", {-1, -1, -1, -1, -1, -1, -1, -1}},
        {"AU", "AU02", "TYMPANOMETRY", "A", {-1, -1, -1, -1, -1, -1, -1, -1}},
        {"HS", "HS003", "24-HOUR HOLTER MONITORING WITH FULL DISCLOSURE AND HEART RATE VARIABILITY", "A",
         {4500, 4700, 4900, 5200, 5500, 5500, 5500, 6000}},
        {"HS", "HS004", "TREADMILL STRESS TEST", "A", {3500, 3700, 3900, 4200, 4500, 4500, 4500, 5000}},
        {"NU", "NU01", "MYOCARDIAL PERFUSION SCAN", "A", {22000, 23000, 24000, 25000, 26000, 26000, 26000, 28000}},
        {"NU", "NU02", "MUGA SCAN", "A", {15000, 15500, 16000, 17000, 18000, 18000, 18000, 19500}},
        {"NE", "NE01", "ELECTROENCEPHALOGRAM", "A", {2500, 2600, 2700, 2900, 3100, 3100, 3100, 3400}},
        {"NE", "NE02", "NERVE CONDUCTION VELOCITY", "A", {3500, 3600, 3800, 4000, 4200, 4200, 4200, 4600}},
    };
    for (const Item &i : items)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, "
                                 "Status, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {text(i.section), text(i.code), text(i.name), text(i.status), num(i.rate[0]), num(i.rate[1]),
                   num(i.rate[2]), num(i.rate[3]), num(i.rate[4]), num(i.rate[5]), num(i.rate[6]), num(i.rate[7])});
}

void seedOtherDepartments(Database &d)
{
    // The department's own code is in the source too; the list leaves it out.
    const char *departments[][2] = {
        {"PT", "PHYSICAL THERAPY"}, {"CT", "CT-SCAN"},          {"PA", "PULMONARY"},
        {"AU", "AUDIOMETRY"},       {"NU", "NUCLEAR MEDICINE"}, {"HS", "HEART STATION"},
        {"NE", "NEUROLOGY"},        {"MI", "MAGNETIC RESONANCE IMAGING"}, {"WC", "CENTRE FOR WOMEN"},
        {"DU", "DIALYSIS UNIT"},    {"KV", "CORVANE"},
    };
    for (const auto &r : departments)
        d.execute(QStringLiteral("INSERT INTO STATION..OtherExams (RevenueID, ItemName) VALUES (?, ?)"),
                  {text(r[0]), text(r[1])});
}

void seedDepartmentGates(Database &d)
{
    // Mrs. Dizon (2026-001204) is also cleared by CT scan; Mrs. Bautista's account (2026-001202)
    // is on cash basis for audiometry. Mr. Espiritu's account (2026-001205) is closed.
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseDischargeClearance (IDNum, DepartmentCode, ClearDate, UserID, "
                             "ClearRemarks) VALUES ('2026-001204', 'CT', '2026-12-14 08:40:00', 'CT01', 'NO PENDING')"));
    d.execute(QStringLiteral("UPDATE PATIENT_DATA..tbPatient2 SET OkeyAU = 0 WHERE IDNum = '2026-001202'"));
}

void seedStationReports(Database &d)
{
    const char *reports[][3] = {
        {"0", "Diet List", "1"},
        {"1", "Census Report by Station", "1"},
        {"2", "Discharges for the Day", "1"},
        {"3", "List of Requests / Orders", "1"},
        {"4", "List of Medicines Posted", "1"},
        {"5", "List of Supplies Posted", "1"},
        {"6", "List of Processed Request", "1"},
        {"7", "Patient Discharge Notice Status", "1"},
        {"8", "Income Report (Detailed)", "1"},
        {"9", "Income Report (Summary)", "1"},
        {"3", "List of Requests (Old Layout)", "0"},
    };
    for (const auto &r : reports)
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurse_ReportList (ReportType, ReportName, RecordStatus) "
                                 "VALUES (?, ?, ?)"),
                  {text(r[0]), text(r[1]), QString::fromLatin1(r[2]).toInt()});
}

void seedCheckListRequests(Database &d)
{
    // Mr. Castillo (2026-001203): a CT scan still pending, and a pulmonary function test the
    // pulmonary department processed this morning, so ticking either in its check-list is
    // refused or questioned.
    const char *rows[][10] = {
        {"CT-0003301", "CT", "CT01", "CT CORONARY ANGIOGRAPHY", "19000", "2026-12-14 07:20:00", "", nullptr, nullptr,
         "N"},
        {"PA-0001207", "PA", "PA01", "PULMONARY FUNCTION TEST", "1700", "2026-12-14 06:30:00", "X", "PA01",
         "2026-12-14 08:05:00", "N"},
    };
    for (const auto &r : rows)
        d.execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, "
                                 "ItemID, Description, Quantity, Amount, StationID, DoctorID, RequestDate, RequestBy, "
                                 "RecordStatus, ProcessBy, ProcessDate, Stat) "
                                 "VALUES (?, '2026-001203', '000103', ?, ?, ?, 1, ?, 'KV', '1001', ?, 'NURSE1', ?, ?, ?, ?)"),
                  {text(r[0]), text(r[1]), text(r[2]), text(r[3]), QString::fromLatin1(r[4]).toDouble(), text(r[5]),
                   text(r[6]), text(r[7]), text(r[8]), text(r[9])});
}

void seedRequestCounter(Database &d)
{
    // The next request sent from a chart is numbered 0060001 (after the demo's own requests), the
    // next laboratory charge reference 7001.
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseRequestCounter (RequestNum, ReferenceNum) VALUES (60000, 7000)"));
}

} // namespace

void seedDemoRequests(Database &d)
{
    seedRequestCounter(d);
    seedExamPrices(d);
    seedOffListExams(d);
    seedDepartmentExams(d);
    seedOtherDepartments(d);
    seedDepartmentGates(d);
    seedStationReports(d);
    seedCheckListRequests(d);
}

} // namespace db
