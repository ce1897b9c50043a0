// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "reporting/report_template.h"

#include <QImage>
#include <QSizeF>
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
// template are drawn as Code 39 barcodes. Every template's print follows one rule here: a
// line breaks only between words, so a cell never cuts a name, a code, an amount or a date;
// a column takes the width of its longest word, and a document too wide for its page is
// printed smaller (layOutPages). Templates need no rule of their own for it.
std::unique_ptr<QTextDocument> reportDocument(const RenderedReport &report);

// How a report document lies on the printer's pages: `page` is the size of one page in the
// printer's pixels before `scale`, which is below 1 when the document needed a wider page.
struct PrintLayout {
    QSizeF page;
    qreal scale = 1;
};
// Lays the document out in pages for the printer (2 cm margins): on the paper's own page
// when the document fits its width, else on a page as much wider as the document needs,
// to be printed scaled down by `scale` so that nothing is cut off at the paper's edge.
PrintLayout layOutPages(QTextDocument &doc, QPrinter &printer);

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
