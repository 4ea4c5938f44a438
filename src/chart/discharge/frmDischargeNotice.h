#pragma once
// The discharge notices of the department: the preliminary and final notices, each marked
// cleared or open by the department's clearance. Select hands one admission number back.

#include <QDialog>
#include <QIcon>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace shell { class AppState; }

namespace chart {

class frmDischargeNotice : public QDialog {
    Q_OBJECT
public:
    // Loads the list (a failing query rises to the caller).
    explicit frmDischargeNotice(shell::AppState &app, QWidget *parent = nullptr);

    // The admission number picked with Select ("" otherwise) and whether one was picked.
    QString IDNum() const { return m_idNum; }
    bool Valid() const { return m_valid; }

    void cmdSelect_Click();
    void cmdClose_Click();

    // Runs when the dialog closes, however it closes: the main window's notice poll goes on.
    std::function<void()> Unloaded;

    // The two status pictures ("clear", "open").
    static QIcon statusIcon(const QString &key);

    QTreeWidget *lvwRequest;
    QPushButton *cmdSelect, *cmdClose;
    QLabel *imgClear, *imgOpen;

    void done(int result) override;

private:
    void Form_Load();

    shell::AppState &m_app;
    QString m_idNum;
    bool m_valid = false;
    bool m_unloaded = false;
};

} // namespace chart
