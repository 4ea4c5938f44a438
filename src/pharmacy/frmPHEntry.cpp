/*
 * Implements the pharmacy request window, which twin windows reuse by passing their own
 * RequestWindowRules. The constructor builds a banner, an EntryGrid whose editor is txtEntry, a
 * hint line and three buttons, then hooks the grid's editor keys and Enter to txtEntry_KeyDown and
 * EnterStep. Enter runs the step for the cell's column (item, dosage, quantity, STAT), which
 * writes the grid and prices the row; AfterEnter then moves the cell. The grid's closed-column
 * array is shared state: Form_Load resets it from the rules, and ItemStep and closeStatOrPrice
 * change it. Save passes rows() to SaveRequests.
 */
#include "pharmacy/frmPHEntry.h"

#include "components/Dernival/clsCodeSearch.h"
#include "components/Farvique/clsDrug.h"
#include "components/Galmoret/clsListDrugs.h"
#include "components/Halvesto/clsListGeneric.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "shell/frmMessage.h"
#include "shell/modHelpers.h"
#include "ui/ActionGuard.h"
#include "ui/EntryGrid.h"
#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/TypedEntry.h"
#include "ui/Ui.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace pharmacy {

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kPharmacy = QStringLiteral("PH");
const QString kFirstHint = QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>.");
// The pharmacy grid's STAT, generic-flag and unit-price columns.
constexpr int kStatCol = 9;
// ItemStep and FillDrugRow write the generic flag and unit price to these constants, not to the
// rules' columns, so those two steps assume the pharmacy layout.
constexpr int kGenericCol = 7;
constexpr int kPriceCol = 8;

// The id is trimmed first, so "123B " counts as a visit and is priced at SellingPriceOut; any
// other ending gets SellingPriceIn.
bool isVisit(const QString &idNum) { return idNum.trimmed().endsWith(QLatin1Char('B')); }

// Every component lookup goes through here, so an unloaded component raises a DbError naming it
// instead of being dereferenced as null.
template <class T>
T &component(const std::unique_ptr<T> &c, const char *name)
{
    if (!c)
        throw db::DbError(QStringLiteral("The component %1 is not loaded.").arg(QString::fromLatin1(name)));
    return *c;
}

} // namespace

frmPHEntry::frmPHEntry(shell::AppState &app, const chart::ChartPatient &patient, QWidget *parent)
    : frmPHEntry(app, patient, PharmacyRules(), parent)
{
}

