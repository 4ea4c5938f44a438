#pragma once
// The charging entry window of one admission or visit: the patient header the chart copies in,
// the departments the grid accepts, the entry grid with its floating editor, the rate choice,
// the total, the mark-up box and the list of the charges already entered. Opened modeless by
// the chart's action panel (installChargingWindows); a window belongs to the admission whose
// header it was given.

#include "charging/ChargeRevoke.h"
#include "charging/ChargeSave.h"
#include "charging/PackageList.h"

#include <QString>
#include <QVariantList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace shell {
class AppState;
struct Approval;
class clsRevenueCode;
} // namespace shell
namespace ui {
class EntryGrid;
struct EntryColumns;
class FlexGrid;
struct FailureNotice;
} // namespace ui

namespace charging {

// How a failed action of the window is told: information icon, "Notification".
ui::FailureNotice chargeFailure();

class frmCharge : public QWidget {
    Q_OBJECT
public:
    // Creating the window runs its load: the editor's lengths and numeric columns, the hospital
    // settings read again, the grid set up empty.
    explicit frmCharge(shell::AppState &app, QWidget *parent = nullptr);
    ~frmCharge() override;

    // The departments the grid accepts, (code, name) each, in place of those listed.
    void ListDepartments(const QList<std::pair<QString, QString>> &departments);
    // The admission or visit the window belongs to: txtId trimmed.
    QString admission() const;

    // ---- members other windows call
    // True when the row of the entry grid is complete (the panels ask their own grids).
    bool CompleteRow(int row);
    // True when the department keeps stock; RevenueLocationID becomes its location.
    bool Check_LocationID(const QString &department);
    // Reloads the list of the charges entered for the patient.
    void Get_Charges();
    // The consigned-items and included-items panels of the current row (the main window's
    // "Package Items").
    void LoadConsignedItems();
    void LoadEquipmentItems();

    // ---- the window's own steps
    // Activation: the charges list again and the price class of the patient.
    void Form_Activate();
    void InitEntryGrid();
    // True when some row holds a package code (column 15).
    bool HasPackageRows() const;
    // Paints every list row whose amount begins with "-" red, across all its columns.
    void MarkNegativeCharges();
    void cmdRefresh_Click();

    // ---- rates, stat and mark-up
    void Option1_Click(int index);
    // "R", "V" or "O" for the chosen rate; "" when none is chosen.
    QString RateLetter() const;
    // For each complete row whose amount is not above 0: quantity × unit price, a quarter more
    // for a stat ("YES", index 0) row marked "P" in column 9.
    void optStat_Click(int index);
    void grdMarkup_DblClick();
    void cmdHideMarkUp_Click();
    // The row whose amount the mark-up box changes.
    int MarkUpRow = 0;

    // ---- pricing of the grid as a whole
    // Reprices the grid at rate "A" (regular), "B" (over time) or "C" (on call): a package row
    // its package price (column 16), a service row its unit price and amount; doctors' fees,
    // stock rows and rows without an item code keep theirs. Hides the editor. When a row's new
    // price or amount is beyond what a bill holds or shows, the entry's limit message is shown,
    // no row is repriced and false returned.
    bool ApplyRate(const QString &letter);
    // The option (Option1) the grid's prices follow: a refused rate choice goes back to it.
    int m_rateShown = 0;
    // ApplyRate with the letter of the chosen rate (Option1).
    void ApplyChosenRate();
    // txtGross := the grid's total, "#,##0.00": each package's price once, every other row's
    // amount.
    void ComputeTotal();
    // The price (column 16) of the first package row whose package is not counted yet, which is
    // then counted; 0 when every package is.
    double NextPackagePrice();
    // Unit price × the quantity above the included one, over the package rows.
    double GetExtraQuantityAmount() const;
    // The price of the grid's first package (the counted list then holds its code alone).
    double GetPackagePrice();
    void AddCountedPackage(const QString &code) { m_countedPackages.add(code); }
    void ClearCountedPackages() { m_countedPackages.clear(); }
    bool IsPackageCounted(const QString &code) const { return m_countedPackages.contains(code); }
    void AddBilledPackage(const QString &code) { m_billedPackages.add(code); }
    void ClearBilledPackages() { m_billedPackages.clear(); }
    bool IsPackageBilled(const QString &code) const { return m_billedPackages.contains(code); }
    // Background of each row by its kind: a regular row the information colour, a package row
    // by its department.
    void ColorEntryRows();
    // True when two rows hold the same department, item code and description (trimmed); rows
    // blank in all three never count.
    bool HasDuplicateRows() const;
    // The mark-up choices into grdMarkup (only their names show); no choices keep the list.
    void LoadMarkUpList();
    // Locks (false) or unlocks the window while the mark-up box is open.
    void EnableEntry(bool enabled);

