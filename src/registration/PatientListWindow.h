#pragma once
// What the department worklist and the hospital patient list share: the left panel with its
// three search boxes (one criterion at a time), Search and a second button, the record counter
// and the legend; the list grid on the right with its layout, its row colours and the row
// entry that makes a row the selected patient.
//
// Large lists: the first screenful of rows is shown at once, the rest is appended in batches
// from the event loop (ui::GridLoader), so the window never freezes and no read stays open
// between batches; finishLoading() reads the rest at once. The grid keeps the rows as the list
// gives them: dates are formatted and rows coloured when they are shown.

#include "db/PagedQuery.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace shell { class AppState; }
namespace ui { class FlexGrid; class GridLoader; }

namespace registration {

class PatientListWindow : public QWidget {
    Q_OBJECT
public:
    ~PatientListWindow() override;

    // Search: empties the selected-patient numbers, reloads the list, SelectedListRow := 1.
    void Search();
    // True while rows of the last load are still being appended.
    bool loading() const;
    // Appends the rest of the last load at once.
    void finishLoading();
    // Makes the row of this admission the current row (as a click on it does), reading rows
    // still loading until it is among them; false when the list does not hold it.
    bool selectAdmission(const QString &idNum);

    // ---- hooks of the main window (empty: nothing happens)
    // Row entry enables the patient button of the main window's toolbar.
    std::function<void()> EnableToolbarPatientButton;
    // Closing the window disables the main window's patient items (false); the worklist's
    // click enables them (true).
    std::function<void(bool enabled)> SetPatientMenus;

    // ---- controls
    // The boxes of txtSearch, one search criterion each.
    enum SearchBox { LastNameBox = 0, HospitalNumberBox = 1, AdmissionNumberBox = 2 };
    QGroupBox *Frame1;           // "Patient Searching"
    QFrame *Picture1;            // the white left panel
    std::array<QLineEdit *, 3> txtSearch{}; // by SearchBox
    QPushButton *Command1;       // "&Search"
    QPushButton *Command2;
    QLabel *lblRecNum;
    QLabel *lblLegend1;          // lblLegend(1): the cash-basis legend of the current row
    ui::FlexGrid *mshflexList;

protected:
    struct Look {
        quint32 evenBack;   // background of even data rows (&HBBGGRR)
        quint32 cashFore;   // text of cash-basis rows
        quint32 legendMarkerCash;
    };
    PatientListWindow(shell::AppState &app, const QString &objectName, const QString &caption, Look look,
                      QWidget *parent);

    // The list's pages for the three boxes as typed: hospital number, admission number, name,
    // the three dates as stored, the cash-basis flag and the legend.
    virtual std::unique_ptr<db::PagedQuery> openList() = 0;
    // Extra controls of the left panel go here (between the counter and the legend).
    QVBoxLayout *panelExtras() const { return m_extras; }
    // Called at the start of every Search.
    virtual void beforeSearch() {}

    // LayoutWorklistGrid: the empty list, header and one blank row, disabled.
    void LayoutGrid();
    // The load: runs openList, shows its first screen and enters row 1; the rest follows.
    void LoadList();
    // Row entry: selected-patient numbers and rows, legend, counter.
    void EnterRow();
    // Column `col` of the current row.
    QString cell(int col) const;
    bool currentRowBlank() const;

    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    shell::AppState &m_app;

private:
    void fitLastColumn();
    void showLook();
    bool billed(int row) const;

    Look m_look;
    // The boxes' texts the list was last read with: when entering a box empties one of them,
    // the list is read again, so it never stays filtered by a criterion no box shows.
    std::array<QString, 3> m_criterion;
    QVBoxLayout *m_extras;
    ui::GridLoader *m_loader;
    bool m_busy = false; // the grid is being reshaped
};

} // namespace registration
