// An underlined letter of the window the user works in presses its button, whatever else the
// main window underlines (its menu bar's items, shown or hidden, and the chart's buttons): a row
// per window opened as the program opens it, the letter pressed as a user presses it, the
// button's effect and the keys typed next where the user was.

#include "assessments/frmAssessmentClinical.h"
#include "assessments/frmCashAssessment.h"
#include "charging/ChargeSlipNumber.h"
#include "charging/frmCharge.h"
#include "pharmacy/frmPHEntry.h"
#include "receivables/frmRecievable.h"
#include "shell/MainWindowHooks.h"
#include "support/ChartRoads.h"
#include "support/EntryDriver.h"
#include "ui/EntryGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace testing_support;

namespace {

// The program's main window, shown, with its windows installed and a chart in its work area.
struct Program {
    Fixture f;
    shell::mdiCorvaneMenu main{*f.app};
    QPointer<chart::frmFinal> chart;

    explicit Program(const QString &idNum)
    {
        f.app->MdiArea = main.MdiArea;
        loadEntryComponents(f);
        app::installWindows(*f.app, main);
        main.show();
        if (!QTest::qWaitForWindowActive(&main))
            qWarning("the main window is not active");
        const QString hospNum = f.db().scalar(QStringLiteral("SELECT HospNum FROM PATIENT_DATA..tbPatient WHERE IDNum = ?"),
                                              {idNum}).toString();
        chart = chart_testing::openChart(f, hospNum, idNum);
    }
    ~Program()
    {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != &main && top->isVisible())
                top->close();
        for (QMdiSubWindow *sub : main.MdiArea->subWindowList())
            delete sub;
        f.app->MdiArea = nullptr;
    }
};

// The window of the row, opened as the program opens it, shown and active.
QWidget *openWindow(Program &p, const QString &window)
{
    if (window == QLatin1String("receivable update")) {
        // Opened from the main menu, then the chart's patient found by its search.
        p.f.app->hooks().call(shell::hooks::OpenReceivableUpdate, p.main);
        p.f.ui.onDialog(QStringLiteral("frmSearchRecievable"), [&p](QDialog &d) {
            p.f.app->ReceivableHospNum = p.chart->txtPno->text();
            p.f.app->ReceivableIDNum = p.chart->txtId->text();
            d.accept();
        });
        auto *receivable = openWindowOf<receivables::frmRecievable>(true).data();
        if (receivable)
            QTest::mouseClick(receivable->Command1[3], Qt::LeftButton);
        // The main window active again once the search has closed, as the window system makes it.
        p.main.activateWindow();
        if (!QTest::qWaitForWindowActive(&p.main))
            qWarning("the main window is not active again");
    } else {
        p.chart->cmdNextPatient_Click(window == QLatin1String("charging")          ? chart::frmFinal::ChargingEntry
                                      : window == QLatin1String("cash assessment") ? chart::frmFinal::CashAssessmentEntry
                                                                                   : chart::frmFinal::ClinicalAssessment);
    }
    const char *name = window == QLatin1String("charging")            ? "frmCharge"
                       : window == QLatin1String("cash assessment")   ? "frmCashAssessment"
                       : window == QLatin1String("receivable update") ? "frmRecievable"
                                                                      : "frmAssessmentClinical";
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible())
            return w;
    return nullptr;
}

