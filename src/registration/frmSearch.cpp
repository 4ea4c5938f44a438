/*
 * Builds the department's hospital patient list on top of PatientListWindow by adding the
 * in-patient or out-patient choice, wiring the new-registration button and the row double click or
 * Enter to the opener hooks, and owning the case picker panel. openList() is the window's data
 * source: on every page open it records the chosen patient type in the shared AppState, then
 * returns the pages for the three search boxes. Switching the type clears the shared selection and
 * reloads, so a row chosen under the other type is not carried over.
 */
#include "registration/frmSearch.h"

#include "registration/RegistrationLookups.h"
#include "registration/pctMultiPackage.h"
#include "shell/AppState.h"
#include "shell/PatientLookups.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace registration {

frmSearch::frmSearch(shell::AppState &app, QWidget *parent)
    : PatientListWindow(app, QStringLiteral("frmSearch"), QStringLiteral("Patient List"), Look{0xFEE2C5u, 0xFFu, 0xFFu},
                        parent)
{
    auto *types = new QGroupBox(QStringLiteral("Patient Type"), Picture1);
    auto *typeLayout = new QVBoxLayout(types);
    optPatientType0 = new QRadioButton(QStringLiteral("In Patient"), types);
    optPatientType0->setObjectName(QStringLiteral("optPatientType_0"));
    optPatientType1 = new QRadioButton(QStringLiteral("Out Patient"), types);
    optPatientType1->setObjectName(QStringLiteral("optPatientType_1"));
    optPatientType0->setChecked(true);
    typeLayout->addWidget(optPatientType0);
    typeLayout->addWidget(optPatientType1);
    panelExtras()->addWidget(types);
    // Both options run the same reload; clicked comes only from a user click, not from the
    // setChecked above, so building the window does not reload.
    for (QRadioButton *o : {optPatientType0, optPatientType1})
        connect(o, &QRadioButton::clicked, this, [this] { patientTypeClicked(); });

    connect(Command2, &QPushButton::clicked, this, [this] {
        if (OpenMasterSearch)
            OpenMasterSearch();
    });
    connect(mshflexList, &ui::FlexGrid::dblClick, this, [this] { RegisterSelected(); });
    // Enter on the grid is marked accepted, then does what the double click does.
    connect(mshflexList, &ui::FlexGrid::keyDown, this, [this](QKeyEvent *e) {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            e->accept();
            RegisterSelected();
        }
    });
    m_cases = new pctMultiPackage(app, this);
    FormLoad();
}

frmSearch::~frmSearch() = default;

void frmSearch::FormLoad()
{
    // The shared selected row is reset before the list is laid out and searched again.
    m_app.SelectedListRow = 0;
    LayoutGrid();
    Search();
    Command2->setText(QStringLiteral("New Registration"));
}

std::unique_ptr<db::PagedQuery> frmSearch::openList()
{
    const bool inPatients = optPatientType0->isChecked();
    // Stored as "I" or "O" each time a list is opened, so code reading PatientType sees the type
    // of the list on screen.
    m_app.PatientType = inPatients ? QStringLiteral("I") : QStringLiteral("O");
    return HospitalPatientPages(m_app.db(), inPatients, txtSearch[LastNameBox]->text(),
                                txtSearch[HospitalNumberBox]->text(), txtSearch[AdmissionNumberBox]->text());
}

void frmSearch::patientTypeClicked()
{
    // These numbers belonged to a row of the other type; they are cleared so nothing acts on them
    // after the reload.
    m_app.SelectedHospNum.clear();
    m_app.SelectedIDNum.clear();
    lblRecNum->clear();
    FormLoad();
    txtSearch[LastNameBox]->setFocus();
}

void frmSearch::RegisterSelected()
{
    // A blank row (nothing found) has nothing to register.
    if (currentRowBlank())
        return;
    ui::guardAction(m_app.ui(), [this] {
        // A hospital number that already has an active department case is refused; the check and
        // the opener run inside guardAction, which reports a failure through the app's ui.
        if (shell::IsKVPatientActive(m_app, m_app.SelectedHospNum)) {
            m_app.ui().message(QStringLiteral("This patient is already registered as Corvane patient."),
                               ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Message"));
            return;
        }
        if (OpenRegistration)
            OpenRegistration(cell(1), cell(2));
    });
}

void frmSearch::ShowMultiPackageSelection()
{
    m_cases->ShowMultiPackageSelection();
    // Centres the panel over the window; std::max keeps its corner at 0 when the panel is wider or
    // taller than the window.
    m_cases->move(std::max(0, (width() - m_cases->width()) / 2), std::max(0, (height() - m_cases->height()) / 2));
}

} // namespace registration
