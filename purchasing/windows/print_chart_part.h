// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prints, the year chart and the invoice import of the purchase and return windows:
// each window hands over its buttons and panels and this part answers them.
#include "purchasing/windows/year_chart_panel.h"

#include <QObject>
#include <QPointer>

class DocumentWindow;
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

struct PrintChartControls {
    QPushButton *entryPrint = nullptr, *entryLanguage = nullptr; // document print being entered
    QPushButton *reviewPrint = nullptr, *reviewLanguage = nullptr;
    QPushButton *listReport = nullptr, *listLanguage = nullptr;
    QPushButton *secondList = nullptr; // purchase only
    QPushButton *chart = nullptr;
    // purchase only: the import and its result grid
    QPushButton *import = nullptr;
    QTableView *DBGrid6 = nullptr;
};

class PrintChartPart : public QObject
{
    Q_OBJECT
public:
    PrintChartPart(DocumentWindow *window, const PrintChartControls &controls);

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
    PrintChartControls m_c;
    YearChartPanel *m_chart; // covers the window's rows while it is shown
    Ui::DocumentLanguagePanel *m_documentLanguage;
    Ui::ListLanguagePanel *m_listLanguage;
    QChartView *m_view = nullptr;
    // The window's rows hidden while the chart covers them.
    QList<QPointer<QWidget>> m_underChart;
};
