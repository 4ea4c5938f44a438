// The entry grid family: the row routines pass the same cases on the charging layout (department
// column first) and on a layout without a department column (code first, rows numbered from a
// counter); the floating editor opens where the closed-column list and the row allow it, with
// the column's length, key filter and hint.

#include "ui/EntryGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <QTest>

using ui::EntryGrid;

namespace {

// Logical fields of a data row, in the order of the "dept|code|desc|qty|price|amount" text; col()
// turns each into a grid column for the fixture's shape.
enum Field { Dept, Code, Desc, Qty, Price, Amount };
// The two layouts every shared case runs on; the test data carries the shape as an int, in the
// first column of each data table.
enum Shape { WithDepartment, CodeFirst };

// A window with one entry grid of either shape; rows are written as "dept|code|desc|qty|price|amount"
// (the department is dropped on the code-first shape).
struct Fixture {
    // Owns the grid and the hint label as its children, so each Fixture builds and tears down a
    // whole window per test.
    QWidget window;
    EntryGrid *grid;
    QLabel *hint;
    Shape shape;
    // The list the departments hook returns; the checkDepartment cases expect "PH" to match " PH
    // ", while "KV " with a trailing blank does not match "KV".
    QStringList departments{QStringLiteral("KV"), QStringLiteral(" PH ")};

    explicit Fixture(Shape s) : shape(s)
    {
        window.resize(900, 400);
        hint = new QLabel(QStringLiteral("before"), &window);
        grid = new EntryGrid(QStringLiteral("txtEntry"), &window);
        grid->setGeometry(10, 40, 860, 300);
        EntryGrid::Rules rules;
        auto columns = std::make_shared<ui::EntryColumns>();
        if (shape == WithDepartment) {
            // Each pair is a grid column and the test its cell must pass: department 1, code 2 and
            // quantity 4 must be Filled, price 5 and amount 6 must be Positive; the description
            // column 3 has no test.
            rules.complete = {{2, EntryGrid::Test::Filled}, {5, EntryGrid::Test::Positive},
                              {4, EntryGrid::Test::Filled}, {1, EntryGrid::Test::Filled},
                              {6, EntryGrid::Test::Positive}};
            // The hint label takes the text for the column the editor opens on; the checks at the
            // editor cases read these strings back.
            rules.hints = {{1, QStringLiteral("Enter Department Code.")}, {4, QStringLiteral("Enter quantity to charge.")}};
            // Maximum editor length per column: 2 for the department, 8 for the code and 35 for
            // the description, so typing "phx" in column 1 leaves "PH".
            columns->length = {0, 2, 8, 35, 0, 0, 0, 0};
            // Columns 4 and 5 (quantity and price) accept only digits and a single point in the
            // editor.
            columns->numeric = {false, false, false, false, true, true, false, false};
        } else {
            // -1 means no department column, so codes are compared across all rows and the row
            // number sits alone in column 0.
            rules.departmentColumn = -1;
            rules.codeColumn = 1;
            rules.descriptionColumn = 2;
            // New rows take their number from RowCounter ("3") instead of the row index (" 3" on
            // the department shape).
            rules.numbering = EntryGrid::Numbering::Counter;
            // The same tests shifted one column left: code 1 and quantity 3 Filled, price 4 and
            // amount 5 Positive.
            rules.complete = {{1, EntryGrid::Test::Filled}, {3, EntryGrid::Test::Filled},
                              {4, EntryGrid::Test::Positive}, {5, EntryGrid::Test::Positive}};
            rules.hints = {{1, QStringLiteral("Enter Code.")}};
            columns->length = {0, 8, 35, 0, 0, 0, 0};
            columns->numeric = {false, false, false, true, true, false, false};
        }
        // The nonzero entries name the closed columns, description and amount: 3 and 6 with a
        // department column, 2 and 5 without; the editor does not open on them.
        columns->closed = {0, shape == WithDepartment ? 3 : 2, shape == WithDepartment ? 6 : 5, 0, 0, 0, 0, 0};
        grid->setRules(rules);
        grid->setColumns(columns);
        grid->setHintLine(hint);
        // The lambda captures this, which stays valid because the grid is a child of the fixture's
        // own window and dies with it.
        grid->hooks().departments = [this] { return departments; };
        // setUp comes after rules, columns and hooks are in place; the second argument is the
        // column count, 8 with the department column and 7 without.
        grid->setUp(QStringLiteral("<#|<A|<B|<C|<D|<E|<F|<G"), shape == WithDepartment ? 8 : 7);
        for (int c = 0; c < grid->Cols(); ++c)
            grid->setColWidth(c, 1200);
        // The window is shown so the editor can take geometry and focus in the editor tests.
        window.show();
    }

