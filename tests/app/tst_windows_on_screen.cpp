// Every window and dialog opens fully on the screen: on a 1280 x 800 screen, a window opened
// where it would reach past an edge, or taller than the screen, comes up inside the screen's
// available area with its frame and every button of it in view. On the same screen, every
// window and dialog of the tour shows its texts whole (or elided with "…" and a tool tip), and
// the assistant covers no control of the window in front.

#include "assessments/frmAssessmentClinical.h"
#include "chart/discharge/frmDischargeNotice.h"
#include "chart/frame/frmFinal.h"
#include "chart/requests/PickListLine.h"
#include "receivables/frmListPackage.h"
#include "receivables/frmRecievable.h"
#include "registration/frmCorvanePatients.h"
#include "registration/frmListERAdmission.h"
#include "registration/frmMasterSearch.h"
#include "registration/frmRegistration.h"
#include "registration/frmSearch.h"
#include "requests/frmCommunication.h"
#include "requests/frmRemarks.h"
#include "results/frmAngiogram.h"
#include "results/frmInterpretBuild.h"
#include "results/frmPatientIndex.h"
#include "shell/MainWindowHooks.h"
#include "shell/frmControlPanel.h"
#include "support/ChartRoads.h"
#include "support/DesignedFonts.h"
#include "support/Fixture.h"
#include "ui/CheckList.h"
#include "ui/EntryGrid.h"
#include "ui/Fit.h"
#include "ui/FlexGrid.h"
#include "ui/ScreenFit.h"
#include "ui/agent/Agent.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMap>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace testing_support;

namespace {

using Opener = std::function<std::unique_ptr<QWidget>(Fixture &)>;

template <class W> Opener window()
{
    return [](Fixture &f) { return std::unique_ptr<QWidget>(new W(*f.app)); };
}

// A dialog whose body grows with it above a row of buttons, designed taller than the screen.
std::unique_ptr<QWidget> tallDialog(Fixture &)
{
    auto dialog = std::make_unique<QDialog>();
    auto *layout = new QVBoxLayout(dialog.get());
    layout->addWidget(new QTextEdit(dialog.get()), 1);
    layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog.get()));
    dialog->resize(700, 1200);
    return dialog;
}

// The buttons shown that are not wholly inside the window.
QStringList buttonsCut(const QWidget &w)
{
    QStringList cut;
    for (const QPushButton *b : w.findChildren<QPushButton *>())
        if (b->isVisible() && !w.rect().contains(QRect(b->mapTo(&w, QPoint()), b->size())))
            cut << b->text();
    return cut;
}


// The controls of the window the assistant covers: a button, box, list, tab or a label showing a
// text, any part of it.
QStringList coveredBy(const ui::Agent &agent, const QWidget &window)
{
    QStringList covered;
    if (!agent.isVisible())
        return covered;
    const QRect character(agent.mapToGlobal(QPoint()), agent.size());
    for (const QWidget *c : window.findChildren<QWidget *>()) {
        if (!c->isVisible())
            continue;
        const auto *label = qobject_cast<const QLabel *>(c);
        const bool control = qobject_cast<const QAbstractButton *>(c) || qobject_cast<const QLineEdit *>(c) ||
                             qobject_cast<const QAbstractScrollArea *>(c) || qobject_cast<const QComboBox *>(c) ||
                             qobject_cast<const QAbstractSpinBox *>(c) || qobject_cast<const QTabBar *>(c) ||
                             (label && !label->text().trimmed().isEmpty());
        if (control && QRect(c->mapToGlobal(QPoint()), c->size()).intersects(character))
            covered << QStringLiteral("the assistant covers %1").arg(c->objectName());
    }
    return covered;
}

// The program's main window on the whole screen, its windows installed, the assistant loaded
// and announcing the demo's discharge notices, as after signing in.
struct Tour {
    Fixture f;
    shell::mdiCorvaneMenu main{*f.app};
    QStringList found;          // what the dialogs the tour went through cut
    QStringList dialogsChecked; // their names

