// The registration windows as the main window and the worklist reach them.

#include "db/Database.h"
#include "registration/RegistrationWindows.h"
#include "registration/frmCorvanePatients.h"
#include "registration/frmMasterSearch.h"
#include "registration/frmRegistration.h"
#include "registration/frmSearch.h"
#include "shell/AppState.h"
#include "shell/MainWindowHooks.h"
#include "shell/mdiCorvaneMenu.h"
#include "support/Fixture.h"
#include "ui/FlexGrid.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testing_support;
using registration::frmRegistration;

namespace {

// Types what the loaded record lacks and saves.
void completeAndSave(frmRegistration &d)
{
    // Only empty boxes are filled, so whatever the loaded record already holds is saved as it was
    // loaded.
    for (auto [box, text] : {std::pair{d.txtZipCode, "1000"}, {d.txtZipCodeName, "MANILA"}, {d.txtNationalityID, "FIL"},
                             {d.txtNationality, "FILIPINO"}, {d.txtReligionID, "RC"}, {d.txtReligion, "CATHOLIC"},
                             {d.txtDoctorID, "1001"}, {d.txtDoctorName, "DR. REYES"}})
        if (box->text().trimmed().isEmpty())
            box->setText(QString::fromLatin1(text));
    // An untyped masked birth date trims down to its bare separators, and that is the sign that it
    // was never typed.
    if (d.txtBirthDate->displayText().trimmed() == "/  /")
        d.txtBirthDate->setText("01/02/1960");
    // Index -1 means no civil status is selected yet.
    if (d.cboCivilStatus->currentIndex() < 0)
        d.cboCivilStatus->setCurrentIndex(1);
    // Gender is set only when neither option is checked.
    if (!d.optMale->isChecked() && !d.optFemale->isChecked())
        d.optFemale->setChecked(true);
    // The save button runs the dialog's checks and then the save; a required box still empty would
    // stop it with a message.
    d.cmdSave->click();
}

// The master search answered with a new patient, who is then registered.
void registerNewPatient(QDialog &d)
{
    // The dialog handed in is the master search, because this function is registered only for the
    // "frmMasterSearch" name.
    auto &s = static_cast<registration::frmMasterSearch &>(d);
    s.txtName[0]->setText("NEWCOMB");
    s.txtName[1]->setText("ALMA");
    // The names and Option1[1] are set before NewPatient; the tests expect this road to register a
    // patient with a new hospital number.
    s.Option1[1]->setChecked(true);
    s.NewPatient();
}

// Deletes the widgets queued with deleteLater and lets the event loop run once, so that QPointers
// to windows that have closed read null before the checks.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(0);
}

// A main window with the registration windows installed. Every registration dialog opened through
// it fills in and saves itself, and the printed form closes at once, so each road runs with no
// user.
struct Main {
    Fixture f;
    shell::mdiCorvaneMenu main{*f.app};
    // Declared after main so that main is already built when installRegistrationWindows receives
    // it, since members are initialized in declaration order.
    registration::RegistrationWindows &windows = registration::installRegistrationWindows(*f.app, main);
    Main()
    {
        f.ui.onDialog("frmReportMedicationsheet", [](QDialog &v) { v.close(); });
        f.ui.onDialog("frmRegistration", [](QDialog &d) { completeAndSave(static_cast<frmRegistration &>(d)); });
    }
};

} // namespace

