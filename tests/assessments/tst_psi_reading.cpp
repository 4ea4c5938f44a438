// The oxygen pressure reading: the readings' checks and the quantity consumed, the tank's latest
// recorded use, the dialog's boxes and keys, what Save, Exit and the exit icon leave in the
// caller's grid and in the consumed quantity, and the price of the row afterwards.

#include "assessments/PsiReading.h"
#include "assessments/PsiReadingDialog.h"
#include "shell/AppState.h"
#include "support/Fixture.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <stdexcept>

using namespace testing_support;
using assessments::frmPSIReading;

namespace {

// A caller's grid: 17 columns, row 1 of an oxygen item prepared as the caller leaves it (column
// 11 "1", 12 to 14 empty).
struct Caller {
    // The grid is parented to the widget the unique_ptr owns, so destroying a Caller deletes both;
    // the raw grid pointer is never deleted on its own.
    Caller() : parent(new QWidget), grid(new ui::FlexGrid(parent.get()))
    {
        grid->setCols(17);
        // Two rows: row 0 is the header and row 1 is the only data row the dialog is pointed at.
        grid->setRows(2);
        grid->setTextMatrix(1, 2, QStringLiteral("OX001"));
        grid->setTextMatrix(1, 3, QStringLiteral("OXYGEN PER 100 PSI"));
        // Column 11 starts as "1", so readings() of an untouched caller is "1|||". The leaving and
        // save rows compare against exactly that.
        grid->setTextMatrix(1, 11, QStringLiteral("1"));
    }
    // Joins columns 11 to 14 of row 1 with "|". After the "saved" row, column 11 still holds "1",
    // the initial reading 1800 is in 12, the last reading 1500 in 13 and tank 7 in 14, which gives
    // "1|1800|1500|7".
    QString readings() const
    {
        QStringList out;
        for (int c = 11; c <= 14; ++c)
            out << grid->TextMatrix(1, c);
        return out.join(QLatin1Char('|'));
    }
    // Declared before grid, because members are built in declaration order and the grid's
    // constructor takes parent.get().
    std::unique_ptr<QWidget> parent;
    ui::FlexGrid *grid;
};

// The dialog for row 1 of the caller's grid, shown as the caller shows it.
std::unique_ptr<frmPSIReading> openReading(Fixture &f, Caller &c)
{
    // The code and description are copied from columns 2 and 3 of row 1, as the caller does. The
    // grid and row are handed over so that Save and Exit can write back into the caller's columns.
    auto d = std::make_unique<frmPSIReading>(*f.app);
    d->setCode(c.grid->TextMatrix(1, 2));
    d->setDescription(c.grid->TextMatrix(1, 3));
    d->setGrid(c.grid);
    d->setSelectedRow(1);
    d->show();
    d->activateWindow();
    // The dialog has to be the active window for key clicks and focus checks to reach it. A failed
    // activation only warns, so the later focus comparisons are the ones that fail.
    if (!QTest::qWaitForWindowActive(d.get()))
        qWarning("the reading dialog did not become active");
    return d;
}

} // namespace

