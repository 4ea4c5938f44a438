// The keyboard of the program's dialogs, shown through the program's Ui service: the focus
// starts where the user types, Enter on a button presses it (OK accepts), Escape cancels where
// the dialog may be left at all.

#include "assessments/PsiReadingDialog.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "chart/discharge/frmDischargeNotice.h"
#include "chart/precautions/frmPrecautions.h"
#include "chart/requests/OtherDepartments.h"
#include "receivables/SamplePrompt.h"
#include "receivables/frmChargeSlipVerification.h"
#include "receivables/frmSearchRecievable.h"
#include "registration/frmListERAdmission.h"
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
#include "ui/Ui.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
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
    };
    return m;
}

QString nameOf(const QWidget *w) { return w ? w->objectName() : QStringLiteral("<none>"); }

// Shows the dialog modally through the program's Ui service and runs `keys` once it is up; the
// dialog's result, or -1 when it was still open afterwards (then closed by the test).
int playModal(QDialog &dialog, const std::function<void()> &keys)
{
    bool stillOpen = false;
    QTimer::singleShot(0, &dialog, [&] {
        // Up, active, its focus placed.
        QTest::qWaitFor([&] {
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
            d.reject();
        });
        r.chart->findChild<chart::OtherDepartments *>()->cmdLabMore_Click();
        QCOMPARE(r.f.ui.dialogsShown, QStringList{QStringLiteral("frmRequest")});
        QCOMPARE(focused, QStringLiteral("txtEntry"));
        QCOMPARE(typed, QStringLiteral("L0"));
    }
};

QTEST_MAIN(TestDialogKeys)
#include "tst_dialog_keys.moc"
