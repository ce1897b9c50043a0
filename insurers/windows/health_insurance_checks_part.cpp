// SPDX-License-Identifier: GPL-3.0-or-later
// The health-insurance window's line checks: the paper checks and their loop, the
// electronic loop with its co-family lookup, line check and second pass, the re-check of
// one line, the price re-checks, the totals, the product search panel and the unit codes.
#include "db/database.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "insurers/health_insurance_checks.h"
#include "insurers/health_insurance_client.h"
#include "insurers/health_insurance_search.h"
#include "insurers/unit_codes.h"
#include "insurers/windows/health_insurance_code_notice.h"
#include "insurers/windows/health_insurance_lines.h"
#include "insurers/windows/health_insurance_wait.h"
#include "insurers/windows/health_insurance_window.h"
#include "insurers/windows/page_style.h"
#include "shell/messages.h"
#include "ui_health_insurance_checks.h"
#include "ui_health_insurance_window.h"

#include <QKeyEvent>
#include <QStandardItemModel>

using namespace tarvan;
using namespace tarvan::insurers;
using namespace tarvan::health_insurance;

namespace {

const QString RowWord = QStringLiteral(" 'رديف");
const QString UnitCodeAccepted = QStringLiteral(u"استعلام کد اصالت با موقيعت انجام شد");
const QString One = QStringLiteral("1");

HealthInsuranceClient::Flags flagsOf(const Ui::TForm131 *ui)
{
    return {ui->ShowInput->isChecked(), ui->ShowOutput->isChecked()};
}

// Two stored numbers as the re-check compares them: by value, NULL as empty text.
bool sameNumber(const QVariant &a, const QVariant &b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    bool okA = false;
    bool okB = false;
    const double x = a.toString().toDouble(&okA);
    const double y = b.toString().toDouble(&okB);
    if (okA && okB)
        return x == y;
    return a.toString() == b.toString();
}

void setTitles(QStandardItemModel *model, const QStringList &titles)
{
    model->setColumnCount(int(titles.size()));
    model->setHorizontalHeaderLabels(titles);
}

} // namespace

