#pragma once
// The OR staff picker: employees of the operating room (department 29) found by the beginning of
// their last name or by their employee ID. A pick leaves StaffCode and StaffName.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui { class FlexGrid; }

namespace shell {

class AppState;

class frmStaff : public QDialog {
    Q_OBJECT
public:
    explicit frmStaff(AppState &app, QWidget *parent = nullptr);

    // The search text the picker opens with.
    QString SearchKey;
    // The picked employee's code and name; empty when nothing was picked.
    QString StaffCode;
    QString StaffName;

    // Lists the staff matching the search box.
    void Search();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutList();
    void pick();

    AppState &m_app;
    QLineEdit *Text1;
    QPushButton *cmdConnect;
    ui::FlexGrid *MSHFlexGrid1;
    QPushButton *cmdExit;
    QLabel *lblSTitle;
    QLabel *lblTitle;
};

} // namespace shell
