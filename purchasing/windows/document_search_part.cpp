// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_search_part.h"
#include "purchasing/windows/document_reference_part.h"
#include "purchasing/windows/document_footer_part.h"
#include "purchasing/windows/document_row_part.h"
#include "purchasing/windows/document_lookup_part.h"
#include "purchasing/windows/document_window.h"
#include "ui_document_header_panel.h"
#include "ui_header_range_panel.h"
#include "ui_barcode_panel.h"
#include "ui_document_footer_panel.h"
#include "ui_edit_stamp_panel.h"
#include "ui_header_filters_panel.h"
#include "purchasing/windows/document_window_look.h"

#include "catalogue/windows/catalogue_window.h"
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

DocumentSearchPart::DocumentSearchPart(DocumentWindow *window)
    : QObject(window), m_window(window), m_c(window->m_panels), m_range(window->panels().headerRange->ui()),
      m_headerBoxes(window->headerBoxes()), m_footerBoxes(window->footerBoxes()),
      m_filters(window->panels().headerFilters->ui()), m_family(window->m_family)
{
    m_headers = new DocumentHeadersModel(this);
    m_sortedHeaders = new QSortFilterProxyModel(this);
    m_sortedHeaders->setSourceModel(m_headers);
    m_c.search->DBGrid3()->setModel(m_sortedHeaders);
    for (const auto &[sortButton, column] : m_c.search->sortButtons())
        connect(sortButton, &QPushButton::clicked, this, [this, column = column] {
            const int i = m_headers->record().indexOf(column);
            if (i >= 0)
                m_sortedHeaders->sort(i, Qt::AscendingOrder);
        });
    m_c.search->DBGrid3()->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_c.search->DBGrid3()->setSelectionMode(QAbstractItemView::SingleSelection);
    m_c.search->DBGrid3()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_c.search->DBGrid3()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DocumentSearchPart::headerSelected);
    connect(m_sortedHeaders, &QAbstractItemModel::modelReset, this, &DocumentSearchPart::headerSelected);
    for (QLineEdit *filter : filterBoxes())
        connect(filter, &QLineEdit::textChanged, this, [this] { filterHeaders(false); });
    m_range->ComboBox10->setCurrentIndex(-1);
    m_range->ComboBox10->setCompleter(nullptr);
    connect(m_range->ComboBox10, &QComboBox::currentTextChanged, this, [this] { filterHeaders(false); });
    if (m_range->Edit63)
        connect(m_range->Edit63, &QLineEdit::textChanged, this, [this] { filterHeaders(true); });
    connect(m_c.DBGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DocumentSearchPart::workingRowChanged);
}

QList<QLineEdit *> DocumentSearchPart::filterBoxes() const
{
    return {m_filters->Edit24, m_filters->MaskEdit8, m_filters->MaskEdit9, m_filters->Edit13,  m_filters->Edit14,
            m_filters->Edit15, m_filters->Edit23,    m_range->MaskEdit37,  m_range->MaskEdit38};
}

// Esc leaves the filter boxes for the way back, and walks the panel's buttons, each to
// the next one of the ring when that one can be pressed.
bool DocumentSearchPart::searchPanelEscape(QWidget *w)
{
    if (!w)
        return false;
    QWidget *back = m_c.search->Button10();
    const bool filterBox = filterBoxes().contains(qobject_cast<QLineEdit *>(w)) || w == m_range->ComboBox10
        || (m_range->Edit63 && w == m_range->Edit63);
    if (filterBox) {
        if (back && back->isEnabled())
            m_window->focusTo(back);
        return true;
    }
    QList<QWidget *> ring;
    // The return window has no F10 button.
    for (QPushButton *b :
         {m_c.search->Button10(), m_c.search->Button13(), m_c.search->Button15(), m_c.search->Button11(),
          m_family == Family::Purchase ? m_c.search->Button4() : m_c.search->Button18(),
          m_family == Family::Purchase ? m_c.search->Button19() : nullptr})
        if (b)
            ring << b;
    const int at = ring.indexOf(w);
    if (at < 0)
        return false;
    QWidget *next = ring.at((at + 1) % ring.size());
    if (next->isEnabled())
        m_window->focusTo(next);
    return true;
}

