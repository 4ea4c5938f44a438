/*
 * Exercises the shell's exam and request lookups with Qt data-driven tests: each slot ending in
 * _data fills a table, and the slot of the same name without it runs once per row. Each run builds
 * a fresh Fixture, optionally runs the row's setup SQL through prepare, calls the lookup, and
 * checks the result plus any AppState fields, widgets or recorded message boxes it touched. The
 * textLookup, numberLookup and boolLookup maps let one slot reach several shell functions by name,
 * so a row's lookup column must match one of their keys. Setup statements run only against that
 * row's own Fixture.
 */
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "shell/PatientLookups.h"
#include "support/Fixture.h"

#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <functional>

using namespace testing_support;

namespace {

// Splits the setup text on semicolons and runs each piece in order against the fixture's database.
// Empty pieces are skipped, so an empty setup column runs nothing and a trailing semicolon is
// harmless. A semicolon inside a quoted literal would also split the statement, so setup rows
// avoid one.
void prepare(Fixture &f, const QString &setup)
{
    for (const QString &stmt : setup.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        f.db().execute(stmt);
}

using TextLookup = std::function<QString(shell::AppState &, const QString &, const QString &)>;
using NumberLookup = std::function<double(shell::AppState &, const QString &)>;
using BoolLookup = std::function<bool(shell::AppState &, const QString &)>;

// Gives every text lookup one shared three-argument signature. The one-argument lookups ignore the
// last string, which is why their attributes rows leave arg2 empty. For an unknown name
// QMap::value returns an empty std::function, and calling it throws std::bad_function_call, so a
// misspelt lookup name fails its row instead of passing.
TextLookup textLookup(const QString &name)
{
    static const QMap<QString, TextLookup> map = {
        {"GetRoomClassification", [](auto &a, auto &x, auto &) { return shell::GetRoomClassification(a, x); }},
        {"GetLabSectionID", [](auto &a, auto &x, auto &) { return shell::GetLabSectionID(a, x); }},
        {"GetExamFormType", [](auto &a, auto &x, auto &) { return shell::GetExamFormType(a, x); }},
        {"GetPackageRate", [](auto &a, auto &x, auto &y) { return shell::GetPackageRate(a, x, y); }},
    };
    return map.value(name);
}

// Uses the same name-to-wrapper scheme for the maximum-quantity lookups, each taking one code and
// returning a double.
NumberLookup numberLookup(const QString &name)
{
    static const QMap<QString, NumberLookup> map = {
        {"GetLabExamMaxQty", [](auto &a, auto &x) { return shell::GetLabExamMaxQty(a, x); }},
        {"GetXrayExamMaxQty", [](auto &a, auto &x) { return shell::GetXrayExamMaxQty(a, x); }},
        {"GetUltrasoundExamMaxQty", [](auto &a, auto &x) { return shell::GetUltrasoundExamMaxQty(a, x); }},
    };
    return map.value(name);
}

// HasPendingRequests takes no argument of its own, so its wrapper drops the string, and its
// requestStatus rows pass an empty one.
BoolLookup boolLookup(const QString &name)
{
    static const QMap<QString, BoolLookup> map = {
        {"HasPendingRequests", [](auto &a, auto &) { return shell::HasPendingRequests(a); }},
        {"HasPendingRequestForPatient", [](auto &a, auto &x) { return shell::HasPendingRequestForPatient(a, x); }},
        {"IsKVRequestDone", [](auto &a, auto &x) { return shell::IsKVRequestDone(a, x); }},
        {"CheckRequestStatus", [](auto &a, auto &x) { return shell::CheckRequestStatus(a, x); }},
    };
    return map.value(name);
}

// Builds a date-time on the given day of one fixed month and year. The time is parsed with
// milliseconds so that rows can sit one millisecond either side of a cut-off.
QDateTime at(int day, const char *time) { return QDateTime(QDate(2026, 12, day), QTime::fromString(time, "HH:mm:ss.zzz")); }

} // namespace

// Every private slot is a Qt Test function, and each X_data slot feeds the slot X one call per
// row.
class TestExamLookups : public QObject {
    Q_OBJECT
private slots:
    // Room class, laboratory section, form type and package rates.
    void attributes_data()
    {
        // expected is the exact text returned, so the leading blank in package rates such as "
        // 85000" is part of what GetPackageRate yields.
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("arg1");
        QTest::addColumn<QString>("arg2");
        QTest::addColumn<QString>("expected");
        QTest::newRow("room class") << "GetRoomClassification" << "P301" << "" << "C";
        // Room codes are trimmed before matching, but lab section codes are not: " L008" two rows
        // down finds nothing.
        QTest::newRow("room class, trimmed") << "GetRoomClassification" << " ICU1 " << "" << "E";
        QTest::newRow("room class, unknown room") << "GetRoomClassification" << "OPD" << "" << "";
        QTest::newRow("section") << "GetLabSectionID" << "L008" << "" << "IMM";
        QTest::newRow("section, code not trimmed") << "GetLabSectionID" << " L008" << "" << "";
        QTest::newRow("section, unknown") << "GetLabSectionID" << "L999" << "" << "";
        QTest::newRow("form type") << "GetExamFormType" << "KV001" << "" << "ANGIOGRAM";
        QTest::newRow("no form type") << "GetExamFormType" << "L001" << "" << "";
        // An apostrophe in the code yields an empty result rather than a database error.
        QTest::newRow("form type, apostrophe") << "GetExamFormType" << "KV'001" << "" << "";
        // The rate C row shows that both the package code and the rate letter are trimmed. Letter
        // F and a lower-case a find no rate.
        QTest::newRow("rate A") << "GetPackageRate" << "ACP1" << "A" << " 85000";
        QTest::newRow("rate C, blanks") << "GetPackageRate" << " ACP1 " << " C " << " 98500";
        QTest::newRow("rate E") << "GetPackageRate" << "ACP2" << "E" << " 290000";
        QTest::newRow("rate F is not a package rate") << "GetPackageRate" << "ACP1" << "F" << "";
        QTest::newRow("rate, lower-case letter") << "GetPackageRate" << "ACP1" << "a" << "";
        QTest::newRow("rate, unknown package") << "GetPackageRate" << "ACP9" << "A" << "";
    }
    void attributes()
    {
        QFETCH(QString, lookup);
        QFETCH(QString, arg1);
        QFETCH(QString, arg2);
        QFETCH(QString, expected);
        Fixture f;
        QCOMPARE(textLookup(lookup)(*f.app, arg1, arg2), expected);
    }

