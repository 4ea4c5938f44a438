/*
 * Builds and runs the three radiology sub-tabs (x-ray, ultrasound, CT) of the chart's results tab,
 * and starts the loads of the other sub-tabs. The constructor lays out each page through
 * buildRadiology, which stores the widgets in arrays shared across the kinds; radiology() later
 * maps a kind back to its grid, interpretation box, buttons and value-box indices. Refresh fills a
 * kind's list, and a list click fills that kind's value boxes and interpretation and enables its
 * third button. That button fills the print buffer, opens the report and then disables itself. A
 * change of sub-tab loads only while that sub-tab's AppState reload flag is set, and ClearPatient
 * blanks the pages when a patient is opened.
 */
#include "chart/results/ResultsTab.h"

#include "chart/frame/frmFinal.h"
#include "chart/results/DepartmentResultsTab.h"
#include "chart/results/HeartResultsTab.h"
#include "chart/results/LabResultsTab.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Brisune/clsResults.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "ui/ActionGuard.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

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

// The nine '|' fields match the nine columns set in loadRadiology. Column 0 is left blank and kept
// one twip wide, and '<' left-aligns each field.
const QString kRadiologyFormat =
    QStringLiteral(" |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<DR. Lastname "
                   "|<DR. Firstname |<DR. Middlename |<Interpretation");

// With no current user the employee code is empty; that empty code then keys the print buffer and
// the report.
QString employeeCode(shell::AppState &app) { return app.CurrentUser ? app.CurrentUser->EmployeeCode() : QString(); }

} // namespace

ResultsTab::ResultsTab(frmFinal &chart, shell::AppState &app) : QObject(&chart), m_chart(chart), m_app(app)
{
    setObjectName(QStringLiteral("ResultsTab"));
    QTabWidget *tabs = chart.tabSSTab2;
    // Button 2 of each kind comes from the chart form and must be set before buildRadiology, which
    // places and connects buttons[2] but creates only buttons 0 and 1.
    cmdResultX[2] = chart.cmdResultX2;
    cmdResultU[2] = chart.cmdResultU2;
    cmdCtexit[2] = chart.cmdCtexit2;
    // The numbers index lblXrayInfo, covering 0 to 35 across the pages: x-ray counts up, while
    // ultrasound and CT count down. Each boxes list must match the one radiology() returns for
    // that kind.
    buildRadiology(RadiologyKind::Xray, tabs->widget(0), {0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11}, "Radiologist",
                   "mshflexXray", "txtXrayInterp", "cmdResultX", "Exit");
    buildRadiology(RadiologyKind::Ultrasound, tabs->widget(1), {23, 22, 21, 20, 19, 18}, {17, 16, 15, 14, 13, 12},
                   "Sonologist", "mshflexUltra", "txtUltraInterp", "cmdResultU", "Exit");
    buildRadiology(RadiologyKind::CT, tabs->widget(2), {35, 34, 33, 32, 31, 30}, {29, 28, 27, 26, 25, 24},
                   "Radiologist", "mshflexCT", "txtCTInterp", "cmdCtexit", "&Exit");

    connect(tabs, &QTabWidget::currentChanged, this,
            [this] { ui::guardAction(m_app.ui(), chartFailure(), [this] { tabSSTab2_Click(); }); });
    connect(&chart, &frmFinal::patientOpening, this, &ResultsTab::ClearPatient);
    // The chart loads x-ray results through this hook; the sub-tab switch handler has no step for
    // sub-tab 0.
    chart.Get_XrayResults = [this](frmFinal &) { Get_XrayResults(); };
    departments = new DepartmentResultsTab(chart, app);
    laboratory = new LabResultsTab(chart, app);
    heart = new HeartResultsTab(chart, app);
}

