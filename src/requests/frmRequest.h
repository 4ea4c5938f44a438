#pragma once
// The free request entry window of one department, as the chart opens it: the opener sets the
// caption, the hidden box txtDept and Department, in that order, then shows it modally. The
// window reads Department each time it becomes active. Its grid lays the examination columns
// out; typing examinations into it comes with the window's entry, so Accept has no rows to copy
// into the order basket yet, and Exit drops nothing.

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace chart { class frmFinal; struct RequestEntryOpening; }
namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace requests {

class frmRequest : public QDialog {
    Q_OBJECT
public:
    explicit frmRequest(QWidget *parent = nullptr);

    // Opens the window for the chart as the opening says, modally, and throws it away after.
    static void Show(shell::AppState &app, chart::frmFinal &chart, const chart::RequestEntryOpening &opening);

    // The department the window requests for.
    QString Department;
    // The department as the last activation read it.
    QString ActiveDepartment() const { return m_activeDepartment; }

    QLineEdit *txtDept;
    ui::FlexGrid *mshflexEntry;
    QLabel *lblMessage;
    // 0 "&Accept", 1 "&Exit".
    std::array<QPushButton *, 2> cmdOption{};

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_activeDepartment;
};

} // namespace requests
