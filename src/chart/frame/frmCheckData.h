#pragma once
// The admitting diagnosis, chief complaints and diet of the chart's admission, asked for when
// they are missing: stored in the admission's history and written back into the chart.

#include <QDialog>

#include <array>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace shell { class AppState; }

namespace chart {

class frmFinal;

class frmCheckData : public QDialog {
    Q_OBJECT
public:
    // Reads the admission's history anew; a failing read raises db::DbError.
    frmCheckData(shell::AppState &app, frmFinal &chart, QWidget *parent = nullptr);

    // Opens the diet list with the text of the diet name box; a pick fills the name and code.
    void SearchDiet();
    // The buttons of cmdOption.
    enum Option { Save = 0, Cancel = 1 };
    void cmdOption_Click(int index);

    enum EntryBox { AdmittingDiagnosis = 0, ChiefComplaints = 1 };
    std::array<QPlainTextEdit *, 2> txtEntry{};  // by EntryBox
    enum DietBox { DietName = 0, DietCode = 1 }; // the code is hidden
    std::array<QLineEdit *, 2> txtDiet{};        // by DietBox
    QPushButton *cmdDiet;
    std::array<QPushButton *, 2> cmdOption{};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void save();

    shell::AppState &m_app;
    frmFinal &m_chart;
};

} // namespace chart
