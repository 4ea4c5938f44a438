/*
 * Builds the chart's operating-room schedule page (tab 7): a month calendar, a scrollable room
 * schedule, a pop-up box with one appointment's details, and an entry for requesting an operation.
 * Button clicks, calendar clicks and Enter in the lookup boxes run through ui::guardAction. At
 * each patient load the chart's ScheduleSetup hook loads the rooms and day layout, then resets the
 * entry, which reloads the appointments of the calendar's selected date. Saving checks the entry
 * against the schedule server's time, stores the request and resets the entry again.
 */
#include "chart/frame/ORScheduleTab.h"

#include "chart/frame/ORScheduleData.h"
#include "chart/frame/frmFinal.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "components/Dernival/clsCodeSearch.h"
#include "components/Jorvessa/KeyPress.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/modLogs.h"
#include "ui/ActionGuard.h"
#include "ui/DateBox.h"
#include "ui/Formats.h"
#include "ui/KeyRules.h"
#include "ui/Schedule.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

namespace chart {

namespace {

using ui::twips;

using ui::place;

// "1:00:00 PM" and the like; invalid when the text is not a time.
QTime startTime(const QString &text)
{
    // The text is upper-cased first, so "1:00:00 pm" matches "h:mm:ss AP" and gives 13:00; the
    // 24-hour layouts are tried last.
    for (const char *f : {"h:mm:ss AP", "hh:mm:ss AP", "h:mm AP", "H:mm:ss", "H:mm"}) {
        const QTime t = QTime::fromString(text.trimmed().toUpper(), QString::fromLatin1(f));
        if (t.isValid())
            return t;
    }
    return {};
}

} // namespace

ORScheduleTab::ORScheduleTab(frmFinal &chart, shell::AppState &app) : QObject(&chart), m_chart(chart), m_app(app)
{
    setObjectName(QStringLiteral("ORScheduleTab"));
    QWidget *page = chart.tabSSTab1->widget(7);
    QCalendarWidget *calendar = chart.MonthView1;
    place(calendar, 60, 60, 4200, 2900);

    auto *scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("Schedule1Scroll"));
    place(scroll, 4380, 60, 7275, 5760);
    Schedule1 = new ui::Schedule;
    Schedule1->setObjectName(QStringLiteral("Schedule1"));
    // Two placeholder rooms; LoadORRooms clears them before adding the database's rooms.
    Schedule1->addRoom(QStringLiteral("Room 1"));
    Schedule1->addRoom(QStringLiteral("Room 2"));
    scroll->setWidget(Schedule1);
    scroll->setWidgetResizable(true);
    connect(Schedule1, &ui::Schedule::appointmentEvent, this, &ORScheduleTab::Schedule1_AppointmentEvent);

    // The details box of one appointment, over the schedule.
    pictSchedule = new QFrame(page);
    pictSchedule->setObjectName(QStringLiteral("pictSchedule"));
    pictSchedule->setFrameShape(QFrame::Box);
    pictSchedule->setAutoFillBackground(true);
    // Stays hidden until an appointment with a description is picked; its Exit button hides it
    // again.
    place(pictSchedule, 5400, 600, 5400, 3900);
    ui::setBold(ui::caption(QStringLiteral("Scheduled Details"), pictSchedule, 120, 60, 3000));
    ui::caption(QStringLiteral("Room"), pictSchedule, 120, 420, 1500);
    txtScheduleRoom2 = new QLineEdit(pictSchedule);
    txtScheduleRoom2->setObjectName(QStringLiteral("txtScheduleRoom(2)"));
    place(txtScheduleRoom2, 1700, 390, 3500, 315);
    const std::pair<int, const char *> boxes[] = {
        {DateBox, "Schedule Date"}, {StartTimeBox, "Starting Time"}, {LengthBox, "Length/Duration"}};
    // Rows step 390 twips: date at 780, start time at 1170, length at 1560, details at 1950.
    int top = 780;
    for (const auto &[index, caption] : boxes) {
        ui::caption(QString::fromLatin1(caption), pictSchedule, 120, top + 30, 1500);
        txtDuration[size_t(index)] = new QLineEdit(pictSchedule);
        txtDuration[size_t(index)]->setObjectName(QStringLiteral("txtDuration(%1)").arg(index));
        place(txtDuration[size_t(index)], 1700, top, 3500, 315);
        top += 390;
    }
    ui::caption(QStringLiteral("Details"), pictSchedule, 120, top + 30, 1500);
    txtDuration4 = new QPlainTextEdit(pictSchedule);
    txtDuration4->setObjectName(QStringLiteral("txtDuration(4)"));
    place(txtDuration4, 1700, top, 3500, 1200);
    // The details box only shows an appointment, so none of its fields can be edited.
    for (QLineEdit *box : {txtScheduleRoom2, txtDuration[StartTimeBox], txtDuration[LengthBox], txtDuration[DateBox]})
        box->setReadOnly(true);
    txtDuration4->setReadOnly(true);
    // Index 2 sits in the details box while 0 and 1 sit in the request entry; one handler
    // dispatches on the index.
    cmdSaveSchedule[2] = new QPushButton(QStringLiteral("Exit"), pictSchedule);
    cmdSaveSchedule[2]->setObjectName(QStringLiteral("cmdSaveSchedule(2)"));
    place(cmdSaveSchedule[2], 4080, 3360, 1120, 375);
    pictSchedule->hide();

