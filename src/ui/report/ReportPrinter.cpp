/*
 * Turns a rendered report into printed pages. preparePrinter sets the printer's page and title;
 * pagedDocument clones the rendered QTextDocument and lays the copy out on that printer's page
 * less room for the footer. paint, pageOfAnchor and cutCells each work on such a copy, so page
 * breaks agree between preview, paper and checks, and the shared rendered document is only read.
 * paint draws each page as a slice of the copy, then the footer rule, the printed time and "Page n
 * of m". The PDF, folder and default-printer entry points set up a QPrinter and call
 * preparePrinter before paint.
 */
#include "ui/report/ReportPrinter.h"

#include "ui/Formats.h"
#include "ui/report/ReportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextTable>
#include <QTextDocument>

#include <memory>

namespace ui::report {

QPageLayout reportPageLayout(bool landscape)
{
    // QMarginsF takes left, top, right, bottom, so the sides get 15 mm and the top and bottom get
    // 12 mm.
    return QPageLayout(QPageSize(QPageSize::A4), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
}

void preparePrinter(const ReportDocument &report, QPrinter &printer)
{
    // This must run before pagedDocument, which reads the page size back from the printer's
    // layout.
    printer.setPageLayout(reportPageLayout(report.definition().landscape));
    printer.setDocName(report.title());
}

namespace {

QFont footerFont(const QTextDocument &rendered)
{
    QFont f = rendered.defaultFont();
    f.setPointSizeF(8);
    return f;
}

} // namespace

std::unique_ptr<QTextDocument> pagedDocument(const ReportDocument &report, QPrinter &printer, QSizeF &body)
{
    const QTextDocument &rendered = *report.rendered();
    std::unique_ptr<QTextDocument> doc(rendered.clone());
    doc->setDefaultFont(rendered.defaultFont());
    // The copy measures its fonts in the printer's dots, so its layout, the page rect and the
    // footer metrics all use the same unit.
    doc->documentLayout()->setPaintDevice(&printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QFontMetricsF fm(footerFont(rendered), &printer);
    // Two footer lines are kept free: one for the footer text and one for the gap holding the rule
    // above it. With a page 10000 dots high and a footer font 100 dots high, body is 9800 high.
    body = QSizeF(page.width(), page.height() - fm.height() * 2);
    // With a page size set, the layout breaks into pages of body's height, so page i spans y from
    // i*body.height() to (i+1)*body.height().
    doc->setPageSize(body);
    return doc;
}

QStringList cutCells(const ReportDocument &report)
{
    QStringList cut;
    if (!report.rendered())
        return cut;
    // A high-resolution PDF printer is used, so the check does not depend on which printer is
    // installed.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    preparePrinter(report, printer);
    QSizeF body;
    std::unique_ptr<QTextDocument> doc = pagedDocument(report, printer, body);
    QAbstractTextDocumentLayout *layout = doc->documentLayout();
    // A table has many blocks; the set makes each table's width get checked once.
    QSet<const QTextTable *> tables;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QTextTable *table = QTextCursor(b).currentTable();
        if (!table)
            continue;
        if (!tables.contains(table)) {
            tables.insert(table);
            const QRectF r = layout->frameBoundingRect(const_cast<QTextTable *>(table));
            // With a body 1000 dots wide, a table 1002 wide passes and one 1003 wide is reported.
            if (r.width() > body.width() + 2) // two dots of rounding
                cut << QStringLiteral("a table %1 wide on a page %2 wide").arg(r.width()).arg(body.width());
        }
        const QTextLayout *lines = b.layout();
        const QString text = b.text();
        // A date, a time or a number is never set on two lines, whatever its column says.
        if (lines->lineCount() > 1 && isWholeValue(text)) {
            cut << QStringLiteral("%1 (on %2 lines)").arg(text).arg(lines->lineCount());
            continue;
        }
        for (int i = 0; i + 1 < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const int next = line.textStart() + line.textLength();
            if (b.blockFormat().nonBreakableLines() || next <= 0 || !text.at(next - 1).isSpace()) {
                cut << QStringLiteral("%1 (line %2)").arg(text).arg(i + 2);
                // Only one entry is made per block.
                break;
            }
        }
    }
    return cut;
}

// The page is the heading block's top divided by body's height and truncated: a top of 2500 with a
// body 1000 high gives page 2, the third page. The caller passes the preview's printer, so the
// page matches what the preview shows.
int pageOfAnchor(const ReportDocument &report, QPrinter &printer, const QString &anchor)
{
    if (!report.rendered())
        return -1;
    QSizeF body;
    std::unique_ptr<QTextDocument> doc = pagedDocument(report, printer, body);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anchor)) {
                const QRectF r = doc->documentLayout()->blockBoundingRect(b);
                return int(r.top() / body.height());
            }
        }
    }
    return -1;
}

