/*
 * Tests the registration save end to end against the fixture database. It covers how the new
 * hospital, visit and department numbers are drawn, what each table receives, the printed form,
 * the order of the checks, the rollback of every write when one fails, and the refusal of a
 * patient registered in the meantime. Helpers fill the dialog along the master search's two roads,
 * a new patient and a patient on file, and Counts takes a snapshot of the counters and table
 * sizes, so a refused or failed save can be shown to have written nothing. The same binary also
 * runs as a child process: main sends --save-child runs to runChild, and several copies of it save
 * at once against one database file.
 */
#include "components/Anvelo/clsCurrentuser.h"
#include "db/Database.h"
#include "db/demo/DemoData.h"
#include "registration/RegistrationSave.h"
#include "registration/frmRegistration.h"
#include "support/DateRoads.h"
#include "support/Fixture.h"
#include "support/Together.h"
#include "ui/DateBox.h"
#include "ui/report/ReportDocument.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

using namespace testing_support;
using registration::frmRegistration;

namespace {

// The placeholder the dialog shows for a number still to be assigned; putting it in a number box
// makes the save draw a new number for that box.
const QString kMarker = frmRegistration::Marker();

// The boxes every save needs, as a user fills them.
void fillRequired(frmRegistration &d, const QString &last, const QString &first)
{
    // Fills every box the checks require, plus optional boxes that later asserts read back, such
    // as the father and the chief complaint.
    d.txtLastName->setText(last);
    d.txtFirstName->setText(first);
    d.txtMiddleName->setText("CRUZ");
    d.optMale->setChecked(true);
    d.txtBirthDate->setText("05/10/1972");
    d.txtAge->setText("54");
    d.txtHouseStreet->setText("12 Mabini St.");
    d.txtBarangay->setText("San Roque");
    d.txtZipCode->setText("1000");
    d.txtZipCodeName->setText("MANILA, METRO MANILA");
    // Index 2 is stored as CivilStatus 2 and is printed as MARRIED, as the first save test checks.
    d.cboCivilStatus->setCurrentIndex(2);
    d.txtNationalityID->setText("FIL");
    d.txtNationality->setText("FILIPINO");
    d.txtReligionID->setText("RC");
    d.txtReligion->setText("ROMAN CATHOLIC");
    d.txtDoctorID->setText("1001");
    d.txtDoctorName->setText("DR. REYES, ANTONIO");
    d.txtFather->setText("PEDRO SANTOS");
    d.txtChiefComplain->setPlainText("CHEST PAIN");
}

// The master search's "New Patient" road: every number to be assigned, the personal plan.
void newPatient(frmRegistration &d, const QString &last, const QString &first)
{
    d.Load();
    d.txtHospNum->setText(kMarker);
    d.txtIDNum->setText(kMarker);
    d.txtKVNum->setText(kMarker);
    // Makes the name boxes and frames writable, as they are on the search's new-patient road,
    // before they are filled.
    d.UnlockNames();
    d.EnableFrames();
    // false selects the personal plan, whose account number turns out equal to the hospital
    // number.
    d.SetHospitalPlan(false);
    fillRequired(d, last, first);
}

// The master search's picked-row road: a patient on file, a new visit and department number.
void pickedPatient(frmRegistration &d, const QString &hospNum)
{
    d.Load();
    d.txtHospNum->setText(hospNum);
    d.txtIDNum->setText(kMarker);
    d.txtKVNum->setText(kMarker);
    d.SetHospitalPlan(false);
    fillRequired(d, "SANTOS", "JUAN");
}

// A snapshot of the last visit number and last hospital number, plus the row counts of every table
// a save writes. Equality with an earlier snapshot means no row was written and no number was
// drawn.
struct Counts {
    qint64 opd, hosp;
    int masters, masters2, visits, histories, registrations;
    bool operator==(const Counts &o) const
    {
        return opd == o.opd && hosp == o.hosp && masters == o.masters && masters2 == o.masters2 &&
               visits == o.visits && histories == o.histories && registrations == o.registrations;
    }
};

// Reads the two counters from tbAdmLastNumber, which the tests treat as a single row, and counts
// each table with one query per table name.
Counts counts(db::Database &d)
{
    auto n = [&](const char *table) {
        return d.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table))).toInt();
    };
    return {d.scalar("SELECT opdID FROM PATIENT_DATA..tbAdmLastNumber").toLongLong(),
            d.scalar("SELECT HospNum FROM PATIENT_DATA..tbAdmLastNumber").toLongLong(),
            n("PATIENT_DATA..tbMaster"),
            n("PATIENT_DATA..tbMaster2"),
            n("PATIENT_DATA..tbOutPatient"),
            n("PATIENT_DATA..tbOutpatientHistory"),
            n("CLINICAL_AREA..tbKVPatient")};
}

QString textOf(db::Database &d, const QString &sql, const QVariantList &params = {})
{
    return d.scalar(sql, params).toString();
}