QWidget *DocumentSearchPart::filterEnterTarget(QWidget *box) const
{
    if (!box)
        return nullptr;
    if (box == m_filters->Edit24)
        return m_family == Family::Purchase ? static_cast<QWidget *>(m_filters->Edit23) : m_range->MaskEdit37;
    const std::pair<QWidget *, QWidget *> flow[]
        = {{m_filters->MaskEdit8, m_filters->Edit24},  {m_filters->MaskEdit9, m_filters->MaskEdit8},
           {m_filters->Edit13, m_filters->MaskEdit9},  {m_filters->Edit14, m_filters->Edit13},
           {m_filters->Edit15, m_filters->Edit14},     {m_filters->Edit23, m_filters->Edit15},
           {m_range->MaskEdit37, m_range->MaskEdit38}, {m_range->MaskEdit38, m_range->ComboBox10},
           {m_range->ComboBox10, m_filters->Edit15}};
    for (const auto &[from, to] : flow)
        if (box == from)
            return to;
    return nullptr;
}

// Every filter emptied without a search of its own, then the family's opening list.
void DocumentSearchPart::showOpeningList()
{
    m_quietFilters = true;
    for (QLineEdit *filter : filterBoxes())
        filter->clear();
    m_range->ComboBox10->setCurrentIndex(-1);
    m_quietFilters = false;
    showHeaders(openingHeaderList(m_family), true);
}

void DocumentSearchPart::showHeaders(const Search &search, bool lastCurrent)
{
    // A new list comes in the statement's order.
    m_sortedHeaders->sort(-1);
    try {
        m_headers->show(search);
    } catch (const std::exception &e) {
        m_headers->clear();
        m_window->tellError(e);
    }
    const QSqlRecord record = m_headers->record();
    const QList<std::pair<QString, QString>> captions{
        {QStringLiteral("JAMTOT"), QStringLiteral("جمع بهاء")},     {QStringLiteral("TARIKH"), QStringLiteral("تاريخ")},
        {QStringLiteral("SAAT"), QStringLiteral("ساعت")},           {QStringLiteral("NUMEOP"), QStringLiteral("نام اپراتور")},
        {QStringLiteral("NUMEFR"), QStringLiteral("نام فروشنده")},  {QStringLiteral("NUMFAM"), QStringLiteral("شماره فاکتور مرجع")},
        {QStringLiteral("SHOMAR"), QStringLiteral("شماره فاكتور")},
    };
    for (int i = 0; i < record.count(); ++i)
        m_c.search->DBGrid3()->setColumnHidden(i, true);
    for (const auto &[column, caption] : captions)
        if (const int i = record.indexOf(column); i >= 0) {
            m_c.search->DBGrid3()->setColumnHidden(i, false);
            m_headers->setHeaderData(i, Qt::Horizontal, caption);
        }
    const int rows = m_sortedHeaders->rowCount();
    if (rows > 0)
        m_c.search->DBGrid3()->setCurrentIndex(
            m_sortedHeaders->index(lastCurrent ? rows - 1 : 0, std::max(0, record.indexOf(QStringLiteral("SHOMAR")))));
    m_range->Edit51->setText(QString::number(rows));
    headerSelected();
}

void DocumentSearchPart::filterHeaders(bool withRemarks)
{
    if (m_quietFilters || m_c.search->Panel8()->isHidden())
        return;
    HeaderFilter f;
    f.grandTotal = m_filters->Edit24->text();
    f.date = m_filters->MaskEdit8->text();
    f.time = m_filters->MaskEdit9->text();
    f.operatorName = m_filters->Edit13->text();
    f.seller = m_filters->Edit14->text();
    f.reference = m_filters->Edit15->text();
    f.number = m_filters->Edit23->text();
    f.from = m_range->MaskEdit37->text().remove(QLatin1Char('/')).trimmed();
    f.to = m_range->MaskEdit38->text().remove(QLatin1Char('/')).trimmed();
    f.edited = m_range->ComboBox10->currentText();
    // The remarks condition lasts until another filter box changes.
    if (withRemarks && m_range->Edit63)
        f.remarks = m_range->Edit63->text();
    showHeaders(filteredHeaderList(m_family, f), false);
}

