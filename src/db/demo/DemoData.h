#pragma once
// The demo hospital: settings, parameters, users, doctors, rooms, patients with admissions
// and visits. The program's demo database and the tests' fixture are both built from it.

#include <QDate>
#include <QString>

namespace db {
class Database;
struct Settings;

struct DemoUser {
    const char *id;
    const char *password;
};
// The demo sign-ins the README names: one with every right, one with few.
inline constexpr DemoUser kDemoAdmin{"ADMIN", "corvane"};
inline constexpr DemoUser kDemoNurse{"NURSE1", "nurse"};

// Fills an empty database with the demo hospital, in one transaction. The demo is written for
// demoDay(); its dates are moved so that its "today" is the database's (d.serverNow()).
void seedDemo(Database &d, const Settings &settings);
QDate demoDay();
// Moves every date held in the text columns of `d` by `days` (DemoDays.cpp).
void moveDemoDays(Database &d, int days);
// `text` with every date in it ("2026-12-14", "12/14/2026") moved by `days`.
QString moveDatesInText(const QString &text, int days);
void seedDemoPrices(Database &d); // revenue codes, rates, packages, stock, postings (DemoPrices.cpp)

void seedDemoLookups(Database &d); // exams, requests and account facts of the look-ups
void seedSignin(Database &d); // rights list, remarks, doctors' fees (after the users)
void seedDemoChart(Database &d); // the chart header: diets, diagnoses, memberships (DemoChart.cpp)
void seedDemoControlPanel(Database &d); // OR staff and OR schedules (DemoControlPanel.cpp)
void seedDemoWorklist(Database &d); // department registrations of the worklist (DemoWorklist.cpp)
void seedDemoRegistration(Database &d); // master search patients, old accounts, towns (DemoRegistration.cpp)
void seedDemoReports(Database &d); // logbook and station log rows of the reports (DemoReports.cpp)
void seedDemoClinicalSummary(Database &d); // confinement periods, medicines and results (DemoClinicalSummary.cpp)
void seedDemoDischarge(Database &d); // discharge notices beyond the look-ups' (DemoDischarge.cpp)
void seedDemoChartTabs(Database &d); // OR rooms and day, vital signs, allergies, profile (DemoChartTabs.cpp)
void seedDemoNotes(Database &d); // diet remarks, nurses' notes, a diet order (DemoNotes.cpp)
void seedDemoAdmissionRequests(Database &d); // last numbers, admission requests (DemoAdmissionRequests.cpp)
void seedDemoInterpretations(Database &d); // interpretation templates of the exams (DemoInterpretations.cpp)
void seedDemoRequests(Database &d); // exam prices and sources, other departments, station reports (DemoRequests.cpp)
void seedDemoCharging(Database &d); // mark-ups, charges entered by the department (DemoCharging.cpp)
void seedDemoResults(Database &d); // procedure rooms, angiography exams and their results (DemoResults.cpp)
void seedDemoRadiologyResults(Database &d); // results of x-ray, ultrasound and CT (DemoRadiologyResults.cpp)
void seedDemoDepartmentResults(Database &d); // rehabilitation, nuclear, pulmonary and neurology results (DemoDepartmentResults.cpp)
void seedDemoReceivables(Database &d); // late charges of billed patients, package items (DemoReceivables.cpp)
void seedDemoAssessments(Database &d); // the oxygen department, generic names, dosages (DemoAssessments.cpp)
void seedDemoLabResults(Database &d); // laboratory sections, normal values and results (DemoLabResults.cpp)
void seedDemoHeartResults(Database &d); // heart station examinations, a package, findings (DemoHeartResults.cpp)
void seedDemoPharmacy(Database &d); // drugs of the pharmacy requests, company prices (DemoPharmacy.cpp)
void seedDemoTranscriptions(Database &d); // pharmacy transcription notes, their counter (DemoTranscriptions.cpp)
void seedDemoFreeRequests(Database &d); // exams of the free request window (DemoFreeRequests.cpp)
void seedDemoCentralSupply(Database &d); // supplies of the central supply requests (DemoCentralSupply.cpp)
void seedDemoChargeRevoke(Database &d); // saved charges of every kind to revoke (DemoChargeRevoke.cpp)
void seedDemoChargePanels(Database &d); // processed requests for charging, admission packages, specimens (DemoChargePanels.cpp)
void seedDemoRequestStatus(Database &d); // requests with results, another station's pending one (DemoRequestStatus.cpp)
void seedDemoClinicalAssessments(Database &d); // priced exams, a package pack, clinical lines (DemoClinicalAssessments.cpp)
void seedDemoIncomingRequests(Database &d); // requests wards address to the department (DemoIncomingRequests.cpp)
void seedDemoReprintLists(Database &d); // processed requests to reprint (DemoReprintLists.cpp)
void seedDemoPostedExams(Database &d); // posted laboratory exams on two slips, x-ray and ultrasound results (DemoPostedExams.cpp)

// Creates the demo database file at `path` when it does not exist yet or is empty.
void createDemoDatabaseIfAbsent(const QString &path, const Settings &settings);

} // namespace db