void ResultsTab::buildRadiology(RadiologyKind kind, QWidget *page, const std::array<int, 6> &captions,
                                const std::array<int, 6> &boxes, const char *doctorCaption, const char *gridName,
                                const char *interpName, const char *buttonArray, const char *exitCaption)
{
    const QString captionTexts[] = {QStringLiteral("Trans. No."),  QStringLiteral("Trans.Date"),
                                    QStringLiteral("Result Date"), QStringLiteral("Exam. Name"),
                                    QStringLiteral("No. of Films"), QString::fromLatin1(doctorCaption)};
    for (int i = 0; i < 6; ++i) {
        auto *caption = new QLabel(captionTexts[i], page);
        caption->setObjectName(QStringLiteral("lblXrayInfo(%1)").arg(captions[size_t(i)]));
        place(caption, 120, 120 + i * 360, 1100, 285);
        // Captions and value boxes share one array, each at its own number. Rows sit 360 twips
        // apart, with the caption on the left and its value box beside it.
        lblXrayInfo[size_t(captions[size_t(i)])] = caption;
        auto *box = new ui::ElidedLabel(QString(), page);
        box->setObjectName(QStringLiteral("lblXrayInfo(%1)").arg(boxes[size_t(i)]));
        box->setFrameShape(QFrame::Box);
        box->setAutoFillBackground(true);
        place(box, 1260, 120 + i * 360, 4200, 285);
        lblXrayInfo[size_t(boxes[size_t(i)])] = box;
    }

    auto *interpCaption = new QLabel(QStringLiteral("Interpretation"), page);
    place(interpCaption, 5640, 120, 2000, 225);
    auto *frame = new QGroupBox(page);
    place(frame, 5640, 345, 5760, 1935);
    auto *interp = new QTextEdit(frame);
    interp->setObjectName(QString::fromLatin1(interpName));
    interp->setReadOnly(true);
    interp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    place(interp, 60, 120, 5640, 1755);

    auto *listCaption = new QLabel(QStringLiteral("List of Examinations"), page);
    place(listCaption, 120, 2340, 3000, 225);
    auto *grid = new ui::FlexGrid(page);
    grid->setObjectName(QString::fromLatin1(gridName));
    place(grid, 120, 2580, 11280, 1860);

    std::array<QPushButton *, 3> &buttons = kind == RadiologyKind::Xray         ? cmdResultX
                                            : kind == RadiologyKind::Ultrasound ? cmdResultU
                                                                                : cmdCtexit;
    const QString captionsOf[] = {QStringLiteral("Refresh"), QString::fromLatin1(exitCaption)};
    for (int i = 0; i < 2; ++i) {
        buttons[size_t(i)] = new QPushButton(captionsOf[i], page);
        buttons[size_t(i)]->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(buttonArray)).arg(i));
    }
    place(buttons[0], 120, 4500, 1100, 375);
    // Button 0 (Refresh) sits at the left with button 2 beside it, and button 1 (Exit) sits at the
    // far right.
    place(buttons[2], 1320, 4500, 1100, 375);
    place(buttons[1], 10300, 4500, 1100, 375);

    switch (kind) {
    case RadiologyKind::Xray:
        mshflexXray = grid;
        txtXrayInterp = interp;
        break;
    case RadiologyKind::Ultrasound:
        mshflexUltra = grid;
        txtUltraInterp = interp;
        break;
    case RadiologyKind::CT:
        mshflexCT = grid;
        txtCTInterp = interp;
        break;
    }
    connect(grid, &ui::FlexGrid::click, this, [this, kind] {
        ui::guardAction(m_app.ui(), chartFailure(), [this, kind] { RadiologyList_Click(kind); });
    });
    // All three buttons pass their index: 0 reloads, 1 exits the chart and 2 prints.
    for (int i = 0; i < 3; ++i)
        connect(buttons[size_t(i)], &QPushButton::clicked, this, [this, kind, i] {
            ui::guardAction(m_app.ui(), chartFailure(), [this, kind, i] { RadiologyButton_Click(kind, i); });
        });
}

ResultsTab::Radiology ResultsTab::radiology(RadiologyKind kind)
{
    switch (kind) {
    case RadiologyKind::Xray:
        // Box i holds the value of caption i: 0 trans. no., 1 trans. date, 2 result date, 3 exam
        // name, 4 films and 5 doctor.
        return {mshflexXray, txtXrayInterp, &cmdResultX, {6, 7, 8, 9, 10, 11}};
    case RadiologyKind::Ultrasound:
        return {mshflexUltra, txtUltraInterp, &cmdResultU, {17, 16, 15, 14, 13, 12}};
    case RadiologyKind::CT:
        break;
    }
    // The CT case breaks out of the switch and ends here, so every kind returns a value.
    return {mshflexCT, txtCTInterp, &cmdCtexit, {29, 28, 27, 26, 25, 24}};
}

