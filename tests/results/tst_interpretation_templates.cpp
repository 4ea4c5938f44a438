// The interpretation templates without a window: the list procedure, one template per exam on
// Save, Delete of a loaded template only, and the station log of both.

#include "results/InterpretationTemplates.h"
#include "support/Fixture.h"
#include "ui/rtf/Rtf.h"

#include <QTest>
#include <QTextDocument>

using namespace testing_support;
using results::InterpretationTemplate;
using results::TemplateSave;

namespace {

// A minimal RTF body with an apostrophe. It is stored exactly and compared as stored after
// loading.
const QString kRtf = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Patient's LV is normal.\\par}");

QStringList listed(Fixture &f, const QString &search)
{
    // The list procedure's "Exam ID" column, in the procedure's own order.
    db::RowSet rs = results::InterpretationList(f.db(), search);
    QStringList ids;
    while (rs.next())
        ids << rs.text(QStringLiteral("Exam ID"));
    return ids;
}

int templateRows(Fixture &f, const QString &examId)
{
    return f.db().scalar("SELECT COUNT(*) FROM CLINICAL_AREA..TBKVINTERPRETATION WHERE ExamID = ?", {examId}).toInt();
}

QString storedCode(Fixture &f, const QString &examId)
{
    return f.db().scalar("SELECT Code FROM CLINICAL_AREA..TBKVINTERPRETATION WHERE ExamID = ?", {examId}).toString();
}

// The station log rows written since the fixture was made: remarks, user, station, admission.
QList<QStringList> logRows(Fixture &f)
{
    // IFNULL turns a missing admission number into "", so the expected rows can use an empty
    // string.
    db::RowSet rs = f.db().query("SELECT Remarks, UserID, StationID, IFNULL(Idnum, '') AS Idnum "
                                 "FROM STATION..tbStationLogs WHERE Remarks LIKE '%TEMPLATE: %' ORDER BY ID");
    QList<QStringList> rows;
    while (rs.next())
        rows << QStringList{rs.text("Remarks"), rs.text("UserID"), rs.text("StationID"), rs.text("Idnum")};
    return rows;
}

} // namespace

