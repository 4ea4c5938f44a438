// The price, revenue item and stock look-ups on the demo hospital. Each family is one table:
// rows of (data stored before the call, look-up and arguments, expected result, expected
// message with its title).

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "shell/PriceLookups.h"
#include "support/Fixture.h"

#include <QTest>

using namespace testing_support;

namespace {

// Statements run before the look-up: {sql, bound values...}.
using Stored = QList<QVariantList>;

// Builds one entry of a Stored list: the statement text goes first and the bound values follow in
// order. For example, sql("... VALUES (?, ?)", {a, b}) gives {"... VALUES (?, ?)", a, b}. The
// values list is taken by value, so the caller's list is not changed.
QVariantList sql(const char *statement, QVariantList values = {})
{
    values.prepend(QString::fromLatin1(statement));
    return values;
}

void store(Fixture &f, const Stored &stored)
{
    // Each entry is copied, so takeFirst can split off the statement without touching the const
    // list. What remains is the bound values, passed in their original order. Statements run in
    // table order, so a later insert can depend on an earlier one.
    for (QVariantList s : stored) {
        const QString statement = s.takeFirst().toString();
        f.db().execute(statement, s);
    }
}

// Maps a row's look-up name to the shell call, reading arguments by position. a.value(i) gives an
// empty QString past the end, so a row may pass fewer arguments than the call takes. The QVariant
// takes the call's own return type (bool, QString, double or qint32), and check compares types, so
// a row's expected value must use that exact type. An unknown name stops the whole run through
// qFatal.
QVariant run(Fixture &f, const QString &lookup, const QStringList &a)
{
    shell::AppState &app = *f.app;
    const auto arg = [&a](int i) { return a.value(i); };
    if (lookup == "GetRevenueItemName") return shell::GetRevenueItemName(app, arg(0));
    if (lookup == "LoadRevenueLocation") return shell::LoadRevenueLocation(app, arg(0));
    if (lookup == "GetRevenueLocationID") return shell::GetRevenueLocationID(app, arg(0));
    if (lookup == "GetStockCardRevenueID") return shell::GetStockCardRevenueID(app, arg(0));
    if (lookup == "GetInventoryType") return shell::GetInventoryType(app, arg(0));
    if (lookup == "GetOnHand") return shell::GetOnHand(app, arg(0), arg(1));
    if (lookup == "GetARCode") return shell::GetARCode(app, arg(0), arg(1), arg(2));
    if (lookup == "GetOtherRevenueName") return shell::GetOtherRevenueName(app, arg(0), arg(1));
    if (lookup == "GetKVRate") return shell::GetKVRate(app, arg(0));
    if (lookup == "GetKVOverTimeRate") return shell::GetKVOverTimeRate(app, arg(0));
    if (lookup == "GetKVOnCallRate") return shell::GetKVOnCallRate(app, arg(0));
    if (lookup == "GetOverTimeRate") return shell::GetOverTimeRate(app, arg(0), arg(1));
    if (lookup == "GetOnCallRate") return shell::GetOnCallRate(app, arg(0), arg(1));
    if (lookup == "GetDoctorRate") return shell::GetDoctorRate(app, arg(0), arg(1));
    if (lookup == "HasDoctorBill") return shell::HasDoctorBill(app, arg(0));
    if (lookup == "GetNurseItemCode") return shell::GetNurseItemCode(app, arg(0));
    if (lookup == "GetPackageCodeOfItem") return shell::GetPackageCodeOfItem(app, arg(0));
    if (lookup == "GetOtherPackageCodeOfItem") return shell::GetOtherPackageCodeOfItem(app, arg(0), arg(1));
    if (lookup == "IsPackageAlreadyCharged") return shell::IsPackageAlreadyCharged(app, arg(0), arg(1), arg(2));
    if (lookup == "IsEquipmentPackage") return shell::IsEquipmentPackage(app, arg(0));
    if (lookup == "CheckItemPostedToday") return shell::CheckItemPostedToday(app, arg(0), arg(1), arg(2));
    if (lookup == "IsRefnumUsed") return shell::IsRefnumUsed(app, arg(0));
    qFatal("unknown look-up %s", qPrintable(lookup));
}

// Marks a row whose look-up must throw db::DbError. check recognises it as a QString equal to this
// text, so no row can expect this exact string as an ordinary result.
const QVariant kThrows = QStringLiteral("<DbError>");

// A small stand-in for the list grid: row 0 is the header.
struct FakeGrid {
    // Row 0 is the header, and Rows counts it, so three entries mean two data rows.
    QList<QStringList> cells;
    int Rows() const { return int(cells.size()); }
    // Out-of-range rows or columns read as an empty string through value(), never as an error.
    QString TextMatrix(int row, int col) const { return cells.value(row).value(col); }
};

} // namespace

