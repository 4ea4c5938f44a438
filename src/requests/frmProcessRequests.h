#pragma once
// Request processing: one patient's pending requests addressed to the department, listed once
// per opening. The user may drop items from the list and look at a package item's components;
// with a requesting doctor code and an approval, each listed request is marked processed and
// flagged for charging (its own transaction), its request form printed when asked.

#include <QDialog>
#include <QStringList>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace requests {

class frmProcessRequests : public QDialog {
    Q_OBJECT
public:
    explicit frmProcessRequests(shell::AppState &app, QWidget *parent = nullptr);

    // Fills the name and admission boxes, loads the header and the list, and shows the window
    // modally.
    static void Open(shell::AppState &app, QWidget *parent, const QString &lastName, const QString &firstName,
                     const QString &middleName, const QString &idNum);

    // The header and the list of the admission number in txtIdNum.
    void ShowPatientInfo();
    void LoadRequests();
    void MarkPackageRows();
    // The requesting doctor of txtDoctorID through the code search (kind 1).
    void DoctorLookup();
    // Processes the listed requests: Save (print false) and Save/Print (print true).
    void ProcessRequests(bool print);
    // True (after its message naming the first such row) when a listed item has a zero or blank
    // amount.
    bool CheckZeroAmount();
    void LoadPackageItems();
    void ClosePackageItems();
    void Exclude();
    // The pop-up menu of the request list for a right press on `row`.
    void PopupMenuAt(int row, const QPoint &globalPos);

    QLineEdit *txtLname, *txtFname, *txtMname, *txtBdate, *txtAge, *txtSex;
    QLineEdit *txtHospNum, *txtIdNum, *txtRoom, *txtAdmDate, *txtCompany;
    QLineEdit *txtDoctorID, *txtDoctor;
    QPushButton *cmdDoctor;
    QGroupBox *fraRequests;
    ui::FlexGrid *mshflexRequests;
    QPushButton *cmdSavePrint, *cmdSave, *cmdClose;
    QFrame *pctPackageItems;
    QLabel *lblPackageName;
    ui::FlexGrid *mshFlexPackageItems;
    QPushButton *cmdClosePackageItems;
    QMenu *mnuPopup;
    QAction *mnuExclude, *mnuItems;

    enum Column { ColItemCode = 1, ColDescription = 2, ColQuantity = 3, ColAmount = 4, ColRequestNum = 5,
                  ColRevenueID = 6, ColDoctorID = 7 };

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUpList();
    void cmdClose_Click();
    void doctorKey(int key);

    shell::AppState &m_app;
};

} // namespace requests
