// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prints, the year chart and the invoice import of the purchase and return windows:
// the part answers the buttons of the window's command and search panels.
#include "purchasing/windows/year_chart_panel.h"

#include <QObject>
#include <QPointer>

class DocumentWindow;
class DocumentCommandPanel;
class DocumentSearchPanel;
namespace Ui {
class DocumentLanguagePanel;
class ListLanguagePanel;
}
class QChartView;
class QFrame;
class QPrinter;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableView;
class QWidget;

class PrintChartPart : public QObject
{
    Q_OBJECT
public:
    // Takes the print and chart buttons from the window's command and search panels.
    explicit PrintChartPart(DocumentWindow *window);

    QChartView *chartView() const { return m_view; }

    // Prints the chart on `printer` in landscape and sets the printer's orientation back.
    static void printChartOn(QWidget *chart, QPrinter &printer);

private:
    void entryPrint();
    void reviewPrint();
    void listReport();
    void secondListPrint();
    void showChart();
    void leaveChart();
    void printChart();
    void importInvoices();
    QList<qint64> listedHeaders() const;
    QString operatorKey() const;
    bool eventFilter(QObject *watched, QEvent *event) override;

    DocumentWindow *m_window;
    DocumentCommandPanel *m_commands;
    DocumentSearchPanel *m_search;
    YearChartPanel *m_chart; // covers the window's rows while it is shown
    Ui::DocumentLanguagePanel *m_documentLanguage;
    Ui::ListLanguagePanel *m_listLanguage;
    QChartView *m_view = nullptr;
    // The window's rows hidden while the chart covers them.
    QList<QPointer<QWidget>> m_underChart;
};
