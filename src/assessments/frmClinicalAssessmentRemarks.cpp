#include "assessments/frmClinicalAssessmentRemarks.h"

#include "assessments/AssessmentForm.h"
#include "assessments/ClinicalRemarks.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "ui/ActionGuard.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace assessments {

namespace {

using ui::place;

constexpr int kRemarksLength = 100;
const QString kLaboratory = QStringLiteral("LB");

} // namespace

frmClinicalAssessmentRemarks::frmClinicalAssessmentRemarks(shell::AppState &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_app(app)
{
    setObjectName(QStringLiteral("frmClinicalAssessmentRemarks"));
    setWindowTitle(QStringLiteral("Entry for Clinical Assessment Remarks and Lab Specimen"));
    setFont(ui::arial(9.75));
    setFixedSize(ui::twips(5640), ui::twips(3255));

    // The remarks box comes first in the tab order: the focus starts there.
    lblSpecimen[2] = ui::caption(QStringLiteral("Remarks"), this, 120, 600, 1200);
    lblSpecimen[2]->setObjectName(QStringLiteral("lblSpecimen(2)"));
    txtRemarks = new QPlainTextEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setFont(ui::arial(9));
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRemarks->setTabChangesFocus(true);
    QPalette cyan = txtRemarks->palette();
    cyan.setColor(QPalette::Base, ui::vbColor(0x00FFFFC0));
    txtRemarks->setPalette(cyan);
    place(txtRemarks, 120, 870, 5370, 1590);
    ui::KeyRules::limitLength(txtRemarks, kRemarksLength);

    fraSpecimen = new QFrame(this);
    fraSpecimen->setObjectName(QStringLiteral("fraSpecimen"));
    place(fraSpecimen, 120, 120, 5370, 375);
    lblSpecimen[0] = ui::caption(QStringLiteral("Specimen"), fraSpecimen, 0, 60, 900);
    lblSpecimen[0]->setObjectName(QStringLiteral("lblSpecimen(0)"));
    lblSpecimen[1] = new QLabel(fraSpecimen);
    lblSpecimen[1]->setObjectName(QStringLiteral("lblSpecimen(1)"));
    lblSpecimen[1]->setFrameShape(QFrame::Box);
    lblSpecimen[1]->setAutoFillBackground(true);
    QPalette white = lblSpecimen[1]->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblSpecimen[1]->setPalette(white);
    place(lblSpecimen[1], 960, 15, 3840, 330);
    cmdSpecimen = ui::button(QStringLiteral("cmdSpecimen"), QStringLiteral("..."), fraSpecimen, 4860, 15, 510, 330);
    ui::setBold(cmdSpecimen);

    cmdOption = ui::button(QStringLiteral("cmdOption"), QStringLiteral("&Ok"), this, 4290, 2580, 1200, 405);

    // The specimen list: a blue panel over the right-hand part, shown while a choice is open.
    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette blue = Picture1->palette();
    blue.setColor(QPalette::Window, ui::vbColor(0x00FF0000));
    Picture1->setPalette(blue);
    place(Picture1, 2160, 60, 3390, 2400);
    lblHeading = new QLabel(QStringLiteral("Click on the list to Select a Specimen"), Picture1);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setAlignment(Qt::AlignCenter);
    QPalette yellow = lblHeading->palette();
    yellow.setColor(QPalette::WindowText, ui::vbColor(0x0000FFFF));
    lblHeading->setPalette(yellow);
    place(lblHeading, 60, 60, 3270, 255);
    mshflexSpecimen = new ui::FlexGrid(Picture1);
    mshflexSpecimen->setObjectName(QStringLiteral("mshflexSpecimen"));
    place(mshflexSpecimen, 60, 360, 3270, 1980);
    Picture1->hide();

    connect(cmdOption, &QPushButton::clicked, this, &frmClinicalAssessmentRemarks::cmdOption_Click);
    connect(cmdSpecimen, &QPushButton::clicked, this, [this] { guarded([this] { FillSpecimenList(); }); });
    connect(mshflexSpecimen, &ui::FlexGrid::click, this, &frmClinicalAssessmentRemarks::mshflexSpecimen_Click);
}

void frmClinicalAssessmentRemarks::guarded(const std::function<void()> &action)
{
    ui::guardAction(m_app.ui(), assessmentFailure(), action);
}

bool frmClinicalAssessmentRemarks::isLaboratory() const { return DeptID == kLaboratory; }

void frmClinicalAssessmentRemarks::Form_Load()
{
    m_specimenCode.clear();
    m_app.AssessmentRemarks.clear();
    m_app.AssessmentSpecimenID.clear();
    lblSpecimen[1]->setEnabled(true);
    cmdSpecimen->setEnabled(true);
    resetSpecimenGrid();
    fraSpecimen->setEnabled(isLaboratory());
    if (!isLaboratory())
        return;
    lblSpecimen[1]->setText(shell::GetLabExamSpecimen(m_app, ExamID.trimmed(), m_specimenCode));
    m_app.AssessmentSpecimenID = m_specimenCode;
    FillSpecimenList();
}

void frmClinicalAssessmentRemarks::resetSpecimenGrid()
{
    mshflexSpecimen->Clear();
    mshflexSpecimen->setRows(2);
    mshflexSpecimen->setCols(3);
    mshflexSpecimen->setColWidth(0, 0);
    mshflexSpecimen->setColWidth(1, 0);
    mshflexSpecimen->setColWidth(2, 3000);
    mshflexSpecimen->setTextMatrix(0, 2, QStringLiteral("List of Specimens"));
}

void frmClinicalAssessmentRemarks::FillSpecimenList()
{
    resetSpecimenGrid();
    if (!m_app.SpecimenMultiple) {
        Picture1->hide();
        return;
    }
    const std::vector<QVariantList> rows = shell::LabExamSpecimens(m_app, ExamID.trimmed());
    if (!rows.empty())
        mshflexSpecimen->fill(rows, 1);
    ui::widenColumnsToValues(mshflexSpecimen);
    Picture1->show();
    Picture1->raise();
}

void frmClinicalAssessmentRemarks::mshflexSpecimen_Click()
{
    const int row = mshflexSpecimen->Row();
    if (row < mshflexSpecimen->FixedRows() || mshflexSpecimen->TextMatrix(row, 1).isEmpty())
        return;
    m_app.AssessmentSpecimenID = mshflexSpecimen->TextMatrix(row, 1);
    lblSpecimen[1]->setText(mshflexSpecimen->TextMatrix(row, 2));
    Picture1->hide();
}

void frmClinicalAssessmentRemarks::cmdOption_Click()
{
    if (isLaboratory() && (m_app.AssessmentSpecimenID.isEmpty() || lblSpecimen[1]->text().isEmpty())) {
        m_app.ui().message(QStringLiteral("Please Select Specimen!"), ui::Buttons::OK, ui::Icon::Exclamation,
                           QStringLiteral("Notification"));
        guarded([this] { FillSpecimenList(); });
        return;
    }
    // The box holds a line break as a line feed; the remarks count it as carriage return and
    // line feed, as they have always been stored.
    const QString typed = txtRemarks->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!typed.trimmed().isEmpty())
        m_app.AssessmentRemarks = acceptedRemarks(typed);
    ExamID.clear();
    DeptID.clear();
    accept();
}

void frmClinicalAssessmentRemarks::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Each activation offers a laboratory examination's list again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isLaboratory())
        m_listRead.run(m_app.ui(), [this] { FillSpecimenList(); });
}

void frmClinicalAssessmentRemarks::mousePressEvent(QMouseEvent *event)
{
    // A click on the dialog itself closes the list; a pick made stays.
    Picture1->hide();
    QDialog::mousePressEvent(event);
}

} // namespace assessments
