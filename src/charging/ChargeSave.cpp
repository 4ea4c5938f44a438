/*
 * Posts a charge slip's complete rows under one reference, inside one transaction on the program's
 * connection. SaveChargeSlip walks the rows in their order and draws the reference only at the
 * first complete row, then builds a SlipWriter bound to it. Each row takes the stock path or the
 * service path, then its oxygen reading, its package steps, its request stamp and the panel steps.
 * The billed-package list, the window's own when given, lets each package's bill line, master row
 * and print line be written once. The price text, the regulated-drug refusal and the print-line
 * read and delete sit beside it.
 */
#include "charging/ChargeSave.h"

#include "charging/PanelItems.h"

#include "components/Farvique/clsDrug.h"
#include "db/Counter.h"
#include "shell/AppState.h"
#include "shell/ExamLookups.h"
#include "shell/PatientLookups.h"
#include "shell/PriceLookups.h"
#include "ui/Formats.h"

#include <cmath>
#include <optional>

namespace charging {

namespace {

// Twelve-hour time with AM/PM, formatted once per save in the writer, so every row of one save
// carries the same posting time.
const QString kPostingTime = QStringLiteral("MM/dd/yyyy hh:mm:ss AP");

// The number a row was priced with: the leading number of its cell.
double number(const QString &text) { return ui::fmt::val(text); }
// An empty text that is stored as "" rather than NULL.
const QString kBlank = QStringLiteral("");

// The writes of one save, every one on the program's connection inside the save's transaction.
class SlipWriter {
public:
    // Holds references to the app and to the entry, so the entry must outlive the writer, as it
    // does inside SaveChargeSlip.
    SlipWriter(shell::AppState &app, const ChargeSlipEntry &e, const QString &reference)
        : m_app(app), m_db(app.db()), m_e(e), m_ref(reference), m_time(e.serverDate.toString(kPostingTime))
    {
    }

    // The stock card, its package link, the log book's package link and the print line.
    void stockLine(const ChargeLine &l)
    {
        // A package component goes to the stock card without hospital or admission number and with
        // a zero amount; its package is billed once, at the package price, in packageSteps.
        const bool component = l.isPackageComponent();
        const QString hospNum = component ? kBlank : m_e.hospNum;
        const QString idNum = component ? kBlank : m_e.idNum;
        const QString kind = StockKind(m_app, l.location);
        // The throw aborts the save before anything of this row is written, and the save's
        // transaction rolls back the rows already posted.
        if (!m_app.DrugComponent)
            throw db::DbError(QStringLiteral("The drug component is not loaded."));
        const QVariant omitted;
        m_app.DrugComponent->Drug.AppendStockCard(
            hospNum, idNum, l.itemCode, m_time, m_ref, number(l.quantity), 0, component ? 0.0 : number(l.amount),
            m_e.userId, kBlank, m_e.doctorCode, l.location, kBlank, m_e.room, 1, kind, kind, omitted, omitted,
            omitted, omitted, m_e.patientType, omitted, omitted, omitted, 0);
        // The stock-card row just posted (the latest of its kind under this reference) gets the
        // row's package code, empty for a row of no package.
        const QVariant sequence = m_db.scalar(
            QStringLiteral("SELECT SequenceNumber FROM INVENTORY..tbInvStockcard WHERE IFNULL(IDNum, '') = ? AND ItemID = ? "
                           "AND RefNum = ? AND IFNULL(PackageID, '') = '' ORDER BY SequenceNumber DESC LIMIT 1"),
            {idNum, l.itemCode.trimmed(), m_ref});
        // With no stock-card row found (an invalid or zero sequence), the row is left without a
        // package code; IFNULL lets a component's blank admission number match a NULL IDNum.
        if (sequence.isValid() && sequence.toLongLong() != 0)
            m_db.execute(QStringLiteral("UPDATE INVENTORY..tbInvStockcard SET PackageID = ? WHERE SequenceNumber = ?"),
                         {l.packageCode.trimmed(), sequence});
        // A component is tagged in the nursing log book instead of getting a print line; a row of
        // the consigned-packages department gets no print line of its own here.
        if (component)
            m_db.execute(QStringLiteral("UPDATE STATION..tbNurseLogBook SET PackageID = ? WHERE IFNULL(IDNum, '') = ? "
                                        "AND ReferenceNum = ? AND ItemID = ?"),
                         {l.packageCode.trimmed(), idNum, m_ref, l.itemCode.trimmed()});
        else if (l.department.trimmed() != m_app.Parameters.ConsignedPackagesRevenueID())
            m_db.call(QStringLiteral("STATION..sp_KV_SaveChargePrint"),
                      {l.itemCode, number(l.amount), number(l.quantity), l.department, l.description, m_ref});
    }

