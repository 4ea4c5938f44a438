#pragma once
// The cash assessment window: the department's services, other departments' examinations,
// supplies, medicines, oxygen and doctors' fees priced for a cash-basis patient, who pays them
// at the cashier. The patient header copied from the chart, the entry grid with its floating
// editor, the departments the grid accepts, the list of the patient's assessments, and the
// hidden grids of the entered packages' stock items. A child of the main window, opened by the
// chart's "CASH Assessment Entry" (installAssessmentWindows).

#include "assessments/AssessmentForm.h"
#include "charging/PackageItems.h"

#include <QWidget>

#include <functional>

class QKeyEvent;

namespace assessments {

struct EntryNavigation;
struct LineRules;

class frmCashAssessment : public QWidget, public AssessmentControls {
    Q_OBJECT
public:
    // Creating the window runs its load (Form_Load).
    explicit frmCashAssessment(shell::AppState &app, QWidget *parent = nullptr);
    ~frmCashAssessment() override;

    // The chart's filling: the department list replaced, the posting department, the caption and
    // the header. Opened for another admission than the one it holds, the window first drops
    // the rows typed and the package items kept for that admission.
    void Fill(const chart::EntryWindowFill &fill);
    // The load, also run to reset the window: the grid emptied and laid out, the settings read
    // again, the editor on row 1, column 1. The header, departments and package grids stay.
    void Form_Load();

    // ---- members the item entry and the save call
    // True when the department keeps stock; RevenueLocationID becomes its location.
    bool Check_LocationID(const QString &revenueID);
    // The package's stock items into mshflexPackageItems when the department is a package one;
    // a package already there is not added twice.
    void Check_If_Package(const QString &revenueCode, const QString &packageCode);
    // The package's stock items out of mshflexPackageItems when the department is a package one.
    void Remove_PackageItems(const QString &revenueCode, const QString &packageCode);
    // The row's package items out, unless another row holds the same package: what a deleted
    // row, or a row given another department or item, leaves behind.
    void TakeOutRowPackage(int row);
    // Posts the stock items of the packages still on the assessment under its number, with the
    // save's server time (ServerDate) and the logged-in employee, then empties the grid.
    void Save_PackageItems(const QString &number);
    // The reversal of mshflexCancelPackageItems under the reference, then that grid emptied.
    void Cancel_PackageItems(const QString &reference);

    // ---- item entry (frmCashAssessment_Entry.cpp)
    // Enter's steps by column (department, item, quantity with the oxygen reading and the stat
    // question, unit price, amount) and where a row ends; the editor's other keys are the
    // assessment windows' own (EntryKeyDown).
    EntryNavigation navigation();

    // ---- the save and the list (frmCashAssessment_Save.cpp)
    // "&Save": the blank check, the confirmation, the approval, the requesting doctor for an "OR"
    // row, then every complete row posted under a new number (AssessmentSave), the window reset,
    // the slip shown when slips are printed, the list reloaded.
    void SaveAssessment();
    // Reloads the list of the admission's assessment lines ("Refresh", a save, a revoke).
    void Get_Assessments();
    // The window's activation (on its own, or as the active child of the main window): the list
    // read again for the header's admission.
    void Form_Activate();
    // The list's click: "Revoke" or "Cash Credit Memo" for the current line, "Reprint".
    void mshflexList_Click();
    // The list's double click and "Revoke": revokes the current line after the question and an
    // approval with right "22".
    void RevokeCurrentLine();
    // "Reprint": the slip of the current line's assessment again, after an approval.
    void ReprintCurrentLine();
    // "Cash Credit Memo": the credit memo window for the current line's receipt.
    void OpenCashCreditMemo();

    // ---- the buttons and keys
    void Command1_Click(int index);
    void DeleteCurrentRow(); // "&Delete"
    void IgnoreRows();       // "&Ignore"
    void ExitWindow();       // "E&xit"
    void F3DeleteRow();      // F3

    // ---- controls besides the ones both assessment windows have (AssessmentControls)
    // In the place of "Revoke" for a line the cashier has taken.
    QPushButton *cmdCashCM;
    ui::FlexGrid *mshflexPackageItems;
    ui::FlexGrid *mshflexCancelPackageItems;

private:
    void buildEntry();
    // The list's buttons and keys, and "Cash Credit Memo" in the place of "Revoke".
    void buildListActions();
    void changeEvent(QEvent *event) override;
    // The current line's status (column 11), trimmed.
    QString currentStatus() const;
    // This window's revoke and reprint rules.
    LineRules lineRules();
    void setUpEntryGrid();
    void guarded(const std::function<void()> &action);
    charging::PackageItemRows packageItems() const;
    void showPackageItems(charging::PackageItemRows rows);
    // Empties the grid to one blank row numbered 1; the editor over row 1, column 1.
    void clearRows();

    // The item entry's steps: true when the editor moves on.
    bool DepartmentStep(int row);
    bool ItemStep(int row);
    bool StockItem(int row);
    bool DoctorFee(int row);
    bool ServiceItem(int row);
    bool FinishItem(int row, bool arCode);
    bool QuantityStep(int row);
    bool StatStep(int row, bool pricedByReading);
    bool UnitPriceStep(int row);
    bool AmountStep(int row);
    // Empties columns 1 to 14 of the row (its package's items with them) and the editor, and puts
    // the editor on column 1.
    void ClearRow(int row);

    shell::AppState &m_app;
};

} // namespace assessments
