// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/page_style.h"

#include "db/database.h"
#include "shell/messages.h"
#include "shell/windows/entry_focus.h"

#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QWidget>

namespace tarvan::insurers {

namespace {

class FocusColours : public QObject
{
public:
    FocusColours(QObject *parent, const QColor &left) : QObject(parent), m_left(left) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            auto *box = static_cast<QWidget *>(watched);
            QPalette p = box->palette();
            p.setColor(QPalette::Base, event->type() == QEvent::FocusIn ? windows::FocusColour : m_left);
            box->setPalette(p);
        }
        return false;
    }

private:
    QColor m_left;
};

} // namespace

void colourByFocus(QWidget *box, const QColor &left)
{
    box->installEventFilter(new FocusColours(box, left));
}

} // namespace tarvan::insurers
