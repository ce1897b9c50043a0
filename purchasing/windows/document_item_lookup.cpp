// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_window.h"
#include "purchasing/windows/document_window_look.h"
#include "purchasing/windows/edit_delete_part.h"

#include "catalogue/windows/catalogue_window.h"
#include "db/typed_number.h"
#include "platform/keyboard_layout.h"
#include "purchasing/document_header.h"
#include "purchasing/function_keys.h"
#include "purchasing/reference_invoice.h"
#include "purchasing/registration.h"
#include "purchasing/saved_documents.h"
#include "purchasing/row_amounts.h"
#include "purchasing/row_entry.h"
#include "db/schema.h"
#include "db/text_fold.h"
#include "purchasing/suppliers.h"
#include "shell/messages.h"
#include "shell/persian_calendar.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/text_width_delegate.h"
#include "shell/windows/window_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTime>

using namespace tarvan;
using namespace tarvan::purchasing;
using namespace document_look;

// ----- item lookup

LookupBoxes DocumentWindow::boxes() const
{
    return {m_c.Edit1->text(), m_c.Edit2->text(), m_c.Edit3->text(), m_c.Edit4->text(),
            m_c.Edit5->text(), m_c.Edit6->text(), m_c.Edit7->text(), m_c.Edit21->text()};
}

void DocumentWindow::boxChanged(QLineEdit *box)
{
    const bool purchase = m_family == Family::Purchase;
    Search search;
    if (box == m_c.Edit1)
        search = boxSearch(boxes(), CodeBox::Cod1, false);
    else if (box == m_c.Edit3 || box == m_c.Edit4 || box == m_c.Edit5)
        search = boxSearch(boxes(), CodeBox::None, purchase);
    else if (box == m_c.Edit6)
        search = boxSearch(boxes(), CodeBox::None, false);
    else if (box == m_c.Edit7)
        search = boxSearch(boxes(), CodeBox::Cod2, false);
    else if (box == m_c.Edit21 && purchase)
        search = boxSearch(boxes(), CodeBox::None, false);
    else if (box == m_c.Edit69)
        search = priceSearch(PriceColumn::Sale1, box->text(), m_c.Edit21->text());
    else if (box == m_c.Edit70)
        search = priceSearch(PriceColumn::Sale, box->text(), m_c.Edit21->text());
    else
        return;
    showItems(search);
}

void DocumentWindow::showItems(const Search &search, int keepRow)
{
    m_lastSearch = search;
    try {
        m_items->show(search);
    } catch (const std::exception &e) {
        m_items->clear();
        tellError(e);
    }
    titleGrid();
    if (m_items->rowCount() > 0)
        m_c.DBGrid1->setCurrentIndex(m_items->index(std::min(keepRow, m_items->rowCount() - 1), 0));
    currentItemChanged();
}

void DocumentWindow::closeItems()
{
    m_lastSearch = Search::noRows();
    m_items->clear();
    currentItemChanged();
}

void DocumentWindow::titleGrid()
{
    QStringList columns{QStringLiteral("COD2"), QStringLiteral("NAME1"), QStringLiteral("FORM"), QStringLiteral("DOZ")};
    if (m_family == Family::Purchase)
        columns << QStringLiteral("SALE1") << QStringLiteral("SALE");
    columns << QStringLiteral("NAME2") << QStringLiteral("NAME3") << QStringLiteral("COD1");
    const QSqlRecord record = m_items->record();
    QHeaderView *header = m_c.DBGrid1->horizontalHeader();
    for (int i = 0; i < record.count(); ++i)
        m_c.DBGrid1->setColumnHidden(i, !columns.contains(record.fieldName(i), Qt::CaseInsensitive));
    for (int position = 0; position < columns.size(); ++position) {
        const int logical = record.indexOf(columns.at(position));
        if (logical >= 0)
            header->moveSection(header->visualIndex(logical), position);
    }
}

bool DocumentWindow::hasCurrentItem() const
{
    return !m_c.DBEdit2->text().isEmpty();
}

qint64 DocumentWindow::currentItemCode() const
{
    return m_c.DBEdit1->text().toLongLong();
}

