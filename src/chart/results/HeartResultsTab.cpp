/*
 * Builds sub-tab 4 of the chart's results and runs it: a list of the admission's heart station
 * results, six value boxes filled from the clicked row, and Exit, Refresh and View buttons. The
 * chart runs Get_HeartResults through HeartResultsLoader and ClearPatient on each patientOpening.
 * A click fills the boxes and enables View, which prints the row's reports by form letter through
 * the HeartResults functions. Printing and the double-click row write take the attending doctor
 * and cardiologist from the boxes the last click filled, so they rely on a click having come
 * first.
 */
#include "chart/results/HeartResultsTab.h"

#include "chart/frame/frmFinal.h"
#include "chart/results/HeartResults.h"
#include "components/Brisune/clsResults.h"
#include "db/Database.h"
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

namespace chart {

namespace {

using ui::place;

// Column 0 has no caption; columns 1 to 7 are headed in the order Get_HeartResults reads its
// fields.
const QString kHeartFormat =
    QStringLiteral(" |<Trans. No |<Exam. Name               |<Trans. Date        |<Result Date       |<FORM "
                   "|<ATTN. DOCTOR             |<CARDIOLOGIST             |");

} // namespace

HeartResultsTab::HeartResultsTab(frmFinal &chart, shell::AppState &app) : QObject(&chart), m_chart(chart), m_app(app)
{
    setObjectName(QStringLiteral("HeartResultsTab"));
    // Index 4 of the chart's results tab widget.
    QWidget *page = chart.tabSSTab2->widget(4);
    fraHeart = new QGroupBox(page);
    fraHeart->setObjectName(QStringLiteral("fraHeart"));
    place(fraHeart, 120, 60, 11280, 1500);
    const char *captions[] = {"Request No.", "Exam. Date", "Result Date", "Exam. Name", "Attending Doctor",
                              "Cardiologist"};
    for (int i = 0; i < 6; ++i) {
        // Captions 0 to 2 go in a left column and 3 to 5 in a right one, in three rows 420 twips
        // apart. For example, i = 4 gives x 5700 and y 600, with its box at x 7200.
        const int x = i < 3 ? 120 : 5700, y = 180 + (i % 3) * 420;
        auto *caption = new QLabel(QString::fromLatin1(captions[i]), fraHeart);
        caption->setObjectName(QStringLiteral("lblHEart(%1)").arg(i));
        place(caption, x, y + 30, 1400, 285);
        lblHEart[size_t(i)] = caption;
        auto *box = new ui::ElidedLabel(QString(), fraHeart);
        // Box i + 6 sits beside caption i, so the boxes are 6 to 11.
        box->setObjectName(QStringLiteral("lblHEart(%1)").arg(i + 6));
        box->setFrameShape(QFrame::Box);
        place(box, x + 1500, y, 3900, 330);
        lblHEart[size_t(i + 6)] = box;
    }
    mshflexHeart = new ui::FlexGrid(page);
    mshflexHeart->setObjectName(QStringLiteral("mshflexHeart"));
    place(mshflexHeart, 120, 1680, 11280, 2700);
    const char *buttons[] = {"Exit", "Refresh", "View"};
    for (int i = 0; i < 3; ++i) {
        cmdExitResultE[size_t(i)] = new QPushButton(QString::fromLatin1(buttons[i]), page);
        cmdExitResultE[size_t(i)]->setObjectName(QStringLiteral("cmdExitResultE(%1)").arg(i));
    }
    // View stays off until a list row is clicked.
    cmdExitResultE[2]->setEnabled(false);
    place(cmdExitResultE[1], 120, 4500, 1100, 375);
    place(cmdExitResultE[2], 1320, 4500, 1100, 375);
    place(cmdExitResultE[0], 10300, 4500, 1100, 375);
    layOutList();

    // Each list and button action runs through guardAction with the chart's failure notice.
    auto guarded = [this](std::function<void()> action) {
        return [this, action] { ui::guardAction(m_app.ui(), chartFailure(), action); };
    };
    connect(mshflexHeart, &ui::FlexGrid::click, this, guarded([this] { mshflexHeart_Click(); }));
    connect(mshflexHeart, &ui::FlexGrid::dblClick, this, guarded([this] { mshflexHeart_DblClick(); }));
    for (int i = 0; i < 3; ++i)
        connect(cmdExitResultE[size_t(i)], &QPushButton::clicked, this,
                guarded([this, i] { cmdExitResultE_Click(i); }));
    connect(&chart, &frmFinal::patientOpening, this, &HeartResultsTab::ClearPatient);
    // The chart runs the list load through this loader.
    chart.HeartResultsLoader = [this](frmFinal &) { Get_HeartResults(); };
}

void HeartResultsTab::layOutList()
{
    ui::FlexGrid &g = *mshflexHeart;
    g.Clear();
    g.setCols(8);
    g.setRows(2);
    g.setFormatString(kHeartFormat);
    // Column 0 is one twip wide, and every other width is added to it: column 6 becomes 1 + 4000 =
    // 4001.
    g.setColWidth(0, 1);
    const int added[] = {1000, 3000, 2000, 2000, 1000, 4000, 4000};
    for (int c = 1; c <= 7; ++c)
        g.setColWidth(c, g.ColWidth(0) + added[c - 1]);
}

void HeartResultsTab::Get_HeartResults()
{
    // Rows are read first, then shown; every record has its own row.
    std::vector<QVariantList> rows;
    {
        // The procedure is keyed by the admission number in the chart's ID box.
        db::RowSet rs = m_app.db().call(QStringLiteral("STATION..Nurse_GetHrt"), {m_chart.txtId->text()});
        const char *fields[] = {"Request No.", "EXAMINATION NAME", "TRANS. DATE", "RESULT DATE",
                                "Form",        "ATTN. DOCTOR",     "CARDIOLOGIST"};
        while (rs.next()) {
            QVariantList row;
            for (const char *f : fields)
                row << rs.text(QString::fromLatin1(f));
            // The dates as the other result lists show them.
            row[2] = Brisune::clsResults::ShownDateTime(row[2]).toString();
            row[3] = Brisune::clsResults::ShownDateTime(row[3]).toString();
            rows.push_back(std::move(row));
        }
    }
    // The layout happens after the row set is closed, so an empty result still leaves the header
    // and one empty row.
    layOutList();
    // The previous click's values are dropped, since the row they came from may be gone.
    for (int i = 6; i < 12; ++i)
        lblHEart[size_t(i)]->clear();
    // With no rows the list is disabled, so its single empty row cannot be clicked.
    mshflexHeart->setEnabled(!rows.empty());
    if (!rows.empty())
        mshflexHeart->fill(rows, 1);
}

void HeartResultsTab::mshflexHeart_Click()
{
    const ui::FlexGrid &g = *mshflexHeart;
    const int row = g.Row();
    // Boxes 6 to 11 take columns 1, 3, 4, 2, 6 and 7: request number, exam date, result date, exam
    // name, attending doctor and cardiologist.
    const int columns[] = {1, 3, 4, 2, 6, 7};
    for (int i = 0; i < 6; ++i)
        lblHEart[size_t(i + 6)]->setText(g.TextMatrix(row, columns[i]));
    cmdExitResultE[2]->setEnabled(true);
}

void HeartResultsTab::cmdExitResultE_Click(int index)
{
    switch (index) {
    case 0:
        m_chart.cmdExit_Click();
        break;
    case 1:
        Get_HeartResults();
        // A refreshed list has no clicked row yet.
        cmdExitResultE[2]->setEnabled(false);
        break;
    case 2: {
        // View needs a fresh click on the list whatever happens below.
        struct Disable {
            QPushButton *b;
            ~Disable() { b->setEnabled(false); }
        } disable{cmdExitResultE[2]};
        const ui::FlexGrid &g = *mshflexHeart;
        const int row = g.Row();
        // Column 5 is the form letter. An empty letter marks a package, whose examinations are
        // printed one by one under the row's request number.
        const QString letter = g.TextMatrix(row, 5);
        if (letter.isEmpty())
            PrintHeartPackageResults(m_chart.txtId->text(), g.TextMatrix(row, 1).trimmed());
        else
            printLetter(letter, g.TextMatrix(row, 1).trimmed(), false);
        break;
    }
    default:
        break;
    }
}

void HeartResultsTab::printLetter(const QString &letter, const QString &requestNum, bool fromPackage)
{
    const frmFinal &c = m_chart;
    // The chart patient's own address, whatever another window left in the program-wide one.
    const HeartPrintContext context{m_app.HospitalAddress, c.txtPatient->text(), c.ChartPatientAddress(),
                                    c.txtAge->text(),      c.txtSex->text(),     c.txtRoom->text(),
                                    lblHEart[10]->text(),  lblHEart[11]->text()};
    // The values are built once and given to each report of the letter, so "C" opens two reports
    // with the same values.
    const QVariantList values = HeartReportValues(letter, requestNum, context, fromPackage);
    for (const HeartReport &report : HeartReports(letter)) {
        shell::OpenReport(m_app, shell::ReportPath(report.file), values);
        shell::ShowReport(m_app, false, report.caption, false, false);
    }
}

void HeartResultsTab::PrintHeartPackageResults(const QString &idNum, const QString &requestNum)
{
    // Each examination is printed with its own letter and request number, as from a package, in
    // the order the procedure returns them.
    for (const HeartPackageExam &exam : HeartPackageExams(m_app.db(), idNum, requestNum))
        printLetter(exam.formType, exam.requestNum, true);
}

void HeartResultsTab::mshflexHeart_DblClick()
{
    const ui::FlexGrid &g = *mshflexHeart;
    const int row = g.Row();
    const frmFinal &c = m_chart;
    // The list has no column 10: the pulmonary row's third value stays empty.
    const HeartRowContext context{c.txtPatient->text(), c.txtId->text(),  c.txtAge->text(),
                                  c.txtSex->text(),     c.txtRoom->text(), lblHEart[10]->text(),
                                  lblHEart[11]->text(), g.TextMatrix(row, 4), QString()};
    // The write's result is not used, and a letter other than E or R writes nothing.
    WriteHeartReportRow(m_app.db(), g.TextMatrix(row, 8).trimmed(), g.TextMatrix(row, 1).trimmed(), context);
}

void HeartResultsTab::ClearPatient()
{
    layOutList();
    // Unlike an empty load, a cleared list stays enabled.
    mshflexHeart->setEnabled(true);
    for (int i = 6; i < 12; ++i)
        lblHEart[size_t(i)]->clear();
    cmdExitResultE[2]->setEnabled(false);
}

} // namespace chart
