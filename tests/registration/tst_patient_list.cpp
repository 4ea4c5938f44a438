/*
 * Tests frmSearch, the patient list that shows in-patients not discharged or out-patient visits,
 * colours rows by billing status and passes a chosen row on to registration. OpenRegistration and
 * OpenMasterSearch are callable members that tests replace with lambdas that record calls, so no
 * other form opens. mshflexList has header row 0 and the ID number in column 2. Tests that need
 * every row call finishLoading first.
 */
#include "registration/frmSearch.h"
#include "support/Fixture.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testing_support;
using registration::frmSearch;

namespace {

// Finds the list row with idNum in column 2, or -1 when none matches.
int rowOf(const ui::FlexGrid &g, const QString &idNum)
{
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 2) == idNum)
            return r;
    return -1;
}

// Sends FocusIn first so the form sees the box entered as a user would. It then sets the text, and
// Enter runs the search on that box.
void search(frmSearch &w, int box, const QString &text)
{
    QFocusEvent e(QEvent::FocusIn, Qt::OtherFocusReason);
    QApplication::sendEvent(w.txtSearch[box], &e);
    w.txtSearch[box]->setText(text);
    QTest::keyClick(w.txtSearch[box], Qt::Key_Return);
}

} // namespace

class TestPatientList : public QObject {
    Q_OBJECT
private slots:
    void opensListingTheInPatientsNotDischarged()
    {
        Fixture f;
        frmSearch w(*f.app);
        w.finishLoading();
        QCOMPARE(w.windowTitle(), QString("Patient List"));
        QVERIFY(w.optPatientType0->isChecked());
        QCOMPARE(w.Command2->text(), QString("New Registration"));
        QVERIFY(!w.Command1->isEnabled());
        QCOMPARE(f.app->PatientType, QString("I"));
        // The expected count is read straight from the database, so the test follows the fixture's
        // data.
        const int open = f.db().scalar("SELECT COUNT(*) FROM PATIENT_DATA..tbPatient WHERE DcrDate IS NULL").toInt();
        QCOMPARE(w.mshflexList->Rows() - 1, open);
        QVERIFY(rowOf(*w.mshflexList, "2026-001202") > 0);
        QCOMPARE(rowOf(*w.mshflexList, "2026-001205"), -1); // discharged
        QCOMPARE(w.mshflexList->Row(), 1);
        // The first row is selected on open and its ID number is copied into SelectedIDNum.
        QCOMPARE(f.app->SelectedIDNum, w.mshflexList->TextMatrix(1, 2));
        // The counter label puts two spaces on each side of "out of".
        QCOMPARE(w.lblRecNum->text(), QString("1  out of  %1").arg(open));
    }

    void switchingThePatientTypeReloads()
    {
        Fixture f;
        frmSearch w(*f.app);
        // Clicking out-patient sets PatientType to "O" and reloads. Out-patient ID numbers in this
        // data end in 'B'.
        w.optPatientType1->click();
        w.finishLoading();
        QCOMPARE(f.app->PatientType, QString("O"));
        QVERIFY(w.mshflexList->Rows() > 2);
        for (int r = 1; r < w.mshflexList->Rows(); ++r)
            QVERIFY(w.mshflexList->TextMatrix(r, 2).endsWith('B'));
        QVERIFY(rowOf(*w.mshflexList, "2871B") > 0);
        w.optPatientType0->click();
        QCOMPARE(f.app->PatientType, QString("I"));
        QVERIFY(!w.mshflexList->TextMatrix(1, 2).endsWith('B'));
    }

    void rowColoursAndLegend_data()
    {
        QTest::addColumn<bool>("outPatient");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<quint32>("fore");
        QTest::addColumn<QString>("legend");
        QTest::newRow("ordinary") << false << "2026-001201" << ui::sys::WindowText << "";
        // The search finds a discharged admission that the default list leaves out. Colours are
        // checked on column 3 of the single row found, and the legend shows only for cash-basis
        // rows.
        QTest::newRow("cash basis admission") << false << "2026-001203" << 0xFFu
                                              << "CASH BASIS: DEPOSIT BEFORE ANY PROCEDURE";
        QTest::newRow("billed admission, discharged") << false << "2026-001205" << 0xFF0000u << "";
        QTest::newRow("billed cash visit: blue, no legend") << true << "3027B" << 0xFF0000u << "";
        QTest::newRow("cash visit") << true << "2871B" << 0xFFu << "CASH BASIS: DEPOSIT BEFORE ANY PROCEDURE";
    }
    void rowColoursAndLegend()
    {
        QFETCH(bool, outPatient);
        QFETCH(QString, idNum);
        QFETCH(quint32, fore);
        QFETCH(QString, legend);
        Fixture f;
        frmSearch w(*f.app);
        if (outPatient)
            w.optPatientType1->click();
        search(w, 2, idNum);
        QCOMPARE(w.mshflexList->Rows(), 2);
        QCOMPARE(w.mshflexList->TextMatrix(1, 2), idNum);
        QCOMPARE(w.mshflexList->cellForeColor(1, 3), ui::vbColor(fore));
        QCOMPARE(w.mshflexList->cellBackColor(1, 3), ui::vbColor(0xFFFFFFu));
        QCOMPARE(w.lblLegend1->isVisibleTo(&w), !legend.isEmpty());
        QCOMPARE(w.lblLegend1->text(), legend);
    }

