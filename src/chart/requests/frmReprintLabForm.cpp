/*
 * Reprints laboratory request forms for the chart's patient. ReprintLabSlip collects the chart's
 * admission, account and attending doctor and stages the slip through StageLabSlip. It then
 * resolves the transplant and dialysis texts and passes them to PrintChartLabForm, which fills the
 * rest of the patient fields from the chart's boxes and opens and shows the report. The dialog
 * lists the posted examinations read by PostedLabExams. A row click enables Reprint, which stages
 * and directly prints the current row's slip and keeps the dialog open. frmPrintRequestForm also
 * calls ReprintLabSlip, with a different slip source and print settings.
 */
#include "chart/requests/frmReprintLabForm.h"

#include "chart/frame/frmFinal.h"
#include "chart/requests/PostedExams.h"
#include "chart/requests/RequestSend.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "ui/ActionGuard.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace chart {

namespace {

constexpr int kWidthTwips = 11295;
constexpr int kListHeightTwips = 5535;
constexpr int kButtonWidth = 1215, kButtonHeight = 375;
// The height in twips is the list, a 105 gap, the button row and another 105 gap: 5535 + 105 + 375
// + 105 = 6120.
constexpr int kHeightTwips = kListHeightTwips + 105 + kButtonHeight + 105;

// Has thirteen sections, a blank one for the fixed column 0 and then one per Column value,
// matching ColumnCount.
const QString kFormat = QStringLiteral(
    " |<CODE |<DESCRIPTION                 |<CHARGE SLIP|<CHARGE DATE/TIME    |<SECTION|<TYPE   |<SPECIMEN|<DIALYSIS"
    "|<TRANSPLANT|<REQUESTNUM|<NURSE                    |<CNURSE");
// Twips per column, indexed by Column; the fixed column 0 gets zero width.
constexpr int kWidths[frmReprintLabForm::ColumnCount] = {0, 800, 3000, 800, 2500, 800, 800, 800, 800, 800, 800, 2500, 800};

} // namespace

void ReprintLabSlip(shell::AppState &app, frmFinal &chart, const QString &slip, const LabSlipPrint &print)
{
    // Read once and used both for staging and on the printed form.
    const QString employee = app.CurrentUser->EmployeeCode().trimmed();
    LabSlipStaging staging;
    staging.idNum = chart.txtId->text();
    staging.department = app.DepartmentCode;
    // The slip is trimmed here and again for the reference number, so a padded grid cell still
    // matches.
    staging.slip = slip.trimmed();
    staging.employee = employee;
    // The chart's own patient, whichever patient another window has selected since.
    staging.account = chart.ChartAccountNumber();
    staging.doctorCode = chart.ChartAttendingDoctor();
    const std::optional<StagedLabSlip> staged = StageLabSlip(app.db(), staging);
    // No staged result means nothing was staged, and then nothing is printed.
    if (!staged)
        return;
    LabFormPatient p;
    // The slip's own codes; a code the form cannot name gives the chart patient's own.
    const PatientCodes own = ReadPatientCodes(app.db(), chart.txtId->text());
    // The calls are nested: the patient's own code is resolved first with an empty fallback, and
    // that text becomes the fallback for the slip's own code.
    p.transplantText = TransplantText(staged->transplantID, TransplantText(own.transplantID, QString()));
    p.dialysisText = DialysisText(staged->dialysisID, DialysisText(own.dialysisID, QString()));
    p.doctorName = chart.txtDoctor2->text();
    p.employee = employee;
    p.referenceNum = slip.trimmed();
    // The staged type and section become the form's last-row stat and section.
    PrintChartLabForm(app, chart, p, LabFormLast{staged->type, staged->section}, print);
}

// p is taken by value, so the chart fields are filled into this copy, not the caller's.
void PrintChartLabForm(shell::AppState &app, frmFinal &chart, LabFormPatient p, const LabFormLast &last,
                       const LabSlipPrint &print)
{
    p.hospitalAddress = app.HospitalAddress;
    p.hospitalPhone = app.HospitalPhone;
    p.hospNum = chart.txtPno->text();
    p.idNum = chart.txtId->text();
    p.name = chart.txtPatient->text();
    p.age = chart.txtAge->text();
    p.sex = chart.txtSex->text();
    p.room = chart.txtRoom->text();
    // The room's accommodation is read from the database by the room text shown in the chart.
    const QVariantList values = LabRequestFormValues(p, RoomAccommodation(app.db(), chart.txtRoom->text()), last);
    shell::OpenReport(app, shell::ReportPath(print.reportFile), values);
    // print.directPrint decides between printing at once and showing the viewer.
    shell::ShowReport(app, false, print.title, print.directPrint, false);
}

