// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_lookup_part.h"
#include "purchasing/windows/document_window.h"
#include "ui_barcode_panel.h"
#include "purchasing/windows/document_window_look.h"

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

DocumentLookupPart::DocumentLookupPart(DocumentWindow *window)
    : QObject(window), m_window(window), m_c(window->m_panels), m_barcode(window->panels().barcode->ui()),
      m_family(window->m_family)
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(185);
    connect(&m_idle, &QTimer::timeout, this, &DocumentLookupPart::IdleTmTimer);
    m_items = new ItemLookupModel(this);
    m_c.DBGrid1->setModel(m_items);
    m_c.DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_c.DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_c.DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_c.DBGrid1->horizontalHeader()->hide();
    m_c.DBGrid1->verticalHeader()->hide();
    m_c.DBGrid1->setToolTip(QStringLiteral("ENTER=انتخاب تعداد"));
    connect(m_c.DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DocumentLookupPart::currentItemChanged);
    connect(m_c.DBGrid1, &QTableView::doubleClicked, this, [this] { pick(); });
    setGridExpanded(false);

    // Searches as the boxes change.
    for (QLineEdit *box :
         {m_c.lookup->Edit1(), m_c.lookup->Edit3(), m_c.lookup->Edit4(), m_c.lookup->Edit5(), m_c.lookup->Edit6(),
          m_c.lookup->Edit7(), m_c.lookup->Edit21(), m_c.lookup->Edit69(), m_c.lookup->Edit70()})
        if (box)
            connect(box, &QLineEdit::textChanged, this, [this, box] { boxChanged(box); });
    connect(m_c.lookup->Edit2(), &QLineEdit::textChanged, this, [this] {
        m_idle.stop();
        m_idle.start();
    });
    connect(m_c.lookup->Button5(), &QPushButton::clicked, this, &DocumentLookupPart::Button5Click);
    connect(m_barcode->Button17, &QPushButton::clicked, this, &DocumentLookupPart::Button17Click);
    connect(m_c.lookup->nameSwitch(), &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_c.lookup->persianSwitch()->setChecked(false);
    });
    connect(m_c.lookup->persianSwitch(), &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            m_c.lookup->nameSwitch()->setChecked(false);
    });
}

LookupBoxes DocumentLookupPart::boxes() const
{
    return {m_c.lookup->Edit1()->text(), m_c.lookup->Edit2()->text(), m_c.lookup->Edit3()->text(),
            m_c.lookup->Edit4()->text(), m_c.lookup->Edit5()->text(), m_c.lookup->Edit6()->text(),
            m_c.lookup->Edit7()->text(), m_c.lookup->Edit21()->text()};
}

void DocumentLookupPart::boxChanged(QLineEdit *box)
{
    const bool purchase = m_family == Family::Purchase;
    Search search;
    if (box == m_c.lookup->Edit1())
        search = boxSearch(boxes(), CodeBox::Cod1, false);
    else if (box == m_c.lookup->Edit3() || box == m_c.lookup->Edit4() || box == m_c.lookup->Edit5())
        search = boxSearch(boxes(), CodeBox::None, purchase);
    else if (box == m_c.lookup->Edit6())
        search = boxSearch(boxes(), CodeBox::None, false);
    else if (box == m_c.lookup->Edit7())
        search = boxSearch(boxes(), CodeBox::Cod2, false);
    else if (box == m_c.lookup->Edit21() && purchase)
        search = boxSearch(boxes(), CodeBox::None, false);
    else if (box == m_c.lookup->Edit69())
        search = priceSearch(PriceColumn::Sale1, box->text(), m_c.lookup->Edit21()->text());
    else if (box == m_c.lookup->Edit70())
        search = priceSearch(PriceColumn::Sale, box->text(), m_c.lookup->Edit21()->text());
    else
        return;
    showItems(search);
}

void DocumentLookupPart::showItems(const Search &search, int keepRow)
{
    m_lastSearch = search;
    try {
        m_items->show(search);
    } catch (const std::exception &e) {
        m_items->clear();
        m_window->tellError(e);
    }
    titleGrid();
    if (m_items->rowCount() > 0)
        m_c.DBGrid1->setCurrentIndex(m_items->index(std::min(keepRow, m_items->rowCount() - 1), 0));
    currentItemChanged();
}

void DocumentLookupPart::showItemsAgain()
{
    showItems(m_lastSearch, m_c.DBGrid1->currentIndex().row());
}

void DocumentLookupPart::closeItems()
{
    m_lastSearch = Search::noRows();
    m_items->clear();
    currentItemChanged();
}

void DocumentLookupPart::titleGrid()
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

int DocumentLookupPart::collapsedGridHeight() const
{
    return m_family == Family::Purchase ? 92 : 63;
}

bool DocumentLookupPart::hasCurrentItem() const
{
    return !m_c.row->DBEdit2()->text().isEmpty();
}

qint64 DocumentLookupPart::currentItemCode() const
{
    return m_c.row->DBEdit1()->text().toLongLong();
}

