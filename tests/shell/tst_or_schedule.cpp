// The confirmed OR schedules with their revoke, the OR staff picker and the command tile.
// Demo clock: Monday 14 December 2026, 10:00; confirmed schedules on the 14th 07:30 (past),
// the 15th 08:00 and the 18th 13:00.
#include "db/Database.h"
#include "shell/frmScheduleRequestStatus.h"
#include "shell/frmStaff.h"
#include "shell/txtCommand.h"
#include "support/Fixture.h"
#include "ui/FlexGrid.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

// Finds a descendant of the requested type by object name, with names such as "cmdPending(1)" used
// verbatim. A missing control ends the whole run through qFatal, so callers use the result without
// a null check.
template <class T>
T *child(QWidget &w, const QString &name)
{
    T *c = w.findChild<T *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

// Collects column c from row 1 through Rows()-1, skipping the header row 0; a grid with Rows() ==
// 4 gives three strings.
QStringList col(const ui::FlexGrid &g, int c)
{
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r)
        out << g.TextMatrix(r, c);
    return out;
}

// Reads Status from the table itself rather than from the grid, so a revoke is checked where it is
// stored.
QString scheduleStatus(db::Database &d, const QString &idNum)
{
    return d.scalar(QStringLiteral("SELECT Status FROM SCHEDULE..tbORSchedule WHERE IdNum = ?"), {idNum}).toString();
}

} // namespace

