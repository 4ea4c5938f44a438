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
#include <QTextBlock>
#include <QTextDocument>

#include <memory>

namespace ui::report {

void preparePrinter(const ReportDocument &report, QPrinter &printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(report.definition().landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter);
    printer.setDocName(report.definition().title.isEmpty() ? report.definition().fileName : report.definition().title);
}

namespace {

QFont footerFont(const QTextDocument &rendered)
{
    QFont f = rendered.defaultFont();
    f.setPointSizeF(8);
    return f;
}

// A copy of the rendered report laid out in pages for this printer, so fonts and rules keep
// their printed sizes. `body` is the height of the page less the footer.
std::unique_ptr<QTextDocument> layOut(const QTextDocument &rendered, QPrinter &printer, QSizeF &body)
{
    std::unique_ptr<QTextDocument> doc(rendered.clone());
    doc->setDefaultFont(rendered.defaultFont());
    doc->documentLayout()->setPaintDevice(&printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QFontMetricsF fm(footerFont(rendered), &printer);
    body = QSizeF(page.width(), page.height() - fm.height() * 2);
    doc->setPageSize(body);
    return doc;
}

} // namespace

int pageOfAnchor(const ReportDocument &report, QPrinter &printer, const QString &anchor)
{
    if (!report.rendered())
        return -1;
    QSizeF body;
    std::unique_ptr<QTextDocument> doc = layOut(*report.rendered(), printer, body);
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
    std::unique_ptr<QTextDocument> doc = layOut(*rendered, printer, body);

    QPainter p(&printer);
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
        p.translate(0, -i * body.height());
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(0, i * body.height(), body.width(), body.height());
        p.setClipRect(ctx.clip);
        doc->documentLayout()->draw(&p, ctx);
        p.restore();

        p.save();
        p.setFont(footerFont);
        const QRectF footer(0, page.height() - fm.height(), page.width(), fm.height());
        p.setPen(QPen(Qt::black, printer.resolution() / 144.0));
        p.drawLine(QPointF(0, footer.top() - fm.height() / 3), QPointF(page.width(), footer.top() - fm.height() / 3));
        p.drawText(footer, Qt::AlignLeft | Qt::AlignVCenter, printed);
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
    const QString base = QFileInfo(report.definition().fileName).completeBaseName() + QLatin1Char('_') +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    QString file = QDir(folder).filePath(base + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(file); ++n)
        file = QDir(folder).filePath(QStringLiteral("%1_%2.pdf").arg(base).arg(n));
    printToPdf(report, file);
    return file;
}

void printToDefaultPrinter(const ReportDocument &report)
{
    if (QPrinterInfo::defaultPrinter().isNull())
        throw ReportError(QStringLiteral("No printer is installed on this workstation."));
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(report, printer);
    paint(report, printer);
}

} // namespace ui::report