void TForm131::setUpChecks()
{
    m_checks = std::make_unique<Ui::HealthInsuranceChecks>();
    auto *holder = new QWidget(this);
    m_checks->setupUi(holder);
    // Each control goes to the panel it belongs to.
    m_ui->Panel11Layout->addWidget(m_checks->SearchContents);
    m_ui->Panel13Layout->addWidget(m_checks->UnitCodeContents);
    int at = m_ui->Panel9Buttons->indexOf(m_ui->ButtonsSpacer);
    for (QPushButton *b : {m_checks->Button65, m_checks->Button36, m_checks->SearchPanelButton,
                           m_checks->TotalsButton, m_checks->UnitCodesButton, m_checks->Button68, m_checks->Button6})
        m_ui->Panel9Buttons->insertWidget(at++, b);
    m_ui->Panel12Layout->addWidget(m_checks->Edit42);
    // A third column beside the session buttons keeps the panel inside the screen.
    const QList<std::pair<QPushButton *, std::pair<int, int>>> developer{
        {m_checks->Button33, {0, 2}}, {m_checks->Button29, {1, 2}}, {m_checks->Button66, {2, 1}},
        {m_checks->Button71, {2, 2}}, {m_checks->Button87, {3, 0}}};
    for (const auto &[button, cell] : developer)
        m_ui->DeveloperButtons->addWidget(button, cell.first, cell.second);
    delete holder;

    m_products = new QStandardItemModel(this);
    setTitles(m_products, {QStringLiteral(u"نام دارو "), QStringLiteral(u"شکل"), QStringLiteral(u"بيمه"),
                           QStringLiteral(u"قيمت "), QStringLiteral(u"شرح "), QStringLiteral(u"کد ژنريک"),
                           QStringLiteral(u"شماره بين المللي")});
    m_checks->DBGrid2->setModel(m_products);
    m_unitCodes = new QStandardItemModel(this);
    setTitles(m_unitCodes, {QStringLiteral(u"بار کد"), QStringLiteral(u"تعداد")});
    m_checks->DBGrid4->setModel(m_unitCodes);

    connect(m_checks->Button65, &QPushButton::clicked, this, &TForm131::Button65Click);
    connect(m_checks->Button36, &QPushButton::clicked, this, &TForm131::Button36Click);
    connect(m_checks->Button68, &QPushButton::clicked, this, &TForm131::Button68Click);
    connect(m_checks->Button6, &QPushButton::clicked, this, &TForm131::Button6Click);
    connect(m_checks->TotalsButton, &QPushButton::clicked, this, &TForm131::TotalsClick);
    connect(m_checks->SearchPanelButton, &QPushButton::clicked, this, &TForm131::SearchPanelClick);
    connect(m_checks->SearchGenericButton, &QPushButton::clicked, this, &TForm131::SearchGenericClick);
    connect(m_checks->QuickIrcButton, &QPushButton::clicked, this, &TForm131::QuickIrcClick);
    connect(m_checks->QuickGenericButton, &QPushButton::clicked, this, &TForm131::QuickGenericClick);
    connect(m_checks->GenericOfIrcButton, &QPushButton::clicked, this, &TForm131::GenericOfIrcClick);
    connect(m_checks->SearchBackButton, &QPushButton::clicked, this, [this] { m_ui->Panel11->hide(); });
    connect(m_checks->Edit30, &QLineEdit::returnPressed, this, &TForm131::QuickIrcClick);
    connect(m_checks->UnitCodesButton, &QPushButton::clicked, this, &TForm131::UnitCodesClick);
    connect(m_checks->UnitCodeSaveButton, &QPushButton::clicked, this, &TForm131::UnitCodeSaveClick);
    connect(m_checks->UnitCodeBackButton, &QPushButton::clicked, this, [this] { m_ui->Panel13->hide(); });
    connect(m_checks->UnitCodeDeleteButton, &QPushButton::clicked, this, &TForm131::UnitCodeDeleteClick);
    connect(m_checks->Edit44, &QLineEdit::returnPressed, this,
            [this] { m_checks->Edit43->setFocus(Qt::OtherFocusReason); });
    connect(m_checks->Edit43, &QLineEdit::returnPressed, this, [this] {
        m_checks->UnitCodeSaveButton->setFocus(Qt::OtherFocusReason);
        UnitCodeSaveClick();
    });
    // The developer buttons ask for the right first; the operations themselves do not.
    connect(m_checks->Button33, &QPushButton::clicked, this, [this] { developerCall(&TForm131::Button33Click); });
    connect(m_checks->Button29, &QPushButton::clicked, this, [this] { developerCall(&TForm131::Button29Click); });
    connect(m_checks->Button66, &QPushButton::clicked, this, [this] { developerCall(&TForm131::Button66Click); });
    connect(m_checks->Button71, &QPushButton::clicked, this, [this] { developerCall(&TForm131::Button71Click); });
    connect(m_checks->Button87, &QPushButton::clicked, this, [this] { developerCall(&TForm131::Button87Click); });

    connect(m_ui->DBGrid1, &QAbstractItemView::clicked, this, &TForm131::rememberClickedLine);
    m_ui->DBGrid1->installEventFilter(this);
}

void TForm131::setCheckPauses(int electronicMs, int paperMs)
{
    m_electronicPauseMs = electronicMs;
    m_paperPauseMs = paperMs;
}

void TForm131::pause(int ms)
{
    pauseBehindWaitWindow(ms, this);
}

void TForm131::F5Key()
{
    if (!m_ui->Panel6->isHidden())
        return;
    if (!m_checks->Button36->isHidden())
        Button36Click();
    else if (!m_checks->Button65->isHidden())
        Button65Click();
}

