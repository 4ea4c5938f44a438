#pragma once
// The requesting-doctor prompt: a doctor chosen by code through the code search, or typed by
// name under the code "0". OK leaves RequestingDoctorCode and RequestingDoctorName; the prompt
// cannot be left otherwise (no close box, no Esc).

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace shell {

class AppState;

class frmRequestingDoctor : public QDialog {
    Q_OBJECT
public:
    explicit frmRequestingDoctor(AppState &app, QWidget *parent = nullptr);

    // Shows the prompt modally through the Ui service.
    static void Ask(AppState &app, QWidget *parent = nullptr);

    void reject() override; // no way out but OK

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool codeCheck();
    bool searchDoctor(const QString &code);
    void searchButton();
    void ok();
    void focusChanged(QWidget *old, QWidget *now);

    AppState &m_app;
    bool m_checking = false;
    QLineEdit *txtRequestingDoctor[2]; // 0: name, 1: code
    QPushButton *cmdReqDoc;
    QPushButton *cmdOption;
};

} // namespace shell