    // With a department column every field moves one column right, since column 0 holds the row
    // number: Qty (3) maps to 4 there and stays 3 on the code-first shape.
    int col(Field f) const { return shape == WithDepartment ? int(f) + 1 : int(f); }

    // Fills the grid with these rows (the first data row is there already).
    void rows(const QStringList &rowTexts)
    {
        // One extra row for row 0, which the data rows follow.
        grid->setRows(rowTexts.size() + 1);
        for (int r = 0; r < rowTexts.size(); ++r) {
            const QStringList cells = rowTexts[r].split(QLatin1Char('|'));
            // Column 0 gets the grid's own row-number text, " 1" for row 1 as the deleteRow cases
            // expect.
            grid->setTextMatrix(r + 1, 0, EntryGrid::rowNumber(r + 1));
            // On the code-first shape the loop starts at Code, because Dept would map to column 0;
            // the department field in the text is then skipped. A field missing from the text
            // makes value() return an empty string.
            for (int f = shape == WithDepartment ? Dept : Code; f <= Amount; ++f)
                grid->setTextMatrix(r + 1, col(Field(f)), cells.value(f));
        }
        // Brings the counter in line with the data rows, as the grid would have it after adding
        // them one by one.
        grid->RowCounter = int(rowTexts.size());
    }

    QString cell(int row, Field f) const { return grid->TextMatrix(row, col(f)); }
};

// Adds the same case once per shape.
template <class... Values>
void bothShapes(const char *name, Values... values)
{
    // Each case becomes two rows, named "department: …" and "code first: …", so one expectation
    // covers both layouts.
    for (Shape s : {WithDepartment, CodeFirst}) {
        QTestData &row = QTest::newRow(qPrintable(
            QStringLiteral("%1: %2").arg(s == WithDepartment ? "department" : "code first", QString::fromLatin1(name))));
        // The shape goes first to match the first column of every shared data table; the fold then
        // appends the remaining values in the order given.
        row << int(s);
        (row << ... << values);
    }
}

} // namespace

