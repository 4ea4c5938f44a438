/*
 * Builds the department worklist on top of PatientListWindow: the base holds the search boxes, the
 * grid and the paging, and this class supplies the query, the reset before each search and the row
 * handling. A click runs SelectPatient, which fills the program-wide selected-patient fields of
 * AppState from the patient search and records the confirmed row in m_selectedRow. A double click
 * or Enter opens the chart only for that confirmed row. The register button, the right-click menu,
 * F10 and chart opening go through std::function hooks that do nothing until the owner sets them.
 */
#include "registration/frmCorvanePatients.h"

#include "components/Calvento/clsPatientSearch.h"
#include "registration/RegistrationLookups.h"
#include "registration/pctMultiPackage.h"
#include "shell/AppState.h"
#include "shell/WindowPatient.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/Fonts.h"
#include "ui/Formats.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace registration {

namespace {

const QString kNoRecords = QStringLiteral("No Records Found!");

// The action buttons' look: white text on &HBC7200, blue (&HFF0000) under the pointer.
const QString kActionStyle = QStringLiteral(
    "QPushButton { background-color: #0072BC; color: white; border: 1px solid white; "
    "padding: 6px; text-align: left; }"
    "QPushButton:hover { background-color: #0000FF; }"
    "QPushButton:pressed { text-decoration: underline; }");

// An invalid QDateTime gives empty text instead of being formatted, so the AppState date fields
// are blank rather than holding a formatted null value.
QString dateText(const QDateTime &d) { return d.isValid() ? ui::fmt::dateTime(d) : QString(); }

} // namespace

frmCorvanePatients::frmCorvanePatients(shell::AppState &app, QWidget *parent)
    : PatientListWindow(app, QStringLiteral("frmCorvanePatients"), QStringLiteral("Corvane Patients"),
                        Look{0xEEDCBFu, 0xEEu, 0xEEu}, parent)
{
    // The base's Command2 becomes the worklist's refresh, which re-runs Search with whatever the
    // search boxes hold.
    Command2->setText(QStringLiteral("&Refresh"));
    connect(Command2, &QPushButton::clicked, this, [this] { Search(); });

    // Each action button is created on Picture1 and appended to the base's extras panel, so the
    // order of the five calls below is their order in the panel.
    const auto action = [this](const char *name, const char *text, bool hand) {
        auto *b = new QPushButton(QString::fromLatin1(text), Picture1);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(ui::font(QStringLiteral("Verdana"), 9.75, true));
        b->setStyleSheet(kActionStyle);
        b->setFocusPolicy(Qt::NoFocus);
        // Only Register and Edit get the pointing-hand cursor; the other three are just as
        // clickable but keep the default cursor.
        if (hand)
            b->setCursor(Qt::PointingHandCursor);
        panelExtras()->addWidget(b);
        return b;
    };
    lblRegister = action("lblRegister", "Corvane Registration", true);
    lblEdit = action("lblEdit", "Edit Registration", true);
    lblRevoke = action("lblRevoke", "Revoke Registration", false);
    lblAdmit = action("lblAdmit", "For Admission", false);
    lblDischarge = action("lblDischarge", "Discharge (Corvane)", false);

    // The case picker is a child of this window and is re-centred on every resize and each time it
    // is shown.
    m_cases = new pctMultiPackage(app, this);

    connect(lblRegister, &QPushButton::clicked, this, [this] {
        if (OpenPatientList)
            OpenPatientList();
    });
    connect(lblEdit, &QPushButton::clicked, this, &frmCorvanePatients::EditRegistration);
    connect(lblRevoke, &QPushButton::clicked, this, &frmCorvanePatients::RevokeRegistration);
    connect(lblAdmit, &QPushButton::clicked, this, &frmCorvanePatients::TagForAdmission);
    connect(lblDischarge, &QPushButton::clicked, this, &frmCorvanePatients::DischargeFromCorvane);

    // Click and double click run inside guardAction; a double click relies on the row the
    // preceding click confirmed.
    connect(mshflexList, &ui::FlexGrid::click, this,
            [this] { ui::guardAction(m_app.ui(), [this] { SelectPatient(); }); });
    connect(mshflexList, &ui::FlexGrid::dblClick, this,
            [this] { ui::guardAction(m_app.ui(), [this] { OpenSelectedChart(); }); });
    connect(mshflexList, &ui::FlexGrid::keyDown, this, [this](QKeyEvent *e) {
        // Enter validates the row first and opens the chart only if that succeeded, so a keyboard
        // open never uses a selection left by an earlier click.
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            e->accept();
            ui::guardAction(m_app.ui(), [this] {
                if (SelectPatient())
                    OpenSelectedChart();
            });
        }
    });
    connect(mshflexList, &ui::FlexGrid::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint &pos) {
                // Only the right button moves the current row and pops up the inquiry menu;
                // SelectPatient is not run, so the AppState selection stays as the last click left
                // it.
                if (button != Qt::RightButton)
                    return;
                const int row = mshflexList->MouseRow();
                // Row 0 and any index past the last row are excluded, so the header or empty space
                // never becomes the current row.
                if (row >= 1 && row < mshflexList->Rows() && row != mshflexList->Row())
                    mshflexList->setRow(row);
                if (PopupInquiry)
                    PopupInquiry(mshflexList->viewport()->mapToGlobal(pos));
            });

    // The remembered list row starts at 0 and the legend is hidden before the first load, which
    // happens once here at construction.
    m_app.SelectedListRow = 0;
    lblLegend1->clear();
    lblLegend1->setVisible(false);
    Search();
}

