#pragma once
// The user-rights editor: find an employee of the department, tick the rights in the list of
// all rights and save the employee's list. Saving is for the employee that was picked: editing
// the employee box after the pick un-picks it (Save disabled, ticks cleared). Each save is
// recorded in the station log; "Access Code..." changes the gate's code.

#include "shell/SignInDialogBase.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace shell {

class AppState;

class frmUserRights : public SignInDialogBase {
    Q_OBJECT
public:
    explicit frmUserRights(AppState &app, QWidget *parent = nullptr);

    // The code a rights-list entry stands for: its last two characters, trimmed.
    static QString EntryCode(const QString &entryText);

    // The employee whose rights Save writes; empty while none is picked.
    QString pickedEmployee() const { return m_picked; }

    void reject() override; // the editor has no Esc: only Close closes it

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillRightsList();
    void search();
    void pickUser();
    void unpick();
    void setAllTicks(bool ticked);
    void save();

    QString m_picked;
    QLineEdit *txtEmployeeID;
    QPushButton *cmdSearch;
    QLineEdit *txtEmployee;
    QGroupBox *fraRights;
    QCheckBox *chkSelectAll;
    QListWidget *lstRights;
    QGroupBox *fmeUsers;
    QTableWidget *grdUsers;
    QPushButton *cmdSave;
    QPushButton *cmdAccessCode; // changes the gate's access code
    QPushButton *cmdClose;
};

} // namespace shell
