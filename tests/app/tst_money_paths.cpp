// Money seen from the bill's side, on every road that posts it: a charge slip lists the same lines
// and total on its original and on every reprint, whatever kinds of lines it holds; every slip
// prints the amounts, quantities and total it stored, to the centavo, on both back ends; a save that
// committed says so when only its slip fails to print, and shows its lines; a credit memo or a
// revoke acts once, on exactly its line, and a second station is told; the stock items posted
// with packages are those of the package rows the save posts, once each.

#include "assessments/AssessmentList.h"
#include "assessments/AssessmentSave.h"
#include "assessments/AssessmentWindowTestSupport.h"
#include "assessments/CashCreditMemo.h"
#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "assessments/frmCashCM.h"
#include "charging/ChargeRevoke.h"
#include "charging/ChargeSave.h"
#include "charging/ChargingTestSupport.h"
#include "charging/ForCharging.h"
#include "charging/PackageItems.h"
#include "charging/PanelItems.h"
#include "chart/requests/RequestRevoke.h"
#include "chart/requests/RequestSend.h"
#include "pharmacy/Transcriptions.h"
#include "receivables/ReceivableRevoke.h"
#include "receivables/ReceivableSave.h"
#include "receivables/frmRecievable.h"
#include "requests/IncomingRequests.h"
#include "shell/Approval.h"
#include "shell/ReportRunner.h"
#include "support/CopyStation.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "support/Together.h"
#include "ui/FlexGrid.h"
#include "ui/Formats.h"
#include "ui/report/ReportDocument.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

using namespace testing_support;

