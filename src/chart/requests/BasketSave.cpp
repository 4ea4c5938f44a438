#include "chart/requests/BasketSave.h"

#include "chart/frame/frmFinal.h"
#include "chart/requests/OrderBasket.h"
#include "chart/requests/RequestHooks.h"
#include "chart/requests/RequestSend.h"
#include "chart/requests/RequestTab.h"
#include "chart/requests/frmReprintLabForm.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "shell/WindowPatient.h"
#include "shell/frmRequestingDoctor.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"

#include <QLineEdit>
#include <QPushButton>

namespace chart {

namespace {

// A failed send: "Error While Saving Request  " and the reason, under the program's title.
ui::FailureNotice sendFailure()
{
    ui::FailureNotice notice;
    notice.icon = ui::Icon::None;
    notice.title.clear();
    notice.text = [](const QString &reason) { return QStringLiteral("Error While Saving Request  ") + reason; };
    return notice;
}

// The requests are committed by then: the form failed, not the send.
ui::FailureNotice formFailure()
{
    return ui::committedFailure(
        QStringLiteral("The request(s) were sent, but the laboratory request form could not be produced."));
}

} // namespace

BasketSave::BasketSave(frmFinal &chart, RequestTab &tab, shell::AppState &app)
    : QObject(&tab), m_chart(chart), m_tab(tab), m_app(app)
{
    connect(chart.cmdSave, &QPushButton::clicked, this, &BasketSave::cmdSave_Click);
    connect(chart.cmdDelete, &QPushButton::clicked, this, &BasketSave::cmdDelete_Click);
    // The chart's exit sends unsent rows through the same Save.
    chart.cmdSave_Click = [this](frmFinal &) { cmdSave_Click(); };
}

void BasketSave::cmdDelete_Click() { m_tab.mshflexOrders_DblClick(); }

void BasketSave::cmdSave_Click()
{
    if (BasketIsEmpty(*m_chart.mshflexOrders)) {
        m_app.ui().message(QStringLiteral("No data to be saved!"), ui::Buttons::OK, ui::Icon::None,
                           QStringLiteral("Notification"));
        return;
    }

    std::optional<RoomMove> moved;
    // A room check that cannot be read keeps the basket as it is: nothing was asked yet.
    if (!ui::guardAction(m_app.ui(), chartFailure(), [&] {
            moved = CheckPatientRoom(m_app.db(), m_chart.txtId->text(), m_chart.txtPno->text(), m_chart.txtRoom->text());
        }))
        return;
    if (moved) {
        m_app.ui().message(RoomMoveText(*moved), ui::Buttons::OK, ui::Icon::None, QString());
        startOver(false);
        return;
    }

    for (;;) {
        if (shell::frmTransaction_UserValidation::Validate(m_app, 0, &m_chart)) {
            m_chart.cmdSave->setEnabled(false);
            shell::frmRequestingDoctor::Ask(m_app, &m_chart, m_chart.ChartAttendingDoctor());
            SaveRequests();
            break;
        }
        if (!m_app.ui().askYesNo(QStringLiteral("Entered request(s) will not be save! ") + QStringLiteral("\r\n") +
                                     QStringLiteral("Do you want to save and send the request(s)?"),
                                 QStringLiteral("Message"), ui::Icon::Information))
            break;
    }
    startOver(true);
}

void BasketSave::startOver(bool reloadStatus)
{
    // A supervisor's sign-in lets one send past the cash-basis condition, never a later one.
    m_app.SupervisorID.clear();
    if (reloadStatus)
        ui::guardAction(m_app.ui(), chartFailure(), [this] { m_chart.Get_RequestStatus(); });
    m_app.hooks().call(hooks::UnloadSavedCheckLists, m_chart);
    m_tab.Form_Initialize();
    m_chart.cmdSave->setEnabled(true);
}

bool BasketSave::SaveRequests()
{
    m_app.LabRequestNum.clear();
    m_app.ReferenceNum.clear();
    SendResult sent;
    PatientCodes codes;
    const bool ok = ui::guardAction(m_app.ui(), sendFailure(), [&] {
        SendHeader h;
        h.hospNum = m_chart.txtPno->text();
        h.idNum = m_chart.txtId->text();
        // The chart's own patient, whatever patient type another window selected since.
        h.patientType = shell::PatientTypeOf(h.idNum);
        h.approver = m_app.ValidatedUserID;
        h.doctorCode = m_app.RequestingDoctorCode;
        h.doctorName = m_app.RequestingDoctorName;
        // The chart patient's own codes, whichever patient another chart has loaded since.
        codes = ReadPatientCodes(m_app.db(), h.idNum);
        h.transplantID = codes.transplantID;
        h.dialysisID = codes.dialysisID;
        h.station = m_app.DepartmentCode;
        h.supervisorID = m_app.SupervisorID;
        h.validationRemarks = m_app.ValidationRemarks;
        h.serverTime = m_app.GetServerDate();
        h.charging = {m_app.IsLBDirectCharging, m_app.IsXRDirectCharging, m_app.IsUSDirectCharging,
                      m_app.IsCTDirectCharging, m_app.IsHSDirectCharging};
        sent = SendBasket(m_app.db(), h, BasketRows(*m_chart.mshflexOrders));
    });
    if (!ok)
        return false;
    m_app.LabRequestNum = sent.labRequestNum;
    m_app.ReferenceNum = sent.referenceNum;
    if (sent.laboratory)
        ui::guardAction(m_app.ui(), formFailure(), [this, &codes] { SaveLabRequestForm(codes); });
    return true;
}

void BasketSave::SaveLabRequestForm(const PatientCodes &codes)
{
    LabFormStaging staging;
    staging.idNum = m_chart.txtId->text();
    // The stat rows were staged under the approving user, who may not be the one logged in.
    staging.lookupUser = m_app.ValidatedUserID;
    staging.referenceNum = m_app.ReferenceNum;
    staging.employee = m_app.CurrentUser->EmployeeCode().trimmed();
    staging.account = m_chart.ChartAccountNumber();
    staging.doctorCode = m_app.RequestingDoctorCode;
    staging.serverTime = m_app.ServerDate;
    if (const std::optional<LabFormLast> last = StageLabRequestForm(m_app.db(), staging))
        PrintLabRequestForm(codes, last->stat, last->section);
}

void BasketSave::PrintLabRequestForm(const PatientCodes &codes, const QString &stat, const QString &section)
{
    LabFormPatient p;
    // The codes the requests were sent with.
    p.transplantText = TransplantText(codes.transplantID, QString());
    p.dialysisText = DialysisText(codes.dialysisID, QString());
    p.referenceNum = m_app.ReferenceNum;
    p.doctorName = m_app.RequestingDoctorName;
    p.employee = m_app.CurrentUser->EmployeeCode();
    PrintChartLabForm(m_app, m_chart, p, LabFormLast{stat, section},
                      LabSlipPrint{QStringLiteral("LabRequestForm.RPT"), QStringLiteral("LABORATORY REQUEST FORM"), false});
}

} // namespace chart
