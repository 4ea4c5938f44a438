#pragma once
// The user validation dialog: a user who may work in the department signs in to approve one
// write. Validate gives the approval back to its caller; the dialog also leaves ValidatedUserID
// (empty when refused or cancelled), ValidatedUserName and, in cancellation mode with the reason
// setting on, ValidationRemarks for the windows that read them later.

#include "shell/SignInDialogBase.h"

#include <optional>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace shell {

class AppState;

// Where a picked standard remark goes into a reason text: appended after ", " (nothing before
// it when the reason is blank), unless the reason already holds it.
QString AppendRemark(const QString &reason, const QString &picked);

class frmTransaction_UserValidation : public SignInDialogBase {
    Q_OBJECT
public:
    explicit frmTransaction_UserValidation(AppState &app, QWidget *parent = nullptr);

    // 0: an ordinary approval; 1: approval of a cancellation or return (shows the reason box).
    // Back to 0 whenever the dialog closes.
    qint16 PostOrCancel() const { return m_postOrCancel; }
    void setPostOrCancel(qint16 value) { m_postOrCancel = value; }

    // Shows the dialog modally through the Ui service; the approval, or nothing when the sign-in
    // was refused or left.
    static std::optional<Approval> Validate(AppState &app, qint16 postOrCancel = 0, QWidget *parent = nullptr);
    // The approval of the last showing; nothing until a user is approved.
    const std::optional<Approval> &approval() const { return m_approval; }

    // Ordinary mode shows the sign-in area, OK and Cancel; cancellation mode also the reason.
    static constexpr int OrdinaryHeightTwips = 2700;
    static constexpr int CancellationHeightTwips = 4155;

    void done(int result) override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void submit() override;

private:
    void searchRemarks();

    qint16 m_postOrCancel = 0;
    std::optional<Approval> m_approval;
    QGroupBox *fraReason;
    QPlainTextEdit *txtRemarks;
    QPushButton *cmdSearchRemarks;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};

} // namespace shell
