/*
 * Builds and runs the remarks dialog for one requested examination. The constructor lays out the
 * controls in twips through place, wires the buttons and keys, and sets the dialog up from the
 * request and from the chart patient's codes, read by admission number. Ask runs the dialog
 * modally and returns answers only when Command1_Click ended it as accepted. The specimen list,
 * the physiatrist look-up and the morning pick-up write program-wide values on m_app, and
 * Command1_Click gathers those values into m_answers. Only Command1_Click sets m_leaving, just
 * before done(), and closeEvent ignores every close until then.
 */
#include "requests/frmRemarks.h"

#include "chart/frame/frmFinal.h"
#include "chart/requests/RequestSend.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "ui/ActionGuard.h"
#include "ui/DateBox.h"
#include "ui/DialogKeys.h"
#include "ui/FlexGrid.h"
#include "ui/KeyRules.h"
#include "ui/SampleLine.h"
#include "ui/Twips.h"
#include "ui/TypedEntry.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include "components/Dernival/clsCodeSearch.h"
#include "db/Database.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace requests {

namespace {

using ui::place;

// The typed-length limit shared by the remarks and reason boxes.
constexpr int kTextLength = 100;

// Both text boxes are 5370 by 500 twips. Tab moves the focus instead of inserting a tab character,
// and typed text is limited to kTextLength and upper-cased.
QPlainTextEdit *textBox(const QString &name, QWidget *parent, int left, int top)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setFont(ui::arial(9));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    place(box, left, top, 5370, 500);
    ui::KeyRules::limitLength(box, kTextLength);
    ui::KeyRules::upperCase(box);
    return box;
}

// Every guarded action in this dialog uses this notice: a critical icon, with the other fields
// left at their defaults.
ui::FailureNotice remarksFailure() { return {.icon = ui::Icon::Critical}; }

} // namespace

