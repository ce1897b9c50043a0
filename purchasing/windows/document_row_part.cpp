// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_row_part.h"
#include "purchasing/windows/document_footer_part.h"
#include "purchasing/windows/document_lookup_part.h"
#include "purchasing/windows/document_window.h"
#include "ui_document_header_panel.h"
#include "ui_barcode_panel.h"
#include "ui_document_footer_panel.h"
#include "purchasing/windows/document_window_look.h"

#include "db/text_fold.h"
#include "db/typed_number.h"
#include "platform/common_texts.h"
#include "purchasing/row_amounts.h"
#include "purchasing/row_entry.h"
#include "shell/messages.h"
#include "shell/persian_calendar.h"
#include "shell/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>

using namespace tarvan;
using namespace tarvan::purchasing;
using namespace document_look;

DocumentRowPart::DocumentRowPart(DocumentWindow *window)
    : QObject(window), m_window(window), m_c(window->m_panels), m_headerBoxes(window->headerBoxes())
{
    // The rest of the strip only the purchase window has.
    if (m_window->family() != Family::Purchase)
        return;
    m_c.lookup->MaskEdit12()->setFocusPolicy(Qt::ClickFocus);
    setMarkupDerived(false);
    // The expiry is chosen from the lists: typed text empties a list.
    for (QComboBox *list : {m_c.row->expiryYear(), m_c.row->expiryMonth(), m_c.row->expiryDay(),
                            m_c.row->gregorianYear(), m_c.row->gregorianMonth(), m_c.row->gregorianDay()}) {
        list->setCurrentIndex(-1);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->setCompleter(nullptr); // no completion of a typed text into a choice
        connect(list->lineEdit(), &QLineEdit::textEdited, list, [list] {
            list->setCurrentIndex(-1);
            list->clearEditText();
        });
    }
    // A Gregorian choice replaces what the Persian list held.
    const std::pair<QComboBox *, QComboBox *> pairs[] = {{m_c.row->gregorianYear(), m_c.row->expiryYear()},
                                                         {m_c.row->gregorianMonth(), m_c.row->expiryMonth()},
                                                         {m_c.row->gregorianDay(), m_c.row->expiryDay()}};
    for (const auto &[gregorian, persian] : pairs)
        connect(gregorian, &QComboBox::currentTextChanged, persian, [persian = persian] {
            persian->setCurrentIndex(-1);
        });
    connect(m_c.row->Button35(), &QPushButton::clicked, this, [this] {
        for (QComboBox *list : {m_c.row->gregorianYear(), m_c.row->gregorianMonth(), m_c.row->gregorianDay()})
            list->show();
        m_window->focusTo(m_c.row->gregorianYear());
    });
    // Taking the last purchase price and computing it from the sale price exclude each
    // other.
    connect(m_c.lookup->lastPriceOption(), &QCheckBox::clicked, this, [this] {
        m_c.lookup->fromSaleOption()->setChecked(false);
        m_c.lookup->Edit67()->hide();
        m_window->focusTo(m_c.lookup->Edit7());
    });
    connect(m_c.lookup->fromSaleOption(), &QCheckBox::clicked, this, [this](bool on) {
        m_c.lookup->lastPriceOption()->setChecked(false);
        m_c.lookup->Edit67()->setVisible(on);
    });
    connect(m_c.lookup->expiryOption(), &QCheckBox::clicked, this, [this] { m_window->focusTo(m_c.lookup->Edit7()); });
}

