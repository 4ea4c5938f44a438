// Laboratory profiles against the order basket (18 columns) and the free request grid
// (14 columns). The demo profile L003 LIPID PROFILE covers L004 to L007.
#include "shell/modProfiles.h"
#include "support/Fixture.h"
#include "ui/FlexGrid.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

using namespace testing_support;

namespace {

// An empty grid as the windows lay it out: header row and one empty data row.
std::unique_ptr<ui::FlexGrid> grid(int cols)
{
    // A data row is always present, so code that writes to row 1 of a new grid stays inside it.
    auto g = std::make_unique<ui::FlexGrid>();
    g->setCols(cols);
    g->setRows(2);
    return g;
}

std::unique_ptr<ui::FlexGrid> profileGrid()
{
    auto g = grid(5);
    // Column 0 is blank; columns 1 to 4 hold the exam code and name, then the profile code and
    // name.
    g->setFormatString(QStringLiteral(" |<ExamID|<ExamName                         |<ProfileID|<ProfileName                      "));
    // Resets the grid to the header plus one empty data row after the format is applied.
    g->setRows(2);
    return g;
}

// Basket lines: exam code in `column`, every other cell filled so blanking shows.
void addLines(ui::FlexGrid &g, int column, const QStringList &codes)
{
    for (const QString &code : codes) {
        // The first code reuses the empty row 1; each later code adds a row at the end.
        int row = 1;
        if (!g.TextMatrix(1, 1).isEmpty()) {
            g.setRows(g.Rows() + 1);
            row = g.Rows() - 1;
        }
        // Cells are filled with "x" and the column number, so a test can see which cells get
        // blanked. In the basket (column 2), cells 10 and 11 stay empty unless a test sets them.
        for (int c = 1; c < g.Cols(); ++c)
            if (column == 1 || (c != 10 && c != 11)) // 10 and 11: not picked from the laboratory list
                g.setTextMatrix(row, c, QStringLiteral("x%1").arg(c));
        // In the basket, column 1 holds LB and the exam code goes into `column`; in the free
        // request grid, column 1 is the code itself.
        g.setTextMatrix(row, 1, column == 1 ? code : QStringLiteral("LB"));
        g.setTextMatrix(row, column, code);
    }
}

QStringList col(const ui::FlexGrid &g, int c)
{
    QStringList out;
    // Reads data rows only, starting after the header row.
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, c);
    return out;
}

} // namespace

class TestProfiles : public QObject {
    Q_OBJECT
private slots:
    // Any warning starting with "FlexGrid " fails the test, so reading or writing outside a grid's
    // columns is caught.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^FlexGrid "))); }

