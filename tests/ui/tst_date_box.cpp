// Dates typed whole into a date box by every road to it, shown as typed, taken when the box can
// take them, and refused by the box's name when it cannot.

#include "ui/DateBox.h"

#include "support/DateRoads.h"
#include "support/ScriptedUi.h"

#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QVBoxLayout>

using testing_support::reachDateBox;

namespace {

const QDate kToday(2026, 12, 14);

// A report's date box between two other boxes: "MM/dd/yyyy", at the latest date it allows.
struct Window {
    QDialog dialog;
    QLineEdit *before = new QLineEdit(&dialog);
    QDateEdit *box = new QDateEdit(&dialog);
    QLineEdit *after = new QLineEdit(&dialog);
    QPushButton *view = new QPushButton(QStringLiteral("&View"), &dialog);
    int viewed = 0;
    Window()
    {
        auto *layout = new QVBoxLayout(&dialog);
        for (QWidget *w : std::initializer_list<QWidget *>{before, box, after, view})
            layout->addWidget(w);
        box->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        box->setCalendarPopup(true);
        box->setMaximumDate(kToday);
        box->setDate(kToday);
        view->setDefault(true);
        QObject::connect(view, &QPushButton::clicked, &dialog, [this] { ++viewed; });
        dialog.show();
        dialog.activateWindow();
    }
    QString shown() const { return box->findChild<QLineEdit *>()->text(); }
};

// The box's text after each key typed.
QStringList typeKeys(QWidget *box, const QString &keys)
{
    QStringList shown;
    for (QChar key : keys) {
        QTest::keyClicks(QApplication::focusWidget(), QString(key));
        shown << box->findChild<QLineEdit *>()->text();
    }
    return shown;
}

} // namespace

