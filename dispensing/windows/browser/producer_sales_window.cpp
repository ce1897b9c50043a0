// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/browser/producer_sales_window.h"

#include "db/database.h"
#include "insurers/prescription_reports.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "ui_producer_sales_window.h"
#include "shell/windows/entry_keys.h"

#include <QHeaderView>
#include <QKeyEvent>

using namespace tarvan;
using namespace tarvan::dispensing;

TForm134::TForm134(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_ui(std::make_unique<Ui::TForm134>())
{
    m_ui->setupUi(this);
    m_ui->DBGrid1->verticalHeader()->hide();
    m_ui->DBGrid2->verticalHeader()->hide();
    // Display widths in characters: code 10, name 60, the two sums 15.
    const int ch = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int widths[] = {10, 60, 15, 15};
    for (int c = 0; c < 4; ++c)
        m_ui->DBGrid1->setColumnWidth(c, widths[c] * ch);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm134::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm134::Button2Click);
    connect(m_ui->Button3, &QPushButton::clicked, this, &TForm134::Button3Click);
    connect(m_ui->DBGrid2, &QTableWidget::cellDoubleClicked, this, &TForm134::pickProducer);
    m_ui->MaskEdit1->installEventFilter(this);
    m_ui->DBGrid2->installEventFilter(this);
    loadProducers();
}

TForm134::~TForm134() = default;

void TForm134::showFrom(QWidget *caller)
{
    m_caller = caller;
    show();
    raise();
    activateWindow();
}

bool TForm134::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (tarvan::windows::isEnter(key)) {
            if (watched == m_ui->MaskEdit1) {
                m_ui->MaskEdit2->setFocus();
                return true;
            }
            if (watched == m_ui->DBGrid2) {
                pickProducer();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm134::loadProducers()
{
    QStringList names;
    if (!tellingErrors([&] { names = producers(); }, Messages::Icon::Warning))
        return;
    m_ui->DBGrid2->setRowCount(int(names.size()));
    for (int r = 0; r < names.size(); ++r)
        m_ui->DBGrid2->setItem(r, 0, new QTableWidgetItem(names.at(r)));
    if (!names.isEmpty())
        m_ui->DBGrid2->setCurrentCell(0, 0);
}

void TForm134::Button3Click()
{
    loadProducers();
    m_ui->DBGrid2->show();
    m_ui->DBGrid2->setFocus();
}

void TForm134::pickProducer()
{
    const QTableWidgetItem *item = m_ui->DBGrid2->currentItem();
    if (item)
        m_ui->Edit1->setText(item->text());
    m_ui->DBGrid2->hide();
    m_ui->Button2->setFocus();
}

void TForm134::Button2Click()
{
    QList<ProducerRow> rows;
    if (!tellingErrors([&] {
        rows = producerSales(m_ui->Edit1->text(), m_ui->MaskEdit1->text(), m_ui->MaskEdit2->text());
    }, Messages::Icon::Warning))
        return;
    Quantity quantity;
    Rials amount;
    m_ui->DBGrid1->setUpdatesEnabled(false);
    m_ui->DBGrid1->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const ProducerRow &row = rows.at(r);
        quantity += row.quantity;
        amount += row.amount;
        m_ui->DBGrid1->setItem(r, 0, new QTableWidgetItem(QString::number(row.code)));
        m_ui->DBGrid1->setItem(r, 1, new QTableWidgetItem(row.name));
        m_ui->DBGrid1->setItem(r, 2, new QTableWidgetItem(row.quantity.toDisplayString()));
        m_ui->DBGrid1->setItem(r, 3, new QTableWidgetItem(row.amount.toString()));
    }
    if (!rows.isEmpty())
        m_ui->DBGrid1->setCurrentCell(0, 0);
    m_ui->DBGrid1->setUpdatesEnabled(true);
    m_ui->Label1->setText(quantity.toDisplayString());
    m_ui->Label2->setText(amount.toString());
}

void TForm134::Button1Click()
{
    hide();
    if (m_caller)
        m_caller->show();
}

TForm134 *Form134()
{
    return tarvan::windows::single<TForm134>();
}
