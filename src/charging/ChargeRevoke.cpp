/*
 * Revokes charge lines and returns the items used under a slip. RevokeCharge runs the interactive
 * checks in order: account state, amount left, existing result, confirmation, approving user with
 * right check, then an optional supervisor code. It then calls PostChargeRevoke, which checks
 * again inside a transaction and writes a stock card and adjustment for a stock line, or a
 * charging update otherwise. RevokeRules picks between the charging and receivable variants of
 * texts and checks. The second half reads used items into UsedItems, shows and rereads them in an
 * eight-column grid, and posts them back item by item. RevokeUsedItems stops with RevokedMeanwhile
 * when an item was already revoked.
 */
#include "charging/ChargeRevoke.h"

#include "charging/ChargeLookups.h"
#include "charging/ChargeSave.h"
#include "charging/PanelItems.h"

#include "components/Farvique/clsDrug.h"
#include "db/Database.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "shell/PatientLookups.h"
#include "shell/PriceLookups.h"
#include "shell/UserRights.h"
#include "shell/frmSupervisorAccessCode.h"
#include "shell/frmTransaction_UserValidation.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/Ui.h"

#include <algorithm>
#include <optional>

namespace charging {

namespace {

// A 12-hour format with AM/PM, used for both server time and charge time strings.
const QString kStockCardTime = QStringLiteral("MM/dd/yyyy hh:mm:ss AP");
const QString kMessage = QStringLiteral("Message");
const QString kNotification = QStringLiteral("Notification");
const QString kConfirmation = QStringLiteral("Confirmation");
const QString kNoRight = QStringLiteral("Sorry, you don't have access right to revoke charges!");
const QString kResultExists = QStringLiteral("Can't proceed to revoke exam. Result already exist.");

// Quantity and amount arrive as grid text and are converted here.
double number(const QString &text) { return ui::fmt::val(text); }

// The amount still charged for the line; no value when neither the bill nor the stock card holds it.
std::optional<double> AmountStillCharged(shell::AppState &app, const QString &idNum, const ListedCharge &line)
{
    db::RowSet rs = app.db().call(QStringLiteral("STATION..sp_VerifyKV_Charges"),
                                  {idNum, line.itemCode, line.reference, line.department});
    // No row means the amount is unknown, which is distinct from zero.
    if (!rs.next())
        return std::nullopt;
    return rs.value(QStringLiteral("Amount")).toDouble();
}

// Only a known amount at or below zero stops a revoke. For example, 0 and -5 give true, while a
// missing row lets the revoke go on.
bool NothingLeft(const std::optional<double> &amount) { return amount && *amount <= 0; }

void AppendStockCard(shell::AppState &app, const QString &hospNum, const QString &idNum, const QString &item,
                     const QString &when, const QString &reference, double quantity, double amount,
                     const QString &userId, const QString &location, const QString &room, const QString &kind,
                     const QString &patientType)
{
    // Throwing here means PostChargeRevoke never reaches tx.commit.
    if (!app.DrugComponent)
        throw db::DbError(QStringLiteral("The drug component is not loaded."));
    // Empty strings and null QVariants fill the parameters this revoke does not use.
    const QString blank = QStringLiteral("");
    const QVariant omitted;
    app.DrugComponent->Drug.AppendStockCard(hospNum, idNum, item, when, reference, quantity, 0, amount, userId, blank,
                                            blank, location, blank, room, 1, kind, kind, omitted, QStringLiteral("D"),
                                            omitted, omitted, patientType, omitted, omitted, omitted, 0);
}

void AppendAdjustment(shell::AppState &app, const QString &idNum, const QString &kind, const QString &item,
                      double amount, const QString &user, double quantity, const QString &reference,
                      const QString &reason)
{
    // Amount and quantity are negated so the adjustment records the reversal. A line of 250 for 2
    // units is sent as -250 and -2.
    app.db().call(QStringLiteral("Station..sp_Nurse_Append_tbBillAdjustInfo"),
                  {idNum.trimmed(), kind, item.trimmed(), -amount, user.trimmed(), -quantity, reference,
                   reason.trimmed()});
}

} // namespace

ListedCharge ListedChargeAt(const ui::FlexGrid &list, int row)
{
    auto cell = [&list, row](int c) { return list.TextMatrix(row, c); };
    // Reads cells 1 to 7 and cell 9 of the row. Columns 0 and 8 are not read.
    return {cell(1), cell(2), cell(3), cell(4), cell(5), cell(6), cell(7), cell(9)};
}

QString DepartmentClearedText()
{
    return QStringLiteral("Patient is already cleared by (Corvane Department). ") +
           QStringLiteral("If you have charges to make, notify the Billing staff") +
           QStringLiteral(" immediately for further instructions.");
}

RevokeRules ChargingRevokeRules()
{
    // Charging revokes check the account and the examination result, and name the item in the
    // question through %1.
    RevokeRules r;
    r.accountChecks = true;
    r.resultCheck = true;
    r.zeroAmountText = QStringLiteral("Can't revoke this item. The Total Amount is already zero (0)!");
    r.question = QStringLiteral("Are you sure you want to revoke %1?");
    r.questionTitle = kConfirmation;
    r.approvalRetry = QStringLiteral("Selected charge(s) will not be revoked! ") + QStringLiteral("\n") +
                      QStringLiteral("Are you sure you want to revoke this charge?");
    r.approvalRetryTitle = kConfirmation;
    r.noRightTitle = kNotification;
    r.supervisorRetry = QStringLiteral("Selected charge was not revoked! ") + QStringLiteral("\n") +
                        QStringLiteral("Are you sure you want to revoke this charge?");
    r.supervisorRetryTitle = kConfirmation;
    return r;
}

RevokeRules ReceivableRevokeRules()
{
    // Receivable revokes leave accountChecks and resultCheck at their defaults. cancelAtChargeTime
    // dates the cancellation at the charge's own time rather than the server's.
    RevokeRules r;
    r.zeroAmountText = QStringLiteral("Can't Cancel this Charges. The Total Amount is already Zero!");
    r.question = QStringLiteral("Are you sure you want to revoke this item?");
    r.approvalRetry = QStringLiteral("Item was not revoked! ") + QStringLiteral("\n") +
                      QStringLiteral("Are you sure you want to revoke this item?");
    r.approvalRetryTitle = kMessage;
    r.noRightTitle = kMessage;
    r.supervisorRetry = QStringLiteral("Selected charge(s) will not be cancelled! ") + QStringLiteral("\n") +
                        QStringLiteral("Are you sure you want to revoke this item?");
    r.supervisorRetryTitle = kMessage;
    r.cancelAtChargeTime = true;
    return r;
}

RevokeResult RevokeCharge(shell::AppState &app, QWidget *parent, const ListedCharge &line, const RevokePatient &patient,
                          const RevokeRules &rules)
{
    ui::Ui &ui = app.ui();
    const QString idNum = patient.idNum;
    // The admission checked is patient.idNum, not whatever patient the rest of the program
    // currently holds.
    if (rules.accountChecks) {
        // The window's own admission, whatever patient the rest of the program holds now.
        if (AccountClosed(app, idNum)) {
            ui.warning(AccountClosedText(),
                       kNotification);
            return RevokeResult::Stopped;
        }
        if (shell::IsDepartmentCleared(app, idNum.trimmed(), QStringLiteral("KV"))) {
            ui.info(DepartmentClearedText(),
                    kNotification);
            return RevokeResult::Stopped;
        }
    }
    // The optional callback runs once the account checks have passed and before the amount is
    // read.
    if (rules.checksPassed)
        rules.checksPassed();
    // This first amount check spares the user the questions. PostChargeRevoke repeats it inside
    // the transaction.
    if (NothingLeft(AmountStillCharged(app, idNum, line))) {
        ui.critical(rules.zeroAmountText, kMessage);
        return RevokeResult::Stopped;
    }
    if (rules.resultCheck && shell::IsKVRequestDone(app, line.reference)) {
        ui.info(kResultExists, kNotification);
        // ResultExists is returned separately from Stopped, so the caller can tell the two
        // outcomes apart.
        return RevokeResult::ResultExists;
    }
    // With the charging question and description "CBC", this gives "Are you sure you want to
    // revoke CBC?". A question without %1 is used as it stands.
    const QString question =
        rules.question.contains(QLatin1String("%1")) ? rules.question.arg(line.description) : rules.question;
    if (!ui.askYesNo(question, rules.questionTitle))
        return RevokeResult::Stopped;

    std::optional<shell::Approval> approval;
    // Validation repeats until it yields a user id. Answering anything but Yes to the retry
    // question ends the revoke.
    for (;;) {
        approval = shell::frmTransaction_UserValidation::Validate(app, 1, parent);
        if (approval && !approval->userId.isEmpty())
            break;
        if (ui.message(rules.approvalRetry, ui::Buttons::YesNo, ui::Icon::Information, rules.approvalRetryTitle) !=
            ui::Answer::Yes)
            return RevokeResult::Stopped;
    }
    // The approving user's right, not the logged-in user's.
    if (!shell::HasUserRight(app, QStringLiteral("22"), approval->userId)) {
        ui.info(kNoRight, rules.noRightTitle);
        return RevokeResult::Stopped;
    }
    RevokeApproval given{approval->userId, QString(), approval->remarks};
    // Without a supervisor code the shared SupervisorID is cleared, and given.supervisorId stays
    // empty.
    if (!app.IsAllowSupervisorCodeForCancellationOfCharges) {
        app.SupervisorID.clear();
    } else {
        // The supervisor's id and remarks replace the empty id and the reason from user
        // validation.
        for (;;) {
            const std::optional<shell::Approval> supervisor = shell::frmSupervisorAccessCode::Validate(app, parent);
            if (supervisor && !supervisor->userId.trimmed().isEmpty()) {
                given.supervisorId = supervisor->userId.trimmed();
                given.reason = supervisor->remarks;
                break;
            }
            if (ui.message(rules.supervisorRetry, ui::Buttons::YesNo, ui::Icon::Information,
                           rules.supervisorRetryTitle) != ui::Answer::Yes)
                return RevokeResult::Stopped;
        }
    }
    // The server date is read once, so every row written for this revoke carries the same time.
    const QDateTime serverDate = app.GetServerDate();
    switch (PostChargeRevoke(app, line, patient, given, serverDate, rules)) {
    case PostResult::Revoked:
        return RevokeResult::Revoked;
    case PostResult::NothingLeft:
        // Another station revoked the line while this one was asking.
        ui.critical(rules.zeroAmountText, kMessage);
        return RevokeResult::Stopped;
    case PostResult::ResultExists:
        ui.info(kResultExists, kNotification);
        return RevokeResult::ResultExists;
    }
    // Reached only for a PostResult value the switch does not list.
    return RevokeResult::Stopped;
}

PostResult PostChargeRevoke(shell::AppState &app, const ListedCharge &line, const RevokePatient &patient,
                            const RevokeApproval &approval, const QDateTime &serverDate, const RevokeRules &rules)
{
    db::Database &d = app.db();
    // Early returns and thrown errors skip the commit below, so nothing written after this point
    // is committed.
    db::Transaction tx(d);
    // Write transactions take their turn, so this sees what another station's revoke has written.
    if (NothingLeft(AmountStillCharged(app, patient.idNum, line)))
        return PostResult::NothingLeft;
    if (rules.resultCheck && shell::IsKVRequestDone(app, line.reference))
        return PostResult::ResultExists;

    const QString patientType = PatientTypeOf(patient.idNum);
    const double quantity = number(line.quantity), amount = number(line.amount);
    // A stock line gets a stock card entry with negative quantity and amount. It then gets an
    // adjustment, passed positive values that AppendAdjustment negates, under the supervisor id,
    // which may be empty.
    if (line.isStockLine()) {
        const QString kind = StockKind(app, line.location);
        AppendStockCard(app, patient.hospNum, patient.idNum, line.itemCode, serverDate.toString(kStockCardTime),
                        line.reference, -quantity, -amount, approval.userId, line.location, patient.room, kind,
                        patientType);
        AppendAdjustment(app, patient.idNum, kind, line.itemCode, amount, approval.supervisorId, quantity,
                         line.reference, approval.reason);
    } else {
        // Visit numbers record "OPD/ER" instead of the patient's room.
        const QString room = IsVisitNumber(patient.idNum) ? QStringLiteral("OPD/ER") : patient.room;
        const QDateTime charged = ui::fmt::parseDateTime(line.dateTime.trimmed());
        // With cancelAtChargeTime, the charge's own time is reformatted, or kept as raw text if it
        // does not parse. Otherwise the server time is used.
        const QString when = rules.cancelAtChargeTime ? (charged.isValid() ? charged.toString(kStockCardTime)
                                                                           : line.dateTime.trimmed())
                                                      : serverDate.toString(kStockCardTime);
        d.call(QStringLiteral("STATION..Nurse_UpdateCharging"),
               {patient.hospNum, patient.idNum, line.itemCode, line.amount, line.quantity, when, line.department,
                approval.userId, patientType, QStringLiteral("C"), room, line.reference,
                shell::GetARCode(app, line.department, QStringLiteral("KV"), QStringLiteral("2")),
                approval.supervisorId.trimmed(), approval.reason.trimmed()});
    }
    // Cascades run inside the same transaction, before the commit.
    if (rules.cascades)
        rules.cascades(line, approval);
    tx.commit();
    return PostResult::Revoked;
}

// ---- the items used under a slip ---------------------------------------------------------------

namespace {

// Columns 1 to 6 are read by position, with quantity and amount reformatted as plain numbers.
UsedItems readUsedItems(db::RowSet rs)
{
    UsedItems items;
    while (rs.next())
        items.push_back({rs.value(1).toString(), rs.value(2).toString(), rs.value(3).toString(),
                         ui::fmt::plain(rs.value(4).toDouble()), ui::fmt::plain(rs.value(5).toDouble()),
                         rs.value(6).toString()});
    return items;
}

} // namespace

UsedItems UsedPackageItems(shell::AppState &app, const QString &idNum, const QString &reference,
                           const QString &packageItemCode)
{
    return readUsedItems(
        app.db().call(QStringLiteral("CLINICAL_AREA..Get_PackageUsedItems"), {idNum, reference, packageItemCode}));
}

UsedItems UsedConsignedItems(shell::AppState &app, const QString &reference)
{
    return readUsedItems(app.db().call(QStringLiteral("CLINICAL_AREA..Get_UsedConsignedItems"), {reference}));
}

UsedItems UsedEquipmentItems(shell::AppState &app, const QString &reference)
{
    return readUsedItems(app.db().call(QStringLiteral("CLINICAL_AREA..Get_UsedEquipmentItems"), {reference}));
}

void SetUpUsedItemsGrid(ui::FlexGrid &grid)
{
    grid.Clear();
    grid.setCols(8);
    grid.setRows(2);
    // Columns 0 and 7 have zero width. Column 7 still holds the sequence number that ReadUsedItems
    // and RevokeUsedItems rely on.
    const int widths[] = {0, 350, 1000, 800, 3500, 800, 1000, 0};
    const char *headers[] = {"", "", "Revenue", "Code", "Description", "Qty", "Amount", "Sequence No"};
    for (int c = 0; c < 8; ++c) {
        grid.setColWidth(c, widths[c]);
        grid.setTextMatrix(0, c, QString::fromLatin1(headers[c]));
    }
}

void ShowUsedItems(ui::FlexGrid &grid, const UsedItems &items)
{
    SetUpUsedItemsGrid(grid);
    // At least two rows are kept, so an empty list still shows one blank row under the headings.
    // Three items give four rows.
    grid.setRows(std::max<int>(2, int(items.size()) + 1));
    int row = 1;
    for (const UsedItem &i : items) {
        const QString cells[] = {QString(), i.department, i.itemCode, i.description, i.quantity, i.amount, i.sequenceNo};
        // The seven values fill columns 1 to 7, and column 1 is left blank.
        for (int c = 0; c < 7; ++c)
            grid.setTextMatrix(row, c + 1, cells[c]);
        ++row;
    }
    grid.setEnabled(!items.empty());
}

UsedItems ReadUsedItems(const ui::FlexGrid &grid)
{
    UsedItems items;
    // A grid not yet set up by SetUpUsedItemsGrid yields no items.
    if (grid.Cols() < 8)
        return items;
    for (int r = 1; r < grid.Rows(); ++r) {
        UsedItem i{grid.TextMatrix(r, 2), grid.TextMatrix(r, 3), grid.TextMatrix(r, 4),
                   grid.TextMatrix(r, 5), grid.TextMatrix(r, 6), grid.TextMatrix(r, 7)};
        // Rows blank in both department and code are skipped, such as the single row of an empty
        // list.
        if (!i.department.trimmed().isEmpty() || !i.itemCode.trimmed().isEmpty())
            items.push_back(i);
    }
    return items;
}

void RevokeUsedItems(shell::AppState &app, const UsedItems &items, const UsedItemsReturn &r, bool tagStockOnly)
{
    db::Database &d = app.db();
    const QString when = r.when.toString(kStockCardTime);
    const QString blank = QStringLiteral("");
    for (const UsedItem &i : items) {
        // The item's row as it stands now: revoked meanwhile, it is not taken back twice.
        const qint64 sequence = i.sequenceNo.trimmed().toLongLong();
        db::RowSet row = d.query(QStringLiteral("SELECT IFNULL(RecordStatus, ''), IFNULL(HospNum, ''), IFNULL(IDNum, '') "
                                                "FROM CLINICAL_AREA..tbCorvaneLogbook WHERE SequenceNo = ?"),
                                 {sequence});
        const bool found = row.next();
        // An item already marked 'R' stops the loop before anything is written for that item.
        if (found && row.value(0).toString().trimmed() == QLatin1String("R"))
            throw RevokedMeanwhile{i.description.trimmed()};
        // The logbook's patient numbers go on the stock card only when patientNumbers is set and
        // the row was found. Otherwise blanks are used.
        const QString hospNum = found && r.patientNumbers ? row.value(1).toString() : blank;
        const QString idNum = found && r.patientNumbers ? row.value(2).toString() : blank;
        row = db::RowSet();
        const QString department = i.department.trimmed();
        // Check_LocationID also stores the department's location in RevenueLocationID. The
        // location is then read back through GetRevenueLocationID.
        const bool stock = Check_LocationID(app, department);
        if (stock) {
            const QString location = shell::GetRevenueLocationID(app, department);
            const QString kind = StockKind(app, location);
            AppendStockCard(app, hospNum, idNum, i.itemCode, when, r.reference, -number(i.quantity), 0, r.userId,
                            location, r.room, kind, r.patientType);
            AppendAdjustment(app, r.idNum, kind, i.itemCode, number(i.amount), r.userId, number(i.quantity),
                             r.reference, r.reason);
        }
        // Stock items are always tagged with the package. Non-stock items are tagged only when
        // tagStockOnly is false. Only rows without a PackageID change, so earlier tags are kept.
        if (stock || !tagStockOnly) {
            d.execute(QStringLiteral("UPDATE INVENTORY..tbInvStockcard SET PackageID = ? WHERE RefNum = ? AND ItemID = ? "
                                     "AND IFNULL(PackageID, '') = ''"),
                      {r.packageItemCode.trimmed(), r.reference, i.itemCode.trimmed()});
            d.execute(QStringLiteral("UPDATE STATION..tbNurseLogBook SET PackageID = ? WHERE ReferenceNum = ? "
                                     "AND ItemID = ? AND IFNULL(PackageID, '') = ''"),
                      {r.packageItemCode.trimmed(), r.reference.trimmed(), i.itemCode.trimmed()});
        }
        // Every item is marked 'R', stock or not, so running again on the same list throws
        // RevokedMeanwhile.
        d.execute(QStringLiteral("UPDATE CLINICAL_AREA..tbCorvaneLogbook SET RecordStatus = 'R' WHERE SequenceNo = ?"),
                  {sequence});
    }
}

QString RevokedMeanwhileText(const RevokedMeanwhile &stale)
{
    return QStringLiteral("Nothing was revoked: ") + stale.description +
           QStringLiteral(" has been revoked meanwhile. The list is read again.");
}

void MarkPackageRevoked(shell::AppState &app, const QString &reference, const QString &packageItemCode)
{
    // Marks the package's own master row by reference and package item code.
    app.db().execute(QStringLiteral("UPDATE CLINICAL_AREA..tbCorvaneMaster SET RequestStatus = 'R' WHERE RefNum = ? "
                                    "AND ItemID = ?"),
                     {reference.trimmed(), packageItemCode.trimmed()});
}

void ReturnPanelItems(shell::AppState &app, const UsedItems &items, const UsedItemsReturn &r)
{
    const QString when = r.when.toString(kStockCardTime);
    const QString blank = QStringLiteral("");
    for (const UsedItem &i : items) {
        const QString department = i.department.trimmed();
        // A department without an inventory location is skipped, and nothing is written for it.
        if (!Check_LocationID(app, department))
            continue; // a department that keeps no stock any more
        const QString location = shell::GetRevenueLocationID(app, department);
        // Panel items go back without patient numbers and with amount 0, so only the quantity is
        // returned to stock.
        AppendStockCard(app, blank, blank, i.itemCode, when, r.reference, -number(i.quantity), 0, r.userId, location,
                        r.room, StockKind(app, location), r.patientType);
    }
}

void RefillChargeSlipPrintLines(shell::AppState &app, const QString &reference)
{
    // Only the trimmed reference is passed to the procedure.
    app.db().call(QStringLiteral("STATION..sp_KV_ReprintChargeSlip"), {reference.trimmed()});
}

} // namespace charging
