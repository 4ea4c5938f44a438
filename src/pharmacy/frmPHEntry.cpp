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
constexpr int kCols = 10;
constexpr int kStatCol = 9;
constexpr int kGenericCol = 7;
constexpr int kPriceCol = 8;

bool isVisit(const QString &idNum) { return idNum.trimmed().endsWith(QLatin1Char('B')); }

template <class T>
T &component(const std::unique_ptr<T> &c, const char *name)
{
    if (!c)
        throw db::DbError(QStringLiteral("The component %1 is not loaded.").arg(QString::fromLatin1(name)));
    return *c;
}

} // namespace

frmPHEntry::frmPHEntry(shell::AppState &app, const chart::ChartPatient &patient, QWidget *parent)
    : frmPHEntry(app, patient, Twin{}, parent)
{
    // An approval given before this window opened belongs to another action.
    m_app.SupervisorID.clear();
    Form_Load();
}

frmPHEntry::frmPHEntry(shell::AppState &app, const chart::ChartPatient &patient, Twin twin, QWidget *parent)
    : QDialog(parent), m_twin(std::move(twin)), m_app(app), m_patient(patient)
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
    auto *bannerText = new QLabel(
        QStringLiteral("Upon hitting the SAVE button, all entered requests will be shown in the list of pending "
                       "requests (Nursing Activity) and Pharmacy department will be notified. Once processed, requests "
                       "will be transferred to list of processed requests."),
        banner);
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

    const char *captions[] = {"&Save", "&Close", "&Delete"};
    const int lefts[] = {6660, 9990, 8325};
    for (int i = 0; i < 3; ++i) {
        cmdMedOption[size_t(i)] = ui::button(QStringLiteral("cmdMedOption(%1)").arg(i), QString::fromLatin1(captions[i]),
                                             this, lefts[i], 5850, 1600, 850);
        connect(cmdMedOption[size_t(i)], &QPushButton::clicked, this, [this, i] { cmdMedOption_Click(i); });
    }
    ui::setBold(cmdMedOption[0]);

    // The grid's rules: a row is complete with code, dosage, quantity and amount; rows are
    // numbered by the counter; a row whose code is "00" has no closed column.
    ui::EntryGrid::Rules rules;
    rules.departmentColumn = -1;
    rules.codeColumn = 1;
    rules.descriptionColumn = 2;
    rules.complete = {{1, ui::EntryGrid::Test::Filled}, {3, ui::EntryGrid::Test::Filled},
                      {4, ui::EntryGrid::Test::Filled}, {5, ui::EntryGrid::Test::Filled}};
    rules.numbering = ui::EntryGrid::Numbering::Counter;
    rules.lastClearedColumn = kStatCol;
    rules.lastQualifiedColumn = kStatCol;
    rules.addRowBeforeColumn = 7;
    rules.numericMarks = QStringLiteral("./");
    rules.hints = {{1, kFirstHint},
                   {3, QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>.")},
                   {4, QStringLiteral("Type Quantity to request then Press <Enter>.")},
                   {6, QStringLiteral("Type additional remarks and then press <Enter>.")},
                   {kStatCol, QStringLiteral("Type [Y]-YES if the medicine is STAT and [N]-NO if it is Routine and "
                                             "then Press <Enter>.")}};
    mshflexEntry->setRules(rules);
    mshflexEntry->setHintLine(lblMessage);
    mshflexEntry->hooks().openAnyway = [this](int row, int) {
        return mshflexEntry->TextMatrix(row, 1).trimmed() == QLatin1String("00");
    };
    mshflexEntry->hooks().editorKeyDown = [this](QKeyEvent *key) { return txtEntry_KeyDown(key); };
    ui::FailureNotice notice;
    mshflexEntry->setGuard(m_app.ui(), notice);
}

void frmPHEntry::say(const Say &message)
{
    m_app.ui().message(message.text, ui::Buttons::OK, message.icon, message.title);
}

void frmPHEntry::DeleteKey()
{
    if (m_twin.deleteKey)
        m_twin.deleteKey();
    else
        cmdMedOption_Click(2);
}

void frmPHEntry::guarded(const std::function<void()> &action) { ui::guardAction(m_app.ui(), action); }

