// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/cash_status_part.h"

#include "db/database.h"
#include "dispensing/price_changes.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "dispensing/windows/pages/dispensing_pages.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

namespace tarvan::dispensing {

namespace {

const int InsuredColour = 11664387;
const int NonInsuredColour = 8388863;
const int ConditionTextColour = 4661688;
const int ListFocusedText = 180426;
const int ListLeftText = 5560053;

void setColour(QWidget *box, QPalette::ColorRole role, const QColor &colour)
{
    QPalette p = box->palette();
    p.setColor(role, colour);
    box->setPalette(p);
}

} // namespace

CashStatus::CashStatus(TForm29 *window)
    : QObject(window)
    , m_window(window)
    , m_pages(window->pages())
    , m_model(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("CashStatus"));
    m_model->setHorizontalHeaderLabels({QString::fromUtf16(u"صندوق"), QString::fromUtf16(u"دريافت")});
    QTableView *list = m_pages->DBGrid9;
    list->setModel(m_model);
    list->verticalHeader()->hide();
    list->setColumnWidth(0, 58);
    list->setColumnWidth(1, 35);
    // A narrow strip: the two columns and room for the scroll bar of a long day.
    list->setFixedWidth(58 + 35 + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width());
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    setListFocused(false);

    connect(m_pages->Panel1->Button84, &QPushButton::clicked, this, &CashStatus::Button84Click);
    connect(m_pages->Panel2->Edit11, &QLineEdit::textChanged, this, &CashStatus::Edit11Change);
    connect(window, &TForm29::currentItemChanged, this, &CashStatus::showConditionColours);
    showConditionColours();
}

void CashStatus::showConditionColours()
{
    // The line strip shows the condition of the current item, empty when there is none.
    const QString condition = m_window->currentItem() > 0 ? m_pages->Panel3->DBEdit52->text() : QString();
    // The small box beside the generic name: insured or on a condition, non-insured, or
    // no item at all.
    const QString nonInsured = QString::fromUtf16(u"غيربيمه اي");
    setColour(m_pages->Panel1->Edit252, QPalette::Base,
              condition.isEmpty()       ? m_window->palette().color(QPalette::Window)
              : condition == nonInsured ? fromBgr(NonInsuredColour)
                                        : fromBgr(InsuredColour));
    // The generic code on the barcode strip is black only for a plainly insured item.
    setColour(m_pages->Panel1->DBEdit283, QPalette::Text,
              condition == QLatin1String("-") ? QColor(Qt::black) : fromBgr(ConditionTextColour));
}

void CashStatus::Button84Click()
{
    m_pages->DBGrid9->setVisible(m_pages->DBGrid9->isHidden());
    FocusWinControl(m_pages->Panel1->Edit7);
}

void CashStatus::setListFocused(bool focused)
{
    m_listFocused = focused;
    setColour(m_pages->DBGrid9, QPalette::Text, fromBgr(focused ? ListFocusedText : ListLeftText));
}

void CashStatus::reload()
{
    QList<CashStatusRow> rows;
    if (!tellingErrors([&] { rows = readCashStatus(m_pages->Panel2->Edit12->text()); }))
        return;
    m_model->removeRows(0, m_model->rowCount());
    for (const CashStatusRow &row : std::as_const(rows)) {
        auto *box = new QStandardItem(row.box);
        box->setData(row.number, Qt::UserRole);
        m_model->appendRow({box, new QStandardItem(row.payment)});
    }
    if (m_model->rowCount() > 0) {
        const QModelIndex last = m_model->index(m_model->rowCount() - 1, 0);
        m_pages->DBGrid9->setCurrentIndex(last);
        m_pages->DBGrid9->scrollTo(last);
    }
}

void CashStatus::DBGrid9DblClick()
{
    if (m_pages->DBGrid9->isVisible() && cashStatusRefreshSecond(m_pages->Panel2->Edit11->text()))
        reload();
}

void CashStatus::Edit11Change()
{
    // The clock refreshes the list only while it is shown and not being looked through.
    if (m_pages->DBGrid9->isVisible() && !m_listFocused && cashStatusRefreshSecond(m_pages->Panel2->Edit11->text()))
        reload();
}

bool CashStatus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pages->DBGrid9 && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // Moving to another window and back is no entry into or exit from the list.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            setListFocused(event->type() == QEvent::FocusIn);
    } else if (watched == m_pages->DBGrid9->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // After the list has taken the click as its own (it selects the row under the
        // pointer): the refresh then goes to the last row.
        QMetaObject::invokeMethod(this, &CashStatus::DBGrid9DblClick, Qt::QueuedConnection);
    }
    return false;
}

void installCashStatus(TForm29 *window)
{
    new CashStatus(window);
}

} // namespace tarvan::dispensing
