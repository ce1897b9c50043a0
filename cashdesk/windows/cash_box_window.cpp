// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/cash_box_window.h"
#include "cashdesk/windows/cash_card_part.h"
#include "db/money.h"
#include "ui_cash_box_window.h"

#include "cashdesk/cash_reports.h"
#include "cashdesk/windows/card_payment_window.h"
#include "cashdesk/windows/cash_ledger_panel.h"
#include "cashdesk/windows/cash_report_panel.h"
#include "shell/windows/telling_errors.h"
#include "cashdesk/windows/terminal_settings_window.h"
#include "db/database.h"
#include "platform/computer_name.h"
#include "platform/keyboard_layout.h"
#include "reporting/report_template.h"
#include "reporting/windows/prescription_report_window.h"
#include "reporting/windows/report_output.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "shell/windows/entry_focus.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_registry.h"
#include "shell/windows/window_leaving.h"
#include "shell/windows/entry_keys.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTimer>

using namespace tarvan;
using namespace tarvan::cashdesk;

namespace {

const QString Edited = QStringLiteral("ويرايش");
const QString NotInsured = QStringLiteral("غيربيمه اي");
constexpr int NarrowColumns = 5;
constexpr int PayableColumn = 3;
constexpr int CardPaidColumn = 13;
const QString CardPaidTitle = QStringLiteral("پرداخت با کارت");

} // namespace

void tellCashBoxFailure(const db::DbError &error)
{
    Messages::tell(QStringLiteral("خطا در ارتباط با پايگاه داده؛ صف صندوق تغيير نکرد.\n") + QString::fromUtf8(error.what()),
                   Messages::Icon::Error);
}