    Tour()
    {
        f.app->MdiArea = main.MdiArea;
        app::installWindows(*f.app, main);
        if (!main.Agent1->Load("merlin", mediaFile("merlin.acs")))
            qWarning("the assistant did not load");
        main.showMaximized();
        if (!QTest::qWaitForWindowActive(&main))
            qWarning("the main window is not active");
        main.NoticePoll();
    }
    ~Tour()
    {
        for (QMdiSubWindow *sub : main.MdiArea->subWindowList())
            delete sub;
        f.app->MdiArea = nullptr;
    }
    QWidget *active() const
    {
        QMdiSubWindow *sub = main.MdiArea->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    // The dialog of that name, when the tour shows it, is checked and closed (or played on).
    void check(const QString &dialog, const std::function<void(QDialog &)> &then = [](QDialog &d) { d.reject(); })
    {
        f.ui.onDialog(dialog, [this, dialog, then](QDialog &d) {
            QTest::qWait(0);
            found << ui::cutTexts(&d);
            dialogsChecked << dialog;
            then(d);
        });
    }
    // The chart of the patient, in the work area.
    QPointer<chart::frmFinal> chart(const QString &hospNum, const QString &idNum)
    {
        return chart_testing::openChart(f, hospNum, idNum);
    }
};

// A step of the tour: it opens a window (or goes through dialogs, checked as they show) and gives
// the window in front of the work area, or a window of its own, to check.
using Step = std::function<QWidget *(Tour &)>;

Step chartTab(const char *hospNum, const char *idNum, int tab)
{
    return [=](Tour &t) -> QWidget * {
        QPointer<chart::frmFinal> chart = t.chart(QString::fromLatin1(hospNum), QString::fromLatin1(idNum));
        if (!chart)
            return nullptr;
        chart->tabSSTab1->setCurrentIndex(tab);
        return chart;
    };
}

Step fromChart(const char *hospNum, const char *idNum, chart::frmFinal::ActionButton button)
{
    return [=](Tour &t) -> QWidget * {
        QPointer<chart::frmFinal> chart = t.chart(QString::fromLatin1(hospNum), QString::fromLatin1(idNum));
        if (!chart)
            return nullptr;
        chart->cmdNextPatient_Click(button);
        if (t.active() != chart.data())
            return t.active();
        // The clinical assessment opens beside the chart.
        return openWindowOf<assessments::frmAssessmentClinical>(true).data();
    };
}

QWidget *receivable(Tour &t, const char *hospNum, const char *idNum)
{
    t.main.mnuRecvbles->trigger();
    auto *w = qobject_cast<receivables::frmRecievable *>(t.active());
    if (!w)
        return nullptr;
    t.f.app->ReceivableHospNum = QString::fromLatin1(hospNum);
    t.f.app->ReceivableIDNum = QString::fromLatin1(idNum);
    w->LoadReceivablePatient();
    return w;
}

template <class W> Step dialog()
{
    return [](Tour &t) -> QWidget * {
        auto *d = new W(*t.f.app, &t.main);
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
        return d;
    };
}

// The window as the user reaches it: shown, its lists filled.
void settle(QWidget *w)
{
    if (auto *list = qobject_cast<registration::PatientListWindow *>(w))
        list->finishLoading();
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents();
    QTest::qWait(0);
}


} // namespace

Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(Step)

class TestWindowsOnScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        REQUIRE_DESIGNED_FONTS();
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1280, 800));
        ui::keepWindowsOnScreen();
    }

    void opensFullyOnTheScreen_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QPoint>("placed");
        // Where the window is put before it is shown: past the right and bottom edges, as a
        // window centred on a larger screen or left where it was would be.
        const QPoint pastTheEdges(900, 500);
        QTest::newRow("coronary angiogram result") << window<results::frmAngiogram>() << pastTheEdges;
        QTest::newRow("clinical assessment") << window<assessments::frmAssessmentClinical>() << pastTheEdges;
        QTest::newRow("master search") << window<registration::frmMasterSearch>() << pastTheEdges;
        QTest::newRow("communication file") << window<requests::frmCommunication>() << pastTheEdges;
        QTest::newRow("interpretation templates") << window<results::frmInterpretBuild>() << pastTheEdges;
        QTest::newRow("chart on its own") << window<chart::frmFinal>() << pastTheEdges;
        QTest::newRow("above the top left corner") << window<assessments::frmAssessmentClinical>() << QPoint(-200, -100);
        QTest::newRow("taller than the screen") << Opener(tallDialog) << QPoint(100, 0);
    }
    void opensFullyOnTheScreen()
    {
        QFETCH(Opener, open);
        QFETCH(QPoint, placed);
        Fixture f;
        std::unique_ptr<QWidget> w = open(f);
        w->move(placed);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QRect available = w->screen()->availableGeometry();
        QVERIFY2(available.contains(w->frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(w->frameGeometry().x())
                                .arg(w->frameGeometry().y())
                                .arg(w->frameGeometry().width())
                                .arg(w->frameGeometry().height())));
        QCOMPARE(buttonsCut(*w), QStringList());
        w->close();
    }

    // Every window and dialog of the tour, with the demo's data, on the 1280 x 800 screen: no
    // label, button, frame title, read-only box or list cell cuts its text, no control covers a
    // frame's title, and the assistant, announcing the discharge notices, covers no control of
    // the window in front.
    void tourShowsEveryTextWhole_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<QStringList>("dialogs"); // the dialogs the step goes through
        const QStringList none;
        QTest::newRow("worklist") << Step([](Tour &t) -> QWidget * {
            t.f.app->hooks().call(shell::hooks::OpenWorklist, t.main);
            return t.active();
        }) << none;
        QTest::newRow("patient list") << Step([](Tour &t) -> QWidget * {
            t.f.app->hooks().call(shell::hooks::OpenRegistration, t.main);
            return t.active();
        }) << none;
        QTest::newRow("registration dialog") << Step([](Tour &t) -> QWidget * {
            t.f.app->hooks().call(shell::hooks::OpenRegistration, t.main);
            auto *list = qobject_cast<registration::frmSearch *>(t.active());
            if (!list)
                return nullptr;
            list->finishLoading();
            const ui::FlexGrid &g = *list->mshflexList;
            for (int r = 1; r < g.Rows(); ++r)
                if (g.TextMatrix(r, 2) == "2026-001202")
                    list->mshflexList->setRow(r);
            t.check("frmRegistration");
            list->RegisterSelected();
            return nullptr;
        }) << QStringList{"frmRegistration"};
        const struct {
            const char *name;
            int tab;
        } tabs[] = {{"chart, send requests", 0}, {"chart, nurses activity", 1}, {"chart, view results", 2},
                    {"chart, clinical summary", 6}};
        for (const auto &tab : tabs)
            QTest::newRow(tab.name) << chartTab("000101", "2026-001201", tab.tab) << none;
        QTest::newRow("chart, basket and remarks") << Step([](Tour &t) -> QWidget * {
            t.check("frmRemarks", [](QDialog &d) {
                auto &remarks = static_cast<requests::frmRemarks &>(d);
                remarks.txtRemarks->setPlainText("FASTING");
                remarks.Command1->click();
            });
            QPointer<chart::frmFinal> chart = t.chart("000101", "2026-001201");
            if (!chart)
                return nullptr;
            for (ui::CheckList *list : {chart->lstListLaboratory, chart->lstListXray})
                for (int i = 0; i < list->count(); ++i)
                    if (QStringList{"L003", "X1001"}.contains(chart::ReadPickListLine(list->line(i)).code)) {
                        list->setCurrentRow(i);
                        list->setTicked(i, true);
                        emit list->click();
                    }
            return chart;
        }) << QStringList{"frmRemarks", "frmRemarks"};
        QTest::newRow("charging entry") << fromChart("000102", "2026-001202", chart::frmFinal::ChargingEntry) << none;
        QTest::newRow("cash assessment") << fromChart("000103", "2026-001203", chart::frmFinal::CashAssessmentEntry)
                                         << none;
        QTest::newRow("clinical assessment") << fromChart("000107", "2871B", chart::frmFinal::ClinicalAssessment)
                                             << none;
        QTest::newRow("receivable update") << Step([](Tour &t) { return receivable(t, "000105", "2026-001205"); })
                                           << none;
        QTest::newRow("package picker") << Step([](Tour &t) -> QWidget * {
            auto *w = qobject_cast<receivables::frmRecievable *>(receivable(t, "000105", "2026-001205"));
            if (!w)
                return nullptr;
            // Each package chosen in turn, the longest names among them.
            t.check("frmListPackage", [&t](QDialog &d) {
                auto &picker = static_cast<receivables::frmListPackage &>(d);
                for (int r = 1; r < picker.mshflexPackage->Rows(); ++r) {
                    picker.mshflexPackage->setRow(r);
                    emit picker.mshflexPackage->click();
                    t.found << ui::cutTexts(&d);
                }
                d.reject();
            });
            w->ViewPackages();
            return nullptr;
        }) << QStringList{"frmListPackage"};
        QTest::newRow("result search") << dialog<results::frmPatientIndex>() << none;
        QTest::newRow("coronary angiogram result") << dialog<results::frmAngiogram>() << none;
        QTest::newRow("requests of other stations") << dialog<requests::frmCommunication>() << none;
        QTest::newRow("admission requests") << dialog<registration::frmListERAdmission>() << none;
        QTest::newRow("discharge notices") << dialog<chart::frmDischargeNotice>() << none;
        QTest::newRow("master search") << dialog<registration::frmMasterSearch>() << none;
        QTest::newRow("user settings") << dialog<shell::frmControlPanel>() << none;
    }
    void tourShowsEveryTextWhole()
    {
        QFETCH(Step, step);
        QFETCH(QStringList, dialogs);
        Tour t;
        QPointer<QWidget> w = step(t);
        QCOMPARE(t.dialogsChecked, dialogs);
        QStringList problems = t.found;
        if (!dialogs.isEmpty() && !w) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
            return;
        }
        QVERIFY(w);
        settle(w);
        QVERIFY(w->isVisible());
        problems << ui::cutTexts(w);
        if (w == t.active()) {
            QVERIFY(t.main.Agent1->isLoaded());
            QTRY_VERIFY(!t.main.Agent1->isVisible() || coveredBy(*t.main.Agent1, *w).isEmpty());
            problems << coveredBy(*t.main.Agent1, *w);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("\n"))));
        if (w != t.active())
            w->close();
    }

    // The hint beside the entry grid of the assessments, the receivable window and charging shows
    // each column's hint whole, under its frame's title.
    void entryHintsShowWhole_data()
    {
        QTest::addColumn<Step>("step");
        QTest::newRow("clinical assessment") << fromChart("000107", "2871B", chart::frmFinal::ClinicalAssessment);
        QTest::newRow("cash assessment") << fromChart("000103", "2026-001203", chart::frmFinal::CashAssessmentEntry);
        QTest::newRow("receivable update") << Step([](Tour &t) { return receivable(t, "000105", "2026-001205"); });
        QTest::newRow("charging entry") << fromChart("000102", "2026-001202", chart::frmFinal::ChargingEntry);
    }
    void entryHintsShowWhole()
    {
        QFETCH(Step, step);
        Tour t;
        QPointer<QWidget> w = step(t);
        QVERIFY(w);
        settle(w);
        auto *grid = w->findChild<ui::EntryGrid *>("mshflexEntry");
        auto *hint = w->findChild<QLabel *>("lblMessage");
        QVERIFY(grid && hint);
        QVERIFY(grid->rules().hints.size() >= 3);
        for (const QString &text : grid->rules().hints) {
            hint->setText(text);
            hint->repaint();
            QStringList cut;
            for (const QString &c : ui::cutTexts(w))
                if (c.contains("lblMessage") || c.contains("fraMessage"))
                    cut << c;
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
            // Whole, or, where even the smallest size cannot hold it, its start and "…" with the
            // whole hint as the tool tip; at least its first words either way.
            auto *wrapped = dynamic_cast<ui::WrappedLabel *>(hint);
            QVERIFY(wrapped);
            const QString shown = wrapped->shownText();
            QVERIFY2(shown == text || (shown.endsWith(QChar(0x2026)) && hint->toolTip() == text), qPrintable(shown));
            QVERIFY2(shown.size() >= std::min<qsizetype>(text.size(), 20), qPrintable(shown));
        }
    }

    // The assistant gets out of the way by itself: over the chart in front it covers none of its
    // controls, and when the chart is made smaller it stands in the work area left free, clear of
    // the chart; the chart maximised again, it covers none of its controls again.
    void assistantStaysClearOfTheWindowInFront()
    {
        Tour t;
        QPointer<chart::frmFinal> chart = t.chart("000101", "2026-001201");
        QVERIFY(chart);
        QCOMPARE(t.active(), chart.data());
        ui::Agent &agent = *t.main.Agent1;
        auto *frame = qobject_cast<QMdiSubWindow *>(chart->parentWidget());
        QVERIFY(frame);
        const auto clear = [&] { return !agent.isVisible() || coveredBy(agent, *chart).isEmpty(); };
        QTRY_VERIFY(clear());
        QTRY_VERIFY(coveredBy(agent, *chart).isEmpty());

        frame->showNormal();
        frame->setGeometry(0, 0, t.main.MdiArea->width() / 2, t.main.MdiArea->height() - 40);
        QTRY_VERIFY(agent.isVisible());
        const QRect character(agent.mapToGlobal(QPoint()), agent.size());
        QVERIFY(!QRect(frame->mapToGlobal(QPoint()), frame->size()).intersects(character));

        frame->showMaximized();
        QTRY_VERIFY(clear());
        QVERIFY(coveredBy(agent, *chart).isEmpty());
    }

    // The package picker's list keeps its width: a package name longer than the list ends in
    // "…" with its whole name as the tool tip, within the list, and the chosen package's name
    // above its items too.
    void packagePickerElidesLongNames()
    {
        Fixture f;
        f.db().execute("UPDATE BUILD_FILE..tbCoAdmPackage SET Package = 'CARDIAC CATHETERIZATION PACKAGE WITH "
                       "CORONARY ANGIOGRAPHY AND LEFT VENTRICULOGRAPHY' WHERE PackageID = 'ACP1'");
        receivables::frmListPackage picker(*f.app);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        ui::FlexGrid &g = *picker.mshflexPackage;
        int row = -1;
        for (int r = 1; r < g.Rows(); ++r)
            if (g.TextMatrix(r, 1) == "ACP1")
                row = r;
        QVERIFY(row > 0);
        const QString name = g.TextMatrix(row, 2);
        QVERIFY(name.startsWith("CARDIAC CATHETERIZATION PACKAGE WITH"));
        QCOMPARE(g.model()->index(row - 1, 2).data(Qt::ToolTipRole).toString(), name);
        QVERIFY(g.columnViewportPosition(2) + g.columnWidth(2) <= g.viewport()->width());
        g.setRow(row);
        emit g.click();
        const QStringList cut = ui::cutTexts(&picker);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
        picker.lblInfo[1]->repaint();
        QCOMPARE(picker.lblInfo[1]->text(), name);
        QCOMPARE(picker.lblInfo[1]->toolTip(), name);
    }

    // The registration dialog, as tall as its form asks, fits a 1280 x 800 screen under a window
    // manager's title bar and a panel: it gives up height in its diagnosis box, every control of
    // it in view and no text cut.
    void registrationFitsUnderATitleBarAndAPanel()
    {
        Fixture f;
        registration::frmRegistration d(*f.app);
        const QRect area(0, 30, 1280, 770);   // a panel along the top
        const QMargins frame(1, 24, 1, 1);   // a title bar and thin borders
        d.setGeometry(ui::fittedGeometry(QRect(QPoint(100, 40), d.size()), frame, area, d.minimumSize()));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY2(area.contains(d.geometry().marginsAdded(frame)),
                 qPrintable(QStringLiteral("%1 high, at least %2").arg(d.height()).arg(d.minimumHeight())));
        QCOMPARE(buttonsCut(d), QStringList());
        const QStringList cut = ui::cutTexts(&d);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
        for (const QWidget *c : d.findChildren<QWidget *>())
            if (c->isVisible() && c->parentWidget() == &d)
                QVERIFY2(d.rect().contains(c->geometry()), qPrintable(c->objectName()));
    }
};

// The test runs on a screen of 1280 x 800 pixels, the smaller of the two the program is tried on.
int main(int argc, char *argv[])
{
    QTemporaryFile screens;
    if (!screens.open())
        return 1;
    screens.write(R"({"screens": [{"name": "Screen1280x800", "x": 0, "y": 0, "width": 1280, "height": 800,
                      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    TestWindowsOnScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windows_on_screen.moc"
