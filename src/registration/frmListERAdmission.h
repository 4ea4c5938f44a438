#pragma once
// "Corvane Patients for Admission": the department's admission requests
// (Clinical_Area..KVPatientsForAdmission); a request still pending can be revoked by an
// approved user.

#include <QDialog>

class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace registration {

class frmListERAdmission : public QDialog {
    Q_OBJECT
public:
    // Lays out the grid and loads the list (a failing query rises to the caller).
    explicit frmListERAdmission(shell::AppState &app, QWidget *parent = nullptr);

    // Reads the list again.
    void LoadList();
    // "&Revoke": revokes the request of the current row when it is still pending.
    void RevokeRequest();

    ui::FlexGrid *mshflexList;
    // The buttons of cmdOption.
    enum Option { Revoke = 0, Close = 1 };
    QPushButton *cmdOption[2];

private:
    void rowClicked();

    shell::AppState &m_app;
};

} // namespace registration
