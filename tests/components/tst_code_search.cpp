// The code search's other-revenue list (kind 21): the picked item with its rates, the list
// cancelled or never shown, typed text matched literally, and the rate of a room-class letter;
// the other departments' examinations and the dosages, each kind into its own record.

#include "components/Dernival/clsCodeSearch.h"
#include "support/Fixture.h"

#include <QDialog>
#include <QMap>
#include <QTest>

using namespace testing_support;

class TestCodeSearch : public QObject {
    Q_OBJECT
private slots:
    // Each row searches the other-revenue list for key. pick is the code the handler chooses when
    // the list dialog opens: "-" means no list may appear, and "" means the list is closed without
    // a pick.
    void otherRevenue_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("pick"); // "-": no list expected; "": the list is closed
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("code");
        // An exact code is returned straight away; a partial text such as ANGIO opens the list.
        QTest::newRow("exact code, no list") << "KV001" << "-" << true << false << "KV001";
        QTest::newRow("picked from the list") << "ANGIO" << "KV008" << true << false << "KV008";
        QTest::newRow("list closed") << "ANGIO" << "" << false << true << "";
        QTest::newRow("nothing matches") << "ZZZ" << "-" << false << false << "";
        // "%" and "_" are matched as ordinary characters, so "%" and "KV_0" find nothing and open
        // no list.
        QTest::newRow("a wildcard is a plain character") << "%" << "-" << false << false << "";
        QTest::newRow("so is the underscore") << "KV_0" << "-" << false << false << "";
    }
    void otherRevenue()
    {
        QFETCH(QString, key);
        QFETCH(QString, pick);
        QFETCH(bool, found);
        QFETCH(bool, cancelled);
        QFETCH(QString, code);
        Fixture f;
        Dernival::clsCodeSearch search(f.app->componentEnv());
        search.Connection = &f.db();
        // Limits the search to the KV section, whose codes all the rows use.
        search.OtherSectionID = QStringLiteral("KV");
        // Cancelled is preset to the opposite of the expected value, so the comparison below
        // proves the search assigned it.
        search.Cancelled = !cancelled; // the search sets it afresh
        bool listed = false;
        f.ui.onDialog(QStringLiteral("frmCodeSearchList"), [&](QDialog &d) {
            listed = true;
            // A code missing from the list also rejects the dialog, so a wrong pick ends the
            // search with nothing found.
            if (pick.isEmpty() || !static_cast<Dernival::frmCodeSearchList &>(d).pickCode(pick))
                d.reject();
        });
        QCOMPARE(search.SearchListing(Dernival::clsCodeSearch::OtherRevenue, key), found);
        // The list is shown exactly when the row expects one, so an exact code never opens it.
        QCOMPARE(listed, pick != QLatin1String("-"));
        QCOMPARE(search.Cancelled, cancelled);
        // The result code is checked only when the search succeeded.
        if (found)
            QCOMPARE(search.OtherRevenueRecord.ResultCode, code);
    }

    void rateOfALetter_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<double>("rate");
        // Rates of KV001 by room-class letter: A 18000, C 21000, G 22000, H 25000.
        QTest::newRow("A") << "A" << 18000.0;
        QTest::newRow("C") << "C" << 21000.0;
        QTest::newRow("H") << "H" << 25000.0;
        // The letter is trimmed, so " G " reads G's rate of 22000.
        QTest::newRow("blanks around") << " G " << 22000.0;
        // Anything that is not an upper-case A to H, including lower-case c and the empty string,
        // falls back to the A rate of 18000.
        QTest::newRow("outside A to H") << "Z" << 18000.0;
        QTest::newRow("lower case is no letter") << "c" << 18000.0;
        QTest::newRow("none") << "" << 18000.0;
    }
    void rateOfALetter()
    {
        QFETCH(QString, letter);
        QFETCH(double, rate);
        Fixture f;
        Dernival::clsCodeSearch search(f.app->componentEnv());
        search.Connection = &f.db();
        search.OtherSectionID = QStringLiteral("KV");
        // KV001 is looked up by its exact code, so no list dialog is involved.
        QVERIFY(search.SearchListing(Dernival::clsCodeSearch::OtherRevenue, QStringLiteral("KV001")));
        QCOMPARE(search.OtherRevenueRecord.OtherRevenue, QStringLiteral("LEFT HEART CATHETERIZATION"));
        QCOMPARE(search.OtherRevenueRecord.rate(letter), rate);
    }

    // Each row searches one examination kind. record joins the expected code, name and C rate with
    // "|", as in "CT02|CT CALCIUM SCORING|7000", and "" means the search must fail.
    void examinationKinds_data()
    {
        using K = Dernival::clsCodeSearch;
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("pick"); // "-": no list expected
        QTest::addColumn<QString>("record"); // "code|name|rate C" of the kind's record, "" when none
        QTest::newRow("CT by code") << int(K::CTExam) << "CT02" << "-" << "CT02|CT CALCIUM SCORING|7000";
        QTest::newRow("CT picked by name") << int(K::CTExam) << "CORONARY" << "CT01" << "CT01|CT CORONARY ANGIOGRAPHY|19000";
        // CT09 exists but is inactive, so even an exact lookup does not return it.
        QTest::newRow("an inactive CT code is not offered") << int(K::CTExam) << "CT09" << "-" << "";
        QTest::newRow("heart station") << int(K::HSExam) << "HS001" << "-" << "HS001|ECG, 12 LEADS|420";
        QTest::newRow("nuclear medicine") << int(K::NuclearExam) << "NU02" << "-" << "NU02|MUGA SCAN|16000";
        QTest::newRow("physical therapy") << int(K::PTExam) << "PT03" << "-" << "PT03|CHEST PHYSIOTHERAPY|500";
        QTest::newRow("pulmonary") << int(K::RTSExam) << "PA02" << "-" << "PA02|ARTERIAL BLOOD GAS|1000";
        // Each kind searches only its own department's codes: the CT code CT01 is not found as a
        // pulmonary examination.
        QTest::newRow("a code of another department") << int(K::RTSExam) << "CT01" << "-" << "";
        QTest::newRow("list closed") << int(K::HSExam) << "ECG" << "" << "";
        // A kind of 99 matches none of the known kinds; the search returns false without opening a
        // list.
        QTest::newRow("an unknown kind") << 99 << "KV001" << "-" << "";
    }
    void examinationKinds()
    {
        using K = Dernival::clsCodeSearch;
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QString, pick);
        QFETCH(QString, record);
        Fixture f;
        K search(f.app->componentEnv());
        search.Connection = &f.db();
        bool listed = false;
        f.ui.onDialog(QStringLiteral("frmCodeSearchList"), [&](QDialog &d) {
            listed = true;
            if (pick.isEmpty() || !static_cast<Dernival::frmCodeSearchList &>(d).pickCode(pick))
                d.reject();
        });
        // The search reports success exactly when a record is expected.
        QCOMPARE(search.SearchListing(kind, key), !record.isEmpty());
        QCOMPARE(listed, pick != QLatin1String("-"));
        if (record.isEmpty())
            return;
        // QString::number drops a zero fraction, so a C rate of 7000.0 becomes "7000" and matches
        // the expected text.
        auto as = [](const QString &code, const QString &name, double rate) {
            return code + QLatin1Char('|') + name + QLatin1Char('|') + QString::number(rate);
        };
        // A string is built for every kind's record, but only the searched kind's string is
        // compared. The heart station record is read through rate("C"), while the others use their
        // RateC field.
        const QMap<int, QString> records = {
            {K::CTExam, as(search.CTExamRecord.ResultCode, search.CTExamRecord.CTExam, search.CTExamRecord.RateC)},
            {K::HSExam, as(search.HSExamRecord.ResultCode, search.HSExamRecord.HSExam, search.HSExamRecord.rate("C"))},
            {K::NuclearExam, as(search.NuclearExamRecord.ResultCode, search.NuclearExamRecord.NuclearExam,
                                search.NuclearExamRecord.RateC)},
            {K::PTExam, as(search.PTExamRecord.ResultCode, search.PTExamRecord.PTExam, search.PTExamRecord.RateC)},
            {K::RTSExam, as(search.RTSExamRecord.ResultCode, search.RTSExamRecord.RTSExam, search.RTSExamRecord.RateC)},
        };
        QCOMPARE(records.value(kind), record);
    }

    void ownCodeTables_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("table");  // the department's code table and its code column
        QTest::newRow("laboratory") << int(Dernival::clsCodeSearch::LabExam) << "tbCoLabExam|LabExamID";
        QTest::newRow("x-ray") << int(Dernival::clsCodeSearch::XrayExam) << "tbCoXrayExam|XrayExamID";
        QTest::newRow("ultrasound") << int(Dernival::clsCodeSearch::UltraExam) << "tbCoUltraExam|UltraExamID";
    }
    void ownCodeTables()
    {
        // An examination of the department's own table, by its code, with rates A to F; G and H
        // are not kept there and read 0.
        QFETCH(int, kind);
        QFETCH(QString, table);
        Fixture f;
        // Splits "tbCoLabExam|LabExamID" into the table name and its code column.
        const QString name = table.section(QLatin1Char('|'), 0, 0), column = table.section(QLatin1Char('|'), 1, 1);
        // One test exam, T-01, is added with rates A 100, C 300 and F 600; B, D and E are left out
        // of the insert.
        f.db().execute(QStringLiteral("INSERT INTO BUILD_FILE..%1 (%2, Description, Status, RateA, RateC, RateF) "
                                      "VALUES ('T-01', 'TEST EXAM', 'A', 100, 300, 600)")
                           .arg(name, column));
        Dernival::clsCodeSearch search(f.app->componentEnv());
        search.Connection = &f.db();
        QVERIFY(search.SearchListing(kind, QStringLiteral("T-01")));
        // All three records are read through ServiceRates, so the same rate checks apply to
        // whichever kind was searched.
        const Dernival::ServiceRates *rates = nullptr;
        QString exam;
        if (kind == Dernival::clsCodeSearch::LabExam) {
            rates = &search.LabExamRecord;
            // Code and name are joined, so the expected "T-01TEST EXAM" checks both at once.
            exam = search.LabExamRecord.ResultCode + search.LabExamRecord.LabExam;
        } else if (kind == Dernival::clsCodeSearch::XrayExam) {
            rates = &search.XrayExamRecord;
            exam = search.XrayExamRecord.ResultCode + search.XrayExamRecord.XrayExam;
        } else {
            rates = &search.UltrasoundRecord;
            exam = search.UltrasoundRecord.ResultCode + search.UltrasoundRecord.UltraExam;
        }
        QCOMPARE(exam, QStringLiteral("T-01TEST EXAM"));
        QCOMPARE(rates->rate(QStringLiteral("C")), 300.0);
        QCOMPARE(rates->rate(QStringLiteral("F")), 600.0);
        // B was given no value in the insert and reads 0.
        QCOMPARE(rates->rate(QStringLiteral("B")), 0.0);
        QCOMPARE(rates->rate(QStringLiteral("H")), 0.0);
    }

    void dosage()
    {
        Fixture f;
        Dernival::clsCodeSearch search(f.app->componentEnv());
        search.Connection = &f.db();
        // TID is an exact dosage code and is found without a list; its frequency is "3".
        QVERIFY(search.SearchListing(Dernival::clsCodeSearch::Dosage, QStringLiteral("TID")));
        QCOMPARE(search.DosageRecord.ResultCode, QStringLiteral("TID"));
        QCOMPARE(search.DosageRecord.Frequency, QStringLiteral("3"));
        // The list handler is registered only after the exact lookup; it must pick PRN from the
        // list opened by the partial text NEEDED.
        f.ui.onDialog(QStringLiteral("frmCodeSearchList"), [&](QDialog &d) {
            QVERIFY(static_cast<Dernival::frmCodeSearchList &>(d).pickCode(QStringLiteral("PRN")));
        });
        QVERIFY(search.SearchListing(Dernival::clsCodeSearch::Dosage, QStringLiteral("NEEDED")));
        QCOMPARE(search.DosageRecord.Dosage, QStringLiteral("AS NEEDED"));
    }
};

QTEST_MAIN(TestCodeSearch)
#include "tst_code_search.moc"