// Each family has a _data slot that fills the shared table and a slot that runs check on a fresh
// Fixture, so rows never see each other's stored data.
class TestPriceLookups : public QObject {
    Q_OBJECT

    // Columns shared by every family.
    static void columns()
    {
        // The order here must match the order in which every row lambda streams its values.
        // Families add their own columns only after these.
        QTest::addColumn<Stored>("stored");
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QVariant>("expected");
        // With an empty message, the title is not read and no message box of any kind may appear.
        QTest::addColumn<QString>("message"); // "" = no message box
        QTest::addColumn<QString>("title");
    }

    // Stores the row's data, runs its look-up and checks the result and the message.
    static void check(Fixture &f)
    {
        // QFETCH reads the current data row, so check may only be called from inside a data-driven
        // test slot.
        QFETCH(Stored, stored);
        QFETCH(QString, lookup);
        QFETCH(QStringList, args);
        QFETCH(QVariant, expected);
        QFETCH(QString, message);
        QFETCH(QString, title);
        // Data is stored before the look-up runs, so the call sees the row's extra records on top
        // of the demo hospital.
        store(f, stored);
        // A row that expects an exception returns here, so no result or message is checked for it.
        if (expected.typeId() == QMetaType::QString && expected == kThrows) {
            QVERIFY_THROWS_EXCEPTION(db::DbError, run(f, lookup, args));
            return;
        }
        const QVariant actual = run(f, lookup, args);
        // Types are compared first, so a qint32 against a double, or a bool against a QString,
        // fails even when the values would convert to each other.
        QCOMPARE(actual.typeId(), expected.typeId());
        // Doubles go through QCOMPARE on double, which compares fuzzily instead of through
        // QVariant equality.
        if (expected.typeId() == QMetaType::Double)
            QCOMPARE(actual.toDouble(), expected.toDouble());
        else
            QCOMPARE(actual, expected);
        if (message.isEmpty()) {
            // Every text shown must be empty; a look-up that shows any message fails the row.
            QCOMPARE(f.ui.texts(), QStringList());
        } else {
            // Exactly one box is allowed, and its text and title must match the row.
            QCOMPARE(f.ui.messages.size(), 1);
            QCOMPARE(f.ui.last().text, message);
            QCOMPARE(f.ui.last().title, title);
        }
    }

private slots:
    void departmentAndStock_data()
    {
        columns();
        // These extra columns hold RevenueLocationID before the call and the value it must have
        // afterwards.
        QTest::addColumn<QString>("locationBefore");
        QTest::addColumn<QString>("locationAfter");
        auto row = [](const char *name, Stored stored, const char *lookup, QStringList args, QVariant expected,
                      QString before = QString(), QString after = QString()) {
            // No row in this family expects a message. Before and after default to empty, so
            // look-ups that ignore the location are checked to leave it empty.
            QTest::newRow(name) << stored << QString(lookup) << args << expected << QString() << QString() << before
                                << after;
        };
        // Adds a revenue code with the item name TEST and the given location and stock-card code.
        // A QVariant location lets a row store blanks or an empty string.
        const auto revenue = [](const char *id, QVariant location, QVariant stockCard) {
            return sql("INSERT INTO BUILD_FILE..tbCoRevenueCode (RevenueID, ItemName, LocationID, StockCardRevenueID) "
                       "VALUES (?, 'TEST', ?, ?)", {QString(id), location, stockCard});
        };
        // Adds an inventory location named TEST whose type is given, which may be blanks.
        const auto location = [](const char *id, QVariant type) {
            return sql("INSERT INTO INVENTORY..tbInvLocation (LocationID, LocationName, InventoryType) VALUES (?, 'TEST', ?)",
                       {QString(id), type});
        };

        row("item name", {}, "GetRevenueItemName", {"KV"}, QString("CORVANE"));
        row("item name with apostrophe", {}, "GetRevenueItemName", {"MD"}, QString("DOCTOR'S FEE"));
        // The code is not trimmed: " KV" finds nothing and gives an empty name.
        row("item name code as passed", {}, "GetRevenueItemName", {" KV"}, QString(""));
        row("item name not found", {}, "GetRevenueItemName", {"ZZ"}, QString(""));
        // The code goes in as a bound value, and the look-up must still find a code containing an
        // apostrophe.
        row("item name of apostrophe code", {revenue("K'V", "", "")}, "GetRevenueItemName", {"K'V"}, QString("TEST"));

        // On success the call returns true and overwrites RevenueLocationID with the department's
        // location. The argument is trimmed, so " KM " finds KM.
        row("stock department", {}, "LoadRevenueLocation", {"PH"}, true, "OLD", "PH01");
        row("stock department trimmed", {}, "LoadRevenueLocation", {" KM "}, true, "OLD", "KVMED");
        // A department with an empty or null location returns false and clears RevenueLocationID
        // to "".
        row("department without location", {}, "LoadRevenueLocation", {"KV"}, false, "PH01", "");
        row("department with null location", {}, "LoadRevenueLocation", {"LB"}, false, "PH01", "");
        // Only an unknown department leaves the previous location in place.
        row("unknown department keeps location", {}, "LoadRevenueLocation", {"ZZ"}, false, "PH01", "PH01");
        // A location made only of blanks counts as set: the call returns true and stores the
        // blanks untrimmed.
        row("location of blanks is a location", {revenue("BL", "  ", "")}, "LoadRevenueLocation", {"BL"}, true, "PH01", "  ");

        // This look-up only returns the location, so RevenueLocationID stays "X" in all four rows.
        row("location of department", {}, "GetRevenueLocationID", {"CS"}, QString("CS01"), "X", "X");
        row("location of department trimmed", {}, "GetRevenueLocationID", {" NS "}, QString("NHICS"), "X", "X");
        row("location none", {}, "GetRevenueLocationID", {"KV"}, QString(""), "X", "X");
        row("location unknown department", {}, "GetRevenueLocationID", {"ZZ"}, QString(""), "X", "X");

        // The location argument is trimmed; the result is the stock-card code of the revenue code
        // that uses the location.
        row("stock card code", {}, "GetStockCardRevenueID", {" KVMED "}, QString("PH"));
        row("stock card code unknown location", {}, "GetStockCardRevenueID", {"OLD1"}, QString(""));

        // The location's own type is returned when it is not blank; the argument is trimmed.
        row("type of pharmacy", {}, "GetInventoryType", {"PH01"}, QString("P"));
        row("type of central supply", {}, "GetInventoryType", {" CS01 "}, QString("C"));
        // When the type is blank, or the location row is missing, the type follows the stock-card
        // code of the revenue that uses the location: PH gives P and CS gives C.
        row("blank type, stock card PH", {}, "GetInventoryType", {"KVMED"}, QString("P"));
        row("blank type, stock card CS", {}, "GetInventoryType", {"KVSUP"}, QString("C"));
        row("no location row, stock card PH", {revenue("XP", "XLOC", "PH")}, "GetInventoryType", {"XLOC"}, QString("P"));
        // With any other stock-card code, the blank type comes back as stored, here two blanks.
        row("blank type, other stock card", {location("LABST", "  "), revenue("LS", "LABST", "LB")},
            "GetInventoryType", {"LABST"}, QString("  "));
        // A non-blank type of its own is used even though the stock card PH would give P.
        row("own type wins", {location("XTYPE", "X"), revenue("XT", "XTYPE", "PH")}, "GetInventoryType", {"XTYPE"},
            QString("X"));
        row("unknown location", {}, "GetInventoryType", {"NOWHERE"}, QString(""));

        // The arguments are the location and then the item, neither trimmed; a missing record
        // gives 0.
        row("on hand", {}, "GetOnHand", {"PH01", "MED001"}, qint32(240));
        row("on hand arguments swapped", {}, "GetOnHand", {"MED001", "PH01"}, qint32(0));
        row("on hand not trimmed", {}, "GetOnHand", {" PH01", "MED001"}, qint32(0));
        row("out of stock", {}, "GetOnHand", {"KVSUP", "SUP005"}, qint32(0));
        // The quantity 2.5 becomes the qint32 2, so halves round to the even neighbour instead of
        // up.
        row("on hand half rounds to even",
            {sql("INSERT INTO INVENTORY..tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('CS01', 'HALF', 2.5)")},
            "GetOnHand", {"CS01", "HALF"}, qint32(2));
        // A null quantity is not read as 0; the look-up throws db::DbError.
        row("on hand null is an error",
            {sql("INSERT INTO INVENTORY..tbInvOnHand (LocationID, ItemID, OnHand) VALUES ('CS01', 'NULL', NULL)")},
            "GetOnHand", {"CS01", "NULL"}, kThrows);

        // The three arguments are trimmed. The third selects the account code: 1 gives 11210 and 2
        // gives 11220 for KV/KV.
        row("AR code of entry", {}, "GetARCode", {"KV", "KV", "1"}, QString("11210-KV"));
        row("AR code of revoke, trimmed", {}, "GetARCode", {" KV ", " KV ", " 2 "}, QString("11220-KV"));
        // The suffix comes from the first argument: PH/KV with 3 gives 11230-PH.
        row("AR code of receivable update", {}, "GetARCode", {"PH", "KV", "3"}, QString("11230-PH"));
        row("AR code of cash assessment", {}, "GetARCode", {"KV", "ERM", "1"}, QString("11410-KV"));
        // A combination with no account set up gives "".
        row("AR code not set up", {}, "GetARCode", {"KV", "ERM", "2"}, QString(""));
    }
    void departmentAndStock()
    {
        QFETCH(QString, locationBefore);
        QFETCH(QString, locationAfter);
        Fixture f;
        // The location is set before check, and its value after the look-up is compared to the
        // row's expected one.
        f.app->RevenueLocationID = locationBefore;
        check(f);
        QCOMPARE(f.app->RevenueLocationID, locationAfter);
    }

