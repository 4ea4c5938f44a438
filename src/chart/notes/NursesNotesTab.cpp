#include "chart/notes/NursesNotesTab.h"

#include "chart/frame/frmFinal.h"
#include "chart/notes/NurseNotes.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/Ui.h"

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

const QString kDayShift = QStringLiteral("6AM-2PM");
const QString kEveningShift = QStringLiteral("2PM-10PM");
const QString kNightShift = QStringLiteral("10PM-6AM");
const QString kTimeFormat = QStringLiteral("hh:mm:ss AP");

// The note's date and time as the notes procedures take them: "mm/dd/yyyy hh:mm:ss AM/PM".
QString noteDateTime(const QDateTimeEdit *date, const QDateTimeEdit *time)
{
    return date->date().toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char(' ') + time->time().toString(kTimeFormat);
}

// Free text as stored: the apostrophe becomes a grave accent.
QString storedText(const QString &text) { return QString(text).replace(QLatin1Char('\''), QLatin1Char('`')); }

QLabel *caption(const QString &text, QWidget *parent, int left, int top, int width = 700)
{
    auto *l = new QLabel(text, parent);
    place(l, left, top, width, 255);
    return l;
}

} // namespace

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

    const QStringList shifts = {kDayShift, kEveningShift, kNightShift};
    auto datePicker = [](int index, QWidget *parent) {
        auto *d = new QDateEdit(parent);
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
        c->setEditable(true);
        c->addItems(shifts);
        c->setCurrentText(kDayShift);
        return c;
    };
    auto notesBox = [](const char *name, QWidget *parent) {
        auto *t = new QPlainTextEdit(parent);
        t->setObjectName(QString::fromLatin1(name));
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSizeF(9);
        t->setFont(arial);
        return t;
    };

    // Notes Entry: date, time and shift above the text, Save below it.
    caption(QStringLiteral("Date :"), entry, 120, 210);
    dtpNotes[0] = datePicker(0, entry);
    place(dtpNotes[0], 840, 150, 1500, 315);
    caption(QStringLiteral("Time :"), entry, 2640, 210);
    dtpNotes[1] = timePicker(1, entry);
    place(dtpNotes[1], 3360, 150, 1500, 315);
    caption(QStringLiteral("Shift :"), entry, 5160, 210);
    cboShift[0] = shiftBox(0, entry);
    place(cboShift[0], 5880, 150, 1500, 315);
    caption(QStringLiteral("Notes...."), entry, 120, 600);
    txtNotesEntry = notesBox("txtNotesEntry", entry);
    place(txtNotesEntry, 120, 870, 11250, 3900);
    // The chart's Save button of this tab; the chart sets its first state for the patient.
    cmdSaveNotes[0] = chart.cmdSaveNotes0;
    cmdSaveNotes[0]->setParent(entry);
    cmdSaveNotes[0]->setText(QStringLiteral("Save"));
    place(cmdSaveNotes[0], 10170, 4890, 1200, 375);
    cmdSaveNotes[0]->show();

    // Past Notes: the list at the left, the shown note at the right.
    mshflexPrevNotes = new ui::FlexGrid(past);
    mshflexPrevNotes->setObjectName(QStringLiteral("mshflexPrevNotes"));
    place(mshflexPrevNotes, 120, 120, 6900, 5145);
    caption(QStringLiteral("Date :"), past, 7080, 180);
    dtpNotes[2] = datePicker(2, past);
    place(dtpNotes[2], 7740, 120, 1440, 315);
    caption(QStringLiteral("Time :"), past, 9240, 180, 570);
    dtpNotes[3] = timePicker(3, past);
    place(dtpNotes[3], 9810, 120, 1560, 315);
    caption(QStringLiteral("Shift :"), past, 7080, 600);
    cboShift[1] = shiftBox(1, past);
    place(cboShift[1], 7740, 540, 1380, 315);
    caption(QStringLiteral("Entered By:"), past, 7080, 1020, 1020);
    lblInfo13 = new QLabel(past);
    lblInfo13->setObjectName(QStringLiteral("lblInfo(13)"));
    lblInfo13->setFrameShape(QFrame::Box);
    lblInfo13->setAutoFillBackground(true);
    QPalette white = lblInfo13->palette();
    white.setColor(QPalette::Window, Qt::white);
    lblInfo13->setPalette(white);
    place(lblInfo13, 8100, 960, 3270, 315);
    caption(QStringLiteral("Notes...."), past, 7080, 1440);
    txtPrevNotes = notesBox("txtPrevNotes", past);
    place(txtPrevNotes, 7080, 1710, 4290, 3030);
    const char *pastButtons[] = {"Edit", "Update"};
    for (int i = 1; i <= 2; ++i) {
        cmdSaveNotes[size_t(i)] = new QPushButton(QString::fromLatin1(pastButtons[i - 1]), past);
        cmdSaveNotes[size_t(i)]->setObjectName(QStringLiteral("cmdSaveNotes(%1)").arg(i));
        place(cmdSaveNotes[size_t(i)], 8910 + (i - 1) * 1260, 4890, 1200, 375);
        cmdSaveNotes[size_t(i)]->setEnabled(false);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{dtpNotes[2], dtpNotes[3], cboShift[1], txtPrevNotes})
        w->setEnabled(false);
    txtPrevNotes->setReadOnly(true);

    for (int i = 0; i < 3; ++i)
        connect(cmdSaveNotes[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdSaveNotes_Click(i); });
    connect(txtNotesEntry, &QPlainTextEdit::textChanged, this, [this] {
        if (!isVisit())
            cmdSaveNotes[0]->setEnabled(true);
    });
    connect(mshflexPrevNotes, &ui::FlexGrid::click, this, &NursesNotesTab::mshflexPrevNotes_Click);
    chart.LoadNurseNotes = [this](frmFinal &) {
        try {
            LoadNursesNotes();
        } catch (const db::DbError &e) {
            reportFailure(e.text());
        }
    };
}

