#pragma once
// The pharmacy transcription notes: the medicines ordered for the chart's patient, one grid row
// each (code, description, dosage, quantity, remarks), transcribed for the pharmacy. It runs on
// the pharmacy request window's code (grid, keys, item, dosage and quantity steps, Delete) with
// its own rules: no request checks, no price by account or visit, no STAT column, no default
// remarks, its own messages. Save sends the complete rows under one new "AS" number and closes;
// "List of Pending Transcription Notes Entered" shows the patient's notes with their status.
// Modal; no screen of the program opens it (the chooser's button for it stays hidden).

#include "pharmacy/frmPHEntry.h"

class QFrame;
class QGroupBox;
class QTextEdit;

namespace pharmacy {

class frmTranscription : public frmPHEntry {
    Q_OBJECT
public:
    // `header`: the chart's header boxes, its txtDiagnosis holding the chart's admitting
    // diagnosis. Creating the window runs its load.
    frmTranscription(shell::AppState &app, const chart::PatientHeader &header, QWidget *parent = nullptr);

    // The header from the chart and the patient's account; a fresh grid, the editor on row 1,
    // column 1.
    void Form_Load();
    // Shows the patient's transcription notes with their status; the entry stays as it is.
    void cmdListTranscription_Click();

    QFrame *frame3;
    QLineEdit *txtPatient, *txtDoctor1, *txtDoctor2, *txtId, *txtPno, *txtDateAdmitted, *txtAccount,
        *txtAssessment, *txtDiagnosis, *txtRoom, *txtStatus, *txtSex, *txtAge;
    QGroupBox *fraOrders, *fraMessage;
    QTextEdit *txtOrders;
    QPushButton *cmdListTranscription;

protected:
    // A found drug: its name, its in-patient price as amount and unit price; "PRN" and "1" with
    // the by-generic drug list, else the drug flag "0".
    void FillDrugRow(int row, const Farvique::DrugItem &drug) override;
    // F3: the current row removed without a question (the first row emptied), the rows numbered
    // again from 1.
    void DeleteKey() override;
    // The complete rows under one new "AS" number; the number shown, the window closed.
    void Save() override;

private:
    static RequestWindowRules TranscriptionRules();

    shell::AppState &m_state;
    chart::PatientHeader m_header;
};

} // namespace pharmacy