    // One nursing charge per service row; as on the stock card, a component carries no patient
    // numbers, and the request number goes trimmed.
    void serviceLine(const ChargeLine &l)
    {
        const bool component = l.isPackageComponent();
        m_db.call(QStringLiteral("STATION..Nurse_AppendCharging"),
                  {component ? kBlank : m_e.hospNum, component ? kBlank : m_e.idNum, l.itemCode, number(l.amount),
                   number(l.quantity), m_time, l.department, QStringLiteral("X"), m_e.userId, l.description,
                   m_e.patientType, QStringLiteral("D"), m_e.room, m_e.postingDepartment, m_e.doctorCode, m_ref,
                   l.arCode.trimmed(), m_e.doctorName, l.packageCode.trimmed(), QVariant(), QVariant(), QVariant(),
                   l.requestNum.trimmed()});
    }

    void oxygenReading(const ChargeLine &l)
    {
        // Only rows of department "OX" whose oxygen flag reads above zero write a reading; an
        // empty flag reads as zero and skips.
        if (l.department.trimmed() != QLatin1String("OX") || number(l.oxygenFlag) <= 0)
            return;
        m_db.call(QStringLiteral("STATION..sp_Save_Oxygen_Monitoring"),
                  {m_e.idNum.trimmed(), m_ref, l.itemCode.trimmed(), number(l.startReading), number(l.endReading),
                   number(l.quantity), number(l.amount), l.tankNumber.trimmed(), m_e.userId, QStringLiteral("KV")});
    }

    // The station request the row answers carries the reference, in the request file and the
    // log book.
    void requestReference(const ChargeLine &l)
    {
        const QString request = l.requestNum.trimmed();
        // A row that answers no request changes nothing.
        if (request.isEmpty())
            return;
        m_db.execute(QStringLiteral("UPDATE STATION..tbNurseCommunicationFile SET ReferenceNum = ? WHERE RequestNum = ?"),
                     {m_ref, request});
        m_db.execute(QStringLiteral("UPDATE STATION..tbNurseLogBook SET ReferenceNum = ? WHERE RequestNum = ?"),
                     {m_ref, request});
    }

    // A package component: the log book, the replaced code, and the package's own lines the
    // first time one of its rows is posted in this save.
    void packageSteps(const ChargeLine &l, const QString &packageName, const QString &price, PackageList &billed)
    {
        const shell::clsParameters &p = m_app.Parameters;
        const QString package = l.packageCode.trimmed();
        m_db.call(QStringLiteral("CLINICAL_AREA..SaveToCorvaneLogBook"),
                  {m_e.idNum, m_ref, kBlank, l.itemCode, number(l.quantity), number(l.amount), m_time, l.department,
                   m_e.userId, l.location, price, m_e.rateLetter, QStringLiteral("X"), package, l.unitPrice,
                   l.packageQuantity});
        if (l.packageItemCode != l.itemCode)
            m_db.call(QStringLiteral("CLINICAL_AREA..SaveToCorvaneReplacedItems"),
                      {m_e.idNum, m_ref, l.packageCode, l.packageItemCode, l.itemCode});
        // Reached for every component, so the log book and replaced code are written for each one;
        // the package's bill line, master row and print line only for the first. Two components of
        // one package: the first writes them and adds the package, the second returns here.
        if (billed.contains(l.packageCode))
            return;
        const QString revenue = p.MainRevenueID();
        // The bill tables take an ISO date and time, unlike the posting time the stations'
        // procedures get.
        const QVariant when = m_e.serverDate.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const double amount = price.toDouble();
        // A visit number goes to the out-patient table, with the hospital number and the reference
        // as charge slip; an admission goes to the daily bill.
        if (IsVisitNumber(m_e.idNum))
            m_db.execute(QStringLiteral("INSERT INTO BILLING..tbBillOPDailyOut (HospNum, IDNum, TransDate, RevenueID, "
                                        "DrCr, ItemID, Quantity, Refnum, ChargeSlip, Amount, UserID, RoomID, "
                                        "RequestDocID, ARCode, DoctorName) "
                                        "VALUES (?, ?, ?, ?, 'D', ?, 1, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {m_e.hospNum, m_e.idNum, when, revenue, package, m_ref, m_ref, amount, m_e.userId, m_e.room,
                          m_e.doctorCode, l.arCode.trimmed(), m_e.doctorName});
        else
            m_db.execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, "
                                        "ItemID, Quantity, Refnum, Amount, UserID, RoomID, RequestDocID, ARCode, "
                                        "DoctorName) VALUES (?, ?, ?, 'D', ?, 1, ?, ?, ?, ?, ?, ?, ?)"),
                         {m_e.idNum, when, revenue, package, m_ref, amount, m_e.userId, m_e.room, m_e.doctorCode,
                          l.arCode.trimmed(), m_e.doctorName});
        // The request and result master row only for a package with an exam form type.
        if (!shell::GetExamFormType(m_app, package).trimmed().isEmpty())
            m_db.call(QStringLiteral("CLINICAL_AREA..SaveToCorvaneMaster"),
                      {m_e.hospNum, m_e.idNum, l.requestNum.trimmed(), package, price, m_time, m_e.doctorCode,
                       QStringLiteral("X"), PatientTypeOf(m_e.idNum), m_e.userId, m_ref, QStringLiteral("1"),
                       packageName, revenue});
        // One print line for the package itself: the package price, quantity 1, under the main
        // revenue.
        m_db.call(QStringLiteral("STATION..sp_KV_SaveChargePrint"),
                  {package, price, QStringLiteral("1"), revenue, packageName, m_ref});
        billed.add(l.packageCode);
    }

private:
    shell::AppState &m_app;
    db::Database &m_db;
    const ChargeSlipEntry &m_e;
    const QString m_ref;
    const QString m_time;
};

} // namespace

