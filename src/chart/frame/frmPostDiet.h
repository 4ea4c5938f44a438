#pragma once
// A new diet order for the chart's admission: the diet picked from the diet list, its remarks
// and the extra meal flag, posted with the logged-in user's name; the chart's diet box follows.

#include <QDialog>
#include <QString>

#include <array>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace shell { class AppState; }

namespace chart {

class frmFinal;

class frmPostDiet : public QDialog {
    Q_OBJECT
public:
    // Reads the admission's current diet code and remarks; a failing read raises db::DbError.
    frmPostDiet(shell::AppState &app, frmFinal &chart, QWidget *parent = nullptr);

    // Shows the dialog modally over the chart.
    static void Show(shell::AppState &app, frmFinal &chart);

    // Opens the diet list with that search text; a pick fills the name, code and remarks.
    void SearchDiet(const QString &text);
    // 0 "Save New diet", 1 "Cancel".
    void Command1_Click(int index);

    // The extra meal flag the last save sent: "Y" or "".
    QString ExtraMeal() const { return m_extraMeal; }

    QLineEdit *txtOldDiet, *txtNewDiet, *txtDietCode;
    QPlainTextEdit *txtRemarks;
    QPushButton *cmdSearchDiet;
    QCheckBox *chkExtraMeal;
    std::array<QPushButton *, 2> Command1{};

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void save();

    shell::AppState &m_app;
    frmFinal &m_chart;
    QString m_extraMeal;
    // The diet name the last pick put into txtNewDiet; leaving the box does not ask again for it.
    QString m_pickedName;
    bool m_searching = false;
};

} // namespace chart
