#pragma once
// The receivable update window: late charges of a patient whose account was already billed.
// The patient header read for the picked receivable patient, the departments the grid accepts,
// the entry grid with its floating editor, the hidden grid of the entered packages' stock items,
// and the list of the charges the department has posted for the patient. Opened modeless, one
// at a time, from the main window's "Receivable Update" (installReceivableWindows).

#include "assessments/AssessmentForm.h"

#include <QVariantList>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QKeyEvent;

namespace charging { struct ChargeLine; }
namespace shell { class AppState; }
namespace ui {
class EntryGrid;
class FlexGrid;
struct FailureNotice;
} // namespace ui

namespace receivables {

class frmSearchRecievable;

// How a failed action of the window is told: information icon, "Notification".
ui::FailureNotice receivableFailure();

class frmRecievable : public QWidget, public assessments::PatientHeaderControls {
    Q_OBJECT
public:
    // Creating the window runs its load: the receivable patient values cleared, the grid set up
    // empty, the hospital settings read again, the departments listed.
    explicit frmRecievable(shell::AppState &app, QWidget *parent = nullptr);
    ~frmRecievable() override;

    // ---- the patient and the lists
    // Empties the sixteen header boxes, then fills them for ReceivableHospNum and ReceivableIDNum.
    void LoadReceivablePatient();
    // Adds the chargeable departments to lvwDepartments.
    void LoadDepartmentCodes();
    // Reloads the list of the charges posted for txtPno and txtId.
    void Get_Charges();

    // ---- members the item entry, Delete and the package routines call
    bool Check_LocationID(const QString &department);
    // The package's stock items into mshflexPackageItems when the department is a package one.
    void Check_If_Package(const QString &revenueCode, const QString &itemCode);
    // The package's items out of mshflexPackageItems when the department is a package one.
    void Remove_PackageItems(const QString &revenueCode, const QString &packageCode);

    // ---- item entry (frmRecievable_Entry.cpp)
    // The editor's keys: Home and End move to the previous and next editable column, Up and
    // Down to the row above and below; true when the key was one of them. Left and Right are
    // left to the editor. A failure ends the key with the source "Error While Posting Charges".
    bool txtEntry_KeyDown(QKeyEvent *key);
    // Enter: accepts the cell's value by column and moves on; true when it was taken. A failure
    // ends it as it ends a key.
    bool EnterStep();

    // ---- events
    void mshflexList_Click();
    // Command1(2) "E&xit": asks, then closes the window.
    void Exit();
    // Command1(3) "Search Patient": the search dialog; a picked patient is loaded. Another patient
    // than the one shown first empties the entry rows and the package grids.
    void SearchPatient();
    // Command1(4) "&Delete": the grid's current row and its package items, after a question;
    // the rows are numbered again.
    void DeleteRow();
    // cmdOption(0) "Reprint": the charge slip of the list's current row again, when charge
    // slips are printed.
    void Reprint();
    // The 16 values a charge slip report takes: the slip number, its date-time, the user who
    // approved it (by code and name) and the copy mark ("ORIGINAL COPY", "REPRINTED COPY").
    QVariantList ChargeSlipValues(const QString &refNum, const QString &dateTime, const QString &userId,
                                  const QString &userName, const QString &copyMark) const;

    // ---- View Packages (frmRecievable_Packages.cpp)
    // Command1(1): the package picker over the entry grid and the package-items grid; then the
    // editor goes to column 1 of the grid's last row, whether anything was picked or not.
    void ViewPackages();

    // ---- save (frmRecievable_Save.cpp)
    // Command1(0) "&Save": the blank-grid check, the confirmation and the approval, then the
    // complete rows posted under a new charge slip reference (ReceivableSave) in one
    // transaction; once committed the window is set up for the next entry, the slip offered for
    // printing and the list of charges read again. A failure leaves the grid as it was.
    void SaveCharges();
    // The entry grid's data rows, columns 1 to 15, each marked complete or not.
    std::vector<charging::ChargeLine> EntryLines() const;

    // ---- revoke (frmRecievable_Revoke.cpp)
    // A double click on the list or cmdOption(1): charging's revoke of the list's current line
    // with the receivable's messages, on the window's own admission; the list read again after.
    // Nothing on a list that holds no charge.
    void RevokeCurrentCharge();
    // The stock-card entries of mshflexCancelPackageItems reversed, or of mshflexPackageItems
    // posted, under the reference by the logged-in employee, each tagged with its package; the
    // grid is emptied after.
    void Cancel_PackageItems(const QString &reference);
    void Save_PackageItems(const QString &reference);

    // The search dialog once Search Patient has made it; null before.
    frmSearchRecievable *searchDialog() const { return m_search; }
    // The main window's patient menus: Personal Info, and Patient's Ledger with Request Status.
    // Empty: nothing happens.
    std::function<void(bool info, bool ledgerAndStatus)> SetPatientMenus;

    // ---- controls besides the patient header (PatientHeaderControls)
    QGroupBox *fraCharges;
    ui::EntryGrid *mshflexEntry;
    QLineEdit *txtEntry;
    // 0 "&Save", 1 "&View Packages", 2 "E&xit", 3 "Search Patient", 4 "&Delete", 5 "&Refresh".
    std::array<QPushButton *, 6> Command1{};
    QGroupBox *fraMessage;
    QLabel *lblMessage;
    QGroupBox *fraList;
    ui::FlexGrid *mshflexList;
    QLineEdit *txtMessage;
    QLabel *lblNote;
    // 0 "Reprint", 1 "Revoke".
    std::array<QPushButton *, 2> cmdOption{};
    QGroupBox *Frame1;
    QTreeWidget *lvwDepartments;
    QLabel *lblDeptCode;
    ui::FlexGrid *mshflexPackageItems;
    ui::FlexGrid *mshflexCancelPackageItems;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildHeader();
    void buildEntry();
    void buildButtons();
    void buildList();
    void buildDepartments();
    void buildRevoke();
    void setUpEntryGrid();
    void Form_Load();
    void guarded(const std::function<void()> &action);
    // The window's key preview: the apostrophe discarded, F3 deletes the grid's current row.
    bool PreviewKey(QKeyEvent *key);
    void DeleteCurrentRow();
    void guardedEntry(const std::function<void()> &step);
    void EntryKey(QKeyEvent *key);
    // The item entry's steps: each returns true when the advance step follows.
    bool EnterColumnStep();
    bool DepartmentStep();
    bool ItemStep();
    bool StockItem(int row);
    bool DoctorFee(int row);
    bool OtherRevenueItem(int row);
    bool PriceCheck(int row);
    bool QuantityStep();
    bool OxygenQuantity(int row);
    bool UnitPriceStep();
    bool AmountStep();
    // After an accepted Enter on `keyCol`: a row added when complete, then the next editable
    // column or, at the end of the row's cycle, column 1 of the next row.
    void AdvanceEditor(int keyCol);
    // The first editable column from `from` on in steps of `step` (up to 16, down to 1); -1 when none.
    int EditableColumn(int from, int step) const;
    // Empties columns 1 to 15 of the row and the editor (taking a package's items with it) and
    // places the editor on column 1.
    void ClearEntryRow(int row);
    // The entry grid laid out empty, the package grids emptied.
    void ClearEntries();
    // After a committed save: the slip's print, when charge slips are printed.
    void PrintChargeSlip(const QString &reference);

    shell::AppState &m_app;
    frmSearchRecievable *m_search = nullptr;
};

} // namespace receivables