// Keys typed into the control with the focus, then Enter.
void typeAndEnter(const QString &text)
{
    QTest::keyClicks(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

void pressLetter(char letter) { QTest::keyClick(QApplication::focusWidget(), letter, Qt::AltModifier); }

} // namespace

class TestWindowMnemonics : public QObject {
    Q_OBJECT
private slots:
    void letterPressesTheWindowsButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("idNum"); // the chart's admission
        QTest::addColumn<QStringList>("before"); // typed into the grid first, each with Enter
        QTest::addColumn<char>("letter");
        QTest::addColumn<int>("answer");      // the answer to the button's question
        QTest::addColumn<QString>("message"); // what the button's press shows
        QTest::addColumn<QString>("after");   // typed next, found in the cell the user was in
        const int yes = int(ui::Answer::Yes), no = int(ui::Answer::No);
        // The menu bar underlines S ("Operation &Schedule", hidden), I ("&Inquiry", hidden) and R
        // ("&Receivable Update"); the chart under the charging window underlines S ("&Save").
        QTest::newRow("charging over the chart: Alt+S saves")
            << "charging" << "2026-001202" << QStringList{"KV", "KV001", "1"} << 'S' << no
            << "Please verify that the items entered are true and correct. \nDo you want to proceed in saving these "
               "charges?"
            << "HS";
        QTest::newRow("charging over the chart: Alt+I ignores all")
            << "charging" << "2026-001202" << QStringList{"KV"} << 'I' << yes
            << "This will delete all unsaved items. Do you want to continue?" << "HS";
        QTest::newRow("charging over the chart: Alt+R reads the charges again, not the receivable menu")
            << "charging" << "2026-001202" << QStringList{"KV"} << 'R' << yes << "" << "";
        QTest::newRow("cash assessment over the chart: Alt+S saves")
            << "cash assessment" << "2026-001203" << QStringList{"KV", "KV001", "1"} << 'S' << no
            << "Please verify that the item(s) entered are true and correct. Especially the Department Code and the "
               "Item Code of the Procedure/Item.\n\rDo you want to proceed in saving these charge(s)?"
            << "HS";
        QTest::newRow("cash assessment over the chart: Alt+I ignores")
            << "cash assessment" << "2026-001203" << QStringList{"KV"} << 'I' << yes << "" << "HS";
        QTest::newRow("receivable update: Alt+S saves")
            << "receivable update" << "2026-001202" << QStringList{"HS", "HS001", "1"} << 'S' << no
            << "Please verify that the item(s) entered are true and correct. Especially the Department Code and the "
               "Item Code of the Procedure/Item.\n\rDo you want to proceed in saving this charge(s)?"
            << "KV";
        QTest::newRow("clinical assessment over the chart: Alt+S saves")
            << "clinical assessment" << "2026-001202" << QStringList{} << 'S' << no
            << "Can't save a blank charge! Please enter charges." << "";
    }
    void letterPressesTheWindowsButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, idNum);
        QFETCH(QStringList, before);
        QFETCH(char, letter);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(QString, after);
        Program p(idNum);
        QVERIFY(p.chart);
        QPointer<QWidget> w = openWindow(p, window);
        QVERIFY(w);
        QTRY_VERIFY2(QApplication::focusWidget() && w->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none"));
        auto *grid = w->findChild<ui::EntryGrid *>(QStringLiteral("mshflexEntry"));
        QVERIFY(grid);
        for (const QString &keys : before)
            typeAndEnter(keys);
        p.f.ui.onDialog(QStringLiteral("frmTransaction_UserValidation"), [](QDialog &d) { d.reject(); });
        const int windows = int(QApplication::topLevelWidgets().size());
        const int children = int(p.main.MdiArea->subWindowList().size());
        const int row = grid->Row(), col = grid->Col();
        // A charge posted meanwhile, for the list read again.
        auto *list = w->findChild<ui::FlexGrid *>(QStringLiteral("mshflexList"));
        QVERIFY(list);
        const int listed = list->Rows();
        p.f.db().execute(QStringLiteral("INSERT INTO BILLING..tbBillDailyBill (IDNum, TransDate, RevenueID, DrCr, ItemID, "
                                        "Quantity, Refnum, Amount, UserID, RoomID) VALUES (?, '2026-12-14 09:00:00', "
                                        "'HS', 'D', 'HS001', 1, ?, 350, 'ADMIN', 'W101')"),
                         {idNum, charging::ChargeSlipReference(1999)});
        p.f.ui.clear();
        for (int i = 0; i < 3; ++i)
            p.f.ui.answer(ui::Answer(answer));
        pressLetter(letter);
        // The button is pressed (its press shows for a moment), not merely given the focus.
        if (!message.isEmpty())
            QTRY_VERIFY(!p.f.ui.texts().isEmpty());
        QCOMPARE(p.f.ui.texts().join(QLatin1Char('/')), message);
        QTest::qWait(150);
        QVERIFY(w);
        QVERIFY(!qobject_cast<QPushButton *>(QApplication::focusWidget()));
        QCOMPARE(int(QApplication::topLevelWidgets().size()), windows);
        QCOMPARE(int(p.main.MdiArea->subWindowList().size()), children);
        if (letter == 'R')
            QTRY_COMPARE(list->Rows(), listed + 1);
        if (after.isEmpty())
            return;
        // Ignore empties the grid and starts again on row 1; a save that stopped leaves the user where
        // the letter was pressed.
        const int atRow = letter == 'I' ? 1 : row, atCol = letter == 'I' ? 1 : col;
        if (letter == 'I')
            QVERIFY(!grid->QualifiedRow(1));
        typeAndEnter(after);
        QCOMPARE(grid->TextMatrix(atRow, atCol), after);
    }

    // A modal window over the chart: its own letters only.
    void letterPressesTheButtonOfAModalWindow()
    {
        Program p(QStringLiteral("2026-001202"));
        QVERIFY(p.chart);
        QString shown;
        p.f.ui.onDialog(QStringLiteral("frmPHEntry"), [&](QDialog &d) {
            d.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            pressLetter('S');
            QTRY_VERIFY(!p.f.ui.texts().isEmpty());
            shown = p.f.ui.texts().join(QLatin1Char('/'));
            d.reject();
        });
        p.f.ui.clear();
        p.chart->PharmacyChargeRoad();
        QCOMPARE(shown, QStringLiteral("Please enter medicines to request."));
    }
};

QTEST_MAIN(TestWindowMnemonics)
#include "tst_window_mnemonics.moc"