// ---- the child mode: saves new patients on a database file another process shares
int runChild(const QStringList &args)
{
    // args: --save-child <database> <count> <start file>
    const QString path = args.value(2);
    // args[1] is the --save-child flag itself, so the database path, the save count and the start
    // file sit at positions 2, 3 and 4.
    const int count = args.value(3).toInt();
    const QString startFile = args.value(4);
    // A scripted UI takes the user's place, so no message box in the child waits for input.
    ScriptedUi ui;
    db::Settings settings;
    settings.databasePath = path;
    shell::AppState app(ui, settings);
    app.CurrentUser = std::make_unique<Anvelo::clsCurrentuser>(app.componentEnv());
    app.CurrentUser->PasswordDeptCode = QStringLiteral("KV");
    app.CurrentUser->UseConnection(db::Database::open(path, false));
    app.CurrentUser->SignInAs(QString::fromLatin1(db::kDemoAdmin.id));
    // Waits on the start file, so that all the children begin saving at the same moment.
    waitForStart(startFile);
    for (int i = 0; i < count; ++i) {
        frmRegistration d(app);
        // The last name carries the process ID and the first name the loop index, so each child's
        // patients are distinct and the parent finds them all by the CHILD prefix.
        newPatient(d, QStringLiteral("CHILD%1").arg(QCoreApplication::applicationPid()), QStringLiteral("NO%1").arg(i));
        // SaveRegistration is called directly, skipping the button's checks and the printed form.
        // The first failure prints its reason to stderr and ends the child with code 2.
        if (!d.SaveRegistration()) {
            fprintf(stderr, "save %d failed: %s\n", i, qPrintable(d.FailureReason()));
            return 2;
        }
    }
    return 0;
}

} // namespace

class TestRegistrationSave : public QObject {
    Q_OBJECT
private slots:
    // A new out-patient: visit = stored counter + 1 with "B", department number = largest + 1
    // (1 for the first ever), every record written, then the form in the modal viewer.
    void newPatientIsNumberedWrittenAndPrinted_data()
    {
        // The first-ever row empties the department table, so the new department number must be 1;
        // otherwise it is one more than the largest in the fixture, which is 20320.
        QTest::addColumn<bool>("firstEver");
        QTest::addColumn<QString>("kvNum");
        QTest::newRow("department numbers in use") << false << "20320";
        QTest::newRow("first registration ever") << true << "1";
    }
    void newPatientIsNumberedWrittenAndPrinted()
    {
        QFETCH(bool, firstEver);
        QFETCH(QString, kvNum);
        Fixture f;
        // The visit counter is set to 41, so the new visit must be 42B and the counter must read
        // 42 afterwards.
        f.db().execute("UPDATE PATIENT_DATA..tbAdmLastNumber SET opdID = 41");
        if (firstEver)
            f.db().execute("DELETE FROM CLINICAL_AREA..tbKVPatient");
        const qint64 lastHosp = counts(f.db()).hosp;
        // The new hospital number is the stored counter plus one, zero-padded to six digits: a
        // counter of 950 gives 000951.
        const QString hospNum = QStringLiteral("%1").arg(lastHosp + 1, 6, 10, QLatin1Char('0'));
        QString caption, printed;
        QVariant parameter;
        // The viewer handler reads the report while it is open, then closes the viewer so that
        // click() can return.
        f.ui.onDialog("frmReportMedicationsheet", [&](QDialog &v) {
            caption = v.windowTitle();
            printed = f.app->CurrentReport->rendered()->toPlainText();
            parameter = *f.app->CurrentReport->parameterValue(0);
            v.close();
        });
        frmRegistration d(*f.app);
        bool saved = false;
        // Saved is the callback the dialog runs after a successful save; the flag proves that it
        // ran.
        d.Saved = [&] { saved = true; };
        newPatient(d, "DELA PAZ", "MARIO");
        d.cmdSave->click();

        QCOMPARE(f.ui.texts(), QStringList{"Successfully registered as Corvane patient."});
        QCOMPARE(f.ui.last().title, QString("Message"));
        QCOMPARE(f.ui.dialogsShown, QStringList{"frmReportMedicationsheet"});
        QCOMPARE(caption, QString("Print Registration Form"));
        // The report's first parameter is the visit number that was drawn.
        QCOMPARE(parameter, QVariant("42B"));
        QVERIFY2(printed.contains("CORVANE REGISTRATION FORM") && printed.contains("DELA PAZ, MARIO CRUZ") &&
                     printed.contains("Corvane No.:\n" + kvNum) && printed.contains("42B") &&
                     printed.contains("CHEST PAIN") && printed.contains("MARRIED"),
                 qPrintable(printed));
        QVERIFY(saved);
        QCOMPARE(d.result(), int(QDialog::Accepted));

        db::Database &db = f.db();
        QCOMPARE(counts(db).opd, 42);
        QCOMPARE(counts(db).hosp, lastHosp + 1);
        // In the master row, the sex is M from optMale, the birth date is stored in ISO form, the
        // age is as typed, and the civil status is stored as its combo index.
        QCOMPARE(textOf(db, "SELECT LastName || '/' || FirstName || '/' || Sex || '/' || BirthDate || '/' || Age || '/' || "
                            "CivilStatus FROM PATIENT_DATA..tbMaster WHERE HospNum = ?",
                        {hospNum}),
                 QString("DELA PAZ/MARIO/M/1972-05-10/54/2"));
        QCOMPARE(textOf(db, "SELECT Father FROM PATIENT_DATA..tbMaster2 WHERE HospNum = ?", {hospNum}),
                 QString("PEDRO SANTOS"));
        // The visit row carries the hospital number as its account on the personal plan, the
        // signed-in user, the doctor code, and the fixture's server time cut to its first 19
        // characters.
        QCOMPARE(textOf(db, "SELECT HospNum || '/' || AccountNum || '/' || Userid || '/' || isCorvane || '/' || "
                            "DoctorID1 || '/' || substr(AdmDate, 1, 19) FROM PATIENT_DATA..tbOutPatient WHERE IDNum = '42B'"),
                 QString("%1/%1/ADMIN/1/1001/2026-12-14 10:00:00").arg(hospNum));
        QCOMPARE(textOf(db, "SELECT ChiefComplaints FROM PATIENT_DATA..tbOutpatientHistory WHERE IDNum = '42B'"),
                 QString("CHEST PAIN"));
        // The department record: PatientType O for an out-patient visit, RecordStatus X for an
        // active registration, and the signed-in user as the one who registered it.
        QCOMPARE(textOf(db, "SELECT CorvaneNum || '/' || HospNum || '/' || AccountNum || '/' || DoctorID || '/' || "
                            "PatientType || '/' || RecordStatus || '/' || RegisteredBy FROM CLINICAL_AREA..tbKVPatient "
                            "WHERE IDNum = '42B'"),
                 QString("%1/%2/%2/1001/O/X/ADMIN").arg(kvNum, hospNum));
    }