void TForm131::F9Key()
{
    if (!m_ui->Panel11->isHidden())
        m_ui->Panel11->hide();
    else if (!m_ui->Panel13->isHidden())
        m_ui->Panel13->hide();
    else
        Button4Click();
}

int TForm131::gridRowOf(qint64 key) const
{
    const QList<HealthLine> &lines = m_lines->model()->lines();
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).key == key)
            return i + 1;
    return 0;
}

void TForm131::rememberClickedLine()
{
    std::optional<CheckLine> line;
    if (!tellingErrors([&] { line = readCheckLine(operatorKey(), m_lines->currentKey()); }) || !line)
        return;
    m_clickedToDeliver = line->toDeliver;
    m_clickedSitePrice = line->sitePrice;
}

// --- paper checks ----------------------------------------------------------------------

TForm131::CheckOutcome TForm131::paperCheck(qint64 key)
{
    const QString op = operatorKey();
    QList<CheckLine> lines;
    if (!tellingErrors([&] { lines = readCheckLines(op); }))
        return CheckOutcome::Stopped;
    int index = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).key == key)
            index = i;
    if (index < 0)
        return CheckOutcome::Stopped;
    const CheckRequest<TSubInfoWrapper> request = paperCheckRequest(lines, index);
    if (request.refused()) {
        Messages::tell(request.refusal, Messages::Icon::Error);
        return CheckOutcome::Stopped;
    }
    TCheckSubscriptionPaperResult answer;
    const CallResult r =
        healthInsuranceClient().paperCheck(m_ui->Edit68->text().trimmed(), request.record, flagsOf(m_ui.get()), answer);
    report(r, true);
    if (!r.ok)
        return CheckOutcome::Refused;
    if (!tellingErrors([&] { writePaperCheck(op, key, answer); }))
        return CheckOutcome::Stopped;
    m_lines->reload();
    return CheckOutcome::Written;
}

TForm131::CheckOutcome TForm131::paperPriceCheck(qint64 key)
{
    const QString op = operatorKey();
    std::optional<CheckLine> line;
    if (!tellingErrors([&] { line = readCheckLine(op, key); }) || !line)
        return CheckOutcome::Stopped;
    TCheckSubscriptionPaperResult answer;
    const CallResult r = healthInsuranceClient().paperPriceCheck(m_ui->Edit68->text().trimmed(), line->checkCode,
                                                                 sitePriceSent(*line), flagsOf(m_ui.get()), answer);
    report(r, true);
    if (!r.ok)
        return CheckOutcome::Refused;
    if (!tellingErrors([&] { writePaperPriceCheck(op, key, answer); }))
        return CheckOutcome::Stopped;
    m_lines->reload();
    return CheckOutcome::Written;
}

void TForm131::Button33Click()
{
    if (const qint64 key = m_lines->currentKey())
        paperCheck(key);
}

void TForm131::Button29Click()
{
    if (const qint64 key = m_lines->currentKey())
        paperPriceCheck(key);
}

void TForm131::Button36Click()
{
    const QString op = operatorKey();
    m_lines->reload();
    std::optional<QString> invalid;
    if (!tellingErrors([&] { invalid = firstUndeliverableGenericCode(op); }))
        return;
    if (invalid) {
        setEnabled(false);
        Form144()->showFor(*invalid);
        return;
    }
    QList<CheckLine> lines;
    if (!tellingErrors([&] { lines = readCheckLines(op); }))
        return;
    m_loopLineCount = int(lines.size());
    for (const CheckLine &line : std::as_const(lines)) {
        m_lines->reload();
        m_lines->selectKey(line.key);
        const CheckOutcome outcome = paperCheck(line.key);
        if (m_ui->Edit58->text() == One) {
            m_ui->Edit58->setText(QStringLiteral("0"));
            return;
        }
        if (outcome == CheckOutcome::Stopped)
            return;
        pause(m_paperPauseMs);
    }
    TotalsClick();
}

