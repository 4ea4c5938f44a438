// Where a window goes so that it fits the screen's available area with its frame, and the frame
// counted for a window the window manager has not framed yet.

#include "ui/ScreenFit.h"

#include <QTest>
#include <QWidget>

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void fittedGeometry_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("fitted");
        // A 1280 x 800 screen with a 30 pixel panel at the top; frames with a 24 pixel title bar.
        QTest::newRow("fits where it is") << QRect(100, 100, 400, 300) << QSize() << QRect(100, 100, 400, 300);
        // The angiogram result as it was seen: 1000 high at y 20.
        QTest::newRow("taller than the area") << QRect(220, 20, 840, 1000) << QSize() << QRect(220, 54, 840, 742);
        QTest::newRow("past the right and bottom edges") << QRect(1000, 600, 400, 300) << QSize()
                                                         << QRect(876, 496, 400, 300);
        QTest::newRow("above and left of the area") << QRect(-50, 0, 400, 300) << QSize() << QRect(4, 54, 400, 300);
        QTest::newRow("wider and taller than the area") << QRect(0, 0, 1400, 900) << QSize()
                                                        << QRect(4, 54, 1272, 742);
        // Never below its minimum size: then its top left corner is kept in view.
        QTest::newRow("minimum larger than the area") << QRect(200, 200, 1400, 900) << QSize(1300, 800)
                                                      << QRect(4, 54, 1300, 800);
    }
    void fittedGeometry()
    {
        QFETCH(QRect, window);
        QFETCH(QSize, minimum);
        QFETCH(QRect, fitted);
        QCOMPARE(ui::fittedGeometry(window, QMargins(4, 24, 4, 4), QRect(0, 30, 1280, 770), minimum), fitted);
    }

    // Before the window manager has framed a window, it gets the frame the program's framed
    // windows have; once shown, its own.
    void notFramedYetCountsTheFrameToCome()
    {
        QWidget framed;
        framed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&framed));
        const QMargins frame = ui::frameMargins(&framed);
        QVERIFY(!frame.isNull());
        QWidget fresh;
        QCOMPARE(fresh.frameGeometry(), fresh.geometry());
        QCOMPARE(ui::frameMargins(&fresh), frame);
        QWidget frameless(nullptr, Qt::FramelessWindowHint);
        QCOMPARE(ui::frameMargins(&frameless), QMargins());
    }
};

QTEST_MAIN(TestScreenFit)
#include "tst_screen_fit.moc"