RequestWindowRules frmPHEntry::PharmacyRules()
{
    RequestWindowRules r;
    r.formatString = QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks    |");
    // Ten columns: 0 holds the row number, 7 the generic flag, 8 the unit price and 9 STAT. The -1
    // for column 5 is resolved in Form_Load to 800 or 0 by IsShowAmount.
    r.widths = {0, 800, 4900, 800, 1000, -1, 2200, 1, 1, 600};
    // Item codes are up to six characters (MED004).
    r.columns.length = {0, 6, 35, 8, 3, 3, 30, 0, 0, 1};
    // Only quantity (4) and amount (5) take numbers.
    r.columns.numeric = {false, false, false, false, true, true, false, false, false, false};
    // These are the closed columns at load. ItemStep later sets slot 1 to 2, closing the
    // description once an item is found, and closeStatOrPrice overwrites slot 5 before every key
    // and Enter.
    r.columns.closed = {0, 0, 5, 7, 8, 0, 0, 0};
    // A row is complete with code, dosage, quantity and amount.
    r.complete = {{1, ui::EntryGrid::Test::Filled}, {3, ui::EntryGrid::Test::Filled},
                  {4, ui::EntryGrid::Test::Filled}, {5, ui::EntryGrid::Test::Filled}};
    // Columns without a hint here (2, 5, 7, 8) leave the hint line to the grid.
    r.hints = {{1, kFirstHint},
               {3, QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>.")},
               {4, QStringLiteral("Type Quantity to request then Press <Enter>.")},
               {6, QStringLiteral("Type additional remarks and then press <Enter>.")},
               {kStatCol, QStringLiteral("Type [Y]-YES if the medicine is STAT and [N]-NO if it is Routine and then "
                                         "Press <Enter>.")}};
    // The load hint is the column 1 hint with an ellipsis, shown until the first cell is entered.
    r.loadHint = kFirstHint + QStringLiteral("...");
    r.priceCol = kPriceCol;
    r.statCol = kStatCol;
    r.genericCol = kGenericCol;
    // Turns on the "00" free-item code: ItemStep accepts it without a look-up, and closedAt and
    // the openAnyway hook open every column of its row.
    r.freeItem = true;
    r.companyPriceCode = QStringLiteral("20");
    r.statRefusal = QStringLiteral("Invalid entry! Please enter <Y> STAT and <N> Non STAT.");
    r.kind = PharmacyKind();
    return r;
}

// The full constructor: all layout positions are in twips, and everything that differs between the
// pharmacy window and its twins comes from `rules`.
frmPHEntry::frmPHEntry(shell::AppState &app, const chart::ChartPatient &patient, RequestWindowRules rules,
                       QWidget *parent)
    : QDialog(parent), m_app(app), m_patient(patient), m_rules(std::move(rules))
{
    setObjectName(QStringLiteral("frmPHEntry"));
    setWindowTitle(QStringLiteral("Pharmacy Request Entry"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(ui::arial(8.25));
    setFixedSize(ui::twips(11685), ui::twips(6810));

    auto *banner = new QFrame(this);
    banner->setObjectName(QStringLiteral("fraBanner"));
    banner->setAutoFillBackground(true);
    QPalette grey = banner->palette();
    grey.setColor(QPalette::Window, ui::vbColor(0x00E0E0E0));
    banner->setPalette(grey);
    ui::place(banner, 90, 60, 11505, 855);
    auto *bannerText = Label1 = new QLabel(
        QStringLiteral("Upon hitting the SAVE button, all entered requests will be shown in the list of pending "
                       "requests (Nursing Activity) and Pharmacy department will be notified. Once processed, requests "
                       "will be transferred to list of processed requests."),
        banner);
    bannerText->setObjectName(QStringLiteral("Label1"));
    bannerText->setWordWrap(true);
    bannerText->setFont(ui::arial(9, true));
    ui::place(bannerText, 600, 60, 10800, 735);
    auto *icon = new QLabel(banner);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(ui::twips(420)));
    ui::place(icon, 90, 180, 480, 480);

    mshflexEntry = new ui::EntryGrid(QStringLiteral("txtEntry"), this);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    ui::place(mshflexEntry, 90, 990, 11505, 4740);
    txtEntry = mshflexEntry->editor();
    QPalette cyan = txtEntry->palette();
    cyan.setColor(QPalette::Base, ui::vbColor(0x00FFFFC0));
    txtEntry->setPalette(cyan);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setFont(ui::arial(9, true));
    lblMessage->setWordWrap(true);
    ui::place(lblMessage, 90, 5850, 6300, 700);

    // The array index is the index cmdMedOption_Click receives, so Delete sits between Save and
    // Close on screen but stays index 2.
    const char *captions[] = {"&Save", "&Close", "&Delete"};
    const int lefts[] = {6660, 9990, 8325};
    for (int i = 0; i < 3; ++i) {
        cmdMedOption[size_t(i)] = ui::button(QStringLiteral("cmdMedOption(%1)").arg(i), QString::fromLatin1(captions[i]),
                                             this, lefts[i], 5850, 1600, 850);
        connect(cmdMedOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdMedOption_Click(i); });
    }
    ui::setBold(cmdMedOption[0]);
    // Delete throws the current row away, the value being typed into it with it.
    ui::EntryGrid::dropsTypedValue(cmdMedOption[2]);

    // Code in column 1, description in 2, rows numbered by the counter, the row cleared and
    // looked at up to STAT; a row whose code is "00" (a free item) has no closed column.
    ui::EntryGrid::Rules grid;
    // There is no department column. The code and description columns are the ones the grid's
    // Check_Code duplicate test and look-ups use.
    grid.departmentColumn = -1;
    grid.codeColumn = 1;
    grid.descriptionColumn = 2;
    grid.complete = m_rules.complete;
    grid.numbering = ui::EntryGrid::Numbering::Counter;
    // Clearing and the qualified-row test stop at STAT, so for the pharmacy window the generic
    // flag and price (7, 8) are cleared with the row.
    grid.lastClearedColumn = m_rules.statCol;
    grid.lastQualifiedColumn = m_rules.statCol;
    grid.addRowBeforeColumn = 7;
    grid.numericMarks = QStringLiteral("./");
    // Home and End move the editor to the next open column left or right.
    grid.leavingKeys << Qt::Key_Home << Qt::Key_End;
    grid.hints = m_rules.hints;
    mshflexEntry->setRules(grid);
    mshflexEntry->setHintLine(lblMessage);
    if (m_rules.freeItem)
        mshflexEntry->hooks().openAnyway = [this](int row, int) {
            return mshflexEntry->TextMatrix(row, 1).trimmed() == QLatin1String("00");
        };
    mshflexEntry->hooks().editorKeyDown = [this](QKeyEvent *key) { return txtEntry_KeyDown(key); };
    mshflexEntry->hooks().enterStep = [this] { return EnterStep(); };
    ui::FailureNotice notice;
    mshflexEntry->setGuard(m_app.ui(), notice);

    // A twin that loads itself gets neither the supervisor reset nor Form_Load here, and must run
    // both in its own order.
    if (m_rules.loadsItself)
        return;
    // An approval given before this window opened belongs to another action.
    m_app.SupervisorID.clear();
    Form_Load();
}

void frmPHEntry::say(const RequestWindowRules::Say &message)
{
    m_app.ui().message(message.text, ui::Buttons::OK, message.icon, message.title);
}

// Routes through the button so the clearsDoctor rule also applies to F3.
void frmPHEntry::DeleteKey() { cmdMedOption_Click(2); }

// Delete runs inside guardAction, so a failure in it is reported under the kind's failure text
// instead of escaping the click.
void frmPHEntry::guarded(const std::function<void()> &action) { ui::guardAction(m_app.ui(), m_rules.kind.failure, action); }

void frmPHEntry::Form_Load()
{
    // Copying the rules' columns back in resets the closed slots that ItemStep and
    // closeStatOrPrice change, so every load starts from the rules' layout.
    mshflexEntry->columns() = m_rules.columns;
    ui::EntryGrid &g = *mshflexEntry;
    g.setUp(m_rules.formatString, int(m_rules.widths.size()));
    // Hospital settings are loaded before the widths because IsShowAmount decides the width of the
    // -1 column.
    m_app.LoadHospitalSettings();
    for (int i = 0; i < m_rules.widths.size(); ++i)
        g.setColWidth(i, m_rules.widths[i] >= 0 ? m_rules.widths[i] : m_app.IsShowAmount ? 800 : 0);
    // The format string names only the first seven columns, so the STAT header is written here.
    g.setTextMatrix(0, m_rules.statCol, QStringLiteral("STAT"));
    lblMessage->setText(m_rules.loadHint);
    g.setRowCol(1, 1);
    g.EnterCell();
}

// The rows are read from the first non-fixed row to the end, including a trailing empty row;
// telling complete rows apart is left to SaveRequests. A window without a generic column reports
// "0" (a drug) for every row, and one without STAT reports an empty flag.
std::vector<RequestRow> frmPHEntry::rows() const
{
    const ui::EntryGrid &g = *mshflexEntry;
    std::vector<RequestRow> out;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        out.push_back({g.TextMatrix(r, 1), g.TextMatrix(r, 2), g.TextMatrix(r, 3), g.TextMatrix(r, 4),
                       g.TextMatrix(r, 5), g.TextMatrix(r, 6),
                       m_rules.genericCol >= 0 ? g.TextMatrix(r, m_rules.genericCol) : QStringLiteral("0"),
                       m_rules.statCol >= 0 ? g.TextMatrix(r, m_rules.statCol) : QString()});
    return out;
}

bool frmPHEntry::closedAt(int col) const
{
    // With free items on, a row coded "00" has no closed column; otherwise the grid's ExcemptCol
    // decides.
    return (!m_rules.freeItem || mshflexEntry->TextMatrix(mshflexEntry->Row(), 1).trimmed() != QLatin1String("00")) &&
           mshflexEntry->ExcemptCol(col);
}

// ---- keys ------------------------------------------------------------------------------------

void frmPHEntry::keyPressEvent(QKeyEvent *event)
{
    // F3 also works when the dialog, not the editor, has focus.
    if (event->key() == Qt::Key_F3) {
        DeleteKey();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return; // the window closes by its Close button only
    QDialog::keyPressEvent(event);
}

void frmPHEntry::closeStatOrPrice()
{
    // For example, with DefaultStatRequest on, slot 5 becomes 9, so STAT is skipped and the price
    // column stays open to the grid's rule. With it off, slot 5 becomes 8, so the price is closed
    // and STAT is typed. Running before each key picks up a changed app flag at once.
    if (m_rules.statCol >= 0)
        mshflexEntry->columns().closed[5] = m_app.DefaultStatRequest ? m_rules.statCol : m_rules.priceCol;
}

bool frmPHEntry::EnterStep()
{
    ui::EntryGrid &g = *mshflexEntry;
    const int row = g.Row();
    const int col = g.Col();
    closeStatOrPrice();
    bool moveOn = true;
    // Column 3 has a step only when the kind needs a dosage. Otherwise Enter there, like Enter in
    // any column without a branch, writes nothing and still moves on.
    if (col == 1)
        moveOn = ItemStep(row);
    else if (col == 3 && m_rules.kind.needsDosage)
        moveOn = DosageStep(row);
    else if (col == 4)
        moveOn = QuantityStep(row);
    else if (col == m_rules.statCol)
        moveOn = StatStep(row);
    else if (col == 2 || col == 6)
        g.setTextMatrix(row, col, txtEntry->text());
    if (moveOn)
        AfterEnter(col);
    return moveOn;
}

bool frmPHEntry::txtEntry_KeyDown(QKeyEvent *key)
{
    ui::EntryGrid &g = *mshflexEntry;
    const int row = g.Row();
    int col = g.Col();
    const int cols = g.Cols();
    closeStatOrPrice();
    switch (key->key()) {
    case Qt::Key_F3:
        DeleteKey();
        return true;
    case Qt::Key_Home:
        // Home steps one column left, then on past closed columns, never going below column 1;
        // from column 4 with column 3 open it lands on 3.
        if (col > 1)
            --col;
        while (col > 1 && closedAt(col))
            --col;
        g.setCol(col);
        break;
    case Qt::Key_End:
        // The closed columns left of STAT end the search: the cell stays where it was.
        if (col < cols - 3) {
            int c = col + 1;
            while (closedAt(c) && c < cols - 3)
                ++c;
            if (!closedAt(c))
                g.setCol(c);
        }
        break;
    case Qt::Key_Up:
        // Row 1 is the first data row, so Up stops there, and Down stops at the last grid row.
        if (row > 1)
            g.setRow(row - 1);
        break;
    case Qt::Key_Down:
        if (row < g.Rows() - 1)
            g.setRow(row + 1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // No move; text typed since the last Enter is dropped.
        g.EnterCell();
        return false;
    default:
        return false;
    }
    g.EnterCell();
    return true;
}

void frmPHEntry::AfterEnter(int col)
{
    ui::EntryGrid &g = *mshflexEntry;
    int row = g.Row();
    // STAT ends the row's Enter cycle only when there is a STAT column and STAT is not the
    // default; otherwise the cycle ends at the remarks.
    const bool statLast = m_rules.statCol >= 0 && !m_app.DefaultStatRequest;
    const int lastCol = m_rules.statCol >= 0 ? m_rules.statCol : g.Cols();
    // The next row is added while a complete row is left before column 7, or from any column when
    // STAT is typed last.
    if (col < (statLast ? g.Cols() : 7) && g.CompleteRow(row))
        g.AddRow(row);
    // For example, with DefaultStatRequest off, Enter in column 9 goes to column 1 of the next
    // row; with it on, Enter in column 6 does. The row moves only if one exists below, usually the
    // one AddRow just added.
    if (col == (statLast ? m_rules.statCol : 6)) {
        col = 1;
        if (row < g.Rows() - 1)
            ++row;
    } else {
        ++col;
        // Other columns advance one and skip closed ones, stopping at STAT, or at the last column
        // when there is none.
        while (col < lastCol && closedAt(col))
            ++col;
    }
    g.setRowCol(row, col);
    g.EnterCell();
}

void frmPHEntry::DropRow()
{
    ui::EntryGrid &g = *mshflexEntry;
    txtEntry->clear();
    const int row = g.Row();
    // A row above the last is removed only when more than one data row exists; the last row or the
    // only row is emptied from column 1 through STAT instead, so an entry row always remains.
    if (row != g.Rows() - 1 && g.Rows() - g.FixedRows() > 1) {
        g.RemoveItem(row);
    } else {
        for (int c = 1; c <= m_rules.statCol; ++c)
            g.setTextMatrix(row, c, QString());
    }
    g.setRowCol(g.Rows() - 1, 1);
    g.EnterCell();
}

// ---- item ------------------------------------------------------------------------------------

bool frmPHEntry::ItemStep(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    // "00" is accepted without a look-up and the editor is emptied; no price, STAT default or
    // checks apply.
    if (txtEntry->text().trimmed() == QLatin1String("00")) {
        txtEntry->clear();
        return true;
    }
    g.columns().closed[1] = 2;
    Farvique::DrugItem &drug = Drug();
    const bool byGeneric = m_app.ListDrugsByGeneric;
    // A text whose value is not positive, such as letters, goes through the drug list. The list
    // writes the chosen code into the editor, and an empty editor afterwards means nothing was
    // chosen, so the cell stays.
    const bool byName = ui::fmt::val(txtEntry->text()) <= 0;
    if (byName) {
        if (auto *generic = dynamic_cast<Halvesto::clsListGeneric *>(m_app.DrugList.get()))
            generic->ShowList(txtEntry, false);
        else if (auto *plain = dynamic_cast<Galmoret::clsListDrugs *>(m_app.DrugList.get()))
            plain->ShowList(txtEntry, false);
        else
            throw db::DbError(QStringLiteral("The drug list is not loaded."));
        if (txtEntry->text().isEmpty())
            return false;
    }
    // With ListDrugsByGeneric on, a text matching a generic bypasses the drug search, the inactive
    // check and the duplicate check.
    const bool isGeneric = byGeneric && drug.Generic.Search(txtEntry->text());
    if (!isGeneric) {
        if (!drug.SearchDrug(txtEntry->text())) {
            say(m_rules.notFound);
            return false;
        }
        if (drug.Status) {
            say(m_rules.inactive);
            // An inactive item leaves the row alone when the rules have no request checks or when
            // it was found by name without generic listing; otherwise the row is dropped.
            if (!m_rules.requestChecks || (byName && !byGeneric))
                return false; // the row and cell stay
            DropRow();
            return false;
        }
        // The editor takes the found drug code so that the duplicate test and the checks below see
        // the code, not the typed name.
        txtEntry->setText(drug.DrugCode);
        if (g.Check_Code(txtEntry->text())) {
            say(m_rules.duplicate);
            if (m_rules.requestChecks)
                DropRow();
            else
                txtEntry->clear();
            return false;
        }
    }
    const QString code = txtEntry->text();
    // A request for this code already pending under "PH" drops the row; CheckExamPending shows its
    // own message, if any.
    if (m_rules.requestChecks && shell::CheckExamPending(m_app, m_patient.txtId, code, kPharmacy)) {
        DropRow();
        return false;
    }
    if (m_rules.requestChecks && shell::CheckRequestProcessedToday(m_app, m_patient.txtId, code, kPharmacy)) {
        // A code processed today that was typed directly with generic listing on drops the row; in
        // every other case only the code is emptied and the row stays.
        if (!byName && byGeneric) {
            DropRow();
        } else {
            txtEntry->clear();
            g.setTextMatrix(row, 1, QString());
        }
        return false;
    }
    if (m_rules.requestChecks && !byName && byGeneric && CheckUnadministeredMedicines(m_app, m_patient.txtId, code)) {
        DropRow();
        return false;
    }
    // The code is written before FillDrugRow because PriceFor reads column 1 there.
    g.setTextMatrix(row, 1, code);
    if (isGeneric) {
        g.setTextMatrix(row, 2, drug.Generic.GenericName + QLatin1Char('(') + drug.Generic.ClassificationName +
                                    QLatin1Char(')'));
        // A generic is priced at the visit's selling price the component gives it, the price the
        // row shows; its quantity stays as it was.
        g.setTextMatrix(row, kPriceCol, ui::fmt::plain(isVisit(m_patient.txtId) ? drug.Invent.SellingPriceOut
                                                                                 : drug.Invent.SellingPriceIn));
        g.setTextMatrix(row, kGenericCol, QStringLiteral("1"));
    } else {
        FillDrugRow(row, drug);
    }
    // Without request checks the row is only priced: no STAT default, stock check or high-alert
    // warning.
    if (!m_rules.requestChecks)
        return PriceItemRow(row);
    if (!FinishItem(row))
        return false;
    if (m_app.HighAlert)
        ShowHighAlertWarning(code);
    return true;
}

// The defaults are PRN dosage, quantity 1, remarks "PRN/REPLACEMENT" and generic flag "0";
// ItemStep then prices quantity 1 at the unit price.
void frmPHEntry::FillDrugRow(int row, const Farvique::DrugItem &drug)
{
    ui::EntryGrid &g = *mshflexEntry;
    g.setTextMatrix(row, 2, drug.DrugName + QLatin1Char(' ') + drug.Description);
    g.setTextMatrix(row, kPriceCol, ui::fmt::plain(PriceFor(g.TextMatrix(row, 1))));
    g.setTextMatrix(row, 3, QStringLiteral("PRN"));
    g.setTextMatrix(row, 4, QStringLiteral("1"));
    g.setTextMatrix(row, 6, QStringLiteral("PRN/REPLACEMENT"));
    g.setTextMatrix(row, kGenericCol, QStringLiteral("0"));
}

Farvique::DrugItem &frmPHEntry::Drug() { return component(m_app.DrugComponent, Farvique::clsDrug::ProgId).Drug; }

bool frmPHEntry::FinishItem(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    const Farvique::DrugItem &drug = Drug();
    // STAT starts at the app default, so a row whose STAT column is skipped still carries a valid
    // Y or N.
    g.setTextMatrix(row, m_rules.statCol, m_app.DefaultStatRequest ? QStringLiteral("Y") : QStringLiteral("N"));
    // With AllowZeroOnHand on, an item with zero or negative stock on hand is refused and its row
    // dropped before pricing.
    if (m_app.AllowZeroOnHand && drug.Invent.StockOnHand <= 0) {
        m_app.ui().critical(QStringLiteral("There is no stock left for ") + drug.DrugName +
                                QStringLiteral(". The system can't process the specified item."),
                            kNotification);
        DropRow();
        return false;
    }
    return PriceItemRow(row);
}

bool frmPHEntry::PriceRow(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    // For example, quantity "3" at unit price "12.50" goes to RequestAmount. A non-empty refusal
    // is shown and leaves the amount cell unchanged, so callers decide what to undo.
    const RowAmount priced = RequestAmount(g.TextMatrix(row, 4), g.TextMatrix(row, m_rules.priceCol));
    if (!priced.refusal.isEmpty()) {
        say({priced.refusal});
        return false;
    }
    g.setTextMatrix(row, 5, priced.amount);
    return true;
}

bool frmPHEntry::PriceItemRow(int row)
{
    // Unlike PriceRow, a refused amount here drops the whole row, as for any refused item.
    if (PriceRow(row))
        return true;
    DropRow();
    return false;
}

double frmPHEntry::PriceFor(const QString &code)
{
    const Farvique::DrugItem &drug = Drug();
    // The unit price comes from the drug item just looked up; `code` is used only for the company
    // price lookup.
    const double selling = isVisit(m_patient.txtId) ? drug.Invent.SellingPriceOut : drug.Invent.SellingPriceIn;
    // The company price applies only with IsCompanyPrice on and the patient's id found as a
    // company account; companyVisits extends that test to visits.
    if (m_app.IsCompanyPrice && IsCompanyAccount(m_app.db(), m_patient.txtId, m_rules.companyVisits))
        return CompanyPrice(m_app.db(), code, m_rules.companyPriceCode).value_or(selling); // none: the selling price
    return selling;
}

void frmPHEntry::ShowHighAlertWarning(const QString &code)
{
    const QString text = HighAlertText(m_app.db(), code);
    // An item without high-alert text opens no window.
    if (text.isEmpty())
        return;
    shell::frmMessage warning(m_app, this);
    warning.relabelAsWarning(text);
    m_app.ui().exec(warning);
}

frmPHEntry::Stock frmPHEntry::RowStock(int row)
{
    // This re-runs the search on the shared drug component, so afterwards Drug() holds this row's
    // item, not the last one looked up.
    Farvique::DrugItem &drug = Drug();
    const QString code = mshflexEntry->TextMatrix(row, 1);
    const bool generic = m_rules.genericCol >= 0 &&
                         mshflexEntry->TextMatrix(row, m_rules.genericCol).trimmed() == QLatin1String("1");
    const bool found = generic                      ? drug.Generic.Search(code)
                       : m_rules.location.isEmpty() ? drug.SearchDrug(code)
                                                    : drug.SearchDrug(code, m_rules.location);
    // An item not found gives an empty name and zero stock, so any positive quantity counts as
    // more than the stock.
    if (!found)
        return {};
    return {drug.DrugName, drug.Invent.StockOnHand};
}

// ---- dosage, quantity, STAT --------------------------------------------------------------------

bool frmPHEntry::DosageStep(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    Dernival::clsCodeSearch &search = component(m_app.CodeSearch, Dernival::clsCodeSearch::ProgId);
    if (!search.SearchListing(Dernival::clsCodeSearch::Dosage, txtEntry->text())) {
        say(m_rules.noDosage);
        return false;
    }
    // The dosage's frequency is the row's quantity, priced with it; a quantity whose amount a
    // bill could not hold leaves the dosage and quantity as they were.
    const QString dosage = g.TextMatrix(row, 3), quantity = g.TextMatrix(row, 4);
    g.setTextMatrix(row, 3, search.DosageRecord.ResultCode);
    g.setTextMatrix(row, 4, search.DosageRecord.Frequency);
    if (!PriceRow(row)) {
        g.setTextMatrix(row, 3, dosage);
        g.setTextMatrix(row, 4, quantity);
        return false;
    }
    if (!m_rules.requestChecks)
        return true;
    if (m_app.AllowZeroOnHand) {
        const Stock stock = RowStock(row);
        if (ui::fmt::val(g.TextMatrix(row, 4)) > stock.onHand) {
            m_app.ui().critical(QStringLiteral("There is no enough stock left for ") + stock.name +
                                    QStringLiteral(". Remaining stock is ") + ui::fmt::plain(stock.onHand) +
                                    QStringLiteral(". The system can't process the specified item."),
                                kNotification);
            // On a stock shortage the dosage and quantity are emptied and the row repriced from
            // the empty quantity, with the editor hidden and the cell back on the dosage.
            g.setTextMatrix(row, 3, QString());
            g.setTextMatrix(row, 4, QString());
            PriceRow(row);
            txtEntry->clear();
            txtEntry->hide();
            g.setCol(3);
            g.EnterCell();
            return false;
        }
    }
    // This runs after every accepted dosage and overwrites typed remarks: "PRN/REPLACEMENT" for a
    // PRN dosage, otherwise empty.
    g.setTextMatrix(row, 6, g.TextMatrix(row, 3).trimmed() == QLatin1String("PRN") ? QStringLiteral("PRN/REPLACEMENT")
                                                                                     : QString());
    return true;
}

bool frmPHEntry::QuantityStep(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    const QString typed = txtEntry->text();
    // Every refusal returns false. With request checks the editor is also emptied, hidden and put
    // back on the quantity cell; without them the typed text stays for correction.
    const auto refuse = [&](const RequestWindowRules::Say &message) {
        say(message);
        if (!m_rules.requestChecks)
            return false;
        txtEntry->clear();
        txtEntry->hide();
        g.setCol(4);
        g.EnterCell();
        return false;
    };
    const ui::TypedNumber quantity = ui::typedNumber(typed);
    if (quantity.value <= 0)
        return refuse(m_rules.notPositive);
    // Only digits pass, so "2.5" is refused here even though its value is positive.
    if (m_rules.requestChecks && !shell::IsAllDigits(typed))
        return refuse({QStringLiteral("You are only allowed to enter whole number for quantity.")});
    if (m_rules.requestChecks && m_app.AllowZeroOnHand) {
        const Stock stock = RowStock(row);
        if (quantity.value > stock.onHand) {
            // The quantity is emptied and the amount repriced before the refusal, so the row never
            // keeps a quantity larger than the stock.
            g.setTextMatrix(row, 4, QString());
            PriceRow(row);
            return refuse({QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ") +
                           ui::fmt::plain(stock.onHand)});
        }
    }
    const RowAmount priced = RequestAmount(quantity.cell, g.TextMatrix(row, m_rules.priceCol));
    if (!priced.refusal.isEmpty())
        return refuse({priced.refusal});
    // The quantity is stored in the normalized form typedNumber gives, not as typed, along with
    // its amount.
    g.setTextMatrix(row, 4, quantity.cell);
    g.setTextMatrix(row, 5, priced.amount);
    return true;
}

bool frmPHEntry::StatStep(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    // Input is trimmed and upper-cased, so " y" is stored as "Y". Anything else is refused and
    // puts the default flag back.
    const QString flag = txtEntry->text().trimmed().toUpper();
    if (flag != QLatin1String("Y") && flag != QLatin1String("N")) {
        m_app.ui().info(m_rules.statRefusal, kNotification);
        g.setTextMatrix(row, m_rules.statCol, m_app.DefaultStatRequest ? QStringLiteral("Y") : QStringLiteral("N"));
        return false;
    }
    g.setTextMatrix(row, m_rules.statCol, flag);
    return true;
}

// ---- buttons ---------------------------------------------------------------------------------

void frmPHEntry::cmdMedOption_Click(int index)
{
    // With clearsDoctor, Save, Close and Delete (also F3) each first empty the requesting doctor,
    // even when the action is then refused.
    if (m_rules.clearsDoctor && index >= 0 && index <= 2) {
        m_app.RequestingDoctorCode.clear();
        m_app.RequestingDoctorName.clear();
    }
    switch (index) {
    case 0:
        Save();
        break;
    case 1:
        reject();
        break;
    case 2:
        guarded([this] { Delete(); });
        break;
    default:
        break;
    }
}

void frmPHEntry::Save()
{
    std::optional<SaveRefusal> refusal;
    // On success the dialog is accepted. Only the NoQuantity refusal also hides and empties the
    // editor; other refusals leave the window as it was.
    if (SaveRequests(m_app, m_patient, rows(), m_rules.kind, this, &refusal)) {
        accept();
    } else if (refusal == SaveRefusal::NoQuantity) {
        txtEntry->hide();
        txtEntry->clear();
    }
}

void frmPHEntry::Delete()
{
    ui::EntryGrid &g = *mshflexEntry;
    const int row = g.Row();
    // A row with nothing up to the last qualified column cannot be deleted and gets only a notice.
    if (!g.QualifiedRow(row)) {
        m_app.ui().info(QStringLiteral("Row cannot be deleted because there are no entries yet."), m_rules.deleteTitle);
        return;
    }
    bool removed = false;
    if (m_app.ui().askYesNo(QStringLiteral("Are you sure to delete the request?"), m_rules.questionTitle)) {
        // With more than one data row the current row is removed and the editor takes the text of
        // the cell the grid moves to; the only row is instead emptied, as DropRow does.
        if (g.Rows() - g.FixedRows() > 1) {
            removed = g.RemoveItem(row);
            txtEntry->setText(g.Text());
        } else {
            txtEntry->clear();
            for (int c = 1; c <= g.rules().lastQualifiedColumn; ++c)
                g.setTextMatrix(row, c, QString());
        }
        txtEntry->hide();
    }
    // Column 0 is renumbered whatever the answer. The grid's RowCounter goes down only when a row
    // was actually removed, keeping counter numbering in step with the row count.
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        g.setTextMatrix(r, 0, QString::number(r));
    if (removed)
        --g.RowCounter;
}

} // namespace pharmacy
