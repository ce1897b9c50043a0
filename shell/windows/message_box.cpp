// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/windows/message_box.h"

#include "shell/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tarvan::windows {

void installMessageBoxes()
{
    Messages::setHandler([](const Messages::Request &r) {
        QMessageBox box(QApplication::activeWindow());
        box.setLayoutDirection(Qt::RightToLeft);
        box.setWindowTitle(QStringLiteral("تاروان"));
        box.setText(r.text);
        switch (r.icon) {
        case Messages::Icon::Warning: box.setIcon(QMessageBox::Warning); break;
        case Messages::Icon::Error: box.setIcon(QMessageBox::Critical); break;
        case Messages::Icon::Question: box.setIcon(QMessageBox::Question); break;
        case Messages::Icon::Information: box.setIcon(QMessageBox::Information); break;
        case Messages::Icon::None: break;
        }
        if (!r.isQuestion) {
            box.addButton(QStringLiteral("تاييد"), QMessageBox::AcceptRole);
            box.exec();
            return true;
        }
        QPushButton *yes = box.addButton(r.yesText, QMessageBox::YesRole);
        box.addButton(r.noText, QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.exec();
        return box.clickedButton() == yes;
    });
}

} // namespace tarvan::windows
