/*
 * Loads the department parameters from the setup table by matching each row's Field against a
 * fixed key table. Every load starts from the defaults, so a key that is absent or inactive keeps
 * its default. Each key states whether its value is trimmed, kept as stored or read as a switch,
 * and names the member it fills through a pointer-to-member.
 */
#include "shell/clsParameters.h"

#include "db/Database.h"

namespace shell {

void clsParameters::setDefaults()
{
    *this = clsParameters();
    m_MainRevenueID = QStringLiteral("KV");
    m_EnableCorvaneRegistration = true;
}

void clsParameters::LoadParameters(db::Database &d)
{
    setDefaults();
    enum class Take { Trimmed, AsStored, Switch };
    struct Key {
        const char *name;
        Take take;
        QString clsParameters::*text;
        bool clsParameters::*flag;
    };
    // Built once. Each entry uses only one member pointer: text for Trimmed and AsStored, flag for
    // Switch.
    static const Key keys[] = {
        {"RegulatedDrugsClassID", Take::Trimmed, &clsParameters::m_RegulatedDrugsClassID, nullptr},
        {"KVRegularDrugsPostCharge", Take::Switch, nullptr, &clsParameters::m_CheckS2LicenseForRegulatedDrugs},
        {"KVByPassPersonalPostCharge", Take::Switch, nullptr, &clsParameters::m_ByPassPersonalPostCharge},
        {"KVPackageAdjustmentRev", Take::Trimmed, &clsParameters::m_KVPackageAdjustmentRev, nullptr},
        {"KVEquipmentRev", Take::Trimmed, &clsParameters::m_KVEquipmentRev, nullptr},
        {"KVConsignedMedicinesRev", Take::Trimmed, &clsParameters::m_KVConsignedMedicinesRev, nullptr},
        {"KVConsignedSuppliesRev", Take::Trimmed, &clsParameters::m_KVConsignedSuppliesRev, nullptr},
        {"KVNHIMedicinesRev", Take::Trimmed, &clsParameters::m_KVNHIMedicinesRev, nullptr},
        {"KVNHISuppliesRev", Take::Trimmed, &clsParameters::m_KVNHISuppliesRev, nullptr},
        {"KVHospitalMedsRev", Take::Trimmed, &clsParameters::m_KVHospitalMedsRev, nullptr},
        {"KVHospitalSuppliesRev", Take::Trimmed, &clsParameters::m_KVHospitalSuppliesRev, nullptr},
        {"KVCustomHospitalName", Take::AsStored, &clsParameters::m_CustomHospitalName, nullptr},
        {"KVCustomHospitalAddress", Take::AsStored, &clsParameters::m_CustomHospitalAddress, nullptr},
        {"CorvaneMainRevenueID", Take::AsStored, &clsParameters::m_MainRevenueID, nullptr},
        {"KVConsignedPackagesRevenueID", Take::Trimmed, &clsParameters::m_ConsignedPackagesRevenueID, nullptr},
    };

    db::RowSet rs = d.query(QStringLiteral("select Field, value from STATION..tbNurseSetup where status = '1' "
                                           "order by rowid"));
    while (rs.next()) {
        const QString field = rs.text(QStringLiteral("Field"));
        const QString value = rs.text(QStringLiteral("value"));
        // The loop does not stop at a match; the names are distinct, so at most one entry applies.
        for (const Key &k : keys) {
            if (field != QLatin1String(k.name)) // exact, letter case significant
                continue;
            switch (k.take) {
            case Take::Trimmed: this->*k.text = value.trimmed(); break;
            case Take::AsStored: this->*k.text = value; break;
            case Take::Switch:
                // A switch can only be turned on: any value other than exactly "1" leaves the
                // default false, and with duplicate rows a single "1" is enough.
                if (value == QLatin1String("1"))
                    this->*k.flag = true;
                break;
            }
        }
    }
}

} // namespace shell
