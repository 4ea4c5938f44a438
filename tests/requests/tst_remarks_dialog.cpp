// The remarks dialog every requested examination passes through, the department check-list
// windows the chart fills, and a tick of the chart's lists through the real dialog.

#include "chart/ChartTestSupport.h"
#include "chart/PickListTestSupport.h"
#include "chart/requests/OrderBasket.h"
#include "chart/requests/PickListLine.h"
#include "chart/requests/RequestHooks.h"
#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"
#include "requests/ExamCheckList.h"
#include "requests/RequestWindows.h"
#include "requests/frmRemarks.h"
#include "shell/ExamLookups.h"
#include "ui/CheckList.h"
#include "support/DateRoads.h"
#include "ui/DateBox.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testing_support;
using namespace picklist_testing;
using requests::frmRemarks;

namespace {

// Admission number of the patient most tests here use.
const QString kIdA = QStringLiteral("2026-001201");

// A laboratory request names its examination and sets the flag. A department request carries only
// the department code with the flag off.
chart::RemarksRequest laboratory(const QString &exam) { return {QStringLiteral("LB"), exam, true}; }
chart::RemarksRequest department(const QString &dept) { return {dept, QString(), false}; }

// Shows the dialog as the program does; the script plays it. The dialog's result.
int play(Fixture &f, frmRemarks &dialog, const std::function<void(frmRemarks &)> &script)
{
    f.ui.onDialog("frmRemarks", [&script](QDialog &d) { script(static_cast<frmRemarks &>(d)); });
    return f.ui.exec(dialog);
}

// Presses Command1, the button the tests use as Enter.
void enter(frmRemarks &d) { QTest::mouseClick(d.Command1, Qt::LeftButton); }

} // namespace

class TestRemarksDialog : public QObject {
    Q_OBJECT
private slots:
    // At set-up a single specimen is chosen for the user (code 1). An examination without a
    // specimen gets code 0 and "None". Several specimens open the list with no code. The specimen
    // button is enabled in each case.
    void laboratorySpecimenAtSetUp_data()
    {
        QTest::addColumn<QString>("exam");
        QTest::addColumn<bool>("listShown");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one specimen: chosen") << "L001" << false << "1" << "WHOLE BLOOD (EDTA)";
        QTest::newRow("none: 0 and None") << "L012" << false << "0" << "None";
        QTest::newRow("several: the list opens, none chosen") << "L009" << true << "" << "";
    }
    void laboratorySpecimenAtSetUp()
    {
        QFETCH(QString, exam);
        QFETCH(bool, listShown);
        QFETCH(QString, code);
        QFETCH(QString, shown);
        Fixture f;
        // The dialog writes the specimen code into the program-wide SpecimenCode as it is built.
        frmRemarks d(*f.app, kIdA, laboratory(exam));
        QCOMPARE(f.app->SpecimenCode, code);
        QCOMPARE(d.lblSpecimen[1]->text(), shown);
        QCOMPARE(!d.Picture1->isHidden(), listShown);
        QVERIFY(d.cmdSpecimen->isEnabled());
    }

    // The first Enter is refused while the list is open. Clicking row 1, column 2 (URINE, code 4)
    // picks it and hides the list, and the second Enter accepts.
    void severalSpecimensWantAPick()
    {
        Fixture f;
        frmRemarks d(*f.app, kIdA, laboratory("L009"));
        const int result = play(f, d, [&f](frmRemarks &d) {
            enter(d);
            QCOMPARE(f.ui.texts(), QStringList{"Please Select Specimen!"});
            QCOMPARE(f.ui.last().title, QString("Message"));
            QCOMPARE(f.ui.last().icon, ui::Icon::Exclamation);
            QVERIFY(d.isVisible());
            QVERIFY(!d.Picture1->isHidden());
            ui::FlexGrid &grid = *d.mshflexSpecimen;
            // Four rows: the header and three specimens for L009.
            QCOMPARE(grid.Rows(), 4);
            QCOMPARE(grid.TextMatrix(0, 2), QString("List of Specimens"));
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(1, 2)).center());
            QVERIFY(d.Picture1->isHidden());
            enter(d);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(f.app->SpecimenCode, QString("4"));
        QCOMPARE(d.answers().SpecimenCode, QString("4"));
        QCOMPARE(d.lblSpecimen[1]->text(), QString("URINE"));
    }