TForm53::TForm53(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm53>())
{
    m_ui->setupUi(this);
    m_card = new CashCardPart(this, m_ui.get());
    // The review and the other panels each take the whole window in turn.
    m_ui->pages->setCurrentWidget(m_ui->QueuePage);
    m_ui->Panel12->hide();
    m_ui->Panel38->hide();
    m_ui->DBEdit19->hide();

    const QStringList titles{QStringLiteral("تاريخ ثبت"), QStringLiteral("ساعت ثبت"), QStringLiteral("ش-فاکتور"),
                             QStringLiteral("قابل پرداخت"), QStringLiteral("نام خانوادگي"), QStringLiteral("نام"),
                             QStringLiteral("دريافت"), QStringLiteral("نام صندوقدار"),
                             QStringLiteral("نام خانوادگي صندوقدار"), QStringLiteral("ساعت ثبت صندوق"),
                             QStringLiteral("تاريخ ثبت صندوق"), QStringLiteral("دريافت ازمشتري"),
                             QStringLiteral("پرداخت به مشتري"), CardPaidTitle};
    // The rest of the row (computer number, sale type, operator, edit mark and note) rides
    // along in untitled columns one character wide, so that it takes no room.
    m_ui->DBGrid3->setColumnCount(int(titles.size()) + NarrowColumns);
    m_ui->DBGrid3->setHorizontalHeaderLabels(titles + QStringList(NarrowColumns, QString()));
    const int narrow = m_ui->DBGrid3->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    m_ui->DBGrid3->horizontalHeader()->setMinimumSectionSize(narrow);
    for (int c = int(titles.size()); c < m_ui->DBGrid3->columnCount(); ++c) {
        m_ui->DBGrid3->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
        m_ui->DBGrid3->setColumnWidth(c, narrow);
    }
    // What a card already paid of a sale stands beside the payable it was taken from.
    m_ui->DBGrid3->horizontalHeader()->moveSection(CardPaidColumn, PayableColumn + 1);
    m_ui->DBGrid1->setColumnCount(11);
    m_ui->DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("رديف"), QStringLiteral("نام"), QStringLiteral("شکل"), QStringLiteral("دوز"),
         QStringLiteral("تعداد"), QStringLiteral("قيمت"), QStringLiteral("قيمت کل"), QStringLiteral("اختلاف قيمت"),
         QStringLiteral("سهم سازمان"), QStringLiteral("سهم بيمه شده"), QStringLiteral("وضعيت بيمه")});

    // The filter boxes are light grey-blue and take the entry highlight while typed in; the
    // name boxes ask for the Persian keyboard and give the English one back when left.
    for (QLineEdit *box : {m_ui->MaskEdit41, m_ui->Edit12, m_ui->Edit9, m_ui->Edit19, m_ui->Edit7, m_ui->Edit8,
                           m_ui->Edit10, m_ui->Edit2, m_ui->Edit11}) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, QColor(231, 238, 245));
        box->setPalette(palette);
        const bool persian = box == m_ui->Edit2 || box == m_ui->Edit11 || box == m_ui->Edit7 || box == m_ui->Edit8;
        windows::installEntryFocus(box, persian ? KeyboardLayout::Persian : QString(),
                                   persian ? KeyboardLayout::English : QString());
    }

    // Every filter box reruns its query on each change, typed or not.
    for (QLineEdit *box : {m_ui->MaskEdit41, m_ui->Edit2, m_ui->Edit11, m_ui->Edit12, m_ui->Edit7, m_ui->Edit8})
        connect(box, &QLineEdit::textChanged, this, [this] { if (!m_loading) { clearTotals(); runQuery(QueueQuery::Filter); } });
    connect(m_ui->Edit10, &QLineEdit::textChanged, this, [this] { if (!m_loading) { clearTotals(); runQuery(QueueQuery::Letter); } });
    connect(m_ui->Edit19, &QLineEdit::textChanged, this, [this] { if (!m_loading) { clearTotals(); runQuery(QueueQuery::Payable); } });
    connect(m_ui->Edit9, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!m_loading && t.size() > 4)
            runQuery(QueueQuery::Number);
    });
    connect(m_ui->DBGrid3, &QTableWidget::currentCellChanged, this, [this] { rowChanged(); });
    connect(m_ui->DBGrid3, &QTableWidget::cellClicked, this, [this] {
        if (m_ui->CheckBox6->isChecked())
            m_card->addSelectedToCollection(false);
    });

    connect(m_ui->Button4, &QPushButton::clicked, this, [this] { markReceived(); });
    connect(m_ui->Button6, &QPushButton::clicked, this, [this] { markNotReceived(); });
    connect(m_ui->Button18, &QPushButton::clicked, this, [this] { markNonCash(CashMarkSource::Button); });
    connect(m_ui->Button24, &QPushButton::clicked, this, [] { Form142()->ShowForComputer(ComputerNameOf()); });
    connect(m_ui->Button13, &QPushButton::clicked, this, [this] { showReview(); });
    connect(m_ui->Button3, &QPushButton::clicked, this, [this] { closeReview(); });
    connect(m_ui->Button5, &QPushButton::clicked, this, [this] { computeTotals(); });
    connect(m_ui->Button10, &QPushButton::clicked, this, [this] { leave(); });
    connect(m_ui->Button12, &QPushButton::clicked, this, [this] { printSelectedReceipt(); });
    connect(m_ui->Button14, &QPushButton::clicked, this, [this] { showPrintOptions(); });
    connect(m_ui->Button16, &QPushButton::clicked, this, [this] { hidePrintOptions(); });
    connect(m_ui->Button15, &QPushButton::clicked, this, [this] { showReports(); });
    connect(m_ui->Button1, &QPushButton::clicked, this, [this] { showLedger(); });
    connect(m_ui->Panel5, &CashReportPanel::closed, this, [this] {
        m_ui->pages->setCurrentWidget(m_ui->QueuePage);
        m_ui->DBGrid3->setFocus();
    });
    // After a report the queue shows the report's rows until its next query.
    connect(m_ui->Panel5, &CashReportPanel::reportRowsReady, this,
            [this](const QList<Sale> &rows) { showQueue(rows, false); });
    connect(m_ui->Panel6, &CashLedgerPanel::closed, this, [this] { closeLedger(); });
    connect(m_ui->CheckBox5, &QCheckBox::toggled, this, [this](bool on) {
        if (isVisible())
            (on ? static_cast<QWidget *>(m_ui->Edit9) : m_ui->DBGrid3)->setFocus();
    });

    for (QObject *o : {static_cast<QObject *>(m_ui->DBGrid3), static_cast<QObject *>(m_ui->Edit9),
                       static_cast<QObject *>(m_ui->Edit32), static_cast<QObject *>(m_ui->CheckBox5),
                       static_cast<QObject *>(m_ui->Button4), static_cast<QObject *>(m_ui->Button6),
                       static_cast<QObject *>(m_ui->Button13), static_cast<QObject *>(m_ui->Button1),
                       static_cast<QObject *>(m_ui->Button10)})
        o->installEventFilter(this);

    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this,
            [this] { m_ui->Edit4->setText(Session::instance().now().time().toString(QStringLiteral("hh:mm:ss"))); });
    m_clock->start();
    m_ui->Edit4->setText(Session::instance().now().time().toString(QStringLiteral("hh:mm:ss")));

    TfrmPosInterface::setCashBoxHandBack(
        [this](const QString &mark, bool standIn) { m_card->cardPaymentSucceeded(mark, standIn); });
    windows::scaleToScreen(this);
}

