// The floating editor of every entry grid lies over the grid's current cell: after F3, Delete,
// Ignore (All) and a department change the next key acts on the cell the editor is drawn over.
// A row per window and step. After a message an editor key brought, shown as the program shows
// it, the window is active again and the keys typed next go into the editor on the current cell.

#include "assessments/EntryTestScripts.h"
#include "assessments/frmAssessmentClinical.h"
#include "chart/ChartTestSupport.h"
#include "charging/ChargingTestSupport.h"
#include "chart/requests/OrderBasket.h"
#include "chart/requests/RequestHooks.h"
#include "components/Calvento/clsPatientSearch.h"
#include "pharmacy/MedicineEntry.h"
#include "pharmacy/frmCSREntry.h"
#include "pharmacy/frmPHEntry.h"
#include "pharmacy/frmTranscription.h"
#include "receivables/ReceivableTestSupport.h"
#include "requests/RequestWindows.h"
#include "requests/frmRequest.h"
#include "support/EntryDriver.h"
#include "support/RealBoxes.h"
#include "shell/ReportRunner.h"
#include "support/SignIn.h"
#include "ui/EntryGrid.h"
#include "ui/report/ReportDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include <memory>

using namespace testing_support;

namespace {

const chart::ChartPatient kPatient{QStringLiteral("2026-001201"), QStringLiteral("000101"),
                                   QStringLiteral("AQUINO, BENIGNO")};

// One entry window open over its own test world: its grid and the world, kept alive together.
struct Opened {
    std::shared_ptr<void> keep;
    Fixture *f = nullptr;
    QWidget *window = nullptr;
    ui::EntryGrid *grid = nullptr;
    bool departments = true; // column 1 holds the department
    chart::frmFinal *chart = nullptr; // the free request's chart
};

template <class Driver> Opened opened(std::shared_ptr<Driver> d, bool departments = true)
{
    return {d, &d->f, d->w.get(), d->w->mshflexEntry, departments};
}

template <class Window> struct Medicine : MedicineEntry<Window> {
    Medicine() : MedicineEntry<Window>(QString()) {}
};

struct Clinical {
    Fixture f;
    std::unique_ptr<assessments::frmAssessmentClinical> w;
    Clinical()
    {
        loadEntryComponents(f);
        w = std::make_unique<assessments::frmAssessmentClinical>(*f.app);
        for (const char *code : {"LB", "XR", "US", "MD", "HS"})
            w->lvwDepartments->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromLatin1(code), QString()}));
        w->txtPno->setText(kPatient.txtPno);
        w->txtId->setText(kPatient.txtId);
        w->txtRoom->setText(QStringLiteral("P301"));
        w->show();
    }
};

struct FreeRequest {
    Fixture f;
    QPointer<chart::frmFinal> chart;
    std::unique_ptr<requests::frmRequest> w;
    FreeRequest()
    {
        requests::installRequestWindows(*f.app);
        loadEntryComponents(f);
        // Every examination confirmed is answered routine, without remarks.
        f.app->hooks().set(chart::hooks::AskRemarks, [](chart::frmFinal &, const chart::RemarksRequest &) {
            return std::optional<chart::RemarksAnswers>(chart::RemarksAnswers{"N", "", "", "0", "0", "0", false, false});
        });
        chart = chart_testing::openChart(f, kPatient.txtPno, kPatient.txtId);
        w = std::make_unique<requests::frmRequest>(*f.app, *chart);
        w->txtDept->setText(QStringLiteral("LB"));
        w->Department = QStringLiteral("LB");
        w->show();
    }
    ~FreeRequest()
    {
        w.reset();
        delete chart;
    }
};

// `toSave`: charging opened for its own patient's admission (000102, 2026-001202, room W101).
Opened open(const QString &window, bool toSave = false)
{
    if (window == QLatin1String("charging"))
        return opened(toSave ? std::make_shared<charging_testing::ChargeEntry>()
                             : std::make_shared<charging_testing::ChargeEntry>(kPatient.txtId, QStringLiteral("P301")));
    if (window == QLatin1String("receivable"))
        return opened(std::make_shared<receivables_testing::ReceivableEntry>());
    if (window == QLatin1String("cash assessment"))
        return opened(std::make_shared<assessment_testing::CashEntry>());
    if (window == QLatin1String("clinical assessment"))
        return opened(std::make_shared<Clinical>());
    if (window == QLatin1String("pharmacy")) {
        auto d = std::make_shared<Medicine<pharmacy::frmPHEntry>>();
        d->w = std::make_unique<pharmacy::frmPHEntry>(*d->f.app, kPatient);
        d->w->show();
        return opened(d, false);
    }
    if (window == QLatin1String("central supply")) {
        auto d = std::make_shared<Medicine<pharmacy::frmCSREntry>>();
        d->w = std::make_unique<pharmacy::frmCSREntry>(*d->f.app, kPatient);
        d->w->show();
        return opened(d, false);
    }
    if (window == QLatin1String("transcription")) {
        auto d = std::make_shared<Medicine<pharmacy::frmTranscription>>();
        chart::PatientHeader h;
        h.txtId = kPatient.txtId;
        h.txtPno = kPatient.txtPno;
        h.txtPatient = kPatient.txtPatient;
        h.txtRoom = QStringLiteral("P301");
        d->w = std::make_unique<pharmacy::frmTranscription>(*d->f.app, h);
        d->w->show();
        return opened(d, false);
    }
    auto d = std::make_shared<FreeRequest>();
    Opened o = opened(d, false);
    o.chart = d->chart;
    return o;
}

QAbstractButton *button(QWidget *window, const QString &caption)
{
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->text() == caption && b->isVisible())
            return b;
    return nullptr;
}

