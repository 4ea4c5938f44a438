#pragma once
// What the tests of the medicine entry windows share: a fixture with the drug component, the
// dosage search and the drug list of the setting Bygeneric, a drug list that picks the code typed
// (a name picks the generic 1003), and the typing into a window's grid.

#include "components/Dernival/clsCodeSearch.h"
#include "components/Farvique/clsDrug.h"
#include "components/Galmoret/clsListDrugs.h"
#include "components/Halvesto/clsListGeneric.h"
#include "support/Fixture.h"
#include "ui/EntryGrid.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

namespace testing_support {

template <class EntryWindow>
struct MedicineEntry {
    // `settings`: hospital settings changed first ("Bygeneric = 1").
    explicit MedicineEntry(const QString &settings)
    {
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
    // Types the text into the editor over the current cell and presses Enter.
    void enter(const QString &text)
    {
        w->txtEntry->setText(text);
        QTest::keyClick(w->txtEntry, Qt::Key_Return);
    }
    void at(int row, int col)
    {
        w->mshflexEntry->setRowCol(row, col);
        w->mshflexEntry->EnterCell();
    }
    QString cell(int row, int col) const { return w->mshflexEntry->TextMatrix(row, col); }
    // Columns 1 to `last` joined by "|".
    QString cells(int row, int last) const
    {
        QStringList texts;
        for (int c = 1; c <= last; ++c)
            texts << cell(row, c);
        return texts.join('|');
    }
    int dataRows() const { return w->mshflexEntry->Rows() - 1; }

    Fixture f;
    std::unique_ptr<EntryWindow> w;
};

} // namespace testing_support
