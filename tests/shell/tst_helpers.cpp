/*
 * Pins down the stand-alone helpers of modHelpers and the ui colour conversion with Qt Test,
 * mostly as data-driven tables fed one row at a time to a matching slot. Most helpers take plain
 * values and need no Fixture. Only the age test builds one, bare, so it can fix the current date.
 * The window-closing test uses Probe widgets that log each close request in order and can refuse
 * it, so both closing order and skipping can be checked.
 */
#include "shell/modHelpers.h"
#include "support/Fixture.h"

#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include "ui/Twips.h"

#include <QTest>
#include <QTextEdit>

#include <stdexcept>

using namespace testing_support;

namespace {

// A window that records its closing, and may refuse it.
class Probe : public QWidget {
public:
    // log is held by reference, so the list must outlive the probe. flags let a probe be a
    // top-level window outside the MDI area.
    Probe(QString name, QStringList &log, bool refuse = false, Qt::WindowFlags flags = {})
        : QWidget(nullptr, flags), m_name(std::move(name)), m_log(log), m_refuse(refuse)
    {
    }

protected:
    // Logs every close attempt, refused ones included, so a test can see that a refusing window
    // was still asked. Ignoring the event keeps the window open.
    void closeEvent(QCloseEvent *e) override
    {
        m_log << m_name;
        if (m_refuse)
            e->ignore();
        else
            QWidget::closeEvent(e);
    }

private:
    QString m_name;
    QStringList &m_log;
    bool m_refuse;
};

} // namespace

class TestHelpers : public QObject {
    Q_OBJECT
private slots:
    void filterUpperAlpha_data()
    {
        // Keys are filtered in place. Letters come out upper-case. Backspace, enter, comma, hyphen
        // and blank pass unchanged. Any other key, accented letters apart from the n tilde pair
        // included, becomes 0.
        QTest::addColumn<int>("typed");
        QTest::addColumn<int>("passed");
        QTest::newRow("a becomes A") << int('a') << int('A');
        QTest::newRow("Z passes") << int('Z') << int('Z');
        QTest::newRow("n tilde becomes N tilde") << 0xF1 << 0xD1;
        QTest::newRow("N tilde passes") << 0xD1 << 0xD1;
        QTest::newRow("digit discarded") << int('5') << 0;
        QTest::newRow("full stop discarded") << int('.') << 0;
        QTest::newRow("apostrophe discarded") << int('\'') << 0;
        QTest::newRow("accented capital discarded") << 0xC9 << 0;
        QTest::newRow("accented small discarded") << 0xE9 << 0;
        QTest::newRow("backspace passes") << 8 << 8;
        QTest::newRow("enter passes") << 13 << 13;
        QTest::newRow("comma passes") << int(',') << int(',');
        QTest::newRow("hyphen passes") << int('-') << int('-');
        QTest::newRow("blank passes") << int(' ') << int(' ');
    }
    void filterUpperAlpha()
    {
        QFETCH(int, typed);
        QFETCH(int, passed);
        // The key is handed over as a 16-bit value, which FilterUpperAlpha rewrites in place.
        qint16 key = static_cast<qint16>(typed);
        shell::FilterUpperAlpha(key);
        QCOMPARE(int(key), passed);
    }

