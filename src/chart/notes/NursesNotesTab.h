#pragma once
// Tab 4 of the chart: free-text nurses' notes on the chart's admission. A note is written on the
// first page of the notebook; the second lists the admission's notes, shows one of them, and lets
// the user who entered a note change its date, time, shift and text.

#include <QObject>
#include <QString>

#include <array>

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
    // 0 Save, 1 Edit, 2 Update.
    void cmdSaveNotes_Click(int index);
    // Shows the note of the list's current row.
    void mshflexPrevNotes_Click();
    // Drops the previous patient at every opening of the chart: the edit in progress (Edit and
    // Update disabled, the approved user and note forgotten), the shown note, the list and the
    // typed entry.
    void ClearPatient();

    QTabWidget *SSNotebookNotes;
    // 0 entry date, 1 entry time, 2 past note's date, 3 its time.
    std::array<QDateTimeEdit *, 4> dtpNotes{};
    std::array<QComboBox *, 2> cboShift{};
    std::array<QPushButton *, 3> cmdSaveNotes{};
    QPlainTextEdit *txtNotesEntry;
    QPlainTextEdit *txtPrevNotes;
    ui::FlexGrid *mshflexPrevNotes;
    QLabel *lblInfo13;

private:
    bool isVisit() const;
    // Shows the approval dialog until a user approves or the user gives up; true when approved.
    bool approve(const QString &question);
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