    // ---- item entry (the editor's keys)
    // Enter by column (department, item look-up, quantity, unit price): true when the step took
    // the editor's text and the editor moved on.
    bool EnterStep();
    // Up and Down; true for the keys it takes, which never reach the editor's text.
    bool txtEntry_KeyDown(QKeyEvent *key);
    // Finds, checks and prices the item typed in the current row's item column; false ends the
    // key's handling, true lets AdvanceEditor follow.
    bool LookUpItem();
    // After Enter in column `keyCol`: completes the row (a new row, the stat amounts) and moves
    // the editor to the row's next input column, or to the next row after its last one.
    void AdvanceEditor(int keyCol);
    // Another row than `row` holds a consigned package (with its item code), or an item that
    // is an equipment package.
    bool HasOtherConsignedPackage(int row) const;
    bool HasOtherEquipmentPackage(int row);
    // The room-class letter other-revenue items and doctors are priced by: the visit's OPD
    // classification for a number ending in "B", else the class of the room.
    QString PatientRateLetter();
    // The package's name over its components: the grid moved down under the bar.
    void ShowPackageHeading(const QString &caption);

    // ---- the buttons: save, delete, ignore all, exit, view packages
    // Indexes 0 save, 1 view packages, 2 exit, 4 delete, 5 ignore all.
    void Command1_Click(int index);
    // The save: the checks, the approval, the requesting doctor, then every complete row posted
    // under one new charge slip reference in one transaction; the window set up afresh after.
    void SaveCharges();
    // True when no data row holds text in any column; then the editor is hidden too.
    bool IsGridEmpty();
    // The window's load: the charge slip flag reset, the editor's lengths, the hospital
    // settings read again, the grid set up empty.
    void Form_Load();
    // The reference of the last save that drew one.
    QString ChargeSlipNo;
    // The data rows of the entry grid as the save reads them.
    std::vector<ChargeLine> EntryLines() const;

    // ---- the consigned-items and included-items panels (frmCharge_Panels)
    // True when the entry grid holds a consigned package (with its item code), or an equipment
    // package on an equipment row, while the panel's grid has no row with an item code.
    bool ConsignedItemsMissing();
    bool EquipmentItemsMissing();
    // Lay a panel's grid out empty: one numbered row, the editor on its department.
    void InitConsignedGrid();
    void InitEquipmentGrid();
    void SetupConsignedGrid() { InitConsignedGrid(); }
    // True when another row of the panel's grid holds the code under the current row's department.
    bool Check_ConsignedCode(const QString &code) const;
    bool Check_EquipmentCode(const QString &code) const;
    // Every complete row of the panel as one stock movement under the reference, inside the save;
    // a panel posts once per save. Its grid is laid out empty only once the save has committed.
    void PostConsignedItems(const QString &reference, const QString &userId);
    void PostEquipmentItems(const QString &reference, const QString &userId);
    // The panel editors' Up and Down (Enter is PanelEnterStep); true for the keys they take.
    bool txtConsigned_KeyDown(QKeyEvent *key);
    bool txtEquipment_KeyDown(QKeyEvent *key);
    void cmdDeleteConsigned_Click();
    void cmdDeleteEquipment_Click();
    void cmdCloseConsigned_Click();
    void cmdOKEquipment_Click();
    // The slip of the reference in the report viewer ("Print ChargeSlip"); its print lines
    // are dropped once the report has read them.
    void PrintChargeSlip(const QString &reference);
    // The slip's 16 report values, read from the window's header after the save.
    QVariantList ChargeSlipValues(const QString &reference) const;
    // The package picker of "&View Packages", given the entry grid and the hidden package grid;
    // set by the feature that owns it. Unset: nothing is picked.
    std::function<void(ui::EntryGrid &source, ui::FlexGrid &packages)> ShowPackagePicker;

    // ---- packages
    // Replaces the rows from `startRow` down by the package's components, one row each, carrying
    // the package's item code and price in columns 15 to 18, with a new empty row below; false
    // (after telling so) when the package has no components, the grid untouched.
    bool LoadPackageItems(const QString &packageCode, const QString &reference, int startRow);
    // True when some row of the grid is complete.
    bool HasCompleteRow();

