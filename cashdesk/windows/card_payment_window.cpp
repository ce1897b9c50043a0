// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/card_payment_window.h"

#include "cashdesk/card_terminal_settings.h"
#include "cashdesk/windows/terminal_settings_window.h"
#include "db/database.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "platform/computer_name.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_registry.h"
#include "ui_card_payment_window.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_leaving.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QShortcut>
#include <QShowEvent>
#include <QThread>
#include <QTimer>
#include <limits>

using namespace tarvan;
using namespace tarvan::cashdesk;

namespace {

constexpr int RequestTimeoutMs = 60000;

const QString AmountMessage =
    QStringLiteral("مبلغ بايد عددي صحيح، بزرگتر از صفر و حداکثر 2147483647 ريال باشد؛ چيزي به پوز ارسال نشد");
const QString PortMessage = QStringLiteral(
    "پوز فعالي با شماره پورت معتبر (1 تا 65535) براي اين کامپيوتر ثبت نشده است؛ چيزي به پوز ارسال نشد. "
    "پوز را با دکمه «تنظيم پوز» انتخاب کنيد");
const QString UnknownOutcomeLine = QStringLiteral(
    "پاسخ پوز خوانا نبود و نتيجه اين تراکنش نامعلوم است؛ پيش از دريافت دوباره، رسيد پوز و حساب را بررسي کنيد");
const QString NothingRecorded = QStringLiteral("؛ پرداختي ثبت نشد");

Q_LOGGING_CATEGORY(lcCardWindow, "tarvan.card")

QPointer<TfrmPosInterface> &current()
{
    static QPointer<TfrmPosInterface> window;
    return window;
}

TfrmPosInterface::HandBack &handBack()
{
    static TfrmPosInterface::HandBack h;
    return h;
}

bool isInput(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

TfrmPosInterface::TfrmPosInterface(std::shared_ptr<CardTerminal> terminal, QWidget *parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::TfrmPosInterface>()),
      m_link(std::make_shared<TPosInterface>(std::move(terminal)))
{
    m_ui->setupUi(this);
    // Esc anywhere in the window is its "Esc   باز گشت".
    ::tarvan::windows::leaveOnEscape(this, [this] { Button1Click(); });
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowState(Qt::WindowMaximized);

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(200);
    m_timer1->setSingleShot(true);
    connect(m_timer1, &QTimer::timeout, this, &TfrmPosInterface::Timer1Timer);
    m_elapsed = new QTimer(this);
    m_elapsed->setObjectName(QStringLiteral("tmrElapsedTime"));
    m_elapsed->setInterval(1000);
    connect(m_elapsed, &QTimer::timeout, this, &TfrmPosInterface::tmrElapsedTimeTimer);

    connect(m_ui->btnDoPayment, &QPushButton::clicked, this, &TfrmPosInterface::btnDoPaymentClick);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TfrmPosInterface::Button1Click);
    connect(m_ui->Button2, &QPushButton::clicked, this, &TfrmPosInterface::Button2Click);
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &TfrmPosInterface::btnDoPaymentClick);
    auto *f9 = new QShortcut(QKeySequence(Qt::Key_F9), this);
    connect(f9, &QShortcut::activated, this, &TfrmPosInterface::Button1Click);
    m_ui->Button1->installEventFilter(this);
    m_ui->btnDoPayment->installEventFilter(this);

    // The answer comes on the worker's thread, inside the request call; the window takes it
    // in order, before the end of the request.
    m_link->OnPaymentResponse = [this](TPosInterface &, const TPosEventArgs &args) {
        Answer a;
        a.requestId = args.requestMessageId();
        a.raw = args.responseText();
        a.numeric = args.hasNumericErrorCode();
        if (a.numeric) {
            a.code = args.ErrorCode();
            a.summary = args.ToString();
        }
        a.messageId = args.MessageId();
        a.paymentAmount = args.PaymentAmount();
        QMetaObject::invokeMethod(this, [this, a] { answerArrived(a); }, Qt::QueuedConnection);
    };
}

TfrmPosInterface::~TfrmPosInterface()
{
    setModal(false);
    if (!m_workers.isEmpty())
        m_link->CancelExecution();
    for (QThread *t : std::as_const(m_workers)) {
        t->wait();
        delete t;
    }
}

void TfrmPosInterface::setCashBoxHandBack(HandBack h)
{
    handBack() = std::move(h);
}

void TfrmPosInterface::openFromCashBox(const QString &amount, const QString &multiSaleMark)
{
    if (!isVisible())
        m_opener.remember();
    m_dispensingApproved = {};
    // A window already on screen comes to the front again, over the window that opened it.
    show();
    // The cashier reads the answer and presses F1 or Esc here.
    ::tarvan::windows::bringToFront(this);
    m_ui->txtPaymentAmount->setText(amount);
    m_ui->Edit6->setText(multiSaleMark);
}

