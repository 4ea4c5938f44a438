// The charging window's rate choice, stat step and mark-up box, and the pricing of the grid as a
// whole that they call.

#include "charging/frmCharge.h"

#include "charging/ChargeLookups.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/PriceLookups.h"
#include "shell/clsParameters.h"
#include "ui/EntryGrid.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/Twips.h"
#include "ui/TypedEntry.h"
#include "ui/Ui.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include <optional>
#include <vector>

namespace charging {

namespace {
const char *const kRateLetters[] = {"A", "B", "C"};
} // namespace

void frmCharge::Option1_Click(int index)
{
    if (index < 0 || index > 2)
        return;
    if (ApplyRate(QString::fromLatin1(kRateLetters[index])))
        m_rateShown = index;
    else
        Option1[size_t(m_rateShown)]->setChecked(true); // the prices still follow the earlier rate
    ComputeTotal();
}

void frmCharge::ApplyChosenRate()
{
    for (int i = 0; i < 3; ++i)
        if (Option1[size_t(i)]->isChecked())
            ApplyRate(QString::fromLatin1(kRateLetters[i]));
}

QString frmCharge::RateLetter() const
{
    if (Option1[0]->isChecked())
        return QStringLiteral("R");
    if (Option1[1]->isChecked())
        return QStringLiteral("V");
    if (Option1[2]->isChecked())
        return QStringLiteral("O");
    return QString();
}

void frmCharge::optStat_Click(int index)
{
    for (int r = 1; r < mshflexEntry->Rows(); ++r) {
        if (!mshflexEntry->CompleteRow(r))
            continue;
        if (ui::fmt::val(mshflexEntry->TextMatrix(r, 6)) > 0)
            continue;
        double amount = ui::fmt::val(mshflexEntry->TextMatrix(r, 4)) * ui::fmt::val(mshflexEntry->TextMatrix(r, 5));
        if (index == 0 && mshflexEntry->TextMatrix(r, 9) == QLatin1String("P"))
            amount += amount / 4;
        mshflexEntry->setTextMatrix(r, 6, ui::fmt::plain(amount));
    }
}

void frmCharge::grdMarkup_DblClick()
{
    // A failure is told by its own description; the box stays open and the window locked.
    try {
        const double amount = ui::fmt::val(mshflexEntry->TextMatrix(MarkUpRow, 6));
        const double factor = ui::fmt::val(grdMarkup->TextMatrix(grdMarkup->Row(), 3));
        // A marked-up amount beyond what a bill holds or shows: the row keeps its amount, and
        // the box stays for another choice or Hide.
        if (!ui::withinBill(m_app.ui(), {factor * amount}, QStringLiteral("Notification")))
            return;
        mshflexEntry->setTextMatrix(MarkUpRow, 6, ui::fmt::plain(factor * amount));
        ComputeTotal();
        CloseMarkUp();
    } catch (const db::DbError &e) {
        m_app.ui().message(e.text(), ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Notification"));
    } catch (const std::exception &e) {
        m_app.ui().message(QString::fromLocal8Bit(e.what()), ui::Buttons::OK, ui::Icon::Information,
                           QStringLiteral("Notification"));
    }
}

void frmCharge::cmdHideMarkUp_Click() { CloseMarkUp(); }

void frmCharge::CloseMarkUp()
{
    pctMarkup->hide();
    // The window unlocked first: a locked editor would not take the focus, and the keys typed
    // next would go to another box.
    EnableEntry(true);
    txtEntry->show();
    if (mshflexEntry->editorShown())
        txtEntry->setFocus();
}

void frmCharge::EnableEntry(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{fraList, fraCharges, Command1[0], Command1[2], Command1[4],
                                                       Command1[5], cmdRefresh, cmdOption[0], cmdOption[1],
                                                       mshflexEntry})
        w->setEnabled(enabled);
    txtEntry->setVisible(enabled);
}

namespace {

// A package component row: column 15 holds the item code that charges its package.
bool isPackageRow(const ui::EntryGrid &grid, int row) { return !grid.TextMatrix(row, 15).trimmed().isEmpty(); }

} // namespace

bool frmCharge::ApplyRate(const QString &letter)
{
    const bool known = letter == QLatin1String("A") || letter == QLatin1String("B") || letter == QLatin1String("C");
    ui::EntryGrid &grid = *mshflexEntry;
    // Every row's new prices first: a rate that would take one beyond a bill changes none.
    struct Repriced {
        int row, col;
        QString text;
    };
    std::vector<Repriced> repriced;
    for (int r = 1; known && r < grid.Rows(); ++r) {
        const QString department = grid.TextMatrix(r, 1);
        const QString code = grid.TextMatrix(r, 2).trimmed();
        if (department.trimmed() == QLatin1String("MD") || code.isEmpty())
            continue;
        if (isPackageRow(grid, r)) {
            // Only the package's price follows the rate; its components keep theirs.
            const QString package = grid.TextMatrix(r, 15);
            const double price = letter == QLatin1String("A")   ? shell::GetKVRate(m_app, package)
                                 : letter == QLatin1String("B") ? shell::GetKVOverTimeRate(m_app, package)
                                                                : shell::GetKVOnCallRate(m_app, package);
            repriced.push_back({r, 16, ui::fmt::plain(price)});
            continue;
        }
        if (Check_LocationID(department))
            continue; // stock prices do not depend on the rate
        QString price;
        if (letter == QLatin1String("A"))
            price = grid.TextMatrix(r, 10);
        else if (letter == QLatin1String("B"))
            price = ui::fmt::plain(shell::GetOverTimeRate(m_app, code, department.trimmed()));
        else
            price = ui::fmt::plain(shell::GetOnCallRate(m_app, code, department.trimmed()));
        const double amount = ui::fmt::val(grid.TextMatrix(r, 4)) * ui::fmt::val(price);
        if (!ui::withinBill(m_app.ui(), {amount}, QStringLiteral("Notification"))) {
            txtEntry->hide();
            return false;
        }
        repriced.push_back({r, 5, price});
        repriced.push_back({r, 6, ui::fmt::plain(amount)});
    }
    for (const Repriced &p : repriced)
        grid.setTextMatrix(p.row, p.col, p.text);
    txtEntry->hide();
    return true;
}

void frmCharge::ComputeTotal()
{
    ClearCountedPackages();
    double total = 0;
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        total += isPackageRow(*mshflexEntry, r) ? NextPackagePrice() : ui::fmt::val(mshflexEntry->TextMatrix(r, 6));
    total += GetExtraQuantityAmount();
    txtGross->setText(ui::fmt::amount(total));
}

double frmCharge::NextPackagePrice()
{
    for (int r = 1; r < mshflexEntry->Rows(); ++r) {
        if (!isPackageRow(*mshflexEntry, r))
            continue;
        const QString package = mshflexEntry->TextMatrix(r, 15).trimmed();
        if (IsPackageCounted(package))
            continue;
        AddCountedPackage(package);
        return ui::fmt::val(mshflexEntry->TextMatrix(r, 16));
    }
    return 0;
}

double frmCharge::GetExtraQuantityAmount() const
{
    // A row whose quantity, included quantity or unit price is not a number adds nothing.
    double extra = 0;
    for (int r = 1; r < mshflexEntry->Rows(); ++r) {
        if (!isPackageRow(*mshflexEntry, r))
            continue;
        const auto price = ui::fmt::strictNumber(mshflexEntry->TextMatrix(r, 5));
        const auto quantity = ui::fmt::strictNumber(mshflexEntry->TextMatrix(r, 4));
        const auto included = ui::fmt::strictNumber(mshflexEntry->TextMatrix(r, 17));
        if (price && quantity && included && *quantity > *included)
            extra += *price * (*quantity - *included);
    }
    return extra;
}

double frmCharge::GetPackagePrice()
{
    ClearCountedPackages();
    return NextPackagePrice();
}

void frmCharge::ColorEntryRows()
{
    const shell::clsParameters &p = m_app.Parameters;
    ui::EntryGrid &grid = *mshflexEntry;
    for (int r = 1; r < grid.Rows(); ++r) {
        // A package row of hospital medicines or supplies in blue, any other package row (NHI
        // medicines and supplies among them) in red; blanks in column 15 count as a package code.
        quint32 colour = 0x00C0C0FF;
        const QString department = grid.TextMatrix(r, 1);
        if (grid.TextMatrix(r, 15).isEmpty())
            colour = 0x80000018;
        else if (department == p.KVHospitalMedsRev() || department == p.KVHospitalSuppliesRev())
            colour = 0x00FFC0C0;
        grid.setRowColors(r, QColor(), ui::vbColor(colour), 1);
    }
    // The current cell is left where the colouring ends: the last column of the last row.
    grid.setRowCol(grid.Rows() - 1, grid.Cols() - 1);
}

bool frmCharge::HasDuplicateRows() const
{
    // The exact (department, item code, description) of each row: a key inside a longer one is
    // another item.
    QSet<QString> seen;
    for (int r = 1; r < mshflexEntry->Rows(); ++r) {
        const QStringList key = {mshflexEntry->TextMatrix(r, 1).trimmed(), mshflexEntry->TextMatrix(r, 2).trimmed(),
                                 mshflexEntry->TextMatrix(r, 3).trimmed()};
        if (key.join(QString()).isEmpty())
            continue; // an empty row is no item
        const QString joined = key.join(QChar(0x1F));
        if (seen.contains(joined))
            return true;
        seen.insert(joined);
    }
    return false;
}

void frmCharge::LoadMarkUpList()
{
    db::RowSet choices = MarkUps(m_app);
    std::vector<QVariantList> rows = choices.readAll();
    if (rows.empty())
        return; // the list keeps what it showed
    db::RowSet bound = db::RowSet::fromRows(choices.columns(), std::move(rows));
    grdMarkup->bind(bound);
    // Only the names show.
    for (int c = 0; c < grdMarkup->Cols(); ++c)
        grdMarkup->setColWidth(c, c == 2 ? 4000 : 1);
}

} // namespace charging
