// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/cash_card_part.h"

#include "cashdesk/cash_queue.h"
#include "cashdesk/windows/card_payment_window.h"
#include "cashdesk/windows/cash_box_window.h"
#include "shell/windows/telling_errors.h"
#include "db/database.h"
#include "shell/messages.h"
#include "ui_cash_box_window.h"

using namespace tarvan;
using namespace tarvan::cashdesk;

CashCardPart::CashCardPart(TForm53 *window, Ui::TForm53 *ui) : QObject(window), m_window(window), m_ui(ui)
{
    connect(m_ui->CheckBox6, &QCheckBox::toggled, this, [this](bool on) { collectingToggled(on); });
    connect(m_ui->Button25, &QPushButton::clicked, this, [this] { sendToTerminal(); });
    connect(m_ui->Button26, &QPushButton::clicked, this, [this] { markCollected(CashMarkSource::Button); });
    connect(m_ui->Button27, &QPushButton::clicked, this, [this] { cancelCollection(); });
}

void CashCardPart::setTotal(Rials value)
{
    m_total = value;
    m_ui->Edit32->setText(value.toString());
}

void CashCardPart::startCollecting()
{
    m_ui->CheckBox6->setFocus();
    m_ui->CheckBox6->setChecked(true);
}

void CashCardPart::collectingToggled(bool on)
{
    if (!on)
        return;
    m_collected.clear();
    for (QLineEdit *slot : {m_ui->Edit33, m_ui->Edit34, m_ui->Edit35, m_ui->Edit36, m_ui->Edit37})
        slot->clear();
    m_ui->Panel12->show();
    m_window->m_loading = true;
    m_ui->Edit9->clear();
    m_window->m_loading = false;
    m_ui->Edit9->setFocus();
}

void CashCardPart::addSelectedToCollection(bool fromNumberBox)
{
    const Sale *sale = m_window->selectedSale();
    if (!sale)
        return;
    const QList<QLineEdit *> slotBoxes{m_ui->Edit33, m_ui->Edit34, m_ui->Edit35, m_ui->Edit36, m_ui->Edit37};
    bool refused = false;
    for (const CashHeldSale &h : std::as_const(m_collected))
        if (h.numfa == sale->numfa) {
            Messages::tell(QStringLiteral("فاکتور %1 قبلا در جمع پوز آمده است.").arg(sale->number), Messages::Icon::Warning);
            refused = true;
        }
    if (!refused && m_collected.size() >= slotBoxes.size()) {
        Messages::tell(QStringLiteral("جمع پوز بيش از پنج فاکتور نمي پذيرد."), Messages::Icon::Warning);
        refused = true;
    }
    if (!refused) {
        slotBoxes.at(m_collected.size())->setText(QString::number(sale->number));
        m_collected << CashHeldSale{sale->numfa, sale->number, sale->letter};
        setTotal(m_total + (sale->isFullReturn() ? -sale->payable : sale->leftToCollect()));
    }
    if (fromNumberBox) {
        m_window->m_loading = true;
        m_ui->Edit9->clear();
        m_window->m_loading = false;
        m_ui->Edit9->setFocus();
    }
}

void CashCardPart::markCollected(CashMarkSource source)
{
    if (source != CashMarkSource::HandBack && !m_collected.isEmpty() && !m_window->allowedToMark())
        return;
    // The hand-back marks what the payment was for, whatever the panel holds by now.
    const QList<CashHeldSale> sales = source == CashMarkSource::HandBack ? m_sent : m_collected;
    m_ui->CheckBox6->setChecked(false);
    if (m_ui->Panel12->isVisible()) {
        Rials sum = m_total;
        if (source == CashMarkSource::HandBack) {
            sum = Rials();
            try {
                sum = payableSum(numbersOf(sales), false);
            } catch (const db::DbError &) {
            }
        }
        const Sale *sale = m_window->selectedSale();
        m_ui->Edit38->setText((!sum.isZero() ? sum : (sale ? sale->leftToCollect() : Rials())).toString());
    }
    for (const CashHeldSale &h : sales) {
        m_window->printAutomatically(h.numfa);
        m_window->markOne(h, Marking::NonCash, source == CashMarkSource::HandBack && m_handBackStandIn);
    }
    m_window->runQuery(QueueQuery::AfterMarking);
    m_ui->Edit10->clear();
    setTotal(Rials());
    m_collected.clear();
    for (QLineEdit *slot : {m_ui->Edit33, m_ui->Edit34, m_ui->Edit35, m_ui->Edit36, m_ui->Edit37})
        slot->clear();
    m_ui->Panel12->hide();
    if (source == CashMarkSource::Key) {
        m_window->focusAfterMarking(true);
        m_ui->Edit9->setFocus();
    } else {
        m_ui->DBGrid3->setFocus();
    }
}

QList<qint64> CashCardPart::numbersOf(const QList<CashHeldSale> &sales)
{
    QList<qint64> numbers;
    for (const CashHeldSale &h : sales)
        numbers << h.numfa;
    return numbers;
}

void CashCardPart::cancelCollection()
{
    m_collected.clear();
    markCollected(CashMarkSource::Button);
}

void CashCardPart::sendToTerminal()
{
    if (!m_window->allowedToMark())
        return;
    const bool collected = m_ui->CheckBox6->isChecked() && !m_collected.isEmpty();
    QList<CashHeldSale> sales;
    if (collected) {
        sales = m_collected;
    } else if (const Sale *sale = m_window->saleToWorkOn()) {
        sales << CashHeldSale{sale->numfa, sale->number, sale->letter};
    }
    if (sales.isEmpty())
        return;
    // The charge is the sum of exactly the sales that will be marked, read afresh.
    Rials amount;
    // Only a collection nets a full return against the other sales.
    if (!tellingErrors([&] { amount = payableSum(numbersOf(sales), collected); }, tellCashBoxFailure))
        return;
    m_sent = sales;
    frmPosInterface()->openFromCashBox(amount.toString(), collected ? QStringLiteral("1") : QStringLiteral("7"));
    setTotal(Rials());
    m_ui->CheckBox6->setChecked(false);
}

void CashCardPart::cardPaymentSucceeded(const QString &multiSaleMark, bool standIn)
{
    if (m_sent.isEmpty())
        return;
    m_handBackStandIn = standIn;
    if (multiSaleMark == QLatin1String("1")) {
        markCollected(CashMarkSource::HandBack);
    } else {
        const CashHeldSale sale = m_sent.first();
        if (m_ui->Panel12->isHidden()) {
            try {
                m_ui->Edit38->setText(payableSum({sale.numfa}, false).toString());
            } catch (const db::DbError &) {
            }
            setTotal(Rials());
        }
        m_window->printAutomatically(sale.numfa);
        m_window->markOne(sale, Marking::NonCash, standIn);
        m_window->runQuery(QueueQuery::AfterMarking);
        m_ui->Edit10->clear();
        m_window->focusAfterMarking(true);
    }
    m_handBackStandIn = false;
    m_sent.clear();
    m_window->m_loading = true;
    m_ui->Edit9->clear();
    m_window->m_loading = false;
}
