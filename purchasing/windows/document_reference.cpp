// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_window.h"
#include "purchasing/windows/document_window_look.h"
#include "purchasing/windows/edit_delete_part.h"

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

// ----- return against a reference invoice

void DocumentWindow::referenceSearch(ReferenceBox changed)
{
    if (!m_references || m_quietReference)
        return;
    std::optional<ReferenceInvoice> found;
    try {
        found = findReferenceInvoice(m_c.Edit10->text(), m_c.MaskEdit4->text(), m_c.Edit9->text(),
                                     changed == ReferenceBox::Supplier);
        m_references->load(found ? std::optional<qint64>(found->numfa) : std::nullopt);
    } catch (const std::exception &e) {
        tellError(e);
        return;
    }
    m_c.DBEdit36->setText(found ? found->grandTotal : QString());
    const int rows = m_references->rowCount();
    for (int i = 0; i < m_references->columnCount(); ++i)
        m_c.DBGrid4->setColumnHidden(i, true);
    const QList<std::pair<QString, QString>> captions{
        {QStringLiteral("RADEF"), QStringLiteral("رديف")},         {QStringLiteral("NAME1"), QStringLiteral("نام تجاري كالا")},
        {QStringLiteral("FORM"), QStringLiteral("شكل كالا")},      {QStringLiteral("DOZ"), QStringLiteral("دوزكالا")},
        {QStringLiteral("NAMBER"), QStringLiteral("تعداد")},       {QStringLiteral("BUYUNI"), QStringLiteral("بهاء خريدواحد")},
        {QStringLiteral("BUYTOT"), QStringLiteral("بهاءكل")},      {QStringLiteral("ANTGAL"), QStringLiteral("انتقال")},
    };
    const QSqlRecord record = m_references->record();
    for (const auto &[column, caption] : captions)
        if (const int i = record.indexOf(column); i >= 0) {
            m_c.DBGrid4->setColumnHidden(i, false);
            m_references->setHeaderData(i, Qt::Horizontal, caption);
        }
    if (rows > 0)
        m_c.DBGrid4->setCurrentIndex(m_references->index(0, record.indexOf(QStringLiteral("RADEF"))));
    if (changed == ReferenceBox::Number) {
        // The supplier and the date follow the first invoice found; they search in turn.
        m_c.Edit9->setText(found ? found->supplier : QString());
        m_c.MaskEdit4->setText(found ? found->date : QString());
    }
}

void DocumentWindow::closeReferenceRows()
{
    if (!m_references)
        return;
    m_references->load(std::nullopt);
    m_c.DBEdit36->clear();
}

void DocumentWindow::referenceRowChanged()
{
    const int row = m_c.DBGrid4->currentIndex().row();
    if (row < 0 || row >= m_references->rowCount())
        return;
    const QSqlRecord r = m_references->record(row);
    m_loadingReference = true;
    // The item as it is now, whether in use or not.
    showItems(catalogue::codeSearch(r.value(QStringLiteral("COD1")).toString()));
    m_loadingReference = false;
    if (m_withReference)
        m_c.MaskEdit3->setText(r.value(QStringLiteral("BUYUNI")).isNull() ? QString()
                                                                           : r.value(QStringLiteral("BUYUNI")).toString());
}

void DocumentWindow::Button28Click()
{
    m_withReference = false;
    m_c.MaskEdit3->setText(hasCurrentItem() ? itemValue("BUY") : QString());
    m_c.Panel14->hide();
    m_c.Button29->show();
    focusTo(firstSearchBox());
}

void DocumentWindow::Button29Click()
{
    m_withReference = true;
    const int row = m_c.DBGrid4->currentIndex().row();
    if (hasCurrentItem() || row < 0 || row >= m_references->rowCount())
        m_c.MaskEdit3->clear();
    else
        m_c.MaskEdit3->setText(m_references->record(row).value(QStringLiteral("BUYUNI")).toString());
    // The item list gives the room back to the reference rows.
    setGridExpanded(false);
    m_c.Panel14->show();
    m_c.Button29->hide();
    focusTo(m_c.DBGrid4);
}

// ----- Ctrl+Z and the catalogue

void DocumentWindow::addProduct()
{
    TForm2 *catalogue = Form2();
    if (hasCurrentItem())
        catalogue->showItems(catalogueListFor(currentItemCode(), m_c.Edit21->text()));
    catalogue->setCaller(QStringLiteral("2"), [this] { refreshAfterCatalogue(); });
    catalogue->show();
    tarvan::windows::bringToFront(catalogue);
}

void DocumentWindow::refreshAfterCatalogue()
{
    if (hasCurrentItem())
        showItems(m_lastSearch, m_c.DBGrid1->currentIndex().row());
    show();
    tarvan::windows::bringToFront(this);
}
