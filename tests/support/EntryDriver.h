#pragma once
// Keying into an entry window's grid as a user does, for the tests of the charging, receivable
// and assessment windows: the components start-up gives the program, rows written straight into
// the grid, the editor put on a cell and Enter pressed on typed text, and what the grid then
// holds.

#include "components/Dernival/clsCodeSearch.h"
#include "components/Farvique/clsDrug.h"
#include "components/Galmoret/clsListDrugs.h"
#include "shell/AppState.h"
#include "support/Fixture.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"

#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <memory>

namespace testing_support {

// The message of an item priced at zero.
inline const QString kZeroPriceMessage = QStringLiteral("Record(s) indicate that the amount of the item is zero! \r\n"
                                                        "Please contact EDP for further assistance.");
// The columns a priced row fills: department, code, description, quantity, unit price, amount,
// and columns 7, 8 and 10.
inline const QList<int> kPricedColumns = {1, 2, 3, 4, 5, 6, 7, 8, 10};

// The components item entry uses, as start-up gives them to the program: the code search, the
// drug component and the plain drug list.
inline void loadEntryComponents(Fixture &f)
{
    f.app->CodeSearch = std::make_unique<Dernival::clsCodeSearch>(f.app->componentEnv());
    f.app->CodeSearch->Connection = &f.db();
    f.app->DrugComponent = std::make_unique<Farvique::clsDrug>(f.app->componentEnv());
    f.app->DrugComponent->InitConnect(f.db());
    f.app->DrugListPlain = std::make_unique<Galmoret::clsListDrugs>(f.app->componentEnv());
    f.app->DrugListPlain->InitConnection(f.db());
}

// The hospital's setting that hides amounts turned on.
inline void hideAmounts(Fixture &f)
{
    f.db().execute(QStringLiteral("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsShowAmount = 0"));
}

// Picks `code` from a code search list, or closes it without a pick when `code` is empty.
inline auto pickFromList(const QString &code)
{
    return [code](QDialog &d) {
        if (code.isEmpty() || !static_cast<Dernival::frmCodeSearchList &>(d).pickCode(code))
            d.reject();
    };
}

// A window with an entry grid `mshflexEntry` and its editor `txtEntry`, over a fixture. The
// test's own driver derives from this one and opens the window.
template <class Window> struct EntryDriver {
    Fixture f;
    std::unique_ptr<Window> w;
    // How a written row is numbered in column 0.
    std::function<QString(int)> rowNumber = &ui::EntryGrid::rowNumber;

    ui::EntryGrid &grid() { return *w->mshflexEntry; }
    // Writes "dept|code|description|quantity|price|amount|..." into the row, numbered.
    void row(int r, const QString &cells)
    {
        if (grid().Rows() <= r)
            grid().setRows(r + 1);
        grid().setTextMatrix(r, 0, rowNumber(r));
        const QStringList values = cells.split(QLatin1Char('|'));
        for (int c = 0; c < values.size(); ++c)
            grid().setTextMatrix(r, c + 1, values[c]);
    }
    // Puts the editor on the cell, as a click does.
    void at(int r, int col)
    {
        grid().setRowCol(r, 0);
        grid().setRowCol(r, col);
    }
    // Types the text into the editor and presses Enter.
    void enter(const QString &text)
    {
        w->txtEntry->setText(text);
        QTest::keyClick(w->txtEntry, Qt::Key_Return);
    }
    // Accepts the department on the row, as typed.
    void department(int r, const QString &code)
    {
        at(r, 1);
        enter(code);
    }
    // The department, then the item code, on the row.
    void item(int r, const QString &dept, const QString &code)
    {
        department(r, dept);
        at(r, 2);
        enter(code);
    }
    // The row's cells in those columns, "|"-joined.
    QString cells(int r, const QList<int> &cols)
    {
        QStringList out;
        for (int c : cols)
            out << grid().TextMatrix(r, c);
        return out.join(QLatin1Char('|'));
    }
    // The editor's cell: "row,col".
    QString where() { return QStringLiteral("%1,%2").arg(grid().Row()).arg(grid().Col()); }
    QString lastMessage() { return f.ui.messages.isEmpty() ? QString() : f.ui.last().text; }
    // Item codes of the window's package-items grid, ","-joined.
    QString packageItems()
    {
        QStringList out;
        for (int r = 1; r < w->mshflexPackageItems->Rows(); ++r)
            out << w->mshflexPackageItems->TextMatrix(r, 3);
        return out.join(QLatin1Char(','));
    }
};

} // namespace testing_support