    void otherRevenue_data()
    {
        columns();
        auto row = [](const char *name, Stored stored, const char *lookup, QStringList args, QVariant expected) {
            QTest::newRow(name) << stored << QString(lookup) << args << expected << QString() << QString();
        };
        // Adds an other-revenue item whose stored name is PATIENT'S OWN STENT; the doubled quote
        // escapes the apostrophe inside the SQL literal. RateA is a QVariant, so a row can store a
        // number or text.
        const auto item = [](const char *section, const char *id, QVariant rateA) {
            return sql("INSERT INTO BUILD_FILE..tbCoOtherRevenue (OtherSectionID, OtherRevenueID, OtherRevenue, RateA) "
                       "VALUES (?, ?, 'PATIENT''S OWN STENT', ?)", {QString(section), QString(id), rateA});
        };
        // The arguments are the item and then the section. Swapped arguments, or an item with a
        // leading blank, give "".
        row("name", {}, "GetOtherRevenueName", {"KV002", "KV"}, QString("CORONARY ANGIOGRAPHY"));
        row("name, item first", {}, "GetOtherRevenueName", {"KV", "KV002"}, QString(""));
        row("name of other section", {}, "GetOtherRevenueName", {"HS001", "HS"}, QString("ECG, 12 LEADS"));
        row("name not trimmed", {}, "GetOtherRevenueName", {" KV002", "KV"}, QString(""));
        row("name of apostrophe code", {item("K'V", "KV'99", 1)}, "GetOtherRevenueName", {"KV'99", "K'V"},
            QString("PATIENT'S OWN STENT"));

        // These rates are read in the main revenue section, KV by default, so an item of another
        // section such as HS001 gives 0.
        row("regular rate", {}, "GetKVRate", {"KV002"}, 28000.0);
        row("package regular rate", {}, "GetKVRate", {"KV009"}, 185000.0);
        row("regular rate not set", {}, "GetKVRate", {"KV013"}, 0.0);
        row("regular rate of other section", {}, "GetKVRate", {"HS001"}, 0.0);
        // A rate stored as text is read up to its leading number: "  1250.50 PHP" gives 1250.5,
        // and "N/A" gives 0.
        row("regular rate read by value", {item("KV", "KVTXT", "  1250.50 PHP")}, "GetKVRate", {"KVTXT"}, 1250.5);
        row("regular rate not a number", {item("KV", "KVBAD", "N/A")}, "GetKVRate", {"KVBAD"}, 0.0);
        row("over-time rate", {}, "GetKVOverTimeRate", {"KV002"}, 36400.0);
        row("over-time rate not set", {}, "GetKVOverTimeRate", {"KV012"}, 0.0);
        row("on-call rate", {}, "GetKVOnCallRate", {"KV002"}, 42000.0);
        row("on-call rate unknown item", {}, "GetKVOnCallRate", {"KV999"}, 0.0);

        // The section is passed explicitly here, as the second argument after the item.
        row("section over-time rate", {}, "GetOverTimeRate", {"HS002", "HS"}, 4160.0);
        row("section over-time rate, item first", {}, "GetOverTimeRate", {"HS", "HS002"}, 0.0);
        row("section on-call rate", {}, "GetOnCallRate", {"HS002", "HS"}, 4800.0);
        row("section on-call rate not set", {}, "GetOnCallRate", {"KV012", "KV"}, 0.0);
    }
    void otherRevenue()
    {
        Fixture f;
        check(f);
    }

