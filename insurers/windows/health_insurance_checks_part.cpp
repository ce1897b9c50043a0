// SPDX-License-Identifier: GPL-3.0-or-later
#include "db/database.h"
#include "db/text_fold.h"
#include "db/typed_number.h"
#include "insurers/health_check_run.h"
#include "insurers/health_insurance_checks.h"
#include "insurers/health_insurance_client.h"
#include "insurers/health_insurance_search.h"
#include "insurers/unit_codes.h"
#include "insurers/windows/health_insurance_checks_part.h"
#include "insurers/windows/health_insurance_code_notice.h"
#include "insurers/windows/health_insurance_flags.h"
#include "insurers/windows/health_insurance_lines.h"
#include "insurers/windows/health_insurance_wait.h"
#include "insurers/windows/health_insurance_developer_panel.h"
#include "insurers/windows/health_insurance_sessions.h"
#include "insurers/windows/health_insurance_window.h"
#include "insurers/windows/page_style.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "ui_health_insurance_checks.h"
#include "ui_health_insurance_window.h"

#include <QKeyEvent>
#include <QStandardItemModel>

using namespace tarvan::health_insurance;

namespace tarvan::insurers {

namespace {

const QString UnitCodeAccepted = QStringLiteral(u"استعلام کد اصالت با موقيعت انجام شد");
const QString One = QStringLiteral("1");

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

bool HealthChecksPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DBGrid1Enter();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

HealthChecksPart::HealthChecksPart(TForm131 *window, Ui::TForm131 *ui, HealthLinesPart *lines)
    : QObject(window), m_window(window), m_ui(ui), m_checks(std::make_unique<Ui::HealthInsuranceChecks>()),
      m_lines(lines)
{
    placeControls();
    connectControls();
}

HealthChecksPart::~HealthChecksPart() = default;

QString HealthChecksPart::operatorKey() const
{
    return m_window->operatorKey();
}

void HealthChecksPart::placeControls()
{
    auto *holder = new QWidget(m_window);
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
}

void HealthChecksPart::connectControls()
{
    connect(m_checks->Button65, &QPushButton::clicked, this, &HealthChecksPart::Button65Click);
    connect(m_checks->Button36, &QPushButton::clicked, this, &HealthChecksPart::Button36Click);
    connect(m_checks->Button68, &QPushButton::clicked, this, &HealthChecksPart::Button68Click);
    connect(m_checks->Button6, &QPushButton::clicked, this, &HealthChecksPart::Button6Click);
    connect(m_checks->TotalsButton, &QPushButton::clicked, this, &HealthChecksPart::TotalsClick);
    connect(m_checks->SearchPanelButton, &QPushButton::clicked, this, &HealthChecksPart::SearchPanelClick);
    connect(m_checks->SearchGenericButton, &QPushButton::clicked, this, &HealthChecksPart::SearchGenericClick);
    connect(m_checks->QuickIrcButton, &QPushButton::clicked, this, &HealthChecksPart::QuickIrcClick);
    connect(m_checks->QuickGenericButton, &QPushButton::clicked, this, &HealthChecksPart::QuickGenericClick);
    connect(m_checks->GenericOfIrcButton, &QPushButton::clicked, this, &HealthChecksPart::GenericOfIrcClick);
    connect(m_checks->SearchBackButton, &QPushButton::clicked, this, [this] { m_ui->Panel11->hide(); });
    connect(m_checks->Edit30, &QLineEdit::returnPressed, this, &HealthChecksPart::QuickIrcClick);
    connect(m_checks->UnitCodesButton, &QPushButton::clicked, this, &HealthChecksPart::UnitCodesClick);
    connect(m_checks->UnitCodeSaveButton, &QPushButton::clicked, this, &HealthChecksPart::UnitCodeSaveClick);
    connect(m_checks->UnitCodeBackButton, &QPushButton::clicked, this, [this] { m_ui->Panel13->hide(); });
    connect(m_checks->UnitCodeDeleteButton, &QPushButton::clicked, this, &HealthChecksPart::UnitCodeDeleteClick);
    connect(m_checks->Edit44, &QLineEdit::returnPressed, this,
            [this] { m_checks->Edit43->setFocus(Qt::OtherFocusReason); });
    connect(m_checks->Edit43, &QLineEdit::returnPressed, this, [this] {
        m_checks->UnitCodeSaveButton->setFocus(Qt::OtherFocusReason);
        UnitCodeSaveClick();
    });
    // The developer buttons ask for the right first; the operations themselves do not.
    HealthDeveloperPanel *developer = m_window->developer();
    developer->guard(m_checks->Button33, this, [this] { Button33Click(); });
    developer->guard(m_checks->Button29, this, [this] { Button29Click(); });
    developer->guard(m_checks->Button66, this, [this] { Button66Click(); });
    developer->guard(m_checks->Button71, this, [this] { Button71Click(); });
    developer->guard(m_checks->Button87, this, [this] { Button87Click(); });

    connect(m_ui->DBGrid1, &QAbstractItemView::clicked, this, &HealthChecksPart::rememberClickedLine);
    m_ui->DBGrid1->installEventFilter(this);
}

void HealthChecksPart::setCheckPauses(int electronicMs, int paperMs)
{
    m_electronicPauseMs = electronicMs;
    m_paperPauseMs = paperMs;
}

void HealthChecksPart::pause(int ms)
{
    pauseBehindWaitWindow(ms, m_window);
}

void HealthChecksPart::F5Key()
{
    if (!m_ui->Panel6->isHidden())
        return;
    if (!m_checks->Button36->isHidden())
        Button36Click();
    else if (!m_checks->Button65->isHidden())
        Button65Click();
}

int HealthChecksPart::gridRowOf(qint64 key) const
{
    const QList<HealthLine> &lines = m_lines->model()->lines();
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).key == key)
            return i + 1;
    return 0;
}

