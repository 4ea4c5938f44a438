// What both assessment windows do alike, each row naming its window ("cash" or "clinical"): the
// entry grid's rules (where the editor opens, the hints and keys, the complete row that adds a
// row, Delete with its questions, F3 without one, Ignore), the stock look-up, and the save of a
// blank grid refused.

#include "assessments/AssessmentWindowTestSupport.h"
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "support/Fixture.h"
#include "ui/EntryGrid.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

using namespace testing_support;
using namespace assessment_testing;
using assessments::frmAssessmentClinical;
using assessments::frmCashAssessment;

namespace {

// Runs `test` on a window of its own of the kind named, over a few of its departments.
template <class Test> void onWindow(const QString &kind, Test test)
{
    // Any kind other than "cash" builds the clinical window. Each call makes a new Window over its
    // own department codes: six for cash, four for clinical. So no grid, message or answer queue
    // carries over from one data row to the next. The test gets the fixture and the window.
    if (kind == QLatin1String("cash")) {
        Window<frmCashAssessment> t({"KV", "KC", "KS", "MD", "OX", "PH"});
        test(t.f, t.w);
    } else {
        Window<frmAssessmentClinical> t({"LB", "XR", "US", "MD"});
        test(t.f, t.w);
    }
}

// Rows of one department, codes <prefix>00n, descriptions <word> n: n - 1 complete ones and a
// last one still unpriced, as the grid holds them while the last is being entered.
QStringList rowsBeingEntered(const QString &dept, const QString &prefix, const QString &word, int n)
{
    // QString::arg fills the lowest marker left each time: dept and prefix take %1 and %2, i takes
    // both %3, and word takes %4. For n = 3 with LB, L00 and EXAM this gives "LB|L001|EXAM
    // 1|1|100|100", then "LB|L002|EXAM 2|1|100|100", then the last row. Codes have three digits
    // only while n is at most 9.
    QStringList rows;
    for (int i = 1; i < n; ++i)
        rows << QStringLiteral("%1|%2%3|%4 %3|1|100|100").arg(dept, prefix).arg(i).arg(word);
    // The last row has quantity 1 but an empty unit price and amount, so it is never a complete
    // row.
    return rows << QStringLiteral("%1|%2%3|%4 %3|1||").arg(dept, prefix).arg(n).arg(word);
}
// Cash rows are KV001, KV002 and so on with SERVICE n; labRows gives L001 and so on with EXAM n in
// department LB.
QStringList cashRows(int n)
{
    return rowsBeingEntered(QStringLiteral("KV"), QStringLiteral("KV00"), QStringLiteral("SERVICE"), n);
}
QStringList labRows(int n)
{
    return rowsBeingEntered(QStringLiteral("LB"), QStringLiteral("L00"), QStringLiteral("EXAM"), n);
}

// A hidden column of each window's grid, past the amount: the clinical window's remarks.
constexpr int kCashHidden = 14;
// The delete, F3 and Ignore tests write "REMARK" or "1" into this column. They then check that the
// column is emptied along with the six visible ones. The Ignore test uses column 15 for the
// clinical window instead.
constexpr int kClinicalHidden = 16;

// Each message becomes "title: text", and the messages are joined with '|'. No messages gives an
// empty string. One confirmation gives, for example, "Confirmation: Are you sure to delete this
// entry?". This lets one comparison check both the wording and the title.
QString messagesOf(const ScriptedUi &ui)
{
    QStringList seen;
    for (const auto &m : ui.messages)
        seen << m.title + QStringLiteral(": ") + m.text;
    return seen.join(QLatin1Char('|'));
}

} // namespace

