/*
 * Widget tests for KeyRules, the static calls that attach key handling to a line edit or to a
 * whole window. Each test builds a fresh Window of three boxes, shown, active and focused,
 * attaches one or more rules, sends key events through QTest, and then checks the text, the
 * textEdited signal or which box has focus. The rows show rules set on the window reaching each
 * child box, several rules combining on one box, and the control keys still working. They also
 * cover focusNext, the move used after Enter, and preview, a callback that sees a window's keys
 * before its boxes do.
 */
#include "ui/KeyRules.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

using namespace ui;

namespace {

// Each bit stands for one KeyRules call in the typing test, and a row may combine several of them
// with OR.
enum Rule { Upper = 1, NoApostrophe = 2, Digits = 4, NoDigits = 8, DigitsPoint = 16 };

// A window of three boxes, shown and active, the first one focused.
struct Window {
    QWidget w;
    QLineEdit *a = new QLineEdit(&w);
    QLineEdit *b = new QLineEdit(&w);
    QLineEdit *c = new QLineEdit(&w);
    // The test waits until the window is active before focusing the first box, because QTest key
    // clicks are checked against the focused box in an active window.
    Window()
    {
        auto *l = new QVBoxLayout(&w);
        l->addWidget(a);
        l->addWidget(b);
        l->addWidget(c);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        a->setFocus();
    }
};

} // namespace

class TestKeyRules : public QObject {
    Q_OBJECT
private slots:
    void typing_data()
    {
        QTest::addColumn<int>("rules");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("upper-cased") << int(Upper) << "dela cruz, juan" << "DELA CRUZ, JUAN";
        QTest::newRow("upper keeps digits and capitals") << int(Upper) << "a1B-z" << "A1B-Z";
        QTest::newRow("apostrophe discarded") << int(NoApostrophe) << "O'Brien" << "OBrien";
        QTest::newRow("upper and apostrophe") << (Upper | NoApostrophe) << "o'brien" << "OBRIEN";
        // Digits-only drops letters, blanks and the point, so "a1 b2.3" becomes "123".
        QTest::newRow("digits only") << int(Digits) << "a1 b2.3" << "123";
        QTest::newRow("no digits") << int(NoDigits) << "r2d2 x" << "rd x";
        // Only digits and the point are kept, so "5 ft.7a,-1" becomes "5.71": the blank, the
        // letters, the comma and the minus are all dropped.
        QTest::newRow("digits and point") << int(DigitsPoint) << "5 ft.7a,-1" << "5.71";
        QTest::newRow("no digits, upper") << (NoDigits | Upper) << "santos 3rd" << "SANTOS RD";
        QTest::newRow("no rule") << 0 << "o'b 1" << "o'b 1";
    }
    void typing()
    {
        QFETCH(int, rules);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Window win;
        if (rules & Upper)
            KeyRules::upperCase(win.a);
        // This rule goes on the window, not the box, so the row also checks that a window-level
        // rule reaches box a.
        if (rules & NoApostrophe)
            KeyRules::discardApostrophe(&win.w);
        if (rules & Digits)
            KeyRules::digitsOnly(win.a);
        if (rules & NoDigits)
            KeyRules::noDigits(win.a);
        if (rules & DigitsPoint)
            KeyRules::digitsAndPoint(win.a);
        QTest::keyClicks(win.a, typed);
        QCOMPARE(win.a->text(), shown);
    }