    void maxQuantity_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("expected");
        // An open-quantity exam reports its stored maximum, with the lab code trimmed first.
        // Ordinary and unknown codes fall back to 1.
        QTest::newRow("lab, open quantity") << "" << "GetLabExamMaxQty" << " L011 " << 8.0;
        QTest::newRow("lab, ordinary") << "" << "GetLabExamMaxQty" << "L001" << 1.0;
        QTest::newRow("lab, unknown") << "" << "GetLabExamMaxQty" << "L999" << 1.0;
        // Clearing Openquantity turns L011 into an ordinary exam, so its maximum falls back to 1
        // even though MaxQty still holds a value.
        QTest::newRow("lab, procedure without open quantity")
            << "UPDATE BUILD_FILE..tbCoLabExam SET Openquantity = NULL WHERE LabExamID = 'L011'"
            << "GetLabExamMaxQty" << "L011" << 1.0;
        QTest::newRow("x-ray, open quantity") << "" << "GetXrayExamMaxQty" << "X003" << 3.0;
        QTest::newRow("x-ray, ordinary") << "" << "GetXrayExamMaxQty" << "X001" << 1.0;
        QTest::newRow("ultrasound, open quantity") << "" << "GetUltrasoundExamMaxQty" << "U003" << 2.0;
        // An apostrophe in the ultrasound code gives the default 1, not an error.
        QTest::newRow("ultrasound, unknown") << "" << "GetUltrasoundExamMaxQty" << "U'99" << 1.0;
    }
    void maxQuantity()
    {
        QFETCH(QString, setup);
        QFETCH(QString, lookup);
        QFETCH(QString, code);
        QFETCH(double, expected);
        Fixture f;
        prepare(f, setup);
        QCOMPARE(numberLookup(lookup)(*f.app, code), expected);
    }

