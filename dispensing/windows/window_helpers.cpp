// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/window_helpers.h"

#include "shell/windows/main_window.h"
#include "shell/windows/main_window_offers.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QEvent>
#include "shell/windows/file_chooser.h"
#include <QWidget>

namespace tarvan::dispensing {

bool FocusWinControl(QWidget *control)
{
    const bool hadFocus = QApplication::focusWidget() != nullptr;
    if (control)
        control->setFocus(Qt::OtherFocusReason);
    return hadFocus;
}

void hidePanel(QWidget *panel)
{
    if (!panel)
        return;
    if (QWidget *focused = panel->window()->focusWidget(); focused && (focused == panel || panel->isAncestorOf(focused)))
        focused->clearFocus();
    panel->hide();
}

namespace {

// Shows and hides a caption with the box it names.
class CaptionFollower : public QObject
{
public:
    CaptionFollower(QWidget *caption, QWidget *box) : QObject(box), m_caption(caption)
    {
        caption->setVisible(!box->isHidden());
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent)
            m_caption->show();
        else if (event->type() == QEvent::HideToParent)
            m_caption->hide();
        return false;
    }

private:
    QWidget *m_caption;
};

} // namespace

void captionFollows(QWidget *caption, QWidget *box)
{
    if (caption && box)
        new CaptionFollower(caption, box);
}

bool BrowseForFolder(QString &folder)
{
    QString chosen = ::tarvan::windows::chooseFolder(QApplication::activeWindow(), QString(), folder);
    if (chosen.isEmpty())
        return false;
    chosen = QDir::toNativeSeparators(chosen);
    if (!chosen.endsWith(QDir::separator()))
        chosen += QDir::separator();
    folder = chosen;
    return true;
}

void setBoxColour(QWidget *box, const QColor &colour)
{
    if (!box)
        return;
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour);
    box->setPalette(p);
}

bool within(const QWidget *w, const QWidget *panel)
{
    return w && (w == panel || panel->isAncestorOf(w));
}

bool digitalPrescriptionSite()
{
    return windows::mainWindowOffersDigitalPrescriptions();
}

bool receptionLinkOffered()
{
    return windows::mainWindowOffersReceptionLink();
}

bool directReceptionSite()
{
    return windows::mainWindowOffersDirectReception();
}

QString scanFolder()
{
    return windows::mainWindowScanFolder();
}

} // namespace tarvan::dispensing
