/*
 * A two-tab dialog over a chart, for discharging the chart's admission or moving it to another
 * room. The constructor builds both tabs, opens on Room Transfer, runs Form_Load to read the
 * admission and bound the discharge date picker, then starts Timer2. A discharge must pass a
 * notice status of "P", a valid date, no pending requests and a confirming Yes before
 * clsPatientSearch performs it. A transfer needs a room accepted by ValidateNewRoom, a
 * confirmation and an approving user before TransferRoom writes it. m_acceptedRoom holds the last
 * accepted room text, so an unchanged room is not checked twice.
 */
#include "chart/discharge/frmDischargeMenu.h"

#include "chart/discharge/DischargeDialogs.h"
#include "chart/discharge/DischargeRecords.h"
#include "chart/frame/frmFinal.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Calvento/clsPatientSearch.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"
#include "ui/DateBox.h"
#include "ui/Formats.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>

namespace chart {

namespace {

using ui::place;

// Used as the title of the warning and information boxes below.
const QString kNotification = QStringLiteral("Notification");

} // namespace

frmDischargeMenu::frmDischargeMenu(shell::AppState &app, frmFinal &chart, QWidget *parent)
    : QDialog(parent), m_app(app), m_chart(chart)
{
    setObjectName(QStringLiteral("frmDischargeMenu"));
    setWindowTitle(QStringLiteral("Discharges /Room Transfer"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(ui::twips(7200), ui::twips(5460));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    place(SSTab1, 60, 60, 7080, 5340);
    auto *discharge = new QWidget;
    discharge->setObjectName(QStringLiteral("SSTab1Page(0)"));
    auto *transfer = new QWidget;
    transfer->setObjectName(QStringLiteral("SSTab1Page(1)"));
    SSTab1->addTab(discharge, QStringLiteral("Discharge Patient"));
    SSTab1->addTab(transfer, QStringLiteral("Room Transfer"));

    // Tab "Discharge Patient".
    auto *info = new QGroupBox(QStringLiteral("Discharge Information"), discharge);
    place(info, 120, 120, 6720, 1260);
    ui::caption(QStringLiteral("Admission Date"), info, 180, 330, 1500);
    txtADMDate = ui::lockedBox(QStringLiteral("txtADMDate"), info, 1740, 300, 1440);
    ui::caption(QStringLiteral("Admission Time"), info, 3420, 330, 1500);
    txtADMTime = ui::lockedBox(QStringLiteral("txtADMTime"), info, 4980, 300, 1560);
    ui::caption(QStringLiteral("Discharge Date"), info, 180, 810, 1500);
    dtpDCR0 = new QDateEdit(info);
    dtpDCR0->setObjectName(QStringLiteral("dtpDCR(0)"));
    dtpDCR0->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    dtpDCR0->setCalendarPopup(true);
    place(dtpDCR0, 1740, 780, 1440, 315);
    ui::caption(QStringLiteral("Discharge Time"), info, 3420, 810, 1500);
    dtpDCR1 = new QTimeEdit(info);
    dtpDCR1->setObjectName(QStringLiteral("dtpDCR(1)"));
    dtpDCR1->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    place(dtpDCR1, 4980, 780, 1560, 315);

    // The result and disposition options, each a numbered column in its frame.
    auto options = [&](const char *title, int left, int width, const QStringList &captions, const QString &name,
                       QRadioButton **out, void (frmDischargeMenu::*onClick)(int)) {
        auto *box = new QGroupBox(QString::fromLatin1(title), discharge);
        place(box, left, 1500, width, 2460);
        for (int i = 0; i < captions.size(); ++i) {
            out[i] = new QRadioButton(captions[i], box);
            out[i]->setObjectName(name + QStringLiteral("(%1)").arg(i));
            place(out[i], 240, 300 + i * 360, width - 600, 300);
            // The lambda captures the member pointer and the index by value, so each button later
            // calls its handler with its own index.
            connect(out[i], &QRadioButton::clicked, this, [this, onClick, i] { (this->*onClick)(i); });
        }
    };
    // Result buttons are optResults(0) to (4); the saved code is the index plus one, so "Died"
    // (index 3) saves "4".
    options("Result", 120, 3240, {"Recovered", "Improved", "Unimproved", "Died", "Diagnosis Only"},
            QStringLiteral("optResults"), optResults.data(), &frmDischargeMenu::optResults_Click);
    // Disposition buttons are optDisposition(0) to (5); "Autopsied" is index 3 and saves "4".
    options("Disposition", 3480, 3360, {"Discharged", "Transferred", "Absconded", "Autopsied", "DAMA/HAMA", "HPR"},
            QStringLiteral("optDisposition"), optDisposition.data(), &frmDischargeMenu::optDisposition_Click);
    const char *optionCaptions[2] = {"Save Discharge", "Cancel"};
    for (int i = 0; i < 2; ++i)
        cmdOptions[i] = ui::button(QStringLiteral("cmdOptions(%1)").arg(i), QString::fromLatin1(optionCaptions[i]),
                                   discharge, 3480 + i * 1740, 4140, 1620, 435);
    // SaveButton and CancelButton index both button pairs, on this tab and on the transfer tab.
    connect(cmdOptions[SaveButton], &QPushButton::clicked, this, &frmDischargeMenu::cmdSaveDischarge_Click);
    connect(cmdOptions[CancelButton], &QPushButton::clicked, this, &frmDischargeMenu::reject);

    // Tab "Room Transfer".
    ui::caption(QStringLiteral("Old Room Number  "), transfer, 360, 390, 1800);
    txtOldRoom = ui::lockedBox(QStringLiteral("txtOldRoom"), transfer, 2160, 360, 2400);
    ui::caption(QStringLiteral("Old Station            "), transfer, 360, 810, 1800);
    txtOldStation = ui::lockedBox(QStringLiteral("txtOldStation"), transfer, 2160, 780, 2400);
    ui::caption(QStringLiteral("New Room Number "), transfer, 360, 1230, 1800);
    txtNewRoom = new QLineEdit(transfer);
    txtNewRoom->setObjectName(QStringLiteral("txtNewRoom"));
    place(txtNewRoom, 2160, 1200, 2400, 315);
    ui::caption(QStringLiteral("New Station           "), transfer, 360, 1650, 1800);
    txtNewStation = ui::lockedBox(QStringLiteral("txtNewStation"), transfer, 2160, 1620, 2400);
    ui::caption(QStringLiteral("Time Transferrred  "), transfer, 360, 2070, 1800);
    dtpTimeTransfer = new QTimeEdit(transfer);
    dtpTimeTransfer->setObjectName(QStringLiteral("dtpTimeTransfer"));
    dtpTimeTransfer->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    place(dtpTimeTransfer, 2160, 2040, 2400, 315);
    txtTimeTransfer = ui::lockedBox(QStringLiteral("txtTimeTransfer"), transfer, 4680, 2040, 1200);
    txtTimeTransfer->hide();
    const char *transferCaptions[2] = {"Save New Room", "Cancel"};
    for (int i = 0; i < 2; ++i)
        cmdTransfer[i] = ui::button(QStringLiteral("cmdTransfer(%1)").arg(i), QString::fromLatin1(transferCaptions[i]),
                                    transfer, 2160 + i * 1740, 2760, 1620, 435);
    connect(cmdTransfer[SaveButton], &QPushButton::clicked, this, &frmDischargeMenu::cmdSaveNewRoom_Click);
    connect(cmdTransfer[CancelButton], &QPushButton::clicked, this, &frmDischargeMenu::reject);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    // It fires every 1000 ms once it is started at the end of the constructor, and only updates
    // the hidden time box.
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &frmDischargeMenu::Timer2_Timer);

    ui::KeyRules::discardApostrophe(this);
    // The new room is typed in upper case, and this dialog's filter also watches the box for Enter
    // and loss of focus.
    ui::KeyRules::upperCase(txtNewRoom);
    txtNewRoom->installEventFilter(this);

    // The dialog opens on index 1, the Room Transfer tab.
    SSTab1->setCurrentIndex(1);
    Form_Load();
    Timer2->start();
}

void frmDischargeMenu::Form_Load()
{
    // The admission of the chart patient, read anew (a visit number: the visit).
    const QString idNum = m_chart.txtId->text().trimmed();
    Calvento::clsPatientSearch &search = *m_app.PatientSearch;
    QDateTime admitted;
    // ValidateAdmission is tried first; only a number ending in "B" falls back to the out-patient
    // record, which is opened with the chart's hospital number. If neither is found, admitted
    // stays invalid and both admission boxes go blank.
    if (search.ValidateAdmission(idNum))
        admitted = search.Admission().AdmissionDate;
    else if (discharge::isVisit(idNum) &&
             search.PatientClass().clsOutPatient().OpenOutPatient(m_chart.txtPno->text().trimmed(), idNum))
        admitted = search.PatientClass().clsOutPatient().AdmissionDate();
    // An invalid admission date later makes IsValidDischargeDate false, so no discharge can be
    // saved.
    m_admissionDate = admitted.date();
    txtADMDate->setText(ui::fmt::date(admitted.date()));
    txtADMTime->setText(admitted.isValid() ? admitted.time().toString(QStringLiteral("hh:mm:ss AP")) : QString());
    const QDate server = m_app.GetServerDate().date();
    if (m_admissionDate.isValid())
        dtpDCR0->setMinimumDate(m_admissionDate);
    // The picker is bounded from the admission date to the server date and starts on the server
    // date; for an admission on day 1 and a server day of 5, only days 1 to 5 can be picked.
    dtpDCR0->setMaximumDate(server);
    dtpDCR0->setDate(server);
    txtOldRoom->setText(m_chart.txtRoom->text());
    txtOldStation->setText(m_app.DepartmentName);
}

bool frmDischargeMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtNewRoom) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Enter checks the room and is consumed so that it goes no further.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ValidateNewRoom();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut && QApplication::focusWidget() == dtpTimeTransfer &&
                   txtNewRoom->text() != m_acceptedRoom) {
            // Leaving the box for a control that checks it: a refused room keeps the focus.
            QTimer::singleShot(0, this, [this] {
                // The zero-delay timer lets the focus change finish before the check; it is posted
                // only when focus moves to the transfer time and the text differs from the
                // accepted room.
                if (!ValidateNewRoom())
                    txtNewRoom->setFocus();
            });
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool frmDischargeMenu::ValidateNewRoom()
{
    Calvento::clsPatientSearch &search = *m_app.PatientSearch;
    bool accepted = false;
    // If the look-up fails, guardAction reports it and accepted stays false, so the room is
    // treated like a refused one.
    ui::guardAction(m_app.ui(), chartFailure(), [&] { accepted = search.ValidateRoom(txtNewRoom->text()); });
    if (!accepted) {
        // With no accepted room, the next focus change or save checks again.
        m_acceptedRoom.clear();
        txtNewRoom->setFocus();
        return false;
    }
    // The box takes the room's own RoomID, so m_acceptedRoom matches the shown text and later
    // comparisons treat it as checked.
    txtNewRoom->setText(search.Room().RoomID);
    txtNewStation->setText(search.Room().STATION.Description);
    // The rate is kept for TransferRoom.
    m_newRoomRate = ui::fmt::amountValue(search.Room().RoomRate);
    m_acceptedRoom = txtNewRoom->text();
    return true;
}

bool frmDischargeMenu::IsValidDischargeDate(const QDate &discharge) const
{
    // Both ends are inclusive, so a discharge on the admission day or on the server's day passes.
    return m_admissionDate.isValid() && discharge.isValid() && m_admissionDate <= discharge &&
           discharge <= m_app.ServerDate.date();
}

void frmDischargeMenu::setOption(QRadioButton *option, bool on)
{
    if (on) {
        option->setChecked(true);
    } else if (option->isChecked()) {
        // An option of a group is cleared only with its group's exclusiveness set aside.
        option->setAutoExclusive(false);
        option->setChecked(false);
        // Exclusiveness is restored at once so that the group acts as radio buttons again.
        option->setAutoExclusive(true);
    }
}

// Any click on a result reapplies the rule: with "Autopsied" checked, clicking "Recovered" brings
// "Died" back; without it, clicking "Died" clears it.
void frmDischargeMenu::optResults_Click(int)
{
    // "Died" goes with "Autopsied" only.
    setOption(optResults[3], optDisposition[3]->isChecked());
}

// Picking "Autopsied" (index 3) checks "Died"; any other disposition clears it.
void frmDischargeMenu::optDisposition_Click(int index) { setOption(optResults[3], index == 3); }

void frmDischargeMenu::dischargeFailed(const QString &reason)
{
    // The reason is appended after two spaces, and no title or icon is given.
    m_app.ui().message(QStringLiteral("Error While Discharging Patient  ") + reason);
}

void frmDischargeMenu::cmdSaveDischarge_Click()
{
    // A db::DbError from any step below is caught and reported through dischargeFailed, and the
    // dialog stays open.
    try {
        db::Database &d = m_app.db();
        {
            QString status;
            // With no notice row, the discharge is refused until the order has been sent to
            // Billing.
            if (!DischargeNoticeStatus(d, m_chart.txtId->text(), status)) {
                m_app.ui().warning(QStringLiteral("You are not allowed to discharge this patient. Please process/send "
                                                  "first the Discharge Order to Billing Dept."),
                                   kNotification);
                return;
            }
            // Only the status "P" lets the discharge go on.
            if (status != QLatin1String("P")) {
                m_app.ui().warning(QStringLiteral("You are not allowed to discharge this patient. Wait for the Billing "
                                                  "to print the Processing Sheet."),
                                   kNotification);
                return;
            }
        }
        // A date typed that the picker cannot take is refused as invalid, saying why.
        const QString typed = ui::typedDateRefusal({dtpDCR0, QStringLiteral("Discharge Date")});
        // Either a typed date the picker refused or a date outside the admission-to-server range
        // stops here; the refusal text is appended when present, and only then is the picker's
        // text selected.
        if (!typed.isEmpty() || !IsValidDischargeDate(dtpDCR0->date())) {
            m_app.ui().warning(QStringLiteral("Invalid Discharged Date.") +
                                   (typed.isEmpty() ? QString() : QLatin1Char(' ') + typed),
                               kNotification);
            if (!typed.isEmpty())
                ui::focusAllSelected(dtpDCR0);
            return;
        }
        if (HasPendingRequestsOf(d, m_chart.txtId->text())) {
            m_app.ui().warning(QStringLiteral("Patient Has Pending Request(s)! Can't Discharge this Patient."),
                               kNotification);
            return;
        }
        // The last checked button wins; when none is checked, m_result is left as it was.
        for (int i = 0; i < int(optResults.size()); ++i)
            if (optResults[i]->isChecked())
                m_result = QString::number(i + 1);
        for (int i = 0; i < int(optDisposition.size()); ++i)
            if (optDisposition[i]->isChecked())
                m_disposition = QString::number(i + 1);
        // The date from the date picker and the time from the time picker are joined into the one
        // value sent.
        const QString when = ui::fmt::dateTime(QDateTime(dtpDCR0->date(), dtpDCR1->time()));
        if (m_app.ui().message(QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"),
                               ui::Buttons::YesNo, ui::Icon::Critical, QStringLiteral("WARNING")) != ui::Answer::Yes)
            return;
        Calvento::clsPatientSearch &search = *m_app.PatientSearch;
        // DischargePatient reports failure by returning false, and its text comes from
        // DischargeError.
        if (!search.DischargePatient(m_chart.txtId->text(), when, m_result, m_disposition,
                                     m_app.CurrentUser ? m_app.CurrentUser->EmployeeCode() : QString(),
                                     m_chart.txtRoom->text(), m_chart.ChartAttendingDoctor())) {
            dischargeFailed(search.DischargeError());
            return;
        }
    } catch (const db::DbError &e) {
        dischargeFailed(e.text());
        return;
    }
    // This is reached only when every check passed and the discharge succeeded.
    m_app.ui().message(QStringLiteral("Patient Successfully Discharged !"));
    accept();
}

void frmDischargeMenu::cmdSaveNewRoom_Click()
{
    // A box holding only blanks is also refused.
    if (txtNewRoom->text().trimmed().isEmpty()) {
        m_app.ui().info(QStringLiteral("Can't save a blank new room."), kNotification);
        return;
    }
    // A room not yet checked is checked first; a refused one keeps the focus, without a message.
    if (txtNewRoom->text() != m_acceptedRoom && !ValidateNewRoom())
        return;
    const QString room = txtNewRoom->text();
    if (!m_app.ui().askYesNo(QStringLiteral("Are you sure you want to Transfer this patient ") +
                                 QStringLiteral(" to Room ") + room + QStringLiteral("?"),
                             QStringLiteral("Confirmation"))) {
        // Answering No closes the whole dialog with reject, not just the question.
        reject();
        return;
    }
    std::optional<shell::Approval> approval;
    // Validate is asked again until it returns an approval; after each failure, a No leaves
    // without transferring and a Yes asks again.
    while (!(approval = shell::frmTransaction_UserValidation::Validate(m_app, 0, this))) {
        if (m_app.ui().message(QStringLiteral("Selected patient will not be transfered to room ") + room +
                                   QStringLiteral(" \nAre you sure you want to transfer this patient?"),
                               ui::Buttons::YesNo, ui::Icon::Information,
                               QStringLiteral("Notification!")) != ui::Answer::Yes)
            return;
    }
    // A failure moves nothing: the chart keeps its room and the dialog stays open.
    if (!ui::guardAction(m_app.ui(), chartFailure(), [&] {
            // The transfer time is the server's current date with the picked time, so a picked
            // 02:30:00 PM is sent on the server's day.
            const QDateTime now = m_app.GetServerDate();
            TransferRoom(m_app.db(), m_chart.txtId->text(), room,
                         ui::fmt::dateTime(QDateTime(now.date(), dtpTimeTransfer->time())), approval->userId,
                         m_newRoomRate);
        }))
        return;
    m_app.ui().info(QStringLiteral("Patient Successfully Transfered to ") + room + QStringLiteral("."), kNotification);
    // The chart shows the new room straight away.
    m_chart.txtRoom->setText(room);
    accept();
    // The chart reloads its context once the dialog has closed.
    m_chart.Timer1->start();
}

void frmDischargeMenu::Timer2_Timer()
{
    // Shows the local clock time, not the server's, in the pickers' format.
    txtTimeTransfer->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP")));
}

} // namespace chart
