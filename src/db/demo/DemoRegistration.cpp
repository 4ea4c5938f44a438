// The master search's demo patients: one family name shared by several patients (similar
// names), one with an open out-patient visit, one whose first visit is closed but a later one
// is open, one with an unpaid old account, one without a hospital card; and more towns.

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

void seedDemoRegistration(Database &d)
{
    const char *towns[][3] = {{"4000", "SAN PABLO CITY", "LAGUNA"}, {"2000", "SAN FERNANDO CITY", "PAMPANGA"},
                              {"6000", "CEBU CITY", "CEBU"}, {"1630", "TAGUIG CITY", "METRO MANILA"}};
    for (const auto &t : towns)
        d.execute(QStringLiteral("INSERT INTO BUILD_FILE..tbCoAddress (ZipCode, Town, Province) VALUES (?, ?, ?)"),
                  {QString::fromLatin1(t[0]), QString::fromLatin1(t[1]), QString::fromLatin1(t[2])});

    // HospNum, last, first, middle, sex, birth date, street, barangay, zip, civil status, card, mobile
    const char *patients[][12] = {
        {"000901", "MAGBANUA", "JOSEFINO", "REYES", "M", "1972-05-10", "14 Sampaguita St.", "Poblacion", "4000", "WIDOWED", "CARD-000901", "09171234567"},
        {"000902", "MAGBANUA", "JOSEFINA", "REYES", "F", "1975-03-22", "14 Sampaguita St.", "Poblacion", "4000", "MARRIED", "CARD-000902", ""},
        {"000903", "MAGBANUA", "JOSE", "TORRES", "M", "1940-11-02", "3 Rizal St.", "San Jose", "2000", "MARRIED", "CARD-000903", ""},
        {"000904", "MAGBANUA", "JOSEPH", "ANDRADA", "M", "1988-08-15", "77 Osmena Blvd.", "Lahug", "6000", "SINGLE", "CARD-000904", "09281112222"},
        {"000905", "O'NEIL", "MARGARET", "SY", "F", "1969-02-28", "9 Bonifacio St.", "Ususan", "1630", "SINGLE", "", ""},
    };
    for (const auto &p : patients) {
        auto s = [&p](int i) { return QString::fromLatin1(p[i]); };
        d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, "
                                 "BirthDate, HouseStreet, Barangay, ZipCode, CivilStatus, BloodType, CardNumber, Cellnum, "
                                 "Occupation, SeniorCitizen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'O+', ?, ?, 'TEACHER', ?)"),
                  {s(0), s(1), s(2), s(3), s(4), s(5), s(6), s(7), s(8), s(9),
                   *p[10] ? QVariant(s(10)) : QVariant(), s(11), s(5) < QLatin1String("1961-12-14") ? 1 : 0});
        d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster2 (HospNum, Birthplace, Nationalityid, Religionid, "
                                 "Spouse, ContactName, ContactRelation, Philhealth) "
                                 "VALUES (?, 'SAN PABLO CITY', 'FIL', 'RC', '', '', '', '1')"),
                  {s(0)});
    }
    // Out-patient visits: IDNum, HospNum, visit date, discharged, billed, account
    const char *visits[][6] = {
        {"2901B", "000902", "2026-12-14 07:30:00", "", "", "000902"},
        {"2880B", "000903", "2026-10-01 09:00:00", "2026-10-01 15:00:00", "2026-10-01 16:00:00", "000903"},
        {"2902B", "000903", "2026-12-13 10:15:00", "", "", "C001"},
        {"2850B", "000904", "2026-09-01 08:00:00", "2026-09-01 17:00:00", "2026-09-01 17:30:00", "000904"},
    };
    for (const auto &v : visits) {
        auto orNull = [](const char *s) { return *s ? QVariant(QString::fromLatin1(s)) : QVariant(); };
        d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, BillingDate, "
                                 "AccountNum, DoctorID1, OPDClass) VALUES (?, ?, ?, ?, ?, ?, '1002', 'B')"),
                  {QString::fromLatin1(v[0]), QString::fromLatin1(v[1]), QString::fromLatin1(v[2]), orNull(v[3]),
                   orNull(v[4]), QString::fromLatin1(v[5])});
    }
    d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbPatientOldAccount (HospNum, IDNum, Balance) VALUES "
                             "('000904', '2850B', 1520.5)"));
}

} // namespace db