void HealthChecksPart::rememberClickedLine()
{
    std::optional<CheckLine> line;
    if (!tellingErrors([&] { line = readCheckLine(operatorKey(), m_lines->currentKey()); }) || !line)
        return;
    m_clickedToDeliver = line->toDeliver;
    m_clickedSitePrice = line->sitePrice;
}

// --- paper checks ----------------------------------------------------------------------

HealthChecksPart::CheckOutcome HealthChecksPart::paperCheck(qint64 key)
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
        healthInsuranceClient().paperCheck(m_ui->Edit68->text().trimmed(), request.record, flagsOf(m_ui), answer);
    m_window->sessions()->report(r, true);
    if (!r.ok)
        return CheckOutcome::Refused;
    if (!tellingErrors([&] { writePaperCheck(op, key, answer); }))
        return CheckOutcome::Stopped;
    m_lines->reload();
    return CheckOutcome::Written;
}

HealthChecksPart::CheckOutcome HealthChecksPart::paperPriceCheck(qint64 key)
{
    const QString op = operatorKey();
    std::optional<CheckLine> line;
    if (!tellingErrors([&] { line = readCheckLine(op, key); }) || !line)
        return CheckOutcome::Stopped;
    TCheckSubscriptionPaperResult answer;
    const CallResult r = healthInsuranceClient().paperPriceCheck(m_ui->Edit68->text().trimmed(), line->checkCode,
                                                                 sitePriceSent(*line), flagsOf(m_ui), answer);
    m_window->sessions()->report(r, true);
    if (!r.ok)
        return CheckOutcome::Refused;
    if (!tellingErrors([&] { writePaperPriceCheck(op, key, answer); }))
        return CheckOutcome::Stopped;
    m_lines->reload();
    return CheckOutcome::Written;
}

void HealthChecksPart::Button33Click()
{
    if (const qint64 key = m_lines->currentKey())
        paperCheck(key);
}

void HealthChecksPart::Button29Click()
{
    if (const qint64 key = m_lines->currentKey())
        paperPriceCheck(key);
}

