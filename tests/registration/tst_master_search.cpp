/*
 * Tests frmMasterSearch, which finds existing patient records by last name, gender and birth date
 * or by card number. From it a registration dialog opens for a picked row or for a new patient.
 * The registration dialog never waits for a user: captureRegistration hooks the fixture's
 * ScriptedUi so that, when frmRegistration opens, its fields are copied into a Shown record and
 * the dialog is rejected. Most tests call FormLoad, search through searchFor, then read
 * grdPatient, where row 0 is the header and column 3 holds the hospital number. Answers to
 * questions are queued on f.ui before the action that asks, and every message box shown is
 * recorded there.
 */
#include "registration/frmMasterSearch.h"
#include "registration/frmRegistration.h"
#include "support/Fixture.h"
#include "ui/FlexGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace testing_support;
using registration::frmMasterSearch;
using registration::frmRegistration;

namespace {

// What the registration dialog showed when the master search opened it.
struct Shown {
    // Stays false unless the hook ran, which tells a test whether the registration dialog was
    // opened at all.
    bool shown = false;
    // captureRegistration fills these by aggregate assignment in declaration order, so adding or
    // moving a field means changing that list in the same order.
    QString hospNum, idNum, kvNum, last, first, middle, birth, age, civil, town, accountId, account;
    // namesEditable is true when the last-name box was not read-only.
    bool male = false, namesEditable = false;
};

void captureRegistration(ScriptedUi &ui, Shown &out)
{
    // The hook fires for the dialog registered under that name. It holds out by reference, so each
    // test declares its Shown before the form that may open the dialog.
    ui.onDialog(QStringLiteral("frmRegistration"), [&out](QDialog &d) {
        // The cast relies on the dialog shown under that name being a frmRegistration.
        auto &r = static_cast<frmRegistration &>(d);
        out = {true,
               r.txtHospNum->text(),
               r.txtIDNum->text(),
               r.txtKVNum->text(),
               r.txtLastName->text(),
               r.txtFirstName->text(),
               r.txtMiddleName->text(),
               r.txtBirthDate->text(),
               r.txtAge->text(),
               r.cboCivilStatus->currentText(),
               r.txtZipCodeName->text(),
               r.txtAccountID->text(),
               r.txtAccount->text(),
               r.optMale->isChecked(),
               !r.txtLastName->isReadOnly()};
        // Rejecting right after reading stops the modal dialog from blocking, and the test sees
        // the fields exactly as the search filled them.
        r.reject();
    });
}

// Finds the result row holding hospNum in column 3, or -1 when it is absent.
int rowOf(const ui::FlexGrid &g, const QString &hospNum)
{
    for (int r = 1; r < g.Rows(); ++r)
        if (g.TextMatrix(r, 3) == hospNum)
            return r;
    return -1;
}

// A gender of -1 means no gender is chosen, so the search button vkCommand1[0] runs the search
// instead. 0 and 1 index Option1, where index 1 yields genderValue "F".
void searchFor(frmMasterSearch &w, const QString &last, int gender)
{
    w.txtName[0]->setText(last);
    if (gender >= 0)
        w.Option1[gender]->click(); // choosing the gender searches at once
    else
        w.vkCommand1[0]->click();
}

} // namespace

class TestMasterSearch : public QObject {
    Q_OBJECT
private slots:
    void opensEmptyWithTheGridLaidOut()
    {
        Fixture f;
        // Stale values as an earlier use could leave them; FormLoad must clear both, as the checks
        // below show.
        f.app->FromMasterSearch = true;
        f.app->SelectedHospNum = QStringLiteral("000101");
        frmMasterSearch w(*f.app);
        w.FormLoad();
        QCOMPARE(w.windowTitle(), QString(" "));
        // vkCommand1[3], the new-patient button, stays disabled until a search has run; later
        // tests use it as a sign of that.
        QVERIFY(!w.vkCommand1[0]->isEnabled());
        QVERIFY(!w.vkCommand1[3]->isEnabled());
        QVERIFY(!w.Option1[0]->isChecked() && !w.Option1[1]->isChecked());
        QVERIFY(!f.app->FromMasterSearch);
        QVERIFY(f.app->SelectedHospNum.isEmpty());
        QCOMPARE(w.grdPatient->FormatString(),
                 QString("Last Name |<FirstName |<Middle Name |<Hosp. No. |<Birth Date |<Age |<Address "));
        QCOMPARE(w.grdPatient->ColWidth(6), 6400);
        QVERIFY(w.lblGuide->text().startsWith("Computer records indicate"));
        // The card number box hides what is typed.
        QCOMPARE(w.txtHospNum->echoMode(), QLineEdit::Password);
    }

