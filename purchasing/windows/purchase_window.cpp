// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/purchase_window.h"

#include "ui_purchase_window.h"
#include "ui_purchase_command_panel.h"
#include "ui_purchase_lookup_strip.h"
#include "ui_purchase_row_strip.h"
#include "ui_purchase_search_panel.h"
#include "ui_document_header_panel.h"

#include "catalogue/item_search.h"
#include "db/database.h"
#include "purchasing/windows/print_chart_part.h"
#include "shell/messages.h"
#include "shell/windows/window_registry.h"
#include "shell/windows/box_text.h"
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
    layOutAmountBoxes(8, 9);
    const auto *lookup = m_ui->Panel1->ui();
    const auto *strip = m_ui->Panel3->ui();
    tarvan::windows::fitWholeDate(strip->MaskEdit1); // the expiry date composed from its lists
    for (QLineEdit *price : {strip->MaskEdit4, lookup->DBEdit24, lookup->DBEdit23, lookup->DBEdit19})
        tarvan::windows::setLongestText(price, QString(9, QLatin1Char('9')));
    install();
    m_prints = new PrintChartPart(this);
    connect(m_ui->Panel2->ui()->Button42, &QPushButton::clicked, this, &TForm5::Button42Click);

    m_goods = new tarvan::purchasing::DocumentHeadersModel(this);
    searchPanel()->DBGrid4->setModel(m_goods);
    searchPanel()->DBGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
    searchPanel()->DBGrid4->setSelectionMode(QAbstractItemView::SingleSelection);
    searchPanel()->DBGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(searchPanel()->DBGrid4->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TForm5::goodsRowChanged);
    connect(searchPanel()->Button36, &QPushButton::clicked, this, &TForm5::Button36Click);
    connect(searchPanel()->Button37, &QPushButton::clicked, this, &TForm5::Button37Click);
    connect(searchPanel()->Button43, &QPushButton::clicked, this, &TForm5::Button43Click);
    connect(searchPanel()->Edit60, &QLineEdit::textChanged, this, [this] { listGoods(false); });
    connect(searchPanel()->Edit61, &QLineEdit::textChanged, this, [this] {
        if (!searchPanel()->Edit61->text().isEmpty())
            listGoods(true);
    });
}

Ui::PurchaseSearchPanel *TForm5::searchPanel() const
{
    return m_ui->Panel8->ui();
}

void TForm5::Button36Click()
{
    searchPanel()->Panel14->show();
    searchPanel()->MaskEdit14->setFocus(Qt::OtherFocusReason);
}

void TForm5::Button37Click()
{
    searchPanel()->Panel14->hide();
}

void TForm5::listGoods(bool byCode)
{
    m_goodsQuery = {byCode, searchPanel()->Edit60->text(), searchPanel()->Edit61->text(),
                    searchPanel()->MaskEdit14->displayText(), searchPanel()->MaskEdit11->displayText()};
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
        searchPanel()->DBGrid4->setColumnHidden(i, true);
    for (const auto &[column, caption] : captions)
        if (const int i = record.indexOf(column); i >= 0) {
            searchPanel()->DBGrid4->setColumnHidden(i, false);
            m_goods->setHeaderData(i, Qt::Horizontal, caption);
        }
    if (m_goods->rowCount() > 0)
        searchPanel()->DBGrid4->setCurrentIndex(
            m_goods->index(0, std::max(0, record.indexOf(QStringLiteral("NAME1")))));
    goodsRowChanged();
}

void TForm5::goodsRowChanged()
{
    const int row = searchPanel()->DBGrid4->currentIndex().row();
    const bool any = row >= 0 && row < m_goods->rowCount();
    const QSqlRecord r = any ? m_goods->record(row) : QSqlRecord();
    const QString numfa = any ? r.value(QStringLiteral("NUMFA")).toString() : QString();
    searchPanel()->DBEdit20->setText(numfa);
    searchPanel()->DBEdit37->setText(
        any && !r.value(QStringLiteral("NUMEFR")).isNull() ? r.value(QStringLiteral("NUMEFR")).toString() : QString());
    QString remarks;
    if (!numfa.isEmpty()) {
        try {
            remarks = tarvan::purchasing::invoiceRemarks(numfa.toLongLong());
        } catch (const std::exception &) {
            remarks.clear();
        }
    }
    searchPanel()->DBMemo2->setPlainText(remarks);
}

// The quantity of the listed rows, by the condition the list was built with.
void TForm5::Button43Click()
{
    if (searchPanel()->DBEdit37->text().isEmpty() || m_goods->rowCount() == 0)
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
    searchPanel()->DBEdit35->setText(sum ? sum->toDisplayString() : QString());
    searchPanel()->DBGrid4->setCurrentIndex(
        m_goods->index(m_goods->rowCount() - 1, std::max(0, searchPanel()->DBGrid4->currentIndex().column())));
}

bool TForm5::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (tarvan::windows::isEnter(k)) {
            if (watched == searchPanel()->MaskEdit14) {
                searchPanel()->MaskEdit11->setFocus(Qt::OtherFocusReason);
                return true;
            }
            if (watched == searchPanel()->MaskEdit11) {
                searchPanel()->Edit60->setFocus(Qt::OtherFocusReason);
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
