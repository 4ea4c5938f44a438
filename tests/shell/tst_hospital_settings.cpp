/*
 * Checks how the application loads hospital settings from the demo database through a Fixture.
 * Each test changes rows of the hospital info or nurse setup tables with plain SQL, calls
 * LoadHospitalSettings again and compares fields on f.app. The tests pin down several rules. Some
 * flags are reset to false before reading, while others keep an earlier load's value when the
 * column is NULL. Stored numbers and text turn into booleans and shorts in set ways, and a custom
 * name replaces the hospital's only when it isn't blank. A failing step is skipped without any
 * message while later steps still run.
 */
#include "support/Fixture.h"

#include <QTest>

using namespace testing_support;

class TestHospitalSettings : public QObject {
    Q_OBJECT

    static void setInfo(Fixture &f, const QString &column, const QVariant &value)
    {
        // Column names come from the test's own table, never from input.
        f.db().execute(QStringLiteral("UPDATE PATIENT_DATA..TBHOSPITALINFO SET %1 = ?").arg(column), {value});
    }

private slots:
    void demoSettingsLoad()
    {
        Fixture f;
        QCOMPARE(f.app->HospitalName, QString("ST. CORVANE MEDICAL CENTER"));
        QCOMPARE(f.app->HospitalAddress, QString("1200 Riverside Avenue, Marikina City"));
        QCOMPARE(f.app->MTSServerName, QString("CORVANE-MTS"));
        QVERIFY(f.app->IsShowAmount);
        QVERIFY(f.app->IsPrintChargeSlip);
        QVERIFY(f.app->IsLBDirectCharging);
        QVERIFY(!f.app->IsXRDirectCharging);
        QVERIFY(f.app->ShowPrecautions);
        QCOMPARE(f.app->Parameters.MainRevenueID(), QString("KV"));
    }

    // Both flags are true after the Fixture's own load. After NULL is written to both, the reload
    // shows two kinds of field: one is reset before the read, and the other keeps what it had.
    void nullResetValueGoesFalseButNullKeptValueStays()
    {
        Fixture f;
        QVERIFY(f.app->IsShowAmount && f.app->IsPrintChargeSlip);
        setInfo(f, "IsShowAmount", QVariant());
        setInfo(f, "IsPrintChargeSlip", QVariant());
        f.app->LoadHospitalSettings();
        QVERIFY(!f.app->IsShowAmount);      // reset before reading
        QVERIFY(f.app->IsPrintChargeSlip);  // keeps the earlier load's value
    }

    // Only 0 reads false. Any other number, negative ones included, and the text "1" all count as
    // true.
    void booleanConversion_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("expected");
        QTest::newRow("0") << QVariant(0) << false;
        QTest::newRow("1") << QVariant(1) << true;
        QTest::newRow("-1") << QVariant(-1) << true;
        QTest::newRow("2") << QVariant(2) << true;
        QTest::newRow("text 1") << QVariant("1") << true;
    }
    void booleanConversion()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, expected);
        Fixture f;
        setInfo(f, "IsNursePrint", stored);
        f.app->LoadHospitalSettings();
        QCOMPARE(f.app->IsNursePrint, expected);
    }

    // Setting 1 first makes the NULL case visible: the field drops to 0 instead of keeping the 1
    // from the earlier load.
    void psiTypeNullReadsZero()
    {
        Fixture f;
        setInfo(f, "PSIOxygenComputationType", 1);
        f.app->LoadHospitalSettings();
        QCOMPARE(f.app->PSIOxygenComputationType, qint16(1));
        setInfo(f, "PSIOxygenComputationType", QVariant());
        f.app->LoadHospitalSettings();
        QCOMPARE(f.app->PSIOxygenComputationType, qint16(0));
    }

    // Blank or empty custom text leaves the hospital's name in place. Other text replaces it as
    // stored, leading blanks included, so blanks decide only whether the custom name applies.
    void customNameAndAddress_data()
    {
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("expected");
        QTest::newRow("blank keeps the hospital's") << "   " << "ST. CORVANE MEDICAL CENTER";
        QTest::newRow("empty keeps the hospital's") << "" << "ST. CORVANE MEDICAL CENTER";
        QTest::newRow("leading blanks kept") << "  HEART INSTITUTE" << "  HEART INSTITUTE";
    }
    void customNameAndAddress()
    {
        QFETCH(QString, custom);
        QFETCH(QString, expected);
        Fixture f;
        f.db().execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('KVCustomHospitalName', ?, '1')",
                       {custom});
        f.app->LoadHospitalSettings();
        QCOMPARE(f.app->HospitalName, expected);
    }

    // With no demo data the hospital info table has no row, so the name stays empty and the flag
    // false. A custom name still applies, and the main revenue id still reads KV even with no row
    // there.
    void emptyHospitalInfoLeavesNameEmptyUnlessCustom()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = true});
        QCOMPARE(f.app->HospitalName, QString());
        QVERIFY(!f.app->IsShowAmount);
        f.db().execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('KVCustomHospitalName', 'CUSTOM', '1')");
        f.app->LoadHospitalSettings();
        QCOMPARE(f.app->HospitalName, QString("CUSTOM"));
        QCOMPARE(f.app->Parameters.MainRevenueID(), QString("KV"));
    }

    // With the hospital info table dropped, its step fails silently. The name from the Fixture's
    // first load stays, IsShowAmount has been reset, and later steps still run, so the custom
    // address inserted here takes effect.
    void failingStepsAreSkippedSilently()
    {
        Fixture f;
        f.db().execute("DROP TABLE PATIENT_DATA..TBHOSPITALINFO");
        f.db().execute("INSERT INTO STATION..tbNurseSetup (Field, value, status) VALUES ('KVCustomHospitalAddress', 'NEW ADDRESS', '1')");
        f.app->LoadHospitalSettings();
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(f.app->HospitalName, QString("ST. CORVANE MEDICAL CENTER")); // earlier load kept
        QVERIFY(!f.app->IsShowAmount);                                          // reset value
        QVERIFY(f.app->ShowPrecautions);                                        // next step still ran
        QCOMPARE(f.app->HospitalAddress, QString("NEW ADDRESS"));
    }

    // The Fixture loaded once when it was built, so a changed column has no effect until
    // LoadHospitalSettings runs again.
    void settingChangesTakeEffectOnNextLoad()
    {
        Fixture f;
        setInfo(f, "IsShowAmount", 0);
        QVERIFY(f.app->IsShowAmount);
        f.app->LoadHospitalSettings();
        QVERIFY(!f.app->IsShowAmount);
    }

    // GetServerDate reads the database clock, which follows f.now. Moving f.now by 5 seconds moves
    // both the returned value and the stored ServerDate by the same 5 seconds.
    void serverDateIsTheDatabaseClock()
    {
        Fixture f;
        const QDateTime first = f.app->GetServerDate();
        QCOMPARE(first, defaultServerTime());
        f.now = f.now.addSecs(5);
        QCOMPARE(f.app->GetServerDate(), defaultServerTime().addSecs(5));
        QCOMPARE(f.app->ServerDate, defaultServerTime().addSecs(5));
    }
};

QTEST_MAIN(TestHospitalSettings)
#include "tst_hospital_settings.moc"
