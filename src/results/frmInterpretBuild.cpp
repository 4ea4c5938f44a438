/*
 * Lists the interpretation templates and edits one at a time, on two tabs of one fixed-size
 * dialog. The Listing tab's grid is filled by List from the search text; the Add / Edit tab holds
 * the template's code, description, exam and rich text. New clears the entry and takes a new code;
 * Edit loads the template of the exam in the selected row and locks the exam. Save, Delete and
 * Cancel each end in backToListing, which clears the entry, returns to the listing and lists
 * again. Every write is approved through the user validation dialog first.
 */
#include "results/frmInterpretBuild.h"

#include "components/Dernival/clsCodeSearch.h"
#include "shell/AppState.h"
#include "shell/ReportRunner.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"
#include "ui/rtf/FormattingToolbar.h"
#include "ui/rtf/RichTextBox.h"
#include "ui/rtf/Rtf.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace results {

namespace {

using ui::place;

const QString kNotification = QStringLiteral("Notification");

// Width in twips of the window and of its tab control.
constexpr int kWidth = 12000, kHeight = 9000;
// The tab control starts 120 twips right of the 1800-twip Commands box (120 + 1800 = 1920) and
// ends 120 twips short of the right edge (2040 + 9840 = 11880).
constexpr int kTabLeft = 2040, kTabTop = 720, kTabWidth = 9840, kTabHeight = 8160;

} // namespace

frmInterpretBuild::frmInterpretBuild(shell::AppState &app, QWidget *parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("frmInterpretBuild"));
    setWindowTitle(QString());
    setFixedSize(ui::twips(kWidth), ui::twips(kHeight));

    auto *heading = new QLabel(QStringLiteral("CORVANE INTERPRETATION TEMPLATES"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setFont(ui::arial(18, true));
    heading->setAlignment(Qt::AlignCenter);
    heading->setAutoFillBackground(true);
    QPalette band = heading->palette();
    band.setColor(QPalette::Window, ui::vbColor(0x00808080));
    band.setColor(QPalette::WindowText, Qt::white);
    heading->setPalette(band);
    place(heading, 0, 0, kWidth, 600);

    auto *commands = new QGroupBox(QStringLiteral("Commands"), this);
    commands->setObjectName(QStringLiteral("fraCommands"));
    place(commands, 120, kTabTop, 1800, 2640);
    cmdNew = ui::button(QStringLiteral("cmdNew"), QStringLiteral("&New"), commands, 150, 330, 1500, 450);
    cmdEdit = ui::button(QStringLiteral("cmdEdit"), QStringLiteral("&Edit"), commands, 150, 870, 1500, 450);
    cmdRefresh = ui::button(QStringLiteral("cmdRefresh"), QStringLiteral("&Refresh"), commands, 150, 1410, 1500, 450);
    cmdClose = ui::button(QStringLiteral("cmdClose"), QStringLiteral("&Close"), commands, 150, 1950, 1500, 450);

    tabBuild = new QTabWidget(this);
    tabBuild->setObjectName(QStringLiteral("tabBuild"));
    place(tabBuild, kTabLeft, kTabTop, kTabWidth, kTabHeight);
    auto *listing = new QWidget;
    auto *entry = new QWidget;
    tabBuild->addTab(listing, QStringLiteral("Listing"));
    tabBuild->addTab(entry, QStringLiteral("Add / Edit"));
    // Both pages must be built before the connections below, because the grid, the search box, the
    // editor and the entry buttons are created here.
    buildListing(listing);
    buildEntry(entry);

    connect(cmdNew, &QPushButton::clicked, this, &frmInterpretBuild::cmdNew_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmInterpretBuild::cmdEdit_Click);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmInterpretBuild::cmdRefresh_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject); // also Esc
    connect(cmdPrint, &QPushButton::clicked, this, &frmInterpretBuild::cmdPrint_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmInterpretBuild::cmdDelete_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmInterpretBuild::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmInterpretBuild::cmdCancel_Click);
    connect(cmdExam, &QPushButton::clicked, this, &frmInterpretBuild::cmdExam_Click);
    // A double-click on a row opens it as Edit does.
    connect(grdTable, &ui::FlexGrid::dblClick, this, &frmInterpretBuild::cmdEdit_Click);
    // Every change of the search text lists again.
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { ui::guardAction(m_app.ui(), [this] { List(); }); });
    // Save follows the editor: enabled while it holds text.
    connect(txtInterpretation, &QTextEdit::textChanged, this,
            [this] { cmdSave->setEnabled(!txtInterpretation->toPlainText().isEmpty()); });

    // The first listing runs directly, not under guardAction, so an error while opening reaches
    // whoever created the dialog.
    List();
    tabBuild->setCurrentIndex(Listing);
}

