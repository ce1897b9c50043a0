// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/purchase_window.h"

#include "ui_purchase_window.h"
#include "ui_purchase_lookup_strip.h"
#include "ui_purchase_row_strip.h"
#include "ui_document_header_panel.h"

#include "catalogue/item_search.h"
#include "db/database.h"
#include "purchasing/windows/document_controls.h"
#include "purchasing/windows/print_chart_part.h"
#include "shell/messages.h"
#include "shell/windows/window_registry.h"
#include "shell/windows/date_box.h"
#include "shell/windows/entry_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSqlRecord>
#include <QTableView>

using tarvan::purchasing::Family;

TForm5::TForm5(QWidget *parent)
    : DocumentWindow(Family::Purchase, parent), m_ui(std::make_unique<Ui::TForm5>())
{
    m_ui->setupUi(this);
    takePanels(m_ui.get());
    layOutSharedAmountBoxes(m_ui.get(), 8, 9);
    const auto *lookup = m_ui->Panel1->ui();
    const auto *strip = m_ui->Panel3->ui();
    tarvan::windows::fitWholeDate(strip->MaskEdit1); // the expiry date composed from its lists
    for (QLineEdit *price : {strip->MaskEdit4, lookup->DBEdit24, lookup->DBEdit23, lookup->DBEdit19})
        tarvan::windows::setLongestText(price, QString(9, QLatin1Char('9')));
    DocumentControls c = sharedDocumentControls(m_ui.get());
    c.lookup.Edit69 = lookup->Edit69;
    c.lookup.Edit70 = lookup->Edit70;
    c.lookup.nameSwitch = lookup->CheckBox3;
    c.lookup.persianSwitch = lookup->CheckBox4;
    c.search.sortButtons = headerSortButtons({m_ui->Button28, m_ui->Button29, m_ui->Button30, m_ui->Button31,
                                              m_ui->Button32, m_ui->Button33, m_ui->Button34},
                                             QStringLiteral("TARIK1"));
    c.row.salePrice = strip->MaskEdit4;
    c.row.expiryDate = strip->MaskEdit1;
    c.row.expiryYear = strip->ComboBox2;
    c.row.expiryMonth = strip->ComboBox3;
    c.row.expiryDay = strip->ComboBox4;
    c.row.gregorianYear = strip->ComboBox5;
    c.row.gregorianMonth = strip->ComboBox6;
    c.row.gregorianDay = strip->ComboBox7;
    c.row.Button35 = strip->Button35;
    c.lookup.Edit65 = lookup->Edit65;
    c.lookup.Edit67 = lookup->Edit67;
    c.lookup.DBEdit24 = lookup->DBEdit24;
    c.lookup.DBEdit23 = lookup->DBEdit23;
    c.lookup.DBEdit19 = lookup->DBEdit19;
    c.lookup.expiryOption = lookup->CheckBox1;
    c.lookup.lastPriceOption = lookup->CheckBox2;
    c.lookup.fromSaleOption = lookup->CheckBox5;
    c.buttons.Button19 = m_ui->Button19;
    install(c);
    PrintChartControls prints = sharedPrintChartControls(m_ui.get());
    prints.entryPrint = m_ui->Button24;
    prints.entryLanguage = m_ui->Button23;
    prints.reviewPrint = m_ui->Button1;
    prints.reviewLanguage = m_ui->Button18;
    prints.listReport = m_ui->Button4;
    prints.secondList = m_ui->Button39;
    prints.import = m_ui->Button45;
    prints.DBGrid6 = m_ui->DBGrid6;
    m_prints = new PrintChartPart(this, prints);
    connect(m_ui->Panel2->ui()->Button42, &QPushButton::clicked, this, &TForm5::Button42Click);

    m_goods = new tarvan::purchasing::DocumentHeadersModel(this);
    m_ui->DBGrid4->setModel(m_goods);
    m_ui->DBGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ui->DBGrid4->setSelectionMode(QAbstractItemView::SingleSelection);
    m_ui->DBGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_ui->DBGrid4->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TForm5::goodsRowChanged);
    connect(m_ui->Button36, &QPushButton::clicked, this, &TForm5::Button36Click);
    connect(m_ui->Button37, &QPushButton::clicked, this, &TForm5::Button37Click);
    connect(m_ui->Button43, &QPushButton::clicked, this, &TForm5::Button43Click);
    connect(m_ui->Edit60, &QLineEdit::textChanged, this, [this] { listGoods(false); });
    connect(m_ui->Edit61, &QLineEdit::textChanged, this, [this] {
        if (!m_ui->Edit61->text().isEmpty())
            listGoods(true);
    });
}

void TForm5::Button36Click()
{
    m_ui->Panel14->show();
    m_ui->MaskEdit14->setFocus(Qt::OtherFocusReason);
}