    // The department's own rates are read in the section the parameter names, not in "KV".
    void departmentRatesFollowMainRevenueParameter()
    {
        Fixture f;
        // The stored setting only takes effect after LoadHospitalSettings reloads it into
        // Parameters.
        f.db().execute("UPDATE STATION..tbNurseSetup SET value = 'HS' WHERE Field = 'CorvaneMainRevenueID'");
        f.app->LoadHospitalSettings();
        QCOMPARE(f.app->Parameters.MainRevenueID(), QString("HS"));
        QCOMPARE(shell::GetKVRate(*f.app, "HS002"), 3200.0);
        QCOMPARE(shell::GetKVOverTimeRate(*f.app, "HS002"), 4160.0);
        QCOMPARE(shell::GetKVOnCallRate(*f.app, "HS002"), 4800.0);
        // With the main revenue set to HS, the KV item KV002 is no longer found, so it gives 0.
        QCOMPARE(shell::GetKVRate(*f.app, "KV002"), 0.0);
    }

    void doctorsFees_data()
    {
        columns();
        auto row = [](const char *name, const char *lookup, QStringList args, QVariant expected) {
            // This family reads only the demo data and never expects a message.
            QTest::newRow(name) << Stored() << QString(lookup) << args << expected << QString() << QString();
        };
        // The arguments are the doctor and the room class, both trimmed. An unknown or empty class
        // gives 0.
        row("rate of room class", "GetDoctorRate", {"1001", "C"}, 10000.0);
        row("rate trimmed", "GetDoctorRate", {" 1005 ", " H "}, 25000.0);
        row("rate of doctor without rates", "GetDoctorRate", {"1002", "A"}, 0.0);
        row("rate of unknown class", "GetDoctorRate", {"1001", "Z"}, 0.0);
        row("rate without class", "GetDoctorRate", {"1001", ""}, 0.0);
        // HasDoctorBill uses its own test: 1002 is true without a class A rate, and 1005 is false
        // though class H has a rate, so a rate does not decide the answer.
        row("fee table", "HasDoctorBill", {"1001"}, true);
        row("fee table trimmed", "HasDoctorBill", {" 1002 "}, true);
        row("fees zero or inactive", "HasDoctorBill", {"1005"}, false);
        row("no fees", "HasDoctorBill", {"1004"}, false);
    }
    void doctorsFees()
    {
        Fixture f;
        check(f);
    }