void DocumentLookupPart::currentItemChanged()
{
    const int row = m_c.DBGrid1->currentIndex().row();
    const bool any = row >= 0 && row < m_items->rowCount();
    const QSqlRecord r = any ? m_items->record(row) : QSqlRecord();
    const auto value = [&](const char *column) {
        return any ? r.value(QString::fromLatin1(column)).toString() : QString();
    };
    m_c.row->DBEdit1()->setText(value("COD1"));
    m_c.row->DBEdit2()->setText(value("NAME1"));
    m_c.row->DBEdit3()->setText(value("FORM"));
    m_c.row->DBEdit4()->setText(value("DOZ"));
    m_c.lookup->DBEdit26()->setText(value("COD5"));
    m_barcode->DBEdit199->setText(value("PRODUC"));
    if (m_family == Family::Return && m_pricing && !m_pricing->loadingReference()) {
        // Without a reference every item shown brings its last purchase price; with one, an
        // item found by the search leaves the price to be typed.
        m_c.row->MaskEdit3()->setText(m_pricing->withReference() ? QString() : value("BUY"));
    }
    if (m_c.lookup->DBEdit24()) {
        m_c.lookup->DBEdit24()->setText(value("SALE1"));
        m_c.lookup->DBEdit23()->setText(value("SALE"));
        m_c.lookup->DBEdit19()->setText(value("BUY"));
    }
    if (m_family == Family::Purchase) {
        QPalette p = m_c.lookup->DBEdit26()->palette();
        p.setColor(QPalette::Base, nonInsured(value("ARTICL")) ? QColor(Qt::red) : InsuredColour);
        m_c.lookup->DBEdit26()->setPalette(p);
    }
}
void DocumentLookupPart::setGridExpanded(bool expanded)
{
    m_expanded = expanded;
    if (!m_c.search->Panel8()->isHidden())
        return;
    // Expanded, the list lies over the row entry and the rows.
    if (expanded) {
        m_c.DBGrid1->setMinimumHeight(0);
        m_c.DBGrid1->setMaximumHeight(QWIDGETSIZE_MAX);
        m_c.row->Panel3()->hide();
        m_c.DBGrid2->hide();
    } else {
        m_c.DBGrid1->setFixedHeight(collapsedGridHeight());
        m_c.row->Panel3()->show();
        m_c.DBGrid2->show();
    }
}

void DocumentLookupPart::IdleTmTimer()
{
    m_idle.stop();
    const TypeAheadResult r = [&] {
        try {
            return typeAheadSearch(boxes());
        } catch (const std::exception &e) {
            m_window->tellError(e);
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
    const bool expand
        = m_family == Family::Purchase ? hasCurrentItem() && !m_c.lookup->Edit2()->text().isEmpty() : hasCurrentItem();
    setGridExpanded(expand);
}

void DocumentLookupPart::Edit55KeyPress()
{
    BarcodeBoxResult r;
    try {
        r = barcodeBoxSearch(m_barcode->Edit55->text(), m_c.lookup->Edit21()->text());
    } catch (const std::exception &e) {
        m_window->tellError(e);
        return;
    }
    if (r.text != m_barcode->Edit55->text())
        m_barcode->Edit55->setText(r.text);
    if (!r.searched)
        return;
    if (!r.found) {
        closeItems();
        return;
    }
    showItems(r.search);
    pick();
}

void DocumentLookupPart::Button5Click()
{
    m_window->panels().barcode->show();
    m_window->focusTo(m_barcode->Edit55);
}

void DocumentLookupPart::Button17Click()
{
    m_window->panels().barcode->hide();
    m_window->focusTo(firstSearchBox());
}

QWidget *DocumentLookupPart::firstSearchBox() const
{
    if (!m_window->panels().barcode->isHidden())
        return m_barcode->Edit55;
    if (m_c.lookup->nameSwitch()->isChecked())
        return m_c.lookup->Edit2();
    if (m_c.lookup->persianSwitch()->isChecked())
        return m_c.lookup->Edit6();
    return m_c.lookup->Edit7();
}

void DocumentLookupPart::pick()
{
    setGridExpanded(false);
    m_window->focusTo(m_c.row->MaskEdit2());
}

void DocumentLookupPart::moveItem(int delta)
{
    if (!hasCurrentItem())
        return;
    const int row = m_c.DBGrid1->currentIndex().row() + delta;
    if (row >= 0 && row < m_items->rowCount())
        m_c.DBGrid1->setCurrentIndex(m_items->index(row, m_c.DBGrid1->currentIndex().column()));
}

void DocumentLookupPart::clearComputedPercentage()
{
    if (m_family != Family::Purchase)
        return;
    QPalette p = m_c.lookup->MaskEdit12()->palette();
    if (p.color(QPalette::Text) != ComputedPercentColour)
        return;
    m_c.lookup->MaskEdit12()->clear();
    p.setColor(QPalette::Text, Maroon);
    m_c.lookup->MaskEdit12()->setPalette(p);
}

QString DocumentLookupPart::itemValue(const char *column) const
{
    const int row = m_c.DBGrid1->currentIndex().row();
    if (row < 0 || row >= m_items->rowCount())
        return {};
    const QVariant v = m_items->record(row).value(QString::fromLatin1(column));
    return v.isNull() ? QString() : v.toString().trimmed();
}

void DocumentLookupPart::addProduct()
{
    TForm2 *catalogue = Form2();
    if (hasCurrentItem())
        catalogue->showItems(catalogueListFor(currentItemCode(), m_c.lookup->Edit21()->text()));
    catalogue->setCaller(QStringLiteral("2"), [this] { refreshAfterCatalogue(); });
    catalogue->show();
    tarvan::windows::bringToFront(catalogue);
}

void DocumentLookupPart::refreshAfterCatalogue()
{
    if (hasCurrentItem())
        showItemsAgain();
    m_window->show();
    tarvan::windows::bringToFront(m_window);
}