void frmPHEntry::Form_Load()
{
    ui::EntryColumns &c = mshflexEntry->columns();
    // Item codes are up to six characters (MED004).
    c.length = {0, 6, 35, 8, 3, 3, 30, 0, 0, 1};
    c.numeric = {false, false, false, false, true, true, false, false, false, false};
    c.closed = {0, 0, 5, 7, 8, 0, 0, 0};
    ui::EntryGrid &g = *mshflexEntry;
    g.setUp(QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks    |"), kCols);
    const int widths[] = {0, 800, 4900, 800, 1000};
    for (int i = 0; i < 5; ++i)
        g.setColWidth(i, widths[i]);
    m_app.LoadHospitalSettings();
    g.setColWidth(5, m_app.IsShowAmount ? 800 : 0);
    g.setColWidth(6, 2200);
    g.setColWidth(7, 1);
    g.setColWidth(8, 1);
    g.setTextMatrix(0, kStatCol, QStringLiteral("STAT"));
    g.setColWidth(kStatCol, 600);
    lblMessage->setText(kFirstHint + QStringLiteral("..."));
    g.setRowCol(1, 1);
    g.EnterCell();
}

std::vector<RequestRow> frmPHEntry::rows() const
{
    const ui::EntryGrid &g = *mshflexEntry;
    std::vector<RequestRow> out;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        out.push_back({g.TextMatrix(r, 1), g.TextMatrix(r, 2), g.TextMatrix(r, 3), g.TextMatrix(r, 4),
                       g.TextMatrix(r, 5), g.TextMatrix(r, 6), g.TextMatrix(r, kGenericCol),
                       m_twin.statColumn ? g.TextMatrix(r, kStatCol) : QString()});
    return out;
}

bool frmPHEntry::closedAt(int col) const
{
    return mshflexEntry->TextMatrix(mshflexEntry->Row(), 1).trimmed() != QLatin1String("00") &&
           mshflexEntry->ExcemptCol(col);
}

// ---- keys ------------------------------------------------------------------------------------

void frmPHEntry::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F3) {
        DeleteKey();
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return; // the window closes by its Close button only
    QDialog::keyPressEvent(event);
}

