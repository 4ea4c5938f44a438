// What is typed or pasted into an entry: the number a quantity, price or amount stands for and
// what its cell takes, the one limit of such numbers, and the control characters no text box
// keeps, however the text came in.

#include "ui/TypedEntry.h"

#include "ui/Formats.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <limits>

using namespace ui;

// A data-driven Qt Test suite for the entry rules in ui: each _data slot fills a table, and QTest
// runs the slot of the same name once per row, with QFETCH reading the columns by name and type.
// Three suites call the plain functions ui::typedNumber, ui::beyondBill and
// ui::withoutControlCharacters directly. The last suite builds real line, plain and rich text
// boxes under one window, applies ui::dropControlCharacters to that window, and then fills the
// boxes by setting, inserting or pasting text. Paste rows share the system clipboard, so each row
// writes to the clipboard just before it pastes.
class TestTypedEntry : public QObject {
    Q_OBJECT
private slots:
    // What a typed or pasted quantity, price or amount is priced with, and what its cell takes.
    void typedNumber_data()
    {
        // QFETCH in typedNumber must use these same names and types, or the row fails when it
        // runs.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("cell");
        QTest::newRow("a number stays") << "2" << 2.0 << "2";
        // The number ends at the first character that cannot continue it, so "1/2" is read as 1,
        // not as 0.5.
        QTest::newRow("a slash ends it") << "2/" << 2.0 << "2";
        QTest::newRow("a fraction is its numerator") << "1/2" << 1.0 << "1";
        QTest::newRow("a second point ends it") << "1.2.3" << 1.2 << "1.2";
        QTest::newRow("letters pasted after it") << "2X" << 2.0 << "2";
        QTest::newRow("trailing zeros go") << "1.50" << 1.5 << "1.5";
        QTest::newRow("leading zeros go") << "007" << 7.0 << "7";
        // Text with no digits at all gives the same result as empty text: the value 0 and the cell
        // "0".
        QTest::newRow("no number") << "/" << 0.0 << "0";
        QTest::newRow("empty") << "" << 0.0 << "0";
    }
    void typedNumber()
    {
        QFETCH(QString, typed);
        QFETCH(double, value);
        QFETCH(QString, cell);
        const TypedNumber n = ui::typedNumber(typed);
        // QCOMPARE on doubles uses Qt's fuzzy comparison, so 1.2 matches within that tolerance,
        // not bit for bit.
        QCOMPARE(n.value, value);
        QCOMPARE(n.cell, cell);
        QCOMPARE(fmt::val(n.cell), n.value); // the cell reads back as the number it was priced with
    }

