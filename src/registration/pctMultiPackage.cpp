/*
 * Implements the case picker panel and the census charging print. The panel is built hidden.
 * ShowMultiPackageSelection() copies the hospital and admission numbers from AppState, lays out a
 * three-column grid whose first column has zero width, and fills it from PatientCases for the main
 * revenue id. Select() then prints the grid's current row with the copied numbers, not with
 * whatever AppState holds by then. PrintNHICensusCharging opens the main report, attaches each
 * sub-report with the same parameters, and shows the viewer.
 */
#include "registration/pctMultiPackage.h"

#include "db/Database.h"
#include "registration/RegistrationLookups.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "ui/ActionGuard.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace registration {

void PrintNHICensusCharging(shell::AppState &app, const QString &idNum, const QString &hospNum, const QString &refNum,
                            bool modalViewer)
{
    // One parameter list, in the order idNum, hospNum, refNum, goes to the main report and to
    // every sub-report.
    const QVariantList params{idNum, hospNum, refNum};
    shell::OpenReport(app, shell::ReportPath(QStringLiteral("NHICensusCharging.rpt")), params);
    for (const char *name : {"AddtionalSupplies.rpt", "AddtionalSupplies.rpt - 02", "AddtionalSupplies.rpt - 01",
                             "NHICensussUBrEPORT.rpt", "AddtionalSupplies.rpt - 01 - 01",
                             "AddtionalSupplies.rpt - 01 - 02", "AddtionalSupplies.rpt - 01 - 03"})
        shell::OpenSubreport(app, QString::fromLatin1(name), params);
    shell::ShowReport(app, false, QStringLiteral("NHI Census Charging"), false, modalViewer);
}

pctMultiPackage::pctMultiPackage(shell::AppState &app, QWidget *parent) : QFrame(parent), m_app(app)
{
    setObjectName(QStringLiteral("pctMultiPackage"));
    setFrameShape(QFrame::Box);
    setLineWidth(2);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("Please select case from the list below:"), this);
    ui::setBold(heading);
    layout->addWidget(heading);
    mshMultiPackage = new ui::FlexGrid(this);
    mshMultiPackage->setObjectName(QStringLiteral("mshMultiPackage"));
    mshMultiPackage->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(mshMultiPackage, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSelect = new QPushButton(QStringLiteral("Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    resize(560, 260);
    connect(cmdSelect, &QPushButton::clicked, this, [this] { Select(); });
    connect(mshMultiPackage, &ui::FlexGrid::dblClick, this, [this] { Select(); });
    // Close only hides the panel; the grid and the kept numbers stay until the next
    // ShowMultiPackageSelection().
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

void pctMultiPackage::ShowMultiPackageSelection()
{
    show();
    raise();
    // These copies are what Select() prints with, so a later change of the selection in the list
    // behind does not change the patient printed.
    m_hospNum = m_app.SelectedHospNum;
    m_idNum = m_app.SelectedIDNum;
    // The grid is hidden while it is cleared and rebuilt, then shown again once the header is set.
    mshMultiPackage->setVisible(false);
    mshMultiPackage->Clear();
    mshMultiPackage->setCols(3);
    // Header plus one row; an empty result later shrinks this to the header alone.
    mshMultiPackage->setRows(2);
    // Column 0 gets zero width; column 1 holds the package description and column 2 the reference
    // number that Select() reads.
    mshMultiPackage->setColWidth(0, 0);
    mshMultiPackage->setColWidth(1, 6000);
    mshMultiPackage->setColWidth(2, 1000);
    mshMultiPackage->setTextMatrix(0, 1, QStringLiteral("Description"));
    mshMultiPackage->setTextMatrix(0, 2, QStringLiteral("Ref. No"));
    mshMultiPackage->setColAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    mshMultiPackage->setVisible(true);

    // The cases with their package names, in one read.
    std::vector<QStringList> rows;
    // Each case becomes one two-value row, its package and its reference number.
    for (const auto &[package, refNum] : PatientCases(m_app.db(), m_app.Parameters.MainRevenueID(), m_idNum))
        rows.push_back({package, refNum});
    if (rows.empty()) {
        // No case: the header row alone.
        mshMultiPackage->setRows(1);
    } else {
        mshMultiPackage->fill(rows, 1);
        // The cursor starts on the first case, so Select() without a click prints that case.
        mshMultiPackage->setRowCol(1, 1);
        ui::widenColumnsToValues(mshMultiPackage); // a case reference is never cut
    }
}

void pctMultiPackage::Select()
{
    const int row = mshMultiPackage->Row();
    // Row 0 is the header, and a row past the end has no case; both print nothing. With one case,
    // Rows() is 2 and only row 1 passes.
    if (row < 1 || row >= mshMultiPackage->Rows())
        return;
    // The reference number comes from column 2 of the picked row; a failing print is reported by
    // guardAction instead of escaping.
    ui::guardAction(m_app.ui(),
                    [&] { PrintNHICensusCharging(m_app, m_idNum, m_hospNum, mshMultiPackage->TextMatrix(row, 2)); });
}

} // namespace registration
