// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours and small helpers the transfer window's parts share.
#include "purchasing/windows/document_window_look.h"

#include <QColor>
#include <QComboBox>
#include <QHeaderView>
#include <QPalette>
#include <QSqlRecord>
#include <QTableView>
#include <QWidget>

namespace transfer_look {

// The transfer window paints its boxes as the purchase window does.
using document_look::FocusColour;
using document_look::isEnter;
inline const QColor &EntryColour = document_look::LookupColour;
inline const QColor &HeaderColour = document_look::HeaderEntryColour;
inline const QColor &EditedSheetColour = document_look::DisplayColour;
inline const QColor DestinationFocusColour(122, 167, 235);
inline const QColor DeletionColour(248, 14, 14);
inline const QColor DeletionText(253, 253, 253);

inline void paint(QWidget *w, const QColor &base, const QColor &text = QColor())
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, base);
    if (text.isValid())
        p.setColor(QPalette::Text, text);
    w->setPalette(p);
}

inline QComboBox *comboOf(QWidget *w)
{
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c;
    return w && w->parentWidget() ? qobject_cast<QComboBox *>(w->parentWidget()) : nullptr;
}


// Shows only the captioned columns of a list, titled and in the order given.
template <typename ListModel>
inline void showCaptionedColumns(QTableView *grid, ListModel *model, const QList<std::pair<QString, QString>> &captions)
{
    const QSqlRecord record = model->record();
    QHeaderView *header = grid->horizontalHeader();
    for (int i = 0; i < record.count(); ++i)
        grid->setColumnHidden(i, true);
    for (int position = 0; position < captions.size(); ++position) {
        const int logical = record.indexOf(captions.at(position).first);
        if (logical < 0)
            continue;
        grid->setColumnHidden(logical, false);
        model->setHeaderData(logical, Qt::Horizontal, captions.at(position).second);
        header->moveSection(header->visualIndex(logical), position);
    }
}


} // namespace transfer_look
