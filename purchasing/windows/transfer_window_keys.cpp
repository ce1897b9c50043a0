// SPDX-License-Identifier: GPL-3.0-or-later
#include "purchasing/windows/transfer_lookup_part.h"
#include "purchasing/windows/transfer_window.h"
#include "purchasing/windows/key_steps.h"
#include "purchasing/windows/transfer_key_part.h"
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

// ----- keys, focus and colours

// The colour a box rests in: the sheet's number box, the remark and the search panel's boxes
// in grey-blue, the shown date, time and operator of a sheet being edited in a darker blue,
// every other box in the entry green.
QColor TForm15::ownColour(QWidget *box) const
{
    if (box == m_ui->Edit16 || box == m_ui->Edit22 || box == m_ui->Edit25)
        return EditedSheetColour;
    if (box == m_ui->Edit10 || m_ui->Panel8->isAncestorOf(box))
        return HeaderColour;
    return EntryColour;
}

void TForm15::focusTo(QWidget *w)
{
    focusWhileMoving(w, m_moving);
}

void TForm15::tellError(const std::exception &e)
{
    const auto *dbError = dynamic_cast<const db::DbError *>(&e);
    Messages::tell(dbError ? dbError->persianMessage() : QString::fromUtf8(e.what()), Messages::Icon::Error);
}

bool TForm15::eventFilter(QObject *watched, QEvent *event)
{
    return m_keys->filter(watched, event) || QWidget::eventFilter(watched, event);
}