TForm53::~TForm53() = default;

const Sale *TForm53::selectedSale() const
{
    const int row = m_ui->DBGrid3->currentRow();
    return row >= 0 && row < m_queue.size() ? &m_queue.at(row) : nullptr;
}

const Sale *TForm53::saleToWorkOn() const
{
    const Sale *sale = selectedSale();
    if (!sale)
        Messages::tell(NoSaleChosen, Messages::Icon::Warning);
    return sale;
}

QueueBoxes TForm53::boxes() const
{
    return QueueBoxes{m_ui->MaskEdit41->text(), m_ui->Edit2->text(), m_ui->Edit11->text(), m_ui->Edit12->text(),
                      m_ui->Edit9->text(), m_ui->Edit19->text(), m_ui->Edit7->text(), m_ui->Edit8->text(),
                      m_ui->Edit10->text()};
}

bool TForm53::runQuery(QueueQuery query)
{
    std::optional<QList<Sale>> rows;
    if (!tellingErrors([&] { rows = runQueue(query, boxes()); }, tellCashBoxFailure) || !rows)
        return false;
    showQueue(*rows, selectsFirstRow(query));
    return true;
}

void TForm53::showQueue(const QList<Sale> &rows, bool selectFirst)
{
    m_queue = rows;
    QTableWidget *grid = m_ui->DBGrid3;
    const QSignalBlocker block(grid);
    grid->clearContents();
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const Sale &s = rows.at(r);
        // A sale partly paid by card shows what is left to collect; one paid by card shows
        // what the card paid beside it.
        const bool partly = s.partlyPaidByCard();
        const bool byCard = partly || (s.letter == letterOf(Marking::NonCash) && !s.cardPaid.isZero());
        const QStringList cells{s.date, s.time, QString::number(s.number), formatRials(s.leftToCollect()), s.family,
                                s.first, s.letter, s.cashierFirst, s.cashierFamily, s.cashTime, s.cashDate,
                                s.fromCustomer, s.toCustomer, byCard ? formatRials(s.cardPaid) : QString(),
                                QString::number(s.numfa), s.saleType, s.operatorName, s.edited, s.editNote};
        // Later rules win: a return is blue even when edited or paid.
        QColor colour;
        if (s.letter == letterOf(Marking::Received))
            colour = QColor(157, 189, 147);
        if (s.edited == Edited)
            colour = QColor(255, 9, 132);
        if (s.saleType == QLatin1String("مرجوعي30") || s.saleType == QLatin1String("مرجوعي70") || s.isFullReturn())
            colour = QColor(4, 89, 230);
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            if (colour.isValid())
                item->setForeground(colour);
            if (partly && (c == PayableColumn || c == CardPaidColumn))
                item->setToolTip(QStringLiteral("مبلغ قابل پرداخت %1 ريال است؛ %2 ريال با کارت پرداخت شده و %3 ريال باقي مانده است.")
                                     .arg(formatRials(s.payable), formatRials(s.cardPaid), formatRials(s.leftToCollect())));
            grid->setItem(r, c, item);
        }
    }
    if (!rows.isEmpty())
        grid->setCurrentCell(selectFirst ? 0 : int(rows.size()) - 1, 0);
    rowChanged();
}

void TForm53::selectNumfa(qint64 numfa)
{
    for (int r = 0; r < m_queue.size(); ++r)
        if (m_queue.at(r).numfa == numfa) {
            m_ui->DBGrid3->setCurrentCell(r, 0);
            return;
        }
    if (!m_queue.isEmpty())
        m_ui->DBGrid3->setCurrentCell(int(m_queue.size()) - 1, 0);
}

