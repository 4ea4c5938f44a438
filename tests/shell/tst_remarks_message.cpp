// The send-request prompt and the remarks list, driven offscreen.
#include "shell/frmCMRemarks.h"
#include "shell/frmMessage.h"
#include "shell/frmTransaction_UserValidation.h"
#include "support/Fixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace testing_support;

namespace {

// Looks up a descendant of w by type and object name. When none exists it calls qFatal, which ends
// the whole run rather than failing one row, so callers can use the pointer without a null check.
template <class T>
T *child(QWidget &w, const char *name)
{
    T *c = w.findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// This is the prompt text expected whenever no other text was set. Both the Ask path and a fresh
// frmMessage built after a warning must show it word for word.
const QString kDesignText = QStringLiteral("The request entered were not yet sent to the departments!\n"
                                           "Press Yes Button to send the request now\n"
                                           "Press No Button to cancel the request.");

} // namespace

class TestRemarksMessage : public QObject {
    Q_OBJECT
private slots:
    // Each row seeds SendRequestAnswer with the opposite of the expected answer. A stale value
    // therefore fails the final comparison. NO, the close box and Escape must all count as no.
    void sendRequestAnswer_data()
    {
        QTest::addColumn<bool>("before");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("answer");
        QTest::newRow("YES") << false << "yes" << true;
        QTest::newRow("NO after an earlier YES") << true << "no" << false;
        QTest::newRow("close box after an earlier YES") << true << "close" << false;
        QTest::newRow("Esc after an earlier YES") << true << "esc" << false;
    }
    // Ask must return the same answer it stores in SendRequestAnswer, however the dialog was left.
    void sendRequestAnswer()
    {
        QFETCH(bool, before);
        QFETCH(QString, action);
        QFETCH(bool, answer);
        Fixture f;
        f.app->SendRequestAnswer = before;
        // The handler first checks the layout: the title, the message, a visible first button and
        // a second button labelled NO. It then leaves the dialog by the row's action. Every action
        // must end with the dialog hidden.
        f.ui.onDialog(QStringLiteral("frmMessage"), [&](QDialog &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("IMPORTANT MESSAGE"));
            QCOMPARE(child<QLabel>(d, "lblMessage")->text(), kDesignText);
            QVERIFY(child<QPushButton>(d, "cmdOption(0)")->isVisible());
            QCOMPARE(child<QPushButton>(d, "cmdOption(1)")->text(), QStringLiteral("NO"));
            if (action == QLatin1String("yes"))
                child<QPushButton>(d, "cmdOption(0)")->click();
            else if (action == QLatin1String("no"))
                child<QPushButton>(d, "cmdOption(1)")->click();
            else if (action == QLatin1String("close"))
                d.close();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        });
        // The handler is registered before Ask, so it is the handler that answers the dialog Ask
        // opens.
        QCOMPARE(shell::frmMessage::Ask(*f.app), answer);
        QCOMPARE(f.app->SendRequestAnswer, answer);
    }