QString NursesNotesTab::ProposedShift(const QTime &time)
{
    const int h = time.hour();
    if (h >= 6 && h <= 14)
        return kDayShift;
    if (h >= 15 && h <= 22)
        return kEveningShift;
    return kNightShift;
}

bool NursesNotesTab::isVisit() const { return m_chart.txtId->text().endsWith(QLatin1Char('B')); }

void NursesNotesTab::reportFailure(const QString &text)
{
    m_app.ui().message(ui::Ui::failureText(text), ui::Buttons::OK, ui::Icon::Critical, QStringLiteral("Message"));
}

void NursesNotesTab::LoadNursesNotes()
{
    const QDateTime now = m_app.GetServerDate();
    // A note is dated within the stay: not before the admission's day, not after today.
    const QDateTime admitted = ui::fmt::parseDateTime(m_chart.txtDateAdmitted->text().trimmed());
    if (admitted.isValid())
        dtpNotes[0]->setDateRange(std::min(admitted.date(), now.date()), now.date());
    else
        dtpNotes[0]->setMaximumDate(now.date());
    dtpNotes[0]->setDate(now.date());
    dtpNotes[1]->setTime(now.time());
    cmdSaveNotes[1]->setEnabled(false);
    cboShift[0]->setCurrentText(ProposedShift(now.time()));

    ui::FlexGrid &g = *mshflexPrevNotes;
    g.Clear();
    g.setCols(6);
    g.setRows(2);
    g.setFormatString(QStringLiteral("|<Date / Time|<Day Shift|<Entered By|<User ID|"));
    // The date and time column is wider than the old list's 1700 twips: the full date-time
    // fits in this font.
    const int widths[] = {1, 2250, 1000, 2500, 1000, 0};
    for (int c = 0; c < 6; ++c)
        g.setColWidth(c, widths[c]);
    const std::vector<QVariantList> rows = NursesNotes(m_app.db(), m_chart.txtId->text());
    g.setEnabled(!rows.empty());
    if (!rows.empty())
        g.fill(rows, 1);
    txtNotesEntry->setFocus();
}

void NursesNotesTab::cmdSaveNotes_Click(int index)
{
    try {
        switch (index) {
        case 0:
            save();
            break;
        case 1:
            edit();
            break;
        case 2:
            update();
            break;
        default:
            break;
        }
    } catch (const db::DbError &e) {
        reportFailure(e.text());
    }
}

bool NursesNotesTab::approve(const QString &question)
{
    while (!shell::frmTransaction_UserValidation::Validate(m_app, 0, m_chart.window())) {
        if (m_app.ui().message(QStringLiteral("Unable to continue this transaction! \n") + question,
                               ui::Buttons::YesNo, ui::Icon::Information, QStringLiteral("Message")) != ui::Answer::Yes)
            return false;
    }
    return true;
}

