/*
 * Builds sub-tab 3 of the chart's results and runs it: the admission's laboratory results as a
 * list coloured by section, and a tabular view in the same place, one of the two shown at a time.
 * The chart runs Get_LabResults through LabResultsLoader and ClearPatient on each patientOpening.
 * Clicking a list row keeps its charge slip reference in SelectedLabChargeSlip and enables the two
 * view buttons. These hand the row and the chart's patient fields to the laboratory result viewer,
 * while clicking a tabular row can open its graph report.
 */
#include "chart/results/LabResultsTab.h"

#include "chart/frame/frmFinal.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Brisune/clsResults.h"
#include "components/Ebrotta/Labresultviewer.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/Ui.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace chart {

namespace {

using ui::place;

// Seven columns: an uncaptioned column 0, then the six fields Get_LabResults reads, in that order.
const QString kListFormat = QStringLiteral(" |<Request No.|<Result Date/Time  |<Exam. Code  |<Exam. Name               "
                                           "|<Section Name             |<Reference");
// cmdTabular_Click and ClearPatient restore this caption whenever the list is shown again.
const QString kShowTabular = QStringLiteral("View Tabular Format");

} // namespace

std::optional<QColor> LabSectionColor(const QString &sectionName)
{
    struct Section {
        const char *name;
        int r, g, b;
    };
    static const Section sections[] = {
        {"BLOOD CHEMISTRY", 255, 192, 192}, {"HEMATOLOGY", 255, 128, 128},     {"SEROLOGY", 255, 128, 0},
        {"HISTOPATHOLOGY", 255, 255, 128},  {"MICBIOLOGY", 128, 255, 128},      {"BLOOD BANK", 128, 255, 255},
        {"VIROLOGY", 128, 128, 255},        {"CLINICAL MICROSCOPY", 255, 128, 255},
    };
    // Names are trimmed, then matched exactly, case included: " HEMATOLOGY " gives (255, 128,
    // 128), while "Hematology" gives no colour.
    const QString name = sectionName.trimmed();
    for (const Section &s : sections)
        if (name == QLatin1String(s.name))
            return QColor(s.r, s.g, s.b);
    // An unknown section leaves its row's colours as they are.
    return std::nullopt;
}

LabResultsTab::LabResultsTab(frmFinal &chart, shell::AppState &app) : QObject(&chart), m_chart(chart), m_app(app)
{
    setObjectName(QStringLiteral("LabResultsTab"));
    QWidget *page = chart.tabSSTab2->widget(3);
    mshflexLab = new ui::FlexGrid(page);
    mshflexLab->setObjectName(QStringLiteral("mshflexLab"));
    place(mshflexLab, 120, 120, 11280, 4260);
    // It takes the same place as the list, and cmdTabular switches which of the two is visible.
    mshflexLabTabular = new ui::FlexGrid(page);
    mshflexLabTabular->setObjectName(QStringLiteral("mshflexLabTabular"));
    place(mshflexLabTabular, 120, 120, 11280, 4260);
    mshflexLabTabular->hide();

    cmdTabular = new QPushButton(kShowTabular, page);
    cmdTabular->setObjectName(QStringLiteral("cmdTabular"));
    // The tabular button waits for a load that leaves tabular data.
    cmdTabular->setEnabled(false);
    const char *exitCaptions[] = {"Exit", "Refresh"};
    const char *viewCaptions[] = {"View Result Per Exam", "View Result Per ChargeSlip"};
    for (int i = 0; i < 2; ++i) {
        cmdExitResultL[size_t(i)] = new QPushButton(QString::fromLatin1(exitCaptions[i]), page);
        cmdExitResultL[size_t(i)]->setObjectName(QStringLiteral("cmdExitResultL(%1)").arg(i));
        cmdLabView[size_t(i)] = new QPushButton(QString::fromLatin1(viewCaptions[i]), page);
        cmdLabView[size_t(i)]->setObjectName(QStringLiteral("cmdLabView(%1)").arg(i));
        cmdLabView[size_t(i)]->setEnabled(false);
    }
    // Left to right: tabular, Refresh, per charge slip, per exam, Exit.
    place(cmdTabular, 120, 4500, 2000, 375);
    place(cmdExitResultL[1], 2240, 4500, 1100, 375);
    place(cmdLabView[1], 3460, 4500, 2400, 375);
    place(cmdLabView[0], 5980, 4500, 2200, 375);
    place(cmdExitResultL[0], 10300, 4500, 1100, 375);
    layOutList();
    mshflexLabTabular->setRows(3);
    mshflexLabTabular->setCols(3);
    mshflexLabTabular->setFixedCols(2);

    auto guarded = [this](std::function<void()> action) {
        return [this, action] { ui::guardAction(m_app.ui(), chartFailure(), action); };
    };
    connect(mshflexLab, &ui::FlexGrid::click, this, guarded([this] { mshflexLab_Click(); }));
    connect(mshflexLabTabular, &ui::FlexGrid::click, this, guarded([this] { mshflexLabTabular_Click(); }));
    connect(cmdTabular, &QPushButton::clicked, this, guarded([this] { cmdTabular_Click(); }));
    for (int i = 0; i < 2; ++i) {
        connect(cmdExitResultL[size_t(i)], &QPushButton::clicked, this,
                guarded([this, i] { cmdExitResultL_Click(i); }));
        // These two are not wrapped in the common guard; cmdLabView_Click has its own, with a
        // warning notice.
        connect(cmdLabView[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdLabView_Click(i); });
    }
    connect(&chart, &frmFinal::patientOpening, this, &LabResultsTab::ClearPatient);
    chart.LabResultsLoader = [this](frmFinal &) { Get_LabResults(); };
}