    void searchChecksAndResults_data()
    {
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<int>("gender");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("found");
        // An empty last name is refused even though a gender is given, so the name is checked
        // first.
        QTest::newRow("no last name") << "" << 0 << "" << "" << "Please fill up the LastName!" << QStringList();
        QTest::newRow("no gender") << "MAGBANUA" << -1 << "" << "" << "Please fill up the Gender!" << QStringList();
        // Hospital numbers are compared in grid order, not sorted, so this is the order the search
        // returns them.
        QTest::newRow("men of the name") << "MAGBANUA" << 0 << "" << ""
                                         << "" << QStringList{"000903", "000901", "000904"};
        QTest::newRow("women of the name") << "MAGBANUA" << 1 << "" << "" << "" << QStringList{"000902"};
        // A partial last name still matches, and the birth year and month narrow the men of that
        // name to the one born in May 1972.
        QTest::newRow("birth year and month") << "MAGB" << 0 << "1972" << "5" << "" << QStringList{"000901"};
        // The apostrophe must reach the query intact and come back in the stored name, checked
        // below in column 0.
        QTest::newRow("apostrophe") << "O'NEIL" << 1 << "" << "" << "" << QStringList{"000905"};
        QTest::newRow("nobody") << "ZZNOBODY" << 0 << "" << "" << "" << QStringList();
    }
    void searchChecksAndResults()
    {
        QFETCH(QString, lastName);
        QFETCH(int, gender);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, message);
        QFETCH(QStringList, found);
        Fixture f;
        frmMasterSearch w(*f.app);
        w.FormLoad();
        w.txtBirthYear->setText(year);
        w.cboBirthMonth->setCurrentText(month);
        searchFor(w, lastName, gender);
        if (message.isEmpty()) {
            QVERIFY(f.ui.messages.isEmpty());
            // With no message, an enabled new-patient button shows the search itself ran.
            QVERIFY(w.vkCommand1[3]->isEnabled()); // the search ran
        } else {
            QCOMPARE(f.ui.texts(), QStringList{message});
            QCOMPARE(f.ui.last().icon, ui::Icon::Critical);
            QCOMPARE(f.ui.last().title, ui::programTitle());
            QVERIFY(!w.vkCommand1[3]->isEnabled()); // no search ran
        }
        QStringList got;
        for (int r = 1; r < w.grdPatient->Rows(); ++r)
            got << w.grdPatient->TextMatrix(r, 3);
        QCOMPARE(got, found);
        // matches() must be true exactly when at least one row was found.
        QCOMPARE(w.matches(), !found.isEmpty());
        if (lastName == "O'NEIL")
            QCOMPARE(w.grdPatient->TextMatrix(1, 0), QString("O'NEIL"));
    }

    // A search with many matches holds the first screen of them; more come only as the user
    // moves near the last row shown, in the list's order.
    void manyMatchesComeAsTheUserReachesThem()
    {
        Fixture f;
        // Inserts 300 men named ZAMORA with hospital numbers Z00000 to Z00299, and numbers their
        // first names backwards, so Z00000 gets ANDRES 299. The final loop expects row r to hold
        // ANDRES r-1, so the list comes in first-name order, the reverse of insertion.
        for (int i = 0; i < 300; ++i)
            f.db().execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, Sex) "
                           "VALUES (?, 'ZAMORA', ?, 'M')",
                           {QString("Z%1").arg(i, 5, 10, QChar('0')), QString("ANDRES %1").arg(299 - i, 3, 10, QChar('0'))});
        frmMasterSearch w(*f.app);
        w.FormLoad();
        searchFor(w, "ZAMORA", 0);
        const int first = w.grdPatient->Rows() - 1;
        QVERIFY(first > 0 && first < 300);
        // loading() is true while matches remain unfetched.
        QVERIFY(w.loading());
        // The 50 ms wait shows that no timer or background fetch adds rows on its own.
        QTest::qWait(50);
        QCOMPARE(w.grdPatient->Rows() - 1, first); // nothing more by itself
        w.grdPatient->setRow(first);                // the user goes down to the last row shown
        // QTRY_VERIFY polls, since the next batch may arrive through the event loop. The selected
        // row must stay where the user put it.
        QTRY_VERIFY(w.grdPatient->Rows() - 1 > first);
        QCOMPARE(w.grdPatient->Row(), first);
        // Fetches everything left at once so all 300 rows can be checked.
        w.finishLoading();
        QCOMPARE(w.grdPatient->Rows() - 1, 300);
        for (int r = 1; r <= 300; ++r)
            QCOMPARE(w.grdPatient->TextMatrix(r, 1), QString("ANDRES %1").arg(r - 1, 3, 10, QChar('0')));
    }

    // Showing the results and the animation moves nothing on the window.
    void aSearchDoesNotShiftTheLayout()
    {
        Fixture f;
        frmMasterSearch w(*f.app);
        // The window is shown so positions are real. Each part's rectangle is taken in window
        // coordinates, so a move of any parent layout is caught too.
        w.show();
        QList<QWidget *> parts = {w.txtName[0], w.txtBirthYear, w.txtHospNum, w.grdPatient, w.lblGuide,
                                  w.vkCommand1[0]};
        QList<QRect> before;
        for (QWidget *p : parts)
            before << QRect(p->mapTo(&w, QPoint(0, 0)), p->size());
        searchFor(w, "MAGBANUA", 0);
        QVERIFY(w.Animation1->isVisible());
        // Lets pending layout and paint events run before positions are compared again.
        QApplication::processEvents();
        for (int i = 0; i < parts.size(); ++i)
            QCOMPARE(QRect(parts[i]->mapTo(&w, QPoint(0, 0)), parts[i]->size()), before[i]);
    }

    void choosingAGenderSearchesOnlyWhenItChanges()
    {
        Fixture f;
        frmMasterSearch w(*f.app);
        w.FormLoad();
        w.txtName[0]->setText("MAGBANUA");
        // Choosing female from no gender is a change, so it searches at once and finds one
        // MAGBANUA.
        w.Option1[1]->click();
        QCOMPARE(w.grdPatient->Rows(), 2);
        QCOMPARE(w.genderValue(), QString("F"));
        // FormatResultGrid resets the grid to the header alone, so one row after the second click
        // proves no search ran.
        w.FormatResultGrid();
        w.Option1[1]->click(); // the same gender: nothing runs
        QCOMPARE(w.grdPatient->Rows(), 1);
    }

    void nameValidation_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("passes");
        const QString labels = "Please enter labels like Jr, Sr, II, VI or the like in the patient's firstname...";
        // Box 0 is the last name, 1 the first and 2 the middle name. Labels such as JR, SR or
        // roman numerals are refused in the last and middle names but allowed in the first.
        QTest::newRow("junior") << 0 << "TESTNAME JR" << 0 << labels << false;
        QTest::newRow("senior middle") << 2 << "SANTOS SR" << 0 << labels << false;
        QTest::newRow("numeral") << 0 << "REYES III" << 0 << labels << false;
        // A surname already on record passes without the spelling question, and surrounding spaces
        // are trimmed from the box.
        QTest::newRow("known surname") << 0 << "  MAGBANUA " << 0 << "" << true;
        QTest::newRow("empty middle") << 2 << "" << 0 << "" << true;
        // An empty last name fails without any message; an empty middle name passes.
        QTest::newRow("empty last") << 0 << "" << 0 << "" << false;
        QTest::newRow("first name free") << 1 << "JR" << 0 << "" << true;
        const QString spelling = "The last name ' ZZYZX ' may not be spelled correctly. Select the 'Yes' botton if "
                                 "correct or 'No' botton if not...";
        // An unknown surname asks the spelling question: Yes keeps the name, and No refuses it.
        QTest::newRow("unknown, kept") << 0 << "ZZYZX" << int(ui::Answer::Yes) << spelling << true;
        QTest::newRow("unknown, refused") << 0 << "ZZYZX" << int(ui::Answer::No) << spelling << false;
    }
    void nameValidation()
    {
        QFETCH(int, box);
        QFETCH(QString, text);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(bool, passes);
        Fixture f;
        frmMasterSearch w(*f.app);
        w.FormLoad();
        // An answer of 0 queues nothing, for cases that must not ask.
        if (answer)
            f.ui.answer(ui::Answer(answer));
        w.txtName[box]->setText(text);
        QCOMPARE(w.ValidateName(box), passes);
        QCOMPARE(w.txtName[box]->text(), text.trimmed());
        QCOMPARE(f.ui.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    void aRefusedNameKeepsTheFocusButCloseLeaves()
    {
        Fixture f;
        frmMasterSearch w(*f.app);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.txtName[0]->setFocus();
        QTest::keyClicks(w.txtName[0], "testname jr");
        // Typed lower case comes out upper case in the box.
        QCOMPARE(w.txtName[0]->text(), QString("TESTNAME JR"));
        // Leaving the last-name box validates it. The refusal message appears and focus returns to
        // the last name.
        w.txtName[1]->setFocus();
        QCOMPARE(f.ui.texts(),
                 QStringList{"Please enter labels like Jr, Sr, II, VI or the like in the patient's firstname..."});
        QCOMPARE(QApplication::focusWidget(), w.txtName[0]);

        // An empty last name does not hold "&Close" back.
        f.ui.clear();
        // With an empty last name, Close still leaves without validating. The form is rejected and
        // FromMasterSearch is cleared.
        w.txtName[0]->clear();
        f.app->FromMasterSearch = true;
        QTest::mouseClick(w.cmdClose, Qt::LeftButton);
        QVERIFY(f.ui.messages.isEmpty());
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QVERIFY(!f.app->FromMasterSearch);
    }

    void rowPick_data()
    {
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<int>("gender");
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("opens");
        const QString registered = "This patient is allready register please verify at the list of patient ";
        // A patient with an open visit or still admitted is refused with the registered message,
        // and no dialog opens. An unpaid bill is reported, but registration still opens.
        QTest::newRow("open visit") << "MAGBANUA" << 1 << "000902" << registered << "Information" << false;
        QTest::newRow("later visit open") << "MAGBANUA" << 0 << "000903" << registered << "Information" << false;
        QTest::newRow("still admitted") << "AQUINO" << 0 << "000101" << registered << "Information" << false;
        QTest::newRow("unpaid bill") << "MAGBANUA" << 0 << "000904" << "The patient has unpaid bill of 1520.50"
                                     << "Message" << true;
        QTest::newRow("free to register") << "MAGBANUA" << 0 << "000901" << "" << "" << true;
    }
    void rowPick()
    {
        QFETCH(QString, lastName);
        QFETCH(int, gender);
        QFETCH(QString, hospNum);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(bool, opens);
        Fixture f;
        Shown shown;
        captureRegistration(f.ui, shown);
        frmMasterSearch w(*f.app);
        w.FormLoad();
        searchFor(w, lastName, gender);
        const int row = rowOf(*w.grdPatient, hospNum);
        QVERIFY(row > 0);
        w.grdPatient->setRow(row);
        // Enter on the grid picks the current row.
        QTest::keyClick(w.grdPatient, Qt::Key_Return);
        QCOMPARE(f.ui.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(f.ui.last().title, title);
        QCOMPARE(shown.shown, opens);
        // When the dialog does not open, the form keeps its result at 0, neither accepted nor
        // rejected.
        QCOMPARE(w.result(), opens ? int(QDialog::Accepted) : 0);
        if (!opens)
            return;
        QCOMPARE(shown.hospNum, hospNum);
        // Fields for numbers not yet assigned carry frmRegistration::Marker().
        QCOMPARE(shown.idNum, frmRegistration::Marker());
        QCOMPARE(shown.kvNum, frmRegistration::Marker());
        QCOMPARE(shown.last, QString("MAGBANUA"));
        QVERIFY(shown.male);
        QVERIFY(shown.namesEditable);
        QCOMPARE(shown.accountId, hospNum);
        QCOMPARE(shown.account, QString("PERSONAL"));
        // Only 000901 is checked field by field; a civil status stored as "WIDOW/ER" must select
        // "Widow" in the combo box.
        if (hospNum == "000901") {
            QCOMPARE(shown.first, QString("JOSEFINO"));
            QCOMPARE(shown.birth, QString("05/10/1972"));
            QCOMPARE(shown.age, QString("54"));
            QCOMPARE(shown.civil, QString("Widow")); // "WIDOW/ER" selects "Widow"
            QCOMPARE(shown.town, QString("SAN PABLO CITY, LAGUNA"));
        }
    }

    void aPickedNameWithAnApostropheIsKept()
    {
        Fixture f;
        Shown shown;
        captureRegistration(f.ui, shown);
        frmMasterSearch w(*f.app);
        // Preset values stand for what an opener passes. FormLoad then runs the search itself,
        // without a click.
        w.LastName = "O'NEIL";
        w.Sex = "F";
        w.Option1[1]->setChecked(true);
        w.FormLoad(); // a last name given by the opener searches at once
        QCOMPARE(w.grdPatient->Rows(), 2);
        w.grdPatient->setRow(1);
        w.RowPick();
        QVERIFY(shown.shown);
        QCOMPARE(shown.last, QString("O'NEIL"));
        QCOMPARE(shown.hospNum, QString("000905"));
    }

    void newPatient_data()
    {
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opens");
        QTest::newRow("nothing found") << "ZZNEW" << 0 << false << true;
        QTest::newRow("matches, yes") << "MAGBANUA" << int(ui::Answer::Yes) << true << true;
        QTest::newRow("matches, no") << "MAGBANUA" << int(ui::Answer::No) << true << false;
        QTest::newRow("matches, cancel") << "MAGBANUA" << int(ui::Answer::Cancel) << true << false;
    }
    void newPatient()
    {
        QFETCH(QString, lastName);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, opens);
        Fixture f;
        Shown shown;
        captureRegistration(f.ui, shown);
        frmMasterSearch w(*f.app);
        w.FormLoad();
        searchFor(w, lastName, 0);
        w.txtName[1]->setText("PEDRO");
        // A stale selection, which a new-patient registration must clear, as the check below
        // shows.
        f.app->SelectedHospNum = "000901"; // an earlier choice
        if (answer)
            f.ui.answer(ui::Answer(answer));
        // With no matches, the new patient opens at once. With matches, the question follows, and
        // only Yes opens the dialog.
        w.vkCommand1[3]->click();
        if (asked) {
            QCOMPARE(f.ui.messages.size(), 1);
            QCOMPARE(f.ui.last().text,
                     QString("There is at least one record that matches your search criteria.\r\nYou can choose to "
                             "use that registration by double-click on the person's name on the list.\r\nAre you sure "
                             "you want to create a new hospital no. instead?"));
            QCOMPARE(f.ui.last().title, QString("Verification"));
            QCOMPARE(f.ui.last().buttons, ui::Buttons::YesNoCancel);
            QCOMPARE(f.ui.last().icon, ui::Icon::Exclamation);
            // Enter alone never draws a new hospital number over the patients found.
            QCOMPARE(f.ui.last().defaultButton, ui::DefaultButton::Third);
        } else {
            QVERIFY(f.ui.messages.isEmpty());
        }
        QCOMPARE(shown.shown, opens);
        // The grid is emptied before the question, whatever the answer.
        QCOMPARE(w.grdPatient->Rows(), 1); // cleared before the question
        if (!opens)
            return;
        QVERIFY(f.app->SelectedHospNum.isEmpty());
        // A new patient has no hospital number yet, so the dialog shows the marker.
        QCOMPARE(shown.hospNum, frmRegistration::Marker());
        QCOMPARE(shown.idNum, frmRegistration::Marker());
        QCOMPARE(shown.kvNum, frmRegistration::Marker());
        QCOMPARE(shown.last, lastName);
        QCOMPARE(shown.first, QString("PEDRO"));
        QVERIFY(shown.male);
        QCOMPARE(shown.account, QString("PERSONAL"));
    }

    void cardLookUp_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<bool>("opens");
        QTest::newRow("card on file") << "000901" << true;
        // A patient on file without a card number gets the same refusal as an unknown number.
        QTest::newRow("no card number") << "000905" << false;
        QTest::newRow("no such patient") << "999999" << false;
    }
    void cardLookUp()
    {
        QFETCH(QString, card);
        QFETCH(bool, opens);
        Fixture f;
        Shown shown;
        captureRegistration(f.ui, shown);
        frmMasterSearch w(*f.app);
        w.FormLoad();
        // Typing alone looks nothing up. Only Enter does, and it sets FromMasterSearch exactly
        // when a card opens the dialog.
        QTest::keyClicks(w.txtHospNum, card);
        QVERIFY(f.ui.messages.isEmpty()); // typing alone looks nothing up
        QVERIFY(!shown.shown);
        QVERIFY(!f.app->FromMasterSearch);
        QTest::keyClick(w.txtHospNum, Qt::Key_Return);
        QCOMPARE(shown.shown, opens);
        QCOMPARE(f.app->FromMasterSearch, opens);
        if (!opens) {
            QCOMPARE(f.ui.texts(), QStringList{"Patient card does not exist."});
            QCOMPARE(f.ui.last().title, QString("MESSAGE"));
            QCOMPARE(f.ui.last().icon, ui::Icon::Critical);
            return;
        }
        QVERIFY(f.ui.messages.isEmpty());
        QCOMPARE(shown.hospNum, card);
        QCOMPARE(shown.last, QString("MAGBANUA"));
        QCOMPARE(shown.idNum, frmRegistration::Marker());
        QCOMPARE(shown.kvNum, frmRegistration::Marker());
        QCOMPARE(shown.accountId, card);
        QVERIFY(shown.namesEditable);
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    void aPickAfterACardClearsTheCardRoad()
    {
        Fixture f;
        Shown shown;
        captureRegistration(f.ui, shown);
        frmMasterSearch w(*f.app);
        w.FormLoad();
        // A card lookup leaves FromMasterSearch true; picking a row must clear it.
        f.app->FromMasterSearch = true; // as an earlier card left it
        searchFor(w, "MAGBANUA", 0);
        w.grdPatient->setRow(rowOf(*w.grdPatient, "000904"));
        w.RowPick();
        QVERIFY(shown.shown);
        QCOMPARE(shown.hospNum, QString("000904"));
        QCOMPARE(shown.first, QString("JOSEPH"));
        QVERIFY(!f.app->FromMasterSearch);
    }

    void birthYearAfterThisYearIsRefused()
    {
        Fixture f;
        frmMasterSearch w(*f.app);
        w.FormLoad();
        // Next year is refused with a message, while an empty year passes.
        w.txtBirthYear->setText(QString::number(QDate::currentDate().year() + 1));
        QVERIFY(!w.ValidateBirthYear());
        QCOMPARE(f.ui.texts(), QStringList{"Invalid year of birth..."});
        w.txtBirthYear->clear();
        QVERIFY(w.ValidateBirthYear());
    }
};

QTEST_MAIN(TestMasterSearch)
#include "tst_master_search.moc"
