#pragma once
// The receivable patient search "Search Patient": in-patient admissions or out-patient visits
// by last name, hospital number or admission number; billed patients in blue, cash-basis ones
// in red. A pick that passes its checks writes the receivable patient values and hides the
// dialog; Close hides it too. The receivable update window keeps one instance and shows it
// modally again, as it was left.

#include <QDialog>
#include <QPixmap>

#include <array>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace shell { class AppState; }
namespace ui {
class FlexGrid;
class GridLoader;
} // namespace ui

namespace receivables {

class frmSearchRecievable : public QDialog {
    Q_OBJECT
public:
    explicit frmSearchRecievable(shell::AppState &app, QWidget *parent = nullptr);
    ~frmSearchRecievable() override;

    // The main window's patient menus: Personal Info, and Patient's Ledger with Request Status;
    // a pick disables the first and enables the others. Empty: nothing happens.
    std::function<void(bool info, bool ledgerAndStatus)> SetPatientMenus;

    // Runs the search for the boxes as typed and the chosen patient type.
    void SearchReceivablePatients();
    // Picks the list's current row.
    void Pick();
    // True while rows of the last search are still being appended.
    bool loading() const;
    // Appends the rest of the last search at once.
    void finishLoading();

    // ---- controls
    enum SearchBox { LastNameBox = 0, HospitalNumberBox = 1, AdmissionNumberBox = 2 };
    QGroupBox *Frame1, *Frame2;
    std::array<QRadioButton *, 2> optPatientType{}; // 0 "In Patient", 1 "Out Patient"
    QFrame *Picture1;
    std::array<QLineEdit *, 3> txtSearch{};
    QPushButton *Command1; // "&Search"
    QPushButton *Command2; // "&Close"
    ui::FlexGrid *MSHFlexList;
    QProgressBar *ProgressBar1;
    QLabel *lblMessage;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void ClearPatientList();
    void ColorPatientRows();
    void LayOutList();
    // Widens the list, and the dialog with it, to show every column whole, as far as the screen
    // allows.
    void fitListToColumns();
    void showLoading(bool on);
    void guarded(const std::function<void()> &action);

    shell::AppState &m_app;
    ui::GridLoader *m_loader;
    QPixmap m_tile; // the background tile; null when the picture is not installed
};

} // namespace receivables
