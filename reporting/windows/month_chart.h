// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The month-by-month bar charts of the sales, purchase and hospital windows: twelve bars in
// month order, each marked with its total, and their print in landscape on the default
// printer, or into a PDF file the user is told of when there is none.
#include <QColor>
#include <QList>
#include <QString>

class QChartView;
class QPrinter;
class QWidget;

namespace tarvan::reporting {

struct MonthTotal {
    QString month; // "01" .. "12"
    QString total; // as stored; empty for a month without documents, drawn as a bar of 0
};

struct MonthChartLook {
    QString title;
    // The axis under the bars names each bar by its total rather than its month.
    bool totalsUnderBars = false;
    QColor barColour;       // invalid: the chart's own
    QColor backgroundFrom;  // with backgroundTo: a vertical gradient behind the chart
    QColor backgroundTo;
    bool boldTitle = false;
    QString titleFamily;    // empty: the application's font
    // Room above and below the plot, in percent of the view's height.
    int topMarginPercent = 0;
    int bottomMarginPercent = 0;
};

// Draws the bars into the view, replacing what it showed.
void showMonthTotals(QChartView *view, const QList<MonthTotal> &months, const MonthChartLook &look);

// Prints the widget's image on the printer in landscape, scaled to the page keeping its
// proportions, and gives the printer its former orientation back.
void printLandscape(QWidget *chart, QPrinter &printer);

// Prints on the default printer without a dialog; without a printer writes a new PDF file
// named after `pdfBaseName` and tells the user its path, which it returns (else an empty
// text).
QString printChartDirect(QWidget *chart, const QString &pdfBaseName);

} // namespace tarvan::reporting
