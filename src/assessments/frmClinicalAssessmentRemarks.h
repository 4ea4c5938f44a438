#pragma once
// The dialog "Entry for Clinical Assessment Remarks and Lab Specimen": free remarks for a row of
// the clinical assessment and, for a laboratory examination, the specimen to be taken (the only
// one, "None", or one picked from the examination's list). It leaves its answers in the
// program-wide AssessmentSpecimenID and AssessmentRemarks and writes nothing to the database.

#include "assessments/AssessmentForm.h"

#include <QDialog>
#include <QString>

#include <array>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace assessments {

class frmClinicalAssessmentRemarks : public QDialog {
    Q_OBJECT
public:
    explicit frmClinicalAssessmentRemarks(shell::AppState &app, QWidget *parent = nullptr);

    // The row's examination code and department code, trimmed; set before Form_Load.
    QString ExamID;
    QString DeptID;

    // Both answers emptied; for the laboratory ("LB") the examination's specimen taken when it
    // has one (code "0", "None" when it has none) and its list offered when it has several;
    // for any other department the specimen line is disabled. Look-up errors rise.
    void Form_Load();
    // Offers the specimens when the examination has several; hides the list otherwise.
    void FillSpecimenList();
    // A specimen picked in the list: its code becomes the answer, the list closes.
    void mshflexSpecimen_Click();
    // Ok: refused ("Please Select Specimen!") for a laboratory examination without a specimen,
    // the list offered again; otherwise the remarks are kept and the dialog closes.
    void cmdOption_Click();

    QFrame *fraSpecimen;
    std::array<QLabel *, 3> lblSpecimen{}; // "Specimen", the chosen specimen, "Remarks"
    QPushButton *cmdSpecimen;
    QPlainTextEdit *txtRemarks;
    QPushButton *cmdOption;
    QFrame *Picture1;
    QLabel *lblHeading;
    ui::FlexGrid *mshflexSpecimen;

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool isLaboratory() const;
    void resetSpecimenGrid();
    void guarded(const std::function<void()> &action);

    shell::AppState &m_app;
    QString m_specimenCode; // what the look-up gave when the dialog loaded
    ActivationRead m_listRead;
};

} // namespace assessments
