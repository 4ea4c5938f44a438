#pragma once
// The gate of the user-rights editor: the right access code, in any letter case and with blanks
// around it, opens the editor and closes the gate when the editor closes. Any other code does
// nothing. Esc closes the gate. The code is checked against the stored hash of the settings.

#include <QDialog>

class QFrame;
class QLineEdit;

namespace shell {

class AppState;

class frmAccessCode : public QDialog {
    Q_OBJECT
public:
    explicit frmAccessCode(AppState &app, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enter();

    AppState &m_app;
    QFrame *m_border;
    QLineEdit *txtAccessCode;
};

} // namespace shell
