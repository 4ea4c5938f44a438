/*
 * Builds the exam list window of one admission and keeps it current: the patient header from
 * PatientHeader, the exam grid, a colour legend, and Select and Close. reload lays the grid out
 * afresh, reads the admission's exams into it inside guardAction, then colours each data row from
 * its verified date and result marker. Select, a double click or Esc asks SelectExam what the
 * current row's request number and format allow, opens the angiogram result when told to, and then
 * reloads every time.
 */
#include "results/frmResultInquiry.h"

#include "results/ResultEntry.h"
#include "results/ResultHeader.h"
#include "results/frmAngiogram.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace results {

namespace {

using ui::place;

// This string has nine headings, but kWidths has thirteen entries for the thirteen columns
// SetupExamGrid sets, and the last three are zero wide.
const QString kLayout = QStringLiteral("<# |<Chargeslip No.   |<Item Code|<Description    |<Request No. |<Process Date     "
                                       "|<Processed By     |<Date Verified      |<Verified By");
constexpr int kWidths[] = {50, 1400, 800, 5000, 1000, 1600, 2000, 1500, 1500, 1500, 0, 0, 0};

} // namespace

frmResultInquiry::frmResultInquiry(shell::AppState &app, const QString &idNum, const QString &hospNo,
                                   const QString &pName, QWidget *parent)
    : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("frmResultInquiry"));
    setWindowTitle(QStringLiteral("Result Inquiry"));
    setFixedSize(ui::twips(13800), ui::twips(8400));

    // Lays out the header boxes that the constructor fills and openAngiogram copies from.
    buildPatientHeader(this, *this, 7440, 1560);

    mshFlexExams = new ui::FlexGrid(this);
    mshFlexExams->setObjectName(QStringLiteral("mshFlexExams"));
    place(mshFlexExams, 120, 1740, 13560, 5580);

    // The legend of the row colours.
    const std::pair<const char *, quint32> legend[] = {
        {"VERIFIED", kVerifiedColour}, {"DRAFT", kDraftColour}, {"NO RESULT", kNoResultColour}};
    // The legend boxes are 1400 wide and placed every 1500 from 120.
    int left = 120;
    for (const auto &[text, colour] : legend) {
        auto *l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QStringLiteral("lblLegend") + QString::fromLatin1(text).remove(QLatin1Char(' ')));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, ui::vbColor(colour));
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
        place(l, left, 7500, 1400, 360);
        left += 1500;
    }
    cmdSelect = ui::button(QStringLiteral("cmdSelect"), QStringLiteral("Select"), this, 10920, 7440, 1320, 450);
    cmdClose = ui::button(QStringLiteral("cmdClose"), QStringLiteral("Close"), this, 12360, 7440, 1320, 450);
    connect(cmdSelect, &QPushButton::clicked, this, &frmResultInquiry::cmdSelect_Click);
    // Close accepts the dialog, and a double click on the grid does the same as Select.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(mshFlexExams, &ui::FlexGrid::dblClick, this, &frmResultInquiry::cmdSelect_Click);

    // The boxes are filled before reload because LoadExams reads the admission number from
    // txtIDNum.
    txtHospNum->setText(hospNo);
    txtIDNum->setText(idNum);
    txtPName->setText(pName);
    reload();
}

// The empty layout: one heading row, one data row numbered 1, thirteen columns at kWidths, and the
// current cell at row 1, column 1.
void frmResultInquiry::SetupExamGrid()
{
    mshFlexExams->Clear();
    mshFlexExams->setFixedRows(1);
    mshFlexExams->setRows(2);
    mshFlexExams->setFormatString(kLayout);
    mshFlexExams->setCols(13);
    mshFlexExams->setTextMatrix(1, 0, QStringLiteral("1"));
    for (int c = 0; c < 13; ++c)
        mshFlexExams->setColWidth(c, kWidths[c]);
    mshFlexExams->setRowCol(1, 1);
}

void frmResultInquiry::LoadExams()
{
    db::RowSet rs = PatientExams(m_app, txtIDNum->text());
    const std::vector<QVariantList> rows = rs.readAll();
    // With no exams, the layout's single row numbered 1 stays.
    if (rows.empty())
        return;
    mshFlexExams->fill(rows, 1);
    // Column 0 is renumbered 1, 2, 3 and so on after the fill.
    for (int r = 1; r < mshFlexExams->Rows(); ++r)
        mshFlexExams->setTextMatrix(r, 0, QString::number(r));
    ui::widenColumnsToValues(mshFlexExams);
}

void frmResultInquiry::ColourExamRows()
{
    // Every data row is coloured from its verified date and result marker cells, including the
    // blank row of an empty list.
    for (int r = 1; r < mshFlexExams->Rows(); ++r) {
        const QColor back = ui::vbColor(ExamRowColour(mshFlexExams->TextMatrix(r, ExamDateVerified),
                                                      mshFlexExams->TextMatrix(r, ExamResultMarker)));
        mshFlexExams->setRowColors(r, QColor(), back, 0);
    }
}

void frmResultInquiry::reload()
{
    SetupExamGrid();
    ui::guardAction(m_app.ui(), [this] { LoadExams(); });
    ColourExamRows();
}

void frmResultInquiry::openAngiogram(int row)
{
    // Header values come from this window's boxes and exam values from the chosen row. The birth
    // and process dates go through shownDate, while the admission date is passed as shown.
    auto cell = [&](int col) { return mshFlexExams->TextMatrix(row, col); };
    ui::guardAction(m_app.ui(), [&] {
        frmAngiogram result(m_app, this);
        result.txtHospNum->setText(txtHospNum->text());
        result.txtIDNum->setText(txtIDNum->text());
        result.txtRequestNum->setText(cell(ExamRequestNum));
        result.txtTransDate->setText(shownDate(cell(ExamProcessDate)));
        result.txtPName->setText(txtPName->text());
        result.txtBdate->setText(shownDate(txtBdate->text()));
        result.txtAge->setText(txtAge->text());
        result.txtSex->setText(txtSex->text());
        result.txtCivilStatus->setText(txtCivilStatus->text());
        result.txtAdmDate->setText(txtAdmDate->text());
        result.txtRoom->setText(txtRoom->text());
        result.txtProcedure->setText(cell(ExamDescription));
        result.txtDoctorID->setText(cell(ExamDoctorID));
        result.txtDoctor->setText(cell(ExamDoctorName));
        result.setExamID(cell(ExamItemID));
        result.txtRefNo->setText(cell(ExamRefNum));
        m_app.ui().exec(result);
    });
}

void frmResultInquiry::cmdSelect_Click()
{
    // With no data row chosen nothing opens, but the list is still read again below.
    const int row = mshFlexExams->Row();
    if (row >= 1) {
        // NotFormatted only informs the user, and Nothing does nothing.
        switch (SelectExam(mshFlexExams->TextMatrix(row, ExamRequestNum), mshFlexExams->TextMatrix(row, ExamFormat))) {
        case ExamSelect::NotFormatted:
            m_app.ui().info(QStringLiteral("Exam is not yet formatted."), QStringLiteral("Notification"));
            break;
        case ExamSelect::Angiogram:
            openAngiogram(row);
            break;
        case ExamSelect::Nothing:
            break;
        }
    }
    // Read again: a saved, verified or deleted result shows its colour at once.
    reload();
}

void frmResultInquiry::keyPressEvent(QKeyEvent *event)
{
    // Esc is Select, not Close.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdSelect_Click();
        return;
    }
    // Other keys, and Esc with modifiers held, get QDialog's handling.
    QDialog::keyPressEvent(event);
}

} // namespace results