class TestDateBox : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ui::typeWholeDates(); }

    // Whatever the road to the box, a whole date typed is the date taken, or stays shown as
    // typed, also once the box is left, for the window to refuse.
    void typedWhole_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // while typed and once left
        QTest::addColumn<int>("state");
        QTest::addColumn<QDate>("date"); // the box's date when taken, the typed one when refused
        QStringList roads = testing_support::dateRoads();
        roads << "click into the focused box" << "after a refusal" << "click after a refusal";
        for (const QString &road : roads) {
            auto row = [&](const char *name, const char *typed) -> QTestData & {
                return QTest::addRow("%s, %s", qPrintable(road), name) << road << QString(typed);
            };
            row("a date", "12/01/2026") << "12/01/2026" << int(ui::TypedDate::Whole) << QDate(2026, 12, 1);
            row("one-digit month and day", "1/5/2026") << "01/05/2026" << int(ui::TypedDate::Whole) << QDate(2026, 1, 5);
            row("no separators", "12012026") << "12/01/2026" << int(ui::TypedDate::Whole) << QDate(2026, 12, 1);
            row("other separators", "11-30-2026") << "11/30/2026" << int(ui::TypedDate::Whole) << QDate(2026, 11, 30);
            // Once past the latest date while the box showed this year.
            row("a day past today's of a year before", "12/17/2025")
                << "12/17/2025" << int(ui::TypedDate::Whole) << QDate(2025, 12, 17);
            // As they were seen: "12/02/0000" while typed, 12/02/2026 taken; the 3rd of February.
            row("the day after today", "12/15/2026") << "12/15/2026" << int(ui::TypedDate::PastLatest) << QDate(2026, 12, 15);
            row("days after today", "12/20/2026") << "12/20/2026" << int(ui::TypedDate::PastLatest) << QDate(2026, 12, 20);
            row("next year", "02/26/2027") << "02/26/2027" << int(ui::TypedDate::PastLatest) << QDate(2027, 2, 26);
            row("a day the month lacks", "02/30/2026") << "02/30/2026" << int(ui::TypedDate::NotADate) << QDate();
            row("cut short", "12/01/20") << "12/01/20" << int(ui::TypedDate::NotADate) << QDate();
        }
    }
    void typedWhole()
    {
        QFETCH(QString, road);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, state);
        QFETCH(QDate, date);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
        if (road == "click into the focused box") {
            QVERIFY(reachDateBox(w.box, "Tab"));
            QTest::keyClicks(w.box, "11/30/2026");
            QVERIFY(reachDateBox(w.box, "click day"));
        } else if (road == "click after a refusal") {
            QVERIFY(reachDateBox(w.box, "Tab"));
            QTest::keyClicks(w.box, "02/30/2026");
            QTest::keyClick(w.box, Qt::Key_Tab);
            QVERIFY(reachDateBox(w.box, "Shift+Tab") && w.shown() == "02/30/2026"); // kept as typed
            QTest::keyClick(w.box, Qt::Key_Tab);
            // A click into the day of what is shown: still what was typed.
            testing_support::clickIntoText(w.box->findChild<QLineEdit *>(), 4);
            QCOMPARE(w.shown(), QString("02/30/2026"));
        } else if (road == "after a refusal") {
            QVERIFY(reachDateBox(w.box, "click year"));
            QTest::keyClicks(w.box, "12/31/2026");
            QTest::keyClick(w.box, Qt::Key_Tab);
            testing_support::ScriptedUi scripted;
            QVERIFY(ui::refuseTypedDate(scripted, {{w.box, "TO"}}, "Notification"));
            QCOMPARE(scripted.texts(), QStringList{"The date 12/31/2026 in TO is later than 12/14/2026."});
        } else {
            QVERIFY(reachDateBox(w.box, road));
        }
        QCOMPARE(QApplication::focusWidget(), w.box);
        const QDate before = w.box->date();
        typeKeys(w.box, typed);
        QCOMPARE(w.shown(), shown);
        QTest::keyClick(w.box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.after);
        QCOMPARE(w.shown(), shown);
        const ui::TypedDate t = ui::typedDate(w.box);
        QCOMPARE(int(t.state), state);
        QCOMPARE(t.date, date);
        QCOMPARE(t.typed, shown);
        QCOMPARE(w.box->date(), state == ui::TypedDate::Whole ? date : before);
    }

    // Digits typed into the part the cursor stands in change that part only, shown in its place.
    void typedIntoAPart_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // once left
        QTest::addColumn<int>("state");
        QTest::addColumn<QDate>("date");
        QTest::newRow("year") << "click year" << "2025" << "12/14/2025" << int(ui::TypedDate::Whole) << QDate(2025, 12, 14);
        QTest::newRow("day, one digit") << "click day" << "5" << "12/05/2026" << int(ui::TypedDate::Whole) << QDate(2026, 12, 5);
        QTest::newRow("month") << "click month" << "11" << "11/14/2026" << int(ui::TypedDate::Whole) << QDate(2026, 11, 14);
        QTest::newRow("month after Tab") << "Tab" << "3" << "03/14/2026" << int(ui::TypedDate::Whole) << QDate(2026, 3, 14);
        QTest::newRow("day after today") << "click day" << "20" << "12/20/2026" << int(ui::TypedDate::PastLatest)
                                         << QDate(2026, 12, 20);
        QTest::newRow("no such month") << "click month" << "13" << "13/14/2026" << int(ui::TypedDate::NotADate) << QDate();
        QTest::newRow("year cut short") << "click year" << "20" << "12/14/20" << int(ui::TypedDate::NotADate) << QDate();
    }
    void typedIntoAPart()
    {
        QFETCH(QString, road);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, state);
        QFETCH(QDate, date);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
        QVERIFY(reachDateBox(w.box, road));
        typeKeys(w.box, typed);
        QTest::keyClick(w.box, Qt::Key_Tab);
        QCOMPARE(w.shown(), shown);
        QCOMPARE(int(ui::typedDate(w.box).state), state);
        QCOMPARE(ui::typedDate(w.box).date, date);
        QCOMPARE(w.box->date(), state == ui::TypedDate::Whole ? date : w.box->date());
    }

    // While it is typed the box shows what was typed, never a date of its own making.
    void shownAsTyped_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("after Tab") << "Tab" << "12/20/2026"
                                   << QStringList{"1/14/2026", "12/14/2026", "12/", "12/2", "12/20", "12/20/",
                                                  "12/20/2", "12/20/20", "12/20/202", "12/20/2026"};
        QTest::newRow("click into the day") << "click day" << "02/26/2027"
                                            << QStringList{"12/0/2026", "12/02/2026", "02/", "02/2", "02/26", "02/26/",
                                                           "02/26/2", "02/26/20", "02/26/202", "02/26/2027"};
        QTest::newRow("click into the year") << "click year" << "11/29/2026"
                                             << QStringList{"12/14/1", "12/14/11", "11/", "11/2", "11/29", "11/29/",
                                                            "11/29/2", "11/29/20", "11/29/202", "11/29/2026"};
    }
    void shownAsTyped()
    {
        QFETCH(QString, road);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
        QVERIFY(reachDateBox(w.box, road));
        QCOMPARE(typeKeys(w.box, typed), shown);
    }

    // Backspace goes back over what is shown; erased whole, the box holds no date.
    void erasing()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
        QVERIFY(reachDateBox(w.box, "Tab"));
        QTest::keyClicks(w.box, "12/20/2026");
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(w.box, Qt::Key_Backspace);
        QCOMPARE(w.shown(), QString("12/"));
        QTest::keyClicks(w.box, "10/2026");
        QCOMPARE(w.box->date(), QDate(2026, 12, 10));
        QCOMPARE(int(ui::typedDate(w.box).state), int(ui::TypedDate::Whole));

        QTest::keyClicks(w.box, "12/20/2026");
        testing_support::ScriptedUi scripted;
        QVERIFY(ui::refuseTypedDate(scripted, {{w.box, "TO"}}, "Notification"));
        QTest::keyClick(w.box, Qt::Key_Backspace); // over the whole text, selected after the refusal
        QCOMPARE(w.shown(), QString());
        QCOMPARE(ui::typedDateRefusal({w.box, "TO"}), QString("No date was typed in TO."));
    }

    // Another date given (the arrows, the program) ends a refused typing; the focus or the window
    // coming back keeps it shown, all of it selected.
    void anotherDateEndsARefusal()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
        QVERIFY(reachDateBox(w.box, "Tab"));
        QTest::keyClicks(w.box, "12/20/2026");
        QTest::keyClick(w.box, Qt::Key_Tab);
        QVERIFY(reachDateBox(w.box, "Shift+Tab"));
        QCOMPARE(w.shown(), QString("12/20/2026"));
        QCOMPARE(w.box->findChild<QLineEdit *>()->selectedText(), QString("12/20/2026"));
        QCOMPARE(int(ui::typedDate(w.box).state), int(ui::TypedDate::PastLatest));
        QTest::keyClick(w.box, Qt::Key_Down);
        QCOMPARE(int(ui::typedDate(w.box).state), int(ui::TypedDate::Whole));
        QCOMPARE(w.shown(), w.box->text());
        QVERIFY(w.box->date() < kToday);

        QTest::keyClicks(w.box, "02/30/2026");
        QCOMPARE(int(ui::typedDate(w.box).state), int(ui::TypedDate::NotADate));
        w.box->setDate(QDate(2026, 3, 5));
        QCOMPARE(int(ui::typedDate(w.box).state), int(ui::TypedDate::Whole));
        QCOMPARE(w.shown(), QString("03/05/2026"));
    }

    // Enter after a date the box cannot take goes to the window (its default button), the box
    // keeping the date as typed.
    void enterGoesToTheWindow()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
        QVERIFY(reachDateBox(w.box, "click month"));
        QTest::keyClicks(w.box, "12/20/2026");
        QTest::keyClick(w.box, Qt::Key_Return);
        QCOMPARE(w.viewed, 1);
        QCOMPARE(w.shown(), QString("12/20/2026"));
        QCOMPARE(int(ui::typedDate(w.box).state), int(ui::TypedDate::PastLatest));
    }

    // The refusal names the box and says why; the first box refused gets the focus back with its
    // text all selected.
    void refusals_data()
    {
        QTest::addColumn<QString>("typed"); // into the second box
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("taken") << "12/01/2026" << "date" << "";
        QTest::newRow("past the latest") << "12/20/2026" << "report date"
                                         << "The report date 12/20/2026 in TO is later than 12/14/2026.";
        QTest::newRow("before the earliest") << "11/30/2026" << "date"
                                             << "The date 11/30/2026 in TO is earlier than 12/01/2026.";
        QTest::newRow("no such day") << "02/30/2026" << "report date" << "02/30/2026 in TO is not a valid date.";
        QTest::newRow("cut short") << "12/1" << "date" << "12/1 in TO is not a valid date.";
    }
    void refusals()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kind);
        QFETCH(QString, message);
        Window w;
        w.box->setMinimumDate(QDate(2026, 12, 1));
        QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
        auto *first = new QDateEdit(kToday, &w.dialog);
        QVERIFY(reachDateBox(w.box, "Tab"));
        QTest::keyClicks(w.box, typed);
        QTest::keyClick(w.box, Qt::Key_Tab);
        testing_support::ScriptedUi scripted;
        QCOMPARE(ui::refuseTypedDate(scripted, {{first, "FROM"}, {w.box, "TO"}}, "Notification", kind),
                 !message.isEmpty());
        QCOMPARE(scripted.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (message.isEmpty())
            return;
        QCOMPARE(scripted.last().title, QString("Notification"));
        QCOMPARE(scripted.last().icon, ui::Icon::Information);
        QCOMPARE(QApplication::focusWidget(), w.box);
        QCOMPARE(w.box->findChild<QLineEdit *>()->selectedText(), typed);
    }

    // A line edit masked for a date takes the keys typed after Tab or a click anywhere in it as a
    // whole date from its start.
    void maskedTypedWhole_data()
    {
        QTest::addColumn<QString>("road"); // Shift+Tab, or a click before that position of the text
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        for (const char *road : {"Shift+Tab", "0", "4", "8", "10"}) {
            // As they were seen: "12/02/2619", "12/14/0226", and nothing at the end.
            QTest::addRow("%s, a date", road) << road << "02/26/1980" << "02/26/1980";
            QTest::addRow("%s, one-digit month and day", road) << road << "2/6/1980" << "02/06/1980";
            QTest::addRow("%s, no separators", road) << road << "02261980" << "02/26/1980";
            QTest::addRow("%s, cut short", road) << road << "2/6" << "02/6 /    ";
            QTest::addRow("%s, no such day", road) << road << "02/30/1980" << "02/30/1980";
        }
    }
    void maskedTypedWhole()
    {
        QFETCH(QString, road);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Window w;
        w.after->setInputMask("99/99/9999; ");
        QVERIFY(QTest::qWaitForWindowActive(&w.dialog));
        QTest::keyClicks(w.after, "12141975");
        QCOMPARE(w.after->displayText(), QString("12/14/1975"));
        if (road == "Shift+Tab") {
            w.view->setFocus();
            QTest::keyClick(w.view, Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            testing_support::clickIntoText(w.after, road.toInt());
        }
        QCOMPARE(QApplication::focusWidget(), w.after);
        QTest::keyClicks(w.after, typed);
        QCOMPARE(w.after->displayText(), shown);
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