    // A failure in a write rolls every write back: no row, the counters as they were, and
    // "Registration failed." with the reason; the dialog stays open.
    void aFailingWriteLeavesNothing_data()
    {
        // Rows for aFailingWriteLeavesNothing: which road to take, and the trigger event and table
        // where the injected failure fires.
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("table");
        // Fourth write of each road: new patient: counter, visit, master, master2 (insert);
        // patient on file: counter, visit, master update, master2 update.
        QTest::newRow("new patient, fourth write") << true << "BEFORE INSERT" << "PATIENT_DATA..tbMaster2";
        QTest::newRow("patient on file, fourth write") << false << "BEFORE UPDATE" << "PATIENT_DATA..tbMaster2";
        // The department record is written last, so a failure there must also undo every write
        // that came before it.
        QTest::newRow("department record, last write") << true << "BEFORE INSERT" << "CLINICAL_AREA..tbKVPatient";
    }
    void aFailingWriteLeavesNothing()
    {
        QFETCH(bool, isNew);
        QFETCH(QString, event);
        QFETCH(QString, table);
        Fixture f;
        // A trigger on that table raises the error on that write, and removeWriteFailure drops it
        // later in the test.
        injectWriteFailure(f.db(), event, table, "disk I/O error");
        const Counts before = counts(f.db());
        frmRegistration d(*f.app);
        if (isNew)
            newPatient(d, "DELA PAZ", "MARIO");
        else
            pickedPatient(d, "000102");
        d.cmdSave->click();

        QCOMPARE(f.ui.texts().size(), 1);
        QVERIFY2(f.ui.last().text.startsWith("Registration failed.\n\n") && f.ui.last().text.contains("disk I/O error"),
                 qPrintable(f.ui.last().text));
        QCOMPARE(f.ui.last().title, QString("Message"));
        QVERIFY(f.ui.dialogsShown.isEmpty());
        // The counters and row counts equal the snapshot, so the numbers drawn were rolled back
        // together with the rows.
        QVERIFY(counts(f.db()) == before);
        QVERIFY(d.result() != int(QDialog::Accepted));
        // Saved again once the fault is gone, with the numbers the failed save would have had.
        removeWriteFailure(f.db());
        f.ui.clear();
        // The same dialog saves once the fault is gone. The counter and the registrations rise by
        // exactly one, so the failed attempt used up no number.
        d.cmdSave->click();
        QCOMPARE(f.ui.texts().value(0), QString("Successfully registered as Corvane patient."));
        QCOMPARE(counts(f.db()).opd, before.opd + 1);
        QCOMPARE(counts(f.db()).registrations, before.registrations + 1);
    }

