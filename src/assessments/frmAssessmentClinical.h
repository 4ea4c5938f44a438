#pragma once
// The clinical assessment window "Assessment Entry For Clinical Department": examinations and
// items of the hospital's clinical departments (laboratory, x-ray, ultrasound and the others
// the chart allows) priced for the charted patient, for the cashier to process. The twin of
// the cash assessment window (the same header, department list, entry grid and list of
// assessments), without package items or credit memo; every grid row also carries the
// laboratory specimen and the remarks of its remarks dialog. A fixed dialog beside the chart,
// modeless, opened by the chart's "Clinical Assessment" (installAssessmentWindows).

#include "assessments/AssessmentForm.h"

#include <QWidget>

#include <functional>

class QKeyEvent;

namespace assessments {

class frmAssessmentClinical;

struct EntryNavigation;
struct LineRules;

// The window's save, its list of assessments, reprint and revoke (the window's own unless a
// caller sets others); each unset step does nothing.
struct ClinicalAssessmentSteps {
    std::function<void(frmAssessmentClinical &)> save;     // "&Save"
    std::function<void(frmAssessmentClinical &)> loadList; // each activation and "Refresh"
    std::function<void(frmAssessmentClinical &)> reprint;  // "Reprint"
    std::function<void(frmAssessmentClinical &)> revoke;   // "Revoke" and a double click on the list
};

class frmAssessmentClinical : public QWidget, public AssessmentControls {
    Q_OBJECT
public:
    // Creating the window runs its load (Form_Load).
    explicit frmAssessmentClinical(shell::AppState &app, QWidget *parent = nullptr);
    ~frmAssessmentClinical() override;

    // The chart's filling: the department list replaced (never doubled), the header copied.
    // Opened for another admission than the one it holds, the window first drops the rows.
    void Fill(const chart::EntryWindowFill &fill);
    // The load, also run by the save: ChargeSlipTaken reset, the grid emptied and laid out
    // with its 17 columns, the settings read again, the editor on row 1, column 1.
    void Form_Load();

    // True when the department keeps stock; RevenueLocationID becomes its location.
    bool Check_LocationID(const QString &revenueID);
    // The remarks and specimen dialog for the row's examination; its answers go to the row's
    // hidden columns 15 (specimen) and 16 (remarks), however the dialog was closed.
    void AskRemarks(int row);

    ClinicalAssessmentSteps steps;

    // ---- item entry (frmAssessmentClinical_Entry.cpp)
    // Enter's steps by column (department, item by kind of department with the remarks dialog,
    // quantity with the oxygen reading and the stat question, a doctor's fee) and where a row
    // ends; the editor's other keys are the assessment windows' own (EntryKeyDown).
    EntryNavigation navigation();

    // ---- the save and the list (frmAssessmentClinical_Save.cpp)
    // "&Save": every complete row posted under a new number with its remarks and specimen, the
    // slip with the remarks summary, the list reloaded. No question, no requesting doctor.
    void SaveAssessment();
    // The admission's assessment lines with their remarks; the first line current.
    void Get_Assessments();
    // "Reprint" of the current line's assessment, its slip with the number's remarks summary.
    void ReprintCurrentLine();
    // "Revoke" of the current line; No to the question reloads the list.
    void RevokeCurrentLine();

    // ---- the buttons and keys
    void Command1_Click(int index);
    void DeleteCurrentRow(); // "&Delete"
    void IgnoreRows();       // "&Ignore"
    void F3DeleteRow();      // F3
    // A click on the list: Reprint when slips are printed, Revoke always.
    void mshflexList_Click();

    // ---- controls besides the ones both assessment windows have (AssessmentControls)
    // The frame round the entry grid.
    QFrame *fraCharges;

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildEntry();
    void setUpEntryGrid();
    void guarded(const std::function<void()> &action);
    void runStep(const std::function<void(frmAssessmentClinical &)> &step);
    LineRules lineRules();

    // The item entry's steps: true when the editor moves on.
    bool DepartmentStep(int row);
    bool ItemStep(int row);
    bool StockItem(int row);
    bool DoctorItem(int row);
    bool ServiceItem(int row);
    // The item found for the row (not a stock item): quantity "1", then the amount and remarks.
    bool PricedItem(int row);
    bool AmountAndRemarks(int row);
    bool PriceCheck(int row);
    bool QuantityStep(int row);
    bool StatStep(int row, bool pricedByReading);
    bool UnitPriceStep(int row);
    // The amount a row gets: a doctor's fee row has none until its fee is typed.
    QString rowAmount(int row, const QString &amount) const;

    shell::AppState &m_app;
    ActivationRead m_listRead;
};

} // namespace assessments
