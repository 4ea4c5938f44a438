// The charge slip sequence number dialog: what it shows when it opens, the number it stores
// (the first free one at or above the number typed, tested as it is stored), the keys that save
// at once, Save, Exit and the exit picture, a missing counter row, and the main window's hidden
// "Charge Slip Setting" that opens it.

#include "app/InstallWindows.h"
#include "charging/ChargeSlipNumber.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "db/demo/DemoData.h"
#include "receivables/frmChargeSlipVerification.h"
#include "shell/AppState.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/Fixture.h"
#include "support/SignIn.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include <memory>

using namespace testing_support;
using receivables::frmChargeSlipVerification;

namespace {

struct Dialog {
    Dialog()
    {
        d = std::make_unique<frmChargeSlipVerification>(*f.app);
        d->show();
        f.ui.clear();
    }
    int counter() { return f.db().scalar("SELECT ChargeSlip FROM STATION..tbKVChargeSlip").toInt(); }
    void setCounter(int next) { f.db().execute("UPDATE STATION..tbKVChargeSlip SET ChargeSlip = ?", {next}); }
    void useReference(int n)
    {
        f.db().execute("INSERT INTO INVENTORY..tbInvStockcard (IDNum, RefNum) VALUES ('2026-001201', ?)",
                       {charging::ChargeSlipReference(n)});
    }
    void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

    Fixture f;
    std::unique_ptr<frmChargeSlipVerification> d;
};

} // namespace

class TestChargeSlipSetting : public QObject {
    Q_OBJECT
private slots:
    // Opening shows the counter's number and the department; the station search stays hidden,
    // enabled only for a user of station "ALL".
    void openingState_data()
    {
        QTest::addColumn<QString>("station");
        QTest::addColumn<bool>("searchEnabled");
        QTest::newRow("the department's user") << "KV" << false;
        QTest::newRow("a user of every station") << "ALL" << true;
    }
    void openingState()
    {
        QFETCH(QString, station);
        QFETCH(bool, searchEnabled);
        Fixture f;
        f.app->CurrentUser->PasswordDeptCode = station;
        QVERIFY(f.app->CurrentUser->SignInAs(QString::fromLatin1(db::kDemoAdmin.id)));
        frmChargeSlipVerification d(*f.app);
        d.show();
        QCOMPARE(d.txtChargeSlip->text(), QStringLiteral("1010"));
        QCOMPARE(d.txtChargeSlip->maxLength(), 8);
        QCOMPARE(d.lblStation[0]->text(), QStringLiteral("KV"));
        QCOMPARE(d.lblStation[1]->text(), f.app->DepartmentName);
        QCOMPARE(d.lblheading->text(), QStringLiteral("Charge Slip Sequence Number"));
        QCOMPARE(d.lblExit[1]->text(), QStringLiteral("Save"));
        QCOMPARE(d.lblExit[0]->text(), QStringLiteral("Exit"));
        QCOMPARE(d.imgSearch->isEnabled(), searchEnabled);
        QVERIFY(d.imgSearch->isHidden());
        QVERIFY(f.ui.messages.isEmpty());
    }

