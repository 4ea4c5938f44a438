/*
 * Builds the chart patient's discharge-order dialog: order, bill-up-to and operation pickers, a
 * with-operation choice, four free-text boxes, revoke, send and cancel buttons, and a status bar
 * showing the user, the billing date and the notice date. Form_Load reads the patient's admission
 * date, then either fills the form from the order on file, enabling commands by its record status,
 * or, when there is none, puts the server date into every picker. Sending and revoking both need a
 * user approval, write inside guardAction, and close the dialog when they succeed. A one-second
 * timer closes the dialog once the stored notice status reads "Y".
 */
#include "chart/discharge/frmHBPS.h"

#include "chart/discharge/DischargeDialogs.h"
#include "chart/discharge/DischargeRecords.h"
#include "chart/frame/frmFinal.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/WindowPatient.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"
#include "ui/DateBox.h"
#include "ui/Formats.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimeEdit>
#include <QTimer>

#include <type_traits>

namespace chart {

namespace {

using ui::place;

// The caption of this dialog's confirmations and refusals.
const QString kNotification = QStringLiteral("Notification!");

// A picker of a frame's rows (0, 1, 2), captioned at its left.
template <class Picker>
Picker *picker(const char *name, const char *text, QWidget *frame, int row)
{
    // Rows start at 300 twips and are 360 apart, so row 0 sits at 300, row 1 at 660 and row 2 at
    // 1020; the caption sits 30 lower to line up with the picker's text.
    const int top = 300 + row * 360;
    ui::caption(QString::fromLatin1(text), frame, 180, top + 30, 1500);
    auto *p = new Picker(frame);
    p->setObjectName(QString::fromLatin1(name));
    // Chosen at compile time: a QDateEdit gets a month/day/year format and a calendar popup, and
    // any other picker a 12-hour time with seconds.
    if constexpr (std::is_same_v<Picker, QDateEdit>) {
        p->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        p->setCalendarPopup(true);
    } else {
        p->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    }
    place(p, 1800, top, 2340, 315);
    return p;
}

QPlainTextEdit *textBox(const char *name, QWidget *parent)
{
    auto *t = new QPlainTextEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    // Tab moves the focus on instead of typing a tab into the text.
    t->setTabChangesFocus(true);
    return t;
}

QGroupBox *frame(const char *caption, QWidget *parent, int left, int top, int width, int height)
{
    auto *g = new QGroupBox(QString::fromLatin1(caption), parent);
    place(g, left, top, width, height);
    return g;
}

} // namespace

frmHBPS::frmHBPS(shell::AppState &app, frmFinal &chart, QWidget *parent) : QDialog(parent), m_app(app), m_chart(chart)
{
    setObjectName(QStringLiteral("frmHBPS"));
    setWindowTitle(QStringLiteral("Discharge Order"));
    // With only the title hint under CustomizeWindowHint, the window has no close button, so it
    // closes through Cancel or a finished action.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(ui::twips(9720), ui::twips(6060));

    QGroupBox *info = frame("Discharge Information", this, 120, 60, 4320, 1440);
    dtpOrder = picker<QDateEdit>("dtpOrder", "Ordered Date", info, 0);
    dtpOrderTime = picker<QTimeEdit>("dtpOrderTime", "Ordered Time ", info, 1);
    dtpBill = picker<QDateEdit>("dtpBill", "Bill Up To", info, 2);

    ui::caption(QStringLiteral("With Operation ?"), this, 300, 1650, 1500);
    const char *answers[] = {"Yes", "No"};
    for (int i = 0; i < 2; ++i) {
        optWithOperation[i] = new QRadioButton(QString::fromLatin1(answers[i]), this);
        optWithOperation[i]->setObjectName(QStringLiteral("optWithOperation(%1)").arg(i));
        place(optWithOperation[i], 1920 + i * 1080, 1620, 960, 300);
        connect(optWithOperation[i], &QRadioButton::clicked, this, [this, i] { optWithOperation_Click(i); });
    }
    // "No" starts checked, which matches the disabled procedure box.
    optWithOperation[1]->setChecked(true);

    QGroupBox *operation = frame("Operation Information", this, 120, 2040, 4320, 2580);
    dtpOperation = picker<QDateEdit>("dtpOperation", "Operation Date", operation, 0);
    dtpOperTime = picker<QTimeEdit>("dtpOperTime", "Operation Time", operation, 1);
    ui::caption(QStringLiteral("Operation Procedure "), operation, 180, 1050, 2500);
    txtOperation = textBox("txtOperation", operation);
    place(txtOperation, 180, 1320, 3960, 1140);
    txtOperation->setEnabled(false);

    QGroupBox *diagnosis = frame("Medical Diagnosis", this, 4560, 60, 5040, 1440);
    txtMedDiagnosis = textBox("txtMedDiagnosis", diagnosis);
    place(txtMedDiagnosis, 120, 270, 4800, 1050);
    QGroupBox *fees = frame("Medical Fees", this, 4560, 1560, 5040, 1680);
    ui::caption(QStringLiteral("Doctor' Name                                   Amount"), fees, 120, 270, 4800);
    txtMedicalFees = textBox("txtMedicalFees", fees);
    place(txtMedicalFees, 120, 540, 4800, 1020);
    QGroupBox *remarks = frame("Remarks", this, 4560, 3300, 5040, 1320);
    txtRemarks = textBox("txtRemarks", remarks);
    place(txtRemarks, 120, 270, 4800, 930);

    cmdRevoke = new QPushButton(QStringLiteral("Revoke Discharge Order"), this);
    cmdRevoke->setObjectName(QStringLiteral("cmdRevoke"));
    place(cmdRevoke, 120, 4800, 2400, 495);
    cmdRevoke->setEnabled(false);
    // The doubled ampersand shows one literal "&", since a single one would mark a keyboard
    // shortcut.
    const char *commands[] = {"Save As Preliminary Data", "Save && Send Final Discharge Notice to Billing", "Cancel"};
    const int lefts[] = {2640, 2640, 8160};
    const int widths[] = {5400, 5400, 1440};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(commands[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        place(Command1[i], lefts[i], 4800, widths[i], 495);
        Command1[i]->setAutoDefault(false);
    }
    cmdRevoke->setAutoDefault(false);
    // The preliminary save is kept but never offered.
    Command1[SavePreliminary]->hide();
    // LoadDischargeOrder may enable it again by record status, but the button stays hidden.
    Command1[SavePreliminary]->setEnabled(false);
    connect(Command1[SavePreliminary], &QPushButton::clicked, this, &frmHBPS::cmdSavePreliminary_Click);
    connect(Command1[SendFinal], &QPushButton::clicked, this, &frmHBPS::cmdSendFinal_Click);
    connect(Command1[CancelCommand], &QPushButton::clicked, this, &frmHBPS::reject);
    connect(cmdRevoke, &QPushButton::clicked, this, &frmHBPS::cmdRevoke_Click);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    place(StatusBar1, 0, 5640, 9720, 420);
    const char *design[] = {"USERID", "", "BILLING DATE", "", "NOTICE DATE", ""};
    // The value panels (user, billing date, notice date) share the spare width, while the caption
    // panels keep their natural size.
    const int stretch[] = {0, 1, 0, 2, 0, 2};
    for (int i = 0; i < 6; ++i) {
        panels[i] = new QLabel(QString::fromLatin1(design[i]), StatusBar1);
        panels[i]->setObjectName(QStringLiteral("StatusBar1Panel(%1)").arg(i + 1));
        panels[i]->setFrameShape(QFrame::Panel);
        panels[i]->setFrameShadow(QFrame::Sunken);
        StatusBar1->addWidget(panels[i], stretch[i]);
    }

    // It polls m_noticeStatus; Form_Load sets its interval and starts it.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &frmHBPS::Timer1_Timer);

    // Every change of a picker, and leaving it, applies its range.
    connect(dtpOrder, &QDateEdit::dateChanged, this, [this] { orderRange(); });
    connect(dtpOrder, &QDateEdit::editingFinished, this, [this] { orderRange(); });
    connect(dtpOperation, &QDateEdit::dateChanged, this, [this] { operationRange(); });
    connect(dtpOperation, &QDateEdit::editingFinished, this, [this] { operationRange(); });
    connect(dtpBill, &QDateEdit::dateChanged, this, [this] { billRange(); });
    connect(dtpBill, &QDateEdit::editingFinished, this, [this] { billRange(); });

    // The apostrophe is never typed; the four texts take what is typed upper-cased.
    ui::KeyRules::discardApostrophe(this);
    // Routes key presses in these boxes through eventFilter, which applies the upper-case rule.
    for (QPlainTextEdit *box : {txtMedDiagnosis, txtMedicalFees, txtOperation, txtRemarks})
        box->installEventFilter(this);

    Form_Load();
}

bool frmHBPS::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses in a text box are checked; when typeUpperCase handles the key, the event is
    // consumed, and everything else goes to the base filter.
    if (event->type() == QEvent::KeyPress)
        if (auto *box = qobject_cast<QPlainTextEdit *>(watched); box && discharge::typeUpperCase(box, event))
            return true;
    return QDialog::eventFilter(watched, event);
}

void frmHBPS::loadChartPatient()
{
    // The chart patient's own record: another window may have loaded another patient since.
    const QString idNum = m_chart.txtId->text().trimmed();
    Calvento::clsPatientSearch &search = *m_app.PatientSearch;
    // Reset first, so a failed lookup leaves the date invalid and the range functions then leave
    // each picker's minimum as it is.
    m_admissionDate = QDate();
    // An admission is looked up by its id alone; a visit is opened with the chart's patient number
    // and the id together.
    if (!discharge::isVisit(idNum)) {
        if (search.ValidateAdmission(idNum))
            m_admissionDate = search.Admission().AdmissionDate.date();
    } else {
        Calvento::OutPatientVisit &visit = search.PatientClass().clsOutPatient();
        if (visit.OpenOutPatient(m_chart.txtPno->text().trimmed(), idNum))
            m_admissionDate = visit.AdmissionDate().date();
    }
}

void frmHBPS::Form_Load()
{
    // Values set here are not changes of the user's: the pickers keep the ranges set here.
    const QSignalBlocker b1(dtpOrder), b2(dtpBill), b3(dtpOperation);
    m_noticeStatus.clear();
    panels[BillingDate]->clear();
    panels[NoticeDate]->clear();
    enableOperation(false);
    loadChartPatient();
    // The server's date, not the workstation's, supplies the defaults and the ranges.
    const QDate server = m_app.GetServerDate().date();
    const bool visit = discharge::isVisit(m_chart.txtId->text());
    Calvento::clsPatientSearch &search = *m_app.PatientSearch;
    // With an order on file, the billing-date panel shows the visit's or the admission's billing
    // date, depending on the id.
    if (LoadDischargeOrder()) {
        const QDateTime billed =
            visit ? search.PatientClass().clsOutPatient().BillingDate() : search.Admission().BillingDate;
        panels[BillingDate]->setText(ui::fmt::dateTime(billed));
    } else {
        // With no order on file, every picker starts at the server date, with that date as its
        // minimum, and the operation picker also has it as its maximum; until a picker's own range
        // runs on a change, the order and bill dates cannot go before today and the operation date
        // is pinned to today.
        optWithOperation[1]->setChecked(true);
        for (QDateEdit *p : {dtpOrder, dtpBill, dtpOperation})
            p->setMinimumDate(server);
        dtpOperation->setMaximumDate(server);
        for (QDateEdit *p : {dtpOrder, dtpBill, dtpOperation})
            p->setDate(server);
        dtpOrderTime->setTime(m_app.ServerDate.time());
        dtpOperTime->setTime(m_app.ServerDate.time());
        // A visit starts with an empty diagnosis and procedure; an admission starts with its
        // history's final diagnosis and procedures.
        txtMedDiagnosis->setPlainText(visit ? QString() : search.Admission().History.FinalDiagnosis);
        txtOperation->setPlainText(visit ? QString() : search.Admission().History.Procedures);
    }
    // With no current user, the panel is left blank.
    panels[UserId]->setText(m_app.CurrentUser ? m_app.CurrentUser->EmployeeCode() : QString());
    // Form_Load runs again after a preliminary save, and start restarts the one-second tick.
    Timer1->setInterval(1000);
    Timer1->start();
}

bool frmHBPS::LoadDischargeOrder()
{
    // No row means no order on file, and Form_Load then fills in the defaults.
    db::RowSet rs = DischargeOrder(m_app.db(), m_chart.txtId->text());
    if (!rs.next())
        return false;
    const QSignalBlocker b1(dtpOrder), b2(dtpBill), b3(dtpOperation);
    const QString status = rs.text(QStringLiteral("RecordStatus")).trimmed();
    // Status "P" disables all three commands; "F" disables only the preliminary save; "R" disables
    // sending and revoking; any other status, including empty, enables all three.
    const bool printed = status == QLatin1String("P");
    Command1[SavePreliminary]->setEnabled(!printed && status != QLatin1String("F"));
    Command1[SendFinal]->setEnabled(!printed && status != QLatin1String("R"));
    cmdRevoke->setEnabled(!printed && status != QLatin1String("R"));

    // The ranges are set before the stored dates go in, so those dates meet the
    // admission-to-server range rather than the range the pickers held before.
    orderRange();
    billRange();
    operationRange();

    auto when = [&rs](const char *column) { return ui::fmt::parseDateTime(rs.text(QString::fromLatin1(column))); };
    // A field the order lacks leaves its picker as it is.
    if (const QDateTime bill = when("BillUpTo"); bill.isValid())
        dtpBill->setDate(bill.date());
    const QDateTime operation = when("OperationDate");
    // A null or unparsable operation date selects "No" and disables the operation fields;
    // otherwise "Yes" is selected and the date, time and procedures are filled in.
    if (rs.isNull(QStringLiteral("OperationDate")) || !operation.isValid()) {
        optWithOperation[1]->setChecked(true);
        enableOperation(false);
    } else {
        enableOperation(true);
        optWithOperation[0]->setChecked(true);
        dtpOperation->setDate(operation.date());
        dtpOperTime->setTime(operation.time());
        txtOperation->setPlainText(rs.text(QStringLiteral("Procedures")));
    }
    if (const QDateTime ordered = when("OrderedDate"); ordered.isValid()) {
        dtpOrder->setDate(ordered.date());
        dtpOrderTime->setTime(ordered.time());
    }
    txtMedicalFees->setPlainText(rs.text(QStringLiteral("MedicalFees")));
    txtRemarks->setPlainText(rs.text(QStringLiteral("Remarks")));
    txtMedDiagnosis->setPlainText(rs.text(QStringLiteral("FinalDiagnosis")));
    // The notice date is shown only for a printed or final record.
    const bool inForce = printed || status == QLatin1String("F");
    panels[NoticeDate]->setText(inForce ? ui::fmt::dateTime(when("Noticedate")) : QString());
    // A null status is stored as a single space, so it can never equal "Y" and the timer never
    // closes the dialog for it.
    m_noticeStatus = rs.isNull(QStringLiteral("RecordStatus")) ? QStringLiteral(" ")
                                                               : rs.text(QStringLiteral("RecordStatus"));
    return true;
}

void frmHBPS::orderRange()
{
    if (m_admissionDate.isValid())
        dtpOrder->setMinimumDate(m_admissionDate);
    // The order date runs from the admission date to the server date.
    dtpOrder->setMaximumDate(m_app.ServerDate.date());
}

void frmHBPS::billRange()
{
    if (m_admissionDate.isValid())
        dtpBill->setMinimumDate(m_admissionDate);
    // The bill date has no upper bound, so it may lie after today.
    dtpBill->clearMaximumDate();
}

void frmHBPS::operationRange()
{
    if (m_admissionDate.isValid())
        dtpOperation->setMinimumDate(m_admissionDate);
    dtpOperation->setMaximumDate(m_app.ServerDate.date());
}

void frmHBPS::enableOperation(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{dtpOperation, dtpOperTime, txtOperation})
        w->setEnabled(on);
}

