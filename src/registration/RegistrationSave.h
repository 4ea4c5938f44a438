#pragma once
// The department registration save: its checks, the number draws (hospital, visit and department
// numbers) and every write, in one transaction. The registration dialog collects the boxes into
// a RegistrationEntry, asks its questions and shows the outcome; everything that touches the
// database is here and runs without a screen.

#include <QDate>
#include <QString>

namespace db { class Database; }
namespace shell { class AppState; }

namespace registration {

// What the registration dialog holds when it saves; a number box may hold the marker
// (shell::autoNumberMarker()) of a number to be drawn.
struct RegistrationEntry {
    QString hospNum, idNum, kvNum;
    QString lastName, firstName, middleName;
    QString sex;       // "M", "F" or ""
    QString birthDate; // as shown: "MM/dd/yyyy"
    QString age;
    int civilStatus = -1; // position in the dialog's civil status list
    QString houseStreet, barangay, zipCode;
    QString mobile, telephone, email, occupation;
    QString birthPlace, nationalityId, religionId;
    QString spouse, spouseEmployer, father, mother;
    QString contactName, contactRelation, contactAddress, contactNumber;
    QString doctorId, accountId, chiefComplaint;
    QString patientType; // "I" or "O"
    bool edit = false;   // an edit of a department registration from the worklist
};

struct RegistrationResult {
    enum class Outcome {
        Saved,
        AlreadyRegistered,   // the patient has an open department registration (saved meanwhile)
        NoHospitalNumber,    // "Unable to assign a new hospnum"
        NoVisitNumber,       // "Unable to generate new OPD number."
        BadDepartmentNumber, // the kept department number is not a number
        BadBirthDate,        // the birth date is no calendar date or lies after today
    };
    Outcome outcome = Outcome::Saved;
    QString hospNum, idNum, kvNum; // the numbers the save used
    QString failure;               // the database's text when a number could not be drawn
};

// The refusal of a birth date typed as "MM/dd/yyyy": "" when it is a calendar date not after
// `today`, otherwise the message to show.
QString birthDateRefusal(const QString &text, const QDate &today);
// "Invalid date." for the birth date typed, naming the box and why: no calendar date, or later
// than `upper` (the registration's Date box).
QString invalidBirthDate(const QString &text, const QDate &upper = QDate());

// A new patient's similar-records check: the master holds a patient with the same last and first
// name and age (age 0: any age).
bool hasSimilarPatients(db::Database &d, const QString &lastName, const QString &firstName, int age);

// Saves the registration: refuses a bad department number or birth date, then in one transaction
// draws the numbers the markers stand for and writes the patient master records, the visit, its
// history's chief complaints (the admitting diagnosis box, on every road) and the department
// registration, all or nothing. Names and codes are stored trimmed; the logged-in
// user is the acting user. A failing write raises db::DbError with nothing written.
RegistrationResult saveRegistration(shell::AppState &app, const RegistrationEntry &entry);

} // namespace registration