    // An unknown code defaults to 1, but an open-quantity exam whose MaxQty is NULL is expected to
    // throw db::DbError.
    void maxQuantityNullIsAnError()
    {
        Fixture f;
        f.db().execute("UPDATE BUILD_FILE..tbCoLabExam SET MaxQty = NULL WHERE LabExamID = 'L011'");
        QVERIFY_THROWS_EXCEPTION(db::DbError, shell::GetLabExamMaxQty(*f.app, "L011"));
    }

    // The two gates every requested examination passes.
    void requestGates_data()
    {
        // gate picks CheckExamPending ("pending") or CheckRequestProcessedToday (any other value).
        // answer is the reply the recorded ui gives to a question, and icon is compared only when
        // a message is expected.
        QTest::addColumn<QString>("gate");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("department");
        QTest::addColumn<int>("answer"); // to the question, when there is one
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QString>("message"); // "" : none
        QTest::addColumn<int>("icon");
        const int none = int(ui::Icon::None), critical = int(ui::Icon::Critical);
        const int yes = int(ui::Answer::Yes), no = int(ui::Answer::No);
        // This is the exact prompt the processed-today gate raises for L010, with the processing
        // time in month/day/year and 12-hour form.
        const QString processed = "This Request has been PROCCESSED TODAY AT 12/14/2026 09:30:00 AM! Do you wish to REPEAT it ?";
        // Patient number, code and department are all trimmed before matching. The message is
        // ExamPendingMsgHead, then the request time, then ExamPendingMsgTail, and true means the
        // same exam is already pending.
        QTest::newRow("pending") << "pending" << " 2026-001201 " << "L001 " << " LB" << yes << true
                                 << "The same exam had been requested at...12/14/2026 07:45:00 AM   and it is Pending..."
                                 << none;
        // A request whose status is NULL still counts as pending.
        QTest::newRow("pending, status NULL") << "pending" << "2026-001204" << "KV002" << "KV" << yes << true
                                              << "The same exam had been requested at...12/14/2026 09:10:00 AM   and it is Pending..."
                                              << none;
        QTest::newRow("processed is not pending") << "pending" << "2026-001201" << "L010" << "LB" << yes << false << ""
                                                  << none;
        // The department must match as well: the same pending exam under XR is not found.
        QTest::newRow("other department") << "pending" << "2026-001201" << "L001" << "XR" << yes << false << "" << none;
        // An apostrophe in the code finds nothing and raises no message or error.
        QTest::newRow("apostrophe in code") << "pending" << "2026-001201" << "L0'01" << "LB" << yes << false << ""
                                            << none;
        // For a request processed today the gate returns the opposite of the reply: Yes (repeat)
        // gives false, No gives true. The question carries the critical icon.
        QTest::newRow("processed today, repeat it") << "today" << "2026-001201" << "L010" << "LB" << yes << false
                                                    << processed << critical;
        QTest::newRow("processed today, do not repeat") << "today" << "2026-001201" << "L010" << "LB" << no << true
                                                        << processed << critical;
        // L008 was processed on an earlier day, so no question is asked.
        QTest::newRow("processed yesterday") << "today" << "2026-001201" << "L008" << "LB" << no << false << "" << none;
        QTest::newRow("pending is not processed") << "today" << "2026-001201" << "L001" << "LB" << no << false << ""
                                                  << none;
    }
    void requestGates()
    {
        QFETCH(QString, gate);
        QFETCH(QString, idNum);
        QFETCH(QString, code);
        QFETCH(QString, department);
        QFETCH(int, answer);
        QFETCH(bool, expected);
        QFETCH(QString, message);
        QFETCH(int, icon);
        Fixture f;
        // As the chart's request tab sets them.
        f.app->ExamPendingMsgHead = "The same exam had been requested at...";
        f.app->ExamPendingMsgTail = "   and it is Pending...";
        // Sets the reply the recorded ui gives to any Yes/No box raised during the call.
        f.ui.answer(ui::Answer(answer));
        const bool result = gate == "pending" ? shell::CheckExamPending(*f.app, idNum, code, department)
                                              : shell::CheckRequestProcessedToday(*f.app, idNum, code, department);
        QCOMPARE(result, expected);
        if (message.isEmpty()) {
            QVERIFY(f.ui.messages.isEmpty());
            return;
        }
        // Exactly one box is expected, titled "Message " with a trailing blank. It is OK-only for
        // the pending gate and Yes/No for the processed-today gate.
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(f.ui.last().text, message);
        QCOMPARE(f.ui.last().title, QString("Message "));
        QCOMPARE(int(f.ui.last().icon), icon);
        QCOMPARE(f.ui.last().buttons, gate == "pending" ? ui::Buttons::OK : ui::Buttons::YesNo);
    }

