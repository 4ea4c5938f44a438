#pragma once
// The pharmacy request window: the medicines the pharmacy is to send for the chart's patient,
// one grid row each (code, description, dosage, quantity, amount, remarks, STAT). Enter on a
// code looks the item up through the drug component, refuses what cannot be requested now and
// prices the rest for the patient; Save sends the complete rows as pending requests. Modal;
// opened by the chart's F6 and by the pharmacy request chooser.

#include "chart/frame/ChartHandOver.h"
#include "pharmacy/PharmacyRequests.h"
#include "ui/Ui.h"

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Farvique { class DrugItem; }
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

    // ---- A twin window on this window's code (the transcription notes): what it does
    // differently. The defaults are this window's own.
    struct Say {
        QString text;
        ui::Icon icon = ui::Icon::Information;
        QString title = QStringLiteral("Notification");
    };
    struct Twin {
        // The STAT column (9) ends the Enter cycle; without it the cycle ends at the remarks (6).
        bool statColumn = true;
        // The request's checks and defaults: pending, processed today, unadministered medicines,
        // stock, the price by visit and account, the high-alert warning, the STAT flag, the
        // remarks of a dosage and the whole-number quantity. With them a refused item drops its
        // row and a refused quantity empties the editor; without them both stay as they were.
        bool requestChecks = true;
        Say notFound{QStringLiteral("Code does not exist!")};
        Say inactive{QStringLiteral("Item is inactive. Please check build file of items."), ui::Icon::Exclamation};
        Say duplicate{QStringLiteral("Can't request the same medicine! Please check previous requests.")};
        Say noDosage{QStringLiteral("Dosage code does not exist!")};
        Say notPositive{QStringLiteral("Quantity should be greater than zero(0)!")};
        // Delete's titles: the refusal of an empty row, then the question.
        QString deleteTitle = QStringLiteral("Notification");
        QString questionTitle = QStringLiteral("Confirmation");
        // A found drug's own columns (description, price, defaults); unset: this window's.
        std::function<void(int row, const Farvique::DrugItem &drug)> fillDrugRow;
        // F3; unset: the Delete button.
        std::function<void()> deleteKey;
        // The Save button; unset: the pharmacy request save.
        std::function<void()> save;
    };
    // Builds the window on `twin`'s rules without loading it: the twin lays itself out and loads.
    frmPHEntry(shell::AppState &app, const chart::ChartPatient &patient, Twin twin, QWidget *parent);
    void say(const Say &message);
    void DeleteKey();
    Twin m_twin;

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