frmCorvanePatients::~frmCorvanePatients() = default;

// The PatientListWindow query override: one paged worklist query built from the last name,
// hospital number and admission number boxes.
std::unique_ptr<db::PagedQuery> frmCorvanePatients::openList()
{
    return WorklistPages(m_app.db(), txtSearch[LastNameBox]->text(), txtSearch[HospitalNumberBox]->text(),
                         txtSearch[AdmissionNumberBox]->text());
}

void frmCorvanePatients::beforeSearch()
{
    // Forgetting the confirmed row means a double click after a reload opens nothing until a new
    // click confirms a row.
    ResetActionButtons();
    m_selectedRow = -1;
}

void frmCorvanePatients::ResetActionButtons()
{
    for (QPushButton *b : {lblRegister, lblEdit, lblRevoke, lblAdmit, lblDischarge})
        b->setStyleSheet(kActionStyle);
}

void frmCorvanePatients::ShowMultiPackageSelection()
{
    m_cases->ShowMultiPackageSelection();
    centreCasePicker();
}

bool frmCorvanePatients::SelectPatient()
{
    shell::AppState &a = m_app;
    // The fields are cleared first, but the hospital and admission numbers are then refilled from
    // cells 1 and 2 before validation, so after a failure they hold the row's text while
    // PatientType stays empty.
    a.SelectedHospNum.clear();
    a.SelectedIDNum.clear();
    a.PatientType.clear();
    m_selectedRow = -1;
    const int row = mshflexList->Row();
    a.SelectedHospNum = cell(1);
    a.SelectedIDNum = cell(2);
    // Both remembered rows get the grid row, narrowed to qint16; OpenSelectedChart reads
    // SelectedListRow2.
    a.SelectedListRow2 = a.SelectedListRow = qint16(row);
    // Every failure path below returns through this, so each one shows "No Records Found!" and
    // yields false.
    const auto notFound = [&a] {
        a.ui().message(kNoRecords, ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Notification"));
        return false;
    };
    if (currentRowBlank() || !a.PatientSearch)
        return notFound();
    Calvento::clsPatientSearch &search = *a.PatientSearch;
    // An admission is validated with its patient in one read; a visit after its patient.
    const bool admission = !a.SelectedIDNum.trimmed().endsWith(QLatin1Char('B'));
    Calvento::clsPatientSearch::Validated found;
    if (admission)
        found = search.ValidatePatientAndAdmission(a.SelectedHospNum.trimmed(), a.SelectedIDNum);
    else
        found.patient = search.ValidatePatient(a.SelectedHospNum.trimmed());
    if (!found.patient)
        return notFound();
    const Calvento::PatientMasterInfo &p = search.PatientMaster();
    // The name is built as "Last ,First Middle" from trimmed parts; an empty middle name leaves a
    // trailing space.
    a.SelectedPatientName = p.LastName.trimmed() + QStringLiteral(" ,") + p.FirstName.trimmed() + QLatin1Char(' ') +
                            p.MiddleName.trimmed();
    a.PatientCompleteAddress = p.Address.CompleteAddress;

    // account points at data held by the patient search's current admission or out-patient visit
    // and is read right away below.
    const Calvento::AccountInfo *account = nullptr;
    if (admission) {
        if (!found.admission)
            return notFound();
        const Calvento::Visit &v = search.Admission();
        a.PatientType = QStringLiteral("I");
        a.RoomClassID = v.Room.RoomClassID;
        a.RoomID = v.Room.RoomID;
        a.RoomRate = v.Room.RoomRate;
        a.AdmissionDate = dateText(v.AdmissionDate);
        a.DischargeDate = dateText(v.DischargeDate);
        account = &v.Account;
    } else {
        Calvento::OutPatientVisit &out = search.PatientClass().clsOutPatient();
        if (!out.OpenOutPatient(a.SelectedHospNum, a.SelectedIDNum))
            return notFound();
        a.PatientType = QStringLiteral("O");
        // A visit has no room of its own: room class "A", room "OPD" and an empty rate.
        a.RoomClassID = QStringLiteral("A");
        a.AdmissionDate = dateText(out.AdmissionDate());
        a.DischargeDate = dateText(out.DischargeDate());
        a.RoomID = QStringLiteral("OPD");
        a.RoomRate.clear();
        account = &out.GetAccount();
    }
    // A blank account number falls back to the trimmed hospital number before the company is
    // looked up.
    a.AccountNumber = account->AccountNumber.trimmed();
    if (a.AccountNumber.isEmpty())
        a.AccountNumber = a.SelectedHospNum.trimmed();
    a.PatientCompany = shell::AccountCompany(a.AccountNumber, a.SelectedHospNum, account->Company);
    if (SetPatientMenus)
        SetPatientMenus(true);
    // The confirmed row is recorded last, only after every lookup succeeded and the patient menus
    // were enabled.
    m_selectedRow = row;
    return true;
}

void frmCorvanePatients::OpenSelectedChart()
{
    // Nothing to open on a blank row or after "No Records Found!".
    if (currentRowBlank() || m_selectedRow < 1 || m_selectedRow != mshflexList->Row())
        return;
    shell::AppState &a = m_app;
    // Every result flag is set so that each chart tab reloads for the newly opened patient.
    a.ReloadXrayResults = a.ReloadUltrasoundResults = a.ReloadCTResults = a.ReloadLabResults = true;
    a.ReloadHeartResults = a.ReloadPTResults = a.ReloadNuclearResults = a.ReloadPulmoResults = true;
    a.ReloadNeuroResults = a.ReloadClinicalSummary = true;
    // The check above makes SelectedListRow2 equal the current row, so the chart opens with the
    // confirmed row's cells 1 and 2.
    const int row = a.SelectedListRow2;
    if (OpenChart)
        OpenChart(mshflexList->TextMatrix(row, 1), mshflexList->TextMatrix(row, 2));
}

bool frmCorvanePatients::eventFilter(QObject *watched, QEvent *event)
{
    // F10 is caught here for key presses reaching the watched children and consumed even when the
    // hook is empty; keyPressEvent below covers keys sent to the window itself.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F10) {
        if (OpenControlPanel)
            OpenControlPanel();
        return true;
    }
    return PatientListWindow::eventFilter(watched, event);
}

void frmCorvanePatients::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10) {
        event->accept();
        if (OpenControlPanel)
            OpenControlPanel();
        return;
    }
    PatientListWindow::keyPressEvent(event);
}

void frmCorvanePatients::resizeEvent(QResizeEvent *event)
{
    PatientListWindow::resizeEvent(event);
    centreCasePicker();
}

void frmCorvanePatients::centreCasePicker()
{
    // Centred in the window and clamped at 0: a 1000-pixel-wide picker in an 800-pixel-wide window
    // gets x = max(0, -100) = 0. raise keeps it above the grid.
    m_cases->move(std::max(0, (width() - m_cases->width()) / 2), std::max(0, (height() - m_cases->height()) / 2));
    m_cases->raise();
}

} // namespace registration
