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
#include "ui_dispensing_window.h"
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

EligibilityPart::EligibilityPart(TForm29 *window) : QObject(window), m_window(window), m_ui(window->ui())
{
    setObjectName(QStringLiteral("EligibilityPart"));
    m_model = new QStandardItemModel(0, int(familyColumns().size()), this);
    for (int i = 0; i < familyColumns().size(); ++i)
        m_model->setHeaderData(i, Qt::Horizontal, familyColumnTitle(familyColumns().at(i)));
    QTableView *grid = m_ui->DBGrid13;
    grid->setModel(m_model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_loading)
            currentMemberChanged();
    });
    connect(grid, &QTableView::doubleClicked, this, [this] { takeCurrentMember(); });
    connect(m_ui->Edit48, &QLineEdit::textChanged, this, &EligibilityPart::Edit48Change);

    for (QObject *o : {static_cast<QObject *>(m_ui->MaskEdit18), static_cast<QObject *>(m_ui->Edit269),
                       static_cast<QObject *>(grid)})
        o->installEventFilter(this);

    // Leaving the panel for another control of the window closes it; the warning window
    // taking the focus does not.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (!m_ui->Panel54->isHidden() && within(old, m_ui->Panel54) && now && !within(now, m_ui->Panel54)
            && m_window->isAncestorOf(now))
            m_ui->Panel54->hide();
    });
}

bool EligibilityPart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->MaskEdit18 && event->type() == QEvent::MouseButtonDblClick) {
        MaskEdit18DblClick();
        return false;
    }
    if (watched == m_ui->DBGrid13 && event->type() == QEvent::FocusIn) {
        DBGrid13Enter();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == m_ui->Edit269) {
        if (isEnter(key->key())) {
            Edit269KeyPress(key->key());
            return true;
        }
        if (!key->text().isEmpty())
            Edit269KeyPress(key->key());
        return false;
    }
    if (watched == m_ui->DBGrid13 && isEnter(key->key())) {
        takeCurrentMember();
        return true;
    }
    return false;
}

std::optional<QSqlRecord> EligibilityPart::currentMember() const
{
    const QModelIndex i = m_ui->DBGrid13->currentIndex();
    if (!i.isValid() || i.row() >= m_family.size())
        return std::nullopt;
    return m_family.at(i.row());
}

void EligibilityPart::MaskEdit18DblClick()
{
    if (m_ui->CheckBox1->isChecked() || !directReceptionSite())
        return;
    m_ui->Panel54->show();
    FocusWinControl(m_ui->Edit269);
}

void EligibilityPart::Edit269KeyPress(int key)
{
    if (!isEnter(key)) {
        m_ui->Edit321->setText(m_ui->DBEdit294->text());
        return;
    }
    if (m_ui->Edit269->text().isEmpty())
        return;
    lookUp();
}

void EligibilityPart::lookUp()
{
    QList<QSqlRecord> family;
    if (!tellingErrors([&] { family = familyOf(m_ui->Edit269->text()); }))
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
        FocusWinControl(m_ui->DBGrid13);
        const QSqlRecord &first = family.first();
        tellingErrors([&] {
            const ServiceData s = serviceDataOf(first);
            m_ui->DBEdit350->setText(s.management);
            m_ui->DBEdit352->setText(s.company);
            m_ui->DBEdit353->setText(s.city);
            m_ui->DBEdit351->setText(s.validityCentre);
            m_ui->DBEdit303->setText(s.employmentType);
            if (const auto status = statusText(shownText(first, QStringLiteral("StatusCode"))))
                m_ui->Edit273->setText(*status);
            if (m_ui->Edit273->text() != eligibility_texts::Employed)
                m_ui->DBEdit304->setText(exitReasonName(first));
        });
    }
    m_ui->Edit321->setText(m_ui->DBEdit294->text());
}

void EligibilityPart::currentMemberChanged()
{
    const auto member = currentMember();
    const auto field = [&member](const char *column) {
        return member ? shownText(*member, QString::fromLatin1(column)) : QString();
    };
    m_ui->DBEdit289->setText(field("IDRelation"));
    m_ui->DBEdit294->setText(field("IDExitReason"));
    m_ui->DBEdit355->setText(field("BirthDate"));
    m_ui->DBEdit354->setText(field("ExpDate"));
    tellingErrors([&] { m_ui->DBEdit302->setText(member ? relationName(field("IDRelation")) : QString()); });
    const QString birth = m_ui->DBEdit355->text();
    if (!birth.isEmpty()) {
        const auto age = ageInYears(m_ui->MaskEdit5->text(), birth);
        m_ui->Edit277->setText(age ? QString::number(*age) : QString());
    }
}

void EligibilityPart::makeFirstCurrent()
{
    m_ui->DBGrid13->selectionModel()->setCurrentIndex(m_model->index(0, 0), QItemSelectionModel::ClearAndSelect
                                                                                 | QItemSelectionModel::Rows);
}

void EligibilityPart::DBGrid13Enter()
{
    if (m_model->rowCount() == 0 || m_loading)
        return;
    if (m_ui->DBGrid13->currentIndex().row() != 0)
        makeFirstCurrent();
}

void EligibilityPart::takeCurrentMember()
{
    if (!currentMember())
        return;
    if (keepsRightToCare(m_ui->Edit321->text())) {
        takeMember();
    } else {
        Form103()->warn(m_window, m_ui->DBEdit304->text(), [this] { takeMember(); });
    }
    m_ui->Edit313->setText(m_ui->DBEdit352->text());
}

void EligibilityPart::takeMember()
{
    const auto member = currentMember();
    if (!member)
        return;
    m_ui->Edit9->setText(shownText(*member, QStringLiteral("Firstname")));
    m_ui->Edit54->setText(shownText(*member, QStringLiteral("Lastname")));
    m_ui->MaskEdit18->setText(shownText(*member, QStringLiteral("PersonnelNo")));
    hidePanel(m_ui->Panel54);
    FocusWinControl(m_ui->MaskEdit19);
    if (m_ui->Edit273->text() == eligibility_texts::Retired)
        m_ui->Edit9->setText(eligibility_texts::RetiredMark + m_ui->Edit9->text());
}

void EligibilityPart::Edit48Change()
{
    if (m_ui->Edit48->text() == eligibility_texts::RetiredMark)
        m_ui->Edit9->setText(eligibility_texts::RetiredMark + m_ui->Edit9->text());
}

void installEligibilityPart(TForm29 *window)
{
    new EligibilityPart(window);
}

} // namespace tarvan::dispensing
