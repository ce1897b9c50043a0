// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/document_window.h"
#include "ui_document_header_panel.h"
#include "ui_barcode_panel.h"
#include "purchasing/windows/document_key_part.h"
#include "purchasing/windows/document_window_look.h"
#include "purchasing/windows/edit_delete_part.h"
#include "purchasing/windows/key_steps.h"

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
#include "shell/windows/floating_panel.h"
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

// ----- keys, focus and colours

void DocumentWindow::focusTo(QWidget *w)
{
    focusWhileMoving(w, m_moving);
}

void DocumentWindow::setBoxColour(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

QColor DocumentWindow::ownColour(QWidget *w) const
{
    for (QWidget *lookup :
         {static_cast<QWidget *>(m_panels.lookup->Edit1()), static_cast<QWidget *>(m_panels.lookup->Edit2()),
          static_cast<QWidget *>(m_panels.lookup->Edit3()), static_cast<QWidget *>(m_panels.lookup->Edit4()),
          static_cast<QWidget *>(m_panels.lookup->Edit5()), static_cast<QWidget *>(m_panels.lookup->Edit6()),
          static_cast<QWidget *>(m_panels.lookup->Edit7()), static_cast<QWidget *>(m_panels.lookup->Edit69()),
          static_cast<QWidget *>(m_panels.lookup->Edit70()), static_cast<QWidget *>(panels().barcode->ui()->Edit55),
          static_cast<QWidget *>(m_panels.row->MaskEdit2()), static_cast<QWidget *>(m_panels.row->MaskEdit3()),
          static_cast<QWidget *>(m_panels.row->Edit19()), static_cast<QWidget *>(m_panels.row->salePrice())})
        if (w && w == lookup)
            return LookupColour;
    if (w == headerBoxes()->Edit16 || w == headerBoxes()->Edit22 || w == headerBoxes()->Edit25)
        return DisplayColour;
    return HeaderEntryColour;
}

bool DocumentWindow::eventFilter(QObject *watched, QEvent *event)
{
    return m_keys->filter(watched, event) || QWidget::eventFilter(watched, event);
}