    // Another workstation saving for longer than the busy timeout: the user reads the failure
    // text with a plain sentence, not the driver's, and nothing is written.
    void busyDatabaseGivesThePlainSentence()
    {
        Fixture f;
        const Counts before = counts(f.db());
        // A second connection opens a transaction and writes, holding the write lock until it
        // commits, while the 200 ms busy timeout makes the save give up quickly.
        auto other = db::Database::open(f.dbPath(), false);
        db::Transaction holding(*other);
        other->execute("INSERT INTO STATION..tbStationLogs (Remarks) VALUES ('other station')");
        f.db().setBusyTimeout(200);
        frmRegistration d(*f.app);
        newPatient(d, "DELA PAZ", "MARIO");
        d.cmdSave->click();
        QCOMPARE(f.ui.texts().size(), 1);
        const QString text = f.ui.last().text;
        QVERIFY2(text.startsWith("Registration failed.\n\nAnother workstation is saving") &&
                     text.contains("The action can be repeated"),
                 qPrintable(text));
        // The driver's wording about the lock must not reach the user.
        QVERIFY(!text.contains("locked"));
        // Committing frees the lock, so the counts can be read and compared.
        holding.commit();
        QVERIFY(counts(f.db()) == before);
    }

    // Client processes on one database, saving at the same moment, never share a number and
    // lose no save.
    void stationsSavingAtOnceDrawDifferentNumbers_data()
    {
        // Two stations save 12 each and eight stations save 6 each, which is 24 and 48 saves in
        // all.
        QTest::addColumn<int>("stations");
        QTest::addColumn<int>("each");
        QTest::newRow("two stations") << 2 << 12;
        QTest::newRow("eight stations") << 8 << 6;
    }
    void stationsSavingAtOnceDrawDifferentNumbers()
    {
        QFETCH(int, stations);
        QFETCH(int, each);
        Fixture f;
        const Counts before = counts(f.db());
        // runTogether starts the children with these arguments and the shared start file; an empty
        // string means every child succeeded.
        QCOMPARE(runTogether({"--save-child", f.dbPath(), QString::number(each)}, stations, f.dir.filePath("go")),
                 QString());
        db::Database &d = f.db();
        const Counts after = counts(d);
        const int saved = stations * each;
        QCOMPARE(after.registrations, before.registrations + saved);
        QCOMPARE(after.visits, before.visits + saved);
        QCOMPARE(after.masters, before.masters + saved);
        QCOMPARE(after.opd, before.opd + saved);
        QCOMPARE(after.hosp, before.hosp + saved);
        // The distinct department, visit and hospital numbers among the children's rows must equal
        // the number of saves, so no two saves drew the same number.
        for (const char *column : {"K.CorvaneNum", "K.IDNum", "K.HospNum"}) {
            const int distinct =
                d.scalar(QStringLiteral("SELECT COUNT(DISTINCT %1) FROM CLINICAL_AREA..tbKVPatient K "
                                        "JOIN PATIENT_DATA..tbMaster M ON M.HospNum = K.HospNum "
                                        "WHERE M.LastName LIKE 'CHILD%'")
                             .arg(QString::fromLatin1(column)))
                    .toInt();
            QCOMPARE(distinct, saved);
        }
    }