frmReprintLabForm::frmReprintLabForm(shell::AppState &app, frmFinal &chart, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_app(app), m_chart(chart)
{
    setObjectName(QStringLiteral("frmReprintLabForm"));
    setWindowTitle(QStringLiteral("List of Posted Laboratory Exams"));
    setModal(true);

    mshflexLabList = new ui::FlexGrid(this);
    mshflexLabList->setObjectName(QStringLiteral("mshflexLabList"));
    ui::place(mshflexLabList, 0, 0, kWidthTwips, kListHeightTwips);

    const char *captions[] = {"Reprint", "Exit"};
    for (int i = 0; i < 2; ++i) {
        // The buttons are right-aligned. Reprint's left edge is 11295 - 120 - 2*1215 - 120 = 8625
        // twips and Exit's is 11295 - 120 - 1215 = 9960, leaving a 120-twip gap between them.
        const int left = kWidthTwips - 120 - (2 - i) * kButtonWidth - (1 - i) * 120;
        cmdOption[size_t(i)] = ui::button(QStringLiteral("cmdOption(%1)").arg(i), QString::fromLatin1(captions[i]),
                                          this, left, kListHeightTwips + 105, kButtonWidth, kButtonHeight);
        connect(cmdOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
    }
    // Reprint stays disabled until the first list click.
    cmdOption[0]->setEnabled(false);
    connect(mshflexLabList, &ui::FlexGrid::click, this, &frmReprintLabForm::mshflexLabList_Click);

    setFixedSize(ui::twips(kWidthTwips), ui::twips(kHeightTwips));
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    // Form_Load runs during construction, so a failing read throws out of the constructor. Show's
    // guardAction covers construction as well as exec.
    Form_Load();
}

void frmReprintLabForm::Show(shell::AppState &app, frmFinal &chart)
{
    ui::guardAction(app.ui(), chartFailure(), [&] {
        frmReprintLabForm window(app, chart, &chart);
        app.ui().exec(window);
    });
}

void frmReprintLabForm::Form_Load()
{
    ui::FlexGrid &g = *mshflexLabList;
    g.setRedraw(false);
    g.Clear();
    g.setFixedCols(1);
    g.setFormatString(kFormat);
    for (int c = 0; c < ColumnCount; ++c)
        g.setColWidth(c, kWidths[c]);
    // One header row and one blank row before the read, so the empty case already has its row.
    g.setRows(2);
    // Only the charge date column is shown through dateTimeText; every other cell shows its stored
    // text.
    g.setCellFormat([](int, int col, const QString &stored) {
        return col == ColChargeDate ? ui::fmt::dateTimeText(stored) : stored;
    });
    const std::vector<QVariantList> rows = PostedLabExams(m_app.db(), m_chart.txtId->text(), m_app.DepartmentCode);
    // With no rows the grid keeps its header and one blank row and is disabled, so no click can
    // enable Reprint.
    if (rows.empty()) {
        g.setRows(2);
        g.setEnabled(false);
    } else {
        g.fill(rows);
        // Sets the column count back to ColumnCount after fill, keeping the thirteen format
        // columns whatever fill left.
        g.setCols(ColumnCount);
        g.setEnabled(true);
        ui::widenColumnsToValues(&g);
    }
    g.setRedraw(true);
}

// Nothing disables the button again while the dialog is open.
void frmReprintLabForm::mshflexLabList_Click() { cmdOption[0]->setEnabled(true); }

void frmReprintLabForm::cmdOption_Click(int index)
{
    if (index == 0)
        ui::guardAction(m_app.ui(), chartFailure(), [this] { ReprintSelectedLabSlip(); });
    else
        done(Rejected);
}

void frmReprintLabForm::ReprintSelectedLabSlip()
{
    const int row = mshflexLabList->Row();
    // A header row has no slip. The slip comes from ColSlip, and this form prints at once with
    // directPrint true.
    if (row < mshflexLabList->FixedRows())
        return;
    ReprintLabSlip(m_app, m_chart, mshflexLabList->TextMatrix(row, ColSlip),
                   {QStringLiteral("LabRequestForm_Reprint.RPT"), QStringLiteral("RE-PRINT LABORATORY REQUEST FORM"), true});
}

} // namespace chart