namespace {

QString slip(int n) { return charging::ChargeSlipReference(n); }

// The rows a query returns, each "|"-joined.
QStringList rowsOf(db::Database &d, const QString &sql, const QVariantList &params = {})
{
    QStringList out;
    db::RowSet rs = d.query(sql, params);
    while (rs.next()) {
        QStringList values;
        for (int i = 0; i < rs.columns().size(); ++i)
            values << rs.value(i).toString();
        out << values.join(QLatin1Char('|'));
    }
    return out;
}

int count(db::Database &d, const QString &sql, const QVariantList &params = {})
{
    return d.scalar(sql, params).toInt();
}

// Every row a posting or its reversal writes to the bill, the stock card and the log book.
int moneyRows(db::Database &d)
{
    return count(d, "SELECT (SELECT COUNT(*) FROM BILLING..tbBillDailyBill) + (SELECT COUNT(*) FROM "
                    "BILLING..tbBillOPDailyOut) + (SELECT COUNT(*) FROM INVENTORY..tbInvStockcard) + (SELECT COUNT(*) "
                    "FROM STATION..tbBillAdjustInfo) + (SELECT COUNT(*) FROM STATION..tbNurseLogBook)");
}

// ---- the slip's copies

// The slip's lines as its print lines hold them, and the total its report prints.
struct SlipCopy {
    QStringList lines;
    QString total;
};

SlipCopy slipCopy(Fixture &f, const QString &reference)
{
    SlipCopy copy;
    db::RowSet rs = charging::ChargeSlipPrintLines(*f.app, reference);
    while (rs.next())
        copy.lines << QStringList{rs.text("ItemID"), rs.text("Amount"), rs.text("Quantity"), rs.text("RevenueID"),
                                  rs.text("Description")}
                          .join(QLatin1Char('|'));
    shell::OpenReport(*f.app, shell::ReportPath(QStringLiteral("Charge_Slip_BlankForm.RPT")), {reference});
    for (const QString &line : f.app->CurrentReport->render(f.db(), f.now).toPlainText().split(QLatin1Char('\n')))
        if (line.contains(QLatin1String("TOTAL:")))
            copy.total = line.simplified();
    return copy;
}

// The item codes of the listed lines of charges entered under the reference, sorted.
QStringList listedItems(Fixture &f, const QString &hospNum, const QString &idNum, const QString &reference)
{
    QStringList items;
    db::RowSet rs = f.db().call("STATION..List_All_KVCharges", {hospNum, idNum, QStringLiteral("KV")});
    while (rs.next())
        if (rs.text("RefNum") == reference)
            items << rs.text("ItemID");
    items.sort();
    return items;
}

// A complete charge line: "dept|code|description|quantity|price|amount|location".
charging::ChargeLine line(const QString &cells, const QString &packageCode = QString())
{
    const QStringList c = cells.split(QLatin1Char('|'));
    charging::ChargeLine l;
    l.department = c.value(0);
    l.itemCode = c.value(1);
    l.description = c.value(2);
    l.quantity = c.value(3);
    l.unitPrice = c.value(4);
    l.amount = c.value(5);
    l.location = c.value(6);
    l.packageCode = packageCode;
    l.complete = true;
    return l;
}

// The charging window's save of a service, a stock item, the coronary angiogram package (a
// service and a stock component) and a consigned package with its panel's stent.
QString saveChargingSlip(Fixture &f, const QString &hospNum, const QString &idNum)
{
    charging::ChargeSlipEntry e = charging_testing::slipEntry(hospNum, idNum);
    e.serverDate = f.now;
    e.lines.push_back(line("KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000"));
    e.lines.push_back(line("PH|MED004|CLOPIDOGREL 75 MG|1|450|450|PH01"));
    for (const char *component : {"KV|KV002|CORONARY ANGIOGRAPHY|1|0|0", "PH|MED001|HEPARIN|2|0|0|PH01"}) {
        charging::ChargeLine c = line(QString::fromLatin1(component), QStringLiteral("KV008"));
        c.packageRate = QStringLiteral("62000");
        c.packageQuantity = c.quantity;
        c.packageItemCode = c.itemCode;
        e.lines.push_back(c);
    }
    e.lines.push_back(line("KC|KV012|CONSIGNED DRUG-ELUTING STENT PACKAGE|1|65000|65000"));
    charging::ChargeSaveSteps steps;
    steps.postConsignedItems = [&f, &e](const QString &reference, const QString &user) {
        charging::PostPanelStock(*f.app, {{QStringLiteral("SUP005"), QStringLiteral("1"), QStringLiteral("KVSUP")}},
                                 reference, user, e.room, e.patientType);
    };
    return charging::SaveChargeSlip(*f.app, e, steps);
}

// The receivable update's save of a service, a stock item, a consigned package typed by its code
// (with its stock items as unused) and an item the package picker brought from another package.
QString saveReceivableSlip(Fixture &f, const QString &hospNum, const QString &idNum)
{
    receivables::ReceivableSlip s;
    s.hospNum = hospNum;
    s.idNum = idNum;
    s.room = QStringLiteral("X401");
    s.userId = QStringLiteral("ADMIN");
    s.serverDate = f.now;
    s.lines = {line("HS|HS001|ECG|1|350|350"), line("KM|MED003|IOHEXOL 350|2|2450|4900|KVMED"),
               line("KC|KCDES01|DRUG-ELUTING STENT PACKAGE|1|76680|76680"),
               line("KS|SUP001|GUIDE WIRE|1|1850|1850|KVSUP", QStringLiteral("KCPTCA01"))};
    s.packageItems = charging::emptyPackageItems();
    charging::Check_If_Package(f.db(), QStringLiteral("KC"), QStringLiteral("KCDES01"), s.packageItems);
    return receivables::SaveReceivableSlip(*f.app, s);
}

// ---- the windows' saves

// The charging window of admission 2026-001202 in room W101, ready to save, slips printed.
std::unique_ptr<charging::frmCharge> openChargingWindow(Fixture &f)
{
    charging_testing::prepareSave(f);
    f.db().execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsPrintChargeSlip = 1");
    auto w = charging_testing::openCharge(f, "000102", "2026-001202");
    w->txtRoom->setText("W101");
    return w;
}

// The receivable update window of admission 2026-001205, ready to save, slips printed.
std::unique_ptr<receivables::frmRecievable> openReceivableWindow(Fixture &f)
{
    charging_testing::prepareSave(f);
    f.db().execute("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsPrintChargeSlip = 1");
    auto w = std::make_unique<receivables::frmRecievable>(*f.app);
    w->show();
    f.app->ReceivableHospNum = "000105";
    f.app->ReceivableIDNum = "2026-001205";
    w->LoadReceivablePatient();
    w->Command1[0]->setEnabled(true);
    return w;
}

// Puts a list of charges on a line of the slip (column 6).
void selectSlip(ui::FlexGrid &list, const QString &reference)
{
    for (int r = list.FixedRows(); r < list.Rows(); ++r)
        if (list.TextMatrix(r, 6).trimmed() == reference) {
            list.setRowCol(r, 1);
            return;
        }
}

// ---- the windows' saves when the slip cannot print

// Rows of the receivable window's grid from row 1: "dept|code|description|quantity|price|amount|location".
void writeReceivableRows(receivables::frmRecievable &w, const QStringList &rows)
{
    ui::EntryGrid &g = *w.mshflexEntry;
    g.setRows(int(rows.size()) + 1);
    for (int r = 1; r <= rows.size(); ++r) {
        g.setTextMatrix(r, 0, ui::EntryGrid::rowNumber(r));
        const QStringList cells = rows[r - 1].split(QLatin1Char('|'));
        for (int c = 0; c < cells.size(); ++c)
            g.setTextMatrix(r, c + 1, cells[c]);
    }
}

// The list rows whose column holds the value.
int listedRows(const ui::FlexGrid &list, int column, const QString &value)
{
    int n = 0;
    for (int r = list.FixedRows(); r < list.Rows(); ++r)
        n += list.TextMatrix(r, column).trimmed() == value;
    return n;
}

// The reports folder points at an empty folder while it lives: no report can be opened.
struct ReportsMissing {
    QTemporaryDir empty;
    QByteArray before = qgetenv("CORVANE_REPORTS_DIR");
    ReportsMissing() { qputenv("CORVANE_REPORTS_DIR", empty.path().toUtf8()); }
    ~ReportsMissing() { qputenv("CORVANE_REPORTS_DIR", before); }
};

// An assessment window's save of the row under number KV57 while no report can be opened.
template <class W>
void assessmentSavedButNotPrinted(std::initializer_list<const char *> departments,
                                  const assessment_testing::PatientHeader &patient, const QString &row)
{
    assessment_testing::PatientWindow<W> t(true, departments, patient);
    t.f.db().execute("UPDATE STATION..tbKVChargeSlip SET AssessNum = 57");
    assessment_testing::writeRows(*t.w, {row});
    approveAs(t.f, "SUP01", "super");
    ReportsMissing missing;
    t.w->Command1[0]->click();
    QVERIFY2(t.f.ui.last().text.startsWith(assessments::AssessmentSavedSlipNotPrintedText()),
             qPrintable(t.f.ui.last().text));
    QCOMPARE(listedRows(*t.w->mshflexList, assessments::ListNumber, "KV57"), 1);
}

// ---- the credit memo

const QString kCashPatient = QStringLiteral("2026-001203");
const QString kReceipt = QStringLiteral("OR-558120");

// The lines paid under the demo's receipt, with a second line of KV002 paid under it too.
void secondLineOfAnItem(db::Database &d)
{
    d.execute("UPDATE STATION..tbKVAssessment SET Status = ? WHERE AssessNum = 'KV999'", {kReceipt});
}

// The receipt's lines as the credit memo lists them.
std::vector<assessments::CreditMemoItem> creditMemoList(Fixture &f, const QString &receipt = kReceipt)
{
    std::vector<assessments::CreditMemoItem> items;
    db::RowSet rs = assessments::CreditMemoItems(*f.app, kCashPatient, receipt);
    while (rs.next())
        items.push_back({rs.value(assessments::CMItem - 1).toString(), rs.value(assessments::CMDepartment - 1).toString(),
                         rs.value(assessments::CMDescription - 1).toString(),
                         rs.value(assessments::CMQuantity - 1).toString(), rs.value(assessments::CMAmount - 1).toString(),
                         false, rs.value(assessments::kCreditMemoLineKeyField).toString()});
    return items;
}

// The receipt's lines' items and credit statuses: "KV001:0,KV002:2".
QString creditStatuses(Fixture &f)
{
    QStringList out;
    db::RowSet rs = assessments::CreditMemoItems(*f.app, kCashPatient, kReceipt);
    while (rs.next())
        out << rs.value(assessments::CMItem - 1).toString() + QLatin1Char(':') +
                   rs.value(assessments::CMStatus - 1).toString();
    return out.join(QLatin1Char(','));
}

// Credits the listed lines of those rows; true when saved, false when told the line was credited.
bool credit(shell::AppState &app, std::vector<assessments::CreditMemoItem> items, const QList<int> &rows)
{
    for (int r : rows)
        items[size_t(r)].ticked = true;
    try {
        assessments::SaveCreditMemo(app, kReceipt, QStringLiteral("CASTILLO"), items, QStringLiteral("ADMIN"));
        return true;
    } catch (const assessments::CreditedMeanwhile &) {
        return false;
    }
}

// ---- the revokes

// An x-ray request sent for admission 2026-001202, the x-ray charged at once: its number.
QString sendChargedXray(Fixture &f)
{
    chart::SendHeader h;
    h.hospNum = QStringLiteral("000102");
    h.idNum = QStringLiteral("2026-001202");
    h.patientType = QStringLiteral("I");
    h.approver = QStringLiteral("ADMIN");
    h.doctorCode = QStringLiteral("1001");
    h.station = f.app->DepartmentCode;
    h.serverTime = f.now;
    h.charging.xray = true;
    chart::BasketRow row;
    row.dept = QStringLiteral("XR");
    row.code = QStringLiteral("X030");
    row.description = QStringLiteral("CHEST AP");
    row.qty = QStringLiteral("1");
    row.amount = QStringLiteral("620");
    row.stat = QStringLiteral("N");
    row.reason = QStringLiteral("R/O EFFUSION");
    return chart::SendBasket(f.db(), h, {row}).requestNums.front();
}

// The request's reason of procedure in the log book and the reason of its revoke.
QString reasons(db::Database &d, const QString &requestNum)
{
    return d.scalar("SELECT IFNULL(L.Reason, '') || '/' || IFNULL(C.RevokeReason, '') FROM STATION..tbNurseLogBook L "
                    "JOIN STATION..tbNurseCommunicationFile C ON C.RequestNum = L.RequestNum WHERE L.RequestNum = ?",
                    {requestNum})
        .toString();
}

// One road a revoke takes: what it sets up, the revoke itself ("" when it revoked, else what the
// user is told), and what it checks once revoked.
struct RevokeRoad {
    std::function<void(Fixture &)> setUp;
    std::function<QString(Fixture &)> revoke;
    std::function<void(Fixture &)> check;
};

const shell::Approval kApproval{QStringLiteral("ADMIN"), QStringLiteral("ADMINISTRATOR"), QStringLiteral("WRONG EXAM")};

RevokeRoad revokeRoad(const QString &name)
{
    auto keepsReason = [](const QString &request) {
        return [request](Fixture &f) {
            f.db().execute("UPDATE STATION..tbNurseLogBook SET Reason = 'R/O EFFUSION' WHERE RequestNum = ?", {request});
        };
    };
    auto reasonsKept = [](const QString &request) {
        return [request](Fixture &f) { QCOMPARE(reasons(f.db(), request), QStringLiteral("R/O EFFUSION/WRONG EXAM")); };
    };
    if (name == QLatin1String("status tab")) {
        auto request = std::make_shared<QString>();
        return {[request](Fixture &f) { *request = sendChargedXray(f); },
                [request](Fixture &f) {
                    return chart::RevokePendingRequest(*f.app, *request, QStringLiteral("ADMIN"), QStringLiteral("WRONG EXAM"))
                        .refusal;
                },
                [request](Fixture &f) {
                    QCOMPARE(reasons(f.db(), *request), QStringLiteral("R/O EFFUSION/WRONG EXAM"));
                    // Charged at the send, taken back by the revoke: nothing left on the bill.
                    QCOMPARE(rowsOf(f.db(), "SELECT DrCr, Quantity, Amount, UserID FROM BILLING..tbBillDailyBill "
                                            "WHERE Refnum = ? ORDER BY LineID",
                                    {*request}),
                             (QStringList{"D|1|620|ADMIN", "C|1|620|ADMIN"}));
                }};
    }
    if (name == QLatin1String("communication file")) {
        const QString request = QStringLiteral("KV-0007711");
        return {keepsReason(request),
                [request](Fixture &f) {
                    return requests::RevokeIncomingRequest(*f.app, request, kApproval) == requests::RevokeOutcome::Revoked
                               ? QString()
                               : requests::NoLongerPendingText(*f.app, request);
                },
                reasonsKept(request)};
    }
    if (name == QLatin1String("charging's requests for charging")) {
        const QString request = QStringLiteral("KV-0007691");
        return {keepsReason(request),
                [request](Fixture &f) { return charging::RevokeForChargingRequests(*f.app, {request}, kApproval).join(','); },
                reasonsKept(request)};
    }
    if (name == QLatin1String("charge line")) {
        const charging::ListedCharge line{"PH", "MED001", "HEPARIN", "2", "301.00", slip(9105), "", "PH01"};
        return {[](Fixture &f) { charging_testing::prepareSave(f); },
                [line](Fixture &f) {
                    return charging::PostChargeRevoke(*f.app, line, {"000110", "2874B", "OPD"}, {"ADMIN", "", ""}, f.now,
                                                      charging::ChargingRevokeRules()) == charging::PostResult::Revoked
                               ? QString()
                               : QStringLiteral("nothing left");
                },
                [](Fixture &) {}};
    }
    if (name == QLatin1String("receivable's package items")) {
        // The stock items as the dialog listed them, before either revoke.
        auto stock = std::make_shared<charging::UsedItems>();
        return {[stock](Fixture &f) {
                    charging_testing::prepareSave(f);
                    for (const charging::UsedItem &i : charging::UsedPackageItems(*f.app, "2874B", slip(9106), "KV008"))
                        if (i.itemCode.startsWith(QLatin1String("MED")) || i.itemCode.startsWith(QLatin1String("SUP")))
                            stock->push_back(i);
                },
                [stock](Fixture &f) {
                    try {
                        receivables::RevokeUnusedPackageItems(
                            *f.app, *stock, {"2874B", slip(9106), "KV008", "ER/OPD", "O", "ADMIN", "NOT USED", f.now});
                        return QString();
                    } catch (const charging::RevokedMeanwhile &stale) {
                        return charging::RevokedMeanwhileText(stale);
                    }
                },
                [](Fixture &f) {
                    // Each return carries the admission and hospital number of the row it returns.
                    QCOMPARE(rowsOf(f.db(), "SELECT ItemID, Quantity, HospNum, IDNum FROM INVENTORY..tbInvStockcard "
                                            "WHERE RefNum = ? AND Quantity < 0 ORDER BY SequenceNumber",
                                    {slip(9106)}),
                             (QStringList{"SUP002|-1|000110|2874B", "MED001|-2|000110|2874B"}));
                }};
    }
    if (name == QLatin1String("assessment line")) {
        auto key = std::make_shared<QString>();
        return {[key](Fixture &f) {
                    *key = f.db().scalar("SELECT LineID FROM STATION..tbKVAssessment WHERE AssessNum = 'KV1000'").toString();
                },
                [key](Fixture &f) {
                    QString now;
                    assessments::RevokeAssessmentLine(*f.app, kCashPatient, *key, "ADMIN", "WRONG EXAM", &now);
                    return now.isEmpty() ? QString() : assessments::NoLongerPendingText(now, assessments::CashLineTexts());
                },
                [key](Fixture &f) {
                    QCOMPARE(f.db().scalar("SELECT Status FROM STATION..tbKVAssessment WHERE LineID = ?", {*key}).toString(),
                             QStringLiteral("REVOKED"));
                }};
    }
    // The transcription of the pharmacy.
    return {[](Fixture &) {},
            [](Fixture &f) { return pharmacy::RevokeTranscriptionNotes(*f.app, "2026-001201", "MED002", "AS1003", "ADMIN"); },
            [](Fixture &f) {
                QCOMPARE(f.db().scalar("SELECT Status FROM STATION..tbNurseTranscriptionNotes WHERE AssessNum = 'AS1003' "
                                       "AND ItemID = 'MED002'")
                             .toString(),
                         QStringLiteral("REVOKED"));
            }};
}

// ---- the package items

// The package-items rows a window holds after these packages were entered, in order.
charging::PackageItemRows packagesEntered(db::Database &d, const QStringList &packages)
{
    charging::PackageItemRows rows = charging::emptyPackageItems();
    for (const QString &p : packages)
        charging::Check_If_Package(d, QStringLiteral("KC"), p, rows);
    return rows;
}

// ---- the amounts a slip prints

// The lines every slip posts: amounts of more than seven significant digits, up to the largest a
// bill holds, and a fractional quantity. As typed, and as the slip prints them.
struct SlipLine {
    const char *quantity, *price, *amount;
    const char *printedQuantity, *printedPrice, *printedAmount;
};
const SlipLine kSlipLines[] = {
    {"1", "1234567.89", "1234567.89", "1", "1,234,567.89", "1,234,567.89"},
    {"1", "6000000000000", "6000000000000", "1", "6,000,000,000,000.00", "6,000,000,000,000.00"},
    {"1", "6000000000000", "6000000000000", "1", "6,000,000,000,000.00", "6,000,000,000,000.00"},
    {"1", "9999999999999.99", "9999999999999.99", "1", "9,999,999,999,999.99", "9,999,999,999,999.99"},
    {"12345.25", "1000.04", "12345743.81", "12,345.25", "1,000.04", "12,345,743.81"},
};
const QString kSlipTotal = QStringLiteral("22,000,013,580,311.69");

// The doctors' fees and the service a charge slip posts those lines under.
const QStringList kChargedItems{"MD|1004|NAVARRO, ELENA", "MD|1001|REYES, ANTONIO", "MD|1002|TAN, GRACE",
                                "MD|1003|MENDOZA, CARLOS", "KV|KV001|LEFT HEART CATHETERIZATION"};

// The entry rows of the lines under those items: "dept|code|description|quantity|price|amount".
QStringList slipRows(const QStringList &items)
{
    QStringList rows;
    for (qsizetype i = 0; i < items.size(); ++i)
        rows << items[i] + QStringLiteral("|%1|%2|%3").arg(QString::fromLatin1(kSlipLines[i].quantity),
                                                            QString::fromLatin1(kSlipLines[i].price),
                                                            QString::fromLatin1(kSlipLines[i].amount));
    return rows;
}

// The lines as stored ("item|quantity|amount", to the centavo) and as printed ("item|quantity|
// amount", the unit price before the amount when the slip prints it), sorted.
QString storedLine(const QString &item, double quantity, double amount)
{
    return QStringList{item, QString::number(quantity, 'g', 15), QString::number(amount, 'f', 2)}.join(
        QLatin1Char('|'));
}
QStringList typedLines(const QStringList &items)
{
    QStringList out;
    for (qsizetype i = 0; i < items.size(); ++i)
        out << storedLine(items[i].section(QLatin1Char('|'), 1, 1), QByteArray(kSlipLines[i].quantity).toDouble(),
                          QByteArray(kSlipLines[i].amount).toDouble());
    out.sort();
    return out;
}
QStringList printedLines(const QStringList &items, bool withPrice)
{
    QStringList out;
    for (qsizetype i = 0; i < items.size(); ++i)
        out << QStringList{items[i].section(QLatin1Char('|'), 1, 1), QString::fromLatin1(kSlipLines[i].printedQuantity)}
                       .join(QLatin1Char('|')) +
                   (withPrice ? QLatin1Char('|') + QString::fromLatin1(kSlipLines[i].printedPrice) : QString()) +
                   QLatin1Char('|') + QString::fromLatin1(kSlipLines[i].printedAmount);
    out.sort();
    return out;
}

// What a slip printed: its lines as above, sorted, and its total; read from the table of the
// document the viewer shows, by the columns' headings.
struct PrintedSlip {
    QStringList lines;
    QString total;
};

PrintedSlip printedSlip(const QTextDocument &doc)
{
    PrintedSlip out;
    for (QTextFrame *frame : doc.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        auto text = [table](int r, int c) {
            const QTextTableCell cell = table->cellAt(r, c);
            QTextCursor cursor = cell.firstCursorPosition();
            cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
            return cursor.selectedText().trimmed();
        };
        QHash<QString, int> column;
        for (int c = 0; c < table->columns(); ++c)
            column.insert(text(0, c), c);
        if (!column.contains(QStringLiteral("Amount")))
            continue;
        for (int r = 1; r < table->rows(); ++r) {
            if (text(r, 0).startsWith(QLatin1String("TOTAL:"))) {
                out.total = text(r, column.value(QStringLiteral("Amount")));
                continue;
            }
            QStringList cells{text(r, column.value(QStringLiteral("Item Code"))),
                              text(r, column.value(QStringLiteral("Qty")))};
            if (column.contains(QStringLiteral("Unit Price")))
                cells << text(r, column.value(QStringLiteral("Unit Price")));
            cells << text(r, column.value(QStringLiteral("Amount")));
            out.lines << cells.join(QLatin1Char('|'));
        }
    }
    out.lines.sort();
    return out;
}

// The rows a query returns ("item|quantity|amount"), quantities in plain form and amounts to the
// centavo, sorted; and the sum of those amounts, printed.
struct StoredLines {
    QStringList lines;
    QString total;
};

StoredLines storedLines(db::Database &d, const QString &sql, const QVariantList &params)
{
    StoredLines out;
    qint64 cents = 0;
    db::RowSet rs = d.query(sql, params);
    while (rs.next()) {
        const double amount = rs.value(2).toDouble();
        out.lines << storedLine(rs.value(0).toString(), rs.value(1).toDouble(), amount);
        cents += std::llround(amount * 100);
    }
    out.lines.sort();
    out.total = ui::fmt::amountOfCents(cents);
    return out;
}

// The charging window's save of the slip's lines, printed; a reprint then prints it again from
// the list (`keptLines` false: as a slip saved without its kept lines is, from what it posted).
QString chargingSlip(Fixture &f, bool reprint, bool keptLines)
{
    auto w = openChargingWindow(f);
    const QStringList rows = slipRows(kChargedItems);
    for (int r = 0; r < rows.size(); ++r)
        charging_testing::writeRow(*w, r + 1, rows[r]);
    charging_testing::writeRow(*w, int(rows.size()) + 1, "");
    w->Command1[0]->click();
    const QString reference = w->ChargeSlipNo;
    if (reprint) {
        if (!keptLines)
            f.db().execute("DELETE FROM STATION..tbKVChargeSlipLines WHERE ChargeSlipNo = ?", {reference});
        f.app->CurrentReport.reset();
        selectSlip(*w->mshflexList, reference);
        w->cmdOption_Click(0);
    }
    return reference;
}

// The receivable update's save of the slip's lines, printed on the form chosen; a reprint then
// prints it again from the list.
QString receivableSlip(Fixture &f, bool preprinted, bool reprint)
{
    auto w = openReceivableWindow(f);
    writeReceivableRows(*w, slipRows(kChargedItems));
    f.ui.answer(ui::Answer::Yes); // the rows are true and correct
    f.ui.answer(preprinted ? ui::Answer::Yes : ui::Answer::No);
    w->Command1[0]->click();
    const QString reference = f.app->CurrentReport ? f.app->CurrentReport->parameterValue(0)->toString() : QString();
    if (reprint) {
        f.app->CurrentReport.reset();
        w->Get_Charges();
        selectSlip(*w->mshflexList, reference);
        f.ui.answer(preprinted ? ui::Answer::Yes : ui::Answer::No);
        w->Reprint();
    }
    return reference;
}

// An assessment window's save of the slip's lines, printed; a reprint then prints the
// assessment again from the list. Returns the assessment number.
template <class W>
QString assessmentSlip(assessment_testing::PatientWindow<W> &t, const QStringList &items, bool reprint)
{
    assessment_testing::writeRows(*t.w, slipRows(items));
    approveAs(t.f, "SUP01", "super");
    t.w->Command1[0]->click();
    const QString number =
        t.f.app->CurrentReport ? t.f.app->CurrentReport->parameterValue(0)->toString() : QString();
    if (reprint) {
        t.f.app->CurrentReport.reset();
        for (int r = 1; r < t.w->mshflexList->Rows(); ++r)
            if (t.w->mshflexList->TextMatrix(r, assessments::ListNumber) == number) {
                t.click(r);
                break;
            }
        approveAs(t.f, "SUP01", "super");
        t.w->cmdOption[0]->click();
    }
    return number;
}

const assessment_testing::PatientHeader kCashHeader{"000103", kCashPatient, "CASTILLO, ERNESTO GOMEZ", "68", "M"};
const assessment_testing::PatientHeader kClinicalHeader{"000104", "2026-001204", "DIZON, TERESITA L.", "61", "F"};

// ---- the copies of the test program

// Writes what this copy's turn came to into a file of its own in the folder.
int tell(const QString &folder, const QString &outcome)
{
    QFile file(QDir(folder).filePath(QString::number(QCoreApplication::applicationPid())));
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(outcome.toUtf8());
    return 0;
}

// The outcomes the copies wrote, sorted.
QStringList outcomes(const QString &folder)
{
    QStringList out;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            out << QString::fromUtf8(file.readAll());
    }
    out.sort();
    return out;
}