void frmHBPS::optWithOperation_Click(int index)
{
    // The range is applied again before the fields are enabled or disabled, so a date chosen under
    // "Yes" keeps the admission-to-server bounds.
    operationRange();
    enableOperation(index == 0);
}

bool frmHBPS::sendNotice(const QString &status, const QString &approvedBy)
{
    // A failure records nothing; the entries stay for another try.
    return ui::guardAction(m_app.ui(), {.yourDepartment = true}, [&] {
        // The server's time stamps the notice. The bill date is sent at midnight, and the
        // operation date is sent even under "No", when only the procedure text is left empty.
        const QDateTime now = m_app.GetServerDate();
        SendDischargeOrder(m_app.db(),
                           {m_chart.txtId->text(), approvedBy, ui::fmt::dateTime(now),
                            ui::fmt::dateTime(QDateTime(dtpOrder->date(), dtpOrderTime->time())),
                            ui::fmt::dateTime(QDateTime(dtpBill->date(), QTime(0, 0))),
                            ui::fmt::dateTime(QDateTime(dtpOperation->date(), dtpOperTime->time())),
                            txtMedDiagnosis->toPlainText(),
                            optWithOperation[0]->isChecked() ? txtOperation->toPlainText() : QString(),
                            txtMedicalFees->toPlainText(), txtRemarks->toPlainText(), status,
                            m_chart.txtPatient->text().trimmed(), shell::PatientTypeOf(m_chart.txtId->text())});
    });
}

