/*
 * Assembles the clinical department's assessment entry window from shared assessment helpers. The
 * fixed-size window holds an entry grid inside a charges frame, a list of assessments and option
 * buttons. Save, list reading, reprint and revoke go through the `steps` callbacks, each run by
 * runStep under the assessment failure guard. Rows carry a specimen and remarks in columns 15 and
 * 16, copied from AppState after the remarks dialog closes. The list is read again on each
 * activation, and Fill keeps rows only for the same admission.
 */
#include "assessments/frmAssessmentClinical.h"

#include "assessments/AssessmentForm.h"
#include "assessments/AssessmentSteps.h"
#include "assessments/frmClinicalAssessmentRemarks.h"
#include "charging/ChargeLookups.h"
#include "shell/AppState.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace assessments {

namespace {

using ui::place;
using ui::twips;

// The entry grid has columns 0 to 16, with the specimen and remarks columns last.
constexpr int kEntryCols = 17;
// The row's laboratory specimen and remarks, as the remarks dialog left them.
constexpr int kSpecimenCol = 15;
constexpr int kRemarksCol = 16;

} // namespace

frmAssessmentClinical::frmAssessmentClinical(shell::AppState &app, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_app(app)
{
    setObjectName(QStringLiteral("frmAssessmentClinical"));
    setWindowTitle(QStringLiteral("Assessment Entry For Clinical Department"));
    setFont(ui::arial(8.25));
    // A fixed dialog in its own place: no close box, no minimise or maximise, one size.
    setFixedSize(twips(15270), twips(7515));
    move(twips(45), twips(1410));

    // The shared builder calls buildEntry to make the entry part and passes each command button's
    // index to Command1_Click.
    buildAssessmentControls(
        this, *this, [this] { buildEntry(); }, [this](int index) { Command1_Click(index); },
        {QStringLiteral("List of Assessment"), 4800, 2190, 1875, 930, 7020, 7050});
    connect(mshflexList, &ui::FlexGrid::click, this, &frmAssessmentClinical::mshflexList_Click);
    // Double-clicking a list line revokes it, the same step as the second option button.
    connect(mshflexList, &ui::FlexGrid::dblClick, this, [this] { runStep(steps.revoke); });
    connect(cmdOption[0], &QPushButton::clicked, this, [this] { runStep(steps.reprint); });
    connect(cmdOption[1], &QPushButton::clicked, this, [this] { runStep(steps.revoke); });
    // F3 deletes the current row wherever the focus is.
    watchEntryKeys(this, [this] { guarded([this] { F3DeleteRow(); }); });

    // setUpEntryGrid needs mshflexEntry, which buildEntry created inside buildAssessmentControls
    // above; Form_Load then loads the grid.
    setUpEntryGrid();
    Form_Load();
    // Until these are set, runStep and changeEvent skip the empty callbacks, so an activation
    // before this point reads nothing.
    steps.save = [](frmAssessmentClinical &w) { w.SaveAssessment(); };
    steps.loadList = [](frmAssessmentClinical &w) { w.Get_Assessments(); };
    steps.reprint = [](frmAssessmentClinical &w) { w.ReprintCurrentLine(); };
    steps.revoke = [](frmAssessmentClinical &w) { w.RevokeCurrentLine(); };
}

frmAssessmentClinical::~frmAssessmentClinical() = default;

void frmAssessmentClinical::guarded(const std::function<void()> &action)
{
    ui::guardAction(m_app.ui(), assessmentFailure(), action);
}

void frmAssessmentClinical::runStep(const std::function<void(frmAssessmentClinical &)> &step)
{
    if (step)
        guarded([this, &step] { step(*this); });
}

// ---- layout ----------------------------------------------------------------------------------

void frmAssessmentClinical::buildEntry()
{
    // The frame holding the entry grid, which fills almost all of it.
    fraCharges = new QFrame(this);
    fraCharges->setObjectName(QStringLiteral("fraCharges"));
    fraCharges->setFrameShape(QFrame::StyledPanel);
    place(fraCharges, 60, 1290, 9675, 3480);
    mshflexEntry = buildEntryGrid(fraCharges);
    place(mshflexEntry, 30, 45, 9615, 3390);
    // txtEntry is the grid's own cell editor, not a separate box.
    txtEntry = mshflexEntry->editor();
}

// ---- load ------------------------------------------------------------------------------------

void frmAssessmentClinical::setUpEntryGrid()
{
    // Complete with any text in price and amount: a zero price counts here.
    using T = ui::EntryGrid::Test;
    // Each listed column must hold some text for a row to count as complete; three columns also
    // get the prompt shown while they are edited.
    setUpAssessmentGrid(
        m_app, *mshflexEntry, lblMessage, lvwDepartments,
        {{{1, T::Filled}, {2, T::Filled}, {4, T::Filled}, {5, T::Filled}, {6, T::Filled}},
         {{1, QStringLiteral("Type the Department Code.(See Department Codes for the list)")},
          {2, QStringLiteral("Type the Service Code or First letters of Service Name then Press the <Enter> Key.")},
          {4, QStringLiteral("Type quantity to charge.")}}});
    // A click on the grid does not enter the cell again here.
    disconnect(mshflexEntry, &ui::FlexGrid::click, mshflexEntry, &ui::EntryGrid::EnterCell);
    // The editor's keys and the Enter step go to the shared EntryKeyDown and EnterStep, using this
    // window's navigation.
    mshflexEntry->hooks().editorKeyDown = [this](QKeyEvent *key) { return EntryKeyDown(*mshflexEntry, key); };
    mshflexEntry->hooks().enterStep = [this] { return EnterStep(*mshflexEntry, navigation()); };
}

void frmAssessmentClinical::Form_Load()
{
    loadAssessmentGrid(m_app, *mshflexEntry, kEntryCols);
    mshflexList->setEnabled(false);
}

void frmAssessmentClinical::Fill(const chart::EntryWindowFill &fill)
{
    // One patient per window: another admission's rows never stay; the same one's do.
    if (isAnotherAdmission(txtId, fill))
        clearEntryRows(*mshflexEntry);
    // The header boxes, the department list and the department code label show the fill after the
    // rows are settled.
    showChartFill(this, headerBoxesOf(*this), lvwDepartments, lblDeptCode, fill);
}

void frmAssessmentClinical::changeEvent(QEvent *event)
{
    // Only activation of this window starts the read, and only once steps.loadList is set;
    // m_listRead runs it through the app's Ui.
    QWidget::changeEvent(event);
    // Each activation reads the list of assessments again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && steps.loadList)
        m_listRead.run(m_app.ui(), [this] { steps.loadList(*this); });
}

// ---- members of the item entry -------------------------------------------------------------------

bool frmAssessmentClinical::Check_LocationID(const QString &revenueID)
{
    return charging::Check_LocationID(m_app, revenueID);
}

void frmAssessmentClinical::AskRemarks(int row)
{
    // The dialog gets the exam code from column 2 and the department from column 1, both trimmed.
    frmClinicalAssessmentRemarks dialog(m_app, this);
    dialog.ExamID = mshflexEntry->TextMatrix(row, 2).trimmed();
    dialog.DeptID = mshflexEntry->TextMatrix(row, 1).trimmed();
    dialog.Form_Load();
    m_app.ui().exec(dialog);
    // Whatever the dialog left in AppState is written to columns 15 and 16, however the dialog was
    // closed.
    mshflexEntry->setTextMatrix(row, kSpecimenCol, m_app.AssessmentSpecimenID);
    mshflexEntry->setTextMatrix(row, kRemarksCol, m_app.AssessmentRemarks);
}

// ---- buttons and keys ------------------------------------------------------------------------------

void frmAssessmentClinical::Command1_Click(int index)
{
    // Save and refresh go through the steps, and delete runs guarded; ignore and exit run
    // directly.
    clickEntryButton({.save = [this] { runStep(steps.save); },
                      .ignore = [this] { IgnoreRows(); },
                      // Closes at once, whatever the grid holds.
                      .exit = [this] { close(); },
                      .refresh = [this] { runStep(steps.loadList); },
                      .remove = [this] { guarded([this] { DeleteCurrentRow(); }); }},
                     index);
}

void frmAssessmentClinical::DeleteCurrentRow()
{
    ui::EntryGrid &grid = *mshflexEntry;
    // After a confirmed delete, RowCounter is set to the count of non-fixed rows.
    if (deleteCurrentRow(m_app.ui(), grid,
                         {QStringLiteral("Row can not be deleted because there are no entries yet."),
                          QStringLiteral("Are you sure to delete this item?")}))
        grid.RowCounter = grid.Rows() - grid.FixedRows();
}

void frmAssessmentClinical::IgnoreRows() { clearEntryRows(*mshflexEntry); }

// F3 deletes the current row at once, with no question and no RowCounter update.
void frmAssessmentClinical::F3DeleteRow() { mshflexEntry->DeleteRow(mshflexEntry->Row()); }

void frmAssessmentClinical::mshflexList_Click()
{
    // Reprint is enabled only when charge slips are printed; revoke is enabled whenever a list
    // line is clicked.
    cmdOption[0]->setEnabled(m_app.IsPrintChargeSlip);
    cmdOption[1]->setEnabled(true);
}

} // namespace assessments
