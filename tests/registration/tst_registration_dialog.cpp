/*
 * Drives the registration dialog on its own, against the fixture's database and scripted UI, with
 * no main window. Each test builds a Fixture, sets the app state and dialog fields that an opening
 * window would set, calls one dialog method or clicks one button, and then compares the boxes, the
 * recorded messages and their titles. Data-driven slots pair a _data table with a body that
 * fetches the same columns in the same order. CountingRegistration replaces the real save, so the
 * save button's checks and its after-save steps can be seen without any record being written.
 */
#include "components/Dernival/clsCodeSearch.h"
#include "registration/frmRegistration.h"
#include "support/Fixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

using namespace testing_support;
using registration::frmRegistration;

namespace {

// A dialog whose save only counts its calls.
class CountingRegistration : public frmRegistration {
public:
    using frmRegistration::frmRegistration;
    // Replaces the real save, so the click handler's checks and its steps after a save run without
    // touching the database; returning true lets the dialog go on to accept.
    bool SaveRegistration() override
    {
        ++saves;
        return true;
    }
    // How many times the save got past the checks: saveRunsTheChecksFirst expects 0 after the
    // refused click and 1 after the accepted one.
    int saves = 0;
};

} // namespace

class TestRegistrationDialog : public QObject {
    Q_OBJECT
private slots:
    // Rows for loads: the ID number to open, whether it is an edit, and what the dialog should
    // then show. An empty last name skips the name, plan and doctor checks, and an empty complaint
    // skips the history comparison.
    void loads_data()
    {
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("civil");
        QTest::addColumn<bool>("company");
        QTest::addColumn<QString>("doctor");
        QTest::addColumn<QString>("complaint");
        // Admission 2026-001202: BAUTISTA, widowed, on the PHILAM account; the visit 2871B
        // personal; the visit 3000B has an active department case.
        QTest::newRow("in-patient") << "2026-001202" << false << "I" << "BAUTISTA" << "Widow" << true << "1002"
                                    << "ChiefComplaints";
        QTest::newRow("out-patient") << "2871B" << false << "O" << "GONZALES" << "Single" << false << "1002"
                                     << "ChiefComplaints";
        // This edit row leaves last and complaint empty, so only the numbers and the department
        // number box are compared for it.
        QTest::newRow("edit, active case") << "3000B" << true << "O" << "" << "" << false << "" << "";
        QTest::newRow("edit, no case") << "2871B" << true << "O" << "GONZALES" << "Single" << false << "1002"
                                       << "";
    }
    void loads()
    {
        QFETCH(QString, idNum);
        QFETCH(bool, edit);
        QFETCH(QString, type);
        QFETCH(QString, last);
        QFETCH(QString, civil);
        QFETCH(bool, company);
        QFETCH(QString, doctor);
        QFETCH(QString, complaint);
        Fixture f;
        // The hospital number is looked up in both the in-patient and the out-patient tables, with
        // both parameters bound to the same ID; each row's ID is expected in just one of them.
        const QString hospNum = f.db()
                                    .scalar("SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ? UNION ALL "
                                            "SELECT HospNum FROM PATIENT_DATA..tbOutPatient WHERE IDNum = ?",
                                            {idNum, idNum})
                                    .toString();
        // The app selection and the dialog flags are set the way an opening window would set them,
        // and they must be in place before Load reads them.
        f.app->SelectedHospNum = hospNum;
        f.app->SelectedIDNum = idNum;
        frmRegistration d(*f.app);
        d.Pno = hospNum;
        d.IDNo = idNum;
        d.CurrentlyRegistered = true;
        d.EditCorvanePatient = edit;
        d.Load();
        QCOMPARE(f.app->PatientType, type);
        QCOMPARE(d.txtIDNum->text(), idNum);
        QCOMPARE(d.txtHospNum->text(), hospNum);
        // Reads the department number of an active record, meaning RecordStatus 'X', for this ID;
        // it is empty when there is no such record.
        const QString kv = f.db()
                               .scalar("SELECT CorvaneNum FROM CLINICAL_AREA..tbKVPatient WHERE IDNum = ? "
                                       "AND RecordStatus = 'X'",
                                       {idNum})
                               .toString();
        // The box shows the stored number only on an edit that has an active record. In every
        // other case it shows the Marker placeholder, so a row that is not an edit expects the
        // marker even when a record exists.
        QCOMPARE(d.txtKVNum->text(), edit && !kv.isEmpty() ? kv : frmRegistration::Marker());
        if (!last.isEmpty()) {
            QCOMPARE(d.txtLastName->text(), last);
            QCOMPARE(d.cboCivilStatus->currentText(), civil);
            // optHospPlan[1] is the company plan: when it is checked, the account search button is
            // enabled as well, and the account name must not be empty on either plan.
            QCOMPARE(d.optHospPlan[1]->isChecked(), company);
            QCOMPARE(d.cmdSearchAccount->isEnabled(), company);
            QCOMPARE(d.txtAccount->text().isEmpty(), false);
            QCOMPARE(d.txtDoctorID->text(), doctor);
            QVERIFY(d.txtDoctorName->text().startsWith("DR. "));
        }
        if (!complaint.isEmpty()) {
            // The patient type chosen by the load selects the history table, tbPatientHistory for
            // "I" and tbOutpatientHistory otherwise; IFNULL makes a missing complaint compare
            // equal to an empty box.
            const QString table = type == "I" ? "PATIENT_DATA..tbPatientHistory" : "PATIENT_DATA..tbOutpatientHistory";
            QCOMPARE(d.txtChiefComplain->toPlainText(),
                     f.db().scalar(QString("SELECT IFNULL(ChiefComplaints, '') FROM %1 WHERE IDNum = ?").arg(table),
                                   {idNum}).toString());
        }
        QVERIFY(d.txtLastName->isReadOnly()); // only an opener unlocks the names
    }