    // The request entry.
    fraSchedule = new QGroupBox(QStringLiteral("Request for Operation Schedule"), page);
    fraSchedule->setObjectName(QStringLiteral("fraSchedule"));
    place(fraSchedule, 60, 3000, 4200, 2820);
    ui::caption(QStringLiteral("Schedule Date:"), fraSchedule, 120, 300, 1300);
    dtpSchedule0 = new QDateEdit(fraSchedule);
    dtpSchedule0->setObjectName(QStringLiteral("dtpSchedule(0)"));
    dtpSchedule0->setCalendarPopup(true);
    dtpSchedule0->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    place(dtpSchedule0, 1440, 270, 1300, 315);
    ui::caption(QStringLiteral("Starting Time :"), fraSchedule, 120, 660, 1300);
    cboStartTime = new QComboBox(fraSchedule);
    cboStartTime->setObjectName(QStringLiteral("cboStartTime"));
    cboStartTime->setEditable(true);
    // Offers 1:00:00 AM to 11:00:00 PM on the hour; the box is editable, so any other typed time
    // is parsed later by startTime.
    for (int h = 1; h <= 23; ++h)
        cboStartTime->addItem(QTime(h, 0).toString(QStringLiteral("h:mm:ss AP")));
    place(cboStartTime, 1440, 630, 1300, 315);

    // Each lookup row gets a visible name box [1], a hidden read-only code box [0] filled by the
    // search, and a "..." button.
    struct Lookup {
        std::array<QLineEdit *, 2> *boxes;
        QPushButton **button;
        const char *caption, *name, *buttonName;
    };
    const Lookup lookups[] = {{&txtOperation, &cmdProcedure, "Procedure:", "txtOperation", "cmdProcedure"},
                              {&txtSurgeon, &Command1, "Surgeon", "txtSurgeon", "Command1"},
                              {&txtAnesthesiologist, &Command2, "Anesthesiologist", "txtAnesthesiologist", "Command2"}};
    // Rows at 1020, 1380 and 1740, then remarks at 2100 and the buttons at 2700.
    top = 1020;
    for (const Lookup &l : lookups) {
        ui::caption(QString::fromLatin1(l.caption), fraSchedule, 120, top + 30, 1300);
        for (int i = 0; i < 2; ++i) {
            (*l.boxes)[size_t(i)] = new QLineEdit(fraSchedule);
            (*l.boxes)[size_t(i)]->setObjectName(QStringLiteral("%1(%2)").arg(QString::fromLatin1(l.name)).arg(i));
        }
        place((*l.boxes)[1], 1440, top, 2280, 315);
        (*l.boxes)[0]->setReadOnly(true);
        (*l.boxes)[0]->hide();
        place((*l.boxes)[0], 3300, top, 400, 315);
        *l.button = new QPushButton(QStringLiteral("..."), fraSchedule);
        (*l.button)->setObjectName(QString::fromLatin1(l.buttonName));
        place(*l.button, 3750, top, 330, 315);
        (*l.boxes)[1]->installEventFilter(this);
        top += 360;
    }
    ui::caption(QStringLiteral("Remarks"), fraSchedule, 120, top + 30, 1300);
    txtScheduleRemarks = new QPlainTextEdit(fraSchedule);
    txtScheduleRemarks->setObjectName(QStringLiteral("txtScheduleRemarks"));
    place(txtScheduleRemarks, 1440, top, 2640, 540);
    const char *captions[] = {"Save", "Exit"};
    for (int i = 0; i < 2; ++i) {
        cmdSaveSchedule[size_t(i)] = new QPushButton(QString::fromLatin1(captions[i]), fraSchedule);
        cmdSaveSchedule[size_t(i)]->setObjectName(QStringLiteral("cmdSaveSchedule(%1)").arg(i));
        place(cmdSaveSchedule[size_t(i)], 1440 + i * 1380, top + 600, 1260, 375);
    }

