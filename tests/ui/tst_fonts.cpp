// The fonts the windows, the printed reports and the documents are shown in: each designed
// family in a family with its widths, or in its one stand-in, whatever else the machine has and
// whatever hinting it asks for; a document keeps the font names it was written with.

#include "shell/modHelpers.h"
#include "support/DesignedFonts.h"
#include "support/Fixture.h"
#include "ui/Fonts.h"
#include "ui/Widgets.h"
#include "ui/report/ReportDocument.h"
#include "ui/rtf/Rtf.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

using namespace testing_support;

using FontOf = std::function<QFont()>;
Q_DECLARE_METATYPE(FontOf)

namespace {

// The family a text is shown in, for a font as a document gives it: the document's default font
// filling what the text's own format leaves unset.
QString shownFamily(const QTextCharFormat &format, const QFont &documentFont)
{
    return QFontInfo(format.font().resolve(documentFont)).family();
}

// The document's text in a run of the given text, read from RTF.
QTextCharFormat runOf(const QTextDocument &doc, const QString &text)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    return {};
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { REQUIRE_DESIGNED_FONTS(); }

    // The families with free twins keep the real fonts' widths (from their tables, in
    // thousandths of an em), not rounded to whole pixels glyph by glyph as full hinting would.
    void designedFamiliesKeepTheirWidths_data()
    {
        QTest::addColumn<QString>("designed");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("ems"); // "Admission#" in thousandths of an em
        QTest::newRow("Arial 8.25") << "Arial" << 8.25 << false << 5168;
        QTest::newRow("Arial 9.75 bold") << "Arial" << 9.75 << true << 5668;
        QTest::newRow("MS Sans Serif, in Arial's widths") << "MS Sans Serif" << 9.75 << false << 5168;
        QTest::newRow("Times New Roman 12") << "Times New Roman" << 12.0 << false << 4834;
        QTest::newRow("Courier New 9") << "Courier New" << 9.0 << false << 6000;
    }
    void designedFamiliesKeepTheirWidths()
    {
        QFETCH(QString, designed);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(int, ems);
        QImage screen(1, 1, QImage::Format_RGB32); // 96 dots per inch
        screen.setDotsPerMeterX(3780);
        screen.setDotsPerMeterY(3780);
        const double width = QFontMetricsF(ui::font(designed, points, bold), &screen).horizontalAdvance("Admission#");
        const double expected = ems / 1000.0 * points * 96 / 72;
        // Each glyph's width is kept to a 64th of a pixel.
        QVERIFY2(qAbs(width - expected) <= 10 / 64.0,
                 qPrintable(QStringLiteral("%1 px, not %2").arg(width).arg(expected)));
    }

    // Where the program asks for a font, the family it is shown in.
    void shownIn_data()
    {
        QTest::addColumn<FontOf>("font");
        QTest::addColumn<QStringList>("shown"); // one of
        const QStringList arial{"Arial", "Liberation Sans"};
        QTest::newRow("a window's caption") << FontOf([] { return ui::arial(8.25, true); }) << arial;
        QTest::newRow("a window that names no font") << FontOf([] {
            ui::useProgramFonts();
            return QApplication::font();
        }) << QStringList{"DejaVu Sans"};
        QTest::newRow("Verdana") << FontOf([] { return ui::font("Verdana", 9.75, true); })
                                                       << QStringList{"DejaVu Sans"};
        QTest::newRow("Symbol") << FontOf([] { return ui::font("Symbol", 10); }) << QStringList{"DejaVu Sans"};
        QTest::newRow("a family nobody has") << FontOf([] { return ui::font("Corvane Nonesuch", 10); }) << arial;
        QTest::newRow("a clinical summary line") << FontOf([] {
            QTextEdit box;
            shell::WriteRichText(&box, "Rx Date", 8, "Courier New", 0, false, false);
            return runOf(*box.document(), "Rx Date").font();
        }) << QStringList{"Courier New", "Liberation Mono"};
        QTest::newRow("a document's script title") << FontOf([] {
            QTextDocument doc;
            ui::rtf::read("{\\rtf1{\\fonttbl{\\f0 Monotype Corsiva;}}\\f0 title\\par}", doc);
            return runOf(doc, "title").font();
        }) << QStringList{"Times New Roman", "Liberation Serif"};
    }
    void shownIn()
    {
        QFETCH(FontOf, font);
        QFETCH(QStringList, shown);
        const QString family = QFontInfo(font()).family();
        QVERIFY2(shown.contains(family), qPrintable(family));
    }

    // A document read and written back names the fonts it named, though shown in their
    // stand-ins.
    void documentsKeepTheirFontNames()
    {
        QTextDocument doc;
        ui::rtf::read("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Verdana;}{\\f1\\fnil MS Sans Serif;}}"
                      "\\f0 wide \\f1 caption\\par}",
                      doc);
        QCOMPARE(shownFamily(runOf(doc, "wide"), doc.defaultFont()), QString("DejaVu Sans"));
        const QString written = ui::rtf::write(doc);
        QVERIFY2(written.contains("Verdana;") && written.contains("MS Sans Serif;"), qPrintable(written));
        QVERIFY2(!written.contains("Liberation"), qPrintable(written));
    }

    // A printed interpretation: the report's text in Arial's widths, the interpretation's runs in
    // families with the widths of the fonts its document names (Arial, Times New Roman).
    void printedInterpretationKeepsItsFonts()
    {
        Fixture f;
        auto report = ui::report::ReportDocument::open(QDir(qEnvironmentVariable("CORVANE_REPORTS_DIR"))
                                                           .filePath("CodedInterpretation.rpt"));
        report->setParameterValues({"KV005"});
        const QTextDocument &doc = report->render(f.db(), f.now);
        const QStringList arial{"Arial", "Liberation Sans"};
        QVERIFY(arial.contains(QFontInfo(doc.defaultFont()).family()));
        QVERIFY(arial.contains(shownFamily(runOf(doc, "PTCA WITH STENT"), doc.defaultFont())));
        const QString times = shownFamily(runOf(doc, "Dual antiplatelet"), doc.defaultFont());
        QVERIFY2(QStringList({"Times New Roman", "Liberation Serif"}).contains(times), qPrintable(times));
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
