// The keyboard of the program's dialogs, shown through the program's Ui service: the focus
// starts where the user types, Enter on a button presses it (OK accepts), Escape cancels where
// the dialog may be left at all; after a message the window that showed it has the keys again.

#include "assessments/AssessmentList.h"
#include "assessments/AssessmentWindowTestSupport.h"
#include "assessments/PsiReadingDialog.h"
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "chart/discharge/frmDischargeNotice.h"
#include "chart/precautions/frmPrecautions.h"
#include "chart/requests/OtherDepartments.h"
#include "receivables/SamplePrompt.h"
#include "receivables/frmChargeSlipVerification.h"
#include "receivables/frmSearchRecievable.h"
#include "registration/frmListERAdmission.h"
#include "requests/frmRemarks.h"
#include "results/frmPatientIndex.h"
#include "shell/frmAccessCode.h"
#include "shell/frmMessage.h"
#include "shell/frmNewAccessCode.h"
#include "shell/frmReport.h"
#include "shell/frmRequestingDoctor.h"
#include "shell/frmSearchCodes.h"
#include "shell/frmStaff.h"
#include "shell/frmSupervisorAccessCode.h"
#include "shell/frmTransaction_UserValidation.h"
#include "support/ChartRoads.h"
#include "support/EntryDriver.h"
#include "support/RealBoxes.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace testing_support;

namespace {

using Maker = std::function<std::unique_ptr<QDialog>(shell::AppState &)>;

// Each dialog as its caller sets it up.
const std::map<QString, Maker> &makers()
{
    static const std::map<QString, Maker> m = {
        {"requesting doctor", [](shell::AppState &a) { return std::make_unique<shell::frmRequestingDoctor>(a); }},
        {"approval", [](shell::AppState &a) { return std::make_unique<shell::frmTransaction_UserValidation>(a); }},
        {"approval of a cancellation",
         [](shell::AppState &a) {
             auto d = std::make_unique<shell::frmTransaction_UserValidation>(a);
             d->setPostOrCancel(1);
             return d;
         }},
        {"supervisor sign-in", [](shell::AppState &a) { return std::make_unique<shell::frmSupervisorAccessCode>(a); }},
        {"send-request prompt", [](shell::AppState &a) { return std::make_unique<shell::frmMessage>(a); }},
        {"high-alert warning",
         [](shell::AppState &a) {
             auto d = std::make_unique<shell::frmMessage>(a);
             d->relabelAsWarning(QStringLiteral("ITEM IS TAGGED AS HIGH ALERT!"));
             return d;
         }},
        {"report dates", [](shell::AppState &a) { return std::make_unique<shell::frmReport>(a); }},
        {"code picker", [](shell::AppState &a) { return std::make_unique<shell::frmSearchCodes>(a); }},
        {"staff picker", [](shell::AppState &a) { return std::make_unique<shell::frmStaff>(a); }},
        {"access code", [](shell::AppState &a) { return std::make_unique<shell::frmAccessCode>(a); }},
        {"new access code", [](shell::AppState &a) { return std::make_unique<shell::frmNewAccessCode>(a); }},
        {"receivable patient search",
         [](shell::AppState &a) { return std::make_unique<receivables::frmSearchRecievable>(a); }},
        {"charge slip number",
         [](shell::AppState &a) { return std::make_unique<receivables::frmChargeSlipVerification>(a); }},
        {"specimen prompt", [](shell::AppState &a) { return std::make_unique<receivables::frmSpecimenEntry>(a); }},
        {"oxygen reading", [](shell::AppState &a) { return std::make_unique<assessments::frmPSIReading>(a); }},
        {"clinical remarks",
         [](shell::AppState &a) { return std::make_unique<assessments::frmClinicalAssessmentRemarks>(a); }},
        {"result search", [](shell::AppState &a) { return std::make_unique<results::frmPatientIndex>(a); }},
        {"admission requests", [](shell::AppState &a) { return std::make_unique<registration::frmListERAdmission>(a); }},
        {"discharge notices", [](shell::AppState &a) { return std::make_unique<chart::frmDischargeNotice>(a); }},
        {"precautions",
         [](shell::AppState &a) { return std::make_unique<chart::frmPrecautions>(a, QStringLiteral("2026-001201")); }},
        {"remarks entry",
         [](shell::AppState &a) {
             return std::make_unique<requests::frmRemarks>(a, QStringLiteral("2026-001201"),
                                                           chart::RemarksRequest{QStringLiteral("XR"), QString(), true});
         }},
    };
    return m;
}

QString nameOf(const QWidget *w) { return w ? w->objectName() : QStringLiteral("<none>"); }

// Keys as the window system delivers them: to the window that has the keyboard, then to its
// control with the focus.
void typeIntoScreen(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
}
void keyIntoScreen(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
}
// Tab until the control has the focus; false when Tab never reaches it.
bool tabTo(const QString &name)
{
    for (int i = 0; i < 30 && nameOf(QApplication::focusWidget()) != name; ++i)
        keyIntoScreen(Qt::Key_Tab);
    return nameOf(QApplication::focusWidget()) == name;
}

// Shows the dialog modally through the program's Ui service and runs `keys` once it is up; the
// dialog's result, or -1 when it was still open afterwards (then closed by the test).
int playModal(QDialog &dialog, const std::function<void()> &keys)
{
    bool stillOpen = false;
    QTimer::singleShot(0, &dialog, [&] {
        // Up, active, its focus placed.
        (void)QTest::qWaitFor([&] {
            QWidget *focus = QApplication::focusWidget();
            return QApplication::activeModalWidget() == &dialog && focus && (focus == &dialog || dialog.isAncestorOf(focus));
        });
        keys();
        QTest::qWait(0);
        if (dialog.isVisible()) {
            stillOpen = true;
            dialog.done(QDialog::Rejected);
        }
    });
    ui::QtUi service;
    const int result = service.exec(dialog);
    return stillOpen ? -1 : result;
}

} // namespace