// The buttons that need a selected document follow the current row of the list.
void DocumentSearchPart::headerSelected()
{
    const bool selected = !selectedHeader().value(QStringLiteral("NUMFA")).toString().isEmpty();
    for (QPushButton *button : {m_c.search->Button13(), m_c.search->Button11(), m_c.search->Button15(),
                                m_family == Family::Purchase ? m_c.search->Button19() : m_c.search->Button18()})
        if (QWidget *b = button)
            b->setEnabled(selected);
    const QSqlRecord h = selectedHeader();
    m_window->panels().editStamp->ui()->DBEdit232->setText(h.value(QStringLiteral("NUMEOV")).toString());
    m_window->panels().editStamp->ui()->DBEdit231->setText(h.value(QStringLiteral("TARIKV")).toString());
    m_window->panels().editStamp->ui()->DBEdit230->setText(h.value(QStringLiteral("SAATV")).toString());
}

// Who saved the last edit of the selected document, until the panel is clicked or left.
void DocumentSearchPart::Button44Click()
{
    m_window->panels().editStamp->show();
    m_window->panels().editStamp->setFocus(Qt::OtherFocusReason);
}

void DocumentSearchPart::Button9Click()
{
    const bool purchase = m_family == Family::Purchase;
    // The button itself, once the panel shows, leaves the focus to the document number box.
    const bool fromButton = m_c.commands->Button9()->hasFocus();
    m_window->panels().editStamp->hide();
    if (purchase) {
        m_window->panels().corrections->hide();
    } else {
        m_window->panels().referenceRows->show();
        m_window->m_reference->closeReferenceRows();
    }
    // Rows of a document not registered are dropped without a question.
    m_window->dropWorkingRows();
    m_window->m_reference->setQuiet(true);
    m_window->m_row->emptyTypedRow();
    for (QLineEdit *b : {m_c.lookup->Edit2(), m_c.row->DBEdit1(), m_c.row->DBEdit2(), m_c.row->DBEdit3(),
                         m_c.row->DBEdit4(), m_headerBoxes->Edit9, m_headerBoxes->codeBox, m_headerBoxes->Edit10,
                         m_headerBoxes->Edit18, m_c.row->Edit20()})
        b->clear();
    m_window->m_reference->setQuiet(false);
    m_window->m_footer->clearFooter();
    m_window->m_lookup->closeItems();
    for (QWidget *panel :
         {static_cast<QWidget *>(m_c.lookup->Panel1()), static_cast<QWidget *>(m_window->panels().header),
          static_cast<QWidget *>(m_c.row->Panel3()), static_cast<QWidget *>(m_window->panels().footer)})
        panel->setEnabled(false);
    if (m_window->panels().referenceRows)
        m_window->panels().referenceRows->setEnabled(false);
    QList<QPushButton *> entryButtons{m_c.commands->entryPrint(), m_c.commands->entryLanguage()};
    if (purchase)
        entryButtons << m_c.commands->Button6() << m_c.commands->Button7();
    for (QPushButton *b : entryButtons)
        if (b)
            b->hide();
    m_c.commands->Button2()->setEnabled(false);
    m_c.commands->Button9()->setEnabled(false);
    if (!purchase) {
        m_headerBoxes->Button22->setEnabled(false);
        m_c.commands->Button3()->setEnabled(false);
        m_headerBoxes->Edit9->setEnabled(false);
        m_headerBoxes->Edit10->setEnabled(false);
    }
    setSearchPanelShown(true);
    m_window->setWindowTitle(purchase ? QStringLiteral("***  جستجوي فاکتور خريد  ***")
                            : QStringLiteral("***  جستجوي فاکتور برگشت از خريد ***"));
    showOpeningList();
    m_window->focusTo(fromButton ? m_filters->Edit23 : m_filters->Edit15);
}

