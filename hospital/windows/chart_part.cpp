// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/chart_part.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/hospital_screens.h"

#include "db/database.h"
#include "hospital/sales_chart.h"
#include "reporting/windows/month_chart.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/entry_focus.h"
#include "shell/windows/telling_errors.h"

#include <QChartView>
#include <QKeyEvent>
#include <QPainter>

namespace tarvan::hospital {

namespace {

const QString ChartCaption = QStringLiteral(u"***  نمودارنسخه پيچي بيمارستاني  ***");

QList<reporting::MonthTotal> totalsOf(const QList<ChartMonth> &months)
{
    QList<reporting::MonthTotal> out;
    for (const ChartMonth &m : months)
        out << reporting::MonthTotal{chartMonthName(m.month), m.total};
    return out;
}

// The months named under their bars, each total above its bar, the year in the title.
reporting::MonthChartLook look(const QString &year = {})
{
    reporting::MonthChartLook l;
    l.title = salesChartTitle(year);
    l.totalsUnderBars = false;
    l.barColour = QColor(0, 128, 255);
    l.backgroundFrom = QColor(236, 233, 216);
    l.backgroundTo = QColor(0, 128, 255);
    l.boldTitle = true;
    l.titleFamily = QStringLiteral("Tahoma");
    l.topMarginPercent = 6;
    l.bottomMarginPercent = 10;
    return l;
}

} // namespace

ChartPart::ChartPart(HospitalScreens &s, QWidget *window, std::function<void(QWidget *, bool)> switchPanel)
    : QObject(window), m_s(s), m_window(window), m_switchPanel(std::move(switchPanel))
{
    m_s.chart.DBChart1->setRenderHint(QPainter::Antialiasing);
    reporting::showMonthTotals(m_s.chart.DBChart1, {}, look());
    // After the window's switch, which shows or hides the panel.
    connect(m_s.browser.Button19, &QPushButton::clicked, this, &ChartPart::Button19Click);
    connect(m_s.chart.Button20, &QPushButton::clicked, this, &ChartPart::Button20Click);
    connect(m_s.chart.Button21, &QPushButton::clicked, this, &ChartPart::Button21Click);
    m_s.browser.Button19->installEventFilter(this);
    windows::installEntryFocus(m_s.chart.Edit71);
}

ChartPart::~ChartPart() = default;

void ChartPart::Button19Click()
{
    QWidget *panel = m_s.window.Panel15;
    m_switchPanel(m_s.window.Panel30, true);
    m_s.progress.ProgressBar1->setRange(0, 100);
    m_s.progress.ProgressBar1->setValue(0);
    m_window->setWindowTitle(ChartCaption);
    if (panel->isHidden())
        m_switchPanel(panel, true);
    QList<ChartMonth> months;
    tellingErrors([&] {
        months = drawSalesChart(Session::instance().operatorKey(), m_s.browser.Edit28->text(), m_s.chart.Edit71->text(),
                                [this](int step) { m_s.progress.ProgressBar1->setValue(step); });
    });
    reporting::showMonthTotals(m_s.chart.DBChart1, totalsOf(months), look(m_s.browser.Edit28->text()));
    m_switchPanel(m_s.window.Panel30, false);
    m_s.chart.Button20->setFocus();
}

void ChartPart::Button20Click()
{
    m_window->setWindowTitle(BrowserCaption);
    tellingErrors([&] { leaveSalesChart(Session::instance().operatorKey()); });
    reporting::showMonthTotals(m_s.chart.DBChart1, {}, look());
    if (!m_s.window.Panel15->isHidden())
        m_switchPanel(m_s.window.Panel15, false);
    m_s.browser.Button10->setFocus();
}

void ChartPart::Button21Click()
{
    m_lastPdf = reporting::printChartDirect(m_s.chart.DBChart1, QStringLiteral("hospital-chart"));
}

bool ChartPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_s.browser.Button19 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        m_s.browser.Button46->setFocus();
        return true;
    }
    return false;
}

} // namespace tarvan::hospital
