// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/lines/item_settings_part.h"

#include "db/database.h"
#include "db/text_fold.h"
#include "dispensing/price_changes.h"
#include "dispensing/windows/dispensing_window.h"
#include "dispensing/windows/lines/save_optional_code_dialog.h"
#include "dispensing/windows/lines/item_search_strip.h"
#include "dispensing/windows/window_helpers.h"
#include "dispensing/windows/lines/strip_texts.h"
#include "shell/messages.h"
#include "shell/windows/telling_errors.h"
#include "shell/windows/window_fit.h"
#include "dispensing/windows/pages/dispensing_pages.h"
#include "shell/windows/entry_keys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace tarvan::dispensing {

ItemSettings::ItemSettings(TForm29 *window)
    : QObject(window)
    , m_window(window)
    , m_pages(window->pages())
{
    setObjectName(QStringLiteral("ItemSettings"));
    m_pages->Panel1->Edit242->installEventFilter(this);
    connect(m_pages->Panel1->Button71, &QPushButton::clicked, this, &ItemSettings::Button71Click);
    connect(m_pages->Panel1->Button77, &QPushButton::clicked, this, &ItemSettings::Button77Click);
    connect(m_pages->Panel51->Button78, &QPushButton::clicked, this, [this] { m_pages->Panel51->DBEdit273->setText(QStringLiteral("*")); });
    connect(m_pages->Panel51->Button81, &QPushButton::clicked, m_pages->Panel51->DBEdit273, &QLineEdit::clear);
    connect(m_pages->Panel51->Button79, &QPushButton::clicked, this, [this] { m_pages->Panel51->DBEdit274->setText(QStringLiteral("$")); });
    connect(m_pages->Panel51->Button82, &QPushButton::clicked, m_pages->Panel51->DBEdit274, &QLineEdit::clear);
    connect(m_pages->Panel51->Button80, &QPushButton::clicked, this, &ItemSettings::Button80Click);
    connect(m_pages->Panel51->Button83, &QPushButton::clicked, this, &ItemSettings::Button83Click);
    connect(qApp, &QApplication::focusChanged, this, &ItemSettings::focusChanged);
}

// ---- the optional code ----------------------------------------------------------------

void ItemSettings::Button71Click()
{
    if (m_window->currentItem() <= 0)
        return;
    m_pages->Panel1->Edit242->show();
    m_pages->Panel1->Edit242->setText(m_pages->Panel1->Edit7->text());
    FocusWinControl(m_pages->Panel1->Edit242);
}

void ItemSettings::Edit242KeyPress()
{
    if (m_pages->Panel1->Edit242->text().isEmpty())
        m_pages->Panel1->Edit242->setText(QStringLiteral("0"));
    Form87()->ask([this] { saveOptionalCode(); }, [this] { closeOptionalCode(); });
}

void ItemSettings::Edit242Exit()
{
    if (m_pages->Panel1->Edit242->isHidden() || Form87()->isVisible())
        return;
    if (m_pages->Panel1->Edit242->text().isEmpty())
        m_pages->Panel1->Edit242->hide();
    else
        Form87()->ask([this] { saveOptionalCode(); }, [this] { closeOptionalCode(); });
}

void ItemSettings::saveOptionalCode()
{
    const qint64 item = m_window->currentItem();
    const QString code = foldDigits(m_pages->Panel1->Edit242->text());
    if (item > 0) {
        if (!tellingErrors([&] { dispensing::saveOptionalCode(item, code); })) {
            closeOptionalCode();
            return;
        }
    }
    m_pages->Panel1->Edit242->clear();
    m_pages->Panel1->Edit242->hide();
    // The strip looks the item up by its new code at once.
    m_pages->Panel1->Edit7->setText(code);
    tarvan::windows::bringToFront(m_window);
    FocusWinControl(m_pages->Panel1->Edit7);
}

void ItemSettings::closeOptionalCode()
{
    m_pages->Panel1->Edit242->hide();
    tarvan::windows::bringToFront(m_window);
    FocusWinControl(m_pages->Panel1->Edit7);
}

// ---- the follow-up settings -------------------------------------------------------------

void ItemSettings::Button77Click()
{
    const qint64 item = m_window->currentItem();
    if (item <= 0) {
        Messages::tell(strip_texts::noItemChosen(), Messages::Icon::Warning);
        return;
    }
    std::optional<FollowUpSettings> settings;
    if (!tellingErrors([&] { settings = readFollowUpSettings(item); }))
        return;
    if (!settings)
        return;
    m_pages->Panel51->DBEdit276->setText(QString::number(item));
    m_pages->Panel51->DBEdit275->setText(settings->k);
    m_pages->Panel51->DBEdit273->setText(settings->k1);
    m_pages->Panel51->DBEdit274->setText(settings->k2);
    m_followUpItem = item;
    m_pages->Panel51->show();
    FocusWinControl(m_pages->Panel51->DBEdit275);
}

void ItemSettings::Button80Click()
{
    if (!followUpOpen())
        return;
    if (!tellingErrors([&] {
        saveFollowUpSettings(m_followUpItem, {foldDigits(m_pages->Panel51->DBEdit275->text()), m_pages->Panel51->DBEdit273->text(),
                                              m_pages->Panel51->DBEdit274->text()});
    }))
        return;
    closeFollowUp();
    // The item is looked up again before it is used with its new settings.
    if (auto *strip = m_window->part<ItemSearchStrip>())
        strip->closeList();
}

void ItemSettings::Button83Click()
{
    closeFollowUp();
}

void ItemSettings::closeFollowUp()
{
    // Nothing of the page is kept: it is filled from the item master when opened again.
    m_followUpItem = 0;
    m_pages->Panel51->hide();
}

void ItemSettings::focusChanged(QWidget *old, QWidget *now)
{
    // The focus leaving the follow-up page closes it without saving.
    if (!followUpOpen() || !now || !old || !m_pages->Panel51->isAncestorOf(old) || m_pages->Panel51->isAncestorOf(now))
        return;
    closeFollowUp();
}

bool ItemSettings::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_pages->Panel1->Edit242 || !m_window->isVisible())
        return false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (tarvan::windows::isEnter(key)) {
            Edit242KeyPress();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Edit242Exit();
    }
    return false;
}

void installItemSettings(TForm29 *window)
{
    new ItemSettings(window);
}

} // namespace tarvan::dispensing
