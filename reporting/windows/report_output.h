// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reporting/report_template.h"

#include <QImage>
#include <QString>
#include <QTextDocument>
#include <memory>

class QPrinter;
class QWidget;

namespace tarvan::reporting {

// A Code 39 symbol of a code (without its start and stop characters), drawn by libzint;
// a null image when the code cannot be encoded.
QImage code39Image(const QString &code);

// A rendered report as a right-to-left document; images named "code39:<code>" in the
// template are drawn as Code 39 barcodes.
std::unique_ptr<QTextDocument> reportDocument(const RenderedReport &report);

// Sets the printer's page as the template asks: A4 or A5, upright or on its side.
void setUpPage(const RenderedReport &report, QPrinter &printer);
// Lays the report out on the printer's page (setUpPage) and prints it.
void printReport(const RenderedReport &report, QPrinter &printer);

// Writes the report as a PDF file; false with a Persian message on failure.
bool writeReportPdf(const RenderedReport &report, const QString &path, QString *error = nullptr);

// Prints at once on the default printer without a dialog; without a printer writes a new
// PDF file (reporting/fallback_pdf.h) and tells the user its path. Returns the PDF's path
// in that case, else an empty text.
QString printReportDirect(const RenderedReport &report);

// Prints a widget's image as shown on screen, scaled proportionally to the page, on the
// default printer; without a printer writes a new PDF file (reporting/fallback_pdf.h) and
// tells the user its path, which it returns (else an empty text).
QString printWidgetImage(QWidget *widget);

} // namespace tarvan::reporting