void frmInterpretBuild::buildListing(QWidget *page)
{
    ui::caption(QStringLiteral("Search"), page, 120, 180, 700);
    txtSearch = new QLineEdit(page);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    place(txtSearch, 840, 150, 4200, 315);
    ui::KeyRules::upperCase(txtSearch);

    grdTable = new ui::FlexGrid(page);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    place(grdTable, 120, 600, 9480, 6960);
    // Column 0 is a narrow fixed column; List writes the data into columns 1 to 3, and a width of
    // 0 leaves the last one hidden. Edit reads the exam code from column 1.
    grdTable->setCols(4);
    grdTable->setFixedCols(1);
    const int widths[] = {200, 1000, 5500, 0};
    for (int c = 0; c < 4; ++c)
        grdTable->setColWidth(c, widths[c]);
}

void frmInterpretBuild::buildEntry(QWidget *page)
{
    ui::caption(QStringLiteral(" Code : "), page, 120, 180, 1300);
    // Locked and coloured like a tooltip, since the code is set by New or by loading a template
    // and not typed.
    txtCode = ui::lockedBox(QStringLiteral("txtCode"), page, 1440, 150, 1500);
    QPalette info = txtCode->palette();
    info.setColor(QPalette::Base, info.color(QPalette::ToolTipBase));
    info.setColor(QPalette::Text, info.color(QPalette::ToolTipText));
    txtCode->setPalette(info);
    txtCode->installEventFilter(this);

    ui::caption(QStringLiteral("Description : "), page, 120, 570, 1300);
    txtDescription = new QLineEdit(page);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    place(txtDescription, 1440, 540, 8160, 315);

    ui::caption(QStringLiteral("Exam: "), page, 120, 960, 1300);
    txtExamID = new QLineEdit(page);
    txtExamID->setObjectName(QStringLiteral("txtExamID"));
    place(txtExamID, 1440, 930, 1500, 315);
    // The exam code is upper-cased, and Enter in the box runs the exam lookup through eventFilter.
    ui::KeyRules::upperCase(txtExamID);
    txtExamID->installEventFilter(this);
    cmdExam = ui::button(QStringLiteral("cmdExam"), QStringLiteral("..."), page, 2990, 930, 420, 315);
    txtExamName = ui::lockedBox(QStringLiteral("txtExamName"), page, 3460, 930, 6140);
    // The exam name is shown from its start, so a long name keeps its beginning in view.
    ui::showValueFromStart(txtExamName);

    txtInterpretation = new ui::RichTextBox(page);
    txtInterpretation->setObjectName(QStringLiteral("txtInterpretation"));
    tbrFormatting = new ui::FormattingToolbar(m_app.ui(), *txtInterpretation, page);
    place(tbrFormatting, 120, 1380, 9480, 420);
    place(txtInterpretation, 120, 1830, 9480, 5160);

    cmdPrint = ui::button(QStringLiteral("cmdPrint"), QStringLiteral("&Print"), page, 4560, 7110, 1170, 420);
    cmdDelete = ui::button(QStringLiteral("cmdDelete"), QStringLiteral("&Delete"), page, 5820, 7110, 1170, 420);
    cmdSave = ui::button(QStringLiteral("cmdSave"), QStringLiteral("&Save"), page, 7080, 7110, 1170, 420);
    cmdCancel = ui::button(QStringLiteral("cmdCancel"), QStringLiteral("Ca&ncel"), page, 8340, 7110, 1260, 420);
}