    // ---- revoke and reprint of the charges entered (frmCharge_Revoke)
    // A click on the list: Reprint when charge slips are printed, Revoke.
    void mshflexList_Click();
    // The selected text keeps the entered cell's own colour (a red line stays red).
    void mshflexList_EnterCell();
    // 0 reprints the current line's charge slip, 1 revokes the line (as a double click does).
    void cmdOption_Click(int index);
    void RevokeCurrentCharge();
    void ReprintCurrentCharge();
    // The slip's 16 report values for a reprint of the listed line.
    QVariantList ReprintValues(const ListedCharge &line) const;
    // The cascades of a revoked line, inside its transaction: a package's used components back
    // and its rows revoked; the items a consigned package or an equipment package took back to
    // stock. Each loads the used-items list first.
    void RevokePackageItems(const QString &idNum, const QString &reference, const QString &packageItemCode);
    void RevokeConsignedItems(const QString &reference);
    void RevokeEquipmentItems(const QString &reference);
    void LoadUsedPackageItems(const QString &idNum, const QString &reference, const QString &packageItemCode);
    void LoadUsedConsignedItems(const QString &reference);
    void LoadUsedEquipmentItems(const QString &reference);
    // Hidden: the items used under the slip of the line being revoked.
    ui::FlexGrid *mshflexCancelPackageItems = nullptr;

    // "I" or "O", derived at every activation.
    QString PatientClass = QStringLiteral("I");

    // Pops up the main window's package menu at a screen position, with its consigned-items item
    // (true) or its included-items item (false) showing. Set by the install function.
    std::function<void(bool consigned, const QPoint &globalPos)> PopupPackageMenu;

    // ---- the processed station requests waiting for charging, and the CDF button
    // (frmCharge_ForCharging). Nothing opens the panel nor shows the button.
    void buildForCharging();
    // The admission's requests into the panel, every row unticked; with any, the panel shows over
    // the grid and the charges list, and the window's other controls are locked.
    void LoadForChargingRequests();
    void SetupForChargingGrid();
    // Column 0 of every row := the tick ("1" ticked, "2" not), column 1 its picture.
    void MarkForChargingRows(const QString &tick);
    // A click in column 1 ticks or unticks the row.
    void mshForCharging_Click();
    bool HasTickedRequest() const;
    // Hides the panel and unlocks what the loader locked, Reprint aside (it keeps its own rule).
    void CloseForChargingPanel();
    void cmdProceed_Click();
    void cmdRevoke_Click();
    // The ticked requests into the entry grid: a package request as its package's components,
    // any other as one row; each carries its request number.
    void ProceedForChargingRequests();
    // Revokes the ticked requests, each on its own, and tells which a charge or another station
    // took meanwhile.
    void RevokeForChargingRequests(const shell::Approval &approval);
    void cmdCDF_Click();
    QFrame *pctForCharging, *Shape1;
    QLabel *Label1, *Label2;
    ui::FlexGrid *mshForCharging;
    QPushButton *cmdProceed, *cmdRevoke, *cmdCloseForCharging, *cmdCDF;

