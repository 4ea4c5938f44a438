#pragma once
// The values of one admission or out-patient visit that a window holding a patient of its own
// reads from that patient, never from the program-wide patient values (or the patient search
// component's current patient) that another window may have moved: its kind of number and
// patient type, whether its account is closed, its membership, admission type, company and
// attending doctor. Each reads with bound values; a failing read rises as db::DbError.

#include <QString>

namespace db { class Database; }

namespace shell {

class AppState;

// True for an out-patient or emergency visit number: its last letter, upper-cased, is "B".
bool IsVisitNumber(const QString &idNum);
// The patient type of an admission or visit number: "O" for a visit, else "I".
QString PatientTypeOf(const QString &idNum);

// True when the account of the admission or visit has a billing date (it is closed).
bool AccountClosed(AppState &app, const QString &idNum);

// The company the slips name for an account: "PERSONAL" for the patient's own account (no
// account number, or the hospital number), else the account's company.
QString AccountCompany(const QString &accountNumber, const QString &hospNum, const QString &company);

// The admission's (or visit's) membership and admission type; false when it has no row.
bool AdmissionMembership(db::Database &d, const QString &idNum, QString &membership, QString &admissionType);

// What a window's slips and prompts take of its own patient.
struct PatientAccount {
    QString membership, admissionType; // "" when the admission has no membership row
    QString company;                   // AccountCompany of the admission's or visit's account
    QString attendingDoctor;           // the attending doctor's code
};
// Read for the window's own numbers, apart from the patient search component's current patient.
PatientAccount ReadPatientAccount(AppState &app, const QString &hospNum, const QString &idNum);

} // namespace shell
