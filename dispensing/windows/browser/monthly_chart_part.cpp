// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/browser/monthly_chart_part.h"

#include "db/database.h"
#include "dispensing/monthly_chart.h"
#include "dispensing/windows/browser/browser_page.h"
#include "dispensing/windows/dispensing_texts.h"
#include "dispensing/windows/dispensing_window.h"
#include "reporting/windows/month_chart.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_browser_page.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "ui_monthly_chart_part.h"

#include <QChartView>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

namespace tarvan::dispensing {

namespace {

QString chartCaption()
{
    return QStringLiteral(u"***  نمودارنسخه هاي سرپايي  ***");
}

class MonthlyChartPart : public MonthlyChart
{
public:
    explicit MonthlyChartPart(TForm29 *window)
        : MonthlyChart(window)
        , m_window(window)
        , m_page(new QFrame(window->pages()->Panel15))
    {
        tarvan::dispensing::DispensingPages *ui = window->pages();
        m_ui.setupUi(m_page);
        // The chart fills the page; its back button stands beside the print button.
        ui->Panel15->Panel15Layout->removeWidget(ui->Panel15->Button20);
        ui->Panel15->Panel15Layout->addWidget(m_page, 0, 0);
        m_ui.ChartButtons->insertWidget(1, ui->Panel15->Button20);
        m_ui.DBChart1->setRenderHint(QPainter::Antialiasing);
        showBars({});
        connect(ui->Panel8->ui()->Button19, &QPushButton::clicked, this, &MonthlyChart::draw);
        connect(ui->Panel15->Button20, &QPushButton::clicked, this, &MonthlyChart::back);
        connect(m_ui.Button21, &QPushButton::clicked, this, [this] { print(); });
    }

    void draw() override
    {
        tarvan::dispensing::DispensingPages *ui = m_window->pages();
        const QString key = ui->Panel2->Edit8->text();
        ui->Panel30->ProgressBar1->setRange(0, 12);
        ui->Panel30->ProgressBar1->setValue(0);
        ui->Panel30->show();
        m_window->setWindowTitle(chartCaption());
        ui->Panel15->show();
        QList<MonthBar> bars;
        tellingErrors([&] {
            bars = drawMonthlyChart(key, ui->Panel8->ui()->Edit28->text(),
                                    [ui](int month) { ui->Panel30->ProgressBar1->setValue(month); });
        }, Messages::Icon::Warning);
        showBars(bars);
        ui->Panel15->Button20->setFocus();
        ui->Panel30->hide();
    }

    void back() override
    {
        tarvan::dispensing::DispensingPages *ui = m_window->pages();
        m_window->setWindowTitle(texts::searchTitle());
        tellingErrors([&] { clearMonthlyChart(ui->Panel2->Edit8->text()); }, Messages::Icon::Warning);
        showBars({});
        ui->Panel15->hide();
        ui->Panel8->ui()->Button10->setFocus();
    }

private:
    void print() { reporting::printChartDirect(m_ui.DBChart1, QStringLiteral("monthly-chart")); }

    // One bar a month in month order, each marked with its value; an empty sum stands at 0.
    void showBars(const QList<MonthBar> &bars)
    {
        QList<reporting::MonthTotal> months;
        for (const MonthBar &bar : bars)
            months << reporting::MonthTotal{bar.month, bar.sum};
        reporting::MonthChartLook look;
        look.title = monthlyChartTitle();
        reporting::showMonthTotals(m_ui.DBChart1, months, look);
    }

    TForm29 *m_window;
    QFrame *m_page;
    Ui::MonthlyChartPage m_ui;
};

} // namespace

void installMonthlyChart(TForm29 *window)
{
    new MonthlyChartPart(window);
}

} // namespace tarvan::dispensing
