// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/entry_focus.h"

#include "platform/keyboard_layout.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace tarvan::windows {

namespace {

class EntryFocus : public QObject
{
public:
    EntryFocus(QWidget *box, QString entry, QString exit)
        : QObject(box), m_layout(std::move(entry)), m_exitLayout(std::move(exit))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::FocusIn) {
            m_own = box->palette();
            QPalette highlighted = m_own;
            highlighted.setColor(QPalette::Base, FocusColour);
            box->setPalette(highlighted);
            if (!m_layout.isEmpty())
                KeyboardLayout::instance().switchTo(m_layout);
        } else if (event->type() == QEvent::FocusOut) {
            box->setPalette(m_own);
            if (!m_exitLayout.isEmpty())
                KeyboardLayout::instance().switchTo(m_exitLayout);
        }
        return false;
    }

private:
    QString m_layout;
    QString m_exitLayout;
    QPalette m_own;
};

} // namespace

void installEntryFocus(QWidget *box, const QString &layoutOnEntry, const QString &layoutOnExit)
{
    box->installEventFilter(new EntryFocus(box, layoutOnEntry, layoutOnExit));
}

} // namespace tarvan::windows