    // A frmMessage relabelled as a warning must not carry its changes into the next frmMessage.
    // The warning hides the first button and names the second OK. A new prompt built afterwards
    // shows the design text and both design buttons again.
    void pharmacyWarningThenDesignAgain()
    {
        Fixture f;
        f.app->SendRequestAnswer = true;
        {
            shell::frmMessage warning(*f.app);
            warning.relabelAsWarning(QStringLiteral("ITEM IS TAGGED AS HIGH ALERT!"));
            f.ui.onDialog(QStringLiteral("frmMessage"), [](QDialog &d) {
                QVERIFY(!child<QPushButton>(d, "cmdOption(0)")->isVisible());
                auto *ok = child<QPushButton>(d, "cmdOption(1)");
                QCOMPARE(ok->text(), QStringLiteral("OK"));
                QCOMPARE(child<QLabel>(d, "lblMessage")->text(), QStringLiteral("ITEM IS TAGGED AS HIGH ALERT!"));
                QCOMPARE(child<QLabel>(d, "lblMessage")->y(), 540 / 15);
                ok->click();
            });
            // Running exec through the app's ui() is what hands the dialog to the handler
            // registered just above.
            f.app->ui().exec(warning);
            // OK on the warning counts as no. That no is stored even though SendRequestAnswer was
            // true before.
            QVERIFY(!warning.answer());
            QCOMPARE(f.app->SendRequestAnswer, false);
        }
        shell::frmMessage prompt(*f.app);
        f.ui.onDialog(QStringLiteral("frmMessage"), [](QDialog &d) {
            QVERIFY(child<QPushButton>(d, "cmdOption(0)")->isVisible());
            QCOMPARE(child<QPushButton>(d, "cmdOption(1)")->text(), QStringLiteral("NO"));
            QCOMPARE(child<QLabel>(d, "lblMessage")->text(), kDesignText);
            child<QPushButton>(d, "cmdOption(0)")->click();
        });
        f.app->ui().exec(prompt);
        QVERIFY(prompt.answer());
        QCOMPARE(f.app->SendRequestAnswer, true);
    }

    // The list must show only remarks in use, sorted by remark text. Down then Return picks the
    // second row. A later exit through picExit rejects the dialog and keeps that earlier pick.
    void remarksListPicksTheRemarkText()
    {
        Fixture f;
        shell::frmCMRemarks list(*f.app);
        // Before any exec nothing is picked, so SelectedRemarks is a null QString.
        QCOMPARE(list.SelectedRemarks(), QString());
        f.ui.onDialog(QStringLiteral("frmCMRemarks"), [](QDialog &d) {
            auto *grid = child<QTableWidget>(d, "mshFlexCMRemarks");
            QStringList remarks;
            for (int r = 0; r < grid->rowCount(); ++r)
                remarks << grid->item(r, 2)->text();
            // Only the remarks in use, by remark text.
            QCOMPARE(remarks, (QStringList{"DUPLICATE CHARGE", "ITEM RETURNED UNUSED", "PATIENT REFUSED THE PROCEDURE",
                                           "PROCEDURE CANCELLED BY DOCTOR", "WRONG ENTRY"}));
            // Column 1 holds the remark code, compared as text so its leading zero counts. Column
            // 2 holds the remark text read above.
            QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("02"));
            // Down from the first row selects the second row, whose text Return then picks.
            QTest::keyClick(grid, Qt::Key_Down);
            QTest::keyClick(grid, Qt::Key_Return);
        });
        QCOMPARE(f.app->ui().exec(list), int(QDialog::Accepted));
        QCOMPARE(list.SelectedRemarks(), QStringLiteral("ITEM RETURNED UNUSED"));