void ResultsTab::tabSSTab2_Click()
{
    QTabWidget *tabs = m_chart.tabSSTab2;
    // Each test reads the current sub-tab anew; a flag is cleared once its loader returned.
    struct Step {
        int subTab;
        // A pointer to member, so one loop can test and clear any of the reload flags.
        bool shell::AppState::*flag;
        std::function<void()> load;
    };
    const Step steps[] = {
        {1, &shell::AppState::ReloadUltrasoundResults, [this] { Get_UltrasoundResults(); }},
        {2, &shell::AppState::ReloadCTResults, [this] { Get_CTResults(); }},
        {3, &shell::AppState::ReloadLabResults,
         [this] {
             // With no loader set, the flag is still cleared below, so the sub-tab is not tried
             // again until the flag is set anew.
             if (m_chart.LabResultsLoader)
                 m_chart.LabResultsLoader(m_chart);
         }},
        {4, &shell::AppState::ReloadHeartResults, [this] { m_chart.Get_HeartResults(); }},
        {5, &shell::AppState::ReloadPTResults, [this] { m_chart.Get_PTResults(); }},
        {6, &shell::AppState::ReloadNuclearResults, [this] { m_chart.Get_NuclearResults(); }},
        {7, &shell::AppState::ReloadPulmoResults, [this] { departments->Get_PulmoResults(); }},
        {8, &shell::AppState::ReloadNeuroResults, [this] { departments->Get_NeuroResults(); }},
    };
    for (const Step &s : steps) {
        if (tabs->currentIndex() == s.subTab && m_app.*s.flag) {
            s.load();
            // The flag is cleared only after the load returns. If the load throws, the flag stays
            // set and the next visit tries again.
            m_app.*s.flag = false;
        }
    }
}

void ResultsTab::Get_XrayResults() { loadRadiology(RadiologyKind::Xray); }
void ResultsTab::Get_UltrasoundResults() { loadRadiology(RadiologyKind::Ultrasound); }
void ResultsTab::Get_CTResults() { loadRadiology(RadiologyKind::CT); }

void ResultsTab::loadRadiology(RadiologyKind kind)
{
    const Radiology r = radiology(kind);
    if (kind == RadiologyKind::Xray) {
        // The x-ray load blanks the value boxes of all three radiology sub-tabs.
        for (int i : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 24, 25, 26, 27, 28, 29})
            lblXrayInfo[size_t(i)]->clear();
        txtXrayInterp->clear();
    }
    ui::FlexGrid &g = *r.grid;
    g.Clear();
    // Two rows give the header plus one empty placeholder row, which RadiologyList_Click treats as
    // no selection.
    g.setCols(9);
    g.setRows(2);
    g.setFormatString(kRadiologyFormat);
    g.setColWidth(0, 1);
    const int added[] = {1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500};
    for (int c = 1; c <= 8; ++c)
        g.setColWidth(c, g.ColWidth(0) + added[c - 1]);
    // The x-ray interpretation was already cleared above, together with the boxes.
    if (kind != RadiologyKind::Xray)
        r.interp->clear();

    // The admission number and the kind's list code ("1", "2" or "3") select the records.
    db::RowSet rs = m_app.NurseResults->GetResults(m_app.db(), m_chart.txtId->text(),
                                                   QString::fromLatin1(radiologyKind(kind).listKind));
    const char *fields[] = {"TRANS. NO",    "EXAM. NAME",    "TRANS. DATE",    "RESULT DATE",
                            "DR. LASTNAME", "DR. FIRSTNAME", "Dr. MiddleName", "Interpretation"};
    // Rows are read first, then shown; each record has its own row.
    std::vector<QVariantList> rows;
    while (rs.next()) {
        QVariantList row;
        for (const char *f : fields)
            row << rs.text(QString::fromLatin1(f));
        rows.push_back(std::move(row));
    }
    // With no records the grid keeps its single empty placeholder row.
    if (!rows.empty())
        g.fill(rows, 1);
    ui::widenColumnsToValues(&g);
}

void ResultsTab::RadiologyList_Click(RadiologyKind kind)
{
    const Radiology r = radiology(kind);
    // Box 4 (number of films) is not cleared here, and it is not filled by a click either.
    for (int i : {0, 1, 2, 3, 5})
        lblXrayInfo[size_t(r.boxes[size_t(i)])]->clear();
    r.interp->clear();
    ui::FlexGrid &g = *r.grid;
    const int row = g.Row();
    QPushButton *view = (*r.buttons)[2];
    // Row 0 is the header. An empty first row in a two-row grid is the placeholder, so the view
    // button stays off.
    if (row < 1 || (g.TextMatrix(row, 1).isEmpty() && g.Rows() == 2)) {
        view->setEnabled(false);
        return;
    }
    auto box = [&](int i, const QString &text) {
        lblXrayInfo[size_t(r.boxes[size_t(i)])]->setText(text);
        lblXrayInfo[size_t(r.boxes[size_t(i)])]->setToolTip(text);
    };
    // Grid columns map onto the boxes: 1 trans. no. goes to box 0, 3 trans. date to box 1, 4
    // result date to box 2 and 2 exam name to box 3. Box 5 reads "Last , First Middle".
    box(0, g.TextMatrix(row, 1));
    box(1, g.TextMatrix(row, 3));
    box(2, g.TextMatrix(row, 4));
    box(3, g.TextMatrix(row, 2));
    box(5, g.TextMatrix(row, 5) + QStringLiteral(" , ") + g.TextMatrix(row, 6) + QStringLiteral(" ") +
               g.TextMatrix(row, 7));
    // The interpretation is queried again on every click, keyed by the trimmed transaction number
    // in column 1.
    r.interp->setPlainText(RadiologyInterpretation(m_app.db(), kind, g.TextMatrix(row, 1).trimmed()));
    view->setEnabled(true);
}

