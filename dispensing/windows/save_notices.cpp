// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/save_notices.h"

#include <QApplication>
#include <QScreen>

namespace tarvan::dispensing {

SaveNoticeWindow::SaveNoticeWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setLayoutDirection(Qt::RightToLeft);
    QFont f = font();
    f.setFamily(QStringLiteral("Tahoma"));
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xC7, 0xD3, 0xD3)); // 13882311
    setPalette(p);
    setAutoFillBackground(true);
}

void SaveNoticeWindow::openFor(QWidget *caller)
{
    m_caller = caller;
    if (caller)
        caller->setEnabled(false);
    if (QWidget *main = QApplication::activeWindow(); main && main != this)
        move(main->geometry().center() - rect().center());
    show();
    raise();
}

void SaveNoticeWindow::finish()
{
    if (m_caller)
        m_caller->setEnabled(true);
    close();
}

} // namespace tarvan::dispensing
