#include "pharmacy/frmCSREntry.h"

#include "components/Farvique/clsDrug.h"
#include "components/Galmoret/clsListDrugs.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "ui/ActionGuard.h"
#include "ui/Formats.h"
#include "ui/Ui.h"

#include <QLabel>
#include <QLineEdit>

namespace pharmacy {

namespace {

const QString kNotification = QStringLiteral("Notification");
const QString kCentralSupply = QStringLiteral("CS");
// Central supply's stock location, and the price code of its company prices.
const QString kLocation = QStringLiteral("21");
const QString kFirstHint = QStringLiteral("Type Item Code or first four letters of Item Name then Press <Enter>.");
constexpr int kPriceCol = 7;
constexpr int kStatCol = 8;

} // namespace

RequestWindowRules frmCSREntry::CentralSupplyRules()
{
    RequestWindowRules r;
    r.formatString = QStringLiteral("<# |<Code |<Item Description    |<Dosage |<Quantity|<Amount |<Remarks ");
    r.widths = {0, 800, 4900, 0, 1000, -1, 2200, 1, 600};
    r.columns.length = {0, 5, 35, 8, 3, 3, 30, 0, 0};
    r.columns.numeric = {false, false, false, false, true, true, false, false, false};
    // The description and the hidden dosage are never edited; the sixth entry is set by the keys.
    r.columns.closed = {0, 2, 3, 5, kPriceCol, 0, 0, 0};
    // A row is complete with code, quantity and amount.
    r.complete = {{1, ui::EntryGrid::Test::Filled}, {4, ui::EntryGrid::Test::Filled}, {5, ui::EntryGrid::Test::Filled}};
    r.hints = {{1, kFirstHint},
               {3, QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>.")},
               {4, QStringLiteral("Type Quantity to request then Press <Enter>.")},
               {6, QStringLiteral("Type Addition Remarks and then Press <Enter>.")},
               {kStatCol, QStringLiteral("Type [Y]-YES if the medicine is STAT and [N]-NO if it is Routine and then "
                                         "Press <Enter>.")}};
    r.loadHint = kFirstHint;
    r.priceCol = kPriceCol;
    r.statCol = kStatCol;
    r.location = kLocation;
    r.companyPriceCode = kLocation;
    r.companyVisits = true;
    r.statRefusal = QStringLiteral("Invalid entry! Please Enter <Y> STAT and <N> Non STAT.");
    r.clearsDoctor = true;
    r.kind = CentralSupplyKind();
    return r;
}

frmCSREntry::frmCSREntry(shell::AppState &app, const chart::ChartPatient &patient, QWidget *parent)
    : frmPHEntry(app, patient, CentralSupplyRules(), parent)
{
    setObjectName(QStringLiteral("frmCSREntry"));
    setWindowTitle(QStringLiteral("Central Supply Request Entry"));
    // A sizable border: the window may grow from its laid-out size.
    setMinimumSize(size());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Label1->setText(QStringLiteral("Upon hitting the SAVE button, all entered requests will be shown in the list of "
                                   "pending requests (Nursing Activity) and Central Supplies department will be "
                                   "notified. Once processed, requests will be transferred to list of processed "
                                   "requests."));
    // A failure in item entry is told; the window and its rows stay.
    ui::FailureNotice notice;
    notice.text = [](const QString &description) { return QStringLiteral("Error While Selecting Supply.  ") + description; };
    mshflexEntry->setGuard(app.ui(), notice);
}

bool frmCSREntry::ItemStep(int row)
{
    ui::EntryGrid &g = *mshflexEntry;
    shell::AppState &a = app();
    if (g.TextMatrix(row, 1).isEmpty())
        g.setTextMatrix(row, 1, txtEntry->text());
    Farvique::DrugItem &drug = Drug();
    // A text without a leading number is a name: the pick list of the location's items.
    const bool byName = ui::fmt::val(txtEntry->text()) <= 0;
    if (byName) {
        if (!a.DrugListPlain)
            throw db::DbError(QStringLiteral("The component Galmoret.clsListDrugs is not loaded."));
        if (a.DrugListPlain->ShowList(txtEntry, false, kLocation).isEmpty())
            return false;
    }
    if (!drug.SearchDrug(txtEntry->text(), kLocation)) {
        a.ui().info(QStringLiteral("Code does not exist!"), kNotification);
        return false;
    }
    const auto refuse = [&](const QString &text, ui::Icon icon) {
        a.ui().message(text, ui::Buttons::OK, icon, kNotification);
        DropRow();
        return false;
    };
    if (drug.Status)
        return refuse(byName ? QStringLiteral("Record is inactive. Please check build file of items.")
                             : QStringLiteral("Record is inactive. Please check build of items."),
                      ui::Icon::Exclamation);
    const QString code = drug.DrugCode;
    txtEntry->setText(code);
    if (g.Check_Code(code))
        return refuse(byName ? QStringLiteral("Can't Request the Same Supply!")
                             : QStringLiteral("Can't request the same supply!"),
                      ui::Icon::Information);
    // Pending, or processed today and not to be repeated: the checks have told the user.
    if (shell::CheckExamPending(a, patient().txtId, code, kCentralSupply) ||
        shell::CheckRequestProcessedToday(a, patient().txtId, code, kCentralSupply)) {
        DropRow();
        return false;
    }
    g.setTextMatrix(row, 1, code);
    g.setTextMatrix(row, 2, drug.DrugName + QLatin1Char(' ') + drug.Description);
    g.setTextMatrix(row, kPriceCol, ui::fmt::plain(PriceFor(code)));
    g.setTextMatrix(row, 4, QStringLiteral("1"));
    return FinishItem(row); // priced there, after its stock test
}

} // namespace pharmacy