bool frmPHEntry::txtEntry_KeyDown(QKeyEvent *key)
{
    ui::EntryGrid &g = *mshflexEntry;
    const int row = g.Row();
    int col = g.Col();
    if (m_twin.statColumn)
        g.columns().closed[5] = m_app.DefaultStatRequest ? kStatCol : kPriceCol;
    switch (key->key()) {
    case Qt::Key_F3:
        DeleteKey();
        return true;
    case Qt::Key_Home:
        if (col > 1)
            --col;
        while (col > 1 && closedAt(col))
            --col;
        g.setCol(col);
        break;
    case Qt::Key_End:
        // The closed columns 7 and 8 end the search: the cell stays where it was.
        if (col < g.Cols() - 3) {
            int c = col + 1;
            while (closedAt(c) && c < g.Cols() - 3)
                ++c;
            if (!closedAt(c))
                g.setCol(c);
        }
        break;
    case Qt::Key_Up:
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
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        bool moveOn = true;
        switch (col) {
        case 1:
            moveOn = ItemStep(row);
            break;
        case 3:
            moveOn = DosageStep(row);
            break;
        case 4:
            moveOn = QuantityStep(row);
            break;
        case kStatCol:
            moveOn = StatStep(row);
            break;
        case 2:
        case 6:
            g.setTextMatrix(row, col, txtEntry->text());
            break;
        default:
            break;
        }
        if (moveOn)
            AfterEnter(col);
        return true;
    }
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
    const bool statLast = m_twin.statColumn && !m_app.DefaultStatRequest;
    if (col < (statLast ? kCols : 7) && g.CompleteRow(row))
        g.AddRow(row);
    if (col == (statLast ? kStatCol : 6)) {
        col = 1;
        if (row < g.Rows() - 1)
            ++row;
    } else {
        ++col;
        while (col < kStatCol && closedAt(col))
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
    if (row != g.Rows() - 1 && g.Rows() - g.FixedRows() > 1) {
        g.RemoveItem(row);
    } else {
        for (int c = 1; c <= kStatCol; ++c)
            g.setTextMatrix(row, c, QString());
    }
    g.setRowCol(g.Rows() - 1, 1);
    g.EnterCell();
}

// ---- item ------------------------------------------------------------------------------------

bool frmPHEntry::ItemStep(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    if (txtEntry->text().trimmed() == QLatin1String("00")) {
        txtEntry->clear();
        return true;
    }
    g.columns().closed[1] = 2;
    Farvique::DrugItem &drug = component(m_app.DrugComponent, Farvique::clsDrug::ProgId).Drug;
    const bool byGeneric = m_app.ListDrugsByGeneric;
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
    const bool isGeneric = byGeneric && drug.Generic.Search(txtEntry->text());
    if (!isGeneric) {
        if (!drug.SearchDrug(txtEntry->text())) {
            say(m_twin.notFound);
            return false;
        }
        if (drug.Status) {
            say(m_twin.inactive);
            if (!m_twin.requestChecks || (byName && !byGeneric))
                return false; // the row and cell stay
            DropRow();
            return false;
        }
        txtEntry->setText(drug.DrugCode);
        if (g.Check_Code(txtEntry->text())) {
            say(m_twin.duplicate);
            if (m_twin.requestChecks)
                DropRow();
            else
                txtEntry->clear();
            return false;
        }
    }
    const QString code = txtEntry->text();
    if (m_twin.requestChecks && shell::CheckExamPending(m_app, m_patient.txtId, code, kPharmacy)) {
        DropRow();
        return false;
    }
    if (m_twin.requestChecks && shell::CheckRequestProcessedToday(m_app, m_patient.txtId, code, kPharmacy)) {
        if (!byName && byGeneric) {
            DropRow();
        } else {
            txtEntry->clear();
            g.setTextMatrix(row, 1, QString());
        }
        return false;
    }
    if (m_twin.requestChecks && !byName && byGeneric && CheckUnadministeredMedicines(m_app, m_patient.txtId, code)) {
        DropRow();
        return false;
    }
    g.setTextMatrix(row, 1, code);
    if (isGeneric) {
        g.setTextMatrix(row, 2, drug.Generic.GenericName + QLatin1Char('(') + drug.Generic.ClassificationName +
                                    QLatin1Char(')'));
        g.setTextMatrix(row, 5, QStringLiteral("0"));
        g.setTextMatrix(row, kPriceCol, QStringLiteral("0"));
        g.setTextMatrix(row, kGenericCol, QStringLiteral("1"));
    } else if (m_twin.fillDrugRow) {
        m_twin.fillDrugRow(row, drug);
    } else {
        g.setTextMatrix(row, 2, drug.DrugName + QLatin1Char(' ') + drug.Description);
        const QString price = ui::fmt::plain(PriceFor(code));
        g.setTextMatrix(row, 5, price);
        g.setTextMatrix(row, kPriceCol, price);
        g.setTextMatrix(row, 3, QStringLiteral("PRN"));
        g.setTextMatrix(row, 4, QStringLiteral("1"));
        g.setTextMatrix(row, 6, QStringLiteral("PRN/REPLACEMENT"));
        g.setTextMatrix(row, kGenericCol, QStringLiteral("0"));
    }
    if (!m_twin.requestChecks)
        return true;
    g.setTextMatrix(row, kStatCol, m_app.DefaultStatRequest ? QStringLiteral("Y") : QStringLiteral("N"));
    if (m_app.AllowZeroOnHand && drug.Invent.StockOnHand <= 0) {
        m_app.ui().critical(QStringLiteral("There is no stock left for ") + drug.DrugName +
                                QStringLiteral(". The system can't process the specified item."),
                            kNotification);
        DropRow();
        return false;
    }
    g.setTextMatrix(row, 5, ui::fmt::plain(isVisit(m_patient.txtId) ? drug.Invent.SellingPriceOut
                                                                     : drug.Invent.SellingPriceIn));
    if (m_app.HighAlert)
        ShowHighAlertWarning(code);
    return true;
}

double frmPHEntry::PriceFor(const QString &code)
{
    const Farvique::DrugItem &drug = m_app.DrugComponent->Drug;
    const double selling = isVisit(m_patient.txtId) ? drug.Invent.SellingPriceOut : drug.Invent.SellingPriceIn;
    if (m_app.IsCompanyPrice && IsCompanyAccount(m_app.db(), m_patient.txtId))
        return CompanyPrice(m_app.db(), code).value_or(selling); // no company price: the selling price
    return selling;
}

void frmPHEntry::ShowHighAlertWarning(const QString &code)
{
    const QString text = HighAlertText(m_app.db(), code);
    if (text.isEmpty())
        return;
    shell::frmMessage warning(m_app, this);
    warning.relabelAsWarning(text);
    m_app.ui().exec(warning);
}

frmPHEntry::Stock frmPHEntry::RowStock(int row)
{
    Farvique::DrugItem &drug = component(m_app.DrugComponent, Farvique::clsDrug::ProgId).Drug;
    const QString code = mshflexEntry->TextMatrix(row, 1);
    const bool found = mshflexEntry->TextMatrix(row, kGenericCol).trimmed() == QLatin1String("1")
                           ? drug.Generic.Search(code)
                           : drug.SearchDrug(code);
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
        say(m_twin.noDosage);
        return false;
    }
    g.setTextMatrix(row, 3, search.DosageRecord.ResultCode);
    g.setTextMatrix(row, 4, search.DosageRecord.Frequency);
    if (!m_twin.requestChecks)
        return true;
    if (m_app.AllowZeroOnHand) {
        const Stock stock = RowStock(row);
        if (ui::fmt::val(g.TextMatrix(row, 4)) > stock.onHand) {
            m_app.ui().critical(QStringLiteral("There is no enough stock left for ") + stock.name +
                                    QStringLiteral(". Remaining stock is ") + ui::fmt::plain(stock.onHand) +
                                    QStringLiteral(". The system can't process the specified item."),
                                kNotification);
            g.setTextMatrix(row, 3, QString());
            g.setTextMatrix(row, 4, QString());
            txtEntry->clear();
            txtEntry->hide();
            g.setCol(3);
            g.EnterCell();
            return false;
        }
    }
    g.setTextMatrix(row, 6, g.TextMatrix(row, 3).trimmed() == QLatin1String("PRN") ? QStringLiteral("PRN/REPLACEMENT")
                                                                                     : QString());
    return true;
}

