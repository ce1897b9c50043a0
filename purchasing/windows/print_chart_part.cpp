// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/print_chart_part.h"
#include "purchasing/windows/document_search_part.h"

#include "purchasing/document_print.h"
#include "purchasing/invoice_import.h"
#include "purchasing/windows/document_window.h"
#include "ui_document_header_panel.h"
#include "ui_progress_panel.h"
#include "ui_document_footer_panel.h"
#include "ui_document_language_panel.h"
#include "ui_list_language_panel.h"
#include "ui_year_chart_panel.h"
#include "purchasing/year_chart.h"
#include "db/database.h"
#include "reporting/windows/main_report_window.h"
#include "reporting/windows/month_chart.h"
#include "shell/messages.h"
#include "shell/session.h"

#include <QChartView>
#include <QFocusEvent>
#include <QEvent>
#include <QFrame>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <utility>

using tarvan::Messages;
using tarvan::Session;
using tarvan::purchasing::Family;
namespace purchasing = tarvan::purchasing;

namespace {

void tellError(const std::exception &e)
{
    const auto *dbError = dynamic_cast<const tarvan::db::DbError *>(&e);
    Messages::tell(dbError ? dbError->persianMessage() : QString::fromUtf8(e.what()), Messages::Icon::Error);
}

void connectClick(QPushButton *button, PrintChartPart *part, const std::function<void()> &action)
{
    if (button)
        QObject::connect(button, &QPushButton::clicked, part, action);
}

tarvan::reporting::MonthChartLook yearChartLook(bool purchase)
{
    tarvan::reporting::MonthChartLook look;
    look.title = purchase ? QStringLiteral("نمودارمبلغ ماهيانه از فاکتورهاي خريد")
                          : QStringLiteral("نمودارمبلغ ماهيانه از فاکتورهاي برگشت خريد ");
    return look;
}

} // namespace

PrintChartPart::PrintChartPart(DocumentWindow *window)
    : QObject(window), m_window(window), m_commands(window->panels().commands), m_search(window->panels().search),
      m_chart(window->panels().chart), m_documentLanguage(window->panels().documentLanguage->ui()),
      m_listLanguage(window->panels().listLanguage->ui())
{
    const bool purchase = window->family() == Family::Purchase;
    // The Persian choices are ticked when the window is made; a choice then stays.
    for (QRadioButton *persian : {m_documentLanguage->RadioButton6, m_listLanguage->RadioButton2})
        if (persian)
            persian->setChecked(true);

    connectClick(m_commands->entryPrint(), this, [this] { entryPrint(); });
    connectClick(m_commands->reviewPrint(), this, [this] { reviewPrint(); });
    for (QPushButton *language : {m_commands->entryLanguage(), m_commands->reviewLanguage()})
        connectClick(language, this, [this] { m_window->panels().documentLanguage->show(); });
    connectClick(m_documentLanguage->Button41, this, [this] { m_window->panels().documentLanguage->hide(); });
    connectClick(m_search->listReport(), this, [this] { listReport(); });
    connectClick(m_search->Button25(), this, [this] { m_window->panels().listLanguage->show(); });
    connectClick(m_listLanguage->Button26, this, [this] { m_window->panels().listLanguage->hide(); });
    connectClick(m_search->Button39(), this, [this] { secondListPrint(); });
    connectClick(m_search->Button19(), this, [this] { showChart(); });
    connectClick(m_chart->ui()->Button20, this, [this] { leaveChart(); });
    connectClick(m_chart->ui()->Button21, this, [this] { printChart(); });
    connectClick(m_search->Button45(), this, [this] { importInvoices(); });

    // The chart covers the whole window while it is shown.
    if (QLayout *layout = m_chart->parentWidget() ? m_chart->parentWidget()->layout() : nullptr)
        layout->removeWidget(m_chart);
    m_chart->setParent(window);
    m_chart->setAutoFillBackground(true);
    m_chart->hide();
    window->installEventFilter(this);

    m_view = m_chart->ui()->DBChart1;
    tarvan::reporting::showMonthTotals(m_view, {}, yearChartLook(purchase));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFocusPolicy(Qt::NoFocus);
    // The window's keys reach it from the chart as from any other control.
    m_view->installEventFilter(window);
    m_view->viewport()->installEventFilter(window);

    if (QTableView *imported = m_search->DBGrid6()) {
        imported->setModel(new QStandardItemModel(this));
        imported->setEditTriggers(QAbstractItemView::NoEditTriggers);
        imported->setSelectionBehavior(QAbstractItemView::SelectRows);
        imported->hide();
        imported->installEventFilter(this);
    }
}