void TForm53::rowChanged()
{
    const Session &s = Session::instance();
    const bool allowed = mayMark(s.jobCode(), m_ui->MaskEdit41->text(), s.persianDate());
    for (QPushButton *b : {m_ui->Button4, m_ui->Button6, m_ui->Button18})
        b->setEnabled(allowed);
    const Sale *sale = selectedSale();
    m_ui->DBEdit19->setVisible(sale && sale->edited == Edited);
    m_ui->DBEdit19->setText(sale ? sale->editNote : QString());
    m_ui->LabelSaleType->setText(sale ? sale->saleType : QString());
    m_ui->LabelOperator->setText(sale ? sale->operatorName : QString());
}

void TForm53::clearTotals()
{
    for (QLineEdit *b : {m_ui->Edit1, m_ui->DBEdit1, m_ui->Edit6, m_ui->DBEdit12})
        b->clear();
}

void TForm53::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Opening starts at the queue, whichever panel was up when the window was last hidden.
    if (!event->spontaneous())
        m_ui->pages->setCurrentWidget(m_ui->QueuePage);
    m_loading = true;
    m_ui->MaskEdit41->setText(Session::instance().persianDate());
    m_loading = false;
    runQuery(QueueQuery::Opening);
    m_ui->Button1->setEnabled(isManager(Session::instance().jobCode()));
}

void TForm53::openFromMain()
{
    tellingErrors([&] {
        m_ui->CheckBox5->setChecked(focusNumberOption());
        if (Options::readFromDatabase(QStringLiteral("APRIN10"), QStringLiteral("OPRATO"))) {
            const bool manager = isManager(Session::instance().jobCode());
            for (QWidget *w : {static_cast<QWidget *>(m_ui->Edit1), static_cast<QWidget *>(m_ui->Edit6),
                               static_cast<QWidget *>(m_ui->DBEdit1), static_cast<QWidget *>(m_ui->DBEdit12),
                               static_cast<QWidget *>(m_ui->Button5), static_cast<QWidget *>(m_ui->Label3),
                               static_cast<QWidget *>(m_ui->Label16), static_cast<QWidget *>(m_ui->Label17),
                               static_cast<QWidget *>(m_ui->Label18), static_cast<QWidget *>(m_ui->Label19),
                               static_cast<QWidget *>(m_ui->Label20)})
                w->setVisible(manager);
            for (QPushButton *b : {m_ui->Button5, m_ui->Button15})
                b->setEnabled(manager);
        }
    }, tellCashBoxFailure);
    show();
    windows::bringToFront(this);
    m_ui->Edit2->clear();
    (m_ui->CheckBox5->isChecked() ? static_cast<QWidget *>(m_ui->Edit9) : m_ui->DBGrid3)->setFocus();
}

bool TForm53::allowedToMark()
{
    const Session &s = Session::instance();
    if (mayMark(s.jobCode(), m_ui->MaskEdit41->text(), s.persianDate()))
        return true;
    Messages::tell(QStringLiteral("تاريخ صندوق امروز نيست: فروش روزهاي ديگر را فقط با کد مديريت مي توان ثبت کرد."),
                   Messages::Icon::Warning);
    return false;
}

bool TForm53::markOne(const CashHeldSale &sale, Marking marking, bool standIn)
{
    const Session &s = Session::instance();
    const CashierStamp stamp{s.persianDate(), m_ui->Edit4->text(), s.firstName(), s.familyName()};
    bool marked = false;
    const auto mark = [&] { marked = markSale(sale.numfa, sale.letter, marking, stamp, standIn); };
    if (!tellingErrors(mark, tellCashBoxFailure))
        return false;
    if (!marked)
        Messages::tell(QStringLiteral("فاکتور %1 در اين فاصله در ايستگاه ديگري تغيير کرده است و ثبت نشد.")
                           .arg(sale.number),
                       Messages::Icon::Warning);
    return marked;
}

void TForm53::focusAfterMarking(bool emptyNumber)
{
    if (emptyNumber) {
        m_loading = true;
        m_ui->Edit9->clear();
        m_loading = false;
    }
    (m_ui->CheckBox5->isChecked() ? static_cast<QWidget *>(m_ui->Edit9) : m_ui->DBGrid3)->setFocus();
}