class TestOrSchedule : public QObject {
    Q_OBJECT
private slots:
    void listsConfirmedSchedules()
    {
        Fixture f;
        shell::frmScheduleRequestStatus w(*f.app);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("List of Confirmed Schedules"));
        auto *grid = child<ui::FlexGrid>(w, QStringLiteral("mshflexPending"));
        QVERIFY(child<QGroupBox>(w, QStringLiteral("fraPendingRequest"))->isVisible());
        QCOMPARE(grid->Cols(), 10);
        // The three confirmed schedules appear in the order the form lists them, and row 2 shows
        // the 15th at 08:00 in month/day/year 12-hour form.
        QCOMPARE(col(*grid, 7), (QStringList{"A26-00103", "A26-00101", "A26-00105"}));
        QCOMPARE(grid->TextMatrix(2, 5), QStringLiteral("12/15/2026 08:00:00 AM"));
        QCOMPARE(grid->ColWidth(9), 5000);
        // The record label counts from 1, with two blanks on each side of "out of", and it follows
        // setRow alone, while the revoke button stays disabled until a row is clicked.
        QCOMPARE(child<QLabel>(w, QStringLiteral("lblRecNum"))->text(), QStringLiteral("1  out of  3"));
        QVERIFY(!child<QPushButton>(w, QStringLiteral("cmdPending(1)"))->isEnabled());
        grid->setRow(3);
        QCOMPARE(child<QLabel>(w, QStringLiteral("lblRecNum"))->text(), QStringLiteral("3  out of  3"));
        emit grid->click();
        QVERIFY(child<QPushButton>(w, QStringLiteral("cmdPending(1)"))->isEnabled());
    }

    // Setting every status to 'R' leaves nothing confirmed: the frame is hidden, and the grid
    // keeps two rows but is disabled.
    void noConfirmedSchedules()
    {
        Fixture f;
        f.db().execute(QStringLiteral("UPDATE SCHEDULE..tbORSchedule SET Status = 'R'"));
        shell::frmScheduleRequestStatus w(*f.app);
        w.show();
        QVERIFY(!child<QGroupBox>(w, QStringLiteral("fraPendingRequest"))->isVisible());
        auto *grid = child<ui::FlexGrid>(w, QStringLiteral("mshflexPending"));
        QCOMPARE(grid->Rows(), 2);
        QVERIFY(!grid->isEnabled());
    }

    // Each row gives the grid row to pick, the clock, the answer to the confirmation, the texts
    // expected in order and the Status left in the table.
    void revoke_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("status");
        const QDateTime demo = defaultServerTime();
        const QString cannot = QStringLiteral("Can't Revoke this Confirmed Request! Please check the schedule date...");
        const QString ask = QStringLiteral("Are you sure you to revoke  this confirmed request?");
        QTest::newRow("schedule already begun") << 1 << demo << true << QStringList{cannot} << "C";
        // A clock equal to the schedule time is already refused, so a revoke needs the schedule to
        // lie strictly after now.
        QTest::newRow("at the schedule time") << 2 << QDateTime(QDate(2026, 12, 15), QTime(8, 0)) << true
                                              << QStringList{cannot} << "C";
        QTest::newRow("before it, answered Yes")
            << 2 << demo << true << QStringList{ask, QStringLiteral("Data Successfully Revoked!")} << "R";
        QTest::newRow("before it, answered No") << 2 << demo << false << QStringList{ask} << "C";
    }
    void revoke()
    {
        QFETCH(int, row);
        QFETCH(QDateTime, now);
        QFETCH(bool, yes);
        QFETCH(QStringList, messages);
        QFETCH(QString, status);
        Fixture f;
        f.now = now;
        shell::frmScheduleRequestStatus w(*f.app);
        w.show();
        auto *grid = child<ui::FlexGrid>(w, QStringLiteral("mshflexPending"));
        grid->setRow(row);
        // The IdNum is read before the click because a successful revoke reloads the grid.
        const QString idNum = grid->TextMatrix(row, 7);
        emit grid->click();
        // The answer is queued before the click, since the confirmation is asked inside the
        // button's handler.
        f.ui.answer(yes ? ui::Answer::Yes : ui::Answer::No);
        QTest::mouseClick(child<QPushButton>(w, QStringLiteral("cmdPending(1)")), Qt::LeftButton);
        QCOMPARE(f.ui.texts(), messages);
        QCOMPARE(f.ui.messages.first().title, QStringLiteral("Message"));
        QCOMPARE(scheduleStatus(f.db(), idNum), status);
        // A revoke stamps RevokedBy with ADMIN, reloads the grid from the header plus three rows
        // to the header plus two, and disables the button again.
        if (status == QLatin1String("R")) {
            QCOMPARE(f.ui.last().icon, ui::Icon::Exclamation);
            QCOMPARE(f.db().scalar(QStringLiteral("SELECT RevokedBy FROM SCHEDULE..tbORSchedule WHERE IdNum = ?"),
                                   {idNum}).toString(),
                     QStringLiteral("ADMIN"));
            QCOMPARE(grid->Rows(), 3);
            QVERIFY(!col(*grid, 7).contains(idNum));
            QVERIFY(!child<QPushButton>(w, QStringLiteral("cmdPending(1)"))->isEnabled());
        } else {
            QCOMPARE(grid->Rows(), 4);
        }
    }

    // A single empty string means the grid kept one blank row because nothing matched. Underscore
    // and percent are matched as ordinary characters, and an employee of another department is not
    // listed even by exact ID.
    void staffSearch_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("everyone of the OR, by name") << "" << QStringList{"OR105", "OR103", "OR104", "OR101", "OR102"};
        QTest::newRow("last names beginning so, OR only") << "VILLA" << QStringList{"OR101", "OR102"};
        QTest::newRow("employee ID") << "OR103" << QStringList{"OR103"};
        QTest::newRow("employee of another department") << "WD201" << QStringList{""};
        QTest::newRow("underscore is a character") << "V_LL" << QStringList{""};
        QTest::newRow("underscore matches itself") << "DEL_" << QStringList{"OR105"};
        QTest::newRow("percent is a character") << "%" << QStringList{""};
    }
    void staffSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, codes);
        Fixture f;
        shell::frmStaff w(*f.app);
        // SearchKey is set before show because the form searches when it is shown and copies the
        // key into Text1.
        w.SearchKey = typed;
        w.show();
        auto *grid = child<ui::FlexGrid>(w, QStringLiteral("MSHFlexGrid1"));
        QCOMPARE(child<QLineEdit>(w, QStringLiteral("Text1"))->text(), typed);
        QCOMPARE(col(*grid, 1), codes);
        QCOMPARE(grid->TextMatrix(0, 1), QStringLiteral("CODE  #"));
        QCOMPARE(grid->TextMatrix(0, 2).trimmed(), QStringLiteral("OR STAFF"));
        QCOMPARE(grid->ColWidth(2), grid->ColWidth(1) + 3000);
    }

    void staffTypingSearchesAndPicks()
    {
        Fixture f;
        shell::frmStaff w(*f.app);
        w.StaffCode = QStringLiteral("OLD");
        w.show();
        // A code left from an earlier pick is cleared when the form is shown.
        QVERIFY(w.StaffCode.isEmpty());
        auto *box = child<QLineEdit>(w, QStringLiteral("Text1"));
        auto *grid = child<ui::FlexGrid>(w, QStringLiteral("MSHFlexGrid1"));
        // Typed text is upper-cased and each keystroke searches again; "men" leaves OR103 alone,
        // and Return on the grid accepts the dialog with that row's code and name, blanks
        // included.
        QTest::keyClicks(box, QStringLiteral("men"));
        QCOMPARE(box->text(), QStringLiteral("MEN"));
        QCOMPARE(col(*grid, 1), QStringList{"OR103"});
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.StaffCode, QStringLiteral("OR103"));
        QCOMPARE(w.StaffName, QStringLiteral("MENDOZA ,ARTURO "));
    }

    void staffExitLeavesNoResult()
    {
        Fixture f;
        shell::frmStaff w(*f.app);
        w.SearchKey = QStringLiteral("VILLA");
        w.show();
        // Exit hides the form without filling StaffCode or StaffName, even though the search
        // listed staff.
        QTest::mouseClick(child<QPushButton>(w, QStringLiteral("cmdExit")), Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QVERIFY(w.StaffCode.isEmpty());
        QVERIFY(w.StaffName.isEmpty());
    }

    // A fresh tile shows "Command Name" at 208 by 33. WriteProperties stores the name under
    // "ButtonName", ReadProperties restores it, and an empty bag falls back to the default.
    void commandTile()
    {
        shell::txtCommand tile;
        QCOMPARE(tile.ButtonName(), QStringLiteral("Command Name"));
        QCOMPARE(tile.size(), QSize(208, 33));
        tile.setButtonName(QStringLiteral("Schedule"));
        QCOMPARE(tile.caption(), QStringLiteral("Schedule"));
        QVariantMap bag;
        tile.WriteProperties(bag);
        QCOMPARE(bag.value(QStringLiteral("ButtonName")).toString(), QStringLiteral("Schedule"));

        shell::txtCommand loaded;
        loaded.ReadProperties(bag);
        QCOMPARE(loaded.ButtonName(), QStringLiteral("Schedule"));
        loaded.show();
        QCOMPARE(loaded.caption(), QStringLiteral("Schedule"));
        shell::txtCommand missing;
        missing.ReadProperties({});
        QCOMPARE(missing.ButtonName(), QStringLiteral("Command Name"));
    }
};

QTEST_MAIN(TestOrSchedule)
#include "tst_or_schedule.moc"
