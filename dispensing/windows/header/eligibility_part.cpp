// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/header/eligibility_part.h"

#include "db/database.h"
#include "dispensing/eligibility_lookup.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/header/insurance_exit_dialog.h"
#include "dispensing/windows/window_helpers.h"
#include "shell/colours.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "shell/windows/entry_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>

namespace tarvan::dispensing {

namespace {

using tarvan::windows::isEnter;

} // namespace

EligibilityPart::EligibilityPart(TForm29 *window) : QObject(window), m_window(window), m_pages(window->pages())
{
    setObjectName(QStringLiteral("EligibilityPart"));
    m_model = new QStandardItemModel(0, int(familyColumns().size()), this);
    for (int i = 0; i < familyColumns().size(); ++i)
        m_model->setHeaderData(i, Qt::Horizontal, familyColumnTitle(familyColumns().at(i)));
    QTableView *grid = m_pages->Panel54->DBGrid13;
    grid->setModel(m_model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_loading)
            currentMemberChanged();
    });
    connect(grid, &QTableView::doubleClicked, this, [this] { takeCurrentMember(); });
    connect(m_pages->Panel17->Edit48, &QLineEdit::textChanged, this, &EligibilityPart::Edit48Change);

    for (QObject *o : {static_cast<QObject *>(m_pages->Panel17->MaskEdit18), static_cast<QObject *>(m_pages->Panel54->Edit269),
                       static_cast<QObject *>(grid)})
        o->installEventFilter(this);

    // Leaving the panel for another control of the window closes it; the warning window
    // taking the focus does not.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (!m_pages->Panel54->isHidden() && within(old, m_pages->Panel54) && now && !within(now, m_pages->Panel54)
            && m_window->isAncestorOf(now))
            m_pages->Panel54->hide();
    });
}

bool EligibilityPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pages->Panel17->MaskEdit18 && event->type() == QEvent::MouseButtonDblClick) {
        MaskEdit18DblClick();
        return false;
    }
    if (watched == m_pages->Panel54->DBGrid13 && event->type() == QEvent::FocusIn) {
        DBGrid13Enter();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_pages->Panel54->Edit269) {
        if (isEnter(key->key())) {
            Edit269KeyPress(key->key());
            return true;
        }
        if (!key->text().isEmpty())
            Edit269KeyPress(key->key());
        return false;
    }
    if (watched == m_pages->Panel54->DBGrid13 && isEnter(key->key())) {
        takeCurrentMember();
        return true;
    }
    return false;
}

std::optional<QSqlRecord> EligibilityPart::currentMember() const
{
    const QModelIndex i = m_pages->Panel54->DBGrid13->currentIndex();
    if (!i.isValid() || i.row() >= m_family.size())
        return std::nullopt;
    return m_family.at(i.row());
}

void EligibilityPart::MaskEdit18DblClick()
{
    if (m_pages->Panel17->CheckBox1->isChecked() || !directReceptionSite())
        return;
    m_pages->Panel54->show();
    FocusWinControl(m_pages->Panel54->Edit269);
}

void EligibilityPart::Edit269KeyPress(int key)
{
    if (!isEnter(key)) {
        m_pages->Panel54->Edit321->setText(m_pages->Panel54->DBEdit294->text());
        return;
    }
    if (m_pages->Panel54->Edit269->text().isEmpty())
        return;
    lookUp();
}

