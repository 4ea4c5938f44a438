#pragma once
// The communication file: the department's in-tray of pending requests that ward stations
// addressed to it. From a row the user hands the patient over to request processing, or
// revokes the request; the list is read again after each and the window closes itself once no
// request is left.

#include <QDialog>

class QLabel;
class QPushButton;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace requests {

class frmCommunication : public QDialog {
    Q_OBJECT
public:
    explicit frmCommunication(shell::AppState &app, QWidget *parent = nullptr);

    // Reads the list and shows the window modally; with no pending request it is not shown.
    static void Show(shell::AppState &app, QWidget *parent);

    // Reads the list into the grid with its colours; false when it is empty (a shown window then
    // closes itself).
    bool LoadList();
    // Paints the rows whose request form was printed.
    void ChangeColorPrintedStatus();

    void cmdChoose_Click();
    void cmdRevoke_Click();
    void cmdCancel_Click();

    ui::FlexGrid *mfgrdPatient;
    QPushButton *cmdChoose;
    QPushButton *cmdRevoke;
    QPushButton *cmdCancel;
    QLabel *lblHint;
    QLabel *lblStat;

    // Columns the window relies on.
    enum Column { ColIdNum = 0, ColLast = 1, ColFirst = 2, ColMiddle = 3, ColExam = 4, ColRequested = 6, ColRequestNum = 10,
                  ColPrinted = 11, ColStat = 12, ColumnCount = 13 };

    void reject() override; // only Close ends the window

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void enterCell();
    // Reads the list again; closes the window when it is empty.
    void reload();

    shell::AppState &m_app;
};

} // namespace requests
