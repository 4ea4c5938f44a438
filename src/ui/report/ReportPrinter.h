#pragma once
// Puts a rendered report on paper: the viewer's preview, the printer and PDF files all go
// through paint(), so they show the same pages.

#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;
class QTextDocument;

namespace ui::report {

class ReportDocument;

// The page every report is printed on: A4 in the report's orientation, 15 mm margins at the
// sides and 12 mm at the top and bottom.
QPageLayout reportPageLayout(bool landscape);

// Sets the printer's page (reportPageLayout) and the document's title. Call before painting or
// before handing the printer to a preview.
void preparePrinter(const ReportDocument &report, QPrinter &printer);

// A copy of the rendered report laid out for this printer's pages, as paint() prints it; `body`
// receives the height of a page less its footer. The report must have been rendered.
std::unique_ptr<QTextDocument> pagedDocument(const ReportDocument &report, QPrinter &printer, QSizeF &body);

// The printed table cells that do not fit their column: a date, time or number set on more than
// one line (known by its text, whatever its column's format), a word broken inside, or a table
// wider than the page. Empty when every value fits.
QStringList cutCells(const ReportDocument &report);

// Paints every page of the rendered report: the body, then the page footer with the time the
// report was printed and "Page n of m". The report must have been rendered.
void paint(const ReportDocument &report, QPrinter &printer);

// The page (from 0) on which the anchor of a group heading is printed, or -1.
int pageOfAnchor(const ReportDocument &report, QPrinter &printer, const QString &anchor);

// Writes the report to a PDF file.
void printToPdf(const ReportDocument &report, const QString &file);

// Writes the report to a new PDF file in the folder, named after the report and the time,
// and returns the file's path.
QString printToFolder(const ReportDocument &report, const QString &folder);

// Prints the report on the default printer without asking. Raises ReportError when there is
// no printer.
void printToDefaultPrinter(const ReportDocument &report);

// Whether the workstation has a default printer.
bool hasDefaultPrinter();

// The line that tells the user where a report's PDF file went.
QString savedAsText(const QString &file);

} // namespace ui::report
