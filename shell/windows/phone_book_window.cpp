// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/phone_book_window.h"
#include "platform/common_texts.h"

#include "db/database.h"
#include "db/text_fold.h"
#include "platform/keyboard_layout.h"
#include "shell/messages.h"
#include "shell/phone_book.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_registry.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/text_width_delegate.h"
#include "ui_phone_book_window.h"
#include "shell/windows/window_leaving.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

using namespace tarvan;

namespace {

using tarvan::common_texts::DeleteQuestion;
const QString FocusedStyle = QStringLiteral("QLineEdit { background-color: #F4EF8A; }");
const QString UnfocusedStyle = QStringLiteral("QLineEdit { background-color: #BBE0FB; }");

QStringList columnTitles()
{
    return {QStringLiteral("نام"),           QStringLiteral("نام خانوادگي"),
            QStringLiteral("نام شرکت.اداره..."), QStringLiteral("شماره تلفن1"),
            QStringLiteral("شماره تلفن2"),    QStringLiteral("شماره فکس"),
            QStringLiteral("شماره تلفن همراه"), QStringLiteral("آدرس پست الکترونيک")};
}

} // namespace

TForm52::TForm52(QWidget *parent) : QWidget(parent), m_ui(std::make_unique<Ui::TForm52>())
{
    m_ui->setupUi(this);
    // Esc leaves the window as its "بازگشت" does.
    ::tarvan::windows::leaveOnEscape(this, [this] { Button1Click(); });
    m_filters = {m_ui->Edit1, m_ui->Edit2, m_ui->Edit3, m_ui->Edit4,
                 m_ui->Edit5, m_ui->Edit6, m_ui->Edit7, m_ui->Edit8};
    m_grid = m_ui->DBGrid1;
    m_back = m_ui->Button1;
    const int columns = int(m_filters.size());
    for (int i = 0; i < columns; ++i) {
        QLineEdit *edit = m_filters.at(i);
        edit->setStyleSheet(UnfocusedStyle);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, &TForm52::reloadFiltered);
        QLineEdit *next = m_filters.at((i + 1) % columns);
        connect(edit, &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
    }

    m_model = new QStandardItemModel(0, columns, this);
    m_model->setHorizontalHeaderLabels(columnTitles());
    m_grid->setModel(m_model);
    m_grid->setItemDelegate(new tarvan::windows::TextWidthDelegate(QStringLiteral("T"), phoneBookColumns(), m_grid));
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->installEventFilter(this);

    connect(m_ui->NavFirst, &QToolButton::clicked, this, [this] { goToRow(0); });
    connect(m_ui->NavPrior, &QToolButton::clicked, this, [this] { goToRow(currentRow() - 1); });
    connect(m_ui->NavNext, &QToolButton::clicked, this, [this] { goToRow(currentRow() + 1); });
    connect(m_ui->NavLast, &QToolButton::clicked, this, [this] { goToRow(m_model->rowCount() - 1); });
    connect(m_ui->NavInsert, &QToolButton::clicked, this, &TForm52::navInsert);
    connect(m_ui->NavDelete, &QToolButton::clicked, this, &TForm52::navDelete);
    connect(m_ui->NavEdit, &QToolButton::clicked, this, &TForm52::navEdit);
    connect(m_ui->NavPost, &QToolButton::clicked, this, &TForm52::navPost);
    connect(m_ui->NavCancel, &QToolButton::clicked, this, &TForm52::navCancel);
    connect(m_ui->NavRefresh, &QToolButton::clicked, this, &TForm52::navRefresh);
    // The navigator offers only the moves the list allows from its current row, as a data
    // navigator does: on an empty list, or at its first or last row, those buttons rest.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &TForm52::updateNavigator);
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this, &TForm52::updateNavigator);
    connect(m_model, &QAbstractItemModel::modelReset, this, &TForm52::updateNavigator);
    updateNavigator();
    connect(m_ui->Button2, &QPushButton::clicked, this, &TForm52::Button2Click);
    connect(m_ui->Button1, &QPushButton::clicked, this, &TForm52::Button1Click);
    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this, &TForm52::Button1Click);
    setEditing(-1);
}

TForm52::~TForm52() = default;

void TForm52::openFromMain()
{
    show();
    raise();
    m_filters.at(2)->setFocus();
}