        // The exit picture closes and leaves the last pick.
        f.ui.onDialog(QStringLiteral("frmCMRemarks"), [](QDialog &d) { child<QToolButton>(d, "picExit")->click(); });
        QCOMPARE(f.app->ui().exec(list), int(QDialog::Rejected));
        QCOMPARE(list.SelectedRemarks(), QStringLiteral("ITEM RETURNED UNUSED"));
    }

    // Pick gives the caller the picked remark, or nothing when the list is left without one.
    void remarksPickAnswers()
    {
        // Return without moving picks the first row. The value_or fallback only appears in the
        // result if Pick returned an empty optional.
        Fixture f;
        f.ui.onDialog(QStringLiteral("frmCMRemarks"), [](QDialog &d) {
            QTest::keyClick(child<QTableWidget>(d, "mshFlexCMRemarks"), Qt::Key_Return);
        });
        QCOMPARE(shell::frmCMRemarks::Pick(*f.app).value_or(QStringLiteral("nothing")),
                 QStringLiteral("DUPLICATE CHARGE"));
        f.ui.onDialog(QStringLiteral("frmCMRemarks"), [](QDialog &d) { child<QToolButton>(d, "picExit")->click(); });
        // Leaving by picExit gives an empty optional, so the negation passes.
        QVERIFY(!shell::frmCMRemarks::Pick(*f.app));
    }

    // With no remark in use the grid still keeps one row but is disabled. A double-click on that
    // row neither closes the dialog nor picks anything.
    void remarksListWithoutRemarks()
    {
        Fixture f;
        // Setting every Status to 0 leaves no remark in use for the list to show.
        f.db().execute(QStringLiteral("UPDATE STATION..tbCMRemarks SET Status = 0"));
        shell::frmCMRemarks list(*f.app);
        f.ui.onDialog(QStringLiteral("frmCMRemarks"), [](QDialog &d) {
            auto *grid = child<QTableWidget>(d, "mshFlexCMRemarks");
            QCOMPARE(grid->rowCount(), 1);
            QVERIFY(!grid->isEnabled());
            // The signal is emitted directly because a disabled grid takes no mouse input. The
            // dialog must stay visible afterwards.
            emit grid->cellDoubleClicked(0, 2);
            QVERIFY(d.isVisible());
            d.reject();
        });
        f.app->ui().exec(list);
        QCOMPARE(list.SelectedRemarks(), QString());
    }

    // The rows cover a blank reason, which takes the remark, and a picked remark whose surrounding
    // blanks are trimmed. They also cover a remark already found inside the reason, which leaves
    // the reason as it is, and an empty pick.
    void appendRemark_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("result");
        QTest::newRow("blank reason takes the remark") << "  " << "WRONG ENTRY" << "WRONG ENTRY";
        // Example: "RETURNED BY WARD" plus " WRONG ENTRY " is trimmed and joined with comma and
        // space, giving "RETURNED BY WARD, WRONG ENTRY".
        QTest::newRow("appended after a comma") << "RETURNED BY WARD" << " WRONG ENTRY " << "RETURNED BY WARD, WRONG ENTRY";
        QTest::newRow("already in the reason") << "WRONG ENTRY ON 12/14" << "WRONG ENTRY" << "WRONG ENTRY ON 12/14";
        QTest::newRow("nothing picked") << "RETURNED" << "" << "RETURNED";
    }
    void appendRemark()
    {
        QFETCH(QString, reason);
        QFETCH(QString, picked);
        QFETCH(QString, result);
        QCOMPARE(shell::AppendRemark(reason, picked), result);
    }

    // In the user validation dialog set by setPostOrCancel(1), the remarks search button stays
    // hidden while the reason box shows. Its click handler still works when triggered in code.
    void remarksSearchButtonOfTheReasonIsNeverShown()
    {
        Fixture f;
        shell::frmTransaction_UserValidation d(*f.app);
        d.setPostOrCancel(1);
        d.show();
        auto *button = child<QPushButton>(d, "cmdSearchRemarks");
        QCOMPARE(button->toolTip(), QStringLiteral("Search CM Remarks"));
        QVERIFY(!button->isVisible());
        auto *reason = child<QPlainTextEdit>(d, "txtRemarks");
        QVERIFY(reason->isVisible());
        // Were it pressed, the picked remark would join the reason.
        QTest::keyClicks(reason, QStringLiteral("RETURNED"));
        f.ui.onDialog(QStringLiteral("frmCMRemarks"), [](QDialog &list) {
            QTest::keyClick(child<QTableWidget>(list, "mshFlexCMRemarks"), Qt::Key_Return);
        });
        // click() runs on a hidden button as well. The list handler registered above picks the
        // first remark with Return.
        button->click();
        // The typed reason and the picked remark are joined by a comma and a space.
        QCOMPARE(reason->toPlainText(), QStringLiteral("RETURNED, DUPLICATE CHARGE"));
        d.reject();
    }
};

QTEST_MAIN(TestRemarksMessage)
#include "tst_remarks_message.moc"
