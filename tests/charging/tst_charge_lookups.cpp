// The charging window's look-ups: stock departments, the patient's price class, the charges
// the department has entered, with their signs, descriptions and the patient they belong to, the
// components of a package and the mark-ups.

#include "charging/ChargeLookups.h"
#include "support/Fixture.h"

#include <QTest>

using namespace testing_support;

// Each slot builds its own Fixture and calls the look-up under test with the fixture's app state,
// comparing against the rows the demo data holds.
class TestChargeLookups : public QObject {
    Q_OBJECT
private slots:
    // Check_LocationID returns true only for a department with a stock location and then writes
    // that location into RevenueLocationID; the false rows expect the "OLD" the test planted, so a
    // miss never clears the last location.
    void checkLocationID_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<bool>("stock");
        QTest::addColumn<QString>("locationAfter");
        QTest::newRow("stock department") << "PH" << true << "PH01";
        // The padded " KM " must find the same department as "KM", so the code is trimmed before
        // the lookup.
        QTest::newRow("trimmed") << " KM " << true << "KVMED";
        QTest::newRow("no location keeps the last one") << "KV" << false << "OLD";
        QTest::newRow("null location keeps the last one") << "LB" << false << "OLD";
        QTest::newRow("unknown department keeps the last one") << "ZZ" << false << "OLD";
    }
    // RevenueLocationID is preset to "OLD" so that both the return value and the side effect on
    // the program-wide field are checked in one call.
    void checkLocationID()
    {
        QFETCH(QString, department);
        QFETCH(bool, stock);
        QFETCH(QString, locationAfter);
        Fixture f;
        f.app->RevenueLocationID = QStringLiteral("OLD");
        QCOMPARE(charging::Check_LocationID(*f.app, department), stock);
        QCOMPARE(f.app->RevenueLocationID, locationAfter);
    }

    // A visit classed as OPD cash gives "O", also with blanks around its number; a visit of any
    // other class and an admission number both give "I".
    void priceClass_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("letter");
        QTest::newRow("visit classed OPD cash") << "2871B" << "O";
        QTest::newRow("visit classed OPD cash, blanks around") << " 2873B " << "O";
        QTest::newRow("visit of another class") << "2872B" << "I";
        QTest::newRow("admission") << "2026-001201" << "I";
    }
    void priceClass()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, letter);
        Fixture f;
        QCOMPARE(charging::PriceClass(*f.app, idNum), letter);
    }

    // Rows come in the order they were posted, each as nine text columns. Quantities and amounts
    // carry their sign: the credited SUP001 line reads "-1" and "-1850.00". A doctor line shows
    // the doctor's name as its description, and departments without a stock location show an empty
    // location.
    void chargesEnteredInTheOrderPosted()
    {
        Fixture f;
        db::RowSet rs = charging::ChargesEntered(*f.app, "000102", "2026-001202", "KV");
        const std::vector<QVariantList> rows = rs.readAll();
        // department, item, description, quantity, amount, slip, date and time, user, location
        const QList<QStringList> expected = {
            {"HS", "HS002", "2D ECHOCARDIOGRAPHY WITH DOPPLER", "1", "3200.00", "C1001\u00C3", "12/13/2026 09:30:00 AM", "ADMIN", ""},
            {"MD", "1003", "MENDOZA, CARLOS", "1", "3000.00", "C1001\u00C3", "12/13/2026 09:30:00 AM", "ADMIN", ""},
            {"KM", "MED001", "HEPARIN 5,000 IU/ML, 5 ML VIAL", "2", "700.00", "C1001\u00C3", "12/13/2026 09:30:00 AM", "ADMIN", "KVMED"},
            {"KS", "SUP001", "INTRODUCER SHEATH 6 FR, 11 CM", "1", "1850.00", "C1002\u00C3", "12/14/2026 08:15:00 AM", "ADMIN", "KVSUP"},
            {"KS", "SUP001", "INTRODUCER SHEATH 6 FR, 11 CM", "-1", "-1850.00", "C1002\u00C3", "12/14/2026 09:05:00 AM", "SUP01", "KVSUP"},
        };
        // The size check comes first so the indexed loop below cannot read past the returned rows.
        QCOMPARE(int(rows.size()), int(expected.size()));
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < 9; ++c)
                QCOMPARE(rows[size_t(r)].value(c).toString(), expected[r][c]);
    }

    // Lines belong to a patient only through both the hospital number and the number of the
    // admission or visit, and only under the slips' references.
    void chargesEnteredBelongToThePatientAndTheSlips_data()
    {
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<int>("lines");
        QTest::newRow("another hospital number") << "000101" << "2026-001202" << 0;
        // Lines under other references (another department's, or before the slips) are not listed.
        QTest::newRow("lines under other references") << "000101" << "2026-001201" << 0;
        // The debit and the credit inserted below for 2026-001204 give two lines: the debit, then
        // the credit with negative sign.
        QTest::newRow("a credited service line") << "000104" << "2026-001204" << 2;
        // The out-patient line inserted below has an empty ItemID but is still listed for visit
        // 2872B.
        QTest::newRow("a visit's line") << "000108" << "2872B" << 1;
    }
    void chargesEnteredBelongToThePatientAndTheSlips()
    {
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(int, lines);
        Fixture f;
        // A debit and a matching credit of HS001 under one reference, ten minutes apart, so the
        // credit sorts second.
        f.db().execute(QStringLiteral(
            "INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, Quantity, Refnum, Amount) "
            "VALUES ('2026-001204', '2026-12-14 09:00:00', 'HS', 'D', 'HS001', 1, 'C2001\u00C3', 380), "
            "('2026-001204', '2026-12-14 09:10:00', 'HS', 'C', 'HS001', 1, 'C2001\u00C3', 380)"));
        f.db().execute(QStringLiteral(
            "INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IDNum, TransDate, RevenueID, DrCr, ItemID, Quantity, Refnum, "
            "Amount) VALUES ('000108', '2872B', '2026-12-14 09:20:00', 'KV', 'D', '', 1, 'C2002\u00C3', 500)"));
        const std::vector<QVariantList> rows = charging::ChargesEntered(*f.app, hospNum, idNum, "KV").readAll();
        QCOMPARE(int(rows.size()), lines);
        // Only the credited row case has a second line: the credit shows as quantity -1 and amount
        // -380.00.
        if (idNum == QLatin1String("2026-001204")) {
            QCOMPARE(rows[1].value(3).toString(), QStringLiteral("-1"));
            QCOMPARE(rows[1].value(4).toString(), QStringLiteral("-380.00"));
        }
        if (idNum.endsWith(QLatin1Char('B'))) // a line without an item: the department's name
            QCOMPARE(rows[0].value(2).toString(), QStringLiteral("CORVANE"));
    }

    // Each expected component is code/department/quantity/unit price/location. The "O" class
    // lowers MED003 from 2450 to 2300 and leaves the other prices as they are. Components without
    // a stock location end in an empty field, and a package with no components built gives an
    // empty list.
    void packageComponents_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("priceClass");
        // code/department/quantity/unit price/location of each component, in order.
        QTest::addColumn<QStringList>("components");
        QTest::newRow("nurse package in the order built")
            << "PKG-CA01" << "I"
            << QStringList{"KV002/KV/1/28000/", "SUP002/CS/1/2200/CS01", "MED003/PH/1/2450/PH01", "MED001/PH/2/150.5/PH01"};
        QTest::newRow("out-patient class: the selling price out")
            << " PKG-CA01 " << "O"
            << QStringList{"KV002/KV/1/28000/", "SUP002/CS/1/2200/CS01", "MED003/PH/1/2300/PH01", "MED001/PH/2/150.5/PH01"};
        QTest::newRow("consigned package")
            << "KCP-DES01" << "I" << QStringList{"SUP005/KS/1/58000/KVSUP", "SUP004/KS/1/18500/KVSUP", "MED003/KM/1/2450/KVMED"};
        QTest::newRow("a package not built") << "PKG-PT01" << "I" << QStringList{};
    }
    // The five fields of each component are joined with '/' so that one QStringList comparison
    // checks the order and every value.
    void packageComponents()
    {
        QFETCH(QString, package);
        QFETCH(QString, priceClass);
        QFETCH(QStringList, components);
        Fixture f;
        QStringList read;
        for (const charging::PackageComponent &c : charging::PackageComponents(*f.app, package, priceClass))
            read << QStringList{c.code, c.department, c.quantity, c.unitPrice, c.location}.join('/');
        QCOMPARE(read, components);
    }

    // The procedure is called directly, with the package code, 12 and the price class as given, to
    // pin down its column names and their order and the "1" in Flag on its first row.
    void packageComponentsHaveTenColumns()
    {
        // Other windows read the same procedure by position, up to its tenth column.
        Fixture f;
        db::RowSet rs = f.db().call(QStringLiteral("CLINICAL_AREA..KVGet_ADMPackage_Items"), {"PKG-CA01", 12, "I"});
        QCOMPARE(rs.columns(), (QStringList{"Tick", "Code", "Revenue", "Description", "Qty", "Amt", "Location", "Flag",
                                            "Specimen", "SectionID"}));
        QVERIFY(rs.next());
        QCOMPARE(rs.text("Flag"), QStringLiteral("1"));
    }

    // The factor comes back as text: the inserted 1.123456789012 reads "1.12345678", cut to eight
    // decimals rather than rounded (rounding would give 1.12345679), and a NULL factor reads as an
    // empty string.
    void markUpsWithTheirFactorsAsText()
    {
        Fixture f;
        f.db().execute(QStringLiteral("INSERT INTO CLINICAL_AREA..tbKVMarkUp (MarkUpID, MarkUpName, MarkUp) "
                                      "VALUES ('MU03', 'LONG', 1.123456789012), ('MU04', 'NONE', NULL)"));
        const std::vector<QVariantList> rows = charging::MarkUps(*f.app).readAll();
        QStringList read;
        for (const QVariantList &r : rows)
            read << r.value(0).toString() + '/' + r.value(1).toString() + '/' + r.value(2).toString();
        QCOMPARE(read, (QStringList{"MU01/CONSIGNMENT, TEN PERCENT/1.1", "MU02/SPECIAL ORDER, TWENTY-FIVE PERCENT/1.25",
                                    "MU03/LONG/1.12345678", "MU04/NONE/"}));
    }
};

// Expands to a main that runs every private slot in order, each *_data slot feeding the rows of
// the slot of the same name.
QTEST_MAIN(TestChargeLookups)
#include "tst_charge_lookups.moc"
