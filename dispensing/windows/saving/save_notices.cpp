// SPDX-License-Identifier: GPL-3.0-or-later
#include "dispensing/windows/saving/save_notices.h"


namespace tarvan::dispensing {

SaveNoticeWindow::SaveNoticeWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(windows::noticeTitle());
    QFont f = font();
    f.setFamily(QStringLiteral("Tahoma"));
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xC7, 0xD3, 0xD3)); // 13882311
    setPalette(p);
    setAutoFillBackground(true);
}

void SaveNoticeWindow::openFor(QWidget *caller, QPushButton *defaultButton)
{
    m_caller = caller;
    m_opening.open(this, caller, defaultButton, true, defaultButton);
}

void SaveNoticeWindow::finish()
{
    m_opening.close();
}

} // namespace tarvan::dispensing
