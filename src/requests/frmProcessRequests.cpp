/*
 * Lets the user process the pending requests of one admitted patient. Open fills the name and
 * admission boxes, then ShowPatientInfo and LoadRequests read the patient and the request rows
 * once, and the modal dialog runs until a save or Close. The requesting doctor comes from the code
 * search component, right-click Exclude drops rows from the list only, and View Package Items
 * opens a panel of a package's components over the dialog. ProcessRequests checks the list, asks
 * for approval, then marks each row's request processed and, for Save/Print, prints its form,
 * reading hidden grid columns for amount, request number and revenue ID.
 */
#include "requests/frmProcessRequests.h"

#include "components/Dernival/clsCodeSearch.h"
#include "requests/IncomingRequests.h"
#include "shell/AppState.h"
#include "shell/Approval.h"
#include "shell/PriceLookups.h"
#include "shell/ReportRunner.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/ActionGuard.h"
#include "ui/FlexGrid.h"
#include "ui/Fit.h"
#include "ui/Formats.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

namespace requests {

namespace {

// Also the package marker: PopupMenuAt compares a row's back colour with it to decide whether View
// Package Items is shown, so MarkPackageRows must have run first.
constexpr quint32 kPackageRow = 0x00C0C0FF; // a request row of a package item
constexpr quint32 kPlainRow = 0x00FFFFFF;
constexpr quint32 kPanelBack = 0x00C0C0FF;
constexpr int kWidthTwips = 11400;
constexpr int kHeightTwips = 7380;
const QString kNotification = QStringLiteral("Notification");

// A locked text box; a maxLength of 0 or less leaves the box's default limit.
QLineEdit *box(const QString &name, QWidget *parent, int left, int top, int width, int maxLength = 0)
{
    QLineEdit *b = ui::lockedBox(name, parent, left, top, width);
    if (maxLength > 0)
        b->setMaxLength(maxLength);
    return b;
}

} // namespace

// The layout is fixed-size and placed in twips; setUpList runs before sizing so the grid has its
// headers and one blank row before any load.
frmProcessRequests::frmProcessRequests(shell::AppState &app, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_app(app)
{
    setObjectName(QStringLiteral("frmProcessRequests"));
    setWindowTitle(QStringLiteral("Process Requests"));
    setModal(true);

    auto *fraPatient = new QGroupBox(QStringLiteral("Patient Information"), this);
    fraPatient->setObjectName(QStringLiteral("fraPatient"));
    ui::place(fraPatient, 120, 60, kWidthTwips - 240, 1260);
    ui::caption(QStringLiteral("Last Name "), fraPatient, 120, 330, 1080);
    txtLname = box(QStringLiteral("txtLname"), fraPatient, 1200, 300, 2400, 30);
    ui::caption(QStringLiteral("First Name  "), fraPatient, 3720, 330, 1080);
    txtFname = box(QStringLiteral("txtFname"), fraPatient, 4800, 300, 2400, 30);
    ui::caption(QStringLiteral("Middle Name "), fraPatient, 7320, 330, 1260);
    txtMname = box(QStringLiteral("txtMname"), fraPatient, 8600, 300, 2440, 30);
    ui::caption(QStringLiteral("Birth Date"), fraPatient, 120, 780, 1080);
    txtBdate = box(QStringLiteral("txtBdate"), fraPatient, 1200, 750, 1500);
    ui::caption(QStringLiteral("Age"), fraPatient, 3720, 780, 1080);
    txtAge = box(QStringLiteral("txtAge"), fraPatient, 4800, 750, 900);
    ui::caption(QStringLiteral("Sex"), fraPatient, 7320, 780, 1260);
    txtSex = box(QStringLiteral("txtSex"), fraPatient, 8600, 750, 900);

    auto *fraHospital = new QGroupBox(QStringLiteral("Hospital Information"), this);
    fraHospital->setObjectName(QStringLiteral("fraHospital"));
    ui::place(fraHospital, 120, 1380, kWidthTwips - 240, 1680);
    ui::caption(QStringLiteral("Hospital No."), fraHospital, 120, 330, 1440);
    txtHospNum = box(QStringLiteral("txtHospNum"), fraHospital, 1600, 300, 1700, 15);
    ui::caption(QStringLiteral("Admission No."), fraHospital, 3420, 330, 1320);
    txtIdNum = box(QStringLiteral("txtIdNum"), fraHospital, 4740, 300, 1800, 20);
    ui::caption(QStringLiteral("Room No."), fraHospital, 6720, 330, 1080);
    txtRoom = box(QStringLiteral("txtRoom"), fraHospital, 7800, 300, 1500);
    ui::caption(QStringLiteral("Admission Date"), fraHospital, 120, 780, 1440);
    txtAdmDate = box(QStringLiteral("txtAdmDate"), fraHospital, 1600, 750, 1700, 15);
    ui::caption(QStringLiteral("Company"), fraHospital, 3420, 780, 1320);
    txtCompany = box(QStringLiteral("txtCompany"), fraHospital, 4740, 750, 6300);
    ui::caption(QStringLiteral("Req. Doctor"), fraHospital, 120, 1230, 1440);
    // Unlike the other boxes the doctor code is an ordinary editable box; its keys go through
    // eventFilter and doctorKey.
    txtDoctorID = new QLineEdit(fraHospital);
    txtDoctorID->setObjectName(QStringLiteral("txtDoctorID"));
    ui::place(txtDoctorID, 1600, 1200, 1700, 315);
    txtDoctor = box(QStringLiteral("txtDoctor"), fraHospital, 3420, 1200, 5820);
    cmdDoctor = ui::button(QStringLiteral("cmdDoctor"), QStringLiteral("..."), fraHospital, 9300, 1200, 450, 315);

    fraRequests = new QGroupBox(QStringLiteral("Exams Requested"), this);
    fraRequests->setObjectName(QStringLiteral("fraRequests"));
    ui::place(fraRequests, 120, 3120, kWidthTwips - 240, 3480);
    mshflexRequests = new ui::FlexGrid(fraRequests);
    mshflexRequests->setObjectName(QStringLiteral("mshflexRequests"));
    ui::place(mshflexRequests, 120, 300, kWidthTwips - 480, 3060);

    cmdSavePrint = ui::button(QStringLiteral("cmdSavePrint"), QStringLiteral("Save/Print"), this, 6780, 6720, 1400, 450);
    cmdSave = ui::button(QStringLiteral("cmdSave"), QStringLiteral("&Save"), this, 8280, 6720, 1400, 450);
    cmdClose = ui::button(QStringLiteral("cmdClose"), QStringLiteral("&Close"), this, 9780, 6720, 1400, 450);

    // Panel drawn over the dialog and hidden until View Package Items; LoadPackageItems shows and
    // raises it, ClosePackageItems hides it.
    pctPackageItems = new QFrame(this);
    pctPackageItems->setObjectName(QStringLiteral("pctPackageItems"));
    pctPackageItems->setFrameShape(QFrame::Box);
    pctPackageItems->setAutoFillBackground(true);
    QPalette panel = pctPackageItems->palette();
    panel.setColor(QPalette::Window, ui::vbColor(kPanelBack));
    pctPackageItems->setPalette(panel);
    ui::place(pctPackageItems, 1200, 2400, 8400, 4200);
    lblPackageName = ui::caption(QStringLiteral("Package Name"), pctPackageItems, 120, 120, 8160, 315);
    lblPackageName->setObjectName(QStringLiteral("lblPackageName"));
    ui::setBold(lblPackageName);
    mshFlexPackageItems = new ui::FlexGrid(pctPackageItems);
    mshFlexPackageItems->setObjectName(QStringLiteral("mshFlexPackageItems"));
    ui::place(mshFlexPackageItems, 120, 480, 8160, 3060);
    cmdClosePackageItems = ui::button(QStringLiteral("cmdClosePackageItems"), QStringLiteral("Close"),
                                      pctPackageItems, 7080, 3660, 1200, 420);
    pctPackageItems->hide();

    mnuPopup = new QMenu(this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuExclude = mnuPopup->addAction(QStringLiteral("Exclude"));
    mnuExclude->setObjectName(QStringLiteral("mnuExclude"));
    mnuItems = mnuPopup->addAction(QStringLiteral("View Package Items"));
    mnuItems->setObjectName(QStringLiteral("mnuItems"));

    for (QLineEdit *value : {txtCompany, txtDoctor})
        ui::showValueFromStart(value);
    ui::KeyRules::upperCase(txtDoctorID);
    txtDoctorID->installEventFilter(this);
    // The lookup runs inside guardAction so a DbError raised by DoctorLookup is caught there.
    connect(cmdDoctor, &QPushButton::clicked, this, [this] { ui::guardAction(m_app.ui(), [this] { DoctorLookup(); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { ProcessRequests(false); });
    connect(cmdSavePrint, &QPushButton::clicked, this, [this] { ProcessRequests(true); });
    connect(cmdClose, &QPushButton::clicked, this, &frmProcessRequests::cmdClose_Click);
    connect(cmdClosePackageItems, &QPushButton::clicked, this, &frmProcessRequests::ClosePackageItems);
    connect(mnuExclude, &QAction::triggered, this, &frmProcessRequests::Exclude);
    connect(mnuItems, &QAction::triggered, this,
            [this] { ui::guardAction(m_app.ui(), [this] { LoadPackageItems(); }); });
    // Only the right button opens the menu; PopupMenuAt makes the row under the pointer current
    // first, so Exclude and View Package Items act on that row.
    connect(mshflexRequests, &ui::FlexGrid::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, const QPoint &pos) {
                if (button != Qt::RightButton)
                    return;
                mshflexRequests->setFocus();
                PopupMenuAt(mshflexRequests->MouseRow(), mshflexRequests->viewport()->mapToGlobal(pos));
            });

    setUpList();
    setFixedSize(ui::twips(kWidthTwips), ui::twips(kHeightTwips));
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
}

void frmProcessRequests::Open(shell::AppState &app, QWidget *parent, const QString &lastName,
                              const QString &firstName, const QString &middleName, const QString &idNum)
{
    // The window lives on the stack; when reading the patient or the requests fails, guardAction
    // returns false and the window is never shown.
    frmProcessRequests window(app, parent);
    window.txtLname->setText(lastName);
    window.txtFname->setText(firstName);
    window.txtMname->setText(middleName);
    window.txtIdNum->setText(idNum);
    // Loaded once per opening: coming back from its own dialogs keeps the list and its exclusions.
    if (!ui::guardAction(app.ui(), [&window] {
            window.ShowPatientInfo();
            window.LoadRequests();
        }))
        return;
    app.ui().exec(window);
}

void frmProcessRequests::setUpList()
{
    ui::FlexGrid *g = mshflexRequests;
    g->Clear();
    g->setFixedRows(1);
    g->setFixedCols(1);
    // Seven headers are named; of the 10 columns, Amount (column 4) and columns 7 to 9 start at
    // width 0.
    g->setFormatString(
        QStringLiteral("<# |<Item Code|<Description    |<Quantity |<Amount  |<Request No. |<Revenue ID|"));
    g->setCols(10);
    // The header plus one blank row, so row 1 exists before any load.
    g->setRows(2);
    const int widths[] = {50, 1000, 6000, 500, 0, 1500, 1500, 0, 0, 0};
    for (int c = 0; c < 10; ++c)
        g->setColWidth(c, widths[c]);
    g->setRowCol(1, 1);
}

void frmProcessRequests::ShowPatientInfo()
{
    const ProcessingPatient p = LoadProcessingPatient(m_app, txtIdNum->text());
    // The hospital number is set even when the patient is not found; the other boxes then keep
    // what they hold, empty on a fresh window.
    txtHospNum->setText(p.hospNum);
    if (!p.found)
        return;
    txtSex->setText(p.sex);
    txtBdate->setText(p.birthDate);
    txtAdmDate->setText(p.admissionDate);
    txtAge->setText(p.age);
    txtRoom->setText(p.room);
    txtCompany->setText(p.company);
}

void frmProcessRequests::LoadRequests()
{
    db::RowSet rs = ProcessingItems(m_app, txtIdNum->text());
    const std::vector<QVariantList> rows = rs.readAll();
    ui::FlexGrid *g = mshflexRequests;
    // With no rows the grid shrinks to one blank, disabled data row (column 0 is left as it was),
    // so the doctor code read below is empty.
    if (rows.empty()) {
        g->setRows(2);
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(1, c, QString());
        g->setEnabled(false);
    } else {
        g->fill(rows, 1);
        g->setEnabled(true);
        ui::widenColumnsToValues(g);
    }
    g->setRowCol(1, 1);
    // The requesting doctor comes from the first request row only; other rows' doctors are not
    // read.
    txtDoctorID->setText(g->TextMatrix(1, ColDoctorID));
    DoctorLookup();
    // Package rows are coloured after every load so that PopupMenuAt can tell them apart.
    MarkPackageRows();
}

void frmProcessRequests::MarkPackageRows()
{
    ui::FlexGrid *g = mshflexRequests;
    for (int r = 1; r < g->Rows(); ++r) {
        // Any row whose item code maps to a non-empty package code counts as a package row; every
        // other row is painted back to plain.
        const bool package = !shell::GetPackageCodeOfItem(m_app, g->TextMatrix(r, ColItemCode)).isEmpty();
        g->setRowColors(r, QColor(), ui::vbColor(package ? kPackageRow : kPlainRow), 1);
    }
}

void frmProcessRequests::DoctorLookup()
{
    // Raising DbError lets the guarded caller report a missing component as a failure.
    if (!m_app.CodeSearch)
        throw db::DbError(QStringLiteral("The code search component is not available."));
    Dernival::clsCodeSearch &search = *m_app.CodeSearch;
    // When the search finds nothing both boxes are left as they were.
    if (!search.SearchListing(Dernival::clsCodeSearch::Doctor, txtDoctorID->text()))
        return;
    const Dernival::CodeRecord &r = search.DoctorRecord;
    // The name is shown as Last,First Middle with no space after the comma, and the code box takes
    // the component's result code in place of what was typed.
    txtDoctor->setText(r.LastName + QLatin1Char(',') + r.FirstName + QLatin1Char(' ') + r.MiddleName);
    txtDoctorID->setText(r.ResultCode);
}

void frmProcessRequests::doctorKey(int key)
{
    // Any key but Enter clears the shown name so a changed code can't keep a stale name; the key
    // itself still reaches the box, as eventFilter only swallows Enter.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        txtDoctor->clear();
        return;
    }
    // Code "0" switches to a hand-typed name: the lookup button is disabled and the name box is
    // made writable and focused.
    if (txtDoctorID->text() == QLatin1String("0")) {
        // A doctor without a code: the name is typed in.
        cmdDoctor->setEnabled(false);
        txtDoctor->setReadOnly(false);
        txtDoctor->clear();
        txtDoctor->setFocus();
        return;
    }
    ui::guardAction(m_app.ui(), [this] { DoctorLookup(); });
}

bool frmProcessRequests::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtDoctorID && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keys without text other than Delete, such as arrows, leave the name alone.
        if (enter || !key->text().isEmpty() || key->key() == Qt::Key_Delete)
            doctorKey(key->key());
        // Enter is consumed here so the dialog does not also act on it.
        if (enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmProcessRequests::PopupMenuAt(int row, const QPoint &globalPos)
{
    ui::FlexGrid *g = mshflexRequests;
    // The header row and a MouseRow outside the data rows are ignored.
    if (row < 1 || row >= g->Rows())
        return;
    g->setRow(row);
    // The row becomes current even when its description is blank, though no menu is shown for it.
    if (g->TextMatrix(row, ColDescription).trimmed().isEmpty())
        return;
    // View Package Items shows only on rows painted with kPackageRow; Exclude shows on every row
    // with a description.
    mnuItems->setVisible(g->cellBackColor(row, ColItemCode) == ui::vbColor(kPackageRow));
    mnuPopup->popup(globalPos);
}

void frmProcessRequests::Exclude()
{
    ui::FlexGrid *g = mshflexRequests;
    const int row = g->Row();
    if (row < 1)
        return;
    if (m_app.ui().message(QStringLiteral("Are you sure you want to exclude ") + g->TextMatrix(row, ColDescription) +
                               QLatin1Char('?'),
                           ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Confirmation")) != ui::Answer::Yes)
        return;
    // Two rows are the header plus the last item, which can't be excluded.
    if (g->Rows() == 2) {
        m_app.ui().message(QStringLiteral("There must be at least one item to process."), ui::Buttons::OK,
                           ui::Icon::Information, kNotification);
        return;
    }
    // Only the list loses the row: the request stays pending.
    g->RemoveItem(row);
}

void frmProcessRequests::LoadPackageItems()
{
    ui::FlexGrid *list = mshflexRequests;
    const int row = list->Row();
    // The components are read before anything is disabled, so a failing read leaves the dialog
    // usable.
    const QString packageCode = shell::GetPackageCodeOfItem(m_app, list->TextMatrix(row, ColItemCode));
    db::RowSet rs = PackageComponentsOf(m_app, packageCode);
    const std::vector<QVariantList> rows = rs.readAll();

    // While the panel is open the request frame and all three buttons are off; only the panel's
    // own Close turns them on again.
    fraRequests->setEnabled(false);
    for (QPushButton *b : {cmdSavePrint, cmdSave, cmdClose})
        b->setEnabled(false);
    ui::FlexGrid *g = mshFlexPackageItems;
    g->Clear();
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setCols(11);
    g->setRows(2);
    const QStringList headers = {QString(), QStringLiteral("#"), QStringLiteral("Code"), QStringLiteral("Revenue"),
                                 QStringLiteral("Description"), QStringLiteral("Qty"), QStringLiteral("Amt"),
                                 QStringLiteral("Location"), QString(), QStringLiteral("Specimen"), QString()};
    const int widths[] = {0, 350, 600, 1000, 3500, 500, 1000, 0, 0, 0, 0};
    for (int c = 0; c < 11; ++c) {
        g->setTextMatrix(0, c, headers.at(c));
        g->setColWidth(c, widths[c]);
    }
    // With no components the panel still opens, over an empty, disabled grid.
    if (rows.empty()) {
        g->setEnabled(false);
    } else {
        // After fill the count is set back to 11 and column 1 is renumbered 1, 2, 3 down the rows.
        g->fill(rows, 1);
        g->setCols(11);
        for (int r = 1; r < g->Rows(); ++r)
            g->setTextMatrix(r, 1, QString::number(r));
        g->setEnabled(true);
        ui::widenColumnsToValues(g);
    }
    lblPackageName->setText(list->TextMatrix(row, ColDescription));
    pctPackageItems->show();
    pctPackageItems->raise();
}

void frmProcessRequests::ClosePackageItems()
{
    pctPackageItems->hide();
    fraRequests->setEnabled(true);
    for (QPushButton *b : {cmdSavePrint, cmdSave, cmdClose})
        b->setEnabled(true);
}

bool frmProcessRequests::CheckZeroAmount()
{
    const ui::FlexGrid *g = mshflexRequests;
    std::vector<ProcessingRow> rows;
    for (int r = 1; r < g->Rows(); ++r)
        rows.push_back({g->TextMatrix(r, ColItemCode), g->TextMatrix(r, ColDescription), g->TextMatrix(r, ColAmount)});
    // The amount column is not shown: the message names the row that stops the save.
    const QString refusal = ZeroAmountRefusal(rows);
    if (refusal.isEmpty())
        return false;
    m_app.ui().message(refusal, ui::Buttons::OK, ui::Icon::Information, kNotification);
    return true;
}

void frmProcessRequests::ProcessRequests(bool print)
{
    ui::FlexGrid *g = mshflexRequests;
    QStringList processed;
    bool approved = false;
    ui::FailureNotice notice;
    // A failure ends the processing: the request being marked is rolled back, the ones before
    // it stay processed, and the message names them.
    notice.text = [&processed](const QString &description) {
        // For example, after requests R1 and R2 were marked, a failure shows its description, a
        // blank line and "Requests processed: R1, R2".
        return ui::Ui::failureText(description) + QStringLiteral("\n\n") +
               (processed.isEmpty() ? QStringLiteral("No request was processed.")
                                    : QStringLiteral("Requests processed: ") + processed.join(QStringLiteral(", ")));
    };
    const bool ended = ui::guardAction(m_app.ui(), notice, [&] {
        // The list counts as blank when its only data row has no item code, as LoadRequests leaves
        // it for a patient without requests.
        if (g->Rows() == 2 && g->TextMatrix(1, ColItemCode).trimmed().isEmpty()) {
            m_app.ui().message(QStringLiteral("Can't save a blank data! Please enter charges first."), ui::Buttons::OK,
                               ui::Icon::Exclamation, kNotification);
            g->setFocus();
            return;
        }
        if (CheckZeroAmount())
            return;
        if (txtDoctorID->text().trimmed().isEmpty()) {
            m_app.ui().message(QStringLiteral("Please provide requesting doctor."), ui::Buttons::OK,
                               ui::Icon::Information, kNotification);
            return;
        }
        const std::optional<shell::Approval> approval = shell::frmTransaction_UserValidation::Validate(m_app, 0, this);
        if (!approval) {
            m_app.ui().message(QStringLiteral("Requests were not processed."), ui::Buttons::OK, ui::Icon::Information,
                               kNotification);
            return;
        }
        // Set before the first write, so a failure after this point still closes the window below.
        approved = true;
        // One server time stamps every request of this save.
        const QDateTime when = m_app.GetServerDate();
        const int rows = g->Rows();
        for (int r = 1; r < rows; ++r) {
            const QString itemCode = g->TextMatrix(r, ColItemCode);
            const QString description = g->TextMatrix(r, ColDescription);
            const QString requestNum = g->TextMatrix(r, ColRequestNum);
            // A package already charged to this admission under the row's revenue ID is skipped
            // with a message; the other rows go on.
            if (shell::IsPackageAlreadyCharged(m_app, itemCode, txtIdNum->text(),
                                               g->TextMatrix(r, ColRevenueID).trimmed())) {
                m_app.ui().message(description + QStringLiteral(" was previously charged. Please double-check list of charges."),
                                   ui::Buttons::OK, ui::Icon::Information, kNotification);
                continue;
            }
            // A request that is no longer pending is skipped, and the reason from
            // NoLongerPendingText is added when there is one.
            if (!MarkRequestProcessed(m_app, requestNum, approval->userId, when, print)) {
                QString text = QStringLiteral("Request ") + requestNum.trimmed() + QStringLiteral(" (") + description +
                               QStringLiteral(") is no longer pending and was not processed.");
                if (const QString why = NoLongerPendingText(m_app, requestNum); !why.isEmpty())
                    text += QStringLiteral("\n") + why;
                m_app.ui().message(text, ui::Buttons::OK, ui::Icon::Information, kNotification);
                continue;
            }
            processed << requestNum.trimmed();
            // Each request's form prints right after that request is marked, with the approving
            // user's name; print is also passed to MarkRequestProcessed.
            if (print) {
                shell::OpenReport(m_app, shell::ReportPath(QStringLiteral("CorvaneRequestForm.RPT")),
                                  RequestFormValues(m_app, approval->userName, requestNum));
                shell::ShowReport(m_app, false, QStringLiteral("Print Request Form"), false, true);
            }
        }
        // The window closes after the loop even when every row was skipped.
        done(Accepted);
    });
    // guardAction returns false when the action failed; once approval was given, requests before
    // the failure stay processed, so the window closes rather than keep a list that no longer
    // matches.
    if (!ended && approved)
        done(Accepted);
}

void frmProcessRequests::cmdClose_Click()
{
    // Close asks first and ends the dialog as Rejected, where a save ends it as Accepted.
    if (m_app.ui().message(QStringLiteral("Are you sure to close this window?"), ui::Buttons::YesNo,
                           ui::Icon::Question, QStringLiteral("Confirmation")) == ui::Answer::Yes)
        done(Rejected);
}

} // namespace requests