void LabResultsTab::layOutList()
{
    ui::FlexGrid &g = *mshflexLab;
    g.Clear();
    g.setCols(7);
    g.setRows(2);
    g.setFormatString(kListFormat);
    g.setColWidth(0, 1);
    // Column 0 is one twip wide and the others add to it, so column 4, the exam name, becomes
    // 4001.
    const int added[] = {1000, 2000, 1000, 4000, 2000, 1000};
    for (int c = 1; c <= 6; ++c)
        g.setColWidth(c, g.ColWidth(0) + added[c - 1]);
}

void LabResultsTab::Get_LabResults()
{
    // A reload drops the clicked row, so the view buttons wait for a new click.
    cmdLabView[0]->setEnabled(false);
    cmdLabView[1]->setEnabled(false);
    ui::FlexGrid &g = *mshflexLab;
    // Rows are read first, then shown; every result has its own row.
    std::vector<QVariantList> rows;
    {
        // Only the laboratory kind of the admission's results is asked for.
        db::RowSet rs = m_app.NurseResults->GetResults(m_app.db(), m_chart.txtId->text(),
                                                       QString::fromLatin1(Brisune::clsResults::Laboratory));
        const char *fields[] = {"REQUESTNUM", "Resultdate", "LabExamID", "LabExam", "SectionName", "Reference"};
        while (rs.next()) {
            QVariantList row;
            for (const char *f : fields)
                row << rs.text(QString::fromLatin1(f));
            rows.push_back(std::move(row));
        }
    }
    // Redraw is off while the grid is rebuilt and coloured, so it is painted once at the end.
    g.setRedraw(false);
    layOutList();
    g.setEnabled(!rows.empty());
    if (!rows.empty())
        g.fill(rows, 1);
    // The loop starts below the header. On an empty list it meets only the empty row, whose blank
    // section gets no colour.
    for (int r = 1; r < g.Rows(); ++r)
        if (const std::optional<QColor> color = LabSectionColor(g.TextMatrix(r, 5)))
            g.setRowColors(r, QColor(), *color, 1);
    g.setRedraw(true);

    LabTabularFormat.setAdmissionNumber(m_chart.txtId->text());
    // The tabular grid is loaded from the database for the admission number set just before.
    LabTabularFormat.Load_Results(m_app.db(), *mshflexLabTabular);
    // The tabular button is enabled only when the load left text in row 2, column 0.
    cmdTabular->setEnabled(!mshflexLabTabular->TextMatrix(2, 0).isEmpty());
}

void LabResultsTab::mshflexLab_Click()
{
    // Column 6 is the Reference column, and its trimmed text is kept as the charge slip for both
    // view buttons.
    SelectedLabChargeSlip = mshflexLab->TextMatrix(mshflexLab->Row(), 6).trimmed();
    cmdLabView[0]->setEnabled(true);
    cmdLabView[1]->setEnabled(true);
}