    // The checks run in order; the first that fails shows its message and nothing is saved.
    void checksInOrder_data()
    {
        // Rows for checksInOrder: the box to empty (or "gender" and the civil status key), the
        // message, its title and the object name that should have focus afterwards. Only one box
        // is emptied per row, so only the matching check can fail.
        QTest::addColumn<QString>("clear");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::newRow("last name") << "txtLastName" << "Last name should not be empty." << "Notification"
                                   << "txtLastName";
        QTest::newRow("first name") << "txtFirstName" << "First name should not be empty." << "Notification"
                                    << "txtFirstName";
        QTest::newRow("gender") << "gender" << "Gender is required." << "Notification" << "optMale";
        QTest::newRow("birth date") << "txtBirthDate" << "Please enter the birthdate" << "Notification"
                                    << "txtBirthDate";
        // txtZipCodeName_4 is the object name of the town box that this check reads, and focus
        // goes to the zip code box instead.
        QTest::newRow("town") << "txtZipCodeName_4" << "Zip code is required." << "Notification" << "txtZipCode";
        QTest::newRow("civil status") << "cboCivilStatus" << "Civil status is required." << "Notification" << "";
        QTest::newRow("nationality") << "txtNationality" << "Nationality is required." << "Notification"
                                     << "txtNationalityID";
        QTest::newRow("religion") << "txtReligionID" << "Religion is required." << "Notification" << "txtReligionID";
        QTest::newRow("doctor") << "txtDoctorName" << "Attending doctor is required." << "Notification"
                                << "txtDoctorID";
        // A patient on file with an open department registration, from the master search.
        QTest::newRow("already registered") << "" << "This patient is currently registered as Corvane patient."
                                            << "Message" << "";
    }
    void checksInOrder()
    {
        QFETCH(QString, clear);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        Fixture f;
        const Counts before = counts(f.db());
        frmRegistration d(*f.app);
        // An empty clear column picks patient 000101, who has an open registration, so every box
        // passes and only the already-registered check refuses.
        pickedPatient(d, clear.isEmpty() ? "000101" : "000102");
        // The picked-patient road leaves the last name read-only, so it is made writable here to
        // be cleared.
        d.txtLastName->setReadOnly(false);
        // The dialog is shown and exposed so that focusWidget reports where the failing check put
        // the focus.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        if (clear == "gender") {
            // An auto-exclusive radio button cannot be unchecked on its own, so exclusivity is
            // switched off around the uncheck.
            d.optMale->setAutoExclusive(false);
            d.optMale->setChecked(false);
            d.optMale->setAutoExclusive(true);
        } else if (clear == "cboCivilStatus") {
            // Index -1 leaves no civil status selected.
            d.cboCivilStatus->setCurrentIndex(-1);
        } else if (!clear.isEmpty()) {
            d.findChild<QLineEdit *>(clear)->clear();
        }
        QVERIFY(!d.ValidateRegistration());
        QCOMPARE(f.ui.texts(), QStringList{text});
        QCOMPARE(f.ui.last().title, title);
        if (!focus.isEmpty())
            QCOMPARE(d.focusWidget()->objectName(), focus);
        QVERIFY(counts(f.db()) == before);
    }

    // A birth date that is no calendar date or lies after today refuses the save with its
    // message; nothing is written and the dialog stays open.
    void impossibleBirthDateIsRefused_data()
    {
        QTest::addColumn<QString>("birthDate");
        QTest::addColumn<QString>("text");
        // Rows for impossibleBirthDateIsRefused: a day that does not exist, a month out of range,
        // all zeros, and a date far in the future that gets the after-today message instead.
        QTest::newRow("30 February") << "02/30/2026" << "Invalid date. 02/30/2026 in Birth Date is not a valid date.";
        QTest::newRow("month 13") << "13/45/1990" << "Invalid date. 13/45/1990 in Birth Date is not a valid date.";
        QTest::newRow("zeros") << "00/00/0000" << "Invalid date. 00/00/0000 in Birth Date is not a valid date.";
        QTest::newRow("after today") << "12/31/2999" << "Birthdate must not be greater than date today.";
    }
    void impossibleBirthDateIsRefused()
    {
        QFETCH(QString, birthDate);
        QFETCH(QString, text);
        Fixture f;
        const Counts before = counts(f.db());
        frmRegistration d(*f.app);
        newPatient(d, "DELA PAZ", "MARIO");
        d.txtBirthDate->setText(birthDate);
        d.cmdSave->click();
        QCOMPARE(f.ui.texts(), QStringList{text});
        QCOMPARE(f.ui.last().title, QString("Notification"));
        QVERIFY(counts(f.db()) == before);
        QVERIFY(d.result() != int(QDialog::Accepted));
    }

    // A birth date typed after a click anywhere in the box is the date from the box's start, the
    // date saved; one that is no date is refused by the box's name when the box is left.
    void typedBirthDateIsSaved_data()
    {
        QTest::addColumn<int>("clickAt"); // the position of the text clicked before
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored"); // none when refused
        QTest::addColumn<QString>("message");
        // Each date is typed after clicking at text positions 0, 4, 8 and 10 of the box, so a
        // click in the middle or at the end must still type from the start.
        for (int at : {0, 4, 8, 10}) {
            // As they were seen: "05/02/2619", "05/10/0226", and nothing typed at the end.
            QTest::addRow("at %d, a date", at) << at << "02/26/1980" << "1980-02-26" << "";
            QTest::addRow("at %d, one-digit month and day", at) << at << "2/6/1980" << "1980-02-06" << "";
            QTest::addRow("at %d, no such day", at) << at << "02/30/1980" << ""
                                                    << "Invalid date. 02/30/1980 in Birth Date is not a valid date.";
        }
    }
    void typedBirthDateIsSaved()
    {
        QFETCH(int, clickAt);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        // Called before the Fixture and the dialog are built, as the other typed-date test also
        // does.
        ui::typeWholeDates();
        Fixture f;
        f.ui.onDialog("frmReportMedicationsheet", [](QDialog &v) { v.close(); });
        frmRegistration d(*f.app);
        newPatient(d, "DELA PAZ", "MARIO");
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        testing_support::clickIntoText(d.txtBirthDate, clickAt);
        QTest::keyClicks(d.txtBirthDate, typed);
        // Tab leaves the box, and that is when a typed date that does not exist is refused; a
        // refusal ends the row before any save.
        QTest::keyClick(d.txtBirthDate, Qt::Key_Tab);
        QCOMPARE(f.ui.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
        if (!message.isEmpty())
            return;
        QTest::mouseClick(d.cmdSave, Qt::LeftButton);
        // The birth date is stored in ISO form whatever was typed, so a one-digit month and day
        // come out zero-padded.
        QCOMPARE(textOf(f.db(), "SELECT BirthDate FROM PATIENT_DATA..tbMaster WHERE LastName = 'DELA PAZ'"), stored);
    }

    // A date typed into the registration's Date box that it cannot take refuses the save by name.
    void typedRegistrationDateIsRefusedByName()
    {
        ui::typeWholeDates();
        Fixture f;
        frmRegistration d(*f.app);
        newPatient(d, "DELA PAZ", "MARIO");
        d.show();
        d.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        const Counts before = counts(f.db());
        // reachDateBox must succeed in putting the keys into the Date box, or the test stops here.
        QVERIFY(testing_support::reachDateBox(d.dtAdmDate, "click day"));
        QTest::keyClicks(d.dtAdmDate, "02/30/2026");
        QTest::mouseClick(d.cmdSave, Qt::LeftButton);
        QCOMPARE(f.ui.texts(), QStringList{"02/30/2026 in Date is not a valid date."});
        // Focus goes back to the Date box that holds the bad date.
        QCOMPARE(QApplication::focusWidget(), d.dtAdmDate);
        QVERIFY(counts(f.db()) == before);
    }

    // The similar-records check finds a patient on file with the same last and first name (in
    // any case) and, when an age is given, that age on the server's day.
    void similarRecordsGoByNameAndAge_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("age");
        QTest::addColumn<bool>("found");
        QTest::newRow("same names, any age") << "QUIAMBAO" << "LEONORA" << 0 << true;
        QTest::newRow("same names and age") << "QUIAMBAO" << "LEONORA" << 45 << true;
        QTest::newRow("same names, a year older") << "QUIAMBAO" << "LEONORA" << 46 << false;
        QTest::newRow("same names, a year younger") << "QUIAMBAO" << "LEONORA" << 44 << false;
        QTest::newRow("typed in small letters") << "quiambao" << "leonora" << 45 << true;
        QTest::newRow("another first name") << "QUIAMBAO" << "LEONOR" << 0 << false;
        QTest::newRow("a last name on no file") << "QUIAMBAOS" << "LEONORA" << 0 << false;
    }
    void similarRecordsGoByNameAndAge()
    {
        QFETCH(QString, last);
        QFETCH(QString, first);
        QFETCH(int, age);
        QFETCH(bool, found);
        Fixture f;
        // Born 45 years and ten days before the server's day.
        const QDate born = f.now.date().addYears(-45).addDays(-10);
        f.db().execute("INSERT INTO PATIENT_DATA..tbMaster (HospNum, LastName, FirstName, BirthDate) "
                       "VALUES ('009901', 'QUIAMBAO', 'LEONORA', ?)",
                       {born.toString(Qt::ISODate)});
        // The stored patient is 45, ten days past the birthday. Ages 44 and 46 both miss, age 0
        // ignores the age, and small letters still match; a name differing by one letter does not.
        QCOMPARE(registration::hasSimilarPatients(f.db(), last, first, age), found);
    }

    // Declining the similar-records question draws no number and writes nothing.
    void decliningTheSimilarPatientQuestion()
    {
        Fixture f;
        const QString last = textOf(f.db(), "SELECT LastName FROM PATIENT_DATA..tbMaster WHERE HospNum = '000102'");
        const QString first = textOf(f.db(), "SELECT FirstName FROM PATIENT_DATA..tbMaster WHERE HospNum = '000102'");
        const Counts before = counts(f.db());
        frmRegistration d(*f.app);
        newPatient(d, last, first);
        d.txtAge->clear(); // searched with age 0: any age
        // The No answer is queued before the click, so the similar-records question is declined.
        f.ui.answer(ui::Answer::No);
        d.cmdSave->click();
        // Declining shows the question, then "Registration Cancelled.", then "Registration
        // failed.", each in its own message.
        QCOMPARE(f.ui.texts(), (QStringList{"There is a registered patient(s) with the same last name, first name and "
                                            "age. Would you like to continue?",
                                            "Registration Cancelled.", "Registration failed."}));
        QCOMPARE(f.ui.messages[0].title, QString("NOTIFICATION"));
        QCOMPARE(f.ui.messages[1].title, ui::programTitle());
        QVERIFY(counts(f.db()) == before);
    }

    // An edit keeps an active registration's number (or gives one without), writes the user and
    // the doctor, and says "Registration details updated.".
    void editSavesTheRegistration_data()
    {
        // An admission with an active record keeps department number 1002. One without an active
        // record gets the next number, 20320, and adds one record.
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("kvNum");
        QTest::newRow("active registration keeps its number") << "2026-001203" << "1002";
        QTest::newRow("no active registration gets a new one") << "2026-001204" << "20320";
    }
    void editSavesTheRegistration()
    {
        QFETCH(QString, idNum);
        QFETCH(QString, kvNum);
        Fixture f;
        const QString hospNum = textOf(f.db(), "SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?", {idNum});
        f.app->SelectedHospNum = hospNum;
        f.app->SelectedIDNum = idNum;
        // Signing in as another user shows that the save writes the current user into Userid.
        f.app->CurrentUser->SignInAs("NURSE1");
        f.ui.onDialog("frmReportMedicationsheet", [](QDialog &v) { v.close(); });
        frmRegistration d(*f.app);
        d.Pno = hospNum;
        d.IDNo = idNum;
        d.EditCorvanePatient = true;
        d.CurrentlyRegistered = true;
        d.Load();
        d.txtDoctorID->setText("1003");
        d.txtDoctorName->setText("DR. X");
        d.txtOccupation->setText("TEACHER");
        // Whatever the admission's record lacks is typed in.
        for (QLineEdit *box : {d.txtZipCode, d.txtZipCodeName, d.txtNationalityID, d.txtNationality, d.txtReligionID,
                               d.txtReligion})
            if (box->text().trimmed().isEmpty())
                box->setText("X");
        if (d.txtBirthDate->displayText().trimmed() == "/  /")
            d.txtBirthDate->setText("01/02/1960");
        const int registrations = counts(f.db()).registrations;
        d.cmdSave->click();
        QCOMPARE(f.ui.texts(), QStringList{"Registration details updated."});
        QCOMPARE(f.ui.last().title, QString("Notification"));
        QCOMPARE(textOf(f.db(), "SELECT Userid || '/' || isCorvane FROM PATIENT_DATA..tbPatient WHERE IDNum = ?", {idNum}),
                 QString("NURSE1/1"));
        QCOMPARE(textOf(f.db(), "SELECT Occupation FROM PATIENT_DATA..tbMaster WHERE HospNum = ?", {hospNum}),
                 QString("TEACHER"));
        QCOMPARE(textOf(f.db(), "SELECT CorvaneNum || '/' || DoctorID || '/' || PatientType FROM "
                                "CLINICAL_AREA..tbKVPatient WHERE IDNum = ? AND RecordStatus = 'X'",
                        {idNum}),
                 kvNum + "/1003/I");
        // Only the row without an active record adds a department record.
        QCOMPARE(counts(f.db()).registrations, registrations + (kvNum == "1002" ? 0 : 1));
    }

    // The admitting diagnosis typed in the dialog is kept in the visit's history on every road,
    // so the printed form shows it.
    void admittingDiagnosisIsKeptAndPrinted_data()
    {
        // Rows for admittingDiagnosisIsKeptAndPrinted: the road, the ID of the visit being edited
        // (empty for a new visit) and the history table that should hold the complaint.
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("idNum"); // empty: a new visit
        QTest::addColumn<QString>("history");
        QTest::newRow("edit of an admission") << "edit" << "2026-001203" << "PATIENT_DATA..tbPatientHistory";
        QTest::newRow("edit of a visit") << "edit" << "2871B" << "PATIENT_DATA..tbOutpatientHistory";
        QTest::newRow("a patient on file, new visit") << "picked" << "" << "PATIENT_DATA..tbOutpatientHistory";
    }
    void admittingDiagnosisIsKeptAndPrinted()
    {
        QFETCH(QString, road);
        QFETCH(QString, idNum);
        QFETCH(QString, history);
        Fixture f;
        QString printed;
        f.ui.onDialog("frmReportMedicationsheet", [&](QDialog &v) {
            printed = f.app->CurrentReport->rendered()->toPlainText();
            v.close();
        });
        frmRegistration d(*f.app);
        if (road == "edit") {
            const QString hospNum = textOf(f.db(), "SELECT HospNum FROM CLINICAL_AREA..tbKVPatient WHERE IDNum = ?", {idNum});
            f.app->SelectedHospNum = hospNum;
            f.app->SelectedIDNum = idNum;
            // Visit numbers end in B for out-patients and admissions do not, so the type follows
            // from that suffix.
            f.app->PatientType = idNum.endsWith('B') ? "O" : "I";
            d.Pno = hospNum;
            d.IDNo = idNum;
            d.EditCorvanePatient = true;
            d.CurrentlyRegistered = true;
            d.Load();
            for (QLineEdit *box : {d.txtZipCode, d.txtZipCodeName, d.txtNationalityID, d.txtNationality,
                                   d.txtReligionID, d.txtReligion, d.txtDoctorID, d.txtDoctorName})
                if (box->text().trimmed().isEmpty())
                    box->setText("X");
            if (d.txtBirthDate->displayText().trimmed() == "/  /")
                d.txtBirthDate->setText("01/02/1960");
        } else {
            pickedPatient(d, "000102"); // on file, not registered
        }
        d.txtChiefComplain->setPlainText("UNSTABLE ANGINA");
        d.cmdSave->click();
        QCOMPARE(f.ui.texts(), QStringList{road == "edit" ? "Registration details updated."
                                                          : "Successfully registered as Corvane patient."});
        // A new visit is numbered from the stored counter.
        const QString visit =
            idNum.isEmpty() ? textOf(f.db(), "SELECT opdID || 'B' FROM PATIENT_DATA..tbAdmLastNumber") : idNum;
        QCOMPARE(textOf(f.db(), QString("SELECT ChiefComplaints FROM %1 WHERE IDNum = ?").arg(history), {visit}),
                 QString("UNSTABLE ANGINA"));
        // The printed form shows the label with the complaint on the next line.
        QVERIFY2(printed.contains("Admitting Diagnosis\nUNSTABLE ANGINA"), qPrintable(printed));
    }

    // The demo data's visits are numbered as the save numbers them: the counter's numbers with
    // "B", all below the counter, so the next visit drawn is new.
    void demoVisitsAreNumberedAsTheProgramNumbers()
    {
        Fixture f;
        const qint64 counter = counts(f.db()).opd;
        // A visit number is digits followed by B, as the save numbers them.
        const QRegularExpression visit(QStringLiteral("^(\\d+)B$"));
        int seen = 0;
        for (const char *sql : {"SELECT IDNum FROM PATIENT_DATA..tbOutPatient",
                                "SELECT IDNum FROM CLINICAL_AREA..tbKVPatient WHERE IDNum LIKE '%B'",
                                "SELECT OPDIDNum FROM PATIENT_DATA..tbER_Admitting_Communication"}) {
            db::RowSet rs = f.db().query(QString::fromLatin1(sql));
            while (rs.next()) {
                const QString idNum = rs.value(0).toString();
                const QRegularExpressionMatch m = visit.match(idNum);
                QVERIFY2(m.hasMatch(), qPrintable(idNum));
                // No demo number lies above the counter, so the next number drawn cannot collide
                // with the demo data.
                QVERIFY2(m.captured(1).toLongLong() <= counter, qPrintable(idNum));
                ++seen;
            }
        }
        // More than 300 numbers must have been checked, so that queries returning nothing cannot
        // pass.
        QVERIFY(seen > 300);
    }

    // A registration saved meanwhile by another station stops the save inside its transaction.
    void registeredMeanwhileIsRefusedInsideTheSave()
    {
        Fixture f;
        frmRegistration d(*f.app);
        pickedPatient(d, "000102");
        // The checks pass first and the conflicting record is inserted after them, so only the
        // check inside the save's transaction can catch it.
        QVERIFY(d.ValidateRegistration());
        f.db().execute("INSERT INTO CLINICAL_AREA..tbKVPatient (CorvaneNum, HospNum, IDNum, RecordStatus) "
                       "VALUES ('7777', '000102', '2026-001202', 'X')");
        const Counts before = counts(f.db());
        QVERIFY(!d.SaveRegistration());
        QCOMPARE(f.ui.texts(), QStringList{"This patient is currently registered as Corvane patient."});
        QVERIFY(counts(f.db()) == before);
    }

    // No counter row: the visit number cannot be drawn and the save stops.
    void aNumberThatCannotBeDrawnStopsTheSave()
    {
        Fixture f;
        // With the counter row gone, neither a hospital number nor a visit number can be drawn.
        f.db().execute("DELETE FROM PATIENT_DATA..tbAdmLastNumber");
        const Counts before = counts(f.db());
        frmRegistration d(*f.app);
        newPatient(d, "DELA PAZ", "MARIO");
        d.cmdSave->click();
        // The new-patient road fails while drawing the hospital number, and the picked-patient
        // road below fails while drawing the visit number; both write nothing.
        QCOMPARE(f.ui.texts().value(0), QString("Unable to assign a new hospnum"));
        QCOMPARE(f.ui.messages.value(0).title, QString("Error"));
        QVERIFY(f.ui.texts().value(1).startsWith("Registration failed.\n\n"));
        QVERIFY(counts(f.db()) == before);

        f.ui.clear();
        frmRegistration picked(*f.app);
        pickedPatient(picked, "000102");
        picked.cmdSave->click();
        QCOMPARE(f.ui.texts(), (QStringList{"Unable to generate new OPD number.", "Registration failed."}));
        QCOMPARE(f.ui.messages.value(0).title, QString("Notification"));
        QVERIFY(counts(f.db()) == before);
    }

    // Two registrations cannot share a department number, whoever writes them.
    void departmentNumbersAreUnique()
    {
        Fixture f;
        // Inserting department number 1001 directly, bypassing the dialog, must throw DbError.
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 f.db().execute("INSERT INTO CLINICAL_AREA..tbKVPatient (CorvaneNum, HospNum, IDNum, "
                                                "RecordStatus) VALUES ('1001', '000102', '2026-001202', 'X')"));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // A child launched by runTogether has --save-child as its first argument and runs the saves
    // instead of the tests.
    if (args.value(1) == QLatin1String("--save-child"))
        return runChild(args);
    TestRegistrationSave test;
    // argc and argv are passed on unchanged, so the usual QTest command-line options still apply.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_registration_save.moc"
