// SPDX-License-Identifier: GPL-3.0-or-later
#include "reporting/windows/month_chart.h"

#include "reporting/fallback_pdf.h"
#include "shell/messages.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLinearGradient>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QValueAxis>

namespace tarvan::reporting {

void showMonthTotals(QChartView *view, const QList<MonthTotal> &months, const MonthChartLook &look)
{
    auto *chart = new QChart;
    chart->setTitle(look.title);
    if (look.boldTitle || !look.titleFamily.isEmpty()) {
        QFont font = chart->titleFont();
        if (!look.titleFamily.isEmpty())
            font.setFamily(look.titleFamily);
        font.setBold(look.boldTitle);
        chart->setTitleFont(font);
    }
    chart->legend()->hide();
    if (look.topMarginPercent > 0 || look.bottomMarginPercent > 0) {
        QMargins margins = chart->margins();
        margins.setTop(view->height() * look.topMarginPercent / 100);
        margins.setBottom(view->height() * look.bottomMarginPercent / 100);
        chart->setMargins(margins);
    }
    if (look.backgroundFrom.isValid() && look.backgroundTo.isValid()) {
        QLinearGradient gradient(0, 0, 0, 1);
        gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
        gradient.setColorAt(0, look.backgroundFrom);
        gradient.setColorAt(1, look.backgroundTo);
        chart->setBackgroundBrush(gradient);
        chart->setPlotAreaBackgroundBrush(Qt::white);
        chart->setPlotAreaBackgroundVisible(true);
    }
    auto *set = new QBarSet(QString());
    if (look.barColour.isValid())
        set->setColor(look.barColour);
    // The marks stand above the bars, on the plot's white: the set's own white would hide them.
    set->setLabelColor(Qt::black);
    QStringList labels;
    qint64 highest = 0;
    for (const MonthTotal &m : months) {
        const qint64 value = m.total.toLongLong();
        *set << qreal(value);
        QString label = look.totalsUnderBars ? m.total : m.month;
        // The axis keeps one bar per distinct label: equal totals are told apart by
        // invisible marks.
        while (labels.contains(label))
            label += QChar(0x200B);
        labels << label;
        highest = qMax(highest, value);
    }
    auto *series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto *x = new QBarCategoryAxis;
    x->append(labels);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto *y = new QValueAxis;
    y->setLabelFormat(QStringLiteral("%.0f"));
    y->setRange(0, highest > 0 ? qreal(highest) * 1.15 : 1.0);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    // The marks above the bars: set once the series is in the chart, which draws them only
    // then.
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPrecision(18);
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series->setLabelsVisible(true);
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
}

void printLandscape(QWidget *chart, QPrinter &printer)
{
    const QPageLayout::Orientation before = printer.pageLayout().orientation();
    printer.setPageOrientation(QPageLayout::Landscape);
    {
        QPainter painter(&printer);
        const QRect page = painter.viewport();
        QSize size = chart->size();
        size.scale(page.size(), Qt::KeepAspectRatio);
        painter.setViewport(page.x(), page.y(), size.width(), size.height());
        painter.setWindow(chart->rect());
        chart->render(&painter);
    }
    printer.setPageOrientation(before);
}

QString printChartDirect(QWidget *chart, const QString &pdfBaseName)
{
    QPrinter printer(QPrinter::HighResolution);
    QString pdf;
    if (QPrinterInfo::defaultPrinter().isNull()) {
        const FallbackPdf file = newFallbackPdf(pdfBaseName);
        if (!file.ok()) {
            Messages::tell(file.error, Messages::Icon::Error);
            return QString();
        }
        pdf = file.path;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }
    printLandscape(chart, printer);
    if (!pdf.isEmpty())
        Messages::tell(noPrinterMessage(pdf));
    return pdf;
}

} // namespace tarvan::reporting