    // With FromMasterSearch set and only a hospital number selected, the load fills the form from
    // the patient's master record. The visit and department numbers stay as the marker, the
    // account is the patient's own number on the personal plan, the age is derived from the birth
    // date on the fixture's day, and the patient type becomes "O".
    void theCardRoadLoadsByHospitalNumber()
    {
        Fixture f;
        f.app->FromMasterSearch = true;
        f.app->SelectedHospNum = "000901";
        frmRegistration d(*f.app);
        d.Load();
        QCOMPARE(d.txtHospNum->text(), QString("000901"));
        QCOMPARE(d.txtIDNum->text(), frmRegistration::Marker());
        QCOMPARE(d.txtKVNum->text(), frmRegistration::Marker());
        QCOMPARE(d.txtAccountID->text(), QString("000901"));
        QCOMPARE(d.txtAccount->text(), QString("PERSONAL"));
        QCOMPARE(d.txtBirthDate->text(), QString("05/10/1972"));
        QCOMPARE(d.txtAge->text(), QString("54"));
        QCOMPARE(d.txtMobile->text(), QString("09171234567"));
        QCOMPARE(d.txtZipCodeName->text(), QString("SAN PABLO CITY, LAGUNA"));
        QCOMPARE(f.app->PatientType, QString("O"));
    }