    void specimen_data()
    {
        // specimenCode is expected both in the out argument and in AppState::SpecimenCode. Several
        // specimens give empty text and code with SpecimenMultiple set. No specimen and an unknown
        // exam both give "None" and code "0".
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("specimenCode");
        QTest::addColumn<bool>("multiple");
        QTest::newRow("one specimen") << " L002 " << "CITRATED BLOOD" << "2" << false;
        QTest::newRow("several specimens") << "L009" << "" << "" << true;
        QTest::newRow("no specimen") << "L012" << "None" << "0" << false;
        QTest::newRow("unknown examination") << "L999" << "None" << "0" << false;
    }
    void specimen()
    {
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QFETCH(QString, specimenCode);
        QFETCH(bool, multiple);
        Fixture f;
        // Seeding both outputs and SpecimenMultiple with values the row never expects proves
        // GetLabExamSpecimen overwrites all three on every path, the unknown exam included.
        f.app->SpecimenCode = "stale";
        f.app->SpecimenMultiple = !multiple;
        QString out = "stale";
        QCOMPARE(shell::GetLabExamSpecimen(*f.app, code, out), expected);
        QCOMPARE(out, specimenCode);
        QCOMPARE(f.app->SpecimenCode, specimenCode);
        QCOMPARE(f.app->SpecimenMultiple, multiple);
    }

    // Routine or stat by the build file's flag, the server's weekday and hour.
    void statOption_data()
    {
        // changed false means the radio buttons must stay exactly as seeded. Otherwise stat names
        // the button left checked, and the two Enabled columns give each button's final state.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("stat");
        QTest::addColumn<bool>("routineEnabled");
        QTest::addColumn<bool>("statEnabled");
        // On a weekday the cut-off is strictly after 17:00:00, counted in milliseconds.
        // 17:00:00.000 still gives Routine, while 17:00:00.001 already gives Stat.
        QTest::newRow("weekday morning") << "" << "L001" << at(14, "10:00:00.000") << true << false << true << true;
        QTest::newRow("weekday 17:00:00") << "" << "L001" << at(14, "17:00:00.000") << true << false << true << true;
        QTest::newRow("weekday 17:00:01") << "" << "L001" << at(14, "17:00:01.000") << true << true << true << true;
        QTest::newRow("weekday just past 17:00") << "" << "L001" << at(14, "17:00:00.001") << true << true << true << true;
        // Saturday gives Stat even in the morning, but Sunday morning gives Routine.
        QTest::newRow("Saturday morning") << "" << "L001" << at(19, "09:00:00.000") << true << true << true << true;
        QTest::newRow("Sunday morning") << "" << "L001" << at(20, "09:00:00.000") << true << false << true << true;
        // The build file's flag can force the choice. L002 is always Stat, with Routine disabled.
        // L003 is never Stat, with Stat disabled even at 18:00.
        QTest::newRow("always stat") << "" << "L002" << at(14, "10:00:00.000") << true << true << false << true;
        QTest::newRow("never stat, evening") << "" << "L003" << at(14, "18:00:00.000") << true << false << true << false;
        // Only an upper-case flag counts. 'y' is treated like no flag, so the time rule decides.
        QTest::newRow("lower-case y is no flag")
            << "UPDATE BUILD_FILE..tbCoLabExam SET Stat = 'y' WHERE LabExamID = 'L001'" << "L001"
            << at(14, "10:00:00.000") << true << false << true << true;
        // With a NULL flag the time rule still applies and picks Stat at 19:30.
        QTest::newRow("NULL flag") << "UPDATE BUILD_FILE..tbCoLabExam SET Stat = NULL WHERE LabExamID = 'L001'" << "L001"
                                   << at(15, "19:30:00.000") << true << true << true << true;
        // An unknown code, or a known code with a leading blank, leaves the buttons untouched, so
        // codes are not trimmed here.
        QTest::newRow("unknown examination") << "" << "L999" << at(14, "18:00:00.000") << false << true << false << false;
        QTest::newRow("code is not trimmed") << "" << " L002" << at(14, "18:00:00.000") << false << true << false << false;
    }
    void statOption()
    {
        QFETCH(QString, setup);
        QFETCH(QString, code);
        QFETCH(QDateTime, now);
        QFETCH(bool, changed);
        QFETCH(bool, stat);
        QFETCH(bool, routineEnabled);
        QFETCH(bool, statEnabled);
        Fixture f;
        prepare(f, setup);
        // The row's time is set on the fixture before the call, since the outcome depends on the
        // weekday and hour.
        f.now = now;
        QWidget dialog;
        // Both radio buttons share one parent, so Qt's auto-exclusivity makes checking one uncheck
        // the other, which is why routine is expected to be !stat.
        QRadioButton routine("Routine", &dialog);
        QRadioButton statOption("Stat", &dialog);
        // Left by an earlier call: Stat chosen, both disabled.
        statOption.setChecked(true);
        routine.setEnabled(false);
        statOption.setEnabled(false);
        shell::SetStatOption(*f.app, code, routine, statOption);
        if (!changed) {
            QVERIFY(statOption.isChecked() && !routine.isEnabled() && !statOption.isEnabled());
            return;
        }
        QCOMPARE(statOption.isChecked(), stat);
        QCOMPARE(routine.isChecked(), !stat);
        QCOMPARE(routine.isEnabled(), routineEnabled);
        QCOMPARE(statOption.isEnabled(), statEnabled);
    }