    void packages_data()
    {
        columns();
        auto row = [](const char *name, Stored stored, const char *lookup, QStringList args, QVariant expected) {
            QTest::newRow(name) << stored << QString(lookup) << args << expected << QString() << QString();
        };
        // A debit of package item KV008 on the out-patient visit 2873B, used to show that visit
        // numbers count as well.
        const Stored opdPackage = {
            sql("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IDNum, TransDate, RevenueID, DrCr, ItemID, Refnum, Amount) "
                "VALUES ('000109', '2873B', '2026-12-13 17:00:00', 'KV', 'D', 'KV008', 'KV0000200', 55000)")};

        // The package code is not trimmed. The linked nurse item is returned whatever the link's
        // status.
        row("nurse item of package", {}, "GetNurseItemCode", {"PKG-CA01"}, QString("KV008"));
        row("nurse item of inactive link", {}, "GetNurseItemCode", {"PKG-PA01"}, QString("KV010"));
        row("nurse item of link without status", {}, "GetNurseItemCode", {"PKG-EP01"}, QString("KV011"));
        row("nurse item code as passed", {}, "GetNurseItemCode", {" PKG-CA01"}, QString(""));
        row("nurse item of unknown package", {}, "GetNurseItemCode", {"PKG-XX"}, QString(""));

        // The reverse look-up keeps only active links: an inactive link or one without a status
        // gives "".
        row("package of item", {}, "GetPackageCodeOfItem", {"KV008"}, QString("PKG-CA01"));
        row("package of inactive link", {}, "GetPackageCodeOfItem", {"KV010"}, QString(""));
        row("package of link without status", {}, "GetPackageCodeOfItem", {"KV011"}, QString(""));
        row("package of plain service", {}, "GetPackageCodeOfItem", {"KV002"}, QString(""));

        // The second argument has no effect on the result: ZZ finds the same package as KC.
        row("consigned package of item", {}, "GetOtherPackageCodeOfItem", {"KV012", "KC"}, QString("KCP-DES01"));
        row("consigned package, revenue code unused", {}, "GetOtherPackageCodeOfItem", {"KV012", "ZZ"},
            QString("KCP-DES01"));
        row("consigned package of other item", {}, "GetOtherPackageCodeOfItem", {"KV008", "KC"}, QString(""));
        // An inactive link is ignored, so the item has no package.
        row("inactive consigned link",
            {sql("INSERT INTO CLINICAL_AREA..tbKVOtherPackageLink (PackageCode, NurseItemCode, Status) "
                 "VALUES ('KCP-OLD', 'KV013', 'I')")},
            "GetOtherPackageCodeOfItem", {"KV013", "KC"}, QString(""));

        // The arguments are the item, the patient or visit number, and the revenue code. A debit
        // that was later credited back counts as not charged.
        row("package charged", {}, "IsPackageAlreadyCharged", {"KV008", "2026-001201", "KV"}, true);
        row("package charged and credited back", {}, "IsPackageAlreadyCharged", {"KV009", "2026-001204", "KV"}, false);
        row("package not charged", {}, "IsPackageAlreadyCharged", {"KV008", "2026-001202", "KV"}, false);
        row("package under other revenue", {}, "IsPackageAlreadyCharged", {"KV008", "2026-001201", "KA"}, false);
        row("package charged, arguments swapped", {}, "IsPackageAlreadyCharged", {"2026-001201", "KV008", "KV"}, false);
        row("package charged to a visit", opdPackage, "IsPackageAlreadyCharged", {"KV008", "2873B", "KV"}, true);

        // The code is not trimmed, so " KE001" is not an equipment package.
        row("equipment package", {}, "IsEquipmentPackage", {"KE001"}, true);
        row("not an equipment package", {}, "IsEquipmentPackage", {"KV008"}, false);
        row("equipment code as passed", {}, "IsEquipmentPackage", {" KE001"}, false);
    }
    void packages()
    {
        Fixture f;
        check(f);
    }

