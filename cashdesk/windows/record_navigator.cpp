// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/record_navigator.h"
#include "platform/common_texts.h"

#include "shell/messages.h"

#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

using namespace tarvan;

namespace {
using tarvan::common_texts::DeleteQuestion;
}

RecordNavigator::RecordNavigator(QTableView *grid, QStandardItemModel *model, const Buttons &buttons, Hooks hooks,
                                 QObject *parent)
    : QObject(parent), m_grid(grid), m_model(model), m_buttons(buttons), m_hooks(std::move(hooks))
{
    connect(buttons.first, &QToolButton::clicked, this, [this] { goTo(0); });
    connect(buttons.prior, &QToolButton::clicked, this, [this] { goTo(currentRow() - 1); });
    connect(buttons.next, &QToolButton::clicked, this, [this] { goTo(currentRow() + 1); });
    connect(buttons.last, &QToolButton::clicked, this, [this] { goTo(m_model->rowCount() - 1); });
    connect(buttons.insert, &QToolButton::clicked, this, &RecordNavigator::insert);
    connect(buttons.remove, &QToolButton::clicked, this, &RecordNavigator::remove);
    connect(buttons.edit, &QToolButton::clicked, this, &RecordNavigator::edit);
    connect(buttons.post, &QToolButton::clicked, this, &RecordNavigator::post);
    connect(buttons.cancel, &QToolButton::clicked, this, &RecordNavigator::cancel);
    connect(buttons.refresh, &QToolButton::clicked, this, [this] {
        if (m_hooks.refresh)
            m_hooks.refresh();
    });
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    setEditing(-1);
}

qint64 RecordNavigator::key(int row) const
{
    const QStandardItem *item = m_model->item(row, 0);
    return item ? item->data(KeyRole).toLongLong() : 0;
}

void RecordNavigator::browse()
{
    setEditing(-1);
}

void RecordNavigator::setEditing(int row)
{
    m_editRow = row;
    for (int r = 0; r < m_model->rowCount(); ++r)
        for (int c = 0; c < m_model->columnCount(); ++c) {
            Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
            // The row key is the database's to give.
            if (r == row && c > 0)
                flags |= Qt::ItemIsEditable;
            m_model->item(r, c)->setFlags(flags);
        }
    const bool editing = row >= 0;
    for (QToolButton *b : {m_buttons.post, m_buttons.cancel})
        b->setEnabled(editing);
    for (QToolButton *b : {m_buttons.insert, m_buttons.edit, m_buttons.remove, m_buttons.refresh})
        b->setEnabled(!editing);
}

int RecordNavigator::currentRow() const
{
    return m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1;
}

void RecordNavigator::goTo(int row)
{
    if (row < 0 || row >= m_model->rowCount() || m_editRow >= 0)
        return;
    m_grid->setCurrentIndex(m_model->index(row, qMax(0, m_grid->currentIndex().column())));
}

void RecordNavigator::insert()
{
    QList<QStandardItem *> items;
    for (int c = 0; c < m_model->columnCount(); ++c)
        items << new QStandardItem;
    items.first()->setData(qint64(0), KeyRole);
    m_model->appendRow(items);
    const int row = m_model->rowCount() - 1;
    setEditing(row);
    m_grid->setCurrentIndex(m_model->index(row, 1));
    m_grid->setFocus();
}

void RecordNavigator::edit()
{
    if (const int row = currentRow(); row >= 0) {
        setEditing(row);
        m_grid->setFocus();
    }
}

void RecordNavigator::post()
{
    if (m_editRow < 0)
        return;
    // A cell still open in its editor is taken as typed: leaving the cell commits it.
    const QModelIndex current = m_grid->currentIndex();
    m_grid->setCurrentIndex(QModelIndex());
    m_grid->setCurrentIndex(current);
    if (m_hooks.post && m_hooks.post(m_editRow, key(m_editRow)))
        setEditing(-1);
}

void RecordNavigator::cancel()
{
    if (m_editRow < 0)
        return;
    if (m_hooks.refresh)
        m_hooks.refresh();
    setEditing(-1);
}

void RecordNavigator::remove()
{
    const int row = currentRow();
    if (row < 0 || m_editRow >= 0 || !Messages::ask(DeleteQuestion))
        return;
    if (m_hooks.remove)
        m_hooks.remove(key(row));
}
