// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/windows/drug_price_list_window.h"

#include "catalogue/item_search.h"
#include "catalogue/panel_texts.h"
#include "catalogue/windows/service_price_list_window.h"
#include "catalogue/windows/workbook_chooser.h"
#include "db/database.h"
#include "platform/settings.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_registry.h"
#include "ui_drug_price_list_window.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_leaving.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace tarvan;
using namespace tarvan::catalogue;
namespace {

QString notWholeFreeSale() { return QString::fromUtf16(u"مقدار «%1» عدد صحيح نيست؛ چيزي تغيير نکرد."); }

// Sheet columns shown, by position (F1 is 0) and caption.
struct SheetColumn {
    int index;
    const char16_t *caption;
};
constexpr SheetColumn kSheetColumns[] = {
    {0, u"تاريخ موثر"},
    {3, u"حضوردر"},
    {5, u"بيمارستاني"},
    {8, u"بيمه"},
    {9, u"قيمت"},
    {14, u"نام کالا"},
    {11, u"شکل کالا"},
    {25, u"کذپنج رقمي"},
};
constexpr int kSheetPriceColumn = 4; // F10 in the grid
constexpr int kSheetCodeColumn = 7;  // F26 in the grid

} // namespace

TForm91::TForm91(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm91>())
{
    m_ui->setupUi(this);
    // Esc leaves the window as its "بازگشت" does.
    ::tarvan::windows::leaveOnEscape(this, [this] { Button4Click(); });
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_provider = m_ui->Label1;
    m_provider->setText(Settings::value(QStringLiteral("prices/providerAddress")).toString());
    m_itemGrid = m_ui->DBGrid1;
    m_items = new SearchModel(this);
    connect(m_items, &SearchPageModel::readFailed, this, [](const QString &message) {
        Messages::tell(message, Messages::Icon::Error);
    });
    m_itemGrid->setModel(m_items);
    m_sheetGrid = m_ui->DBGrid2;
    m_sheetModel = new QStandardItemModel(this);
    QStringList headers;
    for (const SheetColumn &c : kSheetColumns)
        headers << QString::fromUtf16(c.caption);
    m_sheetModel->setHorizontalHeaderLabels(headers);
    m_sheetGrid->setModel(m_sheetModel);
    m_cod5 = m_ui->DBEdit2;
    m_sale1 = m_ui->DBEdit3;
    m_articl = m_ui->DBEdit6;
    m_sale = m_ui->DBEdit5;
    m_sheetCode = m_ui->DBEdit1;
    m_sheetPrice = m_ui->DBEdit4;
    m_itemSearch = m_ui->Edit1;
    m_sheetSearch = m_ui->Edit2;
    const QStringList spellings = nonInsuredSpellings();
    const QList<QLineEdit *> spellingBoxes{m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7, m_ui->Edit8};
    for (int i = 0; i < spellingBoxes.size(); ++i)
        spellingBoxes.at(i)->setText(spellings.value(i));
    m_freeSale = m_ui->Edit3;
    QPushButton *b1 = m_ui->Button1, *b2 = m_ui->Button2, *b3 = m_ui->Button3, *b4 = m_ui->Button4, *b5 = m_ui->Button5;

    connect(b1, &QPushButton::clicked, this, &TForm91::Button1Click);
    connect(b2, &QPushButton::clicked, this, &TForm91::Button2Click);
    connect(b3, &QPushButton::clicked, this, &TForm91::Button3Click);
    connect(b4, &QPushButton::clicked, this, &TForm91::Button4Click);
    connect(b5, &QPushButton::clicked, this, &TForm91::Button5Click);
    connect(m_itemSearch, &QLineEdit::textChanged, this, [this](const QString &text) { showItems(text); });
    connect(m_sheetSearch, &QLineEdit::textChanged, this, [this](const QString &text) { showSheetRows(text); });
    connect(m_itemGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TForm91::fillItemBoxes);
    connect(m_sheetGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TForm91::fillSheetBoxes);
    connect(m_articl, &QLineEdit::editingFinished, this, &TForm91::saveItemBoxes);
    connect(m_sale, &QLineEdit::editingFinished, this, &TForm91::saveItemBoxes);
}

TForm91::~TForm91() = default;

void TForm91::openFor(QWidget *caller)
{
    m_caller = caller;
    if (caller)
        caller->setEnabled(false);
    showMaximized();
    tarvan::windows::bringToFront(this);
}

qint64 TForm91::currentItem() const
{
    const int row = m_itemGrid->currentIndex().row();
    return m_items->value(row, QStringLiteral("COD1")).toLongLong();
}

bool TForm91::loadWorkbook(bool askAgain)
{
    if (m_path.isEmpty() || askAgain) {
        const QString path = chooseWorkbook(this, m_path.isEmpty() ? defaultPriceWorkbook() : m_path);
        if (path.isEmpty())
            return false;
        m_path = path;
    }
    m_sheet = readSheet(m_path, QStringLiteral("Sheet1$"));
    if (!m_sheet.ok()) {
        Messages::tell(m_sheet.error, Messages::Icon::Warning);
        return false;
    }
    return true;
}