void DocumentWindow::currentItemChanged()
{
    const int row = m_c.DBGrid1->currentIndex().row();
    const bool any = row >= 0 && row < m_items->rowCount();
    const QSqlRecord r = any ? m_items->record(row) : QSqlRecord();
    const auto value = [&](const char *column) {
        return any ? r.value(QString::fromLatin1(column)).toString() : QString();
    };
    m_c.DBEdit1->setText(value("COD1"));
    m_c.DBEdit2->setText(value("NAME1"));
    m_c.DBEdit3->setText(value("FORM"));
    m_c.DBEdit4->setText(value("DOZ"));
    m_c.DBEdit26->setText(value("COD5"));
    m_c.producer->setText(value("PRODUC"));
    if (m_family == Family::Return && !m_loadingReference) {
        // Without a reference every item shown brings its last purchase price; with one, an
        // item found by the search leaves the price to be typed.
        m_c.MaskEdit3->setText(m_withReference ? QString() : value("BUY"));
    }
    if (m_c.DBEdit24) {
        m_c.DBEdit24->setText(value("SALE1"));
        m_c.DBEdit23->setText(value("SALE"));
        m_c.DBEdit19->setText(value("BUY"));
    }
    if (m_family == Family::Purchase) {
        QPalette p = m_c.DBEdit26->palette();
        p.setColor(QPalette::Base, nonInsured(value("ARTICL")) ? QColor(Qt::red) : InsuredColour);
        m_c.DBEdit26->setPalette(p);
    }
}


void DocumentWindow::setGridExpanded(bool expanded)
{
    m_expanded = expanded;
    if (!m_c.Panel8->isHidden())
        return;
    // Expanded, the list lies over the row entry and the rows.
    if (expanded) {
        m_c.DBGrid1->setMinimumHeight(0);
        m_c.DBGrid1->setMaximumHeight(QWIDGETSIZE_MAX);
        m_c.Panel3->hide();
        m_c.DBGrid2->hide();
    } else {
        m_c.DBGrid1->setFixedHeight(collapsedGridHeight());
        m_c.Panel3->show();
        m_c.DBGrid2->show();
    }
}

void DocumentWindow::IdleTmTimer()
{
    m_idle.stop();
    const TypeAheadResult r = [&] {
        try {
            return typeAheadSearch(boxes());
        } catch (const std::exception &e) {
            tellError(e);
            return TypeAheadResult{Search::noRows(), false, false};
        }
    }();
    if (!r.found) {
        m_lastSearch = Search::noRows();
        m_items->clear();
        currentItemChanged();
        return;
    }
    showItems(r.search);
    if (r.barcode)
        return;
    const bool expand = m_family == Family::Purchase ? hasCurrentItem() && !m_c.Edit2->text().isEmpty()
                                                     : hasCurrentItem();
    setGridExpanded(expand);
}

