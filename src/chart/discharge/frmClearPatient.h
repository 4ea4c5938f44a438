#pragma once
// One discharge notice in full, and the department's clearance of the patient for discharge.
// Save is offered only for a loaded notice that is not cleared yet.

#include <QDialog>
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace shell { class AppState; }

namespace chart {

class frmClearPatient : public QDialog {
    Q_OBJECT
public:
    // Loads the notice of the admission (a failing query rises to the caller).
    frmClearPatient(shell::AppState &app, const QString &idNum, QWidget *parent = nullptr);

    QString IDNum() const { return m_idNum; }
    // True when a notice row was found.
    bool noticeLoaded() const { return m_loaded; }

    void cmdSave_Click();
    void cmdIgnore_Click();

    QLineEdit *txtSname, *txtFname, *txtMname, *txtHospNo, *txtAdmNo, *txtAdmDate, *txtRoomNo, *txtDoctor,
        *txtNoticeDate, *txtOrderDate, *txtDischargeNurse, *txtClearedBy, *txtClearDate;
    QPlainTextEdit *txtRemarks, *txtClearRemarks;
    QPushButton *cmdSave, *cmdIgnore;

    static constexpr int ClearRemarksMaxLength = 30;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();

    shell::AppState &m_app;
    QString m_idNum;
    bool m_loaded = false;
};

} // namespace chart