void TfrmPosInterface::openFromDispensing(const QString &amount, Approved approved)
{
    if (!isVisible())
        m_opener.remember();
    m_dispensingApproved = std::move(approved);
    show();
    tarvan::windows::bringToFront(this);
    m_ui->txtPaymentAmount->setText(amount);
    m_ui->Edit9->setText(QStringLiteral("1"));
}

void TfrmPosInterface::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restoring a minimised window is no new showing.
    if (!event->spontaneous()) {
        // Shown by another way than the openers (the terminal settings' button): the window
        // that had the keys takes them back.
        if (!m_opener.window())
            m_opener.remember();
        m_timer1->start();
    }
}

void TfrmPosInterface::closeEvent(QCloseEvent *event)
{
    // Closing from the title bar ends the visit like Esc, so no mark outlives it.
    event->ignore();
    Button1Click();
}

void TfrmPosInterface::Timer1Timer()
{
    m_timer1->stop();
    const QString computer = ComputerNameOf();
    m_ui->Edit3->setText(computer);
    m_ui->pnlExecution->setVisible(true);
    readTerminal();
    if (!m_ui->txtPaymentAmount->text().isEmpty())
        btnDoPaymentClick();
}

void TfrmPosInterface::refreshTerminal()
{
    // A request on its way keeps the terminal it was sent to.
    if (isVisible() && m_outstanding == 0)
        readTerminal();
}

void TfrmPosInterface::readTerminal()
{
    const QString computer = ComputerNameOf();
    std::optional<TerminalBank> terminal;
    tellingErrors([&] { terminal = activeTerminal(computer); });
    m_ui->txtIPAddress->setText(terminal ? terminal->ipAddress : QString());
    m_ui->txtPortNo->setText(terminal ? terminal->port : QString());
    m_ui->txtInvoiceNumber->setText(terminal ? terminal->invoiceNumber : QString());
    m_ui->Edit1->setText(terminal ? terminal->companyName : QString());
    m_ui->Edit2->setText(terminal ? terminal->bankName : QString());
    showStandInNotice();
}

void TfrmPosInterface::btnDoPaymentClick()
{
    const QString typed = m_ui->txtPaymentAmount->text();
    if (typed.isEmpty())
        return;
    // The terminal takes the amount as a 32-bit number.
    const std::optional<Rials> amount = parseTypedRials(typed);
    if (!amount || *amount <= Rials() || amount->value() > std::numeric_limits<qint32>::max()) {
        Messages::tell(AmountMessage, Messages::Icon::Warning);
        return;
    }
    const std::optional<int> port = parseInt32(m_ui->txtPortNo->text());
    if (!port || *port < 1 || *port > 65535) {
        Messages::tell(PortMessage, Messages::Icon::Warning);
        return;
    }
    m_link->IPAddress = m_ui->txtIPAddress->text().trimmed();
    m_link->Port = *port;
    PosRequest request;
    try {
        request = m_link->preparePayment(int(amount->value()), m_ui->txtTashim->text(), m_ui->txtInvoiceNumber->text(),
                                         RequestTimeoutMs);
    } catch (const PosLinkError &e) {
        Messages::tell(e.message(), Messages::Icon::Warning);
        return;
    }
    if (!m_link->IsExecuted()) {
        m_ui->pbrElapsedTime->setRange(0, 100);
        m_ui->pbrElapsedTime->setValue(0);
        m_ui->pnlExecution->setVisible(true);
        m_elapsed->start();
    }
    showStandInNotice();
    m_sent.insert(request.messageId,
                  SentRequest{*amount, m_ui->Edit9->text(), m_ui->Edit6->text(), m_link->answeredByStandIn()});
    ++m_outstanding;
    setModal(true);

    const std::shared_ptr<TPosInterface> link = m_link;
    QThread *worker = QThread::create([this, link, request] {
        const int result = link->execute(request);
        const int id = request.messageId;
        QMetaObject::invokeMethod(this, [this, id, result] { requestEnded(id, result); }, Qt::QueuedConnection);
    });
    m_workers << worker;
    connect(worker, &QThread::finished, this, [this, worker] {
        m_workers.removeOne(worker);
        worker->deleteLater();
    });
    worker->start();
    m_ui->Button1->setFocus();
}

void TfrmPosInterface::tmrElapsedTimeTimer()
{
    m_ui->pbrElapsedTime->setValue(m_link->PercentElapsedTime());
}

void TfrmPosInterface::showStandInNotice()
{
    m_ui->lblStandIn->setVisible(m_link->answeredByStandIn());
}

void TfrmPosInterface::addLine(const QString &line)
{
    m_ui->lsbResult->addItem(line);
    m_ui->lsbResult->scrollToBottom();
}

