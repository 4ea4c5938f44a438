#pragma once
// The exam list "Result Inquiry" of one admission: its patient and hospital details and the
// department's exams, each coloured by the state of its result (verified, draft, none). Select,
// a double click or Esc opens the coronary angiogram result of an exam formatted "A"; the list
// is read and coloured again afterwards.

#include "results/ResultHeader.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace results {

class frmResultInquiry : public QDialog, public PatientHeader {
    Q_OBJECT
public:
    // Fills the hospital number, admission number and name boxes, then lays out, reads and
    // colours the list (a failing read leaves the empty layout and is told).
    frmResultInquiry(shell::AppState &app, const QString &idNum, const QString &hospNo, const QString &pName,
                     QWidget *parent = nullptr);

    void SetupExamGrid();
    // Reads the admission's exams into the grid; errors rise to the caller.
    void LoadExams();
    void ColourExamRows();
    void cmdSelect_Click();

    // The header boxes are PatientHeader's.
    ui::FlexGrid *mshFlexExams;
    QPushButton *cmdSelect, *cmdClose;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void reload();
    void openAngiogram(int row);

    shell::AppState &m_app;
};

} // namespace results