    // Save stores the first number at or above the one typed whose reference is free, read as
    // a whole number, shows it back and closes.
    void saveStoresTheFirstFreeNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("used"); // numbers whose references are in use
        QTest::addColumn<int>("stored");
        QTest::newRow("a free number") << "152" << QList<int>{} << 152;
        QTest::newRow("used numbers stepped over") << "152" << QList<int>{152, 153, 155} << 154;
        QTest::newRow("the demo's slips in use") << "1003" << QList<int>{} << 1005;
        QTest::newRow("leading zeros: tested as stored") << "007" << QList<int>{7} << 8;
        QTest::newRow("a slash ends the number") << "12/3" << QList<int>{} << 12;
        QTest::newRow("a decimal point too") << "12.9" << QList<int>{} << 12;
        QTest::newRow("empty") << "" << QList<int>{} << 0;
    }
    void saveStoresTheFirstFreeNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QList<int>, used);
        QFETCH(int, stored);
        Dialog t;
        for (int n : used)
            t.useReference(n);
        t.d->txtChargeSlip->setText(typed);
        t.click(t.d->lblExit[1]);
        QCOMPARE(t.counter(), stored);
        QCOMPARE(t.d->txtChargeSlip->text(), QString::number(stored));
        QCOMPARE(t.f.ui.texts(), QStringList{"Available Charge Slip Number : " + QString::number(stored)});
        QCOMPARE(t.f.ui.last().title, QStringLiteral("Message"));
        QCOMPARE(t.d->result(), int(QDialog::Accepted));
        QVERIFY(!t.d->isVisible());
    }

    // In the number box a letter, a blank, Enter or Escape saves at once and is dropped; the
    // dialog stays open. Digits, "." and "/" are typed; the apostrophe never arrives.
    void keysInTheNumberBox_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<QString>("boxAfter");
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << true << "152";
        QTest::newRow("blank") << int(Qt::Key_Space) << " " << true << "152";
        QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << true << "152";
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b" << true << "152";
        QTest::newRow("digit") << int(Qt::Key_4) << "4" << false << "1524";
        QTest::newRow("slash") << int(Qt::Key_Slash) << "/" << false << "152/";
        QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << "'" << false << "152";
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << false << "15";
    }
    void keysInTheNumberBox()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, saves);
        QFETCH(QString, boxAfter);
        Dialog t;
        t.d->activateWindow();
        t.d->txtChargeSlip->setFocus();
        t.d->txtChargeSlip->setText(QStringLiteral("152"));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(t.d->txtChargeSlip, &press);
        QCOMPARE(t.d->txtChargeSlip->text(), boxAfter);
        QCOMPARE(t.counter(), saves ? 152 : 1010);
        QCOMPARE(t.f.ui.messages.size(), saves ? 1 : 0);
        QVERIFY(t.d->isVisible());
    }

    // Exit and the exit picture close the dialog and write nothing.
    void closingWritesNothing_data()
    {
        QTest::addColumn<bool>("picture");
        QTest::newRow("Exit") << false;
        QTest::newRow("exit picture") << true;
    }
    void closingWritesNothing()
    {
        QFETCH(bool, picture);
        Dialog t;
        t.d->txtChargeSlip->setText(QStringLiteral("152"));
        t.click(picture ? static_cast<QWidget *>(t.d->imgLegend) : t.d->lblExit[0]);
        QVERIFY(!t.d->isVisible());
        QCOMPARE(t.d->result(), int(QDialog::Rejected));
        QCOMPARE(t.counter(), 1010);
        QVERIFY(t.f.ui.messages.isEmpty());
    }

    // Without a counter row the dialog opens with an empty box, and saving says so and ends:
    // nothing written, the dialog open.
    void noCounterRow()
    {
        Fixture f;
        f.db().execute("DELETE FROM STATION..tbKVChargeSlip");
        frmChargeSlipVerification d(*f.app);
        d.show();
        QCOMPARE(d.txtChargeSlip->text(), QString());
        d.txtChargeSlip->setText(QStringLiteral("1003"));
        QTest::mouseClick(d.lblExit[1], Qt::LeftButton);
        QCOMPARE(f.ui.texts(), QStringList{"No chargeslip sequence number set for Station KV."});
        QCOMPARE(f.db().scalar("SELECT COUNT(*) FROM STATION..tbKVChargeSlip").toInt(), 0);
        QVERIFY(d.isVisible());
    }

    // The hidden "Charge Slip Setting": the approval, then the dialog for a user with the right.
    void openedFromTheMainWindow()
    {
        Fixture f;
        shell::mdiCorvaneMenu main(*f.app);
        f.app->MdiArea = main.MdiArea;
        app::installWindows(*f.app, main);
        approveAs(f, QString::fromLatin1(db::kDemoAdmin.id), QString::fromLatin1(db::kDemoAdmin.password));
        QString shown;
        f.ui.onDialog(QStringLiteral("frmChargeSlipVerification"), [&shown](QDialog &d) {
            shown = d.findChild<QLineEdit *>(QStringLiteral("txtChargeSlip"))->text();
            d.reject();
        });
        QVERIFY(!main.mnuChargeSlip->isVisible());
        main.mnuChargeSlip->trigger();
        QCOMPARE(shown, QStringLiteral("1010"));
        QVERIFY(f.ui.messages.isEmpty());
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestChargeSlipSetting test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_charge_slip_setting.moc"