    void postingChecks_data()
    {
        columns();
        // The answer the message box will give, stored as an int because the row lambda converts
        // ui::Answer.
        QTest::addColumn<int>("answer");
        // The title ends with a blank, and it is compared exactly.
        const QString title = QStringLiteral("Message ");
        const auto posted = [](const char *at) {
            return QStringLiteral("This Item has been POSTED TODAY AT %1! Do you wish to REPEAT it ?").arg(QLatin1String(at));
        };
        auto row = [](const char *name, Stored stored, const char *lookup, QStringList args, QVariant expected,
                      QString message = QString(), QString title = QString(), ui::Answer answer = ui::Answer::Yes) {
            QTest::newRow(name) << stored << QString(lookup) << args << expected << message << title << int(answer);
        };
        // Only a credit of KV002 today, which must not count as posted.
        const Stored creditToday = {
            sql("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, Refnum, Amount) "
                "VALUES ('2026-001206', '2026-12-14 09:00:00', 'KV', 'C', 'KV002', 'KV0000300', 32500)")};
        // A debit whose reference number contains an apostrophe, bound as a value.
        const Stored apostropheRef = {
            sql("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, Refnum, Amount) "
                "VALUES ('2026-001206', '2026-12-14 09:00:00', 'KV', 'D', 'KV002', ?, 1)", {QString("KV'0001")})};

        // When the item was posted today, the user is asked. No makes the call return true (drop
        // the item) and Yes makes it return false; the time is shown in month/day/year form with
        // AM or PM.
        row("posted today, not repeated", {}, "CheckItemPostedToday", {"2026-001201", "KV002", "KV"}, true,
            posted("12/14/2026 08:30:00 AM"), title, ui::Answer::No);
        row("posted today, repeated", {}, "CheckItemPostedToday", {"2026-001201", "KV002", "KV"}, false,
            posted("12/14/2026 08:30:00 AM"), title, ui::Answer::Yes);
        // All three arguments are trimmed, and stock issued from the KM store counts as posted.
        row("stock issued today, trimmed", {}, "CheckItemPostedToday", {" 2026-001201 ", " MED001 ", " KM "}, true,
            posted("12/14/2026 08:35:00 AM"), title, ui::Answer::No);
        row("posted today to a visit", {}, "CheckItemPostedToday", {"2871B", "KV002", "KV"}, true,
            posted("12/14/2026 09:40:00 AM"), title, ui::Answer::No);
        // An earlier day, another department, another store or a credit only gives false with no
        // question.
        row("posted on an earlier day", {}, "CheckItemPostedToday", {"2026-001201", "KV008", "KV"}, false);
        row("posted under another department", {}, "CheckItemPostedToday", {"2026-001201", "KV002", "HS"}, false);
        row("stock issued from another store", {}, "CheckItemPostedToday", {"2026-001201", "MED001", "PH"}, false);
        row("only credited today", creditToday, "CheckItemPostedToday", {"2026-001206", "KV002", "KV"}, false);

        // A reference counts as used if it is found in the in-patient bill, the out-patient bill,
        // its charge-slip column or the stock card.
        row("reference of in-patient bill", {}, "IsRefnumUsed", {"KV0000101"}, true);
        row("reference only in out-patient bill", {}, "IsRefnumUsed", {"KV0000106"}, true);
        row("charge slip only in out-patient bill", {}, "IsRefnumUsed", {"KV0000105"}, true);
        row("reference only in stock card", {}, "IsRefnumUsed", {"KV0000107"}, true);
        row("reference trimmed", {}, "IsRefnumUsed", {"  KV0000105 "}, true);
        row("reference free", {}, "IsRefnumUsed", {"KV0000108"}, false);
        // An empty reference is never reported as used.
        row("empty reference", {}, "IsRefnumUsed", {""}, false);
        row("reference with apostrophe", apostropheRef, "IsRefnumUsed", {"KV'0001"}, true);
    }
    void postingChecks()
    {
        QFETCH(int, answer);
        QFETCH(QString, message);
        Fixture f;
        // The answer is queued before the look-up runs, so the question shown during check
        // receives it.
        f.ui.answer(ui::Answer(answer));
        check(f);
        if (!message.isEmpty()) {
            // Every question in this family is a critical Yes/No box.
            QCOMPARE(f.ui.last().icon, ui::Icon::Critical);
            QCOMPARE(f.ui.last().buttons, ui::Buttons::YesNo);
        }
    }