    // Rows for birthDateCheck: the Date box's value, the birth date typed, the answer queued for a
    // question (0 for none), the one message expected or empty, whether the check passes, and what
    // the age box shows afterwards.
    void birthDateCheck_data()
    {
        QTest::addColumn<QString>("registered");
        QTest::addColumn<QString>("birth");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("age");
        QTest::newRow("empty") << "12/14/2026" << "" << 0 << "Please enter the patient's Birthdate" << false << "";
        QTest::newRow("after the date box") << "12/01/2026" << "12/10/2026" << 0
                                            << "Invalid date. The birth date 12/10/2026 is later than 12/01/2026 in Date."
                                            << false << "";
        QTest::newRow("no date") << "12/14/2026" << "13/45/1990" << 0
                                  << "Invalid date. 13/45/1990 in Birth Date is not a valid date." << false << "";
        // A birth on the same day as the Date box passes silently and gives age 0.
        QTest::newRow("equal to the date box") << "12/14/2026" << "12/14/2026" << 0 << "" << true << "0";
        // A birth date before the Date box but after the fixture's today shows this warning, yet
        // the check still passes and leaves the age empty.
        QTest::newRow("after today") << "12/31/2026" << "12/20/2026" << 0
                                     << "Birthdate must not be greater than date today." << true << "";
        // An age of 150 passes with no question. At 151 the question is asked and the queued
        // answer decides the result, and the age is shown in both cases.
        QTest::newRow("150 asks nothing") << "12/14/2026" << "01/01/1876" << 0 << "" << true << "150";
        const QString question = "The patient is more than '151' years old. Is this true?";
        QTest::newRow("151, yes") << "12/14/2026" << "01/01/1875" << int(ui::Answer::Yes) << question << true << "151";
        QTest::newRow("151, no") << "12/14/2026" << "01/01/1875" << int(ui::Answer::No) << question << false << "151";
    }
    void birthDateCheck()
    {
        QFETCH(QString, registered);
        QFETCH(QString, birth);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(bool, passes);
        QFETCH(QString, age);
        Fixture f;
        frmRegistration d(*f.app);
        d.Load();
        d.dtAdmDate->setDate(QDate::fromString(registered, "MM/dd/yyyy"));
        d.txtBirthDate->setText(birth);
        // Only the rows that expect the question queue an answer, cast back from the int column to
        // ui::Answer.
        if (answer)
            f.ui.answer(ui::Answer(answer));
        QCOMPARE(d.CheckBirthDate(), passes);
        // At most one message is expected; an empty message column means the check showed nothing.
        QCOMPARE(f.ui.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        if (!message.isEmpty())
            QCOMPARE(f.ui.last().title, QString("Notification"));
        QCOMPARE(d.txtAge->text(), age);
        // The age box is derived and stays disabled whatever the outcome.
        QVERIFY(!d.txtAge->isEnabled());
    }

    void emptyBirthDateShowsTheMask()
    {
        Fixture f;
        frmRegistration d(*f.app);
        // Before any text is set, the birth date box shows only its input mask's separators, with
        // blanks where the digits go.
        QCOMPARE(d.txtBirthDate->displayText(), QString("  /  /    "));
    }

    // Only exactly eleven digits pass: ten digits, letters or an empty box are refused with the
    // same message.
    void mobileCheck_data()
    {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<bool>("passes");
        QTest::newRow("11 digits") << "09191234567" << true;
        QTest::newRow("10 digits") << "0919123456" << false;
        QTest::newRow("letters") << "0919ABC4567" << false;
        QTest::newRow("empty") << "" << false;
    }
    void mobileCheck()
    {
        QFETCH(QString, mobile);
        QFETCH(bool, passes);
        Fixture f;
        frmRegistration d(*f.app);
        d.txtMobile->setText(mobile);
        QCOMPARE(d.CheckMobile(), passes);
        if (passes) {
            QVERIFY(f.ui.messages.isEmpty());
        } else {
            QCOMPARE(f.ui.texts(), QStringList{"Invalid mobile number. Format should look like this '09191234567'"});
            QCOMPARE(f.ui.last().title, QString("Message"));
        }
        // The text stays as typed in both cases, so a refusal does not clear the box.
        QCOMPARE(d.txtMobile->text(), mobile); // kept either way
    }

    // Rows for lookUps: which lookup to run, the code typed, and the start of the name expected,
    // which is empty when the code is unknown.
    void lookUps_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("zip") << "zip" << "1800" << "MARIKINA CITY, METRO MANILA";
        QTest::newRow("zip unknown") << "zip" << "9999" << "";
        QTest::newRow("company") << "account" << "C002" << "MAXICARE HEALTHCARE CORP.";
        QTest::newRow("company unknown") << "account" << "ZZZ" << "";
        QTest::newRow("nationality") << "nationality" << "USA" << "AMERICAN";
        QTest::newRow("religion") << "religion" << "INC" << "IGLESIA NI CRISTO";
        // The doctor's name is compared by its prefix only, through the startsWith check below.
        QTest::newRow("doctor") << "doctor" << "1001" << "DR. ";
        QTest::newRow("doctor unknown") << "doctor" << "ZZZZZ" << "";
    }
    void lookUps()
    {
        QFETCH(QString, kind);
        QFETCH(QString, code);
        QFETCH(QString, name);
        Fixture f;
        frmRegistration d(*f.app);
        // Selects the company plan first, so the account code box is writable for the account
        // rows.
        d.SetHospitalPlan(true);
        QLineEdit *codeBox = nullptr, *nameBox = nullptr;
        bool found = false;
        // Each branch points codeBox and nameBox at one pair of boxes, types the code and runs
        // that lookup; the final else takes the doctor rows.
        if (kind == "zip") {
            (codeBox = d.txtZipCode)->setText(code);
            nameBox = d.txtZipCodeName;
            found = d.LookupZip();
        } else if (kind == "account") {
            (codeBox = d.txtAccountID)->setText(code);
            nameBox = d.txtAccount;
            found = d.LookupAccount();
        } else if (kind == "nationality") {
            (codeBox = d.txtNationalityID)->setText(code);
            nameBox = d.txtNationality;
            found = d.LookupNationality();
        } else if (kind == "religion") {
            (codeBox = d.txtReligionID)->setText(code);
            nameBox = d.txtReligion;
            found = d.LookupReligion();
        } else {
            (codeBox = d.txtDoctorID)->setText(code);
            nameBox = d.txtDoctorName;
            found = d.LookupDoctor();
        }
        // A lookup reports success exactly when a name is expected. On failure it shows "Invalid
        // code." and clears both boxes, so no stale code remains.
        QCOMPARE(found, !name.isEmpty());
        if (name.isEmpty()) {
            QCOMPARE(f.ui.texts(), QStringList{"Invalid code."});
            QCOMPARE(f.ui.last().title, QString("Message"));
            QVERIFY(codeBox->text().isEmpty());
            QVERIFY(nameBox->text().isEmpty());
        } else {
            QVERIFY(f.ui.messages.isEmpty());
            QCOMPARE(codeBox->text(), code);
            QVERIFY(nameBox->text().startsWith(name));
        }
    }