void HealthChecksPart::Button36Click()
{
    const QString op = operatorKey();
    m_lines->reload();
    std::optional<QString> invalid;
    if (!tellingErrors([&] { invalid = firstUndeliverableGenericCode(op); }))
        return;
    if (invalid) {
        m_window->setEnabled(false);
        Form144()->showFor(*invalid);
        return;
    }
    QList<CheckLine> lines;
    if (!tellingErrors([&] { lines = readCheckLines(op); }))
        return;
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

void HealthChecksPart::Button6Click()
{
    QList<CheckLine> lines;
    if (!tellingErrors([&] { lines = readCheckLines(operatorKey()); }))
        return;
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

// The window as the electronic check run sees it: the service called behind the wait
// window, the run's line chosen in the grid, the pauses behind the wait window.
class HealthChecksPart::RunView : public CheckRunHost
{
public:
    explicit RunView(HealthChecksPart &part) : m_part(part) {}

    CallResult cofamily(const QString &genericCode, TFetchIrcCofamilyByGenericResult &answer) override
    {
        m_part.m_checks->Edit30->setText(genericCode);
        m_part.m_ui->Memo1->clear();
        m_part.m_ui->Label35->clear();
        const CallResult r = healthInsuranceClient().cofamily(genericCode, flagsOf(m_part.m_ui), answer);
        m_part.m_ui->Label35->setText(r.error);
        return r;
    }
    CallResult deliverCheck(const TCheckSubscriptionDeliver &line, TCheckSubscriptionDeliverResult &answer) override
    {
        const CallResult r = healthInsuranceClient().deliverCheck(line, flagsOf(m_part.m_ui), answer);
        m_part.m_ui->Label35->setText(r.error);
        return r;
    }
    void pause() override { m_part.pause(m_part.m_electronicPauseMs); }
    void tell(const QString &text) override { Messages::tell(text, Messages::Icon::Error); }
    int rowOf(qint64 key) const override { return m_part.gridRowOf(key); }
    void databaseFailed(const db::DbError &error) override { tellDbError(error); }
    void totals() override { m_part.TotalsClick(); }
    void lineReached(qint64 key) override
    {
        m_part.m_lines->reload();
        m_part.m_lines->selectKey(key);
    }
    void linesChanged() override { m_part.m_lines->reload(); }
    void cofamilyChosen(const QString &irc) override { m_part.m_ui->Edit64->setText(irc); }
    void secondPassStarting() override { m_part.m_ui->DBGrid1->setFocus(Qt::OtherFocusReason); }

private:
    HealthChecksPart &m_part;
};

HealthCheckRun HealthChecksPart::checkRun(RunView &view) const
{
    return HealthCheckRun(view, operatorKey(), m_ui->Edit70->text());
}

void HealthChecksPart::Button65Click()
{
    m_window->update();
    RunView view(*this);
    checkRun(view).run();
}

void HealthChecksPart::DBGrid1Enter()
{
    if (const qint64 key = m_lines->currentKey())
        recheckTrigger(key, true);
}

void HealthChecksPart::recheckTrigger(qint64 key, bool totalsAfter)
{
    if (m_checks->Button36->isHidden()) {
        RunView view(*this);
        checkRun(view).recheck(key, totalsAfter);
        return;
    }
    // The paper road re-checks a line changed since it was clicked.
    const QString op = operatorKey();
    std::optional<CheckLine> line;
    if (!tellingErrors([&] { line = readCheckLine(op, key); }) || !line)
        return;
    if (!readsZero(line->toDeliver)) {
        if (!sameNumber(m_clickedToDeliver, line->toDeliver))
            paperCheck(key);
        else if (!sameNumber(m_clickedSitePrice, line->sitePrice))
            paperPriceCheck(key);
        else
            totalsAfter = false; // nothing changed, nothing asked
        if (totalsAfter)
            TotalsClick();
    } else {
        tellingErrors([&] { zeroLineCounts(op, key); });
    }
    m_lines->reload();
    m_lines->selectKey(key);
}

HealthChecksPart::CheckOutcome HealthChecksPart::priceCheckOneLine(qint64 key)
{
    const QString op = operatorKey();
    std::optional<CheckLine> line;
    if (!tellingErrors([&] { line = readCheckLine(op, key); }) || !line)
        return CheckOutcome::Stopped;
    m_ui->Memo1->clear();
    TCheckSubscriptionDeliverPriceResult answer;
    const CallResult r = healthInsuranceClient().deliverPriceCheck(
        foldDigits(m_ui->Edit70->text()), line->checkCode, sitePriceSent(*line), flagsOf(m_ui), answer);
    m_ui->Label35->setText(r.error);
    if (!r.ok)
        return CheckOutcome::Refused;
    m_ui->Memo1->setPlainText(deliverPriceLog(answer).join(u'\n'));
    if (!tellingErrors([&] { writeDeliverPriceCheck(op, key, answer); }))
        return CheckOutcome::Stopped;
    m_lines->reload();
    return CheckOutcome::Written;
}

void HealthChecksPart::Button66Click()
{
    if (const qint64 key = m_lines->currentKey())
        priceCheckOneLine(key);
}

void HealthChecksPart::Button68Click()
{
    QList<CheckLine> lines;
    if (!tellingErrors([&] { lines = readCheckLines(operatorKey()); }))
        return;
    for (const CheckLine &line : std::as_const(lines)) {
        m_lines->selectKey(line.key);
        // A refused line keeps its values and the re-check goes on.
        if (priceCheckOneLine(line.key) == CheckOutcome::Stopped)
            return;
        m_lines->reload();
    }
    TotalsClick();
}

void HealthChecksPart::Button71Click()
{
    m_ui->Memo1->clear();
    m_ui->Label35->clear();
    TFetchIrcCofamilyByGenericResult answer;
    const CallResult r =
        healthInsuranceClient().cofamily(m_checks->Edit30->text().trimmed(), flagsOf(m_ui), answer);
    m_ui->Label35->setText(r.error);
    if (r.ok)
        m_ui->Memo1->setPlainText(cofamilyLog(answer.products).join(u'\n'));
}

void HealthChecksPart::Button87Click()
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
    const CallResult r = healthInsuranceClient().deliverCheck(request.record, flagsOf(m_ui), answer);
    m_ui->Label35->setText(r.error);
    if (!r.ok)
        return;
    if (tellingErrors([&] { writeDeveloperCheck(op, lines.at(index), answer); }))
        m_lines->reload();
}

// --- totals ----------------------------------------------------------------------------

void HealthChecksPart::TotalsClick()
{
    HealthTotals totals;
    if (!tellingErrors([&] { totals = recomputeTotals(operatorKey()); }))
        return;
    m_ui->DBEdit9->setText(totals.total.toString());
    m_ui->DBEdit10->setText(totals.insured.toString());
    m_ui->DBEdit1->setText(totals.organisation.toString());
    m_checks->Edit42->setText(totals.difference.toString());
    m_lines->reload();
}

// --- product search --------------------------------------------------------------------

void HealthChecksPart::SearchPanelClick()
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

void HealthChecksPart::showProductList()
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

void HealthChecksPart::SearchGenericClick()
{
    TSearchIrcProductByGenericCodeResult answer;
    const CallResult r = healthInsuranceClient().searchByGenericCode(searchText(m_checks->Edit30->text()).trimmed(),
                                                                     flagsOf(m_ui), answer);
    m_ui->Label35->setText(r.error);
    // The operator's earlier list goes in any case; a refusal leaves it empty.
    tellingErrors([&] { replaceProductList(operatorKey(), answer.products); });
    m_checks->RichEdit1->setPlainText(genericSearchListing(answer.products).join(u'\n'));
    showProductList();
}

void HealthChecksPart::QuickIrcClick()
{
    TQuickSearchIRCProduct answer;
    const CallResult r = healthInsuranceClient().quickSearchIrc(searchText(m_checks->Edit30->text()).trimmed(), 100,
                                                                flagsOf(m_ui), answer);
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

void HealthChecksPart::QuickGenericClick()
{
    TQuickSearchGenericProduct answer;
    const CallResult r = healthInsuranceClient().quickSearchGeneric(searchText(m_checks->Edit30->text()).trimmed(),
                                                                    25, flagsOf(m_ui), answer);
    m_ui->Label35->setText(r.error);
    m_products->setRowCount(0);
    if (r.ok)
        m_checks->RichEdit1->setPlainText(quickGenericListing(answer.products).join(u'\n'));
}

void HealthChecksPart::GenericOfIrcClick()
{
    TFetchGenericCodeByIRCCodeResult answer;
    const CallResult r = healthInsuranceClient().genericCodeOfIrc(foldDigits(m_checks->Edit31->text()).trimmed(),
                                                                  flagsOf(m_ui), answer);
    m_ui->Label35->setText(r.error);
    m_products->setRowCount(0);
    if (r.ok)
        m_checks->RichEdit1->setPlainText(answer.genericCode);
}

// --- unit codes ------------------------------------------------------------------------

void HealthChecksPart::showUnitCodes()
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

void HealthChecksPart::UnitCodesClick()
{
    if (m_lines->currentKey() == 0) {
        Messages::tell(noCurrentLineText(), Messages::Icon::Warning);
        return;
    }
    m_ui->Panel11->hide();
    showUnitCodes();
    m_ui->Panel13->show();
    m_checks->Edit44->setFocus(Qt::OtherFocusReason);
}

void HealthChecksPart::UnitCodeSaveClick()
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
        healthInsuranceClient().inquireUid(line->checkCode.trimmed(), *count, code, flagsOf(m_ui), answer);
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

void HealthChecksPart::UnitCodeDeleteClick()
{
    const QModelIndex current = m_checks->DBGrid4->currentIndex();
    if (!current.isValid())
        return;
    const qint64 key = m_unitCodes->item(current.row(), 0)->data(Qt::UserRole).toLongLong();
    if (tellingErrors([&] { deleteUnitCode(operatorKey(), key); }))
        showUnitCodes();
}

} // namespace tarvan::insurers
