#pragma once
// The report date prompt: a From and a To date, both no later than the server date. View
// leaves them in ReportDateFrom and ReportDateTo; Close leaves both empty.

#include <QDialog>

class QDateEdit;
class QPushButton;

namespace shell {

class AppState;

class frmReport : public QDialog {
    Q_OBJECT
public:
    // Loading empties ReportDateFrom and ReportDateTo and sets both pickers to the server date.
    explicit frmReport(AppState &app, QWidget *parent = nullptr);

    QDateEdit *dtpFrom() const { return m_from; }
    QDateEdit *dtpTo() const { return m_to; }
    // The latest date both pickers allow.
    void setMaxDate(const QDate &date);

private:
    void cmdOption_Click(int index);

    AppState &m_app;
    QDateEdit *m_from;
    QDateEdit *m_to;
};

} // namespace shell