QString PrintChartPart::operatorKey() const
{
    return Session::instance().operatorKey();
}

void PrintChartPart::entryPrint()
{
    const Session &session = Session::instance();
    const Family family = m_window->family();
    try {
        // With no row entered the print would be an empty page: right after a registration
        // it prints the document just saved, and otherwise says there is nothing to print.
        if (purchasing::workingRowCount(family, operatorKey()) == 0) {
            std::optional<tarvan::reporting::ReportData> saved;
            if (const qint64 key = m_window->registeredKey())
                saved
                    = purchasing::registeredDocumentPrint(family, key, operatorKey(), session.pharmacyName(),
                                                          m_window->headerBoxes()->Edit12->text(), session.userName());
            if (!saved) {
                Messages::tell(purchasing::nothingToPrintMessage(), Messages::Icon::Warning);
                return;
            }
            Form70()->showRequest(
                purchasing::documentPrintRequest(family, QStringLiteral("A"), m_documentLanguage->RadioButton6->isChecked()), *saved);
            return;
        }
        purchasing::DocumentPrintHeader h;
        h.operatorKey = operatorKey();
        h.date = m_window->headerBoxes()->Edit12->text();
        h.time = m_window->headerBoxes()->Edit11->text();
        h.reference = m_window->headerBoxes()->Edit10->text();
        h.seller = m_window->headerBoxes()->Edit9->text();
        h.goodsTotal = m_window->footerBoxes()->DBEdit9->text();
        h.discount = m_window->footerBoxes()->MaskEdit7->text();
        h.duties = m_window->footerBoxes()->MaskEdit6->text();
        h.services = m_window->footerBoxes()->MaskEdit5->text();
        h.grandTotal = m_window->footerBoxes()->Edit17->text();
        h.remarks = m_window->footerBoxes()->Memo1->toPlainText();
        h.pharmacyName = session.pharmacyName();
        h.today = m_window->headerBoxes()->Edit12->text();
        h.userName = session.userName();
        // A purchase takes its number only when it is registered.
        if (family == Family::Return)
            h.number = QString::number(purchasing::nextReturnNumber());
        const auto data = purchasing::documentPrint(family, h);
        Form70()->showRequest(purchasing::documentPrintRequest(family, QStringLiteral("A"), m_documentLanguage->RadioButton6->isChecked()),
                              data);
    } catch (const std::exception &e) {
        tellError(e);
    }
}

void PrintChartPart::reviewPrint()
{
    const Session &session = Session::instance();
    const Family family = m_window->family();
    const qint64 numfa = m_window->searchPart()->selectedHeaderKey();
    if (numfa == 0)
        return;
    try {
        const auto h = purchasing::reviewPrintHeader(family, numfa, operatorKey(), session.pharmacyName(),
                                                     m_window->headerBoxes()->Edit12->text(), session.userName());
        if (h.operatorKey.isEmpty())
            return;
        const auto data = purchasing::documentPrint(family, h);
        Form70()->showRequest(purchasing::documentPrintRequest(family, QStringLiteral("A"), m_documentLanguage->RadioButton6->isChecked()),
                              data);
    } catch (const std::exception &e) {
        tellError(e);
    }
}

QList<qint64> PrintChartPart::listedHeaders() const
{
    return m_window->searchPart()->listedHeaderKeys();
}

void PrintChartPart::listReport()
{
    const Session &session = Session::instance();
    const Family family = m_window->family();
    try {
        const auto data = purchasing::listReport(family, listedHeaders(), operatorKey(), session.pharmacyName(),
                                                 m_window->headerBoxes()->Edit12->text());
        QTableView *listed = m_search->DBGrid3();
        if (listed->model() && listed->model()->rowCount() > 0)
            listed->setCurrentIndex(listed->model()->index(0, std::max(0, listed->currentIndex().column())));
        Form70()->showRequest(purchasing::documentPrintRequest(family, QStringLiteral("E"), m_listLanguage->RadioButton2->isChecked()),
                              data);
    } catch (const std::exception &e) {
        tellError(e);
    }
}

void PrintChartPart::secondListPrint()
{
    try {
        Form70()->showRequest(purchasing::documentPrintRequest(Family::Purchase, QStringLiteral("E1"), false),
                              purchasing::secondListPrint(listedHeaders()));
    } catch (const std::exception &e) {
        tellError(e);
    }
}

