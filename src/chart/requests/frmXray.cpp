/*
 * Shows a fixed-size modal window with two captioned frames. The upper frame holds a grid of
 * radiology examinations with results, and the lower one a read-only interpretation box. The
 * constructor builds the widgets and calls Form_Load. Form_Load shapes the grid to nine columns
 * and asks RadiologyExamsWithResults for the program-wide ExamResultsDepartment and
 * SelectedHospNum. It then puts the returned column names in the header row and the returned rows
 * below it. Clicking a row copies its column 8 into the interpretation box, and Exit closes the
 * window with Rejected.
 */
#include "chart/requests/frmXray.h"

#include "chart/requests/PostedExams.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace chart {

namespace {

constexpr quint32 kFrameCaption = ui::sys::Highlight;
constexpr quint32 kInterpretationBack = 0x80000018u; // the tool tip's background
constexpr int kWidthTwips = 11355, kHeightTwips = 6990;
// Columns 1 to 8, beyond what column 0 reports.
constexpr int kExtraWidths[] = {1000, 3000, 2000, 2000, 1500, 1500, 1500, 1500};
// Grid columns shown through dateTimeText.
constexpr int kRequested = 4, kResulted = 5;

// Builds a bold Arial group box whose title text uses the system highlight colour, placed in
// twips.
QGroupBox *frame(const QString &name, const QString &title, QWidget *parent, int left, int top, int width, int height)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setFont(ui::arial(9.75, true));
    QPalette pal = box->palette();
    pal.setColor(QPalette::WindowText, ui::vbColor(kFrameCaption));
    box->setPalette(pal);
    ui::place(box, left, top, width, height);
    return box;
}

} // namespace

frmXray::frmXray(shell::AppState &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_app(app)
{
    setObjectName(QStringLiteral("frmXray"));
    setWindowTitle(QString());
    setModal(true);
    setFont(ui::arial(9));

    fraList = frame(QStringLiteral("Frame1"), QStringLiteral("List of Examinations with Results"), this, 60, 0, 11235,
                    2865);
    mshflexXray = new ui::FlexGrid(fraList);
    mshflexXray->setObjectName(QStringLiteral("mshflexXray"));
    mshflexXray->setFont(ui::arial(9));
    ui::place(mshflexXray, 60, 330, 11115, 2475);

    fraInterpretation = frame(QStringLiteral("Frame2"), QStringLiteral("INTERPRETATIONS"), this, 60, 2925, 11235, 3645);
    txtXrayInterp = new QPlainTextEdit(fraInterpretation);
    txtXrayInterp->setObjectName(QStringLiteral("txtXrayInterp"));
    txtXrayInterp->setFont(ui::arial(9));
    txtXrayInterp->setReadOnly(true);
    txtXrayInterp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette pal = txtXrayInterp->palette();
    pal.setColor(QPalette::Base, ui::vbColor(kInterpretationBack));
    txtXrayInterp->setPalette(pal);
    ui::place(txtXrayInterp, 60, 330, 11115, 3255);

    cmdExit = ui::button(QStringLiteral("cmdExit"), QStringLiteral("&Exit"), this, kWidthTwips - 60 - 1215, 6570, 1215,
                         375);
    connect(cmdExit, &QPushButton::clicked, this, [this] { done(Rejected); });
    connect(mshflexXray, &ui::FlexGrid::click, this, &frmXray::mshflexXray_Click);

    setFixedSize(ui::twips(kWidthTwips), ui::twips(kHeightTwips));
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    Form_Load();
}

void frmXray::Show(shell::AppState &app, QWidget *parent)
{
    // This call passes no chartFailure handler, so failures get guardAction's default handling.
    // Construction reads the list, so it is inside the guard too.
    ui::guardAction(app.ui(), [&] {
        frmXray window(app, parent);
        app.ui().exec(window);
    });
}

void frmXray::Form_Load()
{
    ui::FlexGrid &g = *mshflexXray;
    g.setRedraw(false);
    g.Clear();
    // Nine columns: a fixed column 0 and eight data columns, with the interpretation in the last
    // one.
    g.setCols(9);
    g.setRows(2);
    // Column 0 is one twip wide. Each data column is that width plus its extra, so column 2 gets 1
    // + 3000 = 3001.
    g.setColWidth(0, 1);
    for (int c = 1; c <= 8; ++c)
        g.setColWidth(c, g.ColWidth(0) + kExtraWidths[c - 1]);
    g.setCellFormat([](int, int col, const QString &stored) {
        return col == kRequested || col == kResulted ? ui::fmt::dateTimeText(stored) : stored;
    });
    // Redraw is switched back on before the read, so an empty result still leaves the blank
    // two-row grid drawn.
    g.setRedraw(true);

    const std::optional<RadiologyExamList> list =
        RadiologyExamsWithResults(m_app.db(), m_app.ExamResultsDepartment, m_app.SelectedHospNum);
    // No list leaves the header row blank and the one empty body row in place.
    if (!list)
        return;
    g.setRedraw(false);
    // Header names go into columns 1 to 8. The bound c + 1 < Cols() drops any names past the
    // eighth, and fewer than eight names leave the trailing headers blank.
    for (int c = 0; c < list->columns.size() && c + 1 < g.Cols(); ++c)
        g.setTextMatrix(0, c + 1, list->columns.at(c));
    g.fill(list->rows);
    // Sets the grid back to nine columns after fill.
    g.setCols(9);
    ui::widenColumnsToValues(&g);
    g.setRedraw(true);
}

void frmXray::mshflexXray_Click()
{
    // Copies column 8 of the current row into the box.
    if (mshflexXray->Rows() > mshflexXray->FixedRows())
        txtXrayInterp->setPlainText(mshflexXray->TextMatrix(mshflexXray->Row(), ColInterpretation));
}

} // namespace chart