void DocumentSearchPart::Button10Click()
{
    const bool purchase = m_family == Family::Purchase;
    setSearchPanelShown(false);
    m_window->setWindowTitle(purchase ? QStringLiteral("***  فاکتورخريد  ***")
                            : QStringLiteral("*** فاکتوربرگشت از خريد ***"));
    m_c.commands->Button2()->setEnabled(true);
    m_c.commands->Button9()->setEnabled(true);
    for (QPushButton *b : {m_c.commands->entryPrint(), m_c.commands->entryLanguage()})
        if (b)
            b->show();
    m_headerBoxes->Edit10->setEnabled(true);
    m_headers->clear();
    m_c.commands->Button9()->show();
    m_c.commands->Button2()->show();
    for (QPushButton *b :
         {m_c.commands->Button14(), m_c.commands->Button12(), m_c.commands->Button3(), m_c.commands->Button6()})
        if (b)
            b->hide();
    m_window->panels().header->setEnabled(true);
    m_window->dropWorkingRows();
    m_window->m_lookup->closeItems();
    for (QWidget *panel : {static_cast<QWidget *>(m_c.lookup->Panel1()), static_cast<QWidget *>(m_c.row->Panel3()),
                           static_cast<QWidget *>(m_window->panels().footer)})
        panel->setEnabled(false);
    if (m_window->panels().referenceRows) {
        m_window->panels().referenceRows->setEnabled(false);
        m_window->m_reference->closeReferenceRows();
    }
    m_window->m_reference->setQuiet(true);
    m_window->m_row->emptyTypedRow();
    for (QLineEdit *b : {m_c.lookup->Edit2(), m_headerBoxes->Edit9, m_headerBoxes->Edit10, m_headerBoxes->codeBox,
                         m_headerBoxes->Edit18})
        b->clear();
    m_window->m_reference->setQuiet(false);
    m_window->m_footer->clearFooter();
    m_headerBoxes->Edit9->setEnabled(false);
    for (QWidget *w : {m_headerBoxes->Edit22, m_headerBoxes->Edit16, m_headerBoxes->Edit25, m_headerBoxes->Edit26,
                       m_headerBoxes->Edit27})
        w->hide();
    if (purchase) {
        m_headerBoxes->DBEdit145->setText(eightDigitDate(m_headerBoxes->Edit12->text()));
        m_c.row->ComboBox1()->setCurrentIndex(0);
    }
    m_window->focusTo(m_headerBoxes->Edit10);
}

void DocumentSearchPart::Button27Click()
{
    const int column = m_headers->record().indexOf(QStringLiteral("JAMTOT"));
    const auto sum = column < 0 ? std::optional<GrandTotalSum>(GrandTotalSum{}) : sumGrandTotals(*m_headers, column);
    if (!sum) {
        Messages::tell(QStringLiteral("جمع مبالغ فاکتورها از حد مجاز بيشتر است."), Messages::Icon::Warning);
        return;
    }
    // The list is walked to its end, so the last listed row stays selected.
    if (const int rows = m_sortedHeaders->rowCount(); rows > 0)
        m_c.search->DBGrid3()->setCurrentIndex(
            m_sortedHeaders->index(rows - 1, std::max(0, m_c.search->DBGrid3()->currentIndex().column())));
    m_range->Edit56->setText(sum->total.toString());
    m_range->Edit51->setText(QString::number(sum->count));
    m_window->focusTo(m_range->Edit56);
}

QSqlRecord DocumentSearchPart::selectedHeader() const
{
    const QModelIndex current = m_sortedHeaders->mapToSource(m_c.search->DBGrid3()->currentIndex());
    if (!current.isValid() || current.row() >= m_headers->rowCount())
        return {};
    return m_headers->record(current.row());
}

qint64 DocumentSearchPart::selectedHeaderKey() const
{
    return selectedHeader().value(QStringLiteral("NUMFA")).toLongLong();
}

QList<qint64> DocumentSearchPart::listedHeaderKeys() const
{
    QList<qint64> keys;
    for (int r = 0; r < m_sortedHeaders->rowCount(); ++r) {
        const int source = m_sortedHeaders->mapToSource(m_sortedHeaders->index(r, 0)).row();
        keys << m_headers->record(source).value(QStringLiteral("NUMFA")).toLongLong();
    }
    return keys;
}

bool DocumentSearchPart::reviewing() const
{
    const QWidget *back = m_c.commands->Button14();
    const QWidget *saveEdit = m_c.commands->Button12();
    return back && !back->isHidden() && (!saveEdit || saveEdit->isHidden());
}

// In review the purchase window's item card follows the current row.
void DocumentSearchPart::workingRowChanged()
{
    if (m_family != Family::Purchase || !reviewing())
        return;
    const int row = m_c.DBGrid2->currentIndex().row();
    if (row < 0 || row >= m_window->m_rows->rowCount())
        return;
    m_window->m_lookup->showItems(catalogue::codeSearch(m_window->m_rows->record(row).value(QStringLiteral("COD1")).toString()));
}

