#pragma once
// The two assessment windows (cash and clinical) in a test: a window of its own over a few
// departments, a patient's window for the save and the list, rows written straight into its
// entry grid, the editor put on a cell, what the grid then holds, and the captions cut off.

#include "db/Database.h"
#include "shell/AppState.h"
#include "support/Fixture.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <initializer_list>
#include <memory>

namespace assessment_testing {

// A window of its own for the grid's rules, over the departments of those codes, shown.
template <class W> struct Window {
    testing_support::Fixture f;
    W w{*f.app};
    explicit Window(std::initializer_list<const char *> departments)
    {
        for (const char *code : departments)
            w.lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(code), QString()}));
        w.show();
    }
};

// The patient a window is filled for: the header's numbers, name, age and sex.
struct PatientHeader {
    QString hospNum, idNum, name, age, sex;
};

// A patient's window as the save and the list see it: slips printed or not, the departments the
// rows use, the header filled; shown, its list read, the messages so far dropped.
template <class W> struct PatientWindow {
    testing_support::Fixture f;
    std::unique_ptr<W> w;
    PatientWindow(bool printSlip, std::initializer_list<const char *> departments, const PatientHeader &patient)
    {
        f.db().execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsPrintChargeSlip = ?", {printSlip ? 1 : 0});
        w = std::make_unique<W>(*f.app);
        for (const char *code : departments)
            w->lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(code), QString()}));
        w->txtPno->setText(patient.hospNum);
        w->txtId->setText(patient.idNum);
        w->txtPatient->setText(patient.name);
        w->txtAge->setText(patient.age);
        w->txtSex->setText(patient.sex);
        w->show();
        w->Get_Assessments();
        f.ui.clear();
    }
    // The department's assessment counter.
    int assessNum() { return f.db().scalar("SELECT AssessNum FROM STATION..tbKVChargeSlip").toInt(); }
    // A click on that row of the list.
    void click(int row)
    {
        w->mshflexList->setRowCol(row, 1);
        w->mshflexList_Click();
    }
};

// Writes rows of the entry grid from row 1, numbered: "dept|code|description|quantity|price|amount" each.
template <class W> void writeRows(W &w, const QStringList &rows)
{
    ui::EntryGrid &grid = *w.mshflexEntry;
    grid.setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r) {
        grid.setTextMatrix(r + 1, 0, QString::number(r + 1));
        const QStringList cells = rows[r].split(QLatin1Char('|'));
        for (int c = 0; c < cells.size(); ++c)
            grid.setTextMatrix(r + 1, c + 1, cells[c]);
    }
    grid.RowCounter = int(rows.size());
}

// Column 0 and column 2 of every data row: "1:KV001;2:KV002".
inline QString rowsOf(const ui::EntryGrid &grid)
{
    QStringList out;
    for (int r = 1; r < grid.Rows(); ++r)
        out << grid.TextMatrix(r, 0) + QLatin1Char(':') + grid.TextMatrix(r, 2);
    return out.join(QLatin1Char(';'));
}

// Puts the editor on the cell, as a click does.
template <class W> void enter(W &w, int row, int col)
{
    w.mshflexEntry->setRowCol(row, 0);
    w.mshflexEntry->setRowCol(row, col);
}

// A complete row left: the row a new one is numbered after.
template <class W> void addRowAfter(W &w, int row)
{
    enter(w, row, 4);
    enter(w, row, 1);
}

// The codes of the window's department list, in its order.
template <class W> QStringList departmentsOf(const W &w)
{
    QStringList codes;
    for (int i = 0; i < w.lvwDepartments->topLevelItemCount(); ++i)
        codes << w.lvwDepartments->topLevelItem(i)->text(0);
    return codes;
}

// The buttons of the window whose caption does not fit their width, by objectName.
inline QStringList cutCaptions(const QWidget &window)
{
    QStringList cut;
    for (QPushButton *b : window.findChildren<QPushButton *>())
        if (b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))) >= b->width())
            cut << b->objectName();
    return cut;
}

} // namespace assessment_testing
