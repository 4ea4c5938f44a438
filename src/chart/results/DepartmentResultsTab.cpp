/*
 * Builds and drives four results pages of the chart's tabSSTab2: pages 5 to 8, for rehabilitation
 * medicine, nuclear medicine, pulmonary and neurology. Each page pairs a FlexGrid, filled by load
 * through DepartmentResultRows, with detail widgets that a row click fills. Nuclear and pulmonary
 * share one reading layout, reached through the Reading bundle. The chart calls the PT and nuclear
 * loaders through the hooks set in the constructor, each Refresh button reloads its own page, and
 * patientOpening clears every page. Every click runs inside guardAction with the chart's failure
 * handling.
 */
#include "chart/results/DepartmentResultsTab.h"

#include "chart/frame/frmFinal.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "ui/ActionGuard.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace chart {

namespace {

using ui::place;

// The column headers and the widths added to column 0's, by department.
struct Layout {
    const char *format;
    // One added width per data column, so the vector's size sets the grid's column count minus
    // one.
    std::vector<int> added;
};
const Layout &layout(Department department)
{
    static const Layout reading = {
        " |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<DR. Lastname "
        "|<DR. Firstname |<DR. Middlename |<Interpretation",
        {1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500}};
    // Indexed by Department, so the order must match the enum: PT, nuclear, pulmonary, neurology.
    static const Layout layouts[] = {
        {" |<REF. NO |<REQ. NO |<EXAM. NAME |<RESULT DATE |<RESULT |<INITIALEVALUATION |<ENDORSEMENT ",
         {1000, 1000, 2500, 1200, 2000, 2000, 2000}},
        reading,
        reading,
        {" |<Exam. No  |<Exam. Name               |<Trans. Date        |<Charge Slip|<Request No.|<Section|<File Number",
         {1000, 3000, 2000, 1000, 1000, 1000, 1000}},
    };
    return layouts[int(department)];
}

// A plain-text box; locked makes it read-only.
QTextEdit *resultBox(QWidget *parent, const QString &name, bool locked)
{
    auto *box = new QTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(locked);
    box->setAcceptRichText(false);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

QLabel *caption(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

DepartmentResultsTab::DepartmentResultsTab(frmFinal &chart, shell::AppState &app)
    : QObject(&chart), m_chart(chart), m_app(app)
{
    setObjectName(QStringLiteral("DepartmentResultsTab"));
    QTabWidget *tabs = chart.tabSSTab2;
    // Uses pages 5 to 8 of tabSSTab2; QTabWidget::widget returns null for a missing index.
    buildPT(tabs->widget(5));
    buildReading(Department::Nuclear, tabs->widget(6));
    buildReading(Department::Pulmonary, tabs->widget(7));
    buildNeuro(tabs->widget(8));
    // The chart gets loader hooks for PT and nuclear only. Pulmonary and neurology load from their
    // Refresh buttons.
    chart.PTResultsLoader = [this](frmFinal &) { Get_PTResults(); };
    chart.NuclearResultsLoader = [this](frmFinal &) { Get_NuclearResults(); };
    // Clears every page when the chart opens another patient.
    connect(&chart, &frmFinal::patientOpening, this, &DepartmentResultsTab::ClearPatient);
}

void DepartmentResultsTab::buildPT(QWidget *page)
{
    auto *list = caption(page, QStringLiteral("lblPT"), QStringLiteral("List of Examinations"));
    place(list, 120, 120, 3000, 225);
    mshflexPT = new ui::FlexGrid(page);
    mshflexPT->setObjectName(QStringLiteral("mshflexPT"));
    place(mshflexPT, 120, 345, 5640, 2175);
    const char *titles[] = {"Result", "Initial Evaluation", "Endorsement"};
    // Frame rectangles as {left, top, width, height} in twips: result, initial evaluation,
    // endorsement.
    const int frames[][4] = {{5880, 60, 5520, 2460}, {5880, 2580, 5520, 2400}, {120, 2580, 5640, 2400}};
    for (int i = 0; i < 3; ++i) {
        auto *frame = new QGroupBox(QString::fromLatin1(titles[i]), page);
        frame->setObjectName(QStringLiteral("fraPT(%1)").arg(i));
        place(frame, frames[i][0], frames[i][1], frames[i][2], frames[i][3]);
        txtPT[size_t(i)] = resultBox(frame, QStringLiteral("txtPT(%1)").arg(i), true);
        // Each box is inset 90 at the left and 270 at the top, and is 180 narrower and 360 shorter
        // than its frame. The 5520 by 2460 frame gives a 5340 by 2100 box.
        place(txtPT[size_t(i)], 90, 270, frames[i][2] - 180, frames[i][3] - 360);
    }
    connect(mshflexPT, &ui::FlexGrid::click, this,
            [this] { ui::guardAction(m_app.ui(), chartFailure(), [this] { mshflexPT_Click(); }); });
}

void DepartmentResultsTab::buildReading(Department department, QWidget *page)
{
    const bool nuclear = department == Department::Nuclear;
    const QString infoName = nuclear ? QStringLiteral("lblNuclearInfo(%1)") : QStringLiteral("lblPulmoInfo(%1)");
    // Ten labels: 0 to 4 are captions and 5 to 9 the values beside them.
    std::array<QLabel *, 10> &info = nuclear ? lblNuclearInfo : lblPulmoInfo;
    // Captions 0 to 4, each with the value label it stands beside.
    const char *captions[] = {"Trans. No.", "Exam. Name", "Trans. Date", "Attending Dr.", "Result Date"};
    // Value index beside each nuclear caption: trans no 5, exam name 8, trans date 6, doctor 9,
    // result date 7. Pulmonary uses 5 to 9 in order and reorders its captions to match, so
    // ReadingList_Click fills both pages the same way.
    const int nuclearValues[] = {5, 8, 6, 9, 7};
    const char *pulmoCaptions[] = {"Trans. No.", "Trans. Date", "Result Date", "Exam. Name", "Doctor"};
    for (int i = 0; i < 5; ++i) {
        info[size_t(i)] = caption(page, infoName.arg(i),
                                  QString::fromLatin1(nuclear ? captions[i] : pulmoCaptions[i]));
        // Captions step down 360 twips from 165; the value boxes sit 45 twips higher and are 285
        // tall.
        place(info[size_t(i)], 120, 165 + i * 360, 1100, 225);
        const int v = nuclear ? nuclearValues[i] : i + 5;
        // Value labels are elided, and ReadingList_Click puts the full text in the tool tip as
        // well.
        auto *value = new ui::ElidedLabel(QString(), page);
        value->setObjectName(infoName.arg(v));
        value->setFrameShape(QFrame::Box);
        value->setAutoFillBackground(true);
        QPalette white = value->palette();
        white.setColor(QPalette::Window, Qt::white);
        value->setPalette(white);
        place(value, 1260, 120 + i * 360, 4380, 285);
        info[size_t(v)] = value;
    }

    auto *interpHead = caption(page, nuclear ? QStringLiteral("lblHead(6)") : QStringLiteral("lblHead(11)"),
                               QStringLiteral("Interpretation"));
    place(interpHead, 120, 1980, 2000, 225);
    auto *frame = new QGroupBox(page);
    frame->setObjectName(nuclear ? QStringLiteral("fraInterpretation") : QStringLiteral("fraPulmo"));
    place(frame, 120, 2205, 5520, 2175);
    // Only the nuclear interpretation is locked.
    QTextEdit *interp = resultBox(frame, nuclear ? QStringLiteral("txtNucInterp") : QStringLiteral("txtPulmoInterpretation"),
                                  nuclear);
    place(interp, 60, 120, 5400, 1995);

    auto *listHead = caption(page, nuclear ? QStringLiteral("lblHead(7)") : QStringLiteral("lblHead(10)"),
                             QStringLiteral("List of Examinations"));
    place(listHead, 5760, 120, 3000, 225);
    auto *grid = new ui::FlexGrid(page);
    grid->setObjectName(nuclear ? QStringLiteral("mshflexNuclear") : QStringLiteral("mshflexPulmo"));
    place(grid, 5760, 345, 5640, 4035);

    std::array<QPushButton *, 2> &buttons = nuclear ? cmdNuclear : cmdPulmo;
    const QString arrayName = nuclear ? QStringLiteral("cmdNuclear(%1)") : QStringLiteral("cmdPulmo(%1)");
    const QString captionsOf[] = {QStringLiteral("Refresh"), nuclear ? QStringLiteral("&Exit") : QStringLiteral("Exit")};
    for (int i = 0; i < 2; ++i) {
        buttons[size_t(i)] = new QPushButton(captionsOf[i], page);
        buttons[size_t(i)]->setObjectName(arrayName.arg(i));
        // Index 0 refreshes the page's list, and 1 calls the chart's exit.
        connect(buttons[size_t(i)], &QPushButton::clicked, this, [this, nuclear, i] {
            ui::guardAction(m_app.ui(), chartFailure(), [this, nuclear, i] {
                if (nuclear)
                    cmdNuclear_Click(i);
                else
                    cmdPulmo_Click(i);
            });
        });
    }
    place(buttons[0], 120, 4500, 1100, 375);
    place(buttons[1], 10300, 4500, 1100, 375);

    // Stores the widgets in the department's members, where reading() finds them later.
    if (nuclear) {
        mshflexNuclear = grid;
        txtNucInterp = interp;
    } else {
        mshflexPulmo = grid;
        txtPulmoInterpretation = interp;
    }
    connect(grid, &ui::FlexGrid::click, this, [this, department] {
        ui::guardAction(m_app.ui(), chartFailure(), [this, department] { ReadingList_Click(department); });
    });
}

void DepartmentResultsTab::buildNeuro(QWidget *page)
{
    auto *strip = new QLabel(QStringLiteral("NEUROLOGY RESULTS"), page);
    strip->setObjectName(QStringLiteral("imgRequest(17)"));
    strip->setFrameShape(QFrame::Panel);
    strip->setFrameShadow(QFrame::Sunken);
    strip->setAlignment(Qt::AlignCenter);
    strip->setAutoFillBackground(true);
    QPalette banner = strip->palette();
    banner.setColor(QPalette::Window, QColor(0x1f, 0x4e, 0x79));
    banner.setColor(QPalette::WindowText, Qt::white);
    strip->setPalette(banner);
    QFont bold = strip->font();
    bold.setBold(true);
    strip->setFont(bold);
    place(strip, 120, 120, 11280, 480);

    mshflexNeuro = new ui::FlexGrid(page);
    mshflexNeuro->setObjectName(QStringLiteral("mshflexNeuro"));
    place(mshflexNeuro, 120, 720, 11280, 3660);
    const char *captions[] = {"Refresh", "View", "Exit"};
    const int lefts[] = {120, 1320, 10300};
    for (int i = 0; i < 3; ++i) {
        cmdNeuro[size_t(i)] = new QPushButton(QString::fromLatin1(captions[i]), page);
        cmdNeuro[size_t(i)]->setObjectName(QStringLiteral("cmdNeuro(%1)").arg(i));
        place(cmdNeuro[size_t(i)], lefts[i], 4500, 1100, 375);
        connect(cmdNeuro[size_t(i)], &QPushButton::clicked, this,
                [this, i] { ui::guardAction(m_app.ui(), chartFailure(), [this, i] { cmdNeuro_Click(i); }); });
    }
    // View stays disabled until a neurology row is clicked.
    cmdNeuro[1]->setEnabled(false);
    connect(mshflexNeuro, &ui::FlexGrid::click, this,
            [this] { ui::guardAction(m_app.ui(), chartFailure(), [this] { mshflexNeuro_Click(); }); });
}

// Bundles the nuclear widgets, or the pulmonary ones for any other department.
DepartmentResultsTab::Reading DepartmentResultsTab::reading(Department department)
{
    if (department == Department::Nuclear)
        return {mshflexNuclear, &lblNuclearInfo, txtNucInterp};
    return {mshflexPulmo, &lblPulmoInfo, txtPulmoInterpretation};
}

void DepartmentResultsTab::Get_PTResults() { load(Department::RehabMedicine); }
void DepartmentResultsTab::Get_NuclearResults() { load(Department::Nuclear); }
void DepartmentResultsTab::Get_PulmoResults() { load(Department::Pulmonary); }
void DepartmentResultsTab::Get_NeuroResults() { load(Department::Neurology); }

void DepartmentResultsTab::load(Department department)
{
    // Indexed by Department, in the same order as the enum.
    ui::FlexGrid *grids[] = {mshflexPT, mshflexNuclear, mshflexPulmo, mshflexNeuro};
    ui::FlexGrid &g = *grids[int(department)];
    const Layout &l = layout(department);
    g.Clear();
    // PT gets 8 columns (7 widths plus column 0), nuclear and pulmonary get 9, and neurology gets
    // 8.
    g.setCols(int(l.added.size()) + 1);
    g.setRows(2);
    g.setFormatString(QString::fromLatin1(l.format));
    // Column 0 is one twip wide, so PT's exam name column becomes 1 + 2500 = 2501.
    g.setColWidth(0, 1);
    for (size_t c = 0; c < l.added.size(); ++c)
        g.setColWidth(int(c) + 1, g.ColWidth(0) + l.added[c]);
    // Clears the page's detail widgets before the read, so details from an earlier load never
    // survive a reload.
    switch (department) {
    case Department::RehabMedicine:
        for (QTextEdit *box : txtPT)
            box->clear();
        break;
    case Department::Nuclear:
    case Department::Pulmonary:
        clearReading(department);
        break;
    case Department::Neurology:
        break;
    }

    const std::vector<QVariantList> rows = DepartmentResultRows(m_app.db(), department, m_chart.txtId->text());
    // With no rows the grid keeps its cleared two-row shape and is disabled, and neurology's View
    // is disabled as well.
    if (rows.empty()) {
        g.setEnabled(false);
        if (department == Department::Neurology)
            cmdNeuro[1]->setEnabled(false);
        return;
    }
    g.setEnabled(true);
    // Rows start at column 1, matching DepartmentResultRows, whose fields begin at column 1.
    g.fill(rows, 1);
    ui::widenColumnsToValues(&g);
}

void DepartmentResultsTab::clearReading(Department department)
{
    const Reading r = reading(department);
    // Clears only value labels 5 to 9; captions 0 to 4 keep their text.
    for (int i = 5; i <= 9; ++i) {
        (*r.info)[size_t(i)]->clear();
        (*r.info)[size_t(i)]->setToolTip(QString());
    }
    r.interp->clear();
}

void DepartmentResultsTab::mshflexPT_Click()
{
    for (QTextEdit *box : txtPT)
        box->clear();
    const ui::FlexGrid &g = *mshflexPT;
    const int row = g.Row();
    // Row 0 is the header, so the three boxes stay clear.
    if (row < 1)
        return;
    // Columns 5, 6 and 7 hold the result, initial evaluation and endorsement fields, in the
    // RehabMedicine source's field order.
    for (int i = 0; i < 3; ++i)
        txtPT[size_t(i)]->setPlainText(g.TextMatrix(row, 5 + i));
}

void DepartmentResultsTab::ReadingList_Click(Department department)
{
    clearReading(department);
    const Reading r = reading(department);
    const ui::FlexGrid &g = *r.grid;
    const int row = g.Row();
    // Needs a data row. With only the header, or with the header row current, the details stay
    // cleared.
    if (g.Rows() <= 1 || row < 1)
        return;
    auto value = [&](int i, const QString &text) {
        (*r.info)[size_t(i)]->setText(text);
        (*r.info)[size_t(i)]->setToolTip(text);
    };
    value(5, g.TextMatrix(row, 1));
    value(6, g.TextMatrix(row, 3));
    value(7, g.TextMatrix(row, 4));
    value(8, g.TextMatrix(row, 2));
    // The doctor reads "LAST , FIRST MIDDLE" from columns 5, 6 and 7.
    value(9, g.TextMatrix(row, 5) + QStringLiteral(" , ") + g.TextMatrix(row, 6) + QStringLiteral(" ") +
                 g.TextMatrix(row, 7));
    // Column 8 holds the interpretation field.
    r.interp->setPlainText(g.TextMatrix(row, 8));
}

// Once enabled, View stays enabled until an empty reload or ClearPatient.
void DepartmentResultsTab::mshflexNeuro_Click() { cmdNeuro[1]->setEnabled(true); }

void DepartmentResultsTab::cmdNuclear_Click(int index)
{
    if (index == 0)
        Get_NuclearResults();
    else if (index == 1)
        m_chart.cmdExit_Click();
}

void DepartmentResultsTab::cmdPulmo_Click(int index)
{
    if (index == 0)
        Get_PulmoResults();
    else if (index == 1)
        m_chart.cmdExit_Click();
}

void DepartmentResultsTab::cmdNeuro_Click(int index)
{
    switch (index) {
    case 0:
        Get_NeuroResults();
        break;
    case 1:
        viewNeuroReport();
        break;
    case 2:
        m_chart.cmdExit_Click();
        break;
    default:
        break;
    }
}

void DepartmentResultsTab::viewNeuroReport()
{
    const ui::FlexGrid &g = *mshflexNeuro;
    const int row = g.Row();
    // With a header row current, nothing opens.
    if (row < 1)
        return;
    const QString fileNumber = g.TextMatrix(row, 7).trimmed();
    // Section "A" opens the EEG report alone. Any other section opens the EMG-NCV report with two
    // subreports, each given the file number and the chart's hospital number.
    if (g.TextMatrix(row, 6).trimmed() == QLatin1String("A")) {
        shell::OpenReport(m_app, shell::ReportPath(QStringLiteral("EEGReport.Rpt")), {fileNumber});
    } else {
        const QString hospNum = m_chart.txtPno->text().trimmed();
        shell::OpenReport(m_app, shell::ReportPath(QStringLiteral("EMG-NCVReport.Rpt")), {fileNumber});
        // The subreports are opened after their main report.
        shell::OpenSubreport(m_app, QStringLiteral("NCVDataReport"), {fileNumber, hospNum});
        shell::OpenSubreport(m_app, QStringLiteral("EMGDataReport"), {fileNumber, hospNum});
    }
    shell::ShowReport(m_app, false, QStringLiteral("Neurology Results Viewing"), false, false);
}

void DepartmentResultsTab::ClearPatient()
{
    for (QTextEdit *box : txtPT)
        box->clear();
    clearReading(Department::Nuclear);
    clearReading(Department::Pulmonary);
    // Each grid goes back to two blank rows.
    for (ui::FlexGrid *g : {mshflexPT, mshflexNuclear, mshflexPulmo, mshflexNeuro}) {
        g->Clear();
        g->setRows(2);
    }
    cmdNeuro[1]->setEnabled(false);
}

} // namespace chart