    void aZipPickedFromTheList()
    {
        Fixture f;
        // The handler runs when the code list dialog opens and stands in for the user picking a
        // code; the test fails if pickCode reports that the code is not listed.
        f.ui.onDialog("frmCodeSearchList", [](QDialog &list) {
            QVERIFY(static_cast<Dernival::frmCodeSearchList &>(list).pickCode("6000"));
        });
        frmRegistration d(*f.app);
        // A town name is typed rather than a code; after the pick from the list, both the code box
        // and the name box hold the list's entry.
        d.txtZipCode->setText("CEBU");
        d.cmdSearchZip->click();
        QCOMPARE(d.txtZipCode->text(), QString("6000"));
        QCOMPARE(d.txtZipCodeName->text(), QString("CEBU CITY, CEBU"));
    }

    // Switching plans swaps the account boxes. The personal plan writes the hospital number box's
    // text and "PERSONAL" and locks the code box, the company plan clears both boxes and unlocks
    // it, and going back to personal restores the first state.
    void hospitalPlanRule()
    {
        Fixture f;
        frmRegistration d(*f.app);
        // The personal account code is taken from the hospital number box, so setting that box to
        // the marker makes the expected account code the marker as well.
        d.txtHospNum->setText(frmRegistration::Marker());
        d.SetHospitalPlan(false);
        QCOMPARE(d.txtAccountID->text(), frmRegistration::Marker());
        QCOMPARE(d.txtAccount->text(), QString("PERSONAL"));
        QVERIFY(d.txtAccountID->isReadOnly());
        QVERIFY(!d.cmdSearchAccount->isEnabled());
        d.optHospPlan[1]->click();
        QVERIFY(d.txtAccountID->text().isEmpty());
        QVERIFY(d.txtAccount->text().isEmpty());
        QVERIFY(!d.txtAccountID->isReadOnly());
        QVERIFY(d.cmdSearchAccount->isEnabled());
        d.optHospPlan[0]->click();
        QCOMPARE(d.txtAccountID->text(), frmRegistration::Marker());
        QCOMPARE(d.txtAccount->text(), QString("PERSONAL"));
    }

