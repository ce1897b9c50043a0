// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/card_terminal_link.h"
#include "platform/conversion_message.h"

#include "db/cp1256.h"

#include <QHash>

namespace tarvan::cashdesk {

namespace {

// Texts the terminal library receives are 8-bit in the Windows Arabic code page.
QByteArray eightBit(const QString &text)
{
    return encodeCp1256(text).value_or(text.toUtf8());
}

} // namespace

TPosEventArgs::TPosEventArgs(QString response, Kind kind, int requestMessageId)
    : m_response(std::move(response)), m_kind(kind), m_requestId(requestMessageId)
{
    if (!m_response.isEmpty())
        m_items = m_response.split(QLatin1Char(','));
}

QString TPosEventArgs::item(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : QString();
}

bool TPosEventArgs::hasNumericErrorCode() const
{
    return terminalResultCode(item(1)).has_value();
}

int TPosEventArgs::ErrorCode() const
{
    // Read as the terminal writes it: " 0", "+0" or "-0" is no approval.
    const std::optional<int> code = terminalResultCode(item(1));
    if (!code)
        throw PosConversionError(notAWholeNumberMessage(QStringLiteral(u"کد خطاي پاسخ کارتخوان"), item(1)));
    return *code;
}

QString TPosEventArgs::ErrorMsg() const
{
    return resultCodeMessage(ErrorCode());
}

QString TPosEventArgs::ToString() const
{
    QString s = QStringLiteral("Response = ") + Response() + QStringLiteral(";ErrorCode = ")
                + QString::number(ErrorCode()) + QStringLiteral(";ErrorMsg = ") + ErrorMsg()
                + QStringLiteral(";PaymentAmount = ") + PaymentAmount() + QStringLiteral(";RRN = ") + RRN()
                + QStringLiteral(";Stan = ") + Stan() + QStringLiteral(";DateTime = ") + DateTime()
                + QStringLiteral(";MerchantId = ") + MerchantId() + QStringLiteral(";TerminalId = ") + TerminalId()
                + QStringLiteral(";CardNumber = ") + CardNumber() + QStringLiteral(";MessageId = ") + MessageId();
    if (m_kind == BillPayment)
        s += QStringLiteral(";BillId = ") + BillId() + QStringLiteral(";PaymentId = ") + PaymentId();
    return s;
}

QString resultCodeMessage(int code)
{
    static const QHash<int, QString> messages{
        {0, QStringLiteral("تراکنش موفق")},
        {3, QStringLiteral("پذيرنده فروشگاهي نامعتبر")},
        {5, QStringLiteral("از انجام تراکنش صرف نظر شد")},
        {6, QStringLiteral("بروز خطا")},
        {12, QStringLiteral("تراکنش نامعتبر")},
        {51, QStringLiteral("موجودي کافي نمي باشد")},
        {55, QStringLiteral("رمز کارت نامعتبر است")},
        {56, QStringLiteral("کارت نامعتبر است")},
        {61, QStringLiteral("مبلغ تراکنش بيش از حد مجاز مي باشد")},
        {84, QStringLiteral("بانک صادر کننده کارت پاسخ نميدهد")},
        {400, QStringLiteral("پوز چوابي از سوئيچ دريافت نکرده است")},
        {402, QStringLiteral("عدم برقراري ارتباط با سوئيچ")},
        {403, QStringLiteral("ارسال ناموفق پوز")},
        {410, QStringLiteral("چاپ رسيد ناموفق پوز")},
        {412, QStringLiteral("خطا در تجزيه درخواست توسط پوز")},
        {500, QStringLiteral("لغو پرداخت قبض")},
        {501, QStringLiteral("عدم انجام پيش نيازها در پوز:لاگين، تسويه و برگشت")},
        {777, QStringLiteral("زمان انتظار به اتمام رسيد")},
    };
    return messages.value(code, QStringLiteral("تراکنش ناموفق"));
}

QString returnCodeMessage(int code)
{
    const QString nothing = QStringLiteral("؛ پرداختي ثبت نشد");
    switch (code) {
    case 1:
        return QStringLiteral("پوز هنوز درخواست قبلي را انجام مي دهد؛ پس از پايان آن دوباره بفرستيد");
    case 2:
    case 3:
    case 4:
    case 5:
        return QStringLiteral("کتابخانه پوز مبلغ يا شناسه هاي درخواست را نپذيرفت") + nothing;
    case 6:
        return QStringLiteral("پوز در زمان مقرر پاسخ نداد") + nothing;
    case 7:
        return QStringLiteral("درخواست پيش از پاسخ پوز لغو شد") + nothing;
    case 8:
    case 9:
    case 10:
        return QStringLiteral("ارتباط با پوز برقرار نشد؛ نشاني و درگاه پوز را با «تنظيم پوز» بررسي کنيد") + nothing;
    case 11:
    case 12:
    case 13:
        return QStringLiteral("کتابخانه پوز نتوانست پاسخ پوز را بگيرد") + nothing;
    default:
        return QStringLiteral("پوز درخواست را با کد %1 انجام نداد").arg(code) + nothing;
    }
}

TPosInterface::TPosInterface(std::shared_ptr<CardTerminal> terminal, Clock clock)
    : m_terminal(std::move(terminal)), m_clock(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); }))
{
}

