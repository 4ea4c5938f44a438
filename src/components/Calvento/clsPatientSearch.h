#pragma once
// The hospital's patient master search: the patient master, in-patient admissions and
// out-patient visits. A date of "no date" is a null QDateTime.

#include "components/Component.h"
#include "db/Database.h"

#include <QDateTime>
#include <QString>

namespace Calvento {

struct AddressInfo {
    QString HouseStreet, Barangay, ZipCode, Town, Province;
    QString CompleteAddress;
};

// A coded value and its description (civil status, nationality, religion, manner of admission).
struct Described {
    QString Code, Description;
};

struct AccountInfo {
    QString AccountNumber, Company;
};

struct SpouseInfo {
    QString SpouseName;
};
struct FatherInfo {
    QString FatherName;
};
struct MotherInfo {
    QString MotherName;
};

struct PatientMasterInfo {
    // CivilStatus is the civil status's name (db::civilStatusName), whether the master holds the
    // name or the registration list's position.
    QString HospNum, LastName, FirstName, MiddleName, Sex, CivilStatus, BloodType, CardNumber;
    QDateTime BirthDate;
    AddressInfo Address;
    // Age in whole years on the visit's date (or as stored on the visit), "" when no birth date.
    QString Age;
    // The account of the patient's latest admission or visit (or of the visit being read).
    AccountInfo Account;
    QString BirthPlace;
    Described Nationality, Religion;
    SpouseInfo Spouse;
    FatherInfo Father;
    MotherInfo Mother;
    QString CompleteName() const; // "LAST, FIRST MIDDLE"
};

struct StationInfo {
    QString StationID, Description;
};

struct RoomInfo {
    QString RoomID, RoomClassID, RoomRate;
    StationInfo STATION;
};

// The clinical history of an admission. Height (centimetres) and Weight (kilograms) as stored;
// "" when not recorded.
struct HistoryInfo {
    QString AdmittingDiagnosis, ChiefComplaint, AdmittingImpression, FinalDiagnosis, Procedures;
    QString Height, Weight;
};

// The clinical history of an out-patient visit.
struct OPDHistoryInfo {
    QString ChiefComplaint;
    Described HowAdmitted;
    Described Diagnosis1;
};

struct Doctor {
    QString Code, CompleteName;
};

// An in-patient admission or an out-patient visit.
struct Visit {
    QString IDNumber, HospitalNumber;
    QDateTime AdmissionDate, DischargeDate, BillingDate;
    RoomInfo Room;
    AccountInfo Account;
    Doctor AttendingDoctor1, AttendingDoctor2, AdmittingDoctor;
    QString Age;
    PatientMasterInfo Patient;
    // In-patient admissions.
    Described HowAdmitted;
    HistoryInfo History;
    // The department charge flags; false means cash basis for that department (NULL reads true).
    bool OkeyLab = true, OkeyXray = true, OkeyUltra = true, OkeyPH = true, OkeyCS = true, OkeyCT = true,
         OkeyPT = true, OkeyHS = true, OkeyRTS = true, OkeyNU = true, OkeyAU = true;
    // Out-patient visits: the visit's three doctors and its history.
    Doctor Doctor1, Doctor2, Doctor3;
    OPDHistoryInfo OPDHistory;
};

class clsPatientSearch;

class OutPatientVisit {
public:
    explicit OutPatientVisit(clsPatientSearch &owner) : m_owner(owner) {}
    // True when the visit (number ending in "B") of that patient exists; the members then describe it.
    bool OpenOutPatient(const QString &hospNum, const QString &idNum);
    bool Refresh();
    const Visit &visit() const { return m_visit; }
    QDateTime AdmissionDate() const { return m_visit.AdmissionDate; }
    QDateTime DischargeDate() const { return m_visit.DischargeDate; }
    QDateTime BillingDate() const { return m_visit.BillingDate; }
    const AccountInfo &GetAccount() const { return m_visit.Account; }
    const Doctor &Doctor1() const { return m_visit.Doctor1; }
    const Doctor &Doctor2() const { return m_visit.Doctor2; }
    const Doctor &Doctor3() const { return m_visit.Doctor3; }
    const OPDHistoryInfo &OPDHistory() const { return m_visit.OPDHistory; }
    // The visit's patient; LoadPatient (hospital number) re-reads it from the master.
    const PatientMasterInfo &Patient() const { return m_visit.Patient; }
    bool LoadPatient(const QString &hospNum);

private:
    clsPatientSearch &m_owner;
    Visit m_visit;
    QString m_hospNum, m_idNum;
};

class clsPatientClass {
public:
    explicit clsPatientClass(clsPatientSearch &owner) : m_out(owner), m_owner(owner) {}
    OutPatientVisit &clsOutPatient() { return m_out; }
    db::RowSet ExecuteCommand(const QString &procedure, const db::Params &args);

private:
    OutPatientVisit m_out;
    clsPatientSearch &m_owner;
};

class clsPatientSearch : public components::Component {
public:
    static constexpr const char *ProgId = "Calvento.clsPatientSearch";
    explicit clsPatientSearch(components::ComponentEnv &env);
    QString progId() const override { return QString::fromLatin1(ProgId); }

    // Keeps the shared connection; true when it is usable.
    bool InitConnection(QString &mtsServerName, db::Database &connection);

    bool ValidatePatient(const QString &hospNum);
    // PatientMaster.LoadPatient: loads the master record of that hospital number; false when none.
    bool LoadPatient(const QString &hospNum) { return ValidatePatient(hospNum); }
    const PatientMasterInfo &PatientMaster() const { return m_patient; }

    bool ValidateAdmission(const QString &idNum);
    const Visit &Admission() const { return m_admission; }
    // ValidatePatient and ValidateAdmission at once, in one statement that reads each row once:
    // which of the two were found (each found one is loaded as its own call loads it).
    struct Validated {
        bool patient = false, admission = false;
    };
    Validated ValidatePatientAndAdmission(const QString &hospNum, const QString &idNum);
    // Re-reads the current admission from the database.
    bool RefreshAdmission();

    clsPatientClass &PatientClass() { return m_class; }

    // Admission.DischargePatient: records the discharge of the admission or out-patient visit
    // (date-time text as "mm/dd/yyyy hh:mm:ss AM/PM" or ISO; result, disposition, user, room and
    // attending doctor codes) in one transaction; true when recorded, false when the admission
    // does not exist, is already discharged or the date cannot be read (DischargeError() then
    // says which).
    bool DischargePatient(const QString &idNum, const QString &dischargeDateTime, const QString &resultCode,
                          const QString &dispositionCode, const QString &userCode, const QString &room,
                          const QString &doctorCode);
    // Why the last DischargePatient answered false; empty after one that recorded.
    QString DischargeError() const { return m_dischargeError; }

    // True when the room exists; Room() then describes it (RoomID, RoomRate, STATION).
    bool ValidateRoom(const QString &roomID);
    const RoomInfo &Room() const { return m_room; }

    db::Database &connection();
    bool loadVisit(const QString &idNum, bool outPatient, Visit &out);
    bool loadPatient(const QString &hospNum, PatientMasterInfo &out);

private:
    components::ComponentEnv &m_env;
    db::Database *m_db = nullptr;
    PatientMasterInfo m_patient;
    RoomInfo m_room;
    QString m_dischargeError;
    Visit m_admission;
    QString m_admissionId;
    clsPatientClass m_class;
};

} // namespace Calvento
