// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QObject>
#include <functional>
#include <optional>

class QStandardItemModel;
class QTableView;
class QToolButton;

// The record buttons under a grid: move, insert, edit, delete, post, cancel and refresh.
// Only the row being inserted or edited takes typing; the grid's owner stores and reloads.
class RecordNavigator : public QObject
{
    Q_OBJECT
public:
    struct Buttons {
        QToolButton *first, *prior, *next, *last, *insert, *remove, *edit, *post, *cancel, *refresh;
    };
    struct Hooks {
        // Stores the row's cells (key 0: a new row); false when refused, the row stays in edit.
        std::function<bool(int row, qint64 key)> post;
        std::function<void(qint64 key)> remove;
        std::function<void()> refresh;
    };

    RecordNavigator(QTableView *grid, QStandardItemModel *model, const Buttons &buttons, Hooks hooks,
                    QObject *parent);

    // The row key kept with each listed row (0 for a row being inserted).
    static constexpr int KeyRole = Qt::UserRole + 1;
    qint64 key(int row) const;
    int editingRow() const { return m_editRow; }
    // After the owner filled the model: every row read-only again.
    void browse();

private:
    void setEditing(int row);
    void goTo(int row);
    int currentRow() const;
    void insert();
    void edit();
    void post();
    void cancel();
    void remove();

    QTableView *m_grid;
    QStandardItemModel *m_model;
    Buttons m_buttons;
    Hooks m_hooks;
    int m_editRow = -1;
};