    void beyondBill_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<QString>("refusal");
        // These texts must match beyondBill's message exactly, and the rows that expect an empty
        // refusal are the accepted ones.
        const QString large = QStringLiteral("The number is too large. A quantity, price or amount may be at most "
                                             "9,999,999,999,999.99.");
        const QString small =
            QStringLiteral("The number is too small. A quantity, price or amount other than 0 must be at least 0.01.");
        // The limit is on size in both directions, so 9,999,999,999,999.99 passes with either
        // sign, and 10,000,000,000,000 is one cent over.
        QTest::newRow("the largest amount") << 9999999999999.99 << 1.0 << "";
        QTest::newRow("the largest amount, negative") << -9999999999999.99 << 1.0 << "";
        QTest::newRow("a cent more") << 10000000000000.0 << 1.0 << large;
        // A 1 followed by 305 zeros reads as about 1e305, which is still a finite double, so this
        // row is refused because of the limit and not because of an overflow.
        QTest::newRow("306 digits") << fmt::val(QStringLiteral("1") + QString(305, QLatin1Char('0'))) << 1.0 << large;
        // Every number in the list is checked, so a fault in the second number is reported even
        // when the first number is fine.
        QTest::newRow("the second of two") << 2.0 << 1e14 << large;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1.0 << large;
        QTest::newRow("ordinary") << 2.0 << 900.0 << "";
        QTest::newRow("0 stays allowed") << 0.0 << 0.0 << "";
        // A nonzero number is too small when it prints as 0.00 at two decimals: 0.005 rounds to
        // 0.01 and passes, while 0.0049 rounds to 0.00 and is refused.
        QTest::newRow("half a cent prints as 0.01") << 0.005 << 1.0 << "";
        QTest::newRow("below half a cent prints as 0.00") << 2.0 << 0.0049 << small;
        QTest::newRow("1e-300 pasted") << fmt::val(QStringLiteral("1e-300")) << 1.0 << small;
        QTest::newRow("negative, below half a cent") << -0.001 << 1.0 << small;
        // With both faults in one list, the too-large refusal is given even though the too-small
        // number comes first.
        QTest::newRow("too large before too small") << 1e-300 << 1e300 << large;
    }
    void beyondBill()
    {
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(QString, refusal);
        QCOMPARE(ui::beyondBill({first, second}), refusal);
    }

    void withoutControlCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("multiLine");
        QTest::addColumn<QString>("kept");
        // The NUL is appended with QChar(0) because a C string ends at its first NUL and cannot
        // hold one inside a literal.
        const QString nul = QStringLiteral("AB") + QChar(0) + QStringLiteral("CD");
        QTest::newRow("NUL, one line") << nul << false << "ABCD";
        QTest::newRow("NUL, multi-line") << nul << true << "ABCD";
        // A one-line box drops the tab, CR and LF as well, while a multi-line box keeps all three,
        // including both characters of "\r\n".
        QTest::newRow("tab and line breaks, one line") << "A\tB\r\nC" << false << "ABC";
        QTest::newRow("tab and line breaks, multi-line") << "A\tB\r\nC" << true << "A\tB\r\nC";
        QTest::newRow("escape, bell, delete and C1")
            << QStringLiteral("A\x1b\x07\x7f") + QChar(0x85) + QStringLiteral("B") << true << "AB";
        // Ñ and ° lie above ASCII but are not control characters, so they stay.
        QTest::newRow("letters beyond ASCII stay") << QStringLiteral("PE\u00D1A 37\u00B0C") << false
                                                   << QStringLiteral("PE\u00D1A 37\u00B0C");
        QTest::newRow("plain text") << "DELA CRUZ" << false << "DELA CRUZ";
    }
    void withoutControlCharacters()
    {
        QFETCH(QString, text);
        QFETCH(bool, multiLine);
        QFETCH(QString, kept);
        QCOMPARE(ui::withoutControlCharacters(text, multiLine), kept);
    }

    // No control character stays in a box of a widget given the rule, however it came in; a
    // multi-line box keeps its tabs and line breaks.
    void dropControlCharacters_data()
    {
        QTest::addColumn<QString>("box"); // "line", "plain" or "rich"
        QTest::addColumn<QString>("how"); // "set", "insert" or "paste"
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        const QString nul = QStringLiteral("AB") + QChar(0) + QStringLiteral("CD");
        // Tab, escape, newline and a trailing NUL together: a line box keeps "ABC", and a
        // multi-line box keeps "A\tB\nC".
        const QString lines = QStringLiteral("A\tB") + QChar(0x1b) + QStringLiteral("\nC") + QChar(0);
        // Five rows for each of the three ways gives fifteen rows.
        for (const char *how : {"set", "insert", "paste"}) {
            QTest::addRow("line box, %s", how) << "line" << how << nul << "ABCD";
            QTest::addRow("line box, %s, tab and line break", how) << "line" << how << lines << "ABC";
            QTest::addRow("multi-line box, %s", how) << "plain" << how << nul << "ABCD";
            QTest::addRow("multi-line box, %s, tab and line break", how) << "plain" << how << lines << "A\tB\nC";
            QTest::addRow("rich text box, %s", how) << "rich" << how << lines << "A\tB\nC";
        }
    }
    void dropControlCharacters()
    {
        QFETCH(QString, box);
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, kept);
        // The boxes are children of window, so they go away with it when the slot returns, and
        // they must exist before dropControlCharacters is applied to the window.
        QWidget window;
        auto *line = new QLineEdit(&window);
        auto *plain = new QPlainTextEdit(&window);
        auto *rich = new QTextEdit(&window);
        ui::dropControlCharacters(&window);
        // A second call must leave one rule in force; the single textChanged checked below would
        // show a doubled effect.
        ui::dropControlCharacters(&window); // asked twice: the same rule
        if (how == QLatin1String("paste"))
            QGuiApplication::clipboard()->setText(text);
        if (box == QLatin1String("line")) {
            // The spy is created before the text arrives, so it counts only this change, and the
            // test expects one signal that carries the cleaned text and never the raw text.
            QSignalSpy changed(line, &QLineEdit::textChanged);
            if (how == QLatin1String("set"))
                line->setText(text);
            else if (how == QLatin1String("insert"))
                line->insert(text);
            else
                line->paste();
            QCOMPARE(line->text(), kept);
            // What the box signals is what it keeps.
            QCOMPARE(changed.size(), 1);
            QCOMPARE(changed.last().at(0).toString(), kept);
            return;
        }
        if (box == QLatin1String("plain")) {
            if (how == QLatin1String("set"))
                plain->setPlainText(text);
            else if (how == QLatin1String("insert"))
                plain->insertPlainText(text);
            else
                plain->paste();
            QCOMPARE(plain->toPlainText(), kept);
            return;
        }
        // Only rich rows reach this point, and they expect the same result as the plain box.
        if (how == QLatin1String("set"))
            rich->setPlainText(text);
        else if (how == QLatin1String("insert"))
            rich->insertPlainText(text);
        else
            rich->paste();
        QCOMPARE(rich->toPlainText(), kept);
    }
};

// QTEST_MAIN creates the application object before any slot runs, and both the widgets and the
// clipboard need it.
QTEST_MAIN(TestTypedEntry)
#include "tst_typed_entry.moc"