class TestRegistrationRoads : public QObject {
    Q_OBJECT
private slots:
    // A double click in the patient list registers the admission; the list then closes.
    void patientListRegistrationClosesTheList()
    {
        Main m;
        // The QPointer turns null when the list is deleted, and that is how the test sees that the
        // list closed.
        QPointer<registration::frmSearch> list = &m.windows.patientList();
        list->finishLoading();
        const ui::FlexGrid &g = *list->mshflexList;
        int row = -1;
        // Row 0 is the header, so the scan starts at 1; column 2 holds the ID number, and the last
        // matching row wins.
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 2) == "2026-001202")
                row = r;
        QVERIFY(row > 0);
        list->mshflexList->setRow(row);
        list->RegisterSelected();
        settle();
        QCOMPARE(m.f.ui.texts(), QStringList{"Successfully registered as Corvane patient."});
        QVERIFY(!list);
        QCOMPARE(m.f.db()
                     .scalar("SELECT PatientType || '/' || RecordStatus FROM CLINICAL_AREA..tbKVPatient "
                             "WHERE IDNum = '2026-001202'")
                     .toString(),
                 QString("I/X"));
    }

    // "New Patient" of the master search: a new hospital number, visit and department number;
    // the patient list closes once the search has closed.
    void masterSearchNewPatientClosesTheList()
    {
        Main m;
        QPointer<registration::frmSearch> list = &m.windows.patientList();
        m.f.ui.onDialog("frmMasterSearch", registerNewPatient);
        list->Command2->click();
        settle();
        // The order of the dialogs shows the road taken: the master search, then the registration,
        // then the printed form.
        QCOMPARE(m.f.ui.dialogsShown, (QStringList{"frmMasterSearch", "frmRegistration", "frmReportMedicationsheet"}));
        QCOMPARE(m.f.ui.texts(), QStringList{"Successfully registered as Corvane patient."});
        QVERIFY(!list);
        // The new patient is found by the last name typed in registerNewPatient, joined to a
        // department record on the visit number the test expects to be drawn.
        QCOMPARE(m.f.db()
                     .scalar("SELECT COUNT(*) FROM CLINICAL_AREA..tbKVPatient K JOIN PATIENT_DATA..tbMaster M "
                             "ON M.HospNum = K.HospNum WHERE M.LastName = 'NEWCOMB' AND K.IDNum = '4101B'")
                     .toInt(),
                 1);
    }

    // A saved edit from the worklist closes the patient list as well.
    void worklistEditClosesThePatientList()
    {
        Main m;
        QPointer<registration::frmSearch> list = &m.windows.patientList();
        registration::frmCorvanePatients &w = m.windows.worklist();
        // The search box receives a focus-in event first, as a user's click would give it, before
        // text is typed and Return is pressed.
        QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(w.txtSearch[2], &focus);
        w.txtSearch[2]->setText("2026-001203");
        QTest::keyClick(w.txtSearch[2], Qt::Key_Return);
        w.finishLoading();
        w.lblEdit->click();
        settle();
        QCOMPARE(m.f.ui.texts(), QStringList{"Registration details updated."});
        QVERIFY(!list);
    }

    // After a save the work area shows the worklist, read again, on the saved registration; the
    // patient list is gone with its frame.
    void afterASaveTheWorklistShowsTheRegistration_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("idNum");
        QTest::newRow("patient list, an admission") << "list" << "2026-001202";
        QTest::newRow("master search, a new patient") << "search" << "4101B";
    }
    void afterASaveTheWorklistShowsTheRegistration()
    {
        QFETCH(QString, road);
        QFETCH(QString, idNum);
        Main m;
        // The work area is handed to the app state and the main window is shown, so the hooks open
        // their windows inside that work area.
        m.f.app->MdiArea = m.main.MdiArea;
        m.main.show();
        registration::frmCorvanePatients &w = m.windows.worklist();
        m.f.app->hooks().call(shell::hooks::OpenWorklist, m.main);
        w.finishLoading();
        // The row count before the save; after the save the re-read worklist must have exactly one
        // row more.
        const int rowsBefore = w.mshflexList->Rows();
        m.f.app->hooks().call(shell::hooks::OpenRegistration, m.main);
        QPointer<registration::frmSearch> list = &m.windows.patientList();
        list->finishLoading();
        if (road == "list") {
            for (int r = 1; r < list->mshflexList->Rows(); ++r)
                if (list->mshflexList->TextMatrix(r, 2) == idNum)
                    list->mshflexList->setRow(r);
            list->RegisterSelected();
        } else {
            m.f.ui.onDialog("frmMasterSearch", registerNewPatient);
            list->Command2->click();
        }
        settle();
        QCOMPARE(m.f.ui.texts(), QStringList{"Successfully registered as Corvane patient."});
        QVERIFY(!list);
        // Every subwindow must still hold its widget, because a frame left behind after its widget
        // was deleted fails here and is reported by its title.
        for (QMdiSubWindow *sub : m.main.MdiArea->subWindowList())
            QVERIFY2(sub->widget(), qPrintable(sub->windowTitle())); // no empty frame
        QCOMPARE(m.main.MdiArea->subWindowList().size(), 1);
        QCOMPARE(m.main.MdiArea->activeSubWindow()->widget(), &w);
        w.finishLoading();
        QCOMPARE(w.mshflexList->Rows(), rowsBefore + 1);
        QCOMPARE(w.mshflexList->TextMatrix(w.mshflexList->Row(), 2), idNum);
        QCOMPARE(m.f.app->SelectedIDNum, idNum);
    }

    // An edit saved from the worklist leaves the list on the patient just edited.
    void worklistEditKeepsTheEditedPatient()
    {
        Main m;
        registration::frmCorvanePatients &w = m.windows.worklist();
        w.finishLoading();
        int row = -1;
        for (int r = 1; r < w.mshflexList->Rows(); ++r)
            if (w.mshflexList->TextMatrix(r, 2) == "3150B")
                row = r;
        // Requiring row > 1 keeps the edited patient off the first data row, where a list that
        // jumped back to its top would pass by chance.
        QVERIFY(row > 1);
        w.mshflexList->setRowCol(row, 1);
        // The click signal is emitted by hand after the cell is placed, and the check below
        // expects it to make that patient the selected one.
        emit w.mshflexList->click();
        QCOMPARE(m.f.app->SelectedIDNum, QString("3150B"));
        w.lblEdit->click();
        settle();
        QCOMPARE(m.f.ui.texts(), QStringList{"Registration details updated."});
        QCOMPARE(w.mshflexList->TextMatrix(w.mshflexList->Row(), 2), QString("3150B"));
        QCOMPARE(m.f.app->SelectedIDNum, QString("3150B"));
    }

    void menuAndWorklistOpenTheirWindows()
    {
        Main m;
        m.f.ui.onDialog("frmListERAdmission", [](QDialog &d) { d.accept(); });
        m.main.mnuAdmission->trigger();
        QCOMPARE(m.f.ui.dialogsShown, QStringList{"frmListERAdmission"});

        registration::frmCorvanePatients &w = m.windows.worklist();
        w.finishLoading();
        // The register label opens the patient list, which must then be visible.
        w.lblRegister->click();
        QVERIFY(m.windows.patientList().isVisible());

        m.f.ui.onDialog("frmInfo", [](QDialog &d) { d.accept(); });
        // A list row is chosen and mnuInfo enabled by hand, as selecting a patient would do,
        // before the info window can be triggered.
        m.f.app->SelectedListRow = 1;
        m.main.mnuInfo->setEnabled(true);
        m.main.mnuInfo->trigger();
        QCOMPARE(m.f.ui.dialogsShown.last(), QString("frmInfo"));
    }
};

QTEST_MAIN(TestRegistrationRoads)
#include "tst_registration_roads.moc"
