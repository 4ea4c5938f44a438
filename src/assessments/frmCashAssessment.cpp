#include "assessments/frmCashAssessment.h"

#include "assessments/AssessmentPackages.h"
#include "charging/ChargeLookups.h"
#include "chart/frame/ChartHandOver.h"
#include "components/Anvelo/clsCurrentuser.h"
#include "shell/AppState.h"
#include "shell/ChildWindows.h"
#include "ui/ActionGuard.h"
#include "ui/EntryGrid.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/KeyRules.h"
#include "ui/Twips.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace assessments {

namespace {

using ui::place;
using ui::twips;

const QString kEntryFormat =
    QStringLiteral("<# |<Dept.Code|<Item Code|< Item   Description    |<Quantity |<Unit Price|<Amount ");
constexpr int kEntryCols = 15;
const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");
const QString kDoctorsFee = QStringLiteral("MD");

} // namespace

ui::FailureNotice assessmentFailure() { return {}; }

frmCashAssessment::frmCashAssessment(shell::AppState &app, QWidget *parent) : QWidget(parent), m_app(app)
{
    setObjectName(QStringLiteral("frmCashAssessment"));
    setWindowTitle(QStringLiteral("Cash Assessment Entry"));
    setFont(ui::arial(8.25));
    resize(twips(15240), twips(7800));
    // The department list lies right of the entry part; below this it would be cut off.
    setMinimumSize(twips(15240), twips(7800));

    buildHeader();
    buildEntry();
    buildButtons();
    buildDepartments();
    buildList();
    // The apostrophe is never typed into the window; F3 is seen wherever the focus is.
    ui::KeyRules::discardApostrophe(this);
    ui::KeyRules::preview(this, [this](QWidget *, QKeyEvent *key) { return PreviewKey(key); });

    setUpEntryGrid();
    Form_Load();
}

frmCashAssessment::~frmCashAssessment() = default;

void frmCashAssessment::guarded(const std::function<void()> &action)
{
    ui::guardAction(m_app.ui(), assessmentFailure(), action);
}

// ---- layout ----------------------------------------------------------------------------------

void frmCashAssessment::buildHeader()
{
    frame3 = new QFrame(this);
    frame3->setObjectName(QStringLiteral("frame3"));
    frame3->setFrameShape(QFrame::StyledPanel);
    place(frame3, 60, 0, 11775, 1275);

    struct Box {
        QLineEdit **box;
        const char *name, *label;
        int labelLeft, labelWidth, left, top, width;
    };
    const Box boxes[] = {
        {&txtPatient, "txtPatient", "Patient Name", 60, 1000, 1080, 90, 2895},
        {&txtDoctor1, "txtDoctor1", "Admitting Dr.:", 60, 1000, 1080, 390, 2895},
        {&txtDoctor2, "txtDoctor2", "Attending Dr.:", 60, 1000, 1080, 660, 2895},
        {&txtDoctor3, "txtDoctor3", "Attending Dr.:", 60, 1000, 1080, 930, 2895},
        {&txtId, "txtId", "Admission#", 4050, 900, 4980, 90, 1095},
        {&txtPno, "txtPno", "Hospital#", 4050, 900, 4980, 480, 1095},
        {&txtDateAdmitted, "txtDateAdmitted", "ADM. Date", 4050, 900, 4980, 870, 1095},
        {&txtDob, "txtDob", "Birthdate", 6090, 795, 6885, 90, 1095},
        {&txtRoom, "txtRoom", "Room #", 6090, 795, 6885, 480, 1095},
        {&txtDateDischarged, "txtDateDischarged", "DCR. Date", 6090, 795, 6885, 870, 1095},
        {&txtAge, "txtAge", "Age", 8040, 360, 8415, 90, 435},
        {&txtSex, "txtSex", "Sex", 8040, 360, 8415, 480, 435},
        {&txtBloodType, "txtBloodType", "B.T.", 8040, 360, 8415, 870, 435},
        {&txtStatus, "txtStatus", "Status", 8910, 560, 9480, 90, 2250},
        {&txtAdiet, "txtAdiet", "Diet", 8910, 560, 9480, 480, 2250},
        {&txtDiagnosis, "txtDiagnosis", "Diag.", 8910, 560, 9480, 870, 2250},
    };
    for (const Box &b : boxes) {
        QLabel *label = ui::caption(QString::fromLatin1(b.label), frame3, b.labelLeft, b.top + 30, b.labelWidth);
        label->setObjectName(QStringLiteral("lbl") + QString::fromLatin1(b.name).mid(3));
        *b.box = ui::lockedBox(QString::fromLatin1(b.name), frame3, b.left, b.top, b.width, 285);
        ui::showValueFromStart(*b.box); // a long value shows its start, whole in the tool tip
    }
    txtDiagnosis->setFont(ui::arial(6.75));
}

