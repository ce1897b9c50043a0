// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/in_place.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace tarvan::windows {

namespace {

class InPlace : public QObject
{
public:
    InPlace(QWidget *cover, QWidget *covered) : QObject(cover), m_cover(cover), m_covered(covered)
    {
        cover->installEventFilter(this);
        follow();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_cover && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
            follow();
        return false;
    }

private:
    void follow()
    {
        if (m_covered)
            m_covered->setVisible(m_cover->isHidden());
    }

    QWidget *m_cover;
    QPointer<QWidget> m_covered;
};

} // namespace

void showInPlaceOf(QWidget *cover, QWidget *covered)
{
    if (cover && covered)
        new InPlace(cover, covered);
}

} // namespace tarvan::windows
