#pragma once
// The station's control panel: the revenue codes the department posts its charges under and the
// links between admission packages and the department's nurse items. Opens in the view state;
// Edit unlocks both tabs; Save asks a user to approve, then stores the codes, the links and the
// station log row in one transaction before it says so.

#include <QDialog>

#include <array>
#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ui { class FlexGrid; }

namespace shell {

class AppState;
class clsRevenueCode;

class frmControlPanel : public QDialog {
    Q_OBJECT
public:
    explicit frmControlPanel(AppState &app, QWidget *parent = nullptr);
    ~frmControlPanel() override;

    // The setup keys the revenue boxes show and store; empty for the boxes that hold none.
    static QString revenueKey(int box);

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LoadStationSettings();
    void EnableEditing(bool on);
    void FormatCodeLinkGrid();
    void LoadCodeLinks();
    void PlaceEntryBox();
    // False when a failure closed the window.
    bool SaveStationSettings();
    void saveClicked();
    void exitClicked();
    void entryEnter();
    void hideEntry();
    clsRevenueCode &validator();

    AppState &m_app;
    std::unique_ptr<clsRevenueCode> m_validator;
    bool m_editing = false;
    QTabWidget *tabSettings;
    QGroupBox *fraPostCharges;
    std::array<QLineEdit *, 10> txtRev{};
    ui::FlexGrid *grdPackage;
    QLineEdit *txtEntry;
    QPushButton *cmdSave;
    QPushButton *cmdExit;
};

} // namespace shell