void TForm53::markReceived()
{
    const Sale *sale = saleToWorkOn();
    if (!sale || !allowedToMark())
        return;
    m_ui->Edit38->setText(sale->leftToCollect().toString());
    const CashHeldSale held{sale->numfa, sale->number, sale->letter};
    printAutomatically(held.numfa);
    markOne(held, Marking::Received);
    runQuery(QueueQuery::AfterMarking);
    m_ui->Edit10->clear();
    focusAfterMarking(true);
    m_card->setTotal(Rials());
}

void TForm53::markNotReceived()
{
    const Sale *sale = saleToWorkOn();
    if (!sale || !allowedToMark())
        return;
    markOne({sale->numfa, sale->number, sale->letter}, Marking::NotReceived);
    runQuery(QueueQuery::AfterMarking);
    m_ui->Edit10->clear();
    focusAfterMarking(false);
}

void TForm53::markNonCash(CashMarkSource source)
{
    // The card terminal's hand-back has nobody at the keys to tell.
    const Sale *sale = source == CashMarkSource::HandBack ? selectedSale() : saleToWorkOn();
    if (!sale || (source != CashMarkSource::HandBack && !allowedToMark()))
        return;
    const bool panelHidden = m_ui->Panel12->isHidden();
    if (source != CashMarkSource::Key && panelHidden)
        m_ui->Edit38->setText(sale->leftToCollect().toString());
    const CashHeldSale held{sale->numfa, sale->number, sale->letter};
    printAutomatically(held.numfa);
    markOne(held, Marking::NonCash);
    runQuery(QueueQuery::AfterMarking);
    m_ui->Edit10->clear();
    if (source == CashMarkSource::Key || panelHidden)
        m_card->setTotal(Rials());
    focusAfterMarking(source != CashMarkSource::Key);
}

void TForm53::enterInGrid()
{
    const Sale *sale = selectedSale();
    const qint64 numfa = sale ? sale->numfa : 0;
    if (runQuery(QueueQuery::AfterMarking))
        selectNumfa(numfa);
    m_card->setTotal(Rials());
    if (m_ui->CheckBox5->isChecked())
        m_ui->Edit9->setFocus();
}

void TForm53::computeTotals()
{
    tellingErrors([&] {
        const Totals t = cashdesk::computeTotals(boxes());
        auto put = [](QLineEdit *box, const auto &v) { box->setText(v ? formatRials(Rials(*v)) : QString()); };
        put(m_ui->Edit1, t.receivedCount);
        put(m_ui->DBEdit1, t.receivedSum);
        put(m_ui->Edit6, t.unpaidCount);
        put(m_ui->DBEdit12, t.unpaidSum);
    }, tellCashBoxFailure);
    m_ui->Button4->setFocus();
}