void frmCashAssessment::buildEntry()
{
    mshflexEntry = new ui::EntryGrid(QStringLiteral("txtEntry"), this);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    place(mshflexEntry, 60, 1335, 9675, 3030);
    txtEntry = mshflexEntry->editor();
    // Light cyan, as the window's editor has always been.
    QPalette cyan = txtEntry->palette();
    cyan.setColor(QPalette::Base, ui::vbColor(0x00FFFFC0));
    txtEntry->setPalette(cyan);

    mshflexPackageItems = new ui::FlexGrid(this);
    mshflexPackageItems->setObjectName(QStringLiteral("mshflexPackageItems"));
    charging::setUpPackageItemsGrid(*mshflexPackageItems);
    mshflexCancelPackageItems = new ui::FlexGrid(this);
    mshflexCancelPackageItems->setObjectName(QStringLiteral("mshflexCancelPackageItems"));
    charging::setUpPackageItemsGrid(*mshflexCancelPackageItems);
}

void frmCashAssessment::buildButtons()
{
    struct Button {
        int index;
        const char *text;
        int top;
    };
    const Button buttons[] = {{4, "&Delete", 1335}, {0, "&Save", 1770}, {1, "&Ignore", 2205}, {2, "E&xit", 2640}};
    for (const Button &b : buttons) {
        Command1[size_t(b.index)] = ui::button(QStringLiteral("Command1(%1)").arg(b.index), QString::fromLatin1(b.text),
                                               this, 9840, b.top, 1995, 375);
        const int index = b.index;
        connect(Command1[size_t(index)], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    }

    fraMessage = new QGroupBox(QStringLiteral("Message"), this);
    fraMessage->setObjectName(QStringLiteral("fraMessage"));
    place(fraMessage, 9780, 3090, 2055, 870);
    lblMessage = ui::caption(QString(), fraMessage, 60, 195, 1935, 615);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setFrameShape(QFrame::Box);
    lblMessage->setAutoFillBackground(true);
    lblMessage->setBackgroundRole(QPalette::Window);

    // The CDF details are not reached from here: the button stays disabled.
    cmdCDF = ui::button(QStringLiteral("cmdCDF"), QStringLiteral("CDF"), this, 9840, 4005, 1995, 345);
    cmdCDF->setEnabled(false);
}

void frmCashAssessment::buildDepartments()
{
    Frame1 = new QGroupBox(QStringLiteral("Department Codes"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFont(ui::arial(9, true));
    QPalette teal = Frame1->palette();
    teal.setColor(QPalette::WindowText, ui::vbColor(0x00808000));
    Frame1->setPalette(teal);
    place(Frame1, 11880, 0, 3255, 7185);
    lvwDepartments = new QTreeWidget(Frame1);
    lvwDepartments->setObjectName(QStringLiteral("lvwDepartments"));
    lvwDepartments->setFont(ui::arial(8.25));
    lvwDepartments->setPalette(palette());
    lvwDepartments->setHeaderLabels({QStringLiteral("Code"), QStringLiteral("Department")});
    lvwDepartments->setRootIsDecorated(false);
    lvwDepartments->setColumnWidth(0, twips(600));
    place(lvwDepartments, 120, 270, 3015, 6795);

    lblDeptCode = new QLabel(this);
    lblDeptCode->setObjectName(QStringLiteral("lblDeptCode"));
    lblDeptCode->hide();
}

void frmCashAssessment::buildList()
{
    fraList = new QGroupBox(QStringLiteral("List of Charges Entered"), this);
    fraList->setObjectName(QStringLiteral("fraList"));
    place(fraList, 0, 4440, 11835, 2745);
    mshflexList = new ui::FlexGrid(fraList);
    mshflexList->setObjectName(QStringLiteral("mshflexList"));
    place(mshflexList, 60, 240, 11715, 2415);
    txtMessage = ui::lockedBox(QStringLiteral("txtMessage"), fraList, 4170, 1200, 3495, 510);
    txtMessage->setText(QStringLiteral("No Assessment Entered"));
    txtMessage->setFrame(false);
    txtMessage->setFont(ui::arial(14.25, true));
    txtMessage->setAlignment(Qt::AlignCenter);
    txtMessage->hide();

    lblNote = ui::caption(QStringLiteral("Note  :  To cancel assessment, click on the list of cash assessment "
                                         "entered.Use the Arrow Keys to choose and then press the Enter Key or Double "
                                         "Click the Assessment.."),
                          this, 30, 7230, 6255, 435);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    Command1[3] = ui::button(QStringLiteral("Command1(3)"), QStringLiteral("Refresh"), this, 7080, 7260, 1515, 375);
    const char *options[] = {"Reprint", "Revoke"};
    for (int i = 0; i < 2; ++i) {
        cmdOption[size_t(i)] = ui::button(QStringLiteral("cmdOption(%1)").arg(i), QString::fromLatin1(options[i]), this,
                                          8670 + i * 1590, 7260, 1515, 375);
        cmdOption[size_t(i)]->setEnabled(false);
    }
    // In the place of "Revoke": a line the cashier has taken shows this one instead.
    cmdCashCM = ui::button(QStringLiteral("cmdCashCM"), QStringLiteral("Cash Credit Memo"), this, 10260, 7260, 1515, 375);
    cmdCashCM->setEnabled(false);
    cmdCashCM->hide();

    connect(Command1[3], &QPushButton::clicked, this, [this] { Command1_Click(3); });
    connect(cmdOption[0], &QPushButton::clicked, this, [this] { guarded([this] { ReprintCurrentLine(); }); });
    connect(cmdOption[1], &QPushButton::clicked, this, [this] { guarded([this] { RevokeCurrentLine(); }); });
    connect(cmdCashCM, &QPushButton::clicked, this, [this] { guarded([this] { OpenCashCreditMemo(); }); });
    connect(mshflexList, &ui::FlexGrid::click, this, [this] { mshflexList_Click(); });
    connect(mshflexList, &ui::FlexGrid::dblClick, this, [this] { guarded([this] { RevokeCurrentLine(); }); });
    connect(mshflexList, &ui::FlexGrid::keyDown, this, [this](QKeyEvent *key) {
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return;
        key->accept();
        guarded([this] { RevokeCurrentLine(); });
    });
}

// ---- load ------------------------------------------------------------------------------------

void frmCashAssessment::setUpEntryGrid()
{
    // The editor's lengths and numeric columns of columns 0 to 7; cell entry closes columns by
    // writing the closed-column list (entries 1 to 3), as the item entry does.
    auto columns = std::make_shared<ui::EntryColumns>();
    columns->length = QVector<int>(8, 0);
    columns->length[1] = 3;
    columns->length[2] = 8;
    columns->length[3] = 35;
    columns->numeric = QVector<bool>(8, false);
    columns->numeric[4] = true;
    mshflexEntry->setColumns(columns);

    ui::EntryGrid::Rules rules;
    using T = ui::EntryGrid::Test;
    rules.complete = {{5, T::Positive}, {6, T::Positive}, {4, T::Filled}, {2, T::Filled}, {1, T::Filled}};
    rules.numbering = ui::EntryGrid::Numbering::Counter;
    rules.numericMarks = QStringLiteral("./");
    rules.hints = {{1, QStringLiteral("Enter Department Code.")},
                   {2, QStringLiteral("Enter the Service Code or First letters of Service Name then Press the <Enter> Key")},
                   {4, QStringLiteral("Enter quantity to charge.")},
                   {5, QStringLiteral("Enter unit price.")},
                   {6, QStringLiteral("Enter total amount to charge.")}};
    mshflexEntry->setRules(rules);
    mshflexEntry->setHintLine(lblMessage);
    mshflexEntry->setGuard(m_app.ui(), assessmentFailure());

    ui::EntryGrid::Hooks &hooks = mshflexEntry->hooks();
    // Description and amount are never typed; the unit price only on a doctor's fee row.
    hooks.enteringCell = [this](int row, int) {
        std::array<int, 8> &closed = mshflexEntry->columns().closed;
        closed[1] = 3;
        closed[2] = 6;
        closed[3] = (mshflexEntry->TextMatrix(row, 1) == kDoctorsFee || m_app.AllowPriceEdit) ? 0 : 5;
        return true;
    };
    hooks.openAnyway = [this](int row, int col) { return col == 5 && mshflexEntry->TextMatrix(row, 1) == kDoctorsFee; };
    hooks.departments = [this] {
        QStringList codes;
        for (int i = 0; i < lvwDepartments->topLevelItemCount(); ++i)
            codes << lvwDepartments->topLevelItem(i)->text(0);
        return codes;
    };
    hooks.stockLocation = [this](const QString &department) { return Check_LocationID(department); };
    hooks.editorKeyDown = [this](QKeyEvent *key) { return txtEntry_KeyDown(key); };
}

void frmCashAssessment::Form_Load()
{
    m_app.ChargeSlipTaken = false;
    mshflexEntry->setUp(kEntryFormat, kEntryCols);
    // Widths in this order: column 4 first; column 0 from the width the header gave column 3.
    mshflexEntry->setColWidth(4, 1000);
    mshflexEntry->setColWidth(0, mshflexEntry->ColWidth(3) / 3 + 50);
    mshflexEntry->setColWidth(1, mshflexEntry->ColWidth(0) * 2 - 300);
    mshflexEntry->setColWidth(2, mshflexEntry->ColWidth(0) * 2 - 300);
    mshflexEntry->setColWidth(3, mshflexEntry->ColWidth(4) * 4);
    // An item code of its full length stays readable under the editor's bold letters.
    const QString longestCode(mshflexEntry->columns().length[2], QLatin1Char('N'));
    const int codeWidth = ui::toTwips(QFontMetrics(txtEntry->font()).horizontalAdvance(longestCode) + 8);
    mshflexEntry->setColWidth(2, std::max(mshflexEntry->ColWidth(2), codeWidth));
    guarded([this] { m_app.LoadHospitalSettings(); });
    mshflexEntry->setColWidth(5, m_app.IsShowAmount ? 1000 : 0);
    mshflexEntry->setColWidth(6, m_app.IsShowAmount ? 1000 : 0);
    for (int c = 7; c <= 10; ++c)
        mshflexEntry->setColWidth(c, 1);
    for (int c = 11; c < kEntryCols; ++c)
        mshflexEntry->setColWidth(c, 0);

    mshflexEntry->setRowCol(1, 1);
    txtEntry->setMaxLength(mshflexEntry->columns().length[1]);
    mshflexEntry->PutTextBox(1, 1);
    mshflexList->setEnabled(false);
}

void frmCashAssessment::Fill(const chart::EntryWindowFill &fill)
{
    const chart::PatientHeader &h = fill.header;
    // One patient per window: another admission's rows and package items never stay.
    if (txtId->text().trimmed() != h.txtId.trimmed()) {
        clearRows();
        charging::setUpPackageItemsGrid(*mshflexPackageItems);
        charging::setUpPackageItemsGrid(*mshflexCancelPackageItems);
    }
    lvwDepartments->clear();
    for (const chart::DepartmentRow &d : fill.departments)
        lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{d.RevenueID, d.ItemName}));
    ui::widenColumnsToValues(lvwDepartments);
    lblDeptCode->setText(fill.lblDeptCode);
    if (!fill.caption.isEmpty())
        setWindowTitle(fill.caption);
    const std::pair<QLineEdit *, QString> boxes[] = {
        {txtPatient, h.txtPatient},           {txtDoctor1, h.txtDoctor1},     {txtDoctor2, h.txtDoctor2},
        {txtDoctor3, h.txtDoctor3},           {txtId, h.txtId},               {txtPno, h.txtPno},
        {txtDateAdmitted, h.txtDateAdmitted}, {txtDateDischarged, h.txtDateDischarged},
        {txtDob, h.txtDob},                   {txtRoom, h.txtRoom},           {txtAge, h.txtAge},
        {txtSex, h.txtSex},                   {txtBloodType, h.txtBloodType}, {txtStatus, h.txtStatus},
        {txtAdiet, h.txtAdiet},               {txtDiagnosis, h.txtDiagnosis}};
    for (const auto &[box, text] : boxes)
        box->setText(text);
}

// ---- members of the item entry and the save ------------------------------------------------------

bool frmCashAssessment::Check_LocationID(const QString &revenueID) { return charging::Check_LocationID(m_app, revenueID); }

charging::PackageItemRows frmCashAssessment::packageItems() const
{
    return charging::readPackageItems(*mshflexPackageItems);
}

void frmCashAssessment::showPackageItems(charging::PackageItemRows rows)
{
    charging::showPackageItems(*mshflexPackageItems, std::move(rows));
}

void frmCashAssessment::Check_If_Package(const QString &revenueCode, const QString &packageCode)
{
    // Entered again, a package takes the place of its earlier items rather than doubling them.
    charging::PackageItemRows rows = packageItems();
    charging::Remove_PackageItems(m_app.db(), revenueCode, packageCode, rows);
    charging::Check_If_Package(m_app.db(), revenueCode, packageCode, rows);
    showPackageItems(std::move(rows));
}

void frmCashAssessment::Remove_PackageItems(const QString &revenueCode, const QString &packageCode)
{
    charging::PackageItemRows rows = packageItems();
    charging::Remove_PackageItems(m_app.db(), revenueCode, packageCode, rows);
    showPackageItems(std::move(rows));
}

void frmCashAssessment::TakeOutRowPackage(int row)
{
    const QString department = mshflexEntry->TextMatrix(row, 1).trimmed();
    const QString code = mshflexEntry->TextMatrix(row, 2).trimmed();
    if (department.isEmpty() || code.isEmpty())
        return;
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        if (r != row && mshflexEntry->TextMatrix(r, 1).trimmed() == department &&
            mshflexEntry->TextMatrix(r, 2).trimmed() == code)
            return;
    Remove_PackageItems(department, code);
}

void frmCashAssessment::Save_PackageItems(const QString &number)
{
    // Only the packages still on the assessment: their codes are the rows' item codes.
    QStringList onAssessment;
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        onAssessment << mshflexEntry->TextMatrix(r, 2);
    const PackagePosting posting{txtPno->text(), txtId->text(), txtPatient->text(), m_app.ServerDate, number,
                                 m_app.CurrentUser ? m_app.CurrentUser->EmployeeCode() : QString()};
    assessments::Save_PackageItems(m_app.db(), posting, RowsOfPackages(packageItems(), onAssessment));
    charging::setUpPackageItemsGrid(*mshflexPackageItems);
}

void frmCashAssessment::Cancel_PackageItems(const QString &reference)
{
    const PackagePosting posting{txtPno->text(), txtId->text(), txtPatient->text(), m_app.ServerDate, reference,
                                 m_app.CurrentUser ? m_app.CurrentUser->EmployeeCode() : QString()};
    assessments::Cancel_PackageItems(m_app.db(), posting, charging::readPackageItems(*mshflexCancelPackageItems));
    charging::setUpPackageItemsGrid(*mshflexCancelPackageItems);
}

// ---- buttons and keys ------------------------------------------------------------------------------

void frmCashAssessment::Command1_Click(int index)
{
    switch (index) {
    case 0:
        guarded([this] { SaveAssessment(); });
        break;
    case 3:
        guarded([this] { Get_Assessments(); });
        break;
    case 1:
        IgnoreRows();
        break;
    case 2:
        ExitWindow();
        break;
    case 4:
        guarded([this] { DeleteCurrentRow(); });
        break;
    default:
        break;
    }
}

void frmCashAssessment::DeleteCurrentRow()
{
    ui::EntryGrid &grid = *mshflexEntry;
    const int row = grid.Row();
    if (!grid.QualifiedRow(row)) {
        m_app.ui().message(QStringLiteral("Row cannot be deleted because there are no entries yet."), ui::Buttons::OK,
                           ui::Icon::Information, kNotification);
        return;
    }
    if (m_app.ui().message(QStringLiteral("Are you sure to delete this entry?"), ui::Buttons::YesNo,
                           ui::Icon::Question, kConfirmation) != ui::Answer::Yes)
        return;
    TakeOutRowPackage(row);
    if (grid.Rows() - grid.FixedRows() == 1) {
        txtEntry->clear();
        for (int c = 1; c < grid.Cols(); ++c)
            grid.setTextMatrix(row, c, QString());
    } else {
        grid.RemoveItem(row);
        --grid.RowCounter;
        txtEntry->setText(grid.TextMatrix(grid.Row(), grid.Col()));
    }
    txtEntry->hide();
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        grid.setTextMatrix(r, 0, QString::number(r));
}

void frmCashAssessment::clearRows()
{
    ui::EntryGrid &grid = *mshflexEntry;
    grid.setRows(grid.FixedRows() + 1);
    for (int c = 1; c < grid.Cols(); ++c)
        grid.setTextMatrix(1, c, QString());
    grid.setTextMatrix(1, 0, QStringLiteral("1"));
    grid.RowCounter = 1;
    grid.setRowCol(1, 1);
    txtEntry->clear();
    grid.PutTextBox(1, 1);
    if (grid.editorShown())
        txtEntry->setFocus();
}

void frmCashAssessment::IgnoreRows()
{
    // Every row goes, and with them their packages' stock items.
    clearRows();
    charging::setUpPackageItemsGrid(*mshflexPackageItems);
}

void frmCashAssessment::ExitWindow()
{
    if (m_app.ui().message(QStringLiteral("Are you sure to leave Cash Assessment Entry?"), ui::Buttons::YesNo,
                           ui::Icon::Question, kConfirmation) == ui::Answer::Yes)
        shell::CloseChild(this);
}

void frmCashAssessment::F3DeleteRow()
{
    const int row = mshflexEntry->Row();
    TakeOutRowPackage(row);
    mshflexEntry->DeleteRow(row);
}

bool frmCashAssessment::PreviewKey(QKeyEvent *key)
{
    if (key->key() == Qt::Key_F3) {
        guarded([this] { F3DeleteRow(); });
        return true;
    }
    return false;
}

} // namespace assessments