bool frmInterpretBuild::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtCode && event->type() == QEvent::FocusIn) {
        // After the click that gave the focus has placed the caret.
        QTimer::singleShot(0, txtCode, [box = txtCode] { box->selectAll(); });
    } else if (watched == txtExamID && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Also while the box is locked after Edit.
            cmdExam_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The grid is cleared, then the header row gets the result's column names shifted one to the right
// past the fixed column. Names beyond the grid's columns are dropped: with 4 columns at most 3
// names are shown.
void frmInterpretBuild::List()
{
    grdTable->Clear();
    db::RowSet rs = InterpretationList(m_app.db(), txtSearch->text());
    const QStringList columns = rs.columns();
    const std::vector<QVariantList> rows = rs.readAll();
    for (int c = 0; c < columns.size() && c + 1 < grdTable->Cols(); ++c)
        grdTable->setTextMatrix(0, c + 1, columns[c]);
    // Without a match the rows stay, blank.
    if (!rows.empty()) {
        // The grid's columns are widened to fit the values only when there are rows.
        grdTable->fill(rows);
        ui::widenColumnsToValues(grdTable);
    }
}

void frmInterpretBuild::cmdRefresh_Click()
{
    ui::guardAction(m_app.ui(), [this] { List(); });
}

// Also unlocks the exam box and the lookup button that Edit locked.
void frmInterpretBuild::clearEntry()
{
    txtCode->clear();
    txtDescription->clear();
    txtExamID->clear();
    txtExamName->clear();
    txtInterpretation->setText(QString());
    txtExamID->setReadOnly(false);
    cmdExam->setEnabled(true);
}

void frmInterpretBuild::backToListing()
{
    clearEntry();
    tabBuild->setCurrentIndex(Listing);
    // Lists again so that a saved or deleted template shows at once.
    List();
}

InterpretationTemplate frmInterpretBuild::entry() const
{
    // Field order: code, exam code, description, then the editor's RTF.
    return {txtCode->text(), txtExamID->text(), txtDescription->text(), txtInterpretation->TextRTF()};
}

void frmInterpretBuild::cmdNew_Click()
{
    clearEntry();
    tabBuild->setCurrentIndex(AddEdit);
    // A new code is generated for every New; the user cannot type one.
    txtCode->setText(newTemplateCode());
    txtDescription->setFocus();
}

void frmInterpretBuild::loadTemplate(const QString &examId)
{
    const std::optional<InterpretationTemplate> stored = LoadInterpretationTemplate(m_app.db(), examId);
    // Without a stored template for the exam the entry is left as it was.
    if (!stored)
        return;
    txtCode->setText(stored->code);
    txtExamID->setText(stored->examId);
    txtDescription->setText(stored->description);
    txtInterpretation->setTextRTF(ui::rtf::restoreDegreeSigns(stored->interpretation));
    // Fills the exam name, and the description if it is still empty, from the code search.
    examLookup();
}

void frmInterpretBuild::cmdEdit_Click()
{
    const QString examId = grdTable->TextMatrix(grdTable->Row(), 1).trimmed();
    // Nothing happens when the row has no exam code or the grid holds only its header row.
    if (examId.isEmpty() || grdTable->Rows() <= 1)
        return;
    ui::guardAction(m_app.ui(), [&] {
        loadTemplate(examId);
        tabBuild->setCurrentIndex(AddEdit);
        // The exam is locked so the edit stays on this exam's template.
        txtExamID->setReadOnly(true);
        cmdExam->setEnabled(false);
    });
}

void frmInterpretBuild::examLookup()
{
    // Without a code searcher the exam box and name stay as typed.
    if (!m_app.CodeSearch)
        return;
    Dernival::clsCodeSearch &search = *m_app.CodeSearch;
    // The search is limited to the main revenue section before the other-revenue listing is shown.
    search.OtherSectionID = m_app.Parameters.MainRevenueID();
    if (!search.SearchListing(Dernival::clsCodeSearch::OtherRevenue, txtExamID->text().trimmed()))
        return;
    txtExamID->setText(search.OtherRevenueRecord.ResultCode);
    txtExamName->setText(search.OtherRevenueRecord.OtherRevenue);
    // The exam name becomes the description only when none is typed, so a typed description is
    // kept.
    if (txtDescription->text().trimmed().isEmpty())
        txtDescription->setText(search.OtherRevenueRecord.OtherRevenue);
}

void frmInterpretBuild::cmdExam_Click()
{
    ui::guardAction(m_app.ui(), [this] { examLookup(); });
}

void frmInterpretBuild::cmdSave_Click()
{
    ui::Ui &u = m_app.ui();
    // The exam, the description and the text are checked in that order, and the first missing one
    // is reported without saving.
    if (txtExamID->text().trimmed().isEmpty()) {
        u.info(QStringLiteral("Please select an exam first."));
        return;
    }
    if (txtDescription->text().trimmed().isEmpty()) {
        u.info(QStringLiteral("Please provide description for the template."), kNotification);
        return;
    }
    if (txtInterpretation->Text().trimmed().isEmpty()) {
        u.info(QStringLiteral("Please enter interpretation text."), kNotification);
        return;
    }
    // One template per exam: a new one never replaces the exam's template (told before the
    // approval is asked, and again if another user got first); any other entry stores the exam's.
    auto stored = [&u](TemplateSave outcome) {
        if (outcome == TemplateSave::ExamHasTemplate)
            u.info(QStringLiteral("This exam already has an interpretation template. Please use Edit to change it."),
                   kNotification);
        return outcome == TemplateSave::Saved;
    };
    ui::guardAction(u, [&] {
        const InterpretationTemplate e = entry();
        // Checked before the approval is asked, so nobody approves a save that would be refused.
        if (!stored(CheckTemplateSave(m_app.db(), e)))
            return;
        const std::optional<shell::Approval> approval = shell::frmTransaction_UserValidation::Validate(m_app, 0, this);
        if (!approval)
            return;
        // Checked again on the save itself, in case another user stored the exam's template
        // meanwhile.
        if (!stored(SaveInterpretationTemplate(m_app, e, approval->userId)))
            return;
        u.info(QStringLiteral("Interpretation successfully saved."), kNotification);
        backToListing();
    });
}

void frmInterpretBuild::cmdDelete_Click()
{
    ui::Ui &u = m_app.ui();
    const InterpretationTemplate e = entry();
    // Only a template opened with Edit can be deleted; a New or cleared entry is refused before
    // any question is asked.
    if (!IsLoadedTemplate(e)) {
        u.info(QStringLiteral("Please open the template to delete with Edit first."), kNotification);
        return;
    }
    if (!u.askYesNo(QStringLiteral("Delete intepretation template of exam ") + txtExamName->text().toUpper() +
                        QLatin1Char('?'),
                    QStringLiteral("Confirmation")))
        return;
    ui::guardAction(u, [&] {
        const std::optional<shell::Approval> approval = shell::frmTransaction_UserValidation::Validate(m_app, 0, this);
        if (!approval)
            return;
        // False means the template was no longer stored; both outcomes go back to the listing.
        if (DeleteInterpretationTemplate(m_app, e, approval->userId))
            u.info(QStringLiteral("Interpretation template successfully deleted."), kNotification);
        else
            u.info(QStringLiteral("The interpretation template is no longer stored; nothing was deleted."),
                   kNotification);
        backToListing();
    });
}

void frmInterpretBuild::cmdCancel_Click()
{
    // An empty code means no New or Edit is in progress, so the entry is dropped without asking.
    if (!txtCode->text().isEmpty() &&
        !m_app.ui().askYesNo(QStringLiteral("Current entry will not be saved! Do you want to continue?")))
        return;
    ui::guardAction(m_app.ui(), [this] { backToListing(); });
}

void frmInterpretBuild::cmdPrint_Click()
{
    // The stored template of the exam; the editor's unsaved text is not printed.
    ui::guardAction(m_app.ui(), {.icon = ui::Icon::Critical, .title = QStringLiteral("Warning"), .yourDepartment = true},
                    [this] {
                        ui::WaitCursor wait;
                        // The trimmed exam code is the report's only value.
                        shell::OpenReport(m_app, shell::ReportPath(QStringLiteral("CodedInterpretation.rpt")),
                                          {txtExamID->text().trimmed()});
                        shell::ShowReport(m_app, false, QStringLiteral("Sample Interpretation Print-out"), false, true);
                    });
}

} // namespace results
