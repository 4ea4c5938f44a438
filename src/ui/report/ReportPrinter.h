#pragma once
// Puts a rendered report on paper: the viewer's preview, the printer and PDF files all go
// through paint(), so they show the same pages.

#include <QString>

class QPrinter;

namespace ui::report {

class ReportDocument;

// Sets the printer's page (A4, the report's orientation, the report margins). Call before
// painting or before handing the printer to a preview.
void preparePrinter(const ReportDocument &report, QPrinter &printer);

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

} // namespace ui::report
