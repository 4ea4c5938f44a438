/*
 * Tests the ui conversions between twips and pixels at 15 twips a pixel, rounded to the nearest
 * pixel, and between colours held as 0x00BBGGRR values and QColor. Values with the top bit set are
 * system colours and map to the application palette.
 */
#include "ui/Twips.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

using namespace ui;

class TestTwips : public QObject {
    Q_OBJECT
private slots:
    // Rounding is to the nearest pixel: 8/15 ≈ 0.53 gives 1, 1/15 gives 0, 12000/15 gives 800, and
    // -100/15 ≈ -6.67 gives -7.
    void twipsToPixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("one twip") << 1 << 0;
        QTest::newRow("half a pixel rounds up") << 8 << 1;
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("960") << 960 << 64;
        QTest::newRow("12000 banner") << 12000 << 800;
        QTest::newRow("negative offset") << -100 << -7;
    }
    void twipsToPixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(ui::twips(twips), pixels);
    }

    void pixelsToTwips() { QCOMPARE(toTwips(64), 960); }

    // The low byte is red and the high byte blue. So 0xEEDCBF is red 0xBF, green 0xDC and blue
    // 0xEE, and toVbColor must give back the same value.
    void vbColours_data()
    {
        QTest::addColumn<quint32>("bgr");
        QTest::addColumn<QColor>("color");
        QTest::newRow("red &HFF") << 0xFFu << QColor(255, 0, 0);
        QTest::newRow("red &HEE") << 0xEEu << QColor(0xEE, 0, 0);
        QTest::newRow("blue &HFF0000") << 0xFF0000u << QColor(0, 0, 255);
        QTest::newRow("light blue &HEEDCBF") << 0xEEDCBFu << QColor(0xBF, 0xDC, 0xEE);
        QTest::newRow("&H835936") << 0x835936u << QColor(0x36, 0x59, 0x83);
        QTest::newRow("button blue &HBC7200") << 0xBC7200u << QColor(0x00, 0x72, 0xBC);
        QTest::newRow("white") << 0xFFFFFFu << QColor(Qt::white);
        QTest::newRow("black") << 0u << QColor(Qt::black);
    }
    void vbColours()
    {
        QFETCH(quint32, bgr);
        QFETCH(QColor, color);
        QCOMPARE(vbColor(bgr), color);
        QCOMPARE(toVbColor(color), bgr);
    }

    void systemColours_data()
    {
        QTest::addColumn<quint32>("bgr");
        QTest::addColumn<int>("role");
        QTest::newRow("window text") << sys::WindowText << int(QPalette::Text);
        QTest::newRow("window") << sys::WindowBackground << int(QPalette::Base);
        QTest::newRow("button face") << sys::ButtonFace << int(QPalette::Button);
        QTest::newRow("button text") << sys::ButtonText << int(QPalette::ButtonText);
        QTest::newRow("selection") << sys::Highlight << int(QPalette::Highlight);
        QTest::newRow("selection text") << sys::HighlightText << int(QPalette::HighlightedText);
    }
    void systemColours()
    {
        QFETCH(quint32, bgr);
        QFETCH(int, role);
        // Compared against the current application palette, so the mapping follows whatever
        // palette is active.
        QCOMPARE(vbColor(bgr), QGuiApplication::palette().color(QPalette::ColorRole(role)));
        // Each system constant has bit 31 set, and the only other set bits are in its low byte.
        QCOMPARE(bgr, quint32(0x80000000u | (bgr & 0xFFu)));
    }
};

QTEST_MAIN(TestTwips)
#include "tst_twips.moc"
