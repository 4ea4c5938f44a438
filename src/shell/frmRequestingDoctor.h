#pragma once
// The requesting-doctor prompt: a doctor chosen by code through the code search, or typed by
// name under the code "0". OK gives the doctor back to the caller and leaves it in
// RequestingDoctorCode and RequestingDoctorName too; the prompt cannot be left otherwise (no
// close box, no Esc).

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;
class QPushButton;

namespace shell {

class AppState;

// The doctor the prompt gives back: a doctor's code and "LAST ,FIRST" name, or the code "0" and
// a typed name. Both empty until OK.
struct RequestingDoctor {
    QString code;
    QString name;
};

class frmRequestingDoctor : public QDialog {
    Q_OBJECT
public:
    explicit frmRequestingDoctor(AppState &app, QWidget *parent = nullptr);

    // Shows the prompt modally through the Ui service, starting from the caller's own patient's
    // attending doctor (the chart patient's, AttendingDoctor, when none is given); the doctor chosen.
    static RequestingDoctor Ask(AppState &app, QWidget *parent = nullptr,
                                const std::optional<QString> &attendingDoctor = std::nullopt);
    // The code the prompt starts from at each showing; unset: AttendingDoctor.
    std::optional<QString> attendingDoctor;
    // The doctor of the last OK; empty from each showing until then.
    const RequestingDoctor &doctor() const { return m_doctor; }

    // The two boxes of txtRequestingDoctor.
    enum DoctorBox { DoctorName = 0, DoctorCode = 1 };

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
    RequestingDoctor m_doctor;
    QLineEdit *txtRequestingDoctor[2];
    QPushButton *cmdReqDoc;
    QPushButton *cmdOption;
};

} // namespace shell