    // The processing date as the posting procedure returns it (a stored date-time, with or
    // without fractions, or already shown), in the client's date-time form in both questions.
    void postedTodayShowsTheClientsDateTime_data()
    {
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("returned");
        QTest::addColumn<QString>("text");
        const QString item = QStringLiteral("This Item has been POSTED TODAY AT %1! Do you wish to REPEAT it ?");
        const QString request =
            QStringLiteral("This Request has been PROCCESSED TODAY AT %1! Do you wish to REPEAT it ?");
        // The same four returned forms are checked against both questions. Each text must match
        // exactly, character for character.
        for (const auto &[name, text] : {std::pair{"item", item}, std::pair{"request", request}}) {
            const QString shown = text.arg("12/14/2026 09:30:00 AM");
            QTest::addRow("%s, stored date-time", name) << name << "2026-12-14 09:30:00" << shown;
            QTest::addRow("%s, with fractions", name) << name << "2026-12-14 09:30:00.000" << shown;
            // Surrounding blanks are dropped, and 15:05:09 is shown as 03:05:09 PM.
            QTest::addRow("%s, afternoon", name)
                << name << " 2026-12-14 15:05:09 " << text.arg("12/14/2026 03:05:09 PM");
            // A value already in the shown form is used as it is.
            QTest::addRow("%s, already shown", name) << name << "12/14/2026 09:30:00 AM" << shown;
        }
    }
    void postedTodayShowsTheClientsDateTime()
    {
        QFETCH(QString, question);
        QFETCH(QString, returned);
        QFETCH(QString, text);
        Fixture f;
        // Replaces the posting procedure so that it returns a single ProcessDate row holding the
        // row's value.
        f.db().registerProcedure("STATION..Nurse_CheckExam_Posted", [returned](db::Database &, const db::Params &) {
            return db::RowSet::fromRows({"ProcessDate"}, {{returned}});
        });
        // With No as the answer, both calls must return true.
        f.ui.answer(ui::Answer::No);
        const bool dropped = question == "item"
                                 ? shell::CheckItemPostedToday(*f.app, "2026-001201", "KV002", "KV")
                                 : shell::CheckRequestProcessedToday(*f.app, "2026-001201", "L010", "LB");
        QVERIFY(dropped);
        QCOMPARE(f.ui.texts(), QStringList{text});
        QCOMPARE(f.ui.last().title, QString("Message "));
        // The first button, Yes, is the default.
        QCOMPARE(f.ui.last().defaultButton, ui::DefaultButton::First);
    }

