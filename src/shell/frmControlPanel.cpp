/*
 * Runs the control panel window that shows and edits the station's revenue codes and package code
 * links. It opens in view mode with the boxes and the grid disabled. Edit, after a rights check,
 * switches to edit mode, where a floating entry box moves over the package grid's cells and Enter
 * validates each cell before moving on. Save asks for an approving user through
 * frmTransaction_UserValidation and checks that user's right, then hands only the changed revenue
 * codes and the complete links to shell::SaveStationSettings and reloads both. While editing,
 * Cancel, Esc and the close box all run exitClicked's confirm-and-reload path.
 */
#include "shell/frmControlPanel.h"

#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ControlPanelData.h"
#include "shell/UserRights.h"
#include "shell/frmSearchCodes.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/Twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>

#include <exception>

namespace shell {

namespace {

constexpr int kWidthTwips = 11400;
constexpr int kHeightTwips = 6000;

// Indexed by box number, in step with kRevenueKeys.
const char *const kRevenueLabels[10] = {
    "Corvane Main Revenue",        "Corvane Hospital Supplies",  "Corvane Hospital Medicines",
    "Corvane NHI Supplies",        "Corvane NHI Medicines",      "Corvane NHI Miscellaneous",
    "Corvane Consigned Supplies",  "Corvane Consigned Medicines", "Corvane Consigned Packages",
    "Corvane Equipment",
};

// The setup key behind each box; the last three boxes show no stored value.
const char *const kRevenueKeys[10] = {
    "CorvaneMainRevenueID", "KVHospitalSuppliesRev",   "KVHospitalMedsRev",       "KVNHISuppliesRev",
    "KVNHIMedicinesRev",    nullptr,                   "KVConsignedSuppliesRev",  "KVConsignedMedicinesRev",
    nullptr,                nullptr,
};

// Shared by the revenue boxes and the entry box through boxStyle.
const QColor kLightCyan = ui::vbColor(0x00FFFFC0);
// The view state's locked text: darker than the style's grey, so it reads on the cyan boxes.
const QColor kLockedText(0x30, 0x30, 0x30);

// Locked (disabled) text in the locked-text colour, for a frame or grid and all inside it.
void legibleWhenLocked(QWidget *w)
{
    QPalette p = w->palette();
    // Only the Disabled group is changed, so the enabled look stays as the style draws it; the
    // three roles cover labels, box text and grid text.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, kLockedText);
    w->setPalette(p);
}

QString boxStyle()
{
    // The disabled colour is repeated in the style sheet for the boxes, matching the palette that
    // legibleWhenLocked sets on their frame.
    return QStringLiteral("QLineEdit { background: %1; } QLineEdit:disabled { color: %2; }")
        .arg(kLightCyan.name(), kLockedText.name());
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

QString frmControlPanel::revenueKey(int box)
{
    // An index out of range or a box without a key gives an empty key, and Save skips an empty
    // key.
    return box >= 0 && box < 10 && kRevenueKeys[box] ? QString::fromLatin1(kRevenueKeys[box]) : QString();
}

frmControlPanel::frmControlPanel(AppState &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_app(app)
{
    setObjectName(QStringLiteral("frmControlPanel"));
    setWindowTitle(QStringLiteral("Station - Control Panel"));
    setModal(true);
    const int w = ui::twips(kWidthTwips);
    const int h = ui::twips(kHeightTwips);

    tabSettings = new QTabWidget(this);
    tabSettings->setObjectName(QStringLiteral("tabSettings"));
    // 120 px are left on the right for the buttons placed at w - 104.
    tabSettings->setGeometry(8, 8, w - 120, h - 16);

    auto *features = new QWidget;
    fraPostCharges = new QGroupBox(QStringLiteral("Post Charges"), features);
    fraPostCharges->setObjectName(QStringLiteral("fraPostCharges"));
    // Ten rows of 30 px plus 30 px for the title and margin.
    fraPostCharges->setGeometry(10, 8, 380, 10 * 30 + 30);
    QFont bold = font();
    bold.setBold(true);
    for (int i = 0; i < 10; ++i) {
        auto *label = new QLabel(QString::fromLatin1(kRevenueLabels[i]), fraPostCharges);
        label->setGeometry(16, 24 + i * 30, 200, 24);
        txtRev[i] = new QLineEdit(fraPostCharges);
        txtRev[i]->setObjectName(QStringLiteral("txtRev(%1)").arg(i));
        txtRev[i]->setAlignment(Qt::AlignCenter);
        txtRev[i]->setFont(bold);
        txtRev[i]->setStyleSheet(boxStyle());
        txtRev[i]->setGeometry(220, 24 + i * 30, 110, 24);
        // Boxes with no stored value show nothing and take nothing: Save would not keep it.
        txtRev[i]->setReadOnly(!kRevenueKeys[i]);
    }
    legibleWhenLocked(fraPostCharges);
    tabSettings->addTab(features, QStringLiteral("Feature Settings"));

    auto *links = new QWidget;
    grdPackage = new ui::FlexGrid(links);
    grdPackage->setObjectName(QStringLiteral("grdPackage"));
    grdPackage->setGeometry(8, 8, w - 144, h - 16 - 60);
    grdPackage->setEditTriggers(QAbstractItemView::NoEditTriggers);
    legibleWhenLocked(grdPackage);
    // The entry box is a child of the viewport, so its geometry uses the same coordinates as
    // columnViewportPosition and rowViewportPosition.
    txtEntry = new QLineEdit(grdPackage->viewport());
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setFrame(false);
    txtEntry->setStyleSheet(boxStyle());
    txtEntry->hide();
    // The filter catches Enter and Up/Down in the entry box.
    txtEntry->installEventFilter(this);
    tabSettings->addTab(links, QStringLiteral("Package Code Link"));

    cmdSave = new QPushButton(QStringLiteral("Edit"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    // Not auto-default, so Enter in a box does not press either button.
    cmdSave->setAutoDefault(false);
    cmdSave->setGeometry(w - 104, 30, 96, 34);
    cmdExit = new QPushButton(QStringLiteral("Close"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setAutoDefault(false);
    cmdExit->setGeometry(w - 104, 70, 96, 34);

    connect(cmdSave, &QPushButton::clicked, this, &frmControlPanel::saveClicked);
    connect(cmdExit, &QPushButton::clicked, this, &frmControlPanel::exitClicked);
    // Entering or clicking a cell places the box; leaving the cell or scrolling hides it, because
    // its position would no longer match the cell.
    connect(grdPackage, &ui::FlexGrid::enterCell, this, &frmControlPanel::PlaceEntryBox);
    connect(grdPackage, &ui::FlexGrid::click, this, &frmControlPanel::PlaceEntryBox);
    connect(grdPackage, &ui::FlexGrid::leaveCell, this, &frmControlPanel::hideEntry);
    connect(grdPackage->verticalScrollBar(), &QScrollBar::valueChanged, this, &frmControlPanel::hideEntry);
    connect(grdPackage->horizontalScrollBar(), &QScrollBar::valueChanged, this, &frmControlPanel::hideEntry);
    setFixedSize(w, h);

    tabSettings->setCurrentIndex(0);
    // The settings load before the boxes are locked, and the grid is formatted before its links
    // load, so the heads and widths exist first.
    LoadStationSettings();
    EnableEditing(false);
    FormatCodeLinkGrid();
    LoadCodeLinks();
}

frmControlPanel::~frmControlPanel() = default;

clsRevenueCode &frmControlPanel::validator()
{
    // Created on first use and owned by the window.
    if (!m_validator)
        m_validator = std::make_unique<clsRevenueCode>(m_app, this);
    return *m_validator;
}

void frmControlPanel::showEvent(QShowEvent *event)
{
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void frmControlPanel::LoadStationSettings()
{
    try {
        // On a failure the parameters keep what was read before it.
        m_app.Parameters.LoadParameters(m_app.db());
    } catch (const std::exception &) {
        // The boxes then show what could be read.
    }
    const clsParameters &p = m_app.Parameters;
    const QString values[10] = {p.MainRevenueID(),        p.KVHospitalSuppliesRev(),  p.KVHospitalMedsRev(),
                                p.KVNHISuppliesRev(),     p.KVNHIMedicinesRev(),      QString(),
                                p.KVConsignedSuppliesRev(), p.KVConsignedMedicinesRev(), QString(),
                                QString()};
    for (int i = 0; i < 10; ++i) {
        txtRev[i]->setText(values[i]);
        // The shown value is remembered, so Save sends only the codes the user changed.
        txtRev[i]->setProperty("loaded", values[i]);
    }
}

void frmControlPanel::EnableEditing(bool on)
{
    m_editing = on;
    fraPostCharges->setEnabled(on);
    grdPackage->setEnabled(on);
    // Hiding the box discards text that was typed but not committed with Enter.
    if (!on)
        hideEntry();
}

void frmControlPanel::FormatCodeLinkGrid()
{
    grdPackage->setFixedRows(1);
    grdPackage->setFixedCols(0);
    grdPackage->setCols(4);
    const QString heads[4] = {QStringLiteral("Code"), QStringLiteral("Nurse Code"), QStringLiteral("Package"),
                              QStringLiteral("Status")};
    for (int c = 0; c < 4; ++c)
        grdPackage->setTextMatrix(0, c, heads[c]);
    // The grid's inside width, room for a vertical scroll bar kept, so the columns never scroll
    // sideways under the entry box.
    const int inside = grdPackage->width() - 2 * grdPackage->frameWidth() -
                       grdPackage->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The widths are set in twips; column 2 takes what remains after three 1500-twip columns and a
    // 100-twip margin. For example, an inside width of 9000 twips gives column 2 a width of 4400.
    const int gridTwips = ui::toTwips(inside);
    grdPackage->setColWidth(0, 1500);
    grdPackage->setColWidth(1, 1500);
    grdPackage->setColWidth(2, gridTwips - 3 * 1500 - 100);
    grdPackage->setColWidth(3, 1500);
}

void frmControlPanel::LoadCodeLinks()
{
    grdPackage->Clear();
    db::RowSet rs = PackageCodeLinks(m_app.db());
    std::vector<QVariantList> rows = rs.readAll();
    // With no links, only the header row remains.
    if (rows.empty()) {
        grdPackage->setRows(1);
        return;
    }
    const QStringList heads = rs.columns();
    grdPackage->fill(rows, 0);
    // The first data row and the Code column become current.
    grdPackage->setRowCol(1, 0);
    // The query's column names replace the heads, for at most the grid's four columns.
    for (int c = 0; c < heads.size() && c < grdPackage->Cols(); ++c)
        grdPackage->setTextMatrix(0, c, heads.at(c));
}

void frmControlPanel::hideEntry()
{
    txtEntry->hide();
    txtEntry->clear();
}

void frmControlPanel::PlaceEntryBox()
{
    // The grid is disabled in view mode, so no box appears there.
    if (!grdPackage->isEnabled())
        return;
    const int row = grdPackage->Row();
    const int col = grdPackage->Col();
    // The header row and rows out of range get no box.
    if (row < grdPackage->FixedRows() || row >= grdPackage->Rows())
        return;
    // Cells are filled left to right: a cell whose left neighbour is blank gets no box, so Nurse
    // Code needs a Code first.
    if (col > 0 && grdPackage->TextMatrix(row, col - 1).trimmed().isEmpty())
        return;
    txtEntry->setText(grdPackage->TextMatrix(row, col));
    txtEntry->selectAll();
    // The Package column is never edited: the box is filled but stays hidden.
    if (col == 2)
        return;
    // Row() counts the fixed row, while rowViewportPosition takes the table's own row, hence the
    // subtraction.
    const int tableRow = row - grdPackage->FixedRows();
    txtEntry->setGeometry(grdPackage->columnViewportPosition(col) + ui::twips(25),
                          grdPackage->rowViewportPosition(tableRow) + ui::twips(25),
                          grdPackage->columnWidth(col) - ui::twips(20), grdPackage->rowHeight(tableRow));
    txtEntry->show();
    txtEntry->setFocus();
}

void frmControlPanel::entryEnter()
{
    const int row = grdPackage->Row();
    const int col = grdPackage->Col();
    const QString typed = txtEntry->text();
    switch (col) {
    case 0:
    case 1: {
        QString code;
        try {
            // The validator returns the accepted code, or empty for a code it refuses.
            code = (col == 0 ? validator().ValidatePackageCode(typed) : validator().ValidateNursePackageCode(typed))
                       .trimmed();
        } catch (const db::DbError &e) {
            // A failing check refuses the entry; the box stays open.
            m_app.ui().critical(ui::Ui::failureText(e.text(), true), QStringLiteral("Warning"));
        }
        // Empty means refused or failed; the box stays open for a new entry.
        if (code.isEmpty()) {
            txtEntry->setFocus();
            return;
        }
        grdPackage->setTextMatrix(row, col, code);
        // After Code the cursor goes to Nurse Code; after Nurse Code it goes straight to Status,
        // past Package.
        grdPackage->setCol(col == 0 ? 1 : 3);
        return;
    }
    case 3: {
        const QString status = typed.trimmed();
        // Compared exactly, so a lower-case "a" or "i" is refused.
        if (status != QLatin1String("A") && status != QLatin1String("I")) {
            m_app.ui().info(QStringLiteral("Enter 'A' to set it active and 'I' to inactive."),
                            QStringLiteral("Notification"));
            txtEntry->setFocus();
            return;
        }
        grdPackage->setTextMatrix(row, col, typed);
        // On the last row a blank row is appended, so entry can go on below.
        if (row == grdPackage->Rows() - 1)
            grdPackage->AddItem(QString());
        grdPackage->setRowCol(row + 1, 0);
        return;
    }
    default: return;
    }
}

bool frmControlPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtEntry && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (isEnter(key)) {
            entryEnter();
            return true;
        }
        // The key is consumed here, and the box is placed again over the grid's current cell.
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            PlaceEntryBox();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmControlPanel::saveClicked()
{
    // In view mode the button is Edit and needs the logged-in user's settings right.
    if (!m_editing) {
        const ui::FailureNotice warning{
            .icon = ui::Icon::Critical, .title = QStringLiteral("Warning"), .yourDepartment = true};
        bool allowed = false;
        // When the right check fails, the warning is shown with the department note and allowed
        // stays false.
        ui::guardAction(m_app.ui(), warning, [this, &allowed] {
            allowed = HasUserRight(m_app, settingsRight());
            if (!allowed)
                m_app.ui().info(controlPanelRefusal(), QStringLiteral("Message"));
        });
        if (!allowed)
            return;
        cmdSave->setText(QStringLiteral("Save"));
        cmdExit->setText(QStringLiteral("Cancel"));
        EnableEditing(true);
        return;
    }
    // Disabled during the save so a second press cannot start another; it is re-enabled only when
    // the window stays open.
    cmdSave->setEnabled(false);
    // Also true when the approval is cancelled or the approver lacks the right; the window then
    // leaves edit mode with nothing stored.
    if (!SaveStationSettings())
        return; // the window closed on a failure
    cmdSave->setEnabled(true);
    cmdSave->setText(QStringLiteral("Edit"));
    EnableEditing(false);
    cmdExit->setText(QStringLiteral("Close"));
}

bool frmControlPanel::SaveStationSettings()
{
    try {
        const auto approval = frmTransaction_UserValidation::Validate(m_app, 0, this);
        if (!approval)
            return true;
        // The approving user must hold the settings right too.
        if (!HasUserRight(m_app, settingsRight(), approval->userId)) {
            m_app.ui().info(controlPanelRefusal(), QStringLiteral("Message"));
            return true;
        }
        StationSettings settings;
        // The revenue codes the user changed, each under its setup key.
        for (int i = 0; i < 10; ++i) {
            const QString key = revenueKey(i);
            const QString value = txtRev[i]->text().trimmed();
            // Keyless boxes and unchanged codes are left out.
            if (!key.isEmpty() && value != txtRev[i]->property("loaded").toString())
                settings.revenueCodes.emplace_back(key, value);
        }
        // The package links as the grid shows them: rows with both codes.
        for (int r = grdPackage->FixedRows(); r < grdPackage->Rows(); ++r) {
            const QString package = grdPackage->TextMatrix(r, 0).trimmed();
            const QString nurse = grdPackage->TextMatrix(r, 1).trimmed();
            // Rows missing either code are dropped, including the blank row that entryEnter
            // appends.
            if (!package.isEmpty() && !nurse.isEmpty())
                settings.links.push_back({package, nurse, grdPackage->TextMatrix(r, 3).trimmed()});
        }
        // The approving user's ID is passed, not the logged-in user's.
        shell::SaveStationSettings(m_app, settings, approval->userId);
    } catch (const db::DbError &e) {
        // Any database error from the approval, the right check or the save closes the window as
        // rejected.
        m_app.ui().critical(e.text() + QStringLiteral("\n\nPlease notify your IT Department."),
                            QStringLiteral("Warning"));
        done(Rejected);
        return false;
    }
    // Reloading resets each box's remembered value to what is now stored.
    LoadStationSettings();
    try {
        LoadCodeLinks();
    } catch (const std::exception &) {
        // The links are stored; the grid keeps what was edited.
    }
    m_app.ui().info(QStringLiteral("Some changes may take in effect only after restarting the program."),
                    QStringLiteral("Notification"));
    return true;
}

void frmControlPanel::exitClicked()
{
    if (!m_editing) {
        // In view mode Close simply accepts.
        done(Accepted);
        return;
    }
    if (!m_app.ui().askYesNo(QStringLiteral("Changes made will not be saved.\n\nAre you sure to cancel changes?"),
                             QStringLiteral("Confirmation")))
        return;
    cmdExit->setText(QStringLiteral("Close"));
    cmdSave->setText(QStringLiteral("Edit"));
    EnableEditing(false);
    // After the confirmation, both parts reload from the database, discarding the edits.
    LoadStationSettings();
    LoadCodeLinks();
}

void frmControlPanel::reject()
{
    // Esc and the close box do what the Close/Cancel button does.
    if (m_editing)
        exitClicked();
    else
        QDialog::reject();
}

} // namespace shell