    // Transplant and dialysis flags, and the notes of the chart's caption.
    void otherInfo_data()
    {
        // caption is the expected chart.shown after two loads. The ID columns are the codes copied
        // into AppState, and the Text columns are their words.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("transplantID");
        QTest::addColumn<QString>("dialysisID");
        QTest::addColumn<QString>("transplantText");
        QTest::addColumn<QString>("dialysisText");
        // The VIP and senior-citizen notes are appended to the base caption, each in parentheses,
        // after a run of blanks.
        QTest::newRow("VIP senior citizen")
            << "" << "2026-001201" << "Clinical Procedure"
            << "Clinical Procedure          ( Patient is Tag As VIP PATIENT ) ( Patient is Senior Citizen )" << "0" << "0"
            << "Non_Transplant" << "None";
        // An executive package replaces the caption entirely. Transplant code 1 reads Transplant,
        // and dialysis code 2 reads Post-Dialysis.
        QTest::newRow("executive package replaces the caption")
            << "" << "2026-001202" << "Clinical Procedure" << "Executive Package Type : EXECUTIVE CARDIAC CHECK-UP" << "1"
            << "2" << "Transplant" << "Post-Dialysis";
        // With a package caption as base, the senior note is appended and the executive package
        // text follows with no separator.
        QTest::newRow("senior citizen with an admission package")
            << "" << "2026-001206" << "Package Type : CARDIAC CATHETERIZATION PACKAGE"
            << "Package Type : CARDIAC CATHETERIZATION PACKAGE ( Patient is Senior Citizen )Executive Package Type : "
               "CARDIAC CATHETERIZATION PACKAGE"
            << "0" << "0" << "Non_Transplant" << "None";
        // A NULL dialysis code reads as "0" and "None". An unrecognised transplant code "5" is
        // stored but leaves TransplantText at its earlier value.
        QTest::newRow("NULL flags read as 0, unknown code keeps the text")
            << "UPDATE PATIENT_DATA..tbPatient2 SET transplantID = '5', dialysisID = NULL WHERE IDNum = '2026-001204'"
            << "2026-001204" << "Clinical Procedure" << "Clinical Procedure" << "5" << "0" << "(before)" << "None";
        QTest::newRow("pre-dialysis")
            << "UPDATE PATIENT_DATA..tbPatient2 SET dialysisID = '1' WHERE IDNum = '2026-001204'"
            << "2026-001204" << "Clinical Procedure" << "Clinical Procedure" << "0" << "1" << "Non_Transplant"
            << "Pre-Dialysis";
        // A number with no patient record sets both codes to "0" with their default words, and
        // chart.shown keeps its earlier value instead of the base.
        QTest::newRow("no record (a visit): neither transplant nor dialysis, the caption kept")
            << "" << "2871B" << "Clinical Procedure" << "(before)" << "0" << "0" << "Non_Transplant" << "None";
    }
    void otherInfo()
    {
        QFETCH(QString, setup);
        QFETCH(QString, idNum);
        QFETCH(QString, base);
        QFETCH(QString, caption);
        QFETCH(QString, transplantID);
        QFETCH(QString, dialysisID);
        QFETCH(QString, transplantText);
        QFETCH(QString, dialysisText);
        Fixture f;
        prepare(f, setup);
        // Seeding every output with "(before)" shows which ones LoadPatientOtherInfo overwrites
        // and which it leaves alone.
        f.app->TransplantID = f.app->DialysisID = f.app->TransplantText = f.app->DialysisText = "(before)";
        shell::ChartCaption chart{base, "(before)", std::nullopt};
        // The chart loads the patient, then the remarks dialog loads again: the notes stay single.
        shell::LoadPatientOtherInfo(*f.app, idNum, chart);
        shell::LoadPatientOtherInfo(*f.app, idNum, chart);
        QCOMPARE(chart.shown, caption);
        QCOMPARE(f.app->TransplantID, transplantID);
        QCOMPARE(f.app->DialysisID, dialysisID);
        QCOMPARE(f.app->TransplantText, transplantText);
        QCOMPARE(f.app->DialysisText, dialysisText);
    }

