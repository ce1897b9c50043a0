// SPDX-License-Identifier: GPL-3.0-or-later
#include "insurers/windows/developer_access.h"

#include "shell/access_code.h"
#include "shell/session.h"

#include <QInputDialog>
#include <QLineEdit>

namespace tarvan::insurers {

bool developerRightGranted(QWidget *parent, const std::function<std::optional<QString>()> &prompt)
{
    if (Session::instance().jobCode() == QLatin1String("1"))
        return true;
    std::optional<QString> typed;
    if (prompt) {
        typed = prompt();
    } else {
        bool ok = false;
        const QString text = QInputDialog::getText(parent, QString(), QStringLiteral(u"کد دسترسي"),
                                                   QLineEdit::Password, QString(), &ok);
        if (ok)
            typed = text;
    }
    return typed && checkManagementAccessCode(*typed);
}

} // namespace tarvan::insurers