    // Every click runs through the action guard: a failing database is told, never fatal.
    const auto guarded = [this](const std::function<void()> &action) {
        ui::guardAction(m_app.ui(), chartFailure(), action);
    };
    for (int i = 0; i < 3; ++i)
        connect(cmdSaveSchedule[size_t(i)], &QPushButton::clicked, this,
                [this, i, guarded] { guarded([this, i] { cmdSaveSchedule_Click(i); }); });
    connect(cmdProcedure, &QPushButton::clicked, this, [this, guarded] { guarded([this] { cmdProcedure_Click(); }); });
    connect(Command1, &QPushButton::clicked, this, [this, guarded] { guarded([this] { searchDoctor(txtSurgeon); }); });
    connect(Command2, &QPushButton::clicked, this,
            [this, guarded] { guarded([this] { searchDoctor(txtAnesthesiologist); }); });
    connect(calendar, &QCalendarWidget::clicked, this,
            [this, guarded](const QDate &date) { guarded([this, &date] { MonthView1_DateClick(date); }); });

    // At every patient load: the rooms, then the request entry with the day's appointments. A
    // failing read is logged and the patient load goes on.
    chart.ScheduleSetup = [this](frmFinal &) {
        // Rooms come first so the day layout is set before ResetScheduleRequest loads appointments
        // into it.
        try {
            LoadORRooms();
            ResetScheduleRequest();
        } catch (const db::DbError &e) {
            try {
                // A failing log write is swallowed as well, so neither failure stops the patient
                // load.
                shell::WriteErrorLog(m_app, shell::errorLogModule(), m_app.CurrentUser->EmployeeCode(), e.text(),
                                     shell::errorLogSource(QStringLiteral("ScheduleSetup")));
            } catch (const db::DbError &) {
            }
        }
    };
}

void ORScheduleTab::LoadORRooms()
{
    db::Database &d = m_app.db();
    const QStringList rooms = ORRooms(d);
    Schedule1->clearRooms();
    for (const QString &room : rooms)
        Schedule1->addRoom(room);
    ORDayLayout layout;
    // Without a layout row the schedule keeps its previous start, length and increment.
    if (LoadORDayLayout(d, layout)) {
        Schedule1->setDayStartTime(layout.start);
        Schedule1->setDayLength(layout.dayLength);
        Schedule1->setTimeIncrement(layout.increment);
    }
}

void ORScheduleTab::LoadORDaySchedule()
{
    // Clearing first keeps repeated loads from stacking duplicates.
    Schedule1->clearAppointments();
    const QDate day = m_chart.MonthView1->selectedDate();
    for (const ORAppointment &a : ORDaySchedule(m_app.db(), day))
        Schedule1->addAppointment(QString(), day, a.room, a.start, a.length, a.description, a.category);
}