void TForm131::Button6Click()
{
    QList<CheckLine> lines;
    if (!tellingErrors([&] { lines = readCheckLines(operatorKey()); }))
        return;
    m_loopLineCount = int(lines.size());
    for (const CheckLine &line : std::as_const(lines)) {
        m_lines->reload();
        m_lines->selectKey(line.key);
        // A refused line keeps its values and the re-check goes on.
        if (paperPriceCheck(line.key) == CheckOutcome::Stopped)
            return;
    }
    TotalsClick();
}

// --- electronic checks -----------------------------------------------------------------

QString TForm131::cheapestCofamily(const QString &genericCode)
{
    m_ui->Memo1->clear();
    m_ui->Label35->clear();
    TFetchIrcCofamilyByGenericResult answer;
    const CallResult r = healthInsuranceClient().cofamily(genericCode, flagsOf(m_ui.get()), answer);
    const QString irc = r.ok ? cheapestCofamilyIrc(answer.products) : QStringLiteral("0");
    m_ui->Label35->setText(r.error);
    m_ui->Edit64->setText(irc);
    return irc;
}

TForm131::CheckOutcome TForm131::lineCheck(qint64 key)
{
    const QString op = operatorKey();
    std::optional<CheckLine> line;
    if (!tellingErrors([&] { line = readCheckLine(op, key); }) || !line)
        return CheckOutcome::Stopped;
    const CheckRequest<TCheckSubscriptionDeliver> request =
        deliverCheckRequest(*line, foldDigits(m_ui->Edit70->text()).trimmed(), m_fetchCheckCode, m_loopLineCount);
    if (request.refused()) {
        Messages::tell(request.refusal, Messages::Icon::Error);
        return CheckOutcome::Stopped;
    }
    TCheckSubscriptionDeliverResult answer;
    const CallResult r = healthInsuranceClient().deliverCheck(request.record, flagsOf(m_ui.get()), answer);
    m_ui->Label35->setText(r.error);
    if (!r.ok) {
        Messages::tell(r.error + QString::number(gridRowOf(key)) + RowWord, Messages::Icon::Error);
        return CheckOutcome::Refused;
    }
    if (!tellingErrors([&] { writeDeliverCheck(op, *line, answer, m_notCovered); }))
        return CheckOutcome::Stopped;
    m_notCovered = false;
    m_lines->reload();
    return CheckOutcome::Written;
}

void TForm131::Button65Click()
{
    const QString op = operatorKey();
    update();
    QList<CheckLine> lines;
    if (!tellingErrors([&] { lines = readCheckLines(op); }))
        return;
    m_loopLineCount = int(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const qint64 key = lines.at(i).key;
        m_lines->reload();
        m_lines->selectKey(key);
        std::optional<CheckLine> line;
        if (!tellingErrors([&] { line = readCheckLine(op, key); }))
            return;
        // A line without an IRC has nothing to look up or check.
        if (line && !line->irc.isEmpty()) {
            QString irc = line->irc;
            if (const std::optional<QString> generic = cofamilyLookupCode(irc)) {
                m_checks->Edit30->setText(*generic);
                irc = cheapestCofamily(*generic);
                if (!tellingErrors([&] { writeLineIrc(op, key, irc); }))
                    return;
                m_lines->reload();
            }
            if (irc != QLatin1String("0") && lineCheck(key) == CheckOutcome::Stopped)
                return;
        }
        const int number = i + 1;
        if (number == 4 || number == 8 || number == 12)
            pause(m_electronicPauseMs);
    }
    TotalsClick();
    secondPass();
}

void TForm131::secondPass()
{
    update();
    QList<qint64> keys;
    if (!tellingErrors([&] { keys = secondPassKeys(operatorKey()); }))
        return;
    m_ui->DBGrid1->setFocus(Qt::OtherFocusReason);
    for (const qint64 key : std::as_const(keys)) {
        m_lines->selectKey(key);
        recheckTrigger(key, false);
    }
    m_lines->reload();
}

