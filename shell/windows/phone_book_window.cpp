// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/phone_book_window.h"

#include "db/database.h"
#include "db/text_fold.h"
#include "platform/keyboard_layout.h"
#include "shell/messages.h"
#include "shell/phone_book.h"
#include "shell/windows/main_window.h"
#include "shell/windows/window_registry.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace tarvan;

namespace {

const QString Caption = QStringLiteral("      ***   دفترچه تلفن   *** ");
const QString DeleteQuestion = QStringLiteral("آيا براي حذف مطمئن هستيد؟");
const QString FocusedStyle = QStringLiteral("QLineEdit { background-color: #F4EF8A; }");
const QString UnfocusedStyle = QStringLiteral("QLineEdit { background-color: #BBE0FB; }");

QStringList columnTitles()
{
    return {QStringLiteral("نام"),           QStringLiteral("نام خانوادگي"),
            QStringLiteral("نام شرکت.اداره..."), QStringLiteral("شماره تلفن1"),
            QStringLiteral("شماره تلفن2"),    QStringLiteral("شماره فکس"),
            QStringLiteral("شماره تلفن همراه"), QStringLiteral("آدرس پست الکترونيک")};
}

void tellError(const db::DbError &e)
{
    Messages::tell(e.persianMessage(), Messages::Icon::Error);
}

} // namespace

TForm52::TForm52(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TForm52"));
    setWindowTitle(Caption);
    setLayoutDirection(Qt::RightToLeft);

    auto *layout = new QVBoxLayout(this);
    auto *filterRow = new QHBoxLayout;
    const int columns = int(phoneBookColumns().size());
    for (int i = 0; i < columns; ++i) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        edit->setStyleSheet(UnfocusedStyle);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, &TForm52::reloadFiltered);
        filterRow->addWidget(edit);
        m_filters << edit;
    }
    for (int i = 0; i < columns; ++i) {
        QLineEdit *next = m_filters.at((i + 1) % columns);
        connect(m_filters.at(i), &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
    }
    layout->addLayout(filterRow);

    m_model = new QStandardItemModel(0, columns, this);
    m_model->setHorizontalHeaderLabels(columnTitles());
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    m_grid->setStyleSheet(QStringLiteral("QTableView { background-color: #BBE0FB; }"));
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->installEventFilter(this);
    layout->addWidget(m_grid);

    m_navigator = new QWidget(this);
    m_navigator->setObjectName(QStringLiteral("DBNavigator1"));
    auto *nav = new QHBoxLayout(m_navigator);
    nav->setContentsMargins(0, 0, 0, 0);
    auto navButton = [&](const char *name, const QString &text, auto slot) {
        auto *b = new QToolButton(m_navigator);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        connect(b, &QToolButton::clicked, this, slot);
        nav->addWidget(b);
    };
    navButton("NavFirst", QStringLiteral("|<"), [this] { goToRow(0); });
    navButton("NavPrior", QStringLiteral("<"), [this] { goToRow(currentRow() - 1); });
    navButton("NavNext", QStringLiteral(">"), [this] { goToRow(currentRow() + 1); });
    navButton("NavLast", QStringLiteral(">|"), [this] { goToRow(m_model->rowCount() - 1); });
    navButton("NavInsert", QStringLiteral("+"), &TForm52::navInsert);
    navButton("NavDelete", QStringLiteral("-"), &TForm52::navDelete);
    navButton("NavEdit", QStringLiteral("^"), &TForm52::navEdit);
    navButton("NavPost", QStringLiteral("\u2713"), &TForm52::navPost);
    navButton("NavCancel", QStringLiteral("x"), &TForm52::navCancel);
    navButton("NavRefresh", QStringLiteral("\u21BB"), &TForm52::navRefresh);
    nav->addStretch();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_navigator, 1);
    m_refresh = new QPushButton(QStringLiteral("Refresh"), this);
    m_refresh->setObjectName(QStringLiteral("Button2"));
    connect(m_refresh, &QPushButton::clicked, this, &TForm52::Button2Click);
    buttons->addWidget(m_refresh);
    m_back = new QPushButton(QStringLiteral("F9 بازگشت"), this);
    m_back->setObjectName(QStringLiteral("Button1"));
    connect(m_back, &QPushButton::clicked, this, &TForm52::Button1Click);
    buttons->addWidget(m_back);
    layout->addLayout(buttons);

    connect(new QShortcut(QKeySequence(Qt::Key_F9), this), &QShortcut::activated, this, &TForm52::Button1Click);
    setEditing(-1);
}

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
    try {
        QSqlQuery q = phoneBookRows(filters);
        const int columns = m_model->columnCount();
        while (q.next()) {
            QList<QStandardItem *> row;
            for (int c = 0; c < columns; ++c) {
                auto *item = new QStandardItem(q.value(c + 1).toString());
                item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
                row << item;
            }
            row.first()->setData(q.value(0).toLongLong(), Qt::UserRole);
            m_model->appendRow(row);
        }
    } catch (const db::DbError &e) {
        tellError(e);
    }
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
    Form1()->show();
    for (QLineEdit *e : m_filters)
        e->clear();
    close();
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
    for (const char *name : {"NavPost", "NavCancel"})
        m_navigator->findChild<QToolButton *>(QLatin1String(name))->setEnabled(editing);
    for (const char *name : {"NavInsert", "NavEdit", "NavDelete"})
        m_navigator->findChild<QToolButton *>(QLatin1String(name))->setEnabled(!editing);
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
    try {
        const qint64 key = rowKey(row);
        if (key == 0)
            m_model->item(row, 0)->setData(addPhoneBookRow(values), Qt::UserRole);
        else
            updatePhoneBookRow(key, values);
        for (int c = 0; c < m_model->columnCount(); ++c)
            m_model->item(row, c)->setText(values.at(c));
        setEditing(-1);
    } catch (const db::DbError &e) {
        tellError(e);
    }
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
    try {
        if (rowKey(r) != 0)
            deletePhoneBookRow(rowKey(r));
        m_model->removeRow(r);
    } catch (const db::DbError &e) {
        tellError(e);
    }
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
