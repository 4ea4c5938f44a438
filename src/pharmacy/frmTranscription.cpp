/*
 * The transcription notes window reuses the pharmacy request entry (frmPHEntry) under its own
 * rules. The base is built with TranscriptionRules. The constructor then reshapes its layout: it
 * drops the banner and adds a header frame of locked boxes, an orders box, an instructions box and
 * a button for the status list. It changes the grid's clearing rules and then runs Form_Load,
 * which fills the header and sets up the grid columns. The base entry code calls the three
 * overrides: FillDrugRow when a code is found, DeleteKey for F3 and Save, which writes the
 * complete rows and closes the window.
 */
#include "pharmacy/frmTranscription.h"

#include "components/Farvique/clsDrug.h"
#include "pharmacy/Transcriptions.h"
#include "pharmacy/frmTranscriptionStatus.h"
#include "shell/AppState.h"
#include "ui/ActionGuard.h"
#include "ui/EntryGrid.h"
#include "ui/Fit.h"
#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextEdit>

namespace pharmacy {

namespace {

// A button whose caption goes on over two lines where one is too short for it.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The caption is cleared so the style draws only the button's frame and state. The caption
        // is then drawn word-wrapped, 4 pixels in from each side and 2 from top and bottom.
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

} // namespace

RequestWindowRules frmTranscription::TranscriptionRules()
{
    // The pharmacy grid without its STAT column; the hints end in "...." and the remarks' is its own.
    RequestWindowRules t = PharmacyRules();
    // A column of -1 turns the STAT column off.
    t.statCol = -1;
    // Drops the hint kept at 9 along with the STAT column.
    t.hints.remove(9);
    for (int col : {1, 3, 4})
        t.hints[col] += QStringLiteral("...");
    t.hints[6] = QStringLiteral("Type Addition Remarks and then Press <Enter>....");
    t.requestChecks = false;
    // Tells the base that this window loads itself; the constructor does so by calling Form_Load
    // last.
    t.loadsItself = true;
    // Its Save is its own: a failure of Delete is told with the client's plain failure text.
    t.kind.failure = ui::FailureNotice();
    // Each message is its text, icon and title; an empty title is passed as a null string.
    t.notFound = {QStringLiteral("Code Not Exists!"), ui::Icon::None, QString()};
    t.inactive = {QStringLiteral("Record is inactive...please reenter..."), ui::Icon::Exclamation,
                  QStringLiteral("Message")};
    t.duplicate = {QStringLiteral("Can't Request the Same Medicine!"), ui::Icon::None, QString()};
    t.noDosage = {QStringLiteral("Dosage Code Does not Exist !"), ui::Icon::None, QString()};
    t.notPositive = {QStringLiteral("Quantity should be greater than zero!"), ui::Icon::None, QString()};
    t.deleteTitle = t.questionTitle = QStringLiteral("MESSAGE");
    return t;
}

// TranscriptionRules is static because it runs while the base is built, before m_state and
// m_header exist. The base gets a patient made from the header's id, number and name.
frmTranscription::frmTranscription(shell::AppState &app, const chart::PatientHeader &header, QWidget *parent)
    : frmPHEntry(app, {header.txtId, header.txtPno, header.txtPatient}, TranscriptionRules(), parent), m_state(app),
      m_header(header)
{
    setObjectName(QStringLiteral("frmTranscription"));
    setWindowTitle(QStringLiteral("PHARMACY TRANSCRIPTION NOTES"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Clears the size limits set by the base, so the resize below and the min/max buttons take
    // effect.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(ui::twips(11370), ui::twips(5460));
    // Removes the base's banner by its object name. When there is none, findChild gives nullptr,
    // and deleting it does nothing.
    delete findChild<QFrame *>(QStringLiteral("fraBanner"));

    frame3 = new QFrame(this);
    frame3->setObjectName(QStringLiteral("frame3"));
    frame3->setFrameShape(QFrame::StyledPanel);
    ui::place(frame3, 0, 0, 11355, 1215);
    // Holds the address of each member pointer, so the loop below can store the box it creates.
    struct Box {
        QLineEdit **box;
        const char *name, *caption;
        int left, top, captionWidth, width;
    };
    // Four columns of captioned boxes: patient and doctors, numbers, admission, person.
    const Box boxes[] = {
        {&txtPatient, "txtPatient", "Patient Name", 60, 60, 1000, 3000},
        {&txtDoctor1, "txtDoctor1", "Admitting Dr.", 60, 345, 1000, 3000},
        {&txtDoctor2, "txtDoctor2", "Attending Dr.", 60, 630, 1000, 3000},
        {&txtDiagnosis, "txtDiagnosis", "Diagnosis", 60, 915, 1000, 3000},
        {&txtId, "txtId", "Admission #", 4110, 60, 1080, 1380},
        {&txtPno, "txtPno", "Hospital #", 4110, 345, 1080, 1380},
        {&txtAccount, "txtAccount", "Account #", 4110, 630, 1080, 1380},
        {&txtAssessment, "txtAssessment", "Assessment #", 4110, 915, 1080, 1380},
        {&txtDateAdmitted, "txtDateAdmitted", "ADM Date", 6690, 60, 800, 1900},
        {&txtRoom, "txtRoom", "Room #", 6690, 345, 800, 1900},
        {&txtStatus, "txtStatus", "Status", 6690, 630, 800, 1900},
        {&txtSex, "txtSex", "Sex", 9510, 60, 450, 1200},
        {&txtAge, "txtAge", "Age", 9510, 345, 450, 1200},
    };
    for (const Box &b : boxes) {
        ui::caption(QString::fromLatin1(b.caption), frame3, b.left, b.top + 30, b.captionWidth);
        *b.box = ui::lockedBox(QString::fromLatin1(b.name), frame3, b.left + b.captionWidth + 20, b.top, b.width, 270);
        ui::showValueFromStart(*b.box);
    }
    // The status box is the only one of these left editable.
    txtStatus->setReadOnly(false);
    txtDiagnosis->setFont(ui::arial(6.75));

    // The grid starts at 1260, just below the header frame, which ends at 1215.
    ui::place(mshflexEntry, 0, 1260, 8295, 2820);
    fraOrders = new QGroupBox(QStringLiteral("Orders"), this);
    fraOrders->setObjectName(QStringLiteral("fraOrders"));
    fraOrders->setFont(ui::arial(9, true));
    ui::place(fraOrders, 0, 4080, 8295, 1335);
    txtOrders = new QTextEdit(fraOrders);
    txtOrders->setObjectName(QStringLiteral("txtOrders"));
    txtOrders->setFont(ui::arial(9.75));
    txtOrders->setEnabled(false);
    ui::place(txtOrders, 120, 270, 8055, 975);

    fraMessage = new QGroupBox(QStringLiteral("Instructions"), this);
    fraMessage->setObjectName(QStringLiteral("fraMessage"));
    ui::place(fraMessage, 8340, 3300, 3015, 2115);
    // Reparenting hides a widget in Qt, so show() is needed to make the moved label visible again.
    lblMessage->setParent(fraMessage);
    ui::place(lblMessage, 120, 270, 2775, 1725);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblMessage->show();

    // The tops follow cmdMedOption's order, so Delete ends up placed above Save and Exit.
    const int tops[] = {1800, 2280, 1320}; // Save, Exit, Delete
    for (int i = 0; i < 3; ++i) {
        ui::place(cmdMedOption[size_t(i)], 8760, tops[i], 2295, 435);
        cmdMedOption[size_t(i)]->setFont(ui::arial(9));
    }
    cmdMedOption[1]->setText(QStringLiteral("&Exit"));
    // Wrapping is needed because this caption is longer than one line of the 2295-wide button.
    cmdListTranscription = new WrappingButton(QStringLiteral("List of Pending Transcription Notes Entered"), this);
    cmdListTranscription->setObjectName(QStringLiteral("cmdListTranscription"));
    // Not auto-default, so this button never becomes the button that Enter presses while the grid
    // is being edited.
    cmdListTranscription->setAutoDefault(false);
    ui::place(cmdListTranscription, 8760, 2760, 2295, 495);
    connect(cmdListTranscription, &QPushButton::clicked, this, [this] { cmdListTranscription_Click(); });

    // The pharmacy grid's rules, but the editor opens on a row without a description, F3 empties
    // the first row up to the remarks, Delete up to the unit price.
    ui::EntryGrid::Rules grid = mshflexEntry->rules();
    grid.opensAfterFilledOnly = false;
    grid.lastClearedColumn = 6;
    grid.lastQualifiedColumn = 8;
    mshflexEntry->setRules(grid);

    // Runs last, when every header box and the grid are in place.
    Form_Load();
}

void frmTranscription::Form_Load()
{
    const std::pair<QLineEdit *, QString> chart[] = {
        {txtPatient, m_header.txtPatient}, {txtDoctor1, m_header.txtDoctor1},
        {txtDoctor2, m_header.txtDoctor2}, {txtId, m_header.txtId},
        {txtPno, m_header.txtPno},         {txtDateAdmitted, m_header.txtDateAdmitted}};
    for (const auto &[box, text] : chart)
        box->setText(text);
    // Read under the guard; if the read fails, the account box stays empty.
    ui::guardAction(m_state.ui(), [this] { txtAccount->setText(TranscriptionAccount(m_state, m_header.txtPno)); });
    // Holds a single space until Save shows the new number.
    txtAssessment->setText(QStringLiteral(" "));
    txtDiagnosis->setText(m_header.txtDiagnosis);
    txtRoom->setText(m_header.txtRoom);
    txtStatus->setText(m_header.txtStatus);
    txtSex->setText(m_header.txtSex);
    txtAge->setText(m_header.txtAge);

    ui::EntryGrid &g = *mshflexEntry;
    ui::EntryColumns &editor = g.columns();
    // Item codes are up to six characters (MED004), as in the pharmacy request window.
    editor.length = {0, 6, 35, 8, 3, 3, 30, 0, 0};
    editor.closed = {0, 0, 5, 0, 0, 0, 0, 0};
    editor.numeric.fill(false, 9);
    // Only quantity and amount take numbers in the editor.
    editor.numeric[4] = editor.numeric[5] = true;
    // Nine columns are set up, and columns 7 and 8 have no caption; FillDrugRow uses 8 as the unit
    // price and 7 as the drug flag.
    g.setUp(QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks    |"), 9);
    // Widths in whole twips, each from the widths as they stand: the quantity from the grid, the
    // number from the dosage caption, the rest from these two; amount and the flags hidden.
    g.setColWidth(4, ui::toTwips(g.width()) / 11);
    // Each width builds on the one set before it. For a grid 8295 twips wide, column 4 is 8295/11
    // = 754 and column 6 is 754×2+500 = 2008. Column 3 ends up equal to column 1, as both are
    // column 0 plus 500.
    g.setColWidth(0, g.ColWidth(3) / 3 + 50);
    g.setColWidth(1, g.ColWidth(0) + 500);
    g.setColWidth(2, g.ColWidth(1) * 4);
    g.setColWidth(3, g.ColWidth(0) + 500);
    // A width of 1 hides the amount column and the two flag columns 7 and 8.
    g.setColWidth(5, 1);
    g.setColWidth(6, g.ColWidth(4) * 2 + 500);
    g.setColWidth(7, 1);
    g.setColWidth(8, 1);
    g.setRowCol(1, 1);
    lblMessage->setText(QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>...."));
    // Opens the editor on row 1, column 1, which setRowCol chose above.
    g.EnterCell();
}

void frmTranscription::FillDrugRow(int row, const Farvique::DrugItem &drug)
{
    ui::EntryGrid &g = *mshflexEntry;
    g.setTextMatrix(row, 2, drug.DrugName);
    // The unit price goes in hidden column 8; the amount is worked out from it.
    g.setTextMatrix(row, 8, ui::fmt::plain(drug.Invent.SellingPriceIn)); // the amount follows
    // With the by-generic list, a found drug gets dosage "PRN" and quantity 1. Otherwise only the
    // drug flag is set, and dosage and quantity are left for the user.
    if (m_state.ListDrugsByGeneric) {
        g.setTextMatrix(row, 3, QStringLiteral("PRN"));
        g.setTextMatrix(row, 4, QStringLiteral("1"));
    } else {
        g.setTextMatrix(row, 7, QStringLiteral("0"));
    }
}

void frmTranscription::DeleteKey()
{
    ui::EntryGrid &g = *mshflexEntry;
    g.DeleteRow(g.Row());
    // Renumbers from the first data row. Deleting row 2 of three turns the old row 3 into "2".
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        g.setTextMatrix(r, 0, QString::number(r));
}

void frmTranscription::Save()
{
    // The guard returns false when writing throws; the rows stay in the grid for another try.
    QString number;
    // A failure has rolled the rows and the number back; the window keeps its rows.
    if (!ui::guardAction(m_state.ui(), [&] { number = WriteTranscriptionNotes(m_state, patient(), txtRoom->text(), rows()); }))
        return;
    // An empty number means no row was complete: nothing was written and no number was used.
    if (number.isEmpty())
        return; // no complete row: nothing sent, no number taken
    // The number is shown before the message and closing, so it is visible while the message is
    // up.
    txtAssessment->setText(number);
    m_state.ui().message(QStringLiteral("DATA Successfully Save!!"));
    accept();
}

void frmTranscription::cmdListTranscription_Click()
{
    // A modal child of this window that reads by the entry's patient; the grid's rows are
    // untouched.
    frmTranscriptionStatus status(m_state, patient(), this);
    m_state.ui().exec(status);
}

} // namespace pharmacy