void PrintChartPart::showChart()
{
    const bool purchase = m_window->family() == Family::Purchase;
    m_window->panels().progress->show();
    m_window->panels().progress->ui()->ProgressBar1->show();
    m_window->setWindowTitle(purchase ? QStringLiteral("***  نمودار فاکتورهاي خريد  ***")
                                      : QStringLiteral("***  نمودارفاکتورهاي برگشت از خريد  ***"));
    QList<purchasing::MonthSum> sums;
    try {
        sums = purchasing::computeYearChart(
            m_window->family(), m_search->Edit28()->text(), operatorKey(),
            [&](int step) { m_window->panels().progress->ui()->ProgressBar1->setValue(step); });
    } catch (const std::exception &e) {
        tellError(e);
    }
    QList<tarvan::reporting::MonthTotal> months;
    for (const purchasing::MonthSum &m : std::as_const(sums))
        months << tarvan::reporting::MonthTotal{m.month, m.total};
    tarvan::reporting::showMonthTotals(m_view, months, yearChartLook(purchase));

    // The chart takes the whole window: the rows it covers give up their room meanwhile.
    m_underChart.clear();
    for (QWidget *row : m_window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (row != m_chart && !row->isWindow() && !row->isHidden() && m_window->layout()->indexOf(row) >= 0) {
            m_underChart << row;
            row->hide();
        }
    m_chart->setGeometry(m_window->rect());
    m_chart->show();
    m_chart->raise();
    m_chart->ui()->Button20->setFocus(Qt::OtherFocusReason);
    m_window->panels().progress->ui()->ProgressBar1->hide();
    m_window->panels().progress->hide();
}

void PrintChartPart::leaveChart()
{
    const bool purchase = m_window->family() == Family::Purchase;
    m_window->setWindowTitle(purchase ? QStringLiteral("***  جستجوي فاکتور خريد  ***")
                                      : QStringLiteral("***  جستجوي فاکتور برگشت از خريد ***"));
    try {
        purchasing::leaveYearChart(m_window->family(), operatorKey());
    } catch (const std::exception &e) {
        tellError(e);
    }
    tarvan::reporting::showMonthTotals(m_view, {}, yearChartLook(purchase));
    m_chart->hide();
    for (const QPointer<QWidget> &row : std::as_const(m_underChart))
        if (row)
            row->show();
    m_underChart.clear();
    if (QWidget *back = m_window->panels().search->Button10())
        back->setFocus(Qt::OtherFocusReason);
}

void PrintChartPart::printChartOn(QWidget *chart, QPrinter &printer)
{
    tarvan::reporting::printLandscape(chart, printer);
}

void PrintChartPart::printChart()
{
    tarvan::reporting::printChartDirect(m_view, QStringLiteral("tarvan-chart"));
}

void PrintChartPart::importInvoices()
{
    purchasing::ImportResult result;
    try {
        result = purchasing::importInvoices(*purchasing::openInvoiceFile(purchasing::invoiceFilePath()));
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    if (!result.read) {
        Messages::tell(result.message, Messages::Icon::Error);
        return;
    }
    if (!result.message.isEmpty())
        Messages::tell(result.message, Messages::Icon::Warning);
    auto *model = qobject_cast<QStandardItemModel *>(m_search->DBGrid6()->model());
    model->clear();
    model->setHorizontalHeaderLabels({QStringLiteral("تاريخ"), QStringLiteral("کد"), QStringLiteral("نام داروخانه")});
    for (int r = 0; r < result.headers.rows.size(); ++r) {
        QList<QStandardItem *> row;
        for (const char *column : {"TARIKH", "NUMFAM", "NUMEFR"})
            row << new QStandardItem(result.headers.value(r, QString::fromLatin1(column)));
        model->appendRow(row);
    }
    m_search->DBGrid6()->show();
    m_search->DBGrid6()->setFocus(Qt::OtherFocusReason);
    if (model->rowCount() > 0)
        m_search->DBGrid6()->setCurrentIndex(model->index(model->rowCount() - 1, 0));
}

bool PrintChartPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Resize && !m_chart->isHidden())
        m_chart->setGeometry(m_window->rect());
    // Leaving the result grid puts it away.
    if (m_search->DBGrid6() && watched == m_search->DBGrid6() && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_search->DBGrid6()->hide();
    }
    return QObject::eventFilter(watched, event);
}
