// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/cash_report_panel.h"
#include "ui_cash_report_panel.h"

#include "cashdesk/cash_reports.h"
#include "cashdesk/windows/enter_moves.h"
#include "shell/windows/telling_errors.h"
#include "db/database.h"
#include "reporting/windows/main_report_window.h"
#include "shell/messages.h"
#include "shell/session.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/date_box.h"
#include "shell/windows/entry_keys.h"

#include <QKeyEvent>

using namespace tarvan;
using namespace tarvan::cashdesk;

namespace {

// The cash reports tell the driver's own text of a failed read.
void tellDriverText(const db::DbError &e)
{
    Messages::tell(QString::fromUtf8(e.what()), Messages::Icon::Error);
}

} // namespace

CashReportPanel::CashReportPanel(QWidget *parent) : QFrame(parent), m_ui(std::make_unique<Ui::CashReportPanel>())
{
    m_ui->setupUi(this);
    // Dates typed as digits get their slashes as they are typed.
    for (QLineEdit *box : {m_ui->MaskEdit42, m_ui->MaskEdit43})
        tarvan::windows::installDateBox(box);
    // The time boxes are there only while the report is bounded by the cash-box time.
    m_ui->MaskEdit44->hide();
    m_ui->MaskEdit45->hide();
    connect(m_ui->CheckBox7, &QCheckBox::toggled, this, [this](bool on) {
        m_ui->MaskEdit44->setVisible(on);
        m_ui->MaskEdit45->setVisible(on);
    });
    connect(m_ui->Button17, &QPushButton::clicked, this, [this] { produce(true); });
    connect(m_ui->Button23, &QPushButton::clicked, this, [this] { produce(false); });
    connect(m_ui->Button19, &QPushButton::clicked, this, [this] {
        m_cashiers.clear();
        m_cashier = -1;
        emit closed();
    });
    connect(m_ui->CashierFirst, &QToolButton::clicked, this, [this] { showCashier(0); });
    connect(m_ui->CashierPrior, &QToolButton::clicked, this, [this] { showCashier(m_cashier - 1); });
    connect(m_ui->CashierNext, &QToolButton::clicked, this, [this] { showCashier(m_cashier + 1); });
    connect(m_ui->CashierLast, &QToolButton::clicked, this, [this] { showCashier(int(m_cashiers.size()) - 1); });
    for (QWidget *box : {m_ui->MaskEdit42, m_ui->MaskEdit43})
        box->installEventFilter(this);
}

CashReportPanel::~CashReportPanel() = default;

void CashReportPanel::open()
{
    if (!tellingErrors([&] { m_cashiers = listUsers(); }, tellDriverText))
        m_cashiers.clear();
    showCashier(0);
    m_ui->MaskEdit42->setFocus();
}

void CashReportPanel::showCashier(int index)
{
    if (m_cashiers.isEmpty()) {
        m_cashier = -1;
        m_ui->DBEdit20->clear();
        m_ui->DBEdit21->clear();
        return;
    }
    m_cashier = qBound(0, index, int(m_cashiers.size()) - 1);
    m_ui->DBEdit20->setText(m_cashiers.at(m_cashier).family);
    m_ui->DBEdit21->setText(m_cashiers.at(m_cashier).name);
}

void CashReportPanel::produce(bool received)
{
    const CashReportKind kind = received ? CashReportKind::Received : CashReportKind::NonCash;
    m_ui->Edit31->setText(reportLetter(kind));
    CashReportInput in;
    in.kind = kind;
    in.mode = cashReportMode(m_ui->CheckBox8->isChecked(), m_ui->CheckBox7->isChecked());
    in.startDate = m_ui->MaskEdit42->text().trimmed();
    in.endDate = m_ui->MaskEdit43->text().trimmed();
    in.startTime = m_ui->MaskEdit44->text().trimmed();
    in.endTime = m_ui->MaskEdit45->text().trimmed();
    // The chosen cashier's row: its `family` column is the first name, `name` the family name.
    in.cashierFirst = m_ui->DBEdit20->text();
    in.cashierFamily = m_ui->DBEdit21->text();
    in.saleTypePrefix = m_ui->Edit22->text();
    if (const auto refusal = cashReportRefusal(in)) {
        Messages::tell(*refusal, Messages::Icon::Warning);
        return;
    }
    const Session &s = Session::instance();
    CashReport report;
    const PrintingOperator printing{s.persianDate(), s.pharmacyName(), s.operatorKey(), s.userName()};
    if (!tellingErrors([&] { report = makeCashReport(in, printing); }, tellDriverText))
        return;
    m_ui->Edit39->setText(report.data.headers.value(QStringLiteral("SPRIN1")).value(0).value(QStringLiteral("MARJOY")).toString());
    emit reportRowsReady(report.rows);
    if (Form70()->showRequest(cashReportRequest(kind), report.data))
        windows::bringToFront(Form70());
}

bool CashReportPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (tarvan::windows::isEnter(key)
            && moveOnEnter({{m_ui->MaskEdit42, m_ui->MaskEdit43}, {m_ui->MaskEdit43, m_ui->Button17}}, watched))
            return true;
    }
    return QFrame::eventFilter(watched, event);
}