    void gridHasORRow_data()
    {
        QTest::addColumn<QList<QStringList>>("cells");
        QTest::addColumn<bool>("expected");
        // Column 1 holds the department code; only data rows after the header are checked.
        const QStringList header = {"", "DEPT", "CODE"};
        QTest::newRow("no grid") << QList<QStringList>{} << false;
        QTest::newRow("header only") << QList<QStringList>{header} << false;
        QTest::newRow("OR line") << QList<QStringList>{header, {"1", "KV", "KV002"}, {"2", "OR", "OR001"}} << true;
        // The department is trimmed but compared case-sensitively, so " OR " matches and "or" does
        // not.
        QTest::newRow("OR with blanks") << QList<QStringList>{header, {"1", " OR ", "OR001"}} << true;
        QTest::newRow("lower case") << QList<QStringList>{header, {"1", "or", "OR001"}} << false;
        // OR in any column other than 1, or in the header row, does not count.
        QTest::newRow("OR in another column") << QList<QStringList>{header, {"1", "KV", "OR"}} << false;
        QTest::newRow("OR in header") << QList<QStringList>{{"", "OR", ""}, {"1", "KV", "KV002"}} << false;
        // There are 40000 rows, beyond 32767, with OR only on the last. A counter that wrapped
        // would stop before reaching it.
        QList<QStringList> large(40000, QStringList{"", "KV", "KV002"});
        large.last()[1] = "OR";
        QTest::newRow("more rows than a 16-bit counter") << large << true;
    }
    void gridHasORRow()
    {
        QFETCH(QList<QStringList>, cells);
        QFETCH(bool, expected);
        // A FakeGrid built from the cells stands in for the list grid.
        QCOMPARE(shell::GridHasORRow(FakeGrid{cells}), expected);
    }
};

QTEST_MAIN(TestPriceLookups)
#include "tst_price_lookups.moc"
