// Every step that writes a row's quantity or unit price writes the amount that goes with it, so
// what the row shows is what its Save stores, lists and prints: a row per window and step, the
// keys typed as a user types them, the row saved with its Save button.

#include "assessments/EntryTestScripts.h"
#include "charging/ChargingTestSupport.h"
#include "components/Calvento/clsPatientSearch.h"
#include "pharmacy/MedicineEntry.h"
#include "pharmacy/frmCSREntry.h"
#include "pharmacy/frmPHEntry.h"
#include "pharmacy/frmTranscription.h"
#include "receivables/ReceivableTestSupport.h"
#include "shell/ReportRunner.h"
#include "support/Fixture.h"
#include "support/SignIn.h"
#include "ui/EntryGrid.h"
#include "ui/Formats.h"
#include "ui/report/ReportDocument.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <memory>

using namespace testing_support;

namespace {

// One entry window open over its own test world, ready to save: its grid, its Save button, and
// the item's stored rows, each "number: quantity|amount" under the number of its request, slip or
// assessment.
struct Opened {
    std::shared_ptr<void> keep;
    Fixture *f = nullptr;
    QWidget *window = nullptr;
    ui::EntryGrid *grid = nullptr;
    QPushButton *save = nullptr;
    std::function<QStringList(const QString &item)> stored;
};

QString number(const QVariant &v) { return ui::fmt::plain(v.toDouble()); }

// The rows of a query on Number, Quantity and Amount.
QStringList rowsOf(db::RowSet rs)
{
    QStringList rows;
    while (rs.next())
        rows << rs.text(QStringLiteral("Number")) + QStringLiteral(": ") + number(rs.value(QStringLiteral("Quantity"))) +
                    QLatin1Char('|') + number(rs.value(QStringLiteral("Amount")));
    return rows;
}

// The pending requests the pharmacy or central supply window sent for the item.
QStringList requested(Fixture &f, const QString &idNum, const QString &department, const QString &item)
{
    return rowsOf(f.db().query(QStringLiteral("SELECT RequestNum AS Number, Quantity, Amount FROM "
                                              "STATION..tbNurseCommunicationFile WHERE IDNum = ? AND RevenueID = ? AND "
                                              "ItemID = ? AND RecordStatus = ''"),
                               {idNum, department, item}));
}

// The lines the charging and receivable windows list for the item (a package adjustment by its
// department), by slip.
QStringList listed(Fixture &f, const QString &hospNum, const QString &idNum, const QString &item)
{
    db::RowSet rs = f.db().call(QStringLiteral("STATION..List_All_KVCharges"), {hospNum, idNum, QStringLiteral("KV")});
    QStringList rows;
    while (rs.next())
        if (rs.text(QStringLiteral("ItemID")) == item ||
            (rs.text(QStringLiteral("ItemID")).trimmed().isEmpty() && rs.text(QStringLiteral("RevenueID")) == item))
            rows << rs.text(QStringLiteral("RefNum")) + QStringLiteral(": ") + number(rs.value(QStringLiteral("Quantity"))) +
                        QLatin1Char('|') + number(rs.value(QStringLiteral("Amount")));
    return rows;
}

// The assessment lines the cash or clinical window posted for the item.
QStringList assessed(Fixture &f, const QString &idNum, const QString &item)
{
    return rowsOf(f.db().query(QStringLiteral("SELECT AssessNum AS Number, Quantity, Amount FROM STATION..tbKVAssessment "
                                              "WHERE IDNum = ? AND ItemID = ?"),
                               {idNum, item}));
}

template <class Window> struct Medicine : MedicineEntry<Window> {
    explicit Medicine(const QString &settings) : MedicineEntry<Window>(settings) {}
};

// A request window of the chart's patient, its save approved by a nurse with no requesting doctor.
template <class Window> Opened openRequest(const QString &idNum, const QString &settings, const QString &department)
{
    auto d = std::make_shared<Medicine<Window>>(settings);
    Fixture &f = d->f;
    f.app->PatientType = QStringLiteral("I");
    f.app->PatientSearch->ValidateAdmission(idNum);
    approveAs(f, QStringLiteral("NURSE1"), QStringLiteral("nurse"));
    f.ui.onDialog(QStringLiteral("frmRequestingDoctor"), [](QDialog &dialog) { dialog.reject(); });
    d->w = std::make_unique<Window>(*f.app, chart::ChartPatient{idNum, QStringLiteral("000102"), QStringLiteral("PATIENT")});
    return {d, &f, d->w.get(), d->w->mshflexEntry, d->w->cmdMedOption[0],
            [&f, idNum, department](const QString &item) { return requested(f, idNum, department, item); }};
}

Opened openTranscription(const QString &settings)
{
    auto d = std::make_shared<Medicine<pharmacy::frmTranscription>>(settings);
    chart::PatientHeader h;
    h.txtId = QStringLiteral("2026-001201");
    h.txtPno = QStringLiteral("000101");
    h.txtPatient = QStringLiteral("AQUINO, JOSE");
    h.txtRoom = QStringLiteral("301-A");
    d->w = std::make_unique<pharmacy::frmTranscription>(*d->f.app, h);
    pharmacy::frmTranscription *w = d->w.get();
    Fixture &f = d->f;
    return {d, &f, w, w->mshflexEntry, w->cmdMedOption[0], [&f](const QString &item) {
                return rowsOf(f.db().query(QStringLiteral("SELECT AssessNum AS Number, Quantity, Amount FROM "
                                                          "STATION..tbNurseTranscriptionNotes WHERE ItemID = ?"),
                                           {item}));
            }};
}

Opened openCharging(const QString &settings)
{
    auto d = std::make_shared<charging_testing::ChargeEntry>();
    Fixture &f = d->f;
    // The setting that opens the unit price to the user.
    f.app->AllowPriceEdit = settings == QLatin1String("AllowPriceEdit");
    charging_testing::prepareSave(f);
    // The location's list, opened by an item typed by its name, picks that item.
    f.ui.onDialog(QStringLiteral("frmListDrugs"), [](QDialog &d) {
        const QString typed = d.findChild<QLineEdit *>(QStringLiteral("txtSearch"))->text().trimmed();
        pickFromList(typed)(d);
    });
    return {d, &f, d->w.get(), d->w->mshflexEntry, d->w->Command1[0], [&f](const QString &item) {
                return listed(f, QStringLiteral("000102"), QStringLiteral("2026-001202"), item);
            }};
}

Opened openReceivable(const QString &settings)
{
    auto d = std::make_shared<receivables_testing::ReceivableEntry>(QStringLiteral("2026-001205"));
    Fixture &f = d->f;
    if (!settings.isEmpty())
        f.db().execute(QStringLiteral("UPDATE PATIENT_DATA..TBHOSPITALINFO SET ") + settings);
    approveAs(f, QString::fromLatin1(db::kDemoAdmin.id), QString::fromLatin1(db::kDemoAdmin.password));
    // Its patient found by Search Patient, which opens the Save.
    f.ui.onDialog(QStringLiteral("frmSearchRecievable"), [](QDialog &dialog) { dialog.accept(); });
    QTest::mouseClick(d->w->Command1[3], Qt::LeftButton);
    return {d, &f, d->w.get(), d->w->mshflexEntry, d->w->Command1[0], [&f](const QString &item) {
                return listed(f, QStringLiteral("000105"), QStringLiteral("2026-001205"), item);
            }};
}

// The assessment windows ask the stat question at every quantity.
template <class Entry> Opened openAssessment(std::shared_ptr<Entry> d)
{
    Fixture &f = d->f;
    d->w->txtPno->setText(QStringLiteral("000105"));
    d->w->txtPatient->setText(QStringLiteral("PATIENT"));
    approveAs(f, QStringLiteral("SUP01"), QStringLiteral("super"));
    return {d, &f, d->w.get(), d->w->mshflexEntry, d->w->Command1[0],
            [&f](const QString &item) { return assessed(f, QStringLiteral("2026-001205"), item); }};
}

Opened open(const QString &window, const QString &idNum, const QString &settings)
{
    if (window == QLatin1String("pharmacy"))
        return openRequest<pharmacy::frmPHEntry>(idNum, settings, QStringLiteral("PH"));
    if (window == QLatin1String("central supply"))
        return openRequest<pharmacy::frmCSREntry>(idNum, settings, QStringLiteral("CS"));
    if (window == QLatin1String("transcription"))
        return openTranscription(settings);
    if (window == QLatin1String("charging"))
        return openCharging(settings);
    if (window == QLatin1String("receivable"))
        return openReceivable(settings);
    if (window == QLatin1String("cash assessment"))
        return openAssessment(std::make_shared<assessment_testing::CashEntry>(QStringLiteral("2026-001205"), true, true));
    return openAssessment(std::make_shared<assessment_testing::ClinicalEntry>(QStringLiteral("2026-001205"), true));
}

// A click on a cell of a grid, where the user sees it.
void click(ui::FlexGrid &grid, int row, int col, bool twice = false)
{
    grid.scrollTo(grid.model()->index(row - grid.FixedRows(), col));
    const QPoint at = grid.visualRect(grid.model()->index(row - grid.FixedRows(), col)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    if (twice)
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
}

// The keys of a step, given to the control with the focus: a text typed and Enter; "<Enter>",
// "<Home>", "<Up>" or "<Down>" alone; "<Yes>" or "<No>" the answer to the next question; "@r,c" a
// click on the grid's cell; "<markup r>" a double click on that mark-up of the charging window.
void play(Opened &o, const QStringList &steps)
{
    static const QMap<QString, Qt::Key> keys = {
        {QStringLiteral("<Enter>"), Qt::Key_Return}, {QStringLiteral("<Home>"), Qt::Key_Home},
        {QStringLiteral("<Up>"), Qt::Key_Up},        {QStringLiteral("<Down>"), Qt::Key_Down}};
    for (const QString &step : steps) {
        if (step == QLatin1String("<Yes>") || step == QLatin1String("<No>")) {
            o.f->ui.answer(step == QLatin1String("<Yes>") ? ui::Answer::Yes : ui::Answer::No);
        } else if (step.startsWith(QLatin1Char('@'))) {
            const QStringList at = step.mid(1).split(QLatin1Char(','));
            click(*o.grid, at[0].toInt(), at[1].toInt());
        } else if (step.startsWith(QLatin1String("<markup "))) {
            auto *markUps = o.window->findChild<ui::FlexGrid *>(QStringLiteral("grdMarkup"));
            QVERIFY(markUps && markUps->isVisible());
            click(*markUps, step.mid(8).chopped(1).toInt(), 2, true);
        } else {
            // A list or dialog a step showed has closed: the window is active again, as the
            // window system makes it.
            if (QApplication::activeWindow() != o.window->window()) {
                o.window->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(o.window));
            }
            QWidget *focus = QApplication::focusWidget();
            QVERIFY2(focus, qPrintable(QStringLiteral("no control has the focus before ") + step));
            if (keys.contains(step)) {
                QTest::keyClick(focus, keys.value(step));
            } else {
                QTest::keyClicks(focus, step);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
        }
    }
}

// What the window's save printed, when it printed.
QString printed(Fixture &f)
{
    if (!f.app->CurrentReport || !f.app->CurrentReport->rendered())
        return QString();
    return f.app->CurrentReport->rendered()->toPlainText();
}

} // namespace

class TestPricedSteps : public QObject {
    Q_OBJECT
private slots:
    void savedAsPriced_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("idNum");
        QTest::addColumn<QString>("settings"); // hospital settings changed first
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("row");    // the item's row before the save: "quantity|amount"
        QTest::addColumn<QString>("stored"); // what the save stored (and lists): "quantity|amount"
        const QString company = QStringLiteral("IsCompanyPrice = 1");
        // Items typed by their numbers: a name would open the drug list first.
        QTest::newRow("pharmacy: a dosage's frequency is the quantity priced")
            << "pharmacy" << "2026-001201" << "" << QStringList{"20012", "TID"} << "20012" << "3|1260" << "3|1260";
        QTest::newRow("pharmacy: a typed quantity")
            << "pharmacy" << "2026-001201" << "" << QStringList{"20012", "TID", "2"} << "20012" << "2|840" << "2|840";
        QTest::newRow("pharmacy: a company account's item at its company price")
            << "pharmacy" << "2026-001202" << company << QStringList{"20010", "<Enter>"} << "20010" << "1|860"
            << "1|860";
        QTest::newRow("pharmacy: a generic priced at its selling price, its quantity from the dosage")
            << "pharmacy" << "2026-001201" << "Bygeneric = 1" << QStringList{"1003", "TID"} << "1003" << "3|135"
            << "3|135";
        QTest::newRow("central supply: a company account's item at its company price")
            << "central supply" << "2026-001202" << company << QStringList{"40103"} << "40103" << "1|150" << "1|150";
        QTest::newRow("transcription: a dosage's frequency is the quantity priced")
            << "transcription" << "2026-001201" << "" << QStringList{"20012", "TID"} << "20012" << "3|1260"
            << "3|1260";
        QTest::newRow("transcription: an item entered over a quantity")
            << "transcription" << "2026-001201" << ""
            << QStringList{"20012", "TID", "<Home>", "<Home>", "20011"} << "20011" << "3|540" << "3|540";
        QTest::newRow("charging: a change to a package adjustment declined keeps the row")
            << "charging" << "2026-001202" << "" << QStringList{"KV", "KV001", "2", "@1,1", "<No>", "KA"} << "KV001"
            << "2|36000" << "2|36000";
        QTest::newRow("charging: a row changed to a package adjustment is one unit at its price")
            << "charging" << "2026-001202" << ""
            << QStringList{"KV", "KV001", "2", "@1,1", "<Yes>", "KA", "500"} << "KA" << "1|500" << "1|500";
        QTest::newRow("charging: a consigned item's price takes its mark-up again")
            << "charging" << "2026-001202" << "AllowPriceEdit"
            << QStringList{"KM", "MED003", "<Enter>", "<markup 1>", "<Enter>", "<markup 1>"} << "MED003" << "1|2695"
            << "1|2695";
        QTest::newRow("receivable: a doctor's fee refused goes back to the least fee with its amount")
            << "receivable" << "2026-001205" << ""
            << QStringList{"MD", "1004", "2", "@1,5", "9000", "@1,5", "100"} << "1004" << "2|16000" << "2|16000";
        QTest::newRow("cash assessment: a doctor's fee passed through keeps the stat surcharge")
            << "cash assessment" << "2026-001205" << ""
            << QStringList{"MD", "1004", "<Yes>", "1", "<Enter>"} << "1004" << "1|10400" << "1|10400";
        QTest::newRow("clinical assessment: a doctor's fee typed after the stat answer takes its surcharge")
            << "clinical assessment" << "2026-001205" << ""
            << QStringList{"MD", "1004", "<Yes>", "1", "7000"} << "1004" << "1|9100" << "1|9100";
    }
    void savedAsPriced()
    {
        QFETCH(QString, window);
        QFETCH(QString, idNum);
        QFETCH(QString, settings);
        QFETCH(QStringList, keys);
        QFETCH(QString, item);
        QFETCH(QString, row);
        QFETCH(QString, stored);
        Opened o = open(window, idNum, settings);
        o.window->show();
        o.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(o.window));
        o.f->ui.clear();
        play(o, keys);
        if (QTest::currentTestFailed())
            return;
        int at = -1;
        for (int r = o.grid->FixedRows(); r < o.grid->Rows(); ++r)
            if (o.grid->TextMatrix(r, o.grid->rules().codeColumn) == item ||
                (item == QLatin1String("KA") && o.grid->TextMatrix(r, 1) == item))
                at = r;
        QVERIFY2(at > 0, qPrintable(o.f->ui.texts().join(QLatin1Char('/'))));
        // The request windows keep the amount in column 5, the others in column 6.
        const int amountCol = o.grid->rules().codeColumn == 1 ? 5 : 6;
        QCOMPARE(o.grid->TextMatrix(at, 4) + QLatin1Char('|') + o.grid->TextMatrix(at, amountCol), row);
        const QStringList before = o.stored(item);
        o.f->ui.clear();
        QTest::mouseClick(o.save, Qt::LeftButton);
        QStringList added = o.stored(item);
        for (const QString &old : before)
            added.removeOne(old);
        QVERIFY2(added.size() == 1, qPrintable(o.f->ui.texts().join(QLatin1Char('/'))));
        QCOMPARE(added[0].section(QStringLiteral(": "), 1), stored);
        // The windows that print a slip print that amount on it.
        if (window.startsWith(QLatin1String("pharmacy")) || window == QLatin1String("central supply") ||
            window == QLatin1String("transcription"))
            return;
        const QString slip = printed(*o.f);
        QVERIFY2(slip.contains(ui::fmt::amount(stored.section(QLatin1Char('|'), 1).toDouble())), qPrintable(slip));
    }
};

QTEST_MAIN(TestPricedSteps)
#include "tst_priced_steps.moc"
