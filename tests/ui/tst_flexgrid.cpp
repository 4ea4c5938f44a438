/*
 * Tests FlexGrid, a table widget whose rows are counted with the fixed header row included: grid
 * row 0 is the header and grid row n is model row n−1 whenever there is one fixed row. Each
 * private slot builds a grid, drives it through its grid-style calls, and checks the results
 * through both those calls and the underlying view, model and selection model. Those calls include
 * texts, twip widths, layout strings, AddItem/RemoveItem, fill/bind/appendRows, colours and the
 * current cell. Tests that need real geometry use the Shown fixture, which gives a shown, exposed
 * grid, and they read pixels from viewport grabs. The frozen fixed-column view and the
 * width-fitting helpers are checked against plain Qt table views.
 */
#include "db/Database.h"
#include "support/DesignedFonts.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>

using namespace ui;

namespace {

// The worklist's layout string: seven headers, all left-aligned, widths from the blanks.
const QString kWorklistFormat = QStringLiteral(
    "  |<Hospital #|<ADM. Num.|< Patient Name                    |<Admission Date     |<Discharged Date    "
    "|<Billing Date       ");

// A shown grid of `data` data rows and 4 columns, "r<row>c<col>" in every data cell.
struct Shown {
    // The grid under test, owned by the fixture so it lives as long as the test's Shown value.
    FlexGrid g;
    // Each data row gives three texts. fill starts after the fixed column, so they land in columns
    // 1 to 3 and column 0 stays blank; for example, grid row 3 column 2 holds "r3c2".
    explicit Shown(int data = 20)
    {
        // The size is fixed before showing so that visualRect, scroll ranges and pixel grabs come
        // out the same on every run.
        g.resize(400, 200);
        g.setCols(4);
        std::vector<QStringList> rows;
        for (int r = 1; r <= data; ++r)
            rows.push_back({QString("r%1c1").arg(r), QString("r%1c2").arg(r), QString("r%1c3").arg(r)});
        // fill replaces every data row but keeps the header, so Rows() becomes data + 1.
        g.fill(rows);
        g.show();
        // The test waits for exposure because visualRect and viewport grabs only give laid-out
        // geometry once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&g));
    }
    // Converts a grid row to a model row by subtracting FixedRows(); for example, grid row 3 is
    // model row 2 with one fixed row. Returns the cell centre in viewport pixels, which is where
    // QTest mouse events are sent.
    QPoint cellCentre(int row, int col) const
    {
        return g.visualRect(g.model()->index(row - g.FixedRows(), col)).center();
    }
};

} // namespace

// Qt Test runs each private slot as one test case. A slot named X_data supplies the rows that
// QFETCH reads in slot X, and X runs once per row.
class TestFlexGrid : public QObject {
    Q_OBJECT
private slots:
    // Every width and pixel check below depends on font metrics, so the suite first requires the
    // designed fonts before any test runs.
    void initTestCase() { REQUIRE_DESIGNED_FONTS(); }
    // A fresh grid has one header row and one data row, so Rows() is 2 while the model's
    // rowCount() is 1. Its current cell is 1,1, the first cell after the fixed column.
    void newGridHasHeaderAndOneDataRow()
    {
        FlexGrid g;
        QCOMPARE(g.Rows(), 2);
        QCOMPARE(g.Cols(), 2);
        QCOMPARE(g.FixedRows(), 1);
        QCOMPARE(g.FixedCols(), 1);
        QCOMPARE(g.rowCount(), 1);
        QCOMPARE(g.Row(), 1);
        QCOMPARE(g.Col(), 1);
        // The grid is read-only by default and selects whole rows, which is what the selection
        // checks in later tests rely on.
        QVERIFY(g.editTriggers() == QAbstractItemView::NoEditTriggers);
        QCOMPARE(g.selectionBehavior(), QAbstractItemView::SelectRows);
    }

    // Rows() counts the fixed rows and rowCount() counts only data rows. For example, 1 fixed row
    // and 13 rows give 12 data rows, while with no fixed row every row is data.
    void rowsCountTheFixedRow_data()
    {
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("dataRows");
        QTest::newRow("header and one row") << 1 << 2 << 1;
        QTest::newRow("header only") << 1 << 1 << 0;
        QTest::newRow("many") << 1 << 13 << 12;
        QTest::newRow("no header") << 0 << 2 << 2;
        QTest::newRow("no header, none") << 0 << 0 << 0;
    }
    void rowsCountTheFixedRow()
    {
        QFETCH(int, fixedRows);
        QFETCH(int, rows);
        QFETCH(int, dataRows);
        FlexGrid g;
        g.setFixedRows(fixedRows);
        g.setRows(rows);
        QCOMPARE(g.Rows(), rows);
        QCOMPARE(g.rowCount(), dataRows);
        // The horizontal header is hidden exactly when there is no fixed row to show in it.
        QCOMPARE(g.horizontalHeader()->isHidden(), fixedRows == 0);
    }

    // Row 0 reads and writes the horizontal header items, and rows from 1 reach model rows. A cell
    // never written reads as an empty QString.
    void textMatrixRoundTrip()
    {
        FlexGrid g;
        g.setCols(3);
        g.setRows(3);
        g.setTextMatrix(0, 1, "Hospital #");
        g.setTextMatrix(2, 2, "O'BRIEN");
        g.setTextMatrix(1, 0, "1");
        QCOMPARE(g.TextMatrix(0, 1), QString("Hospital #"));
        QCOMPARE(g.horizontalHeaderItem(1)->text(), QString("Hospital #")); // row 0 is the header
        QCOMPARE(g.TextMatrix(2, 2), QString("O'BRIEN"));
        QCOMPARE(g.TextMatrix(1, 0), QString("1"));
        QCOMPARE(g.TextMatrix(1, 1), QString());
        // Writing an empty string empties the cell, and the cell reads back exactly as one that
        // was never written.
        g.setTextMatrix(2, 2, QString());
        QCOMPARE(g.TextMatrix(2, 2), QString());
    }

    // Rows and columns added or removed through the table's own calls keep the texts in place.
    void textsFollowTableRowAndColumnChanges()
    {
        // The base table calls take model indices. The text "a" at grid row 1 is model row 0, so
        // insertRow(0) pushes it down to grid row 2.
        FlexGrid g;
        g.setCols(3);
        g.setRows(3);
        g.setTextMatrix(1, 1, "a");
        g.setTextMatrix(2, 2, "b");
        g.insertRow(0);
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(g.TextMatrix(2, 1), QString("a"));
        QCOMPARE(g.TextMatrix(3, 2), QString("b"));
        // Inserting at column 1 moves the old columns 1 and 2 to columns 2 and 3.
        g.insertColumn(1);
        QCOMPARE(g.TextMatrix(2, 2), QString("a"));
        QCOMPARE(g.TextMatrix(3, 3), QString("b"));
        // After these two removals the inserted blank column sits at column 0, and the original
        // cells return to where they were, so column 0 reads empty.
        g.removeColumn(0);
        g.removeRow(0);
        QCOMPARE(g.TextMatrix(1, 1), QString("a"));
        QCOMPARE(g.TextMatrix(2, 2), QString("b"));
        QCOMPARE(g.TextMatrix(1, 0), QString());
    }