void TForm53::showReview()
{
    const Sale *sale = saleToWorkOn();
    if (!sale)
        return;
    std::optional<SaleReview> review;
    QList<SaleLine> lines;
    if (!tellingErrors([&] {
            review = saleReview(sale->numfa);
            lines = saleLines(sale->numfa);
        }, tellCashBoxFailure))
        return;
    if (!review)
        return;
    const SaleReview &r = *review;
    const DateParts visit = splitDate(r.visitDate), validity = splitDate(r.validityDate);
    const QList<std::pair<QLineEdit *, QString>> boxes{
        {m_ui->ReviewNOEFRO, r.saleType},        {m_ui->ReviewNUMFA, QString::number(r.numfa)},
        {m_ui->ReviewNUMEOP, r.operatorName},    {m_ui->ReviewSAATSA, r.time},
        {m_ui->ReviewTARIKS, r.date},            {m_ui->ReviewNUMEBK, r.first},
        {m_ui->ReviewNUMEBB, r.family},          {m_ui->ReviewNUMBEM, r.insuranceNumber},
        {m_ui->ReviewNUMSAF, r.page},            {m_ui->ReviewVisitYear, visit.year},
        {m_ui->ReviewVisitMonth, visit.month},   {m_ui->ReviewVisitDay, visit.day},
        {m_ui->ReviewValidityYear, validity.year}, {m_ui->ReviewValidityMonth, validity.month},
        {m_ui->ReviewValidityDay, validity.day}, {m_ui->ReviewNUNZAM, r.councilNumber},
        {m_ui->ReviewNUMEPZ, r.doctorFirst},     {m_ui->ReviewNUMEPB, r.doctorFamily},
        {m_ui->ReviewTAKHAS, r.specialty},       {m_ui->ReviewAKHTEP, r.optionalCode},
        {m_ui->ReviewJAMBAH, formatRials(r.goods)},  {m_ui->ReviewTAKHFI, formatRials(r.discount)},
        {m_ui->ReviewAKHTEL, formatRials(r.difference)}, {m_ui->ReviewDASTMO, formatRials(r.compounding)},
        {m_ui->ReviewSAHMSA, formatRials(r.insurerShare)}, {m_ui->ReviewSAHMBE, formatRials(r.patientShare)},
        {m_ui->ReviewHAGHFA, formatRials(r.technicalFee)}, {m_ui->ReviewGHABEL, formatRials(r.payable)}};
    for (const auto &[box, value] : boxes)
        box->setText(value);
    const ReviewRows rows = reviewRowsFor(r.saleType);
    m_ui->ReviewInsurance->setVisible(rows.insurance);
    m_ui->ReviewDoctor->setVisible(rows.doctor);

    QTableWidget *grid = m_ui->DBGrid1;
    grid->clearContents();
    grid->setRowCount(int(lines.size()));
    for (int row = 0; row < lines.size(); ++row) {
        const SaleLine &l = lines.at(row);
        const QStringList cells{QString::number(l.row), l.name, l.form, l.dose, l.quantity,
                                formatRials(l.unitPrice), formatRials(l.linePrice), formatRials(l.difference),
                                formatRials(l.insurerShare), formatRials(l.patientShare), l.insurance};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            if (rows.markUninsured && l.insurance == NotInsured)
                item->setForeground(QColor(170, 0, 0));
            grid->setItem(row, c, item);
        }
    }
    m_ui->pages->setCurrentWidget(m_ui->Panel1);
    m_ui->Button3->setFocus();
}

bool TForm53::reviewShown() const
{
    return m_ui->pages->currentWidget() == m_ui->Panel1;
}

void TForm53::closeReview()
{
    m_ui->pages->setCurrentWidget(m_ui->QueuePage);
    m_ui->Button10->setFocus();
}

void TForm53::leave()
{
    if (m_ui->Panel38->isVisible()) {
        hidePrintOptions();
        return;
    }
    if (ledgerShown()) {
        closeLedger();
        return;
    }
    if (reportsShown()) {
        m_ui->pages->setCurrentWidget(m_ui->QueuePage);
        m_ui->DBGrid3->setFocus();
        return;
    }
    if (reviewShown()) {
        closeReview();
        return;
    }
    m_loading = true;
    for (QLineEdit *b : {m_ui->Edit2, m_ui->Edit7, m_ui->Edit8, m_ui->Edit9, m_ui->Edit10, m_ui->Edit11, m_ui->Edit12})
        b->clear();
    m_loading = false;
    tarvan::windows::returnToMainWindow(this);
}

// --- receipts, reports and the cash ledger ---------------------------------------------

void TForm53::printReceipt(std::optional<qint64> numfa)
{
    const bool english = m_ui->RadioButton1->isChecked();
    const Session &s = Session::instance();
    reporting::ReportData data;
    const PrintingOperator printing{s.persianDate(), s.pharmacyName(), s.operatorKey(), s.userName()};
    if (!tellingErrors([&] { data = receiptData(numfa, printing); }, tellCashBoxFailure))
        return;
    if (m_ui->RadioButton3->isChecked()) {
        if (Form69()->showRequest(receiptPreviewRequest(english), data))
            windows::bringToFront(Form69());
        return;
    }
    QString error;
    const auto report = reporting::renderReport(receiptTemplate(english), data, &error);
    if (!report) {
        Messages::tell(error, Messages::Icon::Error);
        return;
    }
    reporting::printReportDirect(*report);
}

void TForm53::printSelectedReceipt()
{
    const Sale *sale = selectedSale();
    printReceipt(sale ? std::optional<qint64>(sale->numfa) : std::nullopt);
}

void TForm53::printAutomatically(qint64 numfa)
{
    // Printed before the marking, so the receipt shows the sale as it was.
    if (m_ui->CheckBox1->isChecked())
        printReceipt(numfa);
}

void TForm53::showPrintOptions()
{
    m_ui->Panel38->show();
    (m_ui->RadioButton4->isChecked() ? m_ui->RadioButton4 : m_ui->RadioButton3)->setFocus();
}