    void loadProfileExams_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("profile");
        QTest::addColumn<QStringList>("exams");
        // The code is trimmed, and the four member exams fill the empty row and the rows after it.
        QTest::newRow("profile into an empty grid") << " L003 " << QStringList{} << true
                                                    << QStringList{"L004", "L005", "L006", "L007"};
        QTest::newRow("profile appended") << "L003" << QStringList{"L099"} << true
                                          << QStringList{"L099", "L004", "L005", "L006", "L007"};
        // A code that is not a profile returns false and leaves the single empty row.
        QTest::newRow("not a profile") << "L001" << QStringList{} << false << QStringList{""};
    }
    void loadProfileExams()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, before);
        QFETCH(bool, profile);
        QFETCH(QStringList, exams);
        Fixture f;
        auto profiles = profileGrid();
        for (const QString &e : before)
            profiles->setTextMatrix(1, 1, e);
        QCOMPARE(shell::LoadProfileExams(*f.app, code, *profiles), profile);
        QCOMPARE(col(*profiles, 1), exams);
        if (profile) {
            const int last = profiles->Rows() - 1;
            // The last row is L007, filled with its own name and the profile's code and name.
            QCOMPARE(profiles->TextMatrix(last, 2), QStringLiteral("LDL CHOLESTEROL"));
            QCOMPARE(profiles->TextMatrix(last, 3), QStringLiteral("L003"));
            QCOMPARE(profiles->TextMatrix(last, 4), QStringLiteral("LIPID PROFILE"));
        }
    }

    // Two basket lines covered: one warning, for the first in grid order, then both leave and
    // the line picked from the laboratory list is unticked there.
    void profileCoveringTwoBasketLines()
    {
        Fixture f;
        auto profiles = profileGrid();
        auto basket = grid(18);
        // Basket rows 1 to 4 hold L001, L005, L002 and L004; only L005 and L004 belong to L003.
        addLines(*basket, 2, {"L001", "L005", "L002", "L004"});
        // Row 4 looks as if it was picked from the laboratory list: column 10 holds the list
        // item's name and column 11 holds "0".
        basket->setTextMatrix(4, 10, QStringLiteral("TOTAL CHOLESTEROL"));
        basket->setTextMatrix(4, 11, QStringLiteral("0"));
        QListWidget labList;
        // The list sorts its items, so the test finds items by name instead of by position.
        labList.setSortingEnabled(true);
        for (const char *name : {"COMPLETE BLOOD COUNT (CBC)", "TOTAL CHOLESTEROL", "TRIGLYCERIDES"}) {
            auto *item = new QListWidgetItem(QString::fromLatin1(name), &labList);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
        QVERIFY(shell::LoadProfileExams(*f.app, QStringLiteral("L003"), *profiles));
        QVERIFY(shell::CheckProfileAgainstOrders(*f.app, *profiles, *basket, 2));
        // The single warning names TRIGLYCERIDES, the exam of row 2 (L005), which comes first in
        // grid order.
        QCOMPARE(f.ui.texts(), QStringList{QStringLiteral(
                                   "The Exam TRIGLYCERIDES in the ORDER LIST is included in this Profile(LIPID PROFILE)")});
        QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Exclamation);
        // Both covered lines are removed. Only the list item named in row 4's column 10 is
        // unticked; TRIGLYCERIDES stays ticked because its line has no such name.
        shell::RemoveOrdersInProfile(*profiles, *basket, 2, &labList);
        QCOMPARE(col(*basket, 2), (QStringList{"L001", "L002"}));
        QCOMPARE(labList.count(), 3);
        const auto found = labList.findItems(QStringLiteral("TOTAL CHOLESTEROL"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first()->checkState(), Qt::Unchecked);
        QCOMPARE(labList.findItems(QStringLiteral("TRIGLYCERIDES"), Qt::MatchExactly).first()->checkState(),
                 Qt::Checked);
        // Removing lines shows no message, so the warning above is still the only one.
        QCOMPARE(f.ui.messages.size(), 1);
    }

    void noBasketLineCovered()
    {
        Fixture f;
        auto profiles = profileGrid();
        auto basket = grid(18);
        addLines(*basket, 2, {"L001", "L002"});
        QVERIFY(shell::LoadProfileExams(*f.app, QStringLiteral("L003"), *profiles));
        // With no covered line, the check returns false and shows nothing, and removal leaves the
        // basket as it was.
        QVERIFY(!shell::CheckProfileAgainstOrders(*f.app, *profiles, *basket, 2));
        shell::RemoveOrdersInProfile(*profiles, *basket, 2);
        QCOMPARE(col(*basket, 2), (QStringList{"L001", "L002"}));
        QVERIFY(f.ui.messages.isEmpty());
    }

    // An only line is blanked, not removed, in the columns the grid has: 1 to 15 of the
    // basket, 1 to 13 of the free request grid (no warning about missing columns).
    void onlyLineIsBlanked_data()
    {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("lastBlank");
        QTest::newRow("order basket") << 18 << 2 << 15;
        QTest::newRow("free request grid") << 14 << 1 << 13;
    }
    void onlyLineIsBlanked()
    {
        QFETCH(int, cols);
        QFETCH(int, column);
        QFETCH(int, lastBlank);
        Fixture f;
        auto profiles = profileGrid();
        auto orders = grid(cols);
        // A single order line holding L006, a member of L003.
        addLines(*orders, column, {"L006"});
        QVERIFY(shell::LoadProfileExams(*f.app, QStringLiteral("L003"), *profiles));
        shell::RemoveOrdersInProfile(*profiles, *orders, column);
        // The only data row stays in place; its cells are emptied instead.
        QCOMPARE(orders->Rows(), 2);
        for (int c = 1; c <= lastBlank; ++c)
            QCOMPARE(orders->TextMatrix(1, c), QString());
        // The basket keeps x16 and x17. The free request grid has no column after 13, so this loop
        // does not run for it.
        for (int c = lastBlank + 1; c < cols; ++c)
            QCOMPARE(orders->TextMatrix(1, c), QStringLiteral("x%1").arg(c));
    }

    void checkExamInProfile_data()
    {
        QTest::addColumn<QString>("exam");
        QTest::addColumn<bool>("covered");
        QTest::newRow("covered exam") << "L005" << true;
        // The exam code is not trimmed, so "L005 " is not found in the profile.
        QTest::newRow("code with a trailing blank is not trimmed") << "L005 " << false;
        QTest::newRow("exam outside the profile") << "L001" << false;
    }
    void checkExamInProfile()
    {
        QFETCH(QString, exam);
        QFETCH(bool, covered);
        Fixture f;
        auto profiles = profileGrid();
        QVERIFY(shell::LoadProfileExams(*f.app, QStringLiteral("L003"), *profiles));
        QCOMPARE(shell::CheckExamInProfile(*f.app, exam, *profiles), covered);
        if (covered) {
            // This warning differs in wording from the basket one: "This Exam", with no ORDER
            // LIST.
            QCOMPARE(f.ui.texts(),
                     QStringList{QStringLiteral("This Exam TRIGLYCERIDES is included in this Profile(LIPID PROFILE)")});
            QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
            QCOMPARE(f.ui.last().icon, ui::Icon::Exclamation);
        } else {
            QVERIFY(f.ui.messages.isEmpty());
        }
    }

    // Removing the profile line forgets its exams; those of another profile stay; the exam is
    // then accepted.
    void removeProfileRows()
    {
        Fixture f;
        auto profiles = profileGrid();
        QVERIFY(shell::LoadProfileExams(*f.app, QStringLiteral("L003"), *profiles));
        // AddItem splits on tabs, and the leading tab leaves column 0 empty; the grid now has the
        // header, four L003 rows and this P002 row.
        profiles->AddItem(QStringLiteral("\tL013\tBLOOD CULTURE\tP002\tSEPSIS PANEL"));
        shell::RemoveProfileRows(QStringLiteral("L001"), *profiles); // a single exam: nothing
        QCOMPARE(profiles->Rows(), 6);
        // The profile code is trimmed, so " L003" removes all four member rows and leaves only
        // L013.
        shell::RemoveProfileRows(QStringLiteral(" L003"), *profiles);
        QCOMPARE(col(*profiles, 1), QStringList{"L013"});
        QVERIFY(!shell::CheckExamInProfile(*f.app, QStringLiteral("L005"), *profiles));
        // Removing the last data row blanks it instead, so the grid keeps the header and one empty
        // row.
        shell::RemoveProfileRows(QStringLiteral("P002"), *profiles);
        QCOMPARE(profiles->Rows(), 2);
        for (int c = 1; c <= 4; ++c)
            QCOMPARE(profiles->TextMatrix(1, c), QString());
        QVERIFY(f.ui.messages.isEmpty());
    }
};

QTEST_MAIN(TestProfiles)
#include "tst_profiles.moc"