void TForm131::DBGrid1Enter()
{
    if (const qint64 key = m_lines->currentKey())
        recheckTrigger(key, true);
}

void TForm131::recheckTrigger(qint64 key, bool totalsAfter)
{
    const QString op = operatorKey();
    std::optional<CheckLine> line;
    if (!tellingErrors([&] { line = readCheckLine(op, key); }) || !line)
        return;
    m_notCovered = readsZero(line->covered);
    if (!readsZero(line->toDeliver)) {
        if (!tellingErrors([&] { m_loopLineCount = int(readCheckLines(op).size()); }))
            return;
        m_fetchCheckCode = true;
        recheckOneLine(key, totalsAfter);
        m_fetchCheckCode = false;
    } else {
        tellingErrors([&] { zeroLineCounts(op, key); });
    }
    // The state belongs to this re-check, whatever road it took.
    m_notCovered = false;
    m_lines->reload();
    m_lines->selectKey(key);
}

void TForm131::recheckOneLine(qint64 key, bool totalsAfter)
{
    if (m_checks->Button36->isHidden()) {
        lineCheck(key);
    } else {
        std::optional<CheckLine> line;
        if (!tellingErrors([&] { line = readCheckLine(operatorKey(), key); }) || !line)
            return;
        if (!sameNumber(m_clickedToDeliver, line->toDeliver))
            paperCheck(key);
        else if (!sameNumber(m_clickedSitePrice, line->sitePrice))
            paperPriceCheck(key);
        else
            return;
    }
    if (totalsAfter)
        TotalsClick();
}

TForm131::CheckOutcome TForm131::priceCheckOneLine(qint64 key)
{
    const QString op = operatorKey();
    std::optional<CheckLine> line;
    if (!tellingErrors([&] { line = readCheckLine(op, key); }) || !line)
        return CheckOutcome::Stopped;
    m_ui->Memo1->clear();
    TCheckSubscriptionDeliverPriceResult answer;
    const CallResult r = healthInsuranceClient().deliverPriceCheck(
        foldDigits(m_ui->Edit70->text()), line->checkCode, sitePriceSent(*line), flagsOf(m_ui.get()), answer);
    m_ui->Label35->setText(r.error);
    if (!r.ok)
        return CheckOutcome::Refused;
    m_ui->Memo1->setPlainText(deliverPriceLog(answer).join(u'\n'));
    if (!tellingErrors([&] { writeDeliverPriceCheck(op, key, answer); }))
        return CheckOutcome::Stopped;
    m_lines->reload();
    return CheckOutcome::Written;
}

void TForm131::Button66Click()
{
    if (const qint64 key = m_lines->currentKey())
        priceCheckOneLine(key);
}

void TForm131::Button68Click()
{
    QList<CheckLine> lines;
    if (!tellingErrors([&] { lines = readCheckLines(operatorKey()); }))
        return;
    m_loopLineCount = int(lines.size());
    for (const CheckLine &line : std::as_const(lines)) {
        m_lines->selectKey(line.key);
        // A refused line keeps its values and the re-check goes on.
        if (priceCheckOneLine(line.key) == CheckOutcome::Stopped)
            return;
        m_lines->reload();
    }
    TotalsClick();
}

void TForm131::Button71Click()
{
    m_ui->Memo1->clear();
    m_ui->Label35->clear();
    TFetchIrcCofamilyByGenericResult answer;
    const CallResult r =
        healthInsuranceClient().cofamily(m_checks->Edit30->text().trimmed(), flagsOf(m_ui.get()), answer);
    m_ui->Label35->setText(r.error);
    if (r.ok)
        m_ui->Memo1->setPlainText(cofamilyLog(answer.products).join(u'\n'));
}

