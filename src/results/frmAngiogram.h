#pragma once
// The coronary angiogram result "Coronary Angiogram Format" of one request: when and where the
// exam was done, who took part, the body measurements and the rich-text interpretation. Opens
// on the stored result, or the exam's template when there is none; saves a draft, verifies,
// prints after saving, and deletes a stored result. Every write is approved through the user
// validation dialog and runs in one transaction.

#include "results/BodyMeasurements.h"
#include "results/ResultHeader.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace shell { class AppState; }
namespace ui {
class FormattingToolbar;
class RichTextBox;
} // namespace ui

namespace results {

struct AngiogramSave;

class frmAngiogram : public QDialog, public PatientHeader {
    Q_OBJECT
public:
    // The load-time work: the pickers at the server's date and time, the logged-in user.
    explicit frmAngiogram(shell::AppState &app, QWidget *parent = nullptr);

    // The exam code: selects the template and goes to the generic result store.
    void setExamID(const QString &examId) { m_examId = examId; }
    QString examID() const { return m_examId; }

    // The activation loads (measurements, rooms, stored result or template), once, when the
    // window is first shown; errors rise to the caller.
    void ActivationLoads();
    void LoadRooms();
    void LoadResult();
    void LoadTemplate();

    // The window's height: the screen's available height, at its top edge.
    static void MaxFormHeight(QWidget *window);

    void cmdSave_Click();
    void cmdVerify_Click();
    void cmdPrintSave_Click();
    void cmdDelete_Click();

    // The header boxes (PatientHeader), then the request's.
    QLineEdit *txtRequestNum, *txtTransDate, *txtRefNo;
    QLineEdit *txtProcedure;
    QDateEdit *dtpDatePerformed, *dtpResultDate;
    QTimeEdit *dtpTimeStart, *dtpTimeEnded, *dtpOutVZR;
    QLineEdit *txtHtFt, *txtHtIn, *txtHeight, *txtWeight, *txtBSA, *txtRace;
    QLineEdit *txtDoctorID, *txtDoctor, *txtInterventionistID, *txtInterventionist;
    QLineEdit *txtRadTechID, *txtRadTech, *txtScrubID, *txtScrub;
    QComboBox *cboCorvaneRoom;
    ui::FormattingToolbar *tbrFormatting;
    ui::RichTextBox *txtInterpretation;
    QFrame *Picture1;
    QLabel *imgTechnician;
    QLineEdit *txtUserID, *txtUserName;
    QPushButton *cmdDelete, *cmdVerify, *cmdPrintSave, *cmdSave, *cmdCancel, *cmdDiagram, *cmdPrintOnly;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Refuses by name a date typed that Date Performed or Result Date cannot take.
    bool datesRefused();
    // Approval, then the save with the letter; true when it was stored.
    bool SaveResult(const QString &letter);
    AngiogramSave entry(const QString &letter, const QString &approvedBy);
    bool staffLookup(QLineEdit *code, QLineEdit *name);
    void showMeasurements();
    void layOut();

    shell::AppState &m_app;
    BodyMeasurements m_measurements;
    QString m_examId;
    bool m_loaded = false;
};

} // namespace results
