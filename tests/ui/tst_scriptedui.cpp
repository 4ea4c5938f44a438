/*
 * Tests ScriptedUi through the ui::Ui interface it implements. Each message call is recorded in
 * messages and answered from a queue that answer() fills; a queued answer waits for the first box
 * that offers it, and a box with no usable answer gets its first button. Dialogs given to exec are
 * driven by a script registered with onDialog, looked up by object name before class name. A
 * dialog is rejected when its script leaves it open or when it has no script, and dialogsShown
 * records the name of each dialog shown. frmAsk is the small dialog the dialog tests drive.
 */
#include "support/ScriptedUi.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace testing_support;

// A small dialog as the windows have them: a box and an OK button that accepts only with text.
class frmAsk : public QDialog {
    Q_OBJECT
public:
    // Object names are set so that scripts can find the box and button with findChild, since the
    // dialog is reached only through QDialog&.
    frmAsk()
    {
        auto *l = new QVBoxLayout(this);
        txtValue->setObjectName("txtValue");
        cmdOK->setObjectName("cmdOK");
        l->addWidget(txtValue);
        l->addWidget(cmdOK);
        // With an empty box the click does nothing and the dialog stays open;
        // dialogLeftOpenIsRejected relies on this.
        connect(cmdOK, &QPushButton::clicked, this, [this] {
            if (!txtValue->text().isEmpty())
                accept();
        });
    }
    // These default member initializers run before the constructor body, so both widgets exist,
    // parented to the dialog, when the body lays them out.
    QLineEdit *txtValue = new QLineEdit(this);
    QPushButton *cmdOK = new QPushButton("OK", this);
};

class TestScriptedUi : public QObject {
    Q_OBJECT
private slots:
    // Queued answers are consumed in the order given, and the answers member is emptied as they
    // are used.
    void answersFromQueueInOrderThenDefault()
    {
        ScriptedUi ui;
        ui::Ui &service = ui; // as the windows see it
        ui.answer(ui::Answer::No);
        ui.answer(ui::Answer::Cancel);
        QCOMPARE(service.message("one", ui::Buttons::YesNo), ui::Answer::No);
        QCOMPARE(service.message("two", ui::Buttons::YesNoCancel), ui::Answer::Cancel);
        // With the queue empty, the answer is the box's first button, Yes for YesNo.
        QCOMPARE(service.message("three", ui::Buttons::YesNo), ui::Answer::Yes); // queue empty: first button
        QCOMPARE(ui.texts(), QStringList({"one", "two", "three"}));
        QVERIFY(ui.answers.isEmpty());
    }

    // An answer a box cannot give is kept for the next box that can.
    void answerWaitsForABoxThatOffersIt()
    {
        // The queued No is kept past the OK and OKCancel boxes, which both return their first
        // button, OK, and is used by the YesNo box. Cancel then waits past AbortRetryIgnore, which
        // gives Abort, until RetryCancel takes it.
        ScriptedUi ui;
        ui::Ui &service = ui;
        ui.answer(ui::Answer::No);
        QCOMPARE(service.message("Saved."), ui::Answer::OK);
        QCOMPARE(service.message("Cancel the entry?", ui::Buttons::OKCancel), ui::Answer::OK);
        QCOMPARE(service.message("Do you want to exit?", ui::Buttons::YesNo), ui::Answer::No);
        QVERIFY(ui.answers.isEmpty());
        ui.answer(ui::Answer::Cancel);
        QCOMPARE(service.message("Retry?", ui::Buttons::AbortRetryIgnore), ui::Answer::Abort);
        QCOMPARE(service.message("Try again?", ui::Buttons::RetryCancel), ui::Answer::Cancel);
    }

    void defaultAnswerIsTheFirstButton_data()
    {
        QTest::addColumn<ui::Buttons>("buttons");
        QTest::addColumn<ui::Answer>("answer");
        QTest::newRow("OK") << ui::Buttons::OK << ui::Answer::OK;
        QTest::newRow("OKCancel") << ui::Buttons::OKCancel << ui::Answer::OK;
        QTest::newRow("YesNo") << ui::Buttons::YesNo << ui::Answer::Yes;
        QTest::newRow("YesNoCancel") << ui::Buttons::YesNoCancel << ui::Answer::Yes;
        QTest::newRow("RetryCancel") << ui::Buttons::RetryCancel << ui::Answer::Retry;
        QTest::newRow("AbortRetryIgnore") << ui::Buttons::AbortRetryIgnore << ui::Answer::Abort;
    }
    // last() is the most recently recorded message, so its buttons show what the box offered.
    void defaultAnswerIsTheFirstButton()
    {
        QFETCH(ui::Buttons, buttons);
        QFETCH(ui::Answer, answer);
        ScriptedUi ui;
        ui::Ui &service = ui;
        QCOMPARE(service.message("x", buttons), answer);
        QCOMPARE(ui.last().buttons, buttons);
    }

