/*
 * Builds the nurses' notes page inside page 4 of the chart's tab widget and runs its three
 * actions. The page is a two-page notebook: one page writes a new note, the other lists past notes
 * and shows one of them. The Save, Edit and Update buttons all go through cmdSaveNotes_Click,
 * which runs each inside the tab's failure notice. The chart calls LoadNursesNotes through its
 * LoadNurseNotes hook, and a click on the list shows the chosen note and enables Edit. Edit
 * records an approved owner and note in m_editUser and m_editNote, and Update writes only that
 * note; ClearPatient forgets both at every patient opening.
 */
#include "chart/notes/NursesNotesTab.h"

#include "chart/frame/frmFinal.h"
#include "chart/notes/NurseNotes.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"
#include "ui/DateBox.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimeEdit>

namespace chart {

namespace {

using ui::place;

// These exact strings are the combo items, the value stored as the note's shift, and what
// ProposedShift returns.
const QString kDayShift = QStringLiteral("6AM-2PM");
const QString kEveningShift = QStringLiteral("2PM-10PM");
const QString kNightShift = QStringLiteral("10PM-6AM");
// Shared by the time pickers and noteDateTime, so the time shown and the time stored use one
// format; for example, 14:05:09 becomes "02:05:09 PM".
const QString kTimeFormat = QStringLiteral("hh:mm:ss AP");

// The note's date and time as the notes procedures take them: "mm/dd/yyyy hh:mm:ss AM/PM".
QString noteDateTime(const QDateTimeEdit *date, const QDateTimeEdit *time)
{
    return date->date().toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ') + time->time().toString(kTimeFormat);
}

// How a failure of the tab is told: critical, "Message".
ui::FailureNotice notesFailure() { return {.icon = ui::Icon::Critical, .title = QStringLiteral("Message")}; }

// Free text as stored: the apostrophe becomes a grave accent.
QString storedText(const QString &text) { return QString(text).replace(QLatin1Char('\''), QLatin1Char('`')); }

} // namespace

// Parented to the chart, so the tab is deleted with it.
NursesNotesTab::NursesNotesTab(frmFinal &chart, shell::AppState &app) : QObject(&chart), m_chart(chart), m_app(app)
{
    setObjectName(QStringLiteral("NursesNotesTab"));
    QWidget *page = chart.tabSSTab1->widget(4);
    SSNotebookNotes = new QTabWidget(page);
    SSNotebookNotes->setObjectName(QStringLiteral("SSNotebookNotes"));
    place(SSNotebookNotes, 60, 60, 11595, 5760);
    auto *entry = new QWidget;
    entry->setObjectName(QStringLiteral("SSNotebookNotesPage(0)"));
    auto *past = new QWidget;
    past->setObjectName(QStringLiteral("SSNotebookNotesPage(1)"));
    SSNotebookNotes->addTab(entry, QStringLiteral("Notes Entry"));
    SSNotebookNotes->addTab(past, QStringLiteral("Past Notes"));

    // shiftBox captures this list by reference; that is sound because the lambdas run only inside
    // this constructor.
    const QStringList shifts = {kDayShift, kEveningShift, kNightShift};
    auto datePicker = [](int index, QWidget *parent) {
        auto *d = new QDateEdit(parent);
        // Picker names carry their NotesPicker index, so dtpNotes(2) is the past note's date.
        d->setObjectName(QStringLiteral("dtpNotes(%1)").arg(index));
        d->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    auto timePicker = [](int index, QWidget *parent) {
        auto *t = new QTimeEdit(parent);
        t->setObjectName(QStringLiteral("dtpNotes(%1)").arg(index));
        t->setDisplayFormat(kTimeFormat);
        return t;
    };
    auto shiftBox = [&shifts](int index, QWidget *parent) {
        auto *c = new QComboBox(parent);
        c->setObjectName(QStringLiteral("cboShift(%1)").arg(index));
        // Editable, so any typed text, not only the three shifts, becomes currentText and is
        // stored.
        c->setEditable(true);
        c->addItems(shifts);
        c->setCurrentText(kDayShift);
        return c;
    };
    auto notesBox = [](const char *name, QWidget *parent) {
        auto *t = new QPlainTextEdit(parent);
        t->setObjectName(QString::fromLatin1(name));
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setFont(ui::arial(9));
        return t;
    };

    // Notes Entry: date, time and shift above the text, Save below it.
    ui::caption(QStringLiteral("Date :"), entry, 120, 210, 700);
    dtpNotes[EntryDate] = datePicker(EntryDate, entry);
    place(dtpNotes[EntryDate], 840, 150, 1500, 315);
    ui::caption(QStringLiteral("Time :"), entry, 2640, 210, 700);
    dtpNotes[EntryTime] = timePicker(EntryTime, entry);
    place(dtpNotes[EntryTime], 3360, 150, 1500, 315);
    ui::caption(QStringLiteral("Shift :"), entry, 5160, 210, 700);
    cboShift[EntryShift] = shiftBox(EntryShift, entry);
    place(cboShift[EntryShift], 5880, 150, 1500, 315);
    ui::caption(QStringLiteral("Notes...."), entry, 120, 600, 700);
    txtNotesEntry = notesBox("txtNotesEntry", entry);
    place(txtNotesEntry, 120, 870, 11250, 3900);
    // The chart's Save button of this tab; the chart sets its first state for the patient.
    cmdSaveNotes[SaveNote] = chart.cmdSaveNotes0;
    cmdSaveNotes[SaveNote]->setParent(entry);
    cmdSaveNotes[SaveNote]->setText(QStringLiteral("Save"));
    place(cmdSaveNotes[SaveNote], 10170, 4890, 1200, 375);
    cmdSaveNotes[SaveNote]->show();

    // Past Notes: the list at the left, the shown note at the right.
    mshflexPrevNotes = new ui::FlexGrid(past);
    mshflexPrevNotes->setObjectName(QStringLiteral("mshflexPrevNotes"));
    place(mshflexPrevNotes, 120, 120, 6900, 5145);
    ui::caption(QStringLiteral("Date :"), past, 7080, 180, 700);
    dtpNotes[PastDate] = datePicker(PastDate, past);
    place(dtpNotes[PastDate], 7740, 120, 1440, 315);
    ui::caption(QStringLiteral("Time :"), past, 9240, 180, 570);
    dtpNotes[PastTime] = timePicker(PastTime, past);
    place(dtpNotes[PastTime], 9810, 120, 1560, 315);
    ui::caption(QStringLiteral("Shift :"), past, 7080, 600, 700);
    cboShift[PastShift] = shiftBox(PastShift, past);
    place(cboShift[PastShift], 7740, 540, 1380, 315);
    ui::caption(QStringLiteral("Entered By:"), past, 7080, 1020, 1020);
    lblInfo13 = new QLabel(past);
    lblInfo13->setObjectName(QStringLiteral("lblInfo(13)"));
    lblInfo13->setFrameShape(QFrame::Box);
    lblInfo13->setAutoFillBackground(true);
    QPalette white = lblInfo13->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblInfo13->setPalette(white);
    place(lblInfo13, 8100, 960, 3270, 315);
    ui::caption(QStringLiteral("Notes...."), past, 7080, 1440, 700);
    txtPrevNotes = notesBox("txtPrevNotes", past);
    place(txtPrevNotes, 7080, 1710, 4290, 3030);
    const char *pastButtons[] = {"Edit", "Update"};
    // Index 1 is Edit and index 2 is Update, as in NotesButton; Update's left edge, 8910 + 1260 =
    // 10170, lines up with Save's. Both start disabled.
    for (int i = 1; i <= 2; ++i) {
        cmdSaveNotes[size_t(i)] = new QPushButton(QString::fromLatin1(pastButtons[i - 1]), past);
        cmdSaveNotes[size_t(i)]->setObjectName(QStringLiteral("cmdSaveNotes(%1)").arg(i));
        place(cmdSaveNotes[size_t(i)], 8910 + (i - 1) * 1260, 4890, 1200, 375);
        cmdSaveNotes[size_t(i)]->setEnabled(false);
    }
    // The past note stays locked until an approved Edit; setPastNoteEditable unlocks it.
    for (QWidget *w :
         std::initializer_list<QWidget *>{dtpNotes[PastDate], dtpNotes[PastTime], cboShift[PastShift], txtPrevNotes})
        w->setEnabled(false);
    txtPrevNotes->setReadOnly(true);

    // The button index is passed through as a NotesButton value.
    for (int i = 0; i < 3; ++i)
        connect(cmdSaveNotes[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdSaveNotes_Click(i); });
    // Any typing re-enables Save, except on a visit, where Save keeps the state the chart gave it.
    connect(txtNotesEntry, &QPlainTextEdit::textChanged, this, [this] {
        if (!isVisit())
            cmdSaveNotes[SaveNote]->setEnabled(true);
    });
    // The click goes through the tab's failure notice, so a failing read of the note is reported
    // rather than escaping.
    connect(mshflexPrevNotes, &ui::FlexGrid::click, this,
            [this] { ui::guardAction(m_app.ui(), notesFailure(), [this] { mshflexPrevNotes_Click(); }); });
    // Runs before the chart loads another patient, so the previous patient's note can't be edited
    // under the new one.
    connect(&chart, &frmFinal::patientOpening, this, &NursesNotesTab::ClearPatient);
    chart.LoadNurseNotes = [this](frmFinal &) {
        ui::guardAction(m_app.ui(), notesFailure(), [this] { LoadNursesNotes(); });
    };
}

// Hours 6–14 give the day shift, 15–22 the evening shift, and all others the night shift. For
// example, 14:59 has hour 14 and gives day, 15:00 gives evening, 22:30 gives evening, and 23:00 or
// 05:59 gives night.
QString NursesNotesTab::ProposedShift(const QTime &time)
{
    const int h = time.hour();
    if (h >= 6 && h <= 14)
        return kDayShift;
    if (h >= 15 && h <= 22)
        return kEveningShift;
    return kNightShift;
}

// A chart ID ending in "B" is a visit.
bool NursesNotesTab::isVisit() const { return m_chart.txtId->text().endsWith(QLatin1Char('B')); }

void NursesNotesTab::ClearPatient()
{
    // Any edit in progress ends: Update waits for an Edit approved on the new patient's note.
    m_editUser.clear();
    // An empty note number makes update() do nothing until the next approved Edit.
    m_editNote = {};
    cmdSaveNotes[EditNote]->setEnabled(false);
    cmdSaveNotes[UpdateNote]->setEnabled(false);
    setPastNoteEditable(false);
    txtPrevNotes->clear();
    lblInfo13->clear();
    mshflexPrevNotes->Clear();
    // A header row plus one blank row is what mshflexPrevNotes_Click treats as an empty list.
    mshflexPrevNotes->setRows(2);
    mshflexPrevNotes->setEnabled(false);
    txtNotesEntry->clear();
}

void NursesNotesTab::LoadNursesNotes()
{
    // The server clock, not the workstation's, dates the note and picks its shift.
    const QDateTime now = m_app.GetServerDate();
    // A note is dated within the stay: not before the admission's day, not after today.
    const QDateTime admitted = ui::fmt::parseDateTime(m_chart.txtDateAdmitted->text().trimmed());
    // std::min keeps the range from inverting when the admission date lies after the server's
    // date. An admission text that can't be parsed only caps the maximum date.
    if (admitted.isValid())
        dtpNotes[EntryDate]->setDateRange(std::min(admitted.date(), now.date()), now.date());
    else
        dtpNotes[EntryDate]->setMaximumDate(now.date());
    // Set after the range, so today's date is always within it.
    dtpNotes[EntryDate]->setDate(now.date());
    dtpNotes[EntryTime]->setTime(now.time());
    cmdSaveNotes[EditNote]->setEnabled(false);
    cboShift[EntryShift]->setCurrentText(ProposedShift(now.time()));

    ui::FlexGrid &g = *mshflexPrevNotes;
    g.Clear();
    // The columns are 0 (fixed), 1 date/time, 2 shift, 3 entered by, 4 user ID and 5 the note
    // number. Column 5 has width 0, so it is hidden, but mshflexPrevNotes_Click and edit() read
    // it.
    g.setCols(6);
    g.setRows(2);
    g.setFormatString(QStringLiteral("|<Date / Time|<Day Shift|<Entered By|<User ID|"));
    // The date and time column is wider than the old list's 1700 twips: the full date-time
    // fits in this font.
    const int widths[] = {1, 2250, 1000, 2500, 1000, 0};
    for (int c = 0; c < 6; ++c)
        g.setColWidth(c, widths[c]);
    // Rows are filled from row 1, below the header. An empty result leaves the grid disabled, so
    // it can't be clicked.
    const std::vector<QVariantList> rows = NursesNotes(m_app.db(), m_chart.txtId->text());
    g.setEnabled(!rows.empty());
    if (!rows.empty())
        g.fill(rows, 1);
    txtNotesEntry->setFocus();
}

// Any index other than 0, 1 or 2 does nothing.
void NursesNotesTab::cmdSaveNotes_Click(int index)
{
    ui::guardAction(m_app.ui(), notesFailure(), [this, index] {
        switch (index) {
        case SaveNote:
            save();
            break;
        case EditNote:
            edit();
            break;
        case UpdateNote:
            update();
            break;
        default:
            break;
        }
    });
}

// Validate returns no approval when no user approved. The user is then asked whether to retry: Yes
// shows the dialog again, anything else returns nullopt.
std::optional<shell::Approval> NursesNotesTab::approve(const QString &question)
{
    std::optional<shell::Approval> approval;
    while (!(approval = shell::frmTransaction_UserValidation::Validate(m_app, 0, m_chart.window()))) {
        if (m_app.ui().message(QStringLiteral("Unable to continue this transaction! \n") + question,
                               ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Message")) != ui::Answer::Yes)
            return std::nullopt;
    }
    return approval;
}

void NursesNotesTab::save()
{
    // A note of blanks only is no note.
    if (txtNotesEntry->toPlainText().trimmed().isEmpty()) {
        m_app.ui().message(QStringLiteral("No Data to Save?"));
        cmdSaveNotes[SaveNote]->setEnabled(false);
        return;
    }
    // When this returns true, nothing is asked or stored.
    if (ui::refuseTypedDate(m_app.ui(), {{dtpNotes[EntryDate], QStringLiteral("Date")}}, QStringLiteral("Message")))
        return;
    const auto approval = approve(QStringLiteral("Are you sure you want to save this Nurses Notes?"));
    if (!approval)
        return;
    // Read before the write; the entry date is reset to it after a successful store.
    const QDateTime now = m_app.GetServerDate();
    ui::FailureNotice notice = notesFailure();
    // Nothing is stored; the note stays typed for another try.
    notice.cleanUp = [this] { cmdSaveNotes[SaveNote]->setEnabled(!isVisit()); };
    if (!ui::guardAction(m_app.ui(), notice, [&] {
            // Disabled during the write so a second click can't store the note twice; on failure,
            // cleanUp re-enables it.
            cmdSaveNotes[SaveNote]->setEnabled(false);
            // The note is stored under the approving user's ID, not the logged-in user's, with
            // apostrophes replaced by storedText.
            SaveNurseNote(m_app.db(), m_chart.txtId->text(), noteDateTime(dtpNotes[EntryDate], dtpNotes[EntryTime]),
                          storedText(txtNotesEntry->toPlainText()), cboShift[EntryShift]->currentText(),
                          approval->userId, m_app.DepartmentCode);
        }))
        return;
    // Reached only when the store succeeded; LoadNursesNotes then resets the time and shift and
    // lists the new note.
    dtpNotes[EntryDate]->setDate(now.date());
    txtNotesEntry->clear();
    LoadNursesNotes();
}

void NursesNotesTab::mshflexPrevNotes_Click()
{
    // A row click always disables Update, so finishing an edit needs a new Edit on the shown row.
    cmdSaveNotes[UpdateNote]->setEnabled(false);
    const ui::FlexGrid &g = *mshflexPrevNotes;
    // Stops on the blank single row that ClearPatient and LoadNursesNotes leave when there are no
    // notes.
    if (g.TextMatrix(1, 1).isEmpty() && g.Rows() <= 2)
        return;
    const int row = g.Row();
    // The name is from column 3, with a trailing space added.
    lblInfo13->setText(g.TextMatrix(row, 3).trimmed() + QLatin1Char(' '));
    StoredNote note;
    // The note is looked up by the hidden number in column 5; when the load fails, the past-note
    // widgets keep what they showed.
    if (!LoadNurseNote(m_app.db(), g.TextMatrix(row, 5).trimmed(), note))
        return;
    const QDateTime when = ui::fmt::parseDateTime(note.transDate);
    dtpNotes[PastDate]->setDate(when.date());
    dtpNotes[PastTime]->setTime(when.time());
    cboShift[PastShift]->setCurrentText(note.dayShift);
    txtPrevNotes->setPlainText(note.notes);
    // A shown note may be edited by the user who entered it.
    cmdSaveNotes[EditNote]->setEnabled(true);
}

bool NursesNotesTab::ownsNote(const PastNote &note, const QString &user)
{
    // Ownership is checked in the database by note number and user ID.
    if (IsNoteOwner(m_app.db(), note.number, user))
        return true;
    m_app.ui().message(QStringLiteral("You are not allowed to edit this notes entered by: ") + note.enteredBy,
                       ui::Buttons::OK, ui::Icon::Critical, QStringLiteral("Message"));
    // Edit stays disabled until another row click re-enables it.
    cmdSaveNotes[EditNote]->setEnabled(false);
    return false;
}

void NursesNotesTab::setPastNoteEditable(bool on)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{dtpNotes[PastDate], dtpNotes[PastTime], cboShift[PastShift], txtPrevNotes})
        w->setEnabled(on);
    // Read-only follows the enabled state, so the past text is only typed into while unlocked.
    txtPrevNotes->setReadOnly(!on);
}

void NursesNotesTab::edit()
{
    const auto approval = approve(QStringLiteral("Are you sure you want to Edit this Nurses Notes?"));
    if (!approval)
        return;
    const ui::FlexGrid &g = *mshflexPrevNotes;
    // Both values come from the current row. The number identifies the note; the entered-by name
    // is shown only in a refusal.
    const PastNote note{g.TextMatrix(g.Row(), 5).trimmed(), g.TextMatrix(g.Row(), 3).trimmed()};
    const QString user = approval->userId;
    if (!ownsNote(note, user))
        return;
    // Kept so Update writes this note under this user, even if the list's row changes afterward.
    m_editUser = user;
    m_editNote = note;
    setPastNoteEditable(true);
    cmdSaveNotes[UpdateNote]->setEnabled(true);
}

void NursesNotesTab::update()
{
    // The note and the user are those the Edit approved, whatever row the list moved to and
    // whatever another window approved since; without an Edit on this chart there is nothing.
    if (m_editNote.number.isEmpty())
        return;
    if (ui::refuseTypedDate(m_app.ui(), {{dtpNotes[PastDate], QStringLiteral("Date")}}, QStringLiteral("Message")))
        return;
    // Ownership is checked again at Update against the user the Edit approved.
    if (!ownsNote(m_editNote, m_editUser))
        return;
    // The argument order differs from SaveNurseNote: number, trimmed shift, date-time, text.
    UpdateNurseNote(m_app.db(), m_editNote.number, cboShift[PastShift]->currentText().trimmed(),
                    noteDateTime(dtpNotes[PastDate], dtpNotes[PastTime]), storedText(txtPrevNotes->toPlainText()));
    // Stored: the note is shown locked again.
    cmdSaveNotes[EditNote]->setEnabled(false);
    cmdSaveNotes[UpdateNote]->setEnabled(false);
    setPastNoteEditable(false);
    m_app.ui().message(QStringLiteral("Nurses notes successfully updated!"), ui::Buttons::OK, ui::Icon::Information,
                       QStringLiteral("Message"));
    // Reloading rebuilds the list and resets the entry date, time and shift from the server clock.
    LoadNursesNotes();
}

} // namespace chart