class TestDialogKeys : public QObject {
    Q_OBJECT
private slots:
    void keys_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("start");   // where the focus is when it shows
        QTest::addColumn<QString>("button");  // a button Enter presses when it has the focus
        QTest::addColumn<bool>("escCloses");  // false: a dialog that may not be left so
        auto row = [](const char *dialog, const char *start, const char *button, bool escCloses) {
            QTest::newRow(dialog) << QString::fromLatin1(dialog) << QString::fromLatin1(start)
                                  << QString::fromLatin1(button) << escCloses;
        };
        row("requesting doctor", "txtRequestingDoctor(1)", "cmdOption", false); // left through OK only
        row("approval", "txtUserID", "cmdCancel", true);
        row("approval of a cancellation", "txtUserID", "cmdCancel", true);
        row("supervisor sign-in", "txtUserID", "cmdOption(1)", true);
        row("send-request prompt", "cmdOption(0)", "cmdOption(1)", true);
        row("high-alert warning", "cmdOption(1)", "cmdOption(1)", true);
        row("report dates", "dtpFrom", "cmdOption_1", true);
        row("code picker", "txtSearchStr", "cmdCancel", true);
        row("staff picker", "Text1", "cmdExit", true);
        row("access code", "txtAccessCode", "", true);
        row("new access code", "txtNewCode", "", true);
        row("receivable patient search", "txtSearch(0)", "Command2", true);
        row("charge slip number", "txtChargeSlip", "", false); // Esc in its box saves, as any key
        row("specimen prompt", "txtSpecimen", "cmdEnter", true);
        row("oxygen reading", "txtTank", "", true);
        row("clinical remarks", "txtRemarks", "cmdOption", true);
        row("result search", "txtSearch0", "", true);
        row("admission requests", "mshflexList", "", true);
        row("discharge notices", "lvwRequest", "", true);
        row("precautions", "txtPrecautions", "", true);
        row("remarks entry", "txtRemarks", "Command1", false); // left through Enter only
    }
    void keys()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, start);
        QFETCH(QString, button);
        QFETCH(bool, escCloses);
        Fixture f;
        loadEntryComponents(f);
        f.app->AttendingDoctor = QStringLiteral("1001");
        const Maker &make = makers().at(dialog);

        // The focus where the user types; Escape there.
        std::unique_ptr<QDialog> d = make(*f.app);
        QString focused;
        const int afterEsc = playModal(*d, [&] {
            focused = nameOf(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d.get(), Qt::Key_Escape);
        });
        QCOMPARE(focused, start);
        QCOMPARE(afterEsc == int(QDialog::Rejected), escCloses);
        QCOMPARE(afterEsc == -1, !escCloses);

        // Enter on a button presses it.
        if (button.isEmpty())
            return;
        d = make(*f.app);
        int pressed = 0;
        playModal(*d, [&] {
            auto *b = d->findChild<QPushButton *>(button);
            QVERIFY(b);
            connect(b, &QPushButton::clicked, b, [&pressed] { ++pressed; });
            b->setFocus();
            QTest::keyClick(b, Qt::Key_Return);
        });
        QCOMPARE(pressed, 1);
    }

    // The requesting-doctor prompt, asked at every save: a code typed, Enter moves to OK, Enter
    // on OK accepts with the doctor.
    void requestingDoctorEnterEnterAccepts()
    {
        Fixture f;
        loadEntryComponents(f);
        f.app->AttendingDoctor = QStringLiteral("1001");
        shell::frmRequestingDoctor d(*f.app);
        QString afterFirst;
        const int result = playModal(d, [&] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            afterFirst = nameOf(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(afterFirst, QStringLiteral("cmdOption"));
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(d.doctor().code, QStringLiteral("1001"));
        QCOMPARE(f.ui.texts(), QStringList{});
    }

    // The high-alert warning of pharmacy entry goes with Enter.
    void highAlertWarningGoesWithEnter()
    {
        Fixture f;
        shell::frmMessage d(*f.app);
        d.relabelAsWarning(QStringLiteral("ITEM IS TAGGED AS HIGH ALERT AND REFRIGERATED!"));
        const int result = playModal(d, [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
        QVERIFY(result != -1);
        QVERIFY(!d.answer());
    }

    // The laboratory request entry opens with its editor taking what is typed.
    void requestEntryTypesIntoItsEditor()
    {
        ChartRoads<QWidget> r(chart::frmFinal::ChargingEntry);
        loadEntryComponents(r.f);
        r.chart = chart_testing::openChart(r.f, QStringLiteral("000101"), QStringLiteral("2026-001201"));
        QString focused, typed;
        r.f.ui.onDialog(QStringLiteral("frmRequest"), [&](QDialog &d) {
            QTRY_VERIFY(QApplication::focusWidget());
            focused = nameOf(QApplication::focusWidget());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("l0"));
            typed = d.findChild<QLineEdit *>(QStringLiteral("txtEntry"))->text();
            // Taken back before the window is left: a code left typed would be looked up first.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            d.reject();
        });
        r.chart->findChild<chart::OtherDepartments *>()->cmdLabMore_Click();
        QCOMPARE(r.f.ui.dialogsShown, QStringList{QStringLiteral("frmRequest")});
        QCOMPARE(focused, QStringLiteral("txtEntry"));
        QCOMPARE(typed, QStringLiteral("L0"));
    }

    // Remarks Entry, which every examination requested passes through: what is typed goes into
    // the remarks, and Enter accepts from any control; the remarks keep no line break and stay in
    // sight. A refused Enter leaves the dialog open with the text as typed.
    void remarksEntryTypesAndAccepts_data()
    {
        QTest::addColumn<QString>("department");
        QTest::addColumn<QString>("exam");
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("enterIn");  // the control Enter is pressed in, reached by Tab
        QTest::addColumn<QString>("message");  // "": accepted
        QTest::addColumn<QString>("statFlag");
        QTest::newRow("creatinine, Enter in the remarks") << "LB" << "L010" << "" << "txtRemarks" << "" << "N";
        QTest::newRow("x-ray, Enter in the reason") << "XR" << "" << "" << "txtReason" << "" << "N";
        QTest::newRow("x-ray, Enter on the portable machine") << "XR" << "" << "" << "chkPortable" << "" << "N";
        QTest::newRow("ultrasound, Enter on the morning pick-up") << "US" << "" << "" << "chkAMPickUp" << "" << "N";
        QTest::newRow("MRI, Enter on the chosen option") << "MI" << "" << "" << "Option1(0)" << "" << "N";
        QTest::newRow("MRI, Enter on Enter") << "MI" << "" << "" << "Command1" << "" << "N";
        QTest::newRow("culture, no specimen chosen")
            << "LB" << "L009" << "" << "txtRemarks" << "Please Select Specimen!" << "";
        QTest::newRow("x-ray at a site that wants the reason")
            << "XR" << "" << "ZVN" << "txtRemarks" << "Please Enter Reason Of Procedure" << "N";
    }
    void remarksEntryTypesAndAccepts()
    {
        QFETCH(QString, department);
        QFETCH(QString, exam);
        QFETCH(QString, client);
        QFETCH(QString, enterIn);
        QFETCH(QString, message);
        QFETCH(QString, statFlag);
        Fixture f;
        f.app->ClientName = client;
        requests::frmRemarks d(*f.app, QStringLiteral("2026-001201"),
                               chart::RemarksRequest{department, exam, true});
        const bool reasonAsked = message == QLatin1String("Please Enter Reason Of Procedure");
        QString start, afterMessage;
        bool reached = false;
        const int result = playModal(d, [&] {
            start = nameOf(QApplication::focusWidget());
            typeIntoScreen(QStringLiteral("fasting"));
            reached = tabTo(enterIn);
            keyIntoScreen(Qt::Key_Return);
            afterMessage = nameOf(QApplication::focusWidget());
            if (reasonAsked && d.isVisible()) {
                // The reason typed where the focus went, and Enter again.
                typeIntoScreen(QStringLiteral("chest pain"));
                keyIntoScreen(Qt::Key_Return);
            }
        });
        QCOMPARE(start, QStringLiteral("txtRemarks"));
        QVERIFY2(reached, qPrintable(enterIn));
        QCOMPARE(f.ui.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(d.txtRemarks->toPlainText(), QStringLiteral("FASTING"));
        QCOMPARE(d.txtRemarks->verticalScrollBar()->value(), 0);
        if (reasonAsked)
            QCOMPARE(afterMessage, QStringLiteral("txtReason"));
        const bool accepted = message.isEmpty() || reasonAsked;
        QCOMPARE(result, accepted ? int(QDialog::Accepted) : -1);
        if (accepted) {
            QCOMPARE(d.answers().RequestRemarks, QStringLiteral("FASTING"));
            QCOMPARE(d.answers().RequestReason, reasonAsked ? QStringLiteral("CHEST PAIN") : QString());
            QCOMPARE(d.answers().RequestStatFlag, statFlag);
        }
    }

    // A one-line text box takes no line break from any Enter key.
    void remarksTakeNoLineBreak_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Shift+Enter") << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Enter") << int(Qt::ControlModifier);
    }
    void remarksTakeNoLineBreak()
    {
        QFETCH(int, modifiers);
        Fixture f;
        requests::frmRemarks d(*f.app, QStringLiteral("2026-001201"),
                               chart::RemarksRequest{QStringLiteral("XR"), QString(), true});
        const int result = playModal(d, [&] {
            typeIntoScreen(QStringLiteral("fasting"));
            keyIntoScreen(Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
            typeIntoScreen(QStringLiteral(" am"));
        });
        QCOMPARE(result, -1);
        QCOMPARE(d.txtRemarks->toPlainText(), QStringLiteral("FASTING AM"));
    }

    // After a message the window that showed it is active again and its control has the focus:
    // the box is the program's own (its Ui service, which owns the main window), answered with
    // Enter, and the keys typed next go where the user was.
    void messageGivesTheKeysBack()
    {
        assessment_testing::PatientWindow<assessments::frmAssessmentClinical> t(
            false, {"LB", "XR", "OX"}, {"000104", "2026-001204", "DIZON, TERESITA L.", "61", "F"});
        QMainWindow main;
        main.setObjectName(QStringLiteral("mainWindow"));
        main.show();
        const RealBoxes boxes(t.f.ui, &main);
        t.w->raise();
        t.w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(t.w.get()));
        // The line already given: Revoke refuses it.
        ui::FlexGrid &list = *t.w->mshflexList;
        int given = -1;
        for (int r = 1; r < list.Rows(); ++r)
            if (list.TextMatrix(r, assessments::ListNumber) == QLatin1String("KV991") &&
                list.TextMatrix(r, 7) == QLatin1String("L001"))
                given = r;
        QVERIFY(given > 0);
        list.setRowCol(given, 1);
        t.w->mshflexList_Click();
        t.f.ui.answer(ui::Answer::No); // a revoke question, were one asked, is declined
        QPushButton *revoke = t.w->cmdOption[1];
        revoke->setFocus(Qt::TabFocusReason);
        keyIntoScreen(Qt::Key_Space);
        QCOMPARE(t.f.ui.texts(),
                 QStringList{"Can't revoke this Assessment! It is already been PROCESSED BY the CASHIER."});
        QTRY_COMPARE(nameOf(QApplication::activeWindow()), nameOf(t.w.get()));
        QCOMPARE(QApplication::focusWidget(), revoke);
        // The next key reaches it: the refusal again.
        keyIntoScreen(Qt::Key_Space);
        QCOMPARE(t.f.ui.messages.size(), 2);
    }
};

QTEST_MAIN(TestDialogKeys)
#include "tst_dialog_keys.moc"