void TForm131::Button87Click()
{
    const QString op = operatorKey();
    const qint64 key = m_lines->currentKey();
    QList<CheckLine> lines;
    if (key == 0 || !tellingErrors([&] { lines = readCheckLines(op); }))
        return;
    int index = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).key == key)
            index = i;
    if (index < 0)
        return;
    const CheckRequest<TCheckSubscriptionDeliver> request =
        developerCheckRequest(lines, index, foldDigits(m_ui->Edit70->text()).trimmed());
    if (request.refused()) {
        Messages::tell(request.refusal, Messages::Icon::Error);
        return;
    }
    TCheckSubscriptionDeliverResult answer;
    const CallResult r = healthInsuranceClient().deliverCheck(request.record, flagsOf(m_ui.get()), answer);
    m_ui->Label35->setText(r.error);
    if (!r.ok)
        return;
    if (tellingErrors([&] { writeDeveloperCheck(op, lines.at(index), answer); }))
        m_lines->reload();
}

// --- totals ----------------------------------------------------------------------------

void TForm131::TotalsClick()
{
    HealthTotals totals;
    if (!tellingErrors([&] { totals = recomputeTotals(operatorKey()); }))
        return;
    m_ui->DBEdit9->setText(totals.total);
    m_ui->DBEdit10->setText(totals.insured);
    m_ui->DBEdit1->setText(totals.organisation);
    m_checks->Edit42->setText(totals.difference.toString());
    m_lines->reload();
}

// --- product search --------------------------------------------------------------------

void TForm131::SearchPanelClick()
{
    m_ui->Panel13->hide();
    m_ui->Panel11->show();
    std::optional<CheckLine> line;
    if (const qint64 key = m_lines->currentKey())
        tellingErrors([&] { line = readCheckLine(operatorKey(), key); });
    m_checks->Edit30->setText(line ? line->genericCode : QString());
    SearchGenericClick();
    m_checks->Edit30->setFocus(Qt::OtherFocusReason);
}

void TForm131::showProductList()
{
    QList<ProductRow> rows;
    tellingErrors([&] { rows = readProductList(operatorKey()); });
    m_products->setRowCount(0);
    for (const ProductRow &p : std::as_const(rows)) {
        QList<QStandardItem *> cells;
        for (const QString &text : {p.fullName, p.shape, p.covered, p.price, p.description, p.interfaceName,
                                    p.nationalNumber})
            cells << new QStandardItem(text);
        m_products->appendRow(cells);
    }
}

void TForm131::SearchGenericClick()
{
    TSearchIrcProductByGenericCodeResult answer;
    const CallResult r = healthInsuranceClient().searchByGenericCode(searchText(m_checks->Edit30->text()).trimmed(),
                                                                     flagsOf(m_ui.get()), answer);
    m_ui->Label35->setText(r.error);
    // The operator's earlier list goes in any case; a refusal leaves it empty.
    tellingErrors([&] { replaceProductList(operatorKey(), answer.products); });
    m_checks->RichEdit1->setPlainText(genericSearchListing(answer.products).join(u'\n'));
    showProductList();
}

void TForm131::QuickIrcClick()
{
    TQuickSearchIRCProduct answer;
    const CallResult r = healthInsuranceClient().quickSearchIrc(searchText(m_checks->Edit30->text()).trimmed(), 100,
                                                                flagsOf(m_ui.get()), answer);
    m_ui->Label35->setText(r.error);
    m_products->setRowCount(0);
    if (!r.ok)
        return;
    QTextEdit *list = m_checks->RichEdit1;
    list->clear();
    const QColor plain = list->palette().color(QPalette::Text);
    list->setTextColor(plain);
    for (const QString &line : quickIrcListing(answer.products)) {
        if (line.startsWith(QLatin1String("genericCode ")))
            list->setTextColor(Qt::red);
        else if (line == quickIrcSeparator())
            list->setTextColor(Qt::blue);
        list->append(line);
    }
}

