#pragma once
// "Revoke Package Items": the items of one charged package under one charge slip, each marked
// used; the user marks the unused ones and Revoke takes them back (stock return, adjustment,
// package tags, log-book row revoked) in one transaction. No window of the program opens it:
// an opener fills its header with SetHeader, sets PackageCode and shows it modally.

#include <QDialog>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace receivables {

class frmCancelPackageItems : public QDialog {
    Q_OBJECT
public:
    explicit frmCancelPackageItems(shell::AppState &app, QWidget *parent = nullptr);

    // The header boxes and the package's name over the list.
    void SetHeader(const QString &patientName, const QString &hospNum, const QString &admissionNum,
                   const QString &referenceNum, const QString &packageName);
    void setPackageCode(const QString &code) { m_packageCode = code; }

    // The list's columns: 0 the mark ("1" used, "2" unused: to revoke), 1 its picture.
    void LoadPackageItems(const QString &admissionNum, const QString &reference, const QString &packageCode);
    void MarkAllItems(const QString &mark);
    bool HasItemsToRevoke() const;
    void CenterQuantityColumn();
    // A click in column 1 turns the row's mark over.
    void mshflexPackageItems_Click();
    // 0 Exit, 1 Revoke.
    void cmdOption_Click(int index);
    // The checks, the approval (once) and right "22", then the marked rows taken back.
    void RevokeUnusedItems();

    QFrame *pctHeader;
    QLineEdit *txtPName, *txtHosp, *txtAdmNum, *txtRefNo;
    QFrame *Shape1;
    QLabel *lblPackage;
    ui::FlexGrid *mshflexPackageItems;
    std::array<QPushButton *, 2> cmdOption{};

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showMark(int row, const QString &mark);

    shell::AppState &m_app;
    QString m_packageCode;
    // The items load on the first showing only: closing the approval dialog keeps the marks.
    bool m_loaded = false;
};

} // namespace receivables