// Data-driven slots pair with a _data slot of the same name; each run builds a fresh Fixture so no
// state carries over between rows.
class TestEntryGrid : public QObject {
    Q_OBJECT
private slots:
    void completeRow_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("complete");
        bothShapes("every cell filled", QStringLiteral("KV|KV001|ECG|1|350|350"), true);
        bothShapes("no code", QStringLiteral("KV||ECG|1|350|350"), false);
        bothShapes("no quantity", QStringLiteral("KV|KV001|ECG||350|350"), false);
        bothShapes("price 0", QStringLiteral("KV|KV001|ECG|1|0|350"), false);
        bothShapes("amount 0", QStringLiteral("KV|KV001|ECG|1|350|0"), false);
        // A single blank counts as filled for the Filled tests on code and quantity.
        bothShapes("blanks pass the filled tests", QStringLiteral("KV| |ECG| |350|350"), true);
        // Positive reads the leading digits, so "12abc" gives 12 and "3x" gives 3, both above
        // zero.
        bothShapes("numbers read from the leading digits", QStringLiteral("KV|KV001|ECG|1|12abc|3x"), true);
        // "abc" has no leading digit and reads as 0, failing the price test.
        bothShapes("letters read as 0", QStringLiteral("KV|KV001|ECG|1|abc|350"), false);
    }
    void completeRow()
    {
        QFETCH(int, shape);
        QFETCH(QString, row);
        QFETCH(bool, complete);
        Fixture f{Shape(shape)};
        f.rows({row});
        // Row 1 is the first data row, the one rows() filled.
        QCOMPARE(f.grid->CompleteRow(1), complete);
    }

    void completeRowWaivesTheWindowsExemptions()
    {
        Fixture f{WithDepartment};
        // An empty code (column 2) and a price of 0 (column 5) fail two tests, so the row is
        // incomplete until the hook waives them.
        f.rows({QStringLiteral("KA||PACKAGE ADJUSTMENT|1|0|50")});
        QVERIFY(!f.grid->CompleteRow(1));
        // The hook returns the columns whose tests are skipped for that row; it waives only
        // columns 2 and 5 and only for department KA, which is just what this row fails.
        f.grid->hooks().exemptTests = [&](int row) {
            return f.grid->TextMatrix(row, 1) == QLatin1String("KA") ? QList<int>{2, 5} : QList<int>{};
        };
        QVERIFY(f.grid->CompleteRow(1));
    }

    void addRow_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("rowsAfter");
        const QString done = QStringLiteral("KV|KV001|ECG|1|350|350");
        // Has a code but no quantity, price or amount, so it fails the completeness tests.
        const QString open = QStringLiteral("KV|KV002||||");
        // One complete row given as row 1: the grid grows from 2 rows to 3.
        bothShapes("one complete row", QStringList{done}, 1, 3);
        bothShapes("one incomplete row", QStringList{open}, 1, 2);
        // Row 1 given is complete, yet the incomplete row 2 at the end keeps the grid at 3 rows.
        bothShapes("an incomplete last row blocks", QStringList{done, open}, 1, 3);
        bothShapes("two complete rows", QStringList{done, done}, 2, 4);
    }
    void addRow()
    {
        QFETCH(int, shape);
        QFETCH(QStringList, rows);
        QFETCH(int, given);
        QFETCH(int, rowsAfter);
        Fixture f{Shape(shape)};
        f.rows(rows);
        f.grid->AddRow(given);
        QCOMPARE(f.grid->Rows(), rowsAfter);
        // Only when a row was added: for "one complete row", rowsAfter 3 gives last 2, expecting "
        // 2" or "2" in column 0 and a counter of 2.
        if (rowsAfter > rows.size() + 1) {
            const int last = rowsAfter - 1;
            // " 3" from the row index, or "3" from the raised counter.
            QCOMPARE(f.grid->TextMatrix(last, 0), shape == WithDepartment ? QStringLiteral(" %1").arg(last)
                                                                          : QString::number(last));
            QCOMPARE(f.grid->RowCounter, last);
            // The added row starts with an empty code.
            QVERIFY(f.cell(last, Code).isEmpty());
        }
    }

    void deleteRow_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("codesAfter");
        QTest::addColumn<QStringList>("numbersAfter");
        // Row 1 stays with its number and all its cells cleared; the rows below keep their codes.
        bothShapes("the first row is emptied in place", 1, QStringList{"", "B", "C"}, QStringList{" 1", " 2", " 3"});
        // Row 2 goes away and row 3 keeps its number " 3", so the numbers show a gap.
        bothShapes("another row is removed, no renumbering", 2, QStringList{"A", "C"}, QStringList{" 1", " 3"});
    }
    void deleteRow()
    {
        QFETCH(int, shape);
        QFETCH(int, row);
        QFETCH(QStringList, codesAfter);
        QFETCH(QStringList, numbersAfter);
        Fixture f{Shape(shape)};
        // The last row is incomplete, so moving between rows adds none.
        f.rows({"KV|A|ONE|1|1|1", "KV|B|TWO|1|1|1", "PH|C|THREE|1||"});
        // DeleteRow is given the current row, so the row under test must be made current first.
        f.grid->setRow(row);
        f.grid->DeleteRow(f.grid->Row());
        // The expected codes count only data rows, so one more row is added back for row 0.
        QCOMPARE(f.grid->Rows(), int(codesAfter.size()) + 1);
        for (int r = 1; r < f.grid->Rows(); ++r) {
            QCOMPARE(f.cell(r, Code), codesAfter[r - 1]);
            QCOMPARE(f.grid->TextMatrix(r, 0), numbersAfter[r - 1]);
        }
        if (row == 1) // every column of the row, not just the code
            QVERIFY(!f.grid->QualifiedRow(1));
        // Emptying row 1 leaves three rows and a counter of 3; removing row 2 brings it down to 2.
        QCOMPARE(f.grid->RowCounter, row == 1 ? 3 : 2);
        // The editor goes to column 1 of the last row, with its text.
        QCOMPARE(f.grid->editor()->text(), f.grid->TextMatrix(f.grid->Rows() - 1, 1));
    }

    void checkCode_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("withDepartment");
        QTest::addColumn<bool>("codeFirst");
        // Rows: 1 KV/A, 2 PH/B, 3 KV/C (the last row).
        bothShapes("a duplicate in the last row", 1, QStringLiteral("C"), true, true);
        // " A " matches row 1's "A", so blanks around the typed code are ignored.
        bothShapes("a duplicate in the first row", 3, QStringLiteral(" A "), true, true);
        // The current row's own code never counts as a duplicate.
        bothShapes("only the current row holds it", 1, QStringLiteral("A"), false, false);
        // "B" sits in row 2 under PH while current row 1 is KV: only the code-first shape, which
        // compares codes across all rows, calls it a duplicate.
        bothShapes("under another department", 1, QStringLiteral("B"), false, true);
        bothShapes("a code nobody holds", 2, QStringLiteral("Z"), false, false);
        // A blank code is never reported as a duplicate.
        bothShapes("a blank code", 1, QStringLiteral(" "), false, false);
    }
    void checkCode()
    {
        QFETCH(int, shape);
        QFETCH(int, current);
        QFETCH(QString, code);
        QFETCH(bool, withDepartment);
        QFETCH(bool, codeFirst);
        Fixture f{Shape(shape)};
        f.rows({"KV|A|ONE|1|1|1", "PH|B|TWO|1|1|1", "KV|C|THREE|1||"});
        // The current row decides which row is skipped and, on the department shape, which
        // department is compared.
        f.grid->setRow(current);
        QCOMPARE(f.grid->Check_Code(code), shape == WithDepartment ? withDepartment : codeFirst);
    }

    void qualifiedRow_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("qualified");
        // A row qualifies once any cell holds a non-blank value; an empty row does not.
        bothShapes("empty", QStringLiteral("|||||"), false);
        bothShapes("blanks only", QStringLiteral(" |  | | | | "), false);
        // One quantity of " 2" is enough, on both shapes.
        bothShapes("one quantity", QStringLiteral("||| 2||"), true);
    }
    void qualifiedRow()
    {
        QFETCH(int, shape);
        QFETCH(QString, row);
        QFETCH(bool, qualified);
        Fixture f{Shape(shape)};
        f.rows({row});
        QCOMPARE(f.grid->QualifiedRow(1), qualified);
    }

    void checkDepartment_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("listed");
        // Only the department shape is checked here, since the code-first shape has no department
        // column.
        QTest::newRow("as listed") << "KV" << true;
        // The match is case-sensitive: "kv" is not listed.
        QTest::newRow("lower case") << "kv" << false;
        QTest::newRow("trailing blank") << "KV " << false;
        QTest::newRow("listed with blanks around it") << "PH" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << " " << false;
        QTest::newRow("not listed") << "XR" << false;
    }
    void checkDepartment()
    {
        QFETCH(QString, code);
        QFETCH(bool, listed);
        Fixture f{WithDepartment};
        QCOMPARE(f.grid->CheckDepartment(code), listed);
    }

    void setUpLeavesOneNumberedRow()
    {
        Fixture f{WithDepartment};
        f.rows({"KV|A|ONE|1|1|1", "KV|B|TWO|1|1|1"});
        // Leaves text in the editor so the reset can be seen to clear it.
        f.grid->editor()->setText(QStringLiteral("X"));
        // Running setUp again on a filled grid resets it to a single empty row numbered " 1", an
        // empty editor and a counter of 1.
        f.grid->setUp(QStringLiteral("<#|<A"), 8);
        QCOMPARE(f.grid->Rows(), 2);
        QCOMPARE(f.grid->TextMatrix(1, 0), QStringLiteral(" 1"));
        QVERIFY(f.grid->TextMatrix(1, 2).isEmpty());
        QVERIFY(f.grid->editor()->text().isEmpty());
        QCOMPARE(f.grid->RowCounter, 1);
    }

    void editorOpensOverTheCell()
    {
        Fixture f{WithDepartment};
        f.rows({"KV|A|ONE|2|5|10"});
        // Opening on the quantity cell fills the editor with "2", selects all of it and shows
        // column 4's hint.
        f.grid->setRowCol(1, 4);
        QLineEdit *editor = f.grid->editor();
        QVERIFY(f.grid->editorShown());
        QCOMPARE(editor->text(), QStringLiteral("2"));
        QCOMPARE(editor->selectedText(), QStringLiteral("2"));
        QCOMPARE(f.hint->text(), QStringLiteral("Enter quantity to charge."));
        // Grid row 1 lines up with model row 0; the editor's position is expected in window
        // coordinates, at the top-left of that cell.
        const QRect cell = f.grid->visualRect(f.grid->model()->index(0, 4));
        QCOMPARE(editor->pos(), f.grid->viewport()->mapTo(&f.window, cell.topLeft()));

        // Column 1 takes at most 2 characters, upper-cased.
        f.grid->setRowCol(1, 1);
        editor->clear();
        // Column 1 upper-cases the keys and stops at its length of 2, so "phx" leaves "PH".
        QTest::keyClicks(editor, QStringLiteral("phx"));
        QCOMPARE(editor->text(), QStringLiteral("PH"));
        QCOMPARE(f.hint->text(), QStringLiteral("Enter Department Code."));
    }

    void editorKeyFilter_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        // On a numeric column, letters and the quote are dropped: "a1.b2'" leaves "1.2".
        QTest::newRow("numeric column") << 4 << "a1.b2'" << "1.2";
        // A second point is refused, so "1.2.3." leaves "1.23".
        QTest::newRow("numeric column: one point") << 4 << "1.2.3." << "1.23";
        // The code column upper-cases letters and drops the quote, even though it is not numeric.
        QTest::newRow("code column upper-cased") << 2 << "kv0'1" << "KV01";
        // Ten keys stop at the code column's length of 8.
        QTest::newRow("length of the code column") << 2 << "abcdefghij" << "ABCDEFGH";
    }
    void editorKeyFilter()
    {
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        Fixture f{WithDepartment};
        f.rows({"KV|A|ONE|||"});
        f.grid->setRowCol(1, col);
        // The editor opens holding the cell's text, so it is cleared first and only the typed keys
        // remain.
        f.grid->editor()->clear();
        QTest::keyClicks(f.grid->editor(), typed);
        QCOMPARE(f.grid->editor()->text(), text);
    }

    // Text pasted or set into the editor keeps no control character, in any column.
    void editorDropsControlCharacters_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("how"); // "set" or "paste"
        QTest::newRow("description, set") << 3 << "set";
        QTest::newRow("description, pasted") << 3 << "paste";
        QTest::newRow("quantity, pasted") << 4 << "paste";
    }
    void editorDropsControlCharacters()
    {
        QFETCH(int, col);
        QFETCH(QString, how);
        Fixture f{WithDepartment};
        f.rows({"KV|A|ONE|||"});
        f.grid->setRowCol(1, col);
        QLineEdit *editor = f.grid->editor();
        editor->clear();
        // A NUL, a tab and a newline are mixed in among the digits; only "1234" should survive
        // either way in.
        const QString text = QStringLiteral("12") + QChar(0) + QStringLiteral("3\t4\n");
        if (how == QLatin1String("set")) {
            editor->setText(text);
        } else {
            // Goes through the system clipboard, so it replaces whatever the clipboard held.
            QGuiApplication::clipboard()->setText(text);
            editor->paste();
        }
        QCOMPARE(editor->text(), QStringLiteral("1234"));
    }

    void editorStaysOff_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("textSet");
        // The description column is closed: the editor stays hidden but still takes the cell's
        // text.
        QTest::newRow("a closed column") << "KV|A|ONE|1|1|1" << 3 << true;
        // Column 2 stays closed while the department to its left is empty, and the editor keeps
        // "old".
        QTest::newRow("right of an empty department") << "|A|ONE|1|1|1" << 2 << false;
        QTest::newRow("right of an empty description") << "KV|A||1|1|1" << 4 << false;
    }
    void editorStaysOff()
    {
        QFETCH(QString, row);
        QFETCH(int, col);
        QFETCH(bool, textSet);
        Fixture f{WithDepartment};
        f.rows({row});
        // Column 6 is closed, so the editor starts out off before the hint and the text are reset.
        f.grid->setRowCol(1, 6);
        f.hint->setText(QStringLiteral("before"));
        f.grid->editor()->setText(QStringLiteral("old"));
        // PutTextBox takes the column first, then the row.
        f.grid->PutTextBox(col, 1);
        QVERIFY(!f.grid->editorShown());
        QCOMPARE(f.hint->text(), QStringLiteral("before"));
        QCOMPARE(f.grid->editor()->text(), textSet ? f.grid->TextMatrix(1, col) : QStringLiteral("old"));
    }

    void windowHooksOpenOrCloseCells()
    {
        Fixture f{WithDepartment};
        f.rows({"KA||ADJUSTMENT|1||"});
        // The window may open a closed column for the row, and let it past a blank description.
        f.grid->setRowCol(1, 2);
        f.grid->editor()->hide();
        // columns() hands back the grid's shared column data, so this closes column 5 (price) for
        // every row.
        f.grid->columns().closed[3] = 5;
        f.grid->PutTextBox(5, 1);
        QVERIFY(!f.grid->editorShown());
        // The hook reopens column 5, but the description was cleared just before, so the blank
        // description still keeps the editor off.
        f.grid->hooks().openAnyway = [](int, int col) { return col == 5; };
        f.grid->setTextMatrix(1, 3, QString());
        f.grid->PutTextBox(5, 1);
        QVERIFY(!f.grid->editorShown());
        // With the description waived as well, nothing keeps column 5 closed any longer.
        f.grid->hooks().descriptionOptional = [](int) { return true; };
        f.grid->PutTextBox(5, 1);
        QVERIFY(f.grid->editorShown());
        // The window's entering step may keep the editor off a cell altogether.
        f.grid->hooks().enteringCell = [](int, int) { return false; };
        f.grid->setRowCol(1, 1);
        QVERIFY(!f.grid->editorShown());
    }

    void leavingACompleteRowAddsOne()
    {
        Fixture f{WithDepartment};
        f.rows({"KV|A|ONE|1|5|5"});
        // The row is complete (price 5, amount 5), so moving away from it counts as leaving it.
        f.grid->setRowCol(1, 4);
        QVERIFY(f.grid->editorShown());
        // Moving to column 1 of the same row leaves the row too and adds one: 2 rows become 3.
        f.grid->setRowCol(1, 1);
        QCOMPARE(f.grid->Rows(), 3);
        // Leaving from a column at or right of the window's limit adds nothing.
        EntryGrid::Rules rules = f.grid->rules();
        rules.addRowBeforeColumn = 1;
        f.grid->setRules(rules);
        // Refills to one data row; the current column is still 1, so the move to column 2 starts
        // at the new limit.
        f.rows({"KV|A|ONE|1|5|5"});
        f.grid->setRowCol(1, 2);
        QCOMPARE(f.grid->Rows(), 2);
    }

    void scrollingHidesTheEditor()
    {
        Fixture f{WithDepartment};
        QStringList rows;
        // Sixty rows give the grid enough height to scroll.
        for (int i = 0; i < 60; ++i)
            rows << QStringLiteral("KV|A%1|ONE|1|1|1").arg(i);
        f.rows(rows);
        f.grid->setRowCol(2, 1);
        QVERIFY(f.grid->editorShown());
        // A scroll hides the editor; a click on the grid brings it back over the current cell.
        emit f.grid->scroll();
        QVERIFY(!f.grid->editorShown());
        emit f.grid->click();
        QVERIFY(f.grid->editorShown());
    }

    // A value typed into the editor and left there goes through Enter's step before a press on a
    // button, a cell or a list of the window, a shortcut of the window, a scroll of the grid or
    // the window closing; its refusal stops them. Nothing runs for a value the program put
    // there, for the cell's own text, for a press on a label or a disabled button or of the
    // right mouse button, nor for a button whose action throws the rows away.
    void leavingSettlesOnlyATypedValue_data()
    {
        QTest::addColumn<QString>("keys");   // typed into the quantity (""  : the program sets "5")
        QTest::addColumn<QString>("leave");
        QTest::addColumn<bool>("takes");     // the step takes the value
        QTest::addColumn<int>("steps");      // the steps run
        QTest::addColumn<bool>("goesOn");    // the button pressed, the window closed
        QTest::newRow("a button, taken") << "5" << "button" << true << 1 << true;
        QTest::newRow("a button, refused") << "5" << "button" << false << 1 << false;
        // dropsTypedValue marks the button so no step runs and the press still goes through.
        QTest::newRow("a button dropping the rows") << "5" << "drops" << false << 0 << true;
        QTest::newRow("a disabled button") << "5" << "disabled" << false << 0 << false;
        QTest::newRow("a label") << "5" << "label" << false << 0 << false;
        QTest::newRow("the right button") << "5" << "right" << false << 0 << false;
        QTest::newRow("a shortcut, refused") << "5" << "shortcut" << false << 1 << false;
        QTest::newRow("a shortcut, taken") << "5" << "shortcut" << true << 1 << true;
        QTest::newRow("the grid scrolled, refused") << "5" << "wheel" << false << 1 << false;
        QTest::newRow("the window closed, refused") << "5" << "close" << false << 1 << false;
        QTest::newRow("the window closed, taken") << "5" << "close" << true << 1 << true;
        // Typing "1" over a cell that already holds "1" is no change, so no step runs.
        QTest::newRow("the cell's own text typed again") << "1" << "button" << false << 0 << true;
        QTest::newRow("set by the program") << "" << "button" << false << 0 << true;
    }
    void leavingSettlesOnlyATypedValue()
    {
        QFETCH(QString, keys);
        QFETCH(QString, leave);
        QFETCH(bool, takes);
        QFETCH(int, steps);
        QFETCH(bool, goesOn);
        Fixture f{WithDepartment};
        f.rows({"KV|KV001|ECG|1|350|350"});
        int ran = 0;
        // Stands in for the window's Enter step: it counts its runs and, when it takes the value,
        // writes the editor text into the quantity cell.
        f.grid->hooks().enterStep = [&] {
            ++ran;
            if (takes)
                f.grid->setTextMatrix(1, 4, f.grid->editor()->text());
            return takes;
        };
        int pressed = 0;
        // The "&" gives the button an Alt+S shortcut for the shortcut cases.
        auto *button = new QPushButton(QStringLiteral("&Save"), &f.window);
        button->setGeometry(10, 350, 80, 30);
        QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
        if (leave == QLatin1String("drops"))
            EntryGrid::dropsTypedValue(button);
        button->setEnabled(leave != QLatin1String("disabled"));
        button->show();
        // The window has to be active for the editor to take focus and for the shortcut to reach
        // the button.
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.grid->setRowCol(1, 4);
        // The typed keys must reach the editor, so focus is checked before any typing.
        QCOMPARE(QApplication::focusWidget(), f.grid->editor());
        if (keys.isEmpty())
            f.grid->editor()->setText(QStringLiteral("5"));
        else
            QTest::keyClicks(f.grid->editor(), keys);

        if (leave == QLatin1String("label"))
            QTest::mouseClick(f.hint, Qt::LeftButton);
        else if (leave == QLatin1String("shortcut")) {
            QTest::keyClick(f.grid->editor(), Qt::Key_S, Qt::AltModifier);
            QTest::qWait(300); // a button's shortcut clicks it a moment later
        }
        else if (leave == QLatin1String("wheel")) {
            // One downward notch (-120) delivered straight to the viewport, as a real scroll would
            // arrive.
            QWheelEvent wheel(QPointF(20, 20), f.grid->viewport()->mapToGlobal(QPointF(20, 20)), {}, QPoint(0, -120),
                              Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(f.grid->viewport(), &wheel);
        } else if (leave == QLatin1String("close"))
            f.window.close();
        else
            QTest::mouseClick(button, leave == QLatin1String("right") ? Qt::RightButton : Qt::LeftButton);
        // Each kind of leaving runs the step at most once.
        QCOMPARE(ran, steps);
        // A refused close leaves the window visible; a taken one lets it close.
        if (leave == QLatin1String("close"))
            QCOMPARE(f.window.isVisible(), !goesOn);
        else if (leave != QLatin1String("label") && leave != QLatin1String("wheel"))
            QCOMPARE(pressed, goesOn ? 1 : 0);
        // A step that ran and refused leaves the typed text in place, and the grid still marks it
        // as typed.
        if (steps && !takes) {
            // Refused: the value stays in the editor on its cell.
            QCOMPARE(f.grid->editor()->text(), keys);
            QVERIFY(f.grid->holdsTypedValue());
        }
    }
};

// Builds the application object the widgets need and runs every private slot with its data rows.
QTEST_MAIN(TestEntryGrid)
#include "tst_entrygrid.moc"
