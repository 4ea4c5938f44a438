// Charging entry's demo: the mark-ups of consigned items, Mrs. Bautista's charges entered by the
// department under two charge slips, with a returned sheath among them, the department's charge
// slip counter, and a ward's request to the department that has been processed and waits to be
// charged.

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoCharging(Database &d)
{
    const char *markUps[][2] = {{"MU01", "CONSIGNMENT, TEN PERCENT"}, {"MU02", "SPECIAL ORDER, TWENTY-FIVE PERCENT"}};
    const double factors[] = {1.10, 1.25};
    for (int i = 0; i < 2; ++i)
        d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbKVMarkUp (MarkUpID, MarkUpName, MarkUp) VALUES (?, ?, ?)"),
                  {QString::fromLatin1(markUps[i][0]), QString::fromLatin1(markUps[i][1]), factors[i]});

    // Slip C1001Ã: a 2D echo at the ward rate and the internist's fee; heparin from the consigned
    // medicine cabinet.
    const QString first = QStringLiteral("C1001\u00C3");
    const QString second = QStringLiteral("C1002\u00C3");
    d.execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, Quantity, "
                             "Refnum, Amount, UserID, RoomID, RequestDocID, ARCode, DoctorName) VALUES "
                             "('2026-001202', '2026-12-13 09:30:00', 'HS', 'D', 'HS002', 1, ?, 3200, 'ADMIN', 'W101', "
                             "'1002', '11210-HS', 'TAN, GRACE'), "
                             "('2026-001202', '2026-12-13 09:30:00', 'MD', 'D', '1003', 1, ?, 3000, 'ADMIN', 'W101', "
                             "'1002', '', 'TAN, GRACE')"),
              {first, first});
    // Slip C1002Ã: a sheath issued, then returned to the consigned supply room.
    d.execute(QStringLiteral("INSERT INTO INVENTORY..tbInvStockcard (HospNum, IDNum, ItemID, TransDate, RefNum, Quantity, "
                             "Amount, UserID, RequestDocID, LocationID, RoomID, InventoryType, DrCr, PatientType, "
                             "PackageID) VALUES "
                             "('000102', '2026-001202', 'MED001', '2026-12-13 09:30:00', ?, 2, 700, 'ADMIN', '1002', "
                             "'KVMED', 'W101', 'PH', NULL, 'I', ''), "
                             "('000102', '2026-001202', 'SUP001', '2026-12-14 08:15:00', ?, 1, 1850, 'ADMIN', '1002', "
                             "'KVSUP', 'W101', 'CS', NULL, 'I', ''), "
                             "('000102', '2026-001202', 'SUP001', '2026-12-14 09:05:00', ?, -1, -1850, 'SUP01', '', "
                             "'KVSUP', 'W101', 'CS', 'D', 'I', '')"),
              {first, second, second});

    // The charge slip counter: the next slip is C1010Ã (slips up to C1004Ã are in use).
    d.execute(QStringLiteral("INSERT INTO STATION..tbKVChargeSlip (StationID, ChargeSlip, AssessNum) "
                             "VALUES ('KV', 1010, 1)"));
    // The 2F ward asked for Mrs. Bautista's temporary pacemaker; the department processed
    // the request this morning and flagged it for charging.
    d.execute(QStringLiteral("INSERT INTO STATION..tbNurseCommunicationFile (RequestNum, IDNum, HospNum, RevenueID, "
                             "ItemID, Description, Quantity, Amount, StationID, DoctorID, RequestDate, RequestBy, "
                             "RecordStatus, ProcessBy, ProcessDate, Stat, KVForCharging) VALUES "
                             "('KV-0007690', '2026-001202', '000102', 'KV', 'KV006', 'TEMPORARY PACEMAKER INSERTION', 1, "
                             "15000, '2F', '1002', '2026-12-14 06:40:00', 'NURSE2F', 'X', 'ADMIN', "
                             "'2026-12-14 08:00:00', 'N', 'Y')"));
}

} // namespace db
