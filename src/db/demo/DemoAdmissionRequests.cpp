// The admitting office's last numbers and the department's admission requests.

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoAdmissionRequests(Database &d)
{
    // The next out-patient visit is 4101B; the next hospital number follows the largest in use.
    d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbAdmLastNumber (opdID, HospNum) "
                             "SELECT 4100, IFNULL(MAX(CAST(HospNum AS INTEGER)), 0) FROM PATIENT_DATA..tbMaster"));
    // Requests: one pending, one the admitting office has admitted, one revoked.
    const char *requests[][6] = {
        {"000107", "2871B", "2026-12-14 09:15:00", "NURSE1", "", ""},
        {"000203", "3002B", "2026-12-10 11:40:00", "ADMIN", "A", "2026-001250"},
        {"000204", "3003B", "2026-12-11 15:05:00", "NURSE1", "R", ""},
    };
    for (const auto &r : requests)
        d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbER_Admitting_Communication (HospNum, OPDIDNum, "
                                 "RequestDate, RequestedBy, RecordStatus, AdmIDNum) VALUES (?, ?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2]),
                   QString::fromLatin1(r[3]), QString::fromLatin1(r[4]),
                   *r[5] ? QVariant(QString::fromLatin1(r[5])) : QVariant()});
}

} // namespace db
