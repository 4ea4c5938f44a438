#pragma once
// Tab 4 of the chart: free-text nurses' notes on the chart's admission. A note is written on the
// first page of the notebook; the second lists the admission's notes, shows one of them, and lets
// the user who entered a note change its date, time, shift and text.

#include "shell/Approval.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTime;

namespace shell { class AppState; }
namespace ui { class FlexGrid; }

namespace chart {

class frmFinal;

class NursesNotesTab : public QObject {
    Q_OBJECT
public:
    NursesNotesTab(frmFinal &chart, shell::AppState &app);

    // The shift a note written at that time of day belongs to.
    static QString ProposedShift(const QTime &time);

    // Runs each time the tab is selected and after a Save and an Update: the entry date and
    // time from the server clock, the proposed shift, the admission's notes.
    void LoadNursesNotes();
    // The buttons of cmdSaveNotes.
    enum NotesButton { SaveNote = 0, EditNote = 1, UpdateNote = 2 };
    void cmdSaveNotes_Click(int index);
    // Shows the note of the list's current row.
    void mshflexPrevNotes_Click();
    // Drops the previous patient at every opening of the chart: the edit in progress (Edit and
    // Update disabled, the approved user and note forgotten), the shown note, the list and the
    // typed entry.
    void ClearPatient();

    QTabWidget *SSNotebookNotes;
    // The pickers of dtpNotes: the new note's date and time, the past note's date and time.
    enum NotesPicker { EntryDate = 0, EntryTime = 1, PastDate = 2, PastTime = 3 };
    std::array<QDateTimeEdit *, 4> dtpNotes{};
    // The shift boxes of cboShift: the new note's, the past note's.
    enum ShiftBox { EntryShift = 0, PastShift = 1 };
    std::array<QComboBox *, 2> cboShift{};
    std::array<QPushButton *, 3> cmdSaveNotes{};
    QPlainTextEdit *txtNotesEntry;
    QPlainTextEdit *txtPrevNotes;
    ui::FlexGrid *mshflexPrevNotes;
    QLabel *lblInfo13;

private:
    bool isVisit() const;
    // Shows the approval dialog until a user approves or the user gives up; true when approved.
    std::optional<shell::Approval> approve(const QString &question);
    struct PastNote {
        QString number;    // TransNum, column 5 of the list
        QString enteredBy; // column 3 of the list
    };
    // Whether the note was entered by that user; tells the refusal and disables Edit when not.
    bool ownsNote(const PastNote &note, const QString &user);
    void setPastNoteEditable(bool on);
    void save();
    void edit();
    void update();

    frmFinal &m_chart;
    shell::AppState &m_app;
    // The user the last passed Edit approved and the note it opened; the Update is checked
    // against this user and changes this note.
    QString m_editUser;
    PastNote m_editNote;
};

} // namespace chart