// args: --credit-child <database> <line key> <outcome folder> <start file>
int creditChild(const QStringList &args)
{
    CopyStation station(args.value(2), {.parameters = true});
    waitForStart(args.value(5));
    assessments::CreditMemoItem item{"KV001", "KV", "LEFT HEART CATHETERIZATION", "1", "18000.00", true, args.value(3)};
    try {
        assessments::SaveCreditMemo(station.app(), kReceipt, QStringLiteral("CASTILLO"), {item}, QStringLiteral("ADMIN"));
        return tell(args.value(4), QStringLiteral("saved"));
    } catch (const assessments::CreditedMeanwhile &) {
        return tell(args.value(4), QStringLiteral("told"));
    } catch (const db::DbError &error) {
        fprintf(stderr, "credit failed: %s\n", qPrintable(error.text()));
        return 2;
    }
}

// args: --revoke-child <database> <request number> <outcome folder> <start file>
int revokeChild(const QStringList &args)
{
    CopyStation station(args.value(2), {.parameters = true});
    station.app().DepartmentCode = QStringLiteral("KV"); // the station that sent the request
    waitForStart(args.value(5));
    try {
        const chart::RevokeOutcome o =
            chart::RevokePendingRequest(station.app(), args.value(3), QStringLiteral("ADMIN"), QStringLiteral("WRONG EXAM"));
        return tell(args.value(4), o.revoked            ? QStringLiteral("revoked")
                                   : o.refusal.isEmpty() ? QString()
                                                         : QStringLiteral("told"));
    } catch (const db::DbError &error) {
        fprintf(stderr, "revoke failed: %s\n", qPrintable(error.text()));
        return 2;
    }
}

} // namespace

