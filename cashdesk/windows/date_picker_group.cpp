// SPDX-License-Identifier: GPL-3.0-or-later
#include "cashdesk/windows/date_picker_group.h"

#include "shell/persian_calendar.h"
#include "shell/session.h"
#include "shell/windows/entry_keys.h"

#include <QComboBox>
#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace tarvan::cashdesk {

namespace {

constexpr int FirstYear = 1386;

QStringList twoDigits(int last)
{
    QStringList list;
    for (int i = 1; i <= last; ++i)
        list << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return list;
}

} // namespace

DatePickerGroup::DatePickerGroup(QComboBox *year, QComboBox *month, QComboBox *day, QLineEdit *target,
                                 QColor resting, QObject *parent)
    : QObject(parent), m_year(year), m_month(month), m_day(day), m_target(target), m_resting(resting)
{
    setUp(m_year, years(currentPersianYear() + 5));
    setUp(m_month, twoDigits(12));
    // Every month offers 31 days, as the paper forms do.
    setUp(m_day, twoDigits(31));
}

QStringList DatePickerGroup::years(int lastYear)
{
    QStringList list;
    for (int y = FirstYear; y <= lastYear; ++y)
        list << QString::number(y);
    return list;
}

int DatePickerGroup::currentPersianYear()
{
    if (const auto today = parsePersianDate(Session::instance().persianDate()))
        return today->year;
    return persianFromGregorian(QDate::currentDate()).year;
}

void DatePickerGroup::setUp(QComboBox *box, const QStringList &items)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->addItems(items);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setCurrentIndex(-1);
    box->clearEditText();
    box->installEventFilter(this);
    paint(box, m_resting);
    // Typing never gives a picker its value: only a pick from the list does.
    connect(box->lineEdit(), &QLineEdit::textEdited, box, [box] {
        box->setCurrentIndex(-1);
        box->clearEditText();
    });
}

void DatePickerGroup::setChain(QComboBox *box, QWidget *enterTo, QWidget *escTo, std::function<void()> before)
{
    m_chains.insert(box, Chain{enterTo, escTo, std::move(before)});
}

void DatePickerGroup::clear()
{
    for (QComboBox *box : {m_year, m_month, m_day}) {
        box->setCurrentIndex(-1);
        box->clearEditText();
    }
}

void DatePickerGroup::pick(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    if (index >= 0)
        box->setCurrentIndex(index);
}

void DatePickerGroup::paint(QComboBox *box, const QColor &colour)
{
    box->setStyleSheet(QStringLiteral("QComboBox { background-color: %1; }").arg(colour.name()));
}

void DatePickerGroup::writeTarget()
{
    const QString joined = m_year->currentText() + m_month->currentText() + m_day->currentText();
    // Without a whole date there is nothing to write.
    if (joined.size() < 8)
        return;
    m_target->setText(joined.left(4) + QLatin1Char('/') + joined.mid(4, 2) + QLatin1Char('/') + joined.mid(6, 2));
}

bool DatePickerGroup::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QComboBox *>(watched);
    if (!box)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        paint(box, Focused);
        break;
    case QEvent::FocusOut:
        // Opening the box's own list is no leaving.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
            break;
        paint(box, m_resting);
        if (!box->currentText().isEmpty())
            writeTarget();
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const auto chain = m_chains.constFind(box);
        if (chain == m_chains.constEnd())
            break;
        const bool enter = tarvan::windows::isEnter(key->key());
        const bool esc = key->key() == Qt::Key_Escape;
        if ((enter && chain->enter) || (esc && chain->esc)) {
            if (enter && chain->before)
                chain->before();
            (enter ? chain->enter : chain->esc)->setFocus(Qt::OtherFocusReason);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace tarvan::cashdesk
