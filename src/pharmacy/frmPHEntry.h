#pragma once
// The pharmacy request window: the medicines the pharmacy is to send for the chart's patient,
// one grid row each (code, description, dosage, quantity, amount, remarks, STAT). Enter on a
// code looks the item up through the drug component, refuses what cannot be requested now and
// prices the rest for the patient; Save sends the complete rows as pending requests. Modal;
// opened by the chart's F6 and by the pharmacy request chooser.

#include "chart/frame/ChartHandOver.h"
#include "pharmacy/PharmacyRequests.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace shell { class AppState; }
namespace ui { class EntryGrid; }

namespace pharmacy {

class frmPHEntry : public QDialog {
    Q_OBJECT
public:
    // Creating the window runs its load: a fresh grid, the editor on row 1, column 1. A
    // supervisor's approval given before it opened does not carry into it.
    frmPHEntry(shell::AppState &app, const chart::ChartPatient &patient, QWidget *parent = nullptr);

    void Form_Load();
    // The editor's keys: Enter runs the step of the cell's column (item, dosage, quantity, STAT)
    // and moves on; Home and End move along the row, Up and Down change the row. True when the
    // key needs nothing more of the editor.
    bool txtEntry_KeyDown(QKeyEvent *key);
    // 0 "&Save", 1 "&Close", 2 "&Delete" (also F3).
    void cmdMedOption_Click(int index);

    // The chart patient the window requests for.
    const chart::ChartPatient &patient() const { return m_patient; }
    // The grid's data rows as the save reads them.
    std::vector<RequestRow> rows() const;

    ui::EntryGrid *mshflexEntry;
    QLineEdit *txtEntry;
    QLabel *lblMessage;
    std::array<QPushButton *, 3> cmdMedOption{};

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool ItemStep(int row);
    bool DosageStep(int row);
    bool QuantityStep(int row);
    bool StatStep(int row);
    // After an accepted Enter in `col`: a complete row adds the next; the cell moves right past
    // the closed columns, or from the STAT column to column 1 of the next row.
    void AfterEnter(int col);
    // A refused item: a row above the last is removed, the last is emptied; the editor goes to
    // column 1 of the last row.
    void DropRow();
    bool closedAt(int col) const;
    // The row's own item: its name and stock (a generic row by its generic code).
    struct Stock { QString name; double onHand = 0; };
    Stock RowStock(int row);
    double PriceFor(const QString &code);
    void ShowHighAlertWarning(const QString &code);
    void Delete();
    void guarded(const std::function<void()> &action);

    shell::AppState &m_app;
    chart::ChartPatient m_patient;
};

} // namespace pharmacy
