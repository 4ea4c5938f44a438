/*
 * Checks that the worklist, the hospital lists and the master search, read page by page from
 * db::worklistPages, db::hospitalListPages and db::masterSearchPages, give the same numbers in the
 * same order as one plain SQL statement with the same filter and name order. Each check also
 * compares the same list against the stored procedure of the same search. Every test first runs
 * namesWithGapsAndTies on a fresh fixture, so that pages end on NULL names and on ties. The pages
 * are read in sizes from one row to more rows than the list holds. A list is built anew for each
 * size, since reading it uses it up.
 */
#include "db/PatientLists.h"
#include "support/Fixture.h"

#include <QTest>

using namespace testing_support;

namespace {

// The numbers of column `col` of rows read `pageRows` at a time.
QStringList readInPages(db::PagedQuery &pages, int pageRows, int col)
{
    // Reads until atEnd rather than until a page comes back short, so an empty or short page in
    // the middle does not end the list early.
    QStringList out;
    while (!pages.atEnd())
        for (const QVariantList &row : pages.next(pageRows))
            out << row.value(col).toString();
    return out;
}

// Takes the RowSet by value and reads it through to its end, keeping only column col as text, in
// the order the rows come.
QStringList column(db::RowSet rs, int col)
{
    QStringList out;
    while (rs.next())
        out << rs.value(col).toString();
    return out;
}

// Names sort with NULLs first, as the pages do. HospNum comes last so that two patients of one
// full name still have a single order. Callers append IDNum and other keys for several rows of one
// patient.
const QString kOrder = QStringLiteral(" ORDER BY M.LastName NULLS FIRST, M.FirstName NULLS FIRST, "
                                      "M.MiddleName NULLS FIRST, M.HospNum");

// Patients without a middle name, two patients of one name, the eight of ABAD of one first name
// (a tie longer than a page) and some of AGUILAR without one, so that pages end on NULLs and on
// ties.
void namesWithGapsAndTies(Fixture &f)
{
    // Every hospital number divisible by seven loses its middle name (for example 000007 and
    // 000014), so NULLs fall inside and at the ends of pages.
    f.db().execute("UPDATE PATIENT_DATA..tbMaster SET MiddleName = NULL WHERE CAST(HospNum AS INTEGER) % 7 = 0");
    // Gives 000201 and 000203 one full name, with no middle name. Only HospNum then orders them.
    f.db().execute("UPDATE PATIENT_DATA..tbMaster SET LastName = 'CRUZ', FirstName = 'JOSE', MiddleName = NULL "
                   "WHERE HospNum IN ('000201', '000203')");
    // Every ABAD gets the same first name, so they tie on last and first name for longer than a
    // page of 1, 3 or 7 rows.
    f.db().execute("UPDATE PATIENT_DATA..tbMaster SET FirstName = 'ANTONIO' WHERE LastName = 'ABAD'");
    // The even-numbered AGUILARs lose their first name, so NULL first names sit inside a run of
    // one last name.
    f.db().execute("UPDATE PATIENT_DATA..tbMaster SET FirstName = NULL WHERE LastName = 'AGUILAR' "
                   "AND CAST(HospNum AS INTEGER) % 2 = 0");
}

// The pages the lists are read in: one row, a few, more than the list.
const int kPageRows[] = {1, 3, 7, 1000};

} // namespace