void LabResultsTab::cmdLabView_Click(int index)
{
    // Errors from the viewer are shown as a critical warning whose text is the error's description
    // alone.
    const ui::FailureNotice warning{.icon = ui::Icon::Critical,
                                    .title = QStringLiteral("Warning"),
                                    .text = [](const QString &description) { return description; }};
    ui::guardAction(m_app.ui(), warning, [&] {
        Ebrotta::Labresultviewer *viewer = m_app.LabResultViewer.get();
        if (!viewer)
            throw Ebrotta::ViewerError(QStringLiteral("The laboratory result viewer is not installed."));
        // Per exam (index 0) sends the current row's request number from column 1 and prints at
        // once. Per charge slip sends an empty request number and does not print.
        const bool perExam = index == 0;
        viewer->CSnumber = SelectedLabChargeSlip;
        viewer->REQUESTNUM = perExam ? mshflexLab->TextMatrix(mshflexLab->Row(), 1).trimmed() : QString();
        viewer->AutoPrint = perExam;
        viewer->ViewMode = 0;
        viewer->sqlconnection = &m_app.db();
        viewer->HospitalNumber = m_chart.txtPno->text().trimmed();
        viewer->IDNumber = m_chart.txtId->text().trimmed();
        viewer->RoomNumber = m_chart.txtRoom->text().trimmed();
        viewer->Patientname = m_chart.txtPatient->text();
        viewer->Age = m_chart.txtAge->text();
        viewer->Sex = m_chart.txtSex->text();
        viewer->Status = QString();
        // Without a current user, the user ID is empty.
        viewer->UserID = m_app.CurrentUser ? m_app.CurrentUser->EmployeeCode() : QString();
        viewer->StationID = QStringLiteral("ER");
        viewer->Show_Results();
    });
}

void LabResultsTab::cmdTabular_Click()
{
    // A hidden tabular grid means the list is showing now, so the click switches to the tabular
    // view.
    const bool showTabular = mshflexLabTabular->isHidden();
    mshflexLabTabular->setVisible(showTabular);
    mshflexLab->setVisible(!showTabular);
    cmdTabular->setText(showTabular ? QStringLiteral("View Complete List") : kShowTabular);
    // The view buttons work on list rows only, so they are off while the tabular grid shows and on
    // again when the list returns.
    cmdLabView[0]->setEnabled(!showTabular);
    cmdLabView[1]->setEnabled(!showTabular);
}

void LabResultsTab::mshflexLabTabular_Click()
{
    const ui::FlexGrid &g = *mshflexLabTabular;
    const int row = g.Row();
    // A row whose column 1 is blank ends here, before any question is asked.
    if (g.TextMatrix(row, 1).trimmed().isEmpty())
        return;
    if (!m_app.ui().askYesNo(QStringLiteral("View Graph?"), QStringLiteral("Message")))
        return;
    shell::OpenReport(m_app, shell::ReportPath(QStringLiteral("LaboratoryResult_InTabularFormat_Graph.rpt")),
                      {m_chart.txtId->text().trimmed(), g.TextMatrix(row, g.Cols() - 1).trimmed()});
    shell::ShowReport(m_app, false, QString(), false, false);
}

void LabResultsTab::cmdExitResultL_Click(int index)
{
    // Index 0 runs the chart's Exit; index 1 reloads both the list and the tabular grid.
    if (index == 0)
        m_chart.cmdExit_Click();
    else if (index == 1)
        Get_LabResults();
}

void LabResultsTab::ClearPatient()
{
    // The previous patient's charge slip must not reach the viewer.
    SelectedLabChargeSlip.clear();
    layOutList();
    mshflexLab->setEnabled(true);
    // The tabular grid returns to its starting 3 by 3 size and is hidden behind the list.
    mshflexLabTabular->Clear();
    mshflexLabTabular->setRows(3);
    mshflexLabTabular->setCols(3);
    mshflexLab->show();
    mshflexLabTabular->hide();
    cmdTabular->setText(kShowTabular);
    cmdTabular->setEnabled(false);
    cmdLabView[0]->setEnabled(false);
    cmdLabView[1]->setEnabled(false);
}

} // namespace chart
