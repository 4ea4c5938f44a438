#pragma once
// The report date prompt: a From and a To date, both no later than the server date. View gives
// them back to the caller and leaves them in ReportDateFrom and ReportDateTo; Close gives
// nothing and leaves both empty.

#include <QDialog>
#include <QString>

#include <optional>

class QDateEdit;
class QLabel;
class QPushButton;

namespace shell {

class AppState;

// The range the prompt gives back, each date as "mm/dd/yyyy".
struct ReportDates {
    QString from;
    QString to;
};

class frmReport : public QDialog {
    Q_OBJECT
public:
    // Loading empties ReportDateFrom and ReportDateTo and sets both pickers to the server date.
    explicit frmReport(AppState &app, QWidget *parent = nullptr);

    QDateEdit *dtpFrom() const { return m_from; }
    QDateEdit *dtpTo() const { return m_to; }
    // The latest date both pickers allow.
    void setMaxDate(const QDate &date);
    // The range of the last View; nothing after Close or before any View.
    const std::optional<ReportDates> &dates() const { return m_dates; }
    // The width a window needs to show this caption whole in its title bar.
    static int captionWidth(const QString &caption);

    // The buttons cmdOption_0 and cmdOption_1.
    enum Option { View = 0, Close = 1 };

protected:
    void changeEvent(QEvent *event) override;

private:
    void cmdOption_Click(int index);
    // Wide enough for the caption, centred on the screen.
    void fitCaption();

    AppState &m_app;
    std::optional<ReportDates> m_dates;
    QDateEdit *m_from;
    QDateEdit *m_to;
    QLabel *m_lblFrom, *m_lblTo;
};

} // namespace shell
