#pragma once
// What the tests of the medicine entry windows share: the request window driver over a fixture
// with the drug component, the dosage search and the drug list of the setting Bygeneric, a drug
// list that picks the code typed (a name picks the generic 1003).

#include "components/Dernival/clsCodeSearch.h"
#include "components/Farvique/clsDrug.h"
#include "components/Galmoret/clsListDrugs.h"
#include "components/Halvesto/clsListGeneric.h"
#include "pharmacy/RequestWindowDriver.h"

#include <QLineEdit>

#include <memory>

namespace testing_support {

template <class EntryWindow>
struct MedicineEntry : pharmacy_testing::RequestWindowDriver<EntryWindow> {
    // `settings`: hospital settings changed first ("Bygeneric = 1").
    explicit MedicineEntry(const QString &settings)
    {
        Fixture &f = this->f;
        if (!settings.isEmpty())
            f.db().execute(QStringLiteral("UPDATE PATIENT_DATA..TBHOSPITALINFO SET ") + settings);
        f.ui.onDialog(QStringLiteral("frmListDrugs"), [](QDialog &d) {
            auto &list = static_cast<Dernival::frmCodeSearchList &>(d);
            const QString search = d.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->text().trimmed();
            if (!list.pickCode(search) && !list.pickCode(QStringLiteral("1003")))
                d.reject();
        });
        shell::AppState &a = *f.app;
        a.LoadHospitalSettings();
        a.DrugComponent = std::make_unique<Farvique::clsDrug>(a.componentEnv());
        a.DrugComponent->InitConnect(f.db());
        a.CodeSearch = std::make_unique<Dernival::clsCodeSearch>(a.componentEnv());
        a.CodeSearch->Connection = &f.db();
        if (a.ListDrugsByGeneric) {
            auto list = std::make_unique<Halvesto::clsListGeneric>(a.componentEnv());
            list->InitConnection(f.db());
            a.DrugList = std::move(list);
        } else {
            auto list = std::make_unique<Galmoret::clsListDrugs>(a.componentEnv());
            list->InitConnection(f.db());
            a.DrugList = std::move(list);
        }
    }
};

} // namespace testing_support
