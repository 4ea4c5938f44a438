#pragma once
// The cash credit memo: the items a patient paid under one official receipt, ticked by the nurse
// and saved, after an approval, as credit memo advices for the cashier under one new credit memo
// number; the slip is printed at once. A pending credit memo can be printed again. Opened
// modally by the cash assessment window's "Cash Credit Memo".

#include <QDialog>

#include <array>

class QLabel;
class QMenu;
class QAction;
class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace assessments {

class frmCashCM : public QDialog {
    Q_OBJECT
public:
    explicit frmCashCM(shell::AppState &app, QWidget *parent = nullptr);

    QString IDNum() const { return m_idNum; }
    void setIDNum(const QString &v) { m_idNum = v; }
    QString Patient() const { return m_patient; }
    void setPatient(const QString &v) { m_patient = v; }
    QString ORNumber() const { return m_orNumber; }
    void setORNumber(const QString &v) { m_orNumber = v; }

    // Reads the receipt's items into the list (the window's load, and again after a save).
    void LoadList();
    // A click on the list: a free item's tick toggled; a pending one offers "Re-print CM".
    void mshFlexCashCM_Click();
    // "Save/Print": the checks, the approval, the save and the slip.
    void SavePrint();
    // "Re-print CM": the slip of the current row's pending credit memo.
    void ReprintCM();

    QLabel *lblTitle;
    std::array<QLabel *, 2> lblPatient{};
    ui::FlexGrid *mshFlexCashCM;
    QLabel *lblGuideline;
    // 0 "Exit", 1 "Save/Print".
    std::array<QPushButton *, 2> lblExit{};
    QMenu *mnuReprint;
    QAction *mnuReprintCM;

private:
    void colourRows();
    void printSlip(const QString &number);

    shell::AppState &m_app;
    QString m_idNum, m_patient, m_orNumber;
};

} // namespace assessments