// Qt Test runs each slot once for every newRow of the matching _data slot. QFETCH reads that row's
// columns by name and type.
class TestAssessmentWindows : public QObject {
    Q_OBJECT
private slots:
    // An empty row string writes nothing. The cases show that the unit price opens only when the
    // department cell is "MD" exactly: "MD " with a trailing space is refused. The amount and
    // description never open.
    void editorOpensWhereTheWindowAllows_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("row"); // "dept|code|description|quantity|price|amount"
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("shown");
        QTest::newRow("cash: department code") << "cash" << "" << 1 << true;
        QTest::newRow("cash: item code once a department is there") << "cash" << "KV" << 2 << true;
        QTest::newRow("cash: item code without a department") << "cash" << "" << 2 << false;
        QTest::newRow("cash: description: never") << "cash" << "KV|KV001|X|1" << 3 << false;
        QTest::newRow("cash: quantity once described") << "cash" << "KV|KV001|X|1" << 4 << true;
        QTest::newRow("cash: quantity without a department") << "cash" << "||X|1" << 4 << false;
        QTest::newRow("cash: quantity without a description") << "cash" << "KV|KV001||1" << 4 << false;
        QTest::newRow("cash: unit price: not on a service") << "cash" << "KV|KV001|X|1|100|100" << 5 << false;
        QTest::newRow("cash: unit price of a doctor's fee") << "cash" << "MD|1001|DR. X|1|100|100" << 5 << true;
        QTest::newRow("cash: unit price: only MD exactly") << "cash" << "MD |1001|DR. X|1|100|100" << 5 << false;
        QTest::newRow("cash: amount: never") << "cash" << "MD|1001|DR. X|1|100|100" << 6 << false;
        QTest::newRow("cash: a working column") << "cash" << "KV|KV001|X|1|100|100" << 8 << false;
        QTest::newRow("clinical: department code") << "clinical" << "" << 1 << true;
        QTest::newRow("clinical: item code without a department") << "clinical" << "" << 2 << false;
        QTest::newRow("clinical: item code once a department is there") << "clinical" << "LB" << 2 << true;
        QTest::newRow("clinical: description: never") << "clinical" << "LB|L001|X|1" << 3 << false;
        QTest::newRow("clinical: quantity without a description") << "clinical" << "LB|L001||1" << 4 << false;
        QTest::newRow("clinical: quantity once described") << "clinical" << "LB|L001|X|1" << 4 << true;
        QTest::newRow("clinical: unit price: not on an examination")
            << "clinical" << "LB|L001|X|1|100|100" << 5 << false;
        QTest::newRow("clinical: unit price of a doctor's fee") << "clinical" << "MD|1001|DR. X|1|100|100" << 5 << true;
        QTest::newRow("clinical: amount: never") << "clinical" << "MD|1001|DR. X|1|100|100" << 6 << false;
        QTest::newRow("clinical: the remarks column") << "clinical" << "LB|L001|X|1|100|100" << 16 << false;
    }
    // For each case, the row is written into grid row 1, the cell at col is entered, and the test
    // checks whether the text editor appeared.
    void editorOpensWhereTheWindowAllows()
    {
        QFETCH(QString, window);
        QFETCH(QString, row);
        QFETCH(int, col);
        QFETCH(bool, shown);
        onWindow(window, [&](Fixture &, auto &w) {
            writeRows(w, {row});
            // Columns 5 and 6 get a width of 1000 before entering, so the unit-price and amount
            // cases run on columns that have a width.
            w.mshflexEntry->setColWidth(5, 1000);
            w.mshflexEntry->setColWidth(6, 1000);
            enter(w, 1, col);
            QCOMPARE(w.mshflexEntry->editorShown(), shown);
        });
    }

    // Each case types into the editor and compares what is left. "kv'" becomes "KV" (the
    // apostrophe is dropped and the letters upper-cased). "kv0011234" keeps its first 8
    // characters. "1a.5/2'" keeps only digits, '.' and '/'. The clinical department keeps at most
    // 3, so "lb'x" becomes "LBX".
    void hintsAndKeys_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("row"); // the row the editor is on
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hint");
        QTest::newRow("cash: department upper-cased")
            << "cash" << "KV||X" << 1 << "kv'" << "KV" << "Enter Department Code.";
        QTest::newRow("cash: item code, at most 8")
            << "cash" << "KV||X" << 2 << "kv0011234" << "KV001123"
            << "Enter the Service Code or First letters of Service Name then Press the <Enter> Key";
        QTest::newRow("cash: quantity: digits, point and slash")
            << "cash" << "KV||X" << 4 << "1a.5/2'" << "1.5/2" << "Enter quantity to charge.";
        QTest::newRow("clinical: department upper-cased, at most 3")
            << "clinical" << "LB||X" << 1 << "lb'x" << "LBX"
            << "Type the Department Code.(See Department Codes for the list)";
        QTest::newRow("clinical: item code, at most 8")
            << "clinical" << "LB||X" << 2 << "l0011234x" << "L0011234"
            << "Type the Service Code or First letters of Service Name then Press the <Enter> Key.";
        QTest::newRow("clinical: quantity: digits, point and slash")
            << "clinical" << "LB||X" << 4 << "1a.5/2'" << "1.5/2" << "Type quantity to charge.";
    }
    void hintsAndKeys()
    {
        QFETCH(QString, window);
        QFETCH(QString, row);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, hint);
        onWindow(window, [&](Fixture &, auto &w) {
            writeRows(w, {row});
            enter(w, 1, col);
            QVERIFY(w.mshflexEntry->editorShown());
            // The editor is cleared first, so the comparison sees only what the keystrokes
            // produced, not the cell text the editor opened with.
            w.txtEntry->clear();
            QTest::keyClicks(w.txtEntry, typed);
            QCOMPARE(w.txtEntry->text(), text);
            QCOMPARE(w.lblMessage->text(), hint);
        });
    }

    // Cash needs a quantity and a non-zero amount: an amount of 0 or an empty amount adds no row.
    // Clinical accepts a zero or a blank (space) price and amount, but not an empty amount.
    void completeRowAddsARow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("added");
        QTest::newRow("cash: complete") << "cash" << "KV|KV001|X|1|100|100" << true;
        QTest::newRow("cash: no amount") << "cash" << "KV|KV001|X|1|100|0" << false;
        QTest::newRow("cash: no quantity") << "cash" << "KV|KV001|X||100|100" << false;
        QTest::newRow("cash: hidden prices still count") << "cash" << "KV|KV001|X|1|100|" << false;
        QTest::newRow("clinical: priced") << "clinical" << "LB|L001|X|1|100|100" << true;
        QTest::newRow("clinical: zero price and amount count here") << "clinical" << "LB|L001|X|1|0|0" << true;
        QTest::newRow("clinical: blanks count") << "clinical" << "LB|L001|X|1| | " << true;
        QTest::newRow("clinical: no amount") << "clinical" << "LB|L001|X|1|100|" << false;
        QTest::newRow("clinical: no quantity") << "clinical" << "LB|L001|X||100|100" << false;
    }
    void completeRowAddsARow()
    {
        QFETCH(QString, window);
        QFETCH(QString, row);
        QFETCH(bool, added);
        onWindow(window, [&](Fixture &, auto &w) {
            writeRows(w, {row});
            addRowAfter(w, 1); // leaving the cell
            // Row 0 is the header, so 2 rows means only the one entry row and 3 means a row was
            // added. The new row gets the number "2" in column 0.
            QCOMPARE(w.mshflexEntry->Rows(), added ? 3 : 2);
            if (added)
                QCOMPARE(w.mshflexEntry->TextMatrix(2, 0), QStringLiteral("2"));
        });
    }

    // The after string lists each row as "number:code" joined by ';'. "1:" is a single empty row.
    // The two windows word their notification and question differently ("cannot" or "can not",
    // "entry" or "item").
    void deleteButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("hidden"); // a hidden column of the grid, marked on the current row
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("after");
        const QString cashQuestion = QStringLiteral("Confirmation: Are you sure to delete this entry?");
        QTest::newRow("cash: the only row, empty")
            << "cash" << QStringList() << kCashHidden << 1 << int(ui::Answer::Yes)
            << "Notification: Row cannot be deleted because there are no entries yet." << "1:";
        // Deleting row 3 of KV001 to KV005 renumbers the rows below it, so KV004 becomes row 3 and
        // KV005 becomes row 4.
        QTest::newRow("cash: row 3 of 5, Yes") << "cash" << cashRows(5) << kCashHidden << 3 << int(ui::Answer::Yes)
                                               << cashQuestion << "1:KV001;2:KV002;3:KV004;4:KV005";
        QTest::newRow("cash: row 3 of 5, No") << "cash" << cashRows(5) << kCashHidden << 3 << int(ui::Answer::No)
                                              << cashQuestion << "1:KV001;2:KV002;3:KV003;4:KV004;5:KV005";
        // mid(0, 1) keeps only the complete KV001 row. After Yes it is emptied rather than
        // removed, leaving "1:".
        QTest::newRow("cash: the only row, filled") << "cash" << cashRows(5).mid(0, 1) << kCashHidden << 1
                                                    << int(ui::Answer::Yes) << cashQuestion << "1:";
        const QString clinicalQuestion = QStringLiteral("Confirmation: Are you sure to delete this item?");
        QTest::newRow("clinical: the only row, empty")
            << "clinical" << QStringList() << kClinicalHidden << 1 << int(ui::Answer::Yes)
            << "Notification: Row can not be deleted because there are no entries yet." << "1:";
        QTest::newRow("clinical: row 2 of 3, Yes") << "clinical" << labRows(3) << kClinicalHidden << 2
                                                   << int(ui::Answer::Yes) << clinicalQuestion << "1:L001;2:L003";
        QTest::newRow("clinical: row 2 of 3, No") << "clinical" << labRows(3) << kClinicalHidden << 2
                                                  << int(ui::Answer::No) << clinicalQuestion << "1:L001;2:L002;3:L003";
        QTest::newRow("clinical: the only row, filled") << "clinical" << labRows(1) << kClinicalHidden << 1
                                                        << int(ui::Answer::Yes) << clinicalQuestion << "1:";
    }
    void deleteButton()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, rows);
        QFETCH(int, hidden);
        QFETCH(int, current);
        QFETCH(int, answer);
        QFETCH(QString, messages);
        QFETCH(QString, after);
        onWindow(window, [&](Fixture &f, auto &w) {
            ui::EntryGrid &grid = *w.mshflexEntry;
            // With no rows written, the window's single empty row stays as it is. That is the case
            // that gets the "no entries yet" notification instead of a question.
            if (!rows.isEmpty()) {
                writeRows(w, rows);
                grid.setTextMatrix(current, hidden, QStringLiteral("REMARK"));
            }
            // The delete acts on the grid's current row, so the cursor is put on column 2 of the
            // row under test.
            grid.setRowCol(current, 2);
            // The answer is queued before the click, so the confirmation the button raises is
            // answered without a dialog.
            f.ui.answer(ui::Answer(answer));
            w.Command1[4]->click();
            QCOMPARE(messagesOf(f.ui), messages);
            QCOMPARE(rowsOf(grid), after);
            // Rows left are counted by ':' in the expected layout:
            // "1:KV001;2:KV002;3:KV004;4:KV005" gives 4 and "1:" gives 1. RowCounter must follow
            // that count and never go below 1.
            const int left = int(after.count(QLatin1Char(':')));
            QCOMPARE(grid.RowCounter, std::max(1, left));
            // Only when the single row was deleted is the hidden column checked for being emptied
            // along with the rest.
            if (rows.size() == 1 && answer == int(ui::Answer::Yes))
                QCOMPARE(grid.TextMatrix(1, hidden), QString()); // hidden columns cleared too
            // The next row added is numbered after the rows left.
            if (!rows.isEmpty() && answer == int(ui::Answer::Yes)) {
                // The last row is made complete by setting columns 1 to 6 to "1", so leaving it
                // adds a row. That row's number shows the counter the delete left. For example, 4
                // rows left means the new row reads "5", and the emptied only row means it reads
                // "2".
                QVERIFY(!grid.editorShown()); // hidden after a delete
                const int last = grid.Rows() - 1;
                for (int c = 1; c <= 6; ++c)
                    grid.setTextMatrix(last, c, QStringLiteral("1"));
                addRowAfter(w, last);
                QCOMPARE(grid.TextMatrix(last + 1, 0), QString::number(left + 1));
            }
        });
    }

    void f3DeletesWithoutAQuestion_data()
    {
        QTest::addColumn<QString>("window");
        // Rows are passed as a QStringList so each window gets its own five rows, from cashRows(5)
        // or labRows(5).
        QTest::addColumn<QStringList>("rows"); // five rows, the third deleted
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("hidden");
        // F3 removes row 3 but leaves the other numbers as they were: the layout goes 1, 2, 4, 5
        // and RowCounter becomes 4.
        QTest::newRow("cash") << "cash" << cashRows(5) << "1:KV001;2:KV002;4:KV004;5:KV005" << kCashHidden;
        QTest::newRow("clinical") << "clinical" << labRows(5) << "1:L001;2:L002;4:L004;5:L005" << kClinicalHidden;
    }
    void f3DeletesWithoutAQuestion()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, rows);
        QFETCH(QString, after);
        QFETCH(int, hidden);
        onWindow(window, [&](Fixture &f, auto &w) {
            ui::EntryGrid &grid = *w.mshflexEntry;
            writeRows(w, rows);
            // The cursor is put on row 3, and F3 is sent to the editor, where the window handles
            // it.
            grid.setRowCol(3, 2);
            QTest::keyClick(w.txtEntry, Qt::Key_F3);
            QCOMPARE(rowsOf(grid), after);
            QCOMPARE(grid.RowCounter, 4);
            // No message at all is recorded, so F3 deletes without a confirmation or a
            // notification.
            QVERIFY(f.ui.messages.isEmpty());
            // The next row added is numbered 5, as the last one already is.
            for (int c = 4; c <= 6; ++c)
                grid.setTextMatrix(4, c, QStringLiteral("1"));
            // Row 4 now holds the former fifth row, which had no price. Setting its columns 4 to 6
            // completes it so that leaving it adds row 5, which also reads "5".
            addRowAfter(w, 4);
            QCOMPARE(grid.TextMatrix(5, 0), QStringLiteral("5"));
        });
        // The only row, empty: it stays, numbered 1.
        onWindow(window, [&](Fixture &, auto &w) {
            // A new window with only its empty row: F3 leaves that row in place.
            QTest::keyClick(w.txtEntry, Qt::Key_F3);
            QCOMPARE(rowsOf(*w.mshflexEntry), QStringLiteral("1:"));
        });
        // The only row, filled: cleared to its hidden columns, numbered 1; the next one is 2.
        onWindow(window, [&](Fixture &, auto &w) {
            ui::EntryGrid &grid = *w.mshflexEntry;
            // The last of the rows is the unpriced one (KV005 or L005). It is the only row written
            // here.
            QStringList only = rows.mid(rows.size() - 1);
            writeRows(w, only);
            grid.setTextMatrix(1, hidden, QStringLiteral("REMARK"));
            grid.setRowCol(1, 2);
            QTest::keyClick(w.txtEntry, Qt::Key_F3);
            QCOMPARE(rowsOf(grid), QStringLiteral("1:"));
            QCOMPARE(grid.TextMatrix(1, hidden), QString());
            // After the clear, the complete first row is written over row 1. Leaving it must
            // number the new row "2", so the counter went back to 1.
            writeRows(w, rows.mid(0, 1));
            addRowAfter(w, 1);
            QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral("2"));
        });
    }

    void ignoreLeavesOneEmptyRow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("hidden");
        QTest::newRow("cash") << "cash" << cashRows(5) << kCashHidden;
        // The clinical case marks column 15 rather than the remarks column used by the delete
        // tests.
        QTest::newRow("clinical: the specimen column") << "clinical" << labRows(5) << 15;
    }
    void ignoreLeavesOneEmptyRow()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, rows);
        QFETCH(int, hidden);
        onWindow(window, [&](Fixture &, auto &w) {
            ui::EntryGrid &grid = *w.mshflexEntry;
            writeRows(w, rows);
            // Row 1 gets a hidden mark while the cursor is on row 4. Ignore (Command1[1]) must
            // clear the whole grid and not just the current row. It leaves one empty row, counter
            // 1, column 1, with the editor open for a new department code.
            grid.setTextMatrix(1, hidden, QStringLiteral("1"));
            grid.setRowCol(4, 2);
            w.Command1[1]->click();
            QCOMPARE(rowsOf(grid), QStringLiteral("1:"));
            QCOMPARE(grid.TextMatrix(1, hidden), QString());
            QCOMPARE(grid.RowCounter, 1);
            QCOMPARE(grid.Col(), 1);
            QVERIFY(grid.editorShown());
        });
    }

    // stock says whether Check_LocationID reports the department as a stock one. location is the
    // RevenueLocationID expected afterwards. " PH " with spaces is looked up as PH.
    void checkLocationID_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("department");
        QTest::addColumn<bool>("stock");
        QTest::addColumn<QString>("location");
        QTest::newRow("cash: a stock department") << "cash" << "KS" << true << "KVSUP";
        QTest::newRow("cash: trimmed") << "cash" << " PH " << true << "PH01";
        QTest::newRow("cash: no location: the last one stays") << "cash" << "OX" << false << "OLD";
        QTest::newRow("cash: unknown") << "cash" << "ZZ" << false << "OLD";
        QTest::newRow("clinical: a stock department, trimmed") << "clinical" << " PH " << true << "PH01";
        QTest::newRow("clinical: no location: the last one stays") << "clinical" << "LB" << false << "OLD";
        QTest::newRow("clinical: unknown") << "clinical" << "ZZ" << false << "OLD";
    }
    void checkLocationID()
    {
        QFETCH(QString, window);
        QFETCH(QString, department);
        QFETCH(bool, stock);
        QFETCH(QString, location);
        onWindow(window, [&](Fixture &f, auto &w) {
            // RevenueLocationID is preset to "OLD". A department with no location, or an unknown
            // one, must leave it untouched.
            f.app->RevenueLocationID = QStringLiteral("OLD");
            QCOMPARE(w.Check_LocationID(department), stock);
            QCOMPARE(f.app->RevenueLocationID, location);
        });
    }

    // No complete row is a blank grid: refused before any question; nothing drawn, rows kept.
    void blankGridRefused_data()
    {
        // A row holding only its department has no complete row, so saving must be refused.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("cash") << "cash" << "KV||||" << "Can't save a blank charge! Please enter a charge first.";
        QTest::newRow("clinical") << "clinical" << "LB||||" << "Can't save a blank charge! Please enter charges.";
    }
    void blankGridRefused()
    {
        QFETCH(QString, window);
        QFETCH(QString, row);
        QFETCH(QString, message);
        onWindow(window, [&](Fixture &f, auto &w) {
            // AssessNum is read before and after the save. An unchanged value shows the refused
            // save drew no number from tbKVChargeSlip.
            const auto assessNum = [&f] {
                return f.db().scalar("SELECT AssessNum FROM STATION..tbKVChargeSlip").toInt();
            };
            writeRows(w, {row});
            const int before = assessNum();
            // Command1[0] is the save. The one recorded message must be this text as a
            // Notification with the exclamation icon. The row must still be there, with its
            // department, for example "KV", in cell 1,1.
            w.Command1[0]->click();
            QCOMPARE(f.ui.texts(), QStringList{message});
            QCOMPARE(f.ui.last().title, QStringLiteral("Notification"));
            QCOMPARE(f.ui.last().icon, ui::Icon::Exclamation);
            QCOMPARE(assessNum(), before);
            QCOMPARE(w.mshflexEntry->TextMatrix(1, 1), row.section(QLatin1Char('|'), 0, 0));
        });
    }
};

// QTEST_MAIN supplies main() with the application object. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAssessmentWindows)
#include "tst_assessment_windows.moc"