// Where the editor stands against the grid's current cell: "hidden", "on the current cell" or
// where it is instead.
QString editorPlace(ui::EntryGrid &g)
{
    if (!g.editorShown())
        return QStringLiteral("hidden");
    const QRect cell = g.visualRect(g.model()->index(g.Row() - g.FixedRows(), g.Col()));
    const QRect current(g.viewport()->mapTo(g.parentWidget(), cell.topLeft()), cell.size());
    const QPoint centre = g.editor()->geometry().center();
    if (cell.isValid() && current.contains(centre))
        return QStringLiteral("on the current cell");
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c) {
            const QRect other = g.visualRect(g.model()->index(r - g.FixedRows(), c));
            if (other.isValid() && QRect(g.viewport()->mapTo(g.parentWidget(), other.topLeft()), other.size()).contains(centre))
                return QStringLiteral("on %1,%2 while the current cell is %3,%4").arg(r).arg(c).arg(g.Row()).arg(g.Col());
        }
    return QStringLiteral("off the cells while the current cell is %1,%2").arg(g.Row()).arg(g.Col());
}

QString nameOf(const QObject *o) { return o ? o->objectName() : QStringLiteral("<none>"); }

// The table each window's save writes its lines to, with what a line holds of the typed row.
QString savedLines(const QString &window)
{
    if (window == QLatin1String("charging") || window == QLatin1String("receivable"))
        return QStringLiteral("Quantity, Amount FROM BILLING..tbBillDailyBill");
    if (window.endsWith(QLatin1String("assessment")))
        return QStringLiteral("Quantity, Amount FROM STATION..tbKVAssessment");
    if (window == QLatin1String("transcription"))
        return QStringLiteral("Quantity, Amount, Remarks FROM STATION..tbNurseTranscriptionNotes");
    return QStringLiteral("Quantity, Amount, Remarks FROM STATION..tbNurseCommunicationFile");
}

// The save of the window goes through, no slip printed: charging's components, approval and
// requesting doctor; a nurse's approval and no requesting doctor for the pharmacy's windows, the
// window's own admission read; the demo administrator's approval elsewhere. The earlier lines of
// the item go, so that only the save's own are read.
void readyToSave(const QString &window, Fixture &f, const QString &item)
{
    f.db().execute(QStringLiteral("UPDATE PATIENT_DATA..TBHOSPITALINFO SET IsPrintChargeSlip = 0"));
    f.app->IsPrintChargeSlip = false;
    if (window != QLatin1String("free request"))
        f.db().execute(QStringLiteral("DELETE FROM ") + savedLines(window).section(QStringLiteral(" FROM "), 1) +
                           QStringLiteral(" WHERE ItemID = ?"),
                       {item});
    if (window == QLatin1String("charging")) {
        charging_testing::prepareSave(f);
    } else if (window == QLatin1String("pharmacy") || window == QLatin1String("central supply") ||
               window == QLatin1String("transcription")) {
        f.app->PatientSearch->ValidateAdmission(kPatient.txtId);
        approveAs(f, QStringLiteral("NURSE1"), QStringLiteral("nurse"));
        f.ui.onDialog(QStringLiteral("frmRequestingDoctor"), [](QDialog &d) { d.reject(); });
    } else {
        approveAs(f, QString::fromLatin1(db::kDemoAdmin.id), QString::fromLatin1(db::kDemoAdmin.password));
    }
}

// What the save wrote of the item: each line's values "|"-joined, ";" between lines; the free
// request's order basket rows of the code.
QString stored(const Opened &o, const QString &window, const QString &item)
{
    QStringList lines;
    if (window == QLatin1String("free request")) {
        const ui::FlexGrid &basket = *o.chart->mshflexOrders;
        for (int r = basket.FixedRows(); r < basket.Rows(); ++r)
            if (basket.TextMatrix(r, chart::basket::Code).trimmed() == item)
                lines << basket.TextMatrix(r, chart::basket::Qty) + QLatin1Char('|') +
                             basket.TextMatrix(r, chart::basket::Amount);
    } else {
        db::RowSet rs = o.f->db().query(QStringLiteral("SELECT ") + savedLines(window) + QStringLiteral(" WHERE ItemID = ?"),
                                        {item});
        while (rs.next()) {
            QStringList values;
            for (int i = 0; i < rs.columns().size(); ++i)
                values << rs.value(i).toString();
            lines << values.join(QLatin1Char('|'));
        }
    }
    return lines.isEmpty() ? QStringLiteral("<none>") : lines.join(QLatin1Char(';'));
}

// What the window's list of entered lines shows of the item after the save: the quantity and
// the amount (the assessments' amount within the description) of each row holding it.
QString listed(const Opened &o, const QString &item)
{
    auto *list = o.window->findChild<ui::FlexGrid *>(QStringLiteral("mshflexList"));
    if (!list)
        return QString();
    QStringList rows;
    for (int r = list->FixedRows(); r < list->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->Cols(); ++c)
            cells << list->TextMatrix(r, c).trimmed();
        if (cells.contains(item))
            rows << cells.value(4) + QLatin1Char('|') + cells.value(5);
    }
    return rows.join(QLatin1Char(';'));
}