class TestInterpretationTemplates : public QObject {
    Q_OBJECT
private slots:
    void listMatchesExamOrDescription_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("exams");
        // A blank search, after trimming, lists every template, ordered by exam ID.
        QTest::newRow("blank: all, by exam") << "  " << QStringList{"KV001", "KV002", "KV003", "KV004", "KV005"};
        QTest::newRow("exam ID prefix, any case") << "kv00" << QStringList{"KV001", "KV002", "KV003", "KV004", "KV005"};
        // The exam ID only matches from its start, so "V002" finds nothing.
        QTest::newRow("exam ID inside does not match") << "V002" << QStringList{};
        // Descriptions match anywhere: "stent" is in the middle of KV005's.
        QTest::newRow("description word") << "stent" << QStringList{"KV005"};
        // % and _ are matched literally, not as wildcards. "%" finds only the "50%" description,
        // and "KV00_" finds no exam ID.
        QTest::newRow("% is a character") << "%" << QStringList{"KV003"};
        QTest::newRow("_ is a character") << "KV00_" << QStringList{};
        QTest::newRow("apostrophe") << "O'BRIEN" << QStringList{"KV003"};
    }
    void listMatchesExamOrDescription()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, exams);
        Fixture f;
        // Adds KV003 with a description holding an apostrophe (doubled for SQL) and a percent
        // sign, for the search rows.
        f.db().execute("INSERT INTO CLINICAL_AREA..TBKVINTERPRETATION (ExamID, Interpretation, Description) "
                       "VALUES ('KV003', 'x', 'O''BRIEN 50% FORM')");
        QCOMPARE(listed(f, search), exams);
        db::RowSet rs = results::InterpretationList(f.db(), QString());
        // The procedure's column names and their order, which the builder's grid relies on.
        QCOMPARE(rs.columns(), (QStringList{"Exam ID", "Description", "Code"}));
    }

    // One template per exam: New adds one only for an exam without one; any other entry stores the
    // exam's template, changing it or adding it.
    void saveKeepsOneTemplatePerExam_data()
    {
        // The entry's code box; "stored" for the exam's own code, "deleted" for it after another
        // user deleted the template.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("examId");
        QTest::addColumn<int>("outcome");
        QTest::newRow("new, exam without a template") << "NEW" << "KV003" << int(TemplateSave::Saved);
        // The code is compared after trimming and without regard to case.
        QTest::newRow("new in lower case") << " new " << "KV003" << int(TemplateSave::Saved);
        QTest::newRow("new, exam with a template") << "NEW" << "KV002" << int(TemplateSave::ExamHasTemplate);
        QTest::newRow("edited template") << "stored" << "KV002" << int(TemplateSave::Saved);
        QTest::newRow("no code, exam with a template") << "" << "KV002" << int(TemplateSave::Saved);
        QTest::newRow("no code, exam without a template") << "" << "KV003" << int(TemplateSave::Saved);
        // The entry keeps KV002's code, but its row was deleted before Save.
        QTest::newRow("edited template deleted meanwhile") << "deleted" << "KV002" << int(TemplateSave::Saved);
    }
    void saveKeepsOneTemplatePerExam()
    {
        QFETCH(QString, code);
        QFETCH(QString, examId);
        QFETCH(int, outcome);
        Fixture f;
        // The stored code is read before the delete, since the delete removes the row it comes
        // from.
        const bool deletedMeanwhile = code == "deleted";
        if (code == "stored" || deletedMeanwhile)
            code = storedCode(f, examId);
        if (deletedMeanwhile)
            f.db().execute("DELETE FROM CLINICAL_AREA..TBKVINTERPRETATION WHERE ExamID = ?", {examId});
        const bool had = templateRows(f, examId) == 1;
        const QString before = f.db().scalar("SELECT Interpretation FROM CLINICAL_AREA..TBKVINTERPRETATION "
                                             "WHERE ExamID = ?", {examId}).toString();
        // The exam ID has trailing spaces, yet the rows are found and written under the trimmed
        // ID.
        const InterpretationTemplate entry{code, examId + "  ", "Dr. O'Neil's form", kRtf};
        QCOMPARE(int(results::CheckTemplateSave(f.db(), entry)), outcome);
        // The check runs first, and the save still gives the same outcome. For "new, exam without
        // a template" that means the check wrote nothing; otherwise the save would see a template
        // and refuse.
        QCOMPARE(int(results::SaveInterpretationTemplate(*f.app, entry, "SUP01")), outcome);

        const bool saved = outcome == int(TemplateSave::Saved);
        // For example, "new, exam with a template" had a row and saves nothing, so 1. "Edited
        // template deleted meanwhile" had none and saves, so also 1.
        QCOMPARE(templateRows(f, examId), had || saved ? 1 : 0);
        const std::optional<InterpretationTemplate> stored = results::LoadInterpretationTemplate(f.db(), examId);
        QCOMPARE(stored.has_value(), had || saved);
        if (stored) {
            // A refused save leaves the previous text in place.
            QCOMPARE(stored->interpretation, saved ? kRtf : before);
            if (saved)
                QCOMPARE(stored->description, QString("Dr. O'Neil's form"));
        }
        const QList<QStringList> log = logRows(f);
        if (saved)
            QCOMPARE(log, (QList<QStringList>{{"ADD INTERPRETATION TEMPLATE: " + code + ":Dr. O'Neil's form:" + kRtf,
                                                "SUP01", "KV", ""}}));
        else
            QVERIFY(log.isEmpty());
    }

    void deleteRemovesOnlyALoadedTemplate_data()
    {
        QTest::addColumn<QString>("code"); // "stored" for the exam's own code
        QTest::addColumn<bool>("deleted");
        QTest::newRow("loaded") << "stored" << true;
        QTest::newRow("new entry") << "NEW" << false;
        QTest::newRow("no code") << "" << false;
        QTest::newRow("another exam's code") << "other" << false;
    }
    void deleteRemovesOnlyALoadedTemplate()
    {
        QFETCH(QString, code);
        QFETCH(bool, deleted);
        Fixture f;
        if (code == "stored")
            code = storedCode(f, "KV002");
        else if (code == "other")
            code = storedCode(f, "KV004");
        const InterpretationTemplate entry{code, "KV002", "CORONARY ANGIOGRAPHY", kRtf};
        // Returns whether a row was deleted. Only an entry whose code equals the exam's stored
        // code counts.
        QCOMPARE(results::DeleteInterpretationTemplate(*f.app, entry, "SUP01"), deleted);
        QCOMPARE(templateRows(f, "KV002"), deleted ? 0 : 1);
        QCOMPARE(templateRows(f, "KV004"), 1);
        if (deleted)
            QCOMPARE(logRows(f), (QList<QStringList>{{"DELETE CORVANE TEMPLATE: KV002:" + kRtf + ":CORONARY ANGIOGRAPHY",
                                                       "SUP01", "KV", ""}}));
        else
            QVERIFY(logRows(f).isEmpty());
    }

    // The demo's templates read as text with their formatting: no RTF word shows, and the
    // angiogram's back-quoted degree signs come back.
    void demoTemplatesReadAsText_data()
    {
        QTest::addColumn<QString>("examId");
        QTest::addColumn<QString>("contains");
        QTest::newRow("left heart") << "KV001" << "Left ventriculogram (RAO 30º):";
        QTest::newRow("angiogram") << "KV002" << "RAO 30º caudal 20º, LAO 45º cranial 25º";
        QTest::newRow("PTCA") << "KV004" << "0.014\" guide wire";
        QTest::newRow("stent") << "KV005" << "Dual antiplatelet therapy";
    }
    void demoTemplatesReadAsText()
    {
        QFETCH(QString, examId);
        QFETCH(QString, contains);
        Fixture f;
        const std::optional<InterpretationTemplate> t = results::LoadInterpretationTemplate(f.db(), examId);
        QVERIFY(t);
        QTextDocument doc;
        // Back-quotes are turned back into degree signs before the RTF is read.
        ui::rtf::read(ui::rtf::restoreDegreeSigns(t->interpretation), doc);
        const QString text = doc.toPlainText();
        QVERIFY2(text.contains(contains), qPrintable(text));
        // No backslash, brace or back-quote remains, so the reader consumed every control word and
        // group.
        QVERIFY2(!text.contains('\\') && !text.contains('{') && !text.contains('`'), qPrintable(text));
    }
};

// Runs each private slot, with every _data slot feeding the slot of the same name without the
// suffix.
QTEST_MAIN(TestInterpretationTemplates)
#include "tst_interpretation_templates.moc"
