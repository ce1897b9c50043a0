// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_reference_part.h"
#include "purchasing/windows/document_lookup_part.h"
#include "purchasing/windows/document_window.h"
#include "ui_document_header_panel.h"
#include "ui_reference_rows_panel.h"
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

DocumentReferencePart::DocumentReferencePart(DocumentWindow *window)
    : QObject(window), m_window(window), m_c(window->m_panels),
      m_referenceRows(window->panels().referenceRows ? window->panels().referenceRows->ui() : nullptr),
      m_headerBoxes(window->headerBoxes())
{
    // Only the return window has them.
    if (!m_referenceRows)
        return;
    m_references = new ReferenceRowsModel(this);
    m_referenceRows->DBGrid4->setModel(m_references);
    m_referenceRows->DBGrid4->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_referenceRows->DBGrid4->setSelectionMode(QAbstractItemView::SingleSelection);
    m_referenceRows->DBGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_referenceRows->DBGrid4->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &DocumentReferencePart::referenceRowChanged);
    connect(m_referenceRows->DBGrid4, &QTableView::doubleClicked, this,
            [this] { m_window->focusTo(m_c.row->MaskEdit2()); });
    connect(m_headerBoxes->Edit10, &QLineEdit::textChanged, this, [this] { referenceSearch(ReferenceBox::Number); });
    connect(m_headerBoxes->Edit9, &QLineEdit::textChanged, this, [this] { referenceSearch(ReferenceBox::Supplier); });
    connect(m_headerBoxes->MaskEdit4, &QLineEdit::textChanged, this, [this] { referenceSearch(ReferenceBox::Date); });
    connect(m_referenceRows->Button28, &QPushButton::clicked, this, &DocumentReferencePart::Button28Click);
    connect(m_c.lookup->Button29(), &QPushButton::clicked, this, &DocumentReferencePart::Button29Click);
    m_window->panels().referenceRows->setVisible(m_withReference);
    m_c.lookup->Button29()->setVisible(!m_withReference);
}

void DocumentReferencePart::referenceSearch(ReferenceBox changed)
{
    if (!m_references || m_quiet)
        return;
    std::optional<ReferenceInvoice> found;
    try {
        found = findReferenceInvoice(m_headerBoxes->Edit10->text(), m_headerBoxes->MaskEdit4->text(),
                                     m_headerBoxes->Edit9->text(), changed == ReferenceBox::Supplier);
        m_references->load(found ? std::optional<qint64>(found->numfa) : std::nullopt);
    } catch (const std::exception &e) {
        m_window->tellError(e);
        return;
    }
    m_referenceRows->DBEdit36->setText(found ? found->grandTotal : QString());
    const int rows = m_references->rowCount();
    for (int i = 0; i < m_references->columnCount(); ++i)
        m_referenceRows->DBGrid4->setColumnHidden(i, true);
    const QList<std::pair<QString, QString>> captions{
        {QStringLiteral("RADEF"), QStringLiteral("رديف")},         {QStringLiteral("NAME1"), QStringLiteral("نام تجاري كالا")},
        {QStringLiteral("FORM"), QStringLiteral("شكل كالا")},      {QStringLiteral("DOZ"), QStringLiteral("دوزكالا")},
        {QStringLiteral("NAMBER"), QStringLiteral("تعداد")},       {QStringLiteral("BUYUNI"), QStringLiteral("بهاء خريدواحد")},
        {QStringLiteral("BUYTOT"), QStringLiteral("بهاءكل")},      {QStringLiteral("ANTGAL"), QStringLiteral("انتقال")},
    };
    const QSqlRecord record = m_references->record();
    for (const auto &[column, caption] : captions)
        if (const int i = record.indexOf(column); i >= 0) {
            m_referenceRows->DBGrid4->setColumnHidden(i, false);
            m_references->setHeaderData(i, Qt::Horizontal, caption);
        }
    if (rows > 0)
        m_referenceRows->DBGrid4->setCurrentIndex(m_references->index(0, record.indexOf(QStringLiteral("RADEF"))));
    if (changed == ReferenceBox::Number) {
        // The supplier and the date follow the first invoice found; they search in turn.
        m_headerBoxes->Edit9->setText(found ? found->supplier : QString());
        m_headerBoxes->MaskEdit4->setText(found ? found->date : QString());
    }
}

void DocumentReferencePart::closeReferenceRows()
{
    if (!m_references)
        return;
    m_references->load(std::nullopt);
    m_referenceRows->DBEdit36->clear();
}

void DocumentReferencePart::referenceRowChanged()
{
    const int row = m_referenceRows->DBGrid4->currentIndex().row();
    if (row < 0 || row >= m_references->rowCount())
        return;
    const QSqlRecord r = m_references->record(row);
    m_loadingReference = true;
    // The item as it is now, whether in use or not.
    m_window->m_lookup->showItems(catalogue::codeSearch(r.value(QStringLiteral("COD1")).toString()));
    m_loadingReference = false;
    if (m_withReference)
        m_c.row->MaskEdit3()->setText(
            r.value(QStringLiteral("BUYUNI")).isNull() ? QString() : r.value(QStringLiteral("BUYUNI")).toString());
}

void DocumentReferencePart::Button28Click()
{
    m_withReference = false;
    m_c.row->MaskEdit3()->setText(m_window->m_lookup->hasCurrentItem() ? m_window->m_lookup->itemValue("BUY")
                                                                       : QString());
    m_window->panels().referenceRows->hide();
    m_c.lookup->Button29()->show();
    m_window->focusTo(m_window->m_lookup->firstSearchBox());
}

void DocumentReferencePart::Button29Click()
{
    m_withReference = true;
    const int row = m_referenceRows->DBGrid4->currentIndex().row();
    if (m_window->m_lookup->hasCurrentItem() || row < 0 || row >= m_references->rowCount())
        m_c.row->MaskEdit3()->clear();
    else
        m_c.row->MaskEdit3()->setText(m_references->record(row).value(QStringLiteral("BUYUNI")).toString());
    // The item list gives the room back to the reference rows.
    m_window->m_lookup->setGridExpanded(false);
    m_window->panels().referenceRows->show();
    m_c.lookup->Button29()->hide();
    m_window->focusTo(m_referenceRows->DBGrid4);
}