    // Only client ZVN asks for a reason, and only for some departments: CT and US refuse an empty
    // reason, while XR takes blanks as a reason. HS at ZVN and MI at another client need none.
    void reasonOfProcedureAtOneSite_data()
    {
        QTest::addColumn<QString>("client");
        QTest::addColumn<QString>("dept");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("refused");
        QTest::newRow("ZVN, CT, no reason") << "ZVN" << "CT" << "" << true;
        QTest::newRow("ZVN, US, no reason") << "ZVN" << "US" << "" << true;
        QTest::newRow("ZVN, XR, blanks count as a reason") << "ZVN" << "XR" << "  " << false;
        QTest::newRow("ZVN, heart station") << "ZVN" << "HS" << "" << false;
        QTest::newRow("another site, MI") << "ABC" << "MI" << "" << false;
    }
    void reasonOfProcedureAtOneSite()
    {
        QFETCH(QString, client);
        QFETCH(QString, dept);
        QFETCH(QString, reason);
        QFETCH(bool, refused);
        Fixture f;
        f.app->ClientName = client;
        frmRemarks d(*f.app, kIdA, department(dept));
        const int result = play(f, d, [&](frmRemarks &d) {
            d.txtReason->setPlainText(reason);
            enter(d);
            if (refused) {
                QCOMPARE(f.ui.texts(), QStringList{"Please Enter Reason Of Procedure"});
                QCOMPARE(f.ui.last().icon, ui::Icon::Critical);
                QCOMPARE(f.ui.last().title, ui::programTitle());
                QVERIFY(d.isVisible());
            }
        });
        // A refused dialog stays open until the script ends and then returns Rejected.
        QCOMPARE(result, int(refused ? QDialog::Rejected : QDialog::Accepted));
    }