frmRemarks::frmRemarks(shell::AppState &app, const QString &chartIdNum, const chart::RemarksRequest &request,
                       QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_app(app),
      m_chartIdNum(chartIdNum)
{
    setObjectName(QStringLiteral("frmRemarks"));
    setWindowTitle(QStringLiteral("Remarks Entry"));
    setFont(ui::arial(9.75));
    setFixedSize(ui::twips(5610), ui::twips(4155));
    // ExamID and DeptID are copied here so that the handlers and showEvent can read them after
    // construction. Command1_Click clears both on its way out.
    ExamID = request.ExamID;
    DeptID = request.DeptID;

    ui::caption(QStringLiteral("Examination Type"), this, 120, 120, 2400);
    const char *options[] = {"Routine", "Stat"};
    for (int i = 0; i < 2; ++i) {
        Option1[size_t(i)] = new QRadioButton(QString::fromLatin1(options[i]), this);
        Option1[size_t(i)]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1[size_t(i)]->setFont(ui::arial(11.25));
        place(Option1[size_t(i)], 120 + i * 1560, 390, 1440, 330);
    }
    // Routine is the default. For a laboratory examination, both buttons are later handed to
    // SetStatOption.
    Option1[0]->setChecked(true);
    chkAMPickUp = new QCheckBox(QStringLiteral("In AM Pick UP"), this);
    chkAMPickUp->setObjectName(QStringLiteral("chkAMPickUp"));
    place(chkAMPickUp, 3720, 120, 1770, 300);

    // lblSpecimen[1] is the chosen-specimen label whose text Command1_Click checks for a
    // laboratory examination.
    const ui::SpecimenLine line = ui::buildSpecimenLine(this, 120, 780);
    fraSpecimen = line.frame;
    lblSpecimen[0] = line.caption;
    lblSpecimen[1] = line.chosen;
    cmdSpecimen = line.button;

    // The physiatrist frame, in the specimen line's place.
    fraPT = new QFrame(this);
    fraPT->setObjectName(QStringLiteral("fraPT"));
    place(fraPT, 120, 780, 5370, 1110);
    ui::caption(QStringLiteral("Physiatrist"), fraPT, 0, 45, 1000);
    txtPhysiatrist = ui::lockedBox(QStringLiteral("txtPhysiatrist"), fraPT, 1080, 0, 3720, 330);
    cmdPhysiatrist = ui::button(QStringLiteral("cmdPhysiatrist"), QString(), fraPT, 4860, 0, 510, 330);
    cmdPhysiatrist->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdPhysiatrist->setToolTip(QStringLiteral("Physiatrist"));
    // Going to the pick list is not leaving the box.
    cmdPhysiatrist->setFocusPolicy(Qt::NoFocus);
    const char *dates[] = {"Date/Time Reffered", "Date/Time Ordered"};
    for (int i = 0; i < 2; ++i) {
        ui::caption(QString::fromLatin1(dates[i]), fraPT, 0, 435 + i * 390, 1800);
        auto *picker = new QDateTimeEdit(fraPT);
        picker->setObjectName(i == 0 ? QStringLiteral("dtpReffered") : QStringLiteral("dtpOrdered"));
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        // The two pickers sit 390 twips apart, referred above ordered.
        place(picker, 1860, 390 + i * 390, 1500, 330);
        (i == 0 ? dtpReffered : dtpOrdered) = picker;
    }
    ui::caption(QStringLiteral("Handedness"), fraPT, 3480, 435, 1800);
    const char *hands[] = {"Left", "Right"};
    for (int i = 0; i < 2; ++i) {
        optHanded[size_t(i)] = new QRadioButton(QString::fromLatin1(hands[i]), fraPT);
        optHanded[size_t(i)]->setObjectName(QStringLiteral("optHanded(%1)").arg(i));
        place(optHanded[size_t(i)], 3480 + i * 960, 780, 900, 330);
    }
    // The filter lets eventFilter catch Enter and loss of focus in the physiatrist box.
    txtPhysiatrist->installEventFilter(this);
    fraPT->hide();
    // The frame stays disabled until set-up knows the department. Command1_Click reads isEnabled
    // to decide whether to check the dates.
    fraPT->setEnabled(false);

    chkPortable = new QCheckBox(QStringLiteral("Use Portable Machine"), this);
    chkPortable->setObjectName(QStringLiteral("chkPortable"));
    place(chkPortable, 120, 1200, 3000, 300);
    // Only showEvent shows this box, and only for department XR.
    chkPortable->hide();

    ui::setBold(ui::caption(QStringLiteral("Remarks ( Excluding Additional Requests )"), this, 120, 1935, 5370));
    txtRemarks = textBox(QStringLiteral("txtRemarks"), this, 120, 2190);
    ui::setBold(ui::caption(QStringLiteral("Reason of Procedure ( Excluding Additional Requests )"), this, 120, 2745, 5370));
    txtReason = textBox(QStringLiteral("txtReason"), this, 120, 3000);
    Command1 = ui::button(QStringLiteral("Command1"), QStringLiteral("Enter"), this, 4290, 3600, 1200, 405);

    // The specimen list over the upper right part, shown while a choice is open.
    const ui::SpecimenPanel panel = ui::buildSpecimenPanel(this, 2160);
    Picture1 = panel.panel;
    lblHeading = panel.heading;
    mshflexSpecimen = panel.list;

    // Carriers that are never shown: the patient's transplant and dialysis texts from set-up
    // to Enter, and the laboratory examination of this use.
    cboTransplant = new QComboBox(this);
    cboTransplant->setObjectName(QStringLiteral("cboTransplant"));
    cboTransplant->setEditable(true);
    cboTransplant->addItems({QStringLiteral("Non-Transplant"), QStringLiteral("Transplant")});
    cboDialysis = new QComboBox(this);
    cboDialysis->setObjectName(QStringLiteral("cboDialysis"));
    cboDialysis->setEditable(true);
    cboDialysis->addItems({QStringLiteral("None"), QStringLiteral("Pre-Dialysis"), QStringLiteral("Post-Dialysis")});
    lblLBExamID = new QLabel(this);
    lblLBExamID->setObjectName(QStringLiteral("lblLBExamID"));
    // Hidden and disabled, they take no focus or typing; only code writes their text.
    for (QWidget *carrier : std::initializer_list<QWidget *>{cboTransplant, cboDialysis, lblLBExamID}) {
        carrier->hide();
        carrier->setEnabled(false);
    }

    ui::KeyRules::discardApostrophe(this);
    ui::dropControlCharacters(this);
    // The keys: typing starts in the remarks; Enter is Enter's command from every control but the
    // physiatrist box (its Enter looks the doctor up). The remarks and reason boxes show one line,
    // so Enter there makes no new line that would scroll the text out of sight.
    ui::enterLeavesBox(txtRemarks);
    ui::enterLeavesBox(txtReason);
    ui::setDialogKeys(this, Command1, txtRemarks);
    connect(Command1, &QPushButton::clicked, this, &frmRemarks::Command1_Click);
    // The list is filled inside guardAction, so an error raised while filling is shown with the
    // critical notice and does not leave the slot.
    connect(cmdSpecimen, &QPushButton::clicked, this,
            [this] { ui::guardAction(m_app.ui(), remarksFailure(), [this] { OpenSpecimenList(); }); });
    connect(mshflexSpecimen, &ui::FlexGrid::click, this, &frmRemarks::mshflexSpecimen_Click);
    connect(chkAMPickUp, &QCheckBox::clicked, this, &frmRemarks::chkAMPickUp_Click);
    connect(cmdPhysiatrist, &QPushButton::clicked, this, &frmRemarks::cmdPhysiatrist_Click);

    // Set-up.
    lblSpecimen[1]->setEnabled(true);
    cmdSpecimen->setEnabled(true);
    // Remarks left from an earlier request are cleared before this one begins.
    m_app.RequestRemarks.clear();
    resetSpecimenGrid();
    // The chart patient's own codes, whichever patient another chart has loaded since.
    m_codes = chart::ReadPatientCodes(m_app.db(), m_chartIdNum);
    // Each code is turned into the text its hidden box carries. Command1_Click maps the text back
    // to a code.
    cboDialysis->setEditText(chart::DialysisText(m_codes.dialysisID, QString()));
    cboTransplant->setEditText(chart::TransplantText(m_codes.transplantID, QString()));
    m_app.AMPickUp = false;
    if (DeptID == QLatin1String("LB")) {
        // chkAMPickUp_Click reads the examination from this label, not from ExamID.
        lblLBExamID->setText(ExamID);
        QString code;
        lblSpecimen[1]->setText(shell::GetLabExamSpecimen(m_app, ExamID.trimmed(), code));
        // The list is offered here and again in showEvent. When SpecimenMultiple is false,
        // OpenSpecimenList only hides the panel.
        OpenSpecimenList();
        shell::SetStatOption(m_app, ExamID.trimmed(), *Option1[0], *Option1[1]);
    } else {
        // No specimen is asked for another department: its row never carries the last
        // laboratory examination's.
        m_app.SpecimenCode = QStringLiteral("0");
    }
    // For PT, the physiatrist frame replaces the specimen line in both visibility and enablement,
    // since the two occupy the same place.
    const bool physicalTherapy = DeptID == QLatin1String("PT");
    fraPT->setVisible(physicalTherapy);
    fraPT->setEnabled(physicalTherapy);
    fraSpecimen->setVisible(!physicalTherapy);
    fraSpecimen->setEnabled(!physicalTherapy);
    if (physicalTherapy) {
        // Referred and ordered within the last three days of the server's date.
        const QDate today = m_app.ServerDate.isValid() ? m_app.ServerDate.date() : QDate::currentDate();
        for (QDateTimeEdit *picker : {dtpOrdered, dtpReffered}) {
            picker->setDateRange(today.addDays(-3), today);
            picker->setDate(today);
        }
    }
    // This runs last, so it overrides the enabling done at the start of set-up, even for a
    // laboratory examination.
    if (!request.specimenEnabled) {
        lblSpecimen[1]->setEnabled(false);
        cmdSpecimen->setEnabled(false);
    }
}

std::optional<chart::RemarksAnswers> frmRemarks::Ask(shell::AppState &app, chart::frmFinal &chart,
                                                     const chart::RemarksRequest &request, QString &physiatrist)
{
    // The chart's txtId text is the admission the codes are read from and later stored on.
    frmRemarks dialog(app, chart.txtId->text(), request, &chart);
    // This must come before exec so that picks made during this use land in the caller's string.
    dialog.keepPhysiatristIn(physiatrist);
    // Because reject does nothing, exec returns Rejected only when Command1_Click failed to store
    // the codes.
    if (app.ui().exec(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.answers();
}

void frmRemarks::resetSpecimenGrid() { ui::resetSpecimenList(*mshflexSpecimen); }

void frmRemarks::OpenSpecimenList()
{
    // The grid is always emptied first, so a single-specimen examination never keeps an earlier
    // list.
    resetSpecimenGrid();
    if (!m_app.SpecimenMultiple) {
        Picture1->hide();
        return;
    }
    // The list is filled from ExamID, so this only works before Command1_Click clears it.
    mshflexSpecimen->fill(shell::LabExamSpecimens(m_app, ExamID), 1);
    ui::showSpecimenPanel(Picture1, mshflexSpecimen);
}

void frmRemarks::mshflexSpecimen_Click()
{
    const auto picked = ui::pickedSpecimen(*mshflexSpecimen);
    // When pickedSpecimen yields nothing, the list stays open and nothing changes.
    if (!picked)
        return;
    // The code goes into the program-wide SpecimenCode, which Command1_Click checks and copies
    // into the answers.
    m_app.SpecimenCode = picked->first;
    lblSpecimen[1]->setText(picked->second);
    Picture1->hide();
}

void frmRemarks::chkAMPickUp_Click()
{
    // Ticking overwrites any typed remarks, forces Routine and disables Stat.
    if (chkAMPickUp->isChecked()) {
        txtRemarks->setPlainText(QStringLiteral("In AM PICK UP"));
        Option1[1]->setEnabled(false);
        Option1[0]->setChecked(true);
        m_app.AMPickUp = true;
        return;
    }
    // Unticking clears the whole remarks box, including anything typed after the pick-up text. It
    // then reapplies the stat rule from lblLBExamID, whose text set-up fills only for LB.
    txtRemarks->clear();
    Option1[1]->setEnabled(true);
    ui::guardAction(m_app.ui(), remarksFailure(),
                    [this] { shell::SetStatOption(m_app, lblLBExamID->text().trimmed(), *Option1[0], *Option1[1]); });
    m_app.AMPickUp = false;
}

namespace {

// "Last" + separator + "First", trimmed.
QString doctorName(const Dernival::CodeRecord &r, const QString &separator)
{
    // Example: LastName " DOE " and FirstName "JANE " with the separator ", " give "DOE, JANE".
    return r.LastName.trimmed() + separator + r.FirstName.trimmed();
}

} // namespace

void frmRemarks::cmdPhysiatrist_Click()
{
    ui::guardAction(m_app.ui(), remarksFailure(), [this] {
        // A missing component is raised as a database error, so guardAction shows it with the
        // critical notice.
        if (!m_app.CodeSearch)
            throw db::DbError(QStringLiteral("The code search component is not available."));
        // The search starts from the box's text. When it returns false, neither the kept code nor
        // the box changes.
        if (!m_app.CodeSearch->SearchListing(Dernival::clsCodeSearch::Doctor, txtPhysiatrist->text().trimmed()))
            return;
        const Dernival::CodeRecord &r = m_app.CodeSearch->DoctorRecord;
        *m_physiatrist = r.ResultCode;
        txtPhysiatrist->setText(doctorName(r, QStringLiteral(" ,")));
    });
}

bool frmRemarks::txtPhysiatrist_Validate()
{
    bool found = false;
    // ran is false when guardAction caught an error, and found is the search's answer. The look-up
    // is accepted only when both are true.
    const bool ran = ui::guardAction(m_app.ui(), remarksFailure(), [this, &found] {
        if (!m_app.CodeSearch)
            throw db::DbError(QStringLiteral("The code search component is not available."));
        found = m_app.CodeSearch->SearchListing(Dernival::clsCodeSearch::Doctor, m_physiatrist->trimmed());
    });
    // A failed look-up and a refused code both set the flag. While it is set, Command1_Click
    // ignores a click made while the box holds the focus.
    m_physiatristRefused = !(ran && found);
    if (ran && found) {
        txtPhysiatrist->setText(doctorName(m_app.CodeSearch->DoctorRecord, QStringLiteral(", ")));
        return true;
    }
    // When the look-up itself failed, guardAction has already reported it, so no second message is
    // shown.
    if (ran)
        m_app.ui().message(QStringLiteral("Doctor code does not exist!"), ui::Buttons::OK, ui::Icon::Information,
                           QStringLiteral("Notification"));
    // Focus returns to the box, so the code must be corrected before moving on.
    txtPhysiatrist->setFocus();
    return false;
}

bool frmRemarks::eventFilter(QObject *watched, QEvent *event)
{
    // m_validating stops a look-up from starting another one while it is still running. m_leaving
    // stops look-ups once Enter has been accepted.
    if (watched == txtPhysiatrist && !m_validating && !m_leaving) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                m_validating = true;
                txtPhysiatrist_Validate();
                m_validating = false;
                // Enter is consumed here, so it does not also trigger the dialog's Enter command.
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the box for another control of the dialog looks the physiatrist up; the
            // pick list's button takes no focus, so going there is not leaving.
            const auto reason = static_cast<QFocusEvent *>(event)->reason();
            // Losing focus because the window was deactivated or a popup opened does not count as
            // leaving the box.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                m_validating = true;
                txtPhysiatrist_Validate();
                m_validating = false;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmRemarks::showEvent(QShowEvent *event)
{
    // This runs on every showing. The portable flag is reset, a laboratory examination's list is
    // offered again, and the portable box appears only for XR.
    QDialog::showEvent(event);
    m_app.PortableMachine = false;
    if (DeptID == QLatin1String("LB"))
        ui::guardAction(m_app.ui(), remarksFailure(), [this] { OpenSpecimenList(); });
    chkPortable->setVisible(DeptID == QLatin1String("XR"));
}

void frmRemarks::closeEvent(QCloseEvent *event)
{
    // Closes are ignored until Command1_Click sets m_leaving, so the window's close button cannot
    // end the dialog without answers.
    if (m_leaving)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void frmRemarks::mousePressEvent(QMouseEvent *event)
{
    // A click on the dialog's background closes the specimen list without a choice.
    Picture1->hide();
    QDialog::mousePressEvent(event);
}

void frmRemarks::Command1_Click()
{
    // A click on Enter that left a physiatrist box the look-up refused does not count.
    if (m_physiatristRefused && txtPhysiatrist->hasFocus())
        return;
    const QStringList reasonDepartments = {QStringLiteral("MI"), QStringLiteral("CT"), QStringLiteral("US"),
                                           QStringLiteral("XR")};
    // The check only tests for an empty box, so a reason of nothing but spaces passes.
    if (m_app.ClientName == QLatin1String("ZVN") && reasonDepartments.contains(DeptID) &&
        txtReason->toPlainText().isEmpty()) {
        m_app.ui().message(QStringLiteral("Please Enter Reason Of Procedure"), ui::Buttons::OK, ui::Icon::Critical);
        txtReason->setFocus();
        return;
    }
    // A true result means one of the two typed dates was refused, and Enter stops.
    if (fraPT->isEnabled() && ui::refuseTypedDate(m_app.ui(),
                                                  {{dtpReffered, QStringLiteral("Date/Time Reffered")},
                                                   {dtpOrdered, QStringLiteral("Date/Time Ordered")}},
                                                  QStringLiteral("Message")))
        return;
    // This is set before the specimen check, so an Enter that stops there still leaves the
    // portable choice in the program-wide value.
    m_app.PortableMachine = chkPortable->isChecked();
    // An empty code or an empty shown text stops Enter and reopens the list. The check applies
    // only to LB; other departments were given "0" at set-up.
    if (DeptID == QLatin1String("LB") && (m_app.SpecimenCode.isEmpty() || lblSpecimen[1]->text().isEmpty())) {
        m_app.ui().message(QStringLiteral("Please Select Specimen!"), ui::Buttons::OK, ui::Icon::Exclamation,
                           QStringLiteral("Message"));
        ui::guardAction(m_app.ui(), remarksFailure(), [this] { OpenSpecimenList(); });
        return;
    }
    // Stat gives "Y" and Routine gives "N". The program-wide values are written before the codes
    // are stored, so they change even when storing fails.
    m_app.RequestStatFlag = Option1[1]->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    m_app.RequestRemarks = txtRemarks->toPlainText();
    m_app.RequestReason = txtReason->toPlainText();
    // The chart patient's codes as the set-up read them, changed by what the carriers say.
    chart::PatientCodes codes = m_codes;
    const QString transplant = cboTransplant->currentText().trimmed();
    // Example: "Transplant" gives transplantID "1". A text that matches none of the known texts
    // keeps the code set-up read.
    if (transplant == QLatin1String("Non-Transplant"))
        codes.transplantID = QStringLiteral("0");
    else if (transplant == QLatin1String("Transplant"))
        codes.transplantID = QStringLiteral("1");
    const QString dialysis = cboDialysis->currentText().trimmed();
    if (dialysis == QLatin1String("None"))
        codes.dialysisID = QStringLiteral("0");
    else if (dialysis == QLatin1String("Pre-Dialysis"))
        codes.dialysisID = QStringLiteral("1");
    else if (dialysis == QLatin1String("Post-Dialysis"))
        codes.dialysisID = QStringLiteral("2");
    // The patient's codes are stored on the chart's own admission; when that fails the dialog
    // closes without an answer, so the examination is not requested on codes that were not stored.
    const bool stored = ui::guardAction(m_app.ui(), remarksFailure(), [this, &codes] {
        shell::UpdatePatientOtherInfo(m_app, m_chartIdNum, codes.transplantID, codes.dialysisID);
    });
    m_app.AMPickUp = chkAMPickUp->isChecked();
    // Both are cleared only here, after every check that can stop Enter has passed.
    ExamID.clear();
    DeptID.clear();
    // The answers repeat the program-wide values and the resolved codes, in the order
    // RemarksAnswers declares its members.
    m_answers = {m_app.RequestStatFlag, m_app.RequestRemarks, m_app.RequestReason, m_app.SpecimenCode,
                 codes.transplantID,    codes.dialysisID,     m_app.AMPickUp,      m_app.PortableMachine};
    // This is set before done(), so closeEvent lets the close through and eventFilter skips the
    // physiatrist look-up on the focus loss that closing causes.
    m_leaving = true;
    done(stored ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace requests