    // Rows for typing: the box by object name, the keys typed and the text expected. The last name
    // drops apostrophes and digits and becomes upper case, the spouse and contact boxes keep what
    // is typed, and the birth place is upper-cased with its apostrophe kept.
    void typing_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("name filtered") << "txtLastName" << "o'neil3" << "ONEIL";
        QTest::newRow("spouse kept") << "txtSpouse" << "O'NEIL" << "O'NEIL";
        QTest::newRow("contact kept") << "txtContactName" << "O'Neil" << "O'Neil";
        QTest::newRow("birth place upper") << "txtBirthPlace" << "o'hara" << "O'HARA";
    }
    void typing()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Fixture f;
        frmRegistration d(*f.app);
        // The name boxes are read-only until they are unlocked, and on a read-only box the typed
        // keys would not change the text.
        d.UnlockNames();
        // The box is found by object name; renaming it makes the QVERIFY fail rather than
        // dereference null.
        auto *target = d.findChild<QLineEdit *>(box);
        QVERIFY(target);
        QTest::keyClicks(target, typed);
        QCOMPARE(target->text(), shown);
    }

    void clockShowsTheServerTime()
    {
        Fixture f;
        frmRegistration d(*f.app);
        // The fixture's now stands in for the server time, and the tick shows it on a 12-hour
        // clock: 15:04:05 is shown as 03:04:05 PM, and the full value is stored in ServerDate.
        f.now = QDateTime(QDate(2026, 12, 14), QTime(15, 4, 5));
        d.Timer1Tick();
        QCOMPARE(d.txtTime->text(), QString("03:04:05 PM"));
        QCOMPARE(f.app->ServerDate, f.now);
    }

    void saveRunsTheChecksFirst()
    {
        Fixture f;
        CountingRegistration d(*f.app);
        d.Load();
        // These flags are set only so that the test can see the successful save reset them.
        d.CurrentlyRegistered = true;
        d.IDNo = "X";
        f.app->FromMasterSearch = true;
        // Every required box but the birth date.
        d.txtLastName->setText("REYES");
        d.txtFirstName->setText("ANA");
        d.optFemale->setChecked(true);
        d.txtZipCode->setText("1000");
        d.txtZipCodeName->setText("MANILA, METRO MANILA");
        d.cboCivilStatus->setCurrentIndex(1);
        d.txtNationalityID->setText("FIL");
        d.txtNationality->setText("FILIPINO");
        d.txtReligionID->setText("RC");
        d.txtReligion->setText("ROMAN CATHOLIC");
        d.txtDoctorID->setText("1001");
        d.txtDoctorName->setText("DR. REYES, ANTONIO");
        d.cmdSave->click(); // empty birth date: refused
        QCOMPARE(d.saves, 0);
        QCOMPARE(f.ui.texts(), QStringList{"Please enter the birthdate"});
        // Once a save succeeds, the dialog is accepted and clears CurrentlyRegistered, IDNo and
        // the app's FromMasterSearch, so the next opening starts without a leftover mode.
        d.txtBirthDate->setText("05/10/1972");
        d.cmdSave->click();
        QCOMPARE(d.saves, 1);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.CurrentlyRegistered);
        QVERIFY(d.IDNo.isEmpty());
        QVERIFY(!f.app->FromMasterSearch);
    }

    // Close clears the same modes as a save, and Pno as well, then rejects the dialog without
    // showing any message.
    void closeClearsTheModes()
    {
        Fixture f;
        frmRegistration d(*f.app);
        d.EditCorvanePatient = true;
        d.CurrentlyRegistered = true;
        d.Pno = "000101";
        d.IDNo = "2026-001201";
        f.app->FromMasterSearch = true;
        d.cmdClose->click();
        QVERIFY(!d.EditCorvanePatient && !d.CurrentlyRegistered && d.Pno.isEmpty() && d.IDNo.isEmpty());
        QVERIFY(!f.app->FromMasterSearch);
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(f.ui.messages.isEmpty());
    }
};

QTEST_MAIN(TestRegistrationDialog)
#include "tst_registration_dialog.moc"