bool frmHBPS::datesRefused()
{
    // The ordered and bill dates are checked first; the operation date is checked only while its
    // picker is enabled, that is, under "Yes".
    if (ui::refuseTypedDate(m_app.ui(),
                            {{dtpOrder, QStringLiteral("Ordered Date")}, {dtpBill, QStringLiteral("Bill Up To")}},
                            kNotification))
        return true;
    return dtpOperation->isEnabled() &&
           ui::refuseTypedDate(m_app.ui(), {{dtpOperation, QStringLiteral("Operation Date")}}, kNotification);
}

void frmHBPS::cmdSendFinal_Click()
{
    if (datesRefused())
        return;
    std::optional<shell::Approval> approval;
    // Each pass asks for confirmation first and then for approval. A failed approval asks whether
    // to go on: "Yes" goes back to the confirmation, and any other answer gives up without
    // sending.
    for (;;) {
        // "No" is the default: Enter alone never sends the order.
        if (m_app.ui().message(
                QStringLiteral("Are you sure you want to send FINAL DISCHARGE ORDER to the Billing department?"),
                ui::Buttons::YesNo, ui::Icon::Question, kNotification, ui::DefaultButton::Second) != ui::Answer::Yes)
            return;
        if ((approval = shell::frmTransaction_UserValidation::Validate(m_app, 0, this)))
            break;
        if (m_app.ui().message(QStringLiteral("You have entered invalid user information! Selected transaction(s) "
                                              "will not be saved! \nAre you sure you want to Send Final Discharge "
                                              "Order to the Billing department?"),
                               ui::Buttons::YesNo, ui::Icon::Information, kNotification) != ui::Answer::Yes)
            return;
    }
    // The loop leaves only by break, so approval holds a value here.
    if (sendNotice(QStringLiteral("F"), approval->userId))
        accept();
}

