#pragma once
// The result search "Result Inquiry": admissions with department exams found by last name,
// hospital number or admission number, narrowed by date; a double click opens the admission's
// exam list. The main menu's "Result Entry" sets Mode "RESULT" and Status "X" and shows it
// modally.

#include <QDialog>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace shell { class AppState; }
namespace ui {
class FlexGrid;
class GridLoader;
} // namespace ui

namespace results {

class frmPatientIndex : public QDialog {
    Q_OBJECT
public:
    explicit frmPatientIndex(shell::AppState &app, QWidget *parent = nullptr);

    void setMode(const QString &mode) { m_mode = mode; }
    void setStatus(const QString &status) { m_status = status; }

    // Lists the admissions matching the boxes and the date option.
    void cmdSearch_Click();
    // Opens the exam list of the grid's current admission.
    void mshflexList_DblClick();

    // The search boxes: 0 last name, 1 hospital number, 2 admission number.
    QLineEdit *txtSearch[3] = {};
    QRadioButton *optToday = nullptr, *optYesterday = nullptr, *optAllDates = nullptr, *optByDate = nullptr;
    QDateEdit *dtpPicker = nullptr;
    QFrame *Picture1 = nullptr, *Shape6 = nullptr, *Shape4 = nullptr;
    QLabel *cmdSearch = nullptr, *cmdClose = nullptr;
    ui::FlexGrid *mshflexList = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool resultMode() const;
    void resetGrid();
    void fillShapes(quint32 search, quint32 close);

    shell::AppState &m_app;
    QString m_mode, m_status;
    ui::GridLoader *m_loader = nullptr;
};

} // namespace results
