#pragma once
// The confirmed operating-room schedules; one that has not begun yet on the server's clock can be
// revoked.

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace ui { class FlexGrid; }

namespace shell {

class AppState;

class frmScheduleRequestStatus : public QDialog {
    Q_OBJECT
public:
    explicit frmScheduleRequestStatus(AppState &app, QWidget *parent = nullptr);

    // Lists the confirmed schedules again. Database errors rise as db::DbError.
    void LoadList();

private:
    void revoke();
    void showCounter();

    AppState &m_app;
    QGroupBox *fraPendingRequest;
    ui::FlexGrid *mshflexPending;
    std::array<QPushButton *, 3> cmdPending{};
    QLabel *lblRecNum;
};

} // namespace shell