void DocumentWindow::Edit55KeyPress()
{
    BarcodeBoxResult r;
    try {
        r = barcodeBoxSearch(m_c.Edit55->text(), m_c.Edit21->text());
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    if (r.text != m_c.Edit55->text())
        m_c.Edit55->setText(r.text);
    if (!r.searched)
        return;
    if (!r.found) {
        closeItems();
        return;
    }
    showItems(r.search);
    pick();
}

void DocumentWindow::Button5Click()
{
    m_c.Panel13->show();
    focusTo(m_c.Edit55);
}

void DocumentWindow::Button17Click()
{
    m_c.Panel13->hide();
    focusTo(firstSearchBox());
}

QWidget *DocumentWindow::firstSearchBox() const
{
    if (!m_c.Panel13->isHidden())
        return m_c.Edit55;
    if (m_c.nameSwitch->isChecked())
        return m_c.Edit2;
    if (m_c.persianSwitch->isChecked())
        return m_c.Edit6;
    return m_c.Edit7;
}

void DocumentWindow::pick()
{
    setGridExpanded(false);
    focusTo(m_c.MaskEdit2);
}

void DocumentWindow::moveItem(int delta)
{
    if (!hasCurrentItem())
        return;
    const int row = m_c.DBGrid1->currentIndex().row() + delta;
    if (row >= 0 && row < m_items->rowCount())
        m_c.DBGrid1->setCurrentIndex(m_items->index(row, m_c.DBGrid1->currentIndex().column()));
}

void DocumentWindow::clearComputedPercentage()
{
    if (m_family != Family::Purchase)
        return;
    QPalette p = m_c.MaskEdit12->palette();
    if (p.color(QPalette::Text) != ComputedPercentColour)
        return;
    m_c.MaskEdit12->clear();
    p.setColor(QPalette::Text, Maroon);
    m_c.MaskEdit12->setPalette(p);
}

// ----- row strip

QString DocumentWindow::itemValue(const char *column) const
{
    const int row = m_c.DBGrid1->currentIndex().row();
    if (row < 0 || row >= m_items->rowCount())
        return {};
    const QVariant v = m_items->record(row).value(QString::fromLatin1(column));
    return v.isNull() ? QString() : v.toString().trimmed();
}

namespace {

std::optional<Quantity> quantityIn(const QLineEdit *box)
{
    const QString t = foldDigits(box->text().trimmed());
    return t.isEmpty() ? std::nullopt : Quantity::parse(t);
}

std::optional<Rials> rialsIn(const QLineEdit *box)
{
    return parseTypedRials(box->text());
}

} // namespace

void DocumentWindow::rowTotalFromBoxes()
{
    const auto quantity = quantityIn(m_c.MaskEdit2);
    const auto unit = rialsIn(m_c.MaskEdit3);
    if (!quantity || !unit)
        return;
    const auto total = rowTotal(*quantity, *unit);
    m_c.Edit19->setText(total ? total->toString() : QString());
}

// The sale price follows the markup: empty without a markup or a unit price.
void DocumentWindow::salePriceFromMarkup()
{
    if (!m_c.salePrice)
        return;
    const auto unit = rialsIn(m_c.MaskEdit3);
    const QString markup = m_c.MaskEdit12->text().trimmed();
    if (!unit || markup.isEmpty()) {
        m_c.salePrice->clear();
        return;
    }
    const auto sale = saleFromMarkup(*unit, markup);
    m_c.salePrice->setText(sale ? sale->toString() : QString());
}

bool DocumentWindow::markupDerived() const
{
    return m_c.MaskEdit12->palette().color(QPalette::Text) == ComputedPercentColour;
}

void DocumentWindow::setMarkupDerived(bool derived)
{
    QPalette p = m_c.MaskEdit12->palette();
    p.setColor(QPalette::Text, derived ? ComputedPercentColour : Maroon);
    m_c.MaskEdit12->setPalette(p);
}

QWidget *DocumentWindow::rowLeft(QWidget *box)
{
    const bool purchase = m_family == Family::Purchase;
    if (box == m_c.MaskEdit2) {
        if (!m_c.MaskEdit3->text().isEmpty())
            rowTotalFromBoxes();
        if (purchase) {
            salePriceFromMarkup();
            if (m_c.fromSaleOption->isChecked())
                m_c.MaskEdit3->setText(
                    unitFromSalePrice(itemValue("SALE"), itemValue("SALE1"), m_c.Edit67->text()).toString());
        }
    } else if (box == m_c.MaskEdit3) {
        const auto unit = rialsIn(m_c.MaskEdit3);
        // The purchase takes a price of 0 (a bonus); a return is never free.
        if (unit && (purchase ? unit->isNegative() : *unit < Rials(1)))
            m_c.MaskEdit3->clear();
        if (!m_c.MaskEdit2->text().isEmpty())
            rowTotalFromBoxes();
        if (purchase) {
            salePriceFromMarkup();
            if (m_c.MaskEdit3->text().isEmpty())
                return m_c.Edit19;
        }
    } else if (box == m_c.Edit19) {
        const auto quantity = quantityIn(m_c.MaskEdit2);
        const auto total = rialsIn(m_c.Edit19);
        if (quantity && total) {
            const auto unit = unitFromTotal(*total, *quantity);
            m_c.MaskEdit3->setText(unit ? unit->toString() : QString());
        }
        if (purchase && !m_c.MaskEdit12->text().trimmed().isEmpty() && !m_c.MaskEdit3->text().isEmpty())
            salePriceFromMarkup();
    } else if (purchase && box == m_c.salePrice) {
        const auto sale = rialsIn(m_c.salePrice);
        const bool anyAmount =
            !m_c.MaskEdit2->text().isEmpty() || !m_c.MaskEdit3->text().isEmpty() || !m_c.Edit19->text().isEmpty();
        if (m_c.salePrice->text().trimmed().isEmpty() || !anyAmount)
            return nullptr;
        const Rials unit = rialsIn(m_c.MaskEdit3).value_or(Rials());
        if (!sale || sale->isNegative() || *sale <= unit) {
            m_c.salePrice->clear();
            return nullptr;
        }
        // A typed markup is never overwritten by a typed sale price.
        if ((m_c.MaskEdit12->text().trimmed().isEmpty() && !m_c.MaskEdit3->text().isEmpty()) || markupDerived()) {
            if (const auto markup = markupFromSale(*sale, unit)) {
                m_c.MaskEdit12->setText(*markup);
                setMarkupDerived(true);
            }
        }
    } else if (purchase && box == m_c.MaskEdit12) {
        if (m_c.MaskEdit12->text().trimmed().isEmpty())
            setMarkupDerived(false);
        return m_c.MaskEdit2;
    } else if (purchase && box == m_c.Edit65) {
        return m_c.MaskEdit2;
    } else if (purchase && box == m_c.expiryYear) {
        return m_c.expiryYear->currentText().isEmpty() ? static_cast<QWidget *>(m_c.ComboBox1) : m_c.expiryMonth;
    } else if (purchase && box == m_c.expiryMonth) {
        return m_c.expiryDay;
    } else if (purchase && box == m_c.expiryDay) {
        const QString y = m_c.expiryYear->currentText(), mo = m_c.expiryMonth->currentText(),
                      d = m_c.expiryDay->currentText();
        if (!y.isEmpty() && !mo.isEmpty() && !d.isEmpty()) {
            m_c.expiryDate->setText(y + mo + d);
            return m_c.ComboBox1;
        }
    } else if (purchase && box == m_c.gregorianYear) {
        return m_c.gregorianMonth;
    } else if (purchase && box == m_c.gregorianMonth) {
        return m_c.gregorianDay;
    } else if (purchase && box == m_c.gregorianDay) {
        gregorianLeft();
        return m_c.expiryYear->currentText().isEmpty() ? m_c.expiryYear : m_c.expiryDay;
    }
    return nullptr;
}

bool DocumentWindow::rowEnter(QWidget *box)
{
    const bool purchase = m_family == Family::Purchase;
    QWidget *next = nullptr;
    if (box == m_c.MaskEdit2) {
        if (purchase && m_c.lastPriceOption->isChecked() && !itemValue("SALE1").isEmpty()
            && !m_c.MaskEdit2->text().trimmed().isEmpty()) {
            // The last purchase price as it stands; an empty one leaves the row incomplete.
            const QString buy = itemValue("BUY");
            m_c.MaskEdit3->setText(parseTypedRials(buy) ? buy : QString());
            m_c.Edit19->clear();
            rowLeft(m_c.MaskEdit2);
            focusTo(m_c.ComboBox1);
            return true;
        }
        rowLeft(box);
        if (purchase)
            next = m_c.MaskEdit3;
        else
            next = m_c.MaskEdit3->text().isEmpty() ? static_cast<QWidget *>(m_c.Edit19) : m_c.ComboBox1;
    } else if (box == m_c.MaskEdit3) {
        QWidget *forced = rowLeft(box);
        if (purchase) {
            focusTo(forced ? forced : m_c.salePrice);
            priceRiseCheck();
            return true;
        }
        next = m_c.MaskEdit3->text().isEmpty() ? static_cast<QWidget *>(m_c.Edit19) : m_c.ComboBox1;
    } else if (box == m_c.Edit19) {
        rowLeft(box);
        next = purchase ? m_c.salePrice : static_cast<QWidget *>(m_c.ComboBox1);
    } else if (purchase && box == m_c.salePrice) {
        rowLeft(box);
        next = m_c.expiryOption->isChecked() ? static_cast<QWidget *>(m_c.expiryYear) : m_c.ComboBox1;
    } else if (purchase && (box == m_c.MaskEdit12 || box == m_c.Edit65 || box == m_c.Edit67)) {
        rowLeft(box);
        next = m_c.MaskEdit2;
    } else if (purchase && (box == m_c.DBEdit24 || box == m_c.DBEdit23)) {
        itemPriceLeft(static_cast<QLineEdit *>(box));
        next = m_c.MaskEdit2;
    } else if (purchase && box == m_c.expiryDay) {
        rowLeft(box);
        next = m_c.ComboBox1;
    } else if (purchase && box == m_c.gregorianDay) {
        next = m_c.expiryDay;
        // Leaving the Gregorian day converts the date.
        gregorianLeft();
    } else if (purchase && (box == m_c.expiryYear || box == m_c.expiryMonth || box == m_c.gregorianYear
                            || box == m_c.gregorianMonth)) {
        next = rowLeft(box);
    } else {
        return false;
    }
    focusTo(next);
    return true;
}

void DocumentWindow::gregorianLeft()
{
    const QString y = m_c.gregorianYear->currentText(), mo = m_c.gregorianMonth->currentText(),
                  d = m_c.gregorianDay->currentText();
    for (QComboBox *list : {m_c.gregorianYear, m_c.gregorianMonth, m_c.gregorianDay})
        list->hide();
    if (y.isEmpty() || mo.isEmpty() || d.isEmpty())
        return;
    const QString persian = GregorianToPersianDate(y.toInt(), mo.toInt(), d.toInt());
    if (persian.size() != 10)
        return;
    const auto choose = [](QComboBox *list, const QString &text) {
        const int i = list->findText(text);
        if (i >= 0)
            list->setCurrentIndex(i);
        else
            list->setEditText(text);
    };
    choose(m_c.expiryYear, persian.mid(0, 4));
    choose(m_c.expiryMonth, persian.mid(5, 2));
    choose(m_c.expiryDay, persian.mid(8, 2));
}

// Informs only: the price typed is above the last purchase price.
void DocumentWindow::priceRiseCheck()
{
    const auto unit = rialsIn(m_c.MaskEdit3);
    // A last purchase price of 0 is the column's value for an item never bought.
    const auto buy = parseTypedRials(itemValue("BUY"));
    if (!unit || !buy || buy->isZero() || *unit - *buy <= Rials())
        return;
    Messages::notice(QStringLiteral("TForm79"), QStringLiteral("قيمت كالا نسبت به آخرين خريد افزايش دارد."),
                     QStringLiteral("ادامه"),
                     {{QStringLiteral("آخرين خريد"), buy->toString(), QStringLiteral("-")},
                      {QStringLiteral("خريد حال"), unit->toString(), QStringLiteral("=")},
                      {QStringLiteral("افزايش قيمت"), (*unit - *buy).toString(), QString()}});
}

void DocumentWindow::itemPriceEntered(QLineEdit *box)
{
    if (box->text().trimmed().isEmpty())
        box->setText(QStringLiteral("0"));
    m_enteredPrice = parseTypedRials(box->text()).value_or(Rials()).toString();
}

void DocumentWindow::itemPriceLeft(QLineEdit *box)
{
    if (!hasCurrentItem())
        return;
    try {
        if (const auto refused = setItemPrice(currentItemCode(),
                                              box == m_c.DBEdit24 ? ItemPrice::Approved : ItemPrice::Second,
                                              m_enteredPrice, box->text())) {
            Messages::tell(*refused, Messages::Icon::Warning);
            return;
        }
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    m_enteredPrice = parseTypedRials(box->text()).value_or(Rials()).toString();
    // The card shows the item as it is stored now.
    showItems(m_lastSearch, m_c.DBGrid1->currentIndex().row());
}

QWidget *DocumentWindow::afterRowFocus() const
{
    if (m_c.Panel14 && !m_c.Panel14->isHidden())
        return m_c.DBGrid4;
    return firstSearchBox();
}

// The row strip emptied after a row, whether or not it was added; the location stays.
void DocumentWindow::emptyTypedRow()
{
    for (QLineEdit *b : {m_c.Edit55, m_c.Edit7, m_c.Edit1, m_c.Edit3, m_c.Edit4, m_c.Edit5, m_c.Edit6, m_c.Edit69,
                         m_c.Edit70, m_c.Edit19, m_c.expiryDate, m_c.MaskEdit2, m_c.MaskEdit3, m_c.salePrice})
        if (b)
            b->clear();
    if (m_family == Family::Return)
        m_c.Edit2->clear();
    for (QComboBox *list : {m_c.expiryYear, m_c.expiryMonth, m_c.expiryDay})
        if (list)
            list->setCurrentIndex(-1);
}
