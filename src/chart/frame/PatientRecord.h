#pragma once
// The chart's patient record writes and their look-ups: the patient profile (allergies, histories
// and physical examination), the vital signs, the diet and the admitting data. Each write runs in
// one transaction; a failing statement rises to the caller as db::DbError.

#include <QHash>
#include <QString>

#include <array>

namespace db { class Database; }

namespace chart {

// ---- patient profile
struct PatientProfile {
    bool hasAllergies = false;
    std::array<QString, 5> allergies;
    QString allergyOthers;
    bool hasProfile = false;
    std::array<QString, 4> pastHistory, familyHistory;
    std::array<QString, 3> personalHistory;
    QHash<QString, QString> texts; // the profile's columns, by lower-cased name
    // A column of the profile by name (any letter case); an unknown name raises db::DbError.
    QString text(const QString &column) const;
    bool hasHistory = false;       // in-patients: the admission's history record
    QString briefHistory, physicalExamination;
};
// The patient's allergies, the admission's profile and (for an admission) its history record.
PatientProfile LoadPatientProfile(db::Database &d, const QString &hospNum, const QString &idNum, bool inPatient);

struct PatientProfileEntry {
    QString hospNum, idNum;
    std::array<QString, 5> allergies;
    QString allergyOthers;
    QString briefHistory, skin, headNeck, thorax, abdomen, extremeties, lympNodes, genitalia, rectal, neurological;
    std::array<QString, 4> pastHistory, familyHistory;
    std::array<QString, 3> personalHistory;
    QString updatedOn, user, familyOthers, otherExamination;
    bool inPatient = false; // an admission also gets its history record updated
    QString admittingDiagnosis, chiefComplaints;
};
// Stores the allergies, the profile and, for an admission, its history record, all or nothing.
void SavePatientProfile(db::Database &d, const PatientProfileEntry &e);

// ---- vital signs, diet and admitting data
void SaveVitalSigns(db::Database &d, const QString &idNum, const QString &takenOn, const QString &bloodPressure,
                    const QString &temperature, const QString &pulseRate, const QString &respiratoryRate,
                    const QString &user);
// The admission's diet code and remarks on record; false when it has none.
bool DietOnRecord(db::Database &d, const QString &idNum, QString &dietCode, QString &remarks);
// Posts a new diet for the admission.
void AppendDiet(db::Database &d, const QString &idNum, const QString &hospNum, const QString &dietCode,
                const QString &postedOn, const QString &remarks, const QString &postedBy, const QString &extraMeal);
// Stores the admission's diet, diagnosis and chief complaints.
void UpdatePatientHistory(db::Database &d, const QString &idNum, const QString &dietCode, const QString &diagnosis,
                          const QString &chiefComplaints);

} // namespace chart