    void isAllDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("digits");
        // An empty string counts as all digits, while a blank, sign or decimal point does not.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("digits") << "0123456789" << true;
        QTest::newRow("leading zeros") << "007" << true;
        QTest::newRow("letter inside") << "12a4" << false;
        QTest::newRow("minus sign") << "-5" << false;
        QTest::newRow("blank") << " 1" << false;
        QTest::newRow("decimal point") << "1.5" << false;
    }
    void isAllDigits()
    {
        QFETCH(QString, text);
        QFETCH(bool, digits);
        QCOMPARE(shell::IsAllDigits(text), digits);
    }

    void computeAge_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("birthDate");
        QTest::addColumn<int>("age");
        const QDate today(2026, 12, 14);
        // Age is whole years and stays at the lower year until the birthday is reached, so a
        // birthday tomorrow gives one year less.
        QTest::newRow("birthday tomorrow") << today << "12/15/2025" << 0;
        QTest::newRow("first birthday today") << today << "12/14/2025" << 1;
        QTest::newRow("tenth birthday today") << today << "12/14/2016" << 10;
        QTest::newRow("tenth birthday tomorrow") << today << "12/15/2016" << 9;
        QTest::newRow("born yesterday") << today << "12/13/2026" << 0;
        // A birth date after today gives -1 rather than being clamped to 0.
        QTest::newRow("born tomorrow") << today << "12/15/2026" << -1;
        // Both month/day/year text and the year-first database form are parsed.
        QTest::newRow("database form") << today << "1960-01-31 00:00:00" << 66;
        // In a common year a leap-day birthday is reached on the first of March, not on the last
        // day of February.
        QTest::newRow("leap-day birthday not yet") << QDate(2027, 2, 28) << "02/29/2000" << 26;
        QTest::newRow("leap-day birthday passed") << QDate(2027, 3, 1) << "02/29/2000" << 27;
        // Unparsable input, including an empty date mask or an impossible day, gives 0.
        QTest::newRow("empty date mask") << today << "  /  /    " << 0;
        QTest::newRow("no date") << today << "not a date" << 0;
        QTest::newRow("impossible day") << today << "02/30/2000" << 0;
    }
    void computeAge()
    {
        QFETCH(QDate, today);
        QFETCH(QString, birthDate);
        QFETCH(int, age);
        // A bare fixture, with no demo data, sign-in or settings, is enough because only its clock
        // matters here.
        Fixture f({.demoData = false, .signIn = false, .loadSettings = false});
        f.now = QDateTime(today, QTime(10, 0));
        QCOMPARE(int(shell::ComputeAge(*f.app, birthDate, QStringLiteral("01/01/1900"))), age);
    }

    void formatDottedDate_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("dotted");
        // Month and day are zero-padded. An out-of-range month drops both month and day, and an
        // out-of-range day drops only the day.
        QTest::newRow("full date") << "2026" << "5" << "7" << "2026.05.07";
        QTest::newRow("typed leading zeros") << "2026" << "05" << "07" << "2026.05.07";
        QTest::newRow("two-digit fields") << "2026" << "12" << "31" << "2026.12.31";
        QTest::newRow("month 13") << "2026" << "13" << "5" << "2026";
        QTest::newRow("month 0") << "2026" << "0" << "5" << "2026";
        QTest::newRow("no month") << " 2026 " << "" << "5" << "2026";
        QTest::newRow("day 0") << "2026" << "12" << "0" << "2026.12";
        QTest::newRow("day 32") << "2026" << "1" << "32" << "2026.01";
        QTest::newRow("blanks around") << " 1999 " << " 3 " << " 9 " << "1999.03.09";
        // Only the leading number of each field is read, so "4x" gives 4 and "2b" gives 2.
        QTest::newRow("leading number only") << "2026" << "4x" << "2b" << "2026.04.02";
    }
    void formatDottedDate()
    {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, dotted);
        QCOMPARE(shell::FormatDottedDate(year, month, day), dotted);
    }

    void nullToSpace_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        // Both an invalid QVariant and a null string variant become a single blank, while an empty
        // but non-null string stays empty.
        QTest::newRow("null") << QVariant() << " ";
        QTest::newRow("null from the database") << QVariant(QMetaType::fromType<QString>()) << " ";
        QTest::newRow("empty text") << QVariant(QString("")) << "";
        QTest::newRow("number") << QVariant(5) << "5";
        QTest::newRow("text") << QVariant(QString("ABC")) << "ABC";
    }
    void nullToSpace()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(shell::NullToSpace(value), text);
        QCOMPARE(value, QVariant(text)); // the argument itself is replaced
    }

    void padTextRight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("padded");
        // With alignment 1, text is trimmed and padded with blanks up to the width. Text already
        // at least that long comes back unchanged and untrimmed. Any other alignment gives an
        // empty string.
        QTest::newRow("padded to width") << "abc" << 6 << 1 << "abc   ";
        QTest::newRow("trimmed before padding") << "  abc  " << 6 << 1 << "abc   ";
        QTest::newRow("longer than width") << "abcdefghijkl" << 10 << 1 << "abcdefghijkl";
        QTest::newRow("as long as width, untrimmed") << "  abc" << 3 << 1 << "  abc";
        QTest::newRow("other alignment") << "abc" << 10 << 2 << "";
    }
    void padTextRight()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, alignment);
        QFETCH(QString, padded);
        QCOMPARE(shell::PadTextRight(text, qint16(width), qint16(alignment)), padded);
    }

    void setProgressBarRange()
    {
        QProgressBar bar;
        bar.setRange(5, 9);
        // A maximum of 0 leaves the range as it was. Otherwise the minimum becomes 0 whatever the
        // first argument is.
        shell::SetProgressBarRange(&bar, 1, 0);
        QCOMPARE(bar.minimum(), 5); // last 0: left as it was
        QCOMPARE(bar.maximum(), 9);
        shell::SetProgressBarRange(&bar, 1, 20);
        QCOMPARE(bar.minimum(), 0);
        QCOMPARE(bar.maximum(), 20);
        // A first argument of 0 with maximum 32767 is expected to throw std::overflow_error.
        QVERIFY_THROWS_EXCEPTION(std::overflow_error, shell::SetProgressBarRange(&bar, 0, 32767));
    }

    void writeRichTextAppendsOrPrependsInTheGivenFont()
    {
        QTextEdit box;
        box.setPlainText("Hello");
        box.moveCursor(QTextCursor::End);
        // With the cursor at the end, this call appends its text and is checked for italic,
        // 12-point size, the given family and a colour passed in blue-green-red order.
        shell::WriteRichText(&box, " world", 12, "DejaVu Serif", 0x0000FF, true, false);
        QCOMPARE(box.toPlainText(), QString("Hello world"));
        // A cursor's charFormat is that of the character before it, so placing it at the end reads
        // the last character written.
        QTextCursor at(box.document());
        at.setPosition(box.toPlainText().size());
        const QTextCharFormat written = at.charFormat();
        QVERIFY(written.fontItalic());
        QCOMPARE(written.fontPointSize(), 12.0);
        QCOMPARE(written.foreground().color(), QColor(255, 0, 0)); // &HFF is red
        QCOMPARE(written.fontFamilies().toStringList(), QStringList{"DejaVu Serif"});

        // With the first five characters selected, the second call puts its text in front of them
        // instead of replacing the selection.
        QTextCursor selection(box.document());
        selection.setPosition(0);
        selection.setPosition(5, QTextCursor::KeepAnchor);
        box.setTextCursor(selection);
        shell::WriteRichText(&box, "Oh, ", 10, "DejaVu Sans", 0, false, true);
        QCOMPARE(box.toPlainText(), QString("Oh, Hello world"));
    }

    void unloadOtherWindowsClosesTheLastOpenedFirst()
    {
        QStringList closed;
        QMainWindow main;
        auto *area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.show();
        // Two probes go into the MDI area as sub-windows. Two more are separate top-level windows,
        // one of which refuses to close.
        for (const char *name : {"child 1", "child 2"}) {
            auto *child = new Probe(name, closed);
            area->addSubWindow(child)->show();
        }
        auto *stubborn = new Probe("stubborn", closed, true, Qt::Window);
        stubborn->show();
        auto *other = new Probe("other", closed, false, Qt::Window);
        other->show();

        shell::UnloadOtherWindows(&main);
        // Sub-windows are closed newest first. The order of the top-level windows is not checked,
        // only that each was asked.
        QCOMPARE(closed.mid(0, 2), (QStringList{"child 2", "child 1"}));
        QVERIFY(closed.contains("stubborn"));
        QVERIFY(closed.contains("other"));
        QVERIFY(main.isVisible());     // the main window is left to its caller
        QVERIFY(stubborn->isVisible()); // a window that refuses is skipped
        QVERIFY(!other->isVisible());
        QVERIFY(area->subWindowList().isEmpty() || !area->subWindowList().first()->isVisible());
        delete stubborn;
        delete other;
    }

    void coloursAreWrittenBlueGreenRed_data()
    {
        QTest::addColumn<int>("bgr");
        QTest::addColumn<QColor>("colour");
        // The integer holds red in its low byte and blue in its high byte, so 0x835936 gives red
        // 0x36, green 0x59 and blue 0x83.
        QTest::newRow("main window back colour") << 0x835936 << QColor(0x36, 0x59, 0x83);
        QTest::newRow("dark green") << 0x4000 << QColor(0, 0x40, 0);
        QTest::newRow("pale yellow") << 0xC0FFFF << QColor(0xFF, 0xFF, 0xC0);
    }
    void coloursAreWrittenBlueGreenRed()
    {
        QFETCH(int, bgr);
        QFETCH(QColor, colour);
        QCOMPARE(ui::vbColor(quint32(bgr)), colour);
    }
};

QTEST_MAIN(TestHelpers)
#include "tst_helpers.moc"
