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

struct PatientMasterInfo {
    QString HospNum, LastName, FirstName, MiddleName, Sex, CivilStatus, BloodType, CardNumber;
    QDateTime BirthDate;
    AddressInfo Address;
    QString CompleteName() const; // "LAST, FIRST MIDDLE"
};

struct RoomInfo {
    QString RoomID, RoomClassID, RoomRate;
};

struct AccountInfo {
    QString AccountNumber, Company;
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
    const PatientMasterInfo &PatientMaster() const { return m_patient; }

    bool ValidateAdmission(const QString &idNum);
    const Visit &Admission() const { return m_admission; }
    // Re-reads the current admission from the database.
    bool RefreshAdmission();

    clsPatientClass &PatientClass() { return m_class; }

    db::Database &connection();
    bool loadVisit(const QString &idNum, bool outPatient, Visit &out);
    bool loadPatient(const QString &hospNum, PatientMasterInfo &out);

private:
    components::ComponentEnv &m_env;
    db::Database *m_db = nullptr;
    PatientMasterInfo m_patient;
    Visit m_admission;
    QString m_admissionId;
    clsPatientClass m_class;
};

} // namespace Calvento