    // UpdatePatientOtherInfo stores the codes passed in. The load that follows reads them back,
    // and 1 and 1 map to Transplant and Pre-Dialysis.
    void updateOtherInfoStoresTheFlags()
    {
        Fixture f;
        // The codes given are stored, whatever the program-wide values hold.
        f.app->TransplantID = f.app->DialysisID = "0";
        shell::UpdatePatientOtherInfo(*f.app, "2026-001203", "1", "1");
        shell::ChartCaption chart{"Clinical Procedure", "", std::nullopt};
        shell::LoadPatientOtherInfo(*f.app, "2026-001203", chart);
        QCOMPARE(f.app->TransplantText, QString("Transplant"));
        QCOMPARE(f.app->DialysisText, QString("Pre-Dialysis"));
        // The chart's number box is sent as it is: with a blank it names no admission.
        shell::UpdatePatientOtherInfo(*f.app, "2026-001203 ", "0", "0");
        // The stored transplant code is still 1, so the update with the padded number changed
        // nothing.
        QCOMPARE(f.db().scalar("SELECT transplantID FROM PATIENT_DATA..tbPatient2 WHERE IDNum = '2026-001203'").toString(),
                 QString("1"));
    }

    // May a sent request be revoked; pending requests of the department; results done.
    void requestStatus_data()
    {
        // arg is a request number for CheckRequestStatus, a patient number for
        // HasPendingRequestForPatient, a result reference for IsKVRequestDone, and is unused for
        // HasPendingRequests.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("lookup");
        QTest::addColumn<QString>("arg");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<QString>("message"); // "" : none; title "Message", information icon
        // CheckRequestStatus returns true when the request may not be revoked, and shows a message
        // giving the reason. The caller's own pending request returns false with no message, after
        // the number is trimmed.
        QTest::newRow("own pending request") << "" << "CheckRequestStatus" << " LB-0051201 " << false << "";
        QTest::newRow("another station's request")
            << "" << "CheckRequestStatus" << "LB-0051188" << true
            << "You can't revoked item(s)/exam(s) requested from station: 2F";
        QTest::newRow("a ward's request to the department")
            << "" << "CheckRequestStatus" << "KV-0007701" << true
            << "You can't revoked item(s)/exam(s) requested from station: CCU";
        // The revoked and processed messages name the user and the time of the action.
        QTest::newRow("revoked") << "" << "CheckRequestStatus" << "XR-0020331" << true
                                 << "Item(s)/exam(s) requested has been revoked By: SUP01 at 12/13/2026 03:20:00 PM";
        QTest::newRow("processed") << "" << "CheckRequestStatus" << "LB-0051202" << true
                                   << "Item(s)/exam(s) requested has been processed By: LAB01 at 12/14/2026 09:30:00 AM";
        // An unknown request number returns false with no message.
        QTest::newRow("unknown request") << "" << "CheckRequestStatus" << "LB-0000000" << false << "";
        QTest::newRow("pending for the department") << "" << "HasPendingRequests" << "" << true << "";
        // Marking KV-0007701 as X still leaves a KV request with NULL status, which counts as
        // pending.
        QTest::newRow("pending with NULL status only")
            << "UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE RequestNum = 'KV-0007701'"
            << "HasPendingRequests" << "" << true << "";
        // With every request whose RevenueID is KV marked X, nothing is pending, so the department
        // checked here is KV.
        QTest::newRow("nothing pending")
            << "UPDATE STATION..tbNurseCommunicationFile SET RecordStatus = 'X' WHERE RevenueID = 'KV'"
            << "HasPendingRequests" << "" << false << "";
        QTest::newRow("patient's pending request") << "" << "HasPendingRequestForPatient" << "2026-001206" << true << "";
        QTest::newRow("patient's request with NULL status") << "" << "HasPendingRequestForPatient" << "2026-001204" << true
                                                            << "";
        // This patient's requests all go to other departments, so the answer is false.
        QTest::newRow("patient's requests to other departments") << "" << "HasPendingRequestForPatient" << "2026-001201"
                                                                 << false << "";
        // The patient number is not trimmed here, and an apostrophe gives false rather than an
        // error.
        QTest::newRow("number not trimmed") << "" << "HasPendingRequestForPatient" << " 2026-001206" << false << "";
        QTest::newRow("apostrophe in the number") << "" << "HasPendingRequestForPatient" << "2026-0012'06" << false << "";
        // A result in draft, or with status W, counts as done, and the reference is trimmed. A
        // NULL status or an unknown reference does not count.
        QTest::newRow("result draft") << "" << "IsKVRequestDone" << " KV-0000123 " << true << "";
        QTest::newRow("result verified")
            << "UPDATE CLINICAL_AREA..tbCorvaneMaster SET RequestStatus = 'W' WHERE RefNum = 'KV-0000125'"
            << "IsKVRequestDone" << "KV-0000125" << true << "";
        QTest::newRow("no result") << "" << "IsKVRequestDone" << "KV-0000125" << false << "";
        QTest::newRow("status NULL") << "UPDATE CLINICAL_AREA..tbCorvaneMaster SET RequestStatus = NULL" << "IsKVRequestDone"
                                     << "KV-0000123" << false << "";
        QTest::newRow("unknown reference") << "" << "IsKVRequestDone" << "KV-9999999" << false << "";
    }
    void requestStatus()
    {
        QFETCH(QString, setup);
        QFETCH(QString, lookup);
        QFETCH(QString, arg);
        QFETCH(bool, expected);
        QFETCH(QString, message);
        Fixture f;
        prepare(f, setup);
        QCOMPARE(boolLookup(lookup)(*f.app, arg), expected);
        if (message.isEmpty()) {
            QVERIFY(f.ui.messages.isEmpty());
            return;
        }
        // One box is expected, titled "Message" without the trailing blank the request gates use,
        // and with the information icon.
        QCOMPARE(f.ui.messages.size(), 1);
        QCOMPARE(f.ui.last().text, message);
        QCOMPARE(f.ui.last().title, QString("Message"));
        QCOMPARE(f.ui.last().icon, ui::Icon::Information);
    }
};

// Generates main for this test object. The .moc include supplies the Q_OBJECT code for a class
// defined in a .cpp.
QTEST_MAIN(TestExamLookups)
#include "tst_exam_lookups.moc"