void TfrmPosInterface::answerArrived(const Answer &a)
{
    // The terminal's own line goes to the log; the cashier reads what it means.
    qCInfo(lcCardWindow).noquote() << "card terminal answer to request" << a.requestId << ":"
                                   << (a.numeric ? a.summary : a.raw);
    if (!a.numeric) {
        // Money may have moved: mark nothing.
        addLine(UnknownOutcomeLine);
        return;
    }
    if (a.code != 0) {
        addLine(QStringLiteral("پوز پرداخت را نپذيرفت: %1 (کد %2)").arg(resultCodeMessage(a.code)).arg(a.code)
                + NothingRecorded);
        return;
    }
    const auto sent = m_sent.constFind(a.requestId);
    bool idOk = false;
    const int namedId = a.messageId.trimmed().toInt(&idOk);
    const std::optional<Rials> paid = parseRials(a.paymentAmount.trimmed());
    if (sent == m_sent.cend() || !idOk || namedId != a.requestId) {
        addLine(QStringLiteral("پاسخ پوز به شماره پيام «%1» است، نه به همين درخواست (شماره %2)")
                    .arg(a.messageId.trimmed().left(20))
                    .arg(a.requestId)
                + NothingRecorded);
        return;
    }
    if (!paid || *paid != sent->amount) {
        addLine(QStringLiteral("مبلغ تاييد شده پوز («%1» ريال) با مبلغ فرستاده شده (%2 ريال) يکي نيست")
                    .arg(a.paymentAmount.trimmed().left(20), sent->amount.toString())
                + NothingRecorded);
        return;
    }
    addLine(QStringLiteral("تراکنش موفق: %1 ريال").arg(sent->amount.toString()));
    m_successRequest = a.requestId;
}

void TfrmPosInterface::requestEnded(int requestId, int result)
{
    --m_outstanding;
    if (result != 1) {
        m_elapsed->stop();
        m_ui->pnlExecution->setVisible(false);
    }
    if (result != 0) {
        qCInfo(lcCardWindow).noquote() << "card terminal request" << requestId << "ended with"
                                       << TPosInterface::ErrorText(result);
        addLine(returnCodeMessage(result));
    }
    if (m_outstanding == 0)
        setModal(false);
    m_ui->Button1->setFocus();
    resultCheck();
    if (m_outstanding == 0 && m_pendingEnd && isVisible()) {
        m_pendingEnd = false;
        Button1Click();
    }
}

void TfrmPosInterface::resultCheck()
{
    if (!isVisible())
        return;
    m_ui->Edit5->setText(m_successRequest ? QStringLiteral("1") : QStringLiteral("0"));
    if (m_successRequest)
        Button1Click();
}

void TfrmPosInterface::Button1Click()
{
    // The visit ends only after the running request's answer has been checked.
    if (m_outstanding > 0) {
        m_pendingEnd = true;
        return;
    }
    std::function<void()> toDispensing;
    if (m_successRequest && m_ui->Edit5->text() == QLatin1String("1")) {
        const SentRequest sent = m_sent.value(m_successRequest);
        if (sent.origin == QLatin1String("1") && m_dispensingApproved)
            toDispensing = [approved = m_dispensingApproved, sent] { approved(sent.amount, sent.standIn); };
        if (sent.origin != QLatin1String("1")) {
            if (handBack())
                handBack()(sent.multiSale, sent.standIn);
            m_ui->Edit5->setText(QStringLiteral("4"));
            m_ui->Edit6->setText(QStringLiteral("4"));
        }
    }
    m_ui->lsbResult->clear();
    m_ui->txtPaymentAmount->clear();
    m_ui->pbrElapsedTime->setValue(0);
    m_elapsed->stop();
    m_ui->Edit9->setText(QStringLiteral("0"));
    m_sent.clear();
    m_successRequest = 0;
    m_pendingEnd = false;
    m_dispensingApproved = {};
    hide();
    // A tool window hidden leaves the activation to the window manager, which may pick a
    // window behind the opener: the opener takes the keys back itself.
    m_opener.giveBack();
    m_opener = {};
    if (toDispensing)
        toDispensing();
}

void TfrmPosInterface::Button2Click()
{
    Form142()->ShowForComputer(ComputerNameOf());
}

void TfrmPosInterface::setModal(bool modal)
{
    if (modal == m_modal)
        return;
    m_modal = modal;
    if (modal)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool TfrmPosInterface::eventFilter(QObject *watched, QEvent *event)
{
    if (m_modal && isInput(event->type())) {
        // While a request runs only this window (and a message it shows) takes input.
        QWidget *target = qobject_cast<QWidget *>(watched);
        if (!target && (event->type() == QEvent::Shortcut || event->type() == QEvent::ShortcutOverride))
            target = QApplication::activeWindow();
        if (target) {
            QWidget *w = target->window();
            if (w != this && !w->isModal())
                return true;
            if (w == this && event->type() == QEvent::Close) {
                event->ignore();
                return true;
            }
        }
    }
    if ((watched == m_ui->Button1 || watched == m_ui->btnDoPayment) && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        Button1Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

TfrmPosInterface *createPosInterface()
{
    auto *window = new TfrmPosInterface;
    tarvan::windows::registerForCleanup(window);
    current() = window;
    return window;
}

bool posInterfaceShown()
{
    return current() && current()->isVisible();
}

TfrmPosInterface *frmPosInterface()
{
    if (!current())
        createPosInterface();
    return current();
}