// What the charge slip of the item's bill line prints: the item's quantity and amount, and the
// slip's total; empty for a window without a slip.
QString printed(const Opened &o, const QString &window, const QString &item)
{
    if (window != QLatin1String("charging") && window != QLatin1String("receivable"))
        return QString();
    const QString reference =
        o.f->db().scalar(QStringLiteral("SELECT Refnum FROM BILLING..tbBillDailyBill WHERE ItemID = ?"), {item}).toString();
    if (reference.isEmpty())
        return QString();
    shell::OpenReport(*o.f->app, shell::ReportPath(QStringLiteral("Charge_Slip_BlankForm.RPT")), {reference});
    // One cell a line: the item's code, description, quantity and amount; the total after its label.
    const QStringList lines = o.f->app->CurrentReport->render(o.f->db(), o.f->now).toPlainText().split(QLatin1Char('\n'));
    const qsizetype at = lines.indexOf(item);
    qsizetype total = 0;
    while (total < lines.size() && !lines[total].startsWith(QLatin1String("TOTAL:")))
        ++total;
    if (at < 0 || at + 3 >= lines.size() || total + 1 >= lines.size())
        return QStringLiteral("<not printed>");
    return lines[at + 2] + QLatin1Char('|') + lines[at + 3] + QLatin1Char('|') + lines[total + 1];
}

// Writes the rows into the grid from row 1, numbered, "|"-separated cells from column 1.
void writeRows(ui::EntryGrid &g, const QStringList &rows)
{
    g.setRows(int(rows.size()) + 1);
    for (int r = 1; r <= rows.size(); ++r) {
        g.setTextMatrix(r, 0, QString::number(r));
        const QStringList cells = rows[r - 1].split(QLatin1Char('|'));
        for (int c = 0; c < cells.size(); ++c)
            g.setTextMatrix(r, c + 1, cells[c]);
    }
    g.RowCounter = int(rows.size());
}

// The window shown in front with the keyboard, its editor put on the cell as a click does.
void activeOnCell(const Opened &o, int row, int col)
{
    // A window another one opened (the chart) may take the activation after it was asked for.
    for (int tries = 0; tries < 50 && QApplication::activeWindow() != o.window; ++tries) {
        o.window->raise();
        o.window->activateWindow();
        QTest::qWait(10);
    }
    QCOMPARE(QApplication::activeWindow(), o.window);
    o.grid->setRowCol(row, 0);
    o.grid->setRowCol(row, col);
    QCOMPARE(nameOf(QApplication::focusWidget()), o.grid->editor()->objectName());
}

// Keys typed into the control with the focus; "paste:" text goes in by the clipboard and Ctrl+V.
void keyIn(const QString &keys)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    if (keys.startsWith(QLatin1String("paste:"))) {
        QGuiApplication::clipboard()->setText(keys.mid(6));
        // Ctrl+V as the keyboard sends it: its text is the control character, no letter.
        const QString ctrlV(QChar(0x16));
        QTest::sendKeyEvent(QTest::Press, focus, Qt::Key_V, ctrlV, Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::Release, focus, Qt::Key_V, ctrlV, Qt::ControlModifier);
        return;
    }
    QTest::keyClicks(focus, keys);
}

// Keys as the window system delivers them: to the window that has the keyboard, then to its
// control with the focus.
void typeIntoScreen(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
}
void enterIntoScreen() { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return); }

// The window named, opened to save (see open); "consigned items" and "included items":
// charging's panel of a consigned or an equipment package row, its grid the one typed into.
Opened openOrPanel(const QString &window)
{
    const bool consigned = window == QLatin1String("consigned items");
    if (!consigned && window != QLatin1String("included items"))
        return open(window, true);
    Opened o = open(QStringLiteral("charging"), true);
    auto &charge = static_cast<charging::frmCharge &>(*o.window);
    writeRows(*o.grid, {consigned ? QStringLiteral("KC|KV012|CONSIGNED DRUG-ELUTING STENT PACKAGE|1|65000|65000")
                                  : QStringLiteral("KE|KE001|IABP CONSOLE USE PACKAGE|1|12000|12000")});
    o.grid->setRowCol(1, 1);
    if (consigned)
        charge.LoadConsignedItems();
    else
        charge.LoadEquipmentItems();
    o.grid = consigned ? charge.mshConsignedItems : charge.mshEquipment;
    return o;
}

} // namespace