void frmHBPS::cmdSavePreliminary_Click()
{
    if (datesRefused())
        return;
    std::optional<shell::Approval> approval;
    // The approval is asked for again until it succeeds or the user gives up; no confirmation
    // comes first.
    while (!(approval = shell::frmTransaction_UserValidation::Validate(m_app, 0, this))) {
        if (m_app.ui().message(QStringLiteral("You have entered invalid user information!\nAre you sure you want to "
                                              "save DISCHARGE ORDER?"),
                               ui::Buttons::YesNo, ui::Icon::Information, kNotification) != ui::Answer::Yes)
            return;
    }
    // "S" marks a preliminary order. The form is reloaded afterwards, under its own guard, so a
    // failed reload is reported on its own after the save has already gone through.
    if (!sendNotice(QStringLiteral("S"), approval->userId))
        return;
    ui::guardAction(m_app.ui(), {.yourDepartment = true}, [this] { Form_Load(); });
}

void frmHBPS::cmdRevoke_Click()
{
    if (!m_app.ui().askYesNo(QStringLiteral("Are you sure you want to Revoke the Discharge Order?"),
                             QStringLiteral("Message")))
        return;
    std::optional<shell::Approval> approval;
    // Unlike the send and the save, which pass 0, the revoke passes 1, and the approval's remarks
    // go with the revoke.
    while (!(approval = shell::frmTransaction_UserValidation::Validate(m_app, 1, this))) {
        if (m_app.ui().message(QStringLiteral("You have entered invalid user information! \nAre you sure you want "
                                              "to revoke  Discharge Order?"),
                               ui::Buttons::YesNo, ui::Icon::Information, kNotification) != ui::Answer::Yes)
            return;
    }
    // A failure leaves the order on file and the dialog open.
    if (!ui::guardAction(m_app.ui(), {.yourDepartment = true}, [&] {
            RevokeDischargeOrder(m_app.db(), m_chart.txtId->text(), approval->userId, approval->remarks);
        }))
        return;
    // Runs only after the revoke went through, and the dialog then accepts.
    m_app.ui().message(QStringLiteral("Discharge Order Successfully Revoked!"), ui::Buttons::OK, ui::Icon::Exclamation);
    accept();
}

void frmHBPS::Timer1_Timer()
{
    // Any status other than "Y", including the single space of a null status, leaves the dialog
    // open and the timer running.
    if (m_noticeStatus != QLatin1String("Y"))
        return;
    // Off before the message: the timer keeps ticking while a message box is open.
    Timer1->stop();
    m_app.ui().message(QStringLiteral("The Patient`s Processing Sheet Has Been Forwarded To Billing..."));
    reject();
}

} // namespace chart