class TestPatientLists : public QObject {
    Q_OBJECT
private slots:
    // Started from the registrations or from the names, read in pages of any size or by the
    // procedure, the worklist is the one ordered list of its registrations.
    void worklistIsOneOrderedList_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QVariantList>("params");
        // The boxes are last name, hospital number and admission number. With all boxes empty only
        // status X is expected. With any box filled, X and D are expected. A single letter is
        // expected as a range up to the next letter. The admission number's surrounding spaces
        // must not matter.
        QTest::newRow("active") << QStringList{"", "", ""} << "K.RecordStatus = 'X'" << QVariantList{};
        QTest::newRow("last name") << QStringList{"CRU", "", ""}
                                   << "K.RecordStatus IN ('X', 'D') AND M.LastName LIKE 'CRU%'" << QVariantList{};
        QTest::newRow("one letter") << QStringList{"A", "", ""}
                                    << "K.RecordStatus IN ('X', 'D') AND M.LastName >= 'A' AND M.LastName < 'B'"
                                    << QVariantList{};
        QTest::newRow("whole last name") << QStringList{"ABAD", "", ""}
                                         << "K.RecordStatus IN ('X', 'D') AND M.LastName = 'ABAD'" << QVariantList{};
        QTest::newRow("hospital number") << QStringList{"", "000201", ""}
                                         << "K.RecordStatus IN ('X', 'D') AND K.HospNum = ?" << QVariantList{"000201"};
        QTest::newRow("admission number") << QStringList{"", "", " 2026-001201 "}
                                          << "K.RecordStatus IN ('X', 'D') AND K.IDNum = ?"
                                          << QVariantList{"2026-001201"};
    }
    void worklistIsOneOrderedList()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, where);
        QFETCH(QVariantList, params);
        Fixture f;
        namesWithGapsAndTies(f);
        const QStringList expected =
            column(f.db().query("SELECT K.IDNum FROM CLINICAL_AREA..tbKVPatient K JOIN PATIENT_DATA..tbMaster M "
                                "ON M.HospNum = K.HospNum WHERE " + where + kOrder + ", K.IDNum, K.CorvaneNum",
                                params),
                   0);
        QVERIFY(!expected.isEmpty());
        // Each list is read with both values of the last argument, and the result must be the same
        // either way.
        for (int few : {0, 1000000})
            for (int pageRows : kPageRows) {
                auto pages = db::worklistPages(f.db(), boxes[0], boxes[1], boxes[2], few);
                // Column 1 of a worklist row is IDNum, per the column list checked in
                // worklistRowColumns.
                QCOMPARE(readInPages(*pages, pageRows, 1), expected);
            }
        // The procedure's rows carry the same number in their column 1 and must come in the same
        // order as the pages.
        QCOMPARE(column(f.db().call("CLINICAL_AREA..KV_LoadPatientList", {boxes[0], boxes[1], boxes[2]}), 1), expected);
    }

    // What a worklist row holds: the name as "LAST, FIRST MIDDLE", the dates as stored, the
    // cash-basis flag of the visit's class or the admission's department flag, the note.
    void worklistRowColumns()
    {
        Fixture f;
        namesWithGapsAndTies(f);
        // 000201 is one of the two CRUZ, JOSE patients made above. Its first row is checked.
        auto pages = db::worklistPages(f.db(), "", "000201", "");
        const std::vector<QVariantList> rows = pages->next(10);
        QVERIFY(!rows.empty());
        const QVariantList &row = rows.front();
        QCOMPARE(pages->columns(), QStringList({"HospNum", "IDNum", "PatientName", "AdmissionDate", "DischargedDate",
                                                "BillingDate", "CashBasis", "Legend"}));
        QCOMPARE(row[0].toString(), QString("000201"));
        // The middle name is NULL here, yet the space after the first name stays: "CRUZ, JOSE ".
        QCOMPARE(row[2].toString(), QString("CRUZ, JOSE "));
        db::RowSet visit = f.db().query("SELECT AdmDate, OPDClass FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?",
                                        {row[1]});
        // The row's IDNum must be an out-patient visit for this test to read its class.
        QVERIFY(visit.next());
        QCOMPARE(row[3].toString(), visit.text("AdmDate"));
        // A visit of class A is cash basis and shows "1". Any other class shows "0".
        QCOMPARE(row[6].toString(), visit.text("OPDClass") == "A" ? QString("1") : QString("0"));
    }

    void hospitalListIsOneOrderedList_data()
    {
        QTest::addColumn<bool>("outPatients");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QVariantList>("params");
        // With every box empty, only those not yet discharged are expected. With a box filled, the
        // expected rows carry no discharge condition, so discharged patients are listed too.
        QTest::newRow("in-patients not discharged") << false << QStringList{"", "", ""} << "A.DcrDate IS NULL"
                                                    << QVariantList{};
        QTest::newRow("out-patients not discharged") << true << QStringList{"", "", ""} << "A.DcrDate IS NULL"
                                                     << QVariantList{};
        QTest::newRow("out-patients by last name") << true << QStringList{"CR", "", ""} << "M.LastName LIKE 'CR%'"
                                                   << QVariantList{};
        QTest::newRow("out-patients by one letter") << true << QStringList{"A", "", ""}
                                                    << "M.LastName >= 'A' AND M.LastName < 'B'" << QVariantList{};
        QTest::newRow("in-patients by one letter") << false << QStringList{"A", "", ""}
                                                   << "M.LastName >= 'A' AND M.LastName < 'B'" << QVariantList{};
        QTest::newRow("in-patients by hospital number") << false << QStringList{"", "000101", ""}
                                                        << "A.HospNum = ?" << QVariantList{"000101"};
    }
    void hospitalListIsOneOrderedList()
    {
        QFETCH(bool, outPatients);
        QFETCH(QStringList, boxes);
        QFETCH(QString, where);
        QFETCH(QVariantList, params);
        Fixture f;
        namesWithGapsAndTies(f);
        const QString table = outPatients ? "PATIENT_DATA..tbOutPatient" : "PATIENT_DATA..tbPatient";
        const QStringList expected =
            column(f.db().query("SELECT A.IDNum FROM " + table + " A JOIN PATIENT_DATA..tbMaster M ON M.HospNum = "
                                "A.HospNum WHERE " + where + kOrder + ", A.IDNum",
                                params),
                   0);
        QVERIFY(!expected.isEmpty());
        for (int few : {0, 1000000})
            for (int pageRows : kPageRows) {
                auto pages = db::hospitalListPages(f.db(), outPatients, boxes[0], boxes[1], boxes[2], few);
                QCOMPARE(readInPages(*pages, pageRows, 1), expected);
            }
        // The procedure takes "O" for out-patients and "A" for in-patients as its first argument.
        const QString type = outPatients ? "O" : "A";
        QCOMPARE(column(f.db().call("STATION..sp_Get_KV_PatientList", {type, boxes[0], boxes[1], boxes[2]}), 1),
                 expected);
    }

    // The master search: the criteria narrow the last name's range; rows in name order.
    void masterSearchCriteria_data()
    {
        QTest::addColumn<QStringList>("criteria"); // last, first, middle, sex, hospital number, birth
        QTest::addColumn<QString>("where");
        QTest::newRow("last name") << QStringList{"CRUZ", "", "", "", "", ""} << "M.LastName LIKE 'CRUZ%'";
        QTest::newRow("one letter") << QStringList{"A", "", "", "", "", ""} << "M.LastName >= 'A' AND M.LastName < 'B'";
        QTest::newRow("first name and gender") << QStringList{"C", "J", "", "M", "", ""}
                                               << "M.LastName LIKE 'C%' AND M.FirstName LIKE 'J%' AND M.Sex = 'M'";
        QTest::newRow("birth year") << QStringList{"", "", "", "", "", "1950"} << "M.BirthDate LIKE '1950%'";
        // A birth criterion written with a dot is expected to match the stored date written with a
        // dash.
        QTest::newRow("birth month") << QStringList{"", "", "", "", "", "1950.03"} << "M.BirthDate LIKE '1950-03%'";
        QTest::newRow("hospital number") << QStringList{"", "", "", "", "000201", ""} << "M.HospNum = '000201'";
    }
    void masterSearchCriteria()
    {
        QFETCH(QStringList, criteria);
        QFETCH(QString, where);
        Fixture f;
        namesWithGapsAndTies(f);
        const QStringList expected =
            column(f.db().query("SELECT M.HospNum FROM PATIENT_DATA..tbMaster M WHERE " + where + kOrder), 0);
        QVERIFY(!expected.isEmpty());
        // The master search has no argument like the lists' last one, so only the page size
        // varies.
        for (int pageRows : kPageRows) {
            auto pages = db::masterSearchPages(f.db(), criteria[0], criteria[1], criteria[2], criteria[3], criteria[4],
                                               criteria[5]);
            // Column 3 of a master search row, like column 3 of the procedure's rows, holds
            // HospNum.
            QCOMPARE(readInPages(*pages, pageRows, 3), expected);
        }
        db::RowSet all = f.db().call("PATIENT_DATA..sp_Adm_MasterPatientSearch",
                                     {criteria[0], criteria[1], criteria[2], criteria[3], criteria[4], criteria[5], 0, 0});
        QCOMPARE(column(all, 3), expected);
    }
};

QTEST_MAIN(TestPatientLists)
#include "tst_patient_lists.moc"