    // The chart patient's own codes are carried and stored on its own admission, whichever
    // patient another chart has loaded into the program-wide values since.
    void enterKeepsTheAnswersAndStoresThePatientsCodes_data()
    {
        // The chart patient's stored transplant and dialysis codes ("" stands for NULL).
        QTest::addColumn<QString>("transplant");
        QTest::addColumn<QString>("dialysis");
        QTest::addColumn<QString>("answered");
        QTest::newRow("transplant, pre-dialysis") << "1" << "1" << "11";
        QTest::newRow("neither") << "0" << "0" << "00";
        QTest::newRow("NULL codes read as none") << "" << "" << "00";
        QTest::newRow("post-dialysis only") << "0" << "2" << "02";
    }
    // The dialog reads the codes from kIdA's own row, not from the program-wide TransplantID and
    // DialysisID, which another chart has set to "12".
    void enterKeepsTheAnswersAndStoresThePatientsCodes()
    {
        QFETCH(QString, transplant);
        QFETCH(QString, dialysis);
        QFETCH(QString, answered);
        Fixture f;
        // An empty code is written as NULL.
        auto stored = [](const QString &code) { return code.isEmpty() ? QVariant() : QVariant(code); };
        f.db().execute("UPDATE PATIENT_DATA..tbPatient2 SET transplantID = ?, dialysisID = ? WHERE IDNum = ?",
                       {stored(transplant), stored(dialysis), kIdA});
        // A second chart loads another patient (transplant, post-dialysis) into the program-wide values.
        shell::ChartCaption other{"Clinical Procedure", "", std::nullopt};
        shell::LoadPatientOtherInfo(*f.app, "2026-001202", other);
        QCOMPARE(f.app->TransplantID + f.app->DialysisID, QString("12"));
        f.app->SpecimenCode = "3"; // the last laboratory examination's
        frmRemarks d(*f.app, kIdA, department("XR"));
        // A non-laboratory department resets the previous laboratory specimen "3" to "0" and
        // disables the specimen controls.
        QCOMPARE(f.app->SpecimenCode, QString("0"));
        QVERIFY(!d.lblSpecimen[1]->isEnabled());
        QVERIFY(!d.cmdSpecimen->isEnabled());
        const int result = play(f, d, [](frmRemarks &d) {
            QVERIFY(d.chkPortable->isVisible());
            d.Option1[1]->click();
            QTest::keyClicks(d.txtRemarks, "fasting 'npo'");
            // 120 characters typed, but the answer keeps 100, uppercased.
            QTest::keyClicks(d.txtReason, QString(120, QLatin1Char('r')));
            d.chkPortable->click();
            enter(d);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        const chart::RemarksAnswers &a = d.answers();
        QCOMPARE(a.RequestStatFlag, QString("Y"));
        // Remarks are uppercased and their quotes removed: "fasting 'npo'" becomes "FASTING NPO".
        QCOMPARE(a.RequestRemarks, QString("FASTING NPO"));
        QCOMPARE(a.RequestReason, QString(100, QLatin1Char('R')));
        QCOMPARE(a.SpecimenCode, QString("0"));
        QVERIFY(a.UsePortableMachine);
        QVERIFY(!a.AMPickUp);
        QCOMPARE(a.TransplantID + a.DialysisID, answered);
        QCOMPARE(f.app->RequestRemarks, a.RequestRemarks);
        // DeptID is empty after an accepted dialog. onlyEnterLeaves shows it kept when the dialog
        // is left without Enter.
        QCOMPARE(d.DeptID, QString());
        // IFNULL shows a NULL code as '-'. The "NULL codes" row therefore reads "00", which shows
        // that zeros were written over the NULLs.
        const QString codes = "SELECT IFNULL(transplantID, '-') || IFNULL(dialysisID, '-') FROM PATIENT_DATA..tbPatient2 "
                              "WHERE IDNum = ?";
        QCOMPARE(f.db().scalar(codes, {kIdA}).toString(), answered);
        // The other patient's record is left as it was.
        QCOMPARE(f.db().scalar(codes, {"2026-001202"}).toString(), QString("12"));
    }

    void onlyEnterLeaves()
    {
        Fixture f;
        frmRemarks d(*f.app, kIdA, department("US"));
        const int result = play(f, d, [](frmRemarks &d) {
            // Neither Escape nor close() leaves the dialog; close() returns false. The result is
            // Rejected only because the script ends.
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(!d.close());
            QVERIFY(d.isVisible());
            // The portable-machine box shows for XR and stays hidden for US.
            QVERIFY(!d.chkPortable->isVisible());
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(d.DeptID, QString("US"));
    }

    void morningPickUp()
    {
        Fixture f;
        frmRemarks d(*f.app, kIdA, laboratory("L002")); // always stat
        QVERIFY(d.Option1[1]->isChecked());
        QVERIFY(!d.Option1[0]->isEnabled());
        play(f, d, [&f](frmRemarks &d) {
            QTest::keyClicks(d.txtRemarks, "typed");
            // Ticking AM pick-up replaces the typed remarks with "In AM PICK UP", switches to the
            // non-stat option, disables stat and sets the program-wide AMPickUp.
            d.chkAMPickUp->click();
            QCOMPARE(d.txtRemarks->toPlainText(), QString("In AM PICK UP"));
            QVERIFY(d.Option1[0]->isChecked());
            QVERIFY(!d.Option1[1]->isEnabled());
            QVERIFY(f.app->AMPickUp);
            // Unticking clears the remarks, goes back to stat with the other option disabled, and
            // clears AMPickUp again.
            d.chkAMPickUp->click();
            QCOMPARE(d.txtRemarks->toPlainText(), QString());
            QVERIFY(d.Option1[1]->isChecked());
            QVERIFY(!d.Option1[0]->isEnabled());
            QVERIFY(!f.app->AMPickUp);
            // Ticked a third time before Enter, so the answers carry non-stat (N) and AM pick-up.
            d.chkAMPickUp->click();
            enter(d);
        });
        QCOMPARE(d.answers().RequestStatFlag, QString("N"));
        QVERIFY(d.answers().AMPickUp);
    }

    void physicalTherapyShowsThePhysiatristFrame_data()
    {
        QTest::addColumn<QString>("dept");
        QTest::addColumn<bool>("frame");
        QTest::newRow("physical therapy") << "PT" << true;
        QTest::newRow("laboratory") << "LB" << false;
        QTest::newRow("no department") << "" << false;
    }
    // The frame is chosen by the department, not the examination: each row passes L001 with the
    // flag set.
    void physicalTherapyShowsThePhysiatristFrame()
    {
        QFETCH(QString, dept);
        QFETCH(bool, frame);
        Fixture f;
        f.app->ServerDate = QDateTime(QDate(2026, 12, 14), QTime(10, 0));
        frmRemarks d(*f.app, kIdA, {dept, "L001", true});
        // For PT the physiatrist frame is shown and enabled and the specimen frame is hidden;
        // otherwise it is the other way round.
        QCOMPARE(!d.fraPT->isHidden(), frame);
        QCOMPARE(d.fraPT->isEnabled(), frame);
        QCOMPARE(d.fraSpecimen->isHidden(), frame);
        if (frame) {
            // Both pickers start on the server date, 12/14/2026, and accept dates from three days
            // before (12/11) up to that date.
            for (QDateTimeEdit *picker : {d.dtpReffered, d.dtpOrdered}) {
                QCOMPARE(picker->date(), QDate(2026, 12, 14));
                QCOMPARE(picker->minimumDate(), QDate(2026, 12, 11));
                QCOMPARE(picker->maximumDate(), QDate(2026, 12, 14));
            }
        }
    }

    // The physiatrist's dates take a date typed whole by any road; one they cannot take is
    // refused by name, and the dialog stays open.
    void physicalTherapyDatesAreTypedWhole_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // none: taken, the dialog answers
        // The box before the referred date is the physiatrist's, which looks its code up when left.
        for (const char *road : {"Shift+Tab", "click day", "click year"})
            QTest::addRow("referred, %s", road) << "dtpReffered" << road << "12/12/2026" << "";
        // Typed without slashes, "12132026" is taken as 12/13/2026. 12/10/2026 is before the
        // lowest date and is refused with the box's label.
        for (const char *road : {"Tab", "click day", "click year"}) {
            QTest::addRow("ordered, %s", road) << "dtpOrdered" << road << "12132026" << "";
            QTest::addRow("ordered too early, %s", road)
                << "dtpOrdered" << road << "12/10/2026" << "The date 12/10/2026 in Date/Time Ordered is earlier than 12/11/2026.";
        }
        QTest::newRow("referred, no such day") << "dtpReffered" << "click month" << "11/31/2026"
                                               << "11/31/2026 in Date/Time Reffered is not a valid date.";
    }
    void physicalTherapyDatesAreTypedWhole()
    {
        QFETCH(QString, box);
        QFETCH(QString, road);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        // Set before the dialog is built, so its date boxes are created in that mode.
        ui::typeWholeDates();
        Fixture f;
        f.app->ServerDate = QDateTime(QDate(2026, 12, 14), QTime(10, 0));
        frmRemarks d(*f.app, kIdA, department("PT"));
        const int result = play(f, d, [&](frmRemarks &d) {
            // Focus, key clicks and the focus check below need the dialog to be the active window.
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            auto *picker = d.findChild<QDateTimeEdit *>(box);
            QVERIFY(testing_support::reachDateBox(picker, road));
            QTest::keyClicks(picker, typed);
            enter(d);
            // On a refusal, focus returns to the picker with the typed text selected. The dialog
            // is then closed here as Rejected.
            if (d.isVisible()) {
                QCOMPARE(QApplication::focusWidget(), picker);
                QCOMPARE(picker->findChild<QLineEdit *>()->selectedText(), typed);
                d.done(QDialog::Rejected);
            } else {
                // On acceptance the picker holds the typed date: "12/12/2026" without slashes is
                // "12122026", read as MMddyyyy and shown as 12/12/2026.
                QCOMPARE(ui::fmt::date(picker->date()), QDate::fromString(QString(typed).remove('/'), "MMddyyyy")
                                                            .toString("MM/dd/yyyy"));
            }
        });
        QCOMPARE(f.ui.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        QCOMPARE(result, int(message.isEmpty() ? QDialog::Accepted : QDialog::Rejected));
    }

    void physiatristIsPickedAndLookedUp()
    {
        Fixture f;
        f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
        f.app->CodeSearch->Connection = &f.db();
        QString kept;
        {
            frmRemarks d(*f.app, kIdA, department("PT"));
            d.keepPhysiatristIn(kept);
            play(f, d, [&f](frmRemarks &d) {
                // No physiatrist yet: the look-up of the empty code offers the list, which is
                // closed without a pick; the focus stays in the box.
                d.txtPhysiatrist->setFocus();
                // Enter on the empty box looks up the empty code. The list is closed without a
                // pick, so the code is refused and focus stays.
                QTest::keyClick(d.txtPhysiatrist, Qt::Key_Return);
                QCOMPARE(f.ui.texts(), QStringList{"Doctor code does not exist!"});
                QCOMPARE(f.ui.last().title, QString("Notification"));
                QCOMPARE(f.ui.last().icon, ui::Icon::Information);
                QVERIFY(d.txtPhysiatrist->hasFocus());
                // Enter cannot leave the box either.
                enter(d);
                QCOMPARE(f.ui.texts(), (QStringList{"Doctor code does not exist!", "Doctor code does not exist!"}));
                QVERIFY(d.isVisible());
                QVERIFY(d.txtPhysiatrist->hasFocus());
                f.ui.onDialog(QStringLiteral("frmCodeSearchList"), [](QDialog &list) {
                    QVERIFY(static_cast<Dernival::frmCodeSearchList &>(list).pickCode(QStringLiteral("1004")));
                });
                d.cmdPhysiatrist->click();
                // The pick shows the name as stored, "NAVARRO ,ELENA". Enter looks the code up
                // again and shows "NAVARRO, ELENA" without a new message.
                QCOMPARE(d.txtPhysiatrist->text(), QString("NAVARRO ,ELENA"));
                QTest::keyClick(d.txtPhysiatrist, Qt::Key_Return);
                QCOMPARE(d.txtPhysiatrist->text(), QString("NAVARRO, ELENA"));
                QCOMPARE(f.ui.messages.size(), 2);
                enter(d);
            });
        }
        // Kept for the next use, never an answer.
        QCOMPARE(kept, QString("1004"));
    }

    void codesThatCannotBeStoredGiveNoAnswer()
    {
        Fixture f;
        frmRemarks d(*f.app, kIdA, department("CT"));
        // Gone after the set-up read the patient's codes: only their store fails.
        f.db().execute("ALTER TABLE PATIENT_DATA..tbPatient2 RENAME TO Gone");
        const int result = play(f, d, [](frmRemarks &d) { enter(d); });
        // A failed store gives no answer: the dialog ends Rejected with one message.
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(f.ui.messages.size(), 1);
        QVERIFY(f.ui.last().text.endsWith("Please notify the IT department."));
    }

    void checkListsAreFilledWithTheChart()
    {
        Fixture f;
        requests::installRequestWindows(*f.app);
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", kIdA);
        // Each form in CheckListForms must be a hidden child of the chart, with its caption, a
        // hidden department box, its close caption and a non-empty list. Every line of that list
        // must belong to the form's department.
        for (const requests::CheckListForm &form : requests::CheckListForms()) {
            auto *w = c->findChild<requests::ExamCheckList *>(form.form);
            QVERIFY2(w, form.form);
            QVERIFY(w->isHidden());
            QCOMPARE(w->windowTitle(), QString::fromLatin1(form.caption));
            QVERIFY(w->findChild<QLineEdit *>(form.deptBox)->isHidden());
            QCOMPARE(w->findChild<QPushButton *>(form.close)->text(), QString::fromLatin1(form.closeCaption));
            QVERIFY(w->list->count() > 0);
            QCOMPARE(w->list->objectName(), QString::fromLatin1(form.list));
            for (int i = 0; i < w->list->count(); ++i)
                QCOMPARE(chart::ReadPickListLine(w->list->line(i)).department, QString::fromLatin1(form.department));
        }
        auto &ct = *c->findChild<requests::ExamCheckList *>("frmCTfile");
        // CT line "12" must equal the examination line built from its name, department and code.
        // CT09 must not be listed.
        QVERIFY(ct.list->line(indexOf(*ct.list, "12")) == chart::ExamLine("CT CHEST PLAIN", "CT", "12"));
        QCOMPARE(indexOf(*ct.list, "CT09"), -1);

        // Close unticks the department's line and hides the window; its own ticks stay.
        ui::CheckList &others = *c->lstListOthers;
        int line = -1;
        // Finds the line for CT among the other departments; the last match wins.
        for (int i = 0; i < others.count(); ++i)
            if (chart::OtherDepartmentCode(others.line(i)) == "CT")
                line = i;
        others.setTicked(line, true);
        ct.deptBox->setText(others.line(line));
        // Ticks the first CT examination, which must survive Close.
        ct.list->setTicked(0, true);
        ct.show();
        QTest::mouseClick(ct.cmdClose, Qt::LeftButton);
        QVERIFY(!ct.isVisible());
        QVERIFY(!others.isTicked(line));
        QVERIFY(ct.list->isTicked(0));

        // The next opening starts the check-lists over too, in the same windows.
        c->OpenPatient("000103", "2026-001203");
        QVERIFY(chart_testing::waitLoaded(*c));
        // Reopening keeps exactly seven check-list windows instead of adding more, and clears
        // their ticks.
        QCOMPARE(c->findChildren<requests::ExamCheckList *>().size(), 7);
        QVERIFY(!ct.list->isTicked(0));
        delete c;
    }

    void aTickThroughTheDialog()
    {
        Fixture f;
        requests::installRequestWindows(*f.app);
        QPointer<chart::frmFinal> c = chart_testing::openChart(f, "000101", kIdA);
        // Every remarks dialog opened by a tick gets "after meals" and Enter, for the x-ray as
        // well as the laboratory examination.
        f.ui.onDialog("frmRemarks", [](QDialog &d) {
            auto &r = static_cast<frmRemarks &>(d);
            QTest::keyClicks(r.txtRemarks, "after meals");
            enter(r);
        });
        click(*c->lstListLaboratory, "L004");
        click(*c->lstListXray, "X001");
        const ui::FlexGrid &basket = *c->mshflexOrders;
        // Three rows: the header, then L004 and X001 in the order ticked.
        QCOMPARE(basket.Rows(), 3);
        QCOMPARE(basket.TextMatrix(1, chart::basket::Code), QString("L004"));
        QCOMPARE(basket.TextMatrix(1, chart::basket::Remarks), QString("AFTER MEALS"));
        // Specimen 3 is the one chosen for L004 at set-up. Stat is N for this examination.
        QCOMPARE(basket.TextMatrix(1, chart::basket::Specimen), QString("3"));
        QCOMPARE(basket.TextMatrix(1, chart::basket::Stat), QString("N"));
        // The x-ray row does not carry the laboratory examination's specimen.
        QCOMPARE(basket.TextMatrix(2, chart::basket::Code), QString("X001"));
        QCOMPARE(basket.TextMatrix(2, chart::basket::Specimen), QString("0"));
        QCOMPARE(basket.TextMatrix(2, chart::basket::Portable), QString("0"));
        delete c;
    }
};

QTEST_MAIN(TestRemarksDialog)
#include "tst_remarks_dialog.moc"
