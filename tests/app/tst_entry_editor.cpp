// The floating editor of every entry grid lies over the grid's current cell: after F3, Delete,
// Ignore (All) and a department change the next key acts on the cell the editor is drawn over.
// A row per window and step. After a message an editor key brought, shown as the program shows
// it, the window is active again and the keys typed next go into the editor on the current cell.

#include "assessments/EntryTestScripts.h"
#include "assessments/frmAssessmentClinical.h"
#include "chart/ChartTestSupport.h"
#include "charging/ChargingTestSupport.h"
#include "pharmacy/MedicineEntry.h"
#include "pharmacy/frmCSREntry.h"
#include "pharmacy/frmPHEntry.h"
#include "pharmacy/frmTranscription.h"
#include "receivables/ReceivableTestSupport.h"
#include "requests/RequestWindows.h"
#include "requests/frmRequest.h"
#include "support/EntryDriver.h"
#include "support/RealBoxes.h"
#include "ui/EntryGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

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

Opened open(const QString &window)
{
    if (window == QLatin1String("charging"))
        return opened(std::make_shared<charging_testing::ChargeEntry>(kPatient.txtId, QStringLiteral("P301")));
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
    return opened(std::make_shared<FreeRequest>(), false);
}

QPushButton *button(QWidget *window, const QString &caption)
{
    for (QPushButton *b : window->findChildren<QPushButton *>())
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

// Keys as the window system delivers them: to the window that has the keyboard, then to its
// control with the focus.
void typeIntoScreen(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(QGuiApplication::focusWindow(), c.toLatin1());
}
void enterIntoScreen() { QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return); }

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
            QPushButton *b = button(o.window, step.startsWith(QLatin1String("Delete")) ? QStringLiteral("&Delete") : step);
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
    // again, its editor on the current cell with the focus, and what is typed lands there.
    void keysGoOnAfterAMessage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("stat");         // the stat question is asked
        QTest::addColumn<QStringList>("rows");  // from row 1; the last one is typed into
        QTest::addColumn<int>("col");           // the column typed into
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("cell");      // the editor's cell afterwards
        QTest::addColumn<QString>("shows");     // the editor's text afterwards
        QTest::newRow("clinical assessment: laboratory quantity above its limit")
            << "clinical assessment" << false << QStringList{"LB|L030|HBA1C|1|1000|1000"} << 4 << "2"
            << "Quantity should be > 0 and <= 1!" << "1,4" << "1";
        QTest::newRow("clinical assessment: quantity 0")
            << "clinical assessment" << false << QStringList{"XR|X030|CHEST AP|1|620|620"} << 4 << "0"
            << "Quantity should be greater than Zero(0)!" << "1,4" << "1";
        QTest::newRow("clinical assessment: stat question")
            << "clinical assessment" << true << QStringList{"HS|HS001|ECG|1|100|100"} << 4 << "3"
            << "Is it Stat/Holiday?" << "2,1" << "";
        QTest::newRow("charging: package beside a regular item")
            << "charging" << false << QStringList{"HS|HS001|ECG, 12 LEADS|1|350|350", "KV|||||"} << 2 << "KV008"
            << "There are existing items on the grid. Please don't mix package with regular items." << "2,2"
            << "KV008";
        QTest::newRow("receivable: quantity 0") << "receivable" << false
                                                << QStringList{"HS|HS001|ECG, 12 LEADS|1|350|350"} << 4 << "0"
                                                << "Quantity should be greater than zero(0)!" << "1,4" << "0";
        QTest::newRow("cash assessment: quantity 0") << "cash assessment" << false
                                                     << QStringList{"HS|HS001|ECG, 12 LEADS|1|350|350"} << 4 << "0"
                                                     << "Quantity should be greater than Zero(0)!" << "1,4" << "1";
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
        QMainWindow main;
        main.setObjectName(QStringLiteral("mainWindow"));
        main.resize(640, 480);
        main.show();
        Opened o = open(window);
        ui::EntryGrid &g = *o.grid;
        o.f->app->IsStat = stat;
        const RealBoxes boxes(o.f->ui, &main);
        g.setRows(int(rows.size()) + 1);
        for (int r = 1; r <= rows.size(); ++r) {
            g.setTextMatrix(r, 0, QString::number(r));
            const QStringList cells = rows[r - 1].split(QLatin1Char('|'));
            for (int c = 0; c < cells.size(); ++c)
                g.setTextMatrix(r, c + 1, cells[c]);
        }
        g.RowCounter = int(rows.size());
        o.window->raise();
        o.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(o.window));
        g.setRowCol(int(rows.size()), 0);
        g.setRowCol(int(rows.size()), col);
        QCOMPARE(nameOf(QApplication::focusWidget()), g.editor()->objectName());
        g.editor()->selectAll();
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
        // The next keys land in the cell.
        g.editor()->selectAll();
        typeIntoScreen(QStringLiteral("1"));
        QCOMPARE(g.editor()->text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(TestEntryEditor)
#include "tst_entry_editor.moc"