void TForm131::QuickGenericClick()
{
    TQuickSearchGenericProduct answer;
    const CallResult r = healthInsuranceClient().quickSearchGeneric(searchText(m_checks->Edit30->text()).trimmed(),
                                                                    25, flagsOf(m_ui.get()), answer);
    m_ui->Label35->setText(r.error);
    m_products->setRowCount(0);
    if (r.ok)
        m_checks->RichEdit1->setPlainText(quickGenericListing(answer.products).join(u'\n'));
}

void TForm131::GenericOfIrcClick()
{
    TFetchGenericCodeByIRCCodeResult answer;
    const CallResult r = healthInsuranceClient().genericCodeOfIrc(foldDigits(m_checks->Edit31->text()).trimmed(),
                                                                  flagsOf(m_ui.get()), answer);
    m_ui->Label35->setText(r.error);
    m_products->setRowCount(0);
    if (r.ok)
        m_checks->RichEdit1->setPlainText(answer.genericCode);
}

// --- unit codes ------------------------------------------------------------------------

void TForm131::showUnitCodes()
{
    QList<UnitCodeRow> rows;
    tellingErrors([&] { rows = readUnitCodes(operatorKey(), m_lines->currentKey()); });
    m_unitCodes->setRowCount(0);
    for (const UnitCodeRow &row : std::as_const(rows)) {
        auto *code = new QStandardItem(row.code);
        code->setData(row.key, Qt::UserRole);
        m_unitCodes->appendRow({code, new QStandardItem(row.count)});
    }
}

void TForm131::UnitCodesClick()
{
    if (m_lines->currentKey() == 0)
        return;
    m_ui->Panel11->hide();
    showUnitCodes();
    m_ui->Panel13->show();
    m_checks->Edit44->setFocus(Qt::OtherFocusReason);
}

void TForm131::UnitCodeSaveClick()
{
    const auto focusCode = [this] { m_checks->Edit44->setFocus(Qt::OtherFocusReason); };
    const QString typed = m_checks->Edit44->text();
    const QString countText = foldDigits(m_checks->Edit43->text()).trimmed();
    const qint64 key = m_lines->currentKey();
    if (typed.isEmpty() || m_checks->Edit43->text().isEmpty() || key == 0)
        return focusCode();
    // A scan's control characters count in its length; the code itself is folded.
    const QString code = foldInput(unitCodeOfScan(typed)).trimmed();
    if (code.isEmpty())
        return focusCode();
    if (typed.size() >= 35)
        m_checks->Edit44->setText(code);
    const std::optional<int> count = parseInt32(countText);
    if (!count) {
        Messages::tell(notWholeNumberText(countText), Messages::Icon::Error);
        return focusCode();
    }
    std::optional<CheckLine> line;
    if (!tellingErrors([&] { line = readCheckLine(operatorKey(), key); }) || !line)
        return focusCode();
    TInquerySubscriptionByUidResult answer;
    const CallResult r =
        healthInsuranceClient().inquireUid(line->checkCode.trimmed(), *count, code, flagsOf(m_ui.get()), answer);
    m_ui->Label35->setText(r.error);
    m_ui->Memo1->clear();
    if (r.ok && answer.status == 1) {
        if (tellingErrors([&] { addUnitCode(operatorKey(), key, code, countText); })) {
            m_checks->Edit44->clear();
            m_checks->Edit43->clear();
            showUnitCodes();
            Messages::tell(UnitCodeAccepted);
        }
    } else {
        Messages::tell(r.ok ? answer.text : r.error, Messages::Icon::Error);
    }
    focusCode();
}

void TForm131::UnitCodeDeleteClick()
{
    const QModelIndex current = m_checks->DBGrid4->currentIndex();
    if (!current.isValid())
        return;
    const qint64 key = m_unitCodes->item(current.row(), 0)->data(Qt::UserRole).toLongLong();
    if (tellingErrors([&] { deleteUnitCode(operatorKey(), key); }))
        showUnitCodes();
}