void EligibilityPart::lookUp()
{
    QList<QSqlRecord> family;
    if (!tellingErrors([&] { family = familyOf(m_pages->Panel54->Edit269->text()); }))
        return;
    m_loading = true;
    m_family = family;
    m_model->removeRows(0, m_model->rowCount());
    for (const QSqlRecord &row : family) {
        QList<QStandardItem *> items;
        const auto colour = relationColour(shownText(row, QStringLiteral("IDRelation")));
        for (const QString &column : familyColumns()) {
            auto *item = new QStandardItem(shownText(row, column));
            item->setEditable(false);
            if (colour)
                item->setForeground(fromBgr(*colour));
            items << item;
        }
        m_model->appendRow(items);
    }
    if (!family.isEmpty())
        makeFirstCurrent();
    m_loading = false;
    currentMemberChanged();

    if (!family.isEmpty()) {
        FocusWinControl(m_pages->Panel54->DBGrid13);
        const QSqlRecord &first = family.first();
        tellingErrors([&] {
            const ServiceData s = serviceDataOf(first);
            m_pages->Panel54->DBEdit350->setText(s.management);
            m_pages->Panel54->DBEdit352->setText(s.company);
            m_pages->Panel54->DBEdit353->setText(s.city);
            m_pages->Panel54->DBEdit351->setText(s.validityCentre);
            m_pages->Panel54->DBEdit303->setText(s.employmentType);
            if (const auto status = statusText(shownText(first, QStringLiteral("StatusCode"))))
                m_pages->Panel54->Edit273->setText(*status);
            if (m_pages->Panel54->Edit273->text() != eligibility_texts::Employed)
                m_pages->Panel54->DBEdit304->setText(exitReasonName(first));
        });
    }
    m_pages->Panel54->Edit321->setText(m_pages->Panel54->DBEdit294->text());
}

void EligibilityPart::currentMemberChanged()
{
    const auto member = currentMember();
    const auto field = [&member](const char *column) {
        return member ? shownText(*member, QString::fromLatin1(column)) : QString();
    };
    m_pages->Panel54->DBEdit289->setText(field("IDRelation"));
    m_pages->Panel54->DBEdit294->setText(field("IDExitReason"));
    m_pages->Panel54->DBEdit355->setText(field("BirthDate"));
    m_pages->Panel54->DBEdit354->setText(field("ExpDate"));
    tellingErrors([&] { m_pages->Panel54->DBEdit302->setText(member ? relationName(field("IDRelation")) : QString()); });
    const QString birth = m_pages->Panel54->DBEdit355->text();
    if (!birth.isEmpty()) {
        const auto age = ageInYears(m_pages->Panel2->MaskEdit5->text(), birth);
        m_pages->Panel54->Edit277->setText(age ? QString::number(*age) : QString());
    }
}

void EligibilityPart::makeFirstCurrent()
{
    m_pages->Panel54->DBGrid13->selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::ClearAndSelect
                                                                                 | QItemSelectionModel::Rows);
}

void EligibilityPart::DBGrid13Enter()
{
    if (m_model->rowCount() == 0 || m_loading)
        return;
    if (m_pages->Panel54->DBGrid13->currentIndex().row() != 0)
        makeFirstCurrent();
}

void EligibilityPart::takeCurrentMember()
{
    if (!currentMember())
        return;
    if (keepsRightToCare(m_pages->Panel54->Edit321->text())) {
        takeMember();
    } else {
        Form103()->warn(m_window, m_pages->Panel54->DBEdit304->text(), [this] { takeMember(); });
    }
    m_pages->Panel7->Edit313->setText(m_pages->Panel54->DBEdit352->text());
}

void EligibilityPart::takeMember()
{
    const auto member = currentMember();
    if (!member)
        return;
    m_pages->Panel17->Edit9->setText(shownText(*member, QStringLiteral("Firstname")));
    m_pages->Panel17->Edit54->setText(shownText(*member, QStringLiteral("Lastname")));
    m_pages->Panel17->MaskEdit18->setText(shownText(*member, QStringLiteral("PersonnelNo")));
    hidePanel(m_pages->Panel54);
    FocusWinControl(m_pages->Panel17->MaskEdit19);
    if (m_pages->Panel54->Edit273->text() == eligibility_texts::Retired)
        m_pages->Panel17->Edit9->setText(eligibility_texts::RetiredMark + m_pages->Panel17->Edit9->text());
}

void EligibilityPart::Edit48Change()
{
    if (m_pages->Panel17->Edit48->text() == eligibility_texts::RetiredMark)
        m_pages->Panel17->Edit9->setText(eligibility_texts::RetiredMark + m_pages->Panel17->Edit9->text());
}

void installEligibilityPart(TForm29 *window)
{
    new EligibilityPart(window);
}

} // namespace tarvan::dispensing
