// Civil status as stored (the registration list's position, or a name in any case) and as shown
// (the list's name): one answer in C++ and in the database's SQL functions, on either back end,
// and what a save stores over a record.

#include "db/CivilStatus.h"
#include "db/Database.h"
#include "support/Fixture.h"

#include <QTest>

using namespace testing_support;

class TestCivilStatusNames : public QObject {
    Q_OBJECT
private slots:
    void theListInItsOrder()
    {
        QCOMPARE(db::civilStatusNames(),
                 (QStringList{"Child", "Single", "Married", "Widow", "Separated", "Divorced"}));
    }

    void nameAndPosition_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("position");
        const QStringList names = db::civilStatusNames();
        for (int p = 0; p < int(names.size()); ++p) {
            QTest::addRow("position %d", p) << QString::number(p) << names[p] << p;
            QTest::addRow("%s", qPrintable(names[p])) << names[p] << names[p] << p;
            QTest::addRow("%s in capitals", qPrintable(names[p])) << names[p].toUpper() << names[p] << p;
        }
        QTest::newRow("small letters, blanks around") << " married " << "Married" << 2;
        QTest::newRow("WIDOW/ER") << "WIDOW/ER" << "Widow" << 3;
        QTest::newRow("Widowed") << "Widowed" << "Widow" << 3;
        QTest::newRow("no status") << "" << "" << -1;
        QTest::newRow("a position past the list") << "6" << "6" << -1;
        QTest::newRow("an unknown name, kept") << "ANNULLED" << "ANNULLED" << -1;
    }
    void nameAndPosition()
    {
        QFETCH(QString, stored);
        QFETCH(QString, name);
        QFETCH(int, position);
        QCOMPARE(db::civilStatusName(stored), name);
        QCOMPARE(db::civilStatusPosition(stored), position);
        // The database's functions, on the back end under test.
        Fixture f;
        db::RowSet rs = f.db().query("SELECT civil_status_name(?) AS N, civil_status_position(?) AS P", {stored, stored});
        QVERIFY(rs.next());
        QCOMPARE(rs.text("N"), name);
        QCOMPARE(rs.text("P"), position < 0 ? QString() : QString::number(position));
    }

    void aNullStatusIsNone()
    {
        Fixture f;
        db::RowSet rs = f.db().query("SELECT civil_status_name(NULL) AS N, civil_status_position(NULL) AS P");
        QVERIFY(rs.next());
        QCOMPARE(rs.text("N"), QString());
        QCOMPARE(rs.text("P"), QString());
    }

    // A save keeps a stored value that means the status chosen, and stores the position otherwise.
    void whatASaveStores_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("saved");
        QTest::newRow("the name, same status") << "MARRIED" << 2 << "MARRIED";
        QTest::newRow("widow as loaded, same status") << "WIDOW/ER" << 3 << "WIDOW/ER";
        QTest::newRow("the position, same status") << "2" << 2 << "2";
        QTest::newRow("the name, another status") << "MARRIED" << 3 << "3";
        QTest::newRow("no status yet") << "" << 1 << "1";
        QTest::newRow("an unknown name") << "ANNULLED" << 5 << "5";
    }
    void whatASaveStores()
    {
        QFETCH(QString, stored);
        QFETCH(int, chosen);
        QFETCH(QString, saved);
        QCOMPARE(db::civilStatusToStore(stored, chosen), saved);
    }
};

QTEST_MAIN(TestCivilStatusNames)
#include "tst_civil_status_names.moc"
