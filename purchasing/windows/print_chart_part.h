// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The prints, the year chart and the invoice import of the purchase and return windows:
// each window hands over its buttons and panels and this part answers them.
#include <QObject>
#include <QPointer>

class DocumentWindow;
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
    QPushButton *chart = nullptr, *leaveChart = nullptr, *printChart = nullptr;
    QPushButton *hideDocumentLanguage = nullptr, *hideListLanguage = nullptr;
    QFrame *Panel38 = nullptr, *Panel16 = nullptr, *Panel15 = nullptr;
    QRadioButton *RadioButton5 = nullptr, *RadioButton6 = nullptr; // document: English, Persian
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr; // list: English, Persian
    QChartView *DBChart1 = nullptr; // where the chart is drawn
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
    QChartView *m_view = nullptr;
    // The window's rows hidden while the chart covers them.
    QList<QPointer<QWidget>> m_underChart;
};

// The controls both windows name alike; the window adds the buttons that differ.
template <class Form>
PrintChartControls sharedPrintChartControls(const Form *ui)
{
    PrintChartControls c;
    c.listLanguage = ui->Button25;
    c.leaveChart = ui->Button20;
    c.printChart = ui->Button21;
    c.hideDocumentLanguage = ui->Button41;
    c.hideListLanguage = ui->Button26;
    c.chart = ui->Button19;
    c.Panel38 = ui->Panel38;
    c.Panel16 = ui->Panel16;
    c.Panel15 = ui->Panel15;
    c.RadioButton5 = ui->RadioButton5;
    c.RadioButton6 = ui->RadioButton6;
    c.RadioButton1 = ui->RadioButton1;
    c.RadioButton2 = ui->RadioButton2;
    c.DBChart1 = ui->DBChart1;
    return c;
}
