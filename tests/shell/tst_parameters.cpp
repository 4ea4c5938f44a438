/*
 * Checks how the parameter object reads STATION..tbNurseSetup. The static load helper empties the
 * table, inserts the given (Field, value, status) rows as bound parameters and calls
 * LoadParameters, so each test sees only its own rows before comparing the accessors of
 * f.app->Parameters. The cases cover an empty table, the rules for each kind of key, a reload
 * after keys are removed, and a query that fails.
 */
#include "support/Fixture.h"

#include <QTest>

using namespace testing_support;

// Rows of STATION..tbNurseSetup: (Field, value, status).
using SetupRows = QList<QStringList>;
// Registers the row list with Qt's meta-type system so it can serve as a QTest data column.
Q_DECLARE_METATYPE(SetupRows)

class TestParameters : public QObject {
    Q_OBJECT

    static void load(Fixture &f, const SetupRows &rows)
    {
        f.db().execute("DELETE FROM STATION..tbNurseSetup");
        // A null QString in the value slot is bound as SQL NULL rather than as an empty string,
        // which the "null value reads as empty" row relies on; every row needs three entries
        // because r[0] and r[2] are indexed directly.
        for (const QStringList &r : rows)
            f.db().execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES (?, ?, ?)",
                           {r[0], r.value(1).isNull() ? QVariant() : QVariant(r[1]), r[2]});
        f.app->Parameters.LoadParameters(f.db());
    }

private slots:
    // With no rows, the main revenue ID is "KV" and Corvane registration is on, while every other
    // switch is off and every code is empty.
    void emptyTableGivesDefaults()
    {
        Fixture f;
        load(f, {});
        const auto &p = f.app->Parameters;
        QCOMPARE(p.MainRevenueID(), QString("KV"));
        QVERIFY(p.EnableCorvaneRegistration());
        QVERIFY(!p.ByPassPersonalPostCharge());
        QVERIFY(!p.CheckS2LicenseForRegulatedDrugs());
        QCOMPARE(p.KVEquipmentRev(), QString());
        QCOMPARE(p.CustomHospitalName(), QString());
        QCOMPARE(p.RegulatedDrugsClassID(), QString());
    }

    void keyRules_data()
    {
        QTest::addColumn<SetupRows>("rows");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("expected");
        // A switch turns on only for the exact value "1"; "1 " and "Y" leave it off.
        QTest::newRow("switch on with exactly 1") << SetupRows{{"KVByPassPersonalPostCharge", "1", "1"}}
                                                  << "ByPass" << "true";
        QTest::newRow("switch 1 and a blank stays off") << SetupRows{{"KVByPassPersonalPostCharge", "1 ", "1"}}
                                                        << "ByPass" << "false";
        QTest::newRow("switch Y stays off") << SetupRows{{"KVByPassPersonalPostCharge", "Y", "1"}} << "ByPass"
                                            << "false";
        // KVRegularDrugsPostCharge drives CheckS2LicenseForRegulatedDrugs. Once a row turns it on,
        // a later non-1 row does not turn it off, unlike codes, where the last row wins.
        QTest::newRow("later non-1 row does not switch off")
            << SetupRows{{"KVRegularDrugsPostCharge", "1", "1"}, {"KVRegularDrugsPostCharge", "0", "1"}} << "S2"
            << "true";
        // Keys are matched in their exact letter case.
        QTest::newRow("key in other letter case ignored") << SetupRows{{"kVEquipmentRev", "KE", "1"}} << "Equipment"
                                                          << "";
        // The equipment revenue code is trimmed, while the main revenue ID keeps its blanks.
        QTest::newRow("revenue code trimmed") << SetupRows{{"KVEquipmentRev", "  KE  ", "1"}} << "Equipment"
                                              << "KE";
        QTest::newRow("main revenue keeps its blanks") << SetupRows{{"CorvaneMainRevenueID", " KV2 ", "1"}}
                                                       << "Main" << " KV2 ";
        // Only rows whose status is "1" are read.
        QTest::newRow("status other than 1 never read") << SetupRows{{"KVEquipmentRev", "KE", "0"}} << "Equipment"
                                                        << "";
        QTest::newRow("last of two rows wins")
            << SetupRows{{"KVEquipmentRev", "E1", "1"}, {"KVEquipmentRev", "E2", "1"}} << "Equipment" << "E2";
        // A NULL value gives an empty ID, not the "KV" default.
        QTest::newRow("null value reads as empty") << SetupRows{{"CorvaneMainRevenueID", QString(), "1"}} << "Main"
                                                   << "";
        QTest::newRow("custom name as stored") << SetupRows{{"KVCustomHospitalName", "  HEART CENTER", "1"}}
                                               << "CustomName" << "  HEART CENTER";
        QTest::newRow("apostrophe is an ordinary value") << SetupRows{{"KVCustomHospitalName", "ST. LUKE'S", "1"}}
                                                         << "CustomName" << "ST. LUKE'S";
    }
    void keyRules()
    {
        QFETCH(SetupRows, rows);
        QFETCH(QString, property);
        QFETCH(QString, expected);
        Fixture f;
        load(f, rows);
        const auto &p = f.app->Parameters;
        // Every accessor is rendered as text, with booleans as "true" or "false", and the property
        // column picks one of them.
        const QMap<QString, QString> values = {
            {"ByPass", p.ByPassPersonalPostCharge() ? "true" : "false"},
            {"S2", p.CheckS2LicenseForRegulatedDrugs() ? "true" : "false"},
            {"Equipment", p.KVEquipmentRev()},
            {"Main", p.MainRevenueID()},
            {"CustomName", p.CustomHospitalName()},
        };
        QCOMPARE(values.value(property), expected);
    }

    // The second load brings the defaults back, so LoadParameters resets its values before reading
    // instead of only overwriting the keys it finds.
    void reloadReturnsRemovedKeyToDefault()
    {
        Fixture f;
        load(f, {{"CorvaneMainRevenueID", "KX", "1"}, {"KVByPassPersonalPostCharge", "1", "1"}});
        QCOMPARE(f.app->Parameters.MainRevenueID(), QString("KX"));
        load(f, {});
        QCOMPARE(f.app->Parameters.MainRevenueID(), QString("KV"));
        QVERIFY(!f.app->Parameters.ByPassPersonalPostCharge());
    }

    // After the table is dropped, LoadParameters throws db::DbError and the earlier "KX" is gone,
    // so the defaults are restored even when the query fails.
    void failingQueryKeepsDefaultsAndRaises()
    {
        Fixture f;
        load(f, {{"CorvaneMainRevenueID", "KX", "1"}});
        f.db().execute("DROP TABLE STATION..tbNurseSetup");
        QVERIFY_THROWS_EXCEPTION(db::DbError, f.app->Parameters.LoadParameters(f.db()));
        QCOMPARE(f.app->Parameters.MainRevenueID(), QString("KV"));
        QVERIFY(f.app->Parameters.EnableCorvaneRegistration());
    }
};

QTEST_MAIN(TestParameters)
#include "tst_parameters.moc"
