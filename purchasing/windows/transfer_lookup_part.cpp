// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/transfer_lookup_part.h"
#include "purchasing/windows/transfer_window.h"
#include "purchasing/windows/transfer_window_look.h"

#include "ui_transfer_window.h"

#include "db/database.h"
#include "db/stock_locations.h"
#include "platform/keyboard_layout.h"
#include "purchasing/document_header.h"
#include "purchasing/transfer_keys.h"
#include "purchasing/transfer_edit.h"
#include "purchasing/transfer_print.h"
#include "purchasing/transfer_registration.h"
#include "purchasing/transfer_saved.h"
#include "purchasing/transfer_search.h"
#include "purchasing/windows/transfer_delete_window.h"
#include "purchasing/windows/transfer_duplicate_window.h"
#include "reporting/windows/main_report_window.h"
#include "shell/messages.h"
#include "shell/options.h"
#include "shell/session.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_fit.h"
#include "shell/windows/window_registry.h"
#include "shell/windows/date_box.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>

using namespace tarvan;
using namespace tarvan::purchasing;
using namespace transfer_look;

TransferLookupPart::TransferLookupPart(TForm15 *window) : QObject(window), m_window(window), m_ui(window->ui())
{
    m_idle.setSingleShot(true);
    m_idle.setInterval(185);
    connect(&m_idle, &QTimer::timeout, this, &TransferLookupPart::IdleTmTimer);
    m_items = new ItemLookupModel(this);
    QTableView *grid = m_ui->DBGrid1;
    grid->setModel(m_items);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TransferLookupPart::currentItemChanged);
    connect(grid, &QTableView::doubleClicked, this, [this] { pick(); });
    setGridHeight(82);

    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7,
                           m_ui->Edit21, m_ui->Edit37, m_ui->Edit38})
        connect(box, &QLineEdit::textChanged, this, [this, box] { searchBoxChanged(box); });
    connect(m_ui->Edit2, &QLineEdit::textChanged, this, [this] {
        m_idle.stop();
        m_idle.start();
    });
    connect(m_ui->Edit35, &QLineEdit::textChanged, this, &TransferLookupPart::barcodeChanged);
    connect(m_ui->Button23, &QPushButton::clicked, this, &TransferLookupPart::Button23Click);
    connect(m_ui->Button24, &QPushButton::clicked, this, &TransferLookupPart::Button24Click);
    connect(m_ui->Button31, &QPushButton::clicked, this, &TransferLookupPart::Button31Click);
}

LookupBoxes TransferLookupPart::boxes() const
{
    return {m_ui->Edit1->text(), m_ui->Edit2->text(), m_ui->Edit3->text(), m_ui->Edit4->text(),
            m_ui->Edit5->text(), m_ui->Edit6->text(), m_ui->Edit7->text(), m_ui->Edit21->text()};
}

void TransferLookupPart::searchBoxChanged(QLineEdit *box)
{
    TransferBox which = TransferBox::Form;
    if (box == m_ui->Edit1)
        which = TransferBox::Cod1;
    else if (box == m_ui->Edit7)
        which = TransferBox::Cod2;
    else if (box == m_ui->Edit37)
        which = TransferBox::Sale1;
    else if (box == m_ui->Edit38)
        which = TransferBox::Sale;
    try {
        showItems(transferBoxSearch(boxes(), which, box->text()));
    } catch (const std::exception &e) {
        m_window->tellError(e);
        return;
    }
    if (box == m_ui->Edit7)
        setGridHeight(m_ui->DBEdit2->text().isEmpty() ? 82 : 595);
}

void TransferLookupPart::IdleTmTimer()
{
    m_idle.stop();
    TypeAheadResult r;
    try {
        r = transferTypeAhead(boxes());
    } catch (const std::exception &e) {
        m_window->tellError(e);
        return;
    }
    if (!r.found) {
        closeItems();
        return;
    }
    showItems(r.search);
    if (!r.barcode)
        setGridHeight(m_ui->DBEdit2->text().isEmpty() ? 92 : 615);
}

void TransferLookupPart::barcodeChanged()
{
    try {
        const Search s = transferBarcodeSearch(m_ui->Edit35->text(), m_ui->Edit21->text());
        if (s.kind == Search::Kind::NoRows)
            closeItems();
        else if (s.kind == Search::Kind::Query)
            showItems(s);
    } catch (const std::exception &e) {
        m_window->tellError(e);
    }
}

void TransferLookupPart::showItems(const Search &search)
{
    try {
        m_items->show(search);
        while (m_items->canFetchMore())
            m_items->fetchMore();
    } catch (const std::exception &e) {
        m_items->clear();
        m_window->tellError(e);
    }
    titleGrid();
    if (m_items->rowCount() > 0)
        m_ui->DBGrid1->setCurrentIndex(m_items->index(0, m_items->record().indexOf(QStringLiteral("NAME1"))));
    currentItemChanged();
}