// Each dialog test builds its own Fixture and Caller, so no reading, message or consumed quantity
// carries over between rows; the pure checks need neither.
class TestPsiReading : public QObject {
    Q_OBJECT
private slots:
    void consumed_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("consumed");
        QTest::addColumn<int>("whole");
        // The rows pin the whole-number rounding. Ties go to the even neighbour (2.5 to 2, 3.5 to
        // 4), a slash ends a reading ("12/5" reads as 12, minus 2 gives 10), and 987654321 checks
        // that the result is not held in 16 bits.
        QTest::newRow("equal readings consume nothing") << "1500" << "1500" << "" << 0.0 << 0;
        QTest::newRow("no last reading: the whole initial") << "1500" << "" << "" << 1500.0 << 1500;
        QTest::newRow("a half") << "900.5" << "400" << "" << 500.5 << 500;
        QTest::newRow("2.5 to the even 2") << "402.5" << "400" << "" << 2.5 << 2;
        QTest::newRow("3.5 to the even 4") << "403.5" << "400" << "" << 3.5 << 4;
        QTest::newRow("a slash ends the reading") << "12/5" << "2" << "" << 10.0 << 10;
        QTest::newRow("beyond 16 bits") << "987654321" << "0" << "" << 987654321.0 << 987654321;
        // A refused last reading reports consumed as 0, whatever the two readings are.
        QTest::newRow("last above initial")
            << "400" << "900" << "INVALID Last Reading! It should be <= Initial Reading" << 0.0 << 0;
        QTest::newRow("last pasted beyond nine digits")
            << "400" << "9e12" << "INVALID Last Reading! It should be <= 999999999" << 0.0 << 0;
    }
    void consumed()
    {
        QFETCH(QString, initial);
        QFETCH(QString, last);
        QFETCH(QString, message);
        QFETCH(double, consumed);
        QFETCH(int, whole);
        // A single call gives both the refusal text and the consumed quantity; an empty message
        // means the readings were accepted.
        const assessments::LastReadingCheck check = assessments::CheckLastReading(initial, last);
        QCOMPARE(check.message, message);
        QCOMPARE(check.consumed, consumed);
        // Only accepted readings are rounded. Printing with 15 significant digits hands
        // WholeQuantity "987654321" rather than the six-digit exponent form, so large readings are
        // not truncated on the way.
        if (message.isEmpty())
            QCOMPARE(assessments::WholeQuantity(QString::number(check.consumed, 'g', 15)), whole);
    }

    void initialCheck_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("message");
        // An empty initial reading is refused with the same text as zero.
        QTest::newRow("empty") << "" << "" << "INVALID Initial Reading! It should be > 0";
        QTest::newRow("zero") << "0" << "" << "INVALID Initial Reading! It should be > 0";
        QTest::newRow("below the last") << "400" << "900" << "INVALID Initial Reading! It should be > Last Reading";
        // An initial reading equal to the last one is accepted.
        QTest::newRow("equal passes") << "900" << "900" << "";
        QTest::newRow("pasted beyond nine digits") << "9e12" << "" << "INVALID Initial Reading! It should be <= 999999999";
    }
    void initialCheck()
    {
        QFETCH(QString, initial);
        QFETCH(QString, last);
        QFETCH(QString, message);
        QCOMPARE(assessments::CheckInitialReading(initial, last), message);
    }

    void tankLookUp_data()
    {
        QTest::addColumn<QString>("tank");
        QTest::addColumn<bool>("continued");
        QTest::addColumn<QString>("initial");
        QTest::newRow("used before, not empty: starts at its last reading") << " 7 " << true << "1200";
        QTest::newRow("used up") << "9" << false << "";
        QTest::newRow("last use ended where it began") << "12" << false << "";
        QTest::newRow("never used") << "44" << false << "";
    }
    void tankLookUp()
    {
        QFETCH(QString, tank);
        QFETCH(bool, continued);
        QFETCH(QString, initial);
        Fixture f;
        Caller c;
        auto d = openReading(f, c);
        // Both readings are read-only until Enter is pressed in the tank box.
        QVERIFY(d->txtInitialReading->isReadOnly());
        QVERIFY(d->txtLastReading->isReadOnly());
        // A typed initial reading shows whether the lookup replaces it (continued tank) or leaves
        // it (tanks 9, 12 and 44).
        d->txtInitialReading->setText(QStringLiteral("1800"));
        d->txtTank->setText(tank);
        QTest::keyClick(d->txtTank, Qt::Key_Return);
        QCOMPARE(d->txtInitialReading->text(), continued ? initial : QStringLiteral("1800"));
        // A continued tank locks its initial reading: it is both read-only and disabled, and focus
        // moves on to the last reading.
        QCOMPARE(d->txtInitialReading->isReadOnly(), continued);
        QCOMPARE(d->txtInitialReading->isEnabled(), !continued);
        QVERIFY(!d->txtLastReading->isReadOnly());
        QCOMPARE(d->txtTank->text(), continued ? tank.trimmed() : tank);
        QCOMPARE(QApplication::focusWidget(), continued ? d->txtLastReading : d->txtInitialReading);
        // An unknown or used-up tank is not a refusal, so no message is shown for any row.
        QVERIFY(f.ui.messages.isEmpty());
    }

    void save_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("readings"); // columns 11 to 14 afterwards
        QTest::addColumn<int>("quantity");
        // 1800 minus 1500 gives the 300 saved as the consumed quantity.
        QTest::newRow("saved") << "1800" << "1500" << "" << "1|1800|1500|7" << 300;
        QTest::newRow("equal readings") << "1500" << "1500" << "" << "1|1500|1500|7" << 0;
        // With last above initial, the initial reading is checked first, so its message is the one
        // shown and nothing is written.
        QTest::newRow("last above initial: the initial check first")
            << "1500" << "1800" << "INVALID Initial Reading! It should be > Last Reading" << "1|||" << -1;
        QTest::newRow("nothing typed") << "" << "" << "INVALID Initial Reading! It should be > 0" << "1|||" << -1;
    }
    void save()
    {
        QFETCH(QString, initial);
        QFETCH(QString, last);
        QFETCH(QString, message);
        QFETCH(QString, readings);
        QFETCH(int, quantity);
        Fixture f;
        // -1 marks the quantity as untouched, so a refused save can be told apart from a saved 0.
        f.app->PSIConsumedQuantity = -1;
        Caller c;
        auto d = openReading(f, c);
        d->txtTank->setText(QStringLiteral("7"));
        d->txtInitialReading->setText(initial);
        d->txtLastReading->setText(last);
        // Index 1 of lblExit is Save; index 0 is Exit, as the leaving test uses it.
        d->lblExit_Click(1);
        // The text of the last message shown, or empty when none was shown, is compared with the
        // expected refusal.
        QCOMPARE(f.ui.messages.isEmpty() ? QString() : f.ui.last().text, message);
        if (!message.isEmpty()) {
            QCOMPARE(f.ui.last().title, QStringLiteral("Message"));
            QCOMPARE(f.ui.last().icon, ui::Icon::Critical);
        }
        QCOMPARE(c.readings(), readings);
        QCOMPARE(f.app->PSIConsumedQuantity, quantity);
        // The dialog stays open only after a refusal; a save closes it.
        QCOMPARE(d->isVisible(), !message.isEmpty());
    }

    void leaving_data()
    {
        QTest::addColumn<bool>("exitLabel"); // false: the exit icon
        QTest::addColumn<QString>("readings");
        // Exit rewrites column 11 to "0". The exit icon leaves the caller's "1", and neither
        // writes readings or a quantity.
        QTest::newRow("Exit: no reading row") << true << "0|||";
        QTest::newRow("the exit icon writes nothing") << false << "1|||";
    }
    void leaving()
    {
        QFETCH(bool, exitLabel);
        QFETCH(QString, readings);
        Fixture f;
        Caller c;
        auto d = openReading(f, c);
        // Set after opening, so the 0 checked at the end is the value both ways of leaving must
        // leave alone.
        f.app->PSIConsumedQuantity = 0;
        d->txtTank->setText(QStringLiteral("7"));
        d->txtLastReading->setText(QStringLiteral("1000"));
        if (exitLabel)
            QTest::mouseClick(d->lblExit[0], Qt::LeftButton);
        else
            QTest::mouseClick(d->imgLegend, Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(c.readings(), readings);
        QCOMPARE(f.app->PSIConsumedQuantity, 0);
    }

    void enterInTheReadings()
    {
        Fixture f;
        Caller c;
        auto d = openReading(f, c);
        // Tank 44 has no earlier use, so the initial reading stays editable after the lookup.
        d->txtTank->setText(QStringLiteral("44"));
        QTest::keyClick(d->txtTank, Qt::Key_Return);
        d->txtInitialReading->setText(QStringLiteral("400"));
        d->txtLastReading->setText(QStringLiteral("900"));
        // 400 is below the typed last reading of 900, so Enter refuses it and selects the whole
        // text.
        QTest::keyClick(d->txtInitialReading, Qt::Key_Return);
        QCOMPARE(f.ui.last().text, QStringLiteral("INVALID Initial Reading! It should be > Last Reading"));
        QCOMPARE(d->txtInitialReading->selectedText(), QStringLiteral("400"));
        d->txtInitialReading->setText(QStringLiteral("1800"));
        QTest::keyClick(d->txtInitialReading, Qt::Key_Return);
        // Once the initial reading is accepted, Enter moves focus to the last reading.
        QCOMPARE(QApplication::focusWidget(), d->txtLastReading);
        d->txtLastReading->setText(QStringLiteral("1500"));
        QTest::keyClick(d->txtLastReading, Qt::Key_Return);
        QCOMPARE(d->lblConsumed->text(), QStringLiteral("300"));
        // Only the first refusal produced a message; the accepted Enters show the consumed
        // quantity in the label instead.
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(d->isVisible());
    }

    // A reading refused at Enter is selected whole, whatever the reason: the reading typed next
    // replaces it and is the one checked.
    void refusedReadingIsReplacedByTheNextKeys_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("retyped");
        QTest::addColumn<QString>("consumed");
        QTest::newRow("initial reading 0") << "initial" << "0" << "INVALID Initial Reading! It should be > 0" << "1800"
                                           << "300";
        QTest::newRow("initial reading below the last")
            << "initial" << "400" << "INVALID Initial Reading! It should be > Last Reading" << "1800" << "300";
        QTest::newRow("last reading above the initial")
            << "last" << "2000" << "INVALID Last Reading! It should be <= Initial Reading" << "1500" << "300";
    }
    void refusedReadingIsReplacedByTheNextKeys()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, retyped);
        QFETCH(QString, consumed);
        Fixture f;
        Caller c;
        auto d = openReading(f, c);
        // Typed key by key here rather than set, so the keys pass the tank box's filter and Enter
        // performs the lookup.
        QTest::keyClicks(d->txtTank, QStringLiteral("44"));
        QTest::keyClick(d->txtTank, Qt::Key_Return);
        QLineEdit *reading = box == QLatin1String("initial") ? d->txtInitialReading : d->txtLastReading;
        // For the last-reading row, the initial reading of 1800 is accepted by Enter first.
        // Otherwise a last reading of 1500 is typed without Enter, and the initial check compares
        // against it.
        if (box == QLatin1String("last")) {
            QTest::keyClicks(d->txtInitialReading, QStringLiteral("1800"));
            QTest::keyClick(d->txtInitialReading, Qt::Key_Return);
        } else {
            QTest::keyClicks(d->txtLastReading, QStringLiteral("1500"));
        }
        QTest::keyClicks(reading, typed);
        QTest::keyClick(reading, Qt::Key_Return);
        QCOMPARE(f.ui.texts(), QStringList{message});
        QCOMPARE(QApplication::focusWidget(), reading);
        // The whole refused text is selected, so the next keys replace it instead of being
        // appended.
        QCOMPARE(reading->selectedText(), typed);
        QTest::keyClicks(reading, retyped);
        QCOMPARE(reading->text(), retyped);
        QTest::keyClick(box == QLatin1String("initial") ? d->txtInitialReading : d->txtLastReading, Qt::Key_Return);
        // After the initial reading is corrected, one more Enter in the last-reading box computes
        // 1800 minus 1500, giving 300.
        if (box == QLatin1String("initial"))
            QTest::keyClick(d->txtLastReading, Qt::Key_Return);
        QCOMPARE(d->lblConsumed->text(), consumed);
        // Still only the single refusal message, so the corrected reading passed both checks.
        QCOMPARE(f.ui.messages.size(), 1);
    }

    void keys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("digits, point and slash") << "12.5/3" << "12.5/3";
        // Only digits, the point and the slash get into the tank box; other characters are dropped
        // as they are typed.
        QTest::newRow("minus, comma, letter and apostrophe dropped") << "-1,2a'3" << "123";
        // The box holds nine characters; the tenth and eleventh keys are lost.
        QTest::newRow("at most nine characters") << "12345678901" << "123456789";
    }
    void keys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        Fixture f;
        Caller c;
        auto d = openReading(f, c);
        QTest::keyClicks(d->txtTank, typed);
        QCOMPARE(d->txtTank->text(), text);
    }

    void shownForTheCallersRow()
    {
        Fixture f;
        Caller c;
        auto d = openReading(f, c);
        // Both labels show the caller's text with a leading space.
        QCOMPARE(d->lblCode->text(), QStringLiteral(" OX001"));
        QCOMPARE(d->lblDescription->text(), QStringLiteral(" OXYGEN PER 100 PSI"));
        QCOMPARE(d->windowTitle(), QStringLiteral("PSI READING"));
        QCOMPARE(QApplication::focusWidget(), d->txtTank);
        QCOMPARE(d->imgLegend->toolTip(), QStringLiteral("Exit"));
    }

    void price_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("consumed");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("dropped");
        // With price 40, type 1 charges per unit: 250 times 40 gives 10000.
        QTest::newRow("type 1: per unit") << 1 << 250 << "250" << "10000" << false;
        QTest::newRow("type 1, 60") << 1 << 60 << "60" << "2400" << false;
        // Nothing consumed is charged as quantity "1", so the amount is the single price of 40.
        QTest::newRow("type 1, none saved") << 1 << 0 << "1" << "40" << false;
        // Type 2 charges per hundred: 250 is 2.5 hundreds, times 40 gives 100, while 60 is still
        // charged one unit of 40.
        QTest::newRow("per hundred") << 2 << 250 << "250" << "100" << false;
        QTest::newRow("below a hundred: one unit") << 2 << 60 << "60" << "40" << false;
        // Type 0 with nothing consumed still charges one unit of 40, and it is the only row that
        // reports the reading as dropped.
        QTest::newRow("per hundred, none saved") << 0 << 0 << "1" << "40" << true;
        QTest::newRow("beyond 16 bits") << 1 << 100000 << "100000" << "4000000" << false;
    }
    void price()
    {
        QFETCH(int, type);
        QFETCH(int, consumed);
        QFETCH(QString, quantity);
        QFETCH(QString, amount);
        QFETCH(bool, dropped);
        // OxygenQuantity turns 0 into "1" and leaves other quantities as their digits; PriceOxygen
        // is then given that text.
        QCOMPARE(assessments::OxygenQuantity(consumed), quantity);
        const assessments::OxygenPrice p = assessments::PriceOxygen(type, consumed, quantity, QStringLiteral("40"));
        QCOMPARE(p.amount, amount);
        QCOMPARE(p.readingDropped, dropped);
    }

    void noPriceToMultiply()
    {
        // An empty price cannot be multiplied, and PriceOxygen reports it with
        // std::invalid_argument.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, assessments::PriceOxygen(2, 0, QStringLiteral("1"), QString()));
    }
};

// QTEST_MAIN builds the QApplication the dialogs need and runs every slot. The .moc include is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestPsiReading)
#include "tst_psi_reading.moc"