    void evenRowsAreLightBlue()
    {
        Fixture f;
        frmSearch w(*f.app);
        QVERIFY(w.mshflexList->Rows() > 3);
        // Data row 2 gets a different background from row 3, so rows alternate from the first data
        // row.
        QCOMPARE(w.mshflexList->cellBackColor(2, 1), ui::vbColor(0xFEE2C5u));
        QCOMPARE(w.mshflexList->cellBackColor(3, 1), ui::vbColor(0xFFFFFFu));
    }

    void registering_data()
    {
        QTest::addColumn<bool>("outPatient");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("opened");
        const QString registered = "This patient is already registered as Corvane patient.";
        // A registered patient is refused with a Message box whether picked by double click or
        // Enter, and OpenRegistration is not called.
        QTest::newRow("registered patient, double click") << false << "2026-001201" << false << QStringList{registered}
                                                          << QStringList{};
        QTest::newRow("registered patient, Enter") << false << "2026-001201" << true << QStringList{registered} << QStringList{};
        QTest::newRow("not registered, double click") << false << "2026-001202" << false << QStringList{}
                                                      << QStringList{"000102/2026-001202"};
        QTest::newRow("not registered, Enter") << false << "2026-001202" << true << QStringList{}
                                               << QStringList{"000102/2026-001202"};
        // An out-patient discharged from the department may register again.
        QTest::newRow("discharged from the department: may register again")
            << true << "3005B" << false << QStringList{} << QStringList{"000206/3005B"};
    }
    void registering()
    {
        QFETCH(bool, outPatient);
        QFETCH(QString, idNum);
        QFETCH(bool, byEnter);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, opened);
        Fixture f;
        frmSearch w(*f.app);
        QStringList calls;
        w.OpenRegistration = [&](const QString &h, const QString &i) { calls << h + "/" + i; };
        if (outPatient)
            w.optPatientType1->click();
        w.finishLoading();
        QVERIFY(rowOf(*w.mshflexList, idNum) > 0);
        w.mshflexList->setRow(rowOf(*w.mshflexList, idNum));
        if (byEnter)
            QTest::keyClick(w.mshflexList, Qt::Key_Return);
        else
            emit w.mshflexList->dblClick();
        QCOMPARE(f.ui.texts(), messages);
        if (!messages.isEmpty())
            QCOMPARE(f.ui.last().title, QString("Message"));
        QCOMPARE(calls, opened);
    }

    void aBlankListRegistersNothing()
    {
        Fixture f;
        frmSearch w(*f.app);
        QStringList calls;
        w.OpenRegistration = [&](const QString &h, const QString &i) { calls << h + "/" + i; };
        // A search matching nobody empties the list and blanks the counter. A double click then
        // calls nothing and shows no message.
        search(w, 0, "ZZZ");
        QVERIFY(w.lblRecNum->text().isEmpty());
        emit w.mshflexList->dblClick();
        QVERIFY(calls.isEmpty());
        QVERIFY(f.ui.messages.isEmpty());
    }

    void newRegistrationOpensTheMasterSearch()
    {
        Fixture f;
        frmSearch w(*f.app);
        int opened = 0;
        w.OpenMasterSearch = [&] { ++opened; };
        w.Command2->click();
        QCOMPARE(opened, 1);
    }

    void anApostropheNeverReachesABox()
    {
        Fixture f;
        frmSearch w(*f.app);
        // Every search box drops an apostrophe as it is typed.
        for (QLineEdit *box : w.txtSearch) {
            QTest::keyClicks(box, "o'b");
            QVERIFY(!box->text().contains('\''));
        }
    }
};

QTEST_MAIN(TestPatientList)
#include "tst_patient_list.moc"