void TransferLookupPart::closeItems()
{
    m_items->clear();
    currentItemChanged();
}

void TransferLookupPart::titleGrid()
{
    const QList<std::pair<QString, QString>> columns{
        {QStringLiteral("COD2"), QStringLiteral(u"کداختياري")},   {QStringLiteral("NAME1"), QStringLiteral(u"نام تجاري کالا")},
        {QStringLiteral("FORM"), QStringLiteral(u"شکل کالا")},     {QStringLiteral("DOZ"), QStringLiteral(u"دوزکالا")},
        {QStringLiteral("SALE1"), QString()},                      {QStringLiteral("SALE"), QString()},
        {QStringLiteral("NAME2"), QStringLiteral(u"نام ژنريک کالا  ")}, {QStringLiteral("NAME3"), QStringLiteral(u"نام فارسي کالا")},
        {QStringLiteral("COD1"), QStringLiteral(u"کدکامپيوتر")},
    };
    const QSqlRecord record = m_items->record();
    QHeaderView *header = m_ui->DBGrid1->horizontalHeader();
    for (int i = 0; i < record.count(); ++i)
        m_ui->DBGrid1->setColumnHidden(i, true);
    for (int position = 0; position < columns.size(); ++position) {
        const int logical = record.indexOf(columns.at(position).first);
        if (logical < 0)
            continue;
        m_ui->DBGrid1->setColumnHidden(logical, false);
        m_items->setHeaderData(logical, Qt::Horizontal, columns.at(position).second);
        header->moveSection(header->visualIndex(logical), position);
    }
}

void TransferLookupPart::currentItemChanged()
{
    const int row = m_ui->DBGrid1->currentIndex().row();
    const bool any = row >= 0 && row < m_items->rowCount();
    const QSqlRecord r = any ? m_items->record(row) : QSqlRecord();
    const auto text = [&](const char *column) { return any ? r.value(QString::fromLatin1(column)).toString() : QString(); };
    const auto stock = [&](const char *column) {
        if (!any)
            return QString();
        const auto q = Quantity::fromVariant(r.value(QString::fromLatin1(column)));
        return q ? plainQuantity(*q) : QString();
    };
    // The quantity belongs to the item on the entry line: another item, or none, empties it,
    // so a quantity typed for one item never stays behind, hidden under the dropped list, to
    // be typed onto for the next.
    if (text("COD1") != m_ui->DBEdit1->text())
        m_ui->MaskEdit2->clear();
    m_ui->DBEdit1->setText(text("COD1"));
    m_ui->DBEdit2->setText(text("NAME1"));
    m_ui->DBEdit3->setText(text("FORM"));
    m_ui->DBEdit4->setText(text("DOZ"));
    m_ui->PharmacyStock->setText(stock("SUPDRU"));
    m_ui->Store1Stock->setText(stock("STO1"));
    m_ui->Producer->setText(text("PRODUC"));
}

void TransferLookupPart::setGridHeight(int designHeight)
{
    m_gridHeight = designHeight;
    // Dropped down, the list lies over the entry line and the rows.
    const bool dropped = designHeight >= 595;
    if (dropped) {
        m_ui->DBGrid1->setMinimumHeight(0);
        m_ui->DBGrid1->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        m_ui->DBGrid1->setFixedHeight(designHeight);
    }
    m_ui->Panel3->setVisible(!dropped);
    m_ui->DBGrid2->setVisible(!dropped);
}

void TransferLookupPart::pick()
{
    setGridHeight(82);
    m_window->focusTo(m_ui->MaskEdit2);
}

void TransferLookupPart::moveItem(int delta)
{
    if (m_ui->DBEdit2->text().isEmpty())
        return;
    const QModelIndex current = m_ui->DBGrid1->currentIndex();
    const int row = current.row() + delta;
    if (row >= 0 && row < m_items->rowCount())
        m_ui->DBGrid1->setCurrentIndex(m_items->index(row, std::max(0, current.column())));
}

QWidget *TransferLookupPart::firstSearchBox() const
{
    if (!m_ui->Panel18->isHidden())
        return m_ui->Edit35;
    if (m_ui->CheckBox1->isChecked())
        return m_ui->Edit2;
    if (m_ui->CheckBox2->isChecked())
        return m_ui->Edit6;
    return m_ui->Edit7;
}

void TransferLookupPart::Button24Click()
{
    m_ui->Panel18->show();
    m_window->focusTo(m_ui->Edit35);
}

void TransferLookupPart::Button23Click()
{
    m_ui->Panel18->hide();
    m_window->focusTo(firstSearchBox());
}

void TransferLookupPart::Button31Click()
{
    for (QLineEdit *box : {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4, m_ui->Edit5, m_ui->Edit6, m_ui->Edit7,
                           m_ui->Edit37, m_ui->Edit38})
        box->clear();
    m_idle.stop();
    closeItems();
    setGridHeight(82);
}