void TForm53::hidePrintOptions()
{
    m_ui->Panel38->hide();
    m_ui->DBGrid3->setFocus();
}

bool TForm53::reportsShown() const
{
    return m_ui->pages->currentWidget() == m_ui->Panel5;
}

bool TForm53::ledgerShown() const
{
    return m_ui->pages->currentWidget() == m_ui->Panel6;
}

void TForm53::showReports()
{
    if (!m_ui->Button15->isEnabled())
        return;
    m_ui->Panel38->hide();
    m_ui->pages->setCurrentWidget(m_ui->Panel5);
    m_ui->Panel5->open();
}

void TForm53::showLedger()
{
    // The ledger is the management's: the right is checked here, not only by the button.
    if (!isManager(Session::instance().jobCode()))
        return;
    m_ui->Panel38->hide();
    m_ui->pages->setCurrentWidget(m_ui->Panel6);
    m_ui->Panel6->open(m_ui->MaskEdit41->text());
}

void TForm53::closeLedger()
{
    m_ui->pages->setCurrentWidget(m_ui->QueuePage);
    m_ui->Button10->setFocus();
}

// --- keys ------------------------------------------------------------------------------

void TForm53::keyPressEvent(QKeyEvent *event)
{
    // The ledger and report panels hide the queue: no key marks or prints a sale the cashier
    // cannot see. The review shows its sale, which F4 still marks.
    const bool queueHidden = ledgerShown() || reportsShown();
    const bool coveredByPanel = queueHidden || reviewShown();
    switch (event->key()) {
    case Qt::Key_F1:
        if (!coveredByPanel)
            markReceived();
        break;
    case Qt::Key_F2:
        if (!coveredByPanel)
            markNotReceived();
        break;
    case Qt::Key_F4:
        if (!queueHidden)
            markNonCash(CashMarkSource::Key);
        break;
    case Qt::Key_F10:
        if (!coveredByPanel)
            printSelectedReceipt();
        break;
    case Qt::Key_F11:
        if (!coveredByPanel)
            showPrintOptions();
        break;
    case Qt::Key_F6:
        if (ledgerShown())
            m_ui->Panel6->report();
        break;
    case Qt::Key_F7:
        if (ledgerShown())
            m_ui->Panel6->clearTexts();
        break;
    case Qt::Key_F8:
        if (ledgerShown())
            m_ui->Panel6->computeTotals();
        break;
    case Qt::Key_F3:
        if (m_ui->Panel12->isVisible())
            m_card->markCollected(CashMarkSource::Key);
        break;
    case Qt::Key_F5:
        m_card->startCollecting();
        break;
    case Qt::Key_F9:
        leave();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool TForm53::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = tarvan::windows::isEnter(key);
        if (watched == m_ui->DBGrid3 && enter) {
            enterInGrid();
            return true;
        }
        if ((watched == m_ui->DBGrid3 || watched == m_ui->Edit9) && key == Qt::Key_Escape) {
            m_card->sendToTerminal();
            return true;
        }
        if (watched == m_ui->Edit9 && enter) {
            m_ui->DBGrid3->setFocus();
            return true;
        }
        if (key == Qt::Key_Escape) {
            const QList<QWidget *> ring{m_ui->Button4, m_ui->Button6, m_ui->Button13, m_ui->Button1, m_ui->Button10};
            const int at = int(ring.indexOf(static_cast<QWidget *>(watched)));
            if (at >= 0) {
                ring.at((at + 1) % ring.size())->setFocus();
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        const bool leftByUser = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (watched == m_ui->Edit9 && leftByUser && m_ui->CheckBox6->isChecked() && !m_ui->Edit9->text().isEmpty())
            QTimer::singleShot(0, this, [this] { m_card->addSelectedToCollection(true); });
        if (watched == m_ui->CheckBox5 && leftByUser) {
            tellingErrors([&] { setFocusNumberOption(m_ui->CheckBox5->isChecked()); }, tellCashBoxFailure);
        }
    } else if (event->type() == QEvent::FocusIn && watched == m_ui->Edit32) {
        m_card->setTotal(Rials());
    }
    return QWidget::eventFilter(watched, event);
}

TForm53 *Form53()
{
    return tarvan::windows::single<TForm53>();
}