void ORScheduleTab::ResetScheduleRequest()
{
    // The server date is fetched only when none has been read yet.
    if (!m_app.ServerDate.isValid())
        m_app.GetServerDate();
    const QDateTime now = m_app.ServerDate;
    // Seven selectable days: the server's day and the six after it.
    dtpSchedule0->setDateRange(now.date(), now.date().addDays(6));
    dtpSchedule0->setDate(now.date());
    // The start is the server's hour rounded down: 14:37 gives "2:00:00 PM"; at midnight "12:00:00
    // AM" goes in as typed text, since the list lacks it.
    cboStartTime->setCurrentText(QTime(now.time().hour(), 0).toString(QStringLiteral("h:mm:ss AP")));
    txtScheduleRemarks->clear();
    // Loads the calendar's selected date, not the entry's schedule date.
    LoadORDaySchedule();
    for (auto *boxes : {&txtOperation, &txtSurgeon, &txtAnesthesiologist})
        for (QLineEdit *box : *boxes)
            box->clear();
}

void ORScheduleTab::MonthView1_DateClick(const QDate &date)
{
    if (!m_app.ServerDate.isValid())
        m_app.GetServerDate();
    const QDate server = m_app.ServerDate.date();
    // Counting months as year*12+month makes an earlier year's December smaller than this year's
    // January, so the direction of the message holds across years.
    const int clicked = date.year() * 12 + date.month();
    const int current = server.year() * 12 + server.month();
    if (clicked != current) {
        m_app.ui().message(clicked < current ? QStringLiteral("Can't view last month's schedule!")
                                             : QStringLiteral("Can't view next month's schedule!"));
        // The calendar snaps back to the server's day on refusal.
        m_chart.MonthView1->setSelectedDate(server);
        return;
    }
    m_chart.MonthView1->setSelectedDate(date);
    ResetScheduleRequest();
}

void ORScheduleTab::Schedule1_AppointmentEvent(bool *handled)
{
    const ui::Appointment a = Schedule1->currentAppointment();
    // Only an appointment with a description opens the details box; any other event gets the
    // schedule's default handling.
    if (!a.description.isEmpty()) {
        txtScheduleRoom2->setText(a.roomName);
        txtDuration[DateBox]->setText(ui::fmt::date(a.day));
        txtDuration[StartTimeBox]->setText(a.startTime.time().toString(QStringLiteral("h:mm:ss AP")));
        txtDuration[LengthBox]->setText(QString::number(a.length));
        txtDuration4->setPlainText(a.description);
        pictSchedule->show();
        pictSchedule->raise();
        return;
    }
    bool local = false;
    // A null handled pointer is given a local flag, so the default handler always has somewhere to
    // write.
    Schedule1->defaultAppointmentEvent(handled ? *handled : local);
}

void ORScheduleTab::cmdProcedure_Click()
{
    Dernival::clsCodeSearch &search = *m_app.CodeSearch;
    search.OtherSectionID = QStringLiteral("OR");
    // On success the code goes to the hidden box and the name to the visible one; a failed search
    // changes neither.
    if (search.SearchListing(Dernival::clsCodeSearch::OtherRevenue, txtOperation[1]->text())) {
        txtOperation[0]->setText(search.OtherRevenueRecord.ResultCode);
        txtOperation[1]->setText(search.OtherRevenueRecord.OtherRevenue);
    }
}

bool ORScheduleTab::searchDoctor(std::array<QLineEdit *, 2> &boxes)
{
    Dernival::clsCodeSearch &search = *m_app.CodeSearch;
    if (!search.SearchListing(Dernival::clsCodeSearch::Doctor, boxes[1]->text()))
        return false;
    boxes[0]->setText(search.DoctorRecord.ResultCode);
    // The name reads "Last ,First", with the blank before the comma.
    boxes[1]->setText(search.DoctorRecord.LastName.trimmed() + QStringLiteral(" ,") +
                      search.DoctorRecord.FirstName.trimmed());
    // The result lets the key filter move focus only after a doctor is found.
    return true;
}