    // The grid has 3 rows and 3 columns, indexed 0 to 2, so 3 is one past the end in either
    // direction.
    void textMatrixOutOfRange_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("row past the end") << 3 << 1;
        QTest::newRow("column past the end") << 1 << 3;
        QTest::newRow("negative row") << -1 << 0;
    }
    void textMatrixOutOfRange()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        FlexGrid g;
        g.setCols(3);
        g.setRows(3);
        // ignoreMessage expects exactly one matching warning and fails the test if none comes. So
        // each out-of-range call must warn, and two are needed here, one per call.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("out of range"));
        g.setTextMatrix(row, col, "x");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("out of range"));
        QCOMPARE(g.TextMatrix(row, col), QString());
        // A write out of range neither grows nor shrinks the grid.
        QCOMPARE(g.Rows(), 3);
        QCOMPARE(g.Cols(), 3);
    }

    // With no fixed row, grid row 0 is model row 0 and the header item stays empty.
    void withoutFixedRowRowZeroIsData()
    {
        FlexGrid g;
        g.setFixedRows(0);
        g.setRows(2);
        g.setTextMatrix(0, 0, "ALBUMIN");
        QCOMPARE(g.TextMatrix(0, 0), QString("ALBUMIN"));
        QCOMPARE(g.horizontalHeaderItem(0)->text(), QString()); // not a header
        // Turning the fixed row back on makes that first row the header, carrying its text with
        // it. Rows() stays 2, so one data row remains.
        g.setFixedRows(1); // the first row becomes the header again
        QCOMPARE(g.TextMatrix(0, 0), QString("ALBUMIN"));
        QCOMPARE(g.Rows(), 2);
    }

    // The expected pixels work out to 15 twips a pixel. For example, 2500 / 15 = 166.7 rounds to
    // 167, and 8 / 15 = 0.53 rounds to 1. One twip rounds to 0, and a width that rounds to zero
    // hides the column.
    void colWidthInTwips_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("960") << 960 << 64 << false;
        QTest::newRow("3840") << 3840 << 256 << false;
        QTest::newRow("2500 rounds") << 2500 << 167 << false;
        QTest::newRow("zero hides") << 0 << 0 << true;
        QTest::newRow("one twip hides") << 1 << 0 << true;
        QTest::newRow("eight twips show a pixel") << 8 << 1 << false;
    }
    void colWidthInTwips()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QFETCH(bool, hidden);
        FlexGrid g;
        g.setCols(3);
        g.setColWidth(1, twips);
        // ColWidth returns the twips that were set, not the rounded pixels converted back; 2500
        // reads as 2500, not 167 × 15.
        QCOMPARE(g.ColWidth(1), twips); // reads back as set
        QCOMPARE(g.isColumnHidden(1), hidden);
        if (!hidden)
            QCOMPARE(g.columnWidth(1), pixels);
        // A hidden column shows again with a width.
        g.setColWidth(1, 1500);
        QVERIFY(!g.isColumnHidden(1));
        // 1500 twips is 100 pixels at 15 twips a pixel.
        QCOMPARE(g.columnWidth(1), 100);
    }

    // A column hidden by a one-twip width still keeps its cells' text, so it can carry values that
    // are read back but not shown.
    void hiddenColumnKeepsItsText()
    {
        FlexGrid g;
        g.setCols(9);
        g.setColWidth(7, 1);
        g.setTextMatrix(1, 7, "1");
        QVERIFY(g.isColumnHidden(7));
        QCOMPARE(g.TextMatrix(1, 7), QString("1"));
    }

    // The layout string is split on '|'. Each part is one column's header, and an optional leading
    // '<', '^' or '>' sets that column's alignment. The leading "  " before the first bar is
    // column 0's header, so the string gives seven columns.
    void formatStringSetsHeadersAlignmentAndWidths()
    {
        FlexGrid g;
        g.setRows(2);
        g.setFormatString(kWorklistFormat);
        QCOMPARE(g.FormatString(), kWorklistFormat);
        QCOMPARE(g.Cols(), 7);
        // Header texts keep their blanks exactly as written; only the alignment character is
        // removed.
        QCOMPARE(g.TextMatrix(0, 0), QString("  "));
        QCOMPARE(g.TextMatrix(0, 1), QString("Hospital #"));
        QCOMPARE(g.TextMatrix(0, 3), QString(" Patient Name                    ")); // blanks kept
        QCOMPARE(g.TextMatrix(0, 6), QString("Billing Date       "));
        // An empty Qt::Alignment stands for the general alignment of a part with no alignment
        // character.
        QCOMPARE(g.ColAlignment(0), Qt::Alignment()); // general
        for (int c = 1; c < 7; ++c)
            QCOMPARE(g.ColAlignment(c), Qt::Alignment(Qt::AlignLeft));
        // Widths fit the headers as written: the long blank-padded name is widest.
        QVERIFY(g.ColWidth(3) > g.ColWidth(4));
        QVERIFY(g.ColWidth(4) > g.ColWidth(1));
        QVERIFY(g.ColWidth(0) < g.ColWidth(1));
        // The header width is measured with the header's own font and converted to twips. The
        // column is at least that wide.
        QVERIFY(g.ColWidth(1) >= toTwips(g.horizontalHeader()->fontMetrics().horizontalAdvance("Hospital #")));
        // The layout goes on as the windows do it: nine columns, then widths.
        g.setCols(9);
        // Growing to nine columns keeps the parsed headers, and the new columns get empty headers.
        QCOMPARE(g.TextMatrix(0, 6), QString("Billing Date       "));
        QCOMPARE(g.TextMatrix(0, 8), QString());
    }

    // The header widths of a layout string follow the header's font: a grid whose font grew
    // lays the same string out as wide as a grid made with that font.
    void formatStringWidthsFollowTheFont()
    {
        // The first part is empty, so column 0 has no header. "Qty" has no alignment character.
        const QString format = QStringLiteral("|<Hospital #|<Patient Name      |Qty");
        FlexGrid grown, made;
        grown.setFormatString(format);
        QFont large = grown.font();
        large.setPointSizeF(large.pointSizeF() * 2);
        // Widths measured with the original font, kept to compare after the font grows.
        QList<int> before;
        for (int c = 0; c < grown.Cols(); ++c)
            before << grown.ColWidth(c);
        // `grown` had the layout applied before the font change and `made` only after. Re-applying
        // the same string must measure with the current font, so both come out equal.
        grown.setFont(large);
        made.setFont(large);
        grown.setFormatString(format);
        made.setFormatString(format);
        // Column 0 is skipped: its header is empty, so its width does not have to grow with the
        // font.
        for (int c = 1; c < grown.Cols(); ++c) {
            QCOMPARE(grown.ColWidth(c), made.ColWidth(c));
            QVERIFY(grown.ColWidth(c) > before[c]);
        }
    }

    // '<' gives AlignLeft, '^' AlignHCenter, '>' AlignRight, and no character gives 0. In
    // "|<|>Amount" the empty first part is column 0, and "<" alone makes column 1 an empty,
    // left-aligned header.
    void formatStringAlignments_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<QList<int>>("alignments");
        QTest::newRow("staff picker") << " |^CODE  #|OR STAFF      " << QStringList{" ", "CODE  #", "OR STAFF      "}
                                      << QList<int>{0, int(Qt::AlignHCenter), 0};
        QTest::newRow("all three") << "<A|^B|>C|D" << QStringList{"A", "B", "C", "D"}
                                   << QList<int>{int(Qt::AlignLeft), int(Qt::AlignHCenter), int(Qt::AlignRight), 0};
        QTest::newRow("empty header") << "|<|>Amount" << QStringList{"", "", "Amount"}
                                      << QList<int>{0, int(Qt::AlignLeft), int(Qt::AlignRight)};
    }
    void formatStringAlignments()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, headers);
        QFETCH(QList<int>, alignments);
        FlexGrid g;
        // Twelve columns are set first to show that the layout string sets Cols() to its own part
        // count, shrinking the grid as well as growing it.
        g.setCols(12);
        g.setFormatString(format);
        QCOMPARE(g.Cols(), int(headers.size()));
        for (int c = 0; c < headers.size(); ++c) {
            QCOMPARE(g.TextMatrix(0, c), headers[c]);
            QCOMPARE(int(g.ColAlignment(c)), alignments[c]);
        }
    }

    // The text after ';' lists row headers for the fixed column, again split on '|'. Its empty
    // first part matches the header row, so "first" and "second" become grid rows 1 and 2, and
    // Rows() is 3.
    void formatStringRowPart()
    {
        FlexGrid g;
        g.setFormatString("|<Name|>Qty;|first|second");
        QCOMPARE(g.Cols(), 3);
        QCOMPARE(g.Rows(), 3);
        QCOMPARE(g.TextMatrix(1, 0), QString("first"));
        QCOMPARE(g.TextMatrix(2, 0), QString("second"));
        QCOMPARE(g.TextMatrix(0, 1), QString("Name"));
    }

    // AddItem splits its text on tabs, and the first field goes to column 0, which is empty here
    // because each text starts with a tab. Without an index the row is appended; with one it is
    // inserted at that grid row. Missing fields leave cells empty.
    void addItemAndRemoveItem()
    {
        FlexGrid g;
        g.setCols(4);
        g.setRows(1);
        g.AddItem("\tA1\tALBUMIN\t120.00");
        g.AddItem("\tB2\tBILIRUBIN");
        g.AddItem("\tC3\tCREATININE\t90.00", 1); // at row 1: before the others
        QCOMPARE(g.Rows(), 4);
        QCOMPARE(g.TextMatrix(1, 1), QString("C3"));
        QCOMPARE(g.TextMatrix(2, 1), QString("A1"));
        QCOMPARE(g.TextMatrix(2, 3), QString("120.00"));
        QCOMPARE(g.TextMatrix(3, 2), QString("BILIRUBIN"));
        QCOMPARE(g.TextMatrix(3, 3), QString());
        QCOMPARE(g.TextMatrix(2, 0), QString());

        // RemoveItem takes a grid row and returns whether a row went. Removing grid row 2 (A1)
        // moves B2 up to row 2.
        QVERIFY(g.RemoveItem(2));
        QCOMPARE(g.Rows(), 3);
        QCOMPARE(g.TextMatrix(2, 1), QString("B2"));
        QVERIFY(!g.RemoveItem(0)); // the header row
        QVERIFY(!g.RemoveItem(3)); // past the end
        QVERIFY(g.RemoveItem(1));
        // The last data row stays, as in the old control: callers blank it instead.
        QVERIFY(!g.RemoveItem(1));
        QCOMPARE(g.Rows(), 2);
        QCOMPARE(g.TextMatrix(1, 1), QString("B2"));
    }

    // Fields past the last column are dropped and the column count stays, unlike fill, which grows
    // the grid.
    void addItemIgnoresCellsBeyondTheColumns()
    {
        FlexGrid g;
        g.setCols(2);
        g.setRows(1);
        g.AddItem("a\tb\tc\td");
        QCOMPARE(g.Cols(), 2);
        QCOMPARE(g.TextMatrix(1, 1), QString("b"));
    }

    // Clear empties every text, the header included, and drops the colours, but Rows(), Cols() and
    // column widths stay.
    void clearEmptiesTextAndColoursKeepsShape()
    {
        FlexGrid g;
        g.setFormatString(" |<Name|<Code");
        g.setColWidth(1, 3000);
        g.setRows(3);
        g.setTextMatrix(2, 1, "x");
        g.setRowColors(2, Qt::red, Qt::yellow);
        g.Clear();
        QCOMPARE(g.Rows(), 3);
        QCOMPARE(g.Cols(), 3);
        QCOMPARE(g.ColWidth(1), 3000);
        QCOMPARE(g.TextMatrix(0, 1), QString());
        QCOMPARE(g.TextMatrix(2, 1), QString());
        // With the colours gone, a cell's fore colour falls back to the palette's Text colour.
        QCOMPARE(g.cellForeColor(2, 1), g.palette().color(QPalette::Text));
        QCOMPARE(g.horizontalHeaderItem(1)->text(), QString()); // no column numbers either
    }

    // The base table's clear is also called through the grid. Rows stay, cells can still be
    // written afterwards, and header items are still present with empty text rather than the
    // section numbers a table shows without them.
    void tableClearKeepsRowsAndHeaders()
    {
        FlexGrid g;
        g.setFormatString(" |<Name");
        g.setRows(3);
        g.setTextMatrix(2, 1, "x");
        g.clear(); // the table's own
        QCOMPARE(g.Rows(), 3);
        QCOMPARE(g.TextMatrix(2, 1), QString());
        g.setTextMatrix(2, 1, "y");
        QCOMPARE(g.TextMatrix(2, 1), QString("y"));
        QVERIFY(g.horizontalHeaderItem(1));
        QCOMPARE(g.model()->headerData(1, Qt::Horizontal).toString(), QString()); // no column number
    }

    // fill replaces all data rows but keeps the header. By default it starts after the fixed
    // column, so {"2", "two", "extra"} fills columns 1 to 3 and the grid grows to 4 columns.
    void fillReplacesTheDataRows()
    {
        FlexGrid g;
        g.setFormatString(" |<A|<B");
        g.setRows(5);
        g.setTextMatrix(4, 1, "old");
        g.fill(std::vector<QStringList>{{"1", "one"}, {"2", "two", "extra"}});
        QCOMPARE(g.Rows(), 3);
        QCOMPARE(g.Cols(), 4); // grown for the wider row
        QCOMPARE(g.TextMatrix(0, 1), QString("A"));
        QCOMPARE(g.TextMatrix(1, 2), QString("one"));
        QCOMPARE(g.TextMatrix(2, 3), QString("extra"));
        QCOMPARE(g.TextMatrix(1, 0), QString());
        // A start column of 0 puts the first field into the fixed column.
        g.fill(std::vector<QStringList>{{"x"}}, 0);
        QCOMPARE(g.Rows(), 2);
        QCOMPARE(g.TextMatrix(1, 0), QString("x"));
        // An empty list leaves only the header row.
        g.fill(std::vector<QStringList>{});
        QCOMPARE(g.Rows(), 1);
    }

    // bind places the record set's fields from the first column after the fixed ones. Here four
    // fields fill columns 1 to 4, so Cols() becomes 5. Headers already set by the layout are kept,
    // set widths stay, and NULL reads as an empty string.
    void bindFillsAfterTheFixedColumn()
    {
        FlexGrid g;
        g.setFormatString("  |<Hospital #|<ADM. Num.");
        g.setColWidth(1, 960);
        db::RowSet rs = db::RowSet::fromRows({"HospNum", "IDNum", "Name", "CashBasis"},
                                             {{"000123", "A0001", "DELA CRUZ, JUAN", QVariant()},
                                              {"000124", "B0002B", "SANTOS, MARIA", 1}});
        g.bind(rs);
        QCOMPARE(g.Rows(), 3);
        QCOMPARE(g.Cols(), 5);
        QCOMPARE(g.TextMatrix(0, 1), QString("Hospital #")); // the layout's headers stay
        QCOMPARE(g.TextMatrix(0, 3), QString("Name"));       // new columns get the field's name
        QCOMPARE(g.ColWidth(1), 960);
        QCOMPARE(g.TextMatrix(1, 0), QString());
        QCOMPARE(g.TextMatrix(1, 1), QString("000123"));
        QCOMPARE(g.TextMatrix(2, 2), QString("B0002B"));
        QCOMPARE(g.TextMatrix(1, 4), QString()); // NULL
        QCOMPARE(g.TextMatrix(2, 4), QString("1"));
        // Writing into a bound row keeps the rest of it.
        g.setTextMatrix(2, 3, "SANTOS, MARIA B.");
        QCOMPARE(g.TextMatrix(2, 3), QString("SANTOS, MARIA B."));
        QCOMPARE(g.TextMatrix(2, 2), QString("B0002B"));
        QCOMPARE(g.TextMatrix(2, 4), QString("1"));
        QCOMPARE(g.TextMatrix(2, 0), QString());
        // Columns inserted after binding shift the bound values with them: A0001 moves from column
        // 2 to column 3, while column 1 stays.
        g.insertColumn(2);
        QCOMPARE(g.TextMatrix(1, 3), QString("A0001"));
        QCOMPARE(g.TextMatrix(1, 1), QString("000123"));
    }

    // With no fixed column the fields start at column 0, and Cols() equals the field count.
    void bindWithoutFixedColumnStartsAtZero()
    {
        FlexGrid g;
        g.setFixedCols(0);
        db::RowSet rs = db::RowSet::fromRows({"LastName", "FirstName"}, {{"REYES", "ANA"}});
        g.bind(rs);
        QCOMPARE(g.Cols(), 2);
        QCOMPARE(g.TextMatrix(1, 0), QString("REYES"));
        QCOMPARE(g.TextMatrix(0, 1), QString("FirstName"));
    }

    // vbColor reads its value with red in the low byte, as the two checks show: 0xEE becomes
    // (0xEE, 0, 0) and 0xEEDCBF becomes (0xBF, 0xDC, 0xEE). The test uses the four-row Shown grid.
    void rowColours()
    {
        Shown s(4);
        FlexGrid &g = s.g;
        const QColor red = vbColor(0xEE);
        const QColor lightBlue = vbColor(0xEEDCBF);
        QCOMPARE(red, QColor(0xEE, 0, 0));
        QCOMPARE(lightBlue, QColor(0xBF, 0xDC, 0xEE));
        // Colours set while redraw is off must still be stored and read back once it is on again.
        g.setRedraw(false);
        g.setRowColors(2, red, lightBlue);
        g.setRedraw(true);
        for (int c = 1; c < g.Cols(); ++c) {
            QCOMPARE(g.cellForeColor(2, c), red);
            QCOMPARE(g.cellBackColor(2, c), lightBlue);
        }
        // The fixed column keeps the fixed colours; other rows keep theirs.
        QCOMPARE(g.cellBackColor(2, 0), g.palette().color(QPalette::Button));
        QCOMPARE(g.cellForeColor(3, 1), g.palette().color(QPalette::Text));
        // Only the fore colour: the background stays.
        g.setRowColors(2, vbColor(0xFF0000));
        QCOMPARE(g.cellForeColor(2, 3), QColor(Qt::blue));
        QCOMPARE(g.cellBackColor(2, 3), lightBlue);

        // The current cell's colours, as the old control's CellForeColor / CellBackColor.
        g.setRowCol(3, 2);
        // These calls colour only the current cell, 3,2, so cell 3,1 keeps the default.
        g.setCellBackColor(Qt::yellow);
        g.setCellForeColor(red);
        QCOMPARE(g.CellBackColor(), QColor(Qt::yellow));
        QCOMPARE(g.cellForeColor(3, 2), red);
        QCOMPARE(g.cellForeColor(3, 1), g.palette().color(QPalette::Text));
        // An invalid QColor removes the cell's own background, which falls back to the palette's
        // Base colour.
        g.setCellBackColor(QColor());
        QCOMPARE(g.CellBackColor(), g.palette().color(QPalette::Base));
        // A later row colour covers the cell's own; a later cell colour goes over the row's.
        g.setRowColors(3, Qt::darkGreen);
        QCOMPARE(g.cellForeColor(3, 2), QColor(Qt::darkGreen));
        g.setCellForeColor(Qt::magenta);
        QCOMPARE(g.cellForeColor(3, 2), QColor(Qt::magenta));
        QCOMPARE(g.cellForeColor(3, 3), QColor(Qt::darkGreen));
        // Colours travel with their row.
        QVERIFY(g.RemoveItem(1));
        QCOMPARE(g.cellBackColor(1, 1), lightBlue);
        QCOMPARE(g.cellForeColor(2, 3), QColor(Qt::darkGreen));
        // An inserted row starts with default colours and pushes the coloured rows down. The
        // second RemoveItem puts light blue back at grid row 1.
        g.AddItem("\tnew", 1);
        QCOMPARE(g.cellBackColor(1, 1), g.palette().color(QPalette::Base));
        QCOMPARE(g.cellBackColor(2, 1), lightBlue);
        QVERIFY(g.RemoveItem(1));

        // What the user sees: the coloured background on the screen (away from the text).
        g.setRowCol(3, 1); // the highlight elsewhere
        // The light blue row is now grid row 1, which is model row 0. The pixel is sampled 3 px
        // inside its last cell's right edge, away from the left-aligned text.
        const QImage shot = g.viewport()->grab().toImage();
        const QRect cell = g.visualRect(g.model()->index(0, 3));
        QCOMPARE(QColor(shot.pixel(cell.right() - 3, cell.center().y())), lightBlue);
    }

    // 0xFF reads as red, and 0x835936 reads as (0x36, 0x59, 0x83). The selection colours also go
    // into the palette's inactive group, so the highlight keeps them without focus.
    void selectionColours()
    {
        FlexGrid g;
        g.setForeColorSel(vbColor(0xFF));
        g.setBackColorSel(vbColor(0x835936));
        QCOMPARE(g.ForeColorSel(), QColor(Qt::red));
        QCOMPARE(g.BackColorSel(), QColor(0x36, 0x59, 0x83));
        QCOMPARE(g.palette().color(QPalette::Inactive, QPalette::HighlightedText), QColor(Qt::red));
    }

    // leaveCell fires while Row() and Col() still name the old cell, and enterCell fires after
    // they name the new one. Row() is the grid row, so currentRow() is one less.
    void currentCellSignals()
    {
        Shown s(5);
        FlexGrid &g = s.g;
        QStringList log;
        connect(&g, &FlexGrid::leaveCell, &g, [&] { log << QString("leave %1,%2").arg(g.Row()).arg(g.Col()); });
        connect(&g, &FlexGrid::enterCell, &g, [&] { log << QString("enter %1,%2").arg(g.Row()).arg(g.Col()); });

        g.setRow(3);
        QCOMPARE(log, QStringList({"leave 1,1", "enter 3,1"}));
        QCOMPARE(g.currentRow(), 2);
        QVERIFY(g.selectionModel()->isRowSelected(2, QModelIndex()));
        log.clear();
        g.setRow(3); // no change, no signal
        QVERIFY(log.isEmpty());
        g.setCol(2);
        QCOMPARE(log, QStringList({"leave 3,1", "enter 3,2"}));
        log.clear();
        // Moving row and column together gives one leave/enter pair, not one per coordinate.
        g.setRowCol(4, 1);
        QCOMPARE(log, QStringList({"leave 3,2", "enter 4,1"}));
        log.clear();

        // The header row can be made current: no data row is highlighted.
        g.setRow(0);
        QCOMPARE(g.Row(), 0);
        QCOMPARE(log, QStringList({"leave 4,1", "enter 0,1"}));
        QVERIFY(!g.selectionModel()->hasSelection());
        log.clear();
        // There are 6 rows (header plus 5). Row 9 and row 6 are both out of range, so each call
        // warns and leaves the current cell and the log unchanged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("out of range"));
        g.setRow(9);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("out of range"));
        g.setRow(6); // one past the last row
        QCOMPARE(g.Row(), 0);
        QVERIFY(log.isEmpty());
    }

    // Spies count enterCell, click and dblClick. Focus is set so that key clicks go to the grid.
    void userMovesTheCurrentRow()
    {
        Shown s(5);
        FlexGrid &g = s.g;
        QSignalSpy enter(&g, &FlexGrid::enterCell);
        QSignalSpy click(&g, &FlexGrid::click);
        QSignalSpy dbl(&g, &FlexGrid::dblClick);
        g.setFocus();

        // A left click on grid row 3, column 2 makes it current and fires both enterCell and
        // click.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, s.cellCentre(3, 2));
        QCOMPARE(g.Row(), 3);
        QCOMPARE(g.Col(), 2);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(click.count(), 1);

        // The down arrow moves the current row and fires enterCell, but it does not fire click.
        QTest::keyClick(&g, Qt::Key_Down);
        QCOMPARE(g.Row(), 4);
        QCOMPARE(enter.count(), 2);
        QCOMPARE(click.count(), 1); // keys are no click

        // A double click as the mouse makes it: press, release, double click.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, s.cellCentre(2, 1));
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, s.cellCentre(2, 1));
        // After the single click and the double click, click has fired twice in all: the
        // double-click event adds no click of its own, but it fires dblClick once.
        QCOMPARE(click.count(), 2);
        QCOMPARE(dbl.count(), 1);
        QCOMPARE(g.Row(), 2);
        // Text() reads the current cell; grid row 2, column 1 holds "r2c1".
        QCOMPARE(g.Text(), QString("r2c1"));
    }

    // A right click fires mouseDown with the button but leaves the current cell and enterCell
    // alone. MouseRow and MouseCol still record the grid cell under the pointer, so the window can
    // move there itself.
    void rightButtonLeavesTheRowToTheWindow()
    {
        Shown s(5);
        FlexGrid &g = s.g;
        QSignalSpy down(&g, &FlexGrid::mouseDown);
        QSignalSpy enter(&g, &FlexGrid::enterCell);
        QTest::mouseClick(g.viewport(), Qt::RightButton, {}, s.cellCentre(4, 1));
        QCOMPARE(down.count(), 1);
        QCOMPARE(down.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
        QCOMPARE(g.Row(), 1); // not moved
        QCOMPARE(enter.count(), 0);
        QCOMPARE(g.MouseRow(), 4);
        QCOMPARE(g.MouseCol(), 1);
        g.setRow(g.MouseRow()); // what the worklist does before its pop-up menu
        QCOMPARE(enter.count(), 1);
    }

    // Every key reaches keyDown, whether or not a handler accepts it. keyPress receives the key's
    // text, where Return gives "\r" and F10 gives no text.
    void keysReachTheWindow()
    {
        Shown s(3);
        FlexGrid &g = s.g;
        QList<int> downs;
        QString typed;
        connect(&g, &FlexGrid::keyDown, &g, [&](QKeyEvent *e) {
            downs << e->key();
            if (e->key() == Qt::Key_F10)
                e->accept(); // consumed
        });
        connect(&g, &FlexGrid::keyPress, &g, [&](QKeyEvent *e) { typed += e->text(); });
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_Return);
        QTest::keyClick(&g, Qt::Key_F10);
        QTest::keyClicks(&g, "ab");
        QCOMPARE(downs, QList<int>({Qt::Key_Return, Qt::Key_F10, Qt::Key_A, Qt::Key_B}));
        QCOMPARE(typed, QString("\rab"));
        // The view's type-to-search is not in effect: typing "a" and "b" does not move off row 1.
        QCOMPARE(g.Row(), 1); // typing does not jump to a matching row
    }

    // Changes to the grid's shape keep the current cell in range without firing enterCell.
    // Shrinking to 4 rows moves row 9 to row 3, the last one, and keeps it highlighted.
    void shapeChangesMoveTheCurrentCellSilently()
    {
        Shown s(10);
        FlexGrid &g = s.g;
        g.setRow(9);
        QSignalSpy enter(&g, &FlexGrid::enterCell);
        g.setRows(4);
        QCOMPARE(g.Row(), 3);
        QVERIFY(g.selectionModel()->isRowSelected(2, QModelIndex()));
        // A fill with enough rows keeps the current row where it was, and so does Clear.
        g.fill(std::vector<QStringList>(50, QStringList{"x"}));
        QCOMPARE(g.Row(), 3);
        g.Clear();
        QCOMPARE(g.Row(), 3);
        // Removing a row above keeps the current row on its data.
        g.setTextMatrix(3, 1, "mine");
        // Removing grid row 1 moves the row marked "mine" from 3 to 2, and the current row follows
        // it there.
        QVERIFY(g.RemoveItem(1));
        QCOMPARE(g.Row(), 2);
        QCOMPARE(g.Text(), QString("mine"));
        QCOMPARE(enter.count(), 0);
    }

    // Disabling the grid drops the highlight but keeps Row(). Moves made while disabled still
    // change Row(), and enabling highlights the current row again (grid row 3, model row 2).
    void disabledGridHighlightsNoRow()
    {
        Shown s(3);
        FlexGrid &g = s.g;
        g.setRow(2);
        g.setEnabled(false);
        QVERIFY(!g.selectionModel()->hasSelection());
        QCOMPARE(g.Row(), 2);
        g.setRow(3); // moved while disabled: current, not highlighted
        QCOMPARE(g.Row(), 3);
        QVERIFY(!g.selectionModel()->hasSelection());
        g.setEnabled(true);
        QVERIFY(g.selectionModel()->isRowSelected(2, QModelIndex()));
        QCOMPARE(g.Row(), 3);
    }

    // An empty result leaves only the header; the next rows start at row 1 again, highlighted.
    void currentRowComesBackAfterAnEmptyFill()
    {
        Shown s(5);
        FlexGrid &g = s.g;
        g.fill(std::vector<QStringList>{});
        QCOMPARE(g.Rows(), 1);
        // With only the header left, the current row is 0.
        QCOMPARE(g.Row(), 0);
        g.fill(std::vector<QStringList>(3, QStringList{"x"}));
        // Once there are data rows again, the current row returns to grid row 1, which is selected
        // as model row 0.
        QCOMPARE(g.Row(), 1);
        QVERIFY(g.selectionModel()->isRowSelected(0, QModelIndex()));
        // The header made current by code stays current through a fill.
        g.setRow(0);
        g.fill(std::vector<QStringList>(3, QStringList{"y"}));
        QCOMPARE(g.Row(), 0);
        QVERIFY(!g.selectionModel()->hasSelection());
    }

    // TopRow() is the grid row of the first data row in view. With 200 rows in a 200-pixel-high
    // grid, row 50 can be scrolled to the top.
    void topRow()
    {
        Shown s(200);
        FlexGrid &g = s.g;
        QCOMPARE(g.TopRow(), 1);
        g.setColWidth(0, 0); // hidden first column: scrolling still works
        g.setTopRow(50);
        QCOMPARE(g.TopRow(), 50);
    }

    // CellLeft, CellTop, CellWidth and CellHeight give the current cell in twips relative to the
    // grid widget, not its viewport. Converting them back with twips() therefore places a child of
    // the grid exactly over the cell.
    void currentCellGeometryForAnEditor()
    {
        Shown s(40);
        FlexGrid &g = s.g;
        g.setColWidth(2, 1500);
        g.setRowCol(2, 2);
        // Grid row 2 is model row 1.
        const QRect cell = g.visualRect(g.model()->index(1, 2));
        const QPoint inGrid = g.viewport()->mapTo(&g, cell.topLeft());
        QCOMPARE(g.CellLeft(), toTwips(inGrid.x()));
        QCOMPARE(g.CellTop(), toTwips(inGrid.y()));
        QVERIFY(g.CellTop() >= toTwips(g.horizontalHeader()->height())); // below the header
        QCOMPARE(g.CellWidth(), toTwips(cell.width())); // inside the grid lines
        // 1500 twips is 100 pixels, and the cell rectangle inside the grid lines may be up to two
        // pixels narrower.
        QVERIFY(g.CellWidth() <= 1500 && g.CellWidth() >= 1500 - 2 * kTwipsPerPixel);
        QCOMPARE(g.CellHeight(), toTwips(cell.height()));
        // An editor placed there covers the cell.
        QWidget editor(&g);
        editor.setGeometry(twips(g.CellLeft()), twips(g.CellTop()), twips(g.CellWidth()), twips(g.CellHeight()));
        editor.show();
        QCOMPARE(editor.geometry(), QRect(inGrid, cell.size()));
        QCOMPARE(g.childAt(editor.geometry().center()), &editor);

        // setTopRow fires scroll. With row 2 out of view the current cell reports no width, and
        // with the header row current CellLeft is 0.
        QSignalSpy scrolled(&g, &FlexGrid::scroll);
        g.setTopRow(20);
        QVERIFY(scrolled.count() > 0);
        QCOMPARE(g.CellWidth(), 0); // row 2 is out of sight
        g.setRow(0);
        QCOMPARE(g.CellLeft(), 0);
    }

    // 300 twips is 20 pixels. setRowHeightTwips takes a grid row, so grid row 2 is the view's row
    // 1.
    void rowHeightInTwips()
    {
        FlexGrid g;
        g.setRows(3);
        g.setRowHeightTwips(2, 300);
        QCOMPARE(g.RowHeight(2), 300);
        QCOMPARE(g.rowHeight(1), 20); // grid row 2 is the table's second row
        QCOMPARE(g.rowHeight(0), g.verticalHeader()->defaultSectionSize()); // the others keep theirs
    }

    // Rows added at the end leave the rows shown, the current row and the scroll position as
    // they are: nothing is filled again.
    void appendedRowsLeaveTheShownOnesAsTheyAre()
    {
        // The cell texts here are "r<row>c<col>", row 5 is red, and the current cell and the top
        // row are both set away from the start, so any refill would show.
        Shown s(50);
        FlexGrid &g = s.g;
        g.setRowColors(5, Qt::red);
        g.setRowCol(30, 2);
        g.setTopRow(20);
        QSignalSpy enter(&g, &FlexGrid::enterCell);
        QSignalSpy reset(g.model(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(g.model(), &QAbstractItemModel::rowsInserted);
        // The appended values start after the fixed column, like fill. A null QVariant reads as
        // empty and 7 reads as "7". Rows() is 1 + 50 + 1000 = 1051.
        g.appendRows(std::vector<QVariantList>(1000, QVariantList{"a", QVariant(), 7}));
        QCOMPARE(g.Rows(), 1051);
        QCOMPARE(g.Row(), 30);
        QCOMPARE(g.Col(), 2);
        QCOMPARE(g.TopRow(), 20);
        QCOMPARE(g.TextMatrix(30, 2), QString("r30c2"));
        QCOMPARE(g.cellForeColor(5, 1), QColor(Qt::red));
        QCOMPARE(g.TextMatrix(1050, 1), QString("a"));
        QCOMPARE(g.TextMatrix(1050, 2), QString());
        QCOMPARE(g.TextMatrix(1050, 3), QString("7"));
        QCOMPARE(enter.count(), 0);
        // The rows arrive in one rowsInserted and no modelReset, which is what keeps the view's
        // state.
        QCOMPARE(reset.count(), 0);
        QCOMPARE(inserted.count(), 1);
        // Rows after an empty grid start at row 1 again, as after a fill.
        g.fill(std::vector<QStringList>{});
        // After the empty fill the current row is 0, so appending starts it at grid row 1, as fill
        // does.
        g.appendRows({{"b"}});
        QCOMPARE(g.Row(), 1);
        QCOMPARE(g.TextMatrix(1, 1), QString("b"));
    }

    // What a cell shows can be made from what it holds when it is shown or read; a row's colours
    // from its values, below the colours given to the row or its cells.
    void cellFormatAndRowColourRule()
    {
        Shown s(6);
        FlexGrid &g = s.g;
        // The formatter gets the grid row, the column and the stored text, and returns the text to
        // show. storedText reads the raw value, so at row 3, column 2, "r3c2" shows as "R3C2/" +
        // "r3c1".
        g.setCellFormat([&g](int row, int col, const QString &stored) {
            return col == 2 ? stored.toUpper() + "/" + g.storedText(row, 1) : stored;
        });
        // The rule takes a grid row. A fore colour left unset, as on odd rows, falls back to the
        // palette's Text colour.
        g.setRowColorRule([](int row) {
            FlexGrid::RowColors c;
            if (row % 2 == 0)
                c.fore = Qt::darkRed;
            c.back = Qt::yellow;
            return c;
        });
        QCOMPARE(g.TextMatrix(3, 2), QString("R3C2/r3c1"));
        QCOMPARE(g.storedText(3, 2), QString("r3c2"));
        QCOMPARE(g.TextMatrix(3, 1), QString("r3c1"));
        // Header texts do not pass through the formatter.
        QCOMPARE(g.TextMatrix(0, 2), QString()); // the header is not formatted
        QCOMPARE(g.cellForeColor(2, 1), QColor(Qt::darkRed));
        QCOMPARE(g.cellForeColor(3, 1), g.palette().color(QPalette::Text));
        QCOMPARE(g.cellBackColor(3, 1), QColor(Qt::yellow));
        QCOMPARE(g.cellBackColor(3, 0), g.palette().color(QPalette::Button)); // fixed column
        // A colour given to the row itself goes over the rule's colour.
        g.setRowColors(2, Qt::blue);
        QCOMPARE(g.cellForeColor(2, 1), QColor(Qt::blue));
        g.setRowCol(4, 3);
        // A cell's own background goes over the rule's yellow only in that cell; the neighbouring
        // cell 4,2 stays yellow.
        g.setCellBackColor(Qt::green);
        QCOMPARE(g.cellBackColor(4, 3), QColor(Qt::green));
        QCOMPARE(g.cellBackColor(4, 2), QColor(Qt::yellow));
        // What the user sees: the shown text and the rule's background (away from the highlight).
        g.setRowCol(1, 1);
        const QImage shot = g.viewport()->grab().toImage();
        // Model row 2 is grid row 3, which the rule colours yellow. The highlight was moved to row
        // 1 so that it does not cover the sampled pixel.
        const QRect cell = g.visualRect(g.model()->index(2, 3));
        QCOMPARE(QColor(shot.pixel(cell.right() - 3, cell.center().y())), QColor(Qt::yellow));
        // The model's display data also passes through the formatter, so the painted text matches
        // what TextMatrix returns.
        QCOMPARE(g.model()->index(2, 2).data().toString(), QString("R3C2/r3c1"));
    }

    // An empty grid (no data row, or one blank row) shows its header and no highlighted row;
    // once the row holds something it is highlighted.
    void emptyGridHighlightsNothing_data()
    {
        // Rows 1 gives the header only, and rows 2 gives one blank data row.
        QTest::addColumn<int>("rows");
        QTest::newRow("header only") << 1;
        QTest::newRow("one blank row") << 2;
    }
    void emptyGridHighlightsNothing()
    {
        QFETCH(int, rows);
        FlexGrid g;
        g.resize(300, 150);
        g.setFormatString(" |<Name|<Code");
        g.setRows(rows);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QVERIFY(!g.selectionModel()->hasSelection());
        QVERIFY(g.horizontalHeader()->isVisible());
        QCOMPARE(g.model()->headerData(1, Qt::Horizontal).toString(), QString("Name"));
        const QImage shot = g.viewport()->grab().toImage();
        // The scan runs every 7 pixels along the first data row's band, 5 px from the viewport
        // top, and none of the sampled pixels may be the highlight colour.
        for (int x = 2; x < shot.width() - 2; x += 7)
            QVERIFY(QColor(shot.pixel(x, 5)) != g.palette().color(QPalette::Highlight));
        // With the header only there is no row 1 to write into.
        if (rows == 1)
            return;
        // Writing the first text makes the row count as data, so it becomes highlighted as model
        // row 0.
        g.setTextMatrix(1, 1, "REYES");
        QVERIFY(g.selectionModel()->isRowSelected(0, QModelIndex()));
    }

    // Fixed columns stay at the left while the other columns scroll sideways beneath them; a
    // grid whose fixed columns show nothing, or that has not scrolled, is drawn as it always was.
    void fixedColumnsStayWhileScrolledSideways_data()
    {
        // frozenPx is the expected pixel width of the frozen view. Two 1500-twip fixed columns
        // give twips(3000), and hiding the first leaves twips(1500). A single one-twip fixed
        // column rounds to zero pixels, so no frozen view is shown.
        QTest::addColumn<int>("fixedCols");
        QTest::addColumn<int>("width0");
        QTest::addColumn<int>("frozenPx");
        QTest::newRow("two fixed columns") << 2 << 1500 << twips(3000);
        QTest::newRow("first fixed column hidden") << 2 << 0 << twips(1500);
        QTest::newRow("a list's invisible fixed column") << 1 << 1 << 0;
        QTest::newRow("no fixed column") << 0 << 1500 << 0;
    }
    void fixedColumnsStayWhileScrolledSideways()
    {
        QFETCH(int, fixedCols);
        QFETCH(int, width0);
        QFETCH(int, frozenPx);
        FlexGrid g;
        g.resize(500, 220);
        g.setCols(14);
        g.setFixedCols(fixedCols);
        std::vector<QStringList> rows;
        for (int r = 1; r <= 30; ++r) {
            QStringList cells;
            for (int c = 0; c < 14; ++c)
                cells << QString("r%1c%2").arg(r).arg(c);
            rows.push_back(cells);
        }
        // fill starts at column 0 so that the fixed columns hold texts too; the cell at grid row
        // r, column c holds "r<r>c<c>".
        g.fill(rows, 0);
        for (int c = 0; c < 14; ++c)
            g.setColWidth(c, c == 0 ? width0 : 1500);
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        // The frozen view is a child QTableView named "frozenColumns". At scroll position 0 it
        // exists but stays hidden.
        auto *frozen = g.findChild<QTableView *>(QStringLiteral("frozenColumns"));
        QVERIFY(frozen);
        QVERIFY(!frozen->isVisible());

        QSignalSpy click(&g, &FlexGrid::click);
        QScrollBar *h = g.horizontalScrollBar();
        // 14 columns of 100 px are far wider than the grid's 500 px, so the maximum horizontal
        // scroll is positive.
        h->setValue(h->maximum());
        QVERIFY(h->value() > 0);
        // The last column is in view, right of the frozen columns.
        const QRect last = g.visualRect(g.model()->index(2, 13));
        QVERIFY(last.left() >= frozenPx && last.right() <= g.viewport()->width());
        QCOMPARE(frozen->isVisible(), frozenPx > 0);
        if (frozenPx == 0)
            return;
        QCOMPARE(frozen->width(), frozenPx);
        QCOMPARE(frozen->horizontalHeader()->height(), g.horizontalHeader()->height());
        // What shows at the left edge of row 3 is the fixed column, with its header.
        const QRect fixedCell = frozen->visualRect(g.model()->index(2, fixedCols - 1));
        QVERIFY(fixedCell.isValid());
        // childAt confirms that the frozen view's viewport lies on top of the grid at that point.
        QCOMPARE(g.childAt(frozen->viewport()->mapTo(&g, fixedCell.center())), frozen->viewport());
        QCOMPARE(frozen->indexAt(fixedCell.center()).data().toString(), QString("r3c%1").arg(fixedCols - 1));
        for (int c = fixedCols; c < 14; ++c)
            QVERIFY(frozen->isColumnHidden(c));

        // A click there is a click on the grid's row, and the columns stay scrolled.
        const int scrolled = h->value();
        // A click in the frozen view sets the grid's current cell and fires the grid's click, and
        // the horizontal scroll stays where it was.
        QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, fixedCell.center());
        QCOMPARE(g.Row(), 3);
        QCOMPARE(g.Col(), fixedCols - 1);
        QCOMPARE(click.count(), 1);
        QCOMPARE(g.MouseRow(), 3);
        QCOMPARE(h->value(), scrolled);
        // Rows scroll together.
        g.setTopRow(20);
        // Vertical scrolling is kept in step, so both views show the same first row.
        QCOMPARE(frozen->rowAt(0), g.rowAt(0));
        // A column that went under the frozen ones comes out beside them when it becomes current.
        g.setRowCol(21, fixedCols);
        QVERIFY(g.visualRect(g.model()->index(20, fixedCols)).left() >= frozenPx);
        // Back at scroll 0 the frozen view hides again.
        h->setValue(0);
        QVERIFY(!frozen->isVisible());
    }

    // The view of the fixed columns is made only once a shown grid can scroll sideways; made
    // late, it still lines up with the grid: the rows given a height of their own before, the
    // fixed column's cells, the rows scrolled.
    void fixedColumnsMadeLateLineUp_data()
    {
        // The three rows cover the ways the frozen view can be made: the grid is wide when first
        // shown, is widened after showing, or sits on a hidden tab page.
        QTest::addColumn<bool>("widenedAfterShown");
        QTest::addColumn<bool>("onAPageShownLater");
        QTest::newRow("wide when shown") << false << false;
        QTest::newRow("widened once shown") << true << false;
        QTest::newRow("on a page shown later") << false << true;
    }
    void fixedColumnsMadeLateLineUp()
    {
        QFETCH(bool, widenedAfterShown);
        QFETCH(bool, onAPageShownLater);
        QTabWidget pages;
        pages.resize(560, 300);
        auto *first = new QWidget;
        auto *second = new QWidget;
        pages.addTab(first, "first");
        pages.addTab(second, "second");
        // On the second page the grid is not visible until that tab is selected.
        auto *g = new FlexGrid(onAPageShownLater ? second : first);
        g->resize(500, 220);
        g->setCols(8);
        g->setFixedCols(1);
        std::vector<QStringList> rows;
        for (int r = 1; r <= 30; ++r)
            rows.push_back({QString("fixed%1").arg(r), "a", "b", "c", "d", "e", "f", "g"});
        g->fill(rows, 0);
        // The row height is set before the frozen view can exist: 600 twips is 40 pixels, on grid
        // row 3.
        g->setRowHeightTwips(3, 600);
        // Eight 600-twip columns take 320 px, too narrow to scroll within the 500-px grid. At 1500
        // twips they take 800 px and scroll.
        const int wide = widenedAfterShown ? 600 : 1500;
        for (int c = 0; c < 8; ++c)
            g->setColWidth(c, wide);
        pages.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pages));
        // Right after showing, the frozen view exists only if the grid is both visible and already
        // scrollable.
        QCOMPARE(g->findChild<QTableView *>("frozenColumns") != nullptr, !onAPageShownLater && !widenedAfterShown);
        if (onAPageShownLater)
            pages.setCurrentIndex(1);
        if (widenedAfterShown)
            for (int c = 0; c < 8; ++c)
                g->setColWidth(c, 1500);
        // Waits for the layout that follows a tab switch or widening to give the grid a horizontal
        // scroll range.
        QTRY_VERIFY(g->horizontalScrollBar()->maximum() > 0);

        auto *frozen = g->findChild<QTableView *>("frozenColumns");
        QVERIFY(frozen);
        QScrollBar *h = g->horizontalScrollBar();
        h->setValue(h->maximum());
        QVERIFY(frozen->isVisible());
        // One fixed column of 1500 twips.
        QCOMPARE(frozen->width(), twips(1500));
        QCOMPARE(frozen->rowHeight(2), g->rowHeight(2));
        QCOMPARE(frozen->rowHeight(2), twips(600));
        const QRect cell = frozen->visualRect(g->model()->index(3, 0));
        // Grid row 4 lies below the taller row 3, so equal tops show that the frozen view took
        // over the height set earlier. The cell holds "fixed4".
        QCOMPARE(cell.top(), g->visualRect(g->model()->index(3, 1)).top());
        QCOMPARE(frozen->indexAt(cell.center()).data().toString(), QString("fixed4"));
        g->setTopRow(20);
        QCOMPARE(frozen->rowAt(0), g->rowAt(0));
    }

    // A grid's column is as wide as the item delegate makes its widest cell: the same width a
    // plain table view of the same texts and font gets cell by cell.
    void widestValueIsTheDelegatesWidth_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QStringList>("texts");
        // The data rows mix small, bold and letter-spaced fonts with texts holding leading and
        // trailing blanks, accents, kerning pairs, two lines, a tab and right-to-left script.
        const QFont small = ui::arial(8.25), large = ui::arial(14.25, true);
        QFont spaced = small;
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
        const QStringList dates = {"12/10/2026 08:00:00 AM", "12/10/2026 11:11:11 AM", "01/01/2027 12:47:00 PM"};
        const QStringList mixed = {"AVAWAY To Ty",    "  LEADING BLANKS", "TRAILING BLANKS    ",
                                   "Peña, José Ñ",    "x",                "1,234.50",
                                   "ITEM  WITH  GAPS", "fi ffl"};
        QTest::newRow("dates") << small << dates;
        QTest::newRow("kerning, blanks and accents") << small << mixed;
        QTest::newRow("bold large") << large << mixed;
        QTest::newRow("letter spacing") << spaced << mixed + dates;
        QTest::newRow("blank only") << small << QStringList{"   ", "A"};
        QTest::newRow("two lines, a tab, other scripts")
            << small << QStringList{"SHORT", "FIRST LINE\nSECOND LINE, LONGER", "A\tB", "Ελληνικά κείμενα", "שלום עולם"};
    }
    void widestValueIsTheDelegatesWidth()
    {
        QFETCH(QFont, font);
        QFETCH(QStringList, texts);
        // Each text alone, then all of them in one column.
        QList<QStringList> columns;
        for (const QString &t : texts)
            columns << QStringList{t};
        columns << texts;
        for (const QStringList &column : columns) {
            FlexGrid grid;
            grid.setFont(font);
            grid.setCols(2);
            std::vector<QStringList> rows;
            for (const QString &t : column)
                rows.push_back({t});
            // fill starts at column 1 here, so the texts sit in grid column 1 but in column 0 of
            // the plain view.
            grid.fill(rows, 1);

            QTableView plain;
            plain.setFont(font);
            QStandardItemModel model(int(column.size()), 1);
            model.setHorizontalHeaderLabels({QString()});
            for (int r = 0; r < column.size(); ++r)
                model.setItem(r, 0, new QStandardItem(column[r]));
            plain.setModel(&model);

            // The plain view of the same texts and font gives the width the grid's column must
            // match exactly.
            const int expected = widestValueWidth(&plain, 0);
            QVERIFY(expected > 0);
            QCOMPARE(widestValueWidth(&grid, 1), expected);
            // After widening, the column is at least that wide, and cutValues must list no text
            // left cut short; any it finds are printed with the failure.
            widenColumnsToValues(&grid);
            QVERIFY(grid.columnWidth(1) >= expected);
            QVERIFY2(cutValues(&grid).isEmpty(), qPrintable(cutValues(&grid).join(", ")));
        }
    }

    // 100,000 rows of eight fields fill columns 1 to 8 of nine columns, so Rows() is 100,001. In
    // the last row, column 3 holds the third field and column 5 the empty fifth field.
    void largeFill()
    {
        FlexGrid g;
        g.setFormatString(kWorklistFormat);
        g.setCols(9);
        std::vector<QStringList> rows(100000, QStringList{"000123", "A0001", "DELA CRUZ, JUAN", "12/14/2026 10:00:00 AM",
                                                           "", "", "0", ""});
        g.fill(rows);
        QCOMPARE(g.Rows(), 100001);
        QCOMPARE(g.TextMatrix(100000, 3), QString("DELA CRUZ, JUAN"));
        QCOMPARE(g.TextMatrix(100000, 5), QString());
        QCOMPARE(g.Row(), 1);
    }
};

QTEST_MAIN(TestFlexGrid)
#include "tst_flexgrid.moc"