bool DocumentRowPart::isRowBox(QWidget *w) const
{
    if (!w)
        return false;
    for (QWidget *b : std::initializer_list<QWidget *>{
             m_c.row->MaskEdit2(), m_c.row->MaskEdit3(), m_c.row->Edit19(), m_c.row->salePrice(), m_c.lookup->Edit65(),
             m_c.row->expiryYear(), m_c.row->expiryMonth(), m_c.row->expiryDay(), m_c.row->gregorianYear(),
             m_c.row->gregorianMonth(), m_c.row->gregorianDay()})
        if (b && b == w)
            return true;
    return m_window->family() == Family::Purchase && w == m_c.lookup->MaskEdit12();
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

void DocumentRowPart::rowTotalFromBoxes()
{
    const auto quantity = quantityIn(m_c.row->MaskEdit2());
    const auto unit = rialsIn(m_c.row->MaskEdit3());
    if (!quantity || !unit)
        return;
    const auto total = rowTotal(*quantity, *unit);
    m_c.row->Edit19()->setText(total ? total->toString() : QString());
}

// The sale price follows the markup: empty without a markup or a unit price.
void DocumentRowPart::salePriceFromMarkup()
{
    if (!m_c.row->salePrice())
        return;
    const auto unit = rialsIn(m_c.row->MaskEdit3());
    const QString markup = m_c.lookup->MaskEdit12()->text().trimmed();
    if (!unit || markup.isEmpty()) {
        m_c.row->salePrice()->clear();
        return;
    }
    const auto sale = saleFromMarkup(*unit, markup);
    m_c.row->salePrice()->setText(sale ? sale->toString() : QString());
}

bool DocumentRowPart::markupDerived() const
{
    return m_c.lookup->MaskEdit12()->palette().color(QPalette::Text) == ComputedPercentColour;
}

void DocumentRowPart::setMarkupDerived(bool derived)
{
    QPalette p = m_c.lookup->MaskEdit12()->palette();
    p.setColor(QPalette::Text, derived ? ComputedPercentColour : Maroon);
    m_c.lookup->MaskEdit12()->setPalette(p);
}

QWidget *DocumentRowPart::rowLeft(QWidget *box)
{
    const bool purchase = m_window->family() == Family::Purchase;
    if (box == m_c.row->MaskEdit2()) {
        if (!m_c.row->MaskEdit3()->text().isEmpty())
            rowTotalFromBoxes();
        if (purchase) {
            salePriceFromMarkup();
            if (m_c.lookup->fromSaleOption()->isChecked())
                m_c.row->MaskEdit3()->setText(unitFromSalePrice(m_window->m_lookup->itemValue("SALE"),
                                                                m_window->m_lookup->itemValue("SALE1"),
                                                                m_c.lookup->Edit67()->text())
                                                  .toString());
        }
    } else if (box == m_c.row->MaskEdit3()) {
        const auto unit = rialsIn(m_c.row->MaskEdit3());
        // The purchase takes a price of 0 (a bonus); a return is never free.
        if (unit && (purchase ? unit->isNegative() : *unit < Rials(1)))
            m_c.row->MaskEdit3()->clear();
        if (!m_c.row->MaskEdit2()->text().isEmpty())
            rowTotalFromBoxes();
        if (purchase) {
            salePriceFromMarkup();
            if (m_c.row->MaskEdit3()->text().isEmpty())
                return m_c.row->Edit19();
        }
    } else if (box == m_c.row->Edit19()) {
        const auto quantity = quantityIn(m_c.row->MaskEdit2());
        const auto total = rialsIn(m_c.row->Edit19());
        if (quantity && total) {
            const auto unit = unitFromTotal(*total, *quantity);
            m_c.row->MaskEdit3()->setText(unit ? unit->toString() : QString());
        }
        if (purchase && !m_c.lookup->MaskEdit12()->text().trimmed().isEmpty()
            && !m_c.row->MaskEdit3()->text().isEmpty())
            salePriceFromMarkup();
    } else if (purchase && box == m_c.row->salePrice()) {
        const auto sale = rialsIn(m_c.row->salePrice());
        const bool anyAmount = !m_c.row->MaskEdit2()->text().isEmpty() || !m_c.row->MaskEdit3()->text().isEmpty()
            || !m_c.row->Edit19()->text().isEmpty();
        if (m_c.row->salePrice()->text().trimmed().isEmpty() || !anyAmount)
            return nullptr;
        const Rials unit = rialsIn(m_c.row->MaskEdit3()).value_or(Rials());
        if (!sale || sale->isNegative() || *sale <= unit) {
            m_c.row->salePrice()->clear();
            return nullptr;
        }
        // A typed markup is never overwritten by a typed sale price.
        if ((m_c.lookup->MaskEdit12()->text().trimmed().isEmpty() && !m_c.row->MaskEdit3()->text().isEmpty())
            || markupDerived()) {
            if (const auto markup = markupFromSale(*sale, unit)) {
                m_c.lookup->MaskEdit12()->setText(*markup);
                setMarkupDerived(true);
            }
        }
    } else if (purchase && box == m_c.lookup->MaskEdit12()) {
        if (m_c.lookup->MaskEdit12()->text().trimmed().isEmpty())
            setMarkupDerived(false);
        return m_c.row->MaskEdit2();
    } else if (purchase && box == m_c.lookup->Edit65()) {
        return m_c.row->MaskEdit2();
    } else if (purchase && box == m_c.row->expiryYear()) {
        return m_c.row->expiryYear()->currentText().isEmpty() ? static_cast<QWidget *>(m_c.row->ComboBox1())
                                                              : m_c.row->expiryMonth();
    } else if (purchase && box == m_c.row->expiryMonth()) {
        return m_c.row->expiryDay();
    } else if (purchase && box == m_c.row->expiryDay()) {
        const QString y = m_c.row->expiryYear()->currentText(), mo = m_c.row->expiryMonth()->currentText(),
                      d = m_c.row->expiryDay()->currentText();
        if (!y.isEmpty() && !mo.isEmpty() && !d.isEmpty()) {
            m_c.row->expiryDate()->setText(y + mo + d);
            return m_c.row->ComboBox1();
        }
    } else if (purchase && box == m_c.row->gregorianYear()) {
        return m_c.row->gregorianMonth();
    } else if (purchase && box == m_c.row->gregorianMonth()) {
        return m_c.row->gregorianDay();
    } else if (purchase && box == m_c.row->gregorianDay()) {
        gregorianLeft();
        return m_c.row->expiryYear()->currentText().isEmpty() ? m_c.row->expiryYear() : m_c.row->expiryDay();
    }
    return nullptr;
}

bool DocumentRowPart::rowEnter(QWidget *box)
{
    const bool purchase = m_window->family() == Family::Purchase;
    QWidget *next = nullptr;
    if (box == m_c.row->MaskEdit2()) {
        if (purchase && m_c.lookup->lastPriceOption()->isChecked() && !m_window->m_lookup->itemValue("SALE1").isEmpty()
            && !m_c.row->MaskEdit2()->text().trimmed().isEmpty()) {
            // The last purchase price as it stands; an empty one leaves the row incomplete.
            const QString buy = m_window->m_lookup->itemValue("BUY");
            m_c.row->MaskEdit3()->setText(parseTypedRials(buy) ? buy : QString());
            m_c.row->Edit19()->clear();
            rowLeft(m_c.row->MaskEdit2());
            m_window->focusTo(m_c.row->ComboBox1());
            return true;
        }
        rowLeft(box);
        if (purchase)
            next = m_c.row->MaskEdit3();
        else
            next = m_c.row->MaskEdit3()->text().isEmpty() ? static_cast<QWidget *>(m_c.row->Edit19())
                                                          : m_c.row->ComboBox1();
    } else if (box == m_c.row->MaskEdit3()) {
        QWidget *forced = rowLeft(box);
        if (purchase) {
            m_window->focusTo(forced ? forced : m_c.row->salePrice());
            priceRiseCheck();
            return true;
        }
        next
            = m_c.row->MaskEdit3()->text().isEmpty() ? static_cast<QWidget *>(m_c.row->Edit19()) : m_c.row->ComboBox1();
    } else if (box == m_c.row->Edit19()) {
        rowLeft(box);
        next = purchase ? m_c.row->salePrice() : static_cast<QWidget *>(m_c.row->ComboBox1());
    } else if (purchase && box == m_c.row->salePrice()) {
        rowLeft(box);
        next = m_c.lookup->expiryOption()->isChecked() ? static_cast<QWidget *>(m_c.row->expiryYear())
                                                       : m_c.row->ComboBox1();
    } else if (purchase
               && (box == m_c.lookup->MaskEdit12() || box == m_c.lookup->Edit65() || box == m_c.lookup->Edit67())) {
        rowLeft(box);
        next = m_c.row->MaskEdit2();
    } else if (purchase && (box == m_c.lookup->DBEdit24() || box == m_c.lookup->DBEdit23())) {
        itemPriceLeft(static_cast<QLineEdit *>(box));
        next = m_c.row->MaskEdit2();
    } else if (purchase && box == m_c.row->expiryDay()) {
        rowLeft(box);
        next = m_c.row->ComboBox1();
    } else if (purchase && box == m_c.row->gregorianDay()) {
        next = m_c.row->expiryDay();
        // Leaving the Gregorian day converts the date.
        gregorianLeft();
    } else if (purchase
               && (box == m_c.row->expiryYear() || box == m_c.row->expiryMonth() || box == m_c.row->gregorianYear()
                   || box == m_c.row->gregorianMonth())) {
        next = rowLeft(box);
    } else {
        return false;
    }
    m_window->focusTo(next);
    return true;
}

void DocumentRowPart::gregorianLeft()
{
    const QString y = m_c.row->gregorianYear()->currentText(), mo = m_c.row->gregorianMonth()->currentText(),
                  d = m_c.row->gregorianDay()->currentText();
    for (QComboBox *list : {m_c.row->gregorianYear(), m_c.row->gregorianMonth(), m_c.row->gregorianDay()})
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
    choose(m_c.row->expiryYear(), persian.mid(0, 4));
    choose(m_c.row->expiryMonth(), persian.mid(5, 2));
    choose(m_c.row->expiryDay(), persian.mid(8, 2));
}

// Informs only: the price typed is above the last purchase price.
void DocumentRowPart::priceRiseCheck()
{
    const auto unit = rialsIn(m_c.row->MaskEdit3());
    // A last purchase price of 0 is the column's value for an item never bought.
    const auto buy = parseTypedRials(m_window->m_lookup->itemValue("BUY"));
    if (!unit || !buy || buy->isZero() || *unit - *buy <= Rials())
        return;
    Messages::notice(QStringLiteral("TForm79"), QStringLiteral("قيمت كالا نسبت به آخرين خريد افزايش دارد."),
                     QStringLiteral("ادامه"),
                     {{QStringLiteral("آخرين خريد"), buy->toString(), QStringLiteral("-")},
                      {QStringLiteral("خريد حال"), unit->toString(), QStringLiteral("=")},
                      {QStringLiteral("افزايش قيمت"), (*unit - *buy).toString(), QString()}});
}

void DocumentRowPart::itemPriceEntered(QLineEdit *box)
{
    if (box->text().trimmed().isEmpty())
        box->setText(QStringLiteral("0"));
    m_enteredPrice = parseTypedRials(box->text()).value_or(Rials()).toString();
}

void DocumentRowPart::itemPriceLeft(QLineEdit *box)
{
    if (!m_window->m_lookup->hasCurrentItem())
        return;
    try {
        if (const auto refused = setItemPrice(m_window->m_lookup->currentItemCode(),
                                              box == m_c.lookup->DBEdit24() ? ItemPrice::Approved : ItemPrice::Second,
                                              m_enteredPrice, box->text())) {
            Messages::tell(*refused, Messages::Icon::Warning);
            return;
        }
    } catch (const std::exception &e) {
        m_window->tellError(e);
        return;
    }
    m_enteredPrice = parseTypedRials(box->text()).value_or(Rials()).toString();
    // The card shows the item as it is stored now.
    m_window->m_lookup->showItemsAgain();
}

QWidget *DocumentRowPart::afterRowFocus() const
{
    if (m_window->panels().referenceRows && !m_window->panels().referenceRows->isHidden())
        return m_window->referenceGrid();
    return m_window->m_lookup->firstSearchBox();
}

// The row strip emptied after a row, whether or not it was added; the location stays.
void DocumentRowPart::emptyTypedRow()
{
    for (QLineEdit *b :
         {m_window->panels().barcode->ui()->Edit55, m_c.lookup->Edit7(), m_c.lookup->Edit1(), m_c.lookup->Edit3(),
          m_c.lookup->Edit4(), m_c.lookup->Edit5(), m_c.lookup->Edit6(), m_c.lookup->Edit69(), m_c.lookup->Edit70(),
          m_c.row->Edit19(), m_c.row->expiryDate(), m_c.row->MaskEdit2(), m_c.row->MaskEdit3(), m_c.row->salePrice()})
        if (b)
            b->clear();
    if (m_window->family() == Family::Return)
        m_c.lookup->Edit2()->clear();
    for (QComboBox *list : {m_c.row->expiryYear(), m_c.row->expiryMonth(), m_c.row->expiryDay()})
        if (list)
            list->setCurrentIndex(-1);
}

RowInput DocumentRowPart::typedRow() const
{
    const bool purchase = m_window->family() == Family::Purchase;
    const qint64 code = m_window->m_lookup->currentItemCode();
    const int current = m_c.DBGrid1->currentIndex().row();
    const QSqlRecord item = m_window->m_lookup->hasCurrentItem() ? m_window->m_lookup->itemModel()->record(current) : QSqlRecord();
    const auto text = [&item](const char *column) { return item.value(QString::fromLatin1(column)).toString(); };
    RowInput row;
    row.operatorKey = Session::instance().operatorKey();
    row.code = m_window->m_lookup->hasCurrentItem() ? code : 0;
    row.name1 = text("NAME1");
    row.name3 = text("NAME3");
    row.form = text("FORM");
    row.doz = text("DOZ");
    row.form1 = text("FORM1");
    row.doz1 = text("DOZ1");
    row.group = text("GROHKA");
    row.quantity = m_c.row->MaskEdit2()->text().trimmed();
    row.unitPrice = m_c.row->MaskEdit3()->text().trimmed();
    row.total = m_c.row->Edit19()->text().trimmed();
    if (purchase) {
        row.salePrice = m_c.row->salePrice()->text().trimmed();
        row.expiry = m_c.row->expiryDate()->text().trimmed();
    }
    row.location = m_c.row->ComboBox1()->currentText();
    // A saved document being edited shows its own header boxes.
    const bool saved = !m_headerBoxes->Edit26->isHidden();
    row.supplier = saved ? m_headerBoxes->Edit27->text() : m_headerBoxes->Edit9->text();
    row.referenceNumber = saved ? m_headerBoxes->Edit26->text() : m_headerBoxes->Edit10->text();
    return row;
}

void DocumentRowPart::addRow()
{
    const bool purchase = m_window->family() == Family::Purchase;
    m_window->m_lookup->setGridExpanded(false);
    const qint64 code = m_window->m_lookup->currentItemCode();
    const RowInput row = typedRow();
    bool duplicate = false;
    try {
        const AddedRow added = addWorkingRow(m_window->family(), row);
        if (added.outcome == AddOutcome::Incomplete) {
            // Say which box holds the row back; the typed row stays for the person to complete.
            Messages::tell(rowIncompleteReason(row), Messages::Icon::Warning);
            return;
        }
        if (added.outcome == AddOutcome::Duplicate) {
            duplicate = true;
            Messages::notice(purchase ? QStringLiteral("TForm9") : QStringLiteral("TForm14"),
                             tarvan::common_texts::ItemAlreadyListed, QStringLiteral("ادامه"));
        } else if (added.outcome == AddOutcome::Added) {
            m_c.row->Edit20()->setText(QString::number(added.radef));
            m_window->reloadWorkingRows();
            m_window->footerBoxes()->percentBox->clear();
            m_window->panels().footer->setEnabled(true);
            m_window->m_footer->RecalcInvoiceTotals();
            if (m_window->m_rows->rowCount() > 0)
                m_c.DBGrid2->setCurrentIndex(m_window->m_rows->index(m_window->m_rows->rowCount() - 1, 0));
            // A saved document being edited is saved by its own button.
            QWidget *saveEdit = m_c.commands->Button12();
            m_c.commands->Button6()->show(); // rows can be deleted now
            if (saveEdit && !saveEdit->isHidden())
                saveEdit->setEnabled(true);
            else
                m_c.commands->Button3()->show();
        }
    } catch (const std::exception &e) {
        m_window->tellError(e);
    }
    // The typed row is gone whether or not it was added; the location stays.
    emptyTypedRow();
    if (duplicate) {
        for (QLineEdit *b :
             {m_c.lookup->Edit2(), m_c.row->DBEdit1(), m_c.row->DBEdit2(), m_c.row->DBEdit3(), m_c.row->DBEdit4()})
            b->clear();
        m_window->m_lookup->closeItems();
        if (purchase)
            setMarkupDerived(false);
        try {
            m_window->reloadWorkingRows();
        } catch (const std::exception &e) {
            m_window->tellError(e);
        }
        if (m_window->m_rows->rowCount() > 0)
            m_c.DBGrid2->setCurrentIndex(m_window->m_rows->index(m_window->m_rows->rowCount() - 1, 0));
        m_window->focusTo(afterRowFocus());
        return;
    }
    if (purchase && markupDerived()) {
        m_c.lookup->MaskEdit12()->clear();
        setMarkupDerived(false);
    }

    // The bonus: a second row of the same item at the price 0, without expiry.
    const QString bonus = purchase ? m_c.lookup->Edit65()->text().trimmed() : QString();
    if (!bonus.isEmpty() && code != 0) {
        m_window->focusTo(afterRowFocus());
        m_c.lookup->Edit65()->clear();
        m_c.lookup->Edit1()->setText(QString::number(code));
        m_c.row->MaskEdit2()->setText(bonus);
        m_c.row->MaskEdit3()->setText(QStringLiteral("0"));
        rowLeft(m_c.row->MaskEdit2());
        addRow();
        return;
    }
    // The item list is closed before the search box takes the focus: entering the name box
    // with an item still listed would drop the list over the rows just added.
    if (purchase)
        m_c.lookup->Edit2()->clear();
    m_window->m_lookup->closeItems();
    m_window->focusTo(afterRowFocus());
}