    // A number takes one point: a second one typed is refused, unless it replaces the selection
    // that holds the first.
    void digitsAndPointTakeOnePoint_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("typed twice") << "" << false << "1.2.3" << "1.23";
        QTest::newRow("after a point already there") << "2.5" << false << ".7" << "2.57";
        // With the whole text selected, the typed point replaces the selection that held the first
        // point, so it is accepted, followed by the 7.
        QTest::newRow("over the selected number") << "2.5" << true << ".7" << ".7";
    }
    void digitsAndPointTakeOnePoint()
    {
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Window win;
        KeyRules::digitsAndPoint(win.a);
        win.a->setText(before);
        if (selectAll)
            win.a->selectAll();
        QTest::keyClicks(win.a, typed);
        QCOMPARE(win.a->text(), shown);
    }

    void upperCaseBeyondAscii()
    {
        Window win;
        KeyRules::upperCase(win.a);
        // The ñ is sent with Key_unknown and only its text, so upper-casing must work from the
        // event's text rather than from the key code.
        QTest::sendKeyEvent(QTest::Click, win.a, Qt::Key_unknown, QString(QChar(0xF1)), Qt::NoModifier); // ñ
        QCOMPARE(win.a->text(), QString(QChar(0xD1)));                                                   // Ñ
    }

    // Backspace turns "ABC" into "AB". In the digits-only box, "12" then Backspace leaves "1", and
    // Home followed by 9 gives "91".
    void controlKeysStillWork()
    {
        Window win;
        KeyRules::upperCase(win.a);
        KeyRules::digitsOnly(win.b);
        QTest::keyClicks(win.a, "abc");
        QTest::keyClick(win.a, Qt::Key_Backspace);
        QCOMPARE(win.a->text(), QString("AB"));
        QTest::keyClicks(win.b, "12");
        QTest::keyClick(win.b, Qt::Key_Backspace);
        QTest::keyClick(win.b, Qt::Key_Home);
        QTest::keyClicks(win.b, "9");
        QCOMPARE(win.b->text(), QString("91"));
    }

    // The upper-cased key is typed as a key: it counts as the user's edit, is refused by a
    // read-only box and stops at the maximum length.
    void upperCaseIsTypedNotInserted()
    {
        Window win;
        KeyRules::upperCase(win.a);
        // Qt emits textEdited for the user's edits and not for setText. Two emissions ending in
        // "AB" show that each upper-cased key went in as a typed edit.
        QSignalSpy edited(win.a, &QLineEdit::textEdited);
        QTest::keyClicks(win.a, "ab");
        QCOMPARE(edited.count(), 2);
        QCOMPARE(edited.last().at(0).toString(), QString("AB"));

        KeyRules::upperCase(win.b);
        win.b->setReadOnly(true);
        QTest::keyClicks(win.b, "xyz");
        QCOMPARE(win.b->text(), QString());

        KeyRules::upperCase(win.c);
        win.c->setMaxLength(3);
        QTest::keyClicks(win.c, "abcdef");
        QCOMPARE(win.c->text(), QString("ABC"));
        // Ctrl+Z leaving fewer than three characters shows that the typed keys went into the box's
        // undo history.
        QTest::keyClick(win.c, Qt::Key_Z, Qt::ControlModifier); // undo takes back typed keys
        QVERIFY(win.c->text().size() < 3);
    }

    void apostropheDiscardedInEveryChild()
    {
        Window win;
        KeyRules::discardApostrophe(&win.w);
        for (QLineEdit *box : {win.a, win.b, win.c}) {
            QTest::keyClicks(box, "it's");
            QCOMPARE(box->text(), QString("its"));
        }
    }

    // Keypad Enter is sent with KeypadModifier, as keypads report it. Shift+Return must leave
    // focus where it is.
    void enterMovesOn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("moves");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::newRow("Shift+Return stays") << int(Qt::Key_Return) << int(Qt::ShiftModifier) << false;
    }
    void enterMovesOn()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, moves);
        Window win;
        KeyRules::enterMovesOn(win.a);
        KeyRules::enterMovesOn(win.b);
        QTest::keyClick(win.a, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(win.b->hasFocus(), moves);
        QCOMPARE(win.a->hasFocus(), !moves);
        // A second Enter from b must reach c, which checks that the move repeats from the next box
        // with the rule set there.
        if (moves) {
            QTest::keyClick(win.b, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QVERIFY(win.c->hasFocus());
        }
    }

    // Set on the window, Enter in any of its boxes moves on.
    void enterMovesOnFromTheWindow()
    {
        Window win;
        KeyRules::enterMovesOn(&win.w);
        QTest::keyClick(win.a, Qt::Key_Return);
        QVERIFY(win.b->hasFocus());
        QTest::keyClick(win.b, Qt::Key_Return);
        QVERIFY(win.c->hasFocus());
    }

    // The move a key handler makes after its own checks: to the next box Tab reaches, passing
    // over hidden and disabled ones, round to the first after the last.
    void focusNext_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("passedOver"); // "hidden", "disabled" or "" for the middle box
        QTest::addColumn<int>("to");
        QTest::newRow("next box") << 0 << "" << 1;
        QTest::newRow("hidden box passed over") << 0 << "hidden" << 2;
        QTest::newRow("disabled box passed over") << 0 << "disabled" << 2;
        QTest::newRow("last box goes round to the first") << 2 << "" << 0;
    }
    void focusNext()
    {
        QFETCH(int, from);
        QFETCH(QString, passedOver);
        QFETCH(int, to);
        Window win;
        QLineEdit *boxes[3] = {win.a, win.b, win.c};
        if (passedOver == "hidden")
            win.b->hide();
        else if (passedOver == "disabled")
            win.b->setEnabled(false);
        boxes[from]->setFocus();
        // focusNext is called directly, as a key handler would call it, while the box passed in is
        // the one that has focus.
        KeyRules::focusNext(boxes[from]);
        QVERIFY(boxes[to]->hasFocus());
    }

    // The callback gets the box and the key event for each key pressed in its window, and
    // returning true swallows the key. F3 is not taken by the box and goes up to the window, yet
    // it is seen only once, with empty text. The swallowed "x" never reaches the box, and keys
    // typed in the other window are not seen at all.
    void previewSeesTheWindowsKeysOnce()
    {
        Window win;
        Window other;
        QStringList seen;
        KeyRules::preview(&win.w, [&](QWidget *control, QKeyEvent *key) {
            seen << control->objectName() + QLatin1Char(':') + key->text();
            return key->text() == QLatin1String("x");
        });
        // The name is set after preview is attached; the callback reads it when each key arrives.
        win.b->setObjectName(QStringLiteral("b"));
        // A key the box does not take goes up to the window: still seen once.
        QTest::keyClick(win.b, Qt::Key_F3);
        QTest::keyClicks(win.b, QStringLiteral("yx"));
        QTest::keyClicks(other.a, QStringLiteral("z"));
        QCOMPARE(seen, (QStringList{"b:", "b:y", "b:x"}));
        QCOMPARE(win.b->text(), QStringLiteral("y"));
        QCOMPARE(other.a->text(), QStringLiteral("z"));
    }

    void rulesCombineOnOneBox()
    {
        Window win;
        KeyRules::upperCase(win.a);
        KeyRules::upperCase(win.a); // twice: still one filter, still works
        KeyRules::enterMovesOn(win.a);
        KeyRules::discardApostrophe(win.a);
        QTest::keyClicks(win.a, "d'souza");
        QTest::keyClick(win.a, Qt::Key_Return);
        // The apostrophe is dropped, the letters are upper-cased, and Return moves focus to b
        // without changing the text.
        QCOMPARE(win.a->text(), QString("DSOUZA"));
        QVERIFY(win.b->hasFocus());
    }
};

QTEST_MAIN(TestKeyRules)
#include "tst_keyrules.moc"
