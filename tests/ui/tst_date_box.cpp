// Dates typed whole into a date box, wherever its cursor starts, with or without separators, and
// what the box tells of a date it could not take.

#include "ui/DateBox.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QTimeEdit>

namespace {

// A report's date box: "MM/dd/yyyy", at the latest date it allows.
struct Box {
    QDateEdit edit;
    explicit Box(const QDate &latest)
    {
        edit.setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        edit.setCalendarPopup(true);
        edit.setMaximumDate(latest);
        edit.setDate(latest);
        edit.show();
        edit.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
    }
};

} // namespace

class TestDateBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::typeWholeDates(); }

    void typedWhole_data()
    {
        QTest::addColumn<QString>("start"); // where the typing starts
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("state");
        QTest::addColumn<QDate>("date"); // the box's date when taken, the typed one when refused
        const QDate dec1(2026, 12, 1);
        for (const char *start : {"focus by Tab", "whole text selected"}) {
            auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", start, name) << QString(start);
            };
            // As it was seen: "12/16/0000" and the report run for the box's own date.
            row("12/01/2026") << "12/01/2026" << "12/01/2026" << int(ui::TypedDate::Whole) << dec1;
            row("one-digit month and day") << "1/5/2026" << "01/05/2026" << int(ui::TypedDate::Whole) << QDate(2026, 1, 5);
            row("no separators") << "12012026" << "12/01/2026" << int(ui::TypedDate::Whole) << dec1;
            row("another year") << "11/30/2025" << "11/30/2025" << int(ui::TypedDate::Whole) << QDate(2025, 11, 30);
            // The 17th is past the latest date while the box still shows 2026: taken once the year is typed.
            row("a day past the latest of a year before") << "12/17/2025" << "12/17/2025" << int(ui::TypedDate::Whole)
                                                           << QDate(2025, 12, 17);
            row("past the latest date") << "12/17/2026" << "12/01/2026" << int(ui::TypedDate::PastLatest)
                                        << QDate(2026, 12, 17);
            row("a day the month lacks") << "02/30/2026" << "" << int(ui::TypedDate::NotADate) << QDate();
            row("cut short") << "12/01/20" << "" << int(ui::TypedDate::NotADate) << QDate();
        }
    }
    void typedWhole()
    {
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, state);
        QFETCH(QDate, date);
        Box box(QDate(2026, 12, 16));
        box.edit.setFocus(Qt::TabFocusReason);
        if (start == "whole text selected")
            box.edit.findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(&box.edit, typed);
        if (!shown.isEmpty())
            QCOMPARE(box.edit.text(), shown);
        const ui::TypedDate t = ui::typedDate(&box.edit);
        QCOMPARE(int(t.state), state);
        QCOMPARE(t.date, date);
        QCOMPARE(t.typed, typed);
        if (state == ui::TypedDate::Whole)
            QCOMPARE(box.edit.date(), date);
        // Leaving the box keeps the refusal: it is the date typed that counts, not the one kept.
        QTest::keyClick(&box.edit, Qt::Key_Tab);
        QCOMPARE(int(ui::typedDate(&box.edit).state), state);
    }

    // A date given by other means than typing (the arrows, the calendar, the program) ends a
    // refused typing; so does the focus coming to the box again, but not its window coming back
    // after a message.
    void anotherDateEndsARefusal()
    {
        Box box(QDate(2026, 12, 16));
        box.edit.setFocus(Qt::TabFocusReason);
        QTest::keyClicks(&box.edit, "12/17/2026");
        QCOMPARE(int(ui::typedDate(&box.edit).state), int(ui::TypedDate::PastLatest));
        QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QCoreApplication::sendEvent(&box.edit, &back);
        QCOMPARE(int(ui::typedDate(&box.edit).state), int(ui::TypedDate::PastLatest));
        QTest::keyClick(&box.edit, Qt::Key_Down);
        QCOMPARE(int(ui::typedDate(&box.edit).state), int(ui::TypedDate::Whole));
        QCOMPARE(ui::typedDate(&box.edit).date, QDate(2025, 12, 1));

        box.edit.setFocus(Qt::TabFocusReason);
        QTest::keyClicks(&box.edit, "02/30/2026");
        QCOMPARE(int(ui::typedDate(&box.edit).state), int(ui::TypedDate::NotADate));
        box.edit.setDate(QDate(2026, 3, 5));
        QCOMPARE(int(ui::typedDate(&box.edit).state), int(ui::TypedDate::Whole));
        QCOMPARE(ui::typedDate(&box.edit).date, QDate(2026, 3, 5));
    }

    // A time typed whole: the separator after a complete part does not skip the next one.
    void timeTypedWhole()
    {
        QTimeEdit edit;
        edit.setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
        edit.setTime(QTime(10, 0));
        edit.show();
        edit.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        edit.setFocus(Qt::TabFocusReason);
        QTest::keyClicks(&edit, "08:30:15 PM");
        QCOMPARE(edit.time(), QTime(20, 30, 15));
    }
};

QTEST_MAIN(TestDateBox)
#include "tst_date_box.moc"