void NursesNotesTab::save()
{
    if (txtNotesEntry->toPlainText().isEmpty()) {
        m_app.ui().message(QStringLiteral("No Data to Save?"));
        cmdSaveNotes[0]->setEnabled(false);
        return;
    }
    if (!approve(QStringLiteral("Are you sure you want to save this Nurses Notes?")))
        return;
    const QDateTime now = m_app.GetServerDate();
    try {
        cmdSaveNotes[0]->setEnabled(false);
        SaveNurseNote(m_app.db(), m_chart.txtId->text(), noteDateTime(dtpNotes[0], dtpNotes[1]),
                      storedText(txtNotesEntry->toPlainText()), cboShift[0]->currentText(), m_app.ValidatedUserID,
                      m_app.DepartmentCode);
    } catch (const db::DbError &e) {
        // Nothing is stored; the note stays typed for another try.
        cmdSaveNotes[0]->setEnabled(!isVisit());
        reportFailure(e.text());
        return;
    }
    dtpNotes[0]->setDate(now.date());
    txtNotesEntry->clear();
    LoadNursesNotes();
}

void NursesNotesTab::mshflexPrevNotes_Click()
{
    cmdSaveNotes[2]->setEnabled(false);
    const ui::FlexGrid &g = *mshflexPrevNotes;
    if (g.TextMatrix(1, 1).isEmpty() && g.Rows() <= 2)
        return;
    const int row = g.Row();
    lblInfo13->setText(g.TextMatrix(row, 3).trimmed() + QLatin1Char(' '));
    try {
        StoredNote note;
        if (!LoadNurseNote(m_app.db(), g.TextMatrix(row, 5).trimmed(), note))
            return;
        const QDateTime when = ui::fmt::parseDateTime(note.transDate);
        dtpNotes[2]->setDate(when.date());
        dtpNotes[3]->setTime(when.time());
        cboShift[1]->setCurrentText(note.dayShift);
        txtPrevNotes->setPlainText(note.notes);
    } catch (const db::DbError &e) {
        reportFailure(e.text());
        return;
    }
    // A shown note may be edited by the user who entered it.
    cmdSaveNotes[1]->setEnabled(true);
}

bool NursesNotesTab::ownsNote(const PastNote &note, const QString &user)
{
    if (IsNoteOwner(m_app.db(), note.number, user))
        return true;
    m_app.ui().message(QStringLiteral("You are not allowed to edit this notes entered by: ") + note.enteredBy,
                       ui::Buttons::OK, ui::Icon::Critical, QStringLiteral("Message"));
    cmdSaveNotes[1]->setEnabled(false);
    return false;
}

void NursesNotesTab::setPastNoteEditable(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{dtpNotes[2], dtpNotes[3], cboShift[1], txtPrevNotes})
        w->setEnabled(on);
    txtPrevNotes->setReadOnly(!on);
}

void NursesNotesTab::edit()
{
    if (!approve(QStringLiteral("Are you sure you want to Edit this Nurses Notes?")))
        return;
    const ui::FlexGrid &g = *mshflexPrevNotes;
    const PastNote note{g.TextMatrix(g.Row(), 5).trimmed(), g.TextMatrix(g.Row(), 3).trimmed()};
    const QString user = m_app.ValidatedUserID;
    if (!ownsNote(note, user))
        return;
    m_editUser = user;
    m_editNote = note;
    setPastNoteEditable(true);
    cmdSaveNotes[2]->setEnabled(true);
}

void NursesNotesTab::update()
{
    // The note and the user are those the Edit approved, whatever row the list moved to and
    // whatever another window approved since.
    if (!ownsNote(m_editNote, m_editUser))
        return;
    UpdateNurseNote(m_app.db(), m_editNote.number, cboShift[1]->currentText().trimmed(),
                    noteDateTime(dtpNotes[2], dtpNotes[3]), storedText(txtPrevNotes->toPlainText()));
    // Stored: the note is shown locked again.
    cmdSaveNotes[1]->setEnabled(false);
    cmdSaveNotes[2]->setEnabled(false);
    setPastNoteEditable(false);
    m_app.ui().message(QStringLiteral("Nurses notes successfully updated!"), ui::Buttons::OK, ui::Icon::Information,
                       QStringLiteral("Message"));
    LoadNursesNotes();
}

} // namespace chart