// Only the first component's rate counts. A rate of "2.499" gives 249.9 cents, rounded to 250, so
// "2.5"; with no component, "0".
QString PackagePriceText(const std::vector<ChargeLine> &lines)
{
    for (const ChargeLine &l : lines)
        if (l.isPackageComponent())
            return ui::fmt::plain(std::round(ui::fmt::val(l.packageRate) * 100.0) / 100.0);
    return QStringLiteral("0");
}

QString RegulatedDrugRefusal(shell::AppState &app, const ChargeSlipEntry &entry)
{
    // The first offending row's refusal is returned; the licence is tested against the slip's one
    // doctor code.
    for (const ChargeLine &l : entry.lines) {
        // Only rows with both a department and a location (stock rows) are tested.
        if (l.department.trimmed().isEmpty() || l.location.trimmed().isEmpty())
            continue;
        if (shell::CheckRegulatedDrug(app, l.itemCode.trimmed()) && !shell::CheckS2License(app, entry.doctorCode))
            return QStringLiteral("Sorry, can't save regulated drug ") + l.description +
                   QStringLiteral(" because S2 License Number of Dr. ") + entry.doctorName +
                   QStringLiteral(" was not found.") + QStringLiteral("\n\n") +
                   QStringLiteral("Please contact the concerned doctor.");
    }
    return QString();
}

QString AccountClosedText()
{
    return QStringLiteral("The patient's account has already been closed. ") + QStringLiteral("\n\n") +
           QStringLiteral("If you have transactions to make, please notify the Billing staff") +
           QStringLiteral(" immediately for further instructions.");
}

QString SaveChargeSlip(shell::AppState &app, const ChargeSlipEntry &entry, const ChargeSaveSteps &steps)
{
    db::Database &d = app.db();
    const shell::clsParameters &p = app.Parameters;
    db::Transaction tx(d);
    QString reference;
    // Empty until the first complete row, since the writer needs the reference and no reference is
    // drawn for a save with nothing to post.
    std::optional<SlipWriter> write;
    PackageList ownBilled;
    // With the window's list, a package it already holds is not billed again by this save.
    PackageList &billed = steps.billedPackages ? *steps.billedPackages : ownBilled;
    // Computed once over all rows, complete or not, before any is posted.
    const QString packagePrice = PackagePriceText(entry.lines);
    for (const ChargeLine &l : entry.lines) {
        if (!l.complete)
            continue;
        if (reference.isEmpty()) {
            // Drawn inside the transaction, so a later failure rolls the counter back with the
            // rows.
            reference = DrawChargeSlipReference(app);
            write.emplace(app, entry, reference);
        }
        if (l.isStockLine())
            write->stockLine(l);
        else
            write->serviceLine(l);
        write->oxygenReading(l);
        if (l.isPackageComponent())
            write->packageSteps(l, shell::GetOtherRevenueName(app, l.packageCode, p.MainRevenueID()), packagePrice,
                                billed);
        write->requestReference(l);
        const QString department = l.department.trimmed();
        // The consigned panel's items post once for each row of that department.
        if (department == p.ConsignedPackagesRevenueID() && steps.postConsignedItems)
            steps.postConsignedItems(reference, entry.userId);
        // The equipment panel's items post only when the row's item is an equipment package.
        if (department == p.KVEquipmentRev() && steps.postEquipmentItems && shell::IsEquipmentPackage(app, l.itemCode))
            steps.postEquipmentItems(reference, entry.userId);
    }
    // A throw from any row skips the commit, leaving nothing written.
    tx.commit();
    // Set only after the commit, and only when some row was posted.
    if (!reference.isEmpty())
        app.ChargeSlipTaken = true;
    return reference;
}

QString ChargesSavedSlipNotPrintedText()
{
    return QStringLiteral("The charge(s) were saved; only the charge slip could not be printed. "
                          "Reprint it from the list of charges entered.");
}

db::RowSet ChargeSlipPrintLines(shell::AppState &app, const QString &reference)
{
    // The reference is trimmed, as in the delete, so a padded reference still finds its lines.
    db::RowSet rs = app.db().query(QStringLiteral("SELECT ItemID, Amount, Quantity, RevenueID, Description "
                                                  "FROM STATION..tbKVChargePrint WHERE ChargeSlipNo = ? ORDER BY LineID"),
                                   {reference.trimmed()});
    // Every row is taken with readAll and the returned set built from them, so the caller has all
    // the lines once this returns.
    return db::RowSet::fromRows(rs.columns(), rs.readAll());
}

void DeleteChargeSlipPrintLines(shell::AppState &app, const QString &reference)
{
    app.db().execute(QStringLiteral("DELETE FROM STATION..tbKVChargePrint WHERE ChargeSlipNo = ?"), {reference.trimmed()});
}

} // namespace charging
