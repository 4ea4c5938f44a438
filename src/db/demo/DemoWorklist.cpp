// Demo data of the department worklist: three hundred and twenty out-patients seen in
// November for elective procedures (day cases), registered with the department, enough to
// scroll; the in-patients are the demo hospital's own admissions. Every colour of the list
// appears: billed accounts, cash-basis accounts (with and without a legend note), ordinary
// ones; a few are discharged from the department or revoked. One visit carries package
// charges under several cases for the case picker.

#include "db/Database.h"
#include "db/demo/DemoData.h"

namespace db {

namespace {

// Forty surnames, read only through pick, which folds the index into range with %.
const char *const kLastNames[] = {
    "ABAD", "AGUILAR", "ALCANTARA", "BALTAZAR", "BERNARDO", "CABRERA", "CAMACHO", "CORPUZ", "CRUZ",
    "DE LEON", "DEL ROSARIO", "DOMINGO", "ESTRADA", "FLORES", "GARCIA", "GATCHALIAN", "IBARRA", "LACSON",
    "LAUREL", "LIM", "MACARAEG", "MAGSAYSAY", "MALLARI", "MENDOZA", "MERCADO", "NAVARRO", "OCAMPO",
    "PADILLA", "PANGANIBAN", "QUIAMBAO", "RAMIREZ", "REYES", "SALAZAR", "SANTIAGO", "SORIANO", "TAN",
    "TOLENTINO", "VALDEZ", "VILLANUEVA", "YAP"};
// Sixteen male first names, used for even i only. Because i * 3 is even then, the i / 16 term is
// what lets odd positions be reached: i = 16 gives 48 + 1 = 49, and 49 % 16 = 1, the second name.
const char *const kMaleNames[] = {"ANTONIO", "ARTURO", "BENJAMIN", "CARLOS", "DANILO", "EDUARDO", "FELIPE",
                                  "GREGORIO", "JOSE", "LEONARDO", "MARIO", "NESTOR", "RAMON", "RICARDO",
                                  "ROBERTO", "VICENTE"};
// Sixteen female first names, used for odd i and indexed by i * 5 + i / 16.
const char *const kFemaleNames[] = {"AMPARO", "AURORA", "CARMELITA", "DOLORES", "ELENA", "GLORIA", "JOSEFINA",
                                    "LOURDES", "MARIBEL", "NORMA", "PRECIOSA", "REMEDIOS", "ROSARIO", "SOLEDAD",
                                    "VIRGINIA", "ZENAIDA"};
// Fourteen middle names; 11 and 14 share no factor, so i * 11 steps through all fourteen before
// repeating.
const char *const kMiddleNames[] = {"ACOSTA", "BAUTISTA", "CASTRO", "DIZON", "ENRIQUEZ", "FAJARDO", "GUEVARRA",
                                    "HIDALGO", "JAVIER", "LOPEZ", "MANALO", "PASCUAL", "RIVERA", "SISON"};
const char *const kZips[] = {"1800", "1100", "1870", "1600"};

// Returns entry i % N as a QString. i must not be negative, since % of a negative int is negative
// in C++ and would index before the array.
template <class T, std::size_t N>
QString pick(const T (&list)[N], int i)
{
    return QString::fromLatin1(list[i % int(N)]);
}

// An empty text becomes an invalid QVariant, which these inserts use for a NULL column; any other
// text is kept.
QVariant orNull(const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); }

} // namespace