void TForm91::showItems(const QString &cod5)
{
    QVariantList params;
    const QString sql = pricedItemsSql(cod5, &params);
    if (!tellingErrors([&] { m_items->show(Search{Search::Kind::Query, sql, params}); }))
        return;
    const char16_t *captions[] = {u"", u"كد دارو", u"نام دارو",
                                  u"شكل دارو", u"دوز دارو",
                                  u"قيمت (ريال)",
                                  u"شرط تعهد بيمه", u""};
    for (int c = 0; c < 8; ++c)
        m_items->setHeaderData(c, Qt::Horizontal, QString::fromUtf16(captions[c]));
    m_itemGrid->setColumnHidden(0, true);
    m_itemGrid->setColumnHidden(7, true);
    if (m_items->rowCount() > 0)
        m_itemGrid->setCurrentIndex(m_items->index(0, 1));
    fillItemBoxes();
}

void TForm91::showSheetRows(const QString &code)
{
    m_sheetModel->removeRows(0, m_sheetModel->rowCount());
    for (const QStringList &row : sheetRowsWithCode(m_sheet, code)) {
        QList<QStandardItem *> cells;
        for (const SheetColumn &c : kSheetColumns)
            cells << new QStandardItem(c.index < row.size() ? row.at(c.index) : QString());
        m_sheetModel->appendRow(cells);
    }
    if (m_sheetModel->rowCount() > 0)
        m_sheetGrid->setCurrentIndex(m_sheetModel->index(0, 0));
    fillSheetBoxes();
}

void TForm91::fillItemBoxes()
{
    const int row = m_itemGrid->currentIndex().row();
    const QSqlRecord r = row >= 0 && row < m_items->rowCount() ? m_items->record(row) : QSqlRecord();
    m_filling = true;
    m_cod5->setText(r.value(QStringLiteral("COD5")).toString());
    m_sale1->setText(r.value(QStringLiteral("SALE1")).toString());
    m_articl->setText(r.value(QStringLiteral("ARTICL")).toString());
    m_sale->setText(r.value(QStringLiteral("SALE")).toString());
    m_articl->setModified(false);
    m_sale->setModified(false);
    m_filling = false;
}

void TForm91::fillSheetBoxes()
{
    const int row = m_sheetGrid->currentIndex().row();
    const bool has = row >= 0 && row < m_sheetModel->rowCount();
    m_sheetCode->setText(has ? m_sheetModel->item(row, kSheetCodeColumn)->text() : QString());
    m_sheetPrice->setText(has ? m_sheetModel->item(row, kSheetPriceColumn)->text() : QString());
}

void TForm91::saveItemBoxes()
{
    if (m_filling || (!m_articl->isModified() && !m_sale->isModified()))
        return;
    const qint64 cod1 = currentItem();
    if (cod1 == 0)
        return;
    m_articl->setModified(false);
    m_sale->setModified(false);
    QString refusal;
    if (!tellingErrors([&] { refusal = savePricedItem(cod1, m_articl->text(), m_sale->text()); }))
        return;
    if (!refusal.isEmpty()) {
        Messages::tell(refusal, Messages::Icon::Warning);
        fillItemBoxes();
        return;
    }
    const int row = m_itemGrid->currentIndex().row();
    showItems(m_itemSearch->text());
    if (row >= 0 && row < m_items->rowCount())
        m_itemGrid->setCurrentIndex(m_items->index(row, 1));
}

void TForm91::Button1Click()
{
    if (!loadWorkbook(m_path.isEmpty()))
        return;
    LoadResult result;
    if (!tellingErrors([&] { result = transferSheetPrices(m_sheet); }))
        return;
    if (!result.ok()) {
        Messages::tell(result.error, Messages::Icon::Warning);
        return;
    }
    showItems(m_itemSearch->text());
    Messages::tell(paneltexts::pricesCopied().arg(result.rows));
}

void TForm91::Button2Click()
{
    const QString value = m_freeSale->text().trimmed();
    bool whole = !value.isEmpty();
    for (QChar c : value)
        whole = whole && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!whole) {
        Messages::tell(notWholeFreeSale().arg(m_freeSale->text()), Messages::Icon::Warning);
        return;
    }
    if (!Messages::ask(paneltexts::confirmFreeSale().arg(value)))
        return;
    if (!tellingErrors([&] { setFreeSaleOfCodedItems(value); }))
        return;
    showItems(m_itemSearch->text());
}

void TForm91::Button3Click()
{
    if (!loadWorkbook(true))
        return;
    m_sheetSearch->clear();
    m_itemSearch->clear();
    showSheetRows(QString());
    showItems(QString());
}

void TForm91::Button4Click()
{
    close();
}

void TForm91::Button5Click()
{
    Form124()->openList();
}

void TForm91::closeEvent(QCloseEvent *event)
{
    if (m_caller) {
        m_caller->setEnabled(true);
        // The window manager does not always hand the keyboard back to the caller.
        m_caller->raise();
        m_caller->activateWindow();
    }
    QWidget::closeEvent(event);
}

TForm91 *Form91()
{
    return tarvan::windows::single<TForm91>();
}
