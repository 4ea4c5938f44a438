/*
 * Collects free remarks and, for a laboratory examination, a specimen, and hands both back through
 * the shared AppState fields AssessmentRemarks and AssessmentSpecimenID. The constructor builds
 * the widgets at fixed positions, and Form_Load empties both answers. For the laboratory it then
 * shows the examination's default specimen and calls FillSpecimenList. The list opens only while
 * m_app.SpecimenMultiple is set, and a click on a row replaces the chosen specimen.
 * cmdOption_Click checks the specimen, stores the remarks and closes the dialog. ExamID and DeptID
 * must be set before Form_Load.
 */
#include "assessments/frmClinicalAssessmentRemarks.h"

#include "assessments/AssessmentForm.h"
#include "assessments/ClinicalRemarks.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/KeyRules.h"
#include "ui/SampleLine.h"
#include "ui/Twips.h"
#include "ui/TypedEntry.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace assessments {

namespace {

using ui::place;

constexpr int kRemarksLength = 100;
// isLaboratory compares DeptID with this exactly, so the caller's code must match letter for
// letter.
const QString kLaboratory = QStringLiteral("LB");

} // namespace

frmClinicalAssessmentRemarks::frmClinicalAssessmentRemarks(shell::AppState &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_app(app)
{
    setObjectName(QStringLiteral("frmClinicalAssessmentRemarks"));
    setWindowTitle(QStringLiteral("Entry for Clinical Assessment Remarks and Lab Specimen"));
    setFont(ui::arial(9.75));
    // Wide enough for its title on the title bar (the bar's bold font, its icon and buttons).
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    // The 120-pixel allowance covers the icon and buttons. A title measuring 400 pixels gives 520,
    // and the width becomes the larger of that and the converted fixed width.
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 120;
    setFixedSize(std::max(ui::twips(5640), titleWidth), ui::twips(3255));

    // The remarks box comes first in the tab order: the focus starts there.
    lblSpecimen[2] = ui::caption(QStringLiteral("Remarks"), this, 120, 600, 1200);
    lblSpecimen[2]->setObjectName(QStringLiteral("lblSpecimen(2)"));
    txtRemarks = new QPlainTextEdit(this);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtRemarks->setFont(ui::arial(9));
    txtRemarks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Makes Tab leave the box instead of inserting a tab character.
    txtRemarks->setTabChangesFocus(true);
    QPalette cyan = txtRemarks->palette();
    cyan.setColor(QPalette::Base, ui::vbColor(0x00FFFFC0));
    txtRemarks->setPalette(cyan);
    place(txtRemarks, 120, 870, 5370, 1590);
    // Caps the remarks box at kRemarksLength characters as they are typed.
    ui::KeyRules::limitLength(txtRemarks, kRemarksLength);

    const ui::SpecimenLine line = ui::buildSpecimenLine(this, 120, 120);
    fraSpecimen = line.frame;
    lblSpecimen[0] = line.caption;
    lblSpecimen[1] = line.chosen;
    cmdSpecimen = line.button;

    cmdOption = ui::button(QStringLiteral("cmdOption"), QStringLiteral("&Ok"), this, 4290, 2580, 1200, 405);

    // The specimen list over the right-hand part, shown while a choice is open.
    const ui::SpecimenPanel panel = ui::buildSpecimenPanel(this, 2400);
    Picture1 = panel.panel;
    lblHeading = panel.heading;
    mshflexSpecimen = panel.list;

    connect(cmdOption, &QPushButton::clicked, this, &frmClinicalAssessmentRemarks::cmdOption_Click);
    // Look-up errors from the list read go through guarded, so they do not escape the button's
    // slot.
    connect(cmdSpecimen, &QPushButton::clicked, this, [this] { guarded([this] { FillSpecimenList(); }); });
    connect(mshflexSpecimen, &ui::FlexGrid::click, this, &frmClinicalAssessmentRemarks::mshflexSpecimen_Click);
    ui::dropControlCharacters(this);
}

void frmClinicalAssessmentRemarks::guarded(const std::function<void()> &action)
{
    // Any failure in action is reported through the program's Ui, using assessmentFailure().
    ui::guardAction(m_app.ui(), assessmentFailure(), action);
}

bool frmClinicalAssessmentRemarks::isLaboratory() const { return DeptID == kLaboratory; }

void frmClinicalAssessmentRemarks::Form_Load()
{
    // Both answers are emptied first, so a previous run's choice never carries over when the
    // dialog is reused.
    m_specimenCode.clear();
    m_app.AssessmentRemarks.clear();
    m_app.AssessmentSpecimenID.clear();
    lblSpecimen[1]->setEnabled(true);
    cmdSpecimen->setEnabled(true);
    resetSpecimenGrid();
    // For any other department the specimen line stays disabled and nothing is read.
    fraSpecimen->setEnabled(isLaboratory());
    if (!isLaboratory())
        return;
    // The text returned by the look-up becomes the label, and m_specimenCode becomes the answer.
    // An examination with a single specimen therefore needs no pick.
    lblSpecimen[1]->setText(shell::GetLabExamSpecimen(m_app, ExamID.trimmed(), m_specimenCode));
    m_app.AssessmentSpecimenID = m_specimenCode;
    FillSpecimenList();
}

void frmClinicalAssessmentRemarks::resetSpecimenGrid() { ui::resetSpecimenList(*mshflexSpecimen); }

void frmClinicalAssessmentRemarks::FillSpecimenList()
{
    // The grid is reset on every call, so rows from an earlier read never remain.
    resetSpecimenGrid();
    if (!m_app.SpecimenMultiple) {
        Picture1->hide();
        return;
    }
    const std::vector<QVariantList> rows = shell::LabExamSpecimens(m_app, ExamID.trimmed());
    // An empty result leaves the grid reset, but the panel is still shown.
    if (!rows.empty())
        mshflexSpecimen->fill(rows, 1);
    ui::showSpecimenPanel(Picture1, mshflexSpecimen);
}

void frmClinicalAssessmentRemarks::mshflexSpecimen_Click()
{
    const auto picked = ui::pickedSpecimen(*mshflexSpecimen);
    // A click that yields no specimen is ignored, and the list stays open.
    if (!picked)
        return;
    m_app.AssessmentSpecimenID = picked->first;
    lblSpecimen[1]->setText(picked->second);
    Picture1->hide();
}

void frmClinicalAssessmentRemarks::cmdOption_Click()
{
    // Both the code and its label must be non-empty. Otherwise the dialog stays open and the list
    // is offered again.
    if (isLaboratory() && (m_app.AssessmentSpecimenID.isEmpty() || lblSpecimen[1]->text().isEmpty())) {
        m_app.ui().message(QStringLiteral("Please Select Specimen!"), ui::Buttons::OK, ui::Icon::Exclamation,
                           QStringLiteral("Notification"));
        guarded([this] { FillSpecimenList(); });
        return;
    }
    // The box holds a line break as a line feed; the remarks count it as carriage return and
    // line feed, as they have always been stored.
    const QString typed = txtRemarks->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // Whitespace-only remarks leave AssessmentRemarks empty, as Form_Load set it.
    if (!typed.trimmed().isEmpty())
        m_app.AssessmentRemarks = acceptedRemarks(typed);
    // Clearing the codes makes isLaboratory false, so later activations no longer refill the list,
    // and any reuse must set both codes again.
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