bool ORScheduleTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter in the procedure box runs the search but is not consumed, and that box gets no
    // upper-casing.
    if (watched == txtOperation[1]) {
        if (enter)
            ui::guardAction(m_app.ui(), chartFailure(), [this] { cmdProcedure_Click(); });
        return false;
    }
    std::array<QLineEdit *, 2> *boxes = watched == txtSurgeon[1] ? &txtSurgeon
                                        : watched == txtAnesthesiologist[1] ? &txtAnesthesiologist
                                                                            : nullptr;
    if (!boxes)
        return QObject::eventFilter(watched, event);
    if (enter) {
        bool found = false;
        // A failure caught by the guard leaves found false, so the Enter passes through.
        ui::guardAction(m_app.ui(), chartFailure(), [&] { found = searchDoctor(*boxes); });
        if (found) {
            // A found doctor moves focus to the next control and consumes the Enter.
            ui::KeyRules::focusNext((*boxes)[1]);
            return true;
        }
        return false;
    }
    // Typed letters go in upper-cased.
    const QString text = key->text();
    // Only single ASCII characters are considered; when AllUppers returns the same code, the key
    // goes through unchanged.
    if (text.size() == 1 && text.at(0).unicode() < 0x80) {
        const int upper = Jorvessa::KeyPress::AllUppers(text.at(0).unicode());
        if (upper != text.at(0).unicode()) {
            (*boxes)[1]->insert(QString(QChar(upper)));
            return true;
        }
    }
    return false;
}

void ORScheduleTab::cmdSaveSchedule_Click(int index)
{
    // Index 1 leaves the chart, 2 closes the details box, 0 saves.
    if (index == 1) {
        m_chart.cmdExit_Click();
        return;
    }
    if (index == 2) {
        pictSchedule->hide();
        return;
    }
    // Either a procedure code or a surgeon code is enough; the anesthesiologist is optional.
    if (txtOperation[0]->text().isEmpty() && txtSurgeon[0]->text().isEmpty()) {
        m_app.ui().message(QStringLiteral("Can't Save Incomplete Data!"));
        return;
    }
    // When refuseTypedDate returns true, nothing is saved.
    if (ui::refuseTypedDate(m_app.ui(), {{dtpSchedule0, QStringLiteral("Schedule Date")}}, QStringLiteral("Message")))
        return;
    db::Database &d = m_app.db();
    QDateTime now;
    // The schedule server's clock replaces ServerDate when it answers; otherwise the previous
    // value is compared.
    if (ScheduleTransactionDate(d, now))
        m_app.ServerDate = now;
    const QString startText = cboStartTime->currentText();
    const QTime start = startTime(startText);
    // The request must fall strictly after the server's time; the same hour on the same day is
    // already refused once it has begun.
    const QDateTime scheduled(dtpSchedule0->date(), start);
    // A starting time that is not a time cannot be scheduled either.
    if (!start.isValid() || scheduled <= m_app.ServerDate) {
        m_app.ui().message(QStringLiteral("Invalid Time of Operation"), ui::Buttons::OK, ui::Icon::Critical,
                           QStringLiteral("Message"));
        return;
    }
    // Captions and values are joined with single blanks, leaving a trailing blank.
    const QString details = QStringLiteral("Patient Name :") + m_chart.txtPatient->text() + QLatin1Char(' ') +
                            QStringLiteral("Procedure :") + txtOperation[1]->text() + QLatin1Char(' ') +
                            QStringLiteral("Surgeon:") + txtSurgeon[1]->text() + QLatin1Char(' ') +
                            QStringLiteral("Anesthesiologist :") + txtAnesthesiologist[1]->text() + QLatin1Char(' ');
    // The stored time is the typed start text as it stands, after the date's trailing blank, not
    // the parsed time.
    const QString when = dtpSchedule0->date().toString(QStringLiteral("MM/dd/yyyy ")) + startText;
    // The fields follow ORScheduleRequest's order; idNum and hospNum come from the chart's txtId
    // and txtPno.
    SaveORScheduleRequest(d, {when, details, m_chart.txtId->text(), m_app.CurrentUser->EmployeeCode(),
                              txtOperation[0]->text(), txtSurgeon[0]->text(), txtAnesthesiologist[0]->text(),
                              m_chart.txtPno->text(), m_app.DepartmentCode, txtScheduleRemarks->toPlainText()});
    m_app.ui().message(QStringLiteral("Schedule Data Successfully Saved!"));
    // Puts the entry back to the server's day and hour and reloads the calendar day's
    // appointments.
    ResetScheduleRequest();
    for (auto *boxes : {&txtOperation, &txtSurgeon, &txtAnesthesiologist})
        for (QLineEdit *box : *boxes)
            box->clear();
    txtScheduleRemarks->clear();
}

} // namespace chart
