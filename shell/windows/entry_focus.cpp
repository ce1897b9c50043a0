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
    EntryFocus(QWidget *box, QString layout) : QObject(box), m_layout(std::move(layout)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::FocusIn) {
            m_own = box->palette();
            QPalette highlighted = m_own;
            highlighted.setColor(QPalette::Base, QColor(FocusRed, FocusGreen, FocusBlue));
            box->setPalette(highlighted);
            if (!m_layout.isEmpty())
                KeyboardLayout::instance().switchTo(m_layout);
        } else if (event->type() == QEvent::FocusOut) {
            box->setPalette(m_own);
        }
        return false;
    }

private:
    QString m_layout;
    QPalette m_own;
};

} // namespace

void installEntryFocus(QWidget *box, const QString &layoutOnEntry)
{
    box->installEventFilter(new EntryFocus(box, layoutOnEntry));
}

} // namespace tarvan::windows