    // ---- controls
    QFrame *fraHeader;
    QLineEdit *txtPatient, *txtDoctor1, *txtDoctor2, *txtDoctor3, *txtId, *txtPno, *txtDateAdmitted, *txtDateDischarged,
        *txtDob, *txtRoom, *txtAge, *txtSex, *txtBloodType, *txtStatus, *txtAdiet, *txtDiagnosis;
    QGroupBox *fraCharges;
    ui::EntryGrid *mshflexEntry;
    QLineEdit *txtEntry;
    QLabel *lblPackageName;
    QFrame *Shape2;
    QGroupBox *fraMessage;
    QLabel *lblMessage;
    QGroupBox *Frame1;
    QTreeWidget *lvwDepartments;
    QLabel *lblDeptCode;
    QGroupBox *Frame2;
    std::array<QRadioButton *, 3> Option1{};
    QLabel *lblAmount;
    QLineEdit *txtGross;
    // Indexes 0 "&Save", 1 "&View Packages" (hidden), 2 "E&xit", 4 "&Delete", 5 "&Ignore All".
    std::array<QPushButton *, 6> Command1{};
    // Hidden: the items of the packages the picker chose.
    ui::FlexGrid *mshflexPackageItems;
    QGroupBox *fraList;
    ui::FlexGrid *mshflexList;
    QLineEdit *txtMessage;
    QPushButton *cmdRefresh;
    std::array<QPushButton *, 2> cmdOption{};
    QLabel *lblNote;
    QFrame *pctMarkup;
    QLabel *Label4;
    QPushButton *cmdHideMarkUp;
    ui::FlexGrid *grdMarkup;
    QGroupBox *fraStat;
    std::array<QRadioButton *, 2> optStat{};
    QFrame *pctConsigned, *pctEquipment;
    QLabel *lblConsignedPackage, *lblEquipment;
    ui::EntryGrid *mshConsignedItems, *mshEquipment;
    QLineEdit *txtConsigned, *txtEquipment;
    QPushButton *cmdDeleteConsigned, *cmdCloseConsigned, *cmdDeleteEquipment, *cmdOKEquipment;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildHeader();
    void buildEntry();
    void buildSide();
    void buildList();
    void buildMarkUp();
    // One panel's controls and what tells it from its twin.
    struct ItemPanel {
        QFrame *box;
        QLabel *title;
        ui::EntryGrid *grid;
        QLineEdit *editor;
        QString titleSuffix;
        QString medicines, supplies; // the two departments whose items it takes
        QString refusal;             // the text refusing any other department
    };
    ItemPanel consignedPanel() const;
    ItemPanel equipmentPanel() const;
    void buildPanels();
    void buildPanel(bool consigned);
    void LoadPanel(const ItemPanel &panel);
    void InitPanelGrid(const ItemPanel &panel);
    bool PanelKeyDown(const ItemPanel &panel, QKeyEvent *key);
    bool PanelEnterStep(const ItemPanel &panel);
    bool PanelDepartmentStep(const ItemPanel &panel);
    bool PanelItemStep(const ItemPanel &panel);
    bool PanelQuantityStep(const ItemPanel &panel);
    void DeletePanelRow(const ItemPanel &panel);
    bool PanelItemsMissing(const ItemPanel &panel, const QString &department, bool equipmentOnly);
    void PostPanelItems(const ItemPanel &panel, bool &posted, const QString &reference, const QString &userId);
    // Before the entry grid's row goes (Delete, F3): a package's panel rows go with it.
    void DropPanelRowsOf(int row);
    // The save has committed: the panels it posted are laid out empty.
    void ClearPostedPanels();
    // The stock item typed in the editor at the department's location (RevenueLocationID): found
    // and active, the editor then holding its code; false after the refusal (or a list closed
    // without a pick, which says nothing).
    bool FindStockItem(QLineEdit *editor);
    // Columns 2 to 7 of the row from the item found: code, name and description, quantity "1"
    // when empty, the selling price of the patient's class, the amount, the location.
    void WriteStockItem(ui::EntryGrid &grid, int row);
    // True unless the row holds another item and the user declines its replacement.
    bool ConfirmReplaceItem(ui::EntryGrid &grid, int row, const QString &code, const QString &name);
    // The department of a row that holds an item changes: on Yes its columns 2 to `lastCol` are
    // emptied; otherwise `old` goes back, the editor is hidden and false is returned.
    bool ClearForNewDepartment(ui::EntryGrid &grid, QLineEdit *editor, int row, const QString &old,
                               const QString &typed, int lastCol);
    // A complete row gets a new row below it and the stat amounts again.
    void CompleteWithStat(ui::EntryGrid &grid, int row);
    void setUpEntryGrid();
    void Form_Resize();
    // The cell entry's own steps: the closed columns of the row; false keeps the editor off it.
    bool enteringCell(int row, int col);
    void mshflexEntry_MouseDown(Qt::MouseButton button, const QPoint &pos);
    void guarded(const std::function<void()> &action);
    // The window's key preview: the apostrophe discarded, F3 deletes the grid's current row.
    bool PreviewKey(QKeyEvent *key);

    void DeleteCurrentRow();
    void IgnoreAll();
    void ViewPackages();
    // The checks before the approval; false (after telling why) stops the save.
    bool SaveChecks(const QString &idNum);

    bool DepartmentStep();
    // The quantity typed on the current row: the row takes the number it is priced with, or the
    // entry refuses it with a message.
    bool QuantityStep();
    // A consigned row repriced by its quantity or unit price: its mark-up is chosen again (the
    // box opens, the window locked until a choice or "X"); any other row: nothing.
    void OfferMarkUp(int row);
    // The mark-up box closed, the window unlocked and the editor back with the focus.
    void CloseMarkUp();
    bool StockSearch(int row);
    bool OtherRevenueSearch(int row);
    bool DoctorFeeSearch(int row);
    bool ZeroPriceCheck(int row);
    // Empties columns 1 to 18 of the row and the editor, and puts the editor on its column 1.
    void ClearEntryRow(int row);
    void MoveEditor(int step);

    shell::AppState &m_app;
    // The department codes' validator, made on first use.
    std::unique_ptr<shell::clsRevenueCode> m_revenueCode;
    // Packages the total has added, packages the save has billed.
    PackageList m_countedPackages, m_billedPackages;
    QString m_saveIdNum; // the admission number read at the last Save click
    // Panels the running save has posted (their grids are emptied once it commits).
    bool m_consignedPosted = false, m_equipmentPosted = false;
    // The revoke's controls and connections; the approval and time of the revoke running.
    void buildRevoke();
    UsedItemsReturn RevokeContext(const QString &reference, const QString &packageItemCode) const;
    RevokeApproval m_revokeApproval;
    QDateTime m_revokeTime;
    // The editor settings and closed columns the entry grid shares with the panels.
    std::shared_ptr<ui::EntryColumns> m_columns;
};

} // namespace charging