void ResultsTab::RadiologyButton_Click(RadiologyKind kind, int index)
{
    switch (index) {
    case 0:
        loadRadiology(kind);
        break;
    case 1:
        m_chart.cmdExit_Click();
        break;
    case 2:
        printRadiology(kind);
        break;
    default:
        break;
    }
}

void ResultsTab::printRadiology(RadiologyKind kind)
{
    const Radiology r = radiology(kind);
    QPushButton *view = (*r.buttons)[2];
    // View needs a fresh click on the list whatever happens below.
    struct Disable {
        QPushButton *b;
        // The destructor runs on every return and on any exception, so the button is always off
        // after this method.
        ~Disable() { b->setEnabled(false); }
    } disable{view};
    const ui::FlexGrid &g = *r.grid;
    const int row = g.Row();
    if (row < 1)
        return;
    const std::optional<RadiologyDetail> detail =
        RadiologyResultDetail(m_app.db(), kind, g.TextMatrix(row, 1).trimmed());
    if (!detail)
        return;
    const frmFinal &c = m_chart;
    const QString user = employeeCode(m_app);
    // These 24 values fill the print procedure's parameters by position, so their order must stay.
    // xrayNum appears at positions 9 and 16, position 21 is empty text, and the interpretation
    // comes from the detail row rather than from the text box.
    const QVariantList values = {
        c.txtPatient->text(),
        c.txtPno->text(),
        c.txtDoctor2->text(),
        g.TextMatrix(row, 2),
        c.txtStatus->text(),
        c.txtAge->text(),
        c.txtSex->text(),
        c.txtId->text(),
        detail->xrayNum,
        c.txtRoom->text(),
        g.TextMatrix(row, 3),
        detail->interpretation,
        g.TextMatrix(row, 5) + QStringLiteral(", ") + g.TextMatrix(row, 6) + QStringLiteral(" ") + g.TextMatrix(row, 7),
        c.ChartPatientAddress(),
        detail->telNum,
        detail->xrayNum,
        detail->controlNum,
        user,
        detail->radiologist2,
        detail->remarks,
        QString(),
        detail->radCode.trimmed(),
        detail->radiologist3,
        detail->radiologist4,
    };
    // The buffer is filled before the report is opened, keyed by user and trimmed admission
    // number, which are also passed to the report.
    FillRadiologyPrintBuffer(m_app.db(), user, c.txtId->text().trimmed(), values);
    const RadiologyKindInfo &info = radiologyKind(kind);
    // The report receives the kind's section title, the patient number, the hospital address, the
    // user and the admission number.
    shell::OpenReport(m_app, shell::ReportPath(QStringLiteral("RadioResult.Rpt")),
                      {QString::fromLatin1(info.section), c.txtPno->text().trimmed(), m_app.HospitalAddress.trimmed(),
                       user.trimmed(), c.txtId->text().trimmed()});
    shell::ShowReport(m_app, false, QString::fromLatin1(info.caption), false, false);
}

void ResultsTab::ClearPatient()
{
    // The value boxes (not the captions) of the three sub-tabs.
    for (int i : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 24, 25, 26, 27, 28, 29}) {
        lblXrayInfo[size_t(i)]->clear();
        lblXrayInfo[size_t(i)]->setToolTip(QString());
    }
    for (RadiologyKind kind : {RadiologyKind::Xray, RadiologyKind::Ultrasound, RadiologyKind::CT}) {
        const Radiology r = radiology(kind);
        r.interp->clear();
        // Rows are set back to two (header plus placeholder), so a click before the next load
        // leaves the view button off.
        r.grid->Clear();
        r.grid->setRows(2);
        (*r.buttons)[2]->setEnabled(false);
    }
    // The sub-tab returns to x-ray; the reload flags are not touched here.
    m_chart.tabSSTab2->setCurrentIndex(0);
}

} // namespace chart
