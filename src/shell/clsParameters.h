/*
 * Holds the department parameters as read-only values filled by LoadParameters. Callers read them
 * through const getters that return references into the object, so a later LoadParameters changes
 * what a held reference shows.
 */
#pragma once
// The department's own configuration, read from the key/value table STATION..tbNurseSetup.

#include <QString>

namespace db { class Database; }

namespace shell {

// A default-constructed object has empty texts and false switches until LoadParameters runs; after
// a load MainRevenueID and EnableCorvaneRegistration start from their own defaults.
class clsParameters {
public:
    // Resets every property to its default, then reads the rows whose status is '1'.
    // A failing query raises db::DbError; the properties keep what was read so far.
    void LoadParameters(db::Database &d);

    // Trimmed when loaded.
    const QString &RegulatedDrugsClassID() const { return m_RegulatedDrugsClassID; }
    bool CheckS2LicenseForRegulatedDrugs() const { return m_CheckS2LicenseForRegulatedDrugs; }
    bool ByPassPersonalPostCharge() const { return m_ByPassPersonalPostCharge; }
    // No setup key fills this, so after any load it is always true.
    bool EnableCorvaneRegistration() const { return m_EnableCorvaneRegistration; }
    const QString &KVPackageAdjustmentRev() const { return m_KVPackageAdjustmentRev; }
    const QString &KVEquipmentRev() const { return m_KVEquipmentRev; }
    const QString &KVConsignedMedicinesRev() const { return m_KVConsignedMedicinesRev; }
    const QString &KVConsignedSuppliesRev() const { return m_KVConsignedSuppliesRev; }
    const QString &KVNHIMedicinesRev() const { return m_KVNHIMedicinesRev; }
    const QString &KVNHISuppliesRev() const { return m_KVNHISuppliesRev; }
    const QString &KVHospitalMedsRev() const { return m_KVHospitalMedsRev; }
    const QString &KVHospitalSuppliesRev() const { return m_KVHospitalSuppliesRev; }
    // The custom name and address are kept as stored, blanks included.
    const QString &CustomHospitalName() const { return m_CustomHospitalName; }
    const QString &CustomHospitalAddress() const { return m_CustomHospitalAddress; }
    // Kept as stored, untrimmed; it holds "KV" unless a row sets it, and even an empty stored
    // value replaces that default.
    const QString &MainRevenueID() const { return m_MainRevenueID; }
    const QString &ConsignedPackagesRevenueID() const { return m_ConsignedPackagesRevenueID; }

private:
    // Reached only through LoadParameters.
    void setDefaults();

    QString m_RegulatedDrugsClassID;
    bool m_CheckS2LicenseForRegulatedDrugs = false;
    bool m_ByPassPersonalPostCharge = false;
    bool m_EnableCorvaneRegistration = false;
    QString m_KVPackageAdjustmentRev;
    QString m_KVEquipmentRev;
    QString m_KVConsignedMedicinesRev;
    QString m_KVConsignedSuppliesRev;
    QString m_KVNHIMedicinesRev;
    QString m_KVNHISuppliesRev;
    QString m_KVHospitalMedsRev;
    QString m_KVHospitalSuppliesRev;
    QString m_CustomHospitalName;
    QString m_CustomHospitalAddress;
    QString m_MainRevenueID;
    QString m_ConsignedPackagesRevenueID;
};

} // namespace shell