PosRequest TPosInterface::prepare(TPosEventArgs::Kind kind, int timeoutMs)
{
    if (IPAddress.isEmpty())
        throw PosLinkError(QStringLiteral("IPAddress not initialized"));
    if (Port == 0)
        throw PosLinkError(QStringLiteral("Port number not initialized"));
    PosRequest r;
    r.kind = kind;
    r.messageId = ++m_counter;
    r.stamp = requestStamp(m_clock()).toLatin1();
    r.ipAddress = IPAddress.toLatin1();
    r.port = Port;
    r.timeoutMs = timeoutMs;
    return r;
}

PosRequest TPosInterface::preparePayment(int amount, const QString &tashim, const QString &invoiceNumber,
                                         int timeoutMs)
{
    PosRequest r = prepare(TPosEventArgs::Payment, timeoutMs);
    r.amount = amount;
    r.tashim = eightBit(tashim);
    r.invoiceNumber = eightBit(invoiceNumber);
    return r;
}

PosRequest TPosInterface::prepareBillPayment(const QString &paymentIds, const QString &billIds, int timeoutMs)
{
    PosRequest r = prepare(TPosEventArgs::BillPayment, timeoutMs);
    r.paymentIds = eightBit(paymentIds);
    r.billIds = eightBit(billIds);
    return r;
}

namespace {
// What the callback finds through its user data: the link and the request it belongs to.
struct CallContext {
    TPosInterface *link;
    int requestId;
};
} // namespace

void TPosInterface::paymentCallback(const QByteArray &response, void *userData)
{
    auto *call = static_cast<CallContext *>(userData);
    if (call->link->OnPaymentResponse)
        call->link->OnPaymentResponse(*call->link,
                                      TPosEventArgs(decodeCp1256(response), TPosEventArgs::Payment, call->requestId));
}

void TPosInterface::billCallback(const QByteArray &response, void *userData)
{
    auto *call = static_cast<CallContext *>(userData);
    if (call->link->OnBillPaymentResponse)
        call->link->OnBillPaymentResponse(
            *call->link, TPosEventArgs(decodeCp1256(response), TPosEventArgs::BillPayment, call->requestId));
}

int TPosInterface::execute(const PosRequest &r)
{
    CallContext call{this, r.messageId};
    if (r.kind == TPosEventArgs::BillPayment)
        return m_terminal->Pos_BillPayment(r.messageId, r.paymentIds, r.billIds, r.stamp, r.ipAddress, r.port,
                                           r.timeoutMs, &TPosInterface::billCallback, &call);
    return m_terminal->Pos_Payment(r.messageId, r.amount, r.tashim, r.invoiceNumber, r.stamp, r.ipAddress, r.port,
                                   r.timeoutMs, &TPosInterface::paymentCallback, &call);
}

int TPosInterface::DoPayment(int amount, const QString &tashim, const QString &invoiceNumber, int timeoutMs)
{
    return execute(preparePayment(amount, tashim, invoiceNumber, timeoutMs));
}

int TPosInterface::DoBillPayment(const QString &paymentIds, const QString &billIds, int timeoutMs)
{
    return execute(prepareBillPayment(paymentIds, billIds, timeoutMs));
}

bool TPosInterface::IsExecuted() const
{
    return m_terminal->Pos_IsExecuted() != 0;
}

bool TPosInterface::answeredByStandIn() const
{
    return m_terminal->isStandIn();
}

int TPosInterface::PercentElapsedTime() const
{
    return m_terminal->Pos_PercentElapsedTime();
}

void TPosInterface::CancelExecution()
{
    m_terminal->Pos_CancelExecution();
}

QString TPosInterface::ErrorText(int code)
{
    static const char *const names[] = {"",
                                        "ERR_PAY_INEXECUTION",
                                        "ERR_PAY_INEQUALPAYMENTANDBILLS",
                                        "ERR_PAY_OUTOFRANGEBILLCOUNT",
                                        "ERR_PAY_OUTOFRANGESHEBACOUNT",
                                        "ERR_PAY_INVALIDPAYMENTSUM",
                                        "ERR_PAY_TIMEOUT",
                                        "ERR_PAY_CANCELED",
                                        "ERR_CLIENTSOCKET_INIT",
                                        "ERR_CLIENTSOCKET_CONNECT",
                                        "ERR_CLIENTSOCKET_SEND",
                                        "ERR_SERVERSOCKET_INIT",
                                        "ERR_SERVERSOCKET_CREATE",
                                        "ERR_SERVERSOCKET_SEND"};
    if (code >= 0 && code < int(std::size(names)))
        return QString::fromLatin1(names[code]);
    return QStringLiteral("Error: ") + QString::number(code);
}

QString TPosInterface::requestStamp(const QDateTime &at)
{
    return at.toString(QStringLiteral("yyyyMMddHHmmss"));
}

} // namespace tarvan::cashdesk
