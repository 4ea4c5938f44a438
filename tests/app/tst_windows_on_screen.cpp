// Every window and dialog opens fully on the screen: on a 1280 x 800 screen, a window opened
// where it would reach past an edge, or taller than the screen, comes up inside the screen's
// available area with its frame and every button of it in view.

#include "assessments/frmAssessmentClinical.h"
#include "chart/frame/frmFinal.h"
#include "registration/frmMasterSearch.h"
#include "requests/frmCommunication.h"
#include "results/frmAngiogram.h"
#include "results/frmInterpretBuild.h"
#include "support/Fixture.h"
#include "ui/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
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

} // namespace

Q_DECLARE_METATYPE(Opener)

class TestWindowsOnScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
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