class TestMoneyPaths : public QObject {
    Q_OBJECT
private slots:
    // The original copy and the reprint of one slip list the same lines and the same total:
    // services, stock items, the package's line and the panel's line alike. The slip's lines are
    // what its patient was charged under it: its bill debits and stock issues, as listed.
    void slipCopiesListTheSameLines_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("hospNum");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QStringList>("items"); // the slip's lines, sorted
        QTest::addColumn<double>("total");
        const QStringList charging{"KV001", "KV008", "KV012", "MED004"};
        const QStringList receivable{"HS001", "KCDES01", "MED003", "SUP001"};
        QTest::newRow("charging, admission") << "charging" << "000102" << "2026-001202" << charging << 145450.0;
        QTest::newRow("charging, visit") << "charging" << "000108" << "2872B" << charging << 145450.0;
        QTest::newRow("receivable, admission") << "receivable" << "000105" << "2026-001205" << receivable << 83780.0;
        QTest::newRow("receivable, visit") << "receivable" << "000903" << "2880B" << receivable << 83780.0;
    }
    void slipCopiesListTheSameLines()
    {
        QFETCH(QString, road);
        QFETCH(QString, hospNum);
        QFETCH(QString, idNum);
        QFETCH(QStringList, items);
        QFETCH(double, total);
        Fixture f;
        charging_testing::prepareSave(f);
        const QString r = road == QLatin1String("charging") ? saveChargingSlip(f, hospNum, idNum)
                                                            : saveReceivableSlip(f, hospNum, idNum);
        const SlipCopy original = slipCopy(f, r);
        QStringList lineItems;
        double sum = 0;
        for (const QString &l : original.lines) {
            lineItems << l.section(QLatin1Char('|'), 0, 0);
            sum += l.section(QLatin1Char('|'), 1, 1).toDouble();
        }
        lineItems.sort();
        QCOMPARE(lineItems, items);
        QCOMPARE(sum, total);
        QVERIFY2(original.total.startsWith(QStringLiteral("TOTAL: %1 item(s)").arg(items.size())), qPrintable(original.total));
        // What the patient was charged under the slip: the bill's debits and the stock issues.
        QCOMPARE(listedItems(f, hospNum, idNum, r), items);
        const double charged =
            f.db().scalar("SELECT (SELECT IFNULL(SUM(Amount), 0) FROM BILLING..tbBillDailyBill WHERE Refnum = ?) + "
                          "(SELECT IFNULL(SUM(Amount), 0) FROM BILLING..tbBillOPDailyOut WHERE Refnum = ?) + "
                          "(SELECT IFNULL(SUM(Amount), 0) FROM INVENTORY..tbInvStockcard WHERE RefNum = ? AND IDNum = ?)",
                          {r, r, r, idNum})
                .toDouble();
        QCOMPARE(charged, total);

        // Printed, the slip's print lines go; every reprint lists them again as they were.
        charging::DeleteChargeSlipPrintLines(*f.app, r);
        for (int reprint = 0; reprint < 2; ++reprint) {
            charging::RefillChargeSlipPrintLines(*f.app, r);
            const SlipCopy again = slipCopy(f, r);
            QCOMPARE(again.lines, original.lines);
            QCOMPARE(again.total, original.total);
            charging::DeleteChargeSlipPrintLines(*f.app, r);
        }
    }

    // Every charge slip (charging's and the receivable update's, on either form, and their
    // reprints), assessment slip and cash credit memo prints each amount and quantity it stored
    // and their total, to the centavo, on both back ends: amounts of more than seven significant
    // digits up to the largest a bill holds, two of 6,000,000,000,000, a fractional quantity.
    void slipsPrintTheStoredAmounts_data()
    {
        QTest::addColumn<QString>("slip");
        QTest::newRow("charging") << "charging";
        QTest::newRow("charging, reprint") << "charging reprint";
        QTest::newRow("charging, reprint of a slip saved without its kept lines") << "charging reprint, posted";
        QTest::newRow("receivable update, pre-printed form") << "receivable pre-printed";
        QTest::newRow("receivable update, blank paper") << "receivable blank";
        QTest::newRow("receivable update, reprint on the pre-printed form") << "receivable reprint pre-printed";
        QTest::newRow("receivable update, reprint on blank paper") << "receivable reprint blank";
        QTest::newRow("cash assessment") << "cash";
        QTest::newRow("cash assessment, reprint") << "cash reprint";
        QTest::newRow("clinical assessment") << "clinical";
        QTest::newRow("clinical assessment, reprint") << "clinical reprint";
        QTest::newRow("cash credit memo") << "credit memo";
    }
    void slipsPrintTheStoredAmounts()
    {
        QFETCH(QString, slip);
        const bool reprint = slip.contains(QLatin1String("reprint"));
        auto check = [](Fixture &f, const QString &reportFile, const QStringList &items, const StoredLines &stored,
                        bool withPrice) {
            QVERIFY2(f.app->CurrentReport && f.app->CurrentReport->rendered(), qPrintable(f.ui.texts().join('\n')));
            QVERIFY(f.app->CurrentReport->path().endsWith(reportFile, Qt::CaseInsensitive));
            QCOMPARE(stored.lines, typedLines(items));
            const PrintedSlip printed = printedSlip(*f.app->CurrentReport->rendered());
            QCOMPARE(printed.lines, printedLines(items, withPrice));
            QCOMPARE(printed.total, stored.total);
            QCOMPARE(printed.total, kSlipTotal);
        };
        const QString bills =
            QStringLiteral("SELECT ItemID, Quantity, Amount FROM BILLING..tbBillDailyBill WHERE Refnum = ? "
                           "AND DrCr = 'D' UNION ALL SELECT ItemID, Quantity, Amount FROM BILLING..tbBillOPDailyOut "
                           "WHERE Refnum = ? AND DrCr = 'D'");
        const QString assessed =
            QStringLiteral("SELECT ItemID, Quantity, Amount FROM STATION..tbKVAssessment WHERE AssessNum = ?");
        const QString assessmentReport = QStringLiteral("Assessment_Slip_BlankForm.rpt");
        if (slip.startsWith(QLatin1String("charging"))) {
            Fixture f;
            const QString r = chargingSlip(f, reprint, !slip.endsWith(QLatin1String("posted")));
            check(f, "Charge_Slip_BlankForm.RPT", kChargedItems, storedLines(f.db(), bills, {r, r}), false);
        } else if (slip.startsWith(QLatin1String("receivable"))) {
            Fixture f;
            const bool preprinted = slip.endsWith(QLatin1String("pre-printed"));
            const QString r = receivableSlip(f, preprinted, reprint);
            check(f, preprinted ? "Charge_Slip_New.RPT" : "Charge_Slip_BlankForm.RPT", kChargedItems,
                  storedLines(f.db(), bills, {r, r}), false);
        } else if (slip.startsWith(QLatin1String("cash"))) {
            assessment_testing::PatientWindow<assessments::frmCashAssessment> t(true, {"MD", "KV"}, kCashHeader);
            const QString number = assessmentSlip(t, kChargedItems, reprint);
            check(t.f, assessmentReport, kChargedItems, storedLines(t.f.db(), assessed, {number}), false);
        } else if (slip.startsWith(QLatin1String("clinical"))) {
            assessment_testing::PatientWindow<assessments::frmAssessmentClinical> t(true, {"MD", "KV"},
                                                                                    kClinicalHeader);
            const QString number = assessmentSlip(t, kChargedItems, reprint);
            check(t.f, assessmentReport, kChargedItems, storedLines(t.f.db(), assessed, {number}), false);
        } else {
            // The cash assessment paid under a receipt of its own, every line credited.
            assessment_testing::PatientWindow<assessments::frmCashAssessment> t(true, {"MD", "KV"}, kCashHeader);
            const QString number = assessmentSlip(t, kChargedItems, false);
            const QString receipt = QStringLiteral("OR-990001");
            t.f.db().execute("UPDATE STATION..tbKVAssessment SET Status = ? WHERE AssessNum = ?", {receipt, number});
            std::vector<assessments::CreditMemoItem> items = creditMemoList(t.f, receipt);
            for (assessments::CreditMemoItem &i : items)
                i.ticked = true;
            const QString memo = assessments::SaveCreditMemo(*t.f.app, receipt, "CASTILLO", items, "ADMIN");
            // The slip the credit memo window prints at once.
            shell::OpenReport(*t.f.app, shell::ReportPath(QStringLiteral("CashCM_Slip.rpt")), {receipt, memo});
            t.f.app->CurrentReport->render(t.f.db(), t.f.now);
            const StoredLines credited = storedLines(
                t.f.db(), "SELECT ItemID, Quantity, Amount FROM BILLING..tbCashCMAdvise WHERE CMNumber = ?", {memo});
            QCOMPARE(credited.lines, storedLines(t.f.db(), assessed, {number}).lines);
            check(t.f, "CashCM_Slip.rpt", kChargedItems, credited, true);
        }
    }

    // A save whose slip cannot print (its report missing) has committed: the message says the
    // work was saved and only the print failed, and the window's list shows the saved lines.
    void savedButNotPrinted_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("charging") << "charging";
        QTest::newRow("receivable update") << "receivable";
        QTest::newRow("cash assessment") << "cash";
        QTest::newRow("clinical assessment") << "clinical";
        QTest::newRow("cash credit memo") << "credit memo";
    }
    void savedButNotPrinted()
    {
        QFETCH(QString, window);
        auto lastSays = [](Fixture &f, const QString &saved) {
            QVERIFY2(f.ui.last().text.startsWith(saved), qPrintable(f.ui.last().text));
        };
        if (window == QLatin1String("charging")) {
            Fixture f;
            auto w = openChargingWindow(f);
            charging_testing::writeRow(*w, 1, "KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000");
            charging_testing::writeRow(*w, 2, "");
            ReportsMissing missing;
            w->Command1[0]->click();
            lastSays(f, charging::ChargesSavedSlipNotPrintedText());
            QCOMPARE(listedRows(*w->mshflexList, 6, w->ChargeSlipNo), 1);
        } else if (window == QLatin1String("receivable")) {
            Fixture f;
            auto w = openReceivableWindow(f);
            writeReceivableRows(*w, {"HS|HS001|ECG|1|350|350", "KM|MED003|IOHEXOL 350|2|2450|4900|KVMED"});
            w->Get_Charges();
            const int listed = w->mshflexList->Rows();
            ReportsMissing missing;
            w->Command1[0]->click();
            lastSays(f, charging::ChargesSavedSlipNotPrintedText());
            QCOMPARE(w->mshflexList->Rows(), listed + 2);
        } else if (window == QLatin1String("cash")) {
            assessmentSavedButNotPrinted<assessments::frmCashAssessment>(
                {"KV"}, {"000103", kCashPatient, "CASTILLO, ERNESTO GOMEZ", "68", "M"}, "KV|KV001|LEFT HEART|1|100|100");
        } else if (window == QLatin1String("clinical")) {
            assessmentSavedButNotPrinted<assessments::frmAssessmentClinical>(
                {"LB"}, {"000104", "2026-001204", "DIZON, TERESITA L.", "61", "F"}, "LB|L030|HBA1C|1|1000|1000");
        } else {
            Fixture f;
            assessments::frmCashCM cm(*f.app);
            cm.setIDNum(kCashPatient);
            cm.setPatient("CASTILLO");
            cm.setORNumber(kReceipt);
            cm.LoadList();
            cm.mshFlexCashCM->setRowCol(1, 1);
            emit cm.mshFlexCashCM->click();
            approveAs(f, "SUP01", "super");
            ReportsMissing missing;
            cm.lblExit[1]->click();
            lastSays(f, assessments::CreditMemoSavedSlipNotPrintedText());
            QCOMPARE(cm.mshFlexCashCM->TextMatrix(1, assessments::CMStatus), QStringLiteral("2"));
        }
    }

    // A credit memo credits exactly the lines ticked, each only while no advice covers it: a
    // second station that read the list before the first saved is told, and nothing of its memo
    // stays (no advice, no number); another line of the same item and receipt stays free.
    void creditMemoActsOnceOnItsLine_data()
    {
        QTest::addColumn<QList<int>>("first");  // the list rows the first station credits
        QTest::addColumn<QList<int>>("second"); // those the second, from the same list
        QTest::addColumn<bool>("secondSaved");
        QTest::addColumn<QString>("statuses");
        // The list: KV001 free, KV002 on the demo's pending memo, a second KV002 line free.
        QTest::newRow("the same line") << QList<int>{0} << QList<int>{0} << false << "KV001:2,KV002:2,KV002:0";
        QTest::newRow("the same line among others") << QList<int>{2} << QList<int>{0, 2} << false
                                                    << "KV001:0,KV002:2,KV002:2";
        QTest::newRow("another line of the same item") << QList<int>{} << QList<int>{2} << true
                                                       << "KV001:0,KV002:2,KV002:2";
        QTest::newRow("other lines") << QList<int>{0} << QList<int>{2} << true << "KV001:2,KV002:2,KV002:2";
    }
    void creditMemoActsOnceOnItsLine()
    {
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, second);
        QFETCH(bool, secondSaved);
        QFETCH(QString, statuses);
        Fixture f;
        db::Database &d = f.db();
        secondLineOfAnItem(d);
        QCOMPARE(creditStatuses(f), QStringLiteral("KV001:0,KV002:2,KV002:0"));
        const std::vector<assessments::CreditMemoItem> listed = creditMemoList(f);
        if (!first.isEmpty())
            QVERIFY(credit(*f.app, listed, first));
        const int counter = count(d, "SELECT CMAdvisenum FROM BILLING..tbAssessmentNum");
        const int advices = count(d, "SELECT COUNT(*) FROM BILLING..tbCashCMAdvise");
        QCOMPARE(credit(*f.app, listed, second), secondSaved);
        QCOMPARE(count(d, "SELECT CMAdvisenum FROM BILLING..tbAssessmentNum"), counter + (secondSaved ? 1 : 0));
        QCOMPARE(count(d, "SELECT COUNT(*) FROM BILLING..tbCashCMAdvise"), advices + (secondSaved ? int(second.size()) : 0));
        QCOMPARE(creditStatuses(f), statuses);
        // No line is on two advices.
        QCOMPARE(count(d, "SELECT COUNT(*) FROM (SELECT AssessLineID FROM BILLING..tbCashCMAdvise WHERE AssessLineID "
                          "IS NOT NULL GROUP BY AssessLineID HAVING COUNT(*) > 1) X"),
                 0);
    }

    // The window of the second station says so and shows the line as credited.
    void creditMemoWindowTellsTheSecondStation()
    {
        Fixture f;
        assessments::frmCashCM cm(*f.app);
        cm.setIDNum(kCashPatient);
        cm.setPatient("CASTILLO");
        cm.setORNumber(kReceipt);
        cm.LoadList();
        QVERIFY(credit(*f.app, creditMemoList(f), {0}));
        cm.mshFlexCashCM->setRowCol(1, 1);
        emit cm.mshFlexCashCM->click();
        approveAs(f, "SUP01", "super");
        const int counter = count(f.db(), "SELECT CMAdvisenum FROM BILLING..tbAssessmentNum");
        cm.lblExit[1]->click();
        QCOMPARE(f.ui.texts(), QStringList{assessments::CreditedMeanwhileText({"LEFT HEART CATHETERIZATION"})});
        QCOMPARE(cm.mshFlexCashCM->TextMatrix(1, assessments::CMStatus), QStringLiteral("2"));
        QCOMPARE(count(f.db(), "SELECT CMAdvisenum FROM BILLING..tbAssessmentNum"), counter);
    }

    // Copies of the program crediting the same line at once: one memo, the others told.
    void stationsCreditingTheSameLine()
    {
        Fixture f;
        const QString key = f.db().scalar("SELECT LineID FROM STATION..tbKVAssessment WHERE AssessNum = 'KV997' "
                                          "AND ItemID = 'KV001'")
                                .toString();
        const int counter = count(f.db(), "SELECT CMAdvisenum FROM BILLING..tbAssessmentNum");
        QTemporaryDir told;
        QCOMPARE(runTogether({"--credit-child", f.dbPath(), key, told.path()}, 4, f.dir.filePath("go")), QString());
        QCOMPARE(outcomes(told.path()), (QStringList{"saved", "told", "told", "told"}));
        QCOMPARE(count(f.db(), "SELECT COUNT(*) FROM BILLING..tbCashCMAdvise WHERE AssessLineID = ?", {key}), 1);
        QCOMPARE(count(f.db(), "SELECT CMAdvisenum FROM BILLING..tbAssessmentNum"), counter + 1);
    }

    // Every revoke acts once on the row picked: the first takes back what the row posted (a
    // request charged at its send leaves the bill, a package's stock returns under the row's
    // numbers), keeps the request's own record with the revoke's reason beside it; the second
    // is told and writes nothing.
    void revokeActsOnce_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("written"); // bill, stock card, adjustment and log-book rows the revoke adds
        QTest::newRow("request charged at its send, chart's status tab") << "status tab" << 1;
        QTest::newRow("request to the department, communication file") << "communication file" << 0;
        QTest::newRow("processed request for charging, charging window") << "charging's requests for charging" << 0;
        QTest::newRow("charged stock line, charging and receivable lists") << "charge line" << 2;
        QTest::newRow("unused package items, receivable update") << "receivable's package items" << 4;
        QTest::newRow("pending assessment line") << "assessment line" << 0;
        QTest::newRow("pending transcription note") << "transcription" << 0;
    }
    void revokeActsOnce()
    {
        QFETCH(QString, road);
        QFETCH(int, written);
        Fixture f;
        const RevokeRoad r = revokeRoad(road);
        r.setUp(f);
        const int before = moneyRows(f.db());
        QCOMPARE(r.revoke(f), QString());
        QCOMPARE(moneyRows(f.db()) - before, written);
        r.check(f);
        const QString told = r.revoke(f);
        QVERIFY(!told.isEmpty());
        QCOMPARE(moneyRows(f.db()) - before, written);
        r.check(f);
    }

    // A line priced with more digits than centavos (a fractional quantity) is listed with every
    // digit it stored, and its revoke credits exactly that: nothing of it is left charged, and a
    // second revoke is told so.
    void revokeCreditsTheStoredAmount_data()
    {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("listed");
        QTest::newRow("half of 2.01") << "0.5" << "2.01" << "1.005";
        QTest::newRow("a third of 3") << "0.333" << "3" << "0.999";
        QTest::newRow("2.5 of 1,234,567.89") << "2.5" << "1234567.89" << "3086419.725";
        QTest::newRow("whole centavos") << "2" << "301.5" << "603.00";
    }
    void revokeCreditsTheStoredAmount()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, listed);
        Fixture f;
        charging_testing::prepareSave(f);
        charging::ChargeSlipEntry e = charging_testing::slipEntry("000110", "2874B");
        e.serverDate = f.now;
        const double amount = ui::fmt::val(quantity) * ui::fmt::val(price);
        e.lines.push_back(line(QStringLiteral("KV|KV001|LEFT HEART CATHETERIZATION|%1|%2|%3")
                                   .arg(quantity, price, ui::fmt::plain(amount))));
        const QString r = charging::SaveChargeSlip(*f.app, e, {});
        // The line as the charges list shows it.
        std::optional<charging::ListedCharge> shown;
        db::RowSet rs = f.db().call("STATION..List_All_KVCharges", {"000110", "2874B", QStringLiteral("KV")});
        while (rs.next())
            if (rs.text("RefNum") == r && rs.text("ItemID") == QLatin1String("KV001"))
                shown = charging::ListedCharge{rs.text("RevenueID"), rs.text("ItemID"),   rs.text("Description"),
                                               rs.text("Quantity"),  rs.text("Amount"),   r,
                                               rs.text("TransDate"), rs.text("LocationID")};
        QVERIFY(shown);
        QCOMPARE(shown->amount, listed);
        auto revoke = [&] {
            return charging::PostChargeRevoke(*f.app, *shown, {"000110", "2874B", "OPD"}, {"ADMIN", "", ""}, f.now,
                                              charging::ChargingRevokeRules());
        };
        QCOMPARE(revoke(), charging::PostResult::Revoked);
        const QString left = QStringLiteral("SELECT SUM(CASE WHEN DrCr = 'C' THEN -Amount ELSE Amount END) "
                                            "FROM BILLING..tbBillOPDailyOut WHERE Refnum = ? AND ItemID = 'KV001'");
        QCOMPARE(f.db().scalar(left, {r}).toDouble(), 0.0);
        QCOMPARE(revoke(), charging::PostResult::NothingLeft);
        QCOMPARE(f.db().scalar(left, {r}).toDouble(), 0.0);
    }

    // Copies of the program revoking the same charged request at once: one revoke, one credit.
    void stationsRevokingTheSameRequest()
    {
        Fixture f;
        const QString request = sendChargedXray(f);
        QTemporaryDir told;
        QCOMPARE(runTogether({"--revoke-child", f.dbPath(), request, told.path()}, 4, f.dir.filePath("go")), QString());
        QCOMPARE(outcomes(told.path()), (QStringList{"revoked", "told", "told", "told"}));
        QCOMPARE(rowsOf(f.db(), "SELECT DrCr, Amount FROM BILLING..tbBillDailyBill WHERE Refnum = ? ORDER BY LineID",
                        {request}),
                 (QStringList{"D|620", "C|620"}));
    }

    // The stock items posted with packages are those of the package rows the save posts, once
    // each: not those of a package entered again over its own row twice, nor of a package
    // another took the place of, nor of a package line left incomplete.
    void packageItemsFollowThePostedRows_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QStringList>("entered"); // the packages entered, in order
        QTest::addColumn<QString>("row");         // the package row as posted
        QTest::addColumn<QStringList>("posted");  // the items posted with it, sorted
        // Unused items by department and amount; an assessment's package items by department and item.
        QTest::newRow("receivable, package entered again over its row")
            << "receivable" << QStringList{"KCDES01", "KCDES01"} << "KC|KCDES01|DES PACKAGE|1|76680|76680"
            << QStringList{"KS|18500", "KS|58000"};
        QTest::newRow("receivable, package replaced by another")
            << "receivable" << QStringList{"KCDES01", "KCPTCA01"} << "KC|KCPTCA01|PTCA PACKAGE|1|2650|2650"
            << QStringList{"KM|700", "KS|1850"};
        QTest::newRow("cash assessment, package line without a price")
            << "cash" << QStringList{"KCPTCA01"} << "KC|KCPTCA01|PTCA PACKAGE|1||" << QStringList{};
        QTest::newRow("cash assessment, package entered again")
            << "cash" << QStringList{"KCPTCA01", "KCPTCA01"} << "KC|KCPTCA01|PTCA PACKAGE|1|2650|2650"
            << QStringList{"KM|MED001", "KS|SUP001"};
    }
    void packageItemsFollowThePostedRows()
    {
        QFETCH(QString, road);
        QFETCH(QStringList, entered);
        QFETCH(QString, row);
        QFETCH(QStringList, posted);
        Fixture f;
        charging_testing::prepareSave(f);
        db::Database &d = f.db();
        QStringList items;
        if (road == QLatin1String("receivable")) {
            receivables::ReceivableSlip s;
            s.hospNum = "000105";
            s.idNum = "2026-001205";
            s.room = "X401";
            s.userId = "ADMIN";
            s.serverDate = f.now;
            // The package row and an item the package picker brought.
            s.lines = {line(row), line("KS|SUP001|GUIDE WIRE|1|1850|1850|KVSUP", "KCPTCA01")};
            s.packageItems = packagesEntered(d, entered);
            const QString r = receivables::SaveReceivableSlip(*f.app, s);
            items = rowsOf(d, "SELECT RevenueID, Amount FROM STATION..tbKVPackageItemsUnused WHERE RefNum = ?", {r});
            for (QString &i : items)
                i = i.section('|', 0, 0) + '|' + QString::number(i.section('|', 1).toDouble());
        } else {
            assessments::AssessmentEntry e;
            e.hospNum = "000103";
            e.idNum = kCashPatient;
            e.patient = "CASTILLO, ERNESTO GOMEZ";
            e.userId = "ADMIN";
            e.employeeId = "ADMIN";
            e.serverDate = f.now;
            const QStringList c = row.split('|');
            e.lines = {{c[0], c[1], c[3], c[5], {}, {}, {}, {}, !c[5].isEmpty(), {}, {}},
                       {"KV", "KV001", "1", "18000", {}, {}, {}, {}, true, {}, {}}};
            e.packageItems = packagesEntered(d, entered);
            const QString number = assessments::SaveAssessment(*f.app, e);
            items = rowsOf(d, "SELECT RevenueID, ItemID FROM STATION..tbKVAssessmentPackageItems WHERE AssessNum = ?",
                           {number});
        }
        items.sort();
        QCOMPARE(items, posted);
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--credit-child"))
        return creditChild(args);
    if (args.value(1) == QLatin1String("--revoke-child"))
        return revokeChild(args);
    TestMoneyPaths test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_money_paths.moc"