void TForm5::Button37Click()
{
    m_ui->Panel14->hide();
}

void TForm5::listGoods(bool byCode)
{
    m_goodsQuery = {byCode, m_ui->Edit60->text(), m_ui->Edit61->text(), m_ui->MaskEdit14->displayText(),
                    m_ui->MaskEdit11->displayText()};
    try {
        m_goods->show(tarvan::purchasing::goodsRows(m_goodsQuery));
    } catch (const std::exception &e) {
        m_goods->clear();
        const auto *dbError = dynamic_cast<const tarvan::db::DbError *>(&e);
        tarvan::Messages::tell(dbError ? dbError->persianMessage() : QString::fromUtf8(e.what()),
                               tarvan::Messages::Icon::Error);
    }
    const QSqlRecord record = m_goods->record();
    const QList<std::pair<QString, QString>> captions{
        {QStringLiteral("NAME1"), QStringLiteral("نام تجاري کالا")}, {QStringLiteral("FORM"), QStringLiteral("شکل کالا")},
        {QStringLiteral("DOZ"), QStringLiteral("دوزکالا")},         {QStringLiteral("NAMBER"), QStringLiteral("تعداد")},
        {QStringLiteral("BUYUNI"), QStringLiteral("بهاء واحد")},    {QStringLiteral("BUYTOT"), QStringLiteral("بهاءکل")},
        {QStringLiteral("SALEUNI"), QStringLiteral("فروش واحد")},   {QStringLiteral("TARIKH"), QStringLiteral("تاريخ")},
        {QStringLiteral("NUMFA"), QStringLiteral("شماره فاکتور")},  {QStringLiteral("NUMEFR"), QStringLiteral("فروشنده")},
        {QStringLiteral("SAAT"), QStringLiteral("ساعت")},
    };
    for (int i = 0; i < record.count(); ++i)
        m_ui->DBGrid4->setColumnHidden(i, true);
    for (const auto &[column, caption] : captions)
        if (const int i = record.indexOf(column); i >= 0) {
            m_ui->DBGrid4->setColumnHidden(i, false);
            m_goods->setHeaderData(i, Qt::Horizontal, caption);
        }
    if (m_goods->rowCount() > 0)
        m_ui->DBGrid4->setCurrentIndex(m_goods->index(0, std::max(0, record.indexOf(QStringLiteral("NAME1")))));
    goodsRowChanged();
}

void TForm5::goodsRowChanged()
{
    const int row = m_ui->DBGrid4->currentIndex().row();
    const bool any = row >= 0 && row < m_goods->rowCount();
    const QSqlRecord r = any ? m_goods->record(row) : QSqlRecord();
    const QString numfa = any ? r.value(QStringLiteral("NUMFA")).toString() : QString();
    m_ui->DBEdit20->setText(numfa);
    m_ui->DBEdit37->setText(any && !r.value(QStringLiteral("NUMEFR")).isNull() ? r.value(QStringLiteral("NUMEFR")).toString()
                                                                                : QString());
    QString remarks;
    if (!numfa.isEmpty()) {
        try {
            remarks = tarvan::purchasing::invoiceRemarks(numfa.toLongLong());
        } catch (const std::exception &) {
            remarks.clear();
        }
    }
    m_ui->DBMemo2->setPlainText(remarks);
}

// The quantity of the listed rows, by the condition the list was built with.
void TForm5::Button43Click()
{
    if (m_ui->DBEdit37->text().isEmpty() || m_goods->rowCount() == 0)
        return;
    std::optional<tarvan::Quantity> sum;
    try {
        sum = tarvan::purchasing::goodsQuantity(m_goodsQuery);
    } catch (const std::exception &e) {
        const auto *dbError = dynamic_cast<const tarvan::db::DbError *>(&e);
        tarvan::Messages::tell(dbError ? dbError->persianMessage() : QString::fromUtf8(e.what()),
                               tarvan::Messages::Icon::Error);
        return;
    }
    m_ui->DBEdit35->setText(sum ? sum->toDisplayString() : QString());
    m_ui->DBGrid4->setCurrentIndex(m_goods->index(m_goods->rowCount() - 1, std::max(0, m_ui->DBGrid4->currentIndex().column())));
}

bool TForm5::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (tarvan::windows::isEnter(k)) {
            if (watched == m_ui->MaskEdit14) {
                m_ui->MaskEdit11->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (watched == m_ui->MaskEdit11) {
                m_ui->Edit60->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    }
    return DocumentWindow::eventFilter(watched, event);
}

TForm5::~TForm5() = default;

void TForm5::Button42Click()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->showMinimized();
}

TForm5 *Form5()
{
    return tarvan::windows::single<TForm5>();
}