void DocumentSearchPart::Button13Click()
{
    const bool purchase = m_family == Family::Purchase;
    const QSqlRecord h = selectedHeader();
    if (h.isEmpty())
        return;
    const auto text = [&h](const char *column) {
        const QVariant v = h.value(QString::fromLatin1(column));
        return v.isNull() ? QString() : v.toString();
    };
    m_window->panels().progress->show();
    try {
        copySavedRowsForReview(m_family, h.value(QStringLiteral("NUMFA")).toLongLong(),
                               Session::instance().operatorKey());
    } catch (const std::exception &e) {
        m_window->panels().progress->hide();
        m_window->tellError(e);
        return;
    }
    setSearchPanelShown(false);
    m_window->panels().header->setEnabled(false);
    m_c.lookup->Panel1()->setEnabled(false);
    m_c.row->Panel3()->setEnabled(false);
    m_window->panels().footer->setEnabled(true);
    m_window->setWindowTitle(purchase ? QStringLiteral("***  بازبيني فاکتورخريد  ***")
                            : QStringLiteral("***  بازبيني فاکتور برکشت از خريد  ***"));
    // The saved header in the boxes of a saved document and in the footer.
    m_window->m_reference->setQuiet(true);
    m_headerBoxes->Edit26->setText(text("NUMFAM"));
    m_headerBoxes->Edit27->setText(text("NUMEFR"));
    m_headerBoxes->Edit25->setText(text("NUMEOP"));
    m_headerBoxes->Edit22->setText(text("SAAT"));
    m_headerBoxes->Edit16->setText(text("TARIKH"));
    m_headerBoxes->Edit18->setText(text("SHOMAR"));
    if (m_headerBoxes->MaskEdit4)
        m_headerBoxes->MaskEdit4->setText(text("TARIKM"));
    m_window->m_reference->setQuiet(false);
    for (QWidget *w : {m_headerBoxes->Edit26, m_headerBoxes->Edit27, m_headerBoxes->Edit25, m_headerBoxes->Edit22,
                       m_headerBoxes->Edit16})
        w->show();
    for (QLineEdit *w : {m_headerBoxes->Edit26, m_headerBoxes->Edit27, m_headerBoxes->Edit25, m_headerBoxes->Edit22,
                         m_headerBoxes->Edit16})
        w->setReadOnly(true);
    m_footerBoxes->DBEdit9->setText(text("JAMBAH"));
    m_footerBoxes->DBEdit9->setEnabled(false);
    m_footerBoxes->MaskEdit7->setText(text("TAKHFI"));
    m_footerBoxes->MaskEdit6->setText(text("AVAREZ"));
    m_footerBoxes->MaskEdit5->setText(text("KHDAMA"));
    m_footerBoxes->Edit17->setText(text("JAMTOT"));
    m_footerBoxes->Memo1->setPlainText(text("TOZIHT"));
    for (QLineEdit *w : {m_footerBoxes->MaskEdit7, m_footerBoxes->MaskEdit6, m_footerBoxes->MaskEdit5})
        w->setReadOnly(true);
    m_footerBoxes->Memo1->setReadOnly(true);
    m_window->panels().barcode->ui()->Edit55->clear();
    for (QPushButton *b :
         {m_c.commands->Button6(), m_c.commands->Button7(), m_c.commands->Button8(), m_c.commands->Button3(),
          m_c.commands->Button12(), m_c.commands->Button9(), m_c.commands->Button2()})
        if (b)
            b->hide();
    for (QPushButton *b : {m_c.commands->reviewPrint(), m_c.commands->reviewLanguage()})
        if (b)
            b->show();
    m_c.commands->Button14()->show();
    m_headerBoxes->Edit9->setEnabled(false);
    m_headerBoxes->Edit10->setEnabled(true);
    try {
        m_window->reloadWorkingRows();
    } catch (const std::exception &e) {
        m_window->tellError(e);
    }
    if (m_window->m_rows->rowCount() > 0)
        m_c.DBGrid2->setCurrentIndex(m_window->m_rows->index(
            m_window->m_rows->rowCount() - 1, m_window->m_rows->record().indexOf(QStringLiteral("RADEF"))));
    m_window->focusTo(m_c.commands->Button14());
    m_window->panels().progress->hide();
}

