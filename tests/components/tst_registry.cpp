/*
 * Checks the component registry that ComponentRegistry::standard() returns: each startup id listed
 * in the data creates a component reporting that same id, and ids match without regard to letter
 * case. An id marked missing, or one never registered, creates nothing. createAs gives nothing
 * when the object made is not of the type asked for. Every test builds a Fixture with demo data,
 * sign-in and settings turned off, since only the application's component environment is used.
 */
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Component.h"
#include "components/Farvique/clsDrug.h"
#include "support/Fixture.h"

#include <QTest>

using namespace testing_support;

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void everyStartupComponentIsRegistered_data()
    {
        QTest::addColumn<QString>("progId");
        // Each id also names its data row, so a failure reports which component could not be
        // created.
        for (const char *id : {"Anvelo.clsCurrentuser", "Calvento.clsPatientSearch", "Farvique.clsDrug",
                               "Galmoret.clsListDrugs", "Halvesto.clsListGeneric", "Ebrotta.Labresultviewer",
                               "Jorvessa.KeyPress", "Dernival.clsCodeSearch", "Istrevan.ICDCodeSearch",
                               "Brisune.clsRequest", "Brisune.clsResults", "Brisune.clsConfinement",
                               "Brisune.clsConfinementResults"})
            QTest::newRow(id) << QString(id);
    }
    void everyStartupComponentIsRegistered()
    {
        QFETCH(QString, progId);
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        auto r = components::ComponentRegistry::standard();
        auto c = r.create(progId, f.app->componentEnv());
        QVERIFY(c);
        QCOMPARE(c->progId(), progId);
        QVERIFY(r.create(progId.toUpper(), f.app->componentEnv())); // ids ignore letter case
    }

    void missingComponentIsNotCreated()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        auto r = components::ComponentRegistry::standard();
        // The mark is made on r, a local copy of the standard registry. It makes a registered id
        // create nothing, just as an id that was never registered creates nothing.
        r.markMissing("Farvique.clsDrug");
        QVERIFY(!r.create("Farvique.clsDrug", f.app->componentEnv()));
        QVERIFY(!r.create("Nowhere.clsNothing", f.app->componentEnv()));
        QCOMPARE(components::ComponentRegistry::missingMessage("Farvique.clsDrug"),
                 QString("Cannot create object Farvique.clsDrug. Register this DLL."));
    }

    void typedCreationChecksTheType()
    {
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        auto r = components::ComponentRegistry::standard();
        QVERIFY(r.createAs<Farvique::clsDrug>("Farvique.clsDrug", f.app->componentEnv()));
        QVERIFY(!r.createAs<Anvelo::clsCurrentuser>("Farvique.clsDrug", f.app->componentEnv()));
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