bool frmPHEntry::QuantityStep(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    const QString typed = txtEntry->text();
    const auto refuse = [&](const Say &message) {
        say(message);
        if (!m_twin.requestChecks)
            return false;
        txtEntry->clear();
        txtEntry->hide();
        g.setCol(4);
        g.EnterCell();
        return false;
    };
    if (ui::fmt::val(typed) <= 0)
        return refuse(m_twin.notPositive);
    if (m_twin.requestChecks && !shell::IsAllDigits(typed))
        return refuse({QStringLiteral("You are only allowed to enter whole number for quantity.")});
    if (m_twin.requestChecks && m_app.AllowZeroOnHand) {
        const Stock stock = RowStock(row);
        if (ui::fmt::val(typed) > stock.onHand) {
            g.setTextMatrix(row, 4, QString());
            return refuse({QStringLiteral("Stock is not enough for the quantity entered. Remaining stock is: ") +
                           ui::fmt::plain(stock.onHand)});
        }
    }
    g.setTextMatrix(row, 4, typed);
    g.setTextMatrix(row, 5, ui::fmt::plain(ui::fmt::val(typed) * ui::fmt::val(g.TextMatrix(row, kPriceCol))));
    return true;
}

bool frmPHEntry::StatStep(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    const QString flag = txtEntry->text().trimmed().toUpper();
    if (flag != QLatin1String("Y") && flag != QLatin1String("N")) {
        m_app.ui().info(QStringLiteral("Invalid entry! Please enter <Y> STAT and <N> Non STAT."), kNotification);
        g.setTextMatrix(row, kStatCol, QStringLiteral("N"));
        return false;
    }
    g.setTextMatrix(row, kStatCol, flag);
    return true;
}

// ---- buttons ---------------------------------------------------------------------------------

void frmPHEntry::cmdMedOption_Click(int index)
{
    switch (index) {
    case 0: {
        if (m_twin.save) {
            m_twin.save();
            break;
        }
        std::optional<SaveRefusal> refusal;
        if (SavePharmacyRequests(m_app, m_patient, rows(), this, &refusal)) {
            accept();
        } else if (refusal == SaveRefusal::NoQuantity) {
            txtEntry->hide();
            txtEntry->clear();
        }
        break;
    }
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

void frmPHEntry::Delete()
{
    ui::EntryGrid &g = *mshflexEntry;
    const int row = g.Row();
    if (!g.QualifiedRow(row)) {
        m_app.ui().info(QStringLiteral("Row cannot be deleted because there are no entries yet."), m_twin.deleteTitle);
        return;
    }
    bool removed = false;
    if (m_app.ui().askYesNo(QStringLiteral("Are you sure to delete the request?"), m_twin.questionTitle)) {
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
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        g.setTextMatrix(r, 0, QString::number(r));
    if (removed)
        --g.RowCounter;
}

} // namespace pharmacy
