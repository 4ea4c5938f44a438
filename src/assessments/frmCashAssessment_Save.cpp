// The cash assessment window's save, its list of assessment lines with revoke and reprint, and
// the road to the cash credit memo. The reads and writes are AssessmentSave's, AssessmentList's
// and CashCreditMemo's; the window asks, shows and sets itself up again.

#include "assessments/frmCashAssessment.h"

#include "assessments/AssessmentApproval.h"
#include "assessments/AssessmentList.h"
#include "assessments/AssessmentPackages.h"
#include "assessments/AssessmentSave.h"
#include "assessments/frmCashCM.h"
#include "charging/PackageItems.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "db/Counter.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "shell/frmRequestingDoctor.h"
#include "ui/EntryGrid.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/Ui.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace assessments {

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");
const QString kSlip = QStringLiteral("Assessment_Slip_BlankForm.rpt");

// Save stays disabled while the rows are posted and comes back however the save ends.
struct SaveButtonOff {
    explicit SaveButtonOff(QPushButton *b) : button(b) { button->setEnabled(false); }
    ~SaveButtonOff() { button->setEnabled(true); }
    QPushButton *button;
};

} // namespace

void frmCashAssessment::SaveAssessment()
{
    ui::Ui &ui = m_app.ui();
    ui::EntryGrid &grid = *mshflexEntry;
    std::vector<AssessmentLine> lines;
    for (int r = 1; r < grid.Rows(); ++r) {
        auto cell = [&grid, r](int c) { return grid.TextMatrix(r, c); };
        lines.push_back({cell(1), cell(2), cell(4), cell(6), cell(11), cell(12), cell(13), cell(14), grid.CompleteRow(r)});
    }
    // No complete row: nothing to number or print; the rows stay for the user to finish.
    if (!HasCompleteLine(lines)) {
        ui.warning(QStringLiteral("Can't save a blank charge! Please enter a charge first."), kNotification);
        grid.setFocus();
        return;
    }
    if (ui.message(QStringLiteral("Please verify that the item(s) entered are true and correct. Especially the "
                                  "Department Code and the Item Code of the Procedure/Item.") +
                       QStringLiteral("\n\r") + QStringLiteral("Do you want to proceed in saving these charge(s)?"),
                   ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Important Message")) != ui::Answer::Yes)
        return;
    const std::optional<shell::Approval> approval =
        ApproveRepeatedly(m_app, this, 0,
                          QStringLiteral("Selected charge(s) will not be saved! ") + QStringLiteral("\r\n") +
                              QStringLiteral("Are you sure you want to save these Charge(s)?"),
                          kNotification);
    if (!approval)
        return;

    AssessmentEntry entry;
    entry.serverDate = m_app.GetServerDate();
    // Only an "OR" row names a requesting doctor; without one no earlier prompt's doctor is sent.
    if (HasOperatingRoomLine(lines)) {
        const shell::RequestingDoctor doctor = shell::frmRequestingDoctor::Ask(m_app, this);
        entry.doctorCode = doctor.code;
        entry.doctorName = doctor.name;
    }
    entry.hospNum = txtPno->text();
    entry.idNum = txtId->text();
    entry.patient = txtPatient->text();
    entry.userId = approval->userId;
    entry.employeeId = m_app.CurrentUser ? m_app.CurrentUser->EmployeeCode() : QString();
    entry.lines = std::move(lines);
    // Only the packages still on the assessment: their codes are the rows' item codes.
    QStringList onAssessment;
    for (int r = 1; r < grid.Rows(); ++r)
        onAssessment << grid.TextMatrix(r, 2);
    entry.packageItems = RowsOfPackages(packageItems(), onAssessment);

    QString number;
    {
        const SaveButtonOff off(Command1[0]);
        try {
            number = assessments::SaveAssessment(m_app, entry);
        } catch (const db::CounterMissing &) {
            ui.info(QStringLiteral("No assessment sequence number set for Station ") + m_app.DepartmentCode.trimmed() +
                        QStringLiteral("."),
                    kNotification);
            return;
        }
        grid.Clear();
        charging::setUpPackageItemsGrid(*mshflexPackageItems);
        Form_Load();
        clearRows();
    }
    if (m_app.IsPrintChargeSlip) {
        FillAssessmentPrint(m_app, number);
        const SlipHeader header{entry.patient, entry.hospNum, txtAge->text(), txtSex->text(), txtRoom->text(),
                                entry.idNum, txtDoctor2->text()};
        shell::OpenReport(m_app, shell::ReportPath(kSlip),
                          AssessmentSlipValues(m_app, header, number,
                                               entry.serverDate.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP")),
                                               approval->userId, approval->userName, QStringLiteral("ORIGINAL COPY")));
        shell::ShowReport(m_app, false, QStringLiteral("Print Assessment Slip"), false, false);
        // The viewer holds the slip's rows now; the buffer keeps no slip that has been shown.
        DeleteAssessmentPrint(m_app, number);
    }
    Get_Assessments();
}

void frmCashAssessment::Get_Assessments()
{
    ui::FlexGrid &list = *mshflexList;
    list.setRedraw(false);
    struct Redraw {
        ui::FlexGrid &list;
        ~Redraw() { list.setRedraw(true); }
    } redraw{list};
    list.Clear();
    list.setRows(2);
    list.setCols(kAssessmentListCols);
    const int widths[kAssessmentListCols] = {1, 1000, 2500, 1000, 1000, m_app.IsShowAmount ? 3000 : 0,
                                             1000, 1000, 2500, 1000, 1000, 1000};
    for (int c = 0; c < kAssessmentListCols; ++c)
        list.setColWidth(c, widths[c]);
    db::RowSet lines = AssessmentLines(m_app, txtId->text());
    list.bind(lines);
    if (list.Rows() <= list.FixedRows() || list.TextMatrix(1, ListKey).isEmpty()) {
        list.setRows(2);
        txtMessage->show();
        txtMessage->raise();
        list.setEnabled(false);
        return;
    }
    ui::widenColumnsToValues(&list); // no name, number or date is cut
    txtMessage->hide();
    list.setEnabled(true);
    cmdOption[1]->show();
    for (int r = list.FixedRows(); r < list.Rows(); ++r)
        if (IsRevokedStatus(list.TextMatrix(r, ListStatus)))
            list.setRowColors(r, QColor(255, 0, 0));
    list.setRowCol(list.Rows() - 1, 1);
}

QString frmCashAssessment::currentStatus() const
{
    return mshflexList->TextMatrix(mshflexList->Row(), ListStatus).trimmed();
}

void frmCashAssessment::mshflexList_Click()
{
    const bool taken = TakenByCashier(currentStatus());
    cmdCashCM->setVisible(taken);
    cmdCashCM->setEnabled(taken);
    cmdOption[1]->setVisible(!taken);
    cmdOption[1]->setEnabled(!taken);
    cmdOption[0]->setEnabled(m_app.IsPrintChargeSlip);
}

void frmCashAssessment::RevokeCurrentLine()
{
    ui::Ui &ui = m_app.ui();
    if (!mshflexList->isEnabled())
        return;
    const int row = mshflexList->Row();
    const QString refusal = RevokeRefusal(currentStatus());
    if (!refusal.isEmpty()) {
        ui.warning(refusal, kNotification);
        return;
    }
    if (ui.message(QStringLiteral("Are you sure you want to revoke ") + mshflexList->TextMatrix(row, ListItem) +
                       QStringLiteral("?"),
                   ui::Buttons::YesNo, ui::Icon::Question, kConfirmation) != ui::Answer::Yes)
        return;
    const std::optional<shell::Approval> approval =
        ApproveRepeatedly(m_app, this, 1,
                          QStringLiteral("Selected Assessment(s) will not be cancelled! ") + QStringLiteral("\r\n") +
                              QStringLiteral("Are you sure you want to revoke this assessment?"),
                          kConfirmation);
    if (!approval)
        return;
    // The reason of this approval when one was asked; never one an earlier sign-in left.
    const QString reason = m_app.IsAllowEntryOfReasonForCancellation ? approval->remarks : QString();
    if (!RevokeAssessmentLine(m_app, txtId->text(), mshflexList->TextMatrix(row, ListKey), approval->userId, reason)) {
        ui.info(NoRevokeRightText(), kNotification);
        return;
    }
    cmdOption[1]->setEnabled(false);
    Get_Assessments();
}

void frmCashAssessment::ReprintCurrentLine()
{
    ui::Ui &ui = m_app.ui();
    const int row = mshflexList->Row();
    const QString refusal = ReprintRefusal(currentStatus());
    if (!refusal.isEmpty()) {
        ui.warning(refusal, kNotification);
        return;
    }
    const std::optional<shell::Approval> approval =
        ApproveRepeatedly(m_app, this, 0,
                          QStringLiteral("Can't reprint this assessment! ") + QStringLiteral("\r\n") +
                              QStringLiteral("Are you sure you want to reprint this assessment?"),
                          kConfirmation);
    if (!approval || !m_app.IsPrintChargeSlip)
        return;
    const QString number = mshflexList->TextMatrix(row, ListNumber).trimmed();
    const QString when = mshflexList->TextMatrix(row, ListDate).trimmed();
    FillAssessmentPrint(m_app, number);
    const SlipHeader header{txtPatient->text(), txtPno->text(), txtAge->text(), txtSex->text(), txtRoom->text(),
                            txtId->text(), txtDoctor2->text()};
    shell::OpenReport(m_app, shell::ReportPath(kSlip),
                      AssessmentSlipValues(m_app, header, number, when, approval->userId, approval->userName,
                                           QStringLiteral("REPRINTED COPY")));
    shell::ShowReport(m_app, false, QStringLiteral("Reprint Assessment Slip"), false, false);
    DeleteAssessmentPrint(m_app, number);
}

void frmCashAssessment::OpenCashCreditMemo()
{
    frmCashCM memo(m_app, this);
    memo.setIDNum(txtId->text());
    memo.setPatient(txtPatient->text());
    memo.setORNumber(currentStatus());
    memo.LoadList();
    m_app.ui().exec(memo);
}

void frmCashAssessment::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The list is read again whenever the window becomes the active one.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !txtId->text().trimmed().isEmpty())
        guarded([this] { Get_Assessments(); });
}

} // namespace assessments
