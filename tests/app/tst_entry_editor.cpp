// The floating editor of every entry grid lies over the grid's current cell: after F3, Delete,
// Ignore (All) and a department change the next key acts on the cell the editor is drawn over.
// A row per window and step.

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
#include "ui/EntryGrid.h"

#include <QLineEdit>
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
};

QTEST_MAIN(TestEntryEditor)
#include "tst_entry_editor.moc"