void paint(const ReportDocument &report, QPrinter &printer)
{
    const QTextDocument *rendered = report.rendered();
    if (!rendered)
        return;
    QSizeF body;
    std::unique_ptr<QTextDocument> doc = pagedDocument(report, printer, body);

    QPainter p(&printer);
    // When the painter cannot start on the printer (for example, the PDF file cannot be opened),
    // nothing is drawn.
    if (!p.isActive())
        return;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QFont footerFont = ui::report::footerFont(*rendered);
    const QFontMetricsF fm(footerFont, &printer);
    const int pages = doc->pageCount();
    const QString printed = QStringLiteral("Printed: %1").arg(fmt::dateTime(report.printedAt()));

    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            printer.newPage();
        p.save();
        // Shifting up by i page heights brings page i's slice to the top. The clip keeps the text
        // below that slice out of the footer area. With i=2 and a body 1000 high, y 2000..3000 is
        // drawn at 0..1000.
        p.translate(0, -i * body.height());
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(0, i * body.height(), body.width(), body.height());
        p.setClipRect(ctx.clip);
        doc->documentLayout()->draw(&p, ctx);
        p.restore();

        p.save();
        p.setFont(footerFont);
        const QRectF footer(0, page.height() - fm.height(), page.width(), fm.height());
        // At the printer's resolution in dots per inch, 1/144 inch gives a pen half a point wide.
        p.setPen(QPen(Qt::black, printer.resolution() / 144.0));
        p.drawLine(QPointF(0, footer.top() - fm.height() / 3), QPointF(page.width(), footer.top() - fm.height() / 3));
        p.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, printed);
        // Both texts share the footer rect: one is aligned left and the other right.
        p.drawText(footer, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages));
        p.restore();
    }
}

void printToPdf(const ReportDocument &report, const QString &file)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    preparePrinter(report, printer);
    paint(report, printer);
}

QString printToFolder(const ReportDocument &report, const QString &folder)
{
    QDir().mkpath(folder);
    // The name is the definition file's base name plus the time to the second. A second print
    // within the same second becomes Name_yyyyMMdd_HHmmss_2.pdf, then _3, and so on.
    const QString base = QFileInfo(report.definition().fileName).completeBaseName() + QLatin1Char('_') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString file = QDir(folder).filePath(base + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(file); ++n)
        file = QDir(folder).filePath(QStringLiteral("%1_%2.pdf").arg(base).arg(n));
    printToPdf(report, file);
    return file;
}

bool hasDefaultPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

QString savedAsText(const QString &file)
{
    return QStringLiteral("Report saved as %1").arg(QDir::toNativeSeparators(file));
}

void printToDefaultPrinter(const ReportDocument &report)
{
    // Checked before the QPrinter is built, because a printer made with the default constructor
    // targets the default printer.
    if (!hasDefaultPrinter())
        throw ReportError(QStringLiteral("No printer is installed on this workstation."));
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(report, printer);
    paint(report, printer);
}

} // namespace ui::report
