// SPDX-License-Identifier: GPL-3.0-or-later
#include "hospital/windows/browser_tools_part.h"
#include "hospital/windows/box_paint.h"
#include "hospital/windows/hospital_screens.h"
#include "hospital/windows/sheet_list_part.h"
#include "shell/windows/telling_errors.h"

#include "hospital/name_lists.h"
#include "hospital/posted_sheets.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardItemModel>

namespace tarvan::hospital {

BrowserToolsPart::BrowserToolsPart(HospitalScreens &s, const SheetListPart &list, std::function<bool()> browsing,
                                   QObject *parent)
    : QObject(parent), m_s(s), m_list(list), m_browsing(std::move(browsing)),
      m_names(new QStandardItemModel(0, 1, this))
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    for (QTableView *list : {b.DBGrid25, b.DBGrid26}) {
        list->setModel(m_names);
        list->verticalHeader()->hide();
        list->horizontalHeader()->setStretchLastSection(true);
        list->installEventFilter(this);
        connect(list, &QTableView::doubleClicked, this, [this, list] { takeListName(list); });
    }
    b.Edit159->installEventFilter(this);
    b.Panel40->installEventFilter(this);
    connect(b.Button92, &QPushButton::clicked, this, &BrowserToolsPart::Button92Click);
    connect(b.Button44, &QPushButton::clicked, this, &BrowserToolsPart::Button44Click);
    connect(b.Button77, &QPushButton::clicked, this, [this] { openNameList(true); });
    connect(b.Button79, &QPushButton::clicked, this, [this] { openNameList(false); });
}

void BrowserToolsPart::Button92Click()
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    if (!m_browsing())
        return;
    b.Edit159->setText(sumOfPayables(m_list.rows()).toString());
    b.Edit23->setText(QString::number(m_list.rows().size()));
    b.Edit159->setFocus();
}

void BrowserToolsPart::Button44Click()
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    if (!m_browsing())
        return;
    b.Panel40->show();
    b.Panel40->setFocus();
}

void BrowserToolsPart::openNameList(bool wards)
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    if (!m_browsing())
        return;
    QStringList list;
    if (!tellingErrors([&] { list = names(wards ? NameList::Wards : NameList::OperatingRooms); }))
        return;
    m_names->clear();
    m_names->setHorizontalHeaderLabels({wards ? QStringLiteral(u"نام بخش") : QStringLiteral(u"اتاق عمل")});
    for (const QString &name : list)
        m_names->appendRow(new QStandardItem(name));
    QTableView *grid = wards ? b.DBGrid26 : b.DBGrid25;
    (wards ? b.DBGrid25 : b.DBGrid26)->hide();
    grid->show();
    if (m_names->rowCount() > 0)
        grid->setCurrentIndex(m_names->index(0, 0));
    grid->setFocus();
}

void BrowserToolsPart::takeListName(QTableView *grid)
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    if (grid->isHidden())
        return;
    const QModelIndex current = grid->currentIndex();
    const QString name = current.isValid() ? current.data().toString() : QString();
    grid->hide();
    b.Edit13->setText(name);
    b.Edit13->setFocus();
}

bool BrowserToolsPart::eventFilter(QObject *watched, QEvent *event)
{
    Ui::HospitalBrowserScreen &b = m_s.browser;
    // Ctrl+Ins opens the dispensed-goods list, even from a list that would take it as "copy".
    if (event->type() == QEvent::ShortcutOverride)
        return passCtrlInsert(event);
    if (watched == b.DBGrid25 || watched == b.DBGrid26) {
        auto *grid = static_cast<QTableView *>(watched);
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QMetaObject::invokeMethod(this, [this, grid] { takeListName(grid); }, Qt::QueuedConnection);
        }
        if (event->type() == QEvent::KeyPress && windows::isEnter(static_cast<QKeyEvent *>(event)->key())) {
            takeListName(grid);
            return true;
        }
        return false;
    }
    if (watched == b.Panel40) {
        if (event->type() == QEvent::FocusOut || event->type() == QEvent::MouseButtonPress
            || event->type() == QEvent::MouseButtonDblClick)
            b.Panel40->hide();
        return false;
    }
    if (watched == b.Edit159 && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            b.Edit159->clear();
            b.Edit23->clear();
        }
        return false;
    }
    return false;
}

} // namespace tarvan::hospital
