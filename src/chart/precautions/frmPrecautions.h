#pragma once
// The precautions of the chart patient: shown locked, "Edit" unlocks them, "Save" asks, has a
// user approve, writes the history row and the station log.

#include <QDialog>
#include <QString>
#include <array>

class QPlainTextEdit;
class QPushButton;

namespace shell { class AppState; }

namespace chart {

class frmPrecautions : public QDialog {
    Q_OBJECT
public:
    frmPrecautions(shell::AppState &app, const QString &idNum, QWidget *parent = nullptr);

    // 0 "Close", 1 "Edit" / "Save".
    void cmdBtn_Click(int index);

    QPlainTextEdit *txtPrecautions;
    std::array<QPushButton *, 2> cmdBtn{};

private:
    void save();

    shell::AppState &m_app;
    QString m_idNum;
};

} // namespace chart
