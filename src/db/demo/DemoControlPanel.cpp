// Demo data of the operating room's side of the shell: the OR staff (department 29) and the
// OR schedules, some confirmed (one already past on the demo clock), one requested, one revoked.
#include "db/demo/DemoData.h"

#include "db/Database.h"

namespace db {

namespace {
QVariant text(const char *s) { return s ? QVariant(QString::fromUtf8(s)) : QVariant(); }
} // namespace

void seedDemoControlPanel(Database &d)
{
    // OR staff sign in elsewhere; they hold no password here. One nurse of another department
    // shares a last name so the department rule shows.
    const char *staff[][5] = {
        {"OR101", "VILLANUEVA", "RICARDO", "SANTOS", "29"},
        {"OR102", "VILLAREAL", "CARMELITA", "DIAZ", "29"},
        {"OR103", "MENDOZA", "ARTURO", nullptr, "29"},
        {"OR104", "PANGILINAN", "JOCELYN", "REYES", "29"},
        {"OR105", "DEL_ROSARIO", "NESTOR", "LIM", "29"},
        {"WD201", "VILLANUEVA", "PERLA", "CRUZ", "12"},
    };
    for (const auto &s : staff)
        d.execute(QStringLiteral("INSERT INTO PASSWORD..tbpasswordmain (EmployeeID, LastName, FirstName, MiddleName, "
                                 "OriginalDepartment, Active, Position) VALUES (?, ?, ?, ?, ?, 1, ?)"),
                  {text(s[0]), text(s[1]), text(s[2]), text(s[3]), text(s[4]),
                   QString::fromLatin1(QByteArray(s[4]) == "29" ? "OR NURSE" : "STAFF NURSE")});

    const char *schedules[][9] = {
        {"2026-12-15 08:00:00", "A26-00101", "000101", "AQUINO, BENIGNO S.", "CORONARY ARTERY BYPASS GRAFT",
         "DR. RAMON ESTRELLA", "DR. LUISA TAN", "OR 2", "C"},
        {"2026-12-14 07:30:00", "A26-00103", "000103", "CASTILLO, ERNESTO G.", "PERMANENT PACEMAKER INSERTION",
         "DR. RAMON ESTRELLA", "DR. VICTOR CHUA", "OR 1", "C"},
        {"2026-12-18 13:00:00", "A26-00105", "000105", "ESPIRITU, ROGELIO M.", "MITRAL VALVE REPLACEMENT",
         "DR. ANTONIO GARCIA", "DR. LUISA TAN", "OR 2", "C"},
        {"2026-12-17 09:00:00", "A26-00107", "000107", "GONZALES, MANUEL O.", "PERICARDIAL WINDOW",
         "DR. ANTONIO GARCIA", "DR. VICTOR CHUA", "OR 3", "P"},
        {"2026-12-16 10:00:00", "A26-00102", "000102", "BAUTISTA, LORNA D.", "CAROTID ENDARTERECTOMY",
         "DR. RAMON ESTRELLA", "DR. LUISA TAN", "OR 1", "R"},
    };
    for (const auto &s : schedules)
        d.execute(QStringLiteral("INSERT INTO SCHEDULE..tbORSchedule (ScheduleDate, IdNum, HospNum, PatientName, "
                                 "ProcedureName, SurgeonName, AnesthesiologistName, Room, Details, DepartmentCode, "
                                 "RequestedBy, Status) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'KV', 'ADMIN', ?)"),
                  {text(s[0]), text(s[1]), text(s[2]), text(s[3]), text(s[4]), text(s[5]), text(s[6]), text(s[7]),
                   QStringLiteral("Post-angiogram referral to cardiac surgery"), text(s[8])});
}

} // namespace db