    void recordsTitleIconAndText_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        // A null title is recorded as programTitle(), while a single blank is non-null and is kept
        // as given.
        QTest::newRow("no title: the program's") << QString() << ui::programTitle();
        QTest::newRow("own title") << "Notification" << "Notification";
        QTest::newRow("blank title is a title") << " " << " ";
    }
    void recordsTitleIconAndText()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        ScriptedUi ui;
        ui.message("No Records Found!", ui::Buttons::OK, ui::Icon::Information, title);
        QCOMPARE(ui.messages.size(), 1);
        QCOMPARE(ui.last().text, QString("No Records Found!"));
        QCOMPARE(ui.last().title, shown);
        QCOMPARE(ui.last().icon, ui::Icon::Information);
    }

    void shorthandsGoThroughMessage()
    {
        // The shorthands record through message with their own icons; askYesNo is true only for
        // Yes. The second askYesNo finds the queue empty and gets the default Yes, and clear()
        // empties messages.
        ScriptedUi ui;
        ui.answer(ui::Answer::No);
        ui.info("i");
        QVERIFY(!ui.askYesNo("Do you want to exit?", "Message")); // takes the queued No
        QVERIFY(ui.askYesNo("again?"));
        ui.warning("w", "Warning");
        ui.critical("c");
        QCOMPARE(ui.texts(), QStringList({"i", "Do you want to exit?", "again?", "w", "c"}));
        QCOMPARE(ui.messages[0].icon, ui::Icon::Information);
        QCOMPARE(ui.messages[1].icon, ui::Icon::Question);
        QCOMPARE(ui.messages[1].buttons, ui::Buttons::YesNo);
        QCOMPARE(ui.messages[1].title, QString("Message"));
        QCOMPARE(ui.messages[3].icon, ui::Icon::Exclamation);
        QCOMPARE(ui.messages[4].icon, ui::Icon::Critical);
        QCOMPARE(ui.messages[4].title, ui::programTitle());
        ui.clear();
        QVERIFY(ui.messages.isEmpty());
    }

    void dialogScriptDrivesTheDialog()
    {
        ScriptedUi ui;
        bool visible = false;
        // The script runs while the dialog is shown, which is why visible is true. The click
        // accepts because the box now has text.
        ui.onDialog("frmAsk", [&](QDialog &d) {
            visible = d.isVisible();
            auto *box = d.findChild<QLineEdit *>("txtValue");
            QTest::keyClicks(box, "12345");
            QTest::mouseClick(d.findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
        });
        frmAsk dlg;
        QCOMPARE(ui.exec(dlg), int(QDialog::Accepted));
        QVERIFY(visible);
        QVERIFY(!dlg.isVisible());
        // exec hides the dialog afterwards but leaves its widgets as the script set them, so the
        // caller can still read the value.
        QCOMPARE(dlg.txtValue->text(), QString("12345")); // the caller reads the answer afterwards
        QCOMPARE(ui.dialogsShown, QStringList{"frmAsk"});
    }

    // The dialog refuses OK with an empty box, and the script leaves it open: rejected.
    void dialogLeftOpenIsRejected()
    {
        ScriptedUi ui;
        // The click on an empty box does nothing, so the script returns with the dialog still
        // open, and exec reports Rejected.
        ui.onDialog("frmAsk", [](QDialog &d) { QTest::mouseClick(d.findChild<QPushButton *>("cmdOK"), Qt::LeftButton); });
        frmAsk dlg;
        QCOMPARE(ui.exec(dlg), int(QDialog::Rejected));
        QVERIFY(!dlg.isVisible());
    }

    void scriptByObjectNameComesFirst()
    {
        // The dialog named askAmount runs the object-name script even though its class also has a
        // script. The unnamed one falls back to the class script.
        ScriptedUi ui;
        QString played;
        ui.onDialog("frmAsk", [&](QDialog &d) { played = "class"; d.reject(); });
        ui.onDialog("askAmount", [&](QDialog &d) { played = "object"; d.accept(); });
        frmAsk named;
        named.setObjectName("askAmount");
        QCOMPARE(ui.exec(named), int(QDialog::Accepted));
        QCOMPARE(played, QString("object"));
        frmAsk plain;
        QCOMPARE(ui.exec(plain), int(QDialog::Rejected));
        QCOMPARE(played, QString("class"));
    }

    void dialogWithoutScriptIsRejected()
    {
        ScriptedUi ui;
        frmAsk dlg;
        // ignoreMessage expects this exact warning; if it is not logged, the test fails.
        QTest::ignoreMessage(QtWarningMsg, "ScriptedUi: no script for dialog frmAsk; rejecting it");
        QCOMPARE(ui.exec(dlg), int(QDialog::Rejected));
        QCOMPARE(ui.dialogsShown, QStringList{"frmAsk"});
    }

    // A dialog shown twice starts each showing undecided.
    void eachShowingStartsUndecided()
    {
        ScriptedUi ui;
        int runs = 0;
        // Only the first run decides. The second showing ends Rejected, so an earlier Accepted
        // result does not carry over.
        ui.onDialog("frmAsk", [&](QDialog &d) {
            if (++runs == 1)
                d.accept();
        });
        frmAsk dlg;
        QCOMPARE(ui.exec(dlg), int(QDialog::Accepted));
        QCOMPARE(ui.exec(dlg), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestScriptedUi)
#include "tst_scriptedui.moc"