class TestEntryEditor : public QObject {
    Q_OBJECT
private slots:
    void editorStaysOnTheCurrentCell_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("current"); // the grid's current cell after the step, "row,col" ("last": its last row)
        const char *everyWindow[] = {"charging",  "receivable",     "cash assessment", "clinical assessment",
                                     "pharmacy",  "central supply", "transcription",   "free request"};
        // F3 takes the row out and the editor on to column 1 of the last row; in the supply and
        // medicine windows it is their Delete, which hides the editor.
        for (const char *w : everyWindow) {
            const bool isDelete = QByteArray(w) == "pharmacy" || QByteArray(w) == "central supply";
            QTest::addRow("%s: F3", w) << w << "F3" << (isDelete ? "" : "last,1");
        }
        for (const char *w : everyWindow) {
            QTest::addRow("%s: Delete", w) << w << "Delete" << "";
            QTest::addRow("%s: Delete of the last row", w) << w << "Delete last" << "";
        }
        QTest::newRow("charging: Ignore All") << "charging" << "&Ignore All" << "1,1";
        QTest::newRow("cash assessment: Ignore") << "cash assessment" << "&Ignore" << "1,1";
        QTest::newRow("clinical assessment: Ignore") << "clinical assessment" << "&Ignore" << "1,1";
        for (const char *w : {"charging", "receivable", "cash assessment"}) {
            QTest::addRow("%s: department changed", w) << w << "department Yes" << "";
            QTest::addRow("%s: department change declined", w) << w << "department No" << "";
        }
    }
    void editorStaysOnTheCurrentCell()
    {
        QFETCH(QString, window);
        QFETCH(QString, step);
        QFETCH(QString, current);
        Opened o = open(window);
        ui::EntryGrid &g = *o.grid;
        // Three rows of items, the editor on the last column it opens on of row 3.
        const QString item = o.departments ? QStringLiteral("KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000")
                                           : QStringLiteral("L020|SERIAL CARDIAC ENZYMES|1|100");
        g.setRows(4);
        for (int r = 1; r <= 3; ++r) {
            g.setTextMatrix(r, 0, QString::number(r));
            const QStringList cells = item.split(QLatin1Char('|'));
            for (int c = 0; c < cells.size(); ++c)
                g.setTextMatrix(r, c + 1, cells[c]);
        }
        g.RowCounter = 3;
        g.setRowCol(3, 0);
        g.setRowCol(3, o.departments ? 4 : 3);
        o.f->ui.clear();

        if (step == QLatin1String("F3")) {
            QTest::keyClick(g.editor()->isVisible() ? static_cast<QWidget *>(g.editor()) : o.window, Qt::Key_F3);
        } else if (step.startsWith(QLatin1String("department"))) {
            g.setRowCol(3, 0);
            g.setRowCol(3, 1);
            o.f->ui.answer(step.endsWith(QLatin1String("Yes")) ? ui::Answer::Yes : ui::Answer::No);
            g.editor()->setText(QStringLiteral("HS"));
            QTest::keyClick(g.editor(), Qt::Key_Return);
        } else {
            // The last row: no empty row below the editor's (as after rows a package brought).
            if (step == QLatin1String("Delete last"))
                while (g.Rows() - 1 > g.Row())
                    g.RemoveItem(g.Rows() - 1);
            o.f->ui.answer(ui::Answer::Yes);
            QAbstractButton *b = button(o.window, step.startsWith(QLatin1String("Delete")) ? QStringLiteral("&Delete") : step);
            QVERIFY(b);
            b->click();
        }
        QCOMPARE(editorPlace(g), g.editorShown() ? QStringLiteral("on the current cell") : QStringLiteral("hidden"));
        if (!current.isEmpty()) {
            QCOMPARE(QStringLiteral("%1,%2").arg(g.Row()).arg(g.Col()),
                     QString(current).replace("last", QString::number(g.Rows() - 1)));
            QVERIFY(g.editorShown());
        }
    }

    // A message an editor key brought is shown as the program shows it: a real box of the Ui
    // service, which owns the main window, answered with Enter. Then the entry window is active
    // again, its editor on the current cell with the focus, what the step left there all
    // selected: the keys typed next replace it, and Enter takes exactly them.
    void keysGoOnAfterAMessage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("stat");         // the stat question is asked
        QTest::addColumn<QStringList>("rows");  // from row 1; the last one is typed into; a code alone is typed
        QTest::addColumn<int>("col");           // the column typed into
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cell");      // the editor's cell afterwards
        QTest::addColumn<QString>("shows");     // the editor's text afterwards
        QTest::addColumn<QString>("retyped");   // typed next, then Enter ("" : one key, no Enter)
        QTest::addColumn<QString>("after");     // then the cell's text and the row's amount
        const QStringList ecg{"HS|HS001|ECG, 12 LEADS|1|350|350||||350"};
        const QStringList fee{"MD|1004|NAVARRO ,ELENA|1|7000|7000||||7000"};
        const QStringList clopidogrel{"MED004|CLOPIDOGREL 75 MG TABLET|PRN|1|45|PRN/REPLACEMENT|0|45|N"};
        const QString zero = QStringLiteral("Quantity should be greater than zero(0)!");
        const QString Zero = QStringLiteral("Quantity should be greater than Zero(0)!");
        const QString notListed =
            QStringLiteral("Department code does not exist! Please refer to the list of department codes.");
        QTest::newRow("clinical assessment: laboratory quantity above its limit")
            << "clinical assessment" << false << QStringList{"LB|L030|HBA1C|1|1000|1000"} << 4 << "2"
            << "Quantity should be > 0 and <= 1!" << "1,4" << "1" << "1" << "1|1000";
        QTest::newRow("clinical assessment: quantity 0")
            << "clinical assessment" << false << QStringList{"XR|X030|CHEST AP|1|620|620"} << 4 << "0" << Zero << "1,4"
            << "1" << "7" << "7|4340";
        QTest::newRow("clinical assessment: stat question")
            << "clinical assessment" << true << QStringList{"HS|HS001|ECG|1|100|100"} << 4 << "3"
            << "Is it Stat/Holiday?" << "2,1" << "" << "" << "";
        QTest::newRow("charging: package beside a regular item")
            << "charging" << false << QStringList{"HS|HS001|ECG, 12 LEADS|1|350|350", "KV|||||"} << 2 << "KV008"
            << "There are existing items on the grid. Please don't mix package with regular items." << "2,2"
            << "KV008" << "" << "";
        QTest::newRow("charging: quantity 0")
            << "charging" << false << ecg << 4 << "0" << zero << "1,4" << "0" << "2" << "2|700";
        QTest::newRow("charging: doctor's fee 0") << "charging" << false << fee << 5 << "0"
                                                  << "Unit price should be greater than Zero(0)!" << "1,5" << "0"
                                                  << "7500" << "7500|7500";
        QTest::newRow("consigned items: quantity 0")
            << "consigned items" << false << QStringList{"KM|MED003|IOHEXOL 350|1|2450|2450|KVMED"} << 4 << "0"
            << zero << "1,4" << "0" << "3" << "3|7350";
        QTest::newRow("included items: quantity 0")
            << "included items" << false << QStringList{"NS|SUP007|STERILE GLOVES SIZE 7.5, PAIR|1|320|320|CS01"} << 4
            << "0" << zero << "1,4" << "0" << "2" << "2|640";
        QTest::newRow("receivable: quantity 0")
            << "receivable" << false << ecg << 4 << "0" << zero << "1,4" << "0" << "3" << "3|1050";
        QTest::newRow("receivable: department not listed") << "receivable" << false << QStringList{"|||||"} << 1
                                                           << "ZZ" << notListed << "1,1" << "ZZ" << "HS" << "HS|";
        QTest::newRow("cash assessment: quantity 0")
            << "cash assessment" << false << ecg << 4 << "0" << Zero << "1,4" << "1" << "2" << "2|700";
        QTest::newRow("cash assessment: department not listed") << "cash assessment" << false << QStringList{"|||||"}
                                                                << 1 << "ZZ" << notListed << "1,1" << "ZZ" << "HS"
                                                                << "HS|";
        QTest::newRow("pharmacy: quantity 0")
            << "pharmacy" << false << clopidogrel << 4 << "0" << zero << "1,4" << "1" << "3" << "3|135";
        QTest::newRow("pharmacy: STAT other than Y or N")
            << "pharmacy" << false << clopidogrel << 9 << "X"
            << "Invalid entry! Please enter <Y> STAT and <N> Non STAT." << "1,9" << "X" << "Y" << "Y|45";
        QTest::newRow("central supply: quantity 0")
            << "central supply" << false << QStringList{"40101|DISPOSABLE SYRINGE 10 ML, LUER LOCK||1|18||18|N"} << 4
            << "0" << zero << "1,4" << "1" << "4" << "4|72";
        QTest::newRow("transcription: quantity 0")
            << "transcription" << false << QStringList{clopidogrel[0].section('|', 0, 7)} << 4 << "0"
            << "Quantity should be greater than zero!" << "1,4" << "0" << "3" << "3|135";
        QTest::newRow("free request: quantity 0")
            << "free request" << false << QStringList{"L020"} << 3 << "0" << "Quantity should be > 0 and <=  4!"
            << "1,3" << "1" << "2" << "2|280";
    }
    void keysGoOnAfterAMessage()
    {
        QFETCH(QString, window);
        QFETCH(bool, stat);
        QFETCH(QStringList, rows);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, cell);
        QFETCH(QString, shows);
        QFETCH(QString, retyped);
        QFETCH(QString, after);
        QMainWindow main;
        main.setObjectName(QStringLiteral("mainWindow"));
        main.resize(640, 480);
        main.show();
        Opened o = openOrPanel(window);
        ui::EntryGrid &g = *o.grid;
        o.f->app->IsStat = stat;
        const RealBoxes boxes(o.f->ui, &main);
        const int row = int(rows.size());
        if (rows.last().contains(QLatin1Char('|'))) {
            writeRows(g, rows);
            activeOnCell(o, row, col);
        } else {
            // The code typed and confirmed, then the editor put on the column.
            activeOnCell(o, row, 1);
            typeIntoScreen(rows.last());
            enterIntoScreen();
            g.setRowCol(row, col);
        }
        o.f->ui.clear();

        typeIntoScreen(typed);
        QCOMPARE(g.editor()->text(), typed);
        enterIntoScreen();
        QCOMPARE(o.f->ui.texts(), QStringList{message});
        QTRY_COMPARE(nameOf(QApplication::activeWindow()), nameOf(o.window));
        QCOMPARE(nameOf(QApplication::focusWidget()), g.editor()->objectName());
        QCOMPARE(QStringLiteral("%1,%2").arg(g.Row()).arg(g.Col()), cell);
        QCOMPARE(editorPlace(g), QStringLiteral("on the current cell"));
        QCOMPARE(g.editor()->text(), shows);
        QCOMPARE(g.editor()->selectedText(), shows);
        // The next keys land in the cell and replace what the step left there.
        if (retyped.isEmpty()) {
            typeIntoScreen(QStringLiteral("1"));
            QCOMPARE(g.editor()->text(), QStringLiteral("1"));
            return;
        }
        typeIntoScreen(retyped);
        QCOMPARE(g.editor()->text(), retyped);
        enterIntoScreen();
        const int r = cell.section(',', 0, 0).toInt();
        const int amountCol = o.departments ? 6 : window == QLatin1String("free request") ? 4 : 5;
        QCOMPARE(g.TextMatrix(r, cell.section(',', 1).toInt()) + QLatin1Char('|') + g.TextMatrix(r, amountCol), after);
    }

    // A value typed or pasted into the editor and left there when Save is clicked goes through
    // the Enter step of its cell first: refused, the message names why, nothing is saved and the
    // editor holds the value, all selected; taken, it is saved, listed and printed as typed.
    void valueLeftInTheEditorIsSavedOrRefused_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("row");     // row 1, "|"-separated from column 1; or the code typed
        QTest::addColumn<int>("col");         // the column typed into
        QTest::addColumn<QString>("keys");    // typed, or "paste:" text pasted
        QTest::addColumn<QString>("message"); // the refusal, or ""
        QTest::addColumn<QString>("left");    // what the refusing step left in the editor
        QTest::addColumn<QString>("stored");  // what the save wrote of the item
        QTest::addColumn<QString>("listed");  // what the window lists of it
        QTest::addColumn<QString>("printed"); // the slip's line of the item and its total
        const QString fee = QStringLiteral("MD|1004|NAVARRO ,ELENA|1|7000|7000||||7000");
        const QString service = QStringLiteral("KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000||||18000");
        const QString ecg = QStringLiteral("HS|HS001|ECG|1|350|350||||350");
        const QString chest = QStringLiteral("XR|X030|CHEST AP, BEDSIDE|1|620|620");
        const QString clopidogrel = QStringLiteral("MED004|CLOPIDOGREL 75 MG TABLET|PRN|1|45|PRN/REPLACEMENT|0|45|N");
        const QString transcribed = clopidogrel.section(QLatin1Char('|'), 0, 7);
        const QString syringe = QStringLiteral("40101|DISPOSABLE SYRINGE 10 ML, LUER LOCK||1|18||18|N");
        const QString zero = QStringLiteral("Quantity should be greater than zero(0)!");
        const QString Zero = QStringLiteral("Quantity should be greater than Zero(0)!");
        auto refused = [](const char *name, const char *window, const QString &row, int col, const char *keys,
                          const QString &message, const char *left) {
            QTest::newRow(name) << window << row << col << keys << message << left << "<none>" << "" << "";
        };
        auto saved = [](const char *name, const char *window, const QString &row, int col, const char *keys,
                        const char *stored, const char *listed = "", const char *printed = "") {
            QTest::newRow(name) << window << row << col << keys << "" << "" << stored << listed << printed;
        };
        refused("charging: doctor's fee, -500 pasted", "charging", fee, 5, "paste:-500",
                "Unit price should be greater than Zero(0)!", "-500");
        saved("charging: doctor's fee, 8000 typed", "charging", fee, 5, "8000", "1|8000", "1|8000.00", "1|8,000.00|8,000.00");
        refused("charging: quantity 0", "charging", service, 4, "0", zero, "0");
        saved("charging: quantity 2", "charging", service, 4, "2", "2|36000", "2|36000.00", "2|36,000.00|36,000.00");
        refused("receivable: quantity 0", "receivable", ecg, 4, "0", zero, "0");
        saved("receivable: quantity 3", "receivable", ecg, 4, "3", "3|1050", "3|1050.00", "3|1,050.00|1,050.00");
        // The assessments and the requests put the row's quantity back in the editor.
        refused("cash assessment: quantity 0", "cash assessment", ecg, 4, "0", Zero, "1");
        saved("cash assessment: quantity 2", "cash assessment", ecg, 4, "2", "2|700", "2|ECG, 12 LEADS (700.00)");
        refused("clinical assessment: quantity 0", "clinical assessment", chest, 4, "0", Zero, "1");
        saved("clinical assessment: quantity 2", "clinical assessment", chest, 4, "2", "2|1240",
              "2|CHEST AP, BEDSIDE (1240.00)");
        refused("pharmacy: quantity 0", "pharmacy", clopidogrel, 4, "0", zero, "1");
        saved("pharmacy: quantity 3", "pharmacy", clopidogrel, 4, "3", "3|135|PRN/REPLACEMENT");
        saved("pharmacy: remarks", "pharmacy", clopidogrel, 6, "AFTER MEALS", "1|45|AFTER MEALS");
        refused("central supply: quantity 0", "central supply", syringe, 4, "0", zero, "1");
        saved("central supply: quantity 4", "central supply", syringe, 4, "4", "4|72|");
        refused("transcription: quantity 0", "transcription", transcribed, 4, "0",
                QStringLiteral("Quantity should be greater than zero!"), "0");
        saved("transcription: quantity 3", "transcription", transcribed, 4, "3", "3|135|PRN/REPLACEMENT");
        refused("free request: quantity 0", "free request", QStringLiteral("L020"), 3, "0",
                QStringLiteral("Quantity should be > 0 and <=  4!"), "1");
        saved("free request: quantity 2", "free request", QStringLiteral("L020"), 3, "2", "2|280");
    }
    void valueLeftInTheEditorIsSavedOrRefused()
    {
        QFETCH(QString, window);
        QFETCH(QString, row);
        QFETCH(int, col);
        QFETCH(QString, keys);
        QFETCH(QString, message);
        QFETCH(QString, left);
        QFETCH(QString, stored);
        QFETCH(QString, listed);
        QFETCH(QString, printed);
        Opened o = open(window, true);
        o.f->app->IsStat = false;
        ui::EntryGrid &g = *o.grid;
        const bool typedCode = !row.contains(QLatin1Char('|'));
        const int codeCol = o.departments ? 1 : 0;
        const QString item = typedCode ? row : row.section(QLatin1Char('|'), codeCol, codeCol);
        readyToSave(window, *o.f, item);
        if (!typedCode)
            writeRows(g, {row});
        activeOnCell(o, 1, typedCode ? 1 : col);
        if (typedCode) {
            keyIn(row);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            g.setRowCol(1, col);
        }
        o.f->ui.clear();
        keyIn(keys);
        const QString typed = keys.section(QLatin1Char(':'), -1);
        QCOMPARE(g.editor()->text(), typed);

        QAbstractButton *save = button(o.window, window == QLatin1String("free request") ? QStringLiteral("&Accept")
                                                                                   : QStringLiteral("&Save"));
        QVERIFY(save);
        save->setEnabled(true);
        QTest::mouseClick(save, Qt::LeftButton);
        if (!message.isEmpty()) {
            // The save stopped at the refusal; the editor is back on the cell, what the step left
            // in it all selected.
            QCOMPARE(o.f->ui.texts(), QStringList{message});
            QVERIFY(o.window->isVisible());
            QCOMPARE(QStringLiteral("%1,%2").arg(g.Row()).arg(g.Col()), QStringLiteral("1,%1").arg(col));
            QCOMPARE(editorPlace(g), QStringLiteral("on the current cell"));
            QCOMPARE(g.editor()->text(), left);
            QCOMPARE(g.editor()->selectedText(), left);
        }
        QCOMPARE(::stored(o, window, item), stored);
        QCOMPARE(::listed(o, item), listed);
        QCOMPARE(::printed(o, window, item), printed);
    }

    // Whatever else leaves the editor with a value in it runs the value through Enter's step
    // first: a click on another cell, on a list or on a button, Tab, a shortcut, the grid
    // scrolled, the window or panel closed. A refusal names why and the leaving stops, the value
    // all selected in the editor; a value taken is in its row and the leaving goes on.
    void leavingTheEditorRunsItsStep_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("rows"); // from row 1; the last one is typed into
        QTest::addColumn<int>("col");          // the column typed into
        QTest::addColumn<QString>("keys");     // typed, or "paste:" text pasted
        QTest::addColumn<QString>("leave");    // how the editor is left
        QTest::addColumn<QString>("message");  // the refusal, or ""
        QTest::addColumn<QString>("cell");     // the typed cell afterwards, and the row's amount
        const QStringList fee{"KV|KV001|LEFT HEART CATHETERIZATION|1|18000|18000||||18000",
                              "MD|1004|NAVARRO ,ELENA|1|7000|7000||||7000"};
        const QStringList ecg{"HS|HS001|ECG|1|350|350||||350"};
        const QStringList chest{"XR|X030|CHEST AP, BEDSIDE|1|620|620"};
        const QStringList clopidogrel{"MED004|CLOPIDOGREL 75 MG TABLET|PRN|1|45|PRN/REPLACEMENT|0|45|N"};
        const QStringList stent{"KM|MED003|IOHEXOL 350|1|2450|2450|KVMED"};
        const QString negative = QStringLiteral("Unit price should be greater than Zero(0)!");
        const QString zero = QStringLiteral("Quantity should be greater than zero(0)!");
        const QString Zero = QStringLiteral("Quantity should be greater than Zero(0)!");
        auto row = [](const char *name, const char *window, const QStringList &rows, int col, const char *keys,
                      const char *leave, const QString &message, const char *cell) {
            QTest::newRow(name) << window << rows << col << keys << leave << message << cell;
        };
        row("charging: another cell, refused", "charging", fee, 5, "paste:-500", "cell 1,4", negative, "7000|7000");
        row("charging: another cell, taken", "charging", fee, 5, "8000", "cell 1,4", "", "8000|8000");
        row("charging: the department list, refused", "charging", fee, 5, "paste:-500", "list lvwDepartments", negative,
            "7000|7000");
        row("charging: the department list, taken", "charging", fee, 5, "8000", "list lvwDepartments", "", "8000|8000");
        row("charging: the rate option, refused", "charging", fee, 5, "paste:-500", "button Over Time", negative,
            "7000|7000");
        row("charging: Alt+S, refused", "charging", fee, 5, "paste:-500", "shortcut Alt+S", negative, "7000|7000");
        row("charging: the window closed, refused", "charging", fee, 5, "paste:-500", "close", negative, "7000|7000");
        row("charging: the window closed, taken", "charging", fee, 5, "8000", "close", "", "8000|8000");
        row("charging: the grid scrolled, refused", "charging", fee, 5, "paste:-500", "wheel", negative, "7000|7000");
        row("charging: Tab, taken", "charging", fee, 5, "8000", "tab", "", "8000|8000");
        row("consigned items: the panel's OK, refused", "consigned items", stent, 4, "0", "button OK", zero, "1|2450");
        row("consigned items: the panel's OK, taken", "consigned items", stent, 4, "3", "button OK", "", "3|7350");
        row("consigned items: the charging grid, taken", "consigned items", stent, 4, "3", "grid mshflexEntry", "",
            "3|7350");
        const QStringList gloves{"NS|SUP007|STERILE GLOVES SIZE 7.5, PAIR|1|320|320|CS01"};
        row("included items: the panel's OK, refused", "included items", gloves, 4, "0", "button OK", zero, "1|320");
        row("included items: Save, refused", "included items", gloves, 4, "0", "button &Save", zero, "1|320");
        row("receivable: the department list, refused", "receivable", ecg, 4, "0", "list lvwDepartments", zero, "1|350");
        row("receivable: the department list, taken", "receivable", ecg, 4, "3", "list lvwDepartments", "", "3|1050");
        row("receivable: Refresh, refused", "receivable", ecg, 4, "0", "button &Refresh", zero, "1|350");
        row("cash assessment: Exit, refused", "cash assessment", ecg, 4, "0", "button E&xit", Zero, "1|350");
        row("cash assessment: the department list, taken", "cash assessment", ecg, 4, "2", "list lvwDepartments", "",
            "2|700");
        row("clinical assessment: Exit, refused", "clinical assessment", chest, 4, "0", "button E&xit", Zero, "1|620");
        row("clinical assessment: Exit, taken", "clinical assessment", chest, 4, "2", "button E&xit", "", "2|1240");
        row("pharmacy: Close, refused", "pharmacy", clopidogrel, 4, "0", "button &Close", zero, "1|45");
        row("pharmacy: Close, taken", "pharmacy", clopidogrel, 4, "3", "button &Close", "", "3|135");
        row("transcription: the window closed, refused", "transcription", {clopidogrel[0].section('|', 0, 7)}, 4, "0",
            "close", QStringLiteral("Quantity should be greater than zero!"), "1|45");
        const QStringList enzymes{"L020|SERIAL CARDIAC ENZYMES|1|140|CHE|N|"};
        row("free request: Exit, refused", "free request", enzymes, 3, "0", "button &Exit",
            QStringLiteral("Quantity should be > 0 and <=  4!"), "1|140");
        row("free request: the close box, refused", "free request", enzymes, 3, "0", "close",
            QStringLiteral("Quantity should be > 0 and <=  4!"), "1|140");
        // The keys with which a window moves the editor to another cell.
        row("charging: Up, refused", "charging", fee, 5, "paste:-500", "key Up", negative, "7000|7000");
        row("charging: Up, taken", "charging", fee, 5, "8000", "key Up", "", "8000|8000");
        row("consigned items: Down, refused", "consigned items", stent, 4, "0", "key Down", zero, "1|2450");
        row("receivable: End, refused", "receivable", ecg, 4, "0", "key End", zero, "1|350");
        row("receivable: Home, taken", "receivable", ecg, 4, "3", "key Home", "", "3|1050");
        row("cash assessment: Down, refused", "cash assessment", ecg, 4, "0", "key Down", Zero, "1|350");
        row("clinical assessment: Up, taken", "clinical assessment", chest, 4, "2", "key Up", "", "2|1240");
        row("pharmacy: Home, refused", "pharmacy", clopidogrel, 4, "0", "key Home", zero, "1|45");
        row("pharmacy: Down, taken", "pharmacy", clopidogrel, 4, "3", "key Down", "", "3|135");
        row("transcription: Up, refused", "transcription", {clopidogrel[0].section('|', 0, 7)}, 4, "0", "key Up",
            QStringLiteral("Quantity should be greater than zero!"), "1|45");
        row("free request: End, refused", "free request", enzymes, 3, "0", "key End",
            QStringLiteral("Quantity should be > 0 and <=  4!"), "1|140");
    }
    void leavingTheEditorRunsItsStep()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, rows);
        QFETCH(int, col);
        QFETCH(QString, keys);
        QFETCH(QString, leave);
        QFETCH(QString, message);
        QFETCH(QString, cell);
        const bool panel = window.endsWith(QLatin1String(" items"));
        Opened o = openOrPanel(window);
        o.f->app->IsStat = false;
        ui::EntryGrid &g = *o.grid;
        writeRows(g, rows);
        const int row = int(rows.size());
        activeOnCell(o, row, col);
        keyIn(keys);
        const QString typed = keys.section(QLatin1Char(':'), -1);
        QCOMPARE(g.editor()->text(), typed);
        o.f->ui.clear();

        QWidget *target = nullptr;
        const QString what = leave.section(QLatin1Char(' '), 1);
        if (leave.startsWith(QLatin1String("cell "))) {
            const QRect r = g.visualRect(g.model()->index(what.section(',', 0, 0).toInt() - g.FixedRows(),
                                                          what.section(',', 1).toInt()));
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
        } else if (leave.startsWith(QLatin1String("list ")) || leave.startsWith(QLatin1String("grid "))) {
            target = o.window->findChild<QWidget *>(what);
            QVERIFY(target);
            auto *view = qobject_cast<QAbstractItemView *>(target);
            QTest::mouseClick(view ? view->viewport() : target, Qt::LeftButton, {}, QPoint(20, 30));
        } else if (leave.startsWith(QLatin1String("button "))) {
            target = button(o.window, what);
            QVERIFY(target);
            QTest::mouseClick(target, Qt::LeftButton);
        } else if (leave == QLatin1String("shortcut Alt+S")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        } else if (leave.startsWith(QLatin1String("key "))) {
            const QMap<QString, Qt::Key> moves{
                {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End}};
            QTest::keyClick(QApplication::focusWidget(), moves.value(what));
        } else if (leave == QLatin1String("close")) {
            o.window->close();
        } else if (leave == QLatin1String("wheel")) {
            QWheelEvent wheel(QPointF(20, 20), g.viewport()->mapToGlobal(QPointF(20, 20)), {}, QPoint(0, -120),
                              Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(g.viewport(), &wheel);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }

        // The typed cell and the row's amount.
        const int amountCol = o.departments ? 6 : window == QLatin1String("free request") ? 4 : 5;
        QCOMPARE(g.TextMatrix(row, col) + QLatin1Char('|') + g.TextMatrix(row, amountCol), cell);
        if (!message.isEmpty()) {
            QCOMPARE(o.f->ui.texts(), QStringList{message});
            // The leaving stopped: the window and the editor are where they were, the value all
            // selected.
            QVERIFY(o.window->isVisible());
            QVERIFY(g.isVisible());
            QCOMPARE(QStringLiteral("%1,%2").arg(g.Row()).arg(g.Col()), QStringLiteral("%1,%2").arg(row).arg(col));
            QCOMPARE(editorPlace(g), QStringLiteral("on the current cell"));
            QCOMPARE(nameOf(QApplication::focusWidget()), g.editor()->objectName());
            QVERIFY(!g.editor()->text().isEmpty());
            QCOMPARE(g.editor()->selectedText(), g.editor()->text());
            return;
        }
        QCOMPARE(o.f->ui.texts(), QStringList());
        // The leaving went on.
        if (leave.startsWith(QLatin1String("cell ")))
            QCOMPARE(QStringLiteral("%1,%2").arg(g.Row()).arg(g.Col()), what);
        else if (leave == QLatin1String("key Down") && window == QLatin1String("pharmacy"))
            // The quantity's step ends on Save, as after Enter: the key goes no further.
            QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("cmdMedOption(0)"));
        else if (leave.startsWith(QLatin1String("key ")))
            QCOMPARE(nameOf(QApplication::focusWidget()), g.editor()->objectName());
        else if (leave == QLatin1String("close") || leave.startsWith(QLatin1String("button ")))
            QVERIFY(!(panel ? g.isVisible() : o.window->isVisible()));
        else if (target)
            QCOMPARE(QApplication::focusWidget(), target);
        else
            QVERIFY(QApplication::focusWidget() != g.editor());
    }
};

QTEST_MAIN(TestEntryEditor)
#include "tst_entry_editor.moc"