void seedDemoWorklist(Database &d)
{
    // Patients 0 to 319 get hospital numbers 000201 to 000520.
    constexpr int kCount = 320;
    for (int i = 0; i < kCount; ++i) {
        const QString hospNum = QStringLiteral("%1").arg(201 + i, 6, 10, QLatin1Char('0'));
        const bool male = i % 2 == 0;
        // i / 40 shifts each block of forty by one, so patient 40 does not repeat patient 0's
        // surname: 280 + 1 = 281, and 281 % 40 = 1.
        const QString last = pick(kLastNames, i * 7 + i / 40);
        const QString first = male ? pick(kMaleNames, i * 3 + i / 16) : pick(kFemaleNames, i * 5 + i / 16);
        const QString middle = pick(kMiddleNames, i * 11);
        // Years run over fifty values from 1938, months 1 to 12 and days 1 to 28, so every
        // combination is a real date; two-digit padding keeps the texts in ISO order.
        const QString birth = QStringLiteral("%1-%2-%3")
                                  .arg(1938 + i % 50)
                                  .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                                  .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        // SeniorCitizen compares the birth text with the cut-off as strings, which matches date
        // order only because year, month and day are zero-padded.
        d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, "
                                 "BirthDate, HouseStreet, Barangay, ZipCode, CivilStatus, BloodType, CardNumber, "
                                 "SeniorCitizen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'MARRIED', 'O+', ?, ?)"),
                  {hospNum, last, first, middle, male ? QStringLiteral("M") : QStringLiteral("F"), birth,
                   QStringLiteral("%1 Mabini St.").arg(1 + i % 150), QStringLiteral("San Roque"),
                   pick(kZips, i), QStringLiteral("CARD-") + hospNum,
                   birth < QLatin1String("1961-12-14") ? 1 : 0});
        d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbMaster2 (HospNum, Birthplace, Nationalityid, Religionid, "
                                 "ContactName, ContactRelation, Philhealth) VALUES (?, 'MANILA', 'FIL', 'RC', '', '', '1')"),
                  {hospNum});

        // Every ninth account is billed; every fifth (from the third on) is on cash basis (OPD
        // class "A"), half of those with a note for the legend.
        const bool billed = i % 9 == 0;
        // i % 5 == 2 leaves i % 10 at 2 or 7. The note goes only with 2 (i = 2, 12, 22), so half
        // the cash accounts carry it.
        const bool cash = i % 5 == 2;
        const QString note = cash && i % 10 == 2 ? QStringLiteral("PAY THE DEPOSIT BEFORE THE PROCEDURE.") : QString();
        // Day 1 to 28, hour 07 to 16 and minute i * 7 % 60: i = 9 gives day 10, hour 16, minute
        // 03.
        const QString admitted = QStringLiteral("2026-11-%1 %2:%3:00")
                                     .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                     .arg(7 + i % 10, 2, 10, QLatin1Char('0'))
                                     .arg(i * 7 % 60, 2, 10, QLatin1Char('0'));
        const QString day = admitted.left(10);
        // Only billed accounts get a discharge at 18:00 and billing at 18:30 on the admission day.
        // The others pass empty texts, which orNull turns into NULL.
        const QString discharged = billed ? QStringLiteral("%1 18:00:00").arg(day) : QString();
        const QString billedAt = billed ? QStringLiteral("%1 18:30:00").arg(day) : QString();
        // Every third patient (i = 0, 3, 6) shares account C001; the rest use their own hospital
        // number.
        const QString account = i % 3 == 0 ? QStringLiteral("C001") : hospNum;
        // Three-digit zero padding: i = 1 gives 3001B, the visit whose charges follow below under
        // hospital number 000202.
        const QString idNum = QStringLiteral("3%1B").arg(i, 3, 10, QLatin1Char('0'));
        d.execute(QStringLiteral("INSERT INTO PATIENT_DATA..tbOutPatient (IDNum, HospNum, AdmDate, DcrDate, "
                                 "BillingDate, AccountNum, DoctorID1, OPDClass) VALUES (?, ?, ?, ?, ?, ?, '1002', ?)"),
                  {idNum, hospNum, admitted, orNull(discharged), orNull(billedAt), account,
                   cash ? QStringLiteral("A") : QStringLiteral("B")});
        // R is tested first, so an index matching both rules is revoked, not discharged. For
        // example, i = 11 is R, i = 5 is D and the rest are X.
        const QString status = i % 29 == 11 ? QStringLiteral("R") : i % 23 == 5 ? QStringLiteral("D") : QStringLiteral("X");
        // CorvaneNum is 2 followed by i in four digits (i = 1 gives 20001). The discharge fields
        // are set only for D and the revoke fields only for R; the others get invalid QVariants.
        d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbKVPatient (CorvaneNum, HospNum, IDNum, AccountNum, "
                                 "DoctorID, PatientType, RecordStatus, DateRegistered, RegisteredBy, DateDischarged, "
                                 "DischargedBy, RevokedBy, DateRevoked, CashBasisNote) "
                                 "VALUES (?, ?, ?, ?, '1001', ?, ?, ?, 'ADMIN', ?, ?, ?, ?, ?)"),
                  {QStringLiteral("2%1").arg(i, 4, 10, QLatin1Char('0')), hospNum, idNum, account,
                   QStringLiteral("O"), status, admitted,
                   status == QLatin1String("D") ? QVariant(QStringLiteral("%1 18:00:00").arg(day)) : QVariant(),
                   status == QLatin1String("D") ? QVariant(QStringLiteral("ADMIN")) : QVariant(),
                   status == QLatin1String("R") ? QVariant(QStringLiteral("SUP01")) : QVariant(),
                   status == QLatin1String("R") ? QVariant(QStringLiteral("%1 12:00:00").arg(day)) : QVariant(),
                   orNull(note)});
    }

    // Visit 3001B: two packages, one of them under two cases, plus a revoked package
    // charge, a charge without a package and a package with no name in the price list.
    const char *charges[][7] = {
        {"KV-0000201", "KV008", "KV008", "CORONARY ANGIOGRAM PACKAGE", "62000", "X", "2026-11-03 10:00:00"},
        {"KV-0000201", "KV006", "KV008", "TEMPORARY PACEMAKER INSERTION", "17000", "X", "2026-11-03 10:30:00"},
        {"KV-0000202", "KV009", "KV009", "PTCA WITH ONE STENT PACKAGE", "201000", "X", "2026-11-05 09:00:00"},
        {"KV-0000203", "KV008", "KV008", "CORONARY ANGIOGRAM PACKAGE", "62000", "X", "2026-11-08 14:00:00"},
        {"KV-0000204", "KV010", "KV010", "PERIPHERAL ANGIOGRAM PACKAGE", "53000", "R", "2026-11-09 08:00:00"},
        {"KV-0000205", "KV002", "", "CORONARY ANGIOGRAPHY", "32500", "X", "2026-11-10 11:00:00"},
        {"KV-0000206", "KV099", "KV099", "OUTSIDE PACKAGE", "15000", "X", "2026-11-11 11:00:00"},
    };
    // Each row is {RefNum, ItemID, PackageID, Description, Amount, Status, TransDate}, bound in
    // the SQL's order, so description comes before amount and package. All seven rows go to visit
    // 3001B.
    for (const auto &c : charges)
        d.execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbCorvaneLogbook (IDNum, HospNum, RefNum, RevenueID, "
                                 "ItemID, Description, Quantity, Amount, PackageID, RecordStatus, TransDate, UserID) "
                                 "VALUES ('3001B', '000202', ?, 'KV', ?, ?, 1, ?, ?, ?, ?, 'ADMIN')"),
                  {QString::fromLatin1(c[0]), QString::fromLatin1(c[1]), QString::fromLatin1(c[3]),
                   QString::fromLatin1(c[4]).toDouble(), QString::fromLatin1(c[2]), QString::fromLatin1(c[5]),
                   QString::fromLatin1(c[6])});
}

} // namespace db
