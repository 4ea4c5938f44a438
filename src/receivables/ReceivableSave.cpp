#include "receivables/ReceivableSave.h"

#include "charging/ChargeSlipNumber.h"
#include "components/Farvique/clsDrug.h"
#include "shell/AppState.h"
#include "shell/PriceLookups.h"
#include "ui/Formats.h"

namespace receivables {

namespace {

const QString kPostingTime = QStringLiteral("MM/dd/yyyy hh:mm:ss AP");
// An empty text that is stored as "" rather than NULL.
const QString kBlank = QStringLiteral("");

// The writes of one save, every one on the program's connection inside the save's transaction.
class LateChargeWriter {
public:
    LateChargeWriter(shell::AppState &app, const ReceivableSlip &s, const QString &reference)
        : m_app(app), m_db(app.db()), m_s(s), m_ref(reference), m_time(s.serverDate.toString(kPostingTime)),
          m_class(charging::PatientTypeOf(s.idNum))
    {
    }

    // The stock card, the package code of its row and the slip's print line.
    void stockLine(const charging::ChargeLine &l)
    {
        const QString kind = shell::GetInventoryType(m_app, l.location) == QLatin1String("C") ? QStringLiteral("CS")
                                                                                               : QStringLiteral("PH");
        if (!m_app.DrugComponent)
            throw db::DbError(QStringLiteral("The drug component is not loaded."));
        const QVariant omitted;
        m_app.DrugComponent->Drug.AppendStockCard(
            m_s.hospNum, m_s.idNum, l.itemCode, m_time, m_ref, ui::fmt::val(l.quantity), 0, ui::fmt::val(l.amount),
            m_s.userId, kBlank, kBlank, l.location, kBlank, m_s.room, 1, kind, kind, omitted, omitted, omitted, omitted,
            m_class, omitted, omitted, omitted, 0);
        // The row just posted (the latest of its item under this reference without a package)
        // takes the grid row's package code, blank for an item typed in.
        const QVariant sequence = m_db.scalar(
            QStringLiteral("SELECT SequenceNumber FROM INVENTORY..tbInvStockcard WHERE IDNum = ? AND ItemID = ? "
                           "AND RefNum = ? AND IFNULL(PackageID, '') = '' ORDER BY SequenceNumber DESC LIMIT 1"),
            {m_s.idNum.trimmed(), l.itemCode.trimmed(), m_ref});
        if (sequence.isValid() && sequence.toLongLong() != 0)
            m_db.execute(QStringLiteral("UPDATE INVENTORY..tbInvStockcard SET PackageID = ? WHERE SequenceNumber = ?"),
                         {l.packageCode.trimmed(), sequence});
        m_db.call(QStringLiteral("STATION..sp_KV_SaveChargePrint"),
                  {l.itemCode, ui::fmt::val(l.amount), ui::fmt::val(l.quantity), l.department, l.description, m_ref});
    }

    // The station's charge: log book and the patient's bill line. No requesting doctor.
    void serviceLine(const charging::ChargeLine &l)
    {
        m_db.call(QStringLiteral("STATION..Nurse_AppendCharging"),
                  {m_s.hospNum, m_s.idNum, l.itemCode, ui::fmt::val(l.amount), ui::fmt::val(l.quantity), m_time,
                   l.department, QStringLiteral("X"), m_s.userId, l.description, m_class, QStringLiteral("D"), m_s.room,
                   QStringLiteral("KV"), QStringLiteral(" "), m_ref, l.arCode.trimmed(), kBlank,
                   l.packageCode.trimmed()});
    }

    // The admission (or visit) has charges added after its billing.
    void lateChargesFlag()
    {
        // The table is one of two fixed names, chosen by the kind of number.
        const QString table = charging::IsVisitNumber(m_s.idNum) ? QStringLiteral("PATIENT_DATA..tbOutPatient")
                                                                 : QStringLiteral("PATIENT_DATA..tbPatient");
        m_db.execute(QStringLiteral("UPDATE %1 SET LateCharges = 0 WHERE IDNum = ?").arg(table), {m_s.idNum.trimmed()});
    }

    // An oxygen row priced by a tank reading: the readings as numbers, the tank as typed.
    void oxygenReading(const charging::ChargeLine &l)
    {
        if (l.department.trimmed() != QLatin1String("OX") || ui::fmt::val(l.oxygenFlag.trimmed()) <= 0)
            return;
        m_db.call(QStringLiteral("STATION..sp_Save_Oxygen_Monitoring"),
                  {m_s.idNum.trimmed(), m_ref, l.itemCode.trimmed(), ui::fmt::val(l.startReading.trimmed()),
                   ui::fmt::val(l.endReading.trimmed()), ui::fmt::val(l.quantity), ui::fmt::val(l.amount),
                   l.tankNumber.trimmed(), m_s.userId, QStringLiteral("KV")});
    }

    // The items of the packages this save posts (a complete row typed with the package's code, or
    // a complete row that came from it), each once, as unused under the slip.
    void unusedPackageItems()
    {
        using namespace charging;
        QStringList posted;
        for (const ChargeLine &l : m_s.lines)
            if (l.complete)
                posted << l.itemCode << l.packageCode;
        for (const PackageItemRow &row : RowsOfPackages(m_s.packageItems, posted)) {
            auto cell = [&row](PackageItemColumn c) { return row.value(c - 1).trimmed(); };
            m_db.call(QStringLiteral("STATION..sp_Save_PackageItems_Unused"),
                      {m_s.idNum.trimmed(), cell(PkgPackageID), cell(PkgRevenueID), cell(PkgSummaryCode),
                       ui::fmt::val(cell(PkgQuantity)), ui::fmt::val(cell(PkgAmount)), cell(PkgLocationID), m_s.userId,
                       m_ref});
        }
    }

private:
    shell::AppState &m_app;
    db::Database &m_db;
    const ReceivableSlip &m_s;
    const QString m_ref;
    const QString m_time;
    const QString m_class;
};

} // namespace

bool HasPackageRows(const std::vector<charging::ChargeLine> &lines)
{
    for (const charging::ChargeLine &l : lines)
        if (l.isPackageComponent())
            return true;
    return false;
}

bool HasChargesToPost(const ReceivableSlip &slip)
{
    if (slip.idNum.trimmed().isEmpty())
        return false;
    for (const charging::ChargeLine &l : slip.lines)
        if (l.complete)
            return true;
    return false;
}

QString SaveReceivableSlip(shell::AppState &app, const ReceivableSlip &slip)
{
    if (!HasChargesToPost(slip))
        return QString();
    db::Database &d = app.db();
    db::Transaction tx(d);
    const QString reference = charging::DrawChargeSlipReference(app);
    LateChargeWriter write(app, slip, reference);
    for (const charging::ChargeLine &l : slip.lines) {
        if (!l.complete)
            continue;
        if (l.isStockLine())
            write.stockLine(l);
        else
            write.serviceLine(l);
        write.lateChargesFlag();
        write.oxygenReading(l);
    }
    const bool packageItems = !slip.packageItems.empty() && !slip.packageItems.front().value(0).trimmed().isEmpty();
    if (packageItems && HasPackageRows(slip.lines))
        write.unusedPackageItems();
    tx.commit();
    return reference;
}

} // namespace receivables