void DocumentSearchPart::Button14Click()
{
    const bool purchase = m_family == Family::Purchase;
    m_window->panels().progress->show();
    m_c.lookup->Panel1()->setEnabled(true);
    m_footerBoxes->DBEdit9->setEnabled(true);
    for (QLineEdit *w :
         {m_headerBoxes->Edit26, m_headerBoxes->Edit27, m_headerBoxes->Edit25, m_headerBoxes->Edit22,
          m_headerBoxes->Edit16, m_footerBoxes->MaskEdit7, m_footerBoxes->MaskEdit6, m_footerBoxes->MaskEdit5})
        w->setReadOnly(false);
    m_footerBoxes->Memo1->setReadOnly(false);
    if (m_window->panels().referenceRows)
        m_window->panels().referenceRows->show();
    m_window->setWindowTitle(purchase ? QStringLiteral("***  جستجوي فاکتور خريد  ***")
                            : QStringLiteral("***  جستجوي فاکتوربرگشت ازخريد ***"));
    m_window->m_reference->setQuiet(true);
    for (QLineEdit *w : {m_headerBoxes->Edit25, m_headerBoxes->Edit22, m_headerBoxes->Edit16, m_headerBoxes->Edit18,
                         m_headerBoxes->Edit26, m_headerBoxes->Edit27})
        w->clear();
    if (!purchase) {
        m_headerBoxes->Edit9->clear();
        m_headerBoxes->Edit10->clear();
        m_headerBoxes->MaskEdit4->clear();
    }
    m_window->m_reference->setQuiet(false);
    m_window->m_row->emptyTypedRow();
    m_window->m_footer->clearFooter();
    for (QPushButton *b : {m_c.commands->reviewPrint(), m_c.commands->reviewLanguage()})
        if (b)
            b->hide();
    m_window->dropWorkingRows();
    for (QWidget *w : {m_headerBoxes->Edit8, m_headerBoxes->Edit11, m_headerBoxes->Edit12})
        w->show();
    for (QWidget *w : {m_headerBoxes->Edit25, m_headerBoxes->Edit22, m_headerBoxes->Edit16, m_headerBoxes->Edit26,
                       m_headerBoxes->Edit27})
        w->hide();
    m_window->panels().footer->setEnabled(false);
    m_window->m_lookup->closeItems();
    for (QPushButton *b :
         {m_c.commands->Button6(), m_c.commands->Button7(), m_c.commands->Button12(), m_c.commands->Button14()})
        if (b)
            b->hide();
    setSearchPanelShown(true);
    m_window->panels().header->setEnabled(true);
    if (purchase) {
        // Emptying a filter box rebuilds the list: a filtered list comes back with every
        // box empty, an unfiltered one as it was.
        for (QLineEdit *filter : filterBoxes())
            filter->clear();
        if (m_range->ComboBox10->currentIndex() >= 0 || !m_range->ComboBox10->currentText().isEmpty())
            m_range->ComboBox10->setCurrentIndex(-1);
    } else {
        showOpeningList();
    }
    headerSelected();
    m_window->focusTo(m_filters->Edit15);
    m_window->panels().progress->hide();
}

// The search panel lies over the item search, the row strip, the rows and the footer: they
// are hidden while it shows, so that the window keeps fitting the screen.
void DocumentSearchPart::setSearchPanelShown(bool shown)
{
    if (shown == !m_c.search->Panel8()->isHidden())
        return;
    if (shown && m_window->panels().referenceRows)
        m_referenceCovered = !m_window->panels().referenceRows->isHidden();
    // Showing a control lays the window out at once: what goes away goes first, or the
    // window would grow to hold both for a moment and keep that size.
    if (!shown)
        m_c.search->Panel8()->hide();
    for (QWidget *w : {static_cast<QWidget *>(m_c.lookup->Panel1()), static_cast<QWidget *>(m_c.DBGrid1),
                       static_cast<QWidget *>(m_window->panels().footer)})
        w->setVisible(!shown);
    m_c.row->Panel3()->setVisible(!shown && !m_window->m_lookup->gridExpanded());
    m_c.DBGrid2->setVisible(!shown && !m_window->m_lookup->gridExpanded());
    if (m_window->panels().referenceRows)
        m_window->panels().referenceRows->setVisible(!shown && m_referenceCovered);
    if (shown)
        m_c.search->Panel8()->show();
}
