// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/health_insurance_product_tools.h"

#include "db/text_fold.h"
#include "insurers/health_insurance_checks.h"
#include "insurers/health_insurance_client.h"
#include "insurers/health_insurance_products.h"
#include "insurers/windows/health_insurance_checks_part.h"
#include "insurers/windows/health_insurance_flags.h"
#include "insurers/windows/health_insurance_lines.h"
#include "insurers/windows/health_insurance_window.h"
#include "insurers/windows/page_style.h"
#include "shell/messages.h"
#include "shell/windows/entry_keys.h"
#include "ui_health_insurance_checks.h"
#include "ui_health_insurance_tools.h"
#include "ui_health_insurance_window.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QStandardItemModel>

using namespace tarvan::health_insurance;

namespace tarvan::insurers {

namespace {

const QString ChosenCodeCaption = QStringLiteral(u"کد ژنريک");

QStandardItemModel *titledModel(const QStringList &titles, QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    model->setColumnCount(int(titles.size()));
    model->setHorizontalHeaderLabels(titles);
    return model;
}

void appendRow(QStandardItemModel *model, const QStringList &cells)
{
    QList<QStandardItem *> items;
    for (const QString &text : cells)
        items << new QStandardItem(text);
    model->appendRow(items);
}

} // namespace

HealthProductTools::HealthProductTools(TForm131 *window, Ui::HealthInsuranceTools *tools, HealthLinesPart *lines)
    : QObject(window), m_window(window), m_tools(tools), m_lines(lines),
      m_brands(titledModel({QStringLiteral(u"نام دارو "), QStringLiteral(u"شکل"), QStringLiteral(u"بيمه"),
                            QStringLiteral(u"قيمت "), QStringLiteral(u"شماره بين المللي")},
                           this)),
      m_pharmacy(titledModel({QStringLiteral(u"کد ژنريک"), QStringLiteral(u"نام دارو"), QStringLiteral(u"قيمت بيمه پايه"), QStringLiteral(u"قيمت آزاد")}, this))
{
    Ui::TForm131 *ui = m_window->ui();
    Ui::HealthInsuranceChecks *checks = m_window->checksUi();
    ui->Panel21Layout->addWidget(m_tools->BrandContents);
    ui->Panel11Layout->addWidget(m_tools->SearchToolsContents);
    // One low row, so that the panel keeps inside a small screen.
    for (QWidget *w : {static_cast<QWidget *>(m_tools->Button72), static_cast<QWidget *>(m_tools->Button74),
                       static_cast<QWidget *>(m_tools->ComboBox5), static_cast<QWidget *>(m_tools->Edit65)})
        w->setMaximumHeight(26);
    ui->Panel16Layout->addWidget(m_tools->AncillaryContents);
    // The line panel's tools join its buttons; the log, the prints and the rural-plan check
    // share the totals' row.
    int at = ui->Panel9Buttons->indexOf(ui->ButtonsSpacer);
    for (QPushButton *b : {m_tools->Button104, m_tools->Button60, m_tools->Button73})
        ui->Panel9Buttons->insertWidget(at++, b);
    at = 0;
    for (QPushButton *b : {m_tools->Button92, m_tools->Button96, m_tools->Button97})
        ui->Panel12Layout->insertWidget(at++, b);
    ui->Panel12Layout->addWidget(m_tools->Button91);
    // The copy of a chosen code's list stands beside the result text.
    QGridLayout *search = checks->SearchLayout;
    search->removeWidget(checks->RichEdit1);
    search->addWidget(checks->RichEdit1, 4, 0, 1, 2);
    search->addWidget(m_tools->Memo6, 4, 2, 1, 2);
    m_tools->DBGrid6->setModel(m_brands);
    m_tools->DBGrid7->setModel(m_pharmacy);

    connect(m_tools->Button104, &QPushButton::clicked, this, &HealthProductTools::Button104Click);
    connect(m_tools->Button105, &QPushButton::clicked, ui->Panel21, &QWidget::hide);
    connect(m_tools->DBGrid6, &QAbstractItemView::doubleClicked, this, &HealthProductTools::takeBrand);
    m_tools->DBGrid6->installEventFilter(this);
    connect(m_tools->Button72, &QPushButton::clicked, this, &HealthProductTools::Button72Click);
    connect(m_tools->Button74, &QPushButton::clicked, this, &HealthProductTools::Button74Click);
    connect(m_tools->Button83, &QPushButton::clicked, this, &HealthProductTools::Button83Click);
    checks->RichEdit1->installEventFilter(this);
    checks->DBGrid2->installEventFilter(this);

    connect(m_tools->Button60, &QPushButton::clicked, this, [this] {
        m_window->ui()->Panel16->show();
        m_tools->Edit53->setFocus(Qt::OtherFocusReason);
    });
    connect(m_tools->Button61, &QPushButton::clicked, ui->Panel16, &QWidget::hide);
    connect(m_tools->Button63, &QPushButton::clicked, this, [this] { preset(DistilledWaterCode); });
    connect(m_tools->Button70, &QPushButton::clicked, this, [this] { preset(SerumSetCode); });
    connect(m_tools->Edit53, &QLineEdit::returnPressed, this,
            [this] { m_tools->Edit55->setFocus(Qt::OtherFocusReason); });
    connect(m_tools->Edit55, &QLineEdit::returnPressed, this, &HealthProductTools::Button62Click);
    connect(m_tools->Button62, &QPushButton::clicked, this, &HealthProductTools::Button62Click);
    connect(ui->DBGrid1, &QAbstractItemView::clicked, this, &HealthProductTools::rememberClickedLine);
}

QString HealthProductTools::operatorKey() const
{
    return m_window->operatorKey();
}

bool HealthProductTools::eventFilter(QObject *watched, QEvent *event)
{
    if (!windows::isEnterPress(event))
        return false;
    if (watched == m_tools->DBGrid6) {
        takeBrand();
        return true;
    }
    if (watched == m_window->checksUi()->RichEdit1) {
        RichEdit1Enter();
        return true;
    }
    if (watched == m_window->checksUi()->DBGrid2) {
        DBGrid2Enter();
        return true;
    }
    return false;
}

bool HealthProductTools::closeOpenPanel()
{
    for (QWidget *panel : {m_window->ui()->Panel21, m_window->ui()->Panel16}) {
        if (!panel->isHidden()) {
            panel->hide();
            return true;
        }
    }
    return false;
}

// --- brand choice --------------------------------------------------------------------------

void HealthProductTools::Button104Click()
{
    const qint64 key = m_lines->currentKey();
    if (key == 0) {
        Messages::tell(noCurrentLineText(), Messages::Icon::Warning);
        return;
    }
    std::optional<CheckLine> line;
    if (!tellingErrors([&] { line = readCheckLine(operatorKey(), key); }) || !line)
        return;
    m_window->ui()->Panel21->show();
    m_window->checksUi()->Edit30->setText(line->genericCode);
    m_window->checks()->SearchGenericClick();
    m_brandRows.clear();
    tellingErrors([&] { m_brandRows = readProductList(operatorKey()); });
    m_brands->setRowCount(0);
    for (const ProductRow &p : std::as_const(m_brandRows))
        appendRow(m_brands, {p.fullName, p.shape, p.covered, p.price, p.nationalNumber});
    QList<PharmacyItem> items;
    tellingErrors([&] { items = pharmacyItemsOf(line->genericCode); });
    m_pharmacy->setRowCount(0);
    for (const PharmacyItem &item : std::as_const(items))
        appendRow(m_pharmacy, {item.genericCode, item.name, item.insurancePrice.toString(), item.freePrice.toString()});
    const int start = brandStartRow(m_brandRows, line->irc);
    if (start >= 0)
        m_tools->DBGrid6->setCurrentIndex(m_brands->index(start, 0));
    m_tools->DBGrid6->setFocus(Qt::OtherFocusReason);
}

void HealthProductTools::takeBrand()
{
    const int row = m_tools->DBGrid6->currentIndex().row();
    const qint64 key = m_lines->currentKey();
    if (row < 0 || row >= m_brandRows.size() || key == 0)
        return;
    const QString op = operatorKey();
    QString refusal;
    if (!tellingErrors([&] { refusal = writeChosenProduct(op, key, m_brandRows.at(row)); }))
        return;
    if (!refusal.isEmpty()) {
        Messages::tell(refusal, Messages::Icon::Error);
        return;
    }
    m_lines->reload();
    m_lines->selectKey(key);
    std::optional<CheckLine> line;
    if (!tellingErrors([&] { line = readCheckLine(op, key); }) || !line)
        return;
    const bool nothingToDeliver = readsZero(line->toDeliver);
    // The re-check of the line, with the totals after it.
    m_window->checks()->DBGrid1Enter();
    if (!nothingToDeliver)
        m_window->ui()->Panel21->hide();
}

// --- search panel --------------------------------------------------------------------------

void HealthProductTools::closeProductList()
{
    if (auto *model = qobject_cast<QStandardItemModel *>(m_window->checksUi()->DBGrid2->model()))
        model->setRowCount(0);
}

void HealthProductTools::Button72Click()
{
    Ui::TForm131 *ui = m_window->ui();
    m_window->checksUi()->RichEdit1->clear();
    ui->Label35->clear();
    TFetchIrcCofamilyByGenericResult answer;
    const CallResult r = healthInsuranceClient().cofamily(searchText(m_window->checksUi()->Edit30->text()).trimmed(),
                                                          flagsOf(ui), answer);
    closeProductList();
    if (!r.ok) {
        ui->Label35->setText(r.error);
        return;
    }
    m_window->checksUi()->RichEdit1->setPlainText(cofamilyLog(answer.products, 68).join(u'\n'));
}

void HealthProductTools::Button74Click()
{
    Ui::TForm131 *ui = m_window->ui();
    TQuickSearchCombinationResult answer;
    const CallResult r = healthInsuranceClient().quickSearchCombination(
        searchText(m_window->checksUi()->Edit30->text()).trimmed(), m_tools->ComboBox5->currentText(), 25,
        flagsOf(ui), answer);
    ui->Label35->setText(r.error);
    closeProductList();
    m_window->checksUi()->RichEdit1->setPlainText(combinationListing(answer.products).join(u'\n'));
}

void HealthProductTools::RichEdit1Enter()
{
    Ui::TForm131 *ui = m_window->ui();
    const QString code = foldDigits(m_window->checksUi()->RichEdit1->textCursor().selectedText()).trimmed();
    if (code.isEmpty())
        return;
    m_tools->Label78->setText(code);
    m_window->checksUi()->Edit31->setText(code);
    TSearchIrcProductByGenericCodeResult answer;
    const CallResult r = healthInsuranceClient().searchByGenericCode(code, flagsOf(ui), answer);
    ui->Label35->setText(r.error);
    // The operator's earlier list goes in any case; a refusal leaves it empty.
    tellingErrors([&] { replaceProductList(operatorKey(), answer.products); });
    m_tools->Memo6->setPlainText(genericSearchListing(answer.products, 31).join(u'\n'));
    m_window->checks()->showProductList();
    m_window->checksUi()->DBGrid2->setFocus(Qt::OtherFocusReason);
}

void HealthProductTools::DBGrid2Enter()
{
    m_tools->Edit65->clear();
    m_tools->Edit65->setFocus(Qt::OtherFocusReason);
}

bool HealthProductTools::F8Key()
{
    if (m_window->ui()->Panel11->isHidden())
        return false;
    Button83Click();
    return true;
}

void HealthProductTools::Button83Click()
{
    const QString typed = m_tools->Edit65->text();
    if (typed.isEmpty())
        return;
    const std::optional<Quantity> count = typedCount(typed);
    if (!count) {
        Messages::tell(notCountText(), Messages::Icon::Error);
        return;
    }
    const QString op = operatorKey();
    const int row = m_window->checksUi()->DBGrid2->currentIndex().row();
    QList<ProductRow> products;
    if (row < 0 || !tellingErrors([&] { products = readProductList(op); }) || row >= products.size())
        return;
    // The code chosen out of the result text, else the one searched by.
    QString genericCode = m_tools->Label78->text();
    if (genericCode == ChosenCodeCaption)
        genericCode = searchText(m_window->checksUi()->Edit30->text()).trimmed();
    QString refusal;
    if (!tellingErrors([&] { transferProduct(op, products.at(row), genericCode, *count, &refusal); }))
        return;
    if (!refusal.isEmpty()) {
        Messages::tell(refusal, Messages::Icon::Error);
        return;
    }
    m_lines->reload();
    m_window->checksUi()->Edit30->clear();
    m_window->checksUi()->SearchBackButton->click();
}

// --- ancillary items -----------------------------------------------------------------------

void HealthProductTools::preset(const char *code)
{
    m_tools->Edit53->setText(QString::fromLatin1(code));
    m_tools->Edit55->setFocus(Qt::OtherFocusReason);
}

void HealthProductTools::rememberClickedLine()
{
    std::optional<CheckLine> line;
    if (!tellingErrors([&] { line = readCheckLine(operatorKey(), m_lines->currentKey()); }) || !line)
        return;
    m_clickedInstruction = line->instruction;
    m_clickedPerPeriod = line->perPeriod;
}

void HealthProductTools::Button62Click()
{
    Ui::TForm131 *ui = m_window->ui();
    const QString typedCountText = m_tools->Edit55->text();
    const std::optional<Quantity> count = typedCount(typedCountText);
    if (!count) {
        Messages::tell(notCountText(), Messages::Icon::Error);
        return;
    }
    const QString code = foldDigits(m_tools->Edit53->text()).trimmed();
    TSearchIrcProductByGenericCodeResult answer;
    const CallResult r = healthInsuranceClient().searchByGenericCode(code, flagsOf(ui), answer);
    ui->Label35->setText(r.error);
    const AncillaryProduct product = ancillaryProduct(code, answer.products);
    m_tools->Edit56->setText(product.name);
    m_tools->Edit57->setText(product.shape);
    ui->Edit64->setText(product.irc);
    const AncillaryLine line{code, product, *count, m_clickedInstruction, m_clickedPerPeriod};
    qint64 key = 0;
    if (!tellingErrors([&] { key = insertAncillaryLine(operatorKey(), line); }))
        return;
    m_lines->reload();
    m_lines->selectKey(key);
    m_window->checks()->Button65Click();
}

} // namespace tarvan::insurers
