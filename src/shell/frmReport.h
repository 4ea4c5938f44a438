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
    // The width a window needs to show this caption whole in its title bar.
    static int captionWidth(const QString &caption);

protected:
    void changeEvent(QEvent *event) override;

private:
    void cmdOption_Click(int index);
    // Wide enough for the caption, centred on the screen.
    void fitCaption();

    AppState &m_app;
    QDateEdit *m_from;
    QDateEdit *m_to;
};

} // namespace shell
