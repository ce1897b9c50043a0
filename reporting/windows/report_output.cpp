// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/windows/report_output.h"
#include "reporting/fallback_pdf.h"
#include "shell/messages.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextFrame>
#include <QUrl>
#include <QWidget>
#include <zint.h>

using namespace Qt::StringLiterals;

namespace tarvan::reporting {
namespace {

class ReportDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type == QTextDocument::ImageResource && name.scheme() == u"code39"_s) {
            const QImage image = code39Image(name.path());
            if (!image.isNull())
                return image;
        }
        return QTextDocument::loadResource(type, name);
    }
};

QPageSize pageSizeOf(const RenderedReport &report)
{
    return QPageSize(report.pageSize == PageSize::A5 ? QPageSize::A5 : QPageSize::A4);
}

} // namespace

QImage code39Image(const QString &given)
{
    // A code filled into a template comes with the marks that set it apart on a printed line
    // (isolates, embeddings, joiners); none of them is part of the code.
    QString code;
    for (const QChar c : given)
        if (c.category() != QChar::Other_Format)
            code += c == QChar(0x00A0) ? QChar(u' ') : c;
    if (code.isEmpty())
        return {};
    zint_symbol *symbol = ZBarcode_Create();
    if (!symbol)
        return {};
    symbol->symbology = BARCODE_CODE39;
    symbol->height = 30;
    symbol->scale = 2;
    symbol->show_hrt = 0;
    const QByteArray data = code.toLatin1();
    QImage image;
    if (ZBarcode_Encode_and_Buffer(symbol, reinterpret_cast<const unsigned char *>(data.constData()),
                                   int(data.size()), 0) < ZINT_ERROR) {
        image = QImage(symbol->bitmap_width, symbol->bitmap_height, QImage::Format_RGB888);
        for (int y = 0; y < symbol->bitmap_height; ++y)
            memcpy(image.scanLine(y), symbol->bitmap + size_t(y) * size_t(symbol->bitmap_width) * 3,
                   size_t(symbol->bitmap_width) * 3);
    }
    ZBarcode_Delete(symbol);
    return image;
}

std::unique_ptr<QTextDocument> reportDocument(const RenderedReport &report)
{
    auto doc = std::make_unique<ReportDocument>();
    QTextOption option = doc->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    // A line breaks only between words: a name, a code, an amount or a date is never cut in
    // two, whatever the width of its cell. A column is then at least as wide as its longest
    // word, and a table that needs more than the page is printed smaller (layOutPages).
    option.setWrapMode(QTextOption::WordWrap);
    doc->setDefaultTextOption(option);
    doc->setHtml(report.html);
    return doc;
}

PrintLayout layOutPages(QTextDocument &doc, QPrinter &printer)
{
    // Laid out on the printer itself, with margins of 2 cm (in the document's units of 1/96
    // inch, which the layout scales to the printer), as Qt's own print of a document does.
    doc.documentLayout()->setPaintDevice(&printer);
    QTextFrameFormat frame = doc.rootFrame()->frameFormat();
    const qreal margin = 2 / 2.54 * 96;
    frame.setLeftMargin(margin);
    frame.setRightMargin(margin);
    frame.setTopMargin(margin);
    frame.setBottomMargin(margin);
    doc.rootFrame()->setFrameFormat(frame);
    const QSizeF paper(printer.width(), printer.height());
    PrintLayout out;
    out.page = paper;
    doc.setPageSize(out.page);
    // Wider than the paper: the same page, larger by the document's width, printed scaled
    // down to the paper. Laying out on the wider page can change the width a little (cells
    // wrap anew), so the width is taken again.
    for (int round = 0; round < 3; ++round) {
        const qreal needed = doc.documentLayout()->documentSize().width();
        if (needed <= out.page.width() + 0.5)
            break;
        out.scale = paper.width() / needed;
        out.page = paper / out.scale;
        doc.setPageSize(out.page);
    }
    return out;
}

void setUpPage(const RenderedReport &report, QPrinter &printer)
{
    printer.setPageSize(pageSizeOf(report));
    printer.setPageOrientation(report.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void printReport(const RenderedReport &report, QPrinter &printer)
{
    setUpPage(report, printer);
    const std::unique_ptr<QTextDocument> doc = reportDocument(report);
    QPainter painter(&printer);
    if (!painter.isActive())
        return;
    const PrintLayout layout = layOutPages(*doc, printer);
    const int pages = doc->pageCount();
    // The page number stands at the foot of the page, right of the text, as in Qt's own print.
    const QFont numberFont(doc->defaultFont(), &printer);
    const qreal margin = 2 / 2.54 * printer.logicalDpiX();
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            printer.newPage();
        painter.save();
        painter.scale(layout.scale, layout.scale);
        const QRectF view(QPointF(0, page * layout.page.height()), layout.page);
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        doc->documentLayout()->draw(&painter, context);
        painter.restore();
        if (pages > 1) {
            painter.setFont(numberFont);
            const QString number = QString::number(page + 1);
            const QFontMetricsF metrics(numberFont, &printer);
            painter.drawText(QPointF(printer.width() - margin * layout.scale - metrics.horizontalAdvance(number),
                                     printer.height() - margin * layout.scale / 2 + metrics.ascent() / 2),
                             number);
        }
    }
}

bool writeReportPdf(const RenderedReport &report, const QString &path, QString *error)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printReport(report, printer);
    if (!QFile::exists(path) || QFile(path).size() == 0) {
        if (error)
            *error = u"فايل PDF نوشته نشد: "_s + path;
        return false;
    }
    return true;
}

QString printReportDirect(const RenderedReport &report)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
        QPrinter printer(info, QPrinter::HighResolution);
        printReport(report, printer);
        return {};
    }
    const FallbackPdf pdf = newFallbackPdf(report.templateName);
    if (!pdf.ok()) {
        Messages::tell(pdf.error, Messages::Icon::Error);
        return {};
    }
    QString error;
    if (!writeReportPdf(report, pdf.path, &error)) {
        QFile::remove(pdf.path);
        Messages::tell(error, Messages::Icon::Error);
        return {};
    }
    Messages::tell(noPrinterMessage(pdf.path), Messages::Icon::Information);
    return pdf.path;
}

QString printWidgetImage(QWidget *widget)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    QPrinter printer(QPrinter::HighResolution);
    QString pdf;
    if (info.isNull()) {
        const FallbackPdf file = newFallbackPdf(QStringLiteral("barcodes"));
        if (!file.ok()) {
            Messages::tell(file.error, Messages::Icon::Error);
            return {};
        }
        pdf = file.path;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    } else {
        printer.setPrinterName(info.printerName());
    }
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    const double scale = qMin(double(page.width()) / widget->width(), double(page.height()) / widget->height());
    painter.scale(scale, scale);
    widget->render(&painter);
    painter.end();
    if (!pdf.isEmpty())
        Messages::tell(noPrinterMessage(pdf), Messages::Icon::Information);
    return pdf;
}

} // namespace tarvan::reporting