qint64 TForm52::rowKey(int row) const
{
    const QStandardItem *item = m_model->item(row, 0);
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

void TForm52::goToRow(int row)
{
    if (row < 0 || row >= m_model->rowCount() || m_editRow >= 0)
        return;
    m_grid->setCurrentIndex(m_model->index(row, 0));
}

int TForm52::currentRow() const
{
    return m_grid->currentIndex().isValid() ? m_grid->currentIndex().row() : -1;
}

void TForm52::fill(const QStringList &filters)
{
    m_filling = true;
    m_model->removeRows(0, m_model->rowCount());
    m_editRow = -1;
    tellingErrors([&] {
        const int columns = m_model->columnCount();
        for (const PhoneBookRow &found : phoneBookRows(filters)) {
            QList<QStandardItem *> row;
            for (int c = 0; c < columns; ++c) {
                auto *item = new QStandardItem(found.values.value(c));
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                row << item;
            }
            row.first()->setData(found.key, Qt::UserRole);
            m_model->appendRow(row);
        }
    });
    m_filling = false;
    setEditing(-1);
}

void TForm52::reloadFiltered()
{
    QStringList filters;
    for (QLineEdit *e : m_filters)
        filters << e->text();
    fill(filters);
}

void TForm52::Button2Click()
{
    fill({});
}

void TForm52::Button1Click()
{
    for (QLineEdit *e : m_filters)
        e->clear();
    close();
    ::tarvan::windows::returnToMainWindow(this);
}

// Only the row in insert or edit mode takes typing; the navigator's buttons follow the mode.
void TForm52::setEditing(int row)
{
    m_editRow = row;
    for (int r = 0; r < m_model->rowCount(); ++r)
        for (int c = 0; c < m_model->columnCount(); ++c) {
            QStandardItem *item = m_model->item(r, c);
            Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
            if (r == row)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
        }
    const bool editing = row >= 0;
    for (QToolButton *b : {m_ui->NavPost, m_ui->NavCancel})
        b->setEnabled(editing);
    for (QToolButton *b : {m_ui->NavInsert, m_ui->NavEdit, m_ui->NavDelete})
        b->setEnabled(!editing);
    updateNavigator();
}

void TForm52::updateNavigator()
{
    const int row = currentRow();
    const int last = m_model->rowCount() - 1;
    const bool browsing = m_editRow < 0;
    m_ui->NavFirst->setEnabled(browsing && last >= 0 && row != 0);
    m_ui->NavPrior->setEnabled(browsing && row > 0);
    m_ui->NavNext->setEnabled(browsing && row < last);
    m_ui->NavLast->setEnabled(browsing && last >= 0 && row != last);
    m_ui->NavEdit->setEnabled(browsing && row >= 0);
    m_ui->NavDelete->setEnabled(browsing && row >= 0);
}

void TForm52::navInsert()
{
    QList<QStandardItem *> row;
    for (int c = 0; c < m_model->columnCount(); ++c)
        row << new QStandardItem;
    row.first()->setData(qint64(0), Qt::UserRole);
    m_model->appendRow(row);
    const int r = m_model->rowCount() - 1;
    setEditing(r);
    m_grid->setCurrentIndex(m_model->index(r, 0));
}

void TForm52::navEdit()
{
    const int r = currentRow();
    if (r >= 0)
        setEditing(r);
}

void TForm52::navPost()
{
    if (m_editRow < 0)
        return;
    QStringList values;
    for (int c = 0; c < m_model->columnCount(); ++c)
        values << foldInput(m_model->item(m_editRow, c)->text());
    const int row = m_editRow;
    tellingErrors([&] {
        const qint64 key = rowKey(row);
        if (key == 0)
            m_model->item(row, 0)->setData(addPhoneBookRow(values), Qt::UserRole);
        else
            updatePhoneBookRow(key, values);
        for (int c = 0; c < m_model->columnCount(); ++c)
            m_model->item(row, c)->setText(values.at(c));
        setEditing(-1);
    });
}

void TForm52::navCancel()
{
    if (m_editRow < 0)
        return;
    if (rowKey(m_editRow) == 0) {
        m_model->removeRow(m_editRow);
        setEditing(-1);
        return;
    }
    reloadFiltered();
}

void TForm52::navDelete()
{
    const int r = currentRow();
    if (r < 0 || m_editRow >= 0)
        return;
    if (!Messages::ask(DeleteQuestion, QStringLiteral("بله"), QStringLiteral("خير")))
        return;
    tellingErrors([&] {
        if (rowKey(r) != 0)
            deletePhoneBookRow(rowKey(r));
        m_model->removeRow(r);
    });
}

void TForm52::navRefresh()
{
    reloadFiltered();
}

bool TForm52::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    const int index = edit ? int(m_filters.indexOf(edit)) : -1;
    const bool persianBox = watched == m_grid || (index >= 0 && index <= 2);
    if (event->type() == QEvent::FocusIn) {
        if (edit)
            edit->setStyleSheet(FocusedStyle);
        if (persianBox)
            KeyboardLayout::instance().switchTo(KeyboardLayout::Persian);
    } else if (event->type() == QEvent::FocusOut) {
        if (edit)
            edit->setStyleSheet(UnfocusedStyle);
        if (persianBox)
            KeyboardLayout::instance().switchTo(KeyboardLayout::English);
    } else if (edit && event->type() == QEvent::KeyPress
               && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        m_back->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

TForm52 *Form52()
{
    return tarvan::windows::single<TForm52>();
}
